#pragma once

#include <vector>

#include "tools/gallery/gallery_pages.h"

namespace nest {

/// "daydream_art", every daydream picture small, two to a line; then "daydream_art_<n>", each one
/// across the whole width with the lines of its finest cut (5 x 4) over it, so that every piece can
/// be judged on its own.
std::vector<GalleryPage> DaydreamArtPages();

}  // namespace nest
