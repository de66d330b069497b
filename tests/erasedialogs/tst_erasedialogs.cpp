/*
 * Exercises the security-level file, the security level dialog and the two kinds of erase tip
 * dialog through Qt Test. init() gives each test function a fresh TestDirFixture folder, a
 * Phone::Untouched program state and an empty list of captured URLs. cleanup() resets the state
 * again and drops the folder, so every test reads and writes its own Level file. Data-driven tests
 * pair a _data function with its test function. Small helpers put raw bytes into the Level file,
 * read them back, and find children by object name. driveModal lets a test click inside a blocking
 * exec() call from a polling timer.
 */
#include "EraseAllData/EraseTipDialog.h"
#include "EraseAllData/LevelFile.h"
#include "EraseAllData/SafeLevelSettingDialog.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmStyleButton.h"
#include "CommonControl/ZmStyleWidgetTitle.h"
#include "Global_Class/AppGlobals.h"
#include "MainView.h"
#include "Platform/UrlOpener.h"
#include "ProgramState.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include "FailingDevice.h"
#include "TestDirFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Sentinel content that stands for "no Level file". It is used both as input to putLevelFile and
// as the result of levelFileContent, so a row can compare an absent file the same way it compares
// real bytes.
const QByteArray kMissing("<missing>");

// Puts content into the Level file of the test's program folder; kMissing leaves no file.
bool putLevelFile(const QByteArray &content)
{
    // Nothing is deleted here. The call only checks that no Level file is present, so a kMissing
    // row relies on the test's folder not holding one yet.
    if (content == kMissing) {
        return !QFile::exists(LevelFile::Path());
    }
    QFile file(LevelFile::Path());
    // Opening a QFile WriteOnly truncates any old content. Success needs every byte written. An
    // empty QByteArray writes 0 bytes, 0 equals its size, and the result is an empty file.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Returns the whole file, or kMissing whenever opening for reading fails. Callers compare this
// result directly with the row's expected bytes.
QByteArray levelFileContent()
{
    QFile file(LevelFile::Path());
    if (!file.open(QIODevice::ReadOnly)) {
        return kMissing;
    }
    return file.readAll();
}

// Searches every descendant for the object name and the type T. A missing name or a different
// class gives nullptr, and most callers check that with QVERIFY before using the result.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Runs openModal, which runs a dialog's exec(), and lets drive act on that dialog once it is the
// active modal window. True when drive ran. A dialog that never turns up is closed so the test
// cannot hang.
template <typename Dialog>
bool driveModal(const std::function<void(Dialog *)> &drive, const std::function<void()> &openModal)
{
    // done is set only inside the timer callback. That callback can run only while openModal is
    // spinning an event loop, such as the one exec() enters.
    bool done = false;
    int attempts = 0;
    QTimer poll;
    // Polls every 10 ms. With the 500-attempt limit below, the dialog has about 5 seconds to
    // become the active modal window.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The active modal widget is matched by type, so a modal window of another class does not
        // trigger drive; it only uses up attempts.
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            poll.stop();
            // drive runs inside the dialog's own exec() loop. Clicks or keys that close the dialog
            // end exec(), and that lets openModal return.
            drive(dialog);
            done = true;
        } else if (++attempts > 500) {
            poll.stop();
            if (QWidget *modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        }
    });
    // The timer has to be started before openModal. openModal blocks in exec() until the dialog
    // closes, so no later line could start it in time.
    poll.start();
    openModal();
    // poll is a local object and is destroyed when this function returns. It therefore cannot fire
    // during a later test.
    return done;
}

} // namespace

class TestEraseDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The Level file.
    void levelFileReaders_data();
    void levelFileReaders();
    void createIfMissingKeepsExistingFile();
    void failedWriteKeepsOldFile();
    void writeDigitReportsDeviceFailure();

    // The security level dialog.
    void levelDialogPresetFromFile_data();
    void levelDialogPresetFromFile();
    void levelDialogOptionsTopToBottom();
    void levelDialogOkWritesAndEmits_data();
    void levelDialogOkWritesAndEmits();
    void levelDialogClosingChangesNothing_data();
    void levelDialogClosingChangesNothing();
    void levelDialogFailedWriteChangesNothing_data();
    void levelDialogFailedWriteChangesNothing();
    void levelDialogRunsModally();
    void levelDialogScriptedAnswer_data();
    void levelDialogScriptedAnswer();
    void levelDialogHeightByLanguage_data();
    void levelDialogHeightByLanguage();
    void levelDialogLook();

    // The tip dialogs.
    void tipShowsItsKind_data();
    void tipShowsItsKind();
    void tipButtonsAndTitleBarClose_data();
    void tipButtonsAndTitleBarClose();
    void findMyiPhoneTipExecReturnsZero_data();
    void findMyiPhoneTipExecReturnsZero();
    void tipScriptedAnswer();
    void tipLinksByLanguage_data();
    void tipLinksByLanguage();
    void tipLinkLabelsShowEnglishAddresses();
    void tipSizesByLanguage_data();
    void tipSizesByLanguage();
    void lockedTipShowsAgainAfterContinue();
    void lockedTipCheckTimer();

private:
    // Per-test program folder. It is replaced in init() and released in cleanup().
    // LevelFile::Path() lies inside it, as failedWriteKeepsOldFile checks through appDir().
    std::unique_ptr<TestDirFixture> m_dir;
    // URLs the tip dialogs ask UrlOpener to open arrive here, because init() installs this list as
    // the capture. The link tests compare the list instead of watching a browser.
    QList<QUrl> m_openedUrls;
};

