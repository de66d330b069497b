// The main window's Help menu and what hangs off it: web links, the feedback program, the update
// check, the security level, the language restart, the about box, exit, and the crash reporter
// started with the window.
#include "MainView.h"
#include "ui_MainView.h"

#include "AutoUpdate/AutoUpdate.h"
#include "AutoUpdate/libAutoUpdate.h"
#include "CommonControl/UserOpen.h"
#include "CommonControl/ZmMessageBox.h"
#include "CommonModule/Dialogs/CAbout.h"
#include "CommonModule/Dialogs/LanguageSelectView.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "Controller/Controller.h"
#include "Controller/TaskCallback.h"
#include "EraseAllData/EraseAllDataView.h"
#include "EraseAllData/SafeLevelSettingDialog.h"
#include "EraseAllData/ZmEraseAllDataModel.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "Global_Class/CommonTools.h"
#include "Global_Class/StopGroup.h"
#include "Network/HeadDownload.h"
#include "Platform/AppSettings.h"
#include "Platform/ProcessControl.h"
#include "Platform/ProcessLauncher.h"
#include "Platform/UrlOpener.h"
#include "ThreadForLockState/ThreadForLockState.h"
#include "UI_Framework/CSkin.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// Addresses the maker publishes for the outside programs.
const char supportMail[] = "support@corvane.com";
const char contactMail[] = "orlix@corvane.com";

QString siteAddress(const char *path)
{
    return AppSettings::text(AppSettings::SiteMainUrl) + QLatin1String(path);
}

} // namespace

// Linux has no global menu bar and a menu bar without a parent shows nowhere, so the Help menu
// opens from a button at the right end of the title strip.
void MainView::InitMenu()
{
    // The menu bar (the application's own menu bar on macOS) is made once the window is shown: a
    // menu bar loads the style's pictures, for which the first window would wait. The window owns
    // the menu, which the Help button opens.
    m_pHelpMenu = new QMenu(tr("Help"), this);
    m_pHelpMenu->setObjectName(QStringLiteral("menuHelp"));
    QTimer::singleShot(0, this, [this] {
        m_pMenuBar = new QMenuBar(nullptr);
        m_pMenuBar->addMenu(m_pHelpMenu);
    });

    // One switch for all lookups: a key missing from the link file keeps the previous entry's
    // value, and a missing file leaves every entry shown.
    int enabled = 1;
    QString link;
    auto add = [this](const QString &text, void (MainView::*slot)()) {
        auto *action = new QAction(text, m_pHelpMenu);
        connect(action, &QAction::triggered, this, slot);
        m_pHelpMenu->addAction(action);
    };
    auto addIf = [&](const char *key, const QString &text, void (MainView::*slot)()) {
        CommonTools::ReadXMLGetUrl(QString::fromLatin1(key), enabled, link);
        if (enabled == 1) {
            add(text, slot);
        }
    };

    add(tr("Feedback"), &MainView::SlotFeedback);
    addIf("Tutorial", tr("User Guide"), &MainView::SlotLinkWebTutorial);
    addIf("FAQ", tr("FAQ"), &MainView::SlotLinkWebFAQ);
    addIf("WriteProductReview", tr("Review"), &MainView::SlotLinkWebReview);
    addIf("ContactUS", tr("Contact Support"), &MainView::SlotLinkWebContactUs);
    m_pHelpMenu->addSeparator();
    addIf("Facebook", tr("Corvane Facebook"), &MainView::SlotLinkWebFacebook);
    addIf("Twitter", tr("Corvane Twitter"), &MainView::SlotLinkWebTwitter);
    m_pHelpMenu->addSeparator();
    add(tr("Set Security Level"), &MainView::SlotLevelSetting);
    add(tr("Language"), &MainView::SlotLanguage);
    m_pHelpMenu->addSeparator();
    addIf("CheckNewVersion", tr("Check for updates"), &MainView::SlotShowUpdateDlg);
    add(tr("About"), &MainView::SlotAbout);
    add(tr("Exit"), &MainView::SlotClose);

    m_pMenuButton = new QPushButton(tr("Help"), ui->widgetTitle);
    m_pMenuButton->setObjectName(QStringLiteral("btnMenu"));
    m_pMenuButton->setFlat(true);
    m_pMenuButton->setCursor(Qt::PointingHandCursor);
    m_pMenuButton->setFont(gSkin.GetFontStyle(CSkin::eFont12A));
    m_pMenuButton->setStyleSheet(QStringLiteral("QPushButton{color: rgb(72, 72, 72); border: none; padding: 0 4px;}"
                                                "QPushButton:hover{color: rgb(41, 144, 255);}"));
    ui->horizontalLayout_5->addWidget(m_pMenuButton);
    connect(m_pMenuButton, &QPushButton::clicked, this,
            [this] { m_pHelpMenu->popup(m_pMenuButton->mapToGlobal(QPoint(0, m_pMenuButton->height()))); });

    connect(CTaskCallback::GetInstance(), &CTaskCallback::signalsiTunesClose, this, &MainView::SlotCloseiTunesTip,
            Qt::UniqueConnection);
}

