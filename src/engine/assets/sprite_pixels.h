#pragma once

#include <filesystem>

#include <glm/glm.hpp>

#include "engine/render/bitmap.h"

namespace nest {

/// Draws an SVG as large as fits in `size`, keeping its shape, centred; empty when it cannot be read.
Bitmap RasteriseSvg(const std::filesystem::path& path, glm::ivec2 size);
/// Scales a picture to `size`: averaging when it shrinks, bilinear when it grows, in premultiplied
/// colour so that transparent pixels lend no colour to their neighbours.
Bitmap ResizeBitmap(const Bitmap& source, glm::ivec2 size);
/// Copies `source` into `size` pixels, scaled to fit and centred (no scaling when it is that size).
Bitmap FitBitmap(const Bitmap& source, glm::ivec2 size);
/// The missing-sprite look: a magenta and black checker.
Bitmap CheckerBitmap(glm::ivec2 size);

}  // namespace nest
