#include "MainView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmStyleButton.h"
#include "CommonControl/ZmStyleMsgBox2Label.h"
#include "CommonControl/ZmStyleWidgetTitle.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "CommonModule/ErasePages/EraseTabPage.h"
#include "Controller/Controller.h"
#include "Controller/CtrlCallback.h"
#include "Controller/ProcessTask.h"
#include "Controller/TaskCallback.h"
#include "EraseAllData/EraseAllDataProcessView.h"
#include "EraseAllData/EraseTipDialog.h"
#include "EraseAllData/ZmEraseAllDataModel.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "Global_Class/CommonTools.h"
#include "MainWindowTabs.h"
#include "PhoneWindow.h"
#include "ScreenShot.h"
#include "SimControl.h"
#include "TestDirFixture.h"
#include "UI_Framework/ZmModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

// The main window's device-state handling, driven offscreen against the simulated device: arrival
// and the connect job, the trust prompt, the connection error, removal, the lock-state poller, and
// an erase run whose device reboots and comes back.
class TestDeviceState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void arrivalConnects();
    void untrustedDeviceAsksUntilTrusted();
    void removalClosesTrustPrompt();
    void dismissedPromptWaitsForReplug_data();
    void dismissedPromptWaitsForReplug();
    void promptClosesWhenDeviceTrusts();
    void connectionErrorEndsTrustPrompt();
    void removalMidJobCancelsAndReturns();
    void connectionErrorShowsYesOnly();
    void unknownStatesChangeNothing_data();
    void unknownStatesChangeNothing();
    void removalWhileRestartingKeepsRestartPage();
    void restartResumesEraseAllData_data();
    void restartResumesEraseAllData();
    void lockedAfterRestartConnectsOnceUnlocked();
    void resumeDropsConnectWaitingForUnlock();
    void arrivalDuringRestartStopsEraseAllTimer();
    void removalDuringLeaveQuestionKeepsConnectionPage();
    void restartWithoutUsableDeviceWarns();
    void resumeFragmentsWritesHistory();
    void restartResumesScanFeature_data();
    void restartResumesScanFeature();
    void connectionRefreshesScanStartPages();
    void finishedPollerIsReplaced();
    void closingWhilePollingReturns();

private:
    static int currentPage(QWidget *model);
    static int startedJobs(const char *operation);
    static unsigned cancelGenerations();
    QStackedWidget *stack() const;
    ZmTabControlWidget *tabs() const;
    EraseTipDialog *lockTip() const;
    void connectDevice();
    QList<ZmStyleMsgBox2Label *> prompts() const;
    // Runs action on every trust prompt once it is open (it blocks in its own event loop
    // meanwhile); the second argument counts the prompts from 1.
    void onEachPrompt(std::function<void(ZmStyleMsgBox2Label *, int)> action);
    // Puts the window into an erase run of model index whose device restarts.
    void startRestart(int index);
    // An Erase All Data run whose restore has reported the restart, with passesLeft fill passes to go.
    ZmEraseAllDataModel *restartEraseAll(int passesLeft);

    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    QTimer *m_promptWatch = nullptr;
};

// Each lock-state poller writes the first line before its first query, and the second before each
// report of a locked device.
static QAtomicInt s_pollersStarted;
static QAtomicInt s_lockedReports;
static QtMessageHandler s_previousHandler = nullptr;

static void countPollers(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("before:sonLockState= -1"))) {
        s_pollersStarted.fetchAndAddRelaxed(1);
    } else if (message.startsWith(QLatin1String("after:sonLockState= 1"))) {
        s_lockedReports.fetchAndAddRelaxed(1);
    }
    s_previousHandler(type, context, message);
}

void TestDeviceState::initTestCase()
{
    PhoneWindow::initTestCase();
    s_previousHandler = qInstallMessageHandler(countPollers);
}

void TestDeviceState::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    s_pollersStarted = 0;
    s_lockedReports = 0;
    m_window.init();
    m_window->SetLockPollInterval(10);
    // Connect jobs of the trust poll only where a test asks for them.
    m_window->SetTrustPollInterval(3600 * 1000);
    m_window.show();
}

