/*
 * Drives the fragments model's app-size handling, its app grid page and the erase page of the
 * fragment run. The tests run inside a real PhoneWindow built against the SimControl device
 * simulation. Each test gets a fresh TestDirFixture and a rebuilt window in init(). Measured sizes
 * and the device ID go into the shared CGlobalData singleton under its list mutex, while the
 * remembered per-device groups go into the model's m_vecDevHistory. Measurement tests call
 * install() first, then either post a real measurement through CController or use firstPass(),
 * which calls the model's load and size-callback steps directly. Results are read back from the
 * global app entry list, the grid's table cells, ModalScript's record of shown dialogs and the
 * groups written to clean.ini.
 */
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmProgressBarGif.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "CommonModule/ErasePages/CEraseDataWid.h"
#include "CommonModule/ErasePages/EraseDataView.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
#include "EraseFragmentData/AppShowWidget.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "EraseFragmentData/ZmFragmentAppView.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "PhoneWindow.h"
#include "Platform/AppPaths.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"
#include "WorkerMessages.h"

#include "PageHost.h"

#include <SimControl.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// The list order gives each app its id: the entry's nID, its index in appEntries() and its grid
// cell (row id / 5, column id % 5).
const QStringList kApps = {"WhatsApp", "WeChat",  "Snapchat", "Kik",      "Spotify",  "Instagram",
                           "Facebook", "Twitter", "YouTube",  "Telegram", "Viber",    "Skype",
                           "Chrome",   "LINE",    "Firefox",  "Tango",    "Messenger"};
// init() sets this as the connected device's ID, so the history group of this name is the one the
// model reads and renews. Tests also add a group named "other", which must be left alone.
const QString kDevice = QStringLiteral("device-7");

using Sizes = QMap<QString, quint64>;
// Remembered sizes of one device group: "clean.ini" key -> value.
using Group = QMap<QString, QString>;

// Returns a reference into the singleton, so tests can both read the list the model fills and
// replace it outright.
QList<PHOTO_INFO> &appEntries()
{
    return CGlobalData::GetInstance()->m_obLFragmentApp;
}

void setMeasured(const Sizes &sizes)
{
    CGlobalData *global = CGlobalData::GetInstance();
    // The map is written while holding the global's ListMutex.
    QMutexLocker locker(&global->ListMutex());
    global->m_obMAppSize = sizes;
}

void setDeviceId(const QString &id)
{
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    global->m_obDeviceDetailInfo.strDeviceID = id;
}

// Fills a history record by key name. DevHistoryValue returns a pointer to the record's field for
// that key, so the keys written here are the same names storedGroup reads back from clean.ini.
DEV_HISTORY_RECORD record(const QString &name, const Group &values)
{
    DEV_HISTORY_RECORD result(name);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        *CommonTools::DevHistoryValue(result, it.key()) = it.value();
    }
    return result;
}

// The group of "clean.ini" as written, key -> value.
Group storedGroup(const QString &name)
{
    // Reads clean.ini beside the executable, the file that WriteDevHistoryRecord writes in
    // afterErase; it holds one group per device name.
    QSettings settings(AppPaths::besideExecutable(QStringLiteral("clean.ini")), QSettings::IniFormat);
    Group group;
    settings.beginGroup(name);
    for (const QString &key : settings.childKeys()) {
        group.insert(key, settings.value(key).toString());
    }
    return group;
}

// A group with every key "-1" but the given ones.
Group groupWith(const Group &values)
{
    // The group has eighteen keys, one per app plus the last-used total. A test's own values then
    // overwrite these defaults.
    Group group;
    DEV_HISTORY_RECORD blank(QStringLiteral("x"));
    for (const char *key :
         {"WhatsAppSpaceSize", "WeChatSpaceSize", "SnapchatSpaceSize", "KikSpaceSize", "SpotifySpaceSize",
          "InstagramSpaceSize", "FacebookSpaceSize", "TwitterSpaceSize", "YoutubeSpaceSize", "TelegramSpaceSize",
          "ViberSpaceSize", "SkypeSpaceSize", "ChromeSpaceSize", "LineSpaceSize", "FirefoxSpaceSize", "TangoSpaceSize",
          "MessengerSpaceSize", "LastDevUsedSpaceSize"}) {
        group.insert(QLatin1String(key), QStringLiteral("-1"));
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        group.insert(it.key(), it.value());
    }
    return group;
}

PHOTO_INFO entry(int id, qint64 shown, bool checked)
{
    PHOTO_INFO app;
    app.nID = id;
    app.strName = kApps.at(id);
    app.strText3 = kApps.at(id);
    app.llSize = shown;
    app.bIsChecked = checked;
    const QString stem = QStringLiteral("fragments_") + kApps.at(id).toLower();
    // An entry with nothing to show gets the _no_data icon, matching what firstPass expects of the
    // model's own entries.
    app.strPath = gSkin.GetImagePath() + stem + (shown > 0 ? QStringLiteral(".png") : QStringLiteral("_no_data.png"));
    return app;
}

