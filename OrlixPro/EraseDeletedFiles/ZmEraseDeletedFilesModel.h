#pragma once

#include "UI_Framework/ZmModel.h"

class DeviceRestartView;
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

    // The model, null before it was built.
    static ZmEraseDeletedFilesModel *GetInstance();

    // Pages the main window and the erase pages use; set while the model is built.
    EraseTabPage *pEraseTabPage = nullptr; // page 0
    EraseSafeConfirm *pEraseSafeConfirm = nullptr; // page 3
    DeviceRestartView *pDeviceRestartView = nullptr; // page 5
    ZmScanResultView *pScanDeleteFileResultView = nullptr; // page 2
    DeviceRestartView *pDeviceEraseView = nullptr; // page 4

private:
    // Builds the feature's ten pages in stack order, each (but the analysis page, which this
    // feature never shows) asking the stack for its next page.
    void InitModel();

    static ZmEraseDeletedFilesModel *s_pInstance;
};
