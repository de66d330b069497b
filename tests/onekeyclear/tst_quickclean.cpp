
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmProgressBarGif.h"
#include "CommonControl/ZmStyleTableWidget.h"
#include "Controller/Controller.h"
#include "Controller/CtrlCallback.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "MainWindowTabs.h"
#include "MessageBoxAnswer.h"
#include "OneKeyClear/AppManagerView.h"
#include "OneKeyClear/CacheCleanProcessView.h"
#include "OneKeyClear/ImageCompressionFinshed.h"
#include "OneKeyClear/ImageCompressionScanReslut.h"
#include "OneKeyClear/JunkCleanScanResultView.h"
#include "OneKeyClear/OneKeyCleanResultView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/TaskExecuteView.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "PhoneWindow.h"
#include "QuickCleanApps.h"
#include "ReleasedHistory.h"
#include "ScreenShot.h"
#include "SecondPhone.h"
#include "SimPace.h"
#include "TestDirFixture.h"
#include "WorkerGate.h"

#include <SimControl.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include <ScanItems.h>

#include <memory>

namespace {
const qint64 kMiB = 1024 * 1024;
const qint64 kGiB = 1024 * kMiB;

void setRecordFree(qint64 freeBytes)
{
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    global->m_obDeviceDetailInfo.nFreeSize = freeBytes;
}

qint64 currentRecordFree()
{
    return CGlobalData::GetInstance()->DeviceDetail().nFreeSize;
}

QString timeText(CacheCleanProcessView *page)
{
    auto *label = page->findChild<QLabel *>(QStringLiteral("lbTime"));
    return label ? label->text() : QStringLiteral("<no lbTime>");
}

void tick(CacheCleanProcessView *page)
{
    QVERIFY(QMetaObject::invokeMethod(page, "SlotTimerOut"));
}

QString sizeShown(QWidget *page)
{
    auto *label = page->findChild<QLabel *>(QStringLiteral("label_compression_size"));
    return label ? label->text() : QStringLiteral("<no size>");
}

QString titleShown(QWidget *page)
{
    auto *label = page->findChild<QLabel *>(QStringLiteral("label_row1"));
    return label ? label->text() : QStringLiteral("<no title>");
}

// The released figure in the header of the quick-scan result page.
QString releasedShown(OneKeyCleanResultView *page)
{
    int seen = 0;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        if (label->parentWidget() != page && !qobject_cast<OneScanResultSubWidget *>(label->parentWidget())
            && label->styleSheet().contains(QLatin1String("247, 150, 31")) && seen++ == 1) {
            return label->text();
        }
    }
    return QStringLiteral("<no label>");
}

QString deviceId()
{
    return CGlobalData::GetInstance()->DeviceDetail().strDeviceID;
}

// The device's group of "CleanSizeConfig.ini"; the group name stays "0" when there is none.
tagLCInfo historyOfDevice(int *groups = nullptr)
{
    std::vector<tagLCInfo> records;
    CommonTools::ReadTimeConfig(records);
    if (groups) {
        *groups = int(records.size());
    }
    for (const tagLCInfo &record : records) {
        if (record.strDeviceKey == deviceId()) {
            return record;
        }
    }
    return tagLCInfo(QStringLiteral("0"));
}
} // namespace

// The clean side of the quick cleanup, in the real main window against the simulated device: the
// temporary-files clearing page's countdown and Stop.
class TestQuickClean : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resetTimerFigure_data();
    void resetTimerFigure();
    void countdownFollowsFreeSpace_data();
    void countdownFollowsFreeSpace();
    void hiddenCountdownWaits();
    void minuteTimerTicks();
    void stopAsks_data();
    void stopAsks();

    void junkCleanOfThreeKinds();
    void tabsLockedWhileCleaning_data();
    void tabsLockedWhileCleaning();
    void estimateRestartsEachRun();
    void stoppedCleanCountsRemoved_data();
    void stoppedCleanCountsRemoved();
    void stoppedJunkCleanThenScan();
    void reportCrossingStop_data();
    void reportCrossingStop();
    void stoppedRunReportsDuringNextRun_data();
    void stoppedRunReportsDuringNextRun();
    void temporaryFilesEnd_data();
    void temporaryFilesEnd();
    void removedDeviceDuringWait_data();
    void removedDeviceDuringWait();
    void reconnectedDeviceDuringWait();
    void phoneWithoutIdentifier();
    void noStopDuringWait();
    void stopBoxOutlivesPage_data();
    void stopBoxOutlivesPage();
    void minuteTimerEndsWithPages_data();
    void minuteTimerEndsWithPages();
    void compression();
    void stoppedCompression();
    void compressionAbandonedByRemoval();
    void transfers_data();
    void transfers();
    void abandonedStepBytesDropped_data();
    void abandonedStepBytesDropped();
    void ignoredReportsFreeTheirRecords();
    void appRemovalWithOneFailure();
    void appRemovalAbandonedByRemoval();

private:
    // Opens the main window on the phone at index phone.
    void startMainWindow(int phone = 0);
    QStackedWidget *pages() const;
    CacheCleanProcessView *cachePage() const;
    ZmCustomNOButton *cacheStop() const;
    ImageCompressionFinshed *finishedPage(int page) const;
    OneKeyCleanResultView *resultPage() const;
    QPushButton *homeButton(const char *name) const;
    QLabel *homeLabel(const char *name) const;
    // Runs the temporary-files clean from the home page; when the clean reports its end, the
    // device's free space becomes freeAfter (-1: the device is removed), and tabsFreeAtEnd tells
    // whether the other feature tabs were enabled once the model had handled that report.
    void runTemporaryFilesClean(qint64 freeBefore, qint64 freeAfter, bool *tabsFreeAtEnd = nullptr);
    // Opens the main window and starts the temporary-files clean at a pace that keeps it running
    // while the test acts on page 8.
    void startSlowTemporaryFilesClean();
    QList<int> m_pagesShown;

    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    ZmOneKeyClearModel *m_model = nullptr;
    int m_phoneWithoutId = -1;
};

void TestQuickClean::initTestCase()
{
    runSimulatedJobsAtOnce();
    PhoneWindow::initTestCase();
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
    QString error;
    m_phoneWithoutId = addDemoPhoneAs(QStringLiteral(":/simdevice"), QStringLiteral("iPhone without identifier"),
                                      QString(), &error);
    QVERIFY2(m_phoneWithoutId > 0, qPrintable(error));
}

void TestQuickClean::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_window.initWithoutWindow();
}

void TestQuickClean::cleanup()
{
    m_window.cleanup();
    m_dir.reset();
}

void TestQuickClean::startMainWindow(int phone)
{
    m_window.build();
    m_window.show(QSize(1100, 720));
    // Connected once the quick-cleanup model shows, which the window does after reading the record.
    m_window.connectPhone(phone);
    m_model = m_window->findChild<ZmOneKeyClearModel *>();
    QVERIFY(m_model);
    m_model->SetCacheWaitInterval(0);
    m_pagesShown.clear();
    connect(pages(), &QStackedWidget::currentChanged, this, [this](int page) { m_pagesShown.append(page); });
}

ImageCompressionFinshed *TestQuickClean::finishedPage(int page) const
{
    return qobject_cast<ImageCompressionFinshed *>(pages()->widget(page));
}

OneKeyCleanResultView *TestQuickClean::resultPage() const
{
    return qobject_cast<OneKeyCleanResultView *>(pages()->widget(eQuickScanResult));
}

QPushButton *TestQuickClean::homeButton(const char *name) const
{
    return pages()->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QLatin1String(name));
}

QLabel *TestQuickClean::homeLabel(const char *name) const
{
    return pages()->widget(eOneKeyCleanHome)->findChild<QLabel *>(QLatin1String(name));
}

