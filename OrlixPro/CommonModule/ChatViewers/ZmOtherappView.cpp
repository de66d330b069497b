/*
 * Shows the conversations of one chat app as a table of rows and the chosen conversation as
 * message bubbles, on top of ZmConversationListView, which is handed the table and the bubble
 * pane. The constructor sets up the form and its controls first, then passes the table and the
 * pane to the base. Each row, each message bubble and the header are built by the overrides here
 * from the OTHER_APP list the base holds. Tick changes leave through checkCheckSignal as 0, 1 or
 * 2.
 */
#include "ZmOtherappView.h"
#include "ui_ZmOtherappView.h"

#include "CommonControl/ElideText.h"
#include "CommonModule/ChatViewers/MyMessageControl.h"
#include "CommonModule/ChatViewers/ZmMessageListShowWidget.h"
#include "Global_Class/AppGlobals.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QFontMetrics>

namespace {

// ShowHeaderName uses this value both as the width that triggers eliding and as the width it
// elides to.
const int kOtherAppNameWidth = 210;

// LINE message kinds with a bubble of their own.
const int kLinePicture = 1;
const int kLineVideo = 2;
const int kLineVoice = 3;
const int kLineCard = 13;
// LINE kinds whose text is not a message to show (stickers and calls, among others).
const int kLineNoText1 = 17;
const int kLineNoText2 = 106;

// These four kinds get a media bubble in AddMessageBubbles and never get a text bubble as well.
bool IsLineMedia(int kind)
{
    return kind == kLinePicture || kind == kLineVideo || kind == kLineVoice || kind == kLineCard;
}

} // namespace

// setupUi must run before InitCtrl, because InitCtrl reads the form's labels and tables. The list
// table is styled by SetTable_Rough before SetUpTable hands it to the base.
ZmOtherappView::ZmOtherappView(int appType, int eraseType, QList<OTHER_APP> *list, QWidget *parent)
    : ZmConversationListView(eraseType, list, parent)
    , ui(new Ui::ZmWhatsappView)
    , m_nAppType(appType)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
    SetTable_Rough();
    SetUpTable(ui->roughTWdg);
    SetUpPane(ui->table_Detail, ui->verticalLayout_5);
}

ZmOtherappView::~ZmOtherappView() = default;

void ZmOtherappView::InitCtrl()
{
    ui->table_Detail->setFocusPolicy(Qt::NoFocus);
    ui->table_Detail->setFrameShape(QFrame::NoFrame);
    ui->table_Detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->label_rentou->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("avatar_def.png")));
    ui->label_2->setFont(gSkin.GetFontStyle(CSkin::eFont14Bold));
    ui->label_3->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->label_4->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    // Any other app type leaves label_4 with the text the form gave it.
    switch (m_nAppType) {
    case eKik:
        ui->label_4->setText(tr("Kik"));
        break;
    case eLine:
        ui->label_4->setText(tr("Line"));
        break;
    case eViber:
        ui->label_4->setText(tr("Viber"));
        break;
    case eWhatsApp:
        ui->label_4->setText(tr("WhatsApp"));
        break;
    default:
        break;
    }
}

void ZmOtherappView::SetTable_Rough()
{
    SetUpListTable(ui->roughTWdg);
    ui->roughTWdg->setIconSize(QSize(32, 32));
}

// vMessages is read with its first entry taken as the newest. An empty conversation leaves the
// date and the preview empty, and the name falls back to strText2 when strName is empty.
void ZmOtherappView::FillRowCells(int row, int index)
{
    const OTHER_APP &conversation = m_pList->at(index);
    QString date;
    QString preview;
    if (!conversation.vMessages.isEmpty()) {
        const OTHER_APP_INFO &newest = conversation.vMessages.first();
        date = newest.strDate;
        preview = newest.strText.simplified();
    }
    auto *cell = new ZmMessageListShowWidget(ui->roughTWdg->viewport());
    const QString &name = conversation.strName.isEmpty() ? conversation.strText2 : conversation.strName;
    cell->setContentShow(name.simplified(), date, preview);
    // Column 2 holds the visible cell; the constructor's table setup does not fill it.
    ui->roughTWdg->setCellWidget(row, 2, cell);
}

