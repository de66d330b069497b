// The chat-app loaders (WhatsApp, WeChat, Viber, LINE, Kik), driven through a fake device built
// from the library's item types.

#include "LoaderTestBase.h"

#include "Controller/Loaders/LoadTasks.h"

#include <QHash>
#include <QMap>
#include <QTest>

#include <memory>
#include <type_traits>
#include <utility>

using loadertest::g_reports;

// Registers ERASE_TYPE with Qt's meta-type system so it can serve as a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(ERASE_TYPE)

namespace {

// Gives the number a record's nID is compared against: the item's address. Callers cast a fake
// with several bases to the library interface first. With multiple inheritance the interface
// subobject can sit at a different address from the fake itself, and the loader only ever sees the
// interface pointer.
template <typename Item>
quint64 idOf(const Item *item)
{
    return static_cast<quint64>(reinterpret_cast<quintptr>(item));
}

// WhatsApp lists only attachments of a kind and a size; Kik lists every attachment.
void makeListable(CWhatsAppAttachment &attachment)
{
    // Any nonzero kind and size will do; whatsAppCategoryAttachments shows that an attachment
    // lacking either is left out of the list.
    attachment.nKind = 1;
    attachment.llSize = 1;
}

// Does nothing, so checkAttachmentOwners can call makeListable for either attachment type.
void makeListable(CKikAttachment &) {}

// The record of whether the app was read, as the loader left it when it reported.
const bool *g_readRecord = nullptr;
// Copied from *g_readRecord inside the report callback. A test presets it to the opposite of the
// expected value, so a callback that never runs is caught.
bool g_readAtReport = false;

// Report callback for loadRecordsWhetherTheAppWasRead. Besides counting, it snapshots the read
// record at the moment of the report, which tells whether the loader set the record before
// reporting or only after. g_readRecord must point at a flag before a loader calls it.
void reportWithReadRecord()
{
    ++g_reports;
    g_readAtReport = *g_readRecord;
}

// Used to check session order: one entry per session, holding the time of its first message in
// stored order, or -1 when the session kept no messages.
QList<qint64> sessionTimes(const WeChatAccount &account)
{
    QList<qint64> times;
    for (const QSharedPointer<WeChatSession> &session : account.vSessions) {
        times.append(session->vWeChatMsgs.isEmpty() ? -1 : session->vWeChatMsgs.first()->llTime);
    }
    return times;
}

} // namespace

// Each test builds fake items with m_fixture, hangs a manager on the fixture's private data, runs
// a loader's ProcessTask on the test thread and reads the lists in CGlobalData. A report counter
// tells whether the loader reported exactly once or not at all.
class TestChatLoaders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void whatsAppEraseType_data();
    void whatsAppEraseType();
    void whatsAppMessagesAndAttachments();
    void whatsAppCategoryAttachments();
    void weChatMessageFilters_data();
    void weChatMessageFilters();
    void weChatFieldsAndXmlItems();
    void weChatTicksAndSelectionFlags_data();
    void weChatTicksAndSelectionFlags();
    void weChatConversationOrder();
    void weChatAccountsWithoutConversations();
    void weChatReloadWhileOldListHeld();
    void weChatMissingPartsStillReport_data();
    void weChatMissingPartsStillReport();
    void weChatCancelKeepsCompletedAccounts();
    void loadRecordsWhetherTheAppWasRead_data();
    void loadRecordsWhetherTheAppWasRead();
    void viberMessages();
    void lineKeepsLibraryOrder();
    void kikAttachmentsAndFilter();
    void attachmentsNameTheirConversation_data();
    void attachmentsNameTheirConversation();
    void missingManagersStillReport_data();
    void missingManagersStillReport();
    void cancelMidLoadReportsNothing_data();
    void cancelMidLoadReportsNothing();

private:
    template <typename Loader, typename Thread, typename Manager, typename Message, typename Record>
    void checkCancelMidLoad(Manager *manager, std::string Message::*text, const QList<Record> &loaded);
    template <typename Loader, typename Thread, typename Manager, typename Conversation, typename Record>
    void checkAttachmentOwners(Manager *manager, ERASE_TYPE eraseType, const QStringList &listed,
                               const QList<Conversation> &conversations, const QList<Record> &attachments);
    fake::WhatsAppThread *addWhatsApp(fake::WhatsAppManager *manager, const QList<QPair<uint, bool>> &messages);
    IWechat *addWeChatMessage(fake::WechatThread *thread, int type, int64_t time, bool deleted = false);
    fake::WechatThread *addWeChatSession(fake::WechatAccount *account, const std::string &name,
                                         const std::vector<int64_t> &times);

    std::unique_ptr<loadertest::Fixture> m_fixture;
};

// QtTest runs this before each test function. The order matters: the global lists and the report
// count are emptied first, then a fresh fixture is made and its device registered, so each loader
// finds only the items this test builds.
void TestChatLoaders::init()
{
    loadertest::clearGlobalData();
    g_reports = 0;
    m_fixture = std::make_unique<loadertest::Fixture>();
    m_fixture->Attach();
}

// Runs after each test. The device is removed from the list before the fixture goes, since the
// list holds its address. The global lists are emptied before the pool is freed because records
// such as WeChat messages keep raw pointers to pooled items.
void TestChatLoaders::cleanup()
{
    m_fixture->Detach();
    loadertest::clearGlobalData();
    m_fixture.reset();
}

// Adds a conversation named after its position (the first is "chat 0"). Its messages are given as
// (time, deleted) pairs, each with the text "message " plus its time.
fake::WhatsAppThread *TestChatLoaders::addWhatsApp(fake::WhatsAppManager *manager,
                                                   const QList<QPair<uint, bool>> &messages)
{
    auto *thread = m_fixture->Make<fake::WhatsAppThread>();
    thread->strName = "chat " + std::to_string(manager->items.size());
    for (const auto &message : messages) {
        auto *sms = m_fixture->Make<CWhatsAppSms>();
        sms->nTime = message.first;
        // The ".75" fraction lets whatsAppMessagesAndAttachments check that the loader drops
        // fractional seconds: "10.75" is expected to format as ten seconds.
        sms->strTimeText = std::to_string(message.first) + ".75";
        sms->strText = "message " + std::to_string(message.first);
        sms->nDeleted = message.second ? 1 : 0;
        thread->messages.push_back(sms);
    }
    manager->items.push_back(thread);
    return thread;
}

// Every message gets a local path in strText3, which the picture kinds need to be listed. A test
// that wants a picture without its file clears the path afterwards.
IWechat *TestChatLoaders::addWeChatMessage(fake::WechatThread *thread, int type, int64_t time, bool deleted)
{
    auto *message = m_fixture->Make<IWechat>();
    message->nMsgType = type;
    message->llTime = time;
    message->nDeleted = deleted ? 1 : 0;
    message->strText3 = "/local/file";
    thread->messages.push_back(message);
    return message;
}

// Each time becomes a text message of type 1, appended in the given order. The session's first
// message is therefore the first time given, not the latest.
fake::WechatThread *TestChatLoaders::addWeChatSession(fake::WechatAccount *account, const std::string &name,
                                                      const std::vector<int64_t> &times)
{
    auto *thread = m_fixture->Make<fake::WechatThread>();
    thread->strName = name;
    for (int64_t time : times) {
        addWeChatMessage(thread, 1, time);
    }
    account->items.push_back(thread);
    return thread;
}

