#pragma once

#include "UI_Framework/ZmModel.h"

#include "Global_Class/HistoryRecords.h"

#include <QPointer>
#include <QStringList>

#include <vector>

class DeviceRestartView;
class EraseSafeConfirm;
class ZmFragmentAppView;
class ZmMessageBox;

// The Erase Private Fragments feature: stack page 4 of the main window.
class ZmEraseFragmentDataModel : public ZmModel
{
    Q_OBJECT
public:
    explicit ZmEraseFragmentDataModel(QWidget *parent = nullptr);
    ~ZmEraseFragmentDataModel() override;

    // The model, null before it was built.
    static ZmEraseFragmentDataModel *GetInstance();

    // Shows the connected device's details on the start page.
    void FragmentDataGetDeviceInfo();

    // Rebuilds the table of the seventeen fragment apps (names, display names, icons).
    void LoadFragmentApp();
    // Posts the measurement taken after an erase; its result renews the remembered sizes.
    void SetFragmentSwitchPage(int page);

    // Pages the main window uses; null until those pages exist.
    EraseSafeConfirm *pEraseSafeConfirm = nullptr; // page 3
    DeviceRestartView *pDeviceRestartView = nullptr; // page 5
    ZmFragmentAppView *pFragmentAppView = nullptr; // page 2
    // Per-device app sizes remembered during a run, written back to "clean.ini" after the reboot.
    std::vector<DEV_HISTORY_RECORD> m_vecDevHistory;

public slots:
    // The app sizes measured on the device (CGlobalData::m_obMAppSize) are ready.
    void slotAppSizeCallback();

private slots:
    void slotAppSizeLocked();
    void slotDeviceRemoved();

private:
    void FirstAppSizePass();
    void AfterEraseAppSizePass();

    static ZmEraseFragmentDataModel *s_pInstance;

    bool m_bAfterErase = false;
    QStringList m_listAppName;
    QStringList m_listAppShowName;
    QStringList m_listAppIcon;
    QStringList m_listAppNoDataIcon;
    // The unlock prompt of a measurement waiting for the device, while it is open.
    QPointer<ZmMessageBox> m_pLockBox;
    bool m_bLockBoxDeviceGone = false;
};
