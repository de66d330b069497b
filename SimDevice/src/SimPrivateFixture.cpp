// Reads the "privateData" section of a device fixture into the records of a SimPrivateStore, and
// makes large generated data sets for benchmarks.

#include "SimFiles.h"
#include "SimFixture.h"
#include "SimPrivateStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <cmath>
#include <limits>

namespace {

constexpr int64_t kMaxUint32 = std::numeric_limits<uint32_t>::max();
constexpr int64_t kMaxInt32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMinInt32 = std::numeric_limits<int32_t>::min();
// This limit lies just under 2^53 (about 9.007e15), so every whole number up to it converts
// between double and int64_t without loss; number() refuses any value of larger magnitude.
constexpr int64_t kMaxWhole = 9000000000000000LL; // whole numbers a double holds exactly
// This caps each count under "generate", so "messages": 2000000 fails with "out of range" and
// nothing is generated for it.
constexpr int kMaxGenerated = 1000000;

// Walks the section, remembering the first problem with the path of its field.
class Reader
{
public:
    // When writePictures is false, picture() still returns the paths it would use but writes no
    // files.
    Reader(const QString &fileName, const QString &pictureFolder, bool writePictures)
        : m_fileName(fileName)
        , m_pictureFolder(pictureFolder)
        , m_writePictures(writePictures)
    {
    }

    // The reading methods keep returning fallbacks after a failure, so a caller checks failed()
    // once at the end rather than after every field.
    bool failed() const { return !m_error.isEmpty(); }
    QString error() const { return m_error; }

    void fail(const QString &field, const QString &problem)
    {
        // Only the first problem is kept, and later calls change nothing. The message has the form
        // "file: privateData.contacts[2].deleted: must be true or false".
        if (m_error.isEmpty()) {
            m_error = QStringLiteral("%1: %2: %3").arg(m_fileName, field, problem);
        }
    }

    // join("privateData", "contacts") gives "privateData.contacts", and index of that path with 3
    // gives "privateData.contacts[3]". Every error path is built from these two.
    static QString join(const QString &path, const QString &key) { return path + QLatin1Char('.') + key; }
    static QString index(const QString &path, int i) { return QStringLiteral("%1[%2]").arg(path).arg(i); }

    // Every key of the object must be one of the allowed ones, so that a misspelt field is noticed.
    void keys(const QJsonObject &object, const QString &path, std::initializer_list<const char *> allowed)
    {
        // Every key is checked, even after an earlier failure, but only the first unknown field
        // reaches the error. The check costs keys times allowed names, which is fine for these
        // short lists.
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (const char *key : allowed) {
                known = known || it.key() == QLatin1String(key);
            }
            if (!known) {
                fail(join(path, it.key()), QStringLiteral("unknown field"));
            }
        }
    }

