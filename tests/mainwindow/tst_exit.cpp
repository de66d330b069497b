#include "MainView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/Dialogs/LanguageSelectView.h"
#include "Controller/Controller.h"
#include "Controller/CtrlDefine.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/StopGroup.h"
#include "Network/HeadDownload.h"
#include "Network/NetWorkManager.h"
#include "PhoneWindow.h"
#include "Platform/PListFormat.h"
#include "Platform/ProcessControl.h"
#include "Platform/ProcessLauncher.h"
#include "Plistparser/PListSerializer.h"
#include "ProgramState.h"
#include "SimControl.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/FontSubstitution.h"
#include "WorkerGate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The demo device's backup copy in the home folder, the folder Sweeplet removes.
const char manifestPath[] = "Corvane_backup_cache/00008030-001A2B3C4D5E6F70/Manifest.json";
// The pace of the backups the exits meet: about 1.5 s for a whole backup.
const int kBackupStepMs = 75;

bool jobStarted(const char *operation)
{
    const std::vector<std::string> started = SimControl::startedJobs();
    return std::find(started.begin(), started.end(), std::string(operation)) != started.end();
}

} // namespace

// Every way out of the program with every kind of background thread running and the task worker
// inside a backup, a restore or a fill pass: Exit from the Help menu, the window system's close
// (Alt+F4, the task bar, a logout) and a language change. Each stops the device threads for the rest
// of the process, so each test function runs in a program run of its own (one ctest entry per
// function).
class TestExit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exitFromTheMenu();
    void closeFromTheWindowSystem();
    void languageChangeWhileWorkRuns();
    void exitStopsTheFillPass();
    void languageChangeStopsTheFillPass();
    void exitStopsTheRestore();
    void languageChangeStopsTheRestore();

private:
    // The window with the demo device connected, every kind of background thread running and the
    // task worker idle.
    void openWindow();
    // The window with the task worker held in the first report of a backup (m_backupHeld), let go
    // only once the exit has begun, however slowly the machine comes to the exit. Not cancelled, the
    // backup would run about 1.5 s more and write its copy.
    void startWork();
    // Another such backup, once the worker is idle and the copy of an earlier one is gone.
    void startBackup();
    // Runs the exit, lets the held backup go once the exit has begun, and checks that every thread
    // was asked, then waited for, all in one round, and that the backup was stopped: it wrote no
    // copy, and reports nothing more.
    void exitStopsAllThreadsTogether(const std::function<void()> &exit);
    enum class Job { Fill, Restore };
    // Runs the exit during a fill pass or a restore far longer than the exit's bound and checks that
    // the job ended within it and reports nothing more; a pass gave the phone its space back.
    void exitEndsTheJob(Job job, const std::function<void()> &exit);
    // Chooses German in the language dialog and answers the restart's question with answer.
    void chooseGerman(int answer);

    std::unique_ptr<TestDirFixture> m_dir;
    QList<ProcessLauncher::Launch> m_launches;
    ProcessControl::Double m_processes;
    PhoneWindow m_window;
    std::unique_ptr<WorkerGate> m_backupHeld;
};

void TestExit::initTestCase()
{
    InstallFontSubstitutions();
    InitSkinDefaults();
    m_dir = std::make_unique<TestDirFixture>();
    m_dir->setHome(QString());
    // The update service address leads nowhere, so no check leaves the machine.
    QFile conf(m_dir->appDir() + QStringLiteral("/orlix.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    const QByteArray text = "[General]\nUpdateBaseUrl=http://127.0.0.1:1/verinfo?\n";
    QCOMPARE(conf.write(text), qint64(text.size()));
    // Two languages to choose from; the program runs in English.
    QFile languages(m_dir->appDir() + QStringLiteral("/language.ini"));
    QVERIFY(languages.open(QIODevice::WriteOnly));
    const QByteArray list = "[Language]\nEnglish=English\nGerman=Deutsch\n";
    QCOMPARE(languages.write(list), qint64(list.size()));
    QVERIFY(PListSerializer::WriteLanguageToPList(
        QVariantMap{{QStringLiteral("CurrentLanguage"), QStringLiteral("English")}}));
}

void TestExit::cleanupTestCase()
{
    m_window.close();
    ResetProgramState(Phone::Untouched);
    m_dir.reset();
}

void TestExit::openWindow()
{
    m_window.initWithoutWindow();
    ProcessLauncher::setCapture(&m_launches);
    ProcessControl::setDouble(&m_processes);
    SimControl::setBackupProcessUsed(false);
    m_window.build();
    MainView &view = *m_window.view();
    m_window.show();
    m_window.connectPhone();
    QCOMPARE(m_launches.size(), 1); // the crash reporter

    // The lock poller pauses, both download workers wait for work, and the task worker runs a backup.
    view.SetLockPollInterval(60000);
    view.LookLoop(&view);
    CNetWorkManager::GetInitance();
    CHeadDownload::GetInitance();
}

void TestExit::startWork()
{
    openWindow();
    SimControl::setStepDelay(kBackupStepMs);
    startBackup();
}

void TestExit::startBackup()
{
    QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("Corvane_backup_cache"))).removeRecursively());
    SimControl::clearStartedJobs();
    m_backupHeld = std::make_unique<WorkerGate>(&CTaskCallback::signalBackupDevData);
    CController::GetInstance()->PostBackupDevDataTask();
    QVERIFY(m_backupHeld->reached());
    QVERIFY(jobStarted("Backup"));
}

