// What every conversation viewer shares, driven through the message viewer in a stub result
// browser: rows built in batches of 51 as the table scrolls down, the row boxes and the check state
// reported upward, the category box downward, the rule while the scan runs, and the chat pane's
// pages of 20 messages, older ones added at the top.

#include "ProgramState.h"
#include "RecordBuilders.h"
#include "StubBrowser.h"
#include "ToolkitTestSkin.h"

#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Global_Class/AppGlobals.h"

#include <QTest>

using namespace ViewerProbe;

namespace {

// messages texts "<id>:<n>", n = 0 the newest.
SMS_SESSION Chat(quint64 id, int messages, const QString &address = QStringLiteral("+15550100"))
{
    QList<SMS_MESSAGE> list;
    for (int n = 0; n < messages; ++n) {
        list.append(RecordBuilders::Message(QStringLiteral("%1:%2").arg(id).arg(n), n % 3 == 0));
    }
    return RecordBuilders::Conversation(id, address, QStringLiteral("Contact %1").arg(id), list);
}

QList<SMS_SESSION> Chats(int count, int messages = 1)
{
    QList<SMS_SESSION> list;
    for (int i = 0; i < count; ++i) {
        list.append(Chat(1000 + i, messages));
    }
    return list;
}

// The texts of messages first to end - 1 of conversation id as the pane shows them, oldest at the top.
QStringList Page(quint64 id, int first, int end)
{
    QStringList texts;
    for (int n = end - 1; n >= first; --n) {
        texts.append(QStringLiteral("%1:%2").arg(id).arg(n));
    }
    return texts;
}

// The view scrolled to its newest message, as it is after showing a conversation.
bool AtBottom(QWidget *view)
{
    QScrollBar *bar = PaneBar(view);
    return bar->maximum() > 0 && bar->value() == bar->maximum();
}

class ProbeView : public MessageView
{
public:
    using MessageView::checkTitleCheckBox;
    using MessageView::MessageView;
};

} // namespace

class TestConversationViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void rowsBuiltOnDownwardScroll_data();
    void rowsBuiltOnDownwardScroll();
    void longDragBuildsTheRowsInView_data();
    void longDragBuildsTheRowsInView();
    void rowsBuiltWhenTheyComeIntoView();
    void clickOnUnbuiltRowChangesNothing();
    void checkState_data();
    void checkState();
    void emptyTableReportsAllTicked_data();
    void emptyTableReportsAllTicked();
    void categoryBoxReachesUnbuiltRecords_data();
    void categoryBoxReachesUnbuiltRecords();
    void clickWhileScanRuns_data();
    void clickWhileScanRuns();
    void paging_data();
    void paging();
    void pagesLoadWhileThePaneHasRoom_data();
    void pagesLoadWhileThePaneHasRoom();
    void pagesFollowTheConversationShown_data();
    void pagesFollowTheConversationShown();
    void openedConversationStartsBelowTheCaption_data();
    void openedConversationStartsBelowTheCaption();
};

void TestConversationViewer::initTestCase()
{
    SetUpTestSkin();
}

void TestConversationViewer::init()
{
    ResetProgramState(Phone::Untouched);
    ScanIsOverFlag = true;
}

void TestConversationViewer::rowsBuiltOnDownwardScroll_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("afterOpen");
    QTest::addColumn<int>("afterDown");
    QTest::addColumn<int>("afterUp");
    QTest::addColumn<int>("afterSecondDown");

    QTest::newRow("51 built at once") << 51 << 51 << 51 << 51 << 51;
    QTest::newRow("the 52nd waits for a scroll") << 52 << 51 << 52 << 52 << 52;
    QTest::newRow("120 in three batches") << 120 << 51 << 102 << 102 << 120;
}

