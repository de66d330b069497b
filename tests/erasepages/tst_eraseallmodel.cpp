// The Erase All Data model inside the main window, driven by the device-control results it receives:
// the backup's failure codes, the erase steps' failures, the restore and restart, the fill progress
// and passes, the two stops, and results that arrive while another feature is shown. No device is
// attached, so nothing the model posts runs; the real run is driven in the end-to-end program.

#include "CommonControl/ModalScript.h"
#include "CommonControl/ZmCustomNOButton.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmTabControlWidget.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
#include "EraseAllData/EraseAllDataProcessView.h"
#include "EraseAllData/EraseAllDataView.h"
#include "EraseAllData/FillDataProcessView.h"
#include "EraseAllData/ZmEraseAllDataModel.h"
#include "MainView.h"
#include "MainWindowTabs.h"
#include "MessageBoxAnswer.h"
#include "PhoneWindow.h"
#include "Platform/ProcessControl.h"
#include "TestDirFixture.h"
#include "WorkerMessages.h"

#include "PageHost.h"

#include <DeviceCallbacks.h>
#include <SimControl.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

class TestEraseAllModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void backupFailure_data();
    void backupFailure();
    void eraseStepFailure_data();
    void eraseStepFailure();
    void restoreFailure();
    void boxOutlivedByRemoval();
    void restartPage_data();
    void restartPage();
    void fillProgress_data();
    void fillProgress();
    void fillEnd_data();
    void fillEnd();
    void zeroPassesIgnoresFillProgress();
    void fillStopIgnoresLaterReports();
    void backupStop_data();
    void backupStop();
    void failurePagesListFill_data();
    void failurePagesListFill();
    void otherModelCurrent_data();
    void otherModelCurrent();

private:
    int page() const;
    // Starts a run at level (0 High, 1 Medium, 2 Low) as the confirmation page's Continue does.
    void startRun(int level);
    template <typename T>
    T *pageAt(int index) const
    {
        return qobject_cast<T *>(m_model->findChild<QStackedWidget *>()->widget(index));
    }
    QString fillPercent() const { return labelText(pageAt<FillDataProcessView>(8), "label_percent"); }

    std::unique_ptr<TestDirFixture> m_dir;
    PhoneWindow m_window;
    ZmEraseAllDataModel *m_model = nullptr;
    ProcessControl::Double m_processes;
};

void TestEraseAllModel::initTestCase()
{
    WorkerMessages::install();
    SetUpTestSkin();
}

void TestEraseAllModel::init()
{
    m_dir = std::make_unique<TestDirFixture>();
    m_window.init();
    ProcessControl::setDouble(&m_processes);
    m_window.show();
    m_model = ZmEraseAllDataModel::GetInstance();
    QVERIFY(m_model);
    m_window->SwitchModel(eEraseAllDataModel);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eEraseAllDataModel));
}

void TestEraseAllModel::cleanup()
{
    m_model = nullptr;
    m_window.cleanup();
    m_dir.reset();
}

int TestEraseAllModel::page() const
{
    return m_model->findChild<QStackedWidget *>()->currentIndex();
}

void TestEraseAllModel::startRun(int level)
{
    m_model->SetSwitchPage(1);
    m_model->m_pEraseAllDataSafe->slotSettingLevel(level);
    m_window->SetControlWidgetEnabled(false);
    emit m_model->m_pEraseAllDataSafe->onErase(2);
    QCOMPARE(page(), 2);
}

void TestEraseAllModel::backupFailure_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("textStart");
    QTest::newRow("-40 device storage") << -40 << "Your iDevice doesn't have enough storage";
    QTest::newRow("-38 not set up") << -38 << "It failed to analyze your device.";
    QTest::newRow("-36 computer storage") << -36 << "Your PC doesn't have enough storage";
    QTest::newRow("-35 passcode") << -35 << "Orlix Pro could not erase your device because it's locked";
    QTest::newRow("-19 trust") << -19 << "Please unlock your device and tap \"Trust\"";
    QTest::newRow("1022 unknown reason") << 1022 << "Data erasing failed for unknown reason.";
    QTest::newRow("-10 iTunes") << -10 << "There may be unknown error with your iTunes.";
    QTest::newRow("5 unnamed code") << 5 << "There may be unknown error with your iTunes.";
    QTest::newRow("1003 quiet end") << 1003 << QString();
}

