// The Erase All Data confirmation page on its own: the typed word, the two confirmation boxes and
// what Continue starts, the level read from the Level file, the level link and the page's show and
// hide hooks.

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "Controller/Controller.h"
#include "EraseAllData/EraseAllDataView.h"
#include "EraseAllData/LevelFile.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "Global_Class/AppGlobals.h"
#include "MainView.h"
#include "MainWindowTabs.h"
#include "MessageBoxAnswer.h"
#include "PhoneWindow.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"
#include "WorkerMessages.h"

#include "PageHost.h"

#include <SimControl.h>

#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

// Translates only the confirmation word, as a translated interface would.
class WordTranslator : public QTranslator
{
public:
    // Answers only for the word "delete" in EraseAllDataView's context. Every other text gets an
    // empty string, which Qt treats as having no translation, so it stays in English.
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "EraseAllDataView") == 0 && qstrcmp(sourceText, "delete") == 0) {
            return QStringLiteral("löschen");
        }
        return QString();
    }
    // The translator loads no file, so it is marked as not empty to keep Qt from treating it as an
    // empty translator.
    bool isEmpty() const override { return false; }
};

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    // A file that cannot be read gives a marker instead of an empty array, so it cannot pass for
    // the "empty" row's expected content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestEraseAllConfirm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedWord_data();
    void typedWord();
    void translatedWord_data();
    void translatedWord();
    void continueOrCancel_data();
    void continueOrCancel();
    void levelFromFile_data();
    void levelFromFile();
    void levelLink_data();
    void levelLink();
    void levelCaptionAndLinkApart();
    void showAndHide();
    void returnDoesNothing();
    void homeGoesToStart();
    void buttonFonts_data();
    void buttonFonts();
    void screenshots_data();
    void screenshots();

private:
    int backupsStarted() const;
    QLineEdit *field() const { return child<QLineEdit>(m_page, "lineEdit"); }
    QString linkText() const { return labelText(m_page, "label_level_link"); }
    void clickErase() { QTest::mouseClick(child<ZmCustomNOButton>(m_page, "pushButton_erase"), Qt::LeftButton); }

    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    std::unique_ptr<PageHost> m_host;
    // Tests reach the page through this pointer, but m_host owns it and deletes it.
    EraseAllDataView *m_page = nullptr; // owned by m_host
};

void TestEraseAllConfirm::initTestCase()
{
    WorkerMessages::install();
    SetUpTestSkin();
}

void TestEraseAllConfirm::init()
{
    // A new test directory for each test, so the Level file and other state from one test never
    // reach the next.
    m_dir = std::make_unique<TestDirFixture>();
    m_window.init();
    m_page = new EraseAllDataView;
    m_page->initView();
    m_host = std::make_unique<PageHost>(m_page);
    m_host->show();
    // The page must be on screen before tests check visibility, focus or label positions.
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

void TestEraseAllConfirm::cleanup()
{
    // Teardown runs in the reverse order of init: page and host first, then the window, and the
    // directory last.
    m_host.reset();
    m_window.cleanup();
    m_dir.reset();
}

int TestEraseAllConfirm::backupsStarted() const
{
    const std::vector<std::string> started = SimControl::startedJobs();
    // Matches "ackup" so that job names with "Backup" or "backup" both count.
    return int(std::count_if(started.begin(), started.end(),
                             [](const std::string &job) { return job.find("ackup") != std::string::npos; }));
}

void TestEraseAllConfirm::typedWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("lower") << QStringLiteral("delete") << true;
    QTest::newRow("capital") << QStringLiteral("Delete") << true;
    // Surrounding blanks are trimmed and case is ignored, but a blank inside the word makes it
    // wrong (next row).
    QTest::newRow("upper, blanks around") << QStringLiteral(" DELETE ") << true;
    QTest::newRow("blank inside") << QStringLiteral("de lete") << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("other word") << QStringLiteral("erase") << false;
}