QStackedWidget *TestQuickClean::pages() const
{
    return m_model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

CacheCleanProcessView *TestQuickClean::cachePage() const
{
    return qobject_cast<CacheCleanProcessView *>(pages()->widget(eCacheCleanProcess));
}

ZmCustomNOButton *TestQuickClean::cacheStop() const
{
    return cachePage()->findChild<ZmCustomNOButton *>(QStringLiteral("btnStop"));
}

// A stopped clean's page left behind another page or tab: its minute timer neither counts down nor
// asks the device for its free space, which would rewrite the device record another feature uses.
void TestQuickClean::hiddenCountdownWaits()
{
    startMainWindow();
    CacheCleanProcessView *page = cachePage();
    QVERIFY(page);
    setRecordFree(kGiB);
    page->ResetTimer();
    page->StopTimer();
    SimControl::setFreeBytes(qint64(3.2 * kGiB));
    QVERIFY(!page->isVisible());
    tick(page);
    tick(page);
    QCOMPARE(int(page->CleanTime()), 6);
    QCOMPARE(currentRecordFree(), kGiB);
}

void TestQuickClean::resetTimerFigure_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("10.5 GiB free") << qint64(10.5 * kGiB) << "About 15 Minute(s)";
    QTest::newRow("0.9 GiB free") << qint64(0.9 * kGiB) << "About 5 Minute(s)";
    QTest::newRow("no device") << qint64(-1) << "About 5 Minute(s)";
}

void TestQuickClean::resetTimerFigure()
{
    QFETCH(qint64, freeBytes);
    QFETCH(QString, shown);
    CacheCleanProcessView page;
    page.show();
    setRecordFree(freeBytes);
    page.ResetTimer();
    QCOMPARE(timeText(&page), shown);
    QVERIFY(page.IsTimerRunning());
    page.StopTimer();
    QVERIFY(!page.IsTimerRunning());
    QCOMPARE(timeText(&page), shown);
}

void TestQuickClean::countdownFollowsFreeSpace_data()
{
    QTest::addColumn<qint64>("recordFree");
    QTest::addColumn<qint64>("deviceFree");
    QTest::addColumn<QList<int>>("figures");
    QTest::addColumn<bool>("firstTickAsks");
    // A record of 1 GiB free starts the figure at 6.
    QTest::newRow("6 with 3.2 GiB: 5, then 4") << kGiB << qint64(3.2 * kGiB) << QList<int>{5, 4, 4} << true;
    QTest::newRow("6 with 7.9 GiB: raised to 8, again at 5")
        << kGiB << qint64(7.9 * kGiB) << QList<int>{8, 7, 6, 8} << true;
    QTest::newRow("below 1 GiB: settles at 1") << kGiB << qint64(0.5 * kGiB) << QList<int>{5, 4, 3, 2, 1, 1, 1} << true;
    QTest::newRow("above 5 the device is not asked") << 10 * kGiB << 3 * kGiB << QList<int>{14, 13} << false;
}

void TestQuickClean::countdownFollowsFreeSpace()
{
    QFETCH(qint64, recordFree);
    QFETCH(qint64, deviceFree);
    QFETCH(QList<int>, figures);
    QFETCH(bool, firstTickAsks);
    startMainWindow();
    CacheCleanProcessView *page = cachePage();
    QVERIFY(page);
    setRecordFree(recordFree);
    page->ResetTimer();
    page->StopTimer();
    SimControl::setFreeBytes(deviceFree);
    m_model->SwitchPage(eCacheCleanProcess);
    QList<int> shown;
    for (int i = 0; i < figures.size(); ++i) {
        tick(page);
        if (i == 0) {
            QCOMPARE(currentRecordFree() == deviceFree, firstTickAsks);
        }
        shown.append(int(page->CleanTime()));
    }
    QCOMPARE(shown, figures);
    QCOMPARE(timeText(page), QStringLiteral("About %1 Minute(s)").arg(figures.last()));
    if (figures.size() == 2) {
        saveScreenIfAsked(m_window.view(), QStringLiteral("page8-temporary-files-clearing.png"));
        m_model->SwitchPage(eCacheCleanStopped);
        saveScreenIfAsked(m_window.view(), QStringLiteral("page10-temporary-files-stopped.png"));
    }
}

void TestQuickClean::minuteTimerTicks()
{
    CacheCleanProcessView page;
    page.show();
    setRecordFree(10 * kGiB);
    page.SetMinuteInterval(10);
    page.ResetTimer();
    QCOMPARE(page.CleanTime(), quint64(15));
    QTRY_VERIFY(page.CleanTime() < 15);
    page.StopTimer();
    const QString frozen = timeText(&page);
    QVERIFY(frozen != QStringLiteral("About 15 Minute(s)"));
    QCoreApplication::processEvents();
    QCOMPARE(timeText(&page), frozen);
}

void TestQuickClean::stopAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("emitted");
    QTest::newRow("Yes cancels and asks for page 10") << int(ZmMessageBox::eYes) << 1;
    QTest::newRow("No leaves the clean running") << int(ZmMessageBox::eNo) << 0;
}

void TestQuickClean::stopAsks()
{
    QFETCH(int, answer);
    QFETCH(int, emitted);
    CacheCleanProcessView page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.ResetTimer();
    const unsigned before = g_nCallbackCancelGeneration.load();
    QList<unsigned> atSignal;
    connect(&page, &CacheCleanProcessView::onClickedCancel, this,
            [&atSignal](int) { atSignal.append(g_nCallbackCancelGeneration.load()); });
    QSignalSpy spy(&page, &CacheCleanProcessView::onClickedCancel);
    auto *stop = page.findChild<ZmCustomNOButton *>(QStringLiteral("btnStop"));
    QVERIFY(stop);
    clickAnswering(answer, stop);
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QCOMPARE(ModalScript::ShownDialogs().at(0).text,
             QString("If you stop clearing, some data won't be deleted. Are you sure you want to stop?"));
    QCOMPARE(spy.count(), emitted);
    QCOMPARE(g_nCallbackCancelGeneration.load(), before + unsigned(emitted));
    if (emitted) {
        QCOMPARE(spy.at(0).at(0).toInt(), int(eCacheCleanStopped));
        QCOMPARE(atSignal, QList<unsigned>{before + 1});
    }
    // The countdown goes on either way.
    QVERIFY(page.IsTimerRunning());
}

void TestQuickClean::junkCleanOfThreeKinds()
{
    startMainWindow();
    QTest::mouseClick(homeButton("pushButton_Junk"), Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eJunkScanResult));
    auto *junk = qobject_cast<JunkCleanScanResultView *>(pages()->widget(eJunkScanResult));
    int ticked = 0;
    for (int flag : {32, 64, 128, 256, 512}) {
        if (junk->Row(flag)->GetCheckBoxState()) {
            if (ticked == 3) {
                junk->Row(flag)->CheckBox()->click();
            } else {
                ++ticked;
            }
        }
    }
    QCOMPARE(ticked, 3);
    const qint64 freeBefore = SimControl::freeBytes();
    QSignalSpy returns(m_model, &ZmOneKeyClearModel::signalScanReturn);
    m_pagesShown.clear();
    QList<int> cleaned;
    for (int flag : {32, 64, 128, 256, 512}) {
        if (junk->Row(flag)->GetCheckBoxState()) {
            cleaned.append(flag);
        }
    }
    junk->CleanButton()->click();
    QCOMPARE(junk->m_nCleanTaskCount, 3);
    QTRY_COMPARE(pages()->currentIndex(), int(eJunkCleanFinished));
    // The first two ends changed no page.
    QCOMPARE(m_pagesShown, (QList<int>{eJunkCleanProcess, eJunkCleanFinished}));
    // Every kind is refreshed from its list: the cleaned rows are empty.
    QCOMPARE(returns.count(), 5);
    for (int flag : cleaned) {
        QCOMPARE(junk->Row(flag)->SizeText(), QStringLiteral("0.00Byte"));
        QVERIFY(!junk->Row(flag)->GetCheckBoxState());
    }
    const quint64 released = quint64(SimControl::freeBytes() - freeBefore);
    QVERIFY(released > 0);
    QCOMPARE(sizeShown(finishedPage(eJunkCleanFinished)), CommonTools::GetSizeText(released, 2));
    QCOMPARE(m_model->TotalReleaseSize(), released);
    QCOMPARE(releasedShown(resultPage()), CommonTools::GetSizeText(released, 2));
    const tagLCInfo history = historyOfDevice();
    QCOMPARE(history.strAllCleanSize, QString::number(released));
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                 .match(history.strLastAllCleanDate)
                 .hasMatch(),
             qPrintable(history.strLastAllCleanDate));
    saveScreenIfAsked(m_window.view(), QStringLiteral("page6-junk-clean-finished.png"));
}

