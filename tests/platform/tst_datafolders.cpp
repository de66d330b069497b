#include "Controller/Task.h"
#include "Global_Class/CommonTools.h"
#include "Platform/AppPaths.h"
#include "SimControl.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(std::function<QString()>)

// The folders the program and the simulated device write below the data home all sit in the maker's
// folder, spelt "corvane" in lower case; the home folder gets only the backup cache.
class TestDataFolders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void programFoldersUseTheLowerCaseMakerFolder_data();
    void programFoldersUseTheLowerCaseMakerFolder();
    void writtenFilesStayInTheLowerCaseMakerFolder();

private:
    std::unique_ptr<TestDirFixture> m_dir;
};

void TestDataFolders::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_dir->setHome("home");
    QCoreApplication::setOrganizationName("Corvane");
    QCoreApplication::setApplicationName("OrlixPro");
    InitSkinDefaults();
    COneKeyClearTask::SetBackupPathSource(nullptr);
}

void TestDataFolders::cleanup()
{
    SimControl::reset();
    m_dir.reset();
}

void TestDataFolders::programFoldersUseTheLowerCaseMakerFolder_data()
{
    // The paths depend on the environment init() sets up, so the rows name them.
    QTest::addColumn<std::function<QString()>>("path");
    QTest::newRow("language copy") << std::function<QString()>(&CommonTools::GetLanguageAppDataDir);
    QTest::newRow("backup folder") << std::function<QString()>([] { return gSkin.GetBackupPath(); });
    QTest::newRow("temporary folder") << std::function<QString()>([] { return gSkin.GetTempFilePath(); });
    QTest::newRow("export folder without a source") << std::function<QString()>(&COneKeyClearTask::BackupPath);
}

void TestDataFolders::programFoldersUseTheLowerCaseMakerFolder()
{
    QFETCH(std::function<QString()>, path);
    const QString folder = path();
    QVERIFY2(folder.startsWith(m_dir->filePath("data/corvane/")), qPrintable(folder));
}

// The language copy and the simulated device's pictures are written, then the whole test folder is
// walked: below the data home everything lies in "corvane", and nothing lands elsewhere in the home.
void TestDataFolders::writtenFilesStayInTheLowerCaseMakerFolder()
{
    const QString bundle = CommonTools::GetLanguageDir();
    QVERIFY(QDir().mkpath(bundle));
    QFile link(bundle + "/English_URL.xml");
    QVERIFY(link.open(QIODevice::WriteOnly));
    QVERIFY(link.write("<menus/>") > 0);
    link.close();
    CommonTools::CopyLangXml(bundle, CommonTools::GetLanguageAppDataDir());
    SimControl::reset(); // writes the demo device's pictures

    QStringList misplaced;
    int written = 0;
    QDirIterator it(m_dir->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(m_dir->path()).relativeFilePath(it.next());
        if (path.startsWith("data/")) {
            ++written;
            if (!path.startsWith("data/corvane/")) {
                misplaced << path;
            }
        } else if (!path.startsWith("bin/") && !path.startsWith("Resources/")) {
            misplaced << path;
        }
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(", ")));
    QVERIFY(QFile::exists(m_dir->filePath("data/corvane/OrlixPro/language/main/English_URL.xml")));
    QVERIFY(QDir(m_dir->filePath("data/corvane/simdevice")).exists());
    QVERIFY(written > 1);
}

QTEST_GUILESS_MAIN(TestDataFolders)
#include "tst_datafolders.moc"
