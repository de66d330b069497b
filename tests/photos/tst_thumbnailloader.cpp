// The thumbnail loader thread: scaling and cropping, the bounded queue, failures, stops, results
// that arrive after their cells were replaced, the thumbnail cap of the grid, and a reload stress
// loop meant for the sanitizer builds (AddressSanitizer in the test build, ThreadSanitizer through
// scripts/build-and-test-tsan -R tst_thumbnailloader).

#include "PhotoFixtures.h"
#include "ToolkitTestSkin.h"

#include "Photos/ImageGraphicsGroup.h"
#include "Photos/ImageGraphicsItem.h"
#include "Photos/ImageItemLoader.h"
#include "Photos/ImageListGraphicsView.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

#include <sys/stat.h>

namespace {

// A cell outside any grid, as the loader sees one.
struct LooseCell
{
    explicit LooseCell(const QString &path)
        : group(QStringLiteral("2019-05-01"), nullptr)
    {
        record.strPath = path;
        cell.reset(new ImageGraphicsItem(&group, &record));
    }
    ImageGraphicsGroup group;
    PHOTO_DATA record;
    std::unique_ptr<ImageGraphicsItem> cell;
};

QString colourName(const QColor &c)
{
    if (c.red() > 180 && c.green() < 110 && c.blue() < 110) {
        return QStringLiteral("red");
    }
    if (c.blue() > 180 && c.red() < 110) {
        return QStringLiteral("blue");
    }
    if (c.red() > 200 && c.green() > 200 && c.blue() > 200) {
        return QStringLiteral("white");
    }
    return c.name();
}

// Bands across the picture's long side (across x when square): red 10 %, blue 5 %, white 70 %,
// blue 5 %, red 10 %. A centred crop of a long picture starts and ends in the blue bands.
void paintBands(QPainter &p, const QSize &s)
{
    const bool alongX = s.width() >= s.height();
    const int length = alongX ? s.width() : s.height();
    const struct
    {
        double from;
        double to;
        QColor colour;
    } bands[] = {{0, 0.10, Qt::red},
                 {0.10, 0.15, Qt::blue},
                 {0.15, 0.85, Qt::white},
                 {0.85, 0.90, Qt::blue},
                 {0.90, 1.0, Qt::red}};
    for (const auto &band : bands) {
        const int from = qRound(band.from * length);
        const int to = qRound(band.to * length);
        const QRect r = alongX ? QRect(from, 0, to - from, s.height()) : QRect(0, from, s.width(), to - from);
        p.fillRect(r, band.colour);
    }
}

} // namespace

class TestThumbnailLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scaleAndCrop_data();
    void scaleAndCrop();
    void queueKeepsTheNewestAndEachCellOnce();
    void slowDecodeDoesNotHoldUpOthers();
    void failedDecodeIsTriedOnce();
    void fifoFailsWithoutBlocking();
    void stopDuringDecodeGivesNoSignal();
    void resultForClearedCellIsDropped();
    void farThumbnailsAreDroppedAndLoadedAgain();
    void reloadStress();
    void threadStartsWithTheFirstRequest();
    void startRightAfterStopKeepsServing();
    void reloadKeepsTheDecodeInHand();
    void destroyedGridDoesNotWaitForTheDecode();

private:
    QString jpeg(const QString &name, const QSize &size);
    // Blocks the loader's next decode until released (10 s at most); entered is released when it
    // starts.
    void holdNextDecode(ImageItemLoader &loader);
    bool visibleCellsLoaded(ImageListGraphicsView &view) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QSemaphore m_entered;
    QSemaphore m_release;
};

void TestThumbnailLoader::initTestCase()
{
    SetUpTestSkin();
}

void TestThumbnailLoader::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    m_entered.acquire(m_entered.available());
    m_release.acquire(m_release.available());
}

void TestThumbnailLoader::cleanup()
{
    g_bIsCurrent4k = false;
    m_dir.reset();
}

QString TestThumbnailLoader::jpeg(const QString &name, const QSize &size)
{
    const QString path = m_dir->filePath(name);
    return WriteJpeg(path, size, paintBands) ? path : QString();
}

