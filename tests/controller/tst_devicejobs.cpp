/*
 * Runs the controller's device tasks against a FakePhone registered as the only listed device,
 * checking which jobs reach the device and what the tasks report. Tasks are built with plain
 * function callbacks that append their arguments to g_reports, so one list records report order
 * and values across a slot. init makes a fresh phone, clears the scan records, the app sizes and
 * the cancel bits, and installs a fixed backup-path source. cleanup empties the device list before
 * the phone is destroyed. Most slots call ProcessTask directly on the test thread; only the record
 * test starts a second thread.
 */
#include "Controller/Controller.h"
#include "Controller/CtrlCallback.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/Task.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"

#include "FakePhone.h"
#include "TestDirFixture.h"

#include <QTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using Reports = QList<QList<qlonglong>>;
// Cleared in init; each report callback below appends one row.
Reports g_reports;

void notifyReport(int a, int b)
{
    g_reports.append({a, b});
}

void stepReport(int flag, int type, int code)
{
    g_reports.append({flag, type, code});
}

void connReport(int state, long long device)
{
    g_reports.append({state, device});
}

void voidReport()
{
    g_reports.append(QList<qlonglong>());
}

// Records only whether an item was given, as 1 or 0, so pointers never appear in expected lists.
void clearReport(int flag, int type, void *item)
{
    g_reports.append({flag, type, item ? 1 : 0});
    // App removals and compressed photos hand over a record of their own; other items are the
    // library's.
    if (flag == 16) {
        delete static_cast<AppResultInfo *>(item);
    } else if (flag == 2048 && type == CALLBACK_ITEM_DONE) {
        delete static_cast<ScanResultInfo *>(item);
    }
}

// Discards progress so that scan reports hold only completions.
void progressReport(QString, long long, void *) {}

// Used where only the callback's writes to the device record matter.
void ignoredConnReport(int, long long) {}

// Installed as the clean task's backup-path source, so tests can check that a manager received
// exactly this path.
QString testBackupPath()
{
    return QStringLiteral("/exports/chosen/");
}

// The device handle as an integer, the form in which the connect callback reports it.
long long handleValue(IBaseDevice *handle)
{
    return static_cast<long long>(reinterpret_cast<quintptr>(handle));
}

// Builds the task of a kind: "connect", "backup", "restore", "fill", "eraseAll:<flag>",
// "scan:<flag>", "clean:<flag>", "appSize".
std::unique_ptr<CTask> makeTask(const QString &kind)
{
    // section(':', 1) takes the text after the colon, and base 0 lets hex flags such as 0x2008
    // parse. A kind without a colon gives an empty string and flag 0.
    const int flag = kind.section(QLatin1Char(':'), 1).toInt(nullptr, 0);
    const QString name = kind.section(QLatin1Char(':'), 0, 0);
    if (name == QLatin1String("connect")) {
        return std::make_unique<CConnectTask>(&connReport);
    }
    if (name == QLatin1String("backup")) {
        return std::make_unique<CBackupDevDataTask>(&notifyReport);
    }
    if (name == QLatin1String("restore")) {
        return std::make_unique<CRestoreDevDataTask>(1, &notifyReport);
    }
    if (name == QLatin1String("fill")) {
        return std::make_unique<CFillDataTask>(&notifyReport);
    }
    if (name == QLatin1String("eraseAll")) {
        return std::make_unique<CEraseAllTask>(&stepReport, flag);
    }
    if (name == QLatin1String("scan")) {
        return std::make_unique<COneKeyScanTask>(&notifyReport, flag, &progressReport, nullptr);
    }
    if (name == QLatin1String("clean")) {
        return std::make_unique<COneKeyClearTask>(&clearReport, flag, nullptr);
    }
    // Any unrecognised name, "appSize" included, builds the app-size task for the single app
    // "WeChat".
    return std::make_unique<CLoadAppSizeTask>(QStringList{"WeChat"}, &voidReport);
}

