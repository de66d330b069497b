
/*
 * Drives the quick-scan result page, the junk result page and the app manager through their public
 * methods and child widgets, writing the shared scan result into CGlobalData under its list mutex
 * before each page reads it. The helpers in the anonymous namespace build file and app records,
 * write the junk lists, app list and device sizes into that global, and find tiles, tile buttons
 * and header labels by walking child widgets. Most tests build a page on its own, while those that
 * need posted device work open the main window against the simulated device, reach the model's
 * page stack and wait for SimControl to report started jobs. Dialog answers are scripted
 * beforehand with ZmMessageBox::SetNextAnswer and read back through ModalScript::ShownDialogs.
 * init gives each test a fresh fixture folder, temp path, empty junk lists and an unknown free
 * size, and cleanup tears the window down before the folder.
 */
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmStyleTableWidget.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "OneKeyClear/AppManagerView.h"
#include "OneKeyClear/JunkCleanScanResultView.h"
#include "OneKeyClear/OneKeyCleanResultView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "PhoneWindow.h"
#include "Platform/AppPaths.h"
#include "ScreenShot.h"
#include "SimControl.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {
// Bytes in one mebibyte, so sizes such as 2 * kMiB print as whole figures like 2.00MB.
const qint64 kMiB = 1024 * 1024;

// Builds one record per size, with distinct paths /f0, /f1 and so on, so N sizes give N files
// whose sizes sum to the figure the pages should show; an empty list gives no files.
QList<ScanResultInfo> files(const QList<qint64> &sizes)
{
    QList<ScanResultInfo> list;
    for (int i = 0; i < sizes.size(); ++i) {
        ScanResultInfo item;
        item.strPath = QStringLiteral("/f%1").arg(i);
        item.llSize = sizes.at(i);
        list.append(item);
    }
    return list;
}

// Every record gets version 1.0, which failedRemovalKeepsApp later expects to find on a restored
// app.
AppResultInfo app(const QString &id, const QString &name, qint64 size)
{
    AppResultInfo record;
    record.strAppID = id;
    record.strAppName = name;
    record.strVersion = QStringLiteral("1.0");
    record.llTotalSize = size;
    return record;
}

// Replaces the whole shared scan result, not just two lists, so apps and other junk kinds left by
// an earlier test are cleared as well; the lock is held because the pages read the same global.
void setJunk(const QList<qint64> &crash, const QList<qint64> &photoCaches)
{
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    global->m_obOneKeyScanResult = OneKeyScanResult();
    global->m_obOneKeyScanResult.m_obLCrashLogs = files(crash);
    global->m_obOneKeyScanResult.m_obLPhotoCaches = files(photoCaches);
}

// Swaps only the app list and keeps the junk lists that setJunk wrote.
void setApps(const QList<AppResultInfo> &apps)
{
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    global->m_obOneKeyScanResult.m_obLApps = apps;
}

// Returns a copy taken under the lock, so the test compares a snapshot while the page may go on
// changing the shared list.
QList<AppResultInfo> sharedApps()
{
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    return global->m_obOneKeyScanResult.m_obLApps;
}

// Writes the free and total sizes that the temporary-files estimate reads; init passes -1 free and
// 0 total, which temporaryFilesLine shows leaves that tile with nothing to clean.
void setDeviceRecord(qint64 freeBytes, qint64 totalBytes)
{
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    global->m_obDeviceDetailInfo.nFreeSize = freeBytes;
    global->m_obDeviceDetailInfo.nTotalSize = totalBytes;
}

// The texts of a tile: title, lead-in (empty when hidden) and figure.
QStringList tileTexts(OneScanResultSubWidget *tile)
{
    QStringList texts;
    const QList<QLabel *> labels = tile->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // Keeps only plain text labels: the pixmap check drops icons, the null-text check drops
        // labels never given text, and the exact class name drops QLabel subclasses; a hidden
        // lead-in still takes its slot as an empty string, so positions stay fixed whether it
        // shows or not.
        if (!label->pixmap() && !label->text().isNull() && label->metaObject()->className() == QByteArray("QLabel")) {
            texts.append(label->isHidden() ? QString() : label->text());
        }
    }
    return texts;
}

// First ZmCustomNOButton found under the tile, which these tests treat as the tile's action
// button; null if there is none.
ZmCustomNOButton *tileButton(OneScanResultSubWidget *tile)
{
    return tile->findChild<ZmCustomNOButton *>();
}

// Tiles come back in child order: the tests read index 0 as the junk tile, 1 as temporary files
// and 4 as apps.
QList<OneScanResultSubWidget *> tiles(OneKeyCleanResultView *page)
{
    return page->findChildren<OneScanResultSubWidget *>();
}

// The header figures of the result page: the sum and the released size.
QLabel *headerLabel(OneKeyCleanResultView *page, const QString &colour, int index)
{
    int seen = 0;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        // Skips labels sitting directly on the page and labels inside a tile, which leaves the
        // header figures, then keeps only those whose style sheet contains the given colour text.
        if (label->parentWidget() != page && !qobject_cast<OneScanResultSubWidget *>(label->parentWidget())
            && label->styleSheet().contains(colour)) {
            // Matches are counted in child order, so index 0 is the sum and index 1 the released
            // size; null is returned when fewer than index + 1 labels match.
            if (seen++ == index) {
                return label;
            }
        }
    }
    return nullptr;
}
} // namespace

// The quick-scan result page, the junk result page and the app manager, driven as widgets and,
// where they post device work, in the real main window against the simulated device.
class TestQuickResult : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void junkFigure_data();
    void junkFigure();
    void temporaryFilesLine();
    void otherTypeRewritesOnlySum();
    void releasedSize();
    void resultBackAsks_data();
    void resultBackAsks();
    void tileButtonsLead();

    void junkRows_data();
    void junkRows();
    void ticksMoveTotal();
    void cleanOffWithNothingTicked();
    void cleanPostsTickedKinds();
    void junkBack_data();
    void junkBack();

    void selectAllTriState();
    void appTableLinesUp_data();
    void appTableLinesUp();
    void emptyTableSelectAll();
    void removeAsksThenPosts_data();
    void removeAsksThenPosts();
    void reportsMoveMarks();
    void ticksLockedWhileRemoving_data();
    void ticksLockedWhileRemoving();
    void failedRemovalKeepsApp_data();
    void failedRemovalKeepsApp();
    void iconPath_data();
    void iconPath();
    void appScanFillsTableWithIcons();
    void quickScanLeadsToJunkPage();
    void unsafeAppNameWritesNoIcon();

