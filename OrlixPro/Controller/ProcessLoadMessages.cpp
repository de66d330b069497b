/*
 * Loads contacts, SMS threads and their attachments, call logs and notes from the connected device
 * into CGlobalData's lists, and puts contact names beside phone numbers. LoadContacts fills the
 * shared address book once and marks it as loaded. ContactIndex builds a CContactNameIndex over
 * that book, which the SMS and call-log tasks query for each number. Each message task clears its
 * lists under ListMutex and fetches its manager from the private-data manager. It runs the
 * manager's load job through RunLoadJob, converts each item, adds it under the mutex and then
 * reports. A missing manager or job leads to a report of the empty lists, while a cancelled load
 * returns without reporting.
 */
#include "ProcessLoadTasks.h"

#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"

#include <DeviceLibrary.h>

#include <QMutexLocker>
#include <QStringList>

#include <algorithm>

namespace {

const QChar kObjectReplacement(0xFFFC);
const QString kLongDateFormat = QStringLiteral("MM/dd/yyyy HH:mm:ss");

template<typename Item>
quint64 itemID(const Item *item)
{
    // The item's address serves as its ID, so an ID stays meaningful only while the manager keeps
    // that object alive.
    return static_cast<quint64>(reinterpret_cast<quintptr>(item));
}

QString fromDevice(const std::string &text)
{
    // Device strings are read as UTF-8.
    return QString::fromStdString(text);
}

// The contact names of a list of numbers separated by ",": each number's contact, or the number
// itself, joined by "," in the same order.
QString contactNames(CContactNameIndex &index, const QString &address)
{
    QStringList names;
    for (const QString &part : address.split(QLatin1Char(','))) {
        // MatchedName caches each answer inside the index, which is why the index is passed by
        // non-const reference. If it gives "Ann" for the first part and nothing for the second,
        // "555123,999" becomes "Ann,999".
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
    // An empty preferred name falls back to the attachment's plain name.
    return fromDevice(attachment->strPreferredName.empty() ? attachment->strName : attachment->strPreferredName);
}

// Splits a note body into text parts and picture parts; U+FFFC marks where the note's next
// attachment sits.
QList<QSharedPointer<STNoteRecord>> noteParts(QString body, const std::vector<NoteAttachment *> &attachments)
{
    QList<QSharedPointer<STNoteRecord>> parts;
    // The count of markers met so far; it starts at -1 so that the first marker takes attachment
    // 0.
    int attachment = -1;
    // The loop stops when the rest is empty or a lone newline, so a newline after the last marker
    // adds no text part. For example, "Hi<U+FFFC>there<U+FFFC>" with one attachment named a.png
    // gives the text "Hi", a picture a.png, the text "there" and a picture with no name.
    while (!body.isEmpty() && body != QLatin1String("\n")) {
        const int marker = body.indexOf(kObjectReplacement);
        if (marker < 0) {
            auto text = QSharedPointer<STNoteRecord>::create();
            text->strText = body;
            parts.append(text);
            break;
        }
        // A marker at the start of the rest, as with two markers in a row, adds no empty text
        // part.
        if (marker > 0) {
            auto text = QSharedPointer<STNoteRecord>::create();
            text->strText = body.left(marker);
            parts.append(text);
        }
        ++attachment;
        auto picture = QSharedPointer<STNoteAttachRecord>::create();
        // When there are more markers than attachments, the extra markers become pictures with an
        // empty name.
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
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadAddressBookTask");
    // Report is called here only when LoadContacts returns false; a true result, which includes an
    // already loaded book and a cancelled read, reports nothing.
    if (device && !LoadContacts(device)) {
        Report();
    }
}

bool CProcessLoadTask::LoadContacts(IPhonePrivacyClean *device) const
{
    CGlobalData *data = CGlobalData::GetInstance();
    CAddressBookManager &book = data->m_obAddressBookManager;
    {
        // The check and the clearing share one lock, so a book already marked as loaded is
        // returned at once, and only an unloaded one is emptied before it is read.
        QMutexLocker locker(&data->ListMutex());
        if (book.m_bIsLoaded) {
            return true;
        }
        book.m_obLContactInfo.clear();
    }

    IPrivateDataManager *privateData = PrivateDataManager(device);
    if (!privateData) {
        return false;
    }
    IAddressBookManager *manager = nullptr;
    privateData->GetAddressBookManager(&manager);
    // RunLoadJob runs the job on this thread and returns false only when there is no job; a
    // missing manager or job leaves the book empty and not marked as loaded.
    if (!manager || !RunLoadJob(manager->LoadData(0))) {
        return false;
    }

    const int count = manager->GetCount();
    for (int index = 0; index < count; ++index) {
        if (IsCancelled()) {
            return true; // the list stays marked as not loaded, so the next load reads it again
        }
        const CContact *item = manager->GetItem(index);
        if (!item) {
            continue;
        }
        CONTACT_INFO contact;
        const QString first = fromDevice(item->strFirstName);
        const QString second = fromDevice(item->strLastName);
        // The name is the first and last name joined by a space, or whichever of them is
        // non-empty; when both are empty, the name is empty.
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
                // Numbers are stored in CleanPhoneNumber's form, the same form MatchedName turns a
                // query into, so the index compares numbers of the same form.
                contact.obLPhoneNumbers.append(CAddressBookManager::CleanPhoneNumber(fromDevice(number->strNumber)));
            }
        }
        // Each contact takes the lock separately, so readers can see a partly filled list while
        // m_bIsLoaded is still false.
        QMutexLocker locker(&data->ListMutex());
        book.m_obLContactInfo.append(contact);
    }

    QMutexLocker locker(&data->ListMutex());
    book.m_bIsLoaded = true;
    return true;
}

CContactNameIndex CProcessLoadTask::ContactIndex(IPhonePrivacyClean *device) const
{
    // The result is ignored: after a failed load the index covers whatever the list holds,
    // possibly nothing, and names then fall back to the numbers.
    LoadContacts(device);
    CGlobalData *data = CGlobalData::GetInstance();
    QMutexLocker locker(&data->ListMutex());
    return CContactNameIndex(data->m_obAddressBookManager.m_obLContactInfo);
}

CProcessLoadSMSTask::CProcessLoadSMSTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadSMSTask::ProcessTask()
{
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadSMSTask");
    if (!device) {
        return;
    }
    CGlobalData *data = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&data->ListMutex());
        data->m_obLSmsSession.clear();
        data->m_obLSmsAccessoryInfo.clear();
    }
    // Contacts are loaded, if they are not already, before any thread is read, so each session
    // gets its names as soon as it is built.
    CContactNameIndex contacts = ContactIndex(device);

    IPrivateDataManager *privateData = PrivateDataManager(device);
    if (!privateData) {
        Report();
        return;
    }
    ISmsManager *manager = nullptr;
    privateData->GetSmsManager(&manager);
    // A missing manager or job reports the two lists emptied above.
    if (!manager || !RunLoadJob(manager->LoadData(0))) {
        Report();
        return;
    }

    const int count = manager->GetCount();
    for (int index = 0; index < count; ++index) {
        if (IsCancelled()) {
            return;
        }
        ISmsThread *thread = manager->GetItem(index);
        if (!thread) {
            continue;
        }
        SMS_SESSION session;
        session.nID = itemID(thread);
        session.strAddress = fromDevice(thread->GetAddress());
        session.strContactName = contactNames(contacts, session.strAddress);

        const int messages = thread->GetMsgCount();
        for (int position = 0; position < messages; ++position) {
            ISms *sms = thread->GetMsg(position);
            if (!sms) {
                continue;
            }
            SMS_MESSAGE message;
            message.strText = fromDevice(sms->GetText());
            // A text that holds U+FFFC is cleared, so an attachment placeholder never shows as
            // message text.
            if (message.strText.contains(kObjectReplacement)) {
                message.strText.clear();
            }
            message.bIsFromMe = sms->IsFromMe() != 0;
            const int64_t date = sms->GetDate();
            message.strDate = LoaderTime::DateText(date, kLongDateFormat);
            message.bIsDeleted = sms->IsDeleted() != 0;
            message.llTime = static_cast<quint64>(date);
            // Only the first detail of an attachment supplies its path; an attachment without a
            // usable first detail is left out.
            for (const SMSAttachment *attachment : sms->vAttachments) {
                if (!attachment || attachment->vDetails.empty() || !attachment->vDetails.front()) {
                    continue;
                }
                STSmsMessageAttachmentInfo info;
                info.strName = fromDevice(attachment->strName);
                info.strPath = fromDevice(attachment->vDetails.front()->strPath);
                message.obLAttachments.append(info);
            }
            session.obLMessages.append(message);
        }
        // Threads without any readable message are dropped.
        if (session.obLMessages.isEmpty()) {
            continue;
        }
        // The sort is stable, so messages that CompareMSGInByDate treats as equal keep the order
        // the thread gave them.
        std::stable_sort(session.obLMessages.begin(), session.obLMessages.end(), CompareMSGInByDate);
        QMutexLocker locker(&data->ListMutex());
        data->m_obLSmsSession.append(session);
    }

    // A null attachment list is skipped, which leaves the accessory list empty.
    if (const std::vector<SMSAttachment *> *attachments = manager->GetAttachments()) {
        for (const SMSAttachment *attachment : *attachments) {
            if (IsCancelled()) {
                return;
            }
            if (!attachment || attachment->vDetails.empty() || !attachment->vDetails.front()) {
                continue;
            }
            const AttachDetailModel *detail = attachment->vDetails.front();
            STSmsAccessoryInfo info;
            info.nID = itemID(attachment);
            info.strName = fromDevice(detail->strPath);
            info.strPath = fromDevice(detail->strName);
            info.strDate = LoaderTime::DateText(attachment->nTime, QStringLiteral("yyyy-MM-dd"));
            info.llValue = attachment->nTime;
            QMutexLocker locker(&data->ListMutex());
            data->m_obLSmsAccessoryInfo.append(info);
        }
    }

    {
        QMutexLocker locker(&data->ListMutex());
        // Sessions are appended in manager order, so the list is stable-sorted once, after all
        // threads and attachments have been read.
        std::stable_sort(data->m_obLSmsSession.begin(), data->m_obLSmsSession.end(), CompareMSGOutByDate);
    }
    Report();
}

