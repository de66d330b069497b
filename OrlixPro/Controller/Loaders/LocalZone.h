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

// The changes of the system's time zone from `from` to `to` (Unix times), starts[0] being `from`, as
// Qt's time-zone database gives them; each is then checked against the C library's local time (as
// the last tzset() left it) on both of its sides. Call tzset() first.
//
// False when Qt knows no such zone or a check fails, as when Qt reads TZ or the zone file otherwise
// than the C library (a POSIX TZ text, a file named by its path, leap seconds) or the file changed
// after one of them read it: the caller then asks the C library itself.
bool ReadLocalZone(qint64 from, qint64 to, ZoneChanges &changes);

} // namespace LoaderTime
