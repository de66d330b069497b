// Records the result browser shows in two places: a WeChat picture, video, voice or file message is
// a bubble of its conversation and a tile of its account's attachment page. The phone erases the
// whole message through either job, so in Erase Private Data the two are one choice: a click on
// either writes both, the conversation's row and flag follow all its listed messages, and the
// category boxes show what their records hold, whether or not their pages were ever opened.

#include "ZmScanResultView.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonModule/ChatViewers/ZmWechatView.h"
#include "CommonModule/RecordViewers/PhotoView.h"
#include "CommonModule/ResultBrowser/ZmScanResultViewParts.h"

#include <QMutexLocker>

using ZmScanResultViewParts::Data;

namespace {

// Checked when every record counted is ticked, Unchecked when none is, PartiallyChecked otherwise.
Qt::CheckState StateOf(int ticked, int records)
{
    return ticked == records ? Qt::Checked : ticked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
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
            const bool checked = link.messageOfTile.at(tile)->bIsChecked;
            if (tiles.at(tile).bIsChecked != checked) {
                tiles[tile].bIsChecked = checked;
                changed = true;
            }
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
        for (int tile : positions) {
            if (tile < 0 || tile >= link.messageOfTile.size() || !link.messageOfTile.at(tile)) {
                continue;
            }
            WeChatSMSBase &message = *link.messageOfTile.at(tile);
            if (message.bIsChecked != tiles.at(tile).bIsChecked) {
                SetWeChatMessageChecked(message, tiles.at(tile).bIsChecked);
                changed = true;
            }
            // A conversation is posted while any of its listed messages is ticked: the phone then
            // erases just the selected ones.
            WeChatSession &session = *link.sessionOfTile.at(tile);
            session.bIsChecked = WeChatSessionState(session) != Qt::Unchecked;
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
