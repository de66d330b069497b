// Drives the photo grid as its hosts do: loads days of records, clicks cells and day headers,
// presses keys and opens the context menu, and checks the layout, the selection written through to
// the records, the signals and what is drawn. With ORLIX_SCREENSHOT_DIR set, a grid with loaded
// thumbnails is saved there as photo-grid.png.

#include "PhotoFixtures.h"
#include "ScreenShot.h"
#include "ToolkitTestSkin.h"

#include "Photos/ImageGraphicsGroup.h"
#include "Photos/ImageGraphicsItem.h"
#include "Photos/ImageItemLoader.h"
#include "Photos/ImageListGraphicsView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using Days = QMap<QString, QList<PHOTO_DATA *>>;

namespace {

// Forty days of forty photos: more cells than a grid building in slices makes in one event.
QList<int> manyDays()
{
    // Forty entries of forty give 1600 records in days(), keyed "2019-05-01" to "2019-05-40".
    // These keys are not real dates, but zero padding keeps the map's string order the same as the
    // numeric order.
    QList<int> counts;
    for (int day = 0; day < 40; ++day) {
        counts << 40;
    }
    return counts;
}

// Ticks every other record of days (source record with it); returns them all, newest day last.
QList<PHOTO_DATA *> tickEveryOther(const Days &days)
{
    // QMap iterates its keys in ascending order, so the oldest day's records come first and the
    // newest day's come last.
    QList<PHOTO_DATA *> records;
    for (const QList<PHOTO_DATA *> &day : days) {
        records += day;
    }
    // Even indexes are ticked. Every day in manyDays() has an even count (40), so each day starts
    // on an even index and gets exactly half ticked: 20 of 40 per day, 800 of 1600 in all.
    for (int i = 0; i < records.size(); ++i) {
        records[i]->bChecked = i % 2 == 0;
        // The source record is written as well as the grid record, so both start out agreeing, as
        // they would after a scan.
        records[i]->pPhotoInfo->bIsChecked = i % 2 == 0;
    }
    return records;
}

} // namespace

// init() gives each test function, and each data row, a fresh source and a fresh view. No grid
// state carries over from one test to the next.
class TestPhotoGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void loadEmitsOncePerCheckedCellAndPerDay();
    void headerStateCountsTheWholeDay_data();
    void headerStateCountsTheWholeDay();
    void emptyMapClearsWithoutSignal();
    void cellPress_data();
    void cellPress();
    void headerPress_data();
    void headerPress();
    void selectAllWritesThroughAndKeepsTotals();
    void readOnlyIgnoresClicksButNotKeysOrMenu();
    void controlShiftASelectsAllAndArrowsDoNotScroll();
    void contextMenuOnlyOverCells_data();
    void contextMenuOnlyOverCells();
    void scrollToPutsTheDayOnTop();
    void badgeWidensByOneDigitPastTenThousand();
    void reloadFreesThePreviousRecords();
    void slicedLoadBuildsTheSameGridFromTheEventLoop();
    void selectAllWhileBuilding_data();
    void selectAllWhileBuilding();
    void emptyOrNewLoadWhileBuildingDropsTheRest_data();
    void emptyOrNewLoadWhileBuildingDropsTheRest();
    void scrollToADayStillToBuild();
    void screenshot();

private:
    void showGrid(const Days &days);
    QPoint at(QGraphicsItem *item, const QPointF &local) const;
    void click(QGraphicsItem *item, const QPointF &local, Qt::MouseButton button = Qt::LeftButton);
    // Opens the context menu at pos; returns the texts of the menu's actions (none when no menu
    // opened) after triggering the one named trigger.
    QStringList contextMenu(const QPoint &pos, const QString &trigger);
    bool checkBoxDrawn(ImageGraphicsItem *item);

    // This owns the PHOTO_INFO records that the grid's PHOTO_DATA point at. It must therefore
    // outlive anything the view still holds.
    std::unique_ptr<PhotoSource> m_source;
    std::unique_ptr<ImageListGraphicsView> m_view;
};

void TestPhotoGrid::initTestCase()
{
    SetUpTestSkin();
}

void TestPhotoGrid::init()
{
    m_source.reset(new PhotoSource);
    m_view.reset(new ImageListGraphicsView);
    // The expected positions and header widths in layout_data are for a view of this size.
    m_view->resize(760, 600);
}

void TestPhotoGrid::cleanup()
{
    // The view goes first, so no record it still holds points into the source's freed PHOTO_INFO
    // list.
    m_view.reset();
    m_source.reset();
}

void TestPhotoGrid::showGrid(const Days &days)
{
    m_view->show();
    // Clicks and context-menu events are sent in viewport coordinates, so the window is exposed
    // before the load. Cells are then painted and can be hit.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->loadPhotos(days);
}

