/*
 * Drives the erase-progress, restore/restart and stopped pages, together with the erased-items
 * grid, inside the feature models of a real main window, with a simulated device behind the
 * controller. install() puts freshly built views on pages 1 to 9 of a model, connects their
 * SignalSwitchPage to the model's SwitchPage and hands the restart view to the model's singleton
 * before making the model current. Each test then emits CTaskCallback signals, or calls
 * reportErase, and reads the model's current page, the views' labels and the scripted boxes. init
 * requires an idle worker and no open modal, and installs a fresh process double. cleanup waits
 * for the worker and for queued notices after the window is gone. Tests that start device jobs
 * must call connectDevice before install.
 */
#include "CommonModule/ErasePages/CEraseDataWid.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ErasePages/EraseAllDataFinishedView.h"
#include "CommonModule/ErasePages/ErasingReturnView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmProgressBarGif.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "Controller/Controller.h"
#include "Controller/CtrlCallback.h"
#include "Controller/TaskCallback.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "MainView.h"
#include "MessageBoxAnswer.h"
#include "PhoneWindow.h"
#include "Platform/ProcessControl.h"
#include "TestDirFixture.h"
#include "UI_Framework/ZmModel.h"
#include "WorkerMessages.h"

#include "DeletionPicture.h"
#include "PageHost.h"
#include "SimPrivateData.h"

#include <SimControl.h>
#include <SimPrivateControl.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The one name a confirmed Stop on a restore page is expected to record in the process double's
// stoppedNames; stop() compares the recorded list with a list holding only this entry.
const char kBackupProcess[] = "ZureroRireduZed";
// The exact text of the question every Stop button asks; stop() compares it whole, so any change
// of wording in the views must be made here too.
const char kStopQuestion[] = "It may damage your data or device if you stop. Are you sure you want to stop now?";

using KeyMap = QMap<QString, bool>;

// The bridge's report of each erase-type key, as the controller emits it when the key's job ends.
void reportErase(const QString &key)
{
    // Each report is an emission of a signal on the CTaskCallback singleton, so whatever the pages
    // connected to that object reacts to it as it would to the controller.
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    // Keys map to pointer-to-member signals that take no arguments; the keys follow the erase-type
    // keys of the KeyMap, so keys such as "Line" or "Bookmark" have no report here.
    const QMap<QString, void (CTaskCallback::*)()> reports = {
        {QStringLiteral("Message"), &CTaskCallback::signalEraseSMSData},
        {QStringLiteral("Contact"), &CTaskCallback::signalEraseContactData},
        {QStringLiteral("Note"), &CTaskCallback::signalEraseNoteData},
        {QStringLiteral("LINE"), &CTaskCallback::signalEraseLineData},
        {QStringLiteral("Kik"), &CTaskCallback::signalEraseKikData},
        {QStringLiteral("KikAttachment"), &CTaskCallback::signalEraseKikAttachmentData},
        {QStringLiteral("Voice"), &CTaskCallback::signalEraseVoiceMemoData},
        {QStringLiteral("WeChat"), &CTaskCallback::signalEraseWeChatData},
    };
    // An unknown key marks the current test failed, and QVERIFY2 returns from this void helper
    // only; the message names the key that was not found.
    QVERIFY2(reports.contains(key), qPrintable(key));
    (bridge->*reports.value(key))();
}

// Builds the map the pages take: trueKeys map to true and falseKeys to false. A key in both lists
// ends up false, because QMap::insert in the second loop replaces the value from the first. Empty
// lists give an empty map.
KeyMap keyMap(const QStringList &trueKeys, const QStringList &falseKeys = QStringList())
{
    KeyMap map;
    for (const QString &key : trueKeys) {
        map.insert(key, true);
    }
    for (const QString &key : falseKeys) {
        map.insert(key, false);
    }
    return map;
}

// The grid's entries as "row:column name", entry columns counted 0 to 2.
QStringList gridEntries(CEraseDataWid *panel)
{
    // The layout is found by its object name; a panel without it gives a single marker entry, so
    // the comparison fails showing a readable list and nothing is dereferenced through a null
    // pointer.
    auto *grid = child<QGridLayout>(panel, "gridLayout");
    QStringList entries;
    if (!grid) {
        return {QStringLiteral("<no grid>")};
    }
    // Reads every row the layout reports, so empty cells at the end of the last row are passed
    // over and add no entry.
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < 3; ++column) {
            // Each entry takes four layout columns, the first two holding the tick and the icon
            // (see gridLayout) and the third the name, so entry column c has its name at layout
            // column 4*c+2; the second entry of a row, c = 1, is read at layout column 6.
            QLayoutItem *item = grid->itemAtPosition(row, 4 * column + 2);
            // A cell that holds no QLabel adds nothing, so an entry is counted only when its name
            // label exists.
            auto *name = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
            if (name) {
                // Produces text such as "1:0 Voice Memo", the form the _data rows spell out.
                entries << QStringLiteral("%1:%2 %3").arg(row).arg(column).arg(name->text());
            }
        }
    }
    return entries;
}

// The pages one test drives, as install() fills them. A pointer install does not set stays null:
// for the fragments model erase is never set, so tests of that model use only restart and stopped.
struct Pages
{
    // The feature's widget on the main stack, at the index install was given.
    ZmModel *model = nullptr;
    DeviceRestartView *erase = nullptr;   // page 4 (models 2 and 3)
    DeviceRestartView *restart = nullptr; // page 5
    ErasingReturnView *stopped = nullptr; // page 7 (page 6 in model 4)
};

} // namespace

// The erased-items grid, the stopped page and the erase progress and restore pages, in the real
// main window's models; the restart round trip against the simulated device.
class TestEraseExecPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test: installs the worker message handling and the test skin before a
    // window is built.
    void initTestCase();
    void init();
    void cleanup();

    // Erased-items grid.
    void gridLayout_data();
    void gridLayout();
    void gridTitle_data();
    void gridTitle();
    void hidingEmptiesTheGrid();

    // Stopped page.
    void stoppedPageEnablesTabsAndGoesHome();

    // Erase progress.
    void completion_data();
    void completion();
    void messageAndContactPostOneRestore();
    void otherModelReportsAreDropped();
    void emptyRunCompletesAtOnce_data();
    void emptyRunCompletesAtOnce();
    void reportsAfterStopChangeNothing();
    void weChatCompletesAfterItsLastAccount();
    void failedJobMarksTheRun_data();
    void failedJobMarksTheRun();
    void stop_data();
    void stop();
    void stoppedPageFollowsTheCutErase_data();
    void stoppedPageFollowsTheCutErase();
    void leavingWhileCancellingDropsTheStoppedPage();

    // Restore and restart.
    void restoreProgress_data();
    void restoreProgress();
    void restartNotice_data();
    void restartNotice();
    void restoreFailure_data();
    void restoreFailure();
    void statusLineClearsTheStrip_data();
    void statusLineClearsTheStrip();
    void watchdogWarnsAndKeepsRunning();
    void watchdogWarningAnsweredByThePhone();
    void leavingResetsTheLook();
    void noticesOfAStoppedRunAreIgnored_data();
    void noticesOfAStoppedRunAreIgnored();

    // The main window's side of the restart.
    void restartRoundTrip();

    // The finished page of each feature.
    void finishedPageSetUpHint_data();
    void finishedPageSetUpHint();

    void screenshots();

