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
    // Shows the connecting page (1), built on the first call.
    void ShowConnectingPage();
    // Shows the guide, built on the first call.
    void SlotShowConnectGuidePage();

protected:
    // Page 0; the connecting page and the guide are built when they are first asked for.
    void InitModel() override;

private:
    // Builds page 1 unless it is there, so that the pages keep their numbers in any order of need.
    void BuildConnectingPage();

    CDevConnectGuide *m_pGuide = nullptr;
    bool m_bConnectingPageBuilt = false;
};