// Record i gets name fi and path /var/fi; for example, 3 gives f3 and /var/f3. The path is what
// the clean managers receive.
ScanResultInfo fileRecord(int i, bool checked)
{
    ScanResultInfo record;
    record.strName = QStringLiteral("f%1").arg(i);
    record.strPath = QStringLiteral("/var/f%1").arg(i);
    record.bIsChecked = checked;
    return record;
}

PHOTO_INFO photoRecord(int i, bool checked)
{
    PHOTO_INFO record;
    record.strName = QStringLiteral("f%1").arg(i);
    record.strPath = QStringLiteral("/var/f%1").arg(i);
    record.bIsChecked = checked;
    return record;
}

} // namespace

class TestDeviceJobs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void jobChosenByFlag_data();
    void jobChosenByFlag();
    void jobThatCannotStartStillReports_data();
    void jobThatCannotStartStillReports();
    void cleanBranches_data();
    void cleanBranches();
    void appRemovalHandsOverTheApp();
    void appSizeTaskClearsSizesWhenPosted();
    void connectJobKeepsItsDevice();
    void cancelledQueuedJobsStayCancelled();
    void queriesWithoutDevice();
    void deviceDetails();
    void deviceRecordReadWhileConnectWritesIt();
    void queriesPassAnswersOn_data();
    void queriesPassAnswersOn();

private:
    std::unique_ptr<TestDirFixture> m_dir;
    std::unique_ptr<FakePhone> m_phone;
    // The list key for the device; the phone behind it is m_phone.
    NullPhone m_handle;
};

void TestDeviceJobs::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_phone = std::make_unique<FakePhone>();
    // Default script: a single finish notice, so every job ends without further setup.
    m_phone->script = {{CALLBACK_JOB_FINISHED, 0, 0, nullptr}};
    g_reports.clear();
    CGlobalData *global = CGlobalData::GetInstance();
    global->m_obOneKeyScanResult = OneKeyScanResult();
    global->m_obMAppSize.clear();
    global->m_obDeviceDetailInfo = DeviceDetailInfo();
    CController::GetInstance()->m_nCancelTaskFlag.store(0);
    // Registers the phone as device 0 before any task is built, since some tasks take the device
    // or hand over their selection during construction.
    CController::GetInstance()->GetCtrlDevManager()->AddDeviceToList(&m_handle, m_phone.get());
    COneKeyClearTask::SetBackupPathSource(&testBackupPath);
}

void TestDeviceJobs::cleanup()
{
    CCtrlDevManager *list = CController::GetInstance()->GetCtrlDevManager();
    // Removes the front entry until index 0 is empty, covering devices a slot added. This runs
    // before the phone is deleted, so the list keeps no pointer into it.
    while (list->GetDeviceFromList(0).pBaseDevice) {
        list->RemoveDeviceFromList(list->GetDeviceFromList(0).pBaseDevice);
    }
    COneKeyClearTask::SetBackupPathSource(nullptr);
    m_phone.reset();
    m_dir.reset();
}

