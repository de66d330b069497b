#include "UI_Framework/FontSubstitution.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setApplicationName(QStringLiteral("OrlixPro"));
    InstallFontSubstitutions();

    QLabel window(QStringLiteral("OrlixPro"));
    window.setWindowTitle(QStringLiteral("OrlixPro"));
    window.setAlignment(Qt::AlignCenter);
    window.resize(960, 640);
    window.show();
    return QApplication::exec();
}
