// Erase Private Fragments from end to end: the real main window against the simulated demo iPhone,
// from the start page through the app-size measurement, the backup, the app grid and the
// confirmation to the fill passes, the app erases, the after-erase measurement, the restore and the
// device's restart, the finished page and the remembered sizes; and what failures, stops, a removed
// device and leaving the tab do to a run.

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/ErasePages/CompleteEraseView.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "CommonModule/ResultBrowser/ScanAnalyzeView.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "EraseFragmentData/AppShowWidget.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "EraseFragmentData/ZmFragmentAppView.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "MainWindowTabs.h"
#include "MessageBoxAnswer.h"
#include "Platform/ProcessControl.h"
#include "ScanRunFixture.h"
#include "ScreenShot.h"
#include "WorkerGate.h"

#include <SimControl.h>
#include <SimPrivateControl.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using ScanRun::child;
using ScanRun::deletionPicture;
using ScanRun::eraseOperations;
using ScanRun::Held;
using ScanRun::held;
using ScanRun::kRunTimeoutMs;
using ScanRun::startedJobs;

// The chat apps whose deleted records the phone erases by an erase of their own.
struct ChatApp
{
    const char *name;
    SimControl::Category category;
};
const ChatApp kChatApps[] = {{"WhatsApp", SimControl::Category::WhatsApp},
                             {"WeChat", SimControl::Category::WeChat},
                             {"Kik", SimControl::Category::Kik},
                             {"Viber", SimControl::Category::Viber},
                             {"LINE", SimControl::Category::Line}};

// The chat app named app; null for the other apps.
const ChatApp *chatApp(const QString &app)
{
    const auto chat = std::find_if(std::begin(kChatApps), std::end(kChatApps),
                                   [&app](const ChatApp &chat) { return app == QLatin1String(chat.name); });
    return chat == std::end(kChatApps) ? nullptr : &*chat;
}

bool isChatApp(const QString &app)
{
    return chatApp(app) != nullptr;
}

// The records of the chat apps the phone holds now, by app.
QMap<QString, Held> heldChats()
{
    QMap<QString, Held> chats;
    for (const ChatApp &chat : kChatApps) {
        chats.insert(QLatin1String(chat.name), held(chat.category));
    }
    return chats;
}

// The erase of one operation as the phone ran it; an empty record unless it ran exactly once.
SimControl::EraseRecord erased(const char *operation)
{
    std::vector<SimControl::EraseRecord> found;
    for (const SimControl::EraseRecord &record : SimControl::eraseLog()) {
        if (record.operation == operation) {
            found.push_back(record);
        }
    }
    return found.size() == 1 ? found.front() : SimControl::EraseRecord();
}

// The app's remembered size in a device group of "clean.ini".
QString rememberedSize(DEV_HISTORY_RECORD &record, const QString &app)
{
    QString key = app == QLatin1String("LINE") ? QStringLiteral("Line") : app;
    key.replace(QLatin1String("YouTube"), QLatin1String("Youtube"));
    const QString *value = CommonTools::DevHistoryValue(record, key + QLatin1String("SpaceSize"));
    return value ? *value : QString();
}

// The device jobs of the erase run: everything after the scan's backup.
QStringList eraseRunJobs()
{
    const QStringList jobs = startedJobs();
    const int backup = jobs.lastIndexOf(QStringLiteral("Backup"));
    return backup < 0 ? jobs : QStringList(jobs.mid(backup + 1));
}

QList<PHOTO_INFO> appEntries()
{
    return CGlobalData::GetInstance()->m_obLFragmentApp;
}

// The shown fragment value of the app in the grid's entries, -1 when it has no entry.
qint64 shownValue(const QString &app)
{
    for (const PHOTO_INFO &entry : appEntries()) {
        if (entry.strName == app) {
            return entry.llSize;
        }
    }
    return -1;
}

// The percentage the fill page shows ("37 %").
int shownFillPercent(QWidget *fillPage)
{
    QString text = child<QLabel>(fillPage, "label")->text();
    text.remove(QLatin1Char('%'));
    return text.trimmed().toInt();
}

} // namespace

class TestFragmentsRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullRun_data();
    void fullRun();
    void unreadableChatApp_data();
    void unreadableChatApp();
    void backupFailure_data();
    void backupFailure();
    void fillFailureEndsOnTheFailurePage();
    void appEraseFailure_data();
    void appEraseFailure();
    void fastReconnectionStaysFinished();
    void stopOnTheAnalysisPage();
    void stopWithLockNoticePending();
    void stopOnTheFillPage();
    void stopOnTheRestorePage_data();
    void stopOnTheRestorePage();
    void queuedErasesStayAfterTheRunEnds_data();
    void queuedErasesStayAfterTheRunEnds();
    void lockedAtTheMeasurementAfterTheErase();
    void removal_data();
    void removal();
    void leavingTheGridAsks_data();
    void leavingTheGridAsks();
    void screenshots();

private:
    QStackedWidget *pages() const
    {
        return m_model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }
    int page() const { return pages()->currentIndex(); }
    // The check box of the app's tile in the grid; null when the app has no tile.
    QCheckBox *appBox(const QString &app) const;
    // The start page's Scan: measurement and backup run, and the app grid shows. The phone is
    // unlocked first, as a user does: right after a run's finished page it may not yet have
    // unlocked after its restart, and its backup would be refused.
    void scan(bool saveScreens = false);
    // Ticks exactly the given apps in the grid and goes on with Erase Now to the confirmation.
    void tick(const QStringList &apps);
    // Level (0 High, 1 Medium, 2 Low), typed word and Continue on the confirmation page.
    void confirm(int level, bool saveScreens = false);
    void startRun(const QStringList &apps, int level);
    // The window closed and opened anew in language, the demo phone connected.
    void reopenIn(const QString &language);
    QList<ModalScript::Shown> runDialogs() const { return ModalScript::ShownDialogs().mid(m_startDialogs); }

    ScanRun::Window m_window;
    MainView *m_view = nullptr;
    ZmEraseFragmentDataModel *m_model = nullptr;
    ProcessControl::Double m_processes;
    int m_startDialogs = 0;
};

