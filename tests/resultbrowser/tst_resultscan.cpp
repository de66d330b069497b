// The result browser through one scan, inside the main window against the simulated device: the
// backup reports (failure box, the load postings per mode, progress), the scan-over tests, the
// show and hide hooks, Erase Now, Back, Stop in both phases, the presentation of the result and the
// reset for the next scan, and the chat pane of a conversation opened while the scan runs. With
// ORLIX_SCREENSHOT_DIR set, the result of a scan that found nothing is saved there.

#include "CommonModule/ResultBrowser/ZmScanResultView.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "CommonModule/ChatViewers/MessageView.h"
#include "CommonModule/ErasePages/EraseTabPage.h"
#include "CommonModule/ResultBrowser/ScanningData.h"
#include "Controller/ConnectionGuard.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "MessageBoxAnswer.h"
#include "PhoneWindow.h"
#include "Platform/ProcessControl.h"
#include "UI_Framework/CSkin.h"

#include "BrowserModels.h"
#include "BrowserTree.h"
#include "Global_Class/AppGlobals.h"
#include "RecordBuilders.h"
#include "ScreenShot.h"
#include "StubBrowser.h"
#include "TestDirFixture.h"

#include <SimControl.h>
#include <SimPrivateControl.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <random>

namespace {

CGlobalData &Data()
{
    return *CGlobalData::GetInstance();
}

template <class T>
T *child(ZmScanResultView &view, const char *name)
{
    return view.findChild<T *>(QLatin1String(name));
}

int treeOfCount(ZmScanResultView *view)
{
    return treeOf(*view)->topLevelItemCount();
}

QStringList loadJobs()
{
    QStringList jobs;
    for (const std::string &job : SimControl::startedJobs()) {
        const QString label = QString::fromStdString(job);
        const QString category = label.section(QLatin1Char(':'), 0, 0);
        // The WeChat load reads the library once per account: one category, one task.
        if (label.endsWith(QLatin1String(":LoadData")) && category != QLatin1String("Contacts")
            && (jobs.isEmpty() || jobs.last() != category)) {
            jobs << category;
        }
    }
    return jobs;
}

using Flag = bool ZmScanResultView::*;

const QList<Flag> kDeletedFlags{&ZmScanResultView::m_bMsgFinished,           &ZmScanResultView::m_bCalendarFinished,
                                &ZmScanResultView::m_bCallHistoryFinished,   &ZmScanResultView::m_bNoteFinished,
                                &ZmScanResultView::m_bSafariHistoryFinished, &ZmScanResultView::m_bBookmarkFinished,
                                &ZmScanResultView::m_bPhotoFinished,         &ZmScanResultView::m_bVoiceMemoFinished,
                                &ZmScanResultView::m_bWhatsAppFinished,      &ZmScanResultView::m_bViberFinished,
                                &ZmScanResultView::m_bLineFinished,          &ZmScanResultView::m_bKikFinished,
                                &ZmScanResultView::m_bWeChatFinished};
const QList<Flag> kPrivateFlags{&ZmScanResultView::m_bMsgFinished,           &ZmScanResultView::m_bCalendarFinished,
                                &ZmScanResultView::m_bPhotoFinished,         &ZmScanResultView::m_bNoteFinished,
                                &ZmScanResultView::m_bCallHistoryFinished,   &ZmScanResultView::m_bWhatsAppFinished,
                                &ZmScanResultView::m_bSafariHistoryFinished, &ZmScanResultView::m_bSafariCookieFinished,
                                &ZmScanResultView::m_bSafariCacheFinished,   &ZmScanResultView::m_bViberFinished,
                                &ZmScanResultView::m_bLineFinished,          &ZmScanResultView::m_bKikFinished,
                                &ZmScanResultView::m_bWeChatFinished};

} // namespace

namespace {

QWidget *currentPage(int eraseType)
{
    return modelOf(eraseType)->findChild<QStackedWidget *>()->currentWidget();
}

// While it lives, records what is wrong with the top of a text-message chat pane each time the
// pane's visible part is drawn (empty when nothing is), oldest first.
class PaneFrames : public QObject
{
public:
    PaneFrames() { qApp->installEventFilter(this); }
    ~PaneFrames() override { qApp->removeEventFilter(this); }

