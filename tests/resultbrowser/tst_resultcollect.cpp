// The result browser's answers to the load reports, inside the main window: the kept records of
// each category by mode, conversations judged by their messages, contacts, the conversions of
// Viber, LINE and Kik conversations and of the message, note and chat attachments, the WeChat
// accounts' rows and pages, the Kik boxes, the loading progress and the end of the scan, and full
// scans of the simulated demo device. With ORLIX_SCREENSHOT_DIR set, the browser after a scan of
// existing records is saved there.

#include "CommonModule/ResultBrowser/ZmScanResultView.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "CommonModule/ChatViewers/ZmMessageListShowWidget.h"
#include "CommonModule/ChatViewers/ZmOtherappView.h"
#include "CommonModule/ChatViewers/ZmWechatView.h"
#include "CommonModule/ErasePages/EraseTabPage.h"
#include "CommonModule/RecordViewers/CallLogView.h"
#include "CommonModule/RecordViewers/CallendarView.h"
#include "CommonModule/RecordViewers/EraseImageControls.h"
#include "CommonModule/RecordViewers/PhotoView.h"
#include "CommonModule/RecordViewers/ZmStyleLabel.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "PhoneWindow.h"
#include "Platform/ProcessControl.h"
#include "UI_Framework/CSkin.h"

#include "BrowserModels.h"
#include "BrowserTree.h"
#include "RecordTableTestHelpers.h"
#include "ScreenShot.h"
#include "SimPace.h"
#include "TestDirFixture.h"

#include <SimControl.h>
#include <SimPrivateControl.h>
#include <WechatItems.h>

#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <memory>
#include <random>

namespace {

// Shorthand for the process-wide data singleton. The loads fill its lists and the browser's
// reports filter them in place, so every test reads and writes the same lists through it.
CGlobalData &Data()
{
    return *CGlobalData::GetInstance();
}

// Turns photo records into their identities as text, in list order, so a whole converted list
// compares in one step: two records with identity 31 give {"31", "31"}.
QStringList idsOf(const QList<PHOTO_INFO> &photos)
{
    QStringList ids;
    for (const PHOTO_INFO &photo : photos) {
        ids << QString::number(photo.nID);
    }
    return ids;
}

// The loaded records of a category, each marked deleted or not by flags (true: deleted); their
// identities are "1", "2", ... in that order.
void fillCategory(const QString &category, const QList<bool> &flags)
{
    // The lists are written under the data's list mutex. The locker releases it when the function
    // returns, which is before the caller runs a report on the same lists.
    CGlobalData &data = Data();
    QMutexLocker locker(&data.ListMutex());
    for (int i = 0; i < flags.size(); ++i) {
        // Identities start at 1, so flags {true, false, true} make records 1 and 3 deleted and
        // record 2 existing.
        const quint64 id = quint64(i + 1);
        const bool deleted = flags.at(i);
        if (category == QLatin1String("call history")) {
            CALL_LOG_SESSION call;
            call.nID = id;
            call.bFlag = deleted;
            data.m_obLCallLogSession << call;
        } else if (category == QLatin1String("calendar")) {
            CALENDAR event;
            event.nID = id;
            // Only the second flag says deleted; the first one says the opposite, so a filter
            // on the wrong flag keeps the wrong events.
            event.bFlag1 = !deleted;
            event.bFlag2 = deleted;
            data.m_obLCalendarInfo << event;
        } else if (category == QLatin1String("Safari history")) {
            STSafariHistoryData entry;
            entry.nID = id;
            entry.bFlag = deleted;
            data.m_obLSafariHistory << entry;
        } else if (category == QLatin1String("bookmarks")) {
            // Bookmarks carry no numeric identity here, so the number goes into the title; keptOf
            // reads it back from there, and voice memos use their name the same way.
            BOOKMARK bookmark;
            bookmark.strTitle = QString::number(id);
            bookmark.bFlag = deleted;
            data.m_obLBookmark << bookmark;
        } else if (category == QLatin1String("voice memos")) {
            VOICEMEMO memo;
            memo.strName = QString::number(id);
            memo.bFlag = deleted;
            data.m_obLVoiceMemo << memo;
        } else if (category == QLatin1String("photos")) {
            PHOTO_INFO photo;
            photo.nID = qint64(id);
            photo.bFlag = deleted;
            data.m_obLPhotoInfo << photo;
        } else if (category == QLatin1String("notes")) {
            STNoteSession note;
            note.nID = id;
            note.bFlag = deleted;
            data.m_obLNoteSession << note;
        } else if (category == QLatin1String("Safari cookies")) {
            // Cookies and cache entries get no deleted mark at all; their rows expect the
            // private-data mode to keep every one of the three.
            STSafariCookieData cookie;
            cookie.nID = id;
            data.m_obLSafariCookie << cookie;
        } else if (category == QLatin1String("Safari cache")) {
            STSafariCacheSession site;
            site.nID = id;
            data.m_obLSafariCache << site;
        }
    }
}

// Reads back, under the list mutex, the records a category still holds after its report, as the
// same text identities fillCategory gave them. An unknown category gives an empty list.
QStringList keptOf(const QString &category)
{
    CGlobalData &data = Data();
    QMutexLocker locker(&data.ListMutex());
    QStringList kept;
    // The generic lambda serves every record type that has an nID field and appends each identity
    // as text, in list order.
    auto ids = [&kept](const auto &list) {
        for (const auto &record : list) {
            kept << QString::number(record.nID);
        }
    };
    if (category == QLatin1String("call history")) {
        ids(data.m_obLCallLogSession);
    } else if (category == QLatin1String("calendar")) {
        ids(data.m_obLCalendarInfo);
    } else if (category == QLatin1String("Safari history")) {
        ids(data.m_obLSafariHistory);
    } else if (category == QLatin1String("photos")) {
        ids(data.m_obLPhotoInfo);
    } else if (category == QLatin1String("notes")) {
        ids(data.m_obLNoteSession);
    } else if (category == QLatin1String("Safari cookies")) {
        ids(data.m_obLSafariCookie);
    } else if (category == QLatin1String("Safari cache")) {
        ids(data.m_obLSafariCache);
    } else if (category == QLatin1String("bookmarks")) {
        for (const BOOKMARK &bookmark : data.m_obLBookmark) {
            kept << bookmark.strTitle;
        }
    } else if (category == QLatin1String("voice memos")) {
        for (const VOICEMEMO &memo : data.m_obLVoiceMemo) {
            kept << memo.strName;
        }
    }
    return kept;
}

using Slot = void (ZmScanResultView::*)();

// Maps a category name to the browser's report for it, so one data-driven test can call any of
// them through a member-function pointer. A name not in the table gives nullptr; every name the
// rows use is listed.
Slot slotOf(const QString &category)
{
    const QList<QPair<QString, Slot>> categorySlots{
        {"call history", &ZmScanResultView::SlotScanCallhistoryFinished},
        {"calendar", &ZmScanResultView::SlotScanCalendarFinished},
        {"Safari history", &ZmScanResultView::SlotScanSafariHistoryFinished},
        {"bookmarks", &ZmScanResultView::SlotScanBookmarkFinished},
        {"voice memos", &ZmScanResultView::SlotScanVoiceFinished},
        {"photos", &ZmScanResultView::SlotScanPhotoFinished},
        {"notes", &ZmScanResultView::SlotScanNoteFinished},
        {"Safari cookies", &ZmScanResultView::SlotScanSafariCookieFinished},
        {"Safari cache", &ZmScanResultView::SlotScanSafariCacheFinished},
    };
    for (const auto &slot : categorySlots) {
        if (slot.first == category) {
            return slot.second;
        }
    }
    return nullptr;
}

// One conversation with one message per flag, each message carrying only its deleted mark. An
// empty flag list gives a conversation without messages.
SMS_SESSION smsConversation(const QString &address, const QList<bool> &deletedMessages)
{
    SMS_SESSION conversation;
    conversation.strAddress = address;
    for (bool deleted : deletedMessages) {
        SMS_MESSAGE message;
        message.bIsDeleted = deleted;
        conversation.obLMessages << message;
    }
    return conversation;
}

// A contact with only its name and its deleted mark set.
CONTACT_INFO contact(const QString &name, bool deleted)
{
    CONTACT_INFO info;
    info.strName = name;
    info.bFlag = deleted;
    return info;
}

using Flag = bool ZmScanResultView::*;

// The thirteen reports of the deleted-files mode, each paired with the flag it sets, so
// progressAndScanEnd can run them in any order and check the flag after each call.
const QList<QPair<Flag, Slot>> kDeletedSlots{
    {&ZmScanResultView::m_bMsgFinished, &ZmScanResultView::SlotScanMsgFinished},
    {&ZmScanResultView::m_bCalendarFinished, &ZmScanResultView::SlotScanCalendarFinished},
    {&ZmScanResultView::m_bCallHistoryFinished, &ZmScanResultView::SlotScanCallhistoryFinished},
    {&ZmScanResultView::m_bNoteFinished, &ZmScanResultView::SlotScanNoteFinished},
    {&ZmScanResultView::m_bSafariHistoryFinished, &ZmScanResultView::SlotScanSafariHistoryFinished},
    {&ZmScanResultView::m_bBookmarkFinished, &ZmScanResultView::SlotScanBookmarkFinished},
    {&ZmScanResultView::m_bPhotoFinished, &ZmScanResultView::SlotScanPhotoFinished},
    {&ZmScanResultView::m_bVoiceMemoFinished, &ZmScanResultView::SlotScanVoiceFinished},
    {&ZmScanResultView::m_bWhatsAppFinished, &ZmScanResultView::SlotScanWhatappsFinished},
    {&ZmScanResultView::m_bViberFinished, &ZmScanResultView::SlotScanViberFinished},
    {&ZmScanResultView::m_bLineFinished, &ZmScanResultView::SlotScanLineFinished},
    {&ZmScanResultView::m_bKikFinished, &ZmScanResultView::SlotScanKikFinished},
    {&ZmScanResultView::m_bWeChatFinished, &ZmScanResultView::SlotScanWeChatFinished}};
// The private-data list trades bookmarks and voice memos for Safari cookies and cache. Both lists
// hold thirteen entries, and with steps of 6 and 5 they end the bar at 78 and 65.
const QList<QPair<Flag, Slot>> kPrivateSlots{
    {&ZmScanResultView::m_bMsgFinished, &ZmScanResultView::SlotScanMsgFinished},
    {&ZmScanResultView::m_bCalendarFinished, &ZmScanResultView::SlotScanCalendarFinished},
    {&ZmScanResultView::m_bPhotoFinished, &ZmScanResultView::SlotScanPhotoFinished},
    {&ZmScanResultView::m_bNoteFinished, &ZmScanResultView::SlotScanNoteFinished},
    {&ZmScanResultView::m_bCallHistoryFinished, &ZmScanResultView::SlotScanCallhistoryFinished},
    {&ZmScanResultView::m_bWhatsAppFinished, &ZmScanResultView::SlotScanWhatappsFinished},
    {&ZmScanResultView::m_bSafariHistoryFinished, &ZmScanResultView::SlotScanSafariHistoryFinished},
    {&ZmScanResultView::m_bSafariCookieFinished, &ZmScanResultView::SlotScanSafariCookieFinished},
    {&ZmScanResultView::m_bSafariCacheFinished, &ZmScanResultView::SlotScanSafariCacheFinished},
    {&ZmScanResultView::m_bViberFinished, &ZmScanResultView::SlotScanViberFinished},
    {&ZmScanResultView::m_bLineFinished, &ZmScanResultView::SlotScanLineFinished},
    {&ZmScanResultView::m_bKikFinished, &ZmScanResultView::SlotScanKikFinished},
    {&ZmScanResultView::m_bWeChatFinished, &ZmScanResultView::SlotScanWeChatFinished}};

} // namespace

