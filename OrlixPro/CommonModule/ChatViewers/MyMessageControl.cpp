/*
 * Builds one bubble of a chat or note pane: each constructor runs setupUi and Init, and the caller
 * then sets the date and calls one content setter. SideOf turns the direction string into a side,
 * and SetSide places the body at that side by giving one body spacer an expanding policy and the
 * other none. Text goes through ShowText into the label at a fixed width; pictures are read
 * through PictureFile and fall back to a skin picture when they cannot be read. The note
 * constructor hides the date line, and the note setters zero both spacers so the body stands on
 * neither side.
 */
#include "MyMessageControl.h"
#include "ui_MyMessageControl.h"

#include "CommonControl/PictureFile.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QPixmap>

namespace {

// Fixed label width for text bubbles, also set by Init as the default.
const int kLabelWidth = 220;
// Label width for the text of a note part.
const int kNoteTextWidth = 280;
// Widest a note part's body widget may grow.
const int kNoteBodyMaxWidth = 300;
const int kTextPadding = 10;
// Box that message pictures are fitted into, keeping their proportions.
const QSize kPictureBox(180, 240);
// Box for the picture shown when a message picture cannot be read.
const QSize kFailedPictureBox(100, 100);
// Box that note pictures are fitted into; smaller pictures keep their own size.
const QSize kNotePictureBox(90, 120);

const char kBodyPlain[] = "background-color: rgb(255, 255, 255);border-radius:0px;";
const char kSentText[] = "background-color: rgb(127,188,255);color: rgb(255, 255, 255);border-radius:10px;";
const char kReceivedMessageText[] = "background-color: rgb(230,230,230);border-radius:10px;";
const char kReceivedOtherAppText[] = "background-color: rgb(224, 223, 228);border-radius:10px;";
const char kNotePicture[] = "background-color: #E5F2FF; border-radius:10px;";

} // namespace

MyMessageControl::MyMessageControl(const SMS_MESSAGE &message, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MyMessageControl)
{
    // The record is not read here: the content comes from the setter called afterwards.
    Q_UNUSED(message)
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    Init();
}

MyMessageControl::MyMessageControl(const OTHER_APP_INFO &message, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MyMessageControl)
{
    Q_UNUSED(message)
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    Init();
}

MyMessageControl::MyMessageControl(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MyMessageControl)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    Init();
    // Hides the date line and zeroes its spacers; invalidate makes the layout recompute with the
    // new sizes.
    ui->widget_2->hide();
    ui->spacerDateLeft->changeSize(0, 0);
    ui->spacerDateRight->changeSize(0, 0);
    ui->horizontalLayout_date->invalidate();
    ui->label->setMargin(5);
}

MyMessageControl::~MyMessageControl() = default;

void MyMessageControl::Init()
{
    ui->label->setFixedWidth(kLabelWidth);
    ui->label->setFont(gSkin.GetFontStyle(CSkin::eFont13));
    ui->label_2->setFont(gSkin.GetFontStyle(CSkin::eFont11));
    // Skin pictures are always taken from the non-4k image path.
    m_strImagePath = gSkin.GetImagePathIf4k(false);
}

void MyMessageControl::SetDate(const QString &date)
{
    ui->label_2->setText(date);
}

MyMessageControl::Side MyMessageControl::SideOf(const QString &direction)
{
    // Only the exact string "1" means right: "0", "" or "2" all give the left side.
    return direction == QLatin1String("1") ? eSideRight : eSideLeft;
}

void MyMessageControl::SetBodySpacers(int leftWidth, QSizePolicy::Policy left, int rightWidth,
                                      QSizePolicy::Policy right)
{
    // A spacer of width 0 also gets height 0 and takes no room; the expanding one pushes the body
    // to the opposite side.
    ui->spacerBodyLeft->changeSize(leftWidth, leftWidth > 0 ? 20 : 0, left, QSizePolicy::Minimum);
    ui->spacerBodyRight->changeSize(rightWidth, rightWidth > 0 ? 20 : 0, right, QSizePolicy::Minimum);
    // changeSize alone does not relayout, so the layout is invalidated to apply the new sizes.
    ui->horizontalLayout_body->invalidate();
}

void MyMessageControl::SetSide(Side side)
{
    if (side == eSideRight) {
        // Sent: an expanding left spacer pushes the body flush right.
        SetBodySpacers(20, QSizePolicy::Expanding, 0, QSizePolicy::Minimum);
    } else {
        SetBodySpacers(0, QSizePolicy::Minimum, 20, QSizePolicy::Expanding);
    }
}

void MyMessageControl::ShowText(const QString &text, int labelWidth)
{
    ui->label->setFixedWidth(labelWidth);
    // Word wrap is turned off before the content is set, with 10 px of padding.
    ui->label->setWordWrap(false);
    ui->label->SetPaddingWidth(kTextPadding);
    ui->label->SetContent(text);
}

void MyMessageControl::ShowTextBubble(const QString &text, bool sent, const QString &receivedStyle, bool hideDate)
{
    // hideDate only hides the date line; nothing here shows it again.
    if (hideDate) {
        ui->widget_2->hide();
    }
    ui->widget->setStyleSheet(QLatin1String(kBodyPlain));
    ui->label->setMargin(5);
    SetSide(sent ? eSideRight : eSideLeft);
    // Sent text always uses the blue style; received text uses the style the caller passes, which
    // differs between text messages and other apps.
    ui->label->setStyleSheet(sent ? QString::fromLatin1(kSentText) : receivedStyle);
    ShowText(text, kLabelWidth);
}

void MyMessageControl::SetSMSTextData(const QString &text, const QString &direction, bool hideDate, int)
{
    ShowTextBubble(text, SideOf(direction) == eSideRight, QLatin1String(kReceivedMessageText), hideDate);
}

