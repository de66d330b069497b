#pragma once

#include "Controller/CtrlDefine.h"
#include "Controller/ProcessTask.h"
#include "LocalZone.h"

#include "Global_Class/Records.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringView>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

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

    // The matched contact name, or the empty string. Not for two threads at once.
    QString MatchedName(const QString &phone);

    // Whether the index was made from this very list, unchanged since (never for an empty list:
    // all empty lists share one block, and the index of none is made at no cost).
    bool IsIndexOf(const QList<CONTACT_INFO> &contacts) const
    {
        return !contacts.isEmpty() && m_obLContacts.isSharedWith(contacts);
    }

private:
    using Position = std::pair<int, int>; // contact index, number index

    static constexpr int kMinContainedLength = 6;
    static constexpr int kMaxIndexedQueryLength = 64;

    QString LinearMatch(const QString &cleaned) const;
    QString IndexedMatch(const QString &cleaned);
    // Makes the table of pieces, when a query first needs it.
    void IndexPieces();

    // The keys of both tables look into the numbers of m_obLContacts, which is never changed.
    const QList<CONTACT_INFO> m_obLContacts;
    QHash<QStringView, Position> m_obHExact; // number -> first position holding it
    quint64 m_nShortLengths = 0;             // bit n: some stored number has n characters (n below 64)
    int m_nLongestNumber = 0;
    // A six-character piece of a number, its characters packed into integers.
    struct PieceKey
    {
        quint64 high = 0; // the first four characters
        quint32 low = 0;  // the last two
        bool operator==(const PieceKey &other) const { return high == other.high && low == other.low; }
    };
    static PieceKey KeyOf(QStringView characters);
    // The slot of a piece in m_vPieceSlots, or the empty slot where it would go.
    size_t SlotOf(const PieceKey &key) const;

    // Every six-character piece of every number, each with the positions of the numbers holding
    // it in list order: a table of open addressing whose slots start and end a chain of
    // m_vPieceEntries (position, next entry of the piece or -1). Arrays, as a list per piece costs
    // an allocation each.
    struct PieceSlot
    {
        PieceKey key;
        int first = -1;
        int last = -1;
    };
    std::vector<PieceSlot> m_vPieceSlots; // a power of two, at least twice the pieces; empty until made
    std::vector<std::pair<Position, int>> m_vPieceEntries;
    QHash<QString, QString> m_obHCache; // cleaned number -> result
};

// The loaders of the private-data categories. Each runs once on the task worker: it asks the
// device library for the category's records, reads them into lists of its own and puts these in
// place of the category's lists of CGlobalData, each under one hold of CGlobalData::ListMutex(), so
// a screen that reads them under the same lock sees either no records or all that were read. Then
// it calls its report function, unless the loaders were cancelled meanwhile. The WeChat loader is
// the one exception: it adds each account, whole, as it is read.
class CProcessLoadTask : public CProcessTask
{
public:
    // The load reads the device in use now, when it is posted.
    explicit CProcessLoadTask(VOID_TASK_CALLBACK report);

protected:
    // Whether the loaders were cancelled after this one was built: a loader built after a cancel
    // runs, one built before it stops at its next check and reports nothing.
    bool IsCancelled() const;

    // Writes the "===>called" line and returns the device the load was posted for, having emptied
    // lists (the category's lists of CGlobalData, and its record of whether the app was read, which
    // says "not read" until the loader has read it) under the list lock. Returns null when the
    // loaders were cancelled (then nothing is changed) and when that device is no longer the device
    // in use: the load then reports that it finished, with nothing loaded.
    template <typename... Lists>
    IPhonePrivacyClean *StartLoad(const char *file, int line, const char *className, Lists &...lists) const
    {
        if (!Started(file, line, className)) {
            return nullptr;
        }
        {
            QMutexLocker locker(&ListMutex());
            (Empty(lists), ...);
        }
        return DeviceInUse();
    }

    // The device's private-data manager, or null when it has none.
    static IPrivateDataManager *PrivateDataManager(IPhonePrivacyClean *device);

    // Runs a category's load job at once; returns false when there is no job.
    static bool RunLoadJob(ITask *job);

    // Calls the report function unless the loaders were cancelled.
    void Report() const;

    // Replaces a list of CGlobalData by records read into a list of the loader, under the list lock.
    template <typename List>
    static void Publish(List &list, List &read)
    {
        QMutexLocker locker(&ListMutex());
        list.swap(read);
    }

    // Sets an app's record of whether its load could read it (CGlobalData), under the list lock.
    static void RecordRead(bool &record, bool read)
    {
        QMutexLocker locker(&ListMutex());
        record = read;
    }

    // Reads the device's contacts into CGlobalData once per scan; the list is marked loaded only
    // after a complete read. Returns false when the device offers no contacts to read.
    bool LoadContacts(IPhonePrivacyClean *device) const;
    // Loads the contacts when needed and returns the index for matching names to numbers. The
    // loaders run one at a time, so the index they share is used by one thread at a time.
    std::shared_ptr<CContactNameIndex> ContactIndex(IPhonePrivacyClean *device) const;

