#include "ZmEraseFragmentDataModel.h"

#include "DeviceConnect/DeviceConnectedPage.h"

#include <QStackedWidget>

ZmEraseFragmentDataModel *ZmEraseFragmentDataModel::s_pInstance = nullptr;

ZmEraseFragmentDataModel::ZmEraseFragmentDataModel(QWidget *parent)
    : ZmModel(parent)
{
    AddWidget(0, new DeviceConnectedPage(tr("Erase Private Fragments"), this));
    SwitchPage(0);
    s_pInstance = this;
}

// A model that is gone is never handed out.
ZmEraseFragmentDataModel::~ZmEraseFragmentDataModel()
{
    if (s_pInstance == this) {
        s_pInstance = nullptr;
    }
}

ZmEraseFragmentDataModel *ZmEraseFragmentDataModel::GetInstance()
{
    return s_pInstance;
}

void ZmEraseFragmentDataModel::FragmentDataGetDeviceInfo()
{
    if (auto *page = qobject_cast<CCustomWidget *>(m_pStackedWidget->widget(0))) {
        page->InitShowEventData();
    }
}
