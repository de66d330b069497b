#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Reads the pictures that device records name. Such files are outside input: only a regular file is
// read (a FIFO or device node is refused without blocking on it), its size is read from the header
// first, and the picture is decoded at the size it is shown at rather than at full size. A picture
// whose decoding would need more memory than Qt 6 allows an image by default (128 MiB) is refused.
namespace PictureFile {

// The size a picture is shown at, given the size its file declares.
using ShownSize = std::function<QSize(const QSize &declared)>;

// Opens path for reading into file (not open yet) when it is a regular file, without blocking on
// anything else; false otherwise. For readers that take the file themselves (animations).
bool OpenRegular(const QString &path, QFile &file);

// The picture at path decoded at shownSize(declared size); a null image when the path is not a
// readable regular file, the file is no picture of the format, or the shown size is empty.
// format forces the decoder (e.g. "JPG"); empty lets the reader detect it from the content.
QImage Read(const QString &path, const ShownSize &shownSize, const QByteArray &format = QByteArray());

// The picture scaled into box keeping its aspect ratio, smaller pictures enlarged: shown whole
// within box (Qt::KeepAspectRatio) or covering it (Qt::KeepAspectRatioByExpanding).
QImage ReadScaled(const QString &path, const QSize &box, Qt::AspectRatioMode mode,
                  const QByteArray &format = QByteArray());

// The centre of the picture scaled to cover box, cut to box: only that centre is read, so a long
// thin picture costs no more than a square one.
QImage ReadCentre(const QString &path, const QSize &box, const QByteArray &format = QByteArray());

} // namespace PictureFile
