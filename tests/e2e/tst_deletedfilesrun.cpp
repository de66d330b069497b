// Erase Deleted Files from end to end: the real main window against the simulated demo iPhone, from
// the start page through the backup and the loads, the ticked categories, the confirmation, the
// record erases, the restore and the device's restart to the fill passes and the finished page; and
// what stops, failures and a removed device do to a run.

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/DeviceRestartView.h"
#include "CommonModule/EraseSafeConfirm.h"
#include "CommonModule/EraseTabPage.h"
#include "CommonModule/ZmScanResultView.h"
#include "Controller/TaskCallback.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "Platform/ProcessControl.h"
#include "ScreenShot.h"
#include "StartUp.h"
#include "MainWindowTabs.h"
#include "TestDirFixture.h"
#include "UI_Framework/FontSubstitution.h"
#include "WorkerMessages.h"

#include <SimControl.h>
#include <SimPrivateControl.h>

#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using SimControl::Category;

namespace {

const int kRunTimeoutMs = 30000;

QStringList startedJobs()
{
    QStringList jobs;
    for (const std::string &job : SimControl::startedJobs()) {
        jobs << QString::fromStdString(job);
    }
    return jobs;
}

// The device jobs from the first record erase on (the scan's backup and loads left out).
QStringList eraseRunJobs()
{
    const QStringList jobs = startedJobs();
    QStringList run;
    bool started = false;
    for (const QString &job : jobs) {
        started = started || !(job == QLatin1String("Backup") || job.endsWith(QLatin1String(":LoadData")));
        if (started) {
            run << job;
        }
    }
    return run;
}

QStringList eraseOperations()
{
    QStringList operations;
    for (const SimControl::EraseRecord &record : SimControl::eraseLog()) {
        operations << QString::fromStdString(record.operation);
    }
    return operations;
}

template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Records of a category the device holds, deleted and existing.
struct Held
{
    int deleted = 0;
    int existing = 0;
    bool operator==(const Held &other) const { return deleted == other.deleted && existing == other.existing; }
};

Held held(Category category)
{
    return {SimControl::privateRecords(category, true), SimControl::privateRecords(category, false)};
}

char *toString(const Held &value)
{
    return qstrdup(QStringLiteral("%1 deleted, %2 existing").arg(value.deleted).arg(value.existing).toLatin1());
}

} // namespace

class TestDeletedFilesRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullRun_data();
    void fullRun();
    void recordEraseFailureStillFinishes();
    void failure_data();
    void failure();
    void stopOnTheErasePage();
    void stopOnTheFillPage();
    void removal_data();
    void removal();
    void screenshots();

private:
    QStackedWidget *pages() const { return m_model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly); }
    int page() const { return pages()->currentIndex(); }
    // The start page's Scan: the backup and the thirteen loads of the mode run on the device.
    void scan(bool saveScreens = false);
    // Ticks messages, calendar (every event) and the first photo, leaves notes and WeChat alone,
    // and goes on with Erase Now to the confirmation.
    void tickAndEraseNow();
    // Typed word, level (0 High, 1 Medium, 2 Low) and Continue on the confirmation page.
    void confirm(int level, bool saveScreens = false);
    void startRun(int level, bool saveScreens = false);
    QList<ModalScript::Shown> runDialogs() const { return ModalScript::ShownDialogs().mid(m_startDialogs); }

    std::unique_ptr<TestDirFixture> m_dir;
    std::unique_ptr<MainView> m_view;
    ZmEraseDeletedFilesModel *m_model = nullptr;
    ProcessControl::Double m_processes;
    int m_startDialogs = 0;
};

void TestDeletedFilesRun::initTestCase()
{
    WorkerMessages::install();
    InstallFontSubstitutions();
    InitSkinDefaults();
    ProcessControl::setDouble(&m_processes);
}

void TestDeletedFilesRun::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    // The simulated backup keeps its copy in the user's home; the library its pictures too.
    qputenv("HOME", m_dir->path().toLocal8Bit());
    ModalScript::Reset();
    SimControl::reset();
    SimControl::setBackupProcessUsed(false);
    SimControl::detach(0);
    SimControl::waitForNotices();
    MainView::s_iSetLevel = 1;
    ScanIsOverFlag = false;
    m_view = std::make_unique<MainView>();
    m_view->SetLockPollInterval(10);
    m_view->resize(m_view->sizeHint());
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_model = ZmEraseDeletedFilesModel::GetInstance();
    QVERIFY(m_model);
    m_model->pScanDeleteFileResultView->SetResultWaitInterval(0);
    // The demo device comes back from its restart and unlocks by itself.
    SimControl::setRestartTimings(5, 5, 5);
    SimControl::attach(0);
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QTRY_VERIFY(allTabsEnabled(m_view.get()));
    SimControl::clearStartedJobs();
    SimControl::clearEraseLog();
}

