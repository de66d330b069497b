/*
 * Exercises CSimpleCrypt's enciphered layout and its error reporting through Qt Test. The local
 * scramble() helper rebuilds the byte layout the tests expect: version byte 3, a flags byte, then
 * a body of one random byte, an optional integrity field and the payload, chained byte by byte.
 * Rows use it to hand-build ciphertexts with chosen flags, corrupt fields or wrong versions, then
 * check both the returned bytes and lastError(). The round trips cover all nine pairs of the three
 * compression and three protection modes. Each test makes its own CSimpleCrypt objects, so an
 * error never carries over from one test to another.
 */
#include "Global_Class/SimpleCrypt.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QTest>

// Registered so that these enum values can be used as columns of QTest data rows.
Q_DECLARE_METATYPE(CSimpleCrypt::CompressionMode)
Q_DECLARE_METATYPE(CSimpleCrypt::IntegrityProtectionMode)

namespace {

// Only bits 8 to 15 of this key, 0x5c here, enter the scrambling, as scramble() and
// onlyKeyBitsEightToFifteenCount show.
const quint64 key = 0x0000000000005c7eULL;

// Scrambles a plain body with the key byte of bits 8 to 15, the way stored data is laid out, so
// tests can build ciphertexts with chosen flags and contents.
QByteArray scramble(char version, char flags, const QByteArray &plainBody, quint64 withKey = key)
{
    // With the default key, (0x5c7e >> 8) & 0xff gives 0x5c, the byte that the hand unscrambling
    // in layoutOfEncipheredBytes hard-codes.
    const char keyPart = char((withKey >> 8) & 0xff);
    QByteArray out;
    out.append(version);
    out.append(flags);
    char previous = 0;
    for (int pos = 0; pos < plainBody.size(); ++pos) {
        // The key byte touches body positions 1, 8, 15 and so on. A five-byte body (random byte,
        // two checksum bytes, two payload bytes) has only position 1 touched, which is the first
        // checksum byte.
        const char part = (pos % 7 == 1) ? keyPart : char(0);
        // Each output byte also folds in the previous output byte plus one, so a change in one
        // stored byte alters how the next one unscrambles. At position 0, previous is 0, so the
        // random byte is only XORed with 1.
        const char scrambled = char(plainBody.at(pos) ^ part ^ char(previous + 1));
        out.append(scrambled);
        // The chain runs on scrambled bytes, so the reverse pass can undo each byte from the
        // stored byte before it alone.
        previous = scrambled;
    }
    return out;
}

QByteArray checksumBytes(const QByteArray &payload)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // qChecksum's 16-bit result is streamed through QDataStream, whose default byte order is
    // big-endian. This yields the two checksum bytes in the order the body stores them.
    stream << qChecksum(payload.constData(), uint(payload.size()));
    return bytes;
}

} // namespace

class TestSimpleCrypt : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void layoutOfEncipheredBytes();
    void onlyKeyBitsEightToFifteenCount();
    void randomByteDoesNotMatter();
    void decipherHandBuiltCiphertext_data();
    void decipherHandBuiltCiphertext();
    void tamperedByteRejected_data();
    void tamperedByteRejected();
    void noKey();
    void textInputs_data();
    void textInputs();
};

