#pragma once

#include "Network/TaskQueueThread.h"

#include <QObject>
#include <QPixmap>
#include <QString>

// One picture load: reads a local image file on the image-load worker and reports whether it is a
// readable picture.
class CImageLoadTask final : public QObject
{
    Q_OBJECT

public:
    CImageLoadTask(const QString &path, void *tag);

    // Runs on the worker. The file is read as a QImage there (pixmaps belong to the GUI thread);
    // receivers make their pixmap from the path on the GUI thread.
    void DoTask();

    // A copy scaled to a square whose side is width plus height rounded down to an even number,
    // masked by a rounded rectangle of radius 99. A null pixmap gives a null pixmap. GUI thread.
    static QPixmap PixmapToRound(const QPixmap &source);

signals:
    void SignalImageLoadOver(bool success, QString path, void *tag);

private:
    QString m_strPath;
    void *m_pTag;

    Q_DISABLE_COPY(CImageLoadTask)
};

// The image-load worker: the same queue as the download worker, without the stop flush (its run
// flag is never cleared). It starts itself when constructed. AddTaskToQueue and Shutdown are the
// shared queue's.
class CCtrlImageLoadThread final : public CTaskQueueThread<CImageLoadTask>
{
    Q_OBJECT

public:
    explicit CCtrlImageLoadThread(QObject *parent = nullptr);
    ~CCtrlImageLoadThread() override;

private:
    Q_DISABLE_COPY(CCtrlImageLoadThread)
};
