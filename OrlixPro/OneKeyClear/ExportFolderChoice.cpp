#include "ExportFolderChoice.h"

#include "CommonControl/ZmMessageBox.h"
#include "Controller/ConnectionGuard.h"
#include "Platform/AppPaths.h"
#include "UI_Framework/CSkin.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {
ExportFolderChoice::Chooser &NextChooser()
{
    static ExportFolderChoice::Chooser chooser;
    return chooser;
}

ExportFolderChoice::WriteTest &NextWriteTest()
{
    static ExportFolderChoice::WriteTest writeTest;
    return writeTest;
}

bool IsWritable(const QString &folder)
{
    return QFileInfo(folder).isWritable();
}

// Where the dialog opens: the backup folder, made first when it does not exist yet (as on a fresh
// home), else the application's folder when the backup folder cannot be written.
QString StartFolder(const QString &backup, const ExportFolderChoice::WriteTest &writable)
{
    if (!QFileInfo(backup).isDir()) {
        QDir().mkpath(backup);
    }
    return writable(backup) ? backup : AppPaths::appDir();
}
} // namespace

bool ExportFolderChoice::Choose(QWidget *parent)
{
    Chooser chooser = &QFileDialog::getExistingDirectory;
    if (NextChooser()) {
        chooser.swap(NextChooser());
    }
    WriteTest writable = &IsWritable;
    if (NextWriteTest()) {
        writable.swap(NextWriteTest());
    }

    // The folder is asked for the export of the connected phone's files: a phone unplugged or
    // replaced meanwhile, or before the click with its notice still on its way, is no longer the one
    // the files were listed on. The page that asked may also have been left while the dialog was open.
    const ConnectionGuard guard;
    const QPointer<QWidget> page(parent);
    const bool pageShown = parent && parent->isVisible();
    const QString backup = gSkin.GetBackupPath();
    const QString start = StartFolder(backup, writable);
    const QString folder = chooser(parent, tr("Open Directory"), start,
                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (folder.isEmpty() || !guard.Held() || (pageShown && !(page && page->isVisible()))) {
        return false;
    }
    if (!writable(folder)) {
        ZmMessageBox box(tr("There is no write permission for this folder, please change to another one."), QString(),
                         ZmMessageBox::eYes, parent);
        box.setButtonText(tr("OK"), tr("Cancel"), tr("OK"), tr("Cancel"));
        box.exec();
        return false;
    }
    gSkin.SetBackupPath(folder + QLatin1Char('/'));
    return true;
}

void ExportFolderChoice::SetNextChooser(const Chooser &chooser)
{
    NextChooser() = chooser;
}

void ExportFolderChoice::SetNextWriteTest(const WriteTest &writeTest)
{
    NextWriteTest() = writeTest;
}
