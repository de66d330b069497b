/*
 * Loads the browser history, cookie and cache, photo and video, calendar, bookmark and voice memo
 * categories, one loader per category, run by the worker. Each ProcessTask follows the same order.
 * StartLoad is given the category's CGlobalData list, and the loader gives up when it yields no
 * device. Otherwise loadedManager fetches the category and runs its load job, a pass over the
 * items turns each into a record, Publish stores the records into that same list, and Report
 * follows. A null manager is walked as empty, so its category is published as an empty list and
 * still reported. Only the cache and photo loaders check for a cancel; when cancelled they publish
 * what they read but skip Report.
 */
#include "ProcessLoadTasks.h"

#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "LoaderHelpers.h"

#include <DeviceLibrary.h>

using namespace LoaderHelpers;

CProcessLoadSafariHistoryTask::CProcessLoadSafariHistoryTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadSafariHistoryTask::ProcessTask()
{
    CGlobalData *data = CGlobalData::GetInstance();
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadSafariHistoryTask",
                                           data->m_obLSafariHistory);
    if (!device) {
        return;
    }
    ISafariHistoryManager *manager = loadedManager(PrivateDataManager(device),
                                                   &IPrivateDataManager::GetSafariHistoryManager);
    QList<STSafariHistoryData> history;
    forEachItem(manager, neverCancelled, [&](const CSarfarHistory *item) {
        // An entry with neither title nor URL makes no record. One with either text is kept, with
        // the other left empty.
        if (item->strTitle.empty() && item->strUrl.empty()) {
            return;
        }
        STSafariHistoryData entry;
        // The identifier is the item's address, which the erase tasks later look up among the
        // items the manager serves at that time.
        entry.nID = itemID(item);
        entry.strTitle = fromDevice(item->strTitle);
        entry.strURL = fromDevice(item->strUrl);
        entry.bFlag = item->nFlag != 0;
        history.append(entry);
    });
    Publish(data->m_obLSafariHistory, history);
    Report();
}

