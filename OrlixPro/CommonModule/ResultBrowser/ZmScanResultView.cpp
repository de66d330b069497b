#include "ZmScanResultView.h"
#include "ui_ZmScanResultView.h"

#include "CommonControl/CStrangeCheckbox.h"
#include "CommonControl/DeviceDialog.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/ResultBrowser/ScanningData.h"
#include "CommonModule/Viewers/BookMarkView.h"
#include "CommonModule/Viewers/CImageShowWid.h"
#include "CommonModule/Viewers/CallLogView.h"
#include "CommonModule/Viewers/CallendarView.h"
#include "CommonModule/Viewers/ContactView.h"
#include "CommonModule/Viewers/MessageView.h"
#include "CommonModule/Viewers/Note.h"
#include "CommonModule/Viewers/PhotoView.h"
#include "CommonModule/Viewers/SafariCache.h"
#include "CommonModule/Viewers/SafariCookie.h"
#include "CommonModule/Viewers/SafariHistory.h"
#include "CommonModule/Viewers/VoiceMemos.h"
#include "CommonModule/Viewers/ZmOtherappView.h"
#include "CommonModule/Viewers/ZmWechatView.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "UI_Framework/CSkin.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMovie>
#include <QMutexLocker>
#include <QTreeWidgetItem>

bool ScanIsOverFlag = false;

namespace {

QList<SMS_SESSION> &MessageCopy()
{
    static QList<SMS_SESSION> copy;
    return copy;
}

// What a fixed category row counts, which box and load flag belong to it, and its two pictures
// (written out whole so that the skin audit finds them).
struct CategoryRow
{
    const char *key;
    CStrangeCheckbox *ZmScanResultView::*box;
    bool ZmScanResultView::*loaded;
    const char *picture;
    const char *emptyPicture;
    int (*count)(const ZmScanResultView &view);
};

CGlobalData &Data()
{
    return *CGlobalData::GetInstance();
}

const CategoryRow kCategoryRows[] = {
    {"Message", &ZmScanResultView::msgBox, &ZmScanResultView::m_bMsgFinished, "erase_scan_message.png",
     "erase_scan_message_no_data.png", [](const ZmScanResultView &) { return Data().m_obLSmsSession.size(); }},
    {"SMS Attachment", &ZmScanResultView::msgAttachmentBox, &ZmScanResultView::m_bMsgFinished,
     "erase_scan_message.png", "erase_scan_message_no_data.png",
     [](const ZmScanResultView &view) { return view.m_obLMsgAttachPhoto.size(); }},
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
    {"Memo Attachment", &ZmScanResultView::noteAttachmentBox, &ZmScanResultView::m_bNoteFinished,
     "erase_scan_note.png", "erase_scan_note_no_data.png",
     [](const ZmScanResultView &view) { return view.m_obLNoteAttachPhoto.size(); }},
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
    {"Voice Memo", &ZmScanResultView::voiceMemosBox, &ZmScanResultView::m_bVoiceMemoFinished,
     "erase_scan_voice.png", "erase_scan_voice_no_data.png",
     [](const ZmScanResultView &) { return Data().m_obLVoiceMemo.size(); }},
    {"WhatsApp", &ZmScanResultView::whatsAppBox, &ZmScanResultView::m_bWhatsAppFinished, "erase_scan_whatsapp.png",
     "erase_scan_whatsapp_no_data.png", [](const ZmScanResultView &) { return Data().m_obLWhatsApp.size(); }},
    {"Viber", &ZmScanResultView::viberBox, &ZmScanResultView::m_bViberFinished, "erase_scan_viber.png",
     "erase_scan_viber_no_data.png", [](const ZmScanResultView &view) { return view.m_obLViberApp.size(); }},
    {"LINE", &ZmScanResultView::lineBox, &ZmScanResultView::m_bLineFinished, "erase_scan_line.png",
     "erase_scan_line_no_data.png", [](const ZmScanResultView &view) { return view.m_obLLineApp.size(); }},
    {"Kik", &ZmScanResultView::kikBox, &ZmScanResultView::m_bKikFinished, "erase_scan_kik.png",
     "erase_scan_kik_no_data.png", [](const ZmScanResultView &view) { return view.m_obLKikApp.size(); }},
    {"MKik Attachment", &ZmScanResultView::kikAttachmentBox, &ZmScanResultView::m_bKikFinished,
     "erase_scan_kik.png", "erase_scan_kik_no_data.png",
     [](const ZmScanResultView &view) { return view.m_obLKikAttachPhoto.size(); }},
    {"WhatsApp Attachment", &ZmScanResultView::whatsAppAttachmentBox, &ZmScanResultView::m_bWhatsAppFinished,
     "erase_scan_whatsapp.png", "erase_scan_whatsapp_no_data.png",
     [](const ZmScanResultView &view) { return view.m_obLWhatsAppAttachPhoto.size(); }},
};

const char kWeChatPicture[] = "erase_scan_wechat.png";
const char kWeChatEmptyPicture[] = "erase_scan_wechat_no_data.png";

// The account of a WeChat row: the number between the key's first and second "-", minus 1; 0 for
// a key without "-"; -1 when that text is no number.
int AccountIndex(const QString &key)
{
    if (!key.contains(QLatin1Char('-'))) {
        return 0;
    }
    bool ok = false;
    const int number = key.section(QLatin1Char('-'), 1, 1).toInt(&ok);
    qDebug() << "ok=" << ok;
    return ok ? number - 1 : -1;
}

} // namespace

void getDataPacket(QList<SMS_SESSION> **out)
{
    *out = &MessageCopy();
}

ZmScanResultView::ZmScanResultView(int eraseType, ModelIndex modelIndex, QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::ZmScanResultView)
{
    ui->setupUi(this);
    m_bScanEndPending = true;
    m_bEraseNowClicked = false;
    m_bAllTaskFinished = false;
    m_bLoadTaskPosted = false;
    m_bTreeAutoClicked = false;
    ui->label_SizeCount->hide();
    InitData();
    m_nEraseType = eraseType;
    m_nModelIndex = modelIndex;
    m_bIsShow = false;
    InitCtrl();

    ui->btnBack->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont15));
    ui->btnEraseNow->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont15));
    ui->label_Scan_Type->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->label_SizeCount->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->labelInfo_4->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->pushButton_2->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->treeWidget_Scan_Type->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->widget_2->setFont(gSkin.GetFontStyle(CSkin::eFont17));
    ui->btnBack->SetCustomButtonEnable(false);
    ui->btnEraseNow->SetCustomButtonEnable(false);
    ui->widget_6->setProgressBarTime(0);

    if (m_nEraseType == 0) {
        InitDeleteFileTypeCtrl();
    } else if (m_nEraseType == 1) {
        InitPrivateFileTypeCtrl();
        ui->label_Scan_Type->setText(tr("Private Data"));
    }
    ui->treeWidget_Scan_Type->setStyleSheet(QStringLiteral("QTreeView::item{margin:10px;}"));
    FreshTreeData(false);

    if (m_nModelIndex == eEraseDeletedDataModel || m_nModelIndex == eErasePrivateDataModel) {
        connect(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData, this,
                &ZmScanResultView::ShowDevTaskInitEnd, Qt::UniqueConnection);
        connect(this, &ZmScanResultView::signalUpdateBackupProcess, this, &ZmScanResultView::slotUpdateBackupProcess,
                Qt::UniqueConnection);
    }
    InitLoadConnections();
    connect(this, &ZmScanResultView::SignalScanOver, this, &ZmScanResultView::slotAllTaskEnd);

    m_stopTimer.setSingleShot(true);
    m_stopTimer.setInterval(15000);
    connect(&m_stopTimer, &QTimer::timeout, this, &ZmScanResultView::SlotChickStopTask);
    m_resultTimer.setSingleShot(true);
    m_resultTimer.setInterval(1000);
    connect(&m_resultTimer, &QTimer::timeout, this, &ZmScanResultView::PresentResult);
}

void ZmScanResultView::SetStopWaitInterval(int ms)
{
    m_stopTimer.setInterval(ms);
}

void ZmScanResultView::SetResultWaitInterval(int ms)
{
    m_resultTimer.setInterval(ms);
}

ZmScanResultView::~ZmScanResultView() = default;

