#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace nest {

/// Places rectangles on square pages in rows (shelves), keeping `padding` pixels between them and
/// from the pages' top and left edges, so that filtering never reads a neighbour.
class ShelfPacker {
public:
    struct Placement {
        int page = 0;
        glm::ivec2 position{0, 0};  // top-left corner on the page
    };

    ShelfPacker(int pageSize, int padding) : pageSize_(pageSize), padding_(padding) {}

    /// Where a rectangle of `size` goes, opening a page when none has room; nothing when it is
    /// too large for an empty page.
    std::optional<Placement> Place(glm::ivec2 size);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int PageSize() const { return pageSize_; }

private:
    struct Shelf {
        int y = 0;
        int height = 0;  // the tallest rectangle it takes, padding included
        int x = 0;       // where the next rectangle starts
    };
    struct Page {
        std::vector<Shelf> shelves;
        int top = 0;  // below the last shelf
    };
    std::optional<glm::ivec2> PlaceOn(Page& page, glm::ivec2 size) const;

    int pageSize_;
    int padding_;
    std::vector<Page> pages_;
};

}  // namespace nest
