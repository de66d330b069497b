/*
 * Drives the controller core through a whole session against the simulated device and checks the
 * order of the bridge's final reports. initTestCase wires each watched CTaskCallback signal to
 * note(), which appends a readable label to m_events. It also points HOME at a temporary folder,
 * installs the process double and starts the controller listening. fromAttachToFill then posts
 * tasks phase by phase, growing an expected list and waiting with QTRY_COMPARE until m_events
 * matches it before the next phase begins. initTestCase must run first, because without its
 * connections and listener no event would ever be recorded.
 */
#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "Controller/TaskCallback.h"
#include "Global_Class/GlobalData.h"
#include "Platform/ProcessControl.h"

#include "SimPace.h"
#include "TestDirFixture.h"

#include <SimControl.h>
#include <SimPrivateControl.h>

#include <QTest>

#include <memory>

// One run through the device control core as the screens drive it: attach, connect, quick scan of
// every kind and clean; backup, every private-data load, erase of three categories, restore, the
// device's restart and reconnection, and one fill pass. The test records the bridge's signals
// (final reports only; progress is left out) and checks their order.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fromAttachToFill();

private:
    // Every recorded event passes through here, so the order of m_events is the order in which the
    // bridge emitted its signals.
    void note(const QString &event)
    {
        m_events.append(event);
        qDebug() << "event:" << event;
    }
    // Used where only the arrival of an event matters, not its place in the list.
    bool seen(const QString &event) const { return m_events.contains(event); }

    // Owns the temporary folder that HOME points at for the whole test case.
    std::unique_ptr<TestDirFixture> m_dir;
    // Installed with ProcessControl::setDouble for the run and removed in cleanupTestCase while
    // this member still exists.
    ProcessControl::Double m_processes;
    // Never cleared, so each phase's expected list extends the previous one rather than replacing
    // it.
    QStringList m_events;
};

void TestEndToEnd::initTestCase()
{
    runSimulatedJobsAtOnce();
    m_dir = std::make_unique<TestDirFixture>();
    // With HOME redirected and XDG_DATA_HOME unset, paths that are built from the home folder land
    // in the temporary folder.
    qputenv("HOME", m_dir->path().toLocal8Bit());
    qunsetenv("XDG_DATA_HOME");
    ProcessControl::setDouble(&m_processes);
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);

    CTaskCallback *bridge = CTaskCallback::GetInstance();
    connect(bridge, &CTaskCallback::singalDevConnToPC, this, [this] { note(QStringLiteral("attached")); });
    connect(bridge, &CTaskCallback::singalDevDisconnFromPC, this,
            [this](qulonglong) { note(QStringLiteral("removed")); });
    connect(bridge, &CTaskCallback::signalConnToDev, this,
            [this](int state, void *) { note(QStringLiteral("connect %1").arg(state)); });
    connect(bridge, &CTaskCallback::signalOneKeyScanRespond, this,
            [this](int flag, int) { note(QStringLiteral("scan %1").arg(flag)); });
    // Clear responses of any other type are ignored; only the finished report of each clean is
    // recorded.
    connect(bridge, &CTaskCallback::signalOneKeyClearRespond, this, [this](int flag, int type, void *) {
        if (type == CCtrlOneKeyClearCallback::kCleanFinished) {
            note(QStringLiteral("clean %1").arg(flag));
        }
    });
    // Progress reports are dropped, but any other type is recorded with its number, so an
    // unexpected error report makes the comparison fail.
    connect(bridge, &CTaskCallback::signalBackupDevData, this, [this](int type, int) {
        if (type != CALLBACK_BACKUP_PROGRESS) {
            note(QStringLiteral("backup %1").arg(type));
        }
    });
    connect(bridge, &CTaskCallback::signalRestoreDevData, this, [this](int type, int) {
        if (type != CALLBACK_RESTORE_PROGRESS) {
            note(QStringLiteral("restore %1").arg(type));
        }
    });
    connect(bridge, &CTaskCallback::signalFillDataSignal, this, [this](int type, int) {
        if (type != CALLBACK_ITEM_DONE) {
            note(QStringLiteral("fill %1").arg(type));
        }
    });
    // Only signals without arguments fit this member-pointer type; each one is paired with the
    // label that note() records.
    const QList<QPair<void (CTaskCallback::*)(), QString>> plain{
        {&CTaskCallback::signalLoadSMSData, QStringLiteral("load messages")},
        {&CTaskCallback::signalLoadCallLogData, QStringLiteral("load calls")},
        {&CTaskCallback::signalLoadNoteData, QStringLiteral("load notes")},
        {&CTaskCallback::signalLoadSafariHistoryData, QStringLiteral("load history")},
        {&CTaskCallback::signalLoadSafariCookieData, QStringLiteral("load cookies")},
        {&CTaskCallback::signalLoadSafariCacheData, QStringLiteral("load cache")},
        {&CTaskCallback::signalLoadPhotoAndVideoData, QStringLiteral("load photos")},
        {&CTaskCallback::signalLoadWhatsAppData, QStringLiteral("load WhatsApp")},
        {&CTaskCallback::signalLoadWeChatData, QStringLiteral("load WeChat")},
        {&CTaskCallback::signalLoadViberData, QStringLiteral("load Viber")},
        {&CTaskCallback::signalLoadLineData, QStringLiteral("load LINE")},
        {&CTaskCallback::signalLoadKikData, QStringLiteral("load Kik")},
        {&CTaskCallback::signalLoadCallendarData, QStringLiteral("load calendar")},
        {&CTaskCallback::signalLoadBookMarkData, QStringLiteral("load bookmarks")},
        {&CTaskCallback::signalLoadVoiceMemosData, QStringLiteral("load voice memos")},
        {&CTaskCallback::signalEraseSMSData, QStringLiteral("erase messages")},
        {&CTaskCallback::signalEraseCallLogData, QStringLiteral("erase calls")},
        {&CTaskCallback::signalErasePhotoAndVideoData, QStringLiteral("erase photos")},
    };
    for (const auto &signal : plain) {
        // Copied so that each lambda captures its own label by value.
        const QString event = signal.second;
        connect(bridge, signal.first, this, [this, event] { note(event); });
    }

    // The demo device is plugged in as the library starts; it is unplugged before the program
    // listens, so that the run starts with its arrival.
    SimControl::waitForNotices();
    SimControl::detach();
    CController *controller = CController::GetInstance();
    controller->SetViewConnectCallback(&CTaskCallback::OnConnect, nullptr);
    controller->SetViewDisconnectCallback(&CTaskCallback::OnDisconnect, nullptr);
    // A nonzero result means the listener did not start, and the rest of the test could not work.
    QCOMPARE(controller->StartControllerListen(), 0);
    SimControl::waitForNotices();
    // Slot 0 is empty and nothing has been recorded yet, because the detach happened before anyone
    // listened.
    QVERIFY(!controller->GetCtrlDevManager()->GetDeviceFromList(0).pIDevice);
    QVERIFY(m_events.isEmpty());
}