void TestSimpleCrypt::roundTrip_data()
{
    QTest::addColumn<CSimpleCrypt::CompressionMode>("compression");
    QTest::addColumn<CSimpleCrypt::IntegrityProtectionMode>("protection");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("compressed");

    const QByteArray shortText = "https://www.corvane.com/support/";
    const QByteArray longText = QByteArray("repeat me ").repeated(100);
    const CSimpleCrypt::CompressionMode modes[] = {CSimpleCrypt::CompressionAuto, CSimpleCrypt::CompressionAlways,
                                                   CSimpleCrypt::CompressionNever};
    const char *modeNames[] = {"auto", "always", "never"};
    const CSimpleCrypt::IntegrityProtectionMode protections[] = {
        CSimpleCrypt::ProtectionNone, CSimpleCrypt::ProtectionChecksum, CSimpleCrypt::ProtectionHash};
    const char *protectionNames[] = {"none", "checksum", "hash"};
    // m indexes auto, always and never. Compression is expected for "always" on every payload. For
    // "auto" it is expected only on the 1000-byte repeated text, which shrinks; short, empty and
    // binary payloads stay uncompressed under auto.
    for (int m = 0; m < 3; ++m) {
        for (int p = 0; p < 3; ++p) {
            const QByteArray name = QByteArray(modeNames[m]) + " compression, " + protectionNames[p];
            QTest::newRow(name + ", short text") << modes[m] << protections[p] << shortText << (m == 1);
            QTest::newRow(name + ", long text") << modes[m] << protections[p] << longText << (m != 2);
            QTest::newRow(name + ", empty") << modes[m] << protections[p] << QByteArray() << (m == 1);
            QTest::newRow(name + ", binary")
                << modes[m] << protections[p] << QByteArray("\x00\x01\xff\x80", 4) << (m == 1);
        }
    }
}

void TestSimpleCrypt::roundTrip()
{
    QFETCH(CSimpleCrypt::CompressionMode, compression);
    QFETCH(CSimpleCrypt::IntegrityProtectionMode, protection);
    QFETCH(QByteArray, payload);
    QFETCH(bool, compressed);

    CSimpleCrypt crypt(key);
    crypt.setCompressionMode(compression);
    crypt.setIntegrityProtectionMode(protection);
    const QByteArray cipher = crypt.encryptToByteArray(payload);
    QCOMPARE(crypt.lastError(), CSimpleCrypt::ErrorNoError);
    // Version byte 3 leads every cipher. The flags byte records whether the body is compressed and
    // which integrity field, if any, follows.
    QCOMPARE(cipher.at(0), char(3));
    QCOMPARE(bool(cipher.at(1) & CSimpleCrypt::CryptoFlagCompression), compressed);
    QCOMPARE(bool(cipher.at(1) & CSimpleCrypt::CryptoFlagChecksum), protection == CSimpleCrypt::ProtectionChecksum);
    QCOMPARE(bool(cipher.at(1) & CSimpleCrypt::CryptoFlagHash), protection == CSimpleCrypt::ProtectionHash);

    // Deciphering follows the flags, whatever modes the reader has set.
    CSimpleCrypt reader(key);
    // If these settings were honoured, they would skip the integrity check and the decompression.
    // The successful round trip shows that the stored flags decide instead.
    reader.setIntegrityProtectionMode(CSimpleCrypt::ProtectionNone);
    reader.setCompressionMode(CSimpleCrypt::CompressionNever);
    QCOMPARE(reader.decryptToByteArray(cipher), payload);
    QCOMPARE(reader.lastError(), CSimpleCrypt::ErrorNoError);

    // The text form goes through the QString overload of decryptToByteArray.
    const QString text = crypt.encryptToString(payload);
    QCOMPARE(reader.decryptToByteArray(text), payload);
}

