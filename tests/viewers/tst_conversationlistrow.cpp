// The list cell of the conversation viewers: elision thresholds measured in the labels' own fonts,
// the note row's second line, the date cut to its day, record text kept literal.

#include "RecordBuilders.h"
#include "TextOfWidth.h"
#include "ToolkitTestSkin.h"

#include "CommonModule/ChatViewers/ZmMessageListShowWidget.h"

#include <QLabel>
#include <QTest>

namespace {

struct RowLabels
{
    QLabel *name = nullptr;
    QLabel *date = nullptr;
    QLabel *content = nullptr;
};

RowLabels labelsOf(ZmMessageListShowWidget &row)
{
    return {row.findChild<QLabel *>(QStringLiteral("label_name")),
            row.findChild<QLabel *>(QStringLiteral("label_date")),
            row.findChild<QLabel *>(QStringLiteral("label_content"))};
}

const QChar kEllipsis(0x2026);

} // namespace

class TestConversationListRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void elisionThresholds_data();
    void elisionThresholds();
    void noteSecondLine_data();
    void noteSecondLine();
    void dateShowsItsDay_data();
    void dateShowsItsDay();
    void emptyPreviewKeepsNameAndDate();
    void recordTextShownLiterally();
    void previewLineBreaksShowAsSpaces_data();
    void previewLineBreaksShowAsSpaces();
};

void TestConversationListRow::initTestCase()
{
    SetUpTestSkin();
}

void TestConversationListRow::elisionThresholds_data()
{
    QTest::addColumn<QString>("field"); // name, preview, noteTitle, noteLine
    QTest::addColumn<int>("width");     // the text's width in the label's font
    QTest::addColumn<int>("cutTo");     // 0: shown whole

    QTest::newRow("name of 159 px whole") << "name" << 159 << 0;
    QTest::newRow("name of 160 px cut to 150") << "name" << 160 << 150;
    QTest::newRow("preview of 209 px whole") << "preview" << 209 << 0;
    QTest::newRow("preview of 210 px cut to 180") << "preview" << 210 << 180;
    QTest::newRow("note title of 219 px whole") << "noteTitle" << 219 << 0;
    QTest::newRow("note title of exactly 220 px cut") << "noteTitle" << 220 << 220;
    QTest::newRow("note title of 260 px cut to 220") << "noteTitle" << 260 << 220;
    QTest::newRow("note line of 219 px whole") << "noteLine" << 219 << 0;
    QTest::newRow("note line of exactly 220 px cut") << "noteLine" << 220 << 220;
}

void TestConversationListRow::elisionThresholds()
{
    QFETCH(QString, field);
    QFETCH(int, width);
    QFETCH(int, cutTo);

    ZmMessageListShowWidget row;
    const RowLabels labels = labelsOf(row);
    QVERIFY(labels.name && labels.date && labels.content);
    // The setters give the labels their fonts; the texts are measured in them as the labels draw them.
    const bool note = field.startsWith(QLatin1String("note"));
    if (note) {
        row.setNoteContentShow(QString(), QString(), QString());
    } else {
        row.setContentShow(QString(), QString(), QString());
    }
    const QFontMetrics metrics = labels.content->fontMetrics();
    const QString date = RecordBuilders::kDate;

    QString text;
    QLabel *label = nullptr;
    if (field == QLatin1String("name")) {
        text = TextOfWidth(metrics, width);
        row.setContentShow(text, date, QStringLiteral("Hi"));
        label = labels.name;
    } else if (field == QLatin1String("preview")) {
        text = TextOfWidth(metrics, width);
        row.setContentShow(QStringLiteral("Anna"), date, text);
        label = labels.content;
    } else if (field == QLatin1String("noteTitle")) {
        text = TextOfWidth(metrics, width);
        row.setNoteContentShow(text, date, QStringLiteral("summary"));
        label = labels.name;
    } else {
        // The second line is the date, a space and the summary: the summary is chosen to make the
        // whole line the width wanted.
        text = TextOfWidth(metrics, width, date + QLatin1Char(' '));
        row.setNoteContentShow(QStringLiteral("Title"), date, text.mid(date.size() + 1));
        label = labels.content;
    }
    QVERIFY2(!text.isEmpty(), "no text of that width in this font");
    QCOMPARE(label->fontMetrics().horizontalAdvance(text), width);

    const QString shown = label->text();
    if (cutTo == 0) {
        QCOMPARE(shown, text);
        return;
    }
    QVERIFY2(shown.endsWith(kEllipsis), qPrintable(shown));
    QVERIFY(text.startsWith(shown.chopped(1)));
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= cutTo);
    // Cut as little as the width allows: one more character would not fit. A text that would just
    // fit whole is cut to fit one pixel less.
    const int room = width == cutTo ? cutTo - 1 : cutTo;
    QVERIFY(label->fontMetrics().horizontalAdvance(text.left(shown.size()) + kEllipsis) > room);
}

void TestConversationListRow::noteSecondLine_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");

    // A short date leaves the line room enough to be shown whole.
    QTest::newRow("summary after the date") << "Groceries"
                                            << "Milk"
                                            << "03/14 Milk"
                                            << "Groceries";
    QTest::newRow("title when the summary is empty") << "Groceries"
                                                     << ""
                                                     << "03/14 Groceries"
                                                     << "Groceries";
    QTest::newRow("line feeds become spaces, other white space kept") << "Trip"
                                                                      << "a\nb  c\td"
                                                                      << "03/14 a b  c\td"
                                                                      << "Trip";
    // The first line is one line high as well.
    QTest::newRow("line feeds of the title become spaces too") << "Two\nlines"
                                                               << ""
                                                               << "03/14 Two lines"
                                                               << "Two lines";
}

