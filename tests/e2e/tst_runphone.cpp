// A run belongs to its phone, in the real main window with the simulated demo iPhone: a second phone
// plugged in at any stage of a run neither disturbs the run nor receives any of its jobs, only the
// run's own phone is taken back after its restart, and when the run's phone leaves, a phone still
// plugged in is connected. The tab bar follows one rule: for every feature, the other tabs are locked
// while its work runs or its confirmation is shown and come back when the work ends, fails or is
// stopped or the confirmation is left; without a phone no tab is usable.

#include "ScanRunFixture.h"

#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ResultBrowser/ScanAnalyzeView.h"
#include "Controller/Controller.h"
#include "EraseAllData/EraseAllDataView.h"
#include "EraseAllData/ZmEraseAllDataModel.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "WorkerGate.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace ScanRun;
using SimControl::Category;

namespace {

// The work whose tab lock a row follows.
enum class Work { QuickScan, EraseAll, PrivateScan, PrivateErase, FragmentsScan };
// How the work ends.
enum class Ending { Stop, Cancel, End, Failure, Removal };

// The enabled state of the five feature tabs, "1" for an enabled tab, e.g. "01000".
QString tabState(MainView *view)
{
    ZmTabControlWidget *tabs = mainWindowTabs(view);
    QString state;
    for (int i = 0; i < tabs->GetTabControlBtnNum(); ++i) {
        state += tabs->GetTabBtnPointer(i)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return state;
}

// Only the tab of the feature at index is usable.
QString lockedOn(int index)
{
    QString state(5, QLatin1Char('0'));
    state[index] = QLatin1Char('1');
    return state;
}

const QString kAllTabs = QStringLiteral("11111");
const QString kNoTab = QStringLiteral("00000");

QStringList jobsOf(int phone)
{
    QStringList jobs;
    for (const std::string &job : SimControl::startedJobsOf(phone)) {
        jobs << QString::fromStdString(job);
    }
    return jobs;
}

// The records of each category a phone holds, deleted and existing.
QList<Held> recordsOf(int phone)
{
    QList<Held> records;
    for (int category = 0; category < int(Category::Count); ++category) {
        records << Held{SimControl::privateRecords(Category(category), true, phone),
                        SimControl::privateRecords(Category(category), false, phone)};
    }
    return records;
}

} // namespace

Q_DECLARE_METATYPE(Work)
Q_DECLARE_METATYPE(Ending)

class TestRunPhone : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tabRule_data();
    void tabRule();
    void secondPhoneDuringRecordErase_data();
    void secondPhoneDuringRecordErase();
    void secondPhoneDuringEraseAll();
    void runPhoneLeavesAndTheOtherConnects();
    void cutScanReadsNoOtherPhone();
    void secondPhoneWhileNothingRuns();

private:
    MainView *view() const { return m_window.view(); }
    Feature privateData() const;
    QStackedWidget *quickPages() const;
    ZmEraseAllDataModel *eraseAll() const;
    QStackedWidget *pagesOf(int model) const;
    // Starts the work from its page as the user does; the tabs are then locked on its feature.
    void start(Work work, Ending ending);
    // Ends the started work the way ending says and waits until it has.
    void end(Work work, Ending ending);
    // Erase All Data from its start page, Continue answered, at level (0 High, 1 Medium, 2 Low).
    void startEraseAll(int level);

    ProcessControl::Double m_processes;
    Window m_window;
    int m_secondPhone = -1;
};

void TestRunPhone::initTestCase()
{
    Window::initTestCase(&m_processes);
    QString error;
    m_secondPhone = addSecondPhone(QStringLiteral(ORLIX_SIM_FIXTURES), &error);
    QVERIFY2(m_secondPhone > 0, qPrintable(error));
}

void TestRunPhone::init()
{
    m_window.init();
}

void TestRunPhone::cleanup()
{
    m_window.cleanup();
}

