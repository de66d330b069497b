/*
 * Exercises the simulated device's private-data managers in every category: loading items, reading
 * fixture fields, erasing deleted remnants, deleting chosen records or attachments, and the
 * per-account WeChat operations. The helpers in the anonymous namespace reach a category manager
 * through privacyClean(device) and IPrivateDataManager. They run each returned ITask on the
 * calling thread, so its result is complete when they return, and turn the result into counts or
 * item lists. Each test starts from SimControl::reset() with both fixture devices attached. It
 * then compares the library's answers with SimControl's record counts and erase log. Fault
 * switches in SimControl (null managers or jobs, erase failures, removal mid-erase, load delays)
 * drive the error paths.
 */
#include "SimPrivateControl.h"
#include "SimTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

using SimControl::Category;

// Registers Category with QMetaType so it can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(SimControl::Category)

namespace {

// Reads the file named by the PRIVATE_FIXTURE build definition. An unreadable file gives an empty
// array here rather than an error, leaving the failure to the addDevice check in initTestCase,
// which prints the error text.
QByteArray fixture()
{
    QFile file(QStringLiteral(PRIVATE_FIXTURE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Null when privacyClean gives no phone for that index. Otherwise it is whatever
// GetPrivateDataManager writes into the out-parameter, which starts null so that a getter that
// writes nothing still yields null.
IPrivateDataManager *privateData(int device)
{
    IPhonePrivacyClean *phone = privacyClean(device);
    IPrivateDataManager *manager = nullptr;
    if (phone) {
        phone->GetPrivateDataManager(&manager);
    }
    return manager;
}

// Calls one of IPrivateDataManager's out-parameter getters through a member pointer, so one helper
// serves every category; M is deduced from the getter's signature. The result is null when either
// the device or the getter gives nothing.
template <class M>
M *manager(int device, void (IPrivateDataManager::*getter)(M **))
{
    M *result = nullptr;
    if (IPrivateDataManager *data = privateData(device)) {
        (data->*getter)(&result);
    }
    return result;
}

// Runs the job on the calling thread, so every check after it sees the finished job. False means
// only that no job was returned, not that the job failed; callers read failures from their
// callback notices.
bool runJob(ITask *task)
{
    if (!task) {
        return false;
    }
    task->Run();
    return true;
}

// Item count after a fresh LoadData, or -1 when the manager or its load job is null. The && stops
// before GetCount on a null manager. Example: the messages fixture gives 4.
template <class M>
int load(M *manager)
{
    return manager && runJob(manager->LoadData(0)) ? manager->GetCount() : -1;
}

// Collects GetItem(0) to GetItem(GetCount() - 1) through a member pointer, keeping null entries so
// list positions match the manager's indexes. The manager must not be null.
template <class M, class T>
std::vector<T *> items(M *manager, T *(M::*getItem)(int))
{
    std::vector<T *> result;
    for (int i = 0; i < manager->GetCount(); ++i) {
        result.push_back((manager->*getItem)(i));
    }
    return result;
}

// The photo manager hands items out through an out-parameter rather than a return value, so it
// needs its own loop. Each slot starts null, so an index the manager fills with nothing stays null
// in the list.
std::vector<CScanFileInfo *> photoItems(IPhotoAndVideoManager *manager)
{
    std::vector<CScanFileInfo *> result;
    for (int i = 0; i < manager->GetCount(); ++i) {
        CScanFileInfo *item = nullptr;
        manager->GetItem(&item, i);
        result.push_back(item);
    }
    return result;
}

template <class T>
std::vector<T *> nonNull(std::vector<T *> list)
{
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    return list;
}

// Compares addresses only, so it tells whether the very same object is still handed out, not
// whether an equal one is.
template <class T>
bool contains(const std::vector<T *> &list, const void *item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Loads a category and gives its item count (conversations for chat apps, accounts for WeChat).
int loadCategory(Category category, int device)
{
    switch (category) {
    case Category::Messages:
        return load(manager(device, &IPrivateDataManager::GetSmsManager));
    case Category::Contacts:
        return load(manager(device, &IPrivateDataManager::GetAddressBookManager));
    case Category::CallLog:
        return load(manager(device, &IPrivateDataManager::GetCallLogManager));
    case Category::Notes:
        return load(manager(device, &IPrivateDataManager::GetNoteManager));
    case Category::Photos:
        return load(manager(device, &IPrivateDataManager::GetPhotoAndVideoManager));
    case Category::Line:
        return load(manager(device, &IPrivateDataManager::GetLineManager));
    case Category::Calendar:
        return load(manager(device, &IPrivateDataManager::GetCalendarManager));
    case Category::Bookmarks:
        return load(manager(device, &IPrivateDataManager::GetBookMarkManager));
    case Category::WhatsApp:
        return load(manager(device, &IPrivateDataManager::GetWhatsAppManager));
    case Category::VoiceMemos:
        return load(manager(device, &IPrivateDataManager::GetVoiceMemoManager));
    case Category::SafariHistory:
        return load(manager(device, &IPrivateDataManager::GetSafariHistoryManager));
    // The account manager loads through LoadWechatAccountData rather than LoadData, so the generic
    // load template does not fit it. The answer is built the same way: -1 for a null manager or
    // job.
    case Category::WeChat: {
        IWechatAccountManager *accounts = manager(device, &IPrivateDataManager::GetWechatAccountManager);
        return accounts && runJob(accounts->LoadWechatAccountData(0)) ? accounts->GetCount() : -1;
    }
    case Category::Kik:
        return load(manager(device, &IPrivateDataManager::GetKikManager));
    case Category::SafariCookies:
        return load(manager(device, &IPrivateDataManager::GetSafariCookieManager));
    case Category::SafariCache:
        return load(manager(device, &IPrivateDataManager::GetSafariCacheManager));
    case Category::Viber:
        return load(manager(device, &IPrivateDataManager::GetViberManager));
    // Category::Count and any value outside the enum give -1, the same answer as a null manager,
    // so callers cannot tell the two apart.
    default:
        return -1;
    }
}

// Reloads the account list on each call and returns the accounts of that load. The result is empty
// when the manager or its load job is null.
std::vector<IWechatAccount *> wechatAccounts(int device)
{
    std::vector<IWechatAccount *> result;
    IWechatAccountManager *accounts = manager(device, &IPrivateDataManager::GetWechatAccountManager);
    if (accounts && runJob(accounts->LoadWechatAccountData(0))) {
        for (int i = 0; i < accounts->GetCount(); ++i) {
            result.push_back(accounts->GetItem(i));
        }
    }
    return result;
}

// Reloads the account's conversations on each call; the account must not be null. The returned
// vector is a copy taken at that moment, so tests call this again after an erase to see the new
// state.
std::vector<IWechatThread *> wechatThreads(IWechatAccount *account)
{
    std::vector<IWechatThread *> result;
    if (runJob(account->LoadData(0))) {
        for (int i = 0; i < account->GetCount(); ++i) {
            result.push_back(account->GetItem(i));
        }
    }
    return result;
}

// Sums GetMsgCount over the conversations, counting a null conversation as zero. Used to check the
// generated WeChat message total.
template <class Thread>
int messageCount(const std::vector<Thread *> &threads)
{
    int count = 0;
    for (Thread *thread : threads) {
        count += thread ? thread->GetMsgCount() : 0;
    }
    return count;
}

// Every WeChat message of an account's last load.
std::vector<IWechat *> wechatMessages(IWechatAccount *account)
{
    std::vector<IWechat *> result;
    for (IWechatThread *thread : wechatThreads(account)) {
        // The thread check sits in the loop condition, so a null conversation contributes nothing.
        // Null messages are skipped too, so positions in the result do not match GetMsg indexes.
        for (int i = 0; thread && i < thread->GetMsgCount(); ++i) {
            if (IWechat *message = thread->GetMsg(i)) {
                result.push_back(message);
            }
        }
    }
    return result;
}

// Row names indexed by the numeric value of Category. Their order must follow the enum from 0 up
// to Category::Count, because nullManagersAndJobs_data and demoDeviceHasEveryCategory index this
// array that way.
const char *const kCategoryNames[] = {"messages", "contacts",  "call log", "notes",       "photos",         "line",
                                      "calendar", "bookmarks", "whatsapp", "voice memos", "safari history", "wechat",
                                      "kik",      "cookies",   "cache",    "viber"};

// An erase operation of a category, given what the caller picked from the last load.
using EraseCall = std::function<ITask *(int device, CCallBack *callback)>;
using AttachmentCheck = std::function<bool(int device)>;

} // namespace

// Lets the std::function columns travel through QTest data. Each row's callable runs later inside
// the test function, with that test's device and callback.
Q_DECLARE_METATYPE(EraseCall)
Q_DECLARE_METATYPE(AttachmentCheck)

class TestSimDevicePrivate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void loadsEveryCategory_data();
    void loadsEveryCategory();
    void itemsCarryTheFixtureFields();
    void eraseDeletedRemnants_data();
    void eraseDeletedRemnants();
    void deleteSelectedRecords_data();
    void deleteSelectedRecords();
    void deleteSelectedAttachments_data();
    void deleteSelectedAttachments();
    void weChatConversationErasePerAccount();
    void weChatTickWhileEraseReadsIt();
    void weChatDeletedAndAttachmentErasePerAccount();
    void staleAndForeignHandlesAreIgnored_data();
    void staleAndForeignHandlesAreIgnored();
    void reloadKeepsItemsAndEarlierListsValid();
    void cancelDuringLoad();
    void cancelDuringErase();
    void eraseFailureChangesNothing();
    void categoryEraseFailureLeavesOthers();
    void removalDuringErase_data();
    void removalDuringErase();
    void nullManagersAndJobs_data();
    void nullManagersAndJobs();
    void chatEraseShrinksAppDataAndFreesSpace();
    void fixtureRejectsBadPrivateData_data();
    void fixtureRejectsBadPrivateData();
    void generatorMakesLargeSets();
    void demoDeviceHasEveryCategory();

private:
    // HOME and XDG_DATA_HOME point here for the whole run, so files the library writes under them
    // stay in this directory and go with it.
    QTemporaryDir m_home;
    // Index that addDevice returned for the first copy of the fixture; -1 until initTestCase
    // succeeds.
    int m_device = -1;
    // A second device loaded from the same fixture text, added after the first so its index is
    // larger. Tests check it to show that an operation on m_device leaves the other device's
    // records as they were.
    int m_second = -1;
};

void TestSimDevicePrivate::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The environment is set before addDevice, so anything the library writes for these devices
    // lands under the temporary home.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    QString error;
    m_device = SimControl::addDevice(fixture(), QStringLiteral("private-fixture.json"), &error);
    QVERIFY2(m_device > 0, qPrintable(error));
    // Both devices load identical text, so per-category counts match on each, and a change on one
    // shows up as a difference against the other.
    m_second = SimControl::addDevice(fixture(), QStringLiteral("private-fixture.json"), &error);
    QVERIFY2(m_second > m_device, qPrintable(error));
}

void TestSimDevicePrivate::init()
{
    // Returns the shared simulation state to its starting point before each test, so one test's
    // erases and fault switches do not carry into the next.
    SimControl::reset();
    // Erase jobs run only on a device that is present.
    SimControl::attach(m_device);
    SimControl::attach(m_second);
    // Waits until the attach notices are handled, so no test starts while a device is still
    // arriving.
    SimControl::waitForNotices();
}

void TestSimDevicePrivate::loadsEveryCategory_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("count");    // items the manager serves after a load
    QTest::addColumn<int>("deleted");  // records the device holds as deleted
    QTest::addColumn<int>("existing"); // and as existing

    // The count is items the manager serves, while the other two columns count device records, so
    // they need not add up. For example, the WeChat row has 3 accounts against 2 deleted plus 4
    // existing records.
    QTest::newRow("messages: conversations incl. a null one") << Category::Messages << 4 << 2 << 3;
    QTest::newRow("contacts") << Category::Contacts << 3 << 1 << 2;
    QTest::newRow("call log") << Category::CallLog << 3 << 1 << 2;
    QTest::newRow("notes") << Category::Notes << 3 << 1 << 2;
    QTest::newRow("photos incl. one without path") << Category::Photos << 3 << 1 << 2;
    QTest::newRow("line") << Category::Line << 1 << 1 << 1;
    QTest::newRow("calendar") << Category::Calendar << 3 << 1 << 2;
    QTest::newRow("bookmarks") << Category::Bookmarks << 2 << 1 << 1;
    QTest::newRow("whatsapp") << Category::WhatsApp << 2 << 2 << 2;
    QTest::newRow("voice memos") << Category::VoiceMemos << 2 << 1 << 1;
    QTest::newRow("safari history") << Category::SafariHistory << 3 << 1 << 2;
    QTest::newRow("wechat accounts incl. one without conversations") << Category::WeChat << 3 << 2 << 4;
    QTest::newRow("kik") << Category::Kik << 1 << 1 << 1;
    QTest::newRow("cookies") << Category::SafariCookies << 2 << 1 << 1;
    QTest::newRow("cache sites") << Category::SafariCache << 2 << 1 << 1;
    QTest::newRow("viber") << Category::Viber << 2 << 2 << 1;
}

void TestSimDevicePrivate::loadsEveryCategory()
{
    QFETCH(Category, category);
    QFETCH(int, count);
    QFETCH(int, deleted);
    QFETCH(int, existing);

    // loadCategory runs a load before the record counts are read, so matching counts also show
    // that loading removes nothing.
    QCOMPARE(loadCategory(category, m_device), count);
    QCOMPARE(SimControl::privateRecords(category, true, m_device), deleted);
    QCOMPARE(SimControl::privateRecords(category, false, m_device), existing);
}

void TestSimDevicePrivate::itemsCarryTheFixtureFields()
{
    // Messages: conversations, messages, attachments and the category's attachment list.
    ISmsManager *sms = manager(m_device, &IPrivateDataManager::GetSmsManager);
    QCOMPARE(load(sms), 4);
    ISmsThread *first = sms->GetItem(0);
    QVERIFY(first);
    QCOMPARE(first->GetAddress(), std::string("+15550100,+15550101"));
    QCOMPARE(first->GetMsgCount(), 3);
    // Indexes past either end give null rather than an error.
    QVERIFY(!first->GetMsg(3));
    QVERIFY(!first->GetMsg(-1));
    ISms *picture = first->GetMsg(1);
    QCOMPARE(picture->GetText(), std::string("\xEF\xBF\xBC")); // U+FFFC
    QVERIFY(picture->IsDeleted());
    QVERIFY(!picture->IsFromMe());
    QCOMPARE(picture->GetDate(), int64_t(700000100));
    QCOMPARE(picture->vAttachments.size(), size_t(1));
    QCOMPARE(picture->vAttachments[0]->strName, std::string("IMG_0001.JPG"));
    QCOMPARE(picture->vAttachments[0]->nTime, uint32_t(700000100));
    QVERIFY(QFileInfo::exists(QString::fromStdString(picture->vAttachments[0]->vDetails[0]->strPath)));
    QVERIFY(first->GetMsg(0)->IsFromMe());
    ISms *seeYou = first->GetMsg(2);
    QVERIFY(seeYou->vAttachments[0]->vDetails.empty());
    // A detail whose file does not exist is still served with its path as given.
    QVERIFY(!QFileInfo::exists(QString::fromStdString(seeYou->vAttachments[1]->vDetails[0]->strPath)));
    QCOMPARE(sms->GetAttachments()->size(), size_t(3));
    QVERIFY(!sms->GetItem(3));
    // The third conversation's first message is null, yet its second is served at index 1, so a
    // null message keeps its slot.
    QVERIFY(!sms->GetItem(2)->GetMsg(0));
    QCOMPARE(sms->GetItem(2)->GetMsg(1)->GetText(), std::string("今晚一起吃饭吗？"));

    IAddressBookManager *contacts = manager(m_device, &IPrivateDataManager::GetAddressBookManager);
    QCOMPARE(load(contacts), 3);
    QCOMPARE(contacts->GetItem(0)->strFirstName, std::string("Zoë"));
    QCOMPARE(contacts->GetItem(0)->strText, std::string("Acme"));
    // The no-break space inside the number comes through as given, not replaced.
    QCOMPARE(contacts->GetItem(0)->vNumbers[1]->strNumber, std::string("+49\u00a0170"));
    QCOMPARE(contacts->GetItem(2)->nFlag, 1);

    ICallLogManager *calls = manager(m_device, &IPrivateDataManager::GetCallLogManager);
    QCOMPARE(load(calls), 3);
    QCOMPARE(calls->GetItem(0)->nDuration, uint32_t(3725));
    QCOMPARE(calls->GetItem(1)->nCallType, 65);
    QCOMPARE(calls->GetItem(1)->nFlag, 1);

    INoteManager *notes = manager(m_device, &IPrivateDataManager::GetNoteManager);
    QCOMPARE(load(notes), 3);
    CMemo *trip = notes->GetItem(0);
    QCOMPARE(trip->strBody,
             std::string("Day 1\xEF\xBF\xBC"
                         "Day 2"));
    QCOMPARE(trip->nTime2, uint32_t(700000500));
    QVERIFY(QFileInfo::exists(QString::fromStdString(trip->vAttachments[0]->strPreferredName)));
    QCOMPARE(trip->vAttachments[0]->strText, std::string("a.jpg"));
    QCOMPARE(notes->GetAttachments()->size(), size_t(2));

    IPhotoAndVideoManager *photos = manager(m_device, &IPrivateDataManager::GetPhotoAndVideoManager);
    QCOMPARE(load(photos), 3);
    const auto photoList = photoItems(photos);
    // The first photo has a thumbnail file with content; the third has an empty thumbnail path.
    QVERIFY(QFileInfo(QString::fromStdString(photoList[0]->strThumbPath)).size() > 0);
    QCOMPARE(photoList[1]->nValue3, 1);
    QCOMPARE(photoList[1]->nPhotoFlag, 1);
    QVERIFY(photoList[2]->strThumbPath.empty());
    CScanFileInfo *untouched = nullptr;
    // Index 3 is past the three items, so the out-parameter must still be null afterwards.
    photos->GetItem(&untouched, 3);
    QVERIFY(!untouched);

    ISafariCookieManager *cookies = manager(m_device, &IPrivateDataManager::GetSafariCookieManager);
    QCOMPARE(load(cookies), 2);
    // Fractional seconds survive as a double.
    QCOMPARE(cookies->GetItem(0)->dCreated, 10.5);
    QCOMPARE(cookies->GetItem(1)->strText2, std::string("<b>x</b>"));

    ISafariCacheManager *cache = manager(m_device, &IPrivateDataManager::GetSafariCacheManager);
    QCOMPARE(load(cache), 2);
    QCOMPARE(cache->GetItem(0)->vResources.size(), size_t(2));
    // The URL is wide text. Converting it back through QString checks that the non-ASCII host
    // arrives intact.
    QCOMPARE(QString::fromStdWString(cache->GetItem(0)->vResources[0]->strUrl),
             QStringLiteral("https://例子.中国/a.js"));
    QVERIFY(cache->GetItem(1)->vResources.empty());

    ICalendarManager *calendar = manager(m_device, &IPrivateDataManager::GetCalendarManager);
    QCOMPARE(load(calendar), 3);
    QCOMPARE(calendar->GetItem(1)->nFlag2, 1);
    QCOMPARE(calendar->GetItem(1)->nFlag1, 1);
    QCOMPARE(calendar->GetItem(2)->llStartTime, int64_t(0));

    IWhatsAppManager *whatsApp = manager(m_device, &IPrivateDataManager::GetWhatsAppManager);
    QCOMPARE(load(whatsApp), 2);
    CWhatsAppSms *photoMessage = whatsApp->GetItem(0)->GetMsg(1);
    // The time text keeps the fraction as three digits after the point.
    QCOMPARE(photoMessage->strTimeText, std::string("700000100.500"));
    QCOMPARE(photoMessage->nDeleted, 1);
    QCOMPARE(photoMessage->pAttachment->nKind, 3);
    QVERIFY(QFileInfo::exists(QString::fromStdString(photoMessage->pAttachment->strText4)));
    QCOMPARE(whatsApp->GetAttachments()->size(), size_t(2));

    IViberManager *viber = manager(m_device, &IPrivateDataManager::GetViberManager);
    QCOMPARE(load(viber), 2);
    QCOMPARE(viber->GetItem(0)->GetMsg(0)->strText3, std::string("received"));
    QCOMPARE(viber->GetItem(0)->GetMsg(0)->strText5, std::string("hi"));

    ILineManager *line = manager(m_device, &IPrivateDataManager::GetLineManager);
    QCOMPARE(load(line), 1);
    QCOMPARE(line->GetItem(0)->llId2, int64_t(5));
    QCOMPARE(line->GetItem(0)->GetMsg(0)->nValue3, 1);
    QVERIFY(QFileInfo::exists(QString::fromStdString(line->GetItem(0)->GetMsg(0)->strText2)));

    IKikManager *kik = manager(m_device, &IPrivateDataManager::GetKikManager);
    QCOMPARE(load(kik), 1);
    QCOMPARE(kik->GetItem(0)->strText1, std::string("Björn"));
    QCOMPARE(kik->GetAttachments()->size(), size_t(1));
    // The same pointer: the category list and the message share one attachment object.
    QCOMPARE(kik->GetAttachments()->at(0), kik->GetItem(0)->GetMsg(1)->pAttachment);
    QCOMPARE(kik->GetAttachments()->at(0)->strAlbum, std::string("Camera"));

    // WeChat: accounts, conversations newest message first, a null message, XML parts, the flag.
    const auto accounts = wechatAccounts(m_device);
    QCOMPARE(accounts.size(), size_t(3));
    const auto threads = wechatThreads(accounts[0]);
    QCOMPARE(threads.size(), size_t(2));
    QCOMPARE(threads[0]->strText4, std::string("http://127.0.0.1:1/a.jpg"));
    QCOMPARE(threads[0]->GetMsgCount(), 4);
    QVERIFY(!threads[0]->GetMsg(2));
    IWechat *linkMessage = threads[0]->GetMsg(3);
    QCOMPARE(linkMessage->nMsgType, 49);
    QCOMPARE(linkMessage->vXmlItems.size(), size_t(1));
    QCOMPARE(linkMessage->vXmlItems[0]->nValue, 5);
    QCOMPARE(threads[1]->GetMsg(0)->strFileName, std::string("a.docx"));
    IWechat *pictureMessage = threads[0]->GetMsg(1);
    QVERIFY(QFileInfo::exists(QString::fromStdString(pictureMessage->strText3)));
    pictureMessage->nSelected = 1; // the program writes the flag; the library keeps it
    // A fresh reload still shows the flag the program set, so a selection survives later loads.
    QCOMPARE(wechatThreads(accounts[0])[0]->GetMsg(1)->nSelected, 1);
    // The third account has no conversations, matching the WeChat row of loadsEveryCategory_data.
    QVERIFY(wechatThreads(accounts[2]).empty());
}

void TestSimDevicePrivate::eraseDeletedRemnants_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<EraseCall>("erase");
    QTest::addColumn<int>("countAfter"); // items served by a reload