// A wrong word shows only the "Attention" box, whose OK empties the field; the right word, in any
// case and with blanks around it, leads to the confirmation box.
void TestEraseAllConfirm::typedWord()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QSignalSpy erase(m_page, &EraseAllDataView::onErase);
    QTest::keyClicks(field(), typed);
    // The confirmation box is answered No, so the test checks that box appears without starting an
    // erase. The Attention box is answered with its only button, OK.
    const QList<ModalScript::Shown> shown = answerNextBox(accepted ? ZmMessageBox::eNo : ZmMessageBox::eOK,
                                                          [&] { clickErase(); });
    QCOMPARE(shown.size(), 1);
    if (accepted) {
        QCOMPARE(shown[0].buttons, ZmMessageBox::eYes | ZmMessageBox::eNo);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("This will completely erase all data")));
        // Answering No leaves the typed word in the field.
        QCOMPARE(field()->text(), typed);
    } else {
        QCOMPARE(shown[0].title, QStringLiteral("Attention"));
        QCOMPARE(shown[0].buttons, int(ZmMessageBox::eOK));
        QCOMPARE(shown[0].text, QStringLiteral("Sorry, the input is not correct. Please type \"delete\" again."));
        QCOMPARE(field()->text(), QString());
    }
    QCOMPARE(erase.count(), 0);
}

void TestEraseAllConfirm::translatedWord_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the translation") << QStringLiteral("löschen") << true;
    QTest::newRow("the translation in capitals, blanks around") << QStringLiteral(" LÖSCHEN ") << true;
    QTest::newRow("the English word") << QStringLiteral("delete") << true;
    QTest::newRow("the English word, capital") << QStringLiteral("Delete") << true;
    // The umlaut must match; the letter without it does not count.
    QTest::newRow("the translation without its umlaut") << QStringLiteral("loschen") << false;
    QTest::newRow("another word") << QStringLiteral("erase") << false;
}

// In a translated interface the translation of the word is accepted, and so is the English word,
// which every keyboard can type.
void TestEraseAllConfirm::translatedWord()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    WordTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // As a German keyboard types it (the test keyboard has no lower-case umlaut).
    field()->insert(typed);
    ZmMessageBox::SetNextAnswer(accepted ? ZmMessageBox::eNo : ZmMessageBox::eOK);
    clickErase();
    // Removed right after the click so the translator cannot leak into other tests; the recorded
    // dialogs are read afterwards.
    QCoreApplication::removeTranslator(&translator);

    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    QCOMPARE(shown.size(), 1);
    if (accepted) {
        QCOMPARE(shown[0].buttons, ZmMessageBox::eYes | ZmMessageBox::eNo);
        QVERIFY(shown[0].text.startsWith(QStringLiteral("This will completely erase all data")));
    } else {
        QCOMPARE(shown[0].title, QStringLiteral("Attention"));
        QCOMPARE(shown[0].buttons, int(ZmMessageBox::eOK));
    }
}

void TestEraseAllConfirm::continueOrCancel_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Continue") << int(ZmMessageBox::eYes);
    QTest::newRow("Cancel") << int(ZmMessageBox::eNo);
    // 0 stands for a box closed without pressing either button.
    QTest::newRow("closed") << 0;
}

// Continue locks the other tabs, queues the backup of the connected device, moves the stack on to
// page 2 and empties the field; anything else leaves all of that alone.
void TestEraseAllConfirm::continueOrCancel()
{
    QFETCH(int, answer);
    SimControl::attach(0);
    // The attached device must finish loading in its default feature, with all tabs enabled,
    // before the test switches features. Otherwise the later "tabs enabled" checks would test
    // loading instead of the page.
    QTRY_COMPARE(m_window->GetCurrentModelIndex(), int(eOneKeyClearModel));
    QTRY_VERIFY(allTabsEnabled(m_window.view()));
    // The page belongs to the feature the window shows.
    m_window->SwitchModel(eEraseAllDataModel);
    // Clears jobs started by attaching, so only a backup started by the click is counted.
    SimControl::clearStartedJobs();
    QSignalSpy erase(m_page, &EraseAllDataView::onErase);

    QTest::keyClicks(field(), QStringLiteral("delete"));
    ZmMessageBox::SetNextAnswer(answer);
    clickErase();

    const bool go = answer == ZmMessageBox::eYes;
    QCOMPARE(erase.count(), go ? 1 : 0);
    if (go) {
        // The signal carries the stack page to move to, here 2.
        QCOMPARE(erase.at(0).at(0).toInt(), 2);
        QVERIFY(!allTabsEnabled(m_window.view()));
        QCOMPARE(field()->text(), QString());
        // The backup is queued, so the count is polled until it arrives.
        QTRY_COMPARE(backupsStarted(), 1);
    } else {
        QVERIFY(allTabsEnabled(m_window.view()));
        QCOMPARE(field()->text(), QStringLiteral("delete"));
        // Lets any queued backup start, so the zero below shows none was queued.
        QCoreApplication::processEvents();
        QCOMPARE(backupsStarted(), 0);
    }
}

