#pragma once

#include "ModelIndex.h"
#include "UI_Framework/CCustomWidget.h"

#include <QScopedPointer>
#include <QString>

class QMovie;

namespace Ui {
class CompleteEraseView;
}

// The fill pass page that ends a record erase: one or two passes overwrite the free space of the
// device. In Erase Deleted Files and Erase Private Data the page follows the passes itself: it
// shows their progress as one bar (two passes share it half and half), posts the second pass and
// ends on the finished, failure or stopped page. In the fragments feature the model follows the
// passes and hands the page a percentage; the page only shows it and offers Stop.
class CompleteEraseView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit CompleteEraseView(ModelIndex index, QWidget *parent = nullptr);
    ~CompleteEraseView() override;

    void SetNextStepText(QString text);
    // The percentage shows "0 %".
    void SetInitLable();
    // The fragments feature's progress: at most 99, shown as "%1 %".
    void setFillProgress(int percent);
    // The bar shows 0 %.
    void InitWid();

    // A new run starts at its first pass.
    void InitShowEventData() override;
    void InitHideEventData() override;

signals:
    void SignalSwitchPage(int page);
    void signalUpdateFillProcess(int percent);

private slots:
    void OnFillDataStopBtn();
    void SlotEraseConducting(int type, int value);
    void slotUpdateFillProcess(int percent);

private:
    void InitCtrl();
    void InitView();
    // The page is the one its model shows, and its model the one the main window shows.
    bool IsCurrent() const;
    // Fill passes of the run: the number the confirmation page of the model fixed, 1 when the
    // model has no confirmation page.
    int FillTimes() const;
    // Where the run ends after its last pass: its model's failure page when an erase job of the
    // run failed, otherwise the finished page.
    int EndPage() const;

    QMovie *m_pDeviceMovie = nullptr; // child of labelImageMini_2
    QMovie *m_pFillMovie = nullptr;   // child of label_image
    // The second of two passes runs.
    bool m_bSecondPass = false;
    // Stop was confirmed: fill notices still queued are not acted on until the page shows again.
    bool m_bStopped = false;
    const QScopedPointer<Ui::CompleteEraseView> ui;
    ModelIndex m_nModelIndex;
};