void TestSimpleCrypt::layoutOfEncipheredBytes()
{
    CSimpleCrypt crypt(key);
    crypt.setCompressionMode(CSimpleCrypt::CompressionNever);
    const QByteArray payload = "https://example.org/";
    const QByteArray cipher = crypt.encryptToByteArray(payload);
    // The expected size is 2 header bytes, 1 random byte, 2 checksum bytes and the 20-byte
    // payload, 25 in all. No compression was asked for, and checksum protection is the default
    // mode, as noKey confirms.
    QCOMPARE(cipher.size(), 2 + 1 + 2 + payload.size());
    QCOMPARE(cipher.at(1), char(CSimpleCrypt::CryptoFlagChecksum));

    // Unscramble by hand: the body must be random byte, big-endian checksum, payload.
    const QByteArray scrambled = cipher.mid(2);
    QByteArray plain;
    char previous = 0;
    for (int pos = 0; pos < scrambled.size(); ++pos) {
        // This is the inverse of scramble(): undo the key byte at positions 1, 8 and so on, then
        // XOR with the previous stored byte plus one.
        const char part = (pos % 7 == 1) ? char(0x5c) : char(0);
        plain.append(char(scrambled.at(pos) ^ char(previous + 1) ^ part));
        // previous must be the scrambled byte, not the recovered one, to mirror scramble().
        previous = scrambled.at(pos);
    }
    QCOMPARE(plain.mid(1, 2), checksumBytes(payload));
    QCOMPARE(plain.mid(3), payload);
    // And a body built by hand deciphers the same.
    QCOMPARE(crypt.decryptToByteArray(scramble(3, CSimpleCrypt::CryptoFlagChecksum, plain)), payload);
}

void TestSimpleCrypt::onlyKeyBitsEightToFifteenCount()
{
    CSimpleCrypt writer(0x1111222233445c00ULL);
    const QByteArray cipher = writer.encryptToByteArray(QByteArray("https://example.org/a/long/enough/link"));
    // The writer and this reader share only the key byte 0x5c. The upper bits and the low byte
    // differ entirely, yet deciphering still works.
    CSimpleCrypt sameByte(0x5cffULL);
    QCOMPARE(sameByte.decryptToByteArray(cipher), QByteArray("https://example.org/a/long/enough/link"));

    // A different key byte changes the stored checksum, so the result is refused.
    CSimpleCrypt otherByte(0x5dffULL);
    // setKey replaces the constructor's key. The key byte is 0x5d with either value.
    otherByte.setKey(0x5d00);
    // A two-byte payload keeps the body at five bytes, so the only byte the key byte touches is
    // the first checksum byte. The payload comes out intact, but the checksum no longer matches
    // it.
    const QByteArray shortCipher = writer.encryptToByteArray(QByteArray("ab"));
    QVERIFY(otherByte.decryptToByteArray(shortCipher).isEmpty());
    QCOMPARE(otherByte.lastError(), CSimpleCrypt::ErrorIntegrityFailed);
}

void TestSimpleCrypt::randomByteDoesNotMatter()
{
    CSimpleCrypt crypt(key);
    crypt.setCompressionMode(CSimpleCrypt::CompressionNever);
    QSet<QByteArray> ciphers;
    // All 256 values of the random first byte must decipher to the same payload.
    for (int first = 0; first < 256; ++first) {
        QByteArray body;
        body.append(char(first));
        body.append(checksumBytes("link"));
        body.append("link");
        const QByteArray cipher = scramble(3, CSimpleCrypt::CryptoFlagChecksum, body);
        ciphers.insert(cipher);
        QCOMPARE(crypt.decryptToByteArray(cipher), QByteArray("link"));
    }
    // The loop yields 256 distinct ciphers. Through the chain in scramble(), the first byte
    // changes every byte after it, not just itself.
    QCOMPARE(ciphers.size(), 256);
}

