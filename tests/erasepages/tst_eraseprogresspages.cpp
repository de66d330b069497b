/*
 * Checks the erase progress page in its backup, erase and restart modes, and the fill-pass page,
 * through their slots, setters and on-screen widgets. Most tests build a page, often put it in a
 * PageHost and show it so that behaviour tied to visibility runs, then drive it and check labels,
 * progress bar values, Stop button visibility, spied signals and the dialogs that ModalScript
 * records. init resets the program state and installs a ProcessControl double before each test, so
 * a stop of the backup process is recorded in m_processes.stoppedNames and never done. Timers are
 * shortened to 20 ms through setters so that the QTRY waits end quickly.
 */
#include "EraseAllData/EraseAllDataProcessView.h"
#include "EraseAllData/FillDataProcessView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmProgressBarGif.h"
#include "CommonModule/ErasePages/EraseAllDataFinishedView.h"
#include "MainView.h"
#include "MessageBoxAnswer.h"
#include "Platform/ProcessControl.h"
#include "ProgramState.h"
#include "UI_Framework/ZmModel.h"

#include "PageHost.h"

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Name that a confirmed Stop must record in the double's stoppedNames; each cancel of the backup
// adds one more entry of it.
const char kBackupProcess[] = "ZureroRireduZed";

// Looks up the ZmProgressBarGif panel by object name and returns the QProgressBar named
// "progressBar" inside it, or null when the panel is not found.
QProgressBar *panelBar(QWidget *page, const char *panel)
{
    auto *progress = child<ZmProgressBarGif>(page, panel);
    return progress ? child<QProgressBar>(progress, "progressBar") : nullptr;
}

// What may happen while the stop grace runs.
enum class DuringGrace { Nothing, BackupReaches100, BackupEnds };

// What the run does while the Stop question is open.
enum class WhileAsking { BackupReaches100, PageLeft };

// The pages with a looping animation on label_image.
enum class AnimatedPage { Fill, EraseMode, RestartPage, Finished };

} // namespace

// Registering the enums lets them serve as QTest data columns, read back with QFETCH.
Q_DECLARE_METATYPE(DuringGrace)
Q_DECLARE_METATYPE(WhileAsking)
Q_DECLARE_METATYPE(AnimatedPage)

class TestEraseProgressPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The backup, erase and restart progress page.
    void setUpModes_data();
    void setUpModes();
    void backupProgress_data();
    void backupProgress();
    void eraseProgress_data();
    void eraseProgress();
    void stopAnsweredOtherwiseChangesNothing_data();
    void stopAnsweredOtherwiseChangesNothing();
    void confirmedStopCancelsAndReportsAfterGrace_data();
    void confirmedStopCancelsAndReportsAfterGrace();
    void restartTimeoutWarnsOncePerStartWhileShown();
    void restartTimeoutIsSilentWhileHidden();
    void leavingThePage_data();
    void leavingThePage();
    void stopConfirmedAfterTheBackupEndedCancelsNothing_data();
    void stopConfirmedAfterTheBackupEndedCancelsNothing();
    void newRunDropsTheLastRunsGrace();
    void repeatedSetUpKeepsOneMoviePerLabel();
    void animationsRunOnlyWhileShown_data();
    void animationsRunOnlyWhileShown();

    // The fill-pass progress page.
    void fillShowsClampedPercentage_data();
    void fillShowsClampedPercentage();
    void fillStop_data();
    void fillStop();
    void fillFloodOf99ArmsOneReport();
    void fillStoppedPageNeverReportsFinished();
    void fillResetForNewRun();
    void fillStopConfirmedAfterThePageWasLeftStopsNothing();

    void screenshots();

private:
    // Rebuilt in init before any page exists, so each test starts with an empty stoppedNames list.
    ProcessControl::Double m_processes;
};

void TestEraseProgressPages::initTestCase()
{
    SetUpTestSkin();
}

void TestEraseProgressPages::init()
{
    // Each test starts from the state that ResetProgramState sets up for Phone::Untouched.
    ResetProgramState(Phone::Untouched);
    // A stop of the backup process is recorded, never done to a process of the user.
    m_processes = ProcessControl::Double();
    // The member is reassigned in place rather than replaced, so the pointer handed over here
    // refers to the same object for the whole test run.
    ProcessControl::setDouble(&m_processes);
}

void TestEraseProgressPages::cleanup()
{
    ResetProgramState(Phone::Untouched);
}

