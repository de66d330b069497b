// Chat viewer benchmark: the message viewer on generated records, offscreen, in one run.
//
// - Opening a conversation of 50 000 messages against one of 20: only the newest page is built, and
//   the viewer reads the records where they are.
// - Opening a list of 100 000 conversations against one of 1 000: the table counts every row but
//   builds only the first 51.
// - Loading the 100th older page of a conversation against loading the first older page: a page
//   added at the top moves one widget, the stack of the pages below it, not each of them.
// - Dragging the scroll bar of a list of 100 000 conversations from the top to the end against one
//   page step down from the top: the drag builds the rows it lands on, not every row it passes
//   over; the rise of the resident memory over the drag is printed too.
// Each figure is the median of the runs (7 opens, 9 pagings); an open is timed from building the
// viewer to the end of its first layout, a page from the arrival at the top to the end of the
// relayout that keeps the view in place.
//
//   bench_chatviewers [conversation|list|page|drag [conversations]]   only the figures whose name is
//   given (for profiling); the drag's list may be given another length

#include "CommonModule/ChatViewers/MessageView.h"
#include "ViewerBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

using ViewerBench::MedianMs;
using ViewerBench::Settle;

const QString kDate = QStringLiteral("03/14/2024 09:26:53");

SMS_SESSION Conversation(quint64 id, int messages)
{
    SMS_SESSION session;
    session.nID = id;
    session.strAddress = QStringLiteral("+1555%1").arg(id, 7, 10, QLatin1Char('0'));
    session.strContactName = QStringLiteral("Contact %1").arg(id);
    for (int n = 0; n < messages; ++n) {
        SMS_MESSAGE message;
        message.strText = QStringLiteral("Message %1 of conversation %2, a line of ordinary length").arg(n).arg(id);
        message.bIsFromMe = n % 3 == 0;
        message.strDate = kDate;
        session.obLMessages.append(message);
    }
    return session;
}

// The right pane of the result browser with the viewer built, filled and shown in it.
struct Browser
{
    QWidget window;
    QWidget *pane = new QWidget(&window);
    MessageView *view = nullptr;

    Browser()
    {
        auto *outer = new QHBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(pane);
        new QHBoxLayout(pane);
        window.setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
        window.resize(800, 560);
        window.show();
        Settle();
    }

    void Open(QList<SMS_SESSION> *list)
    {
        view = new MessageView(1, list, pane);
        view->setGeometry(pane->rect());
        pane->layout()->addWidget(view);
        view->LoadStartData();
        view->show();
        Settle();
    }
};

double OpenMs(QList<SMS_SESSION> *list, int runs)
{
    std::vector<qint64> times;
    for (int run = 0; run < runs; ++run) {
        Browser browser;
        QElapsedTimer clock;
        clock.start();
        browser.Open(list);
        times.push_back(clock.nsecsElapsed());
    }
    return MedianMs(times);
}

// The time of each arrival at the top of the pane, 1 to pages, each the median over the runs.
std::vector<double> PageMs(QList<SMS_SESSION> *list, int pages, int runs)
{
    std::vector<std::vector<qint64>> times(pages);
    for (int run = 0; run < runs; ++run) {
        Browser browser;
        browser.Open(list);
        QScrollBar *bar = browser.view->findChild<QScrollArea *>(QStringLiteral("table_Detail"))->verticalScrollBar();
        for (int page = 0; page < pages; ++page) {
            QElapsedTimer clock;
            clock.start();
            bar->setValue(0);
            Settle();
            times[page].push_back(clock.nsecsElapsed());
            if (bar->value() == 0) {
                std::fprintf(stderr, "page %d: the view did not stay on the message at the top\n", page + 1);
            }
        }
    }
    std::vector<double> medians;
    for (const std::vector<qint64> &page : times) {
        medians.push_back(MedianMs(page));
    }
    return medians;
}

// The resident memory of this process, in bytes.
qint64 ResidentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

struct ScrollFigures
{
    double ms;
    double risenMb;
};

