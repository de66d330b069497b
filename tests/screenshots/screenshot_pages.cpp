// Walks the demo iPhone through every feature in the real main window and saves a picture of every
// page a user can reach, named by feature and page, into ORLIX_SCREENSHOT_DIR. The built .qm of
// ORLIX_SCREENSHOT_LANGUAGE (English when unset, or German) is installed first. Each walk starts from a
// fresh window; a page that cannot be reached is named at the end and the run goes on with the
// next walk. The exit status is 0 only when every page was written.

#include "BrowserTree.h"
#include "ScanRunFixture.h"

#include "AutoUpdate/AutoUpdate.h"
#include "CommonControl/CStrangeCheckbox.h"
#include "CommonControl/ZmStyleTableWidget.h"
#include "CommonModule/Dialogs/CAbout.h"
#include "CommonModule/Dialogs/CDecodingCheckDig.h"
#include "CommonModule/Dialogs/LanguageSelectView.h"
#include "CommonModule/ErasePages/DeviceRestartView.h"
#include "Controller/CtrlOneKeyCallback.h"
#include "DeviceConnect/DeviceConnectModel.h"
#include "EraseAllData/EraseAllDataView.h"
#include "EraseAllData/EraseTipDialog.h"
#include "EraseAllData/ZmEraseAllDataModel.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "EraseFragmentData/AppShowWidget.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "EraseFragmentData/ZmFragmentAppView.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/GlobalData.h"
#include "OneKeyClear/AppManagerView.h"
#include "OneKeyClear/ExportFolderChoice.h"
#include "OneKeyClear/ImageCompressionScanReslut.h"
#include "OneKeyClear/ImageExportBrowseView.h"
#include "OneKeyClear/JunkCleanScanResultView.h"
#include "OneKeyClear/LargeFilesCleanView.h"
#include "OneKeyClear/OneKeyCleanResultView.h"
#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "OneKeyClear/ZmCustomWidget.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "Photos/ImageListGraphicsView.h"
#include "Platform/UrlOpener.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using namespace ScanRun;

namespace {

// Long enough for any run of the demo device, even in the sanitizer build on a busy machine.
const int kWalkTimeoutMs = 60000;
// Pace of the device jobs while a progress page is photographed: the page stays up and shows a
// few steps done.
const int kShownPaceMs = 250;
// The pause between the two pictures of shotWhile, and the time a stopped walk lets its job run
// before Stop is pressed; at kShownPaceMs per step that is one or two steps of progress.
const int kProgressShownMs = 400;
// The wait before the temporary-files clean's measurement while its page is photographed.
const int kMeasureWaitMs = 3000;

// The pages of each walk, in the order they are written. The viewers of the result browsers are
// added as their rows are found.
const char *const kQuickCleanupPages[] = {
    "quickcleanup-00-home",
    "quickcleanup-01-quickscan-progress",
    "quickcleanup-02-quickscan-result",
    "quickcleanup-03-junk-scan-progress",
    "quickcleanup-04-junk-result",
    "quickcleanup-05-junk-clean-progress",
    "quickcleanup-06-junk-clean-finished",
    "quickcleanup-06b-junk-clean-part-failed",
    "quickcleanup-07-junk-clean-stopped",
    "quickcleanup-08-temporary-files-clearing",
    "quickcleanup-08b-temporary-files-measuring",
    "quickcleanup-09-temporary-files-finished",
    "quickcleanup-09b-temporary-files-part-failed",
    "quickcleanup-10-temporary-files-stopped",
    "quickcleanup-11-photo-scan-progress",
    "quickcleanup-12-photo-result",
    "quickcleanup-13-compress-export-progress",
    "quickcleanup-14-compress-progress",
    "quickcleanup-15-compress-finished",
    "quickcleanup-15b-compress-failed",
    "quickcleanup-15c-compress-part-failed",
    "quickcleanup-16-compress-stopped",
    "quickcleanup-17-photo-browser",
    "quickcleanup-18-photo-export-progress",
    "quickcleanup-19-photo-delete-progress",
    "quickcleanup-20-photo-delete-finished",
    "quickcleanup-20b-photo-delete-failed",
    "quickcleanup-20c-photo-delete-part-failed",
    "quickcleanup-21-photo-export-finished",
    "quickcleanup-21b-photo-export-failed",
    "quickcleanup-21c-photo-export-part-failed",
    "quickcleanup-22-large-files-scan-progress",
    "quickcleanup-23-large-files-none",
    "quickcleanup-24-large-files-list",
    "quickcleanup-25-large-files-export-progress",
    "quickcleanup-26-large-files-delete-progress",
    "quickcleanup-27-large-files-export-finished",
    "quickcleanup-27b-large-files-export-part-failed",
    "quickcleanup-28-large-files-delete-finished",
    "quickcleanup-28b-large-files-delete-part-failed",
    "quickcleanup-29-app-scan-progress",
    "quickcleanup-30-app-manager",
    "quickcleanup-30b-app-manager-removing",
    "quickcleanup-31-apps-removed",
    "quickcleanup-31b-apps-removed-one-failed",
};

// Written by two walks: eraseAllRun saves the start, confirm, backup, erase, restart, fill and
// finished pages, and eraseAllEndings saves the stopped, cancelled, fill-failed and fill-stopped
// pages.
const char *const kEraseAllPages[] = {
    "eraseall-00-start",           "eraseall-01-confirm",  "eraseall-02-backup-progress",
    "eraseall-02b-erase-progress", "eraseall-03-stopped",  "eraseall-04-analysis-cancelled",
    "eraseall-07-restart",         "eraseall-08-fill",     "eraseall-09-fill-failed",
    "eraseall-10-fill-stopped",    "eraseall-11-finished",
};

// The pages of a scan feature (Erase Deleted Files, Erase Private Data), after the feature's name.
const char *const kScanFeaturePages[] = {
    "00-start",   "02-analysing", "02b-result", "03-confirm", "04-erasing",
    "05-restart", "06-fill",      "07-stopped", "08-failed",  "09-finished",
};

// fragments saves the start, analysing, apps, confirm, fill, erasing, restart and finished pages;
// fragmentsStopped saves the stopped page and fragmentsFailed the failed page.
const char *const kFragmentsPages[] = {
    "fragments-00-start",   "fragments-01-analysing", "fragments-02-apps",    "fragments-03-confirm",
    "fragments-04-erasing", "fragments-05-restart",   "fragments-06-stopped", "fragments-07-fill",
    "fragments-08-failed",  "fragments-09-finished",
};

// All four are saved by connection(); the trust prompt is a modal, so onNextModal saves it.
const char *const kConnectionPages[] = {
    "connection-00-no-device",
    "connection-01-connecting",
    "connection-02-guide",
    "dialog-trust-prompt",
};

// Only some of these come from dialogs(). The nothing-to-clear, stop-clearing, remove-apps,
// erase-now, stop-scan, data-analysis, fill-failed and data-erasing boxes are saved by the walks
// that raise them, through onNextModal.
const char *const kDialogs[] = {
    "dialog-about",
    "messagebox-about-link-not-opened",
    "dialog-language",
    "dialog-security-level",
    "dialog-backup-password",
    "dialog-find-my-iphone-tip",
    "dialog-device-locked-tip",
    "dialog-update",
    "messagebox-exit-question",
    "messagebox-language-question",
    "messagebox-stop-clearing-question",
    "messagebox-nothing-to-clear",
    "messagebox-remove-apps-question",
    "messagebox-erase-now-question",
    "messagebox-stop-scan-question",
    "messagebox-data-analysis-failed",
    "messagebox-fill-failed",
    "messagebox-data-erasing-failed",
};

// A file name part from a row key of the result browser: "Photo & Video" -> "photo-video".
QString slug(const QString &key)
{
    // Lowercased letters and digits are kept, and each run of other characters becomes one '-'.
    // For example, "Photo & Video" gives "photo", then one '-' for " & ", then "video". A key that
    // starts with a non-letter keeps a leading '-', because out is still empty at that point.
    QString out;
    for (const QChar c : key.toLower()) {
        if (c.isLetterOrNumber()) {
            out += c;
        } else if (!out.endsWith(QLatin1Char('-'))) {
            out += QLatin1Char('-');
        }
    }
    // Trailing dashes are chopped, so "Notes (3) " ends as "notes-3". A key with no letters or
    // digits gives an empty string.
    while (out.endsWith(QLatin1Char('-'))) {
        out.chop(1);
    }
    return out;
}

} // namespace

// QtTest runs each private slot as a walk, in declaration order, with init() before and cleanup()
// after it. initTestCase lists every page up front in m_expected. shot() records the pages whose
// file appeared in m_written, and cleanupTestCase fails the run if any listed page is missing.
class ScreenshotPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any walk: checks the output folder, installs the translation and lists the
    // pages.
    void initTestCase();
    // Runs before each walk: builds a fresh window on the demo device, so a walk never inherits
    // the page state of the one before it.
    void init();
    void cleanup();
    void cleanupTestCase();

    // Walk order matters in two places. The static devices of noLargeFiles and plugInSecondPhone
    // are added once, and scanFeature photographs the stop-scan question only in the first scan
    // feature that reaches it.
    void connection();
    void quickScan();
    void junkFiles();
    void temporaryFiles();
    void temporaryFilesStopped();
    void photoCompression();
    void photoTransfers();
    void photoFailures();
    void largeFiles();
    void partFailures();
    void noLargeFiles();
    void apps();
    void eraseAllRun();
    void eraseAllEndings();
    // deletedFiles runs before privateData, so it is the one that saves
    // messagebox-stop-scan-question unless it failed before that point.
    void deletedFiles();
    void privateData();
    void fragments();
    void fragmentsStopped();
    void fragmentsFailed();
    void dialogs();

