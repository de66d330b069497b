#pragma once

#include "Photos/ImageGraphicsItem.h"
#include "Photos/ImageListGraphicsView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QGraphicsScene>

#include <functional>

// What the photo grid benchmarks share: the process's memory, waiting for the loader, and whether
// the cells in view have their thumbnails.
namespace PhotoGridBench {

inline long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return -1;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

inline bool WaitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Every cell in view shows its thumbnail or has failed to load one.
inline bool VisibleLoaded(ImageListGraphicsView &view)
{
    const QRectF visible = view.mapToScene(view.viewport()->rect()).boundingRect();
    const QList<QGraphicsItem *> items = view.scene()->items(visible);
    for (QGraphicsItem *item : items) {
        auto *cell = qgraphicsitem_cast<ImageGraphicsItem *>(item);
        if (cell && cell->pixmap().isNull() && !cell->loadFailed()) {
            return false;
        }
    }
    return true;
}

} // namespace PhotoGridBench
