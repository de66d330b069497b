#pragma once

#include "CommonModule/ResultBrowser/ZmScanResultView.h"

#include <QString>
#include <QTest>
#include <QTreeWidget>

// The result browser's category tree and its rows, found as a user sees them.
inline QTreeWidget *treeOf(ZmScanResultView &view)
{
    return view.findChild<QTreeWidget *>(QStringLiteral("treeWidget_Scan_Type"));
}

// The row whose key (column 3) is key; null when there is none.
inline QTreeWidgetItem *rowWithKey(ZmScanResultView &view, const QString &key)
{
    QTreeWidget *tree = treeOf(view);
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        if (tree->topLevelItem(row)->text(3) == key) {
            return tree->topLevelItem(row);
        }
    }
    return nullptr;
}

// The count a row shows in its label; -1 when there is no such row.
inline int rowCount(ZmScanResultView &view, const QString &key)
{
    QTreeWidgetItem *item = rowWithKey(view, key);
    if (!item) {
        return -1;
    }
    const QString label = item->text(2);
    const int open = label.lastIndexOf(QLatin1Char('('));
    return label.mid(open + 1, label.lastIndexOf(QLatin1Char(')')) - open - 1).toInt();
}

// A user click on the row's label.
inline void clickRow(ZmScanResultView &view, QTreeWidgetItem *item)
{
    QTreeWidget *tree = treeOf(view);
    tree->scrollToItem(item);
    const QRect row = tree->visualItemRect(item);
    const int labelX = tree->columnViewportPosition(2) + tree->columnWidth(2) / 2;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(labelX, row.center().y()));
}
