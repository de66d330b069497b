// The WeChat message bubble and its content label: line breaking, emoji results taken once and only
// by the request that asked (through a fake downloader, and once through the real queue against a
// local server), check boxes and their reports, the content of every kind, and the selection flag
// written into the simulated library's message items.
// With ORLIX_SCREENSHOT_DIR set, a page of bubbles of every kind is saved there as wechat-bubbles.png.

#include "LocalHttpServer.h"
#include "RecordBuilders.h"
#include "ScreenShot.h"
#include "TestDirFixture.h"
#include "ToolkitTestSkin.h"

#include "CommonModule/ChatViewers/WeChatContentLabel.h"
#include "CommonModule/ChatViewers/WeChatContentShow.h"
#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/Loaders/ProcessLoadTasks.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/GlobalData.h"
#include "Network/HeadDownload.h"

#include <DeviceLibrary.h>

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMovie>
#include <QMutexLocker>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <new>

using RecordBuilders::PictureKind;

namespace {

// A 1 x 1 GIF.
const QByteArray kGif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");

// Tests the chat message bubble (WeChatContentShow) and its content label (WeChatContentLabel). It
// covers word splitting and line breaking of text, emoji download results, check boxes and their
// reports to the owner, the layout and pictures of each message kind, and the selection flag
// written back into the device library's items. init installs m_posts as CHeadDownload's capture
// list, so each emoji request is recorded with its message and tag; a case then delivers a result
// for a chosen tag through PostImageLoadTask. Message and Item build records with only the fields
// a case sets, and FakeOwner keeps every session key the bubble reports. One case goes through the
// real download queue to a local HTTP server, and cleanupTestCase shuts that queue down.
class FakeOwner : public WeChatContentOwner
{
public:
    virtual ~FakeOwner() = default;
    // Records each reported session key in order, so a case can tell whether the bubble reported
    // and with which key.
    void checkSingleContentCheckBox(QString sessionKey) override { keys << sessionKey; }
    QStringList keys;
};

// Builds an unchecked message of the given kind number and direction with a fixed date. The cases
// use direction 0 for sent and 1 for received, and set any other field themselves.
QSharedPointer<WeChatSMSInfo> Message(int kind, int direction, const QString &text = QString())
{
    auto message = QSharedPointer<WeChatSMSInfo>::create();
    message->nMsgType = kind;
    message->nDirection = direction;
    message->strText1 = text;
    message->strDate = QStringLiteral("03/14/2024 09:26:53");
    message->bIsChecked = false;
    return message;
}

// Fills strText1, strText2 and strText7 of a message item, which the cases call the lead, the
// first detail and the sixth detail.
QSharedPointer<WeChatSMSXml> Item(const QString &lead, const QString &firstDetail = QString(),
                                  const QString &sixthDetail = QString())
{
    auto item = QSharedPointer<WeChatSMSXml>::create();
    item->strText1 = lead;
    item->strText2 = firstDetail;
    item->strText7 = sixthDetail;
    return item;
}

// Converted to one pixel format, like Shown, so QCOMPARE on images compares pixels rather than
// formats.
QImage SkinImage(const QString &name)
{
    return QImage(gSkin.GetImagePath() + name).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The label's current pixmap in the same format as SkinImage; it is null when the label shows no
// picture.
QImage Shown(const QLabel *label)
{
    return label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Finds a child of the bubble by object name; null if there is none or it is not a T.
template <typename T>
T *Child(QWidget *bubble, const char *name)
{
    return bubble->findChild<T *>(QLatin1String(name));
}

// True only if the file opened and every byte was written.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The whole lines of a label's text, each measured in the label's font.
int WidestLine(const QLabel &label)
{
    int widest = 0;
    for (const QString &line : label.text().split(QLatin1Char('\n'))) {
        widest = qMax(widest, label.fontMetrics().horizontalAdvance(line));
    }
    return widest;
}

} // namespace

// init and cleanup wrap every row, so each row gets a fresh folder and an empty capture list.
class TestWeChatBubble : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void wordsOfText_data();
    void wordsOfText();
    void linesOfText_data();
    void linesOfText();
    void emojiResult_data();
    void emojiResult();
    void emojiResultTakenOnceByItsRequest();
    void resultOfDestroyedLabelNotTakenByNewLabel();
    void emojiDownloadedFromServer_data();
    void emojiDownloadedFromServer();
    void labelReportsAnyButton_data();
    void labelReportsAnyButton();

    void checkedMessageReportsWhileBuilt_data();
    void checkedMessageReportsWhileBuilt();
    void boxesAndClicks_data();
    void boxesAndClicks();
    void fileIcon_data();
    void fileIcon();
    void fileNameOnOneLine_data();
    void fileNameOnOneLine();
    void tailTouchesItsBubble_data();
    void tailTouchesItsBubble();
    void appMessageText_data();
    void appMessageText();
    void transferAmount_data();
    void transferAmount();
    void callCardTextBesideItsMark_data();
    void callCardTextBesideItsMark();
    void pictureBox_data();
    void pictureBox();
    void videoBox_data();
    void videoBox();
    void fixedPictures_data();
    void fixedPictures();
    void textBubbleBreaksAtWrapWidth();
    void recordTextShownLiterally();
    void selectionFlagWrittenIntoLibraryItem();
    void screenshot();

private:
    // Temporary folder, new for each row; the server case expects downloaded emoji under its
    // appDir.
    std::unique_ptr<TestDirFixture> m_dir;
    // Captured emoji requests in posting order. Each holds the message and the tag that a result
    // must quote to reach the label that asked.
    QList<CHeadDownload::EmojiPost> m_posts;
};

void TestWeChatBubble::initTestCase()
{
    SetUpTestSkin();
}

void TestWeChatBubble::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_posts.clear();
    // Installed per row so that requests from one row can never be answered in another.
    CHeadDownload::SetEmojiCapture(&m_posts);
}

void TestWeChatBubble::cleanup()
{
    // Removed before the folder is deleted, so no capture outlives the row.
    CHeadDownload::SetEmojiCapture(nullptr);
    m_dir.reset();
}

void TestWeChatBubble::cleanupTestCase()
{
    // Fails the run if the download queue does not stop within the given wait, since it serves the
    // whole test case.
    QVERIFY(CHeadDownload::Shutdown(10000));
}

// ---- Content label ----