bool MainView::IsStartUpCheckWanted()
{
    int enabled = 1;
    QString link;
    CommonTools::ReadXMLGetUrl(QStringLiteral("CheckNewVersion"), enabled, link);
    return enabled != 0;
}

// The crash reporter watches this process; it is stopped by the id it was started with.
void MainView::CreateWatchDog()
{
    const QStringList arguments{QString::fromLatin1(supportMail), QCoreApplication::applicationFilePath(),
                                QStringLiteral(" "), QString::fromLatin1(contactMail),
                                AppSettings::text(AppSettings::CrashReportPassword)};
    ProcessLauncher::startBesideExecutable(QStringLiteral("crashReport"), arguments, &m_nWatchDogPid);
}

void MainView::SlotFeedback()
{
    const QStringList arguments{
        QString::fromLatin1(contactMail), QCoreApplication::applicationFilePath(),       QString(),
        QString::fromLatin1(supportMail), AppSettings::text(AppSettings::FeedbackToken), QStringLiteral("1")};
    UserOpen::program(QStringLiteral("Feedback"), arguments, tr("Feedback"), this);
}

bool MainView::IsURL(const QString &text)
{
    for (const char *mark : {"http:", "https:", "www.", ".com", "corvane"}) {
        if (text.contains(QLatin1String(mark), Qt::CaseSensitive)) {
            return true;
        }
    }
    return false;
}

void MainView::OpenLink(const QString &key, const QString &defaultUrl, bool decipherAddresses)
{
    int enabled = 1;
    QString link;
    CommonTools::ReadXMLGetUrl(key, enabled, link);
    if (!link.isEmpty()) {
        if (decipherAddresses || !IsURL(link)) {
            link = CommonTools::decryptURL(link);
        }
        if (IsURL(link)) {
            // UrlOpener opens web addresses only; anything else gives way to the default.
            UserOpen::link(UrlOpener::webUrlOr(link, defaultUrl), this);
            return;
        }
    }
    UserOpen::link(QUrl(defaultUrl), this);
}

void MainView::SlotLinkWebTutorial()
{
    OpenLink(QStringLiteral("Tutorial"), siteAddress("brindle/guide/"), true);
}

void MainView::SlotLinkWebFAQ()
{
    OpenLink(QStringLiteral("FAQ"), siteAddress("support/technical-faq/"), true);
}

void MainView::SlotLinkWebReview()
{
    OpenLink(QStringLiteral("WriteProductReview"), siteAddress("brindle/reviews/"), true);
}

void MainView::SlotLinkWebContactUs()
{
    OpenLink(QStringLiteral("ContactUS"), siteAddress("support/"), true);
}

void MainView::SlotLinkWebFacebook()
{
    OpenLink(QStringLiteral("Facebook"), QStringLiteral("https://www.facebook.com/corvane"), true);
}

void MainView::SlotLinkWebTwitter()
{
    // A plain address stored for this key is opened unchanged.
    OpenLink(QStringLiteral("Twitter"), QStringLiteral("https://twitter.com/corvane"), false);
}

