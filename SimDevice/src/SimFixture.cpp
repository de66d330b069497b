/*
 * Turns a JSON fixture into a SimDeviceSetup and serves the embedded demo fixture and pictures
 * from the library's Qt resources. parseSimFixture parses the bytes. readSimFixture then walks the
 * document through a FixtureReader, which keeps reading after a problem but remembers only the
 * first one, prefixed with the file name and the dotted field path. File and app sizes are summed
 * as they are read. The private-data object is checked by simCheckPrivateData only after
 * everything else is valid. The caller's setup is written only on full success.
 */
#include "SimFixture.h"

#include "SimPrivateStore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

// Resources of a static library are registered by hand.
static void initSimResources()
{
    // Q_INIT_RESOURCE has to be called at global scope. Each function below that opens a
    // ":/simdevice" path calls this first.
    Q_INIT_RESOURCE(simdevice);
}

namespace {

// Listed in SimCleanKind order. The same texts are the keys of the fixture's "items" object and
// the answers of simCleanKindKey, which indexes this table directly.
const char *const kKindKeys[kSimCleanKindCount] = {
    "userStorage", "photoCaches", "downloadedTempFiles", "crashLogs", "iTunesCaches", "tempFiles",
    "largeFiles",  "photos",      "compressPhotos",
};

// Walks a fixture, remembering the first problem together with the path of the field.
class FixtureReader
{
public:
    explicit FixtureReader(const QString &fileName)
        : m_fileName(fileName)
    {
    }

    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    // Only the first problem is kept and later calls are ignored, so the message names the
    // earliest bad field, for example "x.json: storage.totalBytes: missing".
    void fail(const QString &field, const QString &problem)
    {
        if (m_error.isEmpty()) {
            m_error = QStringLiteral("%1: %2: %3").arg(m_fileName, field, problem);
        }
    }

    // An absent optional object yields an empty object. Reads from it then find every key
    // undefined: required keys report "missing", and optional ones keep their defaults.
    QJsonObject object(const QJsonObject &parent, const QString &path, const QString &key, bool required)
    {
        const QJsonValue value = parent.value(key);
        if (value.isUndefined()) {
            if (required) {
                fail(join(path, key), QStringLiteral("missing"));
            }
            return {};
        }
        if (!value.isObject()) {
            fail(join(path, key), QStringLiteral("must be an object"));
            return {};
        }
        return value.toObject();
    }

    // An absent array reads as empty and is never an error.
    QJsonArray array(const QJsonObject &parent, const QString &path, const QString &key)
    {
        const QJsonValue value = parent.value(key);
        if (value.isUndefined()) {
            return {};
        }
        if (!value.isArray()) {
            fail(join(path, key), QStringLiteral("must be an array"));
            return {};
        }
        return value.toArray();
    }

    void text(const QJsonObject &parent, const QString &path, const QString &key, bool required, std::string *out)
    {
        // On absence or a wrong type, *out is left unchanged, so the default set in the spec
        // struct survives.
        const QJsonValue value = parent.value(key);
        if (value.isUndefined()) {
            if (required) {
                fail(join(path, key), QStringLiteral("missing"));
            }
            return;
        }
        if (!value.isString()) {
            fail(join(path, key), QStringLiteral("must be a string"));
            return;
        }
        *out = value.toString().toStdString();
    }

    void number(const QJsonObject &parent, const QString &path, const QString &key, bool required, int64_t *out)
    {
        const QJsonValue value = parent.value(key);
        if (value.isUndefined()) {
            if (required) {
                fail(join(path, key), QStringLiteral("missing"));
            }
            return;
        }
        const double number = value.toDouble();
        if (!value.isDouble() || std::floor(number) != number || std::fabs(number) > 9.0e15) {
            fail(join(path, key), QStringLiteral("must be a whole number"));
            return;
        }
        *out = static_cast<int64_t>(number);
    }

