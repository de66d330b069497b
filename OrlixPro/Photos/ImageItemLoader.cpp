#include "ImageItemLoader.h"

#include "CommonControl/PictureFile.h"
#include "Photos/ImageGraphicsItem.h"
#include "UI_Framework/CSkin.h"

#include <QDebug>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

// The loaders deleteWhenStopped left running; each is nulled when it deletes itself. GUI thread.
QList<QPointer<ImageItemLoader>> &leftLoaders()
{
    static QList<QPointer<ImageItemLoader>> loaders;
    return loaders;
}

} // namespace

// A helper thread: runs the loader's request loop until the loader's own thread ends it.
class ImageItemLoader::DecodeThread : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY(DecodeThread)
public:
    explicit DecodeThread(ImageItemLoader *loader)
        : m_pLoader(loader)
    {
    }

protected:
    void run() override { m_pLoader->work(false); }

private:
    ImageItemLoader *const m_pLoader;
};

class ImageItemLoader::ImageItemLoaderPrivate
{
public:
    // Written by the GUI thread under m_mutex; the loader thread also reads it without the lock to
    // cut a decode short, and decides to end only under the lock.
    std::atomic_bool m_bStop{false};
    mutable QMutex m_mutex;
    // Guarded by m_mutex from here on.
    // The thread runs its loop and has not decided to end: start() need not start it.
    bool m_bLooping = false;
    // Set by the loader's own thread when it has decided to end: the helpers' loops end as well.
    bool m_bHelpersEnd = false;
    QList<ImageGraphicsItem *> m_obLQueue;
    QWaitCondition m_condition;
    // Raised by clear(); a thumbnail carries the generation in which its request was taken.
    quint64 m_nGeneration = 0;
    // Taken from the queue and not yet delivered: a paint in between must not queue them again.
    QSet<ImageGraphicsItem *> m_inFlight;
    std::function<void(const QString &)> m_decodeHook;
    // Started by the loader's thread at each start and waited for before it ends.
    std::vector<std::unique_ptr<DecodeThread>> m_helpers;
};

ImageItemLoader::ImageItemLoader(QObject *parent)
    : QThread(parent)
    , m_d(new ImageItemLoaderPrivate)
    , m_nWidth(g_bIsCurrent4k ? 220 : 110)
    , m_nHeight(m_nWidth)
{
    qRegisterMetaType<ImageGraphicsItem *>("ImageGraphicsItem*");
    // A signal rather than a queued function object: the event carries copies of the arguments and
    // is deleted on the receiving thread, so no object is shared between the threads.
    connect(this, &ImageItemLoader::thumbnailDecoded, this, &ImageItemLoader::deliver, Qt::QueuedConnection);
    const int threads = qBound(1, QThread::idealThreadCount(), kMaxDecodeThreads);
    for (int i = 1; i < threads; ++i) {
        m_d->m_helpers.emplace_back(new DecodeThread(this));
    }
}

ImageItemLoader::~ImageItemLoader()
{
    stop();
    if (isRunning()) {
        // A QThread destroyed while running aborts the program; the decode in hand reads one
        // regular file and ends at the stop check after it.
        qDebug() << __FILE__ << __LINE__ << Q_FUNC_INFO << "waiting for the decode in hand";
        wait();
    }
}

void ImageItemLoader::start()
{
    {
        QMutexLocker locker(&m_d->m_mutex);
        m_d->m_bStop = false;
        if (m_d->m_bLooping) {
            // It checks the flag under this lock before it ends, so it goes on; helpers that held
            // back while the stop request stood take requests again.
            m_d->m_condition.wakeAll();
            return;
        }
        m_d->m_bLooping = true;
    }
    // A thread that decided to end may still be returning from run(), which does nothing more
    // there; QThread::start() would do nothing while it has not returned.
    wait();
    QThread::start();
}

void ImageItemLoader::startOnDemand()
{
    {
        QMutexLocker locker(&m_d->m_mutex);
        if (m_d->m_bLooping || m_d->m_bStop) {
            return;
        }
    }
    start();
}

void ImageItemLoader::stop(unsigned long waitMs)
{
    {
        // Set and woken under the lock: the worker checks the flag under it before it waits or
        // ends, so the wake-up cannot fall between its check and its wait. All are woken, so that
        // the loader's own thread, which ends the helpers, is among them.
        QMutexLocker locker(&m_d->m_mutex);
        m_d->m_bStop = true;
        m_d->m_condition.wakeAll();
    }
    // Returns at once when the thread has ended already; called either way, so that the end is
    // seen through the wait (race checkers cannot look into isRunning()).
    wait(waitMs);
}

void ImageItemLoader::deleteWhenStopped(unsigned long waitMs)
{
    setParent(nullptr);
    clear();
    stop(waitMs);
    if (isRunning()) {
        // The decode in hand outlasted the wait: the loader goes once its thread has ended. A thread
        // that ends between the check and the connect is caught by the check after it.
        connect(this, &QThread::finished, this, &QObject::deleteLater);
        if (isRunning()) {
            QList<QPointer<ImageItemLoader>> &left = leftLoaders();
            left.removeAll(nullptr);
            left.append(this);
            return;
        }
    }
    delete this;
}

