// The category tree's rows: one per category and WeChat account, with its box, picture and count.

#include "ZmScanResultView.h"
#include "ui_ZmScanResultView.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonModule/ResultBrowser/ZmScanResultViewParts.h"
#include "Global_Class/AppGlobals.h"
#include "UI_Framework/CSkin.h"

#include <QDebug>
#include <QHeaderView>
#include <QMutexLocker>
#include <QTreeWidgetItem>

using ZmScanResultViewParts::Data;

namespace {

// What a fixed category row counts, which box and load flag belong to it, and its two pictures
// (written out whole so that the skin audit finds them).
struct CategoryRow
{
    // Matched against column 3 of a tree row, the untranslated key that AddFixedRow stores, so
    // each entry must be spelled exactly as its Set…Box method spells the key, "MKik Attachment"
    // included. An entry whose key no row carries is never read.
    const char *key;
    // Member pointer to the row's box, read in FreshTreeText through this->*box.
    CStrangeCheckbox *ZmScanResultView::*box;
    // Load flag that gates counting: until it is set, FreshTreeText shows the row at 0 even if its
    // list already holds records. Rows may share a flag, as Contact shares the message flag and
    // each attachment row shares its category's flag.
    bool ZmScanResultView::*loaded;
    // Both picture names are appended to m_strImagePath. The empty picture is used when the count
    // is below 1.
    const char *picture;
    const char *emptyPicture;
    // Returns the row's record count. Lambdas that use Data() run while FreshTreeText holds the
    // list mutex; the others read the view's own lists.
    int (*count)(const ZmScanResultView &view);
};

// Searched by key in FreshTreeText, so the order here has no effect on the tree's order, which the
// Init…FileTypeCtrl methods set. WeChat rows are not listed: their count and box depend on an
// account index.
const CategoryRow kCategoryRows[] = {
    {"Message", &ZmScanResultView::msgBox, &ZmScanResultView::m_bMsgFinished, "erase_scan_message.png",
     "erase_scan_message_no_data.png", [](const ZmScanResultView &) { return Data().m_obLSmsSession.size(); }},
    {"SMS Attachment", &ZmScanResultView::msgAttachmentBox, &ZmScanResultView::m_bMsgFinished, "erase_scan_message.png",
     "erase_scan_message_no_data.png", [](const ZmScanResultView &view) { return view.m_obLMsgAttachPhoto.size(); }},
    {"Call History", &ZmScanResultView::callLogBox, &ZmScanResultView::m_bCallHistoryFinished,
     "erase_scan_call_history.png", "erase_scan_call_history_no_data.png",
     [](const ZmScanResultView &) { return Data().m_obLCallLogSession.size(); }},
    // Contacts are loaded with the messages.
    {"Contact", &ZmScanResultView::contactBox, &ZmScanResultView::m_bMsgFinished, "erase_scan_contact.png",
     "erase_scan_contact_no_data.png",
     [](const ZmScanResultView &) { return Data().m_obAddressBookManager.m_obLContactInfo.size(); }},
    {"Photo & Video", &ZmScanResultView::photoBox, &ZmScanResultView::m_bPhotoFinished, "erase_scan_photo.png",
     "erase_scan_photo_no_data.png", [](const ZmScanResultView &) { return Data().m_obLPhotoInfo.size(); }},
    {"Note", &ZmScanResultView::noteBox, &ZmScanResultView::m_bNoteFinished, "erase_scan_note.png",
     "erase_scan_note_no_data.png", [](const ZmScanResultView &) { return Data().m_obLNoteSession.size(); }},
    {"Memo Attachment", &ZmScanResultView::noteAttachmentBox, &ZmScanResultView::m_bNoteFinished, "erase_scan_note.png",
     "erase_scan_note_no_data.png", [](const ZmScanResultView &view) { return view.m_obLNoteAttachPhoto.size(); }},
    {"Bookmark", &ZmScanResultView::bookMarkBox, &ZmScanResultView::m_bBookmarkFinished, "erase_scan_bookmark.png",
     "erase_scan_bookmark_no_data.png", [](const ZmScanResultView &) { return Data().m_obLBookmark.size(); }},
    {"Calendar", &ZmScanResultView::callendarBox, &ZmScanResultView::m_bCalendarFinished, "erase_scan_calendar.png",
     "erase_scan_calendar_no_data.png", [](const ZmScanResultView &) { return Data().m_obLCalendarInfo.size(); }},
    {"Safari History", &ZmScanResultView::safariHistoryBox, &ZmScanResultView::m_bSafariHistoryFinished,
     "erase_scan_safari.png", "erase_scan_safari_no_data.png",
     [](const ZmScanResultView &) { return Data().m_obLSafariHistory.size(); }},
    {"Safari Cache", &ZmScanResultView::safariCacheBox, &ZmScanResultView::m_bSafariCacheFinished,
     "erase_scan_safari.png", "erase_scan_safari_no_data.png",
     [](const ZmScanResultView &) { return Data().m_obLSafariCache.size(); }},
    {"Safari Cookie", &ZmScanResultView::safariCookieBox, &ZmScanResultView::m_bSafariCookieFinished,
     "erase_scan_safari.png", "erase_scan_safari_no_data.png",
     [](const ZmScanResultView &) { return Data().m_obLSafariCookie.size(); }},
    {"Voice Memo", &ZmScanResultView::voiceMemosBox, &ZmScanResultView::m_bVoiceMemoFinished, "erase_scan_voice.png",
     "erase_scan_voice_no_data.png", [](const ZmScanResultView &) { return Data().m_obLVoiceMemo.size(); }},
    {"WhatsApp", &ZmScanResultView::whatsAppBox, &ZmScanResultView::m_bWhatsAppFinished, "erase_scan_whatsapp.png",
     "erase_scan_whatsapp_no_data.png", [](const ZmScanResultView &) { return Data().m_obLWhatsApp.size(); }},
    {"Viber", &ZmScanResultView::viberBox, &ZmScanResultView::m_bViberFinished, "erase_scan_viber.png",
     "erase_scan_viber_no_data.png", [](const ZmScanResultView &view) { return view.m_obLViberApp.size(); }},
    {"LINE", &ZmScanResultView::lineBox, &ZmScanResultView::m_bLineFinished, "erase_scan_line.png",
     "erase_scan_line_no_data.png", [](const ZmScanResultView &view) { return view.m_obLLineApp.size(); }},
    {"Kik", &ZmScanResultView::kikBox, &ZmScanResultView::m_bKikFinished, "erase_scan_kik.png",
     "erase_scan_kik_no_data.png", [](const ZmScanResultView &view) { return view.m_obLKikApp.size(); }},
    {"MKik Attachment", &ZmScanResultView::kikAttachmentBox, &ZmScanResultView::m_bKikFinished, "erase_scan_kik.png",
     "erase_scan_kik_no_data.png", [](const ZmScanResultView &view) { return view.m_obLKikAttachPhoto.size(); }},
    {"WhatsApp Attachment", &ZmScanResultView::whatsAppAttachmentBox, &ZmScanResultView::m_bWhatsAppFinished,
     "erase_scan_whatsapp.png", "erase_scan_whatsapp_no_data.png",
     [](const ZmScanResultView &view) { return view.m_obLWhatsAppAttachPhoto.size(); }},
};

// Shared by the fixed WeChat row, the fixed attachment row and every per-account row in
// FreshTreeText.
const char kWeChatPicture[] = "erase_scan_wechat.png";
const char kWeChatEmptyPicture[] = "erase_scan_wechat_no_data.png";

// The account of a WeChat row: the number between the key's first and second "-", minus 1; 0 for
// a key without "-"; -1 when that text is no number.
int AccountIndex(const QString &key)
{
    // The fixed keys "WeChat" and "WeChat Attachment" have no dash and map to account 0, the first
    // entry of the account lists.
    if (!key.contains(QLatin1Char('-'))) {
        return 0;
    }
    bool ok = false;
    // section(…, 1, 1) takes the text after the first dash. "WeChat-3" gives 3, so account 2, and
    // "WeChat Attachment-2" gives account 1. A key "WeChat-1" would also give 0, the same as the
    // fixed row.
    const int number = key.section(QLatin1Char('-'), 1, 1).toInt(&ok);
    qDebug() << "ok=" << ok;
    // With -1, FreshTreeText skips counting, and its box lookup asks for entry -2, which
    // QList::value answers with nullptr.
    return ok ? number - 1 : -1;
}

} // namespace

