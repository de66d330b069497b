/*
 * Qt Test suite that checks the toolkit's page model, custom buttons, title bars, link and label
 * widgets against a shared test skin. initTestCase prepares the skin once. Each slot then builds
 * fresh widgets and drives them with synthetic enter, leave, mouse and key events sent straight to
 * them. It checks the resulting state, signals counted by QSignalSpy, text, or pixels taken from a
 * grab of the widget. Pixel checks compare what a widget paints with the skin's own picture file
 * stretched to the widget's size, so they depend on gSkin's image path, and the helper classes
 * subclass the model and page classes to log hooks, count lazy builds and reach the protected
 * stack.
 */
#include "ToolkitTestSkin.h"

#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmDrawLabel.h"
#include "CommonControl/ZmLabel.h"
#include "CommonControl/ZmStyleButton.h"
#include "CommonControl/ZmStyleLink.h"
#include "CommonControl/ZmStyleWidget.h"
#include "CommonControl/ZmStyleWidgetTitle.h"
#include "UI_Framework/CCustomWidget.h"
#include "UI_Framework/ZmModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A page that writes its hook calls, with the stack's current page at that moment, into a log.
class RecordingPage : public CCustomWidget
{
    Q_OBJECT
public:
    // The log is held by pointer and not owned; each test declares its QStringList before the
    // model, so the log outlives every page that writes to it.
    RecordingPage(int id, QStringList *log)
        : m_id(id)
        , m_log(log)
    {
    }
    // Logging the current page beside the hook's own id shows when the hook ran: "hide2 current2"
    // means page 2 was still current when it was hidden, and "show5 current5" means the stack had
    // already moved before page 5's show hook ran.
    void InitShowEventData() override { m_log->append(QStringLiteral("show%1 current%2").arg(m_id).arg(Current())); }
    void InitHideEventData() override { m_log->append(QStringLiteral("hide%1 current%2").arg(m_id).arg(Current())); }

private:
    int Current() const
    {
        // Once the model has placed a page, its parent is the QStackedWidget; outside a stack, or
        // when the current page is not a RecordingPage, Current gives -1.
        auto *stack = qobject_cast<QStackedWidget *>(parentWidget());
        auto *page = stack ? qobject_cast<RecordingPage *>(stack->currentWidget()) : nullptr;
        return page ? page->m_id : -1;
    }
    int m_id;
    QStringList *m_log;
};

// Exposes the protected m_pStackedWidget so tests can read the page count and current index
// without going through the model's own page switching.
class TestModel : public ZmModel
{
    Q_OBJECT
public:
    QStackedWidget *Stack() const { return m_pStackedWidget; }
};

// A model that counts how often it builds its three pages; page 1 asks for page 2 while it is built,
// and a report of its reporter reaches it through ConnectReport.
class LazyModel : public ZmModel
{
    Q_OBJECT
public:
    // The constructor only connects the reporter's objectNameChanged to Report and builds no
    // pages, which the test confirms with m_nBuilds at 0 and an empty stack.
    explicit LazyModel(QObject *reporter) { ConnectReport(reporter, &QObject::objectNameChanged, &LazyModel::Report); }
    QStackedWidget *Stack() const { return m_pStackedWidget; }
    // Wraps the protected BuiltModel so the test can call it from outside; the test expects it to
    // return the model itself once the pages exist.
    static LazyModel *Instance(LazyModel *model) { return BuiltModel(model); }

    int m_nBuilds = 0;
    int m_nPagesAtReport = -1;
    // Starts as this so the test can tell that InitModel overwrote it; the test expects null,
    // meaning BuiltModel hands out no model while a build is still running.
    LazyModel *m_pInstanceWhileBuilding = this;

protected:
    // Builds pages 0 to 2 and leaves page 2 current, so a need that does not switch pages
    // afterwards finds index 2, while SwitchPage(1) acts after the build and ends on 1.
    void InitModel() override
    {
        ++m_nBuilds;
        for (int i = 0; i < 3; ++i) {
            AddWidget(i, new CCustomWidget);
        }
        // Switching pages from inside the build must not start a second build; the test checks
        // that m_nBuilds stays at 1.
        SwitchPage(2);
        m_pInstanceWhileBuilding = BuiltModel(this);
    }

private:
    // Counts the pages when the report arrives; the test expects 3, so a report that triggers the
    // build is handled only after the build has finished.
    void Report() { m_nPagesAtReport = m_pStackedWidget->count(); }
};

// A page with a late form of one label: it counts its builds, and asks for its form again while
// it builds it, as a setter called from the build does.
class LateFormPage : public CCustomWidget
{
    Q_OBJECT
public:
    // EnsureForm runs first so a setter works even before the page has been shown; BuildForm
    // itself calls Write, so EnsureForm must not restart a build already under way, and the test
    // checks m_nBuilds stays 1.
    void Write(const QString &text)
    {
        EnsureForm();
        m_pLabel->setText(text);
    }

    int m_nBuilds = 0;
    QLabel *m_pLabel = nullptr;

protected:
    void BuildForm() override
    {
        ++m_nBuilds;
        // Parented to the page so it is shown and hidden together with the page.
        m_pLabel = new QLabel(this);
        Write(QStringLiteral("built"));
    }
};

void sendEnter(QWidget *w)
{
    // Sent synchronously with sendEvent, so the widget does not need to be shown or under a real
    // cursor.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(w, &enter);
}

