#include "MainView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmStyleMsgBox2Label.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "Controller/TaskCallback.h"
#include "EraseAllData/ZmEraseAllDataModel.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "Global_Class/CommonTools.h"
#include "SimControl.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/FontSubstitution.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// The main window's device-state handling, driven offscreen against the simulated device: arrival
// and connection, the trust prompt, the connection error, removal, and an erase run whose device
// reboots and comes back.
class TestDeviceState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void arrivalConnects();
    void lockedDeviceAsksOnceUntilClosed();
    void removalClosesTrustPrompt();
    void removalMidJobReturnsToConnectionPage();
    void connectionErrorShowsYesOnly();
    void unknownStatesChangeNothing_data();
    void unknownStatesChangeNothing();
    void rebootKeepsRestartPage();
    void resumeEraseAllData_data();
    void resumeEraseAllData();
    void resumeFragmentsWritesHistory();

private:
    static int currentPage(QWidget *model);
    QStackedWidget *stack() const;
    ZmTabControlWidget *tabs() const;
    bool allTabsEnabled() const;
    bool anyOtherTabEnabled(int current) const;
    void connectDevice();
    QList<ZmStyleMsgBox2Label *> prompts() const;
    // Runs action once the trust prompt is open (it blocks in its own event loop meanwhile).
    void whenPromptOpens(std::function<void(ZmStyleMsgBox2Label *)> action);
    // Puts the window into an erase run of model index whose device restarts.
    void startRestart(int index);

    std::unique_ptr<TestDirFixture> m_dir;
    std::unique_ptr<MainView> m_view;
};

void TestDeviceState::initTestCase()
{
    InstallFontSubstitutions();
    InitSkinDefaults();
}

void TestDeviceState::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    ModalScript::Reset();
    SimControl::reset();
    SimControl::detach(0);
    SimControl::waitForNotices();
    m_view = std::make_unique<MainView>();
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void TestDeviceState::cleanup()
{
    MainView::m_bIsRestarting = false;
    m_view.reset();
    SimControl::detach(0);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    ModalScript::Reset();
    m_dir.reset();
}

int TestDeviceState::currentPage(QWidget *model)
{
    auto *pages = model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return pages ? pages->currentIndex() : -1;
}

QStackedWidget *TestDeviceState::stack() const
{
    return m_view->findChild<QStackedWidget *>(QStringLiteral("widgetMain"));
}

ZmTabControlWidget *TestDeviceState::tabs() const
{
    return m_view->findChild<ZmTabControlWidget *>(QStringLiteral("widgetLeft"));
}

bool TestDeviceState::allTabsEnabled() const
{
    for (int i = 0; i < tabs()->GetTabControlBtnNum(); ++i) {
        if (!tabs()->GetTabBtnPointer(i)->isEnabled()) {
            return false;
        }
    }
    return true;
}

bool TestDeviceState::anyOtherTabEnabled(int current) const
{
    for (int i = 0; i < tabs()->GetTabControlBtnNum(); ++i) {
        if (i != current && tabs()->GetTabBtnPointer(i)->isEnabled()) {
            return true;
        }
    }
    return false;
}

void TestDeviceState::connectDevice()
{
    SimControl::attach(0);
    SimControl::waitForNotices();
    QTRY_COMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 1);
    CTaskCallback::OnConnectTask(3, 0);
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eOneKeyClearModel));
}

QList<ZmStyleMsgBox2Label *> TestDeviceState::prompts() const
{
    return m_view->findChildren<ZmStyleMsgBox2Label *>();
}

void TestDeviceState::whenPromptOpens(std::function<void(ZmStyleMsgBox2Label *)> action)
{
    auto *poll = new QTimer(this);
    poll->setInterval(5);
    connect(poll, &QTimer::timeout, this, [this, poll, action]() {
        const QList<ZmStyleMsgBox2Label *> open = prompts();
        if (open.isEmpty() || !open.first()->isVisible()) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        action(open.first());
    });
    poll->start();
}

void TestDeviceState::startRestart(int index)
{
    connectDevice();
    QTest::mouseClick(tabs()->GetTabBtnPointer(index), Qt::LeftButton);
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), index);
    m_view->SetControlWidgetEnabled(false);
    m_view->SetRestrartingFlag(true);
}