QList<PHOTO_INFO> entries(const QList<qint64> &shown)
{
    QList<PHOTO_INFO> list;
    for (int id = 0; id < kApps.size(); ++id) {
        // Ids beyond the given list get 0 and stay unticked, while any positive size is ticked.
        // For example, entries({488, 0, 12}) ticks ids 0 and 2 only.
        const qint64 size = id < shown.size() ? shown.at(id) : 0;
        list << entry(id, size, size > 0);
    }
    return list;
}

QTableWidget *table(ZmFragmentAppView *page)
{
    return child<QTableWidget>(page, "tableWidget");
}

AppShowWidget *tile(ZmFragmentAppView *page, int id)
{
    // Tiles fill rows of five, so id 16 sits at row 3, column 1. The result is null where the cell
    // is empty or holds a different widget.
    return qobject_cast<AppShowWidget *>(table(page)->cellWidget(id / 5, id % 5));
}

QCheckBox *tileBox(ZmFragmentAppView *page, int id)
{
    AppShowWidget *app = tile(page, id);
    return app ? child<QCheckBox>(app, "checkBox") : nullptr;
}

int tileCount(ZmFragmentAppView *page)
{
    int count = 0;
    for (int row = 0; row < table(page)->rowCount(); ++row) {
        for (int column = 0; column < table(page)->columnCount(); ++column) {
            // Counts every occupied cell of the table, so tiles left over from an earlier pass
            // would show up as extra.
            count += table(page)->cellWidget(row, column) ? 1 : 0;
        }
    }
    return count;
}

int startedJobs(const char *operation)
{
    // Counts the entries equal to operation in the simulator's list of started jobs, which
    // connectDevice() clears.
    const std::vector<std::string> started = SimControl::startedJobs();
    return int(std::count(started.begin(), started.end(), std::string(operation)));
}

} // namespace

// The fragments model's app-size passes, the app grid and its tiles, and the fragment erase page,
// in the real main window against the simulated device.
class TestFragmentApps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Measurement -> app entries and tiles.
    void firstPass_data();
    void firstPass();
    void twoScansGiveSeventeenEntriesEach();
    void demoDeviceIsMeasured();
    void resultsAreDroppedUnlessAwaited_data();
    void resultsAreDroppedUnlessAwaited();

    // Measurement after the erase -> "clean.ini".
    void afterErase_data();
    void afterErase();

    // The locked device during a measurement.
    void lockedDeviceOkLooksAgain();
    void lockedDeviceCancelEndsTheMeasurement();
    void removalClosesTheUnlockPrompt();

    // App grid.
    void tilesFollowTheEntries();
    void gridShowsEveryTileWhole();
    void eraseNowFollowsTheTicks();
    void eraseNowDisabledWithoutTicks();
    void back_data();
    void back();
    void shownOnlyWhileCurrent();

    // Fragment erase page.
    void stopButton_data();
    void stopButton();
    void stopQuestion_data();
    void stopQuestion();
    void reInitShowsOneMinute();
    void erasePageShowsTheAppTilesWhole_data();
    void erasePageShowsTheAppTilesWhole();

    void screenshots();

private:
    // The main window's page stack, with one page per model index. stopButton adds pages to the
    // model found at a given index.
    QStackedWidget *stack() const { return m_window->findChild<QStackedWidget *>(QStringLiteral("widgetMain")); }
    ZmTabControlWidget *tabs() const { return m_window->findChild<ZmTabControlWidget *>(QStringLiteral("widgetLeft")); }
    // No page or work holds the tab lock (the tabs show it only with a phone connected).
    bool tabsUnlocked() const;
    int currentPage() const;
    void connectDevice();
    // Makes the fragments model the current model and shows its analysis page (1), as a scan that
    // waits for the measurement does.
    void install();
    // Runs the first pass over the measured sizes with the remembered groups.
    void firstPass(const Sizes &sizes, const std::vector<DEV_HISTORY_RECORD> &history);

    // Recreated in init() and released in cleanup() after the window is cleaned, so each test
    // works in its own directory.
    std::unique_ptr<TestDirFixture> m_dir;
    // Rebuilt in each init() and torn down in each cleanup(). The tests reach the main view
    // through its operator->.
    PhoneWindow m_window;
    ZmEraseFragmentDataModel *m_model = nullptr;
    // Set only by install(), so it is null in tests that never call it.
    ZmFragmentAppView *m_grid = nullptr;
};

void TestFragmentApps::initTestCase()
{
    // Done once for the whole run, before any window is built.
    WorkerMessages::install();
    SetUpTestSkin();
}

