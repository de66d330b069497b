#include "ZmErasePrivateDataModel.h"

#include "DeviceConnect/DeviceConnectedPage.h"

#include <QDebug>
#include <QStackedWidget>

ZmErasePrivateDataModel *ZmErasePrivateDataModel::s_pInstance = nullptr;

ZmErasePrivateDataModel::ZmErasePrivateDataModel(QWidget *parent)
    : ZmModel(parent)
{
    AddWidget(0, new DeviceConnectedPage(tr("Erase Private Data"), this));
    SwitchPage(0);
    s_pInstance = this;
}

// A model that is gone is never handed out.
ZmErasePrivateDataModel::~ZmErasePrivateDataModel()
{
    if (s_pInstance == this) {
        s_pInstance = nullptr;
    }
}

ZmErasePrivateDataModel *ZmErasePrivateDataModel::GetInstance()
{
    if (!s_pInstance) {
        qDebug() << "has not init privatemodel";
    }
    return s_pInstance;
}