// A failed backup enables the tabs and returns to the start page with a box naming the code; the
// backup's own cancel code ends quietly on page 4.
void TestEraseAllModel::backupFailure()
{
    QFETCH(int, code);
    QFETCH(QString, textStart);
    startRun(1);
    CTaskCallback::OnBackupDevDataTask(CALLBACK_BACKUP_PROGRESS, 50);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    CTaskCallback::OnBackupDevDataTask(CALLBACK_BACKUP_FAILED, code);

    QVERIFY(!m_window->TabsLocked());
    const QList<ModalScript::Shown> shown = ModalScript::ShownDialogs();
    if (textStart.isEmpty()) {
        QCOMPARE(page(), 4);
        QVERIFY(shown.isEmpty());
        return;
    }
    QCOMPARE(page(), 0);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Data Analysis Failed"));
    QCOMPARE(shown[0].buttons, int(ZmMessageBox::eOK));
    QVERIFY2(shown[0].text.startsWith(textStart), qPrintable(shown[0].text));
    QVERIFY2(shown[0].text.endsWith(QStringLiteral("(Error code: %1)").arg(code)), qPrintable(shown[0].text));
}

void TestEraseAllModel::eraseStepFailure_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("code");
    // The box tells the device's code, never the notification's type (98).
    QTest::newRow("step 1 failed, -10") << 1 << 98 << -10;
    QTest::newRow("step 2 failed, 5") << 2 << 98 << 5;
    QTest::newRow("step 4 failed, 1022") << 8 << 98 << 1022;
    QTest::newRow("step 3 with step 2's ending: no code") << 4 << 33 << 0;
}

// A step that does not report its own ending ends the run: the erase box, the tabs, the start page.
void TestEraseAllModel::eraseStepFailure()
{
    QFETCH(int, flag);
    QFETCH(int, type);
    QFETCH(int, code);
    startRun(1);
    CTaskCallback::OnBackupDevDataTask(CALLBACK_BACKUP_FINISHED, 0);
    QVERIFY(m_window->TabsLocked());
    const QList<ModalScript::Shown> shown = answerNextBox(ZmMessageBox::eOK,
                                                          [&] { CTaskCallback::OnEraseAllTask(flag, type, code); });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Data Erasing Failed"));
    QCOMPARE(shown[0].text,
             QStringLiteral("It failed to erasing data for unknown error. Please restart this program "
                            "and try it again. (Error code: %1)")
                 .arg(code));
    QCOMPARE(page(), 0);
    QVERIFY(!m_window->TabsLocked());
}

void TestEraseAllModel::restoreFailure()
{
    startRun(1);
    CTaskCallback::OnBackupDevDataTask(CALLBACK_BACKUP_FINISHED, 0);
    CTaskCallback::OnEraseAllTask(8, CALLBACK_ERASE_STEP4_FINISHED, 0);
    CTaskCallback::OnRestoreDevDataTask(CALLBACK_RESTORE_PROGRESS, 40);
    QCOMPARE(page(), 2);
    const QList<ModalScript::Shown> shown = answerNextBox(
        ZmMessageBox::eOK, [&] { CTaskCallback::OnRestoreDevDataTask(CALLBACK_RESTORE_FAILED, -35); });
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Data Erasing Failed"));
    QVERIFY(shown[0].text.endsWith(QStringLiteral("(Error code: -35)")));
    QCOMPARE(page(), 0);
    QVERIFY(!m_window->TabsLocked());
    QVERIFY(!MainView::m_bIsRestarting);
}

// The device goes away while the restore's failure box is open: the window has locked the tabs and
// left the feature, and closing the box must not enable the tabs again.
void TestEraseAllModel::boxOutlivedByRemoval()
{
    startRun(1);
    bool driven = false;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<ZmMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        m_window->SlotGetDeviceState(0, nullptr);
        box->accept();
        driven = true;
    });
    CTaskCallback::OnRestoreDevDataTask(CALLBACK_RESTORE_FAILED, -10);

    QVERIFY(driven);
    QCOMPARE(m_window->GetCurrentModelIndex(), int(eDeviceConnectModel));
    QCOMPARE(page(), 0);
    auto *tabs = mainWindowTabs(m_window.view());
    for (int i = 0; i < tabs->GetTabControlBtnNum(); ++i) {
        QVERIFY2(!tabs->GetTabBtnPointer(i)->isEnabled(), qPrintable(QString::number(i)));
    }
}

