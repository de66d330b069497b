/*
 * Keeps a text whole below threshold; from the threshold on, cuts it at the right, trying one
 * pixel narrower when the first cut changed nothing.
 */
#include "ElideText.h"

QString ElideFrom(const QFontMetrics &metrics, const QString &text, int threshold, int width)
{
    if (metrics.horizontalAdvance(text) < threshold) {
        return text;
    }
    const QString cut = metrics.elidedText(text, Qt::ElideRight, width);
    return cut != text ? cut : metrics.elidedText(text, Qt::ElideRight, width - 1);
}
