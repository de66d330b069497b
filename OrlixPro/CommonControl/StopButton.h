#pragma once

#include <QRect>

// Where the 60 x 24 Stop buttons of the progress pages write their word: right of the square that
// the "stop_button" pictures draw at their left (x 7 to 14), so that a longer word ("Stopp") does not
// run into it, with as much room on its right.
inline QRect StopButtonTextRect()
{
    return QRect(14, 0, 46, 24);
}
