#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QVariant>

class QIODevice;

// Writes a QVariant tree as an XML property list: maps as "dict" (keys ascending), lists as
// "array", bool as "true"/"false", QDate and QDateTime as ISO 8601 "date", QByteArray as Base64
// "data", QString as "string", every integer type up to 64 bits as "integer", anything else
// convertible to a number as "real" (the shortest text that reads back as the same double). Other
// values produce no element. The document is UTF-8 and says so. Stateless.
class PListSerializer
{
public:
    static QDomElement serializeElement(QDomDocument &doc, const QVariant &variant);
    static QDomElement serializeMap(QDomDocument &doc, const QMap<QString, QVariant> &map);
    static QDomElement serializeList(QDomDocument &doc, const QList<QVariant> &list);

    // The whole document around one value: declaration, document type, "plist" root, value.
    static QByteArray toPList(const QVariant &variant);
    // Writes the document to an open device. False when the device did not take all of it.
    static bool write(QIODevice *device, const QVariant &variant);

    // The language property list (the macOS "Library/Preferences" file in its Linux place).
    static QString LanguagePListPath();
    // Replaces the language property list with the document of variant (a map holding
    // "CurrentLanguage"). False when it cannot be written; the old file then stays.
    static bool WriteLanguageToPList(const QVariant &variant);
    // The same for any path.
    static bool WriteRecordPList(const QVariant &variant, const QString &path);

private:
    static QDomElement serializePrimitive(QDomDocument &doc, const QVariant &variant);
};
