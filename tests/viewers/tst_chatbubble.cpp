// The chat bubble: side and colours of text bubbles, pictures at their shown sizes (and the
// stand-ins when a file cannot be read), line breaks at the wrap width, record text kept literal.
// With ORLIX_SCREENSHOT_DIR set, a page of bubbles is saved there as chat-bubbles.png.

#include "RecordBuilders.h"
#include "ScreenShot.h"
#include "TextOfWidth.h"
#include "ToolkitTestSkin.h"

#include "CommonControl/ZmLabel.h"
#include "CommonModule/ChatViewers/MyMessageControl.h"

#include <QDir>
#include <QLayout>
#include <QPalette>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using RecordBuilders::PictureKind;

// Registers PictureKind so that it can serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(RecordBuilders::PictureKind)

namespace {

// The picture files are filled with this colour, and tests look for pixels near it. It stands
// apart from the bubble grounds of (127,188,255), (230,230,230) and white.
const QColor kPictureColour(200, 60, 60);

// A page the width of a chat pane holding bubbles one under the other, as the viewers stack them.
class Pane : public QWidget
{
public:
    Pane()
    {
        // Zero margins make a bubble's x in pane coordinates measure its distance from the pane's
        // edge directly; tests allow 8 pixels.
        m_column = new QVBoxLayout(this);
        m_column->setContentsMargins(0, 0, 0, 0);
        resize(600, 400);
    }

    MyMessageControl *addChat()
    {
        // Bubbles made with SMS_MESSAGE() are chat bubbles. addNotePart uses the one-argument
        // constructor for note parts.
        auto *bubble = new MyMessageControl(SMS_MESSAGE(), this);
        m_column->addWidget(bubble);
        return bubble;
    }

    MyMessageControl *addNotePart()
    {
        auto *bubble = new MyMessageControl(this);
        m_column->addWidget(bubble);
        return bubble;
    }

    bool showAndLayOut()
    {
        // Call this once, after every bubble is added. The stretch keeps the bubbles at the top at
        // their own heights, and each further call would add another stretch.
        m_column->addStretch();
        show();
        return QTest::qWaitForWindowExposed(this);
    }

private:
    QVBoxLayout *m_column;
};

ZmLabel *bodyLabel(MyMessageControl *bubble)
{
    // Looks the body label up by its object name "label". This returns null if the bubble has
    // none, which tests check with QVERIFY.
    return bubble->findChild<ZmLabel *>(QStringLiteral("label"));
}

int countPixels(const QImage &image, const std::function<bool(QColor)> &match)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Tests every pixel one by one, which suits the small label and pane grabs used here.
            count += match(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

bool near(const QColor &a, const QColor &b)
{
    // Allows up to 24 per channel to absorb smoothing when scaling. For example, (200,60,60) is
    // near (220,70,50) but not near (230,60,60).
    return qAbs(a.red() - b.red()) <= 24 && qAbs(a.green() - b.green()) <= 24 && qAbs(a.blue() - b.blue()) <= 24;
}

QImage skinPicture(const QString &name, const QSize &box)
{
    const QImage picture(QStringLiteral(":/Resources_2k/") + name);
    return box.isValid() ? picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation) : picture;
}

} // namespace

class TestChatBubble : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void textBubbleSideAndColour_data();
    void textBubbleSideAndColour();
    void pictureShownSize_data();
    void pictureShownSize();
    void pictureStandsUndistortedAtItsSide_data();
    void pictureStandsUndistortedAtItsSide();
    void fixedPictures_data();
    void fixedPictures();
    void linesBreakAtTheWrapWidth_data();
    void linesBreakAtTheWrapWidth();
    void recordTextShownLiterally_data();
    void recordTextShownLiterally();
    void dateLine_data();
    void dateLine();
    void screenshot();

private:
    // Recreated in init, so every test function and every data row gets a fresh folder; replacing
    // the pointer deletes the previous one.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestChatBubble::initTestCase()
{
    SetUpTestSkin();
}

void TestChatBubble::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestChatBubble::textBubbleSideAndColour_data()
{
    // When true, the text is set through SetWhatsAppTextData, which takes a bool instead of the
    // direction string.
    QTest::addColumn<bool>("otherApp");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<bool>("whiteText");

    QTest::newRow("sent message") << false << "1" << true << QColor(127, 188, 255) << true;
    QTest::newRow("received message") << false << "0" << false << QColor(230, 230, 230) << false;
    // Only "1" counts as sent; "2" is shown like "0".
    QTest::newRow("any other direction text is received") << false << "2" << false << QColor(230, 230, 230) << false;
    QTest::newRow("sent chat-app message") << true << "1" << true << QColor(127, 188, 255) << true;
    QTest::newRow("received chat-app message") << true << "0" << false << QColor(224, 223, 228) << false;
}

