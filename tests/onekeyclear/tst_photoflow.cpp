
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmStyleComboBox.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "OneKeyClear/ExportFolderChoice.h"
#include "OneKeyClear/ImageCompressionFinshed.h"
#include "OneKeyClear/ImageCompressionScanReslut.h"
#include "OneKeyClear/ImageExportBrowseView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "PhoneWindow.h"
#include "Photos/ImageGraphicsGroup.h"
#include "Photos/ImageGraphicsItem.h"
#include "Photos/ImageListGraphicsView.h"
#include "Photos/PhotoData.h"
#include "ProgramState.h"
#include "ScreenShot.h"
#include "SimControl.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <memory>

namespace {
const qint64 kMiB = 1024 * 1024;
// The demo iPhone's twelve export photos and eight compression candidates.
const int kPhotos = 12;
const int kCandidates = 8;

QStringList exportPhotoNames()
{
    QStringList names;
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    for (const PHOTO_INFO &photo : qAsConst(global->m_obOneKeyScanResult.m_obLExportPhotos)) {
        names.append(photo.strPath.mid(photo.strPath.lastIndexOf(QLatin1Char('/')) + 1));
    }
    names.sort();
    return names;
}
} // namespace

// The photo pages in the real main window against the simulated demo iPhone: the photo scan fills
// the result page and the export browser, and compression, export and back-up-and-delete run on
// the device with the folder the user chose, each ending on its finished page; a failing or
// removed device ends every photo job on a page the user can leave.
class TestPhotoFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scanFillsResultPageAndBrowser();
    void compressionEndsOnPage15();
    void exportOnlyEndsOnPage21();
    void backupAndDeleteEndsOnPage20ThenRescan();
    void folderDialogInTheLanguage_data();
    void folderDialogInTheLanguage();
    void failingJobs_data();
    void failingJobs();

private:
    QStackedWidget *pages() const;
    ImageCompressionScanReslut *resultPage() const;
    ImageExportBrowseView *browser() const;
    ZmTabControlWidget *tabs() const;
    bool otherTabsLocked() const;
    // Starts the main window with the demo device and runs the photo scan to page 12.
    void openResultPage();
    void runPhotoScan();
    // From page 12 to the export browser.
    void openBrowser();
    void chooseFolder(const QString &folder);
    // The files copied into folder's sub folder kind for the connected device.
    QStringList copiedFiles(const QString &folder, const QString &kind) const;
    void clickDone(OneKeyClearPageIndex finished);

    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    ZmOneKeyClearModel *m_model = nullptr;
};

void TestPhotoFlow::initTestCase()
{
    PhoneWindow::initTestCase();
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
}

void TestPhotoFlow::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    InitSkinDefaults();
    m_window.initWithoutWindow();
}

void TestPhotoFlow::cleanup()
{
    m_window.cleanup();
    m_dir.reset();
}

QStackedWidget *TestPhotoFlow::pages() const
{
    return m_model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

ImageCompressionScanReslut *TestPhotoFlow::resultPage() const
{
    return qobject_cast<ImageCompressionScanReslut *>(pages()->widget(eImageScanResult));
}

ImageExportBrowseView *TestPhotoFlow::browser() const
{
    return qobject_cast<ImageExportBrowseView *>(pages()->widget(eImageExportBrowse));
}

ZmTabControlWidget *TestPhotoFlow::tabs() const
{
    return m_window->findChild<ZmTabControlWidget *>(QStringLiteral("widgetLeft"));
}

bool TestPhotoFlow::otherTabsLocked() const
{
    for (int i = 1; i < tabs()->GetTabControlBtnNum(); ++i) {
        if (tabs()->GetTabBtnPointer(i)->isEnabled()) {
            return false;
        }
    }
    return true;
}

void TestPhotoFlow::runPhotoScan()
{
    auto *photos = pages()->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QStringLiteral("pushButton_Photos"));
    QVERIFY(photos);
    QTest::mouseClick(photos, Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eImageScanResult));
}