private:
    // Looked up by object name on every call, so it finds the stack of the window as rebuilt for
    // the current test.
    QStackedWidget *stack() const;
    ZmTabControlWidget *tabs() const;
    // No page or work holds the tab lock (the tabs show it only with a phone connected).
    bool tabsUnlocked() const;
    // Static, and returns -1 when the model has no direct child stack, so a check against a page
    // number fails visibly.
    static int currentPage(ZmModel *model);
    // Counts how often one job name was started since the list was last cleared.
    static int startedJobs(const char *operation);
    void connectDevice();
    // Fills pages 1 to 9 of the model at index with stand-ins and the pages under test, hands the
    // restart page to the model and makes the model current.
    Pages install(ModelIndex index);

    // Created anew in init and released last in cleanup, after the window is gone and the worker
    // is idle.
    std::unique_ptr<TestDirFixture> m_dir;
    // One window object serves all tests; init and cleanup build it up and tear it down around
    // each test.
    PhoneWindow m_window;
    // Records process stops; it is reset in init and handed to ProcessControl before the window is
    // shown.
    ProcessControl::Double m_processes;
};

void TestEraseExecPages::initTestCase()
{
    // Installed once for the whole run, before the first window exists.
    WorkerMessages::install();
    SetUpTestSkin();
}

void TestEraseExecPages::init()
{
    // A fresh directory fixture for each test, so files written by one test are not there for the
    // next.
    m_dir = std::make_unique<TestDirFixture>();
    // Each test starts from a device with no job running and no box open: a notice of an earlier
    // test's job would reach this test's pages (a restore failure opens a box nothing answers).
    QVERIFY(CController::GetInstance()->IsWorkerIdle());
    QVERIFY(!QApplication::activeModalWidget());
    // The window is built before the process double is installed and is shown only after the
    // device settings below are made.
    m_window.init();
    // A stop of the backup process is recorded, never done to a process of the user.
    m_processes = ProcessControl::Double();
    ProcessControl::setDouble(&m_processes);
    // The simulated device starts each test with its backup-process setting off, so a setting from
    // an earlier test does not carry over.
    SimControl::setBackupProcessUsed(false);
    m_window.show();
}

void TestEraseExecPages::cleanup()
{
    // Tearing the window down first removes the pages this test installed before the wait for the
    // worker begins.
    m_window.cleanup();
    // A job the test posted (a restore, a fill) may still run: the removed device ends it at its
    // next notice. Its reports go nowhere once this test's pages are gone, so none is left for the
    // next test.
    QTRY_VERIFY_WITH_TIMEOUT(CController::GetInstance()->IsWorkerIdle(), 30000);
    // Runs after the idle check, and processEvents after that, so notices the last job queued are
    // delivered now while no page of this test listens.
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    // Released only after the worker is idle, so no job of this test is still running when the
    // directory goes.
    m_dir.reset();
}

QStackedWidget *TestEraseExecPages::stack() const
{
    // The window's feature models are the pages of this stack, one per ModelIndex, which is why
    // install and finishedPageSetUpHint index it with ModelIndex values.
    return m_window->findChild<QStackedWidget *>(QStringLiteral("widgetMain"));
}

ZmTabControlWidget *TestEraseExecPages::tabs() const
{
    // Used only by screenshots(), to show the tab the captured pages belong to as current.
    return m_window->findChild<ZmTabControlWidget *>(QStringLiteral("widgetLeft"));
}

bool TestEraseExecPages::tabsUnlocked() const
{
    // Reads the window's lock state; the tab buttons themselves show it only while a phone is
    // connected, so tests check the lock rather than the buttons.
    return !m_window->TabsLocked();
}

int TestEraseExecPages::currentPage(ZmModel *model)
{
    // FindDirectChildrenOnly picks the model's own page stack, not a QStackedWidget nested inside
    // one of its pages.
    auto *pages = model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return pages ? pages->currentIndex() : -1;
}

int TestEraseExecPages::startedJobs(const char *operation)
{
    // The simulated device's list of started job names; counting one name, such as "Restore:1",
    // tells how often that job was posted since the last clearStartedJobs.
    const std::vector<std::string> started = SimControl::startedJobs();
    return int(std::count(started.begin(), started.end(), std::string(operation)));
}

void TestEraseExecPages::connectDevice()
{
    // Attaches the simulated device at slot 0; the window answers by making the one-key-clear
    // feature current, which the QTRY waits for.
    SimControl::attach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    // Jobs started by the connection itself are cleared, so startedJobs later counts only what the
    // test caused.
    SimControl::clearStartedJobs();
}

Pages TestEraseExecPages::install(ModelIndex index)
{
    Pages pages;
    // The stack's page index equals the ModelIndex value, so the feature's model is read straight
    // from it.
    pages.model = qobject_cast<ZmModel *>(stack()->widget(index));
    const bool fragments = index == eEraseFragmentDataModel;
    // The fragments model has built its own pages: the test drives those.
    if (fragments) {
        auto *stackOfPages = pages.model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
        // The fragments model keeps its restart view on its singleton and its stopped page at
        // index 6 of its own stack; pages.erase stays null on this path.
        pages.restart = ZmEraseFragmentDataModel::GetInstance()->pDeviceRestartView;
        pages.stopped = qobject_cast<ErasingReturnView *>(stackOfPages->widget(6));
        m_window->SwitchModel(index);
        return pages;
    }
    // Page 0, the model's start page, is left as built; each of pages 1 to 9 is handed to the
    // model with AddWidget at its index.
    for (int i = 1; i <= 9; ++i) {
        CCustomWidget *page = nullptr;
        if (i == 4) {
            // Pages 4 and 5 are the same class in two modes: the erase progress on page 4 and the
            // restore and restart on page 5.
            page = pages.erase = new DeviceRestartView(index, eEraseProcessType);
        } else if (i == 5) {
            page = pages.restart = new DeviceRestartView(index, eRestartType);
        } else if (i == 7) {
            page = pages.stopped = new ErasingReturnView;
            pages.stopped->SetReturnShowImage(0);
            // The stopped page's own page switches go to the model, so its home button can bring
            // the model back to page 0, as stoppedPageEnablesTabsAndGoesHome checks twice.
            connect(pages.stopped, &ErasingReturnView::SignalSwitchPage, pages.model, &ZmModel::SwitchPage);
        } else {
            page = new CCustomWidget;
        }
        pages.model->AddWidget(i, page);
    }
    // Both progress views ask for a new page through SignalSwitchPage; completion() counts these
    // signals and then checks the page the model actually shows.
    for (DeviceRestartView *page : {pages.erase, pages.restart}) {
        if (page) {
            connect(page, &DeviceRestartView::SignalSwitchPage, pages.model, &ZmModel::SwitchPage);
        }
    }
    // These two models address their restart page through their singleton's pDeviceRestartView, so
    // the view built here is handed over to be the one their restore notices reach.
    switch (index) {
    case eEraseDeletedDataModel:
        ZmEraseDeletedFilesModel::GetInstance()->pDeviceRestartView = pages.restart;
        break;
    case eErasePrivateDataModel:
        ZmErasePrivateDataModel::GetInstance()->pDeviceRestartView = pages.restart;
        break;
    default:
        break;
    }
    // Made current only after every page and connection exists.
    m_window->SwitchModel(index);
    return pages;
}