// Restarting m_nTreeRow at 0 makes InsertRow stack the rows top-down in the order of these calls,
// which is the order the tree shows.
void ZmScanResultView::InitDeleteFileTypeCtrl()
{
    m_nTreeRow = 0;
    SetMsgBox();
    SetContactBox();
    SetCallendarBox();
    SetCallLogBox();
    SetNoteBox();
    SetSafariHistoryBox();
    SetBookMarkBox();
    SetPhotoBox();
    SetVoiceMemosBox();
    SetKikBox();
    SetViberBox();
    SetLineBox();
    SetWhatsAppBox();
    SetWeChatBox();
    // Here 14 rows. Every row below this boundary belongs to one further WeChat account, and
    // FreeMemory removes them while never going under it.
    m_nFixedRowCount = m_nTreeRow;
}

void ZmScanResultView::InitPrivateFileTypeCtrl()
{
    // Same scheme with 18 rows. WeChat and its attachment row come last, so the account rows, two
    // per account for erase type 1 as FreeMemory counts them, follow directly after them.
    m_nTreeRow = 0;
    SetMsgBox();
    SetCallendarBox();
    SetCallLogBox();
    SetSafariCookieBox();
    SetSafariCacheBox();
    SetSafariHistoryBox();
    SetPhotoBox();
    SetNoteBox();
    SetMsgAttachmentBox();
    SetNoteAttachmentBox();
    SetKikBox();
    SetKikAttachmentBox();
    SetViberBox();
    SetLineBox();
    SetWhatsAppBox();
    SetWhatsAppAttachmentBox();
    SetWeChatBox();
    SetWeChatAttachmentBox();
    m_nFixedRowCount = m_nTreeRow;
}

