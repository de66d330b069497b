#pragma once

#include <QFontMetrics>
#include <QString>

#include <functional>

// A text of words that starts with prefix and is exactly width pixels wide in metrics' font; empty
// when none was found. Thresholds of "n px or more" are tested with texts of n - 1 and n pixels.
inline QString TextOfWidth(const QFontMetrics &metrics, int width, const QString &prefix = QString())
{
    static const QString words = QStringLiteral("lorem ipsum dolor sit amet consectetur adipiscing elit sed do ");
    static const QString finishers = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,:;!|'-");
    QString text = prefix;
    for (int i = 0; metrics.horizontalAdvance(text + words.at(i % words.size())) <= width - 12; ++i) {
        text += words.at(i % words.size());
    }
    // Up to four more characters, chosen so that the whole text hits the width exactly.
    const std::function<bool(int)> finish = [&](int depth) {
        const int reached = metrics.horizontalAdvance(text);
        if (reached == width) {
            return true;
        }
        if (reached > width || depth == 0) {
            return false;
        }
        for (const QChar c : finishers) {
            text.append(c);
            if (finish(depth - 1)) {
                return true;
            }
            text.chop(1);
        }
        return false;
    };
    return finish(4) ? text : QString();
}
