/*
 * Shows the program's screens in an installed language and checks what a user would read on them:
 * Help menu entries, question boxes, button captions, label sizes and phrases built from records.
 * Each slot first installs a .qm file from the build's binary directory through
 * InstallTranslation. It then builds either the whole main window through the PhoneWindow member
 * or a single screen from makeScreen, and compares texts or measures them in the widget's own
 * font. initTestCase sets fonts and skin defaults once, and init and cleanup prepare and tear down
 * the fixture around every test function. Data-driven slots pair a _data function that fills
 * columns with a body that reads them back with QFETCH.
 */
#include "AutoUpdate/AutoUpdate.h"
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/Dialogs/CAbout.h"
#include "CommonModule/ErasePages/CEraseDataWid.h"
#include "CommonModule/ErasePages/CompleteEraseView.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ErasePages/EraseAllDataFailureView.h"
#include "CommonModule/ErasePages/EraseDataView.h"
#include "CommonModule/ErasePages/ErasingReturnView.h"
#include "CommonModule/RecordViewers/CallendarView.h"
#include "CommonModule/RecordViewers/ImagePreviewControls.h"
#include "CommonModule/ResultBrowser/ScanAnalyzeView.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "EraseAllData/EraseTipDialog.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "MessageBoxAnswer.h"
#include "OneKeyClear/ImageCompressionScanReslut.h"
#include "OneKeyClear/OneKeyCleanResultView.h"
#include "OneKeyClear/TaskExecuteView.h"
#include "OneKeyClear/ZmStyleScanProcessView.h"
#include "PhoneWindow.h"
#include "ProgramState.h"
#include "ScreenShot.h"
#include "SimControl.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/FontSubstitution.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>

#include <memory>

// One value per screen that makeScreen can build, carried as the data column of the button and
// label checks.
enum class Dialog {
    Level,
    FindMyiPhoneTip,
    DeviceLockedTip,
    Update,
    MessageBox,
    QuickResult,
    PhotoResult,
    CleanProgress,
    ScanProgress,
    Analysing,
    ScanResult,
    RecordEraseProgress,
    EraseProgress,
    FillProgress,
    EraseFailed,
    EraseStopped
};
// Registers Dialog with Qt's metatype system so QTest::addColumn<Dialog> and QFETCH can carry it
// in a QVariant; without this the data columns would not compile.
Q_DECLARE_METATYPE(Dialog)

namespace {

// The screen a row of the tests below opens.
std::unique_ptr<QWidget> makeScreen(Dialog dialog)
{
    // Every one of the sixteen enumerators has a case below, so the caller gets a non-null widget
    // for any valid value; only a value cast from outside the enum would fall through and return
    // null.
    std::unique_ptr<QWidget> widget;
    switch (dialog) {
    case Dialog::Level:
        widget = std::make_unique<SafeLevelSettingDialog>();
        break;
    case Dialog::FindMyiPhoneTip:
        widget = std::make_unique<EraseTipDialog>(EraseTipDialog::eFindMyiPhoneTip);
        break;
    case Dialog::DeviceLockedTip:
        widget = std::make_unique<EraseTipDialog>(EraseTipDialog::eDeviceLockedTip);
        break;
    case Dialog::Update:
        widget = std::make_unique<AutoUpdate>();
        break;
    case Dialog::MessageBox:
        // All four button flags are set so one row measures the Yes, No, OK and Cancel captions
        // together.
        widget = std::make_unique<ZmMessageBox>(QStringLiteral("Text"), QString(),
                                                ZmMessageBox::eYes | ZmMessageBox::eNo | ZmMessageBox::eOK
                                                    | ZmMessageBox::eCancel);
        break;
    case Dialog::QuickResult:
        widget = std::make_unique<OneKeyCleanResultView>();
        break;
    case Dialog::PhotoResult:
        widget = std::make_unique<ImageCompressionScanReslut>();
        break;
    case Dialog::CleanProgress:
        widget = std::make_unique<TaskExecuteView>(nullptr, eJunkCleanProcess);
        break;
    case Dialog::ScanProgress: {
        // The concrete pointer is kept so ProgressInitView can be called, which a QWidget pointer
        // would not allow; only after that call is ownership moved into widget.
        auto scan = std::make_unique<ZmStyleScanProcessView>(QStringLiteral("quick_scan.gif"), nullptr,
                                                             eQuickScanProcess);
        scan->ProgressInitView();
        widget = std::move(scan);
        break;
    }
    case Dialog::Analysing:
        widget = std::make_unique<ScanAnalyzeView>(eEraseDeletedDataModel);
        break;
    case Dialog::ScanResult:
        widget = std::make_unique<ZmScanResultView>(0, eEraseDeletedDataModel);
        break;
    case Dialog::RecordEraseProgress:
        widget = std::make_unique<DeviceRestartView>(eEraseDeletedDataModel, eEraseProcessType);
        break;
    case Dialog::EraseProgress:
        widget = std::make_unique<EraseDataView>();
        break;
    case Dialog::FillProgress:
        widget = std::make_unique<CompleteEraseView>(eEraseDeletedDataModel);
        break;
    case Dialog::EraseFailed:
        widget = std::make_unique<EraseAllDataFailureView>();
        break;
    case Dialog::EraseStopped: {
        auto stopped = std::make_unique<ErasingReturnView>();
        // As with the scan view, SetReturnShowImage is called through the concrete type before
        // ownership passes to the returned pointer.
        stopped->SetReturnShowImage(0);
        widget = std::move(stopped);
        break;
    }
    }
    return widget;
}

} // namespace

