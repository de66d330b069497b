/*
 * Draws each table cell as usual, then a 1-pixel bottom line in the view's grid pen style, with a
 * solid line when there is no view.
 */
#include "ZmLineDelegate.h"

#include <QPainter>
#include <QTableView>

ZmLineDelegate::ZmLineDelegate(QTableView *view)
    : QStyledItemDelegate(view)
    , m_pView(view)
{
    const Qt::PenStyle style = view ? view->gridStyle() : Qt::SolidLine;
    // Width 0 gives a cosmetic pen, one device pixel wide under any transform.
    m_pen = QPen(QBrush(QColor(QStringLiteral("#e6e6e6")), Qt::SolidPattern), 0, style, Qt::SquareCap, Qt::BevelJoin);
}

void ZmLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    // The painter is shared with the following cells, so its pen is restored.
    const QPen old = painter->pen();
    painter->setPen(m_pen);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->setPen(old);
}
