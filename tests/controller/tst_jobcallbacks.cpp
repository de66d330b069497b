/*
 * Drives the controller's job callbacks directly through OnStateChange with scripted notification
 * types and parameters. It checks the value each call returns and the reports handed to recording
 * functions. The recorders append to global lists that init() clears, together with the
 * controller's cancel flag, the confirmation answer, the scan pause and the global scan results,
 * so each test starts from the same shared state. Cases cover backup, restore and fill progress
 * and cancels, erase job ends, run marks and WeChat countdowns, connection, one-key scan and clean
 * storage, and app size loading.
 */
#include "Controller/Controller.h"
#include "Controller/CtrlCallback.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/GlobalData.h"

#include "FakePhone.h"
#include "TestDirFixture.h"

#include <QTest>

#include <memory>

namespace {

// Every report a callback gives, in order, as a list of numbers (pointers as 0 or 1 for "an item").
QList<QList<qlonglong>> g_reports;
// Progress lines as "text value", with " ctx" appended when the callback passed back &g_context.
QStringList g_progress;
// Item pointers handed to clearReport; some are records the callback allocated, which the tests
// take out and delete.
QList<void *> g_items;

// Records a two-number report such as {73, 10}, kept in arrival order.
void notifyReport(int a, int b)
{
    g_reports.append({a, b});
}

// The device arrives as a long long; connectJob compares it with the handle's address converted
// through quintptr.
void connReport(int state, long long device)
{
    g_reports.append({state, device});
}

// Adds an empty entry, so the number of entries counts how often an end was reported.
void voidReport()
{
    g_reports.append(QList<qlonglong>());
}

// Records flag, notification type and code, as CCtrlEraseAllCallback reports them.
void stepReport(int flag, int type, int code)
{
    g_reports.append({flag, type, code});
}

QList<int> g_failures;

// Collects the codes erase jobs pass to the failure report, in order.
void failureReport(int code)
{
    g_failures.append(code);
}

int g_removals = 0;

void removalReport()
{
    ++g_removals;
}

// Records whether an item came (1 or 0) and keeps the pointer itself in g_items for the test to
// inspect or free.
void clearReport(int flag, int type, void *item)
{
    g_reports.append({flag, type, item ? 1 : 0});
    g_items.append(item);
}

int g_context = 0;

// The value is formatted as a signed number, so a negative value appears as in "VIEWRETURN -101
// ctx".
void progressReport(QString text, long long value, void *context)
{
    g_progress.append(QStringLiteral("%1 %2%3").arg(text).arg(value).arg(context == &g_context ? " ctx" : ""));
}

using Reports = QList<QList<qlonglong>>;

// A scripted notification: its type and parameters, and a cancel of its job's kind raised before it.
struct Step
{
    // Cast to CallBackType before the call.
    int type;
    // Signed so that device codes such as -40 can be written; converted to uint64_t for the call.
    qint64 param1;
    // Used by fill and erase notices as the total that param1 counts towards, e.g. 1 of 3.
    qint64 param2;
    // When set, a cancel is raised before this step's notice is delivered.
    bool cancelBefore;
};

// Builds a file item owned by the test; its path is "/var/mobile/" plus the name, e.g.
// "/var/mobile/a.jpg", matching the records the clean tests seed.
std::unique_ptr<CScanFileInfo> fileItem(const char *name, qint64 size)
{
    auto item = std::make_unique<CScanFileInfo>();
    item->strName = name;
    item->strPath = std::string("/var/mobile/") + name;
    item->llSize = size;
    return item;
}

// Builds an app item; app and data sizes add up in the reports, so Maps with 10 and 5 appears as
// 15.
std::unique_ptr<CScanAppInfo> appItem(const char *name, qint64 appSize, qint64 dataSize)
{
    auto item = std::make_unique<CScanAppInfo>();
    item->strID = std::string("com.example.") + name;
    item->strName = name;
    item->llAppSize = appSize;
    item->llDataSize = dataSize;
    return item;
}

} // namespace

// Registers QList<Step> so that it can be used as a QTest data column.
Q_DECLARE_METATYPE(QList<Step>)

class TestJobCallbacks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wholeDeviceJobs_data();
    void wholeDeviceJobs();
    void fillPercent_data();
    void fillPercent();
    void eraseAllStep();
    void eraseReportsOnceAtItsEnd_data();
    void eraseReportsOnceAtItsEnd();
    void cancelAllKeepsEarlierJobsCancelled();
    void eraseNotesWhatItRemoved_data();
    void eraseNotesWhatItRemoved();
    void eraseRunMarkBelongsToItsRun();
    void weChatCountdown_data();
    void weChatCountdown();
    void weChatCountdownBelongsToItsPosting();
    void stopFlagConsumedOnce();
    void connectJob_data();
    void connectJob();
    void scanStoresItemsAndCounts_data();
    void scanStoresItemsAndCounts();
    void scanLockPrompt_data();
    void scanLockPrompt();
    void scanCancelledStillStoresItem();
    void compressionCleanTakesPhotoOffList();
    void cleanReports_data();
    void cleanReports();
    void cancelledCleanEnd_data();
    void cancelledCleanEnd();
    void appSizes();

private:
    // Created in init() and released in cleanup(), so each test gets its own directory fixture.
    std::unique_ptr<TestDirFixture> m_dir;
};