    // The objects of an array field; a missing field is an empty list.
    std::vector<QJsonObject> objects(const QJsonObject &parent, const QString &path, const char *key)
    {
        // If an earlier problem is already recorded, the loop does not run and the result is
        // empty. A non-object element stops the loop, and the objects before it are still
        // returned.
        std::vector<QJsonObject> result;
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            return result;
        }
        const QString field = join(path, QLatin1String(key));
        if (!value.isArray()) {
            fail(field, QStringLiteral("must be an array"));
            return result;
        }
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size() && !failed(); ++i) {
            if (!array.at(i).isObject()) {
                fail(index(field, i), QStringLiteral("must be an object"));
                break;
            }
            result.push_back(array.at(i).toObject());
        }
        return result;
    }

    // An object field, or null when it is missing.
    bool object(const QJsonObject &parent, const QString &path, const char *key, QJsonObject *out)
    {
        const QJsonValue value = parent.value(QLatin1String(key));
        // An explicit null is treated like a missing field: the result is false, no failure is
        // recorded and out is left unchanged.
        if (value.isUndefined() || value.isNull()) {
            return false;
        }
        if (!value.isObject()) {
            fail(join(path, QLatin1String(key)), QStringLiteral("must be an object"));
            return false;
        }
        *out = value.toObject();
        return true;
    }

    std::string text(const QJsonObject &parent, const QString &path, const char *key)
    {
        // A missing field reads as an empty string, the same as "".
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            return {};
        }
        if (!value.isString()) {
            fail(join(path, QLatin1String(key)), QStringLiteral("must be a string"));
            return {};
        }
        return value.toString().toStdString();
    }

    std::wstring wide(const QJsonObject &parent, const QString &path, const char *key)
    {
        // The UTF-8 std::string that text returns is converted to a wide string through QString,
        // so the missing and wrong-type cases of text apply here too.
        return QString::fromStdString(text(parent, path, key)).toStdWString();
    }

    std::vector<std::string> texts(const QJsonObject &parent, const QString &path, const char *key)
    {
        // A missing field gives an empty list. A non-string element stops the loop with a failure,
        // and the strings before it are kept.
        std::vector<std::string> result;
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            return result;
        }
        const QString field = join(path, QLatin1String(key));
        const QJsonArray array = value.toArray();
        if (!value.isArray()) {
            fail(field, QStringLiteral("must be an array"));
            return result;
        }
        for (int i = 0; i < array.size(); ++i) {
            if (!array.at(i).isString()) {
                fail(index(field, i), QStringLiteral("must be a string"));
                break;
            }
            result.push_back(array.at(i).toString().toStdString());
        }
        return result;
    }

    int64_t number(const QJsonObject &parent, const QString &path, const char *key, int64_t minimum, int64_t maximum,
                   int64_t fallback = 0)
    {
        // A missing field returns fallback without any check, so a fallback outside [minimum,
        // maximum] is passed through as it is.
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            return fallback;
        }
        const QString field = join(path, QLatin1String(key));
        const double number = value.toDouble();
        // JSON numbers arrive as doubles. The value must be a number, have no fraction, and stay
        // within kMaxWhole. So 3.5 fails with "must be a whole number", and so does the string
        // "5", because isDouble is false for it.
        if (!value.isDouble() || std::floor(number) != number || std::fabs(number) > static_cast<double>(kMaxWhole)) {
            fail(field, QStringLiteral("must be a whole number"));
            return fallback;
        }
        // This cast is exact because the kMaxWhole check above bounds the magnitude. For int32,
        // 5000000000 then fails with "out of range" and reads as 0.
        const auto whole = static_cast<int64_t>(number);
        if (whole < minimum || whole > maximum) {
            fail(field, QStringLiteral("out of range"));
            return fallback;
        }
        return whole;
    }

    int32_t int32(const QJsonObject &parent, const QString &path, const char *key)
    {
        // The range check ensures the narrowing cast keeps the value; a missing or refused field
        // gives 0.
        return static_cast<int32_t>(number(parent, path, key, kMinInt32, kMaxInt32));
    }

    uint32_t uint32(const QJsonObject &parent, const QString &path, const char *key)
    {
        return static_cast<uint32_t>(number(parent, path, key, 0, kMaxUint32));
    }

    int64_t int64(const QJsonObject &parent, const QString &path, const char *key)
    {
        // The range check stops at ±kMaxWhole rather than the full int64_t range, because larger
        // values could not have come from a double exactly.
        return number(parent, path, key, -kMaxWhole, kMaxWhole);
    }

    // The bytes a record takes on the device, fallback when the field is missing.
    int64_t bytes(const QJsonObject &parent, const QString &path, int64_t fallback)
    {
        // A record without "bytes" still adds its fallback to the section total, so each contact
        // without the field counts 1024 bytes.
        return size(parent, path, "bytes", kMaxWhole, fallback);
    }

    // A size from 0 to maximum. Every size of the section is added up, and the section is refused
    // once the total passes kSimMaxTotalBytes (see there).
    int64_t size(const QJsonObject &parent, const QString &path, const char *key, int64_t maximum, int64_t fallback = 0)
    {
        // The value added is whatever number returns, so a fallback or a refused value's fallback
        // also counts toward the total.
        const int64_t bytes = number(parent, path, key, 0, maximum, fallback);
        // add reports when the running total passes the limit. The size is still returned, and the
        // failure stops the reading that follows.
        if (m_totalBytes.add(bytes)) {
            fail(join(path, QLatin1String(key)), SimSizeTotal::error());
        }
        return bytes;
    }

    double real(const QJsonObject &parent, const QString &path, const char *key)
    {
        // Any JSON number is accepted, fractions and negatives included, with no range check. A
        // missing field gives 0.
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            return 0;
        }
        if (!value.isDouble()) {
            fail(join(path, QLatin1String(key)), QStringLiteral("must be a number"));
            return 0;
        }
        return value.toDouble();
    }

    bool flag(const QJsonObject &parent, const QString &path, const char *key)
    {
        // Only JSON true or false is accepted; 1 or "true" fails with "must be true or false".
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            return false;
        }
        if (!value.isBool()) {
            fail(join(path, QLatin1String(key)), QStringLiteral("must be true or false"));
            return false;
        }
        return value.toBool();
    }

    // A time written as a number of seconds, kept as its decimal text.
    std::string timeText(const QJsonObject &parent, const QString &path, const char *key)
    {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            return {};
        }
        if (value.isString()) {
            // A string is kept exactly as written, with no check that it holds a number.
            return value.toString().toStdString();
        }
        if (!value.isDouble() || std::fabs(value.toDouble()) > static_cast<double>(kMaxWhole)) {
            fail(join(path, QLatin1String(key)), QStringLiteral("must be a number or a string"));
            return {};
        }
        // A whole number is written with no decimals and any other number with three, so
        // 1700000000 becomes "1700000000" and 12.3456 becomes "12.346".
        return QString::number(value.toDouble(), 'f', std::floor(value.toDouble()) == value.toDouble() ? 0 : 3)
            .toStdString();
    }

    // The whole seconds of a time read by timeText, for a 32-bit unsigned field. A number outside
    // that range is refused; a text that is no number counts as 0.
    uint32_t seconds32(const std::string &timeText, const QString &path, const char *key)
    {
        bool isNumber = false;
        const double value = QString::fromStdString(timeText).toDouble(&isNumber);
        if (!isNumber) {
            return 0;
        }
        // Negative values and values above the uint32_t maximum fail. The negated form also
        // rejects NaN, because every comparison with NaN is false.
        if (!(value >= 0 && value <= static_cast<double>(kMaxUint32))) {
            fail(join(path, QLatin1String(key)), QStringLiteral("out of range"));
            return 0;
        }
        // The cast drops any fraction, so "12.9" gives 12.
        return static_cast<uint32_t>(value);
    }

    // A local file path. "image:NAME" is a picture of the library (written to the picture folder),
    // "missing:NAME" a path in that folder where no file is, "corrupt:NAME" a file there that is
    // not a picture; any other text is taken as it is.
    std::string picture(const QJsonObject &parent, const QString &path, const char *key)
    {
        const std::string value = text(parent, path, key);
        const QString given = QString::fromStdString(value);
        const int colon = given.indexOf(QLatin1Char(':'));
        // Text without a colon is returned unchanged. Text whose part before the first colon is
        // not one of the three schemes is also returned unchanged, at the end.
        if (colon < 0) {
            return value;
        }
        const QString scheme = given.left(colon);
        const QString name = given.mid(colon + 1);
        const QString field = join(path, QLatin1String(key));
        if (scheme == QLatin1String("image")) {
            // An empty result means the library has no picture of that name, which fails with
            // "unknown picture" and leaves the field empty.
            const QByteArray bytes = simEmbeddedImage(name);
            if (bytes.isEmpty()) {
                fail(field, QStringLiteral("unknown picture"));
                return {};
            }
            // The name goes through simSafeFileName before ".jpg" is added, and the file lands in
            // the picture folder.
            return write(simSafeFileName(name.toStdString()) + QStringLiteral(".jpg"), bytes);
        }
        if (scheme == QLatin1String("missing")) {
            // Only a path under the folder's "missing" subfolder is built here; nothing is written
            // to that location.
            return QDir(m_pictureFolder)
                .filePath(QStringLiteral("missing/") + simSafeFileName(name.toStdString()))
                .toStdString();
        }
        if (scheme == QLatin1String("corrupt")) {
            // The file gets fixed text content, so anything that opens it finds bytes that are no
            // picture.
            return write(QStringLiteral("corrupt-") + simSafeFileName(name.toStdString()),
                         QByteArrayLiteral("this is not a picture"));
        }
        return value;
    }

private:
    std::string write(const QString &name, const QByteArray &bytes)
    {
        const QString target = QDir(m_pictureFolder).filePath(name);
        // An existing file is never rewritten, so a picture used by many records, or by many
        // loads, is written once.
        if (m_writePictures && !QFileInfo::exists(target)) {
            QDir().mkpath(m_pictureFolder);
            QFile file(target);
            // A failed open or short write only logs a warning. The path is returned anyway and no
            // error is recorded.
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                qWarning("Could not write %s", qPrintable(target));
            }
        }
        return target.toStdString();
    }

    QString m_fileName;
    QString m_pictureFolder;
    bool m_writePictures;
    QString m_error;
    // One running total covers every size read through size() during this Reader's life, across
    // all categories of the section.
    SimSizeTotal m_totalBytes;
};

