/*
 * Turns reports that arrive on device, worker and watcher threads into Qt signals of one bridge
 * object that lives on the GUI thread. Each static On... function fetches the instance through
 * GetInstance and calls a private Convert... member, which emits the matching signal with the same
 * arguments. Because the bridge lives on the GUI thread, receivers there are called queued on that
 * thread under Qt's automatic connection. Connect and disconnect reports first call
 * ConnectionSerial::Changed on the reporting thread, and GetInstance connects a NoticeHandled
 * handler to both connection signals before returning the bridge to anyone. Two atomic slots hold
 * the user's answers to the locked-device prompts: the GUI thread stores them and reporting
 * threads read them.
 */
#include "TaskCallback.h"

#include "ConnectionGuard.h"

#include <QCoreApplication>
#include <QThread>

// Set only by the first GetInstance call, to the same object that GetInstance returns; it stays
// null until then.
CTaskCallback *CTaskCallback::m_pTaskCallback = nullptr;
// The quick-scan answer starts at 0, meaning none yet. It is atomic because one thread stores it
// while another reads it.
std::atomic<int> CTaskCallback::m_icheckState{0};
// The app-size answer also starts at 0, meaning none yet. TakeAppSizeLockAnswer puts it back to 0
// after each read.
std::atomic<int> CTaskCallback::m_iAppSizeLockAnswer{0};

// The constructor is private, so only GetInstance makes a bridge.
CTaskCallback::CTaskCallback() = default;

CTaskCallback *CTaskCallback::GetInstance()
{
    // Thread-safe creation; the bridge must belong to the GUI thread whichever thread came first.
    static CTaskCallback *const instance = [] {
        // Made with new and no parent; nothing in this file deletes it, so it stays alive while
        // reports can still come in.
        auto *bridge = new CTaskCallback;
        QCoreApplication *app = QCoreApplication::instance();
        // When no QCoreApplication exists yet, the bridge stays on the creating thread. It is
        // never moved later, because this initializer runs only once.
        if (app && bridge->thread() != app->thread()) {
            bridge->moveToThread(app->thread());
        }
        // The first receivers of the connection notices, so a notice counts as taken in before any
        // screen acts on it (queued calls run in the order they were connected).
        const auto handled = [] { ConnectionSerial::NoticeHandled(); };
        // The bridge is the context object, so the handler runs on the GUI thread. A notice
        // emitted on a device thread reaches it queued.
        connect(bridge, &CTaskCallback::singalDevConnToPC, bridge, handled);
        connect(bridge, &CTaskCallback::singalDevDisconnFromPC, bridge, handled);
        // The pointer is filled before the initializer returns, so it is never seen half-set once
        // GetInstance has returned.
        m_pTaskCallback = bridge;
        return bridge;
    }();
    // Later calls return the same pointer; only the static initialisation guards the first call.
    return instance;
}

void CTaskCallback::SetMakeSure(int answer)
{
    // A plain store, so a later answer overwrites an earlier one. The value stays until the next
    // SetMakeSure.
    m_icheckState.store(answer);
}

int CTaskCallback::GetMakeSure()
{
    // Reads without clearing, unlike TakeAppSizeLockAnswer, so every reader sees the same answer
    // until it is set again.
    return m_icheckState.load();
}

void CTaskCallback::SetAppSizeLockAnswer(int answer)
{
    m_iAppSizeLockAnswer.store(answer);
}

int CTaskCallback::TakeAppSizeLockAnswer()
{
    // Reads and clears in one atomic step, so two readers never both get the same answer. For
    // example, after SetAppSizeLockAnswer(256) the first take returns 256 and the next returns 0.
    return m_iAppSizeLockAnswer.exchange(0);
}

// The device and context are ignored, and the 0 returned is only handed back to the caller.
int CTaskCallback::OnConnect(IBaseDevice *, void *)
{
    // Called on the reporting thread before the signal is emitted, so the change is recorded
    // before any queued receiver sees the notice.
    ConnectionSerial::Changed();
    GetInstance()->ConvertDevConnToPCSignal();
    return 0;
}

void CTaskCallback::ConvertDevConnToPCSignal()
{
    emit singalDevConnToPC();
}

int CTaskCallback::OnDisconnect(IBaseDevice *device, void *)
{
    ConnectionSerial::Changed();
    // Carries the device's address as a plain number through quintptr, a type the queued signal
    // can copy.
    GetInstance()->ConvertDevDisconnFromPC(static_cast<qulonglong>(reinterpret_cast<quintptr>(device)));
    return 0;
}

void CTaskCallback::ConvertDevDisconnFromPC(qulonglong device)
{
    emit singalDevDisconnFromPC(device);
}

