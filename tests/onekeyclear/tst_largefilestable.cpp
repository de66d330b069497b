/*
 * Tests ZmCustomWidget, a table model of large-file rows, and CheckBoxDelegate, which paints the
 * tick and thumbnail columns and handles mouse events on the tick box. Rows are loaded by
 * appending ZmCustomModelItem pointers to the vector that dataModel() returns and then passing
 * that vector to updateDate. clear() empties the vector and resets the model. The model tests read
 * data, headerData, flags and setData by role and column. The delegate tests paint into white
 * QImages, then check pixels, QPixmapCache keys and the delegate's ThumbnailReads counter.
 */
#include "CommonControl/CheckBoxDelegate.h"
#include "OneKeyClear/ZmCustomWidget.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

#include <memory>

namespace {
// Every row shares the same format and size text, so only the tick, the thumbnail path and the
// name vary between rows. Once appended, the model holds the item; clearFreesRowsAndResets expects
// the model to free it.
ZmCustomModelItem *row(bool checked, const QString &image, const QString &name)
{
    auto *item = new ZmCustomModelItem;
    item->createModelItem(checked, image, name, QStringLiteral(".MOV"), QStringLiteral("1.00MB"), true);
    return item;
}

// A model with rows named a, b, c ...; the first ticked.
void fill(ZmCustomWidget &model, int count)
{
    QVector<ZmCustomModelItem *> *rows = model.dataModel();
    for (int i = 0; i < count; ++i) {
        // Names come from 'a' + i, so counts above 26 would run past 'z'; the tests use at most 4.
        rows->append(row(i == 0, QString(), QString(QChar('a' + i))));
    }
    model.updateDate(*rows);
}

// True as soon as any pixel in the area is not pure white. The area is inclusive on both ends, so
// QRect(28, 20, 12, 12) covers x 28..39 and y 20..31.
bool drawnIn(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                return true;
            }
        }
    }
    return false;
}

QStyleOptionViewItem cellOption(const QRect &cell)
{
    // Only the rect is set and the state is left at its default, so cells paint as unselected
    // unless a test adds State_Selected.
    QStyleOptionViewItem option;
    option.rect = cell;
    return option;
}
} // namespace

// The large-file table: its model (rows, roles, ticks, header) and the delegate that draws the tick
// and thumbnail columns and flips a tick on a press in the box.
class TestLargeFilesTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void modelPassesTester();
    void dataByRoleAndColumn_data();
    void dataByRoleAndColumn();
    void setDataTicksOnlyOnOne_data();
    void setDataTicksOnlyOnOne();
    void setDataElsewhereChangesNothing_data();
    void setDataElsewhereChangesNothing();
    void headerTexts_data();
    void headerTexts();
    void flagsAreNotCheckable();
    void clearFreesRowsAndResets();

    void pressFlipsInsideBox_data();
    void pressFlipsInsideBox();
    void tickPicturesAreCached();
    void tickBoxAsDarkAsItsPicture_data();
    void tickBoxAsDarkAsItsPicture();
    void thumbnailReadOnce();
    void missingThumbnailDrawsNothing();

private:
    std::unique_ptr<TestDirFixture> m_dir;
};

void TestLargeFilesTable::initTestCase()
{
    InstallFontSubstitutions();
    InitSkinDefaults();
}

void TestLargeFilesTable::init()
{
    // Each test gets a fresh temporary directory, so thumbnail files written by one test cannot be
    // seen by the next.
    m_dir = std::make_unique<TestDirFixture>();
    // Emptying the cache keeps tick pictures stored by an earlier test from satisfying
    // tickPicturesAreCached.
    QPixmapCache::clear();
}

void TestLargeFilesTable::modelPassesTester()
{
    ZmCustomWidget model;
    // Attaching the tester before filling makes it check every later insert, setData and reset for
    // consistency.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    fill(model, 4);
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 5);
    QVERIFY(model.setData(model.index(1, 0), 1, Qt::UserRole));
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    fill(model, 2);
    QCOMPARE(model.rowCount(), 2);
}

