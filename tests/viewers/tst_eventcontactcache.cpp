// The calendar, contact and Safari cache tables of the scan result browser, driven through their
// real widgets: the calendar's detail pane and wrapped tool tips, the contacts' boxes that keep no
// state, and the cache's site rows that open and close their entries.

#include "RecordBuilders.h"
#include "RecordTableTestHelpers.h"
#include "ScreenShot.h"
#include "ToolkitTestSkin.h"

#include "CommonControl/ZmLabel.h"
#include "CommonControl/ZmStyleCheckBoxDH.h"
#include "CommonControl/ZmStyleCheckBoxSubImageWidget.h"
#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "CommonControl/ZmStyleTableWidget.h"
#include "CommonModule/RecordViewers/CallendarView.h"
#include "CommonModule/RecordViewers/ContactView.h"
#include "CommonModule/RecordViewers/SafariCache.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QTranslator>

#include <memory>

using namespace RecordBuilders;

namespace {

// Walks every row from top to bottom, so the list comes out in ascending order. It is empty for a
// table with no rows or with none hidden. The cache tests compare it with the entry rows of closed
// sites.
QList<int> hiddenRows(const QTableWidget *table)
{
    QList<int> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->isRowHidden(row)) {
            rows << row;
        }
    }
    return rows;
}

// Only rows for which rowBox finds a box add a state, so rows that are unbuilt or have no box are
// skipped. The list can therefore be shorter than rowCount: 120 contacts with 51 built rows give
// 51 states.
QList<Qt::CheckState> boxStates(const QTableWidget *table)
{
    QList<Qt::CheckState> states;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (const ZmStyleTabelWidgetCheckBox *box = rowBox(table, row)) {
            states << box->checkState();
        }
    }
    return states;
}

void clickCell(QTableWidget *table, int row, int column)
{
    // Takes the centre of the cell's visual rect in viewport coordinates, which is where the mouse
    // click is sent. An invalid rect fails the check and returns from this helper only, so the
    // calling test records the failure and keeps running.
    const QRect cell = table->visualRect(table->model()->index(row, column));
    QVERIFY(cell.isValid());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

ZmStyleCheckBoxDH *headerBox(const QTableWidget *table)
{
    // Searches the table's direct children only, so boxes that belong to rows are not found.
    // Returns the box only when exactly one is found, and null when there are none or several.
    const auto boxes = table->findChildren<ZmStyleCheckBoxDH *>(QString(), Qt::FindDirectChildrenOnly);
    return boxes.size() == 1 ? boxes.first() : nullptr;
}

// The width of text in a tool tip shown over widget.
int tipWidth(const QString &text, const QWidget *widget)
{
    // Measures with the tool tip font against the widget's paint device, so the width matches what
    // the tip would draw over that widget.
    return QFontMetrics(QToolTip::font(), widget).horizontalAdvance(text);
}

// The label of the tool tip on screen; null when none shows.
QLabel *shownTipLabel()
{
    // Scans the top-level windows for a visible one whose class inherits QTipLabel. inherits()
    // matches by class name, so the private tip label class needs no header.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->inherits("QTipLabel") && window->isVisible()) {
            return qobject_cast<QLabel *>(window);
        }
    }
    return nullptr;
}

// The shortest run of c wider than one line of a tip shown over widget.
QString overflowingRun(QChar c, const QWidget *widget)
{
    QString run;
    // The empty run measures 0, so at least one character is added. The loop stops at the first
    // length whose width exceeds kTipLineWidth. With 10 px per character and a 95 px line, it
    // stops at 10 characters (100 px).
    while (tipWidth(run, widget) <= kTipLineWidth) {
        run += c;
    }
    return run;
}

// Asks the viewer's table for a tool tip at a point of its viewport, as the pointer resting there
// does; returns the tip's text, empty when none shows.
QString requestToolTip(QTableWidget *table, const QPoint &inViewport)
{
    // Hides any earlier tip and waits until it is gone, so the visibility read after the event
    // reflects this request alone.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
        // If the earlier tip never goes away, returns a text that matches no expected tip, so
        // comparisons fail instead of reading a stale tip.
        return QStringLiteral("the last tip stays");
    }
    // Builds the same ToolTip help event Qt sends when the pointer rests: the point in viewport
    // coordinates, plus the same point mapped to global.
    QHelpEvent help(QEvent::ToolTip, inViewport, table->viewport()->mapToGlobal(inViewport));
    // sendEvent delivers the event synchronously, so the tip's visibility and text can be read
    // right after it returns.
    QApplication::sendEvent(table->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString cellToolTip(QTableWidget *table, int row, int column)
{
    // Aims at the centre of the cell's visual rect, the point a resting pointer would most likely
    // be over.
    return requestToolTip(table, table->visualRect(table->model()->index(row, column)).center());
}

} // namespace

// Registers CONTACT_INFO as a metatype so contactRowTexts_data can add it as a data column and
// contactRowTexts can QFETCH it.
Q_DECLARE_METATYPE(CONTACT_INFO)

class TestEventContactCache : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once before all tests, and calls init and cleanup around every
    // test function and every data row.
    void initTestCase();
    void init();
    void cleanup();

    void calendarShowsFirstEventAtOnce();
    void calendarTitleElision_data();
    void calendarTitleElision();
    void calendarRowClickShowsEventAndKeepsFlags();
    void changeStr_data();
    void changeStr();
    void tipPosition_data();
    void tipPosition();
    void calendarCellToolTips();
    void calendarFitsThePane();
    void calendarShortTitlesTakeOneLine_data();
    void calendarShortTitlesTakeOneLine();

    void contactHeaderStartsChecked_data();
    void contactHeaderStartsChecked();
    void contactBoxesKeepNoState();
    void contactRowTexts_data();
    void contactRowTexts();
    void contactTextsUseTheirColumns_data();
    void contactTextsUseTheirColumns();

    void cacheRowArithmetic();
    void cacheOpenCloseReopen_data();
    void cacheOpenCloseReopen();
    void cacheEntryClickDoesNothing();
    void cacheFillsSitesLazily();
    void cacheCheckStatePerSite();
    void cacheDragToEndBuildsSitesInView();
    void calendarFillsLazily();

    void screens();

