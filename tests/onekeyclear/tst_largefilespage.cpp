/*
 * Tests LargeFilesCleanView on its own, outside the main window. Each case builds a fresh page at
 * 863 x 610, loads it with records made by record(), and works it through the type box, size box,
 * Search, the row tick boxes, the title box and the task and Back buttons. The helpers read three
 * views of state that must agree: the records' bIsChecked and bIsShown flags, the model rows'
 * bChecked and bVisible flags, and the table's hidden rows. Folder dialogs, the write test and
 * message boxes are answered through the ExportFolderChoice and ModalScript seams, and
 * ResetProgramState clears any seam a case left unused.
 */
#include "CommonControl/CheckBoxDelegate.h"
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmStyleComboBox.h"
#include "Global_Class/AppGlobals.h"
#include "OneKeyClear/ExportFolderChoice.h"
#include "OneKeyClear/LargeFilesCleanView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmCustomWidget.h"
#include "Platform/AppPaths.h"
#include "ProgramState.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <memory>

#include <sys/stat.h>

namespace {
// 1048576 bytes. A size of 5 * kMiB is shown on the page as "5.00MB".
const qint64 kMiB = 1024 * 1024;

// The name is the text after the last '/', so "/DCIM/a.MOV" gives "a.MOV". A path with no slash
// gives lastIndexOf -1, and mid(0) keeps the whole path. bIsChecked and bIsShown keep their
// defaults.
ScanResultInfo record(const QString &path, qint64 size, const QString &thumbnail = QString())
{
    ScanResultInfo item;
    item.strPath = path;
    item.strName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    item.llSize = size;
    item.strThumbPath = thumbnail;
    return item;
}

// The records' own tick flags in list order, which is what a task reads.
QList<bool> ticks(const QList<ScanResultInfo> &list)
{
    QList<bool> result;
    for (const ScanResultInfo &item : list) {
        result.append(item.bIsChecked);
    }
    return result;
}

// Reads the model's row items rather than m_list, so it still covers every row after records are
// taken off the list.
QList<bool> rowTicks(LargeFilesCleanView &page)
{
    QList<bool> result;
    for (const ZmCustomModelItem *row : *page.Model()->dataModel()) {
        result.append(row->bChecked);
    }
    return result;
}

// Expects list to hold as many records as the model has rows. On the first row whose table state,
// row flag and record flag differ, it warns and returns an empty list, so the caller's comparison
// fails.
QList<bool> shownRows(LargeFilesCleanView &page, const QList<ScanResultInfo> &list)
{
    QList<bool> result;
    for (int i = 0; i < page.Model()->rowCount(); ++i) {
        const bool shown = !page.Table()->isRowHidden(i);
        // The row, its flag and its record's flag agree.
        if (page.Model()->dataModel()->at(i)->bVisible != shown || list.at(i).bIsShown != shown) {
            qWarning() << "row" << i << "disagrees with its flags";
            return {};
        }
        result.append(shown);
    }
    return result;
}

// visualRect gives viewport coordinates. The offset (33, 25) from the cell's corner is the point
// where clicks land on the row's tick box, the same offset the flow test uses.
QPoint boxCentre(LargeFilesCleanView &page, int row)
{
    const QRect cell = page.Table()->visualRect(page.Model()->index(row, 0));
    return QPoint(cell.x() + 33, cell.y() + 25);
}

// Presses row's tick box and releases over the same cell, as a click.
void clickBox(LargeFilesCleanView &page, int row)
{
    QTest::mouseClick(page.Table()->viewport(), Qt::LeftButton, Qt::NoModifier, boxCentre(page, row));
}

ZmCustomNOButton *button(LargeFilesCleanView &page, const char *name)
{
    return page.findChild<ZmCustomNOButton *>(QLatin1String(name));
}

// 1 when both task buttons are enabled, 0 when both are disabled, -1 when they differ.
int taskButtons(LargeFilesCleanView &page)
{
    const bool exportOnly = button(page, "pushButton_exportOnly")->isEnabled();
    const bool next = button(page, "PushButtonNext")->isEnabled();
    return exportOnly == next ? int(exportOnly) : -1;
}

// Records how many times the folder chooser ran and the last caption, start folder and options it
// was given.
struct ChooserCall
{
    int calls = 0;
    QString caption;
    QString start;
    QFileDialog::Options options;
};
} // namespace

// The large-file list page: type list, size and type filter, ticks between rows, records and the
// title box, the folder choice of both actions and Back.
class TestLargeFilesPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typeListAndRows();
    void defaultPictures_data();
    void defaultPictures();
    void filterTable_data();
    void filterTable();
    void allUnticksEverythingFirst();
    void sizeBoxValidator_data();
    void sizeBoxValidator();
    void typingKeepsSixDigits();
    void typedSizeIsReadable();
    void titleBoxCountsShownRows();
    void titleBoxTicksRowsWithTheirRecords();
    void pressReleasedOutsideTicksRecord();
    void rowsFindRecordsByPathAfterListShrinks();
    void emptyListDisablesTitleAndTasks();
    void selectedRowKeepsPageColours();
    void rowBoxIsTheSkinPicture_data();
    void rowBoxIsTheSkinPicture();

    void folderChoice_data();
    void folderChoice();
    void folderDialogStartsInAppFolderWhenBackupNotWritable();
    void folderDialogStartsInTheBackupFolder_data();
    void folderDialogStartsInTheBackupFolder();
    void hiddenTicksAreDroppedBeforeTheTask_data();
    void hiddenTicksAreDroppedBeforeTheTask();
    void back_data();
    void back();