// Inserts at m_nTreeRow rather than at the end, then advances it, so successive calls stack rows
// in call order from wherever the counter was last set. Column 0 holds the box as an item widget,
// column 2 the label and column 3 the key.
void ZmScanResultView::InsertRow(QTreeWidgetItem *item, CStrangeCheckbox *box, int firstColumnWidth)
{
    QTreeWidget *tree = ui->treeWidget_Scan_Type;
    tree->insertTopLevelItem(m_nTreeRow, item);
    ++m_nTreeRow;
    tree->setItemWidget(item, 0, box);
    // Only account rows pass a width (20 or 23). Once one is inserted, the header stops stretching
    // the last section and columns 0 to 2 get fixed widths, which then apply to the fixed rows as
    // well.
    if (firstColumnWidth > 0) {
        tree->header()->setStretchLastSection(false);
        tree->setColumnWidth(0, firstColumnWidth);
        tree->setColumnWidth(1, 20);
        tree->setColumnWidth(2, 110);
    }
}

// box is a reference to the member pointer, so the new widget is stored where kCategoryRows and
// the slots find it. Each fixed row starts unticked, disabled and counting 0 until FreshTreeText
// sees records for it.
void ZmScanResultView::AddFixedRow(CStrangeCheckbox *&box, const QString &picture, const QString &label,
                                   const QString &key, BoxSlot slot)
{
    box = new CStrangeCheckbox(ui->treeWidget_Scan_Type);
    box->setCheckState(Qt::Unchecked);
    box->setEnabled(false);
    box->SetBackgroundImage(m_strImagePath + picture);
    connect(box, &CStrangeCheckbox::clicked, this, slot);

    auto *item = new QTreeWidgetItem(0);
    item->setDisabled(true);
    // FreshTreeText strips this " (n)" suffix at the last "(" to recover the label: "Note (0)"
    // gives "Note".
    item->setText(2, label + tr(" (%1)").arg(0));
    // The key stays untranslated so that the lookup in kCategoryRows works however the label is
    // translated or wrapped.
    item->setText(3, key);
    item->setFont(2, gSkin.GetFontStyle(CSkin::eFont11));
    InsertRow(item, box, 0);
}