private:
    // Opens the real main window at 1100x720 and looks up the one-key model; it must run before
    // pages() or appPage() are used.
    void startMainWindow();
    void runAppScan();
    // The model's own page stack, indexed by page enums such as eAppScanResult.
    QStackedWidget *pages() const;
    AppManagerView *appPage() const;

    // Owns the data home for one test; init recreates it and cleanup resets it after the window.
    std::unique_ptr<TestDirFixture> m_dir;
    // Harness reused across tests; init prepares it without a window, and only tests that call
    // startMainWindow or build open one.
    PhoneWindow m_window;
    // Set by startMainWindow or unsafeAppNameWritesNoIcon once the window is open; pages()
    // dereferences it without a check.
    ZmOneKeyClearModel *m_model = nullptr;
};

void TestQuickResult::initTestCase()
{
    PhoneWindow::initTestCase();
    // Sets the pause between app scan steps to zero, so the main-window tests do not wait between
    // steps.
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
}

void TestQuickResult::init()
{
    // A fresh fixture for each test, so files such as planted icons do not carry over to the next
    // one.
    m_dir = std::make_unique<TestDirFixture>();
    // The temporary folder follows the fixture's data home, as at start-up.
    gSkin.SetTempFilePath(AppPaths::fromMacHome(QStringLiteral("/Library/Application Support/corvane/temp/")));
    // Resets the harness without showing anything; tests that need the main window open it
    // themselves.
    m_window.initWithoutWindow();
    // Each test starts with empty crash-log and photo-cache lists and no apps.
    setJunk({}, {});
    // -1 free bytes with 0 total leaves the temporary-files tile empty unless a test sets real
    // sizes.
    setDeviceRecord(-1, 0);
}

void TestQuickResult::cleanup()
{
    // The window goes first, then the folder it was using.
    m_window.cleanup();
    m_dir.reset();
}

void TestQuickResult::startMainWindow()
{
    m_window.open(QSize(1100, 720));
    m_model = m_window->findChild<ZmOneKeyClearModel *>();
    QVERIFY(m_model);
}

QStackedWidget *TestQuickResult::pages() const
{
    // Direct children only, so a stack nested inside one of the pages is never returned.
    return m_model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

AppManagerView *TestQuickResult::appPage() const
{
    // Null if the widget at that index is not an AppManagerView.
    return qobject_cast<AppManagerView *>(pages()->widget(eAppScanResult));
}

void TestQuickResult::runAppScan()
{
    // The home page's apps button, found by its object name.
    auto *button = pages()->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QStringLiteral("pushButton_Apps"));
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // Waits for the switch to the app page, then until the scan has filled at least one row,
    // because the scan runs through the simulated device and finishes later.
    QTRY_COMPARE(pages()->currentIndex(), int(eAppScanResult));
    QTRY_VERIFY(appPage()->Table()->rowCount() > 0);
}

void TestQuickResult::junkFigure_data()
{
    QTest::addColumn<QList<qint64>>("crash");
    QTest::addColumn<QList<qint64>>("photoCaches");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<bool>("enabled");

    // 5242879 is 5 * 1048576 - 1, so crash logs up to this size are left out of the total and the
    // tile shows Done, disabled.
    QTest::newRow("crash logs one byte short of 5 MiB count as nothing")
        << QList<qint64>{5242879} << QList<qint64>{} << "0.00Byte" << false;
    // Exactly 5 MiB, the smallest crash-log total that the page counts.
    QTest::newRow("crash logs of 5 MiB count") << QList<qint64>{5242880} << QList<qint64>{} << "5.00MB" << true;
    // 4 MiB of crash logs fall below the threshold, so only the caches' 1 + 1 = 2 MiB are counted.
    QTest::newRow("small crash logs beside photo caches: only the caches")
        << QList<qint64>{4 * kMiB} << QList<qint64>{kMiB, kMiB} << "2.00MB" << true;
}

void TestQuickResult::junkFigure()
{
    QFETCH(QList<qint64>, crash);
    QFETCH(QList<qint64>, photoCaches);
    QFETCH(QString, figure);
    QFETCH(bool, enabled);

    setJunk(crash, photoCaches);
    OneKeyCleanResultView page;
    // Flag 256 refreshes the junk tile from the shared lists; the third data row shows that it
    // picks up the photo caches as well as the crash logs.
    page.UpdateResultInfo(256);
    OneScanResultSubWidget *junk = tiles(&page).at(0);
    const QStringList texts = tileTexts(junk);
    // The lead-in reads About even for the zero figure of the first row.
    QCOMPARE(texts, (QStringList{"Junk Files:", "About", figure}));
    QCOMPARE(tileButton(junk)->isEnabled(), enabled);
    // The label follows the enabled state: Clean when there is something to clean, Done otherwise.
    QCOMPARE(tileButton(junk)->text(), enabled ? QString("Clean") : QString("Done"));
    // The header sum equals the tile's figure because the other tiles hold nothing here.
    QCOMPARE(headerLabel(&page, "247, 150, 31", 0)->text(), figure);
}

void TestQuickResult::temporaryFilesLine()
{
    OneKeyCleanResultView page;
    // Flag 2 refreshes the temporary-files tile; with init's unknown free size it hides the
    // lead-in and shows a fixed message.
    page.UpdateResultInfo(2);
    OneScanResultSubWidget *cache = tiles(&page).at(1);
    QCOMPARE(tileTexts(cache),
             (QStringList{"Temporary Files:", QString(), "Too few temporary files on your iPhone to clean."}));
    QVERIFY(!tileButton(cache)->isEnabled());

    // 40 GiB of 64 GiB in use gives an estimate above 0.
    setDeviceRecord(24LL << 30, 64LL << 30);
    // Refreshes the same page from the new device record.
    page.UpdateResultInfo(2);
    const QStringList texts = tileTexts(cache);
    QCOMPARE(texts.mid(0, 2), (QStringList{"Temporary Files:", "About"}));
    QVERIFY(texts.at(2).endsWith("MB"));
    QVERIFY(tileButton(cache)->isEnabled());
    // The expected estimate is used bytes minus 2 GiB, divided by 40: (42949672960 - 2147483648) /
    // 40 = 1020054732 bytes, about 972.8 MiB, hence the MB suffix checked above.
    QCOMPARE(cache->getSize(), ((40ULL << 30) - (2ULL << 30)) / 40);
}