void TestQuickClean::tabsLockedWhileCleaning_data()
{
    QTest::addColumn<QString>("clean");
    QTest::newRow("junk clean") << "junk clean";
    QTest::newRow("photo compression") << "photo compression";
}

// A clean locks the other tabs until its end, so that its run cannot be left half-way.
void TestQuickClean::tabsLockedWhileCleaning()
{
    QFETCH(QString, clean);
    startMainWindow();
    SimControl::setStepDelay(20);
    int finished = eJunkCleanFinished;
    if (clean == "junk clean") {
        QTest::mouseClick(homeButton("pushButton_Junk"), Qt::LeftButton);
        QTRY_COMPARE(pages()->currentIndex(), int(eJunkScanResult));
        qobject_cast<JunkCleanScanResultView *>(pages()->widget(eJunkScanResult))->CleanButton()->click();
        QCOMPARE(pages()->currentIndex(), int(eJunkCleanProcess));
    } else {
        QTest::mouseClick(homeButton("pushButton_Photos"), Qt::LeftButton);
        QTRY_COMPARE(pages()->currentIndex(), int(eImageScanResult));
        auto *result = qobject_cast<ImageCompressionScanReslut *>(pages()->widget(eImageScanResult));
        emit result->onCompressView(eImageCompressExport);
        QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(2048), 1);
        finished = eImageCompressFinished;
    }
    QVERIFY(!anyTabEnabled(m_window.view(), 0));
    QTRY_COMPARE(pages()->currentIndex(), finished);
    QVERIFY(allTabsEnabled(m_window.view()));
}

// Page 5's estimate counts down from its start at every run, not from the first run's start.
void TestQuickClean::estimateRestartsEachRun()
{
    startMainWindow();
    SimControl::setStepDelay(40);
    auto *junk = qobject_cast<JunkCleanScanResultView *>(pages()->widget(eJunkScanResult));
    auto *estimate = pages()->widget(eJunkCleanProcess)->findChild<ZmProgressBarGif *>(QStringLiteral("widgetPro"));
    for (int run = 0; run < 2; ++run) {
        QTest::mouseClick(homeButton("pushButton_Junk"), Qt::LeftButton);
        QTRY_COMPARE(pages()->currentIndex(), int(eJunkScanResult));
        junk->CleanButton()->click();
        QCOMPARE(pages()->currentIndex(), int(eJunkCleanProcess));
        if (!estimate) {
            estimate = pages()->widget(eJunkCleanProcess)->findChild<ZmProgressBarGif *>(QStringLiteral("widgetPro"));
            QVERIFY(estimate);
        }
        QCOMPARE(estimate->Countdown(), 5);
        // Four minutes pass in this run.
        for (int minute = 0; minute < 4; ++minute) {
            estimate->SlotTimeoutdone();
        }
        QCOMPARE(estimate->Countdown(), 1);
        auto *stop = pages()->widget(eJunkCleanProcess)->findChild<ZmCustomNOButton *>(QStringLiteral("pushButton"));
        QTest::mouseClick(stop, Qt::LeftButton);
        QCOMPARE(pages()->currentIndex(), int(eJunkCleanStopped));
        QTest::mouseClick(
            finishedPage(eJunkCleanStopped)->findChild<ZmCustomNOButton *>(QStringLiteral("pushButton_done")),
            Qt::LeftButton);
        QCOMPARE(pages()->currentIndex(), int(eOneKeyCleanHome));
    }
}

void TestQuickClean::stoppedCleanCountsRemoved_data()
{
    QTest::addColumn<QString>("clean");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("stopButton");
    QTest::addColumn<int>("stopped");
    QTest::newRow("junk clean") << "junk clean" << int(eJunkCleanProcess) << "pushButton" << int(eJunkCleanStopped);
    QTest::newRow("temporary files") << "temporary files" << int(eCacheCleanProcess) << "btnStop"
                                     << int(eCacheCleanStopped);
}

// Items removed before a Stop are gone from the device: the stopped page shows their bytes, and
// they count in the total and the history.
void TestQuickClean::stoppedCleanCountsRemoved()
{
    QFETCH(QString, clean);
    QFETCH(int, progress);
    QFETCH(QString, stopButton);
    QFETCH(int, stopped);
    startMainWindow();
    if (clean == "junk clean") {
        QTest::mouseClick(homeButton("pushButton_Junk"), Qt::LeftButton);
        QTRY_COMPARE(pages()->currentIndex(), int(eJunkScanResult));
    }
    const qint64 before = SimControl::freeBytes();
    // The worker waits in the first item's report while Stop is clicked: the next item leaves the
    // phone after the Stop, and its report comes after it.
    WorkerGate firstItem([](int, int status) { return status == CALLBACK_ITEM_DONE; });
    if (clean == "junk clean") {
        qobject_cast<JunkCleanScanResultView *>(pages()->widget(eJunkScanResult))->CleanButton()->click();
    } else {
        QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton);
    }
    QCOMPARE(pages()->currentIndex(), progress);
    QVERIFY(firstItem.reached());
    QVERIFY(SimControl::freeBytes() > before);
    clickAnswering(ZmMessageBox::eYes, pages()->widget(progress)->findChild<ZmCustomNOButton *>(stopButton));
    QCOMPARE(pages()->currentIndex(), stopped);
    const qint64 atStop = SimControl::freeBytes();
    firstItem.open();
    QTRY_VERIFY(SimControl::freeBytes() > atStop);
    QTRY_COMPARE(sizeShown(finishedPage(stopped)),
                 CommonTools::GetSizeText(quint64(SimControl::freeBytes() - before), 2));
    const quint64 removed = quint64(SimControl::freeBytes() - before);
    QTRY_COMPARE(m_model->TotalReleaseSize(), removed);
    QCOMPARE(historyOfDevice().strAllCleanSize, QString::number(removed));
    // The free space the home page shows includes what left after the Stop.
    QCOMPARE(CGlobalData::GetInstance()->DeviceDetail().nFreeSize, SimControl::freeBytes());
}

