#include "PictureFile.h"

#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool PictureFile::OpenRegular(const QString &path, QFile &file)
{
    if (path.isEmpty()) {
        return false;
    }
    // Opened without blocking and checked on the open descriptor, so a FIFO put in place of the
    // file between a check and the open is never waited on.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

QImage PictureFile::Read(const QString &path, const ShownSize &shownSize, const QByteArray &format)
{
    QFile file;
    if (!OpenRegular(path, file)) {
        return QImage();
    }
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty()) {
        return QImage();
    }
    const QSize shown = shownSize(declared);
    if (shown.isEmpty()) {
        return QImage();
    }
    // Formats that cannot decode at a scale are scaled by the reader after decoding.
    reader.setScaledSize(shown);
    return reader.read();
}

QImage PictureFile::ReadScaled(const QString &path, const QSize &box, Qt::AspectRatioMode mode,
                               const QByteArray &format)
{
    return Read(path, [&](const QSize &declared) { return declared.scaled(box, mode); }, format);
}