QPoint TestPhotoGrid::at(QGraphicsItem *item, const QPointF &local) const
{
    // Item-local point to scene point to viewport point, which is where QTest delivers the mouse
    // events.
    return m_view->mapFromScene(item->mapToScene(local));
}

void TestPhotoGrid::click(QGraphicsItem *item, const QPointF &local, Qt::MouseButton button)
{
    QTest::mouseClick(m_view->viewport(), button, Qt::NoModifier, at(item, local));
}

QStringList TestPhotoGrid::contextMenu(const QPoint &pos, const QString &trigger)
{
    // texts and looked are captured by reference. The wait below keeps this frame alive until the
    // callback has run.
    QStringList texts;
    bool looked = false;
    // The zero timer is queued before the event is sent. If a menu opens, its nested event loop
    // fires the timer while the menu is up. If none opens, the timer fires later, inside the wait
    // below, and finds no popup.
    QTimer::singleShot(0, this, [&] {
        looked = true;
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        const QList<QAction *> actions = menu->actions();
        for (QAction *action : actions) {
            texts << action->text();
            if (action->text() == trigger) {
                QVERIFY(action->isEnabled());
                action->trigger();
            }
        }
        // Closing ends the menu's event loop, so sendEvent below returns.
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, m_view->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(m_view->viewport(), &event);
    // QTRY_VERIFY returns from the enclosing function on failure. Wrapping it in a void lambda
    // keeps that plain return valid inside a function that returns QStringList.
    [&] { QTRY_VERIFY(looked); }();
    return texts;
}

bool TestPhotoGrid::checkBoxDrawn(ImageGraphicsItem *item)
{
    // The cell's check box area, mostly in the accent blue of the selected box.
    const QImage shot = m_view->viewport()->grab().toImage();
    // The box is sampled in a 20 × 20 square at cell point (75, 85). More than 100 of its 400
    // pixels with blue above 200 and red below 120 count as a drawn box.
    const QPoint corner = at(item, QPointF(75, 85));
    int blue = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const QColor colour = shot.pixelColor(corner + QPoint(x, y));
            blue += colour.blue() > 200 && colour.red() < 120 ? 1 : 0;
        }
    }
    return blue > 100;
}

void TestPhotoGrid::layout_data()
{
    // The value handed to setDefaultColumnsVariable. The rows show 0 giving six columns, -1 five
    // and 1 seven.
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<int>>("counts");   // oldest day first
    QTest::addColumn<QList<int>>("headerYs"); // newest day first
    QTest::addColumn<int>("headerWidth");
    // Cells step 115 both ways from (30, 30) inside their group. A header with n rows is 30 + n ×
    // 115 tall, and a header's width is columns × 115 (6 × 115 = 690).
    QTest::addColumn<QList<QPointF>>("newestDayCells");

    const QList<QPointF> sixInARow = {{30, 30}, {145, 30}, {260, 30}, {375, 30}, {490, 30}, {605, 30}};
    // The newest day has six cells in one row, so the older header starts at 30 + 115 = 145.
    QTest::newRow("six photos fill one row") << 0 << QList<int>{1, 6} << QList<int>{0, 145} << 690 << sixInARow;
    QTest::newRow("seven photos take two rows")
        << 0 << QList<int>{1, 7} << QList<int>{0, 260} << 690 << (sixInARow + QList<QPointF>{{30, 145}});
    QTest::newRow("an empty day is a header alone")
        << 0 << QList<int>{2, 0} << QList<int>{0, 30} << 690 << QList<QPointF>{};
    QTest::newRow("five columns and narrower headers")
        << -1 << QList<int>{1, 6} << QList<int>{0, 260} << 575
        << QList<QPointF>{{30, 30}, {145, 30}, {260, 30}, {375, 30}, {490, 30}, {30, 145}};
    // The seventh column puts the seventh cell at 30 + 6 × 115 = 720, and the header widens to 7 ×
    // 115 = 805.
    QTest::newRow("one column more") << 1 << QList<int>{1, 7} << QList<int>{0, 145} << 805
                                     << (sixInARow + QList<QPointF>{{720, 30}});
}

void TestPhotoGrid::layout()
{
    QFETCH(int, columns);
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, headerYs);
    QFETCH(int, headerWidth);
    QFETCH(QList<QPointF>, newestDayCells);

    m_view->setDefaultColumnsVariable(columns);
    m_view->loadPhotos(m_source->days(counts));
    const QList<ImageGraphicsGroup *> groups = m_view->groups();
    QCOMPARE(groups.size(), headerYs.size());
    for (int i = 0; i < groups.size(); ++i) {
        // Groups sit at x 20, stacked from y 0 in newest-first order.
        QCOMPARE(groups[i]->pos(), QPointF(20, headerYs[i]));
        QCOMPARE(groups[i]->headerWidth(), headerWidth);
        // groups() is newest first while counts is oldest first, so group i matches counts read
        // from the end.
        QCOMPARE(groups[i]->imageCount(), counts[counts.size() - 1 - i]);
    }
    // Every row has two days, so the newest group is always the second key.
    QCOMPARE(groups.first()->date(), QStringLiteral("2019-05-02"));
    QList<QPointF> cells;
    const QList<ImageGraphicsItem *> items = groups.first()->allImages();
    for (ImageGraphicsItem *item : items) {
        cells << item->pos();
    }
    QCOMPARE(cells, newestDayCells);
}

