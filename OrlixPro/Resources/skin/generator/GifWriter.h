#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes an animated GIF89a file (Qt reads GIFs but cannot write them). All frames share one
// palette of at most 255 colours chosen by popularity, plus a transparent entry for pixels whose
// alpha is below one half; the pixel data is LZW-compressed as the format requires.
class GifWriter
{
public:
    // frames must all have the same size; delayMs is the pause after each frame. The animation
    // loops forever. Returns false (with a message in *error) when the file cannot be written.
    static bool write(const QString &path, const QList<QImage> &frames, int delayMs, QString *error = nullptr);
};
