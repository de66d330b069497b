// Dialogs against a phone that changes while they are open, in the real main window with the
// simulated demo iPhone: a question or folder choice answered after the phone was unplugged (and
// another plugged in) posts nothing; a Stop question outlived by its run leaves the result; the
// tab bar comes back after a stopped scan and looks locked while work runs; the exit question
// warns while work runs.

#include "ScanRunFixture.h"
#include "MessageBoxAnswer.h"

#include "CommonControl/ZmStyleTableWidget.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ResultBrowser/ScanAnalyzeView.h"
#include "Controller/Controller.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "EraseAllData/EraseAllDataView.h"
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

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <functional>

using namespace ScanRun;

namespace {

// The flows whose dialog leads to a device job.
enum Flow { eAppRemoval, eLargeFilesExport, ePhotoExport, ePhotoCompression, ePrivateDataErase, eEraseAllData };

// The Stop questions whose run can end while they are open.
enum StopQuestion { eQuickScanStop, eFragmentsAnalysisStop, ePrivateDataScanStop };

QStringList jobsBesidesConnect()
{
    QStringList jobs = startedJobs();
    jobs.removeAll(QStringLiteral("Connect"));
    return jobs;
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
    // Opens the flow's page and triggers the dialog; change runs while the dialog is open.
    void runFlow(Flow flow, const std::function<void()> &change);
    // Unplugs the demo phone and, with secondPhone, plugs in another one like it.
    void changeConnection(bool secondPhone);
    // Runs action from the event loop of the next message box that opens.
    void whenBoxOpens(const std::function<void(ZmMessageBox *)> &action);
    Feature privateData() const;

    ProcessControl::Double m_processes;
    Window m_window;
    int m_secondPhone = -1;
    std::unique_ptr<QTimer> m_boxWatch;
    bool m_boxHandled = false;
};

void TestDeviceDialogs::initTestCase()
{
    Window::initTestCase(&m_processes);
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
    // A phone like the demo one under another identity: the same apps, files, photos and records,
    // so an answer about the first phone would find its targets on this one.
    QFile demo(QStringLiteral(ORLIX_SIM_FIXTURES "/demo-iphone.json"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    QJsonObject fixture = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonObject identity = fixture.value(QStringLiteral("identity")).toObject();
    identity.insert(QStringLiteral("name"), QStringLiteral("Second iPhone"));
    identity.insert(QStringLiteral("deviceId"), QStringLiteral("second-phone"));
    fixture.insert(QStringLiteral("identity"), identity);
    QJsonObject flags = fixture.value(QStringLiteral("flags")).toObject();
    flags.insert(QStringLiteral("attached"), false);
    fixture.insert(QStringLiteral("flags"), flags);
    QString error;
    m_secondPhone = SimControl::addDevice(QJsonDocument(fixture).toJson(), QStringLiteral("second.json"), &error);
    QVERIFY2(m_secondPhone > 0, qPrintable(error));
}

void TestDeviceDialogs::init()
{
    m_window.init();
    SimControl::detach(m_secondPhone);
    SimControl::waitForNotices();
    m_boxHandled = false;
}

void TestDeviceDialogs::cleanup()
{
    m_boxWatch.reset();
    SimControl::setStepDelay(-1);
    SimControl::detach(m_secondPhone);
    ExportFolderChoice::SetNextChooser({});
    ExportFolderChoice::SetNextWriteTest({});
    m_window.cleanup();
    QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
    CGlobalData::GetInstance()->m_obOneKeyScanResult = OneKeyScanResult();
}

Feature TestDeviceDialogs::privateData() const
{
    ZmErasePrivateDataModel *model = ZmErasePrivateDataModel::GetInstance();
    return {eErasePrivateDataModel,      model, model->pEraseTabPage, model->pScanPrivateFileResultView,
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
    if (secondPhone) {
        SimControl::attach(m_secondPhone);
    }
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

void TestDeviceDialogs::runFlow(Flow flow, const std::function<void()> &change)
{
    const QString folder = QDir::temp().filePath(QStringLiteral("orlix-dialogs-export"));
    QVERIFY(QDir().mkpath(folder));
    const auto chooseAfterChange = [change, folder](QWidget *, const QString &, const QString &,
                                       QFileDialog::Options) {
        change();
        return folder;
    };
    // The question is answered Yes once the connection has changed, if it is still open then.
    const auto answerAfterChange = [this, change] {
        whenBoxOpens([change](ZmMessageBox *box) {
            change();
            if (box->isVisible()) {
                clickBoxButton(box, "pushButton_yes");
            }
        });
    };
    switch (flow) {
    case eAppRemoval: {
        openQuickPage("pushButton_Apps", eAppScanResult);
        auto *apps = qobject_cast<AppManagerView *>(quickPages()->widget(eAppScanResult));
        QTRY_VERIFY(apps->Table()->rowCount() >= 2);
        apps->RowBox(0)->CheckBox()->click();
        answerAfterChange();
        apps->RemoveButton()->click();
        QTRY_VERIFY(m_boxHandled);
        break;
    }
    case eLargeFilesExport: {
        openQuickPage("pushButton_Large", eLargeFilesScanResult);
        auto *list = qobject_cast<LargeFilesCleanView *>(quickPages()->widget(eLargeFilesScanResult));
        QTest::mouseClick(list->TitleCheckBox(), Qt::LeftButton);
        ExportFolderChoice::SetNextChooser(chooseAfterChange);
        auto *exportOnly = list->findChild<QPushButton *>(QStringLiteral("pushButton_exportOnly"));
        QVERIFY(exportOnly && exportOnly->isEnabled());
        exportOnly->click();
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
        browser->ExportOnlyButton()->click();
        break;
    }
    case ePhotoCompression: {
        openQuickPage("pushButton_Photos", eImageScanResult);
        auto *result = qobject_cast<ImageCompressionScanReslut *>(quickPages()->widget(eImageScanResult));
        QVERIFY(result->CompressButton()->isEnabled());
        ExportFolderChoice::SetNextChooser(chooseAfterChange);
        result->CompressButton()->click();
        break;
    }
    case ePrivateDataErase: {
        const Feature feature = privateData();
        m_window.scan(feature);
        QTRY_VERIFY(child<ZmCustomNOButton>(feature.browser, "btnEraseNow")->isEnabled());
        QTest::mouseClick(child<ZmCustomNOButton>(feature.browser, "btnEraseNow"), Qt::LeftButton);
        QCOMPARE(feature.page(), 3);
        QTest::keyClicks(child<QLineEdit>(feature.confirm, "lineEdit"), QStringLiteral("delete"));
        answerAfterChange();
        QTest::mouseClick(child<ZmCustomNOButton>(feature.confirm, "EraseNowBtn"), Qt::LeftButton);
        QTRY_VERIFY(m_boxHandled);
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
        answerAfterChange();
        QTest::mouseClick(child<ZmCustomNOButton>(confirm, "pushButton_erase"), Qt::LeftButton);
        QTRY_VERIFY(m_boxHandled);
        break;
    }
    }
}

void TestDeviceDialogs::answerAfterConnectionChangedPostsNothing_data()
{
    QTest::addColumn<int>("flow");
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("secondPhone");
    const struct
    {
        const char *name;
        Flow flow;
        int model;
    } flows[] = {
        {"remove apps", eAppRemoval, eOneKeyClearModel},
        {"export large files", eLargeFilesExport, eOneKeyClearModel},
        {"export photos", ePhotoExport, eOneKeyClearModel},
        {"back up and compress photos", ePhotoCompression, eOneKeyClearModel},
        {"erase private data", ePrivateDataErase, eErasePrivateDataModel},
        {"erase all data", eEraseAllData, eEraseAllDataModel},
    };
    for (const auto &row : flows) {
        QTest::newRow(qPrintable(QStringLiteral("%1, phone unplugged").arg(QLatin1String(row.name))))
            << int(row.flow) << row.model << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, another phone plugged in").arg(QLatin1String(row.name))))
            << int(row.flow) << row.model << true;
    }
}

void TestDeviceDialogs::answerAfterConnectionChangedPostsNothing()
{
    QFETCH(int, flow);
    QFETCH(int, model);
    QFETCH(bool, secondPhone);
    MainView *view = m_window.view();
    runFlow(Flow(flow), [this, secondPhone] { changeConnection(secondPhone); });
    if (QTest::currentTestFailed()) {
        return;
    }
    auto *pages = qobject_cast<ZmModel *>(view->findChild<QStackedWidget *>(QStringLiteral("widgetMain"))->widget(model))
                      ->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (secondPhone) {
        // The second phone is connected afresh and nothing else is run on it.
        QTRY_VERIFY(startedJobs().contains(QStringLiteral("Connect")));
        QTRY_COMPARE(view->GetCurrentModelIndex(), int(eOneKeyClearModel));
        QTRY_VERIFY(allTabsEnabled(view));
        QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());
        QCOMPARE(startedJobs(), QStringList{QStringLiteral("Connect")});
    } else {
        QTRY_COMPARE(view->GetCurrentModelIndex(), int(eDeviceConnectModel));
        QCoreApplication::processEvents();
        QVERIFY(CController::GetInstance()->IsWorkerIdle());
        QVERIFY(!anyTabEnabled(view));
    }
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(jobsBesidesConnect(), QStringList());
}

void TestDeviceDialogs::stopQuestionOutlivedByItsRun_data()
{
    QTest::addColumn<int>("question");
    QTest::newRow("quick scan") << int(eQuickScanStop);
    QTest::newRow("fragments analysis") << int(eFragmentsAnalysisStop);
    QTest::newRow("private data scan") << int(ePrivateDataScanStop);
}

// The run ends while its Stop question is open; the question then has nothing to stop, and even a
// Yes given afterwards leaves the finished result on screen.
void TestDeviceDialogs::stopQuestionOutlivedByItsRun()
{
    QFETCH(int, question);
    MainView *view = m_window.view();
    SimControl::setStepDelay(5);
    std::function<bool()> finished;
    int resultPage = 0;
    QStackedWidget *pages = nullptr;
    switch (StopQuestion(question)) {
    case eQuickScanStop: {
        auto *quickScan = quickPages()->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QStringLiteral("pushButton"));
        QVERIFY(quickScan);
        QTest::mouseClick(quickScan, Qt::LeftButton);
        QCOMPARE(quickPages()->currentIndex(), int(eQuickScanProcess));
        pages = quickPages();
        resultPage = eQuickScanResult;
        whenBoxOpens([pages](ZmMessageBox *box) {
            QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), int(eQuickScanResult), kRunTimeoutMs);
            if (box->isVisible()) {
                clickBoxButton(box, "pushButton_yes");
            }
        });
        auto *progress = qobject_cast<ZmStyleScanProcessView *>(pages->widget(eQuickScanProcess));
        QTest::mouseClick(progress->findChild<ZmCustomNOButton *>(QStringLiteral("btnStop")), Qt::LeftButton);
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
        resultPage = 2;
        whenBoxOpens([pages](ZmMessageBox *box) {
            QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), 2, kRunTimeoutMs);
            if (box->isVisible()) {
                clickBoxButton(box, "pushButton_yes");
            }
        });
        QTest::mouseClick(child<QPushButton>(analyze, "pushButton_2"), Qt::LeftButton);
        break;
    }
    case ePrivateDataScanStop: {
        const Feature feature = privateData();
        feature.browser->SetResultWaitInterval(0);
        pages = feature.pages();
        resultPage = 2;
        QTest::mouseClick(mainWindowTabs(view)->GetTabBtnPointer(feature.index), Qt::LeftButton);
        QSignalSpy lastLoad(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadWeChatData);
        QTest::mouseClick(child<ZmCustomNOButton>(feature.start, "pushButton_scan"), Qt::LeftButton);
        QCOMPARE(feature.page(), 2);
        auto *eraseNow = child<ZmCustomNOButton>(feature.browser, "btnEraseNow");
        whenBoxOpens([&lastLoad, eraseNow](ZmMessageBox *box) {
            QTRY_VERIFY_WITH_TIMEOUT(lastLoad.count() >= 1 && eraseNow->isEnabled(), kRunTimeoutMs);
            if (box->isVisible()) {
                clickBoxButton(box, "pushButton_yes");
            }
        });
        QTest::mouseClick(child<QPushButton>(feature.browser, "pushButton_2"), Qt::LeftButton);
        QTRY_VERIFY(m_boxHandled);
        QVERIFY(eraseNow->isEnabled());
        break;
    }
    }
    QTRY_VERIFY(m_boxHandled);
    SimControl::waitForNotices();
    QTRY_VERIFY(CController::GetInstance()->IsWorkerIdle());
    QCoreApplication::processEvents();
    QCOMPARE(pages->currentIndex(), resultPage);
    QTRY_VERIFY(allTabsEnabled(view));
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
