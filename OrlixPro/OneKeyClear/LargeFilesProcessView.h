#pragma once

#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "UI_Framework/CCustomWidget.h"

// The export and delete progress page of photos and large files (pages 18, 19, 25 and 26).
// So far the page has only the calls and signals the quick-cleanup model uses; it shows nothing yet.
class LargeFilesProcessView : public CCustomWidget
{
    Q_OBJECT
public:
    LargeFilesProcessView(QWidget *parent, OneKeyClearPageIndex page);
    void SetLargeFileView(int done);

private:
    OneKeyClearPageIndex m_nPageIndex;
};
