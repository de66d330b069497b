#pragma once

#include "Records.h"

#include <QList>

class CommonTools
{
public:
    // Inserts a copy of item into a list kept newest first, by a halving search on the record's
    // ordering key (compared unsigned 32-bit). An item whose key equals an element's lands directly
    // before the equal element the search reaches first.
    template<typename Record>
    static void SortInsert(QList<Record> &list, const Record &item);

private:
    static quint32 SortKey(const CALL_LOG_SESSION &record) { return record.nTime; }
    static quint32 SortKey(const STNoteSession &record) { return record.nTime; }
    static quint32 SortKey(const STSafariCookieData &record) { return record.nOrderKey; }
    static quint32 SortKey(const PHOTO_INFO &record) { return record.nTime; }
};

template<typename Record>
void CommonTools::SortInsert(QList<Record> &list, const Record &item)
{
    const quint32 key = SortKey(item);
    int lo = 0;
    int hi = list.size();
    int mid = (lo + hi) / 2;
    while (lo != hi) {
        const quint32 current = SortKey(list.at(mid));
        if (current > key) {
            lo = mid + 1;
        } else if (current == key) {
            break;
        } else {
            hi = mid;
        }
        mid = (lo + hi) / 2;
    }
    list.insert(mid, item);
}
