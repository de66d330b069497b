#include "NetworkTask.h"

#include "Global_Class/ChatRecords.h"
#include "Platform/AppPaths.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QThread>

#include <curl/curl.h>

#include <cstdio>
#include <exception>

namespace {

const char downloadFolderName[] = "WeChatImage";
const char allowedProtocols[] = "http,https";
const int maxStemLength = 100;

// The libcurl functions the downloads use. libcurl and the two dozen libraries it needs are loaded
// with the first download task, not at start-up, where loading them delayed the first window.
struct CurlApi
{
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
};

// Loads libcurl and runs its process-wide initialisation, once. Null when the library or one of its
// functions is missing: every transfer then fails.
const CurlApi *curl()
{
    static const CurlApi *const api = []() -> const CurlApi * {
        // Never unloaded: libcurl's global state lives until the process ends.
        QLibrary library(QStringLiteral("curl"), 4);
        static CurlApi loaded{
            reinterpret_cast<decltype(&curl_global_init)>(library.resolve("curl_global_init")),
            reinterpret_cast<decltype(&curl_easy_init)>(library.resolve("curl_easy_init")),
            reinterpret_cast<decltype(&curl_easy_cleanup)>(library.resolve("curl_easy_cleanup")),
            reinterpret_cast<decltype(&curl_easy_setopt)>(library.resolve("curl_easy_setopt")),
            reinterpret_cast<decltype(&curl_easy_perform)>(library.resolve("curl_easy_perform")),
            reinterpret_cast<decltype(&curl_easy_getinfo)>(library.resolve("curl_easy_getinfo")),
            reinterpret_cast<decltype(&curl_easy_strerror)>(library.resolve("curl_easy_strerror")),
        };
        if (!loaded.globalInit || !loaded.easyInit || !loaded.easyCleanup || !loaded.easySetopt || !loaded.easyPerform
            || !loaded.easyGetinfo || !loaded.easyStrerror) {
            qWarning() << "libcurl cannot be loaded:" << library.errorString();
            return nullptr;
        }
        if (loaded.globalInit(CURL_GLOBAL_ALL) != CURLE_OK) {
            qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "libcurl initialisation failed";
        }
        return &loaded;
    }();
    return api;
}

// Frees an easy handle when the scope ends, whatever path leaves it. The handle is null when libcurl
// is not there or gives none.
struct EasyHandle
{
    EasyHandle()
        : api(curl())
        , handle(api ? api->easyInit() : nullptr)
    {
    }
    ~EasyHandle()
    {
        if (handle) {
            api->easyCleanup(handle);
        }
    }
    EasyHandle(const EasyHandle &) = delete;
    EasyHandle &operator=(const EasyHandle &) = delete;

    // Sets one option; true when libcurl took it.
    template <typename Value>
    bool set(CURLoption option, Value value)
    {
        return api->easySetopt(handle, option, value) == CURLE_OK;
    }

