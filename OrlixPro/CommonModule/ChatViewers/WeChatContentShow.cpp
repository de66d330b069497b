/*
 * Builds one WeChat message bubble from a form. The constructor sets up the check boxes, fonts and
 * tick wiring; the viewer then calls one content operation, which fills the shared form widgets
 * for that kind. Each operation sets the date row's style and places the bubble with the two row
 * spacers: an open left spacer pushes a sent bubble to the right. It then fills label_content, or,
 * for cards, label_document with the two file-name labels laid over it. Ticks from either box go
 * through slotCheckBox into the message and then to the owner, and OwnBox picks the box on the
 * message's own side.
 */
#include "WeChatContentShow.h"
#include "ui_WeChatContentShow.h"

#include "CommonControl/ElideText.h"
#include "CommonControl/PictureFile.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPixmap>

#include <utility>

namespace {

// Date-row styles, chosen per content kind through SetDateRowStyle: no rounding for text-like
// bubbles, 10 px rounding for pictures and cards.
const char kWhite0[] = "background-color: rgb(255, 255, 255);border-radius:0px;";
const char kWhite10[] = "background-color: rgb(255, 255, 255); border-radius:10px;";
const char kWhite10c[] = "background-color: rgb(255, 255, 255);border-radius:10px;";

// Bubble styles, each in a sent/received pair. Text bubbles round their corners by 8 px; app
// messages and emoji round them by 2 px.
const char kWeChatSentText[] = "background-color: rgb(127,188,255);color: rgb(255, 255, 255);border-radius:8px;";
const char kReceivedText[] = "background-color: rgb(230,230,230);color: #787878; border-radius:8px;";
const char kSentAppText[] = "background-color: rgb(127,188,255);color: rgb(255, 255, 255);border-radius:2px;";
const char kReceivedAppText[] = "background-color: rgb(230,230,230);color: #787878; border-radius:2px;";
const char kSentEmoji[] = "background-color: rgb(127,188,255);border-radius:2px;";
const char kReceivedEmoji[] = "background-color: rgb(224, 223, 228);border-radius:2px;";
const char kWhiteOnCard[] = "QLabel {background-color: transparent; color: rgb(255, 255, 255) ;}";
const char kGreyOnCard[] = "QLabel {background-color: transparent; color:#787878 ;}";

const char kSentTail[] = "wechatSend.png";
const char kReceivedTail[] = "wechatReceive.png";

// kTextWidth is the fixed width of text and app bubbles. kWeChatTextPadding goes to the label's
// SetPaddingWidth. kCardTextThreshold is the elide limit for a transfer card's amount.
const int kTextWidth = 166;
const int kWeChatTextPadding = 20;
const int kCardTextThreshold = 120;
// The width of a file card's name, which stands left of the card's document picture.
const int kFileNameWidth = 100;
// The transfer card's white lower strip, below its coloured part.
const int kTransferStripTop = 52;
const int kTransferStripHeight = 19;
// The call card's height and the room for its text beside the call mark (left edge and width).
const int kCallCardHeight = 38;
const int kSentCallTextX = 10;
const int kSentCallTextWidth = 116;
const int kReceivedCallTextX = 32;
const int kReceivedCallTextWidth = 124;

// Skin file names are ASCII, so a Latin-1 conversion reads them as they are.
QString Image(const char *name)
{
    return QString::fromLatin1(name);
}

// The box of a picture capped at limit: turned when the cap made it stand the other way than the
// picture (a wide picture in an upright box, or the other way round).
QSize CappedBox(const QSize &picture, const QSize &limit)
{
    // Each side is capped on its own. For example, a 300 x 200 picture capped at 120 x 160 gives a
    // 120 x 160 box, which stands upright. The picture is wide, so the box is turned to 160 x 120,
    // and scaling the picture into that box makes it 160 wide. A 100 x 100 picture stays 100 x
    // 100, because neither the picture nor its box counts as wide.
    const QSize box(qMin(picture.width(), limit.width()), qMin(picture.height(), limit.height()));
    const bool pictureWide = picture.width() > picture.height();
    const bool boxWide = box.width() > box.height();
    return pictureWide != boxWide ? box.transposed() : box;
}

} // namespace