private:
    // The result browser's right pane.
    static constexpr QSize kPane{641, 417};

    // Sizes the view, loads its data, shows it and waits for it to be exposed. Returns null if the
    // window is never exposed. Callers store the result in m_view before QVERIFY(view), so a view
    // that fails is still deleted.
    template <class View>
    View *show(View *view, QSize size = QSize(667, 492))
    {
        view->resize(size);
        view->LoadStartData();
        view->show();
        if (!QTest::qWaitForWindowExposed(view)) {
            return nullptr;
        }
        return view;
    }
    // Finds the first ZmStyleTableWidget below the current view, so m_view must already hold a
    // view.
    QTableWidget *table() const { return m_view->findChild<ZmStyleTableWidget *>(); }

    // The record lists live in the fixture because each viewer is given a pointer to one and reads
    // or writes flags such as bIsChecked through it. They are declared before m_view, so the view
    // is destroyed before them.
    QList<CALENDAR> m_events;
    QList<CONTACT_INFO> m_contacts;
    QList<STSafariCacheSession> m_sites;
    std::unique_ptr<QWidget> m_view;
};

void TestEventContactCache::initTestCase()
{
    // Sets up the skin once for the whole run, before any viewer is built.
    SetUpTestSkin();
}

void TestEventContactCache::init()
{
    // Starts each test or data row with empty lists. cleanup has already deleted the view that
    // pointed into them.
    m_events.clear();
    m_contacts.clear();
    m_sites.clear();
}

void TestEventContactCache::cleanup()
{
    // Deletes the view before the next init clears its lists. Hiding the tip means the next test's
    // tool tip checks do not see a leftover tip.
    m_view.reset();
    QToolTip::hideText();
}

// ---- Calendar ----

void TestEventContactCache::calendarShowsFirstEventAtOnce()
{
    // Two events are loaded without showing the view. The test expects both detail labels to take
    // the first event's title straight from LoadStartData.
    m_events << Event(7, QStringLiteral("Dentist")) << Event(8, QStringLiteral("Team meeting"));
    auto *view = new CallendarView(1, &m_events, nullptr);
    m_view.reset(view);
    auto *label2 = view->findChild<QLabel *>(QStringLiteral("label_2"));
    auto *label4 = view->findChild<ZmLabel *>(QStringLiteral("label_4"));
    QVERIFY(label2 && label4);
    view->LoadStartData();
    QCOMPARE(label2->text(), QStringLiteral("Dentist"));
    QCOMPARE(label4->text(), QStringLiteral("Dentist"));
    // The whole title wraps inside the box, less its padding.
    QCOMPARE(label4->WrapWidth(), 140);

    // Without events the pane stays empty.
    m_events.clear();
    // A fresh view over the now empty list replaces the old one. Its two labels must stay empty.
    auto *empty = new CallendarView(1, &m_events, nullptr);
    m_view.reset(empty);
    empty->LoadStartData();
    QVERIFY(empty->findChild<QLabel *>(QStringLiteral("label_2"))->text().isEmpty());
    QVERIFY(empty->findChild<QLabel *>(QStringLiteral("label_4"))->text().isEmpty());
}

void TestEventContactCache::calendarTitleElision_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("short") << QStringLiteral("Run");
    QTest::newRow("long") << QStringLiteral("Quarterly planning with the whole department");
    QTest::newRow("markup") << QStringLiteral("<img src='x.png'> & <b>bold</b>");
    QTest::newRow("Chinese") << QStringLiteral("家庭聚会在周末的下午");
}

void TestEventContactCache::calendarTitleElision()
{
    QFETCH(QString, title);
    m_events << Event(1, title);
    auto *view = new CallendarView(1, &m_events, nullptr);
    m_view.reset(view);
    view->LoadStartData();
    auto *label2 = view->findChild<QLabel *>(QStringLiteral("label_2"));
    auto *label4 = view->findChild<ZmLabel *>(QStringLiteral("label_4"));

    // Measures the title with label_2's own font, using a 60 px limit, to choose which expectation
    // applies.
    const QFontMetrics metrics(label2->font());
    // A title narrower than 60 px must appear unchanged. A wider one must end in U+2026, fit
    // within 60 px and, without the ellipsis, be a prefix of the title. For example, "Run" stays
    // whole and the "Quarterly planning…" title is cut.
    if (metrics.horizontalAdvance(title) < 60) {
        QCOMPARE(label2->text(), title);
    } else {
        QVERIFY(label2->text().endsWith(QChar(0x2026)));
        QVERIFY(metrics.horizontalAdvance(label2->text()) <= 60);
        QVERIFY(title.startsWith(label2->text().chopped(1)));
    }
    // The full title, broken only at line ends, and never read as markup.
    QCOMPARE(label4->text().remove(QLatin1Char('\n')), title);
    // Both labels use plain text, so the markup row shows its tags literally instead of loading an
    // image or making text bold.
    QCOMPARE(label2->textFormat(), Qt::PlainText);
    QCOMPARE(label4->textFormat(), Qt::PlainText);
}

void TestEventContactCache::calendarRowClickShowsEventAndKeepsFlags()
{
    for (int i = 0; i < 5; ++i) {
        m_events << Event(100 + i, QStringLiteral("Event %1").arg(i));
    }
    // Event 3 starts unchecked, so the test can show that clicking its row leaves its flag as it
    // was.
    m_events[3].bIsChecked = false;
    auto *view = show(new CallendarView(1, &m_events, nullptr));
    m_view.reset(view);
    QVERIFY(view);
    // Counts the aggregate check signals the view emits, so the test can confirm that plain row
    // clicks emit none.
    QSignalSpy spy(view, &ZmRecordTableView::checkCheckSignal);
    auto *label4 = view->findChild<ZmLabel *>(QStringLiteral("label_4"));
    QTableWidget *t = table();

    // Clicks on columns 2 and 5, away from the check column, must only change the detail pane. The
    // flags, the row box and the signal count must stay the same.
    clickCell(t, 3, 2);
    QCOMPARE(label4->text(), QStringLiteral("Event 3"));
    clickCell(t, 2, 5);
    QCOMPARE(label4->text(), QStringLiteral("Event 2"));
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_events[2].bIsChecked);
    QVERIFY(!m_events[3].bIsChecked);
    QCOMPARE(rowBox(t, 2)->checkState(), Qt::Checked);

    // The row box alone writes the flag and reports the aggregate.
    clickBox(rowBox(t, 2));
    QVERIFY(!m_events[2].bIsChecked);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 1);
    QCOMPARE(label4->text(), QStringLiteral("Event 2"));
}

