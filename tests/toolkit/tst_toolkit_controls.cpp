/*
 * Qt Test cases for the custom check boxes, the progress panel and bars, the styled tables and the
 * combo box, each driven through public calls or synthetic mouse events and checked through
 * signals, child widgets found by object name, and grabbed pixels. The progress-panel tests share
 * state through the CGlobalData singleton: setDevice writes the device's total and free sizes, and
 * the panel reads them to estimate its countdown, so cleanup zeroes them after every test.
 * initTestCase sets up the skin once, because most controls load pictures from gSkin's image path.
 * Each _data method fills rows that its test reads back with QFETCH, once per row.
 */
#include "ToolkitTestSkin.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonControl/ZmCustomCheckBox.h"
#include "CommonControl/ZmProgressBarGif.h"
#include "CommonControl/ZmStyleCheckBox.h"
#include "CommonControl/ZmStyleCheckBoxDH.h"
#include "CommonControl/ZmStyleCheckBoxSubImageWidget.h"
#include "CommonControl/ZmStyleComboBox.h"
#include "CommonControl/ZmStyleProgressBar.h"
#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "CommonControl/ZmStyleTableWidget.h"
#include "Global_Class/GlobalData.h"

#include <QApplication>
#include <QBitmap>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMovie>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One binary gigabyte in bytes, as a 64-bit constant, so products such as 128 * kGiB are computed
// in 64 bits instead of overflowing int.
const qint64 kGiB = 1024LL * 1024 * 1024;

// Builds one mouse event and delivers it synchronously with sendEvent, so the widget's handlers
// have run before this returns and no event loop is needed. A press holds its own button; a
// release reports no held buttons, matching the state after a real release.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A press and a release at the same point. The default (5, 5) lies inside the 12 x 12 boxes that
// these tests use.
void click(QWidget *w, const QPoint &pos = QPoint(5, 5), Qt::MouseButton button = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, button);
    sendMouse(w, QEvent::MouseButtonRelease, pos, button);
}

// Writes the device sizes into the shared singleton that ZmProgressBarGif reads when it estimates
// the minutes. Values persist across tests until cleanup resets them.
void setDevice(qint64 total, qint64 free)
{
    CGlobalData::GetInstance()->m_obDeviceDetailInfo.nTotalSize = total;
    CGlobalData::GetInstance()->m_obDeviceDetailInfo.nFreeSize = free;
}

QString minutesText(ZmProgressBarGif &panel)
{
    // Reads the countdown label, whose text has the form "About N Minute(s)".
    return panel.findChild<QLabel *>("label_time")->text();
}

QImage grabbed(QWidget *w)
{
    // Converts every grab to one pixel format, so two images compare equal only when their pixels
    // match.
    return w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each private slot is a test run by QTEST_MAIN; initTestCase runs once before them and cleanup
// after each one.
class TestToolkitControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void percentTexts_data();
    void percentTexts();
    void countdownFromDeviceEstimate_data();
    void countdownFromDeviceEstimate();
    void secondGifKeepsCountdownRunning();
    void resetTimerInPercentModeKeepsCountdownStopped();
    void totalTimeLeavesCountdownNumber();
    void taskExecuteAndRestartGifs();
    void stripAnimationRunsOnlyWhileSeen();
    void processTimerCountsDown();
    void imageBarValueIsCappedAt99_data();
    void imageBarValueIsCappedAt99();
    void imageBarAdvancesOnlyWhileShown();

    void imageBoxClickCycle_data();
    void imageBoxClickCycle();
    void imageBoxNeedsPressAndReleaseInside_data();
    void imageBoxNeedsPressAndReleaseInside();
    void imageBoxSetStateAlwaysSignals();
    void styleCheckBoxIndexRule();
    void tableCheckBoxSignalOrder();
    void tableCheckBoxShowsNoText();
    void recordBoxShowsEveryStateVisibly();
    void avatarTakesOnlyItsOwnRequest();
    void pixmapToRound_data();
    void pixmapToRound();
    void strangeCheckboxRules_data();
    void strangeCheckboxRules();
    void strangeCheckboxStateValues();
    void strangeCheckboxDisabledLooksFaded_data();
    void strangeCheckboxDisabledLooksFaded();
    void customCheckBoxStatesLookDifferent();

    void styleTableSetup();
    void rightButtonTableIgnoresOtherPresses();
    void comboBoxItemsAreReplaced();
    void comboBoxEmptyListStillStyles();
};

void TestToolkitControls::initTestCase()
{
    SetUpTestSkin();
}

void TestToolkitControls::cleanup()
{
    // Zeroes the device sizes so an estimate set by one test cannot change the countdown of the
    // next.
    setDevice(0, 0);
}

