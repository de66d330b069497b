/*
 * Drives the Help menu of a main window, built through the PhoneWindow test helper, and checks
 * what each entry does. init gives each test a fresh temporary program folder holding a
 * configuration file. It also clears the captured addresses and launches and points the URL
 * opener, the process launcher and the process control at per-test captures, so triggering an
 * entry records its effect instead of starting anything. A test that needs a link file writes it
 * with writeLinkFile before makeView, so the window it builds sees the file. Modal dialogs are
 * handled by triggerClosingModal's queued timer or by the scripted next answer of the message box
 * and level dialog.
 */
#include "MainView.h"

#include "AutoUpdate/AutoUpdate.h"
#include "AutoUpdate/libAutoUpdate.h"
#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/Dialogs/CAbout.h"
#include "CommonModule/Dialogs/LanguageSelectView.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "Controller/TaskCallback.h"
#include "EraseAllData/EraseAllDataView.h"
#include "EraseAllData/LevelFile.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "EraseAllData/ZmEraseAllDataModel.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/SimpleCrypt.h"
#include "MessageBoxAnswer.h"
#include "PhoneWindow.h"
#include "Platform/ProcessControl.h"
#include "Platform/ProcessLauncher.h"
#include "Platform/UrlOpener.h"
#include "ScreenShot.h"
#include "SimControl.h"
#include "StartUp.h"
#include "TestDirFixture.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>

namespace {

// encipher() and the LinkKey line that init writes both use this key, so links the test enciphers
// decipher with the key the window is given.
const quint64 testLinkKey = 0x5a17c3;
// Written as CrashReportPassword; the crash reporter launch is expected to carry it as its last
// argument.
const char password[] = "Pw#1abcDEF!23";
// Written as FeedbackToken; the Feedback launch is expected to carry it as its fifth argument.
const char token[] = "Tok1234567890abcdefghXYZ";

// A link file entry; an empty enciphered text stores plain as it is.
struct Entry
{
    // The k element, the name a menu entry is looked up by, such as Tutorial or ContactUS.
    QString key;
    // The e element; rows use 0 to hide and 1 to show, and CheckNewVersion also takes 2, which
    // hides the menu entry but still arms the start-up check.
    int enabled;
    // The l element, HTML-escaped when written; an empty one leaves the entry on its default
    // address.
    QString link;
    // False writes the text unchanged, which is how rows feed plain addresses and garbage.
    bool encipher;
};

// Uses testLinkKey, the same key the configuration hands the window.
QString encipher(const QString &text)
{
    CSimpleCrypt crypt(testLinkKey);
    return crypt.encryptToString(text);
}

} // namespace

// Lets QList<Entry> serve as the type of a QTest data column.
Q_DECLARE_METATYPE(QList<Entry>)

// The Help menu of the main window and everything it starts: links, the feedback program, the
// update check, the level, exit and the language restart. Launches, stops and opened addresses
// are captured, modal boxes answered by script.
class TestMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menuEntriesFollowTheLinkFile_data();
    void menuEntriesFollowTheLinkFile();
    void helpActionsOpenTheirAddress_data();
    void helpActionsOpenTheirAddress();
    void crashReporterAndFeedbackStartWithTheirArguments();
    void failedOpenIsReported_data();
    void failedOpenIsReported();
    void offlineUpdateCheckSaysSoInOneDialog();
    void menuDialogsAreFreedWhenClosed_data();
    void menuDialogsAreFreedWhenClosed();
    void updateReplyOpensDialogOnlyForNewerVersion_data();
    void updateReplyOpensDialogOnlyForNewerVersion();
    void startUpCheckArmedByLinkFile_data();
    void startUpCheckArmedByLinkFile();
    void securityLevelFromMenu_data();
    void securityLevelFromMenu();
    void securityLevelReachesEraseAllPage_data();
    void securityLevelReachesEraseAllPage();
    void securityLevelReachesRecordEraseConfirmation_data();
    void securityLevelReachesRecordEraseConfirmation();
    void iTunesTipShowsWarning();
    void exitCancelledDoesNothing();
    // These two stop the device threads for the rest of the process, so they run last.
    void exitConfirmedOpensSweepletAndStops();
    void languageChangeRestartsAfterShutdown();

