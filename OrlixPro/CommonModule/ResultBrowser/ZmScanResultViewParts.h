#pragma once

// What the parts of ZmScanResultView share; only its own source files include this.

#include "Global_Class/GlobalData.h"

namespace ZmScanResultViewParts {

inline CGlobalData &Data()
{
    return *CGlobalData::GetInstance();
}

} // namespace ZmScanResultViewParts
