// The record tables of the scan result browser (call history, Safari history, cookies, bookmarks),
// driven through their real widgets: lazy filling, the header's aggregate state, the browser's box,
// the erase-type rule, and what each viewer shows.

#include "RecordBuilders.h"
#include "RecordTableTestHelpers.h"
#include "ScreenShot.h"
#include "ToolkitTestSkin.h"

#include "CommonControl/ZmStyleCheckBoxDH.h"
#include "CommonControl/ZmStyleCheckBoxSubImageWidget.h"
#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "CommonControl/ZmStyleTableWidget.h"
#include "CommonModule/RecordViewers/BookMarkView.h"
#include "CommonModule/RecordViewers/CallLogView.h"
#include "CommonModule/RecordViewers/SafariCookie.h"
#include "CommonModule/RecordViewers/SafariHistory.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>

#include <memory>

using namespace RecordBuilders;

namespace {

// Picks both the record list and the viewer class the tests below build.
enum class Kind { CallLog, History, Cookie, Bookmark };

// Both ends are included, so rowRange(0, 50) holds 51 rows; when first is greater than last the
// list is empty.
QList<int> rowRange(int first, int last)
{
    QList<int> rows;
    for (int row = first; row <= last; ++row) {
        rows << row;
    }
    return rows;
}

} // namespace

// Registered as a metatype so Kind can be used as a QTest data column.
Q_DECLARE_METATYPE(Kind)

class TestTableViewers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lazyFillPassesOf51_data();
    void lazyFillPassesOf51();
    void dragToEndFillsRowsInView_data();
    void dragToEndFillsRowsInView();
    void eraseTypeShowsBoxes_data();
    void eraseTypeShowsBoxes();
    void headerBoxStartState_data();
    void headerBoxStartState();
    void rowClickAggregate_data();
    void rowClickAggregate();
    void rowsWithTheSameIdTickSeparately();
    void headerClickWritesEveryRecord();
    void browserBoxIsSilent();
    void callTypeTexts_data();
    void callTypeTexts();
    void callRowShowsNameNumberAndAvatar();
    void callTextsFitTheirCells_data();
    void callTextsFitTheirCells();
    void callNamesTakeOneLine_data();
    void callNamesTakeOneLine();
    void cookieBoxesHiddenAndBrowserWritesAll_data();
    void cookieBoxesHiddenAndBrowserWritesAll();
    void cookieRowText();
    void bookmarksInert();
    void screens();

private:
    // count records of the kind, all checked as the loaders leave them.
    void addRecords(Kind kind, int count);
    // A viewer of the kind over the fixture's list (or over none), at the browser pane's size.
    ZmRecordTableView *createViewer(Kind kind, int eraseType, bool nullList = false);
    // The records are added before the viewer is made, because the viewer is given the list at
    // construction.
    ZmRecordTableView *makeViewer(Kind kind, int eraseType, int count, bool nullList = false)
    {
        addRecords(kind, count);
        return createViewer(kind, eraseType, nullList);
    }
    void setFlag(Kind kind, int index, bool checked);
    // Fills the viewer and shows it, in the browser's order; false when the window never showed.
    bool openViewer()
    {
        m_view->LoadStartData();
        m_view->show();
        return QTest::qWaitForWindowExposed(m_view.get());
    }
    // Shows the viewer in the browser's right pane, then fills it, so that it is filled at the
    // width it is shown with; false when the window never showed.
    bool openViewerInPane()
    {
        // 641 × 417 is the browser's right pane; showing before filling means the rows are built
        // at the width they are shown with.
        m_view->resize(641, 417);
        m_view->show();
        if (!QTest::qWaitForWindowExposed(m_view.get())) {
            return false;
        }
        m_view->LoadStartData();
        return true;
    }
    // Finds the first ZmStyleTableWidget below the viewer; each viewer here is expected to hold
    // one.
    QTableWidget *table() const { return m_view->findChild<ZmStyleTableWidget *>(); }
    ZmStyleCheckBoxDH *headerBox() const
    {
        // Only direct children of the table are searched; the result is null unless exactly one
        // box is found, which the tests check with QVERIFY(headerBox()).
        const auto boxes = table()->findChildren<ZmStyleCheckBoxDH *>(QString(), Qt::FindDirectChildrenOnly);
        return boxes.size() == 1 ? boxes.first() : nullptr;
    }

    // The fixture owns the four lists; a viewer gets a pointer to one of them, or null, and writes
    // its records' flags in place.
    QList<CALL_LOG_SESSION> m_calls;
    QList<STSafariHistoryData> m_history;
    QList<STSafariCookieData> m_cookies;
    QList<BOOKMARK> m_bookmarks;
    // Declared after the lists, so it is destroyed before them; cleanup also resets it after every
    // test.
    std::unique_ptr<ZmRecordTableView> m_view;
};

