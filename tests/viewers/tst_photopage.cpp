// The photo viewer page: its tiles (thumbnail, stand-in pictures, badge, selection by click), its
// day groups (batches of tiles, the group box and the records without tiles) and the page (day keys,
// the combo box, loading in steps as the user scrolls, the three levels of boxes and the signal to
// the result browser). With ORLIX_SCREENSHOT_DIR set, a partly ticked day is saved as photo-viewer.png.

#include "ScreenShot.h"
#include "ToolkitTestSkin.h"

#include "CommonControl/ZmStyleComboBox.h"
#include "CommonControl/ZmStyleScrollArea.h"
#include "CommonModule/RecordViewers/EraseImageControls.h"
#include "CommonModule/RecordViewers/ImagePreviewControls.h"
#include "CommonModule/RecordViewers/PhotoView.h"
#include "CommonModule/RecordViewers/ZmRecordTableView.h"
#include "CommonModule/RecordViewers/ZmStyleLabel.h"
#include "UI_Framework/CSkin.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QVector>

#include <sys/stat.h>

#include <memory>

namespace {

// The record type these tests use for documents; the tileStandIns rows show that a document's
// picture follows its suffix.
const int kDocument = 100049;

// Scales a skin picture the way the tests expect a tile to: to 100 x 100, ignoring aspect ratio,
// fast transform, in ARGB32, so it can be compared with a tile's pixmap pixel for pixel.
QImage Shown(const QString &skinName)
{
    return QImage(gSkin.GetImagePath() + skinName)
        .scaled(100, 100, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

// The label's normal pixmap is the unfaded thumbnail; ShownOf below is what the label paints now,
// which the tests expect at alpha 56 once a tile is selected and 255 otherwise.
QImage NormalOf(EraseImageControls *tile)
{
    return tile->findChild<ZmStyleLabel *>(QStringLiteral("label"))
        ->normalPixmap()
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QImage ShownOf(EraseImageControls *tile)
{
    return tile->findChild<ZmStyleLabel *>(QStringLiteral("label"))
        ->pixmap(Qt::ReturnByValue)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QCheckBox *Box(QWidget *w, const char *name)
{
    return w->findChild<QCheckBox *>(QLatin1String(name));
}

// By default a record is ticked, has no path and type 0; the day string is the only key the page
// groups by.
PHOTO_INFO Record(const QString &day, bool checked = true, const QString &path = QString(), int type = 0)
{
    PHOTO_INFO record;
    record.strDate = day;
    record.bIsChecked = checked;
    record.strPath = path;
    record.nType = type;
    return record;
}

// Builds count ticked records of one day with no file, enough for tests that count tiles and
// flags.
QList<PHOTO_INFO> Day(const QString &day, int count)
{
    QList<PHOTO_INFO> list;
    for (int i = 0; i < count; ++i) {
        list.append(Record(day));
    }
    return list;
}

// bHasTile is set by the page on each record that has a tile, so this count shows how far loading
// has reached.
int TilesMade(const QList<PHOTO_INFO> &list)
{
    return int(std::count_if(list.begin(), list.end(), [](const PHOTO_INFO &r) { return r.bHasTile; }));
}

// A 400 x 200 picture: red left half, blue right half.
QString TwoColourPicture(const QTemporaryDir &dir)
{
    // Halves of different colours make a stretch visible: at 100 x 100 each 200 px half becomes 50
    // px, so x 25 is red and x 75 is blue.
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 200; ++y) {
        for (int x = 200; x < 400; ++x) {
            image.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    // Each call writes the same file name, so later calls overwrite the same picture.
    const QString path = dir.filePath(QStringLiteral("two.png"));
    image.save(path);
    return path;
}

} // namespace

class TestPhotoPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tileStandIns_data();
    void tileStandIns();
    void tileStretchesAndFades();
    void documentNameShownLiterally();
    void tileFifoShowsStandIn();
    void tileDocumentName();
    void tileClicks();
    void tileEraseTypeZeroInert();
    void tileHoverFrame();
    void groupGrid_data();
    void groupGrid();
    void groupBatches();
    void groupUncheckReachesRecordsWithoutTiles();
    void tilesTakeTheirRecordsFlags_data();
    void tilesTakeTheirRecordsFlags();
    void boxesCountRecordsWithoutTiles();
    void clicksReportTheRecordsTheyChanged();
    void rereadFollowsRecordsWrittenElsewhere();
    void scrollAreaOutline();
    void dayKeys_data();
    void dayKeys();
    void comboOrderAndEmptyPage();
    void firstFillStopsAtThirty();
    void scrollThresholds();
    void scrollReachesEveryRecord_data();
    void scrollReachesEveryRecord();
    void dayPick();
    void selectAllThenOneGroup();
    void accountIndexFilter();
    void eraseTypeZeroPage();
    void dayGroupsInTheBrowserPane_data();
    void dayGroupsInTheBrowserPane();
    void screenshot();

private:
    // One directory serves every test; files written in it are named per test, apart from two.png,
    // which each call rewrites.
    QTemporaryDir m_dir;
};

void TestPhotoPage::initTestCase()
{
    SetUpTestSkin();
    QVERIFY(m_dir.isValid());
}

void TestPhotoPage::tileStandIns_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("badge");
    // Only type 1 gets a badge when its file is missing; type 43 also shows the video picture but
    // with no badge.
    QTest::newRow("photo") << 0 << QString() << "default_photo.png" << false;
    QTest::newRow("photo 3") << 3 << QString() << "default_photo.png" << false;
    QTest::newRow("video") << 1 << QString() << "default_video.png" << true;
    QTest::newRow("video 43") << 43 << QString() << "default_video.png" << false;
    QTest::newRow("audio") << 34 << QString() << "default_audio.png" << false;
    QTest::newRow("other kind") << 7 << QString() << QString() << false;
    // The document rows expect the suffix to match without regard to case ("PPTX"), "pdfzip" to
    // get the pdf picture rather than the zip one, and "txt" to get no picture.
    QTest::newRow("PPTX") << kDocument << "PPTX"
                          << "default_ppt.png" << false;
    QTest::newRow("txt") << kDocument << "txt" << QString() << false;
    QTest::newRow("pdfzip") << kDocument << "pdfzip"
                            << "default_pdf.png" << false;
    QTest::newRow("docx") << kDocument << "docx"
                          << "default_word.png" << false;
    QTest::newRow("xls") << kDocument << "xls"
                         << "default_excel.png" << false;
    QTest::newRow("zip") << kDocument << "zip"
                         << "default_zip.png" << false;
}

void TestPhotoPage::tileStandIns()
{
    QFETCH(int, type);
    QFETCH(QString, suffix);
    QFETCH(QString, picture);
    QFETCH(bool, badge);
    // A document names a real picture: documents never show their file.
    const QString path = type == kDocument ? TwoColourPicture(m_dir) : m_dir.filePath(QStringLiteral("missing.jpg"));
    PHOTO_INFO record = Record(QStringLiteral("2024-03-01"), true, path, type);
    record.strSuffix = suffix;
    record.strName = QStringLiteral("a");
    EraseImageControls tile(&record, 1);
    tile.initPhotoData();
    tile.loadPhoto();
    // An empty picture column means the tile is expected to have no normal pixmap at all.
    if (picture.isEmpty()) {
        QVERIFY(NormalOf(&tile).isNull());
    } else {
        QVERIFY(!Shown(picture).isNull());
        QCOMPARE(NormalOf(&tile), Shown(picture));
    }
    const QLabel *badgeLabel = tile.findChild<QLabel *>(QStringLiteral("label_2"));
    // The badge counts as shown when "label_2" holds a pixmap.
    QCOMPARE(!badgeLabel->pixmap(Qt::ReturnByValue).isNull(), badge);
}

// A document's name from the device is shown and tipped on its badge exactly as written.
void TestPhotoPage::documentNameShownLiterally()
{
    PHOTO_INFO record = Record(QStringLiteral("2024-03-01"), true, TwoColourPicture(m_dir), kDocument);
    record.strSuffix = QStringLiteral("pdf");
    // The name is an HTML image tag: the badge must show it as plain text, and the tooltip, parsed
    // back as HTML, must give the same characters, so the tag is escaped and never rendered.
    record.strName = QStringLiteral("<img src=\"/dev/zero\">");
    EraseImageControls tile(&record, 1);
    tile.initPhotoData();
    const QLabel *badge = tile.findChild<QLabel *>(QStringLiteral("label_2"));
    QCOMPARE(badge->textFormat(), Qt::PlainText);
    QTextDocument tip;
    tip.setHtml(badge->toolTip());
    QCOMPARE(tip.toPlainText(), record.strName);
}

void TestPhotoPage::tileStretchesAndFades()
{
    // Type 1 with a real file: the 400 x 200 picture is stretched to 100 x 100, so x 25 on row 50
    // is red and x 75 on row 10 is blue.
    PHOTO_INFO record = Record(QStringLiteral("2024-03-01"), true, TwoColourPicture(m_dir), 1);
    EraseImageControls tile(&record, 1);
    tile.initPhotoData();
    tile.loadPhoto();
    const QImage normal = NormalOf(&tile);
    QCOMPARE(normal.size(), QSize(100, 100));
    QCOMPARE(normal.pixelColor(25, 50), QColor(Qt::red));
    QCOMPARE(normal.pixelColor(75, 10), QColor(Qt::blue));
    // A loaded video keeps its own picture and gets the badge.
    QVERIFY(!tile.findChild<QLabel *>(QStringLiteral("label_2"))->pixmap(Qt::ReturnByValue).isNull());
    // The record is ticked, so the painted thumbnail is faded to alpha 56 at the corners and the
    // centre alike.
    const QImage faded = ShownOf(&tile);
    for (const QPoint &p : {QPoint(0, 0), QPoint(25, 50), QPoint(99, 99)}) {
        QCOMPARE(qAlpha(faded.pixel(p)), 56);
    }
}

void TestPhotoPage::tileFifoShowsStandIn()
{
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.jpg"));
    // mkfifo returns 0 on success; reading from a FIFO waits for a writer, so the tile is expected
    // to give the photo skin picture without opening it.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    PHOTO_INFO record = Record(QStringLiteral("2024-03-01"), true, fifo, 0);
    EraseImageControls tile(&record, 1);
    tile.initPhotoData(); // would block here on opening the FIFO
    QCOMPARE(NormalOf(&tile), Shown(QStringLiteral("default_photo.png")));
}

void TestPhotoPage::tileDocumentName()
{
    // Grows a run of 'a' to the longest that stays under 50 px in eFont11; the long name adds
    // eight more characters and ".pdf", which puts it past the 55 px elide width.
    const QFontMetrics metrics(gSkin.GetFontStyle(CSkin::eFont11));
    QString shortName = QStringLiteral("a");
    while (metrics.horizontalAdvance(shortName + QLatin1Char('a')) < 50) {
        shortName += QLatin1Char('a');
    }
    const QString longName = shortName + QStringLiteral("aaaaaaaa.pdf");
    for (const QString &name : {shortName, longName}) {
        PHOTO_INFO record = Record(QStringLiteral("2024-03-01"), true, QString(), kDocument);
        record.strName = name;
        record.strSuffix = QStringLiteral("pdf");
        EraseImageControls tile(&record, 1);
        tile.initPhotoData();
        const QLabel *label = tile.findChild<QLabel *>(QStringLiteral("label_2"));
        // Both names keep their full text in the tooltip, and the label keeps a fixed 60 x 15 size
        // whatever the name's length.
        QCOMPARE(label->toolTip(), PlainToolTip(name));
        QCOMPARE(label->size(), QSize(60, 15));
        if (name == shortName) {
            QCOMPARE(label->text(), name);
        } else {
            QCOMPARE(label->text(), metrics.elidedText(name, Qt::ElideRight, 55));
            QVERIFY(label->text().endsWith(QChar(0x2026)));
        }
    }
}

void TestPhotoPage::tileClicks()
{
    // The tile starts unticked: box hidden and thumbnail at full alpha 255.
    PHOTO_INFO record = Record(QStringLiteral("2024-03-01"), false, TwoColourPicture(m_dir), 0);
    EraseImageControls tile(&record, 1);
    tile.initPhotoData();
    tile.loadPhoto();
    tile.show();
    QSignalSpy changed(&tile, &EraseImageControls::onCheckBoxStateChange);
    auto *label = tile.findChild<ZmStyleLabel *>(QStringLiteral("label"));
    auto *box = tile.findChild<QCheckBox *>(QStringLiteral("checkBox"));
    QVERIFY(!box->isVisible());
    QCOMPARE(qAlpha(ShownOf(&tile).pixel(50, 50)), 255);

    // Right and middle clicks change nothing and emit nothing.
    QTest::mouseClick(label, Qt::RightButton);
    QTest::mouseClick(label, Qt::MiddleButton);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!record.bIsChecked);

    // A left click ticks the record, shows the box, fades the thumbnail to alpha 56 and emits
    // once.
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(record.bIsChecked);
    QVERIFY(box->isVisible());
    QVERIFY(box->isChecked());
    QCOMPARE(qAlpha(ShownOf(&tile).pixel(50, 50)), 56);
    QCOMPARE(changed.count(), 1);

    // Clicking at 10,10 lands on the box itself; unticking hides the box again and restores alpha
    // 255.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(!record.bIsChecked);
    QVERIFY(!box->isVisible());
    QCOMPARE(qAlpha(ShownOf(&tile).pixel(50, 50)), 255);
    QCOMPARE(changed.count(), 2);

    // A further click on the thumbnail selects again: the label follows the box's change.
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(record.bIsChecked);
    QCOMPARE(changed.count(), 3);

    // SetCheckBoxStatus sets the state without emitting, so the count stays at 3 after two calls.
    tile.SetCheckBoxStatus(false);
    tile.SetCheckBoxStatus(true);
    QCOMPARE(changed.count(), 3);
    QVERIFY(record.bIsChecked);
    QVERIFY(tile.getCheckboxState());
}

void TestPhotoPage::tileEraseTypeZeroInert()
{
    PHOTO_INFO record = Record(QStringLiteral("2024-03-01"), true, TwoColourPicture(m_dir), 0);
    // Erase type 0: clicks neither emit nor change the record or the picture, and the box stays
    // hidden.
    EraseImageControls tile(&record, 0);
    tile.initPhotoData();
    tile.loadPhoto();
    tile.show();
    QSignalSpy changed(&tile, &EraseImageControls::onCheckBoxStateChange);
    const QImage before = ShownOf(&tile);
    auto *box = tile.findChild<QCheckBox *>(QStringLiteral("checkBox"));
    QTest::mouseClick(tile.findChild<ZmStyleLabel *>(QStringLiteral("label")), Qt::LeftButton);
    QCOMPARE(changed.count(), 0);
    QVERIFY(record.bIsChecked);
    QCOMPARE(ShownOf(&tile), before);
    QVERIFY(!box->isVisible());
    // SetCheckBoxStatus still writes the record's flag here, while the picture and the box stay as
    // they were.
    tile.SetCheckBoxStatus(false);
    QVERIFY(!record.bIsChecked);
    QCOMPARE(ShownOf(&tile), before);
    QVERIFY(!box->isVisible());
}

void TestPhotoPage::tileHoverFrame()
{
    // A selected tile: its faded thumbnail lets the frame beneath it show.
    PHOTO_INFO record = Record(QStringLiteral("2024-03-01"), true, TwoColourPicture(m_dir), 0);
    EraseImageControls tile(&record, 1);
    // A white background makes a coloured frame measurable; blueAt gives blue minus red at a point
    // of the grabbed tile.
    tile.setStyleSheet(QStringLiteral("EraseImageControls{background: white;}"));
    tile.initPhotoData();
    tile.loadPhoto();
    auto *label = tile.findChild<ZmStyleLabel *>(QStringLiteral("label"));
    const auto blueAt = [&tile](const QPoint &p) {
        const QColor c = tile.grab().toImage().pixelColor(p);
        return c.blue() - c.red();
    };
    // Point 0,50 lies on the thumbnail's red half, so the value before hovering is low.
    const int before = blueAt(QPoint(0, 50));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(label, &enter);
    // On Enter the blue excess rises by more than 100 at 0,50 and passes 100 at 99,99; Leave must
    // give back exactly the value from before.
    QVERIFY(blueAt(QPoint(0, 50)) > before + 100);
    QVERIFY(blueAt(QPoint(99, 99)) > 100);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    QCOMPARE(blueAt(QPoint(0, 50)), before);
}

void TestPhotoPage::groupGrid_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("spacer");
    QTest::addColumn<QString>("countText");
    // One and three tiles fit one row, followed by a spacer and a right margin of 20; seven tiles
    // need two rows and get neither.
    QTest::newRow("1 tile") << 1 << 1 << true << "1 item";
    QTest::newRow("3 tiles") << 3 << 1 << true << "3 items";
    QTest::newRow("7 tiles") << 7 << 2 << false << "7 items";
}

void TestPhotoPage::groupGrid()
{
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(bool, spacer);
    QFETCH(QString, countText);
    const QString day = QStringLiteral("2024-03-01");
    QList<PHOTO_INFO> list = Day(day, count);
    ImagePreviewControls group(&list, day, count, 1, nullptr);
    QCOMPARE(group.findChild<QLabel *>(QStringLiteral("label_DateNum"))->text(), countText);
    // initData(0, 0) returns -1 and makes no tile; initData(0, 30) returns the number of tiles
    // made, here every record of the day.
    QCOMPARE(group.initData(0, 0), -1);
    QCOMPARE(TilesMade(list), 0);
    QCOMPARE(group.initData(0, 30), count);
    QVERIFY(group.loadFinshed());
    auto *grid = group.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    int tileRows = 0;
    // Counts grid rows whose first column holds a tile.
    for (int row = 0; row < grid->rowCount(); ++row) {
        auto *item = grid->itemAtPosition(row, 0);
        tileRows += item != nullptr && qobject_cast<EraseImageControls *>(item->widget()) ? 1 : 0;
    }
    QCOMPARE(tileRows, rows);
    // The spacer is expected in row 0 right after the last tile of a single row.
    QLayoutItem *after = grid->itemAtPosition(0, count);
    QCOMPARE(after != nullptr && after->spacerItem() != nullptr, spacer);
    QCOMPARE(grid->contentsMargins(), spacer ? QMargins(10, 10, 20, 0) : QMargins(10, 10, 0, 0));
}

void TestPhotoPage::groupBatches()
{
    const QString day = QStringLiteral("2024-03-01");
    // Four records of another day come first, so the group must find its own day's records further
    // down the shared list.
    QList<PHOTO_INFO> list = Day(QStringLiteral("2024-02-01"), 4) + Day(day, 50);
    ImagePreviewControls group(&list, day, 50, 1, nullptr);
    // Batches of 30 then 20 build all 50 tiles; a further call makes 0.
    QCOMPARE(group.initData(0, 30), 30);
    QCOMPARE(group.tiles().size(), 30);
    QVERIFY(!group.loadFinshed());
    QCOMPARE(group.initData(0, 20), 20);
    QCOMPARE(group.tiles().size(), 50);
    QVERIFY(group.loadFinshed());
    QCOMPARE(TilesMade(list), 50);
    QCOMPARE(group.initData(0, 20), 0);
}

void TestPhotoPage::groupUncheckReachesRecordsWithoutTiles()
{
    const QString day = QStringLiteral("2024-03-01");
    QList<PHOTO_INFO> list = Day(day, 50);
    ImagePreviewControls group(&list, day, 50, 1, nullptr);
    group.initData(0, 30);
    // Clicking at 6,15 lands on the group box; unticking it clears all 50 records, including the
    // 20 that have no tile yet.
    QTest::mouseClick(Box(&group, "checkBox_Date"), Qt::LeftButton, {}, QPoint(6, 15));
    QCOMPARE(group.getPreviewControlCheckBoxStates(), int(Qt::Unchecked));
    for (const PHOTO_INFO &record : qAsConst(list)) {
        QVERIFY(!record.bIsChecked);
    }
    // The second batch is made after the uncheck, and its tiles take the cleared flags.
    group.initData(0, 20);
    for (EraseImageControls *tile : group.tiles()) {
        QVERIFY(!tile->getCheckboxState());
    }
    QCOMPARE(group.getPreviewControlCheckBoxStates(), int(Qt::Unchecked));
}

void TestPhotoPage::tilesTakeTheirRecordsFlags_data()
{
    QTest::addColumn<QList<int>>("cleared"); // records cleared before the group is made
    QTest::addColumn<int>("clickedTile");    // a tile of the first batch clicked before the second; -1 none
    QTest::newRow("cleared in the first batch") << QList<int>{3} << -1;
    QTest::newRow("cleared in the later batch") << QList<int>{40, 49} << -1;
    QTest::newRow("later batch, group made partial by a click") << QList<int>{35} << 0;
    // Clears all 50 records, so every tile is made unticked.
    QTest::newRow("every record cleared") << [] {
        QList<int> all;
        for (int i = 0; i < 50; ++i) {
            all << i;
        }
        return all;
    }() << -1;
}

// A tile shows its record's flag as it is when the tile is made, in the first batch and in later
// ones alike, whatever the group's box shows then: a record cleared elsewhere stays cleared.
void TestPhotoPage::tilesTakeTheirRecordsFlags()
{
    QFETCH(QList<int>, cleared);
    QFETCH(int, clickedTile);
    const QString day = QStringLiteral("2024-03-01");
    QList<PHOTO_INFO> list = Day(day, 50);
    // Flags are cleared and recorded before the group exists, so they cannot come from the group's
    // box.
    for (int position : cleared) {
        list[position].bIsChecked = false;
    }
    QList<bool> expected;
    for (const PHOTO_INFO &record : qAsConst(list)) {
        expected << record.bIsChecked;
    }
    ImagePreviewControls group(&list, day, 50, 1, nullptr);
    group.show();
    group.initData(0, 30);
    // Flipping one tile of the first batch makes the group partial before the second batch is
    // made.
    if (clickedTile >= 0) {
        QTest::mouseClick(group.tiles().at(clickedTile)->findChild<ZmStyleLabel *>(QStringLiteral("label")),
                          Qt::LeftButton);
        expected[clickedTile] = !expected.at(clickedTile);
    }
    group.initData(0, 20);
    QCOMPARE(group.tiles().size(), 50);
    for (int i = 0; i < 50; ++i) {
        QCOMPARE(list.at(i).bIsChecked, expected.at(i));
        QCOMPARE(group.tiles().at(i)->getCheckboxState(), expected.at(i));
    }
    // The expected group state follows from the ticked count: 0 gives Unchecked, 50 gives Checked,
    // any other gives PartiallyChecked.
    const int ticked = int(std::count(expected.begin(), expected.end(), true));
    QCOMPARE(group.getPreviewControlCheckBoxStates(),
             int(ticked == 0        ? Qt::Unchecked
                     : ticked == 50 ? Qt::Checked
                                    : Qt::PartiallyChecked));
}

// A day group's box and the page's boxes count every record by its flag, before any tile of it is
// made; making the page writes no flag.
void TestPhotoPage::boxesCountRecordsWithoutTiles()
{
    // 45 + 5 records: the first fill makes 30 tiles of the first day, so record 44 and the whole
    // second day get none.
    QList<PHOTO_INFO> list = Day(QStringLiteral("2024-03-04"), 45) + Day(QStringLiteral("2024-03-01"), 5);
    // Past the first fill of 30 tiles: no tile of these is made with the page.
    list[44].bIsChecked = false;
    for (int i = 45; i < 50; ++i) {
        list[i].bIsChecked = false;
    }
    PhotoView view(1, &list);
    view.show();
    QVERIFY(!list.at(44).bHasTile);
    // The first day is partial because of record 44 alone, the second is unchecked, and both page
    // boxes read partial.
    QCOMPARE(view.groups().at(0)->getPreviewControlCheckBoxStates(), int(Qt::PartiallyChecked));
    QCOMPARE(view.groups().at(1)->getPreviewControlCheckBoxStates(), int(Qt::Unchecked));
    QCOMPARE(Box(&view, "checkBox_selectAll")->checkState(), Qt::PartiallyChecked);
    QCOMPARE(Box(&view, "checkBox_currentDatePhoto")->checkState(), Qt::PartiallyChecked);
    // Exactly the six records cleared above are unticked, so building the page wrote no flag.
    QCOMPARE(int(std::count_if(list.begin(), list.end(), [](const PHOTO_INFO &r) { return !r.bIsChecked; })), 6);
}

// A tile, a day group, the shown days' box and Select All each name the records whose flag they
// changed, and only those.
void TestPhotoPage::clicksReportTheRecordsTheyChanged()
{
    QList<PHOTO_INFO> list = Day(QStringLiteral("2024-03-04"), 6) + Day(QStringLiteral("2024-03-01"), 4);
    PhotoView view(1, &list);
    view.show();
    QSignalSpy changed(&view, &PhotoView::recordsChanged);
    // Sorts the record positions carried by the last recordsChanged, so the comparisons below do
    // not depend on their order.
    const auto last = [&changed] {
        QVector<int> positions = changed.last().first().value<QVector<int>>();
        std::sort(positions.begin(), positions.end());
        return positions;
    };
    // Clicking tile 2 unticks record 2 and reports only position 2.
    QTest::mouseClick(view.groups().at(0)->tiles().at(2)->findChild<ZmStyleLabel *>(QStringLiteral("label")),
                      Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(last(), QVector<int>{2});
    QVERIFY(!list.at(2).bIsChecked);

    QCheckBox *first = Box(view.groups().at(0), "checkBox_Date");
    QCOMPARE(first->checkState(), Qt::PartiallyChecked);
    // The partial group box becomes Checked and reports only record 2, the one record of its day
    // it changed.
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(6, first->height() / 2));
    QCOMPARE(first->checkState(), Qt::Checked);
    QCOMPARE(last(), QVector<int>{2});

    QCheckBox *selectAll = Box(&view, "checkBox_selectAll");
    // Select All goes from Checked to Unchecked and reports all ten positions.
    QTest::mouseClick(selectAll, Qt::LeftButton, {}, QPoint(6, selectAll->height() / 2));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(last(), (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    auto *combo = view.findChild<ZmStyleComboBox *>(QStringLiteral("comboBox"));
    // Index 0 is "All Files", so index 2 shows the second day only; its box then changes records 6
    // to 9 and leaves Select All partial.
    combo->setCurrentIndex(2);
    QCheckBox *shownDays = Box(&view, "checkBox_currentDatePhoto");
    QTest::mouseClick(shownDays, Qt::LeftButton, {}, QPoint(6, shownDays->height() / 2));
    QCOMPARE(last(), (QVector<int>{6, 7, 8, 9}));
    QCOMPARE(selectAll->checkState(), Qt::PartiallyChecked);

    // The browser's category box writes the records itself: the page reports no change of them.
    view.receiveLeftCheckBoxState(true);
    QCOMPARE(changed.count(), 4);
}

// Records written by someone else (the same file ticked in its chat) show on the tiles and the
// boxes once the page reads them again, and nothing goes back to the browser.
void TestPhotoPage::rereadFollowsRecordsWrittenElsewhere()
{
    // 40 + 3 records: the first fill makes 30 tiles of the first day, so record 39 has none.
    QList<PHOTO_INFO> list = Day(QStringLiteral("2024-03-04"), 40) + Day(QStringLiteral("2024-03-01"), 3);
    PhotoView view(1, &list);
    view.show();
    QSignalSpy reports(&view, QOverload<int>::of(&PhotoView::checkCheckSignal));
    QSignalSpy changed(&view, &PhotoView::recordsChanged);
    list[1].bIsChecked = false;
    list[39].bIsChecked = false; // no tile yet
    for (int i = 40; i < 43; ++i) {
        list[i].bIsChecked = false;
    }
    // Flags are written straight into the list; RereadRecords has the tiles and all the boxes
    // follow them without emitting either signal.
    view.RereadRecords();
    QVERIFY(!view.groups().at(0)->tiles().at(1)->getCheckboxState());
    QVERIFY(view.groups().at(0)->tiles().at(0)->getCheckboxState());
    QCOMPARE(view.groups().at(0)->getPreviewControlCheckBoxStates(), int(Qt::PartiallyChecked));
    QCOMPARE(view.groups().at(1)->getPreviewControlCheckBoxStates(), int(Qt::Unchecked));
    QCOMPARE(Box(&view, "checkBox_selectAll")->checkState(), Qt::PartiallyChecked);
    QCOMPARE(reports.count(), 0);
    QCOMPARE(changed.count(), 0);
    // A scroll to -270 loads the next batch, and tile 39 is made with its flag already cleared.
    emit view.findChild<ZmStyleScrollArea *>()->signalScrollPoint(0, -270);
    QVERIFY(list.at(39).bHasTile);
    QVERIFY(!list.at(39).bIsChecked);
    QVERIFY(!view.groups().at(0)->tiles().at(39)->getCheckboxState());
}

void TestPhotoPage::scrollAreaOutline()
{
    ImagePreviewScrollAreaStyle frame;
    frame.setStyleSheet(QStringLiteral("background: white;"));
    frame.resize(200, 100);
    const QImage image = frame.grab().toImage();
    const QColor line(238, 238, 238);
    // The 238 grey is expected at the four corners and the middle of the bottom edge, but not in
    // the middle of the area.
    for (const QPoint &p : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 99), QPoint(199, 99), QPoint(100, 99)}) {
        QCOMPARE(image.pixelColor(p), line);
    }
    QVERIFY(image.pixelColor(100, 50) != line);
}

void TestPhotoPage::dayKeys_data()
{
    QTest::addColumn<uint>("time");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("key");
    const uint time = 700000000;
    // The record time and the number in the date text both give the key as local time of the value
    // plus 978307200 seconds.
    const QString ofTime = QDateTime::fromSecsSinceEpoch(qint64(time) + 978307200).toString("yyyy-MM-dd");
    // A nonzero record time wins over the date text.
    QTest::newRow("device time") << time << QStringLiteral("1999-01-01") << ofTime;
    QTest::newRow("numeric text") << 0u << QString::number(time) << ofTime;
    QTest::newRow("day text") << 0u << QStringLiteral("2023-05-06") << QStringLiteral("2023-05-06");
    // Text that is no number keys as a value of 0, and an empty date keys to today.
    QTest::newRow("not a number") << 0u << QStringLiteral("abc")
                                  << QDateTime::fromSecsSinceEpoch(978307200).toString("yyyy-MM-dd");
    QTest::newRow("empty") << 0u << QString() << QDate::currentDate().toString("yyyy-MM-dd");
}

void TestPhotoPage::dayKeys()
{
    QFETCH(uint, time);
    QFETCH(QString, date);
    QFETCH(QString, key);
    // The record starts unticked, to show that filing it leaves its flag alone.
    QList<PHOTO_INFO> list{Record(date, false)};
    list.first().nTime = time;
    PhotoView view(1, &list);
    QCOMPARE(list.first().strDate, key);
    // The page files the record and leaves its flag as it was.
    QVERIFY(!list.first().bIsChecked);
    QCOMPARE(view.groups().first()->getPreviewControlCheckBoxStates(), int(Qt::Unchecked));
    QCOMPARE(view.days(), QStringList(key));
}

void TestPhotoPage::comboOrderAndEmptyPage()
{
    // One day's records are split across the list; the page merges them, 2 + 1 giving a count of
    // 3, and orders the days newest first.
    QList<PHOTO_INFO> list = Day(QStringLiteral("2023-01-09"), 2) + Day(QStringLiteral("2024-03-01"), 1)
        + Day(QStringLiteral("2023-11-20"), 3) + Day(QStringLiteral("2023-01-09"), 1);
    PhotoView view(1, &list);
    auto *combo = view.findChild<ZmStyleComboBox *>(QStringLiteral("comboBox"));
    // The combo holds "All Files" and then one entry per day, in the same order as the groups.
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(0), QStringLiteral("All Files"));
    const QStringList days{"2024-03-01", "2023-11-20", "2023-01-09"};
    QCOMPARE(view.days(), days);
    QCOMPARE(view.dayCounts(), (QList<int>{1, 3, 3}));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(combo->itemText(i + 1), days.at(i));
        QCOMPARE(view.groups().at(i)->date(), days.at(i));
    }

    QList<PHOTO_INFO> none;
    // An empty page has no combo entries and no groups, shows both boxes unchecked, and a scroll
    // leaves loadPage at 0.
    PhotoView empty(1, &none);
    QCOMPARE(empty.findChild<ZmStyleComboBox *>(QStringLiteral("comboBox"))->count(), 0);
    QVERIFY(empty.groups().isEmpty());
    QCOMPARE(Box(&empty, "checkBox_selectAll")->checkState(), Qt::Unchecked);
    QCOMPARE(Box(&empty, "checkBox_currentDatePhoto")->checkState(), Qt::Unchecked);
    emit empty.findChild<ZmStyleScrollArea *>()->signalScrollPoint(0, -10000);
    QCOMPARE(empty.loadPage(), 0);
}