// Each row gives the log the phone should record and the reports expected. Rows with an empty log
// are flags for which the task asks for no job, such as erase flag 3 and scan flag 4, and they
// still report.
void TestDeviceJobs::jobChosenByFlag_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<Reports>("reports");

    QTest::newRow("erase-all flag 4 runs step 3")
        << "eraseAll:4" << QStringList{"make EraseStep3", "run EraseStep3"} << Reports{{4, 99, 0}};
    QTest::newRow("erase-all flag 1 runs step 1")
        << "eraseAll:1" << QStringList{"make EraseStep1", "run EraseStep1"} << Reports{{1, 99, 0}};
    QTest::newRow("erase-all flag 3 makes no job and reports a failure")
        << "eraseAll:3" << QStringList{} << Reports{{3, 98, -1}};
    QTest::newRow("scan flag 16 through the app manager")
        << "scan:16" << QStringList{"make Scan:apps", "run Scan:apps"} << Reports{{16, 0}};
    QTest::newRow("scan flag 2048 through the compression manager")
        << "scan:2048" << QStringList{"make Scan:photoCompress", "run Scan:photoCompress"} << Reports{{2048, 0}};
    QTest::newRow("scan flag 2 through the cache manager")
        << "scan:2" << QStringList{"make Scan:cache", "run Scan:cache"} << Reports{{2, 0}};
    QTest::newRow("scan flag 4 has no job and reports an empty completion")
        << "scan:4" << QStringList{} << Reports{{4, 0}};
    QTest::newRow("restore passes its type")
        << "restore" << QStringList{"make Restore:1", "run Restore:1"} << Reports{{99, 0}};
    QTest::newRow("app sizes through the app manager")
        << "appSize" << QStringList{"make Scan:apps", "run Scan:apps"} << Reports{{}};
}

void TestDeviceJobs::jobChosenByFlag()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, log);
    QFETCH(Reports, reports);

    std::unique_ptr<CTask> task = makeTask(kind);
    task->ProcessTask();
    // The task is destroyed before comparing, so the lists include anything it reports up to its
    // destruction.
    task.reset();
    QCOMPARE(m_phone->log, log);
    QCOMPARE(g_reports, reports);
}

// Crosses every kind with three faults: device removed, managers withheld, jobs refused. A kind
// expects the same row for all three faults, so the report does not depend on which step failed.
void TestDeviceJobs::jobThatCannotStartStillReports_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("fault"); // 0 no device, 1 no manager, 2 no job
    QTest::addColumn<Reports>("reports");

    const struct
    {
        const char *kind;
        Reports reports;
    } kinds[] = {
        {"backup", {{29, -1}}}, {"restore", {{28, -1}}},       {"fill", {{98, -1}}}, {"eraseAll:8", {{8, 98, -1}}},
        {"scan:64", {{64, 0}}}, {"clean:64", {{64, 3598, 0}}}, {"appSize", {{}}},
    };
    const char *faults[] = {"no device", "no manager", "no job"};
    for (int fault = 0; fault < 3; ++fault) {
        for (const auto &k : kinds) {
            QTest::addRow("%s: %s", k.kind, faults[fault]) << QString(k.kind) << fault << k.reports;
        }
        // Connect is added separately because its slot also checks that the device leaves the
        // list.
        QTest::addRow("connect: %s", faults[fault]) << "connect" << fault << Reports{{4, 0}};
    }
}

void TestDeviceJobs::jobThatCannotStartStillReports()
{
    QFETCH(QString, kind);
    QFETCH(int, fault);
    QFETCH(Reports, reports);

    CCtrlDevManager *list = CController::GetInstance()->GetCtrlDevManager();
    // Fault 0 removes the device; faults 1 and 2 keep it and set the phone's refusals.
    if (fault == 0) {
        list->RemoveDeviceFromList(&m_handle);
    }
    m_phone->noManager = fault == 1;
    m_phone->noJob = fault == 2;
    std::unique_ptr<CTask> task = makeTask(kind);
    QVERIFY(g_reports.isEmpty()); // nothing is reported before the task runs
    task->ProcessTask();
    QCOMPARE(g_reports, reports);
    if (kind == QLatin1String("connect")) {
        // A device the library cannot connect to is taken off the list.
        QVERIFY(!list->GetDeviceFromList(0).pBaseDevice);
    }
}