void TestFragmentApps::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_window.initWithoutWindow();
    // The backup process flag, the emptied measurements and the device ID are all set before
    // build(), so the window is built with them already in place.
    SimControl::setBackupProcessUsed(false);
    setMeasured(Sizes());
    setDeviceId(kDevice);
    m_window.build();
    m_window.show();
    m_model = ZmEraseFragmentDataModel::GetInstance();
    QVERIFY(m_model);
}

void TestFragmentApps::cleanup()
{
    m_window.cleanup();
    m_dir.reset();
}

bool TestFragmentApps::tabsUnlocked() const
{
    return !m_window->TabsLocked();
}

int TestFragmentApps::currentPage() const
{
    auto *pages = m_model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // Only a direct child stack of the model is its page stack. The search stops there so that
    // stacks inside its pages are not found.
    return pages ? pages->currentIndex() : -1;
}

void TestFragmentApps::connectDevice()
{
    SimControl::attach(0);
    // Attaching lands on the one-key clear model first, and the device ID arrives separately, so
    // the test waits for both.
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QTRY_VERIFY(!CGlobalData::GetInstance()->DeviceDetail().strDeviceID.isEmpty());
    // Jobs started by the connection itself are cleared, so that startedJobs() counts only those
    // the test causes.
    SimControl::clearStartedJobs();
}

void TestFragmentApps::install()
{
    // The grid is taken from the model before the model switch, so it is set even in tests that
    // never show it.
    m_grid = m_model->pFragmentAppView;
    QVERIFY(m_grid);
    m_window->SwitchModel(eEraseFragmentDataModel);
    // Page 1 is the analysis page a scan waits on. Results that arrive while another page or tab
    // is current are dropped (see resultsAreDroppedUnlessAwaited).
    m_model->SwitchPage(1);
}

void TestFragmentApps::firstPass(const Sizes &sizes, const std::vector<DEV_HISTORY_RECORD> &history)
{
    setMeasured(sizes);
    m_model->m_vecDevHistory = history;
    // LoadFragmentApp followed by slotAppSizeCallback runs the pass on the test thread, with no
    // worker or device involved. The sizes and history must be in place before the callback reads
    // them.
    m_model->LoadFragmentApp();
    m_model->slotAppSizeCallback();
}

void TestFragmentApps::firstPass_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<Sizes>("measured");
    QTest::addColumn<Group>("remembered"); // empty: the device has no group
    // "shown" is the entry's llSize. The rows fit this rule: take the absolute difference between
    // the measured and remembered sizes, count it only when the measured size is nonzero and the
    // difference exceeds 3145728, then divide by 10240 and truncate.
    QTest::addColumn<int>("shown");

    const Group none;
    // With no group, the remembered size is -1: 5000000 - (-1) = 5000001, and 5000001 / 10240 =
    // 488.
    QTest::newRow("new device: the whole size and one byte")
        << "WhatsApp" << Sizes{{"WhatsApp", 5000000}} << none << 488;
    QTest::newRow("unchanged size") << "WhatsApp" << Sizes{{"WhatsApp", 5000000}}
                                    << Group{{"WhatsAppSpaceSize", "5000000"}} << 0;
    // |4000000 - 10000000| = 6000000, and 6000000 / 10240 = 585.
    QTest::newRow("shrunk since the last erase")
        << "WhatsApp" << Sizes{{"WhatsApp", 4000000}} << Group{{"WhatsAppSpaceSize", "10000000"}} << 585;
    // 3145828 - 100 = 3145728 is not above the limit, so 0. One byte more gives 3145729 / 10240 =
    // 307.
    QTest::newRow("3 MiB exactly does not count")
        << "Kik" << Sizes{{"Kik", 3145828}} << Group{{"KikSpaceSize", "100"}} << 0;
    QTest::newRow("one byte more counts") << "Kik" << Sizes{{"Kik", 3145829}} << Group{{"KikSpaceSize", "100"}} << 307;
    // The other key's 4000000 would give 0, so 585 shows that the app's own remembered size was
    // used.
    QTest::newRow("Spotify reads its own key")
        << "Spotify" << Sizes{{"Spotify", 4000000}}
        << Group{{"SpotifySpaceSize", "10000000"}, {"KikSpaceSize", "4000000"}} << 585;
    // Here a missing group reads as 0, and 3145728 is not above the limit. The next row reads -1
    // instead, giving 3145729 and so 307.
    QTest::newRow("new device: Instagram reads -1 as nothing")
        << "Instagram" << Sizes{{"Instagram", 3145728}} << none << 0;
    QTest::newRow("new device: Telegram reads -1 as -1") << "Telegram" << Sizes{{"Telegram", 3145728}} << none << 307;
    // A size reported in lower case still matches the app.
    QTest::newRow("lower-case report") << "WhatsApp" << Sizes{{"whatsapp", 5000000}} << none << 488;
    QTest::newRow("app not on the device") << "Viber" << Sizes{{"WhatsApp", 5000000}} << none << 0;
    // A measured 0 gives 0, even though the difference from 90000000 is large.
    QTest::newRow("emptied app: no data, whatever was remembered")
        << "Skype" << Sizes{{"Skype", 0}} << Group{{"SkypeSpaceSize", "90000000"}} << 0;
}

