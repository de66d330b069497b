/*
 * Drives CController's Post methods against a simulated device library. The tests check what each
 * posting queues, in which order, and what comes back through the CTaskCallback bridge.
 * initTestCase starts the controller once, points HOME at a folder owned by the test, and connects
 * bridge signals to lambdas that record reports in the member lists. init resets the core state,
 * installs the process double, waits for the device and clears the records. Many tests end with a
 * contact erase and wait for its report: the worker runs tasks in posting order, so every earlier
 * posting has finished by then. cleanup uses the same step so that nothing is still running when
 * the next test resets the device.
 */
#include "Controller/Controller.h"
#include "Controller/CtrlCallback.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "Controller/TaskCallback.h"
#include "CoreState.h"
#include "Global_Class/GlobalData.h"
#include "Platform/ProcessControl.h"

#include "SimPace.h"
#include "SimPrivateData.h"
#include "TestDirFixture.h"
#include "WorkerMessages.h"

#include <SimControl.h>
#include <SimPrivateControl.h>

#include <QMutex>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace SimPrivateData;

namespace {

// One record in each list of the quick-clean results, so that a test sees which lists a posting
// empties.
void fillEveryList()
{
    OneKeyScanResult &r = CGlobalData::GetInstance()->m_obOneKeyScanResult;
    ScanResultInfo file;
    file.strPath = QStringLiteral("/left/over");
    PHOTO_INFO photo;
    AppResultInfo app;
    app.strAppID = QStringLiteral("left.over");
    // Cleared first, so each list ends with exactly one record whatever an earlier test left.
    r = OneKeyScanResult();
    r.m_obLUserStorageFiles.append(file);
    r.m_obLPhotoCaches.append(file);
    r.m_obLDownloadTempFiles.append(file);
    r.m_obLCrashLogs.append(file);
    r.m_obLiTunesCaches.append(file);
    r.m_obLExportPhotos.append(photo);
    r.m_obLCompressPhotos.append(file);
    r.m_obLTempFiles.append(file);
    r.m_obLLargeFiles.append(file);
    r.m_obLApps.append(app);
}

// The flags of the lists that are empty, in flag order.
QList<int> emptyLists()
{
    const OneKeyScanResult &r = CGlobalData::GetInstance()->m_obOneKeyScanResult;
    // The worker may write these lists, so they are read under the global list mutex.
    QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
    QList<int> empty;
    // The pairs are written in ascending flag order, so the result compares directly with the data
    // rows, which are also in flag order.
    const QList<QPair<int, bool>> lists{
        {2, r.m_obLTempFiles.isEmpty()},       {8, r.m_obLLargeFiles.isEmpty()},
        {16, r.m_obLApps.isEmpty()},           {32, r.m_obLUserStorageFiles.isEmpty()},
        {64, r.m_obLPhotoCaches.isEmpty()},    {128, r.m_obLDownloadTempFiles.isEmpty()},
        {256, r.m_obLCrashLogs.isEmpty()},     {512, r.m_obLiTunesCaches.isEmpty()},
        {1024, r.m_obLExportPhotos.isEmpty()}, {2048, r.m_obLCompressPhotos.isEmpty()},
    };
    for (const auto &list : lists) {
        if (list.second) {
            empty.append(list.first);
        }
    }
    return empty;
}

// The flags of the temporary file list and the five junk lists. Every row of the scan data expects
// these emptied, even the one that requests nothing.
const QList<int> kJunkAndTemp{2, 32, 64, 128, 256, 512};

// A second phone that was called from the demo device's first contact's number but knows no one.
const char kOtherPhone[] = R"({
 "identity": {"name": "Other iPhone", "productType": "iPhone10,1", "deviceId": "other-phone",
              "activationState": "Activated"},
 "storage": {"totalBytes": 1000000, "freeBytes": 1000},
 "flags": {"privacyClean": true, "attached": false, "trusted": true},
 "privateData": {
  "contacts": [],
  "callLog": [{"number": "+1 (555) 0100", "time": 789000000, "duration": 5, "callType": 1, "deleted": false}]
 }
})";

