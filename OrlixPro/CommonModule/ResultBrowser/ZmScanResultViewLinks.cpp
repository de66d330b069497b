// Records of Erase Private Data whose erase takes records of another category along.
//
// A WeChat picture, video, voice or file message is a bubble of its conversation and a tile of its
// account's attachment page, and the phone erases the whole message through either job: the two
// are one choice, a click on either writes both, and the conversation's row and flag follow all its
// listed messages.
//
// A message conversation, a note, a WhatsApp or a Kik conversation goes with every file its
// messages hold, while a file goes alone through the attachment erase: a conversation follows the
// tiles only as far as that allows (see FileLink), and its row shows partial while it stays and any
// of its files goes.
//
// Either way the category boxes show what their records hold, whether or not their pages were ever
// opened.

#include "ZmScanResultView.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonModule/ChatViewers/MessageView.h"
#include "CommonModule/ChatViewers/Note.h"
#include "CommonModule/ChatViewers/ZmOtherappView.h"
#include "CommonModule/ChatViewers/ZmWechatView.h"
#include "CommonModule/RecordViewers/PhotoView.h"
#include "CommonModule/ResultBrowser/ZmScanResultViewParts.h"

#include <QMutexLocker>
#include <QSet>

#include <algorithm>

using ZmScanResultViewParts::Data;

