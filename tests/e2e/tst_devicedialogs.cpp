// Dialogs against a phone that changes while they are open, in the real main window with the
// simulated demo iPhone: a question or folder choice answered after the phone was unplugged and
// plugged back in (or another plugged in), or asked while the notice of such a change was still on
// its way, posts nothing; the backup password goes only to the phone it was asked for; a Stop
// question closes by itself once its run can no longer be stopped; the tab bar comes back after a
// stopped scan and looks locked while work runs; the exit question warns while work runs.

#include "MessageBoxAnswer.h"
#include "ScanRunFixture.h"

#include "CommonControl/ZmStyleTableWidget.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "CommonModule/Dialogs/CDecodingCheckDig.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ResultBrowser/ScanAnalyzeView.h"
#include "Controller/Controller.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "EraseAllData/EraseAllDataView.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "EraseAllData/ZmEraseAllDataModel.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "OneKeyClear/AppManagerView.h"
#include "OneKeyClear/ExportFolderChoice.h"
#include "OneKeyClear/ImageCompressionScanReslut.h"
#include "OneKeyClear/ImageExportBrowseView.h"
#include "OneKeyClear/LargeFilesCleanView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "OneKeyClear/ZmStyleScanProcessView.h"
#include "UI_Framework/CSkin.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace ScanRun;

namespace {

// The flows whose dialog leads to a device job.
enum Flow { eAppRemoval, eLargeFilesExport, ePhotoExport, ePhotoCompression, ePrivateDataErase, eEraseAllData };

// When the connection changes: while the flow's dialog is open, or just before the click that asks,
// with the notices not yet taken in by the window.
enum Moment { eWhileOpen, eBeforeClick };

// The Stop questions whose stage can end while they are open.
enum StopQuestion { eQuickScanStop, eFragmentsAnalysisStop, ePrivateDataScanStop, eEraseAllBackupStop, eRestoreStop };

// Where the connection changes during the backup password rounds (at the wrong-password box, with
// its notices taken in by the window before the box is answered or not).
enum PasswordChange { eWrongPasswordBox, eWrongPasswordBoxTakenIn, eArrivalDuringDialog, eNoticeOnItsWayAtSubmit };

const QString kWrongPassword = QStringLiteral("Password is not correct!");
const QString kBackupOverNotice = QStringLiteral("The backup is complete and the erase has begun. It can no longer be "
                                                 "stopped.");
const QString kRestartNotice = QStringLiteral("Your device is restarting to finish the erase. It can no longer be "
                                              "stopped.");

QStringList shownTexts()
{
    QStringList texts;
    for (const ModalScript::Shown &shown : ModalScript::ShownDialogs()) {
        texts << shown.text;
    }
    return texts;
}

ZmMessageBox *openBox()
{
    auto *box = qobject_cast<ZmMessageBox *>(QApplication::activeModalWidget());
    return box && box->isVisible() ? box : nullptr;
}

void clickBoxButton(ZmMessageBox *box, const char *name)
{
    auto *button = box->findChild<QPushButton *>(QLatin1String(name));
    QVERIFY(button);
    button->click();
}

} // namespace

class TestDeviceDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void answerAfterConnectionChangedPostsNothing_data();
    void answerAfterConnectionChangedPostsNothing();
    void folderChosenAfterPageLeftPostsNothing_data();
    void folderChosenAfterPageLeftPostsNothing();
    void passwordGoesOnlyToItsPhone_data();
    void passwordGoesOnlyToItsPhone();
    void unlockPrompt_data();
    void unlockPrompt();
    void stopQuestionOutlivedByItsRun_data();
    void stopQuestionOutlivedByItsRun();
    void tabsBackAfterStoppedScan_data();
    void tabsBackAfterStoppedScan();
    void lockedTabsLookLocked();
    void exitQuestionWhileWorkRuns();