void TestPhotoPage::firstFillStopsAtThirty()
{
    // The first fill stops after the group in which 30 tiles are reached: 10 + 10 = 20, then the
    // third day's 15 are made in full for 35, and the fourth gets none.
    QList<PHOTO_INFO> list = Day(QStringLiteral("2024-03-04"), 10) + Day(QStringLiteral("2024-03-03"), 10)
        + Day(QStringLiteral("2024-03-02"), 15) + Day(QStringLiteral("2024-03-01"), 10);
    PhotoView view(1, &list);
    QCOMPARE(TilesMade(list), 35);
    QCOMPARE(view.groups().at(2)->tiles().size(), 15);
    QVERIFY(view.groups().at(3)->tiles().isEmpty());
    QCOMPARE(view.loadPage(), 1);

    // With 45 records in the first day, the first fill makes 30 of them and the next day gets
    // none.
    QList<PHOTO_INFO> oneDay = Day(QStringLiteral("2024-03-04"), 45) + Day(QStringLiteral("2024-03-01"), 5);
    PhotoView single(1, &oneDay);
    QCOMPARE(single.groups().first()->tiles().size(), 30);
    QVERIFY(single.groups().at(1)->tiles().isEmpty());
}

void TestPhotoPage::scrollThresholds()
{
    QList<PHOTO_INFO> list = Day(QStringLiteral("2024-03-04"), 45);
    PhotoView view(1, &list);
    auto *area = view.findChild<ZmStyleScrollArea *>();
    // Each page of loading needs another 270 px: -269 loads nothing, -270 makes the last 15 tiles
    // and goes to page 2, -539 stays on 2 and -540 goes to 3.
    emit area->signalScrollPoint(0, -269);
    QCOMPARE(TilesMade(list), 30);
    QCOMPARE(view.loadPage(), 1);
    emit area->signalScrollPoint(0, -270);
    QCOMPARE(TilesMade(list), 45);
    QVERIFY(view.groups().first()->loadFinshed());
    QCOMPARE(view.loadPage(), 2);
    emit area->signalScrollPoint(0, -539);
    QCOMPARE(view.loadPage(), 2);
    emit area->signalScrollPoint(0, -540);
    QCOMPARE(view.loadPage(), 3);
}

