#include "DeviceConnectModel.h"

#include "CDevConnectGuide.h"
#include "DevConnectNullView.h"
#include "DevConnectView.h"

DeviceConnectModel::DeviceConnectModel(QWidget *parent)
    : ZmModel(parent)
{
}

void DeviceConnectModel::InitModel()
{
    auto *nullView = new DevConnectNullView(this);
    connect(nullView, &DevConnectNullView::SignalLinkClicked, this, &DeviceConnectModel::SlotShowConnectGuidePage);
    AddWidget(0, nullView);
    SwitchPage(0);

    AddWidget(1, new DevConnectView(this));
    // The guide (page 2) is built when it is first asked for, so that it does not delay the first window.
}

void DeviceConnectModel::SlotShowDisConnectPage()
{
    SwitchPage(0);
}

void DeviceConnectModel::SlotShowConnectGuidePage()
{
    if (!m_pGuide) {
        m_pGuide = new CDevConnectGuide(this);
        connect(m_pGuide, &CDevConnectGuide::pushButtonBackClicked, this, &DeviceConnectModel::SlotShowDisConnectPage);
        AddWidget(2, m_pGuide);
    }
    SwitchPage(2);
}
