#pragma once

#include <QRect>

// Where the 60 px wide Stop buttons of the progress and erase pages write their word: right of the
// square that the "stop_button" pictures draw at their left (x 7 to 14), so that a longer word
// ("Stopp") does not run into it, with as much room on its right. The pictures are stretched to the
// button, so the square keeps its place; the word is centred over the button's whole height
// (24 px on most pages).
inline QRect StopButtonTextRect(int height = 24)
{
    return QRect(14, 0, 46, height);
}