void TestThumbnailLoader::holdNextDecode(ImageItemLoader &loader)
{
    // Bounded, so that a loader that is waited for while held cannot hang the test for good.
    loader.setDecodeHook([this](const QString &) {
        m_entered.release();
        m_release.tryAcquire(1, 10000);
    });
}

bool TestThumbnailLoader::visibleCellsLoaded(ImageListGraphicsView &view) const
{
    const QRectF visible = view.mapToScene(view.viewport()->rect()).boundingRect();
    const QList<ImageGraphicsGroup *> groups = view.groups();
    for (ImageGraphicsGroup *group : groups) {
        const QList<ImageGraphicsItem *> cells = group->allImages();
        for (ImageGraphicsItem *cell : cells) {
            if (cell->sceneBoundingRect().intersects(visible) && cell->pixmap().isNull()) {
                return false;
            }
        }
    }
    return true;
}

void TestThumbnailLoader::scaleAndCrop_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("fourK");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("bandsAcrossX");
    QTest::addColumn<QString>("edge"); // colour at both ends of the thumbnail across the bands

    QTest::newRow("400 x 300: 146 x 110, middle columns") << QSize(400, 300) << false << 110 << true << "blue";
    QTest::newRow("300 x 400: 110 x 146, middle rows") << QSize(300, 400) << false << 110 << false << "blue";
    QTest::newRow("100 x 100: enlarged whole") << QSize(100, 100) << false << 110 << true << "red";
    QTest::newRow("4K 400 x 300: 293 x 220, middle columns") << QSize(400, 300) << true << 220 << true << "blue";
    // Camera photos, decoded at a reduced scale: the part cut out must stay the centre, across the
    // long side, also when the picture's edges are off the decoder's 8-pixel grid.
    QTest::newRow("4000 x 3000 photo: middle columns") << QSize(4000, 3000) << false << 110 << true << "blue";
    QTest::newRow("3000 x 4000 photo: middle rows") << QSize(3000, 4000) << false << 110 << false << "blue";
    QTest::newRow("4031 x 3021 photo: middle columns") << QSize(4031, 3021) << false << 110 << true << "blue";
    QTest::newRow("4K 4000 x 3000 photo: middle columns") << QSize(4000, 3000) << true << 220 << true << "blue";
}

void TestThumbnailLoader::scaleAndCrop()
{
    QFETCH(QSize, picture);
    QFETCH(bool, fourK);
    QFETCH(int, side);
    QFETCH(bool, bandsAcrossX);
    QFETCH(QString, edge);

    g_bIsCurrent4k = fourK;
    ImageItemLoader loader;
    QCOMPARE(loader.thumbnailSide(), side);
    LooseCell loose(jpeg(QStringLiteral("bands.jpg"), picture));
    int finished = 0;
    connect(&loader, &ImageItemLoader::imageLoadFinished, this, [&] { ++finished; });

    loader.doLoadImageItem(loose.cell.get());
    QTRY_VERIFY(!loose.cell->pixmap().isNull());
    QTRY_COMPARE(finished, 1);
    QVERIFY(!loose.cell->loadFailed());
    const QImage thumbnail = loose.cell->pixmap().toImage();
    QCOMPARE(thumbnail.size(), QSize(side, side));
    const int mid = side / 2;
    auto across = [&](int at) { return bandsAcrossX ? thumbnail.pixelColor(at, mid) : thumbnail.pixelColor(mid, at); };
    QCOMPARE(colourName(across(1)), edge);
    QCOMPARE(colourName(across(mid)), QStringLiteral("white"));
    QCOMPARE(colourName(across(side - 2)), edge);
}

