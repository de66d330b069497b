/*
 * Checks the start-up helpers: as plain functions where they are pure, and against a temporary
 * program folder where they read or write files. The screen rule, the locale table and the
 * language choice are driven from data rows. The app and Qt translator loaders get a translator
 * that lives only inside a block, and a text checked after the block shows it was removed again
 * with it. The first slot builds a real MainView and reads the process's own memory map to see
 * when image plugins are loaded, which is why it must run first. The last slot checks the skin's
 * default paths and that the clear task follows the skin's backup folder.
 */
#include "StartUp.h"

#include "MainView.h"

#include "Controller/Task.h"
#include "Global_Class/AppGlobals.h"
#include "Platform/PListFormat.h"
#include "Plistparser/PListSerializer.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QSettings>
#include <QTest>
#include <QTranslator>

// Start-up decisions: the high-density screen rule, the locale table, the choice of the
// translation, and the translations shipped beside the executable.
class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    // First: it needs a process that has read no picture yet.
    void firstWindowReadsNoPictureBeforeShown();
    void screenRule_data();
    void screenRule();
    void localeTable_data();
    void localeTable();
    void chooseLanguage_data();
    void chooseLanguage();
    void shippedLanguagesHaveTranslations();
    void germanTranslationTranslatesWindowTexts();
    void loadTranslator_data();
    void loadTranslator();
    void loadTranslatorWithoutApplication();
    void loadQtTranslator_data();
    void loadQtTranslator();
    void skinDefaults();
};

namespace {

// On Linux, /proc/self/maps lists every file mapped into the process, so a path containing
// /imageformats/ means a Qt image plugin has been loaded; if the file cannot be opened the answer
// is false.
bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

// Reading the first picture of the process loads every image plugin; the first window is shown
// before that, and what it put off (the animation, the title strip's picture, the window icon,
// the menu bar) is there once the event loop runs.
void TestStartUp::firstWindowReadsNoPictureBeforeShown()
{
    // Folder, font substitutions and skin defaults are set up as at start-up, none of them reading
    // a picture.
    TestDirFixture dir;
    InstallFontSubstitutions();
    InitSkinDefaults();
    // Fails if anything earlier in the process already read a picture.
    QVERIFY(!ImagePluginLoaded());
    {
        MainView window;
        window.show();
        // show() by itself still loads no picture; what the window puts off comes after this
        // point.
        QVERIFY(!ImagePluginLoaded());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *animation = window.findChild<QLabel *>(QStringLiteral("label_img"));
        QVERIFY(animation);
        // QTRY_VERIFY runs the event loop, which is when the put-off animation is set.
        QTRY_VERIFY(animation->movie());
        QVERIFY(animation->movie()->isValid());
        QCOMPARE(animation->movie()->state(), QMovie::Running);
        QVERIFY(!window.windowIcon().isNull());
        QMenuBar *bar = nullptr;
        // The menu bar is a top-level widget of its own, not a child of the window; the last one
        // found is kept.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *candidate = qobject_cast<QMenuBar *>(widget)) {
                bar = candidate;
            }
        }
        QVERIFY(bar);
        // The bar carries the Help menu and nothing else.
        QCOMPARE(bar->actions(), QList<QAction *>{window.HelpMenu()->menuAction()});
        const QImage title = window.findChild<QWidget *>(QStringLiteral("widgetTitle"))->grab().toImage();
        const QImage picture(gSkin.GetImagePath() + QStringLiteral("title_bg_white.png"));
        QVERIFY(!picture.isNull());
        // The picture's bottom line, which the widget's own white would not show.
        QCOMPARE(picture.height(), title.height());
        QCOMPARE(title.pixelColor(title.width() / 2, title.height() - 1),
                 picture.pixelColor(picture.width() / 2, picture.height() - 1));
    }
    // By now the pictures the window read have pulled in the plugins.
    QVERIFY(ImagePluginLoaded());
}

void TestStartUp::screenRule_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("is4k");

    // Every row fits one rule: the larger side times the ratio must be strictly above 2500, e.g.
    // 1280*2=2560 passes while 1250*2=2500 does not.
    QTest::newRow("1280x800 at ratio 2 exceeds 2500") << 1280 << 800 << 2 << true;
    QTest::newRow("2500x1000 at ratio 1 is exactly 2500") << 2500 << 1000 << 1 << false;
    QTest::newRow("2501 wide at ratio 1") << 2501 << 1000 << 1 << true;
    QTest::newRow("portrait 1000x2600 counts the height") << 1000 << 2600 << 1 << true;
    QTest::newRow("two 1920x1080 screens side by side") << 3840 << 1080 << 1 << true;
    QTest::newRow("single 1920x1080 screen") << 1920 << 1080 << 1 << false;
    QTest::newRow("1250x700 at ratio 2 is exactly 2500") << 1250 << 700 << 2 << false;
    QTest::newRow("empty desktop") << 0 << 0 << 1 << false;
}

