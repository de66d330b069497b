#include "AppPaths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

const char appDirVariable[] = "ORLIX_APP_DIR";
const char preferencesPrefix[] = "Library/Preferences/";
const char applicationSupportPrefix[] = "Library/Application Support/";
const char makerFolder[] = "corvane";
// The maker folder's spelling before it was made lower case everywhere.
const char legacyMakerFolder[] = "Corvane";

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

// Moves the entries of from into to, folder by folder, where to has no entry of that name; what
// cannot move stays in from. Removes from when it ends up empty. True when from is gone.
bool mergeWithoutOverwriting(const QString &from, const QString &to)
{
    if (!QFileInfo::exists(to)) {
        return QDir().mkpath(QFileInfo(to).absolutePath()) && QDir().rename(from, to);
    }
    if (!QFileInfo(from).isDir() || QFileInfo(from).isSymLink() || !QFileInfo(to).isDir()) {
        return false;
    }
    const QDir source(from);
    const QStringList names = source.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        mergeWithoutOverwriting(source.filePath(name), QDir(to).filePath(name));
    }
    return QDir().rmdir(from);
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

QString AppPaths::makerDataDir()
{
    return joinPath(dataHome(), QLatin1String(makerFolder));
}

QString AppPaths::appDataDir()
{
    return joinPath(makerDataDir(), QCoreApplication::applicationName());
}

bool AppPaths::ensureParentDir(const QString &filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    return QDir().mkpath(folder);
}

void AppPaths::moveLegacyAppDataDir()
{
    const QString legacyMaker = joinPath(dataHome(), QLatin1String(legacyMakerFolder));
    const QString legacy = joinPath(legacyMaker, QCoreApplication::applicationName());
    // Compared by the resolved names as well: on a file system that ignores case both spellings
    // name one folder, and there is nothing to move.
    if (QCoreApplication::applicationName().isEmpty() || !QFileInfo(legacy).isDir()
        || QFileInfo(legacy).canonicalFilePath() == QFileInfo(appDataDir()).canonicalFilePath()) {
        return;
    }
    if (!mergeWithoutOverwriting(legacy, appDataDir())) {
        qWarning() << "AppPaths: files kept in" << legacy << "because newer copies exist in" << appDataDir();
        return;
    }
    // The old maker folder goes only when nothing else is left in it.
    QDir().rmdir(legacyMaker);
}