void TestExit::exitStopsAllThreadsTogether(const std::function<void()> &exit)
{
    const QString manifest = m_dir->filePath(QLatin1String(manifestPath));
    QStringList steps;
    QList<int> launchesAtStep;
    bool cacheAtFirstRequest = true;
    StopGroup::setNextObserver([&](const QString &step) {
        if (steps.isEmpty()) {
            cacheAtFirstRequest = QFileInfo::exists(manifest);
            m_backupHeld->open();
        }
        steps << step;
        launchesAtStep << m_launches.size();
    });

    QElapsedTimer clock;
    clock.start();
    exit();
    qInfo("exit with the task worker inside a backup took %lld ms", clock.elapsed());

    QCOMPARE(steps,
             QStringList({"request lock poller", "request device threads", "request downloads", "wait lock poller",
                          "wait device threads", "wait downloads"}));
    QVERIFY2(!cacheAtFirstRequest, "the backup had ended before the exit began");
    // The backup answered the cancel at its next notice: it ended inside the wait without its copy,
    // and the worker has nothing left to report.
    QVERIFY(CController::GetInstance()->IsWorkerIdle());
    QSignalSpy backupReports(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    QVERIFY(!backupReports.wait(2 * kBackupStepMs));
    QVERIFY(!QFileInfo::exists(manifest));
    // The cancel reaches the backup through its own notices: no process was stopped by name.
    QCOMPARE(m_processes.stoppedNames, QStringList());
    // Nothing is started before every wait is over, once the backup can no longer write the cache.
    QCOMPARE(launchesAtStep, QList<int>({1, 1, 1, 1, 1, 1}));
}

void TestExit::chooseGerman(int answer)
{
    MainView &view = *m_window.view();
    bool driven = false;
    QTimer::singleShot(0, &view, [&driven, answer] {
        auto *dialog = qobject_cast<LanguageSelectView *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("comboBox"));
        QVERIFY(combo);
        combo->setCurrentIndex(combo->findText(QStringLiteral("Deutsch")));
        ZmMessageBox::SetNextAnswer(answer);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOk")), Qt::LeftButton);
        if (dialog->isVisible()) {
            dialog->close();
        }
        driven = true;
    });
    view.SlotLanguage();
    QVERIFY(driven);
}

void TestExit::exitEndsTheJob(Job job, const std::function<void()> &exit)
{
    // Twenty steps of half a second: the job would run for about 10 s, more than three times the
    // exit's bound.
    const int stepMs = 500;
    openWindow();
    SimControl::setStepDelay(stepMs);
    QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());
    const int64_t freeBefore = SimControl::freeBytes();
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    if (job == Job::Fill) {
        CController::GetInstance()->PostFillDataTask();
        QTRY_VERIFY(SimControl::freeBytes() < freeBefore);
    } else {
        QSignalSpy firstReport(bridge, &CTaskCallback::signalRestoreDevData);
        CController::GetInstance()->PostRestoreDevDataTask(1);
        QTRY_VERIFY(firstReport.count() >= 1);
    }

    exit();
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QVERIFY(ModalScript::ShownDialogs().first().text.contains(QStringLiteral("will be stopped")));
    QVERIFY(CController::GetInstance()->IsWorkerIdle());
    QCOMPARE(SimControl::freeBytes(), freeBefore);
    QCOMPARE(m_processes.stoppedNames, QStringList());
    // A job still running would report its next step within this time.
    QSignalSpy reports(bridge,
                       job == Job::Fill ? &CTaskCallback::signalFillDataSignal : &CTaskCallback::signalRestoreDevData);
    QVERIFY(!reports.wait(2 * stepMs));
    QVERIFY(!m_window.view()->isVisible());
}

// Exit asks once (the window's own close does not ask again), stops every thread, then starts
// Sweeplet.
void TestExit::exitFromTheMenu()
{
    startWork();
    MainView &view = *m_window.view();
    exitStopsAllThreadsTogether([&view] {
        ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
        view.SlotClose();
    });
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QVERIFY(ModalScript::ShownDialogs().first().text.contains(QStringLiteral("will be stopped")));
    QCOMPARE(m_launches.size(), 2);
    QCOMPARE(m_launches[1].program, m_dir->appDir() + QStringLiteral("/Sweeplet"));
    QVERIFY(!view.isVisible());
}