// The screens in German, with the German.qm the build places beside the program: the texts a
// user meets first come out translated, and the About box's copyright footer follows the language.
class TestGermanScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void helpMenuAndExitBox();
    void questionsWhileWorkRuns_data();
    void questionsWhileWorkRuns();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void aboutFooterFollowsLanguage_data();
    void aboutFooterFollowsLanguage();
    void buttonTextsFit_data();
    void buttonTextsFit();
    void labelTextsFit_data();
    void labelTextsFit();
    void messageTextKeepsItsMargins();
    void pageTexts_data();
    void pageTexts();
    void erasedItemNames_data();
    void erasedItemNames();

private:
    void installGerman();
    // Installs <language>.qm from beside the program, as the start-up does for that language.
    void installLanguage(const QString &language);

    // Held by pointer so init can create a fresh fixture for each test function and cleanup can
    // destroy it.
    std::unique_ptr<TestDirFixture> m_dir;
    // Lives as long as the test object; init and cleanup prepare and tear it down around each test
    // function rather than recreating it.
    PhoneWindow m_window;
};

void TestGermanScreens::initTestCase()
{
    // Runs once, before any test function, so every screen is built with the same font
    // substitutions and skin defaults.
    InstallFontSubstitutions();
    InitSkinDefaults();
}

void TestGermanScreens::init()
{
    // The directory fixture is created before the window is prepared, and cleanup releases them in
    // reverse order, so the window's cleanup runs while the fixture still exists.
    m_dir = std::make_unique<TestDirFixture>();
    m_window.initWithoutWindow();
}

void TestGermanScreens::cleanup()
{
    m_window.cleanup();
    m_dir.reset();
}

void TestGermanScreens::installGerman()
{
    installLanguage(QStringLiteral("German"));
}

void TestGermanScreens::installLanguage(const QString &language)
{
    // The path is the binary directory, a slash, the language and ".qm"; "German" gives
    // <bin>/German.qm. A failed QVERIFY here returns only from this helper, so the calling slot
    // keeps running although the test is already marked failed.
    QVERIFY(InstallTranslation(QStringLiteral(ORLIX_BIN_DIR "/") + language + QStringLiteral(".qm"), language));
}

void TestGermanScreens::helpMenuAndExitBox()
{
    installGerman();
    // The window is built after the translation is installed so its menus are created with the
    // German texts.
    m_window.build();
    MainView &view = *m_window.view();
    QVERIFY(view.HelpMenu());
    QCOMPARE(view.HelpMenu()->title(), QString("Hilfe"));
    // The program's own link file offers all twelve entries.
    QStringList entries;
    // Separators carry no text and are skipped; the comparison also checks the order of the
    // entries.
    for (QAction *action : view.HelpMenu()->actions()) {
        if (!action->isSeparator()) {
            entries << action->text();
        }
    }
    const QStringList german{"Feedback",
                             "Benutzerhandbuch",
                             "Häufige Fragen",
                             "Bewerten",
                             "Support kontaktieren",
                             "Corvane auf Facebook",
                             "Corvane auf Twitter",
                             "Sicherheitsstufe festlegen",
                             "Sprache",
                             "Nach Updates suchen",
                             "Über Corvane Orlix",
                             "Beenden"};
    QCOMPARE(entries, german);

    // The lambda triggers the exit, the next modal box is answered with Cancel, and the returned
    // list records each box shown with its text; exactly one box is expected.
    const QList<ModalScript::Shown> shown = answerNextBox(ZmMessageBox::eCancel, [&] { view.SlotClose(); });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QString("Möchten Sie das Programm wirklich beenden?"));
}

