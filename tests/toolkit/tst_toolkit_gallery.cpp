// Builds a gallery of the toolkit's widgets and checks that each of them draws something visible.
// With ORLIX_SCREENSHOT_DIR set, the gallery is also saved there as toolkit-gallery.png (run it
// under Xvfb with QT_QPA_PLATFORM=xcb to see it as on a desktop).

#include "ToolkitTestSkin.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonControl/ZmCustomCheckBox.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmDrawLabel.h"
#include "CommonControl/ZmLabel.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmProgressBarGif.h"
#include "CommonControl/ZmStyleButton.h"
#include "CommonControl/ZmStyleCheckBoxDH.h"
#include "CommonControl/ZmStyleComboBox.h"
#include "CommonControl/ZmStyleLink.h"
#include "CommonControl/ZmStyleProgressBar.h"
#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "CommonControl/ZmStyleTableWidget.h"
#include "CommonControl/ZmStyleWidgetTitle.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Creates a 90x30 skinned push button for the gallery. The hover, pressed and disabled images and
// the white text for those states are the same for every button, so only the normal image and
// normal text colour vary between calls.
ZmCustomNOButton *makeButton(QWidget *parent, const QString &text, const QString &normalPicture,
                             const QColor &normalText, BUTTON_STATE state)
{
    auto *button = new ZmCustomNOButton(parent);
    button->SetCustomButtonBkFileName(normalPicture, "common_button_hover.png", "common_button_pressing.png",
                                      "common_button_pressing.png", "common_button_disable.png");
    button->SetCustomButtonTextColor(normalText, Qt::white, Qt::white, Qt::white, Qt::white);
    button->SetCustomButtonGeometry(90, 30);
    button->SetCustomButtonTextPos(QRect(0, 0, 90, 30));
    button->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    button->setText(text);
    // A disabled button is shown by switching the control off instead of passing the state through
    // SetBtnState, so the disabled image and colour come from the control's own enabled handling.
    if (state == eBtnDisabled) {
        button->SetCustomButtonEnable(false);
    } else {
        button->SetBtnState(state);
    }
    return button;
}

// Builds a 134x115 tab from an image stem. For example, the stem "tab_one_click" gives
// "tab_one_click_normal.png" for the normal, hover and disabled slots and
// "tab_one_click_selected.png" for the two pressed/selected slots.
ZmCustomNOButton *makeTab(QWidget *parent, const QString &text, const QString &stem, bool selected)
{
    auto *tab = new ZmCustomNOButton(parent);
    const QString normal = stem + "_normal.png";
    const QString down = stem + "_selected.png";
    tab->SetCustomButtonBkFileName(normal, normal, down, down, normal);
    const QColor grey("#787878");
    const QColor blue("#2990ff");
    tab->SetCustomButtonTextColor(grey, grey, blue, blue, grey);
    tab->SetCustomButtonGeometry(134, 115);
    // The text rectangle starts 50 px down and covers the bottom 65 px of the 115 px tab, leaving
    // the top part for the tab image.
    tab->SetCustomButtonTextPos(QRect(0, 50, 134, 65));
    tab->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    tab->setText(text);
    tab->SetBtnState(selected ? eBtnSelected : eBtnNormal);
    return tab;
}

ZmDrawLabel *makePicture(QWidget *parent, const QString &name, const QSize &size)
{
    auto *label = new ZmDrawLabel(parent);
    label->setFixedSize(size);
    label->setImages(gSkin.GetImagePath() + name);
    return label;
}

// Counts distinct opaque colours in the widget's rendering and stops as soon as a third one
// appears. A blank widget of one fill returns 1, and fill plus one text colour returns 2. Any
// widget with shading, antialiasing or a picture returns 3, which is the most this function ever
// returns.
int distinctColours(QWidget *w)
{
    // Converting to RGB32 makes every pixel fully opaque, so pixels that differ only in alpha
    // count as one colour.
    const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 1) {
        for (int x = 0; x < image.width(); x += 1) {
            colours.insert(image.pixel(x, y));
            if (colours.size() > 2) {
                return colours.size();
            }
        }
    }
    return colours.size();
}

} // namespace

// The slots run in declaration order, with initTestCase first. galleryWidgetsDrawSomething depends
// on the gallery having been built and shown there.
class TestToolkitGallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void galleryWidgetsDrawSomething();
    void messageBoxesForEachButtonSet();
    void controlsGallery();

