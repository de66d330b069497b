/*
 * Collects named skin pictures in call order: add wraps a still drawing into the three-argument
 * form with one frame, and addAnimation stores its arguments as given.
 */
#include "SkinImageTable.h"

void SkinImageTable::add(const QString &name, const QSize &size,
                         const std::function<void(QPainter &, const QSizeF &)> &draw)
{
    m_images.append({name, size, 1, 0, [draw](QPainter &p, const QSizeF &s, int) { draw(p, s); }});
}

void SkinImageTable::addAnimation(const QString &name, const QSize &size, int frames, int delayMs,
                                  const std::function<void(QPainter &, const QSizeF &, int frame)> &draw)
{
    m_images.append({name, size, frames, delayMs, draw});
}
