#pragma once

#include <QObject>
#include <QString>

struct WeChatSession;
struct WeChatSMSBase;

// The base of the tasks that run on the download worker (CNetworkThread). Its constructor loads
// libcurl and runs its process-wide initialisation, once, before any task uses it.
class CNetworkTask : public QObject
{
    Q_OBJECT

public:
    explicit CNetworkTask(QObject *parent = nullptr);
    ~CNetworkTask() override = default;

    // Runs on the worker thread; the worker deletes the task afterwards.
    virtual void DoTask() = 0;

private:
    Q_DISABLE_COPY(CNetworkTask)
};

// One download of a WeChat head image or emoji into the "WeChatImage" folder beside the
// executable: a HEAD request decides the extension (".gif" when the content type contains "gif",
// else ".jpg"), then a GET writes the file.
//
// The task copies what it needs from the record when it is created; it never touches the record
// afterwards, since a new scan may free the records while the download is still queued.
// The file is written to "<name>.part" and renamed over the target only when the transfer
// succeeded, so a failure never destroys a good earlier picture.
class CDefaultDownloadTask final : public CNetworkTask
{
    Q_OBJECT

public:
    // The limits of the two requests, in milliseconds.
    struct TimeLimits
    {
        int headMs = 1000;
        int getMs = 1000;
    };

    CDefaultDownloadTask(WeChatSession *conversation, void *tag);
    CDefaultDownloadTask(WeChatSMSBase *message, void *tag);
    ~CDefaultDownloadTask() override;

    void SetTimeLimits(const TimeLimits &limits) { m_limits = limits; }

    void DoTask() override;

    QString Url() const { return m_strUrl; }

    // The extension for a content type reported by the server.
    static QString ExtensionForContentType(const QString &contentType);
    // A file name made from text that comes from the device: only letters, digits, "-", "_" and
    // "."; never starting with "."; changed keys get a hash of the original, so distinct keys keep
    // distinct names. Empty when nothing usable remains.
    static QString SafeFileStem(const QString &key);
    // The stem of an emoji file: the message's index and a hash of its address, so emoji with the
    // same index in different conversations do not overwrite each other.
    static QString EmojiFileStem(int index, const QString &url);
    static QString HeadImageFileStem(const QString &key, const QString &url);

    // The folder "WeChatImage" beside the executable.
    static QString DownloadFolder();

signals:
    // Emitted exactly once per task, on the worker thread. On failure the path is " ".
    void SignalDownloadTaskEnd(bool success, QString strLocalPath, void *tag);

private:
    QString FetchContentType();
    bool Download(const QString &partPath);
    void ReportFailure();

    WeChatSession *m_pSession = nullptr; // identity only, never dereferenced by the task
    WeChatSMSBase *m_pMessage = nullptr; // identity only, never dereferenced by the task
    void *m_pTag = nullptr;
    QString m_strUrl;
    QString m_strFileStem;
    QString m_strTargetPath;
    TimeLimits m_limits;

    Q_DISABLE_COPY(CDefaultDownloadTask)
};