void TestDeviceState::cleanup()
{
    delete m_promptWatch;
    m_promptWatch = nullptr;
    m_window.cleanup();
    m_dir.reset();
}

int TestDeviceState::currentPage(QWidget *model)
{
    auto *pages = model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return pages ? pages->currentIndex() : -1;
}

int TestDeviceState::startedJobs(const char *operation)
{
    const std::vector<std::string> started = SimControl::startedJobs();
    return int(std::count(started.begin(), started.end(), std::string(operation)));
}

unsigned TestDeviceState::cancelGenerations()
{
    return g_nCallbackCancelGeneration.load() + g_nLoaderCancelGeneration.load();
}

QStackedWidget *TestDeviceState::stack() const
{
    return m_window->findChild<QStackedWidget *>(QStringLiteral("widgetMain"));
}

ZmTabControlWidget *TestDeviceState::tabs() const
{
    return m_window->findChild<ZmTabControlWidget *>(QStringLiteral("widgetLeft"));
}

EraseTipDialog *TestDeviceState::lockTip() const
{
    return m_window->findChild<EraseTipDialog *>();
}

void TestDeviceState::connectDevice()
{
    SimControl::attach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
}

QList<ZmStyleMsgBox2Label *> TestDeviceState::prompts() const
{
    return m_window->findChildren<ZmStyleMsgBox2Label *>();
}

void TestDeviceState::onEachPrompt(std::function<void(ZmStyleMsgBox2Label *, int)> action)
{
    m_promptWatch = new QTimer;
    m_promptWatch->setInterval(5);
    auto handled = std::make_shared<QList<QPointer<ZmStyleMsgBox2Label>>>();
    connect(m_promptWatch, &QTimer::timeout, this, [this, handled, action]() {
        for (ZmStyleMsgBox2Label *prompt : prompts()) {
            if (prompt->isVisible() && !handled->contains(prompt)) {
                handled->append(prompt);
                action(prompt, handled->size());
                return;
            }
        }
    });
    m_promptWatch->start();
}

void TestDeviceState::startRestart(int index)
{
    connectDevice();
    QTest::mouseClick(tabs()->GetTabBtnPointer(index), Qt::LeftButton);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), index);
    m_window->SetControlWidgetEnabled(false);
    m_window->SetRestrartingFlag(true);
    SimControl::clearStartedJobs();
}

ZmEraseAllDataModel *TestDeviceState::restartEraseAll(int passesLeft)
{
    auto *eraseAll = ZmEraseAllDataModel::GetInstance();
    startRestart(eEraseAllDataModel);
    eraseAll->m_nSafeLevel = qMax(passesLeft, 1);
    eraseAll->m_nFillPassesLeft = passesLeft;
    CTaskCallback::OnRestoreDevDataTask(CALLBACK_RESTORE_RESTARTING, 0);
    QCoreApplication::processEvents();
    // Slow fill passes, so that the fill page can be looked at before the passes end.
    SimControl::setStepDelay(20);
    return eraseAll;
}

void TestDeviceState::arrivalConnects()
{
    auto *connectionPages =
        stack()->widget(eDeviceConnectModel)->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QSignalSpy pageShown(connectionPages, &QStackedWidget::currentChanged);
    SimControl::attach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QCOMPARE(pageShown.first().at(0).toInt(), 1);
    QCOMPARE(currentPage(stack()->widget(eOneKeyClearModel)), 0);
    QVERIFY(allTabsEnabled(m_window.view()));
    QCOMPARE(startedJobs("Connect"), 1);
    QVERIFY(prompts().isEmpty());
}

