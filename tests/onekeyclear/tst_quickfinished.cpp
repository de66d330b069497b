/*
 * Checks the result page that ImageCompressionFinshed builds for a given page index. Each test
 * constructs a page, shows it, and reads its child widgets by object name. The helpers turn a
 * hidden or missing label into a marker string, so a single data column can check both the text
 * and the visibility. init gives each test a fresh directory fixture, resets program state and
 * points UrlOpener at m_opened, so link clicks become a list of URLs the test can compare.
 * ModalScript queues answers for message boxes and records each box that is shown.
 */
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmStyleButton.h"
#include "OneKeyClear/ImageCompressionFinshed.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "Platform/AppSettings.h"
#include "Platform/UrlOpener.h"
#include "ProgramState.h"
#include "ScreenShot.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {
// Finds a descendant by objectName; findChild searches recursively and returns nullptr when
// nothing matches.
template <typename T>
T *child(QWidget *page, const char *name)
{
    return page->findChild<T *>(QLatin1String(name));
}

// The result has three outcomes: the label's text, "<missing>" or "<hidden>". isVisible() is false
// while the page itself is unshown, so every caller shows the page first.
QString shownText(QWidget *page, const char *name)
{
    auto *label = child<QLabel>(page, name);
    return !label ? QStringLiteral("<missing>") : label->isVisible() ? label->text() : QStringLiteral("<hidden>");
}

// What the icon shows: the success animation, or the stopped mark.
QString iconKind(ImageCompressionFinshed *page)
{
    // The page's own movie is compared by pointer, so a movie that is not the page's current one
    // does not count. Success is decided by the GIF file name, and any non-null pixmap counts as
    // the stopped mark.
    auto *icon = child<QLabel>(page, "label");
    if (page->IconMovie() && icon->movie() == page->IconMovie()) {
        return page->IconMovie()->fileName().endsWith(QLatin1String("succeed_icon.gif")) ? QStringLiteral("success")
                                                                                         : QStringLiteral("other");
    }
    return icon->pixmap() && !icon->pixmap()->isNull() ? QStringLiteral("stopped") : QStringLiteral("none");
}
} // namespace

// The finished and stopped pages of the quick cleanup: what each of the twelve pages shows when
// built, the size texts, the compression estimate, the animation played once, Done and Continue,
// and the folder, share and companion links.
class TestQuickFinished : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, so font substitutions and skin defaults apply to every page
    // built afterwards.
    void initTestCase();
    void init();
    void cleanup();

    void pageSetUp_data();
    void pageSetUp();
    void sizeText_data();
    void sizeText();
    void madeUpCacheSize();
    void compressionEstimate();
    void successPlaysOnceEachShow();
    void successIconKeepsItsShape_data();
    void successIconKeepsItsShape();
    void doneAndContinue();
    void folderLinkCreatesAndOpens();
    void shareAndCompanionLinks();
    void germanFonts();

private:
    // Recreated in init and released in cleanup, so no test sees files or folders left by another.
    std::unique_ptr<TestDirFixture> m_dir;
    // Holds the URLs captured by UrlOpener, in click order, for tests to compare against.
    QList<QUrl> m_opened;
};

void TestQuickFinished::initTestCase()
{
    InstallFontSubstitutions();
    InitSkinDefaults();
}

void TestQuickFinished::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    // Program state is reset both before and after each test, so globals changed by one test start
    // clean in the next.
    ResetProgramState(Phone::Untouched);
    m_opened.clear();
    // The list is cleared before capture is attached, so each test's comparisons see only its own
    // clicks.
    UrlOpener::setCapture(&m_opened);
}

void TestQuickFinished::cleanup()
{
    ResetProgramState(Phone::Untouched);
    m_dir.reset();
}

