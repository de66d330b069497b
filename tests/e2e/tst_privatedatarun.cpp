// Erase Private Data from end to end: the real main window against the simulated demo iPhone, from
// the start page through the backup and the loads of the existing records, the ticked records, the
// confirmation, the record erases, the restore and the device's restart to the fill passes and the
// finished page, and a rescan that finds what was left; leaving a scan, leaving the tab with a
// result, and what stops, failures and a removed device do to each job of a run.

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonModule/ChatViewers/MessageView.h"
#include "CommonModule/ChatViewers/Note.h"
#include "CommonModule/ChatViewers/WeChatContentShow.h"
#include "CommonModule/ChatViewers/ZmOtherappView.h"
#include "CommonModule/ChatViewers/ZmWechatView.h"
#include "CommonModule/ErasePages/CEraseDataWid.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/RecordViewers/CImageShowWid.h"
#include "CommonModule/RecordViewers/EraseImageControls.h"
#include "CommonModule/RecordViewers/ImagePreviewControls.h"
#include "CommonModule/RecordViewers/PhotoView.h"
#include "CommonModule/RecordViewers/ZmStyleLabel.h"
#include "Controller/Controller.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "Global_Class/ChatRecords.h"

#include "Photos/ImageGraphicsGroup.h"
#include "Photos/ImageGraphicsItem.h"
#include "Photos/ImageListGraphicsView.h"

#include "BrowserTree.h"
#include "Global_Class/AppGlobals.h"
#include "MessageBoxAnswer.h"
#include "RecordTableTestHelpers.h"
#include "ScanRunFixture.h"
#include "SimPace.h"
#include "WorkerGate.h"

#include <ChatAppItems.h>
#include <PrivateDataItems.h>
#include <WechatItems.h>

#include <QCheckBox>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollArea>

#include <algorithm>

using SimControl::Category;
using namespace ScanRun;

namespace {

CGlobalData &Data()
{
    return *CGlobalData::GetInstance();
}

// What a scan found, by category, as texts that stay the same from one scan to the next.
using Found = QMap<QString, QStringList>;

// A WeChat message by its account, conversation, date and text; its place in the conversation is
// left out, as it moves when an earlier message is erased.
QString weChatKey(int account, const WeChatSession &session, const WeChatSMSBase &message)
{
    return QStringLiteral("%1|%2|%3|%4").arg(account).arg(session.strName, message.strDate, message.strText1);
}

Found found()
{
    QMutexLocker locker(&Data().ListMutex());
    Found result;
    for (const SMS_SESSION &session : qAsConst(Data().m_obLSmsSession)) {
        result[QStringLiteral("messages")] << session.strAddress;
    }
    for (const STNoteSession &note : qAsConst(Data().m_obLNoteSession)) {
        result[QStringLiteral("notes")] << note.strTitle + QLatin1Char('|') + note.strDate1;
    }
    for (const PHOTO_INFO &photo : qAsConst(Data().m_obLPhotoInfo)) {
        result[QStringLiteral("photos")] << photo.strPath + QLatin1Char('|') + photo.strName;
    }
    for (int a = 0; a < Data().m_obLWeChatAccount.size(); ++a) {
        for (const QSharedPointer<WeChatSession> &session : Data().m_obLWeChatAccount.at(a).vSessions) {
            for (const QSharedPointer<WeChatSMSBase> &message : qAsConst(session->vWeChatMsgs)) {
                result[QStringLiteral("wechat")] << weChatKey(a, *session, *message);
            }
        }
    }
    for (QStringList &texts : result) {
        texts.sort();
    }
    return result;
}

// The count each row of the browser's tree shows in its label, by the row's key.
QMap<QString, int> rowCounts(ZmScanResultView &browser)
{
    QMap<QString, int> counts;
    QTreeWidget *tree = treeOf(browser);
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        const QString label = tree->topLevelItem(row)->text(2);
        const int open = label.lastIndexOf(QLatin1Char('('));
        counts[tree->topLevelItem(row)->text(3)] =
            label.mid(open + 1, label.lastIndexOf(QLatin1Char(')')) - open - 1).toInt();
    }
    return counts;
}

// What a scan listed of WeChat, account by account in the browser's order: the messages by their
// conversation's key and name, date, text and kind, and the attachment tiles by name, time and kind. The
// keys stay the same from one scan to the next, whichever place the account has then.
struct WeChatListed
{
    QList<QStringList> messages;
    QList<QStringList> files;

    QStringList allMessages() const { return joined(messages); }
    QStringList allFiles() const { return joined(files); }

private:
    static QStringList joined(const QList<QStringList> &lists)
    {
        QStringList all;
        for (const QStringList &list : lists) {
            all += list;
        }
        all.sort();
        return all;
    }
};

QString weChatMessageKey(const WeChatSession &session, const WeChatSMSBase &message)
{
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(session.strText1, session.strName, message.strDate, message.strText1)
        .arg(message.nMsgType);
}

WeChatListed weChatListed(const ZmScanResultView &browser)
{
    WeChatListed listed;
    QMutexLocker locker(&Data().ListMutex());
    for (const WeChatAccount &account : qAsConst(Data().m_obLWeChatAccount)) {
        QStringList messages;
        for (const QSharedPointer<WeChatSession> &session : account.vSessions) {
            for (const QSharedPointer<WeChatSMSBase> &message : qAsConst(session->vWeChatMsgs)) {
                messages << weChatMessageKey(*session, *message);
            }
        }
        listed.messages << messages;
    }
    for (const WeChatAccountAttachment &entry : browser.m_obLWeChatAttachPhoto) {
        QStringList files;
        for (const PHOTO_INFO &photo : entry.obLPhotos) {
            files << QStringLiteral("%1|%2|%3").arg(photo.strName).arg(photo.llTime).arg(photo.nType);
        }
        listed.files << files;
    }
    return listed;
}

// The message items the phone holds in the given conversations, read through the library's own
// conversation items (the conversation's identifier is its item's address).
Held phoneItems(const QVector<QSharedPointer<WeChatSession>> &sessions)
{
    Held items;
    for (const QSharedPointer<WeChatSession> &session : sessions) {
        auto *thread = reinterpret_cast<IWechatThread *>(quintptr(session->nID));
        for (int index = 0; index < thread->GetMsgCount(); ++index) {
            if (const IWechat *item = thread->GetMsg(index)) {
                ++(item->nDeleted != 0 ? items.deleted : items.existing);
            }
        }
    }
    return items;
}

// The bubbles of a WeChat page's pane, top to bottom: message 0, the newest, is at the bottom.
QList<WeChatContentShow *> bubblesTopDown(QWidget *page)
{
    QList<WeChatContentShow *> bubbles = page->findChildren<WeChatContentShow *>();
    std::sort(bubbles.begin(), bubbles.end(), [](WeChatContentShow *a, WeChatContentShow *b) {
        return a->mapToGlobal(QPoint()).y() < b->mapToGlobal(QPoint()).y();
    });
    return bubbles;
}

// The name a WeChat conversation shows: its own, else its second name.
QString shownName(const WeChatSession &session)
{
    return session.strName.isEmpty() ? session.strText2 : session.strName;
}

// A listed WeChat message as the rows of weChatFileOneChoice name it: the account's place in the
// browser, the conversation's shown name, the kind and, for a file, its name.
QString messageLabel(int account, const WeChatSession &session, const WeChatSMSBase &message)
{
    QString label = QStringLiteral("%1|%2|%3").arg(account).arg(shownName(session)).arg(message.nMsgType);
    if (!message.strText6.isEmpty()) {
        label += QLatin1Char('|') + message.strText6;
    }
    return label;
}

// The row of the conversation of account whose shown name is name; -1 when none.
int conversationRow(int account, const QString &name)
{
    QMutexLocker locker(&Data().ListMutex());
    const QVector<QSharedPointer<WeChatSession>> &sessions = Data().m_obLWeChatAccount.at(account).vSessions;
    for (int row = 0; row < sessions.size(); ++row) {
        if (shownName(*sessions.at(row)) == name) {
            return row;
        }
    }
    return -1;
}

// The box of a bubble's own side, scrolled into view and clicked.
void clickBubbleBox(QWidget *page, WeChatContentShow *bubble)
{
    QCheckBox *box = nullptr;
    for (QCheckBox *candidate : bubble->findChildren<QCheckBox *>()) {
        box = candidate->isVisible() ? candidate : box;
    }
    QVERIFY(box);
    if (auto *area = page->findChild<QScrollArea *>()) {
        area->ensureWidgetVisible(box);
    }
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

// Whether the own-side box of a bubble is ticked.
bool bubbleTicked(WeChatContentShow *bubble)
{
    for (QCheckBox *box : bubble->findChildren<QCheckBox *>()) {
        if (box->isVisible()) {
            return box->isChecked();
        }
    }
    return false;
}

// The tile of the record at position of a photo page's list; null while it has none.
EraseImageControls *tileOf(PhotoView *page, const QList<PHOTO_INFO> &records, int position)
{
    const QString day = records.at(position).strDate;
    const int group = page->days().indexOf(day);
    if (group < 0) {
        return nullptr;
    }
    int index = 0;
    for (int other = 0; other < position; ++other) {
        index += records.at(other).strDate == day ? 1 : 0;
    }
    return page->groups().at(group)->tiles().value(index);
}

// The four categories whose conversations (notes) hold the files of an attachment row.
enum Holder { eMessages, eNotes, eWhatsApp, eKik };

const char *const kHolderNames[] = {"Message", "Note", "WhatsApp", "Kik"};
const char *const kFileRows[] = {"SMS Attachment", "Memo Attachment", "WhatsApp Attachment", "MKik Attachment"};

// The holder category a label of fileStaysWithItsConversation's rows ("Note|<title>", say) names.
Holder holderOf(const QString &label)
{
    const QString category = label.section(QLatin1Char('|'), 0, 0);
    for (Holder holder : {eMessages, eNotes, eWhatsApp, eKik}) {
        if (category == QLatin1String(kHolderNames[holder])) {
            return holder;
        }
    }
    return eMessages;
}

// The attachment page of holder's files, null until it is made, and the files it shows.
PhotoView *filesPage(const ZmScanResultView &browser, Holder holder)
{
    PhotoView *const pages[] = {browser.m_pMsgAttachmentView, browser.m_pNoteAttachmentView,
                                browser.m_pWhatsAppAttachmentView, browser.m_pKikAttachmentView};
    return pages[holder];
}

const QList<PHOTO_INFO> &filesOf(const ZmScanResultView &browser, Holder holder)
{
    const QList<PHOTO_INFO> *const lists[] = {&browser.m_obLMsgAttachPhoto, &browser.m_obLNoteAttachPhoto,
                                              &browser.m_obLWhatsAppAttachPhoto, &browser.m_obLKikAttachPhoto};
    return *lists[holder];
}

// A listed holder as the rows of fileStaysWithItsConversation name it, and what the phone holds of it.
struct ListedHolder
{
    QString label; // "Message|<address>", "Note|<title>", "WhatsApp|<name>", "Kik|<name>"
    Held items;    // its messages on the phone (a note counts as itself)
    bool holdsFiles = false;
};

// The thread item of a conversation: its identifier is its address.
template <typename Thread>
Thread *threadOf(quint64 id)
{
    return reinterpret_cast<Thread *>(quintptr(id));
}

template <typename Thread>
Held threadItems(quint64 id)
{
    Held items;
    auto *thread = threadOf<Thread>(id);
    for (int index = 0; index < thread->GetMsgCount(); ++index) {
        if (const auto *message = thread->GetMsg(index)) {
            ++(message->nDeleted != 0 ? items.deleted : items.existing);
        }
    }
    return items;
}

// The holders the browser lists, with what the phone holds of each, read from the phone's items.
QList<ListedHolder> listedHolders(const ZmScanResultView &browser, Holder holder)
{
    QMutexLocker locker(&Data().ListMutex());
    QList<ListedHolder> listed;
    switch (holder) {
    case eMessages:
        for (const SMS_SESSION &session : qAsConst(Data().m_obLSmsSession)) {
            ListedHolder entry{QStringLiteral("Message|") + session.strAddress, {}, false};
            auto *thread = threadOf<ISmsThread>(session.nID);
            for (int index = 0; index < thread->GetMsgCount(); ++index) {
                if (ISms *sms = thread->GetMsg(index)) {
                    ++(sms->IsDeleted() != 0 ? entry.items.deleted : entry.items.existing);
                    entry.holdsFiles = entry.holdsFiles || !sms->vAttachments.empty();
                }
            }
            listed << entry;
        }
        break;
    case eNotes:
        for (const STNoteSession &note : qAsConst(Data().m_obLNoteSession)) {
            const auto *memo = reinterpret_cast<const CMemo *>(quintptr(note.nID));
            listed << ListedHolder{QStringLiteral("Note|") + note.strTitle, {0, 1}, !memo->vAttachments.empty()};
        }
        break;
    case eWhatsApp:
        for (const OTHER_APP &conversation : qAsConst(Data().m_obLWhatsApp)) {
            listed << ListedHolder{QStringLiteral("WhatsApp|") + conversation.strName,
                                   threadItems<IWhatsAppSmsThread>(conversation.nID), false};
        }
        break;
    case eKik:
        for (const OTHER_APP &conversation : browser.m_obLKikApp) {
            listed << ListedHolder{QStringLiteral("Kik|") + conversation.strName,
                                   threadItems<IKikSmsThread>(conversation.nID), false};
        }
        break;
    }
    return listed;
}

// The files of a category's attachment row in the row's order: by their names, and Kik's, which
// have none, by their conversation and whether the message holding them is deleted, read from the
// phone's items.
QStringList fileLabels(const ZmScanResultView &browser, Holder holder)
{
    QStringList labels;
    if (holder != eKik) {
        const QList<PHOTO_INFO> &files = holder == eMessages ? browser.m_obLMsgAttachPhoto
            : holder == eNotes                               ? browser.m_obLNoteAttachPhoto
                                                             : browser.m_obLWhatsAppAttachPhoto;
        for (const PHOTO_INFO &file : files) {
            labels << QStringLiteral("%1|%2").arg(QLatin1String(kHolderNames[holder]), file.strName);
        }
        return labels;
    }
    QHash<quint64, QString> owners;
    {
        QMutexLocker locker(&Data().ListMutex());
        for (const OTHER_APP &conversation : browser.m_obLKikApp) {
            auto *thread = threadOf<IKikSmsThread>(conversation.nID);
            for (int index = 0; index < thread->GetMsgCount(); ++index) {
                const CKikSms *sms = thread->GetMsg(index);
                if (sms && sms->pAttachment) {
                    owners.insert(quint64(quintptr(sms->pAttachment)),
                                  QStringLiteral("Kik|%1|%2")
                                      .arg(conversation.strName,
                                           sms->nDeleted != 0 ? QStringLiteral("deleted") : QStringLiteral("listed")));
                }
            }
        }
    }
    for (const PHOTO_INFO &file : browser.m_obLKikAttachPhoto) {
        labels << owners.value(quint64(file.nID), QStringLiteral("Kik|?"));
    }
    return labels;
}

bool isCall(int kind)
{
    return kind == 50 || kind == 40150 || kind == 40350 || kind == 50150 || kind == 50350;
}

} // namespace

class TestPrivateDataRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scanFindsExistingRecords();
    void fullRun_data();
    void fullRun();
    void weChatErasedAsTicked_data();
    void weChatErasedAsTicked();
    void weChatFileOneChoice_data();
    void weChatFileOneChoice();
    void fileStaysWithItsConversation_data();
    void fileStaysWithItsConversation();
    void stopDuringTheBackupLeavesTheScan();
    void stoppedScanErasesNothingOfAnEarlierOne();
    void boxClearedWhileTheResultWaitsStaysClear();
    void leavingTheTabWithAResultAsks_data();
    void leavingTheTabWithAResultAsks();
    void interruptedRun_data();
    void interruptedRun();
    void screenshots();

private:
    QStackedWidget *pages() const { return m_feature.pages(); }
    int page() const { return m_feature.page(); }
    void scan(const QString &screen = QString()) { m_window.scan(m_feature, screen); }
    // The browser counts the loads' reports by itself; the result is shown once Back is on.
    void endScan();
    // Ticks, in the viewer pages, one conversation of messages, one note, the photos of one day, a
    // whole WeChat conversation of the first account and one bubble of the second's. Returns what
    // the erase is to take away, as the pages wrote it into the records.
    Found tick();
    // Opens the row's page and clears its box with a click.
    void openCleared(const QString &key);
    // Clears the row's box with a click, without opening its page.
    void clearBox(const QString &key);
    // Ticks the row's box whole with a click, without opening its page.
    void tickBox(const QString &key);
    void setBox(const QString &key, Qt::CheckState state);
    // In the first WeChat account's page, shows a conversation with a text and a call among its
    // messages and clears those two bubbles: the conversation is chosen, the two messages' keys are
    // added to cleared.
    void clearTextAndCall(QSharedPointer<WeChatSession> *chosen, QStringList *cleared);
    // Every row's box but those of tick() and keptFiles is cleared by a click; the message and
    // note files follow their conversations and notes (tick() leaves the files of the ones it ticks
    // ticked). Then the browser's Erase Now.
    void eraseNow(const QStringList &keptFiles = {QStringLiteral("SMS Attachment")});
    // The browser's Erase Now as the boxes are, the confirmation at Low and the run to its finished
    // page.
    void eraseToTheEnd();
    // Opens the WeChat page of account (0 the first) and shows its conversation named name.
    ZmWechatView *showConversation(int account, const QString &name);
    // Clicks the tile of account's WeChat attachment page whose file is named fileName.
    void clickWeChatFile(int account, const QString &fileName);
    // Opens the page of a holder category's row and returns its table of conversations (notes).
    QTableWidget *openHolders(Holder holder);
    // The row of the holder labelled label in its category's listing; -1 when none.
    int holderRow(Holder holder, const QString &label);
    // Opens the attachment row of holder and clicks the tile of the file labelled label.
    void clickFile(Holder holder, const QString &label);
    // Opens the attachment row of holder: whether the tile of the file labelled label is ticked, as
    // its record is.
    bool fileTicked(Holder holder, const QString &label);

    Window m_window;
    Feature m_feature;
    ZmErasePrivateDataModel *m_model = nullptr;
    ProcessControl::Double m_processes;
};

void TestPrivateDataRun::initTestCase()
{
    // Every run goes from the scan through the restart to the rescan, dozens of them: at the phone's
    // own pace one function's rows would outlast a test function's time limit. The functions that
    // need a slower pace set it themselves.
    runSimulatedJobsAtOnce();
    Window::initTestCase(&m_processes);
}

void TestPrivateDataRun::init()
{
    m_window.init();
    m_model = ZmErasePrivateDataModel::GetInstance();
    QVERIFY(m_model);
    m_feature = {eErasePrivateDataModel,     m_model,
                 m_model->pEraseTabPage,     m_model->pScanPrivateFileResultView,
                 m_model->pEraseSafeConfirm, m_model->pDeviceEraseView};
}

void TestPrivateDataRun::cleanup()
{
    m_model = nullptr;
    m_window.cleanup();
}

void TestPrivateDataRun::endScan()
{
    ZmScanResultView *browser = m_feature.browser;
    QTRY_VERIFY_WITH_TIMEOUT(browser->m_bAllTaskFinished, kRunTimeoutMs);
    QTRY_VERIFY(ScanIsOverFlag);
    QTRY_VERIFY(child<ZmCustomNOButton>(browser, "btnBack")->isEnabled());
}

void TestPrivateDataRun::openCleared(const QString &key)
{
    QTreeWidgetItem *item = rowWithKey(*m_feature.browser, key);
    QVERIFY2(item, qPrintable(key));
    clickRow(*m_feature.browser, item);
    clearBox(key);
}

void TestPrivateDataRun::clearBox(const QString &key)
{
    setBox(key, Qt::Unchecked);
}

void TestPrivateDataRun::tickBox(const QString &key)
{
    setBox(key, Qt::Checked);
}

void TestPrivateDataRun::setBox(const QString &key, Qt::CheckState state)
{
    QTreeWidget *tree = treeOf(*m_feature.browser);
    QTreeWidgetItem *item = rowWithKey(*m_feature.browser, key);
    QVERIFY2(item, qPrintable(key));
    tree->scrollToItem(item);
    auto *box = qobject_cast<CStrangeCheckbox *>(tree->itemWidget(item, 0));
    QVERIFY2(box, qPrintable(key));
    for (int click = 0; click < 2 && box->checkState() != state; ++click) {
        QTest::mouseClick(box, Qt::LeftButton);
    }
    QCOMPARE(box->checkState(), state);
}

void TestPrivateDataRun::clearTextAndCall(QSharedPointer<WeChatSession> *chosen, QStringList *cleared)
{
    ZmScanResultView *browser = m_feature.browser;
    clickRow(*browser, rowWithKey(*browser, QStringLiteral("WeChat")));
    ZmWechatView *page = browser->m_pWechatView;
    QVERIFY(page);
    auto *table = page->findChild<QTableWidget *>(QStringLiteral("table_Rough"));
    QVERIFY(table);
    // A conversation whose key no other one shares, whose messages fit the pane's first page
    // and which holds a text and a call: kinds without an attachment tile.
    int text = -1;
    int call = -1;
    {
        QMutexLocker locker(&Data().ListMutex());
        const QVector<QSharedPointer<WeChatSession>> &sessions = Data().m_obLWeChatAccount.first().vSessions;
        for (const QSharedPointer<WeChatSession> &session : sessions) {
            const auto sameKey = [&session](const QSharedPointer<WeChatSession> &other) {
                return other->strText1 == session->strText1;
            };
            if (session->vWeChatMsgs.size() > 20 || std::count_if(sessions.begin(), sessions.end(), sameKey) > 1) {
                continue;
            }
            text = -1;
            call = -1;
            for (int index = 0; index < session->vWeChatMsgs.size(); ++index) {
                const int kind = session->vWeChatMsgs.at(index)->nMsgType;
                text = kind == 1 && text < 0 ? index : text;
                call = isCall(kind) && call < 0 ? index : call;
            }
            if (text >= 0 && call >= 0) {
                *chosen = session;
                break;
            }
        }
    }
    QVERIFY2(*chosen, "no conversation of the first account holds a text and a call");
    const QSharedPointer<WeChatSession> &conversation = *chosen;
    QTRY_VERIFY(rowBox(table, 0));
    int row = 0;
    while (row < table->rowCount() && !(table->item(row, 1) && table->item(row, 1)->text() == conversation->strText1)) {
        ++row;
    }
    QVERIFY(row < table->rowCount());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(row, 2)).center());
    QTRY_COMPARE(bubblesTopDown(page).size(), conversation->vWeChatMsgs.size());
    const QList<WeChatContentShow *> bubbles = bubblesTopDown(page);
    for (int index : {text, call}) {
        clickBubbleBox(page, bubbles.at(bubbles.size() - 1 - index));
        QVERIFY(!QTest::currentTestFailed());
        const WeChatSMSBase &message = *conversation->vWeChatMsgs.at(index);
        QVERIFY(!message.bIsChecked);
        QCOMPARE(message.pWechatItem->nSelected.load(), 0);
        *cleared << weChatMessageKey(*conversation, message);
    }
    QVERIFY(conversation->bIsChecked);
}

