// Photo viewer page benchmark (run it on a Release build): 2 000 attachments over 100 days and
// 20 000 over 1 000 days, all naming one small picture file. Times construction, one scroll step,
// picking the last day and select-all (off, then on), each the median of three runs, and counts
// the thumbnails made. Goal: the larger case costs at most 12 times the smaller, and only the
// thumbnails of the first fill and the steps are made.

#include "ViewerBench.h"

#include "CommonControl/ZmStyleComboBox.h"
#include "CommonControl/ZmStyleScrollArea.h"
#include "CommonModule/RecordViewers/PhotoView.h"

#include <QCheckBox>
#include <QDate>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct Figures
{
    std::vector<qint64> construct, step, pick, selectAll;
    int tiles = 0;
};

QList<PHOTO_INFO> Records(int count, int days, const QString &picture)
{
    QList<PHOTO_INFO> list;
    const QDate last(2024, 12, 31);
    for (int i = 0; i < count; ++i) {
        PHOTO_INFO record;
        record.strPath = picture;
        record.strDate = last.addDays(-(i % days)).toString(QStringLiteral("yyyy-MM-dd"));
        list.append(record);
    }
    return list;
}

void RunOnce(int count, int days, const QString &picture, Figures &figures)
{
    QList<PHOTO_INFO> list = Records(count, days, picture);
    QElapsedTimer timer;
    timer.start();
    auto view = std::make_unique<PhotoView>(1, &list);
    figures.construct.push_back(timer.nsecsElapsed());
    view->resize(802, 590);
    view->show();
    ViewerBench::Settle();

    timer.restart();
    emit view->findChild<ZmStyleScrollArea *>()->signalScrollPoint(0, -270);
    figures.step.push_back(timer.nsecsElapsed());

    auto *combo = view->findChild<ZmStyleComboBox *>(QStringLiteral("comboBox"));
    timer.restart();
    combo->setCurrentIndex(combo->count() - 1);
    figures.pick.push_back(timer.nsecsElapsed());
    combo->setCurrentIndex(0);

    auto *selectAll = view->findChild<QCheckBox *>(QStringLiteral("checkBox_selectAll"));
    timer.restart();
    selectAll->click();
    selectAll->click();
    figures.selectAll.push_back(timer.nsecsElapsed());
    figures.tiles = int(std::count_if(list.begin(), list.end(), [](const PHOTO_INFO &r) { return r.bHasTile; }));
}

Figures Run(int count, int days, const QString &picture)
{
    Figures figures;
    for (int run = 0; run < 3; ++run) {
        RunOnce(count, days, picture, figures);
    }
    std::printf("%6d records over %4d days: construction %8.2f ms, scroll step %7.2f ms, day pick %7.2f ms, "
                "select-all %8.2f ms, thumbnails made %d\n",
                count, days, ViewerBench::MedianMs(figures.construct), ViewerBench::MedianMs(figures.step),
                ViewerBench::MedianMs(figures.pick), ViewerBench::MedianMs(figures.selectAll), figures.tiles);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    ViewerBench::PrepareEnvironment();
    QApplication app(argc, argv);
    ViewerBench::SetUpSkin();
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("photo.jpg"));
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    image.save(picture);

    const Figures small = Run(2000, 100, picture);
    const Figures large = Run(20000, 1000, picture);
    const auto ratio = [](const std::vector<qint64> &a, const std::vector<qint64> &b) {
        return ViewerBench::MedianMs(b) / ViewerBench::MedianMs(a);
    };
    std::printf(
        "large / small: construction %.1fx, scroll step %.1fx, day pick %.1fx, select-all %.1fx (goal <= 12x)\n",
        ratio(small.construct, large.construct), ratio(small.step, large.step), ratio(small.pick, large.pick),
        ratio(small.selectAll, large.selectAll));
    return 0;
}
