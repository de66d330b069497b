/*
 * Tests the quick-cleanup home page and its device panel by writing history records and a device
 * record into shared state, showing the page and reading its child widgets by object name. init
 * gives each test a fresh directory fixture and resets program state, and cleanup resets it again,
 * so history files and globals do not carry over between tests. Data-driven rows supply dates,
 * sizes and capacities together with the texts the labels must show. The ring test renders the fan
 * widget into an image and samples pixel colours at fixed angles.
 */
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/Dialogs/DeviceInfoWidget.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "Global_Class/HistoryRecords.h"
#include "MessageBoxAnswer.h"
#include "OneKeyClear/OneKeyCleanView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "ProgramState.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/FontSubstitution.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

#include <memory>
#include <vector>

namespace {
// Colours of the free and the used part of the ring, compared exactly against sampled pixels.
const QColor kFree(169, 211, 255);
const QColor kUsed(41, 144, 255);

// Writes the shared device record under the global list mutex, so a page built afterwards reads
// these values; the model is always "iPhone 8", which panelTexts expects in the name line.
void setDevice(const QString &id, qint64 freeBytes, qint64 totalBytes, const QString &name = QStringLiteral("Ann"))
{
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    DeviceDetailInfo &device = global->m_obDeviceDetailInfo;
    device.strName = name;
    device.strModelName = QStringLiteral("iPhone 8");
    device.strDeviceID = id;
    device.nFreeSize = freeBytes;
    device.nTotalSize = totalBytes;
}

// A missing label yields "<missing name>" instead of a null dereference, so the QCOMPARE failure
// message names the absent widget.
QString labelText(const QWidget *parent, const char *name)
{
    const auto *label = parent->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// The colour at the given angle (degrees, counter-clockwise from three o'clock) in the middle of
// the ring of a 100 x 100 chart.
QColor ringColour(const QImage &image, qreal degrees)
{
    const qreal radians = qDegreesToRadians(degrees);
    // The point lies 45 px from the centre (50, 50); y is subtracted because image rows grow
    // downward. Example: 135 degrees gives x = qRound(50 - 31.8) = 18 and y = qRound(50 - 31.8) =
    // 18, the top left.
    const int x = qRound(50 + 45 * qCos(radians));
    const int y = qRound(50 - 45 * qSin(radians));
    return image.pixelColor(x, y);
}
} // namespace

// The quick-cleanup home page and the device panel it shows: the last-cleanup lines read from the
// history file, the buttons' signals, the temporary-files estimate, and the panel's texts, ring
// and name cut.
class TestQuickHome : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class; init and cleanup run around every test function.
    void initTestCase();
    void init();
    void cleanup();

    void lastCleanupLines_data();
    void lastCleanupLines();
    void buttonsAskForTheirScans();
    void quickScanActsOncePerVisit();
    void nothingToCleanShowsBoxOnly();
    void panelTexts_data();
    void panelTexts();
    void ringShowsFreeShare_data();
    void ringShowsFreeShare();
    void nameCutUsesFontMetrics();

private:
    // Owns the per-test directory; it is created in init and released in cleanup after the state
    // reset.
    std::unique_ptr<TestDirFixture> m_dir;
};

void TestQuickHome::initTestCase()
{
    InstallFontSubstitutions();
    InitSkinDefaults();
}

void TestQuickHome::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    ResetProgramState(Phone::Untouched);
}

void TestQuickHome::cleanup()
{
    // The state is reset before the fixture is released, so the reset runs while the test
    // directory still exists.
    ResetProgramState(Phone::Untouched);
    m_dir.reset();
}

