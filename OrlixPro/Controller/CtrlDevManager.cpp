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

namespace {

// Whether entry is the device known as inUse: by identifier when both carry one (a real library
// may hand out a new handle when a device comes back from a restart), by handle otherwise.
bool isSameDevice(const DEVICE_IDENTITY &entry, const DEVICE_IDENTITY &inUse)
{
    if (!entry.strDeviceId.isEmpty() && !inUse.strDeviceId.isEmpty()) {
        return entry.strDeviceId == inUse.strDeviceId;
    }
    return entry.pBaseDevice == inUse.pBaseDevice;
}

// The identifier the device reports in its detail record, empty when it reports none.
QString deviceIdOf(IPhonePrivacyClean *interface)
{
    IOSDeviceDetail *detail = nullptr;
    if (interface) {
        interface->GetDeviceDetailInfo(&detail);
    }
    return detail ? DeviceDetailText(*detail, IOSDeviceDetail::DeviceId) : QString();
}

} // namespace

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
    const QString deviceId = deviceIdOf(interface);
    AddDeviceToList(device, interface, deviceId);

    VIEW_DEVICE_CALLBACK function = nullptr;
    void *context = nullptr;
    {
        QMutexLocker locker(&m_obMutex);
        // Another device plugged in while a run holds its own stays listed and unannounced: the
        // run and its page go on; it is connected once the run's device leaves.
        if (m_bRunHoldsDevice && m_bDeviceInUseSet) {
            DEVICE_IDENTITY arrived;
            arrived.pBaseDevice = device;
            arrived.strDeviceId = deviceId;
            if (!isSameDevice(arrived, m_obDeviceInUse)) {
                return;
            }
        }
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
        // The window hears of a removal only when the device in use is gone (or, while none is in
        // use, entry 0 or the last device): unplugging a second device must not cancel the first
        // one's work.
        if (!wasInUse && (m_bDeviceInUseSet || !m_obLDeviceIdentity.isEmpty())) {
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

void CCtrlDevManager::AddDeviceToList(IBaseDevice *device, IPhonePrivacyClean *interface, const QString &deviceId)
{
    QMutexLocker locker(&m_obMutex);
    // A device announced again while listed stays one entry, in its place.
    for (DEVICE_IDENTITY &entry : m_obLDeviceIdentity) {
        if (entry.pBaseDevice == device) {
            entry.pIDevice = interface;
            entry.strDeviceId = deviceId;
            return;
        }
    }
    DEVICE_IDENTITY identity;
    identity.pBaseDevice = device;
    identity.pIDevice = interface;
    identity.strDeviceId = deviceId;
    m_obLDeviceIdentity.append(identity);
}

bool CCtrlDevManager::RemoveDeviceFromList(IBaseDevice *device)
{
    QMutexLocker locker(&m_obMutex);
    for (int i = 0; i < m_obLDeviceIdentity.size(); ++i) {
        if (m_obLDeviceIdentity.at(i).pBaseDevice == device) {
            const bool inUse = m_bDeviceInUseSet ? i == IndexInUseLocked() : i == 0;
            m_obLDeviceIdentity.removeAt(i);
            return inUse;
        }
    }
    return false;
}

int CCtrlDevManager::IndexInUseLocked() const
{
    for (int i = 0; i < m_obLDeviceIdentity.size(); ++i) {
        if (isSameDevice(m_obLDeviceIdentity.at(i), m_obDeviceInUse)) {
            return i;
        }
    }
    return -1;
}

int CCtrlDevManager::GetDeviceCount() const
{
    QMutexLocker locker(&m_obMutex);
    return m_obLDeviceIdentity.size();
}

DEVICE_IDENTITY CCtrlDevManager::GetDeviceInUse() const
{
    QMutexLocker locker(&m_obMutex);
    const int index = m_bDeviceInUseSet ? IndexInUseLocked() : 0;
    return index >= 0 && index < m_obLDeviceIdentity.size() ? m_obLDeviceIdentity.at(index) : DEVICE_IDENTITY();
}

void CCtrlDevManager::SetDeviceInUse(IBaseDevice *device)
{
    QMutexLocker locker(&m_obMutex);
    for (const DEVICE_IDENTITY &entry : qAsConst(m_obLDeviceIdentity)) {
        if (entry.pBaseDevice == device) {
            m_obDeviceInUse = entry;
            m_bDeviceInUseSet = true;
            return;
        }
    }
}

void CCtrlDevManager::ClearDeviceInUse()
{
    QMutexLocker locker(&m_obMutex);
    m_obDeviceInUse = DEVICE_IDENTITY();
    m_bDeviceInUseSet = false;
}

void CCtrlDevManager::SetRunHoldsDevice(bool held)
{
    QMutexLocker locker(&m_obMutex);
    m_bRunHoldsDevice = held;
}

DEVICE_IDENTITY CCtrlDevManager::GetDeviceFromList(int index) const
{
    QMutexLocker locker(&m_obMutex);
    if (index < 0 || index >= m_obLDeviceIdentity.size()) {
        return DEVICE_IDENTITY();
    }
    return m_obLDeviceIdentity.at(index);
}
