#pragma once

#include "CommonControl/ZmStyleCheckBoxSubImageWidget.h"
#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"

#include <QFontMetrics>
#include <QList>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

// Helpers of the record table tests.

// The rows that have their row box, that is the rows built so far.
inline QList<int> builtRows(const QTableWidget *table)
{
    QList<int> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->cellWidget(row, 0)) {
            rows << row;
        }
    }
    return rows;
}

inline ZmStyleTabelWidgetCheckBox *rowBox(const QTableWidget *table, int row)
{
    return qobject_cast<ZmStyleTabelWidgetCheckBox *>(table->cellWidget(row, 0));
}

// A user click on a styled box's indicator.
inline void clickBox(QWidget *box)
{
    auto *image = box->findChild<ZmStyleCheckBoxSubImageWidget *>(QStringLiteral("widgetCheckBoxButton"));
    QVERIFY(image);
    QVERIFY(image->isVisible());
    QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

// The rect in which the style lays out the item's text (beside its icon, when it has one), as the
// table paints the item. It is as wide as the text's longest line: narrower than the whole text
// when the text wraps.
inline QRect itemTextRect(const QTableWidget *table, const QTableWidgetItem *item)
{
    struct OptionOf : QStyledItemDelegate
    {
        using QStyledItemDelegate::initStyleOption;
    } delegate;
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.rect = table->visualItemRect(item);
    option.font = table->font();
    option.decorationSize = table->iconSize();
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.features |= QStyleOptionViewItem::WrapText;
    delegate.initStyleOption(&option, table->model()->index(item->row(), item->column()));
    return table->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, table);
}

// Empty when the style shows the item's text on one line in its cell; else what does not fit.
inline QString oneLineOverflow(const QTableWidget *table, const QTableWidgetItem *item)
{
    const int needed = QFontMetrics(table->font(), table).horizontalAdvance(item->text());
    const QRect laidOut = itemTextRect(table, item);
    if (needed <= laidOut.width() && table->visualItemRect(item).contains(laidOut)) {
        return QString();
    }
    return QStringLiteral("\"%1\" needs %2 px on one line, it is laid out %3 px wide in a cell of %4")
        .arg(item->text())
        .arg(needed)
        .arg(laidOut.width())
        .arg(table->visualItemRect(item).width());
}

// The plain text a tool tip shows.
inline QString shownToolTip(const QString &toolTip)
{
    QTextDocument document;
    if (Qt::mightBeRichText(toolTip)) {
        document.setHtml(toolTip);
    } else {
        document.setPlainText(toolTip);
    }
    return document.toPlainText();
}

// Empty when the text of cell (row, column) is shown whole in the cell in at most maxLines lines
// of the table's font, wrapped at blanks, inside the item's text margins; else what does not fit.
inline QString cellTextOverflow(const QTableWidget *table, int row, int column, int maxLines)
{
    const QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        return QStringLiteral("no item in (%1, %2)").arg(row).arg(column);
    }
    const QFontMetrics metrics(table->font(), table);
    const QRect cell = table->visualItemRect(item);
    // The style's text margin on each side of a view item.
    const int room = cell.width() - 6;
    const QRect needed = metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, item->text());
    const int lines = (needed.height() + metrics.lineSpacing() - 1) / metrics.lineSpacing();
    if (needed.width() > room || lines > maxLines || needed.height() > cell.height()) {
        return QStringLiteral("\"%1\" in (%2, %3) needs %4 x %5 px in %6 lines, the cell is %7 x %8")
            .arg(item->text())
            .arg(row)
            .arg(column)
            .arg(needed.width())
            .arg(needed.height())
            .arg(lines)
            .arg(cell.width())
            .arg(cell.height());
    }
    return QString();
}
