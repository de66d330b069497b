#include "ProcessLoadTasks.h"

#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "Global_Class/GlobalData.h"

#include <DeviceLibrary.h>

#include <QDateTime>
#include <QDebug>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

namespace {

// Seconds between 1970-01-01 and 2001-01-01.
constexpr quint32 kEpochOffset = 978307200u;
// The last time QDateTime converts to local time with the C library (2037-12-31 23:59:59 UTC).
constexpr quint32 kLastLibraryTime = 2145916799u;
constexpr qint64 kEpochJulianDay = 2440588;
constexpr qint64 kSecondsPerDay = 86400;

using LoaderTime::LocalParts;

// The UTC days of the times up to kLastLibraryTime, and the marks of the days in m_vDayOffsets.
constexpr size_t kLibraryDays = kLastLibraryTime / 86400 + 1;
constexpr qint32 kDayNotSeen = std::numeric_limits<qint32>::min();
constexpr qint32 kDayChanges = kDayNotSeen + 1; // no offset holds throughout the day
// The local time of the C library, with the zone as read by the last tzset(), and its offset from
// UTC. False when the library gives none, or a leap second (which QTime does not hold).
bool libraryLocalTime(qint64 unixTime, LocalParts &parts, long *offset = nullptr)
{
    const time_t time = static_cast<time_t>(unixTime);
    tm local{};
    if (!localtime_r(&time, &local) || local.tm_sec > 59) {
        return false;
    }
    if (offset) {
        *offset = local.tm_gmtoff;
    }
    parts.year = local.tm_year + 1900;
    parts.month = local.tm_mon + 1;
    parts.day = local.tm_mday;
    parts.hour = local.tm_hour;
    parts.minute = local.tm_min;
    parts.second = local.tm_sec;
    return true;
}

// The date and time of day of seconds from 1970-01-01 00:00 (no earlier than 1969-12-30), counted
// without leap seconds.
LocalParts civilTime(qint64 seconds)
{
    // Counted from 0000-03-01 of the proleptic Gregorian calendar, in eras of 400 years, so that
    // the leap day ends a year; unsigned, the divisions by constants are multiplications.
    constexpr quint64 kDaysTo1970 = 719468;
    const quint64 shifted = static_cast<quint64>(seconds + static_cast<qint64>(kDaysTo1970) * kSecondsPerDay);
    const quint32 days = static_cast<quint32>(shifted / kSecondsPerDay);
    const quint32 ofDay = static_cast<quint32>(shifted - quint64(days) * kSecondsPerDay);
    const quint32 era = days / 146097;
    const quint32 dayOfEra = days - era * 146097;
    const quint32 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const quint32 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const quint32 monthFromMarch = (5 * dayOfYear + 2) / 153;
    LocalParts parts;
    parts.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    parts.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    parts.year = static_cast<int>(yearOfEra + era * 400) + (parts.month <= 2 ? 1 : 0);
    parts.hour = static_cast<int>(ofDay / 3600);
    parts.minute = static_cast<int>(ofDay % 3600 / 60);
    parts.second = static_cast<int>(ofDay % 60);
    return parts;
}

bool operator==(const LocalParts &first, const LocalParts &second)
{
    return first.year == second.year && first.month == second.month && first.day == second.day
        && first.hour == second.hour && first.minute == second.minute && first.second == second.second;
}

// The two digits of every number below 100, one pair after the other.
constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// The same pairs as UTF-16 characters.
struct DigitPairs
{
    char16_t pairs[200];
};

constexpr DigitPairs digitPairs()
{
    DigitPairs table{};
    for (int at = 0; at < 200; ++at) {
        table.pairs[at] = static_cast<char16_t>(kDigitPairs[at]);
    }
    return table;
}

constexpr DigitPairs kDigitPairs16 = digitPairs();

// The characters of a text. QChar is a char16_t in the same storage: the texts are formatted as
// char16_t and handed to QString as QChar.
const char16_t *utf16Of(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.constData());
}

