#pragma once

#include <QFontMetrics>
#include <QString>

// text whole while it is narrower than threshold; from the threshold on, cut with an ellipsis (where
// mode says) to fit width. A text that reaches the threshold is always cut, even when it would just
// fit width whole.
QString ElideFrom(const QFontMetrics &metrics, const QString &text, int threshold, int width,
                  Qt::TextElideMode mode = Qt::ElideRight);