void TestChatLoaders::whatsAppEraseType_data()
{
    QTest::addColumn<ERASE_TYPE>("eraseType");
    QTest::addColumn<int>("conversations");
    QTest::addColumn<int>("messages");
    QTest::addColumn<bool>("deleted");

    // The fixture: one conversation of existing messages only, one of a deleted and two existing.
    QTest::newRow("deleted-data scan keeps only deleted messages") << ERASE_TYPE_DELETED << 1 << 1 << true;
    // The existing scan keeps messages 1, 2, 3 and 5, 6: five over both conversations. The deleted
    // scan keeps only message 4, so the first conversation, with no deleted message, is not
    // listed.
    QTest::newRow("private-data scan keeps only existing messages") << ERASE_TYPE_EXISTING << 2 << 5 << false;
}

void TestChatLoaders::whatsAppEraseType()
{
    QFETCH(ERASE_TYPE, eraseType);
    QFETCH(int, conversations);
    QFETCH(int, messages);
    QFETCH(bool, deleted);

    auto *manager = m_fixture->Make<fake::WhatsAppManager>();
    addWhatsApp(manager, {{1, false}, {2, false}, {3, false}});
    addWhatsApp(manager, {{4, true}, {5, false}, {6, false}});
    m_fixture->privateData.whatsApp = manager;

    // ProcessTask runs the whole load synchronously here, so the list and the report count can be
    // checked right after.
    CProcessLoadWhatsAppTask(loadertest::countReport, eraseType).ProcessTask();

    const QList<OTHER_APP> &list = CGlobalData::GetInstance()->m_obLWhatsApp;
    QCOMPARE(list.size(), conversations);
    int total = 0;
    for (const OTHER_APP &conversation : list) {
        for (const OTHER_APP_INFO &message : conversation.vMessages) {
            QCOMPARE(message.bIsDeleted, deleted);
            ++total;
        }
    }
    QCOMPARE(total, messages);
    // Exactly one report per finished load, in either mode.
    QCOMPARE(g_reports, 1);
}

// The older conversation gets three textless messages and a null entry: one whose attachment is
// listable, one whose attachment has no kind, and one with nothing. Only the last message and the
// null are expected to be dropped, leaving four messages.
void TestChatLoaders::whatsAppMessagesAndAttachments()
{
    auto *manager = m_fixture->Make<fake::WhatsAppManager>();
    fake::WhatsAppThread *older = addWhatsApp(manager, {{10, false}, {30, false}});
    fake::WhatsAppThread *newer = addWhatsApp(manager, {{40, false}});
    older->nFlag = 1;
    older->strText2 = "+1 555 0100";

    auto *kindless = m_fixture->Make<CWhatsAppAttachment>();
    kindless->llSize = 100;
    auto *picture = m_fixture->Make<CWhatsAppAttachment>();
    picture->nKind = 1;
    picture->llSize = 2048;
    picture->strText1 = "t1";
    picture->strText2 = "IMG.jpg";
    picture->strText4 = "/local/IMG.jpg";
    picture->strTimeText = "60";
    auto *emptyWithKindless = m_fixture->Make<CWhatsAppSms>();
    emptyWithKindless->pAttachment = kindless;
    emptyWithKindless->nTime = 20;
    emptyWithKindless->nFromMe = 1;
    emptyWithKindless->nValue1 = 7;
    emptyWithKindless->nValue2 = 8;
    emptyWithKindless->strText2 = "x";
    auto *emptyWithPicture = m_fixture->Make<CWhatsAppSms>();
    emptyWithPicture->pAttachment = picture;
    emptyWithPicture->nTime = 25;
    auto *emptyAlone = m_fixture->Make<CWhatsAppSms>();
    emptyAlone->nTime = 26;
    older->messages.insert(older->messages.end(), {emptyWithKindless, emptyWithPicture, emptyAlone, nullptr});
    m_fixture->privateData.whatsApp = manager;

    CProcessLoadWhatsAppTask(loadertest::countReport, ERASE_TYPE_EXISTING).ProcessTask();

    const QList<OTHER_APP> &list = CGlobalData::GetInstance()->m_obLWhatsApp;
    QCOMPARE(list.size(), 2);
    // Conversations come newest first: the newer thread's message at 40 is later than any in the
    // older one, whose latest is 30. A conversation's nID is its interface address.
    QCOMPARE(list.at(0).nID, idOf(static_cast<IWhatsAppSmsThread *>(newer)));
    const OTHER_APP &conversation = list.at(1);
    QVERIFY(conversation.bFlag);
    QCOMPARE(conversation.strText2, QStringLiteral("+1 555 0100"));
    QCOMPARE(conversation.vMessages.size(), 4);
    QList<uint> times;
    for (const OTHER_APP_INFO &message : conversation.vMessages) {
        times.append(message.nTime);
    }
    // Messages within a conversation are sorted newest first: 30, then the two attachment messages
    // at 25 and 20, then 10. The textless message at 26 with no attachment is gone.
    QCOMPARE(times, (QList<uint>{30, 25, 20, 10}));

    const OTHER_APP_INFO &withPicture = conversation.vMessages.at(1);
    QVERIFY(withPicture.bHasAttachment);
    QCOMPARE(withPicture.obAttachment.nType, 1);
    QCOMPARE(withPicture.obAttachment.llSize, 2048);
    QCOMPARE(withPicture.obAttachment.strText2, QStringLiteral("IMG.jpg"));
    QCOMPARE(withPicture.obAttachment.strText4, QStringLiteral("/local/IMG.jpg"));
    // The attachment's time text "60" is formatted as one minute after the base time, unlike the
    // category list in whatsAppCategoryAttachments, which keeps the raw text.
    QCOMPARE(withPicture.obAttachment.strDate, QStringLiteral("01/01/2001 00:01:00"));
    // An attachment copied into a message record carries no identifier; only the category list
    // records carry the item's address.
    QCOMPARE(withPicture.obAttachment.nID, 0ull);

    const OTHER_APP_INFO &withKindless = conversation.vMessages.at(2);
    // The message stays because it holds an attachment object, but an attachment without a kind is
    // not copied into the record.
    QVERIFY(!withKindless.bHasAttachment);
    QCOMPARE(withKindless.obAttachment.nType, 0);
    QVERIFY(withKindless.bIsFromMe);
    QCOMPARE(withKindless.nValue1, 7);
    QCOMPARE(withKindless.nValue2, 8);
    QCOMPARE(withKindless.strText2, QStringLiteral("x"));

    const OTHER_APP_INFO &first = conversation.vMessages.at(3);
    QCOMPARE(first.strDate, QStringLiteral("01/01/2001 00:00:10")); // "10.75" truncated
    QCOMPARE(first.strText, QStringLiteral("message 10"));
}

