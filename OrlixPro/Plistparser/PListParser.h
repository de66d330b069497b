#pragma once

#include <QDomElement>
#include <QVariant>

class QIODevice;

// Reads an XML property list into a QVariant tree: "dict" -> QVariantMap, "array" -> QVariantList,
// "string" -> QString, "data" -> QByteArray, "integer" -> int (qlonglong, or qulonglong above its
// range, when an int cannot hold it), "real" -> double, "true"/"false" -> bool, "date" -> QDateTime.
// Any other tag reads as an invalid value. Stateless.
class PListParser
{
public:
    // The value of the root's first child element. A document that does not parse gives an empty
    // map and, when ok is given, false in it.
    static QVariant parsePList(QIODevice *device, bool *ok = nullptr);

    // Containers nested deeper than this read as invalid values, so hostile input cannot exhaust
    // the stack.
    static constexpr int maxDepth = 256;

private:
    static QVariant parseElement(const QDomElement &element, int depth = 0);
    static QVariantList parseArrayElement(const QDomElement &element, int depth);
    static QVariantMap parseDictElement(const QDomElement &element, int depth);
};
