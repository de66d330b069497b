/*
 * Builds the load tasks that the scans post. Each constructor checks only whether a device is in
 * use. If one is, it creates the category's loader, which receives the report callback and, for
 * the chat categories, the erase type. The loader is kept in m_pProcessTask. No category data is
 * read here; the check below is the whole of the work done on the constructing thread.
 */
#include "LoadTasks.h"

#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "ProcessLoadTasks.h"

namespace {

// True when the controller's device manager holds a device in use whose pIDevice is set. It is
// asked once, when the task is built; a device that goes away afterwards is not seen here.
bool hasDevice()
{
    return CController::GetInstance()->GetCtrlDevManager()->GetDeviceInUse().pIDevice != nullptr;
}

} // namespace

CLoadAddressBookDataTask::CLoadAddressBookDataTask(VOID_TASK_CALLBACK report)
{
    if (hasDevice()) {
        // The callback is handed only to the loader. Without a device it is dropped, so, unlike an
        // erase task, a load task built without a device never calls report.
        m_pProcessTask = new CProcessLoadAddressBookTask(report);
    }
}

CLoadSMSDataTask::CLoadSMSDataTask(VOID_TASK_CALLBACK report)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadSMSTask(report);
    }
}

CLoadCallLogDataTask::CLoadCallLogDataTask(VOID_TASK_CALLBACK report)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadCallLogTask(report);
    }
}

CLoadNoteDataTask::CLoadNoteDataTask(VOID_TASK_CALLBACK report)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadNoteTask(report);
    }
}

CLoadSafariHistoryDataTask::CLoadSafariHistoryDataTask(VOID_TASK_CALLBACK report)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadSafariHistoryTask(report);
    }
}

CLoadSafariCookieDataTask::CLoadSafariCookieDataTask(VOID_TASK_CALLBACK report)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadSafariCookieTask(report);
    }
}

CLoadSafariCacheDataTask::CLoadSafariCacheDataTask(VOID_TASK_CALLBACK report)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadSafariCacheTask(report);
    }
}

CLoadPhotoAndVideoDataTask::CLoadPhotoAndVideoDataTask(VOID_TASK_CALLBACK report)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadPhotoAndVideoTask(report);
    }
}

CLoadCallendarDataTask::CLoadCallendarDataTask(VOID_TASK_CALLBACK report)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadCallendarTask(report);
    }
}

CLoadBookMarkDataTask::CLoadBookMarkDataTask(VOID_TASK_CALLBACK report)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadBookMarkTask(report);
    }
}

CLoadVoiceMemosDataTask::CLoadVoiceMemosDataTask(VOID_TASK_CALLBACK report)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadVoiceMemosTask(report);
    }
}

CLoadWhatsAppDataTask::CLoadWhatsAppDataTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType)
{
    if (hasDevice()) {
        // The erase type is passed to the chat loaders unchanged; the other loaders take none.
        m_pProcessTask = new CProcessLoadWhatsAppTask(report, eraseType);
    }
}

CLoadWeChatDataTask::CLoadWeChatDataTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadWeChatTask(report, eraseType);
    }
}

CLoadViberDataTask::CLoadViberDataTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadViberTask(report, eraseType);
    }
}

CLoadLineDataTask::CLoadLineDataTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadLineTask(report, eraseType);
    }
}

CLoadKikDataTask::CLoadKikDataTask(VOID_TASK_CALLBACK report, ERASE_TYPE eraseType)
{
    if (hasDevice()) {
        m_pProcessTask = new CProcessLoadKikTask(report, eraseType);
    }
}
