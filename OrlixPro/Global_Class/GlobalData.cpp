/*
 * Converts scan records between the device library's types, which hold std::string texts, and the
 * view types the screens list. It also maps a quick-scan flag to its list, hands out the single
 * shared data store with a locked copy of the device record, and matches a phone number to a
 * contact. Texts coming from the device are read as UTF-8, and texts going back are written in the
 * local 8-bit encoding.
 */
#include "GlobalData.h"

#include <ScanItems.h>

#include <QMutexLocker>

namespace {

QString fromDevice(const std::string &text)
{
    return QString::fromStdString(text);
}

std::string toDevice(const QString &text)
{
    return text.toLocal8Bit().toStdString();
}

} // namespace

// Flags 1024 and 16 fall to the default because those lists hold PHOTO_INFO and AppResultInfo
// rather than ScanResultInfo, so every caller has to check for null.
QList<ScanResultInfo> *OneKeyScanResult::FileList(int flag)
{
    switch (flag) {
    case 2:
        return &m_obLTempFiles;
    case 8:
        return &m_obLLargeFiles;
    case 32:
        return &m_obLUserStorageFiles;
    case 64:
        return &m_obLPhotoCaches;
    case 128:
        return &m_obLDownloadTempFiles;
    case 256:
        return &m_obLCrashLogs;
    case 512:
        return &m_obLiTunesCaches;
    case 2048:
        return &m_obLCompressPhotos;
    default:
        return nullptr;
    }
}

CGlobalData *CGlobalData::GetInstance()
{
    // A function-local static is built on the first call, with initialisation guarded by the
    // language, and lives until the program exits.
    static CGlobalData instance;
    return &instance;
}

DeviceDetailInfo CGlobalData::DeviceDetail()
{
    // The lock is held while the record is copied into the return value, so a write from the
    // worker cannot interleave with the copy.
    QMutexLocker locker(&m_obListMutex);
    return m_obDeviceDetailInfo;
}

void CGlobalData::InfoTransferToViewType(const CScanFileInfo &from, ScanResultInfo &to)
{
    to.strName = fromDevice(from.strName);
    to.strPath = fromDevice(from.strPath);
    to.llTime = from.llTime;
    to.llSize = from.llSize;
    to.bIsChecked = from.bChecked;
    to.bFlag2 = from.bFlag2;
    to.bFlag3 = from.bFlag3;
    to.nValue1 = from.nValue1;
    to.nValue2 = from.nValue2;
    to.strText3 = fromDevice(from.strText3);
    to.llValue = from.llValue;
    to.strThumbPath = fromDevice(from.strThumbPath);
    to.nValue3 = from.nValue3;
    to.nValue4 = from.nValue4;
}

void CGlobalData::InfoTransferToBaseType(const ScanResultInfo &from, CScanFileInfo &to)
{
    to.strName = toDevice(from.strName);
    to.strPath = toDevice(from.strPath);
    to.llTime = from.llTime;
    to.llSize = from.llSize;
    to.bChecked = from.bIsChecked;
    to.bFlag2 = from.bFlag2;
    to.bFlag3 = from.bFlag3;
    to.nValue1 = from.nValue1;
    to.nValue2 = from.nValue2;
    to.strText3 = toDevice(from.strText3);
    to.llValue = from.llValue;
    to.strThumbPath = toDevice(from.strThumbPath);
    to.nValue3 = from.nValue3;
    to.nValue4 = from.nValue4;
}

void CGlobalData::InfoTransferToViewType(const CScanFileInfo &from, PHOTO_INFO &to)
{
    to.nID = from.nValue2; // the signed 32-bit identifier, sign-extended
    to.strPath = fromDevice(from.strPath);
    to.strName = fromDevice(from.strName);
    to.strThumbPath = fromDevice(from.strThumbPath);
    to.llSize = from.llSize;
    to.bFlag = from.nPhotoFlag != 0;
    to.bIsChecked = from.bChecked;
    to.llTime = from.llTime;
}

// Only the fields below are written; strThumbPath and the other members of to keep whatever they
// held before.
void CGlobalData::InfoTransferToBaseType(const PHOTO_INFO &from, CScanFileInfo &to)
{
    // This narrows back to signed 32 bits, the inverse of the sign extension in the view
    // conversion, so an identifier such as -5 survives the round trip.
    to.nValue2 = static_cast<int32_t>(from.nID);
    to.strName = toDevice(from.strName);
    to.strPath = toDevice(from.strPath);
    to.llSize = from.llSize;
    to.nPhotoFlag = from.bFlag ? 1 : 0;
    to.bChecked = from.bIsChecked;
    to.llTime = from.llTime;
}

void CGlobalData::InfoTransferToViewType(const CScanAppInfo &from, AppResultInfo &to)
{
    to.strAppID = fromDevice(from.strID);
    to.strAppName = fromDevice(from.strName);
    to.strVersion = fromDevice(from.strVersion);
    to.llValue1 = from.llValue1;
    to.llValue2 = from.llValue2;
    // Zero or negative sizes become 0 before they are summed, so an app size of -1 with a data
    // size of 300 gives a total of 300, not 299.
    to.llAppSize = from.llAppSize < 1 ? 0 : from.llAppSize;
    to.llDataSize = from.llDataSize < 1 ? 0 : from.llDataSize;
    to.llTotalSize = to.llAppSize + to.llDataSize;
}

void CGlobalData::InfoTransferToBaseType(const AppResultInfo &from, CScanAppInfo &to)
{
    to.strID = toDevice(from.strAppID);
    to.strName = toDevice(from.strAppName);
    to.strVersion = toDevice(from.strVersion);
    to.llValue1 = from.llValue1;
    to.llValue2 = from.llValue2;
    // Sizes are copied back as they are, and the view's total has no field to go to.
    to.llAppSize = from.llAppSize;
    to.llDataSize = from.llDataSize;
}

QString CAddressBookManager::CleanPhoneNumber(QString number)
{
    // 0x00A0 is the no-break space.
    number.remove(QChar(0x00A0));
    number.remove(QLatin1Char(' '));
    number.remove(QLatin1Char('-'));
    return number;
}

QString CAddressBookManager::GetMatchedContactName(const QString &phone) const
{
    const QString cleaned = CleanPhoneNumber(phone);
    const int length = cleaned.size();
    for (const CONTACT_INFO &contact : m_obLContactInfo) {
        for (const QString &stored : contact.obLPhoneNumbers) {
            if (stored.isEmpty()) {
                continue;
            }
            const int storedLength = stored.size();
            // Stored numbers are compared as stored, uncleaned. For cleaned "5551234567", stored
            // "1234567" is shorter with at least six characters and is contained, so it matches,
            // while stored "123" never does. For cleaned "12345" (five characters), only an equal
            // stored number matches; "9912345" does not.
            const bool match = storedLength < length ? (storedLength >= 6 && cleaned.contains(stored))
                                                     : (stored.contains(cleaned) && (length >= 6 || stored == cleaned));
            if (match) {
                return contact.strName;
            }
        }
    }
    return QString();
}
