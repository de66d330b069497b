/*
 * Drives the simulated device library through its public interfaces and checks the notices each
 * job sends, the files it writes and the state SimControl reports. initTestCase makes simulated
 * jobs run at once and points HOME and XDG_DATA_HOME into a temporary folder. init resets the
 * device before every test, turns the backup process off, and clears the started-jobs log and the
 * shared RecordingListener. Each job comes from a manager, runs on the test thread through run(),
 * and sends its notices to a RecordingCallback; the callback's answer function can return -1 at
 * chosen indexes to cancel. The helpers map the numeric kind flags to clean managers and to
 * SimControl kinds.
 */
#include "SimPace.h"
#include "SimTestSupport.h"
#include "StrangerProcess.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

// Registering the enums lets QTest use them as data columns and QFETCH read them.
Q_DECLARE_METATYPE(SimControl::Job)
Q_DECLARE_METATYPE(SimControl::Manager)

namespace {

// Every kind flag the clean managers accept; tests that loop over it reach each getter in
// cleanManager. 16 is missing because apps are scanned through IAppManager instead.
const std::vector<int> kAllKinds = {32, 64, 128, 256, 512, 2, 8, 1024, 2048};

// Returns null for a flag outside the switch, or when the device's getter leaves the pointer
// unset.
IOneKeyCleanManager *cleanManager(IPhonePrivacyClean *device, int flag)
{
    IOneKeyCleanManager *manager = nullptr;
    switch (flag) {
    case 2:
        device->GetCacheManager(&manager);
        break;
    case 8:
        device->GetLargeFilesManager(&manager);
        break;
    case 32:
        device->GetUserStorageFilesManager(&manager);
        break;
    case 64:
        device->GetPhotoCachesManager(&manager);
        break;
    case 128:
        device->GetDownloadedTempFilesManager(&manager);
        break;
    case 256:
        device->GetCrashLogsManager(&manager);
        break;
    case 512:
        device->GetiTunesCachesManager(&manager);
        break;
    case 1024:
        device->GetPhotoManager(&manager);
        break;
    case 2048:
        device->GetPhotoCompressManager(&manager);
        break;
    default:
        break;
    }
    return manager;
}

// Any flag outside the listed cases maps to PhotoCompress, 2048 and unknown values alike, so
// callers must pass a known flag.
SimControl::Manager controlKind(int flag)
{
    switch (flag) {
    case 2:
        return SimControl::Manager::Cache;
    case 8:
        return SimControl::Manager::LargeFiles;
    case 32:
        return SimControl::Manager::UserStorageFiles;
    case 64:
        return SimControl::Manager::PhotoCaches;
    case 128:
        return SimControl::Manager::DownloadedTempFiles;
    case 256:
        return SimControl::Manager::CrashLogs;
    case 512:
        return SimControl::Manager::ITunesCaches;
    case 1024:
        return SimControl::Manager::Photo;
    default:
        return SimControl::Manager::PhotoCompress;
    }
}

// Returns null when the device sets no record.
IOSDeviceDetail *detail(IPhonePrivacyClean *device)
{
    IOSDeviceDetail *info = nullptr;
    device->GetDeviceDetailInfo(&info);
    return info;
}

// QVERIFY returns only from this helper, not from the calling test. A null task marks the test
// failed, but the caller goes on to its next line.
void run(ITask *task)
{
    QVERIFY(task != nullptr);
    task->Run();
}

// Builds count copies of type followed by tail. For example, repeated(73, 3, {25}) gives {73, 73,
// 73, 25}.
std::vector<int> repeated(int type, int count, std::vector<int> tail)
{
    std::vector<int> result(count, type);
    result.insert(result.end(), tail.begin(), tail.end());
    return result;
}

// A thread that is joined however the test leaves its scope.
class JoiningThread
{
public:
    // The body starts at once on the new thread.
    template <class F>
    explicit JoiningThread(F body)
        : m_thread(body)
    {
    }
    // A failing check returns early from the test. Joining here keeps a joinable std::thread from
    // being destroyed, which would end the program.
    ~JoiningThread() { join(); }
    void join()
    {
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

private:
    std::thread m_thread;
};

// A second device whose file names try to leave the export folder.
const char kHostileFixture[] = R"({
 "identity": {"name": "Odd", "productType": "iPhone9,1", "deviceId": "../../odd-id", "activationState": "Activated"},
 "storage": {"totalBytes": 1000000, "freeBytes": 1000},
 "items": {"largeFiles": [
   {"name": "../../escape.txt", "path": "/a/escape", "size": 100},
   {"name": "..", "path": "/a/dots", "size": 200},
   {"name": "same.mov", "path": "/a/one", "size": 300},
   {"name": "same.mov", "path": "/b/one", "size": 400}]}
})";

} // namespace

// Each slot drives one job or library behaviour against the shared simulated device. m_home holds
// HOME for the whole run, and m_listener collects connect notices across tests.
class TestSimDevice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void deviceManagerAnnouncesOnItsOwnThread();
    void presenceNoticesFollowAttachAndDetach();
    void secondDeviceAndDoubleArrival();
    void listenerSetRightAfterAttachHearsOneArrival();
    void resetDeliversNoticesAlreadyQueued();
    void resetCancelsTimedEvents();
    void privacyCleanInterfaceIsStableAndValidated();
    void detailRecordHasTheFixtureIdentity();
    void connectOutcomes_data();
    void connectOutcomes();
    void untrustedDeviceTrustsLater();
    void backupProgressThenFinished();
    void backupFailureCodes_data();
    void backupFailureCodes();
    void backupCancelEndsWithCancelledOnce_data();
    void backupCancelEndsWithCancelledOnce();
    void backupProcessStopCancelsBackupAndRestore_data();
    void backupProcessStopCancelsBackupAndRestore();
    void restoreRestartsTheDevice();
    void restoreFailureAndCancel();
    void fillPassUsesAndReturnsFreeSpace();
    void fillCancelAndFailure();
    void eraseStepsReportTheirCodes_data();
    void eraseStepsReportTheirCodes();
    void quickScanOfEveryKind_data();
    void quickScanOfEveryKind();
    void scanCancelSendsOneFinal_data();
    void scanCancelSendsOneFinal();
    void cleanRemovesTheKindAndFreesSpace_data();
    void cleanRemovesTheKindAndFreesSpace();
    void compressionExportsThenCompresses();
    void selectedItemsAreCopiedUnderSafeNames();
    void exportAndProcessOfLargeFilesAndPhotos_data();
    void exportAndProcessOfLargeFilesAndPhotos();
    void appScanListsFragmentApps();
    void appScanLockExchange_data();
    void appScanLockExchange();
    void uninstallRemovesOneApp();
    void nullManagersAndJobs_data();
    void nullManagersAndJobs();
    void removalMidJob_data();
    void removalMidJob();
    void failureCodesOfOtherJobs_data();
    void failureCodesOfOtherJobs();
    void oneAppRemovalFails();
    void oneItemFails_data();
    void oneItemFails();
    void freeBytesSetByTest();
    void decryptBackup();
    void concurrentQueriesWhileAJobRuns();
    void quickCleanCycleFiguresAddUp();
    void backupRestoreFillCycle();
    void fixtureErrorsNameFileAndField_data();
    void fixtureErrorsNameFileAndField();
    void demoDeviceHasEveryKind();

private:
    QTemporaryDir m_home;
    // Created once in initTestCase and never deleted, so it stays valid while the library may
    // still call it.
    RecordingListener *m_listener = nullptr;
};

void TestSimDevice::initTestCase()
{
    runSimulatedJobsAtOnce();
    QVERIFY(m_home.isValid());
    // Backup copies, thumbnails and exports go into the temporary folder.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // Data written under XDG_DATA_HOME also ends up inside the temporary folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    m_listener = new RecordingListener(QThread::currentThread());
    // The library starts with exactly one device, index 0, which tests use unless they pass
    // another index.
    QCOMPARE(SimControl::deviceCount(), 1);
}

void TestSimDevice::init()
{
    // Failures, trust, timings and free space set by the previous test do not carry over. The
    // reset also plugs the device in again.
    SimControl::reset();
    SimControl::setBackupProcessUsed(false); // only the process tests below run it
    SimControl::clearStartedJobs();
    m_listener->clear();
}

void TestSimDevice::deviceManagerAnnouncesOnItsOwnThread()
{
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    QVERIFY(manager);
    int context = 0;
    // Setting a listener makes the library announce the device that is already attached. The
    // result is one notice of type 1 carrying the given context pointer, delivered from the
    // library's thread rather than this one.
    manager->SetDeviceConnectCallBack(m_listener, &context);
    // The entries are read only after waitForNotices, so the notice queued by the library's thread
    // has been delivered.
    SimControl::waitForNotices();
    const auto entries = m_listener->entries();
    QCOMPARE(entries.size(), size_t(1));
    QCOMPARE(entries[0].type, 1);
    QCOMPARE(entries[0].device, SimControl::device(0));
    QCOMPARE(entries[0].context, static_cast<void *>(&context));
    QVERIFY(!entries[0].onCallerThread);
}

