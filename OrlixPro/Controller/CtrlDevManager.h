#pragma once

#include "CtrlDefine.h"

#include <DeviceCallbacks.h>

#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

class IBaseDevice;
class IDeviceManager;
class IPhonePrivacyClean;
struct IOSDeviceDetail;

// A text field of the library's device record, decoded as local 8-bit and never read past the
// field's own bytes.
QString DeviceDetailText(const IOSDeviceDetail &detail, int field);

// One connected device: the library's handle, the device's work interface (may be null) and its
// identifier as the device reported it on arrival (empty when it reported none).
struct DEVICE_IDENTITY
{
    IBaseDevice *pBaseDevice = nullptr;
    IPhonePrivacyClean *pIDevice = nullptr;
    QString strDeviceId;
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
// Every operation uses the device in use: the one the window connected, found by its identifier,
// and entry 0 until a device is connected. A run belongs to its device: a second device plugged in
// while a run holds the first is listed but not announced to the window, and after a restart only
// the same device is taken as the run's. The list is changed on the library's thread and the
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

    // Adds the device, or refreshes its entry when it is listed already.
    void AddDeviceToList(IBaseDevice *device, IPhonePrivacyClean *interface, const QString &deviceId = QString());
    // Removes the entry of the device; returns whether that entry was the device in use.
    bool RemoveDeviceFromList(IBaseDevice *device);
    // The entry at index, or the empty entry when there is none.
    DEVICE_IDENTITY GetDeviceFromList(int index) const;
    int GetDeviceCount() const;

    // The device every job works on: the listed device with the identifier in use, or the empty
    // entry while that device is away (restarting); entry 0 while no device is in use.
    DEVICE_IDENTITY GetDeviceInUse() const;
    // The listed device becomes the device in use (a connect job reported it connected).
    void SetDeviceInUse(IBaseDevice *device);
    // No device is in use any more (it was unplugged): entry 0 is used again.
    void ClearDeviceInUse();
    // While a run holds the device in use, the arrival or removal of any other device is not
    // announced to the window.
    void SetRunHoldsDevice(bool held);

    quint64 GetCurrentConnDevID() const { return m_ullCurrentConnDevID; }
    void SetCurrentConnDevID(quint64 id) { m_ullCurrentConnDevID = id; }

private:
    friend class CCtrlDevConnNotifyCallback;

    CCtrlDevManager(const CCtrlDevManager &) = delete;
    CCtrlDevManager &operator=(const CCtrlDevManager &) = delete;

    void NotifyArrival(IBaseDevice *device);
    void NotifyRemoval(IBaseDevice *device);
    // Index of the device in use in the list, -1 when it is not listed; the mutex is held.
    int IndexInUseLocked() const;

    VIEW_DEVICE_CALLBACK m_pfnViewConnectCallback = nullptr;
    VIEW_DEVICE_CALLBACK m_pfnViewDisconnectCallback = nullptr;
    CCtrlDevConnNotifyCallback m_obNotifyCallback;
    void *m_pViewConnectContext = nullptr;
    void *m_pViewDisconnectContext = nullptr;
    IDeviceManager *m_pDeviceManager = nullptr;
    quint64 m_ullCurrentConnDevID = 0;
    QList<DEVICE_IDENTITY> m_obLDeviceIdentity; // guarded by m_obMutex
    // The device in use, when one is set; guarded by m_obMutex.
    DEVICE_IDENTITY m_obDeviceInUse;
    bool m_bDeviceInUseSet = false; // guarded by m_obMutex
    bool m_bRunHoldsDevice = false; // guarded by m_obMutex
    mutable QMutex m_obMutex;       // guards the list and the view callbacks
};
