// The viewer of the other chat apps: the bubbles of one message by app, LINE kind, text and
// attachment; the caption per app; the names in the rows and the header; the category box, which
// acts only once the scan is over and is answered upward. With ORLIX_SCREENSHOT_DIR set, a LINE
// conversation with media bubbles is saved there as otherapp-viewer.png.

#include "ProgramState.h"
#include "RecordBuilders.h"
#include "ScreenShot.h"
#include "StubBrowser.h"
#include "TextOfWidth.h"
#include "ToolkitTestSkin.h"

#include "CommonModule/ChatViewers/ZmMessageListShowWidget.h"
#include "CommonModule/ChatViewers/ZmOtherappView.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Global_Class/AppGlobals.h"
#include "UI_Framework/CSkin.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ViewerProbe;
using RecordBuilders::PictureKind;

namespace {

const QChar kEllipsis(0x2026);
const QColor kAttachmentColour(200, 60, 60);
const QColor kMediaColour(60, 60, 200);

// Looks up the conversation table by its object name; callers use the result without a null check,
// so a renamed table makes the test crash rather than fail.
QTableWidget *OtherTable(QWidget *view)
{
    return view->findChild<QTableWidget *>(QStringLiteral("roughTWdg"));
}

// Finds a label by object name; in these tests "label_4" is the caption above the pane and
// "label_3" is the name in the header.
QLabel *Label(QWidget *view, const char *name)
{
    return view->findChild<QLabel *>(QLatin1String(name));
}

// Both images are converted to one format so that pictures loaded from files in different formats
// still match pixel for pixel; a null first image never matches, so an empty bubble is not taken
// for a skin picture that also failed to load.
bool SameImage(const QImage &a, const QImage &b)
{
    return !a.isNull() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// What a bubble shows: "text:<text>", "attachment", "picture" (a LINE picture), "video", "voice",
// "card", or "?".
QString BubbleKind(MyMessageControl *bubble)
{
    // Text decides first: any non-empty label text gives "text:" plus the text with its line feeds
    // removed, so "Hi\nyou" reads "text:Hiyou".
    const QLabel *label = bubble->findChild<QLabel *>(QStringLiteral("label"));
    if (!label->text().isEmpty()) {
        return QStringLiteral("text:") + label->text().remove(QLatin1Char('\n'));
    }
    // With no text, the pixmap the label paints is compared with the fixed skin pictures; the sent
    // and received voice and card pictures each map to the same kind.
    const QImage shown = label->pixmap(Qt::ReturnByValue).toImage();
    const QString skin = gSkin.GetImagePath();
    const QList<QPair<QString, QString>> fixed{
        {QStringLiteral("default_video.png"), QStringLiteral("video")},
        {QStringLiteral("wechat_receive_voice.png"), QStringLiteral("voice")},
        {QStringLiteral("wechat_send_voice.png"), QStringLiteral("voice")},
        {QStringLiteral("wechat_receive_business_card.png"), QStringLiteral("card")},
        {QStringLiteral("wechat_send_business_card.png"), QStringLiteral("card")}};
    for (const auto &entry : fixed) {
        if (SameImage(shown, QImage(skin + entry.first))) {
            return entry.second;
        }
    }
    // A null pixmap has no centre pixel to read, so it gives "?" before the colour test below.
    if (shown.isNull()) {
        return QStringLiteral("?");
    }
    // Only the centre pixel is read, so scaling of the 90 x 60 marker pictures or anything drawn
    // at the bubble's edges does not change the answer; a picture in neither marker colour gives
    // "?", which is what the "missing" data row expects.
    const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    return centre == kAttachmentColour ? QStringLiteral("attachment")
        : centre == kMediaColour       ? QStringLiteral("picture")
                                       : QStringLiteral("?");
}

// Keeps the order Bubbles returns, which the data rows give top to bottom.
QStringList BubbleKinds(QWidget *view)
{
    QStringList kinds;
    for (MyMessageControl *bubble : Bubbles(view)) {
        kinds.append(BubbleKind(bubble));
    }
    return kinds;
}

// Column 2 holds the list cell; a row whose cell widget is not a ZmMessageListShowWidget gives an
// empty string instead of a null dereference.
QString RowName(QTableWidget *table, int row)
{
    auto *cell = qobject_cast<ZmMessageListShowWidget *>(table->cellWidget(row, 2));
    return cell ? cell->findChild<QLabel *>(QStringLiteral("label_name"))->text() : QString();
}

// The view is built by a factory inside the stub browser's pane; it receives the list by pointer,
// and the tests read the records' flags back from that same list after clicks.
ZmOtherappView *AddOtherApp(StubBrowser &browser, int appType, int eraseType, QList<OTHER_APP> *list)
{
    return browser.AddView<ZmOtherappView>(
        [=](QWidget *pane) { return new ZmOtherappView(appType, eraseType, list, pane); });
}

} // namespace

// Each slot builds its own list and StubBrowser, so tests share only the program state reset in
// init and the skin set up once.
class TestOtherappView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void bubblesOfOneMessage_data();
    void bubblesOfOneMessage();
    void captionPerApp_data();
    void captionPerApp();
    void namesInRowAndHeader_data();
    void namesInRowAndHeader();
    void headerCutFromItsThreshold_data();
    void headerCutFromItsThreshold();
    void categoryBoxWaitsForTheScan();
    void rowClickWhileScanning();
    void eraseTypeZeroHidesTheBoxes();
    void pagesOfTwenty();
    void openedConversationStartsBelowTheCaption_data();
    void openedConversationStartsBelowTheCaption();
    void screenshot();

private:
    // Recreated in init, so picture files written by one data row never reach the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestOtherappView::initTestCase()
{
    SetUpTestSkin();
}

void TestOtherappView::init()
{
    ResetProgramState(Phone::Untouched);
    // The scan counts as finished by default; the two tests about scanning set the flag to false
    // themselves.
    ScanIsOverFlag = true;
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestOtherappView::bubblesOfOneMessage_data()
{
    QTest::addColumn<int>("appType");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("attachment"); // "", "present" or "missing"
    QTest::addColumn<QStringList>("kinds");  // top to bottom

    // The media kind matters only for LINE: there a known kind replaces the text with its media
    // bubble, kinds 17 and 106 show nothing unless an attachment comes with them, and the same
    // kinds leave WhatsApp text as it is.
    const int line = ZmOtherappView::eLine;
    const int whatsApp = ZmOtherappView::eWhatsApp;
    QTest::newRow("LINE text") << line << 0 << "Hi"
                               << "" << QStringList{"text:Hi"};
    QTest::newRow("LINE picture with a text shows no text") << line << 1 << "Hi"
                                                            << "" << QStringList{"picture"};
    QTest::newRow("LINE video") << line << 2 << "Hi"
                                << "" << QStringList{"video"};
    QTest::newRow("LINE voice") << line << 3 << ""
                                << "" << QStringList{"voice"};
    QTest::newRow("LINE card") << line << 13 << "Hi"
                               << "" << QStringList{"card"};
    QTest::newRow("LINE kind 17 shows nothing") << line << 17 << "sticker"
                                                << "" << QStringList{};
    QTest::newRow("LINE kind 106 shows nothing") << line << 106 << "call"
                                                 << "" << QStringList{};
    QTest::newRow("LINE kind 106 with an attachment") << line << 106 << "call"
                                                      << "present" << QStringList{"attachment"};
    QTest::newRow("LINE picture, attachment above") << line << 1 << "Hi"
                                                    << "present" << QStringList{"attachment", "picture"};
    QTest::newRow("LINE text, attachment") << line << 0 << "Hi"
                                           << "present" << QStringList{"text:Hi", "attachment"};
    QTest::newRow("LINE media kinds mean nothing elsewhere") << whatsApp << 1 << "Hi"
                                                             << "" << QStringList{"text:Hi"};
    QTest::newRow("WhatsApp kind 17 keeps its text") << whatsApp << 17 << "Hi"
                                                     << "" << QStringList{"text:Hi"};
    QTest::newRow("WhatsApp text above its picture") << whatsApp << 0 << "Look"
                                                     << "present" << QStringList{"text:Look", "attachment"};
    QTest::newRow("WhatsApp picture missing") << whatsApp << 0 << ""
                                              << "missing" << QStringList{"?"};
    QTest::newRow("empty message shows nothing") << whatsApp << 0 << ""
                                                 << "" << QStringList{};
}

void TestOtherappView::bubblesOfOneMessage()
{
    QFETCH(int, appType);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, attachment);
    QFETCH(QStringList, kinds);

    // Both pictures are 90 x 60 in their marker colours; only the "missing" row builds the
    // attachment as Missing, so the bubble has to fall back on its own failure picture.
    const QString media = RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("media.png"), PictureKind::Present,
                                                      QSize(90, 60), kMediaColour);
    const QString picture = RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("attachment.png"),
                                                        attachment == QLatin1String("missing") ? PictureKind::Missing
                                                                                               : PictureKind::Present,
                                                        QSize(90, 60), kAttachmentColour);
    QVERIFY(!media.isEmpty() && !picture.isEmpty());
    // Without an attachment the message is plain text; with one it carries the attachment picture
    // and the text.
    OTHER_APP_INFO message = attachment.isEmpty() ? RecordBuilders::OtherAppMessage(text, false)
                                                  : RecordBuilders::OtherAppPictureMessage(picture, false, text);
    // Kind and media path are set on every row, so the rows for other apps show that the viewer
    // ignores these fields outside LINE.
    message.nValue2 = kind;
    message.strText2 = media;
    QList<OTHER_APP> list{RecordBuilders::OtherAppConversation(7, QStringLiteral("Anna"), {message})};
    StubBrowser browser;
    ZmOtherappView *view = AddOtherApp(browser, appType, 1, &list);
    // The window is shown and exposed before any bubble is read.
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QCOMPARE(BubbleKinds(view), kinds);
    // The kind list already gives "?" for this row; this check tells a failure picture apart from
    // an empty label.
    if (attachment == QLatin1String("missing")) {
        // The bubble's own failure picture.
        const QImage shown =
            Bubbles(view).at(0)->findChild<QLabel *>(QStringLiteral("label"))->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY(!shown.isNull());
    }
    // Every bubble carries the message's date.
    for (MyMessageControl *bubble : Bubbles(view)) {
        // "label_2" of each bubble holds the date taken from the message.
        QCOMPARE(bubble->findChild<QLabel *>(QStringLiteral("label_2"))->text(), RecordBuilders::kDate);
    }
}

