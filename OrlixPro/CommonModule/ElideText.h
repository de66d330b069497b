#pragma once

#include <QFontMetrics>
#include <QString>

// text whole while it is narrower than threshold; from the threshold on, cut at the right with an
// ellipsis to fit width. A text that reaches the threshold is always cut, even when it would just
// fit width whole. Measured in metrics' font, as the label that shows the result draws it.
QString ElideFrom(const QFontMetrics &metrics, const QString &text, int threshold, int width);
