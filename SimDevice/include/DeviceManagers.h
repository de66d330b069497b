#pragma once

#include "DeviceCallbacks.h"
#include "ScanItems.h"

#include <string>

// Job managers of one device. Every operation that starts work takes the callback last and returns
// the job, or null when there is nothing to run. The library owns managers and jobs; both stay
// valid until the process ends.

class IBackupManager
{
public:
    virtual ITask *Backup(CCallBack *callback) = 0; // slot 0

protected:
    ~IBackupManager() = default;
};

class IRestoreManager
{
public:
    // type 0 restores the empty device after an erase-all, 1 the device's own backup.
    virtual ITask *Restore(int type, CCallBack *callback) = 0; // slot 0

protected:
    ~IRestoreManager() = default;
};

class IEraseAllManager
{
public:
    virtual ITask *EraseStep1(CCallBack *callback) = 0; // slot 0
    virtual ITask *EraseStep2(CCallBack *callback) = 0; // slot 1
    virtual ITask *EraseStep3(CCallBack *callback) = 0; // slot 2
    virtual ITask *EraseStep4(CCallBack *callback) = 0; // slot 3

protected:
    ~IEraseAllManager() = default;
};

class IFillDataManager
{
public:
    virtual ITask *FillData(CCallBack *callback) = 0; // slot 0

protected:
    ~IFillDataManager() = default;
};

// One quick-clean kind: junk kinds, temporary files, large files and the two photo lists.
class IOneKeyCleanManager
{
public:
    virtual ITask *Scan(CCallBack *callback) = 0;            // slot 0
    virtual ITask *Clean(CCallBack *callback) = 0;           // slot 1: removes every item of the kind
    virtual ITask *ProcessSelected(CCallBack *callback) = 0; // slot 2: copy out, then delete or compress
    virtual void AddSelectedItem(CScanFileInfo *item) = 0;   // slot 3: the library keeps a copy
    virtual ITask *ExportSelected(CCallBack *callback) = 0;  // slot 4: copy out only
    virtual void SetBackupPath(std::string path) = 0;        // slot 5: UTF-8 folder for copies

protected:
    ~IOneKeyCleanManager() = default;
};

class IAppManager
{
public:
    virtual ITask *Scan(CCallBack *callback) = 0;                         // slot 0
    virtual ITask *Uninstall(CCallBack *callback, CScanAppInfo *app) = 0; // slot 1: the library keeps a copy

protected:
    ~IAppManager() = default;
};
