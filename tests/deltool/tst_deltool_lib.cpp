/*
 * Tests the deltool support library: string and path helpers, SHA-1 digests, file and folder
 * operations including the guards on folder removal, process spawning and lookup, and the ini
 * loader with its CIniObj wrapper. init gives each test a fresh TestDirFixture folder for its
 * files, and cleanup releases it. Data-driven tests pair a _data table with a function that checks
 * one row. The test that changes HOME gathers its results and restores HOME before any check can
 * end it early.
 */
#include "IniObj.h"
#include "TestDirFixture.h"
#include "iniparser_patch.h"
#include "std_file.h"
#include "std_objc_native.h"
#include "std_path.h"
#include "std_ps.h"
#include "std_str.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <atomic>
#include <memory>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Converts through QString::toStdString, so the bytes handed to the library are UTF-8.
std::string str(const QString &text)
{
    return text.toStdString();
}

// Keeps order and empty entries, so comparisons see every piece.
QStringList toList(const std::vector<std::string> &pieces)
{
    QStringList list;
    for (const std::string &piece : pieces) {
        list << QString::fromStdString(piece);
    }
    return list;
}

// True only when the file opened and every byte was written; empty content counts as written,
// since write then returns 0.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened reads as empty, the same as an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestDeltoolLib : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void split_data();
    void split();
    void replaceAll_data();
    void replaceAll();
    void compareNoCase_data();
    void compareNoCase();
    void urlDecoding_data();
    void urlDecoding();
    void compareVersion_data();
    void compareVersion();
    void midStr_data();
    void midStr();
    void formatKeepsLongOutput();

    void pathFormat_data();
    void pathFormat();
    void pathSlashes_data();
    void pathSlashes();
    void pathParentAndName_data();
    void pathParentAndName();
    void pathCombined();

    void sha1_data();
    void sha1();
    void sha1OfFile();

    void deleteDirRemovesTreeAndTrailingSlash();
    void deleteDirMissingFolderCountsAsRemoved();
    void deleteDirLeavesLinkTargets();
    void deleteDirTakesSpecialCharactersLiterally();
    void deleteDirRefusedPaths_data();
    void deleteDirRefusedPaths();
    void deleteDirRefusesParentComponent();
    void deleteDirRefusesHomeFolder();
    void ensureDirCreatesThreeLevels();
    void readBufEmptyAndSmall();
    void dirInfoWalk();
    void dirInfoDoesNotWalkLinkedFolders();
    void textTemplate();
    void copyFileCopiesBlocksAndRefusesMissingSource();
    void writeBufReportsFailedOpen();
    void copyAndRenameFolders();

    void splitCommandLine_data();
    void splitCommandLine();
    void spawnReportsWhatHappened();
    void systemRunsProgramWithoutShell();
    void killAllWithoutNameStartsNothing();
    void processLookupUsesKernelCommandName();
    void killProcessStopsChild();
    void currentAppPath();
    void platformCopyReplacesDestination();
    void asyncTaskRuns();
    void createProcessPassesOneArgument();
    void systemVersionText();

    void loaderReadsLines_data();
    void loaderReadsLines();
    void loaderSplitsOverlongLines();
    void loaderRejectsSyntaxError_data();
    void loaderRejectsSyntaxError();
    void iniObjLookupsIgnoreCase();
    void iniObjCountBases_data();
    void iniObjCountBases();
    void iniObjCreatesMissingFile();
    void iniObjMissingFolder();
    void iniObjSaveWritesSortedSections();
    void iniObjSaveKeepsValuesReadable_data();
    void iniObjSaveKeepsValuesReadable();
    void iniObjSecondLoadReplacesFirst();

private:
    // Folder for the current test's files; replaced in init and released in cleanup.
    std::unique_ptr<TestDirFixture> m_dir;
};

void TestDeltoolLib::init()
{
    // A new fixture for each test, so no test works in the files of another.
    m_dir = std::make_unique<TestDirFixture>();
}

void TestDeltoolLib::cleanup()
{
    m_dir.reset();
}

void TestDeltoolLib::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separators");
    QTest::addColumn<QStringList>("pieces");
    // Every separator ends a piece, empty pieces included, so n separators give n+1 pieces: "a||b"
    // gives a, "", b, and empty text gives one empty piece. The separators argument is a set of
    // characters, so ",;" splits at either one.
    QTest::newRow("empty piece between separators") << "a||b"
                                                    << "|" << QStringList{"a", "", "b"};
    QTest::newRow("leading separator") << "|a"
                                       << "|" << QStringList{"", "a"};
    QTest::newRow("trailing separator") << "a|"
                                        << "|" << QStringList{"a", ""};
    QTest::newRow("no separator") << "abc"
                                  << "|" << QStringList{"abc"};
    QTest::newRow("empty text") << ""
                                << "|" << QStringList{""};
    QTest::newRow("separator only") << "|"
                                    << "|" << QStringList{"", ""};
    QTest::newRow("set of two separators") << "a,b;c"
                                           << ",;" << QStringList{"a", "b", "c"};
}

void TestDeltoolLib::split()
{
    QFETCH(QString, text);
    QFETCH(QString, separators);
    QFETCH(QStringList, pieces);
    // out starts filled, which shows that STD_SplitA replaces the contents instead of appending to
    // them.
    std::vector<std::string> out = {"left over"};
    STD_SplitA(str(text), str(separators), out);
    QCOMPARE(toList(out), pieces);
}

void TestDeltoolLib::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("expected");
    // Scanning resumes after each inserted text, so "aaa" with a→aa doubles each a once, giving
    // six.
    QTest::newRow("inserted text not searched again") << "aaa"
                                                      << "a"
                                                      << "aa"
                                                      << "aaaaaa";
    // Matches do not overlap and the result is not scanned again: in "///" the first two slashes
    // become one and the third stays, giving "//".
    QTest::newRow("three slashes halve to two") << "///"
                                                << "//"
                                                << "/"
                                                << "//";
    QTest::newRow("four slashes halve to two") << "a////b"
                                               << "//"
                                               << "/"
                                               << "a//b";
    QTest::newRow("replacement removes text") << "x-y-z"
                                              << "-"
                                              << ""
                                              << "xyz";
    // An empty search text leaves the text unchanged instead of matching at every position.
    QTest::newRow("empty search text changes nothing") << "abc"
                                                       << ""
                                                       << "x"
                                                       << "abc";
    QTest::newRow("search equals replacement") << "abc"
                                               << "b"
                                               << "b"
                                               << "abc";
    QTest::newRow("no match") << "abc"
                              << "q"
                              << "r"
                              << "abc";
}

void TestDeltoolLib::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, expected);
    std::string value = str(text);
    STD_ReplaceAllA(value, str(from), str(to));
    QCOMPARE(QString::fromStdString(value), expected);
    // The same rows go through the wide-string variant, which must agree.
    std::wstring wide = text.toStdWString();
    STD_ReplaceAllW(wide, from.toStdWString(), to.toStdWString());
    QCOMPARE(QString::fromStdWString(wide), expected);
}

