#include "CoreState.h"

#include "Controller/ConnectionGuard.h"
#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "Platform/ProcessControl.h"
#include "Platform/ProcessLauncher.h"

#include <SimControl.h>
#include <SimPrivateControl.h>

#include <QMutexLocker>
#include <QTest>

namespace {

void ResetGlobalData()
{
    CGlobalData *global = CGlobalData::GetInstance();
    // The serials only count, and a guard holds while they agree: once the GUI thread has taken in
    // the notices delivered so far, the count of those handled has caught up with the others.
    QTRY_COMPARE(ConnectionSerial::Handled(), ConnectionSerial::Current());
    {
        QMutexLocker locker(&global->ListMutex());
        global->m_obOneKeyScanResult = OneKeyScanResult();
        global->m_obLSmsSession.clear();
        global->m_obLSmsAccessoryInfo.clear();
        global->m_obLCallLogSession.clear();
        global->m_obLNoteSession.clear();
        global->m_obLNoteAttachment.clear();
        global->m_obLSafariHistory.clear();
        global->m_obLSafariCookie.clear();
        global->m_obLSafariCache.clear();
        global->m_obLPhotoInfo.clear();
        global->m_obLWhatsApp.clear();
        global->m_obLWhatsAppAttachment.clear();
        global->m_obLWeChatAccount.clear();
        global->m_obLWeChatAttachment.clear();
        global->m_obLViberSms.clear();
        global->m_obLLineSms.clear();
        global->m_obLKikSms.clear();
        global->m_obLKikAttachment.clear();
        global->m_obLCalendarInfo.clear();
        global->m_obLBookmark.clear();
        global->m_obLVoiceMemo.clear();
        global->m_obLFragmentApp.clear();
        global->m_obAddressBookManager = CAddressBookManager();
        global->m_obMAppSize.clear();
        global->m_obDeviceDetailInfo = DeviceDetailInfo();
    }
}

} // namespace

void ResetCoreState(Phone phone)
{
    if (phone == Phone::Reset) {
        // First, so that the notices of the last test's phones reach their listeners before the
        // state they change is reset below.
        SimControl::reset();
        SimControl::clearStartedJobs();
        for (int index = 0; index < SimControl::deviceCount(); ++index) {
            SimControl::clearEraseLog(index);
        }
        CController *controller = CController::GetInstance();
        controller->m_nCancelTaskFlag.store(0);
        controller->m_bStopTask.store(false);
        controller->GetCtrlDevManager()->ClearDeviceInUse();
        controller->GetCtrlDevManager()->SetRunHoldsDevice(false);
    }
    CTaskCallback::SetMakeSure(0);
    CTaskCallback::SetAppSizeLockAnswer(0);
    ResetGlobalData();
    g_sAppLanguage = QStringLiteral("English");
    ProcessControl::setDouble(nullptr);
    ProcessLauncher::setCapture(nullptr);
}
