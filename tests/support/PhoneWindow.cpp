#include "PhoneWindow.h"

#include "MainView.h"
#include "ProgramState.h"
#include "StartUp.h"
#include "UI_Framework/FontSubstitution.h"
#include "WorkerMessages.h"

#include <SimControl.h>

#include <QCoreApplication>
#include <QTest>

PhoneWindow::PhoneWindow() = default;

PhoneWindow::~PhoneWindow() = default;

void PhoneWindow::initTestCase()
{
    WorkerMessages::install();
    InstallFontSubstitutions();
    InitSkinDefaults();
}

void PhoneWindow::init()
{
    initWithoutWindow();
    build();
}

void PhoneWindow::initWithoutWindow()
{
    m_phoneUsed = true;
    ResetProgramState();
    SimControl::detach(0);
    SimControl::waitForNotices();
    // The screens take the notices in: a question asked while one is still on its way is not shown.
    QCoreApplication::processEvents();
}

void PhoneWindow::show(const QSize &size)
{
    if (size.isValid()) {
        m_view->resize(size);
    }
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
}

void PhoneWindow::connectPhone(int index)
{
    SimControl::attach(index);
    QTRY_COMPARE(m_view->GetCurrentModelIndex(), int(eOneKeyClearModel));
    SimControl::clearStartedJobs();
}

void PhoneWindow::open(const QSize &size)
{
    build();
    show(size);
    connectPhone();
}

void PhoneWindow::close()
{
    m_view.reset();
}

void PhoneWindow::build()
{
    m_view = std::make_unique<MainView>();
}

void PhoneWindow::cleanup()
{
    close();
    if (m_phoneUsed) {
        for (int index = 0; index < SimControl::deviceCount(); ++index) {
            SimControl::detach(index);
        }
        SimControl::waitForNotices();
        QCoreApplication::processEvents();
        m_phoneUsed = false;
    }
    // The phones are reset by the next init, before the next window is built.
    ResetProgramState(Phone::Untouched);
}