void TestTableViewers::initTestCase()
{
    SetUpTestSkin();
}

void TestTableViewers::init()
{
    // init runs before each test and data row, so earlier records never pile up; cleanup has
    // already dropped the viewer that pointed at them.
    m_calls.clear();
    m_history.clear();
    m_cookies.clear();
    m_bookmarks.clear();
}

void TestTableViewers::cleanup()
{
    // Destroys the viewer after each test, before init clears the lists it points at.
    m_view.reset();
}

void TestTableViewers::addRecords(Kind kind, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        switch (kind) {
        case Kind::CallLog:
            // Ids start at 1000 and call types cycle 0, 1, 2; each record's text carries its
            // index, which lazyFillPassesOf51 looks for in row 119.
            m_calls << Call(1000 + i, QStringLiteral("Caller ") + n, QStringLiteral("+49 30 ") + n, i % 3);
            break;
        case Kind::History:
            m_history << HistoryEntry(2000 + i, QStringLiteral("Page ") + n,
                                      QStringLiteral("https://example.org/") + n);
            break;
        case Kind::Cookie:
            m_cookies << Cookie(3000 + i, QStringLiteral("name"), n, QStringLiteral(".example.org"), 40 + i);
            break;
        case Kind::Bookmark:
            m_bookmarks << Bookmark(QStringLiteral("Mark ") + n, QStringLiteral("https://example.com/") + n);
            break;
        }
    }
}

ZmRecordTableView *TestTableViewers::createViewer(Kind kind, int eraseType, bool nullList)
{
    switch (kind) {
    case Kind::CallLog:
        // nullList passes no list at all, the case that headerBoxStartState checks for the call
        // history.
        m_view.reset(new CallLogView(eraseType, nullList ? nullptr : &m_calls, nullptr));
        break;
    case Kind::History:
        m_view.reset(new SafariHistory(eraseType, nullList ? nullptr : &m_history, nullptr));
        break;
    case Kind::Cookie:
        m_view.reset(new SafariCookie(eraseType, nullList ? nullptr : &m_cookies, nullptr));
        break;
    case Kind::Bookmark:
        m_view.reset(new BookMarkView(eraseType, nullList ? nullptr : &m_bookmarks, nullptr));
        break;
    }
    // 667 × 492 is the size the tests use unless openViewerInPane resizes the viewer.
    m_view->resize(667, 492);
    return m_view.get();
}

void TestTableViewers::setFlag(Kind kind, int index, bool checked)
{
    switch (kind) {
    case Kind::CallLog:
        // index must lie within the chosen list; operator[] does not check it.
        m_calls[index].bIsChecked = checked;
        break;
    case Kind::History:
        m_history[index].bIsChecked = checked;
        break;
    case Kind::Cookie:
        m_cookies[index].bIsChecked = checked;
        break;
    case Kind::Bookmark:
        m_bookmarks[index].bIsChecked = checked;
        break;
    }
}

void TestTableViewers::lazyFillPassesOf51_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("call history") << Kind::CallLog;
    QTest::newRow("Safari history") << Kind::History;
    QTest::newRow("cookies") << Kind::Cookie;
    QTest::newRow("bookmarks") << Kind::Bookmark;
}

void TestTableViewers::lazyFillPassesOf51()
{
    QFETCH(Kind, kind);
    // 120 records is enough to need three passes of 51 rows: 0–50, 51–101 and 102–119.
    ZmRecordTableView *view = makeViewer(kind, 1, 120);
    // The browser fills a viewer before it shows it.
    view->LoadStartData();
    QTableWidget *t = table();
    QCOMPARE(t->rowCount(), 120);
    // rowCount already covers all 120 records, but only the first pass (rows 0 to 50) has been
    // built.
    QCOMPARE(builtRows(t), rowRange(0, 50));
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));

    QScrollBar *bar = t->verticalScrollBar();
    // The table lays its rows out on the next turn of the event loop.
    QTRY_VERIFY(bar->maximum() > 2);
    bar->setValue(1);
    // The first scroll builds one more pass of 51 rows, up to row 101.
    QCOMPARE(builtRows(t), rowRange(0, 101));
    // The same value again, and back up: nothing new.
    bar->setValue(1);
    QCOMPARE(builtRows(t), rowRange(0, 101));
    bar->setValue(0);
    QCOMPARE(builtRows(t), rowRange(0, 101));
    bar->setValue(1);
    // Scrolling down again builds the last 18 rows, fewer than a full pass because only 120
    // records exist.
    QCOMPARE(builtRows(t), rowRange(0, 119));
    // A built row shows its own record.
    QVERIFY(t->item(119, kind == Kind::Cookie ? 1 : 2)->text().contains(QStringLiteral("119")));
}

