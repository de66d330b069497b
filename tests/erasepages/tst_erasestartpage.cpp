/*
 * Tests drive the erase start page and the backup password dialog by hand, then check what was
 * shown, which page was asked for and which simulated jobs started. init gives each test a fresh
 * directory and window, sends opened links into m_openedUrls, and pushes the lock and trust polls
 * out of reach; cleanup undoes this in reverse order. A test first calls connectDevice, which
 * edits the demo fixture and waits for the window to connect it. Before calling slotNext it queues
 * answers with ModalScript and installs onEachPasswordDialog, because the page's dialogs block
 * inside exec(). Afterwards shownDialogs and startedJobs read back the recorded boxes and the
 * started jobs.
 */
#include "PageHost.h"

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmStyleButton.h"
#include "CommonControl/ZmStyleWidgetTitle.h"
#include "CommonModule/Dialogs/CDecodingCheckDig.h"
#include "CommonModule/ErasePages/EraseTabPage.h"
#include "Controller/Controller.h"
#include "EraseAllData/EraseTipDialog.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "PhoneWindow.h"
#include "Platform/AppPaths.h"
#include "Platform/AppSettings.h"
#include "Platform/UrlOpener.h"
#include "SimControl.h"
#include "TestDirFixture.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

// The erase start page and its backup password dialog, inside the real main window against the
// simulated device: the checks of the action button, the password rounds, the page asked for and
// the backup started, the device panel and the help link.
class TestEraseStartPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void passwordSubmitsOnce_data();
    void passwordSubmitsOnce();
    void emptyPasswordWarnsWithoutLibraryCall();
    void escapeKeepsDialogOpen();
    void blankPasswordIsPassedAsTyped();
    void startChecks_data();
    void startChecks();
    void retryKeepsTypedText();
    void panelShowsNameAndModel();
    void missingSizesShowAsZero();
    void noteLinkOpensArticle();
    void germanTexts();
    void screenshots();
    void dialogScreenshots_data();
    void dialogScreenshots();

private:
    // Replaces the demo device by one made from the demo fixture with these identity and flag
    // changes, and waits until the main window has connected it.
    void connectDevice(const QJsonObject &identity = {}, const QJsonObject &flags = {});
    // Acts on every password dialog as it opens, in turn; the argument counts them from 1.
    void onEachPasswordDialog(std::function<void(CDecodingCheckDig *, int)> action);
    // Counts the entries of SimControl's started-job list that equal operation exactly; two
    // "Backup" entries give 2.
    static int startedJobs(const char *operation);

    // Made before the window's init and dropped after its cleanup, so the directory outlives the
    // window's setup and teardown.
    std::unique_ptr<TestDirFixture> m_dir;
    // One window for all tests, set up in init and torn down in cleanup for each test.
    PhoneWindow m_window;
    // The polling timer of onEachPasswordDialog; resetting it in cleanup ends the polling before
    // the window is torn down.
    std::unique_ptr<QTimer> m_watch;
    // Collects the URLs that UrlOpener is asked to open, through setCapture in init, so tests can
    // compare them.
    QList<QUrl> m_openedUrls;
};

namespace {

// Finds the dialog's password field by its object name "lineEdit".
QLineEdit *passwordField(CDecodingCheckDig *dialog)
{
    return child<QLineEdit>(dialog, "lineEdit");
}

// Sets the text at once rather than typing it, then clicks the dialog's own button, the same path
// as a user's OK.
void submit(CDecodingCheckDig *dialog, const QString &text)
{
    passwordField(dialog)->setText(text);
    QTest::mouseClick(child<ZmCustomNOButton>(dialog, "pushButton"), Qt::LeftButton);
}

// Clicks the close button of the dialog's title bar; escapeKeepsDialogOpen shows that this ends
// exec() with 0.
void giveUp(CDecodingCheckDig *dialog)
{
    QTest::mouseClick(child<ZmStyleWidgetTitle>(dialog, "widget_title")->CloseButton(), Qt::LeftButton);
}

// Reads each recorded modal as its text, except EraseTipDialog entries, which are read as the
// class name, so expected lists can name the tip without its wording.
QStringList shownDialogs()
{
    QStringList shown;
    for (const ModalScript::Shown &dialog : ModalScript::ShownDialogs()) {
        shown << (dialog.dialog == QLatin1String("EraseTipDialog") ? dialog.dialog : dialog.text);
    }
    return shown;
}

} // namespace