void TestConversationViewer::rowsBuiltOnDownwardScroll()
{
    QFETCH(int, records);
    QFETCH(int, afterOpen);
    QFETCH(int, afterDown);
    QFETCH(int, afterUp);
    QFETCH(int, afterSecondDown);

    QList<SMS_SESSION> list = Chats(records);
    StubBrowser browser;
    MessageView *view = browser.AddMessageView(1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    QVERIFY(table);
    QCOMPARE(table->rowCount(), records);
    QCOMPARE(BuiltRows(table), afterOpen);
    QVERIFY(RowBuilt(table, afterOpen - 1));

    QScrollBar *bar = table->verticalScrollBar();
    bar->setValue(2);
    QCOMPARE(BuiltRows(table), afterDown);
    bar->setValue(1);
    QCOMPARE(BuiltRows(table), afterUp);
    bar->setValue(3);
    QCOMPARE(BuiltRows(table), afterSecondDown);
    // Rows are built from the top, none skipped.
    QVERIFY(RowBuilt(table, afterSecondDown - 1));
}

// The rows in view of table, first and last.
QPair<int, int> RowsInView(QTableWidget *table)
{
    const int last = table->rowAt(table->viewport()->height() - 1);
    // Below the last row the table shows no row.
    return {table->rowAt(0), last >= 0 ? last : table->rowCount() - 1};
}

// Whether every row in view is built; names the first one that is not.
bool ViewBuilt(QTableWidget *table, QString *missing)
{
    const QPair<int, int> view = RowsInView(table);
    for (int row = view.first; row <= view.second; ++row) {
        if (!RowBuilt(table, row)) {
            *missing = QString::number(row);
            return false;
        }
    }
    return view.first >= 0 && view.second >= view.first;
}

void TestConversationViewer::longDragBuildsTheRowsInView_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("target");

    QTest::newRow("into the middle of 1 000") << 1000 << 900;
    QTest::newRow("to the end of 5 000") << 5000 << -1;
}

