// The result browser's right pane over the records the loaders read from the simulated demo
// device: which page a category row opens, that a page is made once and kept, the clicks that open
// nothing, the tree's selection, the first row opened by itself, and the ticks made in a page and
// on a category box landing in the records the erase step reads. With ORLIX_SCREENSHOT_DIR set, the
// browser after a scan is saved there in both modes.

#include "CommonModule/ResultBrowser/ZmScanResultView.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonModule/ChatViewers/MessageView.h"
#include "CommonModule/ChatViewers/Note.h"
#include "CommonModule/ChatViewers/ZmOtherappView.h"
#include "CommonModule/ChatViewers/ZmWechatView.h"
#include "CommonModule/RecordViewers/BookMarkView.h"
#include "CommonModule/RecordViewers/CImageShowWid.h"
#include "CommonModule/RecordViewers/CallLogView.h"
#include "CommonModule/RecordViewers/CallendarView.h"
#include "CommonModule/RecordViewers/ContactView.h"
#include "CommonModule/RecordViewers/PhotoView.h"
#include "CommonModule/RecordViewers/SafariCache.h"
#include "CommonModule/RecordViewers/SafariCookie.h"
#include "CommonModule/RecordViewers/SafariHistory.h"
#include "CommonModule/RecordViewers/VoiceMemos.h"
#include "CommonModule/ResultBrowser/ScanningData.h"
#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "ProgramState.h"
#include "SimPace.h"
#include "StartUp.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include "BrowserTree.h"
#include "RecordTableTestHelpers.h"
#include "ScreenShot.h"
#include "TestDirFixture.h"
#include "WorkerMessages.h"

#include <SimControl.h>

#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

CGlobalData &Data()
{
    return *CGlobalData::GetInstance();
}

// The row the browser chooses to open by itself, opened at once: its posted opening needs a main
// window whose current feature is the browser's, which these tests do without.
void openChosenRowNow(ZmScanResultView &view)
{
    view.NoBodyClickedTree();
    view.OpenFirstRow(view.m_pAutoOpenRow);
}

QWidget *paneOf(ZmScanResultView &view)
{
    return view.findChild<QWidget *>(QStringLiteral("widget_2"));
}

// The pages of the pane that are shown.
QList<QWidget *> shownPages(ZmScanResultView &view)
{
    QList<QWidget *> shown;
    for (QWidget *page : paneOf(view)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (page->isVisibleTo(paneOf(view))) {
            shown << page;
        }
    }
    return shown;
}

// The page member a row key opens.
QWidget *pageFor(ZmScanResultView &view, const QString &key)
{
    const QList<QPair<QString, QWidget *>> pages{
        {"Message", view.m_pMessageView},
        {"SMS Attachment", view.m_pMsgAttachmentView},
        {"Photo & Video", view.m_pImageShowWid},
        {"Call History", view.m_pCallLogView},
        {"Contact", view.m_pContactView},
        {"Note", view.m_pNoteView},
        {"Memo Attachment", view.m_pNoteAttachmentView},
        {"Bookmark", view.m_pBookmarkView},
        {"Safari History", view.m_pSafariHistoryView},
        {"Calendar", view.m_pCalendarView},
        {"Safari Cache", view.m_pSafariCacheView},
        {"Safari Cookie", view.m_pSafariCookieView},
        {"Voice Memo", view.m_pVoiceMemoView},
        {"WhatsApp Attachment", view.m_pWhatsAppAttachmentView},
        {"WhatsApp", view.m_pWhatsAppView},
        {"Viber", view.m_pViberView},
        {"LINE", view.m_pLineView},
        {"Kik", view.m_pKikView},
        {"MKik Attachment", view.m_pKikAttachmentView},
        {"WeChat", view.m_pWechatView},
        {"WeChat Attachment", view.m_pWechatAttachmentView},
    };
    for (const auto &page : pages) {
        if (page.first == key) {
            return page.second;
        }
    }
    return nullptr;
}

// Calls visit with the record list behind key whose flags the erase step reads; false for a key
// whose records carry no selection.
template <typename Visit>
bool visitRecords(ZmScanResultView &view, const QString &key, Visit visit)
{
    CGlobalData &data = Data();
    if (key == QLatin1String("Message")) {
        visit(data.m_obLSmsSession);
    } else if (key == QLatin1String("Calendar")) {
        visit(data.m_obLCalendarInfo);
    } else if (key == QLatin1String("Call History")) {
        visit(data.m_obLCallLogSession);
    } else if (key == QLatin1String("Note")) {
        visit(data.m_obLNoteSession);
    } else if (key == QLatin1String("Safari History")) {
        visit(data.m_obLSafariHistory);
    } else if (key == QLatin1String("Safari Cache")) {
        visit(data.m_obLSafariCache);
    } else if (key == QLatin1String("Safari Cookie")) {
        visit(data.m_obLSafariCookie);
    } else if (key == QLatin1String("Photo & Video")) {
        visit(data.m_obLPhotoInfo);
    } else if (key == QLatin1String("WhatsApp")) {
        visit(data.m_obLWhatsApp);
    } else if (key == QLatin1String("SMS Attachment")) {
        visit(view.m_obLMsgAttachPhoto);
    } else if (key == QLatin1String("Bookmark")) {
        visit(data.m_obLBookmark);
    } else if (key == QLatin1String("Voice Memo")) {
        visit(data.m_obLVoiceMemo);
    } else {
        return false;
    }
    return true;
}

