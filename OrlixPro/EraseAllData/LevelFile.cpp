/*
 * Reads and writes the Level file at Path(). Both readers load the file through readAll, which
 * fails on an open or read error. Write goes through QSaveFile, so the old file is replaced only
 * when commit succeeds. WriteDigit does the range check and the write of the single byte.
 */
#include "LevelFile.h"

#include "Platform/AppPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

void setError(QString *error, const QString &text)
{
    if (error) {
        *error = text;
    }
}

bool readAll(QByteArray *content)
{
    QFile file(LevelFile::Path());
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    *content = file.readAll();
    // A read error after a successful open counts as failure, even when part of the content was
    // read.
    return file.error() == QFileDevice::NoError;
}

} // namespace

QString LevelFile::Path()
{
    return AppPaths::besideExecutable(QStringLiteral("Level"));
}

bool LevelFile::ReadExact(int *level)
{
    QByteArray content;
    if (!readAll(&content)) {
        return false;
    }
    for (int candidate : {eHigh, eMedium, eLow}) {
        // The compare is byte for byte, so "1\n", " 1" or "01" match nothing and leave *level
        // untouched.
        if (content == QByteArray::number(candidate)) {
            *level = candidate;
            return true;
        }
    }
    return false;
}

bool LevelFile::ReadNumber(int *level)
{
    QByteArray content;
    if (!readAll(&content)) {
        return false;
    }
    *level = QString::fromLatin1(content).toInt(nullptr, 10);
    return true;
}

bool LevelFile::CreateIfMissing(QString *error)
{
    // Only existence is checked; a file with invalid content is left as it is.
    if (QFileInfo::exists(Path())) {
        return true;
    }
    return Write(eMedium, error);
}

bool LevelFile::Write(int level, QString *error)
{
    QSaveFile file(Path());
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, file.errorString());
        return false;
    }
    if (!WriteDigit(&file, level, error)) {
        // cancelWriting discards the temporary file, so the previous Level file stays intact.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

bool LevelFile::WriteDigit(QIODevice *device, int level, QString *error)
{
    // Relies on the levels being the contiguous values 0 to 2.
    if (level < eHigh || level > eLow) {
        setError(error, QStringLiteral("no security level: %1").arg(level));
        return false;
    }
    const QByteArray digit = QByteArray::number(level);
    if (device->write(digit) != digit.size()) {
        setError(error, device->errorString());
        return false;
    }
    return true;
}