// One move of the conversation table's scroll bar in a freshly opened viewer, made by move: the
// median time to the end of its relayout and painting, and the largest rise of resident memory.
ScrollFigures ScrollMs(QList<SMS_SESSION> *list, int runs, const std::function<void(QScrollBar *)> &move)
{
    std::vector<qint64> times;
    qint64 risen = 0;
    for (int run = 0; run < runs; ++run) {
        Browser browser;
        browser.Open(list);
        QScrollBar *bar = browser.view->findChild<QTableWidget *>(QStringLiteral("table_Rough"))->verticalScrollBar();
        const qint64 before = ResidentBytes();
        QElapsedTimer clock;
        clock.start();
        move(bar);
        Settle();
        times.push_back(clock.nsecsElapsed());
        risen = std::max(risen, ResidentBytes() - before);
    }
    return {MedianMs(times), risen / 1048576.0};
}

} // namespace

int main(int argc, char **argv)
{
    ViewerBench::PrepareEnvironment();
    QApplication app(argc, argv);
    ViewerBench::SetUpSkin();

    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto wanted = [&only](const char *name) { return only.isEmpty() || only == QLatin1String(name); };

    QList<SMS_SESSION> short20{Conversation(1, 20)};
    // A warm-up, so that fonts, pictures and styles are loaded before anything is timed.
    OpenMs(&short20, 2);

    if (wanted("conversation")) {
        QList<SMS_SESSION> long50k{Conversation(1, 50000)};
        const double open20 = OpenMs(&short20, 7);
        const double open50k = OpenMs(&long50k, 7);
        std::printf("open a conversation of 20 messages      %8.2f ms\n", open20);
        std::printf("open a conversation of 50 000 messages  %8.2f ms   ratio %.2f (at most 2)\n", open50k,
                    open50k / open20);
    }

    if (wanted("list")) {
        QList<SMS_SESSION> list1k;
        QList<SMS_SESSION> list100k;
        for (int i = 0; i < 100000; ++i) {
            list100k.append(Conversation(quint64(i) + 1, 2));
            if (i < 1000) {
                list1k.append(list100k.last());
            }
        }
        const double open1k = OpenMs(&list1k, 7);
        const double open100k = OpenMs(&list100k, 7);
        std::printf("open a list of 1 000 conversations      %8.2f ms\n", open1k);
        std::printf("open a list of 100 000 conversations    %8.2f ms   ratio %.2f (at most 2)\n", open100k,
                    open100k / open1k);
    }

    if (wanted("page")) {
        QList<SMS_SESSION> paged{Conversation(1, 20 * 101)};
        const std::vector<double> pages = PageMs(&paged, 100, 9);
        std::printf("load the 1st older page                 %8.2f ms\n", pages.front());
        std::printf("load the 100th older page               %8.2f ms   ratio %.2f (at most 1.3)\n", pages.back(),
                    pages.back() / pages.front());
    }
    if (wanted("drag")) {
        const int length = argc > 2 ? std::max(1000, QString::fromLocal8Bit(argv[2]).toInt()) : 100000;
        QList<SMS_SESSION> list;
        for (int i = 0; i < length; ++i) {
            list.append(Conversation(quint64(i) + 1, 2));
        }
        const ScrollFigures step = ScrollMs(
            &list, 7, [](QScrollBar *bar) { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); });
        // A drag released at the end: the scroll bar jumps there.
        const ScrollFigures drag = ScrollMs(&list, length > 20000 ? 5 : 7, [](QScrollBar *bar) {
            bar->setSliderDown(true);
            bar->setSliderPosition(bar->maximum());
            bar->setSliderDown(false);
        });
        const QString name = length == 100000 ? QStringLiteral("100 000") : QString::number(length);
        std::printf("one page step down from the top         %8.2f ms   resident memory +%.1f MB\n", step.ms,
                    step.risenMb);
        std::printf("drag to the end of %s conversations %8.2f ms   ratio %.2f (at most 2)   resident memory +%.1f "
                    "MB (at most 10)\n",
                    qPrintable(name), drag.ms, drag.ms / step.ms, drag.risenMb);
    }
    return 0;
}