Found TestPrivateDataRun::tick()
{
    ZmScanResultView *browser = m_feature.browser;
    // The first conversation of the message page, the first note.
    for (const QString &key : {QStringLiteral("Message"), QStringLiteral("Note")}) {
        openCleared(key);
        QWidget *page = key == QLatin1String("Message") ? static_cast<QWidget *>(browser->m_pMessageView)
                                                        : static_cast<QWidget *>(browser->m_pNoteView);
        if (QTest::currentTestFailed() || !page) {
            return {};
        }
        QTableWidget *table = page->findChild<QTableWidget *>();
        [&] {
            QVERIFY(table);
            QTRY_VERIFY(rowBox(table, 0));
            clickBox(rowBox(table, 0));
        }();
    }
    // Every photo of the grid's first day.
    openCleared(QStringLiteral("Photo & Video"));
    if (QTest::currentTestFailed() || !browser->m_pImageShowWid) {
        return {};
    }
    auto *grid = browser->m_pImageShowWid->findChild<ImageListGraphicsView *>(QStringLiteral("graphicsView"));
    if (!grid || grid->groups().isEmpty()) {
        return {};
    }
    for (ImageGraphicsItem *cell : grid->groups().first()->allImages()) {
        grid->ensureVisible(cell);
        const QPoint at = grid->mapFromScene(cell->mapToScene(QPointF(50, 60)));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // The first account's first conversation whole, by its row box.
    openCleared(QStringLiteral("WeChat"));
    if (QTest::currentTestFailed() || !browser->m_pWechatView) {
        return {};
    }
    QTableWidget *conversations = browser->m_pWechatView->findChild<QTableWidget *>(QStringLiteral("table_Rough"));
    [&] {
        QVERIFY(conversations);
        QTRY_VERIFY(rowBox(conversations, 0));
        clickBox(rowBox(conversations, 0));
    }();
    // The second account: its conversation of several messages chosen by a click on its row,
    // then one of its bubbles.
    openCleared(QStringLiteral("WeChat-2"));
    if (QTest::currentTestFailed() || browser->m_obLWechatView.isEmpty()) {
        return {};
    }
    ZmWechatView *second = browser->m_obLWechatView.first();
    QTableWidget *secondRows = second->findChild<QTableWidget *>(QStringLiteral("table_Rough"));
    [&] {
        QVERIFY(secondRows);
        QTRY_VERIFY(rowBox(secondRows, 0));
        int chosen = -1;
        for (int row = 0; row < secondRows->rowCount(); ++row) {
            if (secondRows->item(row, 1) && secondRows->item(row, 1)->text() == QLatin1String("wxid_1_1")) {
                chosen = row;
            }
        }
        QVERIFY(chosen >= 0);
        const QRect cell = secondRows->visualRect(secondRows->model()->index(chosen, 2));
        QTest::mouseClick(secondRows->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTRY_VERIFY(second->findChildren<WeChatContentShow *>().size() > 1);
    }();
    if (QTest::currentTestFailed()) {
        return {};
    }
    QCheckBox *bubbleBox = nullptr;
    for (WeChatContentShow *bubble : second->findChildren<WeChatContentShow *>()) {
        for (QCheckBox *box : bubble->findChildren<QCheckBox *>()) {
            if (!bubbleBox && box->isVisible()) {
                bubbleBox = box;
            }
        }
    }
    [&] {
        QVERIFY(bubbleBox);
        if (auto *area = second->findChild<QScrollArea *>()) {
            area->ensureWidgetVisible(bubbleBox);
        }
        QTest::mouseClick(bubbleBox, Qt::LeftButton, Qt::NoModifier, QPoint(6, bubbleBox->height() / 2));
        QVERIFY(bubbleBox->isChecked());
    }();
    if (QTest::currentTestFailed()) {
        return {};
    }

    // What the pages wrote: one conversation, one note, one whole day of photos, a whole WeChat
    // conversation of the first account and a single message of the second's.
    Found erased;
    QMutexLocker locker(&Data().ListMutex());
    CGlobalData &data = Data();
    for (const SMS_SESSION &session : qAsConst(data.m_obLSmsSession)) {
        if (session.bIsChecked) {
            erased[QStringLiteral("messages")] << session.strAddress;
        }
    }
    for (const STNoteSession &note : qAsConst(data.m_obLNoteSession)) {
        if (note.bIsChecked) {
            erased[QStringLiteral("notes")] << note.strTitle + QLatin1Char('|') + note.strDate1;
        }
    }
    QSet<QString> days;
    for (const PHOTO_INFO &photo : qAsConst(data.m_obLPhotoInfo)) {
        if (photo.bIsChecked) {
            days << photo.strDate;
        }
    }
    for (const PHOTO_INFO &photo : qAsConst(data.m_obLPhotoInfo)) {
        if (days.contains(photo.strDate)) {
            // The day is ticked whole: every photo of it.
            erased[QStringLiteral("photos")] << photo.strPath + QLatin1Char('|') + photo.strName;
            [&] { QVERIFY(photo.bIsChecked); }();
        }
    }
    QList<int> tickedConversations;
    QList<int> tickedMessages;
    for (int a = 0; a < data.m_obLWeChatAccount.size(); ++a) {
        tickedConversations << 0;
        tickedMessages << 0;
        for (const QSharedPointer<WeChatSession> &session : data.m_obLWeChatAccount.at(a).vSessions) {
            if (!session->bIsChecked) {
                continue;
            }
            ++tickedConversations[a];
            for (const QSharedPointer<WeChatSMSBase> &message : qAsConst(session->vWeChatMsgs)) {
                if (message->bIsChecked) {
                    ++tickedMessages[a];
                    erased[QStringLiteral("wechat")] << weChatKey(a, *session, *message);
                }
            }
            // The whole conversation: every message ticked; the single bubble: one of several.
            if (a == 0) {
                [&] { QCOMPARE(tickedMessages.at(a), session->vWeChatMsgs.size()); }();
            } else {
                [&] { QVERIFY(session->vWeChatMsgs.size() > 1); }();
            }
        }
    }
    [&] {
        QCOMPARE(erased.value(QStringLiteral("messages")).size(), 1);
        QCOMPARE(erased.value(QStringLiteral("notes")).size(), 1);
        QCOMPARE(days.size(), 1);
        QCOMPARE(tickedConversations, (QList<int>{1, 1}));
        QCOMPARE(tickedMessages.at(1), 1);
    }();
    for (QStringList &texts : erased) {
        texts.sort();
    }
    return erased;
}

void TestPrivateDataRun::eraseNow(const QStringList &keptFiles)
{
    ZmScanResultView *browser = m_feature.browser;
    // Rows whose records stay ticked: those of tick(), their files, and the attachment rows left
    // whole.
    const QStringList kept = QStringList{QStringLiteral("Message"), QStringLiteral("Photo & Video"),
                                         QStringLiteral("Note"), QStringLiteral("SMS Attachment"),
                                         QStringLiteral("Memo Attachment")}
        + keptFiles;
    QTreeWidget *tree = treeOf(*browser);
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = tree->topLevelItem(row);
        auto *box = qobject_cast<CStrangeCheckbox *>(tree->itemWidget(item, 0));
        const QString key = item->text(3);
        // The WeChat conversations are ticked by tick(); their account rows decide nothing.
        if (!box || kept.contains(key) || key == QLatin1String("WeChat") || key.startsWith(QLatin1String("WeChat-"))) {
            continue;
        }
        for (int click = 0; click < 2 && box->checkState() != Qt::Unchecked; ++click) {
            tree->scrollToItem(item);
            QTest::mouseClick(box, Qt::LeftButton);
        }
        QVERIFY2(box->checkState() == Qt::Unchecked, qPrintable(key));
    }
    for (CStrangeCheckbox *box : {browser->msgBox, browser->noteBox, browser->photoBox}) {
        QVERIFY(box);
        QVERIFY(box->checkState() != Qt::Unchecked);
    }
    auto *erase = child<ZmCustomNOButton>(browser, "btnEraseNow");
    QVERIFY(erase && erase->isEnabled());
    QTest::mouseClick(erase, Qt::LeftButton);
    QCOMPARE(page(), 3);
}

void TestPrivateDataRun::eraseToTheEnd()
{
    auto *erase = child<ZmCustomNOButton>(m_feature.browser, "btnEraseNow");
    QVERIFY(erase && erase->isEnabled());
    QTest::mouseClick(erase, Qt::LeftButton);
    QCOMPARE(page(), 3);
    m_window.confirm(m_feature, 2);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);
}

ZmWechatView *TestPrivateDataRun::showConversation(int account, const QString &name)
{
    ZmScanResultView *browser = m_feature.browser;
    const QString key = account == 0 ? QStringLiteral("WeChat") : QStringLiteral("WeChat-%1").arg(account + 1);
    clickRow(*browser, rowWithKey(*browser, key));
    ZmWechatView *page = account == 0 ? browser->m_pWechatView : browser->m_obLWechatView.value(account - 1);
    const int row = conversationRow(account, name);
    [&] {
        QVERIFY(page && page->isVisible());
        QVERIFY2(row >= 0, qPrintable(name));
        auto *table = page->findChild<QTableWidget *>(QStringLiteral("table_Rough"));
        QTRY_VERIFY(rowBox(table, row));
        table->scrollToItem(table->item(row, 1));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(table->model()->index(row, 2)).center());
        QTRY_VERIFY(!bubblesTopDown(page).isEmpty());
    }();
    return QTest::currentTestFailed() ? nullptr : page;
}

void TestPrivateDataRun::clickWeChatFile(int account, const QString &fileName)
{
    ZmScanResultView *browser = m_feature.browser;
    const QString key = account == 0 ? QStringLiteral("WeChat Attachment")
                                     : QStringLiteral("WeChat Attachment-%1").arg(account + 1);
    clickRow(*browser, rowWithKey(*browser, key));
    PhotoView *page = account == 0 ? browser->m_pWechatAttachmentView
                                   : browser->m_obLWechatAttachmentView.value(account - 1);
    QVERIFY(page && page->isVisible());
    const QList<PHOTO_INFO> &files = browser->m_obLWeChatAttachPhoto.at(account).obLPhotos;
    int position = -1;
    for (int i = 0; i < files.size(); ++i) {
        position = files.at(i).strSuffix == fileName ? i : position;
    }
    QVERIFY2(position >= 0, qPrintable(fileName));
    EraseImageControls *tile = tileOf(page, files, position);
    QVERIFY(tile);
    const bool was = files.at(position).bIsChecked;
    QTest::mouseClick(tile->findChild<ZmStyleLabel *>(QStringLiteral("label")), Qt::LeftButton);
    QCOMPARE(files.at(position).bIsChecked, !was);
}

QTableWidget *TestPrivateDataRun::openHolders(Holder holder)
{
    ZmScanResultView *browser = m_feature.browser;
    clickRow(*browser, rowWithKey(*browser, QLatin1String(kHolderNames[holder])));
    QWidget *pages[] = {browser->m_pMessageView, browser->m_pNoteView, browser->m_pWhatsAppView, browser->m_pKikView};
    QWidget *page = pages[holder];
    if (!page || !page->isVisible()) {
        return nullptr;
    }
    return page->findChild<QTableWidget *>();
}

int TestPrivateDataRun::holderRow(Holder holder, const QString &label)
{
    const QList<ListedHolder> listed = listedHolders(*m_feature.browser, holder);
    for (int row = 0; row < listed.size(); ++row) {
        if (listed.at(row).label == label) {
            return row;
        }
    }
    return -1;
}

void TestPrivateDataRun::clickFile(Holder holder, const QString &label)
{
    ZmScanResultView *browser = m_feature.browser;
    clickRow(*browser, rowWithKey(*browser, QLatin1String(kFileRows[holder])));
    PhotoView *page = filesPage(*browser, holder);
    QVERIFY(page && page->isVisible());
    const QList<PHOTO_INFO> &files = filesOf(*browser, holder);
    const QStringList labels = fileLabels(*browser, holder);
    const int position = labels.indexOf(label);
    QVERIFY2(position >= 0, qPrintable(label));
    QVERIFY2(labels.lastIndexOf(label) == position, qPrintable(label));
    EraseImageControls *tile = tileOf(page, files, position);
    QVERIFY(tile);
    page->findChild<QScrollArea *>()->ensureWidgetVisible(tile);
    const bool was = files.at(position).bIsChecked;
    QTest::mouseClick(tile->findChild<ZmStyleLabel *>(QStringLiteral("label")), Qt::LeftButton);
    QCOMPARE(files.at(position).bIsChecked, !was);
}

bool TestPrivateDataRun::fileTicked(Holder holder, const QString &label)
{
    ZmScanResultView *browser = m_feature.browser;
    clickRow(*browser, rowWithKey(*browser, QLatin1String(kFileRows[holder])));
    PhotoView *page = filesPage(*browser, holder);
    const QList<PHOTO_INFO> &files = filesOf(*browser, holder);
    const int position = fileLabels(*browser, holder).indexOf(label);
    EraseImageControls *tile = page && page->isVisible() && position >= 0 ? tileOf(page, files, position) : nullptr;
    return tile && tile->getCheckboxState() && files.at(position).bIsChecked;
}

