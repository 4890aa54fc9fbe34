#pragma once

#include "engine/Picture.h"

#include <vector>

// Where pictures are opaque, so a tap test can follow what is actually drawn rather than a
// picture's rectangle. The drawing backend records a coarse mask of each picture the first time
// it rasterises it; a picture with no mask (headless runs, before the first frame) counts as
// solid over its whole rect. Process-wide, like the pictures themselves.
class PictureShapes {
public:
    // Cells across a mask; the rows follow the picture's proportions.
    static constexpr int Resolution = 32;

    struct Mask {
        int Width = 0;
        int Height = 0;
        // Row by row from the top, true where the picture covers the cell (or touches it: the
        // recorded masks are grown by a cell, as a fingertip is wider than a pixel).
        std::vector<bool> Opaque;
        // The picture's width over its height.
        float PictureAspect = 1.0f;
    };

    static void Record(const Picture& picture, Mask mask);
    static bool Has(const Picture& picture);
    // Opaque at (u, v), fractions of the picture's width and height from its top left; true for
    // a picture with no mask, false outside 0..1.
    static bool OpaqueAt(const Picture& picture, float u, float v);
    // The picture's width over its height by its mask, or 0 with none.
    static float Aspect(const Picture& picture);
    static void Clear();
};