// Runs once before all tests. It sets the font name and the two image resource prefixes that the
// look tests later resolve images against, and it sets g_bIsCurrent4k to false.
void TestEraseDialogs::initTestCase()
{
    InstallFontSubstitutions();
    g_bIsCurrent4k = false;
    gSkin.SetFontName(QStringLiteral("Avenir"));
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    gSkin.SetImagePathEx(QStringLiteral(":/Resources_2k/"));
}

// The fixture is created first, so every later step that touches LevelFile::Path() works inside
// the fresh folder. The capture list is cleared before it is installed, so a link test sees only
// its own URLs.
void TestEraseDialogs::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    ResetProgramState(Phone::Untouched);
    m_openedUrls.clear();
    UrlOpener::setCapture(&m_openedUrls);
}

// The program state is reset before the folder is dropped. The shared state therefore returns to
// Phone::Untouched for the next test.
void TestEraseDialogs::cleanup()
{
    ResetProgramState(Phone::Untouched);
    m_dir.reset();
}

// Each row gives raw file bytes and the results of both readers. ReadExact accepts only a single
// digit from 0 to 2. ReadNumber parses a number and reports true with 0 (High) for letters or an
// empty file. Example: "02" gives ReadExact false and -1, but ReadNumber true and 2.
void TestEraseDialogs::levelFileReaders_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exactRead");
    QTest::addColumn<int>("exactLevel");
    QTest::addColumn<bool>("numberRead");
    QTest::addColumn<int>("numberLevel");

    QTest::newRow("missing file") << kMissing << false << -1 << false << -1;
    QTest::newRow("High") << QByteArray("0") << true << 0 << true << 0;
    QTest::newRow("Medium") << QByteArray("1") << true << 1 << true << 1;
    QTest::newRow("Low") << QByteArray("2") << true << 2 << true << 2;
    QTest::newRow("letters: no preset, High for the erase pages") << QByteArray("abc") << false << -1 << true << 0;
    QTest::newRow("empty file: no preset, High for the erase pages") << QByteArray() << false << -1 << true << 0;
    QTest::newRow("two digits are no level for the dialog") << QByteArray("12") << false << -1 << true << 12;
    QTest::newRow("leading zero is no level for the dialog") << QByteArray("02") << false << -1 << true << 2;
}

void TestEraseDialogs::levelFileReaders()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exactRead);
    QFETCH(int, exactLevel);
    QFETCH(bool, numberRead);
    QFETCH(int, numberLevel);
    // putLevelFile reports failure instead of throwing, so this check stops a row whose setup
    // failed before either reader is called.
    QVERIFY(putLevelFile(content));

    // level starts at -1 before each reader, so a reader that fails without writing its output
    // leaves -1, as the false rows expect.
    int level = -1;
    QCOMPARE(LevelFile::ReadExact(&level), exactRead);
    QCOMPARE(level, exactLevel);
    level = -1;
    QCOMPARE(LevelFile::ReadNumber(&level), numberRead);
    QCOMPARE(level, numberLevel);
    // Both readers must leave the file exactly as written. For the missing row, that means they
    // must not create it.
    QCOMPARE(levelFileContent(), content);
}

void TestEraseDialogs::createIfMissingKeepsExistingFile()
{
    // On a missing file, CreateIfMissing returns true and writes "1", the Medium level.
    QVERIFY(LevelFile::CreateIfMissing());
    QCOMPARE(levelFileContent(), QByteArray("1"));

    // An existing "2" must survive a second CreateIfMissing, which still returns true.
    QVERIFY(putLevelFile("2"));
    QVERIFY(LevelFile::CreateIfMissing());
    QCOMPARE(levelFileContent(), QByteArray("2"));
}

void TestEraseDialogs::failedWriteKeepsOldFile()
{
    QVERIFY(putLevelFile("2"));
    QString error;
    // The test expects Write(3) to return false and fill error with a non-empty message.
    QVERIFY(!LevelFile::Write(3, &error));
    QVERIFY(!error.isEmpty());
    // After the failed write, the old "2" must still be in place.
    QCOMPARE(levelFileContent(), QByteArray("2"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_dir->appDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"Level"});
}

void TestEraseDialogs::writeDigitReportsDeviceFailure()
{
    // The test expects WriteDigit to fail with FailingDevice(0) and to pass the device's error
    // text through unchanged.
    FailingDevice device(0);
    QVERIFY(device.open(QIODevice::WriteOnly));
    QString error;
    QVERIFY(!LevelFile::WriteDigit(&device, LevelFile::eLow, &error));
    QCOMPARE(error, QStringLiteral("injected failure"));

    // With FailingDevice(1), eLow is written as the single byte "2", and the call succeeds without
    // an error argument.
    FailingDevice roomy(1);
    QVERIFY(roomy.open(QIODevice::WriteOnly));
    QVERIFY(LevelFile::WriteDigit(&roomy, LevelFile::eLow));
    QCOMPARE(roomy.data(), QByteArray("2"));
}

// The dialog presets only from content ReadExact would accept. Anything else leaves Medium (id 1)
// checked, including a trailing newline, the digit 3, letters, an empty file or no file.
void TestEraseDialogs::levelDialogPresetFromFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("checked");

    QTest::newRow("missing file keeps Medium") << kMissing << 1;
    QTest::newRow("0 checks High") << QByteArray("0") << 0;
    QTest::newRow("1 checks Medium") << QByteArray("1") << 1;
    QTest::newRow("2 checks Low") << QByteArray("2") << 2;
    QTest::newRow("letters keep Medium") << QByteArray("garbage") << 1;
    QTest::newRow("empty file keeps Medium") << QByteArray() << 1;
    QTest::newRow("digit with line end keeps Medium") << QByteArray("2\n") << 1;
    QTest::newRow("out-of-range digit keeps Medium") << QByteArray("3") << 1;
}