void TestEraseExecPages::gridLayout_data()
{
    // Keys mapped to true, keys mapped to false, and the expected entries as gridEntries formats
    // them.
    QTest::addColumn<QStringList>("selected");
    QTest::addColumn<QStringList>("notSelected");
    QTest::addColumn<QStringList>("entries");

    // Four true keys fill a row of three and start a second; the expected order comes from the
    // grid's own key order, not from the order of this list.
    QTest::newRow("four keys: three in the first row, one in the second")
        << QStringList{"Voice", "Message", "Note", "Contact"} << QStringList()
        << QStringList{"0:0 Contact", "0:1 Message", "0:2 Note", "1:0 Voice Memo"};
    QTest::newRow("laid out in key order, whatever the map's order")
        << QStringList{"WhatsApp", "Contact", "Bookmark"} << QStringList()
        << QStringList{"0:0 Bookmark", "0:1 Contact", "0:2 WhatsApp"};
    // The "Calendar&Reminder" key is shown as "Calendar, Reminder" and is placed before Call
    // History.
    QTest::newRow("calendar before call history") << QStringList{"Call History", "Calendar&Reminder"} << QStringList()
                                                  << QStringList{"0:0 Calendar, Reminder", "0:1 Call History"};
    // Only "LINE" is a known key; "Line" takes no cell and leaves no gap, so Voice Memo moves up
    // to column 1.
    QTest::newRow("a key the table lacks takes no cell")
        << QStringList{"Line", "LINE", "Voice"} << QStringList() << QStringList{"0:0 LINE", "0:1 Voice Memo"};
    QTest::newRow("false values are left out")
        << QStringList{"Note"} << QStringList{"Message", "Bookmark"} << QStringList{"0:0 Note"};
    // Every row uses the private-data index, yet the app names of the fragments feature still get
    // cells.
    QTest::newRow("app names of the fragments feature")
        << QStringList{"YouTube", "Chrome", "Tango", "Kik"} << QStringList()
        << QStringList{"0:0 Chrome", "0:1 Kik", "0:2 Tango", "1:0 YouTube"};
    // An empty map lays out nothing, and gridEntries then returns an empty list.
    QTest::newRow("an empty map") << QStringList() << QStringList() << QStringList();
}

void TestEraseExecPages::gridLayout()
{
    QFETCH(QStringList, selected);
    QFETCH(QStringList, notSelected);
    QFETCH(QStringList, entries);

    // A panel built on its own, outside any window, so only InitGridLayout puts anything into its
    // grid.
    CEraseDataWid panel;
    KeyMap map = keyMap(selected, notSelected);
    const KeyMap before = map;
    // The map is passed by pointer; the comparison with before checks that laying out the grid
    // leaves the caller's map unchanged.
    panel.InitGridLayout(eErasePrivateDataModel, &map);
    QCOMPARE(gridEntries(&panel), entries);
    QCOMPARE(map, before);
    // Every entry has its tick and its icon.
    auto *grid = child<QGridLayout>(&panel, "gridLayout");
    for (int row = 0; row < grid->rowCount(); ++row) {
        // Twelve layout columns cover three entries of four columns each; a column % 4 below 2
        // holds a picture, so layout column 5, for example, is the icon of entry 1.
        for (int column = 0; column < 12; ++column) {
            QLayoutItem *item = grid->itemAtPosition(row, column);
            if (item && column % 4 < 2) {
                auto *picture = qobject_cast<QLabel *>(item->widget());
                // Qt::ReturnByValue returns a QPixmap copy; a null pixmap means the label was
                // given no picture.
                QVERIFY(picture && !picture->pixmap(Qt::ReturnByValue).isNull());
            }
        }
    }
}

void TestEraseExecPages::gridTitle_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::newRow("Erase Deleted Files") << int(eEraseDeletedDataModel) << "Erasing the selected data:";
    QTest::newRow("Erase Private Data") << int(eErasePrivateDataModel) << "Erasing the selected data:";
    QTest::newRow("Erase Private Fragments") << int(eEraseFragmentDataModel) << "Erasing the selected app fragments:";
}

void TestEraseExecPages::gridTitle()
{
    QFETCH(int, index);
    QFETCH(QString, title);
    // In these rows the title depends on the feature index alone; a single key gives the grid an
    // entry to lay out.
    CEraseDataWid panel;
    KeyMap map = keyMap({QStringLiteral("Message")});
    panel.InitGridLayout(static_cast<ModelIndex>(index), &map);
    QCOMPARE(labelText(&panel, "labelTitle"), title);
}

void TestEraseExecPages::hidingEmptiesTheGrid()
{
    CEraseDataWid panel;
    // The labels that belong to the panel's form before any grid entry exists: the count hiding
    // must return to.
    const int formLabels = panel.findChildren<QLabel *>().size();
    KeyMap five = keyMap({"Message", "Contact", "Note", "Voice", "Bookmark"});
    panel.InitGridLayout(eEraseDeletedDataModel, &five);
    panel.show();
    // Five keys: three entries in row 0 and two in row 1.
    QCOMPARE(gridEntries(&panel).size(), 5);

    // Hiding must empty the grid and delete its labels, so the checks below find no items and only
    // the form's labels.
    panel.hide();
    auto *grid = child<QGridLayout>(&panel, "gridLayout");
    QVERIFY(grid);
    QCOMPARE(grid->count(), 0);
    QCOMPARE(panel.findChildren<QLabel *>().size(), formLabels);

    // A fill after hiding starts again at row 0, column 0, and not after the five earlier entries.
    KeyMap one = keyMap({QStringLiteral("Voice")});
    panel.InitGridLayout(eEraseDeletedDataModel, &one);
    panel.show();
    QCOMPARE(gridEntries(&panel), QStringList{"0:0 Voice Memo"});
}

