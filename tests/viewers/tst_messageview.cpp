// The message viewer: the bubbles of one message in their order, the partner's name in the rows
// and the header (fallback to the address, bold at the first fill, cut at 150 and 180 pixels in the
// font the viewer uses), the hidden box column of erase type 0. With ORLIX_SCREENSHOT_DIR set, the
// viewer with a conversation of text and picture bubbles is saved there as message-viewer.png.

#include "ProgramState.h"
#include "RecordBuilders.h"
#include "ScreenShot.h"
#include "StubBrowser.h"
#include "TextOfWidth.h"
#include "ToolkitTestSkin.h"

#include "CommonModule/ChatViewers/ZmMessageListShowWidget.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Global_Class/AppGlobals.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace ViewerProbe;
using RecordBuilders::PictureKind;

namespace {

// Drives the message viewer through a StubBrowser with conversations built by RecordBuilders, and
// reads the resulting widgets by object name: bubbles in a pane, a conversation table whose column
// 3 holds ZmMessageListShowWidget cells, and a header label under a direct child named "widget".
// Each test starts from the state set in init, builds a local conversation list, passes its
// address to the view, then clicks cells with ClickCell and compares texts, tool tips, font
// weights, pixel colours and positions. kEllipsis is the single character a cut name must end
// with. The cut tests measure widths with QFontMetrics in the font Avenir15 builds.
const QChar kEllipsis(0x2026);

// Builds the font the cut thresholds are measured in. The size is set in pixels, so the 150 and
// 180 limits are pixel widths. The weight defaults to Normal, which matches an unbolded name.
QFont Avenir15(int weight = QFont::Normal)
{
    QFont font(QStringLiteral("Avenir"));
    font.setPixelSize(15);
    font.setWeight(weight);
    return font;
}

// FindDirectChildrenOnly limits the first search to the view's own children, so a nested widget
// with the same object name cannot be picked. The label is then searched anywhere under that bar.
// Returns null when there is no such bar.
QLabel *HeaderName(QWidget *view)
{
    auto *bar = view->findChild<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly);
    return bar ? bar->findChild<QLabel *>(QStringLiteral("label")) : nullptr;
}

// The text a tool tip shows.
QString ToolTipText(QWidget *widget)
{
    // Parsing the tool tip as HTML and taking its plain text means the comparisons ignore any
    // markup around the name. In the markup row of nameFallback, the expected plain text equals
    // the literal tags only if the view escapes the name in the tool tip.
    QTextDocument document;
    document.setHtml(widget->toolTip());
    return document.toPlainText();
}

// qobject_cast gives null for an empty cell or for a cell of another type. In that case an empty
// string is returned, so a comparison against an expected name fails instead of crashing. Once the
// cell exists, its label_name child is dereferenced without a check.
QString RowName(QTableWidget *table, int row)
{
    auto *cell = qobject_cast<ZmMessageListShowWidget *>(table->cellWidget(row, 3));
    return cell ? cell->findChild<QLabel *>(QStringLiteral("label_name"))->text() : QString();
}

// Same lookup as RowName, but it reads the preview line label_content of the column 3 cell.
QString RowPreview(QTableWidget *table, int row)
{
    auto *cell = qobject_cast<ZmMessageListShowWidget *>(table->cellWidget(row, 3));
    return cell ? cell->findChild<QLabel *>(QStringLiteral("label_content"))->text() : QString();
}

// Samples the middle pixel of the bubble's picture, so a scaled picture still reports its fill
// colour. A label without a pixmap gives a null image and an invalid QColor, which compares
// unequal to any of the test colours.
QColor CentreColour(MyMessageControl *bubble)
{
    const QImage picture = bubble->findChild<QLabel *>(QStringLiteral("label"))->pixmap(Qt::ReturnByValue).toImage();
    return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

// The bubble's label_2. bubblesOfOneMessage compares it with a message date or with an empty
// string.
QString DateLine(MyMessageControl *bubble)
{
    return bubble->findChild<QLabel *>(QStringLiteral("label_2"))->text();
}

} // namespace

// Every slot runs after init, so each test gets a new program state and a new temporary folder.
class TestMessageView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void bubblesOfOneMessage();
    void nameFallback_data();
    void nameFallback();
    void boldAddressOnlyAtTheFirstFill();
    void namesCutFromTheirThreshold_data();
    void namesCutFromTheirThreshold();
    void eraseTypeZeroHidesTheBoxes();
    void rowPreviewKeepsWordsApart();
    void rowLinesShowWholeLetters();
    void emojiHaveGlyphs();
    void screenshot();