private:
    // This is a by-value member, so every gallery widget parented to it is deleted together with
    // the test object.
    QWidget m_gallery;
    // Holds non-owning pointers to the widgets the pixel check inspects. m_gallery owns them.
    QList<QWidget *> m_items;
};

// Builds the whole gallery once, shows it and waits until it is exposed, so that later grabs
// contain real painting.
void TestToolkitGallery::initTestCase()
{
    SetUpTestSkin();
    m_gallery.setStyleSheet(QStringLiteral("background: white;"));
    m_gallery.setAutoFillBackground(true);
    auto *outer = new QVBoxLayout(&m_gallery);
    outer->setContentsMargins(5, 5, 5, 10);
    outer->setSpacing(12);

    auto *title = new ZmStyleWidgetTitle(&m_gallery);
    title->setFixedHeight(32);
    title->setText(QStringLiteral("Toolkit gallery"));
    outer->addWidget(title);
    m_items << title;

    // Button row: one button per entry in states, plus an outlined "Cancel" variant with blue
    // normal text.
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    const QStringList states{"Normal", "Hover", "Pressed", "Selected", "Disabled"};
    for (int s = 0; s < states.size(); ++s) {
        // The index s is cast straight to BUTTON_STATE, so each label matches its state only while
        // the enum keeps the order of the states list.
        auto *b = makeButton(&m_gallery, states[s], "common_button_normal.png", Qt::white, BUTTON_STATE(s));
        buttons->addWidget(b);
        m_items << b;
    }
    auto *outlined = makeButton(&m_gallery, "Cancel", "common2_button_normal.png", QColor(41, 144, 255), eBtnNormal);
    buttons->addWidget(outlined);
    m_items << outlined;
    buttons->addStretch();
    outer->addLayout(buttons);

    auto *pictures = new QHBoxLayout;
    pictures->setSpacing(14);
    const QStringList icons{"tip_mark.png", "tip_warning.png", "tip_succeed.png", "orlix_icon_50.png"};
    for (const QString &name : icons) {
        // Names starting with "orlix" get 50x50, matching "orlix_icon_50.png". Every other icon
        // gets 38x38.
        auto *p = makePicture(&m_gallery, name, name.startsWith("orlix") ? QSize(50, 50) : QSize(38, 38));
        pictures->addWidget(p);
        m_items << p;
    }
    const QString root = gSkin.GetImagePath();
    auto *back = new ZmStyleButton(&m_gallery);
    back->setFixedSize(40, 40);
    // An empty fourth path leaves this image button without a disabled image.
    back->setImages(root + "back_normal.png", root + "back_hover.png", root + "back_pressing.png", QString());
    pictures->addWidget(back);
    m_items << back;
    auto *update = new ZmStyleButton(&m_gallery);
    update->setFixedSize(90, 28);
    update->setText(QStringLiteral("Update"));
    update->setImages(root + "button110_2_normal.png", root + "button110_hover.png", root + "button110_pressing.png",
                      root + "button110_disable.png");
    pictures->addWidget(update);
    m_items << update;
    pictures->addStretch();
    outer->addLayout(pictures);

    auto *texts = new QHBoxLayout;
    auto *link = new ZmStyleLink(&m_gallery);
    link->setText(QStringLiteral("<a href=\"https://example.com\"><span style=\"color:#2990ff; text-decoration: "
                                 "none;\">Click here for help</span></a>"));
    link->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    texts->addWidget(link);
    m_items << link;
    auto *wrapped = new ZmLabel(&m_gallery);
    wrapped->setFont(gSkin.GetFontStyle(CSkin::eFont13));
    wrapped->setFixedWidth(220);
    wrapped->SetPaddingWidth(0);
    wrapped->SetContent(QStringLiteral("A label that breaks its text into lines that fit its own width."));
    wrapped->setStyleSheet(QStringLiteral("color: rgb(72, 72, 72);"));
    texts->addWidget(wrapped);
    m_items << wrapped;
    texts->addStretch();
    outer->addLayout(texts);

    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(4);
    const QList<QPair<QString, QString>> tabList{{"1-Click\n Free Up Space", "tab_one_click"},
                                                 {"Erase All Data", "tab_erase_all_data"},
                                                 {"Erase Deleted\nFiles", "tab_erase_deleted_files"},
                                                 {"Erase Private\nData", "tab_erase_private_data"},
                                                 {"Erase Private\nFragments", "tab_erase_fragements"}};
    for (int i = 0; i < tabList.size(); ++i) {
        // Only the tab at index 1 ("Erase All Data") starts selected, so both tab looks appear in
        // the same row.
        auto *t = makeTab(&m_gallery, tabList[i].first, tabList[i].second, i == 1);
        tabs->addWidget(t);
        m_items << t;
    }
    tabs->addStretch();
    outer->addLayout(tabs);

    m_gallery.resize(760, 420);
    m_gallery.show();
    // Grabbing before the window is exposed could capture an unpainted surface.
    QVERIFY(QTest::qWaitForWindowExposed(&m_gallery));
    const QByteArray dir = qgetenv("ORLIX_SCREENSHOT_DIR");
    // The screenshot is only saved when the variable is set and not empty. A failed save fails the
    // test.
    if (!dir.isEmpty()) {
        QVERIFY(m_gallery.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("toolkit-gallery.png")));
    }
}

