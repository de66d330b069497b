/*
 * Gives a QCheckBox the skin's font and check pictures. Both constructors end in Dress, and the
 * paths passed to the second constructor or to SetIcons are ignored, so the look comes from the
 * skin alone.
 */
#include "ZmCustomCheckBox.h"

#include "UI_Framework/CSkin.h"

ZmCustomCheckBox::ZmCustomCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
    Dress();
}

ZmCustomCheckBox::ZmCustomCheckBox(const QString &normalUnchecked, const QString &hoverUnchecked,
                                   const QString &normalChecked, const QString &hoverChecked,
                                   const QString &normalPartial, const QString &hoverPartial, QWidget *parent)
    : QCheckBox(parent)
{
    Q_UNUSED(normalUnchecked)
    Q_UNUSED(hoverUnchecked)
    Q_UNUSED(normalChecked)
    Q_UNUSED(hoverChecked)
    Q_UNUSED(normalPartial)
    Q_UNUSED(hoverPartial)
    Dress();
}

// Sets the skin font and a style sheet that maps each check state, plain and hovered, to a skin
// picture: checkState1 to 3 for unchecked, checked and indeterminate, and 4 to 6 for their hover
// forms.
void ZmCustomCheckBox::Dress()
{
    setFont(gSkin.GetFontStyle(CSkin::eFont13));
    const QString root = gSkin.GetImagePath();
    // The indicator is fixed at 12 by 12 px, so border-image stretches each picture to that
    // square.
    setStyleSheet(
        QStringLiteral("QCheckBox::indicator:unchecked { border-image: url(%1);}").arg(root + "checkState1.png")
        + QStringLiteral("QCheckBox::indicator:unchecked:hover {border-image: url(%1);}").arg(root + "checkState4.png")
        + QStringLiteral("QCheckBox::indicator:checked {border-image: url(%1);}").arg(root + "checkState2.png")
        + QStringLiteral("QCheckBox::indicator:checked:hover {border-image: url(%1);}").arg(root + "checkState5.png")
        + QStringLiteral("QCheckBox::indicator:indeterminate {border-image: url(%1);}").arg(root + "checkState3.png")
        + QStringLiteral("QCheckBox::indicator:indeterminate:hover {border-image: url(%1);}")
              .arg(root + "checkState6.png")
        + QStringLiteral("QCheckBox::indicator{width: 12px; height: 12px;}"));
}

// Changes nothing, since Dress has already set the pictures from the skin.
void ZmCustomCheckBox::SetIcons(const QString &normalUnchecked, const QString &hoverUnchecked,
                                const QString &normalChecked, const QString &hoverChecked, const QString &normalPartial,
                                const QString &hoverPartial)
{
    Q_UNUSED(normalUnchecked)
    Q_UNUSED(hoverUnchecked)
    Q_UNUSED(normalChecked)
    Q_UNUSED(hoverChecked)
    Q_UNUSED(normalPartial)
    Q_UNUSED(hoverPartial)
}

void ZmCustomCheckBox::SetText(QString text)
{
    setText(text);
}
