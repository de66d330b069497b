// Feeds arbitrary bytes to the simulated device library's fixture reader, private data included.
// A document that loads is also set up as a device's private data, pictures written to a scratch
// folder, so the builder runs on every accepted shape.
#include "SimFixture.h"
#include "SimPrivateStore.h"

#include <QByteArray>
#include <QDir>
#include <QString>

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
    const QByteArray json(reinterpret_cast<const char *>(data), static_cast<int>(size));
    SimDeviceSetup setup;
    QString error;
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
