/*
 * Drives the fill step of the deleted-data and private-data erases. Fill notices from the task
 * callback reach SlotEraseConducting. It ignores them unless this page is current and not stopped.
 * Otherwise it shows progress through signalUpdateFillProcess and starts the second pass when two
 * are configured. On the end or a failure it unlocks the tabs and requests the end or failed page.
 * Stop asks first, then cancels the fill task and requests the stopped page. The show reset clears
 * both flags; the hide reset clears only the pass flag.
 */
#include "CompleteEraseView.h"
#include "ui_CompleteEraseView.h"

#include "CommonControl/ShownMovie.h"
#include "CommonControl/StopButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "Controller/Controller.h"
#include "Controller/CtrlDefine.h"
#include "Controller/TaskCallback.h"
#include "DeviceConnect/DeviceDialog.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "MainView.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QDebug>
#include <QMovie>
#include <QStackedWidget>

namespace {

// Notice types from the task callback: 18 carries progress and 14 ends one pass. Any other type is
// handled as a failure, with the value as its error code.
const int kFillProgress = 18;
const int kFillPassFinished = 14;
// Page indexes requested through SignalSwitchPage.
const int kStoppedPage = 7;
const int kFailedPage = 8;
const int kFinishedPage = 9;

} // namespace

CompleteEraseView::CompleteEraseView(ModelIndex index, QWidget *parent)
    : CCustomWidget(parent)
    , ui(new Ui::CompleteEraseView)
    , m_nModelIndex(index)
{
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    InitCtrl();
    InitView();
    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal, this,
            &CompleteEraseView::SlotEraseConducting);
    connect(this, &CompleteEraseView::signalUpdateFillProcess, this, &CompleteEraseView::slotUpdateFillProcess);
}

CompleteEraseView::~CompleteEraseView()
{
    // The movies are stopped and freed here, before the labels that parent and show them go with
    // the widget's children.
    m_pDeviceMovie->stop();
    delete m_pDeviceMovie;
    m_pDeviceMovie = nullptr;
    m_pFillMovie->stop();
    delete m_pFillMovie;
    m_pFillMovie = nullptr;
}

void CompleteEraseView::InitCtrl()
{
    const QString images = gSkin.GetImagePath();
    for (QWidget *layer :
         {static_cast<QWidget *>(ui->label_image), ui->widgetBackground, static_cast<QWidget *>(ui->label)}) {
        layer->setAttribute(Qt::WA_TranslucentBackground);
    }
    ui->label->setFont(gSkin.GetFontStyle(CSkin::eFont16));
    // The label and the bar start at 1 until a reset or the first progress notice replaces them.
    ui->label->setText(QStringLiteral("1 %"));
    m_pDeviceMovie = new QMovie(images + QStringLiteral("device_mini.png"), QByteArray(), ui->labelImageMini_2);
    ui->labelImageMini_2->setMovie(m_pDeviceMovie);
    ShownMovie::Play(ui->labelImageMini_2, m_pDeviceMovie);
    m_pFillMovie = new QMovie(images + QStringLiteral("fill_process_gif.gif"), QByteArray(), ui->label_image);
    ui->label_image->setMovie(m_pFillMovie);
    ShownMovie::Play(ui->label_image, m_pFillMovie);
    const QPixmap tip(images + QStringLiteral("tip_erase.png"));
    ui->label_image1->setPixmap(tip);
    ui->label_image2->setPixmap(tip);

    const QColor white(255, 255, 255);
    ui->pushButton_2->SetBtnTextFont(gSkin.GetFontStyle(CSkin::eFont14));
    ui->pushButton_2->SetCustomButtonBkFileName(QStringLiteral("stop_button_normal.png"),
                                                QStringLiteral("stop_button_hover.png"),
                                                QStringLiteral("stop_button_pressing.png"), QString(), QString());
    ui->pushButton_2->SetCustomButtonTextAlignmentStyle(Qt::AlignHCenter | Qt::AlignVCenter);
    ui->pushButton_2->SetCustomButtonTextPos(StopButtonTextRect());
    ui->pushButton_2->SetCustomButtonTextColor(white, white, white, white, white);
    connect(ui->pushButton_2, &QPushButton::clicked, this, &CompleteEraseView::OnFillDataStopBtn);
    ui->widgetPro_2->setProgressBarTime(1);
    for (QLabel *label : {ui->labelInfo_2, ui->label_warnning1, ui->label_warnning2}) {
        label->setFont(gSkin.GetFontStyle(CSkin::eFont14));
    }
}

void CompleteEraseView::InitView()
{
    ui->labelNoteText->setFont(gSkin.GetFontStyle(CSkin::eFont16));
    ui->labelNotePng->setPixmap(QPixmap(gSkin.GetImagePath() + QStringLiteral("/next_process.png")));
    ui->labelNoteText->adjustSize();
}

void CompleteEraseView::SetNextStepText(QString text)
{
    ui->labelNoteText->setText(text);
}

void CompleteEraseView::SetInitLable()
{
    ui->label->setText(tr("%1 %").arg(0));
}

void CompleteEraseView::setFillProgress(int percent)
{
    // Capped at 99, so 100 % never appears; the end of the run switches page instead.
    const int shown = qMin(percent, 99);
    ui->widgetPro_2->setProgressBarTime(shown);
    ui->label->setText(tr("%1 %").arg(shown));
}