void TestConversationListRow::noteSecondLine()
{
    QFETCH(QString, title);
    QFETCH(QString, summary);
    QFETCH(QString, line);
    QFETCH(QString, name);

    ZmMessageListShowWidget row;
    const RowLabels labels = labelsOf(row);
    QVERIFY(labels.name && labels.date && labels.content);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    row.setNoteContentShow(title, QStringLiteral("03/14"), summary);
    QCOMPARE(labels.content->text(), line);
    QCOMPARE(labels.name->text(), name);
    QVERIFY(!labels.date->isVisible());
    QCOMPARE(labels.content->font().family(), QStringLiteral("Avenir"));
    QCOMPARE(labels.content->font().pixelSize(), 12);
}

void TestConversationListRow::dateShowsItsDay_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("shown");
    QTest::newRow("date and time") << "03/14/2024 09:26:53"
                                   << "03/14/2024";
    QTest::newRow("shorter than 10 characters") << "3/4/2024"
                                                << "3/4/2024";
    QTest::newRow("exactly 10 characters") << "03/14/2024"
                                           << "03/14/2024";
    QTest::newRow("empty") << ""
                           << "";
}

void TestConversationListRow::dateShowsItsDay()
{
    QFETCH(QString, date);
    QFETCH(QString, shown);

    ZmMessageListShowWidget row;
    const RowLabels labels = labelsOf(row);
    QVERIFY(labels.date);
    row.setContentShow(QStringLiteral("Anna"), date, QStringLiteral("See you"));
    QCOMPARE(labels.date->text(), shown);
}

void TestConversationListRow::emptyPreviewKeepsNameAndDate()
{
    ZmMessageListShowWidget row;
    const RowLabels labels = labelsOf(row);
    QVERIFY(labels.name && labels.date && labels.content);
    row.resize(305, 44);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    row.setContentShow(QStringLiteral("Anna"), RecordBuilders::kDate, QString());
    QCOMPARE(labels.content->text(), QString());
    QCOMPARE(labels.name->text(), QStringLiteral("Anna"));
    QCOMPARE(labels.date->text(), QStringLiteral("03/14/2024"));
    QVERIFY(labels.name->isVisible() && labels.date->isVisible());
    // Name at the top left, date at the top right, the preview line below them.
    QVERIFY(labels.name->x() < labels.date->x());
    QCOMPARE(labels.name->y(), labels.date->y());
    QVERIFY(labels.content->y() >= labels.name->y() + 16);
}

void TestConversationListRow::recordTextShownLiterally()
{
    // Taken for HTML, the text would show a large heading instead of one line of markup; it is
    // narrow enough to be shown whole, and exactly 10 characters long, so the date shows it whole too.
    const QString html = QStringLiteral("<h1>x</h1>");
    ZmMessageListShowWidget row;
    const RowLabels labels = labelsOf(row);
    QVERIFY(labels.name && labels.date && labels.content);
    row.setContentShow(html, html, html);
    for (QLabel *label : {labels.name, labels.date, labels.content}) {
        QCOMPARE(label->text(), html);
        QVERIFY2(label->sizeHint().height() < 2 * label->fontMetrics().height(), qPrintable(label->objectName()));
    }
    row.setNoteContentShow(html, QStringLiteral("03/14"), QString());
    for (QLabel *label : {labels.name, labels.content}) {
        QVERIFY2(label->sizeHint().height() < 2 * label->fontMetrics().height(), qPrintable(label->objectName()));
    }
}

void TestConversationListRow::previewLineBreaksShowAsSpaces_data()
{
    QTest::addColumn<QString>("preview");
    QTest::newRow("LF") << QStringLiteral("See you\nat 5");
    QTest::newRow("CR LF") << QStringLiteral("See you\r\nat 5");
    QTest::newRow("CR") << QStringLiteral("See you\rat 5");
    for (const QChar separator : {QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) {
        QTest::newRow(qPrintable(QStringLiteral("U+%1").arg(separator.unicode(), 4, 16, QLatin1Char('0'))))
            << (QStringLiteral("See you") + separator + QStringLiteral("at 5"));
    }
}

// A message of several lines previews as one line in its one-line cell.
void TestConversationListRow::previewLineBreaksShowAsSpaces()
{
    QFETCH(QString, preview);
    ZmMessageListShowWidget row;
    const RowLabels labels = labelsOf(row);
    QVERIFY(labels.content);
    row.setContentShow(QStringLiteral("Anna"), RecordBuilders::kDate, preview);
    QCOMPARE(labels.content->text(), QStringLiteral("See you at 5"));
    QVERIFY(labels.content->sizeHint().height() < 2 * labels.content->fontMetrics().height());
    // A note's summary line as well.
    row.setNoteContentShow(QStringLiteral("Plans"), QStringLiteral("03/14"), preview);
    QCOMPARE(labels.content->text(), QStringLiteral("03/14 See you at 5"));
}

QTEST_MAIN(TestConversationListRow)
#include "tst_conversationlistrow.moc"
