/*
 * Exercises the controller's scan, clean and backup tasks against the SimControl simulated device.
 * Two callback functions record every report as a flag/value pair in g_reports. The tests compare
 * those pairs with SimControl's item counts and with the lists in the global scan result. Before
 * each test, init gives it a fresh HOME and backup folder, resets core state, installs a
 * process-control double, and waits until the controller lists a device.
 */
#include "Controller/Controller.h"
#include "Controller/CtrlCallback.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "Controller/CtrlThread.h"
#include "Controller/Task.h"
#include "Controller/TaskCallback.h"
#include "CoreState.h"
#include "Global_Class/GlobalData.h"
#include "Platform/ProcessControl.h"

#include "TestDirFixture.h"

#include <SimControl.h>

#include <QDirIterator>
#include <QTest>

#include <memory>

namespace {

using Reports = QList<QList<qlonglong>>;
// Reports from scanReport and clearReport, in arrival order. It is emptied in init and again
// before each phase a test checks.
Reports g_reports;
// Set in init to an "exports/" folder inside the test directory. The clear task reads it through
// backupPath.
QString g_backupPath;

void scanReport(int flag, int count)
{
    g_reports.append({flag, count});
}

// The third argument is ignored; only flag and type are recorded.
void clearReport(int flag, int type, void *)
{
    g_reports.append({flag, type});
}

QString backupPath()
{
    return g_backupPath;
}

// Maps a scan flag to the simulator's count. Any flag not listed, such as 16 in kScanFlags, falls
// to the app count.
int onDevice(int flag)
{
    switch (flag) {
    case 32:
        return SimControl::itemCount(SimControl::Manager::UserStorageFiles);
    case 64:
        return SimControl::itemCount(SimControl::Manager::PhotoCaches);
    case 128:
        return SimControl::itemCount(SimControl::Manager::DownloadedTempFiles);
    case 256:
        return SimControl::itemCount(SimControl::Manager::CrashLogs);
    case 512:
        return SimControl::itemCount(SimControl::Manager::ITunesCaches);
    case 2:
        return SimControl::itemCount(SimControl::Manager::Cache);
    case 2048:
        return SimControl::itemCount(SimControl::Manager::PhotoCompress);
    case 1024:
        return SimControl::itemCount(SimControl::Manager::Photo);
    case 8:
        return SimControl::itemCount(SimControl::Manager::LargeFiles);
    default:
        return SimControl::appCount();
    }
}

// Must pair each flag with the same kind as onDevice does. For example, flag 2 pairs the Cache
// count with m_obLTempFiles, and 1024 pairs Photo with m_obLExportPhotos.
int stored(int flag)
{
    const OneKeyScanResult &r = CGlobalData::GetInstance()->m_obOneKeyScanResult;
    switch (flag) {
    case 32:
        return r.m_obLUserStorageFiles.size();
    case 64:
        return r.m_obLPhotoCaches.size();
    case 128:
        return r.m_obLDownloadTempFiles.size();
    case 256:
        return r.m_obLCrashLogs.size();
    case 512:
        return r.m_obLiTunesCaches.size();
    case 2:
        return r.m_obLTempFiles.size();
    case 2048:
        return r.m_obLCompressPhotos.size();
    case 1024:
        return r.m_obLExportPhotos.size();
    case 8:
        return r.m_obLLargeFiles.size();
    default:
        return r.m_obLApps.size();
    }
}

// ProcessTask runs the scan synchronously on the calling thread. Its single report goes to
// scanReport.
void scan(int flag)
{
    COneKeyScanTask task(&scanReport, flag, nullptr, nullptr);
    task.ProcessTask();
}

const QList<int> kScanFlags{32, 64, 128, 256, 512, 2, 2048, 1024, 8, 16};

} // namespace

class TestSimJobs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void quickScanOfEveryKindFillsItsList();
    void cleanTakesOnlyTickedLargeFiles();
    void cancelledQueuedCleanStaysCancelled();
    void cancelledBackupEndsWithCancelCode();

private:
    std::unique_ptr<TestDirFixture> m_dir;
    // Installed in init as the process-control double; stoppedNames records each stop request
    // instead of acting on it.
    ProcessControl::Double m_processes;
};

void TestSimJobs::initTestCase()
{
    // Creates the callback singleton before any test, removes the per-app pause so scans finish
    // quickly, and points clear tasks at this test's backup folder.
    CTaskCallback::GetInstance();
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
    COneKeyClearTask::SetBackupPathSource(&backupPath);
}

void TestSimJobs::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    qputenv("HOME", m_dir->path().toLocal8Bit());
    g_backupPath = m_dir->filePath(QStringLiteral("exports/"));
    // No process outside this test is stopped: the backup process stop is recorded only.
    ResetCoreState();
    // Replaced before installing so that stoppedNames left over from an earlier test cannot leak
    // into this one.
    m_processes = ProcessControl::Double();
    ProcessControl::setDouble(&m_processes);
    g_reports.clear();

    CController *controller = CController::GetInstance();
    // Static, so listening starts only once per process; later calls to init reuse the first
    // result.
    static const bool listening = controller->StartControllerListen() == 0;
    QVERIFY(listening);
    // Polls, processing events, until the device at index 0 has a pIDevice.
    QTRY_VERIFY(controller->GetCtrlDevManager()->GetDeviceFromList(0).pIDevice);
}

