#pragma once

#include "UI_Framework/ZmModel.h"

#include "Global_Class/HistoryRecords.h"

#include <vector>

class DeviceRestartView;
class EraseSafeConfirm;
class ZmFragmentAppView;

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

    // Pages the main window uses; null until those pages exist.
    EraseSafeConfirm *pEraseSafeConfirm = nullptr; // page 3
    DeviceRestartView *pDeviceRestartView = nullptr; // page 5
    ZmFragmentAppView *pFragmentAppView = nullptr; // page 2
    // Per-device app sizes remembered during a run, written back to "clean.ini" after the reboot.
    std::vector<DEV_HISTORY_RECORD> m_vecDevHistory;

private:
    static ZmEraseFragmentDataModel *s_pInstance;
};