void TestEraseExecPages::stoppedPageEnablesTabsAndGoesHome()
{
    const Pages pages = install(eErasePrivateDataModel);
    // Both pictures of the stopped page must be loaded and must have the fixed size of 81 by 136.
    for (QLabel *picture : {child<QLabel>(pages.stopped, "label_4"), child<QLabel>(pages.stopped, "label_3")}) {
        QVERIFY(picture && !picture->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(picture->size(), QSize(81, 136));
    }
    QCOMPARE(labelText(pages.stopped, "label"), QStringLiteral("Stopped by user"));

    // Two rounds check that the page works again after its home button has been used once.
    for (int round = 0; round < 2; ++round) {
        pages.model->SwitchPage(4);
        // Locks the tabs as a running job does; showing page 7 must undo the lock.
        m_window->SetControlWidgetEnabled(false);
        QVERIFY(!tabsUnlocked());
        pages.model->SwitchPage(7);
        QVERIFY(tabsUnlocked());

        auto *home = child<QPushButton>(pages.stopped, "pushButton");
        QVERIFY(home);
        // The home button's page switch reaches the model through the connection made in
        // install().
        QTest::mouseClick(home, Qt::LeftButton);
        QCOMPARE(currentPage(pages.model), 0);
    }
}

void TestEraseExecPages::completion_data()
{
    // posted and notPosted form the run's KeyMap, reports are the categories that report, and
    // completes says whether the run moves on to page 5.
    QTest::addColumn<QStringList>("posted");
    QTest::addColumn<QStringList>("notPosted");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<bool>("completes");

    QTest::newRow("Message and Contact: Contact alone")
        << QStringList{"Message", "Contact"} << QStringList() << QStringList{"Contact"} << false;
    QTest::newRow("Message and Contact: both")
        << QStringList{"Message", "Contact"} << QStringList() << QStringList{"Contact", "Message"} << true;
    QTest::newRow("a false key is not waited for")
        << QStringList{"Message"} << QStringList{"Note"} << QStringList{"Message"} << true;
    // Reports of other categories do not count toward LINE, so the run stays open.
    QTest::newRow("LINE waits for its own report")
        << QStringList{"LINE"} << QStringList() << QStringList{"Message", "Kik"} << false;
    QTest::newRow("LINE reported") << QStringList{"LINE"} << QStringList() << QStringList{"LINE"} << true;
    QTest::newRow("a key outside the table is not waited for")
        << QStringList{"Line", "Voice"} << QStringList() << QStringList{"Voice"} << true;
    // Kik and KikAttachment are separate reports; the attachment's report leaves Kik open.
    QTest::newRow("the report of another category")
        << QStringList{"Kik"} << QStringList() << QStringList{"KikAttachment"} << false;
}

void TestEraseExecPages::completion()
{
    QFETCH(QStringList, posted);
    QFETCH(QStringList, notPosted);
    QFETCH(QStringList, reports);
    QFETCH(bool, completes);

    const Pages pages = install(eEraseDeletedDataModel);
    KeyMap map = keyMap(posted, notPosted);
    // The run's categories are handed to the erase page before it is shown.
    pages.erase->ResetData(&map);
    pages.model->SwitchPage(4);
    // The spy is made after SwitchPage(4), so it counts only the switches the reports cause.
    QSignalSpy switched(pages.erase, &DeviceRestartView::SignalSwitchPage);
    for (const QString &key : reports) {
        reportErase(key);
    }
    // Lets queued reactions to the reports run before the counts are read.
    QCoreApplication::processEvents();
    QCOMPARE(switched.count(), completes ? 1 : 0);
    // A completed run moves the model from the erase page 4 to the restore page 5; an open one
    // stays on 4.
    QCOMPARE(currentPage(pages.model), completes ? 5 : 4);
}

// The restore is posted once, after the last posted category, however often the categories report.
void TestEraseExecPages::messageAndContactPostOneRestore()
{
    connectDevice();
    SimControl::setRestartTimings(-1, -1, -1);
    const Pages pages = install(eEraseDeletedDataModel);
    KeyMap map = keyMap({"Message", "Contact"});
    pages.erase->ResetData(&map);
    pages.model->SwitchPage(4);
    // The progress page's grid lists the posted keys in key order, Contact before Message.
    QCOMPARE(gridEntries(child<CEraseDataWid>(pages.erase, "widget_restart")),
             (QStringList{"0:0 Contact", "0:1 Message"}));
    QSignalSpy switched(pages.erase, &DeviceRestartView::SignalSwitchPage);

    reportErase(QStringLiteral("Contact"));
    QCOMPARE(switched.count(), 0);
    reportErase(QStringLiteral("Message"));
    QCOMPARE(switched.count(), 1);
    // The one switch asks for page 5, the restore page.
    QCOMPARE(switched.first().at(0).toInt(), 5);
    // Repeated reports after completion, in any order, must neither switch again nor post a second
    // restore.
    for (const char *key : {"Message", "Contact", "Message"}) {
        reportErase(QLatin1String(key));
    }
    QCOMPARE(switched.count(), 1);
    // The restore runs as a job of the simulated device, so its start is waited for with QTRY;
    // exactly one must have started.
    QTRY_COMPARE(startedJobs("Restore:1"), 1);
    QCOMPARE(currentPage(pages.model), 5);
}

void TestEraseExecPages::otherModelReportsAreDropped()
{
    const Pages deleted = install(eEraseDeletedDataModel);
    // Installing the private-data model second makes it the current feature.
    const Pages privateData = install(eErasePrivateDataModel);
    KeyMap map = keyMap({QStringLiteral("Message")});
    deleted.erase->ResetData(&map);
    privateData.erase->ResetData(&map);
    privateData.model->SwitchPage(4);
    QSignalSpy deletedSwitched(deleted.erase, &DeviceRestartView::SignalSwitchPage);
    QSignalSpy privateSwitched(privateData.erase, &DeviceRestartView::SignalSwitchPage);

    // Only the progress page of the current model reacts to the report.
    reportErase(QStringLiteral("Message"));
    QCOMPARE(privateSwitched.count(), 1);
    QCOMPARE(deletedSwitched.count(), 0);

    // The dropped report left the other model's category open.
    m_window->SwitchModel(eEraseDeletedDataModel);
    // Showing the deleted-files erase page again must not by itself complete the category the
    // dropped report left open.
    deleted.model->SwitchPage(4);
    QCoreApplication::processEvents();
    QCOMPARE(deletedSwitched.count(), 0);
    // Now current, the deleted-files page completes on the same report that was dropped before.
    reportErase(QStringLiteral("Message"));
    QCOMPARE(deletedSwitched.count(), 1);
}

void TestEraseExecPages::emptyRunCompletesAtOnce_data()
{
    QTest::addColumn<QStringList>("notPosted");
    QTest::newRow("empty map") << QStringList();
    QTest::newRow("only false values") << QStringList{"Message", "Voice"};
}

// Nothing to wait for: the run goes on to the restore once the confirmation page has shown page 4.
void TestEraseExecPages::emptyRunCompletesAtOnce()
{
    QFETCH(QStringList, notPosted);
    const Pages pages = install(eErasePrivateDataModel);
    // No key is true, so no category will ever report.
    KeyMap map = keyMap(QStringList(), notPosted);
    QSignalSpy switched(pages.erase, &DeviceRestartView::SignalSwitchPage);
    pages.erase->ResetData(&map);
    // ResetData alone does not move on; the run waits until page 4 has been shown.
    QCOMPARE(switched.count(), 0);
    pages.model->SwitchPage(4);
    QCOMPARE(labelText(pages.erase, "labelTitle"), QStringLiteral("Erasing the selected data:"));
    QVERIFY(gridEntries(child<CEraseDataWid>(pages.erase, "widget_restart")).isEmpty());
    // QTRY, because the step to page 5 may come after the switch to page 4 has returned.
    QTRY_COMPARE(currentPage(pages.model), 5);
    QCOMPARE(switched.count(), 1);
}

// After a confirmed Stop, the reports of the stopped run post no restore; a new run starts afresh.
void TestEraseExecPages::reportsAfterStopChangeNothing()
{
    const Pages pages = install(eErasePrivateDataModel);
    KeyMap map = keyMap({"Message", "Contact"});
    pages.erase->ResetData(&map);
    pages.model->SwitchPage(4);
    reportErase(QStringLiteral("Contact"));
    // pushButton_2 is the progress page's Stop; answering Yes to its question stops the run and
    // shows page 7.
    clickAnswering(ZmMessageBox::eYes, child<QPushButton>(pages.erase, "pushButton_2"));
    QCOMPARE(currentPage(pages.model), 7);

    // The spy is made after the Stop, so it counts only what the stopped run's late reports and
    // the new run cause.
    QSignalSpy switched(pages.erase, &DeviceRestartView::SignalSwitchPage);
    reportErase(QStringLiteral("Message"));
    reportErase(QStringLiteral("Contact"));
    QCOMPARE(switched.count(), 0);
    QCOMPARE(currentPage(pages.model), 7);

    KeyMap next = keyMap({QStringLiteral("Note")});
    // A new map starts a new run, which its own report completes even though the stopped run never
    // did.
    pages.erase->ResetData(&next);
    pages.model->SwitchPage(4);
    reportErase(QStringLiteral("Note"));
    QCOMPARE(switched.count(), 1);
    QCOMPARE(currentPage(pages.model), 5);
}

// Three WeChat accounts erased with progress notices: the category completes when the last
// account's job has ended, never at a progress notice, and reports once.
void TestEraseExecPages::weChatCompletesAfterItsLastAccount()
{
    connectDevice();
    SimControl::setRestartTimings(-1, -1, -1);
    SimControl::setEraseProgressSteps(2);
    // The erase of deleted remnants does not look at the identifiers, but an account is posted only
    // with some: each gets its own (the demo's third account holds no conversation).
    QMap<quint64, std::vector<unsigned long long>> accounts;
    // Each account is keyed by its id and posted with a one-element list holding that same id.
    for (IWechatAccount *account : SimPrivateData::weChatAccounts()) {
        accounts.insert(SimPrivateData::idOf(account), {SimPrivateData::idOf(account)});
    }
    QCOMPARE(accounts.size(), 3);
    // Cleared so that the log's size counts only this test's WeChat jobs.
    SimControl::clearEraseLog();

    // The erase log gets a job's entry just before its final notification.
    QMutex mutex;
    QList<size_t> jobsEndedAtReport;
    // The connection's context object: the connection ends when watcher is destroyed at the end of
    // the test.
    QObject watcher;
    connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalEraseWeChatData, &watcher,
        [&] {
            QMutexLocker locker(&mutex);
            jobsEndedAtReport << SimControl::eraseLog().size();
        },
        Qt::DirectConnection);

    const Pages pages = install(eErasePrivateDataModel);
    KeyMap map = keyMap({QStringLiteral("WeChat")});
    // The WeChat job is posted on the controller before the erase page has its run and is shown.
    CController::GetInstance()->PostEraseWeChatDataTask(ERASE_TYPE_DELETED, accounts);
    pages.erase->ResetData(&map);
    pages.model->SwitchPage(4);

    QTRY_COMPARE(currentPage(pages.model), 5);
    QTRY_COMPARE(startedJobs("Restore:1"), 1);
    // Locked only after both waits, so a report made by the worker meanwhile cannot change the
    // list during the read.
    QMutexLocker locker(&mutex);
    // One report, made once all three accounts' log entries exist, gives {3}; a report after each
    // account would give {1, 2, 3}.
    QCOMPARE(jobsEndedAtReport, QList<size_t>{3});
}