// The device has removed every junk file when Stop is clicked, and Done and a quick scan follow
// before its reports are handled: the stopped page shows nothing yet, but every byte that left the
// phone is counted and recorded once they come, and the rescan lists what the device still holds.
void TestQuickClean::stoppedJunkCleanThenScan()
{
    startMainWindow();
    QTest::mouseClick(homeButton("pushButton_Junk"), Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eJunkScanResult));
    auto *junk = qobject_cast<JunkCleanScanResultView *>(pages()->widget(eJunkScanResult));
    const qint64 before = SimControl::freeBytes();
    m_pagesShown.clear();
    int kinds = 0;
    for (int flag : {32, 64, 128, 256, 512}) {
        kinds += junk->Row(flag)->GetCheckBoxState() ? 1 : 0;
    }
    QVERIFY(kinds > 0);
    WorkerGate cleaned([](int flag, int status) { return flag >= 32 && flag <= 512 && status == 3599; }, kinds);
    junk->CleanButton()->click();
    QCOMPARE(pages()->currentIndex(), int(eJunkCleanProcess));
    QVERIFY(cleaned.reached());
    auto *stop = pages()->widget(eJunkCleanProcess)->findChild<ZmCustomNOButton *>(QStringLiteral("pushButton"));
    QVERIFY(stop);
    QTest::mouseClick(stop, Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), int(eJunkCleanStopped));
    QCOMPARE(sizeShown(finishedPage(eJunkCleanStopped)), QStringLiteral("0.00Byte"));
    QTest::mouseClick(finishedPage(eJunkCleanStopped)->findChild<ZmCustomNOButton *>(QStringLiteral("pushButton_done")),
                      Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), int(eOneKeyCleanHome));
    cleaned.open();
    QTest::mouseClick(homeButton("pushButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(pages()->currentIndex(), int(eQuickScanResult), 30000);
    QVERIFY(!m_pagesShown.contains(eJunkCleanFinished));
    const quint64 removed = quint64(SimControl::freeBytes() - before);
    QVERIFY(removed > 0);
    QCOMPARE(m_model->TotalReleaseSize(), removed);
    QCOMPARE(historyOfDevice().strAllCleanSize, QString::number(removed));
    QCOMPARE(sizeShown(finishedPage(eJunkCleanStopped)), CommonTools::GetSizeText(removed, 2));
    int listed = 0;
    {
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        for (int flag : {32, 64, 128, 256, 512}) {
            listed += global->m_obOneKeyScanResult.FileList(flag)->size();
        }
    }
    int onDevice = 0;
    for (SimControl::Manager kind : {SimControl::Manager::UserStorageFiles, SimControl::Manager::PhotoCaches,
                                     SimControl::Manager::DownloadedTempFiles, SimControl::Manager::CrashLogs,
                                     SimControl::Manager::ITunesCaches}) {
        onDevice += SimControl::itemCount(kind);
    }
    QCOMPARE(listed, onDevice);
}

void TestQuickClean::reportCrossingStop_data()
{
    QTest::addColumn<QString>("clean");
    QTest::addColumn<int>("heldStatus"); // the report of the clean's flag during which Stop is clicked
    QTest::addColumn<int>("lastStatus"); // the last report of the clean
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("stopButton");
    QTest::addColumn<int>("stopped");
    QTest::newRow("a photo compressed as Stop comes")
        << "photo compression" << 71 << 18 << int(eImageCompressExport) << "pushButton" << int(eImageCompressStopped);
    QTest::newRow("the temporary-files clean ends as Stop comes")
        << "temporary files" << 3599 << 3599 << int(eCacheCleanProcess) << "btnStop" << int(eCacheCleanStopped);
}

// The device does one more step of a clean while Stop is clicked, and reports it after the stopped
// page shows: a photo exported is then compressed, or the temporary-files clean has ended. What
// left the phone is counted once, recorded, shown on the stopped page and gone from the lists.
void TestQuickClean::reportCrossingStop()
{
    QFETCH(QString, clean);
    QFETCH(int, heldStatus);
    QFETCH(int, lastStatus);
    QFETCH(int, progress);
    QFETCH(QString, stopButton);
    QFETCH(int, stopped);
    startMainWindow();
    const int flag = clean == "photo compression" ? 2048 : 2;
    SimControl::Manager kind = SimControl::Manager::Cache;
    auto *result = qobject_cast<ImageCompressionScanReslut *>(pages()->widget(eImageScanResult));
    if (clean == "photo compression") {
        QTest::mouseClick(homeButton("pushButton_Photos"), Qt::LeftButton);
        QTRY_COMPARE(pages()->currentIndex(), int(eImageScanResult));
        kind = SimControl::Manager::PhotoCompress;
    }
    const qint64 before = SimControl::freeBytes();
    bool lastHandled = false;
    // Connected after the model: runs once the model has handled the report, and queues a check
    // behind a measurement the model may start for it.
    const QMetaObject::Connection last = connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond, this,
        [this, flag, lastStatus, &lastHandled](int reported, int status, void *) {
            if (reported == flag && status == lastStatus) {
                QTimer::singleShot(0, this, [&lastHandled] { lastHandled = true; });
            }
        });
    const auto disconnectLast = qScopeGuard([last] { disconnect(last); });
    WorkerGate held([flag, heldStatus](int reported, int status) { return reported == flag && status == heldStatus; });
    if (clean == "photo compression") {
        emit result->onCompressView(eImageCompressExport);
        QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(2048), 1);
    } else {
        QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton);
    }
    QCOMPARE(pages()->currentIndex(), progress);
    QVERIFY(held.reached());
    clickAnswering(ZmMessageBox::eYes, pages()->widget(progress)->findChild<ZmCustomNOButton *>(stopButton));
    QCOMPARE(pages()->currentIndex(), stopped);
    held.open();
    QTRY_VERIFY(lastHandled);
    const quint64 removed = quint64(SimControl::freeBytes() - before);
    QVERIFY(removed > 0);
    QCOMPARE(m_model->TotalReleaseSize(), removed);
    QCOMPARE(historyOfDevice().strAllCleanSize, QString::number(removed));
    QCOMPARE(releasedShown(resultPage()), CommonTools::GetSizeText(removed, 2));
    QCOMPARE(pages()->currentIndex(), stopped);
    QCOMPARE(sizeShown(finishedPage(stopped)), CommonTools::GetSizeText(removed, 2));
    if (clean == "photo compression") {
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        QCOMPARE(global->m_obOneKeyScanResult.m_obLCompressPhotos.size(), SimControl::itemCount(kind));
    }
}

void TestQuickClean::runTemporaryFilesClean(qint64 freeBefore, qint64 freeAfter, bool *tabsFreeAtEnd)
{
    SimControl::setFreeBytes(freeBefore);
    const QMetaObject::Connection atEnd = connect(
        CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond, this,
        [this, freeAfter, tabsFreeAtEnd](int flag, int status, void *) {
            if (flag != 2 || status != 3599) {
                return;
            }
            if (tabsFreeAtEnd) {
                *tabsFreeAtEnd = anyTabEnabled(m_window.view(), eOneKeyClearModel);
            }
            if (freeAfter < 0) {
                SimControl::detach(0);
                SimControl::waitForNotices();
            } else {
                SimControl::setFreeBytes(freeAfter);
            }
        });
    QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), int(eCacheCleanProcess));
    QVERIFY(cachePage()->IsTimerRunning());
    QTRY_VERIFY(!cachePage()->IsTimerRunning());
    disconnect(atEnd);
}

void TestQuickClean::startSlowTemporaryFilesClean()
{
    startMainWindow();
    SimControl::setStepDelay(20);
    QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), int(eCacheCleanProcess));
}

void TestQuickClean::stoppedRunReportsDuringNextRun_data()
{
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("finished");
    QTest::newRow("junk clean") << "junk clean" << int(eJunkCleanFinished);
    QTest::newRow("temporary files") << "temporary files" << int(eCacheCleanFinished);
}

// A compression is stopped while the device compresses its second photo, and the next clean
// starts before that photo's report comes: the photo counts for the stopped run (its page, the
// total and the history), and the next run's page shows only what that run freed, the
// temporary-files clean's measurement included.
void TestQuickClean::stoppedRunReportsDuringNextRun()
{
    QFETCH(QString, next);
    QFETCH(int, finished);
    startMainWindow();
    auto *junk = qobject_cast<JunkCleanScanResultView *>(pages()->widget(eJunkScanResult));
    if (next == "junk clean") {
        QTest::mouseClick(homeButton("pushButton_Junk"), Qt::LeftButton);
        QTRY_COMPARE(pages()->currentIndex(), int(eJunkScanResult));
        m_model->SwitchPage(eOneKeyCleanHome);
    }
    QTest::mouseClick(homeButton("pushButton_Photos"), Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eImageScanResult));
    auto *result = qobject_cast<ImageCompressionScanReslut *>(pages()->widget(eImageScanResult));
    const qint64 freeBefore = SimControl::freeBytes();
    auto exported = std::make_unique<WorkerGate>([](int flag, int status) { return flag == 2048 && status == 71; }, 2);
    emit result->onCompressView(eImageCompressExport);
    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(2048), 1);
    QVERIFY(exported->reached());
    // The first photo's reports reach the window before the user clicks Stop.
    QCoreApplication::processEvents();
    QCOMPARE(pages()->currentIndex(), int(eImageCompressProcess));
    WorkerGate compressed([](int flag, int status) { return flag == 2048 && status == 18; });
    clickAnswering(ZmMessageBox::eYes,
                   pages()->widget(eImageCompressProcess)->findChild<ZmCustomNOButton *>(QStringLiteral("pushButton")));
    QCOMPARE(pages()->currentIndex(), int(eImageCompressStopped));
    const qint64 freeAtStop = SimControl::freeBytes();
    QTest::mouseClick(
        finishedPage(eImageCompressStopped)->findChild<ZmCustomNOButton *>(QStringLiteral("pushButton_done")),
        Qt::LeftButton);
    if (next == "junk clean") {
        m_model->SwitchPage(eJunkScanResult);
        junk->CleanButton()->click();
        QCOMPARE(pages()->currentIndex(), int(eJunkCleanProcess));
    } else {
        m_model->SwitchPage(eOneKeyCleanHome);
        QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton);
        QCOMPARE(pages()->currentIndex(), int(eCacheCleanProcess));
    }
    // The device compresses the second photo now, after the Stop, and the next clean follows.
    exported.reset();
    QVERIFY(compressed.reached());
    const qint64 freeAfterLate = SimControl::freeBytes();
    compressed.open();
    QTRY_COMPARE(pages()->currentIndex(), finished);
    QVERIFY(freeAfterLate > freeAtStop);
    const quint64 stoppedRun = quint64(freeAfterLate - freeBefore);
    const quint64 nextRun = quint64(SimControl::freeBytes() - freeAfterLate);
    QVERIFY(nextRun > 0);
    QCOMPARE(sizeShown(finishedPage(eImageCompressStopped)), CommonTools::GetSizeText(stoppedRun, 2));
    QCOMPARE(sizeShown(finishedPage(finished)), CommonTools::GetSizeText(nextRun, 2));
    QCOMPARE(m_model->TotalReleaseSize(), stoppedRun + nextRun);
    QCOMPARE(historyOfDevice().strAllCleanSize, QString::number(stoppedRun + nextRun));
}

