#include "MainView.h"
#include "ui_MainView.h"

#include "CommonControl/ZmMessageBox.h"
#include "CommonControl/ZmStyleDialog.h"
#include "CommonModule/ErasePages/EraseSafeConfirm.h"
#include "CommonModule/ResultBrowser/ZmScanResultView.h"
#include "Controller/Controller.h"
#include "Controller/CtrlDevManager.h"
#include "Controller/TaskCallback.h"
#include "DeviceConnect/DeviceConnectModel.h"
#include "DeviceConnect/DeviceDialog.h"
#include "EraseAllData/LevelFile.h"
#include "EraseAllData/ZmEraseAllDataModel.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "EraseFragmentData/ZmEraseFragmentDataModel.h"
#include "EraseFragmentData/ZmFragmentAppView.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"
#include "Global_Class/AppGlobals.h"
#include "Global_Class/CommonTools.h"
#include "OneKeyClear/ZmOneKeyClearModel.h"
#include "Platform/AppPaths.h"
#include "ThreadForLockState/ThreadForLockState.h"
#include "UI_Framework/CSkin.h"
#include "UI_Framework/FormFont.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

MainView *MainView::m_pThis = nullptr;
bool MainView::m_bIsRestarting = false;
int MainView::s_iSetLevel = 1;
QList<ThreadForLockState *> MainView::s_leftLockPollers;

MainView::MainView(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::MainView)
    , m_nLockPollIntervalMs(ThreadForLockState::kDefaultIntervalMs)
{
    // The flags are set before the form adds children: changing a window's flags re-parents it,
    // which visits every child.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    ui->setupUi(this);
    ApplyFormFontSizes(this);
    m_pThis = this;

    ui->widgetTitle->setEnabledMouseDrag(this, QPoint(5, 5), true);
    ui->widgetBase->setAttribute(Qt::WA_TranslucentBackground);

    InitExProgram();
    InitViewText();
    InitViewImage();
    InitMenu();
    InitControlWidget();
    InitModel();
    InitConnection();
    CommonTools::CheckPackageType();
}

MainView::~MainView()
{
    // A poller whose device query does not return in time is left running until the process
    // ends (destroying a running thread aborts), so that quitting never hangs on the device.
    StopLockPoller(kStopWaitMs);
    if (m_pLockStateThread && m_pLockStateThread->isFinished()) {
        delete m_pLockStateThread;
    } else if (m_pLockStateThread) {
        disconnect(m_pLockStateThread, nullptr, this, nullptr);
        s_leftLockPollers.append(m_pLockStateThread);
        qWarning() << "MainView: the lock-state poller did not stop in time; left to the process end";
    }
    // The menu bar has no parent (none shows it), so the window frees it.
    delete m_pMenuBar;
    if (m_pThis == this) {
        m_pThis = nullptr;
    }
}

MainView *MainView::GetMainView()
{
    return m_pThis;
}

int MainView::GetCurrentModelIndex()
{
    return ui->widgetMain->currentIndex();
}

bool MainView::IsCurrentModel(int modelIndex)
{
    MainView *window = GetMainView();
    return window && window->GetCurrentModelIndex() == modelIndex;
}

void MainView::SetRestrartingFlag(bool restarting)
{
    m_bIsRestarting = restarting;
    if (m_pThis) {
        m_pThis->RefreshTabs();
    }
}

