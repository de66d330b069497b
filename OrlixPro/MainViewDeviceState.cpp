// The main window's handling of the device's comings and goings: arrival, removal, the connect
// job's reports, the lock-state poller, and the resumption of an erase run whose device rebooted.
#include "MainView.h"
#include "ui_MainView.h"

#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmStyleMsgBox2Label.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "CommonModule/ErasePages/EraseTabPage.h"
#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "DeviceConnect/DeviceConnectModel.h"
#include "EraseAllData/EraseAllDataProcessView.h"
#include "EraseAllData/EraseTipDialog.h"
#include "EraseAllData/ZmEraseAllDataModel.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "Global_Class/CommonTools.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "ThreadForLockState/ThreadForLockState.h"
#include "UI_Framework/ZmModel.h"

#include <QStackedWidget>

namespace {

// The restore and restart page of the record-erase model at index, null for other models or
// before the model has built it.
DeviceRestartView *restartPageOf(int index)
{
    switch (index) {
    case eEraseDeletedDataModel:
        return ZmEraseDeletedFilesModel::GetInstance() ? ZmEraseDeletedFilesModel::GetInstance()->pDeviceRestartView
                                                       : nullptr;
    case eErasePrivateDataModel:
        return ZmErasePrivateDataModel::GetInstance() ? ZmErasePrivateDataModel::GetInstance()->pDeviceRestartView
                                                      : nullptr;
    case eEraseFragmentDataModel:
        return ZmEraseFragmentDataModel::GetInstance() ? ZmEraseFragmentDataModel::GetInstance()->pDeviceRestartView
                                                       : nullptr;
    default:
        return nullptr;
    }
}

// The model at index of stack when its pages exist, else null. A model not yet built is left so:
// its start page reads the device when it is made.
template <typename Model>
Model *builtModelAt(QStackedWidget *stack, int index)
{
    auto *model = qobject_cast<Model *>(stack->widget(index));
    return model && model->PagesBuilt() ? model : nullptr;
}

} // namespace

void MainView::SlotDevConnectToPC()
{
    CCtrlDevManager *devices = CController::GetInstance()->GetCtrlDevManager();
    // While an erase run waits for its rebooted device, its restart page stays visible. Only the
    // run's own device is its return (another one plugged in meanwhile waits); once it is back,
    // the watchdog stops.
    if (m_bIsRestarting) {
        if (!devices->GetDeviceInUse().pBaseDevice) {
            return;
        }
        if (DeviceRestartView *page = restartPageOf(GetCurrentModelIndex())) {
            page->StopTimer();
        }
        ZmEraseAllDataModel *eraseAll = ZmEraseAllDataModel::GetInstance();
        if (GetCurrentModelIndex() == eEraseAllDataModel && eraseAll && eraseAll->m_pRestartView) {
            eraseAll->m_pRestartView->StopRestartTimer();
        }
        if (!PostConnectOnce()) {
            ZmMessageBox box(tr("PostConnectDevTask error!"), tr("warning"), ZmMessageBox::eOK, nullptr);
            box.setModal(true);
            box.exec();
        }
        return;
    }
    // Work running on the connected phone goes on undisturbed by another phone's arrival.
    if (m_bPhoneConnected && DeviceWorkRuns()) {
        return;
    }
    ConnectListedPhone();
}

void MainView::ConnectListedPhone()
{
    // Plugging the device in again asks anew, also after a trust prompt the user closed.
    m_bTrustPromptDismissed = false;
    SetPhoneConnected(false);
    SwitchModel(eDeviceConnectModel);
    if (auto *connection = qobject_cast<DeviceConnectModel *>(ui->widgetMain->widget(eDeviceConnectModel))) {
        connection->ShowConnectingPage();
    }
    PostConnectOnce();
}

void MainView::SlotDevDisconnectFromPC()
{
    SlotGetDeviceState(0, nullptr);
}

