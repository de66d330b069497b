#pragma once

#include "CommonModule/ZmScanResultView.h"

#include <QString>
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
