#pragma once
// Resizes a texture in place, point-sampled or bilinear, on worker threads:
// the target rows are cut into one slice per worker (the last one takes the
// rows the division leaves over) and the calling thread works the last slice
// itself, then joins the others. Each job owns its source and target
// buffers, so two rescales never share anything; neighbours past the last
// row and column are clamped to it, so no read leaves the image.
#include <vector>

#include "engine/graphics/Texture2D.h"

namespace tunefall {

struct TextureRescaler {
    struct Slice {
        int firstRow;  // inclusive
        int endRow;    // exclusive
        bool operator==(const Slice&) const = default;
    };

    // min(processors, newHeight), at least 1.
    static int WorkerCount(int newHeight);
    static std::vector<Slice> Slices(int newHeight, int workers);

    // False (logged), leaving the texture as it is, for a size below 1 or
    // above the texture limit, or an empty texture.
    static bool Scale(engine::Texture2D& texture, int newWidth, int newHeight, bool bilinear);
    static bool Scale(engine::Texture2D& texture, int newWidth, int newHeight, bool bilinear, int workers);
};

}  // namespace tunefall
