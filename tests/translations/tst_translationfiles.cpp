/*
 * Reads the translation files in the source tree with QXmlStreamReader and checks them in four
 * tests. readTs walks a .ts file, carries the current context from each <name> element, and hands
 * each <translation> to readTranslation, which collects one form per numerus form or a single
 * plain text and decides whether it is finished. Tests compare messages by TsMessage::key, so a
 * message matches only when its context, source and comment all agree. placeholders and
 * linkTargets pull %-markers and href values out of a text so that a source and its translation
 * can be compared. The last test runs the lupdate binary on a temporary copy and reports any key
 * that the merge adds.
 */
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Appended to the failure text of the two tests that find texts German.ts or English.ts does not
// cover.
const char updateHint[] = "run `cmake --build <build dir> --target update_translations`, then translate the "
                          "new entries of German.ts";

// One message of a .ts file. A translation counts as finished when it carries no type (unfinished,
// vanished, obsolete) and none of its forms is empty.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QStringList forms;
    // Stays false when the message has no <translation> element, so such a message counts as
    // unfinished.
    bool finished = false;

    // The fields are joined with the 0x1f separator so that a context "ab" with source "c" and a
    // context "a" with source "bc" give different keys, as long as no text contains that
    // character.
    QString key() const { return context + QChar(0x1f) + source + QChar(0x1f) + comment; }
    QString describe() const
    {
        // For example, context "Main", source "Open" and comment "menu" give Main: "Open" (menu);
        // an empty comment adds nothing after the quotes.
        return QStringLiteral("%1: \"%2\"%3")
            .arg(context, source, comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(comment));
    }
};

QString elementText(QXmlStreamReader &xml)
{
    // IncludeChildElements joins the text of nested elements instead of failing on them, and
    // leaves the reader on the element's end tag.
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

void readTranslation(QXmlStreamReader &xml, TsMessage &message)
{
    // Read before the loop advances, because attributes() belongs to the current token, which here
    // is the <translation> start tag.
    const QString type = xml.attributes().value(QStringLiteral("type")).toString();
    bool numerus = false;
    QString text;
    // Stops only at the end tag of <translation>. Each <numerusform> is read whole by elementText,
    // so its own end tag never reaches this test.
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
        // On a truncated or broken file the message keeps no form and stays unfinished; readTs
        // then reports the reader's error.
        if (xml.atEnd()) {
            return;
        }
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
            numerus = true;
            message.forms << elementText(xml);
        } else if (xml.isCharacters()) {
            // Whitespace between numerus forms also lands here, but it is dropped because numerus
            // is then true.
            text += xml.text();
        }
    }
    // A plain translation gives exactly one form, which is empty for <translation/> and so makes
    // the message unfinished.
    if (!numerus) {
        message.forms << text;
    }
    // Example: type="unfinished" gives false even with text present. Two numerus forms where one
    // is empty also give false.
    message.finished = type.isEmpty() && !message.forms.contains(QString());
}

// The messages of a .ts file in file order; an unreadable or malformed file fails with *error set.
QVector<TsMessage> readTs(const QString &path, QString *error)
{
    QVector<TsMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // The context persists for every following message until the next <name> element replaces
        // it.
        if (xml.name() == QLatin1String("name")) {
            context = elementText(xml);
            continue;
        }
        if (xml.name() != QLatin1String("message")) {
            continue;
        }
        TsMessage message;
        message.context = context;
        // Walks only the children of <message> and returns false at its end tag. Elements such as
        // location or extra comments are skipped whole.
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("source")) {
                message.source = elementText(xml);
            } else if (xml.name() == QLatin1String("comment")) {
                message.comment = elementText(xml);
            } else if (xml.name() == QLatin1String("translation")) {
                readTranslation(xml, message);
            } else {
                xml.skipCurrentElement();
            }
        }
        // Appended even without a translation, so callers still see the message and treat it as
        // unfinished.
        messages << message;
    }
    // Messages read before the error are still returned; every caller checks *error first. error
    // is never cleared here, only set.
    if (xml.hasError()) {
        *error = QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
    }
    return messages;
}

QStringList placeholders(const QString &text)
{
    // Matches %1, %L1 and %12. In "%123" it matches "%12". %L1 and %1 count as different
    // placeholders.
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d{1,2}"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    found.sort();
    return found;
}

QStringList linkTargets(const QString &text)
{
    // Only double-quoted href values are captured. Sorting makes the comparison ignore link order,
    // but each target must appear the same number of times.
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""));
    QStringList found;
    for (auto it = href.globalMatch(text); it.hasNext();) {
        found << it.next().captured(1);
    }
    found.sort();
    return found;
}

QString tsPath(const QString &name)
{
    // ORLIX_TS_DIR is a string macro supplied at compile time, so the test reads the files in the
    // source tree, not installed copies.
    return QStringLiteral(ORLIX_TS_DIR) + QLatin1Char('/') + name;
}

} // namespace

// The translation files in the source tree, read as XML: German covers every English text, keeps
// what the program fills in or links to, and nothing in the sources is missing from either file.
class TestTranslationFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyTextHasFinishedGerman();
    void germanKeepsPlaceholdersAndLinks();
    void germanSpellsTheScanResultOneWay();
    void lupdateFindsNoMissingText_data();
    void lupdateFindsNoMissingText();
};

