/*
 * Default constructors for the two history records. Every app size of a "clean.ini" record starts
 * as "-1", meaning no size remembered. A "CleanSizeConfig.ini" record's date and sizes start as
 * "0".
 */
#include "HistoryRecords.h"

namespace {

// One marker text shared by all eighteen size fields of DEV_HISTORY_RECORD, the seventeen apps and
// the last used space.
const char noSize[] = "-1";

} // namespace

DEV_HISTORY_RECORD::DEV_HISTORY_RECORD(const QString &groupName)
    : strGroupName(groupName)
    , strWhatsAppSpaceSize(QLatin1String(noSize))
    , strWeChatSpaceSize(QLatin1String(noSize))
    , strSnapchatSpaceSize(QLatin1String(noSize))
    , strSpotifySpaceSize(QLatin1String(noSize))
    , strKikSpaceSize(QLatin1String(noSize))
    , strInstagramSpaceSize(QLatin1String(noSize))
    , strFacebookSpaceSize(QLatin1String(noSize))
    , strTwitterSpaceSize(QLatin1String(noSize))
    , strYoutubeSpaceSize(QLatin1String(noSize))
    , strTelegramSpaceSize(QLatin1String(noSize))
    , strViberSpaceSize(QLatin1String(noSize))
    , strSkypeSpaceSize(QLatin1String(noSize))
    , strChromeSpaceSize(QLatin1String(noSize))
    , strLineSpaceSize(QLatin1String(noSize))
    , strFirefoxSpaceSize(QLatin1String(noSize))
    , strTangoSpaceSize(QLatin1String(noSize))
    , strMessengerSpaceSize(QLatin1String(noSize))
    , strLastDevUsedSpaceSize(QLatin1String(noSize))
{
}

// With the header's default argument, the device key is "0" too, the same text that marks the
// other fields as none.
tagLCInfo::tagLCInfo(const QString &deviceKey)
    : strDeviceKey(deviceKey)
    , strLastAllCleanDate(QStringLiteral("0"))
    , strAllCleanSize(QStringLiteral("0"))
    , strLastDevUsedSpaceSize(QStringLiteral("0"))
{
}
