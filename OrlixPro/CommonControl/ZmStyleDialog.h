#pragma once

#include <QDialog>

// Base of the frameless dialogs: no platform frame, a translucent window and a soft blue shadow.
// The dialogs draw their own body with ZmStyleShadow::Paint and carry a ZmStyleWidgetTitle.
class ZmStyleDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ZmStyleDialog(QWidget *parent = nullptr);
};

// Paints the white body and the five-step blue ring of a frameless translucent window; the window
// calls Paint first in its paintEvent. The ring fades out over the 5-pixel margin of the forms.
class ZmStyleShadow
{
public:
    ZmStyleShadow() = default;
    ~ZmStyleShadow() = default;

    static void Paint(QWidget *w);
};
