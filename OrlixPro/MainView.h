#pragma once

#include "ModelIndex.h"

#include <QList>
#include <QPointer>
#include <QScopedPointer>
#include <QTimer>
#include <QWidget>

class AutoUpdate;
class EraseTipDialog;
class QMenu;
class QMenuBar;
class QPushButton;
class StopGroup;
class ThreadForLockState;
class ZmStyleMsgBox2Label;
class libAutoUpdate;

namespace Ui {
class MainView;
}

// The frameless main window: its own title strip, the five feature tabs and the stack of the six
// feature models, the connection model first. It is the one receiver of the device's comings and
// goings and turns them into page changes.
class MainView : public QWidget
{
    Q_OBJECT
public:
    explicit MainView(QWidget *parent = nullptr);
    ~MainView() override;

    // The window; the feature models reach it only through this.
    static MainView *GetMainView();
    // The visible model, a ModelIndex value.
    int GetCurrentModelIndex();
    // Whether the window shows the feature model at modelIndex (a ModelIndex value): a page asks
    // before it acts on a report of its feature's work. False without a main window (a page built alone).
    static bool IsCurrentModel(int modelIndex);
    // The tab bar is decided in one place, here: no tab is enabled while no phone is connected, and
    // while a feature holds the lock only its own tab is. enable false: the feature shown takes the
    // lock for its running work; true: gives it back.
    void SetControlWidgetEnabled(bool enable);
    // The features' access to the lock: the feature at modelIndex takes it while its work runs (only
    // while it is the feature shown, so a late report of a hidden feature never locks the tabs) and
    // gives it back when the work ends, fails or is stopped; a feature that does not hold it gives
    // nothing back. Leaving the feature gives it back too. Without a main window (a page built alone)
    // nothing happens.
    static void SetTabsLocked(int modelIndex, bool locked);
    // page holds the lock for as long as it is shown, and gives it back when it is hidden.
    static void LockTabsWhileShown(QWidget *page);
    // Whether a feature's work or a shown page holds the lock (the tabs show it only with a phone).
    bool TabsLocked() const { return m_nTabLockModel >= 0 || m_pTabLockPage; }
    static void SetRestrartingFlag(bool restarting);
    // Before the program restarts in another language: true when nothing runs on the phone, or the
    // user, asked about the language change with OK and Cancel as the exit question is, agrees to
    // stop it.
    bool ConfirmLanguageRestart();
    // Starts the lock-state poller when none runs, and builds the device-locked tip (hidden) once.
    void LookLoop(QWidget *parent);
    // Test seam: the pause of the lock-state pollers this window starts from now on.
    void SetLockPollInterval(int ms) { m_nLockPollIntervalMs = ms; }
    // Test seam: how often the device is asked again, while the trust prompt is open, whether it
    // trusts the computer now.
    void SetTrustPollInterval(int ms) { m_trustPollTimer.setInterval(ms); }

    // The menu button of the title strip (the Help menu opens from it).
    QPushButton *MenuButton() const { return m_pMenuButton; }
    QMenu *HelpMenu() const { return m_pHelpMenu; }

    // True when text looks like a web address (contains "http:", "https:", "www.", ".com" or
    // "corvane"); a deciphered link that fails this gives way to the default address.
    static bool IsURL(const QString &text);
    // Whether the link file arms the silent update check at start-up (its switch is not 0).
    static bool IsStartUpCheckWanted();
    // Adds the threads that outlive the window to a stop: the device threads, then the download workers.
    static void AddProgramThreads(StopGroup &threads);
    // Whether a lock-state poller that a window left running when it went (its device query had
    // not returned within the bound) still runs.
    static bool LockPollerLeftRunning();

    static MainView *m_pThis;
    static bool m_bIsRestarting;
    static int s_iSetLevel;

signals:
    void SignalFillPage(int page);
    void SignalDeletedSwitchPage(int page);
    void SignalPrivateSwitchPage(int page);
    void SignalFragmentPage(int page);
    void SignalSwitchToDiscView();
    void SignalCloseDlg();
    void SignalPageClear();

public slots:
    void SwitchModel(int nIndex);
    void SlotDevConnectToPC();
    void SlotDevDisconnectFromPC();
    void SlotGetDeviceState(int nConnectType, void *device);
    // The poller's report: 1 shows the device-locked tip, 0 closes it.
    void SlotReceveState(int state);
    // The poller has finished: it is disposed of, and the next LookLoop starts a new one.
    void SlotdDeleteLater();
    void SlotClose();