private:
    void load(const QList<ScanResultInfo> &records);
    void chooseType(const QString &type);

    std::unique_ptr<TestDirFixture> m_dir;
    std::unique_ptr<LargeFilesCleanView> m_page;
    QList<ScanResultInfo> m_list;
};

void TestLargeFilesPage::initTestCase()
{
    InstallFontSubstitutions();
    InitSkinDefaults();
}

void TestLargeFilesPage::init()
{
    // The directory fixture comes before the skin defaults. folderDialogStartsInTheBackupFolder
    // expects the default backup path to lie inside it. A new page is built for every case, so no
    // filter, tick or typed size carries over.
    m_dir = std::make_unique<TestDirFixture>();
    InitSkinDefaults();
    ResetProgramState(Phone::Untouched);
    m_page = std::make_unique<LargeFilesCleanView>();
    m_page->resize(863, 610);
    m_list.clear();
}

void TestLargeFilesPage::cleanup()
{
    // The page is destroyed before the program state is reset.
    m_page.reset();
    // A seam a failed case left unused must not answer for the next one.
    ResetProgramState(Phone::Untouched);
    m_dir.reset();
}

void TestLargeFilesPage::load(const QList<ScanResultInfo> &records)
{
    // The page keeps a pointer to m_list rather than a copy, so the records are first copied into
    // the member, which outlives the page. Cases can then change m_list and have the page see the
    // change.
    m_list = records;
    m_page->SetLargeFilesList(&m_list);
    m_page->initCheckBox();
}

void TestLargeFilesPage::chooseType(const QString &type)
{
    auto *combo = m_page->findChild<ZmStyleComboBox *>(QStringLiteral("comboBox"));
    QVERIFY(combo);
    // An empty type selects index 0, "All". Only the index is set and no search runs, which
    // titleBoxTicksRowsWithTheirRecords relies on.
    const int index = type.isEmpty() ? 0 : combo->findText(type);
    QVERIFY2(index >= 0, qPrintable(type));
    combo->setCurrentIndex(index);
}

void TestLargeFilesPage::typeListAndRows()
{
    QList<ScanResultInfo> records{record("/DCIM/a.MOV", 5 * kMiB),
                                  record("/Docs/b.mov", 5 * kMiB),
                                  record("/DCIM/c.MP4", kMiB),
                                  record("/Docs/empty.zip", 0),
                                  record("/Library/Maps/offline-maps", 2 * kMiB),
                                  record("/Game/d.pak", 3 * kMiB),
                                  record("/Data.bundle/store", kMiB)};
    // Every record is ticked before loading, to show that loading unticks them all.
    for (ScanResultInfo &item : records) {
        item.bIsChecked = true;
    }
    load(records);
    // Sorted, each type once, the zero-byte record left out; a file name without a dot (a dot in a
    // folder name does not count) has no type and adds no entry.
    const QStringList types{"All", ".MOV", ".MP4", ".PAK"};
    // "All" comes first and the rest are upper-cased, so "b.mov" folds into ".MOV". The zero-byte
    // "empty.zip" adds no ".ZIP". "offline-maps" and "/Data.bundle/store" have no dot in their
    // file names.
    QCOMPARE(m_page->FileTypes(), types);
    auto *combo = m_page->findChild<ZmStyleComboBox *>(QStringLiteral("comboBox"));
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i) {
        entries.append(combo->itemText(i));
    }
    QCOMPARE(entries, types);
    // One row per record, in list order, the zero-byte one included; loading unticks every record.
    ZmCustomWidget *model = m_page->Model();
    QCOMPARE(model->rowCount(), records.size());
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("b.mov"));
    // Column 3 holds the upper-cased type, and column 4 holds the size text, in MB with two
    // decimals or in bytes for the empty file.
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral(".MOV"));
    QCOMPARE(model->index(4, 3).data().toString(), QString());
    QCOMPARE(model->index(6, 3).data().toString(), QString());
    QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("5.00MB"));
    QCOMPARE(model->index(3, 4).data().toString(), QStringLiteral("0.00Byte"));
    QCOMPARE(ticks(m_list), QList<bool>({false, false, false, false, false, false, false}));
}