// The category attachment list comes from the manager's own attachment vector and is read even in
// a deleted-data scan. Of a null, an attachment with no kind, one with no size and one with both,
// only the last is listed.
void TestChatLoaders::whatsAppCategoryAttachments()
{
    auto *manager = m_fixture->Make<fake::WhatsAppManager>();
    auto *kept = m_fixture->Make<CWhatsAppAttachment>();
    kept->nKind = 2;
    kept->llSize = 10;
    kept->strTimeText = "123.5";
    kept->strText5 = "t5";
    auto *noKind = m_fixture->Make<CWhatsAppAttachment>();
    noKind->llSize = 10;
    auto *noSize = m_fixture->Make<CWhatsAppAttachment>();
    noSize->nKind = 2;
    manager->attachments = {noKind, nullptr, kept, noSize};
    m_fixture->privateData.whatsApp = manager;

    CProcessLoadWhatsAppTask(loadertest::countReport, ERASE_TYPE_DELETED).ProcessTask();

    const QList<OTHER_APP_ATTACHMENT> &list = CGlobalData::GetInstance()->m_obLWhatsAppAttachment;
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().nID, idOf(kept));
    QCOMPARE(list.first().strDate, QStringLiteral("123.5")); // the time text as the library gives it
    QCOMPARE(list.first().strText5, QStringLiteral("t5"));
    QCOMPARE(list.first().nType, 2);
    QCOMPARE(g_reports, 1);
}

// Each row sends one message of a kind after a plain text message in the same session. Picture
// kinds need a path in strText3. The file kind is kept only for the extensions the rows accept,
// whatever their case ("REPORT.PDF", "all.Zip"), while "notes.txt" is dropped.
void TestChatLoaders::weChatMessageFilters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("picturePath"); // the text the picture kinds need
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("attachment");

    QTest::newRow("text message") << 1 << QString() << QString() << true << false;
    QTest::newRow("picture with its file") << 3 << QStringLiteral("/p.jpg") << QString() << true << true;
    QTest::newRow("picture without its file") << 3 << QString() << QString() << false << false;
    QTest::newRow("video without its file") << 43 << QString() << QStringLiteral("v.mp4") << false << false;
    QTest::newRow("sticker without its file") << 62 << QString() << QString() << false << false;
    QTest::newRow("voice message") << 34 << QString() << QString() << true << true;
    QTest::newRow("file named in capitals PDF") << 100049 << QString() << QStringLiteral("REPORT.PDF") << true << true;
    QTest::newRow("spreadsheet file") << 100049 << QString() << QStringLiteral("sheet.xlsx") << true << true;
    QTest::newRow("archive file") << 100049 << QString() << QStringLiteral("all.Zip") << true << true;
    QTest::newRow("other file") << 100049 << QString() << QStringLiteral("notes.txt") << false << false;
    QTest::newRow("link message") << 49 << QString() << QString() << true << false;
}

void TestChatLoaders::weChatMessageFilters()
{
    QFETCH(int, type);
    QFETCH(QString, picturePath);
    QFETCH(QString, fileName);
    QFETCH(bool, stored);
    QFETCH(bool, attachment);

    auto *manager = m_fixture->Make<fake::WechatAccountManager>();
    auto *account = m_fixture->Make<fake::WechatAccount>();
    manager->items.push_back(account);
    fake::WechatThread *thread = addWeChatSession(account, "friend", {1});
    IWechat *message = addWeChatMessage(thread, type, 2);
    // An empty picturePath clears the default path addWeChatMessage set, so a picture row without
    // a path has no file.
    message->strText3 = picturePath.toStdString();
    message->strFileName = fileName.toStdString();
    m_fixture->privateData.wechat = manager;

    CProcessLoadWeChatTask(loadertest::countReport, ERASE_TYPE_EXISTING).ProcessTask();

    const CGlobalData *data = CGlobalData::GetInstance();
    QCOMPARE(data->m_obLWeChatAccount.size(), 1);
    const QSharedPointer<WeChatSession> session = data->m_obLWeChatAccount.first().vSessions.first();
    // The session always keeps the text message at time 1, so a stored row gives two messages and
    // a dropped one gives one.
    QCOMPARE(session->vWeChatMsgs.size(), stored ? 2 : 1);
    // The attachment list gets one entry per listed account, even when it holds no attachment.
    QCOMPARE(data->m_obLWeChatAttachment.size(), 1);
    const QList<IWechat *> &attachments = data->m_obLWeChatAttachment.first().obLAttachments;
    QCOMPARE(attachments.size(), attachment ? 1 : 0);
    if (attachment) {
        QCOMPARE(attachments.first(), message);
    }
    if (stored) {
        // Messages stay in library order, so the last one is the message under test.
        const auto kept = session->vWeChatMsgs.last().staticCast<WeChatSMSInfo>();
        QCOMPARE(kept->nMsgType, type);
        QCOMPARE(kept->nID, idOf(message));
        // Only the two kinds this expression names carry the file name into strText6.
        QCOMPARE(kept->strText6, (type == 43 || type == 100049) ? fileName : QString());
    }
    QCOMPARE(g_reports, 1);
}

// Checks how a thread's and a message's fields map onto the records, and that a null message entry
// and a null XML item are skipped.
void TestChatLoaders::weChatFieldsAndXmlItems()
{
    auto *manager = m_fixture->Make<fake::WechatAccountManager>();
    auto *account = m_fixture->Make<fake::WechatAccount>();
    manager->items.push_back(account);
    fake::WechatThread *thread = addWeChatSession(account, "group", {});
    thread->nValue = 9;
    thread->strText1 = "a";
    thread->strText4 = "https://head.example/img";
    thread->strText5 = "e";
    thread->messages.push_back(nullptr); // a message the library has no object for
    IWechat *link = addWeChatMessage(thread, 49, 3600);
    link->nDirection = 1;
    link->nSelected = 0;
    link->strText1 = "t16";
    link->strText2 = "t40";
    link->strText3 = "t96";
    link->strText4 = "t120";
    link->strText5 = "t168";
    link->strText6 = "t192";
    link->strText7 = "t216";
    link->strEmojiUrl = "https://emoji.example/1";
    auto *item = m_fixture->Make<IWeChatXmlMsgItem>();
    item->strText1 = "title";
    item->nValue = 5;
    item->strText2 = "https://link.example/";
    item->strText3 = "x128";
    item->strText4 = "x152";
    link->vXmlItems = {item, nullptr};
    IWechat *transferOfOtherKind = addWeChatMessage(thread, 1, 10);
    transferOfOtherKind->vXmlItems = {item}; // items of a kind without XML are not read
    m_fixture->privateData.wechat = manager;

    CProcessLoadWeChatTask(loadertest::countReport, ERASE_TYPE_EXISTING).ProcessTask();

    const WeChatAccount &stored = CGlobalData::GetInstance()->m_obLWeChatAccount.first();
    QCOMPARE(stored.nID, idOf(static_cast<IWechatAccount *>(account)));
    const QSharedPointer<WeChatSession> session = stored.vSessions.first();
    QCOMPARE(session->nAccountID, stored.nID);
    QCOMPARE(session->nID, idOf(static_cast<IWechatThread *>(thread)));
    QCOMPARE(session->strName, QStringLiteral("group"));
    QCOMPARE(session->nValue, 9);
    QCOMPARE(session->strText4, QStringLiteral("https://head.example/img"));
    QCOMPARE(session->vWeChatMsgs.size(), 2);
    const auto message = session->vWeChatMsgs.first().staticCast<WeChatSMSInfo>();
    // The index counts the library's null entry at position 0, so it is the item's position in the
    // thread, not in the record list.
    QCOMPARE(message->nIndex, 1);
    QCOMPARE(message->pWechatItem, link);
    QCOMPARE(message->nDirection, 1);
    // A listed message starts checked even though its library flag was 0.
    QVERIFY(message->bIsChecked);
    // 3600 seconds is formatted as one hour after the base time.
    QCOMPARE(message->strDate, QStringLiteral("01/01/2001 01:00:00"));
    QCOMPARE(message->strText7, QStringLiteral("t16"));
    QCOMPARE(message->strText1, QStringLiteral("t40"));
    QCOMPARE(message->strText8, QStringLiteral("t96"));
    QCOMPARE(message->strText9, QStringLiteral("t120"));
    QCOMPARE(message->strText3, QStringLiteral("t168"));
    QCOMPARE(message->strText4, QStringLiteral("t192"));
    QCOMPARE(message->strText5, QStringLiteral("t216"));
    QCOMPARE(message->strEmojiURL, QStringLiteral("https://emoji.example/1"));
    QCOMPARE(message->vXmlItems.size(), size_t(1));
    const QSharedPointer<WeChatSMSXml> &xml = message->vXmlItems.front();
    QCOMPARE(xml->strText1, QStringLiteral("title"));
    QCOMPARE(xml->nValue, 5);
    QCOMPARE(xml->strText2, QStringLiteral("https://link.example/"));
    QCOMPARE(xml->strText6, QStringLiteral("x128"));
    QCOMPARE(xml->strText7, QStringLiteral("x152"));
    // The message of type 1 has no XML items in its record, although the library item has one.
    QVERIFY(session->vWeChatMsgs.last().staticCast<WeChatSMSInfo>()->vXmlItems.empty());
}

