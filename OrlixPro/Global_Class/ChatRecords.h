#pragma once

#include "Records.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <vector>

class IWechat;

// Records of the chat apps (WhatsApp, Viber, LINE, Kik and WeChat). They follow the conventions
// of Records.h: nID is the library's item, times count seconds from 2001, rows start ticked.

struct OTHER_APP_ATTACHMENT
{
    quint64 nID = 0;
    // The conversation whose message holds the file, by the conversation's nID; 0 when the load
    // found none (a message's own copy of its attachment leaves it 0).
    quint64 nOwnerID = 0;
    QString strText1;
    int nType = 0;
    bool bIsChecked = true;
    qint64 llSize = 0;
    QString strText2;
    QString strText3;
    QString strText4;
    QString strText5;
    QString strDate; // "MM/dd/yyyy HH:mm:ss"
};

struct OTHER_APP_INFO
{
    QString strDate; // "MM/dd/yyyy HH:mm:ss"
    bool bIsFromMe = false;
    int nValue1 = 0;
    int nValue2 = 0;
    QString strText;
    uint nTime = 0; // ordering key
    QString strText2;
    bool bIsDeleted = false;
    bool bHasAttachment = false; // only when the attachment's kind and size are both non-zero
    OTHER_APP_ATTACHMENT obAttachment;
};

struct OTHER_APP_GROUP_INFO
{
    QString strText1;
    QString strText2;
    QString strText3;
    QVector<QString> vTexts;
};

struct OTHER_APP
{
    quint64 nID = 0;
    QString strName;
    QString strText2;
    bool bIsChecked = true;
    bool bFlag = false;
    QVector<OTHER_APP_INFO> vMessages; // newest first
    QVector<OTHER_APP_GROUP_INFO> vGroupMembers;
};

struct VIBER_SMS_INFO
{
    int nValue1 = 0;
    int nValue2 = 0;
    QString strDate; // "MM/dd/yyyy HH:mm:ss"
    QString strText1;
    QString strText2;
    QString strText3; // direction: "received" for an incoming message
    QString strText4;
    QString strText5; // message text
    bool bIsDeleted = false;
    int nValue3 = 0;
    QString strText6;
    uint nTime = 0; // ordering key
};

struct VIBER_SMS
{
    quint64 nID = 0;
    bool bIsChecked = true;
    QString strName;
    qint64 llValue = 0;
    QString strText2;
    QString strText3;
    QString strText4;
    QVector<VIBER_SMS_INFO> vMessages; // newest first
};

struct LINE_SMS_INFO
{
    QString strDate;
    int nValue1 = 0;
    int nValue2 = 0;
    int nValue3 = 0;
    QString strText1;
    QString strText2;
    bool bIsDeleted = false;
    QString strText3;
    QString strText4;
    QString strText5;
    qint64 llValue = 0;
};

struct KIK_ATTACHMENT
{
    quint64 nID = 0;
    quint64 nOwnerID = 0; // as OTHER_APP_ATTACHMENT's
    int nValue1 = 0;
    int nValue2 = 0;
    int nValue3 = 0;
    QString strText1;
    QString strText2;
    QString strAlbum = QStringLiteral("Camera");
    QString strText4;
    QString strText5;
    bool bIsChecked = true;
};

struct KIK_SMS_INFO
{
    QString strDate;
    int nValue1 = 0;
    int nValue2 = 0;
    int nValue3 = 0;
    QString strText1;
    QString strText2;
    bool bIsDeleted = false;
    KIK_ATTACHMENT obAttachment;
    QString strText3;
    qint64 llValue = 0;
    uint nTime = 0; // ordering key
};

// The fields LINE and Kik conversations begin with.
struct CHAT_SMS_HEAD
{
    quint64 nID = 0;
    quint64 nID2 = 0;
    QString strName;
    qint64 llValue1 = 0;
    bool bIsChecked = true;
    QString strText1;
    QString strText2;
    QString strText3;
    QString strText4;
    qint64 llValue2 = 0;
    QString strText5;
};