void TestPhotoGrid::loadEmitsOncePerCheckedCellAndPerDay()
{
    QSignalSpy spy(m_view.get(), &ImageListGraphicsView::selectionChanged);
    PHOTO_DATA *first = m_source->record(true, 100);
    PHOTO_DATA *second = m_source->record(false, 20);
    PHOTO_DATA *third = m_source->record(true, 3);
    m_view->loadPhotos({{QStringLiteral("2019-05-01"), {first, second, third}}});

    // Three signals: one for each of the two ticked records, plus one for the day.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(m_view->groups().first()->checkState(), int(ImageGraphicsGroup::SomeChecked));
    QCOMPARE(m_view->selectedItems().size(), 2);
    QCOMPARE(m_view->selectedItemsCount(), 2);
    // Only the ticked records count: 100 + 3 = 103. The unticked 20 is left out.
    QCOMPARE(m_view->getSelectedItemsSize(), quint64(103));
}

void TestPhotoGrid::headerStateCountsTheWholeDay_data()
{
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<int>("state");
    // States: 0 for none checked, 1 for some and 2 for all. An empty day reads as none.
    QTest::newRow("first of two checked") << QList<bool>{true, false} << 1;
    QTest::newRow("last of two checked") << QList<bool>{false, true} << 1;
    QTest::newRow("both checked") << QList<bool>{true, true} << 2;
    QTest::newRow("none checked") << QList<bool>{false, false} << 0;
    QTest::newRow("no cells") << QList<bool>{} << 0;
}

void TestPhotoGrid::headerStateCountsTheWholeDay()
{
    QFETCH(QList<bool>, checked);
    QFETCH(int, state);
    QList<PHOTO_DATA *> records;
    for (bool b : checked) {
        records << m_source->record(b);
    }
    m_view->loadPhotos({{QStringLiteral("2019-05-01"), records}});
    QCOMPARE(m_view->groups().first()->checkState(), state);
}

void TestPhotoGrid::emptyMapClearsWithoutSignal()
{
    m_view->loadPhotos(m_source->days({3}, true));
    // The spy is made after the first load, so only signals from the clearing load are counted.
    QSignalSpy spy(m_view.get(), &ImageListGraphicsView::selectionChanged);
    m_view->loadPhotos({});
    QCOMPARE(spy.count(), 0);
    QVERIFY(m_view->groups().isEmpty());
    // The scene is emptied completely, headers included, not just the cells.
    QVERIFY(m_view->scene()->items().isEmpty());
    QCOMPARE(m_view->selectedItemsCount(), 0);
    QCOMPARE(m_view->getSelectedItemsSize(), quint64(0));
}

void TestPhotoGrid::cellPress_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("rightButton");
    QTest::addColumn<bool>("selectedAfter");

    // From the rows, a press on a selected cell inside x 9..100 and y 20..105 (both bounds
    // included) clears it. A left press outside that area leaves the cell selected, or selects it.
    // A right press does not select.
    QTest::newRow("unselected, pressed near the edge") << false << QPointF(5, 5) << false << true;
    QTest::newRow("unselected, right button") << false << QPointF(50, 60) << true << false;
    QTest::newRow("selected, pressed near the edge") << true << QPointF(5, 5) << false << true;
    QTest::newRow("selected, pressed inside") << true << QPointF(50, 60) << false << false;
    QTest::newRow("selected, inner area's top left bound") << true << QPointF(9, 20) << false << false;
    QTest::newRow("selected, inner area's bottom right bound") << true << QPointF(100, 105) << false << false;
    QTest::newRow("selected, right of the inner area") << true << QPointF(101, 60) << false << true;
    QTest::newRow("selected, below the inner area") << true << QPointF(50, 106) << false << true;
}

void TestPhotoGrid::cellPress()
{
    QFETCH(bool, selected);
    QFETCH(QPointF, point);
    QFETCH(bool, rightButton);
    QFETCH(bool, selectedAfter);

    PHOTO_DATA *record = m_source->record(selected);
    PHOTO_INFO *info = record->pPhotoInfo;
    // The second, unticked record keeps the day at SomeChecked when only the first cell ends up
    // selected.
    showGrid({{QStringLiteral("2019-05-01"), {record, m_source->record(false)}}});
    ImageGraphicsItem *cell = m_view->groups().first()->allImages().first();
    QSignalSpy spy(m_view.get(), &ImageListGraphicsView::selectionChanged);

    click(cell, point, rightButton ? Qt::RightButton : Qt::LeftButton);

    QCOMPARE(cell->isSelected(), selectedAfter);
    QCOMPARE(record->bChecked, selectedAfter);
    QCOMPARE(info->bIsChecked, selectedAfter);
    // A signal comes only when the press actually changes the cell's selection.
    QCOMPARE(spy.count(), selected == selectedAfter ? 0 : 1);
    QCOMPARE(m_view->groups().first()->checkState(),
             int(selectedAfter ? ImageGraphicsGroup::SomeChecked : ImageGraphicsGroup::NoneChecked));
    QCOMPARE(m_view->selectedItemsCount(), selectedAfter ? 1 : 0);
}

