// The fill pass page: the progress of one or two passes on one bar, the second pass, the end on the
// finished, failure or stopped page, the fragments' display, and the notices it must not act on.

#include "CommonModule/ErasePages/CompleteEraseView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmProgressBarGif.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "MainView.h"
#include "MessageBoxAnswer.h"
#include "PhoneWindow.h"
#include "UI_Framework/ZmModel.h"

#include "PageHost.h"
#include "TestDirFixture.h"
#include "WorkerMessages.h"

#include <SimControl.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Notice types passed to OnFillDataTask: progress of a pass, end of a pass, and failure.
const int kProgress = 18;
const int kPassFinished = 14;
const int kFailed = 98;
// Expected text of the box that the stop button opens.
const char kStopQuestion[] = "It may damage your data or device if you stop the unrecoverable erasing process. Are you "
                             "sure you want to stop now?";

// Gives nullptr when the progress panel is not found, instead of looking inside it.
QProgressBar *panelBar(QWidget *page)
{
    auto *panel = child<ZmProgressBarGif>(page, "widgetPro_2");
    return panel ? child<QProgressBar>(panel, "progressBar") : nullptr;
}

// The percentage over the animation (the progress panel has a label of that name too).
QString percentText(QWidget *page)
{
    // Gives a marker text when the background widget is missing, so a failed compare shows why.
    auto *background = child<QWidget>(page, "widgetBackground");
    return background ? labelText(background, "label") : QStringLiteral("<no widgetBackground>");
}

// Calls the fill callback directly, as the device's notices arrive, so the page has reacted when
// this returns.
void notify(int type, int value)
{
    CTaskCallback::OnFillDataTask(type, value);
}

// Counts the fills started on the simulated device since the last clear.
int startedFills()
{
    const std::vector<std::string> started = SimControl::startedJobs();
    return int(std::count(started.begin(), started.end(), std::string("FillData")));
}

} // namespace

// Lets ModelIndex be used in test data columns and QFETCH.
Q_DECLARE_METATYPE(ModelIndex)

class TestFillPassPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void progressOnOneBar_data();
    void progressOnOneBar();
    void passEnd_data();
    void passEnd();
    void secondPassRunsOnTheDevice();
    void failureShowsTheCodeThenFailurePage();
    void stop_data();
    void stop();
    void lateNoticesAfterStopAreIgnored();
    void runEndingWhileStopIsAskedIsNotStopped();
    void noticesOfAnotherFeatureOrPageAreIgnored();
    void showingAgainStartsAtTheFirstPass();
    void fragmentsOnlyShowTheirPercentage_data();
    void fragmentsOnlyShowTheirPercentage();

    void screenshots();

private:
    // The page of the feature at index, current in a stack of its own with stand-ins for the other
    // pages; the window shows that feature with its tabs locked, and its confirmation page fixed
    // fillTimes passes.
    CompleteEraseView *install(ModelIndex index, int fillTimes);
    // Index of the stack's current page, or -1 when there is no stack.
    int currentPage() const;
    void connectDevice();

    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    // Owns the page stack; reset first in cleanup so the pages go before the window is torn down.
    std::unique_ptr<PageHost> m_host;
    ZmModel *m_pages = nullptr; // child of m_host
};

void TestFillPassPage::initTestCase()
{
    WorkerMessages::install();
    SetUpTestSkin();
}

void TestFillPassPage::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_window.init();
    m_window.show();
}

void TestFillPassPage::cleanup()
{
    m_host.reset();
    m_window.cleanup();
    m_dir.reset();
}

void TestFillPassPage::connectDevice()
{
    // Only fills the test itself starts are counted, since the list is cleared once the window has
    // connected the device.
    SimControl::attach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    SimControl::clearStartedJobs();
}

