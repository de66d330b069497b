// Photo page benchmark, on generated photos (run it on a Release build).
//
// - InitData of the photo page with 1 000 and 10 000 photos, 50 a day, all ticked, after
//   RefreshCheckBoxInit as the result browser calls them. Goal: 10 000 cost at most 12 times
//   1 000. Every time is the best of three pages.
// - Memory while scrolling the page's grid a page at a time through 10 000 photos (small JPEGs),
//   each page waited for until its thumbnails are in: the resident size after the first screen,
//   the highest seen while scrolling, and the grid's thumbnail cap in bytes. Goal: highest <=
//   first screen + cap.

#include "CommonModule/RecordViewers/CImageShowWid.h"
#include "PhotoGridBench.h"

#include "Global_Class/Records.h"
#include "Photos/ImageGraphicsItem.h"
#include "Photos/ImageListGraphicsView.h"
#include "UI_Framework/CSkin.h"

#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

QList<PHOTO_INFO> photos(int count, const QStringList &paths)
{
    QList<PHOTO_INFO> list;
    for (int i = 0; i < count; ++i) {
        PHOTO_INFO photo;
        photo.strPath = paths.isEmpty() ? QString() : paths[i % paths.size()];
        photo.llSize = 100000 + i;
        photo.bIsChecked = true;
        // Newest first, as the scan keeps the list.
        photo.strDate = QDate(2030, 1, 1).addDays(-(i / 50)).toString(QStringLiteral("yyyy-MM-dd"));
        list.append(photo);
    }
    return list;
}

double timeInitData(int count)
{
    double best = 1e12;
    for (int round = 0; round < 3; ++round) {
        QList<PHOTO_INFO> list = photos(count, {});
        CImageShowWid page(1, &list, nullptr);
        page.resize(760, 560);
        page.RefreshCheckBoxInit(true);
        QElapsedTimer timer;
        timer.start();
        page.InitData();
        best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

void scrollThrough()
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 50; ++i) {
        QImage image(QSize(320, 240), QImage::Format_RGB32);
        image.fill(QColor::fromHsv((i * 47) % 360, 120, 230));
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
        image.save(path, "JPG", 90);
        paths << path;
    }
    QList<PHOTO_INFO> list = photos(10000, paths);
    CImageShowWid page(1, &list, nullptr);
    page.resize(760, 560);
    page.show();
    page.RefreshCheckBoxInit(true);
    page.InitData();
    auto *view = page.findChild<ImageListGraphicsView *>(QStringLiteral("graphicsView"));
    if (!PhotoGridBench::WaitUntil([&] { return PhotoGridBench::VisibleLoaded(*view); }, 30000)) {
        std::printf("  first screen did not complete\n");
    }
    const long firstScreen = PhotoGridBench::ResidentKiB();
    long highest = firstScreen;
    QScrollBar *bar = view->verticalScrollBar();
    while (bar->value() < bar->maximum()) {
        bar->setValue(qMin(bar->maximum(), bar->value() + bar->pageStep()));
        if (!PhotoGridBench::WaitUntil([&] { return PhotoGridBench::VisibleLoaded(*view); }, 30000)) {
            std::printf("  a page did not complete\n");
            break;
        }
        highest = qMax(highest, PhotoGridBench::ResidentKiB());
    }
    // Thumbnails are held at 110 px square, 4 bytes a pixel.
    const long capKiB = ImageListGraphicsView::kThumbnailCap * 110L * 110L * 4L / 1024L;
    std::printf("scrolling through 10 000 photos: first screen %ld KiB, highest %ld KiB (+%ld KiB), "
                "thumbnails held %d, cap %ld KiB (goal: rise <= cap)\n",
                firstScreen, highest, highest - firstScreen, view->thumbnailCount(), capKiB);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    gSkin.SetImagePathEx(QStringLiteral(":/Resources_2k/"));
    std::printf("InitData after RefreshCheckBoxInit, all ticked, 50 a day (best of 3):\n");
    const double small = timeInitData(1000);
    const double large = timeInitData(10000);
    std::printf("  1 000 photos:  %8.2f ms\n  10 000 photos: %8.2f ms\n  10 000 / 1 000: %.2fx (goal <= 12x)\n", small,
                large, large / small);
    scrollThrough();
    return 0;
}
