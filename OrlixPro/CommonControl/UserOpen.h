#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

// Opens what the user asked for with a menu entry or a button (a web page, a companion program)
// and, when it cannot be opened, says so in a message box, so that no click goes unanswered.
class UserOpen
{
    Q_DECLARE_TR_FUNCTIONS(UserOpen)

public:
    // Opens url in the web browser. When that fails (no browser set up, not a web address), a box
    // says so and shows the address as selectable text to copy. True when it was opened.
    static bool link(const QUrl &url, QWidget *parent);
    // Opens a link clicked in a text. Such text may come from a file or the network, so only web
    // addresses are opened and anything else is ignored; a web address the browser cannot take is
    // reported as link() reports it. True when it was opened.
    static bool textLink(const QString &link, QWidget *parent);
    // Opens a local folder in the file manager. When that fails (no file manager set up), a box
    // shows the folder's path as selectable text to copy. True when it was opened.
    static bool folder(const QString &path, QWidget *parent);
    // Starts the executable of that name beside OrlixPro. When that fails (not installed, not
    // startable), a box names what the user asked for and the program's path. True when started.
    static bool program(const QString &name, const QStringList &arguments, const QString &what, QWidget *parent);
};