void sendLeave(QWidget *w)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w, &leave);
}

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global position is derived from the widget's own mapping, keeping it consistent with the
    // local position.
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The colour of a picture of the single-size tree stretched to size, at pos.
QRgb pictureColour(const QString &name, const QSize &size, const QPoint &pos)
{
    // The picture is stretched with QImage's default scaling, which ignores aspect ratio; for a
    // 90x30 button the pixel at (45, 2) is read from the picture scaled to 90x30, the same place
    // shownColour reads on the widget.
    return QImage(gSkin.GetImagePath() + name).scaled(size).convertToFormat(QImage::Format_RGB32).pixel(pos);
}

QRgb shownColour(QWidget *w, const QPoint &pos)
{
    // grab renders the widget offscreen, so this works on widgets that were never shown.
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(pos);
}

bool shows(QWidget *w, QRgb colour)
{
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked off so only RGB is compared; one exactly matching pixel anywhere in
            // the grab is enough.
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Each private slot is a test; a slot ending in _data supplies the rows for the slot of the same
// name.
class TestToolkitWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void addWidgetPlacesPages_data();
    void addWidgetPlacesPages();
    void switchPageRunsHooksInOrder_data();
    void switchPageRunsHooksInOrder();
    void switchPageOnEmptyModel();
    void firstPageIsCurrentWithoutHook();
    void pagesBuiltOnceWhenFirstNeeded_data();
    void pagesBuiltOnceWhenFirstNeeded();
    void lateFormBuiltOnceBeforeFirstShow_data();
    void lateFormBuiltOnceBeforeFirstShow();

    void buttonStatesPaintTheirPictureAndColour_data();
    void buttonStatesPaintTheirPictureAndColour();
    void buttonWithoutPictureForStateFallsBackToPlainLook();
    void buttonClicks_data();
    void buttonClicks();
    void buttonIgnoresActivationKeys_data();
    void buttonIgnoresActivationKeys();
    void buttonDoubleClickCountsTwiceWithoutEditMark();
    void buttonRenameEditorReportsNewText();

    void styleButtonStates_data();
    void styleButtonStates();
    void styleButtonDisabledPicture();

    void titleBarDragsItsWindow_data();
    void titleBarDragsItsWindow();
    void titleBarCloseButtonClosesTarget();
    void backgroundShowsLastPictureSet_data();
    void backgroundShowsLastPictureSet();
    void dragDisabledStillCloses();

    void linkHoverSwapsOnlyDecoration_data();
    void linkHoverSwapsOnlyDecoration();

    void labelWrapsToWidth_data();
    void labelWrapsToWidth();
    void labelNeverCutsACharacter_data();
    void labelNeverCutsACharacter();
    void labelTokens_data();
    void labelTokens();
    void drawLabelPixmapReplacesPath();
};

void TestToolkitWidgets::initTestCase()
{
    SetUpTestSkin();
}

void TestToolkitWidgets::addWidgetPlacesPages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("nullPage");
    // Only the position of the value 9 matters to the test; the other ids give the expected page
    // count.
    QTest::addColumn<QList<int>>("order"); // page ids in stack order; the new page is 9
    QTest::addColumn<int>("returned");
    // Three pages exist before each row: index 7 or 3 appends at index 3, index 1 inserts before
    // old page 1 and returns 1, and a negative index or a null page leaves the stack as it was and
    // returns -1.
    QTest::newRow("past the end appends") << 7 << false << QList<int>{0, 1, 2, 9} << 3;
    QTest::newRow("count appends") << 3 << false << QList<int>{0, 1, 2, 9} << 3;
    QTest::newRow("inside inserts") << 1 << false << QList<int>{0, 9, 1, 2} << 1;
    QTest::newRow("negative ignored") << -1 << false << QList<int>{0, 1, 2} << -1;
    QTest::newRow("null page ignored") << 0 << true << QList<int>{0, 1, 2} << -1;
}

void TestToolkitWidgets::addWidgetPlacesPages()
{
    QFETCH(int, index);
    QFETCH(bool, nullPage);
    QFETCH(QList<int>, order);
    QFETCH(int, returned);
    QStringList log;
    TestModel model;
    for (int i = 0; i < 3; ++i) {
        model.AddWidget(i, new RecordingPage(i, &log));
    }
    auto *extra = nullPage ? nullptr : new RecordingPage(9, &log);
    QCOMPARE(model.AddWidget(index, extra), returned);
    // A page the model refused is deleted by the test, since the test expects the model not to
    // have taken it.
    if (extra && returned < 0) {
        delete extra;
    }
    QCOMPARE(model.Stack()->count(), order.size());
    for (int i = 0; i < order.size(); ++i) {
        auto *page = model.Stack()->widget(i);
        if (order[i] == 9) {
            QCOMPARE(page, static_cast<QWidget *>(extra));
        } else {
            // Only the new page's slot is checked exactly; every other slot must just not hold it.
            QVERIFY(page != extra);
        }
    }
    // Adding pages, even inside the stack, runs no show or hide hook.
    QVERIFY(log.isEmpty());
}

void TestToolkitWidgets::switchPageRunsHooksInOrder_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<int>("current");
    // Six pages exist; moving from 2 to 5 hides the old page while it is still current and shows
    // the new one after the stack moved. The same index, an index past the last page, or -1 runs
    // no hook and keeps the current page.
    QTest::newRow("2 to 5") << 2 << 5 << QStringList{"hide2 current2", "show5 current5"} << 5;
    QTest::newRow("0 to 1") << 0 << 1 << QStringList{"hide0 current0", "show1 current1"} << 1;
    QTest::newRow("current index") << 3 << 3 << QStringList{} << 3;
    QTest::newRow("past the last page") << 2 << 6 << QStringList{} << 2;
    QTest::newRow("minus one") << 2 << -1 << QStringList{} << 2;
}