void TestLargeFilesTable::dataByRoleAndColumn_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("expected");
    // All five columns report centred alignment.
    const int centre = int(Qt::AlignCenter);
    for (int column = 0; column < 5; ++column) {
        QTest::addRow("alignment, column %d", column) << int(Qt::TextAlignmentRole) << column << QVariant(centre);
    }
    // The tick and thumbnail columns return no display text, because the delegate draws them.
    QTest::newRow("display, tick") << int(Qt::DisplayRole) << 0 << QVariant();
    QTest::newRow("display, thumbnail") << int(Qt::DisplayRole) << 1 << QVariant();
    QTest::newRow("display, name") << int(Qt::DisplayRole) << 2 << QVariant(QStringLiteral("a"));
    QTest::newRow("edit, format") << int(Qt::EditRole) << 3 << QVariant(QStringLiteral(".MOV"));
    QTest::newRow("display, size") << int(Qt::DisplayRole) << 4 << QVariant(QStringLiteral("1.00MB"));
    // In column 0, UserRole reads 2 for a ticked row; in column 1 it gives the thumbnail path.
    QTest::newRow("user, tick of a ticked row") << int(Qt::UserRole) << 0 << QVariant(2);
    QTest::newRow("user, thumbnail") << int(Qt::UserRole) << 1 << QVariant(QStringLiteral("/t/a.png"));
    QTest::newRow("user, name") << int(Qt::UserRole) << 2 << QVariant();
    QTest::newRow("tool tip") << int(Qt::ToolTipRole) << 2 << QVariant();
}

void TestLargeFilesTable::dataByRoleAndColumn()
{
    QFETCH(int, role);
    QFETCH(int, column);
    QFETCH(QVariant, expected);
    ZmCustomWidget model;
    model.dataModel()->append(row(true, QStringLiteral("/t/a.png"), QStringLiteral("a")));
    model.updateDate(*model.dataModel());
    QCOMPARE(model.data(model.index(0, column), role), expected);
    // The unticked state reads 0.
    if (role == Qt::UserRole && column == 0) {
        // bChecked is written directly rather than through setData, so only the read side of
        // data() is under test here.
        model.dataModel()->at(0)->bChecked = false;
        QCOMPARE(model.data(model.index(0, 0), Qt::UserRole), QVariant(0));
    }
}

void TestLargeFilesTable::setDataTicksOnlyOnOne_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("ticked");
    // Only 1 and true tick the row. The value 2, which data() reports for a ticked row, unticks
    // it.
    QTest::newRow("1 ticks") << QVariant(1) << true;
    QTest::newRow("true ticks") << QVariant(true) << true;
    QTest::newRow("2 unticks") << QVariant(2) << false;
    QTest::newRow("0 unticks") << QVariant(0) << false;
    QTest::newRow("false unticks") << QVariant(false) << false;
}

void TestLargeFilesTable::setDataTicksOnlyOnOne()
{
    QFETCH(QVariant, value);
    QFETCH(bool, ticked);
    // Running from both starting states shows that setData sets the tick instead of toggling it,
    // and emits dataChanged once even when the value does not change.
    for (const bool before : {false, true}) {
        ZmCustomWidget model;
        fill(model, 1);
        model.dataModel()->at(0)->bChecked = before;
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(model.setData(model.index(0, 0), value, Qt::UserRole));
        QCOMPARE(model.dataModel()->at(0)->bChecked, ticked);
        QCOMPARE(changed.count(), 1);
    }
}

void TestLargeFilesTable::setDataElsewhereChangesNothing_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    // Columns 1 to 4 reject UserRole, and column 0 rejects the edit and check-state roles. Each
    // rejection returns false, changes nothing and emits no signal.
    for (int column = 1; column < 5; ++column) {
        QTest::addRow("column %d, user role", column) << column << int(Qt::UserRole);
    }
    QTest::newRow("column 0, edit role") << 0 << int(Qt::EditRole);
    QTest::newRow("column 0, check state role") << 0 << int(Qt::CheckStateRole);
}

