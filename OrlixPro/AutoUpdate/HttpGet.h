#pragma once

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Sends GET requests through one QNetworkAccessManager and hands back the body of every successful
// reply with the address it came from. Only http and https addresses are requested; each request
// has a transfer time limit (the setting UpdateTimeoutMs, 15 s by default).
class HttpGet : public QObject
{
    Q_OBJECT

public:
    explicit HttpGet(QObject *parent = nullptr);

    // 0 when the request was sent (the reply arrives later), -1 when the address is not an http
    // or https address, -2 when there is no network manager.
    int get(const QString &url);

signals:
    // One per reply that completed without error.
    void signalGetFinished(QString url, QString body);
    // One per reply that failed (refused, unreachable, TLS failure, error status, time limit).
    void signalGetFailed(QString url);

private slots:
    void slotGetFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager *m_pManager;

    Q_DISABLE_COPY(HttpGet)
};
