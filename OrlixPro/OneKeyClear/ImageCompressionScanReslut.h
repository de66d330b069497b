#pragma once

#include "UI_Framework/CCustomWidget.h"

// The result page of the photo scan (page 12): compression and export.
// So far the page has only the calls and signals the quick-cleanup model uses; it shows nothing yet.
class ImageCompressionScanReslut : public CCustomWidget
{
    Q_OBJECT
public:
    explicit ImageCompressionScanReslut(QWidget *parent = nullptr);
    void InitResult();

signals:
    void onShowBackView(int page);
    void onCompressView(int page);
    void onExportView(int page);
};