int uncheckedRecords(ZmScanResultView &view, const QString &key)
{
    QMutexLocker locker(&Data().ListMutex());
    int unchecked = 0;
    visitRecords(view, key, [&unchecked](const auto &list) {
        for (const auto &record : list) {
            unchecked += record.bIsChecked ? 0 : 1;
        }
    });
    return unchecked;
}

CStrangeCheckbox *boxWithKey(ZmScanResultView &view, const QString &key)
{
    const QList<QPair<QString, CStrangeCheckbox *>> boxes{
        {"Message", view.msgBox},
        {"Calendar", view.callendarBox},
        {"Call History", view.callLogBox},
        {"Note", view.noteBox},
        {"Safari History", view.safariHistoryBox},
        {"Safari Cache", view.safariCacheBox},
        {"WhatsApp", view.whatsAppBox},
        {"WeChat", view.weChatBox},
        {"SMS Attachment", view.msgAttachmentBox},
        {"Bookmark", view.bookMarkBox},
        {"Voice Memo", view.voiceMemosBox},
        {"Contact", view.contactBox},
        {"Photo & Video", view.photoBox},
        {"Safari Cookie", view.safariCookieBox},
    };
    for (const auto &box : boxes) {
        if (box.first == key) {
            return box.second;
        }
    }
    return nullptr;
}

// The library items of the messages of conversation session of account 0 that are not selected.
int unselectedItems(int session)
{
    int unselected = 0;
    for (const QSharedPointer<WeChatSMSBase> &message :
         qAsConst(Data().m_obLWeChatAccount.at(0).vSessions.at(session)->vWeChatMsgs)) {
        if (message->pWechatItem && message->pWechatItem->nSelected == 0) {
            ++unselected;
        }
    }
    return unselected;
}

int itemsOf(int session)
{
    int items = 0;
    for (const QSharedPointer<WeChatSMSBase> &message :
         qAsConst(Data().m_obLWeChatAccount.at(0).vSessions.at(session)->vWeChatMsgs)) {
        items += message->pWechatItem ? 1 : 0;
    }
    return items;
}

PHOTO_INFO attachment(qint64 id)
{
    PHOTO_INFO photo;
    photo.nID = id;
    photo.strName = QStringLiteral("attachment%1.jpg").arg(id);
    photo.strDate = QStringLiteral("2024-03-14");
    photo.nTime = uint(1710000000 + id);
    return photo;
}

OTHER_APP conversation(quint64 id)
{
    OTHER_APP app;
    app.nID = id;
    app.strName = QStringLiteral("Chat %1").arg(id);
    return app;
}

} // namespace

class TestResultPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowOpensItsPage_data();
    void rowOpensItsPage();
    void numberedWeChatRowsOpenTheirAccountsPages();
    void pageIsMadeOnceAndKept();
    void voiceMemosReloadOnlyWhenTheirNumberChanged();
    void clicksThatOpenNothing_data();
    void clicksThatOpenNothing();
    void selectionRule_data();
    void selectionRule();
    void firstEnabledRowOpensOncePerScan();
    void boxClickWritesTheLoadedRecords_data();
    void boxClickWritesTheLoadedRecords();
    void ticksReachTheRecords_data();
    void ticksReachTheRecords();
    void weChatTicksReachTheLibraryItems();
    void newWeChatPageTakesTheBoxState_data();
    void newWeChatPageTakesTheBoxState();
    void screenshotAfterTheScan_data();
    void screenshotAfterTheScan();

private:
    // Loads every category of the demo device as the mode's scan does and waits for every report.
    void loadDemoDevice(int eraseType);
    // The view of the mode over the loaded records, shown, its loads posted and reported, its tree
    // counted; with scanOver the scan has also ended.
    std::unique_ptr<ZmScanResultView> makeView(int eraseType, bool scanOver = true);
    // The pages of WeChat accounts 1 and above, as the WeChat collection makes them.
    void addAccountPages(ZmScanResultView &view);

    std::unique_ptr<TestDirFixture> m_dir;
    QObject m_receiver;
    int m_nReports = 0;
};