    // For managers whose EraseDeletedRecords takes only a callback. The getter is captured by
    // value because the callable outlives this data function.
    auto flat = [](auto getter) {
        return EraseCall(
            [getter](int device, CCallBack *cb) { return manager(device, getter)->EraseDeletedRecords(cb); });
    };
    QTest::newRow("messages: a conversation left without messages goes")
        << Category::Messages << flat(&IPrivateDataManager::GetSmsManager) << 3;
    QTest::newRow("contacts") << Category::Contacts << flat(&IPrivateDataManager::GetAddressBookManager) << 2;
    QTest::newRow("call log") << Category::CallLog << flat(&IPrivateDataManager::GetCallLogManager) << 2;
    QTest::newRow("notes") << Category::Notes << flat(&IPrivateDataManager::GetNoteManager) << 2;
    QTest::newRow("line") << Category::Line << flat(&IPrivateDataManager::GetLineManager) << 1;
    QTest::newRow("bookmarks") << Category::Bookmarks << flat(&IPrivateDataManager::GetBookMarkManager) << 1;
    QTest::newRow("whatsapp") << Category::WhatsApp << flat(&IPrivateDataManager::GetWhatsAppManager) << 1;
    QTest::newRow("voice memos") << Category::VoiceMemos << flat(&IPrivateDataManager::GetVoiceMemoManager) << 1;
    QTest::newRow("safari history") << Category::SafariHistory << flat(&IPrivateDataManager::GetSafariHistoryManager)
                                    << 2;
    QTest::newRow("kik") << Category::Kik << flat(&IPrivateDataManager::GetKikManager) << 1;
    QTest::newRow("cookies") << Category::SafariCookies << flat(&IPrivateDataManager::GetSafariCookieManager) << 1;
    QTest::newRow("cache") << Category::SafariCache << flat(&IPrivateDataManager::GetSafariCacheManager) << 1;
    // The calendar and Viber erases take the items to work on, so these rows load first and pass
    // every item of that load.
    QTest::newRow("calendar: the given events") << Category::Calendar << EraseCall([](int device, CCallBack *cb) {
        ICalendarManager *calendar = manager(device, &IPrivateDataManager::GetCalendarManager);
        load(calendar);
        return calendar->EraseDeletedRecords(items(calendar, &ICalendarManager::GetItem), cb);
    }) << 2;
    QTest::newRow("viber: the given conversations") << Category::Viber << EraseCall([](int device, CCallBack *cb) {
        IViberManager *viber = manager(device, &IPrivateDataManager::GetViberManager);
        load(viber);
        return viber->EraseDeletedRecords(items(viber, &IViberManager::GetItem), cb);
    }) << 1;
    // Erase-deleted works per account. The first account's job runs here without a callback, and
    // only the second account's job is returned. The test's callback therefore sees just that last
    // job, while both accounts' remnants go.
    QTest::newRow("wechat: every account") << Category::WeChat << EraseCall([](int device, CCallBack *cb) {
        const auto accounts = wechatAccounts(device);
        runJob(accounts[0]->EraseDeletedRecords(nullptr));
        return accounts[1]->EraseDeletedRecords(cb);
    }) << 3;
}