void TestPhotoPage::scrollReachesEveryRecord_data()
{
    QTest::addColumn<QList<int>>("days");
    QTest::newRow("45-record day") << QList<int>{45};
    QTest::newRow("many small days") << QVector<int>(80, 1).toList();
    QTest::newRow("mixed") << (QList<int>{3, 45, 1, 1, 60} + QVector<int>(30, 2).toList());
}

void TestPhotoPage::scrollReachesEveryRecord()
{
    QFETCH(QList<int>, days);
    QList<PHOTO_INFO> list;
    // Days count back one at a time, so the list runs newest first, as the page orders them.
    QDate day(2024, 12, 31);
    for (int count : days) {
        list += Day(day.toString("yyyy-MM-dd"), count);
        day = day.addDays(-1);
    }
    PhotoView view(1, &list);
    view.resize(802, 590);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QScrollBar *bar = view.findChild<ZmStyleScrollArea *>()->verticalScrollBar();
    // The user drags the bar to its end, again and again, as the page grows.
    for (int round = 0; round < 200 && TilesMade(list) < list.size(); ++round) {
        QApplication::processEvents();
        bar->setValue(bar->maximum());
    }
    QCOMPARE(TilesMade(list), list.size());
}

void TestPhotoPage::dayPick()
{
    // The first fill takes all 30 records of the first day, so the second day has no tile.
    QList<PHOTO_INFO> list = Day(QStringLiteral("2024-03-04"), 30) + Day(QStringLiteral("2024-03-01"), 70);
    PhotoView view(1, &list);
    QVERIFY(view.groups().at(1)->tiles().isEmpty());
    auto *combo = view.findChild<ZmStyleComboBox *>(QStringLiteral("comboBox"));
    // Picking the second day hides the other group and builds 40 tiles of this one.
    combo->setCurrentIndex(2);
    QCOMPARE(view.groups().at(1)->tiles().size(), 40);
    QVERIFY(view.groups().at(0)->isHidden());
    QVERIFY(!view.groups().at(1)->isHidden());
    // At the bottom of the day each scroll event brings 20 more.
    auto *area = view.findChild<ZmStyleScrollArea *>();
    // An offset one past the bar's maximum loads nothing, while an offset equal to it adds 20.
    emit area->signalScrollPoint(0, -area->verticalScrollBar()->maximum() - 1);
    QCOMPARE(view.groups().at(1)->tiles().size(), 40);
    emit area->signalScrollPoint(0, -area->verticalScrollBar()->maximum());
    QCOMPARE(view.groups().at(1)->tiles().size(), 60);
    combo->setCurrentIndex(0);
    QVERIFY(!view.groups().at(0)->isHidden());
    QVERIFY(!view.groups().at(1)->isHidden());
}