void TestEraseDialogs::levelDialogPresetFromFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, checked);
    QVERIFY(putLevelFile(content));

    SafeLevelSettingDialog dialog;
    // Exactly one radio may be checked, the one whose id equals the expected value. The other two
    // must be unchecked.
    for (int id = 0; id <= 2; ++id) {
        auto *radio = dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_%1").arg(id));
        QVERIFY(radio);
        QCOMPARE(radio->isChecked(), id == checked);
    }
    // Reading never creates or changes the file.
    QCOMPARE(levelFileContent(), content);
}

// The options run Low, Medium, High from top to bottom, which is the reverse of their ids 2, 1, 0.
// OK sits left of Cancel and below High.
void TestEraseDialogs::levelDialogOptionsTopToBottom()
{
    SafeLevelSettingDialog dialog;
    dialog.show();
    // Layout positions are only settled once the window is exposed, so the dialog is shown and
    // waited for before any geometry is compared.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *low = child<QRadioButton>(&dialog, "radioButton_2");
    auto *medium = child<QRadioButton>(&dialog, "radioButton_1");
    auto *high = child<QRadioButton>(&dialog, "radioButton_0");
    QVERIFY(low && medium && high);
    QCOMPARE(low->text(), QStringLiteral("Low Level (Quick Erasure)"));
    QCOMPARE(medium->text(), QStringLiteral("Medium Level (1 Time, Recommended)"));
    QCOMPARE(high->text(), QStringLiteral("High Level (2 Times)"));
    // Maps each widget's top-left corner into dialog coordinates. Widgets nested in different
    // layouts can then be compared by y.
    const auto top = [&dialog](QWidget *w) { return w->mapTo(&dialog, QPoint(0, 0)).y(); };
    QVERIFY(top(low) < top(medium));
    QVERIFY(top(medium) < top(high));
    // Each description stands below its option, above the next option.
    auto *lowText = child<QLabel>(&dialog, "label_2");
    QVERIFY(lowText);
    QVERIFY(top(lowText) > top(low) && top(lowText) < top(medium));
    QVERIFY(lowText->text().startsWith(QLatin1String("It's the fastest channel")));
    auto *ok = child<QPushButton>(&dialog, "pushButton_ok");
    auto *cancel = child<QPushButton>(&dialog, "pushButton_cancel");
    QVERIFY(ok && cancel);
    // OK must lie left of Cancel, so its x is compared in the same dialog coordinates.
    QVERIFY(ok->mapTo(&dialog, QPoint(0, 0)).x() < cancel->mapTo(&dialog, QPoint(0, 0)).x());
    QVERIFY(top(ok) > top(high));
}

// before is the file content ahead of the dialog; choice is the radio id clicked. Example:
// "garbage\n" with choice 1 must end as the file "1".
void TestEraseDialogs::levelDialogOkWritesAndEmits_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("choice");

    QTest::newRow("no file, OK on Medium creates 1") << kMissing << 1;
    QTest::newRow("High to Low") << QByteArray("0") << 2;
    QTest::newRow("Low to High") << QByteArray("2") << 0;
    QTest::newRow("garbage replaced by Medium") << QByteArray("garbage\n") << 1;
}

void TestEraseDialogs::levelDialogOkWritesAndEmits()
{
    QFETCH(QByteArray, before);
    QFETCH(int, choice);
    QVERIFY(putLevelFile(before));

    {
        SafeLevelSettingDialog dialog;
        QSignalSpy chosen(&dialog, &SafeLevelSettingDialog::onSettingLevel);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *radio = dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_%1").arg(choice));
        auto *ok = child<QPushButton>(&dialog, "pushButton_ok");
        QVERIFY(radio && ok);
        // The radio is clicked with the mouse rather than set directly, so the dialog's own button
        // handling is exercised.
        QTest::mouseClick(radio, Qt::LeftButton);
        QVERIFY(radio->isChecked());
        QTest::mouseClick(ok, Qt::LeftButton);

        QCOMPARE(chosen.count(), 1);
        // The signal is emitted once, and its first argument is the chosen id as an int.
        QCOMPARE(chosen.at(0).at(0).toInt(), choice);
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(levelFileContent(), QByteArray::number(choice));
    // OK also stores the chosen id in the static MainView::s_iSetLevel, which outlives the dialog.
    QCOMPARE(MainView::s_iSetLevel, choice);

    // The next dialog starts on the saved level.
    SafeLevelSettingDialog again;
    // A new dialog must read back what the first one wrote. The object name is built as
    // radioButton_<choice> and converted to Latin-1 for child().
    QVERIFY(
        child<QRadioButton>(&again, QStringLiteral("radioButton_%1").arg(choice).toLatin1().constData())->isChecked());
}

void TestEraseDialogs::levelDialogClosingChangesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << QStringLiteral("cancel");
    QTest::newRow("title bar close button") << QStringLiteral("title");
    QTest::newRow("Escape key") << QStringLiteral("escape");
}