void TestSimDevicePrivate::eraseDeletedRemnants()
{
    QFETCH(Category, category);
    QFETCH(EraseCall, erase);
    QFETCH(int, countAfter);

    const int existing = SimControl::privateRecords(category, false, m_device);
    // A row must start with deleted records, or the zero after the erase would prove nothing.
    QVERIFY(SimControl::privateRecords(category, true, m_device) > 0);
    RecordingCallback callback;
    QVERIFY(runJob(erase(m_device, &callback)));
    QCOMPARE(callback.types(), std::vector<int>{CALLBACK_JOB_FINISHED});
    QCOMPARE(SimControl::privateRecords(category, true, m_device), 0);
    // Existing records are untouched; only deleted ones go.
    QCOMPARE(SimControl::privateRecords(category, false, m_device), existing);
    // The count is of served items after a reload. For example, messages drop from 4 to 3 because
    // a conversation whose messages were all deleted disappears.
    QCOMPARE(loadCategory(category, m_device), countAfter);
    // The other device keeps its records.
    QVERIFY(SimControl::privateRecords(category, true, m_second) > 0);
}

void TestSimDevicePrivate::deleteSelectedRecords_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<EraseCall>("erase"); // erases the first item of a fresh load
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<int>("existingAfter");

    // Loads, then passes the first item of that load as the only selection; m is the category's
    // manager type, deduced from the getter.
    auto first = [](auto getter, auto getItem) {
        return EraseCall([getter, getItem](int device, CCallBack *cb) {
            auto *m = manager(device, getter);
            load(m);
            return m->DeleteSeletedRecode({(m->*getItem)(0)}, cb);
        });
    };
    // For messages, 4 served conversations become 3 and existing records drop from 3 to 1, since
    // the conversation's messages go with it.
    QTest::newRow("messages: the conversation with all its messages")
        << Category::Messages << first(&IPrivateDataManager::GetSmsManager, &ISmsManager::GetItem) << 3 << 1;
    QTest::newRow("call log") << Category::CallLog
                              << first(&IPrivateDataManager::GetCallLogManager, &ICallLogManager::GetItem) << 2 << 1;
    QTest::newRow("notes") << Category::Notes << first(&IPrivateDataManager::GetNoteManager, &INoteManager::GetItem)
                           << 2 << 1;
    QTest::newRow("safari history") << Category::SafariHistory
                                    << first(&IPrivateDataManager::GetSafariHistoryManager,
                                             &ISafariHistoryManager::GetItem)
                                    << 2 << 1;
    QTest::newRow("cookies") << Category::SafariCookies
                             << first(&IPrivateDataManager::GetSafariCookieManager, &ISafariCookieManager::GetItem) << 1
                             << 0;
    QTest::newRow("cache") << Category::SafariCache
                           << first(&IPrivateDataManager::GetSafariCacheManager, &ISafariCacheManager::GetItem) << 1
                           << 0;
    QTest::newRow("calendar") << Category::Calendar
                              << first(&IPrivateDataManager::GetCalendarManager, &ICalendarManager::GetItem) << 2 << 1;
    QTest::newRow("whatsapp") << Category::WhatsApp
                              << first(&IPrivateDataManager::GetWhatsAppManager, &IWhatsAppManager::GetItem) << 1 << 0;
    QTest::newRow("viber") << Category::Viber << first(&IPrivateDataManager::GetViberManager, &IViberManager::GetItem)
                           << 1 << 0;
    QTest::newRow("line") << Category::Line << first(&IPrivateDataManager::GetLineManager, &ILineManager::GetItem) << 0
                          << 0;
    QTest::newRow("kik") << Category::Kik << first(&IPrivateDataManager::GetKikManager, &IKikManager::GetItem) << 0
                         << 0;
    // Index 1 is the deleted photo (nPhotoFlag 1 in itemsCarryTheFixtureFields). Served items drop
    // from 3 to 2 while existing records stay at 2.
    QTest::newRow("photos: a deleted one, as both erase kinds do")
        << Category::Photos << EraseCall([](int device, CCallBack *cb) {
               IPhotoAndVideoManager *photos = manager(device, &IPrivateDataManager::GetPhotoAndVideoManager);
               load(photos);
               return photos->DeleteSeletedRecode({photoItems(photos)[1]}, cb);
           })
        << 2 << 2;
}