void TestFragmentsRun::initTestCase()
{
    ScanRun::Window::initTestCase(&m_processes);
}

void TestFragmentsRun::init()
{
    m_window.init();
    m_view = m_window.view();
    m_model = ZmEraseFragmentDataModel::GetInstance();
    QVERIFY(m_model);
    m_model->SetWaitInterval(0);
    m_startDialogs = 0;
}

void TestFragmentsRun::cleanup()
{
    m_view = nullptr;
    m_model = nullptr;
    m_window.cleanup();
}

void TestFragmentsRun::scan(bool saveScreens)
{
    QTest::mouseClick(mainWindowTabs(m_view)->GetTabBtnPointer(eEraseFragmentDataModel), Qt::LeftButton);
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eEraseFragmentDataModel));
    QCOMPARE(page(), 0);
    if (saveScreens) {
        saveScreenIfAsked(m_view, QStringLiteral("fragments_run_1_start.png"));
    }
    SimControl::setLocked(false);
    QTest::mouseClick(child<ZmCustomNOButton>(pages()->widget(0), "pushButton_scan"), Qt::LeftButton);
    QCOMPARE(page(), 1);
    QVERIFY(!allTabsEnabled(m_view));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 2, kRunTimeoutMs);
    QVERIFY(allTabsEnabled(m_view));
    QCOMPARE(appEntries().size(), 17);
}

QCheckBox *TestFragmentsRun::appBox(const QString &app) const
{
    auto *table = child<QTableWidget>(m_model->pFragmentAppView, "tableWidget");
    for (const PHOTO_INFO &entry : appEntries()) {
        if (entry.strName == app) {
            auto *tile = qobject_cast<AppShowWidget *>(table->cellWidget(int(entry.nID) / 5, int(entry.nID) % 5));
            return tile ? child<QCheckBox>(tile, "checkBox") : nullptr;
        }
    }
    return nullptr;
}

void TestFragmentsRun::tick(const QStringList &apps)
{
    ZmFragmentAppView *grid = m_model->pFragmentAppView;
    for (const PHOTO_INFO &entry : appEntries()) {
        QCheckBox *box = appBox(entry.strName);
        QVERIFY2(box, qPrintable(entry.strName));
        const bool wanted = apps.contains(entry.strName);
        QVERIFY2(!wanted || box->isEnabled(), qPrintable(entry.strName + QStringLiteral(" has no fragments")));
        if (box->isChecked() != wanted) {
            box->click();
        }
    }
    for (const PHOTO_INFO &entry : appEntries()) {
        QCOMPARE(entry.bIsChecked, apps.contains(entry.strName));
    }
    QTest::mouseClick(child<QPushButton>(grid, "pushButton_eraseNow"), Qt::LeftButton);
    QCOMPARE(page(), 3);
}

void TestFragmentsRun::confirm(int level, bool saveScreens)
{
    EraseSafeConfirm *page3 = m_model->pEraseSafeConfirm;
    SafeLevelSettingDialog::SetNextAnswer(level);
    emit child<QLabel>(page3, "label_level_link")->linkActivated(QStringLiteral("level"));
    QTest::keyClicks(child<QLineEdit>(page3, "lineEdit"), QStringLiteral("delete"));
    if (saveScreens) {
        saveScreenIfAsked(m_view, QStringLiteral("fragments_run_3_confirm.png"));
    }
    clickAnswering(ZmMessageBox::eYes, child<ZmCustomNOButton>(page3, "EraseNowBtn"));
    m_startDialogs = ModalScript::ShownDialogs().size();
    QCOMPARE(page3->m_nFillTimes, 2 - level);
    QVERIFY(!anyTabEnabled(m_view, eEraseFragmentDataModel));
}

void TestFragmentsRun::startRun(const QStringList &apps, int level)
{
    scan();
    tick(apps);
    confirm(level);
}

void TestFragmentsRun::reopenIn(const QString &language)
{
    cleanup();
    m_window.setLanguage(QStringLiteral(ORLIX_BIN_DIR "/") + language + QStringLiteral(".qm"), language);
    init();
    m_window.setLanguage(QString(), QString());
}

