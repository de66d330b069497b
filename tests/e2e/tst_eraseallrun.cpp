// Erase All Data from end to end: the real main window against the simulated demo iPhone, from the
// start page through the confirmation, backup, the four erase steps, restore, the device's restart
// and the fill passes to the finished page, and what failures, stops and a removed device do to a run.

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "Controller/TaskCallback.h"
#include "EraseAllData/EraseAllDataProcessView.h"
#include "EraseAllData/EraseAllDataView.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "EraseAllData/ZmEraseAllDataModel.h"
#include "MainView.h"
#include "MainWindowTabs.h"
#include "MessageBoxAnswer.h"
#include "Platform/ProcessControl.h"
#include "ScanRunFixture.h"
#include "ScreenShot.h"

#include <SimControl.h>
#include <SimPrivateControl.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

const QStringList kErase{QStringLiteral("Backup"),     QStringLiteral("EraseStep1"), QStringLiteral("EraseStep2"),
                         QStringLiteral("EraseStep3"), QStringLiteral("EraseStep4"), QStringLiteral("Restore:0")};

using ScanRun::child;
using ScanRun::kStoppablePaceMs;
using ScanRun::pagesSeen;
using ScanRun::startedJobs;

} // namespace

class TestEraseAllRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullRun_data();
    void fullRun();
    void failure_data();
    void failure();
    void stopDuringBackup();
    void stopDuringFill();
    void restartNeverReturns();
    void removal_data();
    void removal();
    void screenshots();

private:
    QStackedWidget *pages() const { return m_model->findChild<QStackedWidget *>(); }
    int page() const { return pages()->currentIndex(); }
    // From the start page of the feature to Continue on the confirmation page, at level (0 High,
    // 1 Medium, 2 Low).
    void startRun(int level, bool saveScreens = false);
    // The dialogs the run showed after Continue.
    QList<ModalScript::Shown> runDialogs() const { return ModalScript::ShownDialogs().mid(m_startDialogs); }

    ScanRun::Window m_window;
    MainView *m_view = nullptr;
    ZmEraseAllDataModel *m_model = nullptr;
    ProcessControl::Double m_processes;
    int m_startDialogs = 0;
};

void TestEraseAllRun::initTestCase()
{
    ScanRun::Window::initTestCase(&m_processes);
}

void TestEraseAllRun::init()
{
    m_window.init();
    m_view = m_window.view();
    m_model = ZmEraseAllDataModel::GetInstance();
    QVERIFY(m_model);
}

void TestEraseAllRun::cleanup()
{
    m_view = nullptr;
    m_model = nullptr;
    m_window.cleanup();
}

void TestEraseAllRun::startRun(int level, bool saveScreens)
{
    auto *tabs = mainWindowTabs(m_view);
    QTest::mouseClick(tabs->GetTabBtnPointer(eEraseAllDataModel), Qt::LeftButton);
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eEraseAllDataModel));
    QCOMPARE(page(), 0);
    if (saveScreens) {
        saveScreenIfAsked(m_view, QStringLiteral("erase_all_run_1_start.png"));
    }
    auto *start = child<ZmCustomNOButton>(pages()->widget(0), "pushButton_scan");
    QVERIFY(start);
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_COMPARE(page(), 1);

    EraseAllDataView *confirm = m_model->m_pEraseAllDataSafe;
    SafeLevelSettingDialog::SetNextAnswer(level);
    emit child<QLabel>(confirm, "label_level_link")->linkActivated(QStringLiteral("level"));
    QTest::keyClicks(child<QLineEdit>(confirm, "lineEdit"), QStringLiteral("delete"));
    if (saveScreens) {
        saveScreenIfAsked(m_view, QStringLiteral("erase_all_run_2_confirm.png"));
    }
    clickAnswering(ZmMessageBox::eYes, child<ZmCustomNOButton>(confirm, "pushButton_erase"));
    m_startDialogs = ModalScript::ShownDialogs().size();
    QCOMPARE(page(), 2);
    QVERIFY(!allTabsEnabled(m_view));
}

void TestEraseAllRun::fullRun_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("passes");
    QTest::newRow("Low: no fill pass") << 2 << 0;
    QTest::newRow("Medium: one fill pass") << 1 << 1;
    QTest::newRow("High: two fill passes") << 0 << 2;
}