void CompleteEraseView::InitWid()
{
    ui->widgetPro_2->setProgressBarTime(0);
}

void CompleteEraseView::InitShowEventData()
{
    SetInitLable();
    InitWid();
    // A fresh run starts in its first pass and not stopped.
    m_bSecondPass = false;
    m_bStopped = false;
}

void CompleteEraseView::InitHideEventData()
{
    InitWid();
    // m_bStopped survives the hide, so late notices of a stopped run stay ignored until the next
    // show resets it.
    m_bSecondPass = false;
}

bool CompleteEraseView::IsCurrent() const
{
    // The page counts as current only when its feature's model is current and it is the shown page
    // of a QStackedWidget parent.
    auto *pages = qobject_cast<QStackedWidget *>(parentWidget());
    return MainView::IsCurrentModel(m_nModelIndex) && pages && pages->currentWidget() == this;
}

int CompleteEraseView::FillTimes() const
{
    EraseSafeConfirm *confirm = nullptr;
    if (m_nModelIndex == eEraseDeletedDataModel) {
        if (ZmEraseDeletedFilesModel *model = ZmEraseDeletedFilesModel::GetInstance()) {
            confirm = model->pEraseSafeConfirm;
        }
    } else if (m_nModelIndex == eErasePrivateDataModel) {
        if (ZmErasePrivateDataModel *model = ZmErasePrivateDataModel::GetInstance()) {
            confirm = model->pEraseSafeConfirm;
        }
    }
    // Without the feature's model or its confirmation page, one pass is assumed.
    return confirm ? confirm->m_nFillTimes : 1;
}

int CompleteEraseView::EndPage() const
{
    DeviceRestartView *erase = nullptr;
    if (m_nModelIndex == eEraseDeletedDataModel && ZmEraseDeletedFilesModel::GetInstance()) {
        erase = ZmEraseDeletedFilesModel::GetInstance()->pDeviceEraseView;
    } else if (m_nModelIndex == eErasePrivateDataModel && ZmErasePrivateDataModel::GetInstance()) {
        erase = ZmErasePrivateDataModel::GetInstance()->pDeviceEraseView;
    }
    // The device erase view decides the end page; without it, the finished page is used.
    return erase ? erase->RunEndPage() : kFinishedPage;
}

void CompleteEraseView::SlotEraseConducting(int type, int value)
{
    // On the fragment erase this page takes no fill notices at all.
    if (m_nModelIndex == eEraseFragmentDataModel) {
        return;
    }
    qDebug() << "<<<<<<type >>>>> " << type << "value ====== >" << value;
    // Notices of a run that ended or was stopped (already queued then) change nothing.
    if (!IsCurrent() || m_bStopped) {
        return;
    }
    const int fillTimes = FillTimes();
    if (type == kFillProgress) {
        if (fillTimes == 2) {
            // With two passes each counts for half: a value of 60 shows 30 in the first pass and
            // 80 in the second. Any other fill count uses the value as it comes.
            value = m_bSecondPass ? value / 2 + 50 : value / 2;
        }
        emit signalUpdateFillProcess(value);
    } else if (type == kFillPassFinished) {
        // At the end of the first of two passes, the second fill task is posted and the page
        // stays, with progress going on from 50.
        if (fillTimes == 2 && !m_bSecondPass) {
            CController::GetInstance()->PostFillDataTask();
            m_bSecondPass = true;
            return;
        }
        // The tabs are unlocked before every page switch here, whether the run finished or failed.
        MainView::SetTabsLocked(m_nModelIndex, false);
        emit SignalSwitchPage(EndPage());
    } else {
        MainView::SetTabsLocked(m_nModelIndex, false);
        ZmMessageBox box(tr("Sorry, Fill failed!(Error code: %1)").arg(value), tr("warning"), ZmMessageBox::eOK, this);
        // A device that left meanwhile has already taken the feature back to its start page.
        if (DeviceDialog::Exec(box)) {
            emit SignalSwitchPage(kFailedPage);
        }
    }
}

void CompleteEraseView::slotUpdateFillProcess(int percent)
{
    // The same cap at 99 as setFillProgress, but the percent is written without a space and
    // without tr.
    const int shown = qMin(percent, 99);
    ui->widgetPro_2->setProgressBarTime(shown);
    ui->label->setText(QStringLiteral("%1%").arg(shown));
}

void CompleteEraseView::OnFillDataStopBtn()
{
    ZmMessageBox box(tr("It may damage your data or device if you stop the unrecoverable erasing process. Are you "
                        "sure you want to stop now?"),
                     tr("Warning"), ZmMessageBox::eOK | ZmMessageBox::eCancel, this);
    box.setIcon(QStringLiteral("/tip_warning.png"));
    // The question does not hold the fill up: when the run ends while it is open, the run is no
    // longer there to stop, and a stop would report its end as stopped.
    if (!DeviceDialog::ExecOnPage(box, this) || box.GetClickedBtn() != ZmMessageBox::eOK) {
        return;
    }
    // Set before cancelling, so any notices still arriving from the cancelled run are dropped by
    // SlotEraseConducting.
    m_bStopped = true;
    CController::GetInstance()->CancelTask(TASK_TYPE_FILL);
    MainView::SetTabsLocked(m_nModelIndex, false);
    emit SignalSwitchPage(kStoppedPage);
}
