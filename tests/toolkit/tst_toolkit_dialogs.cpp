/*
 * Qt Test cases for the message box and other dialogs, the tab bar, the line delegate and the
 * scroll area. init resets the shared program state and points UrlOpener at m_opened, so links
 * that the dialogs open are recorded in that list instead of reaching a browser; cleanup resets
 * the state again. Modal dialogs are driven by zero-delay timers that fire inside exec's nested
 * event loop, find the box through activeModalWidget, and click or close it; a flag set at the end
 * of each timer callback proves that it ran, since a QVERIFY inside a lambda only leaves the
 * lambda. Pixel helpers compare grabbed widgets with skin pictures scaled to the same size.
 */
#include "ProgramState.h"
#include "ToolkitTestSkin.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmDrawLabel.h"
#include "CommonControl/ZmLineDelegate.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmStyleButton.h"
#include "CommonControl/ZmStyleDialog.h"
#include "CommonControl/ZmStyleLink.h"
#include "CommonControl/ZmStyleMsgBox2Label.h"
#include "CommonControl/ZmStyleScrollArea.h"
#include "CommonControl/ZmStyleWidgetTitle.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "CommonModule/Dialogs/CAbout.h"
#include "CommonModule/Dialogs/CDecodingCheckDig.h"
#include "DeviceConnect/CDevConnectGuide.h"
#include "Platform/UrlOpener.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDesktopWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Object names of the four message box buttons.
const QStringList kButtonNames{"pushButton_yes", "pushButton_ok", "pushButton_no", "pushButton_cancel"};

// Names of the shown buttons of a box, left to right.
QStringList shownButtons(ZmMessageBox &box)
{
    // Returns the texts of the visible buttons, not their object names; missing or hidden buttons
    // are skipped, and sorting by x gives the on-screen order.
    QList<ZmCustomNOButton *> shown;
    for (const QString &name : kButtonNames) {
        auto *button = box.findChild<ZmCustomNOButton *>(name);
        if (button && button->isVisible()) {
            shown.append(button);
        }
    }
    std::sort(shown.begin(), shown.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
    QStringList names;
    for (auto *button : shown) {
        names.append(button->text());
    }
    return names;
}

// A bare widget that paints only ZmStyleShadow, so the shadow can be checked apart from any
// dialog.
class ShadowWidget : public QWidget
{
public:
    void paintEvent(QPaintEvent *) override { ZmStyleShadow::Paint(this); }
};

QRgb pictureColour(const QString &name, const QSize &size, const QPoint &pos)
{
    // The skin picture scaled to the widget's size, with alpha dropped so it compares with an
    // RGB32 grab.
    return QImage(gSkin.GetImagePath() + name).scaled(size).convertToFormat(QImage::Format_RGB32).pixel(pos);
}

// The picture drawn over the ground the widget shows through its transparent parts.
QRgb pictureOver(const QString &name, const QSize &size, const QPoint &pos, const QColor &ground)
{
    // Composes the picture onto the ground colour the way the widget shows through its transparent
    // parts, so those parts compare equal too.
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(ground);
    QPainter painter(&canvas);
    painter.drawImage(QRect(QPoint(0, 0), size), QImage(gSkin.GetImagePath() + name));
    painter.end();
    return canvas.pixel(pos);
}

QRgb shownColour(QWidget *w, const QPoint &pos)
{
    // Renders the widget offscreen and reads one pixel, with alpha dropped.
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(pos);
}

} // namespace

class TestToolkitDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void passwordFieldIsFramedAndDark();

    void maskShowsButtonsInOrder_data();
    void maskShowsButtonsInOrder();
    void clickedButtonIsReported_data();
    void clickedButtonIsReported();
    void execReturnsWithPressedButton();
    void closingOtherwiseReportsZero();
    void titleDefaultsToProductName_data();
    void titleDefaultsToProductName();
    void buttonTextsInArgumentOrder();
    void iconAndTextChange();
    void plainTextShowsMarkupLiterally();
    void messageLinksOpenThroughUrlOpener();
    void scriptedAnswerServesOneBox_data();
    void scriptedAnswerServesOneBox();
    void boxIsPlacedInsideTheDesktop_data();
    void boxIsPlacedInsideTheDesktop();
    void shadowPaintsBodyAndRing();

    void msgBox2LabelFooterAndLinks();
    void failedTextLinkIsReported_data();
    void failedTextLinkIsReported();

    void tabClicksMoveSelection();
    void tabStateImages();
    void tabDefaultAndCurrentSelection();
    void tabDisabledIgnoresClicks();
    void tabIndexesOutOfRangeAreIgnored_data();
    void tabIndexesOutOfRangeAreIgnored();
    void tabLayoutStyles();
    void tabScrollAreaSize_data();
    void tabScrollAreaSize();
    void tabDeleteRenumbers();

    void lineDelegateDrawsSeparators_data();
    void lineDelegateDrawsSeparators();
    void scrollAreaReportsTotals();