private:
    // Writes the file in order, so an entry missing from the list is looked up after the one
    // before it.
    void writeLinkFile(const QList<Entry> &entries);
    void makeView();
    QStringList menuTexts() const;
    // Matches the whole text exactly and returns null when the Help menu has no such entry.
    QAction *action(const QString &text) const;
    struct ModalSeen
    {
        QString text; // the message of a message box
        // Whether the label's interaction flags let the mouse select the text, so the user can
        // copy an address.
        bool selectable = false;
        // Set only by the timer once it found and closed a dialog.
        bool closed = false;
    };
    // Triggers the Help menu entry text with a user queued for the modal dialog it opens: once the
    // dialog shows, what it says is noted in *seen and it is closed. False when there is no entry.
    bool triggerClosingModal(const QString &text, ModalSeen *seen);

    // Recreated in init and reset in cleanup, so each test starts with an empty program folder and
    // no link or level file left from earlier.
    std::unique_ptr<TestDirFixture> m_dir;
    // One window object for the whole run; init and cleanup prepare and tear down its view around
    // each test.
    PhoneWindow m_window;
    // Each address the URL opener was asked to open, in order.
    QList<QUrl> m_opened;
    // Each start the launcher was asked for; building the view already adds the crash reporter, so
    // tests that count later launches clear the list or look past index 0.
    QList<ProcessLauncher::Launch> m_launches;
    // A fresh double per test, never rewritten: a watcher thread may still read the one before.
    std::deque<ProcessControl::Double> m_doubles;
    // Points at the back of m_doubles; appending to a std::deque keeps the earlier elements where
    // they are, so a pointer still held to an older double stays valid.
    ProcessControl::Double *m_processes = nullptr;
};

void TestMenus::initTestCase()
{
    // Process-wide set-up of the window helper, done once before the first test.
    PhoneWindow::initTestCase();
}