void TestTableViewers::dragToEndFillsRowsInView_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("call history") << Kind::CallLog;
    QTest::newRow("Safari history") << Kind::History;
}

void TestTableViewers::dragToEndFillsRowsInView()
{
    QFETCH(Kind, kind);
    // 1000 records make a drag straight to the end the case that must not build every row in
    // between.
    makeViewer(kind, 1, 1000);
    QVERIFY(openViewer());
    QTableWidget *t = table();
    QScrollBar *bar = t->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 2);

    auto rowsInView = [t] {
        const int first = t->rowAt(0);
        // rowAt returns -1 when the rows end above the viewport's bottom pixel; the last row is
        // then used instead.
        int last = t->rowAt(t->viewport()->height() - 1);
        if (last < 0) {
            last = t->rowCount() - 1;
        }
        return rowRange(first, last);
    };
    auto unbuiltInView = [&] {
        QList<int> missing;
        for (int row : rowsInView()) {
            if (!t->cellWidget(row, 0)) {
                missing << row;
            }
        }
        return missing;
    };

    bar->setValue(bar->maximum());
    QVERIFY(rowsInView().contains(999));
    QCOMPARE(unbuiltInView(), QList<int>());
    // One pass plus the rows in view, not every row up to the end.
    const int afterDrag = builtRows(t).size();
    // Only a bound is checked: at most two passes plus the rows in view are built, far fewer than
    // 1000.
    QVERIFY2(afterDrag <= 2 * ZmRecordTableView::kRowsPerPass + rowsInView().size(),
             qPrintable(QString::number(afterDrag)));
    // Row 101 is built, so the pass after the first one was built as well as the rows at the end.
    QVERIFY(builtRows(t).contains(101));

    // A page back up after the drag shows rows, not blank lines.
    bar->setValue(bar->maximum() - bar->pageStep());
    QCOMPARE(unbuiltInView(), QList<int>());
}

void TestTableViewers::eraseTypeShowsBoxes_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("eraseType");
    QTest::addColumn<bool>("boxesShown");
    QTest::newRow("call history, deleted records") << Kind::CallLog << 0 << false;
    QTest::newRow("call history, existing records") << Kind::CallLog << 1 << true;
    QTest::newRow("Safari history, deleted records") << Kind::History << 0 << false;
    QTest::newRow("Safari history, existing records") << Kind::History << 1 << true;
    QTest::newRow("cookies, deleted records") << Kind::Cookie << 0 << false;
    // Cookies never show check boxes, even for existing records.
    QTest::newRow("cookies, existing records") << Kind::Cookie << 1 << false;
    QTest::newRow("bookmarks, deleted records") << Kind::Bookmark << 0 << false;
}

void TestTableViewers::eraseTypeShowsBoxes()
{
    QFETCH(Kind, kind);
    QFETCH(int, eraseType);
    QFETCH(bool, boxesShown);
    makeViewer(kind, eraseType, 3);
    QVERIFY(openViewer());
    QVERIFY(headerBox());
    QCOMPARE(headerBox()->isVisible(), boxesShown);
    QCOMPARE(table()->isColumnHidden(0), !boxesShown);
    // QTRY waits for the row box visibility to settle after the window is shown.
    QTRY_COMPARE(rowBox(table(), 0)->isVisible(), boxesShown);
    // The header box sits at the same 15 × 15 spot at (4, 10) whether it is shown or not.
    QCOMPARE(headerBox()->geometry(), QRect(4, 10, 15, 15));
}

void TestTableViewers::headerBoxStartState_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("count"); // -1: no list at all
    QTest::addColumn<int>("uncheckedRecord");
    QTest::addColumn<int>("expected");
    // Expected values are Qt check states as ints: no list gives 2, while empty lists give 0 for
    // every kind except cookies, which give 2.
    QTest::newRow("call history, no list") << Kind::CallLog << -1 << -1 << 2;
    QTest::newRow("call history, empty list") << Kind::CallLog << 0 << -1 << 0;
    QTest::newRow("call history, all checked") << Kind::CallLog << 5 << -1 << 2;
    // Never partly checked at the start, even with an unbuilt record unchecked.
    QTest::newRow("call history, one unbuilt unchecked") << Kind::CallLog << 80 << 70 << 0;
    QTest::newRow("Safari history, empty list") << Kind::History << 0 << -1 << 0;
    QTest::newRow("Safari history, one unchecked") << Kind::History << 5 << 2 << 0;
    QTest::newRow("cookies, empty list") << Kind::Cookie << 0 << -1 << 2;
    QTest::newRow("cookies, one unchecked") << Kind::Cookie << 5 << 4 << 0;
    QTest::newRow("bookmarks, empty list") << Kind::Bookmark << 0 << -1 << 0;
    // Record 1 is unchecked, but the bookmark header still starts Checked.
    QTest::newRow("bookmarks, flags not read") << Kind::Bookmark << 5 << 1 << 2;
}