private:
    // Adds name to m_expected unless it is already there, so a page listed twice is counted once.
    void expect(const QString &name);
    template <size_t N>
    void expect(const char *const (&names)[N], const QString &prefix = QString())
    {
        // With a prefix, each array entry is joined to it, for example "deletedfiles-" and
        // "00-start" give "deletedfiles-00-start".
        for (const char *name : names) {
            expect(prefix + QLatin1String(name));
        }
    }
    // Saves the screen with window shown as name.png.
    void shot(QWidget *window, const QString &name);
    // Most pages are pictures of the main view. Modals and the standalone dialogs pass their own
    // widget instead.
    void shot(const QString &name) { shot(m_window.view(), name); }
    // Once a modal dialog is up: saves it as name and closes it with the button of that object
    // name (without one, the dialog is rejected).
    void onNextModal(const QString &name, const QString &button);
    // Runs start at a pace at which progress shows: once shown() holds, the page is saved as name
    // (see shotWhile) and the rest runs at full speed.
    void atPace(const std::function<void()> &start, const std::function<bool()> &shown, const QString &name);
    // Saves the screen as name while shown() holds (a progress page that has not ended yet), and
    // again a moment later if it still holds.
    void shotWhile(const std::function<bool()> &shown, const QString &name);

    // The quick-cleanup model of the window, its stack and its pages.
    ZmOneKeyClearModel *quickModel() const { return m_window.view()->findChild<ZmOneKeyClearModel *>(); }
    QStackedWidget *quickPages() const
    {
        // Only a direct child of the model is taken, so a stacked widget nested inside one of the
        // pages cannot be picked by mistake.
        return quickModel()->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }
    // The index is compared with the OneKeyClearPageIndex values, for example eJunkScanResult.
    int quickPage() const { return quickPages()->currentIndex(); }
    template <typename T>
    T *quickWidget(int page) const
    {
        // This is null when the page at that index is not a T.
        return qobject_cast<T *>(quickPages()->widget(page));
    }
    QAbstractButton *homeButton(const char *name) const;
    void clickDone(int page);
    void chooseFolder(const QString &name);
    // From the home page: the photo scan to its result page.
    void photoScan();
    // The device back to its fixture state, and the quick cleanup back on its home page from the
    // finished page it shows.
    void backHomeOnFreshDevice();

    // One scan feature (Erase Deleted Files, Erase Private Data) from its start page to its
    // finished page, its viewers on the way, then its stopped and failed pages.
    // failing names the job that fails in the failure run, failureBox the picture of its box.
    void scanFeature(const Feature &feature, const QString &prefix, SimControl::Job failing, const QString &failureBox);
    void scanFeatureRun(const Feature &feature, const QString &prefix);
    void viewers(const Feature &feature, const QString &prefix);
    void fragmentsToConfirm(int level, bool shots);
    // Plugs in a second phone like the demo one under another identity; its index, -1 on failure.
    int plugInSecondPhone();
    QStackedWidget *fragmentPages() const;
    void tickSomething(ZmScanResultView *browser);

    // Handed to Window::initTestCase once, for the whole run.
    ProcessControl::Double m_processes;
    // Rebuilt by each init() and torn down by each cleanup(), so pointers to its widgets must not
    // be kept across walks.
    Window m_window;
    // Every page name that must be saved, in the order it was first expected. viewers() extends it
    // while a walk runs.
    QStringList m_expected;
    // The names whose file existed after a shot. A name is added at most once, however often its
    // page is saved.
    QStringList m_written;
    // Watchers of onNextModal; those of a walk that ended early must not name a later walk's box.
    QList<QPointer<QTimer>> m_polls;
    // Restarted in init() and read in cleanup() to log how long each walk took.
    QElapsedTimer m_walkTime;
};

void ScreenshotPages::initTestCase()
{
    // A failed check in initTestCase skips every walk, because no picture could be saved anyway.
    QVERIFY2(!qEnvironmentVariableIsEmpty("ORLIX_SCREENSHOT_DIR"), "ORLIX_SCREENSHOT_DIR names the folder");
    // The language's translation is installed as the program installs it, English.qm included.
    QString language = QString::fromLocal8Bit(qgetenv("ORLIX_SCREENSHOT_LANGUAGE"));
    if (language.isEmpty()) {
        language = QStringLiteral("English");
    }
    Window::initTestCase(&m_processes);
    // The .qm file is taken from the build's binary folder under the language's own name; for
    // example, "German" loads ORLIX_BIN_DIR/German.qm.
    m_window.setLanguage(QStringLiteral(ORLIX_BIN_DIR "/") + language + QStringLiteral(".qm"), language);
    CCtrlOneKeyScanCallback::SetAppPauseMs(0);
    // Named up front, so that a walk that cannot even start still has its pages reported.
    expect(kConnectionPages);
    expect(kQuickCleanupPages);
    expect(kEraseAllPages);
    expect(kScanFeaturePages, QStringLiteral("deletedfiles-"));
    expect(kScanFeaturePages, QStringLiteral("privatedata-"));
    // This page has no array of its own; it is saved only in the privatedata run of
    // scanFeatureRun.
    expect(QStringLiteral("privatedata-04b-second-phone-plugged-in"));
    expect(kFragmentsPages);
    expect(kDialogs);
}

void ScreenshotPages::init()
{
    // The timer starts before the window is built, so the logged time includes the setup.
    m_walkTime.start();
    m_window.init();
    // If the window could not be built, there is no view for the steps below to use.
    if (QTest::currentTestFailed()) {
        return;
    }
    // The window is placed at the screen's origin so that each picture of the screen frames it in
    // the same place.
    m_window.view()->move(0, 0);
    // temporaryFiles raises this wait for its measuring picture; every other walk runs with no
    // wait.
    quickModel()->SetCacheWaitInterval(0);
    // The language dialog offers the languages that the file beside the program lists; the walk's
    // program folder is a temporary one.
    const QString appDir = QString::fromLocal8Bit(qgetenv("ORLIX_APP_DIR"));
    // QFile::copy does not overwrite an existing file, and its result is not checked, so a
    // language.ini already in the folder is kept.
    QFile::copy(QStringLiteral(ORLIX_BIN_DIR "/language.ini"), QDir(appDir).filePath(QStringLiteral("language.ini")));
}

void ScreenshotPages::cleanup()
{
    // Logged in seconds with one decimal; for example, 12345 ms prints "walk took 12.3 s".
    qInfo().noquote() << QStringLiteral("walk took %1 s").arg(m_walkTime.elapsed() / 1000.0, 0, 'f', 1);
    // Polls still waiting from this walk are deleted here, so none of them can save a later walk's
    // box under this walk's name. A poll that already deleted itself leaves a null QPointer, and
    // deleting null does nothing.
    for (const QPointer<QTimer> &poll : qAsConst(m_polls)) {
        delete poll.data();
    }
    m_polls.clear();
    // The window is torn down only after the polls are gone, so no poll fires while its widgets
    // are being destroyed.
    m_window.cleanup();
}

void ScreenshotPages::cleanupTestCase()
{
    QStringList missing;
    // Missing pages are reported in the order they were expected, so the log follows the walks.
    for (const QString &name : qAsConst(m_expected)) {
        if (!m_written.contains(name)) {
            missing << name;
        }
    }
    const QString dir = QString::fromLocal8Bit(qgetenv("ORLIX_SCREENSHOT_DIR"));
    qInfo().noquote()
        << QStringLiteral("%1 of %2 pages written to %3").arg(m_written.size()).arg(m_expected.size()).arg(dir);
    for (const QString &name : qAsConst(missing)) {
        qWarning().noquote() << "not reached:" << name;
    }
    // This is the only check that fails because of missing pages, so the exit status is non-zero
    // exactly when at least one listed page was not written, or when a walk's own check failed.
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 page(s) not reached").arg(missing.size())));
}

void ScreenshotPages::expect(const QString &name)
{
    // A name is listed once, even when several walks or repeated viewer keys ask for it.
    if (!m_expected.contains(name)) {
        m_expected << name;
    }
}

void ScreenshotPages::shot(QWidget *window, const QString &name)
{
    // Catches a page name that was never listed. QVERIFY2 returns from this helper only; the
    // caller's walk goes on, now marked as failed.
    QVERIFY2(m_expected.contains(name), qPrintable(name + QStringLiteral(" is not in the list of pages")));
    // Layouts settle first; queued results stay queued, so that a progress page is not left
    // before its picture.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QString file = QDir(QString::fromLocal8Bit(qgetenv("ORLIX_SCREENSHOT_DIR"))).filePath(name + ".png");
    // The old file is removed first, so the exists check below tells whether this call wrote the
    // picture.
    QFile::remove(file);
    saveScreenIfAsked(window, name + QStringLiteral(".png"));
    // A walk goes on after a page it missed: what it saves later still counts.
    if (QFile::exists(file) && !m_written.contains(name)) {
        m_written << name;
    }
}

void ScreenshotPages::onNextModal(const QString &name, const QString &button)
{
    // The poll must be armed before the action that opens the modal, because the modal's own event
    // loop keeps the caller blocked. The timer fires inside that loop.
    auto *poll = new QTimer(this);
    poll->setInterval(20);
    m_polls << poll;
    // Ticks are counted in a shared int because the lambda is copied into the connection and must
    // change the same counter on every call.
    auto ticks = std::make_shared<int>(0);
    connect(poll, &QTimer::timeout, this, [this, poll, name, button, ticks] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            // Given up after the longest walk: the dialog is reported as not reached.
            if (++*ticks * poll->interval() > kWalkTimeoutMs) {
                poll->stop();
                poll->deleteLater();
            }
            return;
        }
        // The poll stops before the picture and the click, so a tick that fires while the box is
        // closing cannot save or click it a second time.
        poll->stop();
        poll->deleteLater();
        shot(modal, name);
        // The button is looked up by object name, for example "pushButton_yes".
        auto *push = button.isEmpty() ? nullptr : modal->findChild<QAbstractButton *>(button);
        if (push) {
            push->click();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    });
    poll->start();
}