void TestMenus::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_window.initWithoutWindow();
    m_opened.clear();
    m_launches.clear();
    // emplace_back on a deque does not move the doubles made for earlier tests.
    m_doubles.emplace_back();
    m_processes = &m_doubles.back();
    // The three hooks are re-pointed every test, since the lists were just cleared and the double
    // is new.
    UrlOpener::setCapture(&m_opened);
    ProcessLauncher::setCapture(&m_launches);
    ProcessControl::setDouble(m_processes);

    // The update service address leads nowhere, so no check leaves the machine.
    QFile conf(m_dir->appDir() + QStringLiteral("/orlix.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // LinkKey goes in as a decimal number; the password and token are the values the launch tests
    // expect back as arguments.
    const QByteArray text = "[General]\nLinkKey=" + QByteArray::number(testLinkKey)
        + "\nUpdateBaseUrl=http://127.0.0.1:1/verinfo?\nCrashReportPassword=" + password + "\nFeedbackToken=" + token
        + "\n";
    QCOMPARE(conf.write(text), qint64(text.size()));
}

void TestMenus::cleanup()
{
    // The window is torn down before the folder it used is removed.
    m_window.cleanup();
    m_dir.reset();
}

void TestMenus::writeLinkFile(const QList<Entry> &entries)
{
    // The link file sits in Resources one level above the program folder, not inside it.
    const QString folder = m_dir->appDir() + QStringLiteral("/../Resources/language/main");
    // mkpath also creates the missing parents; a QVERIFY in a helper returns only from the helper,
    // so the calling test carries on after the failure is recorded.
    QVERIFY(QDir().mkpath(folder));
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<links>\n<menu>\n";
    for (const Entry &entry : entries) {
        const QString link = entry.encipher ? encipher(entry.link) : entry.link;
        // Escaping keeps an & or < in an address from breaking the XML, e.g. a?x=1&y=2 is written
        // with &amp;.
        text += "<childMenu><k>" + entry.key.toUtf8() + "</k><e>" + QByteArray::number(entry.enabled) + "</e><l>"
            + link.toHtmlEscaped().toUtf8() + "</l></childMenu>\n";
    }
    text += "</menu>\n</links>\n";
    QFile file(folder + QStringLiteral("/English_URL.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
}

void TestMenus::makeView()
{
    m_window.build();
}

QStringList TestMenus::menuTexts() const
{
    QStringList texts;
    for (QAction *action : m_window->HelpMenu()->actions()) {
        // Separators become "|" so the expected list can show where the groups split.
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    return texts;
}

QAction *TestMenus::action(const QString &text) const
{
    for (QAction *action : m_window->HelpMenu()->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

bool TestMenus::triggerClosingModal(const QString &text, ModalSeen *seen)
{
    QAction *entry = action(text);
    if (!entry) {
        return false;
    }
    // Queued before trigger() because a modal dialog's exec does not return until the dialog
    // closes; the nested event loop runs this zero-delay timer while the dialog is up.
    QTimer::singleShot(0, this, [seen] {
        // No dialog: the entry opened none, and seen->closed tells the test so.
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) {
            return;
        }
        // Only a message box has its label read; other dialogs, such as About, are just closed.
        if (auto *box = qobject_cast<ZmMessageBox *>(dialog)) {
            auto *label = box->findChild<QLabel *>(QStringLiteral("label"));
            QVERIFY(label);
            seen->text = label->text();
            seen->selectable = label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
        }
        // Closing ends the dialog's exec, so entry->trigger() below returns to the caller.
        dialog->close();
        seen->closed = true;
    });
    entry->trigger();
    return true;
}

void TestMenus::menuEntriesFollowTheLinkFile_data()
{
    QTest::addColumn<bool>("haveFile");
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QStringList>("missing");

    // Without a file every entry is shown.
    QTest::newRow("no link file shows everything") << false << QList<Entry>{} << QStringList{};
    // Every keyed entry but Tutorial is switched on, so the next two rows differ only in
    // Tutorial's switch.
    const QList<Entry> rest{{"WriteProductReview", 1, "", false},
                            {"ContactUS", 1, "", false},
                            {"Facebook", 1, "", false},
                            {"Twitter", 1, "", false},
                            {"CheckNewVersion", 1, "", false}};
    // FAQ has no entry in this file and takes Tutorial's 0, so both User Guide and FAQ go.
    QTest::newRow("Tutorial off and no FAQ hides both")
        << true << (QList<Entry>{{"Tutorial", 0, "", false}} + rest) << QStringList{"User Guide", "FAQ"};
    QTest::newRow("Tutorial on and no FAQ shows both")
        << true << (QList<Entry>{{"Tutorial", 1, "", false}} + rest) << QStringList{};
    // One switch runs through all lookups: every later key the file lacks inherits the 0.
    QTest::newRow("Tutorial off alone hides every keyed entry")
        << true << QList<Entry>{{"Tutorial", 0, "", false}}
        << QStringList{"User Guide",       "FAQ", "Review", "Contact Support", "Corvane Facebook", "Corvane Twitter",
                       "Check for updates"};
    // Only the menu entry is hidden; startUpCheckArmedByLinkFile shows that 2 still arms the
    // start-up check.
    QTest::newRow("update switch 2 hides the menu entry")
        << true << QList<Entry>{{"CheckNewVersion", 2, "", false}} << QStringList{"Check for updates"};
    // The CheckNewVersion entry with 1 stops the carried 0, so only the two social entries go.
    QTest::newRow("Facebook off carries to a missing Twitter")
        << true << QList<Entry>{{"Facebook", 0, "", false}, {"CheckNewVersion", 1, "", false}}
        << QStringList{"Corvane Facebook", "Corvane Twitter"};
    // ContactUS's own 1 stops Review's 0 from carrying on, so the later entries stay.
    QTest::newRow("Review off, Contact on")
        << true << QList<Entry>{{"WriteProductReview", 0, "", false}, {"ContactUS", 1, "", false}}
        << QStringList{"Review"};
}

void TestMenus::menuEntriesFollowTheLinkFile()
{
    QFETCH(bool, haveFile);
    QFETCH(QList<Entry>, entries);
    QFETCH(QStringList, missing);
    if (haveFile) {
        writeLinkFile(entries);
    }
    makeView();

    // The full menu in order with separators as "|"; removeOne drops the first match only, and no
    // missing text appears twice.
    QStringList expected{"Feedback",
                         "User Guide",
                         "FAQ",
                         "Review",
                         "Contact Support",
                         "|",
                         "Corvane Facebook",
                         "Corvane Twitter",
                         "|",
                         "Set Security Level",
                         "Language",
                         "|",
                         "Check for updates",
                         "About",
                         "Exit"};
    for (const QString &text : missing) {
        expected.removeOne(text);
    }
    QCOMPARE(menuTexts(), expected);
}

void TestMenus::helpActionsOpenTheirAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<QString>("expected");

    // These rows still write a link file, one with no childMenu elements, so every entry falls
    // back to its default address.
    QTest::newRow("guide default") << "User Guide" << QList<Entry>{} << "https://www.corvane.com/brindle/guide/";
    QTest::newRow("FAQ default") << "FAQ" << QList<Entry>{} << "https://www.corvane.com/support/technical-faq/";
    QTest::newRow("review default") << "Review" << QList<Entry>{} << "https://www.corvane.com/brindle/reviews/";
    QTest::newRow("contact default") << "Contact Support" << QList<Entry>{} << "https://www.corvane.com/support/";
    QTest::newRow("facebook default") << "Corvane Facebook" << QList<Entry>{} << "https://www.facebook.com/corvane";
    QTest::newRow("twitter default") << "Corvane Twitter" << QList<Entry>{} << "https://twitter.com/corvane";
    QTest::newRow("FAQ enciphered link") << "FAQ" << QList<Entry>{{"FAQ", 1, "https://help.corvane.com/faq", true}}
                                         << "https://help.corvane.com/faq";
    // FAQ links are read as enciphered: plain text does not decipher into a web link and the
    // default is used, whereas Twitter, below, takes both plain and enciphered text.
    QTest::newRow("FAQ plain link is deciphered and rejected")
        << "FAQ" << QList<Entry>{{"FAQ", 1, "https://help.corvane.com/faq", false}}
        << "https://www.corvane.com/support/technical-faq/";
    QTest::newRow("twitter plain link opens unchanged")
        << "Corvane Twitter" << QList<Entry>{{"Twitter", 1, "https://x.com/corvane_plain", false}}
        << "https://x.com/corvane_plain";
    QTest::newRow("twitter enciphered link is deciphered")
        << "Corvane Twitter" << QList<Entry>{{"Twitter", 1, "https://x.com/corvane_hidden", true}}
        << "https://x.com/corvane_hidden";
    // Deciphering succeeds here, but a file: address is not accepted and the default is opened
    // instead.
    QTest::newRow("address that is no web link gives the default")
        << "Review" << QList<Entry>{{"WriteProductReview", 1, "file:///etc/corvane.com", true}}
        << "https://www.corvane.com/brindle/reviews/";
    // Neither an address nor enciphered text, so the default is opened.
    QTest::newRow("garbage link gives the default")
        << "Contact Support" << QList<Entry>{{"ContactUS", 1, "not-a-cipher", false}}
        << "https://www.corvane.com/support/";
}

void TestMenus::helpActionsOpenTheirAddress()
{
    QFETCH(QString, text);
    QFETCH(QList<Entry>, entries);
    QFETCH(QString, expected);
    writeLinkFile(entries);
    makeView();

    QAction *entry = action(text);
    QVERIFY(entry);
    entry->trigger();
    // Exactly one address may be opened; none, or a second one, fails the comparison.
    QCOMPARE(m_opened, QList<QUrl>{QUrl(expected)});
}

void TestMenus::crashReporterAndFeedbackStartWithTheirArguments()
{
    makeView();
    const QString self = QCoreApplication::applicationFilePath();
    // The crash reporter starts while the view is built, before any menu entry is used.
    QCOMPARE(m_launches.size(), 1);
    QCOMPARE(m_launches[0].program, m_dir->appDir() + QStringLiteral("/crashReport"));
    QCOMPARE(m_launches[0].arguments,
             (QStringList{"support@corvane.com", self, " ", "orlix@corvane.com", QString::fromLatin1(password)}));

    action(QStringLiteral("Feedback"))->trigger();
    QCOMPARE(m_launches.size(), 2);
    QCOMPARE(m_launches[1].program, m_dir->appDir() + QStringLiteral("/Feedback"));
    // The third argument is an empty string here, whereas the crash reporter gets a single space
    // in that place.
    QCOMPARE(
        m_launches[1].arguments,
        (QStringList{"orlix@corvane.com", self, QString(), "support@corvane.com", QString::fromLatin1(token), "1"}));
}

void TestMenus::failedOpenIsReported_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<bool>("program");
    QTest::addColumn<QString>("detail"); // the address or the program's path, relative to the test folder

    QTest::newRow("guide without a browser")
        << "User Guide" << QList<Entry>{} << false << "https://www.corvane.com/brindle/guide/";
    QTest::newRow("stored plain link without a browser")
        << "Corvane Twitter" << QList<Entry>{{"Twitter", 1, "https://x.com/corvane_plain", false}} << false
        << "https://x.com/corvane_plain";
    QTest::newRow("feedback program missing") << "Feedback" << QList<Entry>{} << true << "/Feedback";
}

// A menu entry whose browser or program cannot be started says so in a box that shows the address
// (or the program's path) as text the user can select and copy.
void TestMenus::failedOpenIsReported()
{
    QFETCH(QString, text);
    QFETCH(QList<Entry>, entries);
    QFETCH(bool, program);
    QFETCH(QString, detail);
    writeLinkFile(entries);
    makeView();
    // Drops the crash reporter's launch from the build, so the checks below see only what the
    // entry did.
    m_launches.clear();
    if (program) {
        // Only the next launch fails; the box shows the program's full path, so the folder is put
        // in front of the detail.
        ProcessLauncher::failNext();
        detail.prepend(m_dir->appDir());
    } else {
        UrlOpener::failNext();
    }
    ModalSeen seen;
    QVERIFY(triggerClosingModal(text, &seen));

    QVERIFY(seen.closed);
    // The detail stands at the very end of the message, after a blank line.
    QVERIFY2(seen.text.endsWith(QLatin1String("\n\n") + detail), qPrintable(seen.text));
    QVERIFY(seen.text.contains(program ? QStringLiteral("Feedback could not be opened")
                                       : QStringLiteral("could not be opened in a web browser")));
    QVERIFY(seen.selectable);
    // A failed attempt is recorded neither as opened nor as launched.
    QVERIFY(m_opened.isEmpty());
    QVERIFY(m_launches.isEmpty());

    // The hook served one request: the next one opens without a word.
    action(text)->trigger();
    // The sum covers both kinds of row, since an entry either opens an address or launches a
    // program.
    QCOMPARE(m_opened.size() + m_launches.size(), 1);
}

// With the update service out of reach, the dialog opened from the menu says so; asking again
// brings the same dialog forward, and closing it frees it.
void TestMenus::offlineUpdateCheckSaysSoInOneDialog()
{
    makeView();
    // Shown and exposed first, so the update dialog opened as a child of the window can be shown
    // as well.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.view()));
    QAction *check = action(QStringLiteral("Check for updates"));
    QVERIFY(check && check->isEnabled());
    check->trigger();
    // The QPointer becomes null when the dialog is deleted, which the skip click below waits for.
    QPointer<AutoUpdate> dialog = m_window->findChild<AutoUpdate *>();
    QVERIFY(dialog);
    auto *line = dialog->findChild<QLabel *>(QStringLiteral("label_what_new_text"));
    QVERIFY(line);
    const QString failed = QStringLiteral(
        "Unable to check for updates. Please check your network connection and try again.");
    // Allows up to 30 seconds for the failed reply from the unreachable address written in init.
    QTRY_COMPARE_WITH_TIMEOUT(line->text(), failed, 30000);
    saveScreenIfAsked(dialog, QStringLiteral("update-offline.png"));

    check->trigger();
    QCOMPARE(m_window->findChildren<AutoUpdate *>().size(), 1);
    QCOMPARE(m_window->findChild<AutoUpdate *>(), dialog.data());
    QVERIFY(dialog->isVisible());

    auto *skip = dialog->findChild<QPushButton *>(QStringLiteral("pushButton_skip"));
    QVERIFY(skip && skip->isEnabled());
    QTest::mouseClick(skip, Qt::LeftButton);
    // QTRY_VERIFY runs the event loop while it waits, so a deletion posted to the loop can take
    // place.
    QTRY_VERIFY(dialog.isNull());

    // With the old dialog gone, the entry creates a new one.
    check->trigger();
    QCOMPARE(m_window->findChildren<AutoUpdate *>().size(), 1);
    QVERIFY(m_window->findChild<AutoUpdate *>()->isVisible());
}

void TestMenus::menuDialogsAreFreedWhenClosed_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("about box") << "About";
    QTest::newRow("language dialog") << "Language";
}

void TestMenus::menuDialogsAreFreedWhenClosed()
{
    QFETCH(QString, text);
    makeView();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.view()));
    ModalSeen seen;
    // Both dialogs are modal, so the queued close is what lets trigger() return.
    QVERIFY(triggerClosingModal(text, &seen));

    QVERIFY(seen.closed);
    // Both types are checked in every row; the one not opened was never created, so only the one
    // opened can fail here.
    QVERIFY(!m_window->findChild<CAbout *>());
    QVERIFY(!m_window->findChild<LanguageSelectView *>());
}

