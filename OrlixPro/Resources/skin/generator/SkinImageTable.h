#pragma once

#include <QPainter>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

// One picture of the skin. Drawing happens in single-size coordinates (size); the generator scales
// the painter by two for the double-size tree, so both trees show the same picture at 2:1.
struct SkinImage
{
    QString name;
    QSize size;
    int frames = 1;    // more than one makes an animated GIF
    int delayMs = 100; // pause after each frame of an animation
    std::function<void(QPainter &, const QSizeF &, int frame)> draw;
};

class SkinImageTable
{
public:
    void add(const QString &name, const QSize &size, const std::function<void(QPainter &, const QSizeF &)> &draw);
    void addAnimation(const QString &name, const QSize &size, int frames, int delayMs,
                      const std::function<void(QPainter &, const QSizeF &, int frame)> &draw);
    const QVector<SkinImage> &images() const { return m_images; }

private:
    QVector<SkinImage> m_images;
};

// Each file in sets/ defines registerSkinImages_<file name>(SkinImageTable &); the build calls them all.
void registerAllSkinImages(SkinImageTable &table);