void TestEraseProgressPages::setUpModes_data()
{
    QTest::addColumn<bool>("restart");
    QTest::addColumn<QSize>("animationSize");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("stopShown");
    // Erase mode shows the scanning text, the wide animation and Stop; the restart page uses a
    // narrow animation and hides Stop.
    QTest::newRow("erase mode") << false << QSize(652, 335) << QStringLiteral("Scanning, please wait...") << true;
    QTest::newRow("restart page") << true << QSize(174, 349)
                                  << QStringLiteral("Restarting, please unlock your device after it restarts...")
                                  << false;
}

void TestEraseProgressPages::setUpModes()
{
    QFETCH(bool, restart);
    QFETCH(QSize, animationSize);
    QFETCH(QString, status);
    QFETCH(bool, stopShown);

    EraseAllDataProcessView view;
    if (restart) {
        view.initRestartView();
        // Page type 1 marks the restart page, the same value that leavingThePage uses for it.
        view.SetPageType(1);
    } else {
        view.initEraseProcessView();
    }
    QCOMPARE(labelText(&view, "labelInfo_2"), status);
    QCOMPARE(isShown(&view, "pushButton_stop"), stopShown);
    auto *animation = child<QLabel>(&view, "label_image");
    QVERIFY(animation);
    QCOMPARE(animation->size(), animationSize);
    // The animation must be a loaded movie with more than one frame, so it really moves.
    QVERIFY(animation->movie());
    QVERIFY(animation->movie()->isValid());
    QVERIFY(animation->movie()->frameCount() > 1);
    auto *device = child<QLabel>(&view, "labelImageMini_2");
    QVERIFY(device && device->movie() && device->movie()->isValid());
}

void TestEraseProgressPages::backupProgress_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("nextStep");
    QTest::addColumn<int>("bar");
    QTest::addColumn<bool>("stopShown");
    // At 99 the backup texts, the bar value and Stop stay as they were; at 100 the page switches
    // to the erase, its bar starts again at 1 and Stop goes away.
    QTest::newRow("99 leaves the backup texts")
        << 99 << QStringLiteral("Scanning, please wait...") << QStringLiteral("Next Process: Erase Data") << 99 << true;
    QTest::newRow("100 switches to the erase") << 100 << QStringLiteral("Erasing, please wait...")
                                               << QStringLiteral("Next Process: Restart Device") << 1 << false;
}

void TestEraseProgressPages::backupProgress()
{
    QFETCH(int, value);
    QFETCH(QString, status);
    QFETCH(QString, nextStep);
    QFETCH(int, bar);
    QFETCH(bool, stopShown);

    EraseAllDataProcessView view;
    view.initEraseProcessView();
    // Sets the backup-phase next-step text first, so the 99 row can see it unchanged and the 100
    // row can see it replaced.
    view.SetNextStepText(QStringLiteral("Next Process: Erase Data"));
    view.slotScanDataProcess(value);

    QCOMPARE(labelText(&view, "labelInfo_2"), status);
    QCOMPARE(labelText(&view, "labelNoteText"), nextStep);
    QProgressBar *progress = panelBar(&view, "widget_3");
    QVERIFY(progress);
    QCOMPARE(progress->value(), bar);
    QCOMPARE(isShown(&view, "pushButton_stop"), stopShown);
}

void TestEraseProgressPages::eraseProgress_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("bar");
    QTest::newRow("under way") << 40 << QStringLiteral("Erasing, please wait...") << 40;
    // A finished erase pass holds the bar at 99 and goes back to the scanning text.
    QTest::newRow("100 shows 99 and the next scan") << 100 << QStringLiteral("Scanning, please wait...") << 99;
}

void TestEraseProgressPages::eraseProgress()
{
    QFETCH(int, value);
    QFETCH(QString, status);
    QFETCH(int, bar);

    EraseAllDataProcessView view;
    view.initEraseProcessView();
    view.slotEraseDataProcess(value);
    QCOMPARE(labelText(&view, "labelInfo_2"), status);
    QCOMPARE(panelBar(&view, "widget_3")->value(), bar);
}

void TestEraseProgressPages::stopAnsweredOtherwiseChangesNothing_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Cancel") << int(ZmMessageBox::eCancel);
    // 0 stands for the box closed without pressing any of its buttons.
    QTest::newRow("box closed") << 0;
}