void TestStartUp::screenRule()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, ratio);
    QFETCH(bool, is4k);
    QCOMPARE(IsCurrent4kScreen(width, height, ratio), is4k);
}

void TestStartUp::localeTable_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QByteArray>("language");

    QTest::newRow("en_GB") << QByteArray("en_GB") << QByteArray("English");
    QTest::newRow("zh_CN") << QByteArray("zh_CN") << QByteArray("Chinese");
    QTest::newRow("es_ES") << QByteArray("es_ES") << QByteArray("Spanish");
    QTest::newRow("it_IT") << QByteArray("it_IT") << QByteArray("Italian");
    QTest::newRow("fr_FR") << QByteArray("fr_FR") << QByteArray("French");
    QTest::newRow("ja_JP") << QByteArray("ja_JP") << QByteArray("Japanese");
    QTest::newRow("pt_PT") << QByteArray("pt_PT") << QByteArray("Portuguese");
    QTest::newRow("nl_NL") << QByteArray("nl_NL") << QByteArray("Dutch");
    QTest::newRow("de_DE") << QByteArray("de_DE") << QByteArray("German");
    // Only the listed exact names map; another region of a listed language, a bare language, a
    // different case, C or empty give an empty result.
    QTest::newRow("en_US has no row") << QByteArray("en_US") << QByteArray();
    QTest::newRow("zh_TW has no row") << QByteArray("zh_TW") << QByteArray();
    QTest::newRow("pt_BR has no row") << QByteArray("pt_BR") << QByteArray();
    QTest::newRow("case differs") << QByteArray("DE_de") << QByteArray();
    QTest::newRow("language only") << QByteArray("de") << QByteArray();
    QTest::newRow("C locale") << QByteArray("C") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestStartUp::localeTable()
{
    QFETCH(QByteArray, locale);
    QFETCH(QByteArray, language);
    QCOMPARE(FindLocaleLanguage(locale), language);
}

void TestStartUp::chooseLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("writeBack");

    // present is the list of translation files found; fileName, key and writeBack are the expected
    // choice.
    const QStringList both{"English.qm", "German.qm"};
    const QStringList many{"English.qm", "German.qm", "French.qm", "Chinese.qm"};

    // An unset key takes the locale's language when that file is present and English otherwise,
    // and is always marked to be written.
    QTest::newRow("unset, en_US: English written") << QString() << QByteArray("en_US") << both << "English.qm"
                                                   << "English" << true;
    QTest::newRow("unset, zh_TW: English written") << QString() << QByteArray("zh_TW") << many << "English.qm"
                                                   << "English" << true;
    QTest::newRow("unset, pt_BR: English written") << QString() << QByteArray("pt_BR") << many << "English.qm"
                                                   << "English" << true;
    QTest::newRow("unset, de_DE with German.qm: German written")
        << QString() << QByteArray("de_DE") << both << "German.qm"
        << "German" << true;
    QTest::newRow("unset, fr_FR without French.qm: English written")
        << QString() << QByteArray("fr_FR") << both << "English.qm"
        << "English" << true;
    // A stored key whose file is present wins over the locale and is not written again.
    QTest::newRow("stored French with French.qm: nothing written")
        << "French" << QByteArray("de_DE") << many << "French.qm"
        << "French" << false;
    QTest::newRow("stored German wins over the locale") << "German" << QByteArray("zh_CN") << many << "German.qm"
                                                        << "German" << false;
    // The key must match the file name exactly: german does not find German.qm.
    QTest::newRow("stored german in lower case: English written back")
        << "german" << QByteArray("de_DE") << both << "English.qm"
        << "English" << true;
    QTest::newRow("stored key without its file: English written back")
        << "Dutch" << QByteArray("nl_NL") << both << "English.qm"
        << "English" << true;
    // A key with a path part is refused and replaced by English.
    QTest::newRow("stored path-like key never leaves the folder")
        << "../German" << QByteArray("de_DE") << both << "English.qm"
        << "English" << true;
    QTest::newRow("stored English: nothing written") << "English" << QByteArray("de_DE") << both << "English.qm"
                                                     << "English" << false;
    // English is named even when no file exists, so the caller always gets a name.
    QTest::newRow("no translations at all: English named anyway")
        << QString() << QByteArray("de_DE") << QStringList() << "English.qm"
        << "English" << true;
}