void TestWeChatBubble::wordsOfText_data()
{
    // GetWords keeps each space as a word of its own, makes every ideograph a word by itself, and
    // gives a line feed its own word. A carriage return is not a separator and stays in its word,
    // and empty text gives no words.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("spaces separate, last word kept")
        << "one two  three" << QStringList{"one", " ", "two", " ", " ", "three"};
    QTest::newRow("every ideograph is a word") << "我们a去b" << QStringList{"我", "们", "a", "去", "b"};
    QTest::newRow("line feed is a word") << "ab\ncd" << QStringList{"ab", "\n", "cd"};
    QTest::newRow("carriage return stays in the word") << "ab\r\ncd" << QStringList{"ab\r", "\n", "cd"};
    // Characters at and just past the ends of the ideograph range are placed side by side; each
    // still comes out as a single word.
    QTest::newRow("edges of the range") << QString::fromUtf8("\u4DFF\u4E00\u9FA5\u9FA6")
                                        << QStringList{QString::fromUtf8("\u4DFF"), QString::fromUtf8("\u4E00"),
                                                       QString::fromUtf8("\u9FA5"), QString::fromUtf8("\u9FA6")};
    QTest::newRow("empty text") << "" << QStringList{};
}

void TestWeChatBubble::wordsOfText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    WeChatContentLabel label;
    QVector<QString> found;
    label.GetWords(found, text);
    QCOMPARE(QStringList(found.toList()), words);
}

void TestWeChatBubble::linesOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lineOf"); // the wrap width is this text's width
    QTest::addColumn<QString>("expected");

    // A space that would overflow begins the next line. A word that would overflow moves down
    // whole, leaving its space behind. A word wider than a line moves to a fresh line if the
    // current one holds anything, and is then cut between characters: "ab abcdefgh" at the width
    // of "abcd" gives "ab ", "abcd", "efgh".
    QTest::newRow("space that no longer fits starts the next line") << "Hello Hi"
                                                                    << "Hello"
                                                                    << "Hello\n Hi";
    QTest::newRow("word that does not fit moves down") << "Hi Hello"
                                                       << "Hello"
                                                       << "Hi \nHello";
    QTest::newRow("line feed resets the width") << "Hello\nHello"
                                                << "Hello"
                                                << "Hello\nHello";
    QTest::newRow("long word on a fresh line, cut between characters") << "ab abcdefgh"
                                                                       << "abcd"
                                                                       << "ab \nabcd\nefgh";
    QTest::newRow("long word on an empty line starts there") << "abcdefgh"
                                                             << "abcd"
                                                             << "abcd\nefgh";
    QTest::newRow("ideographs break between any two") << "我们去公园散步"
                                                      << "我们去"
                                                      << "我们去\n公园散\n步";
    QTest::newRow("last word without separator") << "Hi Hi"
                                                 << "Hello"
                                                 << "Hi Hi";
}

void TestWeChatBubble::linesOfText()
{
    QFETCH(QString, text);
    QFETCH(QString, lineOf);
    QFETCH(QString, expected);
    WeChatContentLabel label;
    label.setFont(gSkin.GetFontStyle(CSkin::eFont13));
    // The label is lineOf's width plus 20 and is given 20 px of padding, which leaves exactly
    // lineOf's width for text.
    label.setFixedWidth(label.fontMetrics().horizontalAdvance(lineOf) + 20);
    label.SetPaddingWidth(20);
    label.SetContent(text);
    QCOMPARE(label.text(), expected);
}