void TestQuickClean::temporaryFilesEnd_data()
{
    QTest::addColumn<qint64>("freeBefore");
    QTest::addColumn<qint64>("freeAfter");
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("existingGroup");
    const qint64 mib1000 = 1000 * kMiB;
    QTest::newRow("1000.4 -> 1000.9 MiB: the difference, new group")
        << qint64(mib1000 + 0.4 * kMiB) << qint64(mib1000 + 0.9 * kMiB) << true << false;
    QTest::newRow("1000.4 -> 1000.9 MiB: the difference, existing group")
        << qint64(mib1000 + 0.4 * kMiB) << qint64(mib1000 + 0.9 * kMiB) << true << true;
    QTest::newRow("unchanged: 0 is shown and recorded")
        << qint64(mib1000 + 0.4 * kMiB) << qint64(mib1000 + 0.4 * kMiB) << true << false;
    QTest::newRow("1001.0 -> 1000.9 MiB fails")
        << qint64(mib1000 + kMiB) << qint64(mib1000 + 0.9 * kMiB) << false << false;
    QTest::newRow("shrunk within the same MiB fails")
        << qint64(mib1000 + 0.9 * kMiB) << qint64(mib1000 + 0.4 * kMiB) << false << false;
}

void TestQuickClean::temporaryFilesEnd()
{
    QFETCH(qint64, freeBefore);
    QFETCH(qint64, freeAfter);
    QFETCH(bool, success);
    QFETCH(bool, existingGroup);
    startMainWindow();
    const QString id = deviceId();
    if (existingGroup) {
        tagLCInfo other(QStringLiteral("other-device"));
        other.strAllCleanSize = QStringLiteral("7");
        other.strLastDevUsedSpaceSize = QStringLiteral("123");
        tagLCInfo own(id);
        own.strAllCleanSize = QStringLiteral("5");
        QVERIFY(CommonTools::WriteTimeConfig({other, own}));
    }
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    bool tabsFreeAtEnd = true;
    runTemporaryFilesClean(freeBefore, freeAfter, &tabsFreeAtEnd);
    // While page 8 still asks the user not to use the device, no other feature can be opened.
    QVERIFY(!tabsFreeAtEnd);
    QTRY_COMPARE(pages()->currentIndex(), int(eCacheCleanFinished));
    QVERIFY(allTabsEnabled(m_window.view()));
    ImageCompressionFinshed *finished = finishedPage(eCacheCleanFinished);
    int groups = 0;
    const tagLCInfo history = historyOfDevice(&groups);
    if (success) {
        const quint64 released = quint64(freeAfter - freeBefore);
        QCOMPARE(titleShown(finished), QStringLiteral("Congratulations! Cleanup completed."));
        QCOMPARE(sizeShown(finished), CommonTools::GetSizeText(released, 2));
        QCOMPARE(m_model->TotalReleaseSize(), released);
        QCOMPARE(history.strAllCleanSize, QString::number(released));
        QCOMPARE(history.strLastDevUsedSpaceSize,
                 QString::number(CGlobalData::GetInstance()->DeviceDetail().nTotalSize - freeAfter));
        QCOMPARE(groups, existingGroup ? 2 : 1);
        QVERIFY(ModalScript::ShownDialogs().isEmpty());
        QVERIFY(finished->IconMovie()->fileName().endsWith(QLatin1String("succeed_icon.gif")));
        if (!existingGroup && released > 0) {
            saveScreenIfAsked(m_window.view(), QStringLiteral("page9-temporary-files-finished.png"));
        }
    } else {
        QCOMPARE(titleShown(finished), QStringLiteral("Cleanup stopped!"));
        QCOMPARE(sizeShown(finished), QStringLiteral("0.00Byte"));
        QCOMPARE(m_model->TotalReleaseSize(), quint64(0));
        QCOMPARE(history.strDeviceKey, QStringLiteral("0"));
        QCOMPARE(ModalScript::ShownDialogs().size(), 1);
        QCOMPARE(ModalScript::ShownDialogs().at(0).text,
                 QStringLiteral("Cleaning failed for some unknown errors. Please try it again."));
        QVERIFY(!finished->findChild<QLabel *>(QStringLiteral("label_2"))->isVisible());
    }
}

// The phone is removed while page 8 waits to measure what the temporary-files clean released: what
// the clean's items reported is recorded under that phone, as for a run cut short, and the home
// page shows it once the phone is back. The measurement does nothing, whether it is due before or
// after the window takes the removal in: page 9 is neither shown nor changed, and no box asks.
void TestQuickClean::removedDeviceDuringWait_data()
{
    QTest::addColumn<int>("waitMs");
    QTest::newRow("removal taken in before the measurement is due") << 100;
    // The measurement's call is queued before the removal notice: the phone has left the list, but
    // the window has not yet taken its removal in.
    QTest::newRow("measurement due before the removal is taken in") << 0;
}

void TestQuickClean::removedDeviceDuringWait()
{
    QFETCH(int, waitMs);
    startMainWindow();
    const QString phone = deviceId();
    const QString title = titleShown(finishedPage(eCacheCleanFinished));
    const qint64 before = SimControl::freeBytes();
    m_model->SetCacheWaitInterval(waitMs);
    // A box the measurement should not show closes at once instead of waiting for a click.
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    runTemporaryFilesClean(before, -1);
    // Started after the model's wait of the same length: fires once the measurement is due.
    bool due = false;
    QTimer::singleShot(waitMs, this, [&due] { due = true; });
    QTRY_VERIFY(due);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    const quint64 released = quint64(SimControl::freeBytes() - before);
    QVERIFY(released > 0);
    QCOMPARE(m_model->TotalReleaseSize(), released);
    compareOnlyHistoryGroup(phone, released);
    QVERIFY(!m_pagesShown.contains(eCacheCleanFinished));
    QCOMPARE(titleShown(finishedPage(eCacheCleanFinished)), title);
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
    ModalScript::Reset();

    SimControl::attach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QTRY_COMPARE(pages()->currentIndex(), int(eOneKeyCleanHome));
    QCOMPARE(homeLabel("labelSize2")->text(), CommonTools::GetSizeText(released, 2));
}