void TestSimDevicePrivate::deleteSelectedRecords()
{
    QFETCH(Category, category);
    QFETCH(EraseCall, erase);
    QFETCH(int, countAfter);
    QFETCH(int, existingAfter);

    RecordingCallback callback;
    QVERIFY(runJob(erase(m_device, &callback)));
    QCOMPARE(callback.types(), std::vector<int>{CALLBACK_JOB_FINISHED});
    // param1 of the finished notice is the number erased: 1 here, 0 in
    // staleAndForeignHandlesAreIgnored and 3 in cancelDuringErase.
    QCOMPARE(callback.notices()[0].param1, int64_t(1));
    QCOMPARE(loadCategory(category, m_device), countAfter);
    QCOMPARE(SimControl::privateRecords(category, false, m_device), existingAfter);
    // The log holds one entry per erase job, with how many handles were given, ignored and
    // actually erased. A single entry shows that the loads around the erase add none.
    const auto log = SimControl::eraseLog(m_device);
    QCOMPARE(log.size(), size_t(1));
    QCOMPARE(log[0].given, size_t(1));
    QCOMPARE(log[0].ignored, size_t(0));
    QCOMPARE(log[0].erased, size_t(1));
}

void TestSimDevicePrivate::deleteSelectedAttachments_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<AttachmentCheck>("eraseFirstAndCheck");

    // The first attachment in the list belongs to the first conversation's second message. holder
    // is taken before the reload and checked after it, so the library must update that same
    // message object. The message stays (still 3 messages), and the list drops from 3 to 2.
    QTest::newRow("message attachment leaves its message") << Category::Messages << AttachmentCheck([](int d) {
        ISmsManager *sms = manager(d, &IPrivateDataManager::GetSmsManager);
        load(sms);
        SMSAttachment *attachment = sms->GetAttachments()->at(0);
        ISms *holder = sms->GetItem(0)->GetMsg(1);
        RecordingCallback cb;
        runJob(sms->DeleteSelectedAttachments({attachment}, &cb));
        load(sms);
        return cb.types() == std::vector<int>{CALLBACK_JOB_FINISHED} && sms->GetAttachments()->size() == 2
            && !contains(*sms->GetAttachments(), attachment) && holder->vAttachments.empty()
            && sms->GetItem(0)->GetMsgCount() == 3;
    });
    // The note keeps its place (still 3 notes) but loses its only attachment, and the category
    // list drops from 2 to 1.
    QTest::newRow("note attachment leaves its note") << Category::Notes << AttachmentCheck([](int d) {
        INoteManager *notes = manager(d, &IPrivateDataManager::GetNoteManager);
        load(notes);
        NoteAttachment *attachment = notes->GetAttachments()->at(1);
        CMemo *holder = notes->GetItem(1);
        RecordingCallback cb;
        runJob(notes->DeleteSelectedAttachments({attachment}, &cb));
        load(notes);
        return cb.types() == std::vector<int>{CALLBACK_JOB_FINISHED} && notes->GetAttachments()->size() == 1
            && holder->vAttachments.empty() && notes->GetCount() == 3;
    });
    // The message keeps its place (still 3 messages) with a null attachment pointer, and the list
    // drops from 2 to 1.
    QTest::newRow("whatsapp attachment leaves its message") << Category::WhatsApp << AttachmentCheck([](int d) {
        IWhatsAppManager *whatsApp = manager(d, &IPrivateDataManager::GetWhatsAppManager);
        load(whatsApp);
        CWhatsAppAttachment *attachment = whatsApp->GetAttachments()->at(0);
        CWhatsAppSms *holder = whatsApp->GetItem(0)->GetMsg(1);
        RecordingCallback cb;
        runJob(whatsApp->DeleteSelectedAttachments({attachment}, &cb));
        load(whatsApp);
        return cb.types() == std::vector<int>{CALLBACK_JOB_FINISHED} && whatsApp->GetAttachments()->size() == 1
            && !holder->pAttachment && whatsApp->GetItem(0)->GetMsgCount() == 3;
    });
    // Kik has one attachment in all, so the list ends empty.
    QTest::newRow("kik attachment leaves its message") << Category::Kik << AttachmentCheck([](int d) {
        IKikManager *kik = manager(d, &IPrivateDataManager::GetKikManager);
        load(kik);
        CKikAttachment *attachment = kik->GetAttachments()->at(0);
        CKikSms *holder = kik->GetItem(0)->GetMsg(1);
        RecordingCallback cb;
        runJob(kik->DeleteSelectedAttachments({attachment}, &cb));
        load(kik);
        return cb.types() == std::vector<int>{CALLBACK_JOB_FINISHED} && kik->GetAttachments()->empty()
            && !holder->pAttachment;
    });
}