// The whole run: the jobs in their order, the pages shown, one connect job after the restart, and
// the device afterwards without its quick-clean items, apps and private records.
void TestEraseAllRun::fullRun()
{
    QFETCH(int, level);
    QFETCH(int, passes);
    QVERIFY(SimControl::itemCount(SimControl::Manager::UserStorageFiles) > 0);
    QVERIFY(SimControl::appCount() > 0);
    QVERIFY(SimControl::privateRecords(SimControl::Category::Messages, false) > 0);
    QSignalSpy visited(pages(), &QStackedWidget::currentChanged);
    QSignalSpy backupProgress(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);

    startRun(level);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 11, 20000);

    QStringList expected = kErase;
    expected << QStringLiteral("Connect");
    for (int i = 0; i < passes; ++i) {
        expected << QStringLiteral("FillData");
    }
    QCOMPARE(startedJobs(), expected);
    QList<int> seen;
    for (const QList<QVariant> &change : visited) {
        seen << change.at(0).toInt();
    }
    QList<int> pagesExpected{1, 2, 7};
    if (passes > 0) {
        pagesExpected << 8;
    }
    pagesExpected << 11;
    QCOMPARE(seen, pagesExpected);
    QVERIFY(backupProgress.count() > 2);
    QCOMPARE(backupProgress.last().at(0).toInt(), 25);
    QVERIFY(allTabsEnabled(m_view));
    QVERIFY(!MainView::m_bIsRestarting);
    QVERIFY(runDialogs().isEmpty());
    QCOMPARE(m_view->GetCurrentModelIndex(), int(eEraseAllDataModel));

    for (SimControl::Manager kind : {SimControl::Manager::UserStorageFiles, SimControl::Manager::PhotoCaches,
                                     SimControl::Manager::DownloadedTempFiles, SimControl::Manager::CrashLogs}) {
        QCOMPARE(SimControl::itemCount(kind), 0);
    }
    QCOMPARE(SimControl::appCount(), 0);
    for (int category = 0; category < int(SimControl::Category::Count); ++category) {
        const auto which = SimControl::Category(category);
        QCOMPARE(SimControl::privateRecords(which, false), 0);
        QCOMPARE(SimControl::privateRecords(which, true), 0);
    }

    // Done leads back to the start page, from which a second run can begin.
    QTest::mouseClick(child<QPushButton>(pages()->widget(11), "pushButton_done"), Qt::LeftButton);
    QCOMPARE(page(), 0);
}

void TestEraseAllRun::failure_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("shownCode");
    QTest::addColumn<int>("finalPage");
    QTest::addColumn<int>("jobsRun");
    const int backup = int(SimControl::Job::Backup);
    QTest::newRow("backup: passcode") << backup << -35 << "Data Analysis Failed" << -35 << 0 << 1;
    QTest::newRow("backup: unnamed code") << backup << 5 << "Data Analysis Failed" << 5 << 0 << 1;
    QTest::newRow("backup: cancelled") << backup << 1003 << QString() << 0 << 4 << 1;
    // The box tells the device's code (5), not the notification's type (98).
    QTest::newRow("erase step 2") << int(SimControl::Job::EraseStep2) << 5 << "Data Erasing Failed" << 5 << 0 << 3;
    QTest::newRow("restore") << int(SimControl::Job::Restore) << 7 << "Data Erasing Failed" << 7 << 0 << 6;
    QTest::newRow("fill") << int(SimControl::Job::FillData) << 9 << QString() << 0 << 9 << 8;
}

// A failing job ends the run with the tabs enabled: a box and the start page, or a failure page.
// Nothing after the failed job runs.
void TestEraseAllRun::failure()
{
    QFETCH(int, job);
    QFETCH(int, code);
    QFETCH(QString, title);
    QFETCH(int, shownCode);
    QFETCH(int, finalPage);
    QFETCH(int, jobsRun);
    SimControl::setFailure(SimControl::Job(job), code);
    startRun(1);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);

    QTRY_VERIFY_WITH_TIMEOUT(allTabsEnabled(m_view), 20000);
    QCOMPARE(page(), finalPage);
    const QList<ModalScript::Shown> shown = runDialogs();
    if (title.isEmpty()) {
        QVERIFY(shown.isEmpty());
    } else {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].title, title);
        QVERIFY2(shown[0].text.endsWith(QStringLiteral("(Error code: %1)").arg(shownCode)), qPrintable(shown[0].text));
    }
    QVERIFY(!MainView::m_bIsRestarting);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QStringList expected = kErase;
    expected << QStringLiteral("Connect") << QStringLiteral("FillData");
    QCOMPARE(startedJobs(), expected.mid(0, jobsRun));
}