// The names the last call history load gave the calls of number, each once.
QStringList callerNames(const QString &number)
{
    CGlobalData *global = CGlobalData::GetInstance();
    // Held during the loop because the call history is filled on the worker.
    QMutexLocker locker(&global->ListMutex());
    QStringList names;
    for (const CALL_LOG_SESSION &call : qAsConst(global->m_obLCallLogSession)) {
        if (call.strPhoneNumber == number) {
            names.append(call.strContactName);
        }
    }
    // One entry per distinct name, in first-seen order. A single-item list therefore means every
    // call of that number got the same name.
    names.removeDuplicates();
    return names;
}

} // namespace

class TestControllerPost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void scanPostingQueuesKindsInOrder_data();
    void scanPostingQueuesKindsInOrder();
    void scanOfEveryKindFindsTheDevicesItems();
    void appRemovalPostsOneTaskPerTickedApp();
    void appRemovalWithNothingTickedQueuesNothing();
    void otherCleanFlagsQueueOneTask();
    void weChatErasePostsOneTaskPerAccountAndReportsOnce();
    void weChatPostingsCountDownApart();
    void eraseAfterCancelAllRunsNormally();
    void leftOverCancelBitDoesNotCancelTheNextJob_data();
    void leftOverCancelBitDoesNotCancelTheNextJob();
    void withoutDeviceNothingIsPosted();
    void scanAfterBackupReadsTheContactsOfThePhoneInUse();

private:
    // The controller singleton, which this test does not own.
    CController *m_controller = nullptr;
    // Kept alive for the whole run, because HOME points into its folder.
    std::unique_ptr<TestDirFixture> m_dir;
    // A member, so the pointer given to ProcessControl::setDouble stays valid for every test.
    ProcessControl::Double m_processes;
    // One {flag, count} pair per scan report.
    QList<QList<int>> m_scanReports;
    // One {flag, type, 1 if an item was passed else 0} triple per clean report.
    QList<QList<qlonglong>> m_clearReports;
    int m_weChatReports = 0;
    int m_contactReports = 0;
    QList<QList<int>> m_jobReports; // backup 0, fill 2: {kind, type}
};

