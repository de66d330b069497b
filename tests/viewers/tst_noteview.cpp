// The notes viewer: titles by the note's flag in the row and in the detail panel, the body as one
// bubble per part in reading order (blank text left out), the ticks in the global note list that
// the erase step reads, and the boxes while the scan still runs. With ORLIX_SCREENSHOT_DIR set, a
// note of text and pictures is saved there as note-viewer.png.

#include "ProgramState.h"
#include "RecordBuilders.h"
#include "ScreenShot.h"
#include "StubBrowser.h"
#include "TextOfWidth.h"
#include "ToolkitTestSkin.h"

#include "CommonModule/ChatViewers/Note.h"
#include "CommonModule/ChatViewers/ZmMessageListShowWidget.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "UI_Framework/FormFont.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace ViewerProbe;
using RecordBuilders::NotePicture;
using RecordBuilders::NoteText;
using RecordBuilders::PictureKind;

namespace {

// Builds Note views through StubBrowser from lists of STNoteSession records and reads their
// widgets by object name: the roughTWdg table, whose column 2 holds ZmMessageListShowWidget rows;
// label_2 and label_4 of the detail panel; and the body bubbles. Each test gets a reset program
// state, the scan flag set to over, and a new temporary folder for pictures. cleanup resets the
// program state once more after each test. Cells are clicked with ClickCell on column 2 and boxes
// with ClickBox, and the box states the view reports are read from the browser's m_obLStates.
// kEllipsis is the character a cut detail title must end with.
const QChar kEllipsis(0x2026);

// The notes table, found by its object name anywhere under the view.
QTableWidget *NoteTable(QWidget *view)
{
    return view->findChild<QTableWidget *>(QStringLiteral("roughTWdg"));
}

// Any label under the view with that object name. label_2 is the detail title, and label_4 is the
// date line that titles compares with the builders' date.
QLabel *Label(QWidget *view, const char *name)
{
    return view->findChild<QLabel *>(QLatin1String(name));
}

// The same lookup as in the message tests, but the list cell sits in column 2 here, not column 3.
QString RowTitle(QTableWidget *table, int row)
{
    auto *cell = qobject_cast<ZmMessageListShowWidget *>(table->cellWidget(row, 2));
    return cell ? cell->findChild<QLabel *>(QStringLiteral("label_name"))->text() : QString();
}

// The note's parts as shown, top to bottom: their text, or the centre colour of their picture.
QStringList Parts(QWidget *view)
{
    QStringList parts;
    for (MyMessageControl *bubble : Bubbles(view)) {
        const QLabel *label = bubble->findChild<QLabel *>(QStringLiteral("label"));
        const QImage picture = label->pixmap(Qt::ReturnByValue).toImage();
        // Newlines are removed, so text that the view splits with line breaks compares as one
        // string. Pictures become colour names, so QColor(200, 60, 60) gives "#c83c3c", and text
        // and pictures fit in one string list.
        parts.append(picture.isNull() ? label->text().remove(QLatin1Char('\n'))
                                      : picture.pixelColor(picture.width() / 2, picture.height() / 2).name());
    }
    return parts;
}

Note *AddNote(StubBrowser &browser, int eraseType, QList<STNoteSession> *list)
{
    // The browser calls the factory with the pane that becomes the view's parent. The lambda
    // copies the erase type and the list pointer. The view writes ticks back through that pointer,
    // as the box tests check, so the list must outlive the view.
    return browser.AddView<Note>([=](QWidget *pane) { return new Note(eraseType, list, pane); });
}

STNoteSession TitledNote(quint64 id, const QString &title, bool flag)
{
    // Every titled note gets the same one-part body, so rows differ only in title and flag.
    STNoteSession note = RecordBuilders::Note(id, title, QStringLiteral("body"), {NoteText(QStringLiteral("body"))});
    note.bFlag = flag;
    return note;
}

} // namespace

// m_dir is replaced in each init, so picture files last for a single test.
class TestNoteView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void titles_data();
    void titles();
    void detailTitleCut_data();
    void detailTitleCut();
    void rowsHoldBothLines();
    void bodyParts();
    void ticksReachTheGlobalList();
    void boxesWhileScanning();
    void eraseTypeZeroHidesTheBoxes();
    void screenshot();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestNoteView::initTestCase()
{
    SetUpTestSkin();
}

