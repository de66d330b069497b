#include "ImageLoadThread.h"

#include <QBitmap>
#include <QDebug>
#include <QImage>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>

CImageLoadTask::CImageLoadTask(const QString &path, void *tag)
    : m_strPath(path)
    , m_pTag(tag)
{
}

void CImageLoadTask::DoTask()
{
    const QImage image(m_strPath);
    emit SignalImageLoadOver(!image.isNull(), m_strPath, m_pTag);
}

QPixmap CImageLoadTask::PixmapToRound(const QPixmap &source)
{
    if (source.isNull()) {
        return {};
    }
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
    : QThread(parent)
{
    start(QThread::InheritPriority);
}

CCtrlImageLoadThread::~CCtrlImageLoadThread()
{
    if (!Shutdown(3000)) {
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "image-load worker did not stop";
    }
    DropQueuedTasks();
}

void CCtrlImageLoadThread::AddTaskToQueue(CImageLoadTask *task)
{
    if (!task) {
        return;
    }
    if (task->thread() == QThread::currentThread()) {
        task->moveToThread(this);
    }
    {
        QMutexLocker locker(&m_mutex);
        m_queue.append(task);
    }
    m_condition.wakeOne();
}

bool CCtrlImageLoadThread::Shutdown(int waitMs)
{
    requestInterruption();
    {
        QMutexLocker locker(&m_mutex);
        m_condition.wakeAll();
    }
    const bool ended = wait(waitMs);
    if (ended) {
        DropQueuedTasks();
    }
    return ended;
}

void CCtrlImageLoadThread::DropQueuedTasks()
{
    QMutexLocker locker(&m_mutex);
    qDeleteAll(m_queue);
    m_queue.clear();
}

void CCtrlImageLoadThread::run()
{
    while (!isInterruptionRequested()) {
        CImageLoadTask *task = nullptr;
        {
            QMutexLocker locker(&m_mutex);
            while (m_queue.isEmpty() && !isInterruptionRequested()) {
                m_condition.wait(&m_mutex);
            }
            if (isInterruptionRequested()) {
                break;
            }
            task = m_queue.takeFirst();
        }
        task->DoTask();
        delete task;
    }
}
