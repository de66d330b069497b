// Drives the photo page of the result browser as the browser does (build, RefreshCheckBoxInit,
// InitData) and checks the day chooser, the grid's days, the select-all box and what reaches the
// records and the browser. With ORLIX_SCREENSHOT_DIR set, the page is saved there as photo-viewer.png.

#include "ScreenShot.h"
#include "ToolkitTestSkin.h"

#include "CommonControl/ZmStyleComboBox.h"
#include "CommonModule/RecordViewers/CImageShowWid.h"
#include "Photos/ImageGraphicsGroup.h"
#include "Photos/ImageGraphicsItem.h"
#include "Photos/ImageListGraphicsView.h"
#include "Photos/PhotoData.h"

#include <QCheckBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Records of the given days in list order; checked[i] is the i-th record's flag (true when short).
QList<PHOTO_INFO> Photos(const QStringList &days, const QList<bool> &checked = {})
{
    // Each record gets a distinct path and a size of 1000 plus its index, so the third record has
    // size 1002; the cell checks in daysInChooserAndGrid compare these per record.
    QList<PHOTO_INFO> list;
    for (int i = 0; i < days.size(); ++i) {
        PHOTO_INFO photo;
        photo.strPath = QStringLiteral("/nonexistent/photo%1.jpg").arg(i);
        photo.strDate = days.at(i);
        photo.llSize = 1000 + i;
        photo.bIsChecked = i < checked.size() ? checked.at(i) : true;
        // Every fourth record (indexes 3, 7, 11, …) gets type 1 and the rest type 0, so the grid's
        // type copy is checked against both values.
        photo.nType = i % 4 == 3 ? 1 : 0;
        list.append(photo);
    }
    return list;
}

// Returns count copies of the day in a row; a count of zero or less gives an empty list.
QStringList Repeat(int count, const QString &day)
{
    QStringList days;
    for (int i = 0; i < count; ++i) {
        days << day;
    }
    return days;
}

// Reads the flags back in list order, which is the form the tests compare against expected flag
// lists after the page has written to the records.
QList<bool> Flags(const QList<PHOTO_INFO> &list)
{
    QList<bool> flags;
    for (const PHOTO_INFO &photo : list) {
        flags.append(photo.bIsChecked);
    }
    return flags;
}

} // namespace

// Each test fills m_list and then calls build, so the page reads records that already exist.
// cleanup tears the page down before the next row or test starts.
class TestPhotoViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void daysInChooserAndGrid_data();
    void daysInChooserAndGrid();
    void boxFollowsTheRecords_data();
    void boxFollowsTheRecords();
    void clearingOneCellWritesTheRecord();
    void partialBoxClickSelectsAll();
    void readOnlyPageStillFollowsTheBrowser();
    void chooserScrollsToTheDay();
    void emptyList();
    void screenshot();

private:
    // Builds the page in a host window as the browser does; the spy records SlotStateChanged.
    void build(int eraseType, bool initialCheck, bool show = true);
    // These lookups run on every call, so they always follow the page made by the latest build;
    // they return null before build has run.
    ImageListGraphicsView *grid() const { return m_page->findChild<ImageListGraphicsView *>("graphicsView"); }
    QCheckBox *box() const { return m_page->findChild<QCheckBox *>("checkBox_selectAll"); }
    ZmStyleComboBox *chooser() const { return m_page->findChild<ZmStyleComboBox *>("comboBox"); }
    QList<ImageGraphicsItem *> cells() const;
    void click(ImageGraphicsItem *cell);

    // The page is handed the address of this list and reads and writes its records in place, so
    // the list has to outlive m_page.
    QList<PHOTO_INFO> m_list;
    // Owns the page through Qt parenting, so resetting it destroys the page as well.
    std::unique_ptr<QWidget> m_host;
    CImageShowWid *m_page = nullptr;
    std::unique_ptr<QSignalSpy> m_spy;
};

void TestPhotoViewer::initTestCase()
{
    SetUpTestSkin();
}

void TestPhotoViewer::cleanup()
{
    // The spy goes first, while the page it watches still exists.
    m_spy.reset();
    m_host.reset();
    // The page was deleted with its host, so only the dangling pointer is cleared here.
    m_page = nullptr;
    // The list is cleared only after the page is gone, because the page holds its address.
    m_list.clear();
}