void TestOtherappView::captionPerApp_data()
{
    QTest::addColumn<int>("appType");
    QTest::addColumn<QString>("caption");

    // App types 0 to 3 each set their own caption; type 9 matches none, and the test expects the
    // caption text built into the form, here "WhatsApp".
    QTest::newRow("Kik") << 0 << "Kik";
    QTest::newRow("LINE") << 1 << "Line";
    QTest::newRow("Viber") << 2 << "Viber";
    QTest::newRow("WhatsApp") << 3 << "WhatsApp";
    QTest::newRow("unknown keeps the form's") << 9 << "WhatsApp";
}

void TestOtherappView::captionPerApp()
{
    QFETCH(int, appType);
    QFETCH(QString, caption);

    // An empty list must still build a whole view without reporting anything upward.
    QList<OTHER_APP> list;
    StubBrowser browser;
    ZmOtherappView *view = AddOtherApp(browser, appType, 1, &list);
    QCOMPARE(Label(view, "label_4")->text(), caption);
    // An empty list: no rows, no bubbles, an empty name, nothing reported.
    QCOMPARE(OtherTable(view)->rowCount(), 0);
    QCOMPARE(Label(view, "label_3")->text(), QString());
    // m_obLStates collects the states the view reports to the browser; building an empty view adds
    // none.
    QVERIFY(browser.m_obLStates.isEmpty());
}

