/*
 * Turns text or bytes into the versioned, scrambled form and back. Encryption may compress the
 * payload and may prefix a checksum or SHA-1 hash. It then adds one random byte and XORs each body
 * byte with a key part and with one more than the previous scrambled byte, so each output byte
 * depends on all bytes before it. Decryption undoes the chain with the same key, drops the random
 * byte, checks integrity and decompresses. The string overloads wrap the byte forms in UTF-8 and
 * Base64.
 */
#include "SimpleCrypt.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <QRandomGenerator>

namespace {

const char formatVersion = 3;
const int keyPartCount = 8;
// The scrambling walks key parts 0 to 6 only.
const int keyCycle = 7;
// Length of a SHA-1 digest, the size of the hash prefix that decryption splits off.
const int hashSize = 20;
// zlib cannot expand data by more than about 1032 times; a qCompress header that claims more is
// corrupt, and believing it would allocate up to 4 GB.
const quint64 maxInflateRatio = 1032;

} // namespace

// With no key set, m_keyParts stays empty, so every encrypt and decrypt reports ErrorNoKeySet
// until setKey is called.
CSimpleCrypt::CSimpleCrypt() = default;

CSimpleCrypt::CSimpleCrypt(quint64 key)
    : m_key(key)
{
    splitKey();
}

void CSimpleCrypt::setKey(quint64 key)
{
    m_key = key;
    splitKey();
}

void CSimpleCrypt::splitKey()
{
    // Only bits 8 to 15 of the key take part; the other parts stay 0. Stored data depends on it.
    m_keyParts.fill(0, keyPartCount);
    // Worked: key 0x1234 gives part 1 = 0x12, and parts 0 and 2 to 7 are 0.
    m_keyParts[1] = static_cast<char>((m_key >> 8) & 0xff);
}

QByteArray CSimpleCrypt::encryptToByteArray(const QString &plaintext)
{
    return encryptToByteArray(plaintext.toUtf8());
}

QByteArray CSimpleCrypt::encryptToByteArray(QByteArray plaintext)
{
    if (m_keyParts.isEmpty()) {
        m_lastError = ErrorNoKeySet;
        return {};
    }

    QByteArray payload = plaintext;
    char flags = CryptoFlagNone;
    if (m_compressionMode == CompressionAlways) {
        payload = qCompress(payload, 9);
        flags |= CryptoFlagCompression;
    } else if (m_compressionMode == CompressionAuto) {
        const QByteArray compressed = qCompress(payload, 9);
        // Auto keeps the compressed form only when it is strictly shorter; qCompress adds a 4-byte
        // length header plus zlib overhead, so short texts usually stay raw.
        if (compressed.size() < payload.size()) {
            payload = compressed;
            flags |= CryptoFlagCompression;
        }
    }

    QByteArray integrity;
    if (m_protectionMode == ProtectionChecksum) {
        flags |= CryptoFlagChecksum;
        QDataStream stream(&integrity, QIODevice::WriteOnly);
        // QDataStream writes the quint16 big-endian, which gives the two bytes that decryption
        // reads back the same way.
        stream << qChecksum(payload.constData(), uint(payload.size()));
    } else if (m_protectionMode == ProtectionHash) {
        flags |= CryptoFlagHash;
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }

    QByteArray body;
    body.reserve(1 + integrity.size() + payload.size());
    // Because of the chaining, this random lead byte changes every following byte, so the same
    // plaintext scrambles differently on each call.
    body.append(static_cast<char>(QRandomGenerator::global()->generate() & 0xff));
    body.append(integrity);
    body.append(payload);

    char previous = 0;
    for (int pos = 0; pos < body.size(); ++pos) {
        // previous is the byte after scrambling, and decryption relies on that. Worked: at
        // position 0 with part 0 equal to 0 and previous 0, byte 0x41 becomes 0x41 ^ 0 ^ 1 = 0x40.
        body[pos] = static_cast<char>(body.at(pos) ^ m_keyParts.at(pos % keyCycle) ^ char(previous + 1));
        previous = body.at(pos);
    }

    QByteArray result;
    result.reserve(2 + body.size());
    // The version and flags bytes are left unscrambled so that decryption can read them before it
    // unchains the body.
    result.append(formatVersion);
    result.append(flags);
    result.append(body);
    m_lastError = ErrorNoError;
    return result;
}