void TestThumbnailLoader::queueKeepsTheNewestAndEachCellOnce()
{
    ImageItemLoader loader;
    loader.stop();
    std::vector<std::unique_ptr<LooseCell>> cells;
    QList<ImageGraphicsItem *> asked;
    for (int i = 0; i < 30; ++i) {
        cells.emplace_back(new LooseCell(QString()));
        asked << cells.back()->cell.get();
        loader.doLoadImageItem(asked.back());
    }
    QCOMPARE(loader.queuedItems(), asked.mid(9));
    // A stopped loader keeps the requests for its next start.
    QVERIFY(!loader.isRunning());

    // Asking again while queued changes nothing, also for the oldest waiting cell.
    loader.doLoadImageItem(asked.at(9));
    loader.doLoadImageItem(asked.at(29));
    QCOMPARE(loader.queuedItems(), asked.mid(9));

    int finished = 0;
    connect(&loader, &ImageItemLoader::imageLoadFinished, this, [&] { ++finished; });
    loader.start();
    QTRY_COMPARE(finished, 21);
    for (int i = 0; i < 30; ++i) {
        QCOMPARE(asked[i]->loadFailed(), i >= 9);
    }
    loader.clear();
}

// Where the machine has the cores, a picture that takes long to decode does not keep the cells
// asking after it waiting; its own thumbnail still arrives once its decode ends.
void TestThumbnailLoader::slowDecodeDoesNotHoldUpOthers()
{
    ImageItemLoader loader;
    if (loader.decodeThreadCount() < 2) {
        QSKIP("one decoding thread on this machine");
    }
    LooseCell slow(jpeg(QStringLiteral("slow.jpg"), QSize(400, 300)));
    LooseCell quick(jpeg(QStringLiteral("quick.jpg"), QSize(300, 400)));
    int finished = 0;
    connect(&loader, &ImageItemLoader::imageLoadFinished, this, [&] { ++finished; });
    holdNextDecode(loader);
    loader.doLoadImageItem(slow.cell.get());
    QVERIFY(m_entered.tryAcquire(1, 10000));

    loader.doLoadImageItem(quick.cell.get());
    QTRY_VERIFY(!quick.cell->pixmap().isNull());
    QTRY_COMPARE(finished, 1);
    QVERIFY(slow.cell->pixmap().isNull());
    // Asked again while in hand, the slow cell is not queued a second time.
    loader.doLoadImageItem(slow.cell.get());
    QVERIFY(loader.queuedItems().isEmpty());

    m_release.release();
    QTRY_VERIFY(!slow.cell->pixmap().isNull());
    QTRY_COMPARE(finished, 2);
    QCOMPARE(slow.cell->pixmap().size(), QSize(110, 110));
}

void TestThumbnailLoader::failedDecodeIsTriedOnce()
{
    const QString corrupt = m_dir->filePath(QStringLiteral("corrupt.jpg"));
    QFile file(corrupt);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("\xff\xd8\xff\xe0 not a picture") > 0);
    file.close();

    PhotoSource source;
    ImageListGraphicsView view;
    view.resize(760, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    int finished = 0;
    connect(view.loader(), &ImageItemLoader::imageLoadFinished, this, [&] { ++finished; });
    view.loadPhotos({{QStringLiteral("2019-05-01"), {source.record(false, 1, corrupt), source.record(false, 1)}}});
    const QList<ImageGraphicsItem *> cells = view.groups().first()->allImages();

    QTRY_VERIFY(cells[0]->loadFailed() && cells[1]->loadFailed());
    QTRY_COMPARE(finished, 2);
    // With the loader stopped, a cell that asked again would stay in the queue.
    view.loader()->stop();
    view.viewport()->repaint();
    view.viewport()->repaint();
    QVERIFY(view.loader()->queuedItems().isEmpty());
    QVERIFY(cells[0]->pixmap().isNull());
}

