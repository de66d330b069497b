#pragma once

#include "HistoryRecords.h"
#include "Records.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

// Joins two path parts with exactly one "/" at the seam (only one doubled separator is dropped).
QString PathCombine(const QString &first, const QString &second);

// Shared tools: files, processes, size texts, the per-device history files, the language folder
// and its link file. Static and stateless; safe on any thread except where noted.
class CommonTools
{
public:
    static CommonTools *GetInstence();

    // Creates an empty file when none exists; an existing file is left untouched. Failures are
    // ignored.
    static void MakeFile(const QString &path);
    // Stops every child process of this program with exactly this name (ProcessControl) and waits
    // for pkill to finish; processes this program did not start are left alone. An empty name does
    // nothing.
    static void KillProcess(const QString &name);

    // Divides value by base while it exceeds 1024 and returns the number of divisions; the value
    // left is stored in reduced. A base that cannot reduce the value (not above 1) divides nothing.
    static int GetDoubleMultiple(const double &value, const double &base, double &reduced);
    // The translated unit of a division count: 0 "Byte", 1 "KB", 2 "MB", any other "GB".
    static QString GetTextPostfix(const int &steps);
    // The size text every screen shows, e.g. "1.50KB". Sizes of 1024 GB and more stay in "GB".
    static QString GetSizeText(quint64 bytes, int precision);
    static quint64 getTotalSize(const QList<ScanResultInfo> &list);
    static quint64 getTotalSize(const QList<PHOTO_INFO> &list);
    static quint64 getTotalSize(const QList<AppResultInfo> &list);
    static QString fromStdTString(const std::string &text);

    // "clean.ini" beside the executable: one group per device, named by its identifier (one that
    // no group can hold, such as one with a "/" or "general" in another letter case than
    // "General", under an encoded name that reads back as the identifier). Reading appends one
    // record per group (missing keys read as empty texts); writing stores the records from the last
    // to the first, so an earlier record wins over a later one of the same group. False when the
    // file could not be written.
    static void ReadDevHistoryRecord(std::vector<DEV_HISTORY_RECORD> &records);
    static bool WriteDevHistoryRecord(const std::vector<DEV_HISTORY_RECORD> &records);
    // The value of record that "clean.ini" keeps under key; null for a key the file does not have.
    static QString *DevHistoryValue(DEV_HISTORY_RECORD &record, const QString &key);
    // "CleanSizeConfig.ini" beside the executable, likewise; written from the first record to the
    // last, so a later record of the same group wins.
    static void ReadTimeConfig(std::vector<tagLCInfo> &records);
    static bool WriteTimeConfig(const std::vector<tagLCInfo> &records);
    // Estimated bytes of releasable temporary files on the connected device, from its record in
    // "CleanSizeConfig.ini" and its details in CGlobalData; 0 without a device.
    static quint64 getCacheSize();

    // Looks key up in the current language's link file (g_sAppLanguage + "_URL.xml" in
    // GetLanguageDefaultURL()); a later "menu" wins. Without a match, or when the file is missing
    // or malformed, enabled and link stay unchanged. The link comes back still enciphered.
    static void ReadXMLGetUrl(const QString &key, int &enabled, QString &link);
    // The same lookup in "url.xml" beside the executable.
    static void CustomLink(const QString &key, int &enabled, QString &link);
    // The user's copy of the language folder when it exists, else the bundle's.
    static QString GetLanguageDefaultURL();
    static QString GetLanguageAppDataDir();
    static QString GetLanguageDir();
    // Copies the "*.xml" files of from into to (created when missing); existing files are kept.
    static void CopyLangXml(const QString &from, const QString &to);
    // Copies the bundle's language folder to the user's copy when the bundle's "Info.plist" marks
    // an advertising or agent package and the user's copy does not exist yet.
    static void CheckPackageType();
    // Deciphers one link with the link key of "orlix.conf"; empty when that fails.
    static QString decryptURL(const QString &link);

    // For records read with these ordering keys, the read positions newest first by key (compared
    // unsigned 32-bit), in the order that inserting the records one by one with a halving search
    // gives: the search starts at the middle, moves towards the place of the key and stops at the
    // first element with an equal key, and the record goes directly before it. Records with equal
    // keys thus end up in an order of their own, not the order they were read in (a stable sort
    // would differ there); this keeps the order of the lists as it always was, and costs
    // O(n log n) rather than the O(n^2) of the inserts.
    static std::vector<int> NewestFirstOrder(const std::vector<quint32> &keys);
};