void TestNoteView::init()
{
    ResetProgramState(Phone::Untouched);
    ScanIsOverFlag = true;
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestNoteView::cleanup()
{
    // Resets after each test as well as before it.
    ResetProgramState(Phone::Untouched);
}

// Columns: the stored title and flag, the expected row title, the detail title at the first fill,
// and the detail title after clicking away and back. With the flag set only the first word is
// shown, with leading blanks and line breaks skipped, so "  Trip plans" gives "Trip". An empty
// flagged title reads "NULL" in the row and after a click, but "Unknown" at the first fill. An
// empty unflagged title reads "(No title)" in the row and nothing in the detail.
void TestNoteView::titles_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("atStart");
    QTest::addColumn<QString>("clicked");

    QTest::newRow("flag clear: as stored") << "Shopping list" << false << "Shopping list"
                                           << "Shopping list"
                                           << "Shopping list";
    QTest::newRow("flag set: first word") << "Shopping list for Friday" << true << "Shopping"
                                          << "Shopping"
                                          << "Shopping";
    QTest::newRow("flag set: first word across lines") << "Trip\nto  the\nlake" << true << "Trip"
                                                       << "Trip"
                                                       << "Trip";
    QTest::newRow("flag set: leading blanks") << "  Trip plans" << true << "Trip"
                                              << "Trip"
                                              << "Trip";
    QTest::newRow("flag set: one word") << "Groceries" << true << "Groceries"
                                        << "Groceries"
                                        << "Groceries";
    QTest::newRow("flag set: empty") << "" << true << "NULL"
                                     << "Unknown"
                                     << "NULL";
    QTest::newRow("flag clear: empty row shows a placeholder") << "" << false << "(No title)"
                                                               << ""
                                                               << "";
}

void TestNoteView::titles()
{
    QFETCH(QString, title);
    QFETCH(bool, flag);
    QFETCH(QString, row);
    QFETCH(QString, atStart);
    QFETCH(QString, clicked);

    // The second note lets the test click away and back, so the first fill and a refill by click
    // are checked separately.
    QList<STNoteSession> list{TitledNote(1, title, flag), TitledNote(2, QStringLiteral("Other note"), false)};
    StubBrowser browser;
    Note *view = AddNote(browser, 1, &list);
    QTableWidget *table = NoteTable(view);
    QCOMPARE(RowTitle(table, 0), row);
    QLabel *detail = Label(view, "label_2");
    QCOMPARE(detail->text(), atStart);
    ClickCell(table, 1, 2);
    QCOMPARE(detail->text(), QStringLiteral("Other note"));
    ClickCell(table, 0, 2);
    QCOMPARE(detail->text(), clicked);
    // Every note built by RecordBuilders gets the same date, so the date line is the same in every
    // row.
    QCOMPARE(Label(view, "label_4")->text(), RecordBuilders::kDate);
}

void TestNoteView::detailTitleCut_data()
{
    // The detail title's limit is 200, tried one below it, exactly at it and well above it.
    QTest::addColumn<int>("width"); // in Avenir 12, a form size shown as pixels
    QTest::addColumn<bool>("cut");

    QTest::newRow("199 px whole") << 199 << false;
    QTest::newRow("200 px cut") << 200 << true;
    QTest::newRow("320 px cut to 200") << 320 << true;
}

void TestNoteView::detailTitleCut()
{
    QFETCH(int, width);
    QFETCH(bool, cut);

    StubBrowser browser;
    // The widths are measured in the same FormFont size as the data column states. A title whose
    // advance reaches 200 must end in the ellipsis, keep a prefix of the title, and fit within
    // 200.
    const QFontMetrics metrics(FormFont(QStringLiteral("Avenir"), 12), &browser);
    const QString title = TextOfWidth(metrics, width);
    QVERIFY2(!title.isEmpty(), "no text of that width in this font");
    QList<STNoteSession> list{TitledNote(1, title, false)};
    Note *view = AddNote(browser, 1, &list);
    const QString shown = Label(view, "label_2")->text();
    if (!cut) {
        QCOMPARE(shown, title);
        return;
    }
    QVERIFY2(shown.endsWith(kEllipsis), qPrintable(shown));
    QVERIFY(title.startsWith(shown.chopped(1)));
    QVERIFY(metrics.horizontalAdvance(shown) <= 200);
}