void TestConversationViewer::longDragBuildsTheRowsInView()
{
    QFETCH(int, records);
    QFETCH(int, target);

    QList<SMS_SESSION> list = Chats(records);
    StubBrowser browser;
    MessageView *view = browser.AddMessageView(1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    QScrollBar *bar = table->verticalScrollBar();

    bar->setValue(target < 0 ? bar->maximum() : target);
    const auto [first, last] = RowsInView(table);
    QVERIFY2(first >= records - 100 && last > first, qPrintable(QStringLiteral("%1..%2").arg(first).arg(last)));
    QString missing;
    QVERIFY2(ViewBuilt(table, &missing), qPrintable(missing));
    // The first batch and one batch of 51 from the top of the view on: not the rows passed over.
    QVERIFY2(BuiltRows(table) <= 51 + 51, qPrintable(QString::number(BuiltRows(table))));
    QVERIFY(!RowBuilt(table, 51));
    QVERIFY(!RowBuilt(table, first - 1));

    // A row in view is a working row: a click selects it and opens its conversation.
    ClickCell(table, last, 3);
    QCOMPARE(table->currentRow(), last);
    QVERIFY(table->selectionModel()->isRowSelected(last, QModelIndex()));
    QCOMPARE(BubbleTexts(view), Page(1000 + last, 0, 1));
    ClickCell(table, first, 3);
    QCOMPARE(table->currentRow(), first);
    QCOMPARE(BubbleTexts(view), Page(1000 + first, 0, 1));
    // Its box ticks its record.
    const bool before = list.at(first).bIsChecked;
    ClickBox(table, first);
    QCOMPARE(list.at(first).bIsChecked, !before);
}

void TestConversationViewer::rowsBuiltWhenTheyComeIntoView()
{
    QList<SMS_SESSION> list = Chats(3000);
    StubBrowser browser(QSize(800, 300));
    MessageView *view = browser.AddMessageView(1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    QScrollBar *bar = table->verticalScrollBar();
    bar->setValue(bar->maximum());
    const int landed = RowsInView(table).first;
    const int afterDrag = BuiltRows(table);
    QString missing;

    // Up, a page at a time, into the rows the drag passed over: each page is built as it comes
    // into view, 51 rows upward at a time.
    for (int step = 0; step < 8; ++step) {
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        QVERIFY2(ViewBuilt(table, &missing), qPrintable(QStringLiteral("step %1: row %2").arg(step).arg(missing)));
    }
    QVERIFY(RowsInView(table).first < landed);
    QVERIFY(BuiltRows(table) > afterDrag);
    QVERIFY(BuiltRows(table) <= afterDrag + 3 * 51);

    // Up by one row at a time from the middle of a stretch never built.
    bar->setValue(1500);
    QVERIFY2(ViewBuilt(table, &missing), qPrintable(missing));
    for (int step = 0; step < 60; ++step) {
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QVERIFY2(ViewBuilt(table, &missing), qPrintable(QStringLiteral("step %1: row %2").arg(step).arg(missing)));
    }
    // Down again past the rows built so far: the next batch below the view.
    const int built = BuiltRows(table);
    bar->setValue(bar->value() + 1);
    QVERIFY2(ViewBuilt(table, &missing), qPrintable(missing));
    QVERIFY(BuiltRows(table) <= built + 51);

    // A taller table shows more rows, none of them empty (up to them: the rows below the view are
    // not built).
    bar->setValue(bar->maximum());
    bar->setValue(2200);
    const int lastBefore = RowsInView(table).second;
    QVERIFY(!RowBuilt(table, lastBefore + 1));
    browser.resize(browser.width(), 560);
    QTRY_VERIFY(RowsInView(table).second > lastBefore + 1);
    QVERIFY2(ViewBuilt(table, &missing), qPrintable(missing));
    const int row = RowsInView(table).second;
    ClickCell(table, row, 3);
    QCOMPARE(BubbleTexts(view), Page(1000 + row, 0, 1));
}

void TestConversationViewer::clickOnUnbuiltRowChangesNothing()
{
    QList<SMS_SESSION> list = Chats(200);
    StubBrowser browser;
    MessageView *view = browser.AddMessageView(1, &list);
    QTableWidget *table = Table(view);
    view->isCheckedRow(150, 3);
    view->isCheckedRow(150, 0);
    QCOMPARE(BubbleTexts(view), Page(1000, 0, 1));
    QVERIFY(browser.m_obLStates.isEmpty());
    QVERIFY(!RowBuilt(table, 150));
}

void TestConversationViewer::checkState_data()
{
    QTest::addColumn<QVector<bool>>("flags"); // the records' flags before the click
    QTest::addColumn<int>("clickedRow");
    QTest::addColumn<int>("state");

    const QVector<bool> allTicked(3, true);
    QTest::newRow("unticking one of all") << allTicked << 1 << 1;
    QTest::newRow("unticking the last ticked") << QVector<bool>{true, false, false} << 0 << 0;
    QTest::newRow("ticking the last unticked") << QVector<bool>{false, true, true} << 0 << 2;

    // 60 records: rows 51 to 59 are not built and count by their records' flags.
    QVector<bool> unbuiltUnticked(60, true);
    unbuiltUnticked[0] = false;
    unbuiltUnticked[55] = false;
    QTest::newRow("an unbuilt unticked record keeps it partial") << unbuiltUnticked << 0 << 1;
    QVector<bool> unbuiltTicked(60, true);
    unbuiltTicked[0] = false;
    QTest::newRow("unbuilt ticked records make it all") << unbuiltTicked << 0 << 2;
    QVector<bool> onlyFirst(60, false);
    onlyFirst[0] = true;
    QTest::newRow("unbuilt unticked records make it none") << onlyFirst << 0 << 0;
}

void TestConversationViewer::checkState()
{
    QFETCH(QVector<bool>, flags);
    QFETCH(int, clickedRow);
    QFETCH(int, state);

    QList<SMS_SESSION> list = Chats(flags.size());
    for (int i = 0; i < flags.size(); ++i) {
        list[i].bIsChecked = flags.at(i);
    }
    const QList<SMS_SESSION> shared = list;
    StubBrowser browser;
    MessageView *view = browser.AddMessageView(1, &list);
    QTableWidget *table = Table(view);
    ClickBox(table, clickedRow);
    QCOMPARE(browser.m_obLStates, QList<int>{state});
    QCOMPARE(list.at(clickedRow).bIsChecked, !flags.at(clickedRow));
    // The tick is written into the records the list shares, not into a copy of them.
    QCOMPARE(shared.at(clickedRow).bIsChecked, !flags.at(clickedRow));
    QCOMPARE(RowBox(table, clickedRow)->checkState(), flags.at(clickedRow) ? Qt::Unchecked : Qt::Checked);
}

void TestConversationViewer::emptyTableReportsAllTicked_data()
{
    QTest::addColumn<bool>("withList");
    QTest::newRow("empty list") << true;
    QTest::newRow("no list") << false;
}

void TestConversationViewer::emptyTableReportsAllTicked()
{
    QFETCH(bool, withList);

    QList<SMS_SESSION> list;
    StubBrowser browser;
    auto *view = browser.AddMessageView<ProbeView>(1, withList ? &list : nullptr);
    QCOMPARE(Table(view)->rowCount(), 0);
    QVERIFY(Bubbles(view).isEmpty());
    view->checkTitleCheckBox();
    QCOMPARE(browser.m_obLStates, QList<int>{2});
}

void TestConversationViewer::categoryBoxReachesUnbuiltRecords_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("untick all") << false;
    QTest::newRow("tick all") << true;
}

void TestConversationViewer::categoryBoxReachesUnbuiltRecords()
{
    QFETCH(bool, checked);

    QList<SMS_SESSION> list = Chats(120);
    for (int i = 0; i < list.size(); i += 2) {
        list[i].bIsChecked = !checked;
    }
    StubBrowser browser;
    MessageView *view = browser.AddMessageView(1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    emit browser.checkBoxChangeMessageSignal(checked);

    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < list.size(); ++i) {
        QVERIFY2(list.at(i).bIsChecked == checked, qPrintable(QString::number(i)));
    }
    for (int row = 0; row < 51; ++row) {
        QCOMPARE(RowBox(table, row)->checkState(), state);
    }
    // Rows built later show what their records hold now.
    QScrollBar *bar = table->verticalScrollBar();
    bar->setValue(2);
    bar->setValue(3);
    QCOMPARE(BuiltRows(table), 120);
    for (int row = 51; row < 120; ++row) {
        QCOMPARE(RowBox(table, row)->checkState(), state);
    }
    QVERIFY(browser.m_obLStates.isEmpty());
}

void TestConversationViewer::clickWhileScanRuns_data()
{
    QTest::addColumn<bool>("scanOver");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("boxTicked");
    QTest::addColumn<QList<int>>("states");

    QTest::newRow("box stays ticked while the scan runs") << false << 0 << true << QList<int>{2};
    QTest::newRow("box unticks after the scan") << true << 0 << false << QList<int>{1};
    QTest::newRow("a row click leaves the box ticked while the scan runs") << false << 3 << true << QList<int>();
}

void TestConversationViewer::clickWhileScanRuns()
{
    QFETCH(bool, scanOver);
    QFETCH(int, column);
    QFETCH(bool, boxTicked);
    QFETCH(QList<int>, states);

    ScanIsOverFlag = scanOver;
    QList<SMS_SESSION> list = Chats(2);
    StubBrowser browser;
    MessageView *view = browser.AddMessageView(1, &list);
    QTableWidget *table = Table(view);
    if (column == 0) {
        ClickBox(table, 1);
    } else {
        ClickCell(table, 1, column);
        QCOMPARE(BubbleTexts(view), Page(1001, 0, 1));
    }
    QCOMPARE(RowBox(table, 1)->checkState(), boxTicked ? Qt::Checked : Qt::Unchecked);
    QCOMPARE(list.at(1).bIsChecked, boxTicked);
    QCOMPARE(browser.m_obLStates, states);
}

void TestConversationViewer::paging_data()
{
    QTest::addColumn<int>("messages");
    QTest::addColumn<QList<int>>("shown"); // messages in the pane after opening and after each arrival at the top

    QTest::newRow("19 shown whole") << 19 << QList<int>{19, 19};
    QTest::newRow("20 shown whole, the top adds nothing") << 20 << QList<int>{20, 20};
    QTest::newRow("45 in pages of 20, 20 and 5") << 45 << QList<int>{20, 40, 45, 45};
}

void TestConversationViewer::paging()
{
    QFETCH(int, messages);
    QFETCH(QList<int>, shown);

    QList<SMS_SESSION> list{Chat(7, messages)};
    StubBrowser browser;
    MessageView *view = browser.AddMessageView(1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QScrollBar *bar = PaneBar(view);
    QVERIFY(bar);
    // The newest message is in view, at the bottom.
    QTRY_VERIFY(AtBottom(view));
    QCOMPARE(BubbleTexts(view), Page(7, 0, shown.first()));

    for (int arrival = 1; arrival < shown.size(); ++arrival) {
        QTRY_VERIFY(AtBottom(view));
        MyMessageControl *oldTop = Bubbles(view).first();
        QWidget *viewport = PaneArea(view)->viewport();
        // Where the top message stands in the pane when the pane is at its top.
        const int topBefore = oldTop->mapTo(PaneArea(view)->widget(), QPoint()).y();
        bar->setValue(0);
        QTRY_COMPARE(BubbleTexts(view), Page(7, 0, shown.at(arrival)));
        if (shown.at(arrival) > shown.at(arrival - 1)) {
            // The message that was at the top stays where it was; the older ones are above it.
            QTRY_VERIFY(bar->value() > 0);
            QCOMPARE(oldTop->mapTo(viewport, QPoint()).y(), topBefore);
        }
        bar->setValue(bar->maximum());
    }
}

void TestConversationViewer::pagesLoadWhileThePaneHasRoom_data()
{
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("height");

    QTest::newRow("a tall pane takes pages until it scrolls") << 200 << 1700;
    QTest::newRow("a tall pane takes the whole conversation") << 30 << 1700;
    QTest::newRow("a pane of common height") << 200 << 560;
}

void TestConversationViewer::pagesLoadWhileThePaneHasRoom()
{
    QFETCH(int, messages);
    QFETCH(int, height);

    QList<SMS_SESSION> list{Chat(7, messages)};
    StubBrowser browser(QSize(800, height));
    MessageView *view = browser.AddMessageView(1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QScrollBar *bar = PaneBar(view);
    // Either the pane scrolls, so the top can be reached, or every message is in it.
    QTRY_VERIFY(AtBottom(view) || Bubbles(view).size() == messages);
    const int loaded = Bubbles(view).size();
    QCOMPARE(BubbleTexts(view), Page(7, 0, loaded));
    QVERIFY(loaded == messages || loaded % 20 == 0);
    if (bar->maximum() > 0 && loaded > 20) {
        // No more pages than needed: without the oldest page, at the top, the pane would not scroll.
        const QList<MyMessageControl *> bubbles = Bubbles(view);
        QVERIFY(bar->maximum() <= bubbles.at(20)->mapTo(view, QPoint()).y() - bubbles.at(0)->mapTo(view, QPoint()).y());
    }
    if (height > 1000) {
        QVERIFY2(loaded > 20, "the first page fits the pane: older messages must be loaded");
    }
}

void TestConversationViewer::pagesFollowTheConversationShown_data()
{
    QTest::addColumn<QString>("before"); // what happens before the pane is scrolled to its top
    QTest::addColumn<quint64>("paged");  // the conversation that gets its second page

    QTest::newRow("nothing") << "" << quint64(1);
    QTest::newRow("another row made current by the keyboard") << "select" << quint64(1);
    QTest::newRow("another row clicked") << "click" << quint64(2);
    QTest::newRow("a conversation without an address") << "noAddress" << quint64(3);
}

void TestConversationViewer::pagesFollowTheConversationShown()
{
    QFETCH(QString, before);
    QFETCH(quint64, paged);

    QList<SMS_SESSION> list{Chat(1, 45), Chat(2, 45), Chat(3, 45, QString())};
    list[2].strContactName.clear();
    StubBrowser browser;
    MessageView *view = browser.AddMessageView(1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTableWidget *table = Table(view);
    if (before == QLatin1String("select")) {
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->currentRow(), 1);
    } else if (before == QLatin1String("click")) {
        ClickCell(table, 1, 3);
    } else if (before == QLatin1String("noAddress")) {
        ClickCell(table, 2, 3);
    }
    QTRY_VERIFY(AtBottom(view));
    QCOMPARE(BubbleTexts(view), Page(paged, 0, 20));
    PaneBar(view)->setValue(0);
    QTRY_COMPARE(BubbleTexts(view), Page(paged, 0, 40));
    QTRY_VERIFY(PaneBar(view)->value() > 0);

    // The conversation paged counts as chosen: clicking its row again keeps its pages.
    ClickCell(table, int(paged - 1), 3);
    QCOMPARE(Bubbles(view).size(), 40);
}

void TestConversationViewer::openedConversationStartsBelowTheCaption_data()
{
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("paneHeight");
    // Pane heights a few pixels apart put the top edge in different places of a bubble.
    for (int messages : {3, 12, 20}) {
        for (int paneHeight : {400, 413, 427, 560}) {
            QTest::addRow("%d messages, %d pixels", messages, paneHeight) << messages << paneHeight;
        }
    }
}

// Opened on its newest message, a conversation shows every bubble in the pane whole: the topmost
// starts the column's spacing below the caption, none is cut at the pane's top edge, and the newest
// is in view at the bottom.
void TestConversationViewer::openedConversationStartsBelowTheCaption()
{
    QFETCH(int, messages);
    QFETCH(int, paneHeight);
    QList<SMS_SESSION> list{Chat(7, messages), Chat(8, messages + 5)};
    StubBrowser browser(QSize(800, paneHeight));
    MessageView *view = browser.AddMessageView(1, &list);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));
    QTRY_COMPARE(BubbleTexts(view), Page(7, 0, messages));
    // Once the pane has laid its pages out, the newest message is whole at its bottom.
    const auto newestInView = [view] {
        MyMessageControl *newest = Bubbles(view).last();
        QWidget *viewport = PaneArea(view)->viewport();
        return viewport->rect().contains(QRect(newest->mapTo(viewport, QPoint()), newest->size()));
    };
    // The second conversation opened from the table, then the first again.
    for (int row : {1, 0}) {
        ClickCell(Table(view), row, 3);
        QTRY_VERIFY(BubbleTexts(view).endsWith(QStringLiteral("%1:0").arg(row == 0 ? 7 : 8)));
        QTRY_VERIFY(newestInView());
        const QString fault = PaneTopFault<MyMessageControl>(view, "label_2");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QString caption = CaptionCentringFault(view, "label_2");
        QVERIFY2(caption.isEmpty(), qPrintable(caption));
    }
}

QTEST_MAIN(TestConversationViewer)
#include "tst_conversationviewer.moc"
