/*
 * Parses an XML property list into QVariant values: parsePList reads the document through
 * QXmlStreamReader into a DOM, then parseElement turns the first element under the root into a
 * value, recursing through parseDictElement and parseArrayElement with a depth count that drops
 * dict and array values nested too deep. Scalars map by tag to QString, QByteArray, numbers, bool
 * and QDateTime; unknown tags give an invalid QVariant.
 */
#include "PListParser.h"

#include <QDateTime>
#include <QDebug>
#include <QDomDocument>
#include <QIODevice>
#include <QXmlStreamReader>

#include <limits>

namespace {

// An "integer" element's text: decimal, or hexadecimal after "0x", either with a sign. A value that fits an int
// stays an int (as callers read it); larger ones are qlonglong, and those only an unsigned 64-bit type holds are
// qulonglong. Text that is no number, or lies beyond 64 bits, reads as 0.
QVariant integerValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    // The sign is skipped only to spot the "0x" prefix; the conversion below reads the whole
    // trimmed text, sign included.
    const QString digits = trimmed.startsWith(QLatin1Char('-')) || trimmed.startsWith(QLatin1Char('+')) ? trimmed.mid(1)
                                                                                                        : trimmed;
    const int base = digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? 16 : 10;
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok, base);
    if (ok) {
        // Examples: "0x10" gives int 16, "3000000000" a qlonglong, "18446744073709551615" fails
        // here and becomes a qulonglong below, and "abc" gives 0.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return int(value);
        }
        return value;
    }
    if (!trimmed.startsWith(QLatin1Char('-'))) {
        const qulonglong large = trimmed.toULongLong(&ok, base);
        if (ok) {
            return large;
        }
    }
    return 0;
}

} // namespace

QVariant PListParser::parsePList(QIODevice *device, bool *ok)
{
    // *ok stays false on every failure path; a failed parse returns an empty map.
    if (ok) {
        *ok = false;
    }
    QDomDocument doc;
    QString errorMessage;
    int errorLine = 0;
    int errorColumn = 0;
    // Read through QXmlStreamReader: it turns a character reference beyond U+FFFF into its surrogate pair,
    // where the document's own reader keeps only the low 16 bits.
    QXmlStreamReader reader(device);
    if (!device || !doc.setContent(&reader, false, &errorMessage, &errorLine, &errorColumn)) {
        qDebug() << "PListParser Warning: Could not parse PList file!";
        qDebug() << "Error message: " << errorMessage;
        qDebug() << "Error line: " << errorLine;
        qDebug() << "Error column: " << errorColumn;
        return QVariantMap();
    }
    if (ok) {
        *ok = true;
    }
    // *ok is already true here: a wrong version attribute only warns, and only the root's first
    // child element is read.
    const QDomElement root = doc.documentElement();
    if (root.attribute(QStringLiteral("version")) != QLatin1String("1.0")) {
        qDebug() << "PListParser Warning: plist is using an unknown format version, parsing might fail unexpectedly";
    }
    return parseElement(root.firstChildElement());
}

QVariant PListParser::parseElement(const QDomElement &element, int depth)
{
    const QString tag = element.tagName();
    if (tag == QLatin1String("dict") || tag == QLatin1String("array")) {
        // depth counts the dict and array levels above; at maxDepth the container becomes an
        // invalid QVariant, which bounds the recursion.
        if (depth >= maxDepth) {
            qDebug() << "PListParser Warning: nesting too deep, value dropped";
            return {};
        }
        if (tag == QLatin1String("dict")) {
            return parseDictElement(element, depth + 1);
        }
        return parseArrayElement(element, depth + 1);
    }
    if (tag == QLatin1String("string")) {
        return element.text();
    }
    if (tag == QLatin1String("data")) {
        return QByteArray::fromBase64(element.text().toUtf8());
    }
    if (tag == QLatin1String("integer")) {
        return integerValue(element.text());
    }
    if (tag == QLatin1String("real")) {
        // Text that is no number reads as 0.0.
        return element.text().toDouble();
    }
    if (tag == QLatin1String("true")) {
        return true;
    }
    if (tag == QLatin1String("false")) {
        return false;
    }
    if (tag == QLatin1String("date")) {
        // A date that is not ISO 8601 gives an invalid QDateTime.
        return QDateTime::fromString(element.text(), Qt::ISODate);
    }
    qDebug() << "PListParser Warning: Invalid tag found: " << tag;
    return {};
}

QVariantList PListParser::parseArrayElement(const QDomElement &element, int depth)
{
    QVariantList list;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        list.append(parseElement(child, depth));
    }
    return list;
}

QVariantMap PListParser::parseDictElement(const QDomElement &element, int depth)
{
    QVariantMap map;
    QString key;
    bool haveKey = false;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        // A key element sets the name for the value elements that follow; a value before any key
        // is skipped, a later key replaces an unused one, and duplicate names keep the last value.
        if (child.tagName() == QLatin1String("key")) {
            key = child.text();
            haveKey = true;
        } else if (haveKey) {
            map.insert(key, parseElement(child, depth));
        }
    }
    return map;
}
