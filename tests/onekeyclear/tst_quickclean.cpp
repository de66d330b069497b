#include "MainView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "Controller/CtrlCallback.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "Global_Class/GlobalData.h"
#include "OneKeyClear/CacheCleanProcessView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "ScreenShot.h"
#include "SimControl.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/FontSubstitution.h"
#include "WorkerMessages.h"

#include <QLabel>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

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
    void minuteTimerTicks();
    void stopAsks_data();
    void stopAsks();

private:
    void startMainWindow();
    QStackedWidget *pages() const;
    CacheCleanProcessView *cachePage() const;

    std::unique_ptr<TestDirFixture> m_dir;
    std::unique_ptr<MainView> m_view;
    ZmOneKeyClearModel *m_model = nullptr;
};

void TestQuickClean::initTestCase()
{
    WorkerMessages::install();
    InstallFontSubstitutions();
    InitSkinDefaults();
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
}

void TestQuickClean::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    ModalScript::Reset();
    SimControl::reset();
    SimControl::detach(0);
    SimControl::waitForNotices();
    g_bIsOneKeyScan = false;
}

void TestQuickClean::cleanup()
{
    m_view.reset();
    SimControl::detach(0);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    ModalScript::Reset();
    CGlobalData *global = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&global->ListMutex());
        global->m_obOneKeyScanResult = OneKeyScanResult();
    }
    m_dir.reset();
}

void TestQuickClean::startMainWindow()
{
    m_view = std::make_unique<MainView>();
    m_view->resize(1100, 720);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_model = m_view->findChild<ZmOneKeyClearModel *>();
    QVERIFY(m_model);
    SimControl::attach(0);
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eOneKeyClearModel));
    SimControl::clearStartedJobs();
}

QStackedWidget *TestQuickClean::pages() const
{
    return m_model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

CacheCleanProcessView *TestQuickClean::cachePage() const
{
    return qobject_cast<CacheCleanProcessView *>(pages()->widget(eCacheCleanProcess));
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
    QTest::newRow("6 with 3.2 GiB: 5, then 4") << kGiB << qint64(3.2 * kGiB) << QList<int> { 5, 4, 4 } << true;
    QTest::newRow("6 with 7.9 GiB: raised to 8, again at 5") << kGiB << qint64(7.9 * kGiB) << QList<int> { 8, 7, 6, 8 } << true;
    QTest::newRow("below 1 GiB: settles at 1") << kGiB << qint64(0.5 * kGiB) << QList<int> { 5, 4, 3, 2, 1, 1, 1 }
                                               << true;
    QTest::newRow("above 5 the device is not asked") << 10 * kGiB << 3 * kGiB << QList<int> { 14, 13 } << false;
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
    QList<int> shown;
    for (int i = 0; i < figures.size(); ++i) {
        tick(page);
        if (i == 0) {
            QCOMPARE(currentRecordFree() == deviceFree, firstTickAsks);
        }
        shown.append(int(page->CleanTime()));
    }
    QCOMPARE(shown, figures);
    page->show();
    QCOMPARE(timeText(page), QStringLiteral("About %1 Minute(s)").arg(figures.last()));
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
    ZmMessageBox::SetNextAnswer(answer);
    QTest::mouseClick(stop, Qt::LeftButton);
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QCOMPARE(ModalScript::ShownDialogs().at(0).text,
        QString("If you stop clearing, some data won't be deleted. Are you sure you want to stop?"));
    QCOMPARE(spy.count(), emitted);
    QCOMPARE(g_nCallbackCancelGeneration.load(), before + unsigned(emitted));
    if (emitted) {
        QCOMPARE(spy.at(0).at(0).toInt(), int(eCacheCleanStopped));
        QCOMPARE(atSignal, QList<unsigned> { before + 1 });
    }
    // The countdown goes on either way.
    QVERIFY(page.IsTimerRunning());
}

QTEST_MAIN(TestQuickClean)
#include "tst_quickclean.moc"