// One app's entry and tile after the first pass: shown value, tick, icon, box, name.
void TestFragmentApps::firstPass()
{
    QFETCH(QString, app);
    QFETCH(Sizes, measured);
    QFETCH(Group, remembered);
    QFETCH(int, shown);

    install();
    // Another device's group must not be read for this one.
    std::vector<DEV_HISTORY_RECORD> history{record(QStringLiteral("other"), groupWith({{"WhatsAppSpaceSize", "1"}}))};
    // An empty column means the device has no group of its own, so only "other" is in the history.
    if (!remembered.isEmpty()) {
        history.push_back(record(kDevice, remembered));
    }
    firstPass(measured, history);

    QCOMPARE(appEntries().size(), 17);
    const int id = kApps.indexOf(app);
    const PHOTO_INFO &result = appEntries().at(id);
    QCOMPARE(int(result.nID), id);
    QCOMPARE(result.strName, app);
    QCOMPARE(result.llSize, qint64(shown));
    // A nonzero shown size is ticked, and a zero one is not.
    QCOMPARE(result.bIsChecked, shown != 0);
    const QString icon = QStringLiteral("fragments_%1%2.png").arg(app.toLower(), shown ? "" : "_no_data");
    QCOMPARE(result.strPath, gSkin.GetImagePath() + icon);

    QCheckBox *box = tileBox(m_grid, id);
    QVERIFY(box);
    // A tile with nothing to show is disabled, so it cannot be ticked.
    QCOMPARE(box->isEnabled(), shown > 0);
    QCOMPARE(box->isChecked(), shown != 0);
    // The tile label reads name(shown), so a shown 488 gives the name followed by (488).
    QCOMPARE(labelText(tile(m_grid, id), "lbAppName"), QStringLiteral("%1(%2)").arg(app).arg(shown));
    // The first pass leaves the tabs locked.
    QVERIFY(!tabsUnlocked());
}

void TestFragmentApps::twoScansGiveSeventeenEntriesEach()
{
    install();
    firstPass(Sizes{{"WhatsApp", 5000000}}, {});
    QCOMPARE(appEntries().size(), 17);
    QCOMPARE(tileCount(m_grid), 17);
    // A second pass replaces the seventeen entries and tiles instead of adding to them. The ticks
    // now follow the second measurement: id 3 is ticked and id 0 is not.
    firstPass(Sizes{{"Kik", 5000000}}, {});
    QCOMPARE(appEntries().size(), 17);
    QCOMPARE(tileCount(m_grid), 17);
    QVERIFY(!appEntries().at(0).bIsChecked);
    QVERIFY(appEntries().at(3).bIsChecked);
    // Rows 0 to 2 full, then the first two cells of row 3.
    QVERIFY(table(m_grid)->cellWidget(3, 1));
    QVERIFY(!table(m_grid)->cellWidget(3, 2));
}

// The measurement of the simulated device, whose WeChat is reported under its Chinese name, fills
// the grid and starts the backup.
void TestFragmentApps::demoDeviceIsMeasured()
{
    connectDevice();
    install();
    m_model->LoadFragmentApp();
    CController::GetInstance()->PostLoadAppSizeTask(kApps);
    QTRY_COMPARE(appEntries().size(), 17);
    // New device: 3271557120 bytes and the one byte of the missing remembered size.
    QCOMPARE(appEntries().at(1).strName, QStringLiteral("WeChat"));
    // (3271557120 + 1) / 10240 = 319488.0001, which truncates to 319488.
    QCOMPARE(appEntries().at(1).llSize, qint64(319488));
    QVERIFY(appEntries().at(1).bIsChecked);
    // An accepted measurement goes on to start exactly one backup job.
    QTRY_COMPARE(startedJobs("Backup"), 1);
}

void TestFragmentApps::resultsAreDroppedUnlessAwaited_data()
{
    QTest::addColumn<bool>("otherTab");
    QTest::addColumn<bool>("afterErase");
    QTest::newRow("scan result, another tab current") << true << false;
    QTest::newRow("scan result, the scan page left") << false << false;
    QTest::newRow("after-erase result, another tab current") << true << true;
}

