/*
 * Helpers for tests that find the two scan features' singleton models, result views and start
 * pages, and that compute the row counts a scan of the demo device should show. expectedDemoRows
 * reads the privateData object from a bundled JSON fixture. It filters each category by matching
 * the deleted flag against the mode's keep value and by rules for each category, then builds a map
 * from row key to count. Some counts come from SimControl::privateRecords instead of the fixture.
 */
#pragma once

#include "CommonModule/ErasePages/EraseTabPage.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"

#include <SimPrivateControl.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <algorithm>

// The two scan features' models in the main window and their pages, by erase type (0 Erase Deleted
// Files, 1 Erase Private Data).
inline ZmModel *modelOf(int eraseType)
{
    // Any erase type other than 0 selects the private data model, so 1 and any unexpected value
    // behave alike; browserOf and startPageOf follow the same split.
    return eraseType == 0 ? static_cast<ZmModel *>(ZmEraseDeletedFilesModel::GetInstance())
                          : static_cast<ZmModel *>(ZmErasePrivateDataModel::GetInstance());
}

inline ZmScanResultView *browserOf(int eraseType)
{
    return eraseType == 0 ? ZmEraseDeletedFilesModel::GetInstance()->pScanDeleteFileResultView
                          : ZmErasePrivateDataModel::GetInstance()->pScanPrivateFileResultView;
}

inline EraseTabPage *startPageOf(int eraseType)
{
    return eraseType == 0 ? ZmEraseDeletedFilesModel::GetInstance()->pEraseTabPage
                          : ZmErasePrivateDataModel::GetInstance()->pEraseTabPage;
}