// Each list row shows its two lines whole: as high as the row font needs, one below the other,
// both inside the row.
void TestNoteView::rowsHoldBothLines()
{
    QList<STNoteSession> list;
    for (int i = 0; i < 6; ++i) {
        // The test expects all six rows to have cells once the view is built.
        list << TitledNote(10 + i, QStringLiteral("Shopping gym yoga %1").arg(i), false);
    }
    StubBrowser browser;
    Note *view = AddNote(browser, 1, &list);
    QTableWidget *table = NoteTable(view);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    for (int row = 0; row < 6; ++row) {
        auto *cell = qobject_cast<ZmMessageListShowWidget *>(table->cellWidget(row, 2));
        QVERIFY(cell);
        const QRect rowRect = table->visualRect(table->model()->index(row, 2));
        // A cell widget and visualRect are both in viewport coordinates, so the cell must fill its
        // row exactly.
        QCOMPARE(cell->geometry(), rowRect);
        auto *title = cell->findChild<QLabel *>(QStringLiteral("label_name"));
        auto *second = cell->findChild<QLabel *>(QStringLiteral("label_content"));
        for (QLabel *label : {title, second}) {
            QVERIFY(label->height() >= label->fontMetrics().height());
            // Each label is checked against the cell's own rect, since label geometry is relative
            // to the cell.
            QVERIFY(cell->rect().contains(label->geometry()));
        }
        // The two labels may not overlap, so one line sits clear of the other.
        QVERIFY(!title->geometry().intersects(second->geometry()));
    }
}

void TestNoteView::bodyParts()
{
    const QString red = RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("red.png"), PictureKind::Present,
                                                    QSize(60, 60), QColor(200, 60, 60));
    const QString blue = RecordBuilders::PictureFile(m_dir->path(), QStringLiteral("blue.png"), PictureKind::Present,
                                                     QSize(60, 60), QColor(60, 60, 200));
    QVERIFY(!red.isEmpty() && !blue.isEmpty());
    // The second note mixes texts, pictures, a part of only white space and an empty part. The
    // expected four entries show both blank parts dropped and the others kept in order.
    QList<STNoteSession> list{
        RecordBuilders::Note(1, QStringLiteral("First"), QStringLiteral("x"), {NoteText(QStringLiteral("only"))}),
        RecordBuilders::Note(2, QStringLiteral("Mixed"), QStringLiteral("x"),
                             {NoteText(QStringLiteral("Before")), NotePicture(red), NoteText(QStringLiteral(" \n \t")),
                              NoteText(QString()), NoteText(QStringLiteral("After")), NotePicture(blue)})};
    StubBrowser browser;
    Note *view = AddNote(browser, 1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QCOMPARE(Parts(view), QStringList{QStringLiteral("only")});
    // Clicking row 1 replaces the first note's single bubble with the second note's parts.
    ClickCell(NoteTable(view), 1, 2);
    QCOMPARE(Parts(view),
             (QStringList{QStringLiteral("Before"), QColor(200, 60, 60).name(), QStringLiteral("After"),
                          QColor(60, 60, 200).name()}));
    // The first note again: the bubbles of the second are gone.
    ClickCell(NoteTable(view), 0, 2);
    QCOMPARE(Parts(view), QStringList{QStringLiteral("only")});
    // Counting every MyMessageControl under the view, hidden or not, shows that the second note's
    // bubbles no longer sit there.
    QCOMPARE(view->findChildren<MyMessageControl *>().size(), 1);
}

void TestNoteView::ticksReachTheGlobalList()
{
    // Uses the global note list itself, so the view's writes can be read back from CGlobalData.
    QList<STNoteSession> &global = CGlobalData::GetInstance()->m_obLNoteSession;
    for (int i = 0; i < 60; ++i) {
        global.append(TitledNote(500 + i, QStringLiteral("Note %1").arg(i), false));
    }
    StubBrowser browser;
    Note *view = AddNote(browser, 1, &global);
    QTableWidget *table = NoteTable(view);
    // Row 2 starts ticked. One click clears the box, writes false into the global record and
    // reports 1 to the browser once. A second click ticks it again and reports 2.
    ClickBox(table, 2);
    QCOMPARE(RowBox(table, 2)->checkState(), Qt::Unchecked);
    QVERIFY(!CGlobalData::GetInstance()->m_obLNoteSession.at(2).bIsChecked);
    QCOMPARE(browser.m_obLStates, QList<int>{1});
    ClickBox(table, 2);
    QVERIFY(CGlobalData::GetInstance()->m_obLNoteSession.at(2).bIsChecked);
    QCOMPARE(browser.m_obLStates.last(), 2);
    // The category box reaches notes whose rows are not built yet, and reports nothing.
    QVERIFY(BuiltRows(table) < global.size());
    emit browser.checkBoxChangeMessageSignal(false);
    // Emitting the category signal with false clears every record, built row or not. m_obLStates
    // stays at the two entries from the clicks.
    QVERIFY(std::none_of(global.cbegin(), global.cend(), [](const STNoteSession &n) { return n.bIsChecked; }));
    QCOMPARE(browser.m_obLStates.size(), 2);
}