void ZmScanResultView::InitLoadConnections()
{
    CTaskCallback *callback = CTaskCallback::GetInstance();
    using Signal = void (CTaskCallback::*)();
    using Slot = void (ZmScanResultView::*)();
    struct Load
    {
        Signal signal;
        Slot slot;
    };
    // Each mode in the order its load tasks are posted.
    static const Load deletedLoads[] = {
        {&CTaskCallback::signalLoadSMSData, &ZmScanResultView::SlotScanMsgFinished},
        {&CTaskCallback::signalLoadCallendarData, &ZmScanResultView::SlotScanCalendarFinished},
        {&CTaskCallback::signalLoadCallLogData, &ZmScanResultView::SlotScanCallhistoryFinished},
        {&CTaskCallback::signalLoadNoteData, &ZmScanResultView::SlotScanNoteFinished},
        {&CTaskCallback::signalLoadSafariHistoryData, &ZmScanResultView::SlotScanSafariHistoryFinished},
        {&CTaskCallback::signalLoadBookMarkData, &ZmScanResultView::SlotScanBookmarkFinished},
        {&CTaskCallback::signalLoadPhotoAndVideoData, &ZmScanResultView::SlotScanPhotoFinished},
        {&CTaskCallback::signalLoadVoiceMemosData, &ZmScanResultView::SlotScanVoiceFinished},
        {&CTaskCallback::signalLoadWhatsAppData, &ZmScanResultView::SlotScanWhatappsFinished},
        {&CTaskCallback::signalLoadViberData, &ZmScanResultView::SlotScanViberFinished},
        {&CTaskCallback::signalLoadLineData, &ZmScanResultView::SlotScanLineFinished},
        {&CTaskCallback::signalLoadKikData, &ZmScanResultView::SlotScanKikFinished},
        {&CTaskCallback::signalLoadWeChatData, &ZmScanResultView::SlotScanWeChatFinished},
    };
    static const Load privateLoads[] = {
        {&CTaskCallback::signalLoadSMSData, &ZmScanResultView::SlotScanMsgFinished},
        {&CTaskCallback::signalLoadCallendarData, &ZmScanResultView::SlotScanCalendarFinished},
        {&CTaskCallback::signalLoadPhotoAndVideoData, &ZmScanResultView::SlotScanPhotoFinished},
        {&CTaskCallback::signalLoadNoteData, &ZmScanResultView::SlotScanNoteFinished},
        {&CTaskCallback::signalLoadCallLogData, &ZmScanResultView::SlotScanCallhistoryFinished},
        {&CTaskCallback::signalLoadWhatsAppData, &ZmScanResultView::SlotScanWhatappsFinished},
        {&CTaskCallback::signalLoadSafariHistoryData, &ZmScanResultView::SlotScanSafariHistoryFinished},
        {&CTaskCallback::signalLoadSafariCookieData, &ZmScanResultView::SlotScanSafariCookieFinished},
        {&CTaskCallback::signalLoadSafariCacheData, &ZmScanResultView::SlotScanSafariCacheFinished},
        {&CTaskCallback::signalLoadViberData, &ZmScanResultView::SlotScanViberFinished},
        {&CTaskCallback::signalLoadLineData, &ZmScanResultView::SlotScanLineFinished},
        {&CTaskCallback::signalLoadKikData, &ZmScanResultView::SlotScanKikFinished},
        {&CTaskCallback::signalLoadWeChatData, &ZmScanResultView::SlotScanWeChatFinished},
    };
    if (m_nModelIndex == eEraseDeletedDataModel) {
        for (const Load &load : deletedLoads) {
            connect(callback, load.signal, this, load.slot);
        }
    } else if (m_nModelIndex == eErasePrivateDataModel) {
        for (const Load &load : privateLoads) {
            connect(callback, load.signal, this, load.slot);
        }
    }
}

void ZmScanResultView::InitData()
{
    m_bMsgFinished = false;
    m_bPhotoFinished = false;
    m_bNoteFinished = false;
    m_bCallHistoryFinished = false;
    m_bWhatsAppFinished = false;
    m_bSafariHistoryFinished = false;
    m_bSafariCookieFinished = false;
    m_bSafariCacheFinished = false;
    m_bViberFinished = false;
    m_bLineFinished = false;
    m_bKikFinished = false;
    m_bWeChatFinished = false;
    m_bCalendarFinished = false;
    m_bBookmarkFinished = false;
    m_bVoiceMemoFinished = false;
    m_bEraseNowClicked = false;
    m_bAllTaskFinished = false;
    ScanIsOverFlag = false;

    m_nRecordCount = 0;
    m_nProgress = 0;
    m_pCurrentItem = nullptr;

    m_pWechatView = nullptr;
    m_pWechatAttachmentView = nullptr;
    m_pMessageView = nullptr;
    m_pMsgAttachmentView = nullptr;
    m_pContactView = nullptr;
    m_pCalendarView = nullptr;
    m_pCallLogView = nullptr;
    m_pNoteView = nullptr;
    m_pNoteAttachmentView = nullptr;
    m_pSafariHistoryView = nullptr;
    m_pBookmarkView = nullptr;
    m_pImageShowWid = nullptr;
    m_pSafariCacheView = nullptr;
    m_pSafariCookieView = nullptr;
    m_pVoiceMemoView = nullptr;
    m_pWhatsAppView = nullptr;
    m_pViberView = nullptr;
    m_pLineView = nullptr;
    m_pKikView = nullptr;
    m_pKikAttachmentView = nullptr;
    m_pWhatsAppAttachmentView = nullptr;
    m_pScanningData = nullptr;
    m_obLWechatView.clear();
    m_obLUnfilledWechatView.clear();
    m_obLWechatAttachmentView.clear();
    m_obLWeChatAttachPhoto.clear();
    weChatAttachmentBoxList.clear();

    m_nWechatIndex = 0;

    ui->widget_2->setFont(gSkin.GetFontStyle(CSkin::eFont17));
    if (!m_pViewLayout) {
        m_pViewLayout = new QHBoxLayout(ui->widget_2);
        m_pViewLayout->setSpacing(0);
        m_pViewLayout->setContentsMargins(0, 0, 0, 0);
        m_pViewLayout->setObjectName(QStringLiteral("horiznalLayout"));
    }
    ui->labelInfo_4->setText(tr("Loading data, please wait..."));
    ui->label_SizeCount->setText(QString::number(m_nRecordCount));
}

void ZmScanResultView::InitCtrl()
{
    ui->btnBack->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui->btnEraseNow->SetCustomButtonTextPos(QRect(0, 0, 110, 30));
    ui->pushButton_2->SetCustomButtonTextPos(QRect(0, 0, 60, 24));
    m_strImagePath = gSkin.GetImagePath();

    ui->btnEraseNow->SetCustomButtonBkFileName(
        QStringLiteral("button110_2_normal.png"), QStringLiteral("button110_hover.png"),
        QStringLiteral("button110_pressing.png"), QStringLiteral("button110_pressing.png"),
        QStringLiteral("button110_disable.png"));
    // The Italian Back text is longer and has pictures of its own; the name must match exactly.
    if (g_sAppLanguage == QLatin1String("Italian")) {
        ui->btnBack->SetCustomButtonBkFileName(
            QStringLiteral("back_button_normal_it.png"), QStringLiteral("back_button_hover_it.png"),
            QStringLiteral("back_button_pressing_it.png"), QStringLiteral("back_button_pressing_it.png"),
            QStringLiteral("back_button_disable_it.png"));
    } else {
        ui->btnBack->SetCustomButtonBkFileName(
            QStringLiteral("back_button_normal.png"), QStringLiteral("back_button_hover.png"),
            QStringLiteral("back_button_pressing.png"), QStringLiteral("back_button_pressing.png"),
            QStringLiteral("back_button_disable.png"));
    }
    ui->pushButton_2->SetCustomButtonBkFileName(QStringLiteral("stop_button_normal.png"),
                                                QStringLiteral("stop_button_hover.png"),
                                                QStringLiteral("stop_button_pressing.png"), QString(), QString());

    const QColor blue(41, 144, 255);
    ui->btnBack->SetCustomButtonTextColor(blue, Qt::white, Qt::white, Qt::white, Qt::white);
    ui->btnEraseNow->SetCustomButtonTextColor(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);
    ui->pushButton_2->SetCustomButtonTextColor(Qt::white, Qt::white, Qt::white, Qt::white, Qt::white);

    QTreeWidget *tree = ui->treeWidget_Scan_Type;
    tree->setHeaderHidden(true);
    // The header's own minimum follows the font and would widen the 20-pixel box columns.
    tree->header()->setMinimumSectionSize(0);
    tree->setColumnCount(3);
    tree->setColumnWidth(0, 20);
    tree->setColumnWidth(1, 20);
    tree->setColumnWidth(2, 110);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setFocusPolicy(Qt::NoFocus);
    tree->setRootIsDecorated(false);
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Inactive, QPalette::Text, gSkin.GetColorStyle(CSkin::eColorSlate));
    palette.setColor(QPalette::Highlight, QColor(229, 242, 255));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    tree->setPalette(palette);
    palette.setColor(QPalette::WindowText, gSkin.GetColorStyle(CSkin::eColorSlate));
    ui->label_Scan_Type->setPalette(palette);

    CreateScanningPanel();

    m_pDeviceMovie = new QMovie(m_strImagePath + QStringLiteral("device_mini.png"), QByteArray(),
                                ui->labelImageMini_2);
    ui->labelImageMini_2->setMovie(m_pDeviceMovie);
    m_pDeviceMovie->start();

    ui->widget_6->setGif(m_strImagePath + QStringLiteral("cache_clean_process_540x6.gif"));

    connect(ui->pushButton_2, &QPushButton::clicked, this, &ZmScanResultView::OnClickedStopBtn);
    connect(ui->btnEraseNow, &QPushButton::clicked, this, &ZmScanResultView::OnClickedEraseNowBtn);
    connect(ui->btnBack, &QPushButton::clicked, this, &ZmScanResultView::OnClickedBackBtn);
    connect(tree, &QTreeWidget::itemClicked, this, &ZmScanResultView::TreeItemClicked);
}

void ZmScanResultView::CreateScanningPanel()
{
    m_pScanningData = new ScanningData(ui->widget_2);
    m_pScanningData->setGeometry(ui->widget_2->rect());
    m_pViewLayout->addWidget(m_pScanningData);
    m_pScanningData->Start(m_strImagePath + QStringLiteral("erase_scanning_data.gif"), 1);
}

void ZmScanResultView::InitShowEventData()
{
    m_bIsShow = true;
    m_bEraseNowClicked = false;
    if (!m_pScanningData) {
        CreateScanningPanel();
        m_pScanningData->show();
    }
}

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
    m_nFixedRowCount = m_nTreeRow;
}

void ZmScanResultView::InitPrivateFileTypeCtrl()
{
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

void ZmScanResultView::InsertRow(QTreeWidgetItem *item, CStrangeCheckbox *box, int firstColumnWidth)
{
    QTreeWidget *tree = ui->treeWidget_Scan_Type;
    tree->insertTopLevelItem(m_nTreeRow, item);
    ++m_nTreeRow;
    tree->setItemWidget(item, 0, box);
    if (firstColumnWidth > 0) {
        tree->header()->setStretchLastSection(false);
        tree->setColumnWidth(0, firstColumnWidth);
        tree->setColumnWidth(1, 20);
        tree->setColumnWidth(2, 110);
    }
}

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
    item->setText(2, label + tr(" (%1)").arg(0));
    item->setText(3, key);
    item->setFont(2, gSkin.GetFontStyle(CSkin::eFont11));
    InsertRow(item, box, 0);
}

