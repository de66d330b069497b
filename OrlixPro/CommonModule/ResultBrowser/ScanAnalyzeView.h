#pragma once

#include "ModelIndex.h"
#include "UI_Framework/CCustomWidget.h"

#include <QScopedPointer>
#include <QString>
#include <QTimer>

class QMovie;

namespace Ui {
class ScanAnalyzeView;
}

// Page 1 of the three record-erasing features: the animation of the analysis, a progress bar and
// Stop while the device is measured and backed up. The fragments feature shows it during its
// backup and relays the backup's percentage; the two scan features build it but go straight to
// their result browser. A confirmed Stop cancels the backup, shows the cancelling look for a while
// and then asks for the start page.
class ScanAnalyzeView : public CCustomWidget
{
    Q_OBJECT
public:
    static const int kReturnDelayMs = 5000;

    explicit ScanAnalyzeView(ModelIndex index, QWidget *parent = nullptr);
    ~ScanAnalyzeView() override;

    // Starts both animations and leaves the panel on its bar at 1 %.
    void StartGfi();
    void SetNextStepText(QString text);

    void InitShowEventData() override;
    void InitHideEventData() override;

    // A confirmed Stop waits to return to the start page.
    bool IsReturning() const { return m_returnTimer.isActive(); }
    // Test seam: a shorter wait between a confirmed Stop and the return to the start page.
    void SetReturnDelay(int ms) { m_returnTimer.setInterval(ms); }

signals:
    void SignalSwitchPage(int page);

public slots:
    // The backup's percentage; 100 and above show as 99.
    void slotUpdateBackupProcess(int n);

private slots:
    void OnClickedAnalyzeStopBtn();
    void SlotReturnHome();

private:
    void InitCtrl();
    void InitView();

    QMovie *m_pAnalyzingMovie = nullptr; // child of labelImageMax_2
    QMovie *m_pDeviceMovie = nullptr;    // child of labelImageMini_2
    ModelIndex m_nModelIndex;
    const QScopedPointer<Ui::ScanAnalyzeView> ui;
    // The return to the start page after a confirmed Stop. Leaving the page does not drop it; a
    // newer scan that shows the page again does, so that scan is not sent home.
    QTimer m_returnTimer;
};