void TestJobCallbacks::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    g_reports.clear();
    g_progress.clear();
    g_items.clear();
    // The cancel flag and the confirmation answer are process-wide; a value left over from one
    // test would change the answers in the next.
    CController::GetInstance()->m_nCancelTaskFlag.store(0);
    CTaskCallback::SetMakeSure(0);
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
    CGlobalData *global = CGlobalData::GetInstance();
    // The scan results, app sizes and device details are global and are asserted on by the scan,
    // appSizes and connectJob tests.
    global->m_obOneKeyScanResult = OneKeyScanResult();
    global->m_obMAppSize.clear();
    global->m_obDeviceDetailInfo = DeviceDetailInfo();
}

void TestJobCallbacks::cleanup()
{
    g_items.clear();
    m_dir.reset();
}

void TestJobCallbacks::wholeDeviceJobs_data()
{
    QTest::addColumn<int>("kind"); // ENTaskType: 0 backup, 1 restore, 2 fill
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<Reports>("reports");

    // Each row gives the job kind, its steps, the value each OnStateChange must return, and the
    // reports expected in order.
    QTest::newRow("backup progress then success")
        << 0 << QList<Step>{{73, 10, 0, false}, {73, 100, 0, false}, {25, 0, 0, false}} << QList<int>{0, 0, 0}
        << Reports{{73, 10}, {73, 100}, {25, 0}};
    QTest::newRow("backup failure carries the library code")
        << 0 << QList<Step>{{73, 5, 0, false}, {29, qint64(-40), 0, false}} << QList<int>{0, 0}
        << Reports{{73, 5}, {29, -40}};
    // The cancel before the second step makes that step answer -1 with no report; later steps
    // answer 0 and report again, so the cancel is consumed once.
    QTest::newRow("backup cancelled mid-way answers -1 once, then reports on")
        << 0 << QList<Step>{{73, 5, 0, false}, {73, 20, 0, true}, {73, 25, 0, false}, {29, 1003, 0, false}}
        << QList<int>{0, -1, 0, 0} << Reports{{73, 5}, {73, 25}, {29, 1003}};
    // After the row's final report, further notices answer 0 but are no longer reported.
    QTest::newRow("backup ignores notices after its final report")
        << 0 << QList<Step>{{25, 0, 0, false}, {73, 50, 0, false}, {29, 7, 0, false}} << QList<int>{0, 0, 0}
        << Reports{{25, 0}};
    QTest::newRow("restore progress then restarting")
        << 1 << QList<Step>{{75, 40, 0, false}, {27, 0, 0, false}, {75, 99, 0, false}} << QList<int>{0, 0, 0}
        << Reports{{75, 40}, {27, 0}};
    QTest::newRow("restore failure code")
        << 1 << QList<Step>{{28, qint64(-36), 0, false}} << QList<int>{0} << Reports{{28, -36}};
    QTest::newRow("restore cancelled") << 1 << QList<Step>{{75, 10, 0, true}, {75, 20, 0, false}} << QList<int>{-1, 0}
                                       << Reports{{75, 20}};
    // Fill reports param1 as a percentage of param2: 1 of 3 gives 33 and 3 of 3 gives 100.
    QTest::newRow("fill progress then pass end")
        << 2 << QList<Step>{{18, 1, 3, false}, {18, 3, 3, false}, {14, 0, 0, false}} << QList<int>{0, 0, 0}
        << Reports{{18, 33}, {18, 100}, {14, 0}};
    // Once cancelled, fill answers -1 to this and every later notice and reports nothing more,
    // leaving only the 25 from 1 of 4.
    QTest::newRow("fill cancelled reports nothing more")
        << 2 << QList<Step>{{18, 1, 4, false}, {18, 2, 4, true}, {18, 3, 4, false}, {98, 0, 0, false}}
        << QList<int>{0, -1, -1, -1} << Reports{{18, 25}};
    // A failure carries the device's code, not a percentage.
    QTest::newRow("fill failure carries the library code")
        << 2 << QList<Step>{{18, 1, 4, false}, {98, qint64(-40), 0, false}} << QList<int>{0, 0}
        << Reports{{18, 25}, {98, -40}};
}

void TestJobCallbacks::wholeDeviceJobs()
{
    QFETCH(int, kind);
    QFETCH(QList<Step>, steps);
    QFETCH(QList<int>, answers);
    QFETCH(Reports, reports);

    // raw calls through the CCallBack base as the library does, while owner holds the same object
    // through CCtrlCallback and deletes it at scope end.
    CCallBack *raw = nullptr;
    std::unique_ptr<CCtrlCallback> owner;
    switch (kind) {
    case 0: {
        auto *c = new CCtrlBackupDevDataCallback(&notifyReport);
        owner.reset(c);
        raw = c;
        break;
    }
    case 1: {
        auto *c = new CCtrlRestoreDevDataCallback(&notifyReport);
        owner.reset(c);
        raw = c;
        break;
    }
    default: {
        auto *c = new CCtrlFillDataCallback(&notifyReport);
        owner.reset(c);
        raw = c;
        break;
    }
    }
    QList<int> given;
    for (const Step &step : steps) {
        if (step.cancelBefore) {
            // Cancels this job kind on the controller singleton just before the step is delivered.
            CController::GetInstance()->CancelTask(kind);
        }
        // A negative param1 such as -40 becomes a large unsigned value here, and the rows expect
        // the callback to report -40 again.
        given.append(raw->OnStateChange(static_cast<CallBackType>(step.type), static_cast<uint64_t>(step.param1),
                                        static_cast<uint64_t>(step.param2), nullptr));
    }
    QCOMPARE(given, answers);
    QCOMPARE(g_reports, reports);
    // Each cancel was consumed by exactly one answer.
    QCOMPARE(CController::GetInstance()->m_nCancelTaskFlag.load(), 0);
}

