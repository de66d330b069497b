/*
 * Start-up and shutdown steps of the application. A fixed locale table maps system locale names to
 * language keys. ChooseLanguage turns the stored key, the locale and the ".qm" files present into
 * one file name, and the loader reads the stored key from the language plist, stores the choice
 * back when needed and installs the app's translator. The key that loader produces is what
 * LoadQtTranslator matches against the same table to find Qt's own catalogue. InitSkinDefaults
 * fills gSkin and ties the export tasks' backup folder to it, and EndProgram stops the leftover
 * threads and leaves through _exit when one will not end.
 */
#include "StartUp.h"

#include "Controller/Task.h"
#include "Global_Class/StopGroup.h"
#include "MainView.h"
#include "Photos/ImageItemLoader.h"
#include "Platform/AppPaths.h"
#include "Platform/PListFormat.h"
#include "Plistparser/PListSerializer.h"
#include "UI_Framework/CSkin.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <cstdio>

#include <unistd.h>

// Holds nine rows, matching the header's extern. Lookups walk it in order and the first match
// wins.
const LocaleLanguage LocaleLanguageTable[9] = {
    {"en_GB", "English"},  {"zh_CN", "Chinese"},    {"es_ES", "Spanish"}, {"it_IT", "Italian"}, {"fr_FR", "French"},
    {"ja_JP", "Japanese"}, {"pt_PT", "Portuguese"}, {"nl_NL", "Dutch"},   {"de_DE", "German"},
};

QByteArray FindLocaleLanguage(const QByteArray &locale)
{
    for (const LocaleLanguage &row : LocaleLanguageTable) {
        // The comparison is exact: "de_DE" matches, while "de_AT" or "de" returns empty.
        if (locale == row.locale) {
            return QByteArray(row.language);
        }
    }
    return {};
}

bool IsCurrent4kScreen(int desktopWidth, int desktopHeight, int devicePixelRatio)
{
    const int side = desktopWidth > desktopHeight ? desktopWidth : desktopHeight;
    // For example, 2560 x 1440 at ratio 1 gives 2560, which is true; 1920 x 1080 at ratio 2 gives
    // 3840, which is true; 1440 x 900 at ratio 1 is false. The product is taken in 64 bits so it
    // cannot overflow int.
    return qint64(side) * devicePixelRatio > 2500;
}

LanguageChoice ChooseLanguage(const QString &storedKey, const QByteArray &systemLocale, const QStringList &qmFileNames)
{
    const QString english = QStringLiteral("English.qm");
    LanguageChoice choice;
    // An empty stored key counts as unset. The locale "fr_FR" gives "French.qm" with writeBack,
    // and an unknown locale gives "English.qm".
    if (storedKey.isEmpty()) {
        const QByteArray language = FindLocaleLanguage(systemLocale);
        choice.fileName = language.isEmpty() ? english : QString::fromUtf8(language) + QStringLiteral(".qm");
        choice.writeBack = true;
    } else {
        choice.fileName = storedKey + QStringLiteral(".qm");
    }
    // The check is case-sensitive, so "german.qm" on disk does not match "German.qm", and the
    // choice falls back to English and is stored.
    if (!qmFileNames.contains(choice.fileName, Qt::CaseSensitive)) {
        choice.fileName = english;
        choice.writeBack = true;
    }
    // baseName stops at the first dot: "German.qm" becomes "German".
    choice.key = QFileInfo(choice.fileName).baseName();
    return choice;
}

void LoadAppTranslator(QTranslator *translator, QApplication *app, QString *language)
{
    LoadAppTranslatorForLocale(translator, app, language, QLocale::system().name().toUtf8());
}