private:
    // Links recorded by UrlOpener; cleared and captured again before every test.
    QList<QUrl> m_opened;
};

void TestToolkitDialogs::initTestCase()
{
    SetUpTestSkin();
}

void TestToolkitDialogs::init()
{
    // Each test starts from the same shared program state.
    ResetProgramState(Phone::Untouched);
    m_opened.clear();
    UrlOpener::setCapture(&m_opened);
}

void TestToolkitDialogs::cleanup()
{
    ResetProgramState(Phone::Untouched);
}

void TestToolkitDialogs::maskShowsButtonsInOrder_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("buttons");
    // Mask bits: 1 Yes, 2 NO, 4 OK, 8 Cancel. On screen the order is always Yes, OK, NO, Cancel,
    // whatever the bit order.
    QTest::newRow("1 yes") << 1 << QStringList{"Yes"};
    QTest::newRow("2 no") << 2 << QStringList{"NO"};
    QTest::newRow("3 yes no") << 3 << QStringList{"Yes", "NO"};
    QTest::newRow("4 ok") << 4 << QStringList{"OK"};
    QTest::newRow("8 cancel") << 8 << QStringList{"Cancel"};
    QTest::newRow("12 ok cancel") << 12 << QStringList{"OK", "Cancel"};
    QTest::newRow("15 all") << 15 << QStringList{"Yes", "OK", "NO", "Cancel"};
    QTest::newRow("0 none") << 0 << QStringList{};
    // Bits above 8 are ignored: 16 shows nothing, and 20 = 16 + 4 shows only OK.
    QTest::newRow("16 bits above 8 ignored") << 16 << QStringList{};
    QTest::newRow("20 ok plus an unknown bit") << 20 << QStringList{"OK"};
}

void TestToolkitDialogs::maskShowsButtonsInOrder()
{
    QFETCH(int, mask);
    QFETCH(QStringList, buttons);
    ZmMessageBox box(QStringLiteral("Message"), QString(), mask, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(shownButtons(box), buttons);
    // Filled buttons carry white text, outlined ones blue.
    for (const QString &name : kButtonNames) {
        auto *button = box.findChild<ZmCustomNOButton *>(name);
        QVERIFY(button);
        // No and Cancel are outlined with blue text; Yes and OK are filled with white text. All
        // four turn white on hover.
        const bool outlined = name == "pushButton_no" || name == "pushButton_cancel";
        QCOMPARE(button->BackgroundName(eBtnNormal),
                 outlined ? QStringLiteral("common2_button_normal.png") : QStringLiteral("common_button_normal.png"));
        QCOMPARE(button->TextColor(eBtnNormal), outlined ? QColor(41, 144, 255) : QColor(255, 255, 255));
        QCOMPARE(button->TextColor(eBtnHover), QColor(255, 255, 255));
    }
}

void TestToolkitDialogs::clickedButtonIsReported_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("bit");
    QTest::newRow("yes of yes/no") << 3 << "pushButton_yes" << 1;
    QTest::newRow("no of yes/no") << 3 << "pushButton_no" << 2;
    QTest::newRow("ok alone") << 4 << "pushButton_ok" << 4;
    QTest::newRow("cancel of ok/cancel") << 12 << "pushButton_cancel" << 8;
}

void TestToolkitDialogs::clickedButtonIsReported()
{
    QFETCH(int, mask);
    QFETCH(QString, button);
    QFETCH(int, bit);
    ZmMessageBox box(QStringLiteral("Question?"), QString(), mask, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *target = box.findChild<ZmCustomNOButton *>(button);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
    // The clicked button reports its own mask bit, and the box hides.
    QCOMPARE(box.GetClickedBtn(), bit);
    QVERIFY(!box.isVisible());
}

void TestToolkitDialogs::execReturnsWithPressedButton()
{
    ZmMessageBox box(QStringLiteral("Erase now?"), QString(), 12, nullptr);
    bool driven = false;
    QTimer::singleShot(0, this, [&driven] {
        auto *shown = qobject_cast<ZmMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(shown);
        auto *cancel = shown->findChild<ZmCustomNOButton *>("pushButton_cancel");
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        driven = true;
    });
    // exec runs a nested event loop; the zero-delay timer fires inside it, clicks Cancel, and that
    // lets exec return.
    box.exec();
    QVERIFY(driven);
    QCOMPARE(box.GetClickedBtn(), 8);
}

void TestToolkitDialogs::closingOtherwiseReportsZero()
{
    ZmMessageBox box(QStringLiteral("Message"), QString(), 3, nullptr);
    bool driven = false;
    QTimer::singleShot(0, this, [&driven] {
        auto *shown = qobject_cast<ZmMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(shown);
        auto *title = shown->findChild<ZmStyleWidgetTitle *>("widget");
        QVERIFY(title);
        QTest::mouseClick(title->CloseButton(), Qt::LeftButton);
        driven = true;
    });
    box.exec();
    QVERIFY(driven);
    // Closing from the title bar reports 0, a value that no button bit uses.
    QCOMPARE(box.GetClickedBtn(), 0);
}

void TestToolkitDialogs::titleDefaultsToProductName_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    // An empty title falls back to the product name, both in the title bar and in Title().
    QTest::newRow("empty title") << QString() << "Corvane Orlix";
    QTest::newRow("own title") << "Warning"
                               << "Warning";
}

