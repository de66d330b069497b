/*
 * Builds one download task per head-image or emoji request and runs the tasks on a single worker
 * thread owned by the manager. On the GUI thread, each result's local path is written back into
 * the matching record in the global WeChat data, and the result is then emitted again. Time limits
 * are read from the app settings on every request. createdManager lets the static shutdown calls
 * reach the worker without creating the manager.
 */
#include "NetWorkManager.h"

#include "Global_Class/GlobalData.h"
#include "Network/NetworkTask.h"
#include "Network/NetworkThread.h"
#include "Platform/AppSettings.h"

#include <QMutexLocker>

#include <atomic>

namespace {

std::atomic<CNetWorkManager *> createdManager{nullptr};

// A setting such as "2500" gives 2500, while "0", "-5" or text that is not a number gives the
// fallback.
int timeLimit(AppSettings::Key key, int fallback)
{
    bool ok = false;
    const int value = AppSettings::value(key).toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

CDefaultDownloadTask::TimeLimits configuredLimits()
{
    // The limits start from the task's defaults, so an unset or invalid key keeps that default.
    CDefaultDownloadTask::TimeLimits limits;
    limits.headMs = timeLimit(AppSettings::ImageHeadTimeoutMs, limits.headMs);
    limits.getMs = timeLimit(AppSettings::ImageGetTimeoutMs, limits.getMs);
    return limits;
}

} // namespace

CNetWorkManager::CNetWorkManager()
    : m_pThread(new CNetworkThread(this))
{
}

CNetWorkManager::~CNetWorkManager() = default;

CNetWorkManager *CNetWorkManager::GetInitance()
{
    static CNetWorkManager *instance = [] {
        auto *manager = new CNetWorkManager;
        createdManager = manager;
        return manager;
    }();
    return instance;
}

void CNetWorkManager::RequestShutdown()
{
    if (CNetWorkManager *manager = createdManager) {
        manager->m_pThread->RequestShutdown();
    }
}

bool CNetWorkManager::WaitForShutdown(QDeadlineTimer deadline)
{
    CNetWorkManager *manager = createdManager;
    // A manager that was never created has no worker, which counts as ended.
    return !manager || manager->m_pThread->WaitForShutdown(deadline);
}

template <typename Record>
void CNetWorkManager::QueueDownload(Record *record, void *tag, StorePath<Record> storePath)
{
    auto *task = new CDefaultDownloadTask(record, tag);
    task->SetTimeLimits(configuredLimits());
    // The address is read when the task is made; the lambda later compares the record against this
    // value, not the record's current one.
    const QString url = task->Url();
    // The record may be freed by a new scan before the result arrives: the path is stored only
    // when the record is still in the global data and still has the address that was fetched.
    connect(task, &CDefaultDownloadTask::SignalDownloadTaskEnd, this,
            [this, record, url, storePath](bool success, const QString &path, void *tag) {
                // The receiver is this object, so the lambda runs on the GUI thread. The path is
                // stored before the result is emitted, so viewers reacting to SignalDownloadEnd
                // already find it in the record.
                if (success) {
                    storePath(record, url, path);
                }
                SlotDownloadEnd(success, path, tag);
            });
    m_pThread->AddTaskToQueue(task);
}

void CNetWorkManager::CreateImageDownloadTask(WeChatSession *conversation, void *tag)
{
    QueueDownload(conversation, tag, &CNetWorkManager::StoreHeadImagePath);
}

void CNetWorkManager::CreateEmojiDownloadTask(WeChatSMSBase *message, void *tag)
{
    QueueDownload(message, tag, &CNetWorkManager::StoreEmojiPath);
}

void CNetWorkManager::SlotDownloadEnd(bool isSuccess, const QString &strImagePath, void *pTaskIndex)
{
    emit SignalDownloadEnd(isSuccess, strImagePath, pTaskIndex);
}

void CNetWorkManager::StopTask()
{
    m_pThread->StopTask();
}

void CNetWorkManager::StartTask()
{
    // The run flag is set first, so a restarted worker does not find it cleared.
    m_pThread->StartTask();
    if (!m_pThread->isRunning()) {
        m_pThread->start(QThread::InheritPriority);
    }
}

bool CNetWorkManager::IsWorkerRunning() const
{
    return m_pThread->isRunning();
}

void CNetWorkManager::StoreHeadImagePath(WeChatSession *conversation, const QString &url, const QString &path)
{
    CGlobalData *data = CGlobalData::GetInstance();
    // The global list is held locked for the whole walk, and the first record matching both
    // pointer and address ends it.
    QMutexLocker locker(&data->ListMutex());
    for (const WeChatAccount &account : qAsConst(data->m_obLWeChatAccount)) {
        for (const QSharedPointer<WeChatSession> &session : account.vSessions) {
            if (session.data() == conversation && session->strText4 == url) {
                session->strText5 = path;
                return;
            }
        }
    }
}

void CNetWorkManager::StoreEmojiPath(WeChatSMSBase *message, const QString &url, const QString &path)
{
    CGlobalData *data = CGlobalData::GetInstance();
    QMutexLocker locker(&data->ListMutex());
    for (const WeChatAccount &account : qAsConst(data->m_obLWeChatAccount)) {
        for (const QSharedPointer<WeChatSession> &session : account.vSessions) {
            // Every message of every session of every account is searched, so the cost grows with
            // the total number of messages.
            for (const QSharedPointer<WeChatSMSBase> &item : session->vWeChatMsgs) {
                if (item.data() == message && item->strEmojiURL == url) {
                    item->strText2 = path;
                    return;
                }
            }
        }
    }
}