void TestJobCallbacks::fillPercent_data()
{
    QTest::addColumn<qulonglong>("done");
    QTest::addColumn<qulonglong>("total");
    QTest::addColumn<int>("percent");

    // The table expects rounding to nearest: 2/3 = 66.7 gives 67, 199/200 = 99.5 gives 100, 1/1000
    // gives 0, and a zero total gives 0. Three quarters of 4·2^40 gives 75, so the arithmetic must
    // not be limited to 32 bits.
    QTest::newRow("one third") << 1ULL << 3ULL << 33;
    QTest::newRow("two thirds round up") << 2ULL << 3ULL << 67;
    QTest::newRow("done") << 3ULL << 3ULL << 100;
    QTest::newRow("nothing done") << 0ULL << 5ULL << 0;
    QTest::newRow("zero total") << 5ULL << 0ULL << 0;
    QTest::newRow("almost done") << 199ULL << 200ULL << 100;
    QTest::newRow("below half a percent") << 1ULL << 1000ULL << 0;
    QTest::newRow("beyond 32 bits") << 3ULL * (1ULL << 40) << 4ULL * (1ULL << 40) << 75;
}

void TestJobCallbacks::fillPercent()
{
    QFETCH(qulonglong, done);
    QFETCH(qulonglong, total);
    QFETCH(int, percent);
    QCOMPARE(CCtrlFillDataCallback::Percent(done, total), percent);
}

// A step reports its flag and notification type, and for a failure the device's code.
void TestJobCallbacks::eraseAllStep()
{
    // The second constructor argument is the step's flag, which leads each of its reports.
    CCtrlEraseAllCallback step4(&stepReport, 8);
    QCOMPARE(step4.OnStateChange(static_cast<CallBackType>(36), 0, 0, nullptr), 0);
    QCOMPARE(g_reports, (Reports{{8, 36, 0}}));
    CCtrlEraseAllCallback step2(&stepReport, 2);
    // A negative device code travels as uint64_t and comes back as -35 in the report.
    QCOMPARE(step2.OnStateChange(static_cast<CallBackType>(98), static_cast<uint64_t>(qint64(-35)), 0, nullptr), 0);
    QCOMPARE(g_reports, (Reports{{8, 36, 0}, {2, 98, -35}}));

    // After a cancel of everything, the same step answers -1 and adds no report.
    CCtrlCallback::CancelTask();
    QCOMPARE(step4.OnStateChange(static_cast<CallBackType>(36), 0, 0, nullptr), -1);
    QCOMPARE(g_reports.size(), 2);
}

void TestJobCallbacks::eraseReportsOnceAtItsEnd_data()
{
    QTest::addColumn<QList<int>>("notices");
    QTest::addColumn<int>("reports");
    QTest::addColumn<QList<int>>("failures");
    // Every notice is sent with param1 -36; "reports" counts end reports and "failures" lists the
    // codes the failure report received.
    QTest::newRow("progress, then finished") << QList<int>{18, 18, 99} << 1 << QList<int>{};
    QTest::newRow("progress, then failed") << QList<int>{18, 98} << 1 << QList<int>{-36};
    QTest::newRow("progress only: the erase still runs") << QList<int>{18, 18} << 0 << QList<int>{};
    QTest::newRow("notices after the end") << QList<int>{99, 18, 99, 98} << 1 << QList<int>{};
    QTest::newRow("failed, then more notices") << QList<int>{98, 99, 98} << 1 << QList<int>{-36};
    QTest::newRow("an unknown notice is no end") << QList<int>{5} << 0 << QList<int>{};
}

// A category is reported when its job has ended, once, whatever notices came before or after; a
// job that failed tells the failure report the device's code (param1) first.
void TestJobCallbacks::eraseReportsOnceAtItsEnd()
{
    QFETCH(QList<int>, notices);
    QFETCH(int, reports);
    QFETCH(QList<int>, failures);
    g_failures.clear();
    // The failure report is process-wide, so it is set to the recorder here and set back to
    // CTaskCallback::OnEraseJobFailed once the notices are sent.
    CCtrlEraseCallback::SetFailureReport(&failureReport);
    CCtrlEraseSMSDataCallback erase(&voidReport);
    // Every notice answers 0, whether it is progress, an end or unknown.
    for (int type : notices) {
        QCOMPARE(erase.OnStateChange(static_cast<CallBackType>(type), static_cast<uint64_t>(qint64(-36)), 0, nullptr),
                 0);
    }
    CCtrlEraseCallback::SetFailureReport(&CTaskCallback::OnEraseJobFailed);
    QCOMPARE(g_reports.size(), reports);
    QCOMPARE(g_failures, failures);
}