void TestTableViewers::headerBoxStartState()
{
    QFETCH(Kind, kind);
    QFETCH(int, count);
    QFETCH(int, uncheckedRecord);
    QFETCH(int, expected);
    // The records exist before the viewer, as the browser hands them over.
    addRecords(kind, qMax(count, 0));
    if (uncheckedRecord >= 0) {
        setFlag(kind, uncheckedRecord, false);
    }
    // A negative count passes a null list, which the viewer must accept, showing zero rows.
    createViewer(kind, 1, count < 0);
    m_view->LoadStartData();
    QCOMPARE(table()->rowCount(), qMax(count, 0));
    QVERIFY(headerBox());
    QCOMPARE(int(headerBox()->checkState()), expected);
}

void TestTableViewers::rowClickAggregate_data()
{
    QTest::addColumn<QList<int>>("uncheckedAtStart");
    QTest::addColumn<QList<int>>("clickedRows");
    QTest::addColumn<int>("reported");
    QTest::addColumn<QList<bool>>("firstFlags"); // records 0 to 2 afterwards

    // Each row lists the records unchecked at the start, the row boxes clicked in order, the last
    // aggregate reported, and the flags of records 0 to 2.
    QTest::newRow("all ticked, one unticked") << QList<int>{} << QList<int>{1} << 1 << QList<bool>{true, false, true};
    QTest::newRow("unticked and ticked again")
        << QList<int>{} << QList<int>{1, 1} << 2 << QList<bool>{true, true, true};
    // Only record 0 starts checked, so unticking it reports Unchecked (0).
    QTest::newRow("last checked row unticked")
        << rowRange(1, 119) << QList<int>{0} << 0 << QList<bool>{false, false, false};
    // Every record starts unchecked, and ticking row 2 makes the table partly checked.
    QTest::newRow("one ticked in an unticked table")
        << rowRange(0, 119) << QList<int>{2} << 1 << QList<bool>{false, false, true};
    // Rows 51 to 119 are not built yet: they count by their records' flags.
    QTest::newRow("unbuilt unchecked record keeps it partial")
        << QList<int>{100} << QList<int>{0, 0} << 1 << QList<bool>{true, true, true};
    // Records 100 to 119 stay checked while unbuilt, so ticking and unticking row 0 still reports
    // partial.
    QTest::newRow("unbuilt checked record keeps it partial")
        << rowRange(0, 99) << QList<int>{0, 0} << 1 << QList<bool>{false, false, false};
}

void TestTableViewers::rowClickAggregate()
{
    QFETCH(QList<int>, uncheckedAtStart);
    QFETCH(QList<int>, clickedRows);
    QFETCH(int, reported);
    QFETCH(QList<bool>, firstFlags);

    addRecords(Kind::CallLog, 120);
    for (int index : uncheckedAtStart) {
        m_calls[index].bIsChecked = false;
    }
    createViewer(Kind::CallLog, 1);
    QVERIFY(openViewer());
    QSignalSpy spy(m_view.get(), &ZmRecordTableView::checkCheckSignal);
    for (int row : clickedRows) {
        clickBox(rowBox(table(), row));
    }
    // Each row click emits exactly one signal.
    QCOMPARE(spy.count(), clickedRows.size());
    QCOMPARE(spy.last().first().toInt(), reported);
    QCOMPARE(int(headerBox()->checkState()), reported);
    QCOMPARE((QList<bool>{m_calls[0].bIsChecked, m_calls[1].bIsChecked, m_calls[2].bIsChecked}), firstFlags);
}

void TestTableViewers::rowsWithTheSameIdTickSeparately()
{
    // Records 0 and 1 share id 7 and records 2 and 3 share id 0; the expected flags show each
    // click reaches only its own row's record, not every record with that id.
    m_calls << Call(7, QStringLiteral("Ann"), QStringLiteral("1"))
            << Call(7, QStringLiteral("Ann"), QStringLiteral("1"))
            << Call(0, QStringLiteral("Bob"), QStringLiteral("2"))
            << Call(0, QStringLiteral("Bob"), QStringLiteral("2"));
    createViewer(Kind::CallLog, 1);
    QVERIFY(openViewer());
    clickBox(rowBox(table(), 1));
    clickBox(rowBox(table(), 3));
    QCOMPARE((QList<bool>{m_calls[0].bIsChecked, m_calls[1].bIsChecked, m_calls[2].bIsChecked, m_calls[3].bIsChecked}),
             (QList<bool>{true, false, true, false}));
}