// Five records f0 to f4 are built with f1 and f3 ticked, and the script reports f1 done. The
// columns give the expected job, the paths handed to AddSelectedItem during construction, the list
// left after running, and whether the manager got the backup path.
void TestDeviceJobs::cleanBranches_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("job");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("left"); // the list once the device has reported f1 done
    QTest::addColumn<bool>("backupPathSet");

    const QStringList all{"f0", "f1", "f2", "f3", "f4"};
    const QStringList withoutDone{"f0", "f2", "f3", "f4"};
    const QStringList ticked{"/var/f1", "/var/f3"};
    const QStringList allPaths{"/var/f0", "/var/f1", "/var/f2", "/var/f3", "/var/f4"};
    QTest::newRow("large files backed up and deleted: the done file leaves the list")
        << 0x2008 << "ProcessSelected:largeFiles" << ticked << withoutDone << true;
    QTest::newRow("large files exported: list unchanged")
        << 0x1008 << "ExportSelected:largeFiles" << ticked << all << true;
    QTest::newRow("photos backed up and deleted: the done photo leaves the list")
        << 0x2400 << "ProcessSelected:photo" << ticked << withoutDone << true;
    QTest::newRow("photos exported: list unchanged") << 0x1400 << "ExportSelected:photo" << ticked << all << true;
    QTest::newRow("compression takes every photo, ticked or not")
        << 2048 << "ProcessSelected:photoCompress" << allPaths << withoutDone << true;
    QTest::newRow("photo caches lose the done item")
        << 64 << "Clean:photoCaches" << QStringList{} << withoutDone << false;
    QTest::newRow("temporary files lose the done item") << 2 << "Clean:cache" << QStringList{} << withoutDone << false;
    QTest::newRow("app removal without an app makes no job") << 16 << QString() << QStringList{} << all << false;
    QTest::newRow("unknown flag makes no job") << 4 << QString() << QStringList{} << all << false;
}

void TestDeviceJobs::cleanBranches()
{
    QFETCH(int, flag);
    QFETCH(QString, job);
    QFETCH(QStringList, added);
    QFETCH(QStringList, left);
    QFETCH(bool, backupPathSet);

    // Fills every list with the same five records, ticked at 1 and 3, so whichever list a flag
    // selects starts as f0 to f4.
    OneKeyScanResult &result = CGlobalData::GetInstance()->m_obOneKeyScanResult;
    for (int i = 0; i < 5; ++i) {
        const bool checked = i == 1 || i == 3;
        result.m_obLLargeFiles.append(fileRecord(i, checked));
        result.m_obLExportPhotos.append(photoRecord(i, checked));
        result.m_obLCompressPhotos.append(fileRecord(i, checked));
        result.m_obLPhotoCaches.append(fileRecord(i, checked));
        result.m_obLTempFiles.append(fileRecord(i, checked));
        result.m_obLApps.append(AppResultInfo());
    }
    // Picks the manager the flag should use. Flags 16 and 4 fall through to "cache", whose added
    // list stays empty because they make no job.
    const QString kindName = flag == 0x2008 || flag == 0x1008 ? "largeFiles"
        : flag == 0x2400 || flag == 0x1400                    ? "photo"
        : flag == 2048                                        ? "photoCompress"
        : flag == 64                                          ? "photoCaches"
                                                              : "cache";
    FakeCleanManager *manager = m_phone->cleanManager(kindName);
    CScanFileInfo done;
    done.strName = "f1";
    done.strPath = "/var/f1";
    // The done item names f1 by both name and path, then the job finishes.
    m_phone->script = {{CALLBACK_ITEM_DONE, 0, 0, &done}, {CALLBACK_JOB_FINISHED, 0, 0, nullptr}};

    // Reads the list the flag works on. Flags 16 and 4 read the compressed photos, which nothing
    // touches for them, so the list stays whole.
    const auto names = [&result, flag] {
        QStringList names;
        if (flag == 0x2008 || flag == 0x1008) {
            for (const ScanResultInfo &r : result.m_obLLargeFiles) {
                names.append(r.strName);
            }
        } else if (flag == 0x2400 || flag == 0x1400) {
            for (const PHOTO_INFO &r : result.m_obLExportPhotos) {
                names.append(r.strName);
            }
        } else if (flag == 2048 || flag == 16 || flag == 4) {
            for (const ScanResultInfo &r : result.m_obLCompressPhotos) {
                names.append(r.strName);
            }
        } else {
            for (const ScanResultInfo &r : (flag == 64 ? result.m_obLPhotoCaches : result.m_obLTempFiles)) {
                names.append(r.strName);
            }
        }
        return names;
    };
    auto task = std::make_unique<COneKeyClearTask>(&clearReport, flag, nullptr);
    // Posting hands the selection over and leaves every list as it was.
    QCOMPARE(names(), (QStringList{"f0", "f1", "f2", "f3", "f4"}));
    QCOMPARE(manager->added, added);
    QCOMPARE(manager->backupPath, backupPathSet ? QStringLiteral("/exports/chosen/") : QString());

    task->ProcessTask();
    // An item leaves its list when the device reports it done (an export keeps its list).
    QCOMPARE(names(), left);
    if (job.isEmpty()) {
        // Nothing was asked of the device: no job, and an end that is no failure.
        QVERIFY(m_phone->log.isEmpty());
        // Without a job only the end row appears; with one, an earlier row reports the done item,
        // with 1 showing that an item pointer was passed.
        QCOMPARE(g_reports, (Reports{{flag, 3599, 0}}));
    } else {
        QCOMPARE(m_phone->log, (QStringList{"make " + job, "run " + job}));
        QCOMPARE(g_reports, (Reports{{flag, 18, 1}, {flag, 3599, 0}}));
    }
}

