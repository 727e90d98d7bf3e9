#pragma once

#include <QImage>

// How many pixels of the picture are not fully transparent: enough to tell
// that an icon drew something, or nothing at all.
inline int TqOpaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0)
                ++count;
        }
    }
    return count;
}
