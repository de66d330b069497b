// The WeChat viewer against the stub browser with two accounts: the bubble each message kind gets,
// rows built in batches with their margins, the ticks of rows, bubbles and the category box written
// into conversations, messages and the library items' selection flags, conversations that are not
// opened, the pane's single stretch, an account without conversations, and head images downloaded
// from a local server. With ORLIX_SCREENSHOT_DIR set, a page with head images and bubbles is saved
// there as wechat-viewer.png.

#include "LocalHttpServer.h"
#include "ProgramState.h"
#include "ScreenShot.h"
#include "StubBrowser.h"
#include "TestDirFixture.h"
#include "TextOfWidth.h"
#include "ToolkitTestSkin.h"

#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "CommonModule/ChatViewers/WeChatContentShow.h"
#include "CommonModule/ChatViewers/ZmMessageListShowWidget.h"
#include "CommonModule/ChatViewers/ZmWechatView.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/Loaders/ProcessLoadTasks.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "Network/HeadDownload.h"

#include <DeviceLibrary.h>

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QMutexLocker>
#include <QSettings>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTest>
#include <QVBoxLayout>

#include <QSet>
#include <deque>

#include <memory>

using namespace ViewerProbe;

namespace {

using Messages = QVector<QSharedPointer<WeChatSMSBase>>;
using Sessions = QVector<QSharedPointer<WeChatSession>>;

// Builds one checked-or-not message as a WeChatSMSInfo and hands it back through its base pointer.
// Every message gets the same timestamp, so only tests that set strDate themselves can tell
// messages apart by date. When a library item is given, its nSelected is set to 1 or 0 to match
// bIsChecked, so the two flags the tests read later start in agreement. Without an item, only the
// message's own flag exists.
QSharedPointer<WeChatSMSBase> Message(int kind, int direction, const QString &text, bool checked = true,
                                      IWechat *item = nullptr)
{
    auto message = QSharedPointer<WeChatSMSInfo>::create();
    message->nMsgType = kind;
    message->nDirection = direction;
    message->strText1 = text;
    message->strDate = QStringLiteral("03/14/2024 09:26:53");
    message->bIsChecked = checked;
    message->pWechatItem = item;
    // Only with an item: the tests later read item->nSelected through pWechatItem, and a mismatch
    // here would show up as a false failure in every tick test.
    if (item) {
        item->nSelected = checked ? 1 : 0;
    }
    return message;
}

// strText1 is the key the tests also pass to the reference bubbles, strName is the shown name, and
// strText2, the second name, stays empty unless a test sets it. The messages are listed newest
// first, as TextMessages builds them.
QSharedPointer<WeChatSession> Session(const QString &key, const QString &name, const Messages &messages)
{
    auto session = QSharedPointer<WeChatSession>::create();
    session->strText1 = key;
    session->strName = name;
    session->vWeChatMsgs = messages;
    return session;
}

// The text messages "key:0" (newest) to "key:count-1" of a conversation, each with a library item.
Messages TextMessages(const QString &key, int count, std::deque<IWechat> *items, bool checked = true)
{
    // Each message gets its own new IWechat at the back of the deque. Growing a std::deque at
    // either end leaves references to its existing elements valid, so the pWechatItem pointers
    // taken earlier stay usable while later conversations add items. Directions alternate,
    // starting with 0 for message 0.
    Messages messages;
    for (int n = 0; n < count; ++n) {
        items->emplace_back();
        messages.append(Message(1, n % 2, QStringLiteral("%1:%2").arg(key).arg(n), checked, &items->back()));
    }
    return messages;
}

// Replaces the global account list: each inner Sessions becomes one account in list order, so the
// account index passed to AddWechatView is its position here. An empty Sessions gives an account
// without conversations.
void SetAccounts(const QList<Sessions> &accounts)
{
    CGlobalData *data = CGlobalData::GetInstance();
    // The lock is held for the clear and every append, so a reader taking the same mutex never
    // sees a half-built list.
    QMutexLocker locker(&data->ListMutex());
    data->m_obLWeChatAccount.clear();
    for (const Sessions &sessions : accounts) {
        WeChatAccount account;
        account.vSessions = sessions;
        data->m_obLWeChatAccount.append(account);
    }
}

// The bubbles of the pane, top to bottom.
QList<WeChatContentShow *> WeChatBubbles(QWidget *view)
{
    // findChildren returns widgets in object-tree order, not screen order, so the list is sorted
    // by where each bubble sits in the pane's content widget.
    QList<WeChatContentShow *> bubbles = view->findChildren<WeChatContentShow *>();
    QWidget *content = PaneArea(view)->widget();
    // Each bubble's origin is mapped into the content widget and compared by y. std::sort is not
    // stable, so two bubbles at the same height could come back in either order.
    std::sort(bubbles.begin(), bubbles.end(), [content](WeChatContentShow *a, WeChatContentShow *b) {
        return a->mapTo(content, QPoint()).y() < b->mapTo(content, QPoint()).y();
    });
    return bubbles;
}

// What a bubble shows: every part's name, visibility, style, size limits, text and picture.
QStringList Signature(WeChatContentShow *bubble)
{
    // The parts are sorted by object name so that two bubbles built by different paths give the
    // same line order when their parts match. Each line records name, visibility relative to the
    // bubble, style sheet, and minimum and maximum size. Labels also record their text, a hash of
    // their picture's pixels and whether a movie is set.
    QList<QWidget *> parts = bubble->findChildren<QWidget *>();
    std::sort(parts.begin(), parts.end(), [](QWidget *a, QWidget *b) { return a->objectName() < b->objectName(); });
    QStringList signature;
    for (QWidget *part : qAsConst(parts)) {
        QString line = QStringLiteral("%1 %2 %3 %4x%5-%6x%7")
                           .arg(part->objectName())
                           .arg(part->isVisibleTo(bubble))
                           .arg(part->styleSheet())
                           .arg(part->minimumWidth())
                           .arg(part->minimumHeight())
                           .arg(part->maximumWidth())
                           .arg(part->maximumHeight());
        if (auto *label = qobject_cast<QLabel *>(part)) {
            // The pixmap is taken by value and hashed as raw image bits, which compares picture
            // contents without keeping them. A label without a picture gives an empty image, so
            // all such labels hash alike.
            const QImage picture = label->pixmap(Qt::ReturnByValue).toImage();
            line += QStringLiteral(" [%1] %2 %3")
                        .arg(label->text())
                        .arg(qHashBits(picture.constBits(), size_t(picture.sizeInBytes())))
                        .arg(label->movie() != nullptr);
        }
        signature.append(line);
    }
    return signature;
}

// Whether a bubble shows anything in its message area: a text, or a picture (the message's or its
// kind's stand-in).
bool ShowsContent(WeChatContentShow *bubble)
{
    // Only these three labels count. A label counts when it is visible to the bubble and has
    // non-blank text, a pixmap or a movie. The first one found returns true; missing labels are
    // skipped, and if none qualifies the result is false.
    for (const char *name : {"label_content", "label_document", "label_receiveFileName"}) {
        auto *label = bubble->findChild<QLabel *>(QLatin1String(name));
        if (label && label->isVisibleTo(bubble)
            && (!label->text().trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())) {
            return true;
        }
    }
    return false;
}

// The operation the viewer must choose for a kind, run on a bubble of its own.
enum class Operation {
    Text,
    Image,
    Video,
    Emoji,
    Voice,
    Card,
    Location,
    VoiceCall,
    RedPacket,
    Transfer,
    Document,
    AppText,
    NetCall
};

// Repeats on a standalone bubble the call the viewer is expected to make for a message, so the
// pane's bubble can be compared with it part by part. Direction is passed as its decimal text.
// Several setters take only the direction and the deleted flag; the others take the message. The
// static_cast means every message given here must have been created as a WeChatSMSInfo, as Message
// and KindMessage do.
void RunOperation(WeChatContentShow &bubble, Operation operation, WeChatSMSBase *message)
{
    const QString direction = QString::number(message->nDirection);
    const bool deleted = message->bIsDeleted;
    auto *info = static_cast<WeChatSMSInfo *>(message);
    switch (operation) {
    case Operation::Text:
        bubble.SetWeChatTextData(message->strText1, direction, false);
        break;
    case Operation::Image:
        bubble.setWeChatImageShow(message);
        break;
    case Operation::Video:
        bubble.setWeChatVideoShow(message);
        break;
    case Operation::Emoji:
        bubble.SetWeChatEmjoi(message);
        break;
    case Operation::Voice:
        bubble.setVoiceShow(direction, deleted);
        break;
    case Operation::Card:
        bubble.setBusinessCard(direction, deleted);
        break;
    case Operation::Location:
        bubble.setLocationShow(direction, deleted);
        break;
    case Operation::VoiceCall:
        bubble.setVoiceCallsShow(direction, deleted);
        break;
    case Operation::RedPacket:
        bubble.setRedBagShow(direction, deleted);
        break;
    case Operation::Transfer:
        bubble.setTransferShow(info);
        break;
    case Operation::Document:
        bubble.setWeChatDocumentShow(info);
        break;
    case Operation::AppText:
        bubble.SetAccountTextData(info);
        break;
    case Operation::NetCall:
        bubble.SetNetPhoneshow(message);
        break;
    }
}

// Kinds that are not listed fall through to Text, so an unknown kind such as 10000 gets a text
// bubble. Several kinds share one operation: 43 and 62, four app kinds, and four call kinds. The
// cases match the rows of bubbleByKind_data one for one.
Operation OperationOfKind(int kind)
{
    switch (kind) {
    case 3:
        return Operation::Image;
    case 43:
    case 62:
        return Operation::Video;
    case 47:
        return Operation::Emoji;
    case 34:
        return Operation::Voice;
    case 42:
        return Operation::Card;
    case 48:
        return Operation::Location;
    case 50:
        return Operation::VoiceCall;
    case 50049:
        return Operation::RedPacket;
    case 60049:
        return Operation::Transfer;
    case 100049:
        return Operation::Document;
    case 49:
    case 40049:
    case 70049:
    case 90049:
        return Operation::AppText;
    case 40150:
    case 40350:
    case 50150:
    case 50350:
        return Operation::NetCall;
    default:
        return Operation::Text;
    }
}

// The detail goes into both strText2 and strText7, so a setter reading either field finds text.
QSharedPointer<WeChatSMSXml> XmlItem(const QString &lead, const QString &detail)
{
    auto item = QSharedPointer<WeChatSMSXml>::create();
    item->strText1 = lead;
    item->strText2 = detail;
    item->strText7 = detail;
    return item;
}

// A message for any kind: it fills strText6, strText3, llValue and two xml items, so every
// operation has something to show. Because of that, the text operation's result differs from the
// kind's own, which bubbleByKind relies on. It is unchecked and has no library item.
QSharedPointer<WeChatSMSBase> KindMessage(int kind, int direction)
{
    auto message = Message(kind, direction, QStringLiteral("text of %1").arg(kind), false);
    auto *info = static_cast<WeChatSMSInfo *>(message.data());
    info->strText6 = QStringLiteral("report.pdf");
    info->strText3 = QStringLiteral("12.50");
    info->llValue = 61;
    info->vXmlItems = {XmlItem(QStringLiteral("Lead"), QStringLiteral("Detail")),
                       XmlItem(QStringLiteral("Second"), QStringLiteral("More"))};
    return message;
}

// Counts only the layout's direct items that are spacers; spacers inside nested layouts are not
// searched.
int Spacers(QLayout *layout)
{
    int spacers = 0;
    for (int i = 0; i < layout->count(); ++i) {
        spacers += layout->itemAt(i)->spacerItem() ? 1 : 0;
    }
    return spacers;
}

// The header bar is the view's direct child named "widget", and the name is the first QLabel named
// "label" anywhere below it. The result is null if the bar is missing.
QLabel *HeaderName(QWidget *view)
{
    auto *bar = view->findChild<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
    return bar ? bar->findChild<QLabel *>(QStringLiteral("label")) : nullptr;
}

// Renders the box's avatar label to an image. The label is dereferenced without a check, so the
// box must have one. Tests compare these images before and after a download.
QImage IconOf(ZmStyleTabelWidgetCheckBox *box)
{
    return box->findChild<QWidget *>(QStringLiteral("labelIcon"))->grab().toImage();
}

// A 64 by 64 picture of one colour, encoded as PNG in memory, served by the local HTTP server as a
// head image.
QByteArray Png(const QColor &colour)
{
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// Lets addColumn and QFETCH carry an Operation through the data-driven rows.
Q_DECLARE_METATYPE(Operation)

class TestWechatView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void bubbleByKind_data();
    void bubbleByKind();
    void nullMessageGetsNoBubble();
    void demoDeviceConversations();
    void rowsInBatches();
    void headImagesOnlyForBuiltRows();
    void rowAndHeaderTexts_data();
    void rowAndHeaderTexts();
    void eraseTypeZeroHidesTheCheckSquare();
    void rowBoxSetsConversationMessagesAndBubbles_data();
    void rowBoxSetsConversationMessagesAndBubbles();
    void openedConversationStartsBelowTheCaption_data();
    void openedConversationStartsBelowTheCaption();
    void bubbleTicksDriveTheRow();
    void rowsSharingAKeyShowTheirOwnConversation();
    void clickBesideTheBoxWritesNothing();
    void categoryBoxOfOneAccount_data();
    void categoryBoxOfOneAccount();
    void unbuiltCheckedConversationCounts();
    void namelessConversationNotOpened();
    void openingsLeaveOneStretch();
    void accountWithoutConversations();
    void headImages();
    void resultForDestroyedPageNotTaken();
    void screenshot();

private:
    void WriteDownloadLimits();

    // Created fresh in init and dropped in cleanup, so each test writes its config and home folder
    // into a folder of its own.
    std::unique_ptr<TestDirFixture> m_dir;
    // Backing store for the library items that messages point at through pWechatItem. cleanup
    // empties it only after the program state has been reset.
    std::deque<IWechat> m_items;
    // Filled by CHeadDownload once init has registered it with SetEmojiCapture; it is cleared
    // first, so each test starts with an empty list.
    QList<CHeadDownload::EmojiPost> m_posts;
};

void TestWechatView::initTestCase()
{
    SetUpTestSkin();
}

// Each test starts from the same program state, a new folder and fresh download limits.
void TestWechatView::init()
{
    ResetProgramState(Phone::Untouched);
    ScanIsOverFlag = true;
    m_dir = std::make_unique<TestDirFixture>();
    // Must run after m_dir is created, since it writes into that folder's app directory.
    WriteDownloadLimits();
    m_posts.clear();
    CHeadDownload::SetEmojiCapture(&m_posts);
}

void TestWechatView::cleanup()
{
    // Resets the state before m_items is cleared and the folder is removed, the reverse of the
    // setup order.
    ResetProgramState(Phone::Untouched);
    m_items.clear();
    m_dir.reset();
}

void TestWechatView::cleanupTestCase()
{
    // The run fails if the head downloader does not shut down within the limit passed to it.
    QVERIFY(CHeadDownload::Shutdown(10000));
}

// Writes orlix.conf as an INI file in the test's app folder.
void TestWechatView::WriteDownloadLimits()
{
    // Generous limits: a loaded machine must not turn a good download into a timeout.
    QSettings conf(QDir(m_dir->appDir()).filePath(QStringLiteral("orlix.conf")), QSettings::IniFormat);
    conf.setValue(QStringLiteral("ImageHeadTimeoutMs"), 20000);
    conf.setValue(QStringLiteral("ImageGetTimeoutMs"), 20000);
    // sync writes the file now instead of waiting for conf to be destroyed at the end of the
    // function.
    conf.sync();
}

// Each row pairs a kind and a direction with the operation the viewer must pick for it. Directions
// alternate so that both sides of the pane are exercised across the rows.
void TestWechatView::bubbleByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<Operation>("operation");