void TestQuickResult::otherTypeRewritesOnlySum()
{
    setJunk({}, {3 * kMiB});
    OneKeyCleanResultView page;
    page.show();
    QLabel *sum = headerLabel(&page, "247, 150, 31", 0);
    QVERIFY(sum);
    // The constructor leaves the sum at zero even though photo caches are already in the shared
    // list, since no refresh flag has been passed yet.
    QCOMPARE(sum->text(), QString("0.00Byte"));
    // The list changed but its notification has not come yet: only the sum is rewritten.
    sum->setText(QStringLiteral("stale"));
    // 2048 refreshes no tile: the stale text is rewritten from the tiles' sizes, still zero, and
    // the junk tile keeps size 0.
    page.UpdateResultInfo(2048);
    QCOMPARE(sum->text(), QString("0.00Byte"));
    QCOMPARE(tiles(&page).at(0)->getSize(), quint64(0));
    page.UpdateResultInfo(64);
    // Flag 64 makes the junk tile read the 3 MiB of photo caches, and the sum follows.
    QCOMPARE(sum->text(), QString("3.00MB"));
}

void TestQuickResult::releasedSize()
{
    OneKeyCleanResultView page;
    page.show();
    // (0, 0) resets the released figure, and each later call adds its size, so two calls of 100
    // give 200 bytes at header index 1.
    page.UpdateClearSize(0, 0);
    page.UpdateClearSize(100, 1);
    page.UpdateClearSize(100, 1);
    QCOMPARE(headerLabel(&page, "247, 150, 31", 1)->text(), QString("200.00Byte"));
    // A zero call starts over at 0 instead of adding nothing.
    page.UpdateClearSize(0, 0);
    QCOMPARE(headerLabel(&page, "247, 150, 31", 1)->text(), QString("0.00Byte"));
}

void TestQuickResult::resultBackAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("emitted");
    QTest::newRow("Yes goes home") << int(ZmMessageBox::eYes) << 1;
    QTest::newRow("No stays") << int(ZmMessageBox::eNo) << 0;
}

void TestQuickResult::resultBackAsks()
{
    QFETCH(int, answer);
    QFETCH(int, emitted);
    OneKeyCleanResultView page;
    page.show();
    QSignalSpy home(&page, &OneKeyCleanResultView::onBackHome);
    // The next message box takes this answer instead of waiting for a click.
    ZmMessageBox::SetNextAnswer(answer);
    // The sixth custom button in child order is the one whose click asks before leaving the page.
    page.findChildren<ZmCustomNOButton *>().at(5)->click();
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QCOMPARE(ModalScript::ShownDialogs().at(0).text,
             QString("If you go back, the scanning result won't be saved. Are you sure you want to go back?"));
    // Only Yes emits onBackHome, and the signal carries the home page index.
    QCOMPARE(home.count(), emitted);
    if (emitted) {
        QCOMPARE(home.at(0).at(0).toInt(), int(eOneKeyCleanHome));
    }
}

void TestQuickResult::tileButtonsLead()
{
    // 1 MiB of photo caches, so the junk tile's button is enabled.
    setJunk({}, {kMiB});
    OneKeyCleanResultView page;
    page.UpdateResultInfo(64);
    QSignalSpy junk(&page, &OneKeyCleanResultView::ShowJunkView);
    QSignalSpy apps(&page, &OneKeyCleanResultView::ShowAppView);
    QTest::mouseClick(tileButton(tiles(&page).at(0)), Qt::LeftButton);
    // The app tile shows nothing found: its button is disabled and emits nothing.
    QTest::mouseClick(tileButton(tiles(&page).at(4)), Qt::LeftButton);
    QCOMPARE(junk.count(), 1);
    // ShowJunkView names the junk result page as its target.
    QCOMPARE(junk.at(0).at(0).toInt(), int(eJunkScanResult));
    QCOMPARE(apps.count(), 0);

    // Only the exact spelling Portuguese counts as that language: the lowercase spelling leaves
    // the seventh button in Avenir, while Portuguese gives it the eFont13 pixel size.
    g_sAppLanguage = QStringLiteral("portuguese");
    OneKeyCleanResultView lowerCase;
    lowerCase.show();
    QCOMPARE(lowerCase.findChildren<ZmCustomNOButton *>().at(6)->font().family(), QString("Avenir"));
    g_sAppLanguage = QStringLiteral("Portuguese");
    OneKeyCleanResultView portuguese;
    portuguese.show();
    QCOMPARE(portuguese.findChildren<ZmCustomNOButton *>().at(6)->font().pixelSize(),
             gSkin.GetFontStyle(CSkin::eFont13).pixelSize());
}

void TestQuickResult::junkRows_data()
{
    QTest::addColumn<QList<qint64>>("crash");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("badge");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("header");
    QTest::addColumn<bool>("clean");

    // Row 256 shows the crash logs; below 5 MiB their size counts as zero and the row stays
    // unticked.
    QTest::newRow("crash logs below 5 MiB: empty row")
        << QList<qint64>{5242879} << 256 << "0.00Byte" << false << "0.00Byte" << false;
    QTest::newRow("crash logs of 5 MiB") << QList<qint64>{5242880} << 256 << "5.00MB" << true << "5.00MB" << true;
    // Flags without a junk bit leave the page as built, Clean included.
    QTest::newRow("flag 2 changes nothing") << QList<qint64>{5242880} << 2 << "0.00Byte" << false << "0.00Byte" << true;
    QTest::newRow("flag 1024 changes nothing")
        << QList<qint64>{5242880} << 1024 << "0.00Byte" << false << "0.00Byte" << true;
    // Two junk bits name no single kind: no row changes, the totals are recomputed.
    QTest::newRow("flag 96 changes no row")
        << QList<qint64>{5242880} << 96 << "0.00Byte" << false << "0.00Byte" << false;
}

