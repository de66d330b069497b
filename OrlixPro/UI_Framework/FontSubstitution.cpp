#include "FontSubstitution.h"

#include <QFont>
#include <QStringList>

void InstallFontSubstitutions()
{
    const QStringList families{"Avenir", "Segoe UI", "Lucida Grande", "Tahoma"};
    for (const QString &family : families) {
        QFont::insertSubstitution(family, QStringLiteral("DejaVu Sans"));
    }
}
