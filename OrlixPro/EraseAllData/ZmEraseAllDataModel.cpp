#include "ZmEraseAllDataModel.h"

#include "DeviceConnect/DeviceConnectedPage.h"
#include "EraseAllData/EraseAllDataView.h"

#include <QStackedWidget>

ZmEraseAllDataModel *ZmEraseAllDataModel::s_pInstance = nullptr;

ZmEraseAllDataModel::ZmEraseAllDataModel(QWidget *parent)
    : ZmModel(parent)
{
    AddWidget(0, new DeviceConnectedPage(tr("Erase All Data"), this));
    m_pEraseAllDataSafe = new EraseAllDataView(this);
    AddWidget(1, m_pEraseAllDataSafe);
    connect(m_pEraseAllDataSafe, &EraseAllDataView::onBackHome, this, &ZmModel::SwitchPage);
    m_pEraseAllDataSafe->initView();
    SwitchPage(0);
    s_pInstance = this;
}

// A model that is gone is never handed out.
ZmEraseAllDataModel::~ZmEraseAllDataModel()
{
    if (s_pInstance == this) {
        s_pInstance = nullptr;
    }
}

ZmEraseAllDataModel *ZmEraseAllDataModel::GetInstance()
{
    return s_pInstance;
}

void ZmEraseAllDataModel::SetSwitchPage(int page)
{
    SwitchPage(page);
}

void ZmEraseAllDataModel::EraseAllDataGetDeviceInfo()
{
    if (auto *page = qobject_cast<CCustomWidget *>(m_pStackedWidget->widget(0))) {
        page->InitShowEventData();
    }
}
