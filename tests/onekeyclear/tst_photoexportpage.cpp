/*
 * Drives the photo export browser page against the global export list: each test writes photo
 * records into that list, hands the page its address, and checks the grid, the day box, the
 * select-all box, the figures and the buttons. Ticks made in the grid are written into the
 * records, so the tests read selection back from the list as well as from the widgets. Folder
 * choice and the writable check are replaced through ExportFolderChoice, and message box answers
 * are queued through ModalScript. Each test gets a new page and test folder, and program state is
 * reset before and after it.
 */
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmStyleComboBox.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "OneKeyClear/ExportFolderChoice.h"
#include "OneKeyClear/ImageExportBrowseView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "Photos/ImageGraphicsGroup.h"
#include "Photos/ImageGraphicsItem.h"
#include "Photos/ImageListGraphicsView.h"
#include "ProgramState.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMutexLocker>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVector>

#include <ctime>
#include <memory>

namespace {
// Seconds from 1970-01-01 to 2001-01-01, both UTC.
const qint64 kSecondsTo2001 = 978307200;
// The test runs in Central European time: summer time is two hours ahead of UTC.
const int kSummerOffset = 2 * 3600;

// The scan's time (seconds since 2001) of the given local summer time.
qint64 summerSeconds(const QDate &date, const QTime &time)
{
    // A fixed +2 h offset is used rather than the zone, so the value is known exactly: 2019-05-01
    // 23:30 at +02:00 is 21:30 UTC, and its epoch seconds minus kSecondsTo2001 give the scan's
    // time.
    return QDateTime(date, time, Qt::OffsetFromUTC, kSummerOffset).toSecsSinceEpoch() - kSecondsTo2001;
}

// A photo taken at the given local summer time, as the scan records it.
PHOTO_INFO photo(const QDate &date, const QTime &time, qint64 size)
{
    // Only the time, size, tick and thumbnail path are set. The tick starts false, so any all-true
    // ticks after a fill were set by the page.
    PHOTO_INFO info;
    info.llTime = summerSeconds(date, time);
    info.llSize = size;
    info.bIsChecked = false;
    info.strThumbPath = QStringLiteral("/nowhere/thumb.jpg");
    return info;
}

QList<PHOTO_INFO> &exportList()
{
    // A reference, so assigning through it replaces the very list whose address the page holds.
    return CGlobalData::GetInstance()->m_obOneKeyScanResult.m_obLExportPhotos;
}

// Ticks in list order, not grid order, so the expected lists below follow the order in which
// threeDays lists the photos.
QList<bool> ticks()
{
    QList<bool> result;
    for (const PHOTO_INFO &info : qAsConst(exportList())) {
        result.append(info.bIsChecked);
    }
    return result;
}

// What tells the skin's font styles apart.
QString fontKey(const QFont &font)
{
    // The family is ignored: a 14-pixel bold font gives "14px bold" and a plain one gives "14px".
    return QStringLiteral("%1px%2").arg(font.pixelSize()).arg(font.bold() ? " bold" : "");
}

QStringList comboItems(ZmStyleComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items.append(box->itemText(i));
    }
    return items;
}
} // namespace

// The photo export browser: days and their keys, the selection between the grid, the figures, the
// select-all box and the buttons, the folder flows of both actions, Back and leaving the page.
class TestPhotoExportPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dayKeys_data();
    void dayKeys();
    void daysNewestFirstAndDayListScrolls();
    void selectionFollowsTheGrid();
    void secondFillSelectsEverythingAgain();
    void emptyListDisablesBothActions();
    void folderFlows_data();
    void folderFlows();
    void leavingEmptiesTheGrid();
    void selectAllWhileTheGridIsBuilt();
    void leavingWhileTheGridIsBuilt();
    void back();
    void actionFonts_data();
    void actionFonts();

private:
    void fill(const QList<PHOTO_INFO> &photos);
    QList<PHOTO_INFO> threeDays() const;
    // One photo a day over more days than the grid builds in one event.
    QList<PHOTO_INFO> manyDays() const;

    // A new test folder per test; it is removed last in cleanup, after the page.
    std::unique_ptr<TestDirFixture> m_dir;
    std::unique_ptr<ImageExportBrowseView> m_page;
};

// Runs once. The summer offset and the day keys assume this zone.
void TestPhotoExportPage::initTestCase()
{
    qputenv("TZ", "Europe/Berlin");
    // tzset makes the C library reread TZ after it changes at run time.
    tzset();
    InstallFontSubstitutions();
    InitSkinDefaults();
}