void TestEraseProgressPages::stopAnsweredOtherwiseChangesNothing()
{
    QFETCH(int, answer);

    auto *view = new EraseAllDataProcessView;
    PageHost host(view);
    view->initEraseProcessView();
    view->slotScanDataProcess(30);
    // The page is shown so the Stop button and its question behave as they do on screen.
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy stopped(view, &EraseAllDataProcessView::SignalBackupStop);

    auto *stop = child<QPushButton>(view, "pushButton_stop");
    QVERIFY(stop);
    // Clicks Stop with the given answer queued and returns the dialogs that were shown on the way.
    const QList<ModalScript::Shown> shown = clickAnswering(answer, stop);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, QStringLiteral("Warning"));
    QCOMPARE(shown.first().buttons, ZmMessageBox::eOK | ZmMessageBox::eCancel);
    QVERIFY(stop->isVisible());
    QCOMPARE(labelText(view, "labelInfo_2"), QStringLiteral("Scanning, please wait..."));
    QCOMPARE(panelBar(view, "widget_3")->value(), 30);
    // Nothing was cancelled: no grace started, no process stopped and no stop reported.
    QVERIFY(!view->IsStopGraceRunning());
    QVERIFY(m_processes.stoppedNames.isEmpty());
    QCOMPARE(stopped.count(), 0);
}

void TestEraseProgressPages::confirmedStopCancelsAndReportsAfterGrace_data()
{
    QTest::addColumn<bool>("earlierRunFinished");
    QTest::addColumn<DuringGrace>("duringGrace");
    QTest::addColumn<bool>("stopShownAfter");
    // The last column is whether Stop is visible once the report has come: still visible while the
    // backup runs, hidden once it has reached 100.
    QTest::newRow("backup still running") << false << DuringGrace::Nothing << true;
    QTest::newRow("backup reached 100 %") << false << DuringGrace::BackupReaches100 << false;
    QTest::newRow("backup ended: no report, no second kill") << false << DuringGrace::BackupEnds << false;
    QTest::newRow("new run after a finished backup") << true << DuringGrace::Nothing << true;
}

void TestEraseProgressPages::confirmedStopCancelsAndReportsAfterGrace()
{
    QFETCH(bool, earlierRunFinished);
    QFETCH(DuringGrace, duringGrace);
    QFETCH(bool, stopShownAfter);

    auto *view = new EraseAllDataProcessView;
    PageHost host(view);
    view->initEraseProcessView();
    // An earlier run that reached 100, followed by SetShowStopBtn for a new run, must not keep the
    // new run's Stop from working.
    if (earlierRunFinished) {
        view->slotScanDataProcess(100);
        view->SetShowStopBtn();
    }
    view->slotScanDataProcess(30);
    // A 20 ms grace lets the QTRY_COMPARE below finish quickly.
    view->SetStopGraceInterval(20);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy stopped(view, &EraseAllDataProcessView::SignalBackupStop);

    auto *stop = child<QPushButton>(view, "pushButton_stop");
    QVERIFY(stop);
    clickAnswering(ZmMessageBox::eOK, stop);

    // Cancelling: Stop gone, the backup cancelled once, the report still to come.
    QVERIFY(!stop->isVisible());
    QCOMPARE(labelText(view, "labelInfo_2"), QStringLiteral("Cancelling, please wait a moment ..."));
    // The backup process is stopped at once, while SignalBackupStop waits until the grace has run
    // out.
    QCOMPARE(m_processes.stoppedNames, QStringList{kBackupProcess});
    QCOMPARE(stopped.count(), 0);

    if (duringGrace == DuringGrace::BackupReaches100) {
        // A backup that reaches 100 during the grace still ends in one report, but leaves Stop
        // hidden afterwards.
        view->slotScanDataProcess(100);
    } else if (duringGrace == DuringGrace::BackupEnds) {
        view->HideStopBtn();
        // The erase runs now: the grace ends at once, and the backup helper is not killed again.
        QVERIFY(!view->IsStopGraceRunning());
        QCOMPARE(stopped.count(), 0);
        QCOMPARE(m_processes.stoppedNames, QStringList{kBackupProcess});
        QVERIFY(!stop->isVisible());
        return;
    }

    // When the grace runs out the page reports once, stops the backup process a second time and
    // returns to the scanning text with the bar at 1.
    QTRY_COMPARE(stopped.count(), 1);
    // The report carries the value 3.
    QCOMPARE(stopped.first().first().toInt(), 3);
    QCOMPARE(m_processes.stoppedNames, QStringList({kBackupProcess, kBackupProcess}));
    QCOMPARE(labelText(view, "labelInfo_2"), QStringLiteral("Scanning, please wait..."));
    QCOMPARE(panelBar(view, "widget_3")->value(), 1);
    QCOMPARE(stop->isVisible(), stopShownAfter);
}