void CTaskCallback::OnConnectTask(int nState, long long device)
{
    // Reverses the number-to-pointer step: long long, then quintptr, then void *. Where pointers
    // are narrower than long long, the high bits are dropped.
    GetInstance()->ConvertConnToDevSignal(nState, reinterpret_cast<void *>(static_cast<quintptr>(device)));
}

void CTaskCallback::ConvertConnToDevSignal(int nState, void *device)
{
    emit signalConnToDev(nState, device);
}

void CTaskCallback::OnBackupDevDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertBackupDevDataSignal(nNotifyType, nParam);
}

void CTaskCallback::ConvertBackupDevDataSignal(int nNotifyType, int nParam)
{
    emit signalBackupDevData(nNotifyType, nParam);
}

// Each OnLoad...Task below follows the same two steps with no arguments, so only the signal itself
// tells the receiver which category reported.
void CTaskCallback::OnLoadAddressBookDataTask()
{
    GetInstance()->ConvertLoadAddressBookDataSignal();
}

void CTaskCallback::ConvertLoadAddressBookDataSignal()
{
    emit signalLoadAddressBookData();
}

void CTaskCallback::OnLoadSMSDataTask()
{
    GetInstance()->ConvertLoadSMSDataSignal();
}

void CTaskCallback::ConvertLoadSMSDataSignal()
{
    emit signalLoadSMSData();
}

void CTaskCallback::OnLoadCallLogDataTask()
{
    GetInstance()->ConvertLoadCallLogDataSignal();
}

void CTaskCallback::ConvertLoadCallLogDataSignal()
{
    emit signalLoadCallLogData();
}

void CTaskCallback::OnLoadNoteDataTask()
{
    GetInstance()->ConvertLoadNoteDataSignal();
}

void CTaskCallback::ConvertLoadNoteDataSignal()
{
    emit signalLoadNoteData();
}

void CTaskCallback::OnLoadSafariHistoryDataTask()
{
    GetInstance()->ConvertLoadSafariHistoryDataSignal();
}

void CTaskCallback::ConvertLoadSafariHistoryDataSignal()
{
    emit signalLoadSafariHistoryData();
}

void CTaskCallback::OnLoadSafariCookieDataTask()
{
    GetInstance()->ConvertLoadSafariCookieDataSignal();
}

void CTaskCallback::ConvertLoadSafariCookieDataSignal()
{
    emit signalLoadSafariCookieData();
}

void CTaskCallback::OnLoadSafariCacheDataTask()
{
    GetInstance()->ConvertLoadSafariCacheDataSignal();
}

void CTaskCallback::ConvertLoadSafariCacheDataSignal()
{
    emit signalLoadSafariCacheData();
}

void CTaskCallback::OnLoadPhotoAndVideoDataTask()
{
    GetInstance()->ConvertLoadPhotoAndVideoDataSignal();
}

void CTaskCallback::ConvertLoadPhotoAndVideoDataSignal()
{
    emit signalLoadPhotoAndVideoData();
}

void CTaskCallback::OnLoadWhatsAppDataTask()
{
    GetInstance()->ConvertLoadWhatsAppDataSignal();
}

void CTaskCallback::ConvertLoadWhatsAppDataSignal()
{
    emit signalLoadWhatsAppData();
}

void CTaskCallback::OnLoadWeChatDataTask()
{
    GetInstance()->ConvertLoadWeChatDataSignal();
}

void CTaskCallback::ConvertLoadWeChatDataSignal()
{
    emit signalLoadWeChatData();
}

void CTaskCallback::OnLoadViberDataTask()
{
    GetInstance()->ConvertLoadViberDataSignal();
}

void CTaskCallback::ConvertLoadViberDataSignal()
{
    emit signalLoadViberData();
}

void CTaskCallback::OnLoadLineDataTask()
{
    GetInstance()->ConvertLoadLineDataSignal();
}

void CTaskCallback::ConvertLoadLineDataSignal()
{
    emit signalLoadLineData();
}

void CTaskCallback::OnLoadKikDataTask()
{
    GetInstance()->ConvertLoadKikDataSignal();
}

void CTaskCallback::ConvertLoadKikDataSignal()
{
    emit signalLoadKikData();
}

void CTaskCallback::OnLoadCallendarDataTask()
{
    GetInstance()->ConvertLoadCallendarDataSignal();
}

void CTaskCallback::ConvertLoadCallendarDataSignal()
{
    emit signalLoadCallendarData();
}

void CTaskCallback::OnLoadBookMarkDataTask()
{
    GetInstance()->ConvertLoadBookMarkDataSignal();
}

void CTaskCallback::ConvertLoadBookMarkDataSignal()
{
    emit signalLoadBookMarkData();
}

void CTaskCallback::OnLoadVoiceMemosDataTask()
{
    GetInstance()->ConvertLoadVoiceMemosDataSignal();
}

