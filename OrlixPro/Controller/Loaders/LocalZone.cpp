#include "LocalZone.h"

#include <QDateTime>
#include <QTimeZone>

#include <ctime>

using LoaderTime::ZoneChanges;

namespace {

constexpr qint64 kSecondsPerDay = 86400;

// Appends a change unless the offset stays the same.
void append(ZoneChanges &changes, qint64 start, qint32 offset)
{
    if (changes.offsets.empty() || changes.offsets.back() != offset) {
        changes.starts.push_back(start);
        changes.offsets.push_back(offset);
    }
}

// Whether the C library's local time at a time is UTC plus offset, its date and time of day included
// (with leap seconds they differ from UTC plus the offset it gives).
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
    const QTimeZone zone = QTimeZone::systemTimeZone();
    bool read = zone.isValid();
    if (read) {
        const QDateTime begin = QDateTime::fromSecsSinceEpoch(from, Qt::UTC);
        append(changes, from, zone.offsetFromUtc(begin));
        const auto transitions = zone.transitions(begin, QDateTime::fromSecsSinceEpoch(to, Qt::UTC));
        for (const QTimeZone::OffsetData &transition : transitions) {
            append(changes, transition.atUtc.toSecsSinceEpoch(), transition.offsetFromUtc);
        }
    }
    // Both sides of every change, as the C library has them now.
    for (size_t i = 0; read && i < changes.starts.size(); ++i) {
        const qint64 end = i + 1 < changes.starts.size() ? changes.starts[i + 1] - 1 : to;
        read = libraryHasOffset(changes.starts[i], changes.offsets[i]) && libraryHasOffset(end, changes.offsets[i]);
    }
    if (!read) {
        changes = ZoneChanges();
    }
    return read;
}