CProcessLoadCallLogTask::CProcessLoadCallLogTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadCallLogTask::ProcessTask()
{
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadCallLogTask");
    if (!device) {
        return;
    }
    CGlobalData *data = CGlobalData::GetInstance();
    {
        QMutexLocker locker(&data->ListMutex());
        data->m_obLCallLogSession.clear();
    }
    CContactNameIndex contacts = ContactIndex(device);

    IPrivateDataManager *privateData = PrivateDataManager(device);
    if (!privateData) {
        Report();
        return;
    }
    ICallLogManager *manager = nullptr;
    privateData->GetCallLogManager(&manager);
    if (!manager || !RunLoadJob(manager->LoadData(0))) {
        Report();
        return;
    }

    const int count = manager->GetCount();
    for (int index = 0; index < count; ++index) {
        if (IsCancelled()) {
            return;
        }
        const CCalllog *item = manager->GetItem(index);
        if (!item) {
            continue;
        }
        CALL_LOG_SESSION call;
        call.nID = itemID(item);
        call.strPhoneNumber = fromDevice(item->strNumber);
        const QString name = contacts.MatchedName(call.strPhoneNumber);
        // An unmatched number is shown as its own contact name.
        call.strContactName = name.isEmpty() ? call.strPhoneNumber : name;
        call.nTime = item->nTime;
        call.strDate = LoaderTime::DateText(item->nTime, kLongDateFormat);
        // Hours, minutes and seconds each take at least two digits, so 3725 seconds becomes
        // 01:02:05.
        call.strDuration = LoaderTime::DurationText(item->nDuration);
        call.nCallType = item->nCallType;
        call.bFlag = item->nFlag != 0;
        QMutexLocker locker(&data->ListMutex());
        CommonTools::SortInsert(data->m_obLCallLogSession, call);
    }
    Report();
}

