#pragma once

// The private-data categories of one device. Each getter fills a pointer the caller set to null
// and may leave it null.

#include "CategoryManagers.h"

class IPrivateDataManager
{
public:
    virtual void GetSmsManager(ISmsManager **manager) = 0;                     // slot 0: messages
    virtual void GetAddressBookManager(IAddressBookManager **manager) = 0;     // slot 1: contacts
    virtual void GetCallLogManager(ICallLogManager **manager) = 0;             // slot 2: call history
    virtual void GetNoteManager(INoteManager **manager) = 0;                   // slot 3: notes
    virtual void GetPhotoAndVideoManager(IPhotoAndVideoManager **manager) = 0; // slot 6
    virtual void GetLineManager(ILineManager **manager) = 0;                   // slot 7
    virtual void GetCalendarManager(ICalendarManager **manager) = 0;           // slot 8
    virtual void GetBookMarkManager(IBookMarkManager **manager) = 0;           // slot 9
    virtual void GetWhatsAppManager(IWhatsAppManager **manager) = 0;           // slot 10
    virtual void GetVoiceMemoManager(IVoiceMemoManager **manager) = 0;         // slot 11
    virtual void GetSafariHistoryManager(ISafariHistoryManager **manager) = 0; // slot 12
    virtual void GetWechatAccountManager(IWechatAccountManager **manager) = 0; // slot 14
    virtual void GetKikManager(IKikManager **manager) = 0;                     // slot 15
    virtual void GetSafariCookieManager(ISafariCookieManager **manager) = 0;   // slot 16
    virtual void GetSafariCacheManager(ISafariCacheManager **manager) = 0;     // slot 17
    virtual void GetViberManager(IViberManager **manager) = 0;                 // slot 19

protected:
    ~IPrivateDataManager() = default;
};