void TestChatBubble::textBubbleSideAndColour()
{
    QFETCH(bool, otherApp);
    QFETCH(QString, direction);
    QFETCH(bool, right);
    QFETCH(QColor, ground);
    QFETCH(bool, whiteText);

    Pane pane;
    MyMessageControl *bubble = pane.addChat();
    bubble->SetDate(RecordBuilders::kDate);
    const QString text = QStringLiteral("See you at the station at eight, the usual platform");
    if (otherApp) {
        // The other-app setter gets only sent or not, computed from "1".
        bubble->SetWhatsAppTextData(text, direction == QLatin1String("1"), false);
    } else {
        bubble->SetSMSTextData(text, direction, false, 0);
    }
    QVERIFY(pane.showAndLayOut());
    ZmLabel *label = bodyLabel(bubble);
    QVERIFY(label);
    // The label is 220 pixels wide, the 210-pixel wrap width plus 10, as linesBreakAtTheWrapWidth
    // also checks.
    QCOMPARE(label->width(), 220);

    // The label's left edge in pane coordinates. A right-side bubble must reach within 8 pixels of
    // the pane's right edge, and a left-side one must start within 8 pixels of its left edge.
    const int left = label->mapTo(&pane, QPoint(0, 0)).x();
    if (right) {
        QVERIFY2(left + label->width() >= pane.width() - 8, qPrintable(QString::number(left)));
    } else {
        QVERIFY2(left <= 8, qPrintable(QString::number(left)));
    }
    const QImage look = label->grab().toImage();
    // Above the first line, inside the margin, only the bubble's ground shows.
    QCOMPARE(look.pixelColor(look.width() / 2, 2), ground);
    // Counts near-white pixels, above 245 on every channel. Received grounds of 230 or 224 stay
    // below that, so only white text in a sent bubble can produce them.
    const int white = countPixels(look, [](QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; });
    QCOMPARE(white > 0, whiteText);
}

void TestChatBubble::pictureShownSize_data()
{
    QTest::addColumn<bool>("note");
    QTest::addColumn<PictureKind>("kind");
    QTest::addColumn<QSize>("fileSize");
    QTest::addColumn<QSize>("shown");
    QTest::addColumn<QString>("standIn"); // the skin picture shown instead, empty for the file's picture

    // Chat pictures are fitted into 180x240 with their aspect ratio kept. 90x60 scales by 2 to
    // 180x120, 1000x1000 by 0.18 to 180x180, and 300x600 is height-bound at 0.4 to 120x240.
    QTest::newRow("small picture enlarged")
        << false << PictureKind::Present << QSize(90, 60) << QSize(180, 120) << QString();
    QTest::newRow("large picture reduced")
        << false << PictureKind::Present << QSize(1000, 1000) << QSize(180, 180) << QString();
    QTest::newRow("tall picture fits the height")
        << false << PictureKind::Present << QSize(300, 600) << QSize(120, 240) << QString();
    QTest::newRow("missing picture") << false << PictureKind::Missing << QSize() << QSize(100, 100)
                                     << "openimg_failed.png";
    QTest::newRow("corrupt picture") << false << PictureKind::Corrupt << QSize(90, 60) << QSize(100, 100)
                                     << "openimg_failed.png";
    // The row's name says a FIFO must be refused without waiting; opening a FIFO with no writer
    // would block the test.
    QTest::newRow("FIFO refused without waiting")
        << false << PictureKind::Fifo << QSize() << QSize(100, 100) << "openimg_failed.png";
    // Note pictures are fitted into 90x120 and never enlarged. 300x600 scales by 0.2 to 60x120,
    // 400x100 by 0.225 to 90x22, and 50x40 stays as it is.
    QTest::newRow("note picture reduced")
        << true << PictureKind::Present << QSize(300, 600) << QSize(60, 120) << QString();
    QTest::newRow("wide note picture") << true << PictureKind::Present << QSize(400, 100) << QSize(90, 22) << QString();
    QTest::newRow("small note picture not enlarged")
        << true << PictureKind::Present << QSize(50, 40) << QSize(50, 40) << QString();
    QTest::newRow("missing note picture")
        << true << PictureKind::Missing << QSize() << QSize(90, 90) << "default_photo.png";
    QTest::newRow("corrupt note picture")
        << true << PictureKind::Corrupt << QSize(300, 600) << QSize(90, 90) << "default_photo.png";
}