    QStringList faults;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *viewport = qobject_cast<QWidget *>(watched);
        auto *pane = viewport ? qobject_cast<QScrollArea *>(viewport->parentWidget()) : nullptr;
        if (event->type() == QEvent::Paint && pane && pane->viewport() == viewport
            && pane->objectName() == QLatin1String("table_Detail")) {
            for (QWidget *page = pane; page; page = page->parentWidget()) {
                if (qobject_cast<MessageView *>(page)) {
                    faults << ViewerProbe::PaneTopFault<MyMessageControl>(page, "label_2");
                    break;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class TestResultScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failedBackupShowsItsBox_data();
    void failedBackupShowsItsBox();
    void failureBoxGoesWithThePhone();
    void finishedBackupPostsTheModesLoads_data();
    void finishedBackupPostsTheModesLoads();
    void backupReportsForAnotherModelChangeNothing();
    void backupProgress_data();
    void backupProgress();
    void scanOverComesOnceWithTheLastCategory_data();
    void scanOverComesOnceWithTheLastCategory();
    void hideKeepsTheResultOnlyAfterEraseNow_data();
    void hideKeepsTheResultOnlyAfterEraseNow();
    void showTwiceMakesOnePanel();
    void eraseNowGoesToTheConfirmation_data();
    void eraseNowGoesToTheConfirmation();
    void backAsksFirst_data();
    void backAsksFirst();
    void stopDuringBackupGoesHomeLater();
    void resetCancelsTheDelayedStop();
    void stopWhileLoadingPresentsTheResult();
    void eraseNowAfterAStopFollowsTheBoxes_data();
    void eraseNowAfterAStopFollowsTheBoxes();
    void resultIsPresentedOnce();
    void boxesClearedDuringTheWaitStayClear_data();
    void boxesClearedDuringTheWaitStayClear();
    void emptyResultShowsTheNoDataPicture();
    void resetDuringTheWaitLeavesACleanPage_data();
    void resetDuringTheWaitLeavesACleanPage();
    void modelsHoldTheScanPages_data();
    void modelsHoldTheScanPages();
    void scanRunsInTheWindow_data();
    void scanRunsInTheWindow();
    void leavingAShownResultAsks_data();
    void leavingAShownResultAsks();
    void firstConversationWhileAnalysingStartsBelowTheCaption_data();
    void firstConversationWhileAnalysingStartsBelowTheCaption();

private:
    // The result browser of the mode's model in the main window, its model made current and the
    // browser shown as the start page's button shows it, with both waits shortened.
    ZmScanResultView *makeView(int eraseType);
    bool tabsEnabled() const;

    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    ProcessControl::Double m_processes;
};

void TestResultScan::initTestCase()
{
    PhoneWindow::initTestCase();
    m_dir = std::make_unique<TestDirFixture>();
    qputenv("HOME", m_dir->path().toLocal8Bit());
}

void TestResultScan::init()
{
    m_window.initWithoutWindow();
    // Stopping the backup stops its process by name: never a process of this machine.
    ProcessControl::setDouble(&m_processes);
    SimControl::setBackupProcessUsed(false);
    // The device arrives and the main window opens its first feature; only then the test begins.
    m_window.open();
    QTRY_VERIFY(!Data().DeviceDetail().strDeviceID.isEmpty());
    SimControl::clearStartedJobs();
}

void TestResultScan::cleanup()
{
    m_window.cleanup();
}

bool TestResultScan::tabsEnabled() const
{
    auto *tabs = m_window->findChild<ZmTabControlWidget *>(QStringLiteral("widgetLeft"));
    for (int i = 0; i < tabs->GetTabControlBtnNum(); ++i) {
        if (!tabs->GetTabBtnPointer(i)->isEnabled()) {
            return false;
        }
    }
    return true;
}

ZmScanResultView *TestResultScan::makeView(int eraseType)
{
    auto *tabs = m_window->findChild<ZmTabControlWidget *>(QStringLiteral("widgetLeft"));
    QTest::mouseClick(tabs->GetTabBtnPointer(2 + eraseType), Qt::LeftButton);
    if (m_window->GetCurrentModelIndex() != 2 + eraseType) {
        return nullptr;
    }
    modelOf(eraseType)->SwitchPage(2);
    ZmScanResultView *view = browserOf(eraseType);
    view->SetStopWaitInterval(50);
    view->SetResultWaitInterval(0);
    return view;
}

void TestResultScan::failedBackupShowsItsBox_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const QString itunes = QStringLiteral("There may be unknown error with your iTunes. Please uninstall and reinstall "
                                          "iTunes to fix. Make sure you have the latest version of iTunes and try it "
                                          "again. (Error code: %1)");
    QTest::newRow("1003 cancelled: no box") << 1003 << QString();
    QTest::newRow("-40 device storage")
        << -40
        << "Your iDevice doesn't have enough storage to process data. Please free up your device space and try it "
           "again. (Error code: -40)";
    QTest::newRow("-38 not set up")
        << -38
        << "It failed to analyze your device. Please set up your iDevice first. Make sure you can access the Home "
           "screen and try it again. (Error code: -38)";
    QTest::newRow("-36 computer storage")
        << -36
        << "Your PC doesn't have enough storage for data processing. Please free up space in the disk which has the "
           "most available space and try it again. (Error code: -36)";
    QTest::newRow("-35 passcode")
        << -35
        << "Orlix Pro could not erase your device because it's locked with a passcode. You must enter your passcode "
           "on the device before it can be erased. (Error code: -35)";
    QTest::newRow("-19 trust")
        << -19
        << "Please unlock your device and tap \"Trust\" from the pop-up alert on your device before you continue. "
           "(Error code: -19)";
    QTest::newRow("-10 iTunes") << -10 << itunes.arg(-10);
    QTest::newRow("1022 unknown reason")
        << 1022
        << "Data erasing failed for unknown reason. Please restart the program and try it again. (Error code: 1022)";
    QTest::newRow("7 not in the table: the iTunes text") << 7 << itunes.arg(7);
}

// A failed backup, injected into the simulated device: back to the start page with the tabs free,
// and the failure box with the code's text unless the user cancelled.
void TestResultScan::failedBackupShowsItsBox()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    auto view = makeView(0);
    QVERIFY(view);
    m_window->SetControlWidgetEnabled(false);
    QSignalSpy pages(view, &ZmScanResultView::SignalSwitchPage);
    SimControl::setFailure(SimControl::Job::Backup, code);
    if (!text.isEmpty()) {
        ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    }

    CController::GetInstance()->PostBackupDevDataTask();

    QTRY_COMPARE(pages.count(), 1);
    QCOMPARE(pages.at(0).at(0).toInt(), 0);
    QVERIFY(tabsEnabled());
    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    if (text.isEmpty()) {
        QVERIFY(shown.isEmpty());
    } else {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).title, QStringLiteral("Data Analysis Failed"));
        QCOMPARE(shown.at(0).text, text);
        QCOMPARE(shown.at(0).buttons, int(ZmMessageBox::eOK));
    }
    QVERIFY(!view->m_bLoadTaskPosted);
    QVERIFY(view->findChildren<ZmMessageBox *>().isEmpty());
}