void TestFragmentsRun::fullRun_data()
{
    QTest::addColumn<QStringList>("apps");
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("jobs");
    QTest::addColumn<QList<int>>("pagesSeen");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("note");     // the finished page's row under its sentence; empty: hidden
    QTest::addColumn<QString>("sentence"); // the finished page's sentence
    QTest::addColumn<bool>("animation");   // whether the finished page shows its success animation
    QTest::addColumn<QString>("question"); // the last question before the erase, its minutes as N

    const QString restore = QStringLiteral("Restore:1");
    const QString connect = QStringLiteral("Connect");
    const QString measure = QStringLiteral("AppScan");
    const QString fill = QStringLiteral("FillData");
    const QString english = QStringLiteral("English");
    const QString german = QStringLiteral("German");
    const QString wechatLoad = QStringLiteral("WeChat:LoadData");
    const QString noteOfSnapchat = QStringLiteral("These apps were not erased at the Low level: Snapchat. "
                                                  "Choose Medium or High to overwrite their remnants.");
    const QString completely = QStringLiteral("Selected data have been erased completely.");
    const QString question = QStringLiteral("It will need about N minutes to erase data. If you stop when erasing, it "
                                            "may damage your device.  Are you sure to continue?");
    QTest::newRow("Low, WhatsApp: measured after its erase")
        << QStringList{"WhatsApp"} << 2 << QStringList{"WhatsApp:EraseDeletedRecords", measure, restore, connect}
        << QList<int>{4, 5, 9} << english << QString() << completely << true << question;
    QTest::newRow("Low, only Snapchat: measurement and restore at once")
        << QStringList{"Snapchat"} << 2 << QStringList{measure, restore, connect} << QList<int>{4, 5, 9} << english
        << noteOfSnapchat << QStringLiteral("No selected app was erased.") << false
        << QStringLiteral("It will need about N minutes to erase data. At the Low level these apps are not erased: "
                          "Snapchat. If you stop when erasing, it may damage your device.  Are you sure to continue?");
    QTest::newRow("Low, only Snapchat, in German")
        << QStringList{"Snapchat"} << 2 << QStringList{measure, restore, connect} << QList<int>{4, 5, 9} << german
        << QStringLiteral("Diese Apps wurden auf der niedrigen Stufe nicht gelöscht: Snapchat. Wählen Sie die mittlere "
                          "oder hohe Stufe, um ihre Reste zu überschreiben.")
        << QStringLiteral("Keine der ausgewählten Apps wurde gelöscht.") << false
        << QStringLiteral(
               "Das Löschen der Daten dauert etwa N Minuten. Auf der niedrigen Stufe werden diese Apps nicht "
               "gelöscht: Snapchat. Wenn Sie das Löschen abbrechen, kann Ihr Gerät Schaden nehmen.  Möchten "
               "Sie wirklich fortfahren?");
    QTest::newRow("Low, every app: the chat apps erased, the others named")
        << QStringList{"WhatsApp", "WeChat",  "Snapchat", "Kik",      "Spotify",  "Instagram",
                       "Facebook", "Twitter", "YouTube",  "Telegram", "Viber",    "Skype",
                       "Chrome",   "LINE",    "Firefox",  "Tango",    "Messenger"}
        << 2
        << QStringList{"WhatsApp:EraseDeletedRecords",
                       wechatLoad,
                       wechatLoad,
                       wechatLoad,
                       wechatLoad,
                       "Kik:EraseDeletedRecords",
                       "Viber:LoadData",
                       "Line:EraseDeletedRecords",
                       "WeChat:EraseDeletedRecords",
                       "WeChat:EraseDeletedRecords",
                       "WeChat:EraseDeletedRecords",
                       "Viber:EraseDeletedRecords",
                       measure,
                       restore,
                       connect}
        << QList<int>{4, 5, 9} << english
        << QStringLiteral("These apps were not erased at the Low level: Snapchat, Spotify, Instagram, Facebook, "
                          "Twitter, YouTube, Telegram, Skype, Chrome, Firefox, Tango, Messenger. Choose Medium or High "
                          "to overwrite their remnants.")
        << QStringLiteral("Selected data have been erased, except for the apps named below.") << true
        << QStringLiteral("It will need about N minutes to erase data. At the Low level these apps are not erased: "
                          "Snapchat, Spotify, Instagram, Facebook, Twitter, YouTube, Telegram, Skype, Chrome, Firefox, "
                          "Tango, Messenger. If you stop when erasing, it may damage your device.  Are you sure to "
                          "continue?");
    QTest::newRow("Medium, Viber: one pass first")
        << QStringList{"Viber"} << 1
        << QStringList{fill, "Viber:LoadData", "Viber:EraseDeletedRecords", measure, restore, connect}
        << QList<int>{7, 4, 5, 9} << english << QString() << completely << true << question;
    QTest::newRow("Medium, only Snapchat: one pass, listed and renewed")
        << QStringList{"Snapchat"} << 1 << QStringList{fill, measure, restore, connect} << QList<int>{7, 4, 5, 9}
        << english << QString() << completely << true << question;
    QTest::newRow("High, WhatsApp and Kik: two passes first")
        << QStringList{"WhatsApp", "Kik"} << 0
        << QStringList{fill, fill, "WhatsApp:EraseDeletedRecords", "Kik:EraseDeletedRecords", measure, restore, connect}
        << QList<int>{7, 4, 5, 9} << english << QString() << completely << true << question;
}

