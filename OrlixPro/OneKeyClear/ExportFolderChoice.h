#pragma once

#include <QCoreApplication>
#include <QFileDialog>
#include <QString>

#include <functional>

class QWidget;

// The folder choice of the export pages (photo export, photo compression, large files): the user
// picks a folder, which becomes the skin's backup folder that the export tasks write to.
// GUI thread only.
class ExportFolderChoice
{
    Q_DECLARE_TR_FUNCTIONS(ExportFolderChoice)
public:
    using Chooser = std::function<QString(QWidget *parent, const QString &caption, const QString &startFolder,
                                          QFileDialog::Options options)>;
    using WriteTest = std::function<bool(const QString &folder)>;

    // Shows the folder dialog, starting at the skin's backup folder (the application's folder when
    // that one is not writable). A cancelled dialog changes nothing; a folder without write access
    // gets a message and changes nothing, and so does a choice made after a device arrived or left
    // (while the dialog was open, or before with its notice not yet taken in by the screens) or
    // after the program hid parent, the page that asked. Otherwise the folder plus "/" becomes the
    // skin's backup folder and the result is true.
    static bool Choose(QWidget *parent);

    // Test seams, each serving the next Choose() only: chooser answers in place of the dialog, and
    // writeTest answers both write checks of that choice.
    static void SetNextChooser(const Chooser &chooser);
    static void SetNextWriteTest(const WriteTest &writeTest);
};
