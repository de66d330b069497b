/*
 * Formats device times as local dates, converts byte counts to mebibytes, and looks up a model
 * name for a product type code in an XML table beside the executable.
 */
#include "UtilityTool.h"

#include "Platform/AppPaths.h"

#include <QDateTime>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

namespace {

const qint64 appleEpochOffset = 978307200; // seconds from 1970-01-01 to 2001-01-01 UTC
const char defaultModel[] = "iPhone";

QString nodeText(const QDomNode &node)
{
    if (node.isElement()) {
        return node.toElement().text();
    }
    if (node.isText()) {
        return node.nodeValue();
    }
    return {};
}

bool rowCovers(const QString &codes, const QString &productType)
{
    static const QRegularExpression separators(QStringLiteral("[\\s;/|]+"));
    // SkipEmptyParts turns "A;;B / C" into A, B and C. contains then needs a whole, case-sensitive
    // entry.
    const QStringList list = codes.split(separators, Qt::SkipEmptyParts);
    return list.contains(productType);
}

} // namespace

void UtilityTool::WriteToLogFile(const char *, ...) {}

void UtilityTool::WriteToOutputWindow(const char *, ...) {}

float UtilityTool::ByteToMillionByte(qint64 bytes)
{
    // Worked: 1,572,864 bytes gives 1.5.
    return float(double(bytes) / 1024 / 1024);
}

QString UtilityTool::UTCDateToLocalDate(const std::string &seconds)
{
    bool ok = false;
    // Surrounding blanks are trimmed first. A text that is not a number, or a 0, shows the local
    // date of 2001-01-01 00:00 UTC.
    qint64 value = QByteArray::fromStdString(seconds).trimmed().toLongLong(&ok);
    if (!ok) {
        value = 0;
    }
    return QDateTime::fromSecsSinceEpoch(value + appleEpochOffset).toString(QStringLiteral("yyyy/M/d"));
}

QString UtilityTool::UTCDateToLocalDate(qint64 seconds)
{
    // Taking the low 32 bits as unsigned means -1 becomes 4294967295 seconds after the device
    // epoch.
    const qint64 value = qint64(quint32(seconds)) + appleEpochOffset;
    return QDateTime::fromSecsSinceEpoch(value).toString(QStringLiteral("yyyy/M/d hh:mm:ss"));
}

QString UtilityTool::ReadDeviceInfoFromXML(const QString &productType)
{
    QString result = QLatin1String(defaultModel);
    if (productType.isEmpty()) {
        return result;
    }
    QString path = AppPaths::besideExecutable(QStringLiteral("deviceType_config.xml"));
    if (!QFile::exists(path)) {
        path = AppPaths::besideExecutable(QStringLiteral("deviceTypeConfig.xml"));
    }
    QFile file(path);
    QDomDocument doc;
    // If the file is missing or its XML does not parse, the lookup falls back to the default
    // model.
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file)) {
        return QLatin1String(defaultModel);
    }
    const QDomElement root = doc.documentElement();
    for (QDomElement devices = root.firstChildElement(QStringLiteral("devices")); !devices.isNull();
         devices = devices.nextSiblingElement(QStringLiteral("devices"))) {
        for (QDomElement row = devices.firstChildElement(QStringLiteral("devieType")); !row.isNull();
             row = row.nextSiblingElement(QStringLiteral("devieType"))) {
            const QDomNodeList cells = row.childNodes();
            // A row must have exactly two child nodes: the model name first, then the code list.
            // The break ends only this devices group, so a match in a later group replaces an
            // earlier one.
            if (cells.count() == 2 && rowCovers(nodeText(cells.at(1)), productType)) {
                result = nodeText(cells.at(0));
                break;
            }
        }
    }
    return result;
}