void TestDeltoolLib::compareNoCase_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("sign");
    QTest::newRow("case differs only") << QByteArray("deleteFile") << QByteArray("DELETEFILE") << 0;
    QTest::newRow("prefix is smaller") << QByteArray("ab") << QByteArray("abc") << -1;
    QTest::newRow("longer is greater") << QByteArray("abc") << QByteArray("AB") << 1;
    // Bytes compare as unsigned, so 0xC3 ranks above 'z' (0x7A).
    QTest::newRow("high byte compares unsigned") << QByteArray("\xC3\xA9") << QByteArray("z") << 1;
    // Both sides are upper-cased first: 'a' becomes 'A' (65), below '_' (95), while lower-casing
    // would have put 'a' (97) above it.
    QTest::newRow("compared after upper-casing") << QByteArray("a") << QByteArray("_") << -1;
}

void TestDeltoolLib::compareNoCase()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, sign);
    const int result = STD_CompareNoCaseA(a.toStdString(), b.toStdString());
    // Only the sign of the result is checked, mapped to -1, 0 or 1.
    QCOMPARE((result > 0) - (result < 0), sign);
}

void TestDeltoolLib::urlDecoding_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("decoded");
    QTest::newRow("escaped space") << QByteArray("a%20b") << QByteArray("a b");
    QTest::newRow("escaped letter") << QByteArray("%41") << QByteArray("A");
    QTest::newRow("lower-case hex digits") << QByteArray("%c3%a9") << QByteArray("\xC3\xA9");
    // Plus is not turned into a space.
    QTest::newRow("plus stays plus") << QByteArray("a+b") << QByteArray("a+b");
    // A percent sign without two characters after it is copied as it is.
    QTest::newRow("trailing percent") << QByteArray("a%") << QByteArray("a%");
    QTest::newRow("percent with one character left") << QByteArray("a%4") << QByteArray("a%4");
    // Each non-hex digit counts as 255, and the byte keeps only the low eight bits of high*16+low:
    // 255*16+255 = 4335 = 0x10EF, leaving 0xEF.
    QTest::newRow("non-hex digits count as 255") << QByteArray("%zz") << QByteArray("\xEF");
}

void TestDeltoolLib::urlDecoding()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, decoded);
    QCOMPARE(QByteArray::fromStdString(STD_UrlDecodingA(text.toStdString())), decoded);
}

void TestDeltoolLib::compareVersion_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    // Parts compare as numbers, so 10 beats 9 and 1.2.10 beats 1.2.9. A missing part counts as
    // zero, only the first four parts are compared, and a part of 256 compares equal to 0.
    QTest::newRow("major 10 above 9") << "10.0"
                                      << "9.9" << 1;
    QTest::newRow("missing part is zero") << "1.0"
                                          << "1.0.0" << 0;
    QTest::newRow("numeric not textual") << "1.2.10"
                                         << "1.2.9" << 1;
    QTest::newRow("four parts against two") << "2.0"
                                            << "2.0.0.0" << 0;
    QTest::newRow("fifth part ignored") << "1.2.3.4.5"
                                        << "1.2.3.4" << 0;
    QTest::newRow("part of 256 counts as 0") << "256.1"
                                             << "0.1" << 0;
    QTest::newRow("lower minor") << "3.1"
                                 << "3.2" << -1;
}

void TestDeltoolLib::compareVersion()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int result = STD_CompareVerionA(str(a), str(b));
    QCOMPARE((result > 0) - (result < 0), sign);
}

void TestDeltoolLib::midStr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("expected");
    // The value is the text between "[" and the next "]" found from start, with blanks trimmed.
    QTest::newRow("value between markers trimmed") << "x[ value ]y" << 0 << "value";
    // Start 1 is past the first "[" at index 0, so the search finds the second pair and gives "b".
    QTest::newRow("start past begin marker") << "[a] [b]" << 1 << "b";
    // A missing end marker or a negative start gives an empty string.
    QTest::newRow("end marker missing") << "x[ value" << 0 << "";
    QTest::newRow("negative start") << "x[v]" << -1 << "";
}

void TestDeltoolLib::midStr()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(STD_GetMidStrA(str(text), "[", "]", start)), expected);
}

void TestDeltoolLib::formatKeepsLongOutput()
{
    // 5000 characters plus the two brackets make 5002, so the output is not cut at a fixed buffer
    // size.
    const std::string longText(5000, 'x');
    const std::string formatted = STD_FormatA("<%s>", longText.c_str());
    QCOMPARE(formatted.size(), size_t(5002));
    QCOMPARE(formatted.back(), '>');
    // A null format gives an empty string.
    QCOMPARE(STD_FormatA(nullptr), std::string());
}

void TestDeltoolLib::pathFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // Backslashes become slashes and pairs of slashes halve once without a rescan, as in
    // replaceAll, so "//" becomes "/" while three or four slashes leave two.
    QTest::newRow("backslashes and doubled backslash") << "C:\\x\\\\y"
                                                       << "C:/x/y";
    QTest::newRow("three slashes leave two") << "/a///b"
                                             << "/a//b";
    QTest::newRow("four slashes leave two") << "a////b"
                                            << "a//b";
    QTest::newRow("doubled slash") << "a//b"
                                   << "a/b";
    QTest::newRow("plain path unchanged") << "/tmp/x"
                                          << "/tmp/x";
}

void TestDeltoolLib::pathFormat()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    std::string value = str(path);
    STD_PATH_FormatA(value);
    QCOMPARE(QString::fromStdString(value), expected);
    std::wstring wide = path.toStdWString();
    STD_PATH_FormatW(wide);
    QCOMPARE(QString::fromStdWString(wide), expected);
}

void TestDeltoolLib::pathSlashes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("added");
    // RemoveSlash strips every trailing slash but leaves a lone "/". AddSlash appends one slash
    // when it is missing, except on paths shorter than two characters: "a" and "" stay as they
    // are, while "ab" gets one.
    QTest::newRow("root alone") << "/"
                                << "/"
                                << "/";
    QTest::newRow("folder with slash") << "/a/"
                                       << "/a"
                                       << "/a/";
    QTest::newRow("doubled final slash") << "/a//"
                                         << "/a"
                                         << "/a/";
    QTest::newRow("one character") << "a"
                                   << "a"
                                   << "a";
    QTest::newRow("two characters") << "ab"
                                    << "ab"
                                    << "ab/";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestDeltoolLib::pathSlashes()
{
    QFETCH(QString, path);
    QFETCH(QString, removed);
    QFETCH(QString, added);
    std::string value = str(path);
    STD_PATH_RemoveSlashA(value);
    QCOMPARE(QString::fromStdString(value), removed);
    value = str(path);
    STD_PATH_AddSlashA(value);
    QCOMPARE(QString::fromStdString(value), added);
}

void TestDeltoolLib::pathParentAndName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("hasParent");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("name");
    // The parent is everything before the last slash, so "/a" has the parent "" and still reports
    // true. A bare name returns false and leaves the out value as it was. The name is the text
    // after the last slash, empty after a final slash and for a bare name. Backslashes count as
    // slashes, and the parent comes back with forward slashes.
    QTest::newRow("file under root folder") << "/x/y.txt" << true << "/x"
                                            << "y.txt";
    QTest::newRow("top folder") << "/a" << true << ""
                                << "a";
    QTest::newRow("bare name") << "name" << false << "untouched"
                               << "";
    QTest::newRow("final slash") << "/x/" << true << "/x"
                                 << "";
    QTest::newRow("backslashes") << "a\\b\\c" << true << "a/b"
                                 << "c";
}