void CTaskCallback::ConvertLoadVoiceMemosDataSignal()
{
    emit signalLoadVoiceMemosData();
}

void CTaskCallback::OnLoadAppSizeTask()
{
    GetInstance()->ConvertLoadAppSizeSignal();
}

// Emits directly through the instance, without a Convert member, since a static member function
// may emit a signal of its own class.
void CTaskCallback::OnLoadAppSizeLocked()
{
    emit GetInstance()->signalLoadAppSizeLocked();
}

void CTaskCallback::ConvertLoadAppSizeSignal()
{
    emit signalLoadAppSize();
}

// The erase reports follow the same pattern as the load reports, one signal without arguments for
// each category.
void CTaskCallback::OnEraseSMSDataTask()
{
    GetInstance()->ConvertEraseSMSDataSignal();
}

void CTaskCallback::ConvertEraseSMSDataSignal()
{
    emit signalEraseSMSData();
}

void CTaskCallback::OnEraseCallLogDataTask()
{
    GetInstance()->ConvertEraseCallLogDataSignal();
}

void CTaskCallback::ConvertEraseCallLogDataSignal()
{
    emit signalEraseCallLogData();
}

void CTaskCallback::OnEraseNoteDataTask()
{
    GetInstance()->ConvertEraseNoteDataSignal();
}

void CTaskCallback::ConvertEraseNoteDataSignal()
{
    emit signalEraseNoteData();
}

void CTaskCallback::OnEraseSMSAttachmentTask()
{
    GetInstance()->ConvertEraseSMSAttachmentSignal();
}

void CTaskCallback::ConvertEraseSMSAttachmentSignal()
{
    emit signalEraseSMSAttachmentData();
}

void CTaskCallback::OnEraseNoteAttachmentTask()
{
    GetInstance()->ConvertEraseNoteAttachmentSignal();
}

void CTaskCallback::ConvertEraseNoteAttachmentSignal()
{
    emit signalEraseNoteAttachmentData();
}

void CTaskCallback::OnEraseSafariHistoryDataTask()
{
    GetInstance()->ConvertEraseSafariHistoryDataSignal();
}

void CTaskCallback::ConvertEraseSafariHistoryDataSignal()
{
    emit signalEraseSafariHistoryData();
}

void CTaskCallback::OnEraseSafariCookieDataTask()
{
    GetInstance()->ConvertEraseSafariCookieDataSignal();
}

void CTaskCallback::ConvertEraseSafariCookieDataSignal()
{
    emit signalEraseSafariCookieData();
}

void CTaskCallback::OnEraseSafariCacheDataTask()
{
    GetInstance()->ConvertEraseSafariCacheDataSignal();
}

void CTaskCallback::ConvertEraseSafariCacheDataSignal()
{
    emit signalEraseSafariCacheData();
}

void CTaskCallback::OnErasePhotoAndVideoDataTask()
{
    GetInstance()->ConvertErasePhotoAndVideoDataSignal();
}

void CTaskCallback::ConvertErasePhotoAndVideoDataSignal()
{
    emit signalErasePhotoAndVideoData();
}

void CTaskCallback::OnEraseWhatsAppDataTask()
{
    GetInstance()->ConvertEraseWhatsAppDataSignal();
}

void CTaskCallback::ConvertEraseWhatsAppDataSignal()
{
    emit signalEraseWhatsAppData();
}

void CTaskCallback::OnEraseWhatsAppAttachmentDataTask()
{
    GetInstance()->ConvertEraseWhatsAppAttachmentDataSignal();
}

void CTaskCallback::ConvertEraseWhatsAppAttachmentDataSignal()
{
    emit signalEraseWhatsAppAttachmentData();
}

void CTaskCallback::OnEraseWeChatDataTask()
{
    GetInstance()->ConvertEraseWeChatDataSignal();
}

void CTaskCallback::ConvertEraseWeChatDataSignal()
{
    emit signalEraseWeChatData();
}

void CTaskCallback::OnEraseWeChatAttachmentDataTask()
{
    GetInstance()->ConvertEraseWeChatAttachmentDataSignal();
}

void CTaskCallback::ConvertEraseWeChatAttachmentDataSignal()
{
    emit signalEraseWeChatAttachmentData();
}

void CTaskCallback::OnEraseViberDataTask()
{
    GetInstance()->ConvertEraseViberDataSignal();
}

void CTaskCallback::ConvertEraseViberDataSignal()
{
    emit signalEraseViberData();
}

void CTaskCallback::OnEraseLineDataTask()
{
    GetInstance()->ConvertEraseLineDataSignal();
}

void CTaskCallback::ConvertEraseLineDataSignal()
{
    emit signalEraseLineData();
}

void CTaskCallback::OnEraseKikDataTask()
{
    GetInstance()->ConvertEraseKikDataSignal();
}