// The skin is set up once, for every test of the class.
void TestEraseStartPage::initTestCase()
{
    SetUpTestSkin();
}

void TestEraseStartPage::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_window.init();
    m_openedUrls.clear();
    UrlOpener::setCapture(&m_openedUrls);
    // Reset in every test so a value set by an earlier test does not carry over.
    SimControl::setBackupProcessUsed(false);
    // 3600 * 1000 is an hour in milliseconds, far longer than any test, so these polls do not come
    // between a test's steps.
    m_window->SetLockPollInterval(3600 * 1000);
    m_window->SetTrustPollInterval(3600 * 1000);
    m_window.show();
}

void TestEraseStartPage::cleanup()
{
    // The watch timer goes first so its callback cannot run against a window that is being torn
    // down.
    m_watch.reset();
    m_window.cleanup();
    m_dir.reset();
}

void TestEraseStartPage::connectDevice(const QJsonObject &identity, const QJsonObject &flags)
{
    QFile demo(QStringLiteral(ORLIX_SIM_FIXTURES "/demo-iphone.json"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    QJsonObject fixture = QJsonDocument::fromJson(demo.readAll()).object();
    // For each of the two sections, the given keys overwrite or add to the fixture's own and all
    // other keys stay; flags {backupEncrypted: true} changes only that flag.
    for (auto [key, changes] :
         {std::pair<QString, QJsonObject>(QStringLiteral("identity"), identity), {QStringLiteral("flags"), flags}}) {
        QJsonObject part = fixture.value(key).toObject();
        for (auto it = changes.begin(); it != changes.end(); ++it) {
            part.insert(it.key(), it.value());
        }
        fixture.insert(key, part);
    }
    QString error;
    // A negative index means the fixture was refused, with the reason put in error.
    const int index = SimControl::addDevice(QJsonDocument(fixture).toJson(), QStringLiteral("test.json"), &error);
    QVERIFY2(index >= 0, qPrintable(error));
    // Jobs are cleared before attaching and again once the window has connected, so jobs the
    // window starts on its own at connection are not counted by the test.
    SimControl::clearStartedJobs();
    SimControl::attach(index);
    // The window turning to the one-key-clear feature is taken as the sign that it has connected
    // the device.
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    SimControl::clearStartedJobs();
}

void TestEraseStartPage::onEachPasswordDialog(std::function<void(CDecodingCheckDig *, int)> action)
{
    // Replacing the timer drops any watcher a test installed earlier.
    m_watch = std::make_unique<QTimer>();
    // The page's exec() runs a nested event loop, so this timer keeps firing while the page waits
    // on the dialog.
    m_watch->setInterval(5);
    // Shared pointers keep the counter and flag alive in the copied lambdas after this function
    // returns.
    auto count = std::make_shared<int>(0);
    // Whether the open round was handled; a round ends with the dialog's finished(), which comes
    // before the next exec() shows the same dialog again.
    auto handled = std::make_shared<bool>(false);
    connect(m_watch.get(), &QTimer::timeout, this, [count, handled, action]() {
        // Only a visible password dialog that is the active modal widget starts a round; message
        // boxes opened over it are skipped.
        auto *dialog = qobject_cast<CDecodingCheckDig *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || *handled) {
            return;
        }
        *handled = true;
        // Connected only in the first round, since later rounds show the same dialog object and
        // the connection stays on it.
        if (++*count == 1) {
            connect(dialog, &QDialog::finished, dialog, [handled]() { *handled = false; });
        }
        // handled is already set, so when action opens a nested loop, such as a warning box, the
        // timer firing inside it does not start the round again.
        action(dialog, *count);
    });
    m_watch->start();
}

int TestEraseStartPage::startedJobs(const char *operation)
{
    const std::vector<std::string> started = SimControl::startedJobs();
    return int(std::count(started.begin(), started.end(), std::string(operation)));
}

void TestEraseStartPage::passwordSubmitsOnce_data()
{
    // The other rows give a key code, so 0 can mark a mouse click.
    QTest::addColumn<int>("key"); // 0: the button
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("button") << 0 << Qt::KeyboardModifiers();
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    // Keypad Enter is sent with KeypadModifier, as the keypad key arrives, unlike Return.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestEraseStartPage::passwordSubmitsOnce()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // Only backupEncrypted is changed, so the backup keeps the fixture's own password, which the
    // test types as "demo1234".
    connectDevice({}, {{QStringLiteral("backupEncrypted"), true}});

    // Shown with show(), not exec(), so the test runs on while the dialog stays open.
    CDecodingCheckDig dialog(m_window.view());
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit *field = passwordField(&dialog);
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("demo1234"));
    if (key == 0) {
        QTest::mouseClick(child<ZmCustomNOButton>(&dialog, "pushButton"), Qt::LeftButton);
    } else {
        QTest::keyClick(field, Qt::Key(key), modifiers);
    }
    // Exactly one accept, whichever of the three ways submitted the password.
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // The backup is no longer encrypted, so the typed password reached the decryption.
    QVERIFY(!CController::GetInstance()->TestDevBackupEncryptionState());
}

