#include "ZmEraseAllDataModel.h"

#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/ErasePages/EraseAllDataFailureView.h"
#include "CommonModule/ErasePages/EraseAllDataFinishedView.h"
#include "CommonModule/ErasePages/EraseTabPage.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
#include "DeviceConnect/DeviceDialog.h"
#include "EraseAllData/EraseAllDataProcessView.h"
#include "EraseAllData/EraseAllDataView.h"
#include "EraseAllData/FillDataProcessView.h"
#include "Global_Class/UtilityTool.h"
#include "MainView.h"

#include <QDebug>
#include <QStackedWidget>

#include <DeviceCallbacks.h>

namespace {

enum Page {
    kStartPage = 0,
    kConfirmPage = 1,
    kProcessPage = 2,
    kStoppedPage = 3,
    kBackupFailedPage = 4,
    kRestartPage = 7,
    kFillPage = 8,
    kFillFailedPage = 9,
    kFillStoppedPage = 10,
    kFinishedPage = 11,
};

// The backup ended quietly: the user's own stop, answered by the backup with this code.
const int kBackupCancelled = 1003;

} // namespace

ZmEraseAllDataModel *ZmEraseAllDataModel::s_pInstance = nullptr;

ZmEraseAllDataModel::ZmEraseAllDataModel(QWidget *parent)
    : ZmModel(parent)
{
    m_nSafeLevel = 1;
    m_nFillPassesLeft = 1;
    s_pInstance = this;

    CTaskCallback *bridge = CTaskCallback::GetInstance();
    ConnectReport(bridge, &CTaskCallback::signalBackupDevData, &ZmEraseAllDataModel::SlotBackupCallback);
    ConnectReport(bridge, &CTaskCallback::signalEraseAllTask, &ZmEraseAllDataModel::SlotEraseAllTaskCallback);
    ConnectReport(bridge, &CTaskCallback::signalRestoreDevData, &ZmEraseAllDataModel::SlotRestoreCallback);
    ConnectReport(bridge, &CTaskCallback::signalFillDataSignal, &ZmEraseAllDataModel::SlotFillDataCallback);
}

// A model that is gone is never handed out.
ZmEraseAllDataModel::~ZmEraseAllDataModel()
{
    if (s_pInstance == this) {
        s_pInstance = nullptr;
    }
}

ZmEraseAllDataModel *ZmEraseAllDataModel::GetInstance()
{
    return BuiltModel(s_pInstance);
}