// Writes the last two digits of value.
void writeTwoDigits(char16_t *out, int value)
{
    std::memcpy(out, kDigitPairs16.pairs + 2 * (value % 100), 2 * sizeof(char16_t));
}

// Writes value (below 10 000) with exactly digits digits, or (digits 1) with one or two digits as
// needed.
char16_t *writeNumber(char16_t *out, int value, int digits)
{
    switch (digits) {
    case 1:
        if (value < 10) {
            *out = static_cast<char16_t>('0' + value);
            return out + 1;
        }
        Q_FALLTHROUGH();
    case 2:
        writeTwoDigits(out, value);
        return out + 2;
    default:
        writeTwoDigits(out, value / 100);
        writeTwoDigits(out + 2, value);
        return out + 4;
    }
}

// The part of the local time a field of the format shows.
int LocalParts::*partOf(char field)
{
    switch (field) {
    case 'y':
        return &LocalParts::year;
    case 'M':
        return &LocalParts::month;
    case 'd':
        return &LocalParts::day;
    case 'H':
        return &LocalParts::hour;
    case 'm':
        return &LocalParts::minute;
    default:
        return &LocalParts::second;
    }
}

// The number a field of the format shows ("yy": the year's last two digits).
int fieldValue(const LocalParts &parts, char field, int digits)
{
    switch (field) {
    case 'y':
        return digits == 2 ? parts.year % 100 : parts.year;
    case 'M':
        return parts.month;
    case 'd':
        return parts.day;
    case 'H':
        return parts.hour;
    case 'm':
        return parts.minute;
    default:
        return parts.second;
    }
}

// The bits of a part of the local time in DateTexts::ShownKey: the year in 16 bits, the others in 8.
quint64 shownKeyBits(int LocalParts::*part)
{
    if (part == &LocalParts::year) {
        return quint64(0xFFFF) << 40;
    }
    if (part == &LocalParts::month) {
        return quint64(0xFF) << 32;
    }
    if (part == &LocalParts::day) {
        return quint64(0xFF) << 24;
    }
    if (part == &LocalParts::hour) {
        return quint64(0xFF) << 16;
    }
    if (part == &LocalParts::minute) {
        return quint64(0xFF) << 8;
    }
    return 0xFF;
}

} // namespace

LoaderTime::DateTexts::DateTexts(const QString &format)
    : m_strFormat(format)
{
    // The zone as the C library has it now: a new load follows a changed TZ or zone file.
    tzset();

    // Qt writes the numbers with the system locale's digits; the own formatting has only ASCII ones.
    m_bOwnFormatting = QLocale::system().zeroDigit() == QLatin1Char('0');
    for (int at = 0; at < format.size() && m_bOwnFormatting;) {
        const QChar c = format.at(at);
        int run = 1;
        while (at + run < format.size() && format.at(at + run) == c) {
            ++run;
        }
        Piece piece{0, run, at};
        switch (c.unicode()) {
        case 'y':
            piece.field = 'y';
            m_bOwnFormatting = run == 2 || run == 4;
            break;
        case 'M':
        case 'd':
        case 'H':
        case 'h': // 24 hours: a format with "a" or "A" (12 hours) takes Qt's formatting
        case 'm':
        case 's':
            piece.field = c.unicode() == 'h' ? 'H' : static_cast<char>(c.unicode());
            m_bOwnFormatting = run <= 2;
            break;
        case 'a':
        case 'A':
        case 'z':
        case 't':
        case '\'':
            m_bOwnFormatting = false;
            break;
        default:
            break;
        }
        if (piece.field) {
            m_vPieces.append(piece);
            m_bFixedWidth = m_bFixedWidth && run >= 2;
            m_vFields.push_back(FixedField{partOf(piece.field), run, m_strTemplate.size()});
            m_strTemplate += QString(run, QLatin1Char('0'));
            m_nMaxLength += qMax(run, 2);
        } else if (!m_vPieces.isEmpty() && !m_vPieces.last().field) {
            m_vPieces.last().digits += run;
            m_nMaxLength += run;
        } else {
            m_vPieces.append(piece);
            m_nMaxLength += run;
        }
        if (!piece.field) {
            m_strTemplate += format.midRef(at, run);
        }
        at += run;
    }
    m_bOwnFormatting = m_bOwnFormatting && m_nMaxLength <= kMaxTextLength;
    if (!m_bOwnFormatting) {
        return;
    }
    for (const FixedField &field : m_vFields) {
        m_nShownMask |= shownKeyBits(field.part);
    }
    std::copy_n(utf16Of(m_strTemplate), m_strTemplate.size(), m_aTemplate.begin());
    if (!ReadLocalZone(0, kLastLibraryTime, m_obZone)) {
        m_obZone = ZoneChanges();
        m_vDayOffsets.assign(kLibraryDays, kDayNotSeen);
        return;
    }
}

