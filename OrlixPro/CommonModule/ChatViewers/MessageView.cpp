/*
 * Shows a list of text-message conversations as a table of rows plus the chosen conversation as
 * message bubbles, by overriding the hooks of ZmConversationView. The constructor styles the
 * widgets, then hands the rough table to SetUpTable and the detail table with its layout to
 * SetUpPane. The overrides read every record through m_pList, a list the view does not own, and
 * write ticks back into its bIsChecked flags. ShowFirstRecord and ShowChosenRecord both go through
 * ShowPane and differ only in whether an address used as the header name is bold.
 */
#include "MessageView.h"
#include "ui_MessageView.h"

#include "CommonControl/ElideText.h"
#include "CommonModule/ChatViewers/MyMessageControl.h"
#include "CommonModule/ChatViewers/ZmMessageListShowWidget.h"
#include "CommonModule/RecordViewers/ZmRecordTableView.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidgetItem>

namespace {

// Width in pixels at which the header name is cut, passed as both width arguments of ElideFrom.
const int kMessageNameWidth = 180;
// Width in pixels at which a row's name is cut before it goes into the row's cell widget.
const int kRowNameWidth = 150;

// A 15-px Avenir font at the given weight: it measures row names and sets the header label's font.
QFont AvenirFont(int weight)
{
    QFont font(QStringLiteral("Avenir"));
    font.setPixelSize(15);
    font.setWeight(weight);
    return font;
}

} // namespace

MessageView::MessageView(int eraseType, QList<SMS_SESSION> *list, QWidget *parent)
    : ZmConversationView(eraseType, parent)
    , ui(new Ui::MessageView)
    , m_strImagePath(gSkin.GetImagePath())
    , m_pList(list)
    , m_rowNameFont(AvenirFont(QFont::Normal))
{
    // setupUi must run first, because InitCtrl and the two setup calls use the widgets it creates.
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    // InitCtrl sets up the table's columns before SetUpTable hands the table to the base.
    InitCtrl();
    SetUpTable(ui->table_Rough);
    SetUpPane(ui->table_Detail, ui->verticalLayout_3);
}

MessageView::~MessageView() = default;

void MessageView::InitCtrl()
{
    ui->label_6->setFont(gSkin.GetFontStyle(CSkin::eFont14Bold));
    ui->label->setFont(gSkin.GetFontStyle(CSkin::eFont14Bold));
    ui->label_2->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->table_Detail->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    const QColor slate = gSkin.GetColorStyle(CSkin::eColorSlate);
    for (QLabel *label : {ui->label_6, ui->label, ui->label_2}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, slate);
        label->setPalette(palette);
    }
    QPalette panePalette = ui->table_Detail->palette();
    panePalette.setColor(QPalette::Text, slate);
    ui->table_Detail->setPalette(panePalette);
    ui->table_Detail->setFocusPolicy(Qt::NoFocus);
    ui->table_Detail->setFrameShape(QFrame::NoFrame);
    ui->table_Detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The same default picture is the header avatar at full size and, scaled to 32 px, the icon of
    // every row.
    const QPixmap avatar(m_strImagePath + QStringLiteral("avatar_def.png"));
    ui->label_rentou->setPixmap(avatar);
    // The icon is scaled to 32x32 to match the icon size the rough table gets below.
    m_avatar.addPixmap(avatar.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation), QIcon::Normal, QIcon::Off);

    // clear drops any items from the form before the columns are laid out.
    ui->table_Rough->clear();
    ui->table_Rough->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->table_Rough->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->table_Rough->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->table_Rough->horizontalHeader()->setStretchLastSection(true);
    ui->table_Rough->setIconSize(QSize(32, 32));
    ui->table_Rough->setStyleSheet(QStringLiteral(
        "color: rgb(97, 108, 114);selection-color: rgb(97, 108, 114);selection-background-color: rgb(229, 242, "
        "255);gridline-color: rgb(238, 238, 238);border-color: rgb(238, 238, 238);border: 1px solid #eeeeee;"));
    InitMiddleTable();
}

void MessageView::InitMiddleTable()
{
    QTableWidget *table = ui->table_Rough;
    // Column 0 holds the box (28 px), 1 is hidden, 2 the avatar (40 px) and 3 the name cell, which
    // stretches as the last section.
    table->setColumnCount(4);
    table->setColumnWidth(0, 28);
    table->setColumnHidden(1, true);
    table->setColumnWidth(2, 40);
    table->setFont(gSkin.GetFontStyle(CSkin::eFont15));
    // Every row gets the height as it is added: one setting covers a list of any length.
    table->verticalHeader()->setDefaultSectionSize(56);
    table->verticalHeader()->hide();
    table->horizontalHeader()->hide();
    table->setFocusPolicy(Qt::NoFocus);
    // Remnants of deleted messages are erased whole: there is nothing to tick.
    table->setColumnHidden(0, EraseType() == 0);
}

int MessageView::RecordCount() const
{
    // A null list counts as empty, so ShowFirstRecord shows nothing.
    return m_pList ? m_pList->size() : 0;
}

