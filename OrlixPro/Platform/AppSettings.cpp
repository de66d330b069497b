/*
 * Maps each AppSettings key to its name in orlix.conf and a function that makes its default,
 * through a table indexed by the enum value. Each read opens the INI file beside the executable
 * with QSettings and falls back to the key's default; text and unsignedValue convert that value.
 */
#include "AppSettings.h"

#include "Platform/AppPaths.h"

#include <QSettings>

namespace {

// A table row: the key it describes (checked against its index by definition()), its name in the
// file, and the default maker, called anew on each read.
struct KeyDef
{
    AppSettings::Key key;
    const char *name;
    QVariant (*makeDefault)();
};

// The default of keys without one: an invalid QVariant, which text() turns into an empty string.
QVariant noDefault()
{
    return {};
}

// One row per AppSettings::Key, in enum order.
const KeyDef keyTable[] = {
    {AppSettings::LinkKey, "LinkKey", noDefault},
    {AppSettings::ImageHeadTimeoutMs, "ImageHeadTimeoutMs", [] { return QVariant(1000); }},
    {AppSettings::ImageGetTimeoutMs, "ImageGetTimeoutMs", [] { return QVariant(1000); }},
    {AppSettings::UpdateBaseUrl, "UpdateBaseUrl",
     [] { return QVariant(QStringLiteral("https://update.corvane.com/verinfo?")); }},
    {AppSettings::UpdateTimeoutMs, "UpdateTimeoutMs", [] { return QVariant(15000); }},
    {AppSettings::UpdateFrenchDownloadUrl, "UpdateFrenchDownloadUrl",
     [] { return QVariant(QStringLiteral("https://www.corvane.fr/telecharger/corvane-orlix.dmg")); }},
    {AppSettings::SiteMainUrl, "SiteMainUrl", [] { return QVariant(QStringLiteral("https://www.corvane.com/")); }},
    {AppSettings::SiteItalianUrl, "SiteItalianUrl", [] { return QVariant(QStringLiteral("https://www.corvane.it/")); }},
    {AppSettings::SiteFrenchUrl, "SiteFrenchUrl", [] { return QVariant(QStringLiteral("https://www.corvane.fr/")); }},
    {AppSettings::SiteJapaneseUrl, "SiteJapaneseUrl",
     [] { return QVariant(QStringLiteral("https://www.corvane.jp/")); }},
    {AppSettings::SiteChineseTWUrl, "SiteChineseTWUrl",
     [] { return QVariant(QStringLiteral("https://www.corvane.tw/")); }},
    {AppSettings::SiteGermanUrl, "SiteGermanUrl", [] { return QVariant(QStringLiteral("https://www.corvane.de/")); }},
    {AppSettings::SiteChineseUrl, "SiteChineseUrl", [] { return QVariant(QStringLiteral("https://www.corvane.cn/")); }},
};
static_assert(sizeof(keyTable) / sizeof(keyTable[0]) == AppSettings::KeyCount, "one row per key");

// Looks the row up by the enum value itself, so the table must stay in enum order; the assertion
// checks range and order only in debug builds.
const KeyDef &definition(AppSettings::Key key)
{
    Q_ASSERT(key >= 0 && key < AppSettings::KeyCount && keyTable[key].key == key);
    return keyTable[key];
}

} // namespace

QString AppSettings::fileName()
{
    return AppPaths::besideExecutable(QStringLiteral("orlix.conf"));
}

QString AppSettings::keyName(Key key)
{
    return QString::fromLatin1(definition(key).name);
}

QVariant AppSettings::defaultValue(Key key)
{
    return definition(key).makeDefault();
}

// A QSettings object is opened on the file for every call; a key absent from the file, or a
// missing file, gives defaultValue(key).
QVariant AppSettings::value(Key key)
{
    const QSettings settings(fileName(), QSettings::IniFormat);
    return settings.value(keyName(key), defaultValue(key));
}

QString AppSettings::text(Key key)
{
    return value(key).toString();
}

quint64 AppSettings::unsignedValue(Key key, bool *ok)
{
    bool converted = false;
    const QString raw = text(key).trimmed();
    // Base 0 lets the text pick its base, so "0x1F" reads 31 and " 42 " (trimmed first) reads 42;
    // an empty or non-numeric text, as from a key with no default, fails and yields 0 with false
    // in *ok.
    quint64 number = raw.toULongLong(&converted, 0);
    if (!converted) {
        number = 0;
    }
    if (ok) {
        *ok = converted;
    }
    return number;
}