// Existing records of every category of the mode reach the lists; of the three WeChat accounts
// the one without conversations is left out.
void TestPrivateDataRun::scanFindsExistingRecords()
{
    scan();
    endScan();
    QMutexLocker locker(&Data().ListMutex());
    CGlobalData &data = Data();
    QVERIFY(!data.m_obLSmsSession.isEmpty());
    QVERIFY(!data.m_obLNoteSession.isEmpty());
    QVERIFY(!data.m_obLPhotoInfo.isEmpty());
    QVERIFY(!data.m_obLWhatsApp.isEmpty());
    QVERIFY(!data.m_obLKikSms.isEmpty());
    // The device's second account holds only a conversation without messages and is left out; its
    // attachment entry stays, so the entries no longer run parallel to the accounts.
    QCOMPARE(data.m_obLWeChatAccount.size(), 2);
    QVERIFY(!data.m_obLWeChatAccount.at(0).vSessions.isEmpty());
    QVERIFY(!data.m_obLWeChatAccount.at(1).vSessions.isEmpty());
    QCOMPARE(data.m_obLWeChatAttachment.size(), 3);
    QCOMPARE(data.m_obLWeChatAttachment.at(0).nID, data.m_obLWeChatAccount.at(0).nID);
    QCOMPARE(data.m_obLWeChatAttachment.at(2).nID, data.m_obLWeChatAccount.at(1).nID);
}

void TestPrivateDataRun::fullRun_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("passes");
    // Attachment rows ticked whole.
    QTest::addColumn<QStringList>("keptFiles");
    // The attachment erases posted, in order, each with the files it hands in: a number, or the
    // key of the row whose every file it hands in.
    QTest::addColumn<QStringList>("fileOperations");
    // The message items the second WeChat account's job hands in selected.
    QTest::addColumn<int>("secondAccountSelected");
    // The conversation and the note tick() ticks keep their files ticked (two each), which go with
    // them anyway; the file of the deleted note Receipt, which no listed note holds, keeps its own
    // box, ticked.
    const QString noteFiles = QStringLiteral("Notes:DeleteSelectedAttachments=3");
    QTest::newRow("Low: no fill pass, message attachments")
        << 2 << 0 << QStringList{QStringLiteral("SMS Attachment")}
        << QStringList{QStringLiteral("Messages:DeleteSelectedAttachments=SMS Attachment"), noteFiles} << 1;
    QTest::newRow("Medium: one fill pass, the ticked conversation's and note's files")
        << 1 << 1 << QStringList() << QStringList{QStringLiteral("Messages:DeleteSelectedAttachments=2"), noteFiles}
        << 1;
    // Clearing WeChat-2 cleared its attachments too, the same messages: ticking their row again
    // ticks those messages (Lena's voice and video, Team's file) beside the single bubble, and
    // Team, all of whose listed messages are files, goes whole with its deleted call.
    QTest::newRow("High: two fill passes, the second WeChat account's attachments")
        << 0 << 2 << QStringList{QStringLiteral("WeChat Attachment-2")}
        << QStringList{QStringLiteral("Messages:DeleteSelectedAttachments=2"), noteFiles,
                       QStringLiteral("WeChat:DeleteSelectedAttachments=WeChat Attachment-2")}
        << 5;
}

// The whole run: one erase job per ticked category and WeChat account with the ticks of the
// viewers, restore, one connect after the restart, the fill passes of the level and the finished
// page; a second scan then finds exactly what was not ticked.
void TestPrivateDataRun::fullRun()
{
    QFETCH(int, level);
    QFETCH(int, passes);
    QFETCH(QStringList, keptFiles);
    QFETCH(QStringList, fileOperations);
    QFETCH(int, secondAccountSelected);
    QSignalSpy visited(pages(), &QStackedWidget::currentChanged);

    scan();
    endScan();
    // The second account has its own row; the third, without conversations, has none.
    QVERIFY(rowWithKey(*m_feature.browser, QStringLiteral("WeChat")));
    QVERIFY(rowWithKey(*m_feature.browser, QStringLiteral("WeChat-2")));
    QVERIFY(!rowWithKey(*m_feature.browser, QStringLiteral("WeChat-3")));
    const QMap<QString, int> rowsBefore = rowCounts(*m_feature.browser);
    for (const QString &key : keptFiles) {
        QVERIFY2(rowsBefore.value(key) > 0, qPrintable(key));
    }
    const Found before = found();
    const Found erased = tick();
    // An attachment row to be erased whole is ticked whole, whatever its conversations' rows made
    // of it.
    for (const QString &key : keptFiles) {
        QTreeWidget *tree = treeOf(*m_feature.browser);
        QTreeWidgetItem *item = rowWithKey(*m_feature.browser, key);
        QVERIFY(item);
        tree->scrollToItem(item);
        auto *box = qobject_cast<CStrangeCheckbox *>(tree->itemWidget(item, 0));
        QVERIFY(box);
        if (box->checkState() != Qt::Checked) {
            QTest::mouseClick(box, Qt::LeftButton);
        }
        QCOMPARE(box->checkState(), Qt::Checked);
    }
    eraseNow(keptFiles);
    m_window.confirm(m_feature, level);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);

    QStringList operations = eraseOperations();
    // The attachment rows with a file ticked post their erase after their category's; the cleared
    // ones post nothing.
    QMap<QString, int> filesGiven;
    for (const QString &entry : fileOperations) {
        const QString given = entry.section(QLatin1Char('='), 1);
        bool number = false;
        const int count = given.toInt(&number);
        filesGiven.insert(entry.section(QLatin1Char('='), 0, 0), number ? count : rowsBefore.value(given));
    }
    QStringList expected = {QStringLiteral("Messages:DeleteSeletedRecode"),
                            QStringLiteral("Photos:DeleteSeletedRecode"), QStringLiteral("Notes:DeleteSeletedRecode")};
    for (const char *operation : {"Messages:DeleteSelectedAttachments", "Notes:DeleteSelectedAttachments"}) {
        if (filesGiven.contains(QLatin1String(operation))) {
            expected << QLatin1String(operation);
        }
    }
    expected << QStringLiteral("WeChat:DeleteSeletedRecode") << QStringLiteral("WeChat:DeleteSeletedRecode");
    if (filesGiven.contains(QStringLiteral("WeChat:DeleteSelectedAttachments"))) {
        expected << QStringLiteral("WeChat:DeleteSelectedAttachments");
    }
    QCOMPARE(operations, expected);
    const std::vector<SimControl::EraseRecord> log = SimControl::eraseLog();
    std::vector<std::vector<int32_t>> weChatFlags;
    for (const SimControl::EraseRecord &record : log) {
        const QString operation = QString::fromStdString(record.operation);
        if (operation == QLatin1String("WeChat:DeleteSeletedRecode")) {
            weChatFlags.push_back(record.selected);
        } else if (operation.endsWith(QLatin1String("DeleteSelectedAttachments"))) {
            QCOMPARE(int(record.given), filesGiven.value(operation));
        }
    }
    QCOMPARE(int(weChatFlags.size()), 2);
    // WeChat: the whole conversation hands in every message item selected, the deleted ones that
    // this mode does not list included; the single bubble's conversation hands in that one message
    // alone selected. The two accounts' jobs run in no fixed order.
    const QStringList weChatTicks = erased.value(QStringLiteral("wechat"));
    const int wholeMessages = int(std::count_if(weChatTicks.begin(), weChatTicks.end(), [](const QString &key) {
        return key.startsWith(QLatin1String("0|"));
    }));
    QVERIFY(wholeMessages > 1);
    std::vector<int32_t> whole = weChatFlags.at(0);
    std::vector<int32_t> single = weChatFlags.at(1);
    if (std::count(whole.begin(), whole.end(), 1) != long(whole.size())) {
        std::swap(whole, single);
    }
    QVERIFY(int(whole.size()) > wholeMessages);
    QCOMPARE(std::count(whole.begin(), whole.end(), 1), long(whole.size()));
    QVERIFY(int(single.size()) > secondAccountSelected);
    QCOMPARE(std::count(single.begin(), single.end(), 1), long(secondAccountSelected));

    QCOMPARE(eraseRunJobs(), jobsAfterErases(operations, passes));
    QCOMPARE(pagesSeen(visited), runPages(passes));
    QVERIFY(allTabsEnabled(m_window.view()));
    QVERIFY(!MainView::m_bIsRestarting);
    QVERIFY(m_window.runDialogs().isEmpty());

    // Done, and a new scan: what was ticked is gone, everything else is still there.
    QTest::mouseClick(child<QPushButton>(pages()->widget(9), "pushButton_done"), Qt::LeftButton);
    QCOMPARE(page(), 0);
    SimControl::clearStartedJobs();
    scan();
    endScan();
    Found after = found();
    // The second account's attachments, erased whole, are messages of its conversations as well.
    const int weChatFiles = keptFiles.contains(QStringLiteral("WeChat Attachment-2"))
        ? rowsBefore.value(QStringLiteral("WeChat Attachment-2"))
        : 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QStringList left = it.value();
        for (const QString &text : erased.value(it.key())) {
            left.removeOne(text);
        }
        QVERIFY2(left.size() < it.value().size(), qPrintable(it.key()));
        if (it.key() == QLatin1String("wechat") && weChatFiles > 0) {
            QStringList &shown = after[it.key()];
            for (const QString &text : qAsConst(shown)) {
                QVERIFY2(left.removeOne(text), qPrintable(text));
            }
            QCOMPARE(left.size(), weChatFiles);
            QVERIFY(std::all_of(left.begin(), left.end(),
                                [](const QString &text) { return text.startsWith(QLatin1String("1|")); }));
            continue;
        }
        QCOMPARE(after.value(it.key()), left);
    }
    // The rows no tick touched show what they showed; the attachment rows left whole are gone.
    // The erased message conversation and note take their own files along, the others stay
    // when their row was cleared; the first account's WeChat attachments are left out, as a
    // conversation erased whole takes its files along too.
    QMap<QString, int> rowsAfter = rowCounts(*m_feature.browser);
    for (const QString &key : keptFiles) {
        QCOMPARE(rowsAfter.value(key, 0), 0);
    }
    for (const QString &key : {QStringLiteral("SMS Attachment"), QStringLiteral("Memo Attachment")}) {
        if (!keptFiles.contains(key)) {
            const int files = rowsAfter.value(key);
            QVERIFY2(files > 0 && files < rowsBefore.value(key), qPrintable(key));
        }
    }
    QMap<QString, int> untouched = rowsBefore;
    QStringList touched = {
        QStringLiteral("Message"),        QStringLiteral("Photo & Video"),    QStringLiteral("Note"),
        QStringLiteral("SMS Attachment"), QStringLiteral("Memo Attachment"),  QStringLiteral("WeChat"),
        QStringLiteral("WeChat-2"),       QStringLiteral("WeChat Attachment")};
    touched << keptFiles;
    for (const QString &key : touched) {
        untouched.remove(key);
        rowsAfter.remove(key);
    }
    QCOMPARE(rowsAfter, untouched);
}

void TestPrivateDataRun::weChatErasedAsTicked_data()
{
    QTest::addColumn<QStringList>("opened");  // rows whose pages are opened before the erase
    QTest::addColumn<QStringList>("cleared"); // rows whose boxes are cleared
    QTest::addColumn<bool>("bubbles");        // a text and a call cleared in the first account's page

    const QString message = QStringLiteral("Message");
    const QString second = QStringLiteral("WeChat-2");
    const QString secondFiles = QStringLiteral("WeChat Attachment-2");
    QTest::newRow("every box as the scan leaves it") << QStringList() << QStringList() << false;
    QTest::newRow("no page opened, only Message cleared") << QStringList() << QStringList{message} << false;
    QTest::newRow("both accounts' pages opened")
        << QStringList{QStringLiteral("WeChat"), second, QStringLiteral("WeChat Attachment"), secondFiles}
        << QStringList{message} << false;
    QTest::newRow("second account's boxes cleared")
        << QStringList() << QStringList{message, second, secondFiles} << false;
    QTest::newRow("a text and a call cleared in a conversation") << QStringList() << QStringList{message} << true;
}

