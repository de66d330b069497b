
/*
 * Drives the large-file feature end to end in the real main window. Each case opens the window
 * through PhoneWindow with the simulated demo device, clicks the home page's large-file button and
 * follows the quick-cleanup model's stacked pages by their index. Rows are ticked by clicking
 * inside table cells, and the folder dialog is answered through ExportFolderChoice's next-chooser
 * seam. Results are checked on the page, through SimControl's item count and free bytes, and by
 * the exported files on disk. init gives each case a fresh temporary directory and a windowless
 * harness, and cleanup releases them in the reverse order.
 */
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmStyleComboBox.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "OneKeyClear/ExportFolderChoice.h"
#include "OneKeyClear/LargeFilesCleanView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmCustomWidget.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "PhoneWindow.h"
#include "ScreenShot.h"
#include "SimControl.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include <memory>

// The large-file pages in the real main window against the simulated demo iPhone: the scan fills
// page 24, and its actions run on the device with the folder the user chose.
class TestLargeFilesFlow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once per program: PhoneWindow's shared setup, then a pause of 0 ms for the scan
    // callback so scans do not wait between steps.
    void initTestCase();
    void init();
    void cleanup();

    void scanFillsListPage();
    void hiddenTickedFileStaysOnDevice();
    void exportOnlyEndsOnPage27();
    void backUpAndDeleteEndsOnPage28();
    void deviceWithoutLargeFilesShowsPage23();

private:
    QStackedWidget *pages() const;
    LargeFilesCleanView *listPage() const;
    ZmCustomNOButton *button(const char *name) const;
    // Runs the large-file scan from the home page.
    void runLargeFileScan();
    // Starts the main window with the demo device and runs the large-file scan to page 24.
    void openListPage();
    void tickRows(const QList<int> &rows);
    // The next folder choice answers folder (made first).
    void chooseFolder(const QString &folder);
    // The files exported into folder for the connected device.
    QStringList exportedFiles(const QString &folder) const;

    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    ZmOneKeyClearModel *m_model = nullptr;
};

void TestLargeFilesFlow::initTestCase()
{
    PhoneWindow::initTestCase();
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
}

// Skin defaults are applied again for each case because a task moves the skin's backup path to the
// chosen folder, as hiddenTickedFileStaysOnDevice checks.
void TestLargeFilesFlow::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    InitSkinDefaults();
    m_window.initWithoutWindow();
}

// Releases in the reverse order of init: the window harness first, then the temporary directory.
void TestLargeFilesFlow::cleanup()
{
    m_window.cleanup();
    m_dir.reset();
}

// Direct children only, so a stacked widget nested inside one of the pages is never returned
// instead of the model's own page stack.
QStackedWidget *TestLargeFilesFlow::pages() const
{
    return m_model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// The page at the scan-result index, cast to the list view that owns the table, model and title
// box.
LargeFilesCleanView *TestLargeFilesFlow::listPage() const
{
    return qobject_cast<LargeFilesCleanView *>(pages()->widget(eLargeFilesScanResult));
}

// Looks the button up by object name inside the list page only, so buttons with the same name on
// other pages are not found.
ZmCustomNOButton *TestLargeFilesFlow::button(const char *name) const
{
    return listPage()->findChild<ZmCustomNOButton *>(QLatin1String(name));
}

void TestLargeFilesFlow::runLargeFileScan()
{
    // A failed QVERIFY returns from this helper only, so the calling case carries on and fails at
    // its next check.
    auto *large = pages()->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QStringLiteral("pushButton_Large"));
    QVERIFY(large);
    QTest::mouseClick(large, Qt::LeftButton);
}

void TestLargeFilesFlow::openListPage()
{
    // The window size is the same one QuickCleanWindow::start uses.
    m_window.open(QSize(1100, 720));
    m_model = m_window->findChild<ZmOneKeyClearModel *>();
    QVERIFY(m_model);
    runLargeFileScan();
    // The scan runs in the background, so the page index is polled until the list page appears or
    // QTRY_COMPARE times out.
    QTRY_COMPARE(pages()->currentIndex(), int(eLargeFilesScanResult));
    // The demo fixture yields eight large-file rows, the same eight that SimControl reports as
    // items before any task runs.
    QCOMPARE(listPage()->Model()->rowCount(), 8);
}

void TestLargeFilesFlow::tickRows(const QList<int> &rows)
{
    // visualRect gives the cell in viewport coordinates, so each click goes to the viewport at a
    // fixed offset from the cell's top-left corner in column 0, where the row's tick box lies.
    for (const int row : rows) {
        const QRect cell = listPage()->Table()->visualRect(listPage()->Model()->index(row, 0));
        QTest::mouseClick(listPage()->Table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          cell.topLeft() + QPoint(33, 25));
    }
}

void TestLargeFilesFlow::chooseFolder(const QString &folder)
{
    // The folder is made before it is offered so that the page accepts it. The lambda copies
    // folder, so it outlives this call. The chooser answers only the next dialog, which is why the
    // second export in exportOnlyEndsOnPage27 installs it again.
    QVERIFY(QDir().mkpath(folder));
    ExportFolderChoice::SetNextChooser(
        [folder](QWidget *, const QString &, const QString &, QFileDialog::Options) { return folder; });
}