void ZmScanResultView::SetMsgBox()
{
    AddFixedRow(msgBox, QStringLiteral("erase_scan_message.png"), tr("Message"), QStringLiteral("Message"),
                &ZmScanResultView::SlotCheckBoxChangeMessage);
}

// Contact has no load flag of its own. Its row counts once the message load has finished.
void ZmScanResultView::SetContactBox()
{
    AddFixedRow(contactBox, QStringLiteral("erase_scan_contact.png"), tr("Contact"), QStringLiteral("Contact"),
                &ZmScanResultView::SlotCheckBoxChangeContact);
}

void ZmScanResultView::SetCallendarBox()
{
    // The key "Calendar" is the one kCategoryRows lists. The label differs from it and wraps onto
    // two lines.
    AddFixedRow(callendarBox, QStringLiteral("erase_scan_calendar.png"), tr("Calendar,\nReminder"),
                QStringLiteral("Calendar"), &ZmScanResultView::SlotCheckBoxChangeCalendar);
}

void ZmScanResultView::SetCallLogBox()
{
    AddFixedRow(callLogBox, QStringLiteral("erase_scan_call_history.png"), tr("Call History"),
                QStringLiteral("Call History"), &ZmScanResultView::SlotCheckBoxChangeCallHistory);
}

void ZmScanResultView::SetNoteBox()
{
    AddFixedRow(noteBox, QStringLiteral("erase_scan_note.png"), tr("Note"), QStringLiteral("Note"),
                &ZmScanResultView::SlotCheckBoxChangeNotes);
}

void ZmScanResultView::SetSafariHistoryBox()
{
    AddFixedRow(safariHistoryBox, QStringLiteral("erase_scan_safari.png"), tr("Safari History"),
                QStringLiteral("Safari History"), &ZmScanResultView::SlotCheckBoxChangeSafariHistory);
}

void ZmScanResultView::SetBookMarkBox()
{
    AddFixedRow(bookMarkBox, QStringLiteral("erase_scan_bookmark.png"), tr("Bookmark"), QStringLiteral("Bookmark"),
                &ZmScanResultView::SlotCheckBoxChangeBookmark);
}

void ZmScanResultView::SetPhotoBox()
{
    // The label wraps, but the key keeps the single-line "Photo & Video" that the table matches.
    AddFixedRow(photoBox, QStringLiteral("erase_scan_photo.png"), tr("Photo &\nVideo"), QStringLiteral("Photo & Video"),
                &ZmScanResultView::SlotCheckBoxChangePhoto);
}

void ZmScanResultView::SetVoiceMemosBox()
{
    AddFixedRow(voiceMemosBox, QStringLiteral("erase_scan_voice.png"), tr("Voice Memo"), QStringLiteral("Voice Memo"),
                &ZmScanResultView::SlotCheckBoxChangeVoiceMemo);
}

void ZmScanResultView::SetKikBox()
{
    AddFixedRow(kikBox, QStringLiteral("erase_scan_kik.png"), tr("Kik"), QStringLiteral("Kik"),
                &ZmScanResultView::SlotCheckBoxChangeKik);
}

void ZmScanResultView::SetViberBox()
{
    AddFixedRow(viberBox, QStringLiteral("erase_scan_viber.png"), tr("Viber"), QStringLiteral("Viber"),
                &ZmScanResultView::SlotCheckBoxChangeViber);
}

void ZmScanResultView::SetLineBox()
{
    AddFixedRow(lineBox, QStringLiteral("erase_scan_line.png"), tr("LINE"), QStringLiteral("LINE"),
                &ZmScanResultView::SlotCheckBoxChangeLine);
}

void ZmScanResultView::SetWhatsAppBox()
{
    AddFixedRow(whatsAppBox, QStringLiteral("erase_scan_whatsapp.png"), tr("WhatsApp"), QStringLiteral("WhatsApp"),
                &ZmScanResultView::SlotCheckBoxChangeWhatsApp);
}

void ZmScanResultView::SetWeChatBox()
{
    AddFixedRow(weChatBox, QStringLiteral("erase_scan_wechat.png"), tr("WeChat"), QStringLiteral("WeChat"),
                &ZmScanResultView::SlotCheckBoxChangeWechat);
}

