/*
 * Builds the erase panel's list of what is being erased. The constructor fills a key-to-image map
 * from the static table. InitGridLayout walks that map in key order, and for each key marked true
 * in the caller's selection, SetItem adds a tick, icon, name and spacer to the grid, three entries
 * to a row. SetItem looks up the translated name in the same table. The entries last only while
 * the panel is shown: hideEvent removes and frees every grid item, so the next InitGridLayout
 * starts from an empty grid.
 */
#include "CEraseDataWid.h"
#include "ui_CEraseDataWid.h"

#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>

namespace {

// One entry the panel can show: the key of the feature's erase map, its icon and its name.
struct ItemRow
{
    // key must match the keys of the caller's selection map, and image names a file in the skin's
    // image folder. name is marked for translation under the CEraseDataWid context, so tr() in
    // SetItem finds it.
    const char *key;
    const char *image;
    const char *name;
};

// The erase-type keys of the two record features and the app names of the fragments feature.
const ItemRow kItems[] = {
    {"Bookmark", "erase_scan_bookmark.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Bookmark")},
    // The grey variant of the calendar picture.
    {"Calendar&Reminder", "erase_scan_calendar_no_data.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Calendar, Reminder")},
    {"Call History", "erase_scan_call_history.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Call History")},
    {"Chrome", "fragments_chrome_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Chrome")},
    {"Contact", "erase_scan_contact.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Contact")},
    {"Facebook", "fragments_facebook_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Facebook")},
    {"Firefox", "fragments_firefox_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Firefox")},
    {"Instagram", "fragments_instagram_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Instagram")},
    {"Kik", "fragments_kik_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Kik")},
    {"KikAttachment", "fragments_kik_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Kik Attachment")},
    {"LINE", "fragments_line_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "LINE")},
    {"Message", "erase_scan_message.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Message")},
    {"Messenger", "fragments_messenger_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Messenger")},
    {"MsgAttach", "erase_scan_message.png", QT_TRANSLATE_NOOP("CEraseDataWid", "MsgAttach")},
    {"Note", "erase_scan_note.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Note")},
    {"NoteAttach", "erase_scan_note.png", QT_TRANSLATE_NOOP("CEraseDataWid", "NoteAttach")},
    {"Photo&Videos", "erase_scan_photo.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Photo & Video")},
    {"SafariCache", "erase_scan_safari.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Safari Cache")},
    {"SafariCookie", "erase_scan_safari.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Safari Cookie")},
    {"SafariHistory", "erase_scan_safari.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Safari History")},
    {"Skype", "fragments_skype_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Skype")},
    {"Snapchat", "fragments_snapchat_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Snapchat")},
    {"Spotify", "fragments_spotify_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Spotify")},
    {"Tango", "fragments_tango_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Tango")},
    {"Telegram", "fragments_telegram_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Telegram")},
    {"Twitter", "fragments_twitter_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Twitter")},
    {"Viber", "fragments_viber_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Viber")},
    {"Voice", "erase_scan_voice.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Voice Memo")},
    {"WeChat", "fragments_wechat_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "WeChat")},
    {"WeChatAttachment", "fragments_wechat_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "WeChat Attachment")},
    {"WhatsApp", "fragments_whatsapp_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "WhatsApp")},
    {"WhatsAppAttach", "fragments_whatsapp_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "Whats AppAttach")},
    {"YouTube", "fragments_youtube_mini.png", QT_TRANSLATE_NOOP("CEraseDataWid", "YouTube")},
};

// An entry spans four grid columns: tick, icon, name and a spacer.
const int kColumnsPerEntry = 4;
// With four grid columns per entry, a full row of three entries uses grid columns 0 to 11.
const int kEntriesPerRow = 3;

} // namespace

CEraseDataWid::CEraseDataWid(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::CEraseDataWid)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitView();
    InitMap();
    // Five pixels between neighbouring cells, both across and down.
    ui->gridLayout->setHorizontalSpacing(5);
    ui->gridLayout->setVerticalSpacing(5);
}

CEraseDataWid::~CEraseDataWid() = default;

void CEraseDataWid::InitView()
{
    ui->label->setWordWrap(true);
    ui->label_icon->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("tip_erase.png")));
    ui->labelTitle->setFont(gSkin.GetFontStyle(CSkin::eFont16));
}

