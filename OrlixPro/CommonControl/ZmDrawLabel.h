#pragma once

#include <QLabel>
#include <QPixmap>

// The picture label of most forms: after the normal label painting it draws an image file (loaded
// at every paint) or a pixmap stretched over its whole area.
class ZmDrawLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ZmDrawLabel(QWidget *parent = nullptr);

    // Stores the path; the picture shows from the next paint on (no repaint is requested).
    void setImages(const QString &path);
    // Clears the path and shows the pixmap at once.
    void setImages(const QPixmap &pixmap);
    void setDrawRect(const QRect &rect);
    QString ImagePath() const { return m_strImagePath; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_strImagePath;
    QPixmap m_pixmap;
    QRect m_drawRect;
};
