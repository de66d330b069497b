#pragma once

#include <cstdint>
#include <string>

// One file found by a quick scan, as the library hands it out and takes it back for cleaning.
// Texts are 8-bit strings: UTF-8 when the library delivers them, local 8-bit when handed back.
class CScanFileInfo
{
public:
    std::string strName;      // offset 0: file name
    std::string strPath;      // offset 24: file path on the device
    int64_t llTime = 0;       // offset 48: seconds from 2001-01-01 UTC
    int64_t llSize = 0;       // offset 56: size in bytes
    bool bChecked = false;    // offset 64
    bool bFlag2 = false;      // offset 65
    bool bFlag3 = false;      // offset 66
    int32_t nValue1 = 0;      // offset 68
    int32_t nValue2 = 0;      // offset 72: also the identifier of a photo
    std::string strText3;     // offset 80
    int64_t llValue = 0;      // offset 104
    std::string strThumbPath; // offset 112: local path of the thumbnail image
    int32_t nValue3 = 0;      // offset 160
    int32_t nValue4 = 0;      // offset 164
    int32_t nPhotoFlag = 0;   // offset 168: non-zero or zero
};

// One installed app found by a scan.
class CScanAppInfo
{
public:
    std::string strID;      // offset 0: bundle identifier
    std::string strName;    // offset 24: display name
    std::string strVersion; // offset 48
    int64_t llValue1 = 0;   // offset 72
    int64_t llValue2 = 0;   // offset 80
    int64_t llAppSize = 0;  // offset 88: app size in bytes (may be negative when unknown)
    int64_t llDataSize = 0; // offset 96: data size in bytes (may be negative when unknown)
};
