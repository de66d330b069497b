// Quick-scan benchmark (run it on a Release build): the real main window scans a simulated iPhone
// with 2 000 and with 20 000 photos at full speed, from the Quick Scan click to the quick-scan
// result page. The device is the demo iPhone with its photo list replaced by generated entries
// that reuse the embedded pictures, written to a file that ORLIX_SIM_FIXTURE names; the simulated
// library reads that name once, so each size runs in a process of its own (this program again).
// Prints the GUI time and the longest event-loop stall, seen by a 1 ms timer until its first tick
// after the result page shows (so the event that shows it counts), each the median of three runs.
// Goals: 20 000 photos cost at most 12 times 2 000, and no stall over 100 ms.

#include "ChildRun.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "EventWait.h"
#include "MainView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "SimControl.h"
#include "StartUp.h"
#include "UI_Framework/FontSubstitution.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kRuns = 3;
const int kSizes[] = {2000, 20000};

// The demo iPhone with count generated photos, four a day, every one reusing an embedded picture.
QByteArray Fixture(int count)
{
    QFile demo(QStringLiteral(ORLIX_SIM_FIXTURES "/demo-iphone.json"));
    if (!demo.open(QIODevice::ReadOnly)) {
        return {};
    }
    QJsonObject fixture = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonObject items = fixture.value(QStringLiteral("items")).toObject();
    QJsonArray photos;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("IMG_%1.JPG").arg(i, 5, 10, QLatin1Char('0'));
        photos.append(
            QJsonObject{{QStringLiteral("name"), name},
                        {QStringLiteral("path"), QStringLiteral("/DCIM/%1APPLE/%2").arg(100 + i / 1000).arg(name)},
                        {QStringLiteral("size"), 2097152 + i},
                        {QStringLiteral("time"), 814924739 - (i / 4) * 86400 - i % 4},
                        {QStringLiteral("image"), QStringLiteral("photo%1").arg(i % 6)}});
    }
    items.insert(QStringLiteral("photos"), photos);
    fixture.insert(QStringLiteral("items"), items);
    return QJsonDocument(fixture).toJson(QJsonDocument::Compact);
}

// One run in this process: prints "<ms> <stall ms>" or an error, returns the exit code.
int RunOnce(int argc, char **argv)
{
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    InitSkinDefaults();
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
    MainView view;
    view.resize(1100, 720);
    view.show();
    auto *model = view.findChild<ZmOneKeyClearModel *>();
    if (!model) {
        std::fprintf(stderr, "no quick-cleanup model\n");
        return 1;
    }
    SimControl::attach(0);
    auto *pages = model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (!WaitFor([&] { return view.GetCurrentModelIndex() == eOneKeyClearModel; }, 30000)) {
        std::fprintf(stderr, "the device did not connect\n");
        return 1;
    }
    auto *scan = pages->widget(eOneKeyCleanHome)->findChild<QPushButton *>(QStringLiteral("pushButton"));

    qint64 stall = 0;
    int ticks = 0;
    QElapsedTimer sinceTick;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        stall = std::max(stall, sinceTick.restart());
        ++ticks;
    });
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    probe.start();
    scan->click();
    const bool ended = WaitFor([&] { return pages->currentIndex() == eQuickScanResult; }, 600000);
    const qint64 elapsed = clock.elapsed();
    // The event that showed the result page is measured by the probe's next tick.
    const int ticksAtEnd = ticks;
    WaitFor([&] { return ticks > ticksAtEnd; }, 5000);
    probe.stop();
    if (!ended) {
        std::fprintf(stderr, "the scan did not end\n");
        return 1;
    }
    std::printf("%lld %lld\n", static_cast<long long>(elapsed), static_cast<long long>(stall));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--run") == 0) {
        return RunOnce(argc, argv);
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    double medians[2] = {0, 0};
    qint64 worstStall = 0;
    for (int s = 0; s < 2; ++s) {
        const QString path = dir.filePath(QStringLiteral("flood-%1.json").arg(kSizes[s]));
        if (!WriteFixture(path, Fixture(kSizes[s]))) {
            return 1;
        }
        std::vector<double> times;
        std::vector<qint64> stalls;
        for (int run = 0; run < kRuns; ++run) {
            const QList<QByteArray> figures = RunChild(path, QProcessEnvironment::systemEnvironment());
            if (figures.isEmpty()) {
                std::fprintf(stderr, "run %d of %d photos failed\n", run + 1, kSizes[s]);
                return 1;
            }
            times.push_back(figures.value(0).toDouble());
            stalls.push_back(figures.value(1).toLongLong());
            std::printf("%5d photos, run %d: %6.0f ms, longest stall %lld ms\n", kSizes[s], run + 1, times.back(),
                        static_cast<long long>(stalls.back()));
        }
        std::sort(times.begin(), times.end());
        medians[s] = times[times.size() / 2];
        worstStall = std::max(worstStall, *std::max_element(stalls.begin(), stalls.end()));
    }
    const double ratio = medians[0] > 0 ? medians[1] / medians[0] : 0;
    std::printf("median %d: %.0f ms, %d: %.0f ms, ratio %.2f (goal at most 12): %s\n", kSizes[0], medians[0], kSizes[1],
                medians[1], ratio, ratio <= 12 ? "met" : "missed");
    std::printf("longest stall %lld ms (goal at most 100): %s\n", static_cast<long long>(worstStall),
                worstStall <= 100 ? "met" : "missed");
    return 0;
}