void TestLargeFilesTable::setDataElsewhereChangesNothing()
{
    QFETCH(int, column);
    QFETCH(int, role);
    ZmCustomWidget model;
    fill(model, 2);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(model.index(1, column), 1, role));
    // fill leaves row 1 unticked, so a stray write of 1 would show up here.
    QVERIFY(!model.dataModel()->at(1)->bChecked);
    QCOMPARE(model.dataModel()->at(1)->strName, QStringLiteral("b"));
    QCOMPARE(changed.count(), 0);
}

void TestLargeFilesTable::headerTexts_data()
{
    QTest::addColumn<int>("section");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QVariant>("expected");
    const int horizontal = Qt::Horizontal;
    // The tick header is an empty QString rather than an invalid QVariant; the userType check in
    // headerTexts tells those two apart.
    QTest::newRow("tick") << 0 << horizontal << QVariant(QString());
    QTest::newRow("thumbnail") << 1 << horizontal << QVariant(QStringLiteral("Thumbnail"));
    QTest::newRow("name") << 2 << horizontal << QVariant(QStringLiteral("Name"));
    QTest::newRow("format") << 3 << horizontal << QVariant(QStringLiteral("Format"));
    QTest::newRow("size") << 4 << horizontal << QVariant(QStringLiteral("Size"));
    QTest::newRow("past the last") << 5 << horizontal << QVariant(QString());
    // Vertical headers number rows from 1 and return an unsigned int.
    QTest::newRow("vertical 0 counts from 1") << 0 << int(Qt::Vertical) << QVariant(uint(1));
}

void TestLargeFilesTable::headerTexts()
{
    QFETCH(int, section);
    QFETCH(int, orientation);
    QFETCH(QVariant, expected);
    ZmCustomWidget model;
    const QVariant text = model.headerData(section, Qt::Orientation(orientation), Qt::DisplayRole);
    QCOMPARE(text, expected);
    // Comparing the types as well makes a value of the right text but the wrong variant type fail.
    QCOMPARE(text.userType(), expected.userType());
}

