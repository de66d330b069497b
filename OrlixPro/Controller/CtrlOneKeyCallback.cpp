/*
 * Three library callbacks tie device jobs to the controller's shared results in CGlobalData. The
 * quick-scan callback turns each found item into a view record, appends it under the list mutex
 * and announces it through a progress function. The clean callback takes each finished item off
 * the list that showed it and reports the items and the job's end. The app-size callback stores
 * the data size of the requested apps. Each one reacts to notifications in OnStateChange, uses the
 * m_bFinished latch so that its end is reported once, and, apart from a lock answer, returns -1
 * once IsCancelledByAll is true; the device-lock answers pass through static slots in
 * CTaskCallback that the screen fills and the callback polls.
 */
#include "CtrlOneKeyCallback.h"

#include "Global_Class/GlobalData.h"
#include "TaskCallback.h"

#include <ScanItems.h>

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>

// Shared by every scan callback; 200 ms gives at most 1000 / 200 = 5 app notices a second.
unsigned long CCtrlOneKeyScanCallback::s_ulAppPauseMs = 200;

// report is called without a null check when the scan ends, so it must be set; progress may be
// null, as each call to it is checked first, and context is only passed back to it.
CCtrlOneKeyScanCallback::CCtrlOneKeyScanCallback(NOTIFY_TASK_CALLBACK report, int flag,
                                                 ONE_KEY_SCAN_PROCESS_CALLBACK progress, void *context)
    : m_pfnReport(report)
    , m_nFlag(flag)
    , m_pfnProgress(progress)
    , m_pContext(context)
{
}

// Converts the library item in data to the view record of m_nFlag's kind, appends it to the
// matching list and passes the record's name and size to the progress function. A null data, or a
// flag with no file list, stores and announces nothing.
void CCtrlOneKeyScanCallback::StoreItem(void *data)
{
    CGlobalData *global = CGlobalData::GetInstance();
    QString name;
    long long value = 0;
    if (m_nFlag == ONE_KEY_APPS) {
        // At most five app notices a second; a plain sleep, no event loop runs on the worker.
        QThread::msleep(s_ulAppPauseMs);
        // The app pause has already been taken by now, so even an empty app notice slows the
        // worker.
        if (!data) {
            return;
        }
        AppResultInfo record;
        CGlobalData::InfoTransferToViewType(*static_cast<CScanAppInfo *>(data), record);
        qDebug() << "11CScanAppInfo() ... " << record.strAppName;
        name = record.strAppName;
        value = record.llTotalSize;
        // The lock covers only the append; the conversion and the logging run before it without
        // the mutex.
        QMutexLocker locker(&global->ListMutex());
        global->m_obOneKeyScanResult.m_obLApps.append(record);
    } else if (m_nFlag == ONE_KEY_PHOTO_EXPORT) {
        if (!data) {
            return;
        }
        PHOTO_INFO record;
        CGlobalData::InfoTransferToViewType(*static_cast<CScanFileInfo *>(data), record);
        name = record.strName;
        value = record.llSize;
        QMutexLocker locker(&global->ListMutex());
        global->m_obOneKeyScanResult.m_obLExportPhotos.append(record);
    } else {
        // Every flag other than apps and photo export is looked up here; a flag that FileList
        // gives no list for drops the item.
        QList<ScanResultInfo> *list = global->m_obOneKeyScanResult.FileList(m_nFlag);
        if (!data || !list) {
            return;
        }
        ScanResultInfo record;
        CGlobalData::InfoTransferToViewType(*static_cast<CScanFileInfo *>(data), record);
        name = record.strName;
        // A photo found for compression is announced with value 0, although its record keeps its
        // llSize; every other kind announces its size.
        value = m_nFlag == ONE_KEY_PHOTO_COMPRESS ? 0 : record.llSize;
        QMutexLocker locker(&global->ListMutex());
        list->append(record);
    }
    // Each branch's locker has gone out of scope by now, so the progress function runs without the
    // list mutex held.
    if (m_pfnProgress) {
        m_pfnProgress(name, value, m_pContext);
    }
}