Feature TestRunPhone::privateData() const
{
    ZmErasePrivateDataModel *model = ZmErasePrivateDataModel::GetInstance();
    model->BuildPages();
    return {eErasePrivateDataModel,   model,
            model->pEraseTabPage,     model->pScanPrivateFileResultView,
            model->pEraseSafeConfirm, model->pDeviceEraseView};
}

QStackedWidget *TestRunPhone::quickPages() const
{
    return pagesOf(eOneKeyClearModel);
}

ZmEraseAllDataModel *TestRunPhone::eraseAll() const
{
    ZmEraseAllDataModel *model = ZmEraseAllDataModel::GetInstance();
    model->BuildPages();
    return model;
}

QStackedWidget *TestRunPhone::pagesOf(int model) const
{
    auto *feature = qobject_cast<ZmModel *>(
        view()->findChild<QStackedWidget *>(QStringLiteral("widgetMain"))->widget(model));
    feature->BuildPages();
    return feature->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

void TestRunPhone::startEraseAll(int level)
{
    ZmEraseAllDataModel *model = eraseAll();
    QStackedWidget *pages = pagesOf(eEraseAllDataModel);
    QTest::mouseClick(mainWindowTabs(view())->GetTabBtnPointer(eEraseAllDataModel), Qt::LeftButton);
    QTest::mouseClick(child<ZmCustomNOButton>(pages->widget(0), "pushButton_scan"), Qt::LeftButton);
    QTRY_COMPARE(pages->currentIndex(), 1);
    EraseAllDataView *confirm = model->m_pEraseAllDataSafe;
    SafeLevelSettingDialog::SetNextAnswer(level);
    emit child<QLabel>(confirm, "label_level_link")->linkActivated(QStringLiteral("level"));
    QTest::keyClicks(child<QLineEdit>(confirm, "lineEdit"), QStringLiteral("delete"));
    clickAnswering(ZmMessageBox::eYes, child<ZmCustomNOButton>(confirm, "pushButton_erase"));
    QCOMPARE(pages->currentIndex(), 2);
}

void TestRunPhone::start(Work work, Ending ending)
{
    // A run that is to be stopped or left runs long enough for that.
    if (ending == Ending::Stop || ending == Ending::Removal) {
        SimControl::setStepDelay(40);
    }
    switch (work) {
    case Work::QuickScan: {
        auto *scan = quickPages()->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QStringLiteral("pushButton"));
        QVERIFY(scan);
        QTest::mouseClick(scan, Qt::LeftButton);
        QCOMPARE(quickPages()->currentIndex(), int(eQuickScanProcess));
        QCOMPARE(tabState(view()), lockedOn(eOneKeyClearModel));
        break;
    }
    case Work::EraseAll:
        startEraseAll(2);
        QCOMPARE(tabState(view()), lockedOn(eEraseAllDataModel));
        break;
    case Work::PrivateScan: {
        const Feature feature = privateData();
        feature.browser->SetResultWaitInterval(0);
        QTest::mouseClick(mainWindowTabs(view())->GetTabBtnPointer(feature.index), Qt::LeftButton);
        QTest::mouseClick(child<ZmCustomNOButton>(feature.start, "pushButton_scan"), Qt::LeftButton);
        QCOMPARE(feature.page(), 2);
        QCOMPARE(tabState(view()), lockedOn(eErasePrivateDataModel));
        break;
    }
    case Work::PrivateErase: {
        const Feature feature = privateData();
        const int delay = ending == Ending::Stop || ending == Ending::Removal ? 40 : -1;
        SimControl::setStepDelay(-1);
        m_window.scan(feature);
        QTRY_VERIFY(child<ZmCustomNOButton>(feature.browser, "btnEraseNow")->isEnabled());
        QTRY_COMPARE(tabState(view()), kAllTabs);
        QTest::mouseClick(child<ZmCustomNOButton>(feature.browser, "btnEraseNow"), Qt::LeftButton);
        QCOMPARE(feature.page(), 3);
        // The confirmation locks the tabs while it is shown.
        QCOMPARE(tabState(view()), lockedOn(eErasePrivateDataModel));
        if (ending != Ending::Cancel) {
            SimControl::setStepDelay(delay);
            m_window.confirm(feature, 2);
            QCOMPARE(tabState(view()), lockedOn(eErasePrivateDataModel));
        }
        break;
    }
    case Work::FragmentsScan: {
        QStackedWidget *pages = pagesOf(eEraseFragmentDataModel);
        ZmEraseFragmentDataModel::GetInstance()->SetWaitInterval(0);
        // The page's own return comes much later: the tabs must not wait for it.
        qobject_cast<ScanAnalyzeView *>(pages->widget(1))->SetReturnDelay(60000);
        QTest::mouseClick(mainWindowTabs(view())->GetTabBtnPointer(eEraseFragmentDataModel), Qt::LeftButton);
        QTest::mouseClick(child<ZmCustomNOButton>(pages->widget(0), "pushButton_scan"), Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(tabState(view()), lockedOn(eEraseFragmentDataModel));
        break;
    }
    }
}

void TestRunPhone::end(Work work, Ending ending)
{
    if (ending == Ending::Removal) {
        // The running job may report its failure before the window hears of the removal: its
        // message is answered.
        ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
        SimControl::detach(0);
        QTRY_COMPARE(view()->GetCurrentModelIndex(), int(eDeviceConnectModel));
        return;
    }
    switch (work) {
    case Work::QuickScan:
        if (ending == Ending::Stop) {
            QTRY_VERIFY(!startedJobs().isEmpty());
            auto *progress = quickPages()->widget(eQuickScanProcess);
            clickAnswering(ZmMessageBox::eYes, child<ZmCustomNOButton>(progress, "btnStop"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(quickPages()->currentIndex(), int(eQuickScanResult), kRunTimeoutMs);
        break;
    case Work::EraseAll: {
        QStackedWidget *pages = pagesOf(eEraseAllDataModel);
        if (ending == Ending::Stop) {
            QTRY_VERIFY(startedJobs().contains(QStringLiteral("Backup")));
            clickAnswering(ZmMessageBox::eOK, child<QPushButton>(pages->widget(2), "pushButton_stop"));
            QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), 3, kRunTimeoutMs);
        } else if (ending == Ending::Failure) {
            QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), 0, kRunTimeoutMs);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), 11, kRunTimeoutMs);
        }
        break;
    }
    case Work::PrivateScan: {
        const Feature feature = privateData();
        auto *eraseNow = child<ZmCustomNOButton>(feature.browser, "btnEraseNow");
        if (ending == Ending::Stop) {
            QTRY_VERIFY(startedJobs().filter(QStringLiteral("LoadData")).size() >= 2);
            clickAnswering(ZmMessageBox::eYes, child<QPushButton>(feature.browser, "pushButton_2"));
            QTRY_VERIFY(child<ZmCustomNOButton>(feature.browser, "btnBack")->isEnabled());
        } else if (ending == Ending::Failure) {
            QTRY_COMPARE_WITH_TIMEOUT(feature.page(), 0, kRunTimeoutMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(eraseNow->isEnabled(), kRunTimeoutMs);
        }
        QCOMPARE(feature.page(), ending == Ending::Failure ? 0 : 2);
        break;
    }
    case Work::PrivateErase: {
        const Feature feature = privateData();
        if (ending == Ending::Cancel) {
            QTest::mouseClick(child<ZmCustomNOButton>(feature.confirm, "CancelBtn"), Qt::LeftButton);
            QCOMPARE(feature.page(), 2);
        } else if (ending == Ending::Stop) {
            QTRY_VERIFY(startedJobs().filter(QStringLiteral("Delete")).size()
                            + startedJobs().filter(QStringLiteral("Erase")).size()
                        >= 1);
            clickAnswering(ZmMessageBox::eYes, child<QPushButton>(feature.erasing, "pushButton_2"));
            QTRY_COMPARE_WITH_TIMEOUT(feature.page(), 7, kRunTimeoutMs);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(feature.page(), ending == Ending::Failure ? 8 : 9, kRunTimeoutMs);
        }
        break;
    }
    case Work::FragmentsScan: {
        QStackedWidget *pages = pagesOf(eEraseFragmentDataModel);
        if (ending == Ending::Stop) {
            QTRY_VERIFY(startedJobs().contains(QStringLiteral("Backup")));
            clickAnswering(ZmMessageBox::eYes, child<QPushButton>(pages->widget(1), "pushButton_2"));
            QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), 0, kRunTimeoutMs);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), ending == Ending::Failure ? 0 : 2, kRunTimeoutMs);
        }
        break;
    }
    }
}