void TestMenus::updateReplyOpensDialogOnlyForNewerVersion_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("dialog");

    QTest::newRow("same version") << 0 << "6.0.3.2" << false;
    QTest::newRow("older version") << 0 << "6.0.2.9" << false;
    QTest::newRow("next patch") << 0 << "6.0.4.0" << true;
    QTest::newRow("next major") << 0 << "7.0.0.0" << true;
    // Numbers, not characters: 10 comes after 3.
    QTest::newRow("two-digit part") << 0 << "6.0.10.0" << true;
    QTest::newRow("empty reply") << 0 << "" << false;
    // An error page served with status 200 is no version, hence no update.
    QTest::newRow("HTML error page") << 0 << "<html><head><title>Error</title></head><body>Gateway</body></html>"
                                     << false;
    QTest::newRow("version with a letter") << 0 << "6.0.3.2b" << false;
    // Only reply type 0 carries a version; type 1 opens nothing, even with a far higher number.
    QTest::newRow("other reply type") << 1 << "9.0.0.0" << false;
}

void TestMenus::updateReplyOpensDialogOnlyForNewerVersion()
{
    QFETCH(int, type);
    QFETCH(QString, info);
    QFETCH(bool, dialog);
    // Switch 0 keeps the start-up check from arming, so no query of the window's own can add a
    // dialog during the test.
    writeLinkFile({{"CheckNewVersion", 0, "", false}});
    makeView();

    // Calls the reply slot directly with the type and text instead of going through the network.
    m_window->SlotCheckUpdate(type, info);
    const QList<AutoUpdate *> dialogs = m_window->findChildren<AutoUpdate *>();
    QCOMPARE(dialogs.size(), dialog ? 1 : 0);
    // Closes each dialog shown so none is left for later tests.
    for (AutoUpdate *shown : dialogs) {
        shown->close();
    }
}

