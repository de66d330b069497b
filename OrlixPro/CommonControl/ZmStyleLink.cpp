/*
 * Underlines the label's links while the pointer is over it by rewriting the text-decoration
 * values inside the markup tags of its text, and restores them on leave.
 */
#include "ZmStyleLink.h"

#include <QRegularExpression>

ZmStyleLink::ZmStyleLink(QWidget *parent)
    : QLabel(parent)
{
}

QString ZmStyleLink::SwapDecoration(const QString &text, const QString &from, const QString &to)
{
    // Matches one markup tag at a time; the text between tags is copied unchanged.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const QRegularExpression declaration(QStringLiteral("(text-decoration\\s*:\\s*)%1\\b").arg(from));
    // The capture keeps the property name and its spacing, so only the value is swapped:
    // "text-decoration: none" becomes "text-decoration: underline".
    const QString replacement = QStringLiteral("\\1") + to;
    QString result;
    int last = 0;
    auto it = tag.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += text.midRef(last, match.capturedStart() - last);
        result += match.captured().replace(declaration, replacement);
        last = match.capturedEnd();
    }
    // Copies whatever follows the last tag; a text with no tags comes back unchanged.
    result += text.midRef(last);
    return result;
}

void ZmStyleLink::enterEvent(QEvent *event)
{
    // Setting the text again makes the label re-render its rich text with the new decoration.
    setText(SwapDecoration(text(), QStringLiteral("none"), QStringLiteral("underline")));
    QLabel::enterEvent(event);
}

void ZmStyleLink::leaveEvent(QEvent *event)
{
    setText(SwapDecoration(text(), QStringLiteral("underline"), QStringLiteral("none")));
    QLabel::leaveEvent(event);
}