void TestQuickResult::junkRows()
{
    QFETCH(QList<qint64>, crash);
    QFETCH(int, flag);
    QFETCH(QString, badge);
    QFETCH(bool, ticked);
    QFETCH(QString, header);
    QFETCH(bool, clean);

    setJunk(crash, {});
    JunkCleanScanResultView page;
    page.UpdateResult(flag);
    // Row 256 is read whatever flag was passed, so the rows where the flag misses show it as
    // built.
    TaskWidget *row = page.Row(256);
    QCOMPARE(row->SizeText(), badge);
    QCOMPARE(row->GetCheckBoxState(), ticked);
    // The file count is passed on even when the small crash logs count as nothing.
    QCOMPARE(row->GetCount(), quint64(flag == 256 ? 1 : 0));
    // The header figure and the Clean button come from the ticked rows' sizes, not from the row
    // that was just refreshed.
    QCOMPARE(page.CleanSizeText(), header);
    QCOMPARE(page.CleanButton()->isEnabled(), clean);
}

// Unticking every row leaves Clean off, also when a later refresh of another kind recomputes the
// header: a run with nothing ticked would post nothing and never end.
void TestQuickResult::cleanOffWithNothingTicked()
{
    setJunk({6 * kMiB}, {2 * kMiB});
    JunkCleanScanResultView page;
    // Fills the crash-log row and the photo-cache row; clicking each box then unticks it.
    page.UpdateResult(256);
    page.UpdateResult(64);
    page.Row(256)->CheckBox()->click();
    page.Row(64)->CheckBox()->click();
    // Another kind's refresh recomputes the header from the ticks, and the sum must stay zero.
    page.UpdateResult(128);
    QCOMPARE(page.CleanSizeText(), QString("0.00Byte"));
    QVERIFY(!page.CleanButton()->isEnabled());
    QSignalSpy progress(&page, &JunkCleanScanResultView::onShowJunkCleanProess);
    // Calling the clean slot directly, past the disabled button, must post nothing: no progress
    // signal and no queued tasks.
    page.SLOT_ShowJunkCleanProess();
    QCOMPARE(progress.count(), 0);
    QCOMPARE(page.m_nCleanTaskCount, 0);
}

void TestQuickResult::ticksMoveTotal()
{
    setJunk({6 * kMiB}, {2 * kMiB});
    JunkCleanScanResultView page;
    page.UpdateResult(256);
    page.UpdateResult(64);
    // 6 MiB crash logs + 2 MiB photo caches = 8 MiB, from two files.
    QCOMPARE(page.CleanSizeText(), QString("8.00MB"));
    QCOMPARE(page.GetCleanFileCount(), quint64(2));

    // Each click flips one row and the total follows: 8 - 6 = 2 MiB, then 0 with Clean off, then 6
    // MiB once the crash row is ticked again.
    page.Row(256)->CheckBox()->click();
    QCOMPARE(page.CleanSizeText(), QString("2.00MB"));
    QVERIFY(page.CleanButton()->isEnabled());
    page.Row(64)->CheckBox()->click();
    QCOMPARE(page.CleanSizeText(), QString("0.00Byte"));
    QCOMPARE(page.GetCleanFileCount(), quint64(0));
    QVERIFY(!page.CleanButton()->isEnabled());
    page.Row(256)->CheckBox()->click();
    QCOMPARE(page.CleanSizeText(), QString("6.00MB"));
    QVERIFY(page.CleanButton()->isEnabled());
}

void TestQuickResult::cleanPostsTickedKinds()
{
    startMainWindow();
    {
        // Four kinds of junk are written under the lock, because the main window's pages read the
        // same global.
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        OneKeyScanResult &result = global->m_obOneKeyScanResult;
        result.m_obLCrashLogs = files({6 * kMiB});
        result.m_obLPhotoCaches = files({kMiB});
        result.m_obLiTunesCaches = files({kMiB});
        result.m_obLUserStorageFiles = files({kMiB});
    }
    auto *page = qobject_cast<JunkCleanScanResultView *>(pages()->widget(eJunkScanResult));
    // Refreshes the rows for flags 32 through 512 one at a time.
    for (int flag : {32, 64, 128, 256, 512}) {
        page->UpdateResult(flag);
    }
    // Unticks two rows; row 128 is already unticked, so two kinds stay ticked.
    page->Row(256)->CheckBox()->click();
    page->Row(32)->CheckBox()->click();
    QVERIFY(!page->Row(128)->GetCheckBoxState());
    QSignalSpy progress(page, &JunkCleanScanResultView::onShowJunkCleanProess);
    int pageAtFirstPost = -1;
    page->CleanButton()->click();
    // The spy is read right after the click, so its first entry is the page switched to, the clean
    // progress page.
    pageAtFirstPost = progress.count() == 1 ? progress.at(0).at(0).toInt() : -1;
    QCOMPARE(pageAtFirstPost, int(eJunkCleanProcess));
    // One queued task for each ticked kind.
    QCOMPARE(page->m_nCleanTaskCount, 2);
    // Jobs start on the simulated device later, so the test waits for both before comparing their
    // names.
    QTRY_COMPARE(SimControl::startedJobs().size(), size_t(2));
    QCOMPARE(SimControl::startedJobs(), (std::vector<std::string>{"Clean:photoCaches", "Clean:iTunesCaches"}));
}

void TestQuickResult::junkBack_data()
{
    QTest::addColumn<bool>("fromQuickScan");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("emitted");
    QTest::addColumn<int>("boxes");
    // With the quick-scan flag set, back returns to the quick-scan result without a message box;
    // an answer of 0 means none is scripted.
    QTest::newRow("from the quick scan: back to its result, no question")
        << true << 0 << QList<int>{int(eQuickScanResult)} << 0;
    QTest::newRow("Yes goes home") << false << int(ZmMessageBox::eYes) << QList<int>{int(eOneKeyCleanHome)} << 1;
    QTest::newRow("No stays") << false << int(ZmMessageBox::eNo) << QList<int>{} << 1;
}