void TestPhotoFlow::openResultPage()
{
    m_window.open(QSize(1100, 720));
    m_model = m_window->findChild<ZmOneKeyClearModel *>();
    QVERIFY(m_model);
    runPhotoScan();
}

void TestPhotoFlow::openBrowser()
{
    QTest::mouseClick(resultPage()->ExportButton(), Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), int(eImageExportBrowse));
}

void TestPhotoFlow::chooseFolder(const QString &folder)
{
    QVERIFY(QDir().mkpath(folder));
    ExportFolderChoice::SetNextChooser(
        [folder](QWidget *, const QString &, const QString &, QFileDialog::Options) { return folder; });
}

QStringList TestPhotoFlow::copiedFiles(const QString &folder, const QString &kind) const
{
    const QStringList devices = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (devices.size() != 1) {
        return devices;
    }
    return QDir(folder + "/" + devices.at(0) + "/" + kind).entryList(QDir::Files, QDir::Name);
}

void TestPhotoFlow::clickDone(OneKeyClearPageIndex finished)
{
    auto *done = pages()->widget(finished)->findChild<QPushButton *>(QStringLiteral("pushButton_done"));
    QVERIFY(done);
    QTest::mouseClick(done, Qt::LeftButton);
}

void TestPhotoFlow::scanFillsResultPageAndBrowser()
{
    openResultPage();
    // Eight candidates of 3 to 4.75 MiB: 75 % of 31 MiB; twelve photos of 123 MiB.
    QVERIFY(resultPage()->CompressLine()->text().contains(QStringLiteral(">23.25MB<")));
    QVERIFY(resultPage()->ExportLine()->text().contains(QStringLiteral(">123.00MB<")));
    QVERIFY(resultPage()->CompressButton()->isEnabled());
    QVERIFY(resultPage()->ExportButton()->isEnabled());
    saveScreenIfAsked(m_window.view(), QStringLiteral("photos_page12.png"));
    // The browser builds its grid when it is opened: until then no cell points into the list that
    // a new scan empties.
    QVERIFY(browser()->Grid()->groups().isEmpty());
    QCOMPARE(browser()->DateList().size(), 4);

    openBrowser();
    // Photos at 00:00:30 and 23:58:59 of four days, in UTC.
    QCOMPARE(QStringList(browser()->DateList()), QStringList({"2026-10-28", "2026-10-27", "2026-10-26", "2026-10-25"}));
    QCOMPARE(browser()->DayBox()->count(), 4);
    QCOMPARE(browser()->Grid()->groups().size(), 4);
    // The videos of the list carry the play mark, the pictures do not.
    QStringList videos;
    for (ImageGraphicsGroup *group : browser()->Grid()->groups()) {
        for (ImageGraphicsItem *cell : group->allImages()) {
            if (cell->data()->nType != 0) {
                videos.append(QFileInfo(cell->data()->pPhotoInfo->strPath).fileName());
            }
        }
    }
    videos.sort();
    QCOMPARE(videos, (QStringList{QStringLiteral("IMG_0103.MOV"), QStringLiteral("IMG_0107.MOV")}));
    QCOMPARE(browser()->Grid()->selectedItemsCount(), kPhotos);
    QCOMPARE(browser()->SelectAllBox()->checkState(), Qt::Checked);
    QCOMPARE(browser()->CheckCountLabel()->text(), QStringLiteral("12"));
    QCOMPARE(browser()->AllSizeLabel()->text(), QStringLiteral("123.00MB"));
    // The thumbnails arrive from the grid's loader.
    QTRY_VERIFY(browser()->Grid()->thumbnailCount() > 0);
    saveScreenIfAsked(m_window.view(), QStringLiteral("photos_page17.png"));

    QTest::mouseClick(browser()->BackButton(), Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), int(eImageScanResult));
    // Leaving the browser emptied its grid.
    QVERIFY(browser()->Grid()->groups().isEmpty());
}

