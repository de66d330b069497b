/*
 * Loads the chat records of WhatsApp, WeChat, Viber, LINE and Kik from the connected device into
 * the lists of CGlobalData. Each task's ProcessTask gets the device from StartLoad and the app's
 * manager from the device's private-data manager. It walks the threads with forEachItem, turning
 * each thread and the messages whose deleted state matches WantedDeletedFlag into list records,
 * then sorts and publishes them. WhatsApp and Kik then walk the manager's attachment list and link
 * each attachment to its conversation through the owners recorded during the thread walk. WeChat
 * differs: it appends each account's result to the global lists under ListMutex as soon as that
 * account is done, and its messages keep pointers to the device's items.
 */
#include "ProcessLoadTasks.h"

#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "LoaderHelpers.h"

#include <DeviceLibrary.h>

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

using namespace LoaderHelpers;

namespace {

// The WhatsApp attachment fields shared by a message's attachment and the attachment list.
void fillWhatsAppAttachment(const CWhatsAppAttachment &from, OTHER_APP_ATTACHMENT &to)
{
    to.strText1 = fromDevice(from.strText1);
    // The device's nKind becomes nType; isWhatsAppAttachment treats a zero kind as no attachment
    // at all.
    to.nType = from.nKind;
    to.llSize = from.llSize;
    to.strText2 = fromDevice(from.strText2);
    to.strText3 = fromDevice(from.strText3);
    to.strText4 = fromDevice(from.strText4);
    to.strText5 = fromDevice(from.strText5);
}

bool isWhatsAppAttachment(const CWhatsAppAttachment *attachment)
{
    // A message whose attachment pointer is set but has zero kind or size is still listed (the
    // keep test only checks the pointer), yet it shows no attachment, and such entries are left
    // out of the attachment list.
    return attachment && attachment->nKind != 0 && attachment->llSize != 0;
}

void fillKikAttachment(const CKikAttachment &from, KIK_ATTACHMENT &to)
{
    // The ID comes from the device object, so it is the same key that owners.value looks up once
    // the record is filled.
    to.nID = itemID(&from);
    to.nValue1 = from.nValue1;
    to.nValue2 = from.nValue2;
    to.nValue3 = from.nValue3;
    to.strText1 = fromDevice(from.strText1);
    to.strText2 = fromDevice(from.strText2);
    to.strAlbum = fromDevice(from.strAlbum);
    to.strText4 = fromDevice(from.strText4);
}

bool isWeChatXmlKind(int type)
{
    // Message types whose XML items are copied into the message record.
    return type == 49 || type == 40049 || type == 60049 || type == 70049 || type == 90049;
}

bool isWeChatAttachmentKind(int type)
{
    // Message types whose device item is also put into the account's attachment list; 100049 is
    // also the file type filtered by isKeptWeChatFile.
    return type == 3 || type == 43 || type == 62 || type == 34 || type == 100049;
}

// Files of these kinds are kept among WeChat file messages; other files are dropped.
bool isKeptWeChatFile(const QString &fileName)
{
    // The match is a substring match anywhere in the name, ignoring case: "Report.PDF" is kept,
    // and so is "docs_notes.txt" because it contains "doc".
    static const char *const kinds[] = {"pdf", "ppt", "doc", "xls", "zip"};
    for (const char *kind : kinds) {
        if (fileName.contains(QLatin1String(kind), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// The first message's time of a conversation that has messages.
qint64 firstTime(const WeChatSession &session)
{
    // Precondition: the conversation has at least one message, since first() needs one; sessions
    // without listed messages are held aside before the sort calls this.
    return session.vWeChatMsgs.first()->llTime;
}

} // namespace

CProcessLoadWhatsAppTask::CProcessLoadWhatsAppTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType)
    : CProcessLoadChatTask(report, eraseType)
{
}

void CProcessLoadWhatsAppTask::ProcessTask()
{
    // Decides whether this load lists deleted messages or existing ones.
    const bool wantDeleted = WantedDeletedFlag();
    CGlobalData *data = CGlobalData::GetInstance();
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadWhatsAppTask", data->m_obLWhatsApp,
                                           data->m_obLWhatsAppAttachment);
    // Without a device the task ends without calling Report.
    if (!device) {
        return;
    }
    IWhatsAppManager *manager = loadedManager(PrivateDataManager(device), &IPrivateDataManager::GetWhatsAppManager);
    // Without a manager the task reports straight away and publishes nothing.
    if (!manager) {
        Report();
        return;
    }
    const auto cancelled = [this] { return IsCancelled(); };
    const LoaderTime::DateTexts dates(longDateFormat());

    // What was read before a cancel is kept, as read.
    QList<OTHER_APP> conversations;
    QList<OTHER_APP_ATTACHMENT> attachments;
    AttachmentOwners owners;
    // The lambda captures the lists by reference, so it publishes whatever they hold when it runs,
    // on a cancel as well as at the end.
    const auto publish = [&] {
        Publish(data->m_obLWhatsApp, conversations);
        Publish(data->m_obLWhatsAppAttachment, attachments);
    };
    // A false result is handled as a cancelled walk: the partial lists are published and no Report
    // is made.
    const bool read = forEachItem(manager, cancelled, [&](IWhatsAppSmsThread *thread) {
        OTHER_APP conversation;
        conversation.nID = itemID(thread);
        conversation.strName = fromDevice(thread->strName);
        conversation.strText2 = fromDevice(thread->strText2);
        conversation.bFlag = thread->nFlag != 0;
        // Called with the whole thread before its messages are filtered, so the attachment walk
        // below can find owners for any attachment the thread holds.
        recordAttachmentOwners(thread, owners);
        appendKeptMessages(
            thread, wantDeleted, conversation.vMessages,
            [](const CWhatsAppSms &sms) { return !sms.strText.empty() || sms.pAttachment; },
            [&dates](const CWhatsAppSms &sms, bool deleted) {
                OTHER_APP_INFO message;
                message.strDate = dates.OfText(fromDevice(sms.strTimeText));
                message.bIsFromMe = sms.nFromMe != 0;
                message.nValue1 = sms.nValue1;
                message.nValue2 = sms.nValue2;
                message.strText = fromDevice(sms.strText);
                message.nTime = sms.nTime;
                message.strText2 = fromDevice(sms.strText2);
                message.bIsDeleted = deleted;
                // Only a real attachment sets bHasAttachment; the attachment's own time text gets
                // its own date string.
                if (isWhatsAppAttachment(sms.pAttachment)) {
                    message.bHasAttachment = true;
                    fillWhatsAppAttachment(*sms.pAttachment, message.obAttachment);
                    message.obAttachment.strDate = dates.OfText(fromDevice(sms.pAttachment->strTimeText));
                }
                return message;
            });
        // The comparator orders the conversation's messages; LINE passes none to keep the
        // library's order.
        storeConversation(conversations, std::move(conversation), CompareWhatsAppInByDate);
    });
    if (!read) {
        publish();
        return;
    }
    // Sorted only after a complete walk; the stable sort keeps equal dates in arrival order.
    std::stable_sort(conversations.begin(), conversations.end(), CompareWhatsAppOutByDate);

    // Runs only after every thread is read, so owners is complete when attachments look up their
    // conversation.
    const bool attachmentsRead = forEachAttachment(manager, cancelled, [&](const CWhatsAppAttachment &attachment) {
        if (!isWhatsAppAttachment(&attachment)) {
            return;
        }
        OTHER_APP_ATTACHMENT record;
        record.nID = itemID(&attachment);
        // An attachment no thread recorded gets the map's default value as its owner.
        record.nOwnerID = owners.value(record.nID);
        fillWhatsAppAttachment(attachment, record);
        record.strDate = fromDevice(attachment.strTimeText);
        attachments.append(record);
    });
    // Both lists are published even if the attachment walk was cancelled; only a complete walk
    // reports.
    publish();
    if (attachmentsRead) {
        Report();
    }
}

CProcessLoadWeChatTask::CProcessLoadWeChatTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType)
    : CProcessLoadChatTask(report, eraseType)
{
}

void CProcessLoadWeChatTask::ProcessTask()
{
    const bool wantDeleted = WantedDeletedFlag();
    CGlobalData *data = CGlobalData::GetInstance();
    // Logs the message counts of the list currently held, under ListMutex, and skips this when the
    // task is already cancelled.
    if (!IsCancelled()) {
        QMutexLocker locker(&data->ListMutex());
        for (const WeChatAccount &account : qAsConst(data->m_obLWeChatAccount)) {
            for (const QSharedPointer<WeChatSession> &session : account.vSessions) {
                qDebug() << "pSession->vWeChatMsgs.size()===" << session->vWeChatMsgs.size();
            }
        }
    }
    // The conversations and messages are shared: a viewer holding a copy of the old list keeps
    // them alive until it lets go, and the last holder frees them.
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadWeChatTask", data->m_obLWeChatAccount,
                                           data->m_obLWeChatAttachment, data->m_bWeChatRead);
    if (!device) {
        return;
    }

