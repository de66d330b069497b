/*
 * Loads local picture files on a worker thread that starts when it is constructed, reporting for
 * each task whether the file decoded. Also offers a GUI-thread helper that crops a pixmap round.
 */
#include "ImageLoadThread.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

CImageLoadTask::CImageLoadTask(const QString &path, void *tag)
    : m_strPath(path)
    , m_pTag(tag)
{
}

void CImageLoadTask::DoTask()
{
    // A missing or undecodable file gives a null image, reported as failure with the same path and
    // tag.
    const QImage image(m_strPath);
    emit SignalImageLoadOver(!image.isNull(), m_strPath, m_pTag);
}

QPixmap CImageLoadTask::PixmapToRound(const QPixmap &source)
{
    if (source.isNull()) {
        return {};
    }
    // For example, 40 by 31 gives 71, and clearing the low bit makes it 70.
    const int side = (source.width() + source.height()) & ~1;
    QPixmap scaled = source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QBitmap mask(side, side);
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(0, 0, side, side, 99, 99);
    painter.end();
    scaled.setMask(mask);
    return scaled;
}

CCtrlImageLoadThread::CCtrlImageLoadThread(QObject *parent)
    : CTaskQueueThread<CImageLoadTask>(parent)
{
    start(QThread::InheritPriority);
}

CCtrlImageLoadThread::~CCtrlImageLoadThread()
{
    StopForDestruction("image-load worker");
}
