#include "PhotoGridImages.h"

#include "UI_Framework/CSkin.h"

#include <QString>

#include <array>

const QImage &PhotoGridImages::Get(Picture picture)
{
    // In the order of Picture.
    static const char *const names[] = {"checkbox2_selected.png", "checkbox2_normal.png", "checkbox2_half_selected.png",
                                        "checkbox1_selected.png", "checkbox1_normal.png", "default_photo.png",
                                        "mask_play.png"};
    // Images rather than pixmaps: they outlive the application object at process exit.
    static const std::array<QImage, PlayMark + 1> images = [] {
        std::array<QImage, PlayMark + 1> loaded;
        for (int i = 0; i <= PlayMark; ++i) {
            loaded[i] = QImage(gSkin.GetImagePath() + QLatin1String(names[i]));
        }
        return loaded;
    }();
    return images[picture];
}