bool ImageItemLoader::waitForLeftLoaders(QDeadlineTimer deadline)
{
    const QList<QPointer<ImageItemLoader>> left = leftLoaders();
    return std::all_of(left.cbegin(), left.cend(), [deadline](const QPointer<ImageItemLoader> &loader) {
        return !loader || loader->wait(deadline);
    });
}

void ImageItemLoader::clear()
{
    QMutexLocker locker(&m_d->m_mutex);
    m_d->m_obLQueue.clear();
    m_d->m_inFlight.clear();
    ++m_d->m_nGeneration;
}

void ImageItemLoader::doLoadImageItem(ImageGraphicsItem *item)
{
    if (!item) {
        return;
    }
    {
        QMutexLocker locker(&m_d->m_mutex);
        if (!m_d->m_obLQueue.contains(item) && !m_d->m_inFlight.contains(item)) {
            if (m_d->m_obLQueue.size() >= kQueueLimit) {
                m_d->m_obLQueue.removeFirst();
            }
            m_d->m_obLQueue.append(item);
        }
    }
    m_d->m_condition.wakeOne();
    startOnDemand();
}

int ImageItemLoader::decodeThreadCount() const
{
    return 1 + static_cast<int>(m_d->m_helpers.size());
}

QList<ImageGraphicsItem *> ImageItemLoader::queuedItems() const
{
    QMutexLocker locker(&m_d->m_mutex);
    return m_d->m_obLQueue;
}

void ImageItemLoader::setDecodeHook(std::function<void(const QString &)> hook)
{
    QMutexLocker locker(&m_d->m_mutex);
    m_d->m_decodeHook = std::move(hook);
}

QImage ImageItemLoader::makeThumbnail(const QString &path, int side)
{
    return PictureFile::ReadCentre(path, QSize(side, side), "JPG");
}

void ImageItemLoader::run()
{
    {
        QMutexLocker locker(&m_d->m_mutex);
        m_d->m_bHelpersEnd = false;
    }
    // The helpers of the previous run were waited for before it ended.
    for (const auto &helper : m_d->m_helpers) {
        helper->start();
    }
    work(true);
    // Each helper ends after the decode in hand, if any; until then the loader's thread runs, so
    // whoever waits for the loader waits for them too.
    for (const auto &helper : m_d->m_helpers) {
        helper->wait();
    }
}

void ImageItemLoader::work(bool ownThread)
{
    for (;;) {
        ImageGraphicsItem *item = nullptr;
        QString path;
        quint64 generation = 0;
        std::function<void(const QString &)> hook;
        {
            QMutexLocker locker(&m_d->m_mutex);
            if (ownThread && m_d->m_bStop) {
                // Decided under the lock that start() takes: a start() before this point cleared
                // the flag and the loop goes on; one after it runs the thread anew, helpers with it.
                m_d->m_bLooping = false;
                m_d->m_bHelpersEnd = true;
                m_d->m_condition.wakeAll();
                return;
            }
            if (!ownThread && m_d->m_bHelpersEnd) {
                return;
            }
            // A helper takes nothing while a stop request stands: the loader's thread may yet
            // decide to end, or start() clear the request.
            if (!m_d->m_bStop && !m_d->m_obLQueue.isEmpty()) {
                // A queued cell is alive: cells are deleted only after clear() has emptied the
                // queue, so its path is copied here, under the lock.
                item = m_d->m_obLQueue.takeFirst();
                path = item->path();
                generation = m_d->m_nGeneration;
                m_d->m_inFlight.insert(item);
                hook.swap(m_d->m_decodeHook);
            } else {
                m_d->m_condition.wait(&m_d->m_mutex);
            }
        }
        if (!item) {
            continue;
        }
        if (!m_d->m_bStop) {
            if (hook) {
                hook(path);
            }
            const QImage thumbnail = makeThumbnail(path, m_nWidth);
            if (!m_d->m_bStop) {
                emit thumbnailDecoded(item, generation, thumbnail, QPrivateSignal());
                emit imageLoadFinished(item);
                continue;
            }
        }
        // Stopped: the cell gets nothing and may ask again once the loader runs.
        QMutexLocker locker(&m_d->m_mutex);
        if (generation == m_d->m_nGeneration) {
            m_d->m_inFlight.remove(item);
        }
    }
}

void ImageItemLoader::deliver(ImageGraphicsItem *item, quint64 generation, const QImage &thumbnail)
{
    {
        QMutexLocker locker(&m_d->m_mutex);
        if (generation != m_d->m_nGeneration) {
            return;
        }
        m_d->m_inFlight.remove(item);
    }
    // The generation is current and cells are deleted on this thread only after clear(), so the
    // cell is alive. The cell's lock is taken without the loader's, keeping the order cell, loader.
    if (thumbnail.isNull()) {
        item->setLoadFailed(true);
    } else {
        item->setPixmap(QPixmap::fromImage(thumbnail));
        item->setLoadFailed(false);
    }
}

#include "ImageItemLoader.moc"