void TestToolkitWidgets::switchPageRunsHooksInOrder()
{
    QFETCH(int, start);
    QFETCH(int, target);
    QFETCH(QStringList, log);
    QFETCH(int, current);
    QStringList got;
    TestModel model;
    for (int i = 0; i < 6; ++i) {
        model.AddWidget(i, new RecordingPage(i, &got));
    }
    // Setting the index on the stack directly bypasses SwitchPage, so nothing is logged before the
    // switch under test.
    model.Stack()->setCurrentIndex(start);
    model.SwitchPage(target);
    QCOMPARE(got, log);
    QCOMPARE(model.Stack()->currentIndex(), current);
}

void TestToolkitWidgets::switchPageOnEmptyModel()
{
    TestModel model;
    // SwitchPage on a model with no pages must not add one; -1 is QStackedWidget's index when it
    // is empty.
    model.SwitchPage(0);
    QCOMPARE(model.Stack()->count(), 0);
    QCOMPARE(model.Stack()->currentIndex(), -1);
}

void TestToolkitWidgets::firstPageIsCurrentWithoutHook()
{
    QStringList log;
    TestModel model;
    auto *first = new RecordingPage(0, &log);
    model.AddWidget(0, first);
    model.AddWidget(1, new RecordingPage(1, &log));
    // The first page added becomes current, and showing the model does not call its
    // InitShowEventData, so the log stays empty.
    model.show();
    QCOMPARE(model.Stack()->currentWidget(), static_cast<QWidget *>(first));
    QVERIFY(first->isVisible());
    QVERIFY(log.isEmpty());
}

void TestToolkitWidgets::pagesBuiltOnceWhenFirstNeeded_data()
{
    QTest::addColumn<QString>("need");
    QTest::addColumn<int>("current");
    // Each row names the need that first triggers the build and the index it should leave current:
    // only the page switch ends on 1, the other needs keep the 2 chosen by InitModel.
    QTest::newRow("shown") << "show" << 2;
    QTest::newRow("page switch") << "switch" << 1;
    QTest::newRow("page added") << "add" << 2;
    QTest::newRow("report") << "report" << 2;
    QTest::newRow("accessor") << "accessor" << 2;
}

// The pages are not built with the model, but once, by the first need of them, which then acts on
// them; while they are being built the accessor hands out no model.
void TestToolkitWidgets::pagesBuiltOnceWhenFirstNeeded()
{
    QFETCH(QString, need);
    QFETCH(int, current);
    QObject reporter;
    LazyModel model(&reporter);
    QCOMPARE(model.m_nBuilds, 0);
    QCOMPARE(model.Stack()->count(), 0);

    if (need == QLatin1String("show")) {
        model.show();
    } else if (need == QLatin1String("switch")) {
        model.SwitchPage(1);
    } else if (need == QLatin1String("add")) {
        // The build runs before the insert, so index 5 is past the three built pages and the new
        // page is appended at 3.
        QCOMPARE(model.AddWidget(5, new CCustomWidget), 3);
    } else if (need == QLatin1String("report")) {
        reporter.setObjectName(QStringLiteral("report"));
        // Report reads the count inside the handler; 3 shows the pages were built before the
        // report reached it.
        QCOMPARE(model.m_nPagesAtReport, 3);
    } else {
        QCOMPARE(LazyModel::Instance(&model), &model);
    }
    QCOMPARE(model.m_nBuilds, 1);
    QCOMPARE(model.Stack()->currentIndex(), current);
    // Holds BuiltModel's result from inside InitModel: null while building, whichever need started
    // the build.
    QCOMPARE(model.m_pInstanceWhileBuilding, nullptr);

    // Later needs use the pages there are.
    model.show();
    model.SwitchPage(0);
    reporter.setObjectName(QStringLiteral("again"));
    QCOMPARE(LazyModel::Instance(&model), &model);
    QCOMPARE(model.m_nBuilds, 1);
    QCOMPARE(model.Stack()->count(), need == QLatin1String("add") ? 4 : 3);
    QCOMPARE(model.Stack()->currentIndex(), 0);
}

void TestToolkitWidgets::lateFormBuiltOnceBeforeFirstShow_data()
{
    QTest::addColumn<bool>("writtenFirst");
    QTest::newRow("first shown by the stack") << false;
    QTest::newRow("written to while hidden, then shown") << true;
}