void TestPhotoPage::selectAllThenOneGroup()
{
    QList<PHOTO_INFO> list = Day(QStringLiteral("2024-03-04"), 35) + Day(QStringLiteral("2024-03-01"), 12);
    PhotoView view(1, &list);
    view.show();
    QSignalSpy reports(&view, QOverload<int>::of(&PhotoView::checkCheckSignal));
    QCheckBox *selectAll = Box(&view, "checkBox_selectAll");
    // Select All goes from Checked to Unchecked, reports 0, and clears all 47 records.
    QTest::mouseClick(selectAll, Qt::LeftButton, {}, QPoint(6, selectAll->height() / 2));
    QCOMPARE(selectAll->checkState(), Qt::Unchecked);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.last().first().toInt(), 0);
    for (const PHOTO_INFO &record : qAsConst(list)) {
        QVERIFY(!record.bIsChecked);
    }
    QCheckBox *second = Box(view.groups().at(1), "checkBox_Date");
    // Ticking the second day's 12 records makes both page boxes partial, and the page reports 1.
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, second->height() / 2));
    QCOMPARE(selectAll->checkState(), Qt::PartiallyChecked);
    QCOMPARE(Box(&view, "checkBox_currentDatePhoto")->checkState(), Qt::PartiallyChecked);
    QCOMPARE(reports.last().first().toInt(), 1);
    for (const PHOTO_INFO &record : qAsConst(list)) {
        QCOMPARE(record.bIsChecked, record.strDate == QLatin1String("2024-03-01"));
    }
    // The browser's category box ticks everything back, tile or not.
    view.receiveLeftCheckBoxState(true);
    QCOMPARE(selectAll->checkState(), Qt::Checked);
    QCOMPARE(reports.last().first().toInt(), 2);
    for (const PHOTO_INFO &record : qAsConst(list)) {
        QVERIFY(record.bIsChecked);
    }
    // Cleared elsewhere, then read again.
    for (PHOTO_INFO &record : list) {
        record.bIsChecked = false;
    }
    view.RereadRecords();
    QCOMPARE(selectAll->checkState(), Qt::Unchecked);
    QVERIFY(!view.groups().first()->tiles().first()->getCheckboxState());
}