private:
    // Replaced in each init. The old QTemporaryDir is destroyed then, so picture files written by
    // one test do not reach the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMessageView::initTestCase()
{
    // Runs once before any test, so every view in this file is built with the test skin.
    SetUpTestSkin();
}

void TestMessageView::init()
{
    ResetProgramState(Phone::Untouched);
    // The scan counts as over, so clicks on boxes take effect. boxesWhileScanning in the notes
    // tests covers the opposite case.
    ScanIsOverFlag = true;
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The two pictures have distinct colours, so the order of the picture bubbles can be read from
// their centre colours.
void TestMessageView::bubblesOfOneMessage()
{
    const QString first = RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("first.png"), PictureKind::Present,
                                                      QSize(90, 60), QColor(200, 60, 60));
    const QString second = RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("second.png"),
                                                       PictureKind::Present, QSize(90, 60), QColor(60, 60, 200));
    // Stops the test if either picture path came back empty, before any view is built.
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    const QString date = QStringLiteral("03/14/2024 09:26:53");
    const QString older = QStringLiteral("03/13/2024 18:02:10");
    // Newest first: a message with text and two pictures, an empty one, an older text.
    QList<SMS_SESSION> list{RecordBuilders::Conversation(
        1, QStringLiteral("+15550100"), QStringLiteral("Anna"),
        {RecordBuilders::PictureMessage({first, second}, true, QStringLiteral("Look at these"), date),
         RecordBuilders::Message(QString(), false, date),
         RecordBuilders::Message(QStringLiteral("Any photos?"), false, older)})};
    StubBrowser browser;
    // The first argument is the erase type. 1 keeps the box column, and eraseTypeZeroHidesTheBoxes
    // covers 0.
    MessageView *view = browser.AddMessageView(1, &list);
    browser.show();
    // The geometry checks at the end need a real layout, so the window must be exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(&browser));

    // The bubbles are expected to arrive through the event loop, so QTRY_COMPARE polls until there
    // are four texts. That is three for the picture message and one for the older text; the empty
    // message adds none. The list is taken only after that.
    QTRY_COMPARE(BubbleTexts(view).size(), 4);
    const QList<MyMessageControl *> bubbles = Bubbles(view);
    // The list is given newest first but read top down here, so the older text comes first and the
    // picture message's text second.
    QCOMPARE(bubbles.at(0)->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Any photos?"));
    QCOMPARE(DateLine(bubbles.at(0)), older);
    QCOMPARE(bubbles.at(1)->findChild<QLabel *>(QStringLiteral("label"))->text(), QStringLiteral("Look at these"));
    QCOMPARE(DateLine(bubbles.at(1)), date);
    // The second picture (blue) comes before the first (red). Only the red one carries the date;
    // the blue one's date line is empty.
    QCOMPARE(CentreColour(bubbles.at(2)), QColor(60, 60, 200));
    QCOMPARE(DateLine(bubbles.at(2)), QString());
    QCOMPARE(CentreColour(bubbles.at(3)), QColor(200, 60, 60));
    QCOMPARE(DateLine(bubbles.at(3)), date);
    // The owner's message stands at the right of the pane, the other one at the left.
    QWidget *viewport = PaneArea(view)->viewport();
    // The right edge of the owner's bubble, mapped into viewport coordinates, must reach within 2
    // pixels of the viewport's width. The other bubble's left edge must lie within 12 pixels of
    // the left. The slack allows for margins without fixing exact values.
    QVERIFY(bubbles.at(1)->mapTo(viewport, QPoint(bubbles.at(1)->width(), 0)).x() >= viewport->width() - 2);
    QVERIFY(bubbles.at(0)->mapTo(viewport, QPoint()).x() <= 12);
}

// Columns: the stored contact name and address, then the expected row name and header name. The
// row simplifies white space, so a newline between two spaces becomes one space. The header keeps
// the name as stored. Markup is shown literally in both places and is never rendered.
void TestMessageView::nameFallback_data()
{
    QTest::addColumn<QString>("contactName");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("rowName");
    QTest::addColumn<QString>("headerName");

    QTest::newRow("contact name") << "Anna Berg"
                                  << "+15550100"
                                  << "Anna Berg"
                                  << "Anna Berg";
    QTest::newRow("address for want of a name") << ""
                                                << "+15550100"
                                                << "+15550100"
                                                << "+15550100";
    QTest::newRow("neither") << ""
                             << ""
                             << ""
                             << "";
    QTest::newRow("white space of the row name simplified") << "Anna \n Berg"
                                                            << "+1"
                                                            << "Anna Berg"
                                                            << "Anna \n Berg";
    QTest::newRow("markup shown as it is") << "<b>Al</b>&amp;<br>"
                                           << "+1"
                                           << "<b>Al</b>&amp;<br>"
                                           << "<b>Al</b>&amp;<br>";
}