void ZmEraseAllDataModel::InitModel()
{
    // The stopped and failure pages lead back to the start page; each run sets up their state.
    auto addFailurePage = [this](int index) {
        auto *view = new EraseAllDataFailureView(this);
        connect(view, &EraseAllDataFailureView::SignalSwitchPage, this, &ZmModel::SwitchPage);
        AddWidget(index, view);
        return view;
    };

    m_pStartPage = new EraseTabPage(this, eEraseAllDataModel);
    m_pStartPage->initView(tr("Erase"), tr("Erase All Data "),
                           tr("Erase all data permanently and keep your private data completely gone."));
    connect(m_pStartPage, &EraseTabPage::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(kStartPage, m_pStartPage);
    SwitchPage(kStartPage);

    m_pEraseAllDataSafe = new EraseAllDataView(this);
    connect(m_pEraseAllDataSafe, &EraseAllDataView::onErase, this, &ZmEraseAllDataModel::slotErase);
    connect(m_pEraseAllDataSafe, &EraseAllDataView::onBackHome, this, &ZmModel::SwitchPage);
    AddWidget(kConfirmPage, m_pEraseAllDataSafe);
    m_pEraseAllDataSafe->initView();

    m_pProcessView = new EraseAllDataProcessView(this);
    m_pProcessView->SetNextStepText(tr("Next Process: Erase Data"));
    m_pProcessView->initEraseProcessView();
    connect(this, &ZmEraseAllDataModel::onUpdateBackupData, m_pProcessView,
            &EraseAllDataProcessView::slotScanDataProcess);
    connect(m_pProcessView, &EraseAllDataProcessView::SignalBackupStop, this, &ZmEraseAllDataModel::slotStopBackupTask);
    connect(m_pProcessView, &EraseAllDataProcessView::SignalStopConfirmed, this,
            &ZmEraseAllDataModel::slotBackupStopConfirmed);
    AddWidget(kProcessPage, m_pProcessView);

    m_pStoppedView = addFailurePage(kStoppedPage);
    m_pBackupFailedView = addFailurePage(kBackupFailedPage);

    // Pages 5 and 6 keep their places in the stack; no step of a run shows them.
    auto *restoreView = new EraseAllDataProcessView(this);
    restoreView->SetNextStepText(tr("Next Process: Erase Data"));
    restoreView->initEraseProcessView();
    connect(this, &ZmEraseAllDataModel::onUpdateEraseData, restoreView, &EraseAllDataProcessView::slotEraseDataProcess);
    AddWidget(5, restoreView);

    auto *unusedStopView = new EraseAllDataFailureView(this);
    unusedStopView->initEraseStopView(true);
    AddWidget(6, unusedStopView);

    m_pRestartPage = new EraseAllDataProcessView(this);
    m_pRestartPage->initRestartView();
    m_pRestartPage->SetNextStepText(m_pEraseAllDataSafe->m_nSafeLevel == 0 ? tr("Next Process: Finish")
                                                                           : tr("Next Process: Unrecoverable Erasure"));
    m_pRestartPage->SetPageType(1);
    AddWidget(kRestartPage, m_pRestartPage);

    m_pFillView = new FillDataProcessView(this);
    m_pFillView->SetNextStepText(tr("Next Process: Finish"));
    connect(m_pFillView, &FillDataProcessView::SignalFillStop, this, &ZmEraseAllDataModel::slotStopFillTask);
    AddWidget(kFillPage, m_pFillView);

    m_pFillFailedView = addFailurePage(kFillFailedPage);
    m_pFillStoppedView = addFailurePage(kFillStoppedPage);

    auto *finishedView = new EraseAllDataFinishedView(this);
    finishedView->setLabelText(tr("All the data has been erased."));
    connect(finishedView, &EraseAllDataFinishedView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(kFinishedPage, finishedView);
}

void ZmEraseAllDataModel::SetSwitchPage(int page)
{
    SwitchPage(page);
}

void ZmEraseAllDataModel::EraseAllDataGetDeviceInfo()
{
    m_pStartPage->InitDeviceInfo();
}

void ZmEraseAllDataModel::slotErase(int iPage)
{
    m_pProcessView->SetLabelInfo(tr("Scanning, please wait..."));
    m_pProcessView->SetNextStepText(tr("Next Process: Erase Data"));
    m_pProcessView->SetShowStopBtn();

    m_nSafeLevel = m_pEraseAllDataSafe->m_nSafeLevel;
    m_nFillPassesLeft = m_pEraseAllDataSafe->m_nFillPassesLeft;
    const bool withFill = m_nFillPassesLeft > 0;
    m_pStoppedView->initEraseStopView(withFill);
    m_pBackupFailedView->initEraseFailureView(withFill);
    m_pFillFailedView->initFillFailureView(withFill);
    m_pFillStoppedView->initFillStopView(withFill);
    m_pFillView->ResetProgress();
    m_bBackupOver = false;
    m_bBackupStopped = false;
    m_bFillStopped = false;

    SwitchPage(iPage);
}

void ZmEraseAllDataModel::SlotBackupCallback(int nNotifyType, int nParam)
{
    if (!MainView::IsCurrentModel(eEraseAllDataModel)) {
        return;
    }
    if (m_bBackupStopped) {
        // The page shows the cancelling look until the backup ends; whatever the end is (its cancel
        // code, a failure, or a finish that came before the cancel), nothing is erased.
        if (nNotifyType != CALLBACK_BACKUP_PROGRESS) {
            EndStoppedBackup();
        }
        return;
    }
    if (nNotifyType == CALLBACK_BACKUP_PROGRESS) {
        emit onUpdateBackupData(nParam);
        return;
    }
    if (nNotifyType == CALLBACK_BACKUP_FINISHED) {
        m_bBackupOver = true;
        m_pProcessView->HideStopBtn();
        CController::GetInstance()->PostEraseAllTask(ERASE_STEP_1);
        SwitchPage(kProcessPage);
        return;
    }

    MainView::SetTabsLocked(eEraseAllDataModel, false);
    SwitchPage(kStartPage);
    if (nParam == kBackupCancelled) {
        SwitchPage(kBackupFailedPage);
        return;
    }
    ZmScanResultView::ShowAnalysisFailure(nParam, this);
}

void ZmEraseAllDataModel::SlotEraseAllTaskCallback(int nFlage, int nNotifyType, int nParam)
{
    if (!MainView::IsCurrentModel(eEraseAllDataModel)) {
        return;
    }
    CController *controller = CController::GetInstance();
    if (nFlage == ERASE_STEP_1 && nNotifyType == CALLBACK_ERASE_STEP1_FINISHED) {
        controller->PostEraseAllTask(ERASE_STEP_2);
    } else if (nFlage == ERASE_STEP_2 && nNotifyType == CALLBACK_ERASE_STEP2_FINISHED) {
        controller->PostEraseAllTask(ERASE_STEP_3);
    } else if (nFlage == ERASE_STEP_3 && nNotifyType == CALLBACK_ERASE_STEP3_FINISHED) {
        controller->PostEraseAllTask(ERASE_STEP_4);
    } else if (nFlage == ERASE_STEP_4 && nNotifyType == CALLBACK_ERASE_STEP4_FINISHED) {
        controller->PostRestoreDevDataTask(0);
    } else {
        // The step failed. Stop is hidden once the backup is over, so the run must end here or the
        // tabs would stay locked. The box tells the device's own code.
        EndWithErasingFailure(nParam);
    }
}

void ZmEraseAllDataModel::SlotRestoreCallback(int nNotifyType, int nParam)
{
    if (!MainView::IsCurrentModel(eEraseAllDataModel)) {
        return;
    }
    qDebug() << "restore notification" << nNotifyType << nParam;
    if (nNotifyType == CALLBACK_RESTORE_RESTARTING) {
        MainView::SetRestrartingFlag(true);
        m_pRestartView = m_pRestartPage;
        m_pRestartView->SetRestartTimerStart();
        m_pRestartView->SetPageType(1);
        // The level shown on page 1 now, which the user may have changed since the run started.
        const int level = m_pEraseAllDataSafe->m_nSafeLevel;
        if (level == 0) {
            m_pRestartView->SetNextStepText(tr("Next Process: Finish"));
        } else if (level == 1 || level == 2) {
            m_pRestartView->SetNextStepText(tr("Next Process: Unrecoverable Erasure"));
        }
        SwitchPage(kRestartPage);
    } else if (nNotifyType == CALLBACK_RESTORE_FAILED) {
        EndWithErasingFailure(nParam);
    } else {
        emit onUpdateEraseData(nParam);
    }
}

void ZmEraseAllDataModel::EndWithErasingFailure(int code)
{
    ZmMessageBox box(QString(), tr("Data Erasing Failed"), ZmMessageBox::eOK, this);
    box.changeText(tr("It failed to erasing data for unknown error. Please restart this program and try it again. "
                      "(Error code: %1)")
                       .arg(code));
    // A device removed while the box was open has already put every model on its start page and
    // locked the tabs.
    if (!DeviceDialog::Exec(box) || !MainView::IsCurrentModel(eEraseAllDataModel)) {
        return;
    }
    MainView::SetTabsLocked(eEraseAllDataModel, false);
    SwitchPage(kStartPage);
}

void ZmEraseAllDataModel::SlotFillDataCallback(int nNotifyType, int nParam)
{
    if (!MainView::IsCurrentModel(eEraseAllDataModel) || m_bFillStopped) {
        return;
    }
    if (nNotifyType == CALLBACK_ITEM_DONE) {
        // Without a fill pass in this run the report is a stray one; it would divide by zero.
        if (m_nSafeLevel == 0) {
            return;
        }
        m_pFillView->setFillProgress((m_nSafeLevel - m_nFillPassesLeft) * 50 + nParam / m_nSafeLevel);
    } else if (nNotifyType == CALLBACK_CONNECTED) {
        if (m_nFillPassesLeft == 2) {
            m_nFillPassesLeft = 1;
            CController::GetInstance()->PostFillDataTask();
        } else {
            MainView::SetTabsLocked(eEraseAllDataModel, false);
            SetSwitchPage(kFinishedPage);
        }
    } else {
        MainView::SetTabsLocked(eEraseAllDataModel, false);
        SwitchPage(kFillFailedPage);
    }
}

void ZmEraseAllDataModel::slotBackupStopConfirmed()
{
    m_bBackupStopped = true;
}

void ZmEraseAllDataModel::EndStoppedBackup()
{
    // Only the run that is still cancelling on its progress page ends here; a stopped page already
    // shown, or a page the user went on to, stays.
    if (m_pStackedWidget->currentIndex() != kProcessPage) {
        return;
    }
    m_pProcessView->EndStopGrace();
    MainView::SetTabsLocked(eEraseAllDataModel, false);
    SwitchPage(kStoppedPage);
}

// The grace ended without an end of the backup.
void ZmEraseAllDataModel::slotStopBackupTask(int)
{
    // After the backup's end the erase runs on and the device will restart: "stopped" would be
    // wrong. A removed device has already ended the run and locked the tabs, and a run that has
    // left its progress page is not moved.
    if (m_bBackupOver || !MainView::IsCurrentModel(eEraseAllDataModel)
        || m_pStackedWidget->currentIndex() != kProcessPage) {
        return;
    }
    MainView::SetTabsLocked(eEraseAllDataModel, false);
    SwitchPage(kStoppedPage);
}

void ZmEraseAllDataModel::slotStopFillTask(int)
{
    m_bFillStopped = true;
    MainView::SetTabsLocked(eEraseAllDataModel, false);
    CController::GetInstance()->CancelTask(TASK_TYPE_FILL);
    UtilityTool::WriteToLogFile("EraseAllData Stop Fill.");
    SwitchPage(kFillStoppedPage);
}