QString LoaderTime::DateTexts::Of(qint64 secondsFrom2001) const
{
    return UnixText(static_cast<quint32>(secondsFrom2001) + kEpochOffset);
}

QString LoaderTime::DateTexts::OfSeconds(double secondsFrom2001) const
{
    const qint64 unixTime = TruncatedSeconds(secondsFrom2001 + static_cast<double>(kEpochOffset));
    return UnixText(static_cast<quint32>(unixTime));
}

QString LoaderTime::DateTexts::OfText(const QString &text) const
{
    return OfSeconds(text.toDouble());
}

bool LoaderTime::DateTexts::LocalTime(quint32 unixTime, LocalParts &parts) const
{
    if (Q_UNLIKELY(unixTime > kLastLibraryTime || m_obZone.starts.empty())) {
        return RareLocalTime(unixTime, parts);
    }
    // The last change at or before the time; the first starts at 0.
    const auto next = std::upper_bound(m_obZone.starts.begin(), m_obZone.starts.end(), static_cast<qint64>(unixTime));
    const size_t change = static_cast<size_t>(next - m_obZone.starts.begin()) - 1;
    parts = civilTime(static_cast<qint64>(unixTime) + m_obZone.offsets[change]);
    return true;
}

bool LoaderTime::DateTexts::RareLocalTime(quint32 unixTime, LocalParts &parts) const
{
    if (unixTime > kLastLibraryTime) {
        // As QDateTime: the same month, day and time of day in 2037 (29 February as the 28th), then
        // the local date moved by the days in between.
        const QDate utcDate = QDate::fromJulianDay(kEpochJulianDay + unixTime / kSecondsPerDay);
        const QDate sameDayIn2037(2037, utcDate.month(),
                                  utcDate.month() == 2 && utcDate.day() == 29 ? 28 : utcDate.day());
        const qint64 timeIn2037 = (sameDayIn2037.toJulianDay() - kEpochJulianDay) * kSecondsPerDay
            + unixTime % kSecondsPerDay;
        if (!LocalTime(static_cast<quint32>(timeIn2037), parts)) {
            return false;
        }
        const QDate localDate = QDate(parts.year, parts.month, parts.day).addDays(sameDayIn2037.daysTo(utcDate));
        parts.year = localDate.year();
        parts.month = localDate.month();
        parts.day = localDate.day();
        return true;
    }
    const size_t day = unixTime / kSecondsPerDay;
    qint32 offset = m_vDayOffsets[day];
    if (offset == kDayNotSeen) {
        offset = LibraryDayOffset(static_cast<qint64>(day));
        m_vDayOffsets[day] = offset;
    }
    if (offset == kDayChanges) {
        return libraryLocalTime(unixTime, parts);
    }
    parts = civilTime(static_cast<qint64>(unixTime) + offset);
    return true;
}

qint32 LoaderTime::DateTexts::LibraryDayOffset(qint64 day)
{
    // The day keeps the offset its first second and the next day's first second have, the C
    // library's local time at both being UTC plus it: no zone of the time-zone database changes its
    // offset and back within one UTC day between 1970 and 2106.
    const qint64 start = day * kSecondsPerDay;
    LocalParts local;
    long atStart = 0;
    long atEnd = 0;
    if (libraryLocalTime(start, local, &atStart) && civilTime(start + atStart) == local
        && libraryLocalTime(start + kSecondsPerDay, local, &atEnd) && civilTime(start + kSecondsPerDay + atEnd) == local
        && atStart == atEnd) {
        return static_cast<qint32>(atStart);
    }
    return kDayChanges;
}

