
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmStyleTableWidget.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "Controller/Controller.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "OneKeyClear/AppManagerView.h"
#include "OneKeyClear/ExportFolderChoice.h"
#include "OneKeyClear/ImageCompressionFinshed.h"
#include "OneKeyClear/ImageCompressionScanReslut.h"
#include "OneKeyClear/ImageExportBrowseView.h"
#include "OneKeyClear/JunkCleanScanResultView.h"
#include "OneKeyClear/LargeFilesCleanView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmCustomWidget.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "PhoneWindow.h"
#include "ProgramState.h"
#include "QuickCleanApps.h"
#include "ReleasedHistory.h"
#include "ScreenShot.h"
#include "SecondPhone.h"
#include "SimControl.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"
#include "WorkerGate.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPair>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

// Every device job of the quick-cleanup tab, other than the photo jobs, against the simulated demo
// iPhone with a failure code injected or the device removed mid-job: the window never hangs and
// ends where the user can go on: after a failure in the tab with the other tabs unlocked, after a
// removal on the connection page.
class TestQuickCleanFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failingJobs_data();
    void failingJobs();
    void failureForm_data();
    void failureForm();
    void partFailure_data();
    void partFailure();
    void removalRecordsWhatLeft_data();
    void removalRecordsWhatLeft();
    void lateReportsAfterRemoval_data();
    void lateReportsAfterRemoval();

private:
    QStackedWidget *pages() const;
    QPushButton *homeButton(const char *name) const;
    // The home page's figure of the space released so far.
    QString homeSizeShown() const;
    // The removed phone comes back: its home page shows released.
    void backShowsReleased(quint64 released);
    bool otherTabsLocked() const;
    // Starts the job named by action from the home page.
    void startJob(const QString &action);
    // Opens the list of the job named by action (every item ticked; the first three apps for an app
    // removal), with stuckItem makes one of its items an item the device cannot copy or remove, and
    // starts the job; doable counts the items the device can do. beforeStart, when given, runs once
    // the list is open, right before the job is started.
    void startListJob(const QString &action, int *doable, bool stuckItem,
                      const std::function<void()> &beforeStart = {});
    void chooseFolder();
    // Opens the window in language (German installs the built German.qm, English keeps the source
    // texts), with the temporary-files clean's wait for the device's free space off.
    void openIn(const QString &language);

    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    ZmOneKeyClearModel *m_model = nullptr;
    int m_secondPhone = -1;
};

void TestQuickCleanFaults::initTestCase()
{
    PhoneWindow::initTestCase();
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
    QString error;
    m_secondPhone = addSecondPhone(QStringLiteral(":/simdevice"), &error);
    QVERIFY2(m_secondPhone > 0, qPrintable(error));
}

void TestQuickCleanFaults::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    InitSkinDefaults();
    m_window.initWithoutWindow();
}

void TestQuickCleanFaults::cleanup()
{
    m_window.cleanup();
    m_dir.reset();
}

QStackedWidget *TestQuickCleanFaults::pages() const
{
    return m_model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

QPushButton *TestQuickCleanFaults::homeButton(const char *name) const
{
    return pages()->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QLatin1String(name));
}

QString TestQuickCleanFaults::homeSizeShown() const
{
    return pages()->widget(eOneKeyCleanHome)->findChild<QLabel *>(QStringLiteral("labelSize2"))->text();
}

void TestQuickCleanFaults::backShowsReleased(quint64 released)
{
    SimControl::attach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QTRY_COMPARE(pages()->currentIndex(), int(eOneKeyCleanHome));
    QCOMPARE(homeSizeShown(), CommonTools::GetSizeText(released, 2));
}

bool TestQuickCleanFaults::otherTabsLocked() const
{
    auto *tabs = m_window->findChild<ZmTabControlWidget *>(QStringLiteral("widgetLeft"));
    for (int i = 1; i < tabs->GetTabControlBtnNum(); ++i) {
        if (tabs->GetTabBtnPointer(i)->isEnabled()) {
            return false;
        }
    }
    return true;
}

