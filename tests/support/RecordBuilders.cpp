/*
 * Builds the plain record structs that the viewer tests feed in place of loaded data, and writes
 * the picture files those records point to. Each builder copies its arguments into fields and sets
 * some other fields to constants. PictureFile is the only function that touches the disk; the
 * other builders take a picture path as it is, so an empty path from a failed PictureFile goes
 * into the record unchanged. PictureMessage builds on Message, and OtherAppPictureMessage and
 * LineMediaMessage build on OtherAppMessage: each starts from the plain message and adds only its
 * attachment or media fields.
 */
#include "RecordBuilders.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <sys/stat.h>

namespace RecordBuilders {

QString PictureFile(const QString &folder, const QString &name, PictureKind kind, const QSize &size,
                    const QColor &colour)
{
    const QString path = QDir(folder).filePath(name);
    switch (kind) {
    // Missing returns empty rather than the path when something already exists there, so the
    // caller never gets a path that opens.
    case PictureKind::Missing:
        return QFile::exists(path) ? QString() : path;
    case PictureKind::Fifo:
        // mkfifo fails when the path already exists, so a second call with the same name returns
        // empty; the pipe is readable and writable by its owner only (0600).
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    case PictureKind::Present:
    case PictureKind::Corrupt:
        break;
    }
    // Present and Corrupt first encode the whole image in memory, so nothing is written to the
    // folder when encoding fails.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        return QString();
    }
    // By the PNG format, the 8-byte signature and the 25-byte header chunk end at byte 33, so 40
    // bytes keep both plus the first 7 bytes of the next chunk.
    if (kind == PictureKind::Corrupt) {
        // The signature and header chunk stay, so a reader still takes it for a PNG; the image data is cut.
        bytes.truncate(40);
    }
    // Opening WriteOnly truncates a file already at the path; a short write returns empty, though
    // the partly written file stays on disk.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return QString();
    }
    return path;
}

SMS_MESSAGE Message(const QString &text, bool fromMe, const QString &date)
{
    SMS_MESSAGE message;
    message.strText = text;
    message.bIsFromMe = fromMe;
    message.strDate = date;
    return message;
}

SMS_MESSAGE PictureMessage(const QStringList &picturePaths, bool fromMe, const QString &text, const QString &date)
{
    // An empty path list gives a message with no attachments, the same as Message; each
    // attachment's name is the bare file name, while its path stays as given.
    SMS_MESSAGE message = Message(text, fromMe, date);
    for (const QString &path : picturePaths) {
        STSmsMessageAttachmentInfo attachment;
        attachment.strName = QFileInfo(path).fileName();
        attachment.strPath = path;
        message.obLAttachments.append(attachment);
    }
    return message;
}

SMS_SESSION Conversation(quint64 id, const QString &address, const QString &contactName,
                         const QList<SMS_MESSAGE> &messages)
{
    SMS_SESSION session;
    session.nID = id;
    session.strAddress = address;
    session.strContactName = contactName;
    session.obLMessages = messages;
    return session;
}

OTHER_APP_INFO OtherAppMessage(const QString &text, bool fromMe, const QString &date)
{
    OTHER_APP_INFO message;
    message.strDate = date;
    message.bIsFromMe = fromMe;
    message.strText = text;
    return message;
}

OTHER_APP_INFO OtherAppPictureMessage(const QString &picturePath, bool fromMe, const QString &text, const QString &date)
{
    OTHER_APP_INFO message = OtherAppMessage(text, fromMe, date);
    message.bHasAttachment = true;
    message.obAttachment.nType = 1;
    // Example: a path made with PictureKind::Missing has no file, QFileInfo reports size 0, and
    // the attachment still gets a size of 1.
    const QFileInfo file(picturePath);
    // The loader keeps only attachments of a non-zero kind and size.
    message.obAttachment.llSize = qMax<qint64>(file.size(), 1);
    message.obAttachment.strText1 = file.fileName();
    message.obAttachment.strText4 = picturePath;
    message.obAttachment.strDate = date;
    return message;
}