// Stop during the backup: the backup answers with its cancel code, and the stopped page follows at
// once ("Operation stopped by user", never "Operation error" first), with the grace over. Home then
// leads to the start page, where the user stays: the grace does not bring the stopped page back.
// Nothing is erased.
void TestEraseAllRun::stopDuringBackup()
{
    SimControl::setStepDelay(kStoppablePaceMs);
    QSignalSpy backupProgress(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    startRun(1);
    auto *progress = qobject_cast<EraseAllDataProcessView *>(pages()->widget(2));
    progress->SetStopGraceInterval(1000);
    QSignalSpy visited(pages(), &QStackedWidget::currentChanged);
    QTRY_VERIFY(backupProgress.count() >= 2);
    clickAnswering(ZmMessageBox::eOK, child<QPushButton>(progress, "pushButton_stop"));

    QTRY_COMPARE(page(), 3);
    QCOMPARE(backupProgress.last().at(0).toInt(), 29);
    QCOMPARE(backupProgress.last().at(1).toInt(), 1003);
    QVERIFY(!progress->IsStopGraceRunning());
    QCOMPARE(pagesSeen(visited), QList<int>{3});
    auto *stopped = pages()->widget(3);
    QCOMPARE(child<QLabel>(stopped, "label_title")->text(), QStringLiteral("Operation stopped by user"));
    QVERIFY(allTabsEnabled(m_view));
    saveScreenIfAsked(m_view, QStringLiteral("erase_all_stopped_during_backup.png"));

    QTest::mouseClick(child<QPushButton>(stopped, "pushButton_home"), Qt::LeftButton);
    QCOMPARE(page(), 0);
    QCOMPARE(pagesSeen(visited), (QList<int>{3, 0}));
    QCOMPARE(startedJobs(), QStringList{QStringLiteral("Backup")});
    QVERIFY(SimControl::appCount() > 0);
}

// Stop during the first of two fill passes: page 10, the pass is cancelled and no second one starts.
void TestEraseAllRun::stopDuringFill()
{
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    SimControl::setStepDelay(30);
    startRun(0);
    QTRY_VERIFY_WITH_TIMEOUT(fillReports.count() >= 2, 20000);
    QCOMPARE(page(), 8);
    const int64_t freeWhileFilling = SimControl::freeBytes();
    clickAnswering(ZmMessageBox::eOK, child<QPushButton>(pages()->widget(8), "pushButton_stop"));
    QCOMPARE(page(), 10);
    QVERIFY(allTabsEnabled(m_view));

    // The cancelled pass gives its space back as it ends.
    QTRY_VERIFY(SimControl::freeBytes() > freeWhileFilling);
    QCoreApplication::processEvents();
    QCOMPARE(page(), 10);
    QCOMPARE(startedJobs().count(QStringLiteral("FillData")), 1);
    QCOMPARE(m_model->m_nFillPassesLeft, 2);
}

// The device never comes back from its restart: the restart page warns once.
void TestEraseAllRun::restartNeverReturns()
{
    SimControl::setRestartTimings(5, -1, -1);
    qobject_cast<EraseAllDataProcessView *>(pages()->widget(7))->SetRestartTimeoutInterval(100);
    startRun(1);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);

    QTRY_VERIFY_WITH_TIMEOUT(runDialogs().size() == 1, 20000);
    QVERIFY(runDialogs().first().text.startsWith(QStringLiteral("Connection timeout!")));
    QCOMPARE(page(), 7);
    QVERIFY(MainView::m_bIsRestarting);
    QVERIFY(!m_model->m_pRestartView->IsRestartTimerRunning());
    QVERIFY(!allTabsEnabled(m_view));
}

void TestEraseAllRun::removal_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("notifications");
    QTest::newRow("during the backup") << int(SimControl::Job::Backup) << 3;
    QTest::newRow("after erase step 1") << int(SimControl::Job::EraseStep1) << 1;
    QTest::newRow("after erase step 3") << int(SimControl::Job::EraseStep3) << 1;
    QTest::newRow("during the restore") << int(SimControl::Job::Restore) << 3;
    QTest::newRow("during the fill") << int(SimControl::Job::FillData) << 2;
}

// The device goes away in any phase of the run: the window ends on the connection page with the
// tabs locked and the feature on its start page, and waits for the next device.
void TestEraseAllRun::removal()
{
    QFETCH(int, job);
    QFETCH(int, notifications);
    SimControl::setDetachAfter(SimControl::Job(job), notifications);
    // A failure report that reaches the feature before the removal does may open its box.
    startRun(1);
    ModalScript::PushAnswer(ZmMessageBox::eOK);

    QTRY_VERIFY_WITH_TIMEOUT(m_view->GetCurrentModelIndex() == eDeviceConnectModel, 20000);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 0);
    QVERIFY(!anyTabEnabled(m_view));
    QVERIFY(!MainView::m_bIsRestarting);

    SimControl::attach(0);
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QVERIFY(allTabsEnabled(m_view));
}

// The screens of a Medium run: start, confirmation, backup progress, restart, fill, finished.
void TestEraseAllRun::screenshots()
{
    SimControl::setStepDelay(40);
    SimControl::setRestartTimings(5, 2000, 5);
    QSignalSpy backupReports(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    startRun(1, true);
    QTRY_VERIFY(backupReports.count() >= 3);
    saveScreenIfAsked(m_view, QStringLiteral("erase_all_run_3_backup.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 7, 20000);
    saveScreenIfAsked(m_view, QStringLiteral("erase_all_run_4_restart.png"));
    QTRY_VERIFY_WITH_TIMEOUT(fillReports.count() >= 6, 20000);
    saveScreenIfAsked(m_view, QStringLiteral("erase_all_run_5_fill.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 11, 20000);
    saveScreenIfAsked(m_view, QStringLiteral("erase_all_run_6_finished.png"));
}

QTEST_MAIN(TestEraseAllRun)
#include "tst_eraseallrun.moc"