void TestQuickCleanFaults::startJob(const QString &action)
{
    if (action == "quick scan") {
        QTest::mouseClick(homeButton("pushButton"), Qt::LeftButton);
    } else if (action == "junk clean") {
        QTest::mouseClick(homeButton("pushButton_Junk"), Qt::LeftButton);
        QTRY_COMPARE(pages()->currentIndex(), int(eJunkScanResult));
        qobject_cast<JunkCleanScanResultView *>(pages()->widget(eJunkScanResult))->CleanButton()->click();
    } else if (action == "temporary files") {
        QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton);
    } else if (action == "app scan") {
        QTest::mouseClick(homeButton("pushButton_Apps"), Qt::LeftButton);
    } else if (action == "app removal") {
        QTest::mouseClick(homeButton("pushButton_Apps"), Qt::LeftButton);
        QTRY_COMPARE(pages()->currentIndex(), int(eAppScanResult));
        auto *apps = qobject_cast<AppManagerView *>(pages()->widget(eAppScanResult));
        apps->RowBox(0)->CheckBox()->click();
        ModalScript::PushAnswer(ZmMessageBox::eYes);
        apps->RemoveButton()->click();
    } else {
        QTest::mouseClick(homeButton("pushButton_Large"), Qt::LeftButton);
        QTRY_COMPARE(pages()->currentIndex(), int(eLargeFilesScanResult));
        auto *large = qobject_cast<LargeFilesCleanView *>(pages()->widget(eLargeFilesScanResult));
        const QRect cell = large->Table()->visualRect(large->Model()->index(0, 0));
        QTest::mouseClick(large->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(33, 25));
        chooseFolder();
        const char *button = action == "large export" ? "pushButton_exportOnly" : "PushButtonNext";
        QTest::mouseClick(large->findChild<ZmCustomNOButton *>(QLatin1String(button)), Qt::LeftButton);
    }
}

void TestQuickCleanFaults::chooseFolder()
{
    const QString folder = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    ExportFolderChoice::SetNextChooser(
        [folder](QWidget *, const QString &, const QString &, QFileDialog::Options) { return folder; });
}

void TestQuickCleanFaults::openIn(const QString &language)
{
    if (language == QLatin1String("German")) {
        QVERIFY(InstallTranslation(QStringLiteral(ORLIX_BIN_DIR "/German.qm"), language));
    }
    m_window.open(QSize(1100, 720));
    m_model = m_window->findChild<ZmOneKeyClearModel *>();
    QVERIFY(m_model);
    m_model->SetCacheWaitInterval(0);
}

void TestQuickCleanFaults::failingJobs_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("job");
    QTest::addColumn<bool>("removed");    // the device goes mid-job; else the job fails with a code
    QTest::addColumn<QString>("started"); // the device job that must have started
    const struct
    {
        const char *action;
        SimControl::Job job;
        const char *started;
    } jobs[] = {{"quick scan", SimControl::Job::Scan, "Scan:"},
                {"junk clean", SimControl::Job::Clean, "Clean:"},
                {"temporary files", SimControl::Job::Clean, "Clean:tempFiles"},
                {"large export", SimControl::Job::ExportSelected, "ExportSelected:largeFiles"},
                {"large back up and delete", SimControl::Job::ProcessSelected, "ProcessSelected:largeFiles"},
                {"app scan", SimControl::Job::AppScan, "AppScan"},
                {"app removal", SimControl::Job::Uninstall, "Uninstall"}};
    for (const auto &job : jobs) {
        QTest::addRow("%s: failure code", job.action) << job.action << int(job.job) << false << job.started;
        QTest::addRow("%s: device removed", job.action) << job.action << int(job.job) << true << job.started;
    }
}

