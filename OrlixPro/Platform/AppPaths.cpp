#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const char appDirVariable[] = "ORLIX_APP_DIR";
const char preferencesPrefix[] = "Library/Preferences/";
const char applicationSupportPrefix[] = "Library/Application Support/";

// An XDG base folder: the variable's value when it is an absolute path, otherwise the default
// below the home folder (the XDG rule: relative values are ignored).
QString xdgHome(const char *variable, const QString &homeRelativeDefault)
{
    const QString value = QFile::decodeName(qgetenv(variable));
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) {
        return QDir::cleanPath(value);
    }
    return QDir::homePath() + QLatin1Char('/') + homeRelativeDefault;
}

QString joinPath(const QString &folder, const QString &relative)
{
    if (relative.isEmpty()) {
        return folder;
    }
    return folder + QLatin1Char('/') + relative;
}

} // namespace

QString AppPaths::appDir()
{
    const QString overridden = QFile::decodeName(qgetenv(appDirVariable));
    if (!overridden.isEmpty()) {
        return QDir::cleanPath(QDir(overridden).absolutePath());
    }
    return QCoreApplication::applicationDirPath();
}

QString AppPaths::besideExecutable(const QString &relative)
{
    return joinPath(appDir(), relative);
}

QString AppPaths::configHome()
{
    return xdgHome("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString AppPaths::dataHome()
{
    return xdgHome("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString AppPaths::fromMacHome(const QString &homeRelative)
{
    QString relative = homeRelative;
    while (relative.startsWith(QLatin1Char('/'))) {
        relative.remove(0, 1);
    }
    if (relative.startsWith(QLatin1String(preferencesPrefix))) {
        return joinPath(configHome(), relative.mid(int(qstrlen(preferencesPrefix))));
    }
    if (relative.startsWith(QLatin1String(applicationSupportPrefix))) {
        return joinPath(dataHome(), relative.mid(int(qstrlen(applicationSupportPrefix))));
    }
    return joinPath(QDir::homePath(), relative);
}

QString AppPaths::preferencesFile(const QString &fileName)
{
    return joinPath(configHome(), fileName);
}

QString AppPaths::appDataDir()
{
    QString path = dataHome();
    if (!QCoreApplication::organizationName().isEmpty()) {
        path += QLatin1Char('/') + QCoreApplication::organizationName();
    }
    if (!QCoreApplication::applicationName().isEmpty()) {
        path += QLatin1Char('/') + QCoreApplication::applicationName();
    }
    return path;
}

bool AppPaths::ensureParentDir(const QString &filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    return QDir().mkpath(folder);
}
