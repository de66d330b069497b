#pragma once

#include "OneKeyClear/OneKeyClearPageIndex.h"
#include "UI_Framework/CCustomWidget.h"

// The finished and stopped pages of every quick-cleanup flow (pages 6, 7, 9, 10, 15, 16, 20, 21, 23,
// 27, 28 and 31).
// So far the page has only the calls and signals the quick-cleanup model uses; it shows nothing yet.
class ImageCompressionFinshed : public CCustomWidget
{
    Q_OBJECT
public:
    ImageCompressionFinshed(QWidget *parent, OneKeyClearPageIndex page);
    void setResultText(QString title, QString text);

signals:
    void onShowEndView(int page);
    void onShowNextView(int page);

private:
    OneKeyClearPageIndex m_nPageIndex;
};
