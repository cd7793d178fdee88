#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace nest {

struct GalleryPage;

/// Shoots gallery pages: each page runs in a game of its own, once per screen shape, and is written
/// as a PNG. Problems a person would see (errors logged, text that does not fit) are reported.
class Gallery {
public:
    /// A screen shape and the suffix of its files.
    struct Shape {
        std::string suffix;
        glm::ivec2 pixels;
    };
    /// 19.5:9 (the layout's own 1080 x 2340, halved) and 16:9.
    static const std::vector<Shape>& Shapes();

    /// `scale` multiplies every shape's pixels (2 shoots the layout's own size, for a closer look).
    explicit Gallery(std::filesystem::path outDir, int scale = 1);

    /// Writes the page at every shape. Returns the problems found (empty: all is well); throws when
    /// nothing can be drawn or a file cannot be written.
    std::vector<std::string> Shoot(const GalleryPage& page);

private:
    std::vector<std::string> ShootShape(const GalleryPage& page, const Shape& shape);

    std::filesystem::path outDir_;
    int scale_;
};

}  // namespace nest