void ZmScanResultView::SetSafariCookieBox()
{
    AddFixedRow(safariCookieBox, QStringLiteral("erase_scan_safari.png"), tr("Safari Cookie"),
                QStringLiteral("Safari Cookie"), &ZmScanResultView::SlotCheckBoxChangeSafariCookie);
}

void ZmScanResultView::SetSafariCacheBox()
{
    AddFixedRow(safariCacheBox, QStringLiteral("erase_scan_safari.png"), tr("Safari Cache"),
                QStringLiteral("Safari Cache"), &ZmScanResultView::SlotCheckBoxChangeSafariCache);
}

void ZmScanResultView::SetMsgAttachmentBox()
{
    // Key "SMS Attachment", counted from m_obLMsgAttachPhoto once the message load is done.
    AddFixedRow(msgAttachmentBox, QStringLiteral("erase_scan_message.png"), tr("Message \nAttachment"),
                QStringLiteral("SMS Attachment"), &ZmScanResultView::SlotCheckBoxChangeMsgAttachment);
}

void ZmScanResultView::SetNoteAttachmentBox()
{
    // Key "Memo Attachment", counted from m_obLNoteAttachPhoto once the note load is done.
    AddFixedRow(noteAttachmentBox, QStringLiteral("erase_scan_note.png"), tr("Note \nAttachment"),
                QStringLiteral("Memo Attachment"), &ZmScanResultView::SlotCheckBoxChangeNoteAttachment);
}

void ZmScanResultView::SetKikAttachmentBox()
{
    // The key is spelled "MKik Attachment" to match the table entry. Only the label reads "Kik
    // Attachment".
    AddFixedRow(kikAttachmentBox, QStringLiteral("erase_scan_kik.png"), tr("Kik \nAttachment"),
                QStringLiteral("MKik Attachment"), &ZmScanResultView::SlotCheckBoxChangeKikAttachment);
}

void ZmScanResultView::SetWhatsAppAttachmentBox()
{
    AddFixedRow(whatsAppAttachmentBox, QStringLiteral("erase_scan_whatsapp.png"), tr("WhatsApp\nAttachment"),
                QStringLiteral("WhatsApp Attachment"), &ZmScanResultView::SlotCheckBoxChangeWhatsAppAttachment);
}

void ZmScanResultView::SetWeChatAttachmentBox()
{
    AddFixedRow(weChatAttachmentBox, QStringLiteral("erase_scan_wechat.png"), tr("WeChat\nAttachment"),
                QStringLiteral("WeChat Attachment"), &ZmScanResultView::SlotCheckBoxChangeWechatAttachment);
}

// Adds the row of one further account. Index 0 is the fixed row, and an index of 0 or past the
// loaded accounts adds nothing. The row is numbered index + 1: index 1 gives key "WeChat-2", which
// AccountIndex maps back to 1 and then to weChatBoxList entry 0. Rows must therefore be added once
// each and in rising index order for that lookup to match.
void ZmScanResultView::SetWeChatBox(int index)
{
    CGlobalData &data = Data();
    QMutexLocker locker(&data.ListMutex());
    const QList<WeChatAccount> &accounts = data.m_obLWeChatAccount;
    if (index < 1 || index >= accounts.size()) {
        return;
    }
    auto *box = new CStrangeCheckbox(ui->treeWidget_Scan_Type);
    weChatBoxList.append(box);
    // Unlike a fixed row, an account row starts ticked and enabled, and its item is not disabled.
    box->setCheckState(Qt::Checked);
    box->SetBackgroundImage(m_strImagePath + QStringLiteral("erase_scan_wechat.png"));
    connect(box, &CStrangeCheckbox::clicked, this,
            [this, box](bool checked) { SlotCheckBoxChangeWechatList(box, checked); });

    const int count = accounts.at(index).vSessions.size();
    // The count is read while the mutex is still held. It is released before any widget is built.
    locker.unlock();
    const QString name = tr("WeChat-%1").arg(index + 1);
    auto *item = new QTreeWidgetItem(0);
    item->setText(2, name + tr(" (%1)").arg(count));
    item->setText(3, QStringLiteral("WeChat-%1").arg(index + 1));
    item->setToolTip(2, QStringLiteral("%1 (%2)").arg(name, QString::number(count)));
    item->setFont(2, gSkin.GetFontStyle(CSkin::eFont11));
    InsertRow(item, box, 20);
}