void TestDeletedFilesRun::cleanup()
{
    m_view.reset();
    m_model = nullptr;
    MainView::m_bIsRestarting = false;
    MainView::s_iSetLevel = 1;
    ScanIsOverFlag = false;
    SimControl::detach(0);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    ModalScript::Reset();
    m_dir.reset();
}

void TestDeletedFilesRun::scan(bool saveScreens)
{
    QTest::mouseClick(mainWindowTabs(m_view.get())->GetTabBtnPointer(eEraseDeletedDataModel), Qt::LeftButton);
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    QCOMPARE(page(), 0);
    if (saveScreens) {
        saveScreenIfAsked(m_view.get(), QStringLiteral("deleted_run_1_start.png"));
    }
    QSignalSpy lastLoad(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadWeChatData);
    QTest::mouseClick(child<ZmCustomNOButton>(m_model->pEraseTabPage, "pushButton_scan"), Qt::LeftButton);
    QCOMPARE(page(), 2);
    QVERIFY(!allTabsEnabled(m_view.get()));
    // The loads run in order; WeChat's is the last.
    QTRY_VERIFY_WITH_TIMEOUT(lastLoad.count() >= 1, kRunTimeoutMs);
    QCoreApplication::processEvents();
    QCOMPARE(startedJobs().first(), QStringLiteral("Backup"));
}

void TestDeletedFilesRun::tickAndEraseNow()
{
    ZmScanResultView *browser = m_model->pScanDeleteFileResultView;
    {
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        CGlobalData *data = CGlobalData::GetInstance();
        QVERIFY(!data->m_obLSmsSession.isEmpty());
        QVERIFY(!data->m_obLCalendarInfo.isEmpty());
        QVERIFY(data->m_obLPhotoInfo.size() > 1);
        for (SMS_SESSION &session : data->m_obLSmsSession) {
            session.bIsChecked = true;
        }
        for (CALENDAR &event : data->m_obLCalendarInfo) {
            event.bIsChecked = true;
        }
        for (int i = 0; i < data->m_obLPhotoInfo.size(); ++i) {
            data->m_obLPhotoInfo[i].bIsChecked = i == 0;
        }
        // WeChat is erased by its conversations' ticks alone: none ticked leaves it whole.
        for (const WeChatAccount &account : qAsConst(data->m_obLWeChatAccount)) {
            for (const QSharedPointer<WeChatSession> &session : account.vSessions) {
                session->bIsChecked = false;
            }
        }
    }
    // The scan is over once every category has reported; its reports are counted by the browser's
    // collection, which this run stands in for.
    for (bool ZmScanResultView::*flag :
         {&ZmScanResultView::m_bMsgFinished, &ZmScanResultView::m_bCalendarFinished,
          &ZmScanResultView::m_bCallHistoryFinished, &ZmScanResultView::m_bNoteFinished,
          &ZmScanResultView::m_bSafariHistoryFinished, &ZmScanResultView::m_bBookmarkFinished,
          &ZmScanResultView::m_bPhotoFinished, &ZmScanResultView::m_bVoiceMemoFinished,
          &ZmScanResultView::m_bWhatsAppFinished, &ZmScanResultView::m_bViberFinished,
          &ZmScanResultView::m_bLineFinished, &ZmScanResultView::m_bKikFinished, &ZmScanResultView::m_bWeChatFinished}) {
        browser->*flag = true;
    }
    browser->CheckDeleteScanOver();
    QTRY_VERIFY(ScanIsOverFlag);
    for (CStrangeCheckbox *box : {browser->msgBox, browser->callendarBox, browser->photoBox}) {
        box->setCheckState(Qt::Checked);
    }
    browser->noteBox->setCheckState(Qt::Unchecked);
    QVERIFY(QMetaObject::invokeMethod(browser, "OnClickedEraseNowBtn"));
    QCOMPARE(page(), 3);
}

void TestDeletedFilesRun::confirm(int level, bool saveScreens)
{
    EraseSafeConfirm *page3 = m_model->pEraseSafeConfirm;
    SafeLevelSettingDialog::SetNextAnswer(level);
    emit child<QLabel>(page3, "label_level_link")->linkActivated(QStringLiteral("level"));
    QTest::keyClicks(child<QLineEdit>(page3, "lineEdit"), QStringLiteral("delete"));
    if (saveScreens) {
        saveScreenIfAsked(m_view.get(), QStringLiteral("deleted_run_3_confirm.png"));
    }
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    QTest::mouseClick(child<ZmCustomNOButton>(page3, "EraseNowBtn"), Qt::LeftButton);
    m_startDialogs = ModalScript::ShownDialogs().size();
    QCOMPARE(m_model->pEraseSafeConfirm->m_nFillTimes, 2 - level);
    QVERIFY(page() >= 4);
}