// The clicked conversation is filled by a click, not by the first fill. Because of that, every
// non-empty row expects a Normal weight, unlike the bold first fill that
// boldAddressOnlyAtTheFirstFill checks.
void TestMessageView::nameFallback()
{
    QFETCH(QString, contactName);
    QFETCH(QString, address);
    QFETCH(QString, rowName);
    QFETCH(QString, headerName);

    // The conversation is the second: it reaches the header by a click.
    QList<SMS_SESSION> list{
        RecordBuilders::Conversation(1, QStringLiteral("+15550999"), QStringLiteral("Someone"),
                                     {RecordBuilders::Message(QStringLiteral("Hi"), false)}),
        RecordBuilders::Conversation(2, address, contactName, {RecordBuilders::Message(QStringLiteral("Yes"), true)})};
    StubBrowser browser;
    MessageView *view = browser.AddMessageView(1, &list);
    QTableWidget *table = Table(view);
    // Row names are read before any click, from the table as first filled.
    QCOMPARE(RowName(table, 1), rowName);
    ClickCell(table, 1, 3);
    QLabel *header = HeaderName(view);
    QVERIFY(header);
    // Only the clicked conversation's single message is shown, so the click switched the bubbles
    // as well as the header.
    QCOMPARE(BubbleTexts(view), QStringList{QStringLiteral("Yes")});
    // An empty expected header comes only from the row with neither name nor address. There the
    // tool tip and the weight are not checked.
    if (headerName.isEmpty()) {
        // The header keeps nothing of the conversation shown before.
        QCOMPARE(header->text(), QString());
    } else {
        QCOMPARE(header->text(), headerName);
        // The tool tip must carry the whole name. namesCutFromTheirThreshold relies on this when
        // the label text is cut.
        QCOMPARE(ToolTipText(header), headerName);
        QCOMPARE(header->font().weight(), int(QFont::Normal));
    }
}

// The first conversation has no contact name, so the first fill shows its address in bold.
// Clicking the named second conversation and then going back shows the bold belongs to the first
// fill and not to showing an address: after the return click, the same address is Normal.
void TestMessageView::boldAddressOnlyAtTheFirstFill()
{
    QList<SMS_SESSION> list{RecordBuilders::Conversation(1, QStringLiteral("+15550100"), QString(),
                                                         {RecordBuilders::Message(QStringLiteral("Hi"), false)}),
                            RecordBuilders::Conversation(2, QStringLiteral("+15550200"), QStringLiteral("Ben"),
                                                         {RecordBuilders::Message(QStringLiteral("Yo"), false)})};
    StubBrowser browser;
    MessageView *view = browser.AddMessageView(1, &list);
    QTableWidget *table = Table(view);
    QLabel *header = HeaderName(view);
    QCOMPARE(header->text(), QStringLiteral("+15550100"));
    QCOMPARE(header->font().weight(), int(QFont::Bold));
    ClickCell(table, 1, 3);
    QCOMPARE(header->text(), QStringLiteral("Ben"));
    QCOMPARE(header->font().weight(), int(QFont::Normal));
    ClickCell(table, 0, 3);
    QCOMPARE(header->text(), QStringLiteral("+15550100"));
    QCOMPARE(header->font().weight(), int(QFont::Normal));
}

// width is the advance wanted for a generated name, and cutTo is the limit expected to apply. Each
// limit is tried one pixel below it (whole), exactly at it (cut) and well above it (cut to the
// limit). So a name is cut once its width reaches the limit, not only when it exceeds it.
void TestMessageView::namesCutFromTheirThreshold_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("width"); // of the name in Avenir 15 px
    QTest::addColumn<int>("cutTo"); // 0: shown whole

    QTest::newRow("row name of 149 px whole") << "row" << 149 << 0;
    QTest::newRow("row name of 150 px cut") << "row" << 150 << 150;
    QTest::newRow("row name of 200 px cut to 150") << "row" << 200 << 150;
    QTest::newRow("header name of 179 px whole") << "header" << 179 << 0;
    QTest::newRow("header name of 180 px cut") << "header" << 180 << 180;
    QTest::newRow("header name of 260 px cut to 180") << "header" << 260 << 180;
}