QString LoaderTime::DateTexts::UnixText(quint32 unixTime) const
{
    LocalParts parts;
    if (!m_bOwnFormatting || !LocalTime(unixTime, parts)) {
        return QDateTime::fromSecsSinceEpoch(unixTime).toString(m_strFormat);
    }
    const quint64 shown = ShownKey(parts);
    if (shown == m_nLastShown) {
        if (m_strLastText.isNull()) {
            m_strLastText = Formatted(parts);
        }
        return m_strLastText;
    }
    m_nLastShown = shown;
    if (!m_strLastText.isNull()) {
        m_strLastText = QString();
    }
    return Formatted(parts);
}

quint64 LoaderTime::DateTexts::ShownKey(const LocalParts &parts) const
{
    const quint64 all = quint64(parts.year) << 40 | quint64(parts.month) << 32 | quint64(parts.day) << 24
        | quint64(parts.hour) << 16 | quint64(parts.minute) << 8 | quint64(parts.second);
    return all & m_nShownMask;
}

QString LoaderTime::DateTexts::Formatted(const LocalParts &parts) const
{
    // Left uninitialised: the formatting writes each character it uses.
    char16_t text[kMaxTextLength];
    char16_t *out = text;
    if (m_bFixedWidth) {
        // The whole buffer: a copy of fixed size takes no call.
        std::memcpy(text, m_aTemplate.data(), sizeof text);
        out = text + m_strTemplate.size();
        for (const FixedField &field : m_vFields) {
            const int value = parts.*field.part;
            if (field.digits == 2) {
                writeTwoDigits(text + field.at, value);
            } else {
                writeTwoDigits(text + field.at, value / 100);
                writeTwoDigits(text + field.at + 2, value);
            }
        }
    } else {
        for (const Piece &piece : m_vPieces) {
            if (piece.field) {
                out = writeNumber(out, fieldValue(parts, piece.field, piece.digits), piece.digits);
            } else {
                out = std::copy_n(utf16Of(m_strFormat) + piece.from, piece.digits, out);
            }
        }
    }
    // The text's one allocation.
    return QString(reinterpret_cast<const QChar *>(text), static_cast<int>(out - text));
}

qint64 LoaderTime::TruncatedSeconds(double secondsFrom2001)
{
    if (!std::isfinite(secondsFrom2001) || secondsFrom2001 >= 9.2e18 || secondsFrom2001 <= -9.2e18) {
        return 0;
    }
    return static_cast<qint64>(secondsFrom2001);
}

qint64 LoaderTime::SecondsOfText(const QString &text)
{
    return TruncatedSeconds(text.toDouble());
}

QString LoaderTime::DurationText(quint32 seconds)
{
    // Made in place: one allocation a record instead of one for each step of a formatting.
    quint32 hours = seconds / 3600;
    int hourDigits = 2;
    for (quint32 rest = hours; rest >= 100; rest /= 10) {
        ++hourDigits;
    }
    QString text(hourDigits + 6, Qt::Uninitialized);
    char16_t *const out = reinterpret_cast<char16_t *>(text.data());
    for (int at = hourDigits - 1; at >= 0; --at, hours /= 10) {
        out[at] = static_cast<char16_t>('0' + hours % 10);
    }
    out[hourDigits] = u':';
    writeTwoDigits(out + hourDigits + 1, static_cast<int>(seconds % 3600 / 60));
    out[hourDigits + 3] = u':';
    writeTwoDigits(out + hourDigits + 4, static_cast<int>(seconds % 60));
    return text;
}

CProcessLoadTask::CProcessLoadTask(VOID_TASK_CALLBACK report)
    : m_pfnReport(report)
    , m_pDevice(CController::GetInstance()->GetCtrlDevManager()->GetDeviceInUse().pIDevice)
{
}

