/*
 * Comparators that order messages, conversations and calendar events newest first, plus an
 * in-place sort of a calendar list that uses the calendar comparator.
 */
#include "Records.h"

#include <algorithm>

bool CompareMSGInByDate(const SMS_MESSAGE &first, const SMS_MESSAGE &second)
{
    return first.llTime > second.llTime;
}

bool CompareMSGOutByDate(const SMS_SESSION &first, const SMS_SESSION &second)
{
    // A conversation with no messages has no date, so it is placed neither before nor after any
    // other.
    if (first.obLMessages.isEmpty() || second.obLMessages.isEmpty()) {
        return false;
    }
    return first.obLMessages.first().llTime > second.obLMessages.first().llTime;
}

bool CompareCalendarByDate(const CALENDAR &first, const CALENDAR &second)
{
    const bool firstHasStart = first.llStartTime > 0;
    const bool secondHasStart = second.llStartTime > 0;
    if (firstHasStart && secondHasStart) {
        return first.llStartTime > second.llStartTime;
    }
    if (secondHasStart) {
        return false; // an event without a start goes after one with a start
    }
    if (firstHasStart) {
        return true;
    }
    // Neither event has a start, so the later end goes first: an end of 500 sorts before an end of
    // 300.
    return first.llEndTime > second.llEndTime;
}

void SortCalendarByDate(QList<CALENDAR> *calendars)
{
    std::sort(calendars->begin(), calendars->end(), CompareCalendarByDate);
}