private:
    ZmOneKeyClearModel *quickModel() const { return m_window.view()->findChild<ZmOneKeyClearModel *>(); }
    QStackedWidget *quickPages() const
    {
        return quickModel()->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }
    void openQuickPage(const char *homeButton, int page);
    // Opens the flow's page and triggers the dialog; change runs while the dialog is open, or at
    // eBeforeClick right before the click that opens it.
    void runFlow(Flow flow, const std::function<void()> &change, Moment moment = eWhileOpen);
    // Unplugs the demo phone and plugs it back in, or with secondPhone plugs in another one like it
    // instead. The window has not taken in the notices when this returns.
    void changeConnection(bool secondPhone);
    // Runs action from the event loop of the next message box that opens.
    void whenBoxOpens(const std::function<void(ZmMessageBox *)> &action);
    Feature privateData() const;

    ProcessControl::Double m_processes;
    Window m_window;
    int m_secondPhone = -1;
    std::unique_ptr<QTimer> m_boxWatch;
    bool m_boxHandled = false;
    // The folder a flow's folder dialog answers with.
    std::unique_ptr<QTemporaryDir> m_exportDir;
};

void TestDeviceDialogs::initTestCase()
{
    Window::initTestCase(&m_processes);
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
    QString error;
    m_secondPhone = addSecondPhone(QStringLiteral(ORLIX_SIM_FIXTURES), &error);
    QVERIFY2(m_secondPhone > 0, qPrintable(error));
}

void TestDeviceDialogs::init()
{
    m_window.init();
    m_boxHandled = false;
}

void TestDeviceDialogs::cleanup()
{
    m_boxWatch.reset();
    m_window.cleanup();
    m_exportDir.reset();
}

Feature TestDeviceDialogs::privateData() const
{
    ZmErasePrivateDataModel *model = ZmErasePrivateDataModel::GetInstance();
    return {eErasePrivateDataModel,   model,
            model->pEraseTabPage,     model->pScanPrivateFileResultView,
            model->pEraseSafeConfirm, model->pDeviceEraseView};
}

void TestDeviceDialogs::openQuickPage(const char *homeButton, int page)
{
    auto *button = quickPages()->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QLatin1String(homeButton));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(quickPages()->currentIndex(), page, kRunTimeoutMs);
}

void TestDeviceDialogs::changeConnection(bool secondPhone)
{
    SimControl::clearStartedJobs();
    SimControl::detach(0);
    SimControl::waitForNotices();
    SimControl::attach(secondPhone ? m_secondPhone : 0);
    SimControl::waitForNotices();
}

void TestDeviceDialogs::whenBoxOpens(const std::function<void(ZmMessageBox *)> &action)
{
    m_boxWatch = std::make_unique<QTimer>();
    m_boxWatch->setInterval(5);
    connect(m_boxWatch.get(), &QTimer::timeout, this, [this, action] {
        if (ZmMessageBox *box = openBox()) {
            m_boxWatch->stop();
            action(box);
            m_boxHandled = true;
        }
    });
    m_boxWatch->start();
}