void TestEventContactCache::changeStr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // A plain parentless QWidget serves only as the source of font metrics. changeStr builds an
    // identical one, so the data rows and ChangeStr measure alike.
    const QWidget over;
    // Every breaking case is built from this shortest overflowing run of 'm', so the rows keep
    // their meaning whatever the font's widths are.
    const QString run = overflowingRun(QLatin1Char('m'), &over);
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("short") << QStringLiteral("Lunch") << QStringLiteral("Lunch");
    // The character that pushes a line past the width stays on it.
    QTest::newRow("break after the overflowing character")
        << run + QStringLiteral("ab") << run + QStringLiteral("\nab");
    // When the run's last character is the one that overflows, a trailing newline is still added,
    // so the output ends with an empty line.
    QTest::newRow("last character overflows") << run << run + QLatin1Char('\n');
    // Two runs and a "z" break twice: once after each run's overflowing character.
    QTest::newRow("three lines") << run + run + QStringLiteral("z")
                                 << run + QLatin1Char('\n') + run + QStringLiteral("\nz");
}

void TestEventContactCache::changeStr()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QWidget over;
    QCOMPARE(ChangeStr(text, &over), expected);
    // Every line but the last is just wider than the width.
    const QStringList lines = ChangeStr(text, &over).split(QLatin1Char('\n'));
    for (int i = 0; i + 1 < lines.size(); ++i) {
        QVERIFY(tipWidth(lines.at(i), &over) > kTipLineWidth);
        QVERIFY(tipWidth(lines.at(i).chopped(1), &over) <= kTipLineWidth);
    }
}

void TestEventContactCache::tipPosition_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("expectedX");
    // Table 400 px wide, pointer at global x 1000.
    QTest::newRow("left half") << 100 << 300 << 1000;
    QTest::newRow("just left of the middle") << 199 << 300 << 1000;
    QTest::newRow("middle") << 200 << 300 << 700;
    QTest::newRow("one line") << 350 << 392 << 608;
    QTest::newRow("wider than a line") << 350 << 393 << 508;
    QTest::newRow("much wider") << 350 << 5000 << 508;
}

void TestEventContactCache::tipPosition()
{
    QFETCH(int, x);
    QFETCH(int, textWidth);
    QFETCH(int, expectedX);
    // The y coordinate of the pointer (50) must pass through unchanged. Only x depends on the side
    // of the table and the text width.
    QCOMPARE(CallendarView::TipPosition(QPoint(1000, 50), x, 400, textWidth), QPoint(expectedX, 50));
}

void TestEventContactCache::calendarCellToolTips()
{
    const QWidget over;
    // The location is one overflowing run plus "tail", so its tip must wrap onto at least two
    // lines.
    const QString longLocation = overflowingRun(QLatin1Char('w'), &over) + QStringLiteral("tail");
    m_events << Event(1, QStringLiteral("<img src='x.png'> & co"), longLocation) << Event(2, QStringLiteral("Gym"));
    auto *view = show(new CallendarView(1, &m_events, nullptr));
    m_view.reset(view);
    QVERIFY(view);
    QTableWidget *t = table();

    // Markup in a title shows as written.
    QString tip = cellToolTip(t, 0, 2);
    QCOMPARE(shownToolTip(tip), QStringLiteral("<img src='x.png'> & co"));
    QCOMPARE(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase), QColor(Qt::white));
    QCOMPARE(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipText), QColor(72, 72, 72));

    // A long text comes in lines, each (but for the character that ended it) within one tip line in
    // the font the tip is drawn with.
    tip = cellToolTip(t, 0, 3);
    // Measuring with the table widget must give the same breaks as the shown tip, so the tip is
    // wrapped by ChangeStr.
    QCOMPARE(shownToolTip(tip), ChangeStr(longLocation, t));
    QVERIFY(shownToolTip(tip).contains(QLatin1Char('\n')));
    const QLabel *tipLabel = shownTipLabel();
    QVERIFY(tipLabel);
    // Takes the metrics from the tip label that was actually drawn, so the check below catches any
    // difference between the measuring font and the drawing font.
    const QFontMetrics drawn = tipLabel->fontMetrics();
    // SkipEmptyParts drops the empty part after a trailing newline. Each remaining line must fit
    // kTipLineWidth once its last character, the one that overflowed, is removed.
    for (const QString &line : shownToolTip(tip).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QVERIFY2(drawn.horizontalAdvance(line.chopped(1)) <= kTipLineWidth,
                 qPrintable(QStringLiteral("%1: %2 px").arg(line).arg(drawn.horizontalAdvance(line))));
    }

    // The check column, the header and the space below the rows show nothing.
    QVERIFY(cellToolTip(t, 1, 0).isEmpty());
    QVERIFY(requestToolTip(t, QPoint(200, t->viewport()->height() - 2)).isEmpty());
    // Hides the last tip and waits up to two seconds, so a tip left over from the cell checks
    // cannot pass for one from the header.
    QToolTip::hideText();
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 2000);
    // Sends the help event to the header's own viewport at a point in its first heading row. The
    // header must show no tip.
    QHelpEvent help(QEvent::ToolTip, QPoint(150, 10), t->horizontalHeader()->viewport()->mapToGlobal(QPoint(150, 10)));
    QApplication::sendEvent(t->horizontalHeader()->viewport(), &help);
    QVERIFY(!QToolTip::isVisible());
}

