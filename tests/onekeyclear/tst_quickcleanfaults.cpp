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
#include "SimControl.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"

#include <QCheckBox>
#include <QDir>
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

QTEST_MAIN(TestQuickCleanFaults)
#include "tst_quickcleanfaults.moc"
