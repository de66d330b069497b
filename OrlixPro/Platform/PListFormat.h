#pragma once

#include <QSettings>

// A QSettings format that reads and writes XML property lists, used wherever a property list is
// read or written through QSettings (the native format on Linux is INI). Nested "dict" elements
// become groups ("Group/Key") and groups are written as nested "dict" elements. A file that does
// not parse, or whose top value is not a "dict", gives QSettings::FormatError.
class PListFormat
{
public:
    // Registers the format on first use and returns it.
    static QSettings::Format format();
};
