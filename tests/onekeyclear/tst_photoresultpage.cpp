/*
 * Tests the photo result page by seeding the shared scan result, rebuilding the page with
 * InitResult, and checking its two figure lines, button states, per-language fonts and the signals
 * its buttons emit. setScanResult must run before InitResult, because the figures only change when
 * the page is re-initialised. init builds a fresh page after resetting program state, and cleanup
 * tears it down in the reverse order. Message-box answers and the folder dialog's result are
 * scripted before each click, through ModalScript and the ExportFolderChoice hooks.
 */
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "OneKeyClear/ExportFolderChoice.h"
#include "OneKeyClear/ImageCompressionScanReslut.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "ProgramState.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include <QLabel>
#include <QMutexLocker>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
const qint64 kMiB = 1024 * 1024;

using Sizes = QList<qint64>;

// Replaces both scan lists with records whose only set field is llSize; candidates feed the
// compression figure and photos feed the export figure.
void setScanResult(const Sizes &candidates, const Sizes &photos)
{
    CGlobalData *global = CGlobalData::GetInstance();
    // The lock is held across both lists, so they are replaced together under the same mutex the
    // global data hands out.
    QMutexLocker locker(&global->ListMutex());
    OneKeyScanResult &result = global->m_obOneKeyScanResult;
    result.m_obLCompressPhotos.clear();
    for (const qint64 size : candidates) {
        ScanResultInfo record;
        record.llSize = size;
        result.m_obLCompressPhotos.append(record);
    }
    result.m_obLExportPhotos.clear();
    for (const qint64 size : photos) {
        PHOTO_INFO record;
        record.llSize = size;
        result.m_obLExportPhotos.append(record);
    }
}

// What tells the skin's font styles apart.
QString fontKey(const QFont &font)
{
    // Only pixel size and boldness are compared, e.g. a bold 16 px font gives "16px bold" and a
    // plain 15 px font gives "15px".
    return QStringLiteral("%1px%2").arg(font.pixelSize()).arg(font.bold() ? " bold" : "");
}

// Must match the label's rich text exactly, including the spaces around "=" in the font tag.
QString compressLine(const QString &size)
{
    return QStringLiteral("<font color = '#f7961f'>%1</font> space can be saved by lossless photo compression.")
        .arg(size);
}

QString exportLine(const QString &size)
{
    return QStringLiteral("Export and deletion of photos can help you save up to <font color = '#f7961f'>%1</font>")
        .arg(size);
}
} // namespace

// The photo result page: the two figures and buttons from the scan result, the compression's exact
// figure, the language fonts, Backup & Compress through the folder choice, Export & Delete and Back.
class TestPhotoResultPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void figures_data();
    void figures();
    void exactCompressedFigure();
    void languageFonts_data();
    void languageFonts();
    void backupAndCompress_data();
    void backupAndCompress();
    void exportAndDelete();
    void back_data();
    void back();

private:
    // Recreated for every test function so each one gets its own empty folder.
    std::unique_ptr<TestDirFixture> m_dir;
    // Rebuilt in init so no state from one test reaches the next.
    std::unique_ptr<ImageCompressionScanReslut> m_page;
};

void TestPhotoResultPage::initTestCase()
{
    InstallFontSubstitutions();
    InitSkinDefaults();
}

void TestPhotoResultPage::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    // Skin defaults are applied again per test because tests read skin-held values such as the
    // backup path.
    InitSkinDefaults();
    ResetProgramState(Phone::Untouched);
    m_page = std::make_unique<ImageCompressionScanReslut>();
    m_page->InitResult();
}

void TestPhotoResultPage::cleanup()
{
    // The page goes first, before the program state it was built on is reset and the folder is
    // removed.
    m_page.reset();
    ResetProgramState(Phone::Untouched);
    m_dir.reset();
}

void TestPhotoResultPage::figures_data()
{
    QTest::addColumn<Sizes>("candidates");
    QTest::addColumn<Sizes>("photos");
    QTest::addColumn<QString>("compress");
    QTest::addColumn<QString>("exported");
    QTest::newRow("nothing found") << Sizes() << Sizes() << "0.00Byte"
                                   << "0.00Byte";
    // Each candidate counts 75 % with integer truncation: 1000 gives 750, 99 gives 74 and 1 gives
    // 0, so the total is 824 bytes.
    QTest::newRow("75 % per photo, truncated") << Sizes{1000, 99, 1} << Sizes{1} << "824.00Byte"
                                               << "1.00Byte";
    // 1 * 75 / 100 is 0 for each photo, so both buttons stay disabled.
    QTest::newRow("every share truncates to 0") << Sizes{1, 1} << Sizes() << "0.00Byte"
                                                << "0.00Byte";
    // 3 × 2 MiB × 0.75 = 4.5 MiB shows as "4.50MB", while exactly 1 MiB to export is shown as
    // "1024.00KB", not "1.00MB".
    QTest::newRow("three photos of 2 MiB") << Sizes{2 * kMiB, 2 * kMiB, 2 * kMiB} << Sizes{kMiB} << "4.50MB"
                                           << "1024.00KB";
    // 4 MiB × 0.75 = 3 MiB; the two export photos add up to 1025 bytes, which shows as "1.00KB".
    QTest::newRow("1025 bytes to export") << Sizes{4 * kMiB} << Sizes{1000, 25} << "3.00MB"
                                          << "1.00KB";
}

