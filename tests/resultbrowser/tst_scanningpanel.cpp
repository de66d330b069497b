// The scanning panel of the result browser's right pane: the animation hides the text, the still
// picture shows it, and the text's link starts the feedback program and nothing else.

#include "CommonModule/ResultBrowser/ScanningData.h"

#include "MainView.h"
#include "PhoneWindow.h"
#include "Platform/ProcessLauncher.h"
#include "Platform/UrlOpener.h"
#include "ProgramState.h"
#include "SimControl.h"
#include "UI_Framework/CSkin.h"

#include "ScreenShot.h"
#include "TestDirFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QTest>

#include <memory>

namespace {

// Written as FeedbackToken in the settings file; the feedback launch must carry it as its fifth
// argument.
const char token[] = "Tok1234567890abcdefghXYZ";

// Finds a descendant label by object name, searching recursively; returns null when none exists.
QLabel *label(ScanningData &panel, const char *name)
{
    return panel.findChild<QLabel *>(QLatin1String(name));
}

// The child named widget, whose visibility the tests read as the visibility of the panel's text.
QWidget *textBlock(ScanningData &panel)
{
    return panel.findChild<QWidget *>(QStringLiteral("widget"));
}

} // namespace

class TestScanningPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startHidesTheTextAndStillPictureShowsIt_data();
    void startHidesTheTextAndStillPictureShowsIt();
    void emptyResultShowsPictureAndText();
    void stopBeforeStartDoesNothing();
    void stopKeepsTheLastFrame();
    void textAndLinkAreTranslatedParts();
    void linkWithoutMainWindowDoesNothing();
    void linkStartsFeedbackWhateverItsTarget_data();
    void linkStartsFeedbackWhateverItsTarget();

private:
    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    // Capture lists registered by address in init and emptied there, so each test sees only its
    // own launches and opened addresses.
    QList<ProcessLauncher::Launch> m_launches;
    QList<QUrl> m_opened;
};

void TestScanningPanel::initTestCase()
{
    PhoneWindow::initTestCase();
}

void TestScanningPanel::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    ResetProgramState(Phone::Untouched);
    m_launches.clear();
    m_opened.clear();
    ProcessLauncher::setCapture(&m_launches);
    UrlOpener::setCapture(&m_opened);
}

void TestScanningPanel::cleanup()
{
    m_window.cleanup();
    m_dir.reset();
}

void TestScanningPanel::startHidesTheTextAndStillPictureShowsIt_data()
{
    QTest::addColumn<int>("startMode");
    QTest::addColumn<bool>("textAfterStart");
    QTest::addColumn<int>("imageMode");
    QTest::addColumn<bool>("textAfterImage");
    // Start with mode 1 hides the text and other modes leave it; SetImage with mode 1 shows it and
    // other modes hide it, so the third row ends hidden.
    QTest::newRow("mode 1 both times: hidden, then shown") << 1 << false << 1 << true;
    QTest::newRow("start in another mode leaves the text") << 0 << true << 1 << true;
    QTest::newRow("still picture in another mode hides it") << 1 << false << 2 << false;
}

// The same mode value has opposite effects on the text in Start and in SetImage.
void TestScanningPanel::startHidesTheTextAndStillPictureShowsIt()
{
    QFETCH(int, startMode);
    QFETCH(bool, textAfterStart);
    QFETCH(int, imageMode);
    QFETCH(bool, textAfterImage);
    ScanningData panel;
    panel.show();
    // Waits until the panel is on screen, so isVisible reflects the text's actual state.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    panel.Start(gSkin.GetImagePath() + QStringLiteral("erase_scanning_data.gif"), startMode);
    QCOMPARE(textBlock(panel)->isVisible(), textAfterStart);
    QLabel *picture = label(panel, "labelImageMax");
    QVERIFY(picture->movie());
    QVERIFY(picture->movie()->isValid());
    QCOMPARE(picture->movie()->state(), QMovie::Running);
    QVERIFY(picture->hasScaledContents());
    // Kept so the test can check that SetImage stops this movie even after taking it off the
    // label.
    QMovie *movie = picture->movie();

    panel.SetImage(gSkin.GetImagePath() + QStringLiteral("erase_scanning_no_data.png"), imageMode);
    QCOMPARE(textBlock(panel)->isVisible(), textAfterImage);
    QCOMPARE(movie->state(), QMovie::NotRunning);
    QVERIFY(!picture->movie());
    QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
}

