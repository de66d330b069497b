#include "ZmWechatView.h"
#include "ui_ZmWechatView.h"

#include "CommonControl/ElideText.h"
#include "CommonControl/ZmStyleTabelWidgetCheckBox.h"
#include "CommonModule/ChatViewers/ZmMessageListShowWidget.h"
#include "Global_Class/GlobalData.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMutexLocker>
#include <QScrollBar>

namespace {

// The header shows the name whole while it is narrower than 160 px, else cut to 150 px.
const int kHeaderNameThreshold = 160;
const int kWechatNameWidth = 150;

// The name a conversation goes by in its row and its header: its own name, else its second name.
QString ShownName(const WeChatSession &session)
{
    const QString name = session.strName.simplified();
    return name.isEmpty() ? session.strText2 : name;
}

// The list cells of the first batch of rows get a margin; later ones do not.
const int kLastMarginRow = 50;

} // namespace

ZmWechatView::ZmWechatView(int eraseType, QList<WeChatAccount> &list, QWidget *parent)
    : ZmWechatView(eraseType, list, 0, parent)
{
}

ZmWechatView::ZmWechatView(int eraseType, QList<WeChatAccount> &list, int indexId, QWidget *parent)
    : ZmConversationView(eraseType, parent)
    , ui(new Ui::ZmWechatView)
    , m_nIndexId(indexId)
    , m_strImagePath(gSkin.GetImagePath())
{
    Q_UNUSED(list)
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
    TakeAccount();
    // Before the base's own connection: every scroll of the table first takes the account again.
    connect(ui->table_Rough->verticalScrollBar(), &QScrollBar::valueChanged, this, &ZmWechatView::TakeAccount);
    // A row's tick is every message of its conversation.
    connect(this, &ZmConversationView::recordTicked, this, [this](int index) {
        QVector<quint64> ids;
        for (const QSharedPointer<WeChatSMSBase> &message : qAsConst(m_obLSessions.at(index)->vWeChatMsgs)) {
            if (message) {
                ids.append(message->nID);
            }
        }
        emit messagesTicked(m_nIndexId, ids);
    });
    SetUpTable(ui->table_Rough);
    SetUpPane(ui->table_Detail, ui->verticalLayout_3);
}

ZmWechatView::~ZmWechatView() = default;

void ZmWechatView::InitCtrl()
{
    m_nameFont = QFont(QStringLiteral("Avenir"));
    m_nameFont.setPixelSize(12);
    m_nameFont.setWeight(QFont::Normal);

    ui->label_6->setFont(gSkin.GetFontStyle(CSkin::eFont14Bold));
    ui->label->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->label_2->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->label_2->setFixedWidth(ui->label_2->sizeHint().width());
    ui->label_rentou->setPixmap(QPixmap(m_strImagePath + QStringLiteral("avatar_def.png")));
    ui->table_Detail->setFocusPolicy(Qt::NoFocus);
    ui->table_Detail->setFrameShape(QFrame::NoFrame);
    ui->table_Detail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QTableWidget *table = ui->table_Rough;
    table->clear();
    table->setColumnCount(3);
    table->setColumnWidth(0, 60);
    table->setColumnWidth(1, 3);
    table->setColumnHidden(1, true);
    table->setColumnWidth(2, 205);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(44);
    table->verticalHeader()->hide();
    table->horizontalHeader()->hide();
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setFocusPolicy(Qt::NoFocus);
}

void ZmWechatView::TakeAccount()
{
    CGlobalData *data = CGlobalData::GetInstance();
    QMutexLocker locker(&data->ListMutex());
    const QList<WeChatAccount> &accounts = data->m_obLWeChatAccount;
    m_obLSessions = m_nIndexId >= 0 && m_nIndexId < accounts.size() ? accounts.at(m_nIndexId).vSessions
                                                                    : QVector<QSharedPointer<WeChatSession>>();
}

int ZmWechatView::RecordCount() const
{
    return m_obLSessions.size();
}

QString ZmWechatView::RecordKey(int index) const
{
    return m_obLSessions.at(index)->strText1;
}

bool ZmWechatView::IsRecordChecked(int index) const
{
    return m_obLSessions.at(index)->bIsChecked;
}