void TestPhotoFlow::compressionEndsOnPage15()
{
    openResultPage();
    const qint64 freeBefore = SimControl::freeBytes();
    const QString folder = m_dir->filePath(QStringLiteral("compress"));
    chooseFolder(folder);
    // A pace at which the progress pages are seen at work.
    SimControl::setStepDelay(20);
    QTest::mouseClick(resultPage()->CompressButton(), Qt::LeftButton);
    QCOMPARE(gSkin.GetBackupPath(), folder + "/");
    QCOMPARE(pages()->currentIndex(), int(eImageCompressExport));
    QTRY_COMPARE(pages()->currentIndex(), int(eImageCompressProcess));
    saveScreenIfAsked(m_window.view(), QStringLiteral("photos_page14.png"));
    QTRY_COMPARE(pages()->currentIndex(), int(eImageCompressFinished));
    QVERIFY(!otherTabsLocked());
    // The originals are kept in the chosen folder; on the device each shrank to a quarter.
    QCOMPARE(copiedFiles(folder, QStringLiteral("Compress")).size(), kCandidates);
    QCOMPARE(SimControl::freeBytes(), freeBefore + 31 * kMiB * 3 / 4);
    QCOMPARE(SimControl::itemCount(SimControl::Manager::PhotoCompress), 0);
    // The device record, which the device panels show, holds the space freed.
    QCOMPARE(CGlobalData::GetInstance()->DeviceDetail().nFreeSize, SimControl::freeBytes());
    // The finished page counts what the device freed, and the result page's line shows the same.
    const QString released =
        pages()->widget(eImageCompressFinished)->findChild<QLabel *>(QStringLiteral("label_compression_size"))->text();
    QCOMPARE(released, QStringLiteral("23.25MB"));
    QVERIFY2(resultPage()->CompressLine()->text().contains(">" + released + "<"),
             qPrintable(resultPage()->CompressLine()->text()));
    saveScreenIfAsked(m_window.view(), QStringLiteral("photos_page15.png"));
}

void TestPhotoFlow::exportOnlyEndsOnPage21()
{
    openResultPage();
    openBrowser();
    const qint64 freeBefore = SimControl::freeBytes();
    const QString folder = m_dir->filePath(QStringLiteral("export"));
    chooseFolder(folder);
    SimControl::setStepDelay(20);
    QTest::mouseClick(browser()->ExportOnlyButton(), Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), int(eImageExportProcess));
    QVERIFY(otherTabsLocked());
    saveScreenIfAsked(m_window.view(), QStringLiteral("photos_page18.png"));
    QTRY_COMPARE(pages()->currentIndex(), int(eImageExportFinished));
    QVERIFY(!otherTabsLocked());
    QCOMPARE(copiedFiles(folder, QStringLiteral("Export")).size(), kPhotos);
    // An export leaves the photos on the device.
    QCOMPARE(SimControl::itemCount(SimControl::Manager::Photo), kPhotos);
    QCOMPARE(SimControl::freeBytes(), freeBefore);
    saveScreenIfAsked(m_window.view(), QStringLiteral("photos_page21.png"));
}

