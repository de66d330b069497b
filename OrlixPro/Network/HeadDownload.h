#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>

class CCtrlImageLoadThread;
struct WeChatSession;
struct WeChatSMSBase;

// The front the WeChat viewers call to download head images and emoji into the "WeChatImage"
// folder beside the executable. Every result reaches every connected viewer through
// SignalImageLoadEnd, on the GUI thread; a viewer acts on the results whose tag is its own.
//
// Record fields: a conversation's head image is fetched from strText4 and named after strText1;
// on success its local path is stored in strText5. A message's emoji is fetched from strEmojiURL
// and its local path stored in strText2. Paths are stored on the GUI thread, and only while the
// record is still in the global data.
//
// Tests install a capture of emoji posts or of head-image posts: while one is installed, every post
// of its kind is appended to it and nothing is downloaded; the test answers through
// PostImageLoadTask.
class CHeadDownload final : public QObject
{
    Q_OBJECT

public:
    // The front, created on the first call (on the GUI thread) and never freed.
    static CHeadDownload *GetInitance();

    // Stops the download worker and the image-load worker, if they were created, aborting the
    // transfer in progress and dropping queued work. True when both ended within waitMs.
    static bool Shutdown(int waitMs);
    // The two halves of Shutdown: the request asks both workers and does not wait; the wait shares
    // one deadline between them.
    static void RequestShutdown();
    static bool WaitForShutdown(QDeadlineTimer deadline);

    // A tag for one request: unique for the process and never an address, so a result can only be
    // taken by the receiver that made this very request, never by a later object at the same
    // address. The queue passes tags on without looking at them.
    static void *NewRequestTag();

    void PostDownloadWeChatHeadImageTask(WeChatSession *conversation, void *tag);
    void PostDownloadWeChatEmojiTask(WeChatSMSBase *message, void *tag);

    struct EmojiPost
    {
        WeChatSMSBase *message;
        void *tag;
    };
    // Installs a capture list (nullptr removes it). Returns the one installed before.
    static QList<EmojiPost> *SetEmojiCapture(QList<EmojiPost> *capture);

    struct HeadPost
    {
        WeChatSession *conversation;
        void *tag;
    };
    // Installs a capture list of head-image posts (nullptr removes it). Returns the one installed
    // before.
    static QList<HeadPost> *SetHeadCapture(QList<HeadPost> *capture);

    void PostStopDownloadTask();
    void SetStartTask();
    bool GetDownloadThreadStates() const { return m_bState; }

signals:
    void SignalImageLoadEnd(bool isSuccess, QString strImagePath, void *pTaskIndex);

public slots:
    void PostImageLoadTask(bool isSuccess, const QString &strImagePath, void *pTaskIndex);

private:
    CHeadDownload();
    ~CHeadDownload() override;

    void ConnectManager();

    bool m_bState = true;
    CCtrlImageLoadThread *m_pImageLoadThread;

    Q_DISABLE_COPY(CHeadDownload)
};