// A QtTest case: each private slot runs in declaration order, once per row of the _data slot of
// the same name, with init before and cleanup after every row. Reports are called by hand on
// filled lists, or reached through a simulated scan of the demo device.
class TestResultCollect : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole case, before any row.
    void initTestCase();
    // Runs before each row and gives it a freshly opened window.
    void init();
    // Runs after each row, even a failed one, and tears the window down.
    void cleanup();

    // Each _data slot declares columns and rows, and the matching test reads them with QFETCH.
    void keepValuePerCategory_data();
    void keepValuePerCategory();
    void conversationsAndContacts_data();
    void conversationsAndContacts();
    void attachmentsConverted_data();
    void attachmentsConverted();
    void callersNamedFromEveryContact();
    void otherAppTitles_data();
    void otherAppTitles();
    void otherAppMessages_data();
    void otherAppMessages();
    void chatAttachmentsConverted_data();
    void chatAttachmentsConverted();
    void weChatAccounts_data();
    void weChatAccounts();
    void weChatAttachmentFields_data();
    void weChatAttachmentFields();
    void kikBoxesWaitForTheScan();
    void progressAndScanEnd_data();
    void progressAndScanEnd();
    void reportForAnotherModelIsDropped();
    void firstReportWithRecordsOpensItsRow();
    void chosenRowOpensNothingStale_data();
    void chosenRowOpensNothingStale();
    void stopWhileLoadingShowsWhatWasLoaded();
    void demoDeviceScan_data();
    void demoDeviceScan();
    void demoDeviceChatRows();
    void ticksReachTheConvertedLists_data();
    void ticksReachTheConvertedLists();
    void attachmentPageTakesTheBoxTicks_data();
    void attachmentPageTakesTheBoxTicks();

private:
    // A browser of the mode in the main window, whose model is made current, shown, its loads
    // marked as posted, with the wait before the result shortened.
    ZmScanResultView *makeView(int eraseType);
    // A full scan of the demo device: the backup's end posts the mode's loads.
    ZmScanResultView *scanDemoDevice(int eraseType);
    // A library WeChat message kept alive by the test.
    IWechat *weChatItem(bool deleted, int kind = 3);
    // Temporary directory that HOME points at for the whole run; it is held here so that it
    // outlives every test.
    std::unique_ptr<TestDirFixture> m_dir;
    // The main window under test. It is re-created by init and torn down by cleanup for each row,
    // and reached through its arrow operator.
    PhoneWindow m_window;
    // Process-control double that init installs before the window opens.
    ProcessControl::Double m_processes;
    // Owns every WeChat item built by weChatItem. The attachment lists hold only raw pointers to
    // these items, so the items must live until the test object goes.
    std::vector<std::unique_ptr<IWechat>> m_items;
};

void TestResultCollect::initTestCase()
{
    // Set before anything can post simulated work, so that it applies to every scan in the run.
    runSimulatedJobsAtOnce();
    PhoneWindow::initTestCase();
    g_bIsCurrent4k = false;
    // HOME points at the fixture's directory, so whatever the program writes under the home
    // directory lands in a throwaway place.
    m_dir = std::make_unique<TestDirFixture>();
    qputenv("HOME", m_dir->path().toLocal8Bit());
}

void TestResultCollect::init()
{
    // Resets the window without showing it, installs the process double and marks the backup
    // process unused, all before open() brings the window up.
    m_window.initWithoutWindow();
    ProcessControl::setDouble(&m_processes);
    SimControl::setBackupProcessUsed(false);
    m_window.open();
}

void TestResultCollect::cleanup()
{
    m_window.cleanup();
}

ZmScanResultView *TestResultCollect::makeView(int eraseType)
{
    // Switches the main window to the feature of the mode, then moves that feature's model to the
    // page that holds the browser.
    m_window->SwitchModel(2 + eraseType);
    modelOf(eraseType)->SwitchPage(2);
    ZmScanResultView *view = browserOf(eraseType);
    view->SetResultWaitInterval(0);
    // The tests call the reports by hand and post no load themselves. The flag is set here as a
    // running scan would leave it.
    view->m_bLoadTaskPosted = true;
    return view;
}

ZmScanResultView *TestResultCollect::scanDemoDevice(int eraseType)
{
    // The user's way in: the feature's tab, then its start button.
    auto *tabs = m_window->findChild<ZmTabControlWidget *>(QStringLiteral("widgetLeft"));
    // Clicking the tab button, as a user would, instead of calling SwitchModel, so the feature is
    // entered the normal way.
    QTest::mouseClick(tabs->GetTabBtnPointer(2 + eraseType), Qt::LeftButton);
    ZmScanResultView *view = browserOf(eraseType);
    view->SetResultWaitInterval(0);
    // The start page's next step begins the whole scan, backup and loads included.
    startPageOf(eraseType)->slotNext();
    // The caller checks that the scan ended; the result is presented once Back is enabled.
    [&] {
        // QtTest's QTRY macros leave through a plain return on failure, which compiles only in a
        // void function, so the waits sit in a lambda. The full scan gets up to 60 s; the other
        // two waits use the default timeout.
        QTRY_VERIFY_WITH_TIMEOUT(view->m_bAllTaskFinished, 60000);
        QTRY_VERIFY(ScanIsOverFlag);
        QTRY_VERIFY(view->findChild<ZmCustomNOButton *>(QStringLiteral("btnBack"))->isEnabled());
    }();
    return view;
}

IWechat *TestResultCollect::weChatItem(bool deleted, int kind)
{
    // The item is stored in m_items first, so the pointer returned stays valid for the whole test.
    m_items.push_back(std::make_unique<IWechat>());
    IWechat *item = m_items.back().get();
    item->nDeleted = deleted ? 1 : 0;
    item->nMsgType = kind;
    // Selected by default; weChatAttachmentFields sets other values.
    item->nSelected = 1;
    // The path takes the item's count in m_items, so the first item is "/pictures/1.jpg" and each
    // item gets its own path.
    item->strText3 = "/pictures/" + std::to_string(m_items.size()) + ".jpg";
    return item;
}

void TestResultCollect::keepValuePerCategory_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<QStringList>("kept");
    // Three records: the first and third deleted.
    for (const char *category :
         {"call history", "calendar", "Safari history", "bookmarks", "voice memos", "photos", "notes"}) {
        // Seven flagged categories, one row per mode. The deleted-files mode (0) keeps records 1
        // and 3, and the private-data mode (1) keeps record 2.
        QTest::newRow(qPrintable(QStringLiteral("%1, deleted files").arg(category)))
            << QString::fromLatin1(category) << 0 << QStringList{"1", "3"};
        QTest::newRow(qPrintable(QStringLiteral("%1, private data").arg(category)))
            << QString::fromLatin1(category) << 1 << QStringList{"2"};
    }
    // Cookies and cache belong only to the private-data report list. Their records carry no mark,
    // so all three stay.
    for (const char *category : {"Safari cookies", "Safari cache"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 counted whole").arg(category)))
            << QString::fromLatin1(category) << 1 << QStringList{"1", "2", "3"};
    }
}

// Each category keeps the records of its mode, in their order, and counts them.
void TestResultCollect::keepValuePerCategory()
{
    QFETCH(QString, category);
    QFETCH(int, eraseType);
    QFETCH(QStringList, kept);
    // The browser of the row's mode, already on its result page.
    auto view = makeView(eraseType);
    // Always the same three records, with the first and the third deleted.
    fillCategory(category, {true, false, true});

    (view->*slotOf(category))();

    // The report filters the global list in place, so reading the list back shows what was kept
    // and in what order.
    QCOMPARE(keptOf(category), kept);
    QCOMPARE(view->m_nRecordCount, kept.size());
    // The count label shows the same number as m_nRecordCount and must be visible inside the
    // browser.
    auto *count = view->findChild<QLabel *>(QStringLiteral("label_SizeCount"));
    QVERIFY(count->isVisibleTo(view));
    QCOMPARE(count->text(), QString::number(kept.size()));
    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("labelInfo_4"))->text(), QStringLiteral("records detected."));
}

void TestResultCollect::conversationsAndContacts_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<QStringList>("conversations");
    QTest::addColumn<QStringList>("contacts");
    QTest::addColumn<int>("count");
    // Conversations: "mixed" 1 deleted and 9 existing messages, "deleted" only deleted ones,
    // "empty" none. Contacts: two deleted, one existing. Two message attachments.
    QTest::newRow("deleted files: conversations and contacts counted")
        << 0 << QStringList{"mixed", "deleted"} << QStringList{"Anna", "Chris"} << 4;
    // In deleted files, the kept conversations hold a deleted message and the kept contacts are
    // the deleted ones: 2 + 2 = 4, with the attachments not counted. In private data only "mixed"
    // holds an existing message; it and the two attachments make 3, while the one existing contact
    // is kept but not counted.
    QTest::newRow("private data: conversations and attachments counted")
        << 1 << QStringList{"mixed"} << QStringList{"Ben"} << 3;
}

