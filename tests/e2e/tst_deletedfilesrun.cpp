// Erase Deleted Files from end to end: the real main window against the simulated demo iPhone, from
// the start page through the backup, the loads and the result they present, the ticked categories,
// the confirmation, the record erases, the restore and the device's restart to the fill passes, the
// finished page and a second scan; and what stops, failures and a removed device do to a run.

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/ChatViewers/MessageView.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "CommonModule/ErasePages/EraseTabPage.h"
#include "CommonModule/RecordViewers/CImageShowWid.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Controller/TaskCallback.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "MainWindowTabs.h"
#include "MessageBoxAnswer.h"
#include "Photos/ImageGraphicsGroup.h"
#include "Photos/ImageListGraphicsView.h"
#include "Platform/ProcessControl.h"
#include "ScanRunFixture.h"
#include "ScreenShot.h"

#include "BrowserModels.h"
#include "BrowserTree.h"

#include <SimControl.h>
#include <SimPrivateControl.h>

#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

using SimControl::Category;

// The run helpers and held records shared with the other scan features' runs.
using namespace ScanRun;

namespace {

// Row key to count of the browser's tree; rows that show no count are left out.
QMap<QString, int> treeCounts(ZmScanResultView &browser)
{
    QMap<QString, int> counts;
    QTreeWidget *tree = treeOf(browser);
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        const QString key = tree->topLevelItem(row)->text(3);
        counts[key] = rowCount(browser, key);
    }
    return counts;
}

// The erase jobs by operation with the handles each was given.
QMap<QString, int> givenByOperation()
{
    QMap<QString, int> given;
    for (const SimControl::EraseRecord &record : SimControl::eraseLog()) {
        given[QString::fromStdString(record.operation)] += int(record.given);
    }
    return given;
}

int checkedCount(const QList<OTHER_APP> &conversations, int limit)
{
    int count = 0;
    for (int i = 0; i < qMin(limit, conversations.size()); ++i) {
        count += conversations.at(i).bIsChecked ? 1 : 0;
    }
    return count;
}

template <typename Record>
int checkedCount(const QList<Record> &records)
{
    return int(std::count_if(records.begin(), records.end(), [](const Record &record) { return record.bIsChecked; }));
}

} // namespace

class TestDeletedFilesRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullRun_data();
    void fullRun();
    void boxesWaitForTheScanAfterALeftResult();
    void stopDuringTheBackup();
    void stopWhileLoading();
    void recordEraseFailure_data();
    void recordEraseFailure();
    void failure_data();
    void failure();
    void stopOnTheErasePage();
    void stopOnTheFillPage_data();
    void stopOnTheFillPage();
    void removal_data();
    void removal();
    void screenshots();

private:
    QStackedWidget *pages() const { return m_feature.pages(); }
    int page() const { return m_feature.page(); }
    MainView *view() const { return m_window.view(); }
    ZmScanResultView *browser() const { return m_model->pScanDeleteFileResultView; }
    // The start page's Scan: the backup and the thirteen loads of the mode run on the device and
    // the browser presents what they collected.
    void scan(bool saveScreens = false);
    // What the user can change in the result: the message and photo pages show no ticks of their
    // own here, so the category boxes choose; the note box is cleared. Erase Now, enabled by the
    // collected counts, leads to the confirmation.
    void tickAndEraseNow();
    void startRun(int level, bool saveScreens = false);

    Window m_window;
    Feature m_feature;
    ZmEraseDeletedFilesModel *m_model = nullptr;
    ProcessControl::Double m_processes;
    // Records ticked when Erase Now was clicked: calendar events, photos, Viber conversations.
    int m_tickedEvents = 0;
    int m_tickedPhotos = 0;
    int m_tickedViber = 0;
};

void TestDeletedFilesRun::initTestCase()
{
    Window::initTestCase(&m_processes);
}

void TestDeletedFilesRun::init()
{
    m_window.init();
    m_model = ZmEraseDeletedFilesModel::GetInstance();
    QVERIFY(m_model);
    m_feature = {eEraseDeletedDataModel,     m_model,
                 m_model->pEraseTabPage,     m_model->pScanDeleteFileResultView,
                 m_model->pEraseSafeConfirm, m_model->pDeviceEraseView};
    browser()->SetResultWaitInterval(0);
}

void TestDeletedFilesRun::cleanup()
{
    m_model = nullptr;
    m_window.cleanup();
}