void TestEraseStartPage::emptyPasswordWarnsWithoutLibraryCall()
{
    // The backup's password is empty: any call with the empty text would decrypt it.
    connectDevice({}, {{QStringLiteral("backupEncrypted"), true}, {QStringLiteral("backupPassword"), QString()}});

    CDecodingCheckDig dialog(m_window.view());
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // 4 is the answer used for OK; it closes the warning box that the click opens.
    ModalScript::PushAnswer(4);
    QTest::mouseClick(child<ZmCustomNOButton>(&dialog, "pushButton"), Qt::LeftButton);

    QCOMPARE(shownDialogs(), QStringList{QStringLiteral("Password can not be empty!")});
    QCOMPARE(ModalScript::ShownDialogs().value(0).title, QStringLiteral("warning"));
    QCOMPARE(accepted.count(), 0);
    QVERIFY(dialog.isVisible());
    // Still encrypted: since the backup's password is empty, any call would have decrypted it, so
    // none was made.
    QVERIFY(CController::GetInstance()->TestDevBackupEncryptionState());
}

void TestEraseStartPage::escapeKeepsDialogOpen()
{
    connectDevice({}, {{QStringLiteral("backupEncrypted"), true}});
    CDecodingCheckDig dialog(m_window.view());
    bool stillOpen = false;
    // A zero timer runs once exec()'s loop has started, and QTRY_VERIFY waits there until the
    // dialog is the active modal.
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
        // Escape is sent both to the field and to the dialog; the visibility read after both shows
        // that neither closed it.
        QTest::keyClick(passwordField(&dialog), Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        stillOpen = dialog.isVisible();
        giveUp(&dialog);
    });
    // 0 is QDialog::Rejected, from the close button pressed in giveUp.
    QCOMPARE(dialog.exec(), 0);
    QVERIFY(stillOpen);
}

void TestEraseStartPage::blankPasswordIsPassedAsTyped()
{
    connectDevice(
        {}, {{QStringLiteral("backupEncrypted"), true}, {QStringLiteral("backupPassword"), QStringLiteral("   ")}});
    CDecodingCheckDig dialog(m_window.view());
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
        submit(&dialog, QStringLiteral("   "));
    });
    // Accepted without a warning box and with the backup decrypted, so the spaces were passed on
    // as typed, not trimmed or taken as empty.
    QCOMPARE(dialog.exec(), 1);
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
    QVERIFY(!CController::GetInstance()->TestDevBackupEncryptionState());
}

namespace {

// What the password dialog is given in one round: a text to submit, "<close>" to give up, or
// "<switch>" to move the window to another feature and then submit the right password.
const QString kClose = QStringLiteral("<close>");
const QString kSwitch = QStringLiteral("<switch>");
// Text of the box shown for a device whose activation state is "Unactivated".
const QString kUnactivated = QStringLiteral(
    "Please set up and activate your device first before you use any other function.");
// Text of the warning after a password that did not decrypt the backup.
const QString kWrong = QStringLiteral("Password is not correct!");

} // namespace