void ZmOtherappView::ReportCheckState(int state)
{
    emit checkCheckSignal(state);
}

// Before the scan ends, the box leaves both the rows and the signal untouched. After it, the
// signal sends 2 (Qt::Checked) or 0 (Qt::Unchecked).
void ZmOtherappView::receiveLeftCheckBoxState(bool checked)
{
    if (!ScanIsOverFlag) {
        return;
    }
    ZmConversationListView::receiveLeftCheckBoxState(checked);
    emit checkCheckSignal(checked ? Qt::Checked : Qt::Unchecked);
}

int ZmOtherappView::MessageCount(int index) const
{
    return m_pList->at(index).vMessages.size();
}

// Example: a LINE picture message that has an attachment and text gives a picture bubble, then an
// attachment bubble, and no text bubble, because kind 1 counts as textless. For other apps, only
// the attachment and text bubbles can appear.
void ZmOtherappView::AddMessageBubbles(int index, int message)
{
    const OTHER_APP_INFO &info = m_pList->at(index).vMessages.at(message);
    const QString direction = info.bIsFromMe ? QStringLiteral("1") : QStringLiteral("0");
    const Qt::Alignment side = info.bIsFromMe ? Qt::AlignRight : Qt::AlignLeft;
    const bool line = m_nAppType == eLine;
    const int kind = info.nValue2;
    auto newBubble = [&]() {
        auto *bubble = new MyMessageControl(info, BubbleParent());
        bubble->SetDate(info.strDate);
        return bubble;
    };
    // Each bubble goes above the previous one: the message reads text, attachment, media.
    if (line && IsLineMedia(kind)) {
        MyMessageControl *bubble = newBubble();
        // The video, voice and card bubbles take the erase type and the direction as strings, with
        // "1" meaning sent by the owner.
        const QString eraseType = QString::number(EraseType());
        switch (kind) {
        case kLinePicture:
            bubble->SetSmsImage(info.strText2, direction, false, 1);
            break;
        case kLineVideo:
            bubble->setVideoShow(direction, eraseType);
            break;
        case kLineVoice:
            bubble->setVoiceShow(direction, eraseType);
            break;
        default:
            bubble->setBusinessCard(direction, eraseType);
            break;
        }
        AddBubble(bubble, side);
    }
    if (info.bHasAttachment) {
        MyMessageControl *bubble = newBubble();
        bubble->SetSmsImage(info.obAttachment.strText4, direction, false, 1);
        AddBubble(bubble, side);
    }
    // Only LINE messages are ever textless; for other apps, any non-empty strText gets a bubble.
    const bool textless = line && (IsLineMedia(kind) || kind == kLineNoText1 || kind == kLineNoText2);
    if (!info.strText.isEmpty() && !textless) {
        MyMessageControl *bubble = newBubble();
        bubble->SetWhatsAppTextData(info.strText, info.bIsFromMe, false);
        AddBubble(bubble, side);
    }
}

void ZmOtherappView::ShowFirstRecord()
{
    if (RecordCount() == 0) {
        return;
    }
    // Shown without becoming the chosen conversation: a click on its row shows it once more.
    ShowConversation(0);
    ShowHeaderName(m_pList->at(0), false);
}

void ZmOtherappView::ShowChosenRecord(int index)
{
    ShowConversation(index);
    ShowHeaderName(m_pList->at(index), true);
}

// The grey colour is only ever set, never cleared. After the first chosen conversation, the header
// stays grey even for later calls with chosen false.
void ZmOtherappView::ShowHeaderName(const OTHER_APP &conversation, bool chosen)
{
    if (chosen) {
        ui->label_3->setStyleSheet(QStringLiteral("color: #787878;"));
    }
    QFont font(QStringLiteral("Avenir"));
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    ui->label_3->setFont(font);
    // If either name is empty, the joined text starts or ends with the space.
    const QString name = conversation.strName + QLatin1Char(' ') + conversation.strText2;
    ui->label_3->setText(ElideFrom(QFontMetrics(font, ui->label_3), name, kOtherAppNameWidth, kOtherAppNameWidth));
}