void TestDeletedFilesRun::scan(bool saveScreens)
{
    QTest::mouseClick(mainWindowTabs(view())->GetTabBtnPointer(eEraseDeletedDataModel), Qt::LeftButton);
    QTRY_COMPARE(view()->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    QCOMPARE(page(), 0);
    if (saveScreens) {
        saveScreenIfAsked(view(), QStringLiteral("deleted_run_1_start.png"));
    }
    QTest::mouseClick(child<ZmCustomNOButton>(m_model->pEraseTabPage, "pushButton_scan"), Qt::LeftButton);
    QCOMPARE(page(), 2);
    QVERIFY(!allTabsEnabled(view()));
    // The result is presented once every load has reported: Back comes back.
    QTRY_VERIFY_WITH_TIMEOUT(browser()->m_bAllTaskFinished, kRunTimeoutMs);
    QTRY_VERIFY(ScanIsOverFlag);
    QTRY_VERIFY(child<ZmCustomNOButton>(browser(), "btnBack")->isEnabled());
    QCOMPARE(startedJobs().first(), QStringLiteral("Backup"));
    QSet<QString> loaded;
    for (const QString &job : startedJobs().filter(QStringLiteral(":LoadData"))) {
        loaded << job.section(QLatin1Char(':'), 0, 0);
    }
    // The thirteen categories' loads; the message load reads the contacts too.
    QCOMPARE(loaded,
             (QSet<QString>{"Messages", "Contacts", "Calendar", "CallLog", "Notes", "SafariHistory", "Bookmarks",
                            "Photos", "VoiceMemos", "WhatsApp", "Viber", "Line", "Kik", "WeChat"}));
    if (saveScreens) {
        saveScreenIfAsked(view(), QStringLiteral("deleted_run_2_result.png"));
    }
}

void TestDeletedFilesRun::tickAndEraseNow()
{
    ZmScanResultView *view = browser();
    CGlobalData *data = CGlobalData::GetInstance();
    const int conversations = treeCounts(*view).value(QStringLiteral("Message"));
    QVERIFY(conversations > 1);

    // The message page lists the conversations without their check column: a click on a row opens
    // the conversation and leaves every conversation ticked.
    clickRow(*view, rowWithKey(*view, QStringLiteral("Message")));
    QVERIFY(view->m_pMessageView && view->m_pMessageView->isVisible());
    QTableWidget *table = view->m_pMessageView->findChild<QTableWidget *>();
    QTRY_VERIFY(table->rowCount() > 1);
    QVERIFY(table->isColumnHidden(0));
    table->scrollToItem(table->item(1, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(1, 2)).center());
    {
        QMutexLocker locker(&data->ListMutex());
        QCOMPARE(checkedCount(data->m_obLSmsSession), conversations);
    }
    QCOMPARE(view->msgBox->checkState(), Qt::Checked);

    // The photo page shows the days without their boxes: a click on a day's box changes nothing.
    clickRow(*view, rowWithKey(*view, QStringLiteral("Photo & Video")));
    QVERIFY(view->m_pImageShowWid && view->m_pImageShowWid->isVisible());
    auto *grid = view->m_pImageShowWid->findChild<ImageListGraphicsView *>(QStringLiteral("graphicsView"));
    QTRY_VERIFY(!grid->groups().isEmpty());
    ImageGraphicsGroup *day = grid->groups().first();
    grid->ensureVisible(day);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->mapFromScene(day->mapToScene(QPointF(20, 16))));
    {
        QMutexLocker locker(&data->ListMutex());
        QCOMPARE(checkedCount(data->m_obLPhotoInfo), data->m_obLPhotoInfo.size());
    }
    QCOMPARE(view->photoBox->checkState(), Qt::Checked);

    // The note box clears the whole category.
    QTest::mouseClick(view->noteBox, Qt::LeftButton);
    QCOMPARE(view->noteBox->checkState(), Qt::Unchecked);
    {
        QMutexLocker locker(&data->ListMutex());
        QVERIFY(!data->m_obLNoteSession.isEmpty());
        QCOMPARE(checkedCount(data->m_obLNoteSession), 0);
        m_tickedEvents = checkedCount(data->m_obLCalendarInfo);
        m_tickedPhotos = checkedCount(data->m_obLPhotoInfo);
        m_tickedViber = checkedCount(view->m_obLViberApp, data->m_obLViberSms.size());
    }
    QVERIFY(m_tickedEvents > 0 && m_tickedPhotos > 0 && m_tickedViber > 0);

    auto *eraseNow = child<ZmCustomNOButton>(view, "btnEraseNow");
    QVERIFY(eraseNow->isEnabled());
    QTest::mouseClick(eraseNow, Qt::LeftButton);
    QCOMPARE(page(), 3);
}