CProcessLoadNoteTask::CProcessLoadNoteTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadNoteTask::ProcessTask()
{
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadNoteTask");
    if (!device) {
        return;
    }
    CGlobalData *data = CGlobalData::GetInstance();
    {
        // The body parts are shared: a viewer still holding a copy of an old note keeps them.
        QMutexLocker locker(&data->ListMutex());
        data->m_obLNoteSession.clear();
        data->m_obLNoteAttachment.clear();
    }

    IPrivateDataManager *privateData = PrivateDataManager(device);
    if (!privateData) {
        Report();
        return;
    }
    INoteManager *manager = nullptr;
    privateData->GetNoteManager(&manager);
    if (!manager || !RunLoadJob(manager->LoadData(0))) {
        Report();
        return;
    }

    const int count = manager->GetCount();
    for (int index = 0; index < count; ++index) {
        if (IsCancelled()) {
            return;
        }
        const CMemo *item = manager->GetItem(index);
        if (!item) {
            continue;
        }
        const QString title = fromDevice(item->strTitle);
        QString body = fromDevice(item->strBody);
        // A note with neither title nor body is skipped. A note with only a title uses the title
        // as its body, so its content is never empty.
        if (title.isEmpty() && body.isEmpty()) {
            continue;
        }
        if (body.isEmpty()) {
            body = title;
        }
        STNoteSession note;
        note.nID = itemID(item);
        note.strTitle = title;
        note.strContent = body;
        note.strDate1 = LoaderTime::DateText(item->nTime1, kLongDateFormat);
        note.strDate2 = LoaderTime::DateText(item->nTime2, kLongDateFormat);
        // nTime takes the second time, the one shown in strDate2.
        note.nTime = item->nTime2;
        note.bFlag = item->nFlag != 0;
        // The parts come from the body after the title fallback, so a note with only a title
        // becomes a single text part.
        note.obLRecords = noteParts(body, item->vAttachments);
        QMutexLocker locker(&data->ListMutex());
        CommonTools::SortInsert(data->m_obLNoteSession, note);
    }

    // The manager's own attachment list is read after all notes; a null list leaves the note
    // attachment list empty.
    if (const std::vector<NoteAttachment *> *attachments = manager->GetAttachments()) {
        for (const NoteAttachment *attachment : *attachments) {
            if (!attachment) {
                continue;
            }
            STNoteAttachment info;
            info.nID = itemID(attachment);
            info.strName = noteAttachmentName(attachment);
            info.strPath = fromDevice(attachment->strText);
            info.llValue = attachment->llValue;
            QMutexLocker locker(&data->ListMutex());
            data->m_obLNoteAttachment.append(info);
        }
    }
    Report();
}