    IPrivateDataManager *privateData = PrivateDataManager(device);
    IWechatAccountManager *accounts = nullptr;
    if (privateData) {
        // The manager comes back through an out-parameter; it stays null when there is no
        // private-data manager or the call gives none.
        privateData->GetWechatAccountManager(&accounts);
    }
    if (!accounts) {
        qDebug() << "GetWechatAccoutManager failed!";
        Report();
        return;
    }
    // The account data must be loaded before GetCount and GetItem give anything; a failed load job
    // reports with nothing added.
    if (!RunLoadJob(accounts->LoadWechatAccountData(0))) {
        qDebug() << "LoadWechatAccountData failed!";
        Report();
        return;
    }
    // WeChat dates use this fixed format rather than longDateFormat.
    const LoaderTime::DateTexts dates(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
    const int accountCount = accounts->GetCount();
    qDebug() << "nNum====" << accountCount;
    // WeChat counts as read only when every account could be loaded: the accounts that could are
    // still listed.
    bool everyAccountRead = true;

    for (int accountIndex = 0; accountIndex < accountCount; ++accountIndex) {
        IWechatAccount *accountItem = accounts->GetItem(accountIndex);
        if (!accountItem) {
            continue;
        }
        // The account and its attachment record share one ID; the attachment record also keeps the
        // account's index.
        WeChatAccount account;
        WeChatAttachmentAccount attachments;
        account.nID = itemID(accountItem);
        attachments.nID = account.nID;
        attachments.nValue = accountIndex;
        // An account whose data cannot be loaded is left out and clears everyAccountRead; the loop
        // goes on with the next account.
        if (!RunLoadJob(accountItem->LoadData(0))) {
            everyAccountRead = false;
            continue;
        }

        QVector<QSharedPointer<WeChatSession>> withoutMessages;
        const int sessionCount = accountItem->GetCount();
        for (int sessionIndex = 0; sessionIndex < sessionCount; ++sessionIndex) {
            // A cancel returns without RecordRead or Report: accounts already appended stay in the
            // global list, and the current account is dropped.
            if (IsCancelled()) {
                return;
            }
            IWechatThread *thread = accountItem->GetItem(sessionIndex);
            if (!thread) {
                continue;
            }
            auto session = QSharedPointer<WeChatSession>::create();
            session->nAccountID = account.nID;
            session->nID = itemID(thread);
            session->strName = fromDevice(thread->strName);
            session->nValue = thread->nValue;
            session->strText1 = fromDevice(thread->strText1);
            session->strText2 = fromDevice(thread->strText2);
            session->strText3 = fromDevice(thread->strText3);
            session->strText4 = fromDevice(thread->strText4);
            session->strText5 = fromDevice(thread->strText5);

            const int messageCount = thread->GetMsgCount();
            for (int messageIndex = 0; messageIndex < messageCount; ++messageIndex) {
                IWechat *item = thread->GetMsg(messageIndex);
                if (!item) {
                    continue;
                }
                const bool deleted = item->nDeleted != 0;
                const int type = item->nMsgType;
                const QString text8 = fromDevice(item->strText3);
                // The file name is read only for types 43 and 100049; the other types get an empty
                // string.
                const QString fileName = (type == 43 || type == 100049) ? fromDevice(item->strFileName) : QString();
                // A message is listed when its deleted state matches, when types 3, 43 and 62
                // carry text, and when type 100049 names a kept file. For example, when existing
                // messages are wanted, an existing type 100049 message for "photo.jpg" is
                // unlisted, goes to vUnlistedItems and gets nSelected 0.
                const bool listed = deleted == wantDeleted
                    && !((type == 3 || type == 43 || type == 62) && text8.isEmpty())
                    && (type != 100049 || isKeptWeChatFile(fileName));
                if (!listed) {
                    session->vUnlistedItems.append(item);
                    if (!wantDeleted) {
                        item->nSelected = 0;
                    }
                    continue;
                }
                if (deleted) {
                    qDebug() << "WeChat from me (1 is accept, 0 is send)" << item->nDirection;
                }
                auto message = QSharedPointer<WeChatSMSInfo>::create();
                message->bIsDeleted = deleted;
                message->nID = itemID(item);
                message->pWechatItem = item;
                // Every listed message starts ticked, as every record the scan finds does, whatever
                // selection the phone's item still carries. The erase of a conversation takes the
                // items selected on the phone, so for the existing messages the flags are made to
                // say what the boxes show: 1 here, 0 for the items left out above (the erase step
                // sets those by the conversation's ticks). The deleted-records erase reads no flag.
                if (!wantDeleted) {
                    SetWeChatMessageChecked(*message, true);
                }
                message->nDirection = item->nDirection;
                message->nMsgType = type;
                message->strText8 = text8;
                message->strText9 = fromDevice(item->strText4);
                message->llTime = item->llTime;
                message->strDate = dates.Of(item->llTime);
                message->strText7 = fromDevice(item->strText1);
                message->strText1 = fromDevice(item->strText2);
                // The index is the item's position in the device thread, counting unlisted items,
                // not its position in vWeChatMsgs.
                message->nIndex = messageIndex;
                message->strText4 = fromDevice(item->strText6);
                message->strText3 = fromDevice(item->strText5);
                message->strText5 = fromDevice(item->strText7);
                message->strEmojiURL = fromDevice(item->strEmojiUrl);
                message->strText6 = fileName;
                if (isWeChatXmlKind(type)) {
                    // Null XML items are skipped; the device's third and fourth texts land in
                    // strText6 and strText7.
                    for (const IWeChatXmlMsgItem *xmlItem : item->vXmlItems) {
                        if (!xmlItem) {
                            continue;
                        }
                        auto xml = QSharedPointer<WeChatSMSXml>::create();
                        xml->strText1 = fromDevice(xmlItem->strText1);
                        xml->nValue = xmlItem->nValue;
                        xml->strText2 = fromDevice(xmlItem->strText2);
                        xml->strText6 = fromDevice(xmlItem->strText3);
                        xml->strText7 = fromDevice(xmlItem->strText4);
                        message->vXmlItems.push_back(xml);
                    }
                }
                session->vWeChatMsgs.append(message);
                // Only listed messages of the attachment types reach the account's attachment
                // list.
                if (isWeChatAttachmentKind(type)) {
                    attachments.obLAttachments.append(item);
                }
            }

            // Sessions without listed messages are kept apart so the sort below, which reads each
            // session's first message, never sees them.
            if (session->vWeChatMsgs.isEmpty()) {
                withoutMessages.append(session);
                continue;
            }
            account.vSessions.append(session);
        }
        // Newest first by the first message's time; equal times keep their arrival order.
        std::stable_sort(account.vSessions.begin(), account.vSessions.end(),
                         [](const QSharedPointer<WeChatSession> &first, const QSharedPointer<WeChatSession> &second) {
                             return firstTime(*first) > firstTime(*second);
                         });
        // Sessions without messages still appear, after the sorted ones, in arrival order.
        account.vSessions += withoutMessages;
        // An account is published only if it has a session; the lock is held just for the two
        // appends.
        if (!account.vSessions.isEmpty()) {
            QMutexLocker locker(&data->ListMutex());
            data->m_obLWeChatAccount.append(account);
            data->m_obLWeChatAttachment.append(attachments);
        }
    }
    // Reached only when no cancel happened, so the flag reflects a walk over every account.
    RecordRead(data->m_bWeChatRead, everyAccountRead);
    Report();
}

CProcessLoadViberTask::CProcessLoadViberTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType)
    : CProcessLoadChatTask(report, eraseType)
{
}