void TestEraseExecPages::failedJobMarksTheRun_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("failed");
    QTest::newRow("before its category's report") << "running" << true;
    QTest::newRow("while another model is current") << "other model" << false;
    QTest::newRow("after the run was stopped") << "stopped" << false;
    QTest::newRow("in the run before: a new run starts clean") << "run before" << false;
}

// A failed erase job of the run the page waits for marks the run failed (with the device's code);
// the run still goes on to its restore. Failures of another feature, of a stopped run or of an
// earlier run leave the run as it is.
void TestEraseExecPages::failedJobMarksTheRun()
{
    QFETCH(QString, when);
    QFETCH(bool, failed);
    const Pages pages = install(eErasePrivateDataModel);
    KeyMap map = keyMap({"Message", "Contact"});
    pages.erase->ResetData(&map);
    pages.model->SwitchPage(4);
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    if (when == QLatin1String("other model")) {
        m_window->SwitchModel(eEraseDeletedDataModel);
    } else if (when == QLatin1String("stopped")) {
        clickAnswering(ZmMessageBox::eYes, child<QPushButton>(pages.erase, "pushButton_2"));
        QCOMPARE(currentPage(pages.model), 7);
    }
    // The failure, -36, is sent before the category report; whether it counts depends on the state
    // set up just above.
    emit bridge->signalEraseJobFailed(-36);
    reportErase(QStringLiteral("Message"));
    // In the "run before" case the failure marked the first run; ResetData must clear it for the
    // second.
    if (when == QLatin1String("run before")) {
        QVERIFY(pages.erase->EraseFailed());
        pages.erase->ResetData(&map);
        pages.model->SwitchPage(4);
        reportErase(QStringLiteral("Message"));
    }
    QCOMPARE(pages.erase->EraseFailed(), failed);
    QCOMPARE(pages.erase->EraseFailureCode(), failed ? -36 : 0);
    // Only in the two cases of a current run is the page still on 4 with Contact open.
    if (when == QLatin1String("running") || when == QLatin1String("run before")) {
        // The failure does not hold the run: the last report still leads to the restore page.
        QCOMPARE(currentPage(pages.model), 4);
        reportErase(QStringLiteral("Contact"));
        QCOMPARE(currentPage(pages.model), 5);
        QCOMPARE(pages.erase->EraseFailed(), failed);
    }
    // Clears the controller's cancel flag a Stop may have set, so no later test starts with it
    // set.
    CController::GetInstance()->m_nCancelTaskFlag.store(0);
}

void TestEraseExecPages::stop_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("nextPage");

    QTest::newRow("erase progress of model 3, No") << int(eErasePrivateDataModel) << 4 << int(ZmMessageBox::eNo) << 4;
    QTest::newRow("erase progress of model 3, Yes") << int(eErasePrivateDataModel) << 4 << int(ZmMessageBox::eYes) << 7;
    QTest::newRow("restore of model 3, Yes") << int(eErasePrivateDataModel) << 5 << int(ZmMessageBox::eYes) << 7;
    QTest::newRow("restore of model 4, No") << int(eEraseFragmentDataModel) << 5 << int(ZmMessageBox::eNo) << 5;
    // The fragments model first shows a cancelling look on page 5 and moves to its stopped page 6
    // later.
    QTest::newRow("restore of model 4, Yes: cancelling, then the stopped page")
        << int(eEraseFragmentDataModel) << 5 << int(ZmMessageBox::eYes) << 6;
}

void TestEraseExecPages::stop()
{
    QFETCH(int, index);
    QFETCH(int, page);
    QFETCH(int, answer);
    QFETCH(int, nextPage);

    const Pages pages = install(static_cast<ModelIndex>(index));
    // Both views have the Stop button pushButton_2: page 4 is the erase view, page 5 the restore
    // view.
    DeviceRestartView *view = page == 4 ? pages.erase : pages.restart;
    if (page == 4) {
        KeyMap map = keyMap({QStringLiteral("Message")});
        // Only the erase page gets a run; one open Message key keeps it from moving on to page 5
        // by itself, as an empty run would.
        view->ResetData(&map);
    }
    pages.model->SwitchPage(page);
    m_window->SetControlWidgetEnabled(false);
    // A short cancel delay, so the QTRY below does not wait long for the fragments' stopped page.
    view->SetCancelDelayInterval(10);
    // Read before the click: a Yes must raise the callback generation by exactly one, a No must
    // leave it as it was.
    const unsigned generation = g_nCallbackCancelGeneration.load();
    CController::GetInstance()->m_nCancelTaskFlag.store(0);

    const QList<ModalScript::Shown> shown = clickAnswering(answer, child<QPushButton>(view, "pushButton_2"));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("Warning"));
    QCOMPARE(shown.first().text, QLatin1String(kStopQuestion));
    QCOMPARE(shown.first().buttons, int(ZmMessageBox::eYes | ZmMessageBox::eNo));

    const bool yes = answer == ZmMessageBox::eYes;
    const bool restore = page == 5;
    QCOMPARE(g_nCallbackCancelGeneration.load(), generation + (yes ? 1 : 0));
    // The 2 bit of the cancel flag is expected only when a restore is stopped; stopping an erase
    // leaves it clear.
    QCOMPARE(bool(CController::GetInstance()->m_nCancelTaskFlag.load() & 2), yes && restore);
    // Only a confirmed Stop of a restore records the stop of the process named in kBackupProcess.
    QCOMPARE(m_processes.stoppedNames, (yes && restore ? QStringList{kBackupProcess} : QStringList()));
    // The tabs are unlocked exactly when the Stop was confirmed.
    QCOMPARE(tabsUnlocked(), yes);
    // Before the delay ends, the fragments page stays on 5 with the cancelling text and no Stop
    // button.
    if (yes && index == eEraseFragmentDataModel) {
        QCOMPARE(currentPage(pages.model), 5);
        QCOMPARE(labelText(view, "labelInfo_2"), QStringLiteral("Cancelling, please wait a moment ..."));
        QVERIFY(!isShown(view, "pushButton_2"));
    }
    QTRY_COMPARE(currentPage(pages.model), nextPage);
    CController::GetInstance()->m_nCancelTaskFlag.store(0);
}

void TestEraseExecPages::stoppedPageFollowsTheCutErase_data()
{
    QTest::addColumn<int>("type"); // the notice the running erase gives after the Stop
    QTest::addColumn<qint64>("done");
    QTest::addColumn<bool>("ofThisRun");
    QTest::addColumn<QString>("deletion");
    // done is the count of items the notice reports as removed; in the failure row it carries the
    // failure code.
    QTest::newRow("progress with items done") << 18 << qint64(4) << true << QStringLiteral("success");
    QTest::newRow("progress before the first item") << 18 << qint64(0) << true << QStringLiteral("failed");
    QTest::newRow("its end") << 99 << qint64(12) << true << QStringLiteral("success");
    QTest::newRow("its failure") << 98 << qint64(-10) << true << QStringLiteral("failed");
    QTest::newRow("a job of the run before") << 18 << qint64(4) << false << QStringLiteral("failed");
}