void TestDeviceDialogs::runFlow(Flow flow, const std::function<void()> &change, Moment moment)
{
    m_exportDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_exportDir->isValid());
    const QString folder = m_exportDir->path();
    const bool whileOpen = moment == eWhileOpen;
    const auto chooseAfterChange = [change, folder, whileOpen](QWidget *, const QString &, const QString &,
                                                               QFileDialog::Options) {
        if (whileOpen) {
            change();
        }
        return folder;
    };
    // The question is answered Yes, once the connection has changed if it changes while it is open,
    // if it is still open then.
    const auto answerYes = [this, change, whileOpen] {
        whenBoxOpens([change, whileOpen](ZmMessageBox *box) {
            if (whileOpen) {
                change();
            }
            if (box->isVisible()) {
                clickBoxButton(box, "pushButton_yes");
            }
        });
    };
    // The click that asks; it returns once the dialog it opens is closed.
    const auto ask = [change, whileOpen](QAbstractButton *button) {
        QVERIFY(button && button->isEnabled());
        if (!whileOpen) {
            change();
        }
        button->click();
    };
    switch (flow) {
    case eAppRemoval: {
        openQuickPage("pushButton_Apps", eAppScanResult);
        auto *apps = qobject_cast<AppManagerView *>(quickPages()->widget(eAppScanResult));
        QTRY_VERIFY(apps->Table()->rowCount() >= 2);
        apps->RowBox(0)->CheckBox()->click();
        answerYes();
        ask(apps->RemoveButton());
        break;
    }
    case eLargeFilesExport: {
        openQuickPage("pushButton_Large", eLargeFilesScanResult);
        auto *list = qobject_cast<LargeFilesCleanView *>(quickPages()->widget(eLargeFilesScanResult));
        QTest::mouseClick(list->TitleCheckBox(), Qt::LeftButton);
        ExportFolderChoice::SetNextChooser(chooseAfterChange);
        ask(list->findChild<QPushButton *>(QStringLiteral("pushButton_exportOnly")));
        break;
    }
    case ePhotoExport: {
        openQuickPage("pushButton_Photos", eImageScanResult);
        auto *result = qobject_cast<ImageCompressionScanReslut *>(quickPages()->widget(eImageScanResult));
        QTest::mouseClick(result->ExportButton(), Qt::LeftButton);
        QCOMPARE(quickPages()->currentIndex(), int(eImageExportBrowse));
        auto *browser = qobject_cast<ImageExportBrowseView *>(quickPages()->widget(eImageExportBrowse));
        QTRY_VERIFY(browser->ExportOnlyButton()->isEnabled());
        ExportFolderChoice::SetNextChooser(chooseAfterChange);
        ask(browser->ExportOnlyButton());
        break;
    }
    case ePhotoCompression: {
        openQuickPage("pushButton_Photos", eImageScanResult);
        auto *result = qobject_cast<ImageCompressionScanReslut *>(quickPages()->widget(eImageScanResult));
        ExportFolderChoice::SetNextChooser(chooseAfterChange);
        ask(result->CompressButton());
        break;
    }
    case ePrivateDataErase: {
        const Feature feature = privateData();
        m_window.scan(feature);
        QTRY_VERIFY(child<ZmCustomNOButton>(feature.browser, "btnEraseNow")->isEnabled());
        QTest::mouseClick(child<ZmCustomNOButton>(feature.browser, "btnEraseNow"), Qt::LeftButton);
        QCOMPARE(feature.page(), 3);
        QTest::keyClicks(child<QLineEdit>(feature.confirm, "lineEdit"), QStringLiteral("delete"));
        answerYes();
        ask(child<ZmCustomNOButton>(feature.confirm, "EraseNowBtn"));
        break;
    }
    case eEraseAllData: {
        MainView *view = m_window.view();
        ZmEraseAllDataModel *model = ZmEraseAllDataModel::GetInstance();
        QVERIFY(model);
        auto *pages = model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QTest::mouseClick(mainWindowTabs(view)->GetTabBtnPointer(eEraseAllDataModel), Qt::LeftButton);
        QTest::mouseClick(child<ZmCustomNOButton>(pages->widget(0), "pushButton_scan"), Qt::LeftButton);
        QTRY_COMPARE(pages->currentIndex(), 1);
        EraseAllDataView *confirm = model->m_pEraseAllDataSafe;
        QTest::keyClicks(child<QLineEdit>(confirm, "lineEdit"), QStringLiteral("delete"));
        answerYes();
        ask(child<ZmCustomNOButton>(confirm, "pushButton_erase"));
        break;
    }
    }
}

namespace {

// The flows whose dialog leads to a device job, by row name.
struct FlowRow
{
    const char *name;
    Flow flow;
    int model;
};

const FlowRow kFlows[] = {
    {"remove apps", eAppRemoval, eOneKeyClearModel},
    {"export large files", eLargeFilesExport, eOneKeyClearModel},
    {"export photos", ePhotoExport, eOneKeyClearModel},
    {"back up and compress photos", ePhotoCompression, eOneKeyClearModel},
    {"erase private data", ePrivateDataErase, eErasePrivateDataModel},
    {"erase all data", eEraseAllData, eEraseAllDataModel},
};

} // namespace

void TestDeviceDialogs::answerAfterConnectionChangedPostsNothing_data()
{
    QTest::addColumn<int>("flow");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("secondPhone");
    QTest::addColumn<int>("moment");
    for (const FlowRow &row : kFlows) {
        QTest::addRow("%s, phone unplugged and plugged back in", row.name)
            << int(row.flow) << row.model << false << int(eWhileOpen);
        QTest::addRow("%s, another phone plugged in", row.name)
            << int(row.flow) << row.model << true << int(eWhileOpen);
        // The window still shows the phone that left: the click asks about a phone that is gone.
        QTest::addRow("%s, notices on their way at the click", row.name)
            << int(row.flow) << row.model << false << int(eBeforeClick);
    }
}