// The device is removed and connected again (the same one, or another) before the wait ends: its
// free space now says nothing about this clean. The removal records what the clean's items
// reported, as for a run cut short; the measurement adds nothing, and the new connection starts
// its total at 0.
void TestQuickClean::reconnectedDeviceDuringWait()
{
    startMainWindow();
    const QString phone = deviceId();
    const qint64 before = SimControl::freeBytes();
    qint64 cleaned = 0;
    bool measured = false;
    const QMetaObject::Connection atEnd = connect(CTaskCallback::GetInstance(),
                                                  &CTaskCallback::signalOneKeyClearRespond, this,
                                                  [this, &cleaned, &measured](int flag, int status, void *) {
                                                      if (flag != 2 || status != 3599) {
                                                          return;
                                                      }
                                                      cleaned = SimControl::freeBytes();
                                                      SimControl::setFreeBytes(cleaned + 100 * kMiB);
                                                      m_window->SlotGetDeviceState(0, nullptr);
                                                      m_window->SlotGetDeviceState(3, nullptr);
                                                      // Queued after the model's wait of the same length: fires once
                                                      // the measurement is due.
                                                      QTimer::singleShot(0, this, [&measured] { measured = true; });
                                                  });
    QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton);
    QTRY_VERIFY(measured);
    disconnect(atEnd);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QCOMPARE(m_model->TotalReleaseSize(), quint64(0));
    const quint64 released = quint64(cleaned - before);
    QVERIFY(released > 0);
    compareOnlyHistoryGroup(phone, released);
    QVERIFY(!m_pagesShown.contains(eCacheCleanFinished));
    QCOMPARE(pages()->currentIndex(), int(eOneKeyCleanHome));
    QCOMPARE(homeLabel("labelSize2")->text(), CommonTools::GetSizeText(released, 2));
}

// A phone that reports no identifier is connected and cleaned like any other: page 9 shows what
// the temporary-files clean released, the total counts it, and the other tabs come back.
void TestQuickClean::phoneWithoutIdentifier()
{
    startMainWindow(m_phoneWithoutId);
    QCOMPARE(CGlobalData::GetInstance()->DeviceDetail().strName, QStringLiteral("iPhone without identifier"));
    QCOMPARE(deviceId(), QString());
    const qint64 before = SimControl::freeBytes(m_phoneWithoutId);
    QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), int(eCacheCleanProcess));
    QTRY_COMPARE(pages()->currentIndex(), int(eCacheCleanFinished));
    QVERIFY(allTabsEnabled(m_window.view()));
    const quint64 released = quint64(SimControl::freeBytes(m_phoneWithoutId) - before);
    QVERIFY(released > 0);
    ImageCompressionFinshed *finished = finishedPage(eCacheCleanFinished);
    QCOMPARE(titleShown(finished), QStringLiteral("Congratulations! Cleanup completed."));
    QCOMPARE(sizeShown(finished), CommonTools::GetSizeText(released, 2));
    QCOMPARE(m_model->TotalReleaseSize(), released);
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
}

// The clean has ended and the space it freed is measured after a wait: page 8 stays meanwhile
// without Stop, since nothing is left to stop, and page 9 follows with the measured figure.
void TestQuickClean::noStopDuringWait()
{
    startMainWindow();
    const qint64 before = SimControl::freeBytes();
    int pageAtEnd = -1;
    bool stopShownAtEnd = true;
    // Connected after the model: sees page 8 as the model left it on the end report, before the
    // measurement that the model queues then.
    const QMetaObject::Connection atEnd = connect(CTaskCallback::GetInstance(),
                                                  &CTaskCallback::signalOneKeyClearRespond, this,
                                                  [this, &pageAtEnd, &stopShownAtEnd](int flag, int status, void *) {
                                                      if (flag == 2 && status == 3599) {
                                                          pageAtEnd = pages()->currentIndex();
                                                          stopShownAtEnd = cacheStop()->isVisible();
                                                      }
                                                  });
    const auto disconnectAtEnd = qScopeGuard([atEnd] { disconnect(atEnd); });
    QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), int(eCacheCleanProcess));
    QVERIFY(cacheStop()->isVisible());
    QTRY_COMPARE(pages()->currentIndex(), int(eCacheCleanFinished));
    QCOMPARE(pageAtEnd, int(eCacheCleanProcess));
    QVERIFY(!stopShownAtEnd);
    QCOMPARE(m_pagesShown, (QList<int>{eCacheCleanProcess, eCacheCleanFinished}));
    const quint64 released = quint64(SimControl::freeBytes() - before);
    QVERIFY(released > 0);
    ImageCompressionFinshed *finished = finishedPage(eCacheCleanFinished);
    QCOMPARE(titleShown(finished), QStringLiteral("Congratulations! Cleanup completed."));
    QCOMPARE(sizeShown(finished), CommonTools::GetSizeText(released, 2));
    QCOMPARE(m_model->TotalReleaseSize(), released);
    QCOMPARE(historyOfDevice().strAllCleanSize, QString::number(released));
    // The next clean can be stopped again.
    cachePage()->ResetTimer();
    QVERIFY(!cacheStop()->isHidden());
}

void TestQuickClean::stopBoxOutlivesPage_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("device removed while asking") << true;
    QTest::newRow("clean ended while asking") << false;
}

// Stop's question is still open when the clean can no longer be stopped: the device was removed
// (the connection page shows, every tab locked), or the clean ended (page 8 stays for the wait
// without Stop, and page 9 then shows the result). The question closes by itself, and Yes given
// then stops nothing.
void TestQuickClean::stopBoxOutlivesPage()
{
    QFETCH(bool, removed);
    startMainWindow();
    // The clean is held in its first item, so that it still runs when Stop asks.
    WorkerGate held([](int flag, int status) { return flag == 2 && status == 18; });
    QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), int(eCacheCleanProcess));
    QVERIFY(held.reached());
    auto *stop = cacheStop();
    QVERIFY(stop);
    const unsigned cancels = g_nCallbackCancelGeneration.load();
    bool closed = false;
    int pageAtClose = -1;
    bool stopShownAtClose = true;
    QTimer::singleShot(0, cachePage(), [&] {
        auto *box = cachePage()->findChild<ZmMessageBox *>();
        QVERIFY(box);
        // Yes is given however the checks end: a failed check then fails the test instead of
        // leaving the question open for ever.
        const auto answer = qScopeGuard([box] { QMetaObject::invokeMethod(box, "slotClose_yes"); });
        connect(box, &QDialog::rejected, this, [&] {
            pageAtClose = pages()->currentIndex();
            stopShownAtClose = stop->isVisible();
        });
        if (removed) {
            SimControl::detach(0);
        }
        held.open();
        QTRY_VERIFY_WITH_TIMEOUT(!box->isVisible(), 30000);
        closed = true;
    });
    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(closed);
    QVERIFY(!m_pagesShown.contains(eCacheCleanStopped));
    if (removed) {
        QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
        QCOMPARE(pages()->currentIndex(), int(eOneKeyCleanHome));
        QVERIFY(!anyTabEnabled(m_window.view()));
    } else {
        QCOMPARE(pageAtClose, int(eCacheCleanProcess));
        QVERIFY(!stopShownAtClose);
        QTRY_COMPARE(pages()->currentIndex(), int(eCacheCleanFinished));
        QCOMPARE(titleShown(finishedPage(eCacheCleanFinished)), QStringLiteral("Congratulations! Cleanup completed."));
        QVERIFY(allTabsEnabled(m_window.view()));
        QCOMPARE(g_nCallbackCancelGeneration.load(), cancels);
    }
}

void TestQuickClean::minuteTimerEndsWithPages_data()
{
    QTest::addColumn<bool>("removed");
    QTest::newRow("Stop, then Done before the clean's end") << false;
    QTest::newRow("device removed during the clean") << true;
}

// The clean's end report is dropped once its pages are left: the minute timer, which would ask the
// device every minute from then on, stops with the pages.
void TestQuickClean::minuteTimerEndsWithPages()
{
    QFETCH(bool, removed);
    startSlowTemporaryFilesClean();
    QVERIFY(cachePage()->IsTimerRunning());
    if (removed) {
        SimControl::detach(0);
        QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    } else {
        clickAnswering(ZmMessageBox::eYes, cacheStop());
        QCOMPARE(pages()->currentIndex(), int(eCacheCleanStopped));
        // The countdown goes on while the stopped page shows.
        QVERIFY(cachePage()->IsTimerRunning());
        QTest::mouseClick(
            finishedPage(eCacheCleanStopped)->findChild<ZmCustomNOButton *>(QStringLiteral("pushButton_done")),
            Qt::LeftButton);
        QCOMPARE(pages()->currentIndex(), int(eOneKeyCleanHome));
    }
    QVERIFY(!cachePage()->IsTimerRunning());
    SimControl::setStepDelay(-1);
}

