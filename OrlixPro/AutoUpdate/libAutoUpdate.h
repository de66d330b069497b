#pragma once

#include <QObject>
#include <QString>

class HttpGet;

// Asks the update-information service for the newest version and the texts and links that
// announce it. The service's query address is the setting UpdateBaseUrl (ending in "verinfo?");
// a query appends "pid=<product>&type=<name>". Each reply is classified by the type name in its
// address and re-emitted as signalGetInfo(type, body): 0 "ver", 1 "info", 2 "link", 3 "exinfo",
// 4 "plink"; a reply to a plain GET of an address without a known type gives 100 and then -1.
class libAutoUpdate : public QObject
{
    Q_OBJECT

public:
    explicit libAutoUpdate(QObject *parent = nullptr);

    // The program's version and its product id at the update service.
    static QString ProgramVersion() { return QStringLiteral("6.0.3.2"); }
    static QString ProductId() { return QStringLiteral("p25"); }

    // The query address of a type (0 to 4) for a product; empty for any other type.
    static QString QueryUrl(const QString &pid, int type);

    // True when text is a dotted number ("6.0.3.10", "7"); surrounding white space is ignored.
    static bool IsVersion(const QString &text);
    // True when the service's version is newer than the current one. Both are dotted numbers and
    // compare number by number (6.0.3.10 is newer than 6.0.3.2, 6.1 equals 6.1.0); a text that is
    // not a version (an error page, an empty answer) is never newer. Surrounding white space (a
    // trailing line break of the answer) is ignored.
    static bool IsNewerVersion(const QString &candidate, const QString &current);

    // The result of HttpGet::get; -1 for a type outside 0 to 4.
    virtual int getInfo(const QString &pid, const int &type);
    // A plain GET of an address an earlier answer returned.
    virtual int getInfo(const QString &url);

signals:
    void signalGetInfo(int type, QString body);
    // A request made through this object failed; the silent start-up check ignores it.
    void signalGetInfoFailed(QString url);

private slots:
    void slotGetInfo(QString url, QString body);

private:
    HttpGet *m_pHttpGet;

    Q_DISABLE_COPY(libAutoUpdate)
};