void TestResultCollect::conversationsAndContacts()
{
    QFETCH(int, eraseType);
    QFETCH(QStringList, conversations);
    QFETCH(QStringList, contacts);
    QFETCH(int, count);
    auto view = makeView(eraseType);
    {
        CGlobalData &data = Data();
        QMutexLocker locker(&data.ListMutex());
        // "mixed": message 0 deleted and messages 1 to 9 existing, ten in all.
        QList<bool> mixed{true};
        for (int i = 0; i < 9; ++i) {
            mixed << false;
        }
        // "empty" has no message, so neither mode keeps it.
        data.m_obLSmsSession << smsConversation(QStringLiteral("mixed"), mixed)
                             << smsConversation(QStringLiteral("deleted"), {true, true})
                             << smsConversation(QStringLiteral("empty"), {});
        data.m_obAddressBookManager.m_obLContactInfo << contact(QStringLiteral("Anna"), true)
                                                     << contact(QStringLiteral("Ben"), false)
                                                     << contact(QStringLiteral("Chris"), true);
        // Two default-built attachments; only how many there are matters here.
        STSmsAccessoryInfo attachment;
        data.m_obLSmsAccessoryInfo << attachment << attachment;
    }

    view->SlotScanMsgFinished();

    QStringList keptConversations;
    // The conversations left after the report, in their stored order.
    for (const SMS_SESSION &conversation : qAsConst(Data().m_obLSmsSession)) {
        keptConversations << conversation.strAddress;
    }
    QCOMPARE(keptConversations, conversations);
    // A conversation that stays keeps all its messages.
    QCOMPARE(Data().m_obLSmsSession.first().obLMessages.size(), 10);
    // The contacts left after the report, by name.
    QStringList keptContacts;
    for (const CONTACT_INFO &info : qAsConst(Data().m_obAddressBookManager.m_obLContactInfo)) {
        keptContacts << info.strName;
    }
    QCOMPARE(keptContacts, contacts);
    // Both modes convert both attachments into photo records.
    QCOMPARE(view->m_obLMsgAttachPhoto.size(), 2);
    QCOMPARE(view->m_nRecordCount, count);
    QVERIFY(view->m_bMsgFinished);
}

void TestResultCollect::attachmentsConverted_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::newRow("deleted files") << 0;
    QTest::newRow("private data") << 1;
}

// Message and note attachments become photo records, the local path where the tile loads its
// picture; in Erase Private Data they count, take their boxes' ticks, and get their pages when
// their rows first open them.
void TestResultCollect::attachmentsConverted()
{
    QFETCH(int, eraseType);
    auto view = makeView(eraseType);
    {
        CGlobalData &data = Data();
        QMutexLocker locker(&data.ListMutex());
        // The attachment keeps its device path in strName and its file name in strPath. The
        // conversion swaps them into the photo's strPath and strName, as the checks below show.
        STSmsAccessoryInfo message;
        message.nID = 11;
        message.strName = QStringLiteral("/var/sms/IMG_1.JPG");
        message.strPath = QStringLiteral("IMG_1.JPG");
        message.strDate = QStringLiteral("2026-01-02");
        message.llValue = 789001680;
        // Unticked at the source, so any tick seen later comes from the mode's box and not from
        // the loaded record.
        message.bIsChecked = false;
        data.m_obLSmsAccessoryInfo << message;
        STNoteAttachment note;
        note.nID = 12;
        note.strName = QStringLiteral("/var/notes/kyoto.jpg");
        note.strPath = QStringLiteral("kyoto.jpg");
        note.llValue = 789000100;
        data.m_obLNoteAttachment << note;
        // A default note, which the private-data mode keeps as existing.
        STNoteSession existing;
        data.m_obLNoteSession << existing;
    }

    // The message report runs on a list with no conversations, only the attachment.
    view->SlotScanMsgFinished();
    view->SlotScanNoteFinished();

    // One photo record per attachment, kept in the browser's own lists.
    QCOMPARE(view->m_obLMsgAttachPhoto.size(), 1);
    QCOMPARE(view->m_obLNoteAttachPhoto.size(), 1);
    // The loaded lists stay as they were.
    QCOMPARE(Data().m_obLSmsAccessoryInfo.size(), 1);
    QCOMPARE(Data().m_obLNoteAttachment.size(), 1);
    const PHOTO_INFO &fromMessage = view->m_obLMsgAttachPhoto.first();
    const PHOTO_INFO &fromNote = view->m_obLNoteAttachPhoto.first();
    // The identity carries over unchanged from each attachment.
    QCOMPARE(fromMessage.nID, qint64(11));
    QCOMPARE(fromMessage.strPath, QStringLiteral("/var/sms/IMG_1.JPG"));
    QCOMPARE(fromMessage.strName, QStringLiteral("IMG_1.JPG"));
    // The attachment's llValue fills both nTime and llTime unchanged.
    QCOMPARE(fromMessage.nTime, uint(789001680));
    QCOMPARE(fromMessage.llTime, qint64(789001680));
    // bFlag is set on both converted records, whatever the mode.
    QVERIFY(fromMessage.bFlag);
    QCOMPARE(fromMessage.nType, 0);
    QCOMPARE(fromNote.nID, qint64(12));
    QCOMPARE(fromNote.strPath, QStringLiteral("/var/notes/kyoto.jpg"));
    QCOMPARE(fromNote.strName, QStringLiteral("kyoto.jpg"));
    QCOMPARE(fromNote.llTime, qint64(789000100));
    QVERIFY(fromNote.bFlag);

    if (eraseType == 0) {
        // Not counted, and no page has touched the converted records.
        QCOMPARE(view->m_nRecordCount, 0);
        // With no page made, the converted records still hold what the conversion alone gave them.
        QVERIFY(!view->m_pMsgAttachmentView);
        QVERIFY(!view->m_pNoteAttachmentView);
        // The message keeps its loaded date text and its false tick. The note shows the
        // conversion's own values: no date, and ticked.
        QCOMPARE(fromMessage.strDate, QStringLiteral("2026-01-02"));
        QVERIFY(!fromMessage.bIsChecked);
        QVERIFY(!fromMessage.bHasTile);
        QVERIFY(fromNote.strDate.isEmpty());
        QVERIFY(fromNote.bIsChecked);
        return;
    }
    // The existing note and the two attachments.
    QCOMPARE(view->m_nRecordCount, 3);
    // The reports made no page; the records took the ticks of their checked boxes.
    QVERIFY(!view->m_pMsgAttachmentView);
    // Both attachment pages are still unmade after the reports.
    QVERIFY(!view->m_pNoteAttachmentView);
    // The message attachment box starts checked, and both records' ticks come from their boxes.
    QCOMPARE(view->msgAttachmentBox->checkState(), Qt::Checked);
    QVERIFY(fromMessage.bIsChecked);
    QVERIFY(fromNote.bIsChecked);
    // The first report with records chose the first row with records, the message attachments,
    // whose page opens from the event loop; the note attachments' page is not made yet.
    QTRY_COMPARE(view->m_pCurrentItem, rowWithKey(*view, QStringLiteral("SMS Attachment")));
    // The QTRY_COMPARE above lets the event loop run the queued open, which made the message
    // attachments' page and showed it.
    QVERIFY(view->m_pMsgAttachmentView);
    QVERIFY(view->m_pMsgAttachmentView->isVisibleTo(view));
    QVERIFY(!view->m_pNoteAttachmentView);
    QVERIFY(fromMessage.bIsChecked);
    // A page is wired to its category box: a report of none checked clears the box.
    clickRow(*view, rowWithKey(*view, QStringLiteral("Memo Attachment")));
    // Clicking the note attachments' row made their page and showed it, and the note kept its tick
    // through the page's creation.
    QVERIFY(view->m_pNoteAttachmentView);
    QVERIFY(view->m_pNoteAttachmentView->isVisibleTo(view));
    QVERIFY(fromNote.bIsChecked);
    // The page reports its selection as an int of Qt::CheckState; a report of none checked must
    // reach the category box.
    emit view->m_pNoteAttachmentView->checkCheckSignal(int(Qt::Unchecked));
    // The box follows the page's report.
    QCOMPARE(view->noteAttachmentBox->checkState(), Qt::Unchecked);
}

// The message result is collected before the call history loads; in Erase Deleted Files it keeps
// only the deleted contacts, yet a caller whose contact still exists is named.
void TestResultCollect::callersNamedFromEveryContact()
{
    // Only the deleted-files mode filters contacts down to the deleted ones.
    auto view = makeView(0);
    // The browser is on screen and exposed before any load is posted.
    QVERIFY(QTest::qWaitForWindowExposed(view));
    CController *controller = CController::GetInstance();
    // A real SMS load through the controller, run on the simulated device; its report may take up
    // to 20 s.
    controller->PostLoadSMSDataTask();
    QTRY_VERIFY_WITH_TIMEOUT(view->m_bMsgFinished, 20000);
    QString callerName;
    {
        CGlobalData &data = Data();
        QMutexLocker locker(&data.ListMutex());
        // After the message report, the contact list the browser shows holds only deleted
        // contacts.
        const QList<CONTACT_INFO> &shown = data.m_obAddressBookManager.m_obLContactInfo;
        QVERIFY(!shown.isEmpty());
        QVERIFY(std::all_of(shown.begin(), shown.end(), [](const CONTACT_INFO &info) { return info.bFlag; }));
        // An existing contact, filtered away by now.
        for (const CONTACT_INFO &info : qAsConst(data.m_obAddressBookManager.m_obLLoadedContacts)) {
            // The loaded list keeps every contact. The existing one with this number gives the
            // name the call must carry.
            if (!info.bFlag && info.obLPhoneNumbers.contains(QStringLiteral("+1(555)0103"))) {
                callerName = info.strName;
            }
        }
    }
    // The fixture must hold such an existing contact, or the final check proves nothing.
    QVERIFY(!callerName.isEmpty());

    // The call log loads second, after the message result has already cut the shown contacts down.
    controller->PostLoadCallLogDataTask();
    QTRY_VERIFY_WITH_TIMEOUT(view->m_bCallHistoryFinished, 20000);

    CGlobalData &data = Data();
    QMutexLocker locker(&data.ListMutex());
    // The call is found by its number after CleanPhoneNumber, in the same form the contact number
    // is written in here.
    const auto call = std::find_if(
        data.m_obLCallLogSession.cbegin(), data.m_obLCallLogSession.cend(), [](const CALL_LOG_SESSION &session) {
            return CAddressBookManager::CleanPhoneNumber(session.strPhoneNumber) == QStringLiteral("+1(555)0103");
        });
    QVERIFY(call != data.m_obLCallLogSession.cend());
    // The caller's name comes from the full loaded list, not from the filtered list the browser
    // shows.
    QCOMPARE(call->strContactName, callerName);
}