void TestTableViewers::headerClickWritesEveryRecord()
{
    ZmRecordTableView *view = makeViewer(Kind::History, 1, 120);
    QVERIFY(openViewer());
    QList<bool> lastFlagAtSignal;
    // The lambda captures the last record's flag at the moment the signal is emitted.
    connect(view, &ZmRecordTableView::checkCheckSignal, this,
            [this, &lastFlagAtSignal] { lastFlagAtSignal << m_history.last().bIsChecked; });
    QSignalSpy spy(view, &ZmRecordTableView::checkCheckSignal);

    // All records start checked, so the first header click reports Unchecked (0).
    clickBox(headerBox());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), 0);
    // The browser hears of it before the flags change.
    QCOMPARE(lastFlagAtSignal, QList<bool>{true});
    QCOMPARE(int(headerBox()->checkState()), 0);
    for (int i = 0; i < m_history.size(); ++i) {
        QVERIFY2(!m_history[i].bIsChecked, qPrintable(QString::number(i)));
    }
    // Row 50 is the last row the first pass built.
    QCOMPARE(int(rowBox(table(), 50)->checkState()), 0);
    // Rows built later show their records' new flags.
    table()->verticalScrollBar()->setValue(1);
    QCOMPARE(int(rowBox(table(), 101)->checkState()), 0);

    clickBox(headerBox());
    QCOMPARE(spy.last().first().toInt(), 2);
    QVERIFY(m_history.last().bIsChecked);
    QCOMPARE(int(rowBox(table(), 101)->checkState()), 2);
}

void TestTableViewers::browserBoxIsSilent()
{
    // eraseType 0 hides the boxes, but the browser's box still drives the records.
    ZmRecordTableView *view = makeViewer(Kind::CallLog, 0, 120);
    view->LoadStartData();
    QSignalSpy spy(view, &ZmRecordTableView::checkCheckSignal);
    // The browser's box writes every record and the header box without emitting checkCheckSignal
    // back to the browser.
    view->receiveLeftCheckBoxState(false);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(int(headerBox()->checkState()), 0);
    QCOMPARE(int(rowBox(table(), 0)->checkState()), 0);
    QVERIFY(!m_calls.first().bIsChecked);
    QVERIFY(!m_calls.last().bIsChecked);
    view->receiveLeftCheckBoxState(true);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(int(headerBox()->checkState()), 2);
    QVERIFY(m_calls.last().bIsChecked);
}

void TestTableViewers::callTypeTexts_data()
{
    QTest::addColumn<int>("callType");
    QTest::addColumn<QString>("text");
    // Values outside this table, such as 2 and -1, read as "unknown", and 9 reads the same as 1.
    QTest::newRow("0") << 0 << "incoming";
    QTest::newRow("1") << 1 << "outgoing";
    QTest::newRow("9") << 9 << "outgoing";
    QTest::newRow("17") << 17 << "outgoing facetime";
    QTest::newRow("64") << 64 << "incoming facetime missed";
    QTest::newRow("65") << 65 << "incoming missed";
    QTest::newRow("2") << 2 << "unknown";
    QTest::newRow("negative") << -1 << "unknown";
}

void TestTableViewers::callTypeTexts()
{
    QFETCH(int, callType);
    QFETCH(QString, text);
    m_calls << Call(1, QStringLiteral("Ann"), QStringLiteral("1"), callType);
    createViewer(Kind::CallLog, 1)->LoadStartData();
    // Column 5 holds the call type text.
    QCOMPARE(table()->item(0, 5)->text(), text);
}

