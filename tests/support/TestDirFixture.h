#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A fresh temporary folder for one test case. The program's folder (ORLIX_APP_DIR) and the XDG
// config and data homes point into it, so nothing a test writes lands outside. HOME is restored
// when the fixture ends, whatever the test set it to.
class TestDirFixture
{
public:
    TestDirFixture();
    ~TestDirFixture();

    QString path() const { return m_dir->path(); }
    QString appDir() const;
    QString filePath(const QString &name) const { return m_dir->filePath(name); }

    // Points HOME at a folder inside (relative; empty: the folder itself), created when missing.
    void setHome(const QString &relative) const;

    // Copies a file from tests/data into the folder (relative target path), creating folders.
    bool copyFixture(const QString &dataRelativePath, const QString &target) const;

    static QString dataPath(const QString &relative);

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_savedAppDir;
    QByteArray m_savedConfigHome;
    QByteArray m_savedDataHome;
    QByteArray m_savedHome;
};
