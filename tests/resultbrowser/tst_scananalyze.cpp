// The analysis page: set-up per feature, the backup percentage, and Stop with its delayed return to
// the start page, in a model of the real main window.

#include "CommonModule/ResultBrowser/ScanAnalyzeView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmProgressBarGif.h"
#include "Controller/Controller.h"
#include "Controller/CtrlDefine.h"
#include "MainView.h"
#include "MessageBoxAnswer.h"
#include "PhoneWindow.h"
#include "Platform/ProcessControl.h"
#include "UI_Framework/ZmModel.h"

#include "PageHost.h"
#include "TestDirFixture.h"
#include "WorkerMessages.h"

#include <SimControl.h>

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

// The one process name the double must record as stopped after a confirmed Stop; the test compares
// a one-element list, so a second stopped name would also fail it.
const char kBackupProcess[] = "ZureroRireduZed";
// The exact text the Stop confirmation must show, compared character for character with the first
// box the click raised.
const char kStopQuestion[] = "If you stop analyzing, no data can be scanned. Are you sure you want to stop?";

// Returns the bar inside the progress panel named widget_3, or null when the page has no such
// panel; callers dereference the result directly, so they assume the panel exists.
QProgressBar *panelBar(QWidget *page)
{
    auto *panel = child<ZmProgressBarGif>(page, "widget_3");
    return panel ? child<QProgressBar>(panel, "progressBar") : nullptr;
}

// Gives the panel's percent text, or the marker "<no panel>", so a page without the panel fails a
// string comparison instead of dereferencing null.
QString panelPercent(QWidget *page)
{
    auto *panel = child<ZmProgressBarGif>(page, "widget_3");
    return panel ? labelText(panel, "label") : QStringLiteral("<no panel>");
}

// What happens between a confirmed Stop and the end of the delay.
enum class Meanwhile { Nothing, PageLeft, ShownAgain };

} // namespace

// The data columns carry values through QVariant, so both enums must be registered before
// QTest::addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Meanwhile)
Q_DECLARE_METATYPE(ModelIndex)

class TestScanAnalyze : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test, so the worker messages and skin are in place before any
    // page is built.
    void initTestCase();
    // Runs before each test, and cleanup after each, so every test starts from a fresh fixture and
    // window.
    void init();
    void cleanup();

    // Each test runs once per row that its _data function adds, and QFETCH reads that row's
    // columns.
    void setUpPerFeature_data();
    void setUpPerFeature();
    void backupPercentStopsAt99_data();
    void backupPercentStopsAt99();
    void stopAnsweredOtherwiseChangesNothing_data();
    void stopAnsweredOtherwiseChangesNothing();
    void stopCancelsTheBackupAndReturnsHome_data();
    void stopCancelsTheBackupAndReturnsHome();
    void leavingRestoresTheAnalysingLook();

    // Skipped unless the screenshot directory variable is set.
    void screenshots();

private:
    // A page of the feature at index, placed as page 1 of that feature's model, which is made
    // current and shows the page; the tabs are locked as during a backup.
    ScanAnalyzeView *install(ModelIndex index);
    // Gives the index of the current page in the model's own stack, or -1 when the model has no
    // direct child stack.
    int currentPage() const;

    // Replaced in every init and dropped in cleanup, so no test sees files left by another.
    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    // Reset to a default in every init but registered by address, so this member must stay alive
    // for the whole run; stoppedNames is what the Stop tests read.
    ProcessControl::Double m_processes;
    // The model that install last put a page into; it stays null until the first install, and
    // currentPage dereferences it, so install must come first.
    ZmModel *m_model = nullptr;
};

void TestScanAnalyze::initTestCase()
{
    WorkerMessages::install();
    SetUpTestSkin();
}

void TestScanAnalyze::init()
{
    // The fixture is made before the window is set up, and it is dropped after the window in
    // cleanup.
    m_dir = std::make_unique<TestDirFixture>();
    // No device: its connection would switch the window to another feature.
    m_window.init();
    // A stop of the backup process is recorded, never done to a process of the user.
    m_processes = ProcessControl::Double();
    // The assignment above replaces the recorded names but keeps the address, so registering it
    // again after each reset points to the same object.
    ProcessControl::setDouble(&m_processes);
    // The window is shown before any test, so the pages' visibility and their running animations
    // can be checked.
    m_window.show();
}

