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
    // The connecting page (1) and the guide (2) are built when they are first asked for, so that
    // they do not delay the first window.
}

void DeviceConnectModel::BuildConnectingPage()
{
    if (!m_bConnectingPageBuilt) {
        m_bConnectingPageBuilt = true;
        AddWidget(1, new DevConnectView(this));
    }
}

void DeviceConnectModel::ShowConnectingPage()
{
    BuildConnectingPage();
    SwitchPage(1);
}

void DeviceConnectModel::SlotShowDisConnectPage()
{
    SwitchPage(0);
}

void DeviceConnectModel::SlotShowConnectGuidePage()
{
    if (!m_pGuide) {
        BuildConnectingPage();
        m_pGuide = new CDevConnectGuide(this);
        connect(m_pGuide, &CDevConnectGuide::pushButtonBackClicked, this, &DeviceConnectModel::SlotShowDisConnectPage);
        AddWidget(2, m_pGuide);
    }
    SwitchPage(2);
}