void TestControllerPost::initTestCase()
{
    runSimulatedJobsAtOnce();
    WorkerMessages::install(); // the controller's worker logs each task after its last report
    // The library writes its pictures and backups under the home folder: one of the test's own.
    m_dir = std::make_unique<TestDirFixture>();
    qputenv("HOME", m_dir->path().toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
    m_controller = CController::GetInstance();
    // 0 is the only result accepted from starting the controller.
    QCOMPARE(m_controller->StartControllerListen(), 0);
    connect(bridge, &CTaskCallback::signalOneKeyScanRespond, this, [this](int flag, int count) {
        m_scanReports.append({flag, count});
    });
    connect(bridge, &CTaskCallback::signalOneKeyClearRespond, this, [this](int flag, int type, void *item) {
        // Whether an item came is recorded before the item may be deleted below.
        m_clearReports.append({flag, type, qlonglong(item != nullptr)});
        // An app removal's report hands its record to the receiver.
        if (flag & ONE_KEY_APPS) {
            delete static_cast<AppResultInfo *>(item);
        }
    });
    connect(bridge, &CTaskCallback::signalEraseWeChatData, this, [this] { ++m_weChatReports; });
    connect(bridge, &CTaskCallback::signalEraseContactData, this, [this] { ++m_contactReports; });
    connect(bridge, &CTaskCallback::signalBackupDevData, this, [this](int type, int) {
        m_jobReports.append({0, type});
    });
    connect(bridge, &CTaskCallback::signalFillDataSignal, this, [this](int type, int) {
        m_jobReports.append({2, type});
    });
}

void TestControllerPost::init()
{
    // The core state is reset before the double is set and the device is awaited, so each test
    // starts from a freshly reset phone.
    ResetCoreState();
    // The double is never rewritten: a watcher thread of the program may be reading it.
    ProcessControl::setDouble(&m_processes);
    QTRY_VERIFY(m_controller->GetCtrlDevManager()->GetDeviceFromList(0).pIDevice);
    // Cleared after the device is back, so only this test's postings are counted.
    m_scanReports.clear();
    m_clearReports.clear();
    m_weChatReports = 0;
    m_contactReports = 0;
    m_jobReports.clear();
}

void TestControllerPost::cleanup()
{
    // Nothing of this test may still be running when the next one resets the device.
    const int before = m_contactReports;
    // The contact erase is queued behind everything this test posted. Its report is the sign that
    // the queue has drained.
    m_controller->PostEraseContactDataTask();
    QTRY_VERIFY(m_contactReports > before);
    ResetCoreState(Phone::Untouched);
}

void TestControllerPost::scanPostingQueuesKindsInOrder_data()
{
    // requested is the scan mask, order is the expected sequence of report flags, and emptied
    // holds the flags of the lists left empty. For example, photos (4) queues 2048 then 1024, and
    // those two lists are emptied along with kJunkAndTemp.
    QTest::addColumn<int>("requested");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<int>>("emptied");

    QTest::newRow("nothing") << 0 << QList<int>{} << kJunkAndTemp;
    QTest::newRow("junk") << 1 << QList<int>{32, 64, 128, 256, 512} << kJunkAndTemp;
    QTest::newRow("temporary files") << 2 << QList<int>{2} << kJunkAndTemp;
    QTest::newRow("photos") << 4 << QList<int>{2048, 1024} << QList<int>{2, 32, 64, 128, 256, 512, 1024, 2048};
    QTest::newRow("large files") << 8 << QList<int>{8} << QList<int>{2, 8, 32, 64, 128, 256, 512};
    QTest::newRow("apps") << 16 << QList<int>{16} << QList<int>{2, 16, 32, 64, 128, 256, 512};
    // 31 sets all five request bits, queuing all ten kinds: the five junk lists, temporary files,
    // compressed and exported photos, large files and apps.
    QTest::newRow("everything") << 31 << QList<int>{32, 64, 128, 256, 512, 2, 2048, 1024, 8, 16}
                                << QList<int>{2, 8, 16, 32, 64, 128, 256, 512, 1024, 2048};
}

// The jobs are queued in a fixed order and the posting empties the lists of what it rescans. The
// scans get no job here, so the lists keep what the posting left.
void TestControllerPost::scanPostingQueuesKindsInOrder()
{
    QFETCH(int, requested);
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, emptied);

    for (SimControl::Manager kind :
         {SimControl::Manager::UserStorageFiles, SimControl::Manager::PhotoCaches,
          SimControl::Manager::DownloadedTempFiles, SimControl::Manager::CrashLogs, SimControl::Manager::PhotoCompress,
          SimControl::Manager::App, SimControl::Manager::LargeFiles, SimControl::Manager::Cache,
          SimControl::Manager::Photo, SimControl::Manager::ITunesCaches}) {
        // No scan job can refill a list the posting emptied, so the lists show exactly what the
        // posting cleared.
        SimControl::setNullManager(kind, true);
    }
    fillEveryList();

    // The return value is the number of jobs queued, so junk (1) must return 5.
    QCOMPARE(m_controller->PostOneKeyScanTask(requested, nullptr), order.size());
    QTRY_COMPARE(m_scanReports.size(), order.size());
    QList<int> flags;
    for (const QList<int> &report : qAsConst(m_scanReports)) {
        flags.append(report.first());
    }
    QCOMPARE(flags, order);
    QCOMPARE(emptyLists(), emptied);
}

// Unlike the test above, the managers are live here, so each list is checked against the simulated
// device's own counts.
void TestControllerPost::scanOfEveryKindFindsTheDevicesItems()
{
    QCOMPARE(m_controller->PostOneKeyScanTask(31, nullptr), 10);
    QTRY_COMPARE(m_scanReports.size(), 10);
    // Apps come last in the order, and their report carries the number of simulated apps.
    QCOMPARE(m_scanReports.last(), (QList<int>{16, SimControl::appCount()}));
    const OneKeyScanResult &r = CGlobalData::GetInstance()->m_obOneKeyScanResult;
    QCOMPARE(r.m_obLApps.size(), SimControl::appCount());
    QCOMPARE(r.m_obLCrashLogs.size(), SimControl::itemCount(SimControl::Manager::CrashLogs));
    QCOMPARE(r.m_obLLargeFiles.size(), SimControl::itemCount(SimControl::Manager::LargeFiles));
}