// What the WeChat rows show ticked is what the erase takes, whether or not a page was opened: the
// phone's own selection flags, mixed on the demo phone, decide nothing. A conversation ticked whole
// goes whole, its deleted messages and the kinds the page leaves out included; one with bubbles
// cleared keeps exactly those and what the page does not list of it.
void TestPrivateDataRun::weChatErasedAsTicked()
{
    QFETCH(QStringList, opened);
    QFETCH(QStringList, cleared);
    QFETCH(bool, bubbles);
    ZmScanResultView *browser = m_feature.browser;

    scan();
    endScan();
    QVERIFY(rowWithKey(*browser, QStringLiteral("WeChat-2")));
    const QMap<QString, int> rowsBefore = rowCounts(*browser);
    const WeChatListed before = weChatListed(*browser);
    QCOMPARE(before.messages.size(), 2);
    QCOMPARE(before.files.size(), 2);
    const Held phoneBefore = held(Category::WeChat);
    const Held messagesBefore = held(Category::Messages);
    Held listedConversations;
    QVector<QSharedPointer<WeChatSession>> secondAccount;
    {
        QMutexLocker locker(&Data().ListMutex());
        for (const WeChatAccount &account : qAsConst(Data().m_obLWeChatAccount)) {
            const Held items = phoneItems(account.vSessions);
            listedConversations.deleted += items.deleted;
            listedConversations.existing += items.existing;
        }
        secondAccount = Data().m_obLWeChatAccount.at(1).vSessions;
    }

    for (const QString &key : opened) {
        clickRow(*browser, rowWithKey(*browser, key));
    }
    for (const QString &key : cleared) {
        clearBox(key);
    }
    // What the phone is to keep of the conversations the scan listed, and the rescan to list.
    Held kept;
    QStringList keptMessages;
    QStringList keptFiles;
    QMap<QString, int> rowsAfter = {{QStringLiteral("WeChat"), 0}, {QStringLiteral("WeChat Attachment"), 0}};
    if (cleared.contains(QStringLiteral("WeChat-2"))) {
        kept = phoneItems(secondAccount);
        keptMessages = before.messages.at(1);
        keptFiles = before.files.at(1);
        rowsAfter = {{QStringLiteral("WeChat"), rowsBefore.value(QStringLiteral("WeChat-2"))},
                     {QStringLiteral("WeChat Attachment"), rowsBefore.value(QStringLiteral("WeChat Attachment-2"))}};
    }
    if (bubbles) {
        QSharedPointer<WeChatSession> conversation;
        clearTextAndCall(&conversation, &keptMessages);
        QVERIFY(!QTest::currentTestFailed());
        const Held items = phoneItems({conversation});
        kept = {items.deleted, items.existing - conversation->vWeChatMsgs.size() + 2};
        rowsAfter[QStringLiteral("WeChat")] = 1;
    }
    QVERIFY(!QTest::currentTestFailed());
    keptMessages.sort();
    keptFiles.sort();

    eraseToTheEnd();
    if (QTest::currentTestFailed()) {
        return;
    }
    QTest::mouseClick(child<QPushButton>(pages()->widget(9), "pushButton_done"), Qt::LeftButton);
    QCOMPARE(page(), 0);

    scan();
    endScan();
    const WeChatListed after = weChatListed(*browser);
    QCOMPARE(after.allMessages(), keptMessages);
    QCOMPARE(after.allFiles(), keptFiles);
    QCOMPARE(held(Category::WeChat),
             (Held{phoneBefore.deleted - listedConversations.deleted + kept.deleted,
                   phoneBefore.existing - listedConversations.existing + kept.existing}));
    // The messages stay with their box cleared; with it ticked, no existing message is left.
    if (cleared.contains(QStringLiteral("Message"))) {
        QCOMPARE(held(Category::Messages), messagesBefore);
    } else {
        QCOMPARE(held(Category::Messages).existing, 0);
    }
    QMap<QString, int> weChatRows;
    const QMap<QString, int> rows = rowCounts(*browser);
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        if (row.key().startsWith(QLatin1String("WeChat"))) {
            weChatRows.insert(row.key(), row.value());
        }
    }
    QCOMPARE(weChatRows, rowsAfter);
    if (opened.isEmpty() && cleared == QStringList{QStringLiteral("Message")} && !bubbles) {
        treeOf(*browser)->scrollToItem(rowWithKey(*browser, QStringLiteral("WeChat Attachment")));
        saveScreenIfAsked(m_window.view(), QStringLiteral("private_wechat_rescan.png"));
    }
}

void TestPrivateDataRun::weChatFileOneChoice_data()
{
    QTest::addColumn<QString>("action");
    // Conversations that stay whole ("account|name") and listed messages that stay while the
    // rest of their conversation goes ("account|name|kind[|file]"); every other listed message
    // goes, and a conversation of which something stays keeps its unlisted items too.
    QTest::addColumn<QStringList>("whole");
    QTest::addColumn<QStringList>("kept");
    const QString work = QStringLiteral("Work 工作群");
    QTest::newRow("Mum's voice bubble cleared")
        << QStringLiteral("mum voice") << QStringList() << QStringList{QStringLiteral("0|Mum|34")};
    QTest::newRow("Report.PDF tile cleared, WeChat-1 opened afterwards")
        << QStringLiteral("report tile") << QStringList()
        << QStringList{QStringLiteral("0|%1|100049|Report.PDF").arg(work)};
    QTest::newRow("Team's row cleared") << QStringLiteral("team row") << QStringList{QStringLiteral("1|Team")}
                                        << QStringList();
    QTest::newRow("every bubble of Mum cleared")
        << QStringLiteral("mum bubbles") << QStringList{QStringLiteral("0|Mum")} << QStringList();
    QTest::newRow("Report.PDF tile cleared while Ahmed is shown")
        << QStringLiteral("report tile, Ahmed shown") << QStringList()
        << QStringList{QStringLiteral("0|%1|100049|Report.PDF").arg(work)};
    QTest::newRow("WeChat-2 cleared, then WeChat Attachment-2 ticked")
        << QStringLiteral("second account's files") << QStringList{QStringLiteral("1|Zhang")}
        << QStringList{QStringLiteral("1|Lena|1")};
    QTest::newRow("every box as the scan leaves it") << QString() << QStringList() << QStringList();
}

// A WeChat picture, video, voice or file message is one choice, whether it is cleared as a bubble
// of its conversation or as a tile of its account's attachment page: what stays on the phone and
// what the next scan lists follow that one choice, and the row of its conversation and the boxes
// show it before the erase.
void TestPrivateDataRun::weChatFileOneChoice()
{
    QFETCH(QString, action);
    QFETCH(QStringList, whole);
    QFETCH(QStringList, kept);
    ZmScanResultView *browser = m_feature.browser;

    scan();
    endScan();
    QVERIFY(rowWithKey(*browser, QStringLiteral("WeChat-2")));
    const Held phoneBefore = held(Category::WeChat);
    // What the phone is to keep and the next scan to list, from the rows' words.
    Held expected = phoneBefore;
    QStringList keptMessages;
    QStringList keptFiles;
    {
        QMutexLocker locker(&Data().ListMutex());
        QHash<quint64, QString> messageKeys;
        QSet<quint64> keptIds;
        for (int account = 0; account < Data().m_obLWeChatAccount.size(); ++account) {
            for (const QSharedPointer<WeChatSession> &session : Data().m_obLWeChatAccount.at(account).vSessions) {
                const Held items = phoneItems({session});
                const bool keptWhole = whole.contains(QStringLiteral("%1|%2").arg(account).arg(shownName(*session)));
                int listedKept = 0;
                for (const QSharedPointer<WeChatSMSBase> &message : qAsConst(session->vWeChatMsgs)) {
                    messageKeys.insert(message->nID, weChatMessageKey(*session, *message));
                    if (keptWhole || kept.contains(messageLabel(account, *session, *message))) {
                        ++listedKept;
                        keptIds.insert(message->nID);
                        keptMessages << weChatMessageKey(*session, *message);
                    }
                }
                // Every item of a listed conversation leaves unless it or its conversation stays.
                expected.deleted -= items.deleted;
                expected.existing -= items.existing;
                if (keptWhole) {
                    expected.deleted += items.deleted;
                    expected.existing += items.existing;
                } else if (listedKept > 0) {
                    expected.deleted += items.deleted;
                    expected.existing += items.existing - session->vWeChatMsgs.size() + listedKept;
                }
            }
        }
        for (const WeChatAccountAttachment &entry : browser->m_obLWeChatAttachPhoto) {
            for (const PHOTO_INFO &photo : entry.obLPhotos) {
                if (keptIds.contains(quint64(photo.nID))) {
                    keptFiles << QStringLiteral("%1|%2|%3").arg(photo.strName).arg(photo.llTime).arg(photo.nType);
                }
            }
        }
        // Every label of the rows names a message the scan listed.
        int labelled = 0;
        for (int account = 0; account < Data().m_obLWeChatAccount.size(); ++account) {
            for (const QSharedPointer<WeChatSession> &session : Data().m_obLWeChatAccount.at(account).vSessions) {
                for (const QSharedPointer<WeChatSMSBase> &message : qAsConst(session->vWeChatMsgs)) {
                    labelled += kept.contains(messageLabel(account, *session, *message)) ? 1 : 0;
                }
            }
        }
        QCOMPARE(labelled, kept.size());
    }
    keptMessages.sort();
    keptFiles.sort();

    const QString work = QStringLiteral("Work 工作群");
    if (action == QLatin1String("mum voice") || action == QLatin1String("mum bubbles")) {
        ZmWechatView *page = showConversation(0, QStringLiteral("Mum"));
        QVERIFY(page);
        const QList<WeChatContentShow *> bubbles = bubblesTopDown(page);
        QCOMPARE(bubbles.size(), 2);
        // The voice message is the older one, at the top.
        clickBubbleBox(page, bubbles.first());
        if (action == QLatin1String("mum bubbles")) {
            clickBubbleBox(page, bubbles.last());
        }
        QVERIFY(!QTest::currentTestFailed());
        auto *table = page->findChild<QTableWidget *>(QStringLiteral("table_Rough"));
        QCOMPARE(rowBox(table, conversationRow(0, QStringLiteral("Mum")))->checkState(),
                 action == QLatin1String("mum voice") ? Qt::PartiallyChecked : Qt::Unchecked);
        QCOMPARE(browser->weChatAttachmentBox->checkState(), Qt::PartiallyChecked);
    } else if (action.startsWith(QLatin1String("report tile"))) {
        const bool ahmedShown = action.endsWith(QLatin1String("Ahmed shown"));
        ZmWechatView *page = nullptr;
        if (ahmedShown) {
            // The page opens on its first conversation, Ahmed's.
            clickRow(*browser, rowWithKey(*browser, QStringLiteral("WeChat")));
            page = browser->m_pWechatView;
            QVERIFY(page);
            QCOMPARE(conversationRow(0, QStringLiteral("Ahmed")), 0);
        } else {
            QVERIFY(!browser->m_pWechatView);
        }
        clickWeChatFile(0, QStringLiteral("Report.PDF"));
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(browser->weChatAttachmentBox->checkState(), Qt::PartiallyChecked);
        QCOMPARE(browser->weChatBox->checkState(), Qt::PartiallyChecked);
        const int workRow = conversationRow(0, work);
        if (ahmedShown) {
            // Work's row follows without being shown.
            auto *table = page->findChild<QTableWidget *>(QStringLiteral("table_Rough"));
            QTRY_VERIFY(rowBox(table, workRow));
            QCOMPARE(rowBox(table, workRow)->checkState(), Qt::PartiallyChecked);
        } else {
            page = showConversation(0, work);
            QVERIFY(page);
            auto *table = page->findChild<QTableWidget *>(QStringLiteral("table_Rough"));
            QCOMPARE(rowBox(table, workRow)->checkState(), Qt::PartiallyChecked);
            // Report.PDF is Work's newest message, at the bottom, and its bubble shows it cleared.
            QVERIFY(!bubbleTicked(bubblesTopDown(page).last()));
            QVERIFY(bubbleTicked(bubblesTopDown(page).first()));
            if (action == QLatin1String("report tile")) {
                saveScreenIfAsked(m_window.view(), QStringLiteral("private_wechat_report_bubble.png"));
                clickRow(*browser, rowWithKey(*browser, QStringLiteral("WeChat Attachment")));
                saveScreenIfAsked(m_window.view(), QStringLiteral("private_wechat_report_tile.png"));
            }
        }
    } else if (action == QLatin1String("team row")) {
        ZmWechatView *page = showConversation(1, QStringLiteral("Team"));
        QVERIFY(page);
        auto *table = page->findChild<QTableWidget *>(QStringLiteral("table_Rough"));
        clickBox(rowBox(table, conversationRow(1, QStringLiteral("Team"))));
        // Its file's tile follows: the second account's attachments are partly ticked.
        QCOMPARE(browser->weChatAttachmentBoxList.value(0)->checkState(), Qt::PartiallyChecked);
    } else if (action == QLatin1String("second account's files")) {
        clearBox(QStringLiteral("WeChat-2"));
        CStrangeCheckbox *files = browser->weChatAttachmentBoxList.value(0);
        QVERIFY(files);
        QCOMPARE(files->checkState(), Qt::Unchecked);
        QTest::mouseClick(files, Qt::LeftButton);
        QCOMPARE(files->checkState(), Qt::Checked);
        QCOMPARE(browser->weChatBoxList.value(0)->checkState(), Qt::PartiallyChecked);
    }
    QVERIFY(!QTest::currentTestFailed());

    eraseToTheEnd();
    if (QTest::currentTestFailed()) {
        return;
    }
    QTest::mouseClick(child<QPushButton>(pages()->widget(9), "pushButton_done"), Qt::LeftButton);
    QCOMPARE(page(), 0);
    scan();
    endScan();
    const WeChatListed after = weChatListed(*browser);
    QCOMPARE(after.allMessages(), keptMessages);
    QCOMPARE(after.allFiles(), keptFiles);
    QCOMPARE(held(Category::WeChat), expected);
}