void TestDeltoolLib::pathParentAndName()
{
    QFETCH(QString, path);
    QFETCH(bool, hasParent);
    QFETCH(QString, parent);
    QFETCH(QString, name);
    // Starts with a marker that shows whether the call wrote the out value.
    std::string up = "untouched";
    QCOMPARE(STD_PATH_GetUpFolderA(str(path), up), hasParent);
    QCOMPARE(QString::fromStdString(up), parent);
    QCOMPARE(QString::fromStdString(STD_PATH_GetNameA(str(path))), name);
}

void TestDeltoolLib::pathCombined()
{
    // One slash is added only when neither side has one; when both have one, both are kept.
    QCOMPARE(STD_PATH_CombinedA("dir", "file"), std::string("dir/file"));
    QCOMPARE(STD_PATH_CombinedA("dir/", "file"), std::string("dir/file"));
    QCOMPARE(STD_PATH_CombinedA("dir", "/file"), std::string("dir/file"));
    QCOMPARE(STD_PATH_CombinedA("dir/", "/file"), std::string("dir//file"));
}

void TestDeltoolLib::sha1_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("digest");
    // The SHA-1 digests of the empty message, "abc", a 56-byte message and a million 'a' bytes.
    // The 56 bytes, plus one padding byte and eight length bytes, make 65, which is more than one
    // 64-byte block, so the padding needs a second block.
    QTest::newRow("empty message") << QByteArray() << "da39a3ee5e6b4b0d3255bfef95601890afd80709";
    QTest::newRow("abc") << QByteArray("abc") << "a9993e364706816aba3e25717850c26c9cd0d89d";
    QTest::newRow("two blocks of padding") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                           << "84983e441c3bd26ebaae4aa1f95129e5e54670f1";
    QTest::newRow("million a") << QByteArray(1000000, 'a') << "34aa973cd4c4daa4f61eeb2bdbad27316534016f";
}

void TestDeltoolLib::sha1()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, digest);
    // bytes receives a new[] array of the 20 raw digest bytes, which the caller frees with
    // delete[]; the returned text is the same digest in lower-case hex.
    unsigned char *bytes = nullptr;
    int length = 0;
    const std::string text = STD_FILE_CalcSha1A(data.constData(), size_t(data.size()), &bytes, &length);
    QCOMPARE(QString::fromStdString(text), digest);
    QCOMPARE(length, 20);
    QVERIFY(bytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), 20).toHex(), digest.toLatin1());
    delete[] bytes;
    // The std::string variant must give the same digest.
    QCOMPARE(QString::fromStdString(STD_FILE_CalcStringSha1A(data.toStdString())), digest);
}

void TestDeltoolLib::sha1OfFile()
{
    const QString empty = m_dir->filePath("empty");
    const QString abc = m_dir->filePath("abc");
    QVERIFY(writeFile(empty, QByteArray()));
    QVERIFY(writeFile(abc, "abc"));
    unsigned char *bytes = nullptr;
    int length = 0;
    // An empty file gives false and no buffer, unlike the in-memory call, which digests the empty
    // message.
    QVERIFY(!STD_FILE_CalcFileSha1A(str(empty), &bytes, &length));
    QVERIFY(!bytes);
    QVERIFY(STD_FILE_CalcFileSha1A(str(abc), &bytes, &length));
    QCOMPARE(length, 20);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(bytes), 20).toHex(),
             QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d"));
    delete[] bytes;
    // A domain-path digest is the digest of the domain, a '-' and the path joined together.
    QCOMPARE(STD_FILE_CalcDomainPathSha1A("HomeDomain", "Library/x"), STD_FILE_CalcStringSha1A("HomeDomain-Library/x"));
}

void TestDeltoolLib::deleteDirRemovesTreeAndTrailingSlash()
{
    QDir root(m_dir->path());
    QVERIFY(root.mkpath("victim/deep/er"));
    QVERIFY(writeFile(root.filePath("victim/deep/er/f.txt"), "x"));
    QVERIFY(root.mkpath("victimsibling"));
    // A trailing slash is accepted. The sibling whose name starts with "victim" survives, so the
    // removal matches the whole name, not a prefix.
    QVERIFY(STD_FILE_DeleteDirA(str(root.filePath("victim")) + "/"));
    QVERIFY(!root.exists("victim"));
    QVERIFY(root.exists("victimsibling"));
}

void TestDeltoolLib::deleteDirMissingFolderCountsAsRemoved()
{
    // Removing a folder that does not exist counts as success.
    QVERIFY(STD_FILE_DeleteDirA(str(m_dir->filePath("never-made"))));
}

void TestDeltoolLib::deleteDirLeavesLinkTargets()
{
    QDir root(m_dir->path());
    QVERIFY(root.mkpath("outside"));
    QVERIFY(writeFile(root.filePath("outside/keep.txt"), "keep"));
    QVERIFY(root.mkpath("victim"));
    // The link inside the folder points at a folder outside it.
    QVERIFY(QFile::link(root.filePath("outside"), root.filePath("victim/link")));
    QVERIFY(STD_FILE_DeleteDirA(str(root.filePath("victim"))));
    QVERIFY(!root.exists("victim"));
    // The link goes with its folder, but the file it pointed to keeps its content, so the walk
    // does not follow links.
    QCOMPARE(readFile(root.filePath("outside/keep.txt")), QByteArray("keep"));
}

void TestDeltoolLib::deleteDirTakesSpecialCharactersLiterally()
{
    QDir root(m_dir->path());
    // The name mixes quotes, $HOME, backquotes and $(…). Every part must reach the file system as
    // written.
    const QString odd = "we \"ird\" $HOME `touch pwned` $(x)";
    QVERIFY(root.mkpath(odd + "/inner"));
    // Decoys named after what splitting or expanding the name would touch; they must survive, and
    // the file named inside the backquotes must never appear.
    QVERIFY(root.mkpath("$HOME"));
    QVERIFY(root.mkpath("we "));
    QVERIFY(STD_FILE_DeleteDirA(str(root.filePath(odd))));
    QVERIFY(!root.exists(odd));
    QVERIFY(root.exists("$HOME"));
    QVERIFY(root.exists("we "));
    QVERIFY(!root.exists("pwned"));
}