// As the browser leaves it after a scan that found nothing. With ORLIX_SCREENSHOT_DIR set, the
// panel is saved there.
void TestScanningPanel::emptyResultShowsPictureAndText()
{
    ScanningData panel;
    // A fixed size, so the saved image has the same dimensions on every run.
    panel.resize(747, 540);
    panel.Start(gSkin.GetImagePath() + QStringLiteral("erase_scanning_data.gif"), 1);
    // Stop, then SetImage, in the order the browser uses after an empty scan.
    panel.Stop();
    panel.SetImage(gSkin.GetImagePath() + QStringLiteral("erase_scanning_no_data.png"), 1);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(label(panel, "labelTitle")->isVisible());
    QVERIFY(label(panel, "labelDesc")->isVisible());
    saveScreenIfAsked(&panel, QStringLiteral("scanningpanel-no-data.png"));
}

void TestScanningPanel::stopBeforeStartDoesNothing()
{
    ScanningData panel;
    panel.Stop();
    // Stop with no movie running leaves the label without one, and a later SetImage still gives it
    // a picture.
    QVERIFY(!label(panel, "labelImageMax")->movie());
    panel.SetImage(gSkin.GetImagePath() + QStringLiteral("erase_scanning_no_data.png"), 1);
    QVERIFY(!label(panel, "labelImageMax")->pixmap(Qt::ReturnByValue).isNull());
}

void TestScanningPanel::stopKeepsTheLastFrame()
{
    ScanningData panel;
    panel.Start(gSkin.GetImagePath() + QStringLiteral("erase_scanning_data.gif"), 1);
    QMovie *movie = label(panel, "labelImageMax")->movie();
    panel.Stop();
    QCOMPARE(movie->state(), QMovie::NotRunning);
    // Stop leaves the same movie on the label, so its last frame stays visible.
    QCOMPARE(label(panel, "labelImageMax")->movie(), movie);
}

void TestScanningPanel::textAndLinkAreTranslatedParts()
{
    ScanningData panel;
    QCOMPARE(label(panel, "labelTitle")->text(), QStringLiteral("No data scanned"));
    const QString text = label(panel, "labelDesc")->text();
    QVERIFY(text.contains(QStringLiteral("\">No data scanned? Please confirm your device can be backed up via Itunes. "
                                         "If so, please <a href=\"feedback\">")));
    QVERIFY(text.contains(QStringLiteral("\">check here</span></a> to help us improve.</p>")));
    // No percent sign remains, so no argument marker in the translated text was left unfilled.
    QVERIFY(!text.contains(QLatin1Char('%')));
    // The label must not open links itself; its clicks reach the panel only through linkActivated.
    QVERIFY(!label(panel, "labelDesc")->openExternalLinks());
}

void TestScanningPanel::linkWithoutMainWindowDoesNothing()
{
    // init builds no window, so no main view exists here, and the link must then start nothing and
    // open nothing.
    QVERIFY(!MainView::GetMainView());
    ScanningData panel;
    emit label(panel, "labelDesc")->linkActivated(QStringLiteral("feedback"));
    QVERIFY(m_launches.isEmpty());
    QVERIFY(m_opened.isEmpty());
}

void TestScanningPanel::linkStartsFeedbackWhateverItsTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("the panel's own target") << "feedback";
    QTest::newRow("a web address") << "https://example.com/elsewhere";
    QTest::newRow("a local file") << "file:///etc/passwd";
}

// A click on the link starts the feedback program beside OrlixPro, with the main window's
// arguments, and never opens the target as an address.
void TestScanningPanel::linkStartsFeedbackWhateverItsTarget()
{
    QFETCH(QString, target);
    // The settings file is written into the app directory before the window is built, so the
    // window reads the token when it starts.
    QFile conf(m_dir->appDir() + QStringLiteral("/orlix.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    const QByteArray settings = QByteArray("[General]\nUpdateBaseUrl=http://127.0.0.1:1/verinfo?\nFeedbackToken=")
        + token + "\n";
    QCOMPARE(conf.write(settings), qint64(settings.size()));
    conf.close();
    m_window.initWithoutWindow();
    // Registered again after the window's setup, before build, so the window's own launches land
    // in these lists.
    ProcessLauncher::setCapture(&m_launches);
    UrlOpener::setCapture(&m_opened);
    m_window.build();
    const int before = m_launches.size(); // the window starts its crash reporter

    ScanningData panel;
    emit label(panel, "labelDesc")->linkActivated(target);

    QCOMPARE(m_launches.size(), before + 1);
    // The program is Feedback from the app directory and its fifth argument is the token; the
    // empty opened list shows that the target was never opened as an address.
    QCOMPARE(m_launches.last().program, m_dir->appDir() + QStringLiteral("/Feedback"));
    QCOMPARE(m_launches.last().arguments.value(4), QString::fromLatin1(token));
    QVERIFY(m_opened.isEmpty());
}

QTEST_MAIN(TestScanningPanel)
#include "tst_scanningpanel.moc"
