// Moving through the category tree: the row clicked and the viewer page it opens, created when first needed.

#include "ZmScanResultView.h"
#include "ui_ZmScanResultView.h"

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
#include "CommonModule/ResultBrowser/ZmScanResultViewParts.h"
#include "MainView.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QMutexLocker>
#include <QTreeWidgetItem>

using ZmScanResultViewParts::Data;

namespace {

// A row key and the page it opens when its category has records. Keys are matched by their
// beginning, in table order, so a longer key comes before the shorter key it begins with.
struct PageRoute
{
    // Compared with QLatin1String, so each prefix must be plain Latin-1 text; a key that only
    // begins with the prefix still matches.
    const char *prefix;
    // Called by TreeItemClicked while it holds the list lock, so it must only read. Some entries
    // test the browser's converted attachment lists rather than the loaded lists; the load reports
    // also write those converted lists under that lock.
    bool (*hasRecords)(const ZmScanResultView &view);
    // Passed to AddWidgetByType, whose switch builds or shows the page for it.
    ZmScanResultView::DataType type;
};

// 'WhatsApp Attachment' precedes 'WhatsApp' so an attachment row is never taken for the
// conversation row. The WeChat keys are tested after this table because their rows can carry an
// account number.
const PageRoute kPageRoutes[] = {
    {"Message", [](const ZmScanResultView &) { return !Data().m_obLSmsSession.isEmpty(); }, ZmScanResultView::eMessage},
    {"SMS Attachment", [](const ZmScanResultView &view) { return !view.m_obLMsgAttachPhoto.isEmpty(); },
     ZmScanResultView::eMessageAttachment},
    {"Photo & Video", [](const ZmScanResultView &) { return !Data().m_obLPhotoInfo.isEmpty(); },
     ZmScanResultView::ePhotoAndVideo},
    {"Call History", [](const ZmScanResultView &) { return !Data().m_obLCallLogSession.isEmpty(); },
     ZmScanResultView::eCallHistory},
    {"Contact", [](const ZmScanResultView &) { return !Data().m_obAddressBookManager.m_obLContactInfo.isEmpty(); },
     ZmScanResultView::eContact},
    {"Note", [](const ZmScanResultView &) { return !Data().m_obLNoteSession.isEmpty(); }, ZmScanResultView::eNote},
    {"Memo Attachment", [](const ZmScanResultView &view) { return !view.m_obLNoteAttachPhoto.isEmpty(); },
     ZmScanResultView::eNoteAttachment},
    {"Bookmark", [](const ZmScanResultView &) { return !Data().m_obLBookmark.isEmpty(); }, ZmScanResultView::eBookmark},
    {"Safari History", [](const ZmScanResultView &) { return !Data().m_obLSafariHistory.isEmpty(); },
     ZmScanResultView::eSafariHistory},
    {"Calendar", [](const ZmScanResultView &) { return !Data().m_obLCalendarInfo.isEmpty(); },
     ZmScanResultView::eCalendar},
    {"Safari Cache", [](const ZmScanResultView &) { return !Data().m_obLSafariCache.isEmpty(); },
     ZmScanResultView::eSafariCache},
    {"Safari Cookie", [](const ZmScanResultView &) { return !Data().m_obLSafariCookie.isEmpty(); },
     ZmScanResultView::eSafariCookie},
    {"Voice Memo", [](const ZmScanResultView &) { return !Data().m_obLVoiceMemo.isEmpty(); },
     ZmScanResultView::eVoiceMemo},
    {"WhatsApp Attachment", [](const ZmScanResultView &view) { return !view.m_obLWhatsAppAttachPhoto.isEmpty(); },
     ZmScanResultView::eWhatsAppAttachment},
    {"WhatsApp", [](const ZmScanResultView &) { return !Data().m_obLWhatsApp.isEmpty(); }, ZmScanResultView::eWhatsApp},
    // The loaded messages, not the converted conversations.
    {"Viber", [](const ZmScanResultView &) { return !Data().m_obLViberSms.isEmpty(); }, ZmScanResultView::eViber},
    {"LINE", [](const ZmScanResultView &) { return !Data().m_obLLineSms.isEmpty(); }, ZmScanResultView::eLine},
    {"Kik", [](const ZmScanResultView &) { return !Data().m_obLKikSms.isEmpty(); }, ZmScanResultView::eKik},
    {"MKik Attachment", [](const ZmScanResultView &view) { return !view.m_obLKikAttachPhoto.isEmpty(); },
     ZmScanResultView::eKikAttachment},
};

// TreeItemClicked tests these in this order. The two prefixes come before the shorter keys they
// begin with: 'WeChat Attachment-2' also begins with 'WeChat Attachment'. The last key is compared
// whole, because every other WeChat key begins with it.
const char kWeChatAttachmentOfAccountPrefix[] = "WeChat Attachment-";
const char kWeChatAttachmentKey[] = "WeChat Attachment";
const char kWeChatOfAccountPrefix[] = "WeChat-";
const char kWeChatKey[] = "WeChat";

// The number that follows prefix in key; 0 when the rest is no number.
int NumberAfter(const QString &key, const char *prefix)
{
    // E.g. 'WeChat-2' with prefix 'WeChat-' gives 2, and 'WeChat-x' gives 0.
    return key.mid(int(qstrlen(prefix))).toInt();
}

bool IsOn(const CStrangeCheckbox *box)
{
    // A partly ticked box counts as on, and a missing box counts as off.
    return box && box->checkState() != Qt::Unchecked;
}

} // namespace