    const CurlApi *const api;
    CURL *const handle;
};

size_t discardBody(char *, size_t size, size_t count, void *)
{
    return size * count;
}

size_t writeToFile(char *data, size_t size, size_t count, void *file)
{
    if (!file) {
        return 0;
    }
    return std::fwrite(data, size, count, static_cast<std::FILE *>(file));
}

// Lets a shutdown abort a transfer in progress instead of waiting for its time limit.
int abortOnInterruption(void *, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return QThread::currentThread()->isInterruptionRequested() ? 1 : 0;
}

// The options both requests share: the address, only http and https (also for redirects), no
// signals (the handle runs on a worker thread), the time limit and the interruption check.
// Certificate checks keep libcurl's defaults (on).
bool setCommonOptions(EasyHandle &easy, const QByteArray &url, int timeoutMs)
{
    return easy.set(CURLOPT_URL, url.constData()) && easy.set(CURLOPT_PROTOCOLS_STR, allowedProtocols)
        && easy.set(CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols) && easy.set(CURLOPT_NOSIGNAL, 1L)
        && easy.set(CURLOPT_TIMEOUT_MS, long(timeoutMs)) && easy.set(CURLOPT_NOPROGRESS, 0L)
        && easy.set(CURLOPT_XFERINFOFUNCTION, &abortOnInterruption);
}

QString shortHash(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

} // namespace

CNetworkTask::CNetworkTask(QObject *parent)
    : QObject(parent)
{
    curl();
}

CDefaultDownloadTask::CDefaultDownloadTask(WeChatSession *conversation, void *tag)
    : m_pSession(conversation)
    , m_pTag(tag)
    , m_strTargetPath(DownloadFolder())
{
    if (conversation) {
        m_strUrl = conversation->strText4;
        m_strFileStem = HeadImageFileStem(conversation->strText1, m_strUrl);
    }
}

CDefaultDownloadTask::CDefaultDownloadTask(WeChatSMSBase *message, void *tag)
    : m_pMessage(message)
    , m_pTag(tag)
    , m_strTargetPath(DownloadFolder())
{
    if (message) {
        m_strUrl = message->strEmojiURL;
        m_strFileStem = EmojiFileStem(message->nIndex, m_strUrl);
    }
}

CDefaultDownloadTask::~CDefaultDownloadTask() = default;

QString CDefaultDownloadTask::DownloadFolder()
{
    return AppPaths::besideExecutable(QString::fromLatin1(downloadFolderName));
}

QString CDefaultDownloadTask::ExtensionForContentType(const QString &contentType)
{
    return contentType.contains(QLatin1String("gif")) ? QStringLiteral(".gif") : QStringLiteral(".jpg");
}

QString CDefaultDownloadTask::SafeFileStem(const QString &key)
{
    QString stem;
    stem.reserve(key.size());
    for (const QChar c : key) {
        const ushort code = c.unicode();
        const bool safe = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')
            || code == '-' || code == '_' || code == '.';
        stem += safe ? c : QLatin1Char('_');
    }
    while (stem.startsWith(QLatin1Char('.'))) {
        stem.remove(0, 1);
    }
    stem.truncate(maxStemLength);
    if (stem.isEmpty()) {
        return {};
    }
    if (stem != key) {
        stem += QLatin1Char('_') + shortHash(key);
    }
    return stem;
}

QString CDefaultDownloadTask::HeadImageFileStem(const QString &key, const QString &url)
{
    const QString stem = SafeFileStem(key);
    return stem.isEmpty() ? QStringLiteral("head_") + shortHash(url) : stem;
}

QString CDefaultDownloadTask::EmojiFileStem(int index, const QString &url)
{
    return QString::number(index) + QLatin1Char('_') + shortHash(url);
}

void CDefaultDownloadTask::ReportFailure()
{
    emit SignalDownloadTaskEnd(false, QStringLiteral(" "), m_pTag);
}

void CDefaultDownloadTask::DoTask()
{
    try {
        if (m_strUrl.isEmpty() || m_strFileStem.isEmpty()) {
            ReportFailure();
            return;
        }
        const QString extension = ExtensionForContentType(FetchContentType());

        if (!QDir().mkpath(m_strTargetPath)) {
            qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "cannot create" << m_strTargetPath;
            ReportFailure();
            return;
        }
        const QString target = m_strTargetPath + QLatin1Char('/') + m_strFileStem + extension;
        const QString partPath = target + QStringLiteral(".part");
        if (!Download(partPath)) {
            QFile::remove(partPath);
            ReportFailure();
            return;
        }
        // rename(2) replaces the earlier picture in one step.
        if (std::rename(QFile::encodeName(partPath).constData(), QFile::encodeName(target).constData()) != 0) {
            QFile::remove(partPath);
            ReportFailure();
            return;
        }
        emit SignalDownloadTaskEnd(true, target, m_pTag);
    } catch (const std::exception &error) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << error.what();
        ReportFailure();
    } catch (...) {
        ReportFailure();
    }
}

// HEAD request: only the content type is wanted; a failure leaves it empty (".jpg").
QString CDefaultDownloadTask::FetchContentType()
{
    EasyHandle easy;
    if (!easy.handle) {
        return {};
    }
    const QByteArray url = m_strUrl.toUtf8();
    if (!setCommonOptions(easy, url, m_limits.headMs) || !easy.set(CURLOPT_HEADER, 1L) || !easy.set(CURLOPT_NOBODY, 1L)
        || !easy.set(CURLOPT_WRITEFUNCTION, &discardBody)) {
        return {};
    }
    if (easy.api->easyPerform(easy.handle) != CURLE_OK) {
        return {};
    }
    char *contentType = nullptr;
    if (easy.api->easyGetinfo(easy.handle, CURLINFO_CONTENT_TYPE, &contentType) != CURLE_OK || !contentType) {
        return {};
    }
    return QString::fromLatin1(contentType);
}

// GET request into partPath. A status of 400 or above is a failure, like a transfer error.
bool CDefaultDownloadTask::Download(const QString &partPath)
{
    std::FILE *file = std::fopen(QFile::encodeName(partPath).constData(), "wb");
    if (!file) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "cannot open" << partPath;
        return false;
    }
    CURLcode result = CURLE_FAILED_INIT;
    {
        EasyHandle easy;
        const QByteArray url = m_strUrl.toUtf8();
        if (easy.handle && setCommonOptions(easy, url, m_limits.getMs) && easy.set(CURLOPT_HEADER, 0L)
            && easy.set(CURLOPT_VERBOSE, 0L) && easy.set(CURLOPT_FAILONERROR, 1L)
            && easy.set(CURLOPT_WRITEFUNCTION, &writeToFile) && easy.set(CURLOPT_WRITEDATA, file)) {
            result = easy.api->easyPerform(easy.handle);
        }
    }
    const bool closed = std::fclose(file) == 0;
    if (result != CURLE_OK) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO
                 << "download failed:" << (curl() ? curl()->easyStrerror(result) : "libcurl is missing");
    }
    return result == CURLE_OK && closed;
}