QStringList TestLargeFilesFlow::exportedFiles(const QString &folder) const
{
    // Exports land in folder/<device folder>/Large. If there is not exactly one device folder, the
    // device folder list itself is returned, so the comparison fails and shows what was found.
    const QStringList devices = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (devices.size() != 1) {
        return devices;
    }
    // Sorted by name with upper case before lower case, which puts "IMG_0412.MOV" before
    // "game-assets.pak".
    return QDir(folder + "/" + devices.at(0) + "/Large").entryList(QDir::Files, QDir::Name);
}

void TestLargeFilesFlow::scanFillsListPage()
{
    openListPage();
    QList<ScanResultInfo> records;
    {
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        // The scan result is guarded by ListMutex. Copying it inside this block holds the lock
        // only for the copy, and the widget checks below run without it.
        records = global->m_obOneKeyScanResult.m_obLLargeFiles;
    }
    QCOMPARE(records.size(), 8);
    ZmCustomWidget *model = listPage()->Model();
    const QString root = gSkin.GetImagePath();
    int thumbnails = 0;
    for (int i = 0; i < records.size(); ++i) {
        const ScanResultInfo &record = records.at(i);
        // Rows follow the records in order: column 2 shows the name, and column 1 holds the
        // picture path under Qt::UserRole.
        QCOMPARE(model->index(i, 2).data().toString(), record.strName);
        const QString picture = model->index(i, 1).data(Qt::UserRole).toString();
        if (!record.strThumbPath.isEmpty()) {
            QCOMPARE(picture, record.strThumbPath);
            ++thumbnails;
        } else if (record.strName.endsWith(QStringLiteral(".MP3"))) {
            // A record without a thumbnail falls back by type. Among this fixture's files only the
            // .MP3 ones expect the default music picture, and the rest expect no picture.
            QCOMPARE(picture, root + "large_files_music_def.png");
        } else {
            QCOMPARE(picture, QString());
        }
        // Only the empty file is below the threshold of an empty size box.
        QCOMPARE(listPage()->Table()->isRowHidden(i), record.llSize == 0);
    }
    // Three of the fixture's eight records carry a thumbnail path.
    QCOMPARE(thumbnails, 3);
    // Loading the list unticks every record, so the title box starts unchecked.
    QCOMPARE(listPage()->TitleCheckBox()->checkState(), Qt::Unchecked);

    // Two files ticked in their boxes: the title box shows a part ticked.
    tickRows({0, 2});
    QCOMPARE(listPage()->TitleCheckBox()->checkState(), Qt::PartiallyChecked);
    QVERIFY(button("PushButtonNext")->isEnabled());
    saveScreenIfAsked(m_window.view(), QStringLiteral("largefiles_page24.png"));
}

void TestLargeFilesFlow::hiddenTickedFileStaysOnDevice()
{
    openListPage();
    // Everything ticked, then only the ".MOV" files shown: the others stay ticked but hidden.
    QTest::mouseClick(listPage()->TitleCheckBox(), Qt::LeftButton);
    auto *combo = listPage()->findChild<ZmStyleComboBox *>(QStringLiteral("comboBox"));
    combo->setCurrentIndex(combo->findText(QStringLiteral(".MOV")));
    // Search applies the chosen type. Rows without ".MOV" are hidden while their records keep the
    // tick the title box gave them.
    QTest::mouseClick(button("pushButton_Search"), Qt::LeftButton);
    const int before = SimControl::itemCount(SimControl::Manager::LargeFiles);
    // Nothing has left the device before the task starts.
    QCOMPARE(before, 8);

    const QString folder = m_dir->filePath(QStringLiteral("chosen"));
    chooseFolder(folder);
    QTest::mouseClick(button("PushButtonNext"), Qt::LeftButton);
    // The switch to the delete page is checked at once, without polling, while the deletion itself
    // is waited for below.
    QCOMPARE(pages()->currentIndex(), int(eLargeFilesDeleteProcess));
    // The chosen folder becomes the skin's backup path, with a trailing slash added.
    QCOMPARE(gSkin.GetBackupPath(), folder + "/");
    // Only the two shown files go: copied to the chosen folder and gone from the device.
    QTRY_COMPARE(SimControl::itemCount(SimControl::Manager::LargeFiles), 6);
    // "Lecture 7.mov" passes the ".MOV" filter because the type is matched against the upper-cased
    // path.
    QTRY_COMPARE(exportedFiles(folder), QStringList({"IMG_0412.MOV", "Lecture 7.mov"}));
}