// Model 1 is erase all data, 2 deleted files, 3 private data and 4 fragments, as the row names
// pair them; rounds lists what each password dialog gets, and shown lists the boxes expected, in
// order.
void TestEraseStartPage::startChecks_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("activation");
    QTest::addColumn<bool>("findMyiPhone");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<bool>("acceptWithoutDecrypting");
    QTest::addColumn<QStringList>("rounds");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("page"); // -1: none asked for

    const QStringList none;
    // Only the exact "Unactivated" blocks the start; the two rows after it show that other
    // spellings and an empty state pass.
    QTest::newRow("unactivated") << 1 << "Unactivated" << true << true << false << none << QStringList{kUnactivated}
                                 << -1;
    QTest::newRow("activation in other case passes")
        << 4 << "unactivated" << false << false << false << none << none << 1;
    QTest::newRow("empty activation passes") << 1 << "" << false << false << false << none << none << 1;
    // Find My iPhone stops erase all data with its tip, while the deleted files row below passes
    // with it on.
    QTest::newRow("Find My iPhone on, erase all data")
        << 1 << "Activated" << true << true << false << none << QStringList{"EraseTipDialog"} << -1;
    QTest::newRow("Find My iPhone on, deleted files")
        << 2 << "Activated" << true << false << false << none << none << 2;
    QTest::newRow("plain, erase all data") << 1 << "Activated" << false << false << false << none << none << 1;
    QTest::newRow("plain, private data") << 3 << "Activated" << false << false << false << none << none << 2;
    QTest::newRow("plain, fragments") << 4 << "Activated" << false << false << false << none << none << 1;
    // Deleted files and private data ask for page 2, and those rows expect a backup to be started;
    // the other features ask for page 1.
    QTest::newRow("right password") << 2 << "Activated" << false << true << false << QStringList{"demo1234"} << none
                                    << 2;
    QTest::newRow("wrong, then right") << 1 << "Activated" << false << true << false << QStringList{"wrong", "demo1234"}
                                       << QStringList{kWrong} << 1;
    QTest::newRow("wrong, then closed") << 3 << "Activated" << false << true << false << QStringList{"wrong", kClose}
                                        << QStringList{kWrong} << -1;
    QTest::newRow("closed") << 2 << "Activated" << false << true << false << QStringList{kClose} << none << -1;
    // The simulated decryption reports success but leaves the backup encrypted, and the page still
    // treats the password as wrong.
    QTest::newRow("library accepts, backup stays encrypted")
        << 4 << "Activated" << false << true << true << QStringList{"wrong", kClose} << QStringList{kWrong} << -1;
    // The right password is given only after the window has switched to another feature, and no
    // page may be asked for.
    QTest::newRow("feature left while the dialog is open")
        << 2 << "Activated" << false << true << false << QStringList{kSwitch} << none << -1;
}

void TestEraseStartPage::startChecks()
{
    QFETCH(int, model);
    QFETCH(QString, activation);
    QFETCH(bool, findMyiPhone);
    QFETCH(bool, encrypted);
    QFETCH(bool, acceptWithoutDecrypting);
    QFETCH(QStringList, rounds);
    QFETCH(QStringList, shown);
    QFETCH(int, page);
    const int wanted = page;

    connectDevice({{QStringLiteral("activationState"), activation}},
                  {{QStringLiteral("findMyiPhone"), findMyiPhone}, {QStringLiteral("backupEncrypted"), encrypted}});
    // deviceCount() - 1 is the device connectDevice has just added.
    SimControl::setDecryptAcceptsWithoutDecrypting(acceptWithoutDecrypting, SimControl::deviceCount() - 1);
    m_window->SwitchModel(model);
    QCOMPARE(m_window->GetCurrentModelIndex(), model);

    EraseTabPage startPage(m_window.view(), model);
    QList<int> pages;
    QList<int> backupsAtSwitch;
    // Each request is recorded with the backups started at that moment, to show whether the backup
    // begins before or after the page switch.
    connect(&startPage, &EraseTabPage::SignalSwitchPage, this, [&](int next) {
        pages << next;
        backupsAtSwitch << startedJobs("Backup");
    });
    // More answers than any row needs, so no box waits for an answer that is not there.
    for (int i = 0; i < 8; ++i) {
        ModalScript::PushAnswer(4); // OK for every box and tip
    }
    int dialogs = 0;
    onEachPasswordDialog([&](CDecodingCheckDig *dialog, int round) {
        dialogs = round;
        // A round beyond the listed ones closes the dialog, so the test ends instead of waiting,
        // and the count check below then fails.
        const QString action = rounds.value(round - 1, kClose);
        if (action == kClose) {
            giveUp(dialog);
        } else if (action == kSwitch) {
            m_window->SwitchModel(eOneKeyClearModel);
            submit(dialog, QStringLiteral("demo1234"));
        } else {
            submit(dialog, action);
        }
    });

    // Returns only after every dialog and box the start opens has been answered, so the checks can
    // follow at once.
    startPage.slotNext();

    QCOMPARE(shownDialogs(), shown);
    // As many password rounds as listed, and none when the backup is not encrypted.
    QCOMPARE(dialogs, rounds.size());
    QCOMPARE(pages, wanted < 0 ? QList<int>() : QList<int>{wanted});
    if (wanted == 2) {
        // No backup had started when page 2 was asked for; QTRY then waits for the one that starts
        // afterwards.
        QCOMPARE(backupsAtSwitch, QList<int>{0});
        QTRY_COMPARE(startedJobs("Backup"), 1);
    } else {
        // Lets queued events run, so a backup queued by the start would already be counted here.
        QTest::qWait(0);
        QCOMPARE(startedJobs("Backup"), 0);
    }
}