void TestDeltoolLib::deleteDirRefusedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("refused");
    // Refused when no component is left once separators of either kind are ignored, or when the
    // last component is "." or "..". A ".." earlier in the path is allowed, and "..." or ".cache"
    // are ordinary names. Runs of 11, 12 and 32 separators show the length of a run makes no
    // difference.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("root") << "/" << true;
    QTest::newRow("root doubled") << "//" << true;
    QTest::newRow("root with backslash") << "\\" << true;
    QTest::newRow("current folder") << "." << true;
    QTest::newRow("parent folder") << ".." << true;
    QTest::newRow("parent folder with slash") << "../" << true;
    QTest::newRow("ends in parent component") << "/tmp/a/.." << true;
    QTest::newRow("ends in current component") << "/tmp/a/." << true;
    QTest::newRow("eleven slashes") << QString(11, '/') << true;
    QTest::newRow("twelve backslashes") << QString(12, '\\') << true;
    QTest::newRow("thirty-two slashes") << QString(32, '/') << true;
    QTest::newRow("mixed separators") << "\\/\\//\\" << true;
    QTest::newRow("root dot") << "/." << true;
    QTest::newRow("root parent") << "/.." << true;
    QTest::newRow("doubled root dot") << "//./" << true;
    QTest::newRow("dot between slash runs") << "/./////" << true;
    QTest::newRow("parent between slash runs") << "///..///" << true;
    QTest::newRow("backslash dot forms") << "\\.\\..\\\\" << true;
    QTest::newRow("folder and its parent then slashes") << "/tmp/..//" << true;
    QTest::newRow("two parents above root") << "/tmp/../../////" << true;
    QTest::newRow("parent part inside keeps the rest") << "/tmp/x/../y" << false;
    QTest::newRow("slash runs inside a folder path") << "///tmp///x///" << false;
    QTest::newRow("relative parent part") << "a/../b" << false;
    QTest::newRow("three dots is a name") << "..." << false;
    QTest::newRow("dot file is a name") << "/tmp/.cache" << false;
    QTest::newRow("plain folder") << "/tmp/x" << false;
    QTest::newRow("relative folder") << "x" << false;
}

void TestDeltoolLib::deleteDirRefusedPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, refused);
    QCOMPARE(STD_FILE_IsRemovalRefusedA(str(path)), refused);
}

void TestDeltoolLib::deleteDirRefusesParentComponent()
{
    QDir root(m_dir->path());
    QVERIFY(root.mkpath("kept/sub"));
    QVERIFY(writeFile(root.filePath("kept/file"), "x"));
    // DeleteDirA refuses the ".." and "." forms too, even though "kept/sub/.." names an existing
    // folder, and nothing under kept is removed.
    QVERIFY(!STD_FILE_DeleteDirA(str(root.filePath("kept/sub")) + "/.."));
    QVERIFY(!STD_FILE_DeleteDirA(str(root.filePath("kept")) + "/."));
    QVERIFY(root.exists("kept/sub"));
    QVERIFY(root.exists("kept/file"));
}

void TestDeltoolLib::deleteDirRefusesHomeFolder()
{
    // Saved so HOME can be put back before any check runs.
    const QByteArray savedHome = qgetenv("HOME");
    const QString home = m_dir->filePath("home");
    QVERIFY(QDir().mkpath(home + "/inner"));
    QVERIFY(writeFile(home + "/inner/file", "x"));
    qputenv("HOME", QFile::encodeName(home));
    // Spellings of the same home folder: extra slashes, "inner/..", "/./", and all backslashes.
    const QStringList refused = {home,
                                 home + "/",
                                 home + "//",
                                 "//" + home + "///",
                                 home + "/inner/..//",
                                 home + "/./",
                                 QString(home).replace('/', '\\')};
    // Gathers every spelling that was allowed, so one comparison lists them all.
    QStringList wronglyAllowed;
    for (const QString &path : refused) {
        if (!STD_FILE_IsRemovalRefusedA(str(path))) {
            wronglyAllowed << path;
        }
    }
    // All results are taken while HOME points at the test folder, and HOME is restored at once,
    // before any check that could end the test.
    const bool childRefused = STD_FILE_IsRemovalRefusedA(str(home + "/inner"));
    const bool homeRemoved = STD_FILE_DeleteDirA(str(home + "//"));
    const struct passwd *entry = getpwuid(getuid());
    // With no password entry for the user, this part counts as passed.
    const bool databaseHomeRefused = !entry || STD_FILE_IsRemovalRefusedA(std::string(entry->pw_dir) + "//");
    qputenv("HOME", savedHome);

    QCOMPARE(wronglyAllowed, QStringList());
    QVERIFY(!childRefused);
    QVERIFY(!homeRemoved);
    QVERIFY(QFileInfo::exists(home + "/inner/file"));
    // The password database's home folder is refused as well, whatever $HOME says.
    QVERIFY(databaseHomeRefused);
    // A folder inside home is neither refused nor kept: it is removed.
    QVERIFY(STD_FILE_DeleteDirA(str(home + "/inner")));
    QVERIFY(!QFileInfo::exists(home + "/inner"));
}

void TestDeltoolLib::ensureDirCreatesThreeLevels()
{
    const QString deep = m_dir->filePath("a/b/c");
    // A trailing slash is accepted, and all three missing levels are made.
    QVERIFY(STD_FILE_EnsureDirExistA(str(deep) + "/"));
    QVERIFY(QFileInfo(deep).isDir());
    for (const QString &level : {m_dir->filePath("a"), m_dir->filePath("a/b"), deep}) {
        struct stat info
        {
        };
        QCOMPARE(stat(QFile::encodeName(level).constData(), &info), 0);
        // Each level has mode 0755 once the group and other write bits, which a umask may clear,
        // are masked out of both sides.
        QCOMPARE(info.st_mode & 0777 & ~0022u, 0755u & ~0022u);
    }
    // An existing folder returns true; an empty path returns false.
    QVERIFY(STD_FILE_EnsureDirExistA(str(deep)));
    QVERIFY(!STD_FILE_EnsureDirExistA(""));
}

void TestDeltoolLib::readBufEmptyAndSmall()
{
    const QString empty = m_dir->filePath("empty");
    const QString ten = m_dir->filePath("ten");
    QVERIFY(writeFile(empty, QByteArray()));
    QVERIFY(writeFile(ten, "0123456789"));
    // Starts at -7 to show that a failed read leaves it untouched. An empty file counts as a
    // failed read.
    int length = -7;
    QVERIFY(!STD_FILE_ReadBufA(str(empty), &length));
    QCOMPARE(length, -7);
    QVERIFY(!STD_FILE_ReadBufA(str(m_dir->filePath("missing")), &length));
    char *block = STD_FILE_ReadBufA(str(ten), &length);
    QVERIFY(block);
    QCOMPARE(length, 10);
    // Eleven bytes are compared because the buffer holds a terminating zero after the ten content
    // bytes; it is released with free.
    QCOMPARE(QByteArray(block, 11), QByteArray("0123456789", 11));
    free(block);
    QCOMPARE(STD_FILE_GetFileSizeA(str(ten)), 10);
    QCOMPARE(STD_FILE_CalcSizeA(str(ten)), 10);
    // A missing file has size 0.
    QCOMPARE(STD_FILE_GetFileSizeA(str(m_dir->filePath("missing"))), 0);
}