void TestQuickClean::compression()
{
    startMainWindow();
    QTest::mouseClick(homeButton("pushButton_Photos"), Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eImageScanResult));
    QList<ScanResultInfo> photos;
    {
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        photos = global->m_obOneKeyScanResult.m_obLCompressPhotos;
    }
    QVERIFY(photos.size() >= 2);
    // Each compressed photo counts three quarters of its size, what the device frees by it.
    quint64 estimate = 0;
    for (const ScanResultInfo &photo : photos) {
        estimate += quint64(photo.llSize) * 75 / 100;
    }
    m_pagesShown.clear();
    auto *result = qobject_cast<ImageCompressionScanReslut *>(pages()->widget(eImageScanResult));
    emit result->onCompressView(eImageCompressExport);
    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(2048), 1);
    QTRY_COMPARE(pages()->currentIndex(), int(eImageCompressFinished));
    QCOMPARE(m_pagesShown, (QList<int>{eImageCompressExport, eImageCompressProcess, eImageCompressFinished}));
    ImageCompressionFinshed *finished = finishedPage(eImageCompressFinished);
    QCOMPARE(titleShown(finished), QStringLiteral("Congratulations! Compressed successfully."));
    QCOMPARE(sizeShown(finished), CommonTools::GetSizeText(estimate, 2));
    QCOMPARE(finished->ExpendDir(), deviceId() + QStringLiteral("/Compress"));
    QCOMPARE(m_model->TotalReleaseSize(), estimate);
    QCOMPARE(historyOfDevice().strAllCleanSize, QString::number(estimate));
    QCOMPARE(releasedShown(resultPage()), CommonTools::GetSizeText(estimate, 2));
    auto *exportPage = pages()->widget(eImageCompressExport)->findChild<QLabel *>(QStringLiteral("labelInfo"));
    QVERIFY(exportPage->text().contains(QStringLiteral("%1/%2").arg(photos.size() - 1).arg(photos.size())));
}

void TestQuickClean::stoppedCompression()
{
    startMainWindow();
    QTest::mouseClick(homeButton("pushButton_Photos"), Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eImageScanResult));
    auto *result = qobject_cast<ImageCompressionScanReslut *>(pages()->widget(eImageScanResult));
    const qint64 freeBefore = SimControl::freeBytes();
    // Held at its first compressed photo, the run still has photos left when Stop is clicked,
    // however slowly the window's thread comes to the click.
    WorkerGate firstPhoto([](int flag, int status) { return flag == 2048 && status == 18; });
    emit result->onCompressView(eImageCompressExport);
    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(2048), 1);
    QVERIFY(firstPhoto.reached());
    QTRY_COMPARE(pages()->currentIndex(), int(eImageCompressProcess));
    auto *stop = pages()->widget(eImageCompressProcess)->findChild<ZmCustomNOButton *>(QStringLiteral("pushButton"));
    QTest::mouseClick(stop, Qt::LeftButton);
    QCOMPARE(pages()->currentIndex(), int(eImageCompressStopped));
    firstPhoto.open();
    // What the photos compressed so far freed is counted, written to the history and shown on the
    // stopped page and the quick-scan result page, as for every stopped clean.
    QTRY_COMPARE(qint64(m_model->TotalReleaseSize()), SimControl::freeBytes() - freeBefore);
    const quint64 firstEstimate = m_model->TotalReleaseSize();
    QVERIFY(firstEstimate > 0);
    QCOMPARE(sizeShown(finishedPage(eImageCompressStopped)), CommonTools::GetSizeText(firstEstimate, 2));
    QCOMPARE(historyOfDevice().strAllCleanSize, QString::number(firstEstimate));
    QCOMPARE(releasedShown(resultPage()), CommonTools::GetSizeText(firstEstimate, 2));

    // The next run's estimate starts from 0.
    QTest::mouseClick(
        finishedPage(eImageCompressStopped)->findChild<ZmCustomNOButton *>(QStringLiteral("pushButton_done")),
        Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eOneKeyCleanHome));
    QTest::mouseClick(homeButton("pushButton_Photos"), Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eImageScanResult));
    emit result->onCompressView(eImageCompressExport);
    QCOMPARE(CController::GetInstance()->PostOneKeyClearTask(2048), 1);
    QTRY_COMPARE(pages()->currentIndex(), int(eImageCompressFinished));
    const quint64 secondEstimate = m_model->TotalReleaseSize() - firstEstimate;
    QVERIFY(secondEstimate > 0);
    QCOMPARE(sizeShown(finishedPage(eImageCompressFinished)), CommonTools::GetSizeText(secondEstimate, 2));
}

// The device goes away during a compression: its end never comes, and the next run's finished page
// shows that run's photos only, as the total does.
void TestQuickClean::compressionAbandonedByRemoval()
{
    startMainWindow();
    auto *result = qobject_cast<ImageCompressionScanReslut *>(pages()->widget(eImageScanResult));
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    emit result->onCompressView(eImageCompressExport);
    auto *abandoned = new ScanResultInfo;
    abandoned->llSize = 4 * kMiB;
    emit bridge->signalOneKeyClearRespond(2048, 18, abandoned);
    QCOMPARE(pages()->currentIndex(), int(eImageCompressProcess));
    SimControl::detach(0);
    QTRY_VERIFY(m_window->GetCurrentModelIndex() != int(eOneKeyClearModel));
    SimControl::attach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));

    emit result->onCompressView(eImageCompressExport);
    auto *compressed = new ScanResultInfo;
    compressed->llSize = kMiB;
    emit bridge->signalOneKeyClearRespond(2048, 18, compressed);
    emit bridge->signalOneKeyClearRespond(2048, 3599, nullptr);
    QCOMPARE(pages()->currentIndex(), int(eImageCompressFinished));
    const quint64 estimate = quint64(kMiB) * 75 / 100;
    QCOMPARE(sizeShown(finishedPage(eImageCompressFinished)), CommonTools::GetSizeText(estimate, 2));
    QCOMPARE(m_model->TotalReleaseSize(), estimate);
}

void TestQuickClean::transfers_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("finished");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("frees");
    QTest::addColumn<int>("scanReturn");
    QTest::newRow("large files exported")
        << 4104 << int(eLargeFilesExportProcess) << int(eLargeFilesExportFinished) << "/Large" << false << -1;
    QTest::newRow("large files exported and deleted")
        << 8200 << int(eLargeFilesDeleteProcess) << int(eLargeFilesDeleteFinished) << "/Large" << true << 8;
    QTest::newRow("photos exported") << 5120 << int(eImageExportProcess) << int(eImageExportFinished) << "/Export"
                                     << false << -1;
    QTest::newRow("photos exported and deleted")
        << 9216 << int(eImageDeleteProcess) << int(eImageDeleteFinished) << "/Export" << true << 1024;
}

void TestQuickClean::transfers()
{
    QFETCH(int, flag);
    QFETCH(int, progress);
    QFETCH(int, finished);
    QFETCH(QString, folder);
    QFETCH(bool, frees);
    QFETCH(int, scanReturn);
    startMainWindow();
    m_model->SwitchPage(progress);
    QSignalSpy exported(m_model, &ZmOneKeyClearModel::signalLargeExport);
    QSignalSpy returns(m_model, &ZmOneKeyClearModel::signalScanReturn);
    CScanFileInfo first;
    first.llSize = 3 * kMiB;
    CScanFileInfo second;
    second.llSize = kMiB;
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    emit bridge->signalOneKeyClearRespond(flag, 18, &first);
    emit bridge->signalOneKeyClearRespond(flag, 18, &second);
    // An item without a record counts as 0 bytes.
    emit bridge->signalOneKeyClearRespond(flag, 18, nullptr);
    QCOMPARE(pages()->currentIndex(), progress);
    emit bridge->signalOneKeyClearRespond(flag, 3599, nullptr);
    QCOMPARE(pages()->currentIndex(), finished);
    ImageCompressionFinshed *page = finishedPage(finished);
    QCOMPARE(page->ExpendDir(), deviceId() + folder);
    QCOMPARE(sizeShown(page), CommonTools::GetSizeText(4 * kMiB, 2));
    QCOMPARE(exported.count(), flag == 4104 ? 3 : 0);
    QCOMPARE(m_model->TotalReleaseSize(), frees ? quint64(4 * kMiB) : quint64(0));
    QCOMPARE(historyOfDevice().strAllCleanSize, frees ? QString::number(4 * kMiB) : QStringLiteral("0"));
    QCOMPARE(returns.count(), scanReturn < 0 ? 0 : 1);
    if (scanReturn >= 0) {
        QCOMPARE(returns.at(0).at(0).toInt(), scanReturn);
    }
}