void TestDeviceState::arrivalConnects()
{
    SimControl::attach(0);
    SimControl::waitForNotices();
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QTRY_COMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 1);
    QVERIFY(!anyOtherTabEnabled(0));
    CTaskCallback::OnConnectTask(3, 0);
    QCOMPARE(m_view->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QCOMPARE(currentPage(stack()->widget(eOneKeyClearModel)), 0);
    QVERIFY(allTabsEnabled());
}

// A locked or untrusting device gets one prompt; another locked report while it is open does not
// stack a second one; after the prompt the device can connect.
void TestDeviceState::lockedDeviceAsksOnceUntilClosed()
{
    SimControl::attach(0);
    SimControl::waitForNotices();
    QTRY_COMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 1);

    int promptsWhileOpen = -1;
    QStringList texts;
    whenPromptOpens([&](ZmStyleMsgBox2Label *prompt) {
        for (QLabel *label : prompt->findChildren<QLabel *>()) {
            texts << label->text();
        }
        CTaskCallback::OnConnectTask(2, 0);
        promptsWhileOpen = prompts().size();
        prompt->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();
    });
    CTaskCallback::OnConnectTask(2, 0);

    QCOMPARE(promptsWhileOpen, 1);
    QVERIFY2(texts.contains(QStringLiteral("Please unlock your device and trust the connection, then click OK.")),
             qPrintable(texts.join(QLatin1Char('|'))));
    QCOMPARE(prompts().size(), 0);
    QCOMPARE(m_view->GetCurrentModelIndex(), int(eDeviceConnectModel));

    CTaskCallback::OnConnectTask(3, 0);
    QCOMPARE(m_view->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QVERIFY(allTabsEnabled());
}

void TestDeviceState::removalClosesTrustPrompt()
{
    SimControl::attach(0);
    SimControl::waitForNotices();
    QTRY_COMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 1);
    QSignalSpy discView(m_view.get(), &MainView::SignalSwitchToDiscView);

    bool opened = false;
    whenPromptOpens([&](ZmStyleMsgBox2Label *) {
        opened = true;
        SimControl::detach(0);
    });
    // Returns once the removal, delivered inside the prompt's event loop, has closed it.
    CTaskCallback::OnConnectTask(2, 0);

    QVERIFY(opened);
    QCOMPARE(prompts().size(), 0);
    QCOMPARE(m_view->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 0);
    QCOMPARE(discView.count(), 1);
    QVERIFY(!anyOtherTabEnabled(0));
}