void TestDeltoolLib::dirInfoWalk()
{
    QDir root(m_dir->path());
    QVERIFY(root.mkpath("walk/sub"));
    QVERIFY(writeFile(root.filePath("walk/sub/one"), "12345"));
    QVERIFY(writeFile(root.filePath("walk/sub/two"), "123"));
    const std::string walk = str(root.filePath("walk"));

    std::vector<std::string> files;
    std::vector<std::string> folders;
    int64_t total = 0;
    // With the last argument false, only the top level is listed: the sub folder, no files, and a
    // total of 0.
    QVERIFY(STD_FILE_GetDirInfoA(walk, files, folders, total, false));
    QVERIFY(files.empty());
    QCOMPARE(toList(folders), QStringList{root.filePath("walk/sub")});
    QCOMPARE(total, int64_t(0));

    files.clear();
    folders.clear();
    // With true the walk goes down, lists files by full path and sums their sizes, 5 + 3 = 8. The
    // listing order is not fixed, hence the sort.
    QVERIFY(STD_FILE_GetDirInfoA(walk + "/", files, folders, total, true));
    QStringList listed = toList(files);
    listed.sort();
    QCOMPARE(listed, (QStringList{root.filePath("walk/sub/one"), root.filePath("walk/sub/two")}));
    QCOMPARE(total, int64_t(8));
    QCOMPARE(STD_FILE_GetDirSizeA(walk), int64_t(8));
    QVERIFY(!STD_FILE_IsDirEmptyA(walk));
    // A missing folder counts as empty for IsDirEmpty, but GetDirInfo reports failure for it.
    QVERIFY(STD_FILE_IsDirEmptyA(walk + "/missing"));
    QVERIFY(!STD_FILE_GetDirInfoA(walk + "/missing", files, folders, total, true));
}

void TestDeltoolLib::dirInfoDoesNotWalkLinkedFolders()
{
    QDir root(m_dir->path());
    QVERIFY(root.mkpath("target"));
    QVERIFY(writeFile(root.filePath("target/big"), QByteArray(100, 'x')));
    QVERIFY(root.mkpath("walk"));
    // The link points at a folder holding a 100-byte file.
    QVERIFY(QFile::link(root.filePath("target"), root.filePath("walk/link")));
    std::vector<std::string> files;
    std::vector<std::string> folders;
    int64_t total = 0;
    QVERIFY(STD_FILE_GetDirInfoA(str(root.filePath("walk")), files, folders, total, true));
    // The link is listed as a file and not walked; a total under 100 shows the target's file was
    // not counted.
    QVERIFY(folders.empty());
    QCOMPARE(toList(files), QStringList{root.filePath("walk/link")});
    QVERIFY(total < 100);
}

void TestDeltoolLib::textTemplate()
{
    // $$n is replaced with the n-th extra argument; the third argument gives how many follow.
    QVERIFY(writeFile(m_dir->filePath("letter.txt"), "Dear $$1, from $$2"));
    const std::string folder = str(m_dir->path());
    QCOMPARE(STD_FILE_LoadTextTempleteA(folder, "letter.txt", 2, "X", "Y"), std::string("Dear X, from Y"));

    QVERIFY(writeFile(m_dir->filePath("ten.txt"), "$$10|$$1"));
    // Placeholders take one digit, so with ten arguments "$$10" reads as "$$1" followed by "0" and
    // becomes "A0".
    const std::string ten = STD_FILE_LoadTextTempleteA(folder, "ten.txt", 10, "A", "b", "c", "d", "e", "f", "g", "h",
                                                       "i", "J");
    QCOMPARE(ten, std::string("A0|A"));
    // A missing template gives an empty string.
    QCOMPARE(STD_FILE_LoadTextTempleteA(folder, "missing.txt", 1, "X"), std::string());
}

void TestDeltoolLib::copyFileCopiesBlocksAndRefusesMissingSource()
{
    // Numbers 0 to 4999 written one after another, more than three 4096-byte blocks, so the copy
    // must go through several blocks and a partial last one.
    QByteArray content;
    for (int i = 0; i < 5000; ++i) {
        content += QByteArray::number(i);
    }
    QVERIFY(content.size() > 3 * 4096);
    const QString source = m_dir->filePath("source");
    const QString target = m_dir->filePath("target");
    QVERIFY(writeFile(source, content));
    QVERIFY(STD_FILE_CopyFileA(str(source), str(target), false));
    QCOMPARE(readFile(target), content);

    // A missing source fails and leaves the earlier copy untouched; a target in a missing folder
    // fails as well.
    QVERIFY(!STD_FILE_CopyFileA(str(m_dir->filePath("missing")), str(target), false));
    QCOMPARE(readFile(target), content);
    QVERIFY(!STD_FILE_CopyFileA(str(source), str(m_dir->filePath("no/such/folder")), false));
}

void TestDeltoolLib::writeBufReportsFailedOpen()
{
    const QString path = m_dir->filePath("out.bin");
    QVERIFY(STD_FILE_WriteBufA(str(path), "abc", 3));
    QCOMPARE(readFile(path), QByteArray("abc"));
    // A missing folder makes the open fail.
    QVERIFY(!STD_FILE_WriteBufA(str(m_dir->filePath("no/such/out.bin")), "abc", 3));
    // /dev/full opens but fails every write, so this covers a failed write after a successful
    // open; it is skipped where the device does not exist.
    if (QFileInfo::exists("/dev/full")) {
        QVERIFY(!STD_FILE_WriteBufA("/dev/full", "abc", 3));
    }
}

void TestDeltoolLib::copyAndRenameFolders()
{
    QDir root(m_dir->path());
    QVERIFY(root.mkpath("src/inner"));
    QVERIFY(writeFile(root.filePath("src/inner/f"), "data"));
    int processNumber = 0;
    // The target does not exist, so it is created as the copy. The last argument receives a
    // positive process number, and the next call shows it may be null.
    QVERIFY(STD_FILE_CopyDirA(str(root.filePath("src")), str(root.filePath("copy")) + "/", &processNumber));
    QVERIFY(processNumber > 0);
    QCOMPARE(readFile(root.filePath("copy/inner/f")), QByteArray("data"));
    // Into an existing folder the copy lands inside it, as cp -r does.
    QVERIFY(root.mkpath("existing"));
    QVERIFY(STD_FILE_CopyDirA(str(root.filePath("src")), str(root.filePath("existing")), nullptr));
    QCOMPARE(readFile(root.filePath("existing/src/inner/f")), QByteArray("data"));

    QVERIFY(STD_FILE_RenameDirA(str(root.filePath("copy")), str(root.filePath("moved"))));
    QVERIFY(!root.exists("copy"));
    QCOMPARE(readFile(root.filePath("moved/inner/f")), QByteArray("data"));
    // Renaming a folder onto itself, spelled with a trailing slash, succeeds and leaves its
    // content in place.
    QVERIFY(STD_FILE_RenameDirA(str(root.filePath("moved")) + "/", str(root.filePath("moved"))));
    QVERIFY(root.exists("moved/inner/f"));
}

void TestDeltoolLib::splitCommandLine_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("only blanks") << " \t \n" << QStringList();
    QTest::newRow("blanks separate") << "  a\tbb   c " << QStringList{"a", "bb", "c"};
    QTest::newRow("double quotes keep blanks") << "sh -c \"exit 3\"" << QStringList{"sh", "-c", "exit 3"};
    QTest::newRow("single quotes keep double quotes") << "'say \"hi\"' x" << QStringList{"say \"hi\"", "x"};
    QTest::newRow("quoted parts join their word") << "a\"b c\"d'e f'" << QStringList{"ab cde f"};
    QTest::newRow("empty quotes are an argument") << "a \"\" ''" << QStringList{"a", "", ""};
    QTest::newRow("unclosed quote runs to the end") << "a \"b c" << QStringList{"a", "b c"};
    QTest::newRow("shell characters are text")
        << "a;b $(c) `d` e|f $HOME *" << QStringList{"a;b", "$(c)", "`d`", "e|f", "$HOME", "*"};
    QTest::newRow("backslash is text") << "a\\ b" << QStringList{"a\\", "b"};
}