void TestQuickCleanFaults::failingJobs()
{
    QFETCH(QString, action);
    QFETCH(int, job);
    QFETCH(bool, removed);
    QFETCH(QString, started);
    openIn(QStringLiteral("English"));
    if (QTest::currentTestFailed()) {
        return;
    }
    if (removed) {
        // A removal sends its one notification at its end: the device goes before it.
        SimControl::setDetachAfter(SimControl::Job(job), action == "app removal" ? 0 : 1);
    } else {
        SimControl::setFailure(SimControl::Job(job), 7);
    }
    startJob(action);
    // Messages the end may bring are answered.
    for (int i = 0; i < 4; ++i) {
        ModalScript::PushAnswer(ZmMessageBox::eOK);
    }
    const auto jobStarted = [&started] {
        for (const std::string &name : SimControl::startedJobs()) {
            if (QString::fromStdString(name).startsWith(started)) {
                return true;
            }
        }
        return false;
    };
    QTRY_VERIFY(jobStarted());
    if (removed) {
        QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
        return;
    }
    // The job has ended when the other tabs are open again; the window stays on the tab.
    QTRY_VERIFY(!otherTabsLocked());
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
}

namespace {
// The records of the junk kinds, the temporary files and the large files, by path.
QStringList listedFiles()
{
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    QStringList paths;
    for (int flag : {2, 8, 32, 64, 128, 256, 512}) {
        for (const ScanResultInfo &record : *global->m_obOneKeyScanResult.FileList(flag)) {
            paths.append(record.strPath);
        }
    }
    return paths;
}
} // namespace

void TestQuickCleanFaults::failureForm_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("finished");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("language");
    const struct
    {
        const char *action;
        OneKeyClearPageIndex finished;
        const char *title;
    } jobs[] = {{"junk clean", eJunkCleanFinished, "Cleanup failed!"},
                {"temporary files", eCacheCleanFinished, "Cleanup failed!"},
                {"large export", eLargeFilesExportFinished, "Export failed!"},
                {"large back up and delete", eLargeFilesDeleteFinished, "Deletion failed!"},
                {"app removal", eAppUninstallFinished, "0 app(s) removed, 1 failed."}};
    for (const auto &job : jobs) {
        QTest::addRow("%s", job.action) << job.action << int(job.finished) << job.title << "English";
    }
    // The German forms, for their screenshots and their texts.
    QTest::newRow("junk clean, German") << "junk clean" << int(eJunkCleanFinished) << "Bereinigung fehlgeschlagen!"
                                        << "German";
    QTest::newRow("app removal, German") << "app removal" << int(eAppUninstallFinished)
                                         << "0 App(s) entfernt, 1 fehlgeschlagen."
                                         << "German";
}