CompleteEraseView *TestFillPassPage::install(ModelIndex index, int fillTimes)
{
    // Only deleted files and private data get a confirmation page here; for the other features
    // fillTimes is not applied.
    EraseSafeConfirm **confirm = nullptr;
    if (index == eEraseDeletedDataModel) {
        confirm = &ZmEraseDeletedFilesModel::GetInstance()->pEraseSafeConfirm;
    } else if (index == eErasePrivateDataModel) {
        confirm = &ZmErasePrivateDataModel::GetInstance()->pEraseSafeConfirm;
    }
    if (confirm) {
        // Created on first need in the main stack's widget for this feature and kept afterwards,
        // so later tests reuse it and only reset its passes.
        if (!*confirm) {
            auto *stack = m_window->findChild<QStackedWidget *>(QStringLiteral("widgetMain"));
            *confirm = new EraseSafeConfirm(index, stack->widget(index));
        }
        (*confirm)->m_nFillTimes = fillTimes;
    }

    m_pages = new ZmModel;
    auto *page = new CompleteEraseView(index);
    page->SetNextStepText(QStringLiteral("Next Process: Finish"));
    connect(page, &CompleteEraseView::SignalSwitchPage, m_pages, &ZmModel::SwitchPage);
    for (int i = 0; i <= 9; ++i) {
        m_pages->AddWidget(i, i == 6 ? page : new CCustomWidget);
    }
    m_host = std::make_unique<PageHost>(m_pages);
    m_host->show();
    // The page is made current first, because showing it starts a run at the first pass, as
    // showingAgainStartsAtTheFirstPass checks.
    m_pages->SwitchPage(6);
    m_window->SwitchModel(index);
    // Locks the tabs as a running erase does; tests check that the end of the run unlocks them.
    m_window->SetControlWidgetEnabled(false);
    return page;
}

int TestFillPassPage::currentPage() const
{
    // Direct children only, so a stack inside one of the pages is not taken.
    auto *pages = m_pages->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return pages ? pages->currentIndex() : -1;
}

void TestFillPassPage::progressOnOneBar_data()
{
    QTest::addColumn<ModelIndex>("index");
    QTest::addColumn<int>("fillTimes");
    QTest::addColumn<bool>("secondPass");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("shown");

    // Starts at "0 %" with a space, while progress shows as "37%"; with two passes the first shows
    // value / 2 rounded down (37 gives 18), the second 50 + value / 2 (37 gives 68), and 100 is
    // held at 99.
    QTest::newRow("one pass: as reported") << eEraseDeletedDataModel << 1 << false << 37 << 37;
    QTest::newRow("one pass: 100 shows 99") << eEraseDeletedDataModel << 1 << false << 100 << 99;
    QTest::newRow("two passes, first: halved downwards") << eEraseDeletedDataModel << 2 << false << 37 << 18;
    QTest::newRow("two passes, first: 100 shows 50") << eEraseDeletedDataModel << 2 << false << 100 << 50;
    QTest::newRow("two passes, second: 0 shows 50") << eEraseDeletedDataModel << 2 << true << 0 << 50;
    QTest::newRow("two passes, second: 37 shows 68") << eEraseDeletedDataModel << 2 << true << 37 << 68;
    QTest::newRow("two passes, second: 100 shows 99") << eEraseDeletedDataModel << 2 << true << 100 << 99;
    QTest::newRow("private data, two passes, first") << eErasePrivateDataModel << 2 << false << 37 << 18;
}

void TestFillPassPage::progressOnOneBar()
{
    QFETCH(ModelIndex, index);
    QFETCH(int, fillTimes);
    QFETCH(bool, secondPass);
    QFETCH(int, value);
    QFETCH(int, shown);

    CompleteEraseView *page = install(index, fillTimes);
    // The idle text has a space before the sign, unlike the progress text compared below.
    QCOMPARE(percentText(page), QStringLiteral("0 %"));
    if (secondPass) {
        // Ends the first of two passes; the page stays on 6 for the second.
        notify(kPassFinished, 100);
        QCOMPARE(currentPage(), 6);
    }
    notify(kProgress, value);
    QCOMPARE(percentText(page), QStringLiteral("%1%").arg(shown));
    QCOMPARE(panelBar(page)->value(), shown);
}

void TestFillPassPage::passEnd_data()
{
    QTest::addColumn<int>("fillTimes");
    QTest::addColumn<int>("pageAfterFirstEnd");

    // A pass end reaches the finished page 9 even when the last progress was 80.
    QTest::newRow("one pass: finished page, even below 99") << 1 << 9;
    QTest::newRow("two passes: the second pass follows on this page") << 2 << 6;
}