void TestDeltoolLib::splitCommandLine()
{
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    QCOMPARE(toList(STD_SplitCommandLineA(str(command))), arguments);
}

void TestDeltoolLib::spawnReportsWhatHappened()
{
    // An empty argument list or an empty program name starts nothing.
    QVERIFY(!STD_SpawnProcess({}, true, SpawnWait::Wait).started);
    QVERIFY(!STD_SpawnProcess({""}, true, SpawnWait::Wait).started);
    // Without the search a bare name is a path below the working folder, where no "sh" is.
    QVERIFY(!STD_SpawnProcess({"sh", "-c", "exit 0"}, false, SpawnWait::Wait).started);

    // Wait mode returns a waitpid-style status, read here with WIFEXITED and WEXITSTATUS as exit
    // code 4.
    const SpawnResult waited = STD_SpawnProcess({"sh", "-c", "exit 4"}, true, SpawnWait::Wait);
    QVERIFY(waited.started);
    QVERIFY(waited.processNumber > 0);
    QVERIFY(WIFEXITED(waited.status));
    QCOMPARE(WEXITSTATUS(waited.status), 4);

    // Left to the caller, the process is still there to be waited for.
    const SpawnResult left = STD_SpawnProcess({"/bin/sh", "-c", "exit 5"}, false, SpawnWait::Caller);
    QVERIFY(left.started);
    // Caller mode returns status 0 without waiting; the test reaps the child itself, and that
    // waitpid would fail if the library had reaped it already.
    QCOMPARE(left.status, 0);
    int status = 0;
    QCOMPARE(int(waitpid(left.processNumber, &status, 0)), left.processNumber);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 5);

    // Collected in the background: it runs, and no zombie stays behind in the process table.
    const QString made = m_dir->filePath("made in the background");
    const SpawnResult background = STD_SpawnProcess({"touch", str(made)}, true, SpawnWait::Background);
    QVERIFY(background.started);
    QTRY_VERIFY(QFileInfo::exists(made));
    // QTRY polls both: the file shows the command ran, and the /proc entry for the number goes
    // only once the child has been reaped.
    QTRY_VERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(background.processNumber)));
}

void TestDeltoolLib::systemRunsProgramWithoutShell()
{
    int processNumber = -5;
    int status = -5;
    // A null command, a blank string and an empty argument list all give -1.
    QCOMPARE(STD_OBJC_System(nullptr, &processNumber, true, &status), -1);
    QCOMPARE(STD_OBJC_System("   ", &processNumber, true, &status), -1);
    QCOMPARE(STD_OBJC_System(std::vector<std::string>(), &processNumber, true, &status), -1);
    // A shell's own command is no program.
    QCOMPARE(STD_OBJC_System("exit 3", &processNumber, true, &status), -2);
    // The process number is left at -5 when no program starts.
    QCOMPARE(processNumber, -5);
    // The command is split as splitCommandLine does, so 'exit 3' stays one argument for sh -c, and
    // the status carries exit code 3.
    QCOMPARE(STD_OBJC_System("sh -c 'exit 3'", &processNumber, true, &status), 0);
    QVERIFY(processNumber > 0);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 3);

    // Every argument reaches touch as it is written, so each becomes one file of exactly that name.
    const QStringList names = {"a;b", "c$(touch d)e", "f|g", "h&&i", "$HOME", "*", "with space", "`id`", "j>k"};
    const QString dir = m_dir->filePath("made");
    QVERIFY(QDir().mkpath(dir));
    QString command = "touch";
    for (const QString &name : names) {
        // Each name is wrapped in single quotes, so the split keeps it as one argument.
        command += " '" + dir + "/" + name + "'";
    }
    QCOMPARE(STD_OBJC_System(str(command).c_str(), &processNumber, true, &status), 0);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QStringList made = QDir(dir).entryList(QDir::Files);
    made.sort();
    QStringList expected = names;
    expected.sort();
    QCOMPARE(made, expected);
    // No file appeared beside the made folder.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList());

    // Unquoted, the ";" stays inside the word "l;m" and the $(…) part is plain text, so touch gets
    // literal names and the file o never appears.
    const QString unquoted = "touch " + dir + "/l;m " + dir + "/n$(touch " + m_dir->filePath("o") + ")";
    QVERIFY(ps_createProcess(str(unquoted).c_str(), &processNumber, true));
    QVERIFY(processNumber > 0);
    QVERIFY(QFileInfo::exists(dir + "/l;m"));
    QVERIFY(!QFileInfo::exists(m_dir->filePath("o")));
    // A program that cannot be found gives false.
    QVERIFY(!ps_createProcess("no-such-program-anywhere x", &processNumber, true));
}

void TestDeltoolLib::killAllWithoutNameStartsNothing()
{
    // An empty or null name returns false, and an empty name matches no running process.
    QVERIFY(!ps_killAllProcess(""));
    QVERIFY(!ps_killAllProcess(nullptr));
    QVERIFY(!ps_ExistProcess(""));
}

void TestDeltoolLib::processLookupUsesKernelCommandName()
{
    const QString longName = "averyveryverylongsleepername";
    const QString program = m_dir->filePath(longName);
    // A copy of the sleep binary under a 28-character name.
    QVERIFY(QFile::copy(SLEEP_BINARY, program));
    QProcess child;
    child.start(program, {"30"});
    QVERIFY(child.waitForStarted());
    // Linux keeps the first 15 bytes of the executable's name as the command name.
    QTRY_VERIFY(ps_ExistProcess(str(longName.left(15)).c_str()));
    // Neither the full name nor the 14-byte prefix matches, so the lookup compares the whole
    // command name exactly.
    QVERIFY(!ps_ExistProcess(str(longName).c_str()));
    QVERIFY(!ps_ExistProcess(str(longName.left(14)).c_str()));
    // Killed and waited for, so the 30-second sleep does not outlive the test.
    child.kill();
    QVERIFY(child.waitForFinished());
}

void TestDeltoolLib::killProcessStopsChild()
{
    QProcess child;
    child.start(SLEEP_BINARY, {"30"});
    QVERIFY(child.waitForStarted());
    // The child ends by a signal, which QProcess reports as CrashExit; the second entry point
    // below ends its child the same way.
    QVERIFY(ps_killProcess(int(child.processId())));
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QProcess second;
    second.start(SLEEP_BINARY, {"30"});
    QVERIFY(second.waitForStarted());
    STD_OBJC_KillProcessByPid(int(second.processId()));
    QVERIFY(second.waitForFinished());
    QCOMPARE(second.exitStatus(), QProcess::CrashExit);
}

void TestDeltoolLib::currentAppPath()
{
    // Both calls return the executable's full file path, file name included.
    QCOMPARE(QString::fromStdString(STD_OBJC_GetCurrentAppPath()), QCoreApplication::applicationFilePath());
    QCOMPARE(QString::fromStdString(STD_PATH_GetExeDirA()), QCoreApplication::applicationFilePath());
}