void TestStartUp::chooseLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, locale);
    QFETCH(QStringList, present);
    QFETCH(QString, fileName);
    QFETCH(QString, key);
    QFETCH(bool, writeBack);

    const LanguageChoice choice = ChooseLanguage(stored, locale, present);
    QCOMPARE(choice.fileName, fileName);
    QCOMPARE(choice.key, key);
    QCOMPARE(choice.writeBack, writeBack);
}

// Every language the dialog offers has its translation beside the executable, and English, the
// fallback, is always among them.
void TestStartUp::shippedLanguagesHaveTranslations()
{
    // ORLIX_BIN_DIR is a path handed to the compiler, where the shipped translations and
    // language.ini lie.
    const QString bin = QStringLiteral(ORLIX_BIN_DIR);
    QSettings ini(bin + QStringLiteral("/language.ini"), QSettings::IniFormat);
    // Read as UTF-8 so non-ASCII display names come back intact.
    ini.setIniCodec("UTF8");
    QCOMPARE(ini.status(), QSettings::NoError);
    ini.beginGroup(QStringLiteral("Language"));
    const QStringList keys = ini.childKeys();
    QVERIFY(keys.contains(QStringLiteral("English")));
    // English plus at least one other language.
    QVERIFY(keys.size() >= 2);
    for (const QString &key : keys) {
        QVERIFY2(QFile::exists(bin + QLatin1Char('/') + key + QStringLiteral(".qm")), qPrintable(key));
        QVERIFY2(!ini.value(key).toString().isEmpty(), qPrintable(key));
    }
    // The other direction: every .qm there has a key, so no translation ships that the dialog
    // cannot offer.
    const QStringList qmFiles = QDir(bin).entryList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QString &qm : qmFiles) {
        QVERIFY2(keys.contains(QFileInfo(qm).baseName()), qPrintable(qm));
    }
}

void TestStartUp::germanTranslationTranslatesWindowTexts()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(ORLIX_BIN_DIR "/German.qm")));
    // The German text keeps a line break, splitting the label over two lines.
    QCOMPARE(translator.translate("MainView", "Erase All Data"), QStringLiteral("Alle Daten\nlöschen"));
    QCOMPARE(translator.translate("MainView", "Warning"), QStringLiteral("Warnung"));
}

void TestStartUp::loadTranslator_data()
{
    QTest::addColumn<QString>("storedKey");
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QStringList>("shipped");
    QTest::addColumn<QString>("language");
    // storedAfter is the CurrentLanguage value afterwards; a +kept suffix means the Kept entry
    // must survive, i.e. the file was not rewritten.
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("warning");

    const QStringList both{"English.qm", "German.qm"};
    const QString english = QStringLiteral("Warning");
    const QString german = QStringLiteral("Warnung");
    QTest::newRow("unset, en_US: English, stored") << QString() << QByteArray("en_US") << both << "English"
                                                   << "English" << english;
    QTest::newRow("unset, de_DE with German.qm: German, stored") << QString() << QByteArray("de_DE") << both << "German"
                                                                 << "German" << german;
    QTest::newRow("unset, de_DE without German.qm: English, stored")
        << QString() << QByteArray("de_DE") << QStringList{"English.qm"} << "English"
        << "English" << english;
    // Locale C has no row in the table, so only the stored key can pick German here.
    QTest::newRow("stored German: installed, the file is not rewritten")
        << "German" << QByteArray("C") << both << "German"
        << "German+kept" << german;
    QTest::newRow("stored german in lower case: English written back")
        << "german" << QByteArray("de_DE") << both << "English"
        << "English" << english;
    QTest::newRow("stored French without French.qm: English written back")
        << "French" << QByteArray("fr_FR") << both << "English"
        << "English" << english;
    // An empty string is not null, so a property list is written, but its empty key is handled
    // like none at all.
    QTest::newRow("stored empty value: treated as unset") << "" << QByteArray("de_DE") << both << "German"
                                                          << "German" << german;
}

