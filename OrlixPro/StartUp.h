#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QApplication;
class QTranslator;

// One row of the table that maps a system locale name to a language key.
struct LocaleLanguage
{
    const char *locale;
    const char *language;
};

// The nine locales whose language has its own translation key, in lookup order.
extern const LocaleLanguage LocaleLanguageTable[9];

// The language key of the first row whose locale name equals locale byte for byte; empty when no
// row does.
QByteArray FindLocaleLanguage(const QByteArray &locale);

// True when the larger side of the virtual desktop times the device pixel ratio exceeds 2500: the
// screen then gets the double-size images.
bool IsCurrent4kScreen(int desktopWidth, int desktopHeight, int devicePixelRatio);

// The translation the loader installs and whether its key must be stored as "CurrentLanguage".
struct LanguageChoice
{
    QString fileName; // "German.qm"
    QString key;      // the file's base name, "German"
    bool writeBack = false;
};

// Chooses the translation file from the stored key (empty when unset), the system locale name and
// the ".qm" files present in the application folder. A stored key wins; without one the locale
// table decides and the result is stored; a file that is not present falls back to "English.qm",
// which is stored too, so the next start does not look for the missing file again.
LanguageChoice ChooseLanguage(const QString &storedKey, const QByteArray &systemLocale, const QStringList &qmFileNames);

// Chooses the language (the stored "CurrentLanguage", else the system locale, else English), loads
// and installs translator from the application folder, and stores the chosen key in *language.
// Does nothing when app is null. A failed load leaves the source texts, which are English.
void LoadAppTranslator(QTranslator *translator, QApplication *app, QString *language);
// The same with a given system locale name (e.g. "de_DE").
void LoadAppTranslatorForLocale(QTranslator *translator, QApplication *app, QString *language,
                                const QByteArray &systemLocale);

// Loads and installs Qt's own translation for the language key (e.g. "German") from Qt's
// translations folder: the dialogs Qt draws itself, such as the folder dialog, then show their
// labels, buttons and column names in that language. False for English, whose texts are Qt's own,
// for a key without a locale, and when Qt's file does not load (the dialogs then stay in English).
bool LoadQtTranslator(QTranslator *translator, const QString &language);

// Start-up values of the skin: font family, image roots, backup and temporary folders; the export
// tasks take their folder from the skin from then on.
void InitSkinDefaults();

// How long the end of the program waits, all together, for the threads that outlive the window.
const int kEndProgramWaitMs = 3000;

// The end of the program once its event loop has returned and its window is gone, as main ends:
// every thread that outlives the window is asked to stop, and all are waited for within one bound
// of kEndProgramWaitMs: the device threads, the downloads and the photo decoders that a grid left
// running when it went. When all have ended, returns result and the program tears down as usual.
// When one still runs (in practice the task worker inside a device job that does not answer, which
// is left running so that quitting never hangs on the device, a lock poller a window left, or a
// decode that outlasts the bound), the process ends here with result and without its teardown:
// the application object and the static objects that the teardown would destroy are what that
// thread may still reach.
int EndProgram(int result);
