#include "QuickCleanWindow.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "Global_Class/AppGlobals.h"
#include "OneKeyClear/AppManagerView.h"
#include "OneKeyClear/ExportFolderChoice.h"
#include "OneKeyClear/JunkCleanScanResultView.h"
#include "OneKeyClear/LargeFilesCleanView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmCustomWidget.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "Global_Class/CommonTools.h"
#include "OneKeyClear/ImageCompressionFinshed.h"
#include "ScreenShot.h"
#include "SimControl.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTranslator>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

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

private:
    QStackedWidget *pages() const;
    QPushButton *homeButton(const char *name) const;
    bool otherTabsLocked() const;
    // Starts the job named by action from the home page.
    void startJob(const QString &action);

    std::unique_ptr<TestDirFixture> m_dir;
    std::unique_ptr<MainView> m_view;
    ZmOneKeyClearModel *m_model = nullptr;
};

void TestQuickCleanFaults::initTestCase()
{
    QuickCleanWindow::initTestCase();
}

void TestQuickCleanFaults::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    InitSkinDefaults();
    QuickCleanWindow::reset();
    g_sAppLanguage = QStringLiteral("English");
}

void TestQuickCleanFaults::cleanup()
{
    QuickCleanWindow::tearDown(m_view);
    ExportFolderChoice::SetNextChooser({});
    m_dir.reset();
}

QStackedWidget *TestQuickCleanFaults::pages() const
{
    return QuickCleanWindow::pages(m_model);
}

QPushButton *TestQuickCleanFaults::homeButton(const char *name) const
{
    return pages()->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QLatin1String(name));
}

bool TestQuickCleanFaults::otherTabsLocked() const
{
    auto *tabs = m_view->findChild<ZmTabControlWidget *>(QStringLiteral("widgetLeft"));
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
        QTest::mouseClick(
            large->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(33, 25));
        const QString folder = m_dir->filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(folder));
        ExportFolderChoice::SetNextChooser(
            [folder](QWidget *, const QString &, const QString &, QFileDialog::Options) { return folder; });
        const char *button = action == "large export" ? "pushButton_exportOnly" : "PushButtonNext";
        QTest::mouseClick(large->findChild<ZmCustomNOButton *>(QLatin1String(button)), Qt::LeftButton);
    }
}

void TestQuickCleanFaults::failingJobs_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("job");
    QTest::addColumn<bool>("removed"); // the device goes mid-job; else the job fails with a code
    QTest::addColumn<QString>("started"); // the device job that must have started
    const struct
    {
        const char *action;
        SimControl::Job job;
        const char *started;
    } jobs[] = { { "quick scan", SimControl::Job::Scan, "Scan:" }, { "junk clean", SimControl::Job::Clean, "Clean:" },
        { "temporary files", SimControl::Job::Clean, "Clean:tempFiles" },
        { "large export", SimControl::Job::ExportSelected, "ExportSelected:largeFiles" },
        { "large back up and delete", SimControl::Job::ProcessSelected, "ProcessSelected:largeFiles" },
        { "app scan", SimControl::Job::AppScan, "AppScan" }, { "app removal", SimControl::Job::Uninstall, "Uninstall" } };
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
    QuickCleanWindow::start(m_view, m_model);
    m_model->SetCacheWaitInterval(0);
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
        QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eDeviceConnectModel));
        return;
    }
    // The job has ended when the other tabs are open again; the window stays on the tab.
    QTRY_VERIFY(!otherTabsLocked());
    QCOMPARE(m_view->GetCurrentModelIndex(), int(eOneKeyClearModel));
}

namespace {
// The records of the junk kinds, the temporary files and the large files, by path.
QStringList listedFiles()
{
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    QStringList paths;
    for (int flag : { 2, 8, 32, 64, 128, 256, 512 }) {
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
    } jobs[] = { { "junk clean", eJunkCleanFinished, "Cleanup failed!" },
        { "temporary files", eCacheCleanFinished, "Cleanup failed!" },
        { "large export", eLargeFilesExportFinished, "Export failed!" },
        { "large back up and delete", eLargeFilesDeleteFinished, "Deletion failed!" },
        { "app removal", eAppUninstallFinished, "0 app(s) removed, 1 failed." } };
    for (const auto &job : jobs) {
        QTest::addRow("%s", job.action) << job.action << int(job.finished) << job.title << "English";
    }
    // The German forms, for their screenshots and their texts.
    QTest::newRow("junk clean, German") << "junk clean" << int(eJunkCleanFinished)
                                        << "Bereinigung fehlgeschlagen!" << "German";
    QTest::newRow("app removal, German") << "app removal" << int(eAppUninstallFinished)
                                         << "0 App(s) entfernt, 1 fehlgeschlagen." << "German";
}

// A job that fails ends on its own finished page in the failure form: the stopped mark, no share
// row, no size; nothing counted or written to the history, and what the device kept still listed.
void TestQuickCleanFaults::failureForm()
{
    QFETCH(QString, action);
    QFETCH(int, finished);
    QFETCH(QString, title);
    QFETCH(QString, language);
    QTranslator translator;
    if (language == QLatin1String("German")) {
        QVERIFY(translator.load(QStringLiteral(ORLIX_BIN_DIR "/German.qm")));
        QCoreApplication::installTranslator(&translator);
        g_sAppLanguage = language;
    }
    QuickCleanWindow::start(m_view, m_model);
    m_model->SetCacheWaitInterval(0);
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
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("label_compression_size"))->isVisible(),
        action == "app removal");
    QCOMPARE(m_model->TotalReleaseSize(), quint64(0));
    std::vector<tagLCInfo> history;
    CommonTools::ReadTimeConfig(history);
    QVERIFY(history.empty());
    int onDevice = 0;
    if (action == "junk clean") {
        for (SimControl::Manager kind : { SimControl::Manager::UserStorageFiles, SimControl::Manager::PhotoCaches,
                 SimControl::Manager::DownloadedTempFiles, SimControl::Manager::CrashLogs,
                 SimControl::Manager::ITunesCaches }) {
            onDevice += SimControl::itemCount(kind);
        }
    } else if (action.startsWith("large")) {
        onDevice = SimControl::itemCount(SimControl::Manager::LargeFiles);
    }
    QCOMPARE(listedFiles().size(), onDevice);
    QCOMPARE(SimControl::appCount(), appsBefore);
    QCOMPARE(CGlobalData::GetInstance()->DeviceDetail().nFreeSize, SimControl::freeBytes());
    saveScreenIfAsked(m_view.get(),
        QStringLiteral("failed-%1-%2.png").arg(QString(action).replace(' ', '-'), language.toLower()));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestQuickCleanFaults)
#include "tst_quickcleanfaults.moc"