void TestLargeFilesPage::defaultPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("thumbnailFile"); // a readable picture at the thumbnail path
    QTest::addColumn<QString>("thumbnail");
    QTest::addColumn<QString>("picture"); // "thumbnail", "video", "music" or "" for none
    QTest::addColumn<bool>("fifo");       // a FIFO at the thumbnail path, which nothing ever writes to
    QTest::newRow("thumbnail wins") << "/a/clip.MOV" << true << "t.png"
                                    << "thumbnail" << false;
    QTest::newRow("missing thumbnail of a video") << "/a/clip.MOV" << false << "gone.png"
                                                  << "video" << false;
    QTest::newRow("lower-case video type") << "/a/clip.mkv" << false << QString() << "video" << false;
    QTest::newRow("audio") << "/a/song.MP3" << false << QString() << "music" << false;
    QTest::newRow("archive") << "/a/b.ZIP" << false << QString() << "" << false;
    QTest::newRow("no dot: no type, no picture") << "/Library/Maps/offline-maps" << false << QString() << "" << false;
    QTest::newRow("FIFO as thumbnail: not waited on") << "/a/clip.MOV" << false << "pipe.png"
                                                      << "video" << true;
}

void TestLargeFilesPage::defaultPictures()
{
    QFETCH(QString, path);
    QFETCH(bool, thumbnailFile);
    QFETCH(QString, thumbnail);
    QFETCH(QString, picture);
    QFETCH(bool, fifo);
    // The thumbnail lives in the test directory. An empty thumbnail name stays an empty path,
    // which means no thumbnail.
    const QString thumbnailPath = thumbnail.isEmpty() ? QString() : m_dir->filePath(thumbnail);
    if (fifo) {
        // Opening a FIFO for reading blocks until a writer appears, so this row passes only if the
        // page falls back to the video picture without opening the pipe's content.
        QCOMPARE(::mkfifo(QFile::encodeName(thumbnailPath).constData(), 0600), 0);
    }
    if (thumbnailFile) {
        // A real 20 x 20 picture that can be read back, saved in the format the ".png" suffix
        // names.
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(thumbnailPath));
    }
    load({record(path, 5 * kMiB, thumbnailPath)});
    const QString root = gSkin.GetImagePath();
    // Maps the data's picture word to the path expected under Qt::UserRole, built from the skin's
    // image folder for the defaults.
    const QString expected = picture == "thumbnail" ? thumbnailPath
        : picture == "video"                        ? root + "large_files_video_def.png"
        : picture == "music"                        ? root + "large_files_music_def.png"
                                                    : QString();
    QCOMPARE(m_page->Model()->index(0, 1).data(Qt::UserRole).toString(), expected);
}

void TestLargeFilesPage::filterTable_data()
{
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QList<bool>>("shown");

    const QStringList twoMov{"/a/x.MOV", "/a/y.MOV"};
    // The size is compared in MB rounded to two decimals, and the row is shown only if that figure
    // is above the threshold, an empty box counting as 0. 5000 B is 0.0048 MB, which rounds to
    // 0.00 and is hidden. 6000 B is 0.0057 MB, which rounds to 0.01 and is shown.
    QTest::newRow("empty box: 0.00 MB is hidden, 0.01 MB shown")
        << QList<qint64>{5000, 6000} << twoMov << QString() << QString() << QList<bool>{false, true};
    QTest::newRow("zero-byte record is hidden by any threshold")
        << QList<qint64>{0, kMiB} << twoMov << QString() << QString() << QList<bool>{false, true};
    // 100 MiB + 5000 B is 100.0048 MB, which rounds to 100.00 and is not above 100. Adding 10486 B
    // instead gives 100.0100 MB, which rounds to 100.01 and is shown.
    QTest::newRow("100.00 MB is not above 100, 100.01 MB is")
        << QList<qint64>{100 * kMiB + 5000, 100 * kMiB + 10486} << twoMov << "100" << QString()
        << QList<bool>{false, true};
    QTest::newRow("exactly 100 MiB at 99 and at 100")
        << QList<qint64>{100 * kMiB, 100 * kMiB} << twoMov << "99" << QString() << QList<bool>{true, true};
    // The type is searched for anywhere in the upper-cased path, so "clip.mov.bak" and the folder
    // "Movies.MOV" both match ".MOV", while "b.MP4" does not.
    QTest::newRow("type anywhere in the upper-cased path")
        << QList<qint64>{kMiB, kMiB, kMiB, kMiB}
        << QStringList{"/a/clip.mov", "/a/clip.mov.bak", "/Movies.MOV/x.mp4", "/a/b.MP4"} << QString() << ".MOV"
        << QList<bool>{true, true, true, false};
    QTest::newRow("type and size together")
        << QList<qint64>{2 * kMiB, 20 * kMiB, 20 * kMiB} << QStringList{"/a.MOV", "/b.MOV", "/c.MP4"} << "10"
        << ".MOV" << QList<bool>{false, true, false};
}

void TestLargeFilesPage::filterTable()
{
    QFETCH(QList<qint64>, sizes);
    QFETCH(QStringList, paths);
    QFETCH(QString, threshold);
    QFETCH(QString, type);
    QFETCH(QList<bool>, shown);
    QList<ScanResultInfo> records;
    for (int i = 0; i < sizes.size(); ++i) {
        records.append(record(paths.at(i), sizes.at(i)));
    }
    // The type box offers only types of files with a size: a zero-byte file's type is added by a sibling.
    load(records);
    chooseType(type);
    // The threshold is set straight into the box and takes effect only when Search is clicked.
    m_page->findChild<QLineEdit *>(QStringLiteral("lineEdit_size"))->setText(threshold);
    QTest::mouseClick(button(*m_page, "pushButton_Search"), Qt::LeftButton);
    QCOMPARE(shownRows(*m_page, m_list), shown);
}