void TestPhotoGrid::headerPress_data()
{
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("changes");
    QTest::addColumn<int>("stateAfter");

    // The rows show the header's box answering only inside x 13..27 and y 9..23. A press on a day
    // that is partly checked selects the whole day.
    const QList<bool> some = {true, false, false};
    QTest::newRow("left bound excluded") << some << QPointF(12, 10) << false << 1;
    QTest::newRow("just inside the left bound") << some << QPointF(13, 10) << true << 2;
    QTest::newRow("just inside the bottom right") << some << QPointF(27, 23) << true << 2;
    QTest::newRow("right bound excluded") << some << QPointF(28, 10) << false << 1;
    QTest::newRow("top bound excluded") << some << QPointF(20, 8) << false << 1;
    QTest::newRow("bottom bound excluded") << some << QPointF(20, 24) << false << 1;
    QTest::newRow("none selected becomes all") << QList<bool>{false, false, false} << QPointF(20, 15) << true << 2;
    QTest::newRow("all selected becomes none") << QList<bool>{true, true, true} << QPointF(20, 15) << true << 0;
}

void TestPhotoGrid::headerPress()
{
    QFETCH(QList<bool>, checked);
    QFETCH(QPointF, point);
    QFETCH(bool, changes);
    QFETCH(int, stateAfter);

    QList<PHOTO_DATA *> records;
    for (bool b : checked) {
        records << m_source->record(b);
    }
    PHOTO_DATA *otherDay = m_source->record(false);
    // The older day is a second group whose record must stay unticked. This shows that a header
    // press touches only its own day.
    showGrid({{QStringLiteral("2019-05-02"), records}, {QStringLiteral("2019-05-01"), {otherDay}}});
    // groups() is newest first, so this is the 2019-05-02 header.
    ImageGraphicsGroup *header = m_view->groups().first();
    QSignalSpy spy(m_view.get(), &ImageListGraphicsView::selectionChanged);

    click(header, point);

    QCOMPARE(spy.count(), changes ? 1 : 0);
    QCOMPARE(header->checkState(), stateAfter);
    if (changes) {
        for (PHOTO_DATA *record : qAsConst(records)) {
            QCOMPARE(record->bChecked, stateAfter == 2);
            QCOMPARE(record->pPhotoInfo->bIsChecked, stateAfter == 2);
        }
        // After the press, the day is either fully checked or fully cleared.
        QCOMPARE(header->checkedCount(), stateAfter == 2 ? records.size() : 0);
    }
    QVERIFY(!otherDay->bChecked);
}

void TestPhotoGrid::selectAllWritesThroughAndKeepsTotals()
{
    const Days days = m_source->days({2, 3});
    QList<PHOTO_DATA *> records;
    // Map order puts the older day's two records before the newer day's three.
    for (const QList<PHOTO_DATA *> &day : days) {
        records += day;
    }
    m_view->loadPhotos(days);
    QSignalSpy spy(m_view.get(), &ImageListGraphicsView::selectionChanged);

    m_view->selectAll(true);
    // Five cells change, but only one signal is emitted.
    QCOMPARE(spy.count(), 1);
    for (PHOTO_DATA *record : qAsConst(records)) {
        QVERIFY(record->bChecked);
        QVERIFY(record->pPhotoInfo->bIsChecked);
    }
    const QList<ImageGraphicsItem *> selected = m_view->selectedItems();
    // Selected items come in display order. The first is the newest day's first record, which
    // days.last() holds because the map is oldest first.
    QCOMPARE(selected.size(), 5);
    // Newest day first, each day in its own order.
    QCOMPARE(selected.first()->data(), days.last().first());
    QCOMPARE(selected.last()->data(), days.first().last());
    quint64 sum = 0;
    for (ImageGraphicsItem *item : selected) {
        sum += item->fileSize();
    }
    // The sizes are 1000 and 1001 for the older day and 1000 to 1002 for the newer one, a sum of
    // 5004.
    QCOMPARE(m_view->getSelectedItemsSize(), sum);
    QCOMPARE(m_view->groups().first()->checkState(), int(ImageGraphicsGroup::AllChecked));

    // One cell cleared by itself, then everything cleared: the totals follow each change.
    m_view->groups().first()->allImages().first()->setSelected(false);
    // The cleared cell is the newest day's first, whose size is 1000 (days() gives 1000 + i). The
    // total therefore drops to 4004.
    QCOMPARE(m_view->selectedItemsCount(), 4);
    QCOMPARE(m_view->getSelectedItemsSize(), sum - 1000);
    QCOMPARE(m_view->groups().first()->checkState(), int(ImageGraphicsGroup::SomeChecked));
    m_view->selectAll(false);
    // Three signals: selectAll(true), the single cell cleared directly, and selectAll(false).
    QCOMPARE(spy.count(), 3);
    QCOMPARE(m_view->selectedItemsCount(), 0);
    QCOMPARE(m_view->getSelectedItemsSize(), quint64(0));
    for (PHOTO_DATA *record : qAsConst(records)) {
        QVERIFY(!record->pPhotoInfo->bIsChecked);
    }
}