    // Help menu, links, feedback, update, security level, language, about and the iTunes tip.
    void SlotFeedback();
    void SlotLinkWebTutorial();
    void SlotLinkWebFAQ();
    void SlotLinkWebReview();
    void SlotLinkWebContactUs();
    void SlotLinkWebFacebook();
    void SlotLinkWebTwitter();
    void SlotLevelSetting();
    void slotMenuLevel(int level);
    void SlotLanguage();
    void SlotLanguageChange();
    void SlotCheckVersion();
    void SlotCheckUpdate(int nType, QString info);
    void SlotShowUpdateDlg();
    void SlotAbout();
    void SlotCloseiTunesTip();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The window system's close (Alt+F4, the task bar, a logout) takes the path of Exit.
    void closeEvent(QCloseEvent *event) override;

private:
    void InitExProgram();
    void InitViewText();
    void InitViewImage();
    void InitMenu();
    void CreateWatchDog();
    // Opens the link stored under key, or defaultUrl when there is none or it is no address.
    // Stored links are enciphered; with decipherAddresses false a stored plain address is used as is.
    void OpenLink(const QString &key, const QString &defaultUrl, bool decipherAddresses);
    // Stops the crash reporter, then the lock poller, the device threads and the download workers:
    // all are asked first, then waited for within one bound of kStopWaitMs.
    void StopHelpers();
    void InitControlWidget();
    // Sets every tab from the phone's state and the lock, and tells the device list whether a run
    // holds the phone.
    void RefreshTabs();
    // A run holds the phone: a feature's work holds the lock, or an erase waits for its restarted phone.
    bool RunHoldsPhone() const;
    // The phone is gone or a new connection starts: no tab is enabled until a phone is connected.
    void SetPhoneConnected(bool connected);
    // A device job runs, or a run holds the phone.
    bool DeviceWorkRuns() const;
    // The exit question, warning of the running work while there is some; true on OK.
    bool AskExitQuestion();
    // A question with OK and Cancel, as the exit question shows it; true on OK.
    bool AskOkCancel(const QString &question);
    // Asks the exit question and, on OK, stops the helpers and starts Sweeplet; true when the
    // program may quit.
    bool ConfirmExit();
    // Shows the connecting page and posts the connect job (a phone arrived, or one is still listed
    // after the phone in use left).
    void ConnectListedPhone();
    void InitModel();
    void InitConnection();
    // True when the model at index shows a result the user would lose by leaving it.
    bool ModelShowsResult(int index);
    // Device-state handling (MainViewDeviceState.cpp).
    void ShowDeviceRemoved();
    void ShowDeviceConnected();
    // Runs the trust prompt; returns QDialog::Accepted for OK, QDialog::Rejected when the user
    // closed it otherwise (title bar, Escape, the window manager), or kPromptOvertaken.
    int ShowTrustPrompt();
    // Ends an open trust prompt without the user: the device trusts the computer now, or is gone.
    void EndTrustPromptOvertaken();
    void ShowConnectionError();
    void ResumeAfterRestart();
    // Posts the connect job unless one is already queued; false when no usable device is listed.
    bool PostConnectOnce();
    // Stops the lock-state poller and waits for it at most waitMs.
    void StopLockPoller(int waitMs);
    // Bounded wait for the helper threads at exit and before a restart.
    static const int kStopWaitMs = 3000;
    static const int kTrustPollIntervalMs = 1000;
    static const int kPromptOvertaken = 2;

    const QScopedPointer<Ui::MainView> ui;
    QMenuBar *m_pMenuBar = nullptr;
    QMenu *m_pHelpMenu = nullptr;
    libAutoUpdate *m_pAutoUpdate = nullptr;
    // The open update dialog; it frees itself when closed.
    QPointer<AutoUpdate> m_pUpdateDialog;
    EraseTipDialog *m_pLockTipDialog = nullptr;
    ThreadForLockState *m_pLockStateThread = nullptr;
    // The pollers windows left running when they went; never deleted, as they may never end.
    static QList<ThreadForLockState *> s_leftLockPollers;
    QPushButton *m_pMenuButton = nullptr;
    qint64 m_nWatchDogPid = 0; // the crash reporter this window started, 0 when none
    // The open trust prompt; a second locked report while it is open does not stack another.
    QPointer<ZmStyleMsgBox2Label> m_pTrustPrompt;
    // While the trust prompt is open, a connect job is posted on each tick, so that a device
    // trusting the computer meanwhile connects and ends the prompt.
    QTimer m_trustPollTimer;
    // The user closed the trust prompt without OK: further "not trusted" reports show no prompt
    // and post no job until the device is plugged in again.
    bool m_bTrustPromptDismissed = false;
    // A connect job is queued or running and has not reported yet: a second one would only report
    // the same state twice (two prompts, or a loop of jobs while a restarted device stays locked).
    bool m_bConnectJobQueued = false;
    // While restarting, a locked device is connected again once the poller reports it unlocked.
    bool m_bConnectWhenUnlocked = false;
    int m_nLockPollIntervalMs;
    // A phone is connected (its connect job reported it), and no new connection has started since.
    bool m_bPhoneConnected = false;
    // The feature whose work holds the tab lock, -1 when none does.
    int m_nTabLockModel = -1;
    // A page that holds the tab lock while it is shown.
    QPointer<QWidget> m_pTabLockPage;
    // The program closes the window itself (exit confirmed, language change): no question then.
    bool m_bClosingConfirmed = false;
};