void ScreenshotPages::atPace(const std::function<void()> &start, const std::function<bool()> &shown,
                             const QString &name)
{
    // Every device step of the simulated job now takes kShownPaceMs, so the progress page stays up
    // long enough to be photographed.
    SimControl::setStepDelay(kShownPaceMs);
    start();
    // Waits until the progress page is showing; if it never shows, the helper returns here and the
    // picture is missing.
    QTRY_VERIFY_WITH_TIMEOUT(shown(), kWalkTimeoutMs);
    shotWhile(shown, name);
    // -1 puts the device jobs back to full speed for the rest of the walk.
    SimControl::setStepDelay(-1);
}

void ScreenshotPages::shotWhile(const std::function<bool()> &shown, const QString &name)
{
    // This check fails when the job finished too fast for its progress page to be captured.
    QVERIFY2(shown(), qPrintable(name + QStringLiteral(": the page was left before its picture")));
    shot(name);
    // A pause, not a check: a page that stays shows some progress in a second picture.
    QTest::qWait(kProgressShownMs);
    // The second picture replaces the first under the same name only while the page is still up,
    // so the saved picture shows later progress.
    if (shown()) {
        shot(name);
    }
}

QAbstractButton *ScreenshotPages::homeButton(const char *name) const
{
    // Home buttons are found by object name on the home page, for example "pushButton_Junk".
    return quickPages()->widget(eOneKeyCleanHome)->findChild<QAbstractButton *>(QLatin1String(name));
}

void ScreenshotPages::clickDone(int page)
{
    // Every finished page of the quick cleanup closes through a button named pushButton_done.
    auto *done = quickPages()->widget(page)->findChild<QAbstractButton *>(QStringLiteral("pushButton_done"));
    QVERIFY(done);
    QTest::mouseClick(done, Qt::LeftButton);
}

void ScreenshotPages::chooseFolder(const QString &name)
{
    // The folder is made under the home folder. mkpath also succeeds when the folder already
    // exists, so walks can reuse a name.
    const QString folder = QDir(QDir::homePath()).filePath(name);
    QVERIFY(QDir().mkpath(folder));
    // The next folder chooser returns the folder without showing a dialog; the chooser's arguments
    // are ignored.
    ExportFolderChoice::SetNextChooser(
        [folder](QWidget *, const QString &, const QString &, QFileDialog::Options) { return folder; });
}

void ScreenshotPages::photoScan()
{
    QTest::mouseClick(homeButton("pushButton_Photos"), Qt::LeftButton);
    // The scan runs at full speed; only the result page is awaited.
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eImageScanResult), kWalkTimeoutMs);
}

void ScreenshotPages::backHomeOnFreshDevice()
{
    // Waiting for the notices lets the window handle the reset before anything is clicked.
    SimControl::reset();
    SimControl::waitForNotices();
    // Already on home, there is nothing to leave; any other page is taken to be a finished page
    // with a Done button.
    if (quickPage() != eOneKeyCleanHome) {
        clickDone(quickPage());
        QTRY_COMPARE(quickPage(), int(eOneKeyCleanHome));
    }
}

// The connection pages: no device, a device being connected, the guide for an unknown device.
void ScreenshotPages::connection()
{
    MainView *view = m_window.view();
    // With device 0 gone, the window falls back to the connect model, whose page 0 is the
    // no-device page.
    SimControl::detach(0);
    QTRY_COMPARE(view->GetCurrentModelIndex(), int(eDeviceConnectModel));
    auto *model = view->findChild<DeviceConnectModel *>();
    QVERIFY(model);
    auto *stack = model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(stack);
    QTRY_COMPARE(stack->currentIndex(), 0);
    shot(QStringLiteral("connection-00-no-device"));
    // The connecting page stays only until the connect job's answer is handled, which is queued
    // behind the page change: the picture is taken as the page is shown.
    const QMetaObject::Connection connecting = connect(
        stack, &QStackedWidget::currentChanged, this, [this, view](int page) {
            // The model check keeps a page change made after the window has moved on from being
            // saved as the connecting page.
            if (page == 1 && view->GetCurrentModelIndex() == eDeviceConnectModel) {
                shot(QStringLiteral("connection-01-connecting"));
            }
        });
    SimControl::attach(0);
    QTRY_COMPARE_WITH_TIMEOUT(view->GetCurrentModelIndex(), int(eOneKeyClearModel), kWalkTimeoutMs);
    // The handler is removed before the trust and guide steps below, which show page 1 again.
    disconnect(connecting);

    // A device that does not trust the computer yet: the prompt over the connecting page.
    SimControl::detach(0);
    QTRY_COMPARE(view->GetCurrentModelIndex(), int(eDeviceConnectModel));
    // The trust flag is cleared before the attach, so the attach raises the prompt; onNextModal is
    // armed just before it for the same reason.
    SimControl::setTrusted(false);
    onNextModal(QStringLiteral("dialog-trust-prompt"), QString());
    SimControl::attach(0);
    // The walk goes on only after the prompt has been saved and rejected.
    QTRY_VERIFY_WITH_TIMEOUT(m_written.contains(QStringLiteral("dialog-trust-prompt")), kWalkTimeoutMs);
    SimControl::detach(0);
    QTRY_COMPARE(view->GetCurrentModelIndex(), int(eDeviceConnectModel));
    // The guide page is called up through its slot on the detached window; its stack index is 2.
    model->SlotShowConnectGuidePage();
    QTRY_COMPARE(stack->currentIndex(), 2);
    shot(QStringLiteral("connection-02-guide"));
}

// Home, the quick scan of every category and its result page.
void ScreenshotPages::quickScan()
{
    // init() leaves the window on the quick-cleanup home page, and this walk checks that before
    // its first picture.
    QCOMPARE(quickPage(), int(eOneKeyCleanHome));
    shot(QStringLiteral("quickcleanup-00-home"));
    // "pushButton" is the home page's quick scan of every category.
    atPace([this] { QTest::mouseClick(homeButton("pushButton"), Qt::LeftButton); },
           [this] { return quickPage() == eQuickScanProcess; }, QStringLiteral("quickcleanup-01-quickscan-progress"));
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eQuickScanResult), kWalkTimeoutMs);
    // The tabs are enabled again only once the scan is over, so the result picture shows the
    // finished page.
    QTRY_VERIFY(allTabsEnabled(m_window.view()));
    shot(QStringLiteral("quickcleanup-02-quickscan-result"));
}

// The junk scan, its result, a clean to its end and a stopped one.
void ScreenshotPages::junkFiles()
{
    atPace([this] { QTest::mouseClick(homeButton("pushButton_Junk"), Qt::LeftButton); },
           [this] { return quickPage() == eJunkScanProcess; }, QStringLiteral("quickcleanup-03-junk-scan-progress"));
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eJunkScanResult), kWalkTimeoutMs);
    shot(QStringLiteral("quickcleanup-04-junk-result"));
    // The result page is taken once. The stack keeps its pages, so the same pointer starts the
    // second clean after the reset.
    auto *junk = quickWidget<JunkCleanScanResultView>(eJunkScanResult);
    atPace([junk] { junk->CleanButton()->click(); }, [this] { return quickPage() == eJunkCleanProcess; },
           QStringLiteral("quickcleanup-05-junk-clean-progress"));
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eJunkCleanFinished), kWalkTimeoutMs);
    shot(QStringLiteral("quickcleanup-06-junk-clean-finished"));

    // The device is as it was: a second clean is stopped half-way.
    clickDone(eJunkCleanFinished);
    QTRY_COMPARE(quickPage(), int(eOneKeyCleanHome));
    SimControl::reset();
    SimControl::waitForNotices();
    QTest::mouseClick(homeButton("pushButton_Junk"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eJunkScanResult), kWalkTimeoutMs);
    // The pace is set by hand here rather than through atPace, because Stop must be pressed while
    // the clean is still running.
    SimControl::setStepDelay(kShownPaceMs);
    junk->CleanButton()->click();
    // The click moves to the progress page at once, so a plain compare is enough.
    QCOMPARE(quickPage(), int(eJunkCleanProcess));
    QTest::qWait(kProgressShownMs);
    auto *stop = quickPages()->widget(eJunkCleanProcess)->findChild<QAbstractButton *>(QStringLiteral("pushButton"));
    QVERIFY(stop);
    QTest::mouseClick(stop, Qt::LeftButton);
    QTRY_COMPARE(quickPage(), int(eJunkCleanStopped));
    // Full speed is set back only after the stopped page shows, so the Stop lands mid-run.
    SimControl::setStepDelay(-1);
    shot(QStringLiteral("quickcleanup-07-junk-clean-stopped"));
}

// The temporary-files clearing to its end, the wait without Stop before its measurement, and its
// result; with nothing left, the button then says so in a box.
void ScreenshotPages::temporaryFiles()
{
    // 3000 ms before the measurement keeps the measuring page up long enough for its picture.
    // init() sets it back to 0 for the next walk.
    quickModel()->SetCacheWaitInterval(kMeasureWaitMs);
    atPace([this] { QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton); },
           [this] { return quickPage() == eCacheCleanProcess; },
           QStringLiteral("quickcleanup-08-temporary-files-clearing"));
    auto *stop = quickPages()->widget(eCacheCleanProcess)->findChild<QAbstractButton *>(QStringLiteral("btnStop"));
    QVERIFY(stop);
    // Stop is hidden once the clearing has ended, while the page still waits to measure; that is
    // the state saved as "measuring".
    QTRY_VERIFY_WITH_TIMEOUT(stop->isHidden(), kWalkTimeoutMs);
    QCOMPARE(quickPage(), int(eCacheCleanProcess));
    shot(QStringLiteral("quickcleanup-08b-temporary-files-measuring"));
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eCacheCleanFinished), kWalkTimeoutMs);
    shot(QStringLiteral("quickcleanup-09-temporary-files-finished"));
    clickDone(eCacheCleanFinished);
    QTRY_COMPARE(quickPage(), int(eOneKeyCleanHome));
    // After a finished clearing nothing is left, so this click raises a box and the page stays on
    // home, which the compare below checks.
    onNextModal(QStringLiteral("messagebox-nothing-to-clear"), QStringLiteral("pushButton_ok"));
    QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton);
    QCOMPARE(quickPage(), int(eOneKeyCleanHome));
}

