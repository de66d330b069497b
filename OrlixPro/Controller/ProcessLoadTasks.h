#pragma once

#include "CtrlDefine.h"
#include "ProcessTask.h"

#include "Global_Class/Records.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <QVector>

#include <cstdint>
#include <utility>

class IPhonePrivacyClean;
class IPrivateDataManager;

// The contact names for message and call addresses. Gives exactly what
// CAddressBookManager::GetMatchedContactName gives for the same contacts (the first contact, in
// list order, one of whose numbers matches), through an index over the numbers and a cache of the
// numbers already asked for, so that a large address book is not walked once per address.
class CContactNameIndex
{
public:
    explicit CContactNameIndex(const QList<CONTACT_INFO> &contacts);

    // The matched contact name, or the empty string.
    QString MatchedName(const QString &phone);

private:
    using Position = std::pair<int, int>; // contact index, number index

    static constexpr int kMinContainedLength = 6;
    static constexpr int kMaxIndexedQueryLength = 64;

    QString LinearMatch(const QString &cleaned) const;
    QString IndexedMatch(const QString &cleaned) const;

    // The keys of both tables look into the numbers of m_obLContacts, which is never changed.
    const QList<CONTACT_INFO> m_obLContacts;
    QHash<QStringView, Position> m_obHExact;            // number -> first position holding it
    QHash<QStringView, QVector<Position>> m_obHPieces;  // six-character piece -> positions, in order
    QHash<QString, QString> m_obHCache;                 // cleaned number -> result
};

// The loaders of the private-data categories. Each runs once on the task worker: it asks the
// device library for the category's records, copies them into the category's lists of
// CGlobalData and then calls its report function, unless the loaders were cancelled meanwhile.
// The lists are changed under CGlobalData::ListMutex(), one record at a time, so a screen that
// reads them under the same lock always sees whole records.
class CProcessLoadTask : public CProcessTask
{
public:
    explicit CProcessLoadTask(VOID_TASK_CALLBACK report);

protected:
    // Whether the loaders were cancelled after this one was built: a loader built after a cancel
    // runs, one built before it stops at its next check and reports nothing.
    bool IsCancelled() const;

    // The device in use (entry 0 of the device list), or null when there is none: the loader then
    // stops without reporting. Writes the "===>called" line first.
    IPhonePrivacyClean *StartLoad(const char *file, int line, const char *className) const;

    // The device's private-data manager, or null when it has none.
    static IPrivateDataManager *PrivateDataManager(IPhonePrivacyClean *device);

    // Runs a category's load job at once; returns false when there is no job.
    static bool RunLoadJob(ITask *job);

    // Calls the report function unless the loaders were cancelled.
    void Report() const;

    // Reads the device's contacts into CGlobalData once per scan; the list is marked loaded only
    // after a complete read. Returns false when the device offers no contacts to read.
    bool LoadContacts(IPhonePrivacyClean *device) const;
    // Loads the contacts when needed and returns the index for matching names to numbers.
    CContactNameIndex ContactIndex(IPhonePrivacyClean *device) const;

    VOID_TASK_CALLBACK m_pfnReport = nullptr;
};

// A loader of chat records that keeps deleted or existing messages by its erase type.
class CProcessLoadChatTask : public CProcessLoadTask
{
public:
    CProcessLoadChatTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType);

protected:
    // Type 0 keeps deleted messages, any other value existing ones.
    bool WantedDeletedFlag() const { return m_eEraseType == ERASE_TYPE_DELETED; }

    ERASE_TYPE m_eEraseType;
};

class CProcessLoadAddressBookTask final : public CProcessLoadTask
{
public:
    explicit CProcessLoadAddressBookTask(VOID_TASK_CALLBACK report = nullptr);
    void ProcessTask() override;
};

class CProcessLoadSMSTask final : public CProcessLoadTask
{
public:
    explicit CProcessLoadSMSTask(VOID_TASK_CALLBACK report);
    void ProcessTask() override;
};

class CProcessLoadCallLogTask final : public CProcessLoadTask
{
public:
    explicit CProcessLoadCallLogTask(VOID_TASK_CALLBACK report);
    void ProcessTask() override;
};

class CProcessLoadNoteTask final : public CProcessLoadTask
{
public:
    explicit CProcessLoadNoteTask(VOID_TASK_CALLBACK report);
    void ProcessTask() override;
};

class CProcessLoadSafariHistoryTask final : public CProcessLoadTask
{
public:
    explicit CProcessLoadSafariHistoryTask(VOID_TASK_CALLBACK report);
    void ProcessTask() override;
};

class CProcessLoadSafariCookieTask final : public CProcessLoadTask
{
public:
    explicit CProcessLoadSafariCookieTask(VOID_TASK_CALLBACK report);
    void ProcessTask() override;
};

class CProcessLoadSafariCacheTask final : public CProcessLoadTask
{
public:
    explicit CProcessLoadSafariCacheTask(VOID_TASK_CALLBACK report);
    void ProcessTask() override;
};

class CProcessLoadPhotoAndVideoTask final : public CProcessLoadTask
{
public:
    explicit CProcessLoadPhotoAndVideoTask(VOID_TASK_CALLBACK report);
    void ProcessTask() override;
};

class CProcessLoadCallendarTask final : public CProcessLoadTask
{
public:
    explicit CProcessLoadCallendarTask(VOID_TASK_CALLBACK report);
    void ProcessTask() override;
};

class CProcessLoadBookMarkTask final : public CProcessLoadTask
{
public:
    explicit CProcessLoadBookMarkTask(VOID_TASK_CALLBACK report);
    void ProcessTask() override;
};

class CProcessLoadVoiceMemosTask final : public CProcessLoadTask
{
public:
    explicit CProcessLoadVoiceMemosTask(VOID_TASK_CALLBACK report);
    void ProcessTask() override;
};

class CProcessLoadWhatsAppTask final : public CProcessLoadChatTask
{
public:
    CProcessLoadWhatsAppTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType);
    void ProcessTask() override;
};

class CProcessLoadWeChatTask final : public CProcessLoadChatTask
{
public:
    CProcessLoadWeChatTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType);
    void ProcessTask() override;
};

class CProcessLoadViberTask final : public CProcessLoadChatTask
{
public:
    CProcessLoadViberTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType);
    void ProcessTask() override;
};

class CProcessLoadLineTask final : public CProcessLoadChatTask
{
public:
    CProcessLoadLineTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType);
    void ProcessTask() override;
};

class CProcessLoadKikTask final : public CProcessLoadChatTask
{
public:
    CProcessLoadKikTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType);
    void ProcessTask() override;
};

// Texts and numbers made from the library's times, which count seconds from 2001-01-01 UTC.
namespace LoaderTime {
// The date text of a time: its low 32 bits plus 978307200, as local time.
QString DateText(qint64 secondsFrom2001, const QString &format);
// Seconds as a double, truncated; 0 when they are not a finite number in the 64-bit range.
qint64 TruncatedSeconds(double secondsFrom2001);
// The date text of seconds given as a double: 978307200 added, truncated, low 32 bits.
QString DateTextOfSeconds(double secondsFrom2001, const QString &format);
// The same for a decimal time text.
qint64 SecondsOfText(const QString &text);
QString DateTextOfText(const QString &text, const QString &format);
// A duration as hours:minutes:seconds, each at least two digits.
QString DurationText(quint32 seconds);
} // namespace LoaderTime