void TestMenus::startUpCheckArmedByLinkFile_data()
{
    QTest::addColumn<bool>("haveFile");
    QTest::addColumn<int>("enabled");
    QTest::addColumn<bool>("armed");

    // Without a file the check is wanted; only switch 0 turns it off.
    QTest::newRow("no link file") << false << 0 << true;
    QTest::newRow("switch 0") << true << 0 << false;
    QTest::newRow("switch 1") << true << 1 << true;
    QTest::newRow("switch 2") << true << 2 << true;
}

void TestMenus::startUpCheckArmedByLinkFile()
{
    QFETCH(bool, haveFile);
    QFETCH(int, enabled);
    QFETCH(bool, armed);
    if (haveFile) {
        writeLinkFile({{"CheckNewVersion", enabled, "", false}});
    }
    // Decided from the link file alone, before any view exists.
    QCOMPARE(MainView::IsStartUpCheckWanted(), armed);
    if (armed) {
        makeView();
        // The query object appears once the delayed check has run.
        QTRY_VERIFY(m_window->findChild<libAutoUpdate *>());
    }
}

void TestMenus::securityLevelFromMenu_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("file");

    // answer is the dialog's scripted choice and level what MainView::s_iSetLevel holds
    // afterwards: 0 is high, 2 low, and -1 cancels.
    QTest::newRow("high") << 0 << 0 << QByteArray("0");
    QTest::newRow("low") << 2 << 2 << QByteArray("2");
    // The Erase All Data page creates the file holding "1" when the window is built.
    QTest::newRow("cancel keeps medium") << -1 << 1 << QByteArray("1");
}

