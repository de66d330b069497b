#pragma once

#include "UI_Framework/ZmModel.h"

class DeviceRestartView;
class EraseAllDataFailureView;
class EraseSafeConfirm;
class EraseTabPage;
class ZmScanResultView;

// The Erase Deleted Files feature: stack page 2 of the main window.
class ZmEraseDeletedFilesModel : public ZmModel
{
    Q_OBJECT
public:
    explicit ZmEraseDeletedFilesModel(QWidget *parent = nullptr);
    ~ZmEraseDeletedFilesModel() override;

    // The model with its pages built, null before it was made and while its pages are being built.
    static ZmEraseDeletedFilesModel *GetInstance();

    // Pages the main window and the erase pages use; set while the pages are built.
    EraseTabPage *pEraseTabPage = nullptr;                 // page 0
    EraseSafeConfirm *pEraseSafeConfirm = nullptr;         // page 3
    DeviceRestartView *pDeviceRestartView = nullptr;       // page 5
    ZmScanResultView *pScanDeleteFileResultView = nullptr; // page 2
    DeviceRestartView *pDeviceEraseView = nullptr;         // page 4
    EraseAllDataFailureView *pEraseFailureView = nullptr;  // page 8

protected:
    // Builds the feature's ten pages in stack order, each (but the analysis page, which this
    // feature never shows) asking the stack for its next page.
    void InitModel() override;

private:
    static ZmEraseDeletedFilesModel *s_pInstance;
};