// A backup's failure that reaches the window while a device notice is still on its way (the phone
// left, which failed the backup) shows no box; a box shown closes when a phone leaves. Either way
// nothing waits for an answer about a phone that has gone.
void TestResultScan::failureBoxGoesWithThePhone()
{
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    ConnectionSerial::Changed();
    ZmScanResultView::ShowAnalysisFailure(-10, nullptr);
    ConnectionSerial::NoticeHandled();
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
    QVERIFY(ModalScript::HasAnswer());
    ModalScript::Reset();

    bool shown = false;
    QTimer::singleShot(0, [&shown] {
        shown = QApplication::activeModalWidget() != nullptr;
        SimControl::detach(0);
    });
    ZmScanResultView::ShowAnalysisFailure(-10, m_window.view());
    QVERIFY(shown);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestResultScan::finishedBackupPostsTheModesLoads_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("deleted files") << 0
                                   << QStringList{"Messages",  "Calendar", "CallLog",    "Notes",    "SafariHistory",
                                                  "Bookmarks", "Photos",   "VoiceMemos", "WhatsApp", "Viber",
                                                  "Line",      "Kik",      "WeChat"};
    QTest::newRow("private data") << 1
                                  << QStringList{"Messages", "Calendar",      "Photos",        "Notes",       "CallLog",
                                                 "WhatsApp", "SafariHistory", "SafariCookies", "SafariCache", "Viber",
                                                 "Line",     "Kik",           "WeChat"};
}

// The backup finishes on the simulated device: the tabs are locked, the boxes take no clicks (the
// scan-over flag is down, even when the other feature's result set it and was left shown) and the
// mode's thirteen loads run in the mode's order.
void TestResultScan::finishedBackupPostsTheModesLoads()
{
    QFETCH(int, eraseType);
    QFETCH(QStringList, order);
    auto view = makeView(eraseType);
    QVERIFY(view);
    view->m_nEraseType = 1 - eraseType;
    ScanIsOverFlag = true;
    // The loads may all have reported, and the tabs come on again, before the test looks: the lock
    // and the flag are read right after the page has handled the backup's end, in the report's own
    // turn.
    bool lockedAfterTheBackup = false;
    bool scanOverAfterTheBackup = true;
    const QMetaObject::Connection watch = connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData, this,
        [&lockedAfterTheBackup, &scanOverAfterTheBackup, this](int type, int) {
            if (type == 25) {
                lockedAfterTheBackup = !tabsEnabled();
                scanOverAfterTheBackup = ScanIsOverFlag;
            }
        });

    CController::GetInstance()->PostBackupDevDataTask();

    QTRY_VERIFY(view->m_bLoadTaskPosted);
    disconnect(watch);
    QVERIFY(lockedAfterTheBackup);
    QVERIFY(!scanOverAfterTheBackup);
    QCOMPARE(view->m_nEraseType, eraseType);
    QTRY_COMPARE(loadJobs().size(), 13);
    QCOMPARE(loadJobs(), order);
}

// Backup reports while another model is current reach the page and change nothing.
void TestResultScan::backupReportsForAnotherModelChangeNothing()
{
    ZmScanResultView *view = browserOf(0);
    ZmScanResultView *other = browserOf(1);
    QSignalSpy pages(view, &ZmScanResultView::SignalSwitchPage);
    QSignalSpy otherPages(other, &ZmScanResultView::SignalSwitchPage);
    m_window->SwitchModel(eOneKeyClearModel);
    emit CTaskCallback::GetInstance()->signalBackupDevData(25, 0);
    emit CTaskCallback::GetInstance()->signalBackupDevData(29, -35);
    emit CTaskCallback::GetInstance()->signalBackupDevData(73, 42);
    m_window->SwitchModel(eEraseDeletedDataModel);
    emit CTaskCallback::GetInstance()->signalBackupDevData(29, 1003);
    QCoreApplication::processEvents();

    QVERIFY(!view->m_bLoadTaskPosted);
    QCOMPARE(pages.count(), 1);
    QCOMPARE(otherPages.count(), 0);
    QVERIFY(!other->m_bLoadTaskPosted);
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
    QCOMPARE(child<QProgressBar>(*view, "progressBar")->value(), 0);
    QVERIFY(loadJobs().isEmpty());
}

void TestResultScan::backupProgress_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<int>("shown");
    QTest::newRow("42") << 42 << 42;
    QTest::newRow("100 shows 99") << 100 << 99;
    QTest::newRow("120 shows 99") << 120 << 99;
}