// The phone the dialog asked about left (and it or another one came): whatever the answer, no job
// reaches the phone connected now, which is connected afresh.
void TestDeviceDialogs::answerAfterConnectionChangedPostsNothing()
{
    QFETCH(int, flow);
    QFETCH(int, model);
    QFETCH(bool, secondPhone);
    QFETCH(int, moment);
    MainView *view = m_window.view();
    runFlow(
        Flow(flow), [this, secondPhone] { changeConnection(secondPhone); }, Moment(moment));
    if (QTest::currentTestFailed()) {
        return;
    }
    auto *pages = qobject_cast<ZmModel *>(
                      view->findChild<QStackedWidget *>(QStringLiteral("widgetMain"))->widget(model))
                      ->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QTRY_VERIFY(startedJobs().contains(QStringLiteral("Connect")));
    QTRY_COMPARE(view->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QTRY_VERIFY(allTabsEnabled(view));
    QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());
    QCOMPARE(startedJobs(), QStringList{QStringLiteral("Connect")});
    QCOMPARE(pages->currentIndex(), 0);
}

void TestDeviceDialogs::folderChosenAfterPageLeftPostsNothing_data()
{
    QTest::addColumn<int>("flow");
    for (const FlowRow &row : kFlows) {
        if (row.flow == eLargeFilesExport || row.flow == ePhotoExport || row.flow == ePhotoCompression) {
            QTest::newRow(row.name) << int(row.flow);
        }
    }
}

// The window moves to another feature while the folder dialog is open (the phone stays): the
// folder chosen then starts nothing for the page that is gone.
void TestDeviceDialogs::folderChosenAfterPageLeftPostsNothing()
{
    QFETCH(int, flow);
    MainView *view = m_window.view();
    const QString backupFolder = gSkin.GetBackupPath();
    runFlow(Flow(flow), [view] {
        SimControl::clearStartedJobs();
        // Leaving the scan result is asked first.
        ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
        view->SwitchModel(eEraseAllDataModel);
    });
    QCOMPARE(view->GetCurrentModelIndex(), int(eEraseAllDataModel));
    SimControl::waitForNotices();
    QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());
    QCoreApplication::processEvents();
    QCOMPARE(startedJobs(), QStringList());
    QCOMPARE(gSkin.GetBackupPath(), backupFolder);
}

void TestDeviceDialogs::passwordGoesOnlyToItsPhone_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("phone swapped while the wrong-password box is open") << int(eWrongPasswordBox);
    QTest::newRow("phone swapped and taken in while the wrong-password box is open") << int(eWrongPasswordBoxTakenIn);
    QTest::newRow("another phone plugged in while the password dialog is open") << int(eArrivalDuringDialog);
    QTest::newRow("phone swapped, notices on their way at the submit") << int(eNoticeOnItsWayAtSubmit);
}

// Both phones have an encrypted backup with the same password. The password typed after the phone
// changed reaches neither of them, and no backup starts.
void TestDeviceDialogs::passwordGoesOnlyToItsPhone()
{
    QFETCH(int, change);
    MainView *view = m_window.view();
    SimControl::setBackupEncrypted(true, 0);
    SimControl::setBackupEncrypted(true, m_secondPhone);
    const Feature feature = privateData();
    QTest::mouseClick(mainWindowTabs(view)->GetTabBtnPointer(feature.index), Qt::LeftButton);
    QCOMPARE(feature.page(), 0);

    // Acts on each dialog of the rounds as it opens: a wrong password first, the connection change
    // at the row's moment, and the right password to any dialog that still asks.
    const bool wrongPassword = change == eWrongPasswordBox || change == eWrongPasswordBoxTakenIn;
    int passwordRounds = 0;
    bool roundHandled = false;
    QStringList boxes;
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<ZmMessageBox *>(modal); box && box->isVisible()) {
            boxes << box->Text();
            if (wrongPassword) {
                changeConnection(true);
            }
            if (change == eWrongPasswordBoxTakenIn) {
                // The window takes in the removal and the arrival; the box is to close with them.
                QCoreApplication::processEvents();
                if (!box->isVisible()) {
                    return;
                }
            }
            clickBoxButton(box, "pushButton_ok");
            return;
        }
        auto *dialog = qobject_cast<CDecodingCheckDig *>(modal);
        if (!dialog || !dialog->isVisible() || roundHandled) {
            return;
        }
        // A round ends with the dialog's finished(), before the next exec() shows it again.
        roundHandled = true;
        if (++passwordRounds == 1) {
            connect(dialog, &QDialog::finished, dialog, [&roundHandled] { roundHandled = false; });
        }
        auto *field = child<QLineEdit>(dialog, "lineEdit");
        auto *submit = child<ZmCustomNOButton>(dialog, "pushButton");
        if (passwordRounds == 1 && wrongPassword) {
            field->setText(QStringLiteral("wrong"));
            submit->click();
            return;
        }
        if (passwordRounds == 1 && change == eArrivalDuringDialog) {
            SimControl::clearStartedJobs();
            SimControl::attach(m_secondPhone);
            SimControl::waitForNotices();
            // The window takes the arrival in; the dialog is to close with it.
            QCoreApplication::processEvents();
            if (!dialog->isVisible()) {
                return;
            }
        }
        if (passwordRounds == 1 && change == eNoticeOnItsWayAtSubmit) {
            changeConnection(true);
        }
        field->setText(QStringLiteral("demo1234"));
        submit->click();
    });
    watch.start();
    QTest::mouseClick(child<ZmCustomNOButton>(feature.start, "pushButton_scan"), Qt::LeftButton);
    watch.stop();

    QVERIFY(SimControl::backupEncrypted(0));
    QVERIFY(SimControl::backupEncrypted(m_secondPhone));
    QCOMPARE(passwordRounds, 1);
    QCOMPARE(boxes, wrongPassword ? QStringList{kWrongPassword} : QStringList());
    QTRY_COMPARE(view->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());
    QCOMPARE(startedJobs(), QStringList{QStringLiteral("Connect")});
    QCOMPARE(feature.page(), 0);
}