// ---- Contacts ----

void TestEventContactCache::contactHeaderStartsChecked_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("nullList");
    // A null list pointer and an empty list must behave alike: no rows, but the header box still
    // starts checked.
    QTest::newRow("null list") << 0 << true;
    QTest::newRow("empty list") << 0 << false;
    QTest::newRow("three contacts") << 3 << false;
}

void TestEventContactCache::contactHeaderStartsChecked()
{
    QFETCH(int, count);
    QFETCH(bool, nullList);
    for (int i = 0; i < count; ++i) {
        m_contacts << Contact(QStringLiteral("Person %1").arg(i), QString());
    }
    auto *view = show(new ContactView(1, nullList ? nullptr : &m_contacts, nullptr));
    m_view.reset(view);
    QVERIFY(view);
    // The header starts checked while every row box starts unchecked. The contact boxes do not
    // follow the header's initial state.
    QCOMPARE(headerBox(table())->checkState(), Qt::Checked);
    QCOMPARE(table()->rowCount(), count);
    // Builds the expected list with count Unchecked entries. For zero contacts it is empty,
    // matching a table with no rows.
    QCOMPARE(boxStates(table()), QVector<Qt::CheckState>(count, Qt::Unchecked).toList());
}

void TestEventContactCache::contactBoxesKeepNoState()
{
    for (int i = 0; i < 120; ++i) {
        m_contacts << Contact(QStringLiteral("Person %1").arg(i), QStringLiteral("Firm"), {QStringLiteral("0301")});
    }
    // Contact 5 is flagged before loading, so the final loop can show the view never writes bFlag
    // in either direction.
    m_contacts[5].bFlag = true;
    auto *view = show(new ContactView(1, &m_contacts, nullptr));
    m_view.reset(view);
    QVERIFY(view);
    QTableWidget *t = table();
    QSignalSpy spy(view, &ZmRecordTableView::checkCheckSignal);
    ZmStyleCheckBoxDH *header = headerBox(t);
    // At the default size only 51 of the 120 rows are built at first. The rest are built when
    // scrolled to.
    QCOMPARE(builtRows(t).size(), 51);

    // A row box changes only itself; a cell click changes nothing.
    clickBox(rowBox(t, 1));
    QCOMPARE(rowBox(t, 1)->checkState(), Qt::Checked);
    QCOMPARE(rowBox(t, 2)->checkState(), Qt::Unchecked);
    clickCell(t, 2, 4);
    QCOMPARE(rowBox(t, 2)->checkState(), Qt::Unchecked);
    QCOMPARE(header->checkState(), Qt::Checked);
    QCOMPARE(spy.count(), 0);

    // The header sets every built box and reports 0 or 2.
    clickBox(header);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 0);
    QCOMPARE(boxStates(t), QVector<Qt::CheckState>(51, Qt::Unchecked).toList());
    clickBox(header);
    QCOMPARE(spy.last().at(0).toInt(), 2);
    QCOMPARE(boxStates(t), QVector<Qt::CheckState>(51, Qt::Checked).toList());

    // The browser's box sets them silently.
    view->receiveLeftCheckBoxState(false);
    QCOMPARE(boxStates(t), QVector<Qt::CheckState>(51, Qt::Unchecked).toList());
    view->receiveLeftCheckBoxState(true);
    QCOMPARE(header->checkState(), Qt::Checked);
    QCOMPARE(spy.count(), 2);

    // Rows built later start unchecked.
    t->verticalScrollBar()->setValue(1);
    QVERIFY(builtRows(t).size() > 51);
    QVERIFY(rowBox(t, 101));
    QCOMPARE(rowBox(t, 101)->checkState(), Qt::Unchecked);
    QCOMPARE(rowBox(t, 50)->checkState(), Qt::Checked);

    // No contact was touched.
    for (int i = 0; i < m_contacts.size(); ++i) {
        QCOMPARE(m_contacts.at(i).bFlag, i == 5);
    }
}

void TestEventContactCache::contactRowTexts_data()
{
    QTest::addColumn<CONTACT_INFO>("contact");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("companyTip");
    QTest::addColumn<QString>("phone");

    // With no company the cell reads "Unknown" but its tip is empty. With no phone, the phone cell
    // is empty.
    QTest::newRow("no company, no phone") << Contact(QStringLiteral("Ann"), QString()) << QStringLiteral("Ann")
                                          << QStringLiteral("Unknown") << QString() << QString();
    // Only the first of the three phones is shown. Its runs of spaces and tabs collapse to single
    // spaces and its ends are trimmed, so "  +49   30\t1 " becomes "+49 30 1".
    QTest::newRow("first of three phones")
        << Contact(QStringLiteral("Bo"), QStringLiteral("ACME"),
                   {QStringLiteral("  +49   30\t1 "), QStringLiteral("0302"), QStringLiteral("0303")})
        << QStringLiteral("Bo") << QStringLiteral("ACME") << QStringLiteral("ACME") << QStringLiteral("+49 30 1");
    QTest::newRow("Chinese") << Contact(QStringLiteral("张伟"), QStringLiteral("华为"), {QStringLiteral("138")})
                             << QStringLiteral("张伟") << QStringLiteral("华为") << QStringLiteral("华为")
                             << QStringLiteral("138");
    QTest::newRow("accented") << Contact(QStringLiteral("Zoë"), QStringLiteral("Müller & Söhne"))
                              << QStringLiteral("Zoë") << QStringLiteral("Müller & Söhne")
                              << QStringLiteral("Müller & Söhne") << QString();
    // Markup in the name and the company must come through as literal text, in both the cells and
    // the tip.
    QTest::newRow("markup") << Contact(QStringLiteral("<b>X</b>"), QStringLiteral("<i>Y</i>"))
                            << QStringLiteral("<b>X</b>") << QStringLiteral("<i>Y</i>") << QStringLiteral("<i>Y</i>")
                            << QString();
}

