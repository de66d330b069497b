// The result browser's answers to the load reports: each keeps the records of the scan's mode in
// the loaded lists, converts the chat conversations and attachments into the lists the viewers
// show and the erase step reads, counts what is left and moves the scan on.

#include "ZmScanResultView.h"
#include "ui_ZmScanResultView.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonModule/ChatViewers/ZmWechatView.h"
#include "CommonModule/RecordViewers/PhotoView.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"

#include <WechatItems.h>

#include <QDateTime>
#include <QDebug>
#include <QHBoxLayout>
#include <QMutexLocker>

#include <algorithm>

namespace {

const qint64 kDeviceEpoch = 978307200; // seconds from 1970-01-01 to 2001-01-01 UTC

// Erase Deleted Files keeps the deleted records, Erase Private Data the existing ones.
bool KeepValue(int eraseType)
{
    // E.g. mode 0 gives true, so records whose deleted flag is true stay; mode 1 gives false, so
    // records flagged false stay.
    return eraseType == 0;
}

// Removes every entry for which drop is true in one pass; the entries that stay keep their order.
template <typename List, typename Drop>
void RemoveWhere(List &list, Drop drop)
{
    // std::remove_if moves the kept entries to the front, and erase cuts off the tail.
    list.erase(std::remove_if(list.begin(), list.end(), drop), list.end());
}

template <typename Record>
void KeepRecords(QList<Record> &records, bool keep, bool Record::*deleted)
{
    // deleted names the flag field. A record goes when its flag differs from keep: with keep true,
    // flags true, false, true leave the first and third records.
    RemoveWhere(records, [keep, deleted](const Record &record) { return record.*deleted != keep; });
}

// Filters a loaded list by its records' deleted flag under the list lock, against the worker, and
// returns how many records are left.
template <typename Record>
int KeepAndCount(QList<Record> CGlobalData::*list, bool keep, bool Record::*deleted)
{
    CGlobalData &data = *CGlobalData::GetInstance();
    QMutexLocker locker(&data.ListMutex());
    KeepRecords(data.*list, keep, deleted);
    // Counted before the locker is destroyed, so the count matches the filtered list.
    return (data.*list).size();
}

template <typename Record>
int CountOf(QList<Record> CGlobalData::*list)
{
    // Safari cookies and cache come through here. They are counted as loaded, with no filter by
    // mode.
    CGlobalData &data = *CGlobalData::GetInstance();
    QMutexLocker locker(&data.ListMutex());
    return (data.*list).size();
}

// A conversation stays when one of its messages has the kept deleted value; it stays whole.
template <typename Conversation>
void KeepConversations(QList<Conversation> &conversations, bool keep)
{
    // E.g. with keep true, a conversation of one deleted and three existing messages stays with
    // all four; one with only existing messages goes.
    RemoveWhere(conversations, [keep](const Conversation &conversation) {
        return std::none_of(conversation.vMessages.cbegin(), conversation.vMessages.cend(),
                            [keep](const auto &message) { return message.bIsDeleted == keep; });
    });
}

void KeepSmsConversations(QList<SMS_SESSION> &conversations, bool keep)
{
    // Same rule for SMS, whose messages sit in obLMessages rather than vMessages.
    RemoveWhere(conversations, [keep](const SMS_SESSION &conversation) {
        return std::none_of(conversation.obLMessages.cbegin(), conversation.obLMessages.cend(),
                            [keep](const SMS_MESSAGE &message) { return message.bIsDeleted == keep; });
    });
}

// An attachment as a tile of the photo page: converted, marked deleted and not yet placed.
PHOTO_INFO AttachmentPhoto(qint64 id, bool checked)
{
    PHOTO_INFO photo;
    photo.nID = id;
    photo.bFlag = true;
    photo.bIsChecked = checked;
    photo.bHasTile = false;
    return photo;
}

// The loaders keep the local path in strName and the file name in strPath.
PHOTO_INFO ToPhoto(const STSmsAccessoryInfo &attachment)
{
    PHOTO_INFO photo = AttachmentPhoto(qint64(attachment.nID), attachment.bIsChecked);
    photo.strPath = attachment.strName;
    photo.strName = attachment.strPath;
    photo.strDate = attachment.strDate;
    // nTime takes llValue cut to an unsigned 32-bit value; llTime keeps it whole.
    photo.nTime = uint(attachment.llValue);
    photo.llTime = attachment.llValue;
    return photo;
}

// The day stays empty: the photo page files the tile by its time.
PHOTO_INFO ToPhoto(const STNoteAttachment &attachment)
{
    PHOTO_INFO photo = AttachmentPhoto(qint64(attachment.nID), attachment.bIsChecked);
    photo.strPath = attachment.strName;
    photo.strName = attachment.strPath;
    photo.nTime = uint(attachment.llValue);
    photo.llTime = attachment.llValue;
    return photo;
}

// strText4 is the local file, strText2 the name and strDate the time as a number of seconds.
PHOTO_INFO ToPhoto(const OTHER_APP_ATTACHMENT &attachment)
{
    PHOTO_INFO photo = AttachmentPhoto(qint64(attachment.nID), attachment.bIsChecked);
    photo.strPath = attachment.strText4;
    photo.strName = attachment.strText2;
    photo.strDate = attachment.strDate;
    // No time is set, so the tile is dated by strDate alone.
    return photo;
}

// No loader fills strText5, so the photo page files these tiles under the current day.
PHOTO_INFO ToPhoto(const KIK_ATTACHMENT &attachment)
{
    PHOTO_INFO photo = AttachmentPhoto(qint64(attachment.nID), attachment.bIsChecked);
    photo.strPath = attachment.strText1;
    photo.strDate = attachment.strText5;
    return photo;
}

// A WeChat attachment is the library's message item itself. Its tile starts ticked, as every found
// record does: the item's selection flag is what the phone kept from before, not what the box shows.
PHOTO_INFO ToPhoto(const IWechat &message)
{
    // The tile's ID is the message item's address, so it names that item for as long as the item
    // exists.
    PHOTO_INFO photo = AttachmentPhoto(qint64(reinterpret_cast<quintptr>(&message)), true);
    const QString picture = QString::fromStdString(message.strText3);
    const QString thumbnail = QString::fromStdString(message.strText4);
    // For these two type values the thumbnail is preferred; every other type prefers the picture.
    // In both cases the other path is used when the preferred one is empty.
    const bool video = message.nMsgType == 43 || message.nMsgType == 62;
    if (video) {
        photo.strPath = thumbnail.isEmpty() ? picture : thumbnail;
    } else {
        photo.strPath = picture.isEmpty() ? thumbnail : picture;
    }
    photo.strName = QString::fromStdString(message.strText2);
    photo.llTime = message.llTime;
    // Adding kDeviceEpoch turns device seconds into Unix seconds, formatted as a local date. E.g.
    // llTime 0 is 2001-01-01 in UTC, which can show as the day before in a time zone west of UTC.
    photo.strDate = QDateTime::fromSecsSinceEpoch(message.llTime + kDeviceEpoch).toString(QStringLiteral("yyyy-MM-dd"));
    photo.nType = message.nMsgType;
    photo.strSuffix = QString::fromStdString(message.strFileName);
    return photo;
}

template <typename Attachment>
void ConvertAttachments(const QList<Attachment> &attachments, QList<PHOTO_INFO> &photos)
{
    // Cleared first, so a repeated report replaces the tiles instead of adding to them.
    photos.clear();
    photos.reserve(attachments.size());
    for (const Attachment &attachment : attachments) {
        photos.append(ToPhoto(attachment));
    }
}

// The conversation's title: its name, else its address, else fallback.
template <typename Conversation>
OTHER_APP OtherAppHead(const Conversation &conversation, const QString &name, const QString &address,
                       const QString &fallback)
{
    OTHER_APP app;
    app.nID = conversation.nID;
    app.bIsChecked = conversation.bIsChecked;
    // E.g. an empty name with address 'abc' gives 'abc'; both empty gives the fallback.
    app.strName = !name.isEmpty() ? name : (!address.isEmpty() ? address : fallback);
    return app;
}

// An attachment category's records start as its row's box, which the row's first count ticks; the
// photo page, made when the row first opens it, shows the records' flags as they are then, so ticks
// made through the box or another view in between carry over.
void TickAsBox(QList<PHOTO_INFO> &photos, const CStrangeCheckbox *box)
{
    // A partly ticked box counts as ticked, and a missing box unticks every tile.
    const bool checked = box && box->checkState() != Qt::Unchecked;
    for (PHOTO_INFO &photo : photos) {
        photo.bIsChecked = checked;
    }
}

// The given identifier of every record, in the list's order.
template <typename Record>
QVector<quint64> IdsOf(const QList<Record> &records, quint64 Record::*id)
{
    QVector<quint64> ids;
    ids.reserve(records.size());
    for (const Record &record : records) {
        // id is a pointer to member, so one template serves both owner ids and record ids.
        ids.append(record.*id);
    }
    return ids;
}

} // namespace