void TestResultPages::initTestCase()
{
    runSimulatedJobsAtOnce();
    WorkerMessages::install();
    InstallFontSubstitutions();
    InitSkinDefaults();
    g_bIsCurrent4k = false;
    // The library writes its pictures under the home folder: one of the test's own.
    m_dir = std::make_unique<TestDirFixture>();
    qputenv("HOME", m_dir->path().toLocal8Bit());
    CTaskCallback *callback = CTaskCallback::GetInstance();
    using Signal = void (CTaskCallback::*)();
    for (Signal signal :
         {&CTaskCallback::signalLoadSMSData, &CTaskCallback::signalLoadCallLogData, &CTaskCallback::signalLoadNoteData,
          &CTaskCallback::signalLoadSafariHistoryData, &CTaskCallback::signalLoadSafariCookieData,
          &CTaskCallback::signalLoadSafariCacheData, &CTaskCallback::signalLoadPhotoAndVideoData,
          &CTaskCallback::signalLoadWhatsAppData, &CTaskCallback::signalLoadWeChatData,
          &CTaskCallback::signalLoadViberData, &CTaskCallback::signalLoadLineData, &CTaskCallback::signalLoadKikData,
          &CTaskCallback::signalLoadCallendarData, &CTaskCallback::signalLoadBookMarkData,
          &CTaskCallback::signalLoadVoiceMemosData}) {
        connect(callback, signal, &m_receiver, [this] { ++m_nReports; });
    }
    QCOMPARE(CController::GetInstance()->StartControllerListen(), 0);
}

void TestResultPages::init()
{
    ResetProgramState();
    QTRY_VERIFY(CController::GetInstance()->GetCtrlDevManager()->GetDeviceFromList(0).pIDevice);
}

void TestResultPages::cleanup()
{
    ResetProgramState(Phone::Untouched);
}

void TestResultPages::loadDemoDevice(int eraseType)
{
    CController *controller = CController::GetInstance();
    const ERASE_TYPE type = eraseType == 0 ? ERASE_TYPE_DELETED : ERASE_TYPE_EXISTING;
    m_nReports = 0;
    controller->PostLoadSMSDataTask();
    controller->PostLoadCallendarDataTask();
    controller->PostLoadCallLogDataTask();
    controller->PostLoadNoteDataTask();
    controller->PostLoadSafariHistoryDataTask();
    controller->PostLoadSafariCookieDataTask();
    controller->PostLoadSafariCacheDataTask();
    controller->PostLoadBookMarkDataTask();
    controller->PostLoadPhotoAndVideoDataTask();
    controller->PostLoadVoiceMemosDataTask();
    controller->PostLoadWhatsAppDataTask(type);
    controller->PostLoadViberDataTask(type);
    controller->PostLoadLineDataTask(type);
    controller->PostLoadKikDataTask(type);
    controller->PostLoadWeChatDataTask(type);
    QTRY_COMPARE_WITH_TIMEOUT(m_nReports, 15, 30000);
    // As the browser's WeChat report does, an account whose conversations are all empty leaves the
    // account list (its attachment entry stays).
    QList<WeChatAccount> &accounts = Data().m_obLWeChatAccount;
    accounts.erase(std::remove_if(accounts.begin(), accounts.end(),
                                  [](const WeChatAccount &account) {
                                      return std::all_of(account.vSessions.cbegin(), account.vSessions.cend(),
                                                         [](const QSharedPointer<WeChatSession> &session) {
                                                             return session->vWeChatMsgs.isEmpty();
                                                         });
                                  }),
                   accounts.end());
    // The library keeps the selection of its WeChat items between loads: every scan here starts
    // with all of them selected.
    for (const WeChatAccount &account : qAsConst(Data().m_obLWeChatAccount)) {
        for (const QSharedPointer<WeChatSession> &session : account.vSessions) {
            for (const QSharedPointer<WeChatSMSBase> &message : qAsConst(session->vWeChatMsgs)) {
                SetWeChatMessageChecked(*message, true);
            }
        }
    }
}

std::unique_ptr<ZmScanResultView> TestResultPages::makeView(int eraseType, bool scanOver)
{
    loadDemoDevice(eraseType);
    auto view = std::make_unique<ZmScanResultView>(eraseType, static_cast<ModelIndex>(2 + eraseType));
    view->resize(990, 696);
    view->show();
    if (!QTest::qWaitForWindowExposed(view.get())) {
        return view;
    }
    // The collection of the load results is still to come: the loads are marked as posted and
    // reported here, which is what it leaves behind.
    view->m_bLoadTaskPosted = true;
    for (bool ZmScanResultView::*loaded :
         {&ZmScanResultView::m_bMsgFinished, &ZmScanResultView::m_bPhotoFinished, &ZmScanResultView::m_bNoteFinished,
          &ZmScanResultView::m_bCallHistoryFinished, &ZmScanResultView::m_bWhatsAppFinished,
          &ZmScanResultView::m_bSafariHistoryFinished, &ZmScanResultView::m_bSafariCookieFinished,
          &ZmScanResultView::m_bSafariCacheFinished, &ZmScanResultView::m_bViberFinished,
          &ZmScanResultView::m_bLineFinished, &ZmScanResultView::m_bKikFinished, &ZmScanResultView::m_bWeChatFinished,
          &ZmScanResultView::m_bCalendarFinished, &ZmScanResultView::m_bBookmarkFinished,
          &ZmScanResultView::m_bVoiceMemoFinished}) {
        (*view).*loaded = true;
    }
    if (scanOver) {
        view->m_bAllTaskFinished = true;
        view->m_bResultPresented = true;
        ScanIsOverFlag = true;
    }
    view->FreshTreeData(true);
    return view;
}