void TestLargeFilesPage::allUnticksEverythingFirst()
{
    load({record("/a.MOV", 2 * kMiB), record("/b.MP4", 2 * kMiB), record("/c.MOV", 2 * kMiB)});
    // The title box on an unfiltered list ticks every row and its record.
    QTest::mouseClick(m_page->TitleCheckBox(), Qt::LeftButton);
    QCOMPARE(ticks(m_list), QList<bool>({true, true, true}));

    // A type keeps every tick, also of the rows it hides.
    chooseType(".MOV");
    QTest::mouseClick(button(*m_page, "pushButton_Search"), Qt::LeftButton);
    QCOMPARE(shownRows(*m_page, m_list), QList<bool>({true, false, true}));
    QCOMPARE(ticks(m_list), QList<bool>({true, true, true}));
    QCOMPARE(rowTicks(*m_page), QList<bool>({true, true, true}));
    // Both shown rows are ticked, so the title box is fully checked although it ignores the hidden
    // row.
    QCOMPARE(m_page->TitleCheckBox()->checkState(), Qt::Checked);

    // "All" unticks every row and record before it filters.
    chooseType(QString());
    QTest::mouseClick(button(*m_page, "pushButton_Search"), Qt::LeftButton);
    QCOMPARE(ticks(m_list), QList<bool>({false, false, false}));
    QCOMPARE(rowTicks(*m_page), QList<bool>({false, false, false}));
    QCOMPARE(m_page->TitleCheckBox()->checkState(), Qt::Unchecked);
    QCOMPARE(taskButtons(*m_page), 0);
}

void TestLargeFilesPage::sizeBoxValidator_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    QTest::newRow("one digit") << "5" << int(QValidator::Intermediate);
    QTest::newRow("six digits") << "123456" << int(QValidator::Acceptable);
    QTest::newRow("seventh digit") << "1234567" << int(QValidator::Invalid);
    QTest::newRow("leading 0") << "0" << int(QValidator::Invalid);
    QTest::newRow("leading 0 before digits") << "012" << int(QValidator::Invalid);
    QTest::newRow("letter") << "12a" << int(QValidator::Invalid);
    QTest::newRow("minus") << "-1" << int(QValidator::Invalid);
}

void TestLargeFilesPage::sizeBoxValidator()
{
    QFETCH(QString, input);
    QFETCH(int, state);
    auto *edit = m_page->findChild<QLineEdit *>(QStringLiteral("lineEdit_size"));
    QVERIFY(edit && edit->validator());
    // The cursor is placed at the end of the input, as it would be after typing. The accepted
    // input is one to six digits without a leading zero; a single digit is still Intermediate, and
    // six digits are Acceptable.
    int position = input.size();
    QCOMPARE(int(edit->validator()->validate(input, position)), state);
}

void TestLargeFilesPage::typingKeepsSixDigits()
{
    auto *edit = m_page->findChild<QLineEdit *>(QStringLiteral("lineEdit_size"));
    // Traced through the validator: the leading "0" is refused, "1" to "6" are taken, and "7"
    // would be a seventh digit and is refused.
    QTest::keyClicks(edit, QStringLiteral("01234567"));
    QCOMPARE(edit->text(), QStringLiteral("123456"));
}

// The figure typed into the 62-pixel field is written in the page's text size and its six digits fit.
void TestLargeFilesPage::typedSizeIsReadable()
{
    auto *edit = m_page->findChild<QLineEdit *>(QStringLiteral("lineEdit_size"));
    QVERIFY(edit);
    QCOMPARE(edit->font().pixelSize(), gSkin.GetFontStyle(CSkin::eFont14).pixelSize());
    // The widest six-digit figure must leave at least 8 pixels of the field's width free.
    QVERIFY(edit->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 8 <= edit->width());
}

void TestLargeFilesPage::titleBoxCountsShownRows()
{
    load({record("/a.MOV", 2 * kMiB), record("/b.MOV", 2 * kMiB), record("/c.MP4", 2 * kMiB)});
    // The page is shown so the table has laid out its rows and the click points fall on real
    // cells.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    chooseType(".MOV");
    QTest::mouseClick(button(*m_page, "pushButton_Search"), Qt::LeftButton);
    QCOMPARE(m_page->TitleCheckBox()->checkState(), Qt::Unchecked);
    // After the .MOV filter, rows 0 and 1 are shown and row 2 is hidden. Nothing is ticked yet, so
    // both tasks are off.
    QCOMPARE(taskButtons(*m_page), 0);

    clickBox(*m_page, 0);
    QCOMPARE(rowTicks(*m_page), QList<bool>({true, false, false}));
    QCOMPARE(ticks(m_list), QList<bool>({true, false, false}));
    QCOMPARE(m_page->TitleCheckBox()->checkState(), Qt::PartiallyChecked);
    // One ticked shown row is enough to enable both tasks and to show the title box as partly
    // checked.
    QCOMPARE(taskButtons(*m_page), 1);

    // Both shown rows ticked: the hidden one does not count.
    clickBox(*m_page, 1);
    QCOMPARE(m_page->TitleCheckBox()->checkState(), Qt::Checked);

    // The title box unticks the shown rows and their records.
    QTest::mouseClick(m_page->TitleCheckBox(), Qt::LeftButton);
    QCOMPARE(ticks(m_list), QList<bool>({false, false, false}));
    QCOMPARE(m_page->TitleCheckBox()->checkState(), Qt::Unchecked);
    QCOMPARE(taskButtons(*m_page), 0);
}

