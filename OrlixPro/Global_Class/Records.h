#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

// Plain value records into which every result of the device library is copied before a screen
// sees it. nID is the library's item address as a number, handed back for erasing and never
// dereferenced by the program. Times count seconds from 2001-01-01 UTC.

// ---- Quick-clean records ----

struct ScanResultInfo
{
    QString strName;
    QString strPath; // the identity of the item
    qint64 llTime = 0;
    qint64 llSize = 0;
    bool bIsChecked = false;
    bool bFlag2 = false;
    bool bFlag3 = false;
    int nValue1 = 0;
    int nValue2 = 0;
    QString strText3;
    qint64 llValue = 0;
    QString strThumbPath;
    int nValue3 = 0;
    int nValue4 = 0;
    bool bIsShown = false; // set by the large-file list's size filter

    bool operator==(const ScanResultInfo &other) const { return strPath == other.strPath; }
};

struct PHOTO_INFO
{
    qint64 nID = 0;
    QString strPath;
    QString strName;
    QString strText3;
    qint64 llSize = 0;
    bool bFlag = false;
    bool bIsChecked = true;
    qint64 llTime = 0;
    uint nTime = 0;  // ordering key of the list, newest first
    QString strDate; // "yyyy-MM-dd"
    QString strThumbPath;
    int nType = 0;
    QString strText5;
    bool bHasTile = false; // a photo viewer's day group has made this record's tile
    QString strSuffix;     // file suffix of a document attachment
};

struct AppResultInfo
{
    QString strAppID;
    QString strAppName;
    QString strVersion;
    qint64 llValue1 = 0;
    qint64 llValue2 = 0;
    qint64 llTotalSize = 0; // llAppSize + llDataSize
    qint64 llDataSize = 0;
    qint64 llAppSize = 0;
    bool bIsChecked = false;

    bool operator==(const AppResultInfo &other) const { return strAppID == other.strAppID; }
};

// ---- Device record ----

struct DeviceDetailInfo
{
    QString strName;
    qint64 nFreeSize = 0; // -1 when no device is connected
    qint64 nTotalSize = 0;
    QString strModelName;       // from the device-model table, shown after the name
    QString strDeviceType;      // product type code reported by the library
    QString strDeviceID;        // group name of the device in the history files
    QString strActivationState; // "Unactivated" stops the erase features
};

// ---- Message and contact records ----

struct STSmsMessageAttachmentInfo
{
    QString strName;
    QString strPath;
};

struct SMS_MESSAGE
{
    QString strText;
    bool bIsFromMe = false;
    QString strDate; // "MM/dd/yyyy HH:mm:ss"
    bool bIsDeleted = false;
    quint64 llTime = 0;
    QList<STSmsMessageAttachmentInfo> obLAttachments;
};

struct SMS_SESSION
{
    quint64 nID = 0;
    QString strAddress;             // addresses separated by ","
    QString strContactName;         // matched names (or the address itself) joined by ","
    QList<SMS_MESSAGE> obLMessages; // newest first
    bool bIsChecked = true;
};

struct STSmsAccessoryInfo
{
    quint64 nID = 0;
    // The conversation whose message holds the file, by the conversation's nID; 0 when the load
    // found none. Erase Private Data makes the file and that conversation one choice.
    quint64 nOwnerID = 0;
    QString strName;
    QString strPath;
    QString strDate; // "yyyy-MM-dd"
    qint64 llValue = 0;
    bool bIsChecked = true;
};

struct CONTACT_INFO
{
    QString strName;
    QList<QString> obLPhoneNumbers; // cleaned of no-break spaces, blanks and "-"
    bool bFlag = false;
    QString strText;
};

struct CALL_LOG_SESSION
{
    quint64 nID = 0;
    QString strPhoneNumber;
    QString strContactName;
    QString strDate; // "MM/dd/yyyy HH:mm:ss"
    uint nTime = 0;  // ordering key
    QString strDuration = QStringLiteral("0S");
    int nCallType = 0;
    bool bFlag = false;
    bool bIsChecked = true;
};

// ---- Note records ----

// One part of a note body: a text part (nType 0) or a picture part (nType 1, STNoteAttachRecord).
// Parts are shared between copies of a note, so a viewer holding a copy keeps them alive while the
// next load replaces the list.
struct STNoteRecord
{
    virtual ~STNoteRecord() = default;
    int nType = 0;
    QString strText;
};

struct STNoteAttachRecord : STNoteRecord
{
    STNoteAttachRecord() { nType = 1; }
    QString strAttachName;
    QString strAttachPath;
};

struct STNoteSession
{
    quint64 nID = 0;
    QString strTitle;
    QString strContent;
    QString strDate1; // "MM/dd/yyyy HH:mm:ss"
    QString strDate2; // "MM/dd/yyyy HH:mm:ss"
    uint nTime = 0;   // ordering key
    bool bFlag = false;
    bool bIsChecked = true;
    QList<QSharedPointer<STNoteRecord>> obLRecords; // the body in reading order
};

struct STNoteAttachment
{
    quint64 nID = 0;
    quint64 nOwnerID = 0; // the note that holds the file, by its nID; 0 when the load found none
    QString strName;
    QString strPath;
    bool bIsChecked = true;
    qint64 llValue = 0;
};

// ---- Safari, bookmark, calendar and voice-memo records ----

struct STSafariHistoryData
{
    quint64 nID = 0;
    QString strTitle;
    QString strURL;
    bool bIsChecked = true;
    bool bFlag = false;
};

struct STSafariCookieData
{
    quint64 nID = 0;
    int nSize = 0;
    QString strText1;
    QString strText2;
    QString strText3;
    QString strCreateDate; // "yyyy-MM-dd hh:mm:ss"
    QString strExpireDate; // "yyyy-MM-dd hh:mm:ss"
    uint nOrderKey = 0;    // ordering key
    bool bIsChecked = true;
};

struct STCacheData
{
    int nSize = 0;
    QString strURL;
};

struct STSafariCacheSession
{
    quint64 nID = 0;
    int nValue1 = 0;
    int nValue2 = 0;
    bool bIsChecked = true;
    int nSize = 0;
    QString strSiteName;
    QList<STCacheData> obLCacheData;
};

struct BOOKMARK
{
    QString strTitle;
    QString strURL;
    bool bFlag = false;
    bool bIsChecked = true;
};

struct CALENDAR
{
    quint64 nID = 0;
    QString strText1;
    int nType = 0;
    QString strText2;
    QString strEndDate = QStringLiteral("unknown"); // "MM/dd/yyyy hh:mm"
    QString strLocation;
    QString strStartDate = QStringLiteral("unknown"); // "MM/dd/yyyy hh:mm"
    qint64 llStartTime = 0;                           // 0 or less: no start
    qint64 llEndTime = 0;
    QString strText3;
    QString strTitle;
    bool bFlag1 = false;
    bool bFlag2 = false;
    bool bIsChecked = true;
};

struct VOICEMEMO
{
    QString strID;
    QString strName;
    qint64 llValue1 = 0;
    qint64 llValue2 = 0;
    bool bFlag = false;
    bool bIsChecked = true;
};

// Date comparators: the less-than test of a sort that orders newest first. They are strict (a
// greater-than test), as std::sort requires; records with equal keys keep no fixed order.
bool CompareMSGInByDate(const SMS_MESSAGE &first, const SMS_MESSAGE &second);
bool CompareMSGOutByDate(const SMS_SESSION &first, const SMS_SESSION &second);
bool CompareCalendarByDate(const CALENDAR &first, const CALENDAR &second);
void SortCalendarByDate(QList<CALENDAR> *calendars);
