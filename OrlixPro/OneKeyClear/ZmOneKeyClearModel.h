#pragma once

#include "UI_Framework/ZmModel.h"

#include <QtGlobal>

// The quick-cleanup feature: stack page 0 of the main window.
class ZmOneKeyClearModel : public ZmModel
{
    Q_OBJECT
public:
    explicit ZmOneKeyClearModel(QWidget *parent = nullptr);

    // True while one of the result pages (2, 4, 12, 17, 24, 30) is on screen; the main window asks
    // before leaving the model then.
    bool isShowResult();
    // Forgets the bytes released in this run; called on each device connection.
    void ResetTotalSize();

private:
    quint64 m_llTotalReleaseSize = 0;
};