void TestScanAnalyze::cleanup()
{
    // Tears down in the reverse order of init: the window first, then the directory fixture.
    m_window.cleanup();
    m_dir.reset();
}

ScanAnalyzeView *TestScanAnalyze::install(ModelIndex index)
{
    auto *stack = m_window->findChild<QStackedWidget *>(QStringLiteral("widgetMain"));
    // The main stack holds one model per feature at the position equal to its ModelIndex value;
    // qobject_cast gives null for any other widget, and the next lines use m_model unchecked.
    m_model = qobject_cast<ZmModel *>(stack->widget(index));
    auto *page = new ScanAnalyzeView(index);
    page->StartGfi();
    // Only the fragment feature gets no next-step text; setUpPerFeature expects its note empty and
    // its note picture and foot line hidden.
    if (index != eEraseFragmentDataModel) {
        page->SetNextStepText(QStringLiteral("Next Process: Analyze Data"));
    }
    // Routes the page's switch requests to its model, so the request the page emits when its
    // return delay ends moves the model's stack.
    connect(page, &ScanAnalyzeView::SignalSwitchPage, m_model, &ZmModel::SwitchPage);
    // Slot 1 is where the analysis page sits; currentPage() is compared with 1 to tell whether the
    // page is still shown.
    m_model->AddWidget(1, page);
    m_window->SwitchModel(index);
    m_model->SwitchPage(1);
    // Locks the tabs as a running backup does; the Stop test checks they stay locked while
    // cancelling and unlock only on the return.
    m_window->SetControlWidgetEnabled(false);
    return page;
}

int TestScanAnalyze::currentPage() const
{
    // Searches only direct children, so a stack nested inside one of the pages is never mistaken
    // for the model's own.
    auto *pages = m_model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return pages ? pages->currentIndex() : -1;
}

void TestScanAnalyze::setUpPerFeature_data()
{
    QTest::addColumn<ModelIndex>("index");
    QTest::addColumn<bool>("nextStepShown");
    QTest::addColumn<QString>("nextStep");

    QTest::newRow("erase deleted files") << eEraseDeletedDataModel << true << "Next Process: Analyze Data";
    QTest::newRow("erase private data") << eErasePrivateDataModel << true << "Next Process: Analyze Data";
    // An empty expected text matches install, which skips SetNextStepText for this feature.
    QTest::newRow("fragments: no next step") << eEraseFragmentDataModel << false << QString();
}

void TestScanAnalyze::setUpPerFeature()
{
    QFETCH(ModelIndex, index);
    QFETCH(bool, nextStepShown);
    QFETCH(QString, nextStep);

    ScanAnalyzeView *page = install(index);
    // The note picture and the foot line are both shown only when a next step was set, as in the
    // first two rows.
    QCOMPARE(isShown(page, "labelNotePng"), nextStepShown);
    QCOMPARE(isShown(page, "labelFootLine"), nextStepShown);
    QCOMPARE(labelText(page, "labelNoteText"), nextStep);
    QCOMPARE(labelText(page, "labelInfo_2"), QStringLiteral("Loading data, please wait..."));
    QVERIFY(isShown(page, "pushButton_2"));
    // Both animations run while the page shows.
    for (const char *name : {"labelImageMax_2", "labelImageMini_2"}) {
        auto *label = child<QLabel>(page, name);
        QVERIFY(label && label->movie());
        QVERIFY2(label->movie()->isValid(), name);
    }
    // Polls until the state matches or the default QTRY timeout passes, because the movie need not
    // be running the moment the page shows.
    QTRY_COMPARE(child<QLabel>(page, "labelImageMax_2")->movie()->state(), QMovie::Running);
    // Becoming current puts the bar at 0 %.
    QVERIFY(panelBar(page)->isVisibleTo(page));
    QCOMPARE(panelPercent(page), QStringLiteral("0%"));
}