// The whole run: the question before it, the device jobs in their order, the pages shown, the fill
// page's progress split over the passes, what the phone holds afterwards, the apps the erase page
// listed, the finished page's sentence and word on the apps left out, "clean.ini" renewed after the
// restart, and a second scan without fragments for the erased apps while the others keep theirs.
//
// An app is erased when it has an erase of its own (the chat apps) or when a fill pass runs; at Low
// the other ticked apps are left as they are, and the run says so before and after.
void TestFragmentsRun::fullRun()
{
    QFETCH(QStringList, apps);
    QFETCH(int, level);
    QFETCH(QStringList, jobs);
    QFETCH(QList<int>, pagesSeen);
    QFETCH(QString, language);
    QFETCH(QString, note);
    QFETCH(QString, sentence);
    QFETCH(bool, animation);
    QFETCH(QString, question);
    if (language != QLatin1String("English")) {
        reopenIn(language);
    }
    const auto isErased = [&](const QString &app) { return apps.contains(app) && (level < 2 || isChatApp(app)); };

    scan();
    const QList<PHOTO_INFO> scanned = appEntries();
    const QMap<QString, Held> chatsBefore = heldChats();
    tick(apps);
    QSignalSpy visited(pages(), &QStackedWidget::currentChanged);
    // The fill page's percentage at each progress report, by pass.
    QList<int> firstPass;
    QList<int> secondPass;
    int passesDone = 0;
    QWidget *fillPage = pages()->widget(7);
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal, this, [&](int type, int) {
        if (type == 14) {
            ++passesDone;
        } else if (type == 18) {
            (passesDone == 0 ? firstPass : secondPass) << shownFillPercent(fillPage);
        }
    });
    SimControl::setStepDelay(5);
    confirm(level);
    QVERIFY(!ModalScript::ShownDialogs().isEmpty());
    QString asked = ModalScript::ShownDialogs().last().text;
    QCOMPARE(asked.replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("N")), question);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);
    disconnect(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal, this, nullptr);

    QCOMPARE(eraseRunJobs(), jobs);
    QList<int> seen;
    for (const QList<QVariant> &change : visited) {
        seen << change.at(0).toInt();
    }
    QCOMPARE(seen, pagesSeen);
    QVERIFY(allTabsEnabled(m_view));
    QVERIFY(!MainView::m_bIsRestarting);
    QVERIFY(runDialogs().isEmpty());
    if (level == 0) {
        QVERIFY(!firstPass.isEmpty() && !secondPass.isEmpty());
        QVERIFY2(*std::max_element(firstPass.begin(), firstPass.end()) <= 50,
                 qPrintable(QString::number(firstPass.last())));
        QVERIFY(*std::min_element(secondPass.begin(), secondPass.end()) >= 50);
        QVERIFY(*std::max_element(secondPass.begin(), secondPass.end()) <= 99);
    }

    // The phone: a ticked chat app lost its deleted records and kept the others; a cleared one kept
    // them all.
    for (const ChatApp &chat : kChatApps) {
        const QString app = QLatin1String(chat.name);
        const Held before = chatsBefore.value(app);
        QVERIFY2(before.deleted > 0, chat.name);
        QCOMPARE(held(chat.category), (Held{apps.contains(app) ? 0 : before.deleted, before.existing}));
    }
    // Viber's erase is handed the conversations that hold its deleted messages.
    if (apps.contains(QStringLiteral("Viber"))) {
        const SimControl::EraseRecord viber = erased("Viber:EraseDeletedRecords");
        QCOMPARE(viber.given, size_t(3));
        QCOMPARE(viber.ignored, size_t(0));
        QCOMPARE(int(viber.erased), chatsBefore.value(QStringLiteral("Viber")).deleted);
    }
    // The erase page listed exactly the apps erased; the finished page names the ticked ones left.
    for (const QString &app : apps) {
        QVERIFY2(m_model->m_mapEraseType.contains(app) == isErased(app), qPrintable(app));
    }
    QCOMPARE(child<QLabel>(pages()->widget(9), "label_row1")->text(), sentence);
    QCOMPARE(child<QLabel>(pages()->widget(9), "label_image")->isVisible(), animation);
    auto *noteText = child<QLabel>(pages()->widget(9), "labelNoteText");
    QCOMPARE(noteText->isVisible(), !note.isEmpty());
    QCOMPARE(child<QLabel>(pages()->widget(9), "labelNoteIcon")->isVisible(), !note.isEmpty());
    if (!note.isEmpty()) {
        QCOMPARE(noteText->text(), note);
        saveScreenIfAsked(m_view,
                          QStringLiteral("fragments_low_finished_%1_apps_%2.png").arg(apps.size()).arg(language));
    }

    // The remembered sizes were written for the erased apps, and the run's list was emptied.
    QVERIFY(m_model->m_vecDevHistory.empty());
    std::vector<DEV_HISTORY_RECORD> stored;
    CommonTools::ReadDevHistoryRecord(stored);
    QCOMPARE(stored.size(), size_t(1));
    QCOMPARE(stored.front().strGroupName, CGlobalData::GetInstance()->DeviceDetail().strDeviceID);
    for (const PHOTO_INFO &entry : scanned) {
        QVERIFY2((rememberedSize(stored.front(), entry.strName) != QLatin1String("-1")) == isErased(entry.strName),
                 qPrintable(entry.strName));
    }

    // Done leads back to the start page; a second scan finds nothing new in the erased apps, and
    // the others show what they showed before.
    QTest::mouseClick(child<QPushButton>(pages()->widget(9), "pushButton_done"), Qt::LeftButton);
    QCOMPARE(page(), 0);
    scan();
    for (const PHOTO_INFO &entry : scanned) {
        QVERIFY2(entry.llSize > 0, qPrintable(entry.strName));
        QCOMPARE(shownValue(entry.strName), isErased(entry.strName) ? qint64(0) : entry.llSize);
    }
}

void TestFragmentsRun::unreadableChatApp_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("deleted"); // the app's deleted records on the demo phone
    QTest::addColumn<QStringList>("apps");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("note");

    QTest::newRow("Viber, at Low with WhatsApp and Snapchat: both notes")
        << QStringLiteral("Viber") << int(SimControl::Category::Viber) << 12
        << QStringList{"WhatsApp", "Snapchat", "Viber"} << 2
        << QStringLiteral("Selected data have been erased, except for the apps named below.")
        << QStringLiteral("These apps were not erased at the Low level: Snapchat. Choose Medium or High to overwrite "
                          "their remnants. These apps could not be read and were not erased: Viber.");
    QTest::newRow("WeChat alone, at Medium: nothing erased")
        << QStringLiteral("WeChat") << int(SimControl::Category::WeChat) << 28 << QStringList{"WeChat"} << 1
        << QStringLiteral("No selected app was erased.")
        << QStringLiteral("These apps could not be read and were not erased: WeChat.");
}

// A ticked Viber or WeChat that its load cannot read (on a phone: a database the library cannot
// open) is not erased: its deleted records stay, no erase of it runs, its remembered size is not
// renewed, so the next scan still shows its fragments, and the finished page says so. Once it can be
// read again, a run erases it, and the finished page shows its success again.
void TestFragmentsRun::unreadableChatApp()
{
    QFETCH(QString, app);
    QFETCH(int, category);
    QFETCH(int, deleted);
    QFETCH(QStringList, apps);
    QFETCH(int, level);
    QFETCH(QString, sentence);
    QFETCH(QString, note);
    const auto chat = SimControl::Category(category);
    const auto eraseOfTheApp = [&app] {
        return eraseOperations().filter(QRegularExpression(QLatin1Char('^') + app + QLatin1Char(':'))).size();
    };
    QWidget *finished = pages()->widget(9);

    SimControl::setNullPrivateJob(chat, SimControl::PrivateOp::Load, true);
    scan();
    const qint64 shownBefore = shownValue(app);
    QVERIFY(shownBefore > 0);
    QCOMPARE(held(chat).deleted, deleted);
    tick(apps);
    confirm(level);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);
    QVERIFY(runDialogs().isEmpty());
    QCOMPARE(held(chat).deleted, deleted);
    QCOMPARE(eraseOfTheApp(), 0);
    if (apps.contains(QStringLiteral("WhatsApp"))) {
        QCOMPARE(held(SimControl::Category::WhatsApp).deleted, 0);
    }
    QVERIFY(!m_model->m_mapEraseType.contains(app));
    QCOMPARE(child<QLabel>(finished, "label_row1")->text(), sentence);
    QCOMPARE(child<QLabel>(finished, "label_image")->isVisible(), apps.size() > 1);
    QVERIFY(child<QLabel>(finished, "labelNoteText")->isVisible());
    QCOMPARE(child<QLabel>(finished, "labelNoteText")->text(), note);
    std::vector<DEV_HISTORY_RECORD> stored;
    CommonTools::ReadDevHistoryRecord(stored);
    QCOMPARE(stored.size(), size_t(1));
    QCOMPARE(rememberedSize(stored.front(), app), QStringLiteral("-1"));

    QTest::mouseClick(child<QPushButton>(finished, "pushButton_done"), Qt::LeftButton);
    scan();
    QCOMPARE(shownValue(app), shownBefore);

    // Readable again, the app alone: erased, and the page tells the success as ever.
    SimControl::setNullPrivateJob(chat, SimControl::PrivateOp::Load, false);
    tick({app});
    confirm(level);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);
    QCOMPARE(held(chat).deleted, 0);
    QVERIFY(eraseOfTheApp() > 0);
    QCOMPARE(child<QLabel>(finished, "label_row1")->text(),
             QStringLiteral("Selected data have been erased completely."));
    QVERIFY(child<QLabel>(finished, "label_image")->isVisible());
    QVERIFY(!child<QLabel>(finished, "labelNoteText")->isVisible());
    stored.clear();
    CommonTools::ReadDevHistoryRecord(stored);
    QVERIFY(rememberedSize(stored.front(), app) != QLatin1String("-1"));
}