void TestPhotoFlow::backupAndDeleteEndsOnPage20ThenRescan()
{
    openResultPage();
    openBrowser();
    // The oldest day stays: its three photos unselected, 4 + 3.25 + 3.375 MiB.
    ImageGraphicsGroup *oldest = browser()->Grid()->groups().last();
    QCOMPARE(oldest->date(), QStringLiteral("2026-10-25"));
    for (ImageGraphicsItem *cell : oldest->allImages()) {
        cell->setSelected(false);
    }
    QCOMPARE(browser()->SelectAllBox()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(browser()->CheckCountLabel()->text(), QStringLiteral("9"));
    const QStringList kept = {"IMG_0109.JPG", "IMG_0110.JPG", "IMG_0111.JPG"};

    const qint64 freeBefore = SimControl::freeBytes();
    const QString folder = m_dir->filePath(QStringLiteral("backup"));
    chooseFolder(folder);
    SimControl::setStepDelay(20);
    QTest::mouseClick(browser()->DeleteButton(), Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), int(eImageDeleteProcess));
    saveScreenIfAsked(m_window.view(), QStringLiteral("photos_page19.png"));
    // The records handed to the job left the list; the grid that pointed at them is empty.
    QVERIFY(browser()->Grid()->groups().isEmpty());
    QTRY_COMPARE(pages()->currentIndex(), int(eImageDeleteFinished));
    QVERIFY(!otherTabsLocked());
    QCOMPARE(copiedFiles(folder, QStringLiteral("Export")).size(), kPhotos - kept.size());
    QCOMPARE(SimControl::itemCount(SimControl::Manager::Photo), kept.size());
    QCOMPARE(SimControl::freeBytes(), freeBefore + qint64(128974848) - (3276800 + 3407872 + 3538944));
    QCOMPARE(CGlobalData::GetInstance()->DeviceDetail().nFreeSize, SimControl::freeBytes());
    saveScreenIfAsked(m_window.view(), QStringLiteral("photos_page20.png"));

    // Done leads home; a new photo scan lists only the photos that stayed, and the browser shows them.
    clickDone(eImageDeleteFinished);
    QTRY_COMPARE(pages()->currentIndex(), int(eOneKeyCleanHome));
    runPhotoScan();
    QCOMPARE(exportPhotoNames(), kept);
    openBrowser();
    QCOMPARE(browser()->Grid()->selectedItemsCount(), kept.size());
    QCOMPARE(QStringList(browser()->DateList()), QStringList({"2026-10-25"}));
}

void TestPhotoFlow::folderDialogInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("labels");  // title, "Look in:", "Directory:", "Files of type:"
    QTest::addColumn<QStringList>("buttons"); // accept, cancel
    QTest::addColumn<QStringList>("tips");    // back, forward, parent, new folder, list, details
    QTest::addColumn<QStringList>("columns");
    QTest::newRow("English") << "English" << QStringList{"Open Directory", "Look in:", "Directory:", "Files of type:"}
                             << QStringList{"&Choose", "Cancel"}
                             << QStringList{"Back",      "Forward",    "Parent Directory", "Create New Folder",
                                            "List View", "Detail View"}
                             << QStringList{"Name", "Size", "Type", "Date Modified"};
    QTest::newRow("German") << "German"
                            << QStringList{"Ordner öffnen", "Suchen in:", "Verzeichnis:", "Dateien des Typs:"}
                            << QStringList{"&Auswählen", "Abbrechen"}
                            << QStringList{"Zurück", "Vorwärts", "Übergeordnetes Verzeichnis", "Neuen Ordner erstellen",
                                           "Liste",  "Details"}
                            << QStringList{"Name", "Größe", "Typ", "Änderungsdatum"};
}

// Back Up & Delete asks for the folder in the real folder dialog, which Qt draws: its labels,
// buttons, tool tips and column names are in the program's language. Cancel keeps the browser.
void TestPhotoFlow::folderDialogInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, tips);
    QFETCH(QStringList, columns);
    QVERIFY(InstallTranslation(QStringLiteral(ORLIX_BIN_DIR "/") + language + QStringLiteral(".qm"), language));
    openResultPage();
    openBrowser();

    QStringList shownLabels;
    QStringList shownButtons;
    QStringList shownTips;
    QStringList shownColumns;
    bool answered = false;
    QTimer::singleShot(0, m_window.view(), [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            shownLabels << dialog->windowTitle();
            for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
                auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
                shownLabels << (label ? label->text() : QString());
            }
            if (auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))) {
                for (QDialogButtonBox::StandardButton which : {QDialogButtonBox::Open, QDialogButtonBox::Cancel}) {
                    shownButtons << (box->button(which) ? box->button(which)->text() : QString());
                }
            }
            for (const char *name : {"backButton", "forwardButton", "toParentButton", "newFolderButton",
                                     "listModeButton", "detailModeButton"}) {
                auto *button = dialog->findChild<QToolButton *>(QLatin1String(name));
                shownTips << (button ? button->toolTip() : QString());
            }
            if (auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
                for (int column = 0; column < tree->model()->columnCount(); ++column) {
                    shownColumns << tree->model()->headerData(column, Qt::Horizontal).toString();
                }
            }
        }
        if (modal) {
            modal->close();
        }
        answered = true;
    });
    QTest::mouseClick(browser()->DeleteButton(), Qt::LeftButton);
    QTRY_VERIFY(answered);
    QCOMPARE(shownLabels, labels);
    QCOMPARE(shownButtons, buttons);
    QCOMPARE(shownTips, tips);
    QCOMPARE(shownColumns, columns);
    QCOMPARE(pages()->currentIndex(), int(eImageExportBrowse));
}

