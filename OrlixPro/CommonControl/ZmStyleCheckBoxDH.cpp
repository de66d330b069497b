/*
 * Gives the record-table check box its skin pictures lazily and only once, on the first paint of
 * either the whole widget or its image box, whichever comes first.
 */
#include "ZmStyleCheckBoxDH.h"
#include "ui_ZmStyleCheckBox.h"

#include "UI_Framework/CSkin.h"

#include <QEvent>

ZmStyleCheckBoxDH::ZmStyleCheckBoxDH(QWidget *parent)
    : ZmStyleCheckBox(parent)
{
    // The image box may be painted on its own (a hover repaint) before this widget's first paint.
    ui->widgetCheckBoxButton->installEventFilter(this);
}

void ZmStyleCheckBoxDH::InstallPictures()
{
    // The flag keeps every later repaint from loading the six pictures again.
    if (m_bPicturesInstalled) {
        return;
    }
    const QString root = gSkin.GetImagePath();
    // The file numbers do not follow the parameter order (normal unchecked, partial, checked, then
    // the hover set), so this call alone decides which file belongs to which state.
    SetImages(root + QStringLiteral("checkState1_r.png"), root + QStringLiteral("checkState3_r.png"),
              root + QStringLiteral("checkState5_r.png"), root + QStringLiteral("checkState4_r.png"),
              root + QStringLiteral("checkState6_r.png"), root + QStringLiteral("checkState2_r.png"));
    m_bPicturesInstalled = true;
}

void ZmStyleCheckBoxDH::paintEvent(QPaintEvent *event)
{
    InstallPictures();
    ZmStyleCheckBox::paintEvent(event);
}

bool ZmStyleCheckBoxDH::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees the image box's paint event before the box handles it, so the pictures are
    // in place for that same paint.
    if (watched == ui->widgetCheckBoxButton && event->type() == QEvent::Paint) {
        InstallPictures();
    }
    return ZmStyleCheckBox::eventFilter(watched, event);
}