// Size of the list that m_nFlag fills, read under the list mutex; 0 when FileList gives no list
// for the flag.
int CCtrlOneKeyScanCallback::CountRecords() const
{
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    OneKeyScanResult &result = global->m_obOneKeyScanResult;
    if (m_nFlag == ONE_KEY_APPS) {
        return result.m_obLApps.size();
    }
    if (m_nFlag == ONE_KEY_PHOTO_EXPORT) {
        return result.m_obLExportPhotos.size();
    }
    const QList<ScanResultInfo> *list = result.FileList(m_nFlag);
    return list ? list->size() : 0;
}

int CCtrlOneKeyScanCallback::OnStateChange(CallBackType type, uint64_t, uint64_t, void *data)
{
    // Once the end has been reported, nothing more is stored or reported, so the count goes out
    // once; only the cancel answer is still computed.
    if (m_bFinished) {
        return IsCancelledByAll() ? -1 : 0;
    }
    switch (type) {
    case CALLBACK_ITEM_FOUND:
        StoreItem(data);
        break;
    case CALLBACK_DEVICE_LOCKED: {
        // Only the first lock notice of a wait shows the prompt; the later ones just poll for the
        // user's answer.
        if (!m_bLockNoticeSent) {
            if (m_pfnProgress) {
                m_pfnProgress(QStringLiteral("DEVICE-LOCK"), 101, m_pContext);
            }
            m_bLockNoticeSent = true;
        }
        // An answer of 1 maps to a retry and -1 to giving up; any other value means the user has
        // not answered yet, and the notice falls through to the usual return.
        const int answer = CTaskCallback::GetMakeSure();
        if (answer == 1 || answer == -1) {
            // Resetting the flag and the answer slot lets a later lock ask the user again instead
            // of reusing this answer.
            m_bLockNoticeSent = false;
            CTaskCallback::SetMakeSure(0);
            // This answer is returned even after a cancel, as it skips the cancel check below.
            return answer == 1 ? CALLBACK_ANSWER_LOCK_RETRY : CALLBACK_ANSWER_LOCK_GIVE_UP;
        }
        break;
    }
    case CALLBACK_VIEW_RETURN:
        if (m_pfnProgress) {
            m_pfnProgress(QStringLiteral("VIEWRETURN"), -101, m_pContext);
        }
        break;
    // Every other notification type ends the scan: the latch is set first, then m_nFlag is
    // reported with the number of records now in its list.
    default:
        m_bFinished = true;
        m_pfnReport(m_nFlag, CountRecords());
        break;
    }
    // A notification after a cancel is still stored and announced; only the answer changes.
    return IsCancelledByAll() ? -1 : 0;
}

CCtrlOneKeyClearCallback::CCtrlOneKeyClearCallback(ONE_KEY_CLEAR_TASK_CALLBACK report, int flag)
    : m_pfnReport(report)
    , m_nFlag(flag)
{
}

bool CCtrlOneKeyClearCallback::StartsJob() const
{
    return !IsCancelledByAll();
}