namespace {

// Checked when every record counted is ticked, Unchecked when none is, PartiallyChecked otherwise.
Qt::CheckState StateOf(int ticked, int records)
{
    return ticked == records ? Qt::Checked : ticked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

// Sets flag to value; true when that changed it.
bool WriteFlag(bool &flag, bool value)
{
    const bool changed = flag != value;
    flag = value;
    return changed;
}

// Writes a holder's flag in place through read-only access, as the viewers do: the list is not
// detached from the copies that share it.
template <typename Owner>
void SetOwnerChecked(const QList<Owner> &owners, int position, bool checked)
{
    const_cast<Owner &>(owners.at(position)).bIsChecked = checked;
}

} // namespace

void ZmScanResultView::BuildWeChatLinks()
{
    m_obLWeChatLinks.clear();
    if (m_nEraseType != 1) {
        return;
    }
    CGlobalData &data = Data();
    QMutexLocker locker(&data.ListMutex());
    const int accounts = qMin(data.m_obLWeChatAccount.size(), m_obLWeChatAttachPhoto.size());
    for (int account = 0; account < accounts; ++account) {
        QHash<quint64, QPair<QSharedPointer<WeChatSession>, QSharedPointer<WeChatSMSBase>>> messages;
        for (const QSharedPointer<WeChatSession> &session : data.m_obLWeChatAccount.at(account).vSessions) {
            for (const QSharedPointer<WeChatSMSBase> &message : qAsConst(session->vWeChatMsgs)) {
                if (message) {
                    messages.insert(message->nID, {session, message});
                }
            }
        }
        WeChatFileLink link;
        QList<PHOTO_INFO> &tiles = m_obLWeChatAttachPhoto[account].obLPhotos;
        link.messageOfTile.resize(tiles.size());
        link.sessionOfTile.resize(tiles.size());
        for (int tile = 0; tile < tiles.size(); ++tile) {
            const quint64 id = quint64(tiles.at(tile).nID);
            const auto found = messages.constFind(id);
            if (found == messages.constEnd()) {
                continue;
            }
            link.tileOfMessage.insert(id, tile);
            link.sessionOfTile[tile] = found->first;
            link.messageOfTile[tile] = found->second;
            // One choice from the start: the tile shows its message's tick.
            tiles[tile].bIsChecked = found->second->bIsChecked;
        }
        m_obLWeChatLinks.append(link);
    }
}

void ZmScanResultView::SetWeChatAccountChecked(int account, bool checked)
{
    CGlobalData &data = Data();
    if (account < 0 || account >= data.m_obLWeChatAccount.size()) {
        return;
    }
    for (const QSharedPointer<WeChatSession> &session : qAsConst(data.m_obLWeChatAccount[account].vSessions)) {
        session->bIsChecked = checked;
        for (const QSharedPointer<WeChatSMSBase> &message : qAsConst(session->vWeChatMsgs)) {
            if (message) {
                SetWeChatMessageChecked(*message, checked);
            }
        }
    }
}

void ZmScanResultView::SlotWeChatMessagesTicked(int account, const QVector<quint64> &messageIds)
{
    if (account < 0 || account >= m_obLWeChatLinks.size()) {
        return;
    }
    const WeChatFileLink &link = m_obLWeChatLinks.at(account);
    QList<PHOTO_INFO> &tiles = m_obLWeChatAttachPhoto[account].obLPhotos;
    bool changed = false;
    {
        QMutexLocker locker(&Data().ListMutex());
        for (quint64 id : messageIds) {
            const int tile = link.tileOfMessage.value(id, -1);
            if (tile < 0 || tile >= tiles.size()) {
                continue;
            }
            changed |= WriteFlag(tiles[tile].bIsChecked, link.messageOfTile.at(tile)->bIsChecked);
        }
    }
    if (changed) {
        if (PhotoView *page = WeChatAttachmentPage(account)) {
            page->RereadRecords();
        }
    }
    ShowWeChatBoxes(account);
}

void ZmScanResultView::SlotWeChatTilesTicked(int account, const QVector<int> &positions)
{
    MessagesFollowTiles(account, positions);
}

void ZmScanResultView::TilesFollowMessages(int account)
{
    if (account < 0 || account >= m_obLWeChatLinks.size()) {
        return;
    }
    QVector<quint64> ids;
    {
        QMutexLocker locker(&Data().ListMutex());
        for (const QSharedPointer<WeChatSMSBase> &message : m_obLWeChatLinks.at(account).messageOfTile) {
            if (message) {
                ids.append(message->nID);
            }
        }
    }
    SlotWeChatMessagesTicked(account, ids);
}

void ZmScanResultView::MessagesFollowTiles(int account, const QVector<int> &positions)
{
    if (account < 0 || account >= m_obLWeChatLinks.size()) {
        return;
    }
    const WeChatFileLink &link = m_obLWeChatLinks.at(account);
    const QList<PHOTO_INFO> &tiles = m_obLWeChatAttachPhoto.at(account).obLPhotos;
    bool changed = false;
    {
        QMutexLocker locker(&Data().ListMutex());
        QSet<WeChatSession *> sessions;
        for (int tile : positions) {
            if (tile < 0 || tile >= link.messageOfTile.size() || !link.messageOfTile.at(tile)) {
                continue;
            }
            WeChatSMSBase &message = *link.messageOfTile.at(tile);
            if (message.bIsChecked != tiles.at(tile).bIsChecked) {
                SetWeChatMessageChecked(message, tiles.at(tile).bIsChecked);
                changed = true;
            }
            sessions.insert(link.sessionOfTile.at(tile).data());
        }
        // A conversation is posted while any of its listed messages is ticked: the phone then
        // erases just the selected ones. Each is counted once, however many of its files changed.
        for (WeChatSession *session : qAsConst(sessions)) {
            session->bIsChecked = WeChatSessionState(*session) != Qt::Unchecked;
        }
    }
    if (changed) {
        if (ZmWechatView *page = WeChatPage(account)) {
            page->RereadRecords();
        }
    }
    ShowWeChatBoxes(account);
}

void ZmScanResultView::ShowWeChatBoxes(int account)
{
    if (account < 0 || account >= m_obLWeChatLinks.size()) {
        return;
    }
    int messages = 0;
    int tickedMessages = 0;
    int tiles = 0;
    int tickedTiles = 0;
    {
        CGlobalData &data = Data();
        QMutexLocker locker(&data.ListMutex());
        if (account < data.m_obLWeChatAccount.size()) {
            for (const QSharedPointer<WeChatSession> &session : data.m_obLWeChatAccount.at(account).vSessions) {
                for (const QSharedPointer<WeChatSMSBase> &message : qAsConst(session->vWeChatMsgs)) {
                    if (message) {
                        ++messages;
                        tickedMessages += message->bIsChecked ? 1 : 0;
                    }
                }
            }
        }
        for (const PHOTO_INFO &tile : m_obLWeChatAttachPhoto.at(account).obLPhotos) {
            ++tiles;
            tickedTiles += tile.bIsChecked ? 1 : 0;
        }
    }
    // A row without records keeps its disabled, cleared box.
    if (messages > 0) {
        ReportCategory(WeChatBoxOf(account), StateOf(tickedMessages, messages));
    }
    if (tiles > 0) {
        ReportCategory(WeChatAttachmentBoxOf(account), StateOf(tickedTiles, tiles));
    }
}

ZmWechatView *ZmScanResultView::WeChatPage(int account) const
{
    return account == 0 ? m_pWechatView : m_obLWechatView.value(account - 1);
}

PhotoView *ZmScanResultView::WeChatAttachmentPage(int account) const
{
    return account == 0 ? m_pWechatAttachmentView : m_obLWechatAttachmentView.value(account - 1);
}

CStrangeCheckbox *ZmScanResultView::WeChatBoxOf(int account) const
{
    return account == 0 ? weChatBox : weChatBoxList.value(account - 1);
}

CStrangeCheckbox *ZmScanResultView::WeChatAttachmentBoxOf(int account) const
{
    return account == 0 ? weChatAttachmentBox : weChatAttachmentBoxList.value(account - 1);
}

void ZmScanResultView::BuildFileLink(FileOwner kind, const QVector<quint64> &holderOfFile,
                                     const QVector<quint64> &holders)
{
    FileLink &link = m_fileLinks[kind];
    link = FileLink();
    if (m_nEraseType != 1) {
        return;
    }
    QHash<quint64, int> positionOf;
    positionOf.reserve(holders.size());
    for (int position = 0; position < holders.size(); ++position) {
        positionOf.insert(holders.at(position), position);
    }
    link.filesOfOwner.resize(holders.size());
    link.ownerOfFile.fill(-1, holderOfFile.size());
    for (int file = 0; file < holderOfFile.size(); ++file) {
        // A file of no listed holder (a conversation without a message of this mode, a deleted or
        // an empty note) keeps its own box.
        const int owner = holderOfFile.at(file) != 0 ? positionOf.value(holderOfFile.at(file), -1) : -1;
        link.ownerOfFile[file] = owner;
        if (owner >= 0) {
            link.filesOfOwner[owner].append(file);
        }
    }
}

template <typename Visit>
void ZmScanResultView::VisitOwners(FileOwner kind, Visit visit)
{
    CGlobalData &data = Data();
    switch (kind) {
    case eMessageFiles:
        visit(data.m_obLSmsSession);
        break;
    case eNoteFiles:
        visit(data.m_obLNoteSession);
        break;
    case eWhatsAppFiles:
        visit(data.m_obLWhatsApp);
        break;
    case eKikFiles:
        visit(m_obLKikApp);
        break;
    case eFileOwnerCount:
        break;
    }
}

void ZmScanResultView::SlotOwnersTicked(FileOwner kind, const QVector<int> &owners)
{
    const FileLink &link = m_fileLinks[kind];
    if (link.filesOfOwner.isEmpty()) {
        return;
    }
    QList<PHOTO_INFO> &files = FilesOf(kind);
    bool changed = false;
    {
        QMutexLocker locker(&Data().ListMutex());
        VisitOwners(kind, [&](const auto &list) {
            for (int owner : owners) {
                if (owner < 0 || owner >= link.filesOfOwner.size() || owner >= list.size()) {
                    continue;
                }
                const bool checked = list.at(owner).bIsChecked;
                for (int file : link.filesOfOwner.at(owner)) {
                    if (file < files.size()) {
                        changed |= WriteFlag(files[file].bIsChecked, checked);
                    }
                }
            }
        });
    }
    if (changed) {
        if (PhotoView *page = FilesPage(kind)) {
            page->RereadRecords();
        }
    }
    ShowLinkedBoxes(kind);
}

void ZmScanResultView::SlotFilesTicked(FileOwner kind, const QVector<int> &positions)
{
    const FileLink &link = m_fileLinks[kind];
    if (link.filesOfOwner.isEmpty()) {
        return;
    }
    const QList<PHOTO_INFO> &files = FilesOf(kind);
    bool changed = false;
    {
        QMutexLocker locker(&Data().ListMutex());
        VisitOwners(kind, [&](const auto &list) {
            for (int file : positions) {
                if (file < 0 || file >= link.ownerOfFile.size() || file >= files.size()) {
                    continue;
                }
                const int owner = link.ownerOfFile.at(file);
                if (owner < 0 || owner >= list.size()) {
                    continue;
                }
                // Whether any of its files goes shows in the holder's row, whatever its flag.
                changed = true;
                // A ticked file goes alone: its holder's flag stays as it is.
                if (!files.at(file).bIsChecked && list.at(owner).bIsChecked) {
                    SetOwnerChecked(list, owner, false);
                }
            }
        });
    }
    if (changed) {
        if (ZmConversationView *page = OwnerPage(kind)) {
            page->RereadRecords();
        }
    }
    ShowLinkedBoxes(kind);
}

void ZmScanResultView::LinkOwnerPage(FileOwner kind, ZmConversationView *page)
{
    page->SetRecordCheckStateRule([this, kind](int index) { return OwnerState(kind, index); });
    connect(page, &ZmConversationView::recordTicked, this,
            [this, kind](int index) { SlotOwnersTicked(kind, {index}); });
}

Qt::CheckState ZmScanResultView::OwnerState(FileOwner kind, int owner)
{
    QMutexLocker locker(&Data().ListMutex());
    bool checked = false;
    VisitOwners(kind,
                [&](const auto &list) { checked = owner >= 0 && owner < list.size() && list.at(owner).bIsChecked; });
    if (checked) {
        return Qt::Checked;
    }
    const FileLink &link = m_fileLinks[kind];
    if (owner >= 0 && owner < link.filesOfOwner.size()) {
        const QList<PHOTO_INFO> &files = FilesOf(kind);
        for (int file : link.filesOfOwner.at(owner)) {
            if (file < files.size() && files.at(file).bIsChecked) {
                return Qt::PartiallyChecked;
            }
        }
    }
    return Qt::Unchecked;
}

void ZmScanResultView::ShowLinkedBoxes(FileOwner kind)
{
    int owners = 0;
    int checkedOwners = 0;
    int clearOwners = 0;
    int files = 0;
    int tickedFiles = 0;
    {
        QMutexLocker locker(&Data().ListMutex());
        VisitOwners(kind, [&](const auto &list) { owners = list.size(); });
        // By the rows, as the owner page counts them: a clear holder whose files go is partial.
        for (int owner = 0; owner < owners; ++owner) {
            const Qt::CheckState state = OwnerState(kind, owner);
            checkedOwners += state == Qt::Checked ? 1 : 0;
            clearOwners += state == Qt::Unchecked ? 1 : 0;
        }
        const QList<PHOTO_INFO> &tiles = FilesOf(kind);
        files = tiles.size();
        tickedFiles = int(
            std::count_if(tiles.cbegin(), tiles.cend(), [](const PHOTO_INFO &tile) { return tile.bIsChecked; }));
    }
    // A row without records keeps its disabled, cleared box.
    if (owners > 0) {
        ReportCategory(OwnerBox(kind), ZmConversationView::StateOfRows(checkedOwners, clearOwners, owners));
    }
    if (files > 0) {
        ReportCategory(FilesBox(kind), StateOf(tickedFiles, files));
    }
}

QList<PHOTO_INFO> &ZmScanResultView::FilesOf(FileOwner kind)
{
    switch (kind) {
    case eNoteFiles:
        return m_obLNoteAttachPhoto;
    case eWhatsAppFiles:
        return m_obLWhatsAppAttachPhoto;
    case eKikFiles:
        return m_obLKikAttachPhoto;
    case eMessageFiles:
    case eFileOwnerCount:
        break;
    }
    return m_obLMsgAttachPhoto;
}

ZmConversationView *ZmScanResultView::OwnerPage(FileOwner kind) const
{
    ZmConversationView *const pages[] = {m_pMessageView, m_pNoteView, m_pWhatsAppView, m_pKikView};
    return pages[kind];
}

PhotoView *ZmScanResultView::FilesPage(FileOwner kind) const
{
    PhotoView *const pages[] = {m_pMsgAttachmentView, m_pNoteAttachmentView, m_pWhatsAppAttachmentView,
                                m_pKikAttachmentView};
    return pages[kind];
}

CStrangeCheckbox *ZmScanResultView::OwnerBox(FileOwner kind) const
{
    CStrangeCheckbox *const boxes[] = {msgBox, noteBox, whatsAppBox, kikBox};
    return boxes[kind];
}

CStrangeCheckbox *ZmScanResultView::FilesBox(FileOwner kind) const
{
    CStrangeCheckbox *const boxes[] = {msgAttachmentBox, noteAttachmentBox, whatsAppAttachmentBox, kikAttachmentBox};
    return boxes[kind];
}