void TestSimDevice::presenceNoticesFollowAttachAndDetach()
{
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    manager->SetDeviceConnectCallBack(m_listener, nullptr);
    SimControl::waitForNotices();
    SimControl::detach();
    SimControl::waitForNotices();
    SimControl::attach();
    SimControl::waitForNotices();
    // The types 1, 0, 1 match the first announcement, the detach and the attach, and each notice
    // carries the same device handle.
    QCOMPARE(m_listener->types(), std::vector<int>({1, 0, 1}));
    for (const auto &entry : m_listener->entries()) {
        QCOMPARE(entry.device, SimControl::device(0));
    }
}

void TestSimDevice::secondDeviceAndDoubleArrival()
{
    QString error;
    // Static, so addDevice runs once per process; later runs of this test reuse the same index.
    static int second = -1;
    if (second < 0) {
        second = SimControl::addDevice(QByteArray(kHostileFixture), QStringLiteral("odd.json"), &error);
    }
    QVERIFY2(second > 0, qPrintable(error));
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    manager->SetDeviceConnectCallBack(m_listener, nullptr);
    SimControl::waitForNotices();
    SimControl::attach(second);
    // Sends a second arrival for device 0, which is already present; the listener hears it as a
    // plain type 1.
    SimControl::announceArrival(0);
    SimControl::waitForNotices();
    const auto entries = m_listener->entries();
    // Three entries: device 0's first arrival, the second device's arrival, and the repeated
    // arrival of device 0.
    QCOMPARE(entries.size(), size_t(3));
    QCOMPARE(entries[1].device, SimControl::device(second));
    QCOMPARE(entries[2].device, SimControl::device(0));
    QCOMPARE(entries[2].type, 1);
    QVERIFY(SimControl::device(second) != SimControl::device(0));
    // Each device has its own privacy-clean interface.
    QVERIFY(privacyClean(second) != privacyClean(0));
    SimControl::reset();
    QCOMPARE(m_listener->types().back(), 0); // the reset takes the second device off again
}

void TestSimDevice::listenerSetRightAfterAttachHearsOneArrival()
{
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    // Outlives the test: the library keeps whatever listener it was given last.
    static RecordingListener earlier(QThread::currentThread());
    // The attach's notice is usually still queued when the new listener comes; several rounds
    // give the library's thread the chance to be early or late.
    for (int round = 0; round < 20; ++round) {
        manager->SetDeviceConnectCallBack(&earlier, nullptr);
        SimControl::detach();
        SimControl::waitForNotices();
        m_listener->clear();
        SimControl::attach();
        // The listener changes right after the attach, while the arrival may still be queued or
        // may already have gone to the earlier listener. In either order, the new listener must
        // hear exactly one arrival.
        manager->SetDeviceConnectCallBack(m_listener, nullptr);
        SimControl::waitForNotices();
        QCOMPARE(m_listener->types(), std::vector<int>{1});
    }
}

void TestSimDevice::resetDeliversNoticesAlreadyQueued()
{
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    manager->SetDeviceConnectCallBack(m_listener, nullptr);
    SimControl::waitForNotices();
    // Twenty rounds vary how far the library's thread has got when the reset comes.
    for (int round = 0; round < 20; ++round) {
        m_listener->clear();
        SimControl::detach();
        SimControl::reset(); // plugs the device in again
        // The listener hears of the removal that happened before the reset, then of the arrival.
        QCOMPARE(m_listener->types(), std::vector<int>({0, 1}));
    }
}

void TestSimDevice::resetCancelsTimedEvents()
{
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    manager->SetDeviceConnectCallBack(m_listener, nullptr);
    SimControl::waitForNotices();
    m_listener->clear();
    // A restart far ahead is the library thread's next event when the reset comes.
    SimControl::setRestartTimings(600000, 0, -1);
    SimControl::reboot();
    SimControl::reset();
    // Neither the restart's removal nor its arrival is heard: the reset dropped the pending event
    // without waiting for it.
    QVERIFY(m_listener->types().empty());
    // The library's thread goes on with later notices.
    SimControl::detach();
    SimControl::waitForNotices();
    QCOMPARE(m_listener->types(), std::vector<int>{0});
}

void TestSimDevice::privacyCleanInterfaceIsStableAndValidated()
{
    IPhonePrivacyClean *first = privacyClean();
    QVERIFY(first);
    // Asking again returns the same pointer.
    QCOMPARE(privacyClean(), first);

    // A handle the library never gave out is compared, never used.
    IPhonePrivacyClean *unknown = nullptr;
    GetiOSPrivacyCleanDevice(&unknown, reinterpret_cast<IBaseDevice *>(uintptr_t(0x10)));
    QCOMPARE(unknown, nullptr);
    GetiOSPrivacyCleanDevice(&unknown, nullptr);
    QCOMPARE(unknown, nullptr);

    // With privacy clean unsupported, the device hands out no interface.
    SimControl::setPrivacyCleanSupported(false);
    QCOMPARE(privacyClean(), nullptr);
}

void TestSimDevice::detailRecordHasTheFixtureIdentity()
{
    IOSDeviceDetail *info = detail(privacyClean());
    QVERIFY(info);
    // The record is read as raw bytes at fixed offsets, so its layout is checked along with its
    // contents. The text fields end in a zero byte, and the two sizes are 8-byte integers copied
    // out with memcpy.
    const char *raw = reinterpret_cast<const char *>(info);
    QCOMPARE(QByteArray(raw), QByteArray("Demo iPhone"));
    QCOMPARE(QByteArray(raw + 260), QByteArray("iPhone12,1"));
    QCOMPARE(QByteArray(raw + 1040), QByteArray("00008030-001A2B3C4D5E6F70"));
    QCOMPARE(QByteArray(raw + 3900), QByteArray("Activated"));
    int64_t freeBytes = 0;
    int64_t totalBytes = 0;
    std::memcpy(&freeBytes, raw + 6504, 8);
    std::memcpy(&totalBytes, raw + 6512, 8);
    // 20 << 30 and 64 << 30 bytes are the demo fixture's free and total storage.
    QCOMPARE(freeBytes, int64_t(20) << 30);
    QCOMPARE(totalBytes, int64_t(64) << 30);

    IOSDeviceDetail *again = nullptr;
    privacyClean()->GetDeviceInfo(&again);
    QCOMPARE(again, info); // nothing changed: the same record

    // A changed device state yields a new record, while the earlier record keeps its old text. A
    // caller holding the first pointer therefore does not see it rewritten.
    SimControl::setActivationState("Unactivated");
    IOSDeviceDetail *changed = detail(privacyClean());
    QVERIFY(changed != info);
    QCOMPARE(QByteArray(changed->szText[IOSDeviceDetail::ActivationState]), QByteArray("Unactivated"));
    QCOMPARE(QByteArray(info->szText[IOSDeviceDetail::ActivationState]), QByteArray("Activated"));
}

void TestSimDevice::connectOutcomes_data()
{
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("attached");
    QTest::addColumn<std::vector<int>>("script");
    QTest::addColumn<std::vector<int>>("expected");

    // Each row calls Connect once per expected entry. A script gives the outcomes of the first
    // calls in turn; once it runs out, the device's state decides. For example, {29} gives 29,
    // then 14 and 14.
    QTest::newRow("trusted device connects") << true << true << std::vector<int>{} << std::vector<int>{14, 14, 14};
    QTest::newRow("untrusted device asks for trust")
        << false << true << std::vector<int>{} << std::vector<int>{21, 21, 21};
    QTest::newRow("scripted 21 21 then connected")
        << true << true << std::vector<int>{21, 21} << std::vector<int>{21, 21, 14};
    QTest::newRow("scripted failure type") << true << true << std::vector<int>{29} << std::vector<int>{29, 14, 14};
    // A detached device fails every call with 98.
    QTest::newRow("device gone fails") << true << false << std::vector<int>{} << std::vector<int>{98, 98, 98};
}

void TestSimDevice::connectOutcomes()
{
    QFETCH(bool, trusted);
    QFETCH(bool, attached);
    QFETCH(std::vector<int>, script);
    QFETCH(std::vector<int>, expected);
    SimControl::setTrusted(trusted);
    SimControl::setRestartTimings(0, -1, -1);
    if (!attached) {
        SimControl::detach();
    }
    SimControl::setConnectOutcomes(script);
    if (!trusted) {
        // For the untrusted row the step delay is 0.
        SimControl::setStepDelay(0);
    }
    std::vector<int> got;
    for (size_t i = 0; i < expected.size(); ++i) {
        RecordingCallback callback;
        run(privacyClean()->Connect(&callback));
        // Each Connect sends exactly one notice, whatever the outcome.
        QCOMPARE(callback.notices().size(), size_t(1)); // exactly one notification
        got.push_back(callback.notices()[0].type);
        if (!trusted) {
            SimControl::setTrusted(false); // keep it untrusted for the next round
        }
    }
    QCOMPARE(got, expected);
}

void TestSimDevice::untrustedDeviceTrustsLater()
{
    SimControl::setTrusted(false);
    RecordingCallback first;
    run(privacyClean()->Connect(&first));
    // The first Connect on an untrusted device answers 21 at once.
    QCOMPARE(first.types(), std::vector<int>{21});
    // With the speed scale at 0 the trust arrives at once on the library's thread.
    SimControl::waitForNotices();
    RecordingCallback second;
    run(privacyClean()->Connect(&second));
    QCOMPARE(second.types(), std::vector<int>{14});
}