void TestLargeFilesPage::titleBoxTicksRowsWithTheirRecords()
{
    // Everything ticked, then another type chosen without a search: the rows shown are still those
    // of "All". Unticking by the title box must untick the records of exactly the rows it unticks,
    // or a file that looks unticked would still go to the task.
    load({record("/a.MOV", 2 * kMiB), record("/b.MP4", 2 * kMiB), record("/c.MOV", 2 * kMiB)});
    QTest::mouseClick(m_page->TitleCheckBox(), Qt::LeftButton);
    chooseType(".MP4");
    // The rows still shown are all three, all ticked, so this click unticks every row and every
    // record.
    QTest::mouseClick(m_page->TitleCheckBox(), Qt::LeftButton);
    QCOMPARE(rowTicks(*m_page), QList<bool>({false, false, false}));
    QCOMPARE(ticks(m_list), QList<bool>({false, false, false}));
    QTest::mouseClick(m_page->TitleCheckBox(), Qt::LeftButton);
    QCOMPARE(rowTicks(*m_page), QList<bool>({true, true, true}));
    QCOMPARE(ticks(m_list), QList<bool>({true, true, true}));
}

void TestLargeFilesPage::pressReleasedOutsideTicksRecord()
{
    load({record("/a.MOV", 2 * kMiB), record("/b.MOV", 2 * kMiB), record("/c.MOV", 2 * kMiB)});
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // The spy shows that the table's own clicked signal is not emitted when the press and the
    // release land on different rows.
    QSignalSpy clicked(m_page->Table(), &QTableView::clicked);
    QTest::mousePress(m_page->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, boxCentre(*m_page, 0));
    QTest::mouseRelease(m_page->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, boxCentre(*m_page, 2));
    QCOMPARE(clicked.count(), 0);
    // The tick follows the press on row 0, not the release on row 2, and it reaches the record
    // too.
    QCOMPARE(rowTicks(*m_page), QList<bool>({true, false, false}));
    QCOMPARE(ticks(m_list), QList<bool>({true, false, false}));
    QCOMPARE(m_page->TitleCheckBox()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(taskButtons(*m_page), 1);

    // And back: the record is unticked with its row.
    QTest::mousePress(m_page->Table()->viewport(), Qt::RightButton, Qt::NoModifier, boxCentre(*m_page, 0));
    QTest::mouseRelease(m_page->Table()->viewport(), Qt::RightButton, Qt::NoModifier, boxCentre(*m_page, 2));
    QCOMPARE(ticks(m_list), QList<bool>({false, false, false}));
    QCOMPARE(taskButtons(*m_page), 0);
}

void TestLargeFilesPage::rowsFindRecordsByPathAfterListShrinks()
{
    load({record("/a.MOV", 2 * kMiB), record("/b.MOV", 2 * kMiB), record("/c.MOV", 2 * kMiB)});
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // A back-up-and-delete takes its records off the list at posting time; the rows stay.
    m_list.removeFirst();
    clickBox(*m_page, 1);
    QCOMPARE(ticks(m_list), QList<bool>({true, false}));
    QTest::mouseClick(m_page->TitleCheckBox(), Qt::LeftButton);
    // The title box ticks the shown rows. Row 0 has no record left, b is already ticked and c
    // becomes ticked, so both records end up ticked.
    QCOMPARE(ticks(m_list), QList<bool>({true, true}));
    QTest::mouseClick(button(*m_page, "pushButton_Search"), Qt::LeftButton);
    // Search hides the row whose record has left the list, and the row and record of "/b.MOV" stay
    // shown.
    QVERIFY(m_page->Table()->isRowHidden(0));
    QVERIFY(!m_page->Table()->isRowHidden(1));
    QCOMPARE(m_list.at(0).strPath, QStringLiteral("/b.MOV"));
    QVERIFY(m_list.at(0).bIsShown);
}

void TestLargeFilesPage::emptyListDisablesTitleAndTasks()
{
    // With no records there is nothing to tick, so the title box is disabled and only "All" is
    // offered, while Back stays usable.
    load({});
    QVERIFY(!m_page->TitleCheckBox()->isEnabled());
    QCOMPARE(m_page->TitleCheckBox()->checkState(), Qt::Unchecked);
    QCOMPARE(taskButtons(*m_page), 0);
    QCOMPARE(m_page->FileTypes(), QStringList{"All"});
    QVERIFY(button(*m_page, "PushButtonBack")->isEnabled());
}

// No "Nofile.qss" lies in the working folder: the selected row is still the page's pale blue with
// dark text, drawn as such, not the style's strong highlight.
void TestLargeFilesPage::selectedRowKeepsPageColours()
{
    load({record("/DCIM/a.MOV", 5 * kMiB), record("/DCIM/b.MOV", 6 * kMiB)});
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QTableView *table = m_page->Table();
    table->selectRow(1);
    const QPalette colours = table->palette();
    QCOMPARE(colours.color(QPalette::Active, QPalette::Highlight), QColor(0xe5, 0xf2, 0xff));
    QCOMPARE(colours.color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::black));
    QCOMPARE(colours.color(QPalette::Inactive, QPalette::Highlight), QColor(0xe5, 0xf2, 0xff));
    const QRect cell = table->visualRect(m_page->Model()->index(1, 2));
    // The viewport is grabbed with row 1 selected, and a pixel 2 pixels inside the cell's top-left
    // corner is read.
    const QImage shot = table->viewport()->grab().toImage();
    // The cell's corner holds no text: only the selection's ground.
    QCOMPARE(QColor(shot.pixel(cell.left() + 2, cell.top() + 2)), QColor(0xe5, 0xf2, 0xff));
}