// The demo device's fixture, read by the loaders' keep rules.
namespace DemoFixture {

inline QJsonObject demoPrivateData()
{
    QFile file(QStringLiteral(":/simdevice/demo-iphone.json"));
    // A missing or unreadable resource yields an empty object, which makes every fixture-derived
    // count zero instead of failing.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("privateData")).toObject();
}

// Conversations of category that keep a message the loader reads (as stored) with the kept
// deleted value.
template <typename Stored>
inline int keptConversations(const QJsonObject &data, const char *category, bool keep, Stored stored)
{
    int count = 0;
    for (const QJsonValue &conversation : data.value(QLatin1String(category)).toArray()) {
        const QJsonArray messages = conversation.toObject().value(QStringLiteral("messages")).toArray();
        // Each conversation counts at most once: std::any_of stops at the first message whose
        // deleted flag equals keep and that stored accepts. For example, a conversation with three
        // such messages adds 1, and one with none adds 0.
        count += std::any_of(messages.begin(), messages.end(),
                             [keep, stored](const QJsonValue &message) {
                                 const QJsonObject fields = message.toObject();
                                 // A message without a deleted key reads as false, so it counts
                                 // only when keep is false.
                                 return fields.value(QStringLiteral("deleted")).toBool() == keep && stored(fields);
                             })
            ? 1
            : 0;
    }
    return count;
}

// Records of category with the kept deleted value that the loader stores.
template <typename Stored>
inline int keptRecords(const QJsonObject &data, const char *category, bool keep, Stored stored)
{
    const QJsonArray records = data.value(QLatin1String(category)).toArray();
    // Unlike keptConversations, each matching record counts separately, and the count_if result is
    // narrowed to int.
    return int(std::count_if(records.begin(), records.end(), [keep, stored](const QJsonValue &record) {
        const QJsonObject fields = record.toObject();
        return fields.value(QStringLiteral("deleted")).toBool() == keep && stored(fields);
    }));
}

inline bool hasText(const QJsonObject &message)
{
    return !message.value(QStringLiteral("text")).toString().isEmpty();
}

inline bool isWeChatFile(const QString &name)
{
    // Matches a substring anywhere in the name, ignoring case, so both "Report.PDF" and
    // "docs_list.txt" pass.
    for (const char *kind : {"pdf", "ppt", "doc", "xls", "zip"}) {
        if (name.contains(QLatin1String(kind), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// A WeChat message the loader keeps: pictures and videos with a path, documents of the five kinds.
inline bool weChatStored(const QJsonObject &message)
{
    const int kind = message.value(QStringLiteral("type")).toInt();
    // Types 3, 43 and 62 are dropped when their path is empty, type 100049 needs a file name that
    // isWeChatFile accepts, and every other type is kept.
    if ((kind == 3 || kind == 43 || kind == 62) && message.value(QStringLiteral("path")).toString().isEmpty()) {
        return false;
    }
    return kind != 100049 || isWeChatFile(message.value(QStringLiteral("fileName")).toString());
}

inline bool isWeChatAttachment(int kind)
{
    // Type 34 counts as an attachment here, although weChatStored sets no path condition on it.
    return kind == 3 || kind == 34 || kind == 43 || kind == 62 || kind == 100049;
}

} // namespace DemoFixture

// Row key to count of a scan of the demo device in the mode, derived from the fixture and the
// simulated device's records.
inline QMap<QString, int> expectedDemoRows(int eraseType)
{
    using SimControl::Category;
    // Erase Deleted Files (0) counts entries whose deleted flag is true, and the other mode counts
    // those with a false or missing flag.
    const bool keep = eraseType == 0;
    const QJsonObject data = DemoFixture::demoPrivateData();
    const auto records = [keep](Category category) { return SimControl::privateRecords(category, keep); };
    QMap<QString, int> rows;
    // Every message is accepted, so a conversation counts when any of its messages has the kept
    // deleted value.
    rows[QStringLiteral("Message")] = DemoFixture::keptConversations(data, "messages", keep,
                                                                     [](const QJsonObject &) { return true; });
    // Call History and Calendar come from the simulated device's records for the same keep value,
    // not from the fixture.
    rows[QStringLiteral("Call History")] = records(Category::CallLog);
    // The loaders skip photos without a path and notes without title and text.
    rows[QStringLiteral("Photo & Video")] = DemoFixture::keptRecords(
        data, "photos", keep,
        [](const QJsonObject &photo) { return !photo.value(QStringLiteral("path")).toString().isEmpty(); });
    rows[QStringLiteral("Note")] = DemoFixture::keptRecords(data, "notes", keep, [](const QJsonObject &note) {
        return !note.value(QStringLiteral("title")).toString().isEmpty()
            || !note.value(QStringLiteral("body")).toString().isEmpty();
    });
    rows[QStringLiteral("Calendar")] = records(Category::Calendar);
    rows[QStringLiteral("Safari History")] = DemoFixture::keptRecords(
        data, "safariHistory", keep, [](const QJsonObject &entry) {
            return !entry.value(QStringLiteral("title")).toString().isEmpty()
                || !entry.value(QStringLiteral("url")).toString().isEmpty();
        });
    rows[QStringLiteral("WhatsApp")] = DemoFixture::keptConversations(
        data, "whatsApp", keep, [](const QJsonObject &message) {
            return DemoFixture::hasText(message) || message.contains(QStringLiteral("attachment"));
        });
    rows[QStringLiteral("Viber")] = DemoFixture::keptConversations(data, "viber", keep, DemoFixture::hasText);
    rows[QStringLiteral("LINE")] = DemoFixture::keptConversations(data, "line", keep, [](const QJsonObject &message) {
        // A LINE message without text still counts when its kind is nonzero, and a missing kind
        // reads as 0.
        return DemoFixture::hasText(message) || message.value(QStringLiteral("kind")).toInt() != 0;
    });
    rows[QStringLiteral("Kik")] = DemoFixture::keptConversations(data, "kik", keep, [](const QJsonObject &message) {
        return DemoFixture::hasText(message) || message.contains(QStringLiteral("attachment"));
    });
    QList<int> sessions;
    QList<int> attachments;
    // For each account, kept counts threads with at least one message that passes the deleted and
    // weChatStored tests, and files counts those passing messages whose type isWeChatAttachment
    // accepts.
    for (const QJsonValue &account : data.value(QStringLiteral("weChat")).toArray()) {
        int kept = 0;
        int files = 0;
        for (const QJsonValue &thread : account.toObject().value(QStringLiteral("threads")).toArray()) {
            bool any = false;
            for (const QJsonValue &value : thread.toObject().value(QStringLiteral("messages")).toArray()) {
                const QJsonObject message = value.toObject();
                if (message.value(QStringLiteral("deleted")).toBool() != keep || !DemoFixture::weChatStored(message)) {
                    continue;
                }
                any = true;
                files += DemoFixture::isWeChatAttachment(message.value(QStringLiteral("type")).toInt()) ? 1 : 0;
            }
            kept += any ? 1 : 0;
        }
        // Accounts with no kept thread are left out of both lists, which keeps sessions and
        // attachments index-aligned while later accounts move up. For example, if only the first
        // and third accounts qualify, the third reports as WeChat-2.
        if (kept > 0) {
            sessions << kept;
            attachments << files;
        }
    }
    // value(0) yields 0 for an empty list, so the WeChat row exists even when no account
    // qualifies.
    rows[QStringLiteral("WeChat")] = sessions.value(0);
    for (int account = 1; account < sessions.size(); ++account) {
        rows[QStringLiteral("WeChat-%1").arg(account + 1)] = sessions.at(account);
    }
    // The deleted-files mode returns here, so the cookie, cache and attachment rows below appear
    // only in the other mode.
    if (eraseType == 0) {
        rows[QStringLiteral("Contact")] = records(Category::Contacts);
        rows[QStringLiteral("Bookmark")] = records(Category::Bookmarks);
        rows[QStringLiteral("Voice Memo")] = records(Category::VoiceMemos);
        return rows;
    }
    // Cookie and cache rows count every fixture entry without checking a deleted flag.
    rows[QStringLiteral("Safari Cookie")] = data.value(QStringLiteral("safariCookies")).toArray().size();
    rows[QStringLiteral("Safari Cache")] = data.value(QStringLiteral("safariCache")).toArray().size();
    rows[QStringLiteral("WeChat Attachment")] = attachments.value(0);
    for (int account = 1; account < attachments.size(); ++account) {
        rows[QStringLiteral("WeChat Attachment-%1").arg(account + 1)] = attachments.at(account);
    }
    int messageFiles = 0;
    // SMS attachments are counted across all conversations and messages whatever their deleted
    // flag, one for each attachment whose details array is non-empty.
    for (const QJsonValue &conversation : data.value(QStringLiteral("messages")).toArray()) {
        for (const QJsonValue &message : conversation.toObject().value(QStringLiteral("messages")).toArray()) {
            for (const QJsonValue &file : message.toObject().value(QStringLiteral("attachments")).toArray()) {
                messageFiles += file.toObject().value(QStringLiteral("details")).toArray().isEmpty() ? 0 : 1;
            }
        }
    }
    rows[QStringLiteral("SMS Attachment")] = messageFiles;
    int noteFiles = 0;
    // Each note adds the full size of its attachments array, with no deleted filter and no title
    // or body rule.
    for (const QJsonValue &note : data.value(QStringLiteral("notes")).toArray()) {
        noteFiles += note.toObject().value(QStringLiteral("attachments")).toArray().size();
    }
    rows[QStringLiteral("Memo Attachment")] = noteFiles;
    int whatsAppFiles = 0;
    int kikFiles = 0;
    for (const char *app : {"whatsApp", "kik"}) {
        for (const QJsonValue &conversation : data.value(QLatin1String(app)).toArray()) {
            for (const QJsonValue &message : conversation.toObject().value(QStringLiteral("messages")).toArray()) {
                const QJsonObject file = message.toObject().value(QStringLiteral("attachment")).toObject();
                if (file.isEmpty()) {
                    continue;
                }
                // Any non-empty Kik attachment counts. A WhatsApp attachment also needs a nonzero
                // kind and size, and a missing key reads as 0 and excludes it.
                if (qstrcmp(app, "kik") == 0) {
                    ++kikFiles;
                } else if (file.value(QStringLiteral("kind")).toInt() != 0
                           && file.value(QStringLiteral("size")).toInt() != 0) {
                    ++whatsAppFiles;
                }
            }
        }
    }
    rows[QStringLiteral("WhatsApp Attachment")] = whatsAppFiles;
    rows[QStringLiteral("MKik Attachment")] = kikFiles;
    return rows;
}