void TestSimDevice::backupProgressThenFinished()
{
    IBackupManager *backup = nullptr;
    privacyClean()->GetBackupManager(&backup);
    QVERIFY(backup);
    RecordingCallback callback;
    ITask *task = backup->Backup(&callback);
    QVERIFY(callback.notices().empty()); // nothing before Run
    run(task);
    // 21 progress notices of type 73 then one 25. Their param1 runs 0, 5, … 100, as checked below.
    QCOMPARE(callback.types(), repeated(73, 21, {25}));
    for (int i = 0; i <= 20; ++i) {
        QCOMPARE(callback.notices()[i].param1, int64_t(i * 5));
    }
    // The manifest lands under HOME, which initTestCase pointed at the temporary folder, in a
    // folder named by the device id.
    QVERIFY(QFileInfo::exists(
        m_home.filePath(QStringLiteral("Corvane_backup_cache/00008030-001A2B3C4D5E6F70/Manifest.json"))));
    task->Run(); // a job runs once
    // Still 22 notices: the second Run sent none.
    QCOMPARE(callback.notices().size(), size_t(22));
}

void TestSimDevice::backupFailureCodes_data()
{
    QTest::addColumn<int>("code");
    // Negative codes, positive codes and an arbitrary value are all passed on unchanged.
    for (int code : {-40, -38, -36, -35, -19, -10, 1022, 5, 12345}) {
        QTest::addRow("code %d", code) << code;
    }
}

void TestSimDevice::backupFailureCodes()
{
    QFETCH(int, code);
    SimControl::setFailure(SimControl::Job::Backup, code);
    IBackupManager *backup = nullptr;
    privacyClean()->GetBackupManager(&backup);
    RecordingCallback callback;
    run(backup->Backup(&callback));
    // A failing backup stops after 10 progress notices and ends with 29, whose param1 is the code
    // that was set.
    QCOMPARE(callback.types(), repeated(73, 10, {29}));
    QCOMPARE(callback.notices().back().param1, int64_t(code));
}

void TestSimDevice::backupCancelEndsWithCancelledOnce_data()
{
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<int>("cancelAnswers");
    QTest::addColumn<std::vector<int>>("expected");
    // cancelAt is the index of the first notice answered with -1, and cancelAnswers is how many
    // answers in a row are -1. Cancelling at progress n gives n + 1 progress notices then one 29.
    // A second -1, answering the 29, makes the 29 be sent again. A -1 to the final 25 repeats the
    // 25.
    QTest::newRow("cancel at first progress") << 0 << 1 << std::vector<int>{73, 29};
    QTest::newRow("cancel mid-way") << 4 << 1 << repeated(73, 5, {29});
    QTest::newRow("cancel at last progress") << 20 << 1 << repeated(73, 21, {29});
    QTest::newRow("final answered cancel is sent again") << 3 << 2 << repeated(73, 4, {29, 29});
    QTest::newRow("cancel on the finished notice repeats it") << 21 << 1 << repeated(73, 21, {25, 25});
}

void TestSimDevice::backupCancelEndsWithCancelledOnce()
{
    QFETCH(int, cancelAt);
    QFETCH(int, cancelAnswers);
    QFETCH(std::vector<int>, expected);
    IBackupManager *backup = nullptr;
    privacyClean()->GetBackupManager(&backup);
    RecordingCallback callback(
        [=](int index, int) { return index >= cancelAt && index < cancelAt + cancelAnswers ? -1 : 0; });
    run(backup->Backup(&callback));
    QCOMPARE(callback.types(), expected);
    // When the run ends in 29 its code is 1003; a run that ends in 25 skips this check.
    if (expected.back() == 29) {
        QCOMPARE(callback.notices().back().param1, int64_t(1003));
    }
}

void TestSimDevice::backupProcessStopCancelsBackupAndRestore_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("backup") << false;
    QTest::newRow("restore") << true;
}

void TestSimDevice::backupProcessStopCancelsBackupAndRestore()
{
    QFETCH(bool, restore);
    // Only this test turns the backup process on, so the job runs through a child process that can
    // be stopped from outside.
    SimControl::setBackupProcessUsed(true);
    // A step delay of 50 keeps the job running long enough to stop it part way.
    SimControl::setStepDelay(50);
    IBackupManager *backup = nullptr;
    IRestoreManager *restorer = nullptr;
    privacyClean()->GetBackupManager(&backup);
    privacyClean()->GetRestoreManager(&restorer);
    RecordingCallback callback;
    ITask *task = restore ? restorer->Restore(1, &callback) : backup->Backup(&callback);
    QVERIFY(task);
    // The job runs on a worker thread so this thread can wait for the process and stop it.
    // JoiningThread joins even when a check below fails.
    JoiningThread worker([task] { task->Run(); });
    // QTRY_VERIFY polls until the process has started and its id is known.
    QTRY_VERIFY(SimControl::backupProcessId() > 0);
    // The process carries the name the program stops it by, and is the program's own child: the
    // program stops that name among its children only.
    QCOMPARE(procName(SimControl::backupProcessId()), QByteArray("ZureroRireduZed"));
    QCOMPARE(procStat(SimControl::backupProcessId()).parent, QCoreApplication::applicationPid());
    QVERIFY(SimControl::stopBackupProcess());
    worker.join();
    QVERIFY(!callback.notices().empty());
    QCOMPARE(callback.notices().back().type, restore ? 28 : 29);
    // Stopping the process ends the job with 28 for a restore or 29 for a backup, with code 1003,
    // and clears the recorded process id.
    QCOMPARE(callback.notices().back().param1, int64_t(1003));
    QCOMPARE(SimControl::backupProcessId(), int64_t(0));
    int progress = 0;
    for (const Notice &n : callback.notices()) {
        progress += n.type == (restore ? 75 : 73) ? 1 : 0;
    }
    // Every notice but the last is progress, and fewer than the full 21 arrived, so the stop cut
    // the job short.
    QCOMPARE(progress, int(callback.notices().size()) - 1);
    QVERIFY(progress < 21);
}

void TestSimDevice::restoreRestartsTheDevice()
{
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    manager->SetDeviceConnectCallBack(m_listener, nullptr);
    SimControl::waitForNotices();
    m_listener->clear();
    // With these restart timings the restart happens without delay once the restore ends.
    SimControl::setRestartTimings(0, 0, -1);

    IRestoreManager *restorer = nullptr;
    privacyClean()->GetRestoreManager(&restorer);
    RecordingCallback callback;
    run(restorer->Restore(0, &callback));
    // 21 progress notices of type 75, the last with param1 100, then 27.
    QCOMPARE(callback.types(), repeated(75, 21, {27}));
    QCOMPARE(callback.notices()[20].param1, int64_t(100));
    // startedJobs records the restore together with its argument.
    QCOMPARE(SimControl::startedJobs(), std::vector<std::string>{"Restore:0"});

    SimControl::waitForNotices();
    // The restore restarts the device, which the listener hears as a removal then an arrival.
    QCOMPARE(m_listener->types(), std::vector<int>({0, 1}));
    QCOMPARE(m_listener->entries()[1].device, SimControl::device(0)); // same handle after the restart
    // After the restart the device needs a password until setLocked(false).
    QVERIFY(privacyClean()->needInputPassword());
    RecordingCallback connect;
    run(privacyClean()->Connect(&connect));
    QCOMPARE(connect.types(), std::vector<int>{14}); // trusted, so connected although locked
    SimControl::setLocked(false);
    QVERIFY(!privacyClean()->needInputPassword());
}

void TestSimDevice::restoreFailureAndCancel()
{
    IRestoreManager *restorer = nullptr;
    privacyClean()->GetRestoreManager(&restorer);
    SimControl::setFailure(SimControl::Job::Restore, -36);
    RecordingCallback failed;
    run(restorer->Restore(1, &failed));
    // A failing restore stops after 10 progress notices with 28 and the code that was set.
    QCOMPARE(failed.types(), repeated(75, 10, {28}));
    QCOMPARE(failed.notices().back().param1, int64_t(-36));

    // Code 0 clears the failure.
    SimControl::setFailure(SimControl::Job::Restore, 0);
    RecordingCallback cancelled([](int index, int) { return index == 3 ? -1 : 0; });
    run(restorer->Restore(1, &cancelled));
    QCOMPARE(cancelled.types(), repeated(75, 4, {})); // nothing after the cancel
    SimControl::waitForNotices();
    QVERIFY(!privacyClean()->needInputPassword()); // no restart either

    // A locked device fails at once with 28 and code -35, before any progress.
    SimControl::setLocked(true);
    RecordingCallback locked;
    run(restorer->Restore(1, &locked));
    QCOMPARE(locked.types(), std::vector<int>{28});
    QCOMPARE(locked.notices().back().param1, int64_t(-35));
}