void TestDeletedFilesRun::startRun(int level, bool saveScreens)
{
    scan(saveScreens);
    tickAndEraseNow();
    confirm(level, saveScreens);
}

void TestDeletedFilesRun::fullRun_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("passes");
    QTest::newRow("Low: no fill pass") << 2 << 0;
    QTest::newRow("Medium: one fill pass") << 1 << 1;
    QTest::newRow("High: two fill passes") << 0 << 2;
}

// The whole run: the erase jobs of the ticked categories, restore, one connect after the restart,
// the fill passes of the level and the finished page; afterwards the device has lost the deleted
// remnants of the erased categories (calendar: the given events, photos: the ticked one) and keeps
// everything else.
void TestDeletedFilesRun::fullRun()
{
    QFETCH(int, level);
    QFETCH(int, passes);
    const Held messages = held(Category::Messages);
    const Held calendar = held(Category::Calendar);
    const Held photos = held(Category::Photos);
    const Held notes = held(Category::Notes);
    const Held weChat = held(Category::WeChat);
    QVERIFY(messages.deleted > 0 && calendar.deleted > 0 && notes.deleted > 0 && weChat.deleted > 0);
    QSignalSpy visited(pages(), &QStackedWidget::currentChanged);

    startRun(level);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);

    QStringList expected = eraseOperations();
    QCOMPARE(expected, (QStringList {QStringLiteral("Messages:EraseDeletedRecords"),
                                     QStringLiteral("Calendar:EraseDeletedRecords"),
                                     QStringLiteral("Photos:DeleteSeletedRecode")}));
    expected << QStringLiteral("Restore:1") << QStringLiteral("Connect");
    for (int i = 0; i < passes; ++i) {
        expected << QStringLiteral("FillData");
    }
    QCOMPARE(eraseRunJobs(), expected);
    QList<int> seen;
    for (const QList<QVariant> &change : visited) {
        seen << change.at(0).toInt();
    }
    QList<int> pagesExpected {2, 3, 4, 5};
    if (passes > 0) {
        pagesExpected << 6;
    }
    pagesExpected << 9;
    QCOMPARE(seen, pagesExpected);
    QVERIFY(allTabsEnabled(m_view.get()));
    QVERIFY(!MainView::m_bIsRestarting);
    QVERIFY(runDialogs().isEmpty());

    QCOMPARE(held(Category::Messages), (Held {0, messages.existing}));
    QCOMPARE(held(Category::Calendar), (Held {0, calendar.existing}));
    QCOMPARE(held(Category::Photos).deleted + held(Category::Photos).existing, photos.deleted + photos.existing - 1);
    QCOMPARE(held(Category::Notes), notes);
    QCOMPARE(held(Category::WeChat), weChat);

    // Done leads back to the start page, from which a second scan can begin.
    QTest::mouseClick(child<QPushButton>(pages()->widget(9), "pushButton_done"), Qt::LeftButton);
    QCOMPARE(page(), 0);
}

// Every report of a record erase counts as its end, failures included: the run goes on.
void TestDeletedFilesRun::recordEraseFailureStillFinishes()
{
    const Held messages = held(Category::Messages);
    SimControl::setEraseFailure(-36);
    startRun(2);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);
    QCOMPARE(held(Category::Messages), messages);
    QVERIFY(allTabsEnabled(m_view.get()));
}

void TestDeletedFilesRun::failure_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textEnd");
    QTest::newRow("restore") << int(SimControl::Job::Restore) << 7 << "Data Erasing Failed" << "(Error code: 7)";
    // The fill's failure report carries the pass's percentage, not the device's code.
    QTest::newRow("fill") << int(SimControl::Job::FillData) << 9 << "warning"
                          << "Sorry, Fill failed!(Error code: 0)";
}

// A failing restore or fill ends the run on the failure page with the tabs enabled, after a box
// with the code; nothing runs after the failed job.
void TestDeletedFilesRun::failure()
{
    QFETCH(int, job);
    QFETCH(int, code);
    QFETCH(QString, title);
    QFETCH(QString, textEnd);
    SimControl::setFailure(SimControl::Job(job), code);
    ModalScript::PushAnswer(ZmMessageBox::eOK);
    startRun(1);

    QTRY_VERIFY_WITH_TIMEOUT(page() == 8, kRunTimeoutMs);
    QVERIFY(allTabsEnabled(m_view.get()));
    const QList<ModalScript::Shown> shown = runDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, title);
    QVERIFY2(shown[0].text.endsWith(textEnd), qPrintable(shown[0].text));
    QVERIFY(!MainView::m_bIsRestarting);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(eraseRunJobs().last(), job == int(SimControl::Job::Restore) ? QStringLiteral("Restore:1")
                                                                          : QStringLiteral("FillData"));
}