void CProcessLoadViberTask::ProcessTask()
{
    const bool wantDeleted = WantedDeletedFlag();
    CGlobalData *data = CGlobalData::GetInstance();
    // The Viber list and its read flag are handed to StartLoad together.
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadViberTask", data->m_obLViberSms,
                                           data->m_bViberRead);
    if (!device) {
        return;
    }
    IViberManager *manager = loadedManager(PrivateDataManager(device), &IPrivateDataManager::GetViberManager);
    const LoaderTime::DateTexts dates(longDateFormat());
    QList<VIBER_SMS> conversations;
    const bool read = forEachItem(
        manager, [this] { return IsCancelled(); },
        [&](IViberSmsThread *thread) {
            VIBER_SMS conversation;
            conversation.nID = itemID(thread);
            conversation.strName = fromDevice(thread->strName);
            conversation.llValue = thread->llValue;
            conversation.strText2 = fromDevice(thread->strText2);
            conversation.strText3 = fromDevice(thread->strText3);
            conversation.strText4 = fromDevice(thread->strText4);
            appendKeptMessages(
                thread, wantDeleted, conversation.vMessages, [](const CViberSms &sms) { return !sms.strText5.empty(); },
                [&dates](const CViberSms &sms, bool deleted) {
                    VIBER_SMS_INFO message;
                    const QString time = fromDevice(sms.strTimeText);
                    message.nValue1 = sms.nValue1;
                    message.nValue2 = sms.nValue2;
                    message.strDate = dates.OfText(time);
                    // The seconds are parsed from the same device time text that gives the date
                    // string, then narrowed to uint.
                    message.nTime = static_cast<uint>(LoaderTime::SecondsOfText(time));
                    message.strText1 = fromDevice(sms.strText1);
                    message.strText2 = fromDevice(sms.strText2);
                    message.strText3 = fromDevice(sms.strText3);
                    message.strText4 = fromDevice(sms.strText4);
                    message.strText5 = fromDevice(sms.strText5);
                    message.bIsDeleted = deleted;
                    message.nValue3 = sms.nValue3;
                    message.strText6 = fromDevice(sms.strText6);
                    return message;
                });
            storeConversation(conversations, std::move(conversation), CompareViberInByDate);
        });
    // What was read before a cancel is kept, as read.
    if (read) {
        // Only a complete walk is sorted; a cancelled one is published in arrival order.
        std::stable_sort(conversations.begin(), conversations.end(), CompareViberOutByDate);
    }
    Publish(data->m_obLViberSms, conversations);
    if (read) {
        // Without a manager or its load job the empty list says nothing of what Viber holds.
        RecordRead(data->m_bViberRead, manager != nullptr);
        Report();
    }
}