void TestToolkitDialogs::titleDefaultsToProductName()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);
    ZmMessageBox box(QStringLiteral("Message"), title, 4, nullptr);
    auto *bar = box.findChild<ZmStyleWidgetTitle *>("widget");
    QVERIFY(bar);
    QCOMPARE(bar->text(), shown);
    QCOMPARE(box.Title(), shown);
}

void TestToolkitDialogs::buttonTextsInArgumentOrder()
{
    ZmMessageBox box(QStringLiteral("Message"), QString(), 15, nullptr);
    // The arguments set Yes, No, OK and Cancel in that order, which differs from the on-screen
    // order; an empty string leaves the button with empty text.
    box.setButtonText("first", "second", "third", QString());
    QCOMPARE(box.findChild<ZmCustomNOButton *>("pushButton_yes")->text(), QStringLiteral("first"));
    QCOMPARE(box.findChild<ZmCustomNOButton *>("pushButton_no")->text(), QStringLiteral("second"));
    QCOMPARE(box.findChild<ZmCustomNOButton *>("pushButton_ok")->text(), QStringLiteral("third"));
    QCOMPARE(box.findChild<ZmCustomNOButton *>("pushButton_cancel")->text(), QString());
}

void TestToolkitDialogs::iconAndTextChange()
{
    ZmMessageBox box(QStringLiteral("First"), QString(), 4, nullptr);
    auto *icon = box.findChild<ZmDrawLabel *>("label_img");
    QVERIFY(icon);
    // The default icon path contains a slash before the file name, while setIcon joins the path
    // and the file name directly; both comparisons are exact strings.
    QCOMPARE(icon->ImagePath(), gSkin.GetImagePath() + "/tip_mark.png");
    box.setIcon(QStringLiteral("tip_warning.png"));
    QCOMPARE(icon->ImagePath(), gSkin.GetImagePath() + "tip_warning.png");
    box.changeText(QStringLiteral("Second <b>bold</b>"));
    auto *label = box.findChild<QLabel *>("label");
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Second <b>bold</b>"));
    // changeText keeps the markup as rich text.
    QCOMPARE(label->textFormat(), Qt::RichText);
}

void TestToolkitDialogs::plainTextShowsMarkupLiterally()
{
    ZmMessageBox box(QString(), QString(), 4, nullptr);
    box.changePlainText(QStringLiteral("<a href=\"file:///etc\">device name</a>"));
    auto *label = box.findChild<QLabel *>("label");
    // changePlainText shows the markup as literal characters, and Text() returns it unchanged.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(box.Text(), QStringLiteral("<a href=\"file:///etc\">device name</a>"));
}

void TestToolkitDialogs::messageLinksOpenThroughUrlOpener()
{
    ZmMessageBox box(QStringLiteral("<a href=\"https://example.com/help\">help</a>"), QString(), 4, nullptr);
    auto *label = box.findChild<QLabel *>("label");
    // The label does not open links itself, so every link goes through the box's handler.
    QVERIFY(!label->openExternalLinks());
    emit label->linkActivated(QStringLiteral("https://example.com/help"));
    emit label->linkActivated(QStringLiteral("file:///etc/passwd"));
    // Only the web address reaches UrlOpener; the file URL is dropped.
    QCOMPARE(m_opened, QList<QUrl>{QUrl("https://example.com/help")});
}

void TestToolkitDialogs::scriptedAnswerServesOneBox_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << 1;
    QTest::newRow("no") << 2;
    QTest::newRow("closed") << 0;
}