void TestDeletedFilesRun::startRun(int level, bool saveScreens)
{
    scan(saveScreens);
    if (!QTest::currentTestFailed()) {
        tickAndEraseNow();
    }
    if (!QTest::currentTestFailed()) {
        m_window.confirm(m_feature, level, saveScreens ? QStringLiteral("deleted_run_3_confirm.png") : QString());
    }
}

void TestDeletedFilesRun::fullRun_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("passes");
    QTest::newRow("Low: no fill pass") << 2 << 0;
    QTest::newRow("Medium: one fill pass") << 1 << 1;
    QTest::newRow("High: two fill passes") << 0 << 2;
}

// The whole run: the result counts the fixture's deleted records, the erase jobs receive the ticked
// categories' records, then restore, one connect after the restart, the fill passes of the level
// and the finished page; a second scan finds no deleted remnants of the erased categories (calendar,
// photos and Viber: of the records they were given) and the cleared category as it was, and the
// existing records are all kept.
void TestDeletedFilesRun::fullRun()
{
    QFETCH(int, level);
    QFETCH(int, passes);
    QList<Held> before;
    for (int category = 0; category < int(Category::Count); ++category) {
        before << held(Category(category));
    }
    QSignalSpy visited(pages(), &QStackedWidget::currentChanged);

    scan();
    QVERIFY(!QTest::currentTestFailed());
    // Every row counts the fixture's deleted records the loaders keep.
    const QMap<QString, int> found = expectedDemoRows(0);
    QCOMPARE(treeCounts(*browser()), found);
    tickAndEraseNow();
    QVERIFY(!QTest::currentTestFailed());
    // The category boxes tick every record the browser shows.
    QCOMPARE(m_tickedEvents, found.value(QStringLiteral("Calendar")));
    QCOMPARE(m_tickedPhotos, found.value(QStringLiteral("Photo & Video")));
    QCOMPARE(m_tickedViber, found.value(QStringLiteral("Viber")));
    m_window.confirm(m_feature, level);
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);

    // One job per ticked category, none for notes; calendar, photos and Viber are given their
    // ticked records, the others erase their remnants of deleted records whole.
    const QString remnants = QStringLiteral(":EraseDeletedRecords");
    QMap<QString, int> given;
    for (const char *category : {"Messages", "Contacts", "CallLog", "SafariHistory", "Bookmarks", "VoiceMemos", "Line",
                                 "Kik", "WhatsApp", "WeChat"}) {
        given[QLatin1String(category) + remnants] = 0;
    }
    given[QStringLiteral("Calendar") + remnants] = m_tickedEvents;
    given[QStringLiteral("Photos:DeleteSeletedRecode")] = m_tickedPhotos;
    given[QStringLiteral("Viber") + remnants] = m_tickedViber;
    QCOMPARE(givenByOperation(), given);
    QCOMPARE(eraseRunJobs(), jobsAfterErases(eraseOperations(), passes));
    QCOMPARE(pagesSeen(visited), runPages(passes));
    QVERIFY(allTabsEnabled(view()));
    QVERIFY(!MainView::m_bIsRestarting);
    QVERIFY(m_window.runDialogs().isEmpty());

    // The device keeps every existing record and the deleted notes; of the other deleted records
    // it keeps none but the calendar events and photos it was not given.
    for (int category = 0; category < int(Category::Count); ++category) {
        Held kept{0, before.at(category).existing};
        if (Category(category) == Category::Notes) {
            kept.deleted = before.at(category).deleted;
        } else if (Category(category) == Category::Calendar) {
            kept.deleted = before.at(category).deleted - m_tickedEvents;
        } else if (Category(category) == Category::Photos) {
            kept.deleted = before.at(category).deleted - m_tickedPhotos;
        }
        QCOMPARE(held(Category(category)), kept);
    }

    // Done leads back to the start page; a second scan there finds the notes alone, and the
    // accounts without deleted messages leave the tree.
    QTest::mouseClick(child<QPushButton>(pages()->widget(9), "pushButton_done"), Qt::LeftButton);
    QCOMPARE(page(), 0);
    SimControl::clearStartedJobs();
    scan();
    QVERIFY(!QTest::currentTestFailed());
    QMap<QString, int> rescanned;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (!it.key().startsWith(QLatin1String("WeChat-"))) {
            rescanned[it.key()] = it.key() == QLatin1String("Note") ? it.value() : 0;
        }
    }
    QCOMPARE(treeCounts(*browser()), rescanned);
    QVERIFY(rescanned.value(QStringLiteral("Note")) > 0);
}