void MyMessageControl::SetWhatsAppTextData(const QString &text, bool sent, bool hideDate)
{
    ShowTextBubble(text, sent, QLatin1String(kReceivedOtherAppText), hideDate);
}

void MyMessageControl::ShowPicture(const QImage &picture)
{
    // The picture arrives at the size it is shown at: stretching it across the label would distort
    // it and leave the side's alignment without effect.
    ui->label->setScaledContents(false);
    ui->label->setPixmap(QPixmap::fromImage(picture));
}

QImage MyMessageControl::SkinPicture(const QString &name, const QSize &box) const
{
    // A skin picture that fails to load is returned as the null image, unscaled.
    const QImage picture(m_strImagePath + name);
    if (picture.isNull()) {
        return picture;
    }
    // Fits the picture into box keeping its proportions: 200x100 into 100x100 gives 100x50.
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void MyMessageControl::SetSmsImage(const QString &path, const QString &direction, bool, int)
{
    ui->widget->setStyleSheet(QLatin1String(kBodyPlain));
    const Side side = SideOf(direction);
    SetSide(side);
    if (side == eSideRight) {
        ui->label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        ui->label->setStyleSheet(
            QStringLiteral("background-color: rgb(255, 255, 255);color: rgb(255, 255, 255);border-radius:0px;"));
    } else {
        ui->label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ui->label->setStyleSheet(QLatin1String(kBodyPlain));
    }
    // Fits the picture within 180x240 keeping its proportions; a null image means it could not be
    // read.
    QImage picture = PictureFile::ReadScaled(path, kPictureBox, Qt::KeepAspectRatio);
    if (picture.isNull()) {
        // The failure picture is fitted into 100x100 and shown on a transparent background instead
        // of the side's style.
        picture = SkinPicture(QStringLiteral("openimg_failed.png"), kFailedPictureBox);
        ui->label->setStyleSheet(QStringLiteral("background-color: transparent"));
    }
    ShowPicture(picture);
}

void MyMessageControl::ShowFixedPicture(const QString &direction, const QString &sentName, const QString &receivedName)
{
    const Side side = SideOf(direction);
    SetSide(side);
    ui->label->setAlignment((side == eSideRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    ui->widget->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255); border-radius:10px;"));
    // Fixed pictures are loaded at their own size, with no fitting.
    ShowPicture(QImage(m_strImagePath + (side == eSideRight ? sentName : receivedName)));
}

void MyMessageControl::setVideoShow(const QString &direction, const QString &)
{
    // A video shows the same picture on both sides.
    ShowFixedPicture(direction, QStringLiteral("default_video.png"), QStringLiteral("default_video.png"));
}

void MyMessageControl::setVoiceShow(const QString &direction, const QString &)
{
    ShowFixedPicture(direction, QStringLiteral("wechat_send_voice.png"), QStringLiteral("wechat_receive_voice.png"));
}

void MyMessageControl::setBusinessCard(const QString &direction, const QString &)
{
    ShowFixedPicture(direction, QStringLiteral("wechat_send_business_card.png"),
                     QStringLiteral("wechat_receive_business_card.png"));
}

void MyMessageControl::setNoteShow(const STNoteRecord *part, bool)
{
    if (!part) {
        return;
    }
    ui->widget->setMaximumWidth(kNoteBodyMaxWidth);
    // Note parts stand on no side.
    SetBodySpacers(0, QSizePolicy::Minimum, 0, QSizePolicy::Minimum);
    // Type 0 is a text part; every other type takes the picture path.
    if (part->nType == 0) {
        ui->widget->setStyleSheet(QStringLiteral("background-color: #E5F2FF;"));
        SetNoteTextData(part->strText);
        return;
    }
    ui->widget->setStyleSheet(QLatin1String(kNotePicture));
    ui->label->setStyleSheet(QLatin1String(kNotePicture));
    // A picture part names its file in strAttachName; a part of another kind shows the stand-in.
    const auto *attachment = dynamic_cast<const STNoteAttachRecord *>(part);
    QImage picture;
    if (attachment) {
        // The callback gets the picture's declared size and returns the size to read at: 400x300
        // is clamped to 90x120 and then scaled keeping its proportions to 90x67, while 50x40 stays
        // 50x40, so small pictures are never enlarged.
        picture = PictureFile::Read(attachment->strAttachName, [](const QSize &declared) {
            const QSize target(qMin(declared.width(), kNotePictureBox.width()),
                               qMin(declared.height(), kNotePictureBox.height()));
            return declared.scaled(target, Qt::KeepAspectRatio);
        });
    }
    if (picture.isNull()) {
        // The default photo, fitted into 90x120, stands in for any picture that could not be read.
        picture = SkinPicture(QStringLiteral("default_photo.png"), kNotePictureBox);
    }
    ShowPicture(picture);
}

void MyMessageControl::SetNoteTextData(const QString &text)
{
    SetBodySpacers(0, QSizePolicy::Minimum, 0, QSizePolicy::Minimum);
    ShowText(text, kNoteTextWidth);
    // Replaces the label's whole style sheet, including the style ShowText left.
    ui->label->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);border-width: 5px 5px 5px 5px;"));
}

void MyMessageControl::SetTextBackgroundcolor(const QString &colour)
{
    // colour goes into the style sheet as given, so it must be a valid colour such as
    // "rgb(230,242,255)"; it replaces the label's whole style sheet.
    ui->label->setStyleSheet(QStringLiteral("background-color:%1").arg(colour));
    SetBodySpacers(0, QSizePolicy::Minimum, 0, QSizePolicy::Minimum);
}
