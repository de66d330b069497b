/*
 * Tests the about dialog by building a CAbout, finding its labels by object name and checking what
 * they show and do. Each test gets a fresh directory fixture and a reset program state from init
 * and cleanup. The interface language is set in g_sAppLanguage, and for German a translation is
 * installed, before the dialog is built. Link targets are read back with Qt's own rich-text
 * parser. Link clicks are imitated by emitting linkActivated, with UrlOpener capturing the opened
 * URLs or being made to fail.
 */
#include "CommonModule/Dialogs/CAbout.h"

#include "CommonControl/ZmMessageBox.h"
#include "Global_Class/AppGlobals.h"
#include "Platform/UrlOpener.h"
#include "ProgramState.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/FontSubstitution.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

#include <memory>

// The about box: version line, links by interface language, and which links it opens.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void versionLine();
    void linksByLanguage_data();
    void linksByLanguage();
    void addressesFromSettingsAreEscaped();
    void opensWebLinksOnly_data();
    void opensWebLinksOnly();
    void textsFitInBothLanguages_data();
    void textsFitInBothLanguages();
    void linkFailureShowsTheAddressWhole_data();
    void linkFailureShowsTheAddressWhole();

private:
    static QStringList anchors(const QString &html);
    // Installs the language's built translation in translator (none for English) and makes it the
    // program's language.
    static void useLanguage(const QString &language, QTranslator &translator);
    // Returns null when no descendant has that object name, so callers QVERIFY the result before
    // using it.
    QLabel *label(CAbout &about, const char *name);

    // Recreated for each test; its appDir is where addressesFromSettingsAreEscaped writes
    // orlix.conf.
    std::unique_ptr<TestDirFixture> m_dir;
};

void TestAbout::init()
{
    // The fixture exists before the state reset, and cleanup resets the state again before
    // dropping it.
    m_dir = std::make_unique<TestDirFixture>();
    ResetProgramState(Phone::Untouched);
}

void TestAbout::cleanup()
{
    ResetProgramState(Phone::Untouched);
    m_dir.reset();
}

// The link targets a label's rich text really carries, as Qt's rich-text reader sees them.
QStringList TestAbout::anchors(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    QStringList hrefs;
    // Walks every block and every fragment in it, so links on any line or in any styled run are
    // found.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QString href = it.fragment().charFormat().anchorHref();
            // Keeps the first appearance of each distinct target: a link split over two fragments
            // yields one entry, and text with no link yields an empty list.
            if (!href.isEmpty() && !hrefs.contains(href)) {
                hrefs << href;
            }
        }
    }
    return hrefs;
}