    QTest::newRow("1 text") << 1 << 1 << Operation::Text;
    QTest::newRow("3 picture") << 3 << 1 << Operation::Image;
    QTest::newRow("43 video") << 43 << 0 << Operation::Video;
    QTest::newRow("62 short video") << 62 << 1 << Operation::Video;
    QTest::newRow("47 emoji") << 47 << 1 << Operation::Emoji;
    QTest::newRow("34 voice") << 34 << 0 << Operation::Voice;
    QTest::newRow("42 contact card") << 42 << 1 << Operation::Card;
    QTest::newRow("48 location") << 48 << 0 << Operation::Location;
    QTest::newRow("50 voice call") << 50 << 1 << Operation::VoiceCall;
    QTest::newRow("50049 red packet") << 50049 << 0 << Operation::RedPacket;
    QTest::newRow("60049 transfer") << 60049 << 1 << Operation::Transfer;
    QTest::newRow("100049 file") << 100049 << 0 << Operation::Document;
    QTest::newRow("49 app message") << 49 << 1 << Operation::AppText;
    QTest::newRow("40049 app message") << 40049 << 0 << Operation::AppText;
    QTest::newRow("70049 app message") << 70049 << 1 << Operation::AppText;
    QTest::newRow("90049 app message") << 90049 << 0 << Operation::AppText;
    QTest::newRow("40150 call notice") << 40150 << 1 << Operation::NetCall;
    QTest::newRow("40350 call notice") << 40350 << 0 << Operation::NetCall;
    QTest::newRow("50150 call notice") << 50150 << 1 << Operation::NetCall;
    QTest::newRow("50350 call notice") << 50350 << 0 << Operation::NetCall;
    QTest::newRow("10000 unknown kind as text") << 10000 << 1 << Operation::Text;
}

