#pragma once

#include <QtGlobal>

#include <vector>

namespace LoaderTime {

// The offsets from UTC of local time over a span of time, as changes: from starts[i] on, up to the
// next start, local time is UTC plus offsets[i] seconds.
struct ZoneChanges
{
    std::vector<qint64> starts;
    std::vector<qint32> offsets;
};

// Reads the time zone the C library's local time follows, from the same source and by the same
// rules as its tzset() (the TZ variable, else /etc/localtime; a file of the time-zone database, else
// a POSIX TZ text; after a file's last change, the TZ text at its end), and gives its changes from
// `from` to `to` (Unix times, from >= 0), starts[0] being `from`. Each change found is then checked
// against localtime_r on both of its sides. Call tzset() first.
//
// False when the zone is one this reading does not follow (leap seconds, rules the C library takes
// from another file, a file or text it cannot read) or a check fails, as when the zone file changed
// after the C library read it: the caller then asks the C library itself.
bool ReadLocalZone(qint64 from, qint64 to, ZoneChanges &changes);

} // namespace LoaderTime