void TestResultCollect::otherAppTitles_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("title");
    for (const char *app : {"Viber", "LINE", "Kik"}) {
        // Kik's fallback is the text "unknow" and the other apps' is "unknown"; the rows expect
        // each as it stands.
        const QString fallback = qstrcmp(app, "Kik") == 0 ? QStringLiteral("unknow") : QStringLiteral("unknown");
        // Three rows per app: a name wins over the address, an empty name falls back to the
        // address, and both empty give the app's fallback.
        QTest::newRow(qPrintable(QStringLiteral("%1 name").arg(app))) << QString::fromLatin1(app) << "Olivia"
                                                                      << "+1 555 0140"
                                                                      << "Olivia";
        QTest::newRow(qPrintable(QStringLiteral("%1 address").arg(app))) << QString::fromLatin1(app) << ""
                                                                         << "+1 555 0140"
                                                                         << "+1 555 0140";
        QTest::newRow(qPrintable(QStringLiteral("%1 neither").arg(app))) << QString::fromLatin1(app) << ""
                                                                         << "" << fallback;
    }
}

// The title of a converted conversation: its name, else its address, else the app's fallback. The
// address is the record's first text, the name the text after it.
void TestResultCollect::otherAppTitles()
{
    QFETCH(QString, app);
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, title);
    // Private data. The single default message counts as existing there, so the conversation is
    // converted.
    auto view = makeView(1);
    QList<OTHER_APP> *converted = nullptr;
    {
        CGlobalData &data = Data();
        QMutexLocker locker(&data.ListMutex());
        if (app == QLatin1String("Viber")) {
            VIBER_SMS conversation;
            conversation.nID = 7;
            // Unticked at the source; the converted record keeps that tick.
            conversation.bIsChecked = false;
            // The address goes in strName and the name in the following text field, as each app
            // stores them.
            conversation.strName = address;
            conversation.strText2 = name;
            conversation.vMessages << VIBER_SMS_INFO();
            data.m_obLViberSms << conversation;
            // Points at the browser list of the app under test, so the checks below serve all
            // three apps.
            converted = &view->m_obLViberApp;
        } else if (app == QLatin1String("LINE")) {
            LINE_SMS conversation;
            conversation.nID = 7;
            conversation.bIsChecked = false;
            conversation.strName = address;
            conversation.strText1 = name;
            conversation.vMessages << LINE_SMS_INFO();
            data.m_obLLineSms << conversation;
            converted = &view->m_obLLineApp;
        } else {
            KIK_SMS conversation;
            conversation.nID = 7;
            conversation.bIsChecked = false;
            conversation.strName = address;
            conversation.strText1 = name;
            conversation.vMessages << KIK_SMS_INFO();
            data.m_obLKikSms << conversation;
            converted = &view->m_obLKikApp;
        }
    }

    // All three reports run in every row. The two apps with empty lists add nothing, so the count
    // stays 1.
    view->SlotScanViberFinished();
    view->SlotScanLineFinished();
    view->SlotScanKikFinished();

    QCOMPARE(converted->size(), 1);
    QCOMPARE(converted->first().strName, title);
    QCOMPARE(converted->first().nID, quint64(7));
    QVERIFY(!converted->first().bIsChecked);
    QCOMPARE(view->m_nRecordCount, 1);
    // The app's row in the tree shows the one conversation.
    QCOMPARE(rowCount(*view, app), 1);
}

void TestResultCollect::otherAppMessages_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<int>("eraseType");
    // Per message: its direction as the app stores it, and whether it is deleted.
    QTest::addColumn<QStringList>("directions");
    // One entry per message, read alongside directions.
    QTest::addColumn<QList<bool>>("deleted");
    // Per converted message: sent (true) or received.
    QTest::addColumn<QList<bool>>("sent");
    // How many conversations survive, which is also the expected count.
    QTest::addColumn<int>("conversations");
    // Viber's direction is text: "received" marks a received message and any other text a sent
    // one. In deleted files, messages 0 and 1 are deleted, so they convert as received and then
    // sent.
    QTest::newRow("Viber: received and any other type, deleted kept")
        << "Viber" << 0 << QStringList{"received", "sent", "received"} << QList<bool>{true, true, false}
        << QList<bool>{false, true} << 1;
    // Private data with only a deleted message: nothing of the mode, so no conversation and a
    // count of 0.
    QTest::newRow("Viber: no message of the mode")
        << "Viber" << 1 << QStringList{"received"} << QList<bool>{true} << QList<bool>{} << 0;
    // LINE converts every message whatever its deleted mark, and an nValue1 of 0 is sent, so the
    // three become sent, received, sent.
    QTest::newRow("LINE: direction 0 is sent, every message converted")
        << "LINE" << 0 << QStringList{"0", "1", "0"} << QList<bool>{true, false, false}
        << QList<bool>{true, false, true} << 1;
    // The only message exists, so in deleted files the converted conversation is dropped
    // afterwards.
    QTest::newRow("LINE: filtered after the conversion")
        << "LINE" << 0 << QStringList{"0"} << QList<bool>{false} << QList<bool>{} << 0;
    // Kik's nValue2 of 2 is sent. In private data messages 0 and 1 exist, so they become sent and
    // then received.
    QTest::newRow("Kik: type 2 is sent, existing kept")
        << "Kik" << 1 << QStringList{"2", "1", "2"} << QList<bool>{false, false, true} << QList<bool>{true, false} << 1;
}

void TestResultCollect::otherAppMessages()
{
    QFETCH(QString, app);
    QFETCH(int, eraseType);
    QFETCH(QStringList, directions);
    QFETCH(QList<bool>, deleted);
    QFETCH(QList<bool>, sent);
    QFETCH(int, conversations);
    auto view = makeView(eraseType);
    QList<OTHER_APP> *converted = nullptr;
    {
        CGlobalData &data = Data();
        QMutexLocker locker(&data.ListMutex());
        if (app == QLatin1String("Viber")) {
            VIBER_SMS conversation;
            // Viber keeps the direction in strText3 and the text in strText5.
            for (int i = 0; i < directions.size(); ++i) {
                VIBER_SMS_INFO message;
                message.strText3 = directions.at(i);
                message.strText5 = QStringLiteral("text %1").arg(i);
                message.strDate = QStringLiteral("03/14/2024 09:26:5%1").arg(i);
                message.bIsDeleted = deleted.at(i);
                conversation.vMessages << message;
            }
            data.m_obLViberSms << conversation;
            converted = &view->m_obLViberApp;
        } else if (app == QLatin1String("LINE")) {
            LINE_SMS conversation;
            for (int i = 0; i < directions.size(); ++i) {
                LINE_SMS_INFO message;
                // LINE keeps the direction as a number in nValue1.
                message.nValue1 = directions.at(i).toInt();
                // nValue3 and strText2 pass through to the converted nValue2 and strText2.
                message.nValue3 = 1;
                message.strText1 = QStringLiteral("text %1").arg(i);
                message.strText2 = QStringLiteral("/line/%1.jpg").arg(i);
                message.strDate = QStringLiteral("03/14/2024 09:26:5%1").arg(i);
                message.bIsDeleted = deleted.at(i);
                conversation.vMessages << message;
            }
            data.m_obLLineSms << conversation;
            converted = &view->m_obLLineApp;
        } else {
            KIK_SMS conversation;
            for (int i = 0; i < directions.size(); ++i) {
                KIK_SMS_INFO message;
                // Kik keeps the direction as a number in nValue2.
                message.nValue2 = directions.at(i).toInt();
                message.strText1 = QStringLiteral("text %1").arg(i);
                message.strDate = QStringLiteral("03/14/2024 09:26:5%1").arg(i);
                message.bIsDeleted = deleted.at(i);
                conversation.vMessages << message;
            }
            data.m_obLKikSms << conversation;
            converted = &view->m_obLKikApp;
        }
    }

    (view
         ->*(app == QLatin1String("Viber")      ? &ZmScanResultView::SlotScanViberFinished
                 : app == QLatin1String("LINE") ? &ZmScanResultView::SlotScanLineFinished
                                                : &ZmScanResultView::SlotScanKikFinished))();

    // A conversation with nothing of the mode is not converted and not counted.
    QCOMPARE(converted->size(), conversations);
    QCOMPARE(view->m_nRecordCount, conversations);
    // Nothing converted, so there is no message to check.
    if (conversations == 0) {
        return;
    }
    // The converted messages of the only conversation.
    const QVector<OTHER_APP_INFO> &messages = converted->first().vMessages;
    QCOMPARE(messages.size(), sent.size());
    // source walks the input messages alongside i over the converted ones.
    int source = 0;
    // For each converted message, source skips the inputs not of the mode, except in LINE where
    // every input converts. In the Kik row, with deleted {false, false, true} in private data, i =
    // 0 and 1 map to inputs 0 and 1.
    for (int i = 0; i < messages.size(); ++i) {
        // The messages converted are those of the mode (LINE: all), in their order.
        while (app != QLatin1String("LINE") && deleted.at(source) != (eraseType == 0)) {
            ++source;
        }
        // The direction each app encodes in its own way becomes one bIsFromMe.
        QCOMPARE(messages.at(i).bIsFromMe, sent.at(i));
        // Text and date carry the input's index, so they prove which input message landed at
        // position i.
        QCOMPARE(messages.at(i).strText, QStringLiteral("text %1").arg(source));
        QCOMPARE(messages.at(i).strDate, QStringLiteral("03/14/2024 09:26:5%1").arg(source));
        // Kik's converted messages are not checked for their deleted mark.
        if (app != QLatin1String("Kik")) {
            QCOMPARE(messages.at(i).bIsDeleted, deleted.at(source));
        }
        // Only LINE carries the extra number and path through.
        if (app == QLatin1String("LINE")) {
            QCOMPARE(messages.at(i).nValue2, 1);
            QCOMPARE(messages.at(i).strText2, QStringLiteral("/line/%1.jpg").arg(source));
        }
        ++source;
    }
}

void TestResultCollect::chatAttachmentsConverted_data()
{
    // The same two mode rows as attachmentsConverted.
    attachmentsConverted_data();
}

