#pragma once

#include "Global_Class/ChatRecords.h"
#include "Global_Class/Records.h"

#include <QColor>
#include <QList>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QStringList>

// Records as the loaders leave them for the message, chat-app and note viewers, and the picture
// files those records name. Dates are ready-made texts ("MM/dd/yyyy HH:mm:ss"), as the loaders store them.
namespace RecordBuilders {

enum class PictureKind {
    Present, // a PNG of the given size, filled with the given colour
    Missing, // a path in the folder with no file behind it
    Corrupt, // a file that starts like a PNG and then breaks off
    Fifo,    // a named pipe: reading it would block until a writer comes
};

// The path of a picture file called name in folder, made as kind says; empty when it could not be made.
QString PictureFile(const QString &folder, const QString &name, PictureKind kind, const QSize &size = QSize(90, 60),
                    const QColor &colour = QColor(200, 60, 60));

const QString kDate = QStringLiteral("03/14/2024 09:26:53");

// ---- Messages ----
SMS_MESSAGE Message(const QString &text, bool fromMe, const QString &date = kDate);
// A message whose attachments are pictures at the given paths.
SMS_MESSAGE PictureMessage(const QStringList &picturePaths, bool fromMe, const QString &text = QString(),
                           const QString &date = kDate);
// messages newest first, as the loader orders them.
SMS_SESSION Conversation(quint64 id, const QString &address, const QString &contactName,
                         const QList<SMS_MESSAGE> &messages);

// ---- Chat apps (WhatsApp, Viber, LINE, Kik as the other-app viewer sees them) ----
OTHER_APP_INFO OtherAppMessage(const QString &text, bool fromMe, const QString &date = kDate);
// A message with a picture attachment; the attachment's local file is its fourth text.
OTHER_APP_INFO OtherAppPictureMessage(const QString &picturePath, bool fromMe, const QString &text = QString(),
                                      const QString &date = kDate);
// A LINE media message: kind (1 picture, 2 video, 3 voice, 13 contact card) in the third int, the
// media file in the second text.
OTHER_APP_INFO LineMediaMessage(int kind, const QString &mediaPath, bool fromMe, const QString &date = kDate);
// messages newest first.
OTHER_APP OtherAppConversation(quint64 id, const QString &name, const QVector<OTHER_APP_INFO> &messages,
                               const QString &secondName = QString());

// ---- Notes ----
QSharedPointer<STNoteRecord> NoteText(const QString &text);
// A picture part; the loader keeps the picture's file in strAttachName.
QSharedPointer<STNoteRecord> NotePicture(const QString &picturePath);
STNoteSession Note(quint64 id, const QString &title, const QString &content,
                   const QList<QSharedPointer<STNoteRecord>> &parts, const QString &date = kDate);

// ---- Table viewers (call history, Safari history and cookies, bookmarks) ----
CALL_LOG_SESSION Call(quint64 id, const QString &name, const QString &phone, int callType = 0,
                      const QString &date = kDate);
STSafariHistoryData HistoryEntry(quint64 id, const QString &title, const QString &url);
STSafariCookieData Cookie(quint64 id, const QString &part1, const QString &part2, const QString &part3, int size = 0);
BOOKMARK Bookmark(const QString &title, const QString &url);

// ---- Calendar, contacts, Safari cache ----
CALENDAR Event(quint64 id, const QString &title, const QString &location = QString());
CONTACT_INFO Contact(const QString &name, const QString &company, const QStringList &phones = {});
// A cache site with one entry of 10 bytes per name in entries.
STSafariCacheSession CacheSite(const QString &site, const QStringList &entries, int size = 0);

} // namespace RecordBuilders
