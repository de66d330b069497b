#pragma once

#include "ZmFrameDialog.h"

// A frame dialog that adds a soft blue drop shadow around its ring where the window is translucent.
class ZmStyleDialog : public ZmFrameDialog
{
    Q_OBJECT
public:
    explicit ZmStyleDialog(QWidget *parent = nullptr);
};

// Paints the white body and the five-step blue ring of a frameless translucent window; the window
// calls Paint first in its paintEvent (ZmFrameDialog does so for dialogs). The ring fades out over
// the 5-pixel margin of the forms.
class ZmStyleShadow
{
public:
    ZmStyleShadow() = default;
    ~ZmStyleShadow() = default;

    static void Paint(QWidget *w);
};