// An untrusting device gets the prompt; OK connects again, and while the device still does not
// trust the computer (two answers of the connect job here) the prompt comes back. A second report while a prompt is
// open stacks none.
void TestDeviceState::untrustedDeviceAsksUntilTrusted()
{
    SimControl::setConnectOutcomes({CALLBACK_NEED_TRUST, CALLBACK_NEED_TRUST});
    int promptsWhileOpen = -1;
    QStringList texts;
    onEachPrompt([&](ZmStyleMsgBox2Label *prompt, int count) {
        if (count > 1) {
            prompt->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
            return;
        }
        for (QLabel *label : prompt->findChildren<QLabel *>()) {
            texts << label->text();
        }
        // A second locked report while the prompt is open; were a second prompt opened, its own
        // event loop would run the check below, which then finds two.
        QTimer::singleShot(0, this, [] { CTaskCallback::OnConnectTask(2, 0); });
        QTimer::singleShot(20, this, [&, prompt]() {
            promptsWhileOpen = prompts().size();
            for (ZmStyleMsgBox2Label *open : prompts()) {
                open->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
            }
        });
    });
    SimControl::attach(0);

    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QCOMPARE(promptsWhileOpen, 1);
    QVERIFY2(texts.contains(QStringLiteral("Please unlock your device and trust the connection, then click OK.")),
             qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(prompts().size(), 0);
    QVERIFY(allTabsEnabled(m_window.view()));
    // Arrival, after the first OK, after the second OK.
    QCOMPARE(startedJobs("Connect"), 3);
}

void TestDeviceState::removalClosesTrustPrompt()
{
    SimControl::setConnectOutcomes({CALLBACK_NEED_TRUST});
    QSignalSpy discView(m_window.view(), &MainView::SignalSwitchToDiscView);
    bool opened = false;
    onEachPrompt([&](ZmStyleMsgBox2Label *, int) {
        opened = true;
        SimControl::detach(0);
    });
    SimControl::attach(0);

    QTRY_VERIFY(opened);
    QTRY_COMPARE(discView.count(), 1);
    QTRY_COMPARE(prompts().size(), 0);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 0);
    QVERIFY(!anyTabEnabled(m_window.view(), 0));
    // The job posted after the prompt finds no device to connect to.
    QCOMPARE(startedJobs("Connect"), 1);
}

void TestDeviceState::dismissedPromptWaitsForReplug_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("title bar close button") << QStringLiteral("title bar");
    QTest::newRow("window manager close") << QStringLiteral("close event");
}

// A prompt the user closes without OK does not come back for the device's next "not trusted"
// report: the connecting page stays and nothing modal blocks the window. Plugging the device in
// again asks anew, and OK then connects it.
void TestDeviceState::dismissedPromptWaitsForReplug()
{
    QFETCH(QString, how);
    SimControl::setConnectOutcomes(std::vector<int>(100, CALLBACK_NEED_TRUST));
    bool dismissed = false;
    bool replugged = false;
    int promptsShown = 0;
    onEachPrompt([&](ZmStyleMsgBox2Label *prompt, int count) {
        promptsShown = count;
        if (count == 1) {
            saveScreenIfAsked(prompt, QStringLiteral("trust-prompt.png"));
            if (how == QLatin1String("escape")) {
                QTest::keyClick(prompt, Qt::Key_Escape);
            } else if (how == QLatin1String("title bar")) {
                auto *title = prompt->findChild<ZmStyleWidgetTitle *>(QStringLiteral("widget_title"));
                QVERIFY(title && title->CloseButton());
                QTest::mouseClick(title->CloseButton(), Qt::LeftButton);
            } else {
                prompt->close();
            }
            dismissed = true;
        } else if (!replugged) {
            // A prompt that came back without a re-plug: closed again, so that the test can report.
            QTest::keyClick(prompt, Qt::Key_Escape);
        } else {
            SimControl::setConnectOutcomes({});
            prompt->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        }
    });
    SimControl::attach(0);
    QTRY_VERIFY(dismissed);

    // The device reports "not trusted" again (a connect job of the test's own); once the window has
    // handled that report, every job it might have posted itself has reported before it.
    int reports = 0;
    QObject counter;
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalConnToDev, &counter, [&reports] { ++reports; });
    QVERIFY(CController::GetInstance()->PostConnectDevTask());
    QTRY_VERIFY(reports >= 1);
    QCoreApplication::processEvents();

    QCOMPARE(promptsShown, 1);
    QCOMPARE(prompts().size(), 0);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 1);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_window->MenuButton()->isEnabled());
    QCOMPARE(startedJobs("Connect"), 2);

    replugged = true;
    SimControl::detach(0);
    QTRY_COMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 0);
    SimControl::attach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QVERIFY(allTabsEnabled(m_window.view()));
    QCOMPARE(promptsShown, 2);
    QTRY_COMPARE(prompts().size(), 0);
    // Arrival, the test's own, the re-plug, after OK.
    QCOMPARE(startedJobs("Connect"), 4);
}