void TestLargeFilesPage::rowBoxIsTheSkinPicture_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("picture");
    // Rows 0 and 1 cover both grounds the table draws, white and shaded.
    QTest::newRow("unticked, white row") << 0 << false << "checkbox2_normal.png";
    QTest::newRow("ticked, white row") << 0 << true << "checkbox2_selected.png";
    QTest::newRow("ticked, shaded row") << 1 << true << "checkbox2_selected.png";
}

// A row's tick box is the skin's picture at its own 12 x 12 size, pixel for pixel on the row's
// ground, as the other tables' boxes are: drawn any larger and scaled into the box, it came out pale.
void TestLargeFilesPage::rowBoxIsTheSkinPicture()
{
    QFETCH(int, row);
    QFETCH(bool, ticked);
    QFETCH(QString, picture);
    load({record("/DCIM/a.MOV", 5 * kMiB), record("/DCIM/b.MOV", 6 * kMiB)});
    if (ticked) {
        clickBox(*m_page, row);
        QVERIFY(m_page->Model()->dataModel()->at(row)->bChecked);
    }
    // Clicking a box can select its row, so the selection is cleared to leave the row's own ground
    // under the box.
    m_page->Table()->clearSelection();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    const QImage skin(gSkin.GetImagePath() + picture);
    QVERIFY(!skin.isNull());
    // The skin picture has the title box's size, and the delegate's box rect must have that size
    // too, so the picture is drawn unscaled.
    QCOMPARE(skin.size(), m_page->TitleCheckBox()->size());
    const QRect box = CheckBoxDelegate::CheckBoxRect(m_page->Table()->visualRect(m_page->Model()->index(row, 0)));
    QCOMPARE(box.size(), skin.size());
    const QImage shot = m_page->Table()->viewport()->grab().toImage();
    QImage expected(box.size(), QImage::Format_ARGB32_Premultiplied);
    // The expected box is the row's ground, taken from a pixel 2 pixels left of the box on its
    // middle line, with the skin picture painted over it so that its transparent parts show that
    // ground.
    expected.fill(shot.pixel(box.left() - 2, box.center().y()));
    {
        QPainter painter(&expected);
        painter.drawImage(0, 0, skin);
    }
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const QColor drawn(shot.pixel(box.left() + x, box.top() + y));
            const QColor own(expected.pixel(x, y));
            // A pixel passes when each of its channels differs by at most 3 from the expected one.
            // For example, a red channel 4 away fails the case and names the pixel.
            const int off = qMax(qAbs(drawn.red() - own.red()),
                                 qMax(qAbs(drawn.green() - own.green()), qAbs(drawn.blue() - own.blue())));
            QVERIFY2(off <= 3,
                     qPrintable(QStringLiteral("pixel (%1, %2): drawn %3, picture %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(drawn.name(), own.name())));
        }
    }
}

void TestLargeFilesPage::folderChoice_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("answer"); // folder name inside the test folder; empty: cancelled
    QTest::addColumn<bool>("writable");
    QTest::addColumn<int>("page"); // -1: no page asked for
    // Three rows for each action: cancelled, chosen but not writable, and chosen and writable.
    // Only the last one expects a page: the delete page for Next and the export page for export
    // only.
    for (const QString &action : {QStringLiteral("pushButton_exportOnly"), QStringLiteral("PushButtonNext")}) {
        const int page = action == "PushButtonNext" ? int(eLargeFilesDeleteProcess) : int(eLargeFilesExportProcess);
        QTest::addRow("%s: cancelled", qPrintable(action)) << action << QString() << true << -1;
        QTest::addRow("%s: not writable", qPrintable(action)) << action << "locked" << false << -1;
        QTest::addRow("%s: writable", qPrintable(action)) << action << "out" << true << page;
    }
}