// Moves the progress bar one step per finished category; any mode other than 0 and 1 leaves the
// bar where it is.
void ZmScanResultView::UpdateProcess()
{
    if (m_nEraseType == 0) {
        m_nProgress += 6;
    } else if (m_nEraseType == 1) {
        m_nProgress += 5;
    }
    // E.g. 96 + 6 gives 102, which is shown as 99; exactly 100 stays.
    if (m_nProgress > 100) {
        m_nProgress = 99;
    }
    ui->widget_6->setProgressBarTime(m_nProgress);
}

// The completion test depends on the current feature, deleted data or private data.
void ZmScanResultView::CheckScanOver()
{
    if (m_nModelIndex == eEraseDeletedDataModel) {
        CheckDeleteScanOver();
    } else if (m_nModelIndex == eErasePrivateDataModel) {
        CheckPrivateScanOver();
    }
}

// Every load report ends here once its list is filtered and counted. debugText, when given, is
// logged with the running total.
void ZmScanResultView::FinishCategory(bool ZmScanResultView::*loaded, int count, const char *debugText,
                                      const std::function<void()> &tickAttachments)
{
    // Adds this category's count to the running total shown under the tree.
    m_nRecordCount += count;
    ui->labelInfo_4->setText(tr("records detected."));
    ui->label_SizeCount->setText(QString::number(m_nRecordCount));
    ui->label_SizeCount->show();
    // The tree counts a category only once it has reported, so the flag is set before the refresh.
    this->*loaded = true;
    FreshTreeData(true);
    // Attachment tiles are ticked only in mode 1, after FreshTreeData, so the tiles copy the row
    // box as the refresh left it.
    if (m_nEraseType == 1 && tickAttachments) {
        tickAttachments();
    }
    UpdateProcess();
    // Runs after this category's flag and progress step are set, so the completion test includes
    // it.
    CheckScanOver();
    if (debugText) {
        qDebug() << debugText << m_nRecordCount;
    }
    // The first report that brings the total above zero asks for the first row to open;
    // m_bTreeAutoClicked stops later reports from asking again.
    if (m_nRecordCount > 0 && !m_bTreeAutoClicked) {
        NoBodyClickedTree();
    }
}

