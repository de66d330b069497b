#pragma once

#include "UI_Framework/CCustomWidget.h"

// The temporary-files clearing page (page 8).
// So far the page has only the calls and signals the quick-cleanup model uses; it shows nothing yet.
class CacheCleanProcessView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit CacheCleanProcessView(QWidget *parent = nullptr);

signals:
    void onClickedCancel(int page);
};
