#include "ZmEraseDeletedFilesModel.h"

#include "DeviceConnect/DeviceConnectedPage.h"

#include <QStackedWidget>

ZmEraseDeletedFilesModel *ZmEraseDeletedFilesModel::s_pInstance = nullptr;

ZmEraseDeletedFilesModel::ZmEraseDeletedFilesModel(QWidget *parent)
    : ZmModel(parent)
{
    AddWidget(0, new DeviceConnectedPage(tr("Erase Deleted Files"), this));
    SwitchPage(0);
    s_pInstance = this;
}

// A model that is gone is never handed out.
ZmEraseDeletedFilesModel::~ZmEraseDeletedFilesModel()
{
    if (s_pInstance == this) {
        s_pInstance = nullptr;
    }
}

ZmEraseDeletedFilesModel *ZmEraseDeletedFilesModel::GetInstance()
{
    return s_pInstance;
}
