/*
 * Tests LargeFilesProcessView, the progress page for photo and large-file export and delete. Each
 * test builds the view for one page index and reads its child labels by object name. pageLooks
 * checks each page's headline, animation, small picture and starting progress text.
 * exportPercentages sets a total, reports a series of done counts through SetLargeFileView, and
 * compares the text shown after each one. nextExportStartsAtOne checks that SetInitProgressBar
 * followed by a new total starts again from 1%.
 */
#include "CommonControl/ZmProgressBarGif.h"
#include "OneKeyClear/LargeFilesProcessView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "ScreenShot.h"
#include "StartUp.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QTest>

namespace {
// findChild searches every descendant, not only direct children, so labels nested inside the
// progress widget are found from the page.
QLabel *label(QWidget &page, const char *name)
{
    return page.findChild<QLabel *>(QLatin1String(name));
}

// What the progress widget shows: the percentage text, or the minutes text while the bar is hidden.
QString progressText(LargeFilesProcessView &page)
{
    // Returning a marker string instead of dereferencing null lets QCOMPARE print a readable
    // mismatch when the view has no such child.
    auto *progress = page.findChild<ZmProgressBarGif *>(QStringLiteral("widgetPro"));
    if (!progress) {
        return QStringLiteral("<no widgetPro>");
    }
    // isVisibleTo(&page) judges visibility relative to the page, so it still works when the page
    // was never shown, as in exportPercentages.
    if (progress->findChild<QProgressBar *>()->isVisibleTo(&page)) {
        return label(*progress, "label")->text();
    }
    return label(*progress, "label_time")->text();
}
} // namespace

// The export and delete progress page: headline and animation per page, the fixed estimate of the
// timed pages and the percentage of the large-file export.
class TestLargeFilesProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pageLooks_data();
    void pageLooks();
    void exportPercentages_data();
    void exportPercentages();
    void nextExportStartsAtOne();
};

// Runs once before all rows; the skin defaults must be in place before gSkin.GetImagePath() builds
// the expected movie path.
void TestLargeFilesProgress::initTestCase()
{
    InstallFontSubstitutions();
    InitSkinDefaults();
}

void TestLargeFilesProgress::pageLooks_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("animation");
    QTest::addColumn<QString>("progress");
    // The three timed pages all expect one fixed estimate text rather than one derived from a file
    // count.
    const QString fiveMinutes = QStringLiteral("About 5 Minute(s)");
    QTest::newRow("photo export") << int(eImageExportProcess)
                                  << "Exporting photos, please do not use the device to avoid any abnormity."
                                  << "photos_exporting.gif" << fiveMinutes;
    QTest::newRow("photo delete") << int(eImageDeleteProcess)
                                  << "Deleting photos, please do not use the device to avoid any abnormity."
                                  << "photos_deleting.gif" << fiveMinutes;
    // Only the large-file export starts with a percentage, and it shares its animation with the
    // large-file delete row.
    QTest::newRow("large-file export") << int(eLargeFilesExportProcess)
                                       << "Exporting large files, please do not use the device to avoid any abnormity."
                                       << "large_files_exporting.gif"
                                       << "1%";
    QTest::newRow("large-file delete") << int(eLargeFilesDeleteProcess)
                                       << "Deleting large files, please do not use the device to avoid any abnormity."
                                       << "large_files_exporting.gif" << fiveMinutes;
}

void TestLargeFilesProgress::pageLooks()
{
    QFETCH(int, page);
    QFETCH(QString, headline);
    QFETCH(QString, animation);
    QFETCH(QString, progress);
    LargeFilesProcessView view(nullptr, OneKeyClearPageIndex(page));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(label(view, "labelInfo")->text(), headline);
    QCOMPARE(progressText(view), progress);
    QMovie *movie = label(view, "labelImageMax")->movie();
    QVERIFY(movie);
    QCOMPARE(movie->fileName(), gSkin.GetImagePath() + "/" + animation);
    QVERIFY(movie->isValid());
    // QTRY_COMPARE keeps polling, because the movie may reach Running only after event processing
    // following exposure.
    QTRY_COMPARE(movie->state(), QMovie::Running);
    QVERIFY(!label(view, "labelImageMini")->pixmap(Qt::ReturnByValue).isNull());
    // The estimate does not follow the number of files: reports are only wired to page 25.
    if (page != eLargeFilesExportProcess) {
        // A total of 500 files must leave the fixed estimate text unchanged on the timed pages.
        view.SetTotalExport(500);
        QCOMPARE(progressText(view), progress);
    }
    // The page number goes into the file name, so each data row writes its own screenshot.
    saveScreenIfAsked(&view, QStringLiteral("largefiles_progress_%1.png").arg(page));
}

void TestLargeFilesProgress::exportPercentages_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<QList<int>>("reports");
    QTest::addColumn<QStringList>("shown");
    // The expected values match done * 100 / total rounded down and capped at 99: 1 of 3 gives 33,
    // 2 of 3 gives 66, and 3 of 3 gives 100, which is shown as 99.
    QTest::newRow("3 files") << 3 << QList<int>{1, 2, 3} << QStringList{"33%", "66%", "99%"};
    // 3 of 250 is 1.2, so 1%; 249 of 250 is 99.6, so 99%; 250 of 250 is again capped at 99%.
    QTest::newRow("250 files: the third report reaches 1 %")
        << 250 << QList<int>{1, 2, 3, 249, 250} << QStringList{"0%", "0%", "1%", "99%", "99%"};
    QTest::newRow("no total: 0 %") << 0 << QList<int>{1, 2} << QStringList{"0%", "0%"};
}

void TestLargeFilesProgress::exportPercentages()
{
    QFETCH(int, total);
    QFETCH(QList<int>, reports);
    QFETCH(QStringList, shown);
    LargeFilesProcessView view(nullptr, eLargeFilesExportProcess);
    view.SetInitProgressBar();
    view.SetTotalExport(total);
    // Before any report the page shows 1% rather than 0%, even when the total is 0.
    QCOMPARE(progressText(view), QStringLiteral("1%"));
    QStringList seen;
    for (const int done : reports) {
        // Each report is the cumulative number of files done, not an increment.
        view.SetLargeFileView(done);
        seen.append(progressText(view));
    }
    QCOMPARE(seen, shown);
}

void TestLargeFilesProgress::nextExportStartsAtOne()
{
    LargeFilesProcessView view(nullptr, eLargeFilesExportProcess);
    view.SetTotalExport(2);
    view.SetLargeFileView(2);
    QCOMPARE(progressText(view), QStringLiteral("99%"));
    view.SetInitProgressBar();
    // After the reset, 1 of the new total 4 must show 25%; a leftover total of 2 would show 50%.
    view.SetTotalExport(4);
    QCOMPARE(progressText(view), QStringLiteral("1%"));
    view.SetLargeFileView(1);
    QCOMPARE(progressText(view), QStringLiteral("25%"));
}

QTEST_MAIN(TestLargeFilesProgress)
#include "tst_largefilesprogress.moc"