void TestPhotoFlow::failingJobs_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("job");
    QTest::addColumn<bool>("removed"); // the device goes mid-job; else the job fails with a code
    QTest::addColumn<int>("finished"); // the page a failure ends on
    QTest::addColumn<QString>("title");
    const struct
    {
        const char *name;
        SimControl::Job job;
        OneKeyClearPageIndex finished;
        const char *title;
    } actions[] = {{"compress", SimControl::Job::ProcessSelected, eImageCompressFinished, "Compression failed!"},
                   {"export only", SimControl::Job::ExportSelected, eImageExportFinished, "Export failed!"},
                   {"backup and delete", SimControl::Job::ProcessSelected, eImageDeleteFinished, "Deletion failed!"}};
    for (const auto &action : actions) {
        QTest::addRow("%s: failure code", action.name)
            << action.name << int(action.job) << false << int(action.finished) << action.title;
        QTest::addRow("%s: device removed", action.name)
            << action.name << int(action.job) << true << int(action.finished) << action.title;
    }
}

void TestPhotoFlow::failingJobs()
{
    QFETCH(QString, action);
    QFETCH(int, job);
    QFETCH(bool, removed);
    QFETCH(int, finished);
    QFETCH(QString, title);
    openResultPage();
    if (removed) {
        SimControl::setDetachAfter(SimControl::Job(job), 1);
    } else {
        SimControl::setFailure(SimControl::Job(job), 7);
    }
    chooseFolder(m_dir->filePath(QStringLiteral("out")));
    if (action == "compress") {
        QTest::mouseClick(resultPage()->CompressButton(), Qt::LeftButton);
    } else {
        openBrowser();
        QTest::mouseClick(action == "export only" ? browser()->ExportOnlyButton() : browser()->DeleteButton(),
                          Qt::LeftButton);
    }
    if (removed) {
        QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
        return;
    }
    // The job's own finished page in its failure form: nothing released, nothing recorded, and
    // every photo still on the device still listed.
    QTRY_COMPARE(pages()->currentIndex(), finished);
    QVERIFY(!otherTabsLocked());
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    auto *page = qobject_cast<ImageCompressionFinshed *>(pages()->widget(finished));
    QVERIFY(page->IsFailureForm());
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_row1"))->text(), title);
    QVERIFY(!page->findChild<QLabel *>(QStringLiteral("label_compression_size"))->isVisible());
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("m_facebookBtn"))->isVisible());
    QCOMPARE(m_model->TotalReleaseSize(), quint64(0));
    std::vector<tagLCInfo> history;
    CommonTools::ReadTimeConfig(history);
    QVERIFY(history.empty());
    CGlobalData *global = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&global->ListMutex());
        QCOMPARE(global->m_obOneKeyScanResult.m_obLExportPhotos.size(), kPhotos);
        QCOMPARE(global->m_obOneKeyScanResult.m_obLCompressPhotos.size(), kCandidates);
    }
    QCOMPARE(global->DeviceDetail().nFreeSize, SimControl::freeBytes());
    saveScreenIfAsked(m_window.view(), QStringLiteral("failed-page%1.png").arg(finished));
}

QTEST_MAIN(TestPhotoFlow)
#include "tst_photoflow.moc"
