#pragma once

#include <QPen>
#include <QPointer>
#include <QStyledItemDelegate>

class QTableView;

// Paints each cell as usual, then a thin "#e6e6e6" line along its bottom edge, so tables without a
// grid still show row separators. The line takes the view's grid style. The delegate belongs to the
// view it is made for and is freed with it.
class ZmLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ZmLineDelegate(QTableView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QPen LinePen() const { return m_pen; }

private:
    QPen m_pen;
    QPointer<QTableView> m_pView;
};
