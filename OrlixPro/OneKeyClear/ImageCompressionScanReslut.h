#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QtGlobal>

class QLabel;
class ZmCustomNOButton;

// The result page of the photo scan (page 12): on the left the space lossless compression of the
// candidates would save (an estimate of 75 % of their size) with Backup & Compress, on the right
// the size of the photos found for export with Export & Delete. The figures come from CGlobalData's
// scan result each time InitResult() runs. GUI thread only.
class ImageCompressionScanReslut : public CCustomWidget
{
    Q_OBJECT
public:
    explicit ImageCompressionScanReslut(QWidget *parent = nullptr);
    ~ImageCompressionScanReslut() override;

    // Both lines and both buttons from the current scan result.
    void InitResult();
    // The compression line for an exact byte count (a finished compression), until the next InitResult().
    void SetCompressData(quint64 bytes);

    QLabel *CompressLine() const { return m_pCompressSize; }
    QLabel *ExportLine() const { return m_pExportSize; }
    ZmCustomNOButton *CompressButton() const { return m_pCompress; }
    ZmCustomNOButton *ExportButton() const { return m_pExport; }
    ZmCustomNOButton *BackButton() const { return m_pBack; }

signals:
    void onShowBackView(int page);
    void onCompressView(int page);
    void onExportView(int page);

public slots:
    void SLOT_ShowBackView();
    void SLOT_CompressView();
    void SLOT_BrowseView();

private:
    void InitView();

    QLabel *m_pCompressSize = nullptr;
    QLabel *m_pExportSize = nullptr;
    ZmCustomNOButton *m_pCompress = nullptr;
    ZmCustomNOButton *m_pExport = nullptr;
    ZmCustomNOButton *m_pBack = nullptr;
};
