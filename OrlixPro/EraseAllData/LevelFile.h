#pragma once

#include <QString>

class QIODevice;

// The security level: 0 High (two fill passes after an erase), 1 Medium (one, the default),
// 2 Low (none). It is kept in the one-byte "Level" file beside the executable, so it survives a
// restart; the running program holds it in MainView::s_iSetLevel.
//
// The file holds exactly one ASCII digit, "0", "1" or "2", without a line end.
class LevelFile
{
public:
    enum Level { eHigh = 0, eMedium = 1, eLow = 2 };

    // AppPaths::besideExecutable("Level").
    static QString Path();

    // The level the security level dialog starts on: true and *level set only when the file
    // opens and holds exactly "0", "1" or "2".
    static bool ReadExact(int *level);
    // The content as a decimal number, as the erase pages read it: text that is no number gives 0.
    // False (and *level untouched) when the file is missing or cannot be read.
    static bool ReadNumber(int *level);
    // Creates the file holding "1" when there is none. True when a file exists afterwards.
    static bool CreateIfMissing(QString *error = nullptr);

    // Replaces the file with the digit of level. A failed write leaves the old file as it was and
    // answers false with the reason in *error.
    static bool Write(int level, QString *error = nullptr);
    // Writes the digit of level to device; false with the reason in *error when level is not
    // 0, 1 or 2 or the device does not take the byte.
    static bool WriteDigit(QIODevice *device, int level, QString *error = nullptr);
};