void TestRunPhone::tabRule_data()
{
    QTest::addColumn<Work>("work");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<QString>("tabsAfter");
    const struct
    {
        const char *name;
        Work work;
        QList<Ending> endings;
    } works[] = {
        {"quick scan", Work::QuickScan, {Ending::Stop, Ending::End, Ending::Failure, Ending::Removal}},
        {"erase all data", Work::EraseAll, {Ending::Stop, Ending::End, Ending::Failure, Ending::Removal}},
        {"private data scan", Work::PrivateScan, {Ending::Stop, Ending::End, Ending::Failure, Ending::Removal}},
        {"private data erase",
         Work::PrivateErase,
         {Ending::Cancel, Ending::Stop, Ending::End, Ending::Failure, Ending::Removal}},
        {"fragments scan", Work::FragmentsScan, {Ending::Stop, Ending::End, Ending::Failure, Ending::Removal}},
    };
    const char *endingNames[] = {"Stop", "Cancel", "end", "failure", "removal"};
    for (const auto &row : works) {
        for (Ending ending : row.endings) {
            QTest::newRow(qPrintable(
                QStringLiteral("%1, %2").arg(QLatin1String(row.name), QLatin1String(endingNames[int(ending)]))))
                << row.work << ending << (ending == Ending::Removal ? kNoTab : kAllTabs);
        }
    }
}