void TestFillPassPage::passEnd()
{
    QFETCH(int, fillTimes);
    QFETCH(int, pageAfterFirstEnd);

    CompleteEraseView *page = install(eEraseDeletedDataModel, fillTimes);
    notify(kProgress, 80);
    const QString before = percentText(page);
    notify(kPassFinished, 100);
    QCOMPARE(currentPage(), pageAfterFirstEnd);
    if (pageAfterFirstEnd == 6) {
        QCOMPARE(percentText(page), before);
        // 80 from the first of two passes shows 40 on the bar, and the tabs stay locked until the
        // last pass ends.
        QCOMPARE(panelBar(page)->value(), 40);
        QVERIFY(m_window->TabsLocked());
        notify(kPassFinished, 100);
    }
    QCOMPARE(currentPage(), 9);
    QVERIFY(!m_window->TabsLocked());
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
}

// With a device, the end of the first of two passes posts the second, which the device runs.
void TestFillPassPage::secondPassRunsOnTheDevice()
{
    connectDevice();
    install(eEraseDeletedDataModel, 2);
    notify(kPassFinished, 100);
    QCOMPARE(currentPage(), 6);
    // The first pass end starts one fill on the device; its end then leads to the finished page.
    QTRY_COMPARE(startedFills(), 1);
    QTRY_COMPARE(currentPage(), 9);
    // No third fill follows the second pass.
    QCOMPARE(startedFills(), 1);
}

void TestFillPassPage::failureShowsTheCodeThenFailurePage()
{
    connectDevice();
    install(eEraseDeletedDataModel, 2);
    // The box is answered OK; the error code 3 appears in its text.
    const QList<ModalScript::Shown> shown = answerNextBox(ZmMessageBox::eOK, [&] { notify(kFailed, 3); });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Sorry, Fill failed!(Error code: 3)"));
    QCOMPARE(shown[0].title, QStringLiteral("warning"));
    QCOMPARE(shown[0].buttons, int(ZmMessageBox::eOK));
    // Page 8 is the failure page; tabs are unlocked and no second pass is started.
    QCOMPARE(currentPage(), 8);
    QVERIFY(!m_window->TabsLocked());
    QCOMPARE(startedFills(), 0);
}

void TestFillPassPage::stop_data()
{
    QTest::addColumn<ModelIndex>("index");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stopped");

    QTest::newRow("OK") << eEraseDeletedDataModel << int(ZmMessageBox::eOK) << true;
    QTest::newRow("Cancel") << eEraseDeletedDataModel << int(ZmMessageBox::eCancel) << false;
    // 0 stands for the box closed without any of its buttons.
    QTest::newRow("box closed") << eEraseDeletedDataModel << 0 << false;
    QTest::newRow("fragments, OK: the model takes the request")
        << eEraseFragmentDataModel << int(ZmMessageBox::eOK) << true;
}

void TestFillPassPage::stop()
{
    QFETCH(ModelIndex, index);
    QFETCH(int, answer);
    QFETCH(bool, stopped);

    CompleteEraseView *page = install(index, 1);
    QSignalSpy requests(page, &CompleteEraseView::SignalSwitchPage);
    // pushButton_2 is the page's stop button; clickAnswering answers the box it opens.
    const QList<ModalScript::Shown> shown = clickAnswering(answer, child<QPushButton>(page, "pushButton_2"));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Warning"));
    QCOMPARE(shown[0].text, QLatin1String(kStopQuestion));
    QCOMPARE(shown[0].buttons, int(ZmMessageBox::eOK | ZmMessageBox::eCancel));
    // The bit with value 4 in the controller's cancel flag is set only when the stop was
    // confirmed.
    QCOMPARE(bool(CController::GetInstance()->m_nCancelTaskFlag.load() & 4), stopped);
    QCOMPARE(!m_window->TabsLocked(), stopped);
    QCOMPARE(requests.count(), stopped ? 1 : 0);
    // Page 7 is the stopped page; after Cancel the page stays on 6.
    QCOMPARE(currentPage(), stopped ? 7 : 6);
    if (!stopped) {
        // The fill goes on.
        notify(kProgress, 30);
        QCOMPARE(percentText(page), QStringLiteral("30%"));
    }
}

// Notices queued before the stop took effect: a pass end must not post the second pass.
void TestFillPassPage::lateNoticesAfterStopAreIgnored()
{
    connectDevice();
    CompleteEraseView *page = install(eEraseDeletedDataModel, 2);
    clickAnswering(ZmMessageBox::eOK, child<QPushButton>(page, "pushButton_2"));
    QCOMPARE(currentPage(), 7);
    // Even when the stopped page sends the feature back here, only showing it starts a new run.
    m_pages->findChild<QStackedWidget *>()->setCurrentIndex(6);

    notify(kProgress, 60);
    notify(kPassFinished, 100);
    notify(kFailed, -10);
    // Neither the progress nor the pass end reaches the page after the stop: it still shows "0 %"
    // and no fill starts.
    QCOMPARE(percentText(page), QStringLiteral("0 %"));
    QCOMPARE(startedFills(), 0);
    // Only the stop question; the late failure notice opens no box.
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QCOMPARE(currentPage(), 6);
}

