#include "ProcessLoadTasks.h"

#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "LoaderHelpers.h"

#include <DeviceLibrary.h>

#include <QHash>
#include <QMutexLocker>
#include <QStringList>

#include <algorithm>

using namespace LoaderHelpers;

namespace {

const QChar kObjectReplacement(0xFFFC);

// The contact names of a list of numbers separated by ",": each number's contact, or the number
// itself, joined by "," in the same order.
QString contactNames(CContactNameIndex &index, const QString &address)
{
    QStringList names;
    for (const QString &part : address.split(QLatin1Char(','))) {
        const QString name = index.MatchedName(part);
        names.append(name.isEmpty() ? part : name);
    }
    return names.join(QLatin1Char(','));
}

QString noteAttachmentName(const NoteAttachment *attachment)
{
    if (!attachment) {
        return QString();
    }
    return fromDevice(attachment->strPreferredName.empty() ? attachment->strName : attachment->strPreferredName);
}

// Splits a note body into text parts and picture parts; U+FFFC marks where the note's next
// attachment sits.
QList<QSharedPointer<STNoteRecord>> noteParts(QString body, const std::vector<NoteAttachment *> &attachments)
{
    QList<QSharedPointer<STNoteRecord>> parts;
    int attachment = -1;
    while (!body.isEmpty() && body != QLatin1String("\n")) {
        const int marker = body.indexOf(kObjectReplacement);
        if (marker < 0) {
            auto text = QSharedPointer<STNoteRecord>::create();
            text->strText = body;
            parts.append(text);
            break;
        }
        if (marker > 0) {
            auto text = QSharedPointer<STNoteRecord>::create();
            text->strText = body.left(marker);
            parts.append(text);
        }
        ++attachment;
        auto picture = QSharedPointer<STNoteAttachRecord>::create();
        if (attachment < static_cast<int>(attachments.size())) {
            picture->strAttachName = noteAttachmentName(attachments.at(static_cast<size_t>(attachment)));
        }
        parts.append(picture);
        body = body.mid(marker + 1);
    }
    return parts;
}

} // namespace

CProcessLoadAddressBookTask::CProcessLoadAddressBookTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadAddressBookTask::ProcessTask()
{
    // Without a device the contacts stay as they are: they belong to the scan, which posting a
    // backup starts anew.
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadAddressBookTask");
    if (device && !LoadContacts(device)) {
        Report();
    }
}

bool CProcessLoadTask::LoadContacts(IPhonePrivacyClean *device) const
{
    CGlobalData *data = CGlobalData::GetInstance();
    CAddressBookManager &book = data->m_obAddressBookManager;
    {
        QMutexLocker locker(&data->ListMutex());
        if (book.m_bIsLoaded) {
            return true;
        }
        book.m_obLContactInfo.clear();
        book.m_obLLoadedContacts.clear();
    }

    IAddressBookManager *manager = loadedManager(PrivateDataManager(device),
                                                 &IPrivateDataManager::GetAddressBookManager);
    if (!manager) {
        return false;
    }

    QList<CONTACT_INFO> contacts;
    const bool read = forEachItem(
        manager, [this] { return IsCancelled(); },
        [&](const CContact *item) {
            CONTACT_INFO contact;
            const QString first = fromDevice(item->strFirstName);
            const QString second = fromDevice(item->strLastName);
            if (first.isEmpty()) {
                contact.strName = second;
            } else if (second.isEmpty()) {
                contact.strName = first;
            } else {
                contact.strName = first + QLatin1Char(' ') + second;
            }
            contact.bFlag = item->nFlag != 0;
            contact.strText = fromDevice(item->strText);
            for (const CContactNumber *number : item->vNumbers) {
                if (number) {
                    contact.obLPhoneNumbers.append(
                        CAddressBookManager::CleanPhoneNumber(fromDevice(number->strNumber)));
                }
            }
            contacts.append(contact);
        });

    // A cancelled read leaves the list marked as not loaded, so the next load reads it again.
    QMutexLocker locker(&data->ListMutex());
    book.m_obLLoadedContacts = contacts;
    book.m_obLContactInfo.swap(contacts);
    book.m_bIsLoaded = read;
    return true;
}

