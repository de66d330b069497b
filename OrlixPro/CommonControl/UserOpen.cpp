#include "UserOpen.h"

#include "CommonControl/ZmMessageBox.h"
#include "Platform/AppPaths.h"
#include "Platform/ProcessLauncher.h"
#include "Platform/UrlOpener.h"

#include <QDir>

namespace {

// The address or path goes in as plain text on a line of its own, selectable, so the user can
// copy it; it may come from a file, so it is never read as markup.
void tellFailure(const QString &message, const QString &detail, QWidget *parent)
{
    ZmMessageBox box(QString(), QString(), ZmMessageBox::eOK, parent);
    box.changePlainText(message + QStringLiteral("\n\n") + detail);
    box.setTextSelectable();
    box.setIcon(QStringLiteral("/tip_warning.png"));
    box.setModal(true);
    box.exec();
}

} // namespace

bool UserOpen::link(const QUrl &url, QWidget *parent)
{
    if (UrlOpener::openUrl(url)) {
        return true;
    }
    tellFailure(tr("The web page could not be opened in a web browser. You can copy its address and open it "
                   "yourself:"),
                url.toString(), parent);
    return false;
}

bool UserOpen::textLink(const QString &link, QWidget *parent)
{
    const QUrl url(link, QUrl::TolerantMode);
    return UrlOpener::isWebUrl(url) && UserOpen::link(url, parent);
}

bool UserOpen::folder(const QString &path, QWidget *parent)
{
    if (UrlOpener::openFolder(path)) {
        return true;
    }
    tellFailure(tr("The folder could not be opened. You can copy its path and open it yourself:"),
                QDir::toNativeSeparators(path), parent);
    return false;
}

bool UserOpen::program(const QString &name, const QStringList &arguments, const QString &what, QWidget *parent)
{
    if (ProcessLauncher::startBesideExecutable(name, arguments)) {
        return true;
    }
    tellFailure(tr("%1 could not be opened because its program is missing or cannot be started:").arg(what),
                AppPaths::besideExecutable(name), parent);
    return false;
}