void TestFragmentsRun::backupFailure_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("box");
    QTest::newRow("1003: cancelled, no box") << 1003 << false;
    QTest::newRow("-10: the iTunes text") << -10 << true;
    QTest::newRow("12345: the iTunes text") << 12345 << true;
}

// A failed backup returns to the start page; every code but the cancellation's is told, unknown
// ones with the iTunes text and their own code.
void TestFragmentsRun::backupFailure()
{
    QFETCH(int, code);
    QFETCH(bool, box);
    SimControl::setFailure(SimControl::Job::Backup, code);
    if (box) {
        ModalScript::PushAnswer(ZmMessageBox::eOK);
    }
    QTest::mouseClick(mainWindowTabs(m_view)->GetTabBtnPointer(eEraseFragmentDataModel), Qt::LeftButton);
    QTest::mouseClick(child<ZmCustomNOButton>(pages()->widget(0), "pushButton_scan"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(startedJobs().contains(QStringLiteral("Backup")), kRunTimeoutMs);
    QTRY_COMPARE(page(), 0);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), box ? 1 : 0);
    if (box) {
        QCOMPARE(shown[0].title, QStringLiteral("Data Analysis Failed"));
        QVERIFY2(shown[0].text.startsWith(QLatin1String("There may be unknown error with your iTunes.")),
                 qPrintable(shown[0].text));
        QVERIFY(shown[0].text.endsWith(QStringLiteral("(Error code: %1)").arg(code)));
        QVERIFY(allTabsEnabled(m_view));
    }
    QCOMPARE(page(), 0);
}

// A failing fill pass ends on the failure page with the tabs enabled; no app erase and no restore
// follow.
void TestFragmentsRun::fillFailureEndsOnTheFailurePage()
{
    SimControl::setFailure(SimControl::Job::FillData, 9);
    startRun({QStringLiteral("WhatsApp")}, 1);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 8, kRunTimeoutMs);
    QVERIFY(allTabsEnabled(m_view));
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(eraseRunJobs(), QStringList{QStringLiteral("FillData")});
    QVERIFY(runDialogs().isEmpty());
    QCOMPARE(page(), 8);
}

void TestFragmentsRun::appEraseFailure_data()
{
    QTest::addColumn<QStringList>("apps");
    QTest::addColumn<QString>("failed");     // the chat app whose erase fails
    QTest::addColumn<bool>("everyCategory"); // the failure set for the erases of every category
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("jobs");

    const QString measure = QStringLiteral("AppScan");
    const QString restore = QStringLiteral("Restore:1");
    const QString connect = QStringLiteral("Connect");
    const QString fill = QStringLiteral("FillData");
    QTest::newRow("Low, WhatsApp fails") << QStringList{"WhatsApp"} << QStringLiteral("WhatsApp") << true << 2
                                         << QStringList{"WhatsApp:EraseDeletedRecords", measure, restore, connect};
    QTest::newRow("Medium, Kik fails, WhatsApp is erased")
        << QStringList{"WhatsApp", "Kik"} << QStringLiteral("Kik") << false << 1
        << QStringList{fill, "WhatsApp:EraseDeletedRecords", "Kik:EraseDeletedRecords", measure, restore, connect};
}

// An app erase task that fails does not end the run early: the after-erase measurement, the restore
// and the restart run as usual, but the run ends on the failure page ("Operation error"), not on
// "Selected data have been erased completely.". The failed app keeps its deleted records and its
// remembered size, so that once its erase works again the next scan shows its fragments as before;
// an app erased beside it is renewed.
void TestFragmentsRun::appEraseFailure()
{
    QFETCH(QStringList, apps);
    QFETCH(QString, failed);
    QFETCH(bool, everyCategory);
    QFETCH(int, level);
    QFETCH(QStringList, jobs);
    const ChatApp *chat = chatApp(failed);
    QVERIFY(chat);
    const auto failure = [everyCategory, chat](int code) {
        if (everyCategory) {
            SimControl::setEraseFailure(code);
        } else {
            SimControl::setCategoryEraseFailure(chat->category, code);
        }
    };
    failure(everyCategory ? -36 : 5);
    scan();
    const qint64 failedShown = shownValue(failed);
    QVERIFY(failedShown > 0);
    const Held failedHeld = held(chat->category);
    QVERIFY(failedHeld.deleted > 0);
    tick(apps);
    confirm(level);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 8 || page() == 9, kRunTimeoutMs);
    QCOMPARE(page(), 8);
    QCOMPARE(eraseRunJobs(), jobs);
    QCOMPARE(child<QLabel>(pages()->widget(8), "label_title")->text(), QStringLiteral("Operation error"));
    // The fill is named among what may not have been erased only when the run had fill passes.
    QCOMPARE(child<QLabel>(pages()->widget(8), "label_warnning3")->isVisible(), level < 2);
    QVERIFY(child<QLabel>(pages()->widget(8), "label_5")->isVisible());
    QVERIFY(allTabsEnabled(m_view));
    QVERIFY(!MainView::m_bIsRestarting);
    QVERIFY(runDialogs().isEmpty());
    saveScreenIfAsked(m_view, QStringLiteral("fragments_erase_failure_%1.png").arg(failed.toLower()));
    QCOMPARE(held(chat->category), failedHeld);
    // This test's home starts without remembered sizes: the failed app still has none.
    std::vector<DEV_HISTORY_RECORD> stored;
    CommonTools::ReadDevHistoryRecord(stored);
    QCOMPARE(stored.size(), size_t(1));
    for (const QString &app : apps) {
        QVERIFY2((rememberedSize(stored.front(), app) == QLatin1String("-1")) == (app == failed), qPrintable(app));
    }
    QTest::mouseClick(child<QPushButton>(pages()->widget(8), "pushButton_home"), Qt::LeftButton);
    QCOMPARE(page(), 0);

    failure(0);
    scan();
    QCOMPARE(shownValue(failed), failedShown);
    QVERIFY(appBox(failed) && appBox(failed)->isEnabled());
    for (const QString &app : apps) {
        if (app != failed) {
            QCOMPARE(shownValue(app), qint64(0));
        }
    }
}