void ZmScanResultView::SlotScanMsgFinished()
{
    // A report that arrives while another feature is shown is dropped, leaving its lists as
    // loaded.
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    const bool keep = KeepValue(m_nEraseType);
    int count = 0;
    {
        CGlobalData &data = *CGlobalData::GetInstance();
        // One lock covers filtering, converting, linking and counting, so the loader cannot change
        // the lists in between.
        QMutexLocker locker(&data.ListMutex());
        KeepSmsConversations(data.m_obLSmsSession, keep);
        // Attachments are converted whole, not filtered by mode.
        ConvertAttachments(data.m_obLSmsAccessoryInfo, m_obLMsgAttachPhoto);
        // Both modes: only Erase Deleted Files shows the contacts, but the erase reads them.
        KeepRecords(data.m_obAddressBookManager.m_obLContactInfo, keep, &CONTACT_INFO::bFlag);
        // Built after the filter, so the session ids are those of the conversations still shown.
        BuildFileLink(eMessageFiles, IdsOf(data.m_obLSmsAccessoryInfo, &STSmsAccessoryInfo::nOwnerID),
                      IdsOf(data.m_obLSmsSession, &SMS_SESSION::nID));
        count = data.m_obLSmsSession.size();
        // E.g. mode 0 with 4 conversations and 10 contacts gives 14; mode 1 with 4 conversations
        // and 3 attachments gives 7.
        if (m_nEraseType == 0) {
            count += data.m_obAddressBookManager.m_obLContactInfo.size();
        } else if (m_nEraseType == 1) {
            count += m_obLMsgAttachPhoto.size();
        }
    }
    // The lock ended with the block above, before FinishCategory refreshes the tree.
    FinishCategory(&ZmScanResultView::m_bMsgFinished, count, nullptr,
                   [this] { TickAsBox(m_obLMsgAttachPhoto, msgAttachmentBox); });
}