// Some column values are markers. In the size column, an empty string means a visible but empty
// label, "made up" means a generated MB value checked by a pattern, and "<hidden>" means the label
// is not shown. An empty folder means the link text must be empty. share covers label_2 and both
// share buttons together.
void TestQuickFinished::pageSetUp_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("resultText");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("share");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("companion");

    const QString done = QStringLiteral("Congratulations! Cleanup completed.");
    const QString stopped = QStringLiteral("Cleanup stopped!");
    const QString released = QStringLiteral("has been released!");
    const QString hidden = QStringLiteral("<hidden>");
    const QString backup = QStringLiteral("Open Backup Folder");
    const QString exportFolder = QStringLiteral("Open Export Folder");
    QTest::newRow("6 junk clean finished")
        << int(eJunkCleanFinished) << done << released << QString() << QString() << "success" << true << false << false;
    QTest::newRow("7 junk clean stopped") << int(eJunkCleanStopped) << stopped << released << "0.00Byte" << QString()
                                          << "stopped" << false << false << false;
    QTest::newRow("9 temporary files finished") << int(eCacheCleanFinished) << done << released << "made up"
                                                << QString() << "success" << true << false << false;
    QTest::newRow("10 temporary files stopped") << int(eCacheCleanStopped) << stopped << released << "0.00Byte"
                                                << QString() << "stopped" << false << false << false;
    QTest::newRow("15 compression finished") << int(eImageCompressFinished) << done << released << "0.00Byte" << backup
                                             << "success" << true << false << false;
    QTest::newRow("16 compression stopped") << int(eImageCompressStopped) << "Compression stopped!" << released
                                            << "0.00Byte" << exportFolder << "stopped" << false << false << false;
    QTest::newRow("20 photos deleted") << int(eImageDeleteFinished) << "Congratulations! Deleted successfully."
                                       << released << QString() << exportFolder << "success" << true << false << false;
    QTest::newRow("21 photos exported") << int(eImageExportFinished) << "Congratulations! Exported successfully."
                                        << hidden << hidden << exportFolder << "success" << true << false << false;
    // This is the only finished-style row that shows the stopped mark; it still shows the share
    // buttons and the companion line.
    QTest::newRow("23 no large files") << int(eLargeFilesNone) << "There is no large file to be deleted on your device."
                                       << hidden << hidden << QString() << "stopped" << true << false << true;
    QTest::newRow("27 large files exported")
        << int(eLargeFilesExportFinished) << "Congratulations! Exported successfully." << hidden << hidden
        << exportFolder << "success" << true << false << true;
    QTest::newRow("28 large files deleted")
        << int(eLargeFilesDeleteFinished) << "Congratulations! Deleted successfully."
        << "has been released."
        << "10.00MB" << backup << "success" << true << false << true;
    // This is the only row where Continue is visible.
    QTest::newRow("31 apps removed") << int(eAppUninstallFinished) << "All selected apps have been removed." << released
                                     << "10.00MB" << QString() << "success" << true << true << false;
}