// The device is back from its restart before the wait for the restore page ends: the finished page
// stays, and the wait does not bring back the restore page, where nothing would follow.
void TestFragmentsRun::fastReconnectionStaysFinished()
{
    const int waitMs = 3000;
    m_model->SetWaitInterval(waitMs);
    SimControl::setStepDelay(1);
    QSignalSpy visited(pages(), &QStackedWidget::currentChanged);
    QElapsedTimer sinceErase;
    startRun({QStringLiteral("Snapchat")}, 2);
    sinceErase.start();
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);
    if (sinceErase.elapsed() >= waitMs) {
        QSKIP("the run took longer than the wait: nothing to look at");
    }
    // Negative check: give the pending wait the time to end.
    QTest::qWait(waitMs - int(sinceErase.elapsed()) + 500);
    QCOMPARE(page(), 9);
    QCOMPARE(visited.last().at(0).toInt(), 9);
    QVERIFY(allTabsEnabled(m_view));
}

// Stop while the backup runs: the start page after the page's return, the tabs enabled, and the
// backup cancelled before it reported.
void TestFragmentsRun::stopOnTheAnalysisPage()
{
    auto *analyze = qobject_cast<ScanAnalyzeView *>(pages()->widget(1));
    analyze->SetReturnDelay(0);
    SimControl::setStepDelay(50);
    QTest::mouseClick(mainWindowTabs(m_view)->GetTabBtnPointer(eEraseFragmentDataModel), Qt::LeftButton);
    QTest::mouseClick(child<ZmCustomNOButton>(pages()->widget(0), "pushButton_scan"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(startedJobs().contains(QStringLiteral("Backup")), kRunTimeoutMs);
    clickAnswering(ZmMessageBox::eYes, child<QPushButton>(analyze, "pushButton_2"));
    QTRY_COMPARE(page(), 0);
    QVERIFY(allTabsEnabled(m_view));
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 0);
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
}

// Stop before the measurement reported: its lock notice is answered "cancel" without a prompt, its
// result builds no grid and posts no backup, and the next scan runs as usual.
void TestFragmentsRun::stopWithLockNoticePending()
{
    auto *analyze = qobject_cast<ScanAnalyzeView *>(pages()->widget(1));
    analyze->SetReturnDelay(200);
    SimControl::setAppScanLockRounds(1);
    QSignalSpy measured(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadAppSize);
    QTest::mouseClick(mainWindowTabs(m_view)->GetTabBtnPointer(eEraseFragmentDataModel), Qt::LeftButton);
    QTest::mouseClick(child<ZmCustomNOButton>(pages()->widget(0), "pushButton_scan"), Qt::LeftButton);
    clickAnswering(ZmMessageBox::eYes, child<QPushButton>(analyze, "pushButton_2"));
    QVERIFY(analyze->IsReturning());
    QTRY_VERIFY_WITH_TIMEOUT(measured.count() == 1, kRunTimeoutMs);
    QTRY_COMPARE(page(), 0);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(ModalScript::ShownDialogs().size(), 1); // the stop question alone
    QVERIFY(!startedJobs().contains(QStringLiteral("Backup")));
    QVERIFY(appEntries().isEmpty());
    QVERIFY(allTabsEnabled(m_view));

    SimControl::setAppScanLockRounds(0);
    scan();
    QCOMPARE(startedJobs().count(QStringLiteral("AppScan")), 2);
}

// Stop during the first of two fill passes: the stopped page; the pass's end that follows posts
// neither a second pass nor an erase task nor the restore.
void TestFragmentsRun::stopOnTheFillPage()
{
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    SimControl::setStepDelay(30);
    startRun({QStringLiteral("WhatsApp")}, 0);
    QTRY_VERIFY_WITH_TIMEOUT(fillReports.count() >= 2, kRunTimeoutMs);
    QCOMPARE(page(), 7);
    const int64_t freeWhileFilling = SimControl::freeBytes();
    clickAnswering(ZmMessageBox::eOK, child<QPushButton>(pages()->widget(7), "pushButton_2"));
    QCOMPARE(page(), 6);
    QVERIFY(allTabsEnabled(m_view));
    // The passes come before the app erases: nothing was deleted.
    QCOMPARE(deletionPicture(pages()->widget(6)), QStringLiteral("failed"));
    // The cancelled pass gives its space back as it ends.
    QTRY_VERIFY_WITH_TIMEOUT(SimControl::freeBytes() > freeWhileFilling, kRunTimeoutMs);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 6);
    QCOMPARE(eraseRunJobs(), QStringList{QStringLiteral("FillData")});
    // Home leads back to the start page.
    QTest::mouseClick(child<QPushButton>(pages()->widget(6), "pushButton"), Qt::LeftButton);
    QCOMPARE(page(), 0);
}

void TestFragmentsRun::stopOnTheRestorePage_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<bool>("eraseFails");
    QTest::addColumn<bool>("eraseCut");    // Stop while the erase is held at its first progress notice
    QTest::addColumn<QString>("deletion"); // the stopped page's picture over "Data Deletion"
    QTest::newRow("only Snapchat at Low: nothing erased")
        << QStringLiteral("Snapchat") << false << false << QStringLiteral("failed");
    QTest::newRow("WhatsApp at Low: erased before the restore")
        << QStringLiteral("WhatsApp") << false << false << QStringLiteral("success");
    QTest::newRow("WhatsApp at Low: its erase failed before the restore")
        << QStringLiteral("WhatsApp") << true << false << QStringLiteral("failed");
    QTest::newRow("WhatsApp at Low: its erase cut at its first progress notice")
        << QStringLiteral("WhatsApp") << false << true << QStringLiteral("success");
}

