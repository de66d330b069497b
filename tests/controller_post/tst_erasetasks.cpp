/*
 * Exercises the erase tasks against a simulated phone library. Each test picks live item
 * identifiers from a category, builds the matching CErase…Task and calls ProcessTask on the test
 * thread. It then reads SimControl's erase log to see which library operation ran, how many items
 * it was handed and how many it erased. The report function counts category completions in
 * g_reports; init resets it together with the simulated core state, and SimControl switches make
 * jobs or managers null to reach the paths where no job is made. initTestCase must run first: it
 * points HOME at a temporary folder and starts the controller listener that init waits on for
 * device 0.
 */
#include "Controller/Controller.h"
#include "Controller/CtrlCallback.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/EraseTasks.h"
#include "Controller/TaskCallback.h"

#include "CoreState.h"
#include "SimPrivateData.h"

#include "TestDirFixture.h"

#include <SimControl.h>
#include <SimPrivateControl.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace SimPrivateData;

namespace {

// Number of times report ran since init reset it; each test compares it with the completions it
// expects, so one report can be told from none or two.
int g_reports = 0;

// Completion callback handed to every task built here; it only counts.
void report()
{
    ++g_reports;
}

// Kinds of erase task under test. The data tables carry them as int and the tests cast them back,
// so chosen, makeTask and the tables only need to agree on the names.
enum Kind {
    kSms,
    kSmsAttachment,
    kCallLog,
    kNote,
    kNoteAttachment,
    kSafariHistory,
    kSafariCookie,
    kSafariCache,
    kPhoto,
    kWhatsApp,
    kWhatsAppAttachment,
    kViber,
    kLine,
    kKik,
    kKikAttachment,
    kCalendar,
    kContact,
    kBookMark,
    kVoiceMemo,
    kWeChat,
    kWeChatAttachment,
};

// Loads the category and gives the identifiers of its first two records (or attachments); for the
// kWeChat kinds the account of the first account with records.
Ids chosen(Kind kind, quint64 *account)
{
    // Each case pairs a kind with the manager getter of its category. Attachment kinds reuse the
    // manager of their parent category and ask for attachments instead of records; photos use
    // their own lookup.
    switch (kind) {
    case kSms:
        return firstRecords(manager(&IPrivateDataManager::GetSmsManager), 2);
    case kSmsAttachment:
        return firstAttachments(manager(&IPrivateDataManager::GetSmsManager), 2);
    case kCallLog:
        return firstRecords(manager(&IPrivateDataManager::GetCallLogManager), 2);
    case kNote:
        return firstRecords(manager(&IPrivateDataManager::GetNoteManager), 2);
    case kNoteAttachment:
        return firstAttachments(manager(&IPrivateDataManager::GetNoteManager), 2);
    case kSafariHistory:
        return firstRecords(manager(&IPrivateDataManager::GetSafariHistoryManager), 2);
    case kSafariCookie:
        return firstRecords(manager(&IPrivateDataManager::GetSafariCookieManager), 2);
    case kSafariCache:
        return firstRecords(manager(&IPrivateDataManager::GetSafariCacheManager), 2);
    case kPhoto:
        return firstPhotos(manager(&IPrivateDataManager::GetPhotoAndVideoManager), 2);
    case kWhatsApp:
        return firstRecords(manager(&IPrivateDataManager::GetWhatsAppManager), 2);
    case kWhatsAppAttachment:
        return firstAttachments(manager(&IPrivateDataManager::GetWhatsAppManager), 2);
    case kViber:
        return firstRecords(manager(&IPrivateDataManager::GetViberManager), 2);
    case kLine:
        return firstRecords(manager(&IPrivateDataManager::GetLineManager), 2);
    case kKik:
        return firstRecords(manager(&IPrivateDataManager::GetKikManager), 2);
    case kKikAttachment:
        return firstAttachments(manager(&IPrivateDataManager::GetKikManager), 2);
    case kCalendar:
        return firstRecords(manager(&IPrivateDataManager::GetCalendarManager), 2);
    // Contacts, bookmarks and voice memos get no identifiers, because makeTask builds their tasks
    // from the callback alone.
    case kContact:
    case kBookMark:
    case kVoiceMemo:
        return Ids{};
    case kWeChat:
    case kWeChatAttachment: {
        const std::vector<IWechatAccount *> accounts = weChatAccounts();
        // With no WeChat account the list is empty and *account keeps whatever the caller set, so
        // the callers' size check fails instead of an erase running on nothing.
        if (accounts.empty()) {
            return Ids{};
        }
        *account = idOf(accounts.front());
        // Record kinds read from the account object itself, while the attachment kind takes the
        // messages of that account.
        return kind == kWeChat ? firstRecords(accounts.front(), 2) : firstWeChatMessages(accounts.front(), 2);
    }
    }
    // Reached only for a value outside Kind, since every enumerator returns inside the switch.
    return Ids{};
}

// Why a task gets no job.
enum Fault { eNullJob, eNullCategoryManager, eNoPrivateData, eAccountZero, eAccountGone };

// Builds the task class that matches kind and hands it to the caller, who owns it. typeValue is
// the raw ERASE_TYPE: the tables pass 1 for rows named chosen records and 0 for deleted remnants.
CTask *makeTask(Kind kind, int typeValue, quint64 account, const Ids &ids)
{
    const auto type = static_cast<ERASE_TYPE>(typeValue);
    switch (kind) {
    case kSms:
        return new CEraseSMSDataTask(type, ids, &report);
    case kSmsAttachment:
        return new CEraseSMSAttachmentTask(type, ids, &report);
    case kCallLog:
        return new CEraseCallLogDataTask(type, ids, &report);
    case kNote:
        return new CEraseNoteDataTask(type, ids, &report);
    case kNoteAttachment:
        return new CEraseNoteAttachmentTask(type, ids, &report);
    case kSafariHistory:
        return new CEraseSafariHistoryDataTask(type, ids, &report);
    case kSafariCookie:
        return new CEraseSafariCookieDataTask(type, ids, &report);
    case kSafariCache:
        return new CEraseSafariCacheDataTask(type, ids, &report);
    case kPhoto:
        return new CErasePhotoAndVideoDataTask(type, ids, &report);
    case kWhatsApp:
        return new CEraseWhatsAppDataTask(type, ids, &report);
    case kWhatsAppAttachment:
        return new CEraseWhatsAppAttachmentDataTask(type, ids, &report);
    case kViber:
        return new CEraseViberDataTask(type, ids, &report);
    case kLine:
        return new CEraseLineDataTask(type, ids, &report);
    case kKik:
        return new CEraseKikDataTask(type, ids, &report);
    case kKikAttachment:
        return new CEraseKikAttachmentDataTask(type, ids, &report);
    case kCalendar:
        return new CEraseCalendarDataTask(type, ids, &report);
    // These three tasks take neither a type nor identifiers, so they can only run the remnant
    // erase that their table rows expect.
    case kContact:
        return new CEraseContactDataTask(&report);
    case kBookMark:
        return new CEraseBooMarkDataTask(&report);
    case kVoiceMemo:
        return new CEraseVoiceMemoDataTask(&report);
    case kWeChat:
        // WeChat tasks also take the account and a shared atomic counter that starts at 1; every
        // call makes a new counter, so no two tasks share one.
        return new CEraseWeChatDataTask(type, account, ids, &report, std::make_shared<std::atomic<int>>(1));
    case kWeChatAttachment:
        return new CEraseWeChatAttachmentDataTask(type, account, ids, &report, std::make_shared<std::atomic<int>>(1));
    }
    // Reached only for a value outside Kind.
    return nullptr;
}

} // namespace