// The app is uninstalled by its identifier during construction. When the finish notice arrives,
// clearReport receives an item for flag 16 and frees it as the task's own record.
void TestDeviceJobs::appRemovalHandsOverTheApp()
{
    CScanAppInfo app;
    app.strID = "com.example.maps";
    app.strName = "Maps";
    m_phone->script = {{CALLBACK_JOB_FINISHED, 0, 0, &app}};
    COneKeyClearTask task(&clearReport, 16, &app);
    QCOMPARE(m_phone->uninstalled, QStringList{"com.example.maps"});
    task.ProcessTask();
    QCOMPARE(g_reports, (Reports{{16, 99, 1}}));
}

// Only constructs the task: the size map is emptied at posting, before any run.
void TestDeviceJobs::appSizeTaskClearsSizesWhenPosted()
{
    CGlobalData::GetInstance()->m_obMAppSize.insert(QStringLiteral("WeChat"), 5);
    CLoadAppSizeTask task({"WeChat"}, &voidReport);
    QVERIFY(CGlobalData::GetInstance()->m_obMAppSize.isEmpty());
}

// Replacing the listed device after construction shows the task kept its own device: the report
// carries m_handle's value and the new phone's log stays empty.
void TestDeviceJobs::connectJobKeepsItsDevice()
{
    m_phone->script = {{CALLBACK_CONNECTED, 0, 0, nullptr}};
    CConnectTask task(&connReport);
    QVERIFY(task.m_pCallback);
    // The list changes before the job runs: the report still names the device it was made for.
    NullPhone other;
    FakePhone otherPhone;
    CCtrlDevManager *list = CController::GetInstance()->GetCtrlDevManager();
    list->RemoveDeviceFromList(&m_handle);
    list->AddDeviceToList(&other, &otherPhone);
    task.ProcessTask();
    QCOMPARE(g_reports, (Reports{{3, handleValue(&m_handle)}}));
    QVERIFY(otherPhone.log.isEmpty());
}

void TestDeviceJobs::cancelledQueuedJobsStayCancelled()
{
    m_phone->script = {{CALLBACK_ERASE_STEP1_FINISHED, 0, 0, nullptr}};
    CEraseAllTask first(&stepReport, 1);
    CEraseAllTask second(&stepReport, 1);
    CCtrlCallback::CancelTask();
    CEraseAllTask later(&stepReport, 1);
    first.ProcessTask();
    second.ProcessTask();
    // Cancellation is fixed when a task is built, not when it runs: the two tasks made before
    // CancelTask stay silent.
    later.ProcessTask();
    // Only the job posted after the cancel reports.
    QCOMPARE(g_reports, (Reports{{1, 35, 0}}));
}

