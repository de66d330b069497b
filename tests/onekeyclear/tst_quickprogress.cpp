/*
 * Tests the progress page for a junk clean, a photo export and a photo compression. Most tests
 * build a view for one page index, set a maximum with SetMaxSize, reset the bar with
 * SetInitProgressBar and feed progress through SetExportData or SetExpressionData. The shown
 * helper reads back the info line and the inner progress bar's value. Other tests check the
 * layout, the animation, the countdown of the progress strip, and that Stop raises the callback
 * cancel generation before its signal fires.
 */
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmProgressBarGif.h"
#include "Controller/CtrlCallback.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/TaskExecuteView.h"
#include "ScreenShot.h"
#include "StartUp.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>

namespace {
// What the page currently displays: the text of labelInfo and the value of the progress bar inside
// widgetPro.
struct Shown
{
    QString text;
    int percent;
};

// A missing label or strip gives placeholder values, so comparisons fail with a readable value
// instead of crashing.
Shown shown(TaskExecuteView &page)
{
    const auto *bar = page.findChild<ZmProgressBarGif *>(QStringLiteral("widgetPro"));
    const auto *info = page.findChild<QLabel *>(QStringLiteral("labelInfo"));
    return {info ? info->text() : QStringLiteral("<no labelInfo>"),
            bar ? bar->findChild<QProgressBar *>()->value() : -1};
}
} // namespace

// The progress page of a junk clean and of the two phases of a photo compression: the headline and
// animation per page, the count and size lines, the bar's percentage and the Stop button.
class TestQuickProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pageLooks_data();
    void pageLooks();
    void exportPercentages_data();
    void exportPercentages();
    void expressionPercentages_data();
    void expressionPercentages();
    void savedSizeText_data();
    void savedSizeText();
    void nextCompressionStartsAtOne();
    void nextCleanCountsItsOwnMinutes();
    void stopCancelsFirst_data();
    void stopCancelsFirst();
};

void TestQuickProgress::initTestCase()
{
    InstallFontSubstitutions();
    InitSkinDefaults();
}

void TestQuickProgress::pageLooks_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("shot");
    // Each headline ends with a space; shot is the base name of the screenshot that may be saved.
    QTest::newRow("junk clean") << int(eJunkCleanProcess) << QStringLiteral("Clearing junk files. Please wait. ")
                                << QStringLiteral("clean_progress_junk");
    QTest::newRow("export") << int(eImageCompressExport) << QStringLiteral("Exporting photos ")
                            << QStringLiteral("clean_progress_export");
    QTest::newRow("compress") << int(eImageCompressProcess) << QStringLiteral("You are saving ")
                              << QStringLiteral("clean_progress_compress");
}

void TestQuickProgress::pageLooks()
{
    QFETCH(int, page);
    QFETCH(QString, headline);
    QFETCH(QString, shot);
    // The page index given to the constructor selects the headline and the stop state.
    TaskExecuteView view(nullptr, OneKeyClearPageIndex(page));
    view.resize(780, 595);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    auto *info = view.findChild<QLabel *>(QStringLiteral("labelInfo"));
    QVERIFY(info);
    QCOMPARE(info->text(), headline);
    QCOMPARE(info->styleSheet(), QStringLiteral("color: #2990ff;"));
    auto *stop = view.findChild<ZmCustomNOButton *>(QStringLiteral("pushButton"));
    QVERIFY(stop);
    QCOMPARE(stop->text(), QStringLiteral("Stop"));
    // Every page starts on the strip with the fixed estimate, its countdown running.
    auto *bar = view.findChild<ZmProgressBarGif *>(QStringLiteral("widgetPro"));
    QVERIFY(bar);
    // The strip starts on a countdown of 5 with its numeric bar hidden.
    QCOMPARE(bar->Countdown(), 5);
    QVERIFY(bar->IsCountdownRunning());
    QVERIFY(!bar->findChild<QProgressBar *>()->isVisible());
    // Strip, minutes and Stop share one middle line, and the word starts clear of the button's
    // square (drawn from x 7 to 14 of the picture) and ends inside the button.
    const auto middle = [&view](QWidget *widget) { return widget->mapTo(&view, widget->rect().center()).y(); };
    auto *strip = bar->findChild<QLabel *>(QStringLiteral("label_gif"));
    auto *minutes = bar->findChild<QLabel *>(QStringLiteral("label_time"));
    QVERIFY(strip && minutes);
    QVERIFY(qAbs(middle(strip) - middle(stop)) <= 1);
    QVERIFY(qAbs(middle(minutes) - middle(stop)) <= 1);
    // The text must start at x 16 or later, past the square that ends at 14; the value is printed
    // when the check fails.
    QVERIFY2(stop->TextBounds().left() >= 16, qPrintable(QString::number(stop->TextBounds().left())));
    QVERIFY(stop->TextBounds().right() < stop->width() - 2);
    saveScreenIfAsked(&view, shot + QStringLiteral(".png"));
    // The big animation plays and is kept by a later SetInfo.
    auto *image = view.findChild<QLabel *>(QStringLiteral("labelImageMax"));
    QVERIFY(image);
    QMovie *movie = image->movie();
    QVERIFY(movie);
    QVERIFY(movie->isValid());
    QCOMPARE(movie->state(), QMovie::Running);
    // SetInfo with another text and another GIF path must change the text but keep the same movie
    // object.
    TaskExecuteView::TaskExecuteViewInfo other;
    other.strText = QStringLiteral("x");
    other.strGifPath = gSkin.GetImagePath() + QStringLiteral("/photos_scanning.gif");
    view.SetInfo(other);
    QCOMPARE(info->text(), QStringLiteral("x"));
    QCOMPARE(image->movie(), movie);
}