void TestPhotoResultPage::figures()
{
    QFETCH(Sizes, candidates);
    QFETCH(Sizes, photos);
    QFETCH(QString, compress);
    QFETCH(QString, exported);
    setScanResult(candidates, photos);
    m_page->InitResult();
    QCOMPARE(m_page->CompressLine()->text(), compressLine(compress));
    QCOMPARE(m_page->ExportLine()->text(), exportLine(exported));
    // Each button is enabled exactly when its figure is non-zero.
    QCOMPARE(m_page->CompressButton()->isEnabled(), compress != "0.00Byte");
    QCOMPARE(m_page->ExportButton()->isEnabled(), exported != "0.00Byte");
}

void TestPhotoResultPage::exactCompressedFigure()
{
    setScanResult({4 * kMiB}, {kMiB});
    m_page->InitResult();
    // An exact byte count replaces the estimate on the compression line only: 1536 bytes shows as
    // "1.50KB".
    m_page->SetCompressData(1536);
    QCOMPARE(m_page->CompressLine()->text(), compressLine("1.50KB"));
    QCOMPARE(m_page->ExportLine()->text(), exportLine("1024.00KB"));
    // Re-initialising brings back the 75 % estimate, 3.00MB for one 4 MiB photo.
    m_page->InitResult();
    QCOMPARE(m_page->CompressLine()->text(), compressLine("3.00MB"));
}

void TestPhotoResultPage::languageFonts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("compress");
    QTest::addColumn<int>("exportFont");
    // Columns are the font of both text lines, then the compress button, then the export button;
    // only Portuguese gives the two buttons different fonts.
    QTest::newRow("English") << "English" << int(CSkin::eFont16) << int(CSkin::eFont15) << int(CSkin::eFont15);
    QTest::newRow("French") << "French" << int(CSkin::eFont14Bold) << int(CSkin::eFont13) << int(CSkin::eFont13);
    QTest::newRow("Portuguese") << "Portuguese" << int(CSkin::eFont16) << int(CSkin::eFont11) << int(CSkin::eFont15);
    QTest::newRow("Spanish") << "Spanish" << int(CSkin::eFont14Bold) << int(CSkin::eFont15) << int(CSkin::eFont15);
    QTest::newRow("Dutch") << "Dutch" << int(CSkin::eFont16) << int(CSkin::eFont13) << int(CSkin::eFont13);
}

void TestPhotoResultPage::languageFonts()
{
    QFETCH(QString, language);
    QFETCH(int, lines);
    QFETCH(int, compress);
    QFETCH(int, exportFont);
    g_sAppLanguage = language;
    // A local page is built after the language is set, so its fonts reflect that language and not
    // the one m_page was built with.
    ImageCompressionScanReslut page;
    QCOMPARE(fontKey(page.CompressLine()->font()), fontKey(gSkin.GetFontStyle(CSkin::FontStyle(lines))));
    QCOMPARE(fontKey(page.ExportLine()->font()), fontKey(gSkin.GetFontStyle(CSkin::FontStyle(lines))));
    QCOMPARE(fontKey(page.CompressButton()->font()), fontKey(gSkin.GetFontStyle(CSkin::FontStyle(compress))));
    QCOMPARE(fontKey(page.ExportButton()->font()), fontKey(gSkin.GetFontStyle(CSkin::FontStyle(exportFont))));
}

void TestPhotoResultPage::backupAndCompress_data()
{
    QTest::addColumn<QString>("answer"); // folder name inside the test folder; empty: cancelled
    QTest::addColumn<bool>("writable");
    QTest::newRow("cancelled") << QString() << true;
    QTest::newRow("not writable") << "locked" << false;
    QTest::newRow("writable") << "out" << true;
}