// Seeds the shared record with an earlier device's values, then queries with no device listed. The
// query clears the stored identifier and marks free size as -1. Each state query returns false,
// and no password reaches the phone.
void TestDeviceJobs::queriesWithoutDevice()
{
    CController *controller = CController::GetInstance();
    CCtrlDevManager *list = controller->GetCtrlDevManager();
    list->RemoveDeviceFromList(&m_handle);
    DeviceDetailInfo &record = CGlobalData::GetInstance()->m_obDeviceDetailInfo;
    record.strName = QStringLiteral("Old phone");
    record.nTotalSize = 64;
    record.strDeviceType = QStringLiteral("iPhone9,1");
    record.strDeviceID = QStringLiteral("old-device-key");

    // Nothing of the earlier device survives, so no history write lands in its group.
    const DeviceDetailInfo info = controller->GetIOSDeviceDetailInfo();
    QVERIFY(record.strDeviceID.isEmpty());
    QCOMPARE(record.nFreeSize, qint64(-1));
    QVERIFY(info.strName.isEmpty());
    QCOMPARE(info.nFreeSize, qint64(-1));
    QCOMPARE(info.nTotalSize, qint64(0));
    QVERIFY(info.strDeviceType.isEmpty());
    QVERIFY(info.strDeviceID.isEmpty());
    QVERIFY(!controller->TestDevLockState());
    QVERIFY(!controller->TestDevFindMyiPhoneState());
    QVERIFY(!controller->TestDevBackupEncryptionState());
    QVERIFY(!controller->DecryptDevBackup(QStringLiteral("secret")));
    QVERIFY(m_phone->passwords.isEmpty());
}

void TestDeviceJobs::deviceDetails()
{
    IOSDeviceDetail &detail = m_phone->detail;
    // The name holds a multi-byte UTF-8 sequence, which must arrive decoded as UTF-8.
    qstrncpy(detail.szText[IOSDeviceDetail::DeviceName], "Anna\xE2\x80\x99s iPhone", IOSDeviceDetail::kTextFieldSize);
    qstrncpy(detail.szText[IOSDeviceDetail::ProductType], "iPhone12,1", IOSDeviceDetail::kTextFieldSize);
    // An identifier that fills its field without a terminating NUL is cut at the field's end.
    memset(detail.szText[IOSDeviceDetail::DeviceId], 'a', IOSDeviceDetail::kTextFieldSize);
    // Text in the following field would be picked up by a reader that ran past the identifier's
    // field.
    qstrncpy(detail.szText[IOSDeviceDetail::DeviceId + 1], "next field", IOSDeviceDetail::kTextFieldSize);
    qstrncpy(detail.szText[IOSDeviceDetail::ActivationState], "Activated", IOSDeviceDetail::kTextFieldSize);
    // 20 GiB free of 64 GiB; both sizes must come through unchanged.
    detail.llFreeSize = 20LL << 30;
    detail.llTotalSize = 64LL << 30;
    // The model name is not part of the phone's detail, so the query must keep the stored value.
    CGlobalData::GetInstance()->m_obDeviceDetailInfo.strModelName = QStringLiteral("kept");

    const DeviceDetailInfo &info = CController::GetInstance()->GetIOSDeviceDetailInfo();
    QCOMPARE(info.strName, QString::fromUtf8("Anna\xE2\x80\x99s iPhone"));
    QCOMPARE(info.strDeviceType, QStringLiteral("iPhone12,1"));
    QCOMPARE(info.strDeviceID, QString(IOSDeviceDetail::kTextFieldSize, QLatin1Char('a')));
    QCOMPARE(info.strActivationState, QStringLiteral("Activated"));
    QCOMPARE(info.nFreeSize, 20LL << 30);
    QCOMPARE(info.nTotalSize, 64LL << 30);
    QCOMPARE(info.strModelName, QStringLiteral("kept"));
}