QString CSimpleCrypt::encryptToString(const QString &plaintext)
{
    return QString::fromLatin1(encryptToByteArray(plaintext).toBase64());
}

QString CSimpleCrypt::encryptToString(QByteArray plaintext)
{
    return QString::fromLatin1(encryptToByteArray(plaintext).toBase64());
}

QString CSimpleCrypt::decryptToString(const QString &cyphertext)
{
    return QString::fromUtf8(decryptToByteArray(cyphertext));
}

QString CSimpleCrypt::decryptToString(QByteArray cypher)
{
    return QString::fromUtf8(decryptToByteArray(cypher));
}

QByteArray CSimpleCrypt::decryptToByteArray(const QString &cyphertext)
{
    return decryptToByteArray(QByteArray::fromBase64(cyphertext.toLocal8Bit()));
}

QByteArray CSimpleCrypt::decryptToByteArray(QByteArray cypher)
{
    if (m_keyParts.isEmpty()) {
        m_lastError = ErrorNoKeySet;
        return {};
    }
    // At least the version, the flags and the random byte are needed.
    if (cypher.size() < 3) {
        return {};
    }
    if (cypher.at(0) != formatVersion) {
        m_lastError = ErrorUnknownVersion;
        return {};
    }

    const char flags = cypher.at(1);
    QByteArray body = cypher.mid(2);
    char previous = 0;
    for (int pos = 0; pos < body.size(); ++pos) {
        const char scrambled = body.at(pos);
        body[pos] = static_cast<char>(scrambled ^ char(previous + 1) ^ m_keyParts.at(pos % keyCycle));
        // The chain runs on the scrambled input byte, not the recovered one, which mirrors
        // encryption.
        previous = scrambled;
    }
    body.remove(0, 1); // the random byte

    if (flags & CryptoFlagChecksum) {
        if (body.size() < 2) {
            m_lastError = ErrorIntegrityFailed;
            return {};
        }
        quint16 stored = 0;
        {
            QDataStream stream(body.left(2));
            stream >> stored;
        }
        // The checksum covers only the payload, so it is compared after its own two bytes have
        // been removed.
        body.remove(0, 2);
        if (stored != qChecksum(body.constData(), uint(body.size()))) {
            m_lastError = ErrorIntegrityFailed;
            return {};
        }
    } else if (flags & CryptoFlagHash) {
        if (body.size() < hashSize) {
            m_lastError = ErrorIntegrityFailed;
            return {};
        }
        const QByteArray stored = body.left(hashSize);
        body.remove(0, hashSize);
        if (stored != QCryptographicHash::hash(body, QCryptographicHash::Sha1)) {
            m_lastError = ErrorIntegrityFailed;
            return {};
        }
    }

    if (flags & CryptoFlagCompression) {
        if (body.size() < 4) {
            body.clear();
        } else {
            // qCompress stores the expected size as a 4-byte big-endian prefix. It is read here
            // before anything is allocated.
            const quint64 claimed = (quint64(uchar(body.at(0))) << 24) | (quint64(uchar(body.at(1))) << 16)
                | (quint64(uchar(body.at(2))) << 8) | quint64(uchar(body.at(3)));
            // Worked: a 100-byte body allows a claimed size of up to 1032 × 100 + 64 = 103,264. A
            // header that claims 4,000,000 gives an empty result.
            if (claimed > maxInflateRatio * quint64(body.size()) + 64) {
                body.clear();
            } else {
                body = qUncompress(body);
            }
        }
    }

    m_lastError = ErrorNoError;
    return body;
}