void TestToolkitDialogs::scriptedAnswerServesOneBox()
{
    QFETCH(int, answer);
    // The scripted answer makes the next exec return at once with that value; it is used up by
    // that one box.
    ZmMessageBox::SetNextAnswer(answer);
    QWidget owner;
    ZmMessageBox box(QStringLiteral("Are you sure you want to exit the program?"), QString(), 3, &owner);
    box.exec(); // returns at once: nothing is shown
    QVERIFY(!box.isVisible());
    QCOMPARE(box.GetClickedBtn(), answer);
    QVERIFY(!ModalScript::HasAnswer());
    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), 1);
    // The box is still recorded, with its class name, the title defaulted to the product name, its
    // text and its button mask 3.
    QCOMPARE(shown.first().dialog, QStringLiteral("ZmMessageBox"));
    QCOMPARE(shown.first().title, QStringLiteral("Corvane Orlix"));
    QCOMPARE(shown.first().text, QStringLiteral("Are you sure you want to exit the program?"));
    QCOMPARE(shown.first().buttons, 3);

    // The next box is not scripted: it runs modally until a button is pressed.
    ZmMessageBox second(QStringLiteral("Again"), QString(), 4, nullptr);
    bool driven = false;
    QTimer::singleShot(0, this, [&driven] {
        auto *modal = qobject_cast<ZmMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(modal);
        QTest::mouseClick(modal->findChild<ZmCustomNOButton *>("pushButton_ok"), Qt::LeftButton);
        driven = true;
    });
    second.exec();
    QVERIFY(driven);
    QCOMPARE(second.GetClickedBtn(), 4);
    // The unscripted box is not added to the record, so one entry remains.
    QCOMPARE(ModalScript::ShownDialogs().size(), 1);
}

void TestToolkitDialogs::boxIsPlacedInsideTheDesktop_data()
{
    // The desktop size is read when the rows are built, since the expected positions depend on it.
    const QRect desktop = QApplication::desktop()->geometry();
    QTest::addColumn<QPoint>("ownerPos");
    QTest::addColumn<QPoint>("expected");
    // The box is 471 x 206; the owner 200 x 200, so the centred box starts 135 left of the owner and 3 above.
    QTest::newRow("left of the desktop") << QPoint(-300, 100) << QPoint(10, 97);
    // Centring below the desktop would put the box's bottom past the edge; it is pushed up so its
    // 206-pixel height ends 40 pixels above the bottom.
    QTest::newRow("below the desktop") << QPoint(300, desktop.height() - 100)
                                       << QPoint(165, desktop.height() - 206 - 40);
    // Fully inside, the box stays centred: 300 - 135 = 165 and 200 - 3 = 197.
    QTest::newRow("centred inside") << QPoint(300, 200) << QPoint(165, 197);
}

void TestToolkitDialogs::boxIsPlacedInsideTheDesktop()
{
    QFETCH(QPoint, ownerPos);
    QFETCH(QPoint, expected);
    QWidget owner;
    owner.setGeometry(QRect(ownerPos, QSize(200, 200)));
    ZmMessageBox box(QStringLiteral("Message"), QString(), 4, &owner);
    box.resize(471, 206);
    box.show();
    // QTRY_COMPARE lets pending events run, in case the position is applied after show.
    QTRY_COMPARE(box.pos(), expected);
}

void TestToolkitDialogs::shadowPaintsBodyAndRing()
{
    ShadowWidget w;
    w.setAttribute(Qt::WA_TranslucentBackground);
    w.resize(100, 50);
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Rendering into a transparent ARGB image keeps the alpha the shadow paints.
    w.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // The centre of the body is opaque white.
    QCOMPARE(image.pixel(50, 25), qRgba(255, 255, 255, 255));
    // Outside the body the ring fades: blue, more transparent further out, nothing at the corner.
    const QColor inner = QColor::fromRgba(image.pixel(4, 25));
    const QColor outer = QColor::fromRgba(image.pixel(1, 25));
    QVERIFY(inner.alpha() > outer.alpha());
    QVERIFY(outer.alpha() > 0);
    QVERIFY(inner.blue() > inner.red());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void TestToolkitDialogs::msgBox2LabelFooterAndLinks()
{
    ZmStyleMsgBox2Label dialog;
    auto *foot = dialog.findChild<ZmStyleLink *>("labelFoot");
    auto *top = dialog.findChild<ZmStyleLink *>("labelTop");
    QVERIFY(foot && top);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The footer stays hidden until it has text.
    QVERIFY(!foot->isVisible());
    dialog.SetLabelFootText(QStringLiteral("See <a href=\"https://example.com/trust\">how</a>"));
    QVERIFY(foot->isVisible());
    emit top->linkActivated(QStringLiteral("https://example.com/unlock"));
    emit foot->linkActivated(QStringLiteral("https://example.com/trust"));
    // Both labels' links reach UrlOpener, in the order they were activated.
    QCOMPARE(m_opened, (QList<QUrl>{QUrl("https://example.com/unlock"), QUrl("https://example.com/trust")}));
    auto *ok = dialog.findChild<ZmStyleButton *>("pushButton_OK");
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    // OK closes the dialog.
    QVERIFY(!dialog.isVisible());
}

void TestToolkitDialogs::failedTextLinkIsReported_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("label");

    // Each row names a dialog class and one of its link labels; the test builds that dialog and
    // activates the label's link.
    QTest::newRow("message box") << "ZmMessageBox"
                                 << "label";
    QTest::newRow("notice, main text") << "ZmStyleMsgBox2Label"
                                       << "labelTop";
    QTest::newRow("notice, footer") << "ZmStyleMsgBox2Label"
                                    << "labelFoot";
    QTest::newRow("about, support") << "CAbout"
                                    << "labelSupportLink";
    QTest::newRow("about, notice") << "CAbout"
                                   << "labelThirdPartyLink";
    QTest::newRow("connection guide") << "CDevConnectGuide"
                                      << "labelCheckItunes";
}