void TestChatBubble::pictureShownSize()
{
    QFETCH(bool, note);
    QFETCH(PictureKind, kind);
    QFETCH(QSize, fileSize);
    QFETCH(QSize, shown);
    QFETCH(QString, standIn);

    const QString path = RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("picture.png"), kind,
                                                     fileSize.isValid() ? fileSize : QSize(10, 10), kPictureColour);
    QVERIFY(!path.isEmpty());
    Pane pane;
    MyMessageControl *bubble = note ? pane.addNotePart() : pane.addChat();
    if (note) {
        bubble->setNoteShow(RecordBuilders::NotePicture(path).data(), false);
    } else {
        bubble->SetSmsImage(path, QStringLiteral("0"), false, 1);
    }
    ZmLabel *label = bodyLabel(bubble);
    QVERIFY(label);
    // Read without showing the pane: the picture is already on the label once the data is set.
    const QImage picture = label->pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(picture.size(), shown);
    if (standIn.isEmpty()) {
        QVERIFY(near(picture.pixelColor(shown.width() / 2, shown.height() / 2), kPictureColour));
    } else {
        // Both sides are converted to ARGB32, so only the pixels are compared, not the pixel
        // format.
        QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32),
                 skinPicture(standIn, note ? QSize(90, 120) : QSize(100, 100)).convertToFormat(QImage::Format_ARGB32));
    }
    if (!note && !standIn.isEmpty()) {
        QCOMPARE(label->styleSheet(), QStringLiteral("background-color: transparent"));
    }
}

void TestChatBubble::pictureStandsUndistortedAtItsSide_data()
{
    QTest::addColumn<QString>("direction");
    QTest::addColumn<bool>("right");
    QTest::newRow("sent picture at the right") << "1" << true;
    QTest::newRow("received picture at the left") << "0" << false;
}

void TestChatBubble::pictureStandsUndistortedAtItsSide()
{
    QFETCH(QString, direction);
    QFETCH(bool, right);

    const QString path = RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("photo.png"), PictureKind::Present,
                                                     QSize(90, 60), kPictureColour);
    QVERIFY(!path.isEmpty());
    Pane pane;
    MyMessageControl *bubble = pane.addChat();
    // An empty date, as the screenshot also uses.
    bubble->SetDate(QString());
    bubble->SetSmsImage(path, direction, false, 1);
    QVERIFY(pane.showAndLayOut());
    ZmLabel *label = bodyLabel(bubble);
    QVERIFY(label);
    const int left = label->mapTo(&pane, QPoint(0, 0)).x();
    QVERIFY(right ? left + label->width() >= pane.width() - 8 : left <= 8);

    // The 180-pixel picture keeps its width inside the 220-pixel label, on the message's side; the
    // rest of the label shows the white ground.
    const QImage look = label->grab().toImage();
    const int y = look.height() / 2;
    // A right-side picture covers columns 40 to 219, so 215 and 41 fall inside it and 5 and 38
    // fall outside. A left-side picture covers 0 to 179, so 5 and 178 fall inside and 215 and 182
    // fall outside.
    QVERIFY(near(look.pixelColor(right ? 215 : 5, y), kPictureColour));
    QVERIFY(near(look.pixelColor(right ? 5 : 215, y), Qt::white));
    QVERIFY(near(look.pixelColor(right ? 41 : 178, y), kPictureColour));
    QVERIFY(near(look.pixelColor(right ? 38 : 182, y), Qt::white));
}

void TestChatBubble::fixedPictures_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<QString>("picture");

    QTest::newRow("sent video") << "video"
                                << "1"
                                << "default_video.png";
    QTest::newRow("received video") << "video"
                                    << "0"
                                    << "default_video.png";
    QTest::newRow("sent voice") << "voice"
                                << "1"
                                << "wechat_send_voice.png";
    QTest::newRow("received voice") << "voice"
                                    << "0"
                                    << "wechat_receive_voice.png";
    QTest::newRow("sent contact card") << "card"
                                       << "1"
                                       << "wechat_send_business_card.png";
    QTest::newRow("received contact card") << "card"
                                           << "0"
                                           << "wechat_receive_business_card.png";
}