void TestToolkitControls::percentTexts_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("barValue");
    QTest::newRow("zero") << 0 << "0%" << 0;
    QTest::newRow("partial") << 37 << "37%" << 37;
    QTest::newRow("ninety-nine") << 99 << "99%" << 99;
    // 100 is shown as 99, both in the label text and in the bar's value.
    QTest::newRow("hundred shown as 99") << 100 << "99%" << 99;
}

// Switching the panel to a percentage must stop the countdown and swap the animation and time
// label for the bar and its percent label. The panel is shown so the isVisible checks reflect the
// child widgets' own visibility.
void TestToolkitControls::percentTexts()
{
    QFETCH(int, percent);
    QFETCH(QString, text);
    QFETCH(int, barValue);
    // 8 GiB used, so setGif has a non-trivial estimate and a running countdown that
    // setProgressBarTime must then stop.
    setDevice(16 * kGiB, 8 * kGiB);
    ZmProgressBarGif panel;
    panel.show();
    panel.setGif(gSkin.GetImagePath() + "cache_clean_processBar.gif");
    QVERIFY(panel.IsCountdownRunning());
    panel.setProgressBarTime(percent);
    QVERIFY(!panel.IsCountdownRunning());
    QCOMPARE(panel.findChild<QLabel *>("label")->text(), text);
    QCOMPARE(panel.findChild<QProgressBar *>("progressBar")->value(), barValue);
    QVERIFY(panel.findChild<QProgressBar *>("progressBar")->isVisible());
    QVERIFY(panel.findChild<QLabel *>("label")->isVisible());
    QVERIFY(!panel.findChild<QLabel *>("label_gif")->isVisible());
    QVERIFY(!panel.findChild<QLabel *>("label_time")->isVisible());
}

void TestToolkitControls::countdownFromDeviceEstimate_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<int>("minutes");
    // Every row fits whole used GiB plus 2: 0.5 GiB used gives 0 + 2 = 2, 10.5 GiB gives 10 + 2 =
    // 12, 63.9 GiB gives 63 + 2 = 65. A total of 0 and free space above the total both fall back
    // to 2.
    QTest::newRow("under one GiB used") << 64 * kGiB << 64 * kGiB - kGiB / 2 << 2;
    QTest::newRow("10.5 GiB used") << 64 * kGiB << 64 * kGiB - (21 * kGiB) / 2 << 12;
    QTest::newRow("63.9 GiB used") << 128 * kGiB << 128 * kGiB - (639 * kGiB) / 10 << 65;
    QTest::newRow("total of 0, no device") << qint64(0) << qint64(-1) << 2;
    QTest::newRow("free above total") << 8 * kGiB << 20 * kGiB << 2;
}

void TestToolkitControls::countdownFromDeviceEstimate()
{
    QFETCH(qint64, total);
    QFETCH(qint64, free);
    QFETCH(int, minutes);
    setDevice(total, free);
    ZmProgressBarGif panel;
    // Before any animation is set, the label shows 60 minutes, whatever the device sizes.
    QCOMPARE(minutesText(panel), QStringLiteral("About 60 Minute(s)"));
    panel.setGif(gSkin.GetImagePath() + "cache_clean_processBar.gif");
    QVERIFY(panel.IsCountdownRunning());
    QCOMPARE(panel.Countdown(), minutes);
    QCOMPARE(minutesText(panel), QStringLiteral("About %1 Minute(s)").arg(minutes));
    // Once a minute the number goes down to 1; the tick after that stops the countdown at 1.
    for (int expected = minutes - 1; expected >= 1; --expected) {
        // The minute tick is called directly instead of waiting for the timer, so the test runs
        // without delay.
        panel.SlotTimeoutdone();
        QCOMPARE(minutesText(panel), QStringLiteral("About %1 Minute(s)").arg(expected));
        QVERIFY(panel.IsCountdownRunning());
    }
    panel.SlotTimeoutdone();
    QVERIFY(!panel.IsCountdownRunning());
    QCOMPARE(minutesText(panel), QStringLiteral("About 1 Minute(s)"));
}

// A second setGif recomputes the estimate from the new device sizes and keeps the countdown and
// the animation running. The window must be exposed first, because the movie runs only while the
// panel is shown.
void TestToolkitControls::secondGifKeepsCountdownRunning()
{
    setDevice(64 * kGiB, 54 * kGiB);
    ZmProgressBarGif panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.setGif(gSkin.GetImagePath() + "cache_clean_processBar.gif");
    panel.SlotTimeoutdone();
    // 10 GiB used gives 12, and one tick takes it to 11.
    QCOMPARE(panel.Countdown(), 11);
    setDevice(64 * kGiB, 44 * kGiB);
    panel.setGif(gSkin.GetImagePath() + "cache_clean_processBar.gif");
    QVERIFY(panel.IsCountdownRunning());
    // 20 GiB used gives 20 + 2 = 22, replacing the 11 left by the earlier tick.
    QCOMPARE(panel.Countdown(), 22);
    QVERIFY(panel.findChild<QLabel *>("label_gif")->movie());
    QCOMPARE(panel.findChild<QLabel *>("label_gif")->movie()->state(), QMovie::Running);
}