void ZmScanResultView::SetMsgBox()
{
    AddFixedRow(msgBox, QStringLiteral("erase_scan_message.png"), tr("Message"), QStringLiteral("Message"),
                &ZmScanResultView::SlotCheckBoxChangeMessage);
}

void ZmScanResultView::SetContactBox()
{
    AddFixedRow(contactBox, QStringLiteral("erase_scan_contact.png"), tr("Contact"), QStringLiteral("Contact"),
                &ZmScanResultView::SlotCheckBoxChangeContact);
}

void ZmScanResultView::SetCallendarBox()
{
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
    AddFixedRow(photoBox, QStringLiteral("erase_scan_photo.png"), tr("Photo &\nVideo"),
                QStringLiteral("Photo & Video"), &ZmScanResultView::SlotCheckBoxChangePhoto);
}

void ZmScanResultView::SetVoiceMemosBox()
{
    AddFixedRow(voiceMemosBox, QStringLiteral("erase_scan_voice.png"), tr("Voice Memo"),
                QStringLiteral("Voice Memo"), &ZmScanResultView::SlotCheckBoxChangeVoiceMemo);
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
    AddFixedRow(msgAttachmentBox, QStringLiteral("erase_scan_message.png"), tr("Message \nAttachment"),
                QStringLiteral("SMS Attachment"), &ZmScanResultView::SlotCheckBoxChangeMsgAttachment);
}

void ZmScanResultView::SetNoteAttachmentBox()
{
    AddFixedRow(noteAttachmentBox, QStringLiteral("erase_scan_note.png"), tr("Note \nAttachment"),
                QStringLiteral("Memo Attachment"), &ZmScanResultView::SlotCheckBoxChangeNoteAttachment);
}

void ZmScanResultView::SetKikAttachmentBox()
{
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
    box->setCheckState(Qt::Checked);
    box->SetBackgroundImage(m_strImagePath + QStringLiteral("erase_scan_wechat.png"));
    connect(box, &CStrangeCheckbox::clicked, this,
            [this, box](bool checked) { SlotCheckBoxChangeWechatList(box, checked); });

    const int count = accounts.at(index).vSessions.size();
    locker.unlock();
    const QString name = tr("WeChat-%1").arg(index + 1);
    auto *item = new QTreeWidgetItem(0);
    item->setText(2, name + tr(" (%1)").arg(count));
    item->setText(3, QStringLiteral("WeChat-%1").arg(index + 1));
    item->setToolTip(2, QStringLiteral("%1 (%2)").arg(name, QString::number(count)));
    item->setFont(2, gSkin.GetFontStyle(CSkin::eFont11));
    InsertRow(item, box, 20);
}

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
    item->setText(2, tr("WeChat\nAttachment-%1").arg(index + 1) + tr(" (%1)").arg(count));
    item->setText(3, QStringLiteral("WeChat Attachment-%1").arg(index + 1));
    const QString toolTipName = tr("WeChat Attachment-%1").arg(index + 1);
    item->setToolTip(2, QStringLiteral("%1 (%2)").arg(toolTipName, QString::number(count)));
    item->setFont(2, gSkin.GetFontStyle(CSkin::eFont11));
    InsertRow(item, box, 23);
}

void ZmScanResultView::FreshTreeData(bool bCount)
{
    QTreeWidget *tree = ui->treeWidget_Scan_Type;
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        FreshTreeText(tree->topLevelItem(row), bCount);
    }
    tree->setCurrentItem(nullptr);
}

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
    const bool isWeChat = key == QLatin1String("WeChat") || key.contains(QLatin1String("WeChat-"));
    const bool isWeChatAttachment = key == QLatin1String("WeChat Attachment")
        || key.contains(QLatin1String("WeChat Attachment-")) || key.contains(QLatin1String("WeChat\nAttachment-"));
    if (isWeChat || isWeChatAttachment) {
        qDebug() << "strCur==" << key;
        const int account = AccountIndex(key);
        qDebug() << "accontCur = " << account;
        box = account == 0 ? (isWeChat ? weChatBox : weChatAttachmentBox)
                           : (isWeChat ? weChatBoxList : weChatAttachmentBoxList).value(account - 1);
        picture = QLatin1String(kWeChatPicture);
        emptyPicture = QLatin1String(kWeChatEmptyPicture);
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
            return;
        }
        box = this->*category->box;
        picture = QLatin1String(category->picture);
        emptyPicture = QLatin1String(category->emptyPicture);
        if (bCount && this->*category->loaded) {
            count = category->count(*this);
        }
    }
    locker.unlock();

    // Each change of a row makes the tree measure its rows again: only what differs is written.
    const bool disabled = count < 1;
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
            box->setCheckState(Qt::Checked);
            box->setEnabled(true);
            box->SetBackgroundImage(m_strImagePath + picture);
            box->setEnabled(ScanIsOverFlag);
        }
    }
    const QString text = QStringLiteral("%1 (%2)").arg(name, QString::number(count));
    if (item->text(2) != text) {
        item->setText(2, text);
    }
    if (item->toolTip(2) != text) {
        item->setToolTip(2, text);
    }
}

void ZmScanResultView::FreeMemory()
{
    // Every viewer page and the scanning panel are children of the right pane and nothing else is,
    // so deleting the pane's child widgets deletes exactly what a scan created there.
    const QList<QWidget *> pages = ui->widget_2->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(pages);
    m_pMessageView = nullptr;
    m_pMsgAttachmentView = nullptr;
    m_pContactView = nullptr;
    m_pCalendarView = nullptr;
    m_pCallLogView = nullptr;
    m_pNoteView = nullptr;
    m_pNoteAttachmentView = nullptr;
    m_pSafariHistoryView = nullptr;
    m_pBookmarkView = nullptr;
    m_pImageShowWid = nullptr;
    m_pSafariCacheView = nullptr;
    m_pSafariCookieView = nullptr;
    m_pVoiceMemoView = nullptr;
    m_pWhatsAppView = nullptr;
    m_pViberView = nullptr;
    m_pLineView = nullptr;
    m_pKikView = nullptr;
    m_pKikAttachmentView = nullptr;
    m_pWhatsAppAttachmentView = nullptr;
    m_pWechatView = nullptr;
    m_pScanningData = nullptr;
    m_obLWechatView.clear();
    m_obLUnfilledWechatView.clear();
    m_pWechatAttachmentView = nullptr;
    m_obLWechatAttachmentView.clear();
    // A row chosen to open by itself may be one of the rows taken below; it no longer opens.
    m_pAutoOpenRow = nullptr;

    // The rows of the further WeChat accounts sit at the end of the tree: one per account, two with
    // the attachment rows of erase type 1. The fixed rows are never taken.
    QTreeWidget *tree = ui->treeWidget_Scan_Type;
    const int rowsPerAccount = m_nEraseType == 1 ? 2 : 1;
    for (int i = weChatBoxList.size() - 1; i >= 0; --i) {
        for (int row = 0; row < rowsPerAccount && tree->topLevelItemCount() > m_nFixedRowCount; ++row) {
            delete tree->takeTopLevelItem(tree->topLevelItemCount() - 1);
        }
        delete weChatBoxList.at(i);
    }
    weChatBoxList.clear();
    qDeleteAll(weChatAttachmentBoxList);
    weChatAttachmentBoxList.clear();
    m_nTreeRow = tree->topLevelItemCount();
}

void ZmScanResultView::InitHideEventData()
{
    m_bIsShow = false;
    if (m_bEraseNowClicked) {
        if (m_pScanningData) {
            m_pScanningData->hide();
        }
        return;
    }
    InitWhileLeave();
    SetTabsEnabled(true);
}

void ZmScanResultView::SetTabsEnabled(bool enabled)
{
    // A page built without the main window (tests of the page alone) has no tabs.
    if (MainView *mainView = MainView::GetMainView()) {
        mainView->SetControlWidgetEnabled(enabled);
    }
}

bool ZmScanResultView::IsCurrentModel() const
{
    MainView *mainView = MainView::GetMainView();
    return mainView && mainView->GetCurrentModelIndex() == m_nModelIndex;
}

bool ZmScanResultView::AskYes(const QString &text, const QString &title, bool warningIcon)
{
    ZmMessageBox box(text, title, ZmMessageBox::eYes | ZmMessageBox::eNo, this);
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    if (warningIcon) {
        box.setIcon(QStringLiteral("tip_warning.png"));
    }
    // The scan may end, or the device leave, while the question is open: the answer is then void.
    return DeviceDialog::ExecOnPage(box, this) && box.GetClickedBtn() == ZmMessageBox::eYes;
}

void ZmScanResultView::OnClickedStopBtn()
{
    const QString question = m_bLoadTaskPosted
        ? tr("If you stop scanning, some data won't be detected. Are you sure to stop?")
        : tr("If you stop analyzing, no data can be scanned. Are you sure you want to stop?");
    if (!AskYes(question, QString(), false)) {
        return;
    }
    // The backup may have finished while the box was open: the phase is the one of now.
    if (!m_bLoadTaskPosted) {
        ui->labelInfo_4->setText(tr("Cancelling, please wait a moment ..."));
        ui->pushButton_2->hide();
        CController::GetInstance()->CancelTask(0);
        m_stopTimer.start();
        return;
    }
    CController::GetInstance()->PostCancalAllTask();
    slotAllTaskEnd();
    emit signalClickedStopBtn();
}

