#pragma once

#include "Global_Class/CommonTools.h"

#include <QTest>

#include <vector>

// The released-space history ("CleanSizeConfig.ini") holds exactly one group: the phone's, with
// released bytes.
inline void compareOnlyHistoryGroup(const QString &phone, quint64 released)
{
    std::vector<tagLCInfo> history;
    CommonTools::ReadTimeConfig(history);
    QCOMPARE(history.size(), size_t(1));
    QCOMPARE(history.front().strDeviceKey, phone);
    QCOMPARE(history.front().strAllCleanSize, QString::number(released));
}