void TestSimDevice::fillPassUsesAndReturnsFreeSpace()
{
    IFillDataManager *fill = nullptr;
    privacyClean()->GetFillDataManager(&fill);
    QVERIFY(fill);
    const int64_t freeBefore = SimControl::freeBytes();
    RecordingCallback callback;
    std::vector<int64_t> freeDuring;
    // Free space is sampled at every notice, so it can be seen shrinking while the fill runs.
    callback.m_onNotice = [&freeDuring](const Notice &) { freeDuring.push_back(SimControl::freeBytes()); };
    run(fill->FillData(&callback));
    // 20 progress notices of type 18 then 14. param1 holds the bytes filled so far and grows at
    // each step; param2 holds the free space at the start. At each notice the device's free space
    // is the start minus param1.
    QCOMPARE(callback.types(), repeated(18, 20, {14}));
    uint64_t last = 0;
    for (int i = 0; i < 20; ++i) {
        const Notice n = callback.notices()[i];
        QCOMPARE(n.param2, uint64_t(freeBefore));
        QVERIFY(uint64_t(n.param1) > last);
        last = uint64_t(n.param1);
        QCOMPARE(freeDuring[i], freeBefore - n.param1);
    }
    // The last step fills all the free space, and the end of the job gives all of it back.
    QCOMPARE(last, uint64_t(freeBefore));
    QCOMPARE(SimControl::freeBytes(), freeBefore);
}

void TestSimDevice::fillCancelAndFailure()
{
    IFillDataManager *fill = nullptr;
    privacyClean()->GetFillDataManager(&fill);
    const int64_t freeBefore = SimControl::freeBytes();
    RecordingCallback cancelled([](int index, int) { return index == 5 ? -1 : 0; });
    run(fill->FillData(&cancelled));
    // Cancelling at index 5 stops after six notices with no final notice, and the free space is
    // restored.
    QCOMPARE(cancelled.types(), repeated(18, 6, {}));
    QCOMPARE(SimControl::freeBytes(), freeBefore);

    SimControl::setFailure(SimControl::Job::FillData, 7);
    RecordingCallback failed;
    run(fill->FillData(&failed));
    // A failure ends after 9 progress notices with 98 and the code; the free space is restored
    // here as well.
    QCOMPARE(failed.types(), repeated(18, 9, {98}));
    QCOMPARE(failed.notices().back().param1, int64_t(7));
    QCOMPARE(SimControl::freeBytes(), freeBefore);
}

void TestSimDevice::eraseStepsReportTheirCodes_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("code");
    QTest::newRow("step 1") << 1 << 35;
    QTest::newRow("step 2") << 2 << 33;
    QTest::newRow("step 3") << 3 << 34;
    QTest::newRow("step 4") << 4 << 36;
}

void TestSimDevice::eraseStepsReportTheirCodes()
{
    QFETCH(int, step);
    QFETCH(int, code);
    IEraseAllManager *erase = nullptr;
    privacyClean()->GetEraseAllManager(&erase);
    QVERIFY(erase);
    RecordingCallback callback;
    // Chooses the erase step named by the row; any step other than 1, 2 or 3 runs step 4.
    ITask *task = step == 1 ? erase->EraseStep1(&callback)
        : step == 2         ? erase->EraseStep2(&callback)
        : step == 3         ? erase->EraseStep3(&callback)
                            : erase->EraseStep4(&callback);
    run(task);
    // Each step sends one notice with its own code: 35, 33, 34 and 36 for steps 1 to 4.
    QCOMPARE(callback.types(), std::vector<int>{code});
    // The first step wipes the user data.
    QCOMPARE(SimControl::appCount() == 0, step == 1);
    QCOMPARE(SimControl::itemCount(SimControl::Manager::LargeFiles) == 0, step == 1);
}

void TestSimDevice::quickScanOfEveryKind_data()
{
    QTest::addColumn<int>("flag");
    for (int flag : kAllKinds) {
        QTest::addRow("flag %d", flag) << flag;
    }
}

void TestSimDevice::quickScanOfEveryKind()
{
    QFETCH(int, flag);
    IOneKeyCleanManager *manager = cleanManager(privacyClean(), flag);
    QVERIFY(manager);
    RecordingCallback callback;
    run(manager->Scan(&callback));
    // One 17 per item of that kind on the device, then a 99 without data.
    const int count = SimControl::itemCount(controlKind(flag));
    QVERIFY(count > 0);
    QCOMPARE(callback.types(), repeated(17, count, {99}));
    QCOMPARE(callback.notices().back().data, nullptr);
    for (int i = 0; i < count; ++i) {
        const Notice n = callback.notices()[i];
        QVERIFY(!n.name.empty());
        QVERIFY(!n.path.empty());
        // A non-empty thumb names a file on disk whose first two bytes must be FF D8.
        if (!n.thumb.empty()) {
            QFile thumb(QString::fromStdString(n.thumb));
            QVERIFY2(thumb.open(QIODevice::ReadOnly), n.thumb.c_str());
            QVERIFY(thumb.read(2) == QByteArray("\xFF\xD8")); // a JPEG
        }
    }
    // Photos (1024) and photos to compress (2048) must have a thumbnail for every item.
    if (flag == 1024 || flag == 2048) {
        for (int i = 0; i < count; ++i) {
            QVERIFY(!callback.notices()[i].thumb.empty());
        }
    }
}

void TestSimDevice::scanCancelSendsOneFinal_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("cancelAt");
    QTest::newRow("junk kind, first item") << 32 << 0;
    QTest::newRow("large files, third item") << 8 << 2;
    QTest::newRow("apps, second app") << 16 << 1;
}

void TestSimDevice::scanCancelSendsOneFinal()
{
    QFETCH(int, flag);
    QFETCH(int, cancelAt);
    // Every answer from cancelAt on is -1, yet only one 99 follows. With cancelAt 2, for example,
    // the scan sends 17, 17, 17, then 99.
    RecordingCallback callback([=](int index, int) { return index >= cancelAt ? -1 : 0; });
    // Flag 16 selects the app scan, which has its own manager.
    if (flag == 16) {
        IAppManager *apps = nullptr;
        privacyClean()->GetAppManager(&apps);
        run(apps->Scan(&callback));
    } else {
        run(cleanManager(privacyClean(), flag)->Scan(&callback));
    }
    QCOMPARE(callback.types(), repeated(17, cancelAt + 1, {99}));
}

void TestSimDevice::cleanRemovesTheKindAndFreesSpace_data()
{
    QTest::addColumn<int>("flag");
    // The kinds whose Clean removes every item; 8, 1024 and 2048 are not cleaned this way.
    for (int flag : {32, 64, 128, 256, 512, 2}) {
        QTest::addRow("flag %d", flag) << flag;
    }
}

void TestSimDevice::cleanRemovesTheKindAndFreesSpace()
{
    QFETCH(int, flag);
    IOneKeyCleanManager *manager = cleanManager(privacyClean(), flag);
    const int count = SimControl::itemCount(controlKind(flag));
    const int64_t freeBefore = SimControl::freeBytes();
    RecordingCallback callback;
    run(manager->Clean(&callback));
    // One 18 per item, then 99. The sizes in the 18 notices add up to exactly what the free space
    // grows by.
    QCOMPARE(callback.types(), repeated(18, count, {99}));
    int64_t released = 0;
    for (int i = 0; i < count; ++i) {
        released += callback.notices()[i].size;
    }
    QCOMPARE(SimControl::freeBytes(), freeBefore + released);
    QCOMPARE(SimControl::itemCount(controlKind(flag)), 0);
    // The reported items stay readable after the job (the program reads their sizes later).
    const auto *first = static_cast<const CScanFileInfo *>(callback.notices()[0].data);
    QCOMPARE(first->llSize, callback.notices()[0].size);
    RecordingCallback rescan;
    // A rescan finds nothing and sends only the final 99.
    run(manager->Scan(&rescan));
    QCOMPARE(rescan.types(), std::vector<int>{99});
}

void TestSimDevice::compressionExportsThenCompresses()
{
    IOneKeyCleanManager *manager = cleanManager(privacyClean(), 2048);
    RecordingCallback scan;
    run(manager->Scan(&scan));
    // Every scan notice except the final 99 is an item.
    const int count = int(scan.notices().size()) - 1;
    const QString backupRoot = m_home.filePath(QStringLiteral("export"));
    manager->SetBackupPath(backupRoot.toStdString());
    CScanFileInfo item;
    for (int i = 0; i < count; ++i) {
        item = *static_cast<const CScanFileInfo *>(scan.notices()[i].data);
        // The same local is overwritten each round, so the selection must not depend on that
        // pointer staying valid.
        manager->AddSelectedItem(&item);
    }
    CScanFileInfo stranger;
    stranger.strName = "stranger.jpg";
    stranger.strPath = "/not/on/the/device.jpg";
    // An item that is not on the device is selected too; it produces no notice.
    manager->AddSelectedItem(&stranger);
    const int64_t freeBefore = SimControl::freeBytes();
    RecordingCallback callback;
    run(manager->ProcessSelected(&callback));
    std::vector<int> expected;
    for (int i = 0; i < count; ++i) {
        // Each photo gives a 71 and then an 18.
        expected.push_back(71);
        expected.push_back(18);
    }
    expected.push_back(99);
    QCOMPARE(callback.types(), expected);
    int64_t saved = 0;
    for (int i = 0; i < count; ++i) {
        const Notice original = callback.notices()[2 * i];
        const Notice compressed = callback.notices()[2 * i + 1];
        QCOMPARE(compressed.path, original.path);
        // The report names the photo with its size before compression, a quarter of which remains.
        QCOMPARE(compressed.size, original.size);
        // A quarter of each photo remains. A 1000-byte photo, for example, frees 1000 - 1000 / 4 =
        // 750 bytes.
        saved += original.size - original.size / 4;
    }
    QCOMPARE(SimControl::freeBytes(), freeBefore + saved);
    // The originals are written to <backup path>/<device id>/Compress, one file per photo.
    const QDir folder(backupRoot + QStringLiteral("/00008030-001A2B3C4D5E6F70/Compress"));
    QCOMPARE(int(folder.entryList(QDir::Files).size()), count);
    QCOMPARE(SimControl::itemCount(SimControl::Manager::PhotoCompress), 0);
}