void TestSimDevicePrivate::deleteSelectedAttachments()
{
    QFETCH(Category, category);
    QFETCH(AttachmentCheck, eraseFirstAndCheck);

    const int existing = SimControl::privateRecords(category, false, m_device);
    QVERIFY(eraseFirstAndCheck(m_device));
    // Deleting an attachment leaves the record count unchanged; only the erase log shows that
    // something was erased.
    QCOMPARE(SimControl::privateRecords(category, false, m_device), existing);
    // at(0) is this delete's entry, since loads add nothing to the log.
    QCOMPARE(SimControl::eraseLog(m_device).at(0).erased, size_t(1));
}

void TestSimDevicePrivate::weChatConversationErasePerAccount()
{
    auto accounts = wechatAccounts(m_device);
    auto threads = wechatThreads(accounts[0]);
    const auto otherThreads = wechatThreads(accounts[1]);

    // The first conversation has selected messages: only they go. The second has none: it goes whole.
    // A conversation of the other account is not this account's and is ignored.
    RecordingCallback callback;
    QVERIFY(runJob(accounts[0]->DeleteSeletedRecode({threads[0], threads[1], otherThreads[0]}, &callback)));
    QCOMPARE(callback.types(), std::vector<int>{CALLBACK_JOB_FINISHED});
    const auto log = SimControl::eraseLog(m_device);
    QCOMPARE(log[0].operation, std::string("WeChat:DeleteSeletedRecode"));
    // The one ignored handle is the other account's conversation.
    QCOMPARE(log[0].ignored, size_t(1));
    // The selection flags the job read while choosing what to erase.
    QCOMPARE(log[0].selected, (std::vector<int32_t>{1, 0, 1, 0}));

    threads = wechatThreads(accounts[0]);
    QCOMPARE(threads.size(), size_t(1));
    QCOMPARE(threads[0]->GetMsgCount(), 2); // the unselected picture and the null message
    QCOMPARE(threads[0]->GetMsg(0)->nMsgType, 3);
    // Being ignored left the other account's one conversation whole, with both its messages.
    QCOMPARE(wechatThreads(accounts[1]).size(), size_t(1));
    QCOMPARE(wechatThreads(accounts[1])[0]->GetMsgCount(), 2);
}

void TestSimDevicePrivate::weChatTickWhileEraseReadsIt()
{
    const auto accounts = wechatAccounts(m_device);
    IWechat *message = wechatThreads(accounts[0])[0]->GetMsg(1);
    // The viewer ticks a row on the GUI thread while an erase job reads the flags on the worker.
    std::atomic<bool> stop{false};
    // Flips the flag continuously from another thread. The test checks only that the erase still
    // ends with a single finished notice, whatever flags it happens to read.
    std::thread viewer([message, &stop] {
        while (!stop.load()) {
            message->nSelected = 1 - message->nSelected;
        }
    });
    RecordingCallback callback;
    const bool ran = runJob(accounts[0]->DeleteSeletedRecode(wechatThreads(accounts[0]), &callback));
    // The thread is stopped and joined before any QVERIFY, so a failing check cannot leave the
    // test function while the thread still runs.
    stop.store(true);
    viewer.join();
    QVERIFY(ran);
    QCOMPARE(callback.types(), std::vector<int>{CALLBACK_JOB_FINISHED});
}

void TestSimDevicePrivate::weChatDeletedAndAttachmentErasePerAccount()
{
    auto accounts = wechatAccounts(m_device);
    const int deletedBefore = SimControl::privateRecords(Category::WeChat, true, m_device);

    RecordingCallback deleted;
    QVERIFY(runJob(accounts[1]->EraseDeletedRecords(&deleted)));
    QCOMPARE(deleted.types(), std::vector<int>{CALLBACK_JOB_FINISHED});
    // Only the second account's one deleted record goes, and the first account's conversation
    // keeps all four messages.
    QCOMPARE(SimControl::privateRecords(Category::WeChat, true, m_device), deletedBefore - 1);
    QCOMPARE(wechatThreads(accounts[0])[0]->GetMsgCount(), 4);

    // Attachment messages go one by one; one of the other account is ignored.
    const auto mine = wechatMessages(accounts[0]);
    const auto theirs = wechatMessages(accounts[1]);
    // These are positions in the flattened list, which skips null messages, so the types are
    // checked below before the messages are used.
    IWechat *picture = mine[1];
    IWechat *file = mine[3];
    QCOMPARE(picture->nMsgType, 3);
    QCOMPARE(file->nMsgType, 100049);
    RecordingCallback attachments;
    QVERIFY(runJob(accounts[0]->DeleteSelectedAttachments({picture, file, theirs[0]}, &attachments)));
    QCOMPARE(attachments.types(), std::vector<int>{CALLBACK_JOB_FINISHED});
    const auto record = SimControl::eraseLog(m_device).back();
    QCOMPARE(record.erased, size_t(2));
    QCOMPARE(record.ignored, size_t(1));
    // The two messages that were passed and erased both carried selection 0.
    QCOMPARE(record.selected, (std::vector<int32_t>{0, 0}));
    const auto after = wechatMessages(accounts[0]);
    QVERIFY(!contains(after, picture));
    QVERIFY(!contains(after, file));
    QCOMPARE(wechatThreads(accounts[0]).size(), size_t(1)); // the file was the second conversation's only message
    QCOMPARE(wechatMessages(accounts[1]).size(), size_t(1));
}