void ZmScanResultView::OnClickedEraseNowBtn()
{
    m_bEraseNowClicked = true;
    if (m_nModelIndex == eEraseDeletedDataModel || m_nModelIndex == eErasePrivateDataModel) {
        emit SignalSwitchPage(3);
    }
}

void ZmScanResultView::OnClickedBackBtn()
{
    if (AskYes(tr("If you go back, the scanning result won't be saved. Are you sure you want to go back?"),
               tr("Warning"), true)) {
        SlotReturnHome();
    }
}

void ZmScanResultView::SlotReturnHome()
{
    InitWhileLeave();
    emit SignalSwitchPage(0);
    SetTabsEnabled(true);
}

void ZmScanResultView::SlotChickStopTask()
{
    CController::GetInstance()->CancelTask(0);
    CController::GetInstance()->PostCancalAllTask();
    SlotReturnHome();
}

void ZmScanResultView::SlotSwtichToDiscView()
{
    m_bIsShow = false;
    InitWhileLeave();
}

void ZmScanResultView::InitWhileLeave()
{
    ui->btnBack->SetCustomButtonEnable(false);
    HideAllChildView();
    InitWhileFinish();
    m_stopTimer.stop();
    m_resultTimer.stop();
    m_bScanEndPending = true;
    m_bIsShow = false;
    m_bEraseNowClicked = false;
    m_bAllTaskFinished = false;
    m_bResultPresented = false;
    m_bLoadTaskPosted = false;
    m_bTreeAutoClicked = false;
    ScanIsOverFlag = false;
    ui->label_SizeCount->hide();
    m_nTreeRow = m_nFixedRowCount;
}

void ZmScanResultView::InitWhileFinish()
{
    FreeMemory();
    InitData();
    InitCenterData();
    m_pCurrentItem = nullptr;
    m_nRecordCount = 0;
    FreshTreeData(false);
    ui->btnEraseNow->SetCustomButtonEnable(false);
    ui->widget_6->show();
    ui->widget_6->setProgressBarTime(0);
    ui->pushButton_2->show();
}

void ZmScanResultView::InitCenterData()
{
    CGlobalData &data = Data();
    QMutexLocker locker(&data.ListMutex());
    data.m_obLSmsSession.clear();
    m_obLMsgAttachPhoto.clear();
    data.m_obLCallLogSession.clear();
    data.m_obAddressBookManager.m_obLContactInfo.clear();
    data.m_obAddressBookManager.m_obLLoadedContacts.clear();
    data.m_obLPhotoInfo.clear();
    data.m_obLNoteSession.clear();
    m_obLNoteAttachPhoto.clear();
    data.m_obLBookmark.clear();
    data.m_obLCalendarInfo.clear();
    data.m_obLSafariHistory.clear();
    data.m_obLSafariCache.clear();
    data.m_obLSafariCookie.clear();
    data.m_obLVoiceMemo.clear();
    data.m_obLWhatsApp.clear();
    data.m_obLViberSms.clear();
    data.m_obLLineSms.clear();
    data.m_obLKikSms.clear();
    m_obLKikAttachPhoto.clear();
    m_obLWhatsAppAttachPhoto.clear();
    m_obLKikApp.clear();
    m_obLLineApp.clear();
    m_obLViberApp.clear();
    // Every account goes with its conversations, and the loaded attachments of every category: a
    // load the next scan stops before it runs leaves nothing of this scan behind to be erased.
    data.m_obLWeChatAccount.clear();
    data.m_obLWeChatAttachment.clear();
    data.m_obLSmsAccessoryInfo.clear();
    data.m_obLNoteAttachment.clear();
    data.m_obLWhatsAppAttachment.clear();
    data.m_obLKikAttachment.clear();
}

void ZmScanResultView::ScanInit()
{
    m_nRecordCount = 0;
    TreeItemClicked(m_pCurrentItem, 0);
}

void ZmScanResultView::CheckDeleteScanOver()
{
    const bool loaded[] = {m_bPhotoFinished,     m_bMsgFinished,      m_bNoteFinished,          m_bCallHistoryFinished,
                           m_bCalendarFinished,  m_bBookmarkFinished, m_bSafariHistoryFinished, m_bVoiceMemoFinished,
                           m_bWeChatFinished,    m_bViberFinished,    m_bLineFinished,          m_bKikFinished,
                           m_bWhatsAppFinished};
    for (bool done : loaded) {
        if (!done) {
            return;
        }
    }
    m_bAllTaskFinished = true;
    emit SignalScanOver();
}

void ZmScanResultView::CheckPrivateScanOver()
{
    const bool loaded[] = {m_bPhotoFinished,        m_bMsgFinished,          m_bNoteFinished,
                           m_bCalendarFinished,     m_bCallHistoryFinished,  m_bWhatsAppFinished,
                           m_bSafariHistoryFinished, m_bSafariCookieFinished, m_bSafariCacheFinished,
                           m_bViberFinished,        m_bLineFinished,         m_bKikFinished,
                           m_bWeChatFinished};
    for (bool done : loaded) {
        if (!done) {
            return;
        }
    }
    qDebug() << "All Has Over";
    m_bAllTaskFinished = true;
    emit SignalScanOver();
}

namespace {

// A row key and the page it opens when its category has records. Keys are matched by their
// beginning, in table order, so a longer key comes before the shorter key it begins with.
struct PageRoute
{
    const char *prefix;
    bool (*hasRecords)(const ZmScanResultView &view);
    ZmScanResultView::DataType type;
};

const PageRoute kPageRoutes[] = {
    {"Message", [](const ZmScanResultView &) { return !Data().m_obLSmsSession.isEmpty(); },
     ZmScanResultView::eMessage},
    {"SMS Attachment", [](const ZmScanResultView &view) { return !view.m_obLMsgAttachPhoto.isEmpty(); },
     ZmScanResultView::eMessageAttachment},
    {"Photo & Video", [](const ZmScanResultView &) { return !Data().m_obLPhotoInfo.isEmpty(); },
     ZmScanResultView::ePhotoAndVideo},
    {"Call History", [](const ZmScanResultView &) { return !Data().m_obLCallLogSession.isEmpty(); },
     ZmScanResultView::eCallHistory},
    {"Contact",
     [](const ZmScanResultView &) { return !Data().m_obAddressBookManager.m_obLContactInfo.isEmpty(); },
     ZmScanResultView::eContact},
    {"Note", [](const ZmScanResultView &) { return !Data().m_obLNoteSession.isEmpty(); }, ZmScanResultView::eNote},
    {"Memo Attachment", [](const ZmScanResultView &view) { return !view.m_obLNoteAttachPhoto.isEmpty(); },
     ZmScanResultView::eNoteAttachment},
    {"Bookmark", [](const ZmScanResultView &) { return !Data().m_obLBookmark.isEmpty(); },
     ZmScanResultView::eBookmark},
    {"Safari History", [](const ZmScanResultView &) { return !Data().m_obLSafariHistory.isEmpty(); },
     ZmScanResultView::eSafariHistory},
    {"Calendar", [](const ZmScanResultView &) { return !Data().m_obLCalendarInfo.isEmpty(); },
     ZmScanResultView::eCalendar},
    {"Safari Cache", [](const ZmScanResultView &) { return !Data().m_obLSafariCache.isEmpty(); },
     ZmScanResultView::eSafariCache},
    {"Safari Cookie", [](const ZmScanResultView &) { return !Data().m_obLSafariCookie.isEmpty(); },
     ZmScanResultView::eSafariCookie},
    {"Voice Memo", [](const ZmScanResultView &) { return !Data().m_obLVoiceMemo.isEmpty(); },
     ZmScanResultView::eVoiceMemo},
    {"WhatsApp Attachment", [](const ZmScanResultView &view) { return !view.m_obLWhatsAppAttachPhoto.isEmpty(); },
     ZmScanResultView::eWhatsAppAttachment},
    {"WhatsApp", [](const ZmScanResultView &) { return !Data().m_obLWhatsApp.isEmpty(); },
     ZmScanResultView::eWhatsApp},
    // The loaded messages, not the converted conversations.
    {"Viber", [](const ZmScanResultView &) { return !Data().m_obLViberSms.isEmpty(); }, ZmScanResultView::eViber},
    {"LINE", [](const ZmScanResultView &) { return !Data().m_obLLineSms.isEmpty(); }, ZmScanResultView::eLine},
    {"Kik", [](const ZmScanResultView &) { return !Data().m_obLKikSms.isEmpty(); }, ZmScanResultView::eKik},
    {"MKik Attachment", [](const ZmScanResultView &view) { return !view.m_obLKikAttachPhoto.isEmpty(); },
     ZmScanResultView::eKikAttachment},
};

const char kWeChatAttachmentOfAccountPrefix[] = "WeChat Attachment-";
const char kWeChatAttachmentKey[] = "WeChat Attachment";
const char kWeChatOfAccountPrefix[] = "WeChat-";
const char kWeChatKey[] = "WeChat";

// The number that follows prefix in key; 0 when the rest is no number.
int NumberAfter(const QString &key, const char *prefix)
{
    return key.mid(int(qstrlen(prefix))).toInt();
}

bool IsOn(const CStrangeCheckbox *box)
{
    return box && box->checkState() != Qt::Unchecked;
}

} // namespace