void LoadAppTranslatorForLocale(QTranslator *translator, QApplication *app, QString *language,
                                const QByteArray &systemLocale)
{
    // app is only checked for null; the translator is installed on the application instance
    // through QCoreApplication.
    if (!app || !translator) {
        return;
    }
    QString stored;
    const QString plist = PListSerializer::LanguagePListPath();
    // A missing plist leaves stored empty, so the locale decides.
    if (QFileInfo::exists(plist)) {
        const QSettings settings(plist, PListFormat::format());
        stored = settings.value(QStringLiteral("CurrentLanguage")).toString();
    }
    const QString appDir = AppPaths::appDir();
    // entryList returns bare file names, which is the form ChooseLanguage compares against.
    const QStringList present = QDir(appDir).entryList({QStringLiteral("*.qm")}, QDir::AllEntries, QDir::NoSort);
    const LanguageChoice choice = ChooseLanguage(stored, systemLocale, present);
    if (choice.writeBack) {
        const QVariantMap map{{QStringLiteral("CurrentLanguage"), choice.key}};
        // A failed write is only logged; the choice still applies for this run.
        if (!PListSerializer::WriteLanguageToPList(map)) {
            qWarning() << "the language choice could not be stored; it is made again at the next start";
        }
    }
    if (language) {
        *language = choice.key;
    }
    if (!translator->load(appDir + QLatin1Char('/') + choice.fileName, QString(), QString(), QString())) {
        qDebug() << "translation not loaded:" << choice.fileName;
    }
    QCoreApplication::installTranslator(translator);
}

bool LoadQtTranslator(QTranslator *translator, const QString &language)
{
    // Qt's source texts are English: a start-up in English reads no further file.
    if (!translator || language == QLatin1String("English")) {
        return false;
    }
    // The key is matched against the language column, and the row's locale names Qt's file, so
    // "German" asks for "qtbase_de_DE". A key with no row returns false.
    for (const LocaleLanguage &row : LocaleLanguageTable) {
        if (language != QLatin1String(row.language)) {
            continue;
        }
        // "qtbase_de_DE" falls back to "qtbase_de.qm", the name Qt's translations have.
        const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        if (!translator->load(QStringLiteral("qtbase_") + QLatin1String(row.locale), folder)) {
            qDebug() << "Qt's translation not loaded for" << language << "from" << folder;
            return false;
        }
        // The result is whatever installTranslator reports.
        return QCoreApplication::installTranslator(translator);
    }
    return false;
}

void InitSkinDefaults()
{
    gSkin.SetFontName(QStringLiteral("Avenir"));
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    gSkin.SetImagePathEx(QStringLiteral(":/Resources_2k/"));
    gSkin.SetBackupPath(AppPaths::fromMacHome(QStringLiteral("/Library/Application Support/corvane/backup/")));
    gSkin.SetTempFilePath(AppPaths::fromMacHome(QStringLiteral("/Library/Application Support/corvane/temp/")));
    // Exported photos and backed-up files go to the skin's backup folder, which the export pages set.
    COneKeyClearTask::SetBackupPathSource([] { return gSkin.GetBackupPath(); });
}

int EndProgram(int result)
{
    // Collects the program's leftover threads, so one call can stop them all within one time
    // bound.
    StopGroup threads;
    MainView::AddProgramThreads(threads);
    // A photo grid that went with a decode in hand left its loader to end on its own; it was asked
    // to stop then, and is waited for here.
    threads.add(
        QStringLiteral("photo decoders"), [] {}, &ImageItemLoader::waitForLeftLoaders);
    // A normal return needs both conditions: stop reports success within the bound, and no lock
    // poller was left running.
    if (threads.stop(kEndProgramWaitMs) && !MainView::LockPollerLeftRunning()) {
        return result;
    }
    qWarning() << "a thread still runs at the end of the program: it ends without its teardown";
    // The settings files and the cleaned-size history are written and synced where they change
    // (a write cut short keeps the old file); what may still wait in a buffer is the diagnostics.
    std::fflush(nullptr);
    // _exit runs no atexit handlers and no static destructors.
    _exit(result);
}