void TestJobCallbacks::cancelAllKeepsEarlierJobsCancelled()
{
    // Two erase jobs and a fill pass wait in the queue (or run) when everything is cancelled; an
    // erase and a pass are posted afterwards.
    CCtrlEraseCallLogDataCallback first(&voidReport);
    CCtrlEraseKikDataCallback second(&voidReport);
    CCtrlFillDataCallback fill(&notifyReport);
    // The test expects this cancel to reach every job constructed before it; third and laterFill
    // are constructed after it.
    CCtrlCallback::CancelTask();
    CCtrlEraseNoteDataCallback third(&voidReport);
    CCtrlFillDataCallback laterFill(&notifyReport);

    // The earlier erases never start; one that runs all the same stops at its first notice.
    QVERIFY(!first.StartsJob());
    QVERIFY(!second.StartsJob());
    QVERIFY(third.StartsJob());
    // StartsJob already said no, and the job answers -1 if it is run anyway.
    QCOMPARE(first.OnStateChange(static_cast<CallBackType>(99), 0, 0, nullptr), -1);
    QCOMPARE(second.OnStateChange(static_cast<CallBackType>(99), 0, 0, nullptr), -1);
    QCOMPARE(third.OnStateChange(static_cast<CallBackType>(99), 0, 0, nullptr), 0);
    // The later posting did not revive the cancelled jobs.
    QCOMPARE(first.OnStateChange(static_cast<CallBackType>(99), 0, 0, nullptr), -1);
    // Only third's end was reported.
    QCOMPARE(g_reports.size(), 1);

    // The earlier pass stops at its next notice and reports nothing; the later one runs.
    QCOMPARE(fill.OnStateChange(static_cast<CallBackType>(18), 1, 4, nullptr), -1);
    // The earlier pass stays cancelled at every later notice, not just the first.
    QCOMPARE(fill.OnStateChange(static_cast<CallBackType>(18), 2, 4, nullptr), -1);
    QCOMPARE(laterFill.OnStateChange(static_cast<CallBackType>(18), 1, 4, nullptr), 0);
    // laterFill's 25 % report is the second entry, after third's end.
    QCOMPARE(g_reports.size(), 2);
}

void TestJobCallbacks::eraseNotesWhatItRemoved_data()
{
    // A step's cancelBefore: everything is cancelled (the user stopped the run) before that notice.
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("removed");

    // "removed" is what the run's mark must hold afterwards: true once any item was done (param1
    // above 0) or the job ended without a failure, even when the cancel came first.
    QTest::newRow("progress with items done") << QList<Step>{{18, 3, 10, false}} << QList<int>{0} << true;
    QTest::newRow("progress before the first item") << QList<Step>{{18, 0, 10, false}} << QList<int>{0} << false;
    QTest::newRow("end without a failure") << QList<Step>{{99, 0, 0, false}} << QList<int>{0} << true;
    QTest::newRow("several removals, one report")
        << QList<Step>{{18, 2, 10, false}, {18, 6, 10, false}, {99, 10, 0, false}} << QList<int>{0, 0, 0} << true;
    QTest::newRow("failure with nothing done")
        << QList<Step>{{18, 0, 10, false}, {98, qint64(-36), 0, false}} << QList<int>{0, 0} << false;
    QTest::newRow("items done, then the phone left")
        << QList<Step>{{18, 4, 10, false}, {98, qint64(-10), 0, false}} << QList<int>{0, 0} << true;
    // The device keeps what it removed before the cancel cut the job.
    QTest::newRow("items done at the notice after the stop")
        << QList<Step>{{18, 0, 10, false}, {18, 4, 10, true}} << QList<int>{0, -1} << true;
    QTest::newRow("the end answered after the stop") << QList<Step>{{99, 12, 0, true}} << QList<int>{-1} << true;
    QTest::newRow("nothing done when the stop came") << QList<Step>{{18, 0, 10, true}} << QList<int>{-1} << false;
    // Progress after a failed end does not mark the run.
    QTest::newRow("a notice after a failed end")
        << QList<Step>{{98, qint64(-36), 0, false}, {18, 4, 10, false}} << QList<int>{0, 0} << false;
}

// An erase job notes in its run's mark whether it removed anything, before a cancel is answered,
// and the run's first removal is reported once.
void TestJobCallbacks::eraseNotesWhatItRemoved()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QList<int>, answers);
    QFETCH(bool, removed);
    g_removals = 0;
    // The removal report is process-wide; it is set back to CTaskCallback::OnEraseRemovedRecords
    // after the steps.
    CCtrlEraseCallback::SetRemovalReport(&removalReport);
    // The erase constructed below belongs to this run, so it writes into this mark.
    const EraseRunMark run = CCtrlEraseCallback::BeginRun();
    CCtrlEraseSMSDataCallback erase(&voidReport);
    QList<int> given;
    for (const Step &step : steps) {
        if (step.cancelBefore) {
            CCtrlCallback::CancelTask();
        }
        given << erase.OnStateChange(static_cast<CallBackType>(step.type), static_cast<uint64_t>(step.param1),
                                     static_cast<uint64_t>(step.param2), nullptr);
    }
    CCtrlEraseCallback::SetRemovalReport(&CTaskCallback::OnEraseRemovedRecords);
    QCOMPARE(given, answers);
    QCOMPARE(run->load(), removed);
    // However many removals the steps show, the report is called once at most.
    QCOMPARE(g_removals, removed ? 1 : 0);
}

// A job posted for an earlier run marks that run only, however late its notice comes.
void TestJobCallbacks::eraseRunMarkBelongsToItsRun()
{
    // Each BeginRun starts a new mark; a callback keeps the mark that was current when it was
    // constructed.
    const EraseRunMark first = CCtrlEraseCallback::BeginRun();
    CCtrlEraseKikDataCallback earlier(&voidReport);
    const EraseRunMark second = CCtrlEraseCallback::BeginRun();
    CCtrlEraseLineDataCallback later(&voidReport);

    // Progress of 5 of 10 for the earlier job marks the first run only.
    earlier.OnStateChange(static_cast<CallBackType>(18), 5, 10, nullptr);
    QVERIFY(first->load());
    QVERIFY(!second->load());
    // The later job's end with param1 3 marks the second run.
    later.OnStateChange(static_cast<CallBackType>(99), 3, 0, nullptr);
    QVERIFY(second->load());
}