void TestQuickResult::junkBack()
{
    QFETCH(bool, fromQuickScan);
    QFETCH(int, answer);
    QFETCH(QList<int>, emitted);
    QFETCH(int, boxes);

    g_bIsOneKeyScan = fromQuickScan;
    JunkCleanScanResultView page;
    QSignalSpy back(&page, &JunkCleanScanResultView::onBack);
    // An answer is scripted only for the rows that expect a box.
    if (answer) {
        ZmMessageBox::SetNextAnswer(answer);
    }
    page.slotBack();
    QList<int> pagesAsked;
    for (const QList<QVariant> &call : back) {
        pagesAsked.append(call.at(0).toInt());
    }
    QCOMPARE(pagesAsked, emitted);
    QCOMPARE(ModalScript::ShownDialogs().size(), boxes);
    // All three rows show that back clears g_bIsOneKeyScan.
    QVERIFY(!g_bIsOneKeyScan);
}

void TestQuickResult::appTableLinesUp_data()
{
    QTest::addColumn<int>("pageHeight");
    // 610 is the model's page height; 655 and 230 check a taller page and one with room for a
    // single row.
    QTest::newRow("the model's page") << 610;
    QTest::newRow("a taller page") << 655;
    QTest::newRow("a page with one row's room") << 230;
}

// The "App" heading on the header's middle line like "Version" and "Size", the select-all box exactly
// over the row boxes, and no row cut at the table's lower edge, whatever room the page gives.
void TestQuickResult::appTableLinesUp()
{
    QFETCH(int, pageHeight);
    QList<AppResultInfo> apps;
    // Fourteen apps, so the table has more rows than the shortest page can show.
    for (int i = 0; i < 14; ++i) {
        apps.append(app(QString::number(i), QStringLiteral("App %1").arg(i), 100 + i));
    }
    setApps(apps);
    AppManagerView page;
    // The width stays fixed at 863; only the height changes between data rows.
    page.resize(863, pageHeight);
    page.initCheckBox();
    page.SetAppList(sharedApps());
    page.show();
    // Waits for exposure, so the layout and header geometry are final before anything is measured.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    ZmStyleTableWidget *table = page.Table();
    QHeaderView *header = table->horizontalHeader();

    QLabel *heading = nullptr;
    // The App heading is a label placed directly on the table, so it is found among the table's
    // direct children.
    for (QLabel *label : table->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->text() == QLatin1String("App")) {
            heading = label;
        }
    }
    QVERIFY(heading);
    // The heading's centre must sit within one pixel of the header's centre, and its text must fit
    // the label's width.
    QVERIFY(qAbs(heading->geometry().center().y() - header->geometry().center().y()) <= 1);
    QVERIFY(heading->fontMetrics().horizontalAdvance(heading->text()) <= heading->width());

    QCheckBox *rowBox = page.RowBox(0)->CheckBox();
    // The row box, mapped into table coordinates, must start at the same x as the select-all box
    // and have the same size.
    QCOMPARE(rowBox->mapTo(table, QPoint(0, 0)).x(), page.CheckAllBox()->x());
    QCOMPARE(rowBox->size(), page.CheckAllBox()->size());

    QWidget *viewport = table->viewport();
    // The row under the viewport's last pixel line must end exactly on that line, so no row is cut
    // at the lower edge.
    const int lastInView = table->rowAt(viewport->height() - 1);
    QVERIFY(lastInView >= 0);
    QCOMPARE(table->visualRect(table->model()->index(lastInView, 2)).bottom(), viewport->height() - 1);
    // The table gives up less than one row of its room.
    QVERIFY(table->parentWidget()->height() - table->height() < 50);
}

void TestQuickResult::selectAllTriState()
{
    setApps({app("a", "A", 100), app("b", "B", 200), app("c", "C", 300)});
    AppManagerView page;
    page.initCheckBox();
    page.SetAppList(sharedApps());
    QCOMPARE(page.Table()->rowCount(), 3);
    // Nothing is ticked yet, so Remove is off.
    QVERIFY(!page.RemoveButton()->isEnabled());

    for (int row = 0; row < 3; ++row) {
        page.RowBox(row)->CheckBox()->click();
    }
    QCOMPARE(page.CheckAllBox()->checkState(), Qt::Checked);
    QVERIFY(page.RemoveButton()->isEnabled());
    // Unticking one row gives PartiallyChecked, and each tick is written back to that app's
    // bIsChecked in the shared list.
    page.RowBox(1)->CheckBox()->click();
    QCOMPARE(page.CheckAllBox()->checkState(), Qt::PartiallyChecked);
    const QList<AppResultInfo> shared = sharedApps();
    QCOMPARE((QList<bool>{shared[0].bIsChecked, shared[1].bIsChecked, shared[2].bIsChecked}),
             (QList<bool>{true, false, true}));
    page.RowBox(0)->CheckBox()->click();
    page.RowBox(2)->CheckBox()->click();
    QCOMPARE(page.CheckAllBox()->checkState(), Qt::Unchecked);
    QVERIFY(!page.RemoveButton()->isEnabled());

    // Select-all from Unchecked ticks every row and every shared record; a second click clears
    // them all and turns Remove off.
    page.CheckAllBox()->click();
    QCOMPARE(page.CheckAllBox()->checkState(), Qt::Checked);
    QVERIFY(page.RemoveButton()->isEnabled());
    for (int row = 0; row < 3; ++row) {
        QVERIFY(page.RowBox(row)->getCheckedState());
        QVERIFY(sharedApps().at(row).bIsChecked);
    }
    page.CheckAllBox()->click();
    for (int row = 0; row < 3; ++row) {
        QVERIFY(!page.RowBox(row)->getCheckedState());
        QVERIFY(!sharedApps().at(row).bIsChecked);
    }
    QVERIFY(!page.RemoveButton()->isEnabled());
}

void TestQuickResult::emptyTableSelectAll()
{
    AppManagerView page;
    page.initCheckBox();
    page.SetAppList({});
    // With no rows, select-all does not stay checked and Remove stays off.
    page.CheckAllBox()->click();
    QCOMPARE(page.CheckAllBox()->checkState(), Qt::Unchecked);
    QVERIFY(!page.RemoveButton()->isEnabled());
    // A report with nothing queued is ignored.
    QVERIFY(!page.UpdateView());
    // Nothing was queued, so the released total stays 0.
    QCOMPARE(page.getAllUninstallSize(), quint64(0));
}