void TestEventContactCache::contactRowTexts()
{
    QFETCH(CONTACT_INFO, contact);
    QFETCH(QString, name);
    QFETCH(QString, company);
    QFETCH(QString, companyTip);
    QFETCH(QString, phone);
    m_contacts << contact;
    auto *view = show(new ContactView(1, &m_contacts, nullptr));
    m_view.reset(view);
    QVERIFY(view);
    QTableWidget *t = table();
    // Column 3 holds the name, 4 the company, 5 the first phone, and 6 stays empty for every
    // contact.
    QCOMPARE(t->item(0, 3)->text(), name);
    QCOMPARE(shownToolTip(t->item(0, 3)->toolTip()), name);
    QCOMPARE(t->item(0, 4)->text(), company);
    QCOMPARE(shownToolTip(t->item(0, 4)->toolTip()), companyTip);
    QCOMPARE(t->item(0, 5)->text(), phone);
    QCOMPARE(t->item(0, 6)->text(), QString());
}

void TestEventContactCache::contactTextsUseTheirColumns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a name with room is whole") << QStringLiteral("Ana Conceição") << true;
    QTest::newRow("the demo's longest name is whole") << QStringLiteral("Ολυμπία Παπαδοπούλου") << true;
    QTest::newRow("a long name is cut to its column")
        << QStringLiteral("Dr. Maximilian Oberhausen-Schneider von Hohenlohe") << false;
}

// Names are cut where the table's font needs it, not earlier: the text and the avatar stay inside
// the name column.
void TestEventContactCache::contactTextsUseTheirColumns()
{
    QFETCH(QString, name);
    QFETCH(bool, whole);
    m_contacts << Contact(name, QStringLiteral("Müller & Söhne Handelsgesellschaft mbH"),
                          {QStringLiteral("+1 (555) 0105")});
    auto *view = show(new ContactView(1, &m_contacts, nullptr));
    m_view.reset(view);
    QVERIFY(view);
    QTableWidget *t = table();
    // whole decides the case: true means the name must appear untouched, false means it must have
    // been shortened.
    QCOMPARE(t->item(0, 3)->text() == name, whole);
    const QFontMetrics metrics(t->font(), t);
    // The shown name, with 26 px added before it and 6 px after, must fit column 3. The shown
    // company plus 6 px must fit column 4.
    QVERIFY(26 + metrics.horizontalAdvance(t->item(0, 3)->text()) + 6 <= t->columnWidth(3));
    QVERIFY(metrics.horizontalAdvance(t->item(0, 4)->text()) + 6 <= t->columnWidth(4));
    QCOMPARE(t->item(0, 5)->text(), QStringLiteral("+1 (555) 0105"));
    // The email column, which shows nothing and gives the names their room, keeps its whole heading
    // in the browser's pane.
    view->resize(kPane);
    const QFontMetrics heading(t->horizontalHeader()->font(), t->horizontalHeader());
    QTRY_VERIFY(heading.horizontalAdvance(t->horizontalHeaderItem(6)->text()) + 6
                <= t->horizontalHeader()->sectionSize(6));
}

// ---- Safari cache ----

void TestEventContactCache::cacheRowArithmetic()
{
    // Three sites with 2, 0 and 3 entries take 1 + 2, 1 and 1 + 3 rows, which is 8 in total. Their
    // header rows are 0, 3 and 4.
    m_sites << CacheSite(QStringLiteral("a.example"), {QStringLiteral("a/1"), QStringLiteral("a/2")}, 20)
            << CacheSite(QStringLiteral("b.example"), {})
            << CacheSite(QStringLiteral("c.example"),
                         {QStringLiteral("c/1"), QStringLiteral("c/2"), QStringLiteral("c/3")});
    auto *view = new SafariCache(1, &m_sites, nullptr);
    m_view.reset(view);
    view->LoadStartData();
    QTableWidget *t = table();

    // The shown count includes entry rows as well as site rows, so it matches the table's eight
    // rows.
    QCOMPARE(view->GetShowRecordNums(), 8);
    QCOMPARE(t->rowCount(), 8);
    QCOMPARE(view->FindInsertCachesPageHeaderRowNo(0), 0);
    QCOMPARE(view->FindInsertCachesPageHeaderRowNo(1), 3);
    QCOMPARE(view->FindInsertCachesPageHeaderRowNo(2), 4);
    // Only a site's header row maps to its index. Entry rows map to -1, and so does row 8, past
    // the end.
    const int sites[] = {0, -1, -1, 1, 2, -1, -1, -1};
    for (int row = 0; row < 8; ++row) {
        QCOMPARE(view->FindCachesPageAccordingToRowNo(row), sites[row]);
    }
    QCOMPARE(view->FindCachesPageAccordingToRowNo(8), -1);
    // Only the three site rows are built at first. All five entry rows stay hidden until their
    // site is opened.
    QCOMPARE(builtRows(t), QList<int>({0, 3, 4}));
    QCOMPARE(hiddenRows(t), QList<int>({1, 2, 5, 6, 7}));
    for (int row : {0, 3, 4}) {
        // Column 1 holds each site's open flag, "0" while closed. Column 3 holds the entry count,
        // column 2 the site name, and column 4 the size, with the 20 bytes given for a.example
        // shown as "20 B".
        QCOMPARE(t->item(row, 1)->text(), QStringLiteral("0"));
    }
    QCOMPARE(t->item(0, 3)->text(), QStringLiteral("2"));
    QCOMPARE(t->item(3, 3)->text(), QStringLiteral("0"));
    QCOMPARE(t->item(4, 2)->text(), QStringLiteral("c.example"));
    QCOMPARE(t->item(0, 4)->text(), QStringLiteral("20 B"));

    // Without a list there are no rows and no sites.
    auto *none = new SafariCache(1, nullptr, nullptr);
    m_view.reset(none);
    none->LoadStartData();
    QCOMPARE(none->GetShowRecordNums(), 0);
    QCOMPARE(none->FindInsertCachesPageHeaderRowNo(0), 0);
    QCOMPARE(none->FindCachesPageAccordingToRowNo(0), -1);
    QCOMPARE(headerBox(table())->checkState(), Qt::Checked);
}