// Erase Private Data's result is left shown behind the leave question, and this feature scans: while
// its categories report, a click on a reported category's box changes nothing (the box neither
// clears nor writes its records), so the erase takes the category the box shows ticked, and a
// rescan finds none of its deleted records.
void TestDeletedFilesRun::boxesWaitForTheScanAfterALeftResult()
{
    ZmErasePrivateDataModel *privateData = ZmErasePrivateDataModel::GetInstance();
    QVERIFY(privateData);
    const Feature other{eErasePrivateDataModel,         privateData,
                        privateData->pEraseTabPage,     privateData->pScanPrivateFileResultView,
                        privateData->pEraseSafeConfirm, privateData->pDeviceEraseView};
    m_window.scan(other);
    QTRY_VERIFY(child<ZmCustomNOButton>(other.browser, "btnBack")->isEnabled());
    QVERIFY(ScanIsOverFlag);
    clickAnswering(ZmMessageBox::eYes, mainWindowTabs(view())->GetTabBtnPointer(eEraseDeletedDataModel));
    QTRY_COMPARE(view()->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    QCOMPARE(page(), 0);

    SimControl::clearStartedJobs();
    SimControl::setLoadDelay(500);
    QSignalSpy messagesLoaded(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadSMSData);
    QTest::mouseClick(child<ZmCustomNOButton>(m_model->pEraseTabPage, "pushButton_scan"), Qt::LeftButton);
    QCOMPARE(page(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(messagesLoaded.count() >= 1, kRunTimeoutMs);
    QTRY_VERIFY(!rowWithKey(*browser(), QStringLiteral("Message"))->isDisabled());
    QVERIFY(!browser()->m_bAllTaskFinished);
    QTest::mouseClick(browser()->msgBox, Qt::LeftButton);
    QCOMPARE(browser()->msgBox->checkState(), Qt::Checked);
    SimControl::setLoadDelay(-1);
    QTRY_VERIFY_WITH_TIMEOUT(browser()->m_bAllTaskFinished, kRunTimeoutMs);
    QTRY_VERIFY(child<ZmCustomNOButton>(browser(), "btnBack")->isEnabled());
    {
        CGlobalData *data = CGlobalData::GetInstance();
        QMutexLocker locker(&data->ListMutex());
        QVERIFY(!data->m_obLSmsSession.isEmpty());
        QCOMPARE(checkedCount(data->m_obLSmsSession), data->m_obLSmsSession.size());
    }
    QCOMPARE(browser()->msgBox->checkState(), Qt::Checked);

    auto *eraseNow = child<ZmCustomNOButton>(browser(), "btnEraseNow");
    QVERIFY(eraseNow->isEnabled());
    QTest::mouseClick(eraseNow, Qt::LeftButton);
    QCOMPARE(page(), 3);
    m_window.confirm(m_feature, 2);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);
    QVERIFY(givenByOperation().contains(QStringLiteral("Messages:EraseDeletedRecords")));
    QCOMPARE(held(Category::Messages).deleted, 0);

    QTest::mouseClick(child<QPushButton>(pages()->widget(9), "pushButton_done"), Qt::LeftButton);
    QCOMPARE(page(), 0);
    SimControl::clearStartedJobs();
    scan();
    QCOMPARE(treeCounts(*browser()).value(QStringLiteral("Message")), 0);
}

// Stop while the scan's backup runs: the cancelled backup ends the scan, the start page follows with
// the tabs enabled, no load and no erase runs, and a new scan can begin.
void TestDeletedFilesRun::stopDuringTheBackup()
{
    const Held messages = held(Category::Messages);
    SimControl::setStepDelay(kStoppablePaceMs);
    QSignalSpy backupProgress(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    QTest::mouseClick(mainWindowTabs(view())->GetTabBtnPointer(eEraseDeletedDataModel), Qt::LeftButton);
    QTRY_COMPARE(view()->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    ZmScanResultView *browser = m_model->pScanDeleteFileResultView;
    browser->SetStopWaitInterval(50);
    QTest::mouseClick(child<ZmCustomNOButton>(m_model->pEraseTabPage, "pushButton_scan"), Qt::LeftButton);
    QCOMPARE(page(), 2);
    QTRY_VERIFY(backupProgress.count() >= 2);
    clickAnswering(ZmMessageBox::eYes, child<QPushButton>(browser, "pushButton_2"));

    QTRY_COMPARE(page(), 0);
    QVERIFY(allTabsEnabled(view()));
    // The backup ends with its cancel code, and nothing follows it.
    QTRY_COMPARE(backupProgress.last().at(1).toInt(), 1003);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 0);
    QCOMPARE(startedJobs(), QStringList{QStringLiteral("Backup")});
    QCOMPARE(held(Category::Messages), messages);
}

// Stop while the categories load: the loads not yet run are dropped, the result shows what was
// collected so far, nothing is erased, and Back leads to the start page with the tabs enabled.
void TestDeletedFilesRun::stopWhileLoading()
{
    const Held messages = held(Category::Messages);
    SimControl::setLoadDelay(200);
    QSignalSpy messagesLoaded(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadSMSData);
    QTest::mouseClick(mainWindowTabs(view())->GetTabBtnPointer(eEraseDeletedDataModel), Qt::LeftButton);
    QTRY_COMPARE(view()->GetCurrentModelIndex(), int(eEraseDeletedDataModel));
    QTest::mouseClick(child<ZmCustomNOButton>(m_model->pEraseTabPage, "pushButton_scan"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(messagesLoaded.count() >= 1, kRunTimeoutMs);
    clickAnswering(ZmMessageBox::eYes, child<QPushButton>(browser(), "pushButton_2"));

    QTRY_VERIFY(ScanIsOverFlag);
    QTRY_VERIFY(child<ZmCustomNOButton>(browser(), "btnBack")->isEnabled());
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 2);
    QVERIFY(startedJobs().filter(QStringLiteral(":LoadData")).size() < 13);
    const QMap<QString, int> counts = treeCounts(*browser());
    QCOMPARE(counts.value(QStringLiteral("Message")), expectedDemoRows(0).value(QStringLiteral("Message")));
    QCOMPARE(counts.value(QStringLiteral("WeChat")), 0);
    QVERIFY(SimControl::eraseLog().empty());
    QCOMPARE(held(Category::Messages), messages);

    clickAnswering(ZmMessageBox::eYes, child<ZmCustomNOButton>(browser(), "btnBack"));
    QCOMPARE(page(), 0);
    QVERIFY(allTabsEnabled(view()));
}

void TestDeletedFilesRun::recordEraseFailure_data()
{
    QTest::addColumn<int>("failing"); // a category, or -1 for every category
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("passes");
    QTest::newRow("every category fails, Low: no fill pass") << -1 << 2 << 0;
    QTest::newRow("messages alone fail, High: two fill passes") << int(Category::Messages) << 0 << 2;
}

// A run in which an erase job failed still runs its restore, the device's restart and its fill
// passes, then ends on the failure page ("Operation error"), not on "erased thoroughly": the failed
// category keeps its records, the others are erased.
void TestDeletedFilesRun::recordEraseFailure()
{
    QFETCH(int, failing);
    QFETCH(int, level);
    QFETCH(int, passes);
    const Held messages = held(Category::Messages);
    const Held contacts = held(Category::Contacts);
    QVERIFY(messages.deleted > 0 && contacts.deleted > 0);
    if (failing < 0) {
        SimControl::setEraseFailure(-36);
    } else {
        SimControl::setCategoryEraseFailure(Category(failing), 5);
    }
    QSignalSpy visited(pages(), &QStackedWidget::currentChanged);
    startRun(level);
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY_WITH_TIMEOUT(page() == 8 || page() == 9, kRunTimeoutMs);

    QCOMPARE(page(), 8);
    QList<int> expectedPages = runPages(passes);
    expectedPages.last() = 8;
    QCOMPARE(pagesSeen(visited), expectedPages);
    QCOMPARE(eraseRunJobs(), jobsAfterErases(eraseOperations(), passes));
    QCOMPARE(held(Category::Messages), messages);
    QCOMPARE(held(Category::Contacts), (failing < 0 ? contacts : Held{0, contacts.existing}));
    QCOMPARE(child<QLabel>(pages()->widget(8), "label_title")->text(), QStringLiteral("Operation error"));
    // The fill is named among what may not have been erased only when the run had fill passes.
    QCOMPARE(child<QLabel>(pages()->widget(8), "label_warnning3")->isVisible(), passes > 0);
    QVERIFY(child<QLabel>(pages()->widget(8), "label_5")->isVisible());
    QVERIFY(allTabsEnabled(view()));
    QVERIFY(!MainView::m_bIsRestarting);
    QVERIFY(m_window.runDialogs().isEmpty());
    saveScreenIfAsked(view(), QStringLiteral("deleted_erase_failure_%1.png").arg(failing < 0 ? "every" : "messages"));
    QTest::mouseClick(child<QPushButton>(pages()->widget(8), "pushButton_home"), Qt::LeftButton);
    QCOMPARE(page(), 0);
}

void TestDeletedFilesRun::failure_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textEnd");
    QTest::newRow("restore") << int(SimControl::Job::Restore) << 7 << "Data Erasing Failed"
                             << "(Error code: 7)";
    // The fill's failure box tells the device's code, not the pass's percentage.
    QTest::newRow("fill") << int(SimControl::Job::FillData) << 9 << "warning"
                          << "Sorry, Fill failed!(Error code: 9)";
}

// A failing restore or fill ends the run on the failure page with the tabs enabled, after a box
// with the code; nothing runs after the failed job.
void TestDeletedFilesRun::failure()
{
    QFETCH(int, job);
    QFETCH(int, code);
    QFETCH(QString, title);
    QFETCH(QString, textEnd);
    SimControl::setFailure(SimControl::Job(job), code);
    startRun(1);
    // Queued once the confirmation's level dialog has taken its own answer: the box comes later,
    // when the restore or fill reports its failure.
    QVERIFY(m_window.runDialogs().isEmpty());
    ModalScript::PushAnswer(ZmMessageBox::eOK);

    QTRY_VERIFY_WITH_TIMEOUT(page() == 8, kRunTimeoutMs);
    QVERIFY(allTabsEnabled(view()));
    const QList<ModalScript::Shown> shown = m_window.runDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, title);
    QVERIFY2(shown[0].text.endsWith(textEnd), qPrintable(shown[0].text));
    QVERIFY(!MainView::m_bIsRestarting);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(eraseRunJobs().last(),
             job == int(SimControl::Job::Restore) ? QStringLiteral("Restore:1") : QStringLiteral("FillData"));
}

// Stop while the record erases run: the stopped page, no restore. Its picture says whether the
// erase the Stop cut had removed anything, as the phone's erase log does.
void TestDeletedFilesRun::stopOnTheErasePage()
{
    // Each erase lasts about 2 s: the first is still running when Stop comes, however loaded the
    // machine, and it ends at its next notice after the Stop.
    SimControl::setStepDelay(30);
    SimControl::setEraseProgressSteps(60);
    startRun(1);
    QCOMPARE(page(), 4);
    // Stop once the first erase is on the phone: one still queued at the Stop never starts.
    QTRY_VERIFY(!eraseRunJobs().isEmpty());
    clickAnswering(ZmMessageBox::eYes, child<QPushButton>(m_model->pDeviceEraseView, "pushButton_2"));
    QCOMPARE(page(), 7);
    QVERIFY(allTabsEnabled(view()));
    // The running erase answers the stop at its next notice and ends without a report, keeping
    // what it removed before.
    QTRY_VERIFY(!SimControl::eraseLog().empty());
    const std::vector<SimControl::EraseRecord> log = SimControl::eraseLog();
    QCOMPARE(int(log.size()), 1);
    QVERIFY(log.front().cancelled);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 7);
    QCOMPARE(deletionPicture(pages()->widget(7)),
             log.front().erased > 0 ? QStringLiteral("success") : QStringLiteral("failed"));
    QVERIFY(!startedJobs().contains(QStringLiteral("Restore:1")));
    // Home leads back to the start page.
    QTest::mouseClick(child<QPushButton>(pages()->widget(7), "pushButton"), Qt::LeftButton);
    QCOMPARE(page(), 0);
}

void TestDeletedFilesRun::stopOnTheFillPage_data()
{
    QTest::addColumn<bool>("erasesFail");
    QTest::addColumn<QString>("deletion"); // the stopped page's picture over "Data Deletion"
    QTest::newRow("the record erases done") << false << QStringLiteral("success");
    // A failed erase does not end the run early: its restore and passes follow.
    QTest::newRow("every record erase failed") << true << QStringLiteral("failed");
}

// Stop during the first of two fill passes: the stopped page, saying whether the record erases
// before the passes deleted anything, and the pass's end that follows posts no second pass.
void TestDeletedFilesRun::stopOnTheFillPage()
{
    QFETCH(bool, erasesFail);
    QFETCH(QString, deletion);
    if (erasesFail) {
        SimControl::setEraseFailure(-36);
    }
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    startRun(0);
    SimControl::setStepDelay(30);
    QTRY_VERIFY_WITH_TIMEOUT(fillReports.count() >= 2, kRunTimeoutMs);
    QCOMPARE(page(), 6);
    const int64_t freeWhileFilling = SimControl::freeBytes();
    clickAnswering(ZmMessageBox::eOK, child<QPushButton>(pages()->widget(6), "pushButton_2"));
    QCOMPARE(page(), 7);
    QVERIFY(allTabsEnabled(view()));
    QCOMPARE(deletionPicture(pages()->widget(7)), deletion);
    // The cancelled pass gives its space back as it ends.
    QTRY_VERIFY(SimControl::freeBytes() > freeWhileFilling);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 7);
    QCOMPARE(startedJobs().count(QStringLiteral("FillData")), 1);
}

