#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class IBaseDevice;

// The event bridge. Devices, the task worker and the iTunes watcher report on threads of their own
// through plain function pointers: the static On... functions below. Each one emits a signal of the
// single instance, which lives on the GUI thread, so every receiver gets the report queued on the
// GUI thread, in the order in which one thread reported.
class CTaskCallback final : public QObject
{
    Q_OBJECT

public:
    // The first call must come from the GUI thread before any other thread reports (start-up);
    // an instance made on another thread is moved to the application's thread.
    static CTaskCallback *GetInstance();

    // The user's answer to the device-locked prompt of the quick scan: 0 none yet, 1 go on, -1 stop.
    static void SetMakeSure(int answer);
    static int GetMakeSure();
    // The user's answer to the device-locked prompt of an app-size measurement, as the device
    // library takes it: 0 none yet, 256 look again, 512 give up, -1 the device went away.
    static void SetAppSizeLockAnswer(int answer);
    // The answer, which is used up: the slot reads 0 afterwards.
    static int TakeAppSizeLockAnswer();

    static int OnConnect(IBaseDevice *device, void *context);
    static int OnDisconnect(IBaseDevice *device, void *context);
    static void OnConnectTask(int nState, long long device);
    static void OnBackupDevDataTask(int nNotifyType, int nParam);
    static void OnLoadAddressBookDataTask();
    static void OnLoadSMSDataTask();
    static void OnLoadCallLogDataTask();
    static void OnLoadNoteDataTask();
    static void OnLoadSafariHistoryDataTask();
    static void OnLoadSafariCookieDataTask();
    static void OnLoadSafariCacheDataTask();
    static void OnLoadPhotoAndVideoDataTask();
    static void OnLoadWhatsAppDataTask();
    static void OnLoadWeChatDataTask();
    static void OnLoadViberDataTask();
    static void OnLoadLineDataTask();
    static void OnLoadKikDataTask();
    static void OnLoadCallendarDataTask();
    static void OnLoadBookMarkDataTask();
    static void OnLoadVoiceMemosDataTask();
    static void OnLoadAppSizeTask();
    static void OnLoadAppSizeLocked();
    static void OnEraseSMSDataTask();
    static void OnEraseCallLogDataTask();
    static void OnEraseNoteDataTask();
    static void OnEraseSMSAttachmentTask();
    static void OnEraseNoteAttachmentTask();
    static void OnEraseSafariHistoryDataTask();
    static void OnEraseSafariCookieDataTask();
    static void OnEraseSafariCacheDataTask();
    static void OnErasePhotoAndVideoDataTask();
    static void OnEraseWhatsAppDataTask();
    static void OnEraseWhatsAppAttachmentDataTask();
    static void OnEraseWeChatDataTask();
    static void OnEraseWeChatAttachmentDataTask();
    static void OnEraseViberDataTask();
    static void OnEraseLineDataTask();
    static void OnEraseKikDataTask();
    static void OnEraseKikAttachmentDataTask();
    static void OnEraseContactDataTask();
    static void OnEraseCalendarDataTask();
    static void OnEraseBookMarkDataTask();
    static void OnEraseVoiceMemoDataTask();
    // A record erase job ended with a failure; code is the device library's error code. Sent before
    // the category's own report, on the same thread.
    static void OnEraseJobFailed(int nCode);
    // An erase run removed records for the first time (CCtrlEraseCallback::BeginRun); it may come
    // after the run was stopped.
    static void OnEraseRemovedRecords();
    static void OnRestoreDevDataTask(int nNotifyType, int nParam);
    static void OnFillDataTask(int nNotifyType, int nParam);
    static void OnOneKeyScanTask(int nFlag, int nCount);
    static void OnOneKeyScanProcess(QString strText, long long llValue, void *ptr);
    static void OnOneKeyClearTask(int nFlag, int nNotifyType, void *item);
    // nParam: the device's error code when the step failed (nNotifyType 98), else 0.
    static void OnEraseAllTask(int nStepFlag, int nNotifyType, int nParam);
    static void OnCloseiTunes();

signals:
    void singalDevConnToPC();
    void singalDevDisconnFromPC(qulonglong device);
    void signalConnToDev(int nState, void *device);
    void signalBackupDevData(int nNotifyType, int nParam);
    void signalLoadAddressBookData();
    void signalLoadSMSData();
    void signalLoadCallLogData();
    void signalLoadNoteData();
    void signalLoadSafariHistoryData();
    void signalLoadSafariCookieData();
    void signalLoadSafariCacheData();
    void signalLoadPhotoAndVideoData();
    void signalLoadWhatsAppData();
    void signalLoadWeChatData();
    void signalLoadViberData();
    void signalLoadLineData();
    void signalLoadKikData();
    void signalLoadCallendarData();
    void signalLoadBookMarkData();
    void signalLoadVoiceMemosData();
    void signalLoadAppSize();
    // An app-size measurement waits for the device to be unlocked and for SetAppSizeLockAnswer.
    void signalLoadAppSizeLocked();
    void signalEraseSMSData();
    void signalEraseCallLogData();
    void signalEraseNoteData();
    void signalEraseSMSAttachmentData();
    void signalEraseNoteAttachmentData();
    void signalEraseSafariHistoryData();
    void signalEraseSafariCookieData();
    void signalEraseSafariCacheData();
    void signalErasePhotoAndVideoData();
    void signalEraseWhatsAppData();
    void signalEraseWhatsAppAttachmentData();
    void signalEraseWeChatData();
    void signalEraseWeChatAttachmentData();
    void signalEraseViberData();
    void signalEraseLineData();
    void signalEraseKikData();
    void signalEraseKikAttachmentData();
    void signalEraseContactData();
    void signalEraseCalendarData();
    void signalEraseBookMarkData();
    void signalEraseVoiceMemoData();
    // A record erase job failed with the device's code; its category's report follows.
    void signalEraseJobFailed(int nCode);
    // An erase run removed records for the first time; the run's mark says which run.
    void signalEraseRemovedRecords();
    void signalRestoreDevData(int nNotifyType, int nParam);
    void signalFillDataSignal(int nNotifyType, int nParam);
    void signalOneKeyScanRespond(int nFlag, int nCount);
    void signalOneKeyScanProcess(QString strText, qlonglong llValue, void *ptr);
    void signalOneKeyClearRespond(int nFlag, int nNotifyType, void *item);
    void signalEraseAllTask(int nStepFlag, int nNotifyType, int nParam);
    void signalsiTunesClose();

private:
    CTaskCallback();
    Q_DISABLE_COPY(CTaskCallback)