void TestFragmentApps::resultsAreDroppedUnlessAwaited()
{
    QFETCH(bool, otherTab);
    QFETCH(bool, afterErase);
    connectDevice();
    install();
    // The known starting state is app 0 at 500 and one history group holding 7, so any result the
    // model processed would change them visibly.
    appEntries() = entries({500});
    const DEV_HISTORY_RECORD known = record(kDevice, groupWith({{"WhatsAppSpaceSize", "7"}}));
    m_model->m_vecDevHistory = {known};
    // Either switch to another tab or go back to page 0 of this model; both leave page 1 before
    // the result arrives.
    if (otherTab) {
        m_window->SwitchModel(eOneKeyClearModel);
    } else {
        m_model->SwitchPage(0);
    }
    QSignalSpy measured(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadAppSize);
    if (afterErase) {
        // Page 5 asks for the measurement that follows the erase, as in afterErase.
        m_model->SetFragmentSwitchPage(5);
    } else {
        CController::GetInstance()->PostLoadAppSizeTask(kApps);
    }
    QTRY_COMPARE(measured.count(), 1);
    // The spy only shows that the result was sent. processEvents lets any queued receiving slot
    // run before the checks.
    QCoreApplication::processEvents();

    QCOMPARE(appEntries().size(), 17);
    QCOMPARE(appEntries().at(0).llSize, qint64(500));
    // No tiles were built, because no pass was accepted.
    QCOMPARE(tileCount(m_grid), 0);
    QCOMPARE(m_model->m_vecDevHistory.size(), size_t(1));
    QCOMPARE(m_model->m_vecDevHistory.front().strWhatsAppSpaceSize, QStringLiteral("7"));
    QCOMPARE(startedJobs("Backup"), 0);
}

void TestFragmentApps::afterErase_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<QStringList>("erased"); // the apps of the run, as the erase page lists them
    QTest::addColumn<Group>("stored");
    QTest::newRow("known device: the erased app renewed, the rest kept")
        << true << QStringList{"WhatsApp", "Telegram"}
        << groupWith({{"WhatsAppSpaceSize", "100"},
                      {"KikSpaceSize", "777"},
                      {"SpotifySpaceSize", "888"},
                      {"LastDevUsedSpaceSize", "123"}});
    // A device without a group gets a new one that holds only the renewed size.
    QTest::newRow("new device: the erased app, -1 elsewhere")
        << false << QStringList{"WhatsApp", "Telegram"} << groupWith({{"WhatsAppSpaceSize", "100"}});
    QTest::newRow("known device: WhatsApp ticked but left out of the run keeps its size")
        << true << QStringList{"Telegram"}
        << groupWith({{"WhatsAppSpaceSize", "5"},
                      {"KikSpaceSize", "777"},
                      {"SpotifySpaceSize", "888"},
                      {"LastDevUsedSpaceSize", "123"}});
}

// WhatsApp and Telegram ticked; WhatsApp measured at 100 bytes, Telegram not found, Kik measured
// but not ticked. Only a ticked app that the run erased (one the erase page lists) is renewed. The
// main window later writes the vector to "clean.ini".
void TestFragmentApps::afterErase()
{
    QFETCH(bool, known);
    QFETCH(QStringList, erased);
    QFETCH(Group, stored);
    install();
    std::vector<DEV_HISTORY_RECORD> history{record(QStringLiteral("other"), groupWith({{"WhatsAppSpaceSize", "1"}}))};
    if (known) {
        history.push_back(record(kDevice,
                                 groupWith({{"WhatsAppSpaceSize", "5"},
                                            {"KikSpaceSize", "777"},
                                            {"SpotifySpaceSize", "888"},
                                            {"LastDevUsedSpaceSize", "123"}})));
    }
    // Two ticked apps are measured at 9000000 each, and id 3 at 50, too small to be ticked.
    firstPass(Sizes{{"WhatsApp", 9000000}, {"Telegram", 9000000}, {"Kik", 50}}, history);
    QVERIFY(appEntries().at(0).bIsChecked);
    QVERIFY(appEntries().at(9).bIsChecked);
    QVERIFY(!appEntries().at(3).bIsChecked);

    // m_mapEraseType lists the apps of the run, the same list the erase page shows. Only ticked
    // apps that appear in it are renewed.
    m_model->m_mapEraseType.clear();
    for (const QString &app : erased) {
        m_model->m_mapEraseType.insert(app, true);
    }
    // Page 5 marks the next size result as the after-erase one.
    m_model->SetFragmentSwitchPage(5);
    // In the after-erase measurement, app 0 is now at 100, reported in lower case. Id 9 is absent,
    // so its stored value is not renewed.
    setMeasured(Sizes{{"whatsapp", 100}, {"Kik", 50}});
    m_model->slotAppSizeCallback();

    // An after-erase pass clears the app entries instead of filling them.
    QVERIFY(appEntries().isEmpty());
    // The test writes the vector itself here, in place of the later write by the main window.
    QVERIFY(CommonTools::WriteDevHistoryRecord(m_model->m_vecDevHistory));
    QCOMPARE(storedGroup(kDevice), stored);
    // The other device's group must come back exactly as it went in.
    QCOMPARE(storedGroup(QStringLiteral("other")), groupWith({{"WhatsAppSpaceSize", "1"}}));

    // The flag went with the pass: the next result is a scan's again.
    m_model->SwitchPage(1);
    // With page 1 current, this pass must fill the entries as a scan does.
    firstPass(Sizes{{"WhatsApp", 9000000}}, {});
    QCOMPARE(appEntries().size(), 17);
}