void MainView::SlotGetDeviceState(int nConnectType, void *device)
{
    switch (nConnectType) {
    case 0:
        // A job of a device that is gone reports nothing more; the next arrival connects afresh.
        m_bConnectJobQueued = false;
        m_bConnectWhenUnlocked = false;
        m_bTrustPromptDismissed = false;
        EndTrustPromptOvertaken();
        // A removal while restarting is part of the reboot: pages and jobs stay as they are, and
        // the wait for the device starts afresh.
        if (m_bIsRestarting) {
            if (DeviceRestartView *page = restartPageOf(GetCurrentModelIndex())) {
                page->Startimer();
            }
            break;
        }
        ShowDeviceRemoved();
        // Another phone still plugged in is connected now, as if it had just arrived.
        if (CController::GetInstance()->GetCtrlDevManager()->GetDeviceCount() > 0) {
            ConnectListedPhone();
        }
        break;
    case 1:
        SwitchModel(eDeviceConnectModel);
        if (auto *connection = qobject_cast<DeviceConnectModel *>(ui->widgetMain->widget(eDeviceConnectModel))) {
            if (!m_bIsRestarting) {
                connection->ShowConnectingPage();
            }
        }
        break;
    case 2:
        m_bConnectJobQueued = false;
        if (m_bIsRestarting) {
            // Connecting again at once would report "locked" again and again while the rebooted
            // device waits for its passcode: the next job is posted once the poller sees it unlocked.
            m_bConnectWhenUnlocked = true;
            LookLoop(this);
        } else if (!m_pTrustPrompt && !m_bTrustPromptDismissed) {
            // OK asks the device again, and the prompt comes back while it still does not trust
            // the computer. Closed otherwise, the prompt waits for the device to be plugged in
            // again, so the window stays usable (its close button, the Help menu).
            const int answer = ShowTrustPrompt();
            if (answer == QDialog::Accepted) {
                PostConnectOnce();
            } else if (answer == QDialog::Rejected) {
                m_bTrustPromptDismissed = true;
            }
        }
        break;
    case 3:
        // Connected: a connect still waiting for an unlock is met, an open trust prompt is answered.
        m_bConnectJobQueued = false;
        m_bConnectWhenUnlocked = false;
        m_bTrustPromptDismissed = false;
        EndTrustPromptOvertaken();
        // From now on every job goes to this device, found by its identifier, whichever other
        // device is plugged in or listed before it.
        CController::GetInstance()->GetCtrlDevManager()->SetDeviceInUse(static_cast<IBaseDevice *>(device));
        CController::GetInstance()->GetIOSDeviceDetailInfo();
        if (m_bIsRestarting) {
            ResumeAfterRestart();
        } else {
            ShowDeviceConnected();
        }
        break;
    case 4:
        m_bConnectJobQueued = false;
        m_bConnectWhenUnlocked = false;
        // The error replaces an open trust prompt; its poll would only repeat the error.
        EndTrustPromptOvertaken();
        if (!m_bIsRestarting) {
            SetPhoneConnected(false);
        }
        ShowConnectionError();
        break;
    default:
        break;
    }
}

bool MainView::PostConnectOnce()
{
    if (m_bConnectJobQueued) {
        return true;
    }
    m_bConnectJobQueued = CController::GetInstance()->PostConnectDevTask();
    return m_bConnectJobQueued;
}

void MainView::LookLoop(QWidget *parent)
{
    if (m_pLockStateThread) {
        return;
    }
    m_pLockStateThread = new ThreadForLockState(nullptr, m_nLockPollIntervalMs);
    connect(m_pLockStateThread, &ThreadForLockState::SignalLockState, this, &MainView::SlotReceveState);
    connect(m_pLockStateThread, &QThread::finished, this, &MainView::SlotdDeleteLater);
    m_pLockStateThread->start(QThread::InheritPriority);
    if (!m_pLockTipDialog) {
        m_pLockTipDialog = new EraseTipDialog(EraseTipDialog::eDeviceLockedTip, parent);
    }
}

