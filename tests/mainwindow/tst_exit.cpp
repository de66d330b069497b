#include "MainView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/Dialogs/LanguageSelectView.h"
#include "Controller/Controller.h"
#include "Controller/CtrlDefine.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/HistoryRecords.h"
#include "Global_Class/StopGroup.h"
#include "Network/HeadDownload.h"
#include "Network/NetWorkManager.h"
#include "OneKeyClear/ImageCompressionScanReslut.h"
#include "OneKeyClear/ImageExportBrowseView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "PhoneWindow.h"
#include "Photos/ImageItemLoader.h"
#include "Photos/ImageListGraphicsView.h"
#include "Platform/AppPaths.h"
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
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

// The demo device's backup copy in the home folder, the folder Sweeplet removes.
const char manifestPath[] = "Corvane_backup_cache/00008030-001A2B3C4D5E6F70/Manifest.json";
// The pace of the backups the exits meet: about 1.5 s for a whole backup.
const int kBackupStepMs = 75;

// The argument that makes this program a child run that ends as main ends, followed by what it
// holds at its end and its result. It holds its task worker inside a device job ("worker"), a
// decode of the photo grid's loader ("decode"), or nothing ("nothing").
const char kEndingChild[] = "--end-as-main-ends";
// What that child says on its output just before it ends, followed by the monotonic clock's time
// in milliseconds; what it leaves in the output's buffer; and what it says when its teardown
// reaches the exit handlers, which an end without teardown never calls.
const char kEndBegins[] = "the end begins at ";
const char kBufferedLine[] = "left in the output's buffer at the end";
const char kTornDown[] = "the teardown ran";
// The exit code of a child whose preparation failed.
const int kChildNotPrepared = 100;
const char kDeviceKey[] = "00008030-001A2B3C4D5E6F70";

// The gate that holds a child's worker; opened only during the teardown.
std::unique_ptr<WorkerGate> &heldWorker()
{
    static std::unique_ptr<WorkerGate> gate;
    return gate;
}

// Holds a child's photo decode: entered is released once the decode waits, and the decode goes on
// once released is, only during the teardown.
struct HeldDecode
{
    QSemaphore entered;
    QSemaphore released;
};

HeldDecode &heldDecode()
{
    static HeldDecode decode;
    return decode;
}

// Builds the window and connects the demo phone. The programs the window starts are recorded in
// launches, the processes it stops in processes, and backups run without their helper process.
void openOnDemoPhone(PhoneWindow &window, QList<ProcessLauncher::Launch> *launches, ProcessControl::Double *processes)
{
    window.initWithoutWindow();
    ProcessLauncher::setCapture(launches);
    ProcessControl::setDouble(processes);
    SimControl::setBackupProcessUsed(false);
    window.build();
    window.show();
    window.connectPhone();
}

// The monotonic clock's time. On Linux Qt reads CLOCK_MONOTONIC, which counts from the machine's
// start alike in this process and its children.
qint64 monotonicMs()
{
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}

bool jobStarted(const char *operation)
{
    const std::vector<std::string> started = SimControl::startedJobs();
    return std::find(started.begin(), started.end(), std::string(operation)) != started.end();
}

} // namespace

// The child run of TestExit::endAsMainEnds: the window on the demo phone, a setting and the
// cleaned-size history written, and what held asks for held: the task worker inside a backup's
// first report, or a decode of the export browser's photo grid.
class EndingChild : public QObject
{
    Q_OBJECT

public:
    explicit EndingChild(const QByteArray &held)
        : m_held(held)
    {
    }
    void closeWindow() { m_window.close(); }

private slots:
    void prepare();

private:
    // Runs the photo scan and opens the export browser, whose grid's first decode waits in the
    // loader's hook.
    void showGridWithDecodeHeld();

    const QByteArray m_held;
    PhoneWindow m_window;
    QList<ProcessLauncher::Launch> m_launches;
    ProcessControl::Double m_processes;
};