// A device that stays locked for one look: OK has it looked at again and the measurement goes on.
void TestFragmentApps::lockedDeviceOkLooksAgain()
{
    connectDevice();
    install();
    // The simulated device stays locked for one look only, so one prompt appears and then a normal
    // result follows.
    SimControl::setAppScanLockRounds(1);
    // The scripted answer for the prompt: Yes has the device looked at again.
    ModalScript::PushAnswer(ZmMessageBox::eYes);
    m_model->LoadFragmentApp();
    CController::GetInstance()->PostLoadAppSizeTask(kApps);
    QTRY_COMPARE(appEntries().size(), 17);
    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().text.startsWith(QLatin1String("It failed to access your apps.")));
    QTRY_COMPARE(startedJobs("Backup"), 1);
}

// Cancel ends the measurement: the start page with the tabs on, no grid, and the worker free for
// the next job.
void TestFragmentApps::lockedDeviceCancelEndsTheMeasurement()
{
    connectDevice();
    install();
    // Controls are disabled as during a scan, so the tabsUnlocked() check below shows that
    // cancelling turned them back on.
    m_window->SetControlWidgetEnabled(false);
    SimControl::setLocked(true);
    // No is the cancel answer to the unlock prompt.
    ModalScript::PushAnswer(ZmMessageBox::eNo);
    m_model->LoadFragmentApp();
    CController::GetInstance()->PostLoadAppSizeTask(kApps);
    QTRY_COMPARE(currentPage(), 0);
    QVERIFY(tabsUnlocked());
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);

    SimControl::setLocked(false);
    m_model->SwitchPage(1);
    // Now unlocked, a new post must finish with no further prompt. The dialog count stays at one,
    // and the job is taken, so the worker was free.
    CController::GetInstance()->PostLoadAppSizeTask(kApps);
    QTRY_COMPARE(appEntries().size(), 17);
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
}

// The device goes away while the prompt waits for the user: the prompt closes and the worker is
// free for the device's next connection.
void TestFragmentApps::removalClosesTheUnlockPrompt()
{
    connectDevice();
    install();
    SimControl::setLocked(true);
    bool prompted = false;
    QTimer watch;
    // Polls every 10 ms and detaches the device on the first sight of the message box, once only,
    // so the removal happens while the prompt is open.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!prompted && qobject_cast<ZmMessageBox *>(QApplication::activeModalWidget())) {
            prompted = true;
            SimControl::detach(0);
        }
    });
    watch.start(10);
    m_model->LoadFragmentApp();
    CController::GetInstance()->PostLoadAppSizeTask(kApps);
    QTRY_VERIFY(prompted);
    // The prompt must close without any answer being given.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    watch.stop();

    SimControl::setLocked(false);
    // Reconnecting and measuring again shows that the worker takes the next job.
    connectDevice();
    m_window->SwitchModel(eEraseFragmentDataModel);
    m_model->SwitchPage(1);
    CController::GetInstance()->PostLoadAppSizeTask(kApps);
    QTRY_COMPARE(appEntries().size(), 17);
    QTRY_COMPARE(appEntries().at(1).llSize, qint64(319488));
}

void TestFragmentApps::tilesFollowTheEntries()
{
    ZmFragmentAppView page;
    QList<PHOTO_INFO> list = entries({488, 0, 12});
    // Id 2 has a size but is unticked, which tells the enabled state apart from the checked state.
    list[2].bIsChecked = false;
    page.initData(&list);
    QCOMPARE(tileCount(&page), 17);
    QVERIFY(tileBox(&page, 0)->isEnabled());
    QVERIFY(tileBox(&page, 0)->isChecked());
    QVERIFY(!tileBox(&page, 1)->isEnabled());
    QVERIFY(!tileBox(&page, 1)->isChecked());
    QVERIFY(tileBox(&page, 2)->isEnabled());
    QVERIFY(!tileBox(&page, 2)->isChecked());
    QCOMPARE(labelText(tile(&page, 1), "lbAppName"), QStringLiteral("WeChat(0)"));
}

// In the main window the seventeen tiles all show whole without scrolling, and the tick circle
// fills the 20 x 20 box over the icon's corner.
void TestFragmentApps::gridShowsEveryTileWhole()
{
    install();
    firstPass(Sizes{{"WhatsApp", 5000000}}, {});
    m_model->SwitchPage(2);
    QTableWidget *grid = table(m_grid);
    QTRY_VERIFY(grid->isVisible());
    QCOMPARE(tileCount(m_grid), 17);
    // A vertical scroll range of 0 means every row fits without scrolling.
    QCOMPARE(grid->verticalScrollBar()->maximum(), 0);
    for (int id = 0; id < 17; ++id) {
        AppShowWidget *app = tile(m_grid, id);
        // Each tile's rectangle, in viewport coordinates, must lie wholly inside the viewport.
        const QRect shown(app->mapTo(grid->viewport(), QPoint()), app->size());
        QVERIFY2(grid->viewport()->rect().contains(shown), qPrintable(QString::number(id)));
    }
    QCheckBox *box = tileBox(m_grid, 0);
    QStyleOptionButton option;
    option.initFrom(box);
    QCOMPARE(box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).size(), QSize(20, 20));
}