void TestQuickFinished::pageSetUp()
{
    QFETCH(int, page);
    QFETCH(QString, title);
    QFETCH(QString, resultText);
    QFETCH(QString, size);
    QFETCH(QString, folder);
    QFETCH(QString, icon);
    QFETCH(bool, share);
    QFETCH(bool, next);
    QFETCH(bool, companion);

    // QTest data columns hold an int, so the index is cast back to the enum here.
    ImageCompressionFinshed view(nullptr, OneKeyClearPageIndex(page));
    view.resize(779, 595);
    view.show();
    // Visibility checks need the window actually exposed, not just show() called.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(shownText(&view, "label_row1"), title);
    QCOMPARE(shownText(&view, "label_result_text"), resultText);
    const QString sizeShown = shownText(&view, "label_compression_size");
    // The pattern accepts two integer digits and up to two decimals, e.g. "45.3MB" or "87MB" pass
    // but "45.312MB" does not.
    if (size == QLatin1String("made up")) {
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d(\\.\\d\\d?)?MB$")).match(sizeShown).hasMatch(),
                 qPrintable(sizeShown));
    } else {
        QCOMPARE(sizeShown, size);
    }
    // Only containment is checked, since the link text can wrap the folder words in markup. The
    // text is read even when the label is hidden.
    const QString link = child<QLabel>(&view, "label_open_backup_folder")->text();
    if (folder.isEmpty()) {
        QVERIFY(link.isEmpty());
    } else {
        QVERIFY2(link.contains(folder), qPrintable(link));
    }
    QCOMPARE(iconKind(&view), icon);
    QCOMPARE(child<QLabel>(&view, "label_2")->isVisible(), share);
    QCOMPARE(child<ZmStyleButton>(&view, "m_facebookBtn")->isVisible(), share);
    QCOMPARE(child<ZmStyleButton>(&view, "m_twitterBtn")->isVisible(), share);
    // The third share button stays hidden on every row.
    QVERIFY(!child<ZmStyleButton>(&view, "m_googleBtn")->isVisible());
    QVERIFY(child<ZmCustomNOButton>(&view, "pushButton_done")->isVisible());
    QCOMPARE(child<ZmCustomNOButton>(&view, "pushButton_continue")->isVisible(), next);
    QCOMPARE(child<QLabel>(&view, "lbPellway")->isVisible(), companion);
    if (companion) {
        QVERIFY(child<QLabel>(&view, "lbPellway")->text().contains(QLatin1String("check Corvane Pellway")));
    }
}

void TestQuickFinished::sizeText_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nothing") << quint64(0) << "0.00Byte";
    QTest::newRow("exactly 1024 stays in bytes") << quint64(1024) << "1024.00Byte";
    QTest::newRow("1025") << quint64(1025) << "1.00KB";
    QTest::newRow("10 MiB") << quint64(10485760) << "10.00MB";
    QTest::newRow("2.5 GiB") << quint64(2684354560ULL) << "2.50GB";
}

void TestQuickFinished::sizeText()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, shown);
    // A page that shows the size directly, so setViewData alone changes the label.
    ImageCompressionFinshed view(nullptr, eJunkCleanFinished);
    view.show();
    view.setViewData(bytes);
    QCOMPARE(shownText(&view, "label_compression_size"), shown);
    // On the large-file export page the size stays hidden; setLargeFilesData shows it.
    ImageCompressionFinshed exported(nullptr, eLargeFilesExportFinished);
    exported.show();
    exported.setViewData(bytes);
    QCOMPARE(shownText(&exported, "label_compression_size"), QStringLiteral("<hidden>"));
    exported.setLargeFilesData(bytes);
    QCOMPARE(shownText(&exported, "label_compression_size"), shown);
}

// setCacheData is called 20 times to sample the values it returns. Each value must lie in [30,
// 99.99], and the label shows it with up to six significant digits followed by MB, e.g. 42.5 shows
// "42.5MB". A stopped page is used, so this path does not depend on a finished page.
void TestQuickFinished::madeUpCacheSize()
{
    ImageCompressionFinshed view(nullptr, eCacheCleanStopped);
    view.show();
    for (int i = 0; i < 20; ++i) {
        const double megabytes = view.setCacheData();
        QVERIFY(megabytes >= 30.0 && megabytes <= 99.99);
        QCOMPARE(shownText(&view, "label_compression_size"), QString::number(megabytes, 'g', 6) + "MB");
    }
}

// 99 becomes 99·3/4 = 74.25, truncated to 74, which shows "74.00Byte". Updates only accumulate,
// and the label changes at EndUpdate.
void TestQuickFinished::compressionEstimate()
{
    ImageCompressionFinshed view(nullptr, eImageCompressFinished);
    view.show();
    view.UpdateClearedSize(99);
    view.EndUpdate();
    QCOMPARE(shownText(&view, "label_compression_size"), QStringLiteral("74.00Byte"));
    // The next compression starts from 0; three quarters of each photo, each truncated.
    view.UpdateClearedSize(4000);
    view.UpdateClearedSize(1000);
    // The label still shows the previous total, because nothing is displayed until EndUpdate.
    QCOMPARE(shownText(&view, "label_compression_size"), QStringLiteral("74.00Byte"));
    view.EndUpdate();
    // 4000 becomes 3000 and 1000 becomes 750, for 3750 bytes; 3750/1024 = 3.66KB. Had the total
    // carried over from before, it would be 3824 bytes, shown as "3.73KB".
    QCOMPARE(shownText(&view, "label_compression_size"), QStringLiteral("3.66KB"));
}

