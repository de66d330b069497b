/*
 * Sends WeChat head-image and emoji download requests to the network manager, then passes its
 * results on as SignalImageLoadEnd. While a test capture list is installed, posts are recorded in
 * it and nothing is sent. GetInitance builds the front once and records it in createdFront. This
 * lets the static shutdown calls reach its image-load worker without building a front. Shutdown is
 * RequestShutdown followed by WaitForShutdown on one deadline.
 */
#include "HeadDownload.h"

#include "Network/ImageLoadThread.h"
#include "Network/NetWorkManager.h"

#include <atomic>

namespace {

// Null until GetInitance builds the front, so a shutdown before then stops only the manager's
// worker.
std::atomic<CHeadDownload *> createdFront{nullptr};
// Plain pointers, owned by the test that installs them through SetEmojiCapture and SetHeadCapture.
QList<CHeadDownload::EmojiPost> *emojiCapture = nullptr;
QList<CHeadDownload::HeadPost> *headCapture = nullptr;

} // namespace

CHeadDownload::CHeadDownload()
    : m_pImageLoadThread(new CCtrlImageLoadThread(this))
{
}

CHeadDownload::~CHeadDownload() = default;

CHeadDownload *CHeadDownload::GetInitance()
{
    // Static local initialisation runs this lambda once, which is also when createdFront is set.
    static CHeadDownload *instance = [] {
        auto *front = new CHeadDownload;
        createdFront = front;
        return front;
    }();
    return instance;
}

bool CHeadDownload::Shutdown(int waitMs)
{
    RequestShutdown();
    return WaitForShutdown(QDeadlineTimer(waitMs));
}

void CHeadDownload::RequestShutdown()
{
    CNetWorkManager::RequestShutdown();
    if (CHeadDownload *front = createdFront) {
        front->m_pImageLoadThread->RequestShutdown();
    }
}

bool CHeadDownload::WaitForShutdown(QDeadlineTimer deadline)
{
    bool ended = CNetWorkManager::WaitForShutdown(deadline);
    if (CHeadDownload *front = createdFront) {
        // The worker's wait is written first so it still runs, with the same deadline, when the
        // manager's wait has already failed.
        ended = front->m_pImageLoadThread->WaitForShutdown(deadline) && ended;
    }
    return ended;
}

void CHeadDownload::ConnectManager()
{
    // Unique: however many posts are made, each result is relayed once.
    connect(CNetWorkManager::GetInitance(), &CNetWorkManager::SignalDownloadEnd, this,
            &CHeadDownload::PostImageLoadTask, Qt::UniqueConnection);
}

void CHeadDownload::PostDownloadWeChatHeadImageTask(WeChatSession *conversation, void *tag)
{
    // The capture is checked before ConnectManager, so captured posts never connect to the manager
    // or queue work.
    if (headCapture) {
        headCapture->append({conversation, tag});
        return;
    }
    ConnectManager();
    CNetWorkManager::GetInitance()->CreateImageDownloadTask(conversation, tag);
}

void *CHeadDownload::NewRequestTag()
{
    // Starts above zero: a null tag is never handed out.
    static std::atomic<quintptr> lastTag{0};
    // Pre-increment means the first tag handed out is 1.
    return reinterpret_cast<void *>(++lastTag);
}

QList<CHeadDownload::EmojiPost> *CHeadDownload::SetEmojiCapture(QList<EmojiPost> *capture)
{
    // Returning the previous list lets a test put it back when it is done.
    QList<EmojiPost> *previous = emojiCapture;
    emojiCapture = capture;
    return previous;
}

QList<CHeadDownload::HeadPost> *CHeadDownload::SetHeadCapture(QList<HeadPost> *capture)
{
    QList<HeadPost> *previous = headCapture;
    headCapture = capture;
    return previous;
}

void CHeadDownload::PostDownloadWeChatEmojiTask(WeChatSMSBase *message, void *tag)
{
    if (emojiCapture) {
        emojiCapture->append({message, tag});
        return;
    }
    ConnectManager();
    CNetWorkManager::GetInitance()->CreateEmojiDownloadTask(message, tag);
}

void CHeadDownload::PostStopDownloadTask()
{
    // The flag only records the last call for GetDownloadThreadStates; the worker is stopped by
    // the manager.
    m_bState = false;
    CNetWorkManager::GetInitance()->StopTask();
}

void CHeadDownload::SetStartTask()
{
    m_bState = true;
    CNetWorkManager::GetInitance()->StartTask();
}

void CHeadDownload::PostImageLoadTask(bool isSuccess, const QString &strImagePath, void *pTaskIndex)
{
    emit SignalImageLoadEnd(isSuccess, strImagePath, pTaskIndex);
}