// The device trusts the computer while the prompt is open: the poll's connect job finds it, the
// prompt closes by itself and the device is connected.
void TestDeviceState::promptClosesWhenDeviceTrusts()
{
    m_window->SetTrustPollInterval(10);
    SimControl::setConnectOutcomes(std::vector<int>(100, CALLBACK_NEED_TRUST));
    QPointer<ZmStyleMsgBox2Label> shown;
    bool okNeeded = false;
    QElapsedTimer sinceTrusted;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!shown) {
            for (ZmStyleMsgBox2Label *prompt : prompts()) {
                if (prompt->isVisible()) {
                    shown = prompt;
                    SimControl::setConnectOutcomes({});
                    SimControl::setTrusted(true);
                    sinceTrusted.start();
                }
            }
        } else if (shown->isVisible() && sinceTrusted.elapsed() > 10000) {
            // Without the poll nothing ends the prompt: answer it so that the test can report.
            okNeeded = true;
            shown->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
        }
    });
    watch.start();
    SimControl::attach(0);

    QTRY_COMPARE_WITH_TIMEOUT(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel), 15000);
    QVERIFY(sinceTrusted.isValid());
    QVERIFY(!okNeeded);
    QTRY_COMPARE(prompts().size(), 0);
    QVERIFY(allTabsEnabled(m_window.view()));
    QVERIFY(startedJobs("Connect") >= 2);
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
}

// The poll's connect job fails: the error box takes the prompt's place, once, and nothing asks
// the device again until it is plugged in anew.
void TestDeviceState::connectionErrorEndsTrustPrompt()
{
    m_window->SetTrustPollInterval(10);
    SimControl::setConnectOutcomes({CALLBACK_NEED_TRUST, CALLBACK_JOB_FAILED});
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    SimControl::attach(0);

    QTRY_COMPARE(ModalScript::ShownDialogs().size(), 1);
    QTRY_COMPARE(prompts().size(), 0);
    QCOMPARE(ModalScript::ShownDialogs().first().title, QStringLiteral("Warning"));
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 1);
    QCOMPARE(startedJobs("Connect"), 2);
}

void TestDeviceState::removalMidJobCancelsAndReturns()
{
    connectDevice();
    auto *eraseAll = ZmEraseAllDataModel::GetInstance();
    QVERIFY(eraseAll);
    m_window->SwitchModel(eEraseAllDataModel);
    eraseAll->SetSwitchPage(1);
    m_window->SetControlWidgetEnabled(false);
    QSignalSpy closeDlg(m_window.view(), &MainView::SignalCloseDlg);
    const unsigned generations = cancelGenerations();

    SimControl::detach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(cancelGenerations(), generations + 2);
    QCOMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 0);
    QCOMPARE(currentPage(eraseAll), 0);
    QCOMPARE(tabs()->GetCurrentTabButton(), 0);
    for (int i = 0; i < 5; ++i) {
        QVERIFY2(!tabs()->GetTabBtnPointer(i)->isEnabled(), qPrintable(QString::number(i)));
    }
    QCOMPARE(closeDlg.count(), 1);
}

void TestDeviceState::connectionErrorShowsYesOnly()
{
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    SimControl::setConnectOutcomes({CALLBACK_JOB_FAILED});
    SimControl::attach(0);

    QTRY_COMPARE(ModalScript::ShownDialogs().size(), 1);
    const ModalScript::Shown shown = ModalScript::ShownDialogs().first();
    QCOMPARE(shown.title, QStringLiteral("Warning"));
    QCOMPARE(shown.buttons, int(ZmMessageBox::eYes));
    QCOMPARE(shown.text,
             QStringLiteral("Connection Error! Please disconnect your device and reconnect it. Then unlock your device "
                            "and wait for it to continue.  "));
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 1);
    QVERIFY(!anyTabEnabled(m_window.view(), 0));
    QCOMPARE(startedJobs("Connect"), 1);
}