class TestEraseTasks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void eraseReachesTheRightOperation_data();
    void eraseReachesTheRightOperation();
    void identifiersOfNoLiveItemAreLeftOut_data();
    void identifiersOfNoLiveItemAreLeftOut();
    void taskWithoutJobStillReportsOnce_data();
    void taskWithoutJobStillReportsOnce();
    void goneRecordsEraseAsDone();
    void createLineNamesTheOutcome();
    void cancelledWhileQueuedNeverStarts_data();
    void cancelledWhileQueuedNeverStarts();

private:
    // Temporary folder that HOME points at for the whole run; it belongs to the test object, so it
    // outlives every test function.
    std::unique_ptr<TestDirFixture> m_dir;
};

void TestEraseTasks::initTestCase()
{
    // The library writes its pictures under the home folder: one of the test's own.
    m_dir = std::make_unique<TestDirFixture>();
    qputenv("HOME", m_dir->path().toLocal8Bit());
    // Cleared so that data paths following the XDG rules fall back to the HOME set just above.
    qunsetenv("XDG_DATA_HOME");
    // Makes the task callback instance exist before the controller starts listening and before any
    // test spies on its signals.
    CTaskCallback::GetInstance();
    // A nonzero result stops the run here, since every test depends on the listening controller.
    QCOMPARE(CController::GetInstance()->StartControllerListen(), 0);
}

