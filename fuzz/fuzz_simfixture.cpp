// Feeds arbitrary bytes to the simulated device library's fixture reader, private data included.
// A small document that loads is also set up as a device's private data, pictures written to a
// scratch folder that is removed again once the input is done.
#include "SimFixture.h"
#include "SimPrivateStore.h"

#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>
#include <QTemporaryDir>

#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>

namespace {

const size_t kLargestBuiltDocument = 4096;

void dropMessages(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

// Every input whose parse leaked (see below) makes libFuzzer run a full leak check, and a check walks the
// whole heap, freed blocks held in quarantine included. A 16 MB quarantine (256 MB by default) still keeps
// far more than one input frees, so a use after free stays caught, and the checks cost a quarter.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}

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
    // them without slow unwinding on every allocation (a tenth of the speed). Qt's parse alone therefore
    // runs with leak checking off, and the reader takes the document it made.
    QJsonParseError parseError;
    QJsonDocument document;
    {
        __lsan::ScopedDisabler qtParserLeak;
        document = QJsonDocument::fromJson(input, &parseError);
    }
    if (parseError.error != QJsonParseError::NoError) {
        // The text form rejects it in the same parse, before any of the reader runs.
        __lsan::ScopedDisabler qtParserLeak;
        if (parseSimFixture(input, QStringLiteral("fuzz.json"), &setup, &error) || error.isEmpty()) {
            __builtin_trap(); // a rejected document always says why
        }
        return 0;
    }
    if (!readSimFixture(document, QStringLiteral("fuzz.json"), &setup, &error)) {
        if (error.isEmpty()) {
            __builtin_trap(); // a rejected document always says why
        }
        return 0;
    }
    // The reader has already checked the private data with the builder's own code (pictures aside), so
    // setting up a device adds little; it runs for small documents only, which keeps the search fast.
    // Generated data sets are never built: a million records per input would only slow it down.
    if (size <= kLargestBuiltDocument && !setup.privateData.contains(QStringLiteral("generate"))) {
        const QTemporaryDir scratch(QDir::temp().filePath(QStringLiteral("fuzz_simfixture-XXXXXX")));
        if (!scratch.isValid()) {
            __builtin_trap(); // no folder can be made in the temporary folder: the pictures have nowhere to go
        }
        SimPrivateStore store;
        store.reset(setup.privateData, QStringLiteral("fuzz.json"), scratch.path());
    }
    return 0;
}