void TestResultPages::addAccountPages(ZmScanResultView &view)
{
    QList<WeChatAccount> &accounts = Data().m_obLWeChatAccount;
    for (int account = 0; account < accounts.size(); ++account) {
        WeChatAccountAttachment photos;
        photos.obLPhotos << attachment(10 * account + 1) << attachment(10 * account + 2);
        view.m_obLWeChatAttachPhoto << photos;
    }
    for (int account = 1; account < accounts.size(); ++account) {
        view.SetWeChatBox(account);
        auto *page = new ZmWechatView(view.m_nEraseType, accounts, account, paneOf(view));
        page->LoadStartData();
        page->hide();
        view.m_obLWechatView << page;
        if (view.m_nEraseType != 1) {
            continue;
        }
        view.SetWeChatAttachmentBox(account);
        auto *photos = new PhotoView(view.m_nEraseType, &view.m_obLWeChatAttachPhoto[account].obLPhotos, account,
                                     paneOf(view));
        photos->hide();
        view.m_obLWechatAttachmentView << photos;
    }
    view.FreshTreeData(true);
}

void TestResultPages::rowOpensItsPage_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("pageClass");
    const QList<QPair<QString, QByteArray>> deleted{
        {"Message", "MessageView"},
        {"Contact", "ContactView"},
        {"Calendar", "CallendarView"},
        {"Call History", "CallLogView"},
        {"Note", "Note"},
        {"Safari History", "SafariHistory"},
        {"Bookmark", "BookMarkView"},
        {"Photo & Video", "CImageShowWid"},
        {"Voice Memo", "VoiceMemos"},
        {"WhatsApp", "ZmOtherappView"},
        {"WeChat", "ZmWechatView"},
    };
    const QList<QPair<QString, QByteArray>> existing{
        {"Message", "MessageView"},           {"SMS Attachment", "PhotoView"},    {"Calendar", "CallendarView"},
        {"Call History", "CallLogView"},      {"Safari Cookie", "SafariCookie"},  {"Safari Cache", "SafariCache"},
        {"Safari History", "SafariHistory"},  {"Photo & Video", "CImageShowWid"}, {"Note", "Note"},
        {"Memo Attachment", "PhotoView"},     {"Kik", "ZmOtherappView"},          {"MKik Attachment", "PhotoView"},
        {"Viber", "ZmOtherappView"},          {"LINE", "ZmOtherappView"},         {"WhatsApp", "ZmOtherappView"},
        {"WhatsApp Attachment", "PhotoView"}, {"WeChat", "ZmWechatView"},         {"WeChat Attachment", "PhotoView"},
    };
    for (const auto &row : deleted) {
        QTest::newRow(qPrintable(QStringLiteral("deleted files: ") + row.first)) << 0 << row.first << row.second;
    }
    for (const auto &row : existing) {
        QTest::newRow(qPrintable(QStringLiteral("private data: ") + row.first)) << 1 << row.first << row.second;
    }
}

// A click on a row with records opens the row's page in the pane, at the pane's size, and hides the
// scanning panel and every other page.
void TestResultPages::rowOpensItsPage()
{
    QFETCH(int, eraseType);
    QFETCH(QString, key);
    QFETCH(QByteArray, pageClass);
    auto view = makeView(eraseType);
    // The converted lists of the apps and attachments, which the collection of the results fills.
    for (int i = 1; i <= 3; ++i) {
        view->m_obLMsgAttachPhoto << attachment(i);
        view->m_obLNoteAttachPhoto << attachment(i);
        view->m_obLKikAttachPhoto << attachment(i);
        view->m_obLWhatsAppAttachPhoto << attachment(i);
        view->m_obLViberApp << conversation(i);
        view->m_obLLineApp << conversation(i);
        view->m_obLKikApp << conversation(i);
    }
    WeChatAccountAttachment firstAccount;
    firstAccount.obLPhotos << attachment(1);
    view->m_obLWeChatAttachPhoto << firstAccount;
    view->FreshTreeData(true);
    // Another page is open already.
    view->AddWidgetByType(key == QLatin1String("Calendar") ? ZmScanResultView::eCallHistory
                                                           : ZmScanResultView::eCalendar);
    QTreeWidgetItem *row = rowWithKey(*view, key);
    QVERIFY(row);
    QVERIFY2(!row->isDisabled(), "the demo device has records of every category");

    clickRow(*view, row);

    QWidget *page = pageFor(*view, key);
    QVERIFY(page);
    QCOMPARE(page->metaObject()->className(), pageClass.constData());
    QCOMPARE(page->parentWidget(), paneOf(*view));
    QCOMPARE(shownPages(*view), QList<QWidget *>{page});
    QVERIFY(!view->m_pScanningData->isVisible());
    QCOMPARE(page->geometry(), paneOf(*view)->rect());
    QCOMPARE(view->m_pCurrentItem, row);
    QVERIFY(row->isSelected());
}

// A row made by hand with the given key and count, as the numbered rows are.
QTreeWidgetItem *addRow(ZmScanResultView &view, const QString &key, int count)
{
    auto *row = new QTreeWidgetItem(treeOf(view));
    row->setText(2, QStringLiteral("%1 (%2)").arg(key).arg(count));
    row->setText(3, key);
    return row;
}

