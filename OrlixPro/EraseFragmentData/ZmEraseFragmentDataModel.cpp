#include "ZmEraseFragmentDataModel.h"

#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/ErasePages/CompleteEraseView.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "CommonModule/ErasePages/EraseAllDataFailureView.h"
#include "CommonModule/ErasePages/EraseAllDataFinishedView.h"
#include "CommonModule/ErasePages/EraseDataView.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "CommonModule/ErasePages/EraseTabPage.h"
#include "CommonModule/ErasePages/ErasingReturnView.h"
#include "CommonModule/ResultBrowser/ScanAnalyzeView.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Controller/ConnectionGuard.h"
#include "Controller/Controller.h"
#include "Controller/CtrlDefine.h"
#include "Controller/TaskCallback.h"
#include "DeviceConnect/DeviceDialog.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "ZmFragmentAppView.h"

#include <QDebug>
#include <QMutexLocker>
#include <QStackedWidget>
#include <QTimer>

#include <DeviceCallbacks.h>

namespace {

enum Page {
    kStartPage = 0,
    kScanPage = 1,
    kGridPage = 2,
    kErasePage = 4,
    kRestorePage = 5,
    kStoppedPage = 6,
    kFillPage = 7,
    kFailedPage = 8,
};

// Reports of the backup and the fill passes.
const int kBackupFinished = 25;
const int kBackupProgress = 73;
const int kBackupCancelled = 1003;
const int kFillProgress = 18;
const int kFillPassFinished = 14;

// The apps that have an erase task of their own, by their untranslated names.
const char kWhatsApp[] = "WhatsApp";
const char kWeChat[] = "WeChat";
const char kKik[] = "Kik";
const char kViber[] = "Viber";
const char kLine[] = "LINE";

bool hasOwnErase(const QString &app)
{
    for (const char *name : {kWhatsApp, kWeChat, kKik, kViber, kLine}) {
        if (app == QLatin1String(name)) {
            return true;
        }
    }
    return false;
}

} // namespace

ZmEraseFragmentDataModel *ZmEraseFragmentDataModel::s_pInstance = nullptr;

ZmEraseFragmentDataModel::ZmEraseFragmentDataModel(QWidget *parent)
    : ZmModel(parent)
{
    InitData();
    LoadFragmentApp();

    CTaskCallback *bridge = CTaskCallback::GetInstance();
    ConnectReport(bridge, &CTaskCallback::signalBackupDevData, &ZmEraseFragmentDataModel::slotFragmentBackupCallback);
    ConnectReport(bridge, &CTaskCallback::signalLoadAppSize, &ZmEraseFragmentDataModel::slotAppSizeCallback);
    ConnectReport(bridge, &CTaskCallback::signalFillDataSignal, &ZmEraseFragmentDataModel::SlotFragmentFillCallback);
    ConnectReport(bridge, &CTaskCallback::signalEraseWhatsAppData, &ZmEraseFragmentDataModel::slotEraseWhatappsData);
    ConnectReport(bridge, &CTaskCallback::signalEraseWeChatData, &ZmEraseFragmentDataModel::slotEraseWechatData);
    ConnectReport(bridge, &CTaskCallback::signalEraseViberData, &ZmEraseFragmentDataModel::slotEraseViberData);
    ConnectReport(bridge, &CTaskCallback::signalEraseKikData, &ZmEraseFragmentDataModel::slotEraseKikData);
    ConnectReport(bridge, &CTaskCallback::signalEraseLineData, &ZmEraseFragmentDataModel::slotEraseLineData);
    ConnectReport(bridge, &CTaskCallback::signalLoadViberData, &ZmEraseFragmentDataModel::slotLoadViberData);
    ConnectReport(bridge, &CTaskCallback::signalLoadWeChatData, &ZmEraseFragmentDataModel::slotLoadWeChatData);
    ConnectReport(bridge, &CTaskCallback::signalEraseJobFailed, &ZmEraseFragmentDataModel::slotEraseJobFailed);
    ConnectReport(bridge, &CTaskCallback::signalLoadAppSizeLocked, &ZmEraseFragmentDataModel::slotAppSizeLocked);
}

