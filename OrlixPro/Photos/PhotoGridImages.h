#pragma once

#include <QImage>

// The skin pictures of the photo grid, each read once per process on first use and kept.
namespace PhotoGridImages {

enum Picture {
    HeaderChecked,
    HeaderUnchecked,
    HeaderPartial,
    CellChecked,
    CellUnchecked,
    DefaultPhoto,
    PlayMark,
};

const QImage &Get(Picture picture);

} // namespace PhotoGridImages