// TextOfWidth is asked for a name of the given width in these metrics. An empty result fails the
// row with the QVERIFY2 message instead of testing a name of some other width.
void TestMessageView::namesCutFromTheirThreshold()
{
    QFETCH(QString, where);
    QFETCH(int, width);
    QFETCH(int, cutTo);

    StubBrowser browser;
    // The metrics are tied to the browser widget as their paint device, so the widths come from
    // the same device the labels draw on.
    const QFontMetrics metrics(Avenir15(), &browser);
    const QString name = TextOfWidth(metrics, width);
    QVERIFY2(!name.isEmpty(), "no text of that width in this font");
    QList<SMS_SESSION> list{RecordBuilders::Conversation(1, QStringLiteral("+15550100"), name,
                                                         {RecordBuilders::Message(QStringLiteral("Hi"), false)})};
    MessageView *view = browser.AddMessageView(1, &list);
    const QString shown = where == QLatin1String("row") ? RowName(Table(view), 0) : HeaderName(view)->text();
    // The header's tool tip holds the whole name in every row, cut or not.
    if (where == QLatin1String("header")) {
        QCOMPARE(ToolTipText(HeaderName(view)), name);
    }
    if (cutTo == 0) {
        QCOMPARE(shown, name);
        return;
    }
    // A cut name ends in the ellipsis and keeps a prefix of the name before it. Its total advance,
    // ellipsis included, stays within the limit.
    QVERIFY2(shown.endsWith(kEllipsis), qPrintable(shown));
    QVERIFY(name.startsWith(shown.chopped(1)));
    QVERIFY(metrics.horizontalAdvance(shown) <= cutTo);
    // Cut no more than the width asks: one more character would not fit (whole pixels round the
    // fractional widths the cut is made with).
    const int room = width == cutTo ? cutTo - 1 : cutTo;
    // Because shown's length counts the ellipsis, name.left(shown.size()) is the kept prefix plus
    // the next character. With an ellipsis added, it must reach room. For example, the 180 px
    // header row gives room 179, and the 260 px row gives room 180.
    QVERIFY(metrics.horizontalAdvance(name.left(shown.size()) + kEllipsis) >= room);
}