void TestSimDevice::selectedItemsAreCopiedUnderSafeNames()
{
    QString error;
    const int second = SimControl::addDevice(QByteArray(kHostileFixture), QStringLiteral("odd.json"), &error);
    QVERIFY2(second > 0, qPrintable(error));
    SimControl::attach(second);
    IOneKeyCleanManager *manager = cleanManager(privacyClean(second), 8);
    RecordingCallback scan;
    run(manager->Scan(&scan));
    // Four items, then the final notice.
    QCOMPARE(scan.notices().size(), size_t(5));
    QTemporaryDir target(m_home.filePath(QStringLiteral("safe-XXXXXX")));
    manager->SetBackupPath(target.path().toStdString());
    for (int i = 0; i < 4; ++i) {
        CScanFileInfo item = *static_cast<const CScanFileInfo *>(scan.notices()[i].data);
        manager->AddSelectedItem(&item);
    }
    RecordingCallback callback;
    run(manager->ExportSelected(&callback));
    QCOMPARE(callback.types(), repeated(18, 4, {99}));
    QStringList written;
    QDirIterator it(target.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        written << QDir(target.path()).relativeFilePath(it.next());
    }
    written.sort();
    // Folder parts are stripped from "../../escape.txt", ".." becomes "file", and the second
    // "same.mov" gets " (2)". The device id "../../odd-id" becomes "odd-id" in the same way.
    QCOMPARE(written,
             QStringList({QStringLiteral("odd-id/Large/escape.txt"), QStringLiteral("odd-id/Large/file"),
                          QStringLiteral("odd-id/Large/same (2).mov"), QStringLiteral("odd-id/Large/same.mov")}));
    // Nothing reached the home folder above the target.
    QVERIFY(!QFileInfo::exists(m_home.filePath(QStringLiteral("escape.txt"))));
}

void TestSimDevice::exportAndProcessOfLargeFilesAndPhotos_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("process");
    QTest::addColumn<QString>("folder");
    QTest::newRow("export large files") << 8 << false << QStringLiteral("Large");
    QTest::newRow("back up and delete large files") << 8 << true << QStringLiteral("Large");
    QTest::newRow("export photos") << 1024 << false << QStringLiteral("Export");
    QTest::newRow("back up and delete photos") << 1024 << true << QStringLiteral("Export");
}

void TestSimDevice::exportAndProcessOfLargeFilesAndPhotos()
{
    QFETCH(int, flag);
    QFETCH(bool, process);
    QFETCH(QString, folder);
    IOneKeyCleanManager *manager = cleanManager(privacyClean(), flag);
    RecordingCallback scan;
    run(manager->Scan(&scan));
    const int before = SimControl::itemCount(controlKind(flag));
    QTemporaryDir target(m_home.filePath(QStringLiteral("out-XXXXXX")));
    manager->SetBackupPath(target.path().toStdString());
    int64_t selectedBytes = 0;
    // Items 0 and 2 are chosen, so the notices show the job follows the selection rather than
    // covering every scanned item.
    for (int i : {0, 2}) {
        CScanFileInfo item = *static_cast<const CScanFileInfo *>(scan.notices()[i].data);
        selectedBytes += item.llSize;
        manager->AddSelectedItem(&item);
    }
    const int64_t freeBefore = SimControl::freeBytes();
    RecordingCallback callback;
    run(process ? manager->ProcessSelected(&callback) : manager->ExportSelected(&callback));
    QCOMPARE(callback.types(), std::vector<int>({18, 18, 99}));
    QCOMPARE(callback.notices()[0].path, scan.notices()[0].path);
    QCOMPARE(callback.notices()[1].path, scan.notices()[2].path);
    // Copies go to <device id>/Large for large files and <device id>/Export for photos.
    const QDir out(target.path() + QStringLiteral("/00008030-001A2B3C4D5E6F70/") + folder);
    QCOMPARE(out.entryList(QDir::Files).size(), 2);
    // ProcessSelected also removes the copied items and frees their sizes; ExportSelected leaves
    // the device unchanged.
    QCOMPARE(SimControl::itemCount(controlKind(flag)), process ? before - 2 : before);
    QCOMPARE(SimControl::freeBytes(), process ? freeBefore + selectedBytes : freeBefore);

    // The selection went with the job: the next job has nothing to do.
    RecordingCallback empty;
    run(manager->ExportSelected(&empty));
    QCOMPARE(empty.types(), std::vector<int>{99});
}

void TestSimDevice::appScanListsFragmentApps()
{
    IAppManager *apps = nullptr;
    privacyClean()->GetAppManager(&apps);
    QVERIFY(apps);
    RecordingCallback callback;
    run(apps->Scan(&callback));
    QCOMPARE(callback.notices().back().type, 99);
    QStringList names;
    // Every notice except the last must be an app (17).
    for (size_t i = 0; i + 1 < callback.notices().size(); ++i) {
        QCOMPARE(callback.notices()[i].type, 17);
        names << QString::fromStdString(callback.notices()[i].name);
    }
    for (const char *name :
         {"WhatsApp", "微信", "Snapchat", "Kik", "Spotify", "Instagram", "Facebook", "Twitter", "YouTube", "Telegram",
          "Viber", "Skype", "Chrome", "LINE", "Firefox", "Tango", "Messenger"}) {
        QVERIFY2(names.contains(QString::fromUtf8(name)), name);
    }
    // The app count equals SimControl's count, so the names above are part of the list, not all of
    // it.
    QCOMPARE(int(names.size()), SimControl::appCount());
}

void TestSimDevice::appScanLockExchange_data()
{
    QTest::addColumn<int>("rounds");
    QTest::addColumn<std::vector<int>>("answers"); // answers to the lock notices, in turn
    QTest::addColumn<std::vector<int>>("expectedStart");
    QTest::addColumn<bool>("appsFollow");
    // setAppScanLockRounds makes the scan send lock notices (20) first. An answer of 0 brings
    // another 20, and 256 ends a round. 512 gives up, sending 2 then 99 without apps, and -1
    // cancels with 99.
    QTest::newRow("waits, then goes on") << 1 << std::vector<int>{0, 0, 256} << std::vector<int>{20, 20, 20} << true;
    QTest::newRow("still locked after 256") << 2 << std::vector<int>{256, 256} << std::vector<int>{20, 20} << true;
    QTest::newRow("gives up with 512") << 5 << std::vector<int>{0, 512} << std::vector<int>{20, 20, 2, 99} << false;
    QTest::newRow("cancel while locked") << 5 << std::vector<int>{-1} << std::vector<int>{20, 99} << false;
}

void TestSimDevice::appScanLockExchange()
{
    QFETCH(int, rounds);
    QFETCH(std::vector<int>, answers);
    QFETCH(std::vector<int>, expectedStart);
    QFETCH(bool, appsFollow);
    SimControl::setAppScanLockRounds(rounds);
    // The lambda is not mutable, so the count lives in shared storage. Each lock notice takes the
    // next answer, and once the answers run out it gets 0.
    auto lockIndex = std::make_shared<size_t>(0);
    RecordingCallback callback([answers, lockIndex](int, int type) {
        if (type != 20) {
            return 0;
        }
        return *lockIndex < answers.size() ? answers[(*lockIndex)++] : 0;
    });
    IAppManager *apps = nullptr;
    privacyClean()->GetAppManager(&apps);
    run(apps->Scan(&callback));
    std::vector<int> types = callback.types();
    if (appsFollow) {
        const std::vector<int> tail = repeated(17, SimControl::appCount(), {99});
        std::vector<int> expected = expectedStart;
        expected.insert(expected.end(), tail.begin(), tail.end());
        QCOMPARE(types, expected);
    } else {
        QCOMPARE(types, expectedStart);
    }
}

