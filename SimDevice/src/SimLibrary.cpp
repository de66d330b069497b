#include "PhonePrivacyClean.h"

namespace {

// Announces no device until the simulated device lands.
class SimDeviceManager final : public IDeviceManager
{
public:
    void SetDeviceConnectCallBack(CDeviceConnectCallBack *, void *) override {}
};

} // namespace

void CreateDeviceManager(IDeviceManager **manager)
{
    static SimDeviceManager instance;
    if (manager) {
        *manager = &instance;
    }
}

void GetiOSPrivacyCleanDevice(IPhonePrivacyClean **, IBaseDevice *)
{
}