// Every error path starts from this root, and builder methods pass it as the path of the section's
// top-level arrays.
const QString kRoot = QStringLiteral("privateData");

QString field(const char *key)
{
    // field("generate") gives "privateData.generate".
    return Reader::join(kRoot, QLatin1String(key));
}

template <class T>
void addFlat(SimFlatCategory<T> &category, T *item, bool deleted, int64_t bytes)
{
    // A null item still takes a record, so placeholders keep their position among the records.
    // Only non-null items go into the live set.
    category.records.push_back({item, deleted, bytes, false});
    if (item) {
        category.live.add(item);
    }
}

template <class Thread>
void addThread(SimThreadCategory<Thread> &category, Thread *thread)
{
    category.threads.push_back(thread);
    if (thread) {
        // startedEmpty records whether the thread had messages at the moment it is added, so the
        // thread's messages must be filled before this call for the flag to describe them.
        thread->startedEmpty = thread->messages.empty();
        category.live.add(thread);
    }
}

template <class Attachment, class Owner, class Item>
void addAttachment(SimAttachments<Attachment, Owner> &list, Attachment *attachment, Item *owner, int64_t bytes)
{
    // Each attachment is keyed by its pointer in the live set, the owner map and the byte map, so
    // one attachment has exactly one owner and one size.
    list.live.add(attachment);
    list.owner[attachment] = owner;
    list.bytes[attachment] = bytes;
}

int64_t textBytes(const std::string &text)
{
    // The record size of a text is its byte length plus 200, so a 50-byte text counts as 250.
    return static_cast<int64_t>(text.size()) + 200;
}

// ---- categories ----

class Builder
{
public:
    // s and a are references taken once from the store. Callers hold the store's mutex while the
    // Builder works, as simBuildPrivateData does.
    Builder(Reader &reader, SimPrivateStore *store, bool checkOnly)
        : r(reader)
        , m_checkOnly(checkOnly)
        , s(store->state())
        , a(store->arena())
        , m_store(store)
    {
    }

    void messages(const QJsonObject &root)
    {
        // Each conversation reads its "address". Each message reads its fields and then its
        // attachments, each with a list of details whose path goes through picture().
        conversations(
            root, kRoot, "messages", s.messages, a.smsThreads, {"address", "messages", "null"},
            [&](SimSmsThread *thread, const QJsonObject &json, const QString &path) {
                thread->address = r.text(json, path, "address");
            },
            {"date", "fromMe", "text", "deleted", "attachments", "bytes", "null"},
            [&](const QJsonObject &mj, const QString &mp) {
                SimSms *sms = a.sms.make();
                sms->date = r.int64(mj, mp, "date");
                sms->fromMe = r.flag(mj, mp, "fromMe") ? 1 : 0;
                sms->text = r.text(mj, mp, "text");
                sms->deleted = r.flag(mj, mp, "deleted") ? 1 : 0;
                each(mj, mp, "attachments", {"name", "time", "details", "bytes"},
                     [&](const QJsonObject &aj, const QString &ap) {
                         SMSAttachment *attachment = a.smsAttachments.make();
                         attachment->strName = r.text(aj, ap, "name");
                         attachment->nTime = r.uint32(aj, ap, "time");
                         each(aj, ap, "details", {"path", "name"}, [&](const QJsonObject &dj, const QString &dp) {
                             AttachDetailModel *detail = a.attachDetails.make();
                             detail->strPath = r.picture(dj, dp, "path");
                             detail->strName = r.text(dj, dp, "name");
                             attachment->vDetails.push_back(detail);
                         });
                         sms->vAttachments.push_back(attachment);
                         // An attachment without "bytes" counts as 40000. Its size is read before
                         // the message's own bytes, so it reaches the total first.
                         addAttachment(s.smsAttachments, attachment, sms, r.bytes(aj, ap, 40000));
                     });
                // A message without "bytes" counts as its text size; for example, a 10-byte text
                // counts as 210.
                return SimEntry<ISms>{sms, sms->deleted != 0, r.bytes(mj, mp, textBytes(sms->text)), false};
            });
    }

    void contacts(const QJsonObject &root)
    {
        records(root, "contacts", s.contacts,
                {"firstName", "lastName", "company", "numbers", "deleted", "bytes", "null"},
                [&](const QJsonObject &json, const QString &path) {
                    CContact *contact = a.contacts.make();
                    contact->strFirstName = r.text(json, path, "firstName");
                    contact->strLastName = r.text(json, path, "lastName");
                    contact->strText = r.text(json, path, "company");
                    // Each string in "numbers" becomes its own contact number, kept in the order
                    // written; a missing list gives a contact with no numbers.
                    for (const std::string &number : r.texts(json, path, "numbers")) {
                        CContactNumber *entry = a.contactNumbers.make();
                        entry->strNumber = number;
                        contact->vNumbers.push_back(entry);
                    }
                    const bool deleted = r.flag(json, path, "deleted");
                    contact->nFlag = deleted ? 1 : 0;
                    // A contact without "bytes" counts as 1024, and deleted sets both the
                    // contact's flag and the record's deleted mark.
                    addFlat(s.contacts, contact, deleted, r.bytes(json, path, 1024));
                });
    }

    void callLog(const QJsonObject &root)
    {
        records(root, "callLog", s.calls, {"number", "time", "duration", "callType", "deleted", "bytes", "null"},
                [&](const QJsonObject &json, const QString &path) {
                    CCalllog *call = a.calls.make();
                    call->strNumber = r.text(json, path, "number");
                    call->nTime = r.uint32(json, path, "time");
                    call->nDuration = r.uint32(json, path, "duration");
                    call->nCallType = r.int32(json, path, "callType");
                    const bool deleted = r.flag(json, path, "deleted");
                    call->nFlag = deleted ? 1 : 0;
                    // A call without "bytes" counts as 256.
                    addFlat(s.calls, call, deleted, r.bytes(json, path, 256));
                });
    }