bool CProcessLoadTask::IsCancelled() const
{
    return IsLoaderCancelled();
}

bool CProcessLoadTask::Started(const char *file, int line, const char *className) const
{
    qDebug().noquote() << QStringLiteral("%1:%2").arg(QString::fromLatin1(file)).arg(line)
                       << QStringLiteral("%1===>called").arg(QString::fromLatin1(className));
    return !IsCancelled();
}

IPhonePrivacyClean *CProcessLoadTask::DeviceInUse() const
{
    // Once the device the load was posted for has gone, the device in use may be another phone
    // plugged in meanwhile, whose records belong to no scan of this one.
    if (!m_pDevice || CController::GetInstance()->GetCtrlDevManager()->GetDeviceInUse().pIDevice != m_pDevice) {
        // A scan page waits for every report.
        Report();
        return nullptr;
    }
    return m_pDevice;
}

QRecursiveMutex &CProcessLoadTask::ListMutex()
{
    return CGlobalData::GetInstance()->ListMutex();
}

IPrivateDataManager *CProcessLoadTask::PrivateDataManager(IPhonePrivacyClean *device)
{
    IPrivateDataManager *manager = nullptr;
    device->GetPrivateDataManager(&manager);
    return manager;
}

bool CProcessLoadTask::RunLoadJob(ITask *job)
{
    if (!job) {
        return false;
    }
    job->Run();
    return true;
}

void CProcessLoadTask::Report() const
{
    if (m_pfnReport && !IsCancelled()) {
        m_pfnReport();
    }
}

CProcessLoadChatTask::CProcessLoadChatTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType)
    : CProcessLoadTask(report)
    , m_eEraseType(eraseType)
{
}

CContactNameIndex::CContactNameIndex(const QList<CONTACT_INFO> &contacts)
    : m_obLContacts(contacts)
{
    for (int contact = 0; contact < m_obLContacts.size(); ++contact) {
        const QList<QString> &numbers = m_obLContacts.at(contact).obLPhoneNumbers;
        for (int number = 0; number < numbers.size(); ++number) {
            const QStringView stored(numbers.at(number));
            if (stored.isEmpty()) {
                continue;
            }
            if (!m_obHExact.contains(stored)) {
                m_obHExact.insert(stored, Position(contact, number));
            }
            if (stored.size() < 64) {
                m_nShortLengths |= quint64(1) << stored.size();
            }
            m_nLongestNumber = qMax(m_nLongestNumber, static_cast<int>(stored.size()));
        }
    }
}

void CContactNameIndex::IndexPieces()
{
    size_t pieces = 0;
    for (const CONTACT_INFO &contact : m_obLContacts) {
        for (const QString &number : contact.obLPhoneNumbers) {
            pieces += static_cast<size_t>(qMax(0, number.size() - kMinContainedLength + 1));
        }
    }
    size_t slotCount = 16;
    while (slotCount < 2 * pieces) {
        slotCount *= 2;
    }
    m_vPieceSlots.resize(slotCount);
    m_vPieceEntries.reserve(pieces);

    // Every stored number that contains a query of six or more characters contains the query's
    // first six characters: index each six-character piece of every number.
    for (int contact = 0; contact < m_obLContacts.size(); ++contact) {
        const QList<QString> &numbers = m_obLContacts.at(contact).obLPhoneNumbers;
        for (int number = 0; number < numbers.size(); ++number) {
            const QStringView stored(numbers.at(number));
            const Position position(contact, number);
            for (int start = 0; start + kMinContainedLength <= stored.size(); ++start) {
                const PieceKey key = KeyOf(stored.mid(start, kMinContainedLength));
                PieceSlot &slot = m_vPieceSlots[SlotOf(key)];
                if (slot.first < 0) {
                    slot.key = key;
                    slot.first = static_cast<int>(m_vPieceEntries.size());
                } else if (m_vPieceEntries[static_cast<size_t>(slot.last)].first == position) {
                    continue; // the number holds the piece twice
                } else {
                    m_vPieceEntries[static_cast<size_t>(slot.last)].second = static_cast<int>(m_vPieceEntries.size());
                }
                slot.last = static_cast<int>(m_vPieceEntries.size());
                m_vPieceEntries.emplace_back(position, -1);
            }
        }
    }
}