void TestNoteView::boxesWhileScanning()
{
    QList<STNoteSession> list{TitledNote(1, QStringLiteral("One"), false), TitledNote(2, QStringLiteral("Two"), false)};
    // The second record starts false, so the box and the record can be told apart: after a click
    // the box shows ticked while the record stays false.
    list[1].bIsChecked = false;
    StubBrowser browser;
    Note *view = AddNote(browser, 1, &list);
    QTableWidget *table = NoteTable(view);
    // The flag is cleared only after the view is built, so only the actions below run as during a
    // scan.
    ScanIsOverFlag = false;
    // A click on a box keeps it ticked and writes and reports nothing.
    ClickBox(table, 0);
    QCOMPARE(RowBox(table, 0)->checkState(), Qt::Checked);
    ClickBox(table, 1);
    QCOMPARE(RowBox(table, 1)->checkState(), Qt::Checked);
    QVERIFY(!list.at(1).bIsChecked);
    QVERIFY(browser.m_obLStates.isEmpty());
    // A click on the list cell opens the note and leaves its box alone.
    RowBox(table, 1)->setCheckState(Qt::Unchecked);
    ClickCell(table, 1, 2);
    QCOMPARE(Label(view, "label_2")->text(), QStringLiteral("Two"));
    QCOMPARE(RowBox(table, 1)->checkState(), Qt::Unchecked);
    // The category box still acts, and reports nothing.
    emit browser.checkBoxChangeMessageSignal(true);
    // During the scan the category signal still sets both the box and the record of row 1.
    QCOMPARE(RowBox(table, 1)->checkState(), Qt::Checked);
    QVERIFY(list.at(1).bIsChecked);
    QVERIFY(browser.m_obLStates.isEmpty());
}

void TestNoteView::eraseTypeZeroHidesTheBoxes()
{
    QList<STNoteSession> list{TitledNote(1, QStringLiteral("One"), false), TitledNote(2, QStringLiteral("Two"), false)};
    StubBrowser browser;
    // Erase type 0. The box column is hidden, and clicking the list cell still opens the other
    // note.
    Note *view = AddNote(browser, 0, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = NoteTable(view);
    QVERIFY(table->isColumnHidden(0));
    ClickCell(table, 1, 2);
    QCOMPARE(Label(view, "label_2")->text(), QStringLiteral("Two"));
}

void TestNoteView::screenshot()
{
    const QString folder = m_dir->path();
    const QString photo = RecordBuilders::PictureFile(folder, QStringLiteral("photo.png"), PictureKind::Present,
                                                      QSize(300, 200), QColor(80, 150, 200));
    const QString sketch = RecordBuilders::PictureFile(folder, QStringLiteral("sketch.png"), PictureKind::Present,
                                                       QSize(120, 240), QColor(120, 180, 90));
    QVERIFY(!photo.isEmpty() && !sketch.isEmpty());
    // The first note has a full body with one blank part. The second is short. The third has no
    // title, no body and no parts, and its flag is set below, so its row shows the placeholder for
    // an empty flagged title.
    QList<STNoteSession> list{
        RecordBuilders::Note(1, QStringLiteral("Garden plans for the spring"),
                             QStringLiteral("Tomatoes along the south wall, herbs by the door"),
                             {NoteText(QStringLiteral("Tomatoes along the south wall, herbs by the door.")),
                              NotePicture(photo), NoteText(QStringLiteral("  \n ")),
                              NoteText(QStringLiteral("Order seeds before March; ask Anna about the greenhouse.")),
                              NotePicture(sketch)},
                             QStringLiteral("03/14/2024 09:26:53")),
        RecordBuilders::Note(2, QStringLiteral("Books"), QStringLiteral("The Long Way Home\nRiver Stories"),
                             {NoteText(QStringLiteral("The Long Way Home"))}, QStringLiteral("02/02/2024 18:00:00")),
        RecordBuilders::Note(3, QString(), QString(), {}, QStringLiteral("01/05/2024 07:15:00"))};
    list[2].bFlag = true;
    // The second note is left unticked, so the saved picture shows a cleared box.
    list[1].bIsChecked = false;
    StubBrowser browser;
    Note *view = AddNote(browser, 1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    // Four bubbles from the first note: two texts and two pictures, with the blank part left out.
    QTRY_COMPARE(Bubbles(view).size(), 4);
    saveScreenIfAsked(&browser, QStringLiteral("note-viewer.png"));
}

// QTEST_MAIN provides main with an application object for the widgets. The moc include builds the
// meta code for the Q_OBJECT class declared in this file.
QTEST_MAIN(TestNoteView)
#include "tst_noteview.moc"