    // Adds a size to the fixture's total; refused once the total passes kSimMaxTotalBytes.
    void countSize(const QString &field, int64_t bytes)
    {
        // Files and apps share one running total. Whether add reports the limit as passed is
        // decided by SimSizeTotal.
        if (m_totalBytes.add(bytes)) {
            fail(field, SimSizeTotal::error());
        }
    }

    void smallNumber(const QJsonObject &parent, const QString &path, const QString &key, int minimum, int *out)
    {
        // Starting from the current value means an absent key keeps the default, and that default
        // is range-checked as well. The upper bound is 3,600,000. For stepMs, 0 is allowed; for
        // restartReturnMs, -1; for lockNoticeMs and progressSteps, the minimum is 1.
        int64_t value = *out;
        number(parent, path, key, false, &value);
        if (value < minimum || value > 3600 * 1000) {
            fail(join(path, key), QStringLiteral("out of range"));
            return;
        }
        *out = static_cast<int>(value);
    }

    void flag(const QJsonObject &parent, const QString &path, const QString &key, bool *out)
    {
        const QJsonValue value = parent.value(key);
        if (value.isUndefined()) {
            return;
        }
        if (!value.isBool()) {
            fail(join(path, key), QStringLiteral("must be true or false"));
            return;
        }
        *out = value.toBool();
    }

    // join("", "identity") gives "identity", and join("items", "photos") gives "items.photos".
    static QString join(const QString &path, const QString &key)
    {
        return path.isEmpty() ? key : path + QLatin1Char('.') + key;
    }

    // index("apps", 2) gives "apps[2]".
    static QString index(const QString &path, int i) { return QStringLiteral("%1[%2]").arg(path).arg(i); }

private:
    QString m_fileName;
    QString m_error;
    SimSizeTotal m_totalBytes;
};

} // namespace

const char *simCleanKindKey(SimCleanKind kind)
{
    // There is no bounds check, so kind must lie in 0 to kSimCleanKindCount - 1.
    return kKindKeys[static_cast<int>(kind)];
}

bool parseSimFixture(const QByteArray &json, const QString &fileName, SimDeviceSetup *setup, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A syntax error has no field path, so its message gives the byte offset instead.
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("%1: offset %2: %3").arg(fileName).arg(parseError.offset).arg(parseError.errorString());
        return false;
    }
    return readSimFixture(document, fileName, setup, error);
}