// A web link in a dialog's text that no browser takes is answered by a box with the address to copy;
// a link that is not a web address is ignored without a box.
void TestToolkitDialogs::failedTextLinkIsReported()
{
    QFETCH(QString, dialog);
    QFETCH(QString, label);
    // Built by class name from the row, and destroyed with the test.
    std::unique_ptr<QWidget> widget;
    if (dialog == QLatin1String("ZmMessageBox")) {
        widget = std::make_unique<ZmMessageBox>(QStringLiteral("text"), QString(), 4, nullptr);
    } else if (dialog == QLatin1String("ZmStyleMsgBox2Label")) {
        widget = std::make_unique<ZmStyleMsgBox2Label>();
    } else if (dialog == QLatin1String("CAbout")) {
        widget = std::make_unique<CAbout>();
    } else {
        widget = std::make_unique<CDevConnectGuide>();
    }
    auto *link = widget->findChild<QLabel *>(label);
    QVERIFY(link);

    // The driver dies with the test, so a box that never came cannot leave it running into the next.
    QString shown;
    bool selectable = false;
    QTimer driver;
    driver.setSingleShot(true);
    // Once a box is modal, records its text and whether the mouse can select it, then closes the
    // box so the nested exec returns.
    connect(&driver, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<ZmMessageBox *>(QApplication::activeModalWidget());
        auto *text = box ? box->findChild<QLabel *>(QStringLiteral("label")) : nullptr;
        if (text) {
            shown = text->text();
            selectable = text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
            box->close();
        }
    });
    // Started before the link is activated, so the timer fires inside the box's event loop.
    driver.start(0);
    // Makes the next open fail, so the dialog must report the address instead of opening it.
    UrlOpener::failNext();
    // The handler runs during this emit, shows the box modally and returns only after the timer
    // closes it.
    emit link->linkActivated(QStringLiteral("https://example.com/help?a=1&b=2"));
    // The box text ends with a blank line and then the full address, query included.
    QVERIFY2(shown.endsWith(QLatin1String("\n\nhttps://example.com/help?a=1&b=2")), qPrintable(shown));
    QVERIFY(selectable);
    QVERIFY(m_opened.isEmpty());

    // A file URL shows no box and opens nothing.
    emit link->linkActivated(QStringLiteral("file:///etc/passwd"));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(m_opened.isEmpty());
}

namespace {

void addTabs(ZmTabControlWidget &bar, int count)
{
    for (int i = 0; i < count; ++i) {
        // Every tab uses the same pictures: the normal picture for plain states and the selected
        // picture for the selected ones.
        bar.AddFunctionTabButtonB(QStringLiteral("Tab %1").arg(i), "tab_one_click_normal.png",
                                  "tab_one_click_normal.png", "tab_one_click_selected.png",
                                  "tab_one_click_selected.png", "tab_one_click_normal.png");
    }
}

QList<int> tabStates(ZmTabControlWidget &bar)
{
    QList<int> states;
    for (int i = 0; i < bar.GetTabControlBtnNum(); ++i) {
        // Reads the state of every button, in index order.
        states.append(bar.GetTabBtnPointer(i)->CurrentState());
    }
    return states;
}

} // namespace