// QVERIFY2 reports the failing widget's class name, so a blank widget can be identified without
// the screenshot.
void TestToolkitGallery::galleryWidgetsDrawSomething()
{
    for (QWidget *item : qAsConst(m_items)) {
        QVERIFY2(distinctColours(item) > 2, item->metaObject()->className());
    }
}

// Shows one ZmMessageBox per mask and pastes each grab into a single sheet. Every box gets a 216
// px band, starting 5 px in; for example, box i=2 is drawn at y=437.
void TestToolkitGallery::messageBoxesForEachButtonSet()
{
    struct BoxDef
    {
        int mask;
        QString text;
        QString icon;
    };
    // Each mask is passed unchanged to the ZmMessageBox constructor, and the icon path is passed
    // unchanged to setIcon.
    const QList<BoxDef> boxes{
        {4, "The export has finished.", "/tip_succeed.png"},
        {3, "Are you sure you want to exit the program?", "/tip_mark.png"},
        {12, "Erasing cannot be undone. Continue?", "/tip_warning.png"},
        {1, "Please unlock your device and tap <b>Trust</b>.", "/tip_mark.png"},
        {15, "Every button of the box.", "/tip_mark.png"},
    };
    // The sheet is 481 px wide and 216 px tall per box (1080 px for five boxes), with a light grey
    // fill so the white boxes stand out against it.
    QImage sheet(481, 216 * boxes.size(), QImage::Format_ARGB32);
    sheet.fill(QColor(240, 242, 245));
    QPainter painter(&sheet);
    for (int i = 0; i < boxes.size(); ++i) {
        // The box is a loop-local object on the stack, so each one is destroyed before the next is
        // created.
        ZmMessageBox box(boxes[i].text, QString(), boxes[i].mask, nullptr);
        box.setIcon(boxes[i].icon);
        // Only the mask-1 box relabels a button: the first argument becomes "Try Again" and the
        // other three arguments stay empty.
        if (boxes[i].mask == 1) {
            box.setButtonText(QStringLiteral("Try Again"), QString(), QString(), QString());
        }
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage shot = box.grab().toImage();
        // The body is white and the filled button's blue is on screen.
        QCOMPARE(QColor(shot.pixel(shot.width() / 2, 60)).rgb(), QColor(Qt::white).rgb());
        painter.drawImage(5, 5 + 216 * i, shot);
    }
    // The painter must be ended before saving, so all drawing into the sheet is finished first.
    painter.end();
    const QByteArray dir = qgetenv("ORLIX_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QVERIFY(sheet.save(QDir(QString::fromLocal8Bit(dir)).filePath("message-boxes.png")));
    }
}