void TestEventContactCache::cacheOpenCloseReopen_data()
{
    QTest::addColumn<int>("eraseType");
    // With erase type 0, for deleted records, the check column and the header box are hidden. With
    // type 1 both are shown.
    QTest::newRow("existing records") << 1;
    QTest::newRow("deleted records") << 0;
}

void TestEventContactCache::cacheOpenCloseReopen()
{
    QFETCH(int, eraseType);
    m_sites << CacheSite(QStringLiteral("a.example"), {QStringLiteral("a/1"), QStringLiteral("<b>a/2</b>")})
            << CacheSite(QStringLiteral("b.example"), {})
            << CacheSite(QStringLiteral("c.example"),
                         {QStringLiteral("c/1"), QStringLiteral("c/2"), QStringLiteral("c/3")});
    auto *view = show(new SafariCache(eraseType, &m_sites, nullptr));
    m_view.reset(view);
    QVERIFY(view);
    QTableWidget *t = table();
    QCOMPARE(t->isColumnHidden(0), eraseType == 0);
    QCOMPARE(headerBox(t)->isVisible(), eraseType != 0);

    // Open: the entries are built and shown.
    clickCell(t, 0, 2);
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("1"));
    QCOMPARE(hiddenRows(t), QList<int>({5, 6, 7}));
    QCOMPARE(t->item(1, 2)->text(), QStringLiteral("a/1"));
    QCOMPARE(t->item(2, 2)->text(), QStringLiteral("<b>a/2</b>"));
    QCOMPARE(t->item(2, 4)->text(), QStringLiteral("10 B"));
    // Entry rows carry no column-3 item and no check box. They only show the entry and its size.
    QVERIFY(!t->item(1, 3) && !rowBox(t, 1));
    // Keeps the entry's item so the reopen below can check that it is reused and not rebuilt.
    QTableWidgetItem *entry = t->item(1, 2);

    // Close, then reopen without building again.
    clickCell(t, 0, 3);
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("0"));
    QCOMPARE(hiddenRows(t), QList<int>({1, 2, 5, 6, 7}));
    clickCell(t, 0, 4);
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("1"));
    QCOMPARE(t->item(1, 2), entry);
    QCOMPARE(hiddenRows(t), QList<int>({5, 6, 7}));

    // A site without entries only flips its flag.
    clickCell(t, 3, 2);
    QCOMPARE(t->item(3, 1)->text(), QStringLiteral("1"));
    QCOMPARE(hiddenRows(t), QList<int>({5, 6, 7}));
}

void TestEventContactCache::cacheEntryClickDoesNothing()
{
    // The rows are 0 a.example, 1 a/1, 2 a/2, 3 b.example and 4 b/1. After opening site a, clicks
    // on its entry rows, including one in the check column, must change nothing.
    m_sites << CacheSite(QStringLiteral("a.example"), {QStringLiteral("a/1"), QStringLiteral("a/2")})
            << CacheSite(QStringLiteral("b.example"), {QStringLiteral("b/1")});
    auto *view = show(new SafariCache(1, &m_sites, nullptr));
    m_view.reset(view);
    QVERIFY(view);
    QTableWidget *t = table();
    QSignalSpy spy(view, &ZmRecordTableView::checkCheckSignal);
    clickCell(t, 0, 2);
    clickCell(t, 1, 2);
    clickCell(t, 2, 4);
    clickCell(t, 1, 0);
    // a.example stays open, only b's entry in row 4 stays hidden, no signal fires and both sites
    // stay checked.
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("1"));
    QCOMPARE(hiddenRows(t), QList<int>({4}));
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_sites[0].bIsChecked && m_sites[1].bIsChecked);
}

void TestEventContactCache::cacheFillsSitesLazily()
{
    for (int i = 0; i < 60; ++i) {
        // Sixty sites with two entries each need 180 rows, with site i's row at 3 * i.
        m_sites << CacheSite(QStringLiteral("site%1.example").arg(i), {QStringLiteral("x"), QStringLiteral("y")});
    }
    auto *view = new SafariCache(1, &m_sites, nullptr);
    m_view.reset(view);
    view->resize(667, 492);
    view->LoadStartData();
    QTableWidget *t = table();
    QCOMPARE(t->rowCount(), 180);
    QList<int> siteRows;
    QList<int> entryRows;
    // Before the view is shown, 51 sites are built (rows 0 to 150), all their entries are hidden,
    // and site 51's row 153 has no item yet.
    for (int i = 0; i < 51; ++i) {
        siteRows << 3 * i;
        entryRows << 3 * i + 1 << 3 * i + 2;
    }
    QCOMPARE(builtRows(t), siteRows);
    QCOMPARE(hiddenRows(t), entryRows);
    QVERIFY(!t->item(153, 2));

    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    // Waits for the scroll bar to get a range, so that setValue(1) really scrolls and the
    // remaining sites get built.
    QTRY_VERIFY(t->verticalScrollBar()->maximum() > 2);
    t->verticalScrollBar()->setValue(1);
    for (int i = 51; i < 60; ++i) {
        siteRows << 3 * i;
        entryRows << 3 * i + 1 << 3 * i + 2;
    }
    QCOMPARE(builtRows(t), siteRows);
    QCOMPARE(hiddenRows(t), entryRows);
    // Site 59 is the last one, in row 3 * 59 = 177.
    QCOMPARE(t->item(177, 2)->text(), QStringLiteral("site59.example"));
}