// Low is clicked first, so a dialog that saved on closing would change things. Every way of
// closing must leave the file at "0", the shared level at High, and emit no signal.
void TestEraseDialogs::levelDialogClosingChangesNothing()
{
    QFETCH(QString, how);
    QVERIFY(putLevelFile("0"));
    // s_iSetLevel is static, so it is set by hand to match the file's 0, the High level in the
    // reader rows.
    MainView::s_iSetLevel = LevelFile::eHigh;

    SafeLevelSettingDialog dialog;
    QSignalSpy chosen(&dialog, &SafeLevelSettingDialog::onSettingLevel);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *low = child<QRadioButton>(&dialog, "radioButton_2");
    QVERIFY(low);
    QTest::mouseClick(low, Qt::LeftButton);
    QVERIFY(low->isChecked());

    if (how == QLatin1String("cancel")) {
        auto *cancel = child<QPushButton>(&dialog, "pushButton_cancel");
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    } else if (how == QLatin1String("title")) {
        auto *title = child<ZmStyleWidgetTitle>(&dialog, "widget_title");
        QVERIFY(title && title->CloseButton());
        QTest::mouseClick(title->CloseButton(), Qt::LeftButton);
    } else {
        // The Escape key is sent to the dialog itself, not to a child, so the dialog's key
        // handling closes it.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }

    QVERIFY(!dialog.isVisible());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(levelFileContent(), QByteArray("0"));
    QCOMPARE(MainView::s_iSetLevel, int(LevelFile::eHigh));
}

void TestEraseDialogs::levelDialogFailedWriteChangesNothing_data()
{
    QTest::addColumn<bool>("levelIsFolder");
    QTest::newRow("Level is a folder") << true;
    QTest::newRow("program folder missing") << false;
}

// Two ways to make saving fail: a folder at the Level path, or an environment variable that points
// the program folder at a path that does not exist. In both cases OK must hide the dialog, emit
// nothing and keep High.
void TestEraseDialogs::levelDialogFailedWriteChangesNothing()
{
    QFETCH(bool, levelIsFolder);
    if (levelIsFolder) {
        QVERIFY(QDir().mkpath(LevelFile::Path()));
    } else {
        qputenv("ORLIX_APP_DIR", QFile::encodeName(m_dir->filePath(QStringLiteral("no-such-folder"))));
    }
    MainView::s_iSetLevel = LevelFile::eHigh;

    SafeLevelSettingDialog dialog;
    QSignalSpy chosen(&dialog, &SafeLevelSettingDialog::onSettingLevel);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *low = child<QRadioButton>(&dialog, "radioButton_2");
    auto *ok = child<QPushButton>(&dialog, "pushButton_ok");
    QVERIFY(low && ok);
    QTest::mouseClick(low, Qt::LeftButton);
    // ignoreMessage has to be registered before the click that logs the warning. Qt Test also
    // fails the test if the expected warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("security level 2 not saved")));
    QTest::mouseClick(ok, Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(MainView::s_iSetLevel, int(LevelFile::eHigh));
    // With the folder row, the Level path must still be a folder afterwards; with the other row,
    // it must not be one.
    QCOMPARE(QFileInfo(LevelFile::Path()).isDir(), levelIsFolder);
    // The failed save must not create the missing program folder.
    QVERIFY(!QFileInfo(m_dir->filePath(QStringLiteral("no-such-folder"))).exists());
}

// Drives a real exec() call. driveModal clicks High and then OK, and exec() is expected to return
// 0. The signal carries 0, and both the file and the shared level become 0.
void TestEraseDialogs::levelDialogRunsModally()
{
    QVERIFY(putLevelFile("1"));
    QList<int> chosen;
    int result = -1;
    const bool drove = driveModal<SafeLevelSettingDialog>(
        [](SafeLevelSettingDialog *dialog) {
            QTest::mouseClick(child<QRadioButton>(dialog, "radioButton_0"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(dialog, "pushButton_ok"), Qt::LeftButton);
        },
        [&] {
            SafeLevelSettingDialog dialog;
            QObject::connect(&dialog, &SafeLevelSettingDialog::onSettingLevel,
                             [&](int level) { chosen.append(level); });
            result = dialog.exec();
        });
    QVERIFY(drove);
    QCOMPARE(result, 0);
    QCOMPARE(chosen, QList<int>{0});
    QCOMPARE(levelFileContent(), QByteArray("0"));
    QCOMPARE(MainView::s_iSetLevel, 0);
}

// A scripted answer is consumed by exec(), which returns 0 without any driving. Ids 0 to 2 act as
// OK on that option. -1, or 7 outside the range, act as Cancel: the file stays "0" and nothing is
// emitted.
void TestEraseDialogs::levelDialogScriptedAnswer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<QList<int>>("emitted");

    QTest::newRow("answer Low saves and emits 2") << 2 << QByteArray("2") << QList<int>{2};
    QTest::newRow("answer -1 is a Cancel") << -1 << QByteArray("0") << QList<int>();
    QTest::newRow("answer out of range is a Cancel") << 7 << QByteArray("0") << QList<int>();
}

void TestEraseDialogs::levelDialogScriptedAnswer()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, fileAfter);
    QFETCH(QList<int>, emitted);
    QVERIFY(putLevelFile("0"));

    // The answer has to be queued before exec(), because exec() takes it at once instead of
    // waiting for input.
    SafeLevelSettingDialog::SetNextAnswer(answer);
    SafeLevelSettingDialog dialog;
    QList<int> chosen;
    connect(&dialog, &SafeLevelSettingDialog::onSettingLevel, this, [&](int level) { chosen.append(level); });
    QCOMPARE(dialog.exec(), 0);

    QCOMPARE(chosen, emitted);
    QCOMPARE(levelFileContent(), fileAfter);
    // The queued answer is used up. ModalScript records one dialog, with its class name, its title
    // and text equal to the High option, which the file "0" presets.
    QVERIFY(!ModalScript::HasAnswer());
    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).dialog, QStringLiteral("SafeLevelSettingDialog"));
    QCOMPARE(shown.at(0).title, QStringLiteral("Set security level"));
    QCOMPARE(shown.at(0).text, QStringLiteral("High Level (2 Times)"));
}