// Matches the row's key against kPageRoutes in table order, then against the WeChat keys, and
// opens the first match whose list has records. Reached from user clicks and from OpenFirstRow.
void ZmScanResultView::TreeItemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    // A disabled row's category has not reported yet or has no records: its list may still be
    // written by the loader, so no page is built over it.
    if (!item || !m_bLoadTaskPosted || !(item->flags() & Qt::ItemIsEnabled)) {
        return;
    }
    // Deselects every other top-level row, and keeps this row selected only when its label shows a
    // count above zero.
    SetTreeWidgetElseactItemSelectState(ui->treeWidget_Scan_Type, item, false);
    // Once set, NoBodyClickedTree and OpenFirstRow leave the view alone, so a row the user chose
    // stays open.
    m_pCurrentItem = item;

    // Column 3 carries the key matched below; the visible count sits in the label in column 2.
    const QString key = item->text(3);
    CGlobalData &data = Data();
    // The emptiness checks read lists that the load reports write under this lock. It is released
    // before any page is built; on the paths that open nothing, the locker's destructor releases
    // it.
    QMutexLocker locker(&data.ListMutex());
    for (const PageRoute &route : kPageRoutes) {
        if (key.startsWith(QLatin1String(route.prefix))) {
            if (route.hasRecords(*this)) {
                locker.unlock();
                AddWidgetByType(route.type);
                return;
            }
        }
    }
    if (key.startsWith(QLatin1String(kWeChatAttachmentOfAccountPrefix))) {
        // Rows are numbered from 1, while position 0 of m_obLWeChatAttachPhoto is account 0.
        // 'WeChat Attachment-3' sets the index to 2, the third account. A key with no number gives
        // -1, which the range test rejects.
        m_nWechatIndex = qint16(NumberAfter(key, kWeChatAttachmentOfAccountPrefix) - 1);
        // Checks the position first so that at() is never given an index outside the list.
        const bool hasRecords = m_nWechatIndex >= 0 && m_nWechatIndex < m_obLWeChatAttachPhoto.size()
            && !m_obLWeChatAttachPhoto.at(m_nWechatIndex).obLPhotos.isEmpty();
        locker.unlock();
        if (hasRecords) {
            AddWidgetByType(eWeChatAttachmentOfAccount);
        }
        // Returns even without records, so an account attachment key never reaches the shorter
        // keys tested below.
        return;
    }
    if (key.startsWith(QLatin1String(kWeChatAttachmentKey))) {
        // Account 0's tiles are the first entry. Testing isEmpty first keeps first() off an empty
        // list.
        if (!m_obLWeChatAttachPhoto.isEmpty() && !m_obLWeChatAttachPhoto.first().obLPhotos.isEmpty()) {
            locker.unlock();
            AddWidgetByType(eWeChatAttachment);
            return;
        }
    }
    if (key.startsWith(QLatin1String(kWeChatOfAccountPrefix))) {
        // The offset maps the key onto m_obLWechatView, which holds accounts from 1 onward:
        // 'WeChat-3' gives 1, the page of account 2. No records are checked here, because
        // AddWidgetByType shows nothing for a position that has no page.
        m_nWechatIndex = qint16(NumberAfter(key, kWeChatOfAccountPrefix) - 2);
        locker.unlock();
        AddWidgetByType(eWeChatOfAccount);
        return;
    }
    // Matched exactly. Account 0 opens only when it still has conversations after the scan's
    // filter.
    if (key == QLatin1String(kWeChatKey) && !data.m_obLWeChatAccount.isEmpty()
        && !data.m_obLWeChatAccount.first().vSessions.isEmpty()) {
        locker.unlock();
        AddWidgetByType(eWeChat);
    }
}