void TestQuickResult::removeAsksThenPosts_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Remove") << int(ZmMessageBox::eYes);
    QTest::newRow("Cancel") << int(ZmMessageBox::eNo);
}

void TestQuickResult::removeAsksThenPosts()
{
    QFETCH(int, answer);
    startMainWindow();
    // Real main window and a real app scan, so removals are posted to the simulated device.
    runAppScan();
    AppManagerView *page = appPage();
    const int before = int(sharedApps().size());
    // Rows 0 and 2 are ticked and row 1 is checked to stay untouched, so at least three rows are
    // needed.
    QVERIFY(before >= 3);
    page->RowBox(0)->CheckBox()->click();
    page->RowBox(2)->CheckBox()->click();
    // Forgets the jobs from the scan, so only removal jobs are counted.
    SimControl::clearStartedJobs();
    // Reads column 4 of a row: no widget gives -, a label with a movie gives busy, a plain label
    // gives done.
    auto mark = [page](int row) {
        auto *label = qobject_cast<QLabel *>(page->Table()->cellWidget(row, 4));
        return !label ? QString("-") : label->movie() ? QString("busy") : QString("done");
    };
    // The final reports of the removals, which the model hands to the page (and frees); this runs
    // after the model has handled each one.
    QList<int> reports;
    QStringList marksAtFirstReport;
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalOneKeyClearRespond, page,
            [&reports, &marksAtFirstReport, &mark, this](int flag, int type, void *) {
                // Only flag 16 reports with status 99, 98 or 3599 are recorded; the marks are
                // sampled at the first one, while the second removal is still pending.
                if (flag != 16 || (type != 99 && type != 98 && type != 3599)) {
                    return;
                }
                reports.append(type);
                if (reports.size() == 1) {
                    marksAtFirstReport = QStringList{mark(0), mark(1), mark(2)};
                    saveScreenIfAsked(m_window.view(), QStringLiteral("page30-app-manager-removing.png"));
                }
            });
    ZmMessageBox::SetNextAnswer(answer);
    page->RemoveButton()->click();
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QCOMPARE(ModalScript::ShownDialogs().at(0).text, QString("Remove the selected apps?"));
    if (answer == ZmMessageBox::eYes) {
        // Yes takes both ticked apps out of the shared list at once and turns Back off before any
        // report arrives.
        QCOMPARE(sharedApps().size(), before - 2);
        QVERIFY(!page->BackButton()->isEnabled());
        QVERIFY(page->Table()->cellWidget(0, 4));
        QTRY_COMPARE(reports.size(), 2);
        QCOMPARE(reports, (QList<int>{99, 99}));
        QCOMPARE(SimControl::startedJobs(), (std::vector<std::string>{"Uninstall", "Uninstall"}));
        QCOMPARE(SimControl::appCount(), before - 2);
        // At the first report row 0 is done, row 1 was never ticked, and row 2 is busy as the next
        // removal.
        QCOMPARE(marksAtFirstReport, (QStringList{"done", "-", "busy"}));
        // After the last report the model shows the finished page and rebuilds the table.
        QCOMPARE(pages()->currentIndex(), int(eAppUninstallFinished));
        QCOMPARE(page->Table()->rowCount(), before - 2);
        QVERIFY(page->BackButton()->isEnabled());
    } else {
        // No leaves the list, the ticks and the marks as they were.
        QCOMPARE(sharedApps().size(), before);
        QVERIFY(page->BackButton()->isEnabled());
        QVERIFY(page->RowBox(0)->getCheckedState());
        QVERIFY(page->RowBox(2)->getCheckedState());
        QVERIFY(!page->Table()->cellWidget(0, 4));
        // Lets queued events run, so any posted job would have started before the check.
        QCoreApplication::processEvents();
        QVERIFY(SimControl::startedJobs().empty());
    }
}

void TestQuickResult::reportsMoveMarks()
{
    const QList<AppResultInfo> apps = {app("a", "A", 100), app("b", "B", 200), app("c", "C", 300), app("d", "D", 400)};
    setApps(apps);
    AppManagerView page;
    page.initCheckBox();
    page.SetAppList(sharedApps());
    // Ticks rows 0, 1 and 3, sized 100, 200 and 400.
    for (int row : {0, 1, 3}) {
        page.RowBox(row)->CheckBox()->click();
    }
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    page.RemoveButton()->click();
    auto mark = [&page](int row) {
        auto *label = qobject_cast<QLabel *>(page.Table()->cellWidget(row, 4));
        return !label ? QString("-") : label->movie() ? QString("busy") : QString("done");
    };
    // Only the first queued row is busy after Remove; the others wait without a mark.
    QCOMPARE((QStringList{mark(0), mark(1), mark(2), mark(3)}), (QStringList{"busy", "-", "-", "-"}));
    // Without a device nothing was posted; the reports are handed in as the model does.
    AppResultInfo reported = apps[0];
    // UpdateView returns true while removals remain: each report marks its row done and makes the
    // next ticked row busy, skipping unticked row 2.
    QVERIFY(page.UpdateView(99, &reported));
    QCOMPARE((QStringList{mark(0), mark(1), mark(2), mark(3)}), (QStringList{"done", "busy", "-", "-"}));
    reported = apps[1];
    QVERIFY(page.UpdateView(99, &reported));
    QCOMPARE((QStringList{mark(0), mark(1), mark(2), mark(3)}), (QStringList{"done", "done", "-", "busy"}));
    reported = apps[3];
    // The last report returns false, and the released total is 100 + 200 + 400 = 700.
    QVERIFY(!page.UpdateView(99, &reported));
    QCOMPARE((QStringList{mark(0), mark(1), mark(2), mark(3)}), (QStringList{"done", "done", "-", "done"}));
    QCOMPARE(page.getAllUninstallSize(), quint64(700));
    // A repeated report after the queue is empty also returns false and adds nothing.
    QVERIFY(!page.UpdateView(99, &reported));
    QCOMPARE(page.getAllUninstallSize(), quint64(700));
}

void TestQuickResult::ticksLockedWhileRemoving_data()
{
    QTest::addColumn<QString>("click");
    QTest::newRow("a row's box") << "row";
    QTest::newRow("select-all") << "select-all";
}

