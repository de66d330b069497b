#include "ZmEraseFragmentDataModel.h"

#include "Controller/Controller.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"
#include "ZmFragmentAppView.h"

#include <QDebug>
#include <QMutexLocker>

#include <algorithm>

// The table of the fragment apps, and the sizes measured on the device against those remembered
// per device in "clean.ini": the first pass of a scan turns them into the app grid's entries, the
// pass after an erase renews the remembered sizes of the apps the run erased.

namespace {

// The fragment apps in the order of the grid; the index is the app's id.
struct FragmentApp
{
    const char *name; // as measured on the device, and the erase key
    const char *icon;
    const char *noDataIcon;
    const char *historyKey; // the app's key in a device group of "clean.ini"
};

const FragmentApp kFragmentApps[] = {
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "WhatsApp"), "fragments_whatsapp.png",
     "fragments_whatsapp_no_data.png", "WhatsAppSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "WeChat"), "fragments_wechat.png", "fragments_wechat_no_data.png",
     "WeChatSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "Snapchat"), "fragments_snapchat.png",
     "fragments_snapchat_no_data.png", "SnapchatSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "Kik"), "fragments_kik.png", "fragments_kik_no_data.png",
     "KikSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "Spotify"), "fragments_spotify.png", "fragments_spotify_no_data.png",
     "SpotifySpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "Instagram"), "fragments_instagram.png",
     "fragments_instagram_no_data.png", "InstagramSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "Facebook"), "fragments_facebook.png",
     "fragments_facebook_no_data.png", "FacebookSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "Twitter"), "fragments_twitter.png", "fragments_twitter_no_data.png",
     "TwitterSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "YouTube"), "fragments_youtube.png", "fragments_youtube_no_data.png",
     "YoutubeSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "Telegram"), "fragments_telegram.png",
     "fragments_telegram_no_data.png", "TelegramSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "Viber"), "fragments_viber.png", "fragments_viber_no_data.png",
     "ViberSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "Skype"), "fragments_skype.png", "fragments_skype_no_data.png",
     "SkypeSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "Chrome"), "fragments_chrome.png", "fragments_chrome_no_data.png",
     "ChromeSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "LINE"), "fragments_line.png", "fragments_line_no_data.png",
     "LineSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "Firefox"), "fragments_firefox.png", "fragments_firefox_no_data.png",
     "FirefoxSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "Tango"), "fragments_tango.png", "fragments_tango_no_data.png",
     "TangoSpaceSize"},
    {QT_TRANSLATE_NOOP("ZmEraseFragmentDataModel", "Messenger"), "fragments_messenger.png",
     "fragments_messenger_no_data.png", "MessengerSpaceSize"},
};
const int kAppCount = int(sizeof(kFragmentApps) / sizeof(kFragmentApps[0]));
const int kInstagram = 5;

// A fragment counts only above 3 MiB; it is shown in units of 10 KiB.
const qint64 kFragmentThreshold = 3145728;
const quint64 kShownUnit = 10240;

QString &historyValue(DEV_HISTORY_RECORD &record, int app)
{
    return *CommonTools::DevHistoryValue(record, QLatin1String(kFragmentApps[app].historyKey));
}

// The measured sizes, copied under the lock the measurement fills them under.
QMap<QString, quint64> measuredSizes()
{
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    return global->m_obMAppSize;
}

} // namespace

void ZmEraseFragmentDataModel::LoadFragmentApp()
{
    m_listAppName.clear();
    m_listAppShowName.clear();
    m_listAppIcon.clear();
    m_listAppNoDataIcon.clear();
    const QString root = gSkin.GetImagePath();
    for (const FragmentApp &app : kFragmentApps) {
        m_listAppName << QLatin1String(app.name);
        m_listAppShowName << tr(app.name);
        m_listAppIcon << root + QLatin1String(app.icon);
        m_listAppNoDataIcon << root + QLatin1String(app.noDataIcon);
    }
}

void ZmEraseFragmentDataModel::FirstAppSizePass()
{
    CGlobalData *global = CGlobalData::GetInstance();
    QList<PHOTO_INFO> &apps = global->m_obLFragmentApp;
    apps.clear();
    const QString deviceId = global->DeviceDetail().strDeviceID;
    const QMap<QString, quint64> sizes = measuredSizes();

    DEV_HISTORY_RECORD remembered(QStringLiteral("0"));
    for (const DEV_HISTORY_RECORD &record : m_vecDevHistory) {
        if (record.strGroupName == deviceId) {
            remembered = record;
            break;
        }
    }

    for (int i = 0; i < m_listAppName.size() && i < kAppCount; ++i) {
        const QString &value = historyValue(remembered, i);
        // Instagram's remembered size is read unsigned, so that "-1" counts as nothing remembered.
        const qint64 before = i == kInstagram ? qint64(value.toULongLong()) : value.toLongLong();

        PHOTO_INFO entry;
        entry.nID = i;
        entry.strName = m_listAppName.at(i);
        entry.strText3 = m_listAppShowName.at(i);
        entry.llSize = before;
        quint64 current = 0;
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            if (it.key().toLower() == entry.strName.toLower()) {
                entry.llSize = qAbs(entry.llSize - qint64(it.value()));
                current = it.value();
            }
        }
        qDebug().noquote() << entry.strName << "  " << current;

        int shown = 0;
        if (current != 0 && qAbs(entry.llSize) > kFragmentThreshold) {
            shown = int(quint64(entry.llSize) / kShownUnit);
        }
        entry.llSize = shown;
        entry.bIsChecked = shown != 0;
        entry.strPath = shown != 0 ? m_listAppIcon.at(i) : m_listAppNoDataIcon.at(i);
        apps.append(entry);
    }

    if (pFragmentAppView) {
        pFragmentAppView->initData(&apps);
    }
    MainView::SetTabsLocked(eEraseFragmentDataModel, true);
    CController::GetInstance()->PostBackupDevDataTask();
}

void ZmEraseFragmentDataModel::AfterEraseAppSizePass()
{
    CGlobalData *global = CGlobalData::GetInstance();
    QList<PHOTO_INFO> &apps = global->m_obLFragmentApp;
    const QMap<QString, quint64> sizes = measuredSizes();

    DEV_HISTORY_RECORD renewed(QStringLiteral("0"));
    for (int i = 0; i < m_listAppName.size() && i < kAppCount; ++i) {
        QString measured = QStringLiteral("-1");
        for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
            if (it.key().toLower() == m_listAppName.at(i).toLower()) {
                measured = QString::number(it.value());
            }
        }
        // Only an app that was erased gets a new remembered size: a ticked app that the run left
        // out (see SendEraseTask) or whose erase failed keeps its old one, so the next scan still
        // shows its fragments.
        if (i < apps.size() && apps.at(i).bIsChecked && m_mapEraseType.contains(apps.at(i).strName)) {
            historyValue(renewed, i) = measured;
        }
        qDebug().noquote() << m_listAppName.at(i) << "  " << measured;
    }
    renewed.strGroupName = global->DeviceDetail().strDeviceID;

    auto known = std::find_if(m_vecDevHistory.begin(), m_vecDevHistory.end(), [&](const DEV_HISTORY_RECORD &record) {
        return record.strGroupName == renewed.strGroupName;
    });
    if (known == m_vecDevHistory.end()) {
        m_vecDevHistory.push_back(renewed);
    } else {
        for (int i = 0; i < kAppCount; ++i) {
            const QString &value = historyValue(renewed, i);
            if (value != QLatin1String("-1")) {
                historyValue(*known, i) = value;
            }
        }
    }
    m_bAfterErase = false;
    apps.clear();
}