void TestToolkitControls::resetTimerInPercentModeKeepsCountdownStopped()
{
    ZmProgressBarGif panel;
    panel.show();
    panel.setGif(gSkin.GetImagePath() + "cache_clean_processBar.gif");
    panel.setProgressBarTime(40);
    // In percent mode ResetTimer updates the stored number and the label text, but the label stays
    // hidden and the countdown does not restart.
    panel.ResetTimer(7);
    QCOMPARE(minutesText(panel), QStringLiteral("About 7 Minute(s)"));
    QVERIFY(!panel.findChild<QLabel *>("label_time")->isVisible());
    QVERIFY(!panel.IsCountdownRunning());
    QCOMPARE(panel.Countdown(), 7);
}

void TestToolkitControls::totalTimeLeavesCountdownNumber()
{
    setDevice(64 * kGiB, 54 * kGiB); // countdown 12
    ZmProgressBarGif panel;
    panel.setGif(gSkin.GetImagePath() + "cache_clean_processBar.gif");
    // setTotalTime rewrites the label and starts the process timer with 30 minutes, but leaves the
    // countdown number at 12, so the next tick shows 11, not 29.
    panel.setTotalTime(30);
    QCOMPARE(minutesText(panel), QStringLiteral("About 30 Minute(s)"));
    QVERIFY(panel.IsProcessTimerRunning());
    QCOMPARE(panel.ProcessMinutes(), 30);
    panel.SlotTimeoutdone();
    QCOMPARE(minutesText(panel), QStringLiteral("About 11 Minute(s)"));
}

void TestToolkitControls::taskExecuteAndRestartGifs()
{
    ZmProgressBarGif panel;
    panel.show();
    // The task-execute animation shows a fixed 5-minute estimate with the time label visible.
    panel.setTaskExecuteGif(gSkin.GetImagePath() + "cache_clean_processBar.gif");
    QCOMPARE(minutesText(panel), QStringLiteral("About 5 Minute(s)"));
    QVERIFY(panel.findChild<QLabel *>("label_time")->isVisible());
    // The restart animation shows only the animation label; the 5-minute countdown keeps running
    // underneath, and clearTimerShow then empties the label text.
    panel.SetResatrtGif(gSkin.GetImagePath() + "device_connect.gif");
    QVERIFY(panel.findChild<QLabel *>("label_gif")->isVisible());
    QVERIFY(!panel.findChild<QLabel *>("label_time")->isVisible());
    QVERIFY(!panel.findChild<QProgressBar *>("progressBar")->isVisible());
    QVERIFY(panel.IsCountdownRunning());
    QCOMPARE(panel.Countdown(), 5);
    panel.clearTimerShow();
    QVERIFY(minutesText(panel).isEmpty());
}

// The strip animation waits for the panel to show, pauses when the bar replaces it, and a stopped
// one stays stopped when its panel shows again.
void TestToolkitControls::stripAnimationRunsOnlyWhileSeen()
{
    ZmProgressBarGif panel;
    panel.setGif(gSkin.GetImagePath() + "cache_clean_processBar.gif");
    QMovie *movie = panel.findChild<QLabel *>("label_gif")->movie();
    // More than one frame is required, since a single-frame movie could not show the difference
    // between running and paused.
    QVERIFY(movie && movie->frameCount() > 1);
    QCOMPARE(movie->state(), QMovie::NotRunning);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(movie->state(), QMovie::Running);

    // Showing the bar pauses the movie rather than stopping it.
    panel.setProgressBarTime(0);
    QCOMPARE(movie->state(), QMovie::Paused);

    panel.SetResatrtGif(gSkin.GetImagePath() + "cache_clean_processBar.gif");
    movie = panel.findChild<QLabel *>("label_gif")->movie();
    QCOMPARE(movie->state(), QMovie::Running);
    panel.stopGif();
    panel.hide();
    panel.show();
    // After stopGif, hiding and showing the panel again does not restart the movie.
    QCOMPARE(movie->state(), QMovie::NotRunning);
}

void TestToolkitControls::processTimerCountsDown()
{
    ZmProgressBarGif panel;
    QVERIFY(!panel.IsProcessTimerRunning());
    // initData starts the process timer at 60 minutes; setTotalTime(3) then restarts it at 3.
    panel.initData();
    QVERIFY(panel.IsProcessTimerRunning());
    QCOMPARE(panel.ProcessMinutes(), 60);
    panel.setTotalTime(3);
    panel.slotProcessTimer();
    QVERIFY(panel.IsProcessTimerRunning());
    panel.slotProcessTimer();
    // Two ticks take 3 to 1, and reaching 1 stops the timer. The label keeps the text that
    // setTotalTime wrote.
    QCOMPARE(panel.ProcessMinutes(), 1);
    QVERIFY(!panel.IsProcessTimerRunning());
    QCOMPARE(minutesText(panel), QStringLiteral("About 3 Minute(s)"));
    panel.setTotalTime(10);
    // setTotalTime(10) has started the timer again, so this checks that stopTimer stops a running
    // one.
    panel.stopTimer();
    QVERIFY(!panel.IsProcessTimerRunning());
}

