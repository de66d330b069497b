#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QList>
#include <QScopedPointer>
#include <QString>
#include <QThread>

#include <functional>

class ImageGraphicsItem;

// Decodes the thumbnails of the photo grid on a thread of its own, helped by up to three more
// threads where the machine has the cores (a camera photo takes tens of milliseconds to decode even
// at a reduced scale). Cells ask for their thumbnail from their paint routine; the requests wait in
// a short queue (at most 21, each cell once, the oldest pushed out first), and each free thread
// takes the oldest. A picture is decoded into an image on the thread that took it and handed to its
// cell as a pixmap on the thread the loader belongs to (the GUI thread).
//
// The helper threads run only while the loader's own thread runs: it starts them and, once it has
// decided to end, waits for them before it ends itself. So isRunning(), isFinished(), wait() and
// finished() of the loader cover every decode in hand.
//
// Cells may be deleted only after clear(): it empties the queue and starts a new generation, and a
// thumbnail decoded for an earlier generation is dropped without touching its cell.
class ImageItemLoader : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY(ImageItemLoader)
public:
    // How long stop() waits for the thread by default.
    static const unsigned long kStopWaitMs = 100;
    // Requests that may wait at once.
    static const int kQueueLimit = 21;
    // Threads that decode at most, the loader's own included.
    static constexpr int kMaxDecodeThreads = 4;

    // The thumbnails are 110 x 110, or 220 x 220 when g_bIsCurrent4k is set. The thread starts with
    // the first request.
    explicit ImageItemLoader(QObject *parent = nullptr);
    // Stops the thread and waits until it has ended, however long the decode in hand takes; owners
    // that must not wait use deleteWhenStopped.
    ~ImageItemLoader() override;

    // Clears a stop request and has the thread run: a thread that was asked to end and has not
    // ended yet goes on.
    void start();
    // Asks the thread to end at its next check (before taking a request, after waiting, after a
    // decode) and waits for it at most waitMs. Requests wait in the queue until start().
    void stop(unsigned long waitMs = kStopWaitMs);
    // Drops every request and result, stops the thread and deletes the loader: at once when the
    // thread ends within waitMs, otherwise once it has ended, on this thread's event loop (after
    // that loop has returned, the loader is left to the process end). The loader must not be used
    // afterwards. GUI thread.
    void deleteWhenStopped(unsigned long waitMs = kStopWaitMs);
    // Waits until every loader that deleteWhenStopped left to end on its own has ended, or the
    // deadline has passed; true when none still runs. The program's end counts them with its other
    // threads. GUI thread.
    static bool waitForLeftLoaders(QDeadlineTimer deadline);
    // Empties the queue and drops the thumbnails still on their way to cells.
    void clear();
    // Queues the cell unless it waits or is being loaded already, and starts the thread unless it
    // runs or was stopped; GUI thread.
    void doLoadImageItem(ImageGraphicsItem *item);

    int thumbnailSide() const { return m_nWidth; }
    // The threads that decode: the loader's own and its helpers.
    int decodeThreadCount() const;
    // The waiting cells, oldest request first.
    QList<ImageGraphicsItem *> queuedItems() const;

    // The thumbnail of the picture file at path: covering side x side with its aspect ratio kept,
    // centre cut out. A null image when the file is not a readable JPEG regular file.
    static QImage makeThumbnail(const QString &path, int side);

    // Test seam: called once, on the loader thread, with the path of the next picture before it is
    // decoded; then cleared.
    void setDecodeHook(std::function<void(const QString &path)> hook);

signals:
    // After each load attempt not cut short by a stop, success or failure; emitted on the loader
    // thread. Receivers use the pointer only to identify the cell: it may be gone by then.
    void imageLoadFinished(ImageGraphicsItem *item);
    // A decoded thumbnail (a null image on failure) on its way from a decoding thread to deliver().
    void thumbnailDecoded(ImageGraphicsItem *item, quint64 generation, const QImage &thumbnail, QPrivateSignal);

protected:
    void run() override;

private:
    class DecodeThread;
    // The request loop every decoding thread runs. The loader's own thread decides when all end:
    // at a stop request it ends the helpers' loops too.
    void work(bool ownThread);
    // Starts the thread unless it runs or a stop request holds.
    void startOnDemand();
    // GUI thread: hands a decoded thumbnail (or the failure, a null image) to the cell when its
    // generation is still the current one.
    void deliver(ImageGraphicsItem *item, quint64 generation, const QImage &thumbnail);

    class ImageItemLoaderPrivate;
    const QScopedPointer<ImageItemLoaderPrivate> m_d;
    const int m_nWidth;
    const int m_nHeight;
};
