#pragma once

#include "UI_Framework/ZmModel.h"

class DeviceRestartView;
class EraseAllDataFailureView;
class EraseSafeConfirm;
class EraseTabPage;
class ZmScanResultView;

// The Erase Private Data feature: stack page 3 of the main window.
class ZmErasePrivateDataModel : public ZmModel
{
    Q_OBJECT
public:
    explicit ZmErasePrivateDataModel(QWidget *parent = nullptr);
    ~ZmErasePrivateDataModel() override;

    // The model with its pages built, null before it was made and while its pages are being built.
    static ZmErasePrivateDataModel *GetInstance();

    // Pages the main window and the erase pages use; null until the model has built them.
    EraseTabPage *pEraseTabPage = nullptr;                  // page 0
    EraseSafeConfirm *pEraseSafeConfirm = nullptr;          // page 3
    DeviceRestartView *pDeviceRestartView = nullptr;        // page 5
    ZmScanResultView *pScanPrivateFileResultView = nullptr; // page 2
    DeviceRestartView *pDeviceEraseView = nullptr;          // page 4
    EraseAllDataFailureView *pEraseFailureView = nullptr;   // page 8
    // The same pages as pDeviceRestartView and pEraseSafeConfirm, under the names other pages use.
    DeviceRestartView *m_pDeviceRestartView = nullptr; // page 5
    EraseSafeConfirm *m_pEraseSafeConfirm = nullptr;   // page 3

protected:
    // Builds the feature's ten pages in stack order, each (but the analysis page, which this
    // feature never shows) asking the stack for its next page.
    void InitModel() override;

private:
    static ZmErasePrivateDataModel *s_pInstance;
};