// Same index range as SetWeChatBox, checked against the accounts, but the count comes from
// m_obLWeChatAttachPhoto at the same index, or 0 when that list is shorter. For example, index 1
// with 4 photos gives key "WeChat Attachment-2" and label "WeChat\nAttachment-2 (4)".
void ZmScanResultView::SetWeChatAttachmentBox(int index)
{
    CGlobalData &data = Data();
    QMutexLocker locker(&data.ListMutex());
    if (index < 1 || index >= data.m_obLWeChatAccount.size()) {
        return;
    }
    // The converted entry of the account: the loaded entries are paired with accounts by identifier.
    const int count = index < m_obLWeChatAttachPhoto.size() ? m_obLWeChatAttachPhoto.at(index).obLPhotos.size() : 0;
    locker.unlock();
    auto *box = new CStrangeCheckbox(ui->treeWidget_Scan_Type);
    weChatAttachmentBoxList.append(box);
    // An account without attachments gets an unticked, disabled box with the empty picture. The
    // item itself starts disabled in both cases, until FreshTreeText sees a count.
    if (count < 1) {
        box->setCheckState(Qt::Unchecked);
        box->setEnabled(false);
        box->SetBackgroundImage(m_strImagePath + QStringLiteral("erase_scan_wechat_no_data.png"));
    } else {
        box->setCheckState(Qt::Checked);
        box->setEnabled(true);
        box->SetBackgroundImage(m_strImagePath + QStringLiteral("erase_scan_wechat.png"));
    }
    connect(box, &CStrangeCheckbox::clicked, this,
            [this, box](bool checked) { SlotCheckBoxChangeWechatAttachmentList(box, checked); });

    auto *item = new QTreeWidgetItem(0);
    item->setDisabled(true);
    // The label has a line break where the key has a space. FreshTreeText accepts both spellings.
    item->setText(2, tr("WeChat\nAttachment-%1").arg(index + 1) + tr(" (%1)").arg(count));
    item->setText(3, QStringLiteral("WeChat Attachment-%1").arg(index + 1));
    const QString toolTipName = tr("WeChat Attachment-%1").arg(index + 1);
    item->setToolTip(2, QStringLiteral("%1 (%2)").arg(toolTipName, QString::number(count)));
    item->setFont(2, gSkin.GetFontStyle(CSkin::eFont11));
    InsertRow(item, box, 23);
}

// With bCount false nothing is counted, so every row drops to 0 with an unticked, disabled box.
// InitWhileFinish uses this to blank the tree, and PresentResult passes true to show the loaded
// counts. The refresh ends with no row current.
void ZmScanResultView::FreshTreeData(bool bCount)
{
    QTreeWidget *tree = ui->treeWidget_Scan_Type;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        FreshTreeText(tree->topLevelItem(row), bCount);
    }
    tree->setCurrentItem(nullptr);
}