void TestSimDevice::uninstallRemovesOneApp()
{
    IAppManager *apps = nullptr;
    privacyClean()->GetAppManager(&apps);
    RecordingCallback scan;
    run(apps->Scan(&scan));
    const int before = SimControl::appCount();
    // Copied out of the scan notice, so the change below touches only the test's copy.
    CScanAppInfo chosen = *static_cast<const CScanAppInfo *>(scan.notices()[0].data);
    const int64_t freeBefore = SimControl::freeBytes();
    RecordingCallback callback;
    ITask *task = apps->Uninstall(&callback, &chosen);
    chosen.strID = "changed.after.the.call"; // the library kept its own copy
    run(task);
    // A successful removal sends one 99 carrying the app's path, and the free space grows by the
    // size the scan reported.
    QCOMPARE(callback.types(), std::vector<int>{99});
    QCOMPARE(callback.notices()[0].path, scan.notices()[0].path);
    QCOMPARE(SimControl::appCount(), before - 1);
    QCOMPARE(SimControl::freeBytes(), freeBefore + scan.notices()[0].size);

    CScanAppInfo unknown;
    unknown.strID = "com.example.not.installed";
    RecordingCallback missing;
    run(apps->Uninstall(&missing, &unknown));
    // An unknown id sends 98 with that id as its path and removes nothing.
    QCOMPARE(missing.types(), std::vector<int>{98});
    QCOMPARE(missing.notices()[0].path, std::string("com.example.not.installed"));
    QCOMPARE(SimControl::appCount(), before - 1);
    // A null app gives no job at all.
    QCOMPARE(apps->Uninstall(&missing, nullptr), nullptr);
}

void TestSimDevice::nullManagersAndJobs_data()
{
    QTest::addColumn<SimControl::Manager>("manager");
    QTest::addColumn<SimControl::Job>("job");
    QTest::newRow("backup") << SimControl::Manager::Backup << SimControl::Job::Backup;
    QTest::newRow("restore") << SimControl::Manager::Restore << SimControl::Job::Restore;
    QTest::newRow("fill") << SimControl::Manager::FillData << SimControl::Job::FillData;
    QTest::newRow("erase all") << SimControl::Manager::EraseAll << SimControl::Job::EraseStep2;
    QTest::newRow("apps") << SimControl::Manager::App << SimControl::Job::AppScan;
    QTest::newRow("large files") << SimControl::Manager::LargeFiles << SimControl::Job::Scan;
    QTest::newRow("temporary files") << SimControl::Manager::Cache << SimControl::Job::Clean;
}

void TestSimDevice::nullManagersAndJobs()
{
    QFETCH(SimControl::Manager, manager);
    QFETCH(SimControl::Job, job);
    IPhonePrivacyClean *device = privacyClean();
    // Returns whether a manager was handed out together with the job it made. The three cases can
    // then be told apart: a job, a manager without a job, or no manager.
    auto getJob = [device, manager](CCallBack *cb) -> std::pair<bool, ITask *> {
        switch (manager) {
        case SimControl::Manager::Backup: {
            IBackupManager *m = nullptr;
            device->GetBackupManager(&m);
            return {m != nullptr, m ? m->Backup(cb) : nullptr};
        }
        case SimControl::Manager::Restore: {
            IRestoreManager *m = nullptr;
            device->GetRestoreManager(&m);
            return {m != nullptr, m ? m->Restore(1, cb) : nullptr};
        }
        case SimControl::Manager::FillData: {
            IFillDataManager *m = nullptr;
            device->GetFillDataManager(&m);
            return {m != nullptr, m ? m->FillData(cb) : nullptr};
        }
        case SimControl::Manager::EraseAll: {
            IEraseAllManager *m = nullptr;
            device->GetEraseAllManager(&m);
            return {m != nullptr, m ? m->EraseStep2(cb) : nullptr};
        }
        case SimControl::Manager::App: {
            IAppManager *m = nullptr;
            device->GetAppManager(&m);
            return {m != nullptr, m ? m->Scan(cb) : nullptr};
        }
        case SimControl::Manager::LargeFiles: {
            IOneKeyCleanManager *m = cleanManager(device, 8);
            return {m != nullptr, m ? m->Scan(cb) : nullptr};
        }
        default: {
            IOneKeyCleanManager *m = cleanManager(device, 2);
            return {m != nullptr, m ? m->Clean(cb) : nullptr};
        }
        }
    };
    RecordingCallback callback;
    // Before anything is withheld, the manager makes a real job.
    QVERIFY(getJob(&callback).second != nullptr);
    SimControl::setNullJob(job, true);
    auto nullJob = getJob(&callback);
    QVERIFY(nullJob.first);
    QCOMPARE(nullJob.second, nullptr);
    SimControl::setNullJob(job, false);
    SimControl::setNullManager(manager, true);
    // Without the manager no job can be made. No notice was sent either, since no job ran.
    QVERIFY(!getJob(&callback).first);
    QVERIFY(callback.notices().empty());
    IPrivateDataManager *privateData = nullptr;
    // Withholding one manager leaves the others, such as the private data manager, available.
    device->GetPrivateDataManager(&privateData);
    QVERIFY(privateData);
}

void TestSimDevice::removalMidJob_data()
{
    QTest::addColumn<SimControl::Job>("job");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("finalType");
    QTest::addColumn<int>("finalCode");
    QTest::newRow("backup") << SimControl::Job::Backup << 3 << 29 << -10;
    QTest::newRow("restore") << SimControl::Job::Restore << 2 << 28 << -10;
    QTest::newRow("fill") << SimControl::Job::FillData << 4 << 98 << -10;
    QTest::newRow("scan") << SimControl::Job::Scan << 2 << 98 << -10;
    QTest::newRow("clean") << SimControl::Job::Clean << 1 << 98 << -10;
}

void TestSimDevice::removalMidJob()
{
    QFETCH(SimControl::Job, job);
    QFETCH(int, after);
    QFETCH(int, finalType);
    QFETCH(int, finalCode);
    IDeviceManager *manager = nullptr;
    CreateDeviceManager(&manager);
    manager->SetDeviceConnectCallBack(m_listener, nullptr);
    SimControl::waitForNotices();
    m_listener->clear();
    // The device is removed after the given number of notices. The job then sends one more, final
    // notice carrying the row's type and -10.
    SimControl::setDetachAfter(job, after);
    IPhonePrivacyClean *device = privacyClean();
    RecordingCallback callback;
    ITask *task = nullptr;
    if (job == SimControl::Job::Backup) {
        IBackupManager *m = nullptr;
        device->GetBackupManager(&m);
        task = m->Backup(&callback);
    } else if (job == SimControl::Job::Restore) {
        IRestoreManager *m = nullptr;
        device->GetRestoreManager(&m);
        task = m->Restore(1, &callback);
    } else if (job == SimControl::Job::FillData) {
        IFillDataManager *m = nullptr;
        device->GetFillDataManager(&m);
        task = m->FillData(&callback);
    } else if (job == SimControl::Job::Scan) {
        task = cleanManager(device, 32)->Scan(&callback);
    } else {
        task = cleanManager(device, 64)->Clean(&callback);
    }
    run(task);
    QCOMPARE(int(callback.notices().size()), after + 1);
    QCOMPARE(callback.notices().back().type, finalType);
    QCOMPARE(callback.notices().back().param1, int64_t(finalCode));
    SimControl::waitForNotices();
    // The listener hears only the removal, with no arrival after it.
    QCOMPARE(m_listener->types(), std::vector<int>{0});
}

void TestSimDevice::failureCodesOfOtherJobs_data()
{
    QTest::addColumn<SimControl::Job>("job");
    QTest::addColumn<std::vector<int>>("expected");
    QTest::newRow("erase step") << SimControl::Job::EraseStep3 << std::vector<int>{98};
    QTest::newRow("scan") << SimControl::Job::Scan << std::vector<int>{98};
    QTest::newRow("clean") << SimControl::Job::Clean << std::vector<int>{98};
    QTest::newRow("app scan") << SimControl::Job::AppScan << std::vector<int>{98};
    QTest::newRow("uninstall") << SimControl::Job::Uninstall << std::vector<int>{98};
}

void TestSimDevice::failureCodesOfOtherJobs()
{
    QFETCH(SimControl::Job, job);
    QFETCH(std::vector<int>, expected);
    // The same code, 42, is set for whichever job the row names, and the final notice must carry
    // it.
    SimControl::setFailure(job, 42);
    IPhonePrivacyClean *device = privacyClean();
    RecordingCallback callback;
    CScanAppInfo app;
    app.strID = "net.whatsapp.WhatsApp";
    ITask *task = nullptr;
    IAppManager *apps = nullptr;
    device->GetAppManager(&apps);
    IEraseAllManager *erase = nullptr;
    device->GetEraseAllManager(&erase);
    switch (job) {
    case SimControl::Job::EraseStep3:
        task = erase->EraseStep3(&callback);
        break;
    case SimControl::Job::Scan:
        task = cleanManager(device, 256)->Scan(&callback);
        break;
    case SimControl::Job::Clean:
        task = cleanManager(device, 256)->Clean(&callback);
        break;
    case SimControl::Job::AppScan:
        task = apps->Scan(&callback);
        break;
    default:
        task = apps->Uninstall(&callback, &app);
        break;
    }
    // Counted after the job is made, so only its run is measured.
    const int appsBefore = SimControl::appCount();
    run(task);
    QCOMPARE(callback.types(), expected);
    QCOMPARE(callback.notices().back().param1, int64_t(42));
    if (job == SimControl::Job::Uninstall) {
        QCOMPARE(callback.notices().back().path, app.strID); // the failure hands back the request
    }
    // A failed job removes no app.
    QCOMPARE(SimControl::appCount(), appsBefore);
}