bool readSimFixture(const QJsonDocument &document, const QString &fileName, SimDeviceSetup *setup, QString *error)
{
    if (!document.isObject()) {
        *error = QStringLiteral("%1: (document): must be an object").arg(fileName);
        return false;
    }

    FixtureReader reader(fileName);
    // Everything is built in a local result, so *setup stays untouched when any check fails.
    SimDeviceSetup result;
    const QJsonObject root = document.object();

    // If identity is missing, the four text reads below also fail, but only this first "missing"
    // is reported.
    const QJsonObject identity = reader.object(root, QString(), QStringLiteral("identity"), true);
    const QString id = QStringLiteral("identity");
    reader.text(identity, id, QStringLiteral("name"), true, &result.name);
    reader.text(identity, id, QStringLiteral("productType"), true, &result.productType);
    reader.text(identity, id, QStringLiteral("deviceId"), true, &result.deviceId);
    reader.text(identity, id, QStringLiteral("activationState"), true, &result.activationState);

    const QJsonObject storage = reader.object(root, QString(), QStringLiteral("storage"), true);
    const QString st = QStringLiteral("storage");
    reader.number(storage, st, QStringLiteral("totalBytes"), true, &result.totalBytes);
    reader.number(storage, st, QStringLiteral("freeBytes"), true, &result.freeBytes);
    // This cross-check runs only when the numbers were read without error, since absent values
    // would sit at 0 and give a misleading message. For example, totalBytes 64000000000 with
    // freeBytes 70000000000 fails here.
    if (!reader.failed() && (result.totalBytes <= 0 || result.freeBytes < 0 || result.freeBytes > result.totalBytes)) {
        reader.fail(QStringLiteral("storage.freeBytes"), QStringLiteral("must lie between 0 and totalBytes"));
    }

    // The flags and timings objects are optional. Every key in them keeps the spec's default when
    // absent.
    const QJsonObject flags = reader.object(root, QString(), QStringLiteral("flags"), false);
    const QString fl = QStringLiteral("flags");
    reader.flag(flags, fl, QStringLiteral("privacyClean"), &result.privacyClean);
    reader.flag(flags, fl, QStringLiteral("attached"), &result.attached);
    reader.flag(flags, fl, QStringLiteral("trusted"), &result.trusted);
    reader.flag(flags, fl, QStringLiteral("locked"), &result.locked);
    reader.flag(flags, fl, QStringLiteral("findMyiPhone"), &result.findMyiPhone);
    reader.flag(flags, fl, QStringLiteral("backupEncrypted"), &result.backupEncrypted);
    reader.text(flags, fl, QStringLiteral("backupPassword"), false, &result.backupPassword);

    const QJsonObject timings = reader.object(root, QString(), QStringLiteral("timings"), false);
    const QString tm = QStringLiteral("timings");
    SimTimings &t = result.timings;
    reader.smallNumber(timings, tm, QStringLiteral("stepMs"), 0, &t.stepMs);
    reader.smallNumber(timings, tm, QStringLiteral("attachMs"), 0, &t.attachMs);
    reader.smallNumber(timings, tm, QStringLiteral("restartLeaveMs"), 0, &t.restartLeaveMs);
    reader.smallNumber(timings, tm, QStringLiteral("restartReturnMs"), -1, &t.restartReturnMs);
    reader.smallNumber(timings, tm, QStringLiteral("unlockAfterMs"), -1, &t.unlockAfterMs);
    reader.smallNumber(timings, tm, QStringLiteral("trustAfterMs"), -1, &t.trustAfterMs);
    reader.smallNumber(timings, tm, QStringLiteral("lockNoticeMs"), 1, &t.lockNoticeMs);
    reader.smallNumber(timings, tm, QStringLiteral("progressSteps"), 1, &result.progressSteps);

    // A missing items object or kind key leaves that kind's list empty.
    const QJsonObject items = reader.object(root, QString(), QStringLiteral("items"), false);
    for (int kind = 0; kind < kSimCleanKindCount; ++kind) {
        const QString key = QString::fromLatin1(kKindKeys[kind]);
        const QString kindPath = FixtureReader::join(QStringLiteral("items"), key);
        const QJsonArray list = reader.array(items, QStringLiteral("items"), key);
        for (int i = 0; i < list.size(); ++i) {
            const QString path = FixtureReader::index(kindPath, i);
            if (!list.at(i).isObject()) {
                reader.fail(path, QStringLiteral("must be an object"));
                // After a non-object entry, the rest of this kind's list is skipped. The other
                // kinds and the apps are still read, though only the first problem is reported.
                break;
            }
            const QJsonObject entry = list.at(i).toObject();
            SimFileSpec file;
            reader.text(entry, path, QStringLiteral("name"), true, &file.name);
            reader.text(entry, path, QStringLiteral("path"), true, &file.path);
            reader.number(entry, path, QStringLiteral("size"), true, &file.size);
            reader.number(entry, path, QStringLiteral("time"), false, &file.time);
            std::string image;
            reader.text(entry, path, QStringLiteral("image"), false, &image);
            file.image = QString::fromStdString(image);
            reader.flag(entry, path, QStringLiteral("video"), &file.video);
            // An image must name one of the embedded JPEG pictures; any other name fails as
            // unknown.
            if (!file.image.isEmpty() && simEmbeddedImage(file.image).isEmpty()) {
                reader.fail(FixtureReader::join(path, QStringLiteral("image")), QStringLiteral("unknown picture"));
            }
            const QString sizeField = FixtureReader::join(path, QStringLiteral("size"));
            if (file.size < 0) {
                reader.fail(sizeField, QStringLiteral("must not be negative"));
            }
            reader.countSize(sizeField, file.size);
            // Entries are appended even after a failure. This does no harm, because a failed
            // result is never copied out.
            result.items[kind].push_back(file);
        }
    }

    const QJsonArray apps = reader.array(root, QString(), QStringLiteral("apps"));
    for (int i = 0; i < apps.size(); ++i) {
        const QString path = FixtureReader::index(QStringLiteral("apps"), i);
        // Apps follow the same rule as file entries: a non-object stops the list, and each app's
        // size and data size both count toward the shared total.
        if (!apps.at(i).isObject()) {
            reader.fail(path, QStringLiteral("must be an object"));
            break;
        }
        const QJsonObject entry = apps.at(i).toObject();
        SimAppSpec app;
        reader.text(entry, path, QStringLiteral("id"), true, &app.id);
        reader.text(entry, path, QStringLiteral("name"), true, &app.name);
        reader.text(entry, path, QStringLiteral("version"), false, &app.version);
        reader.number(entry, path, QStringLiteral("appSize"), true, &app.appSize);
        reader.number(entry, path, QStringLiteral("dataSize"), true, &app.dataSize);
        reader.countSize(FixtureReader::join(path, QStringLiteral("appSize")), app.appSize);
        reader.countSize(FixtureReader::join(path, QStringLiteral("dataSize")), app.dataSize);
        std::string icon;
        reader.text(entry, path, QStringLiteral("icon"), false, &icon);
        app.icon = QString::fromStdString(icon);
        // An icon must name one of the embedded PNG pictures.
        if (!app.icon.isEmpty() && simEmbeddedIcon(app.icon).isEmpty()) {
            reader.fail(FixtureReader::join(path, QStringLiteral("icon")), QStringLiteral("unknown picture"));
        }
        result.apps.push_back(app);
    }

    // Private data is kept as a raw JSON object here, and its contents are checked only below.
    result.privateData = reader.object(root, QString(), QStringLiteral("privateData"), false);

    if (reader.failed()) {
        *error = reader.error();
        return false;
    }
    // This runs only after the reader found nothing, so its error never competes with one of the
    // reader's.
    if (!simCheckPrivateData(result.privateData, fileName, error)) {
        return false;
    }
    *setup = result;
    return true;
}