void TestPhotoExportPage::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    // The skin and program state are set again for every test, before the page is built from them.
    InitSkinDefaults();
    ResetProgramState(Phone::Untouched);
    m_page = std::make_unique<ImageExportBrowseView>();
    m_page->resize(906, 696);
}

void TestPhotoExportPage::cleanup()
{
    // The page goes first, so none of its grid cells outlives the records the program state reset
    // may clear.
    m_page.reset();
    ResetProgramState(Phone::Untouched);
    m_dir.reset();
}

void TestPhotoExportPage::fill(const QList<PHOTO_INFO> &photos)
{
    // The list is assigned before its address is passed. The calls keep the same order as the
    // refill in secondFillSelectsEverythingAgain.
    exportList() = photos;
    m_page->setExportBrowseData(&exportList());
    m_page->InitComboBox();
    m_page->initData();
}

// Sizes 1000 to 4000 bytes make 10000 bytes, which shows as 9.77KB (10000 / 1024). In UTC, 05-01
// 23:30 and 05-02 00:30 both fall on 05-01 (21:30 and 22:30), so only local day keys keep them
// apart.
QList<PHOTO_INFO> TestPhotoExportPage::threeDays() const
{
    // Out of order, and two of them half an hour either side of midnight.
    return {photo(QDate(2019, 5, 1), QTime(23, 30), 1000), photo(QDate(2019, 5, 3), QTime(12, 0), 2000),
            photo(QDate(2019, 5, 2), QTime(0, 30), 3000), photo(QDate(2019, 5, 3), QTime(8, 0), 4000)};
}

// 1500 photos of 1024 bytes make 1536000 bytes, which shows as 1.46MB (1536000 / 1048576).
QList<PHOTO_INFO> TestPhotoExportPage::manyDays() const
{
    QList<PHOTO_INFO> photos;
    for (int day = 0; day < 1500; ++day) {
        photos.append(photo(QDate(2019, 5, 1).addDays(-day), QTime(12, 0), 1024));
    }
    return photos;
}

void TestPhotoExportPage::dayKeys_data()
{
    QTest::addColumn<qint64>("seconds"); // since 2001-01-01 00:00 UTC
    QTest::addColumn<QString>("day");
    // In winter the zone is UTC+1, so second 0 is 01:00 local.
    QTest::newRow("2001-01-01 00:00 UTC is 01:00 here") << qint64(0) << "2001-01-01";
    // -3601 s is 2000-12-31 22:59:59 UTC, which is 23:59:59 local.
    QTest::newRow("one second before midnight here") << qint64(-3600 - 1) << "2000-12-31";
    QTest::newRow("23:30 in summer") << summerSeconds(QDate(2019, 5, 1), QTime(23, 30)) << "2019-05-01";
    QTest::newRow("00:30 in summer, in UTC still the day before")
        << summerSeconds(QDate(2019, 5, 2), QTime(0, 30)) << "2019-05-02";
}

void TestPhotoExportPage::dayKeys()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, day);
    QCOMPARE(ImageExportBrowseView::DayKey(seconds), day);
}

void TestPhotoExportPage::daysNewestFirstAndDayListScrolls()
{
    fill(threeDays());
    const QStringList days{"2019-05-03", "2019-05-02", "2019-05-01"};
    QCOMPARE(QStringList(m_page->DateList()), days);
    QCOMPARE(comboItems(m_page->DayBox()), days);
    // The fill writes each record's day key into strDate in place: record 0 is 05-01 23:30 and
    // record 2 is 05-02 00:30.
    QCOMPARE(exportList().at(0).strDate, QStringLiteral("2019-05-01"));
    QCOMPARE(exportList().at(2).strDate, QStringLiteral("2019-05-02"));
    // Refilling the day list scrolled nothing.
    QCOMPARE(m_page->Grid()->verticalScrollBar()->value(), 0);

    const QList<ImageGraphicsGroup *> groups = m_page->Grid()->groups();
    QCOMPARE(groups.size(), 3);
    QCOMPARE(groups.at(0)->date(), days.at(0));
    // The newest day, 05-03, holds the 12:00 and 08:00 photos.
    QCOMPARE(groups.at(0)->imageCount(), 2);
    // Enough rows to scroll: one day of many photos.
    QList<PHOTO_INFO> many = threeDays();
    // Sixty more photos on 05-03 make the first group tall enough for the grid to scroll.
    for (int i = 0; i < 60; ++i) {
        many.append(photo(QDate(2019, 5, 3), QTime(9, 0), 10));
    }
    fill(many);
    m_page->show();
    // The grid must be shown and laid out before group positions and the scroll range mean
    // anything.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // Index 2 is the oldest day. Choosing it scrolls to that group's y, capped at the scroll bar's
    // maximum.
    m_page->DayBox()->setCurrentIndex(2);
    const ImageGraphicsGroup *last = m_page->Grid()->groups().last();
    QCOMPARE(last->date(), days.at(2));
    QVERIFY(last->y() > 0);
    QCOMPARE(m_page->Grid()->verticalScrollBar()->value(),
             qMin(int(last->y()), m_page->Grid()->verticalScrollBar()->maximum()));
    QVERIFY(m_page->Grid()->verticalScrollBar()->value() > 0);
}