void TestEraseAllConfirm::levelFromFile_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("passes");
    // Worked rows: "2" gives Low with 0 passes, "0" gives High with 2, "1" and "5" give Medium
    // with 1. An empty or non-numeric file acts like "0". A missing file gives Medium with 1 and
    // is created holding "1".
    QTest::newRow("missing") << false << QByteArray() << QStringLiteral("Medium") << 1;
    QTest::newRow("2") << true << QByteArray("2") << QStringLiteral("Low") << 0;
    QTest::newRow("0") << true << QByteArray("0") << QStringLiteral("High") << 2;
    QTest::newRow("1") << true << QByteArray("1") << QStringLiteral("Medium") << 1;
    QTest::newRow("5") << true << QByteArray("5") << QStringLiteral("Medium") << 1;
    QTest::newRow("empty") << true << QByteArray() << QStringLiteral("High") << 2;
    QTest::newRow("letters") << true << QByteArray("abc") << QStringLiteral("High") << 2;
}

// initView shows the level of the Level file, creating it with "1" when there is none, and never
// rewrites a file that exists.
void TestEraseAllConfirm::levelFromFile()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    QFETCH(int, passes);
    // The page built in init already created the file, so it is removed before each row sets up
    // its own.
    QFile::remove(LevelFile::Path());
    if (exists) {
        QFile file(LevelFile::Path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A new page here makes initView read the file this row just wrote.
    EraseAllDataView page;
    page.initView();
    QVERIFY2(labelText(&page, "label_level_link").contains(QStringLiteral(">%1<").arg(shown)),
             qPrintable(labelText(&page, "label_level_link")));
    QCOMPARE(page.m_nSafeLevel, passes);
    QCOMPARE(page.m_nFillPassesLeft, passes);
    QCOMPARE(fileContent(LevelFile::Path()), exists ? content : QByteArray("1"));
}

// "Security Level:" and the level's link read as two words, with a gap between them.
void TestEraseAllConfirm::levelCaptionAndLinkApart()
{
    auto *caption = child<QLabel>(m_page, "label_level");
    auto *link = child<QLabel>(m_page, "label_level_link");
    QTRY_VERIFY(caption->isVisible() && link->isVisible());
    // Measured from where the caption's text ends, not from the label's edge, since the label may
    // be wider than its text.
    const int captionEnd = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
    QVERIFY2(link->x() - captionEnd >= 3, qPrintable(QStringLiteral("gap %1 px").arg(link->x() - captionEnd)));
}

void TestEraseAllConfirm::levelLink_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("passes");
    QTest::newRow("Low") << 2 << QStringLiteral("Low") << 0;
    QTest::newRow("High") << 0 << QStringLiteral("High") << 2;
    // -1 cancels the dialog, so the level stays Medium, read from the "1" file created by init's
    // page.
    QTest::newRow("Cancel") << -1 << QStringLiteral("Medium") << 1;
}

// The link opens the level dialog; the level chosen there shows at once, a Cancel changes nothing.
void TestEraseAllConfirm::levelLink()
{
    QFETCH(int, answer);
    QFETCH(QString, shown);
    QFETCH(int, passes);
    SafeLevelSettingDialog::SetNextAnswer(answer);
    // Emits the link's signal directly, so the test does not depend on where the link text is
    // drawn.
    emit child<QLabel>(m_page, "label_level_link")->linkActivated(QStringLiteral("level"));

    const QList<ModalScript::Shown> dialogs = ModalScript::ShownDialogs();
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0].dialog, QStringLiteral("SafeLevelSettingDialog"));
    QVERIFY2(linkText().contains(QStringLiteral(">%1<").arg(shown)), qPrintable(linkText()));
    QCOMPARE(m_page->m_nSafeLevel, passes);
    QCOMPARE(m_page->m_nFillPassesLeft, passes);
}