void TestEraseAllModel::restartPage_data()
{
    QTest::addColumn<int>("runLevel");
    QTest::addColumn<int>("levelAtRestart");
    QTest::addColumn<QString>("nextStep");
    QTest::newRow("low") << 2 << 2 << "Next Process: Finish";
    QTest::newRow("medium") << 1 << 1 << "Next Process: Unrecoverable Erasure";
    QTest::newRow("high") << 0 << 0 << "Next Process: Unrecoverable Erasure";
    QTest::newRow("low, then high chosen during the run") << 2 << 0 << "Next Process: Unrecoverable Erasure";
    QTest::newRow("high, then low chosen during the run") << 0 << 2 << "Next Process: Finish";
}

// The restarting device: flag on, page 7 with its warning timer; its next step follows the level
// page 1 shows at that moment.
void TestEraseAllModel::restartPage()
{
    QFETCH(int, runLevel);
    QFETCH(int, levelAtRestart);
    QFETCH(QString, nextStep);
    startRun(runLevel);
    CTaskCallback::OnBackupDevDataTask(CALLBACK_BACKUP_FINISHED, 0);
    m_model->m_pEraseAllDataSafe->slotSettingLevel(levelAtRestart);
    CTaskCallback::OnRestoreDevDataTask(CALLBACK_RESTORE_RESTARTING, 0);

    QCOMPARE(page(), 7);
    QVERIFY(MainView::m_bIsRestarting);
    QCOMPARE(m_model->m_pRestartView, pageAt<EraseAllDataProcessView>(7));
    QVERIFY(m_model->m_pRestartView->IsRestartTimerRunning());
    QCOMPARE(labelText(m_model->m_pRestartView, "labelNoteText"), nextStep);
    QVERIFY(m_window->TabsLocked());
    // The run's own pass count stays the one it started with.
    QCOMPARE(m_model->m_nFillPassesLeft, 2 - runLevel);
}

void TestEraseAllModel::fillProgress_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("secondPass");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two passes, first at 37") << 0 << false << 37 << "18 %";
    QTest::newRow("two passes, second at 37") << 0 << true << 37 << "68 %";
    QTest::newRow("two passes, second at 100") << 0 << true << 100 << "99 %";
    QTest::newRow("one pass at 37") << 1 << false << 37 << "37 %";
}

// The bar covers all passes of the run: each of two passes fills half of it.
void TestEraseAllModel::fillProgress()
{
    QFETCH(int, level);
    QFETCH(bool, secondPass);
    QFETCH(int, percent);
    QFETCH(QString, shown);
    startRun(level);
    m_model->SetSwitchPage(8);
    if (secondPass) {
        CTaskCallback::OnFillDataTask(CALLBACK_CONNECTED, 100);
        QCOMPARE(m_model->m_nFillPassesLeft, 1);
        QCOMPARE(page(), 8);
    }
    CTaskCallback::OnFillDataTask(CALLBACK_ITEM_DONE, percent);
    QCOMPARE(fillPercent(), shown);
}

void TestEraseAllModel::fillEnd_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("finalPage");
    QTest::newRow("one pass finished") << 1 << int(CALLBACK_CONNECTED) << 11;
    QTest::newRow("pass failed") << 1 << int(CALLBACK_JOB_FAILED) << 9;
    QTest::newRow("second of two passes failed") << 0 << int(CALLBACK_JOB_FAILED) << 9;
}

void TestEraseAllModel::fillEnd()
{
    QFETCH(int, level);
    QFETCH(int, type);
    QFETCH(int, finalPage);
    startRun(level);
    m_model->SetSwitchPage(8);
    if (level == 0) {
        CTaskCallback::OnFillDataTask(CALLBACK_CONNECTED, 100);
    }
    CTaskCallback::OnFillDataTask(type, -10);
    QCOMPARE(page(), finalPage);
    QVERIFY(!m_window->TabsLocked());
}

// A run without fill passes never shows fill progress; a stray report must not divide by its zero
// pass count.
void TestEraseAllModel::zeroPassesIgnoresFillProgress()
{
    startRun(2);
    QCOMPARE(m_model->m_nSafeLevel, 0);
    CTaskCallback::OnFillDataTask(CALLBACK_ITEM_DONE, 37);
    QCOMPARE(fillPercent(), QStringLiteral("0 %"));
    QCOMPARE(page(), 2);
}