void TestPhotoResultPage::backupAndCompress()
{
    QFETCH(QString, answer);
    QFETCH(bool, writable);
    setScanResult({4 * kMiB}, {});
    m_page->InitResult();
    const QString before = gSkin.GetBackupPath();
    // An empty folder makes the scripted chooser return an empty path, which the page treats as a
    // cancelled choice.
    const QString folder = answer.isEmpty() ? QString() : m_dir->filePath(answer);
    ExportFolderChoice::SetNextChooser(
        [folder](QWidget *, const QString &, const QString &, QFileDialog::Options) { return folder; });
    // Only the chosen folder fails the write test; any other path passes.
    ExportFolderChoice::SetNextWriteTest(
        [folder, writable](const QString &path) { return path == folder ? writable : true; });
    // The Yes answer is used only in the not-writable row, the one case where a box is shown.
    ModalScript::PushAnswer(ZmMessageBox::eYes);
    // The task is posted before the page is asked for: the folder is stored by then.
    QString backupAtSignal;
    QSignalSpy compress(m_page.get(), &ImageCompressionScanReslut::onCompressView);
    // Records the backup path at the moment of emission, proving the folder was stored before the
    // signal went out.
    connect(m_page.get(), &ImageCompressionScanReslut::onCompressView, this,
            [&backupAtSignal] { backupAtSignal = gSkin.GetBackupPath(); });

    QTest::mouseClick(m_page->CompressButton(), Qt::LeftButton);

    const bool chosen = !answer.isEmpty() && writable;
    QCOMPARE(ModalScript::ShownDialogs().size(), !answer.isEmpty() && !writable ? 1 : 0);
    QCOMPARE(compress.count(), chosen ? 1 : 0);
    // An accepted folder is stored with a trailing slash; a cancelled or refused one leaves the
    // previous path unchanged.
    QCOMPARE(gSkin.GetBackupPath(), chosen ? folder + "/" : before);
    if (chosen) {
        QCOMPARE(compress.at(0).at(0).toInt(), int(eImageCompressExport));
        QCOMPARE(backupAtSignal, folder + "/");
    }
}

void TestPhotoResultPage::exportAndDelete()
{
    // No compression candidates, so only the export figure is non-zero and only the Export button
    // is enabled.
    setScanResult({}, {kMiB});
    m_page->InitResult();
    QSignalSpy browse(m_page.get(), &ImageCompressionScanReslut::onExportView);
    QTest::mouseClick(m_page->ExportButton(), Qt::LeftButton);
    QCOMPARE(browse.count(), 1);
    QCOMPARE(browse.at(0).at(0).toInt(), int(eImageExportBrowse));
}

void TestPhotoResultPage::back_data()
{
    QTest::addColumn<bool>("fromQuickScan");
    QTest::addColumn<int>("answer"); // 0: no box expected or closed without a button
    QTest::addColumn<int>("page");   // -1: stays
    QTest::newRow("from the quick-scan result: back to it at once") << true << 0 << int(eQuickScanResult);
    QTest::newRow("yes: home") << false << int(ZmMessageBox::eYes) << int(eOneKeyCleanHome);
    QTest::newRow("no: stays") << false << int(ZmMessageBox::eNo) << -1;
    QTest::newRow("closed: stays") << false << 0 << -1;
}

void TestPhotoResultPage::back()
{
    QFETCH(bool, fromQuickScan);
    QFETCH(int, answer);
    QFETCH(int, page);
    // The flag selects the back path: when it is set, the page returns to the quick-scan result
    // without asking.
    g_bIsOneKeyScan = fromQuickScan;
    if (!fromQuickScan) {
        // The answer is queued only when a box is expected; 0 closes the box without pressing any
        // button.
        ModalScript::PushAnswer(answer);
    }
    QSignalSpy back(m_page.get(), &ImageCompressionScanReslut::onShowBackView);
    QTest::mouseClick(m_page->BackButton(), Qt::LeftButton);
    QCOMPARE(back.count(), page < 0 ? 0 : 1);
    if (page >= 0) {
        QCOMPARE(back.at(0).at(0).toInt(), page);
    }
    // The flag is cleared in every case, including when the page stays.
    QVERIFY(!g_bIsOneKeyScan);
    const QList<ModalScript::Shown> boxes = ModalScript::ShownDialogs();
    QCOMPARE(boxes.size(), fromQuickScan ? 0 : 1);
    if (!fromQuickScan) {
        QCOMPARE(boxes.at(0).title, QStringLiteral("Warning"));
        QCOMPARE(
            boxes.at(0).text,
            QStringLiteral("If you go back, the scanning result won't be saved. Are you sure you want to go back?"));
        // Both Yes and No are offered, combined as one flag value.
        QCOMPARE(boxes.at(0).buttons, int(ZmMessageBox::eYes | ZmMessageBox::eNo));
    }
}

QTEST_MAIN(TestPhotoResultPage)
#include "tst_photoresultpage.moc"
