#include "Global_Class/SimpleCrypt.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

const quint64 fuzzKey = 0x5c7e;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(dropMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    CSimpleCrypt crypt(fuzzKey);

    // The text form, as the link file hands it over.
    const QString text = crypt.decryptToString(QString::fromLatin1(bytes));
    if (!text.isEmpty() && crypt.lastError() != CSimpleCrypt::ErrorNoError) {
        __builtin_trap(); // a failure must come back empty
    }

    // The raw form reaches the scrambling and integrity steps directly.
    const QByteArray plain = crypt.decryptToByteArray(bytes);
    if (!plain.isEmpty() && crypt.lastError() != CSimpleCrypt::ErrorNoError) {
        __builtin_trap();
    }
    return 0;
}
