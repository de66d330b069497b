#include "DeviceDialog.h"

#include "Controller/TaskCallback.h"
#include "Global_Class/GlobalData.h"

#include <QDialog>

bool DeviceDialog::Exec(QDialog &dialog)
{
    const ConnectionGuard guard;
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    const QMetaObject::Connection arrival
        = QObject::connect(bridge, &CTaskCallback::singalDevConnToPC, &dialog, &QDialog::reject);
    const QMetaObject::Connection removal
        = QObject::connect(bridge, &CTaskCallback::singalDevDisconnFromPC, &dialog, &QDialog::reject);
    dialog.exec();
    QObject::disconnect(arrival);
    QObject::disconnect(removal);
    return guard.Held();
}