void MainView::SlotReceveState(int state)
{
    if (state == 1) {
        if (m_pLockTipDialog && !m_pLockTipDialog->isVisible()) {
            m_pLockTipDialog->show();
        }
    } else if (state == 0) {
        if (m_pLockTipDialog && m_pLockTipDialog->isVisible()) {
            m_pLockTipDialog->close();
        }
        if (m_bConnectWhenUnlocked) {
            m_bConnectWhenUnlocked = false;
            PostConnectOnce();
        }
    }
}

void MainView::SlotdDeleteLater()
{
    if (m_pLockStateThread) {
        m_pLockStateThread->deleteLater();
        m_pLockStateThread = nullptr;
    }
    // The poller's last report (unlocked) may have led to a connect job that reported "locked"
    // again before this finished poller was gone, so LookLoop started none: start it now, or the
    // restart would wait for an unlock report that never comes.
    if (m_bIsRestarting && m_bConnectWhenUnlocked) {
        LookLoop(this);
    }
}

void MainView::StopLockPoller(int waitMs)
{
    if (m_pLockStateThread) {
        m_pLockStateThread->stopImmediately();
        m_pLockStateThread->wait(waitMs);
    }
}

void MainView::ShowDeviceRemoved()
{
    ZmTabControlWidget *tabs = ui->widgetLeft;
    // Before its page goes: a quick-cleanup run on screen records what left the phone.
    if (auto *quick = builtModelAt<ZmOneKeyClearModel>(ui->widgetMain, eOneKeyClearModel)) {
        quick->DeviceRemoved();
    }
    // The queued work of the phone that went is cancelled first: once no phone is in use, the jobs
    // go to the first phone listed, which may be another one plugged in.
    CController::GetInstance()->PostCancalAllTask();
    CController::GetInstance()->GetCtrlDevManager()->ClearDeviceInUse();
    SetPhoneConnected(false);
    SwitchModel(eDeviceConnectModel);
    if (auto *connection = qobject_cast<DeviceConnectModel *>(ui->widgetMain->widget(eDeviceConnectModel))) {
        connection->SwitchPage(0);
        emit SignalSwitchToDiscView();
    }
    for (int i = 0; i < tabs->GetTabControlBtnNum(); ++i) {
        if (auto *model = builtModelAt<ZmModel>(ui->widgetMain, i)) {
            model->SwitchPage(0);
        }
    }
    emit SignalCloseDlg();
}

void MainView::ShowDeviceConnected()
{
    SwitchModel(eOneKeyClearModel);
    if (auto *quick = qobject_cast<ZmOneKeyClearModel *>(ui->widgetMain->widget(eOneKeyClearModel))) {
        quick->ResetTotalSize();
        quick->SwitchPage(0);
    }
    SetPhoneConnected(true);
    if (auto *eraseAll = builtModelAt<ZmEraseAllDataModel>(ui->widgetMain, eEraseAllDataModel)) {
        eraseAll->EraseAllDataGetDeviceInfo();
    }
    if (auto *deleted = builtModelAt<ZmEraseDeletedFilesModel>(ui->widgetMain, eEraseDeletedDataModel)) {
        deleted->pEraseTabPage->InitDeviceInfo();
    }
    if (auto *privateData = builtModelAt<ZmErasePrivateDataModel>(ui->widgetMain, eErasePrivateDataModel)) {
        privateData->pEraseTabPage->InitDeviceInfo();
    }
    if (auto *fragments = builtModelAt<ZmEraseFragmentDataModel>(ui->widgetMain, eEraseFragmentDataModel)) {
        fragments->FragmentDataGetDeviceInfo();
    }
}