void EndingChild::prepare()
{
    InstallFontSubstitutions();
    InitSkinDefaults();
    openOnDemoPhone(m_window, &m_launches, &m_processes);
    QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());

    QVERIFY(PListSerializer::WriteLanguageToPList(
        QVariantMap{{QStringLiteral("CurrentLanguage"), QStringLiteral("German")}}));
    tagLCInfo cleaned{QLatin1String(kDeviceKey)};
    cleaned.strAllCleanSize = QStringLiteral("4096");
    QVERIFY(CommonTools::WriteTimeConfig({cleaned}));

    if (m_held == "worker") {
        heldWorker() = std::make_unique<WorkerGate>(&CTaskCallback::signalBackupDevData);
        CController::GetInstance()->PostBackupDevDataTask();
        QVERIFY(heldWorker()->reached());
    } else if (m_held == "decode") {
        showGridWithDecodeHeld();
    }
}

void EndingChild::showGridWithDecodeHeld()
{
    auto *model = m_window->findChild<ZmOneKeyClearModel *>();
    QVERIFY(model);
    auto *pages = model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(pages);
    auto *photos = pages->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QStringLiteral("pushButton_Photos"));
    QVERIFY(photos);
    QTest::mouseClick(photos, Qt::LeftButton);
    QTRY_COMPARE(pages->currentIndex(), int(eImageScanResult));
    auto *result = qobject_cast<ImageCompressionScanReslut *>(pages->widget(eImageScanResult));
    auto *browser = qobject_cast<ImageExportBrowseView *>(pages->widget(eImageExportBrowse));
    QVERIFY(result);
    QVERIFY(browser);
    // Bounded, so that a child whose teardown never comes does not wait for good.
    browser->Grid()->loader()->setDecodeHook([](const QString &) {
        heldDecode().entered.release();
        heldDecode().released.tryAcquire(1, 60000);
    });
    QTest::mouseClick(result->ExportButton(), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), int(eImageExportBrowse));
    // The cells ask for their thumbnails when they are painted, on this thread's event loop.
    QTRY_VERIFY(heldDecode().entered.available() > 0);
}

// A child's program: prepared by its test function, it ends as main ends, with result.
int endAsMainEnds(int &argc, char **argv, const QByteArray &held, int result)
{
    // Called by exit() once main has returned and the application is gone, never by _exit().
    std::atexit([] {
        std::printf("%s\n", kTornDown);
        std::fflush(stdout);
    });
    QApplication app(argc, argv);
    // Added before the controller's own routine, so called after it: what is held is let go during
    // the application's teardown, which an end that has given up waiting for it never reaches.
    qAddPostRoutine([] {
        if (heldWorker()) {
            heldWorker()->open();
        }
        heldDecode().released.release();
    });
    EndingChild child(held);
    char *programOnly[] = {argv[0]};
    if (QTest::qExec(&child, 1, programOnly) != 0) {
        return kChildNotPrepared;
    }
    child.closeWindow();
    std::printf("%s%lld\n", kEndBegins, static_cast<long long>(monotonicMs()));
    std::fflush(stdout);
    // Standard output to a pipe is written when its buffer is flushed.
    std::printf("%s\n", kBufferedLine);
    return EndProgram(result);
}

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
    void endAsMainEnds_data();
    void endAsMainEnds();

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
    openOnDemoPhone(m_window, &m_launches, &m_processes);
    QCOMPARE(m_launches.size(), 1); // the crash reporter
    MainView &view = *m_window.view();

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
        // The worker emits the reports; a receiver of this thread counts them here, through this
        // thread's event queue, and takes any still queued with it when it goes.
        int firstReports = 0;
        QObject receiver;
        connect(bridge, &CTaskCallback::signalRestoreDevData, &receiver, [&firstReports] { ++firstReports; });
        CController::GetInstance()->PostRestoreDevDataTask(1);
        QTRY_VERIFY(firstReports >= 1);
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

void TestExit::endAsMainEnds_data()
{
    QTest::addColumn<QString>("held");
    // The member of the end's stop that does not end within its bound, empty when all end.
    QTest::addColumn<QString>("stuck");
    QTest::addColumn<int>("result");

    QTest::newRow("worker held, result 0") << "worker"
                                           << "device threads" << 0;
    QTest::newRow("worker held, result 3") << "worker"
                                           << "device threads" << 3;
    QTest::newRow("photo decode held, result 3") << "decode"
                                                 << "photo decoders" << 3;
    QTest::newRow("every thread ended, result 3") << "nothing" << QString() << 3;
}