WeChatContentShow::WeChatContentShow(WeChatSMSBase *message, WeChatContentOwner *owner, QString sessionKey,
                                     QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WeChatContentShow)
    , m_strSessionKey(std::move(sessionKey))
    , m_pMessage(message)
    , m_pOwner(owner)
{
    // setupUi must run first, since every later line reaches the form's widgets through ui.
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    ui->widget_document->hide();
    // Read before the indicator lambda runs below, because the lambda builds its URLs from this
    // path when it is called.
    m_strImagePath = gSkin.GetImagePath();

    // The lambda makes one style rule per indicator state. For example, (":checked",
    // "checkState5.png") yields "QCheckBox::indicator:checked {border-image: url(<skin
    // path>checkState5.png);}".
    const auto indicator = [this](const char *state, const char *name) {
        return QStringLiteral("QCheckBox::indicator%1 {border-image: url(%2);}")
            .arg(QLatin1String(state), m_strImagePath + QLatin1String(name));
    };
    const QString boxStyle = indicator(":unchecked", "checkState1.png")
        + indicator(":unchecked:hover", "checkState4.png") + indicator(":checked", "checkState5.png")
        + indicator(":checked:hover", "checkState2.png") + indicator(":indeterminate", "checkState3.png")
        + indicator(":indeterminate:hover", "checkState6.png")
        + QStringLiteral("QCheckBox::indicator{width: 12px; height: 12px;}");
    // Both boxes get the same style, since only one of them is shown for a given message side.
    ui->checkBox->setStyleSheet(boxStyle);
    ui->checkBox_2->setStyleSheet(boxStyle);

    const QFont text = gSkin.GetFontStyle(CSkin::eFont13);
    ui->label_receiveFileName->setFont(text);
    ui->label_sendFileName->setFont(text);
    ui->label_content->setFont(text);
    ui->label_time->setFont(gSkin.GetFontStyle(CSkin::eFont11));

    // Both boxes feed slotCheckBox, and that slot keeps the own-side box in step whichever box
    // changed.
    connect(ui->checkBox, &QCheckBox::stateChanged, this, &WeChatContentShow::slotCheckBox);
    connect(ui->checkBox_2, &QCheckBox::stateChanged, this, &WeChatContentShow::slotCheckBox);
    connect(ui->label_content, &WeChatContentLabel::labelClicked, this, &WeChatContentShow::slotLabelClicked);
    connect(ui->label_document, &WeChatContentLabel::labelClicked, this, &WeChatContentShow::slotLabelClicked);

    const bool deleted = m_pMessage->bIsDeleted;
    // A sent message (0) keeps checkBox_2 and a received one (1) keeps checkBox. Any other
    // direction keeps both boxes unless the message is deleted, and OwnBox then treats it as
    // received.
    if (m_pMessage->nDirection == 0) {
        ui->label_receive->clear();
        ui->checkBox->hide();
        ui->checkBox_2->setVisible(!deleted);
    } else if (m_pMessage->nDirection == 1) {
        ui->label_send->clear();
        ui->checkBox_2->hide();
        ui->checkBox->setVisible(!deleted);
    } else if (deleted) {
        ui->checkBox->hide();
        ui->checkBox_2->hide();
    }

    // After the connections: a ticked message reports to the owner while it is being built.
    const Qt::CheckState state = m_pMessage->bIsChecked ? Qt::Checked : Qt::Unchecked;
    // setCheckState emits stateChanged only on a real change, so an unticked message triggers no
    // slot here.
    ui->checkBox->setCheckState(state);
    ui->checkBox_2->setCheckState(state);
}

WeChatContentShow::~WeChatContentShow() = default;

void WeChatContentShow::SetDate(QString date)
{
    ui->label_time->setText(date);
}

