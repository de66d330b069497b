#include "AppManagerView.h"

AppManagerView::AppManagerView(QWidget *parent)
    : CCustomWidget(parent)
{ }

void AppManagerView::initCheckBox() { }

void AppManagerView::SetAppList(const QList<AppResultInfo> &list)
{
    Q_UNUSED(list)
}
