#include "Global_Class/CommonTools.h"
#include "SimTestSupport.h"
#include "StrangerProcess.h"

#include <QTemporaryDir>
#include <QTest>

#include <thread>

// Stopping the backup process the way the program does it (by name among its own children, through
// the platform layer) ends a running simulated backup or restore, and leaves a process of that name
// that the program did not start running.
class TestSimDeviceProcessStop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killProcessEndsTheJob_data();
    void killProcessEndsTheJob();

private:
    QTemporaryDir m_home;
};

void TestSimDeviceProcessStop::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
}

void TestSimDeviceProcessStop::killProcessEndsTheJob_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<int>("finalType");
    QTest::newRow("backup") << false << 29;
    QTest::newRow("restore") << true << 28;
}

void TestSimDeviceProcessStop::killProcessEndsTheJob()
{
    QFETCH(bool, restore);
    QFETCH(int, finalType);
    SimControl::reset();
    SimControl::setStepDelay(50);
    IPhonePrivacyClean *device = privacyClean();
    QVERIFY(device);
    IBackupManager *backup = nullptr;
    IRestoreManager *restorer = nullptr;
    device->GetBackupManager(&backup);
    device->GetRestoreManager(&restorer);
    // A process of the helper's name that this program did not start.
    const QTemporaryDir strangerFolder;
    QVERIFY(strangerFolder.isValid());
    const StrangerProcess stranger(strangerFolder.path(), QStringLiteral("ZureroRireduZed"));
    QVERIFY(stranger.startedApart());
    RecordingCallback callback;
    ITask *task = restore ? restorer->Restore(1, &callback) : backup->Backup(&callback);
    QVERIFY(task);
    std::thread worker([task] { task->Run(); });
    struct Join
    {
        std::thread &thread;
        ~Join() { thread.join(); }
    } join{worker};
    QTRY_VERIFY(SimControl::backupProcessId() > 0);
    CommonTools::KillProcess(QStringLiteral("ZureroRireduZed"));
    QTRY_VERIFY(!callback.notices().empty() && callback.notices().back().type == finalType);
    QTRY_COMPARE(SimControl::backupProcessId(), int64_t(0));
    QCOMPARE(callback.notices().back().param1, int64_t(1003));
    QVERIFY(callback.notices().size() < 21);
    QVERIFY(stranger.running());
}

QTEST_GUILESS_MAIN(TestSimDeviceProcessStop)
#include "tst_simdevice_processstop.moc"
