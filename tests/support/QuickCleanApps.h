#pragma once

#include "CommonControl/ZmStyleTableWidget.h"
#include "OneKeyClear/AppManagerView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

// Opens the app manager from the quick-cleanup home page of pages and ticks its first count apps;
// *apps is the app manager.
inline void openAppsTicked(QStackedWidget *pages, int count, AppManagerView **apps)
{
    QTest::mouseClick(pages->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QStringLiteral("pushButton_Apps")),
                      Qt::LeftButton);
    QTRY_COMPARE(pages->currentIndex(), int(eAppScanResult));
    *apps = qobject_cast<AppManagerView *>(pages->widget(eAppScanResult));
    QVERIFY(*apps);
    QTRY_VERIFY((*apps)->Table()->rowCount() >= count);
    for (int row = 0; row < count; ++row) {
        (*apps)->RowBox(row)->CheckBox()->click();
    }
}