void TestAbout::useLanguage(const QString &language, QTranslator &translator)
{
    if (language == QLatin1String("German")) {
        // A failed load makes QVERIFY return from this helper only; the failure is still recorded,
        // but the caller goes on running.
        QVERIFY(translator.load(QStringLiteral(ORLIX_BIN_DIR "/German.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    // Set for every language, including those that install no translator.
    g_sAppLanguage = language;
}

QLabel *TestAbout::label(CAbout &about, const char *name)
{
    return about.findChild<QLabel *>(QString::fromLatin1(name));
}

void TestAbout::versionLine()
{
    CAbout about;
    QLabel *version = label(about, "labelVersion");
    QVERIFY(version);
    QCOMPARE(version->text(), QStringLiteral("Version: 6.0.3.2"));
    QLabel *name = label(about, "labelName");
    QVERIFY(name);
    QCOMPARE(name->text(), QStringLiteral("Corvane Orlix"));
}

void TestAbout::linksByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("support");
    QTest::addColumn<QString>("home");

    // The table shows the lookup is case-sensitive ("french" falls back to the main site), and
    // Simplified Chinese also uses the main site.
    QTest::newRow("ChineseTW") << "ChineseTW"
                               << "https://www.corvane.tw/support/"
                               << "https://www.corvane.tw/";
    QTest::newRow("Chinese uses the main site") << "Chinese"
                                                << "https://www.corvane.com/support/"
                                                << "https://www.corvane.com/";
    QTest::newRow("English") << "English"
                             << "https://www.corvane.com/support/"
                             << "https://www.corvane.com/";
    QTest::newRow("french in lower case uses the main site") << "french"
                                                             << "https://www.corvane.com/support/"
                                                             << "https://www.corvane.com/";
    QTest::newRow("French") << "French"
                            << "https://www.corvane.fr/support/"
                            << "https://www.corvane.fr/";
    QTest::newRow("German") << "German"
                            << "https://www.corvane.de/support/"
                            << "https://www.corvane.de/";
    QTest::newRow("Japanese") << "Japanese"
                              << "https://www.corvane.jp/support/"
                              << "https://www.corvane.jp/";
    // Compared exactly, so the missing final slash must be kept.
    QTest::newRow("Italian support has no final slash") << "Italian"
                                                        << "https://www.corvane.it/support"
                                                        << "https://www.corvane.it/";
}

void TestAbout::linksByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, support);
    QFETCH(QString, home);

    // Set before the dialog is constructed.
    g_sAppLanguage = language;
    CAbout about;
    QLabel *supportLink = label(about, "labelSupportLink");
    QLabel *homeLink = label(about, "labelHomeLink");
    QLabel *notice = label(about, "labelThirdPartyLink");
    QVERIFY(supportLink && homeLink && notice);
    // A list of exactly one element means the label must carry a single distinct target.
    QCOMPARE(anchors(supportLink->text()), QStringList{support});
    QCOMPARE(anchors(homeLink->text()), QStringList{home});
    // The shown text is the address itself.
    QVERIFY(supportLink->text().contains(QStringLiteral(">%1</span>").arg(support)));
    // The notice target is the same for every language row.
    QCOMPARE(anchors(notice->text()), QStringList{QStringLiteral("https://www.corvane.com/third-party-copyright/")});
}

void TestAbout::addressesFromSettingsAreEscaped()
{
    QFile conf(m_dir->appDir() + QStringLiteral("/orlix.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // The quoted value holds an escaped quote and markup, so that it reads back as an address that
    // could close the href attribute.
    conf.write("[General]\nSiteMainUrl=\"https://evil.example/\\\"><b>bold</b>\"\n");
    conf.close();
    g_sAppLanguage = QStringLiteral("English");
    CAbout about;
    QLabel *homeLink = label(about, "labelHomeLink");
    QVERIFY(homeLink);
    // No raw <b> tag in the label's text means the markup was escaped, not rendered.
    QVERIFY(!homeLink->text().contains(QStringLiteral("<b>")));
    // The whole value, quote and tags included, comes back as one href.
    QCOMPARE(anchors(homeLink->text()), QStringList{QStringLiteral("https://evil.example/\"><b>bold</b>")});
}

void TestAbout::opensWebLinksOnly_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");

    QTest::newRow("https support page") << "https://www.corvane.com/support/" << true;
    QTest::newRow("http page") << "http://www.corvane.com/" << true;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    // Only the http and https rows expect an open.
    QTest::newRow("empty") << QString() << false;
}

void TestAbout::opensWebLinksOnly()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);

    QList<QUrl> captured;
    // The test reads which URLs the dialog asked to open from captured.
    UrlOpener::setCapture(&captured);
    CAbout about;
    for (const char *name : {"labelSupportLink", "labelHomeLink", "labelThirdPartyLink"}) {
        QLabel *links = label(about, name);
        QVERIFY(links);
        // With Qt's own opening off, every activation has to pass through the dialog's handler,
        // which is what this test checks.
        QVERIFY(!links->openExternalLinks());
        // Cleared per label, so each label's count is judged on its own.
        captured.clear();
        // Emitting the signal directly passes any string, not only the label's real target.
        emit links->linkActivated(link);
        QCOMPARE(captured.size(), opened ? 1 : 0);
        if (opened) {
            QCOMPARE(captured.first(), QUrl(link));
        }
    }
}

void TestAbout::textsFitInBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("German") << "German";
}