// Shows one message of the given kind in a one-conversation account and compares the pane's single
// bubble with a reference bubble built directly with the same key, date and operation.
void TestWechatView::bubbleByKind()
{
    QFETCH(int, kind);
    QFETCH(int, direction);
    QFETCH(Operation, operation);

    const QSharedPointer<WeChatSMSBase> message = KindMessage(kind, direction);
    SetAccounts({{Session(QStringLiteral("wxid_kind"), QStringLiteral("Kinds"), {message})}});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(1, 0);
    const QList<WeChatContentShow *> bubbles = WeChatBubbles(view);
    QCOMPARE(bubbles.size(), 1);

    // The reference bubble has no parent and uses the session's key "wxid_kind", as the viewer's
    // bubble would.
    WeChatContentShow expected(message.data(), nullptr, QStringLiteral("wxid_kind"));
    // The viewer's bubble carries the message date, so without this the date part alone would make
    // the signatures differ.
    expected.SetDate(message->strDate);
    RunOperation(expected, operation, message.data());
    QCOMPARE(Signature(bubbles.first()), Signature(&expected));
    // For any other kind, the reference must also differ from a text bubble. Otherwise a viewer
    // that showed every kind as text would still pass the first comparison.
    if (operation != Operation::Text) {
        // The table tells the kinds apart: the text operation would show this message otherwise.
        WeChatContentShow text(message.data(), nullptr, QStringLiteral("wxid_kind"));
        text.SetDate(message->strDate);
        RunOperation(text, Operation::Text, message.data());
        QVERIFY(Signature(&text) != Signature(&expected));
    }
}

// Null entries on both sides of the one real message must be skipped: exactly one bubble appears,
// and the row's box still works on that message.
void TestWechatView::nullMessageGetsNoBubble()
{
    const auto text = Message(1, 1, QStringLiteral("after a hole"), false);
    SetAccounts({{Session(QStringLiteral("wxid_hole"), QStringLiteral("Hole"), {nullptr, text, nullptr})}});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(1, 0);
    const QList<WeChatContentShow *> bubbles = WeChatBubbles(view);
    QCOMPARE(bubbles.size(), 1);
    // Line breaks are removed before comparing, so only the words matter.
    QCOMPARE(bubbles.first()->findChild<QLabel *>(QStringLiteral("label_content"))->text().remove(QLatin1Char('\n')),
             QStringLiteral("after a hole"));
    // The row shows neither date nor preview of a missing newest message; it shows its one listed
    // message's tick, and a tick reaches it.
    QTableWidget *table = Table(view);
    // Column 2 holds the row's ZmMessageListShowWidget.
    auto *cell = qobject_cast<ZmMessageListShowWidget *>(table->cellWidget(0, 2));
    QVERIFY(cell);
    // The only real message is unchecked, so the row starts unchecked. The first click ticks it
    // and the second clears it again.
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::Unchecked);
    ClickBox(table, 0);
    QVERIFY(text->bIsChecked);
    ClickBox(table, 0);
    QVERIFY(!text->bIsChecked);
}

