#pragma once

#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "UI_Framework/CCustomWidget.h"

// The progress page of a junk clean (page 5) and of a photo compression (pages 13 and 14).
// So far the page has only the calls and signals the quick-cleanup model uses; it shows nothing yet.
class TaskExecuteView : public CCustomWidget
{
    Q_OBJECT
public:
    TaskExecuteView(QWidget *parent, OneKeyClearPageIndex page);
    void SetMaxSize(int nCount);
    void SetMaxValue(qulonglong value);
    void SetExportData(int nCountNum);
    void SetExpressionData(int times, qulonglong value);

signals:
    void onClickedCancel(int page);

private:
    OneKeyClearPageIndex m_nPageIndex;
};
