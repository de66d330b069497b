#include "ElideText.h"

QString ElideFrom(const QFontMetrics &metrics, const QString &text, int threshold, int width, Qt::TextElideMode mode)
{
    if (metrics.horizontalAdvance(text) < threshold) {
        return text;
    }
    const QString cut = metrics.elidedText(text, mode, width);
    return cut != text ? cut : metrics.elidedText(text, mode, width - 1);
}