// A late form is built once: not while its page waits hidden in the stack, but before the page
// first shows (its widgets visible with it, not an event later) or when a setter writes to it.
void TestToolkitWidgets::lateFormBuiltOnceBeforeFirstShow()
{
    QFETCH(bool, writtenFirst);
    TestModel model;
    model.AddWidget(0, new CCustomWidget);
    auto *page = new LateFormPage;
    model.AddWidget(1, page);
    model.show();
    // After exposure, page 0 has been shown; page 1 waits hidden in the stack, so its form must
    // not be built yet.
    QVERIFY(QTest::qWaitForWindowExposed(&model));
    QCOMPARE(page->m_nBuilds, 0);
    QVERIFY(!page->m_pLabel);

    if (writtenFirst) {
        page->Write(QStringLiteral("written"));
        QCOMPARE(page->m_nBuilds, 1);
        // Write built the form while the page is hidden, so the label exists but is not visible.
        QVERIFY(!page->m_pLabel->isVisible());
    }
    model.SwitchPage(1);
    QCOMPARE(page->m_nBuilds, 1);
    // The label is visible as soon as SwitchPage returns, with no event loop turn in between.
    QVERIFY(page->m_pLabel->isVisible());
    // In the written-first row, BuildForm's own Write("built") ran before the test's Write, so
    // "written" is the text that remains.
    QCOMPARE(page->m_pLabel->text(), writtenFirst ? QStringLiteral("written") : QStringLiteral("built"));
    // Switching away and back must not build the form again.
    model.SwitchPage(0);
    model.SwitchPage(1);
    QCOMPARE(page->m_nBuilds, 1);
}

void TestToolkitWidgets::buttonStatesPaintTheirPictureAndColour_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("state");
    // The test indexes names and colours by the state value, so both lists must follow the order
    // of the eBtn enum values: normal, hover, pressed, selected, disabled.
    QTest::newRow("fresh") << QString() << int(eBtnNormal);
    QTest::newRow("enter") << "enter" << int(eBtnHover);
    QTest::newRow("enter leave") << "enter leave" << int(eBtnNormal);
    QTest::newRow("enter press") << "enter press" << int(eBtnPressed);
    // A release inside the button keeps it pressed; only a later leave returns it to normal.
    QTest::newRow("press release keeps pressed") << "enter press release" << int(eBtnPressed);
    QTest::newRow("press release leave") << "enter press release leave" << int(eBtnNormal);
    QTest::newRow("disable") << "disable" << int(eBtnDisabled);
    QTest::newRow("disable then leave") << "disable leave" << int(eBtnDisabled);
    QTest::newRow("disable enable") << "disable enable" << int(eBtnNormal);
    QTest::newRow("selected") << "select" << int(eBtnSelected);
    QTest::newRow("selected enter keeps selected") << "select enter" << int(eBtnSelected);
    // A selected button ignores press and leave and stays selected, and enabling it returns it to
    // normal.
    QTest::newRow("selected press leave") << "select press leave" << int(eBtnSelected);
    QTest::newRow("enable clears selected") << "select enable" << int(eBtnNormal);
}

void TestToolkitWidgets::buttonStatesPaintTheirPictureAndColour()
{
    QFETCH(QString, actions);
    QFETCH(int, state);
    const QStringList names{"common_button_normal.png", "common_button_hover.png", "common_button_pressing.png",
                            "tab_one_click_selected.png", "common_button_disable.png"};
    const QList<QColor> colours{QColor(255, 255, 255), QColor(1, 2, 3), QColor(250, 10, 10), QColor(10, 200, 10),
                                QColor(90, 90, 90)};
    ZmCustomNOButton button;
    button.SetCustomButtonBkFileName(names[0], names[1], names[2], names[3], names[4]);
    button.SetCustomButtonTextColor(colours[0], colours[1], colours[2], colours[3], colours[4]);
    // The text rectangle covers the whole 90x30 button, so the text is painted inside the grabbed
    // area.
    button.SetCustomButtonGeometry(90, 30);
    button.SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    // A large bold font gives the two letters thick strokes whose inner pixels are not blended
    // with the background, which shows needs to find the exact text colour.
    QFont big = gSkin.GetFontStyle(CSkin::eFont21Bold);
    button.SetBtnTextFont(big);
    button.setText(QStringLiteral("MM"));
    // SkipEmptyParts lets the fresh row, with an empty action string, run no action at all.
    for (const QString &action : actions.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (action == QLatin1String("enter")) {
            sendEnter(&button);
        } else if (action == QLatin1String("leave")) {
            sendLeave(&button);
        } else if (action == QLatin1String("press")) {
            QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        } else if (action == QLatin1String("release")) {
            QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        } else if (action == QLatin1String("disable")) {
            button.SetCustomButtonEnable(false);
        } else if (action == QLatin1String("enable")) {
            button.SetCustomButtonEnable(true);
        } else if (action == QLatin1String("select")) {
            button.SetBtnState(eBtnSelected);
        }
    }
    QCOMPARE(int(button.CurrentState()), state);
    // The corner shows the state's picture, and the text is drawn in the state's colour.
    QCOMPARE(shownColour(&button, QPoint(45, 2)), pictureColour(names[state], QSize(90, 30), QPoint(45, 2)));
    QVERIFY2(shows(&button, colours[state].rgb()), qPrintable(colours[state].name()));
}

void TestToolkitWidgets::buttonWithoutPictureForStateFallsBackToPlainLook()
{
    ZmCustomNOButton button;
    // Only normal, hover and pressed pictures are given; the selected and disabled names are
    // empty.
    button.SetCustomButtonBkFileName(QStringLiteral("common_button_normal.png"),
                                     QStringLiteral("common_button_hover.png"),
                                     QStringLiteral("common_button_pressing.png"), QString(), QString());
    button.SetCustomButtonGeometry(90, 30);
    const QRgb blue = pictureColour(QStringLiteral("common_button_normal.png"), QSize(90, 30), QPoint(45, 15));
    QCOMPARE(shownColour(&button, QPoint(45, 15)), blue);
    button.SetCustomButtonEnable(false);
    // With no disabled picture, the disabled button must look different from the normal picture at
    // its centre; the exact colour is not checked.
    QVERIFY(shownColour(&button, QPoint(45, 15)) != blue);
}