void TestPhotoViewer::build(int eraseType, bool initialCheck, bool show)
{
    m_host = std::make_unique<QWidget>();
    // The host brings its own white ground, so the page and the screenshot look as they do in the
    // main window.
    m_host->resize(760, 560);
    // The main window's page stack gives every page this ground.
    m_host->setStyleSheet(QStringLiteral("background-color:rgb(255, 255, 255)"));
    auto *layout = new QVBoxLayout(m_host.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // eraseType and the list address go straight to the page; eraseType 0 hides the selection
    // widgets, as readOnlyPageStillFollowsTheBrowser checks.
    m_page = new CImageShowWid(eraseType, &m_list, m_host.get());
    layout->addWidget(m_page);
    // The spy is attached before RefreshCheckBoxInit, so it records every state report made during
    // construction as well as later ones.
    m_spy = std::make_unique<QSignalSpy>(m_page, &CImageShowWid::SlotStateChanged);
    // The order is the browser's: RefreshCheckBoxInit reaches a grid that is still empty, and
    // InitData then fills the grid and settles the box; boxFollowsTheRecords depends on this
    // order.
    m_page->RefreshCheckBoxInit(initialCheck);
    m_page->InitData();
    // With show false the page stays hidden, which is enough for tests that only read state.
    if (show) {
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    }
}

QList<ImageGraphicsItem *> TestPhotoViewer::cells() const
{
    QList<ImageGraphicsItem *> all;
    // Joins the groups' images in group order, so index 1 is the second cell of the first day
    // shown.
    for (ImageGraphicsGroup *group : grid()->groups()) {
        all += group->allImages();
    }
    return all;
}

void TestPhotoViewer::click(ImageGraphicsItem *cell)
{
    // The cell is scrolled into view first, so the mapped viewport point lands inside the
    // viewport.
    grid()->ensureVisible(cell);
    // The point (50, 60) in the cell's own coordinates is mapped through the scene into viewport
    // coordinates for the mouse click.
    const QPoint at = grid()->mapFromScene(cell->mapToScene(QPointF(50, 60)));
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void TestPhotoViewer::daysInChooserAndGrid_data()
{
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("shownDays");
    QTest::addColumn<QList<int>>("counts");

    const QString d3 = QStringLiteral("2024-05-03");
    const QString d1 = QStringLiteral("2024-05-01");
    const QString d0 = QStringLiteral("2024-04-30");
    // Six records over three days, already newest first: the chooser and the grid agree, with
    // groups of 2, 3 and 1.
    QTest::newRow("newest first") << QStringList{d3, d3, d1, d1, d1, d0} << QStringList{d3, d1, d0}
                                  << QStringList{d3, d1, d0} << QList<int>{2, 3, 1};
    // The chooser lists days in order of first appearance (d1, then d3), but the grid shows newest
    // first: d3 with 1 photo, then d1 with 2.
    QTest::newRow("out of day order") << QStringList{d1, d3, d1} << QStringList{d1, d3} << QStringList{d3, d1}
                                      << QList<int>{1, 2};
    // One day with seven photos gives a single group large enough for the five-to-a-row check
    // below.
    QTest::newRow("one day, seven photos") << Repeat(7, d0) << QStringList{d0} << QStringList{d0} << QList<int>{7};
}

void TestPhotoViewer::daysInChooserAndGrid()
{
    QFETCH(QStringList, days);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, shownDays);
    QFETCH(QList<int>, counts);

    m_list = Photos(days);
    build(1, true);

    QStringList items;
    for (int i = 0; i < chooser()->count(); ++i) {
        items << chooser()->itemText(i);
    }
    QCOMPARE(items, chosen);

    QStringList shown;
    QList<int> shownCounts;
    for (ImageGraphicsGroup *group : grid()->groups()) {
        shown << group->date();
        shownCounts << group->imageCount();
    }
    QCOMPARE(shown, shownDays);
    QCOMPARE(shownCounts, counts);

    // Every cell points at its own record in the list, not at a copy, and in list order within a day.
    QList<const PHOTO_INFO *> expected;
    // Expected addresses come from walking the shown days and, within each day, the list in order;
    // qAsConst avoids a detach that would hand the loop copies at other addresses.
    for (const QString &day : shownDays) {
        for (const PHOTO_INFO &photo : qAsConst(m_list)) {
            if (photo.strDate == day) {
                expected << &photo;
            }
        }
    }
    QList<const PHOTO_INFO *> pointed;
    for (ImageGraphicsItem *cell : cells()) {
        pointed << cell->data()->pPhotoInfo;
        // Each cell's own copies of path, type and size must match the record its pointer names.
        QCOMPARE(cell->data()->strPath, cell->data()->pPhotoInfo->strPath);
        QCOMPARE(cell->data()->nType, cell->data()->pPhotoInfo->nType);
        QCOMPARE(cell->data()->nFileSize, quint64(cell->data()->pPhotoInfo->llSize));
    }
    QCOMPARE(pointed, expected);
    // Five cells to a row.
    if (counts.first() >= 6) {
        const QList<ImageGraphicsItem *> first = grid()->groups().first()->allImages();
        // The sixth cell (index 5) starts a second row: it has the same x as the first cell and
        // sits lower than the fifth.
        QCOMPARE(first.at(5)->pos().x(), first.at(0)->pos().x());
        QVERIFY(first.at(5)->pos().y() > first.at(4)->pos().y());
    }
}

void TestPhotoViewer::boxFollowsTheRecords_data()
{
    QTest::addColumn<bool>("initialCheck");
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<int>("state");

    // The final box state follows the records alone: all checked gives Checked even when the
    // initial check was false.
    QTest::newRow("all, box ticked") << true << QList<bool>{true, true, true} << int(Qt::Checked);
    QTest::newRow("all, box clear") << false << QList<bool>{true, true, true} << int(Qt::Checked);
    QTest::newRow("some") << true << QList<bool>{true, false, true} << int(Qt::PartiallyChecked);
    QTest::newRow("none") << true << QList<bool>{false, false, false} << int(Qt::Unchecked);
}

void TestPhotoViewer::boxFollowsTheRecords()
{
    QFETCH(bool, initialCheck);
    QFETCH(QList<bool>, checked);
    QFETCH(int, state);

    const QString day = QStringLiteral("2024-05-01");
    m_list = Photos(Repeat(checked.size(), day), checked);
    build(1, initialCheck, false);

    // RefreshCheckBoxInit ran on the empty grid: no record changed, and the grid's report (0 of 3)
    // set the box clear before InitData brought it to the records.
    QCOMPARE(Flags(m_list), checked);
    // Whatever the initial check, at least one state report was made during the build.
    QVERIFY(!m_spy->isEmpty());
    // With initialCheck true, the empty grid's report of Unchecked must be among the reports; with
    // false the line always passes.
    QVERIFY(m_spy->contains(QList<QVariant>{int(Qt::Unchecked)}) || !initialCheck);
    QCOMPARE(int(box()->checkState()), state);
    // The last report the browser hears matches the box as it stands after InitData.
    QCOMPARE(m_spy->last().at(0).toInt(), state);
}

void TestPhotoViewer::clearingOneCellWritesTheRecord()
{
    m_list = Photos({"2024-05-03", "2024-05-03", "2024-05-01"});
    build(1, true);
    QCOMPARE(box()->checkState(), Qt::Checked);
    // Reports are Qt check states as ints: 2 is Checked, 1 partially checked, 0 Unchecked.
    QCOMPARE(m_spy->last().at(0).toInt(), 2);

    // Records 0 and 1 share the newest day, so the second cell belongs to record 1, the flag
    // expected to clear below.
    ImageGraphicsItem *cell = cells().at(1);
    click(cell);
    // QTRY waits for the selection to change after the click.
    QTRY_VERIFY(!cell->isSelected());
    QCOMPARE(Flags(m_list), (QList<bool>{true, false, true}));
    QCOMPARE(box()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(m_spy->last().at(0).toInt(), 1);

    // A second click on the same cell sets record 1 again, which brings the box and the report
    // back to Checked.
    click(cell);
    QTRY_VERIFY(cell->isSelected());
    QCOMPARE(box()->checkState(), Qt::Checked);
    QCOMPARE(m_spy->last().at(0).toInt(), 2);
}

void TestPhotoViewer::partialBoxClickSelectsAll()
{
    m_list = Photos({"2024-05-03", "2024-05-01", "2024-05-01"}, {true, false, false});
    build(1, true);
    QCOMPARE(box()->checkState(), Qt::PartiallyChecked);

    // From the partial state the first click selects every record instead of clearing them; the
    // second click then clears all of them.
    QTest::mouseClick(box(), Qt::LeftButton, Qt::NoModifier, QPoint(6, box()->height() / 2));
    QCOMPARE(Flags(m_list), (QList<bool>{true, true, true}));
    QCOMPARE(box()->checkState(), Qt::Checked);
    QCOMPARE(m_spy->last().at(0).toInt(), 2);

    QTest::mouseClick(box(), Qt::LeftButton, Qt::NoModifier, QPoint(6, box()->height() / 2));
    QCOMPARE(Flags(m_list), (QList<bool>{false, false, false}));
    QCOMPARE(box()->checkState(), Qt::Unchecked);
    QCOMPARE(m_spy->last().at(0).toInt(), 0);
}

void TestPhotoViewer::readOnlyPageStillFollowsTheBrowser()
{
    m_list = Photos({"2024-05-03", "2024-05-01"});
    // eraseType 0 builds the read-only page, which hides both selection widgets but keeps the grid
    // visible.
    build(0, true);
    QVERIFY(!m_page->findChild<QWidget *>("widget")->isVisible());
    QVERIFY(!m_page->findChild<QWidget *>("widget_2")->isVisible());
    QVERIFY(grid()->isVisible());

    ImageGraphicsItem *cell = cells().first();
    // Neither a click on a cell nor a click inside the first group's area changes a record on the
    // read-only page.
    click(cell);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid()->mapFromScene(grid()->groups().first()->mapToScene(QPointF(20, 16))));
    QCOMPARE(Flags(m_list), (QList<bool>{true, true}));

    // The browser's category box still selects none or all of the grid.
    m_page->slotCheckBoxSelectAll(false);
    QCOMPARE(Flags(m_list), (QList<bool>{false, false}));
    QCOMPARE(m_spy->last().at(0).toInt(), 0);
    m_page->slotCheckBoxSelectAll(true);
    QCOMPARE(Flags(m_list), (QList<bool>{true, true}));
    QCOMPARE(m_spy->last().at(0).toInt(), 2);
}

void TestPhotoViewer::chooserScrollsToTheDay()
{
    // 43 records over three days, enough for the grid to need scrolling.
    QStringList days = Repeat(20, "2024-05-03") + Repeat(20, "2024-05-01") + Repeat(3, "2024-04-30");
    m_list = Photos(days);
    build(1, true);
    QScrollBar *bar = grid()->verticalScrollBar();
    QCOMPARE(bar->value(), 0);

    chooser()->setCurrentIndex(1);
    // The second group's y in the scene is where choosing the second day should scroll to.
    const int middle = int(grid()->groups().at(1)->pos().y());
    QVERIFY(middle > 0);
    // The scroll value is clamped to the bar's maximum when the group lies lower than the bar can
    // reach.
    QCOMPARE(bar->value(), qMin(middle, bar->maximum()));
    chooser()->setCurrentIndex(2);
    QCOMPARE(bar->value(), qMin(int(grid()->groups().at(2)->pos().y()), bar->maximum()));
    // The third day lies below the second, unless both targets are clamped to the maximum.
    QVERIFY(bar->value() > middle || bar->value() == bar->maximum());
    chooser()->setCurrentIndex(0);
    QCOMPARE(bar->value(), 0);
}

void TestPhotoViewer::emptyList()
{
    // m_list stays empty: no days, no groups, and the box still starts Checked.
    build(1, true);
    QCOMPARE(chooser()->count(), 0);
    QVERIFY(grid()->groups().isEmpty());
    QCOMPARE(box()->checkState(), Qt::Checked);
}

void TestPhotoViewer::screenshot()
{
    QStringList days = Repeat(7, "2024-05-03") + Repeat(6, "2024-05-01") + Repeat(2, "2024-04-30");
    QList<bool> checked;
    for (int i = 0; i < days.size(); ++i) {
        // i % 3 != 1 unchecks records 1, 4, 7, 10 and 13, five of fifteen, so the box shows
        // partially checked in the picture.
        checked << (i % 3 != 1);
    }
    m_list = Photos(days, checked);
    build(1, true);
    QCOMPARE(box()->checkState(), Qt::PartiallyChecked);
    // The picture is written only when the directory variable is set; otherwise the test only
    // checks the state.
    saveScreenIfAsked(m_host.get(), QStringLiteral("photo-viewer.png"));
}

QTEST_MAIN(TestPhotoViewer)
#include "tst_photoviewer.moc"
