#pragma once

#include <QScopedPointer>
#include <QWidget>

class EraseTipDialog;
class QMenu;
class QMenuBar;
class QPushButton;
class ThreadForLockState;
class libAutoUpdate;

namespace Ui {
class MainView;
}

// Position of a feature model in the window's stack; 0 to 4 equal the tab indexes.
enum ModelIndex {
    eOneKeyClearModel = 0,
    eEraseAllDataModel = 1,
    eEraseDeletedDataModel = 2,
    eErasePrivateDataModel = 3,
    eEraseFragmentDataModel = 4,
    eDeviceConnectModel = 5
};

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
    // Locks the tabs while a job runs (the current tab stays usable) or unlocks all of them.
    void SetControlWidgetEnabled(bool enable);
    void SetRestrartingFlag(bool restarting);

    // The menu button of the title strip (the Help menu opens from it).
    QPushButton *MenuButton() const { return m_pMenuButton; }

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
    void SlotClose();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitExProgram();
    void InitViewText();
    void InitViewImage();
    void InitMenu();
    void InitControlWidget();
    void InitModel();
    void InitConnection();
    // True when the model at index shows a result the user would lose by leaving it.
    bool ModelShowsResult(int index);

    const QScopedPointer<Ui::MainView> ui;
    QMenuBar *m_pMenuBar = nullptr;
    QMenu *m_pHelpMenu = nullptr;
    libAutoUpdate *m_pAutoUpdate = nullptr;
    EraseTipDialog *m_pLockTipDialog = nullptr;
    ThreadForLockState *m_pLockStateThread = nullptr;
    QPushButton *m_pMenuButton = nullptr;
};
