#pragma once

#include "UI_Framework/CSkin.h"
#include "UI_Framework/FontSubstitution.h"

#include <QApplication>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <vector>

// What the conversation viewer benchmarks share: running the posted events, medians, the offscreen
// platform and the skin.
namespace ViewerBench {

// Runs every posted event (layouts, the scroll bar's range, painting) until none is left.
inline void Settle()
{
    for (int round = 0; round < 5; ++round) {
        QApplication::processEvents();
    }
}

inline double MedianMs(std::vector<qint64> nanoseconds)
{
    std::sort(nanoseconds.begin(), nanoseconds.end());
    return nanoseconds[nanoseconds.size() / 2] / 1e6;
}

// The offscreen platform warns at every window shown that it cannot pass size hints on, and the
// viewers' debug lines are many; the figures stay readable without them.
inline void DropPlatformNotices(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || (type == QtWarningMsg && message.contains(QLatin1String("propagateSizeHints")))) {
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Before the application is made: the offscreen platform unless another is asked for.
inline void PrepareEnvironment()
{
    qInstallMessageHandler(DropPlatformNotices);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// After the application is made: the fonts and pictures the program uses.
inline void SetUpSkin()
{
    InstallFontSubstitutions();
    gSkin.SetFontName(QStringLiteral("Avenir"));
    gSkin.SetImagePath(QStringLiteral(":/Resources/"));
    gSkin.SetImagePathEx(QStringLiteral(":/Resources_2k/"));
}

} // namespace ViewerBench