void TestLargeFilesTable::flagsAreNotCheckable()
{
    ZmCustomWidget model;
    fill(model, 1);
    for (int column = 0; column < 5; ++column) {
        // Neither user-checkable nor editable, so ticks change only through setData and the
        // delegate.
        QCOMPARE(model.flags(model.index(0, column)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    // An invalid index has no flags at all.
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags());
}

void TestLargeFilesTable::clearFreesRowsAndResets()
{
    // LeakSanitizer reports the rows if clear() only forgets them.
    ZmCustomWidget model;
    fill(model, 3);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.clear();
    QCOMPARE(reset.count(), 1);
    QVERIFY(model.dataModel()->isEmpty());
}

void TestLargeFilesTable::pressFlipsInsideBox_data()
{
    QTest::addColumn<QPoint>("offset"); // from the cell's top left
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("flips");
    const int left = Qt::LeftButton;
    const int press = QEvent::MouseButtonPress;
    // The cell sits at x = 48 * column, y = 50, 48 by 50. The press area is the 12 by 12 square at
    // offsets 28..39 and 20..31, and these rows probe its corners and the pixel just past each
    // edge.
    QTest::newRow("first pixel") << QPoint(28, 20) << 0 << left << press << true;
    QTest::newRow("last pixel") << QPoint(39, 31) << 0 << left << press << true;
    QTest::newRow("top right pixel") << QPoint(39, 20) << 0 << left << press << true;
    QTest::newRow("one left of the box") << QPoint(27, 25) << 0 << left << press << false;
    QTest::newRow("one right of the box") << QPoint(40, 25) << 0 << left << press << false;
    QTest::newRow("one above the box") << QPoint(30, 19) << 0 << left << press << false;
    QTest::newRow("one below the box") << QPoint(30, 32) << 0 << left << press << false;
    // A right-button press flips the tick too; the event type decides, not the button.
    QTest::newRow("right button") << QPoint(33, 25) << 0 << int(Qt::RightButton) << press << true;
    QTest::newRow("release") << QPoint(33, 25) << 0 << left << int(QEvent::MouseButtonRelease) << false;
    QTest::newRow("double click") << QPoint(33, 25) << 0 << left << int(QEvent::MouseButtonDblClick) << false;
    // A press inside the box offsets flips nothing in any column but 0.
    for (int column = 1; column < 5; ++column) {
        QTest::addRow("column %d", column) << QPoint(33, 25) << column << left << press << false;
    }
}

void TestLargeFilesTable::pressFlipsInsideBox()
{
    QFETCH(QPoint, offset);
    QFETCH(int, column);
    QFETCH(int, button);
    QFETCH(int, type);
    QFETCH(bool, flips);
    ZmCustomWidget model;
    fill(model, 2);
    CheckBoxDelegate delegate;
    const QRect cell(48 * column, 50, 48, 50);
    // Starting from both states proves a press toggles the tick instead of setting it.
    for (const bool before : {false, true}) {
        model.dataModel()->at(1)->bChecked = before;
        // The button is passed both as the trigger button and as the held buttons.
        QMouseEvent event(QEvent::Type(type), cell.topLeft() + offset, Qt::MouseButton(button), Qt::MouseButton(button),
                          Qt::NoModifier);
        // The return value of editorEvent is not checked; only the rows' tick state is.
        delegate.editorEvent(&event, &model, cellOption(cell), model.index(1, column));
        QCOMPARE(model.dataModel()->at(1)->bChecked, flips ? !before : before);
        // The other row keeps its tick.
        QVERIFY(model.dataModel()->at(0)->bChecked);
    }
}

void TestLargeFilesTable::tickPicturesAreCached()
{
    ZmCustomWidget model;
    fill(model, 2);
    CheckBoxDelegate delegate;
    QImage canvas(200, 100, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    QStyleOptionViewItem option = cellOption(QRect(0, 0, 48, 50));
    // Row 0 is ticked and unselected; row 1 is unticked and painted selected.
    delegate.paint(&painter, option, model.index(0, 0));
    option.state |= QStyle::State_Selected;
    option.rect = QRect(0, 50, 48, 50);
    delegate.paint(&painter, option, model.index(1, 0));
    painter.end();
    QPixmap ticked;
    QPixmap selectedUnticked;
    // The keys read as the selected flag, then the tick value as UserRole reports it: 0.2 for
    // unselected and ticked, 1.0 for selected and unticked.
    QVERIFY(QPixmapCache::find(QStringLiteral("CHECKBOX:0.2"), &ticked));
    QVERIFY(QPixmapCache::find(QStringLiteral("CHECKBOX:1.0"), &selectedUnticked));
    QCOMPARE(ticked.size(), QSize(12, 12));
    // Nothing was painted in the unselected, unticked state, so no picture is cached under that
    // key.
    QVERIFY(!QPixmapCache::find(QStringLiteral("CHECKBOX:0.0"), &ticked));
    // Something was drawn inside each box and nothing outside it.
    QVERIFY(drawnIn(canvas, QRect(28, 20, 12, 12)));
    QVERIFY(drawnIn(canvas, QRect(28, 70, 12, 12)));
    // Pixels just left and right of the row 0 box stay white.
    QCOMPARE(canvas.pixel(27, 25), qRgb(255, 255, 255));
    QCOMPARE(canvas.pixel(41, 25), qRgb(255, 255, 255));
}

void TestLargeFilesTable::tickBoxAsDarkAsItsPicture_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("picture");
    QTest::newRow("unticked") << false << "checkbox2_normal.png";
    QTest::newRow("ticked") << true << "checkbox2_selected.png";
}

// The box drawn in a row keeps the outline of the skin's picture: its darkest pixel is about as dark
// as the picture's own, on the same white ground.
void TestLargeFilesTable::tickBoxAsDarkAsItsPicture()
{
    QFETCH(bool, ticked);
    QFETCH(QString, picture);
    const auto darkest = [](const QImage &image, const QRect &area) {
        // Gray levels run 0 (black) to 255 (white), so the running minimum starts at white.
        int value = 255;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                value = qMin(value, qGray(image.pixel(x, y)));
            }
        }
        return value;
    };
    QImage skin(12, 12, QImage::Format_ARGB32);
    skin.fill(Qt::white);
    {
        QPainter painter(&skin);
        const QImage file(gSkin.GetImagePath() + picture);
        QVERIFY(!file.isNull());
        // The skin picture is scaled into a 12 by 12 white image, so both sides are compared at
        // the same size on the same ground.
        painter.drawImage(skin.rect(), file);
    }
    ZmCustomWidget model;
    model.dataModel()->append(row(ticked, QString(), QStringLiteral("a")));
    model.updateDate(*model.dataModel());
    CheckBoxDelegate delegate;
    QImage canvas(48, 50, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        delegate.paint(&painter, cellOption(QRect(0, 0, 48, 50)), model.index(0, 0));
    }
    // CheckBoxRect gives the box's area within the cell, so pixels outside the box do not count.
    const int drawn = darkest(canvas, CheckBoxDelegate::CheckBoxRect(QRect(0, 0, 48, 50)));
    const int own = darkest(skin, skin.rect());
    // The drawn box may be up to 24 gray levels lighter than the picture's darkest pixel; for
    // example, a picture darkest at 60 allows up to 84.
    QVERIFY2(drawn <= own + 24, qPrintable(QStringLiteral("drawn %1, picture %2").arg(drawn).arg(own)));
}