// A temporary-files clearing stopped half-way, with its question.
void ScreenshotPages::temporaryFilesStopped()
{
    // A fresh window runs with the measurement wait at 0; the pace alone keeps the clearing
    // running until Stop.
    SimControl::setStepDelay(kShownPaceMs);
    QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton);
    QCOMPARE(quickPage(), int(eCacheCleanProcess));
    QTest::qWait(kProgressShownMs);
    // Stop raises a question; the poll saves it and answers Yes, which leads to the stopped page.
    onNextModal(QStringLiteral("messagebox-stop-clearing-question"), QStringLiteral("pushButton_yes"));
    auto *stop = quickPages()->widget(eCacheCleanProcess)->findChild<QAbstractButton *>(QStringLiteral("btnStop"));
    QVERIFY(stop);
    QTest::mouseClick(stop, Qt::LeftButton);
    QTRY_COMPARE(quickPage(), int(eCacheCleanStopped));
    SimControl::setStepDelay(-1);
    shot(QStringLiteral("quickcleanup-10-temporary-files-stopped"));
}

// The photo scan, compression to its end and a stopped compression.
void ScreenshotPages::photoCompression()
{
    atPace([this] { QTest::mouseClick(homeButton("pushButton_Photos"), Qt::LeftButton); },
           [this] { return quickPage() == eImageScanProcess; }, QStringLiteral("quickcleanup-11-photo-scan-progress"));
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eImageScanResult), kWalkTimeoutMs);
    shot(QStringLiteral("quickcleanup-12-photo-result"));
    auto *result = quickWidget<ImageCompressionScanReslut>(eImageScanResult);
    // Compression exports to the chosen folder before it compresses, which is why an export page
    // is shown first.
    chooseFolder(QStringLiteral("compress"));
    SimControl::setStepDelay(kShownPaceMs);
    QTest::mouseClick(result->CompressButton(), Qt::LeftButton);
    QTRY_COMPARE(quickPage(), int(eImageCompressExport));
    shotWhile([this] { return quickPage() == eImageCompressExport; },
              QStringLiteral("quickcleanup-13-compress-export-progress"));
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eImageCompressProcess), kWalkTimeoutMs);
    shotWhile([this] { return quickPage() == eImageCompressProcess; },
              QStringLiteral("quickcleanup-14-compress-progress"));
    // Both progress pages have been saved, so the rest of the compression runs at full speed.
    SimControl::setStepDelay(-1);
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eImageCompressFinished), kWalkTimeoutMs);
    shot(QStringLiteral("quickcleanup-15-compress-finished"));

    clickDone(eImageCompressFinished);
    QTRY_COMPARE(quickPage(), int(eOneKeyCleanHome));
    // The first compression changed the device, so it is put back before the second, which is
    // stopped.
    SimControl::reset();
    SimControl::waitForNotices();
    photoScan();
    chooseFolder(QStringLiteral("compress-again"));
    SimControl::setStepDelay(kShownPaceMs);
    QTest::mouseClick(result->CompressButton(), Qt::LeftButton);
    // The export step is passed by, and the walk waits for the compress page to stop it there.
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eImageCompressProcess), kWalkTimeoutMs);
    auto *stop =
        quickPages()->widget(eImageCompressProcess)->findChild<QAbstractButton *>(QStringLiteral("pushButton"));
    QVERIFY(stop);
    QTest::mouseClick(stop, Qt::LeftButton);
    QTRY_COMPARE(quickPage(), int(eImageCompressStopped));
    SimControl::setStepDelay(-1);
    shot(QStringLiteral("quickcleanup-16-compress-stopped"));
}

// The export browser, export only and back up and delete, each to its end.
void ScreenshotPages::photoTransfers()
{
    photoScan();
    auto *result = quickWidget<ImageCompressionScanReslut>(eImageScanResult);
    // The browser page is taken before it shows, because its buttons are clicked once it does.
    auto *browser = quickWidget<ImageExportBrowseView>(eImageExportBrowse);
    QTest::mouseClick(result->ExportButton(), Qt::LeftButton);
    QTRY_COMPARE(quickPage(), int(eImageExportBrowse));
    // Waits for the thumbnails, so the browser is not photographed empty.
    QTRY_VERIFY(browser->Grid()->thumbnailCount() > 0);
    shot(QStringLiteral("quickcleanup-17-photo-browser"));
    chooseFolder(QStringLiteral("export"));
    atPace([browser] { QTest::mouseClick(browser->ExportOnlyButton(), Qt::LeftButton); },
           [this] { return quickPage() == eImageExportProcess; },
           QStringLiteral("quickcleanup-18-photo-export-progress"));
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eImageExportFinished), kWalkTimeoutMs);
    shot(QStringLiteral("quickcleanup-21-photo-export-finished"));

    clickDone(eImageExportFinished);
    QTRY_COMPARE(quickPage(), int(eOneKeyCleanHome));
    photoScan();
    QTest::mouseClick(result->ExportButton(), Qt::LeftButton);
    QTRY_COMPARE(quickPage(), int(eImageExportBrowse));
    // Back up and delete uses its own folder, apart from the export run's folder.
    chooseFolder(QStringLiteral("backup"));
    atPace([browser] { QTest::mouseClick(browser->DeleteButton(), Qt::LeftButton); },
           [this] { return quickPage() == eImageDeleteProcess; },
           QStringLiteral("quickcleanup-19-photo-delete-progress"));
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eImageDeleteFinished), kWalkTimeoutMs);
    shot(QStringLiteral("quickcleanup-20-photo-delete-finished"));
}

// The failure forms of the compression, export and delete finished pages.
void ScreenshotPages::photoFailures()
{
    // Compression and delete both fail through ProcessSelected and export through ExportSelected;
    // each entry waits for its own finished page.
    const struct
    {
        const char *name;
        SimControl::Job job;
        OneKeyClearPageIndex finished;
    } actions[] = {{"quickcleanup-15b-compress-failed", SimControl::Job::ProcessSelected, eImageCompressFinished},
                   {"quickcleanup-21b-photo-export-failed", SimControl::Job::ExportSelected, eImageExportFinished},
                   {"quickcleanup-20b-photo-delete-failed", SimControl::Job::ProcessSelected, eImageDeleteFinished}};
    for (const auto &action : actions) {
        backHomeOnFreshDevice();
        // If the return home failed, the device state is unknown, so the remaining failures are
        // skipped.
        if (QTest::currentTestFailed()) {
            return;
        }
        photoScan();
        // The job fails with code 7; the finished page shows whatever it makes of that code.
        SimControl::setFailure(action.job, 7);
        chooseFolder(QStringLiteral("failing"));
        auto *result = quickWidget<ImageCompressionScanReslut>(eImageScanResult);
        if (action.finished == eImageCompressFinished) {
            QTest::mouseClick(result->CompressButton(), Qt::LeftButton);
        } else {
            auto *browser = quickWidget<ImageExportBrowseView>(eImageExportBrowse);
            QTest::mouseClick(result->ExportButton(), Qt::LeftButton);
            QTRY_COMPARE(quickPage(), int(eImageExportBrowse));
            QTest::mouseClick(action.finished == eImageExportFinished ? browser->ExportOnlyButton()
                                                                      : browser->DeleteButton(),
                              Qt::LeftButton);
        }
        QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(action.finished), kWalkTimeoutMs);
        shot(QLatin1String(action.name));
    }
}

// The large-file scan, its list, export only and back up and delete, each to its end.
void ScreenshotPages::largeFiles()
{
    atPace([this] { QTest::mouseClick(homeButton("pushButton_Large"), Qt::LeftButton); },
           [this] { return quickPage() == eLargeFilesScanProcess; },
           QStringLiteral("quickcleanup-22-large-files-scan-progress"));
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eLargeFilesScanResult), kWalkTimeoutMs);
    auto *list = quickWidget<LargeFilesCleanView>(eLargeFilesScanResult);
    // Ticks a row by clicking at a fixed offset of 33 px across and 25 px down from the top-left
    // corner of the row's first cell.
    const auto tick = [list](int row) {
        const QRect cell = list->Table()->visualRect(list->Model()->index(row, 0));
        QTest::mouseClick(list->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(33, 25));
    };
    // Rows 0 and 2 are ticked, so the list picture shows ticked rows with an unticked one between
    // them.
    tick(0);
    tick(2);
    shot(QStringLiteral("quickcleanup-24-large-files-list"));
    chooseFolder(QStringLiteral("large-export"));
    auto *exportOnly = list->findChild<QAbstractButton *>(QStringLiteral("pushButton_exportOnly"));
    QVERIFY(exportOnly);
    atPace([exportOnly] { QTest::mouseClick(exportOnly, Qt::LeftButton); },
           [this] { return quickPage() == eLargeFilesExportProcess; },
           QStringLiteral("quickcleanup-25-large-files-export-progress"));
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eLargeFilesExportFinished), kWalkTimeoutMs);
    shot(QStringLiteral("quickcleanup-27-large-files-export-finished"));

    clickDone(eLargeFilesExportFinished);
    QTRY_COMPARE(quickPage(), int(eOneKeyCleanHome));
    QTest::mouseClick(homeButton("pushButton_Large"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eLargeFilesScanResult), kWalkTimeoutMs);
    tick(0);
    chooseFolder(QStringLiteral("large-backup"));
    // PushButtonNext is the back-up-and-delete action, and it leads to the delete progress page.
    auto *next = list->findChild<QAbstractButton *>(QStringLiteral("PushButtonNext"));
    QVERIFY(next);
    atPace([next] { QTest::mouseClick(next, Qt::LeftButton); },
           [this] { return quickPage() == eLargeFilesDeleteProcess; },
           QStringLiteral("quickcleanup-26-large-files-delete-progress"));
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eLargeFilesDeleteFinished), kWalkTimeoutMs);
    shot(QStringLiteral("quickcleanup-28-large-files-delete-finished"));
}