// While a removal runs, clicks on the rows and on select-all change neither the ticks nor the
// queue: Remove stays off, and only the apps posted are removed.
void TestQuickResult::ticksLockedWhileRemoving()
{
    QFETCH(QString, click);
    startMainWindow();
    runAppScan();
    AppManagerView *page = appPage();
    const int before = int(sharedApps().size());
    QVERIFY(before >= 3);
    // Only row 0 is ticked, so exactly one Uninstall should be posted.
    page->RowBox(0)->CheckBox()->click();
    SimControl::clearStartedJobs();
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    page->RemoveButton()->click();
    QVERIFY(!page->RemoveButton()->isEnabled());
    if (click == "row") {
        page->RowBox(1)->CheckBox()->click();
        QVERIFY(!page->RowBox(1)->getCheckedState());
    } else {
        page->CheckAllBox()->click();
        QVERIFY(!page->RowBox(2)->getCheckedState());
    }
    QVERIFY(!page->RemoveButton()->isEnabled());
    // Waits for the finished page, then checks that the extra click queued nothing more.
    QTRY_COMPARE(pages()->currentIndex(), int(eAppUninstallFinished));
    QCOMPARE(SimControl::startedJobs(), (std::vector<std::string>{"Uninstall"}));
    QCOMPARE(SimControl::appCount(), before - 1);
    // The page is usable again for the next run.
    QVERIFY(page->RowBox(0)->CheckBox()->isEnabled());
    QVERIFY(page->CheckAllBox()->isEnabled());
}

void TestQuickResult::failedRemovalKeepsApp_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("withRecord");
    QTest::newRow("refused by the device (98)") << 98 << true;
    // Without a record the page still has to put app b back, since the report names no app.
    QTest::newRow("no job (3599, no record)") << 3599 << false;
}

void TestQuickResult::failedRemovalKeepsApp()
{
    QFETCH(int, status);
    QFETCH(bool, withRecord);
    setApps({app("a", "A", 100), app("b", "B", 200)});
    AppManagerView page;
    page.initCheckBox();
    page.SetAppList(sharedApps());
    // Ticks only app b, the second row.
    page.RowBox(1)->CheckBox()->click();
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    page.RemoveButton()->click();
    // What the controller does when it posts: the ticked app leaves the shared list.
    setApps({app("a", "A", 100)});
    // The report's copy has only id, name and size.
    AppResultInfo copy;
    // Only the id is set on the copy, yet the restored record is checked for version 1.0, which
    // the copy does not carry.
    copy.strAppID = QStringLiteral("b");
    // A failure report ends the queue: false is returned, row 1 gets no mark, and nothing counts
    // as released.
    QVERIFY(!page.UpdateView(status, withRecord ? &copy : nullptr));
    QVERIFY(!page.Table()->cellWidget(1, 4));
    QCOMPARE(page.getAllUninstallSize(), quint64(0));
    const QList<AppResultInfo> shared = sharedApps();
    // b is appended again after a, unticked.
    QCOMPARE(shared.size(), 2);
    QCOMPARE(shared.at(1).strAppID, QString("b"));
    QCOMPARE(shared.at(1).strVersion, QString("1.0"));
    QVERIFY(!shared.at(1).bIsChecked);
    // Rebuilding the table from the restored list and then finishing gives both rows and turns
    // Back on again.
    page.initCheckBox();
    page.SetAppList(shared);
    page.SLOT_UninstallFinshed();
    QCOMPARE(page.Table()->rowCount(), 2);
    QVERIFY(page.BackButton()->isEnabled());
}

void TestQuickResult::iconPath_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("own");
    // own is true only where a planted file matches the name: the plain and Chinese names; the
    // others fall back to the default icon.
    QTest::newRow("plain name") << "Notes" << true;
    QTest::newRow("Chinese name") << QString::fromUtf8("微信") << true;
    QTest::newRow("missing file") << "Missing" << false;
    // appIconTemp/../x.png resolves to x.png beside the icon folder, which is planted, so the
    // expected default path shows the name was refused.
    QTest::newRow("parent step") << "../x" << false;
    // appIconTemp/ + .. + .png gives appIconTemp/....png, which is planted too.
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("backslash") << "a\\b" << false;
    QTest::newRow("control character") << "a\nb" << false;
    // 201 characters; a file with that name is planted where the file system allows it, so only
    // the length rules the name out.
    QTest::newRow("too long") << QString(201, QLatin1Char('n')) << false;
}

void TestQuickResult::iconPath()
{
    QFETCH(QString, name);
    QFETCH(bool, own);
    const QDir temp(gSkin.GetTempFilePath());
    // appIconTemp is created under the temporary path that init set.
    QVERIFY(temp.mkpath(QStringLiteral("appIconTemp")));
    // Files a careless reader would pick up: beside the icon folder, and one for each test name.
    for (const QString &path :
         {QStringLiteral("x.png"), QStringLiteral("appIconTemp/Notes.png"),
          QStringLiteral("appIconTemp/") + QString::fromUtf8("微信") + QStringLiteral(".png"),
          QStringLiteral("appIconTemp/....png"), QStringLiteral("appIconTemp/a\\b.png"),
          QStringLiteral("appIconTemp/a\nb.png"),
          QStringLiteral("appIconTemp/") + QString(201, QLatin1Char('n')) + QStringLiteral(".png")}) {
        QFile file(temp.filePath(path));
        // Files that cannot be created, such as names the file system refuses, are skipped.
        if (file.open(QIODevice::WriteOnly)) {
            file.write("png");
        }
    }
    // Expected: the planted file inside appIconTemp, or app_default.png in the image folder.
    const QString expected = own ? temp.filePath(QStringLiteral("appIconTemp/") + name + QStringLiteral(".png"))
                                 : gSkin.GetImagePath() + QStringLiteral("/app_default.png");
    QCOMPARE(AppManagerView::IconPathFor(name), expected);

    setApps({app("id", name, 1)});
    AppManagerView page;
    // The table cell for the app must carry the same path, so the page and the static lookup
    // agree.
    page.SetAppList(sharedApps());
    QCOMPARE(page.Table()->cellWidget(0, 1)->findChild<QLabel *>() != nullptr, true);
    QCOMPARE(qobject_cast<ZmTableSubWidget *>(page.Table()->cellWidget(0, 1))->AppIconPath(), expected);
}