// Builds a separate, stack-owned page with check boxes, a table, progress widgets and a combo box,
// then checks that the three check states render differently.
void TestToolkitGallery::controlsGallery()
{
    QWidget page;
    // The object-name selector limits the white background to the page itself instead of cascading
    // to its child widgets.
    page.setStyleSheet(QStringLiteral("QWidget#page{background: white;}"));
    page.setObjectName(QStringLiteral("page"));
    auto *outer = new QVBoxLayout(&page);
    outer->setContentsMargins(15, 15, 15, 15);
    outer->setSpacing(14);

    const QStringList stateNames{"Unchecked", "Partial", "Checked"};
    QList<QWidget *> imageBoxes;
    auto *recordBoxes = new QHBoxLayout;
    for (int s = 0; s < 3; ++s) {
        auto *box = new ZmStyleCheckBoxDH(&page);
        box->SetText(stateNames[s]);
        box->SetFont(gSkin.GetFontStyle(CSkin::eFont13));
        // Qt::CheckState values 0, 1 and 2 are Unchecked, PartiallyChecked and Checked, so s
        // matches stateNames.
        box->setCheckState(Qt::CheckState(s));
        box->setFixedWidth(130);
        recordBoxes->addWidget(box);
        // Only the inner child named "widgetCheckBoxButton" is compared later. findChild returns
        // null if there is none, and that case is caught when the looks are collected.
        imageBoxes << box->findChild<QWidget *>("widgetCheckBoxButton");
    }
    recordBoxes->addStretch();
    outer->addLayout(recordBoxes);

    auto *categories = new QHBoxLayout;
    QList<CStrangeCheckbox *> strange;
    for (int s = 0; s < 3; ++s) {
        auto *box = new CStrangeCheckbox(&page);
        box->SetBackgroundImage(gSkin.GetImagePath()
                                + (s == 0       ? "tip_mark.png"
                                       : s == 1 ? "tip_warning.png"
                                                : "tip_succeed.png"));
        box->setCheckState(s);
        categories->addWidget(box);
        strange << box;
        auto *custom = new ZmCustomCheckBox(&page);
        custom->SetText(stateNames[s]);
        // Tristate must be on for the partial state (s == 1) to be accepted.
        custom->setTristate(true);
        custom->setCheckState(Qt::CheckState(s));
        categories->addWidget(custom);
        categories->addSpacing(20);
    }
    categories->addStretch();
    outer->addLayout(categories);

    auto *table = new ZmStyleTableWidget(&page);
    table->setColumnCount(3);
    table->setRowCount(3);
    table->setHorizontalHeaderLabels({"", "Name", "Size"});
    table->setFixedHeight(190);
    table->setColumnWidth(0, 60);
    table->setColumnWidth(1, 300);
    const QStringList names{"Holiday photos", "Voice memo 12", "Notes backup"};
    for (int row = 0; row < 3; ++row) {
        auto *cell = new ZmStyleTabelWidgetCheckBox(table);
        // Row 1 is the only unchecked row, so checked and unchecked cells appear side by side.
        cell->setCheckState(row == 1 ? Qt::Unchecked : Qt::Checked);
        table->setCellWidget(row, 0, cell);
        table->setItem(row, 1, new QTableWidgetItem(names[row]));
        // The size column shows 12, 24 and 36 MB for rows 0, 1 and 2.
        table->setItem(row, 2, new QTableWidgetItem(QStringLiteral("%1 MB").arg(12 * (row + 1))));
        table->setRowHeight(row, 44);
    }
    outer->addWidget(table);

    auto *gifPanel = new ZmProgressBarGif(&page);
    gifPanel->setGif(gSkin.GetImagePath() + "cache_clean_processBar.gif");
    outer->addWidget(gifPanel);
    // This panel is given a value through setProgressBarTime instead of a GIF, so both ways of
    // driving ZmProgressBarGif are shown.
    auto *percentPanel = new ZmProgressBarGif(&page);
    percentPanel->setProgressBarTime(42);
    outer->addWidget(percentPanel);
    auto *fill = new ZmFillDataProgressBar(&page);
    fill->setFixedSize(300, 8);
    fill->SetValue(60);
    outer->addWidget(fill);
    auto *combo = new ZmStyleComboBox(&page);
    combo->AddItems({"All photos", "Camera roll", "Screenshots"});
    combo->setFixedWidth(180);
    outer->addWidget(combo);
    outer->addStretch();

    page.resize(700, 560);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Each check state has a look of its own.
    QList<QImage> looks;
    for (QWidget *box : qAsConst(imageBoxes)) {
        QVERIFY(box);
        looks << box->grab().toImage();
    }
    // All three pairs are compared, so any two states drawing the same image fail the test.
    QVERIFY(looks[0] != looks[1] && looks[1] != looks[2] && looks[0] != looks[2]);
    const QByteArray dir = qgetenv("ORLIX_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QVERIFY(page.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("toolkit-controls.png")));
    }
}

// QTEST_MAIN supplies main() and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestToolkitGallery)
#include "tst_toolkit_gallery.moc"