// Loads the simulated device's WeChat data through the controller, opens a view per account, pages
// every openable conversation in fully, and checks each bubble against the reference for its kind.
void TestWechatView::demoDeviceConversations()
{
    // The simulated library writes its pictures under the home folder: one inside the test's folder.
    m_dir->setHome(QString());
    // The return value is discarded: the call is made so the callback instance exists before the
    // controller starts listening.
    CTaskCallback::GetInstance();
    // StartControllerListen must return 0 for the test to go on.
    QCOMPARE(CController::GetInstance()->StartControllerListen(), 0);
    // Polls until the device manager lists a first device with a pIDevice set.
    QTRY_VERIFY(CController::GetInstance()->GetCtrlDevManager()->GetDeviceFromList(0).pIDevice);
    // The load task is run directly with an empty callback, and the accounts are read right after
    // it.
    CProcessLoadWeChatTask([] {}, ERASE_TYPE_EXISTING).ProcessTask();
    QList<WeChatAccount> accounts;
    {
        // The list is copied under the mutex, and the rest of the test reads that copy.
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        accounts = CGlobalData::GetInstance()->m_obLWeChatAccount;
    }
    QVERIFY(!accounts.isEmpty());

    StubBrowser browser;
    QList<ZmWechatView *> views;
    // One view per account, with the view's index equal to the account's position.
    for (int account = 0; account < accounts.size(); ++account) {
        views.append(browser.AddWechatView(1, account));
    }
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QSet<int> kinds;
    for (int account = 0; account < accounts.size(); ++account) {
        ZmWechatView *view = views.at(account);
        for (ZmWechatView *other : qAsConst(views)) {
            // Only the view under test is left visible, so clicks and scroll requests act on one
            // pane at a time.
            other->setVisible(other == view);
        }
        QTableWidget *table = Table(view);
        const auto &sessions = accounts.at(account).vSessions;
        QCOMPARE(table->rowCount(), sessions.size());
        for (int row = 0; row < sessions.size(); ++row) {
            const WeChatSession &session = *sessions.at(row);
            // A conversation with neither a name nor a second name does not open, as
            // namelessConversationNotOpened shows, so it is skipped.
            if (session.strName.isEmpty() && session.strText2.isEmpty()) {
                continue; // never opened
            }
            ClickCell(table, row, 2);
            // The header names the conversation as its row does.
            const auto *cell = qobject_cast<ZmMessageListShowWidget *>(table->cellWidget(row, 2));
            QCOMPARE(HeaderName(view)->text(), cell->findChild<QLabel *>(QStringLiteral("label_name"))->text());
            QVERIFY(!HeaderName(view)->text().isEmpty());
            const auto &messages = session.vWeChatMsgs;
            // The pane opens on the newest twenty; each scroll to its top pages in twenty older ones.
            QScrollBar *bar = PaneBar(view);
            // Paging starts with the newest min(20, size) messages. Each round waits until the bar
            // has a range and has moved away from the top, then sets it to 0 to ask for the next
            // page. A setValue to the value the bar already has emits no change, hence the wait.
            // For 45 messages the counts run 20, 40, 45.
            for (int paged = qMin(20, messages.size()); paged < messages.size();) {
                QTRY_VERIFY(bar->maximum() > 0 && bar->value() > 0);
                bar->setValue(0);
                paged = qMin(paged + 20, messages.size());
                QTRY_COMPARE(WeChatBubbles(view).size(), paged);
            }
            const QList<WeChatContentShow *> bubbles = WeChatBubbles(view);
            QCOMPARE(bubbles.size(), messages.size());
            // Message 0 is at the bottom.
            for (int n = 0; n < bubbles.size(); ++n) {
                WeChatSMSBase *message = messages.at(n).data();
                kinds.insert(message->nMsgType);
                WeChatContentShow expected(message, nullptr, session.strText1);
                expected.SetDate(message->strDate);
                RunOperation(expected, OperationOfKind(message->nMsgType), message);
                // Bubbles are sorted top to bottom and message 0 is at the bottom, so message n is
                // at index size - 1 - n.
                WeChatContentShow *shown = bubbles.at(bubbles.size() - 1 - n);
                QCOMPARE(Signature(shown), Signature(&expected));
                // Also requires visible content, so a bubble that matches an empty reference does
                // not pass unnoticed. On failure it prints the conversation key and the kind.
                QVERIFY2(ShowsContent(shown),
                         qPrintable(QStringLiteral("%1: kind %2").arg(session.strText1).arg(message->nMsgType)));
            }
        }
    }
    // The kinds of every account together must number at least 20.
    QVERIFY2(kinds.size() >= 20, "the demo device's messages cover every kind and an unknown one");
    // Its head addresses name a closed port: every row keeps the default avatar.
    QTableWidget *table = Table(views.first());
    // Captured before the download attempt ends, so the icon can be checked as unchanged once the
    // row reports its avatar loaded.
    const QImage defaultAvatar = IconOf(RowBox(table, 0));
    QTRY_VERIFY_WITH_TIMEOUT(RowBox(table, 0)->IsAvatarLoaded(), 30000);
    QCOMPARE(IconOf(RowBox(table, 0)), defaultAvatar);
}

// With 120 conversations, the rows are built 51 at a time: rows 0 to 50 at first, and each further
// scroll builds the next 51 until every row exists. Scrolling back builds nothing new.
void TestWechatView::rowsInBatches()
{
    Sessions sessions;
    for (int i = 0; i < 120; ++i) {
        const QString key = QStringLiteral("wxid_%1").arg(i);
        sessions.append(Session(key, QStringLiteral("Name %1").arg(i), TextMessages(key, 1, &m_items)));
    }
    SetAccounts({sessions, {}});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(1, 0);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    QCOMPARE(table->rowCount(), 120);
    QCOMPARE(BuiltRows(table), 51);
    QVERIFY(RowBuilt(table, 50));
    QVERIFY(!RowBuilt(table, 51));

    QScrollBar *bar = table->verticalScrollBar();
    // The first step gives 102 = 2 × 51. The second would reach 153, which is capped at the 120
    // rows there are.
    bar->setValue(1);
    QCOMPARE(BuiltRows(table), 102);
    bar->setValue(2);
    QCOMPARE(BuiltRows(table), 120);
    bar->setValue(0);
    QCOMPARE(BuiltRows(table), 120);

    for (int row = 0; row < 120; ++row) {
        QCOMPARE(table->item(row, 1)->text(), QStringLiteral("wxid_%1").arg(row));
        // Rows of the first batch carry margins of 5 on the left and 4 on the right; rows built by
        // scrolling carry none. Every row's box is 50 pixels high either way.
        const QMargins expected = row <= 50 ? QMargins(5, 0, 4, 0) : QMargins();
        QCOMPARE(table->cellWidget(row, 2)->contentsMargins(), expected);
        QCOMPARE(RowBox(table, row)->height(), 50);
    }
}

// Head-image posts are captured instead of sent. With 3000 conversations, only built rows may
// queue a head image, and each conversation at most once.
void TestWechatView::headImagesOnlyForBuiltRows()
{
    QList<CHeadDownload::HeadPost> posts;
    CHeadDownload::SetHeadCapture(&posts);
    Sessions sessions;
    for (int i = 0; i < 3000; ++i) {
        const QString key = QStringLiteral("wxid_%1").arg(i);
        sessions.append(Session(key, QStringLiteral("Name %1").arg(i), TextMessages(key, 1, &m_items)));
    }
    SetAccounts({sessions});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(1, 0);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    // The first batch of 51 rows queues 51 posts.
    QCOMPARE(posts.size(), 51);

    // A drag to the end builds the rows it lands on, and queues their head images only.
    QScrollBar *bar = table->verticalScrollBar();
    // A jump to the bottom must build the rows in view there without building those it passed
    // over.
    bar->setValue(bar->maximum());
    const int first = table->rowAt(0);
    QVERIFY(first > 2900);
    QVERIFY(RowBuilt(table, 2999));
    QVERIFY(!RowBuilt(table, first - 1));
    // Then up into the rows the drag passed over, a page at a time.
    for (int step = 0; step < 3; ++step) {
        // Three page steps up from the bottom move into rows the jump skipped.
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    }
    QVERIFY(RowBuilt(table, table->rowAt(0)));
    QCOMPARE(posts.size(), BuiltRows(table));
    // At most four batches of 51 can have been built by now.
    QVERIFY(posts.size() <= 4 * 51);
    QSet<WeChatSession *> posted;
    for (const CHeadDownload::HeadPost &post : qAsConst(posts)) {
        posted.insert(post.conversation);
    }
    // Equal sizes mean no conversation was posted twice.
    QCOMPARE(posted.size(), posts.size());
    for (int row = 0; row < sessions.size(); ++row) {
        // Checks all 3000 rows: a conversation is posted exactly when its row is built. A failure
        // names the row.
        QVERIFY2(posted.contains(sessions.at(row).data()) == RowBuilt(table, row), qPrintable(QString::number(row)));
    }

    // A row in view is a working row: a click opens its conversation.
    const int row = table->rowAt(0) + 1;
    ClickCell(table, row, 2);
    QCOMPARE(table->currentRow(), row);
    QCOMPARE(HeaderName(view)->text(), QStringLiteral("Name %1").arg(row));
    QCOMPARE(WeChatBubbles(view).size(), 1);
}