void TestEventContactCache::cacheCheckStatePerSite()
{
    for (int i = 0; i < 4; ++i) {
        // Four sites with two entries each, so site i's box sits in row 3 * i.
        m_sites << CacheSite(QStringLiteral("s%1").arg(i), {QStringLiteral("e1"), QStringLiteral("e2")});
    }
    auto *view = show(new SafariCache(1, &m_sites, nullptr));
    m_view.reset(view);
    QVERIFY(view);
    QTableWidget *t = table();
    QSignalSpy spy(view, &ZmRecordTableView::checkCheckSignal);
    QCOMPARE(headerBox(t)->checkState(), Qt::Checked);

    // Site 2's box sits in row 6.
    clickBox(rowBox(t, 6));
    // Unchecking site 2 writes only that site's flag. It emits 1, and the header shows
    // PartiallyChecked because sites 0, 1 and 3 remain checked.
    QVERIFY(!m_sites[2].bIsChecked);
    QVERIFY(m_sites[1].bIsChecked && m_sites[3].bIsChecked);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 1);
    QCOMPARE(headerBox(t)->checkState(), Qt::PartiallyChecked);

    // From partly checked the header box goes to checked, for every site.
    clickBox(headerBox(t));
    QCOMPARE(spy.last().at(0).toInt(), 2);
    QCOMPARE(boxStates(t), QVector<Qt::CheckState>(4, Qt::Checked).toList());
    for (const STSafariCacheSession &site : qAsConst(m_sites)) {
        QVERIFY(site.bIsChecked);
    }
    // Unlike in the contacts view, the browser's box here also writes every site's flag and the
    // header state, still without emitting, so the spy stays at 2.
    view->receiveLeftCheckBoxState(false);
    QCOMPARE(boxStates(t), QVector<Qt::CheckState>(4, Qt::Unchecked).toList());
    QCOMPARE(headerBox(t)->checkState(), Qt::Unchecked);
    for (const STSafariCacheSession &site : qAsConst(m_sites)) {
        QVERIFY(!site.bIsChecked);
    }
    QCOMPARE(spy.count(), 2);
}

void TestEventContactCache::cacheDragToEndBuildsSitesInView()
{
    // A thousand sites with two entries each make 3000 rows. Site 999's row is 2997, and its
    // entries are rows 2998 and 2999.
    for (int i = 0; i < 1000; ++i) {
        m_sites << CacheSite(QStringLiteral("site%1").arg(i), {QStringLiteral("x"), QStringLiteral("y")});
    }
    auto *view = show(new SafariCache(1, &m_sites, nullptr));
    m_view.reset(view);
    QVERIFY(view);
    QTableWidget *t = table();
    QScrollBar *bar = t->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 2);
    bar->setValue(bar->maximum());
    // Once the view has settled, every row in it shows a site, the last site included, with its
    // entries closed; the sites far above are still unbuilt.
    const auto rowsInViewBuilt = [t] {
        const int first = t->rowAt(0);
        if (first < 0) {
            return false;
        }
        for (int row = first; row < t->rowCount(); ++row) {
            if (!t->isRowHidden(row) && !rowBox(t, row)) {
                return false;
            }
        }
        return true;
    };
    QTRY_VERIFY(rowsInViewBuilt());
    QVERIFY(rowBox(t, 2997));
    QCOMPARE(t->item(2997, 2)->text(), QStringLiteral("site999"));
    QVERIFY(t->isRowHidden(2998) && t->isRowHidden(2999));
    // Row 1500 is site 500's row, far above the view after the jump to the end, so it must still
    // be unbuilt.
    QVERIFY(!rowBox(t, 1500));
}

// In the browser's pane beside the detail pane: no horizontal scroll bar, start and end on one
// line, and the wrapped title in the detail pane starts no line with the blank it broke at.
void TestEventContactCache::calendarFitsThePane()
{
    // Eight events share a title too long for the detail box and fixed start and end times, so
    // wrapping and column fit are tested at the pane size.
    for (int i = 0; i < 8; ++i) {
        CALENDAR event = Event(700 + i, QStringLiteral("Flight LH 400 to New York with a stop in Reykjavik"),
                               QStringLiteral("FRA Terminal 1"));
        event.strStartDate = QStringLiteral("01/17/2026 07:40");
        event.strEndDate = QStringLiteral("01/17/2026 08:40");
        m_events << event;
    }
    auto *view = show(new CallendarView(1, &m_events, nullptr), kPane);
    m_view.reset(view);
    QVERIFY(view);
    QTableWidget *t = table();
    // All columns together must fit the viewport, and no horizontal scroll bar may appear.
    QVERIFY(t->horizontalHeader()->length() <= t->viewport()->width());
    QVERIFY(!t->horizontalScrollBar()->isVisible());
    for (int row = 0; row < m_events.size(); ++row) {
        // Columns 4 and 5 hold the start and end times. cellTextOverflow with 1 must report
        // nothing for each row.
        for (int column : {4, 5}) {
            const QString overflow = cellTextOverflow(t, row, column, 1);
            QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
        }
    }
    auto *detail = view->findChild<ZmLabel *>(QStringLiteral("label_4"));
    QVERIFY(detail);
    // The first event's title must wrap onto several lines, and no line may begin with the blank
    // it was broken at.
    const QStringList lines = detail->text().split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 1);
    for (const QString &line : lines) {
        QVERIFY2(!line.startsWith(QLatin1Char(' ')), qPrintable(line));
    }
}

void TestEventContactCache::calendarShortTitlesTakeOneLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("timesKnown");
    // Each language runs with real times and with "unknown", so the word shown for a missing time
    // is measured too.
    QTest::newRow("English") << QString() << true;
    QTest::newRow("German") << QStringLiteral("German") << true;
    QTest::newRow("English, no times") << QString() << false;
    QTest::newRow("German, no times") << QStringLiteral("German") << false;
}