void MainView::InitExProgram()
{
    m_pAutoUpdate = nullptr;
    m_pLockTipDialog = nullptr;
    m_pLockStateThread = nullptr;
    CreateWatchDog();

    CTaskCallback *bridge = CTaskCallback::GetInstance();
    connect(bridge, &CTaskCallback::singalDevConnToPC, this, &MainView::SlotDevConnectToPC);
    connect(bridge, &CTaskCallback::singalDevDisconnFromPC, this, &MainView::SlotDevDisconnectFromPC);
    connect(bridge, &CTaskCallback::signalConnToDev, this, &MainView::SlotGetDeviceState);

    // The callbacks must be in place before listening starts. Listening starts from the event loop,
    // after the window is on screen: starting the device library would hold back the first frame.
    // Devices attached by then are announced when it starts.
    CController *controller = CController::GetInstance();
    // A new window has connected no device yet: the devices listed are announced anew.
    controller->GetCtrlDevManager()->ClearDeviceInUse();
    controller->GetCtrlDevManager()->SetRunHoldsDevice(false);
    controller->SetViewConnectCallback(CTaskCallback::OnConnect, this);
    controller->SetViewDisconnectCallback(CTaskCallback::OnDisconnect, this);
    QTimer::singleShot(0, this, [] { CController::GetInstance()->StartControllerListen(); });

    for (const char *name : {"clean.ini", "config.ini", "CleanSizeConfig.ini"}) {
        CommonTools::MakeFile(AppPaths::besideExecutable(QString::fromLatin1(name)));
    }
    // The program holds the security level of the Level file (made with the default when missing)
    // from the start, also before an erase page that reads it is built.
    LevelFile::CreateIfMissing();
    LevelFile::ReadNumber(&s_iSetLevel);
    if (IsStartUpCheckWanted()) {
        QTimer::singleShot(800, this, &MainView::SlotCheckVersion);
    }
}

void MainView::InitViewText()
{
    ui->widgetBase->setFont(gSkin.GetFontStyle(CSkin::eFont12A));
    ui->widgetTitle->setFont(gSkin.GetFontStyle(CSkin::eFont15MediumA));
    ui->widgetMain->setFont(gSkin.GetFontStyle(CSkin::eFont12A));
    ui->lbProduct->setText(tr("Corvane Orlix"));
    ui->lbProduct->setFont(gSkin.GetFontStyle(CSkin::eFont12A));
    QPalette palette = ui->widgetTitle->palette();
    palette.setColor(QPalette::WindowText, gSkin.GetColorStyle(CSkin::eColorWhiteB));
    ui->widgetTitle->setPalette(palette);
}

void MainView::InitViewImage()
{
    const QString root = gSkin.GetImagePath();
    ui->widgetTitle->setBackgroundImage(root + QStringLiteral("title_bg_white.png"));
    ui->lbLogo->setImages(root + QStringLiteral("/orlix_icon_22.png"));
    // Set once the window is shown: reading the icon would load Qt's image plugins first.
    QTimer::singleShot(0, this, [this, root] { setWindowIcon(QIcon(root + QStringLiteral("logo_orlix.png"))); });
    ui->btnClose->setImages(root + QStringLiteral("exit_normal.png"), root + QStringLiteral("exit_hover.png"),
                            root + QStringLiteral("exit_hover.png"), QString());
    ui->btnMini->setImages(root + QStringLiteral("minimize_normal.png"), root + QStringLiteral("minimize_hover.png"),
                           root + QStringLiteral("minimize_hover.png"), QString());
    const QString tipStyle = QStringLiteral("QToolTip{background-color: #ffffff; color:#484848; font-size:11px;}");
    ui->btnClose->setStyleSheet(tipStyle);
    ui->btnMini->setStyleSheet(tipStyle);
    ui->btnMax->setImages(root + QStringLiteral("mini_icon_normal.png"), root + QStringLiteral("mini_icon_hover.png"),
                          root + QStringLiteral("mini_icon_pressing.png"), root + QStringLiteral("all_disable.png"));
    // The window has a fixed size.
    ui->btnMax->setEnabled(false);
}

void MainView::InitControlWidget()
{
    ZmTabControlWidget *tabs = ui->widgetLeft;
    tabs->resize(136, 620);
    tabs->SetCustomButtonGeometry(134, 115);

    const bool french = g_sAppLanguage == QLatin1String("French");
    struct Tab
    {
        QString text;
        const char *stem;
    };
    const Tab tabTable[] = {
        {tr("1-Click\n Free Up Space"), "tab_one_click"},
        {tr("Erase All Data"), "tab_erase_all_data"},
        {french ? QStringLiteral("Effacer les\nFichiers Supprimés") : tr("Erase Deleted Files"),
         "tab_erase_deleted_files"},
        {french ? QStringLiteral("Effacer les\nDonnées Privées") : tr("Erase Private Data"), "tab_erase_private_data"},
        {tr("Erase Private Fragments"), "tab_erase_fragements"},
    };
    for (int i = 0; i < 5; ++i) {
        const QString stem = QString::fromLatin1(tabTable[i].stem);
        const QString normal = stem + QStringLiteral("_normal.png");
        const QString selected = stem + QStringLiteral("_selected.png");
        if (i == 1) {
            tabs->AddFunctionTabButton(tabTable[i].text, normal, normal, selected, selected, normal);
        } else {
            tabs->AddFunctionTabButtonB(tabTable[i].text, normal, normal, selected, selected, normal);
        }
    }
    tabs->AddVerticalSpacer();
    tabs->SetDefaultDownBtn(0);
    RefreshTabs();
    tabs->setFont(gSkin.GetFontStyle(CSkin::eFont18));
    connect(tabs, &ZmTabControlWidget::signalTabButtonSwitch, this, &MainView::SwitchModel);
}

