/*
 * Runs the scan result browser of the deleted-data and private-data features: a tree of record
 * kinds, a right pane holding the scanning panel, and a bar with Stop, Back and Erase Now. The
 * constructor builds state in a fixed order (InitData, InitCtrl, the kind tree, then the task
 * connections) because later steps use what earlier ones create. Each load task reports through a
 * CTaskCallback signal wired to its own finishing slot for the mode, and two single-shot timers
 * pace the stop check and the presentation of results. Showing and hiding the page reset or keep
 * that state depending on whether Erase Now was clicked.
 */
#include "ZmScanResultView.h"
#include "ui_ZmScanResultView.h"

#include "CommonControl/StopButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/ResultBrowser/ScanningData.h"
#include "Controller/TaskCallback.h"
#include "DeviceConnect/DeviceDialog.h"
#include "Global_Class/AppGlobals.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMovie>

ZmScanResultView::ZmScanResultView(int eraseType, ModelIndex modelIndex, QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::ZmScanResultView)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    // m_bScanEndPending, m_bLoadTaskPosted and m_bTreeAutoClicked are set only here, so a later
    // InitData leaves them as they are.
    m_bScanEndPending = true;
    m_bEraseNowClicked = false;
    m_bAllTaskFinished = false;
    m_bLoadTaskPosted = false;
    m_bTreeAutoClicked = false;
    ui->label_SizeCount->hide();
    // InitData must run before InitCtrl, because it creates m_pViewLayout, which
    // CreateScanningPanel adds the panel to.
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

    // Only erase types 0 and 1 set up the tree's kinds, and type 1 also sets the heading; any
    // other value sets up neither.
    if (m_nEraseType == 0) {
        InitDeleteFileTypeCtrl();
    } else if (m_nEraseType == 1) {
        InitPrivateFileTypeCtrl();
        ui->label_Scan_Type->setText(tr("Private Data"));
    }
    ui->treeWidget_Scan_Type->setStyleSheet(QStringLiteral("QTreeView::item{margin:10px;}"));
    FreshTreeData(false);

    // Only these two models get backup progress; UniqueConnection keeps a repeated connect of the
    // same pair from doubling the calls.
    if (m_nModelIndex == eEraseDeletedDataModel || m_nModelIndex == eErasePrivateDataModel) {
        connect(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData, this,
                &ZmScanResultView::ShowDevTaskInitEnd, Qt::UniqueConnection);
        connect(this, &ZmScanResultView::signalUpdateBackupProcess, this, &ZmScanResultView::slotUpdateBackupProcess,
                Qt::UniqueConnection);
    }
    // Needs m_nModelIndex, assigned above, because it chooses which load table is connected.
    InitLoadConnections();
    connect(this, &ZmScanResultView::SignalScanOver, this, &ZmScanResultView::slotAllTaskEnd);

    // SetStopWaitInterval and SetResultWaitInterval change these 15 s and 1 s waits.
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
    // Pairs a no-argument callback signal with the slot that handles that kind's load, so each
    // mode's wiring is one table.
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
    // Each table has 13 pairs: the deleted mode has bookmarks and voice memos, and the private
    // mode has Safari cookies and cache instead. Other models connect no load signal. The
    // connections are made once, from the constructor, so a later InitData reuses them.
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
    // ScanIsOverFlag is cleared along with the finish flags, so a new scan is not taken as already
    // over.
    ScanIsOverFlag = false;

    m_nRecordCount = 0;
    m_nProgress = 0;
    m_pCurrentItem = nullptr;

    ForgetPages();
    // The three WeChat lists are emptied and m_nWechatIndex goes back to 0 for the next scan.
    m_obLWeChatAttachPhoto.clear();
    m_obLWeChatLinks.clear();
    weChatAttachmentBoxList.clear();

    m_nWechatIndex = 0;

    ui->widget_2->setFont(gSkin.GetFontStyle(CSkin::eFont17));
    // The layout is made only on the first call: widget_2 takes one layout, and later calls keep
    // it with whatever it holds.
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
    ui->pushButton_2->SetCustomButtonTextPos(StopButtonTextRect());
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
    // Two 20-pixel box columns and a 110-pixel third column; with the header hidden, only these
    // widths set the tree's layout.
    tree->setColumnWidth(0, 20);
    tree->setColumnWidth(1, 20);
    tree->setColumnWidth(2, 110);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setFocusPolicy(Qt::NoFocus);
    tree->setRootIsDecorated(false);
    // The same palette object is reused: the tree receives its copy before WindowText changes, so
    // only the kind label takes the slate window text.
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Inactive, QPalette::Text, gSkin.GetColorStyle(CSkin::eColorSlate));
    palette.setColor(QPalette::Highlight, QColor(229, 242, 255));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    tree->setPalette(palette);
    palette.setColor(QPalette::WindowText, gSkin.GetColorStyle(CSkin::eColorSlate));
    ui->label_Scan_Type->setPalette(palette);

    // Needs m_pViewLayout from InitData and m_strImagePath, set above.
    CreateScanningPanel();

    m_pDeviceMovie = new QMovie(m_strImagePath + QStringLiteral("device_mini.png"), QByteArray(), ui->labelImageMini_2);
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
    // Sized to widget_2 before it joins the layout, so it fills the pane at once; mode 1 hides its
    // title and text while scanning.
    m_pScanningData->setGeometry(ui->widget_2->rect());
    m_pViewLayout->addWidget(m_pScanningData);
    m_pScanningData->Start(m_strImagePath + QStringLiteral("erase_scanning_data.gif"), 1);
}

void ZmScanResultView::InitShowEventData()
{
    m_bIsShow = true;
    m_bEraseNowClicked = false;
    // A panel dropped while the page was away is built again and shown; an existing one is left as
    // it is.
    if (!m_pScanningData) {
        CreateScanningPanel();
        m_pScanningData->show();
    }
}

void ZmScanResultView::InitHideEventData()
{
    m_bIsShow = false;
    // Leaving for the erase step keeps the scan state and the tab lock; only the panel is hidden.
    if (m_bEraseNowClicked) {
        if (m_pScanningData) {
            m_pScanningData->hide();
        }
        return;
    }
    // Any other leave drops the scan state and unlocks this feature's tabs.
    InitWhileLeave();
    MainView::SetTabsLocked(m_nModelIndex, false);
}

bool ZmScanResultView::AskYes(const QString &text, const QString &title, bool warningIcon, QWidget *stopButton)
{
    // A Yes/No question; the method returns true only for Yes.
    ZmMessageBox box(text, title, ZmMessageBox::eYes | ZmMessageBox::eNo, this);
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    if (warningIcon) {
        box.setIcon(QStringLiteral("tip_warning.png"));
    }
    // The scan may end, or the device leave, while the question is open: the answer is then void.
    return DeviceDialog::ExecStopQuestion(box, this, stopButton) && box.GetClickedBtn() == ZmMessageBox::eYes;
}