void ZmScanResultView::TreeItemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    // A disabled row's category has not reported yet or has no records: its list may still be
    // written by the loader, so no page is built over it.
    if (!item || !m_bLoadTaskPosted || !(item->flags() & Qt::ItemIsEnabled)) {
        return;
    }
    SetTreeWidgetElseactItemSelectState(ui->treeWidget_Scan_Type, item, false);
    m_pCurrentItem = item;

    const QString key = item->text(3);
    CGlobalData &data = Data();
    QMutexLocker locker(&data.ListMutex());
    for (const PageRoute &route : kPageRoutes) {
        if (key.startsWith(QLatin1String(route.prefix))) {
            if (route.hasRecords(*this)) {
                locker.unlock();
                AddWidgetByType(route.type);
                return;
            }
        }
    }
    if (key.startsWith(QLatin1String(kWeChatAttachmentOfAccountPrefix))) {
        m_nWechatIndex = qint16(NumberAfter(key, kWeChatAttachmentOfAccountPrefix) - 1);
        const bool hasRecords = m_nWechatIndex >= 0 && m_nWechatIndex < m_obLWeChatAttachPhoto.size()
            && !m_obLWeChatAttachPhoto.at(m_nWechatIndex).obLPhotos.isEmpty();
        locker.unlock();
        if (hasRecords) {
            AddWidgetByType(eWeChatAttachmentOfAccount);
        }
        return;
    }
    if (key.startsWith(QLatin1String(kWeChatAttachmentKey))) {
        if (!m_obLWeChatAttachPhoto.isEmpty() && !m_obLWeChatAttachPhoto.first().obLPhotos.isEmpty()) {
            locker.unlock();
            AddWidgetByType(eWeChatAttachment);
            return;
        }
    }
    if (key.startsWith(QLatin1String(kWeChatOfAccountPrefix))) {
        m_nWechatIndex = qint16(NumberAfter(key, kWeChatOfAccountPrefix) - 2);
        locker.unlock();
        AddWidgetByType(eWeChatOfAccount);
        return;
    }
    if (key == QLatin1String(kWeChatKey) && !data.m_obLWeChatAccount.isEmpty()
        && !data.m_obLWeChatAccount.first().vSessions.isEmpty()) {
        locker.unlock();
        AddWidgetByType(eWeChat);
    }
}

void ZmScanResultView::SetTreeWidgetElseactItemSelectState(QTreeWidget *tree, QTreeWidgetItem *item,
                                                           const bool &selected)
{
    if (!tree) {
        return;
    }
    int count = 0;
    if (item) {
        const QString label = item->text(2);
        const int open = label.indexOf(QLatin1Char('('));
        const int close = label.indexOf(QLatin1Char(')'));
        count = label.mid(open + 1, close - open - 1).toInt();
    }
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem *other = tree->topLevelItem(row);
        if (other != item) {
            if (other->isSelected() != selected) {
                other->setSelected(selected);
            }
        } else if (count > 0) {
            other->setSelected(true);
        }
    }
}

void ZmScanResultView::PlacePage(QWidget *page)
{
    page->setGeometry(0, 0, ui->widget_2->width(), ui->widget_2->height());
    m_pViewLayout->addWidget(page);
}

namespace {

// Shows page, first creating it with make when it does not exist yet: placed by place, its report
// and the browser's category signal connected, then filled by fill, all before it is first shown.
template <class Page, class Make, class Place, class Wire, class Fill>
Page *OpenPage(Page *&page, Make make, Place place, Wire wire, Fill fill)
{
    if (!page) {
        page = make();
        place(page);
        wire(page);
        fill(page);
    }
    page->show();
    return page;
}

} // namespace