// "WeChat-3" is account 2, the second page of the account list; "WeChat Attachment-2" is account 1,
// the first attachment page, opened only when the account has attachments on the device. Numbers
// past the accounts open nothing.
void TestResultPages::numberedWeChatRowsOpenTheirAccountsPages()
{
    auto deleted = makeView(0);
    // The demo device has two accounts with conversations; a third is made of the second's.
    QCOMPARE(Data().m_obLWeChatAccount.size(), 2);
    Data().m_obLWeChatAccount.append(Data().m_obLWeChatAccount.at(1));
    addAccountPages(*deleted);
    QCOMPARE(deleted->m_obLWechatView.size(), 2);

    clickRow(*deleted, rowWithKey(*deleted, QStringLiteral("WeChat-3")));
    QCOMPARE(deleted->m_nWechatIndex, qint16(1));
    QCOMPARE(shownPages(*deleted), QList<QWidget *>{deleted->m_obLWechatView.at(1)});
    QCOMPARE(deleted->m_obLWechatView.at(1)->IndexId(), 2);

    clickRow(*deleted, rowWithKey(*deleted, QStringLiteral("WeChat-2")));
    QCOMPARE(deleted->m_nWechatIndex, qint16(0));
    QCOMPARE(shownPages(*deleted), QList<QWidget *>{deleted->m_obLWechatView.at(0)});

    deleted->TreeItemClicked(addRow(*deleted, QStringLiteral("WeChat-9"), 4), 0);
    QCOMPARE(deleted->m_nWechatIndex, qint16(7));
    QVERIFY(shownPages(*deleted).isEmpty());
    deleted.reset();

    auto existing = makeView(1);
    const int accounts = Data().m_obLWeChatAccount.size();
    QVERIFY(accounts >= 2);
    addAccountPages(*existing);
    QCOMPARE(existing->m_obLWechatAttachmentView.size(), accounts - 1);
    // The attachment entries are found by their account: the empty account before it keeps its own.
    const quint64 second = Data().m_obLWeChatAccount.at(1).nID;
    const bool hasAttachments = std::any_of(Data().m_obLWeChatAttachment.cbegin(), Data().m_obLWeChatAttachment.cend(),
                                            [second](const WeChatAttachmentAccount &entry) {
                                                return entry.nID == second && !entry.obLAttachments.isEmpty();
                                            });
    QVERIFY2(hasAttachments, "the demo device's second account has attachments");
    clickRow(*existing, rowWithKey(*existing, QStringLiteral("WeChat-2")));

    clickRow(*existing, rowWithKey(*existing, QStringLiteral("WeChat Attachment-2")));
    QCOMPARE(existing->m_nWechatIndex, qint16(1));
    QCOMPARE(shownPages(*existing), QList<QWidget *>{existing->m_obLWechatAttachmentView.at(0)});

    // An account without attachments on the device: the page shown before stays.
    existing->TreeItemClicked(addRow(*existing, QStringLiteral("WeChat Attachment-%1").arg(accounts + 1), 2), 0);
    QCOMPARE(existing->m_nWechatIndex, qint16(accounts));
    QCOMPARE(shownPages(*existing), QList<QWidget *>{existing->m_obLWechatAttachmentView.at(0)});
}