void TestEraseTasks::init()
{
    // Every test starts from the reset simulated state, with an empty erase log, and sets its own
    // SimControl switches after this.
    ResetCoreState();
    // Polls until device 0 in the controller's list has a device pointer again, since the device
    // comes back asynchronously after the reset.
    QTRY_VERIFY(CController::GetInstance()->GetCtrlDevManager()->GetDeviceFromList(0).pIDevice);
    // Reset only after the wait, so nothing reported while the device was coming back gets
    // counted.
    g_reports = 0;
}

// Which library operation each task and type reaches, and how many items it hands over.
void TestEraseTasks::eraseReachesTheRightOperation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("given"); // -1: none; 2: the two chosen items

    // Each expected operation is the category name followed by one of these three suffixes.
    const QString deleted = QStringLiteral(":EraseDeletedRecords");
    const QString selected = QStringLiteral(":DeleteSeletedRecode");
    const QString attachments = QStringLiteral(":DeleteSelectedAttachments");
    // One category: the task kind, the prefix of its operation names, the operation for chosen
    // items, the operation for deleted remnants, and whether the remnant erase also logs the two
    // chosen items.
    struct Row
    {
        const char *name;
        Kind kind;
        const char *category;
        QString existing;
        QString remnants;
        bool remnantsGetItems;
    };
    const QList<Row> rows{
        {"messages", kSms, "Messages", selected, deleted, false},
        {"message attachments", kSmsAttachment, "Messages", attachments, deleted, false},
        {"call history", kCallLog, "CallLog", selected, deleted, false},
        {"notes", kNote, "Notes", selected, deleted, false},
        {"note attachments", kNoteAttachment, "Notes", attachments, deleted, false},
        {"Safari history", kSafariHistory, "SafariHistory", selected, deleted, false},
        {"Safari cookies", kSafariCookie, "SafariCookies", selected, deleted, false},
        {"Safari cache", kSafariCache, "SafariCache", selected, deleted, false},
        {"photos", kPhoto, "Photos", selected, selected, true},
        {"WhatsApp", kWhatsApp, "WhatsApp", selected, deleted, false},
        {"WhatsApp attachments", kWhatsAppAttachment, "WhatsApp", attachments, deleted, false},
        {"Viber", kViber, "Viber", selected, deleted, true},
        {"LINE", kLine, "Line", selected, deleted, false},
        {"Kik", kKik, "Kik", selected, deleted, false},
        {"Kik attachments", kKikAttachment, "Kik", attachments, deleted, false},
        {"calendar", kCalendar, "Calendar", selected, deleted, true},
        {"WeChat", kWeChat, "WeChat", selected, deleted, false},
        {"WeChat attachments", kWeChatAttachment, "WeChat", attachments, deleted, false},
    };
    // Each row gives two cases. Type 1 expects the existing operation with 2 items. Type 0 expects
    // the remnant operation, and its count is checked only when remnantsGetItems is set. For
    // example, photos at type 0 expect "Photos:DeleteSeletedRecode" with 2 items, while messages
    // at type 0 expect "Messages:EraseDeletedRecords" with the count left unchecked.
    for (const Row &row : rows) {
        const QString category = QLatin1String(row.category);
        QTest::addRow("%s, chosen records", row.name) << int(row.kind) << 1 << category + row.existing << 2;
        QTest::addRow("%s, deleted remnants", row.name)
            << int(row.kind) << 0 << category + row.remnants << (row.remnantsGetItems ? 2 : -1);
    }
    // These three kinds have only a remnant case, and their item count is never checked.
    QTest::newRow("contacts") << int(kContact) << 0 << QStringLiteral("Contacts:EraseDeletedRecords") << -1;
    QTest::newRow("bookmarks") << int(kBookMark) << 0 << QStringLiteral("Bookmarks:EraseDeletedRecords") << -1;
    QTest::newRow("voice memos") << int(kVoiceMemo) << 0 << QStringLiteral("VoiceMemos:EraseDeletedRecords") << -1;
}

