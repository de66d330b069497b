#pragma once

#include "Global_Class/Records.h"
#include "UI_Framework/CCustomWidget.h"

#include <QList>

// The app manager (page 30): the installed apps with their sizes, for removal.
// So far the page has only the calls and signals the quick-cleanup model uses; it shows nothing yet.
class AppManagerView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit AppManagerView(QWidget *parent = nullptr);
    void initCheckBox();
    void SetAppList(const QList<AppResultInfo> &list);

signals:
    void onShowBackView(int page);
};