    void notes(const QJsonObject &root)
    {
        records(root, "notes", s.notes,
                {"title", "body", "created", "modified", "deleted", "attachments", "bytes", "null"},
                [&](const QJsonObject &json, const QString &path) {
                    CMemo *note = a.notes.make();
                    note->strTitle = r.text(json, path, "title");
                    note->strBody = r.text(json, path, "body");
                    note->nTime1 = r.uint32(json, path, "created");
                    note->nTime2 = r.uint32(json, path, "modified");
                    const bool deleted = r.flag(json, path, "deleted");
                    note->nFlag = deleted ? 1 : 0;
                    each(json, path, "attachments", {"name", "preferredName", "fileName", "time", "bytes"},
                         [&](const QJsonObject &aj, const QString &ap) {
                             NoteAttachment *attachment = a.noteAttachments.make();
                             attachment->strName = r.text(aj, ap, "name");
                             // preferredName goes through picture(), so "image:NAME" writes the
                             // picture and stores its path.
                             attachment->strPreferredName = r.picture(aj, ap, "preferredName");
                             attachment->strText = r.text(aj, ap, "fileName");
                             attachment->llValue = r.int64(aj, ap, "time");
                             note->vAttachments.push_back(attachment);
                             // An attachment without "bytes" counts as 60000. The note itself
                             // counts as its body text size unless "bytes" is given.
                             addAttachment(s.noteAttachments, attachment, note, r.bytes(aj, ap, 60000));
                         });
                    addFlat(s.notes, note, deleted, r.bytes(json, path, textBytes(note->strBody)));
                });
    }

    void photos(const QJsonObject &root)
    {
        records(root, "photos", s.photos, {"name", "time", "size", "path", "video", "deleted", "null"},
                [&](const QJsonObject &json, const QString &path) {
                    CScanFileInfo *photo = a.photos.make();
                    photo->strName = r.text(json, path, "name");
                    photo->llTime = r.int64(json, path, "time");
                    // Photos have no "bytes" key: the "size" field is both the photo's size and
                    // its record's bytes, and it is added to the section total once, here.
                    photo->llSize = r.size(json, path, "size", kMaxWhole);
                    photo->strThumbPath = r.picture(json, path, "path");
                    photo->nValue3 = r.flag(json, path, "video") ? 1 : 0;
                    const bool deleted = r.flag(json, path, "deleted");
                    photo->nPhotoFlag = deleted ? 1 : 0;
                    addFlat(s.photos, photo, deleted, photo->llSize);
                });
    }

    // History entries use the shared link fields, with 512 bytes when "bytes" is missing.
    void history(const QJsonObject &root) { links(root, "safariHistory", s.history, a.history, 512); }

    void cookies(const QJsonObject &root)
    {
        records(root, "safariCookies", s.cookies,
                {"size", "created", "expires", "domain", "name", "path", "deleted", "null"},
                [&](const QJsonObject &json, const QString &path) {
                    CCookieContent *cookie = a.cookies.make();
                    // The size is capped at the int32_t maximum because it is stored in an
                    // int32_t, and the same value becomes the record's bytes.
                    cookie->nValue = static_cast<int32_t>(r.size(json, path, "size", kMaxInt32));
                    // The created and expiry times may be fractional, since real() accepts any
                    // number.
                    cookie->dCreated = r.real(json, path, "created");
                    cookie->dExpires = r.real(json, path, "expires");
                    cookie->strText1 = r.text(json, path, "domain");
                    cookie->strText2 = r.text(json, path, "name");
                    cookie->strText3 = r.text(json, path, "path");
                    addFlat(s.cookies, cookie, r.flag(json, path, "deleted"), cookie->nValue);
                });
    }

    void cache(const QJsonObject &root)
    {
        records(root, "safariCache", s.cache, {"value0", "value4", "size", "siteName", "resources", "deleted", "null"},
                [&](const QJsonObject &json, const QString &path) {
                    CacheGroupsModel *site = a.cacheSites.make();
                    site->nValue0 = r.int32(json, path, "value0");
                    site->nValue4 = r.int32(json, path, "value4");
                    // The site's size is capped at the int32_t maximum, is added to the total, and
                    // is also the record's bytes.
                    site->nValue8 = static_cast<int32_t>(r.size(json, path, "size", kMaxInt32));
                    site->strSiteName = r.text(json, path, "siteName");
                    each(json, path, "resources", {"size", "url"}, [&](const QJsonObject &rj, const QString &rp) {
                        ResourceDataModel *resource = a.cacheResources.make();
                        // Resource sizes are read with number() rather than size(), so they do not
                        // count toward the section total; only the site size does.
                        resource->nValue = static_cast<int32_t>(r.number(rj, rp, "size", 0, kMaxInt32));
                        resource->strUrl = r.wide(rj, rp, "url");
                        site->vResources.push_back(resource);
                    });
                    addFlat(s.cache, site, r.flag(json, path, "deleted"), site->nValue8);
                });
    }

    void calendar(const QJsonObject &root)
    {
        records(root, "calendar", s.calendar,
                {"text1", "kind", "text2", "start", "end", "location", "text3", "title", "flag1", "deleted", "bytes",
                 "null"},
                [&](const QJsonObject &json, const QString &path) {
                    CCalendar *event = a.events.make();
                    event->strText1 = r.text(json, path, "text1");
                    event->nKind = r.int32(json, path, "kind");
                    event->strText2 = r.text(json, path, "text2");
                    event->llStartTime = r.int64(json, path, "start");
                    event->llEndTime = r.int64(json, path, "end");
                    event->strLocation = r.text(json, path, "location");
                    event->strText3 = r.text(json, path, "text3");
                    event->strTitle = r.text(json, path, "title");
                    event->nFlag1 = r.flag(json, path, "flag1") ? 1 : 0;
                    const bool deleted = r.flag(json, path, "deleted");
                    event->nFlag2 = deleted ? 1 : 0;
                    // An event without "bytes" counts as 512.
                    addFlat(s.calendar, event, deleted, r.bytes(json, path, 512));
                });
    }

    // Bookmarks use the same link fields as history, with 256 bytes when "bytes" is missing.
    void bookmarks(const QJsonObject &root) { links(root, "bookmarks", s.bookmarks, a.bookmarks, 256); }

    void memos(const QJsonObject &root)
    {
        records(root, "voiceMemos", s.memos, {"id", "name", "value1", "value2", "deleted", "bytes", "null"},
                [&](const QJsonObject &json, const QString &path) {
                    CVoiceMemo *memo = a.memos.make();
                    memo->strId = r.text(json, path, "id");
                    memo->strName = r.text(json, path, "name");
                    memo->llValue1 = r.int64(json, path, "value1");
                    memo->llValue2 = r.int64(json, path, "value2");
                    const bool deleted = r.flag(json, path, "deleted");
                    memo->nFlag = deleted ? 1 : 0;
                    // A memo without "bytes" counts as 500000.
                    addFlat(s.memos, memo, deleted, r.bytes(json, path, 500000));
                });
    }

