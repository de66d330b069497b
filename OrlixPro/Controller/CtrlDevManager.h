#pragma once

#include "CtrlDefine.h"

#include <DeviceCallbacks.h>

#include <QList>
#include <QMutex>
#include <QtGlobal>

class IBaseDevice;
class IDeviceManager;
class IPhonePrivacyClean;
struct IOSDeviceDetail;
class QString;

// A text field of the library's device record, decoded as local 8-bit and never read past the
// field's own bytes.
QString DeviceDetailText(const IOSDeviceDetail &detail, int field);

// One connected device: the library's handle and the device's work interface (may be null).
struct DEVICE_IDENTITY
{
    IBaseDevice *pBaseDevice = nullptr;
    IPhonePrivacyClean *pIDevice = nullptr;
};

// Receives the library's arrival and removal notices; the context is the CCtrlDevManager.
class CCtrlDevConnNotifyCallback final : public CDeviceConnectCallBack
{
public:
    CCtrlDevConnNotifyCallback() = default;
    virtual ~CCtrlDevConnNotifyCallback() = default;

    int AppleDevCallback(int connectType, IBaseDevice *device, void *context) override;
};

// The list of connected devices, in arrival order, and the main window's connection handlers.
// Entry 0 is the device every operation uses. The list is changed on the library's thread and the
// worker, read on the GUI thread and the worker: every list operation holds the mutex, entries are
// handed out by copy, and no lock is held while a library function or a view callback runs.
class CCtrlDevManager
{
public:
    CCtrlDevManager() = default;

    // The first non-null function, and the first non-null context, win.
    void SetViewConnectCallback(VIEW_DEVICE_CALLBACK function, void *context);
    void SetViewDisconnectCallback(VIEW_DEVICE_CALLBACK function, void *context);

    // Starts listening for devices; returns 0. Without a device manager nothing is listened to.
    int StartListen();

    void AddDeviceToList(IBaseDevice *device, IPhonePrivacyClean *interface);
    // Removes the first entry of the device; returns whether that entry was entry 0.
    bool RemoveDeviceFromList(IBaseDevice *device);
    // The entry at index, or the empty pair when there is none.
    DEVICE_IDENTITY GetDeviceFromList(int index) const;

    quint64 GetCurrentConnDevID() const { return m_ullCurrentConnDevID; }
    void SetCurrentConnDevID(quint64 id) { m_ullCurrentConnDevID = id; }

private:
    friend class CCtrlDevConnNotifyCallback;

    CCtrlDevManager(const CCtrlDevManager &) = delete;
    CCtrlDevManager &operator=(const CCtrlDevManager &) = delete;

    void NotifyArrival(IBaseDevice *device);
    void NotifyRemoval(IBaseDevice *device);

    VIEW_DEVICE_CALLBACK m_pfnViewConnectCallback = nullptr;
    VIEW_DEVICE_CALLBACK m_pfnViewDisconnectCallback = nullptr;
    CCtrlDevConnNotifyCallback m_obNotifyCallback;
    void *m_pViewConnectContext = nullptr;
    void *m_pViewDisconnectContext = nullptr;
    IDeviceManager *m_pDeviceManager = nullptr;
    quint64 m_ullCurrentConnDevID = 0;
    QList<DEVICE_IDENTITY> m_obLDeviceIdentity; // guarded by m_obMutex
    mutable QMutex m_obMutex; // guards the list and the view callbacks
};