void TestPhotoGrid::readOnlyIgnoresClicksButNotKeysOrMenu()
{
    // With this set, the rows below show that mouse presses on cells and headers leave the
    // selection alone. Ctrl+A and the context menu still change it.
    m_view->setForNoSelected(true);
    PHOTO_DATA *checked = m_source->record(true);
    PHOTO_DATA *unchecked = m_source->record(false);
    showGrid({{QStringLiteral("2019-05-01"), {checked, unchecked}}});
    ImageGraphicsGroup *header = m_view->groups().first();
    ImageGraphicsItem *checkedCell = header->allImages().at(0);
    ImageGraphicsItem *uncheckedCell = header->allImages().at(1);

    click(checkedCell, QPointF(50, 60));
    click(uncheckedCell, QPointF(50, 60));
    click(header, QPointF(20, 15));
    QVERIFY(checkedCell->isSelected());
    QVERIFY(!uncheckedCell->isSelected());
    // The cell is selected but, in this mode, its box is not drawn.
    QVERIFY(!checkBoxDrawn(checkedCell));

    QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier);
    // The shortcut writes through to the source record, as in normal mode.
    QVERIFY(unchecked->pPhotoInfo->bIsChecked);
    QCOMPARE(header->checkState(), int(ImageGraphicsGroup::AllChecked));

    contextMenu(at(uncheckedCell, QPointF(50, 60)), QStringLiteral("Cancel All Selections"));
    QVERIFY(!checked->pPhotoInfo->bIsChecked);
    QVERIFY(!unchecked->pPhotoInfo->bIsChecked);

    // The same grid out of read-only mode draws the box of a selected cell.
    m_view->setForNoSelected(false);
    // A fresh one-record load after the mode is switched off, drawn in the same view for
    // comparison.
    m_view->loadPhotos({{QStringLiteral("2019-05-01"), {m_source->record(true)}}});
    QVERIFY(checkBoxDrawn(m_view->groups().first()->allImages().first()));
}

void TestPhotoGrid::controlShiftASelectsAllAndArrowsDoNotScroll()
{
    // Sixty cells make ten rows of 115, which is enough to scroll. The 66 records are counted
    // again below.
    showGrid(m_source->days({60, 6}));
    QSignalSpy spy(m_view.get(), &ImageListGraphicsView::selectionChanged);
    QScrollBar *bar = m_view->verticalScrollBar();
    QVERIFY(bar->maximum() > 200);
    // Starting mid-range means a scroll in either direction would show up.
    bar->setValue(100);

    // Each key is pressed both plain and with Ctrl. None of them may move the view or touch the
    // selection.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Space}) {
        QTest::keyClick(m_view.get(), key);
        QTest::keyClick(m_view.get(), key, Qt::ControlModifier);
    }
    QCOMPARE(bar->value(), 100);
    QCOMPARE(spy.count(), 0);

    QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_view->selectedItemsCount(), 66);
    // With everything already selected, plain A and Shift+A must not emit anything further.
    QTest::keyClick(m_view.get(), Qt::Key_A);
    QTest::keyClick(m_view.get(), Qt::Key_A, Qt::ShiftModifier);
    QCOMPARE(spy.count(), 1);
}

void TestPhotoGrid::contextMenuOnlyOverCells_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QStringList>("menu");
    // Over a cell, the menu offers exactly these two actions in this order.
    const QStringList both = {QStringLiteral("Select All"), QStringLiteral("Cancel All Selections")};
    QTest::newRow("over a cell") << QStringLiteral("cell") << both;
    QTest::newRow("over a header") << QStringLiteral("header") << QStringList();
    QTest::newRow("over empty space") << QStringLiteral("empty") << QStringList();
}