void TestSimpleCrypt::decipherHandBuiltCiphertext_data()
{
    QTest::addColumn<QByteArray>("cipher");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("error");

    const QByteArray payload = "payload";
    const QByteArray compressed = qCompress(payload, 9);
    // qCompress starts its output with the expected size as a 4-byte big-endian prefix; only that
    // prefix is altered below.
    QByteArray hugeClaim = compressed;
    hugeClaim[0] = char(0x7f); // claims about 2 GB from a few bytes

    // The first body byte is the random byte, and any value works there (see
    // randomByteDoesNotMatter). The error column holds lastError() as an int; 0 is expected both
    // for rows that decode and for rows that return empty bytes without an error.
    QTest::newRow("no protection") << scramble(3, 0, "R" + payload) << payload << 0;
    QTest::newRow("checksum") << scramble(3, CSimpleCrypt::CryptoFlagChecksum, "R" + checksumBytes(payload) + payload)
                              << payload << 0;
    QTest::newRow("hash") << scramble(3, CSimpleCrypt::CryptoFlagHash,
                                      "R" + QCryptographicHash::hash(payload, QCryptographicHash::Sha1) + payload)
                          << payload << 0;
    // Flags value 6 is expected to be read with a two-byte checksum field and no hash, so a body
    // laid out for the checksum deciphers.
    QTest::newRow("checksum and hash flags: checksum only")
        << scramble(3, 6, "R" + checksumBytes(payload) + payload) << payload << 0;
    QTest::newRow("compressed") << scramble(3, CSimpleCrypt::CryptoFlagCompression, "R" + compressed) << payload << 0;
    // Corrupt or impossible compressed data returns empty bytes, while lastError() stays 0.
    QTest::newRow("compressed data corrupt")
        << scramble(3, CSimpleCrypt::CryptoFlagCompression, "Rxxxxxxxx") << QByteArray() << 0;
    QTest::newRow("compressed size claim impossible")
        << scramble(3, CSimpleCrypt::CryptoFlagCompression, "R" + hugeClaim) << QByteArray() << 0;
    // Versions on either side of 3 are refused with error 2.
    QTest::newRow("version 2") << scramble(2, 0, "R" + payload) << QByteArray() << 2;
    QTest::newRow("version 4") << scramble(4, 0, "R" + payload) << QByteArray() << 2;
    // An integrity field shorter than its kind is reported as error 3, the same code as a
    // mismatch. That means one byte where the checksum needs two, or 19 bytes where a SHA-1 hash
    // needs 20.
    QTest::newRow("checksum too short") << scramble(3, CSimpleCrypt::CryptoFlagChecksum, "R1") << QByteArray() << 3;
    QTest::newRow("hash too short") << scramble(3, CSimpleCrypt::CryptoFlagHash, "R" + QByteArray(19, 'h'))
                                    << QByteArray() << 3;
    QTest::newRow("wrong checksum") << scramble(3, CSimpleCrypt::CryptoFlagChecksum, "R\x00\x00" + payload)
                                    << QByteArray() << 3;
    // A body holding only the random byte gives an empty payload and no error, since with no
    // protection flag there is nothing to verify.
    QTest::newRow("only the random byte") << scramble(3, 0, "R") << QByteArray() << 0;
}

void TestSimpleCrypt::decipherHandBuiltCiphertext()
{
    QFETCH(QByteArray, cipher);
    QFETCH(QByteArray, plain);
    QFETCH(int, error);

    // A fresh object for each row, so that lastError() reflects this row only.
    CSimpleCrypt crypt(key);
    QCOMPARE(crypt.decryptToByteArray(cipher), plain);
    QCOMPARE(int(crypt.lastError()), error);
}

void TestSimpleCrypt::tamperedByteRejected_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("position");

    const QByteArray payload = "https://a.b/";
    // In the checksum layout, positions 2 to 16 cover the random byte, both checksum bytes and the
    // 12 payload bytes, and each one gets its own row.
    for (int position = 2; position < 2 + 1 + 2 + payload.size(); ++position) {
        QTest::newRow(qPrintable(QString("checksum, byte %1").arg(position)))
            << int(CSimpleCrypt::CryptoFlagChecksum) << position;
    }
    // The hash layout is 35 bytes long. Taking every third position from 2 keeps the row count
    // down while still hitting the random byte, the hash and the payload.
    for (int position = 2; position < 2 + 1 + 20 + payload.size(); position += 3) {
        QTest::newRow(qPrintable(QString("hash, byte %1").arg(position)))
            << int(CSimpleCrypt::CryptoFlagHash) << position;
    }
}