void TestResultScan::backupProgress()
{
    QFETCH(int, reported);
    QFETCH(int, shown);
    auto view = makeView(1);
    QVERIFY(view);
    emit CTaskCallback::GetInstance()->signalBackupDevData(73, reported);
    QCOMPARE(child<QProgressBar>(*view, "progressBar")->value(), shown);
}

void TestResultScan::scanOverComesOnceWithTheLastCategory_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<int>("seed");
    for (int seed : {1, 2, 3}) {
        QTest::newRow(qPrintable(QStringLiteral("deleted files, order %1").arg(seed))) << 0 << seed;
        QTest::newRow(qPrintable(QStringLiteral("private data, order %1").arg(seed))) << 1 << seed;
    }
}

// Whatever the order of the reports, the scan is over with the thirteenth category of the mode and
// not before; the other mode's categories do not count.
void TestResultScan::scanOverComesOnceWithTheLastCategory()
{
    QFETCH(int, eraseType);
    QFETCH(int, seed);
    auto view = makeView(eraseType);
    QVERIFY(view);
    QSignalSpy over(view, &ZmScanResultView::SignalScanOver);
    QList<Flag> flags = eraseType == 0 ? kDeletedFlags : kPrivateFlags;
    std::shuffle(flags.begin(), flags.end(), std::mt19937(seed));
    // A category the mode does not wait for.
    (*view)
        .*(eraseType == 0 ? &ZmScanResultView::m_bSafariCookieFinished : &ZmScanResultView::m_bBookmarkFinished) = true;
    for (int i = 0; i < flags.size(); ++i) {
        (*view).*flags.at(i) = true;
        if (eraseType == 0) {
            view->CheckDeleteScanOver();
        } else {
            view->CheckPrivateScanOver();
        }
        QCOMPARE(over.count(), i + 1 == flags.size() ? 1 : 0);
        QCOMPARE(view->m_bAllTaskFinished, i + 1 == flags.size());
    }
}

void TestResultScan::hideKeepsTheResultOnlyAfterEraseNow_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<bool>("eraseNow");
    QTest::newRow("deleted files, Erase Now") << 0 << true;
    QTest::newRow("deleted files, left otherwise") << 0 << false;
    QTest::newRow("private data, Erase Now") << 1 << true;
    QTest::newRow("private data, left otherwise") << 1 << false;
}

// Leaving the page for the erase confirmation keeps the lists and pages; leaving it otherwise clears
// them, puts the rows back and frees the tabs.
void TestResultScan::hideKeepsTheResultOnlyAfterEraseNow()
{
    QFETCH(int, eraseType);
    QFETCH(bool, eraseNow);
    auto view = makeView(eraseType);
    QVERIFY(view);
    const int fixedRows = view->m_nTreeRow;
    Data().m_obLSmsSession = {SMS_SESSION(), SMS_SESSION()};
    Data().m_obLWeChatAccount = {WeChatAccount(), WeChatAccount()};
    Data().m_obLWeChatAccount[0].vSessions.append(QSharedPointer<WeChatSession>::create());
    view->m_obLViberApp.append(OTHER_APP());
    view->SetWeChatBox(1);
    view->m_bMsgFinished = true;
    view->m_bLoadTaskPosted = true;
    view->FreshTreeData(true);
    view->AddWidgetByType(ZmScanResultView::eMessage);
    QPointer<MessageView> page = view->m_pMessageView;
    QVERIFY(page);
    m_window->SetControlWidgetEnabled(false);
    if (eraseNow) {
        view->OnClickedEraseNowBtn();
    }

    view->InitHideEventData();

    QVERIFY(!view->IsShow());
    if (eraseNow) {
        QCOMPARE(Data().m_obLSmsSession.size(), 2);
        QCOMPARE(view->m_obLViberApp.size(), 1);
        QVERIFY(page);
        QCOMPARE(view->m_nTreeRow, fixedRows + 1);
        QVERIFY(!view->m_pScanningData->isVisible());
        QVERIFY(!tabsEnabled());
    } else {
        QVERIFY(Data().m_obLSmsSession.isEmpty());
        QVERIFY(view->m_obLViberApp.isEmpty());
        // Every account goes, not only the first one's conversations: a later scan stopped before
        // its WeChat load would otherwise find them.
        QVERIFY(Data().m_obLWeChatAccount.isEmpty());
        QVERIFY(!page);
        QVERIFY(!view->m_pScanningData);
        QCOMPARE(view->m_nTreeRow, fixedRows);
        QCOMPARE(treeOfCount(view), fixedRows);
        QVERIFY(!view->m_bLoadTaskPosted);
        QVERIFY(tabsEnabled());
        view->InitShowEventData();
        QVERIFY(view->m_pScanningData && view->m_pScanningData->isVisible());
    }
}

// Showing the page again in the same scan makes no second scanning panel.
void TestResultScan::showTwiceMakesOnePanel()
{
    auto view = makeView(0);
    QVERIFY(view);
    ScanningData *panel = view->m_pScanningData;
    view->InitShowEventData();
    QCOMPARE(view->m_pScanningData, panel);
    QCOMPARE(view->findChildren<ScanningData *>().size(), 1);
    QVERIFY(view->IsShow());
}

