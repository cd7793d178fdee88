#pragma once

#include <filesystem>

#include "engine/render/bitmap.h"

struct SDL_Surface;

namespace nest {

/// Copies a decoded surface into straight RGBA and frees it. Null, or a surface that cannot be
/// converted, gives an empty bitmap and a warning naming `source`.
Bitmap TakeSurface(SDL_Surface* surface, const std::filesystem::path& source);

}  // namespace nest