void TestGermanScreens::questionsWhileWorkRuns_data()
{
    // Both rows reach a question box with OK and Cancel; the flag chooses whether
    // ConfirmLanguageRestart or SlotClose triggers it.
    QTest::addColumn<bool>("languageChange");
    QTest::addColumn<QString>("question");
    QTest::newRow("exit") << false
                          << QString("Auf Ihrem Gerät läuft noch ein Vorgang, der beim Beenden abgebrochen wird. Wenn "
                                     "Sie das Löschen abbrechen, kann Ihr Gerät Schaden nehmen. Möchten Sie das "
                                     "Programm wirklich beenden?");
    QTest::newRow("language change")
        << true
        << QString("Auf Ihrem Gerät läuft noch ein Vorgang, der beim Neustart in der neuen Sprache abgebrochen wird. "
                   "Wenn Sie das Löschen abbrechen, kann Ihr Gerät Schaden nehmen. Möchten Sie die Sprache jetzt "
                   "wirklich ändern?");
}

// While a feature's work holds the phone, the exit and the language change each ask in words of
// their own, with OK and Cancel; Cancel keeps the work.
void TestGermanScreens::questionsWhileWorkRuns()
{
    QFETCH(bool, languageChange);
    QFETCH(QString, question);
    installGerman();
    m_window.build();
    MainView &view = *m_window.view();
    // Locking the tabs of the current model stands for work in progress; the check at the end
    // shows that Cancel leaves them locked.
    MainView::SetTabsLocked(view.GetCurrentModelIndex(), true);
    QVERIFY(view.TabsLocked());

    const QList<ModalScript::Shown> shown = answerNextBox(ZmMessageBox::eCancel, [&] {
        if (languageChange) {
            // After Cancel the restart must be refused, so ConfirmLanguageRestart returns false; a
            // failing QVERIFY here returns only from the lambda.
            QVERIFY(!view.ConfirmLanguageRestart());
        } else {
            view.SlotClose();
        }
    });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, question);
    // The button flags are compared as an int bitmask, so any extra button, or a missing one,
    // fails.
    QCOMPARE(shown[0].buttons, int(ZmMessageBox::eOK | ZmMessageBox::eCancel));
    QVERIFY(view.TabsLocked());
}

void TestGermanScreens::messageBoxButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    // The first column is the button's object name inside the box, the second its expected German
    // caption.
    QTest::newRow("Yes") << "pushButton_yes"
                         << "Ja";
    QTest::newRow("No") << "pushButton_no"
                        << "Nein";
    QTest::newRow("OK") << "pushButton_ok"
                        << "OK";
    QTest::newRow("Cancel") << "pushButton_cancel"
                            << "Abbrechen";
}

void TestGermanScreens::messageBoxButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, text);
    installGerman();
    const int all = ZmMessageBox::eYes | ZmMessageBox::eNo | ZmMessageBox::eOK | ZmMessageBox::eCancel;
    ZmMessageBox box(QStringLiteral("Text"), QString(), all);
    // The button is looked up by object name; a renamed button gives null and fails on the next
    // check.
    auto *push = box.findChild<QPushButton *>(button);
    QVERIFY(push);
    // Trimmed so that any padding spaces around the caption do not matter.
    QCOMPARE(push->text().trimmed(), text);
    // The title is compared with a fixed string that the German translation leaves the same.
    QCOMPARE(box.Title(), QString("Corvane Orlix"));
}

void TestGermanScreens::aboutFooterFollowsLanguage_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("footer");
    // The English row installs no translation and relies on the source strings; only the German
    // row installs German.qm.
    QTest::newRow("English") << false << "Copyright © 2026 Corvane. All rights reserved.";
    QTest::newRow("German") << true << "Copyright © 2026 Corvane. Alle Rechte vorbehalten.";
}

void TestGermanScreens::aboutFooterFollowsLanguage()
{
    QFETCH(bool, german);
    QFETCH(QString, footer);
    if (german) {
        installGerman();
    }
    CAbout about;
    auto *label = about.findChild<QLabel *>(QStringLiteral("labelCom"));
    QVERIFY(label);
    QCOMPARE(label->text(), footer);
}