void MainView::SlotCheckVersion()
{
    if (!m_pAutoUpdate) {
        m_pAutoUpdate = new libAutoUpdate(this);
        connect(m_pAutoUpdate, &libAutoUpdate::signalGetInfo, this, &MainView::SlotCheckUpdate);
    }
    m_pAutoUpdate->getInfo(libAutoUpdate::ProductId(), 0);
}

void MainView::SlotCheckUpdate(int nType, QString info)
{
    if (info.isEmpty() || nType != 0) {
        return;
    }
    // Versions compare part by part as numbers, so 6.0.10.0 is newer than 6.0.3.2.
    if (libAutoUpdate::IsNewerVersion(info, libAutoUpdate::ProgramVersion())) {
        SlotShowUpdateDlg();
    }
}

// One update dialog at a time: asking again brings the open one to the front.
void MainView::SlotShowUpdateDlg()
{
    if (m_pUpdateDialog) {
        m_pUpdateDialog->show();
        m_pUpdateDialog->raise();
        m_pUpdateDialog->activateWindow();
        return;
    }
    m_pUpdateDialog = new AutoUpdate(this);
    m_pUpdateDialog->setAttribute(Qt::WA_DeleteOnClose);
    qDebug() << "*******AutoUpdate.";
    m_pUpdateDialog->show();
}

// The dialog writes the Level file and s_iSetLevel itself before it signals.
void MainView::SlotLevelSetting()
{
    SafeLevelSettingDialog dialog(this);
    connect(&dialog, &SafeLevelSettingDialog::onSettingLevel, this, &MainView::slotMenuLevel);
    dialog.exec();
}

// The erase pages that show the level take it from s_iSetLevel when they are shown; the
// confirmation page of the current erase tab also takes it at once, whichever page shows.
void MainView::slotMenuLevel(int level)
{
    s_iSetLevel = level;
    EraseSafeConfirm *confirm = nullptr;
    switch (GetCurrentModelIndex()) {
    case eEraseAllDataModel:
        if (ZmEraseAllDataModel *eraseAll = ZmEraseAllDataModel::GetInstance();
            eraseAll && eraseAll->m_pEraseAllDataSafe) {
            eraseAll->m_pEraseAllDataSafe->slotSettingLevel(level);
        }
        break;
    case eEraseDeletedDataModel:
        if (ZmEraseDeletedFilesModel *deleted = ZmEraseDeletedFilesModel::GetInstance()) {
            confirm = deleted->pEraseSafeConfirm;
        }
        break;
    case eErasePrivateDataModel:
        if (ZmErasePrivateDataModel *privateData = ZmErasePrivateDataModel::GetInstance()) {
            confirm = privateData->pEraseSafeConfirm;
        }
        break;
    case eEraseFragmentDataModel:
        if (ZmEraseFragmentDataModel *fragments = ZmEraseFragmentDataModel::GetInstance()) {
            confirm = fragments->pEraseSafeConfirm;
        }
        break;
    default:
        break;
    }
    if (confirm) {
        confirm->onConfirmSettingLevel(level);
    }
}

void MainView::SlotLanguage()
{
    auto *dialog = new LanguageSelectView(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &LanguageSelectView::LanguageChangeCloseService, this, &MainView::SlotLanguageChange);
    dialog->exec();
}

void MainView::StopHelpers()
{
    if (m_nWatchDogPid > 0) {
        ProcessControl::stopByPid(m_nWatchDogPid);
        m_nWatchDogPid = 0;
    }
    // The work under way on the phone stops, as the exit's question says: a backup, a restore or a
    // fill pass answers the cancel at its next notice (a pass gives the phone its space back), the
    // other cancellable jobs end, and the queued ones never start, so the worker is idle within the
    // wait below. No process is stopped by name: the exit leaves the library's own helpers alone.
    CController *controller = CController::GetInstance();
    for (const int type : {TASK_TYPE_BACKUP, TASK_TYPE_RESTORE, TASK_TYPE_FILL}) {
        controller->CancelTaskAtNextNotice(type);
    }
    controller->PostCancalAllTask();
    // All threads are asked at once and waited for within one bound, so a few stuck threads cost
    // the window one bound, not one each.
    StopGroup threads;
    threads.add(
        QStringLiteral("lock poller"),
        [this] {
            if (m_pLockStateThread) {
                m_pLockStateThread->stopImmediately();
            }
        },
        [this](QDeadlineTimer deadline) { return !m_pLockStateThread || m_pLockStateThread->wait(deadline); });
    AddProgramThreads(threads);
    threads.stop(kStopWaitMs);
}

