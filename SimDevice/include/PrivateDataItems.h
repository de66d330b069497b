#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Records of the private-data categories as the library hands them out: messages, contacts, call
// history, notes, Safari history, cookies and cache, calendar, bookmarks and voice memos (photos
// are CScanFileInfo items). The library owns every object and keeps it valid until the process
// ends. Texts are UTF-8; times count seconds from 2001-01-01 UTC. Offsets in the comments are the
// positions the maker's library uses; here they only document which field is which.

// One file of a message attachment.
class AttachDetailModel
{
public:
    std::string strPath; // offset 32: local path of the file
    std::string strName; // offset 56: file name
};

// One message attachment; also listed on its own by ISmsManager::GetAttachments.
class SMSAttachment
{
public:
    std::vector<AttachDetailModel *> vDetails; // offset 0: may be empty
    uint32_t nTime = 0;                        // offset 64 (read as 64 bits by some callers)
    std::string strName;                       // offset 144: the attachment's name
};

// One text message.
class ISms
{
public:
    std::vector<SMSAttachment *> vAttachments; // offset 8

    virtual int64_t GetDate() = 0;     // slot 6: seconds from 2001-01-01 UTC
    virtual int IsFromMe() = 0;        // slot 7: non-zero for a sent message
    virtual std::string GetText() = 0; // slot 9: may contain U+FFFC where an attachment sits
    virtual int IsDeleted() = 0;       // slot 10: non-zero for a deleted message

protected:
    ~ISms() = default;
};

// One conversation. Its messages are those of the last load of the message manager.
class ISmsThread
{
public:
    virtual int GetMsgCount() = 0;        // slot 0
    virtual ISms *GetMsg(int index) = 0;  // slot 1: null for an index out of range
    virtual std::string GetAddress() = 0; // slot 2: the numbers, separated by ","

protected:
    ~ISmsThread() = default;
};

// One phone number of a contact.
class CContactNumber
{
public:
    std::string strNumber; // offset 8
};

// One address-book entry.
class CContact
{
public:
    std::string strFirstName;               // offset 64
    std::string strLastName;                // offset 136
    std::string strText;                    // offset 208: company
    std::vector<CContactNumber *> vNumbers; // offset 256
    int32_t nFlag = 0;                      // offset 280: non-zero for a deleted contact
};

// One call.
class CCalllog
{
public:
    std::string strNumber;  // offset 0
    uint32_t nTime = 0;     // offset 24
    uint32_t nDuration = 0; // offset 32: seconds
    int32_t nCallType = 0;  // offset 36: 0 in, 1 and 9 out, 17 FaceTime out, 64 FaceTime missed, 65 missed
    int32_t nFlag = 0;      // offset 40: non-zero for a deleted call
};

// One attachment of a note; also listed on its own by INoteManager::GetAttachments.
class NoteAttachment
{
public:
    std::string strName;          // offset 8: path on the device
    std::string strPreferredName; // offset 32: local path of the file, may be empty
    std::string strText;          // offset 56: file name
    int64_t llValue = 0;          // offset 120: creation time, seconds from 2001-01-01 UTC
};

// One note. U+FFFC in the body marks where an attachment sits, in attachment order.
class CMemo
{
public:
    std::vector<NoteAttachment *> vAttachments; // offset 0
    std::string strTitle;                       // offset 24
    std::string strBody;                        // offset 48
    uint32_t nTime1 = 0;                        // offset 88: created
    uint32_t nTime2 = 0;                        // offset 96: modified
    int32_t nFlag = 0;                          // offset 104: non-zero for a deleted note
};

// One visited page.
class CSarfarHistory
{
public:
    std::string strTitle; // offset 0
    std::string strUrl;   // offset 24
    int32_t nFlag = 0;    // offset 60: non-zero for a deleted entry
};

// One cookie.
class CCookieContent
{
public:
    int32_t nValue = 0;   // offset 4: size in bytes
    double dCreated = 0;  // offset 8: seconds from 2001-01-01 UTC
    double dExpires = 0;  // offset 16: seconds from 2001-01-01 UTC
    std::string strText1; // offset 72: domain
    std::string strText2; // offset 152: name
    std::string strText3; // offset 224: path
};

// One cached resource of a site.
class ResourceDataModel
{
public:
    int32_t nValue = 0;  // offset 40: size in bytes
    std::wstring strUrl; // offset 168
};

// The cache of one site.
class CacheGroupsModel
{
public:
    int32_t nValue0 = 0;                         // offset 0
    int32_t nValue4 = 0;                         // offset 4
    int32_t nValue8 = 0;                         // offset 8: size of the site's cache in bytes
    std::string strSiteName;                     // offset 88
    std::vector<ResourceDataModel *> vResources; // offset 112
};

// One calendar event. An event is deleted when its second flag is set.
class CCalendar
{
public:
    std::string strText1;    // offset 8
    int32_t nKind = 0;       // offset 32
    std::string strText2;    // offset 40
    int64_t llEndTime = 0;   // offset 64: 0 when none
    std::string strLocation; // offset 72
    int64_t llStartTime = 0; // offset 96: 0 when none
    std::string strText3;    // offset 104
    std::string strTitle;    // offset 128
    int32_t nFlag1 = 0;      // offset 152
    int32_t nFlag2 = 0;      // offset 156: non-zero for a deleted event
};

// One Safari bookmark.
class CBookMark
{
public:
    std::string strTitle; // offset 0
    std::string strUrl;   // offset 24
    int32_t nFlag = 0;    // offset 48: non-zero for a deleted bookmark
};

// One voice memo.
class CVoiceMemo
{
public:
    std::string strId;    // offset 0: identifies the memo
    std::string strName;  // offset 24
    int64_t llValue1 = 0; // offset 48
    int64_t llValue2 = 0; // offset 56
    int32_t nFlag = 0;    // offset 64: non-zero for a deleted memo
};