void TestPhotoExportPage::selectionFollowsTheGrid()
{
    fill(threeDays());
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // The fill ticks every record.
    QCOMPARE(ticks(), QList<bool>({true, true, true, true}));
    QCOMPARE(m_page->SelectAllBox()->checkState(), Qt::Checked);
    QCOMPARE(m_page->CheckCountLabel()->text(), QStringLiteral("4"));
    QCOMPARE(m_page->CheckSizeLabel()->text(), QStringLiteral("9.77KB"));
    QCOMPARE(m_page->AllSizeLabel()->text(), QStringLiteral("9.77KB"));
    QVERIFY(m_page->ExportOnlyButton()->isEnabled());
    QVERIFY(m_page->DeleteButton()->isEnabled());

    // The 4000-byte photo of the newest day: the grid writes the change through to its record.
    ImageGraphicsItem *cell = m_page->Grid()->groups().at(0)->allImages().at(1);
    cell->setSelected(false);
    QCOMPARE(ticks(), QList<bool>({true, true, true, false}));
    QCOMPARE(m_page->SelectAllBox()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(m_page->CheckCountLabel()->text(), QStringLiteral("3"));
    // With the 4000-byte photo dropped, 6000 bytes / 1024 give 5.86KB. The total stays at 10000
    // bytes.
    QCOMPARE(m_page->CheckSizeLabel()->text(), QStringLiteral("5.86KB"));
    QCOMPARE(m_page->AllSizeLabel()->text(), QStringLiteral("9.77KB"));
    QVERIFY(m_page->DeleteButton()->isEnabled());

    // A click on the partly ticked box selects every photo.
    QTest::mouseClick(m_page->SelectAllBox(), Qt::LeftButton);
    QCOMPARE(m_page->SelectAllBox()->checkState(), Qt::Checked);
    QCOMPARE(ticks(), QList<bool>({true, true, true, true}));

    // A click from Checked unticks everything.
    QTest::mouseClick(m_page->SelectAllBox(), Qt::LeftButton);
    QCOMPARE(m_page->SelectAllBox()->checkState(), Qt::Unchecked);
    QCOMPARE(ticks(), QList<bool>({false, false, false, false}));
    QCOMPARE(m_page->CheckCountLabel()->text(), QStringLiteral("0"));
    // Zero bytes are shown as "0.00Byte".
    QCOMPARE(m_page->CheckSizeLabel()->text(), QStringLiteral("0.00Byte"));
    QVERIFY(!m_page->ExportOnlyButton()->isEnabled());
    QVERIFY(!m_page->DeleteButton()->isEnabled());
}

void TestPhotoExportPage::secondFillSelectsEverythingAgain()
{
    fill(threeDays());
    // Unticks through the grid, which writes false into all four records.
    m_page->Grid()->selectAll(false);
    QCOMPARE(ticks(), QList<bool>({false, false, false, false}));
    m_page->InitComboBox();
    m_page->initData();
    QCOMPARE(ticks(), QList<bool>({true, true, true, true}));
    QCOMPARE(m_page->Grid()->selectedItemsCount(), 4);
    QCOMPARE(m_page->SelectAllBox()->checkState(), Qt::Checked);
    QVERIFY(m_page->DeleteButton()->isEnabled());
    // Three days, not six: the second fill does not add to the day box.
    QCOMPARE(m_page->DayBox()->count(), 3);
}

void TestPhotoExportPage::emptyListDisablesBothActions()
{
    // An empty list gives no days, no groups, both buttons disabled and the box unchecked.
    fill({});
    QVERIFY(m_page->DateList().isEmpty());
    QCOMPARE(m_page->DayBox()->count(), 0);
    QVERIFY(m_page->Grid()->groups().isEmpty());
    QVERIFY(!m_page->ExportOnlyButton()->isEnabled());
    QVERIFY(!m_page->DeleteButton()->isEnabled());
    QCOMPARE(m_page->SelectAllBox()->checkState(), Qt::Unchecked);
}

void TestPhotoExportPage::folderFlows_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("answer"); // folder name inside the test folder; empty: cancelled
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("photos");
    QTest::addColumn<int>("page"); // -1: no page asked for
    // These are the object names of the two action buttons. pushButton_start leads to the delete
    // process, the other to the export process.
    for (const QString &action : {QStringLiteral("pushButton_exportOnly"), QStringLiteral("pushButton_start")}) {
        const int page = action == "pushButton_start" ? int(eImageDeleteProcess) : int(eImageExportProcess);
        QTest::addRow("%s: cancelled", qPrintable(action)) << action << QString() << true << true << -1;
        QTest::addRow("%s: not writable", qPrintable(action)) << action << "locked" << false << true << -1;
        QTest::addRow("%s: writable", qPrintable(action)) << action << "out" << true << true << page;
        QTest::addRow("%s: writable, no photos", qPrintable(action)) << action << "out" << true << false << -1;
    }
}