// A job that fails ends on its own finished page in the failure form: the stopped mark, no share
// row, no size; nothing counted or written to the history, and what the device kept still listed.
void TestQuickCleanFaults::failureForm()
{
    QFETCH(QString, action);
    QFETCH(int, finished);
    QFETCH(QString, title);
    QFETCH(QString, language);
    openIn(language);
    if (QTest::currentTestFailed()) {
        return;
    }
    if (action == "app removal") {
        QTest::mouseClick(homeButton("pushButton_Apps"), Qt::LeftButton);
        QTRY_COMPARE(pages()->currentIndex(), int(eAppScanResult));
        auto *apps = qobject_cast<AppManagerView *>(pages()->widget(eAppScanResult));
        SimControl::setUninstallFailure(apps->RowBox(0)->GetInfo()->strAppID.toStdString(), 5);
    } else {
        const SimControl::Job job = action == "large export" ? SimControl::Job::ExportSelected
            : action == "large back up and delete"           ? SimControl::Job::ProcessSelected
                                                             : SimControl::Job::Clean;
        SimControl::setFailure(job, 7);
    }
    const int appsBefore = SimControl::appCount();
    startJob(action);
    QTRY_COMPARE(pages()->currentIndex(), finished);
    QTRY_VERIFY(!otherTabsLocked());
    auto *page = qobject_cast<ImageCompressionFinshed *>(pages()->widget(finished));
    QVERIFY(page->IsFailureForm());
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_row1"))->text(), title);
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("m_facebookBtn"))->isVisible());
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_compression_size"))->isVisible(), action == "app removal");
    QCOMPARE(m_model->TotalReleaseSize(), quint64(0));
    std::vector<tagLCInfo> history;
    CommonTools::ReadTimeConfig(history);
    QVERIFY(history.empty());
    int onDevice = 0;
    if (action == "junk clean") {
        for (SimControl::Manager kind : {SimControl::Manager::UserStorageFiles, SimControl::Manager::PhotoCaches,
                                         SimControl::Manager::DownloadedTempFiles, SimControl::Manager::CrashLogs,
                                         SimControl::Manager::ITunesCaches}) {
            onDevice += SimControl::itemCount(kind);
        }
    } else if (action.startsWith("large")) {
        onDevice = SimControl::itemCount(SimControl::Manager::LargeFiles);
    }
    QCOMPARE(listedFiles().size(), onDevice);
    QCOMPARE(SimControl::appCount(), appsBefore);
    QCOMPARE(CGlobalData::GetInstance()->DeviceDetail().nFreeSize, SimControl::freeBytes());
    saveScreenIfAsked(m_window.view(),
                      QStringLiteral("failed-%1-%2.png").arg(QString(action).replace(' ', '-'), language.toLower()));
}

namespace {
// The records of a job's list and the items the device holds of that list: the junk kinds, the
// photos to compress, the large files or the photos to export. The temporary files have no list
// before a quick scan: none is compared.
QPair<int, int> listedAndOnDevice(const QString &action)
{
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    const OneKeyScanResult &lists = global->m_obOneKeyScanResult;
    if (action == "junk clean") {
        int listed = 0;
        int onDevice = 0;
        for (int flag : {32, 64, 128, 256, 512}) {
            listed += global->m_obOneKeyScanResult.FileList(flag)->size();
        }
        for (SimControl::Manager kind : {SimControl::Manager::UserStorageFiles, SimControl::Manager::PhotoCaches,
                                         SimControl::Manager::DownloadedTempFiles, SimControl::Manager::CrashLogs,
                                         SimControl::Manager::ITunesCaches}) {
            onDevice += SimControl::itemCount(kind);
        }
        return {listed, onDevice};
    }
    if (action == "compression") {
        return {lists.m_obLCompressPhotos.size(), SimControl::itemCount(SimControl::Manager::PhotoCompress)};
    }
    if (action.startsWith("large")) {
        return {lists.m_obLLargeFiles.size(), SimControl::itemCount(SimControl::Manager::LargeFiles)};
    }
    if (action.startsWith("photo")) {
        return {lists.m_obLExportPhotos.size(), SimControl::itemCount(SimControl::Manager::Photo)};
    }
    return {0, 0};
}

// Whether a quick-cleanup report is the job's report of an item done: status of flag, or of any
// junk kind when flag is 0.
bool isItemDone(int flag, int status, int reported, int reportedStatus)
{
    const bool ofJob = flag == 0 ? reported >= 32 && reported <= 512 : reported == flag;
    return ofJob && reportedStatus == status;
}

template <class Record>
int ticked(const QList<Record> &list)
{
    return int(std::count_if(list.cbegin(), list.cend(), [](const Record &record) { return record.bIsChecked; }));
}
} // namespace