void TestToolkitWidgets::buttonClicks_data()
{
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<bool>("rightClickMark");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("userData");
    QTest::addColumn<int>("clicks");
    // Rows: without SetUserData the click carries -1; releasing at x 200, outside the 90 wide
    // button, clicks nothing; a right click clicks only when the right-click mark is set.
    QTest::newRow("left inside, default data") << int(Qt::LeftButton) << false << QPoint(5, 5) << -1 << 1;
    QTest::newRow("left inside, user data") << int(Qt::LeftButton) << false << QPoint(5, 5) << 7 << 1;
    QTest::newRow("left released outside") << int(Qt::LeftButton) << false << QPoint(200, 5) << 7 << 0;
    QTest::newRow("right without mark") << int(Qt::RightButton) << false << QPoint(5, 5) << 3 << 0;
    QTest::newRow("right with mark") << int(Qt::RightButton) << true << QPoint(5, 5) << 3 << 1;
}

void TestToolkitWidgets::buttonClicks()
{
    QFETCH(int, mouseButton);
    QFETCH(bool, rightClickMark);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, userData);
    QFETCH(int, clicks);
    ZmCustomNOButton button;
    button.SetCustomButtonGeometry(90, 30);
    if (userData != -1) {
        button.SetUserData(userData);
    }
    button.SetRightClickedMark(rightClickMark);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QSignalSpy released(&button, &QPushButton::released);
    QSignalSpy withData(&button, &ZmCustomNOButton::signalClickBtn);
    const auto which = static_cast<Qt::MouseButton>(mouseButton);
    sendMouse(&button, QEvent::MouseButtonPress, QPoint(5, 5), which, which);
    sendMouse(&button, QEvent::MouseButtonRelease, releaseAt, which, Qt::NoButton);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(withData.count(), clicks);
    if (clicks > 0) {
        // signalClickBtn carries the user data, -1 when none was set.
        QCOMPARE(withData.first().first().toInt(), userData);
        // When a click is counted, the test expects released not to be emitted at all.
        QCOMPARE(released.count(), 0);
    }
}

void TestToolkitWidgets::buttonIgnoresActivationKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("return") << int(Qt::Key_Return);
    QTest::newRow("escape") << int(Qt::Key_Escape);
}

void TestToolkitWidgets::buttonIgnoresActivationKeys()
{
    QFETCH(int, key);
    ZmCustomNOButton button;
    QSignalSpy clicked(&button, &QPushButton::clicked);
    // keyClick sends a press and a release; neither Space nor Return, which activate a plain
    // QPushButton, nor Escape may click this button.
    QTest::keyClick(&button, static_cast<Qt::Key>(key));
    QCOMPARE(clicked.count(), 0);
}