void TestToolkitDialogs::tabClicksMoveSelection()
{
    ZmTabControlWidget bar;
    addTabs(bar, 3);
    for (int i = 0; i < 3; ++i) {
        // Each tab's user data is its index.
        QCOMPARE(bar.GetTabBtnPointer(i)->UserData(), i);
    }
    bar.SetDefaultDownBtn(0);
    bar.show();
    QSignalSpy switched(&bar, &ZmTabControlWidget::signalTabButtonSwitch);
    QTest::mouseClick(bar.GetTabBtnPointer(2), Qt::LeftButton);
    QCOMPARE(switched.count(), 1);
    QCOMPARE(switched.first().first().toInt(), 2);
    QCOMPARE(bar.GetCurrentTabButton(), 2);
    // A Leave event clears any hover from the click, so the states reflect selection only.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar.GetTabBtnPointer(2), &leave);
    QCOMPARE(tabStates(bar), (QList<int>{eBtnNormal, eBtnNormal, eBtnSelected}));
    // The tab that is down is not reported again.
    QTest::mouseClick(bar.GetTabBtnPointer(2), Qt::LeftButton);
    QCOMPARE(switched.count(), 1);
}

void TestToolkitDialogs::tabStateImages()
{
    ZmTabControlWidget bar;
    // Tiles of 134 x 115; the expected pictures are scaled to the same size.
    bar.SetCustomButtonGeometry(134, 115);
    addTabs(bar, 2);
    bar.SetDefaultDownBtn(1);
    const QPoint corner(2, 60); // the selected tile has its accent bar at the left edge
    // The selected tile is opaque at this point, so it matches the scaled picture directly.
    QCOMPARE(shownColour(bar.GetTabBtnPointer(1), corner),
             pictureColour("tab_one_click_selected.png", QSize(134, 115), corner));
    const QColor ground = bar.palette().color(QPalette::Window);
    // The normal tile is transparent here, so it is compared with its picture drawn over the bar's
    // window colour.
    QCOMPARE(shownColour(bar.GetTabBtnPointer(0), corner),
             pictureOver("tab_one_click_normal.png", QSize(134, 115), corner, ground));
    const QPoint glyph(67, 15); // top of the tab's picture
    QCOMPARE(shownColour(bar.GetTabBtnPointer(0), glyph),
             pictureOver("tab_one_click_normal.png", QSize(134, 115), glyph, ground));
    QVERIFY(shownColour(bar.GetTabBtnPointer(0), corner) != shownColour(bar.GetTabBtnPointer(1), corner));
    QCOMPARE(bar.GetTabBtnPointer(1)->TextColor(eBtnSelected), QColor("#2990ff"));
    QCOMPARE(bar.GetTabBtnPointer(0)->TextColor(eBtnNormal), QColor("#787878"));
}

void TestToolkitDialogs::tabDefaultAndCurrentSelection()
{
    ZmTabControlWidget bar;
    addTabs(bar, 5);
    QSignalSpy switched(&bar, &ZmTabControlWidget::signalTabButtonSwitch);
    bar.SetDefaultDownBtn(0);
    bar.SetDefaultDownBtn(1);
    // A second SetDefaultDownBtn does not clear the first: both tabs show as selected, and the
    // current index becomes 1.
    QCOMPARE(tabStates(bar).mid(0, 2), (QList<int>{eBtnSelected, eBtnSelected}));
    QCOMPARE(bar.GetCurrentTabButton(), 1);
    bar.SetCurrentTabButton(3);
    // SetCurrentTabButton deselects only the previous current tab, 1; tab 0 stays selected. No
    // programmatic change emits the switch signal.
    QCOMPARE(tabStates(bar), (QList<int>{eBtnSelected, eBtnNormal, eBtnNormal, eBtnSelected, eBtnNormal}));
    QCOMPARE(bar.GetCurrentTabButton(), 3);
    QCOMPARE(switched.count(), 0);
}

void TestToolkitDialogs::tabDisabledIgnoresClicks()
{
    ZmTabControlWidget bar;
    addTabs(bar, 5);
    bar.SetDefaultDownBtn(3);
    bar.show();
    QSignalSpy switched(&bar, &ZmTabControlWidget::signalTabButtonSwitch);
    bar.SetEnableStatus(4, false);
    // A disabled tab shows the disabled state and ignores clicks.
    QCOMPARE(int(bar.GetTabBtnPointer(4)->CurrentState()), int(eBtnDisabled));
    QTest::mouseClick(bar.GetTabBtnPointer(4), Qt::LeftButton);
    QCOMPARE(switched.count(), 0);
    bar.SetEnableStatus(3, false);
    bar.SetEnableStatus(3, true);
    // Re-enabling the current tab shows it as normal, not selected.
    QCOMPARE(int(bar.GetTabBtnPointer(3)->CurrentState()), int(eBtnNormal));
    // Still the current tab, so its click is not reported until the owner selects it again.
    QTest::mouseClick(bar.GetTabBtnPointer(3), Qt::LeftButton);
    QCOMPARE(switched.count(), 0);
}