void TestQuickProgress::exportPercentages_data()
{
    QTest::addColumn<int>("photos");
    QTest::addColumn<QList<int>>("reports");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QList<int>>("percents");
    // The rows fit a whole-number percent of n x 100 / N, with 100 shown as 99: 1 of 10 gives 10,
    // 10 of 10 gives 99, 1 of 300 gives 0. The count shows n - 1, so report 1 reads "0/10".
    QTest::newRow("10 photos, first and last")
        << 10 << QList<int>{1, 10} << QStringList{"0/10", "9/10"} << QList<int>{10, 99};
    QTest::newRow("3 photos") << 3 << QList<int>{1, 2, 3} << QStringList{"0/3", "1/3", "2/3"} << QList<int>{33, 66, 99};
    QTest::newRow("300 photos") << 300 << QList<int>{1, 2, 3} << QStringList{"0/300", "1/300", "2/300"}
                                << QList<int>{0, 0, 1};
    // A repeated report leaves both count and percent unchanged; with a maximum of 0, the count
    // reads "0/0" and the percent is 0.
    QTest::newRow("doubled report") << 4 << QList<int>{2, 2} << QStringList{"1/4", "1/4"} << QList<int>{50, 50};
    QTest::newRow("no maximum") << 0 << QList<int>{1} << QStringList{"0/0"} << QList<int>{0};
}

void TestQuickProgress::exportPercentages()
{
    QFETCH(int, photos);
    QFETCH(QList<int>, reports);
    QFETCH(QStringList, counts);
    QFETCH(QList<int>, percents);
    TaskExecuteView view(nullptr, eImageCompressExport);
    view.SetMaxSize(photos);
    view.SetInitProgressBar();
    // After SetInitProgressBar the bar starts at 1 percent, even though a first report of 1 out of
    // 300 later lowers it to 0.
    QCOMPARE(shown(view).percent, 1);
    for (int i = 0; i < reports.size(); ++i) {
        view.SetExportData(reports.at(i));
        const Shown now = shown(view);
        // The line is rich text, so the headline and the count are matched by their closing span
        // tags.
        QVERIFY2(now.text.contains(QStringLiteral("Exporting photos </span>")), qPrintable(now.text));
        QVERIFY2(now.text.contains(QStringLiteral("> %1</span>").arg(counts.at(i))), qPrintable(now.text));
        QCOMPARE(now.percent, percents.at(i));
    }
}

void TestQuickProgress::expressionPercentages_data()
{
    QTest::addColumn<int>("photos");
    QTest::addColumn<QList<int>>("reports");
    QTest::addColumn<QList<int>>("percents");
    // Same percentage rule as export: 3 of 3 shows 99, and a maximum of 0 shows 0.
    QTest::newRow("3 photos") << 3 << QList<int>{1, 2, 3} << QList<int>{33, 66, 99};
    QTest::newRow("300 photos") << 300 << QList<int>{1, 2, 3} << QList<int>{0, 0, 1};
    QTest::newRow("no maximum") << 0 << QList<int>{5} << QList<int>{0};
}

void TestQuickProgress::expressionPercentages()
{
    QFETCH(int, photos);
    QFETCH(QList<int>, reports);
    QFETCH(QList<int>, percents);
    TaskExecuteView view(nullptr, eImageCompressProcess);
    view.SetMaxSize(photos);
    view.SetInitProgressBar();
    for (int i = 0; i < reports.size(); ++i) {
        // The byte count stays fixed at 1000; only the photo number changes.
        view.SetExpressionData(reports.at(i), 1000);
        QCOMPARE(shown(view).percent, percents.at(i));
    }
}

