#pragma once

// Shared set-up of the loader tests: a fake device registered as entry 0 of the device list, its
// private data rebuilt for every test, and the lists of CGlobalData emptied.

#include "FakePrivateData.h"

#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/Loaders/ProcessLoadTasks.h"
#include "Global_Class/GlobalData.h"

#include <QObject>

#include <memory>

namespace loadertest {

inline int g_reports = 0;

inline void countReport()
{
    ++g_reports;
}

inline void clearGlobalData()
{
    CGlobalData *data = CGlobalData::GetInstance();
    data->m_obLSmsSession.clear();
    data->m_obLSmsAccessoryInfo.clear();
    data->m_obLCallLogSession.clear();
    data->m_obLNoteSession.clear();
    data->m_obLNoteAttachment.clear();
    data->m_obLSafariHistory.clear();
    data->m_obLSafariCookie.clear();
    data->m_obLSafariCache.clear();
    data->m_obLPhotoInfo.clear();
    data->m_obLWhatsApp.clear();
    data->m_obLWhatsAppAttachment.clear();
    data->m_obLWeChatAccount.clear();
    data->m_obLWeChatAttachment.clear();
    data->m_obLViberSms.clear();
    data->m_bWeChatRead = false;
    data->m_bViberRead = false;
    data->m_obLLineSms.clear();
    data->m_obLKikSms.clear();
    data->m_obLKikAttachment.clear();
    data->m_obLCalendarInfo.clear();
    data->m_obLBookmark.clear();
    data->m_obLVoiceMemo.clear();
    data->m_obAddressBookManager.m_obLContactInfo.clear();
    data->m_obAddressBookManager.m_bIsLoaded = false;
}

// Owns the fake device's private data for one test.
class Fixture
{
public:
    Fixture() { device.privateData = &privateData; }

    template <typename Item>
    Item *Make()
    {
        return pool.Make<Item>();
    }

    void Attach() { CController::GetInstance()->GetCtrlDevManager()->AddDeviceToList(&device, &device); }

    void Detach() { CController::GetInstance()->GetCtrlDevManager()->RemoveDeviceFromList(&device); }

    fake::Device device;
    fake::PrivateData privateData;
    fake::Pool pool;
};

} // namespace loadertest
