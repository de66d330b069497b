#include "LocalZone.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

using LoaderTime::ZoneChanges;

namespace {

constexpr qint64 kSecondsPerDay = 86400;
// The largest offset from UTC a zone file may give (RFC 8536 allows -89999 to 93599 seconds); a
// zone beyond it is left to the C library.
constexpr qint32 kLargestOffset = 93599;
// Zone files are a few kilobytes; a larger file is not read here.
constexpr qint64 kLargestZoneFile = 1 << 20;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Appends a change unless the offset stays the same.
void append(ZoneChanges &changes, qint64 start, qint32 offset)
{
    if (changes.offsets.empty() || changes.offsets.back() != offset) {
        changes.starts.push_back(start);
        changes.offsets.push_back(offset);
    }
}

// The rules of a POSIX TZ text, as the C library reads them. Only texts it reads completely and in
// the plain way are taken: anything else (rules left out, which it takes from another file of the
// database; stray characters, which it reads in ways of its own) leaves the zone to the C library.
struct PosixChange
{
    enum Kind {
        DayOfYear,     // "n": 0 to 365, 29 February counted
        JulianDay,     // "Jn": 1 to 365, 29 February not counted
        WeekdayOfMonth // "Mm.w.d": weekday d (0 Sunday) of week w (5: the last) of month m
    };
    Kind kind = DayOfYear;
    int month = 0;
    int week = 0;
    int day = 0;
    int seconds = 2 * 3600; // the time of day, in the local time before the change
};

struct PosixRules
{
    qint32 standardOffset = 0; // east of UTC
    qint32 daylightOffset = 0;
    bool hasDaylight = false;
    PosixChange toDaylight;
    PosixChange toStandard;
};

// Steps over the character c when the text is at it.
bool skip(const char *&text, char c)
{
    if (*text != c) {
        return false;
    }
    ++text;
    return true;
}

// A zone name: three or more letters, or three or more letters, digits, '+' and '-' in <>.
bool skipName(const char *&text)
{
    const char *end = text;
    while (isLetter(*end)) {
        ++end;
    }
    if (end - text >= 3) {
        text = end;
        return true;
    }
    if (*text != '<') {
        return false;
    }
    end = text + 1;
    while (isLetter(*end) || isDigit(*end) || *end == '+' || *end == '-') {
        ++end;
    }
    if (*end != '>' || end - text - 1 < 3) {
        return false;
    }
    text = end + 1;
    return true;
}

// A number of one to three digits.
bool readNumber(const char *&text, int &value)
{
    if (!isDigit(*text)) {
        return false;
    }
    value = 0;
    for (int digits = 0; isDigit(*text); ++digits, ++text) {
        if (digits == 3) {
            return false;
        }
        value = value * 10 + (*text - '0');
    }
    return true;
}

// hh[:mm[:ss]] as seconds; the parts as written when capped is false, else at most 24, 59 and 59 (as
// the C library takes a zone's offsets).
bool readClock(const char *&text, int &seconds, bool capped)
{
    int hours = 0;
    int minutes = 0;
    int rest = 0;
    if (!readNumber(text, hours)) {
        return false;
    }
    if (*text == ':') {
        ++text;
        if (!readNumber(text, minutes)) {
            return false;
        }
        if (*text == ':') {
            ++text;
            if (!readNumber(text, rest)) {
                return false;
            }
        }
    }
    if (capped) {
        hours = qMin(hours, 24);
        minutes = qMin(minutes, 59);
        rest = qMin(rest, 59);
    }
    seconds = hours * 3600 + minutes * 60 + rest;
    return true;
}

// An offset as POSIX writes it (west of UTC positive), given east of UTC.
bool readOffset(const char *&text, qint32 &offset)
{
    qint32 sign = -1;
    if (*text == '+' || *text == '-') {
        sign = *text == '-' ? 1 : -1;
        ++text;
    }
    int seconds = 0;
    if (!readClock(text, seconds, true)) {
        return false;
    }
    offset = sign * seconds;
    return true;
}

bool startsOffset(char c)
{
    return c == '+' || c == '-' || isDigit(c);
}

bool readChange(const char *&text, PosixChange &change)
{
    if (*text == 'J' || isDigit(*text)) {
        change.kind = *text == 'J' ? PosixChange::JulianDay : PosixChange::DayOfYear;
        text += *text == 'J' ? 1 : 0;
        if (!readNumber(text, change.day) || change.day > 365
            || (change.kind == PosixChange::JulianDay && change.day == 0)) {
            return false;
        }
    } else if (skip(text, 'M')) {
        change.kind = PosixChange::WeekdayOfMonth;
        if (!readNumber(text, change.month) || !skip(text, '.') || !readNumber(text, change.week)
            || !skip(text, '.') || !readNumber(text, change.day) || change.month < 1 || change.month > 12
            || change.week < 1 || change.week > 5 || change.day > 6) {
            return false;
        }
    } else {
        return false;
    }
    if (skip(text, '/')) {
        const bool negative = skip(text, '-');
        if (!readClock(text, change.seconds, false)) {
            return false;
        }
        change.seconds = negative ? -change.seconds : change.seconds;
    }
    return true;
}

bool readPosixRules(const char *text, PosixRules &rules)
{
    if (!skipName(text) || !startsOffset(*text) || !readOffset(text, rules.standardOffset)) {
        return false;
    }
    rules.daylightOffset = rules.standardOffset;
    if (*text == '\0') {
        return true;
    }
    if (!skipName(text)) {
        return false;
    }
    rules.daylightOffset = rules.standardOffset + 3600;
    if (startsOffset(*text) && !readOffset(text, rules.daylightOffset)) {
        return false;
    }
    // Without rules the C library takes them from another file of the database: not followed here.
    if (!skip(text, ',') || !readChange(text, rules.toDaylight) || !skip(text, ',')
        || !readChange(text, rules.toStandard) || *text != '\0') {
        return false;
    }
    rules.hasDaylight = true;
    return true;
}

bool isLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The first second of a UTC year, from 1970 on.
qint64 yearStart(int year)
{
    const qint64 years = year - 1970;
    return (years * 365 + ((year - 1) / 4 - 1970 / 4) - ((year - 1) / 100 - 1970 / 100)
            + ((year - 1) / 400 - 1970 / 400))
        * kSecondsPerDay;
}

// The UTC year of a time from 1970 on.
int yearOf(qint64 time)
{
    int year = 1970 + static_cast<int>(time / (kSecondsPerDay * 366));
    while (yearStart(year + 1) <= time) {
        ++year;
    }
    return year;
}

// When a change of the rules happens in a year, reckoned as the C library does: the day from the
// start of the UTC year, the weekday by Zeller's congruence, then the time of day in the local time
// before the change (offsetBefore).
qint64 changeTime(const PosixChange &change, qint32 offsetBefore, int year)
{
    static constexpr int kDaysBeforeMonth[2][13] = {
        {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
        {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366}};
    const bool leap = isLeapYear(year);
    qint64 time = yearStart(year);
    switch (change.kind) {
    case PosixChange::JulianDay:
        time += (change.day - 1) * kSecondsPerDay;
        if (change.day >= 60 && leap) {
            time += kSecondsPerDay;
        }
        break;
    case PosixChange::DayOfYear:
        time += change.day * kSecondsPerDay;
        break;
    case PosixChange::WeekdayOfMonth: {
        const int *days = kDaysBeforeMonth[leap ? 1 : 0];
        time += days[change.month - 1] * kSecondsPerDay;
        const int shiftedMonth = (change.month + 9) % 12 + 1;
        const int marchYear = change.month <= 2 ? year - 1 : year;
        const int century = marchYear / 100;
        const int ofCentury = marchYear % 100;
        int firstWeekday =
            ((26 * shiftedMonth - 2) / 10 + 1 + ofCentury + ofCentury / 4 + century / 4 - 2 * century) % 7;
        if (firstWeekday < 0) {
            firstWeekday += 7;
        }
        int dayOfMonth = change.day - firstWeekday;
        if (dayOfMonth < 0) {
            dayOfMonth += 7;
        }
        for (int week = 1; week < change.week; ++week) {
            if (dayOfMonth + 7 >= days[change.month] - days[change.month - 1]) {
                break;
            }
            dayOfMonth += 7;
        }
        time += dayOfMonth * kSecondsPerDay;
        break;
    }
    }
    return time - offsetBefore + change.seconds;
}

// The offset the rules give at a time of a UTC year. The C library works out both changes of the
// time's UTC year and keeps daylight saving time between them (around the new year when the change
// to it comes later in the year).
qint32 rulesOffset(const PosixRules &rules, qint64 time, int year)
{
    if (!rules.hasDaylight) {
        return rules.standardOffset;
    }
    const qint64 toDaylight = changeTime(rules.toDaylight, rules.standardOffset, year);
    const qint64 toStandard = changeTime(rules.toStandard, rules.daylightOffset, year);
    const bool daylight = toDaylight > toStandard ? time < toStandard || time >= toDaylight
                                                  : time >= toDaylight && time < toStandard;
    return daylight ? rules.daylightOffset : rules.standardOffset;
}

// Appends the changes of the rules from `from` to `to`. Within a UTC year the offset changes only at
// that year's two change times.
void appendRuleChanges(const PosixRules &rules, qint64 from, qint64 to, ZoneChanges &changes)
{
    for (int year = yearOf(from); yearStart(year) <= to; ++year) {
        const qint64 begin = qMax(from, yearStart(year));
        const qint64 end = qMin(to + 1, yearStart(year + 1));
        qint64 times[3] = {begin, changeTime(rules.toDaylight, rules.standardOffset, year),
                           changeTime(rules.toStandard, rules.daylightOffset, year)};
        std::sort(times + 1, times + 3);
        for (const qint64 time : times) {
            if (time >= begin && time < end) {
                append(changes, time, rulesOffset(rules, time, year));
            }
        }
    }
}

// A zone file's changes and kinds of local time, as the C library reads them (the 64-bit part of a
// file of version 2 or later, with the TZ text at its end; the 32-bit part of a file of version 1).
struct ZoneFile
{
    std::vector<qint64> times;
    std::vector<quint8> kindOfTime;
    std::vector<qint32> kindOffsets;
    std::vector<bool> kindIsDaylight;
    QByteArray footer; // the TZ text for the times from the last change on; empty: none
};

quint32 bigEndian32(const uchar *bytes)
{
    return qFromBigEndian<quint32>(bytes);
}

bool readZoneFile(const QByteArray &data, ZoneFile &zone)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    const qint64 size = data.size();
    constexpr qint64 kHeaderSize = 44;
    qint64 at = 0;
    int width = 4;
    for (;;) {
        if (size - at < kHeaderSize || std::memcmp(bytes + at, "TZif", 4) != 0) {
            return false;
        }
        const bool hasWideData = bytes[at + 4] != 0;
        const qint64 utCount = bigEndian32(bytes + at + 20);
        const qint64 standardCount = bigEndian32(bytes + at + 24);
        const qint64 leapCount = bigEndian32(bytes + at + 28);
        const qint64 timeCount = bigEndian32(bytes + at + 32);
        const qint64 kindCount = bigEndian32(bytes + at + 36);
        const qint64 charCount = bigEndian32(bytes + at + 40);
        at += kHeaderSize;
        // With leap seconds local time is not UTC plus an offset.
        if (leapCount != 0 || kindCount == 0 || standardCount > kindCount || utCount > kindCount) {
            return false;
        }
        const qint64 dataSize = timeCount * (width + 1) + kindCount * 6 + charCount + standardCount + utCount;
        if (size - at < dataSize) {
            return false;
        }
        if (width == 4 && hasWideData) {
            at += dataSize;
            width = 8;
            continue;
        }
        const uchar *times = bytes + at;
        const uchar *kindOfTime = times + timeCount * width;
        const uchar *kinds = kindOfTime + timeCount;
        for (qint64 i = 0; i < timeCount; ++i) {
            const qint64 time = width == 8 ? qFromBigEndian<qint64>(times + i * 8)
                                           : static_cast<qint32>(bigEndian32(times + i * 4));
            if ((i > 0 && time <= zone.times.back()) || kindOfTime[i] >= kindCount) {
                return false;
            }
            zone.times.push_back(time);
            zone.kindOfTime.push_back(kindOfTime[i]);
        }
        for (qint64 i = 0; i < kindCount; ++i) {
            const auto offset = static_cast<qint32>(bigEndian32(kinds + i * 6));
            if (kinds[i * 6 + 4] > 1 || kinds[i * 6 + 5] > charCount || offset < -kLargestOffset
                || offset > kLargestOffset) {
                return false;
            }
            zone.kindOffsets.push_back(offset);
            zone.kindIsDaylight.push_back(kinds[i * 6 + 4] == 1);
        }
        at += dataSize;
        break;
    }
    if (width == 8) {
        // The C library drops a file with less than two bytes after its data, takes no TZ text when
        // they do not start with a line break, and takes all but the first and the last byte.
        if (size - at < 2) {
            return false;
        }
        if (bytes[at] == '\n') {
            zone.footer = QByteArray(data.constData() + at + 1, static_cast<int>(size - at - 2));
            const uint length = qstrnlen(zone.footer.constData(), static_cast<uint>(zone.footer.size()));
            zone.footer.truncate(static_cast<int>(length));
        }
    }
    return true;
}

// The changes of a zone file from `from` to `to`, as the C library's local time takes them: before
// the first change the first kind that is not daylight saving time (the first kind when all are);
// after the last the rules of the file's TZ text, or without one the last change's kind.
bool appendFileChanges(const ZoneFile &zone, qint64 from, qint64 to, ZoneChanges &changes)
{
    size_t firstKind = 0;
    while (firstKind < zone.kindIsDaylight.size() && zone.kindIsDaylight[firstKind]) {
        ++firstKind;
    }
    if (firstKind == zone.kindIsDaylight.size()) {
        firstKind = 0;
    }
    if (zone.times.empty()) {
        append(changes, from, zone.kindOffsets[firstKind]);
        return true;
    }
    PosixRules rules;
    if (!zone.footer.isEmpty() && !readPosixRules(zone.footer.constData(), rules)) {
        return false;
    }
    const auto offsetOfChange = [&zone](size_t change) { return zone.kindOffsets[zone.kindOfTime[change]]; };
    const size_t last = zone.times.size() - 1;
    if (from < zone.times[last]) {
        size_t next = static_cast<size_t>(std::upper_bound(zone.times.begin(), zone.times.end(), from)
                                          - zone.times.begin());
        append(changes, from, next == 0 ? zone.kindOffsets[firstKind] : offsetOfChange(next - 1));
        for (; next < last && zone.times[next] <= to; ++next) {
            append(changes, zone.times[next], offsetOfChange(next));
        }
    }
    if (zone.times[last] <= to) {
        const qint64 begin = qMax(from, zone.times[last]);
        if (zone.footer.isEmpty()) {
            append(changes, begin, offsetOfChange(last));
        } else {
            appendRuleChanges(rules, begin, to, changes);
        }
    }
    return true;
}

enum class FileRead { Read, Missing, Failed };

// Reads a regular file whole. Missing: it cannot be opened, as the C library then does not use it.
FileRead readWholeFile(const QByteArray &path, QByteArray &data)
{
    const int file = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) {
        return FileRead::Missing;
    }
    struct stat status{};
    FileRead result = FileRead::Failed;
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size <= kLargestZoneFile) {
        data.resize(static_cast<int>(status.st_size));
        qint64 done = 0;
        while (done < data.size()) {
            const ssize_t got = ::read(file, data.data() + done, static_cast<size_t>(data.size() - done));
            if (got <= 0) {
                break;
            }
            done += got;
        }
        result = done == data.size() ? FileRead::Read : FileRead::Failed;
    }
    ::close(file);
    return result;
}