void TestToolkitDialogs::tabIndexesOutOfRangeAreIgnored_data()
{
    QTest::addColumn<int>("index");
    // The count, a far index and a negative one are all out of range; every call below must leave
    // the three tabs, their states and the current index unchanged.
    QTest::newRow("count") << 3;
    QTest::newRow("far past") << 99;
    QTest::newRow("negative") << -1;
}

void TestToolkitDialogs::tabIndexesOutOfRangeAreIgnored()
{
    QFETCH(int, index);
    ZmTabControlWidget bar;
    addTabs(bar, 3);
    bar.SetDefaultDownBtn(1);
    QSignalSpy switched(&bar, &ZmTabControlWidget::signalTabButtonSwitch);
    bar.SetDefaultDownBtn(index);
    bar.SetCurrentTabButton(index);
    bar.SetEnableStatus(index, false);
    bar.slotChangeTabBtn(index);
    bar.DeleteGenreTabButtonByIndex(index);
    QVERIFY(bar.GetTabBtnPointer(index) == nullptr);
    // Cast to unsigned, -1 becomes the largest unsigned value, which is also out of range.
    QVERIFY(bar.GetCustomButtonByIndex(static_cast<unsigned>(index)) == nullptr);
    QCOMPARE(switched.count(), 0);
    QCOMPARE(bar.GetCurrentTabButton(), 1);
    QCOMPARE(bar.GetTabControlBtnNum(), 3);
    QCOMPARE(tabStates(bar), (QList<int>{eBtnNormal, eBtnSelected, eBtnNormal}));
}

void TestToolkitDialogs::tabLayoutStyles()
{
    ZmTabControlWidget vertical(nullptr);
    QCOMPARE(vertical.Layout()->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(vertical.Layout()->spacing(), 0);
    QCOMPARE(vertical.Layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    vertical.SetTabControlStyle(eTabHorizontal);
    // Changing the style after construction keeps the vertical layout; only the constructor
    // argument picks the horizontal one.
    QCOMPARE(vertical.Layout()->objectName(), QStringLiteral("verticalLayout"));
    ZmTabControlWidget horizontal(nullptr, eTabHorizontal);
    QCOMPARE(horizontal.Layout()->objectName(), QStringLiteral("horizontalLayout"));
    // The horizontal layout has 20 pixels of spacing and a 20-pixel left margin.
    QCOMPARE(horizontal.Layout()->spacing(), 20);
    QCOMPARE(horizontal.Layout()->contentsMargins(), QMargins(20, 0, 0, 0));
}

void TestToolkitDialogs::tabScrollAreaSize_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QRect>("geometry");
    // From 16 to 17 tabs the computed width drops from 176 to 166 and the height grows from 524 to
    // 540.
    QTest::newRow("16 tabs fit") << 16 << QRect(0, 0, 176, 524);
    QTest::newRow("17 tabs grow") << 17 << QRect(0, 0, 166, 540);
}

void TestToolkitDialogs::tabScrollAreaSize()
{
    QFETCH(int, tabs);
    QFETCH(QRect, geometry);
    QWidget holder;
    ZmTabControlWidget bar(&holder);
    for (int i = 0; i < tabs; ++i) {
        bar.AddGenreTabButton(QStringLiteral("Genre %1").arg(i), "common_button_normal.png", QString(), QString(),
                              QString(), QString());
    }
    bar.CalcScrollAreaSize();
    QCOMPARE(bar.geometry(), geometry);
}

void TestToolkitDialogs::tabDeleteRenumbers()
{
    ZmTabControlWidget bar;
    for (int i = 0; i < 4; ++i) {
        bar.AddGenreTabButton(QStringLiteral("Genre %1").arg(i), "common_button_normal.png", QString(), QString(),
                              QString(), QString());
    }
    // Deleting index 1 moves later tabs down and renumbers their user data to match their new
    // indexes.
    bar.DeleteGenreTabButtonByIndex(1);
    QCOMPARE(bar.GetTabControlBtnNum(), 3);
    QCOMPARE(bar.GetTabBtnPointer(1)->text(), QStringLiteral("Genre 2"));
    QCOMPARE(bar.GetTabBtnPointer(1)->UserData(), 1);
    QCOMPARE(bar.GetTabBtnPointer(2)->UserData(), 2);
    QSignalSpy renamed(&bar, &ZmTabControlWidget::signalTextChange);
    emit bar.GetTabBtnPointer(2)->signalTextChange(QStringLiteral("Renamed"));
    QCOMPARE(renamed.count(), 1);
    // A button's text change is forwarded by the bar with that button's pointer as void *.
    QCOMPARE(renamed.first().at(0).value<void *>(), static_cast<void *>(bar.GetTabBtnPointer(2)));
    bar.ClearAllSubControl();
    QCOMPARE(bar.GetTabControlBtnNum(), 0);
}

void TestToolkitDialogs::lineDelegateDrawsSeparators_data()
{
    QTest::addColumn<int>("gridStyle");
    QTest::addColumn<bool>("dashed");
    QTest::newRow("solid") << int(Qt::SolidLine) << false;
    QTest::newRow("dash line") << int(Qt::DashLine) << true;
}

void TestToolkitDialogs::lineDelegateDrawsSeparators()
{
    QFETCH(int, gridStyle);
    QFETCH(bool, dashed);
    QStandardItemModel model(3, 2);
    QTableView view;
    view.setModel(&model);
    // With the grid hidden, any separator lines in the grab come from the delegate alone.
    view.setShowGrid(false);
    view.setGridStyle(static_cast<Qt::PenStyle>(gridStyle));
    // The view owns the delegate; QPointer only watches it.
    QPointer<ZmLineDelegate> delegate = new ZmLineDelegate(&view);
    view.setItemDelegate(delegate);
    // Row 0 is selected and row 1 is not, so the check covers both kinds.
    view.selectRow(0);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The delegate's pen takes its style from the view's grid style and uses #e6e6e6.
    QCOMPARE(delegate->LinePen().style(), static_cast<Qt::PenStyle>(gridStyle));
    QCOMPARE(delegate->LinePen().color(), QColor("#e6e6e6"));
    const QImage image = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < 2; ++row) {
        const QRect cell = view.visualRect(model.index(row, 0));
        int lineColoured = 0;
        // Counts the line-coloured pixels along the bottom edge of the cell.
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (QColor(image.pixel(x, cell.bottom())) == QColor("#e6e6e6")) {
                ++lineColoured;
            }
        }
        // Across selected and plain rows alike: a full line, or a broken one for the dashed style.
        if (dashed) {
            QVERIFY2(lineColoured > cell.width() / 4 && lineColoured < cell.width() - 2,
                     qPrintable(QString::number(lineColoured)));
        } else {
            QVERIFY2(lineColoured >= cell.width() - 1, qPrintable(QString::number(lineColoured)));
        }
    }
}