    VOID_TASK_CALLBACK m_pfnReport = nullptr;

private:
    template <typename List>
    static void Empty(List &list)
    {
        list.clear();
    }
    static void Empty(bool &read) { read = false; }

    // Writes the "===>called" line; false when the loaders were cancelled.
    bool Started(const char *file, int line, const char *className) const;
    // The device the load was posted for while it is still the device in use; otherwise reports the
    // load as finished and gives null.
    IPhonePrivacyClean *DeviceInUse() const;
    static QRecursiveMutex &ListMutex();

    IPhonePrivacyClean *const m_pDevice; // the device in use when the load was posted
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
// Seconds as a double, truncated; 0 when they are not a finite number in the 64-bit range.
qint64 TruncatedSeconds(double secondsFrom2001);
// The same for a decimal time text.
qint64 SecondsOfText(const QString &text);
// A duration as hours:minutes:seconds, each at least two digits.
QString DurationText(quint32 seconds);

// A local date and time of day.
struct LocalParts
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The date texts of one load in one format. The time zone is read once, when the object is made:
// its changes of offset from UTC from 1970 to 2037, as Qt's time-zone database gives them, each
// checked against the C library's local time (LocalZone.h). A text then costs a look-up of its
// offset, the calendar arithmetic and the formatting, with one allocation; the C library is asked
// per day only for the zones where Qt and it disagree. The format is taken
// apart once. The texts are those of QDateTime::fromSecsSinceEpoch(t).toString(format) in the
// process's time zone and the system locale, 2038 and later included (local time then follows the
// rules of the same day in 2037). A time that shows the same as the one before (the same second, or
// the same day for a format of the date alone) gets the same text, implicitly shared. For one
// thread at a time: it remembers the offsets it asked the C library for, and the last text.
class DateTexts
{
public:
    explicit DateTexts(const QString &format);

    // The text of a time: its low 32 bits plus 978307200, as local time.
    QString Of(qint64 secondsFrom2001) const;
    // The text of seconds given as a double: 978307200 added, truncated, low 32 bits.
    QString OfSeconds(double secondsFrom2001) const;
    // The same for a decimal time text.
    QString OfText(const QString &text) const;

private:
    // The longest text of the own formatting; a longer format takes Qt's formatting.
    static constexpr int kMaxTextLength = 64;

    // A piece of the format: a field of the date or time, or a run of literal characters of the
    // format.
    struct Piece
    {
        char field; // 'y', 'M', 'd', 'H' (for "H" and "h"), 'm', 's', or 0 for literal characters
        int digits; // the field's width: 1 (no leading zero), 2 or 4; or the literal's length
        int from;   // where the literal starts in the format
    };

    QString UnixText(quint32 unixTime) const;
    // The text of a local time, made anew with one allocation.
    QString Formatted(const LocalParts &parts) const;
    // The parts of a local time the format shows, as a number: two times with the same number show
    // the same text.
    quint64 ShownKey(const LocalParts &parts) const;
    // The local time as QDateTime gives it; false when it gives none.
    bool LocalTime(quint32 unixTime, LocalParts &parts) const;
    // The same for a time after 2037 (through the same day in 2037), and when the C library is asked
    // day by day.
    bool RareLocalTime(quint32 unixTime, LocalParts &parts) const;
    // The offset from UTC throughout a UTC day, asked of the C library at the day's first second and
    // the next day's, or the mark that it changes within the day.
    static qint32 LibraryDayOffset(qint64 day);

    QString m_strFormat;
    QVector<Piece> m_vPieces;
    int m_nMaxLength = 0;
    // A field of the format: the part it shows; when all fields have a fixed width, also its width
    // (2 or 4; two digits show the last two of the number) and where it goes in the template.
    struct FixedField
    {
        int LocalParts::*part;
        int digits;
        int at;
    };
    // When every field has a fixed width: the text with its literals in place.
    bool m_bFixedWidth = true;
    QString m_strTemplate;
    std::array<char16_t, kMaxTextLength> m_aTemplate{}; // the template as the formatting's buffer
    std::vector<FixedField> m_vFields;
    bool m_bOwnFormatting = true; // false: the format or the locale needs Qt's formatting
    // The zone's changes up to 2037, or none when the C library is asked day by day.
    ZoneChanges m_obZone;
    // When the C library is asked day by day, for each UTC day up to 2037: the offset from UTC
    // throughout the day, or one of the marks in the source (a change within the day; not yet asked).
    mutable std::vector<qint32> m_vDayOffsets;
    // The parts of ShownKey the format shows.
    quint64 m_nShownMask = 0;
    // What the last text of the own formatting shows (none yet: a key no time has), and that text
    // once a second time showing the same asked for it: times that all differ then pay no
    // reference counting for it.
    mutable quint64 m_nLastShown = ~quint64(0);
    mutable QString m_strLastText;
};
} // namespace LoaderTime