void TestEraseTasks::eraseReachesTheRightOperation()
{
    QFETCH(int, kind);
    QFETCH(int, type);
    QFETCH(QString, operation);
    QFETCH(int, given);

    quint64 account = 0;
    const Ids ids = chosen(static_cast<Kind>(kind), &account);
    // Every kind that takes identifiers must start with two live items; otherwise a count of 2
    // could not be expected in the log.
    if (kind != kContact && kind != kBookMark && kind != kVoiceMemo) {
        QCOMPARE(ids.size(), size_t(2));
    }
    std::unique_ptr<CTask> task(makeTask(static_cast<Kind>(kind), type, account, ids));
    QVERIFY(SimControl::eraseLog().empty()); // the job runs on the worker, not in the constructor
    task->ProcessTask();

    const std::vector<SimControl::EraseRecord> log = SimControl::eraseLog();
    // Exactly one library call per run, no identifier discarded by the library as unknown, and
    // exactly one completion report.
    QCOMPARE(log.size(), size_t(1));
    QCOMPARE(QString::fromStdString(log.front().operation), operation);
    if (given >= 0) {
        QCOMPARE(log.front().given, size_t(given));
    }
    QCOMPARE(log.front().ignored, size_t(0));
    QCOMPARE(g_reports, 1);
}

// Identifiers are looked up among the items the category serves now; anything else never reaches
// the library, and the chosen items keep their order.
void TestEraseTasks::identifiersOfNoLiveItemAreLeftOut_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stranger"); // 0 made-up number, 1 zero, 2 a record of another category

    QTest::newRow("messages, made-up number") << int(kSms) << 0;
    QTest::newRow("messages, zero") << int(kSms) << 1;
    QTest::newRow("messages, a call's identifier") << int(kSms) << 2;
    QTest::newRow("photos, a call's identifier") << int(kPhoto) << 2;
    QTest::newRow("Kik attachments, made-up number") << int(kKikAttachment) << 0;
    QTest::newRow("WeChat attachments, a call's identifier") << int(kWeChatAttachment) << 2;
}

void TestEraseTasks::identifiersOfNoLiveItemAreLeftOut()
{
    QFETCH(int, kind);
    QFETCH(int, stranger);

    quint64 account = 0;
    Ids ids = chosen(static_cast<Kind>(kind), &account);
    QCOMPARE(ids.size(), size_t(2));
    // A made-up identifier; stranger 1 replaces it with zero, and stranger 2 with the first record
    // of the call log.
    unsigned long long strangerId = 0x12345678abcdull;
    if (stranger == 1) {
        strangerId = 0;
    } else if (stranger == 2) {
        strangerId = firstRecords(manager(&IPrivateDataManager::GetCallLogManager), 1).at(0);
    }
    // The stranger sits between the two chosen items, so the check also covers order being kept
    // around a dropped entry.
    ids.insert(ids.begin() + 1, strangerId);

    std::unique_ptr<CTask> task(makeTask(static_cast<Kind>(kind), 1, account, ids));
    task->ProcessTask();

    const std::vector<SimControl::EraseRecord> log = SimControl::eraseLog();
    QCOMPARE(log.size(), size_t(1));
    // given is 2, not 3, and none is ignored, so the stranger was dropped before the library call
    // rather than refused by the library.
    QCOMPARE(log.front().given, size_t(2));
    QCOMPARE(log.front().ignored, size_t(0));
    QCOMPARE(log.front().erased, size_t(2));
    QCOMPARE(g_reports, 1);
}

