#include "ImageCompressionFinshed.h"

ImageCompressionFinshed::ImageCompressionFinshed(QWidget *parent, OneKeyClearPageIndex page)
    : CCustomWidget(parent)
    , m_nPageIndex(page)
{ }

void ImageCompressionFinshed::setResultText(QString title, QString text)
{
    Q_UNUSED(title)
    Q_UNUSED(text)
}