void TestToolkitWidgets::buttonDoubleClickCountsTwiceWithoutEditMark()
{
    ZmCustomNOButton button;
    button.SetCustomButtonGeometry(90, 30);
    QSignalSpy clicked(&button, &QPushButton::clicked);
    // A double click arrives as press, release, double-click, release.
    sendMouse(&button, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    sendMouse(&button, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    // The double-click event leaves the button pressed, so the following release counts as a
    // second click.
    sendMouse(&button, QEvent::MouseButtonDblClick, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(int(button.CurrentState()), int(eBtnPressed));
    sendMouse(&button, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(clicked.count(), 2);
    // Without an edit mark the double click opens no rename editor.
    QVERIFY(button.findChild<QLineEdit *>() == nullptr);
}

void TestToolkitWidgets::buttonRenameEditorReportsNewText()
{
    QWidget window;
    auto *button = new ZmCustomNOButton(&window);
    auto *other = new QLineEdit(&window);
    other->move(0, 100);
    button->setText(QStringLiteral("Old"));
    // The edit mark makes a double click open a QLineEdit child that renames the button.
    button->SetEditMark(true);
    button->resize(150, 30);
    // The window is shown and exposed so the editor and the other line edit can take focus.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy changed(button, &ZmCustomNOButton::signalTextChange);
    QTest::mouseDClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    auto *editor = button->findChild<QLineEdit *>();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(), QStringLiteral("Old"));
    QTest::keyClicks(editor, QStringLiteral("New"));
    // Moving focus to the other line edit ends the edit; the signal can arrive after queued
    // events, so QTRY_COMPARE spins the event loop until it does.
    other->setFocus();
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("New"));
    QCOMPARE(button->text(), QStringLiteral("New"));
}

void TestToolkitWidgets::styleButtonStates_data()
{
    QTest::addColumn<QString>("actions");
    QTest::addColumn<int>("imageState");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<int>("enters");
    // imageState indexes files below: 1 normal, 2 hover, 3 pressed. A release inside or outside
    // returns to hover because no leave came, but only a release inside clicks; a right press is
    // ignored.
    QTest::newRow("enter shows hover") << "enter" << 2 << 0 << 1;
    QTest::newRow("press shows pressed") << "enter press" << 3 << 0 << 1;
    QTest::newRow("release inside clicks") << "enter press release" << 2 << 1 << 1;
    QTest::newRow("release outside no click") << "enter press releaseOutside" << 2 << 0 << 1;
    QTest::newRow("leave back to normal") << "enter leave" << 1 << 0 << 1;
    QTest::newRow("right press ignored") << "enter rightPress" << 2 << 0 << 1;
}

void TestToolkitWidgets::styleButtonStates()
{
    QFETCH(QString, actions);
    QFETCH(int, imageState);
    QFETCH(int, clicks);
    QFETCH(int, enters);
    const QString root = gSkin.GetImagePath();
    ZmStyleButton button;
    button.resize(40, 40);
    button.setImages(root + "back_normal.png", root + "back_hover.png", root + "back_pressing.png", QString());
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QSignalSpy entered(&button, &ZmStyleButton::mouseEnter);
    // No row is empty, so the split needs no SkipEmptyParts here.
    for (const QString &action : actions.split(QLatin1Char(' '))) {
        if (action == QLatin1String("enter")) {
            sendEnter(&button);
        } else if (action == QLatin1String("leave")) {
            sendLeave(&button);
        } else if (action == QLatin1String("press")) {
            sendMouse(&button, QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
        } else if (action == QLatin1String("rightPress")) {
            sendMouse(&button, QEvent::MouseButtonPress, QPoint(20, 20), Qt::RightButton, Qt::RightButton);
        } else if (action == QLatin1String("release")) {
            sendMouse(&button, QEvent::MouseButtonRelease, QPoint(20, 20), Qt::LeftButton, Qt::NoButton);
        } else if (action == QLatin1String("releaseOutside")) {
            sendMouse(&button, QEvent::MouseButtonRelease, QPoint(90, 20), Qt::LeftButton, Qt::NoButton);
        }
    }
    QCOMPARE(button.ImageState(), imageState);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(entered.count(), enters);
    const QStringList files{QString(), "back_normal.png", "back_hover.png", "back_pressing.png"};
    // The centre pixel must come from the picture of the state ImageState reports.
    QCOMPARE(shownColour(&button, QPoint(20, 20)), pictureColour(files[imageState], QSize(40, 40), QPoint(20, 20)));
}

void TestToolkitWidgets::styleButtonDisabledPicture()
{
    const QString root = gSkin.GetImagePath();
    ZmStyleButton button;
    button.resize(90, 28);
    button.setImages(root + "button110_2_normal.png", root + "button110_hover.png", root + "button110_pressing.png",
                     root + "button110_disable.png");
    // The standard QWidget disable is enough to pick the disabled picture, both as path and as
    // painted pixels.
    button.setEnabled(false);
    QCOMPARE(button.CurrentImage(), root + "button110_disable.png");
    QCOMPARE(shownColour(&button, QPoint(45, 3)), pictureColour("button110_disable.png", QSize(90, 28), QPoint(45, 3)));
}

void TestToolkitWidgets::titleBarDragsItsWindow_data()
{
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<QPoint>("expected");
    // The window starts at (100, 100); the press is at global (115, 115) and the move at global
    // (215, 165), a shift of (100, 50), so a left drag ends at (200, 150). A right drag leaves the
    // window where it was.
    QTest::newRow("left drag keeps the grabbed point under the cursor") << int(Qt::LeftButton) << QPoint(200, 150);
    QTest::newRow("right drag moves nothing") << int(Qt::RightButton) << QPoint(100, 100);
}

void TestToolkitWidgets::titleBarDragsItsWindow()
{
    QFETCH(int, mouseButton);
    QFETCH(QPoint, expected);
    QWidget window;
    window.move(100, 100);
    auto *bar = new ZmStyleWidget(&window);
    bar->setGeometry(5, 5, 200, 30);
    bar->setEnabledMouseDrag(&window, QPoint(5, 5), true);
    const auto which = static_cast<Qt::MouseButton>(mouseButton);
    // The window is never shown, so global positions are given explicitly instead of being mapped.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(115, 115), which, which, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    // A move event has no button of its own; the held button goes in the buttons field.
    QMouseEvent move(QEvent::MouseMove, QPointF(110, 60), QPointF(215, 165), Qt::NoButton, which, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QCOMPARE(window.pos(), expected);
}

void TestToolkitWidgets::titleBarCloseButtonClosesTarget()
{
    QWidget window;
    auto *title = new ZmStyleWidgetTitle(&window);
    title->setGeometry(5, 5, 300, 32);
    // The text, markup included, is returned exactly as set.
    title->setText(QStringLiteral("Title <b>not bold</b>"));
    QCOMPARE(title->text(), QStringLiteral("Title <b>not bold</b>"));
    window.show();
    auto *close = title->CloseButton();
    QVERIFY(close);
    // Without a drag target the close button does nothing.
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(window.isVisible());
    title->setEnabledMouseDrag(&window, QPoint(5, 5), true);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    // The background path is the skin image path joined with "/title_bg.png".
    QCOMPARE(title->BackgroundPath(), gSkin.GetImagePath() + "/title_bg.png");
}

void TestToolkitWidgets::backgroundShowsLastPictureSet_data()
{
    QTest::addColumn<QStringList>("steps"); // "red" and "blue" name files, "green" a pixmap
    QTest::addColumn<QColor>("painted");
    QTest::newRow("file") << QStringList{QStringLiteral("red")} << QColor(Qt::red);
    QTest::newRow("file replaced before painting")
        << QStringList{QStringLiteral("red"), QStringLiteral("blue")} << QColor(Qt::blue);
    QTest::newRow("pixmap after file") << QStringList{QStringLiteral("red"), QStringLiteral("green")}
                                       << QColor(Qt::green);
    QTest::newRow("file after pixmap") << QStringList{QStringLiteral("green"), QStringLiteral("blue")}
                                       << QColor(Qt::blue);
}

// A file's picture is read when the widget is first painted; whichever picture was set last shows.
void TestToolkitWidgets::backgroundShowsLastPictureSet()
{
    QFETCH(QStringList, steps);
    QFETCH(QColor, painted);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Writes solid 8x8 red and blue PNG files; QColor parses the names, and the temporary
    // directory removes them when the test ends.
    for (const QString &name : {QStringLiteral("red"), QStringLiteral("blue")}) {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(QColor(name));
        QVERIFY(picture.save(dir.filePath(name + QStringLiteral(".png"))));
    }
    ZmStyleWidget bar;
    bar.resize(40, 20);
    for (const QString &step : steps) {
        if (step == QLatin1String("green")) {
            QPixmap pixmap(8, 8);
            pixmap.fill(Qt::green);
            bar.setBackgroundImage(pixmap);
        } else {
            bar.setBackgroundImage(dir.filePath(step + QStringLiteral(".png")));
        }
    }
    // Both pictures are one solid colour, so the centre of the 40x20 grab shows whichever picture
    // was set last.
    QCOMPARE(bar.grab().toImage().pixelColor(20, 10), painted);
}

void TestToolkitWidgets::dragDisabledStillCloses()
{
    QWidget window;
    window.move(50, 50);
    auto *bar = new ZmStyleWidget(&window);
    // With drag off, the bar has no mouse tracking, and a press followed by a move leaves the
    // window at (50, 50).
    bar->setEnabledMouseDrag(&window, QPoint(0, 0), false);
    QVERIFY(!bar->hasMouseTracking());
    sendMouse(bar, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 30), QPointF(300, 300), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QCOMPARE(window.pos(), QPoint(50, 50));
    window.show();
    // The close slot still hides the target that was set, even though dragging is disabled.
    bar->slotClosePWidget();
    QVERIFY(!window.isVisible());
}

void TestToolkitWidgets::linkHoverSwapsOnlyDecoration_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hovered");
    QTest::addColumn<QString>("left");
    const QString plain =
        "<a href=\"https://example.com\"><span style=\"text-decoration: none;\">nonetheless</span></a>";
    const QString under =
        "<a href=\"https://example.com\"><span style=\"text-decoration: underline;\">nonetheless</span></a>";
    // Hovering turns "text-decoration: none" into underline and leaving turns it back, with or
    // without a space after the colon. An underlined link stays underlined on enter and becomes
    // plain on the first leave. The words none and underline outside a style declaration, and the
    // link text, are never touched.
    QTest::newRow("spaced declaration") << plain << under << plain;
    QTest::newRow("compact declaration") << "<a href=\"x\" style=\"text-decoration:none\">none</a>"
                                         << "<a href=\"x\" style=\"text-decoration:underline\">none</a>"
                                         << "<a href=\"x\" style=\"text-decoration:none\">none</a>";
    QTest::newRow("already underlined turns plain on first leave") << under << under << plain;
    QTest::newRow("plain words untouched") << "none of these underline words"
                                           << "none of these underline words"
                                           << "none of these underline words";
}

void TestToolkitWidgets::linkHoverSwapsOnlyDecoration()
{
    QFETCH(QString, text);
    QFETCH(QString, hovered);
    QFETCH(QString, left);
    ZmStyleLink link;
    link.setText(text);
    // Enter and leave change the text itself, so text() shows the swapped markup.
    sendEnter(&link);
    QCOMPARE(link.text(), hovered);
    sendLeave(&link);
    QCOMPARE(link.text(), left);
}

void TestToolkitWidgets::labelWrapsToWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf"); // the wrap width is the width of this text
    // Each row's widthOf sets the wrap width; "hello world" fits exactly, so the first line must
    // be "hello world".
    QTest::newRow("words break between tokens") << "hello world again and again"
                                                << "hello world";
    QTest::newRow("long token cut between characters") << "abcdefghijklmnopqrstuvwxyz"
                                                       << "abcdefg";
    // Glyph advances are fractional: 23 letters are wider than 23 times one letter's rounded width.
    QTest::newRow("line of many characters measured whole")
        << QString(60, QLatin1Char('w')) << QString(23, QLatin1Char('w'));
    // The short word stays on the first line with its space, and the long token starts a new line
    // before it is cut.
    QTest::newRow("long token after a word starts a new line") << "ab abcdefghijklmnopqrstuvwxyz"
                                                               << "abcdefg";
    QTest::newRow("chinese breaks between characters")
        << QString::fromUtf8("中文字符换行测试一下") << QString::fromUtf8("中文字");
    QTest::newRow("line feed resets the room") << "aaa\nbbb ccc"
                                               << "aaa bbb";
    // Empty text must give empty output with no line breaks.
    QTest::newRow("empty") << QString() << "abc";
}

void TestToolkitWidgets::labelWrapsToWidth()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    ZmLabel label;
    label.setFont(gSkin.GetFontStyle(CSkin::eFont13));
    // The fixed width is the measured text width plus 10 and the padding is 10, so WrapWidth must
    // equal the measured width of widthOf.
    label.setFixedWidth(label.GetStrWidth(widthOf) + 10);
    label.SetPaddingWidth(10);
    const int wrap = label.WrapWidth();
    QCOMPARE(wrap, label.GetStrWidth(widthOf));
    label.SetContent(text);
    const QString shown = label.text();
    // Nothing is lost or reordered; only line breaks are added.
    QCOMPARE(QString(shown).remove(QLatin1Char('\n')), QString(text).remove(QLatin1Char('\n')));
    // Existing line feeds are kept, so the output has at least as many as the input.
    QVERIFY(shown.count(QLatin1Char('\n')) >= text.count(QLatin1Char('\n')));
    const QStringList lines = shown.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        // No line may be wider than the wrap width.
        QVERIFY2(label.GetStrWidth(lines[i]) <= wrap, qPrintable(lines[i]));
    }
    // Only the rows made of one long token, the alphabet and the run of w, are checked for full
    // lines.
    if (text == QLatin1String("abcdefghijklmnopqrstuvwxyz") || text.startsWith(QLatin1String("www"))) {
        // Each line of a cut token is full: its next character would not have fitted.
        for (int i = 0; i + 1 < lines.size(); ++i) {
            QVERIFY(label.GetStrWidth(lines[i] + lines[i + 1].left(1)) > wrap);
        }
    }
    if (text.startsWith(QLatin1String("hello"))) {
        // Fits exactly in the wrap width, so the break comes right after "world".
        QCOMPARE(lines.first(), QStringLiteral("hello world"));
    }
    if (text.startsWith(QLatin1String("ab "))) {
        QCOMPARE(lines.first(), QStringLiteral("ab "));
    }
    if (text.contains(QLatin1Char('\n'))) {
        // A line feed starts a new line with the full width again, so "bbb ccc" fits on its own
        // line after it.
        QCOMPARE(lines.first(), QStringLiteral("aaa"));
        QCOMPARE(lines.at(1), QStringLiteral("bbb ccc"));
    }
}