void TestToolkitControls::imageBarValueIsCappedAt99_data()
{
    QTest::addColumn<unsigned>("value");
    QTest::addColumn<unsigned>("shown");
    QTest::newRow("zero") << 0u << 0u;
    QTest::newRow("partial") << 42u << 42u;
    QTest::newRow("hundred") << 100u << 99u;
    // Both bar types cap at 99: 100 and 250 are each shown as 99.
    QTest::newRow("far above") << 250u << 99u;
}

void TestToolkitControls::imageBarValueIsCappedAt99()
{
    QFETCH(unsigned, value);
    QFETCH(unsigned, shown);
    ZmStyleProgressBar bar;
    bar.SetValue(value);
    QCOMPARE(bar.GetLargeFilesValue(), shown);
    ZmFillDataProgressBar fill;
    fill.SetValue(value);
    QCOMPARE(fill.Value(), shown);
}

void TestToolkitControls::imageBarAdvancesOnlyWhileShown()
{
    // The boundaries around 75 and the values 90 and 99 check how many timer ticks the bar waits
    // before each step at that value.
    QCOMPARE(ZmStyleProgressBar::TicksAfter(74), 1);
    QCOMPARE(ZmStyleProgressBar::TicksAfter(75), 3);
    QCOMPARE(ZmStyleProgressBar::TicksAfter(90), 10);
    QCOMPARE(ZmStyleProgressBar::TicksAfter(99), 10000000);
    ZmStyleProgressBar shown;
    ZmStyleProgressBar hidden;
    shown.resize(300, 20);
    shown.show();
    hidden.SetValue(40);
    // Creating the timer restarts the value from 0, even after SetValue(40), and a bar that is
    // never shown does not advance.
    hidden.LargeFilesCreateTimer(1);
    shown.LargeFilesCreateTimer(1);
    QCOMPARE(hidden.GetLargeFilesValue(), 0u);
    // QTRY_VERIFY spins the event loop until the condition holds or its timeout expires, letting
    // the shown bar's timer fire.
    QTRY_VERIFY(shown.GetLargeFilesValue() >= 5);
    QCOMPARE(hidden.GetLargeFilesValue(), 0u);
    shown.StopTimer();
    const unsigned stopped = shown.GetLargeFilesValue();
    // After StopTimer, pending events must not move the value any further.
    QCoreApplication::processEvents();
    QCOMPARE(shown.GetLargeFilesValue(), stopped);
}

void TestToolkitControls::imageBoxClickCycle_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("checked");
    // A click never leads to the partial state: unchecked and partial both go to checked, and
    // checked goes to unchecked.
    QTest::newRow("unchecked to checked") << 0 << 2 << true;
    QTest::newRow("partial to checked") << 1 << 2 << true;
    QTest::newRow("checked to unchecked") << 2 << 0 << false;
}

void TestToolkitControls::imageBoxClickCycle()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, checked);
    ZmStyleCheckBoxSubImageWidget box;
    // Keeps the default click point (5, 5) inside the widget.
    box.resize(12, 12);
    box.setCheckState(static_cast<Qt::CheckState>(start));
    QStringList order;
    connect(&box, &ZmStyleCheckBoxSubImageWidget::stateChanged, this,
            [&order](int s) { order << QStringLiteral("state%1").arg(s); });
    connect(&box, qOverload<>(&ZmStyleCheckBoxSubImageWidget::clicked), this, [&order] { order << "clicked"; });
    connect(&box, qOverload<bool>(&ZmStyleCheckBoxSubImageWidget::clicked), this,
            [&order](bool c) { order << QStringLiteral("clicked(%1)").arg(c); });
    click(&box);
    QCOMPARE(int(box.checkState()), end);
    // The expected signal order is stateChanged, then clicked(), then clicked(bool) carrying the
    // new checked state.
    QCOMPARE(order,
             (QStringList{QStringLiteral("state%1").arg(end), "clicked", QStringLiteral("clicked(%1)").arg(checked)}));
}

void TestToolkitControls::imageBoxNeedsPressAndReleaseInside_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("release");
    // (40, 40) lies outside the 12 x 12 box, so the release ends outside it after a press inside.
    QTest::newRow("left released outside") << int(Qt::LeftButton) << QPoint(40, 40);
    QTest::newRow("right button") << int(Qt::RightButton) << QPoint(5, 5);
}