// The finished pages of jobs that fail part-way: the device cannot copy or remove one item and
// does the others.
void ScreenshotPages::partFailures()
{
    const struct
    {
        const char *name;
        const char *job;
        OneKeyClearPageIndex finished;
    } actions[] = {{"quickcleanup-06b-junk-clean-part-failed", "junk", eJunkCleanFinished},
                   {"quickcleanup-09b-temporary-files-part-failed", "temporary", eCacheCleanFinished},
                   {"quickcleanup-15c-compress-part-failed", "compress", eImageCompressFinished},
                   {"quickcleanup-21c-photo-export-part-failed", "photo export", eImageExportFinished},
                   {"quickcleanup-20c-photo-delete-part-failed", "photo delete", eImageDeleteFinished},
                   {"quickcleanup-27b-large-files-export-part-failed", "large export", eLargeFilesExportFinished},
                   {"quickcleanup-28b-large-files-delete-part-failed", "large delete", eLargeFilesDeleteFinished}};
    CGlobalData *global = CGlobalData::GetInstance();
    OneKeyScanResult &lists = global->m_obOneKeyScanResult;
    // Marks one device path so that copying or removing it fails, while the other items go
    // through.
    const auto stick = [](const QString &path) { SimControl::setItemFailure(path.toStdString(), true); };
    for (const auto &action : actions) {
        backHomeOnFreshDevice();
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString job = QLatin1String(action.job);
        QString stuck;
        if (job == QLatin1String("junk")) {
            QTest::mouseClick(homeButton("pushButton_Junk"), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eJunkScanResult), kWalkTimeoutMs);
            {
                // The scan lists are read under the list mutex. The block ends before stick and
                // the click, so the mutex is not held while the job runs.
                QMutexLocker locker(&global->ListMutex());
                stuck = lists.FileList(64)->first().strPath;
            }
            stick(stuck);
            quickWidget<JunkCleanScanResultView>(eJunkScanResult)->CleanButton()->click();
        } else if (job == QLatin1String("temporary")) {
            // The temporary-files clean has no list to pick from, so a fixed path on the device is
            // made to fail.
            stick(QStringLiteral("/private/var/mobile/tmp/MediaCache.tmp"));
            QTest::mouseClick(homeButton("pushButton_Temporary"), Qt::LeftButton);
        } else if (job.startsWith(QLatin1String("large"))) {
            QTest::mouseClick(homeButton("pushButton_Large"), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eLargeFilesScanResult), kWalkTimeoutMs);
            auto *list = quickWidget<LargeFilesCleanView>(eLargeFilesScanResult);
            // The title box ticks every large file, so the job handles more than the one item that
            // fails.
            QTest::mouseClick(list->TitleCheckBox(), Qt::LeftButton);
            {
                QMutexLocker locker(&global->ListMutex());
                // The second entry is chosen, so the job fails on that item after the first one
                // has gone through.
                stuck = lists.m_obLLargeFiles.at(1).strPath;
            }
            stick(stuck);
            chooseFolder(QStringLiteral("part-failed"));
            auto *button = list->findChild<QAbstractButton *>(job == QLatin1String("large export")
                                                                  ? QStringLiteral("pushButton_exportOnly")
                                                                  : QStringLiteral("PushButtonNext"));
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            photoScan();
            chooseFolder(QStringLiteral("part-failed"));
            auto *result = quickWidget<ImageCompressionScanReslut>(eImageScanResult);
            if (job == QLatin1String("compress")) {
                {
                    QMutexLocker locker(&global->ListMutex());
                    stuck = lists.m_obLCompressPhotos.at(1).strPath;
                }
                stick(stuck);
                QTest::mouseClick(result->CompressButton(), Qt::LeftButton);
            } else {
                QTest::mouseClick(result->ExportButton(), Qt::LeftButton);
                QTRY_COMPARE(quickPage(), int(eImageExportBrowse));
                {
                    QMutexLocker locker(&global->ListMutex());
                    stuck = lists.m_obLExportPhotos.at(1).strPath;
                }
                stick(stuck);
                auto *browser = quickWidget<ImageExportBrowseView>(eImageExportBrowse);
                // One branch covers both photo jobs; the job name picks the browser's button.
                QTest::mouseClick(job == QLatin1String("photo export") ? browser->ExportOnlyButton()
                                                                       : browser->DeleteButton(),
                                  Qt::LeftButton);
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(action.finished), kWalkTimeoutMs);
        shot(QLatin1String(action.name));
    }
}

// A device without large files: the page that says so.
void ScreenshotPages::noLargeFiles()
{
    QFile demo(QStringLiteral(ORLIX_SIM_FIXTURES "/demo-iphone.json"));
    QVERIFY(demo.open(QIODevice::ReadOnly));
    // The demo fixture is changed in memory: the shared fixture file is only read.
    QJsonObject fixture = QJsonDocument::fromJson(demo.readAll()).object();
    QJsonObject items = fixture.value(QStringLiteral("items")).toObject();
    items.insert(QStringLiteral("largeFiles"), QJsonArray());
    fixture.insert(QStringLiteral("items"), items);
    // Left detached by every reset: the other walks connect only the demo device.
    QJsonObject flags = fixture.value(QStringLiteral("flags")).toObject();
    flags.insert(QStringLiteral("attached"), false);
    fixture.insert(QStringLiteral("flags"), flags);
    // Static, so the device is added once per process and reused if this function runs again.
    static int device = -1;
    if (device < 0) {
        QString error;
        device = SimControl::addDevice(QJsonDocument(fixture).toJson(), QStringLiteral("no-large.json"), &error);
        QVERIFY2(device >= 0, qPrintable(error));
    }
    // The demo device is detached first, so the window connects the new device when it is
    // attached.
    SimControl::detach(0);
    QTRY_COMPARE(m_window.view()->GetCurrentModelIndex(), int(eDeviceConnectModel));
    SimControl::attach(device);
    QTRY_COMPARE_WITH_TIMEOUT(m_window.view()->GetCurrentModelIndex(), int(eOneKeyClearModel), kWalkTimeoutMs);
    QTest::mouseClick(homeButton("pushButton_Large"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eLargeFilesNone), kWalkTimeoutMs);
    shot(QStringLiteral("quickcleanup-23-large-files-none"));
    // Detaching and waiting here means no notice from this device reaches the next walk.
    SimControl::detach(device);
    SimControl::waitForNotices();
}

// The app scan, the app manager while it removes, and the finished page with and without a failure.
void ScreenshotPages::apps()
{
    atPace([this] { QTest::mouseClick(homeButton("pushButton_Apps"), Qt::LeftButton); },
           [this] { return quickPage() == eAppScanProcess; }, QStringLiteral("quickcleanup-29-app-scan-progress"));
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eAppScanResult), kWalkTimeoutMs);
    auto *apps = quickWidget<AppManagerView>(eAppScanResult);
    // Waits for at least four rows, so the two ticked rows and the rest of the table are filled in
    // before the picture.
    QTRY_VERIFY(apps->Table()->rowCount() >= 4);
    apps->RowBox(0)->CheckBox()->click();
    apps->RowBox(1)->CheckBox()->click();
    shot(QStringLiteral("quickcleanup-30-app-manager"));
    // Three times the pace, 750 ms a step, keeps the removal going across both pictures of
    // shotWhile.
    SimControl::setStepDelay(kShownPaceMs * 3);
    onNextModal(QStringLiteral("messagebox-remove-apps-question"), QStringLiteral("pushButton_yes"));
    apps->RemoveButton()->click();
    // Back is disabled while apps are being removed; that state marks the removing picture.
    QTRY_VERIFY(!apps->BackButton()->isEnabled());
    shotWhile([apps] { return !apps->BackButton()->isEnabled(); },
              QStringLiteral("quickcleanup-30b-app-manager-removing"));
    SimControl::setStepDelay(-1);
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eAppUninstallFinished), kWalkTimeoutMs);
    shot(QStringLiteral("quickcleanup-31-apps-removed"));

    clickDone(eAppUninstallFinished);
    QTRY_COMPARE(quickPage(), int(eOneKeyCleanHome));
    QTest::mouseClick(homeButton("pushButton_Apps"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eAppScanResult), kWalkTimeoutMs);
    QTRY_VERIFY(apps->Table()->rowCount() >= 2);
    apps->RowBox(0)->CheckBox()->click();
    apps->RowBox(1)->CheckBox()->click();
    // The uninstall of the second ticked app fails with code 5, so the finished page has one
    // failure.
    SimControl::setUninstallFailure(apps->RowBox(1)->GetInfo()->strAppID.toStdString(), 5);
    // The question was saved in the first run, so this time it is answered Yes without a picture.
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    apps->RemoveButton()->click();
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eAppUninstallFinished), kWalkTimeoutMs);
    shot(QStringLiteral("quickcleanup-31b-apps-removed-one-failed"));
}