// The program's end, in a child run of this program that ends as main ends. With the task worker
// inside a device job, or a decode of a photo grid that has gone, past the bound, it ends after the
// bound with its result and without its teardown, where what is held is let go and would reach what
// the teardown destroys. With every thread ended it tears down as usual. Either way what it wrote
// before is on disk.
void TestExit::endAsMainEnds()
{
    QFETCH(QString, held);
    QFETCH(QString, stuck);
    QFETCH(int, result);
    const bool threadLeft = !stuck.isEmpty();
    // What the child is to write is not there before it runs.
    const QString cleanedSizes = AppPaths::besideExecutable(QStringLiteral("CleanSizeConfig.ini"));
    for (const QString &file : {cleanedSizes, PListSerializer::LanguagePListPath()}) {
        QFile::remove(file);
        QVERIFY(!QFileInfo::exists(file));
    }

    QProcess child;
    // ThreadSanitizer would wait a second of its own at the end, for threads to finish.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TSAN_OPTIONS"),
                       environment.value(QStringLiteral("TSAN_OPTIONS")) + QStringLiteral(":atexit_sleep_ms=0"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kEndingChild), held, QString::number(result)});
    QVERIFY(child.waitForFinished(100000));
    // The child's clock and this one are the same monotonic clock: the end is measured from the
    // child's own moment, however late this process reads its output.
    const qint64 endedAt = monotonicMs();
    const QByteArray out = child.readAllStandardOutput();
    const QByteArray err = child.readAllStandardError();
    const QByteArray output = "\nstdout:\n" + out + "\nstderr:\n" + err;

    QVERIFY2(child.exitStatus() == QProcess::NormalExit, output.constData());
    QVERIFY2(child.exitCode() == result, (QByteArray::number(child.exitCode()) + output).constData());
    QVERIFY2(!err.contains("Sanitizer") && !err.contains("runtime error"), err.constData());
    // The teardown ran exactly when every thread had ended.
    QVERIFY2(out.contains(kTornDown) == !threadLeft, output.constData());
    QCOMPARE(err.contains("a thread still runs at the end of the program"), threadLeft);
    if (threadLeft) {
        QVERIFY2(err.contains(QStringLiteral("\"%1\" did not stop in time").arg(stuck).toUtf8()), err.constData());
        const int line = out.indexOf(kEndBegins);
        QVERIFY2(line >= 0, output.constData());
        const int from = line + int(qstrlen(kEndBegins));
        bool isNumber = false;
        const qint64 beganAt = out.mid(from, out.indexOf('\n', from) - from).toLongLong(&isNumber);
        QVERIFY(isNumber);
        QCOMPARE(QElapsedTimer::clockType(), QElapsedTimer::MonotonicClock);
        const qint64 endMs = endedAt - beganAt;
        qInfo("the end took %lld ms", endMs);
        // It waited its whole bound for the thread, and no second bound after it (the teardown's
        // own wait), with room for a loaded machine to see the end late.
        QVERIFY(endMs >= kEndProgramWaitMs);
        QVERIFY(endMs < kEndProgramWaitMs + 2000);
    }
    // The diagnostics reach their streams, the buffered ones too.
    QVERIFY(out.contains(kBufferedLine));

    QCOMPARE(
        QSettings(PListSerializer::LanguagePListPath(), PListFormat::format()).value(QStringLiteral("CurrentLanguage")),
        QVariant(QStringLiteral("German")));
    std::vector<tagLCInfo> cleaned;
    CommonTools::ReadTimeConfig(cleaned);
    QCOMPARE(cleaned.size(), size_t(1));
    QCOMPARE(cleaned.front().strDeviceKey, QLatin1String(kDeviceKey));
    QCOMPARE(cleaned.front().strAllCleanSize, QStringLiteral("4096"));
}

// A child run (see endAsMainEnds) or the tests.
int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], kEndingChild) == 0) {
        return endAsMainEnds(argc, argv, QByteArray(argv[2]), QByteArray(argv[3]).toInt());
    }
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestExit test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_exit.moc"