void TestChatLoaders::weChatTicksAndSelectionFlags_data()
{
    QTest::addColumn<ERASE_TYPE>("eraseType");
    // The selection flags of the three items after the load: an existing text, a deleted text and
    // an existing picture without its file (never listed). They were 0, 1 and 1 before.
    QTest::addColumn<QVector<int>>("flags");
    QTest::addColumn<int>("listed"); // the item the load lists

    // Every listed message starts ticked; the phone's flags are made to match the boxes.
    QTest::newRow("existing records: listed 1, left out 0") << ERASE_TYPE_EXISTING << QVector<int>{1, 0, 0} << 0;
    // The deleted-records erase reads no flag: the load leaves them as they were.
    QTest::newRow("deleted records: flags untouched") << ERASE_TYPE_DELETED << QVector<int>{0, 1, 1} << 1;
}

// The three items are an existing text at time 3, a deleted text at 2 and an existing picture at 1
// whose path is cleared. The existing scan lists only the first, and the deleted scan only the
// second. Every item not listed goes to vUnlistedItems in library order.
void TestChatLoaders::weChatTicksAndSelectionFlags()
{
    QFETCH(ERASE_TYPE, eraseType);
    QFETCH(QVector<int>, flags);
    QFETCH(int, listed);

    auto *manager = m_fixture->Make<fake::WechatAccountManager>();
    auto *account = m_fixture->Make<fake::WechatAccount>();
    manager->items.push_back(account);
    fake::WechatThread *thread = addWeChatSession(account, "friend", {});
    const QVector<IWechat *> items = {addWeChatMessage(thread, 1, 3), addWeChatMessage(thread, 1, 2, true),
                                      addWeChatMessage(thread, 3, 1)};
    items.at(0)->nSelected = 0;
    items.at(1)->nSelected = 1;
    items.at(2)->nSelected = 1;
    // Without a path the picture kind is never listed, in either mode.
    items.at(2)->strText3.clear();
    m_fixture->privateData.wechat = manager;

    CProcessLoadWeChatTask(loadertest::countReport, eraseType).ProcessTask();

    const QSharedPointer<WeChatSession> session =
        CGlobalData::GetInstance()->m_obLWeChatAccount.first().vSessions.first();
    QCOMPARE(session->vWeChatMsgs.size(), 1);
    QCOMPARE(session->vWeChatMsgs.first()->pWechatItem, items.at(listed));
    QVERIFY(session->vWeChatMsgs.first()->bIsChecked);
    QVector<IWechat *> unlisted = items;
    unlisted.removeAt(listed);
    QCOMPARE(session->vUnlistedItems, unlisted);
    QVector<int> after;
    for (const IWechat *item : items) {
        after.append(item->nSelected);
    }
    QCOMPARE(after, flags);
}

// Sessions are ordered by the time of their first message, newest first. Equal times keep library
// order: "seven" comes before "seven again", and the 8 that "seven" also holds does not count.
// Sessions left without messages go last, in library order, and the null thread is skipped.
void TestChatLoaders::weChatConversationOrder()
{
    auto *manager = m_fixture->Make<fake::WechatAccountManager>();
    auto *account = m_fixture->Make<fake::WechatAccount>();
    manager->items.push_back(account);
    fake::WechatThread *filtered = addWeChatSession(account, "filtered", {});
    // Its only message is deleted, so the existing scan keeps the session but with no messages.
    addWeChatMessage(filtered, 1, 100, true);
    addWeChatSession(account, "five", {5, 1});
    addWeChatSession(account, "nine", {9});
    addWeChatSession(account, "empty", {});
    addWeChatSession(account, "seven", {7, 8});
    addWeChatSession(account, "seven again", {7});
    account->items.push_back(nullptr);
    m_fixture->privateData.wechat = manager;

    CProcessLoadWeChatTask(loadertest::countReport, ERASE_TYPE_EXISTING).ProcessTask();

    const WeChatAccount &stored = CGlobalData::GetInstance()->m_obLWeChatAccount.first();
    QStringList names;
    for (const QSharedPointer<WeChatSession> &session : stored.vSessions) {
        names.append(session->strName);
    }
    QCOMPARE(names,
             (QStringList{QStringLiteral("nine"), QStringLiteral("seven"), QStringLiteral("seven again"),
                          QStringLiteral("five"), QStringLiteral("filtered"), QStringLiteral("empty")}));
    QCOMPARE(sessionTimes(stored), (QList<qint64>{9, 7, 7, 5, -1, -1}));
}

// The manager holds four entries: an account with no conversations, a null, an account whose only
// message is filtered out, and an account without a load job. Only the third is listed, still with
// its one empty session.
void TestChatLoaders::weChatAccountsWithoutConversations()
{
    auto *manager = m_fixture->Make<fake::WechatAccountManager>();
    auto *noConversations = m_fixture->Make<fake::WechatAccount>();
    auto *allFiltered = m_fixture->Make<fake::WechatAccount>();
    fake::WechatThread *thread = addWeChatSession(allFiltered, "old", {});
    addWeChatMessage(thread, 3, 50, true);
    auto *noJob = m_fixture->Make<fake::WechatAccount>();
    noJob->noJob = true;
    addWeChatSession(noJob, "unread", {1});
    manager->items = {noConversations, nullptr, allFiltered, noJob};
    m_fixture->privateData.wechat = manager;

    CProcessLoadWeChatTask(loadertest::countReport, ERASE_TYPE_EXISTING).ProcessTask();

    const CGlobalData *data = CGlobalData::GetInstance();
    QCOMPARE(data->m_obLWeChatAccount.size(), 1);
    QCOMPARE(data->m_obLWeChatAccount.first().nID, idOf(static_cast<IWechatAccount *>(allFiltered)));
    QCOMPARE(data->m_obLWeChatAccount.first().vSessions.size(), 1);
    QVERIFY(data->m_obLWeChatAccount.first().vSessions.first()->vWeChatMsgs.isEmpty());
    QCOMPARE(data->m_obLWeChatAttachment.size(), 1);
    // nValue is 2 because the null entry at position 1 counts toward the account index.
    QCOMPARE(data->m_obLWeChatAttachment.first().nValue, 2); // the account's index
    QVERIFY(data->m_obLWeChatAttachment.first().obLAttachments.isEmpty());
    QCOMPARE(g_reports, 1);
}