// A second click shows the same page without filling it again: a tick made in it stays, and no
// report comes.
void TestResultPages::pageIsMadeOnceAndKept()
{
    auto view = makeView(1);
    clickRow(*view, rowWithKey(*view, QStringLiteral("Call History")));
    CallLogView *page = view->m_pCallLogView;
    QVERIFY(page);
    QTableWidget *table = page->findChild<QTableWidget *>();
    QTRY_VERIFY(rowBox(table, 0));
    clickBox(rowBox(table, 0));
    QCOMPARE(view->callLogBox->checkState(), Qt::PartiallyChecked);
    QSignalSpy reports(page, &CallLogView::checkCheckSignal);

    clickRow(*view, rowWithKey(*view, QStringLiteral("Message")));
    QVERIFY(!page->isVisible());
    clickRow(*view, rowWithKey(*view, QStringLiteral("Call History")));

    QCOMPARE(view->m_pCallLogView, page);
    QCOMPARE(paneOf(*view)->findChildren<CallLogView *>().size(), 1);
    QVERIFY(page->isVisible());
    QCOMPARE(rowBox(table, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(reports.count(), 0);
    QCOMPARE(view->callLogBox->checkState(), Qt::PartiallyChecked);
}

// The voice memo page lays its tiles out again when the number of memos changed, and only then.
void TestResultPages::voiceMemosReloadOnlyWhenTheirNumberChanged()
{
    auto view = makeView(0);
    clickRow(*view, rowWithKey(*view, QStringLiteral("Voice Memo")));
    VoiceMemos *page = view->m_pVoiceMemoView;
    QVERIFY(page);
    QTableWidget *tiles = page->findChild<QTableWidget *>();
    QVERIFY(tiles);
    const int memos = Data().m_obLVoiceMemo.size();
    QVERIFY(memos > 0);
    QVERIFY(!page->DataIsChange());
    QWidget *firstTile = tiles->cellWidget(0, 0);
    QVERIFY(firstTile);

    clickRow(*view, rowWithKey(*view, QStringLiteral("Message")));
    clickRow(*view, rowWithKey(*view, QStringLiteral("Voice Memo")));
    QCOMPARE(tiles->cellWidget(0, 0), firstTile);

    Data().m_obLVoiceMemo.append(Data().m_obLVoiceMemo.first());
    clickRow(*view, rowWithKey(*view, QStringLiteral("Message")));
    clickRow(*view, rowWithKey(*view, QStringLiteral("Voice Memo")));
    QCOMPARE(view->m_pVoiceMemoView, page);
    QVERIFY(!page->DataIsChange());
    QVERIFY(page->isVisible());
}

void TestResultPages::clicksThatOpenNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("posted");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a row before the loads are posted") << "Note" << false << false << false;
    QTest::newRow("a disabled row: its category is still loading") << "Note" << true << true << false;
    QTest::newRow("an enabled row whose loaded messages are gone") << "Viber" << true << false << true;
    QTest::newRow("a row whose key names no category") << "Unknown" << true << false << true;
}

// Nothing opens: the page shown before stays. Before the loads are posted and on a disabled row the
// click is not taken at all, so the current row and the selection stay too.
void TestResultPages::clicksThatOpenNothing()
{
    QFETCH(QString, key);
    QFETCH(bool, posted);
    QFETCH(bool, disabled);
    QFETCH(bool, taken);
    auto view = makeView(1);
    view->m_obLViberApp << conversation(1);
    Data().m_obLViberSms.clear();
    view->FreshTreeData(true);
    QTreeWidgetItem *message = rowWithKey(*view, QStringLiteral("Message"));
    clickRow(*view, message);
    QWidget *shown = view->m_pMessageView;
    QVERIFY(shown);
    view->m_bLoadTaskPosted = posted;
    QTreeWidgetItem *row = rowWithKey(*view, key);
    if (!row) {
        row = new QTreeWidgetItem(treeOf(*view));
        row->setText(2, key + QStringLiteral(" (3)"));
        row->setText(3, key);
    }
    row->setDisabled(disabled);

    view->TreeItemClicked(row, 0);

    QCOMPARE(shownPages(*view), QList<QWidget *>{shown});
    QCOMPARE(view->m_pCurrentItem, taken ? row : message);
    QCOMPARE(message->isSelected(), !taken);
    QCOMPARE(row->isSelected(), taken);
    QVERIFY(!view->m_pNoteView);
    QVERIFY(!view->m_pViberView);
    view->TreeItemClicked(nullptr, 0);
    QCOMPARE(view->m_pCurrentItem, taken ? row : message);
}

void TestResultPages::selectionRule_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QList<bool>>("before");
    QTest::addColumn<QList<bool>>("after");
    const QStringList labels{"Message (12)", "Calendar,\nReminder (0)", "Note (x)", "WeChat\nAttachment-2 (5)"};
    QTest::newRow("a row with records: only it stays selected")
        << labels << 0 << false << QList<bool>{false, true, true, true} << QList<bool>{true, false, false, false};
    QTest::newRow("a two-line row with records")
        << labels << 3 << false << QList<bool>{true, false, false, false} << QList<bool>{false, false, false, true};
    QTest::newRow("a row without records is not selected")
        << labels << 1 << false << QList<bool>{true, false, false, false} << QList<bool>{false, false, false, false};
    QTest::newRow("a row whose count is no number counts 0")
        << labels << 2 << false << QList<bool>{false, false, false, true} << QList<bool>{false, false, false, false};
    QTest::newRow("a selected row without records stays selected")
        << labels << 1 << false << QList<bool>{false, true, false, false} << QList<bool>{false, true, false, false};
    QTest::newRow("selected true selects the other rows")
        << labels << 1 << true << QList<bool>{false, false, false, false} << QList<bool>{true, false, true, true};
}

void TestResultPages::selectionRule()
{
    QFETCH(QStringList, labels);
    QFETCH(int, clicked);
    QFETCH(bool, selected);
    QFETCH(QList<bool>, before);
    QFETCH(QList<bool>, after);
    ZmScanResultView view(0, eEraseDeletedDataModel);
    QTreeWidget tree;
    tree.setSelectionMode(QAbstractItemView::MultiSelection);
    tree.setColumnCount(4);
    for (int row = 0; row < labels.size(); ++row) {
        auto *item = new QTreeWidgetItem(&tree);
        item->setText(2, labels.at(row));
        item->setSelected(before.at(row));
    }

    view.SetTreeWidgetElseactItemSelectState(&tree, tree.topLevelItem(clicked), selected);

    QList<bool> result;
    for (int row = 0; row < labels.size(); ++row) {
        result << tree.topLevelItem(row)->isSelected();
    }
    QCOMPARE(result, after);
    view.SetTreeWidgetElseactItemSelectState(nullptr, tree.topLevelItem(0), false);
}