// WhatsApp and Kik attachments become photo records; counted and ticked as their boxes only in
// Erase Private Data, where their rows open their pages. A Kik message with an attachment points
// at its file.
void TestResultCollect::chatAttachmentsConverted()
{
    QFETCH(int, eraseType);
    auto view = makeView(eraseType);
    {
        CGlobalData &data = Data();
        QMutexLocker locker(&data.ListMutex());
        OTHER_APP_ATTACHMENT whatsApp;
        whatsApp.nID = 21;
        // WhatsApp keeps the file name in strText2 and the path in strText4.
        whatsApp.strText2 = QStringLiteral("IMG_7.JPG");
        whatsApp.strText4 = QStringLiteral("/whatsapp/IMG_7.JPG");
        // strDate holds a number as text, and the conversion makes no llTime from it.
        whatsApp.strDate = QStringLiteral("789000900");
        whatsApp.bIsChecked = false;
        data.m_obLWhatsAppAttachment << whatsApp;
        KIK_ATTACHMENT kik;
        kik.nID = 31;
        kik.strText1 = QStringLiteral("/kik/photo.jpg");
        // The same Kik attachment twice: both convert, so the duplicate stays.
        data.m_obLKikAttachment << kik << kik;
        KIK_SMS conversation;
        KIK_SMS_INFO withFile;
        // Both messages carry the mode's deleted mark, so the conversation stays in either mode.
        withFile.bIsDeleted = eraseType == 0;
        // Only the first message has an attachment.
        withFile.obAttachment = kik;
        KIK_SMS_INFO plain;
        plain.bIsDeleted = eraseType == 0;
        plain.strText1 = QStringLiteral("hi");
        conversation.vMessages << withFile << plain;
        data.m_obLKikSms << conversation;
    }

    view->SlotScanWhatappsFinished();
    view->SlotScanKikFinished();

    // One photo record for the single WhatsApp attachment.
    QCOMPARE(view->m_obLWhatsAppAttachPhoto.size(), 1);
    const PHOTO_INFO &whatsApp = view->m_obLWhatsAppAttachPhoto.first();
    QCOMPARE(whatsApp.nID, qint64(21));
    QCOMPARE(whatsApp.strPath, QStringLiteral("/whatsapp/IMG_7.JPG"));
    QCOMPARE(whatsApp.strName, QStringLiteral("IMG_7.JPG"));
    // No time comes from the text date, so llTime stays 0.
    QCOMPARE(whatsApp.llTime, qint64(0));
    QVERIFY(whatsApp.bFlag);
    // Both copies of the Kik attachment, in order.
    QCOMPARE(idsOf(view->m_obLKikAttachPhoto), (QStringList{"31", "31"}));
    QCOMPARE(view->m_obLKikAttachPhoto.first().strPath, QStringLiteral("/kik/photo.jpg"));
    if (eraseType == 0) {
        // No page has filed these records under a day yet.
        QCOMPARE(whatsApp.strDate, QStringLiteral("789000900"));
        // The loaded tick is untouched while no page has used the record.
        QVERIFY(!whatsApp.bIsChecked);
        QVERIFY(view->m_obLKikAttachPhoto.first().strDate.isEmpty());
    }
    const QVector<OTHER_APP_INFO> &messages = view->m_obLKikApp.first().vMessages;
    // The message points at its file through the converted attachment's strText4, which is taken
    // from the Kik attachment's strText1.
    QVERIFY(messages.at(0).bHasAttachment);
    QCOMPARE(messages.at(0).obAttachment.strText4, QStringLiteral("/kik/photo.jpg"));
    QVERIFY(!messages.at(1).bHasAttachment);
    // The Kik conversation, plus the three attachments in Erase Private Data.
    QCOMPARE(view->m_nRecordCount, eraseType == 1 ? 4 : 1);
    // The reports made neither attachment page.
    QVERIFY(!view->m_pWhatsAppAttachmentView);
    QVERIFY(!view->m_pKikAttachmentView);
    // Only the private-data mode has attachment rows to open.
    if (eraseType == 1) {
        QVERIFY(whatsApp.bIsChecked);
        clickRow(*view, rowWithKey(*view, QStringLiteral("WhatsApp Attachment")));
        QVERIFY(view->m_pWhatsAppAttachmentView && view->m_pWhatsAppAttachmentView->isVisibleTo(view));
        // Opening the Kik attachments' row shows its own page.
        clickRow(*view, rowWithKey(*view, QStringLiteral("MKik Attachment")));
        QVERIFY(view->m_pKikAttachmentView && view->m_pKikAttachmentView->isVisibleTo(view));
        // The WhatsApp page is hidden again, so only one attachment page shows at a time.
        QVERIFY(view->m_pWhatsAppAttachmentView->isHidden());
    }
}

void TestResultCollect::weChatAccounts_data()
{
    QTest::addColumn<int>("eraseType");
    // Per account: one letter per conversation, D for one deleted message, E for one existing one;
    // the same for the account's attachment items.
    QTest::addColumn<QStringList>("sessions");
    QTest::addColumn<QStringList>("attachments");
    // The accounts that stay, by their position in the input, and the count.
    QTest::addColumn<QList<int>>("accounts");
    QTest::addColumn<int>("count");
    // One account: deleted files counts its two deleted conversations (2), and private data its
    // one existing conversation plus its two existing attachments (3).
    QTest::newRow("deleted files, one account") << 0 << QStringList{"DDE"} << QStringList{"DEE"} << QList<int>{0} << 2;
    QTest::newRow("private data, one account") << 1 << QStringList{"DDE"} << QStringList{"DEE"} << QList<int>{0} << 3;
    // Three deleted-only accounts: 2 + 1 + 3 conversations make 6, with the attachments uncounted.
    QTest::newRow("deleted files, three accounts")
        << 0 << QStringList{"DD", "D", "DDD"} << QStringList{"D", "DD", "DDD"} << QList<int>{0, 1, 2} << 6;
    // Three existing-only accounts: 2 + 1 + 3 conversations plus 1 + 2 + 3 attachments make 12.
    QTest::newRow("private data, three accounts")
        << 1 << QStringList{"EE", "E", "EEE"} << QStringList{"E", "EE", "EEE"} << QList<int>{0, 1, 2} << 12;
    // The middle account has only deleted conversations, so it goes. Conversations 1 + 2 and
    // attachments 1 + 3 make 7.
    QTest::newRow("private data, the middle account keeps nothing")
        << 1 << QStringList{"E", "DD", "EE"} << QStringList{"E", "DD", "EEE"} << QList<int>{0, 2} << 7;
}

// Accounts without conversations of the mode go; each account left keeps its own attachments
// (found by its identifier), and the second and third get their rows and hidden pages, whose
// conversation rows are built when the page is first shown.
void TestResultCollect::weChatAccounts()
{
    QFETCH(int, eraseType);
    QFETCH(QStringList, sessions);
    QFETCH(QStringList, attachments);
    QFETCH(QList<int>, accounts);
    QFETCH(int, count);
    auto view = makeView(eraseType);
    QList<quint64> ids;
    {
        CGlobalData &data = Data();
        QMutexLocker locker(&data.ListMutex());
        for (int account = 0; account < sessions.size(); ++account) {
            WeChatAccount record;
            // Identifiers 100, 101 and 102 follow the input position, so a kept account shows
            // where it came from.
            record.nID = quint64(100 + account);
            ids << record.nID;
            // One conversation per letter, each holding a single message whose mark follows the
            // letter.
            for (const QChar kind : sessions.at(account)) {
                auto session = QSharedPointer<WeChatSession>::create();
                auto message = QSharedPointer<WeChatSMSInfo>::create();
                message->bIsDeleted = kind == QLatin1Char('D');
                session->vWeChatMsgs << message;
                // Each conversation's title is "account-index", such as "2-1", and the page's rows
                // are checked against it.
                session->strText1 = QStringLiteral("%1-%2").arg(account).arg(record.vSessions.size());
                record.vSessions << session;
            }
            data.m_obLWeChatAccount << record;
            WeChatAttachmentAccount files;
            // The attachment account shares the identifier; it is the only link between the two
            // lists.
            files.nID = record.nID;
            for (const QChar kind : attachments.at(account)) {
                files.obLAttachments << weChatItem(kind == QLatin1Char('D'));
            }
            data.m_obLWeChatAttachment << files;
        }
    }

    // One report filters the accounts and converts each kept account's attachments.
    view->SlotScanWeChatFinished();

    // The letter of the mode, used to count what each account keeps.
    const QChar mode = eraseType == 0 ? QLatin1Char('D') : QLatin1Char('E');
    QCOMPARE(Data().m_obLWeChatAccount.size(), accounts.size());
    QCOMPARE(view->m_obLWeChatAttachPhoto.size(), accounts.size());
    for (int k = 0; k < accounts.size(); ++k) {
        const int input = accounts.at(k);
        QCOMPARE(Data().m_obLWeChatAccount.at(k).nID, ids.at(input));
        // nID1 is the account's new position and nID2 its identifier. With the middle account
        // gone, the third sits at 1 with identifier 102.
        QCOMPARE(view->m_obLWeChatAttachPhoto.at(k).nID1, quint64(k));
        QCOMPARE(view->m_obLWeChatAttachPhoto.at(k).nID2, ids.at(input));
        // The account's own items of the mode, whatever its position now.
        QCOMPARE(view->m_obLWeChatAttachPhoto.at(k).obLPhotos.size(), attachments.at(input).count(mode));
        // A WeChat photo's identity is the address of its library item.
        QCOMPARE(view->m_obLWeChatAttachPhoto.at(k).obLPhotos.first().nID,
                 qint64(reinterpret_cast<quintptr>(Data().m_obLWeChatAttachment.at(input).obLAttachments.first())));
    }
    // The count adds conversations and, in private data, attachments, as the rows show.
    QCOMPARE(view->m_nRecordCount, count);
    // The first account uses the plain "WeChat" row, and only the later accounts get pages of
    // their own, hence one fewer page than accounts.
    QCOMPARE(view->m_obLWechatView.size(), accounts.size() - 1);
    // Attachment page slots exist only in private data, one per later account.
    QCOMPARE(view->m_obLWechatAttachmentView.size(), eraseType == 1 ? accounts.size() - 1 : 0);
    // The plain row counts the first kept account's conversations.
    QCOMPARE(rowCount(*view, QStringLiteral("WeChat")), Data().m_obLWeChatAccount.first().vSessions.size());
    for (int k = 1; k < accounts.size(); ++k) {
        const int input = accounts.at(k);
        // Later accounts get rows "WeChat-2", "WeChat-3" and so on by new position, each counting
        // its conversations of the mode.
        QCOMPARE(rowCount(*view, QStringLiteral("WeChat-%1").arg(k + 1)), sessions.at(input).count(mode));
        // The account's page exists but stays hidden until its row opens it.
        QVERIFY(view->m_obLWechatView.at(k - 1)->isHidden());
        // The account's page builds its rows when its row first opens it: one per conversation
        // kept, in the account's order.
        auto *table = view->m_obLWechatView.at(k - 1)->findChild<QTableWidget *>(QStringLiteral("table_Rough"));
        // The page's conversation table exists before it is shown.
        QVERIFY(table);
        // The table is still empty before its page is first shown.
        QCOMPARE(table->rowCount(), 0);
        // Clicking the row shows the page, which fills its table.
        clickRow(*view, rowWithKey(*view, QStringLiteral("WeChat-%1").arg(k + 1)));
        QVERIFY(view->m_obLWechatView.at(k - 1)->isVisibleTo(view));
        const auto &kept = Data().m_obLWeChatAccount.at(k).vSessions;
        // One table row per conversation the account kept.
        QCOMPARE(table->rowCount(), kept.size());
        for (int row = 0; row < kept.size(); ++row) {
            QVERIFY(table->item(row, 1));
            QCOMPARE(table->item(row, 1)->text(), kept.at(row)->strText1);
        }
        // Only private data has attachment rows for the later accounts.
        if (eraseType == 1) {
            QCOMPARE(rowCount(*view, QStringLiteral("WeChat Attachment-%1").arg(k + 1)),
                     attachments.at(input).count(mode));
            // No page yet; the items took the ticks of the checked box, so every one is selected.
            QVERIFY(!view->m_obLWechatAttachmentView.at(k - 1));
            // The account's converted attachments, whose ticks came from the checked box.
            const QList<PHOTO_INFO> &photos = view->m_obLWeChatAttachPhoto.at(k).obLPhotos;
            QVERIFY(std::all_of(photos.begin(), photos.end(), [](const PHOTO_INFO &p) { return p.bIsChecked; }));
            // Its row makes and opens the page of the account's own attachments.
            clickRow(*view, rowWithKey(*view, QStringLiteral("WeChat Attachment-%1").arg(k + 1)));
            // The row made the page, in the account's slot.
            QVERIFY(view->m_obLWechatAttachmentView.at(k - 1));
            QVERIFY(view->m_obLWechatAttachmentView.at(k - 1)->isVisibleTo(view));
            // One tile per photo of that account, no more.
            QCOMPARE(view->m_obLWechatAttachmentView.at(k - 1)->findChildren<EraseImageControls *>().size(),
                     photos.size());
            // Building the page kept every tick.
            QVERIFY(std::all_of(photos.begin(), photos.end(), [](const PHOTO_INFO &p) { return p.bIsChecked; }));
        } else {
            // In deleted files no attachment row exists; rowCount gives -1 for a missing row.
            QCOMPARE(rowCount(*view, QStringLiteral("WeChat Attachment-%1").arg(k + 1)), -1);
        }
    }
    // No row exists past the last kept account.
    QCOMPARE(rowCount(*view, QStringLiteral("WeChat-%1").arg(accounts.size() + 1)), -1);
}