// A task that gets no job still reports once when it runs, so the screen waiting for the category
// goes on. When the phone's records could not be reached it reports a failure first, so the run
// does not end as if they were erased; with nothing of the choice left on the phone it reports done.
// Either way it removed nothing, and its run is not marked as having removed anything.
void TestEraseTasks::taskWithoutJobStillReportsOnce_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("failed");

    QTest::newRow("messages, no job") << int(kSms) << int(eNullJob) << true;
    QTest::newRow("messages, no manager") << int(kSms) << int(eNullCategoryManager) << true;
    QTest::newRow("contacts, no private data") << int(kContact) << int(eNoPrivateData) << true;
    QTest::newRow("Viber remnants, no job") << int(kViber) << int(eNullJob) << true;
    QTest::newRow("WeChat, account 0") << int(kWeChat) << int(eAccountZero) << false;
    QTest::newRow("WeChat, account no longer on the phone") << int(kWeChat) << int(eAccountGone) << false;
    QTest::newRow("WeChat, no account manager") << int(kWeChat) << int(eNullCategoryManager) << true;
    QTest::newRow("WeChat attachments, no job") << int(kWeChatAttachment) << int(eNullJob) << true;
}

void TestEraseTasks::taskWithoutJobStillReportsOnce()
{
    QFETCH(int, kind);
    QFETCH(int, fault);
    QFETCH(bool, failed);

    quint64 account = 0;
    const Ids ids = chosen(static_cast<Kind>(kind), &account);
    // Maps each kind in the table to the SimControl category its fault switch targets; WeChat
    // attachments share the WeChat category.
    const SimControl::Category category = kind == kSms ? SimControl::Category::Messages
        : kind == kViber                               ? SimControl::Category::Viber
        : kind == kContact                             ? SimControl::Category::Contacts
                                                       : SimControl::Category::WeChat;
    // The Viber row tests the remnant erase (type 0); the others test the chosen-items erase (type
    // 1).
    const int type = kind == kViber ? 0 : 1;
    // Each fault forces one way of ending up without a job. eAccountGone falls to the default
    // case, which sets an account the phone does not hold.
    switch (fault) {
    case eNullJob:
        // The null job must be for the operation the task will ask for: EraseDeleted for the Viber
        // remnant row, DeleteAttachments for WeChat attachments, DeleteSelected otherwise.
        SimControl::setNullPrivateJob(category,
                                      kind == kViber                  ? SimControl::PrivateOp::EraseDeleted
                                          : kind == kWeChatAttachment ? SimControl::PrivateOp::DeleteAttachments
                                                                      : SimControl::PrivateOp::DeleteSelected,
                                      true);
        break;
    case eNullCategoryManager:
        SimControl::setNullCategoryManager(category, true);
        break;
    case eNoPrivateData:
        SimControl::setNullManager(SimControl::Manager::PrivateData, true);
        break;
    case eAccountZero:
        account = 0;
        break;
    default:
        account = 0x12345678abcdull;
        break;
    }

    QSignalSpy failures(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseJobFailed);
    // The mark is taken before the task is built, so the check below sees only what this task's
    // run set.
    const EraseRunMark run = CCtrlEraseCallback::BeginRun();
    std::unique_ptr<CTask> task(makeTask(static_cast<Kind>(kind), type, account, ids));
    // Building the task must not report; the single report has to come from ProcessTask.
    QCOMPARE(g_reports, 0);
    task->ProcessTask();
    QCOMPARE(g_reports, 1);
    QVERIFY(SimControl::eraseLog().empty());
    QVERIFY(!run->load());
    // Only the faults where records could not be reached emit a failure, carrying
    // kJobNotMadeError; the two account cases end without one.
    QCOMPARE(failures.count(), failed ? 1 : 0);
    if (failed) {
        QCOMPARE(failures.at(0).at(0).toInt(), kJobNotMadeError);
    }
}