void TestQuickCleanFaults::startListJob(const QString &action, int *doable, bool stuckItem,
                                        const std::function<void()> &beforeStart)
{
    CGlobalData *global = CGlobalData::GetInstance();
    OneKeyScanResult &lists = global->m_obOneKeyScanResult;
    const auto stick = [stuckItem](const QString &path) {
        if (stuckItem) {
            SimControl::setItemFailure(path.toStdString(), true);
        }
    };
    // The click that starts the job, made once the list is open.
    std::function<void()> start;
    if (action == "app removal") {
        QVERIFY(!stuckItem);
        AppManagerView *apps = nullptr;
        openAppsTicked(pages(), 3, &apps);
        if (QTest::currentTestFailed()) {
            return;
        }
        *doable = 3;
        ModalScript::PushAnswer(ZmMessageBox::eYes);
        start = [apps] { apps->RemoveButton()->click(); };
    } else if (action == "junk clean") {
        QTest::mouseClick(homeButton("pushButton_Junk"), Qt::LeftButton);
        QTRY_COMPARE(pages()->currentIndex(), int(eJunkScanResult));
        auto *junk = qobject_cast<JunkCleanScanResultView *>(pages()->widget(eJunkScanResult));
        const struct
        {
            int flag;
            SimControl::Manager kind;
        } kinds[] = {{32, SimControl::Manager::UserStorageFiles},
                     {64, SimControl::Manager::PhotoCaches},
                     {128, SimControl::Manager::DownloadedTempFiles},
                     {256, SimControl::Manager::CrashLogs},
                     {512, SimControl::Manager::ITunesCaches}};
        for (const auto &kind : kinds) {
            if (junk->Row(kind.flag)->GetCheckBoxState()) {
                *doable += SimControl::itemCount(kind.kind);
            }
        }
        // The first of the photo caches, a kind cleaned as the page opens.
        QVERIFY(junk->Row(64)->GetCheckBoxState());
        {
            QMutexLocker locker(&global->ListMutex());
            stick(lists.FileList(64)->first().strPath);
        }
        start = [junk] { junk->CleanButton()->click(); };
    } else if (action == "temporary files") {
        // One of the demo iPhone's temporary files.
        stick(QStringLiteral("/private/var/mobile/tmp/MediaCache.tmp"));
        *doable = SimControl::itemCount(SimControl::Manager::Cache);
        start = [this] { QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton); };
    } else if (action.startsWith("large")) {
        QTest::mouseClick(homeButton("pushButton_Large"), Qt::LeftButton);
        QTRY_COMPARE(pages()->currentIndex(), int(eLargeFilesScanResult));
        auto *large = qobject_cast<LargeFilesCleanView *>(pages()->widget(eLargeFilesScanResult));
        QTest::mouseClick(large->TitleCheckBox(), Qt::LeftButton);
        {
            QMutexLocker locker(&global->ListMutex());
            *doable = ticked(lists.m_obLLargeFiles);
            QVERIFY(lists.m_obLLargeFiles.at(1).bIsChecked);
            stick(lists.m_obLLargeFiles.at(1).strPath);
        }
        chooseFolder();
        const char *button = action == "large export" ? "pushButton_exportOnly" : "PushButtonNext";
        start = [large, button] {
            QTest::mouseClick(large->findChild<ZmCustomNOButton *>(QLatin1String(button)), Qt::LeftButton);
        };
    } else {
        QTest::mouseClick(homeButton("pushButton_Photos"), Qt::LeftButton);
        QTRY_COMPARE(pages()->currentIndex(), int(eImageScanResult));
        auto *result = qobject_cast<ImageCompressionScanReslut *>(pages()->widget(eImageScanResult));
        chooseFolder();
        if (action == "compression") {
            {
                QMutexLocker locker(&global->ListMutex());
                *doable = lists.m_obLCompressPhotos.size();
                stick(lists.m_obLCompressPhotos.at(1).strPath);
            }
            start = [result] { QTest::mouseClick(result->CompressButton(), Qt::LeftButton); };
        } else {
            QTest::mouseClick(result->ExportButton(), Qt::LeftButton);
            auto *browser = qobject_cast<ImageExportBrowseView *>(pages()->widget(eImageExportBrowse));
            {
                // The browser opens with every photo selected.
                QMutexLocker locker(&global->ListMutex());
                *doable = ticked(lists.m_obLExportPhotos);
                QVERIFY(lists.m_obLExportPhotos.at(1).bIsChecked);
                stick(lists.m_obLExportPhotos.at(1).strPath);
            }
            ZmCustomNOButton *button = action == "photo export" ? browser->ExportOnlyButton() : browser->DeleteButton();
            start = [button] { QTest::mouseClick(button, Qt::LeftButton); };
        }
    }
    if (QTest::currentTestFailed()) {
        return;
    }
    if (beforeStart) {
        beforeStart();
    }
    start();
    // The item made stuck is not done.
    if (stuckItem) {
        --*doable;
    }
}

