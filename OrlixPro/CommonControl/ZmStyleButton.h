#pragma once

#include <QPushButton>
#include <QRect>

// A light picture button: four state pictures given as full paths (normal, hover, pressed,
// disabled), optionally drawn as an icon left of the text. Without pictures it paints as a plain
// push button but still reports clicks from its own release handling.
class ZmStyleButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ZmStyleButton(QWidget *parent = nullptr);

    void setImages(const QString &normal, const QString &hover, const QString &pressed, const QString &disabled);
    void setIcons(const QString &normal, const QString &hover, const QString &pressed);
    void setDrawRect(const QRect &rect);
    virtual void UpdataView();

    // 0 without pictures, else 1 normal, 2 hover, 3 pressed, 4 disabled.
    int ImageState() const { return m_nImageState; }
    // The picture the next paint draws (empty without pictures).
    QString CurrentImage() const;

signals:
    void signalUpdate();
    void mouseEnter();
    void mouseLeave();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_nImageState = 0;
    QString m_strImages[5]; // indexed by image state 1 to 4
    bool m_bIconMode = false;
    QRect m_drawRect;
};
