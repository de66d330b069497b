#include "ZmStyleTableWidget.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>

namespace {

const char kVerticalBar[] =
    "QScrollBar{background:transparent; width: 10px;}QScrollBar::handle{background:#c6c6c6; border:2px solid "
    "transparent; border-radius:5px;}QScrollBar::handle:hover{background:#a3a3a3;}QScrollBar::sub-line{background:"
    "transparent;}QScrollBar::add-line{background:transparent;}QScrollBar{background:transparent; height:10px;}"
    "QScrollBar::handle{background:#c6c6c6; border:2px solid transparent; border-radius:5px;}QScrollBar::handle:"
    "hover{background:#a3a3a3;}QScrollBar::sub-line{background:transparent;}QScrollBar::add-line{background:"
    "transparent;}";

const char kLightBar[] =
    "QScrollBar{background:transparent; width: 10px;}QScrollBar::handle{background:lightgray; border:2px solid "
    "transparent; border-radius:5px;}QScrollBar::handle:hover{background:gray;}QScrollBar::sub-line{background:"
    "transparent;}QScrollBar::add-line{background:transparent;}QScrollBar{background:transparent; height:10px;}"
    "QScrollBar::handle{background:lightgray; border:2px solid transparent; border-radius:5px;}QScrollBar::handle:"
    "hover{background:gray;}QScrollBar::sub-line{background:transparent;}QScrollBar::add-line{background:"
    "transparent;}";

} // namespace

NoFocusDelegate::NoFocusDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void NoFocusDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem copy(option);
    copy.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, copy, index);
}

ZmStyleTableWidget::ZmStyleTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section {background-color: #A0CDFF;color: #444444;border: 1px solid #FF0000;border-width:1px 1px "
        "1px 1px;border-color: #FF0000;}QHeaderView::section:checked{background-color: #A0CDFF;}QHeaderView::down-"
        "arrow {image: url(down_arrow.png);}QHeaderView::up-arrow {image: url(up_arrow.png);}"));
    horizontalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar{background:transparent; width: 10px;}QScrollBar:vertical{padding-left:0px; padding-right:0px; "
        "border-left:0px solid; border-right:0px solid}QScrollBar::handle{background:lightgray; border:2px solid "
        "transparent; border-radius:5px;}QScrollBar::handle:hover{background:gray;}QScrollBar::sub-line{background:"
        "transparent;}QScrollBar::add-line{background:transparent;}QScrollBar{background:transparent; height:10px;}"
        "QScrollBar::handle{background:lightgray; border:2px solid transparent; border-radius:5px;}QScrollBar::handle:"
        "hover{background:gray;}QScrollBar::sub-line{background:transparent;}QScrollBar::add-line{background:"
        "transparent;}"));
    verticalScrollBar()->setStyleSheet(QLatin1String(kVerticalBar));
    setStyleSheet(QStringLiteral(
        "color: black;background-color: #ffffff;alternate-background-color: #ffffff;selection-color: black;selection-"
        "background-color: #ffffff;gridline-color: #e8e8e8;border: 0px solid #A0CDFF;border-color: #A0CDFF;"));
    horizontalHeader()->setMinimumHeight(40);
    setItemDelegate(new NoFocusDelegate(this));
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

JStyleTableWidget::JStyleTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    verticalScrollBar()->setStyleSheet(QLatin1String(kLightBar));
}

void JStyleTableWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        emit SglRightBtnClicked();
    }
    event->accept();
}

ZmStyleTreeWidget::ZmStyleTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    verticalScrollBar()->setStyleSheet(QLatin1String(kVerticalBar));
}

void ZmStyleTreeWidget::updateGeometries()
{
    QTreeWidget::updateGeometries();
    FitViewportToWholeRows();
}

void ZmStyleTreeWidget::scrollContentsBy(int dx, int dy)
{
    QTreeWidget::scrollContentsBy(dx, dy);
    FitViewportToWholeRows();
}

void ZmStyleTreeWidget::FitViewportToWholeRows()
{
    // The rows are one or two lines high, so no fixed height holds whole rows at every scroll
    // position: the viewport is shortened to the rows that fit from the top row shown. Scrolled to
    // the end, the rows left all fit and the viewport keeps its full height. QTreeView sets the
    // viewport's margins itself on every geometry update (the header's room at the top), so the
    // bottom one is read back and set again rather than remembered.
    QMargins margins = viewportMargins();
    const int full = viewport()->height() + margins.bottom();
    int used = 0;
    QModelIndex row = indexAt(QPoint(0, 0));
    while (row.isValid() && used + rowHeight(row) <= full) {
        used += rowHeight(row);
        row = indexBelow(row);
    }
    const int margin = row.isValid() && used > 0 ? full - used : 0;
    if (margin != margins.bottom()) {
        margins.setBottom(margin);
        setViewportMargins(margins);
    }
}

void ZmStyleTreeWidget::updateEditorGeometries()
{
    QTreeWidget::updateEditorGeometries();
    KeepItemWidgetsInTheirRows();
}

void ZmStyleTreeWidget::KeepItemWidgetsInTheirRows()
{
    // The style puts an item widget inside the item margins of its cell; a widget with a minimum
    // height above that room keeps its top there and reaches into the row below, where it is cut
    // at the viewport's edge and shows under the top edge once its own row is scrolled away.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        const QRect row = visualItemRect(*it);
        if (!row.isValid()) {
            continue;
        }
        for (int column = 0; column < columnCount(); ++column) {
            QWidget *widget = itemWidget(*it, column);
            if (!widget) {
                continue;
            }
            QRect geometry = widget->geometry();
            if (!row.contains(geometry)) {
                geometry.moveTop(row.top() + (row.height() - geometry.height()) / 2);
                widget->setGeometry(geometry);
            }
        }
    }
}