void TestWeChatBubble::emojiResult_data()
{
    // The suffix chooses the result: lowercase .gif plays as a movie, a readable .jpg becomes a
    // picture, and anything else, an unreadable file or a failed download leaves the [emoji] text.
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("fileName"); // empty: no file
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("state");

    // A 300 x 150 JPEG, so the picture row can check how it is scaled.
    QByteArray jpeg;
    {
        QImage picture(300, 150, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPG"));
    }
    QTest::newRow("gif plays as a movie") << true << "0_a.gif" << kGif << int(WeChatContentLabel::ePixMovie);
    QTest::newRow("jpg shows a picture") << true << "1_b.jpg" << jpeg << int(WeChatContentLabel::ePixPicture);
    QTest::newRow("GIF in capitals is not recognised")
        << true << "2_c.GIF" << kGif << int(WeChatContentLabel::ePixNone);
    QTest::newRow("unreadable jpg") << true << "3_d.jpg" << QByteArray("\xff\xd8\xff\xe0 not really")
                                    << int(WeChatContentLabel::ePixNone);
    QTest::newRow("other suffix") << true << "4_e.png" << jpeg << int(WeChatContentLabel::ePixNone);
    QTest::newRow("failed download") << false << "" << QByteArray() << int(WeChatContentLabel::ePixNone);
}

void TestWeChatBubble::emojiResult()
{
    QFETCH(bool, ok);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(int, state);

    // A failed download is reported with a single-space path, as in the other emoji cases.
    const QString path = fileName.isEmpty() ? QStringLiteral(" ") : m_dir->filePath(fileName);
    if (!fileName.isEmpty()) {
        QVERIFY(WriteFile(path, content));
    }
    auto message = Message(47, 1);
    WeChatContentLabel label;
    label.PostEmojiDownload(message.data());
    QCOMPARE(m_posts.size(), 1);
    QCOMPARE(m_posts.first().message, static_cast<WeChatSMSBase *>(message.data()));
    // The tag is not the label's address, so a result cannot be matched to a later object that
    // happens to reuse that address.
    QVERIFY(m_posts.first().tag != &label);

    CHeadDownload::GetInitance()->PostImageLoadTask(ok, path, m_posts.first().tag);
    QCOMPARE(label.State(), state);
    switch (state) {
    case WeChatContentLabel::ePixMovie:
        QVERIFY(label.movie());
        QVERIFY(label.Movie().isValid());
        QCOMPARE(label.size(), QSize(100, 100));
        QCOMPARE(label.Movie().scaledSize(), QSize(100, 100));
        break;
    case WeChatContentLabel::ePixPicture:
        // The shorter side becomes 100.
        QCOMPARE(label.pixmap(Qt::ReturnByValue).size(), QSize(200, 100));
        QCOMPARE(label.maximumWidth(), 206);
        QCOMPARE(label.minimumWidth(), 56);
        break;
    // Every failing row falls back to the text with no pixmap and no movie.
    default:
        QCOMPARE(label.text(), QStringLiteral("[emoji]"));
        QVERIFY(label.pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!label.movie());
        break;
    }
}

// Two labels post for the same message. A result reaches only the label whose tag it quotes, and
// once a label has taken a result, later results for its tag are dropped.
void TestWeChatBubble::emojiResultTakenOnceByItsRequest()
{
    const QString gif = m_dir->filePath(QStringLiteral("0_a.gif"));
    QVERIFY(WriteFile(gif, kGif));
    auto message = Message(47, 0);
    WeChatContentLabel first;
    WeChatContentLabel second;
    first.setText(QStringLiteral("waiting"));
    first.PostEmojiDownload(message.data());
    second.PostEmojiDownload(message.data());
    QCOMPARE(m_posts.size(), 2);
    QVERIFY(m_posts[0].tag != m_posts[1].tag);
    CHeadDownload *front = CHeadDownload::GetInitance();

    // The second request is answered first, to show that the order of results does not matter.
    front->PostImageLoadTask(true, gif, m_posts[1].tag);
    QCOMPARE(second.State(), int(WeChatContentLabel::ePixMovie));
    QCOMPARE(first.text(), QStringLiteral("waiting"));
    QVERIFY(!first.movie());

    // A failed result still counts as the first label's one result and turns its text to [emoji].
    front->PostImageLoadTask(false, QStringLiteral(" "), m_posts[0].tag);
    QCOMPARE(first.text(), QStringLiteral("[emoji]"));
    // A second result of the same request (the queue may report one download more than once) is ignored.
    front->PostImageLoadTask(true, gif, m_posts[0].tag);
    QCOMPARE(first.State(), int(WeChatContentLabel::ePixNone));
    QVERIFY(!first.movie());
    front->PostImageLoadTask(false, QStringLiteral(" "), m_posts[1].tag);
    QCOMPARE(second.State(), int(WeChatContentLabel::ePixMovie));
}

void TestWeChatBubble::resultOfDestroyedLabelNotTakenByNewLabel()
{
    const QString gif = m_dir->filePath(QStringLiteral("0_a.gif"));
    QVERIFY(WriteFile(gif, kGif));
    // Placement new builds two labels in the same storage, so the second gets the address the
    // first had. A late result for the destroyed label's tag must not reach the new one.
    auto message = Message(47, 0);
    // The second label is built where the first one was, as the allocator may well do.
    alignas(WeChatContentLabel) unsigned char place[sizeof(WeChatContentLabel)];
    auto *gone = new (place) WeChatContentLabel;
    gone->PostEmojiDownload(message.data());
    gone->~WeChatContentLabel();
    auto *label = new (place) WeChatContentLabel;
    label->setText(QStringLiteral("waiting"));
    label->PostEmojiDownload(message.data());
    QCOMPARE(m_posts.size(), 2);

    CHeadDownload::GetInitance()->PostImageLoadTask(true, gif, m_posts[0].tag);
    QCOMPARE(label->text(), QStringLiteral("waiting"));
    QVERIFY(!label->movie());
    CHeadDownload::GetInitance()->PostImageLoadTask(true, gif, m_posts[1].tag);
    QCOMPARE(label->State(), int(WeChatContentLabel::ePixMovie));
    // Destroyed by hand, because the storage is a local array and not memory to delete.
    label->~WeChatContentLabel();
}

void TestWeChatBubble::emojiDownloadedFromServer_data()
{
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("state");

    QTest::newRow("gif") << QByteArray("image/gif") << 200 << int(WeChatContentLabel::ePixMovie);
    QTest::newRow("jpeg") << QByteArray("image/jpeg") << 200 << int(WeChatContentLabel::ePixPicture);
    QTest::newRow("not found") << QByteArray("image/gif") << 404 << int(WeChatContentLabel::ePixNone);
}

void TestWeChatBubble::emojiDownloadedFromServer()
{
    QFETCH(QByteArray, contentType);
    QFETCH(int, status);
    QFETCH(int, state);
    // Capture removed so the request goes through the real queue to the local server.
    CHeadDownload::SetEmojiCapture(nullptr);

    LocalHttpServer server;
    QVERIFY(server.start());
    QByteArray body = kGif;
    // For the JPEG row the body is replaced by a 40 x 80 JPEG.
    if (contentType == "image/jpeg") {
        QImage picture(40, 80, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        body.clear();
        QBuffer buffer(&body);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPG"));
    }
    LocalHttpServer::Route route;
    route.status = status;
    route.body = body;
    route.contentType = contentType;
    server.setRoute(QStringLiteral("/emoji/1"), route);

    auto message = Message(47, 1);
    // nIndex 7 is expected as the prefix of the saved file name under WeChatImage in the app
    // folder.
    message->nIndex = 7;
    message->strEmojiURL = server.url(QStringLiteral("/emoji/1"));
    WeChatContentShow bubble(message.data(), nullptr, QStringLiteral("friend"));
    bubble.SetWeChatEmjoi(message.data());
    auto *label = Child<WeChatContentLabel>(&bubble, "label_content");
    QVERIFY(label);
    // Until a result arrives the label shows [emoji].
    QCOMPARE(label->text(), QStringLiteral("[emoji]"));
    // Polled for up to 20 s while the queue downloads. IsLoaded also turns true on failure, as the
    // 404 row shows.
    QTRY_VERIFY_WITH_TIMEOUT(label->IsLoaded(), 20000);
    QCOMPARE(label->State(), state);
    if (state != WeChatContentLabel::ePixNone) {
        QVERIFY(label->PixPath().startsWith(QDir(m_dir->appDir()).filePath(QStringLiteral("WeChatImage/7_"))));
    } else {
        QCOMPARE(label->text(), QStringLiteral("[emoji]"));
    }
}

void TestWeChatBubble::labelReportsAnyButton_data()
{
    // labelClicked must fire once per click, whichever of the three buttons is used.
    QTest::addColumn<int>("button");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestWeChatBubble::labelReportsAnyButton()
{
    QFETCH(int, button);
    WeChatContentLabel label;
    QSignalSpy clicked(&label, &WeChatContentLabel::labelClicked);
    QTest::mouseClick(&label, Qt::MouseButton(button));
    QCOMPARE(clicked.count(), 1);
}

// ---- Bubble ----

void TestWeChatBubble::checkedMessageReportsWhileBuilt_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("direction");
    QTest::newRow("checked, sent") << true << 0;
    QTest::newRow("checked, received") << true << 1;
    QTest::newRow("unchecked") << false << 0;
}

// A message that is already checked makes the bubble report to its owner during construction, with
// the session key given to the constructor. An unchecked one reports nothing, and the flag stays
// as it was.
void TestWeChatBubble::checkedMessageReportsWhileBuilt()
{
    QFETCH(bool, checked);
    QFETCH(int, direction);
    auto message = Message(1, direction, QStringLiteral("hi"));
    message->bIsChecked = checked;
    FakeOwner owner;
    WeChatContentShow bubble(message.data(), &owner, QStringLiteral("wxid_friend"));
    QCOMPARE(owner.keys.isEmpty(), !checked);
    for (const QString &key : qAsConst(owner.keys)) {
        QCOMPARE(key, QStringLiteral("wxid_friend"));
    }
    QCOMPARE(bubble.getCheckBoxState(), checked);
    QCOMPARE(message->bIsChecked, checked);
}

void TestWeChatBubble::boxesAndClicks_data()
{
    // ownBox is the object name of the box that should be visible: checkBox_2 for sent, checkBox
    // for received, and none for a deleted message.
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("ownBox");

    QTest::newRow("sent: left box") << 0 << false << false << "checkBox_2";
    QTest::newRow("received: right box") << 1 << false << true << "checkBox";
    QTest::newRow("deleted sent: no box, clicks ignored") << 0 << true << true << "";
    QTest::newRow("deleted received: no box, clicks ignored") << 1 << true << false << "";
}

void TestWeChatBubble::boxesAndClicks()
{
    QFETCH(int, direction);
    QFETCH(bool, deleted);
    QFETCH(bool, checked);
    QFETCH(QString, ownBox);

    auto message = Message(1, direction, QStringLiteral("See you at eight"));
    message->bIsDeleted = deleted;
    message->bIsChecked = checked;
    FakeOwner owner;
    WeChatContentShow bubble(message.data(), &owner, QStringLiteral("key"));
    bubble.SetWeChatTextData(message->strText1, QString::number(direction), false);
    bubble.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));

    auto *left = Child<QCheckBox>(&bubble, "checkBox_2");
    auto *right = Child<QCheckBox>(&bubble, "checkBox");
    QVERIFY(left && right);
    QCOMPARE(left->isVisible(), ownBox == QLatin1String("checkBox_2"));
    QCOMPARE(right->isVisible(), ownBox == QLatin1String("checkBox"));
    // Hidden or not, both boxes follow the message's flag.
    QCOMPARE(left->isChecked(), checked);
    QCOMPARE(right->isChecked(), checked);

    // Cleared so that only reports caused by the clicks below are counted.
    owner.keys.clear();
    auto *content = Child<WeChatContentLabel>(&bubble, "label_content");
    QVERIFY(content);
    // A click on the content toggles the message flag and the box and reports to the owner; for a
    // deleted message nothing changes and nothing is reported.
    QTest::mouseClick(content, Qt::LeftButton);
    if (deleted) {
        QCOMPARE(message->bIsChecked, checked);
        QVERIFY(owner.keys.isEmpty());
        return;
    }
    QCOMPARE(message->bIsChecked, !checked);
    QCOMPARE(bubble.getCheckBoxState(), !checked);
    QVERIFY(!owner.keys.isEmpty());

    owner.keys.clear();
    // A click on the visible box toggles the flag back and reports again.
    QTest::mouseClick(Child<QCheckBox>(&bubble, qPrintable(ownBox)), Qt::LeftButton);
    QCOMPARE(message->bIsChecked, checked);
    QVERIFY(!owner.keys.isEmpty());
    // setCheckedContent writes the flag directly, without a click.
    bubble.setCheckedContent(!checked);
    QCOMPARE(message->bIsChecked, !checked);
}

