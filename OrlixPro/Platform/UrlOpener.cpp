/*
 * Opens web addresses and local folders through QDesktopServices after checking them, via one
 * shared open() that first honours a one-shot failure flag and then a capture list, both installed
 * atomically by tests.
 */
#include "UrlOpener.h"

#include <QAtomicInt>
#include <QAtomicPointer>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>

namespace {

QAtomicPointer<QList<QUrl>> installedCapture;
QAtomicInt nextFails;

bool open(const QUrl &url)
{
    // Checked before the capture, so a failed open is never captured; the flag clears in the same
    // atomic step.
    if (nextFails.testAndSetOrdered(1, 0)) {
        qDebug() << "open refused by the test hook";
        return false;
    }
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

void UrlOpener::failNext()
{
    nextFails.storeRelease(1);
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
    return openUrl(webUrlOr(link, fallback));
}

QUrl UrlOpener::webUrlOr(const QString &link, const QString &fallback)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    // The fallback is not checked here; openUrl(QUrl) refuses it when it is no web address.
    return isWebUrl(url) ? url : QUrl(fallback, QUrl::StrictMode);
}

bool UrlOpener::openFolder(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        qDebug() << "no such folder, not opened:" << path;
        return false;
    }
    return open(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}
