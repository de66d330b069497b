#pragma once

#include "Global_Class/Records.h"
#include "UI_Framework/CCustomWidget.h"

#include <QList>

// The photo export browser (page 17).
// So far the page has only the calls and signals the quick-cleanup model uses; it shows nothing yet.
class ImageExportBrowseView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit ImageExportBrowseView(QWidget *parent = nullptr);
    void setExportBrowseData(QList<PHOTO_INFO> *list);
    void InitComboBox();
    void initData();

signals:
    void onBackScanReslutView(int page);
    void onStartExport(int page);
    void onStartDelete(int page);
};