CProcessLoadLineTask::CProcessLoadLineTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType)
    : CProcessLoadChatTask(report, eraseType)
{
}

void CProcessLoadLineTask::ProcessTask()
{
    const bool wantDeleted = WantedDeletedFlag();
    CGlobalData *data = CGlobalData::GetInstance();
    // LINE passes no read flag, so only its list is handed to StartLoad.
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadLineTask", data->m_obLLineSms);
    if (!device) {
        return;
    }
    // Without a LINE manager the load still reports, with an empty list, so the scan can finish.
    ILineManager *manager = loadedManager(PrivateDataManager(device), &IPrivateDataManager::GetLineManager);
    const LoaderTime::DateTexts dates(longDateFormat());
    QList<LINE_SMS> conversations;
    const bool read = forEachItem(
        manager, [this] { return IsCancelled(); },
        [&](ILineSmsThread *thread) {
            LINE_SMS conversation;
            conversation.nID = itemID(thread);
            conversation.nID2 = static_cast<quint64>(thread->llId2);
            conversation.strName = fromDevice(thread->strName);
            conversation.llValue1 = thread->llValue1;
            conversation.strText1 = fromDevice(thread->strText1);
            conversation.strText2 = fromDevice(thread->strText2);
            conversation.strText3 = fromDevice(thread->strText3);
            conversation.strText4 = fromDevice(thread->strText4);
            conversation.llValue2 = thread->llValue2;
            appendKeptMessages(
                thread, wantDeleted, conversation.vMessages,
                [](const CLineSms &sms) { return sms.nValue3 != 0 || !sms.strText.empty(); },
                [&dates](const CLineSms &sms, bool deleted) {
                    LINE_SMS_INFO message;
                    // The date comes from llTime written as decimal text, through the same text
                    // parser the other apps use.
                    message.strDate = dates.OfText(QString::number(sms.llTime));
                    message.nValue1 = sms.nValue1;
                    message.nValue2 = sms.nValue2;
                    message.nValue3 = sms.nValue3;
                    message.strText1 = fromDevice(sms.strText);
                    // The second text goes through CommonTools::fromStdTString rather than
                    // fromDevice.
                    message.strText2 = CommonTools::fromStdTString(sms.strText2);
                    message.bIsDeleted = deleted;
                    return message;
                });
            // LINE messages keep the library's order.
            storeConversation(conversations, conversation);
        });
    // What was read before a cancel is kept.
    Publish(data->m_obLLineSms, conversations);
    if (read) {
        Report();
    }
}