// One app's removal fails with its code while the others are removed.
void TestSimDevice::oneAppRemovalFails()
{
    // Only that id fails, with code 7; a removal of any other id goes through.
    SimControl::setUninstallFailure("com.tencent.xin", 7);
    IPhonePrivacyClean *device = privacyClean();
    IAppManager *apps = nullptr;
    device->GetAppManager(&apps);
    const int appsBefore = SimControl::appCount();
    for (const char *id : {"net.whatsapp.WhatsApp", "com.tencent.xin"}) {
        CScanAppInfo app;
        app.strID = id;
        RecordingCallback callback;
        run(apps->Uninstall(&callback, &app));
        const bool failing = app.strID == "com.tencent.xin";
        QCOMPARE(callback.types(), std::vector<int>{failing ? 98 : 99});
        QCOMPARE(callback.notices().back().param1, int64_t(failing ? 7 : 0));
        QCOMPARE(callback.notices().back().path, app.strID);
    }
    // Only the first app was removed.
    QCOMPARE(SimControl::appCount(), appsBefore - 1);
    // Cleared, the removal goes through.
    SimControl::setUninstallFailure("com.tencent.xin", 0);
    CScanAppInfo app;
    app.strID = "com.tencent.xin";
    RecordingCallback callback;
    run(apps->Uninstall(&callback, &app));
    QCOMPARE(callback.types(), std::vector<int>{99});
    QCOMPARE(SimControl::appCount(), appsBefore - 2);
}

void TestSimDevice::oneItemFails_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("job");
    QTest::newRow("clean of a junk kind") << 64 << QStringLiteral("clean");
    QTest::newRow("clean of the temporary files") << 2 << QStringLiteral("clean");
    QTest::newRow("compression") << 2048 << QStringLiteral("process");
    QTest::newRow("back up and delete large files") << 8 << QStringLiteral("process");
    QTest::newRow("export photos") << 1024 << QStringLiteral("export");
}

