/*
 * Checks the quick-cleanup model of the main window against a simulated device: the progress page
 * of each scan button, the jobs it starts and the page it ends on, Stop with its confirmation, the
 * locked-device prompt, device removal mid-scan, the found-size text and the time estimate. init
 * builds the window and hooks two counters onto the scan-response signal and the page stack, so
 * each test can tell after how many responses a page change happened. connectDevice must run
 * before a scan is clicked. It waits for the model's home page, then clears the job log and
 * page-change record left by attaching. Tests that drive a page without a device build the pages
 * themselves first.
 */
#include "MainView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmProgressBarGif.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/GlobalData.h"
#include "MessageBoxAnswer.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "OneKeyClear/ZmStyleScanProcessView.h"
#include "PhoneWindow.h"
#include "ScreenShot.h"
#include "SimControl.h"
#include "SimPace.h"
#include "TestDirFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <memory>

namespace {
// Prompt texts that the tests compare against shown dialogs: the locked-device prompt of an app
// scan, and the Stop confirmation.
const QString kLockText = QStringLiteral(
    "It failed to access your apps. Please enter your password to unlock your device. Then click \"OK\" to continue.");
const QString kStopText = QStringLiteral(
    "If you stop scanning, some data won't be detected. Are you sure you want to stop?");

// The found-size line as the user reads it.
QString plainText(const QLabel *label)
{
    // The label holds rich text; parsing it as HTML and reading it back drops any markup, so only
    // the words are compared.
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Writes the free and total size held in the device detail record, which the image-scan page reads
// for its time estimate.
void setDeviceRecord(qint64 freeBytes, qint64 totalBytes)
{
    CGlobalData *global = CGlobalData::GetInstance();
    // Written under the same global list mutex that guards the scan results read in
    // lockedDevicePrompt.
    QMutexLocker locker(&global->ListMutex());
    global->m_obDeviceDetailInfo.nFreeSize = freeBytes;
    global->m_obDeviceDetailInfo.nTotalSize = totalBytes;
}
} // namespace

// The quick-cleanup model and its scan progress pages, driven in the real main window against the
// simulated device: which jobs each scan posts, which page its responses lead to, Stop, the
// device-locked prompt and its return, and scans that the screen has left behind.
class TestQuickScan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scanButtonsPostAndShowResult_data();
    void scanButtonsPostAndShowResult();
    void singleScanOutcome_data();
    void singleScanOutcome();
    void resultPagesAreTheOnesThatAsk();
    void lockedDevicePrompt_data();
    void lockedDevicePrompt();
    void lockPromptClosesWithItsScan();
    void stopWhileScansAreQueued();
    void removalMidScanThenReconnection();
    void foundSizeText_data();
    void foundSizeText();
    void stopAsksFirst_data();
    void stopAsksFirst();
    void estimateMinutes_data();
    void estimateMinutes();

private:
    QStackedWidget *pages() const;
    int currentPage() const;
    ZmStyleScanProcessView *progressPage(int page) const;
    ZmTabControlWidget *tabs() const;
    // True only when every tab after the first is disabled and the first is enabled. All tabs
    // disabled, as on the device-connect screen, gives false, and so does any enabled later tab.
    bool otherTabsLocked() const;
    void connectDevice();
    void clickHomeButton(const char *name);

    // Recreated in init and dropped in cleanup, so each test function gets its own directory.
    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    // Looked up again in each init, after the window has been set up.
    ZmOneKeyClearModel *m_model = nullptr;
    // Scan responses seen, counted after the model has handled each one; and the count at each
    // page change of the model.
    int m_responses = 0;
    // Holds m_responses at each page change. The model switches pages before the counter sees the
    // response, so a change caused by the Nth response records N-1. For example, the switch to the
    // result page after ten quick-scan jobs records 9.
    QList<int> m_responsesAtPageChange;
};

void TestQuickScan::initTestCase()
{
    runSimulatedJobsAtOnce();
    PhoneWindow::initTestCase();
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
}