void ZmScanResultView::SlotScanPhotoFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    const int count = KeepAndCount(&CGlobalData::m_obLPhotoInfo, KeepValue(m_nEraseType), &PHOTO_INFO::bFlag);
    FinishCategory(&ZmScanResultView::m_bPhotoFinished, count, "photo");
}

void ZmScanResultView::SlotScanNoteFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    int count = 0;
    {
        CGlobalData &data = *CGlobalData::GetInstance();
        QMutexLocker locker(&data.ListMutex());
        KeepRecords(data.m_obLNoteSession, KeepValue(m_nEraseType), &STNoteSession::bFlag);
        ConvertAttachments(data.m_obLNoteAttachment, m_obLNoteAttachPhoto);
        BuildFileLink(eNoteFiles, IdsOf(data.m_obLNoteAttachment, &STNoteAttachment::nOwnerID),
                      IdsOf(data.m_obLNoteSession, &STNoteSession::nID));
        // E.g. 5 notes and 2 attachments give 7 in mode 1 and 5 otherwise.
        count = data.m_obLNoteSession.size() + (m_nEraseType == 1 ? m_obLNoteAttachPhoto.size() : 0);
    }
    FinishCategory(&ZmScanResultView::m_bNoteFinished, count, nullptr,
                   [this] { TickAsBox(m_obLNoteAttachPhoto, noteAttachmentBox); });
}

void ZmScanResultView::SlotScanCallhistoryFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    const int count = KeepAndCount(&CGlobalData::m_obLCallLogSession, KeepValue(m_nEraseType),
                                   &CALL_LOG_SESSION::bFlag);
    FinishCategory(&ZmScanResultView::m_bCallHistoryFinished, count, "callhistory");
}

void ZmScanResultView::SlotScanCalendarFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    // Calendar records carry their deleted state in bFlag2.
    const int count = KeepAndCount(&CGlobalData::m_obLCalendarInfo, KeepValue(m_nEraseType), &CALENDAR::bFlag2);
    FinishCategory(&ZmScanResultView::m_bCalendarFinished, count, nullptr);
}

void ZmScanResultView::SlotScanSafariHistoryFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    const int count = KeepAndCount(&CGlobalData::m_obLSafariHistory, KeepValue(m_nEraseType),
                                   &STSafariHistoryData::bFlag);
    FinishCategory(&ZmScanResultView::m_bSafariHistoryFinished, count, "safarihistory");
}

void ZmScanResultView::SlotScanSafariCookieFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    const int count = CountOf(&CGlobalData::m_obLSafariCookie);
    FinishCategory(&ZmScanResultView::m_bSafariCookieFinished, count, "cookie");
}

void ZmScanResultView::SlotScanSafariCacheFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    const int count = CountOf(&CGlobalData::m_obLSafariCache);
    FinishCategory(&ZmScanResultView::m_bSafariCacheFinished, count, "cache");
}

void ZmScanResultView::SlotScanBookmarkFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    const int count = KeepAndCount(&CGlobalData::m_obLBookmark, KeepValue(m_nEraseType), &BOOKMARK::bFlag);
    FinishCategory(&ZmScanResultView::m_bBookmarkFinished, count, nullptr);
}