void ZmScanResultView::AddWidgetByType(DataType type)
{
    HideAllChildView();
    CGlobalData *data = CGlobalData::GetInstance();
    QWidget *pane = ui->widget_2;
    const int eraseType = m_nEraseType;
    auto place = [this](QWidget *page) { PlacePage(page); };
    auto loadStartData = [](auto *page) { page->LoadStartData(); };
    using Self = ZmScanResultView;

    switch (type) {
    case eMessage:
        OpenPage(
            m_pMessageView, [&] { return new MessageView(eraseType, &data->m_obLSmsSession, pane); }, place,
            [this](MessageView *page) {
                connect(page, &MessageView::checkCheckSignal, this, &Self::synchronizeMsgCheckSlot);
                connect(this, &Self::checkBoxChangeMessageSignal, page, &MessageView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eMessageAttachment:
        OpenPage(
            m_pMsgAttachmentView, [&] { return new PhotoView(eraseType, &m_obLMsgAttachPhoto, pane); }, place,
            [this](PhotoView *page) {
                connect(page, qOverload<int>(&PhotoView::checkCheckSignal), this,
                        &Self::synchronizeSMSAttachmentCheckSlot);
                connect(this, &Self::checkBoxChangeSMSAttachmentSignal, page,
                        qOverload<bool>(&PhotoView::receiveLeftCheckBoxState));
            },
            [this](PhotoView *page) { page->RefreshCheckBoxInit(IsOn(msgAttachmentBox)); });
        break;
    case ePhotoAndVideo:
        OpenPage(
            m_pImageShowWid, [&] { return new CImageShowWid(eraseType, &data->m_obLPhotoInfo, pane); }, place,
            [this](CImageShowWid *page) {
                connect(page, &CImageShowWid::SlotStateChanged, this, &Self::synchronizePhotoCheckSlot);
                connect(this, &Self::checkBoxChangePhotoSignal, page, &CImageShowWid::slotCheckBoxSelectAll);
            },
            [this](CImageShowWid *page) {
                page->RefreshCheckBoxInit(IsOn(photoBox));
                page->InitData();
            });
        break;
    case eCallHistory:
        OpenPage(
            m_pCallLogView, [&] { return new CallLogView(eraseType, &data->m_obLCallLogSession, pane); }, place,
            [this](CallLogView *page) {
                connect(page, &CallLogView::checkCheckSignal, this, &Self::synchronizeCallHistoryCheckSlot);
                connect(this, &Self::checkBoxChangeCallHistorySignal, page, &CallLogView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eCalendar:
        OpenPage(
            m_pCalendarView, [&] { return new CallendarView(eraseType, &data->m_obLCalendarInfo, pane); }, place,
            [this](CallendarView *page) {
                connect(page, &CallendarView::checkCheckSignal, this, &Self::synchronizeCalendarCheckSlot);
                connect(this, &Self::checkBoxChangeCalendarSignal, page, &CallendarView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eContact:
        OpenPage(
            m_pContactView,
            [&] { return new ContactView(eraseType, &data->m_obAddressBookManager.m_obLContactInfo, pane); }, place,
            [this](ContactView *page) {
                connect(page, &ContactView::checkCheckSignal, this, &Self::synchronizeContactCheckSlot);
                connect(this, &Self::checkBoxChangeContactSignal, page, &ContactView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eWhatsApp:
        OpenPage(
            m_pWhatsAppView, [&] { return new ZmOtherappView(3, eraseType, &data->m_obLWhatsApp, pane); }, place,
            [this](ZmOtherappView *page) {
                connect(page, &ZmOtherappView::checkCheckSignal, this, &Self::synchronizeWhatsAppCheckSlot);
                connect(this, &Self::checkBoxChangeWhatsAppSignal, page, &ZmOtherappView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eWhatsAppAttachment:
        OpenPage(
            m_pWhatsAppAttachmentView, [&] { return new PhotoView(eraseType, &m_obLWhatsAppAttachPhoto, pane); },
            place,
            [this](PhotoView *page) {
                connect(page, qOverload<int>(&PhotoView::checkCheckSignal), this,
                        &Self::synchronizeWhatsAppAttachmentCheckSlot);
                connect(this, &Self::checkBoxChangeWhatsAppAttachmentSignal, page,
                        qOverload<bool>(&PhotoView::receiveLeftCheckBoxState));
            },
            [this](PhotoView *page) { page->RefreshCheckBoxInit(IsOn(whatsAppAttachmentBox)); });
        break;
    case eNote:
        // The note records themselves, so the page's ticks are the flags the erase step reads.
        OpenPage(
            m_pNoteView, [&] { return new Note(eraseType, &data->m_obLNoteSession, pane); }, place,
            [this](Note *page) {
                connect(page, &Note::checkCheckSignal, this, &Self::synchronizeNotesCheckSlot);
                connect(this, &Self::checkBoxChangeNotesSignal, page, &Note::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eBookmark:
        OpenPage(
            m_pBookmarkView, [&] { return new BookMarkView(eraseType, &data->m_obLBookmark, pane); }, place,
            [this](BookMarkView *page) {
                connect(page, &BookMarkView::checkCheckSignal, this, &Self::synchronizeBookmarkCheckSlot);
                connect(this, &Self::checkBoxChangeBookmarkSignal, page, &BookMarkView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eSafariHistory:
        OpenPage(
            m_pSafariHistoryView, [&] { return new SafariHistory(eraseType, &data->m_obLSafariHistory, pane); },
            place,
            [this](SafariHistory *page) {
                connect(page, &SafariHistory::checkCheckSignal, this, &Self::synchronizeSafariHistoryCheckSlot);
                connect(this, &Self::checkBoxChangeSafariHistorySignal, page,
                        &SafariHistory::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eVoiceMemo:
        // A page made earlier shows the memos again when their number has changed since.
        if (m_pVoiceMemoView && m_pVoiceMemoView->DataIsChange()) {
            m_pVoiceMemoView->LoadChangedData();
        }
        OpenPage(
            m_pVoiceMemoView, [&] { return new VoiceMemos(eraseType, &data->m_obLVoiceMemo, pane); }, place,
            [this](VoiceMemos *page) {
                connect(page, &VoiceMemos::checkCheckSignal, this, &Self::synchronizeVoiceMemoCheckSlot);
                connect(this, &Self::checkBoxChangeVoiceMemoSignal, page, &VoiceMemos::receiveLeftCheckBoxState);
            },
            [](VoiceMemos *page) {
                page->ShowAllVoiceMemo();
                page->LoadChangedData();
            });
        break;
    case eWeChat: {
        const bool created = !m_pWechatView;
        OpenPage(
            m_pWechatView, [&] { return new ZmWechatView(eraseType, data->m_obLWeChatAccount, pane); }, place,
            [this](ZmWechatView *page) {
                connect(page, &ZmWechatView::checkCheckSignal, this, &Self::synchronizeWechatCheckSlot);
                connect(this, &Self::checkBoxChangeWechatSignal, page,
                        qOverload<bool>(&ZmWechatView::receiveLeftCheckBoxState));
            },
            loadStartData);
        // The new page takes the category box's state (while the scan runs, the box is only kept
        // checked).
        if (created) {
            SlotCheckBoxChangeWechat(IsOn(weChatBox));
        }
        break;
    }
    case eWeChatOfAccount:
        if (ZmWechatView *page = m_obLWechatView.value(m_nWechatIndex)) {
            if (m_obLUnfilledWechatView.removeOne(page)) {
                page->LoadStartData();
            }
            page->show();
        }
        break;
    case eWeChatAttachment:
        if (m_obLWeChatAttachPhoto.isEmpty()) {
            break;
        }
        OpenPage(
            m_pWechatAttachmentView,
            [&] { return new PhotoView(eraseType, &m_obLWeChatAttachPhoto.first().obLPhotos, pane); }, place,
            [this](PhotoView *page) {
                connect(page, qOverload<int>(&PhotoView::checkCheckSignal), this,
                        &Self::synchronizeWechatAttachmentCheckSlot);
                connect(this, &Self::checkBoxChangeWechatAttachmentSignal, page,
                        qOverload<bool>(&PhotoView::receiveLeftCheckBoxState));
            },
            [this](PhotoView *page) { page->RefreshCheckBoxInit(IsOn(weChatAttachmentBox)); });
        break;
    case eKik:
        OpenPage(
            m_pKikView, [&] { return new ZmOtherappView(0, eraseType, &m_obLKikApp, pane); }, place,
            [this](ZmOtherappView *page) {
                connect(page, &ZmOtherappView::checkCheckSignal, this, &Self::synchronizeKikCheckSlot);
                connect(this, &Self::checkBoxChangeKikSignal, page, &ZmOtherappView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eSafariCache:
        OpenPage(
            m_pSafariCacheView, [&] { return new SafariCache(eraseType, &data->m_obLSafariCache, pane); }, place,
            [this](SafariCache *page) {
                connect(page, &SafariCache::checkCheckSignal, this, &Self::synchronizeSafariCacheCheckSlot);
                connect(this, &Self::checkBoxChangeSafariCacheSignal, page, &SafariCache::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eSafariCookie:
        OpenPage(
            m_pSafariCookieView, [&] { return new SafariCookie(eraseType, &data->m_obLSafariCookie, pane); }, place,
            [this](SafariCookie *page) {
                connect(page, &SafariCookie::checkCheckSignal, this, &Self::synchronizeSafariCookieCheckSlot);
                connect(this, &Self::checkBoxChangeSafariCookieSignal, page,
                        &SafariCookie::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eNoteAttachment:
        OpenPage(
            m_pNoteAttachmentView, [&] { return new PhotoView(eraseType, &m_obLNoteAttachPhoto, pane); }, place,
            [this](PhotoView *page) {
                connect(page, qOverload<int>(&PhotoView::checkCheckSignal), this,
                        &Self::synchronizeNoteAttachmentCheckSlot);
                connect(this, &Self::checkBoxChangeNoteAttachmentSignal, page,
                        qOverload<bool>(&PhotoView::receiveLeftCheckBoxState));
            },
            [this](PhotoView *page) { page->RefreshCheckBoxInit(IsOn(noteAttachmentBox)); });
        break;
    case eViber:
        OpenPage(
            m_pViberView, [&] { return new ZmOtherappView(2, eraseType, &m_obLViberApp, pane); }, place,
            [this](ZmOtherappView *page) {
                connect(page, &ZmOtherappView::checkCheckSignal, this, &Self::synchronizeViberCheckSlot);
                connect(this, &Self::checkBoxChangeViberSignal, page, &ZmOtherappView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eLine:
        OpenPage(
            m_pLineView, [&] { return new ZmOtherappView(1, eraseType, &m_obLLineApp, pane); }, place,
            [this](ZmOtherappView *page) {
                connect(page, &ZmOtherappView::checkCheckSignal, this, &Self::synchronizeLineCheckSlot);
                connect(this, &Self::checkBoxChangeLineSignal, page, &ZmOtherappView::receiveLeftCheckBoxState);
            },
            loadStartData);
        break;
    case eKikAttachment:
        OpenPage(
            m_pKikAttachmentView, [&] { return new PhotoView(eraseType, &m_obLKikAttachPhoto, pane); }, place,
            [this](PhotoView *page) {
                connect(page, qOverload<int>(&PhotoView::checkCheckSignal), this,
                        &Self::synchronizeKikAttachmentCheckSlot);
                connect(this, &Self::checkBoxChangeKikAttachmentSignal, page,
                        qOverload<bool>(&PhotoView::receiveLeftCheckBoxState));
            },
            [this](PhotoView *page) { page->RefreshCheckBoxInit(IsOn(kikAttachmentBox)); });
        break;
    case eWeChatAttachmentOfAccount: {
        const int account = m_nWechatIndex;
        if (account < 1 || account > m_obLWechatAttachmentView.size() || account >= m_obLWeChatAttachPhoto.size()) {
            break;
        }
        OpenPage(
            m_obLWechatAttachmentView[account - 1],
            [&] { return new PhotoView(eraseType, &m_obLWeChatAttachPhoto[account].obLPhotos, account, pane); },
            place,
            [this](PhotoView *page) {
                connect(page, qOverload<int, int>(&PhotoView::checkCheckSignal), this,
                        &Self::synchronizeWechatAttachmentListCheckSlot);
                connect(this, &Self::checkBoxChangeWechatListAttachmentSignal, page,
                        qOverload<bool, int>(&PhotoView::receiveLeftCheckBoxState));
            },
            [this, account](PhotoView *page) {
                page->RefreshCheckBoxInit(IsOn(weChatAttachmentBoxList.value(account - 1)));
            });
        break;
    }
    }
}

void ZmScanResultView::HideAllChildView()
{
    const QList<QWidget *> pages{m_pMessageView,        m_pMsgAttachmentView,  m_pImageShowWid,
                                 m_pCallLogView,        m_pCalendarView,       m_pContactView,
                                 m_pWhatsAppView,       m_pWhatsAppAttachmentView, m_pNoteView,
                                 m_pBookmarkView,       m_pSafariHistoryView,  m_pVoiceMemoView,
                                 m_pWechatView,         m_pWechatAttachmentView, m_pKikView,
                                 m_pSafariCacheView,    m_pSafariCookieView,   m_pNoteAttachmentView,
                                 m_pViberView,          m_pLineView,           m_pKikAttachmentView,
                                 m_pScanningData};
    for (QWidget *page : pages) {
        if (page) {
            page->hide();
        }
    }
    for (ZmWechatView *page : qAsConst(m_obLWechatView)) {
        if (page) {
            page->hide();
        }
    }
    for (PhotoView *page : qAsConst(m_obLWechatAttachmentView)) {
        if (page) {
            page->hide();
        }
    }
}

void ZmScanResultView::NoBodyClickedTree()
{
    if (m_pCurrentItem) {
        return;
    }
    // The row is chosen now, so that reports queued behind this one do not change which row opens.
    m_pAutoOpenRow = GetTreeFirstEnableItem(ui->treeWidget_Scan_Type);
    m_bTreeAutoClicked = true;
    if (!m_pAutoOpenRow) {
        return;
    }
    QTreeWidgetItem *row = m_pAutoOpenRow;
    QMetaObject::invokeMethod(
        this,
        [this, row] {
            // A reset of the scan cleared the row, or a later scan chose its own.
            if (m_pAutoOpenRow != row) {
                return;
            }
            m_pAutoOpenRow = nullptr;
            // The user went to another feature: this page is reset when its feature is entered
            // again, and until then nothing of it opens.
            if (!IsCurrentModel()) {
                return;
            }
            OpenFirstRow(row);
        },
        Qt::QueuedConnection);
}

void ZmScanResultView::OpenFirstRow(QTreeWidgetItem *row)
{
    // A row the user opened meanwhile stays open.
    if (!row || m_pCurrentItem) {
        return;
    }
    TreeItemClicked(row, 0);
    row->setSelected(true);
}

QTreeWidgetItem *ZmScanResultView::GetTreeFirstEnableItem(QTreeWidget *tree) const
{
    if (!tree) {
        return nullptr;
    }
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = tree->topLevelItem(row);
        if (item->flags() & Qt::ItemIsEnabled) {
            return item;
        }
    }
    return nullptr;
}

namespace {

template <typename Record>
void WriteChecked(QList<Record> &records, bool checked)
{
    for (Record &record : records) {
        record.bIsChecked = checked;
    }
}

// The conversations' flags only; the single messages keep theirs.
void WriteChecked(WeChatAccount &account, bool checked)
{
    for (const QSharedPointer<WeChatSession> &session : qAsConst(account.vSessions)) {
        session->bIsChecked = checked;
    }
}

} // namespace

void ZmScanResultView::SetBoxFromClick(CStrangeCheckbox *box, bool checked)
{
    if (box) {
        box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    if (!checked) {
        ui->btnEraseNow->SetCustomButtonEnable(false);
    }
}

void ZmScanResultView::ClickCategory(CStrangeCheckbox *box, bool checked, const std::function<void()> &writeFlags,
                                     BoxSignal signal)
{
    if (!ScanIsOverFlag) {
        return;
    }
    SetBoxFromClick(box, checked);
    if (writeFlags) {
        QMutexLocker locker(&CGlobalData::GetInstance()->ListMutex());
        writeFlags();
    }
    CheckEraseBtnIsSetDisabled();
    emit(this->*signal)(checked);
}

void ZmScanResultView::SlotCheckBoxChangeMessage(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(msgBox, checked, [data, checked] { WriteChecked(data->m_obLSmsSession, checked); },
                  &ZmScanResultView::checkBoxChangeMessageSignal);
}

void ZmScanResultView::SlotCheckBoxChangeContact(bool checked)
{
    // No record of this category carries a selection: the box alone decides for the erase step.
    ClickCategory(contactBox, checked, nullptr, &ZmScanResultView::checkBoxChangeContactSignal);
}

void ZmScanResultView::SlotCheckBoxChangeCalendar(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(callendarBox, checked, [data, checked] { WriteChecked(data->m_obLCalendarInfo, checked); },
                  &ZmScanResultView::checkBoxChangeCalendarSignal);
}

void ZmScanResultView::SlotCheckBoxChangeCallHistory(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(callLogBox, checked, [data, checked] { WriteChecked(data->m_obLCallLogSession, checked); },
                  &ZmScanResultView::checkBoxChangeCallHistorySignal);
}

void ZmScanResultView::SlotCheckBoxChangeNotes(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(noteBox, checked, [data, checked] { WriteChecked(data->m_obLNoteSession, checked); },
                  &ZmScanResultView::checkBoxChangeNotesSignal);
}

void ZmScanResultView::SlotCheckBoxChangeSafariHistory(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(safariHistoryBox, checked, [data, checked] { WriteChecked(data->m_obLSafariHistory, checked); },
                  &ZmScanResultView::checkBoxChangeSafariHistorySignal);
}

void ZmScanResultView::SlotCheckBoxChangeBookmark(bool checked)
{
    // No record of this category carries a selection: the box alone decides for the erase step.
    ClickCategory(bookMarkBox, checked, nullptr, &ZmScanResultView::checkBoxChangeBookmarkSignal);
}

void ZmScanResultView::SlotCheckBoxChangePhoto(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(photoBox, checked, [data, checked] { WriteChecked(data->m_obLPhotoInfo, checked); },
                  &ZmScanResultView::checkBoxChangePhotoSignal);
}

void ZmScanResultView::SlotCheckBoxChangeVoiceMemo(bool checked)
{
    // No record of this category carries a selection: the box alone decides for the erase step.
    ClickCategory(voiceMemosBox, checked, nullptr, &ZmScanResultView::checkBoxChangeVoiceMemoSignal);
}

void ZmScanResultView::SlotCheckBoxChangeKik(bool checked)
{
    ClickCategory(kikBox, checked, [this, checked] { WriteChecked(m_obLKikApp, checked); },
                  &ZmScanResultView::checkBoxChangeKikSignal);
}

void ZmScanResultView::SlotCheckBoxChangeViber(bool checked)
{
    ClickCategory(viberBox, checked, [this, checked] { WriteChecked(m_obLViberApp, checked); },
                  &ZmScanResultView::checkBoxChangeViberSignal);
}

void ZmScanResultView::SlotCheckBoxChangeLine(bool checked)
{
    ClickCategory(lineBox, checked, [this, checked] { WriteChecked(m_obLLineApp, checked); },
                  &ZmScanResultView::checkBoxChangeLineSignal);
}

void ZmScanResultView::SlotCheckBoxChangeWhatsApp(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(whatsAppBox, checked, [data, checked] { WriteChecked(data->m_obLWhatsApp, checked); },
                  &ZmScanResultView::checkBoxChangeWhatsAppSignal);
}

void ZmScanResultView::SlotCheckBoxChangeSafariCookie(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(safariCookieBox, checked, [data, checked] { WriteChecked(data->m_obLSafariCookie, checked); },
                  &ZmScanResultView::checkBoxChangeSafariCookieSignal);
}

void ZmScanResultView::SlotCheckBoxChangeSafariCache(bool checked)
{
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(safariCacheBox, checked, [data, checked] { WriteChecked(data->m_obLSafariCache, checked); },
                  &ZmScanResultView::checkBoxChangeSafariCacheSignal);
}

void ZmScanResultView::SlotCheckBoxChangeMsgAttachment(bool checked)
{
    ClickCategory(msgAttachmentBox, checked, [this, checked] { WriteChecked(m_obLMsgAttachPhoto, checked); },
                  &ZmScanResultView::checkBoxChangeSMSAttachmentSignal);
}

void ZmScanResultView::SlotCheckBoxChangeNoteAttachment(bool checked)
{
    ClickCategory(noteAttachmentBox, checked, [this, checked] { WriteChecked(m_obLNoteAttachPhoto, checked); },
                  &ZmScanResultView::checkBoxChangeNoteAttachmentSignal);
}

void ZmScanResultView::SlotCheckBoxChangeKikAttachment(bool checked)
{
    ClickCategory(kikAttachmentBox, checked, [this, checked] { WriteChecked(m_obLKikAttachPhoto, checked); },
                  &ZmScanResultView::checkBoxChangeKikAttachmentSignal);
}

void ZmScanResultView::SlotCheckBoxChangeWhatsAppAttachment(bool checked)
{
    ClickCategory(whatsAppAttachmentBox, checked, [this, checked] { WriteChecked(m_obLWhatsAppAttachPhoto, checked); },
                  &ZmScanResultView::checkBoxChangeWhatsAppAttachmentSignal);
}

void ZmScanResultView::SlotCheckBoxChangeWechat(bool checked)
{
    if (!ScanIsOverFlag) {
        if (weChatBox) {
            weChatBox->setCheckState(Qt::Checked);
        }
        return;
    }
    CGlobalData *data = CGlobalData::GetInstance();
    ClickCategory(weChatBox, checked,
                  [data, checked] {
                      if (!data->m_obLWeChatAccount.isEmpty()) {
                          WriteChecked(data->m_obLWeChatAccount[0], checked);
                      }
                  },
                  &ZmScanResultView::checkBoxChangeWechatSignal);
}

void ZmScanResultView::SlotCheckBoxChangeWechatAttachment(bool checked)
{
    if (!ScanIsOverFlag) {
        if (weChatAttachmentBox) {
            weChatAttachmentBox->setCheckState(Qt::Checked);
        }
        return;
    }
    ClickCategory(weChatAttachmentBox, checked,
                  [this, checked] {
                      if (!m_obLWeChatAttachPhoto.isEmpty()) {
                          WriteChecked(m_obLWeChatAttachPhoto[0].obLPhotos, checked);
                      }
                  },
                  &ZmScanResultView::checkBoxChangeWechatAttachmentSignal);
}

void ZmScanResultView::SlotCheckBoxChangeWechatList(CStrangeCheckbox *box, bool checked)
{
    const int position = weChatBoxList.indexOf(box);
    if (position < 0) {
        return;
    }
    const int account = position + 1;
    CGlobalData *data = CGlobalData::GetInstance();
    QMutexLocker locker(&data->ListMutex());
    if (account >= data->m_obLWeChatAccount.size()) {
        return;
    }
    if (!ScanIsOverFlag) {
        box->setCheckState(Qt::Checked);
        return;
    }
    SetBoxFromClick(box, checked);
    WriteChecked(data->m_obLWeChatAccount[account], checked);
    locker.unlock();
    CheckEraseBtnIsSetDisabled();
    emit checkBoxChangeWechatListSignal(checked, account);
}

void ZmScanResultView::SlotCheckBoxChangeWechatAttachmentList(CStrangeCheckbox *box, bool checked)
{
    const int position = weChatAttachmentBoxList.indexOf(box);
    if (position < 0) {
        return;
    }
    if (!ScanIsOverFlag) {
        box->setCheckState(Qt::Checked);
        return;
    }
    const int account = position + 1;
    SetBoxFromClick(box, checked);
    if (account < m_obLWeChatAttachPhoto.size()) {
        WriteChecked(m_obLWeChatAttachPhoto[account].obLPhotos, checked);
    }
    CheckEraseBtnIsSetDisabled();
    emit checkBoxChangeWechatListAttachmentSignal(checked, account);
}

void ZmScanResultView::ReportCategory(CStrangeCheckbox *box, int check)
{
    if (box) {
        switch (check) {
        case Qt::Unchecked:
            box->setCheckState(Qt::Unchecked);
            ui->btnEraseNow->SetCustomButtonEnable(false);
            break;
        case Qt::PartiallyChecked:
            box->setCheckState(Qt::PartiallyChecked);
            break;
        case Qt::Checked:
            box->setCheckState(Qt::Checked);
            break;
        default:
            break;
        }
    }
    CheckEraseBtnIsSetDisabled();
}

void ZmScanResultView::synchronizeMsgCheckSlot(int check)
{
    ReportCategory(msgBox, check);
}

void ZmScanResultView::synchronizeContactCheckSlot(int check)
{
    ReportCategory(contactBox, check);
}

void ZmScanResultView::synchronizeCalendarCheckSlot(int check)
{
    ReportCategory(callendarBox, check);
}

void ZmScanResultView::synchronizeCallHistoryCheckSlot(int check)
{
    ReportCategory(callLogBox, check);
}

void ZmScanResultView::synchronizeNotesCheckSlot(int check)
{
    ReportCategory(noteBox, check);
}

void ZmScanResultView::synchronizeSafariHistoryCheckSlot(int check)
{
    ReportCategory(safariHistoryBox, check);
}

void ZmScanResultView::synchronizeBookmarkCheckSlot(int check)
{
    ReportCategory(bookMarkBox, check);
}

void ZmScanResultView::synchronizePhotoCheckSlot(int check)
{
    ReportCategory(photoBox, check);
}

void ZmScanResultView::synchronizeVoiceMemoCheckSlot(int check)
{
    ReportCategory(voiceMemosBox, check);
}

void ZmScanResultView::synchronizeSafariCacheCheckSlot(int check)
{
    ReportCategory(safariCacheBox, check);
}

void ZmScanResultView::synchronizeSafariCookieCheckSlot(int check)
{
    ReportCategory(safariCookieBox, check);
}

void ZmScanResultView::synchronizeSMSAttachmentCheckSlot(int check)
{
    ReportCategory(msgAttachmentBox, check);
}

void ZmScanResultView::synchronizeNoteAttachmentCheckSlot(int check)
{
    ReportCategory(noteAttachmentBox, check);
}

void ZmScanResultView::synchronizeWhatsAppCheckSlot(int check)
{
    ReportCategory(whatsAppBox, check);
}

void ZmScanResultView::synchronizeWhatsAppAttachmentCheckSlot(int check)
{
    ReportCategory(whatsAppAttachmentBox, check);
}

void ZmScanResultView::synchronizeViberCheckSlot(int check)
{
    ReportCategory(viberBox, check);
}

void ZmScanResultView::synchronizeLineCheckSlot(int check)
{
    ReportCategory(lineBox, check);
}

void ZmScanResultView::synchronizeKikCheckSlot(int check)
{
    ReportCategory(kikBox, check);
}

void ZmScanResultView::synchronizeKikAttachmentCheckSlot(int check)
{
    ReportCategory(kikAttachmentBox, check);
}

void ZmScanResultView::synchronizeWechatAttachmentCheckSlot(int check)
{
    ReportCategory(weChatAttachmentBox, check);
}

void ZmScanResultView::synchronizeWechatCheckSlot(int check, int indexID)
{
    if (indexID != 0) {
        return;
    }
    ReportCategory(weChatBox, check);
}

void ZmScanResultView::synchronizeWechatListCheckSlot(int check, int indexID)
{
    if (indexID < 1 || indexID > weChatBoxList.size()) {
        return;
    }
    ReportCategory(weChatBoxList.at(indexID - 1), check);
}

void ZmScanResultView::synchronizeWechatAttachmentListCheckSlot(int check, int indexID)
{
    if (indexID < 1 || indexID > weChatAttachmentBoxList.size()) {
        return;
    }
    ReportCategory(weChatAttachmentBoxList.at(indexID - 1), check);
}

void ZmScanResultView::CheckEraseBtnIsSetDisabled()
{
    // While the loads run the boxes follow the reports alone; once the result is shown (after the
    // last load or a stop) they follow the user, and a box ticked again turns Erase Now back on.
    if (!m_bResultPresented) {
        return;
    }
    QList<CStrangeCheckbox *> boxes;
    if (m_nEraseType == 0) {
        boxes = {msgBox,   contactBox,    callendarBox, callLogBox, noteBox,  safariHistoryBox, bookMarkBox,
                 photoBox, voiceMemosBox, whatsAppBox,  kikBox,     viberBox, lineBox,          weChatBox};
        boxes += weChatBoxList;
    } else {
        boxes = {msgBox,      msgAttachmentBox, callendarBox,      callLogBox,  safariCookieBox,
                 safariCacheBox, safariHistoryBox, photoBox,       noteBox,     noteAttachmentBox,
                 whatsAppBox, whatsAppAttachmentBox, kikBox,       kikAttachmentBox, viberBox,
                 lineBox,     weChatBox};
        boxes += weChatBoxList;
        boxes << weChatAttachmentBox;
        boxes += weChatAttachmentBoxList;
    }
    for (CStrangeCheckbox *box : qAsConst(boxes)) {
        if (box && box->checkState() != Qt::Unchecked) {
            ui->btnEraseNow->SetCustomButtonEnable(true);
            return;
        }
    }
}

void ZmScanResultView::ShowDevTaskInitEnd(int type, int nParam)
{
    if (!IsCurrentModel() || (m_nModelIndex != eEraseDeletedDataModel && m_nModelIndex != eErasePrivateDataModel)) {
        return;
    }
    qDebug() << "--------type:" << type << "-----nParam:" << nParam;
    if (type == 25) {
        SetTabsEnabled(false);
        CController *controller = CController::GetInstance();
        if (m_nModelIndex == eEraseDeletedDataModel) {
            controller->PostLoadSMSDataTask();
            controller->PostLoadCallendarDataTask();
            controller->PostLoadCallLogDataTask();
            controller->PostLoadNoteDataTask();
            controller->PostLoadSafariHistoryDataTask();
            controller->PostLoadBookMarkDataTask();
            controller->PostLoadPhotoAndVideoDataTask();
            controller->PostLoadVoiceMemosDataTask();
            controller->PostLoadWhatsAppDataTask(ERASE_TYPE_DELETED);
            controller->PostLoadViberDataTask(ERASE_TYPE_DELETED);
            controller->PostLoadLineDataTask(ERASE_TYPE_DELETED);
            controller->PostLoadKikDataTask(ERASE_TYPE_DELETED);
            controller->PostLoadWeChatDataTask(ERASE_TYPE_DELETED);
            m_nEraseType = 0;
        } else {
            controller->PostLoadSMSDataTask();
            controller->PostLoadCallendarDataTask();
            controller->PostLoadPhotoAndVideoDataTask();
            controller->PostLoadNoteDataTask();
            controller->PostLoadCallLogDataTask();
            controller->PostLoadWhatsAppDataTask(ERASE_TYPE_EXISTING);
            controller->PostLoadSafariHistoryDataTask();
            controller->PostLoadSafariCookieDataTask();
            controller->PostLoadSafariCacheDataTask();
            controller->PostLoadViberDataTask(ERASE_TYPE_EXISTING);
            controller->PostLoadLineDataTask(ERASE_TYPE_EXISTING);
            controller->PostLoadKikDataTask(ERASE_TYPE_EXISTING);
            controller->PostLoadWeChatDataTask(ERASE_TYPE_EXISTING);
            m_nEraseType = 1;
        }
        m_bLoadTaskPosted = true;
        // A scan of this feature runs now: the other feature's result, left shown behind the leave
        // question, must not let the boxes take clicks while the categories report.
        ScanIsOverFlag = false;
    } else if (type == 29) {
        SetTabsEnabled(true);
        emit SignalSwitchPage(0);
        // 1003: the user cancelled the backup.
        if (nParam != 1003) {
            ShowAnalysisFailure(nParam, this);
        }
    } else {
        emit signalUpdateBackupProcess(nParam);
    }
}

void ZmScanResultView::ShowAnalysisFailure(int code, QWidget *parent)
{
    QString text;
    switch (code) {
    case -40:
        text = tr("Your iDevice doesn't have enough storage to process data. Please free up your device space and "
                  "try it again. (Error code: %1)");
        break;
    case -38:
        text = tr("It failed to analyze your device. Please set up your iDevice first. Make sure you can access the "
                  "Home screen and try it again. (Error code: %1)");
        break;
    case -36:
        text = tr("Your PC doesn't have enough storage for data processing. Please free up space in the disk which "
                  "has the most available space and try it again. (Error code: %1)");
        break;
    case -35:
        text = tr("Orlix Pro could not erase your device because it's locked with a passcode. You must enter your "
                  "passcode on the device before it can be erased. (Error code: %1)");
        break;
    case -19:
        text = tr("Please unlock your device and tap \"Trust\" from the pop-up alert on your device before you "
                  "continue. (Error code: %1)");
        break;
    case 1022:
        text = tr("Data erasing failed for unknown reason. Please restart the program and try it again. (Error "
                  "code: %1)");
        break;
    default:
        text = tr("There may be unknown error with your iTunes. Please uninstall and reinstall iTunes to fix. Make "
                  "sure you have the latest version of iTunes and try it again. (Error code: %1)");
        break;
    }
    // Gone once it is closed, so a page that fails often keeps no boxes.
    ZmMessageBox box(QString(), tr("Data Analysis Failed"), ZmMessageBox::eOK, parent);
    box.changeText(text.arg(code));
    box.exec();
}

void ZmScanResultView::slotUpdateBackupProcess(int value)
{
    ui->widget_6->setProgressBarTime(value >= 100 ? 99 : value);
}

void ZmScanResultView::slotAllTaskEnd()
{
    if (!m_bScanEndPending) {
        return;
    }
    m_bScanEndPending = false;
    if (!IsCurrentModel()) {
        if (m_bAllTaskFinished) {
            SetTabsEnabled(true);
        }
        return;
    }
    qDebug() << "load data End!";
    {
        CGlobalData &data = Data();
        QMutexLocker locker(&data.ListMutex());
        MessageCopy() = data.m_obLSmsSession;
    }
    ScanIsOverFlag = true;
    // Late reports and repaints run during the wait; a reset meanwhile stops it.
    m_resultTimer.start();
}

void ZmScanResultView::PresentResult()
{
    m_bResultPresented = true;
    FreshTreeData(true);
    ui->btnBack->SetCustomButtonEnable(true);
    ui->btnEraseNow->SetCustomButtonEnable(m_nRecordCount > 0);
    // A scan that found nothing says so with its 0.
    ui->label_SizeCount->setText(QString::number(m_nRecordCount));
    ui->label_SizeCount->show();
    ui->labelInfo_4->setText(tr("records detected."));
    ui->pushButton_2->hide();
    ui->widget_6->hide();
    ui->widget_6->setProgressBarTime(0);
    ui->widget_6->stopTimer();
    if (m_pScanningData) {
        m_pScanningData->Stop();
    }
    if (m_nRecordCount == 0) {
        HideAllChildView();
        if (m_pScanningData) {
            m_pScanningData->SetImage(m_strImagePath + QStringLiteral("erase_scanning_no_data.png"), 1);
            m_pScanningData->show();
        }
    }
    // The device picture is the still "device_mini.png" from the start; it stays.
    ScanInit();
    // Every load has reported or was stopped: no work of this scan runs any more.
    SetTabsEnabled(true);
}

