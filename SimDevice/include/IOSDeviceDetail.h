#pragma once

#include <cstddef>
#include <cstdint>

// The device's detail record. It keeps the library's exact layout: 25 NUL-terminated 8-bit text
// fields of 260 bytes from byte 0, then the free and total capacity as 64-bit numbers.
struct IOSDeviceDetail
{
    static constexpr int kTextFieldCount = 25;
    static constexpr int kTextFieldSize = 260;

    enum TextField {
        DeviceName = 0,       // offset 0
        ProductType = 1,      // offset 260, e.g. "iPhone12,1"
        DeviceId = 4,         // offset 1040
        ActivationState = 15, // offset 3900
    };

    char szText[kTextFieldCount][kTextFieldSize] = {};
    int64_t llFreeSize = 0;  // offset 6504: free bytes
    int64_t llTotalSize = 0; // offset 6512: capacity in bytes
};

static_assert(offsetof(IOSDeviceDetail, llFreeSize) == 6504, "free size offset");
static_assert(offsetof(IOSDeviceDetail, llTotalSize) == 6512, "total size offset");