// Whether the C library's local time at a time is UTC plus offset.
bool libraryHasOffset(qint64 time, qint32 offset)
{
    const time_t libraryTime = static_cast<time_t>(time);
    tm local{};
    if (!localtime_r(&libraryTime, &local) || local.tm_gmtoff != offset || local.tm_sec > 59) {
        return false;
    }
    // Days from 1970-01-01 of the local date (counted from March, so that the leap day ends a year).
    const qint64 year = local.tm_year + 1900 - (local.tm_mon < 2 ? 1 : 0);
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (local.tm_mon + (local.tm_mon < 2 ? 10 : -2)) + 2) / 5 + local.tm_mday - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const qint64 days = era * 146097 + dayOfEra - 719468;
    return days * kSecondsPerDay + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec == time + offset;
}

} // namespace

bool LoaderTime::ReadLocalZone(qint64 from, qint64 to, ZoneChanges &changes)
{
    changes = ZoneChanges();
    // A program running with raised rights has the C library refuse some zone files.
    if (getauxval(AT_SECURE) != 0) {
        return false;
    }
    // The C library's reading of TZ: empty means "Universal", a leading ':' is dropped, unset means the
    // system's zone.
    const char *variable = std::getenv("TZ");
    QByteArray name = variable ? QByteArray(*variable ? variable : "Universal") : QByteArrayLiteral("/etc/localtime");
    if (name.startsWith(':')) {
        name.remove(0, 1);
    }
    bool read = false;
    if (name.isEmpty()) {
        append(changes, from, 0);
        read = true;
    } else {
        QByteArray path = name;
        if (!path.startsWith('/')) {
            const char *directory = std::getenv("TZDIR");
            path.prepend(directory && *directory ? QByteArray(directory) + '/'
                                                 : QByteArrayLiteral("/usr/share/zoneinfo/"));
        }
        QByteArray data;
        ZoneFile zone;
        PosixRules rules;
        switch (readWholeFile(path, data)) {
        case FileRead::Read:
            read = readZoneFile(data, zone) && appendFileChanges(zone, from, to, changes);
            break;
        case FileRead::Missing:
            // Without a file: UTC for the system's zone, else TZ itself is the POSIX TZ text.
            if (name == "/etc/localtime") {
                append(changes, from, 0);
                read = true;
            } else if (readPosixRules(name.constData(), rules)) {
                appendRuleChanges(rules, from, to, changes);
                read = true;
            }
            break;
        case FileRead::Failed:
            break;
        }
    }
    // Both sides of every change, as the C library has them now: a zone file changed since the C
    // library read it, or read differently here, fails.
    for (size_t i = 0; read && i < changes.starts.size(); ++i) {
        const qint64 end = i + 1 < changes.starts.size() ? changes.starts[i + 1] - 1 : to;
        read = libraryHasOffset(changes.starts[i], changes.offsets[i]) && libraryHasOffset(end, changes.offsets[i]);
    }
    if (!read) {
        changes = ZoneChanges();
    }
    return read;
}