void TestPhotoGrid::contextMenuOnlyOverCells()
{
    QFETCH(QString, where);
    QFETCH(QStringList, menu);

    showGrid(m_source->days({2}));
    ImageGraphicsGroup *header = m_view->groups().first();
    QPoint pos;
    if (where == QLatin1String("cell")) {
        pos = at(header->allImages().first(), QPointF(50, 60));
    } else if (where == QLatin1String("header")) {
        // A point on the header line well to the right of its check box area.
        pos = at(header, QPointF(200, 15));
    } else {
        // One day of two cells fills only part of the first row, so scene (400, 400) lies below
        // every item.
        pos = m_view->mapFromScene(QPointF(400, 400));
    }
    QSignalSpy spy(m_view.get(), &ImageListGraphicsView::selectionChanged);
    // When the menu opens, Select All is triggered, selecting both cells with a single signal.
    QCOMPARE(contextMenu(pos, QStringLiteral("Select All")), menu);
    QCOMPARE(m_view->selectedItemsCount(), menu.isEmpty() ? 0 : 2);
    QCOMPARE(spy.count(), menu.isEmpty() ? 0 : 1);
}

void TestPhotoGrid::scrollToPutsTheDayOnTop()
{
    // Groups run newest first: index 0 is 2019-05-03 with 20 cells, index 1 is 2019-05-02 with 30,
    // and the last is the 4-cell oldest day.
    showGrid(m_source->days({4, 30, 20}));
    const ImageGraphicsGroup *oldest = m_view->groups().last();
    m_view->scrollTo(QStringLiteral("2019-05-02"));
    // After scrolling, the day's header top is the bar value, so the day sits at the top of the
    // viewport.
    QCOMPARE(m_view->verticalScrollBar()->value(), int(m_view->groups().at(1)->y()));
    // An unknown date leaves the bar where the previous call put it.
    m_view->scrollTo(QStringLiteral("2020-01-01"));
    QCOMPARE(m_view->verticalScrollBar()->value(), int(m_view->groups().at(1)->y()));
    QVERIFY(oldest->y() > m_view->groups().at(1)->y());
}

void TestPhotoGrid::badgeWidensByOneDigitPastTenThousand()
{
    m_view->loadPhotos(m_source->days({1}));
    const QFontMetricsF metrics(m_view->groups().first()->headerFont());
    // The same header width, 690, is used for both counts, so only the digit count differs between
    // them.
    const ImageGraphicsGroup::Badge small = ImageGraphicsGroup::badgeGeometry(9999, 690, metrics);
    const ImageGraphicsGroup::Badge large = ImageGraphicsGroup::badgeGeometry(12345, 690, metrics);
    QCOMPARE(large.rect.width() - small.rect.width(), metrics.horizontalAdvance(QLatin1Char('0')));
    // The badge grows leftwards: its right edge stays at 672 + 38 = 710.
    QCOMPARE(large.rect.right(), small.rect.right());
    QCOMPARE(small.rect, QRectF(672, 6, 38, 18));
    // 690 − 3 − 4 − 5 − 5 = 673.
    QCOMPARE(small.textX, 690 - 3 - 4 - 5 - 5);
    // The test expects the extra digit to move the text 9.5 further left, truncated: 663.5 becomes
    // 663.
    QCOMPARE(large.textX, static_cast<int>(690 - 3 - 4 - 5 - 5 - 9.5));
}

void TestPhotoGrid::reloadFreesThePreviousRecords()
{
    // Run under LeakSanitizer: records that the grid did not free show as leaks at exit, and one
    // freed while still shown shows as a use after free.
    const Days first = m_source->days({3, 2}, true);
    // The oldest day's first record, ticked like all of this load.
    PHOTO_DATA *carried = first.first().first();
    m_view->loadPhotos(first);
    // One record from the previous load is carried into the new one. It must survive the old load
    // being dropped and keep its tick.
    m_view->loadPhotos({{QStringLiteral("2019-06-01"), {carried, m_source->record(false)}}});
    QVERIFY(carried->bChecked);
    // Clearing the new cell reaches the carried record's source info, which shows the record is
    // still the live one.
    m_view->groups().first()->allImages().first()->setSelected(false);
    QVERIFY(!carried->pPhotoInfo->bIsChecked);
    // This third load drops the second, carried record included.
    m_view->loadPhotos(m_source->days({2}));
}