// Records are held through shared pointers, and a reload builds new ones rather than editing the
// old. A viewer holding a copy therefore keeps seeing the old data until it lets go.
void TestChatLoaders::weChatReloadWhileOldListHeld()
{
    auto *manager = m_fixture->Make<fake::WechatAccountManager>();
    auto *account = m_fixture->Make<fake::WechatAccount>();
    manager->items.push_back(account);
    fake::WechatThread *thread = addWeChatSession(account, "first", {3, 2});
    m_fixture->privateData.wechat = manager;

    CProcessLoadWeChatTask(loadertest::countReport, ERASE_TYPE_EXISTING).ProcessTask();

    // A viewer keeps a copy of the list, and a single message of it.
    QList<WeChatAccount> viewerCopy = CGlobalData::GetInstance()->m_obLWeChatAccount;
    const QWeakPointer<WeChatSession> oldSession = viewerCopy.first().vSessions.first().toWeakRef();
    QSharedPointer<WeChatSMSBase> heldMessage = viewerCopy.first().vSessions.first()->vWeChatMsgs.last();
    const QWeakPointer<WeChatSMSBase> oldMessage = heldMessage.toWeakRef();

    thread->strName = "second";
    addWeChatMessage(thread, 1, 4);
    CProcessLoadWeChatTask(loadertest::countReport, ERASE_TYPE_EXISTING).ProcessTask();

    const QSharedPointer<WeChatSession> fresh =
        CGlobalData::GetInstance()->m_obLWeChatAccount.first().vSessions.first();
    QCOMPARE(fresh->strName, QStringLiteral("second"));
    QCOMPARE(fresh->vWeChatMsgs.size(), 3);
    QVERIFY(fresh != oldSession.toStrongRef());

    // The old records live while the viewer holds them and are freed once it lets go.
    QCOMPARE(viewerCopy.first().vSessions.first()->strName, QStringLiteral("first"));
    QCOMPARE(heldMessage->llTime, 2);
    viewerCopy.clear();
    // The reload replaced the global list, so once the viewer's copy is cleared nothing keeps the
    // old session.
    QVERIFY(oldSession.isNull());
    // A message can outlive its session while someone holds it directly.
    QVERIFY(!oldMessage.isNull());
    heldMessage.reset();
    QVERIFY(oldMessage.isNull());
    QCOMPARE(g_reports, 2);
}

void TestChatLoaders::weChatMissingPartsStillReport_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("no private data") << QStringLiteral("private data");
    QTest::newRow("no account manager") << QStringLiteral("manager");
    QTest::newRow("no account load job") << QStringLiteral("load job");
}

// An account with one message is set up, then one part is taken away: the private data, the
// manager pointer or the manager's load job. A record from an earlier load is added first, and
// every row expects both WeChat lists emptied and one report.
void TestChatLoaders::weChatMissingPartsStillReport()
{
    QFETCH(QString, missing);

    auto *manager = m_fixture->Make<fake::WechatAccountManager>();
    auto *account = m_fixture->Make<fake::WechatAccount>();
    manager->items.push_back(account);
    addWeChatSession(account, "friend", {1});
    manager->noJob = missing == QLatin1String("load job");
    if (missing != QLatin1String("manager")) {
        m_fixture->privateData.wechat = manager;
    }
    if (missing == QLatin1String("private data")) {
        m_fixture->device.privateData = nullptr;
    }
    WeChatAccount stale;
    stale.vSessions.append(QSharedPointer<WeChatSession>::create());
    CGlobalData::GetInstance()->m_obLWeChatAccount.append(stale);

    CProcessLoadWeChatTask(loadertest::countReport, ERASE_TYPE_EXISTING).ProcessTask();

    QVERIFY(CGlobalData::GetInstance()->m_obLWeChatAccount.isEmpty());
    QVERIFY(CGlobalData::GetInstance()->m_obLWeChatAttachment.isEmpty());
    QCOMPARE(g_reports, 1);
}

// Cancelling while the second account hands out its first conversation keeps the first, fully read
// account in the list. The second account is not added, and nothing is reported.
void TestChatLoaders::weChatCancelKeepsCompletedAccounts()
{
    auto *manager = m_fixture->Make<fake::WechatAccountManager>();
    auto *first = m_fixture->Make<fake::WechatAccount>();
    addWeChatSession(first, "done", {1});
    auto *second = m_fixture->Make<fake::WechatAccount>();
    addWeChatSession(second, "a", {1});
    addWeChatSession(second, "b", {2});
    second->onItem = [](int index) {
        if (index == 0) {
            CProcessTask::CancelTask();
        }
    };
    manager->items = {first, second};
    m_fixture->privateData.wechat = manager;

    CProcessLoadWeChatTask(loadertest::countReport, ERASE_TYPE_EXISTING).ProcessTask();

    const QList<WeChatAccount> &list = CGlobalData::GetInstance()->m_obLWeChatAccount;
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().vSessions.first()->strName, QStringLiteral("done"));
    // A cancelled load does not call the report callback.
    QCOMPARE(g_reports, 0);
}

void TestChatLoaders::loadRecordsWhetherTheAppWasRead_data()
{
    QTest::addColumn<bool>("weChat"); // otherwise Viber
    QTest::addColumn<QString>("missing");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("listed"); // conversations (Viber) or accounts (WeChat) listed

    // Five rows for each app are built in this loop, plus one WeChat-only row below it.
    for (const bool weChat : {false, true}) {
        const QString app = weChat ? QStringLiteral("WeChat") : QStringLiteral("Viber");
        const QByteArray name = app.toLatin1();
        QTest::newRow((name + ": read").constData()) << weChat << QString() << true << 2;
        QTest::newRow((name + ": read, nothing in it").constData()) << weChat << QStringLiteral("items") << true << 0;
        QTest::newRow((name + ": no private data").constData())
            << weChat << QStringLiteral("private data") << false << 0;
        QTest::newRow((name + ": no manager").constData()) << weChat << QStringLiteral("manager") << false << 0;
        QTest::newRow((name + ": no load job").constData()) << weChat << QStringLiteral("load job") << false << 0;
    }
    // The account that could be read is still listed for the result browser.
    QTest::newRow("WeChat: one of two accounts without a load job")
        << true << QStringLiteral("one account's job") << false << 1;
}