void TestQuickScan::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_window.init();
    m_window.show(QSize(1100, 720));
    // findChild searches recursively, so the model is found wherever it sits in the window's tree;
    // QVERIFY stops the test if it is missing.
    m_model = m_window->findChild<ZmOneKeyClearModel *>();
    QVERIFY(m_model);
    m_responses = 0;
    m_responsesAtPageChange.clear();
    // Connected after the model, so each response reaches the model first.
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyScanRespond, m_window.view(),
            [this] { ++m_responses; });
    // Records the response count at every page change, including the change to a progress page on
    // click, which is why a full scan leaves two entries.
    connect(pages(), &QStackedWidget::currentChanged, m_window.view(),
            [this] { m_responsesAtPageChange.append(m_responses); });
}

void TestQuickScan::cleanup()
{
    // Window first, then the directory fixture: the reverse of init.
    m_window.cleanup();
    m_dir.reset();
}

QStackedWidget *TestQuickScan::pages() const
{
    // Only a direct child of the model counts, so stacked widgets nested inside the pages are not
    // picked up.
    return m_model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

int TestQuickScan::currentPage() const
{
    return pages()->currentIndex();
}

ZmStyleScanProcessView *TestQuickScan::progressPage(int page) const
{
    // Null when the page at that index is not a scan progress view, or the index is out of range.
    return qobject_cast<ZmStyleScanProcessView *>(pages()->widget(page));
}

ZmTabControlWidget *TestQuickScan::tabs() const
{
    return m_window->findChild<ZmTabControlWidget *>(QStringLiteral("widgetLeft"));
}

bool TestQuickScan::otherTabsLocked() const
{
    // Tab 0 is skipped here and checked on its own below, since it must stay usable while the
    // others are locked.
    for (int i = 1; i < tabs()->GetTabControlBtnNum(); ++i) {
        if (tabs()->GetTabBtnPointer(i)->isEnabled()) {
            return false;
        }
    }
    return tabs()->GetTabBtnPointer(0)->isEnabled();
}

void TestQuickScan::connectDevice()
{
    // Attaches simulated device 0, then waits for the main window to switch to the quick-cleanup
    // model without any click.
    SimControl::attach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QCOMPARE(currentPage(), int(eOneKeyCleanHome));
    QVERIFY(!otherTabsLocked());
    // Jobs and page changes that came with attaching are cleared, so later comparisons see only
    // those caused by the test's click.
    SimControl::clearStartedJobs();
    m_responsesAtPageChange.clear();
}

void TestQuickScan::clickHomeButton(const char *name)
{
    // The button is looked up on the home page by object name; a missing or hidden button fails
    // the check before any click.
    auto *button = pages()->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestQuickScan::scanButtonsPostAndShowResult_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QStringList>("jobs");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("flagWhileScanning");

    // The five junk jobs, used by the junk row and as the first half of the quick scan's ten.
    const QStringList junk{"Scan:userStorage", "Scan:photoCaches", "Scan:downloadedTempFiles", "Scan:crashLogs",
                           "Scan:iTunesCaches"};
    // Quick Scan is the only row where the global scan flag stays true while scanning and after;
    // for the others it is false at the click and stays false.
    QTest::newRow("Quick Scan: ten jobs, page 2, flag kept then set")
        << "pushButton" << int(eQuickScanProcess)
        << junk + QStringList{"Scan:tempFiles", "Scan:compressPhotos", "Scan:photos", "Scan:largeFiles", "AppScan"}
        << int(eQuickScanResult) << true;
    QTest::newRow("junk files: five jobs, page 4")
        << "pushButton_Junk" << int(eJunkScanProcess) << junk << int(eJunkScanResult) << false;
    QTest::newRow("photos: two jobs, page 12")
        << "pushButton_Photos" << int(eImageScanProcess) << QStringList{"Scan:compressPhotos", "Scan:photos"}
        << int(eImageScanResult) << false;
    QTest::newRow("large files: one job, page 24")
        << "pushButton_Large" << int(eLargeFilesScanProcess) << QStringList{"Scan:largeFiles"}
        << int(eLargeFilesScanResult) << false;
    QTest::newRow("apps: one job, page 30")
        << "pushButton_Apps" << int(eAppScanProcess) << QStringList{"AppScan"} << int(eAppScanResult) << false;
}

void TestQuickScan::scanButtonsPostAndShowResult()
{
    QFETCH(QString, button);
    QFETCH(int, progress);
    QFETCH(QStringList, jobs);
    QFETCH(int, result);
    QFETCH(bool, flagWhileScanning);
    connectDevice();
    // Set true before each click so the test can see whether the click clears it.
    g_bIsOneKeyScan = true;

    clickHomeButton(qPrintable(button));
    QCOMPARE(currentPage(), progress);
    QCOMPARE(g_bIsOneKeyScan, flagWhileScanning);
    QVERIFY(otherTabsLocked());
    QVERIFY(!m_model->isShowResult());

    QTRY_COMPARE(currentPage(), result);
    // Only the last response leaves the progress page.
    QCOMPARE(m_responsesAtPageChange.size(), 2);
    // The recorded count is one short of the job count, for example 4 for the five junk jobs.
    QCOMPARE(m_responsesAtPageChange.last() + 1, jobs.size());
    // The counter rises only after the model has acted, so it is awaited before the jobs are
    // compared.
    QTRY_COMPARE(m_responses, jobs.size());
    QCOMPARE(currentPage(), result);
    // Started jobs come back as std::string, so the expected list is converted and compared as an
    // ordered list.
    std::vector<std::string> started;
    for (const QString &job : jobs) {
        started.push_back(job.toStdString());
    }
    QCOMPARE(SimControl::startedJobs(), started);
    QVERIFY(!otherTabsLocked());
    QCOMPARE(g_bIsOneKeyScan, result == eQuickScanResult);
}

void TestQuickScan::singleScanOutcome_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("noLargeFiles");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("result");

    QTest::newRow("junk stopped: home") << "pushButton_Junk" << false << true << int(eOneKeyCleanHome);
    QTest::newRow("photos stopped: home") << "pushButton_Photos" << false << true << int(eOneKeyCleanHome);
    QTest::newRow("large files none: page 23") << "pushButton_Large" << true << false << int(eLargeFilesNone);
    QTest::newRow("large files stopped: home") << "pushButton_Large" << false << true << int(eOneKeyCleanHome);
    QTest::newRow("apps stopped: home") << "pushButton_Apps" << false << true << int(eOneKeyCleanHome);
    QTest::newRow("quick scan stopped: its result page") << "pushButton" << false << true << int(eQuickScanResult);
}