// A confirmed fill stop cancels the pass and shows page 10; the pass's reports that were already on
// their way start no second pass and lead nowhere. The next run listens again.
void TestEraseAllModel::fillStopIgnoresLaterReports()
{
    startRun(0);
    m_model->SetSwitchPage(8);
    CTaskCallback::OnFillDataTask(CALLBACK_ITEM_DONE, 60);
    clickAnswering(ZmMessageBox::eOK, child<QPushButton>(pageAt<FillDataProcessView>(8), "pushButton_stop"));
    QCOMPARE(page(), 10);
    QVERIFY(!m_window->TabsLocked());

    CTaskCallback::OnFillDataTask(CALLBACK_ITEM_DONE, 80);
    CTaskCallback::OnFillDataTask(CALLBACK_CONNECTED, 100);
    CTaskCallback::OnFillDataTask(CALLBACK_JOB_FAILED, -10);
    QCOMPARE(page(), 10);
    QCOMPARE(m_model->m_nFillPassesLeft, 2);

    startRun(1);
    m_model->SetSwitchPage(8);
    CTaskCallback::OnFillDataTask(CALLBACK_CONNECTED, 100);
    QCOMPARE(page(), 11);
}

void TestEraseAllModel::backupStop_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<bool>("tabsOn");
    QTest::addColumn<int>("backupKills");
    QTest::addColumn<QString>("status");
    const QString scanning = QStringLiteral("Scanning, please wait...");
    QTest::newRow("backup says nothing") << "nothing" << QList<int>{2, 3} << true << 2 << scanning;
    // The backup's end after a confirmed Stop shows the stopped page at once and ends the grace: no
    // "Operation error" page first, no second kill of the backup helper.
    QTest::newRow("backup answers with its cancel code") << "1003" << QList<int>{2, 3} << true << 1 << scanning;
    QTest::newRow("backup finished before the cancel: nothing is erased")
        << "25" << QList<int>{2, 3} << true << 1 << scanning;
    QTest::newRow("a new run started") << "new run" << QList<int>{2, 3, 1, 2} << false << 1 << scanning;
    QTest::newRow("device removed") << "removed" << QList<int>{2, 0} << false << 1 << scanning;
    // The grace belonged to the page that was left: it does not bring the stopped page later.
    QTest::newRow("device removed, the tab chosen again")
        << "removed, back" << QList<int>{2, 0} << false << 1 << scanning;
}

// Stop during the backup: the backup is cancelled; its end, or the grace's when it does not end,
// shows the stopped page, and a backup that finished anyway erases nothing. The grace's end neither
// kills the backup helper again (it would break a later job) nor moves a run that has left the
// progress page; a newer run is not stopped by an older Stop, and a removed device has ended the
// run (no tab is usable without it).
void TestEraseAllModel::backupStop()
{
    QFETCH(QString, meanwhile);
    QFETCH(QList<int>, pages);
    QFETCH(bool, tabsOn);
    QFETCH(int, backupKills);
    QFETCH(QString, status);
    m_processes.stoppedNames.clear();
    startRun(1);
    auto *progress = pageAt<EraseAllDataProcessView>(2);
    progress->SetStopGraceInterval(50);
    QSignalSpy visited(m_model->findChild<QStackedWidget *>(), &QStackedWidget::currentChanged);
    CTaskCallback::OnBackupDevDataTask(CALLBACK_BACKUP_PROGRESS, 40);
    clickAnswering(ZmMessageBox::eOK, child<QPushButton>(progress, "pushButton_stop"));
    QVERIFY(progress->IsStopGraceRunning());

    if (meanwhile == QLatin1String("1003")) {
        CTaskCallback::OnBackupDevDataTask(CALLBACK_BACKUP_FAILED, 1003);
    } else if (meanwhile == QLatin1String("25")) {
        CTaskCallback::OnBackupDevDataTask(CALLBACK_BACKUP_PROGRESS, 100);
        CTaskCallback::OnBackupDevDataTask(CALLBACK_BACKUP_FINISHED, 0);
    } else if (meanwhile == QLatin1String("new run")) {
        CTaskCallback::OnBackupDevDataTask(CALLBACK_BACKUP_FAILED, 1003);
        startRun(1);
    } else if (meanwhile.startsWith(QLatin1String("removed"))) {
        m_window->SlotGetDeviceState(0, nullptr);
        if (meanwhile.endsWith(QLatin1String("back"))) {
            m_window->SwitchModel(eEraseAllDataModel);
            QCOMPARE(m_window->GetCurrentModelIndex(), int(eEraseAllDataModel));
        }
    }
    QTRY_VERIFY(!progress->IsStopGraceRunning());
    QCoreApplication::processEvents();

    QList<int> seen{2};
    for (const QList<QVariant> &change : visited) {
        seen << change.at(0).toInt();
    }
    QCOMPARE(seen, pages);
    // Without the phone no tab is usable; with it, the tabs come back once the run is stopped.
    const bool removed = meanwhile.startsWith(QLatin1String("removed"));
    QCOMPARE(removed ? anyTabEnabled(m_window.view()) : !m_window->TabsLocked(), tabsOn);
    QVERIFY(ModalScript::ShownDialogs().size() == 1); // the stop question only
    QCOMPARE(m_processes.stoppedNames.size(), backupKills);
    QCOMPARE(labelText(progress, "labelInfo_2"), status);
}