void TestPhotoExportPage::folderFlows()
{
    QFETCH(QString, action);
    QFETCH(QString, answer);
    QFETCH(bool, writable);
    QFETCH(bool, photos);
    QFETCH(int, page);
    fill(threeDays());
    if (!photos) {
        // The list emptied after the fill, as a new scan empties it.
        exportList().clear();
    }
    const QString before = gSkin.GetBackupPath();
    // An empty answer makes the chooser return an empty path, which stands for a cancelled dialog.
    const QString folder = answer.isEmpty() ? QString() : m_dir->filePath(answer);
    ExportFolderChoice::SetNextChooser(
        [folder](QWidget *, const QString &, const QString &, QFileDialog::Options) { return folder; });
    // Only the chosen folder can fail the write test; any other path counts as writable.
    ExportFolderChoice::SetNextWriteTest(
        [folder, writable](const QString &path) { return path == folder ? writable : true; });
    QSignalSpy exported(m_page.get(), &ImageExportBrowseView::onStartExport);
    QSignalSpy deleted(m_page.get(), &ImageExportBrowseView::onStartDelete);
    // The queued Yes answers the one message box that may appear. ShownDialogs counts it, and it
    // appears only when a folder was chosen but is not writable.
    ModalScript::PushAnswer(ZmMessageBox::eYes);

    // The button is found by the object name from the data row.
    QTest::mouseClick(m_page->findChild<ZmCustomNOButton *>(action), Qt::LeftButton);

    QCOMPARE(ModalScript::ShownDialogs().size(), !answer.isEmpty() && !writable ? 1 : 0);
    const bool stored = !answer.isEmpty() && writable;
    // A writable choice is stored with a trailing slash even when the list is empty, as in the "no
    // photos" rows, where neither signal fires.
    QCOMPARE(gSkin.GetBackupPath(), stored ? folder + "/" : before);
    QCOMPARE(exported.count(), page == eImageExportProcess ? 1 : 0);
    QCOMPARE(deleted.count(), page == eImageDeleteProcess ? 1 : 0);
    for (const QSignalSpy *spy : {&exported, &deleted}) {
        if (!spy->isEmpty()) {
            // The first signal argument is the page index to open.
            QCOMPARE(spy->at(0).at(0).toInt(), page);
        }
    }
}

void TestPhotoExportPage::leavingEmptiesTheGrid()
{
    fill(threeDays());
    QCOMPARE(m_page->Grid()->groups().size(), 3);
    // This is what leaving the page does. It empties the grid, so the records may be freed
    // afterwards.
    m_page->InitHideEventData();
    QVERIFY(m_page->Grid()->groups().isEmpty());
    // The records may go now: no cell refers to them any more.
    exportList().clear();
    // With no cells left, selecting all selects nothing.
    m_page->Grid()->selectAll(true);
    QCOMPARE(m_page->Grid()->selectedItemsCount(), 0);
}