void TestQuickCleanFaults::partFailure_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("finished");
    QTest::addColumn<QString>("title"); // %1: the items done
    QTest::addColumn<bool>("releases");
    QTest::addColumn<QString>("language");
    const struct
    {
        const char *action;
        OneKeyClearPageIndex finished;
        const char *title;
        bool releases;
    } jobs[] = {{"junk clean", eJunkCleanFinished, "%1 file(s) removed, 1 failed.", true},
                {"temporary files", eCacheCleanFinished, "Cleanup failed!", true},
                {"compression", eImageCompressFinished, "%1 photo(s) compressed, 1 failed.", true},
                {"large export", eLargeFilesExportFinished, "%1 file(s) exported, 1 failed.", false},
                {"large back up and delete", eLargeFilesDeleteFinished, "%1 file(s) deleted, 1 failed.", true},
                {"photo export", eImageExportFinished, "%1 file(s) exported, 1 failed.", false},
                {"photo back up and delete", eImageDeleteFinished, "%1 file(s) deleted, 1 failed.", true}};
    for (const auto &job : jobs) {
        QTest::addRow("%s", job.action) << job.action << int(job.finished) << job.title << job.releases << "English";
    }
    QTest::newRow("large back up and delete, German")
        << "large back up and delete" << int(eLargeFilesDeleteFinished)
        << QString::fromUtf8("%1 Datei(en) gelöscht, 1 fehlgeschlagen.") << true << "German";
    QTest::newRow("compression, German") << "compression" << int(eImageCompressFinished)
                                         << "%1 Foto(s) komprimiert, 1 fehlgeschlagen." << true << "German";
}

// One item the device cannot copy or remove: the job does the others and then fails. Its finished
// page says what was done and what failed and shows the bytes released; the total, the history
// (which the home page shows) and the lists count exactly what left the phone.
void TestQuickCleanFaults::partFailure()
{
    QFETCH(QString, action);
    QFETCH(int, finished);
    QFETCH(QString, title);
    QFETCH(bool, releases);
    QFETCH(QString, language);
    openIn(language);
    if (QTest::currentTestFailed()) {
        return;
    }
    const qint64 freeBefore = SimControl::freeBytes();
    int done = 0;
    startListJob(action, &done, true);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(done > 0);
    QTRY_COMPARE(pages()->currentIndex(), finished);
    QTRY_VERIFY(!otherTabsLocked());
    auto *page = qobject_cast<ImageCompressionFinshed *>(pages()->widget(finished));
    QVERIFY(page->IsFailureForm());
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_row1"))->text(), title.arg(done));
    QVERIFY(!page->findChild<QWidget *>(QStringLiteral("m_facebookBtn"))->isVisible());
    const quint64 released = quint64(SimControl::freeBytes() - freeBefore);
    auto *size = page->findChild<QLabel *>(QStringLiteral("label_compression_size"));
    std::vector<tagLCInfo> history;
    CommonTools::ReadTimeConfig(history);
    if (releases) {
        QVERIFY(released > 0);
        QVERIFY(size->isVisible());
        QCOMPARE(size->text(), CommonTools::GetSizeText(released, 2));
        QCOMPARE(history.size(), size_t(1));
        QCOMPARE(history.front().strAllCleanSize, QString::number(released));
    } else {
        QCOMPARE(released, quint64(0));
        QVERIFY(!size->isVisible());
        QVERIFY(history.empty());
    }
    QCOMPARE(m_model->TotalReleaseSize(), released);
    // What stayed on the device, the item that could not be done among it, is still listed.
    const QPair<int, int> items = listedAndOnDevice(action);
    QCOMPARE(items.first, items.second);
    QCOMPARE(CGlobalData::GetInstance()->DeviceDetail().nFreeSize, SimControl::freeBytes());
    saveScreenIfAsked(
        m_window.view(),
        QStringLiteral("part-failed-%1-%2.png").arg(QString(action).replace(' ', '-'), language.toLower()));

    // Done leads home, whose last-use line shows the history's total.
    QTest::mouseClick(page->findChild<ZmCustomNOButton *>(QStringLiteral("pushButton_done")), Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eOneKeyCleanHome));
    QCOMPARE(homeSizeShown(), CommonTools::GetSizeText(released, 2));
}