void TestDeletedFilesRun::removal_data()
{
    QTest::addColumn<int>("job"); // -1: a record erase
    QTest::addColumn<int>("notifications");
    QTest::newRow("at the start of a record erase") << -1 << 0;
    QTest::newRow("during a record erase") << -1 << 2;
    QTest::newRow("during the restore") << int(SimControl::Job::Restore) << 3;
    QTest::newRow("during the fill") << int(SimControl::Job::FillData) << 2;
}

// The device goes away in any phase of the erase: the window ends on the connection page with the
// tabs locked and the feature on its start page, and a device that comes back is connected anew.
void TestDeletedFilesRun::removal()
{
    QFETCH(int, job);
    QFETCH(int, notifications);
    if (job < 0) {
        SimControl::setEraseProgressSteps(3);
        SimControl::setEraseDetachAfter(notifications);
    } else {
        SimControl::setDetachAfter(SimControl::Job(job), notifications);
    }
    // A failure report that reaches a page before the removal does may open its box.
    ModalScript::PushAnswer(ZmMessageBox::eOK);
    startRun(1);

    QTRY_VERIFY_WITH_TIMEOUT(view()->GetCurrentModelIndex() == eDeviceConnectModel, kRunTimeoutMs);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 0);
    QVERIFY(!anyTabEnabled(view()));
    QVERIFY(!MainView::m_bIsRestarting);
    // The record erases that end with the device gone count as finished, so the restore may be
    // posted before the removal notice arrives; it fails on the missing device and nothing follows.
    if (job < 0) {
        QVERIFY(!startedJobs().contains(QStringLiteral("FillData")));
    }

    SimControl::attach(0);
    QTRY_COMPARE(view()->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QVERIFY(allTabsEnabled(view()));
}