Qt::CheckState ZmWechatView::RecordCheckState(int index) const
{
    return WeChatSessionState(*m_obLSessions.at(index));
}

void ZmWechatView::SetRecordChecked(int index, bool checked)
{
    const QSharedPointer<WeChatSession> &session = m_obLSessions.at(index);
    session->bIsChecked = checked;
    for (const QSharedPointer<WeChatSMSBase> &message : qAsConst(session->vWeChatMsgs)) {
        if (message) {
            SetWeChatMessageChecked(*message, checked);
        }
    }
    if (session == m_pPaneSession && !m_bSettingAll) {
        SetShownBubbles(checked);
    }
}

void ZmWechatView::FillRowCells(int row, int index)
{
    const QSharedPointer<WeChatSession> &session = m_obLSessions.at(index);
    ZmStyleTabelWidgetCheckBox *box = RowBox(row);
    box->setAttribute(Qt::WA_TranslucentBackground);
    // Remnants of deleted conversations are erased whole: the box shows only the head image.
    if (EraseType() == 0) {
        box->SetHideCheckBox();
    }
    box->setFixedHeight(50);
    box->SetIconSize(QSize(32, 32));
    box->SetIcon(m_strImagePath + QStringLiteral("avatar_def.png"));
    box->PostHeadImageDownload(session.data());

    auto *cell = new ZmMessageListShowWidget(ui->table_Rough->viewport());
    if (row <= kLastMarginRow) {
        cell->setContentsMargins(5, 0, 4, 0);
    }
    const QString name = ShownName(*session);
    QString date;
    QString preview;
    if (!session->vWeChatMsgs.isEmpty() && session->vWeChatMsgs.first()) {
        const WeChatSMSBase &newest = *session->vWeChatMsgs.first();
        date = newest.strDate;
        // Only a plain text message has a text to preview.
        if (newest.nMsgType == 1) {
            preview = newest.strText1.simplified();
        }
    }
    cell->setContentShow(name, date, preview);
    ui->table_Rough->setCellWidget(row, 2, cell);
}

void ZmWechatView::ReportCheckState(int state)
{
    if (ui->table_Rough->rowCount() == 0) {
        return;
    }
    emit checkCheckSignal(state, m_nIndexId);
}

int ZmWechatView::MessageCount(int index) const
{
    return m_obLSessions.at(index)->vWeChatMsgs.size();
}

void ZmWechatView::AddMessageBubbles(int index, int message)
{
    const QSharedPointer<WeChatSession> &session = m_obLSessions.at(index);
    m_pPaneSession = session;
    m_nPaneIndex = index;
    WeChatSMSBase *sms = session->vWeChatMsgs.at(message).data();
    if (!sms) {
        return;
    }
    // A ticked bubble reports while it is built; the page's ticks are counted once it is in.
    m_bHoldReports = true;
    auto *bubble = new WeChatContentShow(sms, this, session->strText1, BubbleParent());
    // Only a click is passed on: the page's own settings of the bubbles are held.
    connect(bubble, &WeChatContentShow::messageTicked, this, [this, id = sms->nID] {
        if (!m_bHoldReports) {
            emit messagesTicked(m_nIndexId, {id});
        }
    });
    bubble->SetDate(sms->strDate);
    ShowContent(bubble, sms);
    m_vecContentShow.append(bubble);
    // The bubble places its content at its own side.
    AddBubble(bubble, Qt::AlignLeft);
}

void ZmWechatView::ShowContent(WeChatContentShow *bubble, WeChatSMSBase *message)
{
    const QString direction = QString::number(message->nDirection);
    const bool deleted = message->bIsDeleted;
    auto *info = dynamic_cast<WeChatSMSInfo *>(message);
    switch (message->nMsgType) {
    case 3:
        bubble->setWeChatImageShow(message);
        return;
    case 43:
    case 62:
        bubble->setWeChatVideoShow(message);
        return;
    case 47:
        bubble->SetWeChatEmjoi(message);
        return;
    case 34:
        bubble->setVoiceShow(direction, deleted);
        return;
    case 42:
        bubble->setBusinessCard(direction, deleted);
        return;
    case 48:
        bubble->setLocationShow(direction, deleted);
        return;
    case 50:
        bubble->setVoiceCallsShow(direction, deleted);
        return;
    case 50049:
        bubble->setRedBagShow(direction, deleted);
        return;
    case 40150:
    case 40350:
    case 50150:
    case 50350:
        bubble->SetNetPhoneshow(message);
        return;
    default:
        break;
    }
    // The structured kinds need their parsed parts; a message loaded without them shows its text.
    if (info) {
        switch (message->nMsgType) {
        case 60049:
            bubble->setTransferShow(info);
            return;
        case 100049:
            bubble->setWeChatDocumentShow(info);
            return;
        case 49:
        case 40049:
        case 70049:
        case 90049:
            bubble->SetAccountTextData(info);
            return;
        default:
            break;
        }
    }
    bubble->SetWeChatTextData(message->strText1, direction, false);
}