// Stop on the restore page, while the restore runs or while the app erase before it still runs:
// the stopped page after the page's cancelling, saying whether an app erase removed anything; no
// restart, and nothing written to "clean.ini".
void TestFragmentsRun::stopOnTheRestorePage()
{
    QFETCH(QString, app);
    QFETCH(bool, eraseFails);
    QFETCH(bool, eraseCut);
    QFETCH(QString, deletion);
    if (eraseFails) {
        SimControl::setEraseFailure(-36);
    }
    std::unique_ptr<WorkerGate> erase;
    if (eraseCut) {
        SimControl::setEraseProgressSteps(2);
        erase = std::make_unique<WorkerGate>(&CTaskCallback::signalEraseRemovedRecords);
    }
    const Held before = held(SimControl::Category::WhatsApp);
    QSignalSpy restoreReports(CTaskCallback::GetInstance(), &CTaskCallback::signalRestoreDevData);
    m_model->pDeviceRestartView->SetCancelDelayInterval(0);
    SimControl::setStepDelay(30);
    startRun({app}, 2);
    if (eraseCut) {
        QVERIFY(erase->reached());
        QTRY_COMPARE_WITH_TIMEOUT(page(), 5, kRunTimeoutMs);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(page() == 5 && restoreReports.count() >= 1, kRunTimeoutMs);
    }
    clickAnswering(ZmMessageBox::eYes, child<QPushButton>(m_model->pDeviceRestartView, "pushButton_2"));
    QTRY_COMPARE(page(), 6);
    QVERIFY(allTabsEnabled(m_view));
    QCOMPARE(deletionPicture(pages()->widget(6)), deletion);
    erase.reset();
    QTRY_VERIFY_WITH_TIMEOUT(CController::GetInstance()->IsWorkerIdle(), kRunTimeoutMs);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 6);
    QCOMPARE(deletionPicture(pages()->widget(6)), deletion);
    if (eraseCut) {
        // The held erase went no further: the phone keeps the rest of WhatsApp's deleted records,
        // and the restore never started.
        const std::vector<SimControl::EraseRecord> log = SimControl::eraseLog();
        QCOMPARE(int(log.size()), 1);
        QVERIFY(log.front().cancelled);
        QVERIFY(log.front().erased > 0);
        const Held after = held(SimControl::Category::WhatsApp);
        QVERIFY(after.deleted < before.deleted);
        QVERIFY(after.deleted > 0);
        QCOMPARE(restoreReports.count(), 0);
    }
    QVERIFY(!startedJobs().contains(QStringLiteral("Connect")));
    std::vector<DEV_HISTORY_RECORD> stored;
    CommonTools::ReadDevHistoryRecord(stored);
    QVERIFY(stored.empty());
}

void TestFragmentsRun::queuedErasesStayAfterTheRunEnds_data()
{
    QTest::addColumn<bool>("unplugged"); // false: Stop on the restore page
    QTest::newRow("Stop on the restore page") << false;
    QTest::newRow("the phone unplugged and plugged back") << true;
}

// Medium with Viber and LINE: after the pass, Viber's load holds the worker with LINE's erase
// queued behind it (and Viber's own erase, once the window has taken the load in). The run ends
// meanwhile, by Stop or by the phone leaving: the queued erases never reach the phone, which keeps
// both apps' deleted records, and a phone that comes back is connected as usual.
void TestFragmentsRun::queuedErasesStayAfterTheRunEnds()
{
    QFETCH(bool, unplugged);
    m_model->pDeviceRestartView->SetCancelDelayInterval(0);
    const Held line = held(SimControl::Category::Line);
    const Held viber = held(SimControl::Category::Viber);
    QCOMPARE(line.deleted, 9);
    QCOMPARE(viber.deleted, 12);
    WorkerGate viberLoad(&CTaskCallback::signalLoadViberData);
    startRun({QStringLiteral("Viber"), QStringLiteral("LINE")}, 1);
    QTRY_VERIFY_WITH_TIMEOUT(startedJobs().contains(QStringLiteral("Viber:LoadData")), kRunTimeoutMs);
    QVERIFY(viberLoad.reached());
    QVERIFY(SimControl::eraseLog().empty());
    if (unplugged) {
        SimControl::detach(0);
        QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eDeviceConnectModel));
        SimControl::attach(0);
    } else {
        QTRY_COMPARE(page(), 5);
        clickAnswering(ZmMessageBox::eYes, child<QPushButton>(m_model->pDeviceRestartView, "pushButton_2"));
        QTRY_COMPARE(page(), 6);
        QCOMPARE(deletionPicture(pages()->widget(6)), QStringLiteral("failed"));
    }
    viberLoad.open();
    QTRY_VERIFY_WITH_TIMEOUT(CController::GetInstance()->IsWorkerIdle(), kRunTimeoutMs);
    if (unplugged) {
        QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eOneKeyClearModel));
        QVERIFY(allTabsEnabled(m_view));
    }
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QVERIFY(SimControl::eraseLog().empty());
    QCOMPARE(held(SimControl::Category::Line), line);
    QCOMPARE(held(SimControl::Category::Viber), viber);
    QVERIFY(!startedJobs().contains(QStringLiteral("Restore:1")));
    if (!unplugged) {
        QCOMPARE(page(), 6);
    }
}

