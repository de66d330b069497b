/*
 * Provides newest-first ordering predicates for chat messages and conversations. It also provides
 * WeChat tick helpers that set a message's flag and its library item's selection together, and
 * that derive a conversation's three-state tick from its messages.
 */
#include "ChatRecords.h"

#include <WechatItems.h>

namespace {

template <typename Message>
bool newerMessage(const Message &first, const Message &second)
{
    // The comparison is strict, so equal times compare false both ways and the ordering stays
    // valid for std::sort.
    return first.nTime > second.nTime;
}

// A conversation without messages is never ordered before another one.
template <typename Conversation>
bool newerConversation(const Conversation &first, const Conversation &second)
{
    if (first.vMessages.isEmpty() || second.vMessages.isEmpty()) {
        return false;
    }
    // Only the first messages are compared, since each conversation keeps its messages newest
    // first.
    return newerMessage(first.vMessages.first(), second.vMessages.first());
}

} // namespace

void SetWeChatMessageChecked(WeChatSMSBase &message, bool checked)
{
    message.bIsChecked = checked;
    if (message.pWechatItem) {
        message.pWechatItem->nSelected = checked ? 1 : 0;
    }
}

Qt::CheckState WeChatSessionState(const WeChatSession &session)
{
    int listed = 0;
    int ticked = 0;
    for (const QSharedPointer<WeChatSMSBase> &message : session.vWeChatMsgs) {
        // Null entries are skipped and are not counted as listed; with three listed messages and
        // two of them ticked, the result is PartiallyChecked.
        if (message) {
            ++listed;
            ticked += message->bIsChecked ? 1 : 0;
        }
    }
    if (listed == 0) {
        return session.bIsChecked ? Qt::Checked : Qt::Unchecked;
    }
    return ticked == listed ? Qt::Checked : ticked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

bool CompareWhatsAppInByDate(const OTHER_APP_INFO &first, const OTHER_APP_INFO &second)
{
    return newerMessage(first, second);
}

bool CompareWhatsAppOutByDate(const OTHER_APP &first, const OTHER_APP &second)
{
    return newerConversation(first, second);
}

bool CompareViberInByDate(const VIBER_SMS_INFO &first, const VIBER_SMS_INFO &second)
{
    return newerMessage(first, second);
}

bool CompareViberOutByDate(const VIBER_SMS &first, const VIBER_SMS &second)
{
    return newerConversation(first, second);
}

bool CompareKikInByDate(const KIK_SMS_INFO &first, const KIK_SMS_INFO &second)
{
    return newerMessage(first, second);
}

bool CompareKikOutByDate(const KIK_SMS &first, const KIK_SMS &second)
{
    return newerConversation(first, second);
}