// Unticking every app disables Erase Now, ticking one enables it again; the ticks land in the
// entries; Erase Now asks for the confirmation page.
void TestFragmentApps::eraseNowFollowsTheTicks()
{
    PageHost host(new ZmFragmentAppView);
    auto *page = host.findChild<ZmFragmentAppView *>();
    host.show();
    QList<PHOTO_INFO> list = entries({488, 0, 12});
    page->initData(&list);
    auto *eraseNow = child<ZmCustomNOButton>(page, "pushButton_eraseNow");
    QVERIFY(eraseNow->isEnabled());

    // Unticking id 0 leaves id 2 ticked, so Erase Now stays enabled. Unticking id 2 as well leaves
    // none ticked.
    QTest::mouseClick(tileBox(page, 0), Qt::LeftButton);
    QVERIFY(!list.at(0).bIsChecked);
    QVERIFY(eraseNow->isEnabled());
    QTest::mouseClick(tileBox(page, 2), Qt::LeftButton);
    QVERIFY(!list.at(2).bIsChecked);
    QVERIFY(!eraseNow->isEnabled());
    QTest::mouseClick(tileBox(page, 2), Qt::LeftButton);
    QVERIFY(list.at(2).bIsChecked);
    QVERIFY(eraseNow->isEnabled());

    QSignalSpy erase(page, &ZmFragmentAppView::signalClickedErase);
    QTest::mouseClick(eraseNow, Qt::LeftButton);
    QCOMPARE(erase.count(), 1);
    // The erase signal carries 3, the page the test expects for the confirmation.
    QCOMPARE(erase.first().at(0).toInt(), 3);
}

void TestFragmentApps::eraseNowDisabledWithoutTicks()
{
    ZmFragmentAppView page;
    QList<PHOTO_INFO> list = entries({});
    page.initData(&list);
    QVERIFY(!child<ZmCustomNOButton>(&page, "pushButton_eraseNow")->isEnabled());
}

void TestFragmentApps::back_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("page");
    QTest::newRow("Yes: the start page, tabs on") << int(ZmMessageBox::eYes) << 0;
    QTest::newRow("No: the grid stays") << int(ZmMessageBox::eNo) << 2;
}

void TestFragmentApps::back()
{
    QFETCH(int, answer);
    QFETCH(int, page);
    install();
    firstPass(Sizes{{"WhatsApp", 5000000}}, {});
    m_model->SwitchPage(2);
    QVERIFY(!tabsUnlocked());
    // The scripted answer to the back confirmation below.
    ModalScript::PushAnswer(answer);
    QTest::mouseClick(child<ZmCustomNOButton>(m_grid, "pushButton_back"), Qt::LeftButton);

    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QCOMPARE(ModalScript::ShownDialogs().first().text,
             QStringLiteral("If you go back, the scanning result won't be saved. Are you sure you want to go back?"));
    QCOMPARE(currentPage(), page);
    QCOMPARE(tabsUnlocked(), page == 0);
    // Whichever answer is given, the tick of app 0 stays in the entries.
    QCOMPARE(appEntries().at(0).bIsChecked, true);
}

void TestFragmentApps::shownOnlyWhileCurrent()
{
    install();
    // Before any switch to page 2, the grid does not count as shown.
    QVERIFY(!m_grid->FragmentIsShow());
    m_model->SwitchPage(2);
    QVERIFY(m_grid->FragmentIsShow());
    m_model->SwitchPage(1);
    QVERIFY(!m_grid->FragmentIsShow());
}

void TestFragmentApps::stopButton_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("visible");
    QTest::newRow("in the fragments model") << int(eEraseFragmentDataModel) << false;
    QTest::newRow("another model current") << int(eErasePrivateDataModel) << true;
}

void TestFragmentApps::stopButton()
{
    QFETCH(int, model);
    QFETCH(bool, visible);
    auto *page = new EraseDataView;
    auto *host = qobject_cast<ZmModel *>(stack()->widget(model));
    // Placeholders at pages 1 to 3, so the erase view lands at page index 4.
    for (int i = 1; i < 4; ++i) {
        host->AddWidget(i, new CCustomWidget);
    }
    host->AddWidget(4, page);
    m_window->SwitchModel(ModelIndex(model));
    host->SwitchPage(4);
    // The stop button is hidden only when the erase view runs in the fragments model.
    QCOMPARE(isShown(page, "pushButton_2"), visible);
}

void TestFragmentApps::stopQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("emitted");
    QTest::newRow("Yes") << int(ZmMessageBox::eYes) << 1;
    QTest::newRow("No") << int(ZmMessageBox::eNo) << 0;
}