// The width is fixed at 652. The height is chosen by the exact, case-sensitive language name: 450
// for German, Italian, Japanese and Dutch, 470 for Spanish, French and Portuguese, and 408 for any
// other name, so "german" gets 408.
void TestEraseDialogs::levelDialogHeightByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");

    QTest::newRow("English") << QStringLiteral("English") << 408;
    QTest::newRow("German") << QStringLiteral("German") << 450;
    QTest::newRow("Italian") << QStringLiteral("Italian") << 450;
    QTest::newRow("Japanese") << QStringLiteral("Japanese") << 450;
    QTest::newRow("Dutch") << QStringLiteral("Dutch") << 450;
    QTest::newRow("Spanish") << QStringLiteral("Spanish") << 470;
    QTest::newRow("French") << QStringLiteral("French") << 470;
    QTest::newRow("Portuguese") << QStringLiteral("Portuguese") << 470;
    QTest::newRow("lower-case german matches nothing") << QStringLiteral("german") << 408;
    QTest::newRow("Chinese") << QStringLiteral("Chinese") << 408;
}

void TestEraseDialogs::levelDialogHeightByLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, height);
    // The global is set before the dialog is built, because the sizes are checked right after
    // construction without showing it.
    g_sAppLanguage = language;
    SafeLevelSettingDialog dialog;
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), QSize(652, height));
    QCOMPARE(dialog.maximumSize(), QSize(652, height));
}

// Checks fixed styling: a frameless translucent window, a 35 px title bar, 90x30 buttons, the OK
// and Cancel background images, and Cancel's colour change from the RGB 41,144,255 text to white
// when pressed.
void TestEraseDialogs::levelDialogLook()
{
    SafeLevelSettingDialog dialog;
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    auto *title = child<ZmStyleWidgetTitle>(&dialog, "widget_title");
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Set security level"));
    QCOMPARE(title->maximumHeight(), 35);

    auto *ok = child<ZmCustomNOButton>(&dialog, "pushButton_ok");
    auto *cancel = child<ZmCustomNOButton>(&dialog, "pushButton_cancel");
    QVERIFY(ok && cancel);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(ok->BackgroundName(eBtnNormal), QStringLiteral("common_button_normal.png"));
    QCOMPARE(cancel->BackgroundName(eBtnNormal), QStringLiteral("common2_button_normal.png"));
    QCOMPARE(cancel->BackgroundName(eBtnHover), QStringLiteral("common_button_hover.png"));
    QCOMPARE(cancel->TextColor(eBtnNormal), QColor(41, 144, 255));
    QCOMPARE(cancel->TextColor(eBtnPressed), QColor(Qt::white));
    QCOMPARE(ok->TextColor(eBtnNormal), QColor(Qt::white));
    QCOMPARE(ok->size(), QSize(90, 30));

    auto *high = child<QRadioButton>(&dialog, "radioButton_0");
    QVERIFY(high);
    QCOMPARE(high->font().pixelSize(), 14);
    QVERIFY(high->font().bold());
    const QString style = high->styleSheet();
    // Each radio image must appear in the stylesheet under the skin's image path. It must also
    // load as a real pixmap from the resources set in initTestCase.
    for (const char *image : {"radio_normal.png", "radio_hover.png", "radio_selected.png", "radio_pressing.png"}) {
        QVERIFY2(style.contains(gSkin.GetImagePath() + QLatin1String(image)), image);
        QVERIFY2(!QPixmap(gSkin.GetImagePath() + QLatin1String(image)).isNull(), image);
    }
}

// One row per tip kind: the expected heading (empty means the heading label is hidden), the
// message, whether the three link labels show, which of the two buttons is visible, and the
// picture file under the skin path.
void TestEraseDialogs::tipShowsItsKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("linksShown");
    QTest::addColumn<QString>("buttonShown");
    QTest::addColumn<QString>("image");

    QTest::newRow("Find My iPhone tip") << int(EraseTipDialog::eFindMyiPhoneTip) << QString()
                                        << QStringLiteral(
                                               "Please disable \"Find My iPhone\" on your device before you continue.")
                                        << true << QStringLiteral("pushButton_tryAgain")
                                        << QStringLiteral("all_find_iphone.png");
    QTest::newRow("device-locked tip")
        << int(EraseTipDialog::eDeviceLockedTip) << QStringLiteral("Notice")
        << QStringLiteral("You must enter your password to unlock your device before continuing with Corvane Orlix "
                          "Pro.")
        << false << QStringLiteral("pushButton_continue") << QStringLiteral("all_screen_unlocked.png");
}

