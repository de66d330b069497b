#pragma once

#include "CtrlDefine.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QStringList>
#include <QtGlobal>

#include <atomic>
#include <vector>

class QString;

struct DeviceDetailInfo;
class CCtrlDevManager;
class CCtrlThread;
class CTask;
class CheckItunesThread;

// The one entry point through which the screens reach the device. Owns the device list, the task
// worker and the iTunes watcher.
class CController final
{
public:
    // Created on the first call (the main window's start-up) and kept until the process ends.
    static CController *GetInstance();

    void SetViewConnectCallback(VIEW_DEVICE_CALLBACK function, void *context);
    void SetViewDisconnectCallback(VIEW_DEVICE_CALLBACK function, void *context);
    int StartControllerListen();

    // Cancels the running backup (0), restore (1) or fill (2) job: its next notification answers
    // -1. Backup and restore also stop the library's backup process. Other values do nothing.
    void CancelTask(int type);
    // The same cancel without stopping any process: the job ends at its next notification.
    void CancelTaskAtNextNotice(int type);
    void CancelExecutingTask();

    // Asks the worker and the iTunes watcher to end, wakes them and waits at most waitMs for both.
    // A thread still inside a device job is left running to the end of the process. Returns whether
    // both have ended. Posted tasks are freed unrun from then on.
    bool StopThreads(unsigned long waitMs = 3000);
    // The two halves of StopThreads, so that the program can ask all of its threads to stop before it
    // waits for any: the request does not wait, and the wait shares one deadline between both threads.
    void RequestStopThreads();
    bool WaitForThreads(QDeadlineTimer deadline);

    CCtrlDevManager *GetCtrlDevManager() const { return m_pCtrlDevManager; }
    // True when the worker has no task queued or running: every posted job has sent its reports.
    bool IsWorkerIdle() const;

    // Posting functions: each builds the task of one device operation and queues it for the worker.
    // Without a device in use (entry 0 of the device list with a work interface) they do nothing
    // and answer false or 0. Outcomes come later as signals of CTaskCallback.
    bool PostConnectDevTask();
    void PostBackupDevDataTask();
    void PostRestoreDevDataTask(int type);
    void PostFillDataTask();
    void PostEraseAllTask(ERASE_TASK_FLAG flag);
    void PostLoadSMSDataTask();
    void PostLoadCallLogDataTask();
    void PostLoadNoteDataTask();
    void PostLoadSafariHistoryDataTask();
    void PostLoadSafariCookieDataTask();
    void PostLoadSafariCacheDataTask();
    void PostLoadPhotoAndVideoDataTask();
    void PostLoadWhatsAppDataTask(ERASE_TYPE type);
    void PostLoadWeChatDataTask(ERASE_TYPE type);
    void PostLoadViberDataTask(ERASE_TYPE type);
    void PostLoadLineDataTask(ERASE_TYPE type);
    void PostLoadKikDataTask(ERASE_TYPE type);
    void PostLoadCallendarDataTask();
    void PostLoadBookMarkDataTask();
    void PostLoadVoiceMemosDataTask();
    void PostLoadAddressBookTask();
    void PostLoadAppSizeTask(const QStringList &names);

    // Record erases; ids are the nID values of the chosen records.
    void PostEraseSMSDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseCallLogDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseNoteDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseSMSAttachmentTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseNoteAttachmentTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseSafariHistoryDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseSafariCookieDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseSafariCacheDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostErasePhotoAndVideoDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseWhatsAppDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseWhatsAppAttachmentDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseViberDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseLineDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseKikDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseKikAttachmentDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseCallendarDataTask(ERASE_TYPE type, const std::vector<unsigned long long> &ids);
    void PostEraseContactDataTask();
    void PostEraseBookMarkDataTask();
    void PostEraseVoiceMemosDataTask();
    // One task per account (key: the account record's nID) whose identifier list is not empty, in
    // ascending key order; completion is reported once, after the last account's job.
    void PostEraseWeChatDataTask(ERASE_TYPE type, const QMap<quint64, std::vector<unsigned long long>> &accounts);
    void PostEraseWeChatAttachmentDataTask(ERASE_TYPE type,
                                           const QMap<quint64, std::vector<unsigned long long>> &accounts);

    // Queues one quick-scan job per requested kind and returns how many (the caller counts the
    // responses against it); 0 without a device.
    int PostOneKeyScanTask(int requested, void *context);
    // Queues the clean job(s) of one clean flag and returns how many; 0 without a device.
    int PostOneKeyClearTask(int flag);
    // Cancels every running and queued job of the scan, clean, app-size, erase and load kinds.
    // Jobs posted afterwards run normally.
    void PostCancalAllTask();

    // Synchronous questions to the device in use, answered on the calling thread.
    // Refreshes the device record of CGlobalData and returns a copy taken under its lock (the
    // connect callback writes the record on the worker); without a device its name is emptied and
    // its free size set to -1.
    DeviceDetailInfo GetIOSDeviceDetailInfo();
    bool TestDevLockState();
    bool TestDevFindMyiPhoneState();
    bool TestDevBackupEncryptionState();
    // Whether the library accepted the backup password. The password is never logged.
    bool DecryptDevBackup(const QString &password);

    // Cancel bits (1 backup, 2 restore, 4 fill) and the stop flag, set here on the GUI thread and
    // tested and cleared by the job callbacks on the worker.
    std::atomic<bool> m_bStopTask{false};
    std::atomic<int> m_nCancelTaskFlag{0};

private:
    friend class TestController;

    CController();
    ~CController();
    CController(const CController &) = delete;
    CController &operator=(const CController &) = delete;

    // Hands a task to the worker; once the threads were asked to stop, the task is freed unrun.
    void AddTask(CTask *task);
    // Stops the library's backup process by name, among this program's own child processes only:
    // the device library starts it as a child, and a helper of another program or of another copy
    // of this one keeps running.
    static void KillBackupProcess();

    CCtrlDevManager *m_pCtrlDevManager = nullptr;
    CCtrlThread *m_pCtrlThread = nullptr;
    CheckItunesThread *m_pCheckItunesThread = nullptr;
    std::atomic<bool> m_bThreadsStopped{false}; // set by RequestStopThreads, read by AddTask on any thread
};