void TestSimDevicePrivate::staleAndForeignHandlesAreIgnored_data()
{
    QTest::addColumn<EraseCall>("erase");
    QTest::addColumn<int>("ignored");

    QTest::newRow("values that were never items") << EraseCall([](int device, CCallBack *cb) {
        ICallLogManager *calls = manager(device, &IPrivateDataManager::GetCallLogManager);
        // None of these three values was ever handed out, so all three count as ignored.
        return calls->DeleteSeletedRecode(
            {reinterpret_cast<CCalllog *>(uintptr_t(0x10)), reinterpret_cast<CCalllog *>(~uintptr_t(0)), nullptr}, cb);
    }) << 3;
    QTest::newRow("an item of another category") << EraseCall([](int device, CCallBack *cb) {
        ICallLogManager *calls = manager(device, &IPrivateDataManager::GetCallLogManager);
        ISafariHistoryManager *history = manager(device, &IPrivateDataManager::GetSafariHistoryManager);
        load(history);
        // A history item cast to the call-log type must be counted as not belonging to this
        // manager.
        return calls->DeleteSeletedRecode({reinterpret_cast<CCalllog *>(history->GetItem(0))}, cb);
    }) << 1;
    QTest::newRow("an item of the second device") << EraseCall([](int device, CCallBack *cb) {
        ISmsManager *mine = manager(device, &IPrivateDataManager::GetSmsManager);
        // Reaches the second device as device + 1, which relies on it having the next index after
        // m_device.
        ISmsManager *theirs = manager(device + 1, &IPrivateDataManager::GetSmsManager);
        load(theirs);
        return mine->DeleteSeletedRecode({theirs->GetItem(0)}, cb);
    }) << 1;
    QTest::newRow("an item erased before, given twice") << EraseCall([](int device, CCallBack *cb) {
        IWhatsAppManager *whatsApp = manager(device, &IPrivateDataManager::GetWhatsAppManager);
        load(whatsApp);
        CWhatsAppAttachment *attachment = whatsApp->GetAttachments()->at(0);
        runJob(whatsApp->DeleteSelectedAttachments({attachment}, nullptr));
        // Clearing the log leaves only the second job's entry, so log.back() describes it. Both
        // copies of the already erased attachment are counted as ignored.
        SimControl::clearEraseLog(device);
        return whatsApp->DeleteSelectedAttachments({attachment, attachment}, cb);
    }) << 2;
    QTest::newRow("a stale WeChat account after a reset") << EraseCall([](int device, CCallBack *cb) {
        IWechatAccount *account = wechatAccounts(device)[0];
        IWechatThread *thread = wechatThreads(account)[0];
        // Reset and re-attach between taking the handles and using them. The old account handle
        // still returns a job, but its conversation is ignored.
        SimControl::reset();
        SimControl::attach(device);
        SimControl::waitForNotices();
        return account->DeleteSeletedRecode({thread}, cb);
    }) << 1;
}

void TestSimDevicePrivate::staleAndForeignHandlesAreIgnored()
{
    QFETCH(EraseCall, erase);
    QFETCH(int, ignored);

    // The second device's message records are compared afterwards, to show that a foreign handle
    // erased nothing there.
    const int before = SimControl::privateRecords(Category::Messages, false, m_second);
    RecordingCallback callback;
    QVERIFY(runJob(erase(m_device, &callback)));
    QCOMPARE(callback.types(), std::vector<int>{CALLBACK_JOB_FINISHED});
    QCOMPARE(callback.notices()[0].param1, int64_t(0));
    const auto log = SimControl::eraseLog(m_device);
    QCOMPARE(log.back().ignored, size_t(ignored));
    QCOMPARE(log.back().erased, size_t(0));
    QCOMPARE(SimControl::privateRecords(Category::Messages, false, m_second), before);
}

void TestSimDevicePrivate::reloadKeepsItemsAndEarlierListsValid()
{
    ISmsManager *sms = manager(m_device, &IPrivateDataManager::GetSmsManager);
    load(sms);
    ISmsThread *kept = sms->GetItem(2);
    ISmsThread *erased = sms->GetItem(0);
    // The list of this load, kept to show that a later erase and reload leave it as it was.
    std::vector<SMSAttachment *> *earlier = sms->GetAttachments();
    ISms *message = erased->GetMsg(1);

    QVERIFY(runJob(sms->DeleteSeletedRecode({erased}, nullptr)));
    QVERIFY(runJob(sms->LoadData(0)));
    QCOMPARE(sms->GetCount(), 3);
    QVERIFY(contains(items(sms, &ISmsManager::GetItem), kept));
    QVERIFY(!contains(items(sms, &ISmsManager::GetItem), erased));
    // What the earlier load handed out is unchanged and readable.
    QCOMPARE(earlier->size(), size_t(3));
    QCOMPARE(earlier->at(0)->strName, std::string("IMG_0001.JPG"));
    QCOMPARE(message->GetText(), std::string("\xEF\xBF\xBC"));
    QCOMPARE(erased->GetAddress(), std::string("+15550100,+15550101"));
    // The new list is empty because the erased conversation held all three attachments.
    QVERIFY(sms->GetAttachments()->empty());
}

void TestSimDevicePrivate::cancelDuringLoad()
{
    // A loader stops between items and a new load starts over: it sees the whole device, and the
    // items of the abandoned load are the same objects.
    IPhotoAndVideoManager *photos = manager(m_device, &IPrivateDataManager::GetPhotoAndVideoManager);
    QVERIFY(runJob(photos->LoadData(0)));
    CScanFileInfo *firstSeen = nullptr;
    photos->GetItem(&firstSeen, 0);
    QVERIFY(firstSeen);

    // A load job made but never run changes nothing; its successor is what counts.
    ITask *abandoned = photos->LoadData(0);
    QVERIFY(abandoned);
    QVERIFY(runJob(photos->DeleteSeletedRecode({firstSeen}, nullptr)));
    // Deleting does not refresh the loaded list: the count stays 3 until the next load.
    QCOMPARE(photos->GetCount(), 3);
    QVERIFY(runJob(photos->LoadData(0)));
    QCOMPARE(photos->GetCount(), 2);
    // firstSeen, handed out by the earlier load, stays readable after its record is gone.
    QCOMPARE(firstSeen->strName, std::string("IMG_0100.JPG"));

    // A slow load read from another thread: getters answer while the job waits.
    SimControl::setLoadDelay(50, m_device);
    ITask *slow = photos->LoadData(0);
    QVERIFY(slow);
    std::thread worker([slow] { slow->Run(); });
    const int whileLoading = photos->GetCount();
    worker.join();
    QCOMPARE(whileLoading, 2);
    QCOMPARE(photos->GetCount(), 2);
}

void TestSimDevicePrivate::cancelDuringErase()
{
    // Splits each erase into three parts, each followed by a progress notice.
    SimControl::setEraseProgressSteps(3, m_device);
    ICallLogManager *calls = manager(m_device, &IPrivateDataManager::GetCallLogManager);
    load(calls);
    const auto all = items(calls, &ICallLogManager::GetItem);

    // Progress (18, done, total) after each part; the cancel answer ends the job silently.
    RecordingCallback cancelling([](int, int type) { return type == CALLBACK_ITEM_DONE ? -1 : 0; });
    QVERIFY(runJob(calls->DeleteSeletedRecode(all, &cancelling)));
    QCOMPARE(cancelling.types(), std::vector<int>{CALLBACK_ITEM_DONE});
    // The first notice reports 0 done of 3.
    QCOMPARE(cancelling.notices()[0].param1, int64_t(0));
    QCOMPARE(cancelling.notices()[0].param2, uint64_t(3));
    QVERIFY(SimControl::eraseLog(m_device).back().cancelled);
    // The job was cancelled before anything was erased, so all three records are still served.
    QCOMPARE(loadCategory(Category::CallLog, m_device), 3);

    RecordingCallback patient;
    QVERIFY(runJob(calls->DeleteSeletedRecode(all, &patient)));
    QCOMPARE(patient.types(),
             (std::vector<int>{CALLBACK_ITEM_DONE, CALLBACK_ITEM_DONE, CALLBACK_ITEM_DONE, CALLBACK_JOB_FINISHED}));
    // With every answer 0, all parts run and the finished notice carries 3 erased.
    QCOMPARE(patient.notices()[3].param1, int64_t(3));
    QCOMPARE(loadCategory(Category::CallLog, m_device), 0);
}

void TestSimDevicePrivate::eraseFailureChangesNothing()
{
    SimControl::setEraseFailure(-36, m_device);
    RecordingCallback callback;
    QVERIFY(runJob(manager(m_device, &IPrivateDataManager::GetAddressBookManager)->EraseDeletedRecords(&callback)));
    QCOMPARE(callback.types(), std::vector<int>{CALLBACK_JOB_FAILED});
    // The failure code set above comes back unchanged as param1 of the failed notice, and the
    // contacts' one deleted record remains.
    QCOMPARE(callback.notices()[0].param1, int64_t(-36));
    QCOMPARE(SimControl::privateRecords(Category::Contacts, true, m_device), 1);
}