void TestToolkitControls::imageBoxNeedsPressAndReleaseInside()
{
    QFETCH(int, button);
    QFETCH(QPoint, release);
    ZmStyleCheckBoxSubImageWidget box;
    box.resize(12, 12);
    QSignalSpy states(&box, &ZmStyleCheckBoxSubImageWidget::stateChanged);
    QSignalSpy clicks(&box, qOverload<>(&ZmStyleCheckBoxSubImageWidget::clicked));
    sendMouse(&box, QEvent::MouseButtonPress, QPoint(5, 5), static_cast<Qt::MouseButton>(button));
    sendMouse(&box, QEvent::MouseButtonRelease, release, static_cast<Qt::MouseButton>(button));
    // Neither case changes the state or emits any signal.
    QCOMPARE(int(box.checkState()), 0);
    QCOMPARE(states.count(), 0);
    QCOMPARE(clicks.count(), 0);
}

void TestToolkitControls::imageBoxSetStateAlwaysSignals()
{
    ZmStyleCheckBox box;
    QSignalSpy states(&box, &ZmStyleCheckBox::stateChanged);
    QSignalSpy clicks(&box, qOverload<bool>(&ZmStyleCheckBox::clicked));
    // Setting the same state twice still emits stateChanged each time, so three calls give three
    // signals; programmatic changes never emit clicked.
    box.setCheckState(Qt::Checked);
    box.setCheckState(Qt::Checked);
    box.setChecked(false);
    QCOMPARE(states.count(), 3);
    QCOMPARE(states.at(1).first().toInt(), 2);
    QCOMPARE(states.at(2).first().toInt(), 0);
    QCOMPARE(clicks.count(), 0);
}

void TestToolkitControls::styleCheckBoxIndexRule()
{
    ZmStyleCheckBox box;
    // The inner image widget is found by object name so the click lands where a user's would.
    auto *image = box.findChild<ZmStyleCheckBoxSubImageWidget *>("widgetCheckBoxButton");
    QVERIFY(image);
    QSignalSpy plain(&box, qOverload<>(&ZmStyleCheckBox::clicked));
    QSignalSpy withBool(&box, qOverload<bool>(&ZmStyleCheckBox::clicked));
    QSignalSpy withId(&box, &ZmStyleCheckBox::clickedId);
    click(image);
    // Without an index, clicking emits clicked(bool) and not clickedId.
    QCOMPARE(withBool.count(), 1);
    QCOMPARE(withId.count(), 0);
    // Once an index is set, clicks emit clickedId instead of clicked(bool); the argument list is
    // the new checked state (false, because this second click unchecks) followed by the index 5.
    box.setIndex(5, true);
    click(image);
    QCOMPARE(withBool.count(), 1);
    QCOMPARE(withId.count(), 1);
    QCOMPARE(withId.first(), (QList<QVariant>{false, 5}));
    // The plain clicked() signal fires on both clicks regardless of the index.
    QCOMPARE(plain.count(), 2);
}

void TestToolkitControls::tableCheckBoxSignalOrder()
{
    ZmStyleTabelWidgetCheckBox cell;
    // The row and column given here, 3 and 0, are what clickedTable carries.
    cell.SetUserNumber(3, 0);
    cell.setCheckState(Qt::PartiallyChecked);
    QStringList order;
    connect(&cell, &ZmStyleTabelWidgetCheckBox::stateChanged, this,
            [&order](int s) { order << QStringLiteral("state%1").arg(s); });
    connect(&cell, qOverload<>(&ZmStyleTabelWidgetCheckBox::clicked), this, [&order] { order << "clicked"; });
    connect(&cell, &ZmStyleTabelWidgetCheckBox::clickedTable, this,
            [&order](int r, int c) { order << QStringLiteral("table(%1,%2)").arg(r).arg(c); });
    connect(&cell, qOverload<bool>(&ZmStyleTabelWidgetCheckBox::clicked), this,
            [&order](bool c) { order << QStringLiteral("clicked(%1)").arg(c); });
    auto *image = cell.findChild<ZmStyleCheckBoxSubImageWidget *>("widgetCheckBoxButton");
    QVERIFY(image);
    click(image);
    // From partial, a click checks the cell; clickedTable comes between clicked() and
    // clicked(bool).
    QCOMPARE(order, (QStringList{"state2", "clicked", "table(3,0)", "clicked(1)"}));
    order.clear();
    cell.setChecked(false);
    // A programmatic change emits only stateChanged, with no click or table signals.
    QCOMPARE(order, QStringList{"state0"});
}