void TestResultScan::eraseNowGoesToTheConfirmation_data()
{
    QTest::addColumn<int>("modelIndex");
    QTest::addColumn<int>("switches");
    QTest::newRow("deleted files") << 2 << 1;
    QTest::newRow("private data") << 3 << 1;
    QTest::newRow("another model index") << 0 << 0;
}

void TestResultScan::eraseNowGoesToTheConfirmation()
{
    QFETCH(int, modelIndex);
    QFETCH(int, switches);
    ZmScanResultView view(modelIndex == 3 ? 1 : 0, static_cast<ModelIndex>(modelIndex));
    QSignalSpy pages(&view, &ZmScanResultView::SignalSwitchPage);
    view.OnClickedEraseNowBtn();
    QCOMPARE(pages.count(), switches);
    if (switches) {
        QCOMPARE(pages.at(0).at(0).toInt(), 3);
    }
    QVERIFY(view.m_bEraseNowClicked);
}

void TestResultScan::backAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No keeps the result") << int(ZmMessageBox::eNo);
    QTest::newRow("Yes goes home") << int(ZmMessageBox::eYes);
}

void TestResultScan::backAsksFirst()
{
    QFETCH(int, answer);
    auto view = makeView(1);
    QVERIFY(view);
    Data().m_obLSmsSession = {SMS_SESSION()};
    view->m_bMsgFinished = true;
    view->FreshTreeData(true);
    m_window->SetControlWidgetEnabled(false);
    QSignalSpy pages(view, &ZmScanResultView::SignalSwitchPage);
    ZmMessageBox::SetNextAnswer(answer);

    view->OnClickedBackBtn();

    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("Warning"));
    QCOMPARE(shown.at(0).text,
             QStringLiteral("If you go back, the scanning result won't be saved. Are you sure you "
                            "want to go back?"));
    const bool yes = answer == ZmMessageBox::eYes;
    QCOMPARE(pages.count(), yes ? 1 : 0);
    QCOMPARE(Data().m_obLSmsSession.isEmpty(), yes);
    QCOMPARE(tabsEnabled(), yes);
    QCOMPARE(view->msgBox->checkState(), yes ? Qt::Unchecked : Qt::Checked);
}

// Stop during the backup: the cancel goes to the backup, the page says so, and after the wait it goes
// home with the tabs free.
void TestResultScan::stopDuringBackupGoesHomeLater()
{
    auto view = makeView(0);
    QVERIFY(view);
    m_window->SetControlWidgetEnabled(false);
    QSignalSpy pages(view, &ZmScanResultView::SignalSwitchPage);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);

    view->OnClickedStopBtn();

    QCOMPARE(ModalScript::ShownDialogs().at(0).text,
             QStringLiteral("If you stop analyzing, no data can be scanned. Are you sure you want to stop?"));
    QCOMPARE(child<QLabel>(*view, "labelInfo_4")->text(), QStringLiteral("Cancelling, please wait a moment ..."));
    QVERIFY(child<QWidget>(*view, "pushButton_2")->isHidden());
    QTRY_COMPARE(pages.count(), 1);
    QCOMPARE(pages.at(0).at(0).toInt(), 0);
    QCOMPARE(currentPage(0), startPageOf(0));
    QVERIFY(tabsEnabled());
    QVERIFY(!child<QWidget>(*view, "pushButton_2")->isHidden());
}

// A reset before the delayed stop fires (the cancelled backup's report took the page home) ends it:
// the next scan, started meanwhile, is not sent home.
void TestResultScan::resetCancelsTheDelayedStop()
{
    auto view = makeView(0);
    QVERIFY(view);
    // Due at the next turn of the event loop, which comes only after the reset.
    view->SetStopWaitInterval(0);
    QSignalSpy pages(view, &ZmScanResultView::SignalSwitchPage);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    view->OnClickedStopBtn();
    view->InitHideEventData();
    view->InitShowEventData();
    m_window->SetControlWidgetEnabled(false);

    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    QCOMPARE(pages.count(), 0);
    QVERIFY(!tabsEnabled());
}

// Stop while the loads run (held back on the device): the loads are cancelled and the scan ends at
// once with what was loaded; the tabs stay locked, as not every category reported.
void TestResultScan::stopWhileLoadingPresentsTheResult()
{
    SimControl::setLoadDelay(2000);
    m_window->SwitchModel(eErasePrivateDataModel);
    ZmScanResultView *view = browserOf(1);
    view->SetResultWaitInterval(0);
    startPageOf(1)->slotNext();
    QTRY_VERIFY(view->m_bLoadTaskPosted);
    QSignalSpy stopped(view, &ZmScanResultView::signalClickedStopBtn);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);

    view->OnClickedStopBtn();

    QCOMPARE(ModalScript::ShownDialogs().at(0).text,
             QStringLiteral("If you stop scanning, some data won't be detected. Are you sure to stop?"));
    QCOMPARE(stopped.count(), 1);
    QVERIFY(ScanIsOverFlag);
    QVERIFY(!view->m_bAllTaskFinished);
    QTRY_VERIFY(child<ZmCustomNOButton>(*view, "btnBack")->isEnabled());
    QVERIFY(!child<QWidget>(*view, "pushButton_2")->isVisible());
    QCOMPARE(child<QLabel>(*view, "labelInfo_4")->text(), QStringLiteral("records detected."));
    // The stopped loads run no more: the tabs are given back with the partial result.
    QVERIFY(tabsEnabled());
    SimControl::setLoadDelay(-1);
}