void TestWeChatBubble::fileIcon_data()
{
    // The kind is read from the name whatever its case, and the direction picks the send or
    // receive art. A name mentioning pdf is shown as a PDF even with a .zip suffix, and a name of
    // no known kind gets no picture.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("icon"); // empty: none

    QTest::newRow("PDF in capitals") << "Report.PDF" << 0 << "wechat_send_pdf.png";
    QTest::newRow("docx, received") << "a.docx" << 1 << "wechat_receive_word.png";
    QTest::newRow("pdf before zip") << "x_pdf.zip" << 1 << "wechat_receive_pdf.png";
    QTest::newRow("slides") << "deck.pptx" << 0 << "wechat_send_ppt.png";
    QTest::newRow("sheet") << "Budget.XLSX" << 1 << "wechat_receive_excel.png";
    QTest::newRow("archive") << "photos.zip" << 0 << "wechat_send_zip.png";
    QTest::newRow("no kind named") << "notes.txt" << 0 << "";
}

void TestWeChatBubble::fileIcon()
{
    QFETCH(QString, fileName);
    QFETCH(int, direction);
    QFETCH(QString, icon);
    // Kind 100049 is a file card; its name is read from strText6.
    auto message = Message(100049, direction, fileName);
    message->strText6 = fileName;
    WeChatContentShow bubble(message.data(), nullptr, QStringLiteral("key"));
    bubble.setWeChatDocumentShow(message.data());
    auto *document = Child<QLabel>(&bubble, "label_document");
    QVERIFY(document);
    if (icon.isEmpty()) {
        QVERIFY(document->pixmap(Qt::ReturnByValue).isNull());
        return;
    }
    // Checks the skin file exists, so that a missing picture cannot pass as two equal null images.
    QVERIFY(!SkinImage(icon).isNull());
    QCOMPARE(Shown(document), SkinImage(icon));
    QCOMPARE(document->size(), QSize(188, 66));
    QCOMPARE(Child<QLabel>(&bubble, "label_receiveFileName")->text(), fileName);
}

void TestWeChatBubble::fileNameOnOneLine_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("whole");

    QTest::newRow("short") << "a.pdf" << true;
    QTest::newRow("words, wider than the name's room") << "Quarterly report 2024.pdf" << false;
    QTest::newRow("one long word") << "Quarterly_report_2024_final.docx" << false;
    QTest::newRow("ideographs") << QString::fromUtf8("季度报告二零二四年最终版本.xlsx") << false;
}

// A file card's name that its room cannot hold is shortened to one line: the name as shown needs no
// more than the label's width, and the label breaks it into no second line.
void TestWeChatBubble::fileNameOnOneLine()
{
    QFETCH(QString, fileName);
    QFETCH(bool, whole);
    // Run for sent and received cards alike.
    for (int direction : {0, 1}) {
        auto message = Message(100049, direction, fileName);
        message->strText6 = fileName;
        WeChatContentShow bubble(message.data(), nullptr, QStringLiteral("key"));
        bubble.setWeChatDocumentShow(message.data());
        auto *name = Child<QLabel>(&bubble, "label_receiveFileName");
        const QFontMetrics metrics = name->fontMetrics();
        QCOMPARE(name->text() == fileName, whole);
        QVERIFY2(metrics.horizontalAdvance(name->text()) <= name->width(), qPrintable(name->text()));
        // Word-wrapping the shown text at the label's width must give the same height as one
        // unbroken line, which proves there is no second line.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, name->width(), 1000), Qt::TextWordWrap, name->text());
        const QRect oneLine = metrics.boundingRect(QRect(0, 0, 10000, 1000), Qt::TextSingleLine, name->text());
        QVERIFY2(wrapped.height() == oneLine.height(), qPrintable(name->text()));
    }
}

void TestWeChatBubble::tailTouchesItsBubble_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("deleted");

    // Each kind is checked on both sides, plus a deleted link card, whose box must be hidden.
    for (int direction : {0, 1}) {
        const char *side = direction == 0 ? "sent" : "received";
        QTest::addRow("text, %s", side) << 1 << direction << false;
        QTest::addRow("link card, %s", side) << 49 << direction << false;
        QTest::addRow("emoji, %s", side) << 47 << direction << false;
        QTest::addRow("deleted link card, %s", side) << 49 << direction << true;
    }
}