void TestQuickResult::appScanFillsTableWithIcons()
{
    startMainWindow();
    runAppScan();
    AppManagerView *page = appPage();
    const QList<AppResultInfo> shared = sharedApps();
    // One row for each shared app, in the same order.
    QCOMPARE(page->Table()->rowCount(), shared.size());
    for (int row = 0; row < shared.size(); ++row) {
        auto *cell = qobject_cast<ZmTableSubWidget *>(page->Table()->cellWidget(row, 1));
        QVERIFY(cell);
        QCOMPARE(page->RowBox(row)->GetInfo()->strAppID, shared.at(row).strAppID);
        QCOMPARE(page->Table()->item(row, 2)->text(), shared.at(row).strVersion);
        // The demo device gives every app an icon but FitLog.
        const QString own =
            QDir(gSkin.GetTempFilePath()).filePath(QStringLiteral("appIconTemp/") + shared.at(row).strAppName + ".png");
        const bool hasIcon = shared.at(row).strAppName != QLatin1String("FitLog");
        QCOMPARE(cell->AppIconPath(), hasIcon ? own : gSkin.GetImagePath() + QStringLiteral("/app_default.png"));
        // The scan writes each icon it receives into appIconTemp under the app's name.
        QCOMPARE(QFileInfo::exists(own), hasIcon);
    }
    saveScreenIfAsked(m_window.view(), QStringLiteral("page30-app-manager.png"));
}

void TestQuickResult::quickScanLeadsToJunkPage()
{
    startMainWindow();
    // The home page's scan button, by object name.
    auto *scan = pages()->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QStringLiteral("pushButton"));
    QVERIFY(scan);
    QTest::mouseClick(scan, Qt::LeftButton);
    // Ten scans at the simulated pace.
    QTRY_COMPARE_WITH_TIMEOUT(pages()->currentIndex(), int(eQuickScanResult), 30000);
    auto *result = qobject_cast<OneKeyCleanResultView *>(pages()->widget(eQuickScanResult));
    const QList<OneScanResultSubWidget *> all = tiles(result);
    // Five tiles; on the demo device both the junk tile and the app tile find something.
    QCOMPARE(all.size(), 5);
    QVERIFY(all.at(0)->getSize() > 0);
    QVERIFY(all.at(4)->getSize() > 0);
    QCOMPARE(tileButton(all.at(0))->text(), QString("Clean"));
    // The header sum is the total of all tile sizes, printed with two decimals by GetSizeText.
    quint64 sum = 0;
    for (OneScanResultSubWidget *tile : all) {
        sum += tile->getSize();
    }
    QCOMPARE(headerLabel(result, "247, 150, 31", 0)->text(), CommonTools::GetSizeText(sum, 2));
    saveScreenIfAsked(m_window.view(), QStringLiteral("page2-quick-scan-result.png"));

    QTest::mouseClick(tileButton(all.at(0)), Qt::LeftButton);
    QTRY_COMPARE(pages()->currentIndex(), int(eJunkScanResult));
    auto *junk = qobject_cast<JunkCleanScanResultView *>(pages()->widget(eJunkScanResult));
    QVERIFY(junk->GetCleanAllSize() > 0);
    // The junk page's header prints its full clean size the same way.
    QCOMPARE(junk->CleanSizeText(), CommonTools::GetSizeText(junk->GetCleanAllSize(), 2));
    saveScreenIfAsked(m_window.view(), QStringLiteral("page4-junk-result.png"));

    // Back from a page the quick-scan result opened returns to it without asking.
    QVERIFY(g_bIsOneKeyScan);
    // Calls the back slot directly while the quick-scan flag is still set.
    junk->slotBack();
    QTRY_COMPARE(pages()->currentIndex(), int(eQuickScanResult));
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
}

void TestQuickResult::unsafeAppNameWritesNoIcon()
{
    // Starts from the demo device description in the resources and replaces its app list.
    QFile demo(QStringLiteral(":/simdevice/demo-iphone.json"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    QJsonObject fixture = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonArray apps;
    // Two apps, ../x and Fine, both given the same icon entry.
    for (const QString &name : {QStringLiteral("../x"), QStringLiteral("Fine")}) {
        apps.append(QJsonObject{{"id", "id." + name},
                                {"name", name},
                                {"version", "1"},
                                {"appSize", 1000},
                                {"dataSize", 1000},
                                {"icon", "app-red"}});
    }
    fixture.insert(QStringLiteral("apps"), apps);
    QString error;
    // Registers the edited description as a new simulated device; a positive index means success,
    // otherwise error says why.
    const int index = SimControl::addDevice(QJsonDocument(fixture).toJson(), QStringLiteral("unsafe-name.json"),
                                            &error);
    QVERIFY2(index > 0, qPrintable(error));

    // Builds and shows the window by hand instead of calling startMainWindow, then connects the
    // device just added.
    m_window.build();
    m_window.show();
    m_model = m_window->findChild<ZmOneKeyClearModel *>();
    m_window.connectPhone(index);
    runAppScan();
    AppManagerView *page = appPage();
    QCOMPARE(page->Table()->rowCount(), 2);
    const QDir temp(gSkin.GetTempFilePath());
    // appIconTemp/../x.png would land as x.png in the temp folder; it must not exist, while Fine's
    // icon is written as usual.
    QVERIFY(!QFileInfo::exists(temp.filePath(QStringLiteral("x.png"))));
    QVERIFY(QFileInfo::exists(temp.filePath(QStringLiteral("appIconTemp/Fine.png"))));
    // The row for ../x shows the default icon, and the row for Fine shows its written file.
    QCOMPARE(qobject_cast<ZmTableSubWidget *>(page->Table()->cellWidget(0, 1))->AppIconPath(),
             gSkin.GetImagePath() + QStringLiteral("/app_default.png"));
    QCOMPARE(qobject_cast<ZmTableSubWidget *>(page->Table()->cellWidget(1, 1))->AppIconPath(),
             temp.filePath(QStringLiteral("appIconTemp/Fine.png")));
    // Detaches the added device and waits for its notices before cleanup runs.
    SimControl::detach(index);
    SimControl::waitForNotices();
}

QTEST_MAIN(TestQuickResult)
#include "tst_quickresult.moc"
