#pragma once

#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "UI_Framework/CCustomWidget.h"

class QLabel;
class QMovie;
class ZmProgressBarGif;

// The progress page of the photo and large-file exports and deletions: photo export (page 18),
// photo back up and delete (19), large-file export (25) and large-file back up and delete (26).
// Pages 18, 19 and 26 show a fixed five-minute estimate; page 25 shows the share of exported files,
// one report per file. The page offers no Stop and emits nothing. GUI thread only.
class LargeFilesProcessView : public CCustomWidget
{
    Q_OBJECT
public:
    struct TaskExecuteViewInfo
    {
        QString strIconPath;
        QString strGifPath;
        QString strText;
    };

    LargeFilesProcessView(QWidget *parent, OneKeyClearPageIndex page);
    ~LargeFilesProcessView() override;

    void InitView();
    // Shows the small device picture and the headline; the first animation stays for the life of the page.
    void SetInfo(const TaskExecuteViewInfo &info);
    // Before each export run: the bar starts at 1 %.
    void SetInitProgressBar();
    // The number of files the coming export will report.
    void SetTotalExport(int count);

public slots:
    // done files of the export are finished: the bar shows done * 100 / total (0 without a total).
    void SetLargeFileView(int done);

private:
    QLabel *m_pImageMini = nullptr;
    QLabel *m_pInfo = nullptr;
    ZmProgressBarGif *m_pProgress = nullptr;
    QLabel *m_pImageMax = nullptr;
    TaskExecuteViewInfo m_obViewInfo;
    QMovie *m_pMovie = nullptr;
    int m_nTotalExport = 0;
};
