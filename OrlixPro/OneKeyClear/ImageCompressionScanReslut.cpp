#include "ImageCompressionScanReslut.h"

ImageCompressionScanReslut::ImageCompressionScanReslut(QWidget *parent)
    : CCustomWidget(parent)
{ }

void ImageCompressionScanReslut::InitResult() { }
