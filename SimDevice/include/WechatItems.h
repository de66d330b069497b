#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// One parsed part of a WeChat XML message (link or transfer kinds).
class IWeChatXmlMsgItem
{
public:
    std::string strText1; // offset 0
    int32_t nValue = 0;   // offset 24
    std::string strText2; // offset 32
    std::string strText3; // offset 128
    std::string strText4; // offset 152
};

// One WeChat message or attachment item (attachments are the messages of kinds 3, 34, 43, 62
// and 100049). The selection flag is the one field the program writes:
// the WeChat viewer stores the row's tick there on the GUI thread, and the erase jobs read it on the
// worker, hence atomic (same size and place as a plain 32-bit integer).
class IWechat
{
public:
    int32_t nDirection = 0;                     // offset 0: 1 received, 0 sent
    int32_t nMsgType = 0;                       // offset 4
    int64_t llTime = 0;                         // offset 8: seconds from 2001-01-01 UTC
    std::string strText1;                       // offset 16
    std::string strText2;                       // offset 40
    int32_t nDeleted = 0;                       // offset 64: non-zero for a deleted message
    std::string strText3;                       // offset 96: local path of the file or picture
    std::string strText4;                       // offset 120: local path of the thumbnail
    std::atomic<int32_t> nSelected{0};          // offset 160: selection flag
    std::string strText5;                       // offset 168
    std::string strText6;                       // offset 192
    std::string strText7;                       // offset 216
    std::string strEmojiUrl;                    // offset 240
    std::vector<IWeChatXmlMsgItem *> vXmlItems; // offset 264
    std::string strFileName;                    // offset 288: file name (kinds 43 and 100049)
};

static_assert(sizeof(std::atomic<int32_t>) == sizeof(int32_t), "the selection flag keeps its size");

// One WeChat conversation. Its messages are those of the last load of its account, newest first.
class IWechatThread
{
public:
    std::string strName;  // offset 8
    int32_t nValue = 0;   // offset 32
    std::string strText1; // offset 40
    std::string strText2; // offset 64
    std::string strText3; // offset 88
    std::string strText4; // offset 112: address of the head image
    std::string strText5; // offset 136

    virtual int GetMsgCount() = 0;          // slot 0
    virtual IWechat *GetMsg(int index) = 0; // slot 1: null for an index out of range

protected:
    ~IWechatThread() = default;
};
