#pragma once

#include "CtrlDefine.h"

#include <QString>
#include <QStringList>

#include <functional>

class CProcessTask;
class CCtrlCallback;
class CCtrlDevConnCallback;
class ITask;

// One device job in the worker's queue. Built on the GUI thread by a posting function, run once on
// the worker thread and deleted there right after its body has returned.
class CTask
{
public:
    CTask() = default;
    virtual ~CTask();

    // Runs the body, if the task has one.
    void ProcessTask();

protected:
    // Makes the body of a library job: it owns the callback, runs the job, or reports noJob at run
    // time when no job object came back.
    void SetJobBody(CCtrlCallback *callback, ITask *job, std::function<void()> noJob);

    CProcessTask *m_pProcessTask = nullptr; // owned

private:
    CTask(const CTask &) = delete;
    CTask &operator=(const CTask &) = delete;
};

// The error code reported when a job could not be made: no device, no manager or no job object.
constexpr int kJobNotMadeError = -1;

// Connects to the device in use. Without a device or job it reports 4 (invalid device).
class CConnectTask final : public CTask
{
public:
    explicit CConnectTask(VIEW_CONN_TASK_CALLBACK report);

    CCtrlDevConnCallback *m_pCallback = nullptr; // owned by the body
};

// Backs the device up. Without a job it reports 29 (backup failed) with kJobNotMadeError.
class CBackupDevDataTask final : public CTask
{
public:
    explicit CBackupDevDataTask(NOTIFY_TASK_CALLBACK report);
};

// Restores the backup (type 0 after erase-all, 1 after record erases). Without a job: 28.
class CRestoreDevDataTask final : public CTask
{
public:
    CRestoreDevDataTask(int type, NOTIFY_TASK_CALLBACK report);
};

// One overwrite pass of the free space. Without a job it reports the library's failure type with
// kJobNotMadeError.
class CFillDataTask final : public CTask
{
public:
    explicit CFillDataTask(NOTIFY_TASK_CALLBACK report);
};

// One step of erase-all (ERASE_TASK_FLAG 1, 2, 4 or 8). Without a job: (flag, failure type,
// kJobNotMadeError).
class CEraseAllTask final : public CTask
{
public:
    CEraseAllTask(STEP_TASK_CALLBACK report, int flag);
};

// One quick-scan kind. Without a job it reports (flag, 0).
class COneKeyScanTask final : public CTask
{
public:
    COneKeyScanTask(NOTIFY_TASK_CALLBACK report, int flag, ONE_KEY_SCAN_PROCESS_CALLBACK progress, void *context);
};

// One clean action: junk or temporary files, photo compression, export or back-up-and-delete of
// large files or photos, or one app removal (data is then the app, valid during the constructor).
// Without a device, manager or job object it reports (flag, 3598, null); a request that asks nothing
// of the device (no app, nothing ticked, a flag without a clean) makes no job and reports
// (flag, 3599, null). A clean cancelled while it is queued never starts (see
// CCtrlOneKeyClearCallback::StartsJob).
class COneKeyClearTask final : public CTask
{
public:
    COneKeyClearTask(ONE_KEY_CLEAR_TASK_CALLBACK report, int flag, void *data);

    // Where export and back-up copies go: the skin's backup folder. The user interface installs the
    // source at start-up; without one the default backup folder is used.
    static void SetBackupPathSource(QString (*source)());
    static QString BackupPath();

private:
    static QString (*s_pfnBackupPathSource)();
};

// Measures the data size of the named apps. Without a job it reports completion with no sizes.
class CLoadAppSizeTask final : public CTask
{
public:
    CLoadAppSizeTask(const QStringList &names, VOID_TASK_CALLBACK report);
};
