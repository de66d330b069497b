#pragma once

#include "ChatRecords.h"
#include "Records.h"

#include <QList>
#include <QMap>
#include <QRecursiveMutex>
#include <QString>

class CScanFileInfo;
class CScanAppInfo;

// The quick scan's ten lists; the comment names the scan flag each is stored under.
struct OneKeyScanResult
{
    QList<ScanResultInfo> m_obLUserStorageFiles;  // 32
    QList<ScanResultInfo> m_obLPhotoCaches;       // 64
    QList<ScanResultInfo> m_obLDownloadTempFiles; // 128
    QList<ScanResultInfo> m_obLCrashLogs;         // 256
    QList<ScanResultInfo> m_obLiTunesCaches;      // 512
    QList<PHOTO_INFO> m_obLExportPhotos;          // 1024
    QList<ScanResultInfo> m_obLCompressPhotos;    // 2048
    QList<ScanResultInfo> m_obLTempFiles;         // 2
    QList<ScanResultInfo> m_obLLargeFiles;        // 8
    QList<AppResultInfo> m_obLApps;               // 16

    // The list of ScanResultInfo records stored under a scan flag (the numbers above); null for the
    // export photos, the apps and any other value.
    QList<ScanResultInfo> *FileList(int flag);
};

// The contacts of the current private-data scan.
class CAddressBookManager
{
public:
    // The name of the first contact one of whose numbers matches phone, or the empty string.
    // Numbers are compared cleaned of no-break spaces, blanks and "-"; a number of six or more
    // characters matches every number that contains it, shorter ones only an equal number.
    QString GetMatchedContactName(const QString &phone) const;

    static QString CleanPhoneNumber(QString number);

    bool m_bIsLoaded = false;
    // The contacts the result browser shows; it filters them in place by the scan's mode.
    QList<CONTACT_INFO> m_obLContactInfo;
    // Every contact the last contact load read, emptied together with m_obLContactInfo. Callers
    // are named from it, so a filter of m_obLContactInfo never takes a caller's name away.
    QList<CONTACT_INFO> m_obLLoadedContacts;
};

// The one place where the results of device work live between the job that produced them and the
// screens that show them. Loaders and callbacks fill the lists on the task worker; screens read,
// tick and clear them on the GUI thread. Whoever touches a list while a job may still be running
// holds ListMutex() (a recursive lock, so a filler may call helpers that take it again).
class CGlobalData
{
public:
    static CGlobalData *GetInstance();

    QRecursiveMutex &ListMutex() { return m_obListMutex; }
    // A copy of the connected device's record, taken under ListMutex(): the connect callback writes
    // it on the worker.
    DeviceDetailInfo DeviceDetail();

    static void InfoTransferToViewType(const CScanFileInfo &from, ScanResultInfo &to);
    static void InfoTransferToBaseType(const ScanResultInfo &from, CScanFileInfo &to);
    static void InfoTransferToViewType(const CScanFileInfo &from, PHOTO_INFO &to);
    static void InfoTransferToBaseType(const PHOTO_INFO &from, CScanFileInfo &to);
    static void InfoTransferToViewType(const CScanAppInfo &from, AppResultInfo &to);
    static void InfoTransferToBaseType(const AppResultInfo &from, CScanAppInfo &to);

    DeviceDetailInfo m_obDeviceDetailInfo;
    OneKeyScanResult m_obOneKeyScanResult;
    QList<SMS_SESSION> m_obLSmsSession;
    QList<STSmsAccessoryInfo> m_obLSmsAccessoryInfo;
    QList<CALL_LOG_SESSION> m_obLCallLogSession;
    QList<STNoteSession> m_obLNoteSession;
    QList<STNoteAttachment> m_obLNoteAttachment;
    QList<STSafariHistoryData> m_obLSafariHistory;
    QList<STSafariCookieData> m_obLSafariCookie;
    QList<STSafariCacheSession> m_obLSafariCache;
    QList<PHOTO_INFO> m_obLPhotoInfo;
    QList<OTHER_APP> m_obLWhatsApp;
    QList<OTHER_APP_ATTACHMENT> m_obLWhatsAppAttachment;
    QList<WeChatAccount> m_obLWeChatAccount;
    QList<WeChatAttachmentAccount> m_obLWeChatAttachment;
    // Whether the last WeChat load could read the app: its manager was there and every load job it
    // needed (the account list's and each account's). An app read with nothing in it counts as read.
    // The loader writes it under ListMutex() before it reports; Erase Private Fragments erases the
    // app only when it is set.
    bool m_bWeChatRead = false;
    QList<VIBER_SMS> m_obLViberSms;
    // The same for Viber: its manager and its load job.
    bool m_bViberRead = false;
    QList<LINE_SMS> m_obLLineSms;
    QList<KIK_SMS> m_obLKikSms;
    QList<KIK_ATTACHMENT> m_obLKikAttachment;
    QList<CALENDAR> m_obLCalendarInfo;
    QList<BOOKMARK> m_obLBookmark;
    QList<VOICEMEMO> m_obLVoiceMemo;
    QList<PHOTO_INFO> m_obLFragmentApp;
    CAddressBookManager m_obAddressBookManager;
    QMap<QString, quint64> m_obMAppSize;

private:
    CGlobalData() = default;
    Q_DISABLE_COPY(CGlobalData)

    QRecursiveMutex m_obListMutex;
};