void TestQuickHome::lastCleanupLines_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("shownDate");
    QTest::addColumn<QString>("shownSize");

    const QString date = QStringLiteral("03-14-2026 09:26:53");
    // Without a record for "ABC" the date shows "None" and the size 0.00Byte; the next row shows
    // that the group name must match exactly, because "abc" is not taken for "ABC".
    QTest::newRow("no group for the device") << QString() << date << "1024"
                                             << "None"
                                             << "0.00Byte";
    QTest::newRow("group differs in case") << "abc" << date << "1024"
                                           << "None"
                                           << "0.00Byte";
    // 1024 stays in bytes and 1025 moves to KB, so the unit changes only above 1024; 1610612736 is
    // 1.5 x 1024^3, which shows as 1.50GB.
    QTest::newRow("1024 bytes") << "ABC" << date << "1024" << date << "1024.00Byte";
    QTest::newRow("1025 bytes") << "ABC" << date << "1025" << date << "1.00KB";
    QTest::newRow("1.5 GiB") << "ABC" << date << "1610612736" << date << "1.50GB";
    // Sizes that are fractional, unparsable, negative or too large for 64 bits still show a date,
    // but their size is whole bytes or 0.00Byte; an empty date stays empty and does not become
    // "None".
    QTest::newRow("fraction dropped") << "ABC" << date << "12.9" << date << "12.00Byte";
    QTest::newRow("empty date") << "ABC" << QString() << "2048" << QString() << "2.00KB";
    QTest::newRow("not a number") << "ABC" << date << "lots" << date << "0.00Byte";
    QTest::newRow("negative total") << "ABC" << date << "-5" << date << "0.00Byte";
    QTest::newRow("beyond 64 bits") << "ABC" << date << "1e30" << date << "0.00Byte";
}

void TestQuickHome::lastCleanupLines()
{
    QFETCH(QString, group);
    QFETCH(QString, date);
    QFETCH(QString, size);
    QFETCH(QString, shownDate);
    QFETCH(QString, shownSize);
    std::vector<tagLCInfo> records;
    // An unrelated record is always written first, so the page must select the record by device id
    // instead of taking the first one.
    tagLCInfo other(QStringLiteral("XYZ"));
    other.strLastAllCleanDate = QStringLiteral("01-01-2020 00:00:00");
    other.strAllCleanSize = QStringLiteral("99");
    records.push_back(other);
    if (!group.isEmpty()) {
        tagLCInfo record(group);
        record.strLastAllCleanDate = date;
        record.strAllCleanSize = size;
        record.strLastDevUsedSpaceSize = QStringLiteral("0");
        records.push_back(record);
    }
    QVERIFY(CommonTools::WriteTimeConfig(records));
    setDevice(QStringLiteral("ABC"), 1, 2);

    OneKeyCleanView page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(labelText(&page, "labelDate2"), shownDate);
    QCOMPARE(labelText(&page, "labelSize2"), shownSize);
    QCOMPARE(labelText(&page, "labelDate1"), QStringLiteral("Last use"));
    QCOMPARE(labelText(&page, "labelSize"), QStringLiteral("Total space released"));
}

void TestQuickHome::buttonsAskForTheirScans()
{
    OneKeyCleanView page;
    page.show();
    // The form is built as the page first shows; its widgets show with it, not an event later.
    for (QPushButton *button : page.findChildren<QPushButton *>()) {
        QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
    }
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Each row pairs a button's object name with the signal it must emit and the argument it must
    // carry: junk and large files send 1, photos and apps send their page index.
    const struct
    {
        const char *button;
        void (OneKeyCleanView::*signal)(int);
        int argument;
    } table[] = {{"pushButton_Junk", &OneKeyCleanView::onScanJunk, 1},
                 {"pushButton_Photos", &OneKeyCleanView::onScanImage, eImageScanProcess},
                 {"pushButton_Large", &OneKeyCleanView::onScanLargeFile, 1},
                 {"pushButton_Apps", &OneKeyCleanView::onScanApps, eAppScanProcess}};
    for (const auto &row : table) {
        // A new spy per row, so each count covers only that button's click.
        QSignalSpy spy(&page, row.signal);
        auto *button = page.findChild<QPushButton *>(QLatin1String(row.button));
        QVERIFY2(button, row.button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), row.argument);
    }
}