void TestSimJobs::cleanup()
{
    ResetCoreState(Phone::Untouched);
    m_dir.reset();
}

void TestSimJobs::quickScanOfEveryKindFillsItsList()
{
    for (int flag : kScanFlags) {
        scan(flag);
    }
    // Each scan yields one report, in the same order as kScanFlags.
    QCOMPARE(g_reports.size(), kScanFlags.size());
    for (int i = 0; i < kScanFlags.size(); ++i) {
        const int flag = kScanFlags.at(i);
        QVERIFY2(onDevice(flag) > 0, qPrintable(QString::number(flag)));
        QCOMPARE(g_reports.at(i), (QList<qlonglong>{flag, onDevice(flag)}));
        QCOMPARE(stored(flag), onDevice(flag));
    }
}

void TestSimJobs::cleanTakesOnlyTickedLargeFiles()
{
    scan(8);
    QList<ScanResultInfo> &files = CGlobalData::GetInstance()->m_obOneKeyScanResult.m_obLLargeFiles;
    const int before = files.size();
    QVERIFY(before >= 3);
    // Ticks files 0 and 2 and leaves file 1 unticked. After the clean, file 1's path must head the
    // list.
    files[0].bIsChecked = true;
    files[2].bIsChecked = true;
    const QString kept = files.at(1).strPath;
    g_reports.clear();

    // 0x2008 is the large-files bit 8 plus 0x2000, and the reports echo this combined value as
    // their flag. The expected reports are one type-18 entry per removed file, then one 3599
    // entry.
    COneKeyClearTask task(&clearReport, 0x2008, nullptr);
    // The ticked files stay listed until the device reports them deleted.
    QCOMPARE(files.size(), before);
    task.ProcessTask();

    QCOMPARE(files.size(), before - 2);
    QCOMPARE(files.first().strPath, kept);
    QCOMPARE(g_reports, (Reports{{0x2008, 18}, {0x2008, 18}, {0x2008, 3599}}));
    QCOMPARE(SimControl::itemCount(SimControl::Manager::LargeFiles), before - 2);
    // Walks the backup folder recursively; each ticked file should leave one copy there.
    int copies = 0;
    QDirIterator it(g_backupPath, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++copies;
    }
    QCOMPARE(copies, 2);
}

void TestSimJobs::cancelledQueuedCleanStaysCancelled()
{
    scan(64);
    scan(128);
    const int downloadsBefore = stored(128);
    QVERIFY(downloadsBefore > 0);
    const int cachesBefore = SimControl::itemCount(SimControl::Manager::PhotoCaches);
    QVERIFY(cachesBefore > 1);
    QCOMPARE(stored(64), cachesBefore);
    g_reports.clear();
    // Clears the job log so startedJobs shows only the cleans run below.
    SimControl::clearStartedJobs();
    COneKeyClearTask cancelled(&clearReport, 64, nullptr);
    // The cancel comes after the first task is built but before the second. Only the first task
    // may end up cancelled.
    CCtrlCallback::CancelTask();
    COneKeyClearTask later(&clearReport, 128, nullptr);
    cancelled.ProcessTask();
    later.ProcessTask();

    // The cancelled clean never reached the device: it removed and reported nothing, and its list
    // still holds every item. The later one ran.
    QCOMPARE(SimControl::startedJobs(), (std::vector<std::string>{"Clean:downloadedTempFiles"}));
    QCOMPARE(SimControl::itemCount(SimControl::Manager::PhotoCaches), cachesBefore);
    QCOMPARE(stored(64), cachesBefore);
    QCOMPARE(SimControl::itemCount(SimControl::Manager::DownloadedTempFiles), 0);
    QCOMPARE(stored(128), 0);
    Reports expected;
    for (int i = 0; i < downloadsBefore; ++i) {
        expected.append({128, 18});
    }
    expected.append({128, 3599});
    QCOMPARE(g_reports, expected);
}

void TestSimJobs::cancelledBackupEndsWithCancelCode()
{
    // Slows each simulator step so the cancel arrives mid-backup. The delay is restored to -1 at
    // the end of the test.
    SimControl::setStepDelay(20);
    QList<QPair<int, int>> received;
    // Local context object; the connection is dropped when it is destroyed at the end of the test.
    QObject receiver;
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData, &receiver,
            [&received](int type, int param) {
                received.append({type, param});
            });
    CCtrlThread worker;
    worker.AddTaskToList(new CBackupDevDataTask(&CTaskCallback::OnBackupDevDataTask));
    // QTRY_VERIFY processes events while waiting, so signals emitted on the worker thread reach
    // the lambda.
    QTRY_VERIFY(!received.isEmpty());
    CController::GetInstance()->CancelTask(0);
    // Waits until the last received type differs from 73, then expects the final pair to be 29 and
    // 1003.
    QTRY_VERIFY(received.last().first != 73);
    QCOMPARE(received.last(), qMakePair(29, 1003));
    QCOMPARE(m_processes.stoppedNames, QStringList{"ZureroRireduZed"});
    // Stops the worker thread, waiting up to 10000 ms.
    QVERIFY(worker.StopAndWait(10000));
    SimControl::setStepDelay(-1);
}

// Runs the tests under a QCoreApplication without a GUI.
QTEST_GUILESS_MAIN(TestSimJobs)
#include "tst_simjobs.moc"