// The erase running at a Stop tells what it removed at its next notice, which is answered with a
// cancel after the stopped page is shown: the page's picture follows it.
void TestEraseExecPages::stoppedPageFollowsTheCutErase()
{
    QFETCH(int, type);
    QFETCH(qint64, done);
    QFETCH(bool, ofThisRun);
    QFETCH(QString, deletion);

    const Pages pages = install(eErasePrivateDataModel);
    // The stopped page asks the erase page whether anything was erased and shows "success" or
    // "failed" by that answer.
    pages.stopped->SetDeletionQuery([erase = pages.erase] { return erase->ErasedSome(); });
    // The first BeginRun and the callback made under it form an earlier run; only the second mark
    // goes to the page, so only running belongs to the run the page follows.
    CCtrlEraseCallback::BeginRun();
    CCtrlEraseSMSDataCallback earlier(&CTaskCallback::OnEraseSMSDataTask);
    EraseRunMark run = CCtrlEraseCallback::BeginRun();
    CCtrlEraseSMSDataCallback running(&CTaskCallback::OnEraseSMSDataTask);
    KeyMap map = keyMap({QStringLiteral("Message")});
    pages.erase->ResetData(&map, std::move(run));
    pages.model->SwitchPage(4);
    clickAnswering(ZmMessageBox::eYes, child<QPushButton>(pages.erase, "pushButton_2"));
    QCOMPARE(currentPage(pages.model), 7);
    QCOMPARE(deletionPicture(pages.stopped), QStringLiteral("failed"));

    CCtrlEraseSMSDataCallback &job = ofThisRun ? running : earlier;
    // Every notice here is answered with -1, the cancel after a Stop; 10 is the total passed along
    // with done.
    QCOMPARE(job.OnStateChange(static_cast<CallBackType>(type), static_cast<uint64_t>(done), 10, nullptr), -1);
    QCoreApplication::processEvents();
    // Progress with 4 items done, or the end, shows "success"; progress with 0 done, a failure, or
    // a notice from the earlier run keep "failed".
    QCOMPARE(deletionPicture(pages.stopped), deletion);
    QCOMPARE(currentPage(pages.model), 7);
}

// The device is removed while the fragments' stop shows its cancelling look: every model goes back
// to its start page, and the stopped page must not follow later.
void TestEraseExecPages::leavingWhileCancellingDropsTheStoppedPage()
{
    const Pages pages = install(eEraseFragmentDataModel);
    pages.model->SwitchPage(5);
    clickAnswering(ZmMessageBox::eYes, child<QPushButton>(pages.restart, "pushButton_2"));
    // The Yes puts the fragments' restart view into its cancelling state.
    QVERIFY(pages.restart->IsCancelling());

    // Going to page 0, as a device removal does for every model, must end the cancelling state.
    pages.model->SwitchPage(0);
    QVERIFY(!pages.restart->IsCancelling());
    QCOMPARE(currentPage(pages.model), 0);
    CController::GetInstance()->m_nCancelTaskFlag.store(0);
}

void TestEraseExecPages::restoreProgress_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");
    QTest::newRow("42 %") << 42 << 42;
    QTest::newRow("100 % shows 99") << 100 << 99;
}

void TestEraseExecPages::restoreProgress()
{
    QFETCH(int, value);
    QFETCH(int, shown);
    const Pages pages = install(eErasePrivateDataModel);
    pages.model->SwitchPage(5);
    // A progress notice of the restore, the first argument being the progress type used by
    // statusLineClearsTheStrip as well; 100 is shown as 99.
    emit CTaskCallback::GetInstance()->signalRestoreDevData(75, value);
    auto *panel = child<ZmProgressBarGif>(pages.restart, "widget_3");
    QVERIFY(panel);
    auto *bar = child<QProgressBar>(panel, "progressBar");
    QVERIFY(bar);
    QCOMPARE(bar->value(), shown);
    // The label reads the same number as the bar with a percent sign and no space, such as "42%".
    QCOMPARE(labelText(panel, "label"), QStringLiteral("%1%").arg(shown));
}

void TestEraseExecPages::restartNotice_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("nextStep");

    const QString fill = QStringLiteral("Next Process: Unrecoverable Erasure");
    const QString finish = QStringLiteral("Next Process: Finish");
    for (int level : {0, 1, 2}) {
        for (int index : {int(eEraseDeletedDataModel), int(eErasePrivateDataModel), int(eEraseFragmentDataModel)}) {
            // The fragments feature always finishes next; the other two go on to a fill pass
            // unless the level is 2, so level 1 with deleted files expects "Unrecoverable
            // Erasure".
            const QString next = (level == 2 || index == eEraseFragmentDataModel) ? finish : fill;
            QTest::addRow("level %d, model %d", level, index) << level << index << next;
        }
    }
}

void TestEraseExecPages::restartNotice()
{
    QFETCH(int, level);
    QFETCH(int, index);
    QFETCH(QString, nextStep);

    // Building the model's pages reads the level file, so the level is set once they are built.
    const Pages pages = install(static_cast<ModelIndex>(index));
    // The static level the restart notice reads to choose the next step.
    MainView::s_iSetLevel = level;
    pages.model->SwitchPage(5);
    // Before the notice, page 5 names the restart as its next step.
    QCOMPARE(labelText(pages.restart, "labelNoteText"), QStringLiteral("Next Process: Restart Device"));
    // The restarting notice, type 27.
    emit CTaskCallback::GetInstance()->signalRestoreDevData(27, 0);

    QCOMPARE(labelText(pages.restart, "labelNoteText"), nextStep);
    QCOMPARE(labelText(pages.restart, "labelInfo_2"),
             QStringLiteral("Restarting, please unlock your device after it restarts..."));
    QVERIFY(MainView::m_bIsRestarting);
    QVERIFY(!isShown(pages.restart, "pushButton_2"));
    // The watchdog runs, repeating rather than single-shot, at kRestartTimeoutMs.
    QVERIFY(pages.restart->Watchdog()->isActive());
    QCOMPARE(pages.restart->Watchdog()->interval(), DeviceRestartView::kRestartTimeoutMs);
    QVERIFY(!pages.restart->Watchdog()->isSingleShot());
    QVERIFY(!isShown(child<ZmProgressBarGif>(pages.restart, "widget_3"), "progressBar"));
}

void TestEraseExecPages::statusLineClearsTheStrip_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("restoreType");
    QTest::addColumn<int>("value");
    // -1 sends no restore notice: the erase page as it is shown.
    QTest::newRow("erasing") << 4 << -1 << 0;
    QTest::newRow("restoring, 42 %") << 5 << 75 << 42;
    QTest::newRow("restarting") << 5 << 27 << 0;
}

// The status line above the progress strip has the whole line of its font, descenders included,
// above the strip: no letter touches or runs into it.
void TestEraseExecPages::statusLineClearsTheStrip()
{
    QFETCH(int, page);
    QFETCH(int, restoreType);
    QFETCH(int, value);
    const Pages pages = install(eErasePrivateDataModel);
    pages.model->SwitchPage(page);
    if (restoreType >= 0) {
        emit CTaskCallback::GetInstance()->signalRestoreDevData(restoreType, value);
    }
    DeviceRestartView *view = page == 4 ? pages.erase : pages.restart;
    auto *text = child<QLabel>(view, "labelInfo_2");
    auto *panel = child<ZmProgressBarGif>(view, "widget_3");
    QVERIFY(text && panel);
    // The strip is the union of the visible gif and progress bar in the view's coordinates; a
    // hidden one adds nothing.
    QRect strip;
    for (const char *name : {"label_gif", "progressBar"}) {
        auto *bar = child<QWidget>(panel, name);
        QVERIFY(bar);
        if (bar->isVisible()) {
            strip |= QRect(bar->mapTo(view, QPoint()), bar->size());
        }
    }
    QVERIFY(strip.isValid());
    const QFontMetrics metrics = text->fontMetrics();
    const QRect box = text->contentsRect();
    // The label must be at least one line spacing tall.
    QVERIFY2(box.height() >= metrics.lineSpacing(), qPrintable(QString::number(box.height())));
    // The label centres its line: the last pixel row of its descenders, in the page.
    const int baseline = box.top() + (box.height() - metrics.height()) / 2 + metrics.ascent();
    // With box top 0, height 20, font height 16, ascent 12 and descent 4: baseline 2 + 12 = 14 and
    // last text row 14 + 4 - 1 = 17.
    const int lastTextRow = text->mapTo(view, QPoint(0, baseline + metrics.descent() - 1)).y();
    // One free pixel row is required: with the last text row at 17, the strip must start at row 19
    // or lower.
    QVERIFY2(lastTextRow + 1 < strip.top(),
             qPrintable(
                 QStringLiteral("the text reaches row %1, the strip starts at %2").arg(lastTextRow).arg(strip.top())));
}