void TestTableViewers::callRowShowsNameNumberAndAvatar()
{
    // The first record has the largest unsigned 64-bit id and an empty name and number.
    m_calls << Call(18446744073709551615ULL, QString(), QString())
            << Call(5, QStringLiteral("<b>Bob</b> & Co"), QStringLiteral("+1 <555>"), 1);
    createViewer(Kind::CallLog, 1);
    // The header is 40 px tall before the data is loaded and 36 px after.
    QCOMPARE(table()->horizontalHeader()->height(), 40);
    m_view->LoadStartData();
    QTableWidget *t = table();
    QCOMPARE(t->horizontalHeader()->height(), 36);
    // The id is shown in full, with no sign wrap.
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("18446744073709551615"));
    // An empty name shows "unknown", with an avatar icon and the same tooltip.
    QCOMPARE(t->item(0, 2)->text(), QStringLiteral("unknown"));
    QVERIFY(!t->item(0, 2)->icon().isNull());
    QCOMPARE(shownToolTip(t->item(0, 2)->toolTip()), QStringLiteral("unknown"));
    // Record text is shown and tipped as written, never read as markup.
    QCOMPARE(t->item(1, 2)->text(), QStringLiteral("<b>Bob</b> & Co"));
    QCOMPARE(shownToolTip(t->item(1, 2)->toolTip()), QStringLiteral("<b>Bob</b> & Co"));
    QCOMPARE(shownToolTip(t->item(1, 3)->toolTip()), QStringLiteral("+1 <555>"));
    QCOMPARE(t->item(1, 4)->text(), kDate);
    QCOMPARE(t->item(1, 6)->text(), QStringLiteral("00:01:05"));
    QCOMPARE(t->item(1, 5)->textAlignment(), int(Qt::AlignCenter));
    // 40 px, or two lines of the table's font where that is more.
    QCOMPARE(t->rowHeight(1), qMax(40, 2 * QFontMetrics(t->font()).lineSpacing() + 4));
}

void TestTableViewers::callTextsFitTheirCells_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::newRow("deleted records, no check column") << 0;
    QTest::newRow("existing records, check column") << 1;
}

// In the browser's pane, number and duration are read on one line, date and type in at most two,
// every name stays in its cell, and nothing needs a horizontal scroll bar.
void TestTableViewers::callTextsFitTheirCells()
{
    QFETCH(int, eraseType);
    // Six types cycle over twelve records, so each type appears twice, next to both a short and a
    // long name.
    const int types[] = {0, 1, 17, 64, 65, 9};
    for (int i = 0; i < 12; ++i) {
        m_calls << Call(200 + i, i % 2 ? QStringLiteral("Mohammed Al-Farsi") : QStringLiteral("Olivia Brown"),
                        QStringLiteral("+1 (555) 01%1").arg(10 + i), types[i % 6],
                        QStringLiteral("01/04/2026 07:40:00"));
    }
    createViewer(Kind::CallLog, eraseType);
    QVERIFY(openViewerInPane());
    QTableWidget *t = table();
    // All columns fit in the viewport, so no horizontal scroll bar is needed.
    QVERIFY(t->horizontalHeader()->length() <= t->viewport()->width());
    QVERIFY(!t->horizontalScrollBar()->isVisible());
    // Column and the lines its text may take.
    const QList<QPair<int, int>> cells{{3, 1}, {4, 2}, {5, 2}, {6, 1}};
    for (int row = 0; row < m_calls.size(); ++row) {
        for (const QPair<int, int> &cell : cells) {
            const QString overflow = cellTextOverflow(t, row, cell.first, cell.second);
            QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
        }
    }
    // The name keeps room beside its avatar.
    QVERIFY(t->columnWidth(2) >= 26 + 60);
}

void TestTableViewers::callNamesTakeOneLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("German");
}