void TestResultScan::eraseNowAfterAStopFollowsTheBoxes_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("message box cleared and ticked again") << QStringLiteral("box");
    // The page reports its empty grid when it is made, then the photos it shows.
    QTest::newRow("photo page opened the first time") << QStringLiteral("page");
}

// Stop after the first loads have reported: the stopped loads never report, and Erase Now, turned
// off by a cleared box, comes back when the box is ticked again.
void TestResultScan::eraseNowAfterAStopFollowsTheBoxes()
{
    QFETCH(QString, action);
    SimControl::setLoadDelay(300);
    m_window->SwitchModel(eErasePrivateDataModel);
    ZmScanResultView *view = browserOf(1);
    view->SetResultWaitInterval(0);
    QSignalSpy photosLoaded(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadPhotoAndVideoData);
    startPageOf(1)->slotNext();
    QTRY_VERIFY_WITH_TIMEOUT(photosLoaded.count() == 1, 30000);
    QTRY_VERIFY(view->m_bPhotoFinished);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    view->OnClickedStopBtn();
    QTRY_VERIFY(child<ZmCustomNOButton>(*view, "btnBack")->isEnabled());
    QVERIFY(!view->m_bAllTaskFinished);
    auto *eraseNow = child<ZmCustomNOButton>(*view, "btnEraseNow");
    QVERIFY(eraseNow->isEnabled());

    if (action == QLatin1String("box")) {
        // Every other box cleared first, so that the message box alone decides; the message
        // files follow their conversations. A box that a linked box cleared before it left partly
        // ticked (the note files after the notes, when the notes reported before the Stop) is
        // ticked by its first click and cleared by the second.
        QTreeWidget *tree = treeOf(*view);
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            auto *box = qobject_cast<CStrangeCheckbox *>(tree->itemWidget(tree->topLevelItem(row), 0));
            if (box && box != view->msgBox && box != view->msgAttachmentBox && box->isEnabled()
                && box->checkState() != Qt::Unchecked) {
                tree->scrollToItem(tree->topLevelItem(row));
                const bool partly = box->checkState() == Qt::PartiallyChecked;
                QTest::mouseClick(box, Qt::LeftButton);
                if (partly) {
                    QCOMPARE(box->checkState(), Qt::Checked);
                    QTest::mouseClick(box, Qt::LeftButton);
                }
                QCOMPARE(box->checkState(), Qt::Unchecked);
            }
        }
        QVERIFY(eraseNow->isEnabled());
        tree->scrollToItem(rowWithKey(*view, QStringLiteral("Message")));
        QTest::mouseClick(view->msgBox, Qt::LeftButton);
        QCOMPARE(view->msgBox->checkState(), Qt::Unchecked);
        QVERIFY(!eraseNow->isEnabled());
        QTest::mouseClick(view->msgBox, Qt::LeftButton);
        QCOMPARE(view->msgBox->checkState(), Qt::Checked);
    } else {
        QVERIFY(!view->m_pImageShowWid);
        clickRow(*view, rowWithKey(*view, QStringLiteral("Photo & Video")));
        QVERIFY(view->m_pImageShowWid);
        QTRY_COMPARE(view->photoBox->checkState(), Qt::Checked);
    }
    QVERIFY(eraseNow->isEnabled());
    SimControl::setLoadDelay(-1);
}

// The presentation runs once per scan, however often the scan-over signal comes; it hands out a copy
// of the scanned conversations.
void TestResultScan::resultIsPresentedOnce()
{
    auto view = makeView(0);
    QVERIFY(view);
    SMS_SESSION session;
    session.nID = 7;
    Data().m_obLSmsSession = {session};
    view->m_bAllTaskFinished = true;
    emit view->SignalScanOver();
    QTRY_COMPARE(child<QLabel>(*view, "labelInfo_4")->text(), QStringLiteral("records detected."));
    QList<SMS_SESSION> *copy = nullptr;
    getDataPacket(&copy);
    Data().m_obLSmsSession.clear();
    QCOMPARE(copy->size(), 1);
    QCOMPARE(copy->first().nID, quint64(7));
    child<QLabel>(*view, "labelInfo_4")->setText(QStringLiteral("kept"));
    emit view->SignalScanOver();
    QCoreApplication::processEvents();
    QCOMPARE(child<QLabel>(*view, "labelInfo_4")->text(), QStringLiteral("kept"));
}

void TestResultScan::boxesClearedDuringTheWaitStayClear_data()
{
    QTest::addColumn<QStringList>("cleared");
    QTest::addColumn<bool>("eraseNow");
    QTest::newRow("the messages: the notes are still ticked") << QStringList{"Message"} << true;
    QTest::newRow("messages and notes: nothing is ticked") << QStringList{"Message", "Note"} << false;
}

