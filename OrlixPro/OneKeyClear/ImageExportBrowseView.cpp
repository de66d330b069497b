#include "ImageExportBrowseView.h"

ImageExportBrowseView::ImageExportBrowseView(QWidget *parent)
    : CCustomWidget(parent)
{ }

void ImageExportBrowseView::setExportBrowseData(QList<PHOTO_INFO> *list)
{
    Q_UNUSED(list)
}

void ImageExportBrowseView::InitComboBox() { }

void ImageExportBrowseView::initData() { }