std::shared_ptr<CContactNameIndex> CProcessLoadTask::ContactIndex(IPhonePrivacyClean *device) const
{
    // The index of the last load serves the next one while the contacts are the same list: the
    // message and call loaders of a scan build it once. Any change to the list detaches it from
    // the index's copy. CGlobalData::ListMutex() guards it. Names come from every contact read,
    // not from the list the result browser may have filtered meanwhile.
    static std::shared_ptr<CContactNameIndex> lastIndex;

    LoadContacts(device);
    CGlobalData *data = CGlobalData::GetInstance();
    QMutexLocker locker(&data->ListMutex());
    const QList<CONTACT_INFO> &contacts = data->m_obAddressBookManager.m_obLLoadedContacts;
    if (!lastIndex || !lastIndex->IsIndexOf(contacts)) {
        lastIndex = std::make_shared<CContactNameIndex>(contacts);
    }
    return lastIndex;
}

CProcessLoadSMSTask::CProcessLoadSMSTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadSMSTask::ProcessTask()
{
    CGlobalData *data = CGlobalData::GetInstance();
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadSMSTask", data->m_obLSmsSession,
                                           data->m_obLSmsAccessoryInfo);
    if (!device) {
        return;
    }
    const std::shared_ptr<CContactNameIndex> contacts = ContactIndex(device);

    ISmsManager *manager = loadedManager(PrivateDataManager(device), &IPrivateDataManager::GetSmsManager);
    if (!manager) {
        Report();
        return;
    }
    const auto cancelled = [this] { return IsCancelled(); };
    const LoaderTime::DateTexts messageDates(longDateFormat());
    const LoaderTime::DateTexts attachmentDates(QStringLiteral("yyyy-MM-dd"));

    // What was read before a cancel is kept, as read.
    QList<SMS_SESSION> sessions;
    QList<STSmsAccessoryInfo> attachments;
    AttachmentOwners owners;
    const auto publish = [&] {
        Publish(data->m_obLSmsSession, sessions);
        Publish(data->m_obLSmsAccessoryInfo, attachments);
    };
    const bool read = forEachItem(manager, cancelled, [&](ISmsThread *thread) {
        SMS_SESSION session;
        session.nID = itemID(thread);
        session.strAddress = fromDevice(thread->GetAddress());
        session.strContactName = contactNames(*contacts, session.strAddress);

        const int messages = thread->GetMsgCount();
        for (int position = 0; position < messages; ++position) {
            ISms *sms = thread->GetMsg(position);
            if (!sms) {
                continue;
            }
            SMS_MESSAGE message;
            message.strText = fromDevice(sms->GetText());
            if (message.strText.contains(kObjectReplacement)) {
                message.strText.clear();
            }
            message.bIsFromMe = sms->IsFromMe() != 0;
            const int64_t date = sms->GetDate();
            message.strDate = messageDates.Of(date);
            message.bIsDeleted = sms->IsDeleted() != 0;
            message.llTime = static_cast<quint64>(date);
            for (const SMSAttachment *attachment : sms->vAttachments) {
                if (!attachment) {
                    continue;
                }
                owners.insert(itemID(attachment), session.nID);
                if (attachment->vDetails.empty() || !attachment->vDetails.front()) {
                    continue;
                }
                STSmsMessageAttachmentInfo info;
                info.strName = fromDevice(attachment->strName);
                info.strPath = fromDevice(attachment->vDetails.front()->strPath);
                message.obLAttachments.append(info);
            }
            session.obLMessages.append(message);
        }
        if (session.obLMessages.isEmpty()) {
            return;
        }
        std::stable_sort(session.obLMessages.begin(), session.obLMessages.end(), CompareMSGInByDate);
        sessions.append(session);
    });
    if (!read) {
        publish();
        return;
    }

    const bool attachmentsRead = forEachAttachment(manager, cancelled, [&](const SMSAttachment &attachment) {
        if (attachment.vDetails.empty() || !attachment.vDetails.front()) {
            return;
        }
        const AttachDetailModel *detail = attachment.vDetails.front();
        STSmsAccessoryInfo info;
        info.nID = itemID(&attachment);
        info.nOwnerID = owners.value(info.nID);
        info.strName = fromDevice(detail->strPath);
        info.strPath = fromDevice(detail->strName);
        info.strDate = attachmentDates.Of(attachment.nTime);
        info.llValue = attachment.nTime;
        attachments.append(info);
    });
    if (attachmentsRead) {
        std::stable_sort(sessions.begin(), sessions.end(), CompareMSGOutByDate);
    }
    publish();
    if (attachmentsRead) {
        Report();
    }
}

