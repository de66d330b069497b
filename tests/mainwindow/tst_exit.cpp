#include "MainView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmMessageBox.h"
#include "Controller/Controller.h"
#include "Global_Class/StopGroup.h"
#include "Network/HeadDownload.h"
#include "Network/NetWorkManager.h"
#include "Platform/ProcessControl.h"
#include "Platform/ProcessLauncher.h"
#include "SimControl.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/FontSubstitution.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The demo device's backup copy in the home folder, the folder Sweeplet removes.
const char manifestPath[] = "Corvane_backup_cache/00008030-001A2B3C4D5E6F70/Manifest.json";

bool jobStarted(const char *operation)
{
    const std::vector<std::string> started = SimControl::startedJobs();
    return std::find(started.begin(), started.end(), std::string(operation)) != started.end();
}

} // namespace

// Exit from the Help menu with every kind of background thread running and the task worker inside
// a backup. Exiting stops the device threads for the rest of the process, so this program has one
// exit only.
class TestExit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exitStopsAllThreadsTogetherThenStartsSweeplet();

private:
    std::unique_ptr<TestDirFixture> m_dir;
    QList<ProcessLauncher::Launch> m_launches;
    ProcessControl::Double m_processes;
};

void TestExit::initTestCase()
{
    InstallFontSubstitutions();
    InitSkinDefaults();
    m_dir = std::make_unique<TestDirFixture>();
    m_dir->setHome(QString());
    ProcessLauncher::setCapture(&m_launches);
    ProcessControl::setDouble(&m_processes);
    // The update service address leads nowhere, so no check leaves the machine.
    QFile conf(m_dir->appDir() + QStringLiteral("/orlix.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    const QByteArray text = "[General]\nUpdateBaseUrl=http://127.0.0.1:1/verinfo?\n";
    QCOMPARE(conf.write(text), qint64(text.size()));
}

void TestExit::cleanupTestCase()
{
    SimControl::setStepDelay(-1);
    ProcessLauncher::setCapture(nullptr);
    ProcessControl::setDouble(nullptr);
    ModalScript::Reset();
    m_dir.reset();
}

void TestExit::exitStopsAllThreadsTogetherThenStartsSweeplet()
{
    SimControl::reset();
    SimControl::setBackupProcessUsed(false);
    SimControl::clearStartedJobs();
    MainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_COMPARE(view.GetCurrentModelIndex(), int(eOneKeyClearModel));
    QCOMPARE(m_launches.size(), 1); // the crash reporter

    // The lock poller pauses, both download workers wait for work, and the task worker runs a
    // backup that needs about 1.5 s more: it ends inside the exit's bound, but only after the exit
    // has begun.
    view.SetLockPollInterval(60000);
    view.LookLoop(&view);
    CNetWorkManager::GetInitance();
    CHeadDownload::GetInitance();
    SimControl::setStepDelay(75);
    CController::GetInstance()->PostBackupDevDataTask();
    QTRY_VERIFY(jobStarted("Backup"));

    const QString manifest = m_dir->filePath(QLatin1String(manifestPath));
    QStringList steps;
    QList<int> launchesAtStep;
    bool cacheAtFirstRequest = true;
    bool cacheAfterDeviceWait = false;
    StopGroup::setNextObserver([&](const QString &step) {
        if (steps.isEmpty()) {
            cacheAtFirstRequest = QFileInfo::exists(manifest);
        }
        // The step after the device threads' wait: the backup must have written its copy by now.
        if (step == QLatin1String("wait downloads")) {
            cacheAfterDeviceWait = QFileInfo::exists(manifest);
        }
        steps << step;
        launchesAtStep << m_launches.size();
    });

    QElapsedTimer clock;
    clock.start();
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    view.SlotClose();
    qInfo("exit with the task worker inside a backup took %lld ms", clock.elapsed());

    QCOMPARE(steps, QStringList({"request lock poller", "request device threads", "request downloads",
                                 "wait lock poller", "wait device threads", "wait downloads"}));
    QVERIFY2(!cacheAtFirstRequest, "the backup had ended before the exit began");
    QVERIFY(cacheAfterDeviceWait);
    // Sweeplet starts after every wait, once the backup can no longer write the cache again.
    QCOMPARE(launchesAtStep, QList<int>({1, 1, 1, 1, 1, 1}));
    QCOMPARE(m_launches.size(), 2);
    QCOMPARE(m_launches[1].program, m_dir->appDir() + QStringLiteral("/Sweeplet"));
    QVERIFY(!view.isVisible());
}

QTEST_MAIN(TestExit)
#include "tst_exit.moc"