// The demo device's calls in the browser's pane, every call type among them: each caller's name is
// read on one line beside the avatar, in English and with the longer German type texts.
void TestTableViewers::callNamesTakeOneLine()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        // ORLIX_BIN_DIR comes from the build; the test fails if the translation file does not
        // load.
        QVERIFY(translator.load(QStringLiteral(ORLIX_BIN_DIR "/%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // Eighteen names in several scripts and accents, each of which has to fit on one line beside
    // the avatar.
    const QStringList names{QStringLiteral("Anna Schmidt"),     QStringLiteral("Zoë Müller"),
                            QStringLiteral("José García"),      QStringLiteral("李 娜"),
                            QStringLiteral("Søren Østergaard"), QStringLiteral("Ολυμπία Παπαδοπούλου"),
                            QStringLiteral("Иван Петров"),      QStringLiteral("佐藤 健"),
                            QStringLiteral("Chloé Lefèvre"),    QStringLiteral("Mohammed Al-Farsi"),
                            QStringLiteral("Björn Åkesson"),    QStringLiteral("Ana Conceição"),
                            QStringLiteral("Emma Johnson"),     QStringLiteral("Liam O'Brien"),
                            QStringLiteral("Noah Williams"),    QStringLiteral("Olivia Brown"),
                            QStringLiteral("김 민준"),          QStringLiteral("Łukasz Wiśniewski")};
    // Seven types cycle over eighteen records, including 3, which the type table above does not
    // list.
    const int types[] = {0, 1, 9, 17, 64, 65, 3};
    for (int i = 0; i < names.size(); ++i) {
        // The index is padded to two digits, so i = 3 gives "+1 (555) 0103".
        const QString number = QStringLiteral("+1 (555) 01%1").arg(i, 2, 10, QLatin1Char('0'));
        CALL_LOG_SESSION call = Call(400 + i, names.at(i), number, types[i % 7], QStringLiteral("01/04/2026 07:40:00"));
        call.strDuration = QStringLiteral("01:02:05");
        m_calls << call;
    }
    createViewer(Kind::CallLog, 1);
    QVERIFY(openViewerInPane());
    QTableWidget *t = table();
    QVERIFY(t->horizontalHeader()->length() <= t->viewport()->width());
    for (int row = 0; row < m_calls.size(); ++row) {
        const QTableWidgetItem *name = t->item(row, 2);
        QVERIFY(name);
        QVERIFY2(oneLineOverflow(t, name).isEmpty(), qPrintable(oneLineOverflow(t, name)));
    }
    // The number column keeps its label and numbers whole.
    const QHeaderView *header = t->horizontalHeader();
    // The number column's header label must fit within the column, less 6 px.
    QVERIFY(QFontMetrics(header->font(), header).horizontalAdvance(t->horizontalHeaderItem(3)->text())
            <= t->columnWidth(3) - 6);
    for (int row = 0; row < m_calls.size(); ++row) {
        const QString overflow = cellTextOverflow(t, row, 3, 1);
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow));
    }
}

void TestTableViewers::cookieBoxesHiddenAndBrowserWritesAll_data()
{
    QTest::addColumn<int>("eraseType");
    QTest::newRow("deleted records") << 0;
    QTest::newRow("existing records") << 1;
}

void TestTableViewers::cookieBoxesHiddenAndBrowserWritesAll()
{
    // In both erase types, cookies hide their boxes, ignore clicks, and take the browser box's
    // value silently.
    QFETCH(int, eraseType);
    ZmRecordTableView *view = makeViewer(Kind::Cookie, eraseType, 120);
    QVERIFY(openViewer());
    QVERIFY(table()->isColumnHidden(0));
    QVERIFY(!headerBox()->isVisible());
    QSignalSpy spy(view, &ZmRecordTableView::checkCheckSignal);

    // A click on a shown cell changes no cookie.
    QTableWidget *t = table();
    // A click at the centre of row 0, column 1 leaves the first cookie checked.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualRect(t->model()->index(0, 1)).center());
    QVERIFY(m_cookies.first().bIsChecked);

    view->receiveLeftCheckBoxState(false);
    for (const STSafariCookieData &cookie : qAsConst(m_cookies)) {
        QVERIFY(!cookie.bIsChecked);
    }
    view->receiveLeftCheckBoxState(true);
    for (const STSafariCookieData &cookie : qAsConst(m_cookies)) {
        QVERIFY(cookie.bIsChecked);
    }
    QCOMPARE(spy.count(), 0);
}

void TestTableViewers::cookieRowText()
{
    // A cookie name is built from its parts joined as written: "a" + "" + "c" gives "ac", and the
    // second cookie's "%2" and "%1" are taken as literal text, not substituted.
    m_cookies << Cookie(1, QStringLiteral("a"), QString(), QStringLiteral("c"), 512)
              << Cookie(2, QStringLiteral("%2"), QStringLiteral("<i>x</i>"), QStringLiteral("%1"), 0);
    createViewer(Kind::Cookie, 1);
    QTableWidget *t = table();
    // Before LoadStartData columns 2 and 3 are 100 px; after it, columns 1 to 3 are 200, 150 and
    // 150.
    QCOMPARE(t->columnWidth(2), 100);
    QCOMPARE(t->columnWidth(3), 100);
    m_view->LoadStartData();
    QCOMPARE(t->item(0, 1)->text(), QStringLiteral("ac"));
    QCOMPARE(shownToolTip(t->item(0, 1)->toolTip()), QStringLiteral("ac"));
    QCOMPARE(t->item(0, 2)->text(), QStringLiteral("2024-03-14 09:26:53"));
    QCOMPARE(t->item(0, 3)->text(), QStringLiteral("2025-03-14 09:26:53"));
    // A size of 512 is shown as "512 B".
    QCOMPARE(t->item(0, 4)->text(), QStringLiteral("512 B"));
    // Name parts are taken as they are, markers and markup included.
    QCOMPARE(t->item(1, 1)->text(), QStringLiteral("%2<i>x</i>%1"));
    QCOMPARE(shownToolTip(t->item(1, 1)->toolTip()), QStringLiteral("%2<i>x</i>%1"));
    QCOMPARE(t->columnWidth(1), 200);
    QCOMPARE(t->columnWidth(2), 150);
    QCOMPARE(t->columnWidth(3), 150);
}

