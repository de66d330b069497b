#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

class CNetworkThread;
struct WeChatSession;
struct WeChatSMSBase;

// Creates one download task per request and owns the download worker. Lives on the GUI thread;
// the tasks report on the worker and the results are re-emitted here, on the GUI thread.
class CNetWorkManager final : public QObject
{
    Q_OBJECT

public:
    // The manager, created with its worker on the first call (on the GUI thread) and never freed.
    static CNetWorkManager *GetInitance();

    // Asks the worker of the manager, if one was created, to stop: the transfer in progress is aborted
    // and queued downloads are dropped. Does not wait.
    static void RequestShutdown();
    // True when the worker has ended by the deadline (or never ran).
    static bool WaitForShutdown(QDeadlineTimer deadline);

    void CreateImageDownloadTask(WeChatSession *conversation, void *tag);
    void CreateEmojiDownloadTask(WeChatSMSBase *message, void *tag);

    void StopTask();
    // Sets the run flag again and restarts the worker when it has ended.
    void StartTask();
    bool IsWorkerRunning() const;

signals:
    void SignalDownloadEnd(bool isSuccess, QString strImagePath, void *pTaskIndex);

public slots:
    void SlotDownloadEnd(bool isSuccess, const QString &strImagePath, void *pTaskIndex);

private:
    CNetWorkManager();
    ~CNetWorkManager() override;

    template <typename Record>
    using StorePath = void (*)(Record *record, const QString &url, const QString &path);

    // Queues a download for a conversation's head image or a message's emoji; on success storePath
    // writes the local path into the record.
    template <typename Record>
    void QueueDownload(Record *record, void *tag, StorePath<Record> storePath);

    static void StoreHeadImagePath(WeChatSession *conversation, const QString &url, const QString &path);
    static void StoreEmojiPath(WeChatSMSBase *message, const QString &url, const QString &path);

    CNetworkThread *m_pThread;

    Q_DISABLE_COPY(CNetWorkManager)
};
