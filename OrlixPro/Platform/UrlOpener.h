#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Opens web links in the default browser and local folders in the file manager.
//
// Links come from files, the update server or the device, so only http and https addresses with a
// host are opened; anything else is refused (or replaced by the caller's default address).
//
// Tests install a capture: while installed, every URL that would be opened is appended to it and
// nothing starts. The failure of an open (no browser, no file manager) is returned, never hidden.
class UrlOpener
{
public:
    static bool isWebUrl(const QUrl &url);

    // Opens url when it is a web address. True when it was opened (or captured).
    static bool openUrl(const QUrl &url);
    // Opens link when it is a web address, otherwise fallback when that is one.
    static bool openUrl(const QString &link, const QString &fallback);
    // The address openUrl(link, fallback) opens: link when it is a web address, otherwise fallback.
    static QUrl webUrlOr(const QString &link, const QString &fallback);
    // Opens an existing local folder in the file manager.
    static bool openFolder(const QString &path);

    // Installs a capture list (nullptr removes it). Returns the one installed before.
    static QList<QUrl> *setCapture(QList<QUrl> *capture);
    // Test seam: the next address that would be opened (or captured) is not, as when no browser
    // is set up, and that open returns false. The hook clears after that one use.
    static void failNext();
};
