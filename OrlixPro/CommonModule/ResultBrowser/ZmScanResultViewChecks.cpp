// The check boxes of the categories: a click on a box, the viewers' reports that set it, and Erase Now.

#include "ZmScanResultView.h"
#include "ui_ZmScanResultView.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"

#include <QMutexLocker>

#include <numeric>

namespace {

// Gives every record in the list the same tick by writing through a non-const reference. An empty
// list is left as it is.
template <typename Record>
void WriteChecked(QList<Record> &records, bool checked)
{
    for (Record &record : records) {
        record.bIsChecked = checked;
    }
}

// Positions 0 to count - 1.
QVector<int> AllPositions(int count)
{
    // A count of 3 gives {0, 1, 2}, and 0 gives an empty vector. The followers then visit every
    // record of a category, or none.
    QVector<int> positions(count);
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

} // namespace

// Erase Now is turned off on any untick, and CheckEraseBtnIsSetDisabled only ever turns it on.
// Clearing it first and then re-testing every box leaves it on only while some listed box is still
// ticked or partial.
void ZmScanResultView::SetBoxFromClick(CStrangeCheckbox *box, bool checked)
{
    if (box) {
        box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    if (!checked) {
        ui->btnEraseNow->SetCustomButtonEnable(false);
    }
}

// Before the scan is over, this returns false and changes nothing, not even the box, so callers
// skip their linked follow-up. Otherwise it runs in order: box, record flags, Erase Now, then the
// category's signal. It returns true so the caller can carry the new flags on to linked records.
bool ZmScanResultView::ClickCategory(CStrangeCheckbox *box, bool checked, const std::function<void()> &writeFlags,
                                     BoxSignal signal)
{
    if (!ScanIsOverFlag) {
        return false;
    }
    SetBoxFromClick(box, checked);
    if (writeFlags) {
        // ListMutex is held only for the flag write, inside this block. It is released before the
        // erase check and the signal run.
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        writeFlags();
    }
    CheckEraseBtnIsSetDisabled();
    // Emits whichever member signal the caller passed, through the pointer to member, with the new
    // tick.
    emit(this->*signal)(checked);
    return true;
}

void ZmScanResultView::SlotCheckBoxChangeMessage(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    if (ClickCategory(
            msgBox, checked, [data, checked] { WriteChecked(data->m_obLSmsSession, checked); },
            &ZmScanResultView::checkBoxChangeMessageSignal)) {
        // Now that every conversation carries the box's tick, SlotOwnersTicked copies each
        // conversation's flag onto the attachment files linked to it. It does nothing when no link
        // was built.
        SlotOwnersTicked(eMessageFiles, AllPositions(data->m_obLSmsSession.size()));
    }
}

void ZmScanResultView::SlotCheckBoxChangeContact(bool checked)
{
    // No record of this category carries a selection: the box alone decides for the erase step.
    ClickCategory(contactBox, checked, nullptr, &ZmScanResultView::checkBoxChangeContactSignal);
}

void ZmScanResultView::SlotCheckBoxChangeCalendar(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(
        callendarBox, checked, [data, checked] { WriteChecked(data->m_obLCalendarInfo, checked); },
        &ZmScanResultView::checkBoxChangeCalendarSignal);
}

void ZmScanResultView::SlotCheckBoxChangeCallHistory(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(
        callLogBox, checked, [data, checked] { WriteChecked(data->m_obLCallLogSession, checked); },
        &ZmScanResultView::checkBoxChangeCallHistorySignal);
}

void ZmScanResultView::SlotCheckBoxChangeNotes(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    if (ClickCategory(
            noteBox, checked, [data, checked] { WriteChecked(data->m_obLNoteSession, checked); },
            &ZmScanResultView::checkBoxChangeNotesSignal)) {
        // Same follow-up as for messages: every note passes its new flag to its linked attachment
        // files.
        SlotOwnersTicked(eNoteFiles, AllPositions(data->m_obLNoteSession.size()));
    }
}

void ZmScanResultView::SlotCheckBoxChangeSafariHistory(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(
        safariHistoryBox, checked, [data, checked] { WriteChecked(data->m_obLSafariHistory, checked); },
        &ZmScanResultView::checkBoxChangeSafariHistorySignal);
}

void ZmScanResultView::SlotCheckBoxChangeBookmark(bool checked)
{
    // No record of this category carries a selection: the box alone decides for the erase step.
    ClickCategory(bookMarkBox, checked, nullptr, &ZmScanResultView::checkBoxChangeBookmarkSignal);
}

void ZmScanResultView::SlotCheckBoxChangePhoto(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(
        photoBox, checked, [data, checked] { WriteChecked(data->m_obLPhotoInfo, checked); },
        &ZmScanResultView::checkBoxChangePhotoSignal);
}

void ZmScanResultView::SlotCheckBoxChangeVoiceMemo(bool checked)
{
    // No record of this category carries a selection: the box alone decides for the erase step.
    ClickCategory(voiceMemosBox, checked, nullptr, &ZmScanResultView::checkBoxChangeVoiceMemoSignal);
}

void ZmScanResultView::SlotCheckBoxChangeKik(bool checked)
{
    if (ClickCategory(
            kikBox, checked, [this, checked] { WriteChecked(m_obLKikApp, checked); },
            &ZmScanResultView::checkBoxChangeKikSignal)) {
        // The Kik records live in this view's own list, not in CGlobalData, so the lambda captures
        // this. The owner positions are counted from that same list.
        SlotOwnersTicked(eKikFiles, AllPositions(m_obLKikApp.size()));
    }
}

void ZmScanResultView::SlotCheckBoxChangeViber(bool checked)
{
    ClickCategory(
        viberBox, checked, [this, checked] { WriteChecked(m_obLViberApp, checked); },
        &ZmScanResultView::checkBoxChangeViberSignal);
}

void ZmScanResultView::SlotCheckBoxChangeLine(bool checked)
{
    ClickCategory(
        lineBox, checked, [this, checked] { WriteChecked(m_obLLineApp, checked); },
        &ZmScanResultView::checkBoxChangeLineSignal);
}

void ZmScanResultView::SlotCheckBoxChangeWhatsApp(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    if (ClickCategory(
            whatsAppBox, checked, [data, checked] { WriteChecked(data->m_obLWhatsApp, checked); },
            &ZmScanResultView::checkBoxChangeWhatsAppSignal)) {
        // Every WhatsApp conversation passes its flag to its linked attachment files.
        SlotOwnersTicked(eWhatsAppFiles, AllPositions(data->m_obLWhatsApp.size()));
    }
}

void ZmScanResultView::SlotCheckBoxChangeSafariCookie(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(
        safariCookieBox, checked, [data, checked] { WriteChecked(data->m_obLSafariCookie, checked); },
        &ZmScanResultView::checkBoxChangeSafariCookieSignal);
}

void ZmScanResultView::SlotCheckBoxChangeSafariCache(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(
        safariCacheBox, checked, [data, checked] { WriteChecked(data->m_obLSafariCache, checked); },
        &ZmScanResultView::checkBoxChangeSafariCacheSignal);
}

void ZmScanResultView::SlotCheckBoxChangeMsgAttachment(bool checked)
{
    if (ClickCategory(
            msgAttachmentBox, checked, [this, checked] { WriteChecked(m_obLMsgAttachPhoto, checked); },
            &ZmScanResultView::checkBoxChangeSMSAttachmentSignal)) {
        // Here the files drive their holders. Through SlotFilesTicked, an unticked file clears its
        // conversation's flag, while a ticked file leaves that flag as it is.
        SlotFilesTicked(eMessageFiles, AllPositions(m_obLMsgAttachPhoto.size()));
    }
}

void ZmScanResultView::SlotCheckBoxChangeNoteAttachment(bool checked)
{
    if (ClickCategory(
            noteAttachmentBox, checked, [this, checked] { WriteChecked(m_obLNoteAttachPhoto, checked); },
            &ZmScanResultView::checkBoxChangeNoteAttachmentSignal)) {
        SlotFilesTicked(eNoteFiles, AllPositions(m_obLNoteAttachPhoto.size()));
    }
}

void ZmScanResultView::SlotCheckBoxChangeKikAttachment(bool checked)
{
    if (ClickCategory(
            kikAttachmentBox, checked, [this, checked] { WriteChecked(m_obLKikAttachPhoto, checked); },
            &ZmScanResultView::checkBoxChangeKikAttachmentSignal)) {
        SlotFilesTicked(eKikFiles, AllPositions(m_obLKikAttachPhoto.size()));
    }
}

void ZmScanResultView::SlotCheckBoxChangeWhatsAppAttachment(bool checked)
{
    if (ClickCategory(
            whatsAppAttachmentBox, checked, [this, checked] { WriteChecked(m_obLWhatsAppAttachPhoto, checked); },
            &ZmScanResultView::checkBoxChangeWhatsAppAttachmentSignal)) {
        // Same holder rule as for the other attachment boxes, run over every WhatsApp attachment
        // position.
        SlotFilesTicked(eWhatsAppFiles, AllPositions(m_obLWhatsAppAttachPhoto.size()));
    }
}

void ZmScanResultView::SlotCheckBoxChangeWechat(bool checked)
{
    // Unlike the other categories, a click on a WeChat box before the scan ends is undone by
    // forcing the box back to Checked. Nothing is written or signalled.
    if (!ScanIsOverFlag) {
        if (weChatBox) {
            weChatBox->setCheckState(Qt::Checked);
        }
        return;
    }
    // Every conversation and message, so that a page made later shows them as the box does, and
    // in Erase Private Data every tile of the same messages.
    ClickCategory(
        weChatBox, checked, [this, checked] { SetWeChatAccountChecked(0, checked); },
        &ZmScanResultView::checkBoxChangeWechatSignal);
    // Copies account 0's message ticks onto its attachment tiles and redraws both boxes. When no
    // links were built (erase type other than 1), it returns at once.
    TilesFollowMessages(0);
}

void ZmScanResultView::SlotCheckBoxChangeWechatAttachment(bool checked)
{
    if (!ScanIsOverFlag) {
        if (weChatAttachmentBox) {
            weChatAttachmentBox->setCheckState(Qt::Checked);
        }
        return;
    }
    ClickCategory(
        weChatAttachmentBox, checked,
        [this, checked] {
            // Account 0 may have no attachment record at all, so the write is skipped rather than
            // indexing an empty list.
            if (!m_obLWeChatAttachPhoto.isEmpty()) {
                WriteChecked(m_obLWeChatAttachPhoto[0].obLPhotos, checked);
            }
        },
        &ZmScanResultView::checkBoxChangeWechatAttachmentSignal);
    // Each of account 0's tiles pushes its tick onto its linked message and conversation. With no
    // attachment record, the position list is empty, so only the boxes are redrawn.
    MessagesFollowTiles(
        0, AllPositions(m_obLWeChatAttachPhoto.isEmpty() ? 0 : m_obLWeChatAttachPhoto.at(0).obLPhotos.size()));
}

void ZmScanResultView::SlotCheckBoxChangeWechatList(CStrangeCheckbox *box, bool checked)
{
    // A box that is not in the list is ignored. List position 0 is account 1, because account 0
    // has weChatBox; for example, the third listed box is account 3.
    const int position = weChatBoxList.indexOf(box);
    if (position < 0) {
        return;
    }
    const int account = position + 1;
    CGlobalData *data = CGlobalData::GetInstance();
    // The lock is taken before the account count is read and is held over the flag writes.
    QMutexLocker locker(&data->ListMutex());
    // A box beyond the known accounts is ignored even before the scan check, so it is not forced
    // back to Checked.
    if (account >= data->m_obLWeChatAccount.size()) {
        return;
    }
    if (!ScanIsOverFlag) {
        box->setCheckState(Qt::Checked);
        return;
    }
    SetBoxFromClick(box, checked);
    SetWeChatAccountChecked(account, checked);
    // TilesFollowMessages and ShowWeChatBoxes take ListMutex themselves, so the lock is released
    // before them.
    locker.unlock();
    CheckEraseBtnIsSetDisabled();
    emit checkBoxChangeWechatListSignal(checked, account);
    TilesFollowMessages(account);
}

void ZmScanResultView::SlotCheckBoxChangeWechatAttachmentList(CStrangeCheckbox *box, bool checked)
{
    const int position = weChatAttachmentBoxList.indexOf(box);
    if (position < 0) {
        return;
    }
    // Unlike the conversation list above, this checks the scan state before the account range, so
    // any box found in the list is reset before the scan is over.
    if (!ScanIsOverFlag) {
        box->setCheckState(Qt::Checked);
        return;
    }
    const int account = position + 1;
    SetBoxFromClick(box, checked);
    // When the attachment list is shorter than the box list, the box and signal still change but
    // no tile is written, and MessagesFollowTiles gets no positions.
    if (account < m_obLWeChatAttachPhoto.size()) {
        WriteChecked(m_obLWeChatAttachPhoto[account].obLPhotos, checked);
    }
    CheckEraseBtnIsSetDisabled();
    emit checkBoxChangeWechatListAttachmentSignal(checked, account);
    MessagesFollowTiles(account,
                        AllPositions(account < m_obLWeChatAttachPhoto.size()
                                         ? m_obLWeChatAttachPhoto.at(account).obLPhotos.size()
                                         : 0));
}

// Applies a state reported by a viewer as an int: 0, 1 or 2 sets the box, and any other value
// leaves it as it is. The erase check runs in every case, even with a null box.
void ZmScanResultView::ReportCategory(CStrangeCheckbox *box, int check)
{
    if (box) {
        switch (check) {
        case Qt::Unchecked:
            box->setCheckState(Qt::Unchecked);
            // An Unchecked report turns Erase Now off. The check below turns it back on if some
            // other listed box still holds a tick.
            ui->btnEraseNow->SetCustomButtonEnable(false);
            break;
        case Qt::PartiallyChecked:
            box->setCheckState(Qt::PartiallyChecked);
            break;
        case Qt::Checked:
            box->setCheckState(Qt::Checked);
            break;
        default:
            break;
        }
    }
    CheckEraseBtnIsSetDisabled();
}

void ZmScanResultView::synchronizeMsgCheckSlot(int check)
{
    ReportCategory(msgBox, check);
}

void ZmScanResultView::synchronizeContactCheckSlot(int check)
{
    ReportCategory(contactBox, check);
}

void ZmScanResultView::synchronizeCalendarCheckSlot(int check)
{
    ReportCategory(callendarBox, check);
}

void ZmScanResultView::synchronizeCallHistoryCheckSlot(int check)
{
    ReportCategory(callLogBox, check);
}

void ZmScanResultView::synchronizeNotesCheckSlot(int check)
{
    ReportCategory(noteBox, check);
}

void ZmScanResultView::synchronizeSafariHistoryCheckSlot(int check)
{
    ReportCategory(safariHistoryBox, check);
}

void ZmScanResultView::synchronizeBookmarkCheckSlot(int check)
{
    ReportCategory(bookMarkBox, check);
}

void ZmScanResultView::synchronizePhotoCheckSlot(int check)
{
    ReportCategory(photoBox, check);
}

void ZmScanResultView::synchronizeVoiceMemoCheckSlot(int check)
{
    ReportCategory(voiceMemosBox, check);
}

void ZmScanResultView::synchronizeSafariCacheCheckSlot(int check)
{
    ReportCategory(safariCacheBox, check);
}

void ZmScanResultView::synchronizeSafariCookieCheckSlot(int check)
{
    ReportCategory(safariCookieBox, check);
}

void ZmScanResultView::synchronizeSMSAttachmentCheckSlot(int check)
{
    ReportCategory(msgAttachmentBox, check);
}

void ZmScanResultView::synchronizeNoteAttachmentCheckSlot(int check)
{
    ReportCategory(noteAttachmentBox, check);
}

void ZmScanResultView::synchronizeWhatsAppCheckSlot(int check)
{
    ReportCategory(whatsAppBox, check);
}

void ZmScanResultView::synchronizeWhatsAppAttachmentCheckSlot(int check)
{
    ReportCategory(whatsAppAttachmentBox, check);
}

void ZmScanResultView::synchronizeViberCheckSlot(int check)
{
    ReportCategory(viberBox, check);
}

void ZmScanResultView::synchronizeLineCheckSlot(int check)
{
    ReportCategory(lineBox, check);
}

void ZmScanResultView::synchronizeKikCheckSlot(int check)
{
    ReportCategory(kikBox, check);
}

void ZmScanResultView::synchronizeKikAttachmentCheckSlot(int check)
{
    ReportCategory(kikAttachmentBox, check);
}

void ZmScanResultView::synchronizeWechatAttachmentCheckSlot(int check)
{
    ReportCategory(weChatAttachmentBox, check);
}

void ZmScanResultView::synchronizeWechatCheckSlot(int check, int indexID)
{
    // Only account 0's report reaches weChatBox; the other accounts arrive through
    // synchronizeWechatListCheckSlot.
    if (indexID != 0) {
        return;
    }
    ReportCategory(weChatBox, check);
}

void ZmScanResultView::synchronizeWechatListCheckSlot(int check, int indexID)
{
    // indexID counts accounts from 1, so for example indexID 2 maps to weChatBoxList[1]. 0 and
    // values past the list are dropped.
    if (indexID < 1 || indexID > weChatBoxList.size()) {
        return;
    }
    ReportCategory(weChatBoxList.at(indexID - 1), check);
}

void ZmScanResultView::synchronizeWechatAttachmentListCheckSlot(int check, int indexID)
{
    if (indexID < 1 || indexID > weChatAttachmentBoxList.size()) {
        return;
    }
    ReportCategory(weChatAttachmentBoxList.at(indexID - 1), check);
}

void ZmScanResultView::CheckEraseBtnIsSetDisabled()
{
    // While the loads run the boxes follow the reports alone; once the result is shown (after the
    // last load or a stop) they follow the user, and a box ticked again turns Erase Now back on.
    if (!m_bResultPresented) {
        return;
    }
    QList<CStrangeCheckbox *> boxes;
    // Which boxes count depends on the erase mode. Mode 0 counts contacts, bookmarks and voice
    // memos. The other mode counts attachment, Safari cookie and Safari cache boxes instead. A box
    // outside the chosen set never turns Erase Now on.
    if (m_nEraseType == 0) {
        boxes = {msgBox,   contactBox,    callendarBox, callLogBox, noteBox,  safariHistoryBox, bookMarkBox,
                 photoBox, voiceMemosBox, whatsAppBox,  kikBox,     viberBox, lineBox,          weChatBox};
        boxes += weChatBoxList;
    } else {
        boxes = {
            msgBox,           msgAttachmentBox, callendarBox, callLogBox,        safariCookieBox, safariCacheBox,
            safariHistoryBox, photoBox,         noteBox,      noteAttachmentBox, whatsAppBox,     whatsAppAttachmentBox,
            kikBox,           kikAttachmentBox, viberBox,     lineBox,           weChatBox};
        boxes += weChatBoxList;
        boxes << weChatAttachmentBox;
        boxes += weChatAttachmentBoxList;
    }
    // The first box found that is ticked or partial turns the button on. Null boxes are skipped.
    // When none qualifies, the button keeps whatever state the caller left it in.
    for (CStrangeCheckbox *box : qAsConst(boxes)) {
        if (box && box->checkState() != Qt::Unchecked) {
            ui->btnEraseNow->SetCustomButtonEnable(true);
            return;
        }
    }
}