// The small tail of a text, link card or emoji bubble touches the bubble's outer edge, and the
// bubble's check box stands clear of it on the inner side.
void TestWeChatBubble::tailTouchesItsBubble()
{
    QFETCH(int, kind);
    QFETCH(int, direction);
    QFETCH(bool, deleted);
    auto message = Message(kind, direction, QStringLiteral("Link title"));
    message->bIsDeleted = deleted;
    // Every kind gets one item so that the link card has a title to show.
    message->vXmlItems.push_back(Item(QStringLiteral("Link title")));
    WeChatContentShow bubble(message.data(), nullptr, QStringLiteral("key"));
    const QString side = QString::number(direction);
    if (kind == 1) {
        bubble.SetWeChatTextData(message->strText1, side, false);
    } else if (kind == 49) {
        bubble.SetAccountTextData(message.data());
    } else {
        bubble.SetWeChatEmjoi(message.data());
    }
    bubble.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));
    const QRect content = Child<QLabel>(&bubble, "label_content")->geometry();
    const QRect tail = Child<QLabel>(&bubble, direction == 0 ? "label_send" : "label_receive")->geometry();
    QVERIFY(!Shown(Child<QLabel>(&bubble, direction == 0 ? "label_send" : "label_receive")).isNull());
    // QRect::right() is left + width - 1, hence the + 1. A sent tail starts at the pixel after the
    // content's right edge, and a received tail ends at the pixel before the content's left edge.
    QCOMPARE(direction == 0 ? tail.left() : tail.right() + 1, direction == 0 ? content.right() + 1 : content.left());
    // The tail must also lie within the content's height.
    QVERIFY(tail.top() >= content.top() && tail.bottom() <= content.bottom());
    auto *box = Child<QCheckBox>(&bubble, direction == 0 ? "checkBox_2" : "checkBox");
    QCOMPARE(box->isVisible(), !deleted);
    if (!deleted) {
        QVERIFY(direction == 0 ? box->geometry().right() < content.left() : box->geometry().left() > content.right());
    }
}

void TestWeChatBubble::appMessageText_data()
{
    // With one item its lead is shown, and kind 90049 adds its sixth detail after CR LF. With two
    // or more items the first is skipped and each later lead is followed by CR LF.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("leads");
    QTest::addColumn<QString>("text");

    QTest::newRow("no items") << 49 << QStringList{} << "";
    QTest::newRow("one item") << 49 << QStringList{"Link title"} << "Link title";
    QTest::newRow("one item of kind 90049 adds its sixth detail")
        << 90049 << QStringList{"Song"} << "Song\r\nsixth of Song";
    QTest::newRow("two items: the second only") << 40049 << QStringList{"Heading", "Second"} << "Second\r\n";
    QTest::newRow("three items") << 70049 << QStringList{"Heading", "B", "C"} << "B\r\nC\r\n";
}

void TestWeChatBubble::appMessageText()
{
    QFETCH(int, kind);
    QFETCH(QStringList, leads);
    QFETCH(QString, text);
    for (int direction : {0, 1}) {
        auto message = Message(kind, direction);
        for (const QString &lead : leads) {
            message->vXmlItems.push_back(Item(lead, QString(), QStringLiteral("sixth of ") + lead));
        }
        WeChatContentShow bubble(message.data(), nullptr, QStringLiteral("key"));
        bubble.SetAccountTextData(message.data());
        auto *content = Child<QLabel>(&bubble, "label_content");
        QCOMPARE(content->text(), text);
        // The content width is 166 on both sides and for every item count.
        QCOMPARE(content->width(), 166);
    }
}

void TestWeChatBubble::transferAmount_data()
{
    // Only a single item gives an amount; with two the amount label stays empty.
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<bool>("cut");

    QTest::newRow("one item") << 1 << "¥200.00" << false;
    QTest::newRow("one item, long lead cut at the right")
        << 1 << "¥200.00 for the concert tickets and the dinner afterwards" << true;
    QTest::newRow("two items: no amount") << 2 << "¥200.00" << false;
}

void TestWeChatBubble::callCardTextBesideItsMark_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("text");
    // The long text wraps to more than two lines at the label's width, so it is the one expected
    // to be cut.
    const QString shortText = QStringLiteral("Call 00:32");
    const QString longText = QStringLiteral("Can you send me the photos from the trip to the lake last summer");
    QTest::newRow("sent video call") << 40150 << 0 << shortText;
    QTest::newRow("received video call") << 40150 << 1 << shortText;
    QTest::newRow("received voice call, long text") << 40350 << 1 << longText;
    QTest::newRow("sent video call, long text") << 40150 << 0 << longText;
}

// The call mark sits at the right of a sent card and at the left of a received one; the text
// stays beside it, inside the card, in at most two lines.
void TestWeChatBubble::callCardTextBesideItsMark()
{
    QFETCH(int, kind);
    QFETCH(int, direction);
    QFETCH(QString, text);
    auto message = Message(kind, direction, text);
    WeChatContentShow bubble(message.data(), nullptr, QStringLiteral("key"));
    bubble.SetNetPhoneshow(message.data());
    bubble.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));
    auto *label = Child<QLabel>(&bubble, "label_receiveFileName");
    // 164 x 38 is the size a call card is shown at in the voice call row of fixedPictures.
    const QRect card(0, 0, 164, 38);
    // The mark of the skin's call cards: 17 px square, 10 px from the sent card's body edge and
    // 5 px from the received one's.
    const QRect mark = direction == 0 ? QRect(131, 10, 18, 18) : QRect(11, 10, 18, 18);
    QVERIFY(card.contains(label->geometry()));
    QVERIFY(!label->geometry().intersects(mark));
    const QFontMetrics metrics = label->fontMetrics();
    const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, label->text());
    QVERIFY(needed.height() <= label->height());
    // The shown text may take at most two line spacings.
    QVERIFY(needed.height() <= 2 * metrics.lineSpacing());
    // Only a text longer than two lines is cut.
    const int whole = metrics.boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, text).height();
    // The text is cut exactly when the whole text would wrap to more than two lines.
    QCOMPARE(label->text() == text, whole <= 2 * metrics.lineSpacing());
}