void TestLargeFilesTable::thumbnailReadOnce()
{
    const QString path = m_dir->filePath(QStringLiteral("red.png"));
    QImage red(96, 80, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(path));
    ZmCustomWidget model;
    // Both rows point at the same file. Across three rounds of painting both rows, the delegate
    // must read it only once.
    model.dataModel()->append(row(false, path, QStringLiteral("a")));
    model.dataModel()->append(row(false, path, QStringLiteral("b")));
    model.updateDate(*model.dataModel());
    CheckBoxDelegate delegate;
    QImage canvas(100, 100, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    for (int round = 0; round < 3; ++round) {
        delegate.paint(&painter, cellOption(QRect(0, 0, 100, 50)), model.index(0, 1));
        delegate.paint(&painter, cellOption(QRect(0, 50, 100, 50)), model.index(1, 1));
    }
    painter.end();
    QCOMPARE(delegate.ThumbnailReads(), 1);
    // Drawn at (x + 26, y + 4), 48 x 41.
    QCOMPARE(canvas.pixel(26, 4), qRgb(255, 0, 0));
    QCOMPARE(canvas.pixel(73, 44), qRgb(255, 0, 0));
    QCOMPARE(canvas.pixel(25, 4), qRgb(255, 255, 255));
    QCOMPARE(canvas.pixel(74, 20), qRgb(255, 255, 255));
    QCOMPARE(canvas.pixel(50, 45), qRgb(255, 255, 255));
}

void TestLargeFilesTable::missingThumbnailDrawsNothing()
{
    ZmCustomWidget model;
    model.dataModel()->append(row(false, QString(), QStringLiteral("a")));
    // One row has an empty path and the other names a file that was never written.
    model.dataModel()->append(row(false, m_dir->filePath(QStringLiteral("gone.png")), QStringLiteral("b")));
    model.updateDate(*model.dataModel());
    CheckBoxDelegate delegate;
    QImage canvas(100, 100, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    delegate.paint(&painter, cellOption(QRect(0, 0, 100, 50)), model.index(0, 1));
    delegate.paint(&painter, cellOption(QRect(0, 50, 100, 50)), model.index(1, 1));
    painter.end();
    QImage white(100, 100, QImage::Format_ARGB32);
    white.fill(Qt::white);
    // Neither row may leave any mark on the canvas.
    QCOMPARE(canvas, white);
    // Two rows without a usable thumbnail still add up to only one counted read.
    QCOMPARE(delegate.ThumbnailReads(), 1);
}

QTEST_MAIN(TestLargeFilesTable)
#include "tst_largefilestable.moc"
