#pragma once

#include <QLabel>
#include <QVector>

// The text label of message bubbles and the calendar viewer: it breaks its text into lines that
// fit its wrap width, treating each space, line break and CJK ideograph as a word of its own, and
// can show its pixmap cut to a circle. Set the font and fix the width before SetPaddingWidth and
// SetContent: the wrap width is taken from the width at that moment.
class ZmLabel : public QLabel
{
    Q_OBJECT
public:
    enum SE_CONTROL_SHAPE { eShapeNormal = 0, eShapeCircle = 1 };

    explicit ZmLabel(QWidget *parent = nullptr);

    virtual void SetControlShape(SE_CONTROL_SHAPE shape);
    virtual void SetContent(QString text);
    void SetPaddingWidth(int padding);
    void GetWords(QVector<QString> &words, QString text);
    int GetStrWidth(QString text);
    static bool IsChinese(ushort c);
    int WrapWidth() const { return m_nWrapWidth; }

signals:
    void Signal_LabelClicked();
    void Signal_DoubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    SE_CONTROL_SHAPE m_eShape = eShapeNormal;
    int m_nWrapWidth = 0;
};