void ZmScanResultView::SlotScanVoiceFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    const int count = KeepAndCount(&CGlobalData::m_obLVoiceMemo, KeepValue(m_nEraseType), &VOICEMEMO::bFlag);
    FinishCategory(&ZmScanResultView::m_bVoiceMemoFinished, count, nullptr);
}

void ZmScanResultView::SlotScanWhatappsFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    const bool keep = KeepValue(m_nEraseType);
    int count = 0;
    {
        CGlobalData &data = *CGlobalData::GetInstance();
        QMutexLocker locker(&data.ListMutex());
        KeepConversations(data.m_obLWhatsApp, keep);
        ConvertAttachments(data.m_obLWhatsAppAttachment, m_obLWhatsAppAttachPhoto);
        BuildFileLink(eWhatsAppFiles, IdsOf(data.m_obLWhatsAppAttachment, &OTHER_APP_ATTACHMENT::nOwnerID),
                      IdsOf(data.m_obLWhatsApp, &OTHER_APP::nID));
        // keep is false in every mode except 0, so attachments are counted there. E.g. mode 1 with
        // 5 conversations and 2 attachments gives 7.
        count = data.m_obLWhatsApp.size() + (keep ? 0 : m_obLWhatsAppAttachPhoto.size());
    }
    FinishCategory(&ZmScanResultView::m_bWhatsAppFinished, count,
                   "whatapps===", [this] { TickAsBox(m_obLWhatsAppAttachPhoto, whatsAppAttachmentBox); });
}

void ZmScanResultView::SlotScanViberFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    const bool keep = KeepValue(m_nEraseType);
    {
        CGlobalData &data = *CGlobalData::GetInstance();
        QMutexLocker locker(&data.ListMutex());
        KeepConversations(data.m_obLViberSms, keep);
        // Rebuilt from the filtered conversations on each report.
        m_obLViberApp.clear();
        for (const VIBER_SMS &conversation : qAsConst(data.m_obLViberSms)) {
            // The address comes first in the record, the name after the 64-bit value.
            OTHER_APP app = OtherAppHead(conversation, conversation.strText2, conversation.strName, tr("unknown"));
            for (const VIBER_SMS_INFO &message : conversation.vMessages) {
                // Messages are filtered one by one here, so a kept conversation shows only the
                // messages with the kept value, although KeepConversations kept it whole.
                if (message.bIsDeleted != keep) {
                    continue;
                }
                OTHER_APP_INFO info;
                info.strDate = message.strDate;
                info.bIsDeleted = message.bIsDeleted;
                // Any value other than 'received', including an empty one, counts as sent by the
                // user.
                info.bIsFromMe = message.strText3 != QLatin1String("received");
                info.strText = message.strText5;
                app.vMessages.append(info);
            }
            m_obLViberApp.append(app);
        }
    }
    // Counts conversations, not messages.
    FinishCategory(&ZmScanResultView::m_bViberFinished, m_obLViberApp.size(), "viber Scan_Data_Number ");
}

void ZmScanResultView::SlotScanLineFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    {
        CGlobalData &data = *CGlobalData::GetInstance();
        QMutexLocker locker(&data.ListMutex());
        // Every message is converted, whatever its deleted value.
        m_obLLineApp.clear();
        for (const LINE_SMS &conversation : qAsConst(data.m_obLLineSms)) {
            OTHER_APP app = OtherAppHead(conversation, conversation.strText1, conversation.strName, tr("unknown"));
            for (const LINE_SMS_INFO &message : conversation.vMessages) {
                OTHER_APP_INFO info;
                info.strDate = message.strDate;
                info.bIsDeleted = message.bIsDeleted;
                // A direction value of 0 is a message the user sent.
                info.bIsFromMe = message.nValue1 == 0;
                info.nValue2 = message.nValue3;
                info.strText2 = message.strText2;
                info.strText = message.strText1;
                app.vMessages.append(info);
            }
            m_obLLineApp.append(app);
        }
    }
    // The mode's filter runs on the converted list after the lock is released, and keeps each
    // conversation whole with all its messages.
    KeepConversations(m_obLLineApp, KeepValue(m_nEraseType));
    FinishCategory(&ZmScanResultView::m_bLineFinished, m_obLLineApp.size(), nullptr);
}

