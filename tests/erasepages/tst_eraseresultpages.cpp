/*
 * Checks the result pages shown after an erase: the failure page in its error and user-stop
 * states, and the finished page with Done and two share buttons. failureSetUps applies one or more
 * set-up calls in order and checks the title, both images, the help link, the listed steps and
 * Home. Links and share buttons do not open a browser: init points UrlOpener at m_opened, and the
 * tests read those URLs back with QUrl and QUrlQuery. Each test gets a fresh TestDirFixture, so an
 * orlix.conf written by one test never reaches the next.
 */
#include "CommonModule/ErasePages/EraseAllDataFailureView.h"
#include "CommonModule/ErasePages/EraseAllDataFinishedView.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmMessageBox.h"
#include "Platform/UrlOpener.h"

#include "PageHost.h"
#include "ProgramState.h"
#include "TestDirFixture.h"

#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

// Plain enum values so they can be kept as ints in QList<int> data columns and in the screenshot
// table.
enum SetUp { EraseFailure, FillFailure, EraseStop, FillStop };

// Calls the set-up method that matches setUp with the same withFill flag; a value outside the four
// cases changes nothing.
void applySetUp(EraseAllDataFailureView &page, int setUp, bool withFill)
{
    switch (setUp) {
    case EraseFailure:
        page.initEraseFailureView(withFill);
        break;
    case FillFailure:
        page.initFillFailureView(withFill);
        break;
    case EraseStop:
        page.initEraseStopView(withFill);
        break;
    case FillStop:
        page.initFillStopView(withFill);
        break;
    }
}

// Compares the label's pixmap with the skin image pixel by pixel; a missing label or an image that
// fails to load gives false, so it cannot pass as a match.
bool showsImage(QLabel *label, const QString &name)
{
    const QPixmap expected(gSkin.GetImagePath() + name);
    return label && !expected.isNull() && label->pixmap(Qt::ReturnByValue).toImage() == expected.toImage();
}

// Writes orlix.conf beside the executable (the test's program folder) with the main site root.
bool writeSiteRoot(const TestDirFixture &dir, const QString &root)
{
    QFile file(QDir(dir.appDir()).filePath(QStringLiteral("orlix.conf")));
    // True only when the file opens and at least one byte of the [General] section with its
    // SiteMainUrl key is written.
    return file.open(QIODevice::WriteOnly)
        && file.write(QStringLiteral("[General]\nSiteMainUrl=%1\n").arg(root).toUtf8()) > 0;
}

} // namespace

class TestEraseResultPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failureSetUps_data();
    void failureSetUps();
    void failureLinkOpensFaq_data();
    void failureLinkOpensFaq();
    void failureLinkThatCannotOpenIsAnswered();

    void finishedSentenceAndDone_data();
    void finishedSentenceAndDone();
    void finishedShareButtons_data();
    void finishedShareButtons();

    void screenshots();

private:
    // Created in init and dropped in cleanup, so every test has its own program folder.
    std::unique_ptr<TestDirFixture> m_dir;
    // Collects the URLs that the pages ask UrlOpener to open.
    QList<QUrl> m_opened;
};

void TestEraseResultPages::initTestCase()
{
    SetUpTestSkin();
}

void TestEraseResultPages::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    ResetProgramState(Phone::Untouched);
    m_opened.clear();
    // From here on, opened addresses are added to m_opened instead of going to a browser.
    UrlOpener::setCapture(&m_opened);
}

void TestEraseResultPages::cleanup()
{
    ResetProgramState(Phone::Untouched);
    m_dir.reset();
}

void TestEraseResultPages::failureSetUps_data()
{
    // Set-up calls applied in order; an empty list leaves the page as built.
    QTest::addColumn<QList<int>>("setUps");
    QTest::addColumn<bool>("withFill");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("leftImage");
    QTest::addColumn<bool>("linkShown");
    QTest::addColumn<bool>("deletionListed"); // the deletion step among what was not erased

    const QString failed = QStringLiteral("data_deletion_failed.png");
    const QString success = QStringLiteral("data_deletion_success.png");
    const QString error = QStringLiteral("Operation error");
    const QString stopped = QStringLiteral("Operation stopped by user");
    // A page with no set-up call shows the error state with the link.
    QTest::newRow("as built") << QList<int>() << true << error << failed << true << true;
    // Every set-up is checked both with and without the fill pass.
    for (bool withFill : {true, false}) {
        const char *fill = withFill ? "with fill" : "without fill";
        QTest::addRow("erase failure, %s", fill)
            << QList<int>{EraseFailure} << withFill << error << failed << true << true;
        QTest::addRow("fill failure, %s", fill)
            << QList<int>{FillFailure} << withFill << QStringLiteral("Completed") << success << true << false;
        QTest::addRow("erase stop, %s", fill)
            << QList<int>{EraseStop} << withFill << stopped << failed << false << true;
        QTest::addRow("fill stop, %s", fill)
            << QList<int>{FillStop} << withFill << stopped << success << false << false;
    }
    // A stop set-up hides the link for good; the last call sets everything else.
    QTest::newRow("erase stop, then erase failure")
        << QList<int>{EraseStop, EraseFailure} << true << error << failed << false << true;
    QTest::newRow("fill stop, then fill failure without fill")
        << QList<int>{FillStop, FillFailure} << false << QStringLiteral("Completed") << success << false << false;
}

