#pragma once

#include "Global_Class/Records.h"
#include "UI_Framework/CCustomWidget.h"

#include <QList>

// The large-file list (page 24).
// So far the page has only the calls and signals the quick-cleanup model uses; it shows nothing yet.
class LargeFilesCleanView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit LargeFilesCleanView(QWidget *parent = nullptr);
    void SetLargeFilesList(QList<ScanResultInfo> *list);
    void initCheckBox();

signals:
    void onShowBackView(int page);
    void onShowNextLargeFilesExportView(int page);
    void onShowNextLargeFilesDeleteView(int page);
};
