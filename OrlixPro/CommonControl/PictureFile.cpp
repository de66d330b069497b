#include "PictureFile.h"

#include <QFile>
#include <QImageReader>
#include <QRect>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Qt 6's default limit on the memory of one decoded image.
constexpr qint64 kMaxDecodedBytes = 128ll * 1024 * 1024;
// The JPEG decoder scales while decoding, down to one eighth a side; the others decode the whole
// picture and scale it afterwards.
constexpr qint64 kJpegScaledDecodeDivisor = 8 * 8;

// What is read of a picture: the part of it, in the file's pixels, and the size it is decoded at.
struct Plan
{
    QRect part;
    QSize size;
};

// The JPEG decoder scales by 1/2, 1/4 or 1/8 while decoding a part only when every edge of the
// part lies on a multiple of that scale; otherwise it decodes each line down to the part's bottom at
// full size (a camera photo's thumbnail then costs as much as the whole photo). The part is
// narrowed to the nearest such edges inside it: by less than one scale step a side, which is less
// than a pixel of the picture shown.
QRect alignedForScaledDecode(const QRect &part, const QSize &shown)
{
    int scale = 8;
    while (scale > 1 && (part.width() / scale < shown.width() || part.height() / scale < shown.height())) {
        scale /= 2;
    }
    if (scale == 1) {
        return part;
    }
    const int left = (part.left() + scale - 1) / scale * scale;
    const int top = (part.top() + scale - 1) / scale * scale;
    const int right = (part.left() + part.width()) / scale * scale;
    const int bottom = (part.top() + part.height()) / scale * scale;
    const QRect aligned(left, top, right - left, bottom - top);
    return aligned.isEmpty() ? part : aligned;
}

QImage readPlanned(const QString &path, const QByteArray &format, const std::function<Plan(const QSize &)> &plan)
{
    QFile file;
    if (!PictureFile::OpenRegular(path, file)) {
        return QImage();
    }
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(format.isEmpty());
    const QSize declared = reader.size();
    if (!declared.isValid() || declared.isEmpty()) {
        return QImage();
    }
    // The size a file declares costs nothing to write.
    qint64 decodedBytes = qint64(declared.width()) * declared.height() * 4;
    const QByteArray decoder = reader.format().toLower();
    const bool jpeg = decoder == "jpeg" || decoder == "jpg";
    if (jpeg) {
        decodedBytes /= kJpegScaledDecodeDivisor;
    }
    if (decodedBytes > kMaxDecodedBytes) {
        return QImage();
    }
    const Plan wanted = plan(declared);
    if (wanted.size.isEmpty() || wanted.part.isEmpty()
        || qint64(wanted.size.width()) * wanted.size.height() * 4 > kMaxDecodedBytes) {
        return QImage();
    }
    if (wanted.part != QRect(QPoint(0, 0), declared)) {
        reader.setClipRect(jpeg ? alignedForScaledDecode(wanted.part, wanted.size) : wanted.part);
    }
    // Formats that cannot decode at a scale are scaled by the reader after decoding.
    reader.setScaledSize(wanted.size);
    return reader.read();
}

} // namespace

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
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

QImage PictureFile::Read(const QString &path, const ShownSize &shownSize, const QByteArray &format)
{
    return readPlanned(path, format, [&](const QSize &declared) {
        return Plan{QRect(QPoint(0, 0), declared), shownSize(declared)};
    });
}

QImage PictureFile::ReadScaled(const QString &path, const QSize &box, Qt::AspectRatioMode mode,
                               const QByteArray &format)
{
    return Read(
        path, [&](const QSize &declared) { return declared.scaled(box, mode); }, format);
}

QImage PictureFile::ReadCentre(const QString &path, const QSize &box, const QByteArray &format)
{
    return readPlanned(path, format, [&](const QSize &declared) {
        const QSize covering = declared.scaled(box, Qt::KeepAspectRatioByExpanding);
        if (covering.isEmpty()) {
            return Plan{};
        }
        const QSize part(qMax(1, int(qint64(box.width()) * declared.width() / covering.width())),
                         qMax(1, int(qint64(box.height()) * declared.height() / covering.height())));
        const QPoint corner((declared.width() - part.width()) / 2, (declared.height() - part.height()) / 2);
        return Plan{QRect(corner, part), box};
    });
}