// The window system's close takes the path of Exit: Cancel keeps the program and its work running;
// OK stops every thread and starts Sweeplet.
void TestExit::closeFromTheWindowSystem()
{
    startWork();
    MainView &view = *m_window.view();
    const auto closeFromOutside = [&view] {
        QCloseEvent close;
        QCoreApplication::sendEvent(view.windowHandle(), &close);
    };
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eCancel);
    closeFromOutside();
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QVERIFY(ModalScript::ShownDialogs().last().text.contains(QStringLiteral("will be stopped")));
    QVERIFY(view.isVisible());
    QVERIFY(!CController::GetInstance()->IsWorkerIdle());
    QCOMPARE(m_launches.size(), 1);

    exitStopsAllThreadsTogether([&] {
        ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
        closeFromOutside();
    });
    QCOMPARE(ModalScript::ShownDialogs().size(), 2);
    QCOMPARE(m_launches.size(), 2);
    QCOMPARE(m_launches[1].program, m_dir->appDir() + QStringLiteral("/Sweeplet"));
    QVERIFY(!view.isVisible());
}

// A language change while a device job runs asks first, naming the language change and the work it
// stops; Cancel keeps the stored language and the work; OK stops every thread and starts the program
// again without asking again on the way out, and without Sweeplet.
void TestExit::languageChangeWhileWorkRuns()
{
    // The first backup is held until it is cancelled, however long the question takes.
    startWork();
    MainView &view = *m_window.view();
    chooseGerman(ZmMessageBox::eCancel);
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QCOMPARE(ModalScript::ShownDialogs().last().text,
             QStringLiteral("Work on your device is still running and will be stopped when the program restarts in "
                            "the new language. If you stop when erasing, it may damage your device. Are you sure you "
                            "want to change the language now?"));
    QCOMPARE(ModalScript::ShownDialogs().last().buttons, int(ZmMessageBox::eOK | ZmMessageBox::eCancel));
    QCOMPARE(
        QSettings(PListSerializer::LanguagePListPath(), PListFormat::format()).value(QStringLiteral("CurrentLanguage")),
        QVariant(QStringLiteral("English")));
    QVERIFY(view.isVisible());
    QVERIFY(!CController::GetInstance()->IsWorkerIdle());
    QCOMPARE(m_launches.size(), 1);

    CController::GetInstance()->CancelTask(TASK_TYPE_BACKUP);
    m_processes.stoppedNames.clear();
    m_backupHeld.reset();
    startBackup();
    exitStopsAllThreadsTogether([&] { chooseGerman(ZmMessageBox::eOK); });
    QCOMPARE(ModalScript::ShownDialogs().size(), 2);
    QCOMPARE(
        QSettings(PListSerializer::LanguagePListPath(), PListFormat::format()).value(QStringLiteral("CurrentLanguage")),
        QVariant(QStringLiteral("German")));
    QCOMPARE(m_launches.size(), 2);
    QCOMPARE(m_launches[1].program, QCoreApplication::applicationFilePath());
    QVERIFY(!view.isVisible());
}

// Exit during a fill pass stops the pass, as its question says.
void TestExit::exitStopsTheFillPass()
{
    exitEndsTheJob(Job::Fill, [this] {
        ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
        m_window.view()->SlotClose();
    });
    QCOMPARE(m_launches.size(), 2);
    QCOMPARE(m_launches[1].program, m_dir->appDir() + QStringLiteral("/Sweeplet"));
}

// So does a language change: the new process starts after the pass has ended.
void TestExit::languageChangeStopsTheFillPass()
{
    exitEndsTheJob(Job::Fill, [this] { chooseGerman(ZmMessageBox::eOK); });
    QCOMPARE(m_launches.size(), 2);
    QCOMPARE(m_launches[1].program, QCoreApplication::applicationFilePath());
}

// Exit during an erase's restore stops the restore: the device is not left restoring after the
// program has gone.
void TestExit::exitStopsTheRestore()
{
    exitEndsTheJob(Job::Restore, [this] {
        ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
        m_window.view()->SlotClose();
    });
    QCOMPARE(m_launches.size(), 2);
    QCOMPARE(m_launches[1].program, m_dir->appDir() + QStringLiteral("/Sweeplet"));
}

// So does a language change: the new process starts after the restore has ended.
void TestExit::languageChangeStopsTheRestore()
{
    exitEndsTheJob(Job::Restore, [this] { chooseGerman(ZmMessageBox::eOK); });
    QCOMPARE(m_launches.size(), 2);
    QCOMPARE(m_launches[1].program, QCoreApplication::applicationFilePath());
}

QTEST_MAIN(TestExit)
#include "tst_exit.moc"