void TestPhotoPage::accountIndexFilter()
{
    QList<PHOTO_INFO> list = Day(QStringLiteral("2024-03-04"), 5);
    // The page gets account index 2; a category signal for another account changes nothing.
    PhotoView view(1, &list, 2);
    QSignalSpy plain(&view, QOverload<int>::of(&PhotoView::checkCheckSignal));
    QSignalSpy account(&view, QOverload<int, int>::of(&PhotoView::checkCheckSignal));
    view.receiveLeftCheckBoxState(false, 1);
    QVERIFY(list.first().bIsChecked);
    QCOMPARE(account.count(), 0);
    // For its own account the page clears the records and reports through the two-argument signal
    // only, with state 0 and the index.
    view.receiveLeftCheckBoxState(false, 2);
    QVERIFY(!list.first().bIsChecked);
    QCOMPARE(account.count(), 1);
    QCOMPARE(account.last(), (QList<QVariant>{0, 2}));
    QCOMPARE(plain.count(), 0);
}

void TestPhotoPage::eraseTypeZeroPage()
{
    QList<PHOTO_INFO> list = Day(QStringLiteral("2024-03-04"), 5) + Day(QStringLiteral("2024-03-01"), 5);
    PhotoView view(0, &list);
    view.show();
    // Erase type 0 collapses "widget_12" to zero height, hides the page's and groups' boxes, and
    // keeps the item count label.
    QCOMPARE(view.findChild<QWidget *>(QStringLiteral("widget_12"))->maximumHeight(), 0);
    QVERIFY(Box(&view, "checkBox_currentDatePhoto")->isHidden());
    QVERIFY(Box(view.groups().first(), "checkBox_Date")->isHidden());
    QVERIFY(!view.groups().first()->findChild<QLabel *>(QStringLiteral("label_DateNum_2"))->isHidden());
    // Every path that would write flags, category, reread, group state, group box and a tile
    // click, leaves all records ticked.
    view.receiveLeftCheckBoxState(false);
    view.RereadRecords();
    view.groups().first()->setImageControlStates(false);
    view.groups().first()->slotCheckBoxChange(false);
    QCOMPARE(view.groups().first()->getPreviewControlCheckBoxStates(), int(Qt::Checked));
    for (const PHOTO_INFO &record : qAsConst(list)) {
        QVERIFY(record.bIsChecked);
    }
    QTest::mouseClick(view.groups().first()->tiles().first()->findChild<ZmStyleLabel *>(), Qt::LeftButton);
    QVERIFY(list.first().bIsChecked);
}