// While the result waits to be presented the viewers report categories cleared: the presented
// result shows those boxes clear and the others ticked, and Erase Now is on only while a box is.
void TestResultScan::boxesClearedDuringTheWaitStayClear()
{
    QFETCH(QStringList, cleared);
    QFETCH(bool, eraseNow);
    auto view = makeView(1);
    QVERIFY(view);
    Data().m_obLSmsSession = {SMS_SESSION(), SMS_SESSION()};
    Data().m_obLNoteSession = {STNoteSession(), STNoteSession()};
    view->m_bMsgFinished = true;
    view->m_bNoteFinished = true;
    view->m_nRecordCount = 4;
    view->FreshTreeData(true);
    QCOMPARE(view->msgBox->checkState(), Qt::Checked);
    QCOMPARE(view->noteBox->checkState(), Qt::Checked);
    view->SetResultWaitInterval(3600000);
    view->m_bAllTaskFinished = true;
    emit view->SignalScanOver();
    QVERIFY(ScanIsOverFlag);
    QVERIFY(!view->m_bResultPresented);

    if (cleared.contains(QStringLiteral("Message"))) {
        for (SMS_SESSION &session : Data().m_obLSmsSession) {
            session.bIsChecked = false;
        }
        view->synchronizeMsgCheckSlot(Qt::Unchecked);
    }
    if (cleared.contains(QStringLiteral("Note"))) {
        for (STNoteSession &note : Data().m_obLNoteSession) {
            note.bIsChecked = false;
        }
        view->synchronizeNotesCheckSlot(Qt::Unchecked);
    }
    view->SetResultWaitInterval(0);
    QTRY_VERIFY(view->m_bResultPresented);

    QCOMPARE(view->msgBox->checkState(), Qt::Unchecked);
    QCOMPARE(view->noteBox->checkState(), cleared.contains(QStringLiteral("Note")) ? Qt::Unchecked : Qt::Checked);
    QCOMPARE(child<ZmCustomNOButton>(*view, "btnEraseNow")->isEnabled(), eraseNow);
    // A box ticked again brings Erase Now back.
    treeOf(*view)->scrollToItem(rowWithKey(*view, QStringLiteral("Message")));
    QTest::mouseClick(view->msgBox, Qt::LeftButton);
    QCOMPARE(view->msgBox->checkState(), Qt::Checked);
    QVERIFY(child<ZmCustomNOButton>(*view, "btnEraseNow")->isEnabled());
}

// A scan that found nothing: Erase Now off, "0 records detected.", the no-data picture with its
// text.
void TestResultScan::emptyResultShowsTheNoDataPicture()
{
    auto view = makeView(1);
    QVERIFY(view);
    view->m_bAllTaskFinished = true;
    m_window->SetControlWidgetEnabled(false);
    emit view->SignalScanOver();
    QTRY_VERIFY(child<ZmCustomNOButton>(*view, "btnBack")->isEnabled());
    QVERIFY(!child<ZmCustomNOButton>(*view, "btnEraseNow")->isEnabled());
    QVERIFY(child<QLabel>(*view, "label_SizeCount")->isVisible());
    QCOMPARE(child<QLabel>(*view, "label_SizeCount")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLabel>(*view, "labelInfo_4")->text(), QStringLiteral("records detected."));
    QVERIFY(view->m_pScanningData->isVisible());
    QVERIFY(view->m_pScanningData->findChild<QWidget *>(QStringLiteral("widget"))->isVisible());
    QVERIFY(!child<QWidget>(*view, "widget_6")->isVisible());
    QVERIFY(tabsEnabled());
    saveScreenIfAsked(view, QStringLiteral("resultbrowser-no-data.png"));
}

void TestResultScan::resetDuringTheWaitLeavesACleanPage_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<int>("fixedRows");
    QTest::newRow("deleted files") << 0 << 14;
    QTest::newRow("private data") << 1 << 18;
}

// Leaving during the wait before the presentation: nothing is presented afterwards, Stop is there
// for the next scan and the rows are the fixed ones.
void TestResultScan::resetDuringTheWaitLeavesACleanPage()
{
    QFETCH(int, eraseType);
    QFETCH(int, fixedRows);
    // The wait ends at the next turn of the event loop, which comes only after the reset.
    auto view = makeView(eraseType);
    QVERIFY(view);
    Data().m_obLWeChatAccount = {WeChatAccount(), WeChatAccount()};
    view->SetWeChatBox(1);
    view->m_bAllTaskFinished = true;
    emit view->SignalScanOver();
    view->SlotSwtichToDiscView();
    view->InitShowEventData();

    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    QVERIFY(!child<ZmCustomNOButton>(*view, "btnBack")->isEnabled());
    QVERIFY(child<QWidget>(*view, "pushButton_2")->isVisible());
    QCOMPARE(child<QLabel>(*view, "labelInfo_4")->text(), QStringLiteral("Loading data, please wait..."));
    QCOMPARE(view->m_nTreeRow, fixedRows);
    QCOMPARE(treeOfCount(view), fixedRows);
    QVERIFY(!ScanIsOverFlag);
}

void TestResultScan::modelsHoldTheScanPages_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::newRow("deleted files") << 0;
    QTest::newRow("private data") << 1;
}

// Each scan feature has its start page at 0 and its result browser, of its mode, at 2.
void TestResultScan::modelsHoldTheScanPages()
{
    QFETCH(int, eraseType);
    auto *stack = modelOf(eraseType)->findChild<QStackedWidget *>();
    QVERIFY(stack);
    QCOMPARE(stack->widget(0), startPageOf(eraseType));
    QCOMPARE(stack->widget(2), browserOf(eraseType));
    QCOMPARE(browserOf(eraseType)->m_nEraseType, eraseType);
    QCOMPARE(browserOf(eraseType)->m_nModelIndex, 2 + eraseType);
    QCOMPARE(stack->currentIndex(), 0);
}