void TestQuickProgress::savedSizeText_data()
{
    QTest::addColumn<qulonglong>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qulonglong(0) << QStringLiteral("0.00Byte");
    // Exactly 1024 stays in bytes, and GB is the largest unit, so 5 TiB shows 5120.00GB.
    QTest::newRow("exactly 1024 stays bytes") << qulonglong(1024) << QStringLiteral("1024.00Byte");
    QTest::newRow("1536") << qulonglong(1536) << QStringLiteral("1.50KB");
    QTest::newRow("3 MiB") << qulonglong(3) * 1024 * 1024 << QStringLiteral("3.00MB");
    QTest::newRow("2.5 GiB") << qulonglong(5) * 512 * 1024 * 1024 << QStringLiteral("2.50GB");
    QTest::newRow("5 TiB in GB") << qulonglong(5) * 1024 * 1024 * 1024 * 1024 << QStringLiteral("5120.00GB");
}

void TestQuickProgress::savedSizeText()
{
    QFETCH(qulonglong, bytes);
    QFETCH(QString, text);
    TaskExecuteView view(nullptr, eImageCompressProcess);
    // The text line is checked without SetInitProgressBar.
    view.SetMaxSize(2);
    view.SetExpressionData(1, bytes);
    const QString line = shown(view).text;
    QVERIFY2(line.contains(QStringLiteral("You are saving </span>")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("> %1</span>").arg(text)), qPrintable(line));
}

void TestQuickProgress::nextCompressionStartsAtOne()
{
    TaskExecuteView view(nullptr, eImageCompressExport);
    view.SetMaxSize(2);
    view.SetInitProgressBar();
    view.SetExportData(2);
    QCOMPARE(shown(view).percent, 99);
    // A new maximum and a new SetInitProgressBar drop the 99 from the previous run back to 1, and
    // 1 of 5 then gives 20.
    view.SetMaxSize(5);
    view.SetInitProgressBar();
    QCOMPARE(shown(view).percent, 1);
    view.SetExportData(1);
    QCOMPARE(shown(view).percent, 20);
}

// A clean stopped before its first progress report leaves its countdown running; the next clean
// starts at 5 minutes on a minute of its own, so its first minute is a whole one and not what was
// left of the earlier clean's.
void TestQuickProgress::nextCleanCountsItsOwnMinutes()
{
    TaskExecuteView view(nullptr, eJunkCleanProcess);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *bar = view.findChild<ZmProgressBarGif *>(QStringLiteral("widgetPro"));
    QVERIFY(bar);
    view.RestartEstimate();
    QVERIFY(bar->IsCountdownRunning());
    QCOMPARE(bar->Countdown(), 5);

    // A shorter minute, so the countdown ticks within QTRY_VERIFY's wait.
    bar->SetMinuteInterval(10);
    view.RestartEstimate();
    // Right after the restart the countdown is 5 again; it drops only once the new minute passes.
    QCOMPARE(bar->Countdown(), 5);
    QTRY_VERIFY(bar->Countdown() < 5);
}

void TestQuickProgress::stopCancelsFirst_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("stopped");
    // Each page maps to the index its Stop reports; export and compress share the same stopped
    // index.
    QTest::newRow("junk clean") << int(eJunkCleanProcess) << int(eJunkCleanStopped);
    QTest::newRow("export") << int(eImageCompressExport) << int(eImageCompressStopped);
    QTest::newRow("compress") << int(eImageCompressProcess) << int(eImageCompressStopped);
}

void TestQuickProgress::stopCancelsFirst()
{
    QFETCH(int, page);
    QFETCH(int, stopped);
    TaskExecuteView view(nullptr, OneKeyClearPageIndex(page));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const unsigned before = g_nCallbackCancelGeneration.load();
    QList<unsigned> atSignal;
    // Records the cancel generation at the moment the signal is delivered, to show the counter was
    // raised before the emit.
    connect(&view, &TaskExecuteView::onClickedCancel, this,
            [&atSignal](int) { atSignal.append(g_nCallbackCancelGeneration.load()); });
    QSignalSpy spy(&view, &TaskExecuteView::onClickedCancel);
    auto *stop = view.findChild<ZmCustomNOButton *>(QStringLiteral("pushButton"));
    QVERIFY(stop);
    QTest::mouseClick(stop, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), stopped);
    // Exactly one increment, already visible when the signal arrives.
    QCOMPARE(atSignal, QList<unsigned>{before + 1});
}

QTEST_MAIN(TestQuickProgress)
#include "tst_quickprogress.moc"