void TestToolkitWidgets::labelNeverCutsACharacter_data()
{
    QTest::addColumn<QString>("text");
    // Characters outside the basic plane are two UTF-16 units; a lone first unit can be narrower
    // than the whole character, so a cut by units alone can fall inside one.
    QTest::newRow("emoji") << QStringLiteral("a") + QString::fromUtf8("😀").repeated(30);
    // e followed by a combining acute accent.
    QTest::newRow("combining marks") << QString::fromUtf8("e\xcc\x81o").repeated(30);
}

// A long token is cut between the characters a reader sees, at every room width.
void TestToolkitWidgets::labelNeverCutsACharacter()
{
    QFETCH(QString, text);
    ZmLabel label;
    label.setFont(gSkin.GetFontStyle(CSkin::eFont13));
    // Every width from 20 to 120 pixels is tried with no padding, so a cut at any point in the
    // text is reached.
    for (int width = 20; width <= 120; ++width) {
        label.setFixedWidth(width);
        label.SetPaddingWidth(0);
        label.SetContent(text);
        const QString shown = label.text();
        QCOMPARE(QString(shown).remove(QLatin1Char('\n')), text);
        const QStringList lines = shown.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const QString where = QStringLiteral("width %1: %2").arg(width).arg(line);
            // No line may be empty, which would mean a break with nothing between.
            QVERIFY2(!line.isEmpty(), qPrintable(where));
            // A line that starts with a low surrogate or ends with a high surrogate would have
            // split one character across two lines.
            QVERIFY2(!line.front().isLowSurrogate() && !line.back().isHighSurrogate(), qPrintable(where));
            // A line that starts with a combining mark would have split the accent from its e.
            QVERIFY2(line.front().category() != QChar::Mark_NonSpacing, qPrintable(where));
        }
    }
}