void CCtrlOneKeyClearCallback::ForgetDoneItem(const void *data) const
{
    if (!data) {
        return;
    }
    CGlobalData *global = CGlobalData::GetInstance();
    OneKeyScanResult &result = global->m_obOneKeyScanResult;
    const QString path = QString::fromStdString(static_cast<const CScanFileInfo *>(data)->strPath);
    QMutexLocker locker(&global->ListMutex());
    // The flag chooses the list: backup-and-delete of exported photos clears m_obLExportPhotos,
    // backup-and-delete of large files clears m_obLLargeFiles, and a plain large-files or
    // compression flag changes nothing here.
    if (m_nFlag == (ONE_KEY_BACKUP_AND_DELETE | ONE_KEY_PHOTO_EXPORT)) {
        auto &photos = result.m_obLExportPhotos;
        // Records are matched by path, and every record with that path is removed, so duplicates
        // of one path all leave at once.
        photos.erase(std::remove_if(photos.begin(), photos.end(),
                                    [&path](const PHOTO_INFO &photo) { return photo.strPath == path; }),
                     photos.end());
        return;
    }
    QList<ScanResultInfo> *list = nullptr;
    if (m_nFlag == (ONE_KEY_BACKUP_AND_DELETE | ONE_KEY_LARGE_FILES)) {
        list = &result.m_obLLargeFiles;
    } else if (m_nFlag != ONE_KEY_LARGE_FILES && m_nFlag != ONE_KEY_PHOTO_COMPRESS) {
        // The junk kinds and the temporary files; an export leaves its list as it is.
        list = result.FileList(m_nFlag);
    }
    // No list for the flag, or a flag whose list stays as it is: nothing is removed.
    if (!list) {
        return;
    }
    list->erase(std::remove_if(list->begin(), list->end(),
                               [&path](const ScanResultInfo &record) { return record.strPath == path; }),
                list->end());
}

int CCtrlOneKeyClearCallback::OnStateChange(CallBackType type, uint64_t, uint64_t, void *data)
{
    // Worked out before the cancel check, so that both paths below agree on whether this is the
    // completion of an item in an unfinished job.
    const bool itemDone = !m_bFinished && type == CALLBACK_ITEM_DONE;
    if (IsCancelledByAll()) {
        // An item the device removed or compressed as the Stop came is done all the same: it
        // leaves its list and its bytes count for the stopped run. So is the app of a removal that
        // ends as the cancel comes: it has left the phone.
        if (itemDone) {
            ReportDoneItem(data);
        } else if (!m_bFinished && (m_nFlag & ONE_KEY_APPS) && type == CALLBACK_JOB_FINISHED && data) {
            m_bFinished = true;
            ReportAppEnd(type, data);
        }
        // After a cancel every notice is answered -1, even one that comes after the end.
        return -1;
    }
    if (m_bFinished) {
        return 0;
    }
    if (itemDone) {
        ReportDoneItem(data);
        return 0;
    }
    // An exported item passes the library's data straight to the receiver and does not end the
    // job.
    if (type == CALLBACK_ITEM_EXPORTED) {
        m_pfnReport(m_nFlag, type, data);
        return 0;
    }
    // Any other notice ends the job. App removals report a new app record; other cleans report
    // kCleanFinished for CALLBACK_JOB_FINISHED and kCleanFailed for any other type, with no data.
    m_bFinished = true;
    // This is a bit test, so any combined flag that holds ONE_KEY_APPS takes the app path.
    if (m_nFlag & ONE_KEY_APPS) {
        ReportAppEnd(type, data);
    } else {
        m_pfnReport(m_nFlag, type == CALLBACK_JOB_FINISHED ? kCleanFinished : kCleanFailed, nullptr);
    }
    return 0;
}

void CCtrlOneKeyClearCallback::ReportAppEnd(CallBackType type, void *data) const
{
    auto *record = new AppResultInfo;
    if (data) {
        CGlobalData::InfoTransferToViewType(*static_cast<CScanAppInfo *>(data), *record);
    }
    m_pfnReport(m_nFlag, type, record);
}