void TestDeltoolLib::platformCopyReplacesDestination()
{
    const QString source = m_dir->filePath("source");
    const QString target = m_dir->filePath("target");
    QVERIFY(writeFile(source, "new"));
    QVERIFY(writeFile(target, "old and longer"));
    // A shorter source replaces a longer target completely, leaving no tail of the old content.
    QVERIFY(STD_OBJC_FILE_CopyFile(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()));
    QCOMPARE(readFile(target), QByteArray("new"));
    // A missing source leaves the destination alone.
    QVERIFY(!STD_OBJC_FILE_CopyFile(QFile::encodeName(m_dir->filePath("missing")).constData(),
                                    QFile::encodeName(target).constData()));
    QCOMPARE(readFile(target), QByteArray("new"));
}

void TestDeltoolLib::asyncTaskRuns()
{
    // The task adds its data to the total on a background thread; a null function is skipped.
    static std::atomic<int> total{0};
    static int one = 1;
    static int two = 2;
    total = 0;
    const auto add = [](void *data) { total += *static_cast<int *>(data); };
    STD_OBJC_ExcuteAsyncTask(add, &one);
    STD_OBJC_ExcuteAsyncTask(add, &two);
    STD_OBJC_ExcuteAsyncTask(nullptr, &two);
    // QTRY polls until both additions land, 1 + 2 = 3; the null function adds nothing.
    QTRY_COMPARE(total.load(), 3);
}

void TestDeltoolLib::createProcessPassesOneArgument()
{
    // The name holds quotes, spaces and $HOME; a file of exactly that name shows the path reached
    // touch as one argument.
    const QString made = m_dir->filePath("made by \"touch\" $HOME");
    QVERIFY(STD_OBJC_CreateProcess("/usr/bin/touch", str(made)));
    QTRY_VERIFY(QFileInfo::exists(made));
}

void TestDeltoolLib::systemVersionText()
{
    const QString version = QString::fromStdString(GetOSXVersion());
    // The text ends with "Linux" and is longer than five characters, so something comes before it.
    QVERIFY(version.endsWith("Linux"));
    QVERIFY(version.size() > 5);
}

void TestDeltoolLib::loaderReadsLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("value");
    // Each row writes an ini file and reads one "section:key" entry. Section and key names are
    // lower-cased, and a key outside any section has an empty section name, as in ":a".
    QTest::newRow("byte-order mark skipped")
        << QByteArray("\xEF\xBB\xBF[Main]\nkey = v\n") << QByteArray("main:key") << QByteArray("v");
    QTest::newRow("two-byte file outside sections") << QByteArray("a=") << QByteArray(":a") << QByteArray("");
    QTest::newRow("indented semicolon remark skipped")
        << QByteArray("[s]\n    ; remark = no\n\nk = 1\n") << QByteArray("s:k") << QByteArray("1");
    QTest::newRow("hash line is a comment")
        << QByteArray("[s]\n# k = 2\nk = 1\n") << QByteArray("s:k") << QByteArray("1");
    QTest::newRow("double quotes keep spaces, semicolon and hash")
        << QByteArray("[s]\nk = \" a;b#c \"\n") << QByteArray("s:k") << QByteArray(" a;b#c ");
    QTest::newRow("single quotes") << QByteArray("[s]\nk = 'x # y'\n") << QByteArray("s:k") << QByteArray("x # y");
    QTest::newRow("unquoted value ends before semicolon")
        << QByteArray("[s]\nk =   v1  ; remark\n") << QByteArray("s:k") << QByteArray("v1");
    QTest::newRow("unquoted value ends before hash")
        << QByteArray("[s]\nk = v2#x\n") << QByteArray("s:k") << QByteArray("v2");
    QTest::newRow("two double quotes are empty")
        << QByteArray("[s]\nk = \"\"\n") << QByteArray("s:k") << QByteArray("");
    QTest::newRow("two single quotes are empty") << QByteArray("[s]\nk = ''\n") << QByteArray("s:k") << QByteArray("");
    QTest::newRow("nothing after equals") << QByteArray("[s]\nk =\n") << QByteArray("s:k") << QByteArray("");
    QTest::newRow("semicolon after equals") << QByteArray("[s]\nk = ; x\n") << QByteArray("s:k") << QByteArray("");
    // A backslash at the end of a line is kept, and the next line stays a separate key.
    QTest::newRow("backslash stays, no continuation")
        << QByteArray("[s]\nk = a\\\nother = b\n") << QByteArray("s:k") << QByteArray("a\\");
    QTest::newRow("names lower-cased, value keeps case")
        << QByteArray("[DELETE_DIR]\nTemp1 = /Tmp/A\n") << QByteArray("delete_dir:temp1") << QByteArray("/Tmp/A");
    QTest::newRow("section name stripped")
        << QByteArray("[  Spaced  ]\nk=v\n") << QByteArray("spaced:k") << QByteArray("v");
    QTest::newRow("empty section name") << QByteArray("[a]\n[]\nk=v\n") << QByteArray(":k") << QByteArray("v");
    QTest::newRow("crlf line ends") << QByteArray("[s]\r\nk = v\r\n") << QByteArray("s:k") << QByteArray("v");
    // "k = " is 4 characters plus 1019 x's, 1023 in all: the longest line that is read whole.
    QTest::newRow("line of 1023 characters read whole")
        << QByteArray("[s]\nk = " + QByteArray(1019, 'x') + "\n") << QByteArray("s:k") << QByteArray(1019, 'x');
}

void TestDeltoolLib::loaderReadsLines()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, entry);
    QFETCH(QByteArray, value);
    const QString path = m_dir->filePath("in.ini");
    QVERIFY(writeFile(path, content));
    dictionary *dict = IniPatch::iniparser_load(QFile::encodeName(path).constData());
    QVERIFY(dict);
    const char *found = iniparser_getstring(dict, entry.constData(), nullptr);
    // The marker makes a missing entry fail visibly instead of comparing equal to an empty value.
    const QByteArray actual = found ? QByteArray(found) : QByteArray("<missing>");
    iniparser_freedict(dict);
    QCOMPARE(actual, value);
}

void TestDeltoolLib::loaderSplitsOverlongLines()
{
    // 1500 characters: the first 1023 are one line, the remaining 477 another.
    const QByteArray first = "k1 = " + QByteArray(1023 - 5, 'a');
    const QByteArray second = "k2 = " + QByteArray(477 - 5, 'b');
    const QString path = m_dir->filePath("long.ini");
    // No line break separates the two keys, so only the length limit splits them: 5 + 1018 a's
    // fill the first line of 1023, and 5 + 472 b's form the rest.
    QVERIFY(writeFile(path, "[s]\n" + first + second + "\n"));
    dictionary *dict = IniPatch::iniparser_load(QFile::encodeName(path).constData());
    QVERIFY(dict);
    const QByteArray one = iniparser_getstring(dict, "s:k1", "");
    const QByteArray two = iniparser_getstring(dict, "s:k2", "");
    iniparser_freedict(dict);
    QCOMPARE(one, QByteArray(1018, 'a'));
    QCOMPARE(two, QByteArray(472, 'b'));
}

void TestDeltoolLib::loaderRejectsSyntaxError_data()
{
    QTest::addColumn<QByteArray>("content");
    // A line with no '=', a key name missing before '=', and an unclosed '['.
    QTest::newRow("word alone") << QByteArray("[s]\nk = v\nvalue\n");
    QTest::newRow("key name missing") << QByteArray("[s]\n= v\n");
    QTest::newRow("unclosed section") << QByteArray("[s\nk = v\n");
}