// The demo device's events in the browser's pane: their short titles and places are read on one
// line each, and so are their times (or the word shown for a missing time), in columns that keep
// no more room than those need.
void TestEventContactCache::calendarShortTitlesTakeOneLine()
{
    QFETCH(QString, language);
    QFETCH(bool, timesKnown);
    QTranslator translator;
    if (!language.isEmpty()) {
        // Loads the compiled translation from the build's binary directory. A missing file fails
        // the row before the view is built.
        QVERIFY(translator.load(QStringLiteral(ORLIX_BIN_DIR "/%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    const QStringList titles{QStringLiteral("Dentist"),        QStringLiteral("Team meeting"),
                             QStringLiteral("Geburtstag Oma"), QStringLiteral("Flight LH 400"),
                             QStringLiteral("Yoga"),           QStringLiteral("会議")};
    const QStringList places{QStringLiteral("Hauptstraße 5"),  QStringLiteral("Room 3.14"), QString(),
                             QStringLiteral("FRA Terminal 1"), QStringLiteral("Studio"),    QStringLiteral("東京本社")};
    // Eighteen events cycle through six titles and places, i % 6, so each pair appears three
    // times. One place is empty.
    for (int i = 0; i < 18; ++i) {
        CALENDAR event = Event(800 + i, titles.at(i % titles.size()), places.at(i % places.size()));
        event.strStartDate = timesKnown ? QStringLiteral("01/16/2026 07:40") : QStringLiteral("unknown");
        event.strEndDate = timesKnown ? QStringLiteral("01/16/2026 08:40") : QStringLiteral("unknown");
        m_events << event;
    }
    auto *view = show(new CallendarView(1, &m_events, nullptr), kPane);
    m_view.reset(view);
    QVERIFY(view);
    QTableWidget *t = table();
    QVERIFY(t->horizontalHeader()->length() <= t->viewport()->width());
    for (int row = 0; row < m_events.size(); ++row) {
        // Columns 2 to 5 (title, place, start and end) must each fit one line for every row, and
        // the header must still fit the viewport.
        for (int column : {2, 3, 4, 5}) {
            const QTableWidgetItem *item = t->item(row, column);
            QVERIFY(item);
            QVERIFY2(oneLineOverflow(t, item).isEmpty(), qPrintable(oneLineOverflow(t, item)));
        }
    }
}

void TestEventContactCache::calendarFillsLazily()
{
    // With 120 events, 51 rows (0 to 50) are built before showing. One scroll step builds up to
    // row 101, for 102 in all.
    for (int i = 0; i < 120; ++i) {
        m_events << Event(500 + i, QStringLiteral("Event %1").arg(i));
    }
    auto *view = new CallendarView(1, &m_events, nullptr);
    m_view.reset(view);
    view->resize(667, 492);
    view->LoadStartData();
    QTableWidget *t = table();
    QCOMPARE(t->rowCount(), 120);
    QCOMPARE(builtRows(t).size(), 51);
    QCOMPARE(builtRows(t).last(), 50);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QTRY_VERIFY(t->verticalScrollBar()->maximum() > 2);
    t->verticalScrollBar()->setValue(1);
    QCOMPARE(builtRows(t).size(), 102);
    QCOMPARE(t->item(101, 2)->text(), QStringLiteral("Event 101"));
    // A row built late must fit its start time on one line, and the end column must be as wide as
    // the start column.
    QVERIFY2(cellTextOverflow(t, 101, 4, 1).isEmpty(), qPrintable(cellTextOverflow(t, 101, 4, 1)));
    QCOMPARE(t->columnWidth(5), t->columnWidth(4));
}

void TestEventContactCache::screens()
{
    // Saving screenshots is opt-in through ORLIX_SCREENSHOT_DIR, so normal runs skip this test.
    if (qEnvironmentVariableIsEmpty("ORLIX_SCREENSHOT_DIR")) {
        QSKIP("screens are saved only with ORLIX_SCREENSHOT_DIR set");
    }
    m_events << Event(1, QStringLiteral("Quarterly planning with the whole department"), QStringLiteral("Room 4"))
             << Event(2, QStringLiteral("Dentist Dr. Oberhausen-Schneider, check-up and cleaning"),
                      QStringLiteral("Praxis"))
             << Event(3, QStringLiteral("家庭聚会"), QStringLiteral("上海"));
    for (int i = 0; i < 12; ++i) {
        m_events << Event(10 + i, QStringLiteral("Event %1").arg(i), QStringLiteral("Office"));
    }
    // Event 2 is unchecked and site 1 (below) is unchecked, so the picture shows both box states.
    m_events[2].bIsChecked = false;
    // A location too long for one tip line, on a row below the detail box's first lines.
    m_events[7].strLocation = QStringLiteral(
        "Praxis Dr. Oberhausen-Schneider, Hauptstraße 117, Hinterhaus, 3. Stock links, 10827 Berlin-Schöneberg");
    m_sites << CacheSite(QStringLiteral("news.example.org"),
                         {QStringLiteral("https://news.example.org/today"),
                          QStringLiteral("https://news.example.org/a.css"),
                          QStringLiteral("https://news.example.org/logo.png")},
                         20480)
            << CacheSite(QStringLiteral("shop.example.com"), {QStringLiteral("https://shop.example.com/")}, 512)
            << CacheSite(QStringLiteral("empty.example.net"), {}, 0);
    m_sites[1].bIsChecked = false;

    // A stack window holds both viewers side by side. As their parent it deletes them when the
    // test ends, so m_view stays empty.
    QWidget window;
    window.resize(1280, 900);
    window.move(0, 0);
    auto *calendar = new CallendarView(1, &m_events, &window);
    calendar->setGeometry(0, 0, 640, 496);
    auto *cache = new SafariCache(1, &m_sites, &window);
    cache->setGeometry(640, 0, 640, 494);
    calendar->LoadStartData();
    cache->LoadStartData();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableWidget *events = calendar->findChild<ZmStyleTableWidget *>();
    // Selects calendar row 1 to fill the detail pane and opens the first site, so its three
    // entries show.
    clickCell(events, 1, 2);
    QTableWidget *sites = cache->findChild<ZmStyleTableWidget *>();
    clickCell(sites, 0, 2);
    // Requests the tip over event 7's long location. QTRY waits for it to show before the window
    // is saved.
    const QPoint at = events->visualRect(events->model()->index(7, 3)).center();
    QHelpEvent help(QEvent::ToolTip, at, events->viewport()->mapToGlobal(at));
    QApplication::sendEvent(events->viewport(), &help);
    QTRY_VERIFY(QToolTip::isVisible());
    saveScreenIfAsked(&window, QStringLiteral("calendar-and-cache.png"));
}

// Creates the application and runs the private slots in order. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestEventContactCache)
#include "tst_eventcontactcache.moc"