void TestQuickHome::quickScanActsOncePerVisit()
{
    OneKeyCleanView page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy spy(&page, &OneKeyCleanView::ShowNextView);
    auto *button = page.findChild<QPushButton *>(QStringLiteral("pushButton"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Quick Scan"));
    QTest::mouseClick(button, Qt::LeftButton);
    // The second click in the same visit must not emit again.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), int(eQuickScanProcess));
    // The next visit offers it again.
    page.show();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
}

void TestQuickHome::nothingToCleanShowsBoxOnly()
{
    // Nothing used: the estimate of temporary files is 0.
    setDevice(QStringLiteral("ABC"), 64000000000, 64000000000, QStringLiteral("Kept"));
    // Free space equal to capacity means nothing is used, so the estimate is 0.
    QCOMPARE(CommonTools::getCacheSize(), quint64(0));
    OneKeyCleanView page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy spy(&page, &OneKeyCleanView::onScanCache);
    // clickAnswering clicks the temporary-files button, answers OK to any box and returns the
    // boxes shown; exactly one box, with only an OK button, is expected, and no scan signal is
    // emitted.
    const QList<ModalScript::Shown> shown = clickAnswering(
        ZmMessageBox::eOK, page.findChild<QPushButton *>(QStringLiteral("pushButton_Temporary")));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Scan completed! No need for further cleaning."));
    QCOMPARE(shown.first().buttons, int(ZmMessageBox::eOK));
    QCOMPARE(spy.count(), 0);
    QVERIFY(page.isVisible());
    // The quick-scan flag must stay unset when no scan starts.
    QCOMPARE(g_bIsOneKeyScan, false);
    // The device record was not asked for again (without a device that would empty the name).
    QCOMPARE(CGlobalData::GetInstance()->DeviceDetail().strName, QStringLiteral("Kept"));
}

void TestQuickHome::panelTexts_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<qint64>("totalBytes");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("free");
    QTest::addColumn<QString>("used");

    // 64e9 bytes / 1024^3 = 59.60 GB; 1023 free bytes round to 0.00GB, so used shows the whole
    // capacity.
    QTest::newRow("64e9 bytes, 1023 free") << qint64(1023) << qint64(64000000000) << "59.60GB Total"
                                           << "0.00GB Free"
                                           << "59.60GB Used";
    // qint64(16) is the left operand, so the product is computed in 64 bits; 1 << 30 alone still
    // fits in an int.
    QTest::newRow("quarter free") << qint64(16) * (1 << 30) << qint64(64) * (1 << 30) << "64.00GB Total"
                                  << "16.00GB Free"
                                  << "48.00GB Used";
    // A free size of -1 counts as nothing free, and with capacity 0 every line shows 0.00GB.
    QTest::newRow("removed device: free -1, capacity kept") << qint64(-1) << qint64(64000000000) << "59.60GB Total"
                                                            << "0.00GB Free"
                                                            << "59.60GB Used";
    QTest::newRow("no device: free -1, capacity 0") << qint64(-1) << qint64(0) << "0.00GB Total"
                                                    << "0.00GB Free"
                                                    << "0.00GB Used";
    // Free space above capacity is clamped to the capacity, so used is 0.
    QTest::newRow("free above capacity shows the capacity")
        << qint64(80) * (1 << 30) << qint64(64) * (1 << 30) << "64.00GB Total"
        << "64.00GB Free"
        << "0.00GB Used";
}

void TestQuickHome::panelTexts()
{
    QFETCH(qint64, freeBytes);
    QFETCH(qint64, totalBytes);
    QFETCH(QString, total);
    QFETCH(QString, free);
    QFETCH(QString, used);
    setDevice(QStringLiteral("ABC"), freeBytes, totalBytes, QStringLiteral("Ann's phone"));
    OneKeyCleanView page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto *panel = page.findChild<DeviceInfoWidget *>(QStringLiteral("widget11"));
    QVERIFY(panel);
    // The panel is expected at a fixed size of 205 x 450 on this page.
    QCOMPARE(panel->size(), QSize(205, 450));
    QCOMPARE(labelText(panel, "labelTotal"), total);
    QCOMPARE(labelText(panel->findChild<QWidget *>(QStringLiteral("widgetFree")), "labelText"), free);
    QCOMPARE(labelText(panel->findChild<QWidget *>(QStringLiteral("widgetUsed")), "labelText"), used);
    // The name line has the form "name (model)".
    QCOMPARE(labelText(panel, "labelName"), QStringLiteral("Ann's phone (iPhone 8)"));
}

void TestQuickHome::ringShowsFreeShare_data()
{
    QTest::addColumn<quint64>("freeBytes");
    QTest::addColumn<quint64>("totalBytes");
    // Colours at 135 (top left), 45 (top right), 225 (bottom left) and 315 degrees (bottom right).
    QTest::addColumn<QList<QColor>>("colours");

    // A quarter free shows at the 135-degree sample only; three quarters free covers every sample
    // except 45 degrees.
    QTest::newRow("nothing free: all used") << quint64(0) << quint64(4000) << QList<QColor>{kUsed, kUsed, kUsed, kUsed};
    QTest::newRow("a quarter free: top left")
        << quint64(1000) << quint64(4000) << QList<QColor>{kFree, kUsed, kUsed, kUsed};
    QTest::newRow("three quarters free: all but top right")
        << quint64(3000) << quint64(4000) << QList<QColor>{kFree, kUsed, kFree, kFree};
    QTest::newRow("all free") << quint64(4000) << quint64(4000) << QList<QColor>{kFree, kFree, kFree, kFree};
}

void TestQuickHome::ringShowsFreeShare()
{
    QFETCH(quint64, freeBytes);
    QFETCH(quint64, totalBytes);
    QFETCH(QList<QColor>, colours);
    // The panel is never shown; grab renders the fan directly.
    DeviceInfoWidget panel;
    DeviceInfoWidget::DeviceInfo info;
    info.nFreeSize = freeBytes;
    info.nTotalSize = totalBytes;
    panel.SetInfo(info);
    auto *fan = panel.findChild<FanShapedWidget *>(QStringLiteral("widgetFan"));
    QVERIFY(fan);
    // ringColour assumes a 100 x 100 chart, so the fan is sized to match before it is grabbed.
    fan->resize(100, 100);
    const QImage image = fan->grab().toImage();
    const qreal angles[] = {135, 45, 225, 315};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(ringColour(image, angles[i]), colours.at(i));
    }
    // The centre and the point 35 px above it stay white, so the ring is sampled at radius 45
    // without touching the hole inside it.
    QCOMPARE(image.pixelColor(50, 50), QColor(Qt::white));
    QCOMPARE(image.pixelColor(50, 15), QColor(Qt::white));

    // A capacity of 0 draws no ring at all, whatever the free space.
    info.nTotalSize = 0;
    panel.SetInfo(info);
    const QImage empty = fan->grab().toImage();
    for (const qreal angle : angles) {
        const QColor colour = ringColour(empty, angle);
        QVERIFY(colour != kFree && colour != kUsed);
    }
}