void TestEraseDialogs::tipShowsItsKind()
{
    QFETCH(int, type);
    QFETCH(QString, heading);
    QFETCH(QString, message);
    QFETCH(bool, linksShown);
    QFETCH(QString, buttonShown);
    QFETCH(QString, image);

    // The data column holds an int, so it is cast back to the dialog's enum.
    EraseTipDialog tip(static_cast<EraseTipDialog::DialogType>(type));
    tip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    QVERIFY(tip.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(tip.testAttribute(Qt::WA_TranslucentBackground));

    auto *title = child<ZmStyleWidgetTitle>(&tip, "widget_title");
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Information"));
    auto *headingLabel = child<QLabel>(&tip, "label");
    QVERIFY(headingLabel);
    // isVisible() is meaningful only because the tip was shown. The eFindMyiPhoneTip row expects
    // no heading, so its label stays hidden.
    QCOMPARE(headingLabel->isVisible(), !heading.isEmpty());
    if (!heading.isEmpty()) {
        QCOMPARE(headingLabel->text(), heading);
    }
    auto *text = child<QLabel>(&tip, "label_text");
    QVERIFY(text);
    QCOMPARE(text->text(), message);
    QVERIFY(text->isVisible());

    for (const char *link : {"label_link_findmyiphone", "label_link_encrypt", "label_link_howtoclose"}) {
        auto *label = child<QLabel>(&tip, link);
        QVERIFY2(label, link);
        QCOMPARE(label->isVisible(), linksShown);
    }
    // Both buttons always exist and share their background, colour and 90x30 size. Only the one
    // named in buttonShown is visible.
    for (const char *name : {"pushButton_continue", "pushButton_tryAgain"}) {
        auto *button = child<ZmCustomNOButton>(&tip, name);
        QVERIFY2(button, name);
        QCOMPARE(button->isVisible(), buttonShown == QLatin1String(name));
        QCOMPARE(button->BackgroundName(eBtnNormal), QStringLiteral("common_button_normal.png"));
        QCOMPARE(button->TextColor(eBtnNormal), QColor(Qt::white));
        QCOMPARE(button->size(), QSize(90, 30));
    }
    QCOMPARE(child<QPushButton>(&tip, "pushButton_continue")->text(), QStringLiteral("Continue"));
    QCOMPARE(child<QPushButton>(&tip, "pushButton_tryAgain")->text(), QStringLiteral("Try Again"));

    auto *picture = child<QLabel>(&tip, "label_image");
    QVERIFY(picture);
    QCOMPARE(picture->size(), QSize(158, 159));
    QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    // QPixmap has no content comparison, so both pixmaps are converted to QImage before they are
    // compared.
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).toImage(), QPixmap(gSkin.GetImagePath() + image).toImage());
}

void TestEraseDialogs::tipButtonsAndTitleBarClose_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("how");

    QTest::newRow("Try Again closes the Find My iPhone tip")
        << int(EraseTipDialog::eFindMyiPhoneTip) << QStringLiteral("pushButton_tryAgain");
    QTest::newRow("title bar closes the Find My iPhone tip")
        << int(EraseTipDialog::eFindMyiPhoneTip) << QStringLiteral("title");
    QTest::newRow("Continue closes the device-locked tip")
        << int(EraseTipDialog::eDeviceLockedTip) << QStringLiteral("pushButton_continue");
    QTest::newRow("title bar closes the device-locked tip")
        << int(EraseTipDialog::eDeviceLockedTip) << QStringLiteral("title");
}

void TestEraseDialogs::tipButtonsAndTitleBarClose()
{
    QFETCH(int, type);
    QFETCH(QString, how);

    // The tip is created on the heap and held through a QPointer. The pointer becomes null if the
    // tip deletes itself on close, which the QVERIFY(tip) below would catch.
    QPointer<EraseTipDialog> tip = new EraseTipDialog(static_cast<EraseTipDialog::DialogType>(type));
    QSignalSpy closing(tip.data(), &EraseTipDialog::onCloseDialog);
    tip->show();
    QVERIFY(QTest::qWaitForWindowExposed(tip.data()));
    QWidget *target = nullptr;
    if (how == QLatin1String("title")) {
        auto *title = child<ZmStyleWidgetTitle>(tip.data(), "widget_title");
        QVERIFY(title);
        target = title->CloseButton();
    } else {
        // The row's how value is itself the button's object name.
        target = tip->findChild<QPushButton *>(how);
    }
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);

    QVERIFY(!tip->isVisible());
    // Every way of closing emits onCloseDialog exactly once.
    QCOMPARE(closing.count(), 1);
    // Closing only hides the tip.
    QVERIFY(tip);
    // The test deletes the tip itself, because closing left it alive.
    delete tip.data();
}

void TestEraseDialogs::findMyiPhoneTipExecReturnsZero_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Try Again") << QStringLiteral("tryAgain");
    QTest::newRow("title bar") << QStringLiteral("title");
    QTest::newRow("Escape") << QStringLiteral("escape");
}

// For the eFindMyiPhoneTip kind, exec() must return 0 whether it is closed by Try Again, the title
// bar button or Escape.
void TestEraseDialogs::findMyiPhoneTipExecReturnsZero()
{
    QFETCH(QString, how);
    int result = -1;
    const bool drove = driveModal<EraseTipDialog>(
        [how](EraseTipDialog *tip) {
            if (how == QLatin1String("tryAgain")) {
                QTest::mouseClick(child<QPushButton>(tip, "pushButton_tryAgain"), Qt::LeftButton);
            } else if (how == QLatin1String("title")) {
                QTest::mouseClick(child<ZmStyleWidgetTitle>(tip, "widget_title")->CloseButton(), Qt::LeftButton);
            } else {
                QTest::keyClick(tip, Qt::Key_Escape);
            }
        },
        [&] {
            EraseTipDialog tip(EraseTipDialog::eFindMyiPhoneTip);
            result = tip.exec();
        });
    QVERIFY(drove);
    QCOMPARE(result, 0);
}