// Applies selected to every top-level row except item. Item itself is only ever selected, and only
// when its label shows a count above zero.
void ZmScanResultView::SetTreeWidgetElseactItemSelectState(QTreeWidget *tree, QTreeWidgetItem *item,
                                                           const bool &selected)
{
    if (!tree) {
        return;
    }
    // Reads the count from a label such as 'Message(12)': open is 7 and close is 10, so mid(8, 2)
    // gives 12. Without parentheses both indexes are -1, mid(0, -1) returns the whole label, and
    // toInt gives 0 unless the label is a number.
    int count = 0;
    if (item) {
        const QString label = item->text(2);
        const int open = label.indexOf(QLatin1Char('('));
        const int close = label.indexOf(QLatin1Char(')'));
        count = label.mid(open + 1, close - open - 1).toInt();
    }
    // Only top-level rows are visited; child rows keep their selection.
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem *other = tree->topLevelItem(row);
        if (other != item) {
            if (other->isSelected() != selected) {
                other->setSelected(selected);
            }
        } else if (count > 0) {
            other->setSelected(true);
        }
    }
}

void ZmScanResultView::PlacePage(QWidget *page)
{
    // Sized to the pane before it enters the layout, so it starts at the pane's size.
    page->setGeometry(0, 0, ui->widget_2->width(), ui->widget_2->height());
    // Pages accumulate in m_pViewLayout. AddWidgetByType hides all of them before showing one, so
    // only one is visible at a time.
    m_pViewLayout->addWidget(page);
}

namespace {

// Shows page, first creating it with make when it does not exist yet: placed by place, its report
// and the browser's category signal connected, then filled by fill, all before it is first shown.
template <class Page, class Make, class Place, class Wire, class Fill>
Page *OpenPage(Page *&page, Make make, Place place, Wire wire, Fill fill)
{
    // page is the browser's own pointer field, taken by reference. The new page is stored there,
    // and later calls only show it.
    if (!page) {
        page = make();
        place(page);
        // Wiring comes before filling, so any signal the page emits while it loads already reaches
        // the browser's slots.
        wire(page);
        fill(page);
    }
    // Shown on every call, because AddWidgetByType has hidden every page beforehand.
    page->show();
    return page;
}

} // namespace

