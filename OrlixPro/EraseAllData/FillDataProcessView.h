#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QScopedPointer>
#include <QTimer>

class QMovie;

namespace Ui {
class FillDataProcessView;
}

// The page shown while the device's free space is overwritten: the progress of all fill passes of
// the run as one percentage (never above 99), what to expect on the device, and Stop. The model
// feeds the progress in and switches pages; the page only shows it and reports a confirmed Stop.
class FillDataProcessView : public CCustomWidget
{
    Q_OBJECT
public:
    // How long after 99 % was reached the page reports the fill as finished.
    static const int kFinishDelayMs = 300000;

    explicit FillDataProcessView(QWidget *parent = nullptr);
    ~FillDataProcessView() override;

    void SetNextStepText(QString text);
    // Shows the run's percentage; values above 99 show as 99. Reaching 99 arms the finish report.
    void setFillProgress(int value);
    // Shows 0 % for a new run and drops a finish report the last run armed.
    void ResetProgress();

    bool IsStopped() const { return m_bStopped; }
    bool IsFinishArmed() const { return m_finishTimer.isActive(); }
    // Test seam: a shorter delay of the finish report.
    void SetFinishDelay(int ms);

signals:
    void SignalFillStop(int page);
    void signalFillDataFinished();

public slots:
    void slotStop();
    void setSendFinishedSignal();

private:
    void ShowPercent(int value);

    const QScopedPointer<Ui::FillDataProcessView> ui;
    QMovie *m_pDeviceMovie = nullptr; // child of labelImageMini_2
    QMovie *m_pFillMovie = nullptr;   // child of label_image; runs while the page is shown
    // Set by a confirmed Stop, for the life of the page.
    bool m_bStopped = false;
    // 99 % was reached in this run: a flood of further 99s arms nothing more.
    bool m_bReached99 = false;
    QTimer m_finishTimer;
};