void TestControllerPost::appRemovalPostsOneTaskPerTickedApp()
{
    // The scan fills the app list that the clean reads its ticks from.
    QCOMPARE(m_controller->PostOneKeyScanTask(16, nullptr), 1);
    QTRY_COMPARE(m_scanReports.size(), 1);
    QList<AppResultInfo> &apps = CGlobalData::GetInstance()->m_obOneKeyScanResult.m_obLApps;
    const int before = apps.size();
    QVERIFY(before >= 3);
    // Ticking entries 0 and 2 leaves entry 1 as the first once the ticked ones are removed.
    apps[0].bIsChecked = true;
    apps[2].bIsChecked = true;
    const QString kept = apps.at(1).strAppID;

    QCOMPARE(m_controller->PostOneKeyClearTask(16), 2);
    // Checked without waiting: the posting itself removes the ticked entries from the list before
    // the worker runs.
    QCOMPARE(apps.size(), before - 2);
    QCOMPARE(apps.first().strAppID, kept);
    // The device loses its two apps only as the queued jobs run.
    QTRY_COMPARE(SimControl::appCount(), before - 2);
    QTRY_COMPARE(m_clearReports.size(), 2);
    for (const QList<qlonglong> &report : qAsConst(m_clearReports)) {
        QCOMPARE(report.first(), 16);
    }
}

void TestControllerPost::appRemovalWithNothingTickedQueuesNothing()
{
    QCOMPARE(m_controller->PostOneKeyScanTask(16, nullptr), 1);
    QTRY_COMPARE(m_scanReports.size(), 1);
    const int before = SimControl::appCount();
    // Nothing is ticked after a fresh scan, so nothing is queued. The contact erase below is a
    // barrier proving no late clean report comes either.
    QCOMPARE(m_controller->PostOneKeyClearTask(16), 0);
    m_controller->PostEraseContactDataTask();
    QTRY_COMPARE(m_contactReports, 1);
    QVERIFY(m_clearReports.isEmpty());
    QCOMPARE(SimControl::appCount(), before);
}

void TestControllerPost::otherCleanFlagsQueueOneTask()
{
    // The mask lacks the apps bit (16), so it goes as a single task.
    QCOMPARE(m_controller->PostOneKeyClearTask(0x2008), 1);
    QTRY_VERIFY(!m_clearReports.isEmpty());
    // Waits on the last report, because earlier reports may arrive before the final one.
    QTRY_COMPARE(m_clearReports.last().first(), 0x2008);
    QCOMPARE(m_clearReports.last().at(1), CCtrlOneKeyClearCallback::kCleanFinished);
}

// Accounts in ascending key order, one task each for those with identifiers, and one report after
// the last account's job.
void TestControllerPost::weChatErasePostsOneTaskPerAccountAndReportsOnce()
{
    std::vector<IWechatAccount *> accounts = weChatAccounts();
    QVERIFY(accounts.size() >= 3);
    std::vector<IWechatAccount *> withThreads;
    for (IWechatAccount *account : accounts) {
        if (account->GetCount() >= 2) {
            withThreads.push_back(account);
        }
    }
    QVERIFY(withThreads.size() >= 2);
    // Only the first two accounts with enough conversations are sorted, so low has the smaller
    // key.
    std::sort(withThreads.begin(), withThreads.begin() + 2,
              [](IWechatAccount *a, IWechatAccount *b) { return idOf(a) < idOf(b); });
    IWechatAccount *low = withThreads.at(0);
    IWechatAccount *high = withThreads.at(1);
    // An account with fewer conversations, none of them chosen.
    IWechatAccount *empty = nullptr;
    // Takes the last account that is neither low nor high. It is given an empty identifier list
    // below.
    for (IWechatAccount *account : accounts) {
        if (account != low && account != high) {
            empty = account;
        }
    }
    QVERIFY(empty);

    // Inserted out of order; the lower key must go first. The counts tell the jobs apart.
    QMap<quint64, Ids> chosen;
    chosen.insert(idOf(high), firstRecords(high, 2));
    chosen.insert(idOf(empty), Ids{});
    chosen.insert(idOf(low), firstRecords(low, 1));

    // The contact erase posted next serves as the barrier for the WeChat jobs ahead of it.
    m_controller->PostEraseWeChatDataTask(ERASE_TYPE_EXISTING, chosen);
    m_controller->PostEraseContactDataTask();
    QTRY_COMPARE(m_contactReports, 1);

    const std::vector<SimControl::EraseRecord> log = SimControl::eraseLog();
    // Three entries: low's job with 1 record, high's with 2, then the contact erase. The empty
    // account got no job.
    QCOMPARE(log.size(), size_t(3));
    QCOMPARE(QString::fromStdString(log.at(0).operation), QStringLiteral("WeChat:DeleteSeletedRecode"));
    QCOMPARE(log.at(0).given, size_t(1));
    QCOMPARE(log.at(1).given, size_t(2));
    QCOMPARE(QString::fromStdString(log.at(2).operation), QStringLiteral("Contacts:EraseDeletedRecords"));
    QCOMPARE(m_weChatReports, 1);
}