// Hides all pages, then builds the page for type on first use through OpenPage and shows it.
// TreeItemClicked has already checked that the category has records. The per-account WeChat types
// read m_nWechatIndex, which TreeItemClicked set.
void ZmScanResultView::AddWidgetByType(DataType type)
{
    // Includes the per-account WeChat pages, so only the page opened below is visible.
    HideAllChildView();
    CGlobalData *data = CGlobalData::GetInstance();
    QWidget *pane = ui->widget_2;
    // Every page is created with the scan's mode, which is read once here for all branches. The
    // make lambdas capture by reference; that is valid because OpenPage calls them before this
    // method returns.
    const int eraseType = m_nEraseType;
    auto place = [this](QWidget *page) { PlacePage(page); };
    // Used by the pages that read their list when first filled rather than when made.
    auto loadStartData = [](auto *page) { page->LoadStartData(); };
    // A page that fills itself from its records' flags when it is made.
    auto asMade = [](auto *) {};
    using Self = ZmScanResultView;

    switch (type) {
    case eMessage:
        OpenPage(
            m_pMessageView, [&] { return new MessageView(eraseType, &data->m_obLSmsSession, pane); }, place,
            [this](MessageView *page) {
                connect(page, &MessageView::checkCheckSignal, this, &Self::synchronizeMsgCheckSlot);
                connect(this, &Self::checkBoxChangeMessageSignal, page, &MessageView::receiveLeftCheckBoxState);
                // Ties this conversation page to eMessageFiles, the same group that the SMS
                // attachment page reports its ticked tiles to, and that SlotScanMsgFinished builds
                // from the attachments' owner ids.
                LinkOwnerPage(eMessageFiles, page);
            },
            loadStartData);
        break;
    case eMessageAttachment:
        // Shows the browser's converted copy, m_obLMsgAttachPhoto, not the loaded accessory list.
        // SlotScanMsgFinished rebuilds that copy under the list lock.
        OpenPage(
            m_pMsgAttachmentView, [&] { return new PhotoView(eraseType, &m_obLMsgAttachPhoto, pane); }, place,
            [this](PhotoView *page) {
                // PhotoView's checkCheckSignal and receiveLeftCheckBoxState each have two
                // overloads. The single-argument forms serve the single-list attachment pages; the
                // two-argument forms serve the per-account WeChat attachment pages.
                connect(page, qOverload<int>(&PhotoView::checkCheckSignal), this,
                        &Self::synchronizeSMSAttachmentCheckSlot);
                connect(this, &Self::checkBoxChangeSMSAttachmentSignal, page,
                        qOverload<bool>(&PhotoView::receiveLeftCheckBoxState));
                // Ticked tiles are reported by position and forwarded under eMessageFiles, the
                // group shared with the message page.
                connect(page, &PhotoView::recordsChanged, this,
                        [this](const QVector<int> &positions) { SlotFilesTicked(eMessageFiles, positions); });
            },
            asMade);
        break;
    case ePhotoAndVideo:
        OpenPage(
            m_pImageShowWid, [&] { return new CImageShowWid(eraseType, &data->m_obLPhotoInfo, pane); }, place,
            [this](CImageShowWid *page) {
                connect(page, &CImageShowWid::SlotStateChanged, this, &Self::synchronizePhotoCheckSlot);
                connect(this, &Self::checkBoxChangePhotoSignal, page, &CImageShowWid::slotCheckBoxSelectAll);
            },
            [this](CImageShowWid *page) {
                // The page takes the row box's state before InitData. A partly ticked box counts
                // as ticked.
                page->RefreshCheckBoxInit(IsOn(photoBox));
                page->InitData();
            });
        break;
    case eCallHistory:
        OpenPage(
            m_pCallLogView, [&] { return new CallLogView(eraseType, &data->m_obLCallLogSession, pane); }, place,
            [this](CallLogView *page) {
                connect(page, &CallLogView::checkCheckSignal, this, &Self::synchronizeCallHistoryCheckSlot);
                connect(this, &Self::checkBoxChangeCallHistorySignal, page, &CallLogView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eCalendar:
        OpenPage(
            m_pCalendarView, [&] { return new CallendarView(eraseType, &data->m_obLCalendarInfo, pane); }, place,
            [this](CallendarView *page) {
                connect(page, &CallendarView::checkCheckSignal, this, &Self::synchronizeCalendarCheckSlot);
                connect(this, &Self::checkBoxChangeCalendarSignal, page, &CallendarView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eContact:
        // The contact list was filtered by mode in SlotScanMsgFinished, because contacts report
        // together with the messages.
        OpenPage(
            m_pContactView,
            [&] { return new ContactView(eraseType, &data->m_obAddressBookManager.m_obLContactInfo, pane); }, place,
            [this](ContactView *page) {
                connect(page, &ContactView::checkCheckSignal, this, &Self::synchronizeContactCheckSlot);
                connect(this, &Self::checkBoxChangeContactSignal, page, &ContactView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eWhatsApp:
        OpenPage(
            m_pWhatsAppView, [&] { return new ZmOtherappView(3, eraseType, &data->m_obLWhatsApp, pane); }, place,
            [this](ZmOtherappView *page) {
                connect(page, &ZmOtherappView::checkCheckSignal, this, &Self::synchronizeWhatsAppCheckSlot);
                connect(this, &Self::checkBoxChangeWhatsAppSignal, page, &ZmOtherappView::receiveLeftCheckBoxState);
                LinkOwnerPage(eWhatsAppFiles, page);
            },
            loadStartData);
        break;
    case eWhatsAppAttachment:
        OpenPage(
            m_pWhatsAppAttachmentView, [&] { return new PhotoView(eraseType, &m_obLWhatsAppAttachPhoto, pane); }, place,
            [this](PhotoView *page) {
                connect(page, qOverload<int>(&PhotoView::checkCheckSignal), this,
                        &Self::synchronizeWhatsAppAttachmentCheckSlot);
                connect(this, &Self::checkBoxChangeWhatsAppAttachmentSignal, page,
                        qOverload<bool>(&PhotoView::receiveLeftCheckBoxState));
                connect(page, &PhotoView::recordsChanged, this,
                        [this](const QVector<int> &positions) { SlotFilesTicked(eWhatsAppFiles, positions); });
            },
            asMade);
        break;
    case eNote:
        // The note records themselves, so the page's ticks are the flags the erase step reads.
        OpenPage(
            m_pNoteView, [&] { return new Note(eraseType, &data->m_obLNoteSession, pane); }, place,
            [this](Note *page) {
                connect(page, &Note::checkCheckSignal, this, &Self::synchronizeNotesCheckSlot);
                connect(this, &Self::checkBoxChangeNotesSignal, page, &Note::receiveLeftCheckBoxState);
                LinkOwnerPage(eNoteFiles, page);
            },
            loadStartData);
        break;
    case eBookmark:
        OpenPage(
            m_pBookmarkView, [&] { return new BookMarkView(eraseType, &data->m_obLBookmark, pane); }, place,
            [this](BookMarkView *page) {
                connect(page, &BookMarkView::checkCheckSignal, this, &Self::synchronizeBookmarkCheckSlot);
                connect(this, &Self::checkBoxChangeBookmarkSignal, page, &BookMarkView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eSafariHistory:
        OpenPage(
            m_pSafariHistoryView, [&] { return new SafariHistory(eraseType, &data->m_obLSafariHistory, pane); }, place,
            [this](SafariHistory *page) {
                connect(page, &SafariHistory::checkCheckSignal, this, &Self::synchronizeSafariHistoryCheckSlot);
                connect(this, &Self::checkBoxChangeSafariHistorySignal, page, &SafariHistory::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eVoiceMemo:
        // A page made earlier shows the memos again when their number has changed since.
        if (m_pVoiceMemoView && m_pVoiceMemoView->DataIsChange()) {
            // Runs before OpenPage, which then only shows the existing page.
            m_pVoiceMemoView->LoadChangedData();
        }
        OpenPage(
            m_pVoiceMemoView, [&] { return new VoiceMemos(eraseType, &data->m_obLVoiceMemo, pane); }, place,
            [this](VoiceMemos *page) {
                connect(page, &VoiceMemos::checkCheckSignal, this, &Self::synchronizeVoiceMemoCheckSlot);
                connect(this, &Self::checkBoxChangeVoiceMemoSignal, page, &VoiceMemos::receiveLeftCheckBoxState);
            },
            [](VoiceMemos *page) {
                // A new page first lists every memo, then makes the same LoadChangedData call that
                // an existing page gets above.
                page->ShowAllVoiceMemo();
                page->LoadChangedData();
            });
        break;
    case eWeChat:
        // The page shows what its records hold: the box's clicks have written them already.
        OpenPage(
            m_pWechatView, [&] { return new ZmWechatView(eraseType, data->m_obLWeChatAccount, pane); }, place,
            [this](ZmWechatView *page) {
                connect(page, &ZmWechatView::checkCheckSignal, this, &Self::synchronizeWechatCheckSlot);
                connect(this, &Self::checkBoxChangeWechatSignal, page,
                        qOverload<bool>(&ZmWechatView::receiveLeftCheckBoxState));
                // messagesTicked goes to SlotWeChatMessagesTicked, the same slot the per-account
                // conversation pages use.
                connect(page, &ZmWechatView::messagesTicked, this, &Self::SlotWeChatMessagesTicked);
            },
            loadStartData);
        break;
    case eWeChatOfAccount:
        // QList::value returns null for a position outside the list, so a key number beyond the
        // pages made shows nothing.
        if (ZmWechatView *page = m_obLWechatView.value(m_nWechatIndex)) {
            // MakeWeChatAccountPages makes these pages hidden and empty. removeOne succeeds only
            // on the first open, so each page loads its data once.
            if (m_obLUnfilledWechatView.removeOne(page)) {
                page->LoadStartData();
            }
            page->show();
        }
        break;
    case eWeChatAttachment:
        // first() needs a non-empty list; with no accounts left after filtering, nothing opens.
        if (m_obLWeChatAttachPhoto.isEmpty()) {
            break;
        }
        OpenPage(
            m_pWechatAttachmentView,
            [&] { return new PhotoView(eraseType, &m_obLWeChatAttachPhoto.first().obLPhotos, pane); }, place,
            [this](PhotoView *page) {
                connect(page, qOverload<int>(&PhotoView::checkCheckSignal), this,
                        &Self::synchronizeWechatAttachmentCheckSlot);
                connect(this, &Self::checkBoxChangeWechatAttachmentSignal, page,
                        qOverload<bool>(&PhotoView::receiveLeftCheckBoxState));
                connect(page, &PhotoView::recordsChanged, this,
                        [this](const QVector<int> &positions) { SlotWeChatTilesTicked(0, positions); });
            },
            asMade);
        break;
    case eKik:
        OpenPage(
            m_pKikView, [&] { return new ZmOtherappView(0, eraseType, &m_obLKikApp, pane); }, place,
            [this](ZmOtherappView *page) {
                connect(page, &ZmOtherappView::checkCheckSignal, this, &Self::synchronizeKikCheckSlot);
                connect(this, &Self::checkBoxChangeKikSignal, page, &ZmOtherappView::receiveLeftCheckBoxState);
                LinkOwnerPage(eKikFiles, page);
            },
            loadStartData);
        break;
    case eSafariCache:
        OpenPage(
            m_pSafariCacheView, [&] { return new SafariCache(eraseType, &data->m_obLSafariCache, pane); }, place,
            [this](SafariCache *page) {
                connect(page, &SafariCache::checkCheckSignal, this, &Self::synchronizeSafariCacheCheckSlot);
                connect(this, &Self::checkBoxChangeSafariCacheSignal, page, &SafariCache::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eSafariCookie:
        OpenPage(
            m_pSafariCookieView, [&] { return new SafariCookie(eraseType, &data->m_obLSafariCookie, pane); }, place,
            [this](SafariCookie *page) {
                connect(page, &SafariCookie::checkCheckSignal, this, &Self::synchronizeSafariCookieCheckSlot);
                connect(this, &Self::checkBoxChangeSafariCookieSignal, page, &SafariCookie::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eNoteAttachment:
        OpenPage(
            m_pNoteAttachmentView, [&] { return new PhotoView(eraseType, &m_obLNoteAttachPhoto, pane); }, place,
            [this](PhotoView *page) {
                connect(page, qOverload<int>(&PhotoView::checkCheckSignal), this,
                        &Self::synchronizeNoteAttachmentCheckSlot);
                connect(this, &Self::checkBoxChangeNoteAttachmentSignal, page,
                        qOverload<bool>(&PhotoView::receiveLeftCheckBoxState));
                connect(page, &PhotoView::recordsChanged, this,
                        [this](const QVector<int> &positions) { SlotFilesTicked(eNoteFiles, positions); });
            },
            asMade);
        break;
    case eViber:
        OpenPage(
            m_pViberView, [&] { return new ZmOtherappView(2, eraseType, &m_obLViberApp, pane); }, place,
            [this](ZmOtherappView *page) {
                connect(page, &ZmOtherappView::checkCheckSignal, this, &Self::synchronizeViberCheckSlot);
                connect(this, &Self::checkBoxChangeViberSignal, page, &ZmOtherappView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eLine:
        OpenPage(
            m_pLineView, [&] { return new ZmOtherappView(1, eraseType, &m_obLLineApp, pane); }, place,
            [this](ZmOtherappView *page) {
                connect(page, &ZmOtherappView::checkCheckSignal, this, &Self::synchronizeLineCheckSlot);
                connect(this, &Self::checkBoxChangeLineSignal, page, &ZmOtherappView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eKikAttachment:
        OpenPage(
            m_pKikAttachmentView, [&] { return new PhotoView(eraseType, &m_obLKikAttachPhoto, pane); }, place,
            [this](PhotoView *page) {
                connect(page, qOverload<int>(&PhotoView::checkCheckSignal), this,
                        &Self::synchronizeKikAttachmentCheckSlot);
                connect(this, &Self::checkBoxChangeKikAttachmentSignal, page,
                        qOverload<bool>(&PhotoView::receiveLeftCheckBoxState));
                connect(page, &PhotoView::recordsChanged, this,
                        [this](const QVector<int> &positions) { SlotFilesTicked(eKikFiles, positions); });
            },
            asMade);
        break;
    case eWeChatAttachmentOfAccount: {
        // account counts from 1. Position 0 of m_obLWeChatAttachPhoto is account 0, shown by
        // m_pWechatAttachmentView, so slot account - 1 of m_obLWechatAttachmentView holds this
        // account's page. E.g. 'WeChat Attachment-3' gives account 2, slot 1 and tiles at position
        // 2.
        const int account = m_nWechatIndex;
        // The slots exist only after MakeWeChatAccountPages ran in mode 1. Without a slot or a
        // tile list for the account, nothing opens.
        if (account < 1 || account > m_obLWechatAttachmentView.size() || account >= m_obLWeChatAttachPhoto.size()) {
            break;
        }
        OpenPage(
            m_obLWechatAttachmentView[account - 1],
            [&] { return new PhotoView(eraseType, &m_obLWeChatAttachPhoto[account].obLPhotos, account, pane); }, place,
            [this, account](PhotoView *page) {
                connect(page, qOverload<int, int>(&PhotoView::checkCheckSignal), this,
                        &Self::synchronizeWechatAttachmentListCheckSlot);
                connect(this, &Self::checkBoxChangeWechatListAttachmentSignal, page,
                        qOverload<bool, int>(&PhotoView::receiveLeftCheckBoxState));
                connect(page, &PhotoView::recordsChanged, this,
                        [this, account](const QVector<int> &positions) { SlotWeChatTilesTicked(account, positions); });
            },
            asMade);
        break;
    }
    }
}

// Hides each page that has been created: the single pages, m_pScanningData and both per-account
// lists.
void ZmScanResultView::HideAllChildView()
{
    // Each pointer stays null until its page is first opened; null entries are skipped below.
    const QList<QWidget *> pages{
        m_pMessageView,       m_pMsgAttachmentView,    m_pImageShowWid,      m_pCallLogView,
        m_pCalendarView,      m_pContactView,          m_pWhatsAppView,      m_pWhatsAppAttachmentView,
        m_pNoteView,          m_pBookmarkView,         m_pSafariHistoryView, m_pVoiceMemoView,
        m_pWechatView,        m_pWechatAttachmentView, m_pKikView,           m_pSafariCacheView,
        m_pSafariCookieView,  m_pNoteAttachmentView,   m_pViberView,         m_pLineView,
        m_pKikAttachmentView, m_pScanningData};
    for (QWidget *page : pages) {
        if (page) {
            page->hide();
        }
    }
    for (ZmWechatView *page : qAsConst(m_obLWechatView)) {
        if (page) {
            page->hide();
        }
    }
    // Slots stay null until AddWidgetByType opens the account's attachment page.
    for (PhotoView *page : qAsConst(m_obLWechatAttachmentView)) {
        if (page) {
            page->hide();
        }
    }
}

// Opens the first enabled row automatically, once, unless a row is already open. It is called from
// FinishCategory when the running total first exceeds zero.
void ZmScanResultView::NoBodyClickedTree()
{
    // A row that is already open, chosen by the user or by an earlier automatic open, ends the
    // request.
    if (m_pCurrentItem) {
        return;
    }
    // The row is chosen now, so that reports queued behind this one do not change which row opens.
    m_pAutoOpenRow = GetTreeFirstEnableItem(ui->treeWidget_Scan_Type);
    // Set before the row test, so FinishCategory stops asking even when no row is enabled yet.
    m_bTreeAutoClicked = true;
    if (!m_pAutoOpenRow) {
        return;
    }
    QTreeWidgetItem *row = m_pAutoOpenRow;
    // Queued, so the open runs after the current report has finished refreshing the tree and
    // returned.
    QMetaObject::invokeMethod(
        this,
        [this, row] {
            // A reset of the scan cleared the row, or a later scan chose its own.
            if (m_pAutoOpenRow != row) {
                return;
            }
            m_pAutoOpenRow = nullptr;
            // The user went to another feature: this page is reset when its feature is entered
            // again, and until then nothing of it opens.
            if (!MainView::IsCurrentModel(m_nModelIndex)) {
                return;
            }
            OpenFirstRow(row);
        },
        Qt::QueuedConnection);
}

// Opens row through the same path as a user click. That path sets m_pCurrentItem, which blocks any
// later automatic open.
void ZmScanResultView::OpenFirstRow(QTreeWidgetItem *row)
{
    // A row the user opened meanwhile stays open.
    if (!row || m_pCurrentItem) {
        return;
    }
    TreeItemClicked(row, 0);
    // The click path selects the row only when its label shows a count above zero; here it is
    // selected in every case.
    row->setSelected(true);
}

// Returns the first top-level row that accepts clicks, the same flag TreeItemClicked tests, or
// null when there is none.
QTreeWidgetItem *ZmScanResultView::GetTreeFirstEnableItem(QTreeWidget *tree) const
{
    if (!tree) {
        return nullptr;
    }
    // Only top-level rows are searched, in tree order.
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = tree->topLevelItem(row);
        if (item->flags() & Qt::ItemIsEnabled) {
            return item;
        }
    }
    return nullptr;
}
