#pragma once

#include "MainView.h"

#include "CommonControl/ModalScript.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "Global_Class/GlobalData.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "SimControl.h"
#include "StartUp.h"
#include "UI_Framework/FontSubstitution.h"
#include "WorkerMessages.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QStackedWidget>
#include <QTest>

#include <memory>

// The real main window of the quick-cleanup tests, against the simulated demo device.
namespace QuickCleanWindow {

// Once per test program.
inline void initTestCase()
{
    WorkerMessages::install();
    InstallFontSubstitutions();
    InitSkinDefaults();
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
}

// Before each case: the device back to its fixture and detached, no scripted answers, no flow
// opened from the quick-scan result.
inline void reset()
{
    ModalScript::Reset();
    SimControl::reset();
    SimControl::detach(0);
    SimControl::waitForNotices();
    // The screens take the notices in: a question asked while one is still on its way is not shown.
    QCoreApplication::processEvents();
    g_bIsOneKeyScan = false;
}

// After each case: the window closed, the device detached, the scanned lists emptied.
inline void tearDown(std::unique_ptr<MainView> &view)
{
    view.reset();
    SimControl::detach(0);
    SimControl::waitForNotices();
    QCoreApplication::processEvents();
    ModalScript::Reset();
    CGlobalData *global = CGlobalData::GetInstance();
    QMutexLocker locker(&global->ListMutex());
    global->m_obOneKeyScanResult = OneKeyScanResult();
}

// Shows the main window, attaches the device and waits until the quick-cleanup model is shown.
inline void start(std::unique_ptr<MainView> &view, ZmOneKeyClearModel *&model)
{
    view = std::make_unique<MainView>();
    view->resize(1100, 720);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    model = view->findChild<ZmOneKeyClearModel *>();
    QVERIFY(model);
    SimControl::attach(0);
    QTRY_COMPARE(view->GetCurrentModelIndex(), int(eOneKeyClearModel));
    SimControl::clearStartedJobs();
}

inline QStackedWidget *pages(ZmOneKeyClearModel *model)
{
    return model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace QuickCleanWindow