void TestResultCollect::weChatAttachmentFields_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("thumbnail");
    QTest::addColumn<int>("selected"); // the item's selection flag: the tile starts ticked either way
    QTest::addColumn<QString>("path");
    // A picture with its file shows the file itself.
    QTest::newRow("picture") << 3 << "/p.jpg"
                             << "/t.jpg" << 1 << "/p.jpg";
    // A picture without its file falls back to the thumbnail.
    QTest::newRow("picture without its file") << 3 << ""
                                              << "/t.jpg" << 1 << "/t.jpg";
    // A video shows its thumbnail and not the video file.
    QTest::newRow("video shows its thumbnail") << 43 << "/v.mp4"
                                               << "/t.jpg" << 0 << "/t.jpg";
    // A short video with no thumbnail falls back to the video file.
    QTest::newRow("short video without a thumbnail") << 62 << "/v.mp4"
                                                     << "" << 1 << "/v.mp4";
    // A document shows its own file.
    QTest::newRow("document") << 100049 << "/doc/report.pdf"
                              << "" << 0 << "/doc/report.pdf";
}

void TestResultCollect::weChatAttachmentFields()
{
    QFETCH(int, kind);
    QFETCH(QString, picture);
    QFETCH(QString, thumbnail);
    QFETCH(int, selected);
    QFETCH(QString, path);
    // Private data, where an existing item is converted.
    auto view = makeView(1);
    // An existing item of the row's kind.
    IWechat *item = weChatItem(false, kind);
    item->strText2 = "See you";
    item->strText3 = picture.toStdString();
    item->strText4 = thumbnail.toStdString();
    // The selection flag varies by row to show that it neither drives nor changes the tick.
    item->nSelected = selected;
    item->llTime = 789000960; // 2026-01-01 22:56:00 UTC
    // The file name becomes the photo's strSuffix.
    item->strFileName = "report.pdf";
    {
        CGlobalData &data = Data();
        QMutexLocker locker(&data.ListMutex());
        WeChatAccount account;
        account.nID = 5;
        auto session = QSharedPointer<WeChatSession>::create();
        // One default message, so the account has a conversation of the mode and stays.
        session->vWeChatMsgs << QSharedPointer<WeChatSMSInfo>::create();
        account.vSessions << session;
        data.m_obLWeChatAccount << account;
        WeChatAttachmentAccount files;
        // The same identifier links the attachments to the account.
        files.nID = 5;
        files.obLAttachments << item;
        data.m_obLWeChatAttachment << files;
    }

    view->SlotScanWeChatFinished();

    const PHOTO_INFO &photo = view->m_obLWeChatAttachPhoto.first().obLPhotos.first();
    // The photo's identity is the item's address.
    QCOMPARE(photo.nID, qint64(reinterpret_cast<quintptr>(item)));
    QCOMPARE(photo.strPath, path);
    QCOMPARE(photo.strName, QStringLiteral("See you"));
    QCOMPARE(photo.llTime, qint64(789000960));
    // strDate is the UTC day of llTime, in yyyy-MM-dd form.
    QCOMPARE(photo.strDate, QStringLiteral("2026-01-01"));
    QCOMPARE(photo.nType, kind);
    QCOMPARE(photo.strSuffix, QStringLiteral("report.pdf"));
    // Ticked whatever nSelected says.
    QVERIFY(photo.bIsChecked);
    // The conversion leaves the item's own selection flag as it was.
    QCOMPARE(int(item->nSelected), selected);
    QVERIFY(photo.bFlag);
    // No tile has been made for the photo yet.
    QVERIFY(!photo.bHasTile);
}

// Kik box clicks change nothing while the scan runs; afterwards each click writes every converted
// record and tells the page.
void TestResultCollect::kikBoxesWaitForTheScan()
{
    // Private data, where the Kik conversations and attachments both count.
    auto view = makeView(1);
    {
        CGlobalData &data = Data();
        QMutexLocker locker(&data.ListMutex());
        KIK_SMS conversation;
        conversation.vMessages << KIK_SMS_INFO();
        // Two conversations and two attachments, all ticked by the report.
        data.m_obLKikSms << conversation << conversation;
        // Two default attachments become two photo records.
        data.m_obLKikAttachment << KIK_ATTACHMENT() << KIK_ATTACHMENT();
    }
    view->SlotScanKikFinished();
    // Spies on the signals that pass a box change on to the pages.
    QSignalSpy kik(view, &ZmScanResultView::checkBoxChangeKikSignal);
    QSignalSpy kikFiles(view, &ZmScanResultView::checkBoxChangeKikAttachmentSignal);
    // Counts the ticked records of either converted list.
    const auto checked = [](const auto &list) {
        return int(std::count_if(list.begin(), list.end(), [](const auto &record) { return record.bIsChecked; }));
    };

    // ScanIsOverFlag is not yet set, so clearing the boxes changes no record and sends no signal.
    view->SlotCheckBoxChangeKik(false);
    view->SlotCheckBoxChangeKikAttachment(false);
    QCOMPARE(checked(view->m_obLKikApp), 2);
    QCOMPARE(checked(view->m_obLKikAttachPhoto), 2);
    QCOMPARE(kik.count() + kikFiles.count(), 0);

    // The scan has ended from here on.
    ScanIsOverFlag = true;
    view->SlotCheckBoxChangeKik(false);
    view->SlotCheckBoxChangeKikAttachment(false);
    // Clearing now reaches every converted record.
    QCOMPARE(checked(view->m_obLKikApp), 0);
    QCOMPARE(checked(view->m_obLKikAttachPhoto), 0);
    // The boxes show the cleared state.
    QCOMPARE(view->kikBox->checkState(), Qt::Unchecked);
    QCOMPARE(view->kikAttachmentBox->checkState(), Qt::Unchecked);
    // Ticking again restores all records. Each signal has now fired twice, once for the clear and
    // once for the tick.
    view->SlotCheckBoxChangeKik(true);
    view->SlotCheckBoxChangeKikAttachment(true);
    QCOMPARE(checked(view->m_obLKikApp), 2);
    QCOMPARE(checked(view->m_obLKikAttachPhoto), 2);
    QCOMPARE(kik.count(), 2);
    QCOMPARE(kikFiles.count(), 2);
    // The last change carried the tick as true.
    QCOMPARE(kik.last().at(0).toBool(), true);

    // A page's report sets its box directly, partly checked included.
    view->synchronizeKikCheckSlot(int(Qt::PartiallyChecked));
    QCOMPARE(view->kikBox->checkState(), Qt::PartiallyChecked);
    // The attachment page's report reaches its own box.
    view->synchronizeKikAttachmentCheckSlot(int(Qt::Unchecked));
    QCOMPARE(view->kikAttachmentBox->checkState(), Qt::Unchecked);
}

void TestResultCollect::progressAndScanEnd_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("progress");
    for (int seed : {1, 2}) {
        // Thirteen reports of 6 each give 78, for two shuffle seeds.
        QTest::newRow(qPrintable(QStringLiteral("deleted files, order %1").arg(seed))) << 0 << seed << 78;
        // Thirteen reports of 5 each give 65.
        QTest::newRow(qPrintable(QStringLiteral("private data, order %1").arg(seed))) << 1 << seed << 65;
    }
}