void TestJobCallbacks::weChatCountdown_data()
{
    QTest::addColumn<int>("accounts");
    QTest::addColumn<QList<int>>("noticesPerJob");
    QTest::addColumn<QList<int>>("reportsPerJob");

    // Each job gets its count of progress notices, then its final one.
    QTest::newRow("two accounts: completion on the second job") << 2 << QList<int>{0, 0} << QList<int>{0, 1};
    QTest::newRow("progress notices count nothing down") << 3 << QList<int>{2, 0, 3} << QList<int>{0, 0, 1};
    QTest::newRow("one account") << 1 << QList<int>{1} << QList<int>{1};
}

void TestJobCallbacks::weChatCountdown()
{
    QFETCH(int, accounts);
    QFETCH(QList<int>, noticesPerJob);
    QFETCH(QList<int>, reportsPerJob);

    // Runs the same table once for the WeChat data callbacks and once for the attachment
    // callbacks.
    for (int attachments = 0; attachments < 2; ++attachments) {
        // One shared count per posting, starting at the number of accounts; each job's end counts
        // it down, so with 3 accounts only the third end reports.
        const auto countdown = std::make_shared<std::atomic<int>>(accounts);
        std::vector<std::unique_ptr<CCtrlEraseCallback>> jobs;
        for (int i = 0; i < accounts; ++i) {
            if (attachments) {
                jobs.push_back(std::make_unique<CCtrlEraseWeChatAttachmentDataCallback>(&voidReport, countdown));
            } else {
                jobs.push_back(std::make_unique<CCtrlEraseWeChatDataCallback>(&voidReport, countdown));
            }
        }
        QList<int> reports;
        for (int i = 0; i < accounts; ++i) {
            // Cleared per job, so each entry in reports is that job's own count.
            g_reports.clear();
            for (int n = 0; n < noticesPerJob.at(i); ++n) {
                jobs[i]->OnStateChange(static_cast<CallBackType>(18), n, noticesPerJob.at(i), nullptr);
            }
            jobs[i]->OnStateChange(static_cast<CallBackType>(99), 0, 0, nullptr);
            reports.append(g_reports.size());
        }
        QCOMPARE(reports, reportsPerJob);
    }
}

// A second posting while the first one's jobs still run leaves the first one's count alone.
void TestJobCallbacks::weChatCountdownBelongsToItsPosting()
{
    // Two postings, each with its own count: the first needs two ends before it reports, the
    // second needs one.
    const auto first = std::make_shared<std::atomic<int>>(2);
    CCtrlEraseWeChatDataCallback firstA(&voidReport, first);
    CCtrlEraseWeChatDataCallback firstB(&voidReport, first);
    const auto second = std::make_shared<std::atomic<int>>(1);
    CCtrlEraseWeChatDataCallback secondA(&voidReport, second);

    // firstA's end leaves first at one job to go, so nothing is reported yet.
    firstA.OnStateChange(static_cast<CallBackType>(99), 0, 0, nullptr);
    QCOMPARE(g_reports.size(), 0);
    secondA.OnStateChange(static_cast<CallBackType>(99), 0, 0, nullptr);
    QCOMPARE(g_reports.size(), 1);
    // firstB's end completes the first posting, regardless of the second one having already
    // reported.
    firstB.OnStateChange(static_cast<CallBackType>(99), 0, 0, nullptr);
    QCOMPARE(g_reports.size(), 2);
}

void TestJobCallbacks::stopFlagConsumedOnce()
{
    CCtrlEraseSMSDataCallback callback(&voidReport);
    // Setting m_bStopTask makes the next check answer -1 and consume the flag, so the following
    // check answers 0; TestForCancelTask(7) answers 0 because no cancel is pending.
    QCOMPARE(callback.TestForStopTask(), 0);
    CController::GetInstance()->m_bStopTask.store(true);
    QCOMPARE(callback.TestForStopTask(), -1);
    QCOMPARE(callback.TestForStopTask(), 0);
    QCOMPARE(callback.TestForCancelTask(7), 0);
}

void TestJobCallbacks::connectJob_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("reportsHandle");
    QTest::addColumn<bool>("stillListed");

    // reportsHandle means the report carries the handle's address rather than 0; stillListed means
    // the handle remains entry 0 of the controller's list.
    QTest::newRow("connected") << 14 << 3 << true << true;
    QTest::newRow("unlock and trust") << 21 << 2 << true << true;
    QTest::newRow("any other type fails and unlists the device") << 29 << 4 << false << false;
}

void TestJobCallbacks::connectJob()
{
    QFETCH(int, type);
    QFETCH(int, state);
    QFETCH(bool, reportsHandle);
    QFETCH(bool, stillListed);

    NullPhone handle;
    FakePhone phone;
    // The expected model name below is "iPhone" for type 14 and empty otherwise, whatever this
    // product type string holds.
    qstrncpy(phone.detail.szText[IOSDeviceDetail::ProductType], "NoSuchModel1,1", IOSDeviceDetail::kTextFieldSize);
    // This is the controller's own list, shared with other tests, so the handle is removed at the
    // end.
    CCtrlDevManager *list = CController::GetInstance()->GetCtrlDevManager();
    list->AddDeviceToList(&handle, &phone);
    DEVICE_IDENTITY device;
    device.pBaseDevice = &handle;
    device.pIDevice = &phone;
    CCtrlDevConnCallback callback(&connReport, device);

    QCOMPARE(callback.OnStateChange(static_cast<CallBackType>(type), 0, 0, nullptr), 0);
    // The first notification is the last one answered.
    QCOMPARE(callback.OnStateChange(static_cast<CallBackType>(29), 0, 0, nullptr), 0);

    // The handle is reported as its address converted through quintptr to long long.
    const long long expectedHandle = reportsHandle ? static_cast<long long>(reinterpret_cast<quintptr>(&handle)) : 0;
    QCOMPARE(g_reports, (Reports{{state, expectedHandle}}));
    QCOMPARE(list->GetDeviceFromList(0).pBaseDevice == &handle, stillListed);
    QCOMPARE(CGlobalData::GetInstance()->m_obDeviceDetailInfo.strModelName,
             type == 14 ? QStringLiteral("iPhone") : QString());
    list->RemoveDeviceFromList(&handle);
}

