#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

// A widget that paints a background picture over its whole area and, when enabled, drags a whole
// window while the left mouse button is held on it (title strips and dialog title bars).
class ZmStyleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZmStyleWidget(QWidget *parent = nullptr);

    // offset is this widget's position inside target; target is also what slotClosePWidget closes.
    void setEnabledMouseDrag(QWidget *target, QPoint offset, bool enable);
    void setBackgroundImage(const QString &path);
    void setBackgroundImage(const QPixmap &pixmap);
    QString BackgroundPath() const { return m_strBackgroundPath; }

public slots:
    void slotClosePWidget();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_bDragEnabled = false;
    QPoint m_offset;
    QPoint m_pressPos;
    bool m_bPressed = false;
    QPixmap m_background;
    bool m_bBackgroundRead = true;
    QPointer<QWidget> m_pTarget; // not owned; may close and die first
    QString m_strBackgroundPath;
};