void TestWeChatBubble::transferAmount()
{
    QFETCH(int, items);
    QFETCH(QString, lead);
    QFETCH(bool, cut);
    auto message = Message(60049, 1);
    // strText2 is appended to the item's first detail on the amount's second line.
    message->strText2 = QStringLiteral(" (received)");
    for (int i = 0; i < items; ++i) {
        message->vXmlItems.push_back(Item(lead, QStringLiteral("Transfer")));
    }
    WeChatContentShow bubble(message.data(), nullptr, QStringLiteral("key"));
    bubble.setTransferShow(message.data());
    auto *amount = Child<QLabel>(&bubble, "label_receiveFileName");
    // The caption is a fixed text and the picture is the same skin card whatever the item count.
    QCOMPARE(Child<QLabel>(&bubble, "label_sendFileName")->text(), QStringLiteral("微信转账"));
    QCOMPARE(Shown(Child<QLabel>(&bubble, "label_document")), SkinImage(QStringLiteral("TransferOtherSend.png")));
    bubble.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));
    // The whole card shows, down to its caption strip.
    QCOMPARE(Child<QWidget>(&bubble, "widget_document")->height(), 72);
    // The caption stands whole in the white strip below the coloured part, above the card's border.
    auto *caption = Child<QLabel>(&bubble, "label_sendFileName");
    QVERIFY(caption->geometry().top() >= 52);
    QVERIFY(caption->geometry().bottom() < 72 - 1);
    QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
    QVERIFY(caption->height() >= caption->fontMetrics().height());
    if (items != 1) {
        QCOMPARE(amount->text(), QString());
        return;
    }
    // Line one is the lead, elided at the right to fit 120 px; line two is the first detail
    // followed by strText2.
    const QStringList lines = amount->text().split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[1], QStringLiteral("Transfer (received)"));
    if (cut) {
        QVERIFY(lines[0].endsWith(QChar(0x2026)));
        QVERIFY(amount->fontMetrics().horizontalAdvance(lines[0]) <= 120);
        // The cut line, without its ellipsis, must be a prefix of the lead.
        QVERIFY(lead.startsWith(lines[0].chopped(1)));
    } else {
        QCOMPARE(lines[0], lead);
    }
}

void TestWeChatBubble::pictureBox_data()
{
    QTest::addColumn<QSize>("fileSize"); // empty: no file there
    QTest::addColumn<bool>("thumbnail");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("picture"); // the size the picture is shown at

    // box is the fixed size of the content label, and picture is the size the image is shown at
    // after scaling to fit with proportions kept. For example, 300 x 200 in a 160 x 120 box scales
    // by 160/300, giving 160 x 106.
    QTest::newRow("wide picture, box turned") << QSize(300, 200) << true << QSize(160, 120) << QSize(160, 106);
    QTest::newRow("tall picture") << QSize(100, 300) << true << QSize(100, 160) << QSize(53, 160);
    QTest::newRow("square picture") << QSize(200, 200) << true << QSize(120, 160) << QSize(120, 120);
    QTest::newRow("small picture") << QSize(60, 40) << true << QSize(60, 40) << QSize(60, 40);
    QTest::newRow("slightly wide, square box") << QSize(130, 120) << true << QSize(120, 120) << QSize(120, 110);
    QTest::newRow("unreadable picture") << QSize() << true << QSize(120, 160) << QSize(120, 120);
    QTest::newRow("no thumbnail, wide") << QSize(300, 200) << false << QSize(200, 150) << QSize(200, 133);
    QTest::newRow("no thumbnail, tall") << QSize(100, 300) << false << QSize(150, 200) << QSize(66, 200);
}

void TestWeChatBubble::pictureBox()
{
    QFETCH(QSize, fileSize);
    QFETCH(bool, thumbnail);
    QFETCH(QSize, box);
    QFETCH(QSize, picture);

    const QString file = fileSize.isValid()
        ? RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("p.png"), PictureKind::Present, fileSize)
        : RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("p.png"), PictureKind::Corrupt);
    QVERIFY(!file.isEmpty());
    auto message = Message(3, 1);
    message->strText8 = file;
    // thumb.png is never created; the rows differ only in whether strText9 is set.
    message->strText9 = thumbnail ? m_dir->filePath(QStringLiteral("thumb.png")) : QString();
    WeChatContentShow bubble(message.data(), nullptr, QStringLiteral("key"));
    bubble.setWeChatImageShow(message.data());
    auto *content = Child<QLabel>(&bubble, "label_content");
    QCOMPARE(content->size(), box);
    QCOMPARE(content->minimumSize(), box);
    QCOMPARE(content->maximumSize(), box);
    QCOMPARE(content->pixmap(Qt::ReturnByValue).size(), picture);
    // The picture keeps its proportions: below it the box shows no picture.
    if (fileSize.isValid() && picture.height() < box.height()) {
        // A white background makes the part of the box below the picture read as white, while the
        // picture's centre keeps the file's colour.
        content->setStyleSheet(QStringLiteral("background-color: white;"));
        const QImage look = content->grab().toImage();
        QCOMPARE(look.pixelColor(picture.width() / 2, picture.height() / 2), QColor(200, 60, 60));
        QCOMPARE(look.pixelColor(picture.width() / 2, box.height() - 1), QColor(Qt::white));
    }
    if (!fileSize.isValid()) {
        // An unreadable file shows the skin's failed picture, scaled to fit 120 x 160.
        QCOMPARE(Shown(content),
                 SkinImage(QStringLiteral("openimg_failed.png"))
                     .scaled(QSize(120, 160), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

void TestWeChatBubble::videoBox_data()
{
    // A missing thumbnail, or no video path, makes the skin's default video picture fill a 100 x
    // 100 box.
    QTest::addColumn<bool>("filePath");
    QTest::addColumn<QSize>("thumbnailSize"); // empty: unreadable thumbnail
    QTest::addColumn<QSize>("box");
    QTest::addColumn<bool>("standIn");

    QTest::newRow("wide thumbnail, box turned") << true << QSize(200, 100) << QSize(100, 90) << false;
    QTest::newRow("tall thumbnail") << true << QSize(60, 300) << QSize(60, 120) << false;
    QTest::newRow("unreadable thumbnail: the video picture") << true << QSize() << QSize(100, 100) << true;
    QTest::newRow("no file: the video picture") << false << QSize(200, 100) << QSize(100, 100) << true;
}

void TestWeChatBubble::videoBox()
{
    QFETCH(bool, filePath);
    QFETCH(QSize, thumbnailSize);
    QFETCH(QSize, box);
    QFETCH(bool, standIn);

    auto message = Message(43, 0);
    message->strText8 = filePath ? m_dir->filePath(QStringLiteral("clip.mov")) : QString();
    message->strText9 = thumbnailSize.isValid()
        ? RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("t.png"), PictureKind::Present, thumbnailSize)
        : RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("t.png"), PictureKind::Missing);
    WeChatContentShow bubble(message.data(), nullptr, QStringLiteral("key"));
    bubble.setWeChatVideoShow(message.data());
    auto *content = Child<QLabel>(&bubble, "label_content");
    QCOMPARE(content->size(), box);
    if (standIn) {
        QCOMPARE(
            Shown(content),
            SkinImage(QStringLiteral("default_video.png")).scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        // The shown size is the thumbnail scaled to the box with proportions kept: 200 x 100 into
        // 100 x 90 gives 100 x 50.
        QCOMPARE(content->pixmap(Qt::ReturnByValue).size(), thumbnailSize.scaled(box, Qt::KeepAspectRatio));
    }
}

void TestWeChatBubble::fixedPictures_data()
{
    // Each operation shows one fixed skin picture at a fixed size. The outer tail takes padding
    // when it is set, and otherwise a width of 5.
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("padding"); // fixed width of the outer tail, 0: the form's

    QTest::newRow("voice sent") << 0 << 0 << "wechat_send_voice.png" << QSize(134, 38) << 118;
    QTest::newRow("voice received") << 0 << 1 << "wechat_receive_voice.png" << QSize(134, 38) << 118;
    QTest::newRow("voice call sent") << 1 << 0 << "wechat_send_voice_calls.png" << QSize(164, 38) << 0;
    QTest::newRow("red packet received") << 2 << 1 << "wechat_receive_redbag.png" << QSize(188, 66) << 60;
    QTest::newRow("red packet sent") << 2 << 0 << "wechat_send_redbag.png" << QSize(188, 66) << 0;
    QTest::newRow("location sent") << 3 << 0 << "wechat_send_location.png" << QSize(160, 60) << 92;
    QTest::newRow("contact card received") << 4 << 1 << "wechat_receive_business_card.png" << QSize(153, 50) << 100;
}

void TestWeChatBubble::fixedPictures()
{
    QFETCH(int, operation);
    QFETCH(int, direction);
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(int, padding);

    // Kind 34 is used for every row, so which picture appears depends only on the setter that is
    // called.
    auto message = Message(34, direction);
    WeChatContentShow bubble(message.data(), nullptr, QStringLiteral("key"));
    const QString side = QString::number(direction);
    switch (operation) {
    case 0:
        bubble.setVoiceShow(side, false);
        break;
    case 1:
        bubble.setVoiceCallsShow(side, false);
        break;
    case 2:
        bubble.setRedBagShow(side, false);
        break;
    case 3:
        bubble.setLocationShow(side, false);
        break;
    default:
        bubble.setBusinessCard(side, false);
        break;
    }
    bubble.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));
    auto *content = Child<QLabel>(&bubble, "label_content");
    QCOMPARE(content->size(), size);
    QCOMPARE(Shown(content), SkinImage(picture));
    // The outer tail is the label on the opposite side from the inner one: label_receive for a
    // sent message, label_send for a received one.
    auto *outer = Child<QLabel>(&bubble, direction == 0 ? "label_receive" : "label_send");
    QCOMPARE(outer->width(), padding > 0 ? padding : 5);
    // A sent message stands right of its box, a received one left of it.
    auto *box = Child<QCheckBox>(&bubble, direction == 0 ? "checkBox_2" : "checkBox");
    QCOMPARE(content->x() > box->x(), direction == 0);
}

