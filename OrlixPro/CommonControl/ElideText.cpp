/*
 * Shortens display texts once they pass a threshold, and flattens line breaks into spaces.
 */
#include "ElideText.h"

QString ElideFrom(const QFontMetrics &metrics, const QString &text, int threshold, int width, Qt::TextElideMode mode)
{
    if (metrics.horizontalAdvance(text) < threshold) {
        return text;
    }
    const QString cut = metrics.elidedText(text, mode, width);
    // elidedText leaves text whole when it fits width, so one pixel less forces the cut the
    // threshold asks for.
    return cut != text ? cut : metrics.elidedText(text, mode, width - 1);
}

QString OneLine(QString text)
{
    // CR LF goes first, so that the pair becomes one space rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    const QChar lineBreaks[] = {QLatin1Char('\r'), QLatin1Char('\n'), QChar(QChar::LineSeparator),
                                QChar(QChar::ParagraphSeparator)};
    for (const QChar lineBreak : lineBreaks) {
        text.replace(lineBreak, QLatin1Char(' '));
    }
    return text;
}
