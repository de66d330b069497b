#include "DeviceConnectModel.h"

#include "CDevConnectGuide.h"
#include "DevConnectNullView.h"
#include "DevConnectView.h"

DeviceConnectModel::DeviceConnectModel(QWidget *parent)
    : ZmModel(parent)
{
    auto *nullView = new DevConnectNullView(this);
    connect(nullView, &DevConnectNullView::SignalLinkClicked, this, &DeviceConnectModel::SlotShowConnectGuidePage);
    AddWidget(0, nullView);
    SwitchPage(0);

    AddWidget(1, new DevConnectView(this));

    auto *guide = new CDevConnectGuide(this);
    connect(guide, &CDevConnectGuide::pushButtonBackClicked, this, &DeviceConnectModel::SlotShowDisConnectPage);
    AddWidget(2, guide);
}

void DeviceConnectModel::SlotShowDisConnectPage()
{
    SwitchPage(0);
}

void DeviceConnectModel::SlotShowConnectGuidePage()
{
    SwitchPage(2);
}