void TestEraseResultPages::failureSetUps()
{
    QFETCH(QList<int>, setUps);
    QFETCH(bool, withFill);
    QFETCH(QString, title);
    QFETCH(QString, leftImage);
    QFETCH(bool, linkShown);
    QFETCH(bool, deletionListed);

    EraseAllDataFailureView page;
    for (int setUp : setUps) {
        applySetUp(page, setUp, withFill);
    }

    auto *titleLabel = child<QLabel>(&page, "label_title");
    QVERIFY(titleLabel);
    QCOMPARE(titleLabel->text(), title);
    QVERIFY(showsImage(child<QLabel>(&page, "label_image1"), leftImage));
    QVERIFY(showsImage(child<QLabel>(&page, "label_image2"), QStringLiteral("data_erasure_failed.png")));
    QCOMPARE(isShown(&page, "label_link"), linkShown);
    QVERIFY(isShown(&page, "label_3"));
    QCOMPARE(isShown(&page, "label_5"), deletionListed);
    // The fill warning appears exactly when the set-up was given withFill.
    QCOMPARE(isShown(&page, "label_warnning3"), withFill);

    // Home leads to the feature's start page in every state.
    QSignalSpy switchPage(&page, &EraseAllDataFailureView::SignalSwitchPage);
    auto *home = child<QPushButton>(&page, "pushButton_home");
    QVERIFY(home);
    QTest::mouseClick(home, Qt::LeftButton);
    QCOMPARE(switchPage.count(), 1);
    // Home asks for page 0.
    QCOMPARE(switchPage.first().first().toInt(), 0);
}

void TestEraseResultPages::failureLinkOpensFaq_data()
{
    QTest::addColumn<QString>("target");
    // Whatever target the link reports, the same support page is opened, so the target is ignored.
    QTest::newRow("the form's placeholder") << QStringLiteral("#");
    QTest::newRow("another web address") << QStringLiteral("https://elsewhere.example/page");
    QTest::newRow("not an address") << QStringLiteral("javascript:alert(1)");
    QTest::newRow("empty") << QString();
}

void TestEraseResultPages::failureLinkOpensFaq()
{
    QFETCH(QString, target);

    EraseAllDataFailureView page;
    auto *link = child<QLabel>(&page, "label_link");
    QVERIFY(link);
    QVERIFY(link->text().contains(QStringLiteral("Why failed?")));
    // Emitting the signal directly stands for the user clicking the link.
    emit link->linkActivated(target);
    QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral("https://www.corvane.com/support/technical-faq/"))});
}

void TestEraseResultPages::failureLinkThatCannotOpenIsAnswered()
{
    EraseAllDataFailureView page;
    // Clearing the recorded dialogs before and after keeps this test's count separate from the
    // others.
    ModalScript::Reset();
    // Makes the next open fail, so the page has to fall back to a message box.
    UrlOpener::failNext();
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    emit child<QLabel>(&page, "label_link")->linkActivated(QStringLiteral("#"));

    // No browser: a box gives the address to open by hand.
    QVERIFY(m_opened.isEmpty());
    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().text.contains(QStringLiteral("https://www.corvane.com/support/technical-faq/")));
    ModalScript::Reset();
}

void TestEraseResultPages::finishedSentenceAndDone_data()
{
    QTest::addColumn<QString>("sentence");
    // An empty sentence leaves the form's own text in place, since setLabelText is not called.
    QTest::newRow("form default") << QString();
    QTest::newRow("erase all data") << QStringLiteral("All the data has been erased.");
    QTest::newRow("deleted files and private data") << QStringLiteral("Selected files have been erased thoroughly.");
    QTest::newRow("private fragments") << QStringLiteral("Selected data have been erased completely.");
}

void TestEraseResultPages::finishedSentenceAndDone()
{
    QFETCH(QString, sentence);

    EraseAllDataFinishedView page;
    if (!sentence.isEmpty()) {
        page.setLabelText(sentence);
    }
    auto *row = child<QLabel>(&page, "label_row1");
    QVERIFY(row);
    QCOMPARE(row->text(), sentence.isEmpty() ? QStringLiteral("All the data has been erased.") : sentence);
    auto *animation = child<QLabel>(&page, "label_image");
    QVERIFY(animation && animation->movie() && animation->movie()->isValid());

    QSignalSpy switchPage(&page, &EraseAllDataFinishedView::SignalSwitchPage);
    auto *done = child<QPushButton>(&page, "pushButton_done");
    QVERIFY(done);
    QTest::mouseClick(done, Qt::LeftButton);
    QCOMPARE(switchPage.count(), 1);
    QCOMPARE(switchPage.first().first().toInt(), 0);
    // Done only switches pages and opens nothing.
    QVERIFY(m_opened.isEmpty());
}