    void whatsApp(const QJsonObject &root)
    {
        conversations(
            root, kRoot, "whatsApp", s.whatsApp, a.whatsAppThreads, {"name", "text2", "flag", "messages", "null"},
            [&](SimWhatsAppThread *thread, const QJsonObject &json, const QString &path) {
                thread->strName = r.text(json, path, "name");
                thread->strText2 = r.text(json, path, "text2");
                thread->nFlag = r.int32(json, path, "flag");
            },
            {"time", "fromMe", "value1", "value2", "text", "text2", "deleted", "attachment", "bytes", "null"},
            [&](const QJsonObject &mj, const QString &mp) {
                CWhatsAppSms *message = a.whatsAppMessages.make();
                message->strTimeText = r.timeText(mj, mp, "time");
                // nTime is derived from the kept time text, so a numeric time of 1700000000 gives
                // both "1700000000" and 1700000000, while a string that is no number keeps its
                // text and gives 0.
                message->nTime = r.seconds32(message->strTimeText, mp, "time");
                message->nFromMe = r.flag(mj, mp, "fromMe") ? 1 : 0;
                message->nValue1 = r.int32(mj, mp, "value1");
                message->nValue2 = r.int32(mj, mp, "value2");
                message->strText = r.text(mj, mp, "text");
                message->strText2 = r.text(mj, mp, "text2");
                message->nDeleted = r.flag(mj, mp, "deleted") ? 1 : 0;
                // The attachment is optional; when it is missing or null, pAttachment is left as
                // the message was made.
                optionalObject(mj, mp, "attachment",
                               {"text1", "kind", "size", "name", "text3", "path", "text5", "time"},
                               [&](const QJsonObject &aj, const QString &ap) {
                                   CWhatsAppAttachment *attachment = a.whatsAppAttachments.make();
                                   attachment->strText1 = r.text(aj, ap, "text1");
                                   attachment->nKind = r.int32(aj, ap, "kind");
                                   // Here too, the attachment's "size" is both its stored size and
                                   // its bytes, and it is added to the total once.
                                   attachment->llSize = r.size(aj, ap, "size", kMaxWhole);
                                   attachment->strText2 = r.text(aj, ap, "name");
                                   attachment->strText3 = r.text(aj, ap, "text3");
                                   attachment->strText4 = r.picture(aj, ap, "path");
                                   attachment->strText5 = r.text(aj, ap, "text5");
                                   attachment->strTimeText = r.timeText(aj, ap, "time");
                                   message->pAttachment = attachment;
                                   addAttachment(s.whatsAppAttachments, attachment, message, attachment->llSize);
                               });
                return SimEntry<CWhatsAppSms>{message, message->nDeleted != 0,
                                              r.bytes(mj, mp, textBytes(message->strText)), false};
            });
    }

    void viber(const QJsonObject &root)
    {
        conversations(
            root, kRoot, "viber", s.viber, a.viberThreads,
            {"name", "value", "text2", "text3", "text4", "messages", "null"},
            [&](SimViberThread *thread, const QJsonObject &json, const QString &path) {
                thread->strName = r.text(json, path, "name");
                thread->llValue = r.int64(json, path, "value");
                thread->strText2 = r.text(json, path, "text2");
                thread->strText3 = r.text(json, path, "text3");
                thread->strText4 = r.text(json, path, "text4");
            },
            {"value1", "value2", "time", "text1", "text2", "type", "text4", "text", "deleted", "value3", "text6",
             "bytes", "null"},
            [&](const QJsonObject &mj, const QString &mp) {
                CViberSms *message = a.viberMessages.make();
                message->nValue1 = r.int32(mj, mp, "value1");
                message->nValue2 = r.int32(mj, mp, "value2");
                message->strTimeText = r.timeText(mj, mp, "time");
                message->strText1 = r.text(mj, mp, "text1");
                message->strText2 = r.text(mj, mp, "text2");
                // The JSON key "type" fills strText3 and "text" fills strText5; the record size
                // falls back on strText5.
                message->strText3 = r.text(mj, mp, "type");
                message->strText4 = r.text(mj, mp, "text4");
                message->strText5 = r.text(mj, mp, "text");
                message->nDeleted = r.flag(mj, mp, "deleted") ? 1 : 0;
                message->nValue3 = r.int32(mj, mp, "value3");
                message->strText6 = r.text(mj, mp, "text6");
                return SimEntry<CViberSms>{message, message->nDeleted != 0,
                                           r.bytes(mj, mp, textBytes(message->strText5)), false};
            });
    }

    void line(const QJsonObject &root)
    {
        conversations(
            root, kRoot, "line", s.line, a.lineThreads,
            {"id2", "name", "value1", "text1", "text2", "text3", "text4", "value2", "messages", "null"},
            [&](SimLineThread *thread, const QJsonObject &json, const QString &path) {
                // LINE threads read only the fields they share with Kik.
                lineThreadFields(thread, json, path);
            },
            {"time", "value1", "value2", "kind", "text", "deleted", "media", "bytes", "null"},
            [&](const QJsonObject &mj, const QString &mp) {
                CLineSms *message = a.lineMessages.make();
                message->llTime = r.int64(mj, mp, "time");
                message->nValue1 = r.int32(mj, mp, "value1");
                message->nValue2 = r.int32(mj, mp, "value2");
                // The JSON key "kind" is stored in nValue3, and "media" goes through picture().
                message->nValue3 = r.int32(mj, mp, "kind");
                message->strText = r.text(mj, mp, "text");
                message->nDeleted = r.flag(mj, mp, "deleted") ? 1 : 0;
                message->strText2 = r.picture(mj, mp, "media");
                return SimEntry<CLineSms>{message, message->nDeleted != 0, r.bytes(mj, mp, textBytes(message->strText)),
                                          false};
            });
    }