// The Viber and WeChat loaders record whether they could read the app, before they report: a load
// that reports nothing because a part was missing does not pass for an app with nothing in it.
void TestChatLoaders::loadRecordsWhetherTheAppWasRead()
{
    QFETCH(bool, weChat);
    QFETCH(QString, missing);
    QFETCH(bool, read);
    QFETCH(int, listed);

    CGlobalData *data = CGlobalData::GetInstance();
    bool &record = weChat ? data->m_bWeChatRead : data->m_bViberRead;
    // Both the record and the snapshot start at the opposite of the expected value. A loader that
    // leaves the record alone, or sets it only after reporting, therefore fails.
    record = !read;
    g_readRecord = &record;
    g_readAtReport = !read;
    const bool withItems = missing != QLatin1String("items");
    if (weChat) {
        auto *manager = m_fixture->Make<fake::WechatAccountManager>();
        for (int i = 0; i < 2 && withItems; ++i) {
            auto *account = m_fixture->Make<fake::WechatAccount>();
            addWeChatSession(account, "friend", {1});
            // Only the second account lacks its job: the first is still read and listed, yet the
            // app counts as not read.
            account->noJob = i == 1 && missing == QLatin1String("one account's job");
            manager->items.push_back(account);
        }
        manager->noJob = missing == QLatin1String("load job");
        m_fixture->privateData.wechat = missing == QLatin1String("manager") ? nullptr : manager;
    } else {
        auto *manager = m_fixture->Make<fake::ViberManager>();
        for (int i = 0; i < 2 && withItems; ++i) {
            auto *thread = m_fixture->Make<fake::ViberThread>();
            auto *sms = m_fixture->Make<CViberSms>();
            sms->strText5 = "text";
            // The messages are deleted, so the deleted-data scan used below lists these
            // conversations.
            sms->nDeleted = 1;
            thread->messages.push_back(sms);
            manager->items.push_back(thread);
        }
        manager->noJob = missing == QLatin1String("load job");
        m_fixture->privateData.viber = missing == QLatin1String("manager") ? nullptr : manager;
    }
    if (missing == QLatin1String("private data")) {
        m_fixture->device.privateData = nullptr;
    }

    if (weChat) {
        CProcessLoadWeChatTask(reportWithReadRecord, ERASE_TYPE_DELETED).ProcessTask();
    } else {
        CProcessLoadViberTask(reportWithReadRecord, ERASE_TYPE_DELETED).ProcessTask();
    }

    QCOMPARE(g_reports, 1);
    // The record already held its final value when the loader reported.
    QCOMPARE(g_readAtReport, read);
    QCOMPARE(record, read);
    QCOMPARE(weChat ? data->m_obLWeChatAccount.size() : data->m_obLViberSms.size(), listed);
}

// A deleted-data scan over three Viber conversations. Times come from the time text with the
// fraction dropped ("20.9" gives 20), and both messages and conversations come newest first.
void TestChatLoaders::viberMessages()
{
    auto *manager = m_fixture->Make<fake::ViberManager>();
    const auto addThread = [&](const std::string &name, const QList<QPair<QString, bool>> &messages) {
        auto *thread = m_fixture->Make<fake::ViberThread>();
        thread->strName = name;
        thread->llValue = 77;
        for (const auto &message : messages) {
            auto *sms = m_fixture->Make<CViberSms>();
            sms->strTimeText = message.first.toStdString();
            // An empty time text also leaves the message without text, which is what the second
            // message of "new" checks.
            sms->strText5 = message.first.isEmpty() ? "" : "text";
            sms->strText3 = "received";
            sms->nDeleted = message.second ? 1 : 0;
            sms->nValue3 = 3;
            thread->messages.push_back(sms);
        }
        manager->items.push_back(thread);
        return thread;
    };
    // In "old" the two deleted messages (20.9 and 30.2) are kept and the existing one at 99 is
    // dropped. "new" keeps only 40, which is later than old's 30, so it comes first. "existing
    // only" has no deleted message and is not listed.
    addThread("old", {{QStringLiteral("20.9"), true}, {QStringLiteral("30.2"), true}, {QStringLiteral("99"), false}});
    addThread("new", {{QStringLiteral("40"), true}, {QString(), true}});
    addThread("existing only", {{QStringLiteral("50"), false}});
    m_fixture->privateData.viber = manager;

    CProcessLoadViberTask(loadertest::countReport, ERASE_TYPE_DELETED).ProcessTask();

    const QList<VIBER_SMS> &list = CGlobalData::GetInstance()->m_obLViberSms;
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).strName, QStringLiteral("new"));
    QCOMPARE(list.at(0).vMessages.size(), 1); // the message without text is dropped
    const VIBER_SMS &old = list.at(1);
    QCOMPARE(old.llValue, 77);
    QCOMPARE(old.vMessages.size(), 2);
    QCOMPARE(old.vMessages.at(0).nTime, 30u);
    QCOMPARE(old.vMessages.at(1).nTime, 20u);
    QCOMPARE(old.vMessages.at(1).strDate, QStringLiteral("01/01/2001 00:00:20"));
    QCOMPARE(old.vMessages.at(0).strText3, QStringLiteral("received"));
    QCOMPARE(old.vMessages.at(0).nValue3, 3);
    QVERIFY(old.vMessages.at(0).bIsDeleted);
    QCOMPARE(g_reports, 1);
}

// An existing scan whose records keep the library's order for conversations and messages alike,
// unlike WhatsApp and Viber, which sort by time.
void TestChatLoaders::lineKeepsLibraryOrder()
{
    auto *manager = m_fixture->Make<fake::LineManager>();
    const auto addThread = [&](const std::string &name, const std::vector<int64_t> &times) {
        auto *thread = m_fixture->Make<fake::LineThread>();
        thread->strName = name;
        thread->llId2 = 12;
        for (int64_t time : times) {
            auto *sms = m_fixture->Make<CLineSms>();
            sms->llTime = time;
            sms->strText = "m" + std::to_string(time);
            sms->strText2 = "/local/m" + std::to_string(time);
            thread->messages.push_back(sms);
        }
        manager->items.push_back(thread);
        return thread;
    };
    addThread("early", {1, 3});
    fake::LineThread *late = addThread("late", {9, 2});
    auto *sticker = m_fixture->Make<CLineSms>();
    sticker->nValue3 = 1; // a picture without text is kept
    sticker->llTime = 4;
    auto *blank = m_fixture->Make<CLineSms>();
    auto *removed = m_fixture->Make<CLineSms>();
    removed->strText = "deleted";
    removed->nDeleted = 1;
    // The late thread ends with the textless picture at time 4, a blank message and a deleted one
    // (both dropped), and a null.
    late->messages.insert(late->messages.end(), {sticker, blank, removed, nullptr});
    addThread("silent", {});
    m_fixture->privateData.line = manager;

    CProcessLoadLineTask(loadertest::countReport, ERASE_TYPE_EXISTING).ProcessTask();

    const QList<LINE_SMS> &list = CGlobalData::GetInstance()->m_obLLineSms;
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).strName, QStringLiteral("early"));
    QCOMPARE(list.at(0).nID2, 12ull);
    QCOMPARE(list.at(1).strName, QStringLiteral("late"));
    QStringList texts;
    for (const LINE_SMS_INFO &message : list.at(1).vMessages) {
        texts.append(message.strText1);
    }
    // m2 stays before the picture at time 4 because nothing is sorted. The silent conversation has
    // no messages and is not listed.
    QCOMPARE(texts, (QStringList{QStringLiteral("m9"), QStringLiteral("m2"), QString()}));
    QCOMPARE(list.at(1).vMessages.at(0).strDate, QStringLiteral("01/01/2001 00:00:09"));
    QCOMPARE(list.at(1).vMessages.at(0).strText2, QStringLiteral("/local/m9"));
    QCOMPARE(list.at(1).vMessages.at(2).nValue3, 1);
    QCOMPARE(g_reports, 1);
}