void TestPhotoGrid::slicedLoadBuildsTheSameGridFromTheEventLoop()
{
    // The grid is built across several event-loop turns instead of all in one call.
    m_view->setBuildInSlices(true);
    const Days days = m_source->days(manyDays());
    const QList<PHOTO_DATA *> records = tickEveryOther(days);
    quint64 tickedSize = 0;
    for (const PHOTO_DATA *record : records) {
        tickedSize += record->bChecked ? record->nFileSize : 0;
    }
    QSignalSpy spy(m_view.get(), &ImageListGraphicsView::selectionChanged);

    m_view->loadPhotos(days);
    // Straight after the call, part of the grid exists: at least one header but not all 40.
    QVERIFY(m_view->isBuilding());
    QVERIFY(!m_view->groups().isEmpty());
    QVERIFY(m_view->groups().size() < 40);
    // The totals count every record from the start, built or not.
    QCOMPARE(m_view->selectedItemsCount(), 800);
    QCOMPARE(m_view->getSelectedItemsSize(), tickedSize);

    QTRY_VERIFY(!m_view->isBuilding());
    QCOMPARE(m_view->selectedItemsCount(), 800);
    QCOMPARE(m_view->getSelectedItemsSize(), tickedSize);
    // Once per ticked cell and once per day, as a load at once emits.
    QCOMPARE(spy.count(), 800 + 40);

    // The same grid as one built at once.
    PhotoSource otherSource;
    // Never shown and built in one go. Its records are unticked, which does not change the
    // geometry being compared.
    ImageListGraphicsView whole;
    whole.resize(760, 600);
    whole.loadPhotos(otherSource.days(manyDays()));
    QCOMPARE(m_view->scene()->sceneRect(), whole.scene()->sceneRect());
    QCOMPARE(m_view->groups().size(), 40);
    for (int i = 0; i < 40; ++i) {
        const ImageGraphicsGroup *header = m_view->groups().at(i);
        QCOMPARE(header->date(), whole.groups().at(i)->date());
        QCOMPARE(header->pos(), whole.groups().at(i)->pos());
        QCOMPARE(header->imageCount(), 40);
        // Comparing each day's last cell checks that every row was laid out the same way.
        QCOMPARE(header->allImages().last()->pos(), whole.groups().at(i)->allImages().last()->pos());
        // Every other record is ticked and each day starts on an even index, so 20 of each day's
        // 40 are checked.
        QCOMPARE(header->checkedCount(), 20);
        QCOMPARE(header->checkState(), int(ImageGraphicsGroup::SomeChecked));
    }
}

void TestPhotoGrid::selectAllWhileBuilding_data()
{
    QTest::addColumn<bool>("select");
    QTest::newRow("select all") << true;
    QTest::newRow("cancel all") << false;
}

void TestPhotoGrid::selectAllWhileBuilding()
{
    QFETCH(bool, select);
    m_view->setBuildInSlices(true);
    const Days days = m_source->days(manyDays());
    const QList<PHOTO_DATA *> records = tickEveryOther(days);
    // Each day's sizes are 1000 to 1039, summing to 40780, and forty days give 1631200.
    quint64 totalSize = 0;
    for (const PHOTO_DATA *record : records) {
        totalSize += record->nFileSize;
    }
    m_view->loadPhotos(days);
    QVERIFY(m_view->isBuilding());
    QSignalSpy spy(m_view.get(), &ImageListGraphicsView::selectionChanged);

    // Called while most cells are not built yet. The totals and the source records must still
    // cover all 1600 records.
    m_view->selectAll(select);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_view->selectedItemsCount(), select ? records.size() : 0);
    QCOMPARE(m_view->getSelectedItemsSize(), select ? totalSize : quint64(0));
    for (const PHOTO_DATA *record : records) {
        QCOMPARE(record->bChecked, select);
        QCOMPARE(record->pPhotoInfo->bIsChecked, select);
    }

    // The cells built afterwards take the selection from their records.
    QTRY_VERIFY(!m_view->isBuilding());
    QCOMPARE(m_view->groups().size(), 40);
    for (const ImageGraphicsGroup *header : m_view->groups()) {
        // Cells built after the call must read the new tick from their records. A partly ticked
        // day would otherwise show up here.
        QCOMPARE(header->checkState(), int(select ? ImageGraphicsGroup::AllChecked : ImageGraphicsGroup::NoneChecked));
        for (const ImageGraphicsItem *cell : header->allImages()) {
            QCOMPARE(cell->isSelected(), select);
        }
    }
    QCOMPARE(m_view->selectedItemsCount(), select ? records.size() : 0);
    QCOMPARE(m_view->getSelectedItemsSize(), select ? totalSize : quint64(0));
    QCOMPARE(m_view->selectedItems().size(), select ? records.size() : 0);
}

void TestPhotoGrid::emptyOrNewLoadWhileBuildingDropsTheRest_data()
{
    QTest::addColumn<bool>("reload");
    QTest::newRow("emptied") << false;
    QTest::newRow("loaded anew") << true;
}