// A second WeChat posting queued behind a first one leaves the first one's count alone: each
// posting reports once, when its own last job has ended.
void TestControllerPost::weChatPostingsCountDownApart()
{
    std::vector<IWechatAccount *> accounts = weChatAccounts();
    QVERIFY(accounts.size() >= 2);
    // Remnant erases: the identifiers only get an account posted.
    QMap<quint64, Ids> both;
    // Both maps use the same account keys and identifiers. The first posting holds two accounts
    // and the second one.
    both.insert(idOf(accounts.at(0)), Ids{idOf(accounts.at(0))});
    both.insert(idOf(accounts.at(1)), Ids{idOf(accounts.at(1))});
    QMap<quint64, Ids> one;
    one.insert(idOf(accounts.at(0)), Ids{idOf(accounts.at(0))});

    // A slow load ahead keeps the worker from starting either posting before both are queued.
    SimControl::setLoadDelay(200);
    m_controller->PostLoadSMSDataTask();
    QList<size_t> jobsEndedAtReport;
    QMutex mutex;
    QObject watcher;
    // A direct connection runs the lambda on the emitting thread at the moment of emission, so it
    // records how many erase jobs had ended by each report. The mutex guards the list against the
    // test thread.
    connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalEraseWeChatData, &watcher,
        [&] {
            QMutexLocker locker(&mutex);
            jobsEndedAtReport << SimControl::eraseLog().size();
        },
        Qt::DirectConnection);
    m_controller->PostEraseWeChatDataTask(ERASE_TYPE_DELETED, both);
    m_controller->PostEraseWeChatDataTask(ERASE_TYPE_DELETED, one);
    m_controller->PostEraseContactDataTask();
    QTRY_COMPARE(m_contactReports, 1);
    SimControl::setLoadDelay(-1);

    QMutexLocker locker(&mutex);
    // The first report comes after the first posting's two jobs (2), and the second after the
    // other posting's single job (3).
    QCOMPARE(jobsEndedAtReport, (QList<size_t>{2, 3}));
    QCOMPARE(m_weChatReports, 2);
}

// Jobs posted after a cancel of everything run and report normally.
void TestControllerPost::eraseAfterCancelAllRunsNormally()
{
    // Nothing is running when everything is cancelled. The erase posted next must not be marked
    // cancelled.
    m_controller->PostCancalAllTask();
    m_controller->PostEraseContactDataTask();
    QTRY_COMPARE(m_contactReports, 1);
    const std::vector<SimControl::EraseRecord> log = SimControl::eraseLog();
    QCOMPARE(log.size(), size_t(1));
    QVERIFY(!log.front().cancelled);
}

void TestControllerPost::leftOverCancelBitDoesNotCancelTheNextJob_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("finished");

    // Each row gives the job kind and the report type that ends it normally.
    QTest::newRow("backup") << int(TASK_TYPE_BACKUP) << int(CALLBACK_BACKUP_FINISHED);
    QTest::newRow("fill") << int(TASK_TYPE_FILL) << int(CALLBACK_CONNECTED);
}

void TestControllerPost::leftOverCancelBitDoesNotCancelTheNextJob()
{
    QFETCH(int, kind);
    QFETCH(int, finished);

    // With nothing of that kind running, the cancel bit is still set. The check below shows it is
    // left in m_nCancelTaskFlag.
    m_controller->CancelTask(kind); // nothing of that kind runs
    QVERIFY(m_controller->m_nCancelTaskFlag.load() != 0);
    if (kind == TASK_TYPE_BACKUP) {
        m_controller->PostBackupDevDataTask();
    } else {
        m_controller->PostFillDataTask();
    }
    // Checked right after posting, without waiting: the posting itself clears the left-over bit
    // before the job can see it.
    QCOMPARE(m_controller->m_nCancelTaskFlag.load(), 0);
    QTRY_VERIFY(!m_jobReports.isEmpty() && m_jobReports.last().at(1) == finished);
    // Every report must belong to that kind and none may be a failure report.
    for (const QList<int> &report : qAsConst(m_jobReports)) {
        QCOMPARE(report.first(), kind);
        QVERIFY(report.at(1) != CALLBACK_BACKUP_FAILED && report.at(1) != CALLBACK_JOB_FAILED);
    }
}

