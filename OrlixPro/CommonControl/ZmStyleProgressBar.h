#pragma once

#include <QWidget>

// A bar painted from a track and a fill picture with the percent text beside it. It can also
// advance by itself on a coarse timer (fast at first, slower towards the end, never past 99) while
// it is shown, for jobs that report no progress of their own.
class ZmStyleProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit ZmStyleProgressBar(QWidget *parent = nullptr);
    ~ZmStyleProgressBar() override;

    void SetValue(unsigned value);
    void SetImage(const QString &track, const QString &fill);
    void SetUpdateView(bool update);
    unsigned GetLargeFilesValue() const;
    void StopTimer();
    void CreateTimer(unsigned ms);
    void LargeFilesCreateTimer(unsigned ms);

    // Ticks to wait after a step from value v (1 below 75, 3 to 89, 10 to 98, effectively never at 99).
    static int TicksAfter(unsigned v);

signals:
    void signalUpdate();

private slots:
    void slotUpdate();

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void StartTimer(int ms);

    bool m_bUpdateView = true;
    int m_nTimerId = 0;
    int m_nTicksLeft = 2;
    unsigned m_nValue = 0;
    QString m_strTrackImage;
    QString m_strFillImage;
};

// The fill-pass bar: the same bar with the fill-pass pictures and no text.
class ZmFillDataProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit ZmFillDataProgressBar(QWidget *parent = nullptr);
    ~ZmFillDataProgressBar() override;

    void SetValue(unsigned value);
    void SetImage(const QString &track, const QString &fill);
    void SetUpdateView(bool update);
    void StopTimer();
    void CreateTimer(unsigned ms);
    unsigned Value() const { return m_nValue; }

signals:
    void signalUpdate();

private slots:
    void slotUpdate();

protected:
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    bool m_bUpdateView = true;
    int m_nTimerId = 0;
    int m_nTicksLeft = 2;
    unsigned m_nValue = 0;
    QString m_strTrackImage;
    QString m_strFillImage;
};