SimDeviceSetup simDemoDeviceSpec()
{
    initSimResources();
    QFile file(QStringLiteral(":/simdevice/demo-iphone.json"));
    SimDeviceSetup setup;
    QString error;
    // The demo fixture is built in, so a failure to load it stops the program through qFatal, and
    // callers never receive a partial setup.
    if (!file.open(QIODevice::ReadOnly)
        || !parseSimFixture(file.readAll(), QStringLiteral("demo-iphone.json"), &setup, &error)) {
        qFatal("The embedded demo device does not load: %s", qPrintable(error));
    }
    return setup;
}

QByteArray simEmbeddedImage(const QString &name)
{
    initSimResources();
    // Rejecting '/' keeps the name inside the images folder; "beach" is looked up as
    // ":/simdevice/images/beach.jpg". An unknown name yields an empty array, which readSimFixture
    // treats as an unknown picture.
    if (name.isEmpty() || name.contains(QLatin1Char('/'))) {
        return {};
    }
    QFile file(QStringLiteral(":/simdevice/images/%1.jpg").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QByteArray simEmbeddedIcon(const QString &name)
{
    initSimResources();
    // The same rule applies, but with the ".png" extension, for app icons.
    if (name.isEmpty() || name.contains(QLatin1Char('/'))) {
        return {};
    }
    QFile file(QStringLiteral(":/simdevice/images/%1.png").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}