void TestPrivateDataRun::fileStaysWithItsConversation_data()
{
    QTest::addColumn<QString>("action");
    // What stays of the four categories; every other listed conversation (note) and file of them
    // goes. "<Category>|*" is every listed one, "Message|+files" every listed conversation whose
    // messages hold a file.
    QTest::addColumn<QStringList>("stays");
    QTest::addColumn<QStringList>("filesKept");
    // Every file of the holder the row's action leaves partial (stays names it first): its box is
    // clicked once, which ticks it with all of them, and the first file of filesKept is then
    // cleared again. Empty: no such click.
    QTest::addColumn<QStringList>("holderFiles");
    const QString bjorn = QStringLiteral("Message|+1 (555) 0110");
    const QStringList bjornFiles{QStringLiteral("Message|IMG_0204.JPG"), QStringLiteral("Message|IMG_0213.JPG")};
    const QStringList noahFiles{QStringLiteral("Kik|Noah|listed"), QStringLiteral("Kik|Noah|deleted")};
    QTest::newRow("Björn cleared") << QStringLiteral("bjorn") << QStringList{bjorn} << bjornFiles << QStringList();
    QTest::newRow("Björn cleared, his files opened")
        << QStringLiteral("bjorn, files opened") << QStringList{bjorn} << bjornFiles << QStringList();
    QTest::newRow("Björn cleared, one of his files ticked")
        << QStringLiteral("bjorn, one file ticked") << QStringList{bjorn}
        << QStringList{QStringLiteral("Message|IMG_0213.JPG")} << QStringList();
    QTest::newRow("the 2026-01-15 message file cleared")
        << QStringLiteral("message file") << QStringList{QStringLiteral("Message|+1 (555) 0113")}
        << QStringList{QStringLiteral("Message|IMG_0243.JPG")}
        << QStringList{QStringLiteral("Message|IMG_0234.JPG"), QStringLiteral("Message|IMG_0243.JPG")};
    QTest::newRow("the Message Attachment box cleared")
        << QStringLiteral("message files box") << QStringList{QStringLiteral("Message|+files")}
        << QStringList{QStringLiteral("Message|*")} << QStringList();
    QTest::newRow("one of Trip to Kyoto's files cleared")
        << QStringLiteral("note file") << QStringList{QStringLiteral("Note|Trip to Kyoto 京都")}
        << QStringList{QStringLiteral("Note|kyoto1.jpg")}
        << QStringList{QStringLiteral("Note|kyoto1.jpg"), QStringLiteral("Note|kyoto2.jpg")};
    QTest::newRow("file3_5.jpg of Work group cleared")
        << QStringLiteral("whatsapp file") << QStringList{QStringLiteral("WhatsApp|Work group")}
        << QStringList{QStringLiteral("WhatsApp|file3_5.jpg")} << QStringList();
    QTest::newRow("the file of Noah's listed message cleared")
        << QStringLiteral("kik listed file") << QStringList{QStringLiteral("Kik|Noah")}
        << QStringList{QStringLiteral("Kik|Noah|listed")} << noahFiles;
    QTest::newRow("the file of Noah's deleted message cleared, Noah shown")
        << QStringLiteral("kik deleted file, Noah shown") << QStringList{QStringLiteral("Kik|Noah")}
        << QStringList{QStringLiteral("Kik|Noah|deleted")} << noahFiles;
    QTest::newRow("the Note box cleared: Receipt's file goes")
        << QStringLiteral("note box") << QStringList{QStringLiteral("Note|*")}
        << QStringList{QStringLiteral("Note|kyoto1.jpg"), QStringLiteral("Note|kyoto2.jpg"),
                       QStringLiteral("Note|sketch.png")}
        << QStringList();
    QTest::newRow("the Message box cleared, then the Message Attachment box ticked")
        << QStringLiteral("message box, then files") << QStringList{QStringLiteral("Message|*")} << QStringList()
        << QStringList();
    QTest::newRow("every box as the scan leaves it") << QString() << QStringList() << QStringList() << QStringList();
}

// A conversation (note) is erased with every file its messages hold: a file the user cleared keeps
// its conversation, and a conversation the user cleared keeps its files, each of which can still be
// ticked to go alone. A cleared conversation's box shows partial while any of its files goes.
// Judged by what the next scan lists and what the phone holds.
void TestPrivateDataRun::fileStaysWithItsConversation()
{
    QFETCH(QString, action);
    QFETCH(QStringList, stays);
    QFETCH(QStringList, filesKept);
    QFETCH(QStringList, holderFiles);
    ZmScanResultView *browser = m_feature.browser;
    const Category categories[] = {Category::Messages, Category::Notes, Category::WhatsApp, Category::Kik};
    const QList<Holder> holders{eMessages, eNotes, eWhatsApp, eKik};

    scan();
    endScan();
    // What stays, from the rows' words, and what the phone is to keep.
    QStringList staying;
    QStringList keptFiles;
    Held expected[4];
    for (Holder holder : holders) {
        const QString category = QLatin1String(kHolderNames[holder]);
        const QList<ListedHolder> listed = listedHolders(*browser, holder);
        QVERIFY(!listed.isEmpty());
        expected[holder] = held(categories[holder]);
        for (const ListedHolder &entry : listed) {
            const bool keep = stays.contains(entry.label) || stays.contains(category + QStringLiteral("|*"))
                || (entry.holdsFiles && stays.contains(category + QStringLiteral("|+files")));
            if (keep) {
                staying << entry.label;
            } else {
                expected[holder].deleted -= entry.items.deleted;
                expected[holder].existing -= entry.items.existing;
            }
        }
        const QStringList files = fileLabels(*browser, holder);
        QVERIFY(!files.isEmpty());
        for (const QString &file : files) {
            if (filesKept.contains(file) || filesKept.contains(category + QStringLiteral("|*"))) {
                keptFiles << file;
            }
        }
    }
    // Every name of the row is one the scan listed.
    for (const QString &label : stays) {
        QVERIFY2(label.endsWith(QLatin1Char('*')) || label.endsWith(QLatin1String("+files")) || staying.contains(label),
                 qPrintable(label));
    }
    for (const QString &label : filesKept) {
        QVERIFY2(label.endsWith(QLatin1Char('*')) || keptFiles.contains(label), qPrintable(label));
    }
    staying.sort();
    keptFiles.sort();

    const auto rowState = [this](Holder holder, const QString &label) {
        QTableWidget *table = openHolders(holder);
        const int row = holderRow(holder, label);
        ZmStyleTabelWidgetCheckBox *box = table && row >= 0 ? rowBox(table, row) : nullptr;
        // No state at all for a row that cannot be found: every comparison fails.
        return box ? box->checkState() : static_cast<Qt::CheckState>(-1);
    };
    const QString bjorn = QStringLiteral("Message|+1 (555) 0110");
    if (action.startsWith(QLatin1String("bjorn"))) {
        QTableWidget *table = openHolders(eMessages);
        QVERIFY(table);
        const int row = holderRow(eMessages, bjorn);
        QVERIFY(row >= 0);
        table->scrollToItem(table->item(row, 1));
        QTRY_VERIFY(rowBox(table, row));
        clickBox(rowBox(table, row));
        QCOMPARE(rowBox(table, row)->checkState(), Qt::Unchecked);
        QCOMPARE(browser->msgAttachmentBox->checkState(), Qt::PartiallyChecked);
        if (action != QLatin1String("bjorn")) {
            clickRow(*browser, rowWithKey(*browser, QStringLiteral("SMS Attachment")));
            PhotoView *page = browser->m_pMsgAttachmentView;
            QVERIFY(page);
            const QStringList labels = fileLabels(*browser, eMessages);
            for (const QString &file :
                 {QStringLiteral("Message|IMG_0204.JPG"), QStringLiteral("Message|IMG_0213.JPG")}) {
                EraseImageControls *tile = tileOf(page, browser->m_obLMsgAttachPhoto, labels.indexOf(file));
                QVERIFY(tile);
                QVERIFY2(!tile->getCheckboxState(), qPrintable(file));
            }
        }
        if (action == QLatin1String("bjorn, one file ticked")) {
            clickFile(eMessages, QStringLiteral("Message|IMG_0204.JPG"));
            QCOMPARE(rowState(eMessages, bjorn), Qt::PartiallyChecked);
        }
    } else if (action == QLatin1String("message file")) {
        // The scan opens the Message page: it is built when the file is cleared.
        QTRY_VERIFY(browser->m_pMessageView);
        clickFile(eMessages, QStringLiteral("Message|IMG_0243.JPG"));
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(browser->msgBox->checkState(), Qt::PartiallyChecked);
        QCOMPARE(browser->msgAttachmentBox->checkState(), Qt::PartiallyChecked);
        const QString owner = QStringLiteral("Message|+1 (555) 0113");
        QCOMPARE(rowState(eMessages, owner), Qt::PartiallyChecked);
        QTableWidget *table = openHolders(eMessages);
        const int row = holderRow(eMessages, owner);
        table->scrollToItem(table->item(row, 1));
        saveScreenIfAsked(m_window.view(), QStringLiteral("private_message_file_cleared.png"));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(table->model()->index(row, 3)).center());
        saveScreenIfAsked(m_window.view(), QStringLiteral("private_message_conversation_cleared.png"));
    } else if (action == QLatin1String("message files box")) {
        clearBox(QStringLiteral("SMS Attachment"));
        QCOMPARE(browser->msgBox->checkState(), Qt::PartiallyChecked);
        for (const ListedHolder &entry : listedHolders(*browser, eMessages)) {
            QCOMPARE(rowState(eMessages, entry.label), entry.holdsFiles ? Qt::Unchecked : Qt::Checked);
        }
    } else if (action.endsWith(QLatin1String(" file"))) {
        // The file is cleared first; the conversation's page is opened only afterwards.
        const Holder holder = action.startsWith(QLatin1String("note")) ? eNotes
            : action.startsWith(QLatin1String("whatsapp"))             ? eWhatsApp
                                                                       : eKik;
        clickFile(holder, filesKept.first());
        QVERIFY(!QTest::currentTestFailed());
        CStrangeCheckbox *boxes[] = {browser->msgBox, browser->noteBox, browser->whatsAppBox, browser->kikBox};
        QCOMPARE(boxes[holder]->checkState(), Qt::PartiallyChecked);
        QCOMPARE(rowState(holder, stays.first()), Qt::PartiallyChecked);
    } else if (action == QLatin1String("kik deleted file, Noah shown")) {
        QTableWidget *table = openHolders(eKik);
        QVERIFY(table);
        const int row = holderRow(eKik, QStringLiteral("Kik|Noah"));
        QTRY_VERIFY(rowBox(table, row));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualRect(table->model()->index(row, 2)).center());
        clickFile(eKik, QStringLiteral("Kik|Noah|deleted"));
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(rowState(eKik, QStringLiteral("Kik|Noah")), Qt::PartiallyChecked);
    } else if (action == QLatin1String("note box")) {
        clearBox(QStringLiteral("Note"));
        QCOMPARE(browser->noteAttachmentBox->checkState(), Qt::PartiallyChecked);
    } else if (action == QLatin1String("message box, then files")) {
        clearBox(QStringLiteral("Message"));
        // Every message file belongs to a listed conversation.
        QCOMPARE(browser->msgAttachmentBox->checkState(), Qt::Unchecked);
        treeOf(*browser)->scrollToItem(rowWithKey(*browser, QStringLiteral("SMS Attachment")));
        QTest::mouseClick(browser->msgAttachmentBox, Qt::LeftButton);
        QCOMPARE(browser->msgAttachmentBox->checkState(), Qt::Checked);
        // The conversations stay clear, but their files go.
        QCOMPARE(browser->msgBox->checkState(), Qt::PartiallyChecked);
    }
    QVERIFY(!QTest::currentTestFailed());
    if (!holderFiles.isEmpty()) {
        // The holder left partial by the file cleared: one click on its box ticks it with all its
        // files, the cleared one too; that file is then cleared again for the erase.
        const QString owner = stays.first();
        const QString cleared = filesKept.first();
        const Holder holder = holderOf(owner);
        for (const QString &file : holderFiles) {
            QVERIFY2(fileTicked(holder, file) == (file != cleared), qPrintable(file));
        }
        QTableWidget *table = openHolders(holder);
        QVERIFY(table);
        const int row = holderRow(holder, owner);
        QVERIFY(row >= 0);
        table->scrollToItem(table->item(row, 1));
        QTRY_VERIFY(rowBox(table, row));
        QCOMPARE(rowBox(table, row)->checkState(), Qt::PartiallyChecked);
        clickBox(rowBox(table, row));
        QCOMPARE(rowBox(table, row)->checkState(), Qt::Checked);
        for (const QString &file : holderFiles) {
            QVERIFY2(fileTicked(holder, file), qPrintable(file));
        }
        clickFile(holder, cleared);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(!fileTicked(holder, cleared));
        QCOMPARE(rowState(holder, owner), Qt::PartiallyChecked);
    }
    QVERIFY(!QTest::currentTestFailed());

    eraseToTheEnd();
    if (QTest::currentTestFailed()) {
        return;
    }
    QTest::mouseClick(child<QPushButton>(pages()->widget(9), "pushButton_done"), Qt::LeftButton);
    QCOMPARE(page(), 0);
    scan();
    endScan();
    QStringList stayed;
    QStringList filesLeft;
    for (Holder holder : holders) {
        for (const ListedHolder &entry : listedHolders(*browser, holder)) {
            stayed << entry.label;
        }
        filesLeft += fileLabels(*browser, holder);
        QCOMPARE(held(categories[holder]), expected[holder]);
    }
    stayed.sort();
    filesLeft.sort();
    QCOMPARE(stayed, staying);
    QCOMPARE(filesLeft, keptFiles);
}