CProcessLoadSafariCookieTask::CProcessLoadSafariCookieTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadSafariCookieTask::ProcessTask()
{
    CGlobalData *data = CGlobalData::GetInstance();
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadSafariCookieTask", data->m_obLSafariCookie);
    if (!device) {
        return;
    }
    ISafariCookieManager *manager = loadedManager(PrivateDataManager(device),
                                                  &IPrivateDataManager::GetSafariCookieManager);
    const LoaderTime::DateTexts dates(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // The items are gathered into a vector first, so that appendNewestFirst can order them by key
    // and fetch each ahead of its turn.
    std::vector<const CCookieContent *> items;
    // The manager's count is clamped at zero before reserving; a null manager reserves nothing.
    items.reserve(static_cast<size_t>(qMax(0, manager ? manager->GetCount() : 0)));
    forEachItem(manager, neverCancelled, [&](const CCookieContent *item) { items.push_back(item); });
    QList<STSafariCookieData> cookies;
    // Cookies are ordered by their creation, in whole seconds.
    const auto orderKey = [](const CCookieContent &item) {
        return static_cast<uint>(LoaderTime::TruncatedSeconds(item.dCreated));
    };
    appendNewestFirst(cookies, items, orderKey, [&](STSafariCookieData &cookie, const CCookieContent &item) {
        cookie.nID = itemID(&item);
        cookie.nSize = item.nValue;
        cookie.strText1 = fromDevice(item.strText1);
        cookie.strText2 = fromDevice(item.strText2);
        cookie.strText3 = fromDevice(item.strText3);
        // The same orderKey chooses the record's place and fills nOrderKey, so each record carries
        // the very key it was ordered by.
        cookie.nOrderKey = orderKey(item);
        cookie.strCreateDate = dates.OfSeconds(item.dCreated);
        cookie.strExpireDate = dates.OfSeconds(item.dExpires);
    });
    Publish(data->m_obLSafariCookie, cookies);
    Report();
}

CProcessLoadSafariCacheTask::CProcessLoadSafariCacheTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadSafariCacheTask::ProcessTask()
{
    CGlobalData *data = CGlobalData::GetInstance();
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadSafariCacheTask", data->m_obLSafariCache);
    if (!device) {
        return;
    }
    ISafariCacheManager *manager = loadedManager(PrivateDataManager(device),
                                                 &IPrivateDataManager::GetSafariCacheManager);
    QList<STSafariCacheSession> sites;
    // The cancel is asked before each site. When it fires, the sites made so far are still
    // published, but read is false and Report is skipped.
    const bool read = forEachItem(
        manager, [this] { return IsCancelled(); },
        [&](const CacheGroupsModel *item) {
            STSafariCacheSession site;
            site.nID = itemID(item);
            site.nValue1 = item->nValue0;
            site.nValue2 = item->nValue4;
            site.nSize = item->nValue8;
            site.strSiteName = fromDevice(item->strSiteName);
            for (const ResourceDataModel *resource : item->vResources) {
                // Null resources are skipped. A site whose resources are all null is still kept,
                // with an empty obLCacheData.
                if (!resource) {
                    continue;
                }
                STCacheData entry;
                entry.nSize = resource->nValue;
                // Resource URLs are wide strings, unlike the other texts, hence fromStdWString in
                // place of fromDevice.
                entry.strURL = QString::fromStdWString(resource->strUrl);
                site.obLCacheData.append(entry);
            }
            sites.append(site);
        });
    // What was read before a cancel is kept.
    Publish(data->m_obLSafariCache, sites);
    if (read) {
        Report();
    }
}

CProcessLoadPhotoAndVideoTask::CProcessLoadPhotoAndVideoTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadPhotoAndVideoTask::ProcessTask()
{
    CGlobalData *data = CGlobalData::GetInstance();
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadPhotoAndVideoTask", data->m_obLPhotoInfo);
    if (!device) {
        return;
    }
    IPhotoAndVideoManager *manager = loadedManager(PrivateDataManager(device),
                                                   &IPrivateDataManager::GetPhotoAndVideoManager);
    const LoaderTime::DateTexts dates(QStringLiteral("yyyy-MM-dd"));
    // What was read before a cancel is kept, in order.
    std::vector<const CScanFileInfo *> items;
    // Orders whatever items holds when it is called, then publishes it. It runs both on a cancel
    // and after the last item, so the published list is newest first whether it is partial or
    // whole.
    const auto publish = [&] {
        QList<PHOTO_INFO> photos;
        // The key is llTime narrowed to uint, and the same value is stored in nTime.
        const auto orderKey = [](const CScanFileInfo &item) { return static_cast<uint>(item.llTime); };
        appendNewestFirst(
            photos, items, orderKey,
            [&](PHOTO_INFO &photo, const CScanFileInfo &item) {
                photo.strPath = fromDevice(item.strThumbPath);
                photo.strName = fromDevice(item.strName);
                photo.llSize = item.llSize;
                photo.bFlag = item.nPhotoFlag != 0;
                photo.nID = static_cast<qint64>(itemID(&item));
                photo.llTime = item.llTime;
                photo.nTime = orderKey(item);
                photo.nType = item.nValue3;
                photo.strDate = dates.Of(item.llTime);
            },
            [](const CScanFileInfo &item) { __builtin_prefetch(item.strThumbPath.data()); });
        Publish(data->m_obLPhotoInfo, photos);
    };
    // This manager's GetItem fills a pointer in place of returning it, so the loop walks the items
    // and checks for a cancel itself in place of using forEachItem.
    const int count = manager ? manager->GetCount() : 0;
    items.reserve(static_cast<size_t>(qMax(0, count)));
    for (int index = 0; index < count; ++index) {
        if (IsCancelled()) {
            publish();
            return;
        }
        CScanFileInfo *item = nullptr;
        manager->GetItem(&item, index);
        // Items without a thumbnail path are left out, so they get no record and no identifier.
        if (item && !item->strThumbPath.empty()) {
            items.push_back(item);
        }
    }
    publish();
    // Reached only when every item was read; a cancelled load returned above without reporting.
    Report();
}

CProcessLoadCallendarTask::CProcessLoadCallendarTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadCallendarTask::ProcessTask()
{
    CGlobalData *data = CGlobalData::GetInstance();
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadCallendarTask", data->m_obLCalendarInfo);
    if (!device) {
        return;
    }
    ICalendarManager *manager = loadedManager(PrivateDataManager(device), &IPrivateDataManager::GetCalendarManager);
    const LoaderTime::DateTexts dates(QStringLiteral("MM/dd/yyyy hh:mm"));
    QList<CALENDAR> events;
    forEachItem(manager, neverCancelled, [&](const CCalendar *item) {
        CALENDAR event;
        event.nID = itemID(item);
        event.nType = item->nKind;
        event.strText1 = fromDevice(item->strText1);
        event.strText2 = fromDevice(item->strText2);
        event.strLocation = fromDevice(item->strLocation);
        event.strText3 = fromDevice(item->strText3);
        event.strTitle = fromDevice(item->strTitle);
        event.bFlag1 = item->nFlag1 != 0;
        event.bFlag2 = item->nFlag2 != 0;
        // A start or end time of zero or below counts as none. The date text and time then keep
        // the defaults CALENDAR gives them.
        if (item->llStartTime > 0) {
            event.strStartDate = dates.Of(item->llStartTime);
            event.llStartTime = item->llStartTime;
        }
        if (item->llEndTime > 0) {
            event.strEndDate = dates.Of(item->llEndTime);
            event.llEndTime = item->llEndTime;
        }
        events.append(event);
    });
    // The events are made in the manager's order and only then sorted as a whole before Publish.
    SortCalendarByDate(&events);
    Publish(data->m_obLCalendarInfo, events);
    Report();
}

CProcessLoadBookMarkTask::CProcessLoadBookMarkTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadBookMarkTask::ProcessTask()
{
    CGlobalData *data = CGlobalData::GetInstance();
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadBookMarkTask", data->m_obLBookmark);
    if (!device) {
        return;
    }
    IBookMarkManager *manager = loadedManager(PrivateDataManager(device), &IPrivateDataManager::GetBookMarkManager);
    QList<BOOKMARK> bookmarks;
    forEachItem(manager, neverCancelled, [&](const CBookMark *item) {
        // Bookmark records get no nID, matching the bookmark erase task, which takes no
        // identifiers.
        BOOKMARK bookmark;
        bookmark.strTitle = fromDevice(item->strTitle);
        bookmark.strURL = fromDevice(item->strUrl);
        bookmark.bFlag = item->nFlag != 0;
        bookmarks.append(bookmark);
    });
    Publish(data->m_obLBookmark, bookmarks);
    Report();
}

CProcessLoadVoiceMemosTask::CProcessLoadVoiceMemosTask(VOID_TASK_CALLBACK report)
    : CProcessLoadTask(report)
{
}

void CProcessLoadVoiceMemosTask::ProcessTask()
{
    CGlobalData *data = CGlobalData::GetInstance();
    IPhonePrivacyClean *device = StartLoad(__FILE__, __LINE__, "CProcessLoadVoiceMemosTask", data->m_obLVoiceMemo);
    if (!device) {
        return;
    }
    IVoiceMemoManager *manager = loadedManager(PrivateDataManager(device), &IPrivateDataManager::GetVoiceMemoManager);
    QList<VOICEMEMO> memos;
    forEachItem(manager, neverCancelled, [&](const CVoiceMemo *item) {
        VOICEMEMO memo;
        // A voice memo is named by the item's own strId, not by its address as the other records
        // are.
        memo.strID = fromDevice(item->strId);
        // The name is of a different string type from the other texts, so it goes through
        // CommonTools::fromStdTString.
        memo.strName = CommonTools::fromStdTString(item->strName);
        memo.llValue1 = item->llValue1;
        memo.llValue2 = item->llValue2;
        memo.bFlag = item->nFlag != 0;
        memos.append(memo);
    });
    Publish(data->m_obLVoiceMemo, memos);
    Report();
}