void TestJobCallbacks::scanStoresItemsAndCounts_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QStringList>("progress");

    // The flag decides which global result list receives the items; compression photos are
    // reported with size 0 whatever their size.
    QTest::newRow("photo caches: names and sizes") << 64 << QStringList{"a.jpg 100", "b.jpg 200", "c.jpg 300"};
    QTest::newRow("compression photos: size 0") << 2048 << QStringList{"a.jpg 0", "b.jpg 0", "c.jpg 0"};
    QTest::newRow("export photos") << 1024 << QStringList{"a.jpg 100", "b.jpg 200", "c.jpg 300"};
    QTest::newRow("large files") << 8 << QStringList{"a.jpg 100", "b.jpg 200", "c.jpg 300"};
}

void TestJobCallbacks::scanStoresItemsAndCounts()
{
    QFETCH(int, flag);
    QFETCH(QStringList, progress);

    const auto a = fileItem("a.jpg", 100);
    const auto b = fileItem("b.jpg", 200);
    const auto c = fileItem("c.jpg", 300);
    CCtrlOneKeyScanCallback callback(&notifyReport, flag, &progressReport, &g_context);
    // The null item in the middle is skipped, leaving three progress lines and a count of 3.
    for (CScanFileInfo *item : {a.get(), b.get(), static_cast<CScanFileInfo *>(nullptr), c.get()}) {
        QCOMPARE(callback.OnStateChange(CALLBACK_ITEM_FOUND, 0, 0, item), 0);
    }
    QCOMPARE(callback.OnStateChange(CALLBACK_JOB_FINISHED, 0, 0, nullptr), 0);
    // A second end adds no report.
    QCOMPARE(callback.OnStateChange(CALLBACK_JOB_FINISHED, 0, 0, nullptr), 0);

    for (QString &line : progress) {
        line += QStringLiteral(" ctx");
    }
    QCOMPARE(g_progress, progress);
    QCOMPARE(g_reports, (Reports{{flag, 3}}));
    const OneKeyScanResult &result = CGlobalData::GetInstance()->m_obOneKeyScanResult;
    // Picks the global list that matches the flag; any other flag, such as 8, uses the large-files
    // list.
    const int stored = flag == 64 ? result.m_obLPhotoCaches.size()
        : flag == 2048            ? result.m_obLCompressPhotos.size()
        : flag == 1024            ? result.m_obLExportPhotos.size()
                                  : result.m_obLLargeFiles.size();
    QCOMPARE(stored, 3);
}

void TestJobCallbacks::scanLockPrompt_data()
{
    QTest::addColumn<int>("userAnswer");
    QTest::addColumn<int>("libraryAnswer");

    // userAnswer is handed over through SetMakeSure; the table expects 256 back for 1 and 512 for
    // -1.
    QTest::newRow("user pressed OK: look again") << 1 << 256;
    QTest::newRow("user pressed Cancel: give up") << -1 << 512;
}

void TestJobCallbacks::scanLockPrompt()
{
    QFETCH(int, userAnswer);
    QFETCH(int, libraryAnswer);

    CCtrlOneKeyScanCallback callback(&notifyReport, 16, &progressReport, &g_context);
    // The library repeats the lock notice while it waits: one prompt, answered 0 until the user answers.
    QCOMPARE(callback.OnStateChange(CALLBACK_DEVICE_LOCKED, 0, 0, nullptr), 0);
    // A repeated lock notice before the user answers adds no second prompt.
    QCOMPARE(callback.OnStateChange(CALLBACK_DEVICE_LOCKED, 0, 0, nullptr), 0);
    QCOMPARE(g_progress, QStringList{"DEVICE-LOCK 101 ctx"});
    CTaskCallback::SetMakeSure(userAnswer);
    QCOMPARE(callback.OnStateChange(CALLBACK_DEVICE_LOCKED, 0, 0, nullptr), libraryAnswer);
    // The answer is consumed and reset to 0.
    QCOMPARE(CTaskCallback::GetMakeSure(), 0);
    // The view-return notice answers 0 and reports -101; the next lock prompts again.
    QCOMPARE(callback.OnStateChange(CALLBACK_VIEW_RETURN, 0, 0, nullptr), 0);
    // A new lock after the answer prompts again.
    QCOMPARE(callback.OnStateChange(CALLBACK_DEVICE_LOCKED, 0, 0, nullptr), 0);
    QCOMPARE(g_progress, (QStringList{"DEVICE-LOCK 101 ctx", "VIEWRETURN -101 ctx", "DEVICE-LOCK 101 ctx"}));
    QVERIFY(g_reports.isEmpty());
}

