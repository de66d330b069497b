#pragma once

#include "CommonModule/EraseTabPage.h"
#include "CommonModule/ZmScanResultView.h"
#include "EraseDeletedFiles/ZmEraseDeletedFilesModel.h"
#include "ErasePrivateData/ZmErasePrivateDataModel.h"

// The two scan features' models in the main window and their pages, by erase type (0 Erase Deleted
// Files, 1 Erase Private Data).
inline ZmModel *modelOf(int eraseType)
{
    return eraseType == 0 ? static_cast<ZmModel *>(ZmEraseDeletedFilesModel::GetInstance())
                          : static_cast<ZmModel *>(ZmErasePrivateDataModel::GetInstance());
}

inline ZmScanResultView *browserOf(int eraseType)
{
    return eraseType == 0 ? ZmEraseDeletedFilesModel::GetInstance()->pScanDeleteFileResultView
                          : ZmErasePrivateDataModel::GetInstance()->pScanPrivateFileResultView;
}

inline EraseTabPage *startPageOf(int eraseType)
{
    return eraseType == 0 ? ZmEraseDeletedFilesModel::GetInstance()->pEraseTabPage
                          : ZmErasePrivateDataModel::GetInstance()->pEraseTabPage;
}