// A scripted answer makes exec() return 0 at once and leave the tip hidden. One shown entry is
// recorded with the class name, the "Information" title and the tip's message.
void TestEraseDialogs::tipScriptedAnswer()
{
    EraseTipDialog::SetNextAnswer();
    EraseTipDialog tip(EraseTipDialog::eFindMyiPhoneTip);
    QCOMPARE(tip.exec(), 0);
    QVERIFY(!tip.isVisible());
    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).dialog, QStringLiteral("EraseTipDialog"));
    QCOMPARE(shown.at(0).title, QStringLiteral("Information"));
    QCOMPARE(shown.at(0).text, QStringLiteral("Please disable \"Find My iPhone\" on your device before you continue."));
}

// Rows pair a language and a link label with the address the tip must open. A name that matches no
// language exactly, such as lower-case "french", falls back to the English row's addresses.
void TestEraseDialogs::tipLinksByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");

    const QString article = QStringLiteral("https://www.corvane.com/support/turn-off-find-my-iphone/");
    const QString englishAnswer2 = QStringLiteral("https://www.corvane.com/orlix-pro/faq/#answer2");
    const QString englishKeyzap = QStringLiteral("https://www.corvane.com/keyzap/");
    QTest::newRow("English link 1: the article") << "English"
                                                 << "label_link_findmyiphone" << article;
    QTest::newRow("English link 2: answer 2") << "English"
                                              << "label_link_encrypt" << englishAnswer2;
    QTest::newRow("English link 3: product page") << "English"
                                                  << "label_link_howtoclose" << englishKeyzap;
    QTest::newRow("Spanish link 2 same as English") << "Spanish"
                                                    << "label_link_encrypt" << englishAnswer2;
    QTest::newRow("Spanish link 1 answer 2") << "Spanish"
                                             << "label_link_findmyiphone" << englishAnswer2;
    QTest::newRow("Dutch link 3 English product page") << "Dutch"
                                                       << "label_link_howtoclose" << englishKeyzap;
    QTest::newRow("lower-case french takes the default") << "french"
                                                         << "label_link_findmyiphone" << article;
    QTest::newRow("French link 1 answer 1") << "French"
                                            << "label_link_findmyiphone"
                                            << "https://www.corvane.fr/orlix-pro/faq/#answer1";
    QTest::newRow("French link 2 answer 2") << "French"
                                            << "label_link_encrypt"
                                            << "https://www.corvane.fr/orlix-pro/faq/#answer2";
    QTest::newRow("German link 2 answer 1") << "German"
                                            << "label_link_encrypt"
                                            << "https://www.corvane.de/orlix-pro/faq/#answer1";
    QTest::newRow("Japanese link 3 product page") << "Japanese"
                                                  << "label_link_howtoclose"
                                                  << "https://www.corvane.jp/keyzap/";
    QTest::newRow("Italian link 2 answer 2") << "Italian"
                                             << "label_link_encrypt"
                                             << "https://www.corvane.it/orlix-pro/faq/#answer2";
    QTest::newRow("Chinese link 2 same as link 1") << "Chinese"
                                                   << "label_link_encrypt"
                                                   << "https://www.corvane.cn/orlix-pro/faq/";
    QTest::newRow("ChineseTW link 1 answer 1") << "ChineseTW"
                                               << "label_link_findmyiphone"
                                               << "https://www.corvane.tw/orlix-pro/faq/#answer1";
}

void TestEraseDialogs::tipLinksByLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, link);
    QFETCH(QString, address);
    g_sAppLanguage = language;

    EraseTipDialog tip(EraseTipDialog::eFindMyiPhoneTip);
    auto *label = tip.findChild<QLabel *>(link);
    QVERIFY(label);
    // The address the label's markup names does not matter: the tip picks its own.
    emit label->linkActivated(QStringLiteral("https://example.invalid/"));
    // Exactly one URL must be captured: the one chosen for this language and label, not the one
    // passed with the signal.
    QCOMPARE(m_openedUrls, QList<QUrl>{QUrl(address)});
}

// Under German, the label markup still holds the same hrefs and texts as under English, even
// though a click opens the German address. Each label must let the mouse activate links without Qt
// opening them itself.
void TestEraseDialogs::tipLinkLabelsShowEnglishAddresses()
{
    g_sAppLanguage = QStringLiteral("German");
    EraseTipDialog tip(EraseTipDialog::eFindMyiPhoneTip);
    const struct
    {
        const char *label;
        const char *href;
        const char *text;
    } links[] = {
        {"label_link_findmyiphone", "https://www.corvane.com/support/turn-off-find-my-iphone/",
         "How do I turn off \"Find My iPhone\"?"},
        {"label_link_encrypt", "https://www.corvane.com/orlix-pro/faq/#answer2/",
         "This popup still appears even when \"Find My iPhone\" has been disabled?"},
        {"label_link_howtoclose", "https://www.corvane.com/keyzap/", "Corvane Keyzap"},
    };
    for (const auto &link : links) {
        auto *label = child<QLabel>(&tip, link.label);
        QVERIFY2(label, link.label);
        QVERIFY2(label->text().contains(QStringLiteral("href=\"%1\"").arg(QLatin1String(link.href))),
                 qPrintable(label->text()));
        QVERIFY2(label->text().contains(QLatin1String(link.text)), qPrintable(label->text()));
        // A click on the link reaches the tip's slot instead of opening the markup's address.
        QVERIFY(label->textInteractionFlags() & Qt::LinksAccessibleByMouse);
        QVERIFY(!label->openExternalLinks());
    }
    // Only the last label is checked for word wrap.
    QVERIFY(child<QLabel>(&tip, "label_link_howtoclose")->wordWrap());
}