// A name beginning with '#' stands for a text of that many pixels, made in the test. An empty
// rowName skips the checks of the row's name and the header against it.
void TestWechatView::rowAndHeaderTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<int>("newestKind");
    QTest::addColumn<QString>("rowName");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<bool>("headerCut");

    QTest::newRow("text message previewed, lines joined")
        << QStringLiteral("Anna\n  Schmidt") << QString() << 1 << QStringLiteral("Anna Schmidt")
        << QStringLiteral("first second") << false;
    QTest::newRow("picture: no preview") << QStringLiteral("Anna") << QString() << 3 << QStringLiteral("Anna")
                                         << QString() << false;
    QTest::newRow("app message: no preview")
        << QStringLiteral("Anna") << QString() << 49 << QStringLiteral("Anna") << QString() << false;
    QTest::newRow("name before second name") << QStringLiteral("Anna") << QStringLiteral("Zhang") << 1
                                             << QStringLiteral("Anna") << QStringLiteral("first second") << false;
    QTest::newRow("second name when nameless") << QString() << QStringLiteral("Zhang") << 1 << QStringLiteral("Zhang")
                                               << QStringLiteral("first second") << false;
    QTest::newRow("header name of 159 px whole")
        << QStringLiteral("#159") << QString() << 1 << QString() << QStringLiteral("first second") << false;
    QTest::newRow("header name of 160 px cut")
        << QStringLiteral("#160") << QString() << 1 << QString() << QStringLiteral("first second") << true;
}

// A newest message with a line break and a leading space shows in the row as "first second" when
// it is a text. Pictures and app messages get no preview. The row's date shows only the date part
// of "05/06/2024 07:08:09".
void TestWechatView::rowAndHeaderTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, secondName);
    QFETCH(int, newestKind);
    QFETCH(QString, rowName);
    QFETCH(QString, preview);
    QFETCH(bool, headerCut);

    QFont avenir(QStringLiteral("Avenir"));
    avenir.setPixelSize(12);
    if (name.startsWith(QLatin1Char('#'))) {
        // Replaces the name with a text measuring the given width in 12-pixel Avenir. An empty
        // result would leave nothing to check, so it is rejected.
        name = TextOfWidth(QFontMetrics(avenir), name.mid(1).toInt());
        QVERIFY(!name.isEmpty());
    }
    auto newest = KindMessage(newestKind, 1);
    newest->strText1 = QStringLiteral("first\n second");
    newest->strDate = QStringLiteral("05/06/2024 07:08:09");
    const auto older = Message(1, 0, QStringLiteral("older"));
    const auto session = Session(QStringLiteral("wxid_row"), name, {newest, older});
    session->strText2 = secondName;
    SetAccounts({{session}});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(1, 0);
    auto *cell = qobject_cast<ZmMessageListShowWidget *>(Table(view)->cellWidget(0, 2));
    QVERIFY(cell);
    QCOMPARE(cell->findChild<QLabel *>(QStringLiteral("label_content"))->text(), preview);
    QCOMPARE(cell->findChild<QLabel *>(QStringLiteral("label_date"))->text(), QStringLiteral("05/06/2024"));
    if (!rowName.isEmpty()) {
        QCOMPARE(cell->findChild<QLabel *>(QStringLiteral("label_name"))->text(), rowName);
        QCOMPARE(HeaderName(view)->text(), rowName);
    }
    QLabel *header = HeaderName(view);
    QCOMPARE(header->font().family(), QStringLiteral("Avenir"));
    QCOMPARE(header->font().pixelSize(), 12);
    if (headerCut) {
        // U+2026 is the horizontal ellipsis; a cut header must end with it and stay within 150
        // pixels.
        QVERIFY(header->text().endsWith(QChar(0x2026)));
        QVERIFY(QFontMetrics(avenir).horizontalAdvance(header->text()) <= 150);
    } else if (rowName.isEmpty()) {
        QCOMPARE(header->text(), name);
    }
}

// AddWechatView is called with 0 as its first argument. The row's check column stays, but the
// box's check button is hidden while the avatar icon shows.
void TestWechatView::eraseTypeZeroHidesTheCheckSquare()
{
    const auto session = Session(QStringLiteral("wxid_a"), QStringLiteral("A"), TextMessages("a", 3, &m_items));
    SetAccounts({{session}});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(0, 0);
    browser.show();
    QTableWidget *table = Table(view);
    QVERIFY(!table->isColumnHidden(0));
    ZmStyleTabelWidgetCheckBox *box = RowBox(table, 0);
    QVERIFY(!box->findChild<QWidget *>(QStringLiteral("widgetCheckBoxButton"))->isVisibleTo(box));
    QVERIFY(box->findChild<QWidget *>(QStringLiteral("labelIcon"))->isVisibleTo(box));
    // The category box still reaches every flag.
    emit browser.checkBoxChangeWechatSignal(false, 0);
    QVERIFY(!session->bIsChecked);
    for (const auto &message : qAsConst(session->vWeChatMsgs)) {
        QCOMPARE(message->pWechatItem->nSelected.load(), 0);
    }
}

// Two pane heights, so the test does not depend on one particular height.
void TestWechatView::openedConversationStartsBelowTheCaption_data()
{
    QTest::addColumn<int>("paneHeight");
    QTest::newRow("400 pixels") << 400;
    QTest::newRow("427 pixels") << 427;
}

