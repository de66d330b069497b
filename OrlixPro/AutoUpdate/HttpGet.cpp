/*
 * Sends GET requests for web addresses through one network manager and turns each finished reply
 * into a success signal carrying the body, or a failure signal. Both signals carry the reply's
 * address. Each request gets a transfer time limit read from the settings.
 */
#include "HttpGet.h"

#include "Platform/AppSettings.h"
#include "Platform/UrlOpener.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

int transferTimeout()
{
    bool ok = false;
    const int value = AppSettings::value(AppSettings::UpdateTimeoutMs).toInt(&ok);
    // A missing, non-numeric, zero or negative setting falls back to 15000 ms.
    return ok && value > 0 ? value : 15000;
}

} // namespace

HttpGet::HttpGet(QObject *parent)
    : QObject(parent)
    , m_pManager(new QNetworkAccessManager(this))
{
    connect(m_pManager, &QNetworkAccessManager::finished, this, &HttpGet::slotGetFinished);
}

int HttpGet::get(const QString &url)
{
    if (!m_pManager) {
        return -2;
    }
    const QUrl address(url, QUrl::TolerantMode);
    // Addresses come from the update server's answers: nothing but web addresses is fetched.
    if (!UrlOpener::isWebUrl(address)) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "not a web address, not requested";
        return -1;
    }
    QNetworkRequest request(address);
    request.setTransferTimeout(transferTimeout());
    m_pManager->get(request);
    return 0;
}

void HttpGet::slotGetFinished(QNetworkReply *reply)
{
    if (reply->error() == QNetworkReply::NoError) {
        const QString body = QString::fromUtf8(reply->readAll());
        // The reply's address still holds the query text, which lets the receiver tell which
        // question this answers.
        emit signalGetFinished(reply->url().toString(), body);
    } else {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "request failed:" << reply->errorString();
        emit signalGetFailed(reply->url().toString());
    }
    // Qt leaves each reply to the receiver of finished; deleteLater frees it once the emitted
    // signals have been handled.
    reply->deleteLater();
}