void TestEraseProgressPages::restartTimeoutWarnsOncePerStartWhileShown()
{
    auto *view = new EraseAllDataProcessView;
    PageHost host(view);
    view->initRestartView();
    view->SetPageType(1);
    // With a 20 ms timeout the warning appears almost at once.
    view->SetRestartTimeoutInterval(20);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // Two starts in a row are one wait: one warning, then nothing runs any more.
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    view->SetRestartTimerStart();
    // A second start while the timer already runs is the same wait and must not add a second
    // warning.
    view->SetRestartTimerStart();
    QVERIFY(view->IsRestartTimerRunning());
    QTRY_COMPARE(ModalScript::ShownDialogs().size(), 1);
    QVERIFY(!view->IsRestartTimerRunning());
    const ModalScript::Shown warning = ModalScript::ShownDialogs().first();
    QCOMPARE(warning.title, QStringLiteral("Warning"));
    // The timeout warning offers only an OK button.
    QCOMPARE(warning.buttons, int(ZmMessageBox::eOK));
    QVERIFY(warning.text.startsWith(QStringLiteral("Connection timeout!")));

    // A new wait warns again.
    view->SetRestartTimerStart();
    QTRY_COMPARE(ModalScript::ShownDialogs().size(), 2);
    QVERIFY(!view->IsRestartTimerRunning());

    // A wait stopped because the device came back warns never.
    view->SetRestartTimeoutInterval(EraseAllDataProcessView::kRestartTimeoutMs);
    view->SetRestartTimerStart();
    view->StopRestartTimer();
    QVERIFY(!view->IsRestartTimerRunning());
}

void TestEraseProgressPages::restartTimeoutIsSilentWhileHidden()
{
    // The page is never shown, so the timeout runs out and stops the timer without opening any
    // dialog.
    EraseAllDataProcessView view;
    view.initRestartView();
    view.SetPageType(1);
    view.SetRestartTimeoutInterval(20);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    view.SetRestartTimerStart();
    QTRY_VERIFY(!view.IsRestartTimerRunning());
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
}

void TestEraseProgressPages::leavingThePage_data()
{
    QTest::addColumn<int>("pageType");
    QTest::addColumn<bool>("stillWaiting");
    // Leaving the restart page clears the restarting flag and stops the timer; leaving erase mode
    // keeps both as they were.
    QTest::newRow("restart page") << 1 << false;
    QTest::newRow("erase mode") << 0 << true;
}

void TestEraseProgressPages::leavingThePage()
{
    QFETCH(int, pageType);
    QFETCH(bool, stillWaiting);

    // A model holding the view as page 0 and a plain widget as page 1; switching to page 1 is what
    // leaving the page means here.
    ZmModel model;
    auto *view = new EraseAllDataProcessView(&model);
    if (pageType == 1) {
        view->initRestartView();
    } else {
        view->initEraseProcessView();
    }
    view->SetPageType(pageType);
    model.AddWidget(0, view);
    model.AddWidget(1, new CCustomWidget(&model));
    model.SwitchPage(0);

    // The flag is set by hand so the test can see whether leaving the page clears it.
    MainView::SetRestrartingFlag(true);
    view->SetRestartTimerStart();
    model.SwitchPage(1);
    QCOMPARE(MainView::m_bIsRestarting, stillWaiting);
    QCOMPARE(view->IsRestartTimerRunning(), stillWaiting);
}

void TestEraseProgressPages::stopConfirmedAfterTheBackupEndedCancelsNothing_data()
{
    QTest::addColumn<WhileAsking>("whileAsking");
    QTest::addColumn<QString>("status");
    QTest::newRow("backup reached 100 %") << WhileAsking::BackupReaches100 << QStringLiteral("Erasing, please wait...");
    QTest::newRow("run left the page") << WhileAsking::PageLeft << QStringLiteral("Scanning, please wait...");
}