// A worker runs 200 connect callbacks, each storing the model name, while this thread reads the
// record until the worker ends and at least 20 times. Any read with a wrong name or total size
// counts as an error.
void TestDeviceJobs::deviceRecordReadWhileConnectWritesIt()
{
    IOSDeviceDetail &detail = m_phone->detail;
    qstrncpy(detail.szText[IOSDeviceDetail::DeviceName], "Demo", IOSDeviceDetail::kTextFieldSize);
    qstrncpy(detail.szText[IOSDeviceDetail::ProductType], "iPhone12,1", IOSDeviceDetail::kTextFieldSize);
    detail.llFreeSize = 20LL << 30;
    detail.llTotalSize = 64LL << 30;
    const DEVICE_IDENTITY device = CController::GetInstance()->GetCtrlDevManager()->GetDeviceFromList(0);

    // The worker's connect callback stores the model name while the window reads the record.
    std::atomic<bool> done{false};
    std::thread worker([device, &done] {
        for (int i = 0; i < 200; ++i) {
            CCtrlDevConnCallback callback(&ignoredConnReport, device);
            callback.OnStateChange(CALLBACK_CONNECTED, 0, 0, nullptr);
        }
        done.store(true);
    });
    int reads = 0;
    int wrongNames = 0;
    while (!done.load() || reads < 20) {
        const DeviceDetailInfo info = CController::GetInstance()->GetIOSDeviceDetailInfo();
        if (info.strName != QLatin1String("Demo") || info.nTotalSize != (64LL << 30)) {
            ++wrongNames;
        }
        CommonTools::getCacheSize();
        ++reads;
    }
    worker.join();
    QCOMPARE(wrongNames, 0);
    QCOMPARE(CController::GetInstance()->GetIOSDeviceDetailInfo().strModelName,
             CGlobalData::GetInstance()->m_obDeviceDetailInfo.strModelName);
    QVERIFY(!CGlobalData::GetInstance()->m_obDeviceDetailInfo.strModelName.isEmpty());
}

// flags drives all three state queries at once. decryptAnswer is the phone's raw return, and any
// non-zero value, -1 included, counts as accepted.
void TestDeviceJobs::queriesPassAnswersOn_data()
{
    QTest::addColumn<bool>("flags");
    QTest::addColumn<int>("decryptAnswer");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");

    // The password has a non-ASCII character, so the phone must receive its UTF-8 bytes.
    QTest::newRow("all on, password accepted with 1") << true << 1 << "pa ss\xC3\xA9" << true;
    QTest::newRow("any non-zero answer accepts") << false << -1 << "x" << true;
    QTest::newRow("zero rejects") << false << 0 << "x" << false;
    QTest::newRow("empty password still asked") << true << 0 << "" << false;
}

void TestDeviceJobs::queriesPassAnswersOn()
{
    QFETCH(bool, flags);
    QFETCH(int, decryptAnswer);
    QFETCH(QString, password);
    QFETCH(bool, accepted);

    m_phone->locked = flags;
    m_phone->findMyiPhone = flags;
    m_phone->backupEncrypted = flags;
    m_phone->decryptAnswer = decryptAnswer;
    CController *controller = CController::GetInstance();
    QCOMPARE(controller->TestDevLockState(), flags);
    QCOMPARE(controller->TestDevFindMyiPhoneState(), flags);
    QCOMPARE(controller->TestDevBackupEncryptionState(), flags);
    QCOMPARE(controller->DecryptDevBackup(password), accepted);
    // Exactly one password reaches the phone per query, even an empty one.
    QCOMPARE(m_phone->passwords, QList<QByteArray>{password.toUtf8()});
}

QTEST_GUILESS_MAIN(TestDeviceJobs)
#include "tst_devicejobs.moc"