void TestDeviceState::unknownStatesChangeNothing_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("negative") << -1;
    QTest::newRow("five") << 5;
    QTest::newRow("seven") << 7;
}

void TestDeviceState::unknownStatesChangeNothing()
{
    QFETCH(int, state);
    connectDevice();
    m_window->SwitchModel(eEraseDeletedDataModel);
    QSignalSpy closeDlg(m_window.view(), &MainView::SignalCloseDlg);
    CTaskCallback::OnConnectTask(state, 0);
    QCoreApplication::processEvents();
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    QVERIFY(allTabsEnabled(m_window.view()));
    QCOMPARE(prompts().size(), 0);
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
    QCOMPARE(closeDlg.count(), 0);
    QCOMPARE(startedJobs("Connect"), 1);
}

// While restarting, the device leaving is part of the reboot: no page changes, nothing is
// cancelled, and the erase run's restart page stays until the device is back.
void TestDeviceState::removalWhileRestartingKeepsRestartPage()
{
    startRestart(eEraseDeletedDataModel);
    QSignalSpy discView(m_window.view(), &MainView::SignalSwitchToDiscView);
    const unsigned generations = cancelGenerations();
    SimControl::setRestartTimings(1, -1, -1);
    // The removal is signalled on the library's thread: counted here once it reaches this one.
    int removed = 0;
    QObject counter;
    connect(CTaskCallback::GetInstance(), &CTaskCallback::singalDevDisconnFromPC, &counter, [&removed] { ++removed; });
    SimControl::reboot(0);
    QTRY_COMPARE(removed, 1);
    QCoreApplication::processEvents();

    QCOMPARE(m_window->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    QCOMPARE(discView.count(), 0);
    QCOMPARE(cancelGenerations(), generations);
    QCOMPARE(prompts().size(), 0);
    QVERIFY(!anyTabEnabled(m_window.view(), eEraseDeletedDataModel));
    QVERIFY(MainView::m_bIsRestarting);
    QCOMPARE(startedJobs("Connect"), 0);
}

void TestDeviceState::restartResumesEraseAllData_data()
{
    QTest::addColumn<int>("passesLeft");
    QTest::addColumn<bool>("fillPage");
    QTest::newRow("two passes left: one fill pass, fill page") << 2 << true;
    QTest::newRow("one pass left: fill page") << 1 << true;
    QTest::newRow("none left: finished page") << 0 << false;
    QTest::newRow("negative count: finished page") << -1 << false;
}

// The device leaves, comes back locked, connects, and the run goes on; the device-locked tip shows
// until the device is unlocked.
void TestDeviceState::restartResumesEraseAllData()
{
    QFETCH(int, passesLeft);
    QFETCH(bool, fillPage);
    ZmEraseAllDataModel *eraseAll = restartEraseAll(passesLeft);
    QCOMPARE(currentPage(eraseAll), 7);
    QVERIFY(MainView::m_bIsRestarting);
    QSignalSpy fill(m_window.view(), &MainView::SignalFillPage);
    SimControl::setRestartTimings(1, 1, -1);
    SimControl::reboot(0);

    QTRY_VERIFY(!MainView::m_bIsRestarting);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eEraseAllDataModel));
    QCOMPARE(startedJobs("Connect"), 1);
    if (fillPage) {
        QCOMPARE(fill.count(), 1);
        QCOMPARE(fill.first().at(0).toInt(), 8);
        QVERIFY(!anyTabEnabled(m_window.view(), eEraseAllDataModel));
        QCOMPARE(currentPage(eraseAll), 8);
        QTRY_VERIFY(startedJobs("FillData") >= 1);
    } else {
        QCOMPARE(fill.count(), 0);
        QVERIFY(allTabsEnabled(m_window.view()));
        QCOMPARE(currentPage(eraseAll), 11);
    }

    QTRY_VERIFY(lockTip() && lockTip()->isVisible());
    SimControl::setLocked(false);
    QTRY_VERIFY(!lockTip()->isVisible());
    QCOMPARE(s_pollersStarted.loadRelaxed(), 1);

    // The run resumed once; a later connected report is an ordinary connection.
    CTaskCallback::OnConnectTask(3, 0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QCOMPARE(fill.count(), fillPage ? 1 : 0);
    if (!fillPage) {
        QCOMPARE(startedJobs("FillData"), 0);
    }
}

