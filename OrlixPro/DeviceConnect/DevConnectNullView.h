#pragma once

#include "UI_Framework/CCustomWidget.h"

#include <QScopedPointer>

namespace Ui {
class DevConnectNullView;
}

// Page 0 of the connection model: no device. Asks the user to connect the device, gives two hints
// and a help link that opens the guide page.
class DevConnectNullView : public CCustomWidget
{
    Q_OBJECT
public:
    explicit DevConnectNullView(QWidget *parent = nullptr);
    ~DevConnectNullView() override;

signals:
    void SignalLinkClicked();

public slots:
    // Any activated link opens the guide, but only while this page is on screen.
    void slotDeviceTip(const QString &link);

private:
    void InitImage();

    const QScopedPointer<Ui::DevConnectNullView> ui;
};