CProcessLoadKikTask::CProcessLoadKikTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType)
    : CProcessLoadChatTask(report, eraseType)
{
}

void CProcessLoadKikTask::ProcessTask()
{
    const bool wantDeleted = WantedDeletedFlag();
    CGlobalData *data = CGlobalData::GetInstance();
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadKikTask", data->m_obLKikSms,
                                           data->m_obLKikAttachment);
    if (!device) {
        return;
    }
    IKikManager *manager = loadedManager(PrivateDataManager(device), &IPrivateDataManager::GetKikManager);
    // Without a manager the task reports with nothing published.
    if (!manager) {
        Report();
        return;
    }
    const auto cancelled = [this] { return IsCancelled(); };
    const LoaderTime::DateTexts dates(longDateFormat());

    // What was read before a cancel is kept, as read.
    QList<KIK_SMS> conversations;
    QList<KIK_ATTACHMENT> attachments;
    AttachmentOwners owners;
    const auto publish = [&] {
        Publish(data->m_obLKikSms, conversations);
        Publish(data->m_obLKikAttachment, attachments);
    };
    const bool read = forEachItem(manager, cancelled, [&](IKikSmsThread *thread) {
        KIK_SMS conversation;
        conversation.nID = itemID(thread);
        conversation.nID2 = static_cast<quint64>(thread->llId2);
        conversation.strName = fromDevice(thread->strName);
        conversation.llValue1 = thread->llValue1;
        conversation.strText1 = fromDevice(thread->strText1);
        conversation.strText2 = fromDevice(thread->strText2);
        conversation.strText3 = fromDevice(thread->strText3);
        conversation.strText4 = fromDevice(thread->strText4);
        conversation.llValue2 = thread->llValue2;
        conversation.strText5 = fromDevice(thread->strText5);
        recordAttachmentOwners(thread, owners);
        appendKeptMessages(
            thread, wantDeleted, conversation.vMessages,
            [](const CKikSms &sms) { return !sms.strText.empty() || sms.pAttachment; },
            [&dates](const CKikSms &sms, bool deleted) {
                KIK_SMS_INFO message;
                const QString time = fromDevice(sms.strTimeText);
                message.strDate = dates.OfText(time);
                message.nTime = static_cast<uint>(LoaderTime::SecondsOfText(time));
                message.nValue1 = sms.nValue1;
                message.nValue2 = sms.nValue2;
                message.nValue3 = sms.nValue3;
                message.llValue = sms.llValue;
                message.strText2 = fromDevice(sms.strText2);
                message.strText1 = fromDevice(sms.strText);
                message.strText3 = fromDevice(sms.strText3);
                message.bIsDeleted = deleted;
                // Any attachment pointer is copied, with no kind or size test as WhatsApp has.
                if (sms.pAttachment) {
                    fillKikAttachment(*sms.pAttachment, message.obAttachment);
                }
                return message;
            });
        storeConversation(conversations, std::move(conversation), CompareKikInByDate);
    });
    if (!read) {
        publish();
        return;
    }

    // Every attachment the manager lists is recorded, without a filter.
    const bool attachmentsRead = forEachAttachment(manager, cancelled, [&](const CKikAttachment &attachment) {
        KIK_ATTACHMENT record;
        fillKikAttachment(attachment, record);
        record.nOwnerID = owners.value(record.nID);
        attachments.append(record);
    });
    // Unlike WhatsApp, the conversations are sorted only when the attachment walk also completes;
    // a cancel there publishes them unsorted.
    if (attachmentsRead) {
        std::stable_sort(conversations.begin(), conversations.end(), CompareKikOutByDate);
    }
    publish();
    if (attachmentsRead) {
        Report();
    }
}