// A device that comes back from its reboot locked and not trusting the computer is connected again
// once the poller sees it unlocked, not in a loop of connect jobs while it stays locked; a second
// locked report meanwhile starts no second poller. Each later "not trusted" answer waits for the
// next poller's report, until the device connects and the run finishes.
void TestDeviceState::lockedAfterRestartConnectsOnceUnlocked()
{
    auto *fragments = ZmEraseFragmentDataModel::GetInstance();
    QVERIFY(fragments);
    startRestart(eEraseFragmentDataModel);
    QSignalSpy finished(m_window.view(), &MainView::SignalFragmentPage);
    SimControl::setConnectOutcomes({CALLBACK_NEED_TRUST, CALLBACK_NEED_TRUST, CALLBACK_NEED_TRUST});
    SimControl::setRestartTimings(1, 1, -1);
    SimControl::reboot(0);

    QTRY_VERIFY(lockTip() && lockTip()->isVisible());
    CTaskCallback::OnConnectTask(2, 0);
    QTRY_VERIFY(s_lockedReports.loadRelaxed() >= 4);
    QCOMPARE(startedJobs("Connect"), 1);
    QCOMPARE(s_pollersStarted.loadRelaxed(), 1);
    QVERIFY(MainView::m_bIsRestarting);
    QVERIFY(prompts().isEmpty());
    QCOMPARE(finished.count(), 0);

    SimControl::setLocked(false);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), 9);
    QVERIFY(!MainView::m_bIsRestarting);
    QCOMPARE(startedJobs("Connect"), 4);
    QTRY_VERIFY(!lockTip()->isVisible());
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
}

// A second arrival notice while the restart waits for an unlock connects the device and resumes the
// run; the poller's later unlocked report must not connect once more (that would be taken as a new
// connection and leave the running fill pass for the quick-clean model).
void TestDeviceState::resumeDropsConnectWaitingForUnlock()
{
    ZmEraseAllDataModel *eraseAll = restartEraseAll(2);
    SimControl::setConnectOutcomes({CALLBACK_NEED_TRUST});
    SimControl::setRestartTimings(1, 1, -1);
    SimControl::reboot(0);
    QTRY_VERIFY(lockTip() && lockTip()->isVisible());

    SimControl::announceArrival(0);
    QTRY_VERIFY(!MainView::m_bIsRestarting);
    QCOMPARE(currentPage(eraseAll), 8);
    SimControl::setLocked(false);
    QTRY_VERIFY(!lockTip()->isVisible());
    // Negative check: give a wrongly posted connect job the time to start and report.
    QTest::qWait(300);
    QCOMPARE(startedJobs("Connect"), 2);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eEraseAllDataModel));
    QCOMPARE(currentPage(eraseAll), 8);
}

// The restarted device is back but locked: the run still waits on the restart page, whose warning
// no longer runs.
void TestDeviceState::arrivalDuringRestartStopsEraseAllTimer()
{
    ZmEraseAllDataModel *eraseAll = restartEraseAll(1);
    QVERIFY(eraseAll->m_pRestartView);
    QVERIFY(eraseAll->m_pRestartView->IsRestartTimerRunning());
    SimControl::setConnectOutcomes({CALLBACK_NEED_TRUST});
    SimControl::setRestartTimings(1, 1, -1);
    SimControl::reboot(0);

    QTRY_VERIFY(lockTip() && lockTip()->isVisible());
    QCOMPARE(startedJobs("Connect"), 1);
    QVERIFY(MainView::m_bIsRestarting);
    QCOMPARE(currentPage(eraseAll), 7);
    QVERIFY(!eraseAll->m_pRestartView->IsRestartTimerRunning());
}