void CEraseDataWid::InitMap()
{
    for (const ItemRow &row : kItems) {
        // Every key in the table is unique, so the map has one entry per row; its QString order is
        // the order of the entries on screen.
        m_mapItemIcon.insert(QLatin1String(row.key), QLatin1String(row.image));
    }
}

void CEraseDataWid::InitGridLayout(ModelIndex index, QMap<QString, bool> *selected)
{
    setContentsMargins(0, 0, 60, 0);
    ui->labelTitle->setText(index == eEraseFragmentDataModel ? tr("Erasing the selected app fragments:")
                                                             : tr("Erasing the selected data:"));
    int row = 0;
    int column = 0;
    for (auto it = m_mapItemIcon.cbegin(); it != m_mapItemIcon.cend(); ++it) {
        // The wrap is checked before each key. After three shown entries the next shown one starts
        // a new row at column 0, so four selected entries land at (0,0), (0,1), (0,2) and (1,0).
        if (column == kEntriesPerRow) {
            ++row;
            column = 0;
        }
        // A null selection, or a key the selection lacks or marks false, adds nothing; selection
        // keys missing from the table are never shown.
        if (selected && selected->value(it.key(), false)) {
            SetItem(it.key(), it.value(), row, column);
            ++column;
            qDebug() << "*******display app. name:" << it.key() << "icon name:" << it.value();
        }
    }
    // The panel is filled while its page is hidden, where the grid does not lay itself out, so the
    // panel would place the grid at the height it had empty until further layout passes. The
    // panel's layout is renewed now, so the entries stand whole from the page's first picture.
    ui->widget->updateGeometry();
    layout()->invalidate();
}

void CEraseDataWid::SetItem(QString key, QString image, int row, int column)
{
    QString name;
    for (const ItemRow &item : kItems) {
        // The name comes from the table row with the same key, translated under this class's
        // context; a key without a row gets an empty name.
        if (key == QLatin1String(item.key)) {
            name = tr(item.name);
            break;
        }
    }
    // The labels start with the panel as parent; adding them to the grid places them under the
    // grid's widget, and hideEvent frees them.
    auto *nameLabel = new QLabel(this);
    auto *iconLabel = new QLabel(this);
    auto *tickLabel = new QLabel(this);
    // The spacer expands sideways to take the entry's leftover width; the layout owns it once it
    // is added.
    auto *spacer = new QSpacerItem(30, 35, QSizePolicy::Expanding, QSizePolicy::Minimum);

    // Plain text, so a name is never read as markup.
    nameLabel->setTextFormat(Qt::PlainText);
    nameLabel->setText(name);
    nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameLabel->setFont(gSkin.GetFontStyle(CSkin::eFont14));

    iconLabel->setPixmap(QPixmap(gSkin.GetImagePath() + image));
    iconLabel->setFixedSize(24, 24);
    iconLabel->setScaledContents(true);

    tickLabel->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("erase_completed.png")));
    tickLabel->setFixedSize(15, 24);
    tickLabel->setScaledContents(true);

    // Entry column 2 starts at grid column 8: tick in 8, icon in 9, name in 10, spacer in 11.
    const int first = kColumnsPerEntry * column;
    ui->gridLayout->addWidget(tickLabel, row, first);
    ui->gridLayout->addWidget(iconLabel, row, first + 1);
    ui->gridLayout->addWidget(nameLabel, row, first + 2);
    ui->gridLayout->addItem(spacer, row, first + 3);
}

void CEraseDataWid::hideEvent(QHideEvent *event)
{
    // Item 0 is taken each time until the grid is empty, since every removal shifts the remaining
    // items down.
    while (QLayoutItem *item = ui->gridLayout->itemAt(0)) {
        QWidget *widget = item->widget();
        if (widget) {
            // removeWidget drops the widget's layout item; the widget itself is then deleted here.
            ui->gridLayout->removeWidget(widget);
            delete widget;
        } else {
            // A spacer: taken out and freed on its own.
            delete ui->gridLayout->takeAt(0);
        }
    }
    QWidget::hideEvent(event);
}