void TestEraseStartPage::retryKeepsTypedText()
{
    connectDevice({}, {{QStringLiteral("backupEncrypted"), true}});
    m_window->SwitchModel(eEraseFragmentDataModel);
    EraseTabPage page(m_window.view(), eEraseFragmentDataModel);
    // Answers the wrong-password warning after the first round.
    ModalScript::PushAnswer(4);
    QStringList seen;
    onEachPasswordDialog([&](CDecodingCheckDig *dialog, int round) {
        seen << passwordField(dialog)->text();
        if (round == 1) {
            submit(dialog, QStringLiteral("wrong"));
        } else {
            giveUp(dialog);
        }
    });
    page.slotNext();
    // The field is empty in the first round and still holds "wrong" in the second, so a retry
    // keeps the text the user typed.
    QCOMPARE(seen, (QStringList{QString(), QStringLiteral("wrong")}));
    // The dialog went with the click.
    QVERIFY(page.findChildren<CDecodingCheckDig *>().isEmpty());
}

void TestEraseStartPage::panelShowsNameAndModel()
{
    // The copied config, placed beside the executable, is where the page finds a model name for
    // the fixture's productType.
    QVERIFY(QFile::copy(QStringLiteral(ORLIX_DATA_DIR "/deviceType_config.xml"),
                        AppPaths::besideExecutable(QStringLiteral("deviceType_config.xml"))));
    connectDevice({{QStringLiteral("name"), QStringLiteral("Office")},
                   {QStringLiteral("productType"), QStringLiteral("iPhone10,3")}});
    EraseTabPage page(m_window.view(), eEraseAllDataModel);
    QCOMPARE(labelText(&page, "labelName"), QStringLiteral("Office (iPhone X)"));
}

void TestEraseStartPage::missingSizesShowAsZero()
{
    DeviceDetailInfo &record = CGlobalData::GetInstance()->m_obDeviceDetailInfo;
    // The page reads the sizes while it is built, so the global record is changed only around the
    // constructor and restored at once.
    const DeviceDetailInfo saved = record;
    record.nFreeSize = -1; // no device
    // 64 << 30 is 68,719,476,736 bytes, which the page shows as "64.00GB".
    record.nTotalSize = qint64(64) << 30;
    EraseTabPage page(m_window.view(), eEraseAllDataModel);
    record = saved;
    auto *free = child<QWidget>(&page, "widgetFree");
    QVERIFY(free);
    // A negative free size, which marks no device, is shown as 0.00GB rather than a negative
    // amount.
    QCOMPARE(labelText(free, "labelText"), QStringLiteral("0.00GB Free"));
    QCOMPARE(labelText(&page, "labelTotal"), QStringLiteral("64.00GB Total"));
}