// The device leaves while the "leave the result?" question is open: the removal closes the question
// and the window stays on the connection page instead of opening the clicked model without a device.
void TestDeviceState::removalDuringLeaveQuestionKeepsConnectionPage()
{
    connectDevice();
    auto *quick = qobject_cast<ZmModel *>(stack()->widget(eOneKeyClearModel));
    quick->SwitchPage(2);
    bool removed = false;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
        for (ZmMessageBox *box : m_window->findChildren<ZmMessageBox *>()) {
            if (!box->isVisible()) {
                continue;
            }
            if (!removed) {
                removed = true;
                SimControl::detach(0);
            } else if (m_window->GetCurrentModelIndex() == eDeviceConnectModel) {
                // Were the question left open, the user now answers Yes.
                QMetaObject::invokeMethod(box, "slotClose_yes");
            }
        }
    });
    watch.start();
    m_window->SwitchModel(eEraseDeletedDataModel);

    QVERIFY(removed);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 0);
    QCOMPARE(tabs()->GetCurrentTabButton(), 0);
    QVERIFY(!anyTabEnabled(m_window.view(), 0));
}

// The device returns from its reboot but cannot be driven: the window says so and keeps waiting.
void TestDeviceState::restartWithoutUsableDeviceWarns()
{
    startRestart(eEraseDeletedDataModel);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    SimControl::setPrivacyCleanSupported(false);
    SimControl::setRestartTimings(1, 1, -1);
    SimControl::reboot(0);

    QTRY_COMPARE(ModalScript::ShownDialogs().size(), 1);
    QCOMPARE(ModalScript::ShownDialogs().first().text, QStringLiteral("PostConnectDevTask error!"));
    QCOMPARE(ModalScript::ShownDialogs().first().title, QStringLiteral("warning"));
    QCOMPARE(ModalScript::ShownDialogs().first().buttons, int(ZmMessageBox::eOK));
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    QVERIFY(MainView::m_bIsRestarting);
    QCOMPARE(startedJobs("Connect"), 0);
}

void TestDeviceState::resumeFragmentsWritesHistory()
{
    auto *fragments = ZmEraseFragmentDataModel::GetInstance();
    QVERIFY(fragments);
    startRestart(eEraseFragmentDataModel);
    DEV_HISTORY_RECORD record(QStringLiteral("device-42"));
    record.strWhatsAppSpaceSize = QStringLiteral("1024");
    fragments->m_vecDevHistory.push_back(record);
    QSignalSpy finished(m_window.view(), &MainView::SignalFragmentPage);

    CTaskCallback::OnConnectTask(3, 0);

    QVERIFY(!MainView::m_bIsRestarting);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), 9);
    QVERIFY(fragments->m_vecDevHistory.empty());
    QVERIFY(allTabsEnabled(m_window.view()));
    std::vector<DEV_HISTORY_RECORD> stored;
    CommonTools::ReadDevHistoryRecord(stored);
    QCOMPARE(stored.size(), size_t(1));
    QCOMPARE(stored.front().strGroupName, QStringLiteral("device-42"));
    QCOMPARE(stored.front().strWhatsAppSpaceSize, QStringLiteral("1024"));
}

void TestDeviceState::restartResumesScanFeature_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("fillTimes");
    QTest::addColumn<int>("page");

    for (int model : {int(eEraseDeletedDataModel), int(eErasePrivateDataModel)}) {
        const char *name = model == eEraseDeletedDataModel ? "deleted" : "private";
        QTest::addRow("%s, High: the first of two passes, fill page", name) << model << 2 << 6;
        QTest::addRow("%s, Medium: one pass, fill page", name) << model << 1 << 6;
        QTest::addRow("%s, Low: no pass, finished page", name) << model << 0 << 9;
        QTest::addRow("%s, no valid count: nothing", name) << model << -1 << 5;
    }
}