// The erase features' pages and the result browser, rows of both the button and the label checks.
static void addErasePageRows()
{
    QTest::newRow("analysing") << Dialog::Analysing;
    QTest::newRow("scan result") << Dialog::ScanResult;
    QTest::newRow("record erase progress") << Dialog::RecordEraseProgress;
    QTest::newRow("erase progress") << Dialog::EraseProgress;
    QTest::newRow("fill progress") << Dialog::FillProgress;
    QTest::newRow("erase failed") << Dialog::EraseFailed;
    QTest::newRow("erase stopped") << Dialog::EraseStopped;
}

void TestGermanScreens::buttonTextsFit_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::newRow("security level") << Dialog::Level;
    QTest::newRow("Find My iPhone tip") << Dialog::FindMyiPhoneTip;
    QTest::newRow("device-locked tip") << Dialog::DeviceLockedTip;
    QTest::newRow("update") << Dialog::Update;
    QTest::newRow("message box, all buttons") << Dialog::MessageBox;
    QTest::newRow("quick scan result") << Dialog::QuickResult;
    QTest::newRow("photo result") << Dialog::PhotoResult;
    QTest::newRow("junk clean progress") << Dialog::CleanProgress;
    QTest::newRow("scan progress") << Dialog::ScanProgress;
    addErasePageRows();
}

// German words run longer than the English ones the fixed-size buttons were drawn for; every
// button's text fits inside it with at least 2 px to spare on each side, in the button's own font.
void TestGermanScreens::buttonTextsFit()
{
    QFETCH(Dialog, dialog);
    installGerman();
    // The screen is shown as a top-level window and the test waits until it is exposed, so layouts
    // have run and isVisible and width report real geometry.
    std::unique_ptr<QWidget> widget = makeScreen(dialog);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));

    int checked = 0;
    for (QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
        // Icon-only buttons and hidden ones are skipped; checked counts only the buttons actually
        // measured.
        if (button->text().isEmpty() || !button->isVisible()) {
            continue;
        }
        ++checked;
        if (auto *drawn = qobject_cast<ZmCustomNOButton *>(button)) {
            // These buttons write their text into a rectangle of their own: it stays inside the button,
            // and on the Stop pictures right of the square they draw at x 7 to 14.
            const QRect bounds = drawn->TextBounds();
            // For a stop picture the text must start at x 16 or later, otherwise at x 2; the right
            // edge may be at most width minus 3, so 77 in an 80 px button.
            const int left = drawn->BackgroundName(eBtnNormal) == QLatin1String("stop_button_normal.png") ? 16 : 2;
            QVERIFY2(bounds.left() >= left && bounds.right() <= drawn->width() - 3,
                     qPrintable(QStringLiteral("%1 \"%2\" is drawn from %3 to %4 in a %5 px button")
                                    .arg(drawn->objectName(), drawn->text())
                                    .arg(bounds.left())
                                    .arg(bounds.right())
                                    .arg(drawn->width())));
        }
        // The advance plus 4 must not exceed the width: text 56 px wide fits a 60 px button, text
        // 57 px wide fails.
        const int advance = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(advance + 4 <= button->width(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 px, the button is %4 px wide")
                                .arg(button->objectName(), button->text())
                                .arg(advance)
                                .arg(button->width())));
    }
    // Without this count, a screen whose buttons were all hidden or empty would pass without
    // measuring anything.
    QVERIFY(checked > 0);
    // The row tag with spaces turned into hyphens names the picture, so "scan result" gives
    // german-scan-result.png.
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    saveScreenIfAsked(widget.get(), QStringLiteral("german-%1.png").arg(tag));
}

void TestGermanScreens::labelTextsFit_data()
{
    QTest::addColumn<Dialog>("dialog");
    addErasePageRows();
}

