#pragma once

#include "ChatAppItems.h"
#include "DeviceCallbacks.h"
#include "PrivateDataItems.h"
#include "ScanItems.h"
#include "WechatItems.h"

#include <vector>

// Managers of the private-data categories. The library owns them, their jobs and their items.
//
// LoadData returns a job whose Run reads the category from the device; GetCount and GetItem then
// serve what that load found. A later load serves the device as it is then; items it still holds
// are the same objects as before, and nothing handed out earlier is freed.
//
// The erase operations take the items to erase (pointers the program got from GetItem or
// GetAttachments) and the callback, and return the job, or null when there is nothing to run.
// Pointers the device no longer holds, or never handed out, are ignored. EraseDeletedRecords
// erases what is left of the category's deleted records; DeleteSeletedRecode and
// DeleteSelectedAttachments erase the given records or attachments, whether deleted or not.
// PROTOCOL.md beside this folder tells what each job reports.

class ISmsManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                                                          // slot 0
    virtual int GetCount() = 0;                                                                     // slot 2
    virtual ISmsThread *GetItem(int index) = 0;                                                     // slot 4
    virtual ITask *EraseDeletedRecords(CCallBack *callback) = 0;                                    // slot 7
    virtual ITask *DeleteSeletedRecode(std::vector<ISmsThread *> threads, CCallBack *callback) = 0; // slot 8
    virtual std::vector<SMSAttachment *> *GetAttachments() = 0;                                     // slot 9
    virtual ITask *DeleteSelectedAttachments(std::vector<SMSAttachment *> attachments,
                                             CCallBack *callback) = 0; // slot 10

protected:
    ~ISmsManager() = default;
};

class IAddressBookManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                       // slot 0
    virtual int GetCount() = 0;                                  // slot 2
    virtual CContact *GetItem(int index) = 0;                    // slot 3
    virtual ITask *EraseDeletedRecords(CCallBack *callback) = 0; // slot 6

protected:
    ~IAddressBookManager() = default;
};

class ICallLogManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                                                      // slot 0
    virtual int GetCount() = 0;                                                                 // slot 2
    virtual CCalllog *GetItem(int index) = 0;                                                   // slot 3
    virtual ITask *EraseDeletedRecords(CCallBack *callback) = 0;                                // slot 6
    virtual ITask *DeleteSeletedRecode(std::vector<CCalllog *> calls, CCallBack *callback) = 0; // slot 7

protected:
    ~ICallLogManager() = default;
};

class INoteManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                                                   // slot 0
    virtual int GetCount() = 0;                                                              // slot 2
    virtual CMemo *GetItem(int index) = 0;                                                   // slot 3
    virtual ITask *EraseDeletedRecords(CCallBack *callback) = 0;                             // slot 6
    virtual ITask *DeleteSeletedRecode(std::vector<CMemo *> notes, CCallBack *callback) = 0; // slot 7
    virtual std::vector<NoteAttachment *> *GetAttachments() = 0;                             // slot 8
    virtual ITask *DeleteSelectedAttachments(std::vector<NoteAttachment *> attachments,
                                             CCallBack *callback) = 0; // slot 9

protected:
    ~INoteManager() = default;
};

class IPhotoAndVideoManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                     // slot 0
    virtual int GetCount() = 0;                                // slot 1
    virtual void GetItem(CScanFileInfo **item, int index) = 0; // slot 2: leaves *item alone when out of range
    // Deletes the given photos and videos; serves both erase kinds.
    virtual ITask *DeleteSeletedRecode(std::vector<CScanFileInfo *> photos, CCallBack *callback) = 0; // slot 5

protected:
    ~IPhotoAndVideoManager() = default;
};

class ILineManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                                                              // slot 0
    virtual int GetCount() = 0;                                                                         // slot 2
    virtual ILineSmsThread *GetItem(int index) = 0;                                                     // slot 4
    virtual ITask *EraseDeletedRecords(CCallBack *callback) = 0;                                        // slot 7
    virtual ITask *DeleteSeletedRecode(std::vector<ILineSmsThread *> threads, CCallBack *callback) = 0; // slot 8

protected:
    ~ILineManager() = default;
};

class ICalendarManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                                                        // slot 0
    virtual int GetCount() = 0;                                                                   // slot 2
    virtual CCalendar *GetItem(int index) = 0;                                                    // slot 3
    virtual ITask *DeleteSeletedRecode(std::vector<CCalendar *> events, CCallBack *callback) = 0; // slot 7
    // Erases the deleted events among the given ones.
    virtual ITask *EraseDeletedRecords(std::vector<CCalendar *> events, CCallBack *callback) = 0; // slot 8

protected:
    ~ICalendarManager() = default;
};

class IBookMarkManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                       // slot 0
    virtual int GetCount() = 0;                                  // slot 2
    virtual CBookMark *GetItem(int index) = 0;                   // slot 3
    virtual ITask *EraseDeletedRecords(CCallBack *callback) = 0; // slot 6

protected:
    ~IBookMarkManager() = default;
};

class IWhatsAppManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                                                                  // slot 0
    virtual int GetCount() = 0;                                                                             // slot 3
    virtual IWhatsAppSmsThread *GetItem(int index) = 0;                                                     // slot 4
    virtual ITask *EraseDeletedRecords(CCallBack *callback) = 0;                                            // slot 9
    virtual ITask *DeleteSeletedRecode(std::vector<IWhatsAppSmsThread *> threads, CCallBack *callback) = 0; // slot 10
    virtual std::vector<CWhatsAppAttachment *> *GetAttachments() = 0;                                       // slot 11
    virtual ITask *DeleteSelectedAttachments(std::vector<CWhatsAppAttachment *> attachments,
                                             CCallBack *callback) = 0; // slot 12

protected:
    ~IWhatsAppManager() = default;
};

class IVoiceMemoManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                       // slot 0
    virtual int GetCount() = 0;                                  // slot 2
    virtual CVoiceMemo *GetItem(int index) = 0;                  // slot 3
    virtual ITask *EraseDeletedRecords(CCallBack *callback) = 0; // slot 6

protected:
    ~IVoiceMemoManager() = default;
};

class ISafariHistoryManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                                                              // slot 0
    virtual int GetCount() = 0;                                                                         // slot 2
    virtual CSarfarHistory *GetItem(int index) = 0;                                                     // slot 3
    virtual ITask *EraseDeletedRecords(CCallBack *callback) = 0;                                        // slot 6
    virtual ITask *DeleteSeletedRecode(std::vector<CSarfarHistory *> entries, CCallBack *callback) = 0; // slot 7

protected:
    ~ISafariHistoryManager() = default;
};

// One WeChat account of the device.
class IWechatAccount
{
public:
    virtual ITask *LoadData(int mode) = 0;                       // slot 0
    virtual int GetCount() = 0;                                  // slot 2
    virtual IWechatThread *GetItem(int index) = 0;               // slot 4
    virtual ITask *EraseDeletedRecords(CCallBack *callback) = 0; // slot 6
    // Erases the selected messages of each given conversation (selection flag non-zero); a
    // conversation without a selected message is erased whole.
    virtual ITask *DeleteSeletedRecode(std::vector<IWechatThread *> threads, CCallBack *callback) = 0;     // slot 7
    virtual ITask *DeleteSelectedAttachments(std::vector<IWechat *> attachments, CCallBack *callback) = 0; // slot 8

protected:
    ~IWechatAccount() = default;
};

class IWechatAccountManager
{
public:
    virtual ITask *LoadWechatAccountData(int mode) = 0; // slot 0
    virtual int GetCount() = 0;                         // slot 2
    virtual IWechatAccount *GetItem(int index) = 0;     // slot 3

protected:
    ~IWechatAccountManager() = default;
};

class IKikManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                                                             // slot 0
    virtual int GetCount() = 0;                                                                        // slot 2
    virtual IKikSmsThread *GetItem(int index) = 0;                                                     // slot 4
    virtual ITask *EraseDeletedRecords(CCallBack *callback) = 0;                                       // slot 7
    virtual ITask *DeleteSeletedRecode(std::vector<IKikSmsThread *> threads, CCallBack *callback) = 0; // slot 8
    virtual std::vector<CKikAttachment *> *GetAttachments() = 0;                                       // slot 9
    virtual ITask *DeleteSelectedAttachments(std::vector<CKikAttachment *> attachments,
                                             CCallBack *callback) = 0; // slot 10

protected:
    ~IKikManager() = default;
};

class ISafariCookieManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                                                              // slot 0
    virtual int GetCount() = 0;                                                                         // slot 3
    virtual CCookieContent *GetItem(int index) = 0;                                                     // slot 5
    virtual ITask *EraseDeletedRecords(CCallBack *callback) = 0;                                        // slot 7
    virtual ITask *DeleteSeletedRecode(std::vector<CCookieContent *> cookies, CCallBack *callback) = 0; // slot 9

protected:
    ~ISafariCookieManager() = default;
};

class ISafariCacheManager
{
public:
    virtual ITask *LoadData(int mode) = 0;                                                              // slot 0
    virtual int GetCount() = 0;                                                                         // slot 2
    virtual CacheGroupsModel *GetItem(int index) = 0;                                                   // slot 3
    virtual ITask *EraseDeletedRecords(CCallBack *callback) = 0;                                        // slot 5
    virtual ITask *DeleteSeletedRecode(std::vector<CacheGroupsModel *> sites, CCallBack *callback) = 0; // slot 6

protected:
    ~ISafariCacheManager() = default;
};

class IViberManager
{
public:
    virtual ITask *LoadData(int mode) = 0;           // slot 0
    virtual int GetCount() = 0;                      // slot 2
    virtual IViberSmsThread *GetItem(int index) = 0; // slot 4
    // Erases the deleted messages of the given conversations.
    virtual ITask *EraseDeletedRecords(std::vector<IViberSmsThread *> threads, CCallBack *callback) = 0; // slot 7
    virtual ITask *DeleteSeletedRecode(std::vector<IViberSmsThread *> threads, CCallBack *callback) = 0; // slot 8

protected:
    ~IViberManager() = default;
};