void TestQuickFinished::successPlaysOnceEachShow()
{
    ImageCompressionFinshed view(nullptr, eJunkCleanFinished);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QMovie *first = view.IconMovie();
    QVERIFY(first && first->isValid());
    // QTRY_COMPARE polls until the movie stops by itself, proving it does not loop. The frame
    // check then shows it rests on the last frame rather than going back to the first.
    QTRY_COMPARE(first->state(), QMovie::NotRunning);
    QCOMPARE(first->currentFrameNumber(), first->frameCount() - 1);
    // Shown again by the model: a new animation from its first frame.
    view.InitShowEventData();
    QMovie *second = view.IconMovie();
    // A new QMovie object is created rather than the old one being rewound; only the pointers are
    // compared.
    QVERIFY(second != first);
    QCOMPARE(second->state(), QMovie::Running);
    QVERIFY(second->currentFrameNumber() < second->frameCount() - 1);
    QTRY_COMPARE(second->state(), QMovie::NotRunning);
    QCOMPARE(second->currentFrameNumber(), second->frameCount() - 1);
    // A stopped page has no animation to restart.
    ImageCompressionFinshed stopped(nullptr, eJunkCleanStopped);
    stopped.show();
    stopped.InitShowEventData();
    QVERIFY(!stopped.IconMovie());
}

void TestQuickFinished::successIconKeepsItsShape_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("doubleSize");
    QTest::newRow("junk cleaned") << int(eJunkCleanFinished) << false;
    QTest::newRow("photos compressed") << int(eImageCompressFinished) << false;
    QTest::newRow("photos deleted") << int(eImageDeleteFinished) << false;
    QTest::newRow("photos exported") << int(eImageExportFinished) << false;
    QTest::newRow("junk cleaned, double-size pictures") << int(eJunkCleanFinished) << true;
}

// The square animation in its wider-than-high label: drawn square and centred, never stretched.
void TestQuickFinished::successIconKeepsItsShape()
{
    QFETCH(int, page);
    QFETCH(bool, doubleSize);
    // The flag must be set before construction, because the page chooses its pictures when built.
    // It is cleared right after the window is exposed, so later pages use normal sizes.
    g_bIsCurrent4k = doubleSize;
    ImageCompressionFinshed view(nullptr, static_cast<OneKeyClearPageIndex>(page));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    g_bIsCurrent4k = false;
    auto *icon = child<QLabel>(&view, "label");
    QVERIFY(icon);
    // The label is wider than high, so a square picture must be drawn smaller than the width and
    // centred.
    QCOMPARE(icon->size(), QSize(167, 133));
    QVERIFY(!icon->hasScaledContents());
    QCOMPARE(icon->alignment(), Qt::AlignCenter);
    QMovie *movie = view.IconMovie();
    QVERIFY(movie && movie->isValid());
    const QSize drawn = movie->currentPixmap().size();
    QCOMPARE(drawn.width(), drawn.height());
    QVERIFY(drawn.width() <= icon->width() && drawn.height() <= icon->height());
    // A normal picture is 120×120; a double-size one is 133×133, which exactly fills the label's
    // 133 height.
    QCOMPARE(drawn, doubleSize ? QSize(133, 133) : QSize(120, 120));
    saveScreenIfAsked(&view, QStringLiteral("quick-finished-icon-%1.png").arg(page));
}