// English.ts is the reference: every English key needs a finished German entry. German entries
// with no English counterpart are not reported.
void TestTranslationFiles::everyTextHasFinishedGerman()
{
    QString error;
    const QVector<TsMessage> english = readTs(tsPath(QStringLiteral("English.ts")), &error);
    // readTs only sets error on failure, so the check follows each call before error is reused.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QVector<TsMessage> german = readTs(tsPath(QStringLiteral("German.ts")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty English list would let the loop pass with nothing checked.
    QVERIFY(!english.isEmpty());

    QHash<QString, TsMessage> germanByKey;
    for (const TsMessage &message : german) {
        // With duplicate keys in German.ts, QHash::insert keeps the last entry.
        germanByKey.insert(message.key(), message);
    }
    QStringList lacking;
    for (const TsMessage &message : english) {
        const auto it = germanByKey.constFind(message.key());
        if (it == germanByKey.constEnd()) {
            lacking << message.describe() + QStringLiteral(" has no entry");
        } else if (!it->finished) {
            lacking << message.describe() + QStringLiteral(" is not finished");
        }
    }
    QVERIFY2(lacking.isEmpty(),
             qPrintable(QStringLiteral("German.ts lacks these texts (%1):\n  %2")
                            .arg(QString::fromLatin1(updateHint), lacking.join("\n  "))));
}

// A translation that drops a %1 shows the raw text or loses the value; one that changes a link
// target sends the user elsewhere. A translation may add a placeholder where the code fills it.
void TestTranslationFiles::germanKeepsPlaceholdersAndLinks()
{
    QString error;
    const QVector<TsMessage> german = readTs(tsPath(QStringLiteral("German.ts")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList broken;
    for (const TsMessage &message : german) {
        // Unfinished messages are skipped here because everyTextHasFinishedGerman already reports
        // them.
        if (!message.finished) {
            continue;
        }
        for (const QString &form : message.forms) {
            const QStringList kept = placeholders(form);
            // Only the source's placeholders must survive, and the form may add more. Source "%1
            // of %2" with form "%2 von %1" passes; form "%1 von" reports that it loses %2.
            for (const QString &placeholder : placeholders(message.source)) {
                if (!kept.contains(placeholder)) {
                    broken << message.describe() + QStringLiteral(" loses ") + placeholder;
                }
            }
            // Each numerus form must link to exactly the source's targets.
            if (linkTargets(form) != linkTargets(message.source)) {
                broken << message.describe() + QStringLiteral(" changes its links");
            }
        }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
}

// The questions before a scan result is given up name it in one spelling: written one way here and
// another way there it reads as two different things.
void TestTranslationFiles::germanSpellsTheScanResultOneWay()
{
    QString error;
    const QVector<TsMessage> german = readTs(tsPath(QStringLiteral("German.ts")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Matches "Scan-Ergebnis", "Scanergebnis" and the start of "Scanergebnisse". Case is ignored
    // when matching, but the matched text becomes the map key, so "scan-Ergebnis" counts as a
    // second spelling.
    static const QRegularExpression scanResult(QStringLiteral("scan-?ergebnis"),
                                               QRegularExpression::CaseInsensitiveOption);
    // QMap keeps the spellings sorted, so the failure listing comes out in a stable order.
    // Unfinished messages are counted too.
    QMap<QString, QStringList> spellings;
    for (const TsMessage &message : german) {
        for (const QString &form : message.forms) {
            for (auto it = scanResult.globalMatch(form); it.hasNext();) {
                spellings[it.next().captured()] << message.describe();
            }
        }
    }
    // Fails when no German text mentions the scan result at all, so the spelling checks below
    // cannot pass with nothing found.
    QVERIFY(!spellings.isEmpty());
    QStringList found;
    for (auto it = spellings.cbegin(); it != spellings.cend(); ++it) {
        found << QStringLiteral("\"%1\" in %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
    }
    QVERIFY2(spellings.size() == 1, qPrintable(found.join('\n')));
    QCOMPARE(spellings.firstKey(), QStringLiteral("Scan-Ergebnis"));
}

void TestTranslationFiles::lupdateFindsNoMissingText_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("English") << QStringLiteral("English.ts");
    QTest::newRow("German") << QStringLiteral("German.ts");
}

// lupdate merges the texts of the program's sources and forms into a copy of the file; any message
// the copy has and the file lacks is a text the file does not cover yet.
void TestTranslationFiles::lupdateFindsNoMissingText()
{
    QFETCH(QString, fileName);
    // lupdate works on a copy in an empty temporary folder, so the file in the tree is never
    // rewritten. QFile::copy would fail if the target already existed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(fileName);
    QVERIFY(QFile::copy(tsPath(fileName), copy));

    QProcess lupdate;
    // Merging the channels lets the failure message below show lupdate's warnings and errors
    // together.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // -no-obsolete drops messages the sources no longer contain, so the comparison sees only
    // additions. -locations none leaves out file and line references.
    lupdate.start(QStringLiteral(ORLIX_LUPDATE),
                  {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(ORLIX_PROGRAM_SOURCE_DIR), QStringLiteral("-ts"), copy});
    // -1 waits with no timeout.
    QVERIFY2(lupdate.waitForFinished(-1), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, lupdate.readAll().constData());

    QString error;
    const QVector<TsMessage> inTree = readTs(tsPath(fileName), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QVector<TsMessage> merged = readTs(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Only keys the merge adds are reported. Entries in the tree that the merge removes are not
    // checked here.
    QSet<QString> known;
    for (const TsMessage &message : inTree) {
        known.insert(message.key());
    }
    QStringList missing;
    for (const TsMessage &message : merged) {
        if (!known.contains(message.key())) {
            missing << message.describe();
        }
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 lacks texts found in the sources (%2):\n  %3")
                            .arg(fileName, QString::fromLatin1(updateHint), missing.join("\n  "))));
}

// Uses a core application only, since nothing here creates widgets.
QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