void TestQuickScan::singleScanOutcome()
{
    QFETCH(QString, button);
    QFETCH(bool, noLargeFiles);
    QFETCH(bool, stop);
    QFETCH(int, result);
    // With the large-files manager null, the large-file scan finds nothing and ends on page 23
    // instead of its result page. It is set before attaching, so it is in place when the device
    // comes.
    SimControl::setNullManager(SimControl::Manager::LargeFiles, noLargeFiles);
    connectDevice();

    clickHomeButton(qPrintable(button));
    // The progress page is read back from the screen rather than passed in, since each button
    // leads to its own page.
    const int progress = currentPage();
    if (stop) {
        // Queues Yes for the Stop confirmation that the click below raises.
        ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
        QTest::mouseClick(progressPage(progress)->findChild<ZmCustomNOButton *>(QStringLiteral("btnStop")),
                          Qt::LeftButton);
        QVERIFY(progressPage(progress)->IsStopScan());
        // Stop gives the tabs back at once.
        QVERIFY(!otherTabsLocked());
    }
    // Stopped single scans return home, while a stopped quick scan still ends on its result page.
    QTRY_COMPARE(currentPage(), result);
    QCOMPARE(m_responsesAtPageChange.size(), 2);
    QVERIFY(!otherTabsLocked());
}

