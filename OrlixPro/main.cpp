#include "Global_Class/AppGlobals.h"
#include "MainView.h"
#include "Platform/AppPaths.h"
#include "StartUp.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include <QApplication>
#include <QScreen>
#include <QTranslator>

#include <memory>

int main(int argc, char *argv[])
{
    // No widget of ours draws with OpenGL: plain raster windows spare the first window the wait for
    // the OpenGL libraries, which Qt loads for every widget window otherwise.
    QApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("OrlixPro"));
    AppPaths::moveLegacyAppDataDir();
    InstallFontSubstitutions();

    // The whole virtual desktop (all screens together) against the default screen's pixel ratio.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    const int ratio = screen ? int(screen->devicePixelRatio()) : 1;
    if (IsCurrent4kScreen(desktop.width(), desktop.height(), ratio)) {
        g_bIsCurrent4k = true;
    }

    QTranslator translator;
    LoadAppTranslator(&translator, &app, &g_sAppLanguage);
    QTranslator qtTranslator;
    LoadQtTranslator(&qtTranslator, g_sAppLanguage);
    InitSkinDefaults();

    auto window = std::make_unique<MainView>();
    if (screen) {
        // Only the size of the available area counts, not its origin.
        const QRect available = screen->availableGeometry();
        window->move((available.width() - window->width()) / 2, (available.height() - window->height()) / 2);
    }
    window->show();
    const int result = QApplication::exec();

    window.reset();
    // Device work stops before the program ends, all threads within one bound. A thread still
    // running after it (the task worker inside a device job that does not answer) would run on into
    // the teardown of the application and the static objects: the program then ends at once with
    // its result, without that teardown.
    return EndProgram(result);
}
