// Photo grid benchmark, on generated photos (run it on a Release build).
//
// - loadPhotos of 1 000 and 10 000 photos, all ticked, 50 a day, while a host recounts the
//   selection (count and size) on every selectionChanged(), as the hosts do; the load that
//   replaces a grid of the same size is timed too. Goal: 10 000 cost at most 12 times 1 000.
// - Memory while scrolling a page at a time through 10 000 photos (small JPEGs), each page waited
//   for until its thumbnails are in: the resident size after the first screen, the highest seen
//   while scrolling, and the thumbnail cap in bytes. Goal: highest <= first screen + cap. The same
//   scrolling without pictures, in a fresh process, shows what the cells themselves add.
// - On 4000 x 3000 JPEGs written here: the time until the first viewport is complete after
//   loadPhotos, and thumbnails per second while scrolling through 240 of them.
// Every time of the first part is the best of three loads.
//
//   bench_photogrid [load|scroll|large]   only that part (for profiling)

#include "PhotoGridBench.h"

#include "Global_Class/Records.h"
#include "Photos/ImageGraphicsGroup.h"
#include "Photos/ImageGraphicsItem.h"
#include "Photos/ImageItemLoader.h"
#include "Photos/ImageListGraphicsView.h"
#include "Photos/PhotoData.h"
#include "UI_Framework/CSkin.h"

#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <deque>
#include <functional>

namespace {

// The records a host builds from its scanned list: count photos, perDay a day, all ticked.
class Host
{
public:
    QMap<QString, QList<PHOTO_DATA *>> build(int count, int perDay, const QStringList &paths)
    {
        QMap<QString, QList<PHOTO_DATA *>> days;
        for (int i = 0; i < count; ++i) {
            m_infos.emplace_back();
            PHOTO_INFO &info = m_infos.back();
            auto *data = new PHOTO_DATA;
            data->strPath = paths.isEmpty() ? QString() : paths[i % paths.size()];
            data->nFileSize = 100000 + static_cast<quint64>(i);
            data->pPhotoInfo = &info;
            data->bChecked = true;
            const QDate day = QDate(2019, 1, 1).addDays(i / perDay);
            days[day.toString(QStringLiteral("yyyy-MM-dd"))].append(data);
        }
        return days;
    }

    // The host's slot: the count and size it shows, worked out again at every change.
    void recount(const ImageListGraphicsView &view)
    {
        m_shownCount = view.selectedItemsCount();
        m_shownSize = view.getSelectedItemsSize();
        ++m_recounts;
    }

    int m_shownCount = 0;
    quint64 m_shownSize = 0;
    long m_recounts = 0;

private:
    std::deque<PHOTO_INFO> m_infos;
};

QStringList writeJpegs(const QString &folder, int count, const QSize &size)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 47) % 360, 120, 230));
        QPainter painter(&image);
        painter.setBrush(QColor::fromHsv((i * 47 + 180) % 360, 160, 160));
        painter.drawEllipse(QPoint(size.width() / 2, size.height() / 2), size.height() / 3, size.height() / 3);
        painter.end();
        const QString path = folder + QStringLiteral("/photo%1.jpg").arg(i);
        if (!image.save(path, "JPG", 90)) {
            std::printf("could not write %s\n", qPrintable(path));
            return {};
        }
        paths << path;
    }
    return paths;
}

struct LoadTimes
{
    double firstMs = 0;
    double reloadMs = 0;
};