    void kik(const QJsonObject &root)
    {
        conversations(
            root, kRoot, "kik", s.kik, a.kikThreads,
            {"id2", "name", "value1", "text1", "text2", "text3", "text4", "value2", "text5", "messages", "null"},
            [&](SimKikThread *thread, const QJsonObject &json, const QString &path) {
                // A Kik thread reads the shared LINE fields first, then its own "text5".
                lineThreadFields(thread, json, path);
                thread->strText5 = r.text(json, path, "text5");
            },
            {"time", "value1", "value2", "value3", "text", "text2", "deleted", "attachment", "text3", "value", "bytes",
             "null"},
            [&](const QJsonObject &mj, const QString &mp) {
                CKikSms *message = a.kikMessages.make();
                message->strTimeText = r.timeText(mj, mp, "time");
                message->nValue1 = r.int32(mj, mp, "value1");
                message->nValue2 = r.int32(mj, mp, "value2");
                message->nValue3 = r.int32(mj, mp, "value3");
                message->strText = r.text(mj, mp, "text");
                message->strText2 = r.text(mj, mp, "text2");
                message->nDeleted = r.flag(mj, mp, "deleted") ? 1 : 0;
                message->strText3 = r.text(mj, mp, "text3");
                message->llValue = r.int64(mj, mp, "value");
                optionalObject(mj, mp, "attachment",
                               {"value1", "value2", "value3", "path", "text2", "album", "text4", "bytes"},
                               [&](const QJsonObject &aj, const QString &ap) {
                                   CKikAttachment *attachment = a.kikAttachments.make();
                                   attachment->nValue1 = r.int32(aj, ap, "value1");
                                   attachment->nValue2 = r.int32(aj, ap, "value2");
                                   attachment->nValue3 = r.int32(aj, ap, "value3");
                                   attachment->strText1 = r.picture(aj, ap, "path");
                                   attachment->strText2 = r.text(aj, ap, "text2");
                                   attachment->strAlbum = r.text(aj, ap, "album");
                                   attachment->strText4 = r.text(aj, ap, "text4");
                                   message->pAttachment = attachment;
                                   // A Kik attachment without "bytes" counts as 50000.
                                   addAttachment(s.kikAttachments, attachment, message, r.bytes(aj, ap, 50000));
                               });
                return SimEntry<CKikSms>{message, message->nDeleted != 0, r.bytes(mj, mp, textBytes(message->strText)),
                                         false};
            });
    }

    void weChat(const QJsonObject &root)
    {
        // Each entry of "weChat" is an account whose "threads" array is read with the same
        // conversation rules as the other chat apps.
        each(root, kRoot, "weChat", {"threads"}, [&](const QJsonObject &json, const QString &path) {
            // The store makes the account; it holds the account's conversations and the set of its
            // live messages.
            SimWechatAccount *account = m_store->makeAccount();
            conversations(
                json, path, "threads", account->conversations, a.wechatThreads,
                {"name", "value", "text1", "text2", "text3", "headUrl", "text5", "messages", "null"},
                [&](SimWechatThread *thread, const QJsonObject &tj, const QString &tp) {
                    thread->strName = r.text(tj, tp, "name");
                    thread->nValue = r.int32(tj, tp, "value");
                    thread->strText1 = r.text(tj, tp, "text1");
                    thread->strText2 = r.text(tj, tp, "text2");
                    thread->strText3 = r.text(tj, tp, "text3");
                    thread->strText4 = r.text(tj, tp, "headUrl");
                    thread->strText5 = r.text(tj, tp, "text5");
                },
                {"direction", "type", "time", "text1", "text2", "deleted", "path", "thumb", "selected", "text5",
                 "text6", "text7", "emojiUrl", "xml", "fileName", "bytes", "null"},
                [&](const QJsonObject &mj, const QString &mp) {
                    IWechat *message = a.wechatMessages.make();
                    message->nDirection = r.int32(mj, mp, "direction");
                    message->nMsgType = r.int32(mj, mp, "type");
                    message->llTime = r.int64(mj, mp, "time");
                    message->strText1 = r.text(mj, mp, "text1");
                    message->strText2 = r.text(mj, mp, "text2");
                    message->nDeleted = r.flag(mj, mp, "deleted") ? 1 : 0;
                    message->strText3 = r.picture(mj, mp, "path");
                    message->strText4 = r.picture(mj, mp, "thumb");
                    message->nSelected = r.int32(mj, mp, "selected");
                    message->strText5 = r.text(mj, mp, "text5");
                    message->strText6 = r.text(mj, mp, "text6");
                    message->strText7 = r.text(mj, mp, "text7");
                    message->strEmojiUrl = r.text(mj, mp, "emojiUrl");
                    message->strFileName = r.text(mj, mp, "fileName");
                    each(mj, mp, "xml", {"text1", "value", "text2", "text3", "text4"},
                         [&](const QJsonObject &xj, const QString &xp) {
                             IWeChatXmlMsgItem *item = a.wechatXmlItems.make();
                             item->strText1 = r.text(xj, xp, "text1");
                             item->nValue = r.int32(xj, xp, "value");
                             item->strText2 = r.text(xj, xp, "text2");
                             item->strText3 = r.text(xj, xp, "text3");
                             item->strText4 = r.text(xj, xp, "text4");
                             message->vXmlItems.push_back(item);
                         });
                    // Every message read becomes live in its account, whether or not it is marked
                    // deleted.
                    account->liveMessages.add(message);
                    return SimEntry<IWechat>{message, message->nDeleted != 0,
                                             r.bytes(mj, mp, textBytes(message->strText2) + 2000), false};
                });
            // The account is added to the state only after all its threads are read.
            s.wechatAccounts.push_back(account);
            s.liveWechatAccounts.add(account);
        });
    }