void TestToolkitControls::tableCheckBoxShowsNoText()
{
    ZmStyleTabelWidgetCheckBox cell;
    cell.SetText(QStringLiteral("Contact"));
    cell.show();
    for (QLabel *label : cell.findChildren<QLabel *>()) {
        // SetText must not produce any visible non-empty label in the table cell.
        QVERIFY(!label->isVisible() || label->text().isEmpty());
    }
}

void TestToolkitControls::recordBoxShowsEveryStateVisibly()
{
    ZmStyleCheckBoxDH box;
    box.resize(100, 23);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *image = box.findChild<ZmStyleCheckBoxSubImageWidget *>("widgetCheckBoxButton");
    QList<QImage> looks;
    // Each state is set in turn, then its grabbed image is compared at pixel (6, 6) with the skin
    // picture for that state.
    for (Qt::CheckState state : {Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked}) {
        box.setCheckState(state);
        const QImage look = grabbed(image);
        const QImage expected = QImage(gSkin.GetImagePath()
                                       + (state == Qt::Unchecked              ? "checkState1_r.png"
                                              : state == Qt::PartiallyChecked ? "checkState3_r.png"
                                                                              : "checkState5_r.png"))
                                    .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(QColor(look.pixel(6, 6)).rgb(), QColor(expected.pixel(6, 6)).rgb());
        looks.append(look);
    }
    QVERIFY(looks[0] != looks[1]);
    QVERIFY(looks[1] != looks[2]);
    QVERIFY(looks[0] != looks[2]);
    // With SetMousePass(true) the checked box must look different from its plain checked image.
    image->SetMousePass(true);
    QVERIFY(grabbed(image) != looks[2]);
}

void TestToolkitControls::avatarTakesOnlyItsOwnRequest()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath("head.png");
    QImage head(40, 40, QImage::Format_RGB32);
    head.fill(Qt::red);
    QVERIFY(head.save(file));

    // Without a request of its own, a cell takes no result, not even one tagged with its address.
    ZmStyleTabelWidgetCheckBox cell;
    ZmStyleTabelWidgetCheckBox other;
    // The tags are another cell's address, the cell's own address and nullptr; none may be
    // accepted, because no load was requested.
    for (void *tag : {static_cast<void *>(&other), static_cast<void *>(&cell), static_cast<void *>(nullptr)}) {
        // invokeMethod returns true only when the meta-object finds LoadPix with this signature;
        // with both objects in one thread the call runs at once.
        QVERIFY(
            QMetaObject::invokeMethod(&cell, "LoadPix", Q_ARG(bool, true), Q_ARG(QString, file), Q_ARG(void *, tag)));
        QVERIFY(!cell.IsAvatarLoaded());
    }
}

void TestToolkitControls::pixmapToRound_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("roundSize");
    QTest::addColumn<QPoint>("transparent");
    QTest::addColumn<QPoint>("opaque");
    // A 40 x 60 source becomes a 100 x 100 circle: the corner (5, 5) is transparent and the centre
    // opaque.
    QTest::newRow("40 x 60 becomes a circle of 100")
        << QSize(40, 60) << QSize(100, 100) << QPoint(5, 5) << QPoint(50, 50);
    // A 150 x 150 source becomes 300 x 300 with rounded corners: (5, 5) is cut away, while (120,
    // 3) on the top edge stays opaque.
    QTest::newRow("150 x 150 becomes a 300 square with round corners")
        << QSize(150, 150) << QSize(300, 300) << QPoint(5, 5) << QPoint(120, 3);
}

void TestToolkitControls::pixmapToRound()
{
    QFETCH(QSize, size);
    QFETCH(QSize, roundSize);
    QFETCH(QPoint, transparent);
    QFETCH(QPoint, opaque);
    QPixmap source(size);
    source.fill(Qt::blue);
    const QPixmap round = ZmStyleTabelWidgetCheckBox::PixmapToRound(source);
    QCOMPARE(round.size(), roundSize);
    const QImage image = round.toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(image.pixel(transparent)), 0);
    QCOMPARE(qAlpha(image.pixel(opaque)), 255);
    QPixmap empty;
    // A null source gives a null result instead of an empty circle.
    QVERIFY(ZmStyleTabelWidgetCheckBox::PixmapToRound(empty).isNull());
}

void TestToolkitControls::strangeCheckboxRules_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("onIndicator");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("end");
    QTest::addColumn<QVariantList>("emitted");
    // setEnabled on this box leaves the box's own isEnabled true and only affects the inner
    // indicator, so "disabled" rows still receive the press but must change nothing and emit
    // nothing.
    QTest::newRow("right press, disabled") << false << 0 << false << int(Qt::RightButton) << 0 << QVariantList{};
    // An enabled box reacts to the right button on the picture too, checking an unchecked box and
    // emitting clicked(true).
    QTest::newRow("right press, unchecked") << true << 0 << false << int(Qt::RightButton) << 2 << QVariantList{true};
    QTest::newRow("press picture, partial") << true << 1 << false << int(Qt::LeftButton) << 2 << QVariantList{true};
    QTest::newRow("press picture, checked") << true << 2 << false << int(Qt::LeftButton) << 0 << QVariantList{false};
    QTest::newRow("indicator, two-state unchecked")
        << true << 0 << true << int(Qt::LeftButton) << 2 << QVariantList{true};
    QTest::newRow("indicator, partial to checked")
        << true << 1 << true << int(Qt::LeftButton) << 2 << QVariantList{true};
    QTest::newRow("indicator, disabled") << false << 2 << true << int(Qt::LeftButton) << 2 << QVariantList{};
}