// The tabs a feature's work locks come back however the work ends; without its phone none is usable.
void TestRunPhone::tabRule()
{
    QFETCH(Work, work);
    QFETCH(Ending, ending);
    QFETCH(QString, tabsAfter);
    const bool backupFails = ending == Ending::Failure && work != Work::QuickScan && work != Work::PrivateErase;
    if (ending == Ending::Failure) {
        if (work == Work::QuickScan) {
            SimControl::setFailure(SimControl::Job::Scan, 5);
        } else if (work == Work::PrivateErase) {
            SimControl::setEraseFailure(5);
        } else {
            SimControl::setFailure(SimControl::Job::Backup, -40);
        }
    }
    start(work, ending);
    if (QTest::currentTestFailed()) {
        return;
    }
    // The backup's failure message, shown once the failure is reported, is answered.
    if (backupFails) {
        ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    }
    end(work, ending);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_COMPARE(tabState(view()), tabsAfter);
    // The work is over: nothing more changes the tabs.
    SimControl::waitForNotices();
    QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());
    QCoreApplication::processEvents();
    QCOMPARE(tabState(view()), tabsAfter);
}

void TestRunPhone::secondPhoneDuringRecordErase_data()
{
    QTest::addColumn<QString>("stage");
    QTest::newRow("record erases") << "erases";
    QTest::newRow("restore") << "restore";
    QTest::newRow("restart") << "restart";
    QTest::newRow("fill pass") << "fill";
}

