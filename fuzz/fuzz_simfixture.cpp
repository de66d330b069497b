// Feeds arbitrary bytes to the simulated device library's fixture reader, private data included.
// A document that loads is also set up as a device's private data, pictures written to a scratch
// folder, so the builder runs on every accepted shape.
#include "SimFixture.h"
#include "SimPrivateStore.h"

#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>

#include <unistd.h>

namespace {

void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

QString scratchFolder()
{
    static const QString folder = QDir::temp().filePath(QStringLiteral("fuzz_simfixture_%1").arg(getpid()));
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(dropMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    SimDeviceSetup setup;
    QString error;
    // Qt 5.15's JSON parser leaks the earlier value of a repeated object key when that value is an array
    // or an object. Its frames carry no frame pointers and no symbols, so a leak suppression cannot name
    // them without slow unwinding on every allocation (a tenth of the speed). Instead Qt parses the input
    // once with leak checking off, and the reader gets the document Qt made of it, written out again:
    // the same content, each key once, so the reader's own parse leaks nothing.
    QJsonParseError parseError;
    QJsonDocument document;
    {
        __lsan::ScopedDisabler qtParserLeak;
        document = QJsonDocument::fromJson(input, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            // A malformed text never gets past Qt's parse, so only that parse runs here.
            if (parseSimFixture(input, QStringLiteral("fuzz.json"), &setup, &error) || error.isEmpty()) {
                __builtin_trap(); // a rejected document always says why
            }
            return 0;
        }
    }
    const QByteArray json = document.toJson(QJsonDocument::Compact);
    if (!parseSimFixture(json, QStringLiteral("fuzz.json"), &setup, &error)) {
        if (error.isEmpty()) {
            __builtin_trap(); // a rejected document always says why
        }
        return 0;
    }
    // Generated data sets are checked above; building a million records per input would only slow
    // the search down.
    if (!setup.privateData.contains(QStringLiteral("generate"))) {
        SimPrivateStore store;
        store.reset(setup.privateData, QStringLiteral("fuzz.json"), scratchFolder());
    }
    return 0;
}