void TestMenus::securityLevelFromMenu()
{
    QFETCH(int, answer);
    QFETCH(int, level);
    QFETCH(QByteArray, file);
    makeView();
    // Set before the trigger, since the dialog is both opened and ended inside the menu slot.
    SafeLevelSettingDialog::SetNextAnswer(answer);
    action(QStringLiteral("Set Security Level"))->trigger();

    QCOMPARE(MainView::s_iSetLevel, level);
    // The level file holds the level as a single digit and nothing more.
    QFile levelFile(LevelFile::Path());
    QVERIFY(levelFile.open(QIODevice::ReadOnly));
    QCOMPARE(levelFile.readAll(), file);
    // The dialog lived only while the menu slot ran.
    QVERIFY(!m_window->findChild<SafeLevelSettingDialog *>());
}

void TestMenus::securityLevelReachesEraseAllPage_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("passes");
    // passes is expected in both the safe level and the passes left: high (0) gives 2 on the Erase
    // All tab, while another tab leaves the page at 1, its medium level.
    QTest::newRow("Erase All Data, confirmation page") << int(eEraseAllDataModel) << 1 << 2;
    QTest::newRow("Erase All Data, start page") << int(eEraseAllDataModel) << 0 << 2;
    QTest::newRow("another tab") << int(eEraseDeletedDataModel) << 0 << 1;
}

