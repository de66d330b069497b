#include "ZmOneKeyClearModel.h"

#include "DeviceConnect/DeviceConnectedPage.h"

#include <QStackedWidget>

ZmOneKeyClearModel::ZmOneKeyClearModel(QWidget *parent)
    : ZmModel(parent)
{
    AddWidget(0, new DeviceConnectedPage(tr("1-Click Free Up Space"), this));
    SwitchPage(0);
}

bool ZmOneKeyClearModel::isShowResult()
{
    switch (m_pStackedWidget->currentIndex()) {
    case 2:
    case 4:
    case 12:
    case 17:
    case 24:
    case 30:
        return true;
    default:
        return false;
    }
}

void ZmOneKeyClearModel::ResetTotalSize()
{
    m_llTotalReleaseSize = 0;
}
