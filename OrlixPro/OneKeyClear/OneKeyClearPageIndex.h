#pragma once

// The pages of the quick-cleanup model; each number is also the page's index in the model's stack.
// Pages name the page they want next with these numbers.
enum OneKeyClearPageIndex {
    eOneKeyCleanHome = 0,
    eQuickScanProcess = 1,
    eQuickScanResult = 2,
    eJunkScanProcess = 3,
    eJunkScanResult = 4,
    eJunkCleanProcess = 5,
    eJunkCleanFinished = 6,
    eJunkCleanStopped = 7,
    eCacheCleanProcess = 8,
    eCacheCleanFinished = 9,
    eCacheCleanStopped = 10,
    eImageScanProcess = 11,
    eImageScanResult = 12,
    eImageCompressExport = 13,
    eImageCompressProcess = 14,
    eImageCompressFinished = 15,
    eImageCompressStopped = 16,
    eImageExportBrowse = 17,
    eImageExportProcess = 18,
    eImageDeleteProcess = 19,
    eImageDeleteFinished = 20,
    eImageExportFinished = 21,
    eLargeFilesScanProcess = 22,
    eLargeFilesNone = 23,
    eLargeFilesScanResult = 24,
    eLargeFilesExportProcess = 25,
    eLargeFilesDeleteProcess = 26,
    eLargeFilesExportFinished = 27,
    eLargeFilesDeleteFinished = 28,
    eAppScanProcess = 29,
    eAppScanResult = 30,
    eAppUninstallFinished = 31
};

// True while the category page on screen was opened from the quick-scan result page (page 2):
// its Back and Done then lead to page 2 (clearing the flag), else to page 0. GUI thread only.
extern bool g_bIsOneKeyScan;