void TestDeviceDialogs::unlockPrompt_data()
{
    QTest::addColumn<bool>("secondPhone");
    QTest::newRow("the run's phone unplugged and plugged back") << false;
    QTest::newRow("another phone plugged in") << true;
}

// The fragments' measurement finds the phone locked and asks to unlock it. The run's phone leaving
// and coming back closes the prompt like every question about the phone: the measurement ends and no
// backup starts. Another phone plugged in meanwhile does not disturb the run: the prompt stays, and
// its answer goes to the run's phone alone.
void TestDeviceDialogs::unlockPrompt()
{
    QFETCH(bool, secondPhone);
    MainView *view = m_window.view();
    ZmEraseFragmentDataModel *model = ZmEraseFragmentDataModel::GetInstance();
    model->BuildPages();
    QStackedWidget *pages = model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    SimControl::setAppScanLockRounds(1000);
    QTest::mouseClick(mainWindowTabs(view)->GetTabBtnPointer(eEraseFragmentDataModel), Qt::LeftButton);
    bool closedByItself = false;
    whenBoxOpens([this, secondPhone, &closedByItself](ZmMessageBox *box) {
        SimControl::clearStartedJobs();
        if (secondPhone) {
            SimControl::attach(m_secondPhone);
        } else {
            SimControl::detach(0);
            SimControl::attach(0);
        }
        SimControl::waitForNotices();
        QCoreApplication::processEvents();
        closedByItself = !box->isVisible();
        if (!closedByItself) {
            clickBoxButton(box, "pushButton_no");
        }
    });
    QTest::mouseClick(child<ZmCustomNOButton>(pages->widget(0), "pushButton_scan"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(m_boxHandled, kRunTimeoutMs);
    QCOMPARE(closedByItself, !secondPhone);
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
    QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());
    SimControl::setAppScanLockRounds(0);
    if (secondPhone) {
        // Declined, the measurement gives up on the run's phone: the start page, the tabs free.
        QTRY_COMPARE(pages->currentIndex(), 0);
        QCOMPARE(view->GetCurrentModelIndex(), int(eEraseFragmentDataModel));
        QTRY_VERIFY(allTabsEnabled(view));
        QCOMPARE(startedJobs(), QStringList());
        return;
    }
    QTRY_COMPARE(view->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());
    QCoreApplication::processEvents();
    QCOMPARE(startedJobs(), QStringList{QStringLiteral("Connect")});
    QVERIFY(pages->currentIndex() != 2);
}

void TestDeviceDialogs::stopQuestionOutlivedByItsRun_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<QString>("notice"); // what the user is told once the question closed by itself
    QTest::newRow("quick scan") << int(eQuickScanStop) << QString();
    QTest::newRow("fragments analysis") << int(eFragmentsAnalysisStop) << QString();
    QTest::newRow("private data scan") << int(ePrivateDataScanStop) << QString();
    QTest::newRow("erase all data, backup") << int(eEraseAllBackupStop) << kBackupOverNotice;
    QTest::newRow("private data run, restore") << int(eRestoreStop) << kRestartNotice;
}