void TestWeChatBubble::textBubbleBreaksAtWrapWidth()
{
    // The text mixes words, one word longer than a line, and ideographs, so every breaking rule
    // comes into play.
    const QString text = QStringLiteral("Are we still on for lunch tomorrow? Supercalifragilisticexpialidocious "
                                        "我们明天中午在河边那家餐厅见面吧");
    for (int direction : {0, 1}) {
        auto message = Message(1, direction, text);
        WeChatContentShow bubble(message.data(), nullptr, QStringLiteral("key"));
        bubble.SetWeChatTextData(text, QString::number(direction), false);
        auto *content = Child<WeChatContentLabel>(&bubble, "label_content");
        // The label is 166 px wide and wraps at 146 px.
        QCOMPARE(content->width(), 166);
        QCOMPARE(content->WrapWidth(), 146);
        QVERIFY(content->text().count(QLatin1Char('\n')) >= 3);
        QVERIFY2(WidestLine(*content) <= 146, qPrintable(content->text()));
        // Removing the line feeds gives back the text, so breaking only inserts line feeds and
        // never drops characters.
        QCOMPARE(content->text().remove(QLatin1Char('\n')), QString(text).remove(QLatin1Char('\n')));
        auto *tail = Child<QLabel>(&bubble, direction == 0 ? "label_send" : "label_receive");
        QCOMPARE(Shown(tail),
                 SkinImage(direction == 0 ? QStringLiteral("wechatSend.png") : QStringLiteral("wechatReceive.png")));
    }
}

void TestWeChatBubble::recordTextShownLiterally()
{
    // The same markup goes into the date, the text, the file card and the call card.
    const QString markup = QStringLiteral("<b>bold</b><img src=\"x.png\">");
    auto text = Message(1, 1, markup);
    WeChatContentShow textBubble(text.data(), nullptr, QStringLiteral("key"));
    textBubble.SetDate(markup);
    textBubble.SetWeChatTextData(markup, QStringLiteral("1"), false);
    auto file = Message(100049, 0, markup);
    file->strText6 = QStringLiteral("a.pdf");
    WeChatContentShow fileBubble(file.data(), nullptr, QStringLiteral("key"));
    fileBubble.setWeChatDocumentShow(file.data());
    auto call = Message(50150, 1, markup);
    WeChatContentShow callBubble(call.data(), nullptr, QStringLiteral("key"));
    callBubble.SetNetPhoneshow(call.data());
    for (WeChatContentShow *bubble : {&textBubble, &fileBubble, &callBubble}) {
        for (QLabel *label : bubble->findChildren<QLabel *>()) {
            // Any label that still holds the raw tag must be plain text so that the tag is not
            // rendered.
            if (label->text().contains(QLatin1String("<b>"))) {
                QCOMPARE(label->textFormat(), Qt::PlainText);
            }
        }
    }
    // The file card's name label begins with the raw tag, so the check above did run on at least
    // one label.
    QCOMPARE(Child<QLabel>(&fileBubble, "label_receiveFileName")->text().left(3), QStringLiteral("<b>"));
}