void TestPhotoGrid::emptyOrNewLoadWhileBuildingDropsTheRest()
{
    // Run under AddressSanitizer: a slice of the first load left to run would build cells of freed
    // records and write their selection into freed source records.
    QFETCH(bool, reload);
    // Kept on the heap so its PHOTO_INFO list can be freed while the first build would still have
    // slices left.
    auto first = std::make_unique<PhotoSource>();
    m_view->setBuildInSlices(true);
    // All 1600 records are ticked, so any of them left counted would show in the totals below.
    m_view->loadPhotos(first->days(manyDays(), true));
    QVERIFY(m_view->isBuilding());

    m_view->loadPhotos(reload ? m_source->days({2, 3}) : Days());
    first.reset();
    // The second load must end the first build at once, whether it is empty or not.
    QVERIFY(!m_view->isBuilding());
    bool later = false;
    // A 50 ms pause lets any leftover slice run before the checks, so stale cells would appear.
    QTimer::singleShot(50, this, [&later] { later = true; });
    QTRY_VERIFY(later);

    QCOMPARE(m_view->groups().size(), reload ? 2 : 0);
    // Two headers and five cells, and nothing else from the first load.
    QCOMPARE(m_view->scene()->items().size(), reload ? 2 + 5 : 0);
    QCOMPARE(m_view->selectedItemsCount(), 0);
    QCOMPARE(m_view->getSelectedItemsSize(), quint64(0));
    m_view->selectAll(true);
    // Only the new load's five cells can be selected.
    QCOMPARE(m_view->selectedItemsCount(), reload ? 5 : 0);
}

void TestPhotoGrid::scrollToADayStillToBuild()
{
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_view->setBuildInSlices(true);
    m_view->loadPhotos(m_source->days(manyDays()));
    QVERIFY(m_view->isBuilding());
    // The count before scrolling, with the build still running.
    const int built = m_view->groups().size();
    QVERIFY(built < 31);

    // The tenth day is the thirty-first header: it is built with those before it, then scrolled to.
    m_view->scrollTo(QStringLiteral("2019-05-10"));
    // groups() is newest first across the days 2019-05-40 down to 2019-05-01, so 2019-05-10 is
    // index 30. Scrolling to it makes the build reach at least that far.
    QVERIFY(m_view->groups().size() >= 31);
    const ImageGraphicsGroup *header = m_view->groups().at(30);
    QCOMPARE(header->date(), QStringLiteral("2019-05-10"));
    // Each day has 40 cells, which in six columns take 7 rows, so a group is 30 + 7 × 115 = 835
    // tall. Thirty groups above it give 25050.
    QCOMPARE(header->y(), 30.0 * (30 + 7 * 115));
    QCOMPARE(m_view->verticalScrollBar()->value(), int(header->y()));
}

void TestPhotoGrid::screenshot()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Five colours, each drawn as a 400 × 300 JPEG with a lighter background and a darker centred
    // circle of radius 100.
    const QList<QColor> colours = {QColor(230, 120, 90), QColor(90, 160, 220), QColor(120, 190, 110),
                                   QColor(240, 200, 80), QColor(170, 110, 200)};
    QStringList paths;
    for (int i = 0; i < colours.size(); ++i) {
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
        const QColor colour = colours[i];
        QVERIFY(WriteJpeg(path, QSize(400, 300), [colour](QPainter &p, const QSize &s) {
            p.fillRect(QRect(QPoint(0, 0), s), colour.lighter(130));
            p.setBrush(colour.darker(120));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPoint(s.width() / 2, s.height() / 2), s.height() / 3, s.height() / 3);
        }));
        paths << path;
    }
    Days days;
    QList<PHOTO_DATA *> today;
    for (int i = 0; i < 8; ++i) {
        // The ticks fall on indexes 0, 3 and 6, so 3 of 8 are checked and the day reads
        // SomeChecked. The five pictures repeat in turn, and the fifth record gets type 1.
        today << m_source->record(i % 3 == 0, 1000, paths[i % paths.size()], i == 4 ? 1 : 0);
    }
    days.insert(QStringLiteral("2019-06-12"), today);
    QList<PHOTO_DATA *> earlier;
    for (int i = 0; i < 14; ++i) {
        // All 14 are ticked, so this day reads AllChecked.
        earlier << m_source->record(true, 1000, paths[(i + 2) % paths.size()]);
    }
    // 2019-06-12 is the newer key, so it is groups().first(), shown on top.
    days.insert(QStringLiteral("2019-05-01"), earlier);
    m_view->resize(760, 560);
    showGrid(days);

    QList<ImageGraphicsItem *> cells = m_view->groups().first()->allImages();
    // The older day's first six cells, one row of six in this layout, are waited on as well as all
    // of today's.
    cells += m_view->groups().last()->allImages().mid(0, 6);
    // The lambda is called again on each retry, so it sees thumbnails as the loader hands them in.
    QTRY_VERIFY([&] {
        for (ImageGraphicsItem *cell : qAsConst(cells)) {
            if (cell->pixmap().isNull()) {
                return false;
            }
        }
        return true;
    }());
    QCOMPARE(m_view->groups().first()->checkState(), int(ImageGraphicsGroup::SomeChecked));
    QCOMPARE(m_view->groups().last()->checkState(), int(ImageGraphicsGroup::AllChecked));
    saveScreenIfAsked(m_view.get(), QStringLiteral("photo-grid.png"));
}

// The test class is declared in this .cpp, so its moc output is included here for Q_OBJECT to
// link.
QTEST_MAIN(TestPhotoGrid)
#include "tst_photogrid.moc"