// While the Erase All Data tab is current, a level chosen from the menu reaches its confirmation
// page at once, whichever page of the tab shows; with another tab current the page keeps its level.
void TestMenus::securityLevelReachesEraseAllPage()
{
    QFETCH(int, model);
    QFETCH(int, page);
    QFETCH(int, passes);
    makeView();
    ZmEraseAllDataModel *eraseAll = ZmEraseAllDataModel::GetInstance();
    // The confirmation page must already exist after the build; the level is pushed into this
    // page.
    QVERIFY(eraseAll && eraseAll->m_pEraseAllDataSafe);
    m_window->SwitchModel(model);
    eraseAll->SetSwitchPage(page);
    // 0 is high, which the page turns into 2 passes.
    SafeLevelSettingDialog::SetNextAnswer(0);
    action(QStringLiteral("Set Security Level"))->trigger();

    QCOMPARE(MainView::s_iSetLevel, 0);
    QCOMPARE(eraseAll->m_pEraseAllDataSafe->m_nSafeLevel, passes);
    QCOMPARE(eraseAll->m_pEraseAllDataSafe->m_nFillPassesLeft, passes);
}

void TestMenus::securityLevelReachesRecordEraseConfirmation_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("shown"); // what each feature's page shows, models 2, 3, 4
    QTest::newRow("Erase Deleted Files") << int(eEraseDeletedDataModel) << QStringLiteral("High Medium Medium");
    QTest::newRow("Erase Private Data") << int(eErasePrivateDataModel) << QStringLiteral("Medium High Medium");
    QTest::newRow("Erase Private Fragments") << int(eEraseFragmentDataModel) << QStringLiteral("Medium Medium High");
    QTest::newRow("Erase All Data") << int(eEraseAllDataModel) << QStringLiteral("Medium Medium Medium");
}