void TestQuickScan::resultPagesAreTheOnesThatAsk()
{
    // The six pages for which isShowResult must be true; every other page must give false.
    const QSet<int> results{eQuickScanResult,   eJunkScanResult,       eImageScanResult,
                            eImageExportBrowse, eLargeFilesScanResult, eAppScanResult};
    // No device has come, so nothing has needed the pages yet.
    m_model->BuildPages();
    QCOMPARE(pages()->count(), 32);
    // Starting from 31 means every switch, page 0 last included, moves away from the page shown
    // before it.
    for (int page = 31; page >= 0; --page) {
        m_model->SwitchPage(page);
        QCOMPARE(currentPage(), page);
        QVERIFY2(m_model->isShowResult() == results.contains(page), qPrintable(QString::number(page)));
    }
}

void TestQuickScan::lockedDevicePrompt_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("appsFound");

    QTest::newRow("app scan, OK: the apps are found")
        << "pushButton_Apps" << int(eAppScanProcess) << int(ZmMessageBox::eYes) << int(eAppScanResult) << true;
    QTest::newRow("app scan, Cancel: home, late response ignored")
        << "pushButton_Apps" << int(eAppScanProcess) << int(ZmMessageBox::eNo) << int(eOneKeyCleanHome) << false;
    QTest::newRow("quick scan, OK: result with apps")
        << "pushButton" << int(eQuickScanProcess) << int(ZmMessageBox::eYes) << int(eQuickScanResult) << true;
    QTest::newRow("quick scan, Cancel: result without apps")
        << "pushButton" << int(eQuickScanProcess) << int(ZmMessageBox::eNo) << int(eQuickScanResult) << false;
}

void TestQuickScan::lockedDevicePrompt()
{
    QFETCH(QString, button);
    QFETCH(int, progress);
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(bool, appsFound);
    connectDevice();
    // The simulated app scan finds the device locked once, so one prompt is expected.
    SimControl::setAppScanLockRounds(1);
    // An answer left over from an earlier prompt must not reach this scan.
    CTaskCallback::SetMakeSure(-1);
    // One answer per progress page: a prompt on a page it is not addressed to would not block.
    for (int i = 0; i < 5; ++i) {
        ZmMessageBox::SetNextAnswer(answer);
    }

    clickHomeButton(qPrintable(button));
    QCOMPARE(currentPage(), progress);
    // The quick scan posts ten jobs and the app scan one; every response must arrive before the
    // page is checked.
    const int tasks = progress == eQuickScanProcess ? 10 : 1;
    QTRY_COMPARE(m_responses, tasks);
    // Lets a page switch queued behind the last response run before the page is read.
    QCoreApplication::processEvents();
    QCOMPARE(currentPage(), result);
    QVERIFY(!otherTabsLocked());
    // The only page change is the one to the result: the late response of a cancelled app scan
    // leaves the home page as it is.
    QCOMPARE(m_responsesAtPageChange.size(), 2);

    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    // Exactly one dialog shows, with the lock text and Yes/No buttons, whatever the answer.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, kLockText);
    QCOMPARE(shown.first().buttons, ZmMessageBox::eYes | ZmMessageBox::eNo);
    // The stored answer is back to 0 after the scan, in both the OK and the Cancel rows.
    QCOMPARE(CTaskCallback::GetMakeSure(), 0);

    CGlobalData *global = CGlobalData::GetInstance();
    // Apps are listed in the shared results only in the rows where the prompt was answered OK.
    QMutexLocker locker(&global->ListMutex());
    QCOMPARE(!global->m_obOneKeyScanResult.m_obLApps.isEmpty(), appsFound);
}