    // Large data sets for benchmarks, made here instead of stored in a file.
    void generate(const QJsonObject &root)
    {
        QJsonObject json;
        // A missing or null "generate" makes nothing; any other non-object fails.
        if (!r.object(root, kRoot, "generate", &json)) {
            return;
        }
        const QString path = field("generate");
        r.keys(json, path, {"messages", "contacts", "callLog", "photos", "safariHistory", "weChatMessages"});
        const int messageCount = static_cast<int>(r.number(json, path, "messages", 0, kMaxGenerated));
        const int contactCount = static_cast<int>(r.number(json, path, "contacts", 0, kMaxGenerated));
        const int callCount = static_cast<int>(r.number(json, path, "callLog", 0, kMaxGenerated));
        const int photoCount = static_cast<int>(r.number(json, path, "photos", 0, kMaxGenerated));
        const int historyCount = static_cast<int>(r.number(json, path, "safariHistory", 0, kMaxGenerated));
        const int wechatCount = static_cast<int>(r.number(json, path, "weChatMessages", 0, kMaxGenerated));
        // Checking stops after the counts are validated, so simCheckPrivateData never fills its
        // scratch store or needs picture files. None of the generated records below go through
        // size(), so they never count toward the section total.
        if (r.failed() || m_checkOnly) {
            return;
        }
        const int64_t start = 700000000; // March 2023, seconds from 2001
        // A new conversation starts every 50 messages, so 120 messages give threads of 50, 50 and
        // 20.
        const int perThread = 50;
        SimSmsThread *thread = nullptr;
        for (int i = 0; i < messageCount; ++i) {
            if (i % perThread == 0) {
                thread = a.smsThreads.make(&m_store->mutex());
                // The thread index is padded to six digits, so thread 2 gets "+1555000002".
                thread->address = QStringLiteral("+1555%1").arg(i / perThread, 6, 10, QLatin1Char('0')).toStdString();
                addThread(s.messages, thread);
            }
            SimSms *sms = a.sms.make();
            // Messages are 600 seconds apart.
            sms->date = start + i * 600;
            sms->fromMe = i % 2;
            sms->text = QStringLiteral("Message %1 of the benchmark").arg(i).toStdString();
            // Every tenth message (i = 0, 10, 20, …) is marked deleted, and its record carries the
            // same mark.
            sms->deleted = i % 10 == 0 ? 1 : 0;
            thread->messages.push_back({sms, sms->deleted != 0, textBytes(sms->text), false});
        }
        for (int i = 0; i < contactCount; ++i) {
            CContact *contact = a.contacts.make();
            contact->strFirstName = QStringLiteral("Contact%1").arg(i).toStdString();
            contact->strLastName = QStringLiteral("Bench").toStdString();
            CContactNumber *number = a.contactNumbers.make();
            number->strNumber = QStringLiteral("+1555%1").arg(i, 6, 10, QLatin1Char('0')).toStdString();
            contact->vNumbers.push_back(number);
            // As with messages, every tenth contact is deleted, and each contact counts a fixed
            // 1024 bytes.
            contact->nFlag = i % 10 == 0 ? 1 : 0;
            addFlat(s.contacts, contact, contact->nFlag != 0, 1024);
        }
        for (int i = 0; i < callCount; ++i) {
            CCalllog *call = a.calls.make();
            // The numbers repeat every 5000 calls, so calls 0 and 5000 share a number.
            call->strNumber = QStringLiteral("+1555%1").arg(i % 5000, 6, 10, QLatin1Char('0')).toStdString();
            call->nTime = static_cast<uint32_t>(start + i * 900);
            call->nDuration = static_cast<uint32_t>(i % 3600);
            // Calls with i divisible by 3 get 65, and the others alternate by parity: i = 1 gives
            // 1, i = 2 gives 0, i = 5 gives 1.
            call->nCallType = i % 3 == 0 ? 65 : i % 2;
            call->nFlag = i % 10 == 0 ? 1 : 0;
            addFlat(s.calls, call, call->nFlag != 0, 256);
        }
        const QStringList pictures = {QStringLiteral("photo0"), QStringLiteral("photo1"), QStringLiteral("photo2"),
                                      QStringLiteral("photo3"), QStringLiteral("photo4"), QStringLiteral("photo5")};
        for (int i = 0; i < photoCount; ++i) {
            QJsonObject picture;
            // A one-field JSON object is built so that picture() treats the photo exactly like an
            // "image:" entry. The six names repeat, and since write() skips existing files, each
            // picture is written at most once.
            picture.insert(QStringLiteral("path"), QStringLiteral("image:") + pictures.at(i % pictures.size()));
            CScanFileInfo *photo = a.photos.make();
            photo->strName = QStringLiteral("IMG_%1.JPG").arg(i, 5, 10, QLatin1Char('0')).toStdString();
            photo->llTime = start + static_cast<int64_t>(i) * 3600;
            // Sizes cycle through 1,500,000 to 2,100,000 in steps of 100,000, repeating every
            // seven photos.
            photo->llSize = 1500000 + (i % 7) * 100000;
            photo->strThumbPath = r.picture(picture, path, "path");
            // Every 20th photo gets the same mark that the "video" key sets in photos().
            photo->nValue3 = i % 20 == 0 ? 1 : 0;
            photo->nPhotoFlag = i % 10 == 0 ? 1 : 0;
            addFlat(s.photos, photo, photo->nPhotoFlag != 0, photo->llSize);
        }
        for (int i = 0; i < historyCount; ++i) {
            CSarfarHistory *entry = a.history.make();
            entry->strTitle = QStringLiteral("Page %1").arg(i).toStdString();
            entry->strUrl = QStringLiteral("https://example.com/page/%1").arg(i).toStdString();
            entry->nFlag = i % 10 == 0 ? 1 : 0;
            addFlat(s.history, entry, entry->nFlag != 0, 512);
        }
        if (wechatCount > 0) {
            // All generated WeChat messages go into one new account, split into threads of 50 as
            // with messages.
            SimWechatAccount *account = m_store->makeAccount();
            SimWechatThread *conversation = nullptr;
            for (int i = 0; i < wechatCount; ++i) {
                if (i % perThread == 0) {
                    conversation = a.wechatThreads.make(&m_store->mutex());
                    conversation->strName = QStringLiteral("Friend %1").arg(i / perThread).toStdString();
                    conversation->strText1 = QStringLiteral("wxid_%1").arg(i / perThread).toStdString();
                    addThread(account->conversations, conversation);
                }
                IWechat *message = a.wechatMessages.make();
                message->nDirection = i % 2;
                message->nMsgType = 1;
                // With 100 messages, i = 0 gets start + 6000 and i = 99 gets start + 60.
                message->llTime = start + (wechatCount - i) * 60; // newest first
                message->strText2 = QStringLiteral("WeChat message %1").arg(i).toStdString();
                message->nDeleted = i % 10 == 0 ? 1 : 0;
                account->liveMessages.add(message);
                // Each generated WeChat message counts a fixed 2200 bytes.
                conversation->messages.push_back({message, message->nDeleted != 0, 2200, false});
            }
            s.wechatAccounts.push_back(account);
            s.liveWechatAccounts.add(account);
        }
    }

private:
    // Checks the keys of each object of the array field key, then calls read(item, itemPath) with it;
    // an item's path is "path.key[i]". Stops once a problem has been found.
    template <class Read>
    void each(const QJsonObject &parent, const QString &path, const char *key,
              std::initializer_list<const char *> allowed, Read read)
    {
        const QString arrayPath = Reader::join(path, QLatin1String(key));
        const auto items = r.objects(parent, path, key);
        // Once any problem is recorded, the remaining items are skipped, which also ends the calls
        // nested inside read.
        for (size_t i = 0; i < items.size() && !r.failed(); ++i) {
            const QString itemPath = Reader::index(arrayPath, static_cast<int>(i));
            // The keys are checked before read runs, so an unknown field in an item is reported
            // ahead of any problem with that item's values.
            r.keys(items[i], itemPath, allowed);
            read(items[i], itemPath);
        }
    }

    // Like each, for entries that may be null items ({"null": true}): a null entry calls addNull,
    // any other read.
    template <class AddNull, class Read>
    void entries(const QJsonObject &parent, const QString &path, const char *key,
                 std::initializer_list<const char *> allowed, AddNull addNull, Read read)
    {
        each(parent, path, key, allowed, [&](const QJsonObject &json, const QString &itemPath) {
            // An entry with "null": true is a placeholder and its other keys are not read; "null":
            // false reads the entry normally.
            if (r.flag(json, itemPath, "null")) {
                addNull();
                return;
            }
            read(json, itemPath);
        });
    }