LoadTimes timeLoads(int count)
{
    LoadTimes best{1e12, 1e12};
    for (int round = 0; round < 3; ++round) {
        Host host;
        ImageListGraphicsView view;
        view.resize(760, 600);
        QObject::connect(&view, &ImageListGraphicsView::selectionChanged, &view, [&] { host.recount(view); });
        const auto first = host.build(count, 50, {});
        QElapsedTimer timer;
        timer.start();
        view.loadPhotos(first);
        best.firstMs = qMin(best.firstMs, timer.nsecsElapsed() / 1e6);
        if (host.m_shownCount != count) {
            std::printf("  wrong count shown: %d of %d\n", host.m_shownCount, count);
        }
        // The host returns to the event loop between two fills, where the scene indexes its items.
        QCoreApplication::processEvents();
        const auto second = host.build(count, 50, {});
        timer.restart();
        view.loadPhotos(second);
        best.reloadMs = qMin(best.reloadMs, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void loadScaling()
{
    std::printf("loadPhotos, all ticked, host recounting on every selectionChanged (best of 3):\n");
    const LoadTimes small = timeLoads(1000);
    const LoadTimes large = timeLoads(10000);
    std::printf("  1 000 photos:  load %8.2f ms, reload %8.2f ms\n", small.firstMs, small.reloadMs);
    std::printf("  10 000 photos: load %8.2f ms, reload %8.2f ms\n", large.firstMs, large.reloadMs);
    std::printf("  10 000 / 1 000: load %.2fx, reload %.2fx (goal <= 12x)\n", large.firstMs / small.firstMs,
                large.reloadMs / small.reloadMs);
}

// Scrolls a page at a time through 10 000 photos; returns how far the resident size rose above
// the one after the first screen (KiB). Without pictures every cell keeps the stand-in picture.
long scrollThrough(const QStringList &paths, const char *what)
{
    Host host;
    ImageListGraphicsView view;
    view.resize(760, 600);
    view.show();
    view.loadPhotos(host.build(10000, 50, paths));
    if (!PhotoGridBench::WaitUntil([&] { return PhotoGridBench::VisibleLoaded(view); }, 30000)) {
        std::printf("  first screen did not complete\n");
    }
    const long firstScreen = PhotoGridBench::ResidentKiB();
    long highest = firstScreen;
    QScrollBar *bar = view.verticalScrollBar();
    int pages = 0;
    QElapsedTimer timer;
    timer.start();
    while (bar->value() < bar->maximum()) {
        bar->setValue(qMin(bar->maximum(), bar->value() + bar->pageStep()));
        if (!PhotoGridBench::WaitUntil([&] { return PhotoGridBench::VisibleLoaded(view); }, 30000)) {
            std::printf("  page %d did not complete\n", pages);
            break;
        }
        ++pages;
        highest = qMax(highest, PhotoGridBench::ResidentKiB());
    }
    std::printf("  %s: %d pages in %.1f s, resident after the first screen %ld KiB, highest %ld KiB (+%ld KiB),"
                " thumbnails held at the end %d\n",
                what, pages, timer.elapsed() / 1000.0, firstScreen, highest, highest - firstScreen,
                view.thumbnailCount());
    return highest - firstScreen;
}

long capKiB()
{
    const int side = g_bIsCurrent4k ? 220 : 110;
    return static_cast<long>(ImageListGraphicsView::kThumbnailCap) * side * side * 4 / 1024;
}

void scrollingMemory(const QString &folder)
{
    const QStringList paths = writeJpegs(folder, 40, QSize(320, 240));
    if (paths.isEmpty()) {
        return;
    }
    std::printf("Scrolling through 10 000 photos (thumbnail cap %d thumbnails = %ld KiB):\n",
                ImageListGraphicsView::kThumbnailCap, capKiB());
    const long withPictures = scrollThrough(paths, "with thumbnails");
    std::printf("  goal highest <= first screen + cap: %s (+%ld KiB against %ld KiB)\n",
                withPictures <= capKiB() ? "met" : "missed", withPictures, capKiB());
    std::fflush(stdout);
    // The same scrolling without pictures, in a fresh process: what the grid itself adds.
    QProcess bare;
    bare.setProcessChannelMode(QProcess::ForwardedChannels);
    bare.start(QCoreApplication::applicationFilePath(), {QStringLiteral("scroll-bare")});
    bare.waitForFinished(120000);
}

void largePictures(const QString &folder)
{
    QElapsedTimer writing;
    writing.start();
    const QStringList paths = writeJpegs(folder, 12, QSize(4000, 3000));
    if (paths.isEmpty()) {
        return;
    }
    std::printf("4000 x 3000 JPEGs (%d written in %.1f s, %lld KiB each):\n", paths.size(), writing.elapsed() / 1000.0,
                QFile(paths.first()).size() / 1024);
    Host host;
    ImageListGraphicsView view;
    view.resize(760, 600);
    view.show();
    QElapsedTimer timer;
    timer.start();
    view.loadPhotos(host.build(240, 50, paths));
    if (!PhotoGridBench::WaitUntil([&] { return PhotoGridBench::VisibleLoaded(view); }, 60000)) {
        std::printf("  first viewport did not complete\n");
        return;
    }
    const double firstViewportMs = timer.nsecsElapsed() / 1e6;
    int visibleCells = 0;
    const QList<QGraphicsItem *> items = view.scene()->items(view.mapToScene(view.viewport()->rect()).boundingRect());
    for (QGraphicsItem *item : items) {
        visibleCells += qgraphicsitem_cast<ImageGraphicsItem *>(item) ? 1 : 0;
    }
    int loaded = 0;
    QObject::connect(view.loader(), &ImageItemLoader::imageLoadFinished, &view, [&] { ++loaded; });
    QScrollBar *bar = view.verticalScrollBar();
    timer.restart();
    while (bar->value() < bar->maximum()) {
        bar->setValue(qMin(bar->maximum(), bar->value() + bar->pageStep()));
        if (!PhotoGridBench::WaitUntil([&] { return PhotoGridBench::VisibleLoaded(view); }, 60000)) {
            break;
        }
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("  first viewport (%d cells) complete after %.1f ms\n", visibleCells, firstViewportMs);
    std::printf("  scrolling on: %d thumbnails in %.2f s, %.1f thumbnails/s\n", loaded, seconds, loaded / seconds);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    g_bIsCurrent4k = false;
    gSkin.SetFontName(QStringLiteral("Avenir"));
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    gSkin.SetImagePathEx(QStringLiteral(":/Resources_2k/"));
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::printf("no temporary folder\n");
        return 1;
    }
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() || only == QLatin1String("load")) {
        loadScaling();
    }
    if (only.isEmpty() || only == QLatin1String("scroll")) {
        scrollingMemory(folder.path());
    }
    if (only == QLatin1String("scroll-bare")) {
        scrollThrough({}, "cells without pictures (fresh process)");
    }
    if (only.isEmpty() || only == QLatin1String("large")) {
        largePictures(folder.path());
    }
    return 0;
}
