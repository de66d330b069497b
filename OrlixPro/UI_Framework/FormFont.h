#pragma once

#include <QFont>
#include <QString>

class QWidget;

// The screens' forms give font sizes in points, measured where a point is one pixel; their fixed
// widths and heights were made to hold their texts at that size. Qt on Linux turns a point into
// 4/3 pixel at 96 dpi, which pushes texts out of those boxes. So every size a form gives in points
// (designer forms, code, style sheets, rich text) is used as the same number of pixels, and the skin's
// styles, already in pixels, stay as they are. This is the one place that conversion is written.
int FormFontPixelSize(qreal points);

// A font of the given family with a form's point size, shown as that many pixels.
QFont FormFont(const QString &family, qreal points, int weight = QFont::Normal);

// Called after a designer form's setupUi: every font that the form's widgets set with a point size
// of their own gets the same number of pixels instead. Sizes inherited from outside the form and
// fonts already in pixels are left alone.
void ApplyFormFontSizes(QWidget *form);