// Stop while the record erases run: the stopped page, no restore.
void TestDeletedFilesRun::stopOnTheErasePage()
{
    SimControl::setStepDelay(30);
    SimControl::setEraseProgressSteps(20);
    startRun(1);
    QCOMPARE(page(), 4);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    QTest::mouseClick(child<QPushButton>(m_model->pDeviceEraseView, "pushButton_2"), Qt::LeftButton);
    QCOMPARE(page(), 7);
    QVERIFY(allTabsEnabled(m_view.get()));
    // The running erase answers the stop at its next notice and ends without a report.
    QTRY_VERIFY(!SimControl::eraseLog().empty());
    QVERIFY(SimControl::eraseLog().front().cancelled);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 7);
    QVERIFY(!startedJobs().contains(QStringLiteral("Restore:1")));
    // Home leads back to the start page.
    QTest::mouseClick(child<QPushButton>(pages()->widget(7), "pushButton"), Qt::LeftButton);
    QCOMPARE(page(), 0);
}

// Stop during the first of two fill passes: the stopped page, and the pass's end that follows
// posts no second pass.
void TestDeletedFilesRun::stopOnTheFillPage()
{
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    startRun(0);
    SimControl::setStepDelay(30);
    QTRY_VERIFY_WITH_TIMEOUT(fillReports.count() >= 2, kRunTimeoutMs);
    QCOMPARE(page(), 6);
    const int64_t freeWhileFilling = SimControl::freeBytes();
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    QTest::mouseClick(child<QPushButton>(pages()->widget(6), "pushButton_2"), Qt::LeftButton);
    QCOMPARE(page(), 7);
    QVERIFY(allTabsEnabled(m_view.get()));
    // The cancelled pass gives its space back as it ends.
    QTRY_VERIFY(SimControl::freeBytes() > freeWhileFilling);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 7);
    QCOMPARE(startedJobs().count(QStringLiteral("FillData")), 1);
}

void TestDeletedFilesRun::removal_data()
{
    QTest::addColumn<int>("job"); // -1: a record erase
    QTest::addColumn<int>("notifications");
    QTest::newRow("at the start of a record erase") << -1 << 0;
    QTest::newRow("during a record erase") << -1 << 2;
    QTest::newRow("during the restore") << int(SimControl::Job::Restore) << 3;
    QTest::newRow("during the fill") << int(SimControl::Job::FillData) << 2;
}

// The device goes away in any phase of the erase: the window ends on the connection page with the
// tabs locked and the feature on its start page, and a device that comes back is connected anew.
void TestDeletedFilesRun::removal()
{
    QFETCH(int, job);
    QFETCH(int, notifications);
    if (job < 0) {
        SimControl::setEraseProgressSteps(3);
        SimControl::setEraseDetachAfter(notifications);
    } else {
        SimControl::setDetachAfter(SimControl::Job(job), notifications);
    }
    // A failure report that reaches a page before the removal does may open its box.
    ModalScript::PushAnswer(ZmMessageBox::eOK);
    startRun(1);

    QTRY_VERIFY_WITH_TIMEOUT(m_view->GetCurrentModelIndex() == eDeviceConnectModel, kRunTimeoutMs);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 0);
    QVERIFY(!anyTabEnabled(m_view.get()));
    QVERIFY(!MainView::m_bIsRestarting);
    if (job < 0) {
        QVERIFY(!startedJobs().contains(QStringLiteral("Restore:1")));
    }

    SimControl::attach(0);
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QVERIFY(allTabsEnabled(m_view.get()));
}

// The screens of a Medium run: start, confirmation, erase progress, restart, fill, finished.
void TestDeletedFilesRun::screenshots()
{
    if (qEnvironmentVariableIsEmpty("ORLIX_SCREENSHOT_DIR")) {
        QSKIP("screenshots are taken only when ORLIX_SCREENSHOT_DIR is set");
    }
    SimControl::setRestartTimings(5, 2000, 5);
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    scan(true);
    tickAndEraseNow();
    SimControl::setStepDelay(60);
    SimControl::setEraseProgressSteps(10);
    confirm(1, true);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 4, kRunTimeoutMs);
    saveScreenIfAsked(m_view.get(), QStringLiteral("deleted_run_4_erasing.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 5, kRunTimeoutMs);
    saveScreenIfAsked(m_view.get(), QStringLiteral("deleted_run_5_restore.png"));
    QTRY_VERIFY_WITH_TIMEOUT(fillReports.count() >= 6, kRunTimeoutMs);
    saveScreenIfAsked(m_view.get(), QStringLiteral("deleted_run_6_fill.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);
    saveScreenIfAsked(m_view.get(), QStringLiteral("deleted_run_7_finished.png"));
}

QTEST_MAIN(TestDeletedFilesRun)
#include "tst_deletedfilesrun.moc"