// The phone is locked when the apps are measured again after the erase, and the user answers the
// unlock prompt with Cancel: only that measurement ends, and the run goes on through its restore to
// its finished page, the tabs locked until then.
void TestFragmentsRun::lockedAtTheMeasurementAfterTheErase()
{
    scan();
    tick({QStringLiteral("WhatsApp")});
    SimControl::setAppScanLockRounds(1000);
    SimControl::setStepDelay(5);
    confirm(2);
    ModalScript::PushAnswer(ZmMessageBox::eNo);
    QTRY_VERIFY_WITH_TIMEOUT(runDialogs().size() == 1, kRunTimeoutMs);
    QVERIFY(runDialogs().first().text.startsWith(QStringLiteral("It failed to access your apps.")));
    QVERIFY(!anyTabEnabled(m_view, eEraseFragmentDataModel));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);
    QVERIFY(eraseRunJobs().contains(QStringLiteral("Restore:1")));
    QVERIFY(allTabsEnabled(m_view));
    QVERIFY(!MainView::m_bIsRestarting);
    QCOMPARE(runDialogs().size(), 1);
}

void TestFragmentsRun::removal_data()
{
    QTest::addColumn<int>("job"); // -1: an app erase
    QTest::addColumn<int>("notifications");
    QTest::addColumn<int>("level");
    QTest::newRow("during the measurement") << int(SimControl::Job::AppScan) << 1 << 2;
    QTest::newRow("during the backup") << int(SimControl::Job::Backup) << 2 << 2;
    QTest::newRow("during the fill") << int(SimControl::Job::FillData) << 2 << 1;
    QTest::newRow("during the app erase") << -1 << 0 << 2;
    QTest::newRow("during the restore") << int(SimControl::Job::Restore) << 2 << 2;
}

// The device goes away in any phase: the window ends on the connection page with the tabs locked
// and the feature on its start page, and a device that comes back is connected anew.
void TestFragmentsRun::removal()
{
    QFETCH(int, job);
    QFETCH(int, notifications);
    QFETCH(int, level);
    if (job < 0) {
        SimControl::setEraseDetachAfter(notifications);
    } else {
        SimControl::setDetachAfter(SimControl::Job(job), notifications);
    }
    if (job == int(SimControl::Job::AppScan) || job == int(SimControl::Job::Backup)) {
        QTest::mouseClick(mainWindowTabs(m_view)->GetTabBtnPointer(eEraseFragmentDataModel), Qt::LeftButton);
        QTest::mouseClick(child<ZmCustomNOButton>(pages()->widget(0), "pushButton_scan"), Qt::LeftButton);
    } else {
        startRun({QStringLiteral("WhatsApp")}, level);
    }
    // A failure report that reaches a page before the removal does may open its box.
    ModalScript::PushAnswer(ZmMessageBox::eOK);

    QTRY_VERIFY_WITH_TIMEOUT(m_view->GetCurrentModelIndex() == eDeviceConnectModel, kRunTimeoutMs);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 0);
    QVERIFY(!anyTabEnabled(m_view));
    QVERIFY(!MainView::m_bIsRestarting);

    SimControl::attach(0);
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QVERIFY(allTabsEnabled(m_view));
}

void TestFragmentsRun::leavingTheGridAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("No: the grid stays") << int(ZmMessageBox::eNo);
    QTest::newRow("Yes: the tab is left") << int(ZmMessageBox::eYes);
}

// Leaving the tab while the app grid shows asks first; after Yes the confirmation page shows the
// level that holds now, not the one it showed last.
void TestFragmentsRun::leavingTheGridAsks()
{
    QFETCH(int, answer);
    scan();
    m_model->pEraseSafeConfirm->onConfirmSettingLevel(2);
    MainView::s_iSetLevel = 0;
    ModalScript::PushAnswer(answer);
    QTest::mouseClick(mainWindowTabs(m_view)->GetTabBtnPointer(eEraseAllDataModel), Qt::LeftButton);
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
    QCOMPARE(ModalScript::ShownDialogs().first().text,
             QStringLiteral("If you leave, the scanning result won't be saved. Are you sure you want to leave?"));
    const QString level = child<QLabel>(m_model->pEraseSafeConfirm, "label_level_link")->text();
    if (answer == ZmMessageBox::eYes) {
        QCOMPARE(m_view->GetCurrentModelIndex(), int(eEraseAllDataModel));
        QVERIFY2(level.contains(QLatin1String("High")), qPrintable(level));
    } else {
        QCOMPARE(m_view->GetCurrentModelIndex(), int(eEraseFragmentDataModel));
        QCOMPARE(page(), 2);
        QVERIFY2(level.contains(QLatin1String("Low")), qPrintable(level));
    }
}

// The screens of a High run with WhatsApp and Kik: start, analysis, grid, confirmation, fill, app
// erase, restore, finished.
void TestFragmentsRun::screenshots()
{
    if (qEnvironmentVariableIsEmpty("ORLIX_SCREENSHOT_DIR")) {
        QSKIP("screenshots are taken only when ORLIX_SCREENSHOT_DIR is set");
    }
    SimControl::setRestartTimings(5, 2000, 5);
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    QSignalSpy backupReports(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    SimControl::setStepDelay(60);
    QTest::mouseClick(mainWindowTabs(m_view)->GetTabBtnPointer(eEraseFragmentDataModel), Qt::LeftButton);
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eEraseFragmentDataModel));
    saveScreenIfAsked(m_view, QStringLiteral("fragments_run_1_start.png"));
    QTest::mouseClick(child<ZmCustomNOButton>(pages()->widget(0), "pushButton_scan"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(backupReports.count() >= 3, kRunTimeoutMs);
    saveScreenIfAsked(m_view, QStringLiteral("fragments_run_2_analysis.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 2, kRunTimeoutMs);
    saveScreenIfAsked(m_view, QStringLiteral("fragments_run_3_grid.png"));
    tick({QStringLiteral("WhatsApp"), QStringLiteral("Kik")});
    m_model->SetWaitInterval(1500);
    confirm(0, true);
    QTRY_VERIFY_WITH_TIMEOUT(fillReports.count() >= 6, kRunTimeoutMs);
    saveScreenIfAsked(m_view, QStringLiteral("fragments_run_4_fill.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 4, kRunTimeoutMs);
    saveScreenIfAsked(m_view, QStringLiteral("fragments_run_5_erasing.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 5, kRunTimeoutMs);
    saveScreenIfAsked(m_view, QStringLiteral("fragments_run_6_restore.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);
    saveScreenIfAsked(m_view, QStringLiteral("fragments_run_7_finished.png"));
}

QTEST_MAIN(TestFragmentsRun)
#include "tst_fragmentsrun.moc"