// With every list empty all thirteen reports, in any order, move the bar by 6 or 5 each and end the
// scan with the last one; the count shows 0 and no row opens.
void TestResultCollect::progressAndScanEnd()
{
    QFETCH(int, eraseType);
    QFETCH(int, seed);
    QFETCH(int, progress);
    auto view = makeView(eraseType);
    // Counts how often the browser announces the scan is over.
    QSignalSpy over(view, &ZmScanResultView::SignalScanOver);
    // The mode's thirteen reports, copied so they can be shuffled.
    QList<QPair<Flag, Slot>> reports = eraseType == 0 ? kDeletedSlots : kPrivateSlots;
    // A fixed seed gives each row the same order on every run, so a failure can be reproduced.
    std::shuffle(reports.begin(), reports.end(), std::mt19937(seed));
    // The per-report step: 6 in deleted files, 5 in private data.
    const int step = eraseType == 0 ? 6 : 5;
    for (int i = 0; i < reports.size(); ++i) {
        (view->*reports.at(i).second)();
        // Reads the report's own flag through the member pointer.
        QVERIFY((*view).*reports.at(i).first);
        // The bar moves one step per report: after three private-data reports it reads 15.
        QCOMPARE(view->m_nProgress, step * (i + 1));
        // The end of the scan is announced once, on the last report only.
        QCOMPARE(over.count(), i + 1 == reports.size() ? 1 : 0);
    }
    QCOMPARE(view->m_nProgress, progress);
    // The count label shows 0 when nothing was found.
    auto *count = view->findChild<QLabel *>(QStringLiteral("label_SizeCount"));
    QVERIFY(count->isVisibleTo(view));
    QCOMPARE(count->text(), QStringLiteral("0"));
    // With no records, no row opens.
    QVERIFY(!view->m_pCurrentItem);
}

// A report while the other erase feature is shown is dropped whole.
void TestResultCollect::reportForAnotherModelIsDropped()
{
    // The browser of deleted files, before the user moves away.
    auto view = makeView(0);
    // Answers yes to any confirmation the switch raises.
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    // The other erase feature becomes the one shown.
    m_window->SwitchModel(eErasePrivateDataModel);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eErasePrivateDataModel));
    // Records that the call history report would otherwise filter.
    fillCategory(QStringLiteral("call history"), {true, false, true});

    // Both reports arrive for a feature no longer shown.
    view->SlotScanCallhistoryFinished();
    view->SlotScanMsgFinished();

    // The list is untouched: all three records remain.
    QCOMPARE(keptOf(QStringLiteral("call history")).size(), 3);
    QVERIFY(!view->m_bCallHistoryFinished);
    QVERIFY(!view->m_bMsgFinished);
    // Neither the count nor the bar moved.
    QCOMPARE(view->m_nRecordCount, 0);
    QCOMPARE(view->m_nProgress, 0);
}

// The first report that brings the count above 0 opens its category's row; later ones leave it.
void TestResultCollect::firstReportWithRecordsOpensItsRow()
{
    auto view = makeView(0);
    // A photo report with no records brings no count.
    view->SlotScanPhotoFinished();
    // Lets any queued open run, so its absence is real.
    QCoreApplication::processEvents();
    QVERIFY(!view->m_pCurrentItem);
    // Two deleted calls, the first records of the scan.
    fillCategory(QStringLiteral("call history"), {true, true});
    view->SlotScanCallhistoryFinished();
    // The opening happens from the event loop, hence the wait.
    QTRY_COMPARE(view->m_pCurrentItem, rowWithKey(*view, QStringLiteral("Call History")));
    QVERIFY(view->m_pCallLogView && view->m_pCallLogView->isVisibleTo(view));
    // A later report that also has records.
    fillCategory(QStringLiteral("calendar"), {true});
    // The calendar report arrives after the call history row is already open.
    view->SlotScanCalendarFinished();
    QCoreApplication::processEvents();
    // The first choice stays open.
    QCOMPARE(view->m_pCurrentItem, rowWithKey(*view, QStringLiteral("Call History")));
    // The calendar's page is never made, because its row never opened.
    QVERIFY(!view->m_pCalendarView);
}

void TestResultCollect::chosenRowOpensNothingStale_data()
{
    QTest::addColumn<QString>("meanwhile");
    // The row that is open in the end; empty for none.
    QTest::addColumn<QString>("opened");
    // Leaving the feature cancels the queued open, and no row ends open.
    QTest::newRow("the user went to another feature") << "leave"
                                                      << "";
    // A reset scan whose first report with records is the calendar opens the calendar, not the
    // stale call history.
    QTest::newRow("a new scan reported other records") << "rescan"
                                                       << "Calendar";
    // A row the user opened before the queued open ran keeps its place.
    QTest::newRow("the user opened another row") << "click"
                                                 << "Calendar";
}

// The row the first report with records chose opens from the event loop: not after the user went
// to another feature or the scan was reset in between, and never over a row the user opened
// meanwhile.
void TestResultCollect::chosenRowOpensNothingStale()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, opened);
    auto view = makeView(0);
    // Call history is reported first and queues its row to open.
    fillCategory(QStringLiteral("call history"), {true, true});
    view->SlotScanCallhistoryFinished();

    // The three cases of what happens before the event loop runs.
    if (meanwhile == QLatin1String("leave")) {
        ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
        m_window->SwitchModel(eErasePrivateDataModel);
        QCOMPARE(m_window->GetCurrentModelIndex(), int(eErasePrivateDataModel));
    } else if (meanwhile == QLatin1String("rescan")) {
        // Resets the browser as leaving and showing again would, then marks the loads as posted
        // for the new scan.
        view->InitWhileLeave();
        view->InitShowEventData();
        // The new scan's report can then count.
        view->m_bLoadTaskPosted = true;
        fillCategory(QStringLiteral("calendar"), {true});
        view->SlotScanCalendarFinished();
    } else {
        // The calendar report arrives before the user clicks.
        fillCategory(QStringLiteral("calendar"), {true});
        view->SlotScanCalendarFinished();
        // The user's click happens before the queued open has run.
        clickRow(*view, rowWithKey(*view, QStringLiteral("Calendar")));
    }
    // Lets the queued open run now, after the change.
    QCoreApplication::processEvents();

    // The row expected to be open, or none.
    QTreeWidgetItem *row = opened.isEmpty() ? nullptr : rowWithKey(*view, opened);
    QTRY_COMPARE(view->m_pCurrentItem, row);
    // In no case is the stale call history page made.
    QVERIFY(!view->m_pCallLogView);
    // The calendar page exists exactly when a row should be open.
    QCOMPARE(bool(view->m_pCalendarView), bool(row));
    if (row) {
        QVERIFY(view->m_pCalendarView->isVisibleTo(view));
        // The opened row is also the selected one, and call history is not.
        QVERIFY(row->isSelected());
        QVERIFY(!rowWithKey(*view, QStringLiteral("Call History"))->isSelected());
    }
}

// Stop while the categories load: the rows of the categories collected so far keep their counts.
void TestResultCollect::stopWhileLoadingShowsWhatWasLoaded()
{
    auto view = makeView(0);
    // In deleted files, two of the three calls count.
    fillCategory(QStringLiteral("call history"), {true, true, false});
    view->SlotScanCallhistoryFinished();
    // Answers yes to the stop confirmation.
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);

    // Stop while the other categories are still loading.
    view->OnClickedStopBtn();

    // The stop ends the scan.
    QTRY_VERIFY(ScanIsOverFlag);
    QTRY_COMPARE(view->findChild<QLabel *>(QStringLiteral("labelInfo_4"))->text(), QStringLiteral("records detected."));
    // The collected category keeps its count of 2.
    QCOMPARE(rowCount(*view, QStringLiteral("Call History")), 2);
    // Its row stays enabled, so it can still be opened.
    QVERIFY(rowWithKey(*view, QStringLiteral("Call History"))->flags() & Qt::ItemIsEnabled);
    // A category never reported shows 0.
    QCOMPARE(rowCount(*view, QStringLiteral("Calendar")), 0);
}

void TestResultCollect::demoDeviceScan_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::newRow("deleted files") << 0;
    QTest::newRow("private data") << 1;
}

// A whole scan of the demo device: every row counts what the fixture holds of the mode.
void TestResultCollect::demoDeviceScan()
{
    QFETCH(int, eraseType);
    auto view = scanDemoDevice(eraseType);
    QVERIFY(view->m_bAllTaskFinished);
    // Per row key, the count the fixture holds for the mode.
    const QMap<QString, int> expected = expectedDemoRows(eraseType);
    QTreeWidget *tree = treeOf(*view);
    QStringList keys;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        // Column 3 of a top-level row holds its key.
        keys << tree->topLevelItem(row)->text(3);
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(keys.contains(it.key()), qPrintable(it.key()));
        // The key is part of both strings, so a mismatch names the row.
        QCOMPARE(QStringLiteral("%1 %2").arg(it.key()).arg(rowCount(*view, it.key())),
                 QStringLiteral("%1 %2").arg(it.key()).arg(it.value()));
    }
    // No rows beyond those expected.
    QCOMPARE(keys.size(), expected.size());
    int total = 0;
    for (int count : expected) {
        total += count;
    }
    // The label shows the total of all rows.
    QTRY_COMPARE(view->findChild<QLabel *>(QStringLiteral("label_SizeCount"))->text(), QString::number(total));
    if (eraseType == 1) {
        // The attachment rows open their pages.
        clickRow(*view, rowWithKey(*view, QStringLiteral("WhatsApp Attachment")));
        // Opening both attachment rows must make their pages.
        clickRow(*view, rowWithKey(*view, QStringLiteral("MKik Attachment")));
        QVERIFY(view->m_pWhatsAppAttachmentView && view->m_pKikAttachmentView);
        QVERIFY(view->m_pKikAttachmentView->isVisibleTo(view));
        // The screenshots are taken only when ORLIX_SCREENSHOT_DIR is set.
        if (qEnvironmentVariableIsSet("ORLIX_SCREENSHOT_DIR")) {
            clickRow(*view, rowWithKey(*view, QStringLiteral("WeChat-2")));
            saveScreenIfAsked(view->window(), QStringLiteral("resultbrowser_private_data_wechat2.png"));
            clickRow(*view, rowWithKey(*view, QStringLiteral("WeChat Attachment")));
            saveScreenIfAsked(view->window(), QStringLiteral("resultbrowser_private_data_wechat_attachments.png"));
        }
    }
}

