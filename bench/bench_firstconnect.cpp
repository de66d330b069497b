// First-connection benchmark (run it on a Release build): the real main window waits on the
// connection page, then the demo iPhone arrives; timed from the arrival to the quick-cleanup home
// page shown, including the event that shows it (seen by a 1 ms timer's first tick after it). The
// quick-cleanup model builds its pages on this first arrival. Also prints how many of those pages
// hold their form at that point and how long showing every other page once takes afterwards
// (each page's form is in place after that). Each run is a process of its own (this program
// again), so every run is a first connection; prints every run and the medians.

#include "ChildRun.h"
#include "EventWait.h"
#include "MainView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "SimControl.h"
#include "StartUp.h"
#include "UI_Framework/FontSubstitution.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kRuns = 5;

// The demo iPhone, not attached when the program starts.
QByteArray Fixture()
{
    QFile demo(QStringLiteral(ORLIX_SIM_FIXTURES "/demo-iphone.json"));
    if (!demo.open(QIODevice::ReadOnly)) {
        return {};
    }
    QJsonObject fixture = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonObject flags = fixture.value(QStringLiteral("flags")).toObject();
    flags.insert(QStringLiteral("attached"), false);
    fixture.insert(QStringLiteral("flags"), flags);
    return QJsonDocument(fixture).toJson(QJsonDocument::Compact);
}

// Processes events until a 1 ms timer has ticked a few times in a row without a long gap.
void Settle()
{
    QElapsedTimer sinceTick;
    int quiet = 0;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] { quiet = sinceTick.restart() < 5 ? quiet + 1 : 0; });
    sinceTick.start();
    probe.start();
    WaitFor([&] { return quiet >= 20; }, 10000);
}

int FormsBuilt(QStackedWidget *pages)
{
    int built = 0;
    for (int index = 0; index < pages->count(); ++index) {
        if (!pages->widget(index)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty()) {
            ++built;
        }
    }
    return built;
}

// One run in this process: prints "<arrival ms> <forms built> <pages> <show all ms>" or an error,
// returns the exit code.
int RunOnce(int argc, char **argv)
{
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    InitSkinDefaults();
    MainView view;
    view.resize(1100, 720);
    view.show();
    auto *model = view.findChild<ZmOneKeyClearModel *>();
    if (!model) {
        std::fprintf(stderr, "no quick-cleanup model\n");
        return 1;
    }
    Settle();
    if (view.GetCurrentModelIndex() == eOneKeyClearModel) {
        std::fprintf(stderr, "the quick cleanup was shown before the device arrived\n");
        return 1;
    }

    int ticks = 0;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] { ++ticks; });
    QElapsedTimer clock;
    clock.start();
    probe.start();
    SimControl::attach(0);
    QStackedWidget *pages = nullptr;
    const bool shown = WaitFor(
        [&] {
            if (view.GetCurrentModelIndex() != eOneKeyClearModel || !model->PagesBuilt()) {
                return false;
            }
            pages = model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
            return pages && pages->currentIndex() == eOneKeyCleanHome && pages->currentWidget()->isVisible();
        },
        30000);
    // The event that showed the home page is measured by the probe's next tick.
    const int ticksAtShow = ticks;
    WaitFor([&] { return ticks > ticksAtShow; }, 5000);
    const qint64 arrival = clock.elapsed();
    probe.stop();
    if (!shown) {
        std::fprintf(stderr, "the home page of the quick cleanup was not shown\n");
        return 1;
    }
    const int built = FormsBuilt(pages);

    // Every other page shown once, straight on the stack, so that no page hook posts device work.
    Settle();
    clock.restart();
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        QCoreApplication::processEvents();
    }
    pages->setCurrentIndex(eOneKeyCleanHome);
    QCoreApplication::processEvents();
    const qint64 showAll = clock.elapsed();

    std::printf("%lld %d %d %lld\n", static_cast<long long>(arrival), built, pages->count(),
                static_cast<long long>(showAll));
    return 0;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--run") == 0) {
        return RunOnce(argc, argv);
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("detached-demo.json"));
    if (!WriteFixture(path, Fixture())) {
        return 1;
    }
    std::vector<double> arrivals;
    std::vector<double> showAlls;
    for (int run = 0; run < kRuns; ++run) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Each run starts from an empty home of its own, as a first start does.
        const QString home = dir.filePath(QStringLiteral("home%1").arg(run));
        QDir().mkpath(home);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        const QList<QByteArray> figures = RunChild(path, env);
        if (figures.isEmpty()) {
            std::fprintf(stderr, "run %d failed\n", run + 1);
            return 1;
        }
        arrivals.push_back(figures.value(0).toDouble());
        showAlls.push_back(figures.value(3).toDouble());
        std::printf("run %d: arrival to home page %5.0f ms (forms built: %s of %s pages), every page shown once "
                    "afterwards %5.0f ms\n",
                    run + 1, arrivals.back(), figures.value(1).constData(), figures.value(2).constData(),
                    showAlls.back());
    }
    std::printf("median of %d runs: arrival to home page %.0f ms, every page shown once afterwards %.0f ms\n", kRuns,
                Median(arrivals), Median(showAlls));
    return 0;
}