void TestQuickFinished::doneAndContinue()
{
    // The app-removal page is the one page with a Continue button, so both signals can be tested
    // on it.
    ImageCompressionFinshed view(nullptr, eAppUninstallFinished);
    view.show();
    QSignalSpy end(&view, &ImageCompressionFinshed::onShowEndView);
    QSignalSpy next(&view, &ImageCompressionFinshed::onShowNextView);
    auto *done = child<ZmCustomNOButton>(&view, "pushButton_done");
    // The Done target depends on this flag, and the first click clears it. The first click
    // therefore goes to eQuickScanResult, and the second click, now with the flag false, goes to
    // eOneKeyCleanHome.
    g_bIsOneKeyScan = true;
    QTest::mouseClick(done, Qt::LeftButton);
    QTest::mouseClick(done, Qt::LeftButton);
    QCOMPARE(end.count(), 2);
    QCOMPARE(end.at(0).at(0).toInt(), int(eQuickScanResult));
    QCOMPARE(end.at(1).at(0).toInt(), int(eOneKeyCleanHome));
    QVERIFY(!g_bIsOneKeyScan);
    QTest::mouseClick(child<ZmCustomNOButton>(&view, "pushButton_continue"), Qt::LeftButton);
    QCOMPARE(next.count(), 1);
    // Continue emits exactly once per click, here naming eAppScanResult as the next page.
    QCOMPARE(next.at(0).at(0).toInt(), int(eAppScanResult));
}

void TestQuickFinished::folderLinkCreatesAndOpens()
{
    // The path lies inside the fixture directory and ends with a separator, and it does not exist
    // yet.
    const QString backup = m_dir->filePath(QStringLiteral("backup/"));
    gSkin.SetBackupPath(backup);
    ImageCompressionFinshed view(nullptr, eImageCompressFinished);
    view.show();
    view.setExpendDir(QStringLiteral("device/Compress"));
    QVERIFY(!QFileInfo::exists(backup));
    emit child<QLabel>(&view, "label_open_backup_folder")->linkActivated(QStringLiteral("#"));
    QVERIFY(QFileInfo(backup).isDir());
    // One click both creates the folder and hands it to UrlOpener as a local-file URL.
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(backup)});

    // A folder that cannot be made (its parent is missing: one level only) opens nothing, and
    // where no file manager takes the folder the click is not left unanswered either: a box shows
    // the path to copy.
    const QString missing = m_dir->filePath(QStringLiteral("missing/backup/"));
    // The missing folder fails because its parent is absent, while the existing folder fails
    // because failNext makes the opener refuse. Either failure must open nothing and show exactly
    // one box quoting the path with native separators. Queuing eOK lets the box close without a
    // user, and Reset clears the recorded boxes between rounds.
    for (const QString &folder : {missing, backup}) {
        m_opened.clear();
        ModalScript::Reset();
        gSkin.SetBackupPath(folder);
        if (folder == backup) {
            UrlOpener::failNext();
        }
        ModalScript::PushAnswer(ZmMessageBox::eOK);
        emit child<QLabel>(&view, "label_open_backup_folder")->linkActivated(QStringLiteral("#"));
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(ModalScript::ShownDialogs().size(), 1);
        QVERIFY2(ModalScript::ShownDialogs().at(0).text.contains(QDir::toNativeSeparators(folder)),
                 qPrintable(ModalScript::ShownDialogs().at(0).text));
    }
    // Clears queued answers and recorded boxes so they do not reach later tests.
    ModalScript::Reset();
}