void TestLargeFilesPage::folderChoice()
{
    QFETCH(QString, action);
    QFETCH(QString, answer);
    QFETCH(bool, writable);
    QFETCH(int, page);
    load({record("/a.MOV", 2 * kMiB)});
    // The single row is ticked so both task buttons are enabled.
    QTest::mouseClick(m_page->TitleCheckBox(), Qt::LeftButton);
    const QString before = gSkin.GetBackupPath();
    // The backup folder is made so the chooser starts there. A missing backup folder would be made
    // by the page anyway, as folderDialogStartsInTheBackupFolder shows.
    QVERIFY(QDir().mkpath(before));
    const QString folder = answer.isEmpty() ? QString() : m_dir->filePath(answer);
    ChooserCall call;
    ExportFolderChoice::SetNextChooser(
        [&call, folder](QWidget *, const QString &caption, const QString &start, QFileDialog::Options options) {
            ++call.calls;
            call.caption = caption;
            call.start = start;
            call.options = options;
            return folder;
        });
    ExportFolderChoice::SetNextWriteTest(
        [folder, writable](const QString &path) { return path == folder ? writable : true; });
    QSignalSpy exported(m_page.get(), &LargeFilesCleanView::onShowNextLargeFilesExportView);
    QSignalSpy deleted(m_page.get(), &LargeFilesCleanView::onShowNextLargeFilesDeleteView);
    // Answers the permission warning in the not-writable rows. In the other rows it stays unused,
    // and cleanup resets it.
    ModalScript::PushAnswer(ZmMessageBox::eYes);

    QTest::mouseClick(button(*m_page, qPrintable(action)), Qt::LeftButton);

    QCOMPARE(call.calls, 1);
    QCOMPARE(call.caption, QStringLiteral("Open Directory"));
    QCOMPARE(call.start, before);
    QCOMPARE(call.options, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    const QList<ModalScript::Shown> boxes = ModalScript::ShownDialogs();
    if (!answer.isEmpty() && !writable) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).text,
                 QStringLiteral("There is no write permission for this folder, please change to another one."));
        QCOMPARE(boxes.at(0).buttons, int(ZmMessageBox::eYes));
    } else {
        QVERIFY(boxes.isEmpty());
    }
    // The backup path changes to the chosen folder with a trailing slash only when a task page is
    // signalled. A cancel or a refused folder keeps the old path.
    QCOMPARE(gSkin.GetBackupPath(), page < 0 ? before : folder + "/");
    QCOMPARE(exported.count(), page == eLargeFilesExportProcess ? 1 : 0);
    QCOMPARE(deleted.count(), page == eLargeFilesDeleteProcess ? 1 : 0);
    for (const QSignalSpy *spy : {&exported, &deleted}) {
        if (!spy->isEmpty()) {
            // Each signal carries the index of the page to show.
            QCOMPARE(spy->at(0).at(0).toInt(), page);
        }
    }
}

void TestLargeFilesPage::folderDialogStartsInAppFolderWhenBackupNotWritable()
{
    const QString backup = gSkin.GetBackupPath();
    QString start;
    ExportFolderChoice::SetNextChooser([&start](QWidget *, const QString &, const QString &from, QFileDialog::Options) {
        start = from;
        return QString();
    });
    // The write test fails for the backup folder only, which sends the dialog to the application's
    // folder.
    ExportFolderChoice::SetNextWriteTest([backup](const QString &path) { return path != backup; });
    // The chooser answers with an empty string, meaning cancelled, so Choose returns false and
    // leaves the backup path as it was.
    QVERIFY(!ExportFolderChoice::Choose(m_page.get()));
    QCOMPARE(start, AppPaths::appDir());
    QCOMPARE(gSkin.GetBackupPath(), backup);
}

void TestLargeFilesPage::folderDialogStartsInTheBackupFolder_data()
{
    QTest::addColumn<QString>("before"); // "missing", "folder", or "file in the way" of its parent
    QTest::addColumn<bool>("startsThere");
    QTest::newRow("fresh home: made, then the start") << "missing" << true;
    QTest::newRow("existing folder") << "folder" << true;
    QTest::newRow("cannot be made: the application's folder") << "file in the way" << false;
}

// The export's folder dialog opens at the backup folder, which a fresh home does not have yet: it is
// made first. Only a backup folder that cannot be made sends the dialog to the application's folder.
void TestLargeFilesPage::folderDialogStartsInTheBackupFolder()
{
    QFETCH(QString, before);
    QFETCH(bool, startsThere);
    const QString backup = gSkin.GetBackupPath();
    // The default backup path lies inside this case's directory and does not exist yet.
    QVERIFY(backup.startsWith(m_dir->path()));
    QVERIFY(!QFileInfo::exists(backup));
    if (before == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(backup));
    } else if (before == QLatin1String("file in the way")) {
        // cleanPath drops the trailing slash, so path() gives the folder that holds the backup
        // folder. Without it, QFileInfo of ".../b/" would give ".../b" itself.
        const QString parent = QFileInfo(QDir::cleanPath(backup)).path();
        QVERIFY(QDir().mkpath(QFileInfo(parent).path()));
        QFile blocker(parent);
        // Opening the file for writing creates it, so a plain file stands where the backup
        // folder's parent should be and the folder cannot be made.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    load({record("/a.MOV", 2 * kMiB)});
    QTest::mouseClick(m_page->TitleCheckBox(), Qt::LeftButton);
    ChooserCall call;
    ExportFolderChoice::SetNextChooser([&call](QWidget *, const QString &, const QString &start, QFileDialog::Options) {
        ++call.calls;
        call.start = start;
        return QString();
    });

    QTest::mouseClick(button(*m_page, "pushButton_exportOnly"), Qt::LeftButton);

    QCOMPARE(call.calls, 1);
    QCOMPARE(call.start, startsThere ? backup : AppPaths::appDir());
    // The backup folder exists afterwards exactly when the dialog started in it.
    QCOMPARE(QFileInfo(backup).isDir(), startsThere);
    QCOMPARE(gSkin.GetBackupPath(), backup);
}