void TestOtherappView::namesInRowAndHeader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("rowName");
    QTest::addColumn<QString>("headerName");

    // The header joins the name and the second field with one space even when either is empty, so
    // a missing name leaves a leading space and neither gives " "; only the row name turns line
    // feeds into spaces.
    QTest::newRow("both") << "Anna"
                          << "+15550100"
                          << "Anna"
                          << "Anna +15550100";
    QTest::newRow("second for want of a name") << ""
                                               << "+15550100"
                                               << "+15550100"
                                               << " +15550100";
    QTest::newRow("line feeds become spaces in the row") << "Anna\nBerg"
                                                         << ""
                                                         << "Anna Berg"
                                                         << "Anna\nBerg ";
    QTest::newRow("neither") << ""
                             << ""
                             << ""
                             << " ";
}

void TestOtherappView::namesInRowAndHeader()
{
    QFETCH(QString, name);
    QFETCH(QString, second);
    QFETCH(QString, rowName);
    QFETCH(QString, headerName);

    // Two conversations, so the one under test is not the one opened at start: the header first
    // shows the first conversation as "First " because its second field is empty.
    QList<OTHER_APP> list{
        RecordBuilders::OtherAppConversation(1, QStringLiteral("First"), {RecordBuilders::OtherAppMessage("a", true)}),
        RecordBuilders::OtherAppConversation(
            2, name, {RecordBuilders::OtherAppMessage(QStringLiteral("Hi\nyou"), false)}, second)};
    StubBrowser browser;
    ZmOtherappView *view = AddOtherApp(browser, ZmOtherappView::eViber, 1, &list);
    QTableWidget *table = OtherTable(view);
    QCOMPARE(RowName(table, 1), rowName);
    QLabel *header = Label(view, "label_3");
    // Before any click the header lacks the #787878 style; clicking the list cell of row 1 opens
    // that conversation, changes the header text and adds the colour.
    QCOMPARE(header->text(), QStringLiteral("First "));
    QVERIFY(!header->styleSheet().contains(QLatin1String("#787878")));
    ClickCell(table, 1, 2);
    QCOMPARE(header->text(), headerName);
    QVERIFY(header->styleSheet().contains(QLatin1String("#787878")));
    // The opened message "Hi\nyou" reads "text:Hiyou" because BubbleKind removes line feeds.
    QCOMPARE(BubbleKinds(view), QStringList{QStringLiteral("text:Hiyou")});
}

