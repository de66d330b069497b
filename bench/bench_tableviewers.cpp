// Record table benchmark: the call history and Safari history tables of the result browser with
// 1 000 and 100 000 records, offscreen at the browser pane's size.
//
// - open: construct the viewer, fill it (LoadStartData), show it and let it lay out; the ratio
//   100 000 / 1 000 shows how much of opening grows with the list (only the row count should).
// - page scroll: one page down from the top; drag: the scroll bar set to its end in one step.
// - row click and header click at 100 000 rows: a user click on row 0's box and on the header box,
//   up to the viewer's report (goal for a row click: under 16 ms).
// Every figure is the median of seven runs, each on a fresh viewer.

#include "ToolkitTestSkin.h"

#include "CommonControl/ZmStyleCheckBoxDH.h"
#include "CommonControl/ZmStyleCheckBoxSubImageWidget.h"
#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "CommonControl/ZmStyleTableWidget.h"
#include "CommonModule/RecordViewers/CallLogView.h"
#include "CommonModule/RecordViewers/SafariHistory.h"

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

QList<CALL_LOG_SESSION> calls(int count)
{
    QList<CALL_LOG_SESSION> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        CALL_LOG_SESSION call;
        call.nID = quint64(i) + 1;
        call.strContactName = QStringLiteral("Caller %1").arg(i);
        call.strPhoneNumber = QStringLiteral("+49 30 %1").arg(i, 7, 10, QLatin1Char('0'));
        call.strDate = QStringLiteral("03/14/2024 09:26:53");
        call.strDuration = QStringLiteral("00:01:05");
        call.nCallType = i % 3;
        list << call;
    }
    return list;
}

QList<STSafariHistoryData> history(int count)
{
    QList<STSafariHistoryData> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        STSafariHistoryData entry;
        entry.nID = quint64(i) + 1;
        entry.strTitle = QStringLiteral("Page %1").arg(i);
        entry.strURL = QStringLiteral("https://example.org/%1").arg(i);
        list << entry;
    }
    return list;
}

using Factory = std::function<std::unique_ptr<ZmRecordTableView>()>;

void settle()
{
    QApplication::processEvents();
}

std::unique_ptr<ZmRecordTableView> open(const Factory &make)
{
    std::unique_ptr<ZmRecordTableView> view = make();
    view->resize(667, 492);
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

// Milliseconds of step, the median of kRuns runs, each on a viewer that prepare left ready.
double timeIt(const Factory &make, const std::function<void(ZmRecordTableView &)> &prepare,
              const std::function<void(ZmRecordTableView &)> &step)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        std::unique_ptr<ZmRecordTableView> view = open(make);
        prepare(*view);
        QElapsedTimer timer;
        timer.start();
        step(*view);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

double timeOpen(const Factory &make)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<ZmRecordTableView> view = open(make);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return median(times);
}

QScrollBar *bar(ZmRecordTableView &view)
{
    return view.findChild<ZmStyleTableWidget *>()->verticalScrollBar();
}

void clickImage(QWidget *box)
{
    auto *image = box->findChild<ZmStyleCheckBoxSubImageWidget *>(QStringLiteral("widgetCheckBoxButton"));
    const QPoint at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, image->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(image, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, image->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(image, &release);
}

void clickRow(ZmRecordTableView &view)
{
    auto *table = view.findChild<ZmStyleTableWidget *>();
    clickImage(table->cellWidget(0, 0));
}

void clickHeader(ZmRecordTableView &view)
{
    auto *table = view.findChild<ZmStyleTableWidget *>();
    const auto boxes = table->findChildren<ZmStyleCheckBoxDH *>(QString(), Qt::FindDirectChildrenOnly);
    clickImage(boxes.first());
}

void report(const char *name, const std::function<Factory(int)> &factoryFor)
{
    const Factory small = factoryFor(1000);
    const Factory large = factoryFor(100000);
    const double openSmall = timeOpen(small);
    const double openLarge = timeOpen(large);
    const auto nothing = [](ZmRecordTableView &) {};
    const double page = timeIt(large, nothing, [](ZmRecordTableView &v) {
        bar(v)->setValue(bar(v)->pageStep());
        settle();
    });
    const double drag = timeIt(large, nothing, [](ZmRecordTableView &v) {
        bar(v)->setValue(bar(v)->maximum());
        settle();
    });
    const double row = timeIt(large, nothing, [](ZmRecordTableView &v) { clickRow(v); });
    const double header = timeIt(large, nothing, [](ZmRecordTableView &v) { clickHeader(v); });
    std::printf("%-15s open 1000 %7.2f ms  open 100000 %7.2f ms  ratio %5.2f (goal <= 2)\n", name, openSmall, openLarge,
                openLarge / openSmall);
    std::printf("%-15s page scroll %6.2f ms  drag to end %6.2f ms  ratio %5.2f (goal <= 2)\n", name, page, drag,
                drag / page);
    std::printf("%-15s row click %6.2f ms (goal < 16)  header click %6.2f ms   at 100000 rows\n", name, row, header);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    SetUpTestSkin();

    report("call history", [](int count) -> Factory {
        auto list = std::make_shared<QList<CALL_LOG_SESSION>>(calls(count));
        return [list] { return std::unique_ptr<ZmRecordTableView>(new CallLogView(1, list.get(), nullptr)); };
    });
    report("Safari history", [](int count) -> Factory {
        auto list = std::make_shared<QList<STSafariHistoryData>>(history(count));
        return [list] { return std::unique_ptr<ZmRecordTableView>(new SafariHistory(1, list.get(), nullptr)); };
    });
    return 0;
}