// The question has an event loop of its own: progress goes on while it is open. Once the backup has
// ended (or the run left the page) it closes by itself, so an OK meant for it cancels nothing and
// reports no stop later; at the backup's end the user is told that the erase can no longer be
// stopped.
void TestEraseProgressPages::stopConfirmedAfterTheBackupEndedCancelsNothing()
{
    QFETCH(WhileAsking, whileAsking);
    QFETCH(QString, status);
    // True when the backup reaches 100 while the question is open, false when the page is hidden
    // instead.
    const bool backupOver = whileAsking == WhileAsking::BackupReaches100;

    auto *view = new EraseAllDataProcessView;
    PageHost host(view);
    view->initEraseProcessView();
    view->slotScanDataProcess(30);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy stopped(view, &EraseAllDataProcessView::SignalBackupStop);

    bool closedByItself = false;
    // The lambda runs while the Stop question is open, and the helper answers OK after it.
    AnswerOkAfter(view, [view, backupOver, &closedByItself] {
        // The question is looked up before the events that may close it.
        auto *question = view->findChild<ZmMessageBox *>();
        if (backupOver) {
            // The notice that follows.
            ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
            view->slotScanDataProcess(100);
        } else {
            view->hide();
        }
        // Counts as closed by itself only when the question was found and is no longer visible.
        closedByItself = question && !question->isVisible();
    });
    // slotStop opens the same question that a click on Stop would.
    view->slotStop();

    QVERIFY(closedByItself);
    QVERIFY(m_processes.stoppedNames.isEmpty());
    QVERIFY(!view->IsStopGraceRunning());
    QCOMPARE(stopped.count(), 0);
    // Reaching 100 shows the erase text; hiding the page keeps the scanning text it had.
    QCOMPARE(labelText(view, "labelInfo_2"), status);
    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    // When the backup is over, the single entry is the notice that the erase can no longer be
    // stopped.
    QCOMPARE(shown.size(), backupOver ? 1 : 0);
    if (backupOver) {
        QCOMPARE(shown.at(0).text,
                 QStringLiteral("The backup is complete and the erase has begun. It can no longer be stopped."));
    }
}

void TestEraseProgressPages::newRunDropsTheLastRunsGrace()
{
    EraseAllDataProcessView view;
    view.initEraseProcessView();
    QSignalSpy stopped(&view, &EraseAllDataProcessView::SignalBackupStop);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    // Even on a page that is not shown, OK starts the grace and stops the backup process once.
    view.slotStop();
    QVERIFY(view.IsStopGraceRunning());
    QCOMPARE(m_processes.stoppedNames.size(), 1);

    // The model starts the next run on the same page before the grace has run out.
    view.SetShowStopBtn();
    // SetShowStopBtn ends the old grace, so that grace adds no second stop and sends no report.
    QVERIFY(!view.IsStopGraceRunning());
    QCOMPARE(m_processes.stoppedNames.size(), 1);
    QCOMPARE(stopped.count(), 0);
}

void TestEraseProgressPages::repeatedSetUpKeepsOneMoviePerLabel()
{
    EraseAllDataProcessView view;
    // Setting up twice in erase mode and then once in restart mode must not pile up movies on the
    // labels.
    view.initEraseProcessView();
    view.initEraseProcessView();
    view.initRestartView();
    for (const char *name : {"label_image", "labelImageMini_2"}) {
        auto *label = child<QLabel>(&view, name);
        QVERIFY(label);
        // Counts the movies parented to the label, so a set-up that created a new movie on each
        // call would show up here as more than one.
        const QList<QMovie *> movies = label->findChildren<QMovie *>();
        QCOMPARE(movies.size(), 1);
        QCOMPARE(label->movie(), movies.first());
    }
    // After the restart set-up the main label still plays erase_process.gif.
    QVERIFY(child<QLabel>(&view, "label_image")->movie()->fileName().endsWith(QLatin1String("erase_process.gif")));
}

void TestEraseProgressPages::animationsRunOnlyWhileShown_data()
{
    QTest::addColumn<AnimatedPage>("kind");
    QTest::newRow("fill") << AnimatedPage::Fill;
    QTest::newRow("erase mode") << AnimatedPage::EraseMode;
    QTest::newRow("restart page") << AnimatedPage::RestartPage;
    QTest::newRow("finished") << AnimatedPage::Finished;
}