// Recomputes one row's count, box state, picture, label and tooltip from its column-3 key. WeChat
// keys go through AccountIndex; every other key goes through kCategoryRows.
void ZmScanResultView::FreshTreeText(QTreeWidgetItem *item, bool bCount)
{
    if (!item) {
        return;
    }
    const QString label = item->text(2);
    const int open = label.lastIndexOf(QLatin1Char('('));
    // The blank in front of the count goes with it.
    QString name = open < 0 ? label : label.left(qMax(open - 1, 0));
    const QString key = item->text(3);

    CGlobalData &data = Data();
    QMutexLocker locker(&data.ListMutex());
    CStrangeCheckbox *box = nullptr;
    QString picture;
    QString emptyPicture;
    int count = 0;
    // The two tests differ by a space: "WeChat Attachment-2" contains no "WeChat-", so an
    // attachment key is never taken for a chat row.
    const bool isWeChat = key == QLatin1String("WeChat") || key.contains(QLatin1String("WeChat-"));
    const bool isWeChatAttachment = key == QLatin1String("WeChat Attachment")
        || key.contains(QLatin1String("WeChat Attachment-")) || key.contains(QLatin1String("WeChat\nAttachment-"));
    if (isWeChat || isWeChatAttachment) {
        qDebug() << "strCur==" << key;
        const int account = AccountIndex(key);
        qDebug() << "accontCur = " << account;
        // Account 0 uses the fixed row's box, and account n uses entry n-1 of the matching list. A
        // missing entry gives nullptr, which the box steps below check for.
        box = account == 0 ? (isWeChat ? weChatBox : weChatAttachmentBox)
                           : (isWeChat ? weChatBoxList : weChatAttachmentBoxList).value(account - 1);
        picture = QLatin1String(kWeChatPicture);
        emptyPicture = QLatin1String(kWeChatEmptyPicture);
        // Counts only once the WeChat load has finished. Chat rows count the account's sessions
        // and attachment rows its photos; an index past either list leaves 0.
        if (bCount && m_bWeChatFinished && account >= 0) {
            if (isWeChat && account < data.m_obLWeChatAccount.size()) {
                count = data.m_obLWeChatAccount.at(account).vSessions.size();
            } else if (isWeChatAttachment && account < m_obLWeChatAttachPhoto.size()) {
                count = m_obLWeChatAttachPhoto.at(account).obLPhotos.size();
            }
        }
        // With further accounts listed the first one is numbered too.
        const bool numbered = m_obLWeChatAttachPhoto.size() >= 2;
        if (isWeChat && !key.contains(QLatin1String("WeChat-"))) {
            name = numbered ? tr("WeChat-%1").arg(1) : tr("WeChat");
        } else if (isWeChatAttachment && !key.contains(QLatin1String("WeChat Attachment-"))
                   && !key.contains(QLatin1String("WeChat\nAttachment-"))) {
            name = numbered ? tr("WeChat\nAttachment-%1").arg(1) : tr("WeChat\nAttachment");
        }
    } else {
        const CategoryRow *category = nullptr;
        for (const CategoryRow &row : kCategoryRows) {
            if (key == QLatin1String(row.key)) {
                category = &row;
                break;
            }
        }
        if (!category) {
            // An unknown key leaves the row untouched. The locker still releases the mutex on
            // return.
            return;
        }
        box = this->*category->box;
        picture = QLatin1String(category->picture);
        emptyPicture = QLatin1String(category->emptyPicture);
        // The count function runs here, with the list mutex held.
        if (bCount && this->*category->loaded) {
            count = category->count(*this);
        }
    }
    // Everything after this point touches only widgets, so the lists are released first.
    locker.unlock();

    // Each change of a row makes the tree measure its rows again: only what differs is written.
    const bool disabled = count < 1;
    // Read before setDisabled below, so it tells whether the row held records at the previous
    // refresh.
    const bool wasFilled = !item->isDisabled();
    if (item->isDisabled() != disabled) {
        item->setDisabled(disabled);
    }
    if (disabled) {
        if (box) {
            box->setCheckState(Qt::Unchecked);
            box->setDisabled(true);
            box->SetBackgroundImage(m_strImagePath + emptyPicture);
        }
    } else {
        if (box) {
            // A row that turns filled has its records just loaded, all ticked. A row filled before
            // keeps its box: the box's clicks and the viewers' reports keep it showing its
            // records, so a box cleared while the result waits to be presented stays clear, as
            // its records do.
            if (!wasFilled) {
                box->setCheckState(Qt::Checked);
            }
            box->setEnabled(true);
            box->SetBackgroundImage(m_strImagePath + picture);
            // The box's final enabled state is ScanIsOverFlag. Boxes take clicks only after
            // slotAllTaskEnd sets the flag, which is cleared again when the loads are posted.
            box->setEnabled(ScanIsOverFlag);
        }
    }
    // The label is rebuilt untranslated from the stripped name: "WeChat-2 (0)" with 7 sessions
    // becomes "WeChat-2 (7)".
    const QString text = QStringLiteral("%1 (%2)").arg(name, QString::number(count));
    if (item->text(2) != text) {
        item->setText(2, text);
    }
    if (item->toolTip(2) != text) {
        item->setToolTip(2, text);
    }
}