// Coming to the page shows the program's current level and an empty field with the focus; leaving
// it empties the field.
void TestEraseAllConfirm::showAndHide()
{
    QTest::keyClicks(field(), QStringLiteral("delete"));
    // The hide hook is called directly, as the stack would call it when leaving the page.
    m_page->InitHideEventData();
    QCOMPARE(field()->text(), QString());
    QVERIFY(!field()->isVisible());

    // Level 0 should show as High with 2 passes, matching the "0" row of levelFromFile.
    MainView::s_iSetLevel = 0;
    // The window must be active, or the field cannot take the focus checked below.
    m_host->activateWindow();
    m_page->InitShowEventData();
    QVERIFY(field()->isVisible());
    QTRY_VERIFY(field()->hasFocus());
    QVERIFY(linkText().contains(QStringLiteral(">High<")));
    QCOMPARE(m_page->m_nSafeLevel, 2);
}

// Only the Erase Now button checks the word: Return in the field shows no box and starts nothing.
void TestEraseAllConfirm::returnDoesNothing()
{
    QSignalSpy erase(m_page, &EraseAllDataView::onErase);
    QTest::keyClicks(field(), QStringLiteral("delete"));
    QTest::keyClick(field(), Qt::Key_Return);
    QCOMPARE(ModalScript::ShownDialogs().size(), 0);
    QCOMPARE(erase.count(), 0);
    QCOMPARE(field()->text(), QStringLiteral("delete"));
}

void TestEraseAllConfirm::homeGoesToStart()
{
    QSignalSpy home(m_page, &EraseAllDataView::onBackHome);
    QTest::mouseClick(child<ZmCustomNOButton>(m_page, "pushButton_home"), Qt::LeftButton);
    QCOMPARE(home.count(), 1);
    QCOMPARE(home.at(0).at(0).toInt(), 0);
}

void TestEraseAllConfirm::buttonFonts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("pixels");
    QTest::newRow("French") << QStringLiteral("French") << 14;
    QTest::newRow("English") << QStringLiteral("English") << 15;
    // Only "French" spelled exactly like this gets the smaller font; other spellings get the
    // default 15 pixels.
    QTest::newRow("french, other case") << QStringLiteral("french") << 15;
}

void TestEraseAllConfirm::buttonFonts()
{
    QFETCH(QString, language);
    QFETCH(int, pixels);
    // initView reads the global language, so it is set only while the page is built and restored
    // right after.
    const QString saved = g_sAppLanguage;
    g_sAppLanguage = language;
    EraseAllDataView page;
    page.initView();
    g_sAppLanguage = saved;
    for (const char *name : {"pushButton_home", "pushButton_erase"}) {
        QCOMPARE(child<ZmCustomNOButton>(&page, name)->font().pixelSize(), pixels);
    }
}

void TestEraseAllConfirm::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("English");
    QTest::newRow("German") << QStringLiteral("German");
}

void TestEraseAllConfirm::screenshots()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (language == QLatin1String("German")) {
        // Loads the German translation built next to the program's binaries; the row fails if that
        // file is missing.
        QVERIFY(translator.load(QStringLiteral(ORLIX_BIN_DIR "/German.qm")));
        QCoreApplication::installTranslator(&translator);
    }
    auto *page = new EraseAllDataView;
    page->initView();
    PageHost host(page);
    // The page's texts were set by initView while the translator was installed, so removing it now
    // does not change them.
    QCoreApplication::removeTranslator(&translator);
    QTest::keyClicks(child<QLineEdit>(page, "lineEdit"), QStringLiteral("delete"));
    // The language is lower-cased in the file name, as in erase_all_confirm_page_german.png.
    host.ShowAndSave(QStringLiteral("erase_all_confirm_page_%1.png").arg(language.toLower()));
    QVERIFY(QTest::qWaitForWindowExposed(&host));
}

// Needs a full application object because the tests create and show widgets.
QTEST_MAIN(TestEraseAllConfirm)
#include "tst_eraseallconfirm.moc"