void TestOtherappView::headerCutFromItsThreshold_data()
{
    QTest::addColumn<int>("width"); // of "name second" in Avenir 12 px
    QTest::addColumn<bool>("cut");

    // The cut starts at 210 px: a 209 px text is shown whole, 210 px is already cut, and 300 px is
    // cut down to at most 210 px.
    QTest::newRow("209 px whole") << 209 << false;
    QTest::newRow("210 px cut") << 210 << true;
    QTest::newRow("300 px cut to 210") << 300 << true;
}

void TestOtherappView::headerCutFromItsThreshold()
{
    QFETCH(int, width);
    QFETCH(bool, cut);

    StubBrowser browser;
    QFont font(QStringLiteral("Avenir"));
    font.setPixelSize(12);
    // Metrics are taken for the browser as paint device, so the text is measured the way the
    // view's own labels measure it.
    const QFontMetrics metrics(font, &browser);
    // TextOfWidth builds a text of exactly the wanted width that begins with the name and a space;
    // the test stops if this font has no such text.
    const QString whole = TextOfWidth(metrics, width, QStringLiteral("Anna "));
    QVERIFY2(!whole.isEmpty(), "no text of that width in this font");
    QList<OTHER_APP> list{RecordBuilders::OtherAppConversation(
        1, QStringLiteral("Anna"), {RecordBuilders::OtherAppMessage("a", true)}, whole.mid(5))};
    ZmOtherappView *view = AddOtherApp(browser, ZmOtherappView::eWhatsApp, 1, &list);
    const QString shown = Label(view, "label_3")->text();
    if (!cut) {
        QCOMPARE(shown, whole);
        return;
    }
    // A cut header ends with the ellipsis, what comes before it is a prefix of the whole text, and
    // the cut text still fits within 210 px.
    QVERIFY2(shown.endsWith(kEllipsis), qPrintable(shown));
    QVERIFY(whole.startsWith(shown.chopped(1)));
    QVERIFY(metrics.horizontalAdvance(shown) <= 210);
}