CContactNameIndex::PieceKey CContactNameIndex::KeyOf(QStringView characters)
{
    PieceKey key;
    for (int i = 0; i < 4; ++i) {
        key.high = key.high << 16 | characters.at(i).unicode();
    }
    key.low = static_cast<quint32>(characters.at(4).unicode()) << 16 | characters.at(5).unicode();
    return key;
}

size_t CContactNameIndex::SlotOf(const PieceKey &key) const
{
    // The multiplications carry every character into the high bits, which pick the slot.
    quint64 hash = (key.high * 0x9E3779B97F4A7C15ull) ^ key.low;
    hash *= 0xC2B2AE3D27D4EB4Full;
    hash ^= hash >> 32;
    const size_t mask = m_vPieceSlots.size() - 1;
    for (size_t slot = static_cast<size_t>(hash) & mask;; slot = (slot + 1) & mask) {
        const PieceSlot &candidate = m_vPieceSlots[slot];
        if (candidate.first < 0 || candidate.key == key) {
            return slot;
        }
    }
}

QString CContactNameIndex::MatchedName(const QString &phone)
{
    if (m_obLContacts.isEmpty()) {
        return QString(); // nothing to match: no cleaning and no cache entry for each number
    }
    const QString cleaned = CAddressBookManager::CleanPhoneNumber(phone);
    const auto cached = m_obHCache.constFind(cleaned);
    if (cached != m_obHCache.constEnd()) {
        return cached.value();
    }
    const QString name = cleaned.size() > kMaxIndexedQueryLength ? LinearMatch(cleaned) : IndexedMatch(cleaned);
    m_obHCache.insert(cleaned, name);
    return name;
}

QString CContactNameIndex::LinearMatch(const QString &cleaned) const
{
    CAddressBookManager contacts;
    contacts.m_obLContactInfo = m_obLContacts;
    return contacts.GetMatchedContactName(cleaned);
}

QString CContactNameIndex::IndexedMatch(const QString &cleaned)
{
    const QStringView query(cleaned);
    const int length = query.size();
    bool found = false;
    Position best;
    const auto consider = [&found, &best](const Position &position) {
        if (!found || position < best) {
            best = position;
            found = true;
        }
    };

    // Stored numbers no longer than the query: an equal number, or (six or more characters) a
    // number the query contains. Each such number is one of the query's pieces.
    if (length > 0) {
        const auto exact = m_obHExact.constFind(query);
        if (exact != m_obHExact.constEnd()) {
            consider(exact.value());
        }
    }
    for (int pieceLength = kMinContainedLength; pieceLength < length; ++pieceLength) {
        if (!(m_nShortLengths >> pieceLength & 1)) {
            continue; // no stored number of this length
        }
        for (int start = 0; start + pieceLength <= length; ++start) {
            const auto piece = m_obHExact.constFind(query.mid(start, pieceLength));
            if (piece != m_obHExact.constEnd()) {
                consider(piece.value());
            }
        }
    }

    // Stored numbers longer than the query that contain it (queries of six or more characters).
    if (length >= kMinContainedLength && length < m_nLongestNumber) {
        if (m_vPieceSlots.empty()) {
            IndexPieces();
        }
        for (int entry = m_vPieceSlots[SlotOf(KeyOf(query))].first; entry >= 0;
             entry = m_vPieceEntries[static_cast<size_t>(entry)].second) {
            const Position &position = m_vPieceEntries[static_cast<size_t>(entry)].first;
            if (found && best < position) {
                break; // the candidates come in list order
            }
            const QString &stored = m_obLContacts.at(position.first).obLPhoneNumbers.at(position.second);
            if (stored.size() > length && stored.contains(cleaned)) {
                consider(position);
                break;
            }
        }
    }

    return found ? m_obLContacts.at(best.first).strName : QString();
}