void TestChatBubble::fixedPictures()
{
    QFETCH(QString, operation);
    QFETCH(QString, direction);
    QFETCH(QString, picture);

    Pane pane;
    MyMessageControl *bubble = pane.addChat();
    if (operation == QLatin1String("video")) {
        bubble->setVideoShow(direction, QStringLiteral("1"));
    } else if (operation == QLatin1String("voice")) {
        bubble->setVoiceShow(direction, QStringLiteral("1"));
    } else {
        bubble->setBusinessCard(direction, QStringLiteral("1"));
    }
    QVERIFY(pane.showAndLayOut());
    ZmLabel *label = bodyLabel(bubble);
    QVERIFY(label);
    // Fixed pictures are shown at the skin picture's own size, so the comparison uses the unscaled
    // resource.
    QCOMPARE(label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32),
             skinPicture(picture, QSize()).convertToFormat(QImage::Format_ARGB32));
    const int left = label->mapTo(&pane, QPoint(0, 0)).x();
    QVERIFY(direction == QLatin1String("1") ? left + label->width() >= pane.width() - 8 : left <= 8);
}

void TestChatBubble::linesBreakAtTheWrapWidth_data()
{
    QTest::addColumn<bool>("note");
    QTest::addColumn<int>("textWidth"); // a text of words this wide; 0: the text column
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");

    // Sixty 'w' characters with no space, far wider than either wrap width, so the only place to
    // break is between characters. The forty CJK characters below are likewise broken anywhere.
    const QString longWord = QString(60, QLatin1Char('w'));
    const QString chinese = QString(40, QChar(0x4E2D));
    // The widths sit 5 pixels on each side of the wrap width: 210 for messages and 270 for notes.
    // lines -1 asks for more than one line, each one full.
    QTest::newRow("message within 210 stays on one line") << false << 205 << QString() << 1;
    QTest::newRow("message past 210 wraps") << false << 215 << QString() << 2;
    QTest::newRow("word wider than 210 broken between characters") << false << 0 << longWord << -1;
    QTest::newRow("Chinese text breaks anywhere") << false << 0 << chinese << -1;
    QTest::newRow("line feeds kept") << false << 0 << QStringLiteral("one\ntwo\nthree") << 3;
    QTest::newRow("note text within 270 stays on one line") << true << 265 << QString() << 1;
    QTest::newRow("note text past 270 wraps") << true << 275 << QString() << 2;
    QTest::newRow("long word of a note broken") << true << 0 << longWord << -1;
}

void TestChatBubble::linesBreakAtTheWrapWidth()
{
    QFETCH(bool, note);
    QFETCH(int, textWidth);
    QFETCH(QString, text);
    QFETCH(int, lines);

    Pane pane;
    MyMessageControl *bubble = note ? pane.addNotePart() : pane.addChat();
    ZmLabel *label = bodyLabel(bubble);
    QVERIFY(label);
    // The label's own font before any content: the skin's 13-pixel font in both kinds of bubble.
    const QFontMetrics metrics(label->font());
    if (textWidth > 0) {
        // TextOfWidth gives a text exactly this wide in the label's font, or an empty string when
        // none can be built.
        text = TextOfWidth(metrics, textWidth);
        QVERIFY2(!text.isEmpty(), "no text of that width in this font");
    }
    if (note) {
        bubble->setNoteShow(RecordBuilders::NoteText(text).data(), false);
        // Note text gets the light-blue ground that the screenshot also gives text parts.
        bubble->SetTextBackgroundcolor(QStringLiteral("rgb(230,242,255)"));
    } else {
        bubble->SetSMSTextData(text, QStringLiteral("1"), false, 0);
    }
    const int wrapWidth = note ? 270 : 210;
    // The label is 10 pixels wider than its wrap width: 220 for a message and 280 for a note.
    QCOMPARE(label->width(), wrapWidth + 10);
    // The label's text carries the line breaks the bubble inserted, so each line can be measured
    // on its own.
    const QStringList shown = label->text().split(QLatin1Char('\n'));
    for (const QString &line : shown) {
        QVERIFY2(metrics.horizontalAdvance(line) <= wrapWidth, qPrintable(line));
    }
    if (lines > 0) {
        QCOMPARE(shown.size(), lines);
    } else {
        QVERIFY(shown.size() > 1);
        // Every line but the last is filled up to the wrap width.
        for (int i = 0; i + 1 < shown.size(); ++i) {
            // Greedy filling: adding the next line's first character would pass the wrap width.
            // For example, a 205-pixel line followed by an 8-pixel 'w' reaches 213, which is more
            // than 210.
            QVERIFY(metrics.horizontalAdvance(shown.at(i) + shown.at(i + 1).at(0)) > wrapWidth);
        }
    }
    // Apart from line feeds, the shown text equals the input, so wrapping neither drops nor adds
    // characters.
    QCOMPARE(QString(label->text()).remove(QLatin1Char('\n')), QString(text).remove(QLatin1Char('\n')));

    // The bubble is as high as the lines it shows.
    QVERIFY(pane.showAndLayOut());
    QVERIFY(label->height() >= shown.size() * metrics.height());
}