void ZmScanResultView::SlotScanKikFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    const bool keep = KeepValue(m_nEraseType);
    {
        CGlobalData &data = *CGlobalData::GetInstance();
        QMutexLocker locker(&data.ListMutex());
        KeepConversations(data.m_obLKikSms, keep);
        ConvertAttachments(data.m_obLKikAttachment, m_obLKikAttachPhoto);
        m_obLKikApp.clear();
        for (const KIK_SMS &conversation : qAsConst(data.m_obLKikSms)) {
            OTHER_APP app = OtherAppHead(conversation, conversation.strText1, conversation.strName, tr("unknow"));
            for (const KIK_SMS_INFO &message : conversation.vMessages) {
                if (message.bIsDeleted != keep) {
                    continue;
                }
                OTHER_APP_INFO info;
                info.strDate = message.strDate;
                // An attachment id of 0 means the message has no attachment; only its local file
                // path is carried over.
                info.bHasAttachment = message.obAttachment.nID != 0;
                if (info.bHasAttachment) {
                    info.obAttachment.strText4 = message.obAttachment.strText1;
                }
                // A type value of 2 is a message the user sent.
                info.bIsFromMe = message.nValue2 == 2;
                info.strText = message.strText1;
                app.vMessages.append(info);
            }
            m_obLKikApp.append(app);
        }
        // Linked against the converted conversations, whose ids OtherAppHead copied from the
        // loaded ones.
        BuildFileLink(eKikFiles, IdsOf(data.m_obLKikAttachment, &KIK_ATTACHMENT::nOwnerID),
                      IdsOf(m_obLKikApp, &OTHER_APP::nID));
    }
    // Attachments count only in the private-data model. E.g. 3 conversations and 4 attachments
    // give 7 there and 3 otherwise.
    const int count = m_obLKikApp.size() + (m_nModelIndex == eErasePrivateDataModel ? m_obLKikAttachPhoto.size() : 0);
    FinishCategory(&ZmScanResultView::m_bKikFinished, count, nullptr,
                   [this] { TickAsBox(m_obLKikAttachPhoto, kikAttachmentBox); });
}

