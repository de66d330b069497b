#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// A keyed byte scrambler for short texts such as the links of the language folder's link files.
// It hides text from casual reading; it is not encryption in the cryptographic sense.
//
// Enciphered form: version byte 3, a flags byte (CryptoFlag), then the scrambled body: one random
// byte, the payload's 16-bit checksum (big-endian) or SHA-1 hash when the flags say so, and the
// payload, qCompress'ed when the flags say so. Stored data depends on the key schedule and the
// scrambling rule, so both stay exactly as they are.
class CSimpleCrypt
{
public:
    enum CompressionMode {
        CompressionAuto = 0, // compress when that makes the data shorter
        CompressionAlways = 1,
        CompressionNever = 2
    };

    enum IntegrityProtectionMode {
        ProtectionNone = 0,
        ProtectionChecksum = 1, // 16-bit checksum
        ProtectionHash = 2      // SHA-1 hash
    };

    enum Error { ErrorNoError = 0, ErrorNoKeySet = 1, ErrorUnknownVersion = 2, ErrorIntegrityFailed = 3 };

    enum CryptoFlag {
        CryptoFlagNone = 0,
        CryptoFlagCompression = 0x01,
        CryptoFlagChecksum = 0x02,
        CryptoFlagHash = 0x04
    };

    CSimpleCrypt();
    explicit CSimpleCrypt(quint64 key);

    void setKey(quint64 key);
    bool hasKey() const { return !m_keyParts.isEmpty(); }

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_protectionMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_protectionMode; }
    Error lastError() const { return m_lastError; }

    QString encryptToString(const QString &plaintext);
    QString encryptToString(QByteArray plaintext);
    QByteArray encryptToByteArray(const QString &plaintext);
    QByteArray encryptToByteArray(QByteArray plaintext);

    QString decryptToString(const QString &cyphertext);
    QString decryptToString(QByteArray cypher);
    QByteArray decryptToByteArray(const QString &cyphertext);
    QByteArray decryptToByteArray(QByteArray cypher);

private:
    void splitKey();

    quint64 m_key = 0;
    QVector<char> m_keyParts;
    CompressionMode m_compressionMode = CompressionAuto;
    IntegrityProtectionMode m_protectionMode = ProtectionChecksum;
    Error m_lastError = ErrorNoError;
};