void TestEraseStartPage::noteLinkOpensArticle()
{
    EraseTabPage page(nullptr, eEraseAllDataModel);
    page.initView(QStringLiteral("Erase"), QStringLiteral("Erase All Data "), QStringLiteral("text"));
    auto *note = child<QLabel>(&page, "labelNoteText");
    // The label does not open links itself; activation goes through the page to UrlOpener, which
    // init set to capture.
    QVERIFY(!note->openExternalLinks());
    const QString article = AppSettings::text(AppSettings::SiteMainUrl)
        + QStringLiteral("support/turn-off-find-my-iphone/");
    QVERIFY(note->text().contains(QStringLiteral("<a href=\"%1\">").arg(article)));
    // Emitting linkActivated stands in for a click on the link.
    emit note->linkActivated(article);
    QCOMPARE(m_openedUrls, QList<QUrl>{QUrl(article)});
}

void TestEraseStartPage::germanTexts()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(ORLIX_BIN_DIR "/German.qm")));
    QCoreApplication::installTranslator(&translator);
    // Both are built while the translator is installed, so their texts are translated when
    // created.
    CDecodingCheckDig dialog;
    EraseTabPage page(nullptr, eEraseAllDataModel);
    page.initView(QStringLiteral("Erase"), QStringLiteral("Erase All Data "), QStringLiteral("text"));
    const QString message = labelText(&dialog, "label");
    const QString note = labelText(&page, "labelNoteText");
    // Removed before the checks, since a failing QVERIFY returns at once and would otherwise leave
    // German installed for later tests.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(message.startsWith(QStringLiteral("Ihr iTunes-Backup")), qPrintable(message));
    QVERIFY2(note.startsWith(QStringLiteral("Hinweis")), qPrintable(note));
}

void TestEraseStartPage::screenshots()
{
    connectDevice();
    // Hidden so the capture holds only the page, without the window around it.
    m_window->hide(); // the page alone, as the window's page area shows it
    auto *page = new EraseTabPage(nullptr, eEraseAllDataModel);
    page->initView(QStringLiteral("Erase"), QStringLiteral("Erase All Data "),
                   QStringLiteral("Erase all data permanently and keep your private data completely gone."));
    PageHost host(page);
    host.ShowAndSave(QStringLiteral("erase_start_page.png"));
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // A child of the host, so it opens over the page that was just captured.
    CDecodingCheckDig dialog(&host);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(passwordField(&dialog), QStringLiteral("secret"));
    saveScreenIfAsked(&dialog, QStringLiteral("backup_password_dialog.png"));
}

void TestEraseStartPage::dialogScreenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("German") << QStringLiteral("German");
}

// The dialogs the start page leads to, one at a time in both languages.
void TestEraseStartPage::dialogScreenshots()
{
    QFETCH(QString, language);
    // Runs only when a screenshot directory is given in the environment.
    if (qEnvironmentVariableIsEmpty("ORLIX_SCREENSHOT_DIR")) {
        QSKIP("screens only when asked for");
    }
    QTranslator translator;
    if (language == QLatin1String("German")) {
        QVERIFY(translator.load(QStringLiteral(ORLIX_BIN_DIR "/German.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    // The global language is changed only for these dialogs and restored at the end.
    const QString savedLanguage = g_sAppLanguage;
    g_sAppLanguage = language;
    m_window->hide();
    // For German this gives "_german.png".
    const QString suffix = QLatin1Char('_') + language.toLower() + QStringLiteral(".png");
    {
        SafeLevelSettingDialog level;
        level.show();
        saveScreenIfAsked(&level, QStringLiteral("level_dialog") + suffix);
    }
    for (auto type : {EraseTipDialog::eFindMyiPhoneTip, EraseTipDialog::eDeviceLockedTip}) {
        EraseTipDialog tip(type);
        tip.show();
        // The tip's file name uses the enum's integer value.
        saveScreenIfAsked(&tip, QStringLiteral("tip_%1").arg(int(type)) + suffix);
    }
    {
        CDecodingCheckDig dialog;
        dialog.show();
        saveScreenIfAsked(&dialog, QStringLiteral("backup_password_dialog") + suffix);
    }
    g_sAppLanguage = savedLanguage;
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestEraseStartPage)
#include "tst_erasestartpage.moc"