void TestQuickCleanFaults::removalRecordsWhatLeft_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("flag");   // the flag of the job's reports; 0: any junk kind
    QTest::addColumn<int>("status"); // the report of an item done
    QTest::addColumn<bool>("releases");
    QTest::addColumn<bool>("afterNotice"); // the window takes in the removal before the last item's report
    const struct
    {
        const char *action;
        int flag;
        int status;
        bool releases;
    } jobs[] = {{"junk clean", 0, 18, true},
                {"temporary files", 2, 18, true},
                {"compression", 2048, 18, true},
                {"large back up and delete", 8200, 18, true},
                {"photo back up and delete", 9216, 18, true},
                {"app removal", 16, 99, true},
                {"large export", 4104, 18, false},
                {"photo export", 5120, 18, false}};
    for (const auto &job : jobs) {
        QTest::addRow("%s, report before the removal", job.action)
            << job.action << job.flag << job.status << job.releases << false;
        QTest::addRow("%s, report after the removal", job.action)
            << job.action << job.flag << job.status << job.releases << true;
    }
}

// The phone is removed after the second item of a job: what left the phone is recorded under that
// phone's group of the history, whichever of the item's report and the removal notice the window
// takes in first; the home page shows it once the phone is back. Exports free nothing and record
// nothing.
void TestQuickCleanFaults::removalRecordsWhatLeft()
{
    QFETCH(QString, action);
    QFETCH(int, flag);
    QFETCH(int, status);
    QFETCH(bool, releases);
    QFETCH(bool, afterNotice);
    openIn(QStringLiteral("English"));
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString phone = CGlobalData::GetInstance()->DeviceDetail().strDeviceID;
    QVERIFY(!phone.isEmpty());
    const qint64 freeBefore = SimControl::freeBytes();
    WorkerGate held(
        [flag, status](int reported, int reportedStatus) { return isItemDone(flag, status, reported, reportedStatus); },
        2);
    int doable = 0;
    startListJob(action, &doable, false);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(doable > 2);
    QVERIFY(held.reached());
    SimControl::detach(0);
    SimControl::waitForNotices();
    if (afterNotice) {
        // The removal notice is queued behind the held report: the window takes it in first.
        m_window->SlotGetDeviceState(0, nullptr);
    }
    QCOMPARE(m_window->GetCurrentModelIndex(), afterNotice ? int(eDeviceConnectModel) : int(eOneKeyClearModel));
    held.open();
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());
    QCoreApplication::processEvents();

    const quint64 released = quint64(SimControl::freeBytes() - freeBefore);
    if (releases) {
        QVERIFY(released > 0);
        compareOnlyHistoryGroup(phone, released);
    } else {
        QCOMPARE(released, quint64(0));
        std::vector<tagLCInfo> history;
        CommonTools::ReadTimeConfig(history);
        QVERIFY(history.empty());
    }
    QCOMPARE(m_model->TotalReleaseSize(), released);

    // Back again, the phone starts a new connection's total; its home page shows what was recorded.
    backShowsReleased(released);
    QCOMPARE(m_model->TotalReleaseSize(), quint64(0));
}