void TestEndToEnd::cleanupTestCase()
{
    // Unset before m_processes is destroyed so the process control does not keep a pointer to a
    // dead object.
    ProcessControl::setDouble(nullptr);
}

void TestEndToEnd::fromAttachToFill()
{
    CController *controller = CController::GetInstance();
    CGlobalData *global = CGlobalData::GetInstance();
    QStringList expected;

    SimControl::attach();
    // The connect task is posted only after the arrival has been seen.
    QTRY_VERIFY(seen(QStringLiteral("attached")));
    QVERIFY(controller->PostConnectDevTask());
    expected << QStringLiteral("attached") << QStringLiteral("connect 3");
    QTRY_COMPARE(m_events, expected);

    // Quick scan of every kind, then the clean of every junk kind and the temporary files.
    QCOMPARE(controller->PostOneKeyScanTask(31, nullptr), 10);
    // The order is fixed by the scan itself: flag 2 comes between 512 and 2048, not first.
    const QList<int> scanOrder{32, 64, 128, 256, 512, 2, 2048, 1024, 8, 16};
    for (int flag : scanOrder) {
        expected << QStringLiteral("scan %1").arg(flag);
    }
    QTRY_COMPARE(m_events, expected);
    const QList<int> cleanFlags{32, 64, 128, 256, 512, 2};
    for (int flag : cleanFlags) {
        // All six cleans are posted before any wait, so their reports must come back in posting
        // order; each post returns 1.
        QCOMPARE(controller->PostOneKeyClearTask(flag), 1);
        expected << QStringLiteral("clean %1").arg(flag);
    }
    QTRY_COMPARE(m_events, expected);
    // After the clean, the simulated crash-log and cache managers are empty.
    QCOMPARE(SimControl::itemCount(SimControl::Manager::CrashLogs), 0);
    QCOMPARE(SimControl::itemCount(SimControl::Manager::Cache), 0);

    // Backup, then every private-data load.
    controller->PostBackupDevDataTask();
    expected << QStringLiteral("backup %1").arg(CALLBACK_BACKUP_FINISHED);
    QTRY_COMPARE(m_events, expected);
    // The loads are posted back to back, and the expected list assumes they finish in the same
    // order.
    controller->PostLoadSMSDataTask();
    controller->PostLoadCallLogDataTask();
    controller->PostLoadNoteDataTask();
    controller->PostLoadSafariHistoryDataTask();
    controller->PostLoadSafariCookieDataTask();
    controller->PostLoadSafariCacheDataTask();
    controller->PostLoadPhotoAndVideoDataTask();
    controller->PostLoadWhatsAppDataTask(ERASE_TYPE_EXISTING);
    controller->PostLoadWeChatDataTask(ERASE_TYPE_EXISTING);
    controller->PostLoadViberDataTask(ERASE_TYPE_EXISTING);
    controller->PostLoadLineDataTask(ERASE_TYPE_EXISTING);
    controller->PostLoadKikDataTask(ERASE_TYPE_EXISTING);
    controller->PostLoadCallendarDataTask();
    controller->PostLoadBookMarkDataTask();
    controller->PostLoadVoiceMemosDataTask();
    expected << QStringLiteral("load messages") << QStringLiteral("load calls") << QStringLiteral("load notes")
             << QStringLiteral("load history") << QStringLiteral("load cookies") << QStringLiteral("load cache")
             << QStringLiteral("load photos") << QStringLiteral("load WhatsApp") << QStringLiteral("load WeChat")
             << QStringLiteral("load Viber") << QStringLiteral("load LINE") << QStringLiteral("load Kik")
             << QStringLiteral("load calendar") << QStringLiteral("load bookmarks")
             << QStringLiteral("load voice memos");
    QTRY_COMPARE(m_events, expected);

    // Erase three categories: the first conversation and the first photo as chosen by the user, and
    // the remnants of deleted calls.
    std::vector<unsigned long long> conversation;
    std::vector<unsigned long long> photo;
    {
        // The lock is held only inside this block while the lists filled by the loads are read,
        // and it is released before the erase tasks are posted.
        QMutexLocker locker(&global->ListMutex());
        QVERIFY(!global->m_obLSmsSession.isEmpty());
        QVERIFY(!global->m_obLPhotoInfo.isEmpty());
        conversation.push_back(global->m_obLSmsSession.first().nID);
        photo.push_back(static_cast<unsigned long long>(global->m_obLPhotoInfo.first().nID));
    }
    // Counted before the erase so that the erase log can be compared with it exactly.
    const int deletedCalls = SimControl::privateRecords(SimControl::Category::CallLog, true);
    QVERIFY(deletedCalls > 0);
    // Existing and deleted photos together, so the check below can show that exactly one photo is
    // gone.
    const int photos = SimControl::privateRecords(SimControl::Category::Photos, false)
        + SimControl::privateRecords(SimControl::Category::Photos, true);
    // Starts the log empty, so entries 0, 1 and 2 are the three erases in the order they were
    // posted.
    SimControl::clearEraseLog();
    controller->PostEraseSMSDataTask(ERASE_TYPE_EXISTING, conversation);
    // An empty selection with the deleted type targets the remnants, whose count is checked
    // against deletedCalls.
    controller->PostEraseCallLogDataTask(ERASE_TYPE_DELETED, {});
    controller->PostErasePhotoAndVideoDataTask(ERASE_TYPE_EXISTING, photo);
    expected << QStringLiteral("erase messages") << QStringLiteral("erase calls") << QStringLiteral("erase photos");
    QTRY_COMPARE(m_events, expected);
    const std::vector<SimControl::EraseRecord> erases = SimControl::eraseLog();
    QCOMPARE(erases.size(), size_t(3));
    QVERIFY(erases.at(0).erased > 0);
    QCOMPARE(erases.at(1).erased, size_t(deletedCalls));
    // One chosen photo gives exactly one erased item.
    QCOMPARE(erases.at(2).erased, size_t(1));
    QCOMPARE(SimControl::privateRecords(SimControl::Category::CallLog, true), 0);
    QCOMPARE(SimControl::privateRecords(SimControl::Category::Photos, false)
                 + SimControl::privateRecords(SimControl::Category::Photos, true),
             photos - 1);

    // Restore: the device restarts, leaves, comes back and is connected again.
    controller->PostRestoreDevDataTask(1);
    // After the restart report, the device's departure and return arrive through the same bridge
    // signals as the first attach.
    expected << QStringLiteral("restore %1").arg(CALLBACK_RESTORE_RESTARTING) << QStringLiteral("removed")
             << QStringLiteral("attached");
    QTRY_COMPARE(m_events, expected);
    // Waits until the device is back in slot 0, since PostConnectDevTask is checked for success
    // and the new connection is posted by hand.
    QTRY_VERIFY(controller->GetCtrlDevManager()->GetDeviceFromList(0).pIDevice);
    QVERIFY(controller->PostConnectDevTask());
    expected << QStringLiteral("connect 3");
    QTRY_COMPARE(m_events, expected);

    // One overwrite pass of the free space.
    const qint64 freeBefore = SimControl::freeBytes();
    controller->PostFillDataTask();
    expected << QStringLiteral("fill %1").arg(CALLBACK_CONNECTED);
    QTRY_COMPARE(m_events, expected);
    // The pass must give back all the space it used, leaving the free byte count unchanged.
    QCOMPARE(SimControl::freeBytes(), freeBefore);
}

// No widgets are created here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