void CCtrlOneKeyClearCallback::ReportDoneItem(void *data) const
{
    // Bit test: any flag holding ONE_KEY_PHOTO_COMPRESS takes this path and never reaches
    // ForgetDoneItem.
    if (m_nFlag & ONE_KEY_PHOTO_COMPRESS) {
        // The compressed photo leaves the compression list; the receiver owns the new record.
        auto *record = new ScanResultInfo;
        if (data) {
            CGlobalData::InfoTransferToViewType(*static_cast<CScanFileInfo *>(data), *record);
        }
        {
            CGlobalData *global = CGlobalData::GetInstance();
            QMutexLocker locker(&global->ListMutex());
            // removeOne drops only the first record that compares equal to the converted one.
            global->m_obOneKeyScanResult.m_obLCompressPhotos.removeOne(*record);
        }
        m_pfnReport(m_nFlag, CALLBACK_ITEM_DONE, record);
        return;
    }
    // The list is updated before the report, so the receiver already sees the list without the
    // item; data itself is passed on unchanged.
    ForgetDoneItem(data);
    m_pfnReport(m_nFlag, CALLBACK_ITEM_DONE, data);
}

CCtrlLoadAppSizeCallback::CCtrlLoadAppSizeCallback(const QStringList &names, VOID_TASK_CALLBACK report)
    : m_obNames(names)
    , m_pfnReport(report)
{
}

int CCtrlLoadAppSizeCallback::OnStateChange(CallBackType type, uint64_t, uint64_t, void *data)
{
    // A cancel is checked before the latch, so every notice after a cancel gets -1.
    if (IsCancelledByAll()) {
        return -1;
    }
    if (m_bFinished) {
        return 0;
    }
    CGlobalData *global = CGlobalData::GetInstance();
    switch (type) {
    case CALLBACK_ITEM_FOUND: {
        if (!data) {
            return 0;
        }
        AppResultInfo record;
        CGlobalData::InfoTransferToViewType(*static_cast<CScanAppInfo *>(data), record);
        qDebug().noquote() << QStringLiteral("name:%1 data size:%2").arg(record.strAppName).arg(record.llDataSize);
        QString name = record.strAppName;
        if (name == QString::fromUtf8("\xE5\xBE\xAE\xE4\xBF\xA1")) { // the Chinese name of WeChat
            name = QStringLiteral("WeChat");
        }
        // Matching ignores case, but the key stored is the app's name after the mapping above; for
        // example, a request for "wechat" and an app named "WeChat" store the size under "WeChat".
        // insert replaces an earlier size for the same key.
        if (m_obNames.contains(name, Qt::CaseInsensitive)) {
            QMutexLocker locker(&global->ListMutex());
            // An unknown (negative) size counts as 0 rather than as a huge unsigned number.
            global->m_obMAppSize.insert(name, static_cast<quint64>(qMax<qint64>(0, record.llDataSize)));
            qDebug().noquote() << QStringLiteral("name:%1 data size:%2").arg(name).arg(record.llDataSize);
        }
        return 0;
    }
    case CALLBACK_DEVICE_LOCKED: {
        // The library repeats the notice while it gets 0; the user is asked once per wait, and the
        // worker is never held here: each notice is answered at once.
        if (!m_bLockNoticeSent) {
            // Clears an answer left over from an earlier wait before asking, so that the old
            // answer is not taken as this one's.
            CTaskCallback::SetAppSizeLockAnswer(0);
            m_bLockNoticeSent = true;
            CTaskCallback::OnLoadAppSizeLocked();
        }
        // A nonzero answer ends the wait and goes back to the library as it is; 0 keeps the
        // library repeating the notice.
        const int answer = CTaskCallback::TakeAppSizeLockAnswer();
        if (answer != 0) {
            m_bLockNoticeSent = false;
        }
        return answer;
    }
    case CALLBACK_VIEW_RETURN:
        return 0;
    // Every other type ends the load: the collected sizes are logged under the mutex, and the
    // report is sent after the locker's block has closed, so the receiver can take the list mutex
    // itself.
    default: {
        m_bFinished = true;
        {
            QMutexLocker locker(&global->ListMutex());
            for (auto it = global->m_obMAppSize.cbegin(); it != global->m_obMAppSize.cend(); ++it) {
                qDebug().noquote() << QStringLiteral("*******name:%1 data size:%2").arg(it.key()).arg(it.value());
            }
        }
        m_pfnReport();
        return 0;
    }
    }
}