// The stage the Stop question is about ends while it is open: the question closes by itself, as
// its answer could no longer stop anything, and where the run goes on on the same page (the erase
// after the backup, the device's restart after the restore) the user is told so once. The run then
// ends as it would have without the question.
void TestDeviceDialogs::stopQuestionOutlivedByItsRun()
{
    QFETCH(int, question);
    QFETCH(QString, notice);
    MainView *view = m_window.view();
    SimControl::setStepDelay(5);
    std::function<bool()> stageOver;
    QWidget *stopButton = nullptr;
    const char *answer = "pushButton_yes";
    int endPage = 0;
    QStackedWidget *pages = nullptr;
    QSignalSpy backupProgress(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    QSignalSpy restoreProgress(CTaskCallback::GetInstance(), &CTaskCallback::signalRestoreDevData);
    QSignalSpy lastLoad(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadWeChatData);
    const Feature feature = privateData();
    const Held messagesBefore = held(SimControl::Category::Messages);
    switch (StopQuestion(question)) {
    case eQuickScanStop: {
        auto *quickScan =
            quickPages()->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QStringLiteral("pushButton"));
        QVERIFY(quickScan);
        QTest::mouseClick(quickScan, Qt::LeftButton);
        QCOMPARE(quickPages()->currentIndex(), int(eQuickScanProcess));
        pages = quickPages();
        endPage = eQuickScanResult;
        stageOver = [pages] { return pages->currentIndex() == eQuickScanResult; };
        stopButton = pages->widget(eQuickScanProcess)->findChild<ZmCustomNOButton *>(QStringLiteral("btnStop"));
        break;
    }
    case eFragmentsAnalysisStop: {
        ZmEraseFragmentDataModel *model = ZmEraseFragmentDataModel::GetInstance();
        model->BuildPages();
        model->SetWaitInterval(0);
        pages = model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
        auto *analyze = qobject_cast<ScanAnalyzeView *>(pages->widget(1));
        analyze->SetReturnDelay(0);
        // The backup runs long enough for Stop to be clicked while it does.
        SimControl::setStepDelay(40);
        QTest::mouseClick(mainWindowTabs(view)->GetTabBtnPointer(eEraseFragmentDataModel), Qt::LeftButton);
        QTest::mouseClick(child<ZmCustomNOButton>(pages->widget(0), "pushButton_scan"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(startedJobs().contains(QStringLiteral("Backup")), kRunTimeoutMs);
        endPage = 2;
        stageOver = [pages] { return pages->currentIndex() == 2; };
        stopButton = child<QPushButton>(analyze, "pushButton_2");
        break;
    }
    case ePrivateDataScanStop: {
        feature.browser->SetResultWaitInterval(0);
        pages = feature.pages();
        endPage = 2;
        QTest::mouseClick(mainWindowTabs(view)->GetTabBtnPointer(feature.index), Qt::LeftButton);
        QTest::mouseClick(child<ZmCustomNOButton>(feature.start, "pushButton_scan"), Qt::LeftButton);
        QCOMPARE(feature.page(), 2);
        auto *eraseNow = child<ZmCustomNOButton>(feature.browser, "btnEraseNow");
        stageOver = [&lastLoad, eraseNow] { return lastLoad.count() >= 1 && eraseNow->isEnabled(); };
        stopButton = child<QPushButton>(feature.browser, "pushButton_2");
        break;
    }
    case eEraseAllBackupStop: {
        ZmEraseAllDataModel *model = ZmEraseAllDataModel::GetInstance();
        pages = model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QTest::mouseClick(mainWindowTabs(view)->GetTabBtnPointer(eEraseAllDataModel), Qt::LeftButton);
        QTest::mouseClick(child<ZmCustomNOButton>(pages->widget(0), "pushButton_scan"), Qt::LeftButton);
        QTRY_COMPARE(pages->currentIndex(), 1);
        EraseAllDataView *confirm = model->m_pEraseAllDataSafe;
        SafeLevelSettingDialog::SetNextAnswer(2); // Low: no fill pass
        emit child<QLabel>(confirm, "label_level_link")->linkActivated(QStringLiteral("level"));
        QTest::keyClicks(child<QLineEdit>(confirm, "lineEdit"), QStringLiteral("delete"));
        // The backup runs long enough for Stop to be clicked while it does.
        SimControl::setStepDelay(30);
        clickAnswering(ZmMessageBox::eYes, child<ZmCustomNOButton>(confirm, "pushButton_erase"));
        QCOMPARE(pages->currentIndex(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(backupProgress.count() >= 2, kRunTimeoutMs);
        answer = "pushButton_ok";
        endPage = 11;
        stopButton = child<QPushButton>(pages->widget(2), "pushButton_stop");
        stageOver = [stopButton] { return stopButton->isHidden(); };
        break;
    }
    case eRestoreStop: {
        m_window.scan(feature);
        QTRY_VERIFY(child<ZmCustomNOButton>(feature.browser, "btnEraseNow")->isEnabled());
        QTest::mouseClick(child<ZmCustomNOButton>(feature.browser, "btnEraseNow"), Qt::LeftButton);
        // The device stays a second between the restore's end and its restart, as a phone does.
        SimControl::setRestartTimings(1000, 5, 5);
        SimControl::setStepDelay(30);
        m_window.confirm(feature, 2); // Low: no fill pass
        pages = feature.pages();
        QTRY_VERIFY_WITH_TIMEOUT(pages->currentIndex() == 5 && restoreProgress.count() >= 1, kRunTimeoutMs);
        endPage = 9;
        stopButton = child<QPushButton>(pages->widget(5), "pushButton_2");
        stageOver = [stopButton] { return stopButton->isHidden(); };
        break;
    }
    }
    QVERIFY(stopButton && stopButton->isVisible());
    // When the stage is over, the question has closed by itself, or it is answered then.
    bool stageEnded = false;
    bool closedByItself = false;
    whenBoxOpens([&](ZmMessageBox *box) {
        stageEnded = QTest::qWaitFor(stageOver, kRunTimeoutMs);
        closedByItself = !box->isVisible();
        if (!closedByItself) {
            clickBoxButton(box, answer);
        } else if (!notice.isEmpty()) {
            ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
        }
    });
    QTest::mouseClick(stopButton, Qt::LeftButton);
    QTRY_VERIFY(m_boxHandled);
    QVERIFY(stageEnded);
    QVERIFY(closedByItself);
    QCOMPARE(shownTexts().filter(QStringLiteral("can no longer be stopped")),
             notice.isEmpty() ? QStringList() : QStringList{notice});

    QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), endPage, kRunTimeoutMs);
    SimControl::waitForNotices();
    QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());
    QCoreApplication::processEvents();
    QCOMPARE(pages->currentIndex(), endPage);
    QTRY_VERIFY(allTabsEnabled(view));
    QVERIFY(!MainView::m_bIsRestarting);
    if (question == eEraseAllBackupStop) {
        // Erased, as the user was told.
        QCOMPARE(SimControl::appCount(), 0);
        QCOMPARE(
            startedJobs().mid(0, 6),
            (QStringList{QStringLiteral("Backup"), QStringLiteral("EraseStep1"), QStringLiteral("EraseStep2"),
                         QStringLiteral("EraseStep3"), QStringLiteral("EraseStep4"), QStringLiteral("Restore:0")}));
    } else if (question == eRestoreStop) {
        QVERIFY(held(SimControl::Category::Messages).existing < messagesBefore.existing);
        QCOMPARE(startedJobs().filter(QStringLiteral("Connect")).size(), 1);
    }
}

void TestDeviceDialogs::tabsBackAfterStoppedScan_data()
{
    QTest::addColumn<int>("model");
    QTest::newRow("erase deleted files") << int(eEraseDeletedDataModel);
    QTest::newRow("erase private data") << int(eErasePrivateDataModel);
}

// Stop during the loads shows the partial result with Back and Erase Now; the other tabs are free.
void TestDeviceDialogs::tabsBackAfterStoppedScan()
{
    QFETCH(int, model);
    MainView *view = m_window.view();
    auto *feature = qobject_cast<ZmModel *>(
        view->findChild<QStackedWidget *>(QStringLiteral("widgetMain"))->widget(model));
    feature->BuildPages();
    auto *browser = feature->findChild<ZmScanResultView *>();
    QVERIFY(browser);
    browser->SetResultWaitInterval(0);
    SimControl::setStepDelay(20);
    QTest::mouseClick(mainWindowTabs(view)->GetTabBtnPointer(model), Qt::LeftButton);
    auto *pages = feature->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QTest::mouseClick(child<ZmCustomNOButton>(pages->widget(0), "pushButton_scan"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(startedJobs().filter(QStringLiteral("LoadData")).size() >= 2, kRunTimeoutMs);
    QVERIFY(!anyTabEnabled(view, model));
    clickAnswering(ZmMessageBox::eYes, child<QPushButton>(browser, "pushButton_2"));
    QTRY_VERIFY(child<ZmCustomNOButton>(browser, "btnBack")->isEnabled());
    QCOMPARE(pages->currentIndex(), 2);
    QTRY_VERIFY(allTabsEnabled(view));
}

// A locked tab is painted faded: the program does not seem to ignore clicks on a live-looking tab.
void TestDeviceDialogs::lockedTabsLookLocked()
{
    MainView *view = m_window.view();
    ZmCustomNOButton *tab = mainWindowTabs(view)->GetTabBtnPointer(eEraseAllDataModel);
    const QRect area(tab->mapTo(view, QPoint()), tab->size());
    const QImage open = view->grab(area).toImage();
    view->SetControlWidgetEnabled(false);
    QVERIFY(!tab->isEnabled());
    const QImage locked = view->grab(area).toImage();
    QVERIFY(locked != open);
    // The caption and the icon are faded: each of their pixels is clearly lighter than it was.
    int ink = 0;
    int unfaded = 0;
    for (int y = 0; y < open.height(); ++y) {
        for (int x = 0; x < open.width(); ++x) {
            const int before = qGray(open.pixel(x, y));
            if (before < 160) {
                ++ink;
                unfaded += qGray(locked.pixel(x, y)) < before + 40 ? 1 : 0;
            }
        }
    }
    QVERIFY(ink > 50);
    QCOMPARE(unfaded, 0);
    saveScreenIfAsked(view, QStringLiteral("tabs-locked.png"));
    view->SetControlWidgetEnabled(true);
    QCOMPARE(view->grab(area).toImage(), open);
}

// The exit question says that work will be stopped while a device job runs, and only then.
void TestDeviceDialogs::exitQuestionWhileWorkRuns()
{
    MainView *view = m_window.view();
    const QString plain = QStringLiteral("Are you sure you want to exit the program?");
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eCancel);
    view->SlotClose();
    QCOMPARE(ModalScript::ShownDialogs().last().text, plain);

    // A record erase under way.
    const Feature feature = privateData();
    m_window.scan(feature);
    QTRY_VERIFY(child<ZmCustomNOButton>(feature.browser, "btnEraseNow")->isEnabled());
    QTest::mouseClick(child<ZmCustomNOButton>(feature.browser, "btnEraseNow"), Qt::LeftButton);
    SimControl::setStepDelay(50);
    m_window.confirm(feature, 2);
    // The restore that follows the record erases; at this pace it runs for a while.
    QTRY_VERIFY_WITH_TIMEOUT(startedJobs().contains(QStringLiteral("Restore:1")), kRunTimeoutMs);
    QVERIFY(!CController::GetInstance()->IsWorkerIdle());
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eCancel);
    view->SlotClose();
    const QString working = ModalScript::ShownDialogs().last().text;
    QVERIFY2(working.contains(QStringLiteral("will be stopped")), qPrintable(working));
    QVERIFY(working.contains(QStringLiteral("If you stop when erasing, it may damage your device.")));
    QVERIFY(working.endsWith(plain));
    QVERIFY(view->isVisible());
    if (qEnvironmentVariableIsSet("ORLIX_SCREENSHOT_DIR")) {
        whenBoxOpens([this](ZmMessageBox *box) {
            saveScreenIfAsked(m_window.view(), QStringLiteral("exit-question-while-erasing.png"));
            clickBoxButton(box, "pushButton_cancel");
        });
        view->SlotClose();
        QTRY_VERIFY(m_boxHandled);
    }
}

QTEST_MAIN(TestDeviceDialogs)
#include "tst_devicedialogs.moc"
