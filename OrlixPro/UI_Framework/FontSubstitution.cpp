/*
 * Maps four families named by the screens onto one Linux family through Qt's global font
 * substitution table.
 */
#include "FontSubstitution.h"

#include <QFont>
#include <QStringList>

QString SubstituteFontFamily()
{
    return QStringLiteral("Liberation Sans");
}

void InstallFontSubstitutions()
{
    const QStringList families{"Avenir", "Segoe UI", "Lucida Grande", "Tahoma"};
    for (const QString &family : families) {
        QFont::insertSubstitution(family, SubstituteFontFamily());
    }
}
