/*
 * Feeds arbitrary bytes to the plist parser through a read-only in-memory buffer, with Qt's log
 * messages dropped, and traps whenever a parse that reports failure returns anything other than an
 * empty map.
 */
#include "Plistparser/PListParser.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Installed once, before any input, so that messages the parser logs never reach the output.
    qInstallMessageHandler(dropMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    bool ok = false;
    const QVariant value = PListParser::parsePList(&buffer, &ok);
    if (!ok && value != QVariant(QVariantMap())) {
        __builtin_trap(); // a failed parse must read as an empty map
    }
    return 0;
}