void TestEraseExecPages::restoreFailure_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("nextPage");

    const QString storage = QStringLiteral("Your iDevice doesn't have enough storage to process data. Please free up "
                                           "your device space and try it again. (Error code: %1)");
    const QString passcode = QStringLiteral(
        "Orlix Pro could not erase your device because it's locked with a passcode. You must enter your passcode on "
        "the device before it can be erased. (Error code: %1)");
    const QString iTunes = QStringLiteral(
        "There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make sure you have "
        "the latest version of iTunes and try it again. (Error code: %1)");
    // After the box, models 2 and 3 show their failure page 8 and the fragments model its stopped
    // page 6.
    QTest::newRow("-36, model 3: storage, failure page") << int(eErasePrivateDataModel) << -36 << storage.arg(-36) << 8;
    QTest::newRow("-35, model 2: passcode") << int(eEraseDeletedDataModel) << -35 << passcode.arg(-35) << 8;
    QTest::newRow("5, model 4: iTunes, stopped page") << int(eEraseFragmentDataModel) << 5 << iTunes.arg(5) << 6;
    QTest::newRow("1022: unknown reason") << int(eErasePrivateDataModel) << 1022
                                          << QStringLiteral("Data erasing failed for unknown reason. Please restart "
                                                            "the program and try it again. (Error code: 1022)")
                                          << 8;
}

void TestEraseExecPages::restoreFailure()
{
    QFETCH(int, index);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(int, nextPage);

    const Pages pages = install(static_cast<ModelIndex>(index));
    pages.model->SwitchPage(5);
    // The tabs are locked as during a job; the failure must unlock them.
    m_window->SetControlWidgetEnabled(false);
    const QList<ModalScript::Shown> shown = answerNextBox(
        ZmMessageBox::eOK, [&] { emit CTaskCallback::GetInstance()->signalRestoreDevData(28, code); });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("Data Erasing Failed"));
    QCOMPARE(shown.first().text, message);
    QCOMPARE(shown.first().buttons, int(ZmMessageBox::eOK));
    QCOMPARE(currentPage(pages.model), nextPage);
    QVERIFY(tabsUnlocked());
    QVERIFY(!MainView::m_bIsRestarting);
}

// The watchdog warns on each expiry and keeps running; the main window's calls restart and stop it.
void TestEraseExecPages::watchdogWarnsAndKeepsRunning()
{
    const Pages pages = install(eEraseDeletedDataModel);
    pages.model->SwitchPage(5);
    // 20 ms, so the repeating watchdog expires several times within the QTRY below.
    pages.restart->SetRestartTimeoutInterval(20);
    // Fifty scripted OK answers cover every warning the watchdog opens before it is stopped.
    for (int i = 0; i < 50; ++i) {
        ModalScript::PushAnswer(ZmMessageBox::eOK);
    }
    emit CTaskCallback::GetInstance()->signalRestoreDevData(27, 0);
    // At least two warnings show that the watchdog kept running after its first expiry.
    QTRY_VERIFY(ModalScript::ShownDialogs().size() >= 2);
    QVERIFY(pages.restart->Watchdog()->isActive());
    pages.restart->StopTimer();
    QVERIFY(!pages.restart->Watchdog()->isActive());
    const ModalScript::Shown box = ModalScript::ShownDialogs().first();
    QCOMPARE(box.title, QStringLiteral("Warning"));
    QCOMPARE(box.text,
             QStringLiteral("Connection timeout! Please disconnect your device and reconnect it. Then "
                            "unlock your device and click \"OK\" to continue. "));
    QCOMPARE(box.buttons, int(ZmMessageBox::eOK));

    pages.restart->SetRestartTimeoutInterval(DeviceRestartView::kRestartTimeoutMs);
    // The window's restart call brings the watchdog back at its normal interval.
    pages.restart->Startimer();
    QVERIFY(pages.restart->Watchdog()->isActive());
    QCOMPARE(pages.restart->Watchdog()->interval(), DeviceRestartView::kRestartTimeoutMs);
    pages.restart->StopTimer();
    QVERIFY(!pages.restart->Watchdog()->isActive());

    // The erase progress page has no watchdog to start.
    pages.erase->Startimer();
    QVERIFY(!pages.erase->Watchdog()->isActive());
}

// The phone stays away after leaving for its restart, and the watchdog warns: when the phone comes
// back, the warning closes by itself.
void TestEraseExecPages::watchdogWarningAnsweredByThePhone()
{
    connectDevice();
    const Pages pages = install(eEraseDeletedDataModel);
    pages.model->SwitchPage(5);
    // 20 ms, so the warning opens soon after the phone leaves.
    pages.restart->SetRestartTimeoutInterval(20);
    bool arrived = false;
    // The connection ends with this function, so that a later arrival does not write to arrived.
    QObject arrivals;
    connect(CTaskCallback::GetInstance(), &CTaskCallback::singalDevConnToPC, &arrivals, [&] { arrived = true; });
    bool attached = false;
    bool stayedOpen = false;
    // The warning's own event loop runs this watch: it brings the phone back once the warning is
    // open, and closes a warning still open after the arrival was announced.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto *warning = qobject_cast<ZmMessageBox *>(QApplication::activeModalWidget());
        if (!warning) {
            return;
        }
        // The first tick that finds the warning open brings the phone back, once.
        if (!attached) {
            attached = true;
            SimControl::attach(0);
        } else if (arrived) {
            stayedOpen = true;
            warning->reject();
        }
    });
    watch.start(5);
    // The restarting notice starts the watchdog; the phone then leaves, and the watchdog's expiry
    // opens the warning.
    emit CTaskCallback::GetInstance()->signalRestoreDevData(27, 0);
    SimControl::detach(0);
    QTRY_VERIFY(arrived);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    watch.stop();
    // The phone was brought back under the open warning, and the arrival closed it.
    QVERIFY(attached);
    // The warning was gone before any tick saw it open after the arrival.
    QVERIFY(!stayedOpen);
}

void TestEraseExecPages::leavingResetsTheLook()
{
    const Pages pages = install(eErasePrivateDataModel);
    pages.model->SwitchPage(5);
    emit CTaskCallback::GetInstance()->signalRestoreDevData(27, 0);
    QVERIFY(MainView::m_bIsRestarting);

    // Leaving page 5 for page 9 must undo every change the restart notice made.
    pages.model->SwitchPage(9);
    QVERIFY(!MainView::m_bIsRestarting);
    QVERIFY(!pages.restart->Watchdog()->isActive());
    QCOMPARE(labelText(pages.restart, "labelInfo_2"), QStringLiteral("Analyzing data, please wait..."));
    QCOMPARE(labelText(pages.restart, "labelNoteText"), QStringLiteral("Next Process: Restart Device"));
    QVERIFY(isShown(pages.restart, "pushButton_2"));
    QVERIFY(isShown(pages.restart, "labelImageMax_2"));
    QVERIFY(!isShown(pages.restart, "widget_restart"));
    auto *bar = child<QProgressBar>(child<ZmProgressBarGif>(pages.restart, "widget_3"), "progressBar");
    QVERIFY(bar);
    // The bar is back at 1, the value of a page no notice has reached.
    QCOMPARE(bar->value(), 1);
}