void TestDeviceState::removalMidJobReturnsToConnectionPage()
{
    connectDevice();
    auto *eraseAll = ZmEraseAllDataModel::GetInstance();
    QVERIFY(eraseAll);
    eraseAll->AddWidget(1, new QWidget);
    m_view->SwitchModel(eEraseAllDataModel);
    eraseAll->SetSwitchPage(1);
    m_view->SetControlWidgetEnabled(false);
    QSignalSpy closeDlg(m_view.get(), &MainView::SignalCloseDlg);

    SimControl::detach(0);
    SimControl::waitForNotices();
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eDeviceConnectModel));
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
    SimControl::attach(0);
    SimControl::waitForNotices();
    QTRY_COMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 1);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    CTaskCallback::OnConnectTask(4, 0);

    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("Warning"));
    QCOMPARE(shown.first().buttons, int(ZmMessageBox::eYes));
    QCOMPARE(shown.first().text,
             QStringLiteral("Connection Error! Please disconnect your device and reconnect it. Then unlock your device "
                            "and wait for it to continue.  "));
    QCOMPARE(m_view->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(currentPage(stack()->widget(eDeviceConnectModel)), 1);
    QVERIFY(!anyOtherTabEnabled(0));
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
    m_view->SwitchModel(eEraseDeletedDataModel);
    QSignalSpy closeDlg(m_view.get(), &MainView::SignalCloseDlg);
    CTaskCallback::OnConnectTask(state, 0);
    QCoreApplication::processEvents();
    QCOMPARE(m_view->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    QVERIFY(allTabsEnabled());
    QCOMPARE(prompts().size(), 0);
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
    QCOMPARE(closeDlg.count(), 0);
}

// While restarting, the device leaving and coming back changes no page, and a locked report asks
// nothing: the erase run's restart page stays until the device is connected again.
void TestDeviceState::rebootKeepsRestartPage()
{
    startRestart(eEraseDeletedDataModel);
    QSignalSpy discView(m_view.get(), &MainView::SignalSwitchToDiscView);
    SimControl::setRestartTimings(1, 1, 1, 0);
    SimControl::reboot(0);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    CTaskCallback::OnConnectTask(2, 0);
    QCoreApplication::processEvents();

    QCOMPARE(m_view->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    QCOMPARE(discView.count(), 0);
    QCOMPARE(prompts().size(), 0);
    QVERIFY(!anyOtherTabEnabled(eEraseDeletedDataModel));
    QVERIFY(MainView::m_bIsRestarting);
}

void TestDeviceState::resumeEraseAllData_data()
{
    QTest::addColumn<int>("passesLeft");
    QTest::addColumn<bool>("fillPage");
    QTest::newRow("two passes left: fill") << 2 << true;
    QTest::newRow("one pass left: fill") << 1 << true;
    QTest::newRow("none left: finished") << 0 << false;
    QTest::newRow("negative count: finished") << -1 << false;
}

void TestDeviceState::resumeEraseAllData()
{
    QFETCH(int, passesLeft);
    QFETCH(bool, fillPage);
    auto *eraseAll = ZmEraseAllDataModel::GetInstance();
    QVERIFY(eraseAll);
    // Stand-in pages up to the finished page 11.
    for (int i = 1; i <= 11; ++i) {
        eraseAll->AddWidget(i, new QWidget);
    }
    startRestart(eEraseAllDataModel);
    eraseAll->m_nFillPassesLeft = passesLeft;
    QSignalSpy fill(m_view.get(), &MainView::SignalFillPage);

    CTaskCallback::OnConnectTask(3, 0);

    QVERIFY(!MainView::m_bIsRestarting);
    QCOMPARE(m_view->GetCurrentModelIndex(), int(eEraseAllDataModel));
    if (fillPage) {
        QCOMPARE(fill.count(), 1);
        QCOMPARE(fill.first().at(0).toInt(), 8);
        QVERIFY(!anyOtherTabEnabled(eEraseAllDataModel));
        QCOMPARE(currentPage(eraseAll), 8);
    } else {
        QCOMPARE(fill.count(), 0);
        QVERIFY(allTabsEnabled());
        QCOMPARE(currentPage(eraseAll), 11);
    }
    // The run resumed once; a later connected report is an ordinary connection.
    CTaskCallback::OnConnectTask(3, 0);
    QCOMPARE(m_view->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QCOMPARE(fill.count(), fillPage ? 1 : 0);
}

void TestDeviceState::resumeFragmentsWritesHistory()
{
    auto *fragments = ZmEraseFragmentDataModel::GetInstance();
    QVERIFY(fragments);
    startRestart(eEraseFragmentDataModel);
    DEV_HISTORY_RECORD record(QStringLiteral("device-42"));
    record.strWhatsAppSpaceSize = QStringLiteral("1024");
    fragments->m_vecDevHistory.push_back(record);
    QSignalSpy finished(m_view.get(), &MainView::SignalFragmentPage);

    CTaskCallback::OnConnectTask(3, 0);

    QVERIFY(!MainView::m_bIsRestarting);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).toInt(), 9);
    QVERIFY(fragments->m_vecDevHistory.empty());
    QVERIFY(allTabsEnabled());
    std::vector<DEV_HISTORY_RECORD> stored;
    CommonTools::ReadDevHistoryRecord(stored);
    QCOMPARE(stored.size(), size_t(1));
    QCOMPARE(stored.front().strGroupName, QStringLiteral("device-42"));
    QCOMPARE(stored.front().strWhatsAppSpaceSize, QStringLiteral("1024"));
}

QTEST_MAIN(TestDeviceState)
#include "tst_devicestate.moc"
