#pragma once

// What the end-to-end runs of the two scan features share: the real main window against the
// simulated demo iPhone, connected and on its first tab, the scan from the start page, the
// confirmation, and the device jobs and erases the run left behind.

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "CommonModule/ErasePages/EraseTabPage.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Controller/TaskCallback.h"
#include "DeletionPicture.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "MainView.h"
#include "MainWindowTabs.h"
#include "MessageBoxAnswer.h"
#include "PhoneWindow.h"
#include "Platform/ProcessControl.h"
#include "ProgramState.h"
#include "ScreenShot.h"
#include "SecondPhone.h"
#include "StartUp.h"
#include "TestDirFixture.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"
#include "UI_Framework/ZmModel.h"
#include "WorkerMessages.h"

#include <SimControl.h>
#include <SimPrivateControl.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace ScanRun {

const int kRunTimeoutMs = 30000;
// The simulated device's pace for a test that stops a backup while it runs: the backup lasts
// seconds, so a loaded machine cannot let it end before the Stop lands, and the device sees a
// stop within a few milliseconds at any pace.
const int kStoppablePaceMs = 200;

inline QStringList startedJobs()
{
    QStringList jobs;
    for (const std::string &job : SimControl::startedJobs()) {
        jobs << QString::fromStdString(job);
    }
    return jobs;
}

// The device jobs from the first record erase on (the scan's backup and loads left out).
inline QStringList eraseRunJobs()
{
    QStringList run;
    bool started = false;
    for (const QString &job : startedJobs()) {
        started = started || !(job == QLatin1String("Backup") || job.endsWith(QLatin1String(":LoadData")));
        if (started) {
            run << job;
        }
    }
    return run;
}

inline QStringList eraseOperations()
{
    QStringList operations;
    for (const SimControl::EraseRecord &record : SimControl::eraseLog()) {
        operations << QString::fromStdString(record.operation);
    }
    return operations;
}

// The device jobs a run posts after its record erases: the restore, the connection after the
// device's restart, and one fill per pass.
inline QStringList jobsAfterErases(QStringList erases, int passes)
{
    erases << QStringLiteral("Restore:1") << QStringLiteral("Connect");
    for (int i = 0; i < passes; ++i) {
        erases << QStringLiteral("FillData");
    }
    return erases;
}

// The pages a whole run shows from its scan to its finished page: the fill page only with passes.
inline QList<int> runPages(int passes)
{
    QList<int> pages{2, 3, 4, 5};
    if (passes > 0) {
        pages << 6;
    }
    pages << 9;
    return pages;
}

// The pages a spy on the page stack's currentChanged saw, in order.
inline QList<int> pagesSeen(const QSignalSpy &visited)
{
    QList<int> seen;
    for (const QList<QVariant> &change : visited) {
        seen << change.at(0).toInt();
    }
    return seen;
}

template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

using ::deletionPicture;

// Records of a category the device holds, deleted and existing.
struct Held
{
    int deleted = 0;
    int existing = 0;
    bool operator==(const Held &other) const { return deleted == other.deleted && existing == other.existing; }
};

inline Held held(SimControl::Category category)
{
    return {SimControl::privateRecords(category, true), SimControl::privateRecords(category, false)};
}

inline char *toString(const Held &value)
{
    return qstrdup(QStringLiteral("%1 deleted, %2 existing").arg(value.deleted).arg(value.existing).toLatin1());
}

// The pages of one scan feature that a run goes through.
struct Feature
{
    int index = 0; // the model's index in the main window
    ZmModel *model = nullptr;
    EraseTabPage *start = nullptr;
    ZmScanResultView *browser = nullptr;
    EraseSafeConfirm *confirm = nullptr;
    QWidget *erasing = nullptr;

    QStackedWidget *pages() const { return model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly); }
    int page() const { return pages()->currentIndex(); }
};

// The main window with the demo iPhone connected, for whole runs: one per test function.
class Window
{
public:
    // Once per test program; processes records the stops of the backup process in every test.
    static void initTestCase(ProcessControl::Double *processes)
    {
        PhoneWindow::initTestCase();
        s_processes = processes;
    }