void TestQuickClean::abandonedStepBytesDropped_data()
{
    QTest::addColumn<bool>("byRemoval");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("finished");
    QTest::newRow("junk clean stopped, then photos deleted")
        << false << 9216 << int(eImageDeleteProcess) << int(eImageDeleteFinished);
    QTest::newRow("junk clean stopped, then another junk clean")
        << false << 64 << int(eJunkCleanProcess) << int(eJunkCleanFinished);
    QTest::newRow("device removed during the junk clean, then photos deleted")
        << true << 9216 << int(eImageDeleteProcess) << int(eImageDeleteFinished);
}

// A junk clean left after some items (Stop, or the device removed) never reports its end: its bytes
// must not show up on the next step's finished page. A Stop counts them in the total and the
// history as its own step; a removed device's step counts in the connection that ended, and the
// device connected again starts a new total.
void TestQuickClean::abandonedStepBytesDropped()
{
    QFETCH(bool, byRemoval);
    QFETCH(int, flag);
    QFETCH(int, progress);
    QFETCH(int, finished);
    startMainWindow();
    auto *junk = qobject_cast<JunkCleanScanResultView *>(pages()->widget(eJunkScanResult));
    junk->m_nCleanTaskCount = 1;
    m_model->SwitchPage(eJunkCleanProcess);
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    CScanFileInfo abandoned;
    abandoned.llSize = 3 * kMiB;
    emit bridge->signalOneKeyClearRespond(64, 18, &abandoned);
    if (byRemoval) {
        SimControl::detach(0);
        QTRY_VERIFY(m_window->GetCurrentModelIndex() != int(eOneKeyClearModel));
        SimControl::attach(0);
        QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    } else {
        auto *stop = pages()->widget(eJunkCleanProcess)->findChild<ZmCustomNOButton *>(QStringLiteral("pushButton"));
        QVERIFY(stop);
        QTest::mouseClick(stop, Qt::LeftButton);
        QCOMPARE(pages()->currentIndex(), int(eJunkCleanStopped));
    }

    junk->m_nCleanTaskCount = 1;
    m_model->SwitchPage(progress);
    CScanFileInfo next;
    next.llSize = kMiB;
    emit bridge->signalOneKeyClearRespond(flag, 18, &next);
    emit bridge->signalOneKeyClearRespond(flag, 3599, nullptr);
    QCOMPARE(pages()->currentIndex(), finished);
    QCOMPARE(sizeShown(finishedPage(finished)), CommonTools::GetSizeText(kMiB, 2));
    // A Stop keeps what was removed before it in this connection's total.
    const quint64 total = byRemoval ? quint64(kMiB) : quint64(4 * kMiB);
    QCOMPARE(m_model->TotalReleaseSize(), total);
    QCOMPARE(historyOfDevice().strAllCleanSize, QString::number(total));
}

void TestQuickClean::ignoredReportsFreeTheirRecords()
{
    startMainWindow();
    CTaskCallback *bridge = CTaskCallback::GetInstance();
    auto *removed = new AppResultInfo;
    removed->llTotalSize = kMiB;
    auto *compressed = new ScanResultInfo;
    compressed->llSize = kMiB;
    CScanFileInfo junk;
    junk.llSize = kMiB;
    // The home page shows no clean flow: these reports change nothing, and the model frees the
    // records it was handed (LeakSanitizer checks).
    emit bridge->signalOneKeyClearRespond(16, 99, removed);
    emit bridge->signalOneKeyClearRespond(2048, 18, compressed);
    emit bridge->signalOneKeyClearRespond(64, 18, &junk);
    emit bridge->signalOneKeyClearRespond(64, 3599, nullptr);
    emit bridge->signalOneKeyClearRespond(2, 3599, nullptr);
    QCoreApplication::processEvents();
    QCOMPARE(pages()->currentIndex(), int(eOneKeyCleanHome));
    QVERIFY(m_pagesShown.isEmpty());
    QCOMPARE(m_model->TotalReleaseSize(), quint64(0));
    QCOMPARE(historyOfDevice().strDeviceKey, QStringLiteral("0"));
}

void TestQuickClean::appRemovalWithOneFailure()
{
    startMainWindow();
    AppManagerView *apps = nullptr;
    openAppsTicked(pages(), 3, &apps);
    if (QTest::currentTestFailed()) {
        return;
    }
    const int before = SimControl::appCount();
    QStringList ids;
    quint64 expected = 0;
    for (int row = 0; row < 3; ++row) {
        const AppResultInfo *info = apps->RowBox(row)->GetInfo();
        ids.append(info->strAppID);
        if (row != 1) {
            expected += quint64(info->llTotalSize);
        }
    }
    SimControl::setUninstallFailure(ids.at(1).toStdString(), 5);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    apps->RemoveButton()->click();
    QTRY_COMPARE(pages()->currentIndex(), int(eAppUninstallFinished));
    QCOMPARE(SimControl::appCount(), before - 2);
    ImageCompressionFinshed *finished = finishedPage(eAppUninstallFinished);
    QCOMPARE(sizeShown(finished), CommonTools::GetSizeText(expected, 2));
    QCOMPARE(m_model->TotalReleaseSize(), expected);
    QCOMPARE(historyOfDevice().strAllCleanSize, QString::number(expected));
    QCOMPARE(releasedShown(resultPage()), CommonTools::GetSizeText(expected, 2));
    QStringList listed;
    for (int row = 0; row < apps->Table()->rowCount(); ++row) {
        listed.append(apps->RowBox(row)->GetInfo()->strAppID);
    }
    QCOMPARE(finished->findChild<QLabel *>(QStringLiteral("label_row1"))->text(),
             QStringLiteral("2 app(s) removed, 1 failed."));
    QVERIFY(listed.contains(ids.at(1)));
    QVERIFY(!listed.contains(ids.at(0)));
    QVERIFY(!listed.contains(ids.at(2)));
    QVERIFY(apps->isEnabled());
    saveScreenIfAsked(m_window.view(), QStringLiteral("page31-apps-removed.png"));
}

// The device goes away after the first of three removals: once it is back and its apps are
// scanned again, the app manager is idle, its Back button usable.
void TestQuickClean::appRemovalAbandonedByRemoval()
{
    startMainWindow();
    // Should the reconnect fail, the window reports it in a modal box: answered, the test ends.
    QTimer errorWatch;
    errorWatch.setInterval(5);
    connect(&errorWatch, &QTimer::timeout, this, [] {
        auto *box = qobject_cast<ZmMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible() && box->Text().startsWith(QLatin1String("Connection Error!"))) {
            box->findChild<QPushButton *>(QStringLiteral("pushButton_yes"))->click();
        }
    });
    errorWatch.start();
    AppManagerView *apps = nullptr;
    openAppsTicked(pages(), 3, &apps);
    if (QTest::currentTestFailed()) {
        return;
    }
    SimControl::setDetachAfter(SimControl::Job::Uninstall, 1);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    apps->RemoveButton()->click();
    QVERIFY(!apps->BackButton()->isEnabled());
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    SimControl::setDetachAfter(SimControl::Job::Uninstall, -1);
    SimControl::attach(0);
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));

    QTest::mouseClick(homeButton("pushButton_Apps"), Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eAppScanResult));
    QVERIFY(apps->isEnabled());
    QVERIFY(apps->BackButton()->isEnabled());
}

QTEST_MAIN(TestQuickClean)
#include "tst_quickclean.moc"