// The first enabled row opens by itself once per scan, and never after the user opened a row; a
// tree without an enabled row opens nothing but counts as done.
void TestResultPages::firstEnabledRowOpensOncePerScan()
{
    auto view = makeView(0, false);
    QVERIFY(view->GetTreeFirstEnableItem(nullptr) == nullptr);
    // Nothing counted yet: every row is disabled.
    view->FreshTreeData(false);
    QCOMPARE(view->GetTreeFirstEnableItem(treeOf(*view)), nullptr);
    openChosenRowNow(*view);
    QVERIFY(view->m_bTreeAutoClicked);
    QCOMPARE(view->m_pCurrentItem, nullptr);
    QVERIFY(view->m_pScanningData->isVisible());

    view->m_bTreeAutoClicked = false;
    view->FreshTreeData(true);
    QTreeWidgetItem *first = treeOf(*view)->topLevelItem(0);
    QCOMPARE(view->GetTreeFirstEnableItem(treeOf(*view)), first);
    openChosenRowNow(*view);
    QVERIFY(view->m_bTreeAutoClicked);
    QCOMPARE(view->m_pCurrentItem, first);
    QVERIFY(first->isSelected());
    QCOMPARE(shownPages(*view), QList<QWidget *>{view->m_pMessageView});

    clickRow(*view, rowWithKey(*view, QStringLiteral("Note")));
    openChosenRowNow(*view);
    QCOMPARE(shownPages(*view), QList<QWidget *>{view->m_pNoteView});
    QCOMPARE(view->m_pCurrentItem, rowWithKey(*view, QStringLiteral("Note")));
}

void TestResultPages::boxClickWritesTheLoadedRecords_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("writes");
    const QList<QPair<QString, bool>> deleted{{"Message", true},      {"Contact", false},      {"Calendar", true},
                                              {"Call History", true}, {"Note", true},          {"Safari History", true},
                                              {"Bookmark", false},    {"Photo & Video", true}, {"Voice Memo", false},
                                              {"WhatsApp", true}};
    const QList<QPair<QString, bool>> existing{
        {"Message", true},       {"Calendar", true},     {"Call History", true},
        {"Safari Cookie", true}, {"Safari Cache", true}, {"Safari History", true},
        {"Photo & Video", true}, {"Note", true},         {"WhatsApp", true}};
    for (const auto &row : deleted) {
        QTest::newRow(qPrintable(QStringLiteral("deleted files: ") + row.first)) << 0 << row.first << row.second;
    }
    for (const auto &row : existing) {
        QTest::newRow(qPrintable(QStringLiteral("private data: ") + row.first)) << 1 << row.first << row.second;
    }
}

// With no page open, a click on a category box clears the flag of every record the loader read
// (none for contacts, bookmarks and voice memos, which the box alone stands for), and the next
// click sets them all again.
void TestResultPages::boxClickWritesTheLoadedRecords()
{
    QFETCH(int, eraseType);
    QFETCH(QString, key);
    QFETCH(bool, writes);
    auto view = makeView(eraseType);
    CStrangeCheckbox *box = boxWithKey(*view, key);
    QVERIFY(box);
    int records = 0;
    // Contacts carry no flag at all.
    const bool flagged = visitRecords(*view, key, [&records](const auto &list) { records = list.size(); });
    QVERIFY(!flagged || records > 0);
    QCOMPARE(uncheckedRecords(*view, key), 0);

    QTest::mouseClick(box, Qt::LeftButton);

    QCOMPARE(box->checkState(), Qt::Unchecked);
    QCOMPARE(uncheckedRecords(*view, key), writes ? records : 0);
    QVERIFY(shownPages(*view) == QList<QWidget *>{view->m_pScanningData});

    QTest::mouseClick(box, Qt::LeftButton);

    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(uncheckedRecords(*view, key), 0);
}

void TestResultPages::ticksReachTheRecords_data()
{
    QTest::addColumn<QString>("key");
    for (const char *key :
         {"Message", "Calendar", "Call History", "Note", "Safari History", "Safari Cache", "WhatsApp"}) {
        QTest::newRow(key) << QString::fromLatin1(key);
    }
}

// A click on the category box clears and selects every loaded record and the page's rows with
// them; a tick taken off in the page afterwards clears the flag of one record (the same record
// objects the box wrote) and makes the box partial; the box then selects everything again.
void TestResultPages::ticksReachTheRecords()
{
    QFETCH(QString, key);
    auto view = makeView(1);
    clickRow(*view, rowWithKey(*view, key));
    QWidget *page = pageFor(*view, key);
    QVERIFY(page);
    QTableWidget *table = page->findChild<QTableWidget *>();
    QVERIFY(table);
    QTRY_VERIFY(rowBox(table, 0));
    QCOMPARE(uncheckedRecords(*view, key), 0);
    CStrangeCheckbox *box = boxWithKey(*view, key);
    QVERIFY(box);
    int records = 0;
    visitRecords(*view, key, [&records](const auto &list) { records = list.size(); });

    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->checkState(), Qt::Unchecked);
    QCOMPARE(uncheckedRecords(*view, key), records);
    QCOMPARE(rowBox(table, 0)->checkState(), Qt::Unchecked);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(uncheckedRecords(*view, key), 0);
    QCOMPARE(rowBox(table, 0)->checkState(), Qt::Checked);

    clickBox(rowBox(table, 0));

    QCOMPARE(uncheckedRecords(*view, key), 1);
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);

    QTest::mouseClick(box, Qt::LeftButton);

    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(uncheckedRecords(*view, key), 0);
    QCOMPARE(rowBox(table, 0)->checkState(), Qt::Checked);
}