QString MessageView::RecordKey(int index) const
{
    // The key is the decimal form of nID: an nID of 42 gives "42".
    return QString::number(m_pList->at(index).nID);
}

bool MessageView::IsRecordChecked(int index) const
{
    return m_pList->at(index).bIsChecked;
}

void MessageView::SetRecordChecked(int index, bool checked)
{
    // Written in place through read-only access: the list is not detached from the copies that
    // share it, so the erase step sees the tick whichever of them it reads.
    const_cast<SMS_SESSION &>(m_pList->at(index)).bIsChecked = checked;
}

void MessageView::FillRowCells(int row, int index)
{
    const SMS_SESSION &session = m_pList->at(index);
    auto *avatar = new QTableWidgetItem;
    avatar->setIcon(m_avatar);
    avatar->setTextAlignment(Qt::AlignCenter);
    ui->table_Rough->setItem(row, 2, avatar);

    // Falls back to the address when there is no contact name; simplified joins the words with
    // single blanks, so "  Ann \n Lee" becomes "Ann Lee".
    const QString name = (session.strContactName.isEmpty() ? session.strAddress : session.strContactName).simplified();
    QString date;
    QString preview;
    // A conversation without messages gets a row with an empty date and preview.
    if (!session.obLMessages.isEmpty()) {
        const SMS_MESSAGE &newest = session.obLMessages.first();
        date = newest.strDate;
        preview = newest.strText.simplified();
    }
    auto *cell = new ZmMessageListShowWidget(ui->table_Rough->viewport());
    // The name is measured in the 15-px row font against the table and cut at 150 px.
    cell->setContentShow(ElideFrom(QFontMetrics(m_rowNameFont, ui->table_Rough), name, kRowNameWidth, kRowNameWidth),
                         date, preview);
    ui->table_Rough->setCellWidget(row, 3, cell);
}

void MessageView::ReportCheckState(int state)
{
    emit checkCheckSignal(state);
}

int MessageView::MessageCount(int index) const
{
    return m_pList->at(index).obLMessages.size();
}

void MessageView::AddMessageBubbles(int index, int message)
{
    const SMS_MESSAGE &sms = m_pList->at(index).obLMessages.at(message);
    // "1" marks a sent message, which MyMessageControl puts on the right; any other value is
    // received.
    const QString direction = sms.bIsFromMe ? QStringLiteral("1") : QStringLiteral("0");
    const Qt::Alignment side = sms.bIsFromMe ? Qt::AlignRight : Qt::AlignLeft;
    // Each bubble goes above the previous one: the text ends above the pictures, the first
    // picture lowest.
    for (int attachment = 0; attachment < sms.obLAttachments.size(); ++attachment) {
        auto *bubble = new MyMessageControl(sms, BubbleParent());
        // Only the first picture carries the date, so a message with several pictures shows it
        // once.
        bubble->SetDate(attachment == 0 ? sms.strDate : QString());
        bubble->SetSmsImage(sms.obLAttachments.at(attachment).strPath, direction, false, 1);
        AddBubble(bubble, side);
    }
    // A message with neither text nor pictures adds no bubble.
    if (!sms.strText.isEmpty()) {
        auto *bubble = new MyMessageControl(sms, BubbleParent());
        bubble->SetDate(sms.strDate);
        bubble->SetSMSTextData(sms.strText, direction, false, 0);
        AddBubble(bubble, side);
    }
}

void MessageView::ShowFirstRecord()
{
    if (RecordCount() == 0) {
        return;
    }
    // Shown without becoming the chosen conversation: a click on its row shows it once more.
    ShowPane(0, true);
}

void MessageView::ShowChosenRecord(int index)
{
    ShowPane(index, false);
}

void MessageView::ShowPane(int index, bool boldAddress)
{
    // index must be valid: at() is called without a check.
    const SMS_SESSION &session = m_pList->at(index);
    ui->label_2->setText(tr("Text Messages"));
    ShowConversation(index);
    QPalette palette = ui->label->palette();
    palette.setColor(QPalette::Text, QColor(241, 105, 45));
    ui->label->setPalette(palette);
    // boldAddress is true only when the first record is shown before any row is chosen.
    ShowHeaderName(session, boldAddress);
}

void MessageView::ShowHeaderName(const SMS_SESSION &session, bool boldAddress)
{
    QString name = session.strContactName;
    int weight = QFont::Normal;
    // Only an address used in place of the name can turn bold: a contact name is always normal
    // weight.
    if (name.isEmpty()) {
        name = session.strAddress;
        weight = boldAddress ? QFont::Bold : QFont::Normal;
    }
    // With both name and address empty the header text is cleared and font and tool tip are left
    // as they were.
    if (name.isEmpty()) {
        ui->label->setText(QString());
        return;
    }
    ui->label->setFont(AvenirFont(weight));
    ui->label->setText(ElideFrom(ui->label->fontMetrics(), name, kMessageNameWidth, kMessageNameWidth));
    // The tool tip carries the whole name, since the label may show it cut.
    ui->label->setToolTip(PlainToolTip(name));
}