OTHER_APP_INFO LineMediaMessage(int kind, const QString &mediaPath, bool fromMe, const QString &date)
{
    // The text stays empty, so the message carries only the kind and the media path.
    OTHER_APP_INFO message = OtherAppMessage(QString(), fromMe, date);
    message.nValue2 = kind;
    message.strText2 = mediaPath;
    return message;
}

OTHER_APP OtherAppConversation(quint64 id, const QString &name, const QVector<OTHER_APP_INFO> &messages,
                               const QString &secondName)
{
    OTHER_APP conversation;
    conversation.nID = id;
    conversation.strName = name;
    conversation.strText2 = secondName;
    conversation.vMessages = messages;
    return conversation;
}

QSharedPointer<STNoteRecord> NoteText(const QString &text)
{
    auto part = QSharedPointer<STNoteRecord>::create();
    part->strText = text;
    return part;
}

QSharedPointer<STNoteRecord> NotePicture(const QString &picturePath)
{
    // The attach record is returned as a base-type pointer, so it can go into a note's parts list
    // beside text parts.
    auto part = QSharedPointer<STNoteAttachRecord>::create();
    part->strAttachName = picturePath;
    return part;
}

STNoteSession Note(quint64 id, const QString &title, const QString &content,
                   const QList<QSharedPointer<STNoteRecord>> &parts, const QString &date)
{
    STNoteSession note;
    note.nID = id;
    note.strTitle = title;
    note.strContent = content;
    // Both of the note's dates get the same text.
    note.strDate1 = date;
    note.strDate2 = date;
    note.obLRecords = parts;
    return note;
}

CALL_LOG_SESSION Call(quint64 id, const QString &name, const QString &phone, int callType, const QString &date)
{
    CALL_LOG_SESSION call;
    call.nID = id;
    call.strContactName = name;
    call.strPhoneNumber = phone;
    call.nCallType = callType;
    call.strDate = date;
    // Every call gets the same fixed duration; only the date comes from the caller.
    call.strDuration = QStringLiteral("00:01:05");
    return call;
}

STSafariHistoryData HistoryEntry(quint64 id, const QString &title, const QString &url)
{
    STSafariHistoryData entry;
    entry.nID = id;
    entry.strTitle = title;
    entry.strURL = url;
    return entry;
}

STSafariCookieData Cookie(quint64 id, const QString &part1, const QString &part2, const QString &part3, int size)
{
    STSafariCookieData cookie;
    cookie.nID = id;
    cookie.strText1 = part1;
    cookie.strText2 = part2;
    cookie.strText3 = part3;
    cookie.nSize = size;
    // The create and expire dates are fixed, one year apart, whatever the other arguments are.
    cookie.strCreateDate = QStringLiteral("2024-03-14 09:26:53");
    cookie.strExpireDate = QStringLiteral("2025-03-14 09:26:53");
    return cookie;
}

BOOKMARK Bookmark(const QString &title, const QString &url)
{
    BOOKMARK bookmark;
    bookmark.strTitle = title;
    bookmark.strURL = url;
    return bookmark;
}

CALENDAR Event(quint64 id, const QString &title, const QString &location)
{
    CALENDAR event;
    event.nID = id;
    event.strTitle = title;
    event.strLocation = location;
    // Start and end are fixed on the same day, 34 minutes apart, and have no seconds, unlike
    // kDate.
    event.strStartDate = QStringLiteral("03/14/2024 09:26");
    event.strEndDate = QStringLiteral("03/14/2024 10:00");
    return event;
}

CONTACT_INFO Contact(const QString &name, const QString &company, const QStringList &phones)
{
    CONTACT_INFO contact;
    contact.strName = name;
    // The company is stored in the contact's general text field.
    contact.strText = company;
    contact.obLPhoneNumbers = phones;
    return contact;
}

STSafariCacheSession CacheSite(const QString &site, const QStringList &entries, int size)
{
    STSafariCacheSession session;
    session.strSiteName = site;
    // The session's size is the caller's figure and is not summed from its entries: three names
    // with size 0 give 30 bytes of entries under a session size of 0.
    session.nSize = size;
    for (const QString &name : entries) {
        STCacheData entry;
        entry.strURL = name;
        entry.nSize = 10;
        session.obLCacheData << entry;
    }
    return session;
}

} // namespace RecordBuilders