void CTaskCallback::ConvertEraseKikDataSignal()
{
    emit signalEraseKikData();
}

void CTaskCallback::OnEraseKikAttachmentDataTask()
{
    GetInstance()->ConvertEraseKikAttachmentDataSignal();
}

void CTaskCallback::ConvertEraseKikAttachmentDataSignal()
{
    emit signalEraseKikAttachmentData();
}

void CTaskCallback::OnEraseContactDataTask()
{
    GetInstance()->ConvertEraseContactDataSignal();
}

void CTaskCallback::ConvertEraseContactDataSignal()
{
    emit signalEraseContactData();
}

void CTaskCallback::OnEraseCalendarDataTask()
{
    GetInstance()->ConvertEraseCalendarDataSignal();
}

void CTaskCallback::ConvertEraseCalendarDataSignal()
{
    emit signalEraseCalendarData();
}

void CTaskCallback::OnEraseBookMarkDataTask()
{
    GetInstance()->ConvertEraseBookMarkDataSignal();
}

void CTaskCallback::ConvertEraseBookMarkDataSignal()
{
    emit signalEraseBookMarkData();
}

void CTaskCallback::OnEraseVoiceMemoDataTask()
{
    GetInstance()->ConvertEraseVoiceMemoDataSignal();
}

void CTaskCallback::ConvertEraseVoiceMemoDataSignal()
{
    emit signalEraseVoiceMemoData();
}

void CTaskCallback::OnEraseJobFailed(int nCode)
{
    // The device library's code is passed through unchanged.
    GetInstance()->ConvertEraseJobFailedSignal(nCode);
}

void CTaskCallback::ConvertEraseJobFailedSignal(int nCode)
{
    emit signalEraseJobFailed(nCode);
}

void CTaskCallback::OnEraseRemovedRecords()
{
    GetInstance()->ConvertEraseRemovedRecordsSignal();
}

void CTaskCallback::ConvertEraseRemovedRecordsSignal()
{
    emit signalEraseRemovedRecords();
}

void CTaskCallback::OnRestoreDevDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertRestoreDevDataSignal(nNotifyType, nParam);
}

void CTaskCallback::ConvertRestoreDevDataSignal(int nNotifyType, int nParam)
{
    emit signalRestoreDevData(nNotifyType, nParam);
}

void CTaskCallback::OnFillDataTask(int nNotifyType, int nParam)
{
    GetInstance()->ConvertFillDataSignal(nNotifyType, nParam);
}

void CTaskCallback::ConvertFillDataSignal(int nNotifyType, int nParam)
{
    emit signalFillDataSignal(nNotifyType, nParam);
}

void CTaskCallback::OnOneKeyScanTask(int nFlag, int nCount)
{
    GetInstance()->ConvertOneKeyScanTaskSignal(nFlag, nCount);
}

void CTaskCallback::ConvertOneKeyScanTaskSignal(int nFlag, int nCount)
{
    emit signalOneKeyScanRespond(nFlag, nCount);
}

// The text is copied into the queued call, but ptr is passed as it is. Whatever it points to must
// still exist when the GUI thread runs the receiver.
void CTaskCallback::OnOneKeyScanProcess(QString strText, long long llValue, void *ptr)
{
    GetInstance()->ConvertOneKeyScanProcessSignal(strText, llValue, ptr);
}

void CTaskCallback::ConvertOneKeyScanProcessSignal(QString strText, qlonglong llValue, void *ptr)
{
    emit signalOneKeyScanProcess(strText, llValue, ptr);
}

void CTaskCallback::OnOneKeyClearTask(int nFlag, int nNotifyType, void *item)
{
    // The item pointer goes through untouched, under the same lifetime rule as the scan's ptr.
    GetInstance()->ConvertOneKeyClearTaskSignal(nFlag, nNotifyType, item);
}

void CTaskCallback::ConvertOneKeyClearTaskSignal(int nFlag, int nNotifyType, void *item)
{
    emit signalOneKeyClearRespond(nFlag, nNotifyType, item);
}

void CTaskCallback::OnEraseAllTask(int nStepFlag, int nNotifyType, int nParam)
{
    // All three values go through unchanged. nParam means something only when nNotifyType reports
    // a failed step.
    GetInstance()->ConvertEraseAllTaskSignal(nStepFlag, nNotifyType, nParam);
}

void CTaskCallback::ConvertEraseAllTaskSignal(int nStepFlag, int nNotifyType, int nParam)
{
    emit signalEraseAllTask(nStepFlag, nNotifyType, nParam);
}

void CTaskCallback::OnCloseiTunes()
{
    // A report with no arguments, raised when the iTunes watcher gives its notice.
    GetInstance()->ConvertiTunesClose();
}

void CTaskCallback::ConvertiTunesClose()
{
    emit signalsiTunesClose();
}