// An existing scan: the deleted message with a picture and the empty message are dropped. The text
// at 12 and the picture message at "8.9" (8) stay, newest first.
void TestChatLoaders::kikAttachmentsAndFilter()
{
    auto *manager = m_fixture->Make<fake::KikManager>();
    auto *thread = m_fixture->Make<fake::KikThread>();
    thread->strName = "kik friend";
    thread->strText5 = "t152";
    auto *picture = m_fixture->Make<CKikAttachment>();
    picture->strText1 = "/local/kik.jpg";
    picture->strAlbum = "Kik";
    picture->nValue2 = 6;
    auto *deletedWithPicture = m_fixture->Make<CKikSms>();
    deletedWithPicture->pAttachment = picture;
    deletedWithPicture->nDeleted = 1;
    deletedWithPicture->strTimeText = "5";
    auto *other = m_fixture->Make<CKikAttachment>();
    auto *existingWithPicture = m_fixture->Make<CKikSms>();
    existingWithPicture->pAttachment = other;
    existingWithPicture->strTimeText = "8.9";
    existingWithPicture->llValue = 99;
    auto *existingText = m_fixture->Make<CKikSms>();
    existingText->strText = "hi";
    existingText->strTimeText = "12";
    auto *emptyAlone = m_fixture->Make<CKikSms>();
    thread->messages = {deletedWithPicture, existingWithPicture, existingText, emptyAlone};
    manager->items.push_back(thread);
    manager->attachments = {picture, nullptr, other};
    m_fixture->privateData.kik = manager;

    CProcessLoadKikTask(loadertest::countReport, ERASE_TYPE_EXISTING).ProcessTask();

    const CGlobalData *data = CGlobalData::GetInstance();
    QCOMPARE(data->m_obLKikSms.size(), 1);
    const KIK_SMS &conversation = data->m_obLKikSms.first();
    QCOMPARE(conversation.strText5, QStringLiteral("t152"));
    QCOMPARE(conversation.vMessages.size(), 2);
    QCOMPARE(conversation.vMessages.at(0).strText1, QStringLiteral("hi"));
    QCOMPARE(conversation.vMessages.at(0).nTime, 12u);
    QCOMPARE(conversation.vMessages.at(1).nTime, 8u);
    // The message record carries the attachment's address as its nID, unlike WhatsApp message
    // attachments.
    QCOMPARE(conversation.vMessages.at(1).obAttachment.nID, idOf(other));
    QCOMPARE(conversation.vMessages.at(1).llValue, 99);
    // The attachment list is not filtered: the picture of the deleted message is in it.
    QCOMPARE(data->m_obLKikAttachment.size(), 2);
    QCOMPARE(data->m_obLKikAttachment.at(0).nID, idOf(picture));
    QCOMPARE(data->m_obLKikAttachment.at(0).strText1, QStringLiteral("/local/kik.jpg"));
    QCOMPARE(data->m_obLKikAttachment.at(0).strAlbum, QStringLiteral("Kik"));
    QCOMPARE(data->m_obLKikAttachment.at(0).nValue2, 6);
    QCOMPARE(g_reports, 1);
}

// Fills a chat manager with conversations whose messages hold attachments and loads it in
// eraseType's mode: listed names the conversations the mode lists. Every attachment record names
// the conversation whose message holds it, whether or not the mode keeps that message or lists
// that conversation.
template <typename Loader, typename Thread, typename Manager, typename Conversation, typename Record>
void TestChatLoaders::checkAttachmentOwners(Manager *manager, ERASE_TYPE eraseType, const QStringList &listed,
                                            const QList<Conversation> &conversations, const QList<Record> &attachments)
{
    using Message = std::remove_pointer_t<decltype(std::declval<Thread &>().GetMsg(0))>;
    using Attachment = std::remove_pointer_t<decltype(Message::pAttachment)>;
    using ThreadInterface = std::remove_pointer_t<decltype(manager->GetItem(0))>;

    // The names of the conversations and attachments, by the identifiers the loader gives them.
    QHash<quint64, QString> names;
    // Makes an attachment the loader will list, adds it to the manager's attachment vector and
    // records its name under its address.
    const auto attachment = [&](const QString &name) {
        auto *made = m_fixture->Make<Attachment>();
        makeListable(*made);
        manager->attachments.push_back(made);
        names.insert(idOf(made), name);
        return made;
    };
    // Each message is (deleted, the name of the attachment it holds, or "" for a text).
    const auto conversation = [&](const QString &name, const QList<QPair<bool, QString>> &messages) {
        // Builds a thread whose messages are texts or hold one named attachment each. The
        // conversation's name is recorded under the address of its interface, which is what the
        // loader uses as its identifier.
        auto *thread = m_fixture->Make<Thread>();
        thread->strName = name.toStdString();
        for (const QPair<bool, QString> &message : messages) {
            auto *sms = m_fixture->Make<Message>();
            sms->nDeleted = message.first ? 1 : 0;
            if (message.second.isEmpty()) {
                sms->strText = "text";
            } else {
                sms->pAttachment = attachment(message.second);
            }
            thread->messages.push_back(sms);
        }
        manager->items.push_back(thread);
        names.insert(idOf(static_cast<ThreadInterface *>(thread)), name);
    };
    // Ann has an existing text, an existing attachment and a deleted attachment; Ben has only a
    // deleted attachment; Cy has only an existing one. The last attachment belongs to no message.
    conversation(QStringLiteral("Ann"),
                 {{false, QString()}, {false, QStringLiteral("existing")}, {true, QStringLiteral("deleted")}});
    conversation(QStringLiteral("Ben"), {{true, QStringLiteral("of deleted messages only")}});
    conversation(QStringLiteral("Cy"), {{false, QStringLiteral("of existing messages only")}});
    attachment(QStringLiteral("held by no message"));

    Loader(loadertest::countReport, eraseType).ProcessTask();

    QStringList listedNames;
    for (const Conversation &listedConversation : conversations) {
        listedNames.append(listedConversation.strName);
    }
    // Sorted so the check does not depend on the order in which the loader lists conversations.
    listedNames.sort();
    QCOMPARE(listedNames, listed);
    QMap<QString, QString> owners;
    for (const Record &record : attachments) {
        // An owner of 0 maps to an empty name. An owner that is none of the conversations made
        // here maps to "?", so it cannot match an expected name.
        owners.insert(names.value(record.nID),
                      record.nOwnerID == 0 ? QString() : names.value(record.nOwnerID, QStringLiteral("?")));
    }
    // Owners are the same in both modes, even for the attachment of Ben's deleted message in the
    // existing scan, where Ben is not listed.
    const QMap<QString, QString> expected{{QStringLiteral("existing"), QStringLiteral("Ann")},
                                          {QStringLiteral("deleted"), QStringLiteral("Ann")},
                                          {QStringLiteral("of deleted messages only"), QStringLiteral("Ben")},
                                          {QStringLiteral("of existing messages only"), QStringLiteral("Cy")},
                                          {QStringLiteral("held by no message"), QString()}};
    QCOMPARE(owners, expected);
    QCOMPARE(g_reports, 1);
}