void TestQuickScan::lockPromptClosesWithItsScan()
{
    connectDevice();
    // So many locked rounds keep the prompt coming back for as long as the scan runs.
    SimControl::setAppScanLockRounds(1000);
    // Once the prompt shows, the device is removed; should the prompt stay, the driver answers it
    // after a while so that the test ends.
    bool prompted = false;
    // Counts ticks that still find the prompt after the removal. At 10 ms each, more than 300
    // ticks, about three seconds, make the driver press Yes.
    int ticks = 0;
    QTimer driver;
    driver.setInterval(10);
    connect(&driver, &QTimer::timeout, m_window.view(), [&] {
        auto *box = qobject_cast<ZmMessageBox *>(QApplication::activeModalWidget());
        // First sighting: the text is checked, then the device is removed while the prompt is
        // still open.
        if (box && !prompted) {
            prompted = true;
            QCOMPARE(box->Text(), kLockText);
            SimControl::detach(0);
        } else if (box && ++ticks > 300) {
            box->findChild<QPushButton *>(QStringLiteral("pushButton_yes"))->click();
        }
    });
    driver.start();
    clickHomeButton("pushButton_Apps");
    QTRY_VERIFY(prompted);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(m_responses, 1);
    driver.stop();
    // Zero means no later tick found a modal prompt after the removal, so the prompt closed with
    // its scan and the driver never answered it.
    QCOMPARE(ticks, 0);
    QCOMPARE(CTaskCallback::GetMakeSure(), 0);
    // The scan's response may come before or after the removal notice.
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(currentPage(), int(eOneKeyCleanHome));
}

void TestQuickScan::stopWhileScansAreQueued()
{
    connectDevice();
    // Slows the simulated jobs so the scan can be stopped while some are still queued.
    SimControl::setStepDelay(20);
    clickHomeButton("pushButton_Junk");
    ZmStyleScanProcessView *page = progressPage(eJunkScanProcess);
    auto *name = page->findChild<QLabel *>(QStringLiteral("scanFileName"));
    auto *found = page->findChild<QLabel *>(QStringLiteral("label_AllFileSize"));
    auto *info = page->findChild<QLabel *>(QStringLiteral("labelInfo"));
    QTRY_VERIFY(!name->text().isEmpty());
    saveScreenIfAsked(m_window.view(), QStringLiteral("scan-progress.png"));
    // Fewer than four responses so far, so the Stop below comes while jobs remain.
    QVERIFY(m_responses < 4);

    clickAnswering(ZmMessageBox::eYes, page->findChild<ZmCustomNOButton *>(QStringLiteral("btnStop")));
    QCOMPARE(info->text(), QStringLiteral("Canceling, please wait a moment..."));
    QVERIFY(page->findChild<ZmCustomNOButton *>(QStringLiteral("btnStop"))->isHidden());
    // Remembered so the checks below can show that responses after Stop no longer add to the found
    // size.
    const QString foundAtStop = found->text();

    QTRY_COMPARE(currentPage(), int(eOneKeyCleanHome));
    // The page stayed until the fifth response.
    QCOMPARE(m_responsesAtPageChange.size(), 2);
    QCOMPARE(m_responsesAtPageChange.last(), 4);
    // Responses after Stop changed neither the found size nor the name line, which is left empty.
    QCOMPARE(found->text(), foundAtStop);
    QVERIFY(name->text().isEmpty());
    QCOMPARE(info->text(), QStringLiteral("Canceling, please wait a moment..."));
}

