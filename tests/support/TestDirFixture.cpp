/*
 * Gives each test case its own temporary folder holding bin, config and data, and points
 * ORLIX_APP_DIR and the XDG config and data homes into it. The constructor saves the environment's
 * earlier values before overriding them, and the destructor puts each one back or removes it.
 * setHome moves HOME inside the folder on request, and copyFixture places files from the build's
 * test data folder there.
 */
#include "TestDirFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef ORLIX_TEST_DATA_DIR
// Lets the file build when the build defines no test data folder.
#define ORLIX_TEST_DATA_DIR ""
#endif

namespace {

// qgetenv gives a null array for an unset variable but an empty one for a variable set to nothing,
// so a null saved value means the variable was unset and is removed rather than set empty.
void restoreEnv(const char *name, const QByteArray &value)
{
    if (value.isNull()) {
        qunsetenv(name);
    } else {
        qputenv(name, value);
    }
}

} // namespace

// The saved values are read in the initialiser list, before the body overrides them; HOME is saved
// too, though only setHome changes it, so the destructor restores it whatever the test did.
TestDirFixture::TestDirFixture()
    : m_dir(std::make_unique<QTemporaryDir>())
    , m_savedAppDir(qgetenv("ORLIX_APP_DIR"))
    , m_savedConfigHome(qgetenv("XDG_CONFIG_HOME"))
    , m_savedDataHome(qgetenv("XDG_DATA_HOME"))
    , m_savedHome(qgetenv("HOME"))
{
    QStandardPaths::setTestModeEnabled(true);
    QDir root(m_dir->path());
    root.mkpath(QStringLiteral("bin"));
    root.mkpath(QStringLiteral("config"));
    root.mkpath(QStringLiteral("data"));
    // appDir reads m_dir, which the initialiser list has already made.
    qputenv("ORLIX_APP_DIR", QFile::encodeName(appDir()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
}

TestDirFixture::~TestDirFixture()
{
    restoreEnv("ORLIX_APP_DIR", m_savedAppDir);
    restoreEnv("XDG_CONFIG_HOME", m_savedConfigHome);
    restoreEnv("XDG_DATA_HOME", m_savedDataHome);
    restoreEnv("HOME", m_savedHome);
}

void TestDirFixture::setHome(const QString &relative) const
{
    // E.g. relative "u" gives the temporary folder's path plus "/u"; an empty relative gives the
    // folder itself.
    const QString home = relative.isEmpty() ? m_dir->path() : m_dir->filePath(relative);
    QDir().mkpath(home);
    qputenv("HOME", QFile::encodeName(home));
}

QString TestDirFixture::appDir() const
{
    return m_dir->filePath(QStringLiteral("bin"));
}

bool TestDirFixture::copyFixture(const QString &dataRelativePath, const QString &target) const
{
    const QString destination = m_dir->filePath(target);
    QDir().mkpath(QFileInfo(destination).absolutePath());
    // QFile::copy does not overwrite an existing file, so an earlier copy is removed first.
    QFile::remove(destination);
    return QFile::copy(dataPath(dataRelativePath), destination);
}

QString TestDirFixture::dataPath(const QString &relative)
{
    return QDir(QStringLiteral(ORLIX_TEST_DATA_DIR)).filePath(relative);
}