void TestFragmentApps::stopQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, emitted);
    PageHost host(new EraseDataView);
    auto *page = host.findChild<EraseDataView *>();
    host.show();
    QSignalSpy stop(page, &EraseDataView::signalEraseDataClickedStopBtn);
    ModalScript::PushAnswer(answer);
    QTest::mouseClick(child<ZmCustomNOButton>(page, "pushButton_2"), Qt::LeftButton);
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QCOMPARE(stop.count(), emitted);
    if (emitted) {
        // The stop signal carries 0.
        QCOMPARE(stop.first().at(0).toInt(), 0);
    }
    // The stop button stays shown whatever the answer.
    QVERIFY(isShown(page, "pushButton_2"));
}

void TestFragmentApps::reInitShowsOneMinute()
{
    EraseDataView page;
    page.ReInitCtrl();
    auto *panel = child<ZmProgressBarGif>(&page, "widget_3");
    // Resetting the controls shows the one-minute estimate and starts the progress timer.
    QCOMPARE(labelText(panel, "label_time"), QStringLiteral("About 1 Minute(s)"));
    QVERIFY(panel->IsProcessTimerRunning());
}

void TestFragmentApps::erasePageShowsTheAppTilesWhole_data()
{
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<QStringList>("apps");
    QTest::newRow("first run, one app") << false << QStringList{"WhatsApp"};
    QTest::newRow("first run, two rows of apps") << false << QStringList{"WhatsApp", "WeChat", "Kik", "Viber"};
    QTest::newRow("later run, one app") << true << QStringList{"WhatsApp"};
}

// The run goes from the fill page to the erase page, whose panel has just been filled with the
// ticked apps while hidden: from the moment the page is shown, before any further layout pass, the
// grid is as tall as its entries and shows each of them whole.
void TestFragmentApps::erasePageShowsTheAppTilesWhole()
{
    QFETCH(bool, shownBefore);
    QFETCH(QStringList, apps);
    QMap<QString, bool> selected;
    for (const QString &app : apps) {
        selected.insert(app, true);
    }
    m_window->SwitchModel(eEraseFragmentDataModel);
    auto *pages = m_model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    auto *erase = qobject_cast<EraseDataView *>(pages->widget(4));
    QVERIFY(erase);
    // The "later run" row fills and shows the erase page once before the run under test.
    if (shownBefore) {
        erase->ResetFragmentData(eEraseFragmentDataModel, &selected);
        m_model->SwitchPage(4);
        QTRY_VERIFY(erase->isVisible());
    }
    // Page 7 moves away from the erase page, so the next fill happens while the page is hidden.
    m_model->SwitchPage(7);
    auto *panel = erase->findChild<CEraseDataWid *>();
    QVERIFY(panel);
    erase->ResetFragmentData(eEraseFragmentDataModel, &selected);

    // The checks follow at once, with no event processing, so they see the layout as it is at the
    // moment the page is shown.
    m_model->SwitchPage(4);

    QWidget *grid = child<QGridLayout>(panel, "gridLayout")->parentWidget();
    const QList<QLabel *> entries = grid->findChildren<QLabel *>();
    // The panel's grid holds three labels per app.
    QCOMPARE(entries.size(), 3 * apps.size());
    for (QLabel *entry : entries) {
        QVERIFY2(grid->rect().contains(entry->geometry()),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a grid %6 high")
                                .arg(entry->text().isEmpty() ? QStringLiteral("a picture") : entry->text())
                                .arg(entry->x())
                                .arg(entry->y())
                                .arg(entry->width())
                                .arg(entry->height())
                                .arg(grid->height())));
    }
}

void TestFragmentApps::screenshots()
{
    auto *grid = new ZmFragmentAppView;
    PageHost gridHost(grid);
    QList<PHOTO_INFO> list = entries({488, 319488, 0, 307, 0, 0, 585, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0});
    // Id 8 has a size but is unticked, so the picture includes an enabled, unticked tile.
    list[8].bIsChecked = false;
    grid->initData(&list);
    gridHost.ShowAndSave(QStringLiteral("fragment_app_grid.png"));

    auto *erase = new EraseDataView;
    PageHost eraseHost(erase);
    QMap<QString, bool> selected{{"WhatsApp", true}, {"WeChat", true}, {"Kik", true}, {"Chrome", true}};
    erase->SetNextStepText(QStringLiteral("Next Process: Analyze Data"));
    erase->ReInitCtrl();
    erase->ResetFragmentData(eEraseFragmentDataModel, &selected);
    eraseHost.ShowAndSave(QStringLiteral("fragment_erase_page.png"));
    // The grid host must still be visible after the second host is shown and saved.
    QVERIFY(gridHost.isVisible());
}

QTEST_MAIN(TestFragmentApps)
#include "tst_fragmentapps.moc"
