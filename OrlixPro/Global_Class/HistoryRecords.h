#pragma once

#include <QString>

// One device group of "clean.ini": the space seventeen apps took on the device when the fragments
// feature last measured it. "-1" means no size remembered.
struct DEV_HISTORY_RECORD
{
    explicit DEV_HISTORY_RECORD(const QString &groupName = QString());

    QString strGroupName;
    QString strWhatsAppSpaceSize;
    QString strWeChatSpaceSize;
    QString strSnapchatSpaceSize;
    QString strSpotifySpaceSize;
    QString strKikSpaceSize;
    QString strInstagramSpaceSize;
    QString strFacebookSpaceSize;
    QString strTwitterSpaceSize;
    QString strYoutubeSpaceSize;
    QString strTelegramSpaceSize;
    QString strViberSpaceSize;
    QString strSkypeSpaceSize;
    QString strChromeSpaceSize;
    QString strLineSpaceSize;
    QString strFirefoxSpaceSize;
    QString strTangoSpaceSize;
    QString strMessengerSpaceSize;
    QString strLastDevUsedSpaceSize;
};

// One device group of "CleanSizeConfig.ini": the last quick cleanup of the device and the space
// then in use. "0" means none.
struct tagLCInfo
{
    explicit tagLCInfo(const QString &deviceKey = QStringLiteral("0"));

    QString strDeviceKey;            // the group name: DeviceDetailInfo::strDeviceID
    QString strLastAllCleanDate;     // "MM-dd-yyyy hh:mm:ss"
    QString strAllCleanSize;         // bytes, decimal
    QString strLastDevUsedSpaceSize; // bytes, decimal
};
