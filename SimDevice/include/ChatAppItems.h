#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Conversations and messages of WhatsApp, Viber, LINE and Kik as the library hands them out. The
// library owns every object and keeps it valid until the process ends. Texts are UTF-8; times
// count seconds from 2001-01-01 UTC (a "time text" holds that number in decimal). Offsets in the
// comments are the positions the maker's library uses; here they only document which field is
// which. A conversation's messages are those of the last load of its manager.

// ---- WhatsApp ----

// One WhatsApp attachment; also listed on its own by IWhatsAppManager::GetAttachments.
class CWhatsAppAttachment
{
public:
    std::string strText1;    // offset 0
    int32_t nKind = 0;       // offset 24: 0 for none
    int64_t llSize = 0;      // offset 32: bytes
    std::string strText2;    // offset 88: file name
    std::string strText3;    // offset 112
    std::string strText4;    // offset 136: local path of the picture
    std::string strText5;    // offset 184
    std::string strTimeText; // offset 208: time text
};

class CWhatsAppSms
{
public:
    std::string strTimeText;                    // offset 0: time text
    int32_t nFromMe = 0;                        // offset 24: non-zero for a sent message
    int32_t nValue1 = 0;                        // offset 28
    int32_t nValue2 = 0;                        // offset 32
    std::string strText;                        // offset 40: message text
    std::string strText2;                       // offset 64
    int32_t nDeleted = 0;                       // offset 88: non-zero for a deleted message
    CWhatsAppAttachment *pAttachment = nullptr; // offset 96
    uint32_t nTime = 0;                         // offset 128
};

class IWhatsAppSmsThread
{
public:
    std::string strName;  // offset 8
    std::string strText2; // offset 32: the other party's number or group name
    int32_t nFlag = 0;    // offset 72

    virtual int GetMsgCount() = 0;               // slot 0
    virtual CWhatsAppSms *GetMsg(int index) = 0; // slot 1: null for an index out of range

protected:
    ~IWhatsAppSmsThread() = default;
};

// ---- Viber ----

class CViberSms
{
public:
    int32_t nValue1 = 0;     // offset 0
    int32_t nValue2 = 0;     // offset 4
    std::string strTimeText; // offset 8: time text
    std::string strText1;    // offset 32
    std::string strText2;    // offset 56
    std::string strText3;    // offset 80: "received" for a received message
    std::string strText4;    // offset 104
    std::string strText5;    // offset 128: message text
    int32_t nDeleted = 0;    // offset 152: non-zero for a deleted message
    int32_t nValue3 = 0;     // offset 156
    std::string strText6;    // offset 160
};

class IViberSmsThread
{
public:
    std::string strName;  // offset 16: the other party's number
    int64_t llValue = 0;  // offset 40
    std::string strText2; // offset 48: the contact's name, empty when unknown
    std::string strText3; // offset 72
    std::string strText4; // offset 96

    virtual int GetMsgCount() = 0;            // slot 0
    virtual CViberSms *GetMsg(int index) = 0; // slot 1: null for an index out of range

protected:
    ~IViberSmsThread() = default;
};

// ---- LINE ----

class CLineSms
{
public:
    int64_t llTime = 0;   // offset 0
    int32_t nValue1 = 0;  // offset 8
    int32_t nValue2 = 0;  // offset 12
    int32_t nValue3 = 0;  // offset 16: kind (1 picture, 2 video, 3 voice, 13 contact card)
    std::string strText;  // offset 24: message text
    int32_t nDeleted = 0; // offset 72: non-zero for a deleted message
    std::string strText2; // offset 80: local path of the media file
};

class ILineSmsThread
{
public:
    int64_t llId2 = 0;    // offset 8
    std::string strName;  // offset 16: the other party's user id
    int64_t llValue1 = 0; // offset 40
    std::string strText1; // offset 48: the contact's display name, empty when unknown
    std::string strText2; // offset 72
    std::string strText3; // offset 96
    std::string strText4; // offset 120
    int64_t llValue2 = 0; // offset 144

    virtual int GetMsgCount() = 0;           // slot 0
    virtual CLineSms *GetMsg(int index) = 0; // slot 1: null for an index out of range

protected:
    ~ILineSmsThread() = default;
};

// ---- Kik ----

// One Kik attachment; also listed on its own by IKikManager::GetAttachments.
class CKikAttachment
{
public:
    int32_t nValue1 = 0;  // offset 0
    int32_t nValue2 = 0;  // offset 4
    int32_t nValue3 = 0;  // offset 8
    std::string strText1; // offset 16: local path of the picture
    std::string strText2; // offset 40
    std::string strAlbum; // offset 64
    std::string strText4; // offset 88
};

class CKikSms
{
public:
    std::string strTimeText;               // offset 0: time text
    int32_t nValue1 = 0;                   // offset 24
    int32_t nValue2 = 0;                   // offset 28
    int32_t nValue3 = 0;                   // offset 32
    std::string strText;                   // offset 40: message text
    std::string strText2;                  // offset 64
    int32_t nDeleted = 0;                  // offset 88: non-zero for a deleted message
    CKikAttachment *pAttachment = nullptr; // offset 96
    std::string strText3;                  // offset 104
    int64_t llValue = 0;                   // offset 128
};

class IKikSmsThread
{
public:
    int64_t llId2 = 0;    // offset 8
    std::string strName;  // offset 16: the other party's user name
    int64_t llValue1 = 0; // offset 40
    std::string strText1; // offset 48: the contact's display name, empty when unknown
    std::string strText2; // offset 72
    std::string strText3; // offset 96
    std::string strText4; // offset 120
    int64_t llValue2 = 0; // offset 144
    std::string strText5; // offset 152

    virtual int GetMsgCount() = 0;          // slot 0
    virtual CKikSms *GetMsg(int index) = 0; // slot 1: null for an index out of range

protected:
    ~IKikSmsThread() = default;
};