// The feature models build their pages when they are first needed; the connection model, which
// the window opens on, builds its own now.
void MainView::InitModel()
{
    ui->widgetMain->addWidget(new ZmOneKeyClearModel(this));
    auto *eraseAll = new ZmEraseAllDataModel(this);
    ui->widgetMain->addWidget(eraseAll);
    connect(this, &MainView::SignalFillPage, eraseAll, &ZmModel::SwitchPage);
    auto *deleted = new ZmEraseDeletedFilesModel(this);
    ui->widgetMain->addWidget(deleted);
    connect(this, &MainView::SignalDeletedSwitchPage, deleted, &ZmModel::SwitchPage);
    auto *privateData = new ZmErasePrivateDataModel(this);
    ui->widgetMain->addWidget(privateData);
    connect(this, &MainView::SignalPrivateSwitchPage, privateData, &ZmModel::SwitchPage);
    auto *fragments = new ZmEraseFragmentDataModel(this);
    ui->widgetMain->addWidget(fragments);
    connect(this, &MainView::SignalFragmentPage, fragments, &ZmModel::SwitchPage);
    auto *connection = new DeviceConnectModel(this);
    connection->BuildPages();
    ui->widgetMain->addWidget(connection);
    ui->widgetMain->setCurrentWidget(connection);
}

void MainView::InitConnection()
{
    connect(ui->btnClose, &QPushButton::clicked, this, &MainView::SlotClose);
    connect(ui->btnMini, &QPushButton::clicked, this, &QWidget::showMinimized);
    m_trustPollTimer.setInterval(kTrustPollIntervalMs);
    connect(&m_trustPollTimer, &QTimer::timeout, this, [this] { PostConnectOnce(); });
    // Under Wayland a window cannot place itself; the compositor moves it instead.
    ui->widgetTitle->installEventFilter(this);
}