void TestQuickHome::nameCutUsesFontMetrics()
{
    // Uses the same font setup as initTestCase, so these metrics match the ones the cut function
    // uses.
    QFont font(QStringLiteral("Avenir"));
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    QString name = QStringLiteral("iPhone of ");
    // Builds the longest "iPhone of W..." whose width is at most 174 px, the widest name that must
    // pass through unchanged.
    while (metrics.horizontalAdvance(name + QLatin1Char('W')) <= 174) {
        name += QLatin1Char('W');
    }
    QVERIFY(metrics.horizontalAdvance(name) <= 174);
    QCOMPARE(iPhoneNameCut(name), name);

    // One more W plus a tail pushes the name over the limit, so it must be cut with an ellipsis
    // (U+2026) that keeps both its start and its end within 175 px.
    const QString wider = name + QStringLiteral("W and more");
    const QString cut = iPhoneNameCut(wider);
    QVERIFY(cut != wider);
    QVERIFY(cut.contains(QChar(0x2026)));
    QVERIFY(cut.startsWith(QStringLiteral("iPhone")));
    QVERIFY(cut.endsWith(QStringLiteral("more")));
    QVERIFY(metrics.horizontalAdvance(cut) <= 175);
}

QTEST_MAIN(TestQuickHome)
#include "tst_quickhome.moc"
