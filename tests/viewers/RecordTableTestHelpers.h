#pragma once

#include "CommonControl/ZmStyleCheckBoxSubImageWidget.h"
#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"

#include <QList>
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
