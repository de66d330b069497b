#pragma once

// Everything the program uses of the device library.
#include "CategoryManagers.h"
#include "ChatAppItems.h"
#include "DeviceCallbacks.h"
#include "DeviceManagers.h"
#include "IOSDeviceDetail.h"
#include "PhonePrivacyClean.h"
#include "PrivateDataItems.h"
#include "PrivateDataManager.h"
#include "ScanItems.h"
#include "WechatItems.h"