void TestOtherappView::categoryBoxWaitsForTheScan()
{
    // More conversations than one batch of rows: the box also reaches records without a row.
    QList<OTHER_APP> list;
    // Sixty conversations are more than one batch, and the check below confirms that some records
    // have no row yet.
    for (int i = 0; i < 60; ++i) {
        list.append(RecordBuilders::OtherAppConversation(100 + i, QStringLiteral("C%1").arg(i),
                                                         {RecordBuilders::OtherAppMessage("a", true)}));
    }
    StubBrowser browser;
    ZmOtherappView *view = AddOtherApp(browser, ZmOtherappView::eKik, 1, &list);
    QTableWidget *table = OtherTable(view);
    QVERIFY(BuiltRows(table) < list.size());

    // While the scan runs, the category box is ignored: nothing is reported, the first row stays
    // ticked and so does every record.
    ScanIsOverFlag = false;
    emit browser.checkBoxChangeMessageSignal(false);
    QVERIFY(browser.m_obLStates.isEmpty());
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::Checked);
    QVERIFY(std::all_of(list.cbegin(), list.cend(), [](const OTHER_APP &c) { return c.bIsChecked; }));

    ScanIsOverFlag = true;
    // Once the scan is over, unticking reports 0 (Qt::Unchecked) and clears records without a row
    // too; ticking then reports 2 (Qt::Checked).
    emit browser.checkBoxChangeMessageSignal(false);
    QCOMPARE(browser.m_obLStates, QList<int>{0});
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::Unchecked);
    QVERIFY(std::none_of(list.cbegin(), list.cend(), [](const OTHER_APP &c) { return c.bIsChecked; }));
    emit browser.checkBoxChangeMessageSignal(true);
    QCOMPARE(browser.m_obLStates, (QList<int>{0, 2}));
    QVERIFY(std::all_of(list.cbegin(), list.cend(), [](const OTHER_APP &c) { return c.bIsChecked; }));

    // A tick of a row goes into the record of the list handed in.
    ClickBox(table, 3);
    QVERIFY(!list.at(3).bIsChecked);
    QCOMPARE(browser.m_obLStates.last(), 1);
}

void TestOtherappView::rowClickWhileScanning()
{
    QList<OTHER_APP> list{
        RecordBuilders::OtherAppConversation(1, QStringLiteral("Anna"), {RecordBuilders::OtherAppMessage("a", true)}),
        RecordBuilders::OtherAppConversation(2, QStringLiteral("Ben"), {RecordBuilders::OtherAppMessage("b", true)})};
    // The second record starts unticked, so its row box starts Unchecked.
    list[1].bIsChecked = false;
    StubBrowser browser;
    ZmOtherappView *view = AddOtherApp(browser, ZmOtherappView::eLine, 1, &list);
    QTableWidget *table = OtherTable(view);
    QCOMPARE(RowBox(table, 1)->checkState(), Qt::Unchecked);
    // From here on the scan counts as running; clicks on rows still act.
    ScanIsOverFlag = false;
    // A click on the list cell opens the conversation and ticks its row.
    ClickCell(table, 1, 2);
    QCOMPARE(BubbleKinds(view), QStringList{QStringLiteral("text:b")});
    QCOMPARE(RowBox(table, 1)->checkState(), Qt::Checked);
    // A click on a ticked box keeps it ticked.
    ClickBox(table, 0);
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::Checked);
    QVERIFY(list.at(0).bIsChecked);
}