// A Medium run of Erase All Data: start, confirmation, backup and erase progress, restart, fill,
// finished.
void ScreenshotPages::eraseAllRun()
{
    MainView *view = m_window.view();
    ZmEraseAllDataModel *model = ZmEraseAllDataModel::GetInstance();
    QVERIFY(model);
    // The first stacked widget under the model, searched at any depth, holds the erase-all pages:
    // 0 start, 1 confirm, 2 progress and so on up to 11 finished.
    auto *pages = model->findChild<QStackedWidget *>();
    const auto page = [pages] { return pages->currentIndex(); };
    QTest::mouseClick(mainWindowTabs(view)->GetTabBtnPointer(eEraseAllDataModel), Qt::LeftButton);
    QTRY_COMPARE(view->GetCurrentModelIndex(), int(eEraseAllDataModel));
    shot(QStringLiteral("eraseall-00-start"));
    QTest::mouseClick(child<ZmCustomNOButton>(pages->widget(0), "pushButton_scan"), Qt::LeftButton);
    QTRY_COMPARE(page(), 1);
    EraseAllDataView *confirm = model->m_pEraseAllDataSafe;
    // The level dialog, opened by the link below, answers 1 (Medium) without being shown.
    SafeLevelSettingDialog::SetNextAnswer(1);
    emit child<QLabel>(confirm, "label_level_link")->linkActivated(QStringLiteral("level"));
    QTest::keyClicks(child<QLineEdit>(confirm, "lineEdit"), QStringLiteral("delete"));
    shot(QStringLiteral("eraseall-01-confirm"));

    SimControl::setStepDelay(kShownPaceMs);
    // The long middle timing of 1500 is used only in walks that photograph the restart page; runs
    // that skip that picture use 5.
    SimControl::setRestartTimings(5, 1500, 5);
    // The spies count progress reports, so each picture is taken only after a few steps have
    // shown: three backup, three erase and four fill reports.
    QSignalSpy backupReports(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    QSignalSpy eraseReports(CTaskCallback::GetInstance(), &CTaskCallback::signalEraseAllTask);
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    // The erase-now question is saved and answered Yes, which starts the backup.
    onNextModal(QStringLiteral("messagebox-erase-now-question"), QStringLiteral("pushButton_yes"));
    QTest::mouseClick(child<ZmCustomNOButton>(confirm, "pushButton_erase"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(backupReports.count() >= 3, kWalkTimeoutMs);
    shotWhile([&page] { return page() == 2; }, QStringLiteral("eraseall-02-backup-progress"));
    QTRY_VERIFY_WITH_TIMEOUT(eraseReports.count() >= 3, kWalkTimeoutMs);
    shotWhile([&page] { return page() == 2; }, QStringLiteral("eraseall-02b-erase-progress"));
    // Page 7 is the restart and page 8 the fill; after the fill the run ends on page 11.
    QTRY_VERIFY_WITH_TIMEOUT(page() == 7, kWalkTimeoutMs);
    shotWhile([&page] { return page() == 7; }, QStringLiteral("eraseall-07-restart"));
    QTRY_VERIFY_WITH_TIMEOUT(fillReports.count() >= 4, kWalkTimeoutMs);
    shotWhile([&page] { return page() == 8; }, QStringLiteral("eraseall-08-fill"));
    SimControl::setStepDelay(-1);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 11, kWalkTimeoutMs);
    shot(QStringLiteral("eraseall-11-finished"));
}

// The ways an Erase All Data run ends early: stopped in the backup, the backup cancelled by the
// device, a failed backup, a failed fill and a stopped fill.
void ScreenshotPages::eraseAllEndings()
{
    MainView *view = m_window.view();
    ZmEraseAllDataModel *model = ZmEraseAllDataModel::GetInstance();
    QVERIFY(model);
    auto *pages = model->findChild<QStackedWidget *>();
    const auto page = [pages] { return pages->currentIndex(); };
    QTest::mouseClick(mainWindowTabs(view)->GetTabBtnPointer(eEraseAllDataModel), Qt::LeftButton);
    QTRY_COMPARE(view->GetCurrentModelIndex(), int(eEraseAllDataModel));
    // One run from the start page to the progress page (2), at the given level; the erase question
    // is answered Yes without a picture.
    const auto startRun = [&](int level) {
        // The previous run must be over, which the enabled tabs show, before the start page is
        // shown again.
        QTRY_VERIFY_WITH_TIMEOUT(allTabsEnabled(view), kWalkTimeoutMs);
        model->SwitchPage(0);
        QTest::mouseClick(child<ZmCustomNOButton>(pages->widget(0), "pushButton_scan"), Qt::LeftButton);
        QTRY_COMPARE(page(), 1);
        EraseAllDataView *confirm = model->m_pEraseAllDataSafe;
        SafeLevelSettingDialog::SetNextAnswer(level);
        emit child<QLabel>(confirm, "label_level_link")->linkActivated(QStringLiteral("level"));
        // The confirm page is reused from run to run, so its field is cleared before the word is
        // typed again.
        child<QLineEdit>(confirm, "lineEdit")->clear();
        QTest::keyClicks(child<QLineEdit>(confirm, "lineEdit"), QStringLiteral("delete"));
        ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
        QTest::mouseClick(child<ZmCustomNOButton>(confirm, "pushButton_erase"), Qt::LeftButton);
        QTRY_COMPARE(page(), 2);
    };

    // Stopped in the backup.
    SimControl::setStepDelay(kShownPaceMs);
    QSignalSpy backupReports(CTaskCallback::GetInstance(), &CTaskCallback::signalBackupDevData);
    startRun(1);
    QTRY_VERIFY_WITH_TIMEOUT(backupReports.count() >= 2, kWalkTimeoutMs);
    // The stop question is answered OK, which stops the backup and leads to page 3.
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    QTest::mouseClick(child<QPushButton>(pages->widget(2), "pushButton_stop"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(page(), 3, kWalkTimeoutMs);
    SimControl::setStepDelay(-1);
    shot(QStringLiteral("eraseall-03-stopped"));

    // The device cancels the backup.
    SimControl::reset();
    SimControl::waitForNotices();
    SimControl::setBackupProcessUsed(false);
    // With the backup failing under code 1003, the run ends on page 4, the cancelled analysis.
    SimControl::setFailure(SimControl::Job::Backup, 1003);
    startRun(1);
    QTRY_COMPARE_WITH_TIMEOUT(page(), 4, kWalkTimeoutMs);
    shot(QStringLiteral("eraseall-04-analysis-cancelled"));

    // The backup fails: a box, then the start page.
    SimControl::setFailure(SimControl::Job::Backup, -35);
    onNextModal(QStringLiteral("messagebox-data-analysis-failed"), QStringLiteral("pushButton_ok"));
    startRun(1);
    QTRY_VERIFY_WITH_TIMEOUT(m_written.contains(QStringLiteral("messagebox-data-analysis-failed")), kWalkTimeoutMs);
    // Failure code 0 ends the backup failure for the runs that follow.
    SimControl::setFailure(SimControl::Job::Backup, 0);

    // The fill fails: the failure page, without a box.
    SimControl::setRestartTimings(5, 5, 5);
    SimControl::setFailure(SimControl::Job::FillData, 9);
    startRun(1);
    QTRY_COMPARE_WITH_TIMEOUT(page(), 9, kWalkTimeoutMs);
    shot(QStringLiteral("eraseall-09-fill-failed"));
    SimControl::setFailure(SimControl::Job::FillData, 0);

    // Stopped in the fill.
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    // Level 0 runs at full speed until the pace is set, then a fill slowed enough to be stopped at
    // page 8.
    startRun(0);
    SimControl::setStepDelay(kShownPaceMs);
    QTRY_VERIFY_WITH_TIMEOUT(fillReports.count() >= 2, kWalkTimeoutMs);
    QTRY_COMPARE(page(), 8);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    QTest::mouseClick(child<QPushButton>(pages->widget(8), "pushButton_stop"), Qt::LeftButton);
    // Stopping in the fill ends on page 10, the fill-stopped page.
    QTRY_COMPARE(page(), 10);
    SimControl::setStepDelay(-1);
    shot(QStringLiteral("eraseall-10-fill-stopped"));
}

void ScreenshotPages::tickSomething(ZmScanResultView *browser)
{
    auto *eraseNow = child<ZmCustomNOButton>(browser, "btnEraseNow");
    // At most two clicks on the browser's box. If the first click leaves Erase Now disabled, the
    // second flips the box again; if Erase Now is already enabled, nothing is clicked.
    for (int click = 0; click < 2 && !eraseNow->isEnabled(); ++click) {
        QTest::mouseClick(browser->msgBox, Qt::LeftButton);
    }
    QVERIFY(eraseNow->isEnabled());
}

// Every row of the browser's category tree opens its viewer.
void ScreenshotPages::viewers(const Feature &feature, const QString &prefix)
{
    ZmScanResultView *browser = feature.browser;
    QTreeWidget *tree = treeOf(*browser);
    QVERIFY(tree);
    QStringList keys;
    // Column 3 of each top-level row holds the key that rowWithKey looks up and slug turns into a
    // file name.
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        keys << tree->topLevelItem(row)->text(3);
    }
    // Every viewer is listed before any is opened, so a viewer that cannot be reached is still
    // reported.
    for (const QString &key : qAsConst(keys)) {
        expect(prefix + QStringLiteral("-viewer-") + slug(key));
    }
    for (const QString &key : qAsConst(keys)) {
        // Each row is looked up again by its key, because opening a viewer may rebuild the tree.
        QTreeWidgetItem *item = rowWithKey(*browser, key);
        QVERIFY2(item, qPrintable(key));
        clickRow(*browser, item);
        // The viewer fills its list on the next turns of the event loop; a conversation list
        // opens its first conversation.
        QTest::qWait(300);
        shot(prefix + QStringLiteral("-viewer-") + slug(key));
    }
}

void ScreenshotPages::scanFeatureRun(const Feature &feature, const QString &prefix)
{
    MainView *view = m_window.view();
    // The first message load shows that the analysis is under way, which is when the analysing
    // page is saved.
    QSignalSpy messagesLoaded(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadSMSData);
    QTest::mouseClick(mainWindowTabs(view)->GetTabBtnPointer(feature.index), Qt::LeftButton);
    QTRY_COMPARE(view->GetCurrentModelIndex(), feature.index);
    QCOMPARE(feature.page(), 0);
    shot(prefix + QStringLiteral("-00-start"));
    feature.browser->SetResultWaitInterval(0);
    // Each load takes 400 ms, so the analysing page lasts past its picture; -1 below restores full
    // speed.
    SimControl::setLoadDelay(400);
    QTest::mouseClick(child<ZmCustomNOButton>(feature.start, "pushButton_scan"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(messagesLoaded.count() >= 1, kWalkTimeoutMs);
    shot(prefix + QStringLiteral("-02-analysing"));
    SimControl::setLoadDelay(-1);
    // The result is awaited in three steps: all tasks finished, the scan-over flag set, and Back
    // enabled again.
    QTRY_VERIFY_WITH_TIMEOUT(feature.browser->m_bAllTaskFinished, kWalkTimeoutMs);
    QTRY_VERIFY(ScanIsOverFlag);
    QTRY_VERIFY(child<ZmCustomNOButton>(feature.browser, "btnBack")->isEnabled());
    shot(prefix + QStringLiteral("-02b-result"));
    viewers(feature, prefix);
    // A viewer that could not be opened ends the run here, because the erase needs the browser
    // back in its result state.
    if (QTest::currentTestFailed()) {
        return;
    }
    tickSomething(feature.browser);
    QTest::mouseClick(child<ZmCustomNOButton>(feature.browser, "btnEraseNow"), Qt::LeftButton);
    QTRY_COMPARE(feature.page(), 3);

    SimControl::setRestartTimings(5, 1500, 5);
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    SimControl::setStepDelay(kShownPaceMs);
    SimControl::setEraseProgressSteps(10);
    // confirm() writes its own picture file, so the name is added by hand when no check failed.
    m_window.confirm(feature, 1, prefix + QStringLiteral("-03-confirm.png"));
    if (!QTest::currentTestFailed()) {
        m_written << prefix + QStringLiteral("-03-confirm");
    }
    QTRY_VERIFY_WITH_TIMEOUT(feature.page() == 4, kWalkTimeoutMs);
    shotWhile([&feature] { return feature.page() == 4; }, prefix + QStringLiteral("-04-erasing"));
    // Another phone plugged in while the erase runs: the run and its page go on undisturbed.
    const int secondPhone = prefix == QLatin1String("privatedata") ? plugInSecondPhone() : -1;
    if (secondPhone >= 0) {
        // The plug-in may let the erase move on to the restart, so either page counts.
        shotWhile([&feature] { return feature.page() == 4 || feature.page() == 5; },
                  prefix + QStringLiteral("-04b-second-phone-plugged-in"));
    }
    // Every category has its erase: the rest of them at full speed; the restore and the fill at
    // the pace again.
    SimControl::setStepDelay(-1);
    QTRY_VERIFY_WITH_TIMEOUT(feature.page() == 5, kWalkTimeoutMs);
    SimControl::setStepDelay(kShownPaceMs);
    shotWhile([&feature] { return feature.page() == 5; }, prefix + QStringLiteral("-05-restart"));
    QTRY_VERIFY_WITH_TIMEOUT(fillReports.count() >= 4, kWalkTimeoutMs);
    shotWhile([&feature] { return feature.page() == 6; }, prefix + QStringLiteral("-06-fill"));
    SimControl::setStepDelay(-1);
    QTRY_VERIFY_WITH_TIMEOUT(feature.page() == 9, kWalkTimeoutMs);
    shot(prefix + QStringLiteral("-09-finished"));
    // The second phone is taken out after the finished page, so later walks see only the demo
    // device.
    if (secondPhone >= 0) {
        SimControl::detach(secondPhone);
        SimControl::waitForNotices();
    }
}

int ScreenshotPages::plugInSecondPhone()
{
    // Static, so the phone is added once per process; later calls only attach it again.
    static int device = -1;
    if (device < 0) {
        QString error;
        device = addSecondPhone(QStringLiteral(ORLIX_SIM_FIXTURES), &error);
        if (device < 0) {
            qWarning().noquote() << "second phone:" << error;
            return -1;
        }
    }
    SimControl::attach(device);
    SimControl::waitForNotices();
    // Lets the window handle the attach before the picture of the running erase.
    QCoreApplication::processEvents();
    return device;
}

void ScreenshotPages::scanFeature(const Feature &feature, const QString &prefix, SimControl::Job failing,
                                  const QString &failureBox)
{
    scanFeatureRun(feature, prefix);
    MainView *view = m_window.view();
    // Each later run goes from the start page to the confirm page (3) with something ticked,
    // without pictures.
    const auto rescan = [&] {
        QTRY_VERIFY_WITH_TIMEOUT(allTabsEnabled(view), kWalkTimeoutMs);
        feature.model->SwitchPage(0);
        QTest::mouseClick(child<ZmCustomNOButton>(feature.start, "pushButton_scan"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(feature.browser->m_bAllTaskFinished, kWalkTimeoutMs);
        QTRY_VERIFY(ScanIsOverFlag);
        QTRY_VERIFY(child<ZmCustomNOButton>(feature.browser, "btnBack")->isEnabled());
        tickSomething(feature.browser);
        QTest::mouseClick(child<ZmCustomNOButton>(feature.browser, "btnEraseNow"), Qt::LeftButton);
        QTRY_COMPARE(feature.page(), 3);
    };

    // Stopped while the records are erased.
    SimControl::reset();
    SimControl::waitForNotices();
    // The reruns skip the backup and use short restart timings, because only the stopped and
    // failed pages are photographed.
    SimControl::setBackupProcessUsed(false);
    SimControl::setRestartTimings(5, 5, 5);
    rescan();
    SimControl::setStepDelay(kShownPaceMs);
    // Twenty erase steps at the pace leave the erase running long enough for Stop to land on page
    // 4.
    SimControl::setEraseProgressSteps(20);
    m_window.confirm(feature, 1);
    QTRY_VERIFY_WITH_TIMEOUT(feature.page() == 4, kWalkTimeoutMs);
    // The stop question is answered Yes without a picture, and the run ends on page 7.
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    QTest::mouseClick(child<QPushButton>(feature.erasing, "pushButton_2"), Qt::LeftButton);
    QTRY_COMPARE(feature.page(), 7);
    SimControl::setStepDelay(-1);
    shot(prefix + QStringLiteral("-07-stopped"));

    // A failing job: a box with its code, then the failure page.
    SimControl::reset();
    SimControl::waitForNotices();
    SimControl::setBackupProcessUsed(false);
    SimControl::setRestartTimings(5, 5, 5);
    // The feature's failing job fails with code 7; its box is saved and OK is pressed, then the
    // failure page (8) follows.
    SimControl::setFailure(failing, 7);
    rescan();
    m_window.confirm(feature, 1);
    onNextModal(failureBox, QStringLiteral("pushButton_ok"));
    QTRY_VERIFY_WITH_TIMEOUT(feature.page() == 8, kWalkTimeoutMs);
    QTRY_VERIFY(m_written.contains(failureBox));
    shot(prefix + QStringLiteral("-08-failed"));
    SimControl::setFailure(failing, 0);

    // The question of a Stop during the scan (answered No).
    if (m_written.contains(QStringLiteral("messagebox-stop-scan-question"))) {
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(allTabsEnabled(view), kWalkTimeoutMs);
    feature.model->SwitchPage(0);
    SimControl::setLoadDelay(400);
    QSignalSpy messagesLoaded(CTaskCallback::GetInstance(), &CTaskCallback::signalLoadSMSData);
    QTest::mouseClick(child<ZmCustomNOButton>(feature.start, "pushButton_scan"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(messagesLoaded.count() >= 1, kWalkTimeoutMs);
    // Armed before Stop, because the question is modal; No keeps the scan running.
    onNextModal(QStringLiteral("messagebox-stop-scan-question"), QStringLiteral("pushButton_no"));
    QTest::mouseClick(child<QPushButton>(feature.browser, "pushButton_2"), Qt::LeftButton);
    QTRY_VERIFY(m_written.contains(QStringLiteral("messagebox-stop-scan-question")));
    SimControl::setLoadDelay(-1);
    // The scan is left to finish, so cleanup() does not tear down a window whose scan is still
    // running.
    QTRY_VERIFY_WITH_TIMEOUT(feature.browser->m_bAllTaskFinished, kWalkTimeoutMs);
}

void ScreenshotPages::deletedFiles()
{
    ZmEraseDeletedFilesModel *model = ZmEraseDeletedFilesModel::GetInstance();
    QVERIFY(model);
    // The fields are the tab index, model, start page, result browser, confirm page and erase
    // page; a failed fill raises the fill-failed box.
    scanFeature({eEraseDeletedDataModel, model, model->pEraseTabPage, model->pScanDeleteFileResultView,
                 model->pEraseSafeConfirm, model->pDeviceEraseView},
                QStringLiteral("deletedfiles"), SimControl::Job::FillData, QStringLiteral("messagebox-fill-failed"));
}

void ScreenshotPages::privateData()
{
    ZmErasePrivateDataModel *model = ZmErasePrivateDataModel::GetInstance();
    QVERIFY(model);
    // The fields are the same as for deleted files; here a failed restore raises the data-erasing
    // box.
    scanFeature({eErasePrivateDataModel, model, model->pEraseTabPage, model->pScanPrivateFileResultView,
                 model->pEraseSafeConfirm, model->pDeviceEraseView},
                QStringLiteral("privatedata"), SimControl::Job::Restore,
                QStringLiteral("messagebox-data-erasing-failed"));
}

// Erase Private Fragments up to Erase Now on the confirmation page, at level (0 High, 1 Medium,
// 2 Low), with WhatsApp ticked; shots says whether the pages on the way are saved.
void ScreenshotPages::fragmentsToConfirm(int level, bool shots)
{
    MainView *view = m_window.view();
    ZmEraseFragmentDataModel *model = ZmEraseFragmentDataModel::GetInstance();
    QVERIFY(model);
    QStackedWidget *pages = fragmentPages();
    QVERIFY(pages);
    const auto page = [pages] { return pages->currentIndex(); };
    QTest::mouseClick(mainWindowTabs(view)->GetTabBtnPointer(eEraseFragmentDataModel), Qt::LeftButton);
    QTRY_COMPARE(view->GetCurrentModelIndex(), int(eEraseFragmentDataModel));
    QCOMPARE(page(), 0);
    // The pace is set only when pictures are taken, so the analysing page lasts for its picture.
    if (shots) {
        shot(QStringLiteral("fragments-00-start"));
        SimControl::setStepDelay(kShownPaceMs);
    }
    QTest::mouseClick(child<ZmCustomNOButton>(pages->widget(0), "pushButton_scan"), Qt::LeftButton);
    QTRY_COMPARE(page(), 1);
    if (shots) {
        shotWhile([&page] { return page() == 1; }, QStringLiteral("fragments-01-analysing"));
        SimControl::setStepDelay(-1);
    }
    QTRY_VERIFY_WITH_TIMEOUT(page() == 2, kWalkTimeoutMs);
    auto *table = child<QTableWidget>(model->pFragmentAppView, "tableWidget");
    QVERIFY(table);
    for (const PHOTO_INFO &entry : CGlobalData::GetInstance()->m_obLFragmentApp) {
        // Tiles sit five to a row by nID; for example, nID 7 is at row 1, column 2.
        auto *tile = qobject_cast<AppShowWidget *>(table->cellWidget(int(entry.nID) / 5, int(entry.nID) % 5));
        QVERIFY(tile);
        auto *box = child<QCheckBox>(tile, "checkBox");
        // Exactly one app is ticked: the named one is ticked if it is not, and every other app is
        // unticked.
        const bool wanted = entry.strName == QLatin1String("WhatsApp");
        if (box->isChecked() != wanted) {
            box->click();
        }
    }
    if (shots) {
        shot(QStringLiteral("fragments-02-apps"));
    }
    QTest::mouseClick(child<QPushButton>(model->pFragmentAppView, "pushButton_eraseNow"), Qt::LeftButton);
    QTRY_COMPARE(page(), 3);
    EraseSafeConfirm *confirm = model->pEraseSafeConfirm;
    // The level dialog opened by the link answers level without being shown, then the word is
    // typed into the confirm field.
    SafeLevelSettingDialog::SetNextAnswer(level);
    emit child<QLabel>(confirm, "label_level_link")->linkActivated(QStringLiteral("level"));
    QTest::keyClicks(child<QLineEdit>(confirm, "lineEdit"), QStringLiteral("delete"));
    if (shots) {
        shot(QStringLiteral("fragments-03-confirm"));
    }
    // The erase question is answered Yes, so the click starts the run without a picture of the
    // box.
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eYes);
    QTest::mouseClick(child<ZmCustomNOButton>(confirm, "EraseNowBtn"), Qt::LeftButton);
}

QStackedWidget *ScreenshotPages::fragmentPages() const
{
    ZmEraseFragmentDataModel *model = ZmEraseFragmentDataModel::GetInstance();
    // This is null when the fragment model does not exist, which the callers check.
    return model ? model->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Erase Private Fragments: a Medium run of WhatsApp to its end.
void ScreenshotPages::fragments()
{
    // The erase page stays up until the restore page follows.
    ZmEraseFragmentDataModel::GetInstance()->SetWaitInterval(1500);
    SimControl::setRestartTimings(5, 1500, 5);
    SimControl::setEraseProgressSteps(10);
    QSignalSpy fillReports(CTaskCallback::GetInstance(), &CTaskCallback::signalFillDataSignal);
    fragmentsToConfirm(1, true);
    if (QTest::currentTestFailed()) {
        return;
    }
    QStackedWidget *pages = fragmentPages();
    const auto page = [pages] { return pages->currentIndex(); };
    SimControl::setStepDelay(kShownPaceMs);
    // In this run the fill page (7) comes before the erase page (4), so it is photographed first,
    // after four fill reports.
    QTRY_VERIFY_WITH_TIMEOUT(page() == 7 && fillReports.count() >= 4, kWalkTimeoutMs);
    shotWhile([&page] { return page() == 7; }, QStringLiteral("fragments-07-fill"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 4, kWalkTimeoutMs);
    shotWhile([&page] { return page() == 4; }, QStringLiteral("fragments-04-erasing"));
    QTRY_VERIFY_WITH_TIMEOUT(page() == 5, kWalkTimeoutMs);
    shotWhile([&page] { return page() == 5; }, QStringLiteral("fragments-05-restart"));
    SimControl::setStepDelay(-1);
    QTRY_VERIFY_WITH_TIMEOUT(page() == 9, kWalkTimeoutMs);
    shot(QStringLiteral("fragments-09-finished"));
}

// Erase Private Fragments stopped in its fill.
void ScreenshotPages::fragmentsStopped()
{
    ZmEraseFragmentDataModel::GetInstance()->SetWaitInterval(0);
    fragmentsToConfirm(1, false);
    if (QTest::currentTestFailed()) {
        return;
    }
    QStackedWidget *pages = fragmentPages();
    SimControl::setStepDelay(kShownPaceMs);
    QTRY_VERIFY_WITH_TIMEOUT(pages->currentIndex() == 7, kWalkTimeoutMs);
    ZmMessageBox::SetNextAnswer(ZmMessageBox::eOK);
    // The stop question on the fill page is answered OK, and the run ends on page 6, the stopped
    // page.
    QTest::mouseClick(child<QPushButton>(pages->widget(7), "pushButton_2"), Qt::LeftButton);
    QTRY_COMPARE(pages->currentIndex(), 6);
    SimControl::setStepDelay(-1);
    shot(QStringLiteral("fragments-06-stopped"));
}

// Erase Private Fragments whose app erase fails: the run goes on to the restart, then the failure page.
void ScreenshotPages::fragmentsFailed()
{
    ZmEraseFragmentDataModel::GetInstance()->SetWaitInterval(0);
    // The app erase fails with code -36 at level 2 (Low); the run goes through the restart to page
    // 8.
    SimControl::setEraseFailure(-36);
    fragmentsToConfirm(2, false);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(fragmentPages()->currentIndex() == 8, kWalkTimeoutMs);
    shot(QStringLiteral("fragments-08-failed"));
}

// The dialogs of the menu and the erase pages, the exit question, and the language question while a
// clean runs.
void ScreenshotPages::dialogs()
{
    MainView *view = m_window.view();
    // Armed before the slot, as the box is up before the slot returns; with no button name, the
    // box is rejected.
    onNextModal(QStringLiteral("dialog-about"), QString());
    view->SlotAbout();
    {
        // A link of the About box that no browser opens: the box with the address to copy.
        CAbout about(view);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        onNextModal(QStringLiteral("messagebox-about-link-not-opened"), QStringLiteral("pushButton_ok"));
        // The next link open fails, so the support link raises the box that shows the address to
        // copy.
        UrlOpener::failNext();
        auto *support = about.findChild<QLabel *>(QStringLiteral("labelSupportLink"));
        QVERIFY(support);
        // The About box is a local object and is destroyed at the end of this block, once its box
        // has been answered.
        emit support->linkActivated(CAbout::SupportAddress(g_sAppLanguage));
    }
    onNextModal(QStringLiteral("dialog-language"), QString());
    view->SlotLanguage();
    onNextModal(QStringLiteral("dialog-security-level"), QString());
    view->SlotLevelSetting();
    // No keeps the program running, so the walk goes on.
    onNextModal(QStringLiteral("messagebox-exit-question"), QStringLiteral("pushButton_no"));
    view->SlotClose();

    // Centers each dialog on the main view. For example, a view centered at (640, 400) and a
    // dialog whose rect center is (200, 150) put its corner at (440, 250); the dialog is
    // photographed and closed.
    const auto showOver = [this, view](QWidget *dialog, const QString &name) {
        dialog->show();
        dialog->move(view->geometry().center() - dialog->rect().center());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        shot(dialog, name);
        dialog->close();
    };
    CDecodingCheckDig password(view);
    showOver(&password, QStringLiteral("dialog-backup-password"));
    EraseTipDialog findMy(EraseTipDialog::eFindMyiPhoneTip, view);
    showOver(&findMy, QStringLiteral("dialog-find-my-iphone-tip"));
    EraseTipDialog locked(EraseTipDialog::eDeviceLockedTip, view);
    showOver(&locked, QStringLiteral("dialog-device-locked-tip"));
    AutoUpdate update(view);
    showOver(&update, QStringLiteral("dialog-update"));

    // Another language chosen while a junk clean runs, at a pace at which its first step outlasts the
    // question; Cancel keeps the language and the clean.
    QTest::mouseClick(homeButton("pushButton_Junk"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eJunkScanResult), kWalkTimeoutMs);
    // Eight times the pace makes each clean step last 2000 ms, so the first step is still running
    // while the language question is up.
    SimControl::setStepDelay(kShownPaceMs * 8);
    quickWidget<JunkCleanScanResultView>(eJunkScanResult)->CleanButton()->click();
    QCOMPARE(quickPage(), int(eJunkCleanProcess));
    bool chosen = false;
    // A zero timer fires inside the language dialog's modal loop, which SlotLanguage enters below.
    QTimer::singleShot(0, this, [this, &chosen] {
        auto *dialog = qobject_cast<LanguageSelectView *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("comboBox"));
        QVERIFY(combo && combo->count() > 1);
        // The next language wraps around the list; for example, with 3 entries and the current one
        // at index 2, index 0 is picked.
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        // Armed before OK, which raises the question; Cancel keeps both the language and the
        // running clean.
        onNextModal(QStringLiteral("messagebox-language-question"), QStringLiteral("pushButton_cancel"));
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("pushButtonOk")), Qt::LeftButton);
        // Declined: the dialog stays open.
        dialog->close();
        chosen = true;
    });
    view->SlotLanguage();
    // The flag shows that the timer ran and closed the dialog before SlotLanguage returned.
    QVERIFY(chosen);
    SimControl::setStepDelay(-1);
    // The clean started before the question reaches its finished page, so the language change did
    // not stop it.
    QTRY_COMPARE_WITH_TIMEOUT(quickPage(), int(eJunkCleanFinished), kWalkTimeoutMs);
}

// QTEST_MAIN builds the QApplication and runs the slots; the exit status is non-zero when any
// check failed.
QTEST_MAIN(ScreenshotPages)
#include "screenshot_pages.moc"
