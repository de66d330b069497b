#pragma once

#include "DeviceCallbacks.h"
#include "DeviceManagers.h"
#include "IOSDeviceDetail.h"
#include "PrivateDataManager.h"

#include <string>

// Opaque handle of one attached device; the same object for the same device for the life of the
// process, also across a restart of the device.
class IBaseDevice
{
protected:
    ~IBaseDevice() = default;
};

// The work interface of one device. Getters fill a pointer the caller set to null and may leave it
// null; what they hand out stays valid until the process ends. Safe to call from any thread.
class IPhonePrivacyClean
{
public:
    virtual ITask *Connect(CCallBack *callback) = 0;                               // slot 0
    virtual void GetDeviceInfo(IOSDeviceDetail **info) = 0;                        // slot 2
    virtual void GetBackupManager(IBackupManager **manager) = 0;                   // slot 4
    virtual void GetRestoreManager(IRestoreManager **manager) = 0;                 // slot 5
    virtual void GetEraseAllManager(IEraseAllManager **manager) = 0;               // slot 6
    virtual void GetPrivateDataManager(IPrivateDataManager **manager) = 0;         // slot 7
    virtual void GetFillDataManager(IFillDataManager **manager) = 0;               // slot 8
    virtual bool findMyiPhoneIsOpen() = 0;                                         // slot 9
    virtual bool backupEncryptIsOpen() = 0;                                        // slot 10
    virtual bool needInputPassword() = 0;                                          // slot 11: locked with a passcode
    virtual void GetDeviceDetailInfo(IOSDeviceDetail **info) = 0;                  // slot 12
    virtual void GetUserStorageFilesManager(IOneKeyCleanManager **manager) = 0;    // slot 13
    virtual void GetPhotoCachesManager(IOneKeyCleanManager **manager) = 0;         // slot 14
    virtual void GetDownloadedTempFilesManager(IOneKeyCleanManager **manager) = 0; // slot 15
    virtual void GetCrashLogsManager(IOneKeyCleanManager **manager) = 0;           // slot 16
    virtual void GetPhotoCompressManager(IOneKeyCleanManager **manager) = 0;       // slot 17
    virtual void GetAppManager(IAppManager **manager) = 0;                         // slot 18
    virtual void GetLargeFilesManager(IOneKeyCleanManager **manager) = 0;          // slot 20
    virtual void GetCacheManager(IOneKeyCleanManager **manager) = 0;               // slot 21: temporary files
    virtual void GetPhotoManager(IOneKeyCleanManager **manager) = 0;               // slot 23
    virtual void GetiTunesCachesManager(IOneKeyCleanManager **manager) = 0;        // slot 24
    virtual int DecryptBackup(std::string password) = 0;                           // slot 25: non-zero = accepted

protected:
    ~IPhonePrivacyClean() = default;
};

// Announces attached devices to one registered listener.
class IDeviceManager
{
public:
    // Registers the listener; every device already attached is announced to it at once (on the
    // library's thread), later arrivals and removals as they happen. A later call replaces it.
    virtual void SetDeviceConnectCallBack(CDeviceConnectCallBack *callback, void *context) = 0; // slot 0

protected:
    ~IDeviceManager() = default;
};

// Fills in the library's device manager (one per process).
void CreateDeviceManager(IDeviceManager **manager);

// Fills in the work interface of an attached device, the same object on every call, or leaves it
// untouched when the device offers none. Unknown handles are ignored.
void GetiOSPrivacyCleanDevice(IPhonePrivacyClean **device, IBaseDevice *baseDevice);