    void init()
    {
        m_dir = std::make_unique<TestDirFixture>();
        // The simulated backup keeps its copy in the user's home; the library its pictures too.
        qputenv("HOME", m_dir->path().toLocal8Bit());
        m_window.initWithoutWindow();
        ProcessControl::setDouble(s_processes);
        SimControl::setBackupProcessUsed(false);
        if (!m_language.isEmpty()) {
            QVERIFY(InstallTranslation(m_translationFile, m_language));
        }
        m_window.build();
        m_view = m_window.view();
        m_view->SetLockPollInterval(10);
        m_window.show(m_view->sizeHint());
        // The demo device comes back from its restart and unlocks by itself.
        SimControl::setRestartTimings(5, 5, 5);
        m_window.connectPhone();
        QTRY_VERIFY(allTabsEnabled(m_view));
        SimControl::clearStartedJobs();
        SimControl::clearEraseLog();
        m_startDialogs = 0;
    }

    void cleanup()
    {
        m_view = nullptr;
        m_window.cleanup();
        m_dir.reset();
    }

    MainView *view() const { return m_view; }

    // Each window from now on in language, with its translation file installed.
    void setLanguage(const QString &translationFile, const QString &language)
    {
        m_translationFile = translationFile;
        m_language = language;
    }

    // The feature's tab, then its start page's Scan: the backup and the thirteen loads of the mode
    // run on the device. screen names the start page's picture, when one is wanted. The phone is
    // unlocked first, as a user does: right after a run's finished page it may not yet have
    // unlocked after its restart, and its backup would be refused.
    void scan(const Feature &feature, const QString &screen = QString())
    {
        feature.browser->SetResultWaitInterval(0);
        QTest::mouseClick(mainWindowTabs(m_view)->GetTabBtnPointer(feature.index), Qt::LeftButton);
        QTRY_COMPARE(m_view->GetCurrentModelIndex(), feature.index);
        QCOMPARE(feature.page(), 0);
        if (!screen.isEmpty()) {
            saveScreenIfAsked(m_view, screen);
        }
        QSignalSpy lastLoad(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadWeChatData);
        SimControl::setLocked(false);
        QTest::mouseClick(child<ZmCustomNOButton>(feature.start, "pushButton_scan"), Qt::LeftButton);
        QCOMPARE(feature.page(), 2);
        QVERIFY(!allTabsEnabled(m_view));
        // The loads run in order; WeChat's is the last.
        QTRY_VERIFY_WITH_TIMEOUT(lastLoad.count() >= 1, kRunTimeoutMs);
        QCoreApplication::processEvents();
        QCOMPARE(startedJobs().first(), QStringLiteral("Backup"));
    }

    // Typed word, level (0 High, 1 Medium, 2 Low) and Erase Now on the confirmation page.
    void confirm(const Feature &feature, int level, const QString &screen = QString())
    {
        EraseSafeConfirm *page3 = feature.confirm;
        SafeLevelSettingDialog::SetNextAnswer(level);
        emit child<QLabel>(page3, "label_level_link")->linkActivated(QStringLiteral("level"));
        QTest::keyClicks(child<QLineEdit>(page3, "lineEdit"), QStringLiteral("delete"));
        if (!screen.isEmpty()) {
            saveScreenIfAsked(m_view, screen);
        }
        clickAnswering(ZmMessageBox::eYes, child<ZmCustomNOButton>(page3, "EraseNowBtn"));
        m_startDialogs = ModalScript::ShownDialogs().size();
        QCOMPARE(page3->m_nFillTimes, 2 - level);
        QVERIFY(feature.page() >= 4);
    }

    // The boxes shown after Erase Now.
    QList<ModalScript::Shown> runDialogs() const { return ModalScript::ShownDialogs().mid(m_startDialogs); }

private:
    static inline ProcessControl::Double *s_processes = nullptr;
    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    MainView *m_view = nullptr;
    int m_startDialogs = 0;
    QString m_translationFile;
    QString m_language;
};

} // namespace ScanRun