CProcessLoadCallLogTask::CProcessLoadCallLogTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadCallLogTask::ProcessTask()
{
    CGlobalData *data = CGlobalData::GetInstance();
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadCallLogTask", data->m_obLCallLogSession);
    if (!device) {
        return;
    }
    const std::shared_ptr<CContactNameIndex> contacts = ContactIndex(device);

    ICallLogManager *manager = loadedManager(PrivateDataManager(device), &IPrivateDataManager::GetCallLogManager);
    if (!manager) {
        Report();
        return;
    }

    const LoaderTime::DateTexts dates(longDateFormat());
    // Calls of the same length share one text (many calls last no time or a few seconds): each
    // length's text is made once, and the calls hold it implicitly shared. Lengths below a day are
    // looked up in a table as long as the longest of them, which stays in the cache while the
    // records stream past; longer ones in a hash.
    constexpr quint32 kTabledDuration = 86400;
    std::vector<QString> shortDurations;
    QHash<quint32, QString> longDurations;
    const auto durationText = [&](quint32 seconds) -> const QString & {
        QString *text = nullptr;
        if (seconds < kTabledDuration) {
            if (seconds >= shortDurations.size()) {
                shortDurations.resize(seconds + 1);
            }
            text = &shortDurations[seconds];
        } else {
            text = &longDurations[seconds];
        }
        if (text->isNull()) {
            *text = LoaderTime::DurationText(seconds);
        }
        return *text;
    };
    // What was read before a cancel is kept, in order.
    std::vector<const CCalllog *> items;
    items.reserve(static_cast<size_t>(qMax(0, manager->GetCount())));
    const bool read = forEachItem(
        manager, [this] { return IsCancelled(); }, [&](const CCalllog *item) { items.push_back(item); });
    QList<CALL_LOG_SESSION> calls;
    appendNewestFirst(
        calls, items, [](const CCalllog &item) { return item.nTime; },
        [&](CALL_LOG_SESSION &call, const CCalllog &item) {
            call.nID = itemID(&item);
            call.strPhoneNumber = fromDevice(item.strNumber);
            const QString name = contacts->MatchedName(call.strPhoneNumber);
            call.strContactName = name.isEmpty() ? call.strPhoneNumber : name;
            call.nTime = item.nTime;
            call.strDate = dates.Of(item.nTime);
            call.strDuration = durationText(item.nDuration);
            call.nCallType = item.nCallType;
            call.bFlag = item.nFlag != 0;
        });
    Publish(data->m_obLCallLogSession, calls);
    if (read) {
        Report();
    }
}

CProcessLoadNoteTask::CProcessLoadNoteTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadNoteTask::ProcessTask()
{
    CGlobalData *data = CGlobalData::GetInstance();
    // The body parts are shared: a viewer still holding a copy of an old note keeps them.
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadNoteTask", data->m_obLNoteSession,
                                           data->m_obLNoteAttachment);
    if (!device) {
        return;
    }

    INoteManager *manager = loadedManager(PrivateDataManager(device), &IPrivateDataManager::GetNoteManager);
    if (!manager) {
        Report();
        return;
    }

    const LoaderTime::DateTexts dates(longDateFormat());
    // What was read before a cancel is kept, in order. A note without title and body is not listed,
    // but it still holds its attachments.
    std::vector<const CMemo *> items;
    AttachmentOwners owners;
    const bool read = forEachItem(
        manager, [this] { return IsCancelled(); },
        [&](const CMemo *item) {
            for (const NoteAttachment *attachment : item->vAttachments) {
                if (attachment) {
                    owners.insert(itemID(attachment), itemID(item));
                }
            }
            if (!item->strTitle.empty() || !item->strBody.empty()) {
                items.push_back(item);
            }
        });
    QList<STNoteSession> notes;
    appendNewestFirst(
        notes, items, [](const CMemo &item) { return item.nTime2; },
        [&](STNoteSession &note, const CMemo &item) {
            const QString title = fromDevice(item.strTitle);
            const QString body = item.strBody.empty() ? title : fromDevice(item.strBody);
            note.nID = itemID(&item);
            note.strTitle = title;
            note.strContent = body;
            note.strDate1 = dates.Of(item.nTime1);
            note.strDate2 = dates.Of(item.nTime2);
            note.nTime = item.nTime2;
            note.bFlag = item.nFlag != 0;
            note.obLRecords = noteParts(body, item.vAttachments);
        });
    Publish(data->m_obLNoteSession, notes);
    if (!read) {
        return;
    }

    QList<STNoteAttachment> attachments;
    forEachAttachment(manager, neverCancelled, [&](const NoteAttachment &attachment) {
        STNoteAttachment info;
        info.nID = itemID(&attachment);
        info.nOwnerID = owners.value(info.nID);
        info.strName = noteAttachmentName(&attachment);
        info.strPath = fromDevice(attachment.strText);
        info.llValue = attachment.llValue;
        attachments.append(info);
    });
    Publish(data->m_obLNoteAttachment, attachments);
    Report();
}