// The screens of a Medium run: start, confirmation, erase progress, restart, fill, finished.
void TestDeletedFilesRun::screenshots()
{
    if (qEnvironmentVariableIsEmpty("ORLIX_SCREENSHOT_DIR")) {
        QSKIP("screenshots are taken only when ORLIX_SCREENSHOT_DIR is set");
    }
    SimControl::setRestartTimings(5, 2000, 5);
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    scan(true);
    tickAndEraseNow();
    SimControl::setStepDelay(60);
    SimControl::setEraseProgressSteps(10);
    m_window.confirm(m_feature, 1, QStringLiteral("deleted_run_3_confirm.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 4, kRunTimeoutMs);
    saveScreenIfAsked(view(), QStringLiteral("deleted_run_4_erasing.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 5, kRunTimeoutMs);
    saveScreenIfAsked(view(), QStringLiteral("deleted_run_5_restore.png"));
    QTRY_VERIFY_WITH_TIMEOUT(fillReports.count() >= 6, kRunTimeoutMs);
    saveScreenIfAsked(view(), QStringLiteral("deleted_run_6_fill.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);
    saveScreenIfAsked(view(), QStringLiteral("deleted_run_7_finished.png"));
}

QTEST_MAIN(TestDeletedFilesRun)
#include "tst_deletedfilesrun.moc"