// A conversation ticked off in the WeChat page clears the selection of its messages' library items,
// which the erase step reads; the category box selects them all again.
void TestResultPages::weChatTicksReachTheLibraryItems()
{
    auto view = makeView(1);
    clickRow(*view, rowWithKey(*view, QStringLiteral("WeChat")));
    QVERIFY(view->m_pWechatView);
    QTableWidget *table = view->m_pWechatView->findChild<QTableWidget *>(QStringLiteral("table_Rough"));
    QTRY_VERIFY(rowBox(table, 0));
    const QString key = table->item(0, 1)->text();
    int session = -1;
    const auto &sessions = Data().m_obLWeChatAccount.at(0).vSessions;
    for (int i = 0; i < sessions.size(); ++i) {
        if (sessions.at(i)->strText1 == key) {
            session = i;
            break;
        }
    }
    QVERIFY(session >= 0);
    QVERIFY(itemsOf(session) > 0);
    QCOMPARE(unselectedItems(session), 0);

    clickBox(rowBox(table, 0));

    QVERIFY(!sessions.at(session)->bIsChecked);
    QCOMPARE(unselectedItems(session), itemsOf(session));
    QCOMPARE(view->weChatBox->checkState(), sessions.size() > 1 ? Qt::PartiallyChecked : Qt::Unchecked);

    QTest::mouseClick(view->weChatBox, Qt::LeftButton);

    QCOMPARE(view->weChatBox->checkState(), Qt::Checked);
    QVERIFY(sessions.at(session)->bIsChecked);
    QCOMPARE(unselectedItems(session), 0);
}

// A click on the WeChat box writes every conversation and message of the account, so that the
// account-0 WeChat page, made only afterwards, shows what the click wrote; making the page writes
// no flag and tells the page nothing. Before the scan has ended a click is refused and the records
// stay ticked.
void TestResultPages::newWeChatPageTakesTheBoxState_data()
{
    QTest::addColumn<bool>("scanOver");
    QTest::addColumn<bool>("boxOn");
    QTest::newRow("scan over, box checked") << true << true;
    QTest::newRow("scan over, box cleared") << true << false;
    QTest::newRow("scan running") << false << false;
}

void TestResultPages::newWeChatPageTakesTheBoxState()
{
    QFETCH(bool, scanOver);
    QFETCH(bool, boxOn);
    auto view = makeView(1, scanOver);
    if (!boxOn) {
        QTest::mouseClick(view->weChatBox, Qt::LeftButton);
    }
    // What the records hold: cleared only by a click the browser took.
    const bool on = boxOn || !scanOver;
    const QVector<QSharedPointer<WeChatSession>> &sessions = Data().m_obLWeChatAccount.at(0).vSessions;
    for (int session = 0; session < sessions.size(); ++session) {
        QCOMPARE(sessions.at(session)->bIsChecked, on);
        QCOMPARE(unselectedItems(session), on ? 0 : itemsOf(session));
    }
    QSignalSpy told(view.get(), &ZmScanResultView::checkBoxChangeWechatSignal);

    clickRow(*view, rowWithKey(*view, QStringLiteral("WeChat")));

    QVERIFY(view->m_pWechatView);
    QCOMPARE(told.count(), 0);
    QTableWidget *table = view->m_pWechatView->findChild<QTableWidget *>(QStringLiteral("table_Rough"));
    QTRY_VERIFY(rowBox(table, 0));
    QCOMPARE(rowBox(table, 0)->checkState(), on ? Qt::Checked : Qt::Unchecked);
    for (int session = 0; session < sessions.size(); ++session) {
        QCOMPARE(sessions.at(session)->bIsChecked, on);
        QCOMPARE(unselectedItems(session), on ? 0 : itemsOf(session));
    }
}

void TestResultPages::screenshotAfterTheScan_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::newRow("deleted files") << 0;
    QTest::newRow("private data") << 1;
}

// The browser after a scan of the demo device: the counts, the box pictures, the numbered WeChat
// accounts, and the first category opened by itself.
void TestResultPages::screenshotAfterTheScan()
{
    QFETCH(int, eraseType);
    auto view = makeView(eraseType);
    addAccountPages(*view);
    openChosenRowNow(*view);
    QVERIFY(view->m_pMessageView && view->m_pMessageView->isVisible());
    QVERIFY(rowWithKey(*view, QStringLiteral("WeChat-2")));
    const QString mode = eraseType == 0 ? QStringLiteral("deleted") : QStringLiteral("private");
    saveScreenIfAsked(view.get(), QStringLiteral("resultbrowser-after-scan-%1.png").arg(mode));
    // The numbered WeChat rows come last.
    treeOf(*view)->scrollToBottom();
    saveScreenIfAsked(view.get(), QStringLiteral("resultbrowser-after-scan-%1-end.png").arg(mode));
}

QTEST_MAIN(TestResultPages)
#include "tst_resultpages.moc"