void TestToolkitWidgets::labelTokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tokens");
    // Each space is its own token, each ideograph stands alone even between letters, each line
    // feed is its own token, and empty text gives no tokens.
    QTest::newRow("words and spaces") << "ab cd" << QStringList{"ab", " ", "cd"};
    QTest::newRow("ideographs stand alone")
        << QString::fromUtf8("a中b") << QStringList{"a", QString::fromUtf8("中"), "b"};
    QTest::newRow("line feed") << "x\n\ny" << QStringList{"x", "\n", "\n", "y"};
    QTest::newRow("empty") << QString() << QStringList{};
}

void TestToolkitWidgets::labelTokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);
    ZmLabel label;
    QVector<QString> words;
    label.GetWords(words, text);
    // toList turns the QVector into a QList so it compares directly with the expected QStringList.
    QCOMPARE(QStringList(words.toList()), tokens);
}

void TestToolkitWidgets::drawLabelPixmapReplacesPath()
{
    ZmDrawLabel label;
    label.resize(38, 38);
    // The label paints the picture at this path, stretched to 38x38.
    label.setImages(gSkin.GetImagePath() + "tip_succeed.png");
    const QRgb green = pictureColour("tip_succeed.png", QSize(38, 38), QPoint(19, 6));
    QCOMPARE(shownColour(&label, QPoint(19, 6)), green);
    QPixmap red(10, 10);
    red.fill(Qt::red);
    label.setImages(red);
    // Setting a pixmap clears the stored path, and the pixmap is painted in its place.
    QVERIFY(label.ImagePath().isEmpty());
    // The solid red pixmap fills the label, so the same pixel that was green is now red.
    QCOMPARE(shownColour(&label, QPoint(19, 6)), QColor(Qt::red).rgb());
}

// QTEST_MAIN creates the application and runs every test slot; the moc include is needed because
// the Q_OBJECT classes are defined in this file.
QTEST_MAIN(TestToolkitWidgets)
#include "tst_toolkit_widgets.moc"
