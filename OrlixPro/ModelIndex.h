#pragma once

// Position of a feature model in the main window's stack; 0 to 4 equal the tab indexes.
enum ModelIndex {
    eOneKeyClearModel = 0,
    eEraseAllDataModel = 1,
    eEraseDeletedDataModel = 2,
    eErasePrivateDataModel = 3,
    eEraseFragmentDataModel = 4,
    eDeviceConnectModel = 5
};