// Asks the user to unlock the device and trust this computer. The prompt runs modally until OK,
// its own close button, Escape, the device's connection or its removal ends it. Meanwhile the
// device is asked again on each tick of the trust poll.
int MainView::ShowTrustPrompt()
{
    auto *prompt = new ZmStyleMsgBox2Label(this);
    m_pTrustPrompt = prompt;
    prompt->SetTitle(tr("Notice"));
    prompt->SetLabelTitle(tr("Please unlock your device and trust the connection, then click OK."));
    prompt->SetLabelFootText(
        tr("(Note: If \"Trust\" option doesn't appear or it has been accepted but your device is not "
           "connected, please reconnect your device.)"));
    prompt->setModal(true);
    m_trustPollTimer.start();
    const int answer = prompt->exec();
    m_trustPollTimer.stop();
    // The prompt may already be gone with its parent while its event loop ran.
    const bool gone = m_pTrustPrompt.isNull();
    delete m_pTrustPrompt.data();
    return gone ? int(kPromptOvertaken) : answer;
}

void MainView::EndTrustPromptOvertaken()
{
    // The prompt's event loop returns only once the caller's own boxes are closed: no polling meanwhile.
    m_trustPollTimer.stop();
    if (m_pTrustPrompt && m_pTrustPrompt->isVisible()) {
        m_pTrustPrompt->done(kPromptOvertaken);
    }
}

void MainView::ShowConnectionError()
{
    ZmMessageBox box(tr("Connection Error! Please disconnect your device and reconnect it. Then unlock your device and "
                        "wait for it to continue.  "),
                     tr("Warning"), ZmMessageBox::eYes, this);
    box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
    box.setIcon(QStringLiteral("/tip_warning.png"));
    box.setModal(true);
    box.exec();
}

// The device of an erase run is back after its reboot: the run of the current model goes on with
// its fill pass or its finished page.
void MainView::ResumeAfterRestart()
{
    SetRestrartingFlag(false);
    // A rebooted device is normally locked: the tip stays up until it is unlocked.
    LookLoop(this);
    switch (GetCurrentModelIndex()) {
    case eEraseAllDataModel:
        if (ZmEraseAllDataModel *eraseAll = ZmEraseAllDataModel::GetInstance()) {
            if (eraseAll->m_nFillPassesLeft > 0) {
                CController::GetInstance()->PostFillDataTask();
                emit SignalFillPage(8);
            } else {
                SetControlWidgetEnabled(true);
                eraseAll->SetSwitchPage(11);
            }
        }
        break;
    case eEraseDeletedDataModel:
    case eErasePrivateDataModel: {
        // The passes the user's level fixed when the erase started: the fill follows, or the run is done.
        const bool deleted = GetCurrentModelIndex() == eEraseDeletedDataModel;
        EraseSafeConfirm *confirm = nullptr;
        if (deleted && ZmEraseDeletedFilesModel::GetInstance()) {
            confirm = ZmEraseDeletedFilesModel::GetInstance()->pEraseSafeConfirm;
        } else if (ZmErasePrivateDataModel *privateData = deleted ? nullptr : ZmErasePrivateDataModel::GetInstance()) {
            confirm = privateData->pEraseSafeConfirm;
        }
        const int fillTimes = confirm ? confirm->m_nFillTimes : -1;
        int page = -1;
        if (fillTimes == 1 || fillTimes == 2) {
            CController::GetInstance()->PostFillDataTask();
            page = 6;
        } else if (fillTimes == 0) {
            SetControlWidgetEnabled(true);
            // A run with a failed erase job ends on the failure page.
            DeviceRestartView *erase = deleted ? ZmEraseDeletedFilesModel::GetInstance()->pDeviceEraseView
                                               : ZmErasePrivateDataModel::GetInstance()->pDeviceEraseView;
            page = erase->RunEndPage();
        }
        if (page >= 0 && deleted) {
            emit SignalDeletedSwitchPage(page);
        } else if (page >= 0) {
            emit SignalPrivateSwitchPage(page);
        }
        break;
    }
    case eEraseFragmentDataModel:
        if (ZmEraseFragmentDataModel *fragments = ZmEraseFragmentDataModel::GetInstance()) {
            SetControlWidgetEnabled(true);
            CommonTools::WriteDevHistoryRecord(fragments->m_vecDevHistory);
            fragments->m_vecDevHistory.clear();
            emit SignalFragmentPage(fragments->RunEndPage());
        }
        break;
    default:
        break;
    }
}