// textHeight is the fixed height of label_text. howToHeight fixes the how-to label only for French
// eFindMyiPhoneTip (55 px). tryAgainPixels is the Try Again font size. Example: a Dutch
// device-locked tip keeps 13 px, while Dutch eFindMyiPhoneTip gets 11.
void TestEraseDialogs::tipSizesByLanguage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("howToHeight"); // -1: not fixed
    QTest::addColumn<int>("tryAgainPixels");

    const int find = EraseTipDialog::eFindMyiPhoneTip;
    const int locked = EraseTipDialog::eDeviceLockedTip;
    QTest::newRow("Find My iPhone, English") << find << "English" << 30 << -1 << 13;
    QTest::newRow("Find My iPhone, French") << find << "French" << 50 << 55 << 13;
    QTest::newRow("Find My iPhone, lower-case french") << find << "french" << 30 << -1 << 13;
    QTest::newRow("Find My iPhone, Dutch") << find << "Dutch" << 50 << -1 << 11;
    QTest::newRow("Find My iPhone, Spanish") << find << "Spanish" << 50 << -1 << 13;
    QTest::newRow("Find My iPhone, Portuguese") << find << "Portuguese" << 50 << -1 << 11;
    QTest::newRow("device locked, English") << locked << "English" << 55 << -1 << 13;
    QTest::newRow("device locked, Portuguese") << locked << "Portuguese" << 55 << -1 << 11;
    QTest::newRow("device locked, Dutch keeps 13 px") << locked << "Dutch" << 55 << -1 << 13;
}

void TestEraseDialogs::tipSizesByLanguage()
{
    QFETCH(int, type);
    QFETCH(QString, language);
    QFETCH(int, textHeight);
    QFETCH(int, howToHeight);
    QFETCH(int, tryAgainPixels);
    g_sAppLanguage = language;

    EraseTipDialog tip(static_cast<EraseTipDialog::DialogType>(type));
    auto *text = child<QLabel>(&tip, "label_text");
    auto *howTo = child<QLabel>(&tip, "label_link_howtoclose");
    auto *tryAgain = child<QPushButton>(&tip, "pushButton_tryAgain");
    auto *continueButton = child<QPushButton>(&tip, "pushButton_continue");
    QVERIFY(text && howTo && tryAgain && continueButton);
    QCOMPARE(text->minimumHeight(), textHeight);
    QCOMPARE(text->maximumHeight(), textHeight);
    // A -1 row only checks that the how-to label has no fixed maximum height.
    if (howToHeight >= 0) {
        QCOMPARE(howTo->minimumHeight(), howToHeight);
        QCOMPARE(howTo->maximumHeight(), howToHeight);
    } else {
        QCOMPARE(howTo->maximumHeight(), QWIDGETSIZE_MAX);
    }
    QCOMPARE(tryAgain->font().pixelSize(), tryAgainPixels);
    // The Continue, message and heading fonts do not vary with language or kind: 13, 13 and 18 px.
    QCOMPARE(continueButton->font().pixelSize(), 13);
    QCOMPARE(text->font().pixelSize(), 13);
    QCOMPARE(child<QLabel>(&tip, "label")->font().pixelSize(), 18);
}

// A device-locked tip built with a parent starts hidden and non-modal. Continue and close() hide
// it without deleting it, so the same object can be shown again, and deleting the parent window
// deletes the tip.
void TestEraseDialogs::lockedTipShowsAgainAfterContinue()
{
    auto *window = new QWidget;
    window->resize(800, 600);
    auto *tip = new EraseTipDialog(EraseTipDialog::eDeviceLockedTip, window);
    QVERIFY(!tip->isVisible());
    QVERIFY(!tip->isModal());

    tip->show();
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    QTest::mouseClick(child<QPushButton>(tip, "pushButton_continue"), Qt::LeftButton);
    QVERIFY(!tip->isVisible());
    // The device is still locked: the next report shows the same tip again.
    tip->show();
    QVERIFY(tip->isVisible());
    tip->close();
    QVERIFY(!tip->isVisible());
    // Showing the tip again must reuse the one child rather than add another.
    QCOMPARE(window->findChildren<EraseTipDialog *>().size(), 1);
    delete window;
}

// Only the device-locked kind owns a QTimer. It repeats every 40000 ms, is started at construction
// and keeps running after close(). Each slotCheckLock call emits onCheckTimer once. An
// eFindMyiPhoneTip has no timer child.
void TestEraseDialogs::lockedTipCheckTimer()
{
    EraseTipDialog locked(EraseTipDialog::eDeviceLockedTip);
    auto *timer = locked.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(timer->interval(), 40000);
    QSignalSpy checks(&locked, &EraseTipDialog::onCheckTimer);
    locked.slotCheckLock();
    QCOMPARE(checks.count(), 1);
    // Hidden or not, the timer keeps running.
    locked.show();
    locked.close();
    QVERIFY(timer->isActive());

    EraseTipDialog find(EraseTipDialog::eFindMyiPhoneTip);
    QVERIFY(!find.findChild<QTimer *>());
}

// QTEST_MAIN creates the QApplication that the widgets need and runs every private slot in
// declaration order. The .moc include is required because the Q_OBJECT class is declared in this
// .cpp file.
QTEST_MAIN(TestEraseDialogs)
#include "tst_erasedialogs.moc"