void TestToolkitDialogs::scrollAreaReportsTotals()
{
    // The area has no frame.
    ZmStyleScrollArea area;
    QCOMPARE(area.frameShape(), QFrame::NoFrame);
    auto *content = new QWidget;
    content->setFixedSize(100, 1000);
    area.setWidget(content);
    area.resize(150, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QSignalSpy points(&area, &ZmStyleScrollArea::signalScrollPoint);
    area.verticalScrollBar()->setValue(120);
    area.verticalScrollBar()->setValue(0);
    QCOMPARE(points.count(), 2);
    // Each scroll emits (0, -value): 120 gives (0, -120), and returning to 0 gives (0, 0). The
    // 1000-pixel content in a 200-pixel area leaves room for 120.
    QCOMPARE(points.at(0), (QList<QVariant>{0, -120}));
    QCOMPARE(points.at(1), (QList<QVariant>{0, 0}));
}

// The backup password field on the dialog's white body: its outline shows, and what is typed is
// drawn dark, not in the pale grey of the outline.
void TestToolkitDialogs::passwordFieldIsFramedAndDark()
{
    CDecodingCheckDig dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    QVERIFY(field);
    QTest::keyClicks(field, QStringLiteral("secret"));
    const QImage shot = field->grab().toImage();
    const int middle = shot.height() / 2;
    // A grey level below 230 at the outer columns means an outline is drawn there.
    QVERIFY2(qGray(shot.pixel(0, middle)) < 230, "no outline on the field's left edge");
    QVERIFY2(qGray(shot.pixel(shot.width() - 1, middle)) < 230, "no outline on the field's right edge");
    int darkest = 255;
    // Scans the middle row, skipping the two outline columns on each side, for the darkest pixel,
    // which must come from the typed text.
    for (int x = 2; x < shot.width() - 2; ++x) {
        darkest = qMin(darkest, qGray(shot.pixel(x, middle)));
    }
    QVERIFY2(darkest < 128, qPrintable(QString::number(darkest)));
}

QTEST_MAIN(TestToolkitDialogs)
#include "tst_toolkit_dialogs.moc"