void TestEraseExecPages::noticesOfAStoppedRunAreIgnored_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("stopFirst");
    QTest::newRow("model 3 after Stop") << int(eErasePrivateDataModel) << true;
    QTest::newRow("model 4 while cancelling") << int(eEraseFragmentDataModel) << true;
    QTest::newRow("model 3 showing another page") << int(eErasePrivateDataModel) << false;
}

// A restart or failure notice already queued when the run was stopped (or meant for another
// page) neither marks the window as restarting nor opens a box.
void TestEraseExecPages::noticesOfAStoppedRunAreIgnored()
{
    QFETCH(int, index);
    QFETCH(bool, stopFirst);

    const Pages pages = install(static_cast<ModelIndex>(index));
    if (stopFirst) {
        pages.model->SwitchPage(5);
        clickAnswering(ZmMessageBox::eYes, child<QPushButton>(pages.restart, "pushButton_2"));
        // The Stop question is the only box; the notices below must add none.
        QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    } else {
        pages.model->SwitchPage(9);
    }
    const int page = currentPage(pages.model);

    // A restart notice (27) and a restore failure (28, -35) that, on a live page, would set the
    // restarting flag and open a failure box.
    emit CTaskCallback::GetInstance()->signalRestoreDevData(27, 0);
    emit CTaskCallback::GetInstance()->signalRestoreDevData(28, -35);
    QVERIFY(!MainView::m_bIsRestarting);
    QVERIFY(!pages.restart->Watchdog()->isActive());
    // The count stays at 1 after a Stop and at 0 on another page.
    QCOMPARE(ModalScript::ShownDialogs().size(), stopFirst ? 1 : 0);
    QCOMPARE(currentPage(pages.model), page);
    CController::GetInstance()->m_nCancelTaskFlag.store(0);
}

// Restore, restart and return of the simulated device with the main window: the watchdog starts
// afresh when the device leaves, stops when it is back, and the connected report ends the wait.
void TestEraseExecPages::restartRoundTrip()
{
    connectDevice();
    const Pages pages = install(eEraseDeletedDataModel);
    pages.model->SwitchPage(5);
    // The tabs are locked as during a real run.
    m_window->SetControlWidgetEnabled(false);
    // The device leaves and stays away until the test brings it back.
    SimControl::setRestartTimings(1, -1, -1);

    // Each probe runs right after the page's or the window's own handling of the same notice.
    QObject probes;
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalRestoreDevData, &probes, [&](int type, int) {
        if (type == 27) {
            // Stopped here, so that only the window can have started it again.
            QVERIFY(pages.restart->Watchdog()->isActive());
            pages.restart->StopTimer();
        }
    });
    QList<bool> watchdogAfterRemoval;
    connect(CTaskCallback::GetInstance(), &CTaskCallback::singalDevDisconnFromPC, &probes,
            [&] { watchdogAfterRemoval << pages.restart->Watchdog()->isActive(); });
    QList<bool> watchdogAfterArrival;
    connect(CTaskCallback::GetInstance(), &CTaskCallback::singalDevConnToPC, &probes,
            [&] { watchdogAfterArrival << pages.restart->Watchdog()->isActive(); });

    // Posts the restore to the simulated device, which then leaves for its restart.
    CController::GetInstance()->PostRestoreDevDataTask(1);
    // When the device leaves, the watchdog must be running again after the probe stopped it, so
    // the window restarted it.
    QTRY_COMPARE(watchdogAfterRemoval, QList<bool>{true});
    QVERIFY(MainView::m_bIsRestarting);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    QCOMPARE(currentPage(pages.model), 5);

    // The device comes back locked.
    SimControl::setLocked(true);
    SimControl::attach(0);
    // On arrival the watchdog is already stopped.
    QTRY_COMPARE(watchdogAfterArrival, QList<bool>{false});
    QTRY_VERIFY(!MainView::m_bIsRestarting);
    // Exactly one Connect job since connectDevice cleared the list.
    QCOMPARE(startedJobs("Connect"), 1);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    // The run goes on with the fill pass of the model's level (Medium): the fill page.
    QCOMPARE(currentPage(pages.model), 6);
    // The fill pass is posted once, as a job of the simulated device.
    QTRY_COMPARE(startedJobs("FillData"), 1);
    QVERIFY(!pages.restart->Watchdog()->isActive());
    SimControl::setLocked(false);
}

void TestEraseExecPages::finishedPageSetUpHint_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("hint");
    QTest::newRow("Erase All Data: the device was wiped") << int(eEraseAllDataModel) << 11 << true;
    QTest::newRow("Erase Deleted Files") << int(eEraseDeletedDataModel) << 9 << false;
    QTest::newRow("Erase Private Data") << int(eErasePrivateDataModel) << 9 << false;
    QTest::newRow("Erase Private Fragments") << int(eEraseFragmentDataModel) << 9 << false;
}

// "Please set up your device to access it." follows only an erase that wiped the whole device; a
// record or fragment erase leaves the device set up as it was.
void TestEraseExecPages::finishedPageSetUpHint()
{
    QFETCH(int, index);
    QFETCH(int, page);
    QFETCH(bool, hint);
    // The real finished page of the feature, not one built by install().
    auto *model = qobject_cast<ZmModel *>(stack()->widget(index));
    m_window->SwitchModel(static_cast<ModelIndex>(index));
    model->SwitchPage(page);
    QCOMPARE(currentPage(model), page);
    auto *stackOfPages = model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    auto *finished = qobject_cast<EraseAllDataFinishedView *>(stackOfPages->widget(page));
    QVERIFY(finished);
    // Every feature's finished page has this text; only whether it is visible differs.
    QCOMPARE(labelText(finished, "labelNoteText"), QStringLiteral("Please set up your device to access it."));
    QCOMPARE(child<QLabel>(finished, "labelNoteText")->isVisible(), hint);
    QCOMPARE(child<QLabel>(finished, "labelNoteIcon")->isVisible(), hint);
}

void TestEraseExecPages::screenshots()
{
    // Without the variable the whole function is skipped, so ordinary runs save no images.
    if (qEnvironmentVariableIsEmpty("ORLIX_SCREENSHOT_DIR")) {
        QSKIP("screenshots only when ORLIX_SCREENSHOT_DIR is set");
    }
    const Pages pages = install(eErasePrivateDataModel);
    // Marks the private-data tab current, so the captures show the tab the pages belong to.
    tabs()->SetCurrentTabButton(eErasePrivateDataModel);
    pages.erase->SetNextStepText(QStringLiteral("Next Process: Analyze Data"));
    KeyMap map = keyMap({"Message", "Contact", "WhatsApp", "Photo&Videos", "Calendar&Reminder"});
    pages.erase->ResetData(&map);
    pages.model->SwitchPage(4);
    m_window->SetControlWidgetEnabled(false);
    saveScreenIfAsked(m_window.view(), QStringLiteral("erase_progress_grid.png"));

    pages.restart->SetNextStepText(QStringLiteral("Next Process: Restart Device"));
    pages.model->SwitchPage(5);
    // Restore at 64 % for the first capture, then the restarting look for the next.
    emit CTaskCallback::GetInstance()->signalRestoreDevData(75, 64);
    saveScreenIfAsked(m_window.view(), QStringLiteral("restore_progress.png"));
    emit CTaskCallback::GetInstance()->signalRestoreDevData(27, 0);
    saveScreenIfAsked(m_window.view(), QStringLiteral("restore_restarting.png"));

    // The stopped page, shown directly for its capture.
    pages.model->SwitchPage(7);
    saveScreenIfAsked(m_window.view(), QStringLiteral("stopped_by_user.png"));
}

// Creates the QApplication the widgets need and runs each private slot in declaration order, with
// init and cleanup around each test.
QTEST_MAIN(TestEraseExecPages)
#include "tst_eraseexecpages.moc"
