#pragma once

#include "UI_Framework/CCustomWidget.h"

// The result page of the quick scan (page 2): a tile per category with what the scan found.
// So far the page has only the calls and signals the quick-cleanup model uses; it shows nothing yet.
class OneKeyCleanResultView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit OneKeyCleanResultView(QWidget *parent = nullptr);
    void UpdateClearSize(qulonglong size, int mode);
    void UpdateResultInfo(int nTaskType);

signals:
    void Rescan();
    void onBackHome(int page);
    void ShowJunkView(int page);
    void ShowImageView(int page);
    void ShowLargeFilesView(int page);
    void ShowAppView(int page);
    void ShowCacheView(int page);
};