// The one-line labels of the erase pages hold their German text, in width and in height, in the
// font they are drawn with.
void TestGermanScreens::labelTextsFit()
{
    QFETCH(Dialog, dialog);
    installGerman();
    std::unique_ptr<QWidget> widget = makeScreen(dialog);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));

    int checked = 0;
    for (QLabel *label : widget->findChildren<QLabel *>()) {
        const QString text = label->text();
        // Wrapping labels can use several lines, and the advance of rich text would measure its
        // markup rather than what is drawn, so both kinds are left out, along with empty and
        // hidden labels.
        if (text.isEmpty() || !label->isVisible() || label->wordWrap() || Qt::mightBeRichText(text)) {
            continue;
        }
        ++checked;
        const QFontMetrics metrics = label->fontMetrics();
        // contentsRect leaves out the frame and margins, so the text is measured against the room
        // it can really use.
        const QRect room = label->contentsRect();
        // Both sizes must fit: text needing 120 x 16 px passes in a 130 x 18 room and fails in 130
        // x 15.
        QVERIFY2(metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height(),
                 qPrintable(QStringLiteral("%1 \"%2\" needs %3 x %4 px, it has %5 x %6")
                                .arg(label->objectName(), text)
                                .arg(metrics.horizontalAdvance(text))
                                .arg(metrics.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
    QVERIFY(checked > 0);
}

// A long German message wraps inside the box with as much room on its right as the icon has on its
// left, and every line of it is shown.
void TestGermanScreens::messageTextKeepsItsMargins()
{
    installGerman();
    const QString text = QStringLiteral("Die Verbindung zum Gerät wurde unterbrochen. Bitte schließen Sie das Gerät "
                                        "erneut an und entsperren Sie es, bevor Sie den Vorgang wiederholen.");
    ZmMessageBox box(text, QString(), ZmMessageBox::eOK | ZmMessageBox::eCancel);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *label = box.findChild<QLabel *>(QStringLiteral("label"));
    auto *icon = box.findChild<QWidget *>(QStringLiteral("label_img"));
    auto *body = box.findChild<QWidget *>(QStringLiteral("widget_2"));
    QVERIFY(label && icon && body);
    // The label's rectangle is mapped into the body's coordinates so it can be compared with the
    // icon's offset in the same frame.
    const QRect textRect = QRect(label->mapTo(body, QPoint(0, 0)), label->size());
    const int leftRoom = icon->mapTo(body, QPoint(0, 0)).x();
    // right() is left plus width minus 1, so the room on the right is width - 1 - right; in a 400
    // px body with the icon at x 20 the text must end at x 379 or earlier.
    QVERIFY2(body->width() - 1 - textRect.right() >= leftRoom,
             qPrintable(QStringLiteral("text ends at %1 of %2").arg(textRect.right()).arg(body->width())));
    // The height the label needs at its current width must not exceed its actual height; otherwise
    // its last lines would be cut off.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    saveScreenIfAsked(&box, QStringLiteral("german-message-box.png"));
}

// Texts that pages build from records or figures: each comes out as one German phrase.
void TestGermanScreens::pageTexts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("texts");
    // The page column picks the branch in pageTexts; the two attachment kinds are the first two
    // grid labels.
    QTest::newRow("erased items") << "erased items" << QStringList{"Nachrichtenanhänge", "Notizanhänge"};
    // The event is given no times, so both time columns are expected to read "unbekannt".
    QTest::newRow("calendar without times") << "calendar" << QStringList{"unbekannt", "unbekannt"};
    // For "day of N" rows, pageTexts reads N from the page name, here 1, and builds that many
    // photos for one day.
    QTest::newRow("one item of a day") << "day of 1" << QStringList{"1 Element"};
    QTest::newRow("items of a day") << "day of 3" << QStringList{"3 Elemente"};
    // Photos, large files and apps, each a sentence around its figure.
    QTest::newRow("space to save") << "quick result"
                                   << QStringList{"Sie können bis zu <font color='#f7961f'>2.00MB</font> sparen",
                                                  "Sie können bis zu <font color='#f7961f'>0.00Byte</font> sparen",
                                                  "Sie können bis zu <font color='#f7961f'>0.00Byte</font> sparen"};
}

void TestGermanScreens::erasedItemNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("English") << "English"
                             << QStringList{"Message Attachments", "Note Attachments", "WhatsApp Attachments"};
    QTest::newRow("German") << "German" << QStringList{"Nachrichtenanhänge", "Notizanhänge", "WhatsApp-Anhänge"};
}

// The erased-items grid names the three attachment kinds in words of the language, never by the
// erase map's keys.
void TestGermanScreens::erasedItemNames()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    installLanguage(language);
    CEraseDataWid panel;
    // The erase map's keys, all selected; the grid must show translated names in their place.
    QMap<QString, bool> selected{{QStringLiteral("MsgAttach"), true},
                                 {QStringLiteral("NoteAttach"), true},
                                 {QStringLiteral("WhatsAppAttach"), true}};
    panel.InitGridLayout(eErasePrivateDataModel, &selected);
    auto *grid = panel.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
    QVERIFY(grid);
    QStringList shown;
    for (int column = 0; column < 3; ++column) {
        // Each item uses four grid columns with its name label at offset 2, so for columns 0, 1
        // and 2 the names sit at grid columns 2, 6 and 10 of row 0.
        QLayoutItem *item = grid->itemAtPosition(0, 4 * column + 2);
        QVERIFY(item && qobject_cast<QLabel *>(item->widget()));
        shown << qobject_cast<QLabel *>(item->widget())->text();
    }
    QCOMPARE(shown, names);
}