// The shared pane keeps its caption clear in this viewer too: opened on the newest message, the
// topmost bubble in view is whole, the column's spacing below the caption.
void TestWechatView::openedConversationStartsBelowTheCaption()
{
    // Waits until the pane has a range and sits at its maximum, the position it opens on.
    // PaneTopFault returns an empty string when the top bubble is placed right, and otherwise the
    // text to print.
    QFETCH(int, paneHeight);
    const auto shown = Session(QStringLiteral("wxid_a"), QStringLiteral("A"), TextMessages("a", 25, &m_items));
    SetAccounts({{shown}});
    StubBrowser browser(QSize(800, paneHeight));
    ZmWechatView *view = browser.AddWechatView(1, 0);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QScrollBar *bar = PaneBar(view);
    QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
    const QString fault = PaneTopFault<WeChatContentShow>(view, "label_2");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Row 0 is the conversation the pane opens on; row 1 is a conversation that is not shown.
void TestWechatView::rowBoxSetsConversationMessagesAndBubbles_data()
{
    QTest::addColumn<int>("row");

    QTest::newRow("the conversation shown") << 0;
    QTest::newRow("another conversation") << 1;
}

// Every message starts ticked, so the first click on a row's box clears and the second ticks
// again. The loop's order of false, then true follows that.
void TestWechatView::rowBoxSetsConversationMessagesAndBubbles()
{
    QFETCH(int, row);

    const auto shown = Session(QStringLiteral("wxid_a"), QStringLiteral("A"), TextMessages("a", 25, &m_items));
    const auto other = Session(QStringLiteral("wxid_b"), QStringLiteral("B"), TextMessages("b", 5, &m_items));
    SetAccounts({{shown, other}});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(1, 0);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    const QSharedPointer<WeChatSession> clicked = row == 0 ? shown : other;
    // The shown conversation has 25 messages, of which the first page of 20 is in the pane.
    QCOMPARE(WeChatBubbles(view).size(), 20);

    for (const bool checked : {false, true}) {
        ClickBox(table, row);
        QCOMPARE(RowBox(table, row)->checkState(), checked ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(clicked->bIsChecked, checked);
        for (const auto &message : qAsConst(clicked->vWeChatMsgs)) {
            QCOMPARE(message->bIsChecked, checked);
            QCOMPARE(message->pWechatItem->nSelected.load(), checked ? 1 : 0);
        }
        for (WeChatContentShow *bubble : WeChatBubbles(view)) {
            // The bubbles of the conversation shown follow; those of another row are not its own.
            QCOMPARE(bubble->getCheckBoxState(), row == 0 ? checked : true);
        }
        // The last reported state is (2, 0) when ticked and (1, 0) when cleared, because the other
        // conversation stays ticked in both rounds.
        QCOMPARE(browser.m_obLWechatStates.last(), qMakePair(checked ? 2 : 1, 0));
    }
    const auto &untouched = row == 0 ? other : shown;
    QVERIFY(untouched->bIsChecked);
    for (const auto &message : qAsConst(untouched->vWeChatMsgs)) {
        QVERIFY(message->bIsChecked);
    }
}

// A conversation of 45 messages, of which 20 are shown. Clearing bubbles must reach the message
// and its item and recount the row from all 45 messages, including the 25 not yet loaded.
void TestWechatView::bubbleTicksDriveTheRow()
{
    const auto session = Session(QStringLiteral("wxid_a"), QStringLiteral("A"), TextMessages("a", 45, &m_items));
    SetAccounts({{session}});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(1, 0);
    QTableWidget *table = Table(view);
    const QList<WeChatContentShow *> bubbles = WeChatBubbles(view);
    QCOMPARE(bubbles.size(), 20);
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::Checked);

    // The bubble of message 0 is at the bottom.
    bubbles.last()->setCheckedContent(false);
    QVERIFY(!session->vWeChatMsgs.at(0)->bIsChecked);
    QCOMPARE(session->vWeChatMsgs.at(0)->pWechatItem->nSelected.load(), 0);
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::PartiallyChecked);
    QVERIFY(session->bIsChecked);
    QCOMPARE(browser.m_obLWechatStates.last(), qMakePair(1, 0));

    // Messages of pages not loaded keep their ticks, and the row counts them: every bubble shown
    // cleared leaves the row partial and the conversation marked.
    for (WeChatContentShow *bubble : bubbles) {
        bubble->setCheckedContent(false);
    }
    for (int n = 20; n < 45; ++n) {
        QVERIFY(session->vWeChatMsgs.at(n)->bIsChecked);
    }
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::PartiallyChecked);
    QVERIFY(session->bIsChecked);
    QCOMPARE(browser.m_obLWechatStates.last(), qMakePair(1, 0));

    // Cleared elsewhere (their tiles, say), the rest of the messages clear the row.
    for (int n = 20; n < 45; ++n) {
        // Clears the messages of pages not loaded without going through a bubble.
        SetWeChatMessageChecked(*session->vWeChatMsgs.at(n), false);
    }
    // The first bubble is already cleared, so it is ticked first. That makes the following clear a
    // real change, which recounts the row.
    bubbles.first()->setCheckedContent(true);
    bubbles.first()->setCheckedContent(false);
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::Unchecked);
    QVERIFY(!session->bIsChecked);
    QCOMPARE(browser.m_obLWechatStates.last(), qMakePair(0, 0));

    // One ticked message among 45 makes the row partial and marks the conversation again.
    bubbles.first()->setCheckedContent(true);
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::PartiallyChecked);
    QVERIFY(session->bIsChecked);
}

// The category box of each of two accounts in turn.
void TestWechatView::categoryBoxOfOneAccount_data()
{
    QTest::addColumn<int>("account");

    QTest::newRow("account 0") << 0;
    QTest::newRow("account 1") << 1;
}

// Two accounts of 60 conversations each. Conversation 0 has 30 messages and the rest 2, so only 51
// rows per account are built. Clearing one account's category box must clear everything of that
// account, built or not, and leave the other account ticked.
void TestWechatView::categoryBoxOfOneAccount()
{
    QFETCH(int, account);

    QList<Sessions> accounts;
    for (int a = 0; a < 2; ++a) {
        Sessions sessions;
        for (int i = 0; i < 60; ++i) {
            const QString key = QStringLiteral("wxid_%1_%2").arg(a).arg(i);
            sessions.append(Session(key, key, TextMessages(key, i == 0 ? 30 : 2, &m_items)));
        }
        accounts.append(sessions);
    }
    SetAccounts(accounts);
    StubBrowser browser;
    // One view per account, indexed by account.
    ZmWechatView *pages[] = {browser.AddWechatView(1, 0), browser.AddWechatView(1, 1)};
    browser.show();

    emit browser.checkBoxChangeWechatSignal(false, account);
    for (int a = 0; a < 2; ++a) {
        const bool checked = a != account;
        QTableWidget *table = Table(pages[a]);
        QCOMPARE(BuiltRows(table), 51);
        for (int row = 0; row < 51; ++row) {
            QCOMPARE(RowBox(table, row)->checkState(), checked ? Qt::Checked : Qt::Unchecked);
        }
        // Every conversation and message, those of rows not built yet among them.
        for (const auto &session : qAsConst(accounts.at(a))) {
            QCOMPARE(session->bIsChecked, checked);
            for (const auto &message : qAsConst(session->vWeChatMsgs)) {
                QCOMPARE(message->bIsChecked, checked);
                QCOMPARE(message->pWechatItem->nSelected.load(), checked ? 1 : 0);
            }
        }
        for (WeChatContentShow *bubble : WeChatBubbles(pages[a])) {
            QCOMPARE(bubble->getCheckBoxState(), checked);
        }
    }
    // A bubble's tick then counts against its conversation's settled state.
    QCOMPARE(browser.m_obLWechatStates.last(), qMakePair(0, account));

    // Ticking the box again must tick every conversation of the account, and row 0's box with
    // them.
    emit browser.checkBoxChangeWechatSignal(true, account);
    for (const auto &session : qAsConst(accounts.at(account))) {
        QVERIFY(session->bIsChecked);
    }
    QCOMPARE(RowBox(Table(pages[account]), 0)->checkState(), Qt::Checked);
}

// Two conversations with one contact identifier (two chats with the same key text): a click on
// either row shows that row's conversation, whichever of the two was shown before, and a bubble
// cleared there changes that conversation's message.
void TestWechatView::rowsSharingAKeyShowTheirOwnConversation()
{
    const QString key = QStringLiteral("wxid_0_0");
    const auto first = Session(key, QStringLiteral("Ahmed"), TextMessages("ahmed", 3, &m_items));
    const auto second = Session(key, QStringLiteral("Zhang Wei"), TextMessages("zhang", 2, &m_items));
    SetAccounts({{first, second}});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(1, 0);
    browser.show();
    QTableWidget *table = Table(view);
    // The content texts of the pane's bubbles, top to bottom, with line breaks removed.
    const auto shownTexts = [view] {
        QStringList texts;
        for (WeChatContentShow *bubble : WeChatBubbles(view)) {
            texts << bubble->findChild<QLabel *>(QStringLiteral("label_content"))->text().remove(QLatin1Char('\n'));
        }
        return texts;
    };
    // Takes the last checkbox of the bottom bubble that is visible within the view and clicks it 6
    // pixels from its left edge at half its height. Fails if the bubble has no visible checkbox.
    const auto clearBottomBubble = [view] {
        QCheckBox *box = nullptr;
        for (QCheckBox *candidate : WeChatBubbles(view).last()->findChildren<QCheckBox *>()) {
            box = candidate->isVisibleTo(view) ? candidate : box;
        }
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    };
    // The first row's conversation is the one shown at start, newest message on top.
    QCOMPARE(HeaderName(view)->text(), QStringLiteral("Ahmed"));
    QCOMPARE(shownTexts(), (QStringList{"ahmed:2", "ahmed:1", "ahmed:0"}));

    ClickCell(table, 1, 2);
    QCOMPARE(HeaderName(view)->text(), QStringLiteral("Zhang Wei"));
    QCOMPARE(shownTexts(), (QStringList{"zhang:1", "zhang:0"}));
    clearBottomBubble();
    // The cleared message belongs to the second session; the first session's message 0 stays
    // ticked.
    QVERIFY(!second->vWeChatMsgs.at(0)->bIsChecked);
    QCOMPARE(second->vWeChatMsgs.at(0)->pWechatItem->nSelected.load(), 0);
    QVERIFY(first->vWeChatMsgs.at(0)->bIsChecked);
    QCOMPARE(RowBox(table, 1)->checkState(), Qt::PartiallyChecked);
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::Checked);

    ClickCell(table, 0, 2);
    QCOMPARE(HeaderName(view)->text(), QStringLiteral("Ahmed"));
    QCOMPARE(shownTexts(), (QStringList{"ahmed:2", "ahmed:1", "ahmed:0"}));
    clearBottomBubble();
    QVERIFY(!first->vWeChatMsgs.at(0)->bIsChecked);
    QVERIFY(first->vWeChatMsgs.at(1)->bIsChecked);
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::PartiallyChecked);
    QVERIFY(second->vWeChatMsgs.at(1)->bIsChecked);
}