void TestLargeFilesFlow::exportOnlyEndsOnPage27()
{
    openListPage();
    // IMG_0412.MOV, IMG_0533.MP4 and Holiday Mix.MP3.
    tickRows({0, 1, 2});
    const qint64 freeBefore = SimControl::freeBytes();
    QList<int> reports;
    // The model reports how many files are done after each one, so three ticked files should give
    // 1, 2, 3 in order.
    connect(m_model, &ZmOneKeyClearModel::signalLargeExport, this, [&reports](int done) { reports.append(done); });
    const QString folder = m_dir->filePath(QStringLiteral("export"));
    chooseFolder(folder);
    QTest::mouseClick(button("pushButton_exportOnly"), Qt::LeftButton);
    // The export page is current as soon as the click returns, and the finished page is polled
    // for.
    QCOMPARE(pages()->currentIndex(), int(eLargeFilesExportProcess));
    QTRY_COMPARE(pages()->currentIndex(), int(eLargeFilesExportFinished));
    QCOMPARE(reports, QList<int>({1, 2, 3}));
    QCOMPARE(exportedFiles(folder), QStringList({"Holiday Mix.MP3", "IMG_0412.MOV", "IMG_0533.MP4"}));
    // An export leaves the files on the device.
    QCOMPARE(SimControl::itemCount(SimControl::Manager::LargeFiles), 8);
    // Free space must not change, because an export only copies files.
    QCOMPARE(SimControl::freeBytes(), freeBefore);

    // A second export counts from the start again.
    auto *done =
        pages()->widget(eLargeFilesExportFinished)->findChild<QPushButton *>(QStringLiteral("pushButton_done"));
    QVERIFY(done);
    QTest::mouseClick(done, Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eOneKeyCleanHome));
    runLargeFileScan();
    QTRY_COMPARE(pages()->currentIndex(), int(eLargeFilesScanResult));
    // Row 5 on the rescanned list, exported alone. Clearing reports first makes the expected {1}
    // prove that the count restarts rather than continuing at 4.
    tickRows({5});
    reports.clear();
    chooseFolder(folder);
    QTest::mouseClick(button("pushButton_exportOnly"), Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eLargeFilesExportFinished));
    QCOMPARE(reports, QList<int>({1}));
}

void TestLargeFilesFlow::backUpAndDeleteEndsOnPage28()
{
    openListPage();
    // IMG_0412.MOV and game-assets.pak.
    tickRows({0, 6});
    const qint64 freeBefore = SimControl::freeBytes();
    const QString folder = m_dir->filePath(QStringLiteral("backup"));
    chooseFolder(folder);
    QTest::mouseClick(button("PushButtonNext"), Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), int(eLargeFilesDeleteProcess));
    QTRY_COMPARE(pages()->currentIndex(), int(eLargeFilesDeleteFinished));
    QCOMPARE(exportedFiles(folder), QStringList({"IMG_0412.MOV", "game-assets.pak"}));
    QCOMPARE(SimControl::itemCount(SimControl::Manager::LargeFiles), 6);
    // Free space rises by exactly the two figures added, so a deletion that misses a file or frees
    // space twice fails the comparison.
    QCOMPARE(SimControl::freeBytes(), freeBefore + 641728512 + 503316480);

    // Done hands the shortened list to the page again.
    auto *done =
        pages()->widget(eLargeFilesDeleteFinished)->findChild<QPushButton *>(QStringLiteral("pushButton_done"));
    QVERIFY(done);
    QTest::mouseClick(done, Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eOneKeyCleanHome));
    // The list page is no longer shown, but its model already holds the six records left after the
    // deletion.
    QCOMPARE(listPage()->Model()->rowCount(), 6);
}

void TestLargeFilesFlow::deviceWithoutLargeFilesShowsPage23()
{
    QFile demo(QStringLiteral(ORLIX_SIM_FIXTURES "/demo-iphone.json"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    // The demo fixture is copied with its large-file list emptied, and is added as an extra device
    // instead of changing the demo device.
    QJsonObject fixture = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonObject items = fixture.value(QStringLiteral("items")).toObject();
    items.insert(QStringLiteral("largeFiles"), QJsonArray());
    fixture.insert(QStringLiteral("items"), items);
    // Left detached by every reset: later cases connect only the demo device.
    QJsonObject flags = fixture.value(QStringLiteral("flags")).toObject();
    flags.insert(QStringLiteral("attached"), false);
    fixture.insert(QStringLiteral("flags"), flags);
    QString error;
    // addDevice returns the new device's number, or a negative value with error filled in.
    const int device = SimControl::addDevice(QJsonDocument(fixture).toJson(), QStringLiteral("no-large.json"), &error);
    QVERIFY2(device >= 0, qPrintable(error));
    m_window.build();
    m_window.show();
    m_model = m_window->findChild<ZmOneKeyClearModel *>();
    // The main window is built and shown without attaching the demo device, and only the device
    // without large files is connected.
    m_window.connectPhone(device);
    runLargeFileScan();
    // An empty scan result ends on the no-large-files page, and the list page's model holds no
    // rows.
    QTRY_COMPARE(pages()->currentIndex(), int(eLargeFilesNone));
    QCOMPARE(listPage()->Model()->rowCount(), 0);
    // The extra device is detached and its notices are waited for before cleanup, so the next case
    // starts with only the demo device connected.
    SimControl::detach(device);
    SimControl::waitForNotices();
}

QTEST_MAIN(TestLargeFilesFlow)
#include "tst_largefilesflow.moc"