void TestToolkitControls::strangeCheckboxDisabledLooksFaded_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("unchecked") << int(Qt::Unchecked);
    QTest::newRow("partly checked") << int(Qt::PartiallyChecked);
    QTest::newRow("checked") << int(Qt::Checked);
}

// A box that cannot be clicked does not look like one that can; enabled again, it looks as before.
void TestToolkitControls::strangeCheckboxDisabledLooksFaded()
{
    QFETCH(int, state);
    CStrangeCheckbox box;
    box.SetBackgroundImage(gSkin.GetImagePath() + "tip_mark.png");
    box.setCheckState(state);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *indicator = box.findChild<QCheckBox *>();
    QVERIFY(indicator);
    const QImage enabled = grabbed(&box);
    box.setEnabled(false);
    // The indicator follows setEnabled even though the box itself stays enabled.
    QVERIFY(!indicator->isEnabled());
    QVERIFY(grabbed(&box) != enabled);
    // setDisabled(false) is the inverse call and must restore the same pixels as before.
    box.setDisabled(false);
    QVERIFY(indicator->isEnabled());
    QCOMPARE(grabbed(&box), enabled);
}

void TestToolkitControls::strangeCheckboxRules()
{
    QFETCH(bool, enabled);
    QFETCH(int, start);
    QFETCH(bool, onIndicator);
    QFETCH(int, button);
    QFETCH(int, end);
    QFETCH(QVariantList, emitted);
    CStrangeCheckbox box;
    box.SetBackgroundImage(gSkin.GetImagePath() + "tip_mark.png");
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.setCheckState(static_cast<Qt::CheckState>(start));
    box.setEnabled(enabled);
    // Holds even after setEnabled(false): only the inner indicator is disabled.
    QVERIFY(box.isEnabled());
    QSignalSpy clicked(&box, &CStrangeCheckbox::clicked);
    auto *indicator = box.findChild<QCheckBox *>("checkBox");
    QVERIFY(indicator);
    if (onIndicator) {
        // The indicator gets a full click through QTest; the picture gets only a press, which is
        // enough to change the state.
        QTest::mouseClick(indicator, static_cast<Qt::MouseButton>(button), Qt::NoModifier, QPoint(6, 6));
    } else {
        sendMouse(&box, QEvent::MouseButtonPress, QPoint(4, 4), static_cast<Qt::MouseButton>(button));
    }
    QCOMPARE(int(box.checkState()), end);
    QVariantList got;
    // Collects the first argument of every recorded clicked signal for comparison with the
    // expected list.
    for (const QList<QVariant> &args : qAsConst(clicked)) {
        got.append(args.first());
    }
    QCOMPARE(got, emitted);
}

void TestToolkitControls::strangeCheckboxStateValues()
{
    CStrangeCheckbox box;
    box.show();
    QSignalSpy clicked(&box, &CStrangeCheckbox::clicked);
    box.setCheckState(1);
    QCOMPARE(int(box.checkState()), 1);
    // IsChecked is true for the partial value 1, not only for 2.
    QVERIFY(box.IsChecked());
    // 7 is outside the three states, so the call is ignored and the state stays 1.
    box.setCheckState(7);
    QCOMPARE(int(box.checkState()), 1);
    box.setCheckState(0);
    QVERIFY(!box.IsChecked());
    // None of the setCheckState calls counts as a click.
    QCOMPARE(clicked.count(), 0);
    // Once partial, the indicator cycles through all three states on its own clicks.
    auto *indicator = box.findChild<QCheckBox *>("checkBox");
    QList<int> cycle;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(indicator, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        cycle.append(box.checkState());
    }
    // Starting from 0, three indicator clicks give partial, checked and unchecked in turn.
    QCOMPARE(cycle, (QList<int>{1, 2, 0}));
    box.setDisabled(true);
    // setDisabled(true) disables only the indicator; the box itself stays enabled.
    QVERIFY(!indicator->isEnabled());
    QVERIFY(box.isEnabled());
}

