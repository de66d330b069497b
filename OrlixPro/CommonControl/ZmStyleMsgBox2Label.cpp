/*
 * Builds a message dialog from its form: a tip picture, a word-wrapped main label, a footer label
 * shown only once it gets text, and one OK button. Links in either label go to SlotLink rather
 * than being opened by the label. The skin's image folder is read once at construction and reused
 * by SetSuccessImage.
 */
#include "ZmStyleMsgBox2Label.h"
#include "ui_ZmStyleMsgBox2Label.h"

#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"
#include "UserOpen.h"

ZmStyleMsgBox2Label::ZmStyleMsgBox2Label(QWidget *parent)
    : ZmFrameDialog(parent)
    , ui(new Ui::ZmStyleMsgBox2Label)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    SetUpTitleBar(ui->widget_title);
    // Cached so that SetSuccessImage builds its path from the same folder the constructor used.
    m_strImagePath = gSkin.GetImagePath();

    ui->labelTop->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->labelTop->setWordWrap(true);
    // With external opening off, a clicked link only emits linkActivated, which the connections
    // below route to SlotLink.
    ui->labelTop->setOpenExternalLinks(false);
    ui->labelFoot->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->label_image->setPixmap(QPixmap(m_strImagePath + QStringLiteral("tip_mark.png")));
    ui->pushButton_OK->setFont(gSkin.GetFontStyle(CSkin::eFont15));
    ui->pushButton_OK->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    // The pressing picture is given for both of the last two states, so those two look alike.
    ui->pushButton_OK->setImages(m_strImagePath + QStringLiteral("common_button_normal.png"),
                                 m_strImagePath + QStringLiteral("common_button_hover.png"),
                                 m_strImagePath + QStringLiteral("common_button_pressing.png"),
                                 m_strImagePath + QStringLiteral("common_button_pressing.png"));

    // Hidden at start; SetLabelFootText is the only call that shows it.
    ui->labelFoot->hide();

    connect(ui->labelTop, &QLabel::linkActivated, this, &ZmStyleMsgBox2Label::SlotLink);
    connect(ui->labelFoot, &QLabel::linkActivated, this, &ZmStyleMsgBox2Label::SlotLink);
    // OK accepts, so that exec() tells it apart from the title bar's close button and Escape.
    connect(ui->pushButton_OK, &QPushButton::clicked, this, &QDialog::accept);
}

ZmStyleMsgBox2Label::~ZmStyleMsgBox2Label() = default;

void ZmStyleMsgBox2Label::SetTitle(const QString &title)
{
    ui->widget_title->setText(title);
}

void ZmStyleMsgBox2Label::SetLabelTitle(const QString &text)
{
    ui->labelTop->setText(text);
}

void ZmStyleMsgBox2Label::SetLabelFootText(const QString &text)
{
    // Shown whatever the text, including an empty one.
    ui->labelFoot->setText(text);
    ui->labelFoot->show();
}

void ZmStyleMsgBox2Label::SetSuccessImage()
{
    ui->label_image->setPixmap(QPixmap(m_strImagePath + QStringLiteral("tip_succeed.png")));
}

void ZmStyleMsgBox2Label::SetImage(const QString &path)
{
    // A path that does not load gives a null pixmap, which leaves the picture area empty.
    ui->label_image->setPixmap(QPixmap(path));
}

void ZmStyleMsgBox2Label::SlotLink(QString Url)
{
    UserOpen::textLink(Url, this);
}
