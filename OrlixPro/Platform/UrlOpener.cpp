#include "UrlOpener.h"

#include <QAtomicPointer>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>

namespace {

QAtomicPointer<QList<QUrl>> installedCapture;

bool open(const QUrl &url)
{
    if (QList<QUrl> *capture = installedCapture.loadAcquire()) {
        capture->append(url);
        return true;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace

QList<QUrl> *UrlOpener::setCapture(QList<QUrl> *capture)
{
    return installedCapture.fetchAndStoreOrdered(capture);
}

bool UrlOpener::isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

bool UrlOpener::openUrl(const QUrl &url)
{
    if (!isWebUrl(url)) {
        qDebug() << "not a web address, not opened";
        return false;
    }
    return open(url);
}

bool UrlOpener::openUrl(const QString &link, const QString &fallback)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (isWebUrl(url)) {
        return open(url);
    }
    return openUrl(QUrl(fallback, QUrl::StrictMode));
}

bool UrlOpener::openFolder(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        qDebug() << "no such folder, not opened:" << path;
        return false;
    }
    return open(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}
