#pragma once

#include <QString>

// The style sheet of the quick-cleanup pages' select-all boxes: the skin's "checkbox2" pictures for
// unticked, ticked and partly ticked, each with its hover picture, in an indicator of size pixels.
inline QString CheckBoxStyle(const QString &root, int size)
{
    return QStringLiteral("QCheckBox::indicator:unchecked { border-image: url(%1checkbox2_normal.png);}"
                          "QCheckBox::indicator:unchecked:hover {border-image: url(%1checkbox2_hover.png);}"
                          "QCheckBox::indicator:checked {border-image: url(%1checkbox2_selected.png);}"
                          "QCheckBox::indicator:checked:hover {border-image: url(%1checkbox2_selected_hover.png);}"
                          "QCheckBox::indicator:indeterminate {border-image: url(%1checkbox2_half_selected.png);}"
                          "QCheckBox::indicator:indeterminate:hover {border-image: "
                          "url(%1checkbox2_half_selected_hover.png);}"
                          "QCheckBox::indicator{width: %2px; height: %2px;}")
        .arg(root)
        .arg(size);
}