    // A category of plain records; read makes the record of an entry that is not null and adds it.
    template <class T, class Read>
    void records(const QJsonObject &root, const char *key, SimFlatCategory<T> &category,
                 std::initializer_list<const char *> allowed, Read read)
    {
        // A null entry adds a record with no item, not deleted and 0 bytes, which keeps the
        // positions of later records.
        entries(
            root, kRoot, key, allowed, [&] { addFlat<T>(category, nullptr, false, 0); }, read);
    }

    // An object field that may be missing or null; when it is there, its keys are checked and read gets
    // it with its path.
    template <class Read>
    void optionalObject(const QJsonObject &parent, const QString &path, const char *key,
                        std::initializer_list<const char *> allowed, Read read)
    {
        QJsonObject json;
        const QString objectPath = Reader::join(path, QLatin1String(key));
        // read is called only when the field holds an object; an object of the wrong shape has
        // already recorded a failure inside object().
        if (r.object(parent, path, key, &json)) {
            r.keys(json, objectPath, allowed);
            read(json, objectPath);
        }
    }

    // Safari history entries and bookmarks have the same fields.
    template <class T>
    void links(const QJsonObject &root, const char *key, SimFlatCategory<T> &category, SimArena<T> &arena,
               int64_t fallbackBytes)
    {
        // The reading lambda makes the entry in the given arena, so history and bookmarks each
        // fill their own arena and category.
        records(root, key, category, {"title", "url", "deleted", "bytes", "null"},
                [&](const QJsonObject &json, const QString &path) {
                    T *entry = arena.make();
                    entry->strTitle = r.text(json, path, "title");
                    entry->strUrl = r.text(json, path, "url");
                    const bool deleted = r.flag(json, path, "deleted");
                    entry->nFlag = deleted ? 1 : 0;
                    addFlat(category, entry, deleted, r.bytes(json, path, fallbackBytes));
                });
    }

    // The conversations of a chat app. An entry that is not null becomes a thread made in arena, whose
    // fields readThread reads; then each entry of its "messages" that is not null is made and read by
    // readMessage, which returns the message's record.
    template <class Thread, class ReadThread, class ReadMessage>
    void conversations(const QJsonObject &parent, const QString &path, const char *key,
                       SimThreadCategory<Thread> &category, SimArena<Thread> &arena,
                       std::initializer_list<const char *> threadKeys, ReadThread readThread,
                       std::initializer_list<const char *> messageKeys, ReadMessage readMessage)
    {
        // A null conversation adds a null pointer to the threads, holding its place.
        const auto addNullThread = [&] { addThread<Thread>(category, nullptr); };
        entries(parent, path, key, threadKeys, addNullThread, [&](const QJsonObject &json, const QString &threadPath) {
            // Each thread is made with the store's mutex.
            Thread *thread = arena.make(&m_store->mutex());
            readThread(thread, json, threadPath);
            // A null message adds a record with no message, not deleted and 0 bytes.
            const auto addNullMessage = [&] { thread->messages.push_back({nullptr, false, 0, false}); };
            entries(json, threadPath, "messages", messageKeys, addNullMessage,
                    [&](const QJsonObject &mj, const QString &mp) { thread->messages.push_back(readMessage(mj, mp)); });
            // The thread is added only after its messages are read, so addThread's startedEmpty is
            // true just for conversations whose "messages" is missing or empty.
            addThread(category, thread);
        });
    }

    // The fields a Kik conversation shares with a LINE one.
    template <class Thread>
    void lineThreadFields(Thread *thread, const QJsonObject &json, const QString &path)
    {
        // Both thread types must have these eight members for the template to compile.
        thread->llId2 = r.int64(json, path, "id2");
        thread->strName = r.text(json, path, "name");
        thread->llValue1 = r.int64(json, path, "value1");
        thread->strText1 = r.text(json, path, "text1");
        thread->strText2 = r.text(json, path, "text2");
        thread->strText3 = r.text(json, path, "text3");
        thread->strText4 = r.text(json, path, "text4");
        thread->llValue2 = r.int64(json, path, "value2");
    }

    // The Reader is shared with the caller, which reads the first error from it after building.
    Reader &r;
    // When set, generate() validates its counts and then returns without making anything.
    bool m_checkOnly;
    SimPrivateState &s;
    SimPrivateArena &a;
    SimPrivateStore *m_store;
};

} // namespace

bool simBuildPrivateData(const QJsonObject &section, const QString &fileName, const QString &pictureFolder,
                         bool writePictures, SimPrivateStore *store, QString *error)
{
    Reader reader(fileName, pictureFolder, writePictures);
    // The top-level keys are checked first, so a misspelt category name is the error reported even
    // if a later category also has a problem.
    reader.keys(section, kRoot,
                {"messages", "contacts", "callLog", "notes", "photos", "safariHistory", "safariCookies", "safariCache",
                 "calendar", "bookmarks", "voiceMemos", "whatsApp", "viber", "line", "kik", "weChat", "generate"});
    {
        // The whole build runs under the store's mutex, so no other user of that mutex sees the
        // store half filled by this call.
        std::lock_guard<std::mutex> lock(store->mutex());
        // Building without writing pictures is treated as checking only, which also skips
        // generation.
        Builder builder(reader, store, !writePictures);
        // Every category is called in this fixed order, even after a failure; each reader call
        // then returns its fallback, and each array loop stops at once.
        builder.messages(section);
        builder.contacts(section);
        builder.callLog(section);
        builder.notes(section);
        builder.photos(section);
        builder.history(section);
        builder.cookies(section);
        builder.cache(section);
        builder.calendar(section);
        builder.bookmarks(section);
        builder.memos(section);
        builder.whatsApp(section);
        builder.viber(section);
        builder.line(section);
        builder.kik(section);
        builder.weChat(section);
        builder.generate(section);
    }
    // Records added before the first problem stay in the store, because nothing here removes them
    // on failure.
    if (reader.failed()) {
        // error may be null when the caller only needs the result.
        if (error) {
            *error = reader.error();
        }
        return false;
    }
    return true;
}

bool simCheckPrivateData(const QJsonObject &section, const QString &fileName, QString *error)
{
    // The scratch store is thrown away on return. With an empty picture folder and writePictures
    // false, no files are written and "generate" is only validated.
    SimPrivateStore scratch;
    return simBuildPrivateData(section, fileName, QString(), false, &scratch, error);
}
