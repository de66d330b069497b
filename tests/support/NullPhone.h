#pragma once

// A phone that offers nothing: no job, no manager, no details, every question answered no. It is its
// own handle too, so a test can list it as a device. A test's stand-in derives from it and
// overrides only what it scripts.

#include <PhonePrivacyClean.h>

#include <string>

class NullPhone : public IBaseDevice, public IPhonePrivacyClean
{
public:
    virtual ~NullPhone() = default;

    ITask *Connect(CCallBack *) override { return nullptr; }
    void GetDeviceInfo(IOSDeviceDetail **) override {}
    void GetBackupManager(IBackupManager **) override {}
    void GetRestoreManager(IRestoreManager **) override {}
    void GetEraseAllManager(IEraseAllManager **) override {}
    void GetPrivateDataManager(IPrivateDataManager **) override {}
    void GetFillDataManager(IFillDataManager **) override {}
    bool findMyiPhoneIsOpen() override { return false; }
    bool backupEncryptIsOpen() override { return false; }
    bool needInputPassword() override { return false; }
    void GetDeviceDetailInfo(IOSDeviceDetail **) override {}
    void GetUserStorageFilesManager(IOneKeyCleanManager **) override {}
    void GetPhotoCachesManager(IOneKeyCleanManager **) override {}
    void GetDownloadedTempFilesManager(IOneKeyCleanManager **) override {}
    void GetCrashLogsManager(IOneKeyCleanManager **) override {}
    void GetPhotoCompressManager(IOneKeyCleanManager **) override {}
    void GetAppManager(IAppManager **) override {}
    void GetLargeFilesManager(IOneKeyCleanManager **) override {}
    void GetCacheManager(IOneKeyCleanManager **) override {}
    void GetPhotoManager(IOneKeyCleanManager **) override {}
    void GetiTunesCachesManager(IOneKeyCleanManager **) override {}
    int DecryptBackup(std::string) override { return 0; }
};
