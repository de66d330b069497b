#pragma once

#include <QFontMetrics>
#include <QString>

// text whole while it is narrower than threshold; from the threshold on, cut with an ellipsis (where
// mode says) to fit width. A text that reaches the threshold is always cut, even when it would just
// fit width whole.
QString ElideFrom(const QFontMetrics &metrics, const QString &text, int threshold, int width,
                  Qt::TextElideMode mode = Qt::ElideRight);

// text on one line, as previews show it: each line break (CR LF, CR, LF, the Unicode line and
// paragraph separators) becomes one space, so the words of two lines stay apart.
QString OneLine(QString text);