void TestEraseAllModel::failurePagesListFill_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("listed");
    QTest::newRow("low: no fill pass") << 2 << false;
    QTest::newRow("medium") << 1 << true;
    QTest::newRow("high") << 0 << true;
}

// The stopped and failure pages list the fill step exactly when the run has a fill pass.
void TestEraseAllModel::failurePagesListFill()
{
    QFETCH(int, level);
    QFETCH(bool, listed);
    startRun(level);
    for (int index : {3, 4, 9, 10}) {
        QWidget *failure = pageAt<QWidget>(index);
        QVERIFY(failure);
        QCOMPARE(child<QWidget>(failure, "label_warnning3")->isVisibleTo(failure), listed);
    }
}

void TestEraseAllModel::otherModelCurrent_data()
{
    QTest::addColumn<int>("signal"); // 0 backup, 1 erase step, 2 restore, 3 fill
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("backup finished") << 0 << int(CALLBACK_BACKUP_FINISHED) << 0;
    QTest::newRow("backup failed") << 0 << int(CALLBACK_BACKUP_FAILED) << 5;
    QTest::newRow("backup cancelled") << 0 << int(CALLBACK_BACKUP_FAILED) << 1003;
    QTest::newRow("erase step failed") << 1 << 2 << int(CALLBACK_JOB_FAILED);
    QTest::newRow("restarting") << 2 << int(CALLBACK_RESTORE_RESTARTING) << 0;
    QTest::newRow("restore failed") << 2 << int(CALLBACK_RESTORE_FAILED) << -10;
    QTest::newRow("fill progress") << 3 << int(CALLBACK_ITEM_DONE) << 50;
    QTest::newRow("fill pass finished") << 3 << int(CALLBACK_CONNECTED) << 100;
    QTest::newRow("fill failed") << 3 << int(CALLBACK_JOB_FAILED) << -10;
}

// While another feature is shown (for instance the connection page after an unplug), results of an
// erase-all job change nothing.
void TestEraseAllModel::otherModelCurrent()
{
    QFETCH(int, signal);
    QFETCH(int, first);
    QFETCH(int, second);
    startRun(0);
    m_model->SetSwitchPage(8);
    m_window->SwitchModel(eDeviceConnectModel);
    m_window->SetControlWidgetEnabled(false);
    switch (signal) {
    case 0:
        CTaskCallback::OnBackupDevDataTask(first, second);
        break;
    case 1:
        CTaskCallback::OnEraseAllTask(first, second, 0);
        break;
    case 2:
        CTaskCallback::OnRestoreDevDataTask(first, second);
        break;
    default:
        CTaskCallback::OnFillDataTask(first, second);
        break;
    }
    QCOMPARE(page(), 8);
    QCOMPARE(m_model->m_nFillPassesLeft, 2);
    QCOMPARE(fillPercent(), QStringLiteral("0 %"));
    QVERIFY(ModalScript::ShownDialogs().isEmpty());
    QVERIFY(!MainView::m_bIsRestarting);
    QVERIFY(m_window->TabsLocked());
}

QTEST_MAIN(TestEraseAllModel)
#include "tst_eraseallmodel.moc"
