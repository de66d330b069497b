#include "StartUp.h"
#include "Global_Class/AppGlobals.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QLabel>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("OrlixPro"));
    InstallFontSubstitutions();

    QDesktopWidget *desktop = QApplication::desktop();
    const QWidget *screen = desktop->screen(-1);
    if (IsCurrent4kScreen(desktop->width(), desktop->height(), screen ? screen->devicePixelRatio() : 1)) {
        g_bIsCurrent4k = true;
    }

    QTranslator translator;
    LoadAppTranslator(&translator, &app, &g_sAppLanguage);
    InitSkinDefaults();

    QLabel window(QStringLiteral("OrlixPro"));
    window.setWindowTitle(QStringLiteral("OrlixPro"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(960, 640);
    window.show();
    return QApplication::exec();
}