void TestDeltoolLib::loaderRejectsSyntaxError()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir->filePath("bad.ini");
    QVERIFY(writeFile(path, content));
    QVERIFY(!IniPatch::iniparser_load(QFile::encodeName(path).constData()));
    CIniObj ini;
    // A failed load leaves lookups returning the default, and setting a value fails.
    QVERIFY(!ini.load(str(path)));
    QCOMPARE(ini.getIni_string("s", "k", "default"), std::string("default"));
    QVERIFY(!ini.setIni_string("s", "k", "v"));
}

void TestDeltoolLib::iniObjLookupsIgnoreCase()
{
    const QString path = m_dir->filePath("case.ini");
    QVERIFY(writeFile(path, "[DELETE_DIR]\nCOUNTS = 2\nTemp1 = /Mixed/Case\n"));
    CIniObj ini;
    QVERIFY(ini.load(str(path)));
    // Section and key are found in any case; an empty section finds nothing and gives the default
    // 7.
    QCOMPARE(ini.getIni_int("delete_dir", "counts", 0), 2);
    QCOMPARE(ini.getIni_int("Delete_Dir", "Counts", 0), 2);
    QCOMPARE(ini.getIni_string("DELETE_DIR", "TEMP1", ""), std::string("/Mixed/Case"));
    QCOMPARE(ini.getIni_string("DELETE_DIR", "temp2", "none"), std::string("none"));
    QCOMPARE(ini.getIni_int("", "Counts", 7), 7);
}

void TestDeltoolLib::iniObjCountBases_data()
{
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<int>("count");
    // Numbers follow base prefixes: "0x2" is hexadecimal and "010" octal, so 8. Reading stops at
    // the first non-digit, so "3 folders" gives 3. A value with no leading number gives 0, not the
    // default, because the key exists.
    QTest::newRow("decimal") << QByteArray("12") << 12;
    QTest::newRow("hexadecimal") << QByteArray("0x2") << 2;
    QTest::newRow("octal") << QByteArray("010") << 8;
    QTest::newRow("leading number then text") << QByteArray("3 folders") << 3;
    QTest::newRow("no leading number") << QByteArray("many") << 0;
}

void TestDeltoolLib::iniObjCountBases()
{
    QFETCH(QByteArray, written);
    QFETCH(int, count);
    const QString path = m_dir->filePath("count.ini");
    QVERIFY(writeFile(path, "[DELETE_DIR]\nCounts = " + written + "\n"));
    CIniObj ini;
    QVERIFY(ini.load(str(path)));
    QCOMPARE(ini.getIni_int("DELETE_DIR", "Counts", -1), count);
    QCOMPARE(ini.getIni_int("DELETE_DIR", "Missing", -1), -1);
}

void TestDeltoolLib::iniObjCreatesMissingFile()
{
    const QString path = m_dir->filePath("new.ini");
    CIniObj ini;
    // The doubled slash is accepted, and the missing file is created empty.
    QVERIFY(ini.load(str(m_dir->path()) + "//new.ini"));
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), qint64(0));
    QCOMPARE(ini.getIni_int("DELETE_DIR", "Counts", 0), 0);
    QVERIFY(ini.setIni_int("Sec", "Key", 5));
    QCOMPARE(ini.getIni_int("sec", "key", 0), 5);
    ini.save();
    // Save writes the section header, the "key = value" lines, and a blank line after each
    // section.
    QCOMPARE(readFile(path), QByteArray("[sec]\nkey = 5\n\n"));
}

void TestDeltoolLib::iniObjMissingFolder()
{
    const QString path = m_dir->filePath("no/folder/list.ini");
    CIniObj ini;
    // With the folder missing, the load fails, creates nothing, and lookups give the default.
    QVERIFY(!ini.load(str(path)));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(ini.getIni_int("DELETE_DIR", "Counts", 0), 0);
}

void TestDeltoolLib::iniObjSaveWritesSortedSections()
{
    const QString path = m_dir->filePath("save.ini");
    // A key before any section, sections out of order, and a section with no keys.
    QVERIFY(writeFile(path, "orphan = 1\n[zeta]\nb = 2\na = 1\n[Alpha]\nx = y\n[empty]\n"));
    CIniObj ini;
    QVERIFY(ini.load(str(path)));
    QVERIFY(ini.setIni_string("Sec", "Key", "v"));
    // A section name containing ':' is accepted by set, but its entry is not written.
    QVERIFY(ini.setIni_string("a:b", "c", "dropped"));
    // An empty section name is refused.
    QVERIFY(!ini.setIni_string("", "k", "v"));
    ini.save();
    // The key from outside any section comes first under "[]", then sections in lower-cased name
    // order. Keys keep their file order, b before a, and the section with no keys is left out.
    QCOMPARE(readFile(path),
             QByteArray("[]\norphan = 1\n\n"
                        "[alpha]\nx = y\n\n"
                        "[sec]\nkey = v\n\n"
                        "[zeta]\nb = 2\na = 1\n\n"));
}

void TestDeltoolLib::iniObjSaveKeepsValuesReadable_data()
{
    QTest::addColumn<QString>("value");
    // Values that would change if written bare: ';' and '#' start remarks, end spaces would be
    // stripped, and a leading quote would be read as quoting.
    QTest::newRow("plain") << "plain value";
    QTest::newRow("semicolon") << "a;b";
    QTest::newRow("hash") << "#1";
    QTest::newRow("spaces at both ends") << "  padded  ";
    QTest::newRow("leading double quote") << "\"quoted\"";
    QTest::newRow("semicolon and double quote") << "say \"hi\"; bye";
    QTest::newRow("empty") << "";
}

void TestDeltoolLib::iniObjSaveKeepsValuesReadable()
{
    QFETCH(QString, value);
    const QString path = m_dir->filePath("round.ini");
    {
        CIniObj ini;
        QVERIFY(ini.load(str(path)));
        QVERIFY(ini.setIni_string("s", "k", str(value)));
        ini.save();
    }
    CIniObj again;
    QVERIFY(again.load(str(path)));
    QCOMPARE(QString::fromStdString(again.getIni_string("s", "k", "<missing>")), value);
}

void TestDeltoolLib::iniObjSecondLoadReplacesFirst()
{
    const QString first = m_dir->filePath("first.ini");
    const QString second = m_dir->filePath("second.ini");
    QVERIFY(writeFile(first, "[s]\nk = 1\n"));
    QVERIFY(writeFile(second, "[s]\nk = 2\n"));
    CIniObj ini;
    QVERIFY(ini.load(str(first)));
    // The second load replaces the entries of the first.
    QVERIFY(ini.load(str(second)));
    QCOMPARE(ini.getIni_int("s", "k", 0), 2);
    QVERIFY(writeFile(m_dir->filePath("bad.ini"), "nonsense\n"));
    // A failed load keeps what the last good load read.
    QVERIFY(!ini.load(str(m_dir->filePath("bad.ini"))));
    QCOMPARE(ini.getIni_int("s", "k", 0), 2);
}

QTEST_GUILESS_MAIN(TestDeltoolLib)
#include "tst_deltool_lib.moc"
