#pragma once

#include <QString>

#include <string>

// Small conversions, the model-name lookup and the two log entry points. The program writes no
// log file: both log calls do nothing, and diagnostics go to Qt's debug stream instead.
class UtilityTool
{
public:
    UtilityTool() = delete;

    static void WriteToLogFile(const char *format, ...);
    static void WriteToOutputWindow(const char *format, ...);

    static float ByteToMillionByte(qint64 bytes);
    // Device seconds since 2001-01-01 UTC (decimal text) as a local date "yyyy/M/d"; a text that
    // is not a number counts as 0.
    static QString UTCDateToLocalDate(const std::string &seconds);
    // Device seconds since 2001-01-01 UTC (taken as unsigned 32-bit) as "yyyy/M/d hh:mm:ss".
    static QString UTCDateToLocalDate(qint64 seconds);

    // The model name of a product type code from "deviceType_config.xml" beside the executable
    // (or "deviceTypeConfig.xml" when that is absent); "iPhone" when no row covers the code.
    // A row's code text may list several codes separated by blanks, ";", "/" or "|"; a code
    // matches only a whole listed code ("iPad7,1" does not match "iPad7,11").
    static QString ReadDeviceInfoFromXML(const QString &productType);
};