void TestTableViewers::bookmarksInert()
{
    // 60 bookmarks, read-only, with record 1 unchecked before the viewer opens.
    ZmRecordTableView *view = makeViewer(Kind::Bookmark, 0, 60);
    m_bookmarks[1].bIsChecked = false;
    QVERIFY(openViewer());
    QTableWidget *t = table();
    QVERIFY(t->isColumnHidden(0));
    QVERIFY(!headerBox()->isVisible());
    QCOMPARE(t->item(0, 2)->text(), QStringLiteral("Mark 0"));
    QCOMPARE(t->item(0, 3)->text(), QStringLiteral("https://example.com/0"));
    QSignalSpy spy(view, &ZmRecordTableView::checkCheckSignal);

    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualRect(t->model()->index(0, 2)).center());
    // The browser box moves the row boxes and the header box, but no bookmark record changes:
    // record 1 stays false, and records 0 and 59 stay true after clearing.
    view->receiveLeftCheckBoxState(false);
    QCOMPARE(int(rowBox(t, 0)->checkState()), 0);
    QCOMPARE(int(headerBox()->checkState()), 0);
    view->receiveLeftCheckBoxState(true);
    // Row 50, the last built row, follows the browser box too.
    QCOMPARE(int(rowBox(t, 50)->checkState()), 2);
    QCOMPARE(int(headerBox()->checkState()), 2);
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_bookmarks[0].bIsChecked);
    QVERIFY(!m_bookmarks[1].bIsChecked);
    view->receiveLeftCheckBoxState(false);
    QVERIFY(m_bookmarks[0].bIsChecked);
    QVERIFY(m_bookmarks[59].bIsChecked);
}

// The call history and the Safari history side by side as the existing-records browser shows them.
void TestTableViewers::screens()
{
    // A mix of call types, an empty name and number, a very long name, and a name that is a
    // number, for the picture.
    m_calls << Call(11, QStringLiteral("Anna Becker"), QStringLiteral("+49 30 1234567"), 0)
            << Call(12, QString(), QString(), 65, QStringLiteral("03/14/2024 10:02:11"))
            << Call(13, QStringLiteral("Dr. Maximilian Oberhausen-Schneider"), QStringLiteral("+49 89 7654321"), 17)
            << Call(14, QStringLiteral("+1 555 0100"), QStringLiteral("+1 555 0100"), 64)
            << Call(15, QStringLiteral("Carl"), QStringLiteral("0171 2223334"), 2);
    for (int i = 0; i < 20; ++i) {
        m_calls << Call(100 + i, QStringLiteral("Caller %1").arg(i),
                        QStringLiteral("+49 40 55%1").arg(i, 3, 10, QLatin1Char('0')), i % 2);
    }
    // One call and one history entry start unchecked, so both header boxes show partly checked.
    m_calls[1].bIsChecked = false;
    m_history << HistoryEntry(1, QStringLiteral("News of the day"), QStringLiteral("https://news.example.org/today"))
              << HistoryEntry(2, QStringLiteral("<b>Recipes</b> & more"),
                              QStringLiteral("https://example.com/recipes?a=1&b=2"))
              << HistoryEntry(3, QString(),
                              QStringLiteral("https://example.net/a/very/long/path/that/does/not/fit/into/the/column"));
    for (int i = 0; i < 20; ++i) {
        m_history << HistoryEntry(10 + i, QStringLiteral("Page %1").arg(i),
                                  QStringLiteral("https://example.org/%1").arg(i));
    }
    m_history[2].bIsChecked = false;

    QWidget window;
    window.resize(1280, 900);
    window.move(0, 0);
    // Both viewers are children of the window and are destroyed with it at the end of the test.
    auto *calls = new CallLogView(1, &m_calls, &window);
    calls->setGeometry(0, 0, 667, 440);
    auto *history = new SafariHistory(1, &m_history, &window);
    history->setGeometry(0, 450, 620, 440);
    calls->LoadStartData();
    history->LoadStartData();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Unticking row 2 in the call table clears record 2 before the picture is taken.
    clickBox(rowBox(calls->findChild<ZmStyleTableWidget *>(), 2));
    QVERIFY(!m_calls[2].bIsChecked);
    saveScreenIfAsked(&window, QStringLiteral("call-and-safari-history.png"));
}

QTEST_MAIN(TestTableViewers)
#include "tst_tableviewers.moc"
