// Safari cache table benchmark, offscreen at the browser pane's size.
//
// - first fill: construct the viewer over 100 sites and over 10 000 sites (10 entries each, so
//   100 000 entries), fill it (LoadStartData), show it and let it lay out; ratio goal <= 2.
// - opening a site: a user click on the name of the first site (table at the top) and of the last
//   site (table scrolled to the end) of the 10 000, up to its entries shown; ratio goal <= 2.
// Every figure is the median of seven runs, each on a fresh viewer.

#include "ToolkitTestSkin.h"

#include "CommonControl/ZmStyleTableWidget.h"
#include "CommonModule/RecordViewers/SafariCache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

const int kRuns = 7;
const int kEntriesPerSite = 10;

QList<STSafariCacheSession> sites(int count)
{
    QList<STSafariCacheSession> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        STSafariCacheSession site;
        site.nID = quint64(i) + 1;
        site.strSiteName = QStringLiteral("site%1.example.org").arg(i);
        for (int j = 0; j < kEntriesPerSite; ++j) {
            STCacheData entry;
            entry.strURL = QStringLiteral("https://site%1.example.org/asset/%2").arg(i).arg(j);
            entry.nSize = 100 + j;
            site.obLCacheData << entry;
            site.nSize += entry.nSize;
        }
        list << site;
    }
    return list;
}

void settle()
{
    QApplication::processEvents();
}

std::unique_ptr<SafariCache> open(QList<STSafariCacheSession> *list)
{
    std::unique_ptr<SafariCache> view(new SafariCache(1, list, nullptr));
    view->resize(655, 494);
    view->LoadStartData();
    view->show();
    settle();
    return view;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timeOpen(QList<STSafariCacheSession> *list)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<SafariCache> view = open(list);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

void clickName(QTableWidget *table, int row)
{
    const QPoint at = table->visualRect(table->model()->index(row, 2)).center();
    QWidget *viewport = table->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    settle();
}

// Milliseconds to open site `site`, the median of kRuns runs on fresh viewers; false in opened
// when the click did not open the site.
double timeOpenSite(QList<STSafariCacheSession> *list, int site, bool toEnd, bool &opened)
{
    std::vector<double> times;
    opened = true;
    for (int run = 0; run < kRuns; ++run) {
        std::unique_ptr<SafariCache> view = open(list);
        auto *table = view->findChild<ZmStyleTableWidget *>();
        if (toEnd) {
            table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
            settle();
        }
        const int row = view->FindInsertCachesPageHeaderRowNo(site);
        QElapsedTimer timer;
        timer.start();
        clickName(table, row);
        times.push_back(timer.nsecsElapsed() / 1e6);
        opened = opened && table->item(row, 1) && table->item(row, 1)->text() == QLatin1String("1");
    }
    return median(times);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    SetUpTestSkin();

    QList<STSafariCacheSession> small = sites(100);
    QList<STSafariCacheSession> large = sites(10000);
    const double fillSmall = timeOpen(&small);
    const double fillLarge = timeOpen(&large);
    bool firstOpened = false;
    bool lastOpened = false;
    const double first = timeOpenSite(&large, 0, false, firstOpened);
    const double last = timeOpenSite(&large, large.size() - 1, true, lastOpened);
    std::printf("Safari cache first fill   100 sites %7.2f ms  10000 sites/100000 entries %7.2f ms  ratio %5.2f "
                "(goal <= 2)\n",
                fillSmall, fillLarge, fillLarge / fillSmall);
    std::printf("Safari cache open site    first %7.2f ms  last %7.2f ms  ratio %5.2f (goal <= 2)%s\n", first, last,
                last / first, firstOpened && lastOpened ? "" : "  (a click did not open its site)");
    return 0;
}