bool MainView::eventFilter(QObject *watched, QEvent *event)
{
    // A page that locks the tabs while shown gives the lock back when the program hides it (a hide
    // that comes from the window system, the window minimised, keeps it).
    if (watched == m_pTabLockPage && event->type() == QEvent::Hide && !event->spontaneous()) {
        m_pTabLockPage->removeEventFilter(this);
        m_pTabLockPage = nullptr;
        RefreshTabs();
        return false;
    }
    if (watched == ui->widgetTitle && event->type() == QEvent::MouseButtonPress
        && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove()) {
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool MainView::ModelShowsResult(int index)
{
    if (index == eOneKeyClearModel) {
        auto *model = qobject_cast<ZmOneKeyClearModel *>(ui->widgetMain->widget(index));
        return model && model->isShowResult();
    }
    // The scan features show a result while their result browser is the page shown.
    if (index == eEraseDeletedDataModel) {
        auto *model = qobject_cast<ZmEraseDeletedFilesModel *>(ui->widgetMain->widget(index));
        return model && model->pScanDeleteFileResultView && model->pScanDeleteFileResultView->IsShow();
    }
    if (index == eErasePrivateDataModel) {
        auto *model = qobject_cast<ZmErasePrivateDataModel *>(ui->widgetMain->widget(index));
        return model && model->pScanPrivateFileResultView && model->pScanPrivateFileResultView->IsShow();
    }
    if (index == eEraseFragmentDataModel) {
        auto *model = qobject_cast<ZmEraseFragmentDataModel *>(ui->widgetMain->widget(index));
        return model && model->pFragmentAppView && model->pFragmentAppView->FragmentIsShow();
    }
    return false;
}

void MainView::SwitchModel(int nIndex)
{
    if (nIndex < 0 || nIndex >= ui->widgetMain->count()) {
        return;
    }
    ZmTabControlWidget *tabs = ui->widgetLeft;
    const int current = ui->widgetMain->currentIndex();
    if (nIndex == eDeviceConnectModel) {
        tabs->SetCurrentTabButton(0);
    } else if (ModelShowsResult(current)) {
        ZmMessageBox box(tr("If you leave, the scanning result won't be saved. Are you sure you want to leave?"),
                         tr("Warning"), ZmMessageBox::eYes | ZmMessageBox::eNo, this);
        box.setButtonText(tr("Yes"), tr("No"), tr("OK"), tr("Cancel"));
        box.setIcon(QStringLiteral("tip_warning.png"));
        box.setModal(true);
        // The device came or went while the question was open and that already chose the page;
        // leaving for the clicked model now would show it without a device.
        if (!DeviceDialog::Exec(box)) {
            return;
        }
        if (box.GetClickedBtn() != ZmMessageBox::eYes) {
            tabs->SetCurrentTabButton(current);
            return;
        }
        emit SignalPageClear();
        if (current == eEraseFragmentDataModel) {
            emit SignalPageClear();
            // The confirmation page shows the level that holds now when the feature is entered again.
            auto *fragments = qobject_cast<ZmEraseFragmentDataModel *>(ui->widgetMain->widget(current));
            if (fragments && fragments->pEraseSafeConfirm) {
                fragments->pEraseSafeConfirm->onConfirmSettingLevel(s_iSetLevel);
            }
        }
    }
    ui->widgetMain->setCurrentIndex(nIndex);
    // The feature left gives back the lock its work held: that work was stopped with the device.
    if (m_nTabLockModel != nIndex) {
        m_nTabLockModel = -1;
    }
    if (auto *model = qobject_cast<ZmModel *>(ui->widgetMain->currentWidget())) {
        model->SwitchPage(0);
    }
    RefreshTabs();
}

void MainView::SetControlWidgetEnabled(bool enable)
{
    SetTabsLocked(GetCurrentModelIndex(), !enable);
}

void MainView::SetTabsLocked(int modelIndex, bool locked)
{
    MainView *window = m_pThis;
    if (!window) {
        return;
    }
    if (locked && modelIndex == window->GetCurrentModelIndex()) {
        window->m_nTabLockModel = modelIndex;
    } else if (!locked && modelIndex == window->m_nTabLockModel) {
        window->m_nTabLockModel = -1;
    }
    window->RefreshTabs();
}

void MainView::LockTabsWhileShown(QWidget *page)
{
    MainView *window = m_pThis;
    if (!window || !page || !page->isVisible() || window->m_pTabLockPage == page) {
        return;
    }
    if (window->m_pTabLockPage) {
        window->m_pTabLockPage->removeEventFilter(window);
    }
    window->m_pTabLockPage = page;
    page->installEventFilter(window);
    window->RefreshTabs();
}

bool MainView::RunHoldsPhone() const
{
    return m_nTabLockModel >= 0 || m_bIsRestarting;
}

void MainView::SetPhoneConnected(bool connected)
{
    m_bPhoneConnected = connected;
    if (!connected) {
        // Nothing runs on a phone that is gone or not yet connected.
        m_nTabLockModel = -1;
    }
    RefreshTabs();
}

void MainView::RefreshTabs()
{
    ZmTabControlWidget *tabs = ui->widgetLeft;
    const bool locked = TabsLocked();
    const int current = tabs->GetCurrentTabButton();
    for (int i = 0; i < tabs->GetTabControlBtnNum(); ++i) {
        tabs->SetEnableStatus(i, m_bPhoneConnected && (!locked || i == current));
    }
    tabs->SetDefaultDownBtn(current);
    CController::GetInstance()->GetCtrlDevManager()->SetRunHoldsDevice(RunHoldsPhone());
}

void MainView::paintEvent(QPaintEvent *event)
{
    ZmStyleShadow::Paint(this);
    QWidget::paintEvent(event);
}
