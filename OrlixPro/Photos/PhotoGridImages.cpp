#include "PhotoGridImages.h"

#include "UI_Framework/CSkin.h"

#include <QString>

namespace {

QImage load(const char *name)
{
    return QImage(gSkin.GetImagePath() + QLatin1String(name));
}

} // namespace

const QImage &PhotoGridImages::Get(Picture picture)
{
    // Images rather than pixmaps: they may outlive the application object at process exit.
    switch (picture) {
    case HeaderChecked: {
        static const QImage image = load("checkbox2_selected.png");
        return image;
    }
    case HeaderUnchecked: {
        static const QImage image = load("checkbox2_normal.png");
        return image;
    }
    case HeaderPartial: {
        static const QImage image = load("checkbox2_half_selected.png");
        return image;
    }
    case CellChecked: {
        static const QImage image = load("checkbox1_selected.png");
        return image;
    }
    case CellUnchecked: {
        static const QImage image = load("checkbox1_normal.png");
        return image;
    }
    case DefaultPhoto: {
        static const QImage image = load("default_photo.png");
        return image;
    }
    case PlayMark:
        break;
    }
    static const QImage image = load("mask_play.png");
    return image;
}
