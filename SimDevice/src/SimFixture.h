#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The quick-clean kinds a device holds, in the order of their keys in a fixture.
enum class SimCleanKind {
    UserStorage,
    PhotoCaches,
    DownloadedTempFiles,
    CrashLogs,
    ITunesCaches,
    TempFiles,
    LargeFiles,
    Photos,
    CompressPhotos,
};
constexpr int kSimCleanKindCount = 9;
const char *simCleanKindKey(SimCleanKind kind);

struct SimFileSpec
{
    std::string name;
    std::string path;
    int64_t size = 0;
    int64_t time = 0;   // seconds from 2001-01-01 UTC
    QString image;      // embedded picture used as the item's thumbnail, empty for none
    bool video = false; // photos: a video
};

struct SimAppSpec
{
    std::string id;
    std::string name;
    std::string version;
    int64_t appSize = 0;
    int64_t dataSize = 0;
    QString icon; // embedded PNG written as the app's icon by an app scan, empty for none
};

// Delays in milliseconds before the speed scale is applied; -1 means never.
struct SimTimings
{
    int stepMs = 60;            // between two progress or item notifications
    int attachMs = 0;           // first arrival after start
    int restartLeaveMs = 1500;  // after "restarting": the device leaves
    int restartReturnMs = 4000; // then comes back, locked
    int unlockAfterMs = 5000;   // then unlocks by itself
    int trustAfterMs = 3000;    // an untrusted device trusts the computer this long after asking
    int lockNoticeMs = 200;     // between two lock notices of an app scan
};

// The sizes a fixture gives add up to at most this many bytes, counted once over the items and
// apps and once over the private data (each size from 0). Free space and every sum of sizes the
// library makes (a clean, a record erase, the wipe of erase-all) then stay far from overflow.
constexpr int64_t kSimMaxTotalBytes = 9000000000000000LL;

// The running total of a fixture's sizes. add() is true for the size that takes the total past
// kSimMaxTotalBytes; nothing is added after that, so the total itself cannot overflow.
class SimSizeTotal
{
public:
    bool add(int64_t bytes)
    {
        if (m_bytes > kSimMaxTotalBytes) {
            return false;
        }
        m_bytes += bytes > 0 ? bytes : 0;
        return m_bytes > kSimMaxTotalBytes;
    }
    static QString error() { return QStringLiteral("sizes add up to more than %1 bytes").arg(kSimMaxTotalBytes); }

private:
    int64_t m_bytes = 0;
};

// Everything a fixture says about one device.
struct SimDeviceSetup
{
    std::string name;
    std::string productType;
    std::string deviceId;
    std::string activationState;
    int64_t totalBytes = 0;
    int64_t freeBytes = 0;

    bool privacyClean = true; // the device offers its work interface
    bool attached = true;
    bool trusted = true;
    bool locked = false;
    bool findMyiPhone = false;
    bool backupEncrypted = false;
    std::string backupPassword;

    int progressSteps = 20; // backup, restore and fill progress notifications per job
    SimTimings timings;

    std::array<std::vector<SimFileSpec>, kSimCleanKindCount> items;
    std::vector<SimAppSpec> apps;

    // Private-data categories, kept as written for the category managers to read.
    QJsonObject privateData;
};

// Reads a device fixture. On failure returns false and sets error to a text naming the file and
// the field ("demo.json: identity.name: missing").
bool parseSimFixture(const QByteArray &json, const QString &fileName, SimDeviceSetup *setup, QString *error);
// The same for a document already parsed.
bool readSimFixture(const QJsonDocument &document, const QString &fileName, SimDeviceSetup *setup, QString *error);

// The demo iPhone compiled into the library.
SimDeviceSetup simDemoDeviceSpec();

// Bytes of an embedded picture ("photo0" ...), empty when there is none of that name.
QByteArray simEmbeddedImage(const QString &name);
// The bytes of an embedded app icon (images/<name>.png), empty when there is none.
QByteArray simEmbeddedIcon(const QString &name);