void TestThumbnailLoader::fifoFailsWithoutBlocking()
{
    const QString fifo = m_dir->filePath(QStringLiteral("pipe.jpg"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ImageItemLoader loader;
    LooseCell loose(fifo);
    LooseCell after(jpeg(QStringLiteral("after.jpg"), QSize(200, 150)));
    loader.doLoadImageItem(loose.cell.get());
    loader.doLoadImageItem(after.cell.get());
    QTRY_VERIFY(loose.cell->loadFailed());
    QTRY_VERIFY(!after.cell->pixmap().isNull());
}

void TestThumbnailLoader::stopDuringDecodeGivesNoSignal()
{
    ImageItemLoader loader;
    LooseCell loose(jpeg(QStringLiteral("slow.jpg"), QSize(400, 300)));
    int finished = 0;
    connect(&loader, &ImageItemLoader::imageLoadFinished, this, [&] { ++finished; });
    holdNextDecode(loader);
    loader.doLoadImageItem(loose.cell.get());
    QVERIFY(m_entered.tryAcquire(1, 10000));

    loader.stop();
    QVERIFY(loader.isRunning());
    m_release.release();
    QTRY_VERIFY(loader.isFinished());
    QCoreApplication::processEvents();
    QCOMPARE(finished, 0);
    QVERIFY(loose.cell->pixmap().isNull());
    QVERIFY(!loose.cell->loadFailed());

    // The cell was not left marked as being loaded: once restarted, it gets its thumbnail.
    loader.start();
    loader.doLoadImageItem(loose.cell.get());
    QTRY_VERIFY(!loose.cell->pixmap().isNull());
    QTRY_COMPARE(finished, 1);
}

void TestThumbnailLoader::resultForClearedCellIsDropped()
{
    // Run under AddressSanitizer: a thumbnail handed to the deleted cell is a use after free.
    ImageItemLoader loader;
    auto gone = std::make_unique<LooseCell>(jpeg(QStringLiteral("gone.jpg"), QSize(400, 300)));
    LooseCell next(jpeg(QStringLiteral("next.jpg"), QSize(300, 400)));
    int finished = 0;
    connect(&loader, &ImageItemLoader::imageLoadFinished, this, [&] { ++finished; });
    holdNextDecode(loader);
    loader.doLoadImageItem(gone->cell.get());
    QVERIFY(m_entered.tryAcquire(1, 10000));

    loader.clear();
    gone.reset();
    loader.doLoadImageItem(next.cell.get());
    m_release.release();

    QTRY_VERIFY(!next.cell->pixmap().isNull());
    QTRY_COMPARE(finished, 2);
}

void TestThumbnailLoader::farThumbnailsAreDroppedAndLoadedAgain()
{
    const QString path = jpeg(QStringLiteral("small.jpg"), QSize(160, 120));
    PhotoSource source;
    ImageListGraphicsView view;
    view.resize(760, 600);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.loadPhotos(source.days({600}, false, path));
    const QList<ImageGraphicsItem *> cells = view.groups().first()->allImages();
    QScrollBar *bar = view.verticalScrollBar();

    QTRY_VERIFY(visibleCellsLoaded(view));
    for (int value = 0; value < bar->maximum(); value = qMin(bar->maximum(), value + bar->pageStep())) {
        bar->setValue(qMin(bar->maximum(), value + bar->pageStep()));
        QTRY_VERIFY(visibleCellsLoaded(view));
        QVERIFY(view.thumbnailCount() <= ImageListGraphicsView::kThumbnailCap);
    }
    QVERIFY(cells.first()->pixmap().isNull());
    QVERIFY(!cells.first()->loadFailed());
    QVERIFY(!cells.last()->pixmap().isNull());

    bar->setValue(0);
    QTRY_VERIFY(visibleCellsLoaded(view));
    QVERIFY(!cells.first()->pixmap().isNull());
}

void TestThumbnailLoader::reloadStress()
{
    QStringList paths;
    for (int i = 0; i < 6; ++i) {
        paths << jpeg(QStringLiteral("big%1.jpg").arg(i), QSize(1600 + 16 * i, 1200));
    }
    PhotoSource source;
    auto fill = [&](int round) {
        QMap<QString, QList<PHOTO_DATA *>> days;
        for (int day = 0; day < 3; ++day) {
            QList<PHOTO_DATA *> records;
            for (int i = 0; i < 8 + round % 5; ++i) {
                records << source.record(i % 2 == 0, 10, paths[(round + i) % paths.size()]);
            }
            days.insert(QStringLiteral("2019-05-0%1").arg(day + 1), records);
        }
        return days;
    };

    for (int grid = 0; grid < 4; ++grid) {
        ImageListGraphicsView view;
        view.resize(760, 500);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (int round = 0; round < 25; ++round) {
            view.loadPhotos(fill(round));
            view.viewport()->repaint();
            QCoreApplication::processEvents();
        }
        if (grid == 3) {
            QTRY_VERIFY(visibleCellsLoaded(view));
        }
        // The other grids are destroyed with loads still queued and in hand.
    }
}

// A grid that is built, or even filled, but never painted has no thread.
void TestThumbnailLoader::threadStartsWithTheFirstRequest()
{
    const QString path = jpeg(QStringLiteral("first.jpg"), QSize(160, 120));
    PhotoSource source;
    ImageListGraphicsView view;
    view.resize(760, 400);
    QVERIFY(!view.loader()->isRunning());
    view.loadPhotos(source.days({3}, false, path));
    QVERIFY(!view.loader()->isRunning());

    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTRY_VERIFY(visibleCellsLoaded(view));
    QVERIFY(view.loader()->isRunning());
}

// Each start right after a stop that did not wait leaves a thread that serves requests, wherever
// the thread was in its loop when the stop came.
void TestThumbnailLoader::startRightAfterStopKeepsServing()
{
    const QString path = jpeg(QStringLiteral("tiny.jpg"), QSize(40, 30));
    // Counted on the loader thread, so that each round waits for its request without an event loop.
    QSemaphore served;
    ImageItemLoader loader;
    connect(
        &loader, &ImageItemLoader::imageLoadFinished, &loader, [&served] { served.release(); }, Qt::DirectConnection);
    for (int round = 0; round < 1000; ++round) {
        loader.start();
        loader.stop(0);
        loader.start();
        LooseCell cell(path);
        loader.doLoadImageItem(cell.cell.get());
        QVERIFY2(served.tryAcquire(1, 5000), qPrintable(QString::number(round)));
        // The thumbnail on its way to the cell is dropped before the cell goes.
        loader.clear();
    }
}

// A reload while a decode is in hand neither stops the thread nor waits for the decode: the new
// content is served by the same thread once the decode ends, and the old result is dropped.
void TestThumbnailLoader::reloadKeepsTheDecodeInHand()
{
    const QString path = jpeg(QStringLiteral("held.jpg"), QSize(400, 300));
    PhotoSource source;
    ImageListGraphicsView view;
    view.resize(760, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    holdNextDecode(*view.loader());
    view.loadPhotos(source.days({1}, false, path));
    // The cells ask when they are painted, on this thread's event loop.
    QTRY_VERIFY(m_entered.available() > 0);

    view.loadPhotos(source.days({2}, false, path));
    // Still held: the reload returned without the decode having ended.
    QCOMPARE(m_release.available(), 0);
    QVERIFY(view.loader()->isRunning());
    m_release.release();
    QTRY_VERIFY(visibleCellsLoaded(view));
    QVERIFY(view.loader()->isRunning());
}

// The grid's destruction leaves a long decode to end on its own, and the loader goes once it has.
// Until then the loader is among those the program's end waits for.
void TestThumbnailLoader::destroyedGridDoesNotWaitForTheDecode()
{
    const QString path = jpeg(QStringLiteral("long.jpg"), QSize(400, 300));
    PhotoSource source;
    QPointer<ImageItemLoader> loader;
    {
        ImageListGraphicsView view;
        view.resize(760, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        loader = view.loader();
        holdNextDecode(*loader);
        view.loadPhotos(source.days({1}, false, path));
        // The cells ask when they are painted, on this thread's event loop.
        QTRY_VERIFY(m_entered.available() > 0);
    }
    QVERIFY(loader);
    QVERIFY(loader->isRunning());
    QVERIFY(!ImageItemLoader::waitForLeftLoaders(QDeadlineTimer(50)));
    m_release.release();
    QVERIFY(ImageItemLoader::waitForLeftLoaders(QDeadlineTimer(10000)));
    QTRY_VERIFY(loader.isNull());
    QVERIFY(ImageItemLoader::waitForLeftLoaders(QDeadlineTimer(0)));
}

QTEST_MAIN(TestThumbnailLoader)
#include "tst_thumbnailloader.moc"
