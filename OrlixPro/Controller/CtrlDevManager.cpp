#include "CtrlDevManager.h"

#include <PhonePrivacyClean.h>

#include <QDebug>
#include <QMutexLocker>
#include <QString>

#include <cstring>

QString DeviceDetailText(const IOSDeviceDetail &detail, int field)
{
    const char *text = detail.szText[field];
    return QString::fromLocal8Bit(text, static_cast<int>(strnlen(text, IOSDeviceDetail::kTextFieldSize)));
}

int CCtrlDevConnNotifyCallback::AppleDevCallback(int connectType, IBaseDevice *device, void *context)
{
    auto *manager = static_cast<CCtrlDevManager *>(context);
    if (!manager) {
        return 0;
    }
    if (connectType == 1) {
        manager->NotifyArrival(device);
    } else {
        manager->NotifyRemoval(device);
    }
    return 0;
}

void CCtrlDevManager::NotifyArrival(IBaseDevice *device)
{
    IPhonePrivacyClean *interface = nullptr;
    GetiOSPrivacyCleanDevice(&interface, device);
    AddDeviceToList(device, interface);

    VIEW_DEVICE_CALLBACK function = nullptr;
    void *context = nullptr;
    {
        QMutexLocker locker(&m_obMutex);
        function = m_pfnViewConnectCallback;
        context = m_pViewConnectContext;
    }
    if (function) {
        function(device, context);
    }
}

void CCtrlDevManager::NotifyRemoval(IBaseDevice *device)
{
    const bool wasInUse = RemoveDeviceFromList(device);

    VIEW_DEVICE_CALLBACK function = nullptr;
    void *context = nullptr;
    {
        QMutexLocker locker(&m_obMutex);
        // The window hears of a removal only when the device in use is gone (it was entry 0, or no
        // device is left): unplugging a second device must not cancel the first one's work.
        if (!wasInUse && !m_obLDeviceIdentity.isEmpty()) {
            return;
        }
        function = m_pfnViewDisconnectCallback;
        context = m_pViewDisconnectContext;
    }
    if (function) {
        function(device, context);
    }
}

void CCtrlDevManager::SetViewConnectCallback(VIEW_DEVICE_CALLBACK function, void *context)
{
    QMutexLocker locker(&m_obMutex);
    if (!m_pfnViewConnectCallback) {
        m_pfnViewConnectCallback = function;
    }
    if (!m_pViewConnectContext) {
        m_pViewConnectContext = context;
    }
}

void CCtrlDevManager::SetViewDisconnectCallback(VIEW_DEVICE_CALLBACK function, void *context)
{
    QMutexLocker locker(&m_obMutex);
    if (!m_pfnViewDisconnectCallback) {
        m_pfnViewDisconnectCallback = function;
    }
    if (!m_pViewDisconnectContext) {
        m_pViewDisconnectContext = context;
    }
}

int CCtrlDevManager::StartListen()
{
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    if (!manager) {
        qWarning() << "no device manager: device listening cannot start";
        return 0;
    }
    {
        QMutexLocker locker(&m_obMutex);
        m_pDeviceManager = manager;
    }
    // The library may announce the attached devices at once, on its own thread: no lock is held.
    manager->SetDeviceConnectCallBack(&m_obNotifyCallback, this);
    return 0;
}

void CCtrlDevManager::AddDeviceToList(IBaseDevice *device, IPhonePrivacyClean *interface)
{
    QMutexLocker locker(&m_obMutex);
    DEVICE_IDENTITY identity;
    identity.pBaseDevice = device;
    identity.pIDevice = interface;
    m_obLDeviceIdentity.append(identity);
}

bool CCtrlDevManager::RemoveDeviceFromList(IBaseDevice *device)
{
    QMutexLocker locker(&m_obMutex);
    for (int i = 0; i < m_obLDeviceIdentity.size(); ++i) {
        if (m_obLDeviceIdentity.at(i).pBaseDevice == device) {
            m_obLDeviceIdentity.removeAt(i);
            return i == 0;
        }
    }
    return false;
}

DEVICE_IDENTITY CCtrlDevManager::GetDeviceFromList(int index) const
{
    QMutexLocker locker(&m_obMutex);
    if (index < 0 || index >= m_obLDeviceIdentity.size()) {
        return DEVICE_IDENTITY();
    }
    return m_obLDeviceIdentity.at(index);
}