// Another phone plugged in while a record erase runs on the first: the run goes on to its finished
// page on the first phone, whose restore, connection and fill pass follow; the second one receives
// no job and keeps every record.
void TestRunPhone::secondPhoneDuringRecordErase()
{
    QFETCH(QString, stage);
    const Feature feature = privateData();
    const QList<Held> secondBefore = recordsOf(m_secondPhone);
    QVERIFY(SimControl::privateRecords(Category::Messages, false, 0) > 0);
    m_window.scan(feature);
    QTRY_VERIFY(child<ZmCustomNOButton>(feature.browser, "btnEraseNow")->isEnabled());
    QTest::mouseClick(child<ZmCustomNOButton>(feature.browser, "btnEraseNow"), Qt::LeftButton);
    QSignalSpy features(view()->findChild<QStackedWidget *>(QStringLiteral("widgetMain")),
                        &QStackedWidget::currentChanged);
    SimControl::clearStartedJobs();
    SimControl::setStepDelay(20);
    if (stage == QLatin1String("restart")) {
        // The first phone leaves for its restart and comes back only when the test brings it.
        SimControl::setRestartTimings(1, -1, -1);
    }
    m_window.confirm(feature, 1);

    if (stage == QLatin1String("erases")) {
        QCOMPARE(feature.page(), 4);
    } else if (stage == QLatin1String("restore")) {
        QTRY_VERIFY_WITH_TIMEOUT(jobsOf(0).contains(QStringLiteral("Restore:1")), kRunTimeoutMs);
    } else if (stage == QLatin1String("restart")) {
        QTRY_VERIFY_WITH_TIMEOUT(MainView::m_bIsRestarting && !SimControl::attached(0), kRunTimeoutMs);
        SimControl::waitForNotices();
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(jobsOf(0).contains(QStringLiteral("FillData")), kRunTimeoutMs);
    }
    SimControl::attach(m_secondPhone);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(view()->GetCurrentModelIndex(), int(eErasePrivateDataModel));
    if (stage == QLatin1String("restart")) {
        // The run still waits for its own phone, and its watchdog runs for it.
        QVERIFY(MainView::m_bIsRestarting);
        DeviceRestartView *restart = ZmErasePrivateDataModel::GetInstance()->pDeviceRestartView;
        QCOMPARE(feature.page(), 5);
        QVERIFY(restart->Watchdog()->isActive());
        QVERIFY(!jobsOf(m_secondPhone).contains(QStringLiteral("Connect")));
        SimControl::attach(0);
    }

    QTRY_COMPARE_WITH_TIMEOUT(feature.page(), 9, kRunTimeoutMs);
    QCOMPARE(features.count(), 0);
    QCOMPARE(tabState(view()), kAllTabs);
    const QStringList first = jobsOf(0);
    QCOMPARE(first.mid(first.indexOf(QStringLiteral("Restore:1"))),
             QStringList({QStringLiteral("Restore:1"), QStringLiteral("Connect"), QStringLiteral("FillData")}));
    QCOMPARE(jobsOf(m_secondPhone), QStringList());
    QCOMPARE(recordsOf(m_secondPhone), secondBefore);
    QCOMPARE(SimControl::privateRecords(Category::Messages, false, 0), 0);
}

// Erase All Data with another phone plugged in while the first is erased and while it restarts:
// the first phone is erased, restored and filled and the finished page shows; the second phone
// receives no job and keeps its records.
void TestRunPhone::secondPhoneDuringEraseAll()
{
    const QList<Held> secondBefore = recordsOf(m_secondPhone);
    SimControl::setStepDelay(20);
    SimControl::setRestartTimings(1, -1, -1);
    startEraseAll(1);
    QStackedWidget *pages = pagesOf(eEraseAllDataModel);
    QTRY_VERIFY_WITH_TIMEOUT(jobsOf(0).contains(QStringLiteral("EraseStep1")), kRunTimeoutMs);
    SimControl::attach(m_secondPhone);
    QTRY_VERIFY_WITH_TIMEOUT(MainView::m_bIsRestarting && !SimControl::attached(0), kRunTimeoutMs);
    SimControl::waitForNotices();
    QCOMPARE(view()->GetCurrentModelIndex(), int(eEraseAllDataModel));
    SimControl::attach(0);

    QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), 11, kRunTimeoutMs);
    QCOMPARE(tabState(view()), kAllTabs);
    const QStringList first = jobsOf(0);
    QCOMPARE(first.mid(first.indexOf(QStringLiteral("Restore:0"))),
             QStringList({QStringLiteral("Restore:0"), QStringLiteral("Connect"), QStringLiteral("FillData")}));
    QCOMPARE(jobsOf(m_secondPhone), QStringList());
    QCOMPARE(recordsOf(m_secondPhone), secondBefore);
    QCOMPARE(SimControl::privateRecords(Category::Messages, false, 0), 0);
}