// The device of an Erase Deleted Files or Erase Private Data run is back from its reboot: the run
// goes on as the level chosen at Erase Now asks, in that feature only.
void TestDeviceState::restartResumesScanFeature()
{
    QFETCH(int, model);
    QFETCH(int, fillTimes);
    QFETCH(int, page);

    ZmModel *feature = nullptr;
    ZmModel *other = nullptr;
    EraseSafeConfirm *confirm = nullptr;
    if (model == eEraseDeletedDataModel) {
        feature = ZmEraseDeletedFilesModel::GetInstance();
        other = ZmErasePrivateDataModel::GetInstance();
        confirm = ZmEraseDeletedFilesModel::GetInstance()->pEraseSafeConfirm;
    } else {
        feature = ZmErasePrivateDataModel::GetInstance();
        other = ZmEraseDeletedFilesModel::GetInstance();
        confirm = ZmErasePrivateDataModel::GetInstance()->pEraseSafeConfirm;
    }
    QVERIFY(confirm);
    startRestart(model);
    feature->SwitchPage(5);
    confirm->m_nFillTimes = fillTimes;
    // Slow fill passes, so that the fill page can be looked at before the passes end.
    SimControl::setStepDelay(20);
    QSignalSpy deletedRequests(m_window.view(), &MainView::SignalDeletedSwitchPage);
    QSignalSpy privateRequests(m_window.view(), &MainView::SignalPrivateSwitchPage);

    CTaskCallback::OnConnectTask(3, 0);

    QVERIFY(!MainView::m_bIsRestarting);
    QCOMPARE(currentPage(feature), page);
    QCOMPARE(currentPage(other), 0);
    const int requests = page == 5 ? 0 : 1;
    QCOMPARE(deletedRequests.count(), model == eEraseDeletedDataModel ? requests : 0);
    QCOMPARE(privateRequests.count(), model == eErasePrivateDataModel ? requests : 0);
    QCOMPARE(allTabsEnabled(m_window.view()), page == 9);
    if (page == 6) {
        QTRY_COMPARE(startedJobs("FillData"), 1);
    } else {
        QCOMPARE(startedJobs("FillData"), 0);
    }
}

// A connected device's details reach the start pages of both scan features even while another
// feature is shown.
void TestDeviceState::connectionRefreshesScanStartPages()
{
    QList<EraseTabPage *> startPages;
    QVERIFY(ZmEraseDeletedFilesModel::GetInstance() && ZmErasePrivateDataModel::GetInstance());
    startPages << ZmEraseDeletedFilesModel::GetInstance()->pEraseTabPage
               << ZmErasePrivateDataModel::GetInstance()->pEraseTabPage;
    for (EraseTabPage *start : startPages) {
        QVERIFY(start);
        start->SetDeviceInfo(QStringLiteral("earlier device"), 0, 0);
    }
    connectDevice();
    for (EraseTabPage *start : startPages) {
        QCOMPARE(qobject_cast<QStackedWidget *>(start->parentWidget())->currentWidget(), start);
        auto *name = start->findChild<QLabel *>(QStringLiteral("labelName"));
        QVERIFY(name);
        QVERIFY2(name->text().contains(QLatin1String("Demo iPhone")), qPrintable(name->text()));
    }
}

// A finished poller is disposed of, so the next one the window needs starts afresh.
void TestDeviceState::finishedPollerIsReplaced()
{
    connectDevice();
    SimControl::setLocked(true);
    m_window->LookLoop(m_window.view());
    QTRY_VERIFY(lockTip() && lockTip()->isVisible());
    m_window->LookLoop(m_window.view());
    QCOMPARE(s_pollersStarted.loadRelaxed(), 1);
    SimControl::setLocked(false);
    QTRY_VERIFY(!lockTip()->isVisible());

    SimControl::setLocked(true);
    QTRY_VERIFY_WITH_TIMEOUT((m_window->LookLoop(m_window.view()), s_pollersStarted.loadRelaxed() == 2), 5000);
    QTRY_VERIFY(lockTip()->isVisible());
    QCOMPARE(m_window->findChildren<EraseTipDialog *>().size(), 1);
}

// A poller waiting out a long pause does not hold up the window's destruction.
void TestDeviceState::closingWhilePollingReturns()
{
    connectDevice();
    SimControl::setLocked(true);
    m_window->SetLockPollInterval(3600 * 1000);
    m_window->LookLoop(m_window.view());
    QTRY_COMPARE(s_pollersStarted.loadRelaxed(), 1);
    m_window.close();
}

QTEST_MAIN(TestDeviceState)
#include "tst_devicestate.moc"