void TestEraseResultPages::finishedShareButtons_data()
{
    QTest::addColumn<QString>("siteRoot");
    QTest::addColumn<QString>("productPage");
    // With no conf written the page falls back to its built-in site root.
    QTest::newRow("installed site") << QString() << QStringLiteral("https://www.corvane.com/orlix-pro/");
    // A root with characters that mean something in a query must still come back whole.
    QTest::newRow("site with query characters") << QStringLiteral("https://shop.example/a&b=c+d?e/")
                                                << QStringLiteral("https://shop.example/a&b=c+d?e/orlix-pro/");
}

void TestEraseResultPages::finishedShareButtons()
{
    QFETCH(QString, siteRoot);
    QFETCH(QString, productPage);
    if (!siteRoot.isEmpty()) {
        // The conf is written before the page is built.
        QVERIFY(writeSiteRoot(*m_dir, siteRoot));
    }

    EraseAllDataFinishedView page;
    page.setLabelText(QStringLiteral("All the data has been erased."));
    QSignalSpy switchPage(&page, &EraseAllDataFinishedView::SignalSwitchPage);
    auto *facebook = child<QPushButton>(&page, "m_facebookBtn");
    auto *twitter = child<QPushButton>(&page, "m_twitterBtn");
    QVERIFY(facebook && twitter);
    QTest::mouseClick(facebook, Qt::LeftButton);
    QTest::mouseClick(twitter, Qt::LeftButton);
    // One click on each button opens exactly one URL each, Facebook first.
    QCOMPARE(m_opened.size(), 2);

    const QUrl shareFacebook = m_opened.at(0);
    QVERIFY(shareFacebook.isValid());
    QCOMPARE(shareFacebook.scheme(), QStringLiteral("https"));
    QCOMPARE(shareFacebook.host(), QStringLiteral("www.facebook.com"));
    QCOMPARE(shareFacebook.path(), QStringLiteral("/sharer.php"));
    const QUrlQuery facebookQuery(shareFacebook);
    // The Facebook link carries only the u item, and decoding it gives back the product page
    // unchanged.
    QCOMPARE(facebookQuery.queryItems().size(), 1);
    QCOMPARE(facebookQuery.queryItemValue(QStringLiteral("u"), QUrl::FullyDecoded), productPage);
    // The address travels encoded, so its own ":" and "/" do not end the value.
    QVERIFY(shareFacebook.query(QUrl::FullyEncoded).startsWith(QStringLiteral("u=https%3A%2F%2F")));

    const QUrl shareTwitter = m_opened.at(1);
    QVERIFY(shareTwitter.isValid());
    QCOMPARE(shareTwitter.scheme(), QStringLiteral("https"));
    QCOMPARE(shareTwitter.host(), QStringLiteral("twitter.com"));
    QCOMPARE(shareTwitter.path(), QStringLiteral("/intent/tweet"));
    const QUrlQuery twitterQuery(shareTwitter);
    QStringList keys;
    for (const auto &item : twitterQuery.queryItems()) {
        keys << item.first;
    }
    // The tweet link carries exactly these three items, in this order.
    QCOMPARE(keys, QStringList({"url", "text", "original_referer"}));
    QCOMPARE(twitterQuery.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded), productPage);
    QVERIFY(twitterQuery.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded).contains(QStringLiteral("Orlix")));
    // original_referer is present but has an empty value.
    QVERIFY(twitterQuery.queryItemValue(QStringLiteral("original_referer"), QUrl::FullyDecoded).isEmpty());

    // Sharing leaves the page as it was.
    QCOMPARE(switchPage.count(), 0);
    QCOMPARE(child<QLabel>(&page, "label_row1")->text(), QStringLiteral("All the data has been erased."));
}

void TestEraseResultPages::screenshots()
{
    if (qEnvironmentVariableIsEmpty("ORLIX_SCREENSHOT_DIR")) {
        QSKIP("screenshots only when ORLIX_SCREENSHOT_DIR is set");
    }
    // One row for each failure set-up, with its fill flag and the name of its screenshot file.
    const struct
    {
        int setUp;
        bool withFill;
        const char *file;
    } states[] = {{EraseFailure, true, "failure-erase-error.png"},
                  {FillFailure, false, "failure-fill-error.png"},
                  {EraseStop, true, "failure-erase-stopped.png"},
                  {FillStop, true, "failure-fill-stopped.png"}};
    for (const auto &state : states) {
        auto *page = new EraseAllDataFailureView;
        PageHost host(page);
        // The set-up runs after the page is placed in its host and before it is shown and saved.
        applySetUp(*page, state.setUp, state.withFill);
        host.ShowAndSave(QLatin1String(state.file));
    }
    // The finished page is saved last, with the sentence for erasing all data.
    auto *page = new EraseAllDataFinishedView;
    PageHost host(page);
    page->setLabelText(QStringLiteral("All the data has been erased."));
    host.ShowAndSave(QStringLiteral("finished.png"));
}

QTEST_MAIN(TestEraseResultPages)
#include "tst_eraseresultpages.moc"