void TestQuickScan::removalMidScanThenReconnection()
{
    connectDevice();
    saveScreenIfAsked(m_window.view(), QStringLiteral("home.png"));
    SimControl::setStepDelay(20);
    clickHomeButton("pushButton");
    // Waits until a file name shows, so the removal comes mid-scan.
    auto *name = progressPage(eQuickScanProcess)->findChild<QLabel *>(QStringLiteral("scanFileName"));
    QTRY_VERIFY(!name->text().isEmpty());

    SimControl::detach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(currentPage(), int(eOneKeyCleanHome));
    // Every scan job still reports; none of it reaches the screen or the tabs.
    QTRY_COMPARE(m_responses, 10);
    QCoreApplication::processEvents();
    QCOMPARE(currentPage(), int(eOneKeyCleanHome));
    // All tabs, the first one too, are disabled while the connect screen shows.
    for (int i = 0; i < tabs()->GetTabControlBtnNum(); ++i) {
        QVERIFY(!tabs()->GetTabBtnPointer(i)->isEnabled());
    }
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));

    SimControl::setStepDelay(-1);
    // Reattaching the same device must bring the model back to a clean home page with the tabs
    // unlocked, and must add no scan responses.
    SimControl::attach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QCOMPARE(currentPage(), int(eOneKeyCleanHome));
    QVERIFY(!otherTabsLocked());
    QCOMPARE(m_responses, 10);
}

void TestQuickScan::foundSizeText_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<qlonglong>>("sizes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("latest");

    // A fresh scan shows zero with two decimals and an empty name line.
    QTest::newRow("start of a scan") << QStringList() << QList<qlonglong>() << "0.00Byte" << QString();
    // 1024 bytes stays in bytes, so the switch to KB comes above 1024, not at it.
    QTest::newRow("exactly 1024 bytes") << QStringList{"a.log"} << QList<qlonglong>{1024} << "1024.00Byte"
                                        << "a.log";
    // 1000 + 500 = 1500 bytes, and 1500 / 1024 = 1.4648..., shown as 1.46KB; the name line keeps
    // the last item.
    QTest::newRow("1000 and 500 bytes") << QStringList{"a.log", "b.tmp"} << QList<qlonglong>{1000, 500} << "1.46KB"
                                        << "b.tmp";
    // These names are still counted as items: 100 + 7 = 107 bytes, and no dialog shows.
    QTest::newRow("lock words with other sizes are items")
        << QStringList{"DEVICE-LOCK", "VIEWRETURN"} << QList<qlonglong>{100, 7} << "107.00Byte"
        << "VIEWRETURN";
    // The name is shown literally, tags included, since the label's format is plain text.
    QTest::newRow("a device name is plain text") << QStringList{"<b>x</b>"} << QList<qlonglong>{5} << "5.00Byte"
                                                 << "<b>x</b>";
}

void TestQuickScan::foundSizeText()
{
    QFETCH(QStringList, names);
    QFETCH(QList<qlonglong>, sizes);
    QFETCH(QString, text);
    QFETCH(QString, latest);
    // No device has come, so nothing has needed the pages yet.
    m_model->BuildPages();
    ZmStyleScanProcessView *page = progressPage(eJunkScanProcess);
    // A size reported before scanCallBackNotify is dropped from the total: the 4096 bytes here
    // never appear in the expected text.
    page->slotOneKeyScanProcess(QStringLiteral("left over"), 4096, nullptr);
    page->scanCallBackNotify();
    for (int i = 0; i < names.size(); ++i) {
        page->slotOneKeyScanProcess(names.at(i), sizes.at(i), nullptr);
    }
    QCOMPARE(plainText(page->findChild<QLabel *>(QStringLiteral("label_AllFileSize"))),
             text + QStringLiteral("   more can be freed up"));
    auto *name = page->findChild<QLabel *>(QStringLiteral("scanFileName"));
    QCOMPARE(name->text(), latest);
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
}

void TestQuickScan::stopAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("No changes nothing") << int(ZmMessageBox::eNo) << false;
    QTest::newRow("Yes stops and ignores later items") << int(ZmMessageBox::eYes) << true;
}