// The rows a user sees in each chat app's page after one scan of the demo device's existing
// records. The device library gives the other party's number or id first and the contact's name
// second; a row shows the name, else the number or id, else the app's fallback.
void TestResultCollect::demoDeviceChatRows()
{
    // Per chat app, the names its page's rows must show, in any order.
    const QList<QPair<QString, QStringList>> apps{
        {QStringLiteral("WhatsApp"),
         {"+1 (555) 0130", "Chloé", QStringLiteral("Familie 👨\u200d👩\u200d👧"), "José", "Work group",
          QStringLiteral("李娜")}},
        {QStringLiteral("Viber"), {"+1 (555) 0141", "Olivia", QStringLiteral("Иван")}},
        {QStringLiteral("LINE"), {"Emma", "u00000001", QStringLiteral("佐藤 健")}},
        {QStringLiteral("Kik"), {"Björn", "Noah", "unknow"}},
    };
    // A scan of the existing records only.
    auto view = scanDemoDevice(1);
    QVERIFY(view->m_bAllTaskFinished);
    for (const auto &app : apps) {
        const QString &key = app.first;
        clickRow(*view, rowWithKey(*view, key));
        // The page that opened for the app's row.
        ZmOtherappView *page = key == QLatin1String("WhatsApp") ? view->m_pWhatsAppView
            : key == QLatin1String("Viber")                     ? view->m_pViberView
            : key == QLatin1String("LINE")                      ? view->m_pLineView
                                                                : view->m_pKikView;
        QVERIFY2(page && page->isVisibleTo(view), qPrintable(key));
        QStringList shown;
        // Each conversation cell shows its title in label_name.
        for (auto *cell : page->findChildren<ZmMessageListShowWidget *>()) {
            shown << cell->findChild<QLabel *>(QStringLiteral("label_name"))->text();
        }
        // Both lists are sorted, because the page's order is not checked.
        shown.sort();
        QStringList names = app.second;
        names.sort();
        QCOMPARE(shown, names);
    }
}

void TestResultCollect::ticksReachTheConvertedLists_data()
{
    QTest::addColumn<QString>("key");
    // The converted categories, each by its row key.
    for (const char *key : {"Viber", "LINE", "Kik", "SMS Attachment", "Memo Attachment", "WhatsApp Attachment",
                            "MKik Attachment", "WeChat Attachment", "WeChat Attachment-2"}) {
        QTest::newRow(key) << QString::fromLatin1(key);
    }
}

// After a scan of the demo device's existing records, a tick taken off in a converted category's
// page and a click on its box reach the browser's converted list, which the erase step reads.
void TestResultCollect::ticksReachTheConvertedLists()
{
    QFETCH(QString, key);
    auto view = scanDemoDevice(1);
    QVERIFY(view->m_bAllTaskFinished);
    // Conversation categories use the converted app lists.
    QList<OTHER_APP> *apps = key == QLatin1String("Viber") ? &view->m_obLViberApp
        : key == QLatin1String("LINE")                     ? &view->m_obLLineApp
        : key == QLatin1String("Kik")                      ? &view->m_obLKikApp
                                                           : nullptr;
    // Attachment categories use photo lists, the two WeChat ones taken per account.
    QList<PHOTO_INFO> *photos = key == QLatin1String("SMS Attachment") ? &view->m_obLMsgAttachPhoto
        : key == QLatin1String("Memo Attachment")                      ? &view->m_obLNoteAttachPhoto
        : key == QLatin1String("WhatsApp Attachment")                  ? &view->m_obLWhatsAppAttachPhoto
        : key == QLatin1String("MKik Attachment")                      ? &view->m_obLKikAttachPhoto
        : key == QLatin1String("WeChat Attachment")                    ? &view->m_obLWeChatAttachPhoto[0].obLPhotos
        : key == QLatin1String("WeChat Attachment-2")                  ? &view->m_obLWeChatAttachPhoto[1].obLPhotos
                                                                       : nullptr;
    // Counts the unticked records of whichever list applies.
    const auto unchecked = [apps, photos] {
        int count = 0;
        if (apps) {
            count = int(std::count_if(apps->begin(), apps->end(), [](const OTHER_APP &a) { return !a.bIsChecked; }));
        } else {
            count = int(
                std::count_if(photos->begin(), photos->end(), [](const PHOTO_INFO &p) { return !p.bIsChecked; }));
        }
        return count;
    };
    // The size of the list, which the last check compares against.
    const int records = apps ? apps->size() : photos->size();
    QVERIFY(records > 0);
    QTreeWidgetItem *row = rowWithKey(*view, key);
    QVERIFY(row);
    // Opening the row makes its page.
    clickRow(*view, row);
    // The category box is the row's item widget in column 0.
    CStrangeCheckbox *box = qobject_cast<CStrangeCheckbox *>(treeOf(*view)->itemWidget(row, 0));
    QVERIFY(box);
    // Every record starts ticked.
    QCOMPARE(unchecked(), 0);

    if (apps) {
        // The page of the conversation app.
        ZmOtherappView *page = key == QLatin1String("Viber") ? view->m_pViberView
            : key == QLatin1String("LINE")                   ? view->m_pLineView
                                                             : view->m_pKikView;
        QVERIFY(page && page->isVisibleTo(view));
        QTableWidget *table = page->findChild<QTableWidget *>();
        // The table's rows are built from the event loop, hence the wait.
        QTRY_VERIFY(rowBox(table, 0));
        // Takes the tick off the first conversation.
        clickBox(rowBox(table, 0));
    } else {
        EraseImageControls *tile = nullptr;
        // Waits for the tiles to appear under widget_2.
        QTRY_VERIFY(
            (tile =
                 view->findChild<QWidget *>(QStringLiteral("widget_2"))->findChildren<EraseImageControls *>().value(0))
            != nullptr);
        // The tile of a shown page.
        for (EraseImageControls *candidate :
             view->findChild<QWidget *>(QStringLiteral("widget_2"))->findChildren<EraseImageControls *>()) {
            // Tiles of hidden pages live there too, so a visible one is chosen.
            if (candidate->isVisibleTo(view)) {
                tile = candidate;
                break;
            }
        }
        QVERIFY(tile->isVisibleTo(view));
        // A click on the tile's label toggles its tick.
        QTest::mouseClick(tile->findChild<ZmStyleLabel *>(QStringLiteral("label")), Qt::LeftButton);
    }
    // One record is now unticked in the list the erase step reads.
    QCOMPARE(unchecked(), 1);
    // With one record, unticking it leaves none ticked, so the box is unchecked; otherwise it is
    // partly checked.
    QCOMPARE(box->checkState(), records == 1 ? Qt::Unchecked : Qt::PartiallyChecked);

    // A click on a partly checked box ticks everything.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(unchecked(), 0);
    // A second click clears every record.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(unchecked(), records);
}

void TestResultCollect::attachmentPageTakesTheBoxTicks_data()
{
    QTest::addColumn<QString>("key");
    // The box clicks made after the scan, before the row first opens its page.
    QTest::addColumn<int>("clicks");
    // Every attachment category whose page is made on demand.
    for (const char *key :
         {"SMS Attachment", "Memo Attachment", "WhatsApp Attachment", "MKik Attachment", "WeChat Attachment-2"}) {
        // One click clears the box.
        QTest::addRow("%s, box cleared", key) << QString::fromLatin1(key) << 1;
        QTest::addRow("%s, box cleared and ticked again", key) << QString::fromLatin1(key) << 2;
    }
}

// An attachment page is made when its row first opens it; the ticks given through its category
// box before then stay, in the records the erase step reads and in the page.
void TestResultCollect::attachmentPageTakesTheBoxTicks()
{
    QFETCH(QString, key);
    QFETCH(int, clicks);
    auto view = scanDemoDevice(1);
    QVERIFY(view->m_bAllTaskFinished);
    // The demo device holds two WeChat accounts with attachments, so only the second has a page
    // slot, at index 0.
    QVERIFY(view->m_obLWechatAttachmentView.size() == 1 && view->m_obLWeChatAttachPhoto.size() == 2);
    // The photo list the erase step reads for the key.
    QList<PHOTO_INFO> *photos = key == QLatin1String("SMS Attachment") ? &view->m_obLMsgAttachPhoto
        : key == QLatin1String("Memo Attachment")                      ? &view->m_obLNoteAttachPhoto
        : key == QLatin1String("WhatsApp Attachment")                  ? &view->m_obLWhatsAppAttachPhoto
        : key == QLatin1String("MKik Attachment")                      ? &view->m_obLKikAttachPhoto
                                                                       : &view->m_obLWeChatAttachPhoto[1].obLPhotos;
    // The address of the page pointer, so it can be read both before and after the page is made.
    PhotoView *const *page = key == QLatin1String("SMS Attachment") ? &view->m_pMsgAttachmentView
        : key == QLatin1String("Memo Attachment")                   ? &view->m_pNoteAttachmentView
        : key == QLatin1String("WhatsApp Attachment")               ? &view->m_pWhatsAppAttachmentView
        : key == QLatin1String("MKik Attachment")                   ? &view->m_pKikAttachmentView
                                                                    : &view->m_obLWechatAttachmentView[0];
    // Counts the ticked records of the list.
    const auto checkedCount = [photos] {
        return int(std::count_if(photos->begin(), photos->end(), [](const PHOTO_INFO &p) { return p.bIsChecked; }));
    };
    QVERIFY(!photos->isEmpty());
    // The scan made no page for this category.
    QVERIFY(!*page);
    QTreeWidgetItem *row = rowWithKey(*view, key);
    // The category box is the row's item widget in column 0.
    auto *box = qobject_cast<CStrangeCheckbox *>(treeOf(*view)->itemWidget(row, 0));
    QVERIFY(box);
    // The box starts checked, with every record ticked.
    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(checkedCount(), photos->size());

    // Clicks the box before any page exists.
    for (int click = 0; click < clicks; ++click) {
        QTest::mouseClick(box, Qt::LeftButton);
    }
    // An odd click count leaves the box off: one click gives off, two clicks give on.
    const bool on = clicks % 2 == 0;
    // Box clicks alone make no page.
    QVERIFY(!*page);
    QCOMPARE(checkedCount(), on ? photos->size() : 0);

    // Opening the row makes the page now.
    clickRow(*view, row);

    QVERIFY(*page);
    QVERIFY((*page)->isVisibleTo(view));
    // The box keeps its state through the page's creation.
    QCOMPARE(box->checkState(), on ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(checkedCount(), on ? photos->size() : 0);
    // The page's select-all box matches the records' ticks.
    auto *selectAll = (*page)->findChild<QCheckBox *>(QStringLiteral("checkBox_selectAll"));
    QVERIFY(selectAll);
    QCOMPARE(selectAll->checkState(), on ? Qt::Checked : Qt::Unchecked);
    // The page's tiles.
    const QList<EraseImageControls *> tiles = (*page)->findChildren<EraseImageControls *>();
    QVERIFY(!tiles.isEmpty());
    // Every tile shows the records' tick.
    QVERIFY(std::all_of(tiles.begin(), tiles.end(),
                        [on](const EraseImageControls *tile) { return tile->getCheckboxState() == on; }));
}

// QTEST_MAIN builds the application object and runs the case. The moc file is included because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestResultCollect)
#include "tst_resultcollect.moc"
