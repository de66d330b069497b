#pragma once

#include "UI_Framework/ZmModel.h"

class CDevConnectGuide;

// The page stack shown while no usable device is connected: 0 no device, 1 connecting, 2 the
// guide for a device that is not recognised. The model itself moves only between pages 0 and 2;
// the main window picks page 0 or 1 as the device comes and goes.
class DeviceConnectModel : public ZmModel
{
    Q_OBJECT
public:
    explicit DeviceConnectModel(QWidget *parent = nullptr);

public slots:
    void SlotShowDisConnectPage();
    // Shows the guide, built on the first call.
    void SlotShowConnectGuidePage();

protected:
    // Pages 0 and 1; the guide is built when it is first asked for.
    void InitModel() override;

private:
    CDevConnectGuide *m_pGuide = nullptr;
};
