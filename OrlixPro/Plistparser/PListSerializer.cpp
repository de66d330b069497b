/*
 * Turns a QVariant tree into the text of an XML property list and writes it to a device or,
 * through QSaveFile, to a file. serializeElement dispatches on the variant's type. Maps and lists
 * recurse through serializeMap and serializeList, which call back into serializeElement for each
 * member. Everything else goes to serializePrimitive. toPList wraps the result in the declaration,
 * the document type and the "plist" root, then renders the tree as UTF-8; write and
 * WriteRecordPList are built on it, and WriteLanguageToPList only fixes the path.
 */
#include "PListSerializer.h"

#include "Platform/AppPaths.h"

#include <QDate>
#include <QDateTime>
#include <QDebug>
#include <QDomImplementation>
#include <QLocale>
#include <QSaveFile>
#include <QTextStream>

namespace {

const char languagePListName[] = "com.Corvane.Orlix.language.plist";
const char plistPublicId[] = "-//Apple//DTD PLIST 1.0//EN";
const char plistSystemId[] = "http://www.apple.com/DTDs/PropertyList-1.0.dtd";

// Builds <tag>text</tag> as a text node, so QDom escapes characters such as "<" or "&" in keys and
// strings when the document is saved.
QDomElement textElement(QDomDocument &doc, const QString &tag, const QString &text)
{
    QDomElement element = doc.createElement(tag);
    element.appendChild(doc.createTextNode(text));
    return element;
}

} // namespace

QDomElement PListSerializer::serializeElement(QDomDocument &doc, const QVariant &variant)
{
    // Only the exact QVariantMap and QVariantList types recurse; any other container type falls
    // through to serializePrimitive.
    if (variant.userType() == QMetaType::QVariantMap) {
        return serializeMap(doc, variant.toMap());
    }
    if (variant.userType() == QMetaType::QVariantList) {
        return serializeList(doc, variant.toList());
    }
    return serializePrimitive(doc, variant);
}

QDomElement PListSerializer::serializeMap(QDomDocument &doc, const QMap<QString, QVariant> &map)
{
    QDomElement element = doc.createElement(QStringLiteral("dict"));
    // QMap iterates in ascending key order, so the same map always yields the same text.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        element.appendChild(textElement(doc, QStringLiteral("key"), it.key()));
        const QDomElement value = serializeElement(doc, it.value());
        if (!value.isNull()) {
            element.appendChild(value);
        }
    }
    return element;
}

QDomElement PListSerializer::serializeList(QDomDocument &doc, const QList<QVariant> &list)
{
    QDomElement element = doc.createElement(QStringLiteral("array"));
    for (const QVariant &item : list) {
        const QDomElement value = serializeElement(doc, item);
        // Items with no plist form are left out of the array rather than written as empty
        // elements.
        if (!value.isNull()) {
            element.appendChild(value);
        }
    }
    return element;
}

QDomElement PListSerializer::serializePrimitive(QDomDocument &doc, const QVariant &variant)
{
    switch (variant.userType()) {
    // Bool is handled before the numeric fallback below, which would otherwise accept it as a
    // number and write a "real".
    case QMetaType::Bool:
        return doc.createElement(variant.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    case QMetaType::QDate:
        return textElement(doc, QStringLiteral("date"), variant.toDate().toString(Qt::ISODate));
    case QMetaType::QDateTime:
        return textElement(doc, QStringLiteral("date"), variant.toDateTime().toString(Qt::ISODate));
    case QMetaType::QByteArray:
        return textElement(doc, QStringLiteral("data"), QString::fromLatin1(variant.toByteArray().toBase64()));
    case QMetaType::QString:
        return textElement(doc, QStringLiteral("string"), variant.toString());
    // Signed types go through toLongLong and unsigned ones through toULongLong, so -5 writes "-5"
    // and the largest quint64 is written in full instead of wrapping to a negative number.
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        return textElement(doc, QStringLiteral("integer"), QString::number(variant.toLongLong()));
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return textElement(doc, QStringLiteral("integer"), QString::number(variant.toULongLong()));
    default:
        break;
    }
    // Remaining numeric types such as double are written as "real"; FloatingPointShortest writes
    // 0.1 as "0.1". Invalid variants and types that cannot become a number give a null element.
    if (variant.isValid() && variant.canConvert<double>()) {
        return textElement(doc, QStringLiteral("real"),
                           QString::number(variant.toDouble(), 'g', QLocale::FloatingPointShortest));
    }
    return {};
}

QByteArray PListSerializer::toPList(const QVariant &variant)
{
    QDomImplementation implementation;
    QDomDocument doc(implementation.createDocumentType(QStringLiteral("plist"), QString::fromLatin1(plistPublicId),
                                                       QString::fromLatin1(plistSystemId)));
    // The declaration node is appended before the root so it is written first; the document type
    // comes from the constructor.
    doc.appendChild(
        doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("plist"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    doc.appendChild(root);
    const QDomElement value = serializeElement(doc, variant);
    if (!value.isNull()) {
        root.appendChild(value);
    }

    QByteArray text;
    {
        // The stream lives in its own scope so its destructor flushes everything into text before
        // the trailing-newline check.
        QTextStream stream(&text, QIODevice::WriteOnly);
        stream.setCodec("UTF-8");
        // Indents one space per level; EncodingFromDocument takes the encoding from the
        // declaration above, which matches the UTF-8 codec.
        doc.save(stream, 1, QDomNode::EncodingFromDocument);
    }
    if (!text.endsWith('\n')) {
        text.append('\n');
    }
    return text;
}

bool PListSerializer::write(QIODevice *device, const QVariant &variant)
{
    const QByteArray text = toPList(variant);
    // A null device gives false without writing, and so does a short write.
    return device && device->write(text) == text.size();
}

QString PListSerializer::LanguagePListPath()
{
    return AppPaths::preferencesFile(QString::fromLatin1(languagePListName));
}

bool PListSerializer::WriteLanguageToPList(const QVariant &variant)
{
    return WriteRecordPList(variant, LanguagePListPath());
}

bool PListSerializer::WriteRecordPList(const QVariant &variant, const QString &path)
{
    AppPaths::ensureParentDir(path);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces path only on commit, so any failure before
    // commit leaves the existing file as it was.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        qDebug() << "cannot write" << path << file.errorString();
        return false;
    }
    if (!write(&file, variant)) {
        qDebug() << "cannot write" << path << file.errorString();
        // Discards the temporary file; path keeps its previous contents.
        file.cancelWriting();
        return false;
    }
    // The replacement happens only in commit, so its result decides the return value.
    return file.commit();
}