void TestChatLoaders::attachmentsNameTheirConversation_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<ERASE_TYPE>("eraseType");
    QTest::addColumn<QStringList>("listed");

    const QStringList existing{QStringLiteral("Ann"), QStringLiteral("Cy")};
    const QStringList deleted{QStringLiteral("Ann"), QStringLiteral("Ben")};
    // The existing scan lists conversations with an existing message (Ann, Cy); the deleted scan
    // lists those with a deleted one (Ann, Ben).
    QTest::newRow("WhatsApp, private-data scan") << 0 << ERASE_TYPE_EXISTING << existing;
    QTest::newRow("WhatsApp, deleted-data scan") << 0 << ERASE_TYPE_DELETED << deleted;
    QTest::newRow("Kik, private-data scan") << 1 << ERASE_TYPE_EXISTING << existing;
    QTest::newRow("Kik, deleted-data scan") << 1 << ERASE_TYPE_DELETED << deleted;
}

void TestChatLoaders::attachmentsNameTheirConversation()
{
    QFETCH(int, app);
    QFETCH(ERASE_TYPE, eraseType);
    QFETCH(QStringList, listed);

    const CGlobalData *data = CGlobalData::GetInstance();
    if (app == 0) {
        auto *manager = m_fixture->Make<fake::WhatsAppManager>();
        m_fixture->privateData.whatsApp = manager;
        // Loader and Thread are given; the other template arguments are deduced from the call.
        checkAttachmentOwners<CProcessLoadWhatsAppTask, fake::WhatsAppThread>(
            manager, eraseType, listed, data->m_obLWhatsApp, data->m_obLWhatsAppAttachment);
    } else {
        auto *manager = m_fixture->Make<fake::KikManager>();
        m_fixture->privateData.kik = manager;
        checkAttachmentOwners<CProcessLoadKikTask, fake::KikThread>(manager, eraseType, listed, data->m_obLKikSms,
                                                                    data->m_obLKikAttachment);
    }
}

void TestChatLoaders::missingManagersStillReport_data()
{
    QTest::addColumn<int>("app");
    QTest::newRow("WhatsApp") << 0;
    QTest::newRow("Viber") << 1;
    QTest::newRow("LINE") << 2;
    QTest::newRow("Kik") << 3;
}

// All four chat lists get a leftover entry. With no manager on the device, the chosen app's loader
// must still empty its own list and report once.
void TestChatLoaders::missingManagersStillReport()
{
    QFETCH(int, app);

    CGlobalData *data = CGlobalData::GetInstance();
    data->m_obLWhatsApp.append(OTHER_APP());
    data->m_obLViberSms.append(VIBER_SMS());
    data->m_obLLineSms.append(LINE_SMS());
    data->m_obLKikSms.append(KIK_SMS());

    // Each loader is a CProcessTask, so one pointer holds whichever the row picks.
    std::unique_ptr<CProcessTask> loader;
    switch (app) {
    case 0:
        loader = std::make_unique<CProcessLoadWhatsAppTask>(loadertest::countReport, ERASE_TYPE_DELETED);
        break;
    case 1:
        loader = std::make_unique<CProcessLoadViberTask>(loadertest::countReport, ERASE_TYPE_DELETED);
        break;
    case 2:
        loader = std::make_unique<CProcessLoadLineTask>(loadertest::countReport, ERASE_TYPE_DELETED);
        break;
    default:
        loader = std::make_unique<CProcessLoadKikTask>(loadertest::countReport, ERASE_TYPE_DELETED);
        break;
    }
    loader->ProcessTask();

    const int sizes[] = {data->m_obLWhatsApp.size(), data->m_obLViberSms.size(), data->m_obLLineSms.size(),
                         data->m_obLKikSms.size()};
    // Only the chosen app's list is checked; the others keep their leftover entries.
    QCOMPARE(sizes[app], 0);
    QCOMPARE(g_reports, 1);
}

// Fills a manager with three conversations of one existing message each, handing out the second
// of which cancels the loaders, and loads it twice.
template <typename Loader, typename Thread, typename Manager, typename Message, typename Record>
void TestChatLoaders::checkCancelMidLoad(Manager *manager, std::string Message::*text, const QList<Record> &loaded)
{
    // The text goes through a member pointer because the field differs by app: strText5 for Viber,
    // strText for the others. Any non-empty text makes the existing scan keep the message.
    for (int i = 0; i < 3; ++i) {
        auto *thread = m_fixture->Make<Thread>();
        auto *message = m_fixture->Make<Message>();
        message->*text = "message " + std::to_string(i);
        thread->messages.push_back(message);
        manager->items.push_back(thread);
    }
    // The cancel fires as the loader asks for the second conversation.
    manager->onItem = [](int index) {
        if (index == 1) {
            CProcessTask::CancelTask();
        }
    };

    Loader(loadertest::countReport, ERASE_TYPE_EXISTING).ProcessTask();
    QCOMPARE(loaded.size(), 2); // the conversation being read when the cancel came is finished, then it stops
    QCOMPARE(g_reports, 0);

    // Without the hook, the second load runs to completion and reports once.
    manager->onItem = nullptr;
    Loader(loadertest::countReport, ERASE_TYPE_EXISTING).ProcessTask();
    QCOMPARE(loaded.size(), 3); // a loader built after the cancel reads everything again
    QCOMPARE(g_reports, 1);
}

void TestChatLoaders::cancelMidLoadReportsNothing_data()
{
    QTest::addColumn<int>("app");
    QTest::newRow("WhatsApp cancelled at its second conversation") << 0;
    QTest::newRow("Viber cancelled at its second conversation") << 1;
    QTest::newRow("LINE cancelled at its second conversation") << 2;
    QTest::newRow("Kik cancelled at its second conversation") << 3;
}

void TestChatLoaders::cancelMidLoadReportsNothing()
{
    QFETCH(int, app);

    const CGlobalData *data = CGlobalData::GetInstance();
    fake::PrivateData &privateData = m_fixture->privateData;
    if (app == 0) {
        auto *manager = m_fixture->Make<fake::WhatsAppManager>();
        privateData.whatsApp = manager;
        checkCancelMidLoad<CProcessLoadWhatsAppTask, fake::WhatsAppThread>(manager, &CWhatsAppSms::strText,
                                                                           data->m_obLWhatsApp);
    } else if (app == 1) {
        auto *manager = m_fixture->Make<fake::ViberManager>();
        privateData.viber = manager;
        checkCancelMidLoad<CProcessLoadViberTask, fake::ViberThread>(manager, &CViberSms::strText5,
                                                                     data->m_obLViberSms);
    } else if (app == 2) {
        auto *manager = m_fixture->Make<fake::LineManager>();
        privateData.line = manager;
        checkCancelMidLoad<CProcessLoadLineTask, fake::LineThread>(manager, &CLineSms::strText, data->m_obLLineSms);
    } else {
        auto *manager = m_fixture->Make<fake::KikManager>();
        privateData.kik = manager;
        checkCancelMidLoad<CProcessLoadKikTask, fake::KikThread>(manager, &CKikSms::strText, data->m_obLKikSms);
    }
}

// Runs the tests with a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestChatLoaders)
#include "tst_chatloaders.moc"
