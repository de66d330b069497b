#include "PListParser.h"

#include <QDateTime>
#include <QDebug>
#include <QDomDocument>
#include <QIODevice>

QVariant PListParser::parsePList(QIODevice *device, bool *ok)
{
    if (ok) {
        *ok = false;
    }
    QDomDocument doc;
    QString errorMessage;
    int errorLine = 0;
    int errorColumn = 0;
    if (!device || !doc.setContent(device, false, &errorMessage, &errorLine, &errorColumn)) {
        qDebug() << "PListParser Warning: Could not parse PList file!";
        qDebug() << "Error message: " << errorMessage;
        qDebug() << "Error line: " << errorLine;
        qDebug() << "Error column: " << errorColumn;
        return QVariantMap();
    }
    if (ok) {
        *ok = true;
    }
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
        return element.text().toInt();
    }
    if (tag == QLatin1String("real")) {
        return element.text().toDouble();
    }
    if (tag == QLatin1String("true")) {
        return true;
    }
    if (tag == QLatin1String("false")) {
        return false;
    }
    if (tag == QLatin1String("date")) {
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
        if (child.tagName() == QLatin1String("key")) {
            key = child.text();
            haveKey = true;
        } else if (haveKey) {
            map.insert(key, parseElement(child, depth));
        }
    }
    return map;
}