// Chosen records the phone no longer holds are off it already: the job runs with none of them and
// the category reports done.
void TestEraseTasks::goneRecordsEraseAsDone()
{
    QSignalSpy failures(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseJobFailed);
    // One made-up identifier that the phone does not hold.
    CEraseSMSDataTask task(ERASE_TYPE_EXISTING, Ids{0x12345678abcdull}, &report);
    task.ProcessTask();
    const std::vector<SimControl::EraseRecord> log = SimControl::eraseLog();
    QCOMPARE(log.size(), size_t(1));
    // The job still reaches the library, handed zero items, and it ends without a failure signal.
    QCOMPARE(log.front().given, size_t(0));
    QCOMPARE(g_reports, 1);
    QCOMPARE(failures.count(), 0);
}

void TestEraseTasks::createLineNamesTheOutcome()
{
    quint64 account = 0;
    const Ids messages = chosen(kSms, &account);
    // ignoreMessage must be registered before the constructor prints, and an expected message that
    // never appears fails the test.
    QTest::ignoreMessage(QtDebugMsg, "ssssssssssssss----------DeleteSeletedRecode Task Object Create Success");
    CEraseSMSDataTask made(ERASE_TYPE_EXISTING, messages, &report);

    const Ids kik = chosen(kKik, &account);
    // The null Kik job is set after the message task is built, so only the Kik constructor sees
    // it.
    SimControl::setNullPrivateJob(SimControl::Category::Kik, SimControl::PrivateOp::DeleteSelected, true);
    QTest::ignoreMessage(QtDebugMsg, "CEraseKikDataTask----------DeleteSeletedRecode Task Object Create Fail");
    CEraseKikDataTask notMade(ERASE_TYPE_EXISTING, kik, &report);
}

// Everything cancelled after the task was built and before it ran: its job never reaches the
// phone and the category does not report, whether or not the job would send progress notices (one
// that sends none would have no notice to answer the cancel at). A task built after the cancel runs.
void TestEraseTasks::cancelledWhileQueuedNeverStarts_data()
{
    QTest::addColumn<int>("progressSteps");
    QTest::newRow("an erase with progress notices") << 2;
    QTest::newRow("an erase without progress notices") << 0;
}

void TestEraseTasks::cancelledWhileQueuedNeverStarts()
{
    QFETCH(int, progressSteps);
    // Sets how many progress notices the simulated erase sends; 0 covers a job with no notice at
    // which a cancel could be seen.
    SimControl::setEraseProgressSteps(progressSteps);
    quint64 account = 0;
    const Ids ids = chosen(kCallLog, &account);
    CEraseCallLogDataTask cancelled(ERASE_TYPE_EXISTING, ids, &report);
    // The cancel falls between the two constructions, so only the task built before it counts as
    // cancelled.
    CController::GetInstance()->PostCancalAllTask();
    CEraseCallLogDataTask later(ERASE_TYPE_EXISTING, ids, &report);

    // The cancelled task neither reaches the library nor reports.
    cancelled.ProcessTask();
    QVERIFY(SimControl::eraseLog().empty());
    QCOMPARE(g_reports, 0);

    later.ProcessTask();
    const std::vector<SimControl::EraseRecord> log = SimControl::eraseLog();
    QCOMPARE(log.size(), size_t(1));
    QVERIFY(!log.front().cancelled);
    QCOMPARE(log.front().erased, size_t(2));
    QCOMPARE(g_reports, 1); // the later job, once, at its end
}

QTEST_GUILESS_MAIN(TestEraseTasks)
#include "tst_erasetasks.moc"
