#pragma once

#include <QScopedPointer>
#include <QTimer>
#include <QWidget>

namespace Ui {
class ZmProgressBarGif;
}

// The progress panel of long device jobs. It first shows an animated strip with an estimate in
// minutes ("About %1 Minute(s)") that counts down once a minute, and switches to a percentage bar
// at the first real progress report.
class ZmProgressBarGif : public QWidget
{
    Q_OBJECT
public:
    explicit ZmProgressBarGif(QWidget *parent = nullptr);
    ~ZmProgressBarGif() override;

    void initData();
    void setGif(QString path);
    void setTaskExecuteGif(QString path);
    void SetResatrtGif(QString path);
    void setProgressBarTime(int percent);
    void setTotalTime(int minutes);
    void ResetTimer(int minutes);
    void clearTimerShow();
    void setTimeHide();
    void HideLabeltime();
    void setTimeShow();
    void stopProgressBar();
    void stopGif();
    void stopTimer();
    void setTimeInterval(int minutes);

    // The minutes of the estimate for the connected device: used space in GiB, truncated, plus 2.
    static int DeviceEstimateMinutes();

    int Countdown() const { return m_nCountdownMinutes; }
    bool IsCountdownRunning() const { return m_countdownTimer.isActive(); }
    int ProcessMinutes() const { return m_nProcessMinutes; }
    bool IsProcessTimerRunning() const { return m_processTimer.isActive(); }
    // Test seam: the countdown's minute in milliseconds, for the countdowns started from now on.
    void SetMinuteInterval(int ms) { m_nMinuteMs = ms; }

public slots:
    void slotProcessTimer();
    void SlotTimeoutdone();

private:
    // Shows the animation with a countdown that starts at minutes; its minute timer starts afresh
    // when freshMinute is true or it is not running.
    void ShowCountdownGif(const QString &path, int minutes, bool freshMinute);
    void ShowMinutes(int minutes);
    void PlayMovie(const QString &path);

    const QScopedPointer<Ui::ZmProgressBarGif> ui;
    int m_nIntervalMinutes = 1;
    int m_nProcessMinutes = 60;
    int m_nCountdownMinutes = 60;
    int m_nMinuteMs = 60000;
    QTimer m_processTimer;
    QTimer m_countdownTimer;
};
