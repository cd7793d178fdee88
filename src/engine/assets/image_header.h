#pragma once

#include <filesystem>
#include <optional>

#include <glm/glm.hpp>

namespace nest {

/// The pixel size of a PNG, JPEG or SVG file read from its header alone, without decoding it; an
/// SVG's size comes from its width and height (or its view box). Nothing when it cannot tell.
std::optional<glm::ivec2> ReadImageSize(const std::filesystem::path& path);

}  // namespace nest