// The stop question does not hold the fill up: a run that ends while it is open is reported as
// finished, and the OK that follows stops nothing.
void TestFillPassPage::runEndingWhileStopIsAskedIsNotStopped()
{
    CompleteEraseView *page = install(eEraseDeletedDataModel, 1);
    AnswerOkAfter(page, [] { notify(kPassFinished, 100); });
    QTest::mouseClick(child<QPushButton>(page, "pushButton_2"), Qt::LeftButton);
    QCOMPARE(currentPage(), 9);
    // The OK that follows the finished run leaves the cancel bit clear.
    QCOMPARE(CController::GetInstance()->m_nCancelTaskFlag.load() & 4, 0);
}

void TestFillPassPage::noticesOfAnotherFeatureOrPageAreIgnored()
{
    CompleteEraseView *page = install(eEraseDeletedDataModel, 1);
    // The fill of Erase All Data while that feature is shown.
    m_window->SwitchModel(eEraseAllDataModel);
    // Notices that come while another feature is shown leave this page at "0 %" and on page 6.
    notify(kProgress, 45);
    notify(kPassFinished, 100);
    QCOMPARE(percentText(page), QStringLiteral("0 %"));
    QCOMPARE(currentPage(), 6);

    // This feature shown, but on another page.
    m_window->SwitchModel(eEraseDeletedDataModel);
    // This feature is shown again, but the stack is on page 5, so the pass end does not move it to
    // 9.
    m_pages->SwitchPage(5);
    notify(kPassFinished, 100);
    QCOMPARE(currentPage(), 5);
}

void TestFillPassPage::showingAgainStartsAtTheFirstPass()
{
    CompleteEraseView *page = install(eEraseDeletedDataModel, 2);
    notify(kPassFinished, 100);
    notify(kProgress, 70);
    // In the second of two passes, 70 shows 50 + 35 = 85.
    QCOMPARE(percentText(page), QStringLiteral("85%"));
    m_pages->SwitchPage(0);
    QCOMPARE(panelBar(page)->value(), 0);

    m_pages->SwitchPage(6);
    // Shown again, the page starts over at the first pass: 70 now gives 35, and the next pass end
    // keeps it on 6.
    QCOMPARE(percentText(page), QStringLiteral("0 %"));
    QCOMPARE(panelBar(page)->value(), 0);
    notify(kProgress, 70);
    QCOMPARE(percentText(page), QStringLiteral("35%"));
    notify(kPassFinished, 100);
    QCOMPARE(currentPage(), 6);
}

void TestFillPassPage::fragmentsOnlyShowTheirPercentage_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("shown");

    QTest::newRow("as given") << 37 << "37 %";
    QTest::newRow("100 shows 99") << 100 << "99 %";
}

void TestFillPassPage::fragmentsOnlyShowTheirPercentage()
{
    QFETCH(int, percent);
    QFETCH(QString, shown);

    CompleteEraseView *page = install(eEraseFragmentDataModel, 1);
    // For fragments the percentage is set directly; the text keeps a space before the sign and 100
    // is held at 99.
    page->setFillProgress(percent);
    QCOMPARE(percentText(page), shown);
    QCOMPARE(panelBar(page)->value(), qMin(percent, 99));
    // The device's fill notices are the model's business.
    notify(kProgress, 12);
    notify(kPassFinished, 100);
    QCOMPARE(percentText(page), shown);
    QCOMPARE(currentPage(), 6);
}

void TestFillPassPage::screenshots()
{
    if (qEnvironmentVariableIsEmpty("ORLIX_SCREENSHOT_DIR")) {
        QSKIP("screenshots are taken only when ORLIX_SCREENSHOT_DIR is set");
    }
    install(eEraseDeletedDataModel, 2);
    notify(kPassFinished, 100);
    // The second of two passes at 37 shows 68%, the number in the file name.
    notify(kProgress, 37);
    m_host->ShowAndSave(QStringLiteral("fill-pass-page-68.png"));
}

QTEST_MAIN(TestFillPassPage)
#include "tst_fillpasspage.moc"
