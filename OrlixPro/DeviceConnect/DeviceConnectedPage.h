#pragma once

#include "UI_Framework/CCustomWidget.h"

class QLabel;

// The first page of a feature model whose own pages are not there yet: says that the device is
// connected, names the feature and shows the connected device's name and model.
class DeviceConnectedPage : public CCustomWidget
{
    Q_OBJECT
public:
    DeviceConnectedPage(const QString &feature, QWidget *parent = nullptr);

    // Reads the connected device's details from the global data.
    void InitShowEventData() override;

protected:
    // The page is also the one shown first, before any page switch runs the hook.
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_pDevice = nullptr;
};
