#include "TaskExecuteView.h"

TaskExecuteView::TaskExecuteView(QWidget *parent, OneKeyClearPageIndex page)
    : CCustomWidget(parent)
    , m_nPageIndex(page)
{ }

void TaskExecuteView::SetMaxSize(int nCount)
{
    Q_UNUSED(nCount)
}

void TaskExecuteView::SetMaxValue(qulonglong value)
{
    Q_UNUSED(value)
}

void TaskExecuteView::SetExportData(int nCountNum)
{
    Q_UNUSED(nCountNum)
}

void TaskExecuteView::SetExpressionData(int times, qulonglong value)
{
    Q_UNUSED(times)
    Q_UNUSED(value)
}