void TestWeChatBubble::selectionFlagWrittenIntoLibraryItem()
{
    // The simulated library writes its pictures under the home folder: one inside the test's folder.
    m_dir->setHome(QString());
    // The callback singleton is created first. The controller is then started, and the case waits
    // until device 0 is listed before the load task fills the global account lists.
    CTaskCallback::GetInstance();
    QCOMPARE(CController::GetInstance()->StartControllerListen(), 0);
    QTRY_VERIFY(CController::GetInstance()->GetCtrlDevManager()->GetDeviceFromList(0).pIDevice);
    // Runs the load task in place, with an empty callback.
    CProcessLoadWeChatTask([] {}, ERASE_TYPE_EXISTING).ProcessTask();

    QList<QSharedPointer<WeChatSMSBase>> messages;
    {
        // Read under ListMutex, the lock guarding these global lists.
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        for (const WeChatAccount &account : CGlobalData::GetInstance()->m_obLWeChatAccount) {
            for (const auto &session : account.vSessions) {
                messages += session->vWeChatMsgs.toList();
            }
        }
    }
    QVERIFY(!messages.isEmpty());
    // Every message points at its library item and starts ticked, whatever flag the demo device's
    // item carried: the load sets the flag to match.
    for (const auto &message : qAsConst(messages)) {
        QVERIFY(message->pWechatItem);
        // nID holds the address of the message's library item.
        QCOMPARE(quint64(reinterpret_cast<quintptr>(message->pWechatItem)), message->nID);
        QVERIFY(message->bIsChecked);
        QCOMPARE(message->pWechatItem->nSelected.load(), 1);
    }

    const QSharedPointer<WeChatSMSBase> &message = messages.first();
    FakeOwner owner;
    WeChatContentShow shown(message.data(), &owner, QStringLiteral("key"));
    shown.SetWeChatTextData(message->strText1, QString::number(message->nDirection), false);
    auto *content = Child<WeChatContentLabel>(&shown, "label_content");
    // Each click on the content toggles both the record's flag and the library item's nSelected.
    QTest::mouseClick(content, Qt::LeftButton);
    QVERIFY(!message->bIsChecked);
    QCOMPARE(message->pWechatItem->nSelected.load(), 0);
    QTest::mouseClick(content, Qt::LeftButton);
    QVERIFY(message->bIsChecked);
    QCOMPARE(message->pWechatItem->nSelected.load(), 1);

    // A message without a library item changes only its record.
    auto loose = Message(1, 1, QStringLiteral("no item"));
    WeChatContentShow bubble(loose.data(), nullptr, QStringLiteral("key"));
    bubble.setCheckedContent(true);
    QVERIFY(loose->bIsChecked);
    // Cleared under the lock so that the loaded records do not carry over into later cases.
    QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
    CGlobalData::GetInstance()->m_obLWeChatAccount.clear();
    CGlobalData::GetInstance()->m_obLWeChatAttachment.clear();
}

void TestWeChatBubble::screenshot()
{
    const QString photo = RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("photo.png"), PictureKind::Present,
                                                      QSize(300, 200), QColor(80, 150, 200));
    const QString thumb = RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("thumb.png"), PictureKind::Present,
                                                      QSize(120, 200), QColor(120, 180, 90));
    // An animation of the skin stands for the downloaded emoji.
    const QString gif = m_dir->filePath(QStringLiteral("3_emoji.gif"));
    // The skin animation is copied under a .gif name so the emoji result plays as a movie.
    QVERIFY(!photo.isEmpty() && !thumb.isEmpty()
            && QFile::copy(gSkin.GetImagePath() + QStringLiteral("device_connect.gif"), gif));

    QWidget page;
    QPalette ground = page.palette();
    ground.setColor(QPalette::Window, Qt::white);
    page.setPalette(ground);
    page.setAutoFillBackground(true);
    auto *columns = new QHBoxLayout(&page);
    QList<QVBoxLayout *> column;
    for (int i = 0; i < 4; ++i) {
        column << new QVBoxLayout;
        column.last()->setSpacing(2);
        columns->addLayout(column.last());
    }

    // Keeps each record alive for as long as the bubbles that were given its raw pointer.
    QList<QSharedPointer<WeChatSMSInfo>> messages;
    int placed = 0;
    // Adds a bubble to the page, with received messages checked, and returns it with its record so
    // the caller can pick the setter for its kind.
    const auto add = [&](int kind, int direction, const QString &text = QString()) {
        auto message = Message(kind, direction, text);
        message->bIsChecked = direction == 1;
        messages << message;
        auto *bubble = new WeChatContentShow(message.data(), nullptr, QStringLiteral("key"), &page);
        bubble->SetDate(message->strDate);
        // Eight bubbles per column: the ninth (placed 8) goes to column 1. Two directions of 16
        // bubbles give 32, filling all four columns.
        column[placed++ / 8]->addWidget(bubble);
        return std::make_pair(bubble, message);
    };
    // Received bubbles are built first, so the received emoji's request is m_posts[0].
    for (int direction : {1, 0}) {
        const QString side = QString::number(direction);
        auto text = add(1, direction,
                        direction ? QStringLiteral("我们明天中午在河边那家餐厅见面吧? Lunch by the river")
                                  : QStringLiteral("Yes, 12:30 works for me."));
        text.first->SetWeChatTextData(text.second->strText1, side, false);
        auto app = add(49, direction);
        app.second->vXmlItems.push_back(Item(QStringLiteral("Weekend hiking trip photos")));
        app.first->SetAccountTextData(app.second.data());
        auto emoji = add(47, direction);
        emoji.first->SetWeChatEmjoi(emoji.second.data());
        auto picture = add(3, direction);
        picture.second->strText8 = photo;
        picture.second->strText9 = thumb;
        picture.first->setWeChatImageShow(picture.second.data());
        auto video = add(43, direction);
        video.second->strText8 = photo;
        video.second->strText9 = thumb;
        video.first->setWeChatVideoShow(video.second.data());
        add(34, direction).first->setVoiceShow(side, false);
        add(50, direction).first->setVoiceCallsShow(side, false);
        add(50049, direction).first->setRedBagShow(side, false);
        add(48, direction).first->setLocationShow(side, false);
        add(42, direction).first->setBusinessCard(side, false);
        auto transfer = add(60049, direction);
        transfer.second->vXmlItems.push_back(Item(QStringLiteral("¥200.00"), QStringLiteral("Transfer")));
        transfer.first->setTransferShow(transfer.second.data());
        auto file = add(100049, direction, QStringLiteral("Quarterly report 2024.pdf"));
        file.second->strText6 = file.second->strText1;
        file.first->setWeChatDocumentShow(file.second.data());
        auto zip = add(100049, direction, QStringLiteral("photos.zip"));
        zip.second->strText6 = zip.second->strText1;
        zip.first->setWeChatDocumentShow(zip.second.data());
        // messages.last() is the record that add has just made.
        add(40150, direction, QStringLiteral("Duration 03:12")).first->SetNetPhoneshow(messages.last().data());
        add(50350, direction, QStringLiteral("Call canceled")).first->SetNetPhoneshow(messages.last().data());
        add(50150, direction, QStringLiteral("Duration 00:45")).first->SetNetPhoneshow(messages.last().data());
    }
    for (QVBoxLayout *layout : qAsConst(column)) {
        layout->addStretch();
    }
    // The emoji of the received bubble arrives as a GIF, the sent one's download fails.
    QCOMPARE(m_posts.size(), 2);
    CHeadDownload::GetInitance()->PostImageLoadTask(true, gif, m_posts[0].tag);
    CHeadDownload::GetInitance()->PostImageLoadTask(false, QStringLiteral(" "), m_posts[1].tag);

    // Sized to hold four columns of eight bubbles.
    page.resize(1260, 880);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    saveScreenIfAsked(&page, QStringLiteral("wechat-bubbles.png"));
}

QTEST_MAIN(TestWeChatBubble)
#include "tst_wechatbubble.moc"