// One category's failure: its erase changes nothing, another category's erase runs as usual.
void TestSimDevicePrivate::categoryEraseFailureLeavesOthers()
{
    SimControl::setCategoryEraseFailure(Category::Contacts, 5, m_device);
    RecordingCallback contacts;
    QVERIFY(runJob(manager(m_device, &IPrivateDataManager::GetAddressBookManager)->EraseDeletedRecords(&contacts)));
    QCOMPARE(contacts.types(), std::vector<int>{CALLBACK_JOB_FAILED});
    // The per-category code comes back as param1 of the failed notice, just as the device-wide
    // code does in eraseFailureChangesNothing.
    QCOMPARE(contacts.notices()[0].param1, int64_t(5));
    QCOMPARE(SimControl::privateRecords(Category::Contacts, true, m_device), 1);

    const int bookmarks = SimControl::privateRecords(Category::Bookmarks, true, m_device);
    QVERIFY(bookmarks > 0);
    RecordingCallback others;
    QVERIFY(runJob(manager(m_device, &IPrivateDataManager::GetBookMarkManager)->EraseDeletedRecords(&others)));
    QCOMPARE(others.types(), std::vector<int>{CALLBACK_JOB_FINISHED});
    QCOMPARE(SimControl::privateRecords(Category::Bookmarks, true, m_device), 0);

    // Setting the code back to 0 clears the failure for contacts.
    SimControl::setCategoryEraseFailure(Category::Contacts, 0, m_device);
    RecordingCallback cleared;
    QVERIFY(runJob(manager(m_device, &IPrivateDataManager::GetAddressBookManager)->EraseDeletedRecords(&cleared)));
    QCOMPARE(cleared.types(), std::vector<int>{CALLBACK_JOB_FINISHED});
}

void TestSimDevicePrivate::removalDuringErase_data()
{
    QTest::addColumn<int>("detachAfter");
    QTest::addColumn<std::vector<int>>("types");
    QTest::addColumn<int>("left");

    // Three call records erased in four parts, with a progress notice after each part but the last.
    QTest::newRow("removed at the start: nothing erased") << 0 << std::vector<int>{CALLBACK_JOB_FAILED} << 3;
    QTest::newRow("removed after the second notice: the first part stays erased")
        << 2 << std::vector<int>{CALLBACK_ITEM_DONE, CALLBACK_ITEM_DONE, CALLBACK_JOB_FAILED} << 2;
}

void TestSimDevicePrivate::removalDuringErase()
{
    QFETCH(int, detachAfter);
    QFETCH(std::vector<int>, types);
    QFETCH(int, left);

    SimControl::setEraseProgressSteps(3, m_device);
    SimControl::setEraseDetachAfter(detachAfter, m_device);
    ICallLogManager *calls = manager(m_device, &IPrivateDataManager::GetCallLogManager);
    load(calls);
    const auto all = items(calls, &ICallLogManager::GetItem);

    RecordingCallback removed;
    QVERIFY(runJob(calls->DeleteSeletedRecode(all, &removed)));
    QCOMPARE(removed.types(), types);
    // Both rows end with -10 as param1 of the last notice.
    QCOMPARE(removed.notices().back().param1, int64_t(-10));
    // erased is what went before the removal: 3 - 3 = 0, or 3 - 2 = 1.
    QCOMPARE(SimControl::eraseLog(m_device).back().erased, size_t(3 - left));

    // A job that starts while the device is gone erases nothing.
    RecordingCallback whileGone;
    QVERIFY(runJob(calls->DeleteSeletedRecode(all, &whileGone)));
    QCOMPARE(whileGone.types(), std::vector<int>{CALLBACK_JOB_FAILED});
    QCOMPARE(whileGone.notices()[0].param1, int64_t(-10));
    QCOMPARE(loadCategory(Category::CallLog, m_device), left);

    // Back again, the device is not removed a second time.
    SimControl::attach(m_device);
    SimControl::waitForNotices();
    RecordingCallback back;
    QVERIFY(runJob(calls->DeleteSeletedRecode(all, &back)));
    // Only the last type is checked, because progress notices come before it.
    QCOMPARE(back.types().back(), int(CALLBACK_JOB_FINISHED));
    // The handles of the first load still work for the records that remain, so everything left is
    // erased.
    QCOMPARE(loadCategory(Category::CallLog, m_device), 0);
}

void TestSimDevicePrivate::nullManagersAndJobs_data()
{
    QTest::addColumn<Category>("category");
    // One row per category value from 0 up to, but not including, Category::Count, named from
    // kCategoryNames.
    for (int c = 0; c < static_cast<int>(Category::Count); ++c) {
        QTest::newRow(kCategoryNames[c]) << static_cast<Category>(c);
    }
}

void TestSimDevicePrivate::nullManagersAndJobs()
{
    QFETCH(Category, category);

    // A null load job makes loadCategory answer -1, and clearing the switch brings loading back.
    SimControl::setNullPrivateJob(category, SimControl::PrivateOp::Load, true, m_device);
    QCOMPARE(loadCategory(category, m_device), -1);
    SimControl::setNullPrivateJob(category, SimControl::PrivateOp::Load, false, m_device);
    QVERIFY(loadCategory(category, m_device) >= 0);

    // The null-manager switch affects only m_device: m_second still loads, and reset clears the
    // switch.
    SimControl::setNullCategoryManager(category, true, m_device);
    QCOMPARE(loadCategory(category, m_device), -1);
    QVERIFY(loadCategory(category, m_second) >= 0);
    SimControl::reset();
    QVERIFY(loadCategory(category, m_device) >= 0);

    // With this switch the contacts manager returns no erase job at all. It is set for contacts
    // whatever the row's category.
    SimControl::setNullPrivateJob(Category::Contacts, SimControl::PrivateOp::EraseDeleted, true, m_device);
    QVERIFY(!manager(m_device, &IPrivateDataManager::GetAddressBookManager)->EraseDeletedRecords(nullptr));
}

void TestSimDevicePrivate::chatEraseShrinksAppDataAndFreesSpace()
{
    // Scans the apps and maps each found app's name to the size in its item-found notice. A later
    // notice with the same name overwrites an earlier one.
    auto dataSizes = [this] {
        IAppManager *apps = nullptr;
        privacyClean(m_device)->GetAppManager(&apps);
        RecordingCallback scan;
        runJob(apps->Scan(&scan));
        std::map<std::string, int64_t> sizes;
        for (const Notice &notice : scan.notices()) {
            if (notice.type == CALLBACK_ITEM_FOUND) {
                sizes[notice.name] = notice.size;
            }
        }
        return sizes;
    };
    SimControl::attach(m_device);
    SimControl::setStepDelay(0);
    const auto before = dataSizes();
    const int64_t freeBefore = SimControl::freeBytes(m_device);

    IWhatsAppManager *whatsApp = manager(m_device, &IPrivateDataManager::GetWhatsAppManager);
    load(whatsApp);
    QVERIFY(runJob(whatsApp->DeleteSeletedRecode({whatsApp->GetItem(0)}, nullptr)));
    // Three messages (1000 + 2000 + 3000 bytes) and their two attachments (120000 + 5000 bytes).
    const int64_t freed = 131000;
    // The freed bytes show up both as more device free space and as a smaller WhatsApp data size.
    // Kik's unchanged size shows that other apps are untouched.
    QCOMPARE(SimControl::freeBytes(m_device), freeBefore + freed);
    const auto after = dataSizes();
    QCOMPARE(after.at("WhatsApp"), before.at("WhatsApp") - freed);
    QCOMPARE(after.at("Kik"), before.at("Kik"));

    // WeChat under its Chinese name.
    auto accounts = wechatAccounts(m_device);
    QVERIFY(runJob(accounts[1]->EraseDeletedRecords(nullptr)));
    QVERIFY(dataSizes().at("微信") < before.at("微信"));
}