void TestJobCallbacks::scanCancelledStillStoresItem()
{
    const auto app = appItem("Maps", 10, 5);
    CCtrlOneKeyScanCallback callback(&notifyReport, 16, &progressReport, &g_context);
    // The cancel comes before the item, yet the item is still reported (10 + 5 = 15) and stored,
    // while the call answers -1.
    CCtrlCallback::CancelTask();
    QCOMPARE(callback.OnStateChange(CALLBACK_ITEM_FOUND, 0, 0, app.get()), -1);
    QCOMPARE(g_progress, QStringList{"Maps 15 ctx"});
    QCOMPARE(CGlobalData::GetInstance()->m_obOneKeyScanResult.m_obLApps.size(), 1);
    // The end after the cancel answers -1 but still reports flag 16 with a count of 1.
    QCOMPARE(callback.OnStateChange(CALLBACK_JOB_FINISHED, 0, 0, nullptr), -1);
    QCOMPARE(g_reports, (Reports{{16, 1}}));
}

void TestJobCallbacks::compressionCleanTakesPhotoOffList()
{
    // Seeds the global compression list with a.jpg and b.jpg records; cleaning a.jpg must take its
    // record off.
    QList<ScanResultInfo> &photos = CGlobalData::GetInstance()->m_obOneKeyScanResult.m_obLCompressPhotos;
    for (const char *name : {"a.jpg", "b.jpg"}) {
        ScanResultInfo record;
        record.strName = QLatin1String(name);
        record.strPath = QStringLiteral("/var/mobile/") + QLatin1String(name);
        photos.append(record);
    }
    const auto a = fileItem("a.jpg", 100);
    CCtrlOneKeyClearCallback callback(&clearReport, 2048);
    // The done item removes its record from the list and hands that record to clearReport; the
    // test frees it at the end.
    QCOMPARE(callback.OnStateChange(CALLBACK_ITEM_DONE, 0, 0, a.get()), 0);
    QCOMPARE(photos.size(), 1);
    QCOMPARE(photos.first().strName, QStringLiteral("b.jpg"));
    QCOMPARE(static_cast<ScanResultInfo *>(g_items.first())->strName, QStringLiteral("a.jpg"));
    // A photo copied out unchanged is reported with the library's own item.
    QCOMPARE(callback.OnStateChange(CALLBACK_ITEM_EXPORTED, 0, 0, a.get()), 0);
    QCOMPARE(g_items.at(1), static_cast<void *>(a.get()));
    // Dropped so that the record to be freed stays first in g_items.
    g_items.removeAt(1);
    QCOMPARE(callback.OnStateChange(CALLBACK_JOB_FINISHED, 0, 0, nullptr), 0);
    // One report per call in call order; the end's report carries no item.
    QCOMPARE(g_reports, (Reports{{2048, 18, 1}, {2048, 71, 1}, {2048, 3599, 0}}));
    // The callback handed over ownership of this record, so it is freed here.
    auto *record = static_cast<ScanResultInfo *>(g_items.takeFirst());
    delete record;
}

void TestJobCallbacks::cleanReports_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("end");
    QTest::addColumn<Reports>("reports");
    QTest::addColumn<QStringList>("left"); // the flag's list afterwards; it held x.log and y.log

    const QStringList both{"x.log", "y.log"};
    const QStringList kept{"y.log"};
    QTest::newRow("temporary files report each item and the end")
        << 2 << int(CALLBACK_JOB_FINISHED) << Reports{{2, 18, 1}, {2, 71, 1}, {2, 3599, 0}} << kept;
    QTest::newRow("crash logs report each item and the end")
        << 256 << int(CALLBACK_JOB_FINISHED) << Reports{{256, 18, 1}, {256, 71, 1}, {256, 3599, 0}} << kept;
    QTest::newRow("crash logs that fail end with the failure code")
        << 256 << int(CALLBACK_JOB_FAILED) << Reports{{256, 18, 1}, {256, 71, 1}, {256, 3598, 0}} << kept;
    // Both large-file rows use the large-files list; 0x2008 takes the done item off, while 0x1008
    // keeps both records.
    QTest::newRow("large files backed up and deleted")
        << 0x2008 << int(CALLBACK_JOB_FINISHED) << Reports{{0x2008, 18, 1}, {0x2008, 71, 1}, {0x2008, 3599, 0}} << kept;
    QTest::newRow("large files exported keep their list")
        << 0x1008 << int(CALLBACK_JOB_FINISHED) << Reports{{0x1008, 18, 1}, {0x1008, 71, 1}, {0x1008, 3599, 0}} << both;
}

void TestJobCallbacks::cleanReports()
{
    QFETCH(int, flag);
    QFETCH(int, end);
    QFETCH(Reports, reports);
    QFETCH(QStringList, left);

    OneKeyScanResult &result = CGlobalData::GetInstance()->m_obOneKeyScanResult;
    // Flags with the ONE_KEY_LARGE_FILES bit use the large-files list; others use the list
    // FileList(flag) returns.
    QList<ScanResultInfo> &list = (flag & ONE_KEY_LARGE_FILES) ? result.m_obLLargeFiles : *result.FileList(flag);
    for (const char *name : {"x.log", "y.log"}) {
        ScanResultInfo record;
        record.strName = QLatin1String(name);
        record.strPath = QStringLiteral("/var/mobile/") + QLatin1String(name);
        list.append(record);
    }
    const auto item = fileItem("x.log", 1);
    CCtrlOneKeyClearCallback callback(&clearReport, flag);
    QCOMPARE(callback.OnStateChange(CALLBACK_ITEM_DONE, 0, 0, item.get()), 0);
    QCOMPARE(callback.OnStateChange(CALLBACK_ITEM_EXPORTED, 0, 0, item.get()), 0);
    QCOMPARE(callback.OnStateChange(CallBackType(end), 0, 0, nullptr), 0);
    // A second end after the first one adds no report, whether the first ended in success or
    // failure.
    QCOMPARE(callback.OnStateChange(CALLBACK_JOB_FINISHED, 0, 0, nullptr), 0);
    QCOMPARE(g_reports, reports);
    QStringList names;
    for (const ScanResultInfo &record : qAsConst(list)) {
        names.append(record.strName);
    }
    QCOMPARE(names, left);
    g_items.clear(); // the library's items, not ours
}