void TestQuickScan::stopAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, stopped);
    // No device is attached, so the model and its page are picked by hand to put the page on
    // screen.
    m_window->SwitchModel(eOneKeyClearModel);
    m_model->SwitchPage(eLargeFilesScanProcess);
    ZmStyleScanProcessView *page = progressPage(eLargeFilesScanProcess);
    page->scanCallBackNotify();
    page->slotOneKeyScanProcess(QStringLiteral("movie.mov"), 2048, nullptr);
    auto *stop = page->findChild<ZmCustomNOButton *>(QStringLiteral("btnStop"));
    auto *info = page->findChild<QLabel *>(QStringLiteral("labelInfo"));
    auto *name = page->findChild<QLabel *>(QStringLiteral("scanFileName"));
    auto *found = page->findChild<QLabel *>(QStringLiteral("label_AllFileSize"));
    // The page built its form while on screen: its widgets show at once.
    QVERIFY(stop->isVisible());
    QVERIFY(found->isVisible());

    // Clicks Stop with the answer queued and returns the dialogs shown during the click.
    const QList<ModalScript::Shown> shown = clickAnswering(answer, stop);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, kStopText);
    QCOMPARE(shown.first().buttons, ZmMessageBox::eYes | ZmMessageBox::eNo);
    QCOMPARE(page->IsStopScan(), stopped);
    QCOMPARE(stop->isHidden(), stopped);
    QCOMPARE(info->text(),
             stopped ? QStringLiteral("Canceling, please wait a moment...")
                     : QStringLiteral("Scanning your device. Please do not use the device to avoid any "
                                      "problems."));
    QCOMPARE(name->text(), stopped ? QString() : QStringLiteral("movie.mov"));

    // After Yes, later items are ignored and the total stays 2048 bytes, 2.00KB. After No it
    // becomes 2048 + 2048 = 4096 bytes, 4.00KB.
    page->slotOneKeyScanProcess(QStringLiteral("later.mov"), 2048, nullptr);
    QCOMPARE(name->text(), stopped ? QString() : QStringLiteral("later.mov"));
    QCOMPARE(plainText(found),
             (stopped ? QStringLiteral("2.00KB") : QStringLiteral("4.00KB"))
                 + QStringLiteral("   more can be freed up"));

    // The next scan offers Stop again.
    page->scanCallBackNotify();
    QVERIFY(!page->IsStopScan());
    QVERIFY(!stop->isHidden());
}

void TestQuickScan::estimateMinutes_data()
{
    // One GiB, 2^30 bytes.
    const qint64 gib = qint64(1) << 30;
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<qint64>("totalBytes");
    QTest::addColumn<int>("minutes");
    // 512 - 12 = 500 GiB in use gives 168 minutes.
    QTest::newRow("500 GiB used") << 12 * gib << 512 * gib << 168;
    // 64 GiB less one byte, minus 61 GiB free, is one byte under 3 GiB in use.
    QTest::newRow("under 3 GiB used") << 61 * gib << 64 * gib - 1 << 2;
    // A record with no device still gives an estimate, the same as the small device.
    QTest::newRow("no device: free -1, capacity 0") << qint64(-1) << qint64(0) << 2;
}

void TestQuickScan::estimateMinutes()
{
    QFETCH(qint64, freeBytes);
    QFETCH(qint64, totalBytes);
    QFETCH(int, minutes);
    setDeviceRecord(freeBytes, totalBytes);
    // No device has come, so nothing has needed the pages yet.
    m_model->BuildPages();
    ZmStyleScanProcessView *page = progressPage(eImageScanProcess);
    page->ProgressChangeView();
    // ProgressChangeView sets the countdown from the device record written above.
    QCOMPARE(page->findChild<ZmProgressBarGif *>(QStringLiteral("widgetPro"))->Countdown(), minutes);
    // The junk and app scans show the fixed estimate.
    page->ProgressInitView();
    QCOMPARE(page->findChild<ZmProgressBarGif *>(QStringLiteral("widgetPro"))->Countdown(), 5);
}

// QTEST_MAIN creates the application object the widgets need and runs each private slot as a test.
QTEST_MAIN(TestQuickScan)
#include "tst_quickscan.moc"