void TestSimDevicePrivate::fixtureRejectsBadPrivateData_data()
{
    QTest::addColumn<QString>("privateData");
    QTest::addColumn<QString>("field");

    // Each row puts a privateData value into an otherwise valid document. field is a fragment the
    // error must contain, giving the path of the bad value.
    QTest::newRow("section not an object") << "[]"
                                           << "privateData";
    QTest::newRow("unknown category") << R"({"sms": []})"
                                      << "privateData.sms: unknown field";
    QTest::newRow("category not an array") << R"({"contacts": {}})"
                                           << "privateData.contacts: must be an array";
    QTest::newRow("record not an object") << R"({"callLog": [1]})"
                                          << "privateData.callLog[0]: must be an object";
    QTest::newRow("text of the wrong type") << R"({"messages": [{"address": 5}]})"
                                            << "privateData.messages[0].address: must be a string";
    // 5000000000 is above the 32-bit limit of 4294967295; the text rows below check the same limit
    // with 4294967296 and -1.
    QTest::newRow("time out of 32 bits") << R"({"callLog": [{"time": 5000000000}]})"
                                         << "privateData.callLog[0].time: out of range";
    QTest::newRow("chat time beyond 32 bits") << R"({"whatsApp": [{"messages": [{"time": 70000000000}]}]})"
                                              << "privateData.whatsApp[0].messages[0].time: out of range";
    QTest::newRow("chat time as negative text") << R"({"whatsApp": [{"messages": [{"time": "-1"}]}]})"
                                                << "privateData.whatsApp[0].messages[0].time: out of range";
    // The first message's time 1 is valid, so the error must name index 1.
    QTest::newRow("chat time text beyond 32 bits")
        << R"({"whatsApp": [{"messages": [{"time": 1}, {"time": "4294967296"}]}]})"
        << "privateData.whatsApp[0].messages[1].time: out of range";
    QTest::newRow("negative chat time") << R"({"whatsApp": [{"messages": [{"time": -1}]}]})"
                                        << "privateData.whatsApp[0].messages[0].time: out of range";
    // Record erases and erase-all add sizes up; the fixture keeps every such sum in range.
    QTest::newRow("sizes add up beyond the limit")
        << R"({"photos": [{"size": 5000000000000000}, {"size": 5000000000000000}]})"
        << "privateData.photos[1].size: sizes add up to more than 9000000000000000 bytes";
    // The sum runs across categories: the contacts bytes plus the WhatsApp attachment size. The
    // error names the later field, and the fragment stops before the number.
    QTest::newRow("sizes of several categories add up beyond the limit")
        << R"({"contacts": [{"bytes": 5000000000000000}],
               "whatsApp": [{"messages": [{"attachment": {"size": 5000000000000000}}]}]})"
        << "privateData.whatsApp[0].messages[0].attachment.size: sizes add up to more than";
    QTest::newRow("fractional whole number") << R"({"contacts": [{"bytes": 1.5}]})"
                                             << "privateData.contacts[0].bytes: must be a whole number";
    QTest::newRow("flag not a boolean") << R"({"notes": [{"deleted": 1}]})"
                                        << "privateData.notes[0].deleted: must be true or false";
    QTest::newRow("misspelt nested field") << R"({"whatsApp": [{"messages": [{"attachment": {"kindd": 3}}]}]})"
                                           << "privateData.whatsApp[0].messages[0].attachment.kindd: unknown field";
    QTest::newRow("misspelt message attachment detail")
        << R"({"messages": [{"messages": [{"attachments": [{"details": [{"paht": ""}]}]}]}]})"
        << "privateData.messages[0].messages[0].attachments[0].details[0].paht: unknown field";
    QTest::newRow("null marker not a boolean") << R"({"line": [{"messages": [{"null": 1}]}]})"
                                               << "privateData.line[0].messages[0].null: must be true or false";
    QTest::newRow("misspelt chat thread field") << R"({"viber": [{"nmae": "x"}]})"
                                                << "privateData.viber[0].nmae: unknown field";
    QTest::newRow("optional attachment not an object")
        << R"({"kik": [{"messages": [{"attachment": []}]}]})"
        << "privateData.kik[0].messages[0].attachment: must be an object";
    QTest::newRow("cache resource of the wrong type")
        << R"({"safariCache": [{"resources": [{"url": 3}]}]})"
        << "privateData.safariCache[0].resources[0].url: must be a string";
    QTest::newRow("unknown picture") << R"({"photos": [{"path": "image:nope"}]})"
                                     << "privateData.photos[0].path: unknown picture";
    QTest::newRow("deep wechat field")
        << R"({"weChat": [{"threads": [{"messages": [{"xml": [{"value": "x"}]}]}]}]})"
        << "privateData.weChat[0].threads[0].messages[0].xml[0].value: must be a whole number";
    QTest::newRow("generator too large") << R"({"generate": {"messages": 100000000}})"
                                         << "privateData.generate.messages: out of range";
}

void TestSimDevicePrivate::fixtureRejectsBadPrivateData()
{
    QFETCH(QString, privateData);
    QFETCH(QString, field);

    // Identity and storage are valid, so only privateData can cause the rejection.
    const QByteArray document = QStringLiteral(R"({"identity": {"name": "x", "productType": "y", "deviceId": "z",
        "activationState": "Activated"}, "storage": {"totalBytes": 10, "freeBytes": 5}, "privateData": %1})")
                                    .arg(privateData)
                                    .toUtf8();
    QString error;
    // checkFixture and addDevice must agree: both reject, and the error starts with the file name.
    QVERIFY(!SimControl::checkFixture(document, QStringLiteral("bad.json"), &error));
    QVERIFY2(error.startsWith(QStringLiteral("bad.json: ")), qPrintable(error));
    QVERIFY2(error.contains(field), qPrintable(error));
    QCOMPARE(SimControl::addDevice(document, QStringLiteral("bad.json"), &error), -1);
}

void TestSimDevicePrivate::generatorMakesLargeSets()
{
    const QByteArray document = R"({"identity": {"name": "Big", "productType": "iPhone14,2", "deviceId": "big-1",
        "activationState": "Activated"}, "storage": {"totalBytes": 128000000000, "freeBytes": 1000000000},
        "privateData": {"generate": {"messages": 5000, "contacts": 300, "callLog": 200, "photos": 120,
                                     "safariHistory": 50, "weChatMessages": 400}}})";
    QString error;
    const int big = SimControl::addDevice(document, QStringLiteral("big.json"), &error);
    QVERIFY2(big > 0, qPrintable(error));
    // 5000 generated messages are served as 100 conversations, so the record total is checked
    // separately as existing plus deleted.
    QCOMPARE(loadCategory(Category::Messages, big), 100);
    QCOMPARE(SimControl::privateRecords(Category::Messages, false, big)
                 + SimControl::privateRecords(Category::Messages, true, big),
             5000);
    QCOMPARE(loadCategory(Category::Contacts, big), 300);
    QCOMPARE(loadCategory(Category::CallLog, big), 200);
    QCOMPARE(loadCategory(Category::Photos, big), 120);
    QCOMPARE(loadCategory(Category::SafariHistory, big), 50);
    const auto accounts = wechatAccounts(big);
    // All generated WeChat messages go to a single account.
    QCOMPARE(accounts.size(), size_t(1));
    QCOMPARE(messageCount(wechatThreads(accounts[0])), 400);
    IPhotoAndVideoManager *photos = manager(big, &IPrivateDataManager::GetPhotoAndVideoManager);
    // Index 7 checks that a photo past the first few also has a thumbnail file.
    QVERIFY(QFileInfo::exists(QString::fromStdString(photoItems(photos)[7]->strThumbPath)));
}

void TestSimDevicePrivate::demoDeviceHasEveryCategory()
{
    for (int c = 0; c < static_cast<int>(Category::Count); ++c) {
        const auto category = static_cast<Category>(c);
        // Device index 0 is used here without addDevice, unlike the fixture devices, whose indexes
        // initTestCase checks are above 0.
        QVERIFY2(loadCategory(category, 0) > 0, kCategoryNames[c]);
        QVERIFY2(SimControl::privateRecords(category, false, 0) > 0, kCategoryNames[c]);
    }
    // Deleted records are required only in these categories; the others need existing records
    // alone.
    for (Category category : {Category::Messages, Category::Contacts, Category::CallLog, Category::Notes,
                              Category::Photos, Category::Calendar, Category::WhatsApp, Category::WeChat,
                              Category::Viber, Category::Line, Category::Kik, Category::SafariHistory}) {
        QVERIFY(SimControl::privateRecords(category, true, 0) > 0);
    }
    QVERIFY(wechatAccounts(0).size() >= 2);
    IPhotoAndVideoManager *photos = manager(0, &IPrivateDataManager::GetPhotoAndVideoManager);
    load(photos);
    QFile picture(QString::fromStdString(photoItems(photos)[0]->strThumbPath));
    QVERIFY(picture.open(QIODevice::ReadOnly));
    QVERIFY(picture.read(3) == QByteArray("\xFF\xD8\xFF")); // a JPEG file
}

QTEST_GUILESS_MAIN(TestSimDevicePrivate)
#include "tst_simdevice_private.moc"