struct LINE_SMS : CHAT_SMS_HEAD
{
    QString strText6;
    QVector<LINE_SMS_INFO> vMessages; // in the library's order
};

struct KIK_SMS : CHAT_SMS_HEAD
{
    QVector<KIK_SMS_INFO> vMessages; // newest first
};

// ---- WeChat ----

struct WeChatSMSXml
{
    QString strText1;
    int nValue = 0;
    QString strText2;
    QString strText3;
    QString strText4;
    QString strText5;
    QString strText6;
    QString strText7;
};

// One WeChat message. Messages are held through shared pointers: a new load replaces the lists,
// and a copy of an old list (a viewer's) keeps its messages alive until it lets go of them.
struct WeChatSMSBase
{
    virtual ~WeChatSMSBase() = default;

    quint64 nID = 0;                // the library's message item, as an identifier
    IWechat *pWechatItem = nullptr; // the same item, owned by the library; null when there is none
    int nDirection = 0;             // 1 received, 0 sent
    int nMsgType = 0;               // 49, 40049, 60049, 70049, 90049: XML kinds
    int nIndex = 0;                 // position in the conversation; also the emoji's file name
    bool bIsDeleted = false;
    bool bIsChecked = true; // mirrored into the library item's selection flag (SetWeChatMessageChecked)
    qint64 llTime = 0;
    QString strDate; // "MM/dd/yyyy hh:mm:ss"
    QString strText1;
    QString strText2;
    qint64 llValue = 0;
    QString strText3;
    QString strText4;
    QString strText5;
    QString strEmojiURL;
    QString strText6;
};

struct WeChatSMSInfo : WeChatSMSBase
{
    QString strText7;
    QString strText8;
    QString strText9;
    std::vector<QSharedPointer<WeChatSMSXml>> vXmlItems; // the parsed parts of an XML message
};

struct WeChatSession
{
    quint64 nAccountID = 0;
    quint64 nID = 0; // the library's conversation item
    QString strName;
    int nValue = 0;
    bool bIsChecked = true;
    QString strText1;
    QString strText2;
    QString strText3;
    QString strText4; // address of the head image
    QString strText5;
    QVector<QSharedPointer<WeChatSMSBase>> vWeChatMsgs;
    // The conversation's message items that vWeChatMsgs leaves out (deleted ones, kinds not
    // shown), owned by the library: the erase of a ticked conversation decides their selection.
    QVector<IWechat *> vUnlistedItems;
};

struct WeChatAccount
{
    quint64 nID = 0;
    QVector<QSharedPointer<WeChatSession>> vSessions;
};

struct WeChatAttachmentAccount
{
    quint64 nID = 0; // the account item; the attachment erase is keyed by it
    int nValue = 0;
    QList<IWechat *> obLAttachments; // owned by the library
};

struct WeChatAccountAttachment
{
    quint64 nID1 = 0;
    quint64 nID2 = 0;
    QList<PHOTO_INFO> obLPhotos;
};

// Ticks or unticks a WeChat message: its checked flag and, when it has a library item, that item's
// selection flag (1 or 0), which the erase step reads.
void SetWeChatMessageChecked(WeChatSMSBase &message, bool checked);

// How much of a WeChat conversation is ticked, by its listed messages: Checked when every one is,
// Unchecked when none is, PartiallyChecked otherwise. A conversation that lists no message goes by
// its own flag.
Qt::CheckState WeChatSessionState(const WeChatSession &session);

bool CompareWhatsAppInByDate(const OTHER_APP_INFO &first, const OTHER_APP_INFO &second);
bool CompareWhatsAppOutByDate(const OTHER_APP &first, const OTHER_APP &second);
bool CompareViberInByDate(const VIBER_SMS_INFO &first, const VIBER_SMS_INFO &second);
bool CompareViberOutByDate(const VIBER_SMS &first, const VIBER_SMS &second);
bool CompareKikInByDate(const KIK_SMS_INFO &first, const KIK_SMS_INFO &second);
bool CompareKikOutByDate(const KIK_SMS &first, const KIK_SMS &second);