void ZmWechatView::PageAdded()
{
    m_bHoldReports = false;
    if (m_bReportHeld) {
        m_bReportHeld = false;
        RecountPaneTicks();
    }
}

void ZmWechatView::checkSingleContentCheckBox(QString sessionKey)
{
    if (!m_pPaneSession || sessionKey != m_pPaneSession->strText1) {
        return;
    }
    if (m_bHoldReports) {
        m_bReportHeld = true;
        return;
    }
    RecountPaneTicks();
}

void ZmWechatView::RecountPaneTicks()
{
    if (!m_pPaneSession || !IsRecordIndex(m_nPaneIndex) || m_obLSessions.at(m_nPaneIndex) != m_pPaneSession) {
        return;
    }
    // Every listed message counts, shown or not: a message may be ticked elsewhere (its attachment
    // tile) or on an older page not loaded yet.
    const Qt::CheckState state = WeChatSessionState(*m_pPaneSession);
    m_pPaneSession->bIsChecked = state != Qt::Unchecked;
    if (ZmStyleTabelWidgetCheckBox *box = RowBox(m_nPaneIndex)) {
        box->setCheckState(state);
    }
    checkTitleCheckBox();
}

void ZmWechatView::SetShownBubbles(bool checked)
{
    const bool holding = m_bHoldReports;
    m_bHoldReports = true;
    for (WeChatContentShow *bubble : qAsConst(m_vecContentShow)) {
        bubble->setCheckedContent(checked);
    }
    m_bHoldReports = holding;
    if (!holding && m_bReportHeld) {
        m_bReportHeld = false;
        RecountPaneTicks();
    }
}

void ZmWechatView::RereadPane()
{
    const bool holding = m_bHoldReports;
    m_bHoldReports = true;
    for (WeChatContentShow *bubble : qAsConst(m_vecContentShow)) {
        bubble->ShowMessageState();
    }
    m_bHoldReports = holding;
    // The rows were read again already: the bubbles' reports have nothing to add.
    m_bReportHeld = false;
}

void ZmWechatView::receiveLeftCheckBoxState(bool checked)
{
    m_bSettingAll = true;
    ZmConversationView::receiveLeftCheckBoxState(checked);
    m_bSettingAll = false;
    SetShownBubbles(checked);
}

void ZmWechatView::receiveLeftCheckBoxState(bool checked, int indexId)
{
    if (indexId == m_nIndexId) {
        receiveLeftCheckBoxState(checked);
    }
}

bool ZmWechatView::CanShowRecord(int index) const
{
    const WeChatSession &session = *m_obLSessions.at(index);
    return !session.strName.isEmpty() || !session.strText2.isEmpty();
}

void ZmWechatView::ShowFirstRecord()
{
    // The first conversation is chosen as a click would choose it: a click on its row changes nothing.
    ChooseRecord(0);
}

void ZmWechatView::ShowChosenRecord(int index)
{
    const QSharedPointer<WeChatSession> session = m_obLSessions.at(index);
    ui->label->setStyleSheet(QStringLiteral("color: #484848;"));
    ui->label->setFont(m_nameFont);
    ui->label->setText(
        ElideFrom(QFontMetrics(m_nameFont, ui->label), ShownName(*session), kHeaderNameThreshold, kWechatNameWidth));

    m_vecContentShow.clear();
    m_pPaneSession = session;
    m_nPaneIndex = index;
    ShowConversation(index);
}
