#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QTimer>

class QLabel;
class QMovie;
class ZmCustomNOButton;

// The temporary-files clearing page (page 8). The clean reports no progress, so the page shows an
// estimate of the minutes left taken from the device's free space: free GiB + 5 at the start, one
// less each minute, and from 5 down held at no less than the then free GiB + 1. Stop asks first,
// cancels every device task and names the stopped page (10); once the clean has ended, the page
// stays for the wait before the measurement without Stop. The form is built when the page is first
// shown. GUI thread only.
class CacheCleanProcessView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit CacheCleanProcessView(QWidget *parent = nullptr);
    ~CacheCleanProcessView() override;

    // Sets the figure from the cached device record (not refreshed here), starts the minute timer
    // afresh and shows Stop for the new clean.
    void ResetTimer();
    // The clean has ended: there is nothing left to stop. A Stop question still open closes
    // unanswered.
    void HideStop();
    // Stops the minute timer; the figure shown stays.
    void StopTimer();

    quint64 CleanTime() const { return m_nCleanTime; }
    bool IsTimerRunning() const { return m_obTimer.isActive(); }
    // Tests shorten the minute between two ticks.
    void SetMinuteInterval(int ms) { m_obTimer.setInterval(ms); }

signals:
    void onClickedCancel(int page);

protected:
    void BuildForm() override;

private slots:
    void ClickedCancel();
    void SlotTimerOut();

private:
    void ShowTime();

    quint64 m_nCleanTime = 0;
    QTimer m_obTimer;
    QLabel *m_pTime = nullptr;
    ZmCustomNOButton *m_pStop = nullptr;
    QMovie *m_pClearMovie = nullptr;
    QMovie *m_pProcessMovie = nullptr;
};