// Pages are built long before they are shown, and are left for other pages of their stack.
void TestEraseProgressPages::animationsRunOnlyWhileShown()
{
    QFETCH(AnimatedPage, kind);

    // The Fill and Finished pages come ready to use; the process page needs one of its two set-ups
    // first.
    QWidget *page = nullptr;
    if (kind == AnimatedPage::Fill) {
        page = new FillDataProcessView;
    } else if (kind == AnimatedPage::Finished) {
        page = new EraseAllDataFinishedView;
    } else {
        auto *view = new EraseAllDataProcessView;
        if (kind == AnimatedPage::EraseMode) {
            view->initEraseProcessView();
        } else {
            view->initRestartView();
        }
        page = view;
    }
    PageHost host(page);
    auto *label = child<QLabel>(page, "label_image");
    QVERIFY(label && label->movie() && label->movie()->isValid());
    QMovie *movie = label->movie();
    QVERIFY(movie->frameCount() > 1);
    // A page that has been built but not yet shown must not play its animation.
    QCOMPARE(movie->state(), QMovie::NotRunning);

    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Showing the page starts the movie, hiding pauses it and showing it again resumes it.
    QCOMPARE(movie->state(), QMovie::Running);
    page->hide();
    QCOMPARE(movie->state(), QMovie::Paused);
    page->show();
    QCOMPARE(movie->state(), QMovie::Running);
}

void TestEraseProgressPages::fillShowsClampedPercentage_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<int>("bar");
    QTest::addColumn<bool>("finishArmed");
    // Values are clamped to 99 in both the text and the bar, and any value of 99 or more arms the
    // finish report.
    QTest::newRow("37") << 37 << QStringLiteral("37 %") << 37 << false;
    QTest::newRow("99") << 99 << QStringLiteral("99 %") << 99 << true;
    QTest::newRow("100 shows 99") << 100 << QStringLiteral("99 %") << 99 << true;
    QTest::newRow("150 shows 99") << 150 << QStringLiteral("99 %") << 99 << true;
}

void TestEraseProgressPages::fillShowsClampedPercentage()
{
    QFETCH(int, value);
    QFETCH(QString, percent);
    QFETCH(int, bar);
    QFETCH(bool, finishArmed);

    FillDataProcessView view;
    view.setFillProgress(value);
    QCOMPARE(labelText(&view, "label_percent"), percent);
    QProgressBar *progress = panelBar(&view, "widgetPro_2");
    QVERIFY(progress);
    QCOMPARE(progress->value(), bar);
    // The panel's own label writes the number and the sign together.
    auto *panel = child<ZmProgressBarGif>(&view, "widgetPro_2");
    // The page label reads "99 %" with a space, while the panel label reads "99%" without one.
    QCOMPARE(child<QLabel>(panel, "label")->text(), QStringLiteral("%1%").arg(bar));
    QCOMPARE(view.IsFinishArmed(), finishArmed);
}

void TestEraseProgressPages::fillStop_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<int>("bar");
    // OK stops the fill, reports it and resets the page to 0; Cancel leaves it at 42.
    QTest::newRow("OK") << int(ZmMessageBox::eOK) << true << QStringLiteral("0 %") << 0;
    QTest::newRow("Cancel") << int(ZmMessageBox::eCancel) << false << QStringLiteral("42 %") << 42;
}

void TestEraseProgressPages::fillStop()
{
    QFETCH(int, answer);
    QFETCH(bool, stopped);
    QFETCH(QString, percent);
    QFETCH(int, bar);

    auto *view = new FillDataProcessView;
    PageHost host(view);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    view->setFillProgress(42);
    QSignalSpy stopSpy(view, &FillDataProcessView::SignalFillStop);

    auto *stop = child<QPushButton>(view, "pushButton_stop");
    QVERIFY(stop);
    clickAnswering(answer, stop);

    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QCOMPARE(ModalScript::ShownDialogs().first().buttons, ZmMessageBox::eOK | ZmMessageBox::eCancel);
    QCOMPARE(view->IsStopped(), stopped);
    QCOMPARE(stopSpy.count(), stopped ? 1 : 0);
    if (stopped) {
        // The stop report carries the value 10.
        QCOMPARE(stopSpy.first().first().toInt(), 10);
    }
    QCOMPARE(labelText(view, "label_percent"), percent);
    QCOMPARE(panelBar(view, "widgetPro_2")->value(), bar);
}