void TestControllerPost::withoutDeviceNothingIsPosted()
{
    CGlobalData *global = CGlobalData::GetInstance();
    global->m_obAddressBookManager.m_bIsLoaded = true;
    // The lists are filled so it can be seen that the postings below do not empty them without a
    // device.
    fillEveryList();
    SimControl::detach();
    QTRY_VERIFY(!m_controller->GetCtrlDevManager()->GetDeviceFromList(0).pIDevice);

    // Each posting below finds no device. The connect posting must report false, the backup
    // posting must leave the address book marked as loaded, and the scan and clean postings must
    // queue nothing.
    QVERIFY(!m_controller->PostConnectDevTask());
    m_controller->PostBackupDevDataTask();
    QVERIFY(global->m_obAddressBookManager.m_bIsLoaded);
    QCOMPARE(m_controller->PostOneKeyScanTask(31, nullptr), 0);
    QCOMPARE(m_controller->PostOneKeyClearTask(16), 0);
    QCOMPARE(emptyLists(), QList<int>{});
    QMap<quint64, Ids> accounts;
    accounts.insert(7, Ids{1});
    m_controller->PostEraseWeChatDataTask(ERASE_TYPE_EXISTING, accounts);

    // After reattaching, the contact erase serves as the barrier, proving nothing from the earlier
    // postings was queued and ran late.
    SimControl::attach();
    QTRY_VERIFY(m_controller->GetCtrlDevManager()->GetDeviceFromList(0).pIDevice);
    m_controller->PostEraseContactDataTask();
    QTRY_COMPARE(m_contactReports, 1);
    QVERIFY(m_scanReports.isEmpty());
    QVERIFY(m_clearReports.isEmpty());
    QCOMPARE(m_weChatReports, 0);
    QVERIFY(m_jobReports.isEmpty());
    global->m_obAddressBookManager.m_bIsLoaded = false;
}

void TestControllerPost::scanAfterBackupReadsTheContactsOfThePhoneInUse()
{
    // Static, so the second phone is added only once per process, and any later run of this test
    // reuses its index.
    static int other = -1;
    if (other < 0) {
        QString error;
        other = SimControl::addDevice(QByteArray(kOtherPhone), QStringLiteral("other-phone.json"), &error);
        QVERIFY2(other > 0, qPrintable(error));
    }
    const QString number = QStringLiteral("+1 (555) 0100");
    QObject receiver;
    int loads = 0;
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadCallLogData, &receiver, [&loads] { ++loads; });
    m_controller->PostLoadCallLogDataTask();
    QTRY_COMPARE(loads, 1);
    // The first phone knows the number as one of its contacts, so every call of it gets that
    // single name.
    QCOMPARE(callerNames(number), QStringList{QStringLiteral("Anna Schmidt")});

    // A backup starts a new round of work: the next scan reads the contacts again.
    SimControl::setBackupProcessUsed(false);
    m_controller->PostBackupDevDataTask();
    // Waits for the report that ends the backup, which is the last record for this job.
    QTRY_VERIFY(!m_jobReports.isEmpty() && m_jobReports.last() == (QList<int>{0, CALLBACK_BACKUP_FINISHED}));

    // Swaps the phone in slot 0 and waits until the controller's device 0 is the other phone's
    // device.
    SimControl::detach(0);
    SimControl::attach(other);
    QTRY_COMPARE(m_controller->GetCtrlDevManager()->GetDeviceFromList(0).pBaseDevice, SimControl::device(other));
    m_controller->PostLoadCallLogDataTask();
    QTRY_COMPARE(loads, 2);
    // The other phone knows no one of that number: the call shows the number, not the first phone's
    // contact.
    QCOMPARE(callerNames(number), QStringList{number});
}

// Runs the tests under a QCoreApplication. The bridge signals from the worker are delivered there
// during the QTRY waits.
QTEST_GUILESS_MAIN(TestControllerPost)
#include "tst_controllerpost.moc"