// The page name selects which screen is built; every branch collects the texts a user would read,
// in order, into shown.
void TestGermanScreens::pageTexts()
{
    QFETCH(QString, page);
    QFETCH(QStringList, texts);
    installGerman();
    QStringList shown;
    if (page == QLatin1String("erased items")) {
        CEraseDataWid panel;
        QMap<QString, bool> selected{{QStringLiteral("MsgAttach"), true}, {QStringLiteral("NoteAttach"), true}};
        panel.InitGridLayout(eErasePrivateDataModel, &selected);
        auto *grid = panel.findChild<QGridLayout *>(QStringLiteral("gridLayout"));
        QVERIFY(grid);
        for (int column = 0; column < 2; ++column) {
            QLayoutItem *item = grid->itemAtPosition(0, 4 * column + 2);
            QVERIFY(item && qobject_cast<QLabel *>(item->widget()));
            shown << qobject_cast<QLabel *>(item->widget())->text();
        }
    } else if (page == QLatin1String("calendar")) {
        // Only the id and title are set, so the event has no times to display.
        CALENDAR event;
        event.nID = 7;
        event.strTitle = QStringLiteral("Dentist");
        QList<CALENDAR> events{event};
        CallendarView view(1, &events, nullptr);
        // LoadStartData fills the table; columns 4 and 5 of the first row hold the two time texts.
        view.LoadStartData();
        auto *table = view.findChild<QTableWidget *>(QStringLiteral("roughTWdg"));
        QVERIFY(table && table->item(0, 4) && table->item(0, 5));
        shown << table->item(0, 4)->text() << table->item(0, 5)->text();
    } else if (page.startsWith(QLatin1String("day of "))) {
        // "day of " is seven characters long, so "day of 3".mid(7) gives "3" and count is 3.
        const int count = page.mid(7).toInt();
        QList<PHOTO_INFO> photos;
        for (int n = 0; n < count; ++n) {
            PHOTO_INFO photo;
            photo.nID = n + 1;
            photo.strDate = QStringLiteral("2024-03-01");
            photos << photo;
        }
        // The count passed to the group equals the number of photos, and the label named
        // label_DateNum shows the item count in German.
        ImagePreviewControls group(&photos, QStringLiteral("2024-03-01"), count, 1, nullptr);
        shown << group.findChild<QLabel *>(QStringLiteral("label_DateNum"))->text();
    } else {
        CGlobalData *global = CGlobalData::GetInstance();
        {
            // The scan result lives in the CGlobalData singleton, which the view reads, so it is
            // written under ListMutex, and afterwards cleared under the same lock so later tests
            // do not see the photo.
            QMutexLocker locker(&global->ListMutex());
            PHOTO_INFO photo;
            // 2 << 20 is 2097152 bytes, that is 2 MiB, which the view shows as 2.00MB.
            photo.llSize = 2 << 20;
            global->m_obOneKeyScanResult.m_obLExportPhotos = {photo};
        }
        OneKeyCleanResultView result;
        result.UpdateResultInfo(1024);
        {
            QMutexLocker locker(&global->ListMutex());
            global->m_obOneKeyScanResult.m_obLExportPhotos.clear();
        }
        for (QLabel *label : result.findChildren<QLabel *>()) {
            // Only labels containing "<font" markup are the size sentences; they are collected in
            // findChildren order and compared in that order.
            if (label->text().contains(QLatin1String("<font"))) {
                shown << label->text();
            }
        }
    }
    QCOMPARE(shown, texts);
}

// QTEST_MAIN creates the application object and runs the private slots in order; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestGermanScreens)
#include "tst_germanscreens.moc"