void TestScanAnalyze::backupPercentStopsAt99_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("shown");

    // Worked values: 1 and 57 pass unchanged; 99, 100 and 250 all give 99 on both the bar and the
    // label, so the percent never reaches 100 while the backup runs.
    QTest::newRow("first report") << 1 << 1;
    QTest::newRow("half way") << 57 << 57;
    QTest::newRow("99 stays") << 99 << 99;
    QTest::newRow("100 shows 99") << 100 << 99;
    QTest::newRow("past 100 shows 99") << 250 << 99;
}

void TestScanAnalyze::backupPercentStopsAt99()
{
    QFETCH(int, percent);
    QFETCH(int, shown);

    ScanAnalyzeView *page = install(eEraseFragmentDataModel);
    // invokeMethod calls the slot by name and returns false if no such invokable exists; on the
    // page's own thread it runs directly, so the values can be read straight after.
    QVERIFY(QMetaObject::invokeMethod(page, "slotUpdateBackupProcess", Q_ARG(int, percent)));
    QCOMPARE(panelBar(page)->value(), shown);
    QCOMPARE(panelPercent(page), QStringLiteral("%1%").arg(shown));
}

void TestScanAnalyze::stopAnsweredOtherwiseChangesNothing_data()
{
    QTest::addColumn<int>("answer");

    QTest::newRow("No") << int(ZmMessageBox::eNo);
    // 0 is no button at all, as when the box is closed; like No, it must leave everything as it
    // was.
    QTest::newRow("box closed") << 0;
}

void TestScanAnalyze::stopAnsweredOtherwiseChangesNothing()
{
    QFETCH(int, answer);

    ScanAnalyzeView *page = install(eEraseFragmentDataModel);
    page->SetReturnDelay(10);
    // The bar is first set to 40, so reading 40 after the click shows that the refused Stop did
    // not reset it.
    QVERIFY(QMetaObject::invokeMethod(page, "slotUpdateBackupProcess", Q_ARG(int, 40)));
    // The list returned holds each box the click raised, and it must hold exactly one: the Stop
    // question with Yes and No.
    const QList<ModalScript::Shown> shown = clickAnswering(answer, child<QPushButton>(page, "pushButton_2"));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QString::fromLatin1(kStopQuestion));
    QCOMPARE(shown[0].buttons, int(ZmMessageBox::eYes | ZmMessageBox::eNo));
    QVERIFY(m_processes.stoppedNames.isEmpty());
    // Only bit 0 of the controller's cancel flag is checked, so other bits set elsewhere do not
    // affect the result.
    QCOMPARE(CController::GetInstance()->m_nCancelTaskFlag.load() & 1, 0);
    QCOMPARE(labelText(page, "labelInfo_2"), QStringLiteral("Loading data, please wait..."));
    QVERIFY(isShown(page, "pushButton_2"));
    QCOMPARE(panelBar(page)->value(), 40);
    QVERIFY(!page->IsReturning());
    QCOMPARE(currentPage(), 1);
}

void TestScanAnalyze::stopCancelsTheBackupAndReturnsHome_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<int>("finalPage");

    // finalPage encodes the outcome: 0 means the return happened, 2 means the user's page change
    // stood, and 1 means the page was shown again and kept.
    QTest::newRow("page stays: start page after the delay") << Meanwhile::Nothing << 0;
    QTest::newRow("page left: its return moves nobody") << Meanwhile::PageLeft << 2;
    QTest::newRow("a newer scan shows the page: it stays") << Meanwhile::ShownAgain << 1;
}

