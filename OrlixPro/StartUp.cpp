#include "StartUp.h"

#include <QFileInfo>

const LocaleLanguage LocaleLanguageTable[9] = {
    {"en_GB", "English"},
    {"zh_CN", "Chinese"},
    {"es_ES", "Spanish"},
    {"it_IT", "Italian"},
    {"fr_FR", "French"},
    {"ja_JP", "Japanese"},
    {"pt_PT", "Portuguese"},
    {"nl_NL", "Dutch"},
    {"de_DE", "German"},
};

QByteArray FindLocaleLanguage(const QByteArray &locale)
{
    for (const LocaleLanguage &row : LocaleLanguageTable) {
        if (locale == row.locale) {
            return QByteArray(row.language);
        }
    }
    return {};
}

bool IsCurrent4kScreen(int desktopWidth, int desktopHeight, int devicePixelRatio)
{
    const int side = desktopWidth > desktopHeight ? desktopWidth : desktopHeight;
    return qint64(side) * devicePixelRatio > 2500;
}

LanguageChoice ChooseLanguage(const QString &storedKey, const QByteArray &systemLocale,
                              const QStringList &qmFileNames)
{
    const QString english = QStringLiteral("English.qm");
    LanguageChoice choice;
    if (storedKey.isEmpty()) {
        const QByteArray language = FindLocaleLanguage(systemLocale);
        choice.fileName = language.isEmpty() ? english : QString::fromUtf8(language) + QStringLiteral(".qm");
        choice.writeBack = true;
    } else {
        choice.fileName = storedKey + QStringLiteral(".qm");
    }
    if (!qmFileNames.contains(choice.fileName, Qt::CaseSensitive)) {
        choice.fileName = english;
        choice.writeBack = true;
    }
    choice.key = QFileInfo(choice.fileName).baseName();
    return choice;
}
