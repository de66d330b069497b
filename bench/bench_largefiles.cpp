// Large-file list benchmark: the large-file page (page 24) with 2 000 and 20 000 files, offscreen at
// the page's own size.
//
// - load: SetLargeFilesList and initCheckBox, as the quick-cleanup model calls them after a scan.
// - lock: the longest time a thread writing the scan lists waited for their lock during that load
//   (the scan's worker writes them under the same lock). Goal: at most 10 ms at 20 000 files.
// - filter: the type ".MOV" with a threshold of 10 MB, as a click on the search button runs it.
// - scroll: the table painted page by page from the top to the end, once with an empty picture
//   cache and once more; the second scroll should read no thumbnail file.
// Goal: every figure at 20 000 files costs at most 12 times its figure at 2 000 files.
// Every figure is the median of five runs, each on a fresh page.

#include "CommonControl/CheckBoxDelegate.h"
#include "Global_Class/GlobalData.h"
#include "Global_Class/Records.h"
#include "OneKeyClear/LargeFilesCleanView.h"
#include "StartUp.h"
#include "UI_Framework/FontSubstitution.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPixmapCache>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int kRuns = 5;
const int kThumbnails = 40;
const char *const kTypes[] = {".MOV", ".MP4", ".mov", ".MP3", ".ZIP", ".pak"};

QList<ScanResultInfo> files(int count, const QString &thumbnails)
{
    QList<ScanResultInfo> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        ScanResultInfo item;
        item.strName = QStringLiteral("file %1%2").arg(i).arg(QLatin1String(kTypes[i % 6]));
        item.strPath = QStringLiteral("/Media/%1/%2").arg(i % 50).arg(item.strName);
        item.llSize = qint64(i % 97 + 1) * 1024 * 1024 + i;
        // Every fifth file has a picture of its own; the pictures are shared by many files.
        if (i % 5 == 0) {
            item.strThumbPath = QStringLiteral("%1/t%2.png").arg(thumbnails).arg(i % kThumbnails);
        }
        list.append(item);
    }
    return list;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// Takes the list lock over and over, as a scan's worker does for each record it adds, and keeps
// the longest wait for it.
class ListWriter
{
public:
    ListWriter()
        : m_thread(QThread::create([this] { run(); }))
    {
        m_thread->start();
    }
    ~ListWriter()
    {
        m_stop = true;
        m_thread->wait();
    }
    double longestWaitMs() const { return m_longestNs / 1e6; }

private:
    void run()
    {
        while (!m_stop) {
            QElapsedTimer waited;
            waited.start();
            {
                QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
                m_longestNs = std::max<qint64>(m_longestNs, waited.nsecsElapsed());
            }
            QThread::usleep(100);
        }
    }

    std::atomic_bool m_stop{false};
    std::atomic<qint64> m_longestNs{0};
    const std::unique_ptr<QThread> m_thread;
};

// Paints the whole table, one page at a time, from the top.
void scrollThrough(QTableView *table)
{
    QScrollBar *bar = table->verticalScrollBar();
    bar->setValue(0);
    table->viewport()->repaint();
    while (bar->value() < bar->maximum()) {
        bar->setValue(bar->value() + bar->pageStep());
        table->viewport()->repaint();
    }
}

struct Figures
{
    double load = 0;
    double lockWait = 0;
    double filter = 0;
    double firstScroll = 0;
    double secondScroll = 0;
    int secondScrollReads = 0;
};

Figures measure(int count, const QString &thumbnails)
{
    std::vector<double> load;
    std::vector<double> lockWait;
    std::vector<double> filter;
    std::vector<double> first;
    std::vector<double> second;
    int secondReads = 0;
    for (int run = 0; run < kRuns; ++run) {
        QList<ScanResultInfo> list = files(count, thumbnails);
        QPixmapCache::clear();
        LargeFilesCleanView page;
        page.resize(863, 610);
        page.show();
        QApplication::processEvents();

        QElapsedTimer timer;
        {
            ListWriter writer;
            timer.start();
            page.SetLargeFilesList(&list);
            page.initCheckBox();
            QApplication::processEvents();
            load.push_back(elapsedMs(timer));
            lockWait.push_back(writer.longestWaitMs());
        }

        auto *delegate = qobject_cast<CheckBoxDelegate *>(page.Table()->itemDelegate());
        timer.restart();
        scrollThrough(page.Table());
        first.push_back(elapsedMs(timer));
        const int readsAfterFirst = delegate->ThumbnailReads();
        timer.restart();
        scrollThrough(page.Table());
        second.push_back(elapsedMs(timer));
        secondReads = std::max(secondReads, delegate->ThumbnailReads() - readsAfterFirst);

        auto *combo = page.findChild<QComboBox *>(QStringLiteral("comboBox"));
        combo->setCurrentIndex(combo->findText(QStringLiteral(".MOV")));
        page.findChild<QLineEdit *>(QStringLiteral("lineEdit_size"))->setText(QStringLiteral("10"));
        timer.restart();
        page.filterSizeSlot();
        QApplication::processEvents();
        filter.push_back(elapsedMs(timer));
    }
    return {median(load), median(lockWait), median(filter), median(first), median(second), secondReads};
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    InitSkinDefaults();
    // The page's debug line would swamp the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    QTemporaryDir dir;
    for (int i = 0; i < kThumbnails; ++i) {
        QImage picture(160, 120, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 9 % 360, 160, 220));
        picture.save(dir.filePath(QStringLiteral("t%1.png").arg(i)));
    }

    const Figures small = measure(2000, dir.path());
    const Figures large = measure(20000, dir.path());
    std::printf("large-file page, median of %d runs, milliseconds\n", kRuns);
    std::printf("%-26s %10s %10s %8s\n", "", "2 000", "20 000", "ratio");
    const struct
    {
        const char *name;
        double small;
        double large;
    } rows[] = {{"load (list + initCheckBox)", small.load, large.load},
                {"filter (.MOV, > 10 MB)", small.filter, large.filter},
                {"first full scroll", small.firstScroll, large.firstScroll},
                {"second full scroll", small.secondScroll, large.secondScroll}};
    bool met = true;
    for (const auto &row : rows) {
        const double ratio = row.small > 0 ? row.large / row.small : 0;
        met = met && ratio <= 12;
        std::printf("%-26s %10.1f %10.1f %7.1fx\n", row.name, row.small, row.large, ratio);
    }
    std::printf("longest wait of a list writer during the load: %.2f ms (2 000), %.2f ms (20 000); goal <= 10 ms: %s\n",
                small.lockWait, large.lockWait, large.lockWait <= 10 ? "met" : "NOT met");
    std::printf("thumbnail files read by a second scroll: %d (2 000), %d (20 000)\n", small.secondScrollReads,
                large.secondScrollReads);
    met = met && small.secondScrollReads == 0 && large.secondScrollReads == 0;
    std::printf("goal (20 000 at most 12x 2 000, no reads on a second scroll): %s\n", met ? "met" : "NOT met");
    return 0;
}