void TestToolkitControls::customCheckBoxStatesLookDifferent()
{
    ZmCustomCheckBox box;
    box.SetText(QStringLiteral("Select all"));
    // SetText is readable back through text().
    QCOMPARE(box.text(), QStringLiteral("Select all"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage unchecked = grabbed(&box);
    box.setCheckState(Qt::Checked);
    const QImage checked = grabbed(&box);
    box.setCheckState(Qt::PartiallyChecked);
    const QImage partial = grabbed(&box);
    // The unchecked, checked and partial looks must each differ from the state shown before them.
    QVERIFY(unchecked != checked);
    QVERIFY(checked != partial);
}

void TestToolkitControls::styleTableSetup()
{
    ZmStyleTableWidget table;
    // Expects a NoFocusDelegate, a hidden row header, no editing, single selection of whole rows,
    // a 40-pixel header and a white selection background.
    QVERIFY(qobject_cast<NoFocusDelegate *>(table.itemDelegate()));
    QVERIFY(table.verticalHeader()->isHidden());
    QCOMPARE(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(table.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(table.horizontalHeader()->minimumHeight(), 40);
    QVERIFY(table.styleSheet().contains("selection-background-color: #ffffff"));
    table.setRowCount(2);
    table.setColumnCount(2);
    table.setItem(0, 0, new QTableWidgetItem("a"));
    table.resize(300, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const QRect cell = table.visualItemRect(table.item(0, 0));
    // A double-click must open no visible editor, but it still makes row 0 current and selects
    // exactly that row.
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    for (QLineEdit *editor : table.viewport()->findChildren<QLineEdit *>()) {
        QVERIFY(!editor->isVisible());
    }
    QCOMPARE(table.currentRow(), 0);
    QCOMPARE(table.selectionModel()->selectedRows().size(), 1);
}

void TestToolkitControls::rightButtonTableIgnoresOtherPresses()
{
    JStyleTableWidget table;
    table.setRowCount(3);
    table.setColumnCount(1);
    for (int row = 0; row < 3; ++row) {
        table.setItem(row, 0, new QTableWidgetItem(QStringLiteral("row %1").arg(row)));
    }
    table.resize(200, 200);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QSignalSpy right(&table, &JStyleTableWidget::SglRightBtnClicked);
    QSignalSpy itemClicked(&table, &QTableWidget::itemClicked);
    const int currentBefore = table.currentRow();
    const QPoint second = table.visualItemRect(table.item(1, 0)).center();
    QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, second);
    // A left click on the second row moves neither the current row nor the selection and emits no
    // itemClicked.
    QCOMPARE(table.currentRow(), currentBefore);
    QVERIFY(table.selectedItems().isEmpty());
    QCOMPARE(itemClicked.count(), 0);
    QCOMPARE(right.count(), 0);
    // A right click on the same row emits SglRightBtnClicked once and still selects nothing.
    QTest::mouseClick(table.viewport(), Qt::RightButton, Qt::NoModifier, second);
    QCOMPARE(right.count(), 1);
    QVERIFY(table.selectedItems().isEmpty());
}

void TestToolkitControls::comboBoxItemsAreReplaced()
{
    ZmStyleComboBox combo;
    QSignalSpy changed(&combo, qOverload<int>(&QComboBox::currentIndexChanged));
    // The first fill emits currentIndexChanged once, for index 0.
    combo.AddItems({"All", "Photos", "Videos"});
    QCOMPARE(combo.count(), 3);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 0);
    QListWidget *popup = combo.PopupList();
    // A second AddItems replaces the three items instead of appending, and keeps the same popup
    // list, which holds the same two entries.
    combo.AddItems({"English", "Deutsch"});
    QCOMPARE(combo.count(), 2);
    QCOMPARE(combo.itemText(0), QStringLiteral("English"));
    QCOMPARE(combo.itemText(1), QStringLiteral("Deutsch"));
    QCOMPARE(combo.PopupList(), popup);
    QCOMPARE(popup->count(), 2);
}

void TestToolkitControls::comboBoxEmptyListStillStyles()
{
    ZmStyleComboBox combo;
    // The popup list exists only after the first AddItems call.
    QVERIFY(combo.PopupList() == nullptr);
    // Even an empty list creates the popup, installs it as the combo's view with a shared model,
    // and applies the style sheets, the text colour and the 13-pixel font.
    combo.AddItems({});
    QVERIFY(combo.PopupList());
    QCOMPARE(combo.view(), static_cast<QAbstractItemView *>(combo.PopupList()));
    QCOMPARE(combo.model(), combo.PopupList()->model());
    QVERIFY(combo.styleSheet().contains(":/Resources/xlr.png"));
    QVERIFY(combo.PopupList()->styleSheet().contains(":/Resources/treeitem.png"));
    QCOMPARE(combo.palette().color(QPalette::Text), QColor(97, 108, 114));
    QCOMPARE(combo.font().pixelSize(), 13);
    QCOMPARE(combo.count(), 0);
}

QTEST_MAIN(TestToolkitControls)
#include "tst_toolkit_controls.moc"