// Stop while the backup runs: back on the start page with the tabs on, no load run, nothing kept.
void TestPrivateDataRun::stopDuringTheBackupLeavesTheScan()
{
    SimControl::setStepDelay(kStoppablePaceMs);
    QTest::mouseClick(mainWindowTabs(m_window.view())->GetTabBtnPointer(eErasePrivateDataModel), Qt::LeftButton);
    QTRY_COMPARE(m_window.view()->GetCurrentModelIndex(), int(eErasePrivateDataModel));
    QTest::mouseClick(child<ZmCustomNOButton>(m_feature.start, "pushButton_scan"), Qt::LeftButton);
    QCOMPARE(page(), 2);
    clickAnswering(ZmMessageBox::eYes, child<ZmCustomNOButton>(m_feature.browser, "pushButton_2"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 0, kRunTimeoutMs);
    QVERIFY(allTabsEnabled(m_window.view()));
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QCOMPARE(page(), 0);
    QCOMPARE(startedJobs(), QStringList{QStringLiteral("Backup")});
    QVERIFY(!m_feature.browser->IsShow());
    QMutexLocker locker(&Data().ListMutex());
    QVERIFY(Data().m_obLSmsSession.isEmpty());
    QVERIFY(Data().m_obLPhotoInfo.isEmpty());
}

// A scan, Back, a new scan stopped while the first loads report (before WeChat's), and Erase Now:
// the run erases only what the stopped scan showed and left ticked, none of the first scan's WeChat
// conversations (ticked there by default), and a rescan finds every WeChat message again.
void TestPrivateDataRun::stoppedScanErasesNothingOfAnEarlierOne()
{
    scan();
    endScan();
    const QStringList weChatBefore = found().value(QStringLiteral("wechat"));
    QVERIFY(!weChatBefore.isEmpty());
    clickAnswering(ZmMessageBox::eYes, child<ZmCustomNOButton>(m_feature.browser, "btnBack"));
    QCOMPARE(page(), 0);

    SimControl::clearStartedJobs();
    SimControl::setLoadDelay(500);
    QSignalSpy messagesLoaded(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadSMSData);
    QTest::mouseClick(child<ZmCustomNOButton>(m_feature.start, "pushButton_scan"), Qt::LeftButton);
    QCOMPARE(page(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(messagesLoaded.count() >= 1, kRunTimeoutMs);
    clickAnswering(ZmMessageBox::eYes, child<ZmCustomNOButton>(m_feature.browser, "pushButton_2"));
    QTRY_VERIFY(child<ZmCustomNOButton>(m_feature.browser, "btnBack")->isEnabled());
    SimControl::setLoadDelay(-1);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QVERIFY(!startedJobs().contains(QStringLiteral("WeChat:LoadData")));
    QCOMPARE(rowCounts(*m_feature.browser).value(QStringLiteral("WeChat")), 0);
    QVERIFY(!rowWithKey(*m_feature.browser, QStringLiteral("WeChat-2")));

    // The message rows left as the scan ticked them.
    eraseToTheEnd();
    if (QTest::currentTestFailed()) {
        return;
    }
    const QStringList operations = eraseOperations();
    QVERIFY(operations.contains(QStringLiteral("Messages:DeleteSeletedRecode")));
    QVERIFY2(operations.filter(QStringLiteral("WeChat:")).isEmpty(), qPrintable(operations.join(QLatin1Char(' '))));
    QVERIFY(eraseRunJobs().filter(QStringLiteral("WeChat")).isEmpty());

    QTest::mouseClick(child<QPushButton>(pages()->widget(9), "pushButton_done"), Qt::LeftButton);
    QCOMPARE(page(), 0);
    scan();
    endScan();
    QCOMPARE(found().value(QStringLiteral("wechat")), weChatBefore);
}

// The loads have all reported and the result waits to be presented: in the note page the user
// clears every note. The presented result shows the note box clear, as its records are; the run
// posts no note erase, the erasing page does not list notes, and a rescan finds every note again.
void TestPrivateDataRun::boxClearedWhileTheResultWaitsStaysClear()
{
    ZmScanResultView *browser = m_feature.browser;
    QTest::mouseClick(mainWindowTabs(m_window.view())->GetTabBtnPointer(eErasePrivateDataModel), Qt::LeftButton);
    QTRY_COMPARE(m_window.view()->GetCurrentModelIndex(), int(eErasePrivateDataModel));
    // The wait ends only when the test shortens it.
    browser->SetResultWaitInterval(3600000);
    QTest::mouseClick(child<ZmCustomNOButton>(m_feature.start, "pushButton_scan"), Qt::LeftButton);
    QCOMPARE(page(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(browser->m_bAllTaskFinished, kRunTimeoutMs);
    QTRY_VERIFY(ScanIsOverFlag);
    QVERIFY(!browser->m_bResultPresented);
    const QStringList notes = found().value(QStringLiteral("notes"));
    QVERIFY(notes.size() > 1);

    QTreeWidget *tree = treeOf(*browser);
    QTreeWidgetItem *noteRow = rowWithKey(*browser, QStringLiteral("Note"));
    QVERIFY(noteRow && !noteRow->isDisabled());
    tree->scrollToItem(noteRow);
    const int labelX = tree->columnViewportPosition(2) + tree->columnWidth(2) / 2;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(labelX, tree->visualItemRect(noteRow).center().y()));
    QVERIFY(browser->m_pNoteView && browser->m_pNoteView->isVisible());
    QTableWidget *table = browser->m_pNoteView->findChild<QTableWidget *>();
    QVERIFY(table);
    QTRY_COMPARE(builtRows(table).size(), notes.size());
    for (int row : builtRows(table)) {
        table->scrollToItem(table->item(row, 2));
        clickBox(rowBox(table, row));
    }
    const auto tickedNotes = [] {
        QMutexLocker locker(&Data().ListMutex());
        return int(std::count_if(Data().m_obLNoteSession.cbegin(), Data().m_obLNoteSession.cend(),
                                 [](const STNoteSession &note) { return note.bIsChecked; }));
    };
    QCOMPARE(tickedNotes(), 0);
    QCOMPARE(browser->noteBox->checkState(), Qt::Unchecked);
    QVERIFY(!browser->m_bResultPresented);

    browser->SetResultWaitInterval(0);
    QTRY_VERIFY(browser->m_bResultPresented);
    QCOMPARE(browser->noteBox->checkState(), Qt::Unchecked);
    QCOMPARE(browser->msgBox->checkState(), Qt::Checked);
    QCOMPARE(tickedNotes(), 0);

    // What the erasing page lists as being erased.
    QStringList listed;
    connect(pages(), &QStackedWidget::currentChanged, this, [this, &listed](int index) {
        if (index != 4) {
            return;
        }
        for (QLabel *label : pages()->widget(4)->findChild<CEraseDataWid *>()->findChildren<QLabel *>()) {
            if (label->objectName().isEmpty() && !label->text().isEmpty()) {
                listed << label->text();
            }
        }
    });
    eraseToTheEnd();
    // The page's spy goes before the test can end: it writes into a list of this function.
    disconnect(pages(), &QStackedWidget::currentChanged, this, nullptr);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QStringList operations = eraseOperations();
    QVERIFY(operations.contains(QStringLiteral("Messages:DeleteSeletedRecode")));
    QVERIFY2(!operations.contains(QStringLiteral("Notes:DeleteSeletedRecode")),
             qPrintable(operations.join(QLatin1Char(' '))));
    QVERIFY(listed.contains(QStringLiteral("Message")));
    QVERIFY2(!listed.contains(QStringLiteral("Note")), qPrintable(listed.join(QLatin1String(", "))));

    QTest::mouseClick(child<QPushButton>(pages()->widget(9), "pushButton_done"), Qt::LeftButton);
    QCOMPARE(page(), 0);
    scan();
    endScan();
    QCOMPARE(found().value(QStringLiteral("notes")), notes);
}

void TestPrivateDataRun::leavingTheTabWithAResultAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("left");
    QTest::newRow("No: the result stays") << int(ZmMessageBox::eNo) << false;
    QTest::newRow("Yes: the tab is left") << int(ZmMessageBox::eYes) << true;
}

// With the result shown, another tab asks first; leaving starts the feature afresh.
void TestPrivateDataRun::leavingTheTabWithAResultAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, left);
    scan();
    endScan();
    QTRY_VERIFY(allTabsEnabled(m_window.view()));
    QVERIFY(m_feature.browser->IsShow());
    const int shownBefore = ModalScript::ShownDialogs().size();
    clickAnswering(answer, mainWindowTabs(m_window.view())->GetTabBtnPointer(eEraseAllDataModel));
    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs().mid(shownBefore);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text,
             QStringLiteral("If you leave, the scanning result won't be saved. Are you sure you want to leave?"));
    QCOMPARE(m_window.view()->GetCurrentModelIndex(), left ? int(eEraseAllDataModel) : int(eErasePrivateDataModel));
    if (!left) {
        QCOMPARE(page(), 2);
        QVERIFY(m_feature.browser->IsShow());
        return;
    }
    // Back on the tab, the feature starts afresh and asks nothing.
    QTest::mouseClick(mainWindowTabs(m_window.view())->GetTabBtnPointer(eErasePrivateDataModel), Qt::LeftButton);
    QCOMPARE(m_window.view()->GetCurrentModelIndex(), int(eErasePrivateDataModel));
    QCOMPARE(ModalScript::ShownDialogs().size(), shownBefore + 1);
    QCOMPARE(page(), 0);
    QVERIFY(!m_feature.browser->IsShow());
    QMutexLocker locker(&Data().ListMutex());
    QVERIFY(Data().m_obLSmsSession.isEmpty());
}