void TestScanAnalyze::stopCancelsTheBackupAndReturnsHome()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(int, finalPage);

    ScanAnalyzeView *page = install(eEraseFragmentDataModel);
    // Long enough to act before it ends.
    page->SetReturnDelay(300);
    // Records each switch request the page emits; its first argument is the target page.
    QSignalSpy requests(page, &ScanAnalyzeView::SignalSwitchPage);
    clickAnswering(ZmMessageBox::eYes, child<QPushButton>(page, "pushButton_2"));

    // The cancelling look: the animation alone, its text, no Stop; the backup is cancelled.
    QCOMPARE(labelText(page, "labelInfo_2"), QStringLiteral("Cancelling, please wait a moment ..."));
    QVERIFY(!isShown(page, "pushButton_2"));
    QVERIFY(!panelBar(page)->isVisibleTo(page));
    QCOMPARE(m_processes.stoppedNames, QStringList{kBackupProcess});
    QCOMPARE(CController::GetInstance()->m_nCancelTaskFlag.load() & 1, 1);
    // No request yet: the return to the start page waits for the delay, and the tabs stay locked
    // meanwhile.
    QCOMPARE(requests.count(), 0);
    QVERIFY(page->IsReturning());
    QVERIFY(m_window->TabsLocked());

    if (meanwhile == Meanwhile::PageLeft) {
        // Going through page 0 to page 2 leaves the analysis page before the delay ends; its
        // return must then request nothing, leaving page 2 current.
        m_model->SwitchPage(0);
        m_model->SwitchPage(2);
    } else if (meanwhile == Meanwhile::ShownAgain) {
        // Hiding the page and showing it again, as a newer scan does, must cancel the pending
        // return so the page stays current.
        m_model->SwitchPage(0);
        m_model->SwitchPage(1);
    }
    if (finalPage == 0) {
        // Polls past the 300 ms delay until the single request arrives; it asks for page 0.
        QTRY_COMPARE(requests.count(), 1);
        QCOMPARE(requests[0][0].toInt(), 0);
        QCOMPARE(currentPage(), 0);
        QVERIFY(!m_window->TabsLocked());
        // The panel is back on its bar at 1 %.
        QVERIFY(panelBar(page)->isVisibleTo(page));
        QCOMPARE(panelPercent(page), QStringLiteral("1%"));
    } else {
        // In both other rows, showing another page or showing this one again must end the pending
        // return without sending a request.
        QVERIFY(!page->IsReturning());
        QCOMPARE(requests.count(), 0);
        QCOMPARE(currentPage(), finalPage);
    }
}

void TestScanAnalyze::leavingRestoresTheAnalysingLook()
{
    ScanAnalyzeView *page = install(eEraseFragmentDataModel);
    // A short delay, so the polling below sees the return within its timeout.
    page->SetReturnDelay(10);
    clickAnswering(ZmMessageBox::eYes, child<QPushButton>(page, "pushButton_2"));
    QTRY_COMPARE(currentPage(), 0);

    // Showing the page again after the return brings back the analysing look: the loading text,
    // the Stop button and 0 %.
    m_model->SwitchPage(1);
    QCOMPARE(labelText(page, "labelInfo_2"), QStringLiteral("Loading data, please wait..."));
    QVERIFY(isShown(page, "pushButton_2"));
    QCOMPARE(panelPercent(page), QStringLiteral("0%"));
}

void TestScanAnalyze::screenshots()
{
    if (qEnvironmentVariableIsEmpty("ORLIX_SCREENSHOT_DIR")) {
        QSKIP("screenshots are taken only when ORLIX_SCREENSHOT_DIR is set");
    }
    ScanAnalyzeView *page = install(eEraseDeletedDataModel);
    // Sets the bar to 42 % before the capture, so the image shows a backup under way.
    QVERIFY(QMetaObject::invokeMethod(page, "slotUpdateBackupProcess", Q_ARG(int, 42)));
    saveScreenIfAsked(m_window.view(), QStringLiteral("analysis-page-42.png"));

    // A second install takes another feature's model, so m_model now points to the fragment model.
    ScanAnalyzeView *fragments = install(eEraseFragmentDataModel);
    // A one-minute delay keeps the page in its cancelling look while the screenshot is taken.
    fragments->SetReturnDelay(60000);
    clickAnswering(ZmMessageBox::eYes, child<QPushButton>(fragments, "pushButton_2"));
    saveScreenIfAsked(m_window.view(), QStringLiteral("analysis-page-cancelling.png"));
}

QTEST_MAIN(TestScanAnalyze)
#include "tst_scananalyze.moc"