void TestEraseProgressPages::fillFloodOf99ArmsOneReport()
{
    FillDataProcessView view;
    // The finish report comes 20 ms after the page is armed.
    view.SetFinishDelay(20);
    QSignalSpy finished(&view, &FillDataProcessView::signalFillDataFinished);
    // A thousand values of 99 in a row arm a single report, not one per value.
    for (int i = 0; i < 1000; ++i) {
        view.setFillProgress(99);
    }
    QTRY_VERIFY(finished.count() > 0);
    // Lets any second report that is still queued arrive before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
    // Sending the report disarms the page.
    QVERIFY(!view.IsFinishArmed());
}

void TestEraseProgressPages::fillStoppedPageNeverReportsFinished()
{
    FillDataProcessView view;
    view.SetFinishDelay(20);
    QSignalSpy finished(&view, &FillDataProcessView::signalFillDataFinished);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    // The stop is confirmed before any 99 arrives.
    view.slotStop();
    QVERIFY(view.IsStopped());

    // Values that still arrive after the stop show, but the report stays off.
    view.setFillProgress(99);
    // The late 99 still arms the page, and the delay then runs out and disarms it without sending
    // any report.
    QVERIFY(view.IsFinishArmed());
    QTRY_VERIFY(!view.IsFinishArmed());
    QCOMPARE(finished.count(), 0);
}

void TestEraseProgressPages::fillResetForNewRun()
{
    FillDataProcessView view;
    view.SetFinishDelay(20);
    QSignalSpy finished(&view, &FillDataProcessView::signalFillDataFinished);
    view.setFillProgress(99);
    QVERIFY(view.IsFinishArmed());

    // A new run starts at 0 and does not inherit the last run's report.
    view.ResetProgress();
    QCOMPARE(labelText(&view, "label_percent"), QStringLiteral("0 %"));
    QCOMPARE(panelBar(&view, "widgetPro_2")->value(), 0);
    QVERIFY(!view.IsFinishArmed());

    // Its own 99 arms its own report.
    view.setFillProgress(60);
    QVERIFY(!view.IsFinishArmed());
    view.setFillProgress(99);
    QVERIFY(view.IsFinishArmed());
    QTRY_COMPARE(finished.count(), 1);
}

// The model leaves the page when the fill ends; a Stop confirmed after that would report the
// finished run as stopped.
void TestEraseProgressPages::fillStopConfirmedAfterThePageWasLeftStopsNothing()
{
    auto *view = new FillDataProcessView;
    PageHost host(view);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    view->setFillProgress(80);
    QSignalSpy stopSpy(view, &FillDataProcessView::SignalFillStop);

    // Hiding the page while the question is open stands for the model leaving it.
    AnswerOkAfter(view, [view] { view->hide(); });
    view->slotStop();

    QCOMPARE(stopSpy.count(), 0);
    QVERIFY(!view->IsStopped());
    // The page keeps the 80 it showed before Stop was pressed.
    QCOMPARE(labelText(view, "label_percent"), QStringLiteral("80 %"));
}

void TestEraseProgressPages::screenshots()
{
    // The test is skipped unless the screenshot folder variable is set.
    if (qEnvironmentVariableIsEmpty("ORLIX_SCREENSHOT_DIR")) {
        QSKIP("screenshots only when ORLIX_SCREENSHOT_DIR is set");
    }
    {
        // Each block has its own scope, so each host and its page are gone before the next page is
        // built.
        auto *view = new EraseAllDataProcessView;
        PageHost host(view);
        view->initEraseProcessView();
        view->SetNextStepText(QStringLiteral("Next Process: Erase Data"));
        view->slotScanDataProcess(42);
        host.ShowAndSave(QStringLiteral("progress-erase-mode.png"));
    }
    {
        auto *view = new EraseAllDataProcessView;
        PageHost host(view);
        view->initRestartView();
        view->SetPageType(1);
        view->SetNextStepText(QStringLiteral("Next Process: Unrecoverable Erasure"));
        host.ShowAndSave(QStringLiteral("progress-restart.png"));
    }
    {
        auto *view = new FillDataProcessView;
        PageHost host(view);
        view->SetNextStepText(QStringLiteral("Next Process: Finish"));
        view->setFillProgress(63);
        host.ShowAndSave(QStringLiteral("fill.png"));
    }
}

// QTEST_MAIN provides main() and runs every private slot; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEraseProgressPages)
#include "tst_eraseprogresspages.moc"