void TestSimpleCrypt::tamperedByteRejected()
{
    QFETCH(int, flags);
    QFETCH(int, position);

    // Every value of the random first byte, so the outcome does not depend on chance.
    const QByteArray payload = "https://a.b/";
    const QByteArray integrity = flags == CSimpleCrypt::CryptoFlagChecksum
        ? checksumBytes(payload)
        : QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    CSimpleCrypt crypt(key);
    for (int first = 0; first < 256; ++first) {
        // The cipher is rebuilt for each random byte value, and the untouched cipher must decipher
        // before it is tampered with.
        QByteArray cipher = scramble(3, char(flags), char(first) + integrity + payload);
        QCOMPARE(crypt.decryptToByteArray(cipher), payload);
        // Flipping position 2, the stored random byte, also fails. Through the chain it changes
        // how the first integrity byte unscrambles.
        cipher[position] = char(cipher.at(position) ^ 0x01);
        QVERIFY(crypt.decryptToByteArray(cipher).isEmpty());
        QCOMPARE(crypt.lastError(), CSimpleCrypt::ErrorIntegrityFailed);
    }
}

void TestSimpleCrypt::noKey()
{
    CSimpleCrypt crypt;
    QVERIFY(!crypt.hasKey());
    // Without a key, both directions return empty results and report ErrorNoKeySet.
    QVERIFY(crypt.encryptToByteArray(QByteArray("x")).isEmpty());
    QCOMPARE(crypt.lastError(), CSimpleCrypt::ErrorNoKeySet);
    QVERIFY(crypt.decryptToString(QString("AwI=")).isEmpty());
    QCOMPARE(crypt.lastError(), CSimpleCrypt::ErrorNoKeySet);

    crypt.setKey(0);
    QVERIFY(crypt.hasKey());
    // These are the defaults a fresh object starts with: automatic compression and checksum
    // protection.
    QCOMPARE(crypt.compressionMode(), CSimpleCrypt::CompressionAuto);
    QCOMPARE(crypt.integrityProtectionMode(), CSimpleCrypt::ProtectionChecksum);
}

void TestSimpleCrypt::textInputs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");

    // 5 is not an error code. textInputs reads it as "lastError() keeps its earlier value", which
    // the test has set to 2 beforehand.
    QTest::newRow("not base64") << "%%%%" << 5;
    QTest::newRow("too short leaves error") << "AwI=" << 5;
    QTest::newRow("empty") << "" << 5;
    // A well-formed base64 text with a wrong version byte reports 2, the same as the byte-array
    // path does.
    QTest::newRow("wrong version") << QString::fromLatin1(QByteArray("\x04\x00zz", 4).toBase64()) << 2;
}

void TestSimpleCrypt::textInputs()
{
    QFETCH(QString, text);
    QFETCH(int, error);

    CSimpleCrypt crypt(key);
    crypt.decryptToByteArray(QByteArray("\x05\x00\x00", 3)); // sets a known error first
    // The three-byte cipher with version byte 5 is refused with 2, giving a known starting value.
    QCOMPARE(int(crypt.lastError()), 2);
    QVERIFY(crypt.decryptToString(text).isEmpty());
    // Texts that cannot be a cipher leave lastError() untouched; only the wrong-version text sets
    // it.
    QCOMPARE(int(crypt.lastError()), error == 5 ? 2 : error);

    // Non-ASCII text checks the QString round trip with both cipher forms. decryptToString also
    // accepts the byte-array cipher through an overload.
    const QString unicode = QString::fromUtf8("https://例え.jp/ü");
    QCOMPARE(crypt.decryptToString(crypt.encryptToString(unicode)), unicode);
    QCOMPARE(crypt.decryptToString(crypt.encryptToByteArray(unicode)), unicode);
}

QTEST_GUILESS_MAIN(TestSimpleCrypt)
#include "tst_simplecrypt.moc"