void TestOtherappView::eraseTypeZeroHidesTheBoxes()
{
    QList<OTHER_APP> list{
        RecordBuilders::OtherAppConversation(1, QStringLiteral("Anna"), {RecordBuilders::OtherAppMessage("a", true)}),
        RecordBuilders::OtherAppConversation(2, QStringLiteral("Ben"), {RecordBuilders::OtherAppMessage("b", true)})};
    StubBrowser browser;
    // Erase type 0 hides the box column, but a click on a list cell still opens its conversation.
    ZmOtherappView *view = AddOtherApp(browser, ZmOtherappView::eWhatsApp, 0, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = OtherTable(view);
    QVERIFY(table->isColumnHidden(0));
    ClickCell(table, 1, 2);
    QCOMPARE(BubbleKinds(view), QStringList{QStringLiteral("text:b")});
}

void TestOtherappView::pagesOfTwenty()
{
    QVector<OTHER_APP_INFO> messages;
    for (int n = 0; n < 45; ++n) {
        // Each message's text is its index, and the sender flag alternates so bubbles fall on both
        // sides.
        messages.append(RecordBuilders::OtherAppMessage(QString::number(n), n % 2 == 0));
    }
    QList<OTHER_APP> list{RecordBuilders::OtherAppConversation(7, QStringLiteral("Anna"), messages)};
    StubBrowser browser;
    ZmOtherappView *view = AddOtherApp(browser, ZmOtherappView::eWhatsApp, 1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    // Oldest at the top: the texts of messages end - 1 down to 0.
    const auto newest = [](int end) {
        QStringList texts;
        for (int n = end - 1; n >= 0; --n) {
            texts.append(QStringLiteral("text:%1").arg(n));
        }
        return texts;
    };
    QScrollBar *bar = PaneBar(view);
    // The conversation opens scrolled to the bottom; QTRY waits for the layout to settle before
    // the bar is read.
    QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
    QCOMPARE(BubbleKinds(view), newest(20));
    // Each scroll to the top adds up to 20 older messages, 20 to 40 to 45, and a third scroll
    // finds none left; the bar goes back to its maximum each round, because setValue(0) on a bar
    // already at 0 emits no change.
    for (const int end : {40, 45, 45}) {
        bar->setValue(0);
        QTRY_COMPARE(BubbleKinds(view), newest(end));
        bar->setValue(bar->maximum());
    }
}

void TestOtherappView::openedConversationStartsBelowTheCaption_data()
{
    QTest::addColumn<int>("paneHeight");
    QTest::newRow("400 pixels") << 400;
    QTest::newRow("427 pixels") << 427;
}

// The shared pane keeps its caption clear in this viewer too: opened on the newest message, the
// topmost bubble in view is whole, the column's spacing below the caption.
void TestOtherappView::openedConversationStartsBelowTheCaption()
{
    QFETCH(int, paneHeight);
    QVector<OTHER_APP_INFO> messages;
    // Thirty messages are more than one page of 20, so the pane has room to scroll.
    for (int n = 0; n < 30; ++n) {
        messages.append(RecordBuilders::OtherAppMessage(QString::number(n), n % 2 == 0));
    }
    QList<OTHER_APP> list{RecordBuilders::OtherAppConversation(7, QStringLiteral("Anna"), messages)};
    StubBrowser browser(QSize(800, paneHeight));
    ZmOtherappView *view = AddOtherApp(browser, ZmOtherappView::eWhatsApp, 1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QScrollBar *bar = PaneBar(view);
    QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
    // Both helpers return an empty string when the layout is right and a description otherwise,
    // which becomes the failure message.
    const QString fault = PaneTopFault<MyMessageControl>(view, "label_4");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QString caption = CaptionCentringFault(view, "label_4");
    QVERIFY2(caption.isEmpty(), qPrintable(caption));
}

void TestOtherappView::screenshot()
{
    const QString folder = m_dir->path();
    // Only the picture message gets a real file; the other LINE media kinds, card, voice and
    // video, show their fixed skin pictures.
    const QString photo = RecordBuilders::PictureFile(folder, QStringLiteral("photo.png"), PictureKind::Present,
                                                      QSize(300, 200), QColor(80, 150, 200));
    QVERIFY(!photo.isEmpty());
    using RecordBuilders::LineMediaMessage;
    using RecordBuilders::OtherAppMessage;
    // The first conversation mixes text and every media kind; the second has no name, so its
    // second field names it, and it is left unticked; the third has a long name for the header and
    // row to shorten.
    QList<OTHER_APP> list{
        RecordBuilders::OtherAppConversation(
            1, QStringLiteral("Mika Tanaka"),
            {OtherAppMessage(QStringLiteral("See you at the station!"), true, QStringLiteral("03/14/2024 09:40:00")),
             LineMediaMessage(13, QString(), false, QStringLiteral("03/14/2024 09:35:10")),
             LineMediaMessage(3, QString(), true, QStringLiteral("03/14/2024 09:33:00")),
             LineMediaMessage(2, QString(), false, QStringLiteral("03/14/2024 09:31:12")),
             LineMediaMessage(1, photo, false, QStringLiteral("03/14/2024 09:30:02")),
             OtherAppMessage(QStringLiteral("Did you take pictures at the lake?"), true,
                             QStringLiteral("03/14/2024 09:26:53"))},
            QStringLiteral("mika_t")),
        RecordBuilders::OtherAppConversation(2, QString(),
                                             {OtherAppMessage(QStringLiteral("Meeting moved\nto Friday"), false)},
                                             QStringLiteral("Office group")),
        RecordBuilders::OtherAppConversation(3, QStringLiteral("Maximilian Alexander von Hohenberg-Castellan"),
                                             {OtherAppMessage(QStringLiteral("Thanks!"), true)})};
    list[1].bIsChecked = false;
    StubBrowser browser;
    ZmOtherappView *view = AddOtherApp(browser, ZmOtherappView::eLine, 1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    // QTRY waits until all six bubbles of the opened conversation exist before the window is
    // saved.
    QTRY_COMPARE(Bubbles(view).size(), 6);
    saveScreenIfAsked(&browser, QStringLiteral("otherapp-viewer.png"));
}

QTEST_MAIN(TestOtherappView)
#include "tst_otherappview.moc"