void TestJobCallbacks::cancelledCleanEnd_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("withApp");
    QTest::addColumn<Reports>("reports");

    // Each row gives the flag, the end type, whether the end carries an app, and the reports
    // expected after the cancel.
    QTest::newRow("an app removed as the cancel comes is reported once")
        << 16 << int(CALLBACK_JOB_FINISHED) << true << Reports{{16, 99, 1}};
    QTest::newRow("a removal that failed reports nothing") << 16 << int(CALLBACK_JOB_FAILED) << true << Reports();
    QTest::newRow("a removal's end without its app reports nothing")
        << 16 << int(CALLBACK_JOB_FINISHED) << false << Reports();
    QTest::newRow("a clean's end reports nothing") << 256 << int(CALLBACK_JOB_FINISHED) << false << Reports();
}

// After a cancel of everything a clean job's end is answered -1 and reported only when it brings
// an app that has left the phone; the same end coming again is not reported again.
void TestJobCallbacks::cancelledCleanEnd()
{
    QFETCH(int, flag);
    QFETCH(int, end);
    QFETCH(bool, withApp);
    QFETCH(Reports, reports);

    const auto app = appItem("Maps", 10, 5);
    CCtrlOneKeyClearCallback cancelled(&clearReport, flag);
    CCtrlCallback::CancelTask();
    for (int i = 0; i < 2; ++i) {
        // The same end is sent twice: it is answered -1 both times and reported at most once.
        QCOMPARE(cancelled.OnStateChange(CallBackType(end), 0, 0, withApp ? app.get() : nullptr), -1);
    }
    QCOMPARE(g_reports, reports);
    if (!reports.isEmpty()) {
        // The callback allocated this record; it is taken over and freed here, and its total is 10
        // + 5 = 15.
        std::unique_ptr<AppResultInfo> record(static_cast<AppResultInfo *>(g_items.takeFirst()));
        QCOMPARE(record->strAppName, QStringLiteral("Maps"));
        QCOMPARE(record->llTotalSize, qint64(15));
    }

    // A removal posted after the cancel reports its app as a new record.
    g_reports.clear();
    // Constructed after the cancel and so not affected by it: the same end answers 0 and reports.
    CCtrlOneKeyClearCallback later(&clearReport, 16);
    QCOMPARE(later.OnStateChange(CALLBACK_JOB_FINISHED, 0, 0, app.get()), 0);
    QCOMPARE(g_reports, (Reports{{16, 99, 1}}));
    // The later report also allocated a record, which is taken over and freed here.
    std::unique_ptr<AppResultInfo> record(static_cast<AppResultInfo *>(g_items.takeFirst()));
    QCOMPARE(record->strAppName, QStringLiteral("Maps"));
}

void TestJobCallbacks::appSizes()
{
    const auto weChat = appItem("\xE5\xBE\xAE\xE4\xBF\xA1", 50, 1234);
    const auto whatsApp = appItem("whatsapp", 10, 77);
    const auto other = appItem("Maps", 10, 5);
    const auto unknownSize = appItem("Kik", 10, -1);
    // Pre-existing entry: the expected map still holds it, so the callback adds to the map without
    // clearing it.
    CGlobalData::GetInstance()->m_obMAppSize.insert(QStringLiteral("stale"), 1);

    // Only apps matching the given names get an entry; Maps gets none, and Kik's size of -1 is
    // stored as 0.
    CCtrlLoadAppSizeCallback callback({"WeChat", "WhatsApp", "Kik"}, &voidReport);
    for (CScanAppInfo *app : {weChat.get(), whatsApp.get(), other.get(), unknownSize.get()}) {
        QCOMPARE(callback.OnStateChange(CALLBACK_ITEM_FOUND, 0, 0, app), 0);
    }
    // Neither a lock notice nor the view-return notice ends the scan.
    QCOMPARE(callback.OnStateChange(CALLBACK_DEVICE_LOCKED, 0, 0, nullptr), 0);
    QCOMPARE(callback.OnStateChange(CALLBACK_VIEW_RETURN, 0, 0, nullptr), 0);
    QVERIFY(g_reports.isEmpty());
    QCOMPARE(callback.OnStateChange(CALLBACK_JOB_FINISHED, 0, 0, nullptr), 0);
    // A second end does not report again.
    QCOMPARE(callback.OnStateChange(CALLBACK_JOB_FINISHED, 0, 0, nullptr), 0);
    QCOMPARE(g_reports.size(), 1);

    const QMap<QString, quint64> expected{{"stale", 1}, {"WeChat", 1234}, {"whatsapp", 77}, {"Kik", 0}};
    QCOMPARE(CGlobalData::GetInstance()->m_obMAppSize, expected);
}

QTEST_GUILESS_MAIN(TestJobCallbacks)
#include "tst_jobcallbacks.moc"