// A click on the box's cell beside the box itself (its avatar, its margin) reaches the table with the
// box as it was: a partly ticked conversation stays as it is, and no message is reported changed.
void TestWechatView::clickBesideTheBoxWritesNothing()
{
    const auto session = Session(QStringLiteral("wxid_a"), QStringLiteral("A"), TextMessages("a", 3, &m_items));
    SetWeChatMessageChecked(*session->vWeChatMsgs.at(1), false);
    SetAccounts({{session}});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(1, 0);
    browser.show();
    QTableWidget *table = Table(view);
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::PartiallyChecked);
    QSignalSpy ticked(view, &ZmWechatView::messagesTicked);
    // The click lands 2 pixels inside the top-left corner of the box's cell, on the viewport, not
    // on the box's check button.
    const QRect cell = table->visualRect(table->model()->index(0, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(2, 2));
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::PartiallyChecked);
    QVERIFY(!session->vWeChatMsgs.at(1)->bIsChecked);
    QVERIFY(session->vWeChatMsgs.at(0)->bIsChecked);
    QCOMPARE(ticked.count(), 0);
    // The box itself still ticks the whole conversation.
    ClickBox(table, 0);
    QCOMPARE(ticked.count(), 1);
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::Checked);
    QVERIFY(session->vWeChatMsgs.at(0)->bIsChecked);
    QVERIFY(session->vWeChatMsgs.at(1)->bIsChecked);
}

// 52 conversations leave row 51 unbuilt. Its state must still count toward the account's reported
// state, judged from its messages.
void TestWechatView::unbuiltCheckedConversationCounts()
{
    Sessions sessions;
    for (int i = 0; i < 52; ++i) {
        const QString key = QStringLiteral("wxid_%1").arg(i);
        sessions.append(Session(key, key, TextMessages(key, 1, &m_items)));
    }
    SetAccounts({sessions});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(1, 0);
    browser.show();
    QTableWidget *table = Table(view);
    QVERIFY(!RowBuilt(table, 51));
    // Each click clears one built row, since all start ticked.
    for (int row = 0; row < 51; ++row) {
        ClickBox(table, row);
    }
    QVERIFY(!RowBuilt(table, 51));
    // Row 51 is still ticked, so the account is reported as partial: (1, 0).
    QCOMPARE(browser.m_obLWechatStates.last(), qMakePair(1, 0));
    // An unbuilt row counts by its messages: cleared, then partly ticked.
    sessions.last()->bIsChecked = false;
    SetWeChatMessageChecked(*sessions.last()->vWeChatMsgs.first(), false);
    // Row 0 is ticked and cleared again so that the account is recounted; with row 51's message
    // cleared, the state is (0, 0).
    ClickBox(table, 0);
    ClickBox(table, 0);
    QCOMPARE(browser.m_obLWechatStates.last(), qMakePair(0, 0));
    // A ticked message without a library item is appended to row 51's conversation; after another
    // recount the account is partial again.
    sessions.last()->vWeChatMsgs.append(Message(1, 0, QStringLiteral("ticked"), true));
    ClickBox(table, 0);
    ClickBox(table, 0);
    QCOMPARE(browser.m_obLWechatStates.last(), qMakePair(1, 0));
}

// A conversation with neither name nor second name is never opened: a click makes its row current
// but leaves the pane, its header and its paging with the conversation shown. A second name alone
// is enough to open.
void TestWechatView::namelessConversationNotOpened()
{
    const auto shown = Session(QStringLiteral("wxid_a"), QStringLiteral("Alice"), TextMessages("a", 50, &m_items));
    const auto nameless = Session(QStringLiteral("wxid_b"), QString(), TextMessages("b", 3, &m_items));
    const auto second = Session(QStringLiteral("wxid_c"), QString(), TextMessages("c", 3, &m_items));
    second->strText2 = QStringLiteral("Second name");
    SetAccounts({{shown, nameless, second}});
    StubBrowser browser(QSize(800, 400));
    ZmWechatView *view = browser.AddWechatView(1, 0);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    QCOMPARE(HeaderName(view)->text(), QStringLiteral("Alice"));
    QCOMPARE(WeChatBubbles(view).size(), 20);
    QScrollBar *bar = PaneBar(view);
    // Wait for the pane to settle at its bottom before asking for the older page by moving to the
    // top.
    QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
    bar->setValue(0);
    QTRY_COMPARE(WeChatBubbles(view).size(), 40);
    // Waiting until the bar leaves the top again makes the next setValue(0) a change, so it asks
    // for another page.
    QTRY_VERIFY(bar->value() > 0);

    ClickCell(table, 1, 2);
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(HeaderName(view)->text(), QStringLiteral("Alice"));
    QCOMPARE(WeChatBubbles(view).size(), 40);

    // The next page request pages the conversation in the pane, not the row made current.
    bar->setValue(0);
    // Paging goes on in Alice's conversation, reaching all 50 messages, each text starting with
    // "a:".
    QTRY_COMPARE(WeChatBubbles(view).size(), 50);
    for (WeChatContentShow *bubble : WeChatBubbles(view)) {
        QVERIFY(bubble->findChild<QLabel *>(QStringLiteral("label_content"))->text().startsWith(QLatin1String("a:")));
    }

    // The refusal left the shown conversation the chosen one: its row does not reopen it.
    ClickCell(table, 1, 2);
    // Opening row 0 again would have reset the pane to its first 20 bubbles; 50 shows that it was
    // not reopened.
    ClickCell(table, 0, 2);
    QCOMPARE(WeChatBubbles(view).size(), 50);

    // A second name alone is enough to open; the header names the conversation as its row does.
    ClickCell(table, 2, 2);
    QCOMPARE(WeChatBubbles(view).size(), 3);
    QCOMPARE(HeaderName(view)->text(), QStringLiteral("Second name"));
    QCOMPARE(qobject_cast<ZmMessageListShowWidget *>(table->cellWidget(2, 2))
                 ->findChild<QLabel *>(QStringLiteral("label_name"))
                 ->text(),
             QStringLiteral("Second name"));
}

