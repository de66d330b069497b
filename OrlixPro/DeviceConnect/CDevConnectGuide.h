#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QScopedPointer>

namespace Ui {
class CDevConnectGuide;
}

// Page 2 of the connection model: "Device Not Recognized" with three illustrated remedies and a
// back button to the no-device page.
class CDevConnectGuide : public CCustomWidget
{
    Q_OBJECT
public:
    explicit CDevConnectGuide(QWidget *parent = nullptr);
    ~CDevConnectGuide() override;

signals:
    void pushButtonBackClicked();

public slots:
    // Only while the guide is on screen: hides it and asks for the no-device page.
    void SlotPushButtonBackClicked();

private:
    void InitView();
    void InitConnect();

    const QScopedPointer<Ui::CDevConnectGuide> ui;
};