// Shown in the window's fonts, every text of the box shows whole, the blocks from the maker's
// paragraph down to the footer keep apart, and the notice link stays on one line.
void TestAbout::textsFitInBothLanguages()
{
    QFETCH(QString, language);
    InstallFontSubstitutions();
    QTranslator translator;
    useLanguage(language, translator);
    CAbout about;
    // The dialog is built while the translation is installed; removing the translation right after
    // keeps it from reaching the next test.
    QCoreApplication::removeTranslator(&translator);
    about.show();
    // Geometry is only real once the window is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QLabel *notice = label(about, "labelThirdPartyLink");
    QVERIFY(notice);
    // One line: as high at the label's width as with unlimited room.
    QCOMPARE(notice->heightForWidth(notice->width()), notice->heightForWidth(10000));

    // Top to bottom, each block shows whole and ends above the next.
    const QStringList column{"labelDesc2", "labelSupport", "labelHome", "labelThirdPartyLink", "labelCom"};
    // Starting at -1 lets the first block sit anywhere from y = 0 down.
    int above = -1;
    QString previous;
    for (const QString &name : column) {
        QLabel *block = label(about, qPrintable(name));
        QVERIFY(block);
        // Mapped into dialog coordinates, so that blocks with different parents can be compared.
        const QRect box(block->mapTo(&about, QPoint(0, 0)), block->size());
        // Wrapping labels are measured at their actual width; others use their size hint.
        const int needed = block->hasHeightForWidth() ? block->heightForWidth(block->width())
                                                      : block->sizeHint().height();
        QVERIFY2(
            block->height() >= needed,
            qPrintable(QStringLiteral("%1 is %2 px high but needs %3").arg(name).arg(block->height()).arg(needed)));
        // Word-wrapping labels are exempt, since they break lines rather than run past their
        // width.
        QVERIFY2(block->sizeHint().width() <= block->width() || block->wordWrap(),
                 qPrintable(QStringLiteral("%1 is cut at its right: %2 of %3")
                                .arg(name)
                                .arg(block->sizeHint().width())
                                .arg(block->width())));
        QVERIFY2(box.top() > above, qPrintable(QStringLiteral("%1 runs into %2").arg(previous, name)));
        // Strict comparisons: a block touching the dialog's last pixel row or column counts as
        // leaving it.
        QVERIFY2(box.right() < about.width() && box.bottom() < about.height(),
                 qPrintable(QStringLiteral("%1 leaves the box").arg(name)));
        // labelDesc2 must leave a gap: if it ends at y = 100, the next block's top must be above
        // 106 to pass.
        above = box.bottom() + (name == QLatin1String("labelDesc2") ? 6 : 0);
        previous = name;
    }
}

void TestAbout::linkFailureShowsTheAddressWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("link");
    QTest::newRow("support, English") << "English"
                                      << "labelSupportLink";
    QTest::newRow("home, English") << "English"
                                   << "labelHomeLink";
    QTest::newRow("notice, English") << "English"
                                     << "labelThirdPartyLink";
    // German is checked for the support link only.
    QTest::newRow("support, German") << "German"
                                     << "labelSupportLink";
}

// A link that no browser opens gives a box with the address on a line of its own below the
// message, for the user to copy: every line of it shows whole, down to the address's descenders.
void TestAbout::linkFailureShowsTheAddressWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, link);
    InstallFontSubstitutions();
    InitSkinDefaults();
    QTranslator translator;
    useLanguage(language, translator);
    CAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QLabel *links = label(about, qPrintable(link));
    QVERIFY(links);
    const QString address = anchors(links->text()).value(0);
    QVERIFY(!address.isEmpty());

    QString shown;
    int height = 0;
    int needed = 0;
    bool inside = false;
    bool done = false;
    // Queued before the emit, this runs inside the message box's modal event loop, and the emit
    // does not return until the box closes. With no modal box it only sets done, so the test fails
    // on its checks instead of hanging.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<ZmMessageBox *>(QApplication::activeModalWidget());
        if (box) {
            auto *text = box->findChild<QLabel *>(QStringLiteral("label"));
            shown = text->text();
            height = text->height();
            needed = text->heightForWidth(text->width());
            // True only if the text label's rectangle, mapped into the box, lies wholly within the
            // box.
            inside = box->rect().contains(QRect(text->mapTo(box, QPoint(0, 0)), text->size()));
            box->close();
        }
        done = true;
    });
    // Makes the next open fail, so the activation takes the path that shows the message box.
    UrlOpener::failNext();
    emit links->linkActivated(address);
    QTRY_VERIFY(done);
    // Removed only after the box has been read, so the box is shown while the translation is still
    // installed.
    QCoreApplication::removeTranslator(&translator);

    // The address must be the text's last line, right after a newline.
    QVERIFY2(shown.endsWith(QLatin1Char('\n') + address), qPrintable(shown));
    QVERIFY2(height >= needed,
             qPrintable(QStringLiteral("the text is %1 px high but needs %2").arg(height).arg(needed)));
    QVERIFY(inside);
}

// Creates the application object and runs every private slot, each with init before it and cleanup
// after it.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
