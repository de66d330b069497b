#include "LargeFilesProcessView.h"

LargeFilesProcessView::LargeFilesProcessView(QWidget *parent, OneKeyClearPageIndex page)
    : CCustomWidget(parent)
    , m_nPageIndex(page)
{ }

void LargeFilesProcessView::SetLargeFileView(int done)
{
    Q_UNUSED(done)
}