void ZmEraseFragmentDataModel::InitModel()
{
    m_pStartPage = new EraseTabPage(this, eEraseFragmentDataModel);
    m_pStartPage->initView(tr("Scan"), tr("Erase Incomplete Private Fragments"),
                           tr("The most complete and in-depth erasure for third-party apps!"));
    connect(m_pStartPage, &EraseTabPage::SignalSwitchPage, this, &ZmEraseFragmentDataModel::slotScanAppSize);
    AddWidget(kStartPage, m_pStartPage);
    SwitchPage(kStartPage);

    m_pAnalyzeView = new ScanAnalyzeView(eEraseFragmentDataModel, this);
    m_pAnalyzeView->StartGfi();
    connect(this, &ZmEraseFragmentDataModel::signalUpdateBackupData, m_pAnalyzeView,
            &ScanAnalyzeView::slotUpdateBackupProcess);
    connect(m_pAnalyzeView, &ScanAnalyzeView::SignalSwitchPage, this, &ZmEraseFragmentDataModel::slotScanStop);
    AddWidget(kScanPage, m_pAnalyzeView);

    pFragmentAppView = new ZmFragmentAppView(this);
    connect(pFragmentAppView, &ZmFragmentAppView::signalClickedBack, this, &ZmModel::SwitchPage);
    connect(pFragmentAppView, &ZmFragmentAppView::signalClickedErase, this,
            &ZmEraseFragmentDataModel::slotFragmentPage);
    AddWidget(kGridPage, pFragmentAppView);

    pEraseSafeConfirm = new EraseSafeConfirm(eEraseFragmentDataModel, this);
    pEraseSafeConfirm->SetEraseTitleText(tr("Erase Private Fragments"));
    connect(pEraseSafeConfirm, &EraseSafeConfirm::signalClickedCancelBtn, this, &ZmModel::SwitchPage);
    connect(pEraseSafeConfirm, &EraseSafeConfirm::SignalSwitchPage, this, &ZmEraseFragmentDataModel::slotStartErase);
    AddWidget(3, pEraseSafeConfirm);

    m_pEraseView = new EraseDataView(this);
    m_pEraseView->SetNextStepText(tr("Next Process: Analyze Data"));
    AddWidget(kErasePage, m_pEraseView);

    pDeviceRestartView = new DeviceRestartView(eEraseFragmentDataModel, eRestartType, this);
    connect(pDeviceRestartView, &DeviceRestartView::SignalSwitchPage, this, &ZmEraseFragmentDataModel::slotRestoreStop);
    AddWidget(kRestorePage, pDeviceRestartView);

    auto *stopped = new ErasingReturnView(this);
    stopped->SetReturnShowImage(ErasingReturnView::eDeletionDone);
    stopped->SetDeletionQuery([this] { return m_eraseRun && m_eraseRun->load(); });
    connect(stopped, &ErasingReturnView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(kStoppedPage, stopped);

    m_pFillView = new CompleteEraseView(eEraseFragmentDataModel, this);
    m_pFillView->SetNextStepText(tr("Next Process: Erase Data"));
    connect(m_pFillView, &CompleteEraseView::SignalSwitchPage, this, &ZmEraseFragmentDataModel::slotFillStop);
    AddWidget(kFillPage, m_pFillView);

    m_pFailedView = new EraseAllDataFailureView(this);
    connect(m_pFailedView, &EraseAllDataFailureView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(kFailedPage, m_pFailedView);

    m_pFinishedView = new EraseAllDataFinishedView(this);
    m_pFinishedView->setLabelText(tr("Selected data have been erased completely."));
    m_pFinishedView->ShowSetUpHint(false);
    connect(m_pFinishedView, &EraseAllDataFinishedView::SignalSwitchPage, this, &ZmModel::SwitchPage);
    AddWidget(9, m_pFinishedView);
}

void ZmEraseFragmentDataModel::InitData()
{
    m_bAfterErase = false;
    s_pInstance = this;
    m_bWhatsAppFinished = m_bWeChatFinished = m_bKikFinished = m_bViberFinished = m_bLineFinished = true;
    m_nFillTotal = 1;
    m_nFillLeft = 1;
    CGlobalData::GetInstance()->m_obLFragmentApp.clear();
}

// A model that is gone is never handed out.
ZmEraseFragmentDataModel::~ZmEraseFragmentDataModel()
{
    if (s_pInstance == this) {
        s_pInstance = nullptr;
    }
}

ZmEraseFragmentDataModel *ZmEraseFragmentDataModel::GetInstance()
{
    return BuiltModel(s_pInstance);
}

void ZmEraseFragmentDataModel::FragmentDataGetDeviceInfo()
{
    m_pStartPage->InitDeviceInfo();
}

void ZmEraseFragmentDataModel::SetFragmentSwitchPage(int)
{
    CController::GetInstance()->PostLoadAppSizeTask(m_listAppName);
    m_bAfterErase = true;
}

// The phone may have left (and even come back) while it worked: a result is taken in only after the
// screens have handled that notice, which ends the run it belongs to. Acting on it earlier would
// post the next step to a connection the run was not started on.
bool ZmEraseFragmentDataModel::NoticesHandled(void (ZmEraseFragmentDataModel::*slot)())
{
    if (ConnectionSerial::Handled() == ConnectionSerial::Current()) {
        return true;
    }
    QTimer::singleShot(0, this, slot);
    return false;
}

void ZmEraseFragmentDataModel::slotAppSizeCallback()
{
    if (!NoticesHandled(&ZmEraseFragmentDataModel::slotAppSizeCallback)) {
        return;
    }
    if (!MainView::IsCurrentModel(eEraseFragmentDataModel)) {
        return;
    }
    if (m_bAfterErase) {
        AfterEraseAppSizePass();
    } else if (ScanAwaited()) {
        // A result the user no longer waits for (he left or stopped the scan page) fills no grid
        // and starts no backup.
        FirstAppSizePass();
    }
}

bool ZmEraseFragmentDataModel::ScanAwaited() const
{
    return m_pStackedWidget->currentIndex() == kScanPage && !m_pAnalyzeView->IsReturning();
}

// The measurement waits for the device to be unlocked. OK has the device looked at again; Cancel
// ends the measurement, and a scan returns to the start page.
void ZmEraseFragmentDataModel::slotAppSizeLocked()
{
    if (m_pLockBox) {
        return;
    }
    // The scan was stopped (or left) before the notice came: nobody is there to unlock the device.
    if (!m_bAfterErase && !ScanAwaited()) {
        CTaskCallback::SetAppSizeLockAnswer(CALLBACK_ANSWER_CANCEL);
        return;
    }
    ZmMessageBox box(tr("It failed to access your apps. Please enter your password to unlock your device. Then click "
                        "\"OK\" to continue."),
                     QString(), ZmMessageBox::eYes | ZmMessageBox::eNo, this);
    box.setButtonText(tr("OK"), tr("Cancel"), tr("OK"), tr("Cancel"));
    m_pLockBox = &box;
    const bool held = DeviceDialog::Exec(box);
    m_pLockBox = nullptr;
    // A device came or went meanwhile: the phone waited for may be gone, and an unlock of another
    // one is no answer, so the measurement ends. A scan still waiting for it ends as after Cancel
    // (a cancelled measurement has no sizes to show); otherwise the window's device handling has
    // already decided the page.
    if (!held) {
        CTaskCallback::SetAppSizeLockAnswer(CALLBACK_ANSWER_CANCEL);
        if (!m_bAfterErase && MainView::IsCurrentModel(eEraseFragmentDataModel) && ScanAwaited()) {
            SwitchPage(kStartPage);
            MainView::SetTabsLocked(eEraseFragmentDataModel, false);
        }
        return;
    }
    if (box.GetClickedBtn() == ZmMessageBox::eYes) {
        CTaskCallback::SetAppSizeLockAnswer(CALLBACK_ANSWER_LOCK_RETRY);
        return;
    }
    CTaskCallback::SetAppSizeLockAnswer(CALLBACK_ANSWER_LOCK_GIVE_UP);
    // After the erase the measurement only renews the remembered sizes: the run goes on to its
    // restore, which is queued behind it, and keeps its page and the tabs until it ends.
    if (m_bAfterErase) {
        return;
    }
    SwitchPage(0);
    MainView::SetTabsLocked(eEraseFragmentDataModel, false);
}

void ZmEraseFragmentDataModel::AfterDelay(int ms, void (ZmEraseFragmentDataModel::*slot)())
{
    const int run = m_nRun;
    QTimer::singleShot(ms, this, [this, run, slot] {
        if (run == m_nRun) {
            (this->*slot)();
        }
    });
}

void ZmEraseFragmentDataModel::slotScanAppSize(int page)
{
    ++m_nRun;
    m_bAfterErase = false;
    m_vecDevHistory.clear();
    CommonTools::ReadDevHistoryRecord(m_vecDevHistory);
    LoadFragmentApp();
    MainView::SetTabsLocked(eEraseFragmentDataModel, true);
    CController::GetInstance()->PostLoadAppSizeTask(m_listAppName);
    SwitchPage(page);
}

// Backup results count only while the analysis page waits for them; a finished backup that the
// user has stopped meanwhile shows no app grid.
void ZmEraseFragmentDataModel::slotFragmentBackupCallback(int type, int value)
{
    if (!MainView::IsCurrentModel(eEraseFragmentDataModel) || m_pStackedWidget->currentIndex() != kScanPage) {
        return;
    }
    if (type == kBackupFinished) {
        if (!ScanAwaited()) {
            return;
        }
        MainView::SetTabsLocked(eEraseFragmentDataModel, false);
        SwitchPage(kGridPage);
        emit signalUpdateBackupData(1);
        return;
    }
    if (type == kBackupProgress) {
        emit signalUpdateBackupData(value);
        return;
    }
    // Stopped or failed, the analysis runs no more: the tabs come back at once.
    SwitchPage(kStartPage);
    MainView::SetTabsLocked(eEraseFragmentDataModel, false);
    if (value == kBackupCancelled) {
        return;
    }
    ZmScanResultView::ShowAnalysisFailure(value, this);
}

void ZmEraseFragmentDataModel::slotFragmentPage(int page)
{
    pEraseSafeConfirm->SetChangeIcon(QStringLiteral("erase_fragments_icon.png"));
    SwitchPage(page);
}

void ZmEraseFragmentDataModel::slotStartErase(int)
{
    ++m_nRun;
    // A task of an earlier, stopped run that never reported holds nothing back.
    m_bWhatsAppFinished = m_bWeChatFinished = m_bKikFinished = m_bViberFinished = m_bLineFinished = true;
    m_bErasePosted = false;
    m_bRestorePosted = false;
    m_bFillStopped = false;
    m_bEraseFailed = false;
    m_bFailurePending = false;
    // The app erases this run posts, after its fill passes or after a load, note in the run's mark
    // whether they removed anything.
    m_eraseRun = CCtrlEraseCallback::BeginRun();
    m_mapEraseType.clear();
    MainView::SetTabsLocked(eEraseFragmentDataModel, true);
    m_pEraseView->ReInitCtrl();
    m_pFillView->SetInitLable();
    pDeviceRestartView->InitUpdateWid();
    m_nFillTotal = m_nFillLeft = pEraseSafeConfirm->m_nFillTimes;
    // The failure page names the fill among what may not have been erased only when this run fills.
    m_pFailedView->initEraseFailureView(m_nFillTotal > 0);
    if (m_nFillLeft > 0) {
        CController::GetInstance()->PostFillDataTask();
        SwitchPage(kFillPage);
    } else {
        SendEraseTask();
    }
}

// Only the reports of this run's passes count: the fill page is shown and the user has not stopped it.
void ZmEraseFragmentDataModel::SlotFragmentFillCallback(int type, int value)
{
    if (!MainView::IsCurrentModel(eEraseFragmentDataModel) || m_pStackedWidget->currentIndex() != kFillPage
        || m_bFillStopped || m_nFillTotal <= 0) {
        return;
    }
    if (type == kFillProgress) {
        // With two passes the first covers 0 to 50 and the second 50 to 100.
        m_pFillView->setFillProgress((m_nFillTotal - m_nFillLeft) * 50 + value / m_nFillTotal);
    } else if (type == kFillPassFinished) {
        if (m_nFillLeft == 2) {
            --m_nFillLeft;
            CController::GetInstance()->PostFillDataTask();
        } else {
            SendEraseTask();
        }
    } else {
        MainView::SetTabsLocked(eEraseFragmentDataModel, false);
        SwitchPage(kFailedPage);
    }
}

// The deleted records of the ticked chat apps are erased by tasks of their own. Viber's erase takes
// the conversations it is handed and WeChat's one task per account, both matched against the app's
// last load when they are posted: those two are loaded first, and their erases follow from the
// load reports. A Viber conversation whose deleted messages have no text is not in the load, and so
// is not reached.
//
// The other apps have no erase of their own; only the fill passes overwrite what they left. At Low
// there is no pass, so a ticked one is not erased: it is not listed as erased, its remembered size
// is not renewed (the next scan still shows its fragments), and the finished page names it instead
// of claiming it was erased.
void ZmEraseFragmentDataModel::SendEraseTask()
{
    CController *controller = CController::GetInstance();
    const std::vector<quint64> ids;
    m_bErasePosted = true;
    m_nTicked = 0;
    m_listLeftOut = m_nFillTotal == 0 ? LeftOutAtLow() : QStringList();
    m_listNotRead.clear();
    for (const PHOTO_INFO &app : qAsConst(CGlobalData::GetInstance()->m_obLFragmentApp)) {
        if (!app.bIsChecked) {
            continue;
        }
        ++m_nTicked;
        if (m_nFillTotal == 0 && !hasOwnErase(app.strName)) {
            continue;
        }
        m_mapEraseType.insert(app.strName, true);
        m_mapEraseType.insert(app.strText3, true);
        if (app.strName == QLatin1String(kWhatsApp)) {
            m_bWhatsAppFinished = false;
            controller->PostEraseWhatsAppDataTask(ERASE_TYPE_DELETED, ids);
        } else if (app.strName == QLatin1String(kWeChat)) {
            // The deleted-records load leaves the selection flags of the phone's messages alone.
            m_bWeChatFinished = false;
            m_nWeChatLoadRun = m_nRun;
            controller->PostLoadWeChatDataTask(ERASE_TYPE_DELETED);
        } else if (app.strName == QLatin1String(kKik)) {
            m_bKikFinished = false;
            controller->PostEraseKikDataTask(ERASE_TYPE_DELETED, ids);
        } else if (app.strName == QLatin1String(kViber)) {
            m_bViberFinished = false;
            m_nViberLoadRun = m_nRun;
            controller->PostLoadViberDataTask(ERASE_TYPE_DELETED);
        } else if (app.strName == QLatin1String(kLine)) {
            m_bLineFinished = false;
            controller->PostEraseLineDataTask(ERASE_TYPE_DELETED, ids);
        }
    }
    ShowRunResult();
    if (AppErasesDone()) {
        PostRestore();
    }
    m_pEraseView->ResetFragmentData(eEraseFragmentDataModel, &m_mapEraseType);
    SwitchPage(kErasePage);
    AfterDelay(m_nWaitMs, &ZmEraseFragmentDataModel::slotWaitTime);
}

QStringList ZmEraseFragmentDataModel::LeftOutAtLow() const
{
    QStringList names;
    for (const PHOTO_INFO &app : qAsConst(CGlobalData::GetInstance()->m_obLFragmentApp)) {
        if (app.bIsChecked && !hasOwnErase(app.strName)) {
            names << app.strText3;
        }
    }
    return names;
}

QString ZmEraseFragmentDataModel::LeaveEraseList(const char *app)
{
    for (const PHOTO_INFO &entry : qAsConst(CGlobalData::GetInstance()->m_obLFragmentApp)) {
        if (entry.strName == QLatin1String(app)) {
            m_mapEraseType.remove(entry.strName);
            m_mapEraseType.remove(entry.strText3);
            return entry.strText3;
        }
    }
    return QString();
}

void ZmEraseFragmentDataModel::AppNotRead(const char *app)
{
    m_listNotRead << LeaveEraseList(app);
    ShowRunResult();
}

// Every ticked app erased: the success as ever. Some or none: the sentence says so, the note row
// names those left, and a run that erased none shows no success animation.
void ZmEraseFragmentDataModel::ShowRunResult()
{
    const QString separator = QStringLiteral(", ");
    QStringList notes;
    if (!m_listLeftOut.isEmpty()) {
        notes << tr("These apps were not erased at the Low level: %1. Choose Medium or High to overwrite their "
                    "remnants.")
                     .arg(m_listLeftOut.join(separator));
    }
    if (!m_listNotRead.isEmpty()) {
        notes << tr("These apps could not be read and were not erased: %1.").arg(m_listNotRead.join(separator));
    }
    const int notErased = m_listLeftOut.size() + m_listNotRead.size();
    const bool noneErased = notErased > 0 && notErased >= m_nTicked;
    if (notErased == 0) {
        m_pFinishedView->setLabelText(tr("Selected data have been erased completely."));
    } else if (noneErased) {
        m_pFinishedView->setLabelText(tr("No selected app was erased."));
    } else {
        m_pFinishedView->setLabelText(tr("Selected data have been erased, except for the apps named below."));
    }
    m_pFinishedView->ShowNote(notes.join(QLatin1Char(' ')));
    m_pFinishedView->ShowSucceedImage(!noneErased);
}

bool ZmEraseFragmentDataModel::AppErasesDone() const
{
    return m_bWhatsAppFinished && m_bWeChatFinished && m_bKikFinished && m_bViberFinished && m_bLineFinished;
}

bool ZmEraseFragmentDataModel::EraseAwaited() const
{
    if (!MainView::IsCurrentModel(eEraseFragmentDataModel)) {
        return false;
    }
    const int page = m_pStackedWidget->currentIndex();
    return page == kErasePage || (page == kRestorePage && !pDeviceRestartView->IsCancelling());
}

// The restore waits for the app erase tasks of this run, and is posted once; the run must still be
// on its erase or restore page, and not be cancelling there.
void ZmEraseFragmentDataModel::CheckEraseFinish()
{
    if (!m_bErasePosted || m_bRestorePosted || !AppErasesDone() || !EraseAwaited()) {
        return;
    }
    AfterDelay(m_nWaitMs, &ZmEraseFragmentDataModel::slotWaitTime);
    MainView::SetTabsLocked(eEraseFragmentDataModel, true);
    PostRestore();
}

// The after-erase measurement runs before the restore, once the apps were erased, so that the
// remembered sizes are those without the erased data.
void ZmEraseFragmentDataModel::PostRestore()
{
    m_bRestorePosted = true;
    SetFragmentSwitchPage(kRestorePage);
    CController::GetInstance()->PostRestoreDevDataTask(1);
}

// Page 5 follows the restore; the run is elsewhere by now when the restore failed, the device came
// back already or went away.
void ZmEraseFragmentDataModel::slotWaitTime()
{
    if (m_pStackedWidget->currentIndex() == kErasePage) {
        SwitchPage(kRestorePage);
    }
}

bool ZmEraseFragmentDataModel::AppErasesReporting() const
{
    return MainView::IsCurrentModel(eEraseFragmentDataModel) && m_bErasePosted && !m_bRestorePosted;
}

// A failed app keeps its remembered size, so that the next scan still shows its fragments; the run
// ends on the failure page.
void ZmEraseFragmentDataModel::AppEraseReported(const char *app, bool ZmEraseFragmentDataModel::*finished)
{
    this->*finished = true;
    if (m_bFailurePending) {
        m_bFailurePending = false;
        LeaveEraseList(app);
    }
    CheckEraseFinish();
}

void ZmEraseFragmentDataModel::slotEraseWhatappsData()
{
    AppEraseReported(kWhatsApp, &ZmEraseFragmentDataModel::m_bWhatsAppFinished);
}

void ZmEraseFragmentDataModel::slotEraseWechatData()
{
    AppEraseReported(kWeChat, &ZmEraseFragmentDataModel::m_bWeChatFinished);
}

void ZmEraseFragmentDataModel::slotEraseViberData()
{
    AppEraseReported(kViber, &ZmEraseFragmentDataModel::m_bViberFinished);
}

void ZmEraseFragmentDataModel::slotEraseKikData()
{
    AppEraseReported(kKik, &ZmEraseFragmentDataModel::m_bKikFinished);
}

void ZmEraseFragmentDataModel::slotEraseLineData()
{
    AppEraseReported(kLine, &ZmEraseFragmentDataModel::m_bLineFinished);
}

// Viber's erase is handed every conversation of the load this run waited for. A load that could
// not read Viber has no conversations to hand: Viber is not erased, and the run goes on without it.
void ZmEraseFragmentDataModel::slotLoadViberData()
{
    if (!NoticesHandled(&ZmEraseFragmentDataModel::slotLoadViberData) || m_nViberLoadRun != m_nRun || !EraseAwaited()) {
        return;
    }
    m_nViberLoadRun = 0;
    std::vector<quint64> ids;
    bool read = false;
    {
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        read = global->m_bViberRead;
        for (const VIBER_SMS &conversation : qAsConst(global->m_obLViberSms)) {
            ids.push_back(conversation.nID);
        }
    }
    if (!read) {
        AppNotRead(kViber);
        m_bViberFinished = true;
        CheckEraseFinish();
        return;
    }
    CController::GetInstance()->PostEraseViberDataTask(ERASE_TYPE_DELETED, ids);
}

// WeChat's erase runs per account of the load this run waited for. The erase of deleted records
// does not look at the conversations, but an account is erased only when it is given some. When the
// load could not read WeChat (its account list, or any one account) no account is erased.
void ZmEraseFragmentDataModel::slotLoadWeChatData()
{
    if (!NoticesHandled(&ZmEraseFragmentDataModel::slotLoadWeChatData) || m_nWeChatLoadRun != m_nRun
        || !EraseAwaited()) {
        return;
    }
    m_nWeChatLoadRun = 0;
    QMap<quint64, std::vector<quint64>> accounts;
    bool read = false;
    {
        CGlobalData *global = CGlobalData::GetInstance();
        QMutexLocker locker(&global->ListMutex());
        read = global->m_bWeChatRead;
        for (const WeChatAccount &account : qAsConst(global->m_obLWeChatAccount)) {
            std::vector<quint64> conversations;
            for (const QSharedPointer<WeChatSession> &session : account.vSessions) {
                if (session) {
                    conversations.push_back(session->nID);
                }
            }
            if (!conversations.empty()) {
                accounts.insert(account.nID, conversations);
            }
        }
    }
    if (!read) {
        AppNotRead(kWeChat);
    }
    if (!read || accounts.isEmpty()) {
        m_bWeChatFinished = true;
        CheckEraseFinish();
        return;
    }
    CController::GetInstance()->PostEraseWeChatDataTask(ERASE_TYPE_DELETED, accounts);
}

// A failed task reports its failure right before its app's own report: it belongs to the run whose
// tasks are posted and not all reported yet, and to the app that reports next.
void ZmEraseFragmentDataModel::slotEraseJobFailed(int code)
{
    if (!AppErasesReporting()) {
        return;
    }
    qDebug() << "Erase Private Fragments: an app erase task failed, error code" << code;
    m_bEraseFailed = true;
    m_bFailurePending = true;
}

void ZmEraseFragmentDataModel::slotScanStop(int page)
{
    SwitchPage(page);
    MainView::SetTabsLocked(eEraseFragmentDataModel, false);
    CController::GetInstance()->CancelTask(TASK_TYPE_BACKUP);
}

void ZmEraseFragmentDataModel::slotFillStop(int)
{
    m_bFillStopped = true;
    MainView::SetTabsLocked(eEraseFragmentDataModel, false);
    CController::GetInstance()->CancelTask(TASK_TYPE_FILL);
    SwitchPage(kStoppedPage);
}

void ZmEraseFragmentDataModel::slotRestoreStop(int)
{
    SwitchPage(kStoppedPage);
}