// The whole loader against the property list and the translations in a temporary program folder.
void TestStartUp::loadTranslator()
{
    QFETCH(QString, storedKey);
    QFETCH(QByteArray, locale);
    QFETCH(QStringList, shipped);
    QFETCH(QString, language);
    QFETCH(QString, storedAfter);
    QFETCH(QString, warning);

    TestDirFixture dir;
    // Only the listed translations are copied, so a missing German.qm is tested by leaving it out.
    for (const QString &qm : shipped) {
        QVERIFY(QFile::copy(QStringLiteral(ORLIX_BIN_DIR "/") + qm, dir.appDir() + QLatin1Char('/') + qm));
    }
    const QString plist = PListSerializer::LanguagePListPath();
    // A null key means no property list is written at all.
    if (!storedKey.isNull()) {
        // A second entry shows whether the loader rewrote the file (it writes one entry only).
        QVERIFY(PListSerializer::WriteLanguageToPList(
            QVariantMap{{QStringLiteral("CurrentLanguage"), storedKey}, {QStringLiteral("Kept"), true}}));
    }

    // A sentinel that stays put unless the loader sets the chosen language.
    QString chosen = QStringLiteral("unchanged");
    {
        QTranslator translator;
        // The translator is installed on qApp; destroying it at the end of the block removes it,
        // which the check after the block relies on.
        LoadAppTranslatorForLocale(&translator, qApp, &chosen, locale);
        QCOMPARE(chosen, language);
        QCOMPARE(QCoreApplication::translate("MainView", "Warning"), warning);
    }
    QCOMPARE(QCoreApplication::translate("MainView", "Warning"), QStringLiteral("Warning"));

    const QSettings settings(plist, PListFormat::format());
    QCOMPARE(settings.status(), QSettings::NoError);
    const bool kept = storedAfter.endsWith(QLatin1String("+kept"));
    // section() cuts the suffix off, so German+kept is compared as German.
    QCOMPARE(settings.value(QStringLiteral("CurrentLanguage")).toString(), storedAfter.section(QLatin1Char('+'), 0, 0));
    QCOMPARE(settings.contains(QStringLiteral("Kept")), kept);
}

void TestStartUp::loadTranslatorWithoutApplication()
{
    TestDirFixture dir;
    QString chosen = QStringLiteral("unchanged");
    QTranslator translator;
    // With a null application the loader chooses nothing and creates no property list.
    LoadAppTranslatorForLocale(&translator, nullptr, &chosen, QByteArray("de_DE"));
    QCOMPARE(chosen, QStringLiteral("unchanged"));
    QVERIFY(!QFile::exists(PListSerializer::LanguagePListPath()));
}

void TestStartUp::loadQtTranslator_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("lookIn");
    QTest::newRow("English: Qt's own texts, no file") << "English" << false << "Look in:";
    QTest::newRow("German: Qt's German") << "German" << true << "Suchen in:";
    // A key with no locale Qt knows loads nothing, and Qt's built-in English stays.
    QTest::newRow("a key without a locale") << "Klingon" << false << "Look in:";
}

// The texts of the dialogs Qt draws follow the chosen language, from Qt's own translation.
void TestStartUp::loadQtTranslator()
{
    QFETCH(QString, language);
    QFETCH(bool, installed);
    QFETCH(QString, lookIn);
    {
        QTranslator translator;
        QCOMPARE(LoadQtTranslator(&translator, language), installed);
        // A translator that loaded nothing is empty.
        QCOMPARE(translator.isEmpty(), !installed);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
    }
    // Once the block ends the translator is gone and Qt's English returns.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
}

void TestStartUp::skinDefaults()
{
    TestDirFixture dir;
    InitSkinDefaults();
    // true picks the 4K resource folder, false the _2k one.
    QCOMPARE(gSkin.GetImagePathIf4k(true), QStringLiteral(":/Resources/"));
    QCOMPARE(gSkin.GetImagePathIf4k(false), QStringLiteral(":/Resources_2k/"));
    QCOMPARE(gSkin.GetFontStyle(CSkin::eFont14).family(), QStringLiteral("Avenir"));
    // Backup and temp paths lie under the fixture's folder and end in a slash.
    QCOMPARE(gSkin.GetBackupPath(), dir.path() + QStringLiteral("/data/corvane/backup/"));
    QCOMPARE(gSkin.GetTempFilePath(), dir.path() + QStringLiteral("/data/corvane/temp/"));
    // The folders are made when they are first needed, not at start-up.
    QVERIFY(!QFile::exists(gSkin.GetBackupPath()));
    // The export tasks write where the skin's backup folder points, also after an export page moved it.
    QCOMPARE(COneKeyClearTask::BackupPath(), gSkin.GetBackupPath());
    // Moving the skin's backup folder moves the task's with it.
    gSkin.SetBackupPath(dir.filePath(QStringLiteral("chosen/")));
    QCOMPARE(COneKeyClearTask::BackupPath(), dir.filePath(QStringLiteral("chosen/")));
    // Clears the task's path source so it points at nothing once this test ends.
    COneKeyClearTask::SetBackupPathSource(nullptr);
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
