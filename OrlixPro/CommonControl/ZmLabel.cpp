#include "ZmLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

ZmLabel::ZmLabel(QWidget *parent) : QLabel(parent), m_nWrapWidth(width()) {}

void ZmLabel::SetControlShape(SE_CONTROL_SHAPE shape)
{
    m_eShape = shape;
}

void ZmLabel::SetPaddingWidth(int padding)
{
    m_nWrapWidth = width() - padding;
}

bool ZmLabel::IsChinese(ushort c)
{
    return c >= 0x4E00 && c <= 0x9FA5;
}

int ZmLabel::GetStrWidth(QString text)
{
    return fontMetrics().horizontalAdvance(text);
}

void ZmLabel::GetWords(QVector<QString> &words, QString text)
{
    QString run;
    for (const QChar c : text) {
        if (IsChinese(c.unicode()) || c == QLatin1Char(' ') || c == QLatin1Char('\n')) {
            if (!run.isEmpty()) {
                words.append(run);
                run.clear();
            }
            words.append(QString(c));
        } else {
            run.append(c);
        }
    }
    if (!run.isEmpty()) {
        words.append(run);
    }
}

void ZmLabel::SetContent(QString text)
{
    QVector<QString> words;
    GetWords(words, text);
    const int full = m_nWrapWidth;
    int room = full;
    QString out;
    for (const QString &word : qAsConst(words)) {
        if (word == QLatin1String("\n")) {
            out += word;
            room = full;
            continue;
        }
        const int w = GetStrWidth(word);
        if (w <= room) {
            out += word;
            room -= w;
        } else if (w <= full) {
            out += QLatin1Char('\n') + word;
            room = full - w;
        } else {
            if (room != full) {
                out += QLatin1Char('\n');
                room = full;
            }
            for (const QChar c : word) {
                const int v = GetStrWidth(QString(c));
                if (v > room) {
                    out += QLatin1Char('\n');
                    room = full;
                }
                out += c;
                room -= v;
            }
        }
    }
    setText(out);
}

void ZmLabel::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit Signal_LabelClicked();
}

void ZmLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit Signal_DoubleClicked();
}

void ZmLabel::paintEvent(QPaintEvent *event)
{
    if (m_eShape != eShapeCircle) {
        QLabel::paintEvent(event);
        return;
    }
    const QPixmap picture = pixmap(Qt::ReturnByValue);
    if (picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const int diameter = qMin(width(), height());
    QPainterPath circle;
    circle.addEllipse(0, 0, diameter, diameter);
    painter.setClipPath(circle);
    painter.drawPixmap(0, 0, width(), height(), picture);
}