void TestQuickCleanFaults::lateReportsAfterRemoval_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("flag");   // the flag of the job's reports; 0: any junk kind
    QTest::addColumn<int>("status"); // the report of an item done
    QTest::addColumn<bool>("secondPhone");
    const struct
    {
        const char *action;
        int flag;
        int status;
    } jobs[] = {{"junk clean", 0, 18},
                {"large back up and delete", 8200, 18},
                {"photo back up and delete", 9216, 18},
                {"temporary files", 2, 18}};
    for (const auto &job : jobs) {
        QTest::addRow("%s, second phone plugged in", job.action) << job.action << job.flag << job.status << true;
    }
    QTest::newRow("app removal") << "app removal" << 16 << 99 << false;
    QTest::newRow("app removal, second phone plugged in") << "app removal" << 16 << 99 << true;
}

// The phone is removed as soon as the window has taken in the first item or app its job reports,
// and the window takes the removal in at once: at its own pace the phone removes the next one all
// the same and reports it after that. Each app's removal is a job of its own: the worker is held in
// the second app's report, so that the phone goes only once the next removal has run. Everything
// that left the phone is recorded under its group, also while a second phone, plugged in as the job
// started, is connected next: that phone gets no group. The home page shows the phone's figure once
// it is back.
void TestQuickCleanFaults::lateReportsAfterRemoval()
{
    QFETCH(QString, action);
    QFETCH(int, flag);
    QFETCH(int, status);
    QFETCH(bool, secondPhone);
    openIn(QStringLiteral("English"));
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString phone = CGlobalData::GetInstance()->DeviceDetail().strDeviceID;
    QVERIFY(!phone.isEmpty());
    const qint64 freeBefore = SimControl::freeBytes();
    int reports = 0;
    int lateReports = 0;
    const auto itemDone = [flag, status](int reported, int reportedStatus) {
        return isItemDone(flag, status, reported, reportedStatus);
    };
    std::unique_ptr<WorkerGate> nextRemoval;
    if (flag == ONE_KEY_APPS) {
        nextRemoval = std::make_unique<WorkerGate>(itemDone, 2);
    }
    QObject counter;
    // Connected after the model's: the model has taken the first report in when the phone goes.
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond, &counter,
            [this, itemDone, &nextRemoval, &reports, &lateReports](int reported, int reportedStatus, void *) {
                if (!itemDone(reported, reportedStatus)) {
                    return;
                }
                if (++reports > 1) {
                    ++lateReports;
                    return;
                }
                if (nextRemoval) {
                    QVERIFY(nextRemoval->reached());
                }
                SimControl::detach(0);
                SimControl::waitForNotices();
                m_window->SlotGetDeviceState(0, nullptr);
                if (nextRemoval) {
                    nextRemoval->open();
                }
            });
    int doable = 0;
    startListJob(action, &doable, false, [] { SimControl::setStepDelay(300); });
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(doable > 1);
    if (secondPhone) {
        SimControl::attach(m_secondPhone);
    }
    QTRY_VERIFY(reports > 0);
    if (secondPhone) {
        // The second phone is connected after the removed phone's job has ended.
        QTRY_VERIFY(!SimControl::startedJobsOf(m_secondPhone).empty());
        QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    } else {
        QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    }
    QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());
    QCoreApplication::processEvents();
    QVERIFY(lateReports > 0);

    const quint64 released = quint64(SimControl::freeBytes() - freeBefore);
    QVERIFY(released > 0);
    compareOnlyHistoryGroup(phone, released);

    if (secondPhone) {
        QCOMPARE(CGlobalData::GetInstance()->DeviceDetail().strDeviceID, QStringLiteral("second-phone"));
        SimControl::detach(m_secondPhone);
        QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    }
    backShowsReleased(released);
    QCOMPARE(CGlobalData::GetInstance()->DeviceDetail().strDeviceID, phone);
}

QTEST_MAIN(TestQuickCleanFaults)
#include "tst_quickcleanfaults.moc"