void ZmScanResultView::SlotScanWeChatFinished()
{
    if (!MainView::IsCurrentModel(m_nModelIndex)) {
        return;
    }
    const bool keep = KeepValue(m_nEraseType);
    int accounts = 0;
    int count = 0;
    {
        CGlobalData &data = *CGlobalData::GetInstance();
        QMutexLocker locker(&data.ListMutex());
        // Messages, conversations and accounts dropped here are freed with their last shared pointer.
        for (WeChatAccount &account : data.m_obLWeChatAccount) {
            for (const QSharedPointer<WeChatSession> &session : qAsConst(account.vSessions)) {
                // Messages with the other deleted value go first, then sessions left empty, then
                // accounts with no sessions. One session with a kept message is enough to keep its
                // account.
                RemoveWhere(session->vWeChatMsgs, [keep](const QSharedPointer<WeChatSMSBase> &message) {
                    return message->bIsDeleted != keep;
                });
            }
            RemoveWhere(account.vSessions,
                        [](const QSharedPointer<WeChatSession> &session) { return session->vWeChatMsgs.isEmpty(); });
        }
        for (WeChatAttachmentAccount &entry : data.m_obLWeChatAttachment) {
            // nDeleted is compared only as zero or non-zero.
            RemoveWhere(entry.obLAttachments,
                        [keep](const IWechat *message) { return (message->nDeleted != 0) != keep; });
        }
        // The attachment entries stay: each is found again by its account's identifier.
        RemoveWhere(data.m_obLWeChatAccount, [](const WeChatAccount &account) { return account.vSessions.isEmpty(); });

        accounts = data.m_obLWeChatAccount.size();
        m_obLWeChatAttachPhoto.clear();
        // Position k of m_obLWeChatAttachPhoto holds the tiles of account k after filtering, the
        // numbering that TreeItemClicked and AddWidgetByType rely on. nID1 records k and nID2 the
        // account's identifier.
        for (int k = 0; k < accounts; ++k) {
            const quint64 accountID = data.m_obLWeChatAccount.at(k).nID;
            WeChatAccountAttachment attachments;
            attachments.nID1 = quint64(k);
            attachments.nID2 = accountID;
            for (const WeChatAttachmentAccount &entry : qAsConst(data.m_obLWeChatAttachment)) {
                // Only the first entry with the account's identifier is used. An account without
                // an entry gets an empty tile list.
                if (entry.nID != accountID) {
                    continue;
                }
                for (const IWechat *message : entry.obLAttachments) {
                    qDebug() << "tempWeChat->message" << message->nMsgType;
                    attachments.obLPhotos.append(ToPhoto(*message));
                }
                break;
            }
            m_obLWeChatAttachPhoto.append(attachments);
        }
        // Only account 0 is counted here; the others are counted while their pages are made.
        if (accounts > 0) {
            count = data.m_obLWeChatAccount.first().vSessions.size();
            if (m_nEraseType == 1) {
                count += m_obLWeChatAttachPhoto.first().obLPhotos.size();
            }
        }
    }
    // Called after the lock is released, because MakeWeChatAccountPages takes the lock itself for
    // each count.
    if (accounts > 1) {
        count += MakeWeChatAccountPages(accounts);
    }
    // Links are built once every account's tiles exist.
    BuildWeChatLinks();
    FinishCategory(&ZmScanResultView::m_bWeChatFinished, count, "wechat --------- ");
}

// Builds a hidden, unfilled conversation page for each account after the first and returns those
// accounts' sessions, plus their tiles in mode 1.
int ZmScanResultView::MakeWeChatAccountPages(int accounts)
{
    CGlobalData &data = *CGlobalData::GetInstance();
    // Account 0 uses m_pWechatView, so position account - 1 holds each account's page. E.g. 3
    // accounts give pages for accounts 1 and 2 at positions 0 and 1.
    m_obLWechatView.clear();
    weChatAttachmentBoxList.clear();
    int count = 0;
    for (int account = 1; account < accounts; ++account) {
        SetWeChatBox(account);
        {
            // The lock covers only the count; the page below is built outside it.
            QMutexLocker locker(&data.ListMutex());
            count += data.m_obLWeChatAccount.at(account).vSessions.size();
        }
        // Each page gets the whole account list together with its own account number.
        auto *page = new ZmWechatView(m_nEraseType, data.m_obLWeChatAccount, account, ui->widget_2);
        connect(page, &ZmWechatView::checkCheckSignal, this, &ZmScanResultView::synchronizeWechatListCheckSlot);
        connect(this, &ZmScanResultView::checkBoxChangeWechatListSignal, page,
                qOverload<bool, int>(&ZmWechatView::receiveLeftCheckBoxState));
        connect(page, &ZmWechatView::messagesTicked, this, &ZmScanResultView::SlotWeChatMessagesTicked);
        PlacePage(page);
        // Left hidden and unfilled. Its first open through AddWidgetByType calls LoadStartData and
        // takes it off m_obLUnfilledWechatView.
        page->hide();
        m_obLWechatView.append(page);
        m_obLUnfilledWechatView.append(page);
        // Attachment boxes, tile counts and attachment page slots are made only in mode 1.
        if (m_nEraseType != 1) {
            continue;
        }
        SetWeChatAttachmentBox(account);
        QList<PHOTO_INFO> &photos = m_obLWeChatAttachPhoto[account].obLPhotos;
        count += photos.size();
        // value returns null when there is no box at account - 1; TickAsBox then unticks every
        // tile.
        TickAsBox(photos, weChatAttachmentBoxList.value(account - 1));
        // An empty slot, filled by AddWidgetByType with the account's photo page on its first
        // open.
        m_obLWechatAttachmentView.append(nullptr);
    }
    return count;
}