void MainView::AddProgramThreads(StopGroup &threads)
{
    CController *controller = CController::GetInstance();
    threads.add(
        QStringLiteral("device threads"), [controller] { controller->RequestStopThreads(); },
        [controller](QDeadlineTimer deadline) { return controller->WaitForThreads(deadline); });
    threads.add(QStringLiteral("downloads"), &CHeadDownload::RequestShutdown, &CHeadDownload::WaitForShutdown);
}

bool MainView::LockPollerLeftRunning()
{
    return std::any_of(s_leftLockPollers.cbegin(), s_leftLockPollers.cend(),
                       [](const ThreadForLockState *poller) { return !poller->isFinished(); });
}

// The new process starts once this one's threads have stopped or the stop's bound (kStopWaitMs) has
// passed. A device job that answers within the bound has ended before the new process starts; one
// that does not goes on beside the new process, driving the same device, until it ends or this
// process ends (after the window's teardown and EndProgram's own bound).
void MainView::SlotLanguageChange()
{
    StopHelpers();
    m_bClosingConfirmed = true;
    LanguageSelectView::newProcess();
}

void MainView::SlotAbout()
{
    auto *about = new CAbout(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->exec();
}

void MainView::SlotClose()
{
    if (ConfirmExit()) {
        m_bClosingConfirmed = true;
        close();
    }
}

void MainView::closeEvent(QCloseEvent *event)
{
    // A close the program makes itself (Exit confirmed, a language change) is not asked again.
    if (!m_bClosingConfirmed && !ConfirmExit()) {
        event->ignore();
        return;
    }
    m_bClosingConfirmed = true;
    event->accept();
}

bool MainView::DeviceWorkRuns() const
{
    return RunHoldsPhone() || !CController::GetInstance()->IsWorkerIdle();
}

bool MainView::AskExitQuestion()
{
    // Exiting stops the running work: during an erase, a restore or a restart that may harm the phone.
    const QString question = DeviceWorkRuns()
        ? tr("Work on your device is still running and will be stopped if you exit. If you stop when erasing, it may "
             "damage your device. Are you sure you want to exit the program?")
        : tr("Are you sure you want to exit the program?");
    return AskOkCancel(question);
}

bool MainView::AskOkCancel(const QString &question)
{
    ZmMessageBox box(question, QString(), ZmMessageBox::eOK | ZmMessageBox::eCancel, this);
    box.exec();
    return box.GetClickedBtn() == ZmMessageBox::eOK;
}

bool MainView::ConfirmExit()
{
    if (!AskExitQuestion()) {
        return false;
    }
    // Sweeplet removes the backup cache. It starts after the device threads have stopped, so a backup
    // cancelled by the exit has ended and cannot write the cache again after the sweep; a thread stuck
    // past the bound does not keep it from starting.
    StopHelpers();
    ProcessLauncher::startBesideExecutable(QStringLiteral("Sweeplet"));
    return true;
}

bool MainView::ConfirmLanguageRestart()
{
    // The restart stops the running work as an exit does; the question names the language change.
    return !DeviceWorkRuns()
        || AskOkCancel(tr("Work on your device is still running and will be stopped when the program restarts in the "
                          "new language. If you stop when erasing, it may damage your device. Are you sure you want "
                          "to change the language now?"));
}

void MainView::SlotCloseiTunesTip()
{
    ZmMessageBox box(tr("Don't start iTunes and sync files when running the program to avoid data overwriting."),
                     tr("Corvane Orlix"), ZmMessageBox::eOK, this);
    box.setIcon(QStringLiteral("./tip_warning.png"));
    box.exec();
}