void TestChatBubble::recordTextShownLiterally_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    // Taken for HTML, the first would show a large heading, the second a large red picture read
    // from the current folder, instead of one line of markup.
    const QString heading = QStringLiteral("<h1>x</h1>");
    // The relative src resolves against the current folder, where the test writes a 200x200
    // big.png in kPictureColour.
    const QString picture = QStringLiteral("<b>x</b><img src=\"big.png\">");
    // Four places times two texts give eight rows, named like "message, heading".
    for (const QString &where :
         {QStringLiteral("message"), QStringLiteral("otherApp"), QStringLiteral("note"), QStringLiteral("date")}) {
        QTest::addRow("%s, heading", qPrintable(where)) << where << heading;
        QTest::addRow("%s, picture", qPrintable(where)) << where << picture;
    }
}

void TestChatBubble::recordTextShownLiterally()
{
    QFETCH(QString, where);
    QFETCH(QString, text);

    QVERIFY(!RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("big.png"), PictureKind::Present,
                                         QSize(200, 200), kPictureColour)
                 .isEmpty());
    const QString previous = QDir::currentPath();
    // Switching the current folder lets a wrongly rendered <img> find big.png. The scope guard
    // restores the folder even when a QVERIFY returns early.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });

    Pane pane;
    MyMessageControl *bubble = where == QLatin1String("note") ? pane.addNotePart() : pane.addChat();
    // Declared as QLabel so that the date label, looked up as a plain QLabel, can replace it.
    QLabel *label = bodyLabel(bubble);
    if (where == QLatin1String("message")) {
        bubble->SetSMSTextData(text, QStringLiteral("0"), false, 0);
    } else if (where == QLatin1String("otherApp")) {
        bubble->SetWhatsAppTextData(text, false, false);
    } else if (where == QLatin1String("note")) {
        bubble->setNoteShow(RecordBuilders::NoteText(text).data(), false);
    } else {
        bubble->SetDate(text);
        // The date line is the child named "label_2".
        label = bubble->findChild<QLabel *>(QStringLiteral("label_2"));
    }
    QVERIFY(label);
    QVERIFY(pane.showAndLayOut());
    QCOMPARE(label->text(), text);
    // One line of 13-pixel text stays under two line heights, while an <h1> heading would not.
    QVERIFY2(label->sizeHint().height() < 2 * label->fontMetrics().height(), "the text was laid out as HTML");
    // Not one pixel near the picture colour anywhere on the pane, so big.png was never drawn.
    QCOMPARE(countPixels(pane.grab().toImage(), [](QColor c) { return near(c, kPictureColour); }), 0);
}

void TestChatBubble::dateLine_data()
{
    QTest::addColumn<bool>("note");
    QTest::addColumn<int>("bodyTop");
    // Even an empty date keeps a 20-pixel line above a chat bubble's body. A note part puts its
    // body at the top.
    QTest::newRow("empty date leaves a 20-pixel line") << false << 20;
    QTest::newRow("note part without a date line") << true << 0;
}

void TestChatBubble::dateLine()
{
    QFETCH(bool, note);
    QFETCH(int, bodyTop);

    Pane pane;
    MyMessageControl *bubble = note ? pane.addNotePart() : pane.addChat();
    if (note) {
        bubble->setNoteShow(RecordBuilders::NoteText(QStringLiteral("Milk, eggs")).data(), false);
    } else {
        bubble->SetDate(QString());
        bubble->SetSMSTextData(QStringLiteral("Hello"), QStringLiteral("0"), false, 0);
    }
    QVERIFY(pane.showAndLayOut());
    // The body is found as the child named "widget"; its y is its offset below the date line.
    auto *body = bubble->findChild<QWidget *>(QStringLiteral("widget"));
    QVERIFY(body);
    QCOMPARE(body->y(), bodyTop);
}