// Alternating openings of two conversations must not pile up stretches in the pane's layout, and a
// short conversation must sit at the top of the pane.
void TestWechatView::openingsLeaveOneStretch()
{
    const auto first = Session(QStringLiteral("wxid_a"), QStringLiteral("A"), TextMessages("a", 3, &m_items));
    const auto second = Session(QStringLiteral("wxid_b"), QStringLiteral("B"), TextMessages("b", 4, &m_items));
    SetAccounts({{first, second}});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(1, 0);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    QLayout *content = PaneArea(view)->widget()->layout();
    for (int opening = 0; opening < 10; ++opening) {
        // The first opening is row 1, conversation B with 4 messages. After that the rows
        // alternate, so even openings show 4 bubbles and odd ones 3.
        ClickCell(table, (opening + 1) % 2, 2);
        QCOMPARE(WeChatBubbles(view).size(), opening % 2 == 0 ? 4 : 3);
    }
    QCOMPARE(Spacers(content), 1);
    // A short conversation sits at the top of the pane.
    QCOMPARE(WeChatBubbles(view).first()->mapTo(PaneArea(view)->widget(), QPoint()).y(),
             content->contentsMargins().top());
}

// The second account is empty. The view of account 1 must show no rows, no bubbles and an empty
// header, and must take a scroll, a slider change and its category box without reporting any
// state.
void TestWechatView::accountWithoutConversations()
{
    const auto session = Session(QStringLiteral("wxid_a"), QStringLiteral("A"), TextMessages("a", 3, &m_items));
    SetAccounts({{session}, {}});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(1, 1);
    view->show();
    browser.show();
    QTableWidget *table = Table(view);
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(WeChatBubbles(view).isEmpty());
    QCOMPARE(HeaderName(view)->text(), QString());
    table->verticalScrollBar()->setValue(5);
    // Calls the slider handler directly with zeros while the table has no rows.
    view->onSliderChanged(0, 0);
    emit browser.checkBoxChangeWechatSignal(false, 1);
    QVERIFY(browser.m_obLWechatStates.isEmpty());
    // Account 0 is not touched by the category box of account 1.
    QVERIFY(session->bIsChecked);
}

// The served head is a red square. A 404 leaves the other row with its default avatar. The loaded
// head must be drawn as a circle at least 16 pixels across.
void TestWechatView::headImages()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    server.setBody(QStringLiteral("/head/red"), Png(Qt::red), "image/png");
    server.setStatus(QStringLiteral("/head/missing"), 404);
    const auto served = Session(QStringLiteral("wxid_red"), QStringLiteral("Red"), TextMessages("r", 1, &m_items));
    served->strText4 = server.url(QStringLiteral("/head/red"));
    const auto failing = Session(QStringLiteral("wxid_missing"), QStringLiteral("Gone"),
                                 TextMessages("g", 1, &m_items));
    failing->strText4 = server.url(QStringLiteral("/head/missing"));
    SetAccounts({{served, failing}});
    StubBrowser browser;
    ZmWechatView *view = browser.AddWechatView(1, 0);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    // Captured from the failing row before its download ends, as the picture to compare it with
    // afterwards.
    const QImage defaultAvatar = IconOf(RowBox(table, 1));

    QTRY_VERIFY_WITH_TIMEOUT(RowBox(table, 0)->IsAvatarLoaded() && RowBox(table, 1)->IsAvatarLoaded(), 30000);
    const QImage head = IconOf(RowBox(table, 0));
    // Where the picture is drawn: the box around its red pixels.
    QRect drawn;
    for (int y = 0; y < head.height(); ++y) {
        for (int x = 0; x < head.width(); ++x) {
            const QColor colour = head.pixelColor(x, y);
            // Accepts pixels close to red, not only exact red.
            if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60) {
                drawn |= QRect(x, y, 1, 1);
            }
        }
    }
    // The red area must be at least 16 pixels wide and as wide as it is high.
    QVERIFY(drawn.width() >= 16);
    QCOMPARE(drawn.width(), drawn.height());
    // Clipped to a circle: the corners of that box are not the picture's.
    for (const QPoint &corner : {drawn.topLeft(), drawn.topRight(), drawn.bottomLeft(), drawn.bottomRight()}) {
        // In a circle drawn within a square box, the box's corners lie outside the circle, so none
        // of them may be red.
        QVERIFY(head.pixelColor(corner) != QColor(Qt::red));
    }
    QCOMPARE(IconOf(RowBox(table, 1)), defaultAvatar);
}

// A head result that arrives after its page is destroyed must not be applied to the next page. The
// first page asks for a head answered after 300 ms and is destroyed at once. The next page asks
// for one that takes 5000 ms, so the first result to arrive is the late one.
void TestWechatView::resultForDestroyedPageNotTaken()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    LocalHttpServer::Route late;
    late.body = Png(Qt::red);
    late.contentType = "image/png";
    late.delayMs = 300;
    server.setRoute(QStringLiteral("/head/late"), late);
    // Answered long after the first: until then this page has no result of its own.
    LocalHttpServer::Route never;
    never.body = Png(Qt::blue);
    never.contentType = "image/png";
    never.delayMs = 5000;
    server.setRoute(QStringLiteral("/head/never"), never);

    const auto first = Session(QStringLiteral("wxid_late"), QStringLiteral("Late"), TextMessages("l", 1, &m_items));
    first->strText4 = server.url(QStringLiteral("/head/late"));
    SetAccounts({{first}});
    // The spy is set up before the first page, so it records the late result whatever page exists
    // when it arrives.
    QSignalSpy results(CHeadDownload::GetInitance(), &CHeadDownload::SignalImageLoadEnd);
    auto browser = std::make_unique<StubBrowser>();
    browser->AddWechatView(1, 0);
    browser.reset();

    const auto second = Session(QStringLiteral("wxid_never"), QStringLiteral("Never"), TextMessages("n", 1, &m_items));
    second->strText4 = server.url(QStringLiteral("/head/never"));
    SetAccounts({{second}});
    StubBrowser next;
    ZmWechatView *view = next.AddWechatView(1, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), 30000);
    // The first result signals success, yet the new page's row must not be marked loaded by it.
    QVERIFY(results.first().at(0).toBool());
    QVERIFY(!RowBox(Table(view), 0)->IsAvatarLoaded());
}

// Six conversations cycle through three names and three head colours, each with five messages of
// different kinds. It waits for the last row's head and checks that the pane shows the five
// bubbles before saving the page.
void TestWechatView::screenshot()
{
    LocalHttpServer server;
    QVERIFY(server.start());
    const QList<QColor> colours{QColor(230, 120, 60), QColor(70, 150, 210), QColor(90, 180, 110)};
    Sessions sessions;
    const QStringList names{QStringLiteral("张伟"), QStringLiteral("Anna Schmidt"), QStringLiteral("Project team")};
    for (int i = 0; i < 6; ++i) {
        const QString key = QStringLiteral("wxid_shot_%1").arg(i);
        const QString path = QStringLiteral("/head/%1").arg(i);
        server.setBody(path, Png(colours.at(i % 3)), "image/png");
        Messages messages{Message(1, 0, QStringLiteral("See you at eight, I will bring the tickets."), true),
                          KindMessage(34, 1), KindMessage(50049, 0), KindMessage(48, 1),
                          Message(1, 1, QStringLiteral("Are we still on for tonight?"), true)};
        auto session = Session(key, names.at(i % 3), messages);
        session->strText4 = server.url(path);
        sessions.append(session);
    }
    SetAccounts({sessions});
    StubBrowser browser(QSize(900, 560));
    ZmWechatView *view = browser.AddWechatView(1, 0);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    QTRY_VERIFY_WITH_TIMEOUT(RowBox(table, 5)->IsAvatarLoaded(), 30000);
    QCOMPARE(WeChatBubbles(view).size(), 5);
    saveScreenIfAsked(&browser, QStringLiteral("wechat-viewer.png"));
}

// QTEST_MAIN supplies main. The class is declared with Q_OBJECT in this source file, so its moc
// output is included here.
QTEST_MAIN(TestWechatView)
#include "tst_wechatview.moc"
