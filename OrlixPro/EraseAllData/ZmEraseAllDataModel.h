#pragma once

#include "UI_Framework/ZmModel.h"

class EraseAllDataView;
class EraseAllDataProcessView;

// The Erase All Data feature: stack page 1 of the main window.
class ZmEraseAllDataModel : public ZmModel
{
    Q_OBJECT
public:
    explicit ZmEraseAllDataModel(QWidget *parent = nullptr);
    ~ZmEraseAllDataModel() override;

    // The model, null before it was built.
    static ZmEraseAllDataModel *GetInstance();

    void SetSwitchPage(int page);
    // Shows the connected device's details on the start page.
    void EraseAllDataGetDeviceInfo();

    // Fill passes still to run in the current erase.
    int m_nFillPassesLeft = 0;
    // The start page (page 1) and the restart page (page 7); null until those pages exist.
    EraseAllDataView *m_pEraseAllDataSafe = nullptr;
    EraseAllDataProcessView *m_pRestartView = nullptr;

private:
    static ZmEraseAllDataModel *s_pInstance;
};
