/*
 * Word-wraps text itself by inserting line breaks. GetWords splits the text into runs, and
 * SetContent packs those runs into lines no wider than the wrap width. The wrap width is taken
 * from the widget's width at construction or at SetPaddingWidth. A word wider than a whole line is
 * cut between graphemes. Separately, paintEvent can draw the pixmap clipped to a circle in place
 * of the plain label painting.
 */
#include "ZmLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>

ZmLabel::ZmLabel(QWidget *parent)
    : QLabel(parent)
    , m_nWrapWidth(width())
{
}

void ZmLabel::SetControlShape(SE_CONTROL_SHAPE shape)
{
    m_eShape = shape;
}

void ZmLabel::SetPaddingWidth(int padding)
{
    // Recomputed from the current width, not from the previous wrap width, so calling it twice
    // with 10 leaves width - 10.
    m_nWrapWidth = width() - padding;
}

bool ZmLabel::IsChinese(ushort c)
{
    // Only UTF-16 code units from 0x4E00 to 0x9FA5 count; ideographs outside this range, including
    // surrogate halves, join the surrounding run.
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
        // Each separator becomes a word of its own. For example, "ab 中c" yields "ab", " ", "中",
        // "c", and the space is kept so that it is measured and printed.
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
    // The line being filled is measured whole: glyph advances are fractional, so the rounded widths
    // of its pieces can add up to less than the line really takes.
    QString line;
    QString out;
    const auto breakLine = [&] {
        out += QLatin1Char('\n');
        line.clear();
    };
    const auto append = [&](const QString &piece) {
        out += piece;
        line += piece;
    };
    for (const QString &word : qAsConst(words)) {
        // A newline word ends the line at once; the width counting starts again from an empty
        // line.
        if (word == QLatin1String("\n")) {
            breakLine();
        } else if (GetStrWidth(line + word) <= full) {
            append(word);
        } else if (GetStrWidth(word) <= full) {
            breakLine();
            append(word);
        } else {
            // An overlong word starts on a fresh line, so its first part gets the full width.
            if (!line.isEmpty()) {
                breakLine();
            }
            // Cut between the characters the reader sees: a break inside a surrogate pair or
            // before a combining mark would show broken glyphs on both lines.
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
            int start = 0;
            for (int end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
                const QString character = word.mid(start, end - start);
                start = end;
                // The first grapheme of a line is placed even when it alone is wider than the
                // line, so this loop never emits an empty line.
                if (!line.isEmpty() && GetStrWidth(line + character) > full) {
                    breakLine();
                }
                append(character);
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
    // The circle uses the smaller side as its diameter from the top-left corner. The pixmap is
    // still stretched over the whole widget, so on a non-square label the part outside the circle
    // is cut off.
    const int diameter = qMin(width(), height());
    QPainterPath circle;
    circle.addEllipse(0, 0, diameter, diameter);
    painter.setClipPath(circle);
    painter.drawPixmap(0, 0, width(), height(), picture);
}