namespace {

enum Phase { eRecordErase, eRestore, eFill };
// eStopAfterFailedErase: the first record erase fails, and the Stop comes before the next starts.
enum Interruption { eStop, eStopAfterFailedErase, eRemoval, eFailure, eOneCategoryFails, eCategoryUnreachable, eNoJob };

} // namespace

void TestPrivateDataRun::interruptedRun_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("interruption");
    QTest::addColumn<int>("endPage"); // -1: the device connection page

    // The first erase has told of removed records at its first progress notice when the Stop comes,
    // and is cut at that notice.
    QTest::newRow("record erase, stopped at the first erase's first progress notice")
        << int(eRecordErase) << int(eStop) << 7;
    QTest::newRow("record erase, stopped after a failed first erase")
        << int(eRecordErase) << int(eStopAfterFailedErase) << 7;
    QTest::newRow("record erase, device removed") << int(eRecordErase) << int(eRemoval) << -1;
    // A failed record erase: the restore, the restart and the fill passes run, then the failure page.
    QTest::newRow("record erase, failure code") << int(eRecordErase) << int(eFailure) << 8;
    QTest::newRow("record erase, one category fails") << int(eRecordErase) << int(eOneCategoryFails) << 8;
    // A category whose records cannot be reached was not erased either.
    QTest::newRow("record erase, a category's manager gone") << int(eRecordErase) << int(eCategoryUnreachable) << 8;
    QTest::newRow("record erase, the library gives no job") << int(eRecordErase) << int(eNoJob) << 8;
    QTest::newRow("restore, stopped") << int(eRestore) << int(eStop) << 7;
    QTest::newRow("restore, device removed") << int(eRestore) << int(eRemoval) << -1;
    QTest::newRow("restore, failure code") << int(eRestore) << int(eFailure) << 8;
    QTest::newRow("fill, stopped") << int(eFill) << int(eStop) << 7;
    QTest::newRow("fill, device removed") << int(eFill) << int(eRemoval) << -1;
    QTest::newRow("fill, failure code") << int(eFill) << int(eFailure) << 8;
}

// Each job of a run, stopped by the user, cut off by the removed device or failing, ends the run
// on a page the user can leave: the stopped, failed or finished page with the tabs on, or the
// connection page with the feature back on its start page.
void TestPrivateDataRun::interruptedRun()
{
    QFETCH(int, phase);
    QFETCH(int, interruption);
    QFETCH(int, endPage);

    const bool stopped = interruption == eStop || interruption == eStopAfterFailedErase;
    const QString stoppedDeletion = interruption == eStopAfterFailedErase ? QStringLiteral("failed")
                                                                          : QStringLiteral("success");
    const SimControl::Job job = phase == eRestore ? SimControl::Job::Restore : SimControl::Job::FillData;
    if (interruption == eRemoval && phase == eRecordErase) {
        SimControl::setEraseProgressSteps(3);
        SimControl::setEraseDetachAfter(2);
    } else if (interruption == eRemoval) {
        SimControl::setDetachAfter(job, 2);
    } else if (interruption == eFailure && phase == eRecordErase) {
        SimControl::setEraseFailure(-36);
    } else if (interruption == eOneCategoryFails) {
        SimControl::setCategoryEraseFailure(SimControl::Category::Notes, 5);
    } else if (interruption == eFailure) {
        SimControl::setFailure(job, 7);
    }
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    scan();
    endScan();
    tick();
    if (interruption == eStop && phase == eRecordErase) {
        // Every conversation: the messages' erase removes a third of them before its first progress
        // notice.
        tickBox(QStringLiteral("Message"));
    }
    eraseNow();
    const Held messagesBefore = held(Category::Messages);
    const Held notesBefore = held(Category::Notes);
    // The note files the scan listed, and those the erase is given: the ticked note's and the
    // deleted note's.
    const QStringList noteFiles = fileLabels(*m_feature.browser, eNotes);
    QStringList noteFilesTicked;
    for (int file = 0; file < noteFiles.size(); ++file) {
        if (m_feature.browser->m_obLNoteAttachPhoto.at(file).bIsChecked) {
            noteFilesTicked << noteFiles.at(file);
        }
    }
    QVERIFY(!noteFilesTicked.isEmpty());
    QVERIFY(noteFilesTicked.size() < noteFiles.size());
    if (interruption == eCategoryUnreachable) {
        SimControl::setNullCategoryManager(Category::Notes, true);
    } else if (interruption == eNoJob) {
        SimControl::setNullPrivateJob(Category::Notes, SimControl::PrivateOp::DeleteSelected, true);
    }
    // A Stop during the record erases comes while the worker is held in the first erase's notice:
    // its first removal, or its failure.
    std::unique_ptr<WorkerGate> firstErase;
    if (stopped && phase == eRecordErase) {
        SimControl::setEraseProgressSteps(2);
        if (interruption == eStop) {
            firstErase = std::make_unique<WorkerGate>(&CTaskCallback::signalEraseRemovedRecords);
        } else {
            SimControl::setCategoryEraseFailure(Category::Messages, 5);
            firstErase = std::make_unique<WorkerGate>(&CTaskCallback::signalEraseJobFailed);
        }
    }
    m_window.confirm(m_feature, 0);
    if (!stopped) {
        // A failure's box, or one that reaches a page before the removal does.
        ModalScript::PushAnswer(ZmMessageBox::eOK);
    }

    if (stopped) {
        if (phase == eRecordErase) {
            QCOMPARE(page(), 4);
            QVERIFY(firstErase->reached());
        } else if (phase == eRestore) {
            SimControl::setStepDelay(30);
            QTRY_VERIFY_WITH_TIMEOUT(page() == 5, kRunTimeoutMs);
        } else {
            SimControl::setStepDelay(30);
            QTRY_VERIFY_WITH_TIMEOUT(fillReports.count() >= 2, kRunTimeoutMs);
            QCOMPARE(page(), 6);
        }
        clickAnswering(phase == eFill ? ZmMessageBox::eOK : ZmMessageBox::eYes,
                       child<QPushButton>(pages()->currentWidget(), "pushButton_2"));
        QCOMPARE(page(), 7);
        // Only a run whose one erase failed deleted nothing; the restore and the fill come after
        // every record erase.
        QCOMPARE(deletionPicture(pages()->widget(7)), stoppedDeletion);
        firstErase.reset();
    }

    if (endPage < 0) {
        QTRY_VERIFY_WITH_TIMEOUT(m_window.view()->GetCurrentModelIndex() == eDeviceConnectModel, kRunTimeoutMs);
    } else {
        // Pages 7, 8 and 9 end a run: stopped, failed, finished.
        QTRY_VERIFY_WITH_TIMEOUT(page() >= 7, kRunTimeoutMs);
    }
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    QVERIFY(!MainView::m_bIsRestarting);
    if (endPage < 0) {
        QCOMPARE(page(), 0);
        QVERIFY(!anyTabEnabled(m_window.view()));
        SimControl::attach(0);
        QTRY_COMPARE(m_window.view()->GetCurrentModelIndex(), int(eOneKeyClearModel));
        QVERIFY(allTabsEnabled(m_window.view()));
        return;
    }
    QCOMPARE(page(), endPage);
    QVERIFY(allTabsEnabled(m_window.view()));
    if (phase == eRecordErase && stopped) {
        // The held erase went no further, and the erases queued behind it never started; the
        // picture stayed.
        QTRY_VERIFY_WITH_TIMEOUT(CController::GetInstance()->IsWorkerIdle(), kRunTimeoutMs);
        const std::vector<SimControl::EraseRecord> log = SimControl::eraseLog();
        QCOMPARE(int(log.size()), 1);
        QCOMPARE(QString::fromStdString(log.front().operation), QStringLiteral("Messages:DeleteSeletedRecode"));
        QCOMPARE(log.front().cancelled, interruption == eStop);
        QCOMPARE(log.front().erased > 0, interruption == eStop);
        QCOMPARE(deletionPicture(pages()->widget(7)), stoppedDeletion);
        // The phone lost only the messages erased before the cut.
        const Held messagesAfter = held(Category::Messages);
        if (interruption == eStop) {
            QVERIFY(messagesAfter.deleted + messagesAfter.existing < messagesBefore.deleted + messagesBefore.existing);
            QVERIFY(messagesAfter.existing > 0);
        } else {
            QCOMPARE(messagesAfter, messagesBefore);
        }
    }
    if (phase == eRecordErase && !stopped) {
        // The failed erase ends nothing early: the restore, the restart and both fill passes ran.
        QCOMPARE(eraseRunJobs(), jobsAfterErases(eraseOperations(), 2));
        QVERIFY(m_window.runDialogs().isEmpty());
    }
    // What the phone is to keep of the note files.
    QStringList noteFilesLeft = noteFiles;
    if (interruption == eCategoryUnreachable || interruption == eNoJob) {
        // The note's erase ran nowhere; the erase of its files is a job of its own, which runs
        // with the ticked files whenever the category's manager can be reached.
        QCOMPARE(held(Category::Notes), notesBefore);
        QStringList noteOperations;
        for (const SimControl::EraseRecord &record : SimControl::eraseLog()) {
            const QString operation = QString::fromStdString(record.operation);
            if (operation.startsWith(QLatin1String("Notes:"))) {
                noteOperations << operation;
                QCOMPARE(int(record.given), noteFilesTicked.size());
                QCOMPARE(int(record.erased), noteFilesTicked.size());
            }
        }
        if (interruption == eNoJob) {
            QCOMPARE(noteOperations, QStringList{QStringLiteral("Notes:DeleteSelectedAttachments")});
            for (const QString &file : noteFilesTicked) {
                noteFilesLeft.removeOne(file);
            }
        } else {
            QCOMPARE(noteOperations, QStringList());
        }
    }
    // The page's own button leads back to the start page.
    const char *leave = endPage == 7 ? "pushButton" : endPage == 8 ? "pushButton_home" : "pushButton_done";
    QPushButton *button = child<QPushButton>(pages()->widget(endPage), leave);
    QVERIFY2(button, leave);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(page(), 0);
    if (interruption == eCategoryUnreachable || interruption == eNoJob) {
        // A rescan lists the note files the phone kept.
        SimControl::setNullCategoryManager(Category::Notes, false);
        scan();
        endScan();
        QStringList listed = fileLabels(*m_feature.browser, eNotes);
        listed.sort();
        noteFilesLeft.sort();
        QCOMPARE(listed, noteFilesLeft);
    }
}

// The screens of a High run: start, browser, confirmation, erase progress, restart, fill, finished.
void TestPrivateDataRun::screenshots()
{
    if (qEnvironmentVariableIsEmpty("ORLIX_SCREENSHOT_DIR")) {
        QSKIP("screenshots are taken only when ORLIX_SCREENSHOT_DIR is set");
    }
    SimControl::setRestartTimings(5, 2000, 5);
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    scan(QStringLiteral("private_run_1_start.png"));
    endScan();
    QTRY_VERIFY(allTabsEnabled(m_window.view()));
    // The browser with the ticks made: the second WeChat account's row and page are shown last.
    tick();
    saveScreenIfAsked(m_window.view(), QStringLiteral("private_run_2_browser.png"));
    eraseNow();
    SimControl::setStepDelay(60);
    SimControl::setEraseProgressSteps(10);
    m_window.confirm(m_feature, 0, QStringLiteral("private_run_3_confirm.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 4, kRunTimeoutMs);
    saveScreenIfAsked(m_window.view(), QStringLiteral("private_run_4_erasing.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 5, kRunTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(MainView::m_bIsRestarting, kRunTimeoutMs);
    saveScreenIfAsked(m_window.view(), QStringLiteral("private_run_5_restart.png"));
    QTRY_VERIFY_WITH_TIMEOUT(fillReports.count() >= 6, kRunTimeoutMs);
    saveScreenIfAsked(m_window.view(), QStringLiteral("private_run_6_fill.png"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kRunTimeoutMs);
    saveScreenIfAsked(m_window.view(), QStringLiteral("private_run_7_finished.png"));
}

QTEST_MAIN(TestPrivateDataRun)
#include "tst_privatedatarun.moc"