    void ConvertDevConnToPCSignal();
    void ConvertDevDisconnFromPC(qulonglong device);
    void ConvertConnToDevSignal(int nState, void *device);
    void ConvertBackupDevDataSignal(int nNotifyType, int nParam);
    void ConvertLoadAddressBookDataSignal();
    void ConvertLoadSMSDataSignal();
    void ConvertLoadCallLogDataSignal();
    void ConvertLoadNoteDataSignal();
    void ConvertLoadSafariHistoryDataSignal();
    void ConvertLoadSafariCookieDataSignal();
    void ConvertLoadSafariCacheDataSignal();
    void ConvertLoadPhotoAndVideoDataSignal();
    void ConvertLoadWhatsAppDataSignal();
    void ConvertLoadWeChatDataSignal();
    void ConvertLoadViberDataSignal();
    void ConvertLoadLineDataSignal();
    void ConvertLoadKikDataSignal();
    void ConvertLoadCallendarDataSignal();
    void ConvertLoadBookMarkDataSignal();
    void ConvertLoadVoiceMemosDataSignal();
    void ConvertLoadAppSizeSignal();
    void ConvertEraseSMSDataSignal();
    void ConvertEraseCallLogDataSignal();
    void ConvertEraseNoteDataSignal();
    void ConvertEraseSMSAttachmentSignal();
    void ConvertEraseNoteAttachmentSignal();
    void ConvertEraseSafariHistoryDataSignal();
    void ConvertEraseSafariCookieDataSignal();
    void ConvertEraseSafariCacheDataSignal();
    void ConvertErasePhotoAndVideoDataSignal();
    void ConvertEraseWhatsAppDataSignal();
    void ConvertEraseWhatsAppAttachmentDataSignal();
    void ConvertEraseWeChatDataSignal();
    void ConvertEraseWeChatAttachmentDataSignal();
    void ConvertEraseViberDataSignal();
    void ConvertEraseLineDataSignal();
    void ConvertEraseKikDataSignal();
    void ConvertEraseKikAttachmentDataSignal();
    void ConvertEraseContactDataSignal();
    void ConvertEraseCalendarDataSignal();
    void ConvertEraseBookMarkDataSignal();
    void ConvertEraseVoiceMemoDataSignal();
    void ConvertEraseJobFailedSignal(int nCode);
    void ConvertEraseRemovedRecordsSignal();
    void ConvertRestoreDevDataSignal(int nNotifyType, int nParam);
    void ConvertFillDataSignal(int nNotifyType, int nParam);
    void ConvertOneKeyScanTaskSignal(int nFlag, int nCount);
    void ConvertOneKeyScanProcessSignal(QString strText, qlonglong llValue, void *ptr);
    void ConvertOneKeyClearTaskSignal(int nFlag, int nNotifyType, void *item);
    void ConvertEraseAllTaskSignal(int nStepFlag, int nNotifyType, int nParam);
    void ConvertiTunesClose();

    static CTaskCallback *m_pTaskCallback;
    static std::atomic<int> m_icheckState;
    static std::atomic<int> m_iAppSizeLockAnswer;
};