void TestPhotoExportPage::selectAllWhileTheGridIsBuilt()
{
    // Shown before the fill, so the 1500 days are built in steps across several events.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    fill(manyDays());
    QVERIFY(m_page->Grid()->isBuilding());
    // The figures and the box count every photo while the grid still builds its days.
    QCOMPARE(m_page->SelectAllBox()->checkState(), Qt::Checked);
    // The figures are counted from the list, not from the cells built so far.
    QCOMPARE(m_page->CheckCountLabel()->text(), QStringLiteral("1500"));
    QCOMPARE(m_page->CheckSizeLabel()->text(), QStringLiteral("1.46MB"));
    QVERIFY(m_page->DeleteButton()->isEnabled());

    // A click from Checked, made mid-build, unticks every record, including days not yet built.
    QTest::mouseClick(m_page->SelectAllBox(), Qt::LeftButton);
    QVERIFY(m_page->Grid()->isBuilding());
    QCOMPARE(ticks(), QVector<bool>(1500, false).toList());
    QCOMPARE(m_page->SelectAllBox()->checkState(), Qt::Unchecked);
    QCOMPARE(m_page->CheckCountLabel()->text(), QStringLiteral("0"));
    QVERIFY(!m_page->DeleteButton()->isEnabled());

    QTRY_VERIFY(!m_page->Grid()->isBuilding());
    QCOMPARE(m_page->Grid()->groups().size(), 1500);
    QCOMPARE(ticks(), QVector<bool>(1500, false).toList());
    // Groups built after the click take their ticks from the records, so the last one comes up
    // with none checked.
    QCOMPARE(m_page->Grid()->groups().last()->checkState(), int(ImageGraphicsGroup::NoneChecked));
    QCOMPARE(m_page->SelectAllBox()->checkState(), Qt::Unchecked);
    QCOMPARE(m_page->CheckCountLabel()->text(), QStringLiteral("0"));
    QVERIFY(!m_page->ExportOnlyButton()->isEnabled());
    QVERIFY(!m_page->DeleteButton()->isEnabled());

    // A click from Unchecked ticks all 1500 again.
    QTest::mouseClick(m_page->SelectAllBox(), Qt::LeftButton);
    QCOMPARE(ticks(), QVector<bool>(1500, true).toList());
    QCOMPARE(m_page->CheckCountLabel()->text(), QStringLiteral("1500"));
}

void TestPhotoExportPage::leavingWhileTheGridIsBuilt()
{
    // Run under AddressSanitizer: a day built after the page was left would point at freed records.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    fill(manyDays());
    QVERIFY(m_page->Grid()->isBuilding());
    // Leaves the page mid-build and then frees the records the remaining days would point at.
    m_page->InitHideEventData();
    exportList().clear();
    bool later = false;
    QTimer::singleShot(50, this, [&later] { later = true; });
    // QTRY_VERIFY runs the event loop for the 50 ms, so any queued build step would run before the
    // checks.
    QTRY_VERIFY(later);
    QVERIFY(!m_page->Grid()->isBuilding());
    QVERIFY(m_page->Grid()->groups().isEmpty());
    QCOMPARE(m_page->Grid()->selectedItemsCount(), 0);
}

void TestPhotoExportPage::back()
{
    QSignalSpy back(m_page.get(), &ImageExportBrowseView::onBackScanReslutView);
    QTest::mouseClick(m_page->BackButton(), Qt::LeftButton);
    QCOMPARE(back.count(), 1);
    // Back asks for the scan result page.
    QCOMPARE(back.at(0).at(0).toInt(), int(eImageScanResult));
}

void TestPhotoExportPage::actionFonts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("exportOnly");
    QTest::addColumn<int>("start");
    // The language name is matched with its exact case: "german" gets the same 14-pixel fonts as
    // English. French and Portuguese use a smaller font for the start button.
    QTest::newRow("English") << "English" << int(CSkin::eFont14) << int(CSkin::eFont14);
    QTest::newRow("German") << "German" << int(CSkin::eFont13) << int(CSkin::eFont13);
    QTest::newRow("French") << "French" << int(CSkin::eFont13) << int(CSkin::eFont11);
    QTest::newRow("Portuguese") << "Portuguese" << int(CSkin::eFont13) << int(CSkin::eFont11);
    QTest::newRow("lower-case german is another language") << "german" << int(CSkin::eFont14) << int(CSkin::eFont14);
}

void TestPhotoExportPage::actionFonts()
{
    QFETCH(QString, language);
    QFETCH(int, exportOnly);
    QFETCH(int, start);
    // Set before the page is built, because the page picks its button fonts from the language at
    // that point.
    g_sAppLanguage = language;
    ImageExportBrowseView page;
    QCOMPARE(fontKey(page.ExportOnlyButton()->font()), fontKey(gSkin.GetFontStyle(CSkin::FontStyle(exportOnly))));
    QCOMPARE(fontKey(page.DeleteButton()->font()), fontKey(gSkin.GetFontStyle(CSkin::FontStyle(start))));
}

// The moc include is needed because the test class declares Q_OBJECT inside this .cpp.
QTEST_MAIN(TestPhotoExportPage)
#include "tst_photoexportpage.moc"
