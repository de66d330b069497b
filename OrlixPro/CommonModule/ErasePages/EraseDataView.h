#pragma once

#include "ModelIndex.h"
#include "UI_Framework/CCustomWidget.h"

#include <QMap>
#include <QScopedPointer>
#include <QString>

class QMovie;

namespace Ui {
class EraseDataView;
}

// The page shown while the selected apps' fragments are erased: the device, "Erasing data..." with
// a one-minute estimate, the grid of the apps being erased and the next step. Its Stop button asks
// the model to stop, but the fragments feature, the page's only host, never shows it.
class EraseDataView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit EraseDataView(QWidget *parent = nullptr);
    ~EraseDataView() override;

    // Prepares the page for a new erase run: the device movie and the one-minute estimate restart.
    void ReInitCtrl();
    // Lays out the grid of the apps whose value in *selected is true; selected is only read.
    void ResetFragmentData(ModelIndex index, QMap<QString, bool> *selected);
    void SetNextStepText(QString text);

    void InitShowEventData() override;
    void InitHideEventData() override;

signals:
    // 0 when the user confirmed the stop.
    void signalEraseDataClickedStopBtn(int page);

private slots:
    void OnClickedEraseDataStopBtn();

private:
    void InitCtrl();
    void InitView();

    QMovie *m_pDeviceMovie = nullptr;
    const QScopedPointer<Ui::EraseDataView> ui;
};