// The phone of a running scan leaves while another is plugged in: the removal ends the run, and
// the phone still plugged in is then connected, as if it had just arrived.
void TestRunPhone::runPhoneLeavesAndTheOtherConnects()
{
    const Feature feature = privateData();
    SimControl::setStepDelay(40);
    QTest::mouseClick(mainWindowTabs(view())->GetTabBtnPointer(feature.index), Qt::LeftButton);
    QTest::mouseClick(child<ZmCustomNOButton>(feature.start, "pushButton_scan"), Qt::LeftButton);
    QTRY_VERIFY(jobsOf(0).contains(QStringLiteral("Backup")));
    SimControl::attach(m_secondPhone);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(feature.page(), 2);
    QCOMPARE(tabState(view()), lockedOn(eErasePrivateDataModel));

    SimControl::detach(0);
    QTRY_COMPARE(view()->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QTRY_COMPARE(tabState(view()), kAllTabs);
    QCOMPARE(CGlobalData::GetInstance()->DeviceDetail().strName, QStringLiteral("Second iPhone"));
    QCOMPARE(jobsOf(m_secondPhone), QStringList{QStringLiteral("Connect")});
    QCOMPARE(feature.page(), 0);
}

// The phone of a scan leaves while its loads are still queued and another phone is plugged in: the
// worker goes on while the window takes the removal in, after the phone in use is cleared and before
// the window's last steps. The loads read nothing, from neither phone, and the other phone receives
// only its connection.
void TestRunPhone::cutScanReadsNoOtherPhone()
{
    const Feature feature = privateData();
    // The first load's report holds the worker; the loads after it wait in the queue.
    WorkerGate firstLoad(&CTaskCallback::signalLoadSMSData);
    QTest::mouseClick(mainWindowTabs(view())->GetTabBtnPointer(feature.index), Qt::LeftButton);
    QTest::mouseClick(child<ZmCustomNOButton>(feature.start, "pushButton_scan"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(jobsOf(0).contains(QStringLiteral("Messages:LoadData")), kRunTimeoutMs);
    QVERIFY(firstLoad.reached());
    const QStringList loadsBefore = jobsOf(0);
    SimControl::attach(m_secondPhone);
    SimControl::waitForNotices();
    bool workerRan = false;
    QObject context;
    connect(view(), &MainView::SignalSwitchToDiscView, &context, [&firstLoad, &workerRan] {
        firstLoad.open();
        QTRY_VERIFY_WITH_TIMEOUT(CController::GetInstance()->IsWorkerIdle(), kRunTimeoutMs);
        workerRan = true;
    });
    SimControl::detach(0);
    QTRY_VERIFY(workerRan);
    QTRY_COMPARE(view()->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QCOMPARE(CGlobalData::GetInstance()->DeviceDetail().strName, QStringLiteral("Second iPhone"));
    QCOMPARE(jobsOf(m_secondPhone), QStringList{QStringLiteral("Connect")});
    QCOMPARE(jobsOf(0), loadsBefore);
}

// Nothing runs: another phone's arrival connects anew, as a first arrival does, and the phone in use
// stays the one the jobs go to.
void TestRunPhone::secondPhoneWhileNothingRuns()
{
    QSignalSpy features(view()->findChild<QStackedWidget *>(QStringLiteral("widgetMain")),
                        &QStackedWidget::currentChanged);
    SimControl::attach(m_secondPhone);
    QTRY_VERIFY(jobsOf(0).contains(QStringLiteral("Connect")));
    QTRY_COMPARE(view()->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QVERIFY(features.count() >= 2);
    QCOMPARE(features.first().at(0).toInt(), int(eDeviceConnectModel));
    QTRY_COMPARE(tabState(view()), kAllTabs);
    QCOMPARE(jobsOf(m_secondPhone), QStringList());
    QVERIFY(CGlobalData::GetInstance()->DeviceDetail().strName != QLatin1String("Second iPhone"));
}

QTEST_MAIN(TestRunPhone)
#include "tst_runphone.moc"