void TestChatBubble::screenshot()
{
    const QString folder = m_dir->path();
    const QString photo = RecordBuilders::PictureFile(folder, QStringLiteral("photo.png"), PictureKind::Present,
                                                      QSize(300, 200), QColor(80, 150, 200));
    const QString tall = RecordBuilders::PictureFile(folder, QStringLiteral("tall.png"), PictureKind::Present,
                                                     QSize(300, 600), QColor(120, 180, 90));
    // A Missing picture still yields a path, which is checked as non-empty like the others.
    const QString missing = RecordBuilders::PictureFile(folder, QStringLiteral("gone.png"), PictureKind::Missing);
    QVERIFY(!photo.isEmpty() && !tall.isEmpty() && !missing.isEmpty());

    QWidget page;
    QPalette ground = page.palette();
    ground.setColor(QPalette::Window, Qt::white);
    page.setPalette(ground);
    page.setAutoFillBackground(true);
    // Chat bubbles span their column, as in a chat pane, so each stands at its side.
    auto *columns = new QHBoxLayout(&page);
    auto *chat = new QVBoxLayout;
    auto *notes = new QVBoxLayout;
    // The chat column gets 3 parts of the width and the note column 2, so on the 900-pixel page
    // the chat column takes about three fifths.
    columns->addLayout(chat, 3);
    columns->addLayout(notes, 2);

    QList<MyMessageControl *> bubbles;
    // Sets the date before the content and collects every bubble for the checks after showing.
    const auto addChat = [&](const QString &date) {
        auto *bubble = new MyMessageControl(SMS_MESSAGE(), &page);
        bubble->SetDate(date);
        chat->addWidget(bubble);
        bubbles << bubble;
        return bubble;
    };
    addChat(QStringLiteral("03/14/2024 09:20:11"))
        ->SetSMSTextData(QStringLiteral("Are we still on for lunch tomorrow? I can book the place by the river."),
                         QStringLiteral("0"), false, 0);
    addChat(QStringLiteral("03/14/2024 09:26:53"))
        ->SetSMSTextData(QStringLiteral("Yes! 12:30 works. <b>Bring</b> the photos."), QStringLiteral("1"), false, 0);
    addChat(QString())->SetSmsImage(photo, QStringLiteral("1"), false, 1);
    addChat(QStringLiteral("03/14/2024 09:31:02"))->SetSmsImage(missing, QStringLiteral("0"), false, 1);
    addChat(QStringLiteral("03/14/2024 09:40:47"))
        ->SetWhatsAppTextData(QStringLiteral("Sent from the other app: see you there"), false, false);
    addChat(QString())->setVoiceShow(QStringLiteral("1"), QStringLiteral("1"));
    addChat(QStringLiteral("03/14/2024 09:52:18"))->setVideoShow(QStringLiteral("0"), QStringLiteral("1"));
    addChat(QString())->setBusinessCard(QStringLiteral("0"), QStringLiteral("1"));
    chat->addStretch();

    const QList<QSharedPointer<STNoteRecord>> parts{
        RecordBuilders::NoteText(QStringLiteral("Shopping list for the weekend: bread, cheese, tomatoes, "
                                                "olive oil and something for dessert")),
        RecordBuilders::NotePicture(tall), RecordBuilders::NoteText(QStringLiteral("Receipt from last time:")),
        RecordBuilders::NotePicture(missing)};
    for (const auto &part : parts) {
        auto *bubble = new MyMessageControl(&page);
        bubble->setNoteShow(part.data(), false);
        // Only parts whose nType is 0 get the light-blue ground.
        if (part->nType == 0) {
            bubble->SetTextBackgroundcolor(QStringLiteral("rgb(230,242,255)"));
        }
        // A fixed-size layout keeps each note bubble at its own size hint instead of stretching it
        // across the column.
        bubble->layout()->setSizeConstraint(QLayout::SetFixedSize);
        notes->addWidget(bubble);
        bubbles << bubble;
    }
    notes->addStretch();

    page.resize(900, 860);
    page.move(0, 0);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Each bubble must be visible and lie wholly inside the page, so the saved page shows all of
    // them.
    for (MyMessageControl *bubble : qAsConst(bubbles)) {
        QVERIFY(bubble->isVisible());
        QVERIFY(page.rect().contains(bubble->geometry()));
    }
    saveScreenIfAsked(&page, QStringLiteral("chat-bubbles.png"));
}

// Needs a full application object, since the tests show widgets and grab their pixels.
QTEST_MAIN(TestChatBubble)
#include "tst_chatbubble.moc"