void TestResultScan::scanRunsInTheWindow_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::newRow("deleted files") << 0;
    QTest::newRow("private data") << 1;
}

// The start page's button opens the browser and starts the backup; the browser posts the loads, and
// once every category has reported it presents the result; Back, confirmed, goes home with the
// tabs free and the page reset.
void TestResultScan::scanRunsInTheWindow()
{
    QFETCH(int, eraseType);
    m_window->SwitchModel(2 + eraseType);
    ZmScanResultView *browser = browserOf(eraseType);
    browser->SetResultWaitInterval(0);

    startPageOf(eraseType)->slotNext();

    QCOMPARE(currentPage(eraseType), browser);
    QVERIFY(browser->IsShow());
    QVERIFY(!tabsEnabled());
    QTRY_VERIFY(browser->m_bLoadTaskPosted);
    QTRY_COMPARE(loadJobs().size(), 13);

    for (Flag flag : eraseType == 0 ? kDeletedFlags : kPrivateFlags) {
        (*browser).*flag = true;
    }
    if (eraseType == 0) {
        browser->CheckDeleteScanOver();
    } else {
        browser->CheckPrivateScanOver();
    }
    QTRY_VERIFY(child<ZmCustomNOButton>(*browser, "btnBack")->isEnabled());
    QVERIFY(ScanIsOverFlag);
    QVERIFY(tabsEnabled());

    clickAnswering(ZmMessageBox::eYes, child<ZmCustomNOButton>(*browser, "btnBack"));

    QCOMPARE(currentPage(eraseType), startPageOf(eraseType));
    QVERIFY(!browser->IsShow());
    QVERIFY(!browser->m_bLoadTaskPosted);
    QVERIFY(!ScanIsOverFlag);
    QVERIFY(tabsEnabled());
}

void TestResultScan::leavingAShownResultAsks_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<int>("answer");
    QTest::newRow("deleted files, No stays") << 0 << int(ZmMessageBox::eNo);
    QTest::newRow("deleted files, Yes leaves") << 0 << int(ZmMessageBox::eYes);
    QTest::newRow("private data, No stays") << 1 << int(ZmMessageBox::eNo);
    QTest::newRow("private data, Yes leaves") << 1 << int(ZmMessageBox::eYes);
}

// Another tab while the browser is shown asks first; from the start page it does not.
void TestResultScan::leavingAShownResultAsks()
{
    QFETCH(int, eraseType);
    QFETCH(int, answer);
    m_window->SwitchModel(2 + eraseType);
    m_window->SwitchModel(eOneKeyClearModel);
    QVERIFY(ModalScript::ShownDialogs().isEmpty());

    m_window->SwitchModel(2 + eraseType);
    modelOf(eraseType)->SwitchPage(2);
    QVERIFY(browserOf(eraseType)->IsShow());
    ZmMessageBox::SetNextAnswer(answer);

    m_window->SwitchModel(eOneKeyClearModel);

    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text,
             QStringLiteral("If you leave, the scanning result won't be saved. Are you sure you want to leave?"));
    QCOMPARE(m_window->GetCurrentModelIndex(), answer == ZmMessageBox::eYes ? int(eOneKeyClearModel) : 2 + eraseType);
}

void TestResultScan::firstConversationWhileAnalysingStartsBelowTheCaption_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<int>("messages");
    // From a conversation shorter than the pane to one longer than a page.
    for (int messages : {5, 9, 14, 20, 30}) {
        QTest::addRow("private data, %d messages", messages) << 1 << messages;
    }
    QTest::newRow("deleted files, 14 messages") << 0 << 14;
}

// While the scan still runs, a category row that has reported opens its page, made and filled before
// it is shown (the first such row opens by itself). The first picture of the text messages' chat
// pane already shows every bubble whole, the column's spacing below the caption.
void TestResultScan::firstConversationWhileAnalysingStartsBelowTheCaption()
{
    QFETCH(int, eraseType);
    QFETCH(int, messages);
    ZmScanResultView *view = makeView(eraseType);
    QVERIFY(view);
    QList<SMS_MESSAGE> list;
    for (int n = 0; n < messages; ++n) {
        SMS_MESSAGE message = RecordBuilders::Message(QStringLiteral("message %1").arg(n), n % 3 == 0);
        message.bIsDeleted = eraseType == 0;
        list.append(message);
    }
    Data().m_obLSmsSession = {
        RecordBuilders::Conversation(7, QStringLiteral("+15550100"), QStringLiteral("Liam"), list)};
    view->m_bLoadTaskPosted = true;
    view->m_bMsgFinished = true;
    view->FreshTreeData(true);
    QTreeWidgetItem *row = rowWithKey(*view, QStringLiteral("Message"));
    QVERIFY(row);
    PaneFrames frames;

    clickRow(*view, row);

    QTRY_VERIFY(!frames.faults.isEmpty());
    QVERIFY(!ScanIsOverFlag);
    QVERIFY(view->m_pMessageView && view->m_pMessageView->isVisible());
    QVERIFY2(frames.faults.first().isEmpty(), qPrintable(frames.faults.first()));
}

QTEST_MAIN(TestResultScan)
#include "tst_resultscan.moc"
