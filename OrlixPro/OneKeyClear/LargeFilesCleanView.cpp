#include "LargeFilesCleanView.h"

LargeFilesCleanView::LargeFilesCleanView(QWidget *parent)
    : CCustomWidget(parent)
{ }

void LargeFilesCleanView::SetLargeFilesList(QList<ScanResultInfo> *list)
{
    Q_UNUSED(list)
}

void LargeFilesCleanView::initCheckBox() { }