void TestPhotoPage::dayGroupsInTheBrowserPane_data()
{
    QTest::addColumn<QList<int>>("days"); // tiles per day, newest day first
    QTest::newRow("two full rows, then a short one") << QList<int>{10, 4};
    QTest::newRow("one full row, then one tile") << QList<int>{5, 1};
    QTest::newRow("one tile, then two") << QList<int>{1, 2};
}

// In the result browser's pane, where five tiles and their spacing just fit a day group: every day
// puts its tiles on the same steps, full rows and short ones alike, and each day group is as tall
// as its header and its rows of tiles, whatever room the page has below them.
void TestPhotoPage::dayGroupsInTheBrowserPane()
{
    QFETCH(QList<int>, days);
    QList<PHOTO_INFO> list;
    for (int day = 0; day < days.size(); ++day) {
        list += Day(QStringLiteral("2026-01-%1").arg(20 - day), days.at(day));
    }
    // The browser's pane, of the main window's fixed size, and the page placed in it as the
    // browser places it.
    QWidget window;
    // The pane is 639 x 477, and the page gets its full width.
    window.resize(639, 477);
    auto *pane = new QWidget(&window);
    pane->setGeometry(window.rect());
    auto *paneLayout = new QHBoxLayout(pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    auto *view = new PhotoView(1, &list, pane);
    view->setGeometry(pane->rect());
    paneLayout->addWidget(view);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(view->width(), 639);
    QCOMPARE(view->groups().size(), days.size());

    QVector<int> lefts;
    QVector<int> steps;
    for (ImagePreviewControls *group : view->groups()) {
        QCOMPARE(group->tiles().size(), days.at(view->groups().indexOf(group)));
        int bottom = 0;
        const QList<EraseImageControls *> &tiles = group->tiles();
        for (int i = 0; i < tiles.size(); ++i) {
            // Tile rectangles are taken in group coordinates; the first tile of each row of five
            // gives a row start, every other tile the step from the tile before it.
            const QRect tile(tiles.at(i)->mapTo(group, QPoint()), tiles.at(i)->size());
            bottom = qMax(bottom, tile.bottom());
            if (i % 5 == 0) {
                lefts << tile.left();
            } else {
                steps << tile.left() - tiles.at(i - 1)->mapTo(group, QPoint()).x();
            }
        }
        // The group's bottom must equal its lowest tile's bottom, so no spare height is added
        // under the tiles.
        QCOMPARE(group->rect().bottom(), bottom);
    }
    const auto listed = [](const QVector<int> &values) {
        QStringList texts;
        for (int value : values) {
            texts << QString::number(value);
        }
        return texts.join(QStringLiteral(", "));
    };
    // Every row start must be equal across all days, and so must every step between tiles.
    QVERIFY2(lefts == QVector<int>(lefts.size(), lefts.first()), qPrintable("row starts " + listed(lefts)));
    QVERIFY(!steps.isEmpty());
    QVERIFY2(steps == QVector<int>(steps.size(), steps.first()), qPrintable("tile steps " + listed(steps)));
}

void TestPhotoPage::screenshot()
{
    // Four plain colour files, the second of them type 1 so it gets the badge; a type 43 record
    // whose file does not exist; three documents with no path; and three records of a second day.
    QImage picture(300, 220, QImage::Format_RGB32);
    QList<PHOTO_INFO> list;
    const QString day = QStringLiteral("2024-03-04");
    const QColor colours[] = {QColor(0x4a, 0x90, 0xd9), QColor(0xe2, 0x8a, 0x3b), QColor(0x5c, 0xb8, 0x5c),
                              QColor(0xb0, 0x5c, 0xc8)};
    for (int i = 0; i < 4; ++i) {
        picture.fill(colours[i]);
        const QString path = m_dir.filePath(QStringLiteral("shot%1.png").arg(i));
        picture.save(path);
        list.append(Record(day, true, path, i == 1 ? 1 : 0));
    }
    list.append(Record(day, true, m_dir.filePath("gone.mov"), 43));
    for (const QString &suffix : {QStringLiteral("pdf"), QStringLiteral("docx"), QStringLiteral("xlsx")}) {
        PHOTO_INFO document = Record(day, true, QString(), kDocument);
        document.strSuffix = suffix;
        document.strName = QStringLiteral("Quarterly report.") + suffix;
        list.append(document);
    }
    list += Day(QStringLiteral("2024-03-01"), 3);
    PhotoView view(1, &list);
    view.resize(802, 590);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    ImagePreviewControls *first = view.groups().first();
    // Unticking tiles 2 and 6 makes the first day partial, and slotCursorEnter on tile 0 puts its
    // hover frame in the picture.
    QTest::mouseClick(first->tiles().at(2)->findChild<ZmStyleLabel *>(), Qt::LeftButton);
    QTest::mouseClick(first->tiles().at(6)->findChild<ZmStyleLabel *>(), Qt::LeftButton);
    QCOMPARE(first->getPreviewControlCheckBoxStates(), int(Qt::PartiallyChecked));
    QTest::mouseMove(first->tiles().at(0)->findChild<ZmStyleLabel *>(), QPoint(50, 50));
    QMetaObject::invokeMethod(first->tiles().at(0), "slotCursorEnter");
    saveScreenIfAsked(&view, QStringLiteral("photo-viewer.png"));
}

QTEST_MAIN(TestPhotoPage)
#include "tst_photopage.moc"