void TestMessageView::eraseTypeZeroHidesTheBoxes()
{
    QList<SMS_SESSION> list{RecordBuilders::Conversation(1, QStringLiteral("+1"), QStringLiteral("Anna"),
                                                         {RecordBuilders::Message(QStringLiteral("Hi"), false)}),
                            RecordBuilders::Conversation(2, QStringLiteral("+2"), QStringLiteral("Ben"),
                                                         {RecordBuilders::Message(QStringLiteral("Yo"), false)})};
    StubBrowser browser;
    // Erase type 0 is given here. The rest of the test shows that clicking a cell still switches
    // both the bubbles and the header.
    MessageView *view = browser.AddMessageView(0, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    QVERIFY(table->isColumnHidden(0));
    // isVisible only reports true for a shown window, which is why the browser was exposed first.
    QVERIFY(!RowBox(table, 0)->isVisible());
    ClickCell(table, 1, 3);
    QCOMPARE(BubbleTexts(view), QStringList{QStringLiteral("Yo")});
    QCOMPARE(HeaderName(view)->text(), QStringLiteral("Ben"));
}

// The row's preview of a message of several lines is one line whose words stay apart.
void TestMessageView::rowPreviewKeepsWordsApart()
{
    // One line break is a bare newline and the other is a CR LF pair. The expected preview has a
    // single space at each, so neither break may leave a double space or join two words.
    QList<SMS_SESSION> list{RecordBuilders::Conversation(
        1, QStringLiteral("+15550999"), QStringLiteral("Anna"),
        {RecordBuilders::Message(QStringLiteral("Don't forget\nthe milk\r\nand eggs"), false)})};
    StubBrowser browser;
    MessageView *view = browser.AddMessageView(1, &list);
    QCOMPARE(RowPreview(Table(view), 0), QStringLiteral("Don't forget the milk and eggs"));
}

// The name and preview lines of a conversation row hold their letters whole, descenders included,
// inside the row.
void TestMessageView::rowLinesShowWholeLetters()
{
    // Both the name and the preview contain letters that descend below the baseline. A label too
    // short for the font's height would clip them.
    QList<SMS_SESSION> list{
        RecordBuilders::Conversation(1, QStringLiteral("+15550999"), QStringLiteral("Greg Young"),
                                     {RecordBuilders::Message(QStringLiteral("Bring eggs"), false)})};
    StubBrowser browser;
    MessageView *view = browser.AddMessageView(1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    QWidget *cell = table->cellWidget(0, 3);
    QVERIFY(cell);
    // The visual rect of column 3 is in viewport coordinates. Each label is mapped into the same
    // viewport so the two rects can be compared.
    const QRect row = table->visualRect(table->model()->index(0, 3));
    for (const char *name : {"label_name", "label_content"}) {
        auto *label = cell->findChild<QLabel *>(QLatin1String(name));
        QVERIFY(label);
        const QRect box(label->mapTo(table->viewport(), QPoint(0, 0)), label->size());
        // A label passes only if its content height reaches the font's full height and its whole
        // rect lies inside the row. On failure the message reports the text height, the content
        // and label heights, and the label's position against the row.
        QVERIFY2(label->contentsRect().height() >= label->fontMetrics().height() && row.contains(box),
                 qPrintable(QStringLiteral("%1: %2 px of text, %3 px in a %4 px line at y %5 of a row from %6 to %7")
                                .arg(QLatin1String(name))
                                .arg(label->fontMetrics().height())
                                .arg(label->contentsRect().height())
                                .arg(label->height())
                                .arg(box.y())
                                .arg(row.top())
                                .arg(row.bottom())));
    }
}

// Emoji in messages are drawn from a font that has them, not as the empty box of a missing glyph
// (a private-use character shows that box).
void TestMessageView::emojiHaveGlyphs()
{
    // Each text is drawn in a label sized to its hint and grabbed as an image. Two images compare
    // equal only when their size and every pixel match.
    const auto drawn = [](const QString &text) {
        QLabel label(text);
        label.setFont(Avenir15());
        label.resize(label.sizeHint());
        return label.grab().toImage();
    };
    // The private-use character gives the reference image of a missing glyph.
    const QImage missing = drawn(QString(QChar(0xE000)));
    // Each byte string is decoded with fromUtf8 and also serves as the failure message.
    for (const char *emoji : {"\xF0\x9F\x8E\x82", "\xF0\x9F\x98\x80", "\xE2\x9D\xA4"}) {
        QVERIFY2(drawn(QString::fromUtf8(emoji)) != missing, emoji);
    }
}

// The first conversation holds four messages, one of them a picture message with a tall and a wide
// picture. A second conversation has no contact name and a two-line message, and a third has a
// long contact name.
void TestMessageView::screenshot()
{
    const QString folder = m_dir->path();
    const QString photo = RecordBuilders::PictureFile(folder, QStringLiteral("photo.png"), PictureKind::Present,
                                                      QSize(300, 200), QColor(80, 150, 200));
    const QString tall = RecordBuilders::PictureFile(folder, QStringLiteral("tall.png"), PictureKind::Present,
                                                     QSize(300, 600), QColor(120, 180, 90));
    QVERIFY(!photo.isEmpty() && !tall.isEmpty());
    using RecordBuilders::Message;
    QList<SMS_SESSION> list{
        RecordBuilders::Conversation(
            1, QStringLiteral("+15550100"), QStringLiteral("Anna Berg"),
            {Message(QStringLiteral("See you at 12:30 by the river then!"), true,
                     QStringLiteral("03/14/2024 09:31:40")),
             RecordBuilders::PictureMessage({photo, tall}, false, QStringLiteral("Here are the photos from Sunday"),
                                            QStringLiteral("03/14/2024 09:30:02")),
             Message(QStringLiteral("Yes! Bring the photos."), true, QStringLiteral("03/14/2024 09:26:53")),
             Message(QStringLiteral("Are we still on for lunch tomorrow? I can book the place by the river."), false,
                     QStringLiteral("03/14/2024 09:20:11"))}),
        RecordBuilders::Conversation(2, QStringLiteral("+15550123"), QString(),
                                     {Message(QStringLiteral("Your parcel arrives today\nbetween 10 and 12"), false,
                                              QStringLiteral("03/13/2024 08:00:00"))}),
        RecordBuilders::Conversation(3, QStringLiteral("+15550456"),
                                     QStringLiteral("Maximilian Alexander von Hohenberg-Castellan"),
                                     {Message(QStringLiteral("Thanks for yesterday, it was a wonderful evening with "
                                                             "everyone"),
                                              true, QStringLiteral("03/12/2024 21:45:00"))})};
    // The second conversation is left unticked, so the saved picture shows a cleared box.
    list[1].bIsChecked = false;
    StubBrowser browser;
    MessageView *view = browser.AddMessageView(1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    // Waits for all six bubbles before the capture: three plain texts, plus the text and two
    // pictures of the picture message.
    QTRY_COMPARE(Bubbles(view).size(), 6);
    saveScreenIfAsked(&browser, QStringLiteral("message-viewer.png"));
}

// QTEST_MAIN provides main with an application object for the widgets. The moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestMessageView)
#include "tst_messageview.moc"