// A level chosen from the menu reaches the confirmation page of the current erase tab at once; the
// other features' pages take it when they are next shown.
void TestMenus::securityLevelReachesRecordEraseConfirmation()
{
    QFETCH(int, current);
    QFETCH(QString, shown);
    makeView();
    // Pages made by the test and hung on each model's pEraseSafeConfirm, which is the page a level
    // from the menu is pushed to.
    const QList<EraseSafeConfirm *> pages{
        new EraseSafeConfirm(eEraseDeletedDataModel, ZmEraseDeletedFilesModel::GetInstance()),
        new EraseSafeConfirm(eErasePrivateDataModel, ZmErasePrivateDataModel::GetInstance()),
        new EraseSafeConfirm(eEraseFragmentDataModel, ZmEraseFragmentDataModel::GetInstance())};
    ZmEraseDeletedFilesModel::GetInstance()->pEraseSafeConfirm = pages.at(0);
    ZmErasePrivateDataModel::GetInstance()->pEraseSafeConfirm = pages.at(1);
    ZmEraseFragmentDataModel::GetInstance()->pEraseSafeConfirm = pages.at(2);
    m_window->SwitchModel(current);
    SafeLevelSettingDialog::SetNextAnswer(0);
    action(QStringLiteral("Set Security Level"))->trigger();

    QStringList levels;
    for (EraseSafeConfirm *page : pages) {
        const QString link = page->findChild<QLabel *>(QStringLiteral("label_level_link"))->text();
        for (const char *name : {"High", "Medium", "Low"}) {
            // A level counts as shown when its name stands alone between > and <, as it does in
            // the label's rich-text link.
            if (link.contains(QStringLiteral(">%1<").arg(QLatin1String(name)))) {
                levels << QLatin1String(name);
            }
        }
    }
    // One name per page in model order 2, 3, 4; a page showing none, or two, changes the joined
    // string.
    QCOMPARE(levels.join(QLatin1Char(' ')), shown);
}

void TestMenus::iTunesTipShowsWarning()
{
    makeView();
    // The OK answer is queued for the next box; the returned list holds every box shown while the
    // signal ran, here exactly one.
    const QList<ModalScript::Shown> shown = answerNextBox(
        ZmMessageBox::eOK, [&] { emit CTaskCallback::GetInstance()->signalsiTunesClose(); });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text,
             QString("Don't start iTunes and sync files when running the program to avoid data overwriting."));
    QCOMPARE(shown[0].title, QString("Corvane Orlix"));
    QCOMPARE(shown[0].buttons, int(ZmMessageBox::eOK));
}

void TestMenus::exitCancelledDoesNothing()
{
    makeView();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.view()));
    // Clears the crash reporter's launch, so the empty check below shows that cancelling launched
    // nothing.
    m_launches.clear();
    const QList<ModalScript::Shown> shown = answerNextBox(ZmMessageBox::eCancel,
                                                          [&] { action(QStringLiteral("Exit"))->trigger(); });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QString("Are you sure you want to exit the program?"));
    QCOMPARE(shown[0].buttons, int(ZmMessageBox::eOK | ZmMessageBox::eCancel));
    QVERIFY(m_window->isVisible());
    QVERIFY(m_launches.isEmpty());
    // Cancelling stops no process either.
    QVERIFY(m_processes->stoppedPids.isEmpty());
}

void TestMenus::exitConfirmedOpensSweepletAndStops()
{
    makeView();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.view()));
    // The answer is set before SlotClose, so the confirmation is answered OK the moment it shows.
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    m_window->SlotClose();

    // Index 0 is the crash reporter started by the build, index 1 what the exit started.
    QCOMPARE(m_launches.size(), 2);
    QCOMPARE(m_launches[1].program, m_dir->appDir() + QStringLiteral("/Sweeplet"));
    QVERIFY(m_launches[1].arguments.isEmpty());
    // The crash reporter (the first launch) is stopped by its own id, not by name.
    QCOMPARE(m_processes->stoppedPids, QList<qint64>{ProcessLauncher::capturedPidBase});
    QVERIFY(m_processes->stoppedNames.isEmpty());
    QVERIFY(!m_window->isVisible());
}

void TestMenus::languageChangeRestartsAfterShutdown()
{
    makeView();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.view()));
    m_window->SlotLanguageChange();

    // Shutdown stops the crash reporter by its id before the program restarts itself.
    QCOMPARE(m_processes->stoppedPids, QList<qint64>{ProcessLauncher::capturedPidBase});
    QCOMPARE(m_launches.size(), 2);
    // The restart launches the running test executable itself, with no arguments.
    QCOMPARE(m_launches[1].program, QCoreApplication::applicationFilePath());
    QVERIFY(m_launches[1].arguments.isEmpty());
    // Unlike Exit, this path shows no confirmation box.
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
