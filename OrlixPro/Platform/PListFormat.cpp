/*
 * Registers a QSettings format that bridges QSettings' flat "Group/Key" map and a nested property
 * list: reading parses the file and flattens nested maps into slash-joined keys, and writing
 * splits the keys and rebuilds nested maps before serializing.
 */
#include "PListFormat.h"

#include "Plistparser/PListParser.h"
#include "Plistparser/PListSerializer.h"

#include <QIODevice>

namespace {

// Recurses into map values only; lists and other values are stored as they are, e.g. {A: {B: 1}}
// gives "A/B" = 1.
void flatten(const QString &prefix, const QVariantMap &map, QSettings::SettingsMap &out)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QString key = prefix.isEmpty() ? it.key() : prefix + QLatin1Char('/') + it.key();
        if (it.value().userType() == QMetaType::QVariantMap) {
            flatten(key, it.value().toMap(), out);
        } else {
            out.insert(key, it.value());
        }
    }
}

void insertNested(QVariantMap &map, const QStringList &path, int index, const QVariant &value)
{
    const QString &name = path.at(index);
    if (index == path.size() - 1) {
        map.insert(name, value);
        return;
    }
    // The child is taken out by value, filled and put back, since value() returns a copy; a
    // non-map value already under that name reads as an empty map and is replaced.
    QVariantMap child = map.value(name).toMap();
    insertNested(child, path, index + 1, value);
    map.insert(name, child);
}

bool readPList(QIODevice &device, QSettings::SettingsMap &map)
{
    bool ok = false;
    const QVariant root = PListParser::parsePList(&device, &ok);
    if (!ok || root.userType() != QMetaType::QVariantMap) {
        return false;
    }
    flatten(QString(), root.toMap(), map);
    return true;
}

bool writePList(QIODevice &device, const QSettings::SettingsMap &map)
{
    QVariantMap nested;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        insertNested(nested, it.key().split(QLatin1Char('/')), 0, it.value());
    }
    return PListSerializer::write(&device, nested);
}

} // namespace

QSettings::Format PListFormat::format()
{
    static const QSettings::Format registered = QSettings::registerFormat(QStringLiteral("plist"), readPList,
                                                                          writePList);
    return registered;
}
