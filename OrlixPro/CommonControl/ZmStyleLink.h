#pragma once

#include <QLabel>

// A rich-text label whose links are underlined while the pointer is over it. The screens give it
// link spans styled "text-decoration: none"; entering turns those declarations into
// "text-decoration: underline" and leaving turns them back. Only declarations inside markup tags
// change, never the visible words. Opening a link is left to linkActivated.
class ZmStyleLink : public QLabel
{
    Q_OBJECT
public:
    explicit ZmStyleLink(QWidget *parent = nullptr);

    // text with every text-decoration value "from" inside a tag replaced by "to".
    static QString SwapDecoration(const QString &text, const QString &from, const QString &to);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