// eOpen makes the spacer expand and push the bubble to the other side. eClosed shrinks it to
// nothing. eForm leaves it exactly as it was.
void WeChatContentShow::SetStretch(QSpacerItem *spacer, Stretch stretch)
{
    switch (stretch) {
    case eOpen:
        spacer->changeSize(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        break;
    case eClosed:
        spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        break;
    case eForm:
        break;
    }
}

void WeChatContentShow::SetStretches(Stretch left, Stretch right)
{
    SetStretch(ui->spacerLeft, left);
    SetStretch(ui->spacerRight, right);
    // Without invalidate the row could keep its old geometry until some other change relayouts it.
    ui->horizontalLayout_body->invalidate();
}

void WeChatContentShow::SetSentSide(bool sent)
{
    if (sent) {
        // Sent: the open left spacer pushes the bubble right. Received: the mirror image.
        SetStretches(eOpen, eClosed);
    } else {
        SetStretches(eClosed, eOpen);
    }
}

void WeChatContentShow::SetDateRowStyle(const char *style)
{
    ui->widget->setStyleSheet(QLatin1String(style));
}

// Content operations that show no tail image clear both tail labels, so nothing from the form's
// defaults stays beside the bubble.
void WeChatContentShow::EmptyTails()
{
    ui->label_receive->clear();
    ui->label_send->clear();
}

QPixmap WeChatContentShow::SkinPixmap(const QString &name) const
{
    return QPixmap(m_strImagePath + name);
}

QCheckBox *WeChatContentShow::OwnBox() const
{
    // Direction 0 uses checkBox_2; every other value uses checkBox, matching the constructor.
    return m_pMessage->nDirection != 0 ? ui->checkBox : ui->checkBox_2;
}

void WeChatContentShow::JoinTailToBubble()
{
    // The tail is drawn to continue the bubble, so it stands right at the bubble's edge; the row's
    // spacing stays between the bubble and its check box.
    QHBoxLayout *row = ui->horizontalLayout_body;
    // The old spacing is read before being zeroed so that it can be put back beside the box.
    const int spacing = row->spacing();
    row->setSpacing(0);
    QCheckBox *box = OwnBox();
    const int boxIndex = row->indexOf(box);
    // The spacer goes on the bubble's side of the box. checkBox_2 stands left of a sent bubble, so
    // the spacer goes after it; checkBox stands right of a received one, so the spacer goes before
    // it.
    row->insertSpacing(box == ui->checkBox_2 ? boxIndex + 1 : boxIndex, spacing);
}

void WeChatContentShow::ShowTextBubble(const QString &text, bool sent, const char *sentStyle, const char *receivedStyle)
{
    ui->label_content->setText(text);
    // The opposite tail label is hidden as well as cleared, so it takes no room in the row.
    if (sent) {
        ui->label_receive->clear();
        ui->label_receive->hide();
        ui->label_send->setPixmap(SkinPixmap(Image(kSentTail)));
        ui->label_content->setStyleSheet(QLatin1String(sentStyle));
    } else {
        ui->label_send->clear();
        ui->label_send->hide();
        ui->label_receive->setPixmap(SkinPixmap(Image(kReceivedTail)));
        ui->label_content->setStyleSheet(QLatin1String(receivedStyle));
    }
    SetSentSide(sent);
    JoinTailToBubble();
}

void WeChatContentShow::SetWeChatTextData(QString text, QString direction, bool)
{
    SetDateRowStyle(kWhite0);
    ui->label_content->setFixedWidth(kTextWidth);
    ui->label_content->setMargin(8);
    ui->widget_2->setMinimumHeight(35);
    // ShowTextBubble gets an empty text here. The real text goes in last, through the label's own
    // SetContent, once the width, margin, wrapping and padding are in place.
    ShowTextBubble(QString(), direction == QLatin1String("0"), kWeChatSentText, kReceivedText);
    ui->label_content->setWordWrap(true);
    ui->label_content->SetPaddingWidth(kWeChatTextPadding);
    ui->label_content->SetContent(text);
}

void WeChatContentShow::ShowFixedPicture(const QString &direction, const FixedPicture &picture,
                                         bool keepSentLeftStretch)
{
    SetDateRowStyle(kWhite10);
    EmptyTails();
    // Only the exact text "0" counts as sent; any other text is drawn as received.
    if (direction == QLatin1String("0")) {
        // keepSentLeftStretch is true only for voice calls, whose sent bubble leaves the left
        // spacer as the form has it.
        SetStretches(keepSentLeftStretch ? eForm : eOpen, eClosed);
        // The padding fixes the width of the empty tail label on the far side. For example, a sent
        // voice bubble is 134 x 38 with label_receive 118 wide. A padding of 0 leaves that width
        // alone.
        if (picture.sentPadding > 0) {
            ui->label_receive->setFixedWidth(picture.sentPadding);
        }
        ui->label_content->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui->label_content->setPixmap(SkinPixmap(Image(picture.sent)));
    } else {
        SetStretches(eClosed, eOpen);
        if (picture.receivedPadding > 0) {
            ui->label_send->setFixedWidth(picture.receivedPadding);
        }
        ui->label_content->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ui->label_content->setPixmap(SkinPixmap(Image(picture.received)));
    }
    // The fixed size comes last and overrides any earlier maximum, such as red packets' 188 x 72,
    // with the picture's own size.
    ui->label_content->setFixedSize(picture.size);
}

void WeChatContentShow::setVoiceShow(const QString &direction, const bool &)
{
    ShowFixedPicture(direction, {"wechat_send_voice.png", "wechat_receive_voice.png", QSize(134, 38), 118, 118});
}

void WeChatContentShow::setVoiceCallsShow(const QString &direction, const bool &)
{
    ShowFixedPicture(direction, {"wechat_send_voice_calls.png", "wechat_receive_voice_calls.png", QSize(164, 38), 0, 0},
                     true);
}

void WeChatContentShow::setRedBagShow(const QString &direction, const bool &)
{
    ui->label_content->setMaximumSize(188, 72);
    ShowFixedPicture(direction, {"wechat_send_redbag.png", "wechat_receive_redbag.png", QSize(188, 66), 0, 60});
}

void WeChatContentShow::setLocationShow(const QString &direction, const bool &)
{
    ShowFixedPicture(direction, {"wechat_send_location.png", "wechat_receive_location.png", QSize(160, 60), 92, 92});
}

void WeChatContentShow::setBusinessCard(const QString &direction, const bool &)
{
    ShowFixedPicture(direction,
                     {"wechat_send_business_card.png", "wechat_receive_business_card.png", QSize(153, 50), 100, 100});
}

void WeChatContentShow::ShowInBox(const QImage &picture, const QSize &box)
{
    // The label keeps the box's size; the picture inside it keeps its own proportions instead of
    // being stretched over the box.
    ui->label_content->setScaledContents(false);
    ui->label_content->setPixmap(QPixmap::fromImage(picture));
    ui->label_content->setFixedSize(box);
}

void WeChatContentShow::setWeChatImageShow(WeChatSMSBase *message)
{
    SetDateRowStyle(kWhite10);
    EmptyTails();
    // The side is placed before the cast, so a message that is not a WeChatSMSInfo still gets an
    // empty bubble on the right side.
    if (message->nDirection != 0) {
        SetStretches(eClosed, eOpen);
        ui->label_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
        ui->label_receive->setMaximumWidth(20);
        SetStretches(eOpen, eClosed);
        ui->label_content->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    const auto *info = dynamic_cast<const WeChatSMSInfo *>(message);
    if (!info) {
        return;
    }
    // strText8 holds the file and strText9 the thumbnail. With a thumbnail the picture is read
    // from the file and capped at 120 x 160. With only a file it is capped at 150 x 200. With
    // neither, nothing is drawn.
    const QString &file = info->strText8;
    const QString &thumbnail = info->strText9;
    if (!thumbnail.isEmpty()) {
        ui->label_content->setMaximumWidth(120);
        ui->label_content->setMinimumWidth(0);
        QSize box;
        // The lambda sets box as it runs, so box is valid only if Read calls it. The null-picture
        // branch below sets box itself.
        QImage picture = PictureFile::Read(file, [&box](const QSize &declared) {
            box = CappedBox(declared, QSize(120, 160));
            return declared.scaled(box, Qt::KeepAspectRatio);
        });
        if (picture.isNull()) {
            // The fallback picture gets the same 120 x 160 box, turned to 160 x 120 when the
            // fallback picture is wider than it is high.
            const QImage failed(m_strImagePath + Image("openimg_failed.png"));
            box = QSize(120, 160);
            if (failed.width() > failed.height()) {
                box.transpose();
            }
            picture = failed.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        ShowInBox(picture, box);
    } else if (!file.isEmpty()) {
        // A wide file turns the box to 200 x 150. For example, 400 x 300 is scaled to exactly 200
        // x 150.
        QSize box(150, 200);
        const QImage picture = PictureFile::Read(file, [&box](const QSize &declared) {
            if (declared.width() > declared.height()) {
                box.transpose();
            }
            return declared.scaled(box, Qt::KeepAspectRatio);
        });
        ShowInBox(picture, box);
    }
}

void WeChatContentShow::setWeChatVideoShow(WeChatSMSBase *message)
{
    SetDateRowStyle(kWhite10);
    EmptyTails();
    ui->label_content->setMaximumWidth(90);
    const auto *info = dynamic_cast<const WeChatSMSInfo *>(message);
    QImage picture;
    QSize box;
    // The still is read only when strText8 is not empty. Otherwise, or when reading fails, the
    // skin's default video picture is shown in a 100 x 100 box.
    if (info && !info->strText8.isEmpty()) {
        picture = PictureFile::Read(info->strText9, [&box](const QSize &declared) {
            box = CappedBox(declared, QSize(90, 120));
            return declared.scaled(box, Qt::KeepAspectRatio);
        });
    }
    if (picture.isNull()) {
        box = QSize(100, 100);
        picture = QImage(m_strImagePath + Image("default_video.png"))
                      .scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    ShowInBox(picture, box);
    const bool sent = message->nDirection == 0;
    SetSentSide(sent);
    ui->label_content->setAlignment((sent ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
}

void WeChatContentShow::SetWeChatEmjoi(WeChatSMSBase *message)
{
    SetDateRowStyle(kWhite0);
    ui->label_content->setMaximumWidth(100);
    ui->label_content->setMargin(5);
    // This text stays until the download queued at the end of this method delivers. The label
    // itself shows the same text again when the download fails or the file is neither a movie nor
    // a picture.
    ui->label_content->setText(WeChatContentLabel::tr("[emoji]"));
    ui->label_content->setAlignment(Qt::AlignHCenter);
    const bool sent = message->nDirection == 0;
    SetSentSide(sent);
    // Unlike ShowTextBubble, the opposite tail label is only cleared, not hidden, and the tail is
    // aligned toward the bubble.
    if (sent) {
        ui->label_send->setAlignment(Qt::AlignRight);
        ui->label_receive->clear();
        ui->label_send->setPixmap(SkinPixmap(Image(kSentTail)));
        ui->label_content->setStyleSheet(QLatin1String(kSentEmoji));
    } else {
        ui->label_receive->setAlignment(Qt::AlignLeft);
        ui->label_send->clear();
        ui->label_receive->setPixmap(SkinPixmap(Image(kReceivedTail)));
        ui->label_content->setStyleSheet(QLatin1String(kReceivedEmoji));
    }
    JoinTailToBubble();
    // Posted last, after size, margin and style are set, so the label's later picture replaces the
    // text inside a bubble that is already laid out.
    ui->label_content->PostEmojiDownload(message);
}

void WeChatContentShow::SetAccountTextData(WeChatSMSInfo *message)
{
    SetDateRowStyle(kWhite0);
    ui->label_content->setFixedWidth(kTextWidth);
    ui->label_content->setMargin(8);
    ui->label_content->setWordWrap(true);

    const auto &items = message->vXmlItems;
    QString text;
    // One item shows its strText1, and for message kind 90049 its strText7 is added on a second
    // line. For several items, item 0 is skipped and each of the rest ends in CRLF: three items
    // give the text of items 1 and 2. An empty list gives an empty text.
    if (items.size() == 1) {
        text = items.front()->strText1;
        if (message->nMsgType == 90049) {
            text += QStringLiteral("\r\n") + items.front()->strText7;
        }
    } else {
        // With several parts the first one is the message's own heading; the rest are listed.
        for (size_t i = 1; i < items.size(); ++i) {
            text += items[i]->strText1 + QStringLiteral("\r\n");
        }
    }
    // A direction other than 0 or 1 gets no tail and no spacer change; only the cleared label is
    // shown.
    if (message->nDirection == 0 || message->nDirection == 1) {
        ShowTextBubble(text, message->nDirection == 0, kSentAppText, kReceivedAppText);
    } else {
        ui->label_content->clear();
    }
}

void WeChatContentShow::setTransferShow(WeChatSMSInfo *message)
{
    SetDateRowStyle(kWhite10c);
    EmptyTails();
    ui->widget_document->show();
    ui->label_content->hide();
    // Places within the card.
    ui->label_receiveFileName->setGeometry(48, 8, 100, 40);

    const QFont caption = FormFont(QStringLiteral("Avenir"), 9);
    QLabel *captionLabel = ui->label_sendFileName;
    captionLabel->setFont(caption);
    captionLabel->setText(tr("微信转账"));
    // The caption sits in the card's white lower strip, as wide and as high as its text, centred
    // between the coloured part and the card's lower border.
    const QFontMetrics captionMetrics = captionLabel->fontMetrics();
    const int captionHeight = captionMetrics.height();
    captionLabel->setMinimumSize(0, 0);
    // The two extra pixels keep the last glyph from being clipped. For example, with a caption 15
    // px high the label moves to y = 52 + (19 − 15) / 2 = 54.
    captionLabel->setFixedSize(captionMetrics.horizontalAdvance(captionLabel->text()) + 2, captionHeight);
    captionLabel->move(13, kTransferStripTop + (kTransferStripHeight - captionHeight) / 2);
    captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QFont amountFont(QStringLiteral("Avenir"));
    amountFont.setPixelSize(11);
    amountFont.setWeight(QFont::Normal);
    ui->label_receiveFileName->setFont(amountFont);
    QString amount;
    // The amount is filled only when the message has exactly one item. Its strText1 is elided at
    // 120 px, and its strText2 plus the message's strText2 follow on a second line. Otherwise the
    // card shows no amount.
    if (message->vXmlItems.size() == 1) {
        const WeChatSMSXml &item = *message->vXmlItems.front();
        amount = ElideFrom(ui->label_receiveFileName->fontMetrics(), item.strText1, kCardTextThreshold,
                           kCardTextThreshold)
            + QStringLiteral("\r\n") + item.strText2 + message->strText2;
    }

    // A sent card pads label_receive to 68 px; any other direction pads label_send to 60 px and
    // stands at the left.
    if (message->nDirection == 0) {
        ui->label_receive->setFixedWidth(68);
        SetStretches(eOpen, eClosed);
        ui->label_document->setPixmap(SkinPixmap(QStringLiteral("TransferSelfSend.png")));
    } else {
        ui->label_send->setFixedWidth(60);
        SetStretches(eClosed, eOpen);
        ui->label_document->setPixmap(SkinPixmap(QStringLiteral("TransferOtherSend.png")));
    }
    ui->label_document->setAlignment(Qt::AlignLeft);
    ui->label_document->setFixedSize(188, 72);
    // The card area is made as high as the card, so its lower strip with the caption is not cut off.
    ui->widget_document->setMinimumHeight(72);
    ui->label_receiveFileName->setText(amount);
    ui->label_receiveFileName->setAlignment(Qt::AlignLeft);
    ui->label_receiveFileName->setStyleSheet(QLatin1String(kWhiteOnCard));
}

void WeChatContentShow::setWeChatDocumentShow(WeChatSMSInfo *message)
{
    SetDateRowStyle(kWhite10);
    EmptyTails();
    ui->widget_document->show();
    ui->label_content->hide();

    QLabel *name = ui->label_receiveFileName;
    name->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    name->setStyleSheet(QStringLiteral("color:#666666;"));
    name->setWordWrap(true);
    name->setFixedWidth(kFileNameWidth);
    name->setAttribute(Qt::WA_TranslucentBackground);
    ui->label_sendFileName->hide();
    // A name as wide as the label or wider is shortened in the middle to the label's width: it
    // stays on one line instead of breaking after its ellipsis.
    name->setText(ElideFrom(name->fontMetrics(), message->strText1, kFileNameWidth, kFileNameWidth, Qt::ElideMiddle));

    // The first kind named in the file name wins.
    using Show = void (WeChatContentShow::*)(const int &, const bool &);
    // The table is static and built once. Each entry pairs a kind with the operation that draws
    // that kind's picture.
    static const struct
    {
        const char *kind;
        Show show;
    } icons[] = {{"pdf", &WeChatContentShow::setPdfShow},
                 {"doc", &WeChatContentShow::setDocShow},
                 {"ppt", &WeChatContentShow::setPPTShow},
                 {"xls", &WeChatContentShow::setXlsShow},
                 {"zip", &WeChatContentShow::setZipShow}};
    // strText6 is searched case-insensitively in table order. For example, "Report.DOCX" matches
    // "doc" and shows the Word picture. When nothing matches, the card keeps its name but shows no
    // document picture.
    for (const auto &icon : icons) {
        if (message->strText6.contains(QLatin1String(icon.kind), Qt::CaseInsensitive)) {
            (this->*icon.show)(message->nDirection, message->bIsDeleted);
            return;
        }
    }
}

void WeChatContentShow::ShowDocumentIcon(int direction, const char *sent, const char *received)
{
    // Only 0 counts as sent. Every other direction pads label_send to 80 px and shows the received
    // picture.
    if (direction == 0) {
        ui->label_receive->setFixedWidth(60);
        ui->label_document->setPixmap(SkinPixmap(Image(sent)));
    } else {
        ui->label_send->setFixedWidth(80);
        ui->label_document->setPixmap(SkinPixmap(Image(received)));
    }
    ui->label_document->setFixedSize(188, 66);
}

void WeChatContentShow::setPdfShow(const int &direction, const bool &)
{
    ShowDocumentIcon(direction, "wechat_send_pdf.png", "wechat_receive_pdf.png");
}

void WeChatContentShow::setDocShow(const int &direction, const bool &)
{
    ShowDocumentIcon(direction, "wechat_send_word.png", "wechat_receive_word.png");
}

void WeChatContentShow::setPPTShow(const int &direction, const bool &)
{
    ShowDocumentIcon(direction, "wechat_send_ppt.png", "wechat_receive_ppt.png");
}

void WeChatContentShow::setXlsShow(const int &direction, const bool &)
{
    ShowDocumentIcon(direction, "wechat_send_excel.png", "wechat_receive_excel.png");
}

void WeChatContentShow::setZipShow(const int &direction, const bool &)
{
    ShowDocumentIcon(direction, "wechat_send_zip.png", "wechat_receive_zip.png");
}

void WeChatContentShow::SetNetPhoneshow(WeChatSMSBase *message)
{
    SetDateRowStyle(kWhite10c);
    EmptyTails();
    ui->widget_document->show();
    ui->label_content->hide();
    ui->label_document->setFixedHeight(45);
    ui->widget_document->setFixedHeight(45);

    // These two message kinds select the video-chat pictures; every other kind selects the
    // voice-call pictures.
    const bool video = message->nMsgType == 40150 || message->nMsgType == 40350;
    const QFont font = FormFont(QStringLiteral("Avenir"), 9);
    QLabel *text = ui->label_receiveFileName;
    // The text stands beside the call mark, in at most two lines centred in the card's height: the
    // sent card has its mark at the right, the received one at the left. A text longer than two
    // lines is cut with an ellipsis.
    const bool sent = message->nDirection == 0;
    const int roomWidth = sent ? kSentCallTextWidth : kReceivedCallTextWidth;
    // The metrics use the font that the branches below apply to the label, so the measured height
    // matches what is drawn.
    const QFontMetrics metrics(font, text);
    const int twoLines = 2 * metrics.lineSpacing();
    QString shown = message->strText1;
    const auto wrappedHeight = [&] {
        return metrics.boundingRect(QRect(0, 0, roomWidth, 4 * twoLines), Qt::TextWordWrap, shown).height();
    };
    // Each pass drops two characters and adds one ellipsis, so the text shrinks by one character
    // per pass until it wraps into two lines or only one character is left.
    while (shown.size() > 1 && wrappedHeight() > twoLines) {
        shown = shown.left(shown.size() - 2) + QChar(0x2026);
    }
    text->setWordWrap(true);
    text->setMinimumSize(0, 0);
    // The label is exactly as high as the wrapped text. For example, a height of 30 puts it at y =
    // (38 − 30) / 2 = 4.
    text->setFixedSize(roomWidth, wrappedHeight());
    text->move(sent ? kSentCallTextX : kReceivedCallTextX, (kCallCardHeight - text->height()) / 2);
    // The sent branch leaves the spacers as the form has them. A direction other than 0 or 1 gets
    // its text placed but gets no font, text or picture.
    if (message->nDirection == 0) {
        ui->label_receive->setFixedWidth(90);
        ui->label_sendFileName->hide();
        ui->label_document->setPixmap(
            SkinPixmap(QLatin1String(video ? "wechat_send_video_chat.png" : "wechat_send_voice_calls.png")));
        ui->label_document->setFixedSize(164, 38);
        text->setFont(font);
        text->setText(shown);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        text->setStyleSheet(QLatin1String(kWhiteOnCard));
    } else if (message->nDirection == 1) {
        ui->label_send->setFixedWidth(90);
        SetStretches(eClosed, eOpen);
        ui->label_document->setAlignment(Qt::AlignLeft);
        ui->label_document->setPixmap(
            SkinPixmap(QLatin1String(video ? "wechat_receive_video_chat.png" : "wechat_receive_voice_calls.png")));
        ui->label_document->setFixedSize(164, 38);
        ui->label_sendFileName->hide();
        text->setFont(font);
        text->setText(shown);
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        text->setStyleSheet(QLatin1String(kGreyOnCard));
    }
}

bool WeChatContentShow::getCheckBoxState() const
{
    return OwnBox()->isChecked();
}

void WeChatContentShow::setCheckedContent(bool checked)
{
    OwnBox()->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void WeChatContentShow::ShowMessageState()
{
    setCheckedContent(m_pMessage->bIsChecked);
}

void WeChatContentShow::ReportToOwner()
{
    // A null owner simply receives no report.
    if (m_pOwner) {
        m_pOwner->checkSingleContentCheckBox(m_strSessionKey);
    }
}

void WeChatContentShow::slotCheckBox(int stateValue)
{
    // Either box can fire this slot. The flag is written first, then the own-side box is set to
    // the same state. When the own box fired, its state is already equal, so no second
    // stateChanged follows.
    SetWeChatMessageChecked(*m_pMessage, stateValue == Qt::Checked);
    OwnBox()->setCheckState(static_cast<Qt::CheckState>(stateValue));
    emit messageTicked();
    ReportToOwner();
}

void WeChatContentShow::slotLabelClicked()
{
    // A deleted message has no visible box, and clicks on it change nothing.
    if (m_pMessage->bIsDeleted) {
        return;
    }
    QCheckBox *box = OwnBox();
    // The toggle runs slotCheckBox through the stateChanged connection, and that is where the
    // message's flag is written.
    box->setCheckState(box->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    ReportToOwner();
}