// One item the device cannot copy or remove: it gets no notification and stays, the others are
// done as usual, and the job ends 98(0). Cleared, the item goes the next time.
void TestSimDevice::oneItemFails()
{
    QFETCH(int, flag);
    QFETCH(QString, job);
    IOneKeyCleanManager *manager = cleanManager(privacyClean(), flag);
    RecordingCallback scan;
    run(manager->Scan(&scan));
    std::vector<Notice> items = scan.notices();
    items.pop_back(); // the final notification
    const int count = int(items.size());
    // At least three items, so the stuck item sits between others.
    QVERIFY(count >= 3);
    const Notice stuck = items[1];
    // The failure is attached to the item's path.
    SimControl::setItemFailure(stuck.path, true);
    const int before = SimControl::itemCount(controlKind(flag));
    const int64_t freeBefore = SimControl::freeBytes();
    QTemporaryDir target(m_home.filePath(QStringLiteral("out-XXXXXX")));
    manager->SetBackupPath(target.path().toStdString());
    // Runs the row's job on the given scanned items (a clean takes the whole kind).
    const auto runJob = [&](RecordingCallback &callback, const std::vector<Notice> &items) {
        if (job == QLatin1String("clean")) {
            run(manager->Clean(&callback));
            return;
        }
        for (const Notice &notice : items) {
            CScanFileInfo item = *static_cast<const CScanFileInfo *>(notice.data);
            manager->AddSelectedItem(&item);
        }
        run(job == QLatin1String("process") ? manager->ProcessSelected(&callback) : manager->ExportSelected(&callback));
    };
    RecordingCallback callback;
    runJob(callback, items);
    const bool compress = flag == 2048;
    std::vector<int> expected;
    // count - 1 items succeed, each sending an 18, preceded by a 71 when compressing.
    for (int i = 0; i < count - 1; ++i) {
        if (compress) {
            expected.push_back(71);
        }
        expected.push_back(18);
    }
    expected.push_back(98);
    QCOMPARE(callback.types(), expected);
    QCOMPARE(callback.notices().back().param1, int64_t(0));
    int64_t released = 0;
    for (const Notice &notice : callback.notices()) {
        QVERIFY(notice.path != stuck.path);
        if (notice.type == 18) {
            // Compression frees three quarters of each size, as in
            // compressionExportsThenCompresses; the other jobs free the whole size.
            released += compress ? notice.size - notice.size / 4 : notice.size;
        }
    }
    const bool removes = job != QLatin1String("export");
    // Jobs that remove items leave only the stuck one, while an export leaves every item in place.
    QCOMPARE(SimControl::itemCount(controlKind(flag)), removes ? 1 : before);
    QCOMPARE(SimControl::freeBytes(), removes ? freeBefore + released : freeBefore);
    int copies = 0;
    for (QDirIterator it(target.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next()) {
        ++copies;
    }
    // A clean copies nothing; export and process copy every item except the stuck one.
    QCOMPARE(copies, job == QLatin1String("clean") ? 0 : count - 1);

    // Cleared, the item is done the next time.
    SimControl::setItemFailure(stuck.path, false);
    RecordingCallback again;
    // Only the stuck item is selected this time, except for a clean, which again takes the whole
    // kind.
    runJob(again, {stuck});
    QCOMPARE(again.types(), compress ? std::vector<int>({71, 18, 99}) : std::vector<int>({18, 99}));
    QCOMPARE(again.notices().back().type, 99);
    QCOMPARE(again.notices().front().path, stuck.path);
    QCOMPARE(SimControl::itemCount(controlKind(flag)), removes ? 0 : before);
}

void TestSimDevice::freeBytesSetByTest()
{
    IPhonePrivacyClean *device = privacyClean();
    SimControl::setFreeBytes(1234567);
    // The detail record follows free space that is set directly.
    QCOMPARE(detail(device)->llFreeSize, int64_t(1234567));
    QCOMPARE(SimControl::freeBytes(), int64_t(1234567));
}

void TestSimDevice::decryptBackup()
{
    IPhonePrivacyClean *device = privacyClean();
    SimControl::setBackupEncrypted(true);
    QVERIFY(device->backupEncryptIsOpen());
    // An empty password and a wrong one are both refused, and encryption stays on.
    QCOMPARE(device->DecryptBackup(""), 0);
    QCOMPARE(device->DecryptBackup("wrong"), 0);
    QVERIFY(device->backupEncryptIsOpen());
    SimControl::setDecryptAcceptsWithoutDecrypting(true);
    // With this setting a wrong password is accepted, yet encryption stays on.
    QVERIFY(device->DecryptBackup("wrong") != 0);
    QVERIFY(device->backupEncryptIsOpen());
    // The fixture's password turns encryption off.
    QVERIFY(device->DecryptBackup("demo1234") != 0);
    QVERIFY(!device->backupEncryptIsOpen());
    SimControl::setFindMyiPhone(true);
    QVERIFY(device->findMyiPhoneIsOpen());
}

// Queries from three threads while a scan and a clean run on a fourth; run once under
// ThreadSanitizer as well.
void TestSimDevice::concurrentQueriesWhileAJobRuns()
{
    // A step delay of 1 stretches the jobs so the queries overlap them.
    SimControl::setStepDelay(1);
    IPhonePrivacyClean *device = privacyClean();
    std::atomic<bool> done{false};
    std::atomic<int> queries{0};
    // The threads that have made a query. The jobs start once all three have, however late a loaded
    // machine lets them run: every thread has then queried, and goes on querying while the jobs run.
    std::atomic<int> querying{0};
    auto query = [&](int which) {
        bool first = true;
        // Each thread queries at least once, even if done is already set when it starts.
        while (first || !done.load()) {
            IOSDeviceDetail *info = nullptr;
            device->GetDeviceDetailInfo(&info);
            // A query counts only when the record is consistent: the total is above 0 and the free
            // space is no more than the total.
            if (info && info->llTotalSize > 0 && info->llFreeSize <= info->llTotalSize) {
                ++queries;
            }
            if (first) {
                first = false;
                ++querying;
            }
            if (which == 0) {
                device->needInputPassword();
            } else if (which == 1) {
                device->findMyiPhoneIsOpen();
                IOneKeyCleanManager *manager = cleanManager(device, 64);
                RecordingCallback unused;
                manager->Scan(&unused); // made, never run
            } else {
                device->backupEncryptIsOpen();
                IPhonePrivacyClean *again = nullptr;
                GetiOSPrivacyCleanDevice(&again, SimControl::device(0));
            }
        }
    };
    std::thread a(query, 0);
    std::thread b(query, 1);
    std::thread c(query, 2);
    while (querying.load() < 3) {
        std::this_thread::yield();
    }
    RecordingCallback scan;
    // Three jobs run one after another on this thread while the query threads keep going.
    cleanManager(device, 32)->Scan(&scan)->Run();
    RecordingCallback clean;
    cleanManager(device, 32)->Clean(&clean)->Run();
    RecordingCallback apps;
    IAppManager *appManager = nullptr;
    device->GetAppManager(&appManager);
    appManager->Scan(&apps)->Run();
    done = true;
    a.join();
    b.join();
    c.join();
    // At least one good record per thread.
    QVERIFY(queries.load() >= 3);
    QCOMPARE(clean.notices().back().type, 99);
    // The clean sends as many notices as the scan found items, plus its final notice, so the
    // queries disturbed neither job.
    QCOMPARE(scan.notices().size(), clean.notices().size());
}

// A quick scan of every kind, a clean of the junk kinds, an app removal: the free space grows by
// exactly what was released.
void TestSimDevice::quickCleanCycleFiguresAddUp()
{
    IPhonePrivacyClean *device = privacyClean();
    const int64_t total = detail(device)->llTotalSize;
    const int64_t freeStart = detail(device)->llFreeSize;
    int64_t junkBytes = 0;
    for (int flag : kAllKinds) {
        RecordingCallback scan;
        run(cleanManager(device, flag)->Scan(&scan));
        // The junk kinds are the flags up to 512 except 8. Cleaning them must free exactly the
        // sizes their scans reported.
        if (flag <= 512 && flag != 8) {
            for (const Notice &n : scan.notices()) {
                junkBytes += n.type == 17 ? n.size : 0;
            }
        }
    }
    for (int flag : {32, 64, 128, 256, 512, 2}) {
        RecordingCallback clean;
        run(cleanManager(device, flag)->Clean(&clean));
    }
    IAppManager *apps = nullptr;
    device->GetAppManager(&apps);
    RecordingCallback appScan;
    run(apps->Scan(&appScan));
    // The second app found is removed; its app size and data size are added to the free space.
    CScanAppInfo app = *static_cast<const CScanAppInfo *>(appScan.notices()[1].data);
    RecordingCallback removal;
    run(apps->Uninstall(&removal, &app));
    const IOSDeviceDetail *after = detail(device);
    QCOMPARE(after->llTotalSize, total);
    QCOMPARE(after->llFreeSize, freeStart + junkBytes + app.llAppSize + app.llDataSize);
    // Flag 32, first in kAllKinds, was the first job started and is logged as Scan:userStorage.
    QCOMPARE(SimControl::startedJobs().front(), std::string("Scan:userStorage"));
}

void TestSimDevice::backupRestoreFillCycle()
{
    // All restart timings are 0, so the restart after the restore ends quickly.
    SimControl::setRestartTimings(0, 0, 0);
    IPhonePrivacyClean *device = privacyClean();
    const int64_t freeStart = detail(device)->llFreeSize;
    IBackupManager *backup = nullptr;
    IEraseAllManager *erase = nullptr;
    IRestoreManager *restore = nullptr;
    IFillDataManager *fill = nullptr;
    device->GetBackupManager(&backup);
    device->GetEraseAllManager(&erase);
    device->GetRestoreManager(&restore);
    device->GetFillDataManager(&fill);
    RecordingCallback b;
    run(backup->Backup(&b));
    QCOMPARE(b.notices().back().type, 25);
    RecordingCallback e1, e2, e3, e4;
    run(erase->EraseStep1(&e1));
    run(erase->EraseStep2(&e2));
    run(erase->EraseStep3(&e3));
    run(erase->EraseStep4(&e4));
    QCOMPARE(std::vector<int>({e1.types()[0], e2.types()[0], e3.types()[0], e4.types()[0]}),
             std::vector<int>({35, 33, 34, 36}));
    const int64_t freeErased = detail(device)->llFreeSize;
    // Erasing frees space.
    QVERIFY(freeErased > freeStart);
    RecordingCallback r;
    run(restore->Restore(0, &r));
    QCOMPARE(r.notices().back().type, 27);
    SimControl::waitForNotices();
    // With these timings the device comes back from the restart without asking for a password.
    QVERIFY(!device->needInputPassword());
    RecordingCallback f;
    run(fill->FillData(&f));
    QCOMPARE(f.notices().back().type, 14);
    // The fill gives back everything it used, so free space ends where the erase left it.
    QCOMPARE(detail(device)->llFreeSize, freeErased);
    // startedJobs lists every job in the order it ran.
    QCOMPARE(SimControl::startedJobs(),
             std::vector<std::string>(
                 {"Backup", "EraseStep1", "EraseStep2", "EraseStep3", "EraseStep4", "Restore:0", "FillData"}));
}

void TestSimDevice::fixtureErrorsNameFileAndField_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("expected");
    const QByteArray identity =
        R"("identity": {"name": "n", "productType": "p", "deviceId": "d", "activationState": "a"})";
    const QByteArray storage = R"("storage": {"totalBytes": 100, "freeBytes": 10})";
    // Each row breaks one rule. The error begins with the file name and the path of the offending
    // field, such as items.crashLogs[1].size.
    QTest::newRow("malformed") << QByteArray("{\"identity\": ") << QStringLiteral("f.json: offset");
    QTest::newRow("not an object") << QByteArray("[1, 2]") << QStringLiteral("f.json: (document): must be an object");
    QTest::newRow("identity missing") << QByteArray("{" + storage + "}") << QStringLiteral("f.json: identity: missing");
    QTest::newRow("name missing") << QByteArray(
        R"({"identity": {"productType": "p", "deviceId": "d", "activationState": "a"}, )" + storage + "}")
                                  << QStringLiteral("f.json: identity.name: missing");
    QTest::newRow("total as text") << QByteArray("{" + identity
                                                 + R"(, "storage": {"totalBytes": "many", "freeBytes": 1}})")
                                   << QStringLiteral("f.json: storage.totalBytes: must be a whole number");
    QTest::newRow("free above total") << QByteArray("{" + identity
                                                    + R"(, "storage": {"totalBytes": 10, "freeBytes": 11}})")
                                      << QStringLiteral("f.json: storage.freeBytes: must lie between 0 and totalBytes");
    QTest::newRow("flag as number") << QByteArray("{" + identity + "," + storage + R"(, "flags": {"locked": 1}})")
                                    << QStringLiteral("f.json: flags.locked: must be true or false");
    QTest::newRow("item without size") << QByteArray(
        "{" + identity + "," + storage
        + R"(, "items": {"crashLogs": [{"name": "a", "path": "/a", "size": 1}, {"name": "b", "path": "/b"}]}})")
                                       << QStringLiteral("f.json: items.crashLogs[1].size: missing");
    QTest::newRow("unknown picture") << QByteArray(
        "{" + identity + "," + storage
        + R"(, "items": {"photos": [{"name": "a", "path": "/a", "size": 1, "image": "../x"}]}})")
                                     << QStringLiteral("f.json: items.photos[0].image: unknown picture");
    QTest::newRow("apps not a list") << QByteArray("{" + identity + "," + storage + R"(, "apps": {}})")
                                     << QStringLiteral("f.json: apps: must be an array");
    QTest::newRow("negative step") << QByteArray("{" + identity + "," + storage + R"(, "timings": {"stepMs": -5}})")
                                   << QStringLiteral("f.json: timings.stepMs: out of range");
    // Erase-all adds up every size the device holds; the fixture keeps that sum in range.
    QTest::newRow("item sizes add up beyond the limit") << QByteArray(
        "{" + identity + "," + storage
        + R"(, "items": {"largeFiles": [{"name": "a", "path": "/a", "size": 5000000000000000}, {"name": "b", "path": "/b", "size": 5000000000000000}]}})")
                                                        << QStringLiteral("f.json: items.largeFiles[1].size: sizes add "
                                                                          "up to more than 9000000000000000 bytes");
    // The sizes add up as 4e15 + 4e15 = 8e15, which is still within the limit, then + 2e15 = 1e16.
    // The error therefore names the app's dataSize, where the running sum first goes over 9e15.
    QTest::newRow("app sizes add up beyond the limit") << QByteArray(
        "{" + identity + "," + storage
        + R"(, "items": {"tempFiles": [{"name": "a", "path": "/a", "size": 4000000000000000}]}, "apps": [{"id": "x", "name": "x", "appSize": 4000000000000000, "dataSize": 2000000000000000}]})")
                                                       << QStringLiteral("f.json: apps[0].dataSize: sizes add up to "
                                                                         "more than 9000000000000000 bytes");
}

void TestSimDevice::fixtureErrorsNameFileAndField()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, expected);
    QString error;
    // checkFixture and addDevice both fail on the same text; addDevice returns -1 and adds no
    // device.
    QVERIFY(!SimControl::checkFixture(json, QStringLiteral("f.json"), &error));
    QVERIFY2(error.startsWith(expected), qPrintable(error));
    QCOMPARE(SimControl::addDevice(json, QStringLiteral("f.json"), &error), -1);
}

void TestSimDevice::demoDeviceHasEveryKind()
{
    // The demo fixture holds items of every kind and at least 17 apps, which the other tests
    // depend on.
    for (int flag : kAllKinds) {
        QVERIFY2(SimControl::itemCount(controlKind(flag)) > 0, qPrintable(QString::number(flag)));
    }
    QVERIFY(SimControl::appCount() >= 17);
}

QTEST_GUILESS_MAIN(TestSimDevice)
#include "tst_simdevice.moc"