void TestLargeFilesPage::hiddenTicksAreDroppedBeforeTheTask_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("export only") << "pushButton_exportOnly";
    QTest::newRow("back up and delete") << "PushButtonNext";
}

void TestLargeFilesPage::hiddenTicksAreDroppedBeforeTheTask()
{
    QFETCH(QString, action);
    load({record("/a.MOV", 2 * kMiB), record("/b.MP4", 2 * kMiB), record("/c.MOV", 2 * kMiB)});
    QTest::mouseClick(m_page->TitleCheckBox(), Qt::LeftButton);
    chooseType(".MOV");
    QTest::mouseClick(button(*m_page, "pushButton_Search"), Qt::LeftButton);
    // After the .MOV filter, row b is hidden but all three records are still ticked.
    QCOMPARE(ticks(m_list), QList<bool>({true, true, true}));

    const QString folder = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    ExportFolderChoice::SetNextChooser(
        [folder](QWidget *, const QString &, const QString &, QFileDialog::Options) { return folder; });
    QList<bool> atSignal;
    // Records the records' ticks at the moment the page signals its task. The connection is
    // direct, so this runs during the click.
    const auto note = [this, &atSignal] { atSignal = ticks(m_list); };
    connect(m_page.get(), &LargeFilesCleanView::onShowNextLargeFilesExportView, this, note);
    connect(m_page.get(), &LargeFilesCleanView::onShowNextLargeFilesDeleteView, this, note);
    QTest::mouseClick(button(*m_page, qPrintable(action)), Qt::LeftButton);
    // By the time the signal fires, the hidden b has been unticked, so only shown, ticked files go
    // to the task.
    QCOMPARE(atSignal, QList<bool>({true, false, true}));
}

void TestLargeFilesPage::back_data()
{
    QTest::addColumn<bool>("fromQuickScan");
    QTest::addColumn<int>("answer"); // 0: no box expected
    QTest::addColumn<int>("page");   // -1: stays
    QTest::newRow("from the quick-scan result: back to it at once") << true << 0 << int(eQuickScanResult);
    QTest::newRow("yes: home") << false << int(ZmMessageBox::eYes) << int(eOneKeyCleanHome);
    // For a row answered 0 no answer is given to the box, and the case expects it to count as
    // closed.
    QTest::newRow("no: stays") << false << int(ZmMessageBox::eNo) << -1;
    QTest::newRow("closed: stays") << false << 0 << -1;
}

void TestLargeFilesPage::back()
{
    QFETCH(bool, fromQuickScan);
    QFETCH(int, answer);
    QFETCH(int, page);
    load({record("/a.MOV", 2 * kMiB)});
    auto *size = m_page->findChild<QLineEdit *>(QStringLiteral("lineEdit_size"));
    // A typed size is set so the case can check that Back clears it in every row.
    size->setText(QStringLiteral("12"));
    g_bIsOneKeyScan = fromQuickScan;
    if (!fromQuickScan) {
        ModalScript::PushAnswer(answer);
    }
    QSignalSpy back(m_page.get(), &LargeFilesCleanView::onShowBackView);
    QTest::mouseClick(button(*m_page, "PushButtonBack"), Qt::LeftButton);
    QCOMPARE(back.count(), page < 0 ? 0 : 1);
    if (page >= 0) {
        QCOMPARE(back.at(0).at(0).toInt(), page);
    }
    // Back always clears the quick-scan flag, whether or not it leaves the page.
    QVERIFY(!g_bIsOneKeyScan);
    QVERIFY(size->text().isEmpty());
    const QList<ModalScript::Shown> boxes = ModalScript::ShownDialogs();
    // Coming back from the quick-scan result asks nothing. Otherwise one "Warning" box with Yes
    // and No is shown, and only Yes leaves for home.
    QCOMPARE(boxes.size(), fromQuickScan ? 0 : 1);
    if (!fromQuickScan) {
        QCOMPARE(boxes.at(0).title, QStringLiteral("Warning"));
        QCOMPARE(boxes.at(0).buttons, int(ZmMessageBox::eYes | ZmMessageBox::eNo));
    }
}

QTEST_MAIN(TestLargeFilesPage)
#include "tst_largefilespage.moc"
