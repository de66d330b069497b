/*
 * Drives the analysis page: two animations, a progress panel and a Stop button. The constructor
 * prepares a single-shot return timer before building the controls. StartGfi restarts everything
 * for a new analysis, and slotUpdateBackupProcess moves the bar. A confirmed Stop swaps the
 * panel's animation, shows a cancelling message, hides Stop, cancels the backup task and starts
 * the timer. When the timer fires, SlotReturnHome unlocks the tabs and asks for page 0, but only
 * while the page is visible; showing or hiding the page drops a pending return and resets the bar.
 */
#include "ScanAnalyzeView.h"
#include "ui_ScanAnalyzeView.h"

#include "CommonControl/ShownMovie.h"
#include "CommonControl/StopButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "Controller/Controller.h"
#include "Controller/CtrlDefine.h"
#include "DeviceConnect/DeviceDialog.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QMovie>

ScanAnalyzeView::ScanAnalyzeView(ModelIndex index, QWidget *parent)
    : CCustomWidget(parent)
    , m_nModelIndex(index)
    , ui(new Ui::ScanAnalyzeView)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    // Single-shot, so one confirmed Stop leads to at most one return.
    m_returnTimer.setSingleShot(true);
    m_returnTimer.setInterval(kReturnDelayMs);
    connect(&m_returnTimer, &QTimer::timeout, this, &ScanAnalyzeView::SlotReturnHome);
    InitCtrl();
    InitView();
    // The fragments feature shows no next step on this page.
    if (m_nModelIndex == eEraseFragmentDataModel) {
        ui->labelNotePng->hide();
        ui->labelFootLine->hide();
    }
}

ScanAnalyzeView::~ScanAnalyzeView()
{
    // Each movie is stopped before it is deleted and its pointer is cleared; the labels that
    // parent them are destroyed later with the widget.
    for (QMovie **movie : {&m_pAnalyzingMovie, &m_pDeviceMovie}) {
        if (*movie) {
            (*movie)->stop();
            delete *movie;
            *movie = nullptr;
        }
    }
}

void ScanAnalyzeView::InitCtrl()
{
    const QString images = gSkin.GetImagePath();
    m_pAnalyzingMovie = new QMovie(images + QStringLiteral("erase_analyzing.gif"), QByteArray(), ui->labelImageMax_2);
    ui->labelImageMax_2->setScaledContents(true);
    ui->labelImageMax_2->setMovie(m_pAnalyzingMovie);
    ShownMovie::Play(ui->labelImageMax_2, m_pAnalyzingMovie);
    m_pDeviceMovie = new QMovie(images + QStringLiteral("device_mini.png"), QByteArray(), ui->labelImageMini_2);
    ui->labelImageMini_2->setMovie(m_pDeviceMovie);
    ShownMovie::Play(ui->labelImageMini_2, m_pDeviceMovie);

    const QColor white(255, 255, 255, 255);
    ui->pushButton_2->SetCustomButtonBkFileName(QStringLiteral("stop_button_normal.png"),
                                                QStringLiteral("stop_button_hover.png"),
                                                QStringLiteral("stop_button_pressing.png"), QString(), QString());
    ui->pushButton_2->SetCustomButtonTextColor(white, white, white, white, white);
    ui->pushButton_2->SetCustomButtonTextPos(StopButtonTextRect(21));
    // The bar starts at 1, the same value StartGfi, SlotReturnHome and hiding the page leave it
    // at.
    ui->widget_3->setProgressBarTime(1);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &ScanAnalyzeView::OnClickedAnalyzeStopBtn);
}

void ScanAnalyzeView::InitView()
{
    ui->labelInfo_2->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->pushButton_2->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->labelNoteText->setFont(gSkin.GetFontStyle(CSkin::eFont15));
    ui->labelNotePng->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("/next_process.png")));
    ui->labelNoteText->adjustSize();
}

void ScanAnalyzeView::StartGfi()
{
    ShownMovie::Play(ui->labelImageMax_2, m_pAnalyzingMovie);
    ShownMovie::Play(ui->labelImageMini_2, m_pDeviceMovie);
    ui->widget_3->initData();
    ui->widget_3->setGif(gSkin.GetImagePath() + QStringLiteral("/cacheCleanProcess_500_8.gif"));
    ui->widget_3->setProgressBarTime(1);
}

void ScanAnalyzeView::SetNextStepText(QString text)
{
    ui->labelNoteText->setText(text);
}

void ScanAnalyzeView::slotUpdateBackupProcess(int n)
{
    // Capped so backup progress never shows a full bar: 100 shows as 99 and 42 stays 42.
    ui->widget_3->setProgressBarTime(qMin(n, 99));
}

void ScanAnalyzeView::OnClickedAnalyzeStopBtn()
{
    ZmMessageBox box(tr("If you stop analyzing, no data can be scanned. Are you sure you want to stop?"), QString(),
                     ZmMessageBox::eYes | ZmMessageBox::eNo, this);
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    // The analysis may end while the question is open: its result stays, there is nothing to stop.
    if (!DeviceDialog::ExecOnPage(box, this) || box.GetClickedBtn() != ZmMessageBox::eYes) {
        return;
    }
    // The panel changes to a different animation while the cancel runs.
    ui->widget_3->SetResatrtGif(gSkin.GetImagePath() + QStringLiteral("cache_clean_processBar.gif"));
    ui->labelInfo_2->setText(tr("Cancelling, please wait a moment ..."));
    // Hidden so the backup cannot be cancelled twice; InitHideEventData shows it again.
    ui->pushButton_2->hide();
    CController::GetInstance()->CancelTask(TASK_TYPE_BACKUP);
    m_returnTimer.start();
}

void ScanAnalyzeView::SlotReturnHome()
{
    // A page that is no longer shown moves nobody.
    if (!isVisible()) {
        return;
    }
    MainView::SetTabsLocked(m_nModelIndex, false);
    ui->widget_3->setProgressBarTime(1);
    emit SignalSwitchPage(0);
}

void ScanAnalyzeView::InitShowEventData()
{
    // A new scan shows the page: the return of an earlier Stop must not send it home.
    m_returnTimer.stop();
    // A freshly shown page starts with an empty bar.
    ui->widget_3->setProgressBarTime(0);
}

void ScanAnalyzeView::InitHideEventData()
{
    // The return after a Stop only moves a user still on this page.
    m_returnTimer.stop();
    ui->widget_3->setProgressBarTime(1);
    // Restores what a confirmed Stop changed, so the next analysis opens with the loading text and
    // a Stop button.
    ui->labelInfo_2->setText(tr("Loading data, please wait..."));
    ui->pushButton_2->show();
}