void TestQuickFinished::shareAndCompanionLinks()
{
    ImageCompressionFinshed view(nullptr, eLargeFilesDeleteFinished);
    view.resize(779, 595);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The companion line stands clear of the share buttons and runs on to its link after one blank.
    auto *companion = child<QLabel>(&view, "lbPellway");
    const QRect buttonRect = child<ZmStyleButton>(&view, "m_facebookBtn")->geometry();
    // The gap between the companion line's top and the share button's bottom must exceed 16
    // pixels.
    QVERIFY(companion->geometry().top() - buttonRect.bottom() > 16);
    QVERIFY(!companion->text().contains(QLatin1String("&nbsp;")));
    QTest::mouseClick(child<ZmStyleButton>(&view, "m_facebookBtn"), Qt::LeftButton);
    QTest::mouseClick(child<ZmStyleButton>(&view, "m_twitterBtn"), Qt::LeftButton);
    emit child<QLabel>(&view, "lbPellway")->linkActivated(QStringLiteral("#"));
    // The order of m_opened follows the clicks: the /sharer.php link, then the /intent/tweet link,
    // then the companion link.
    QCOMPARE(m_opened.size(), 3);
    // The expected site comes from AppSettings, so the checks follow whatever site is configured,
    // provided it is https.
    const QString site = AppSettings::text(AppSettings::SiteMainUrl);
    QVERIFY(site.startsWith(QLatin1String("https://")));

    const QUrl facebook = m_opened.at(0);
    QCOMPARE(facebook.scheme(), QStringLiteral("https"));
    QCOMPARE(facebook.path(), QStringLiteral("/sharer.php"));
    const QUrlQuery facebookQuery(facebook);
    // The /sharer.php link carries a single query item, u, whose fully decoded value must begin
    // with the site.
    QCOMPARE(facebookQuery.queryItems().size(), 1);
    QVERIFY(QUrl(facebookQuery.queryItemValue(QStringLiteral("u"), QUrl::FullyDecoded)).toString().startsWith(site));

    const QUrl twitter = m_opened.at(1);
    QCOMPARE(twitter.path(), QStringLiteral("/intent/tweet"));
    const QList<QPair<QString, QString>> items = QUrlQuery(twitter).queryItems(QUrl::FullyDecoded);
    // Order matters here: url, then a non-empty text, then original_referer, which is present but
    // has an empty value.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0).first, QStringLiteral("url"));
    QVERIFY(items.at(0).second.startsWith(site));
    QCOMPARE(items.at(1).first, QStringLiteral("text"));
    QVERIFY(!items.at(1).second.isEmpty());
    QCOMPARE(items.at(2), qMakePair(QStringLiteral("original_referer"), QString()));

    QVERIFY(m_opened.at(2).isValid());
    QVERIFY(m_opened.at(2).toString().startsWith(site));
    saveScreenIfAsked(&view, QStringLiteral("page28-large-files-deleted.png"));
}

void TestQuickFinished::germanFonts()
{
    // Reference fonts from the skin: eFont28 for the default title and eFont20Bold for German.
    const QFont title = gSkin.GetFontStyle(CSkin::eFont28);
    const QFont german = gSkin.GetFontStyle(CSkin::eFont20Bold);
    {
        ImageCompressionFinshed view(nullptr, eJunkCleanFinished);
        view.show();
        QCOMPARE(child<QLabel>(&view, "label_row1")->font().pixelSize(), title.pixelSize());
    }
    QVERIFY(QDir(m_dir->appDir()).mkpath(QStringLiteral("language/main")));
    // The language file holds only the word "German", with no newline, under language/ in the app
    // directory.
    QFile language(QDir(m_dir->appDir()).filePath(QStringLiteral("language/language")));
    QVERIFY(language.open(QIODevice::WriteOnly));
    language.write("German");
    language.close();
    // Built after the file is written, so the page reads the new language when it is constructed.
    // All three labels must switch to the bold German size.
    ImageCompressionFinshed view(nullptr, eJunkCleanFinished);
    view.show();
    for (const char *name : {"label_row1", "label_compression_size", "label_result_text"}) {
        QCOMPARE(child<QLabel>(&view, name)->font().pixelSize(), german.pixelSize());
        QVERIFY(child<QLabel>(&view, name)->font().bold());
    }
}

QTEST_MAIN(TestQuickFinished)
#include "tst_quickfinished.moc"
