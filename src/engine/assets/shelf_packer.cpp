/*
 * Packs rectangles into rows on square pages. Place tries the pages in order and opens a new one
 * when none has room. Rows keep the height they were opened with, and space is not given back.
 */
#include "engine/assets/shelf_packer.h"

namespace nest {

std::optional<glm::ivec2> ShelfPacker::PlaceOn(Page& page, glm::ivec2 size) const {
    const glm::ivec2 cell = size + padding_;
    // The lowest shelf that takes it, so that small pictures do not waste tall rows.
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves)
        if (shelf.height >= cell.y && shelf.x + cell.x <= pageSize_ && (!best || shelf.height < best->height))
            best = &shelf;
    if (!best) {
        if (page.top + cell.y > pageSize_ || cell.x > pageSize_) return std::nullopt;
        best = &page.shelves.emplace_back(Shelf{page.top, cell.y, 0});
        page.top += cell.y;
    }
    // With padding 2, a first 64 x 32 picture lands at 2, 2 and the next on that shelf at 68, 2.
    const glm::ivec2 position{best->x + padding_, best->y + padding_};
    best->x += cell.x;
    return position;
}

std::optional<ShelfPacker::Placement> ShelfPacker::Place(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0 || size.x + padding_ > pageSize_ || size.y + padding_ > pageSize_)
        return std::nullopt;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (auto position = PlaceOn(pages_[i], size)) return Placement{static_cast<int>(i), *position};
    pages_.emplace_back();
    // Cannot fail: the check at the top ensures that the padded size fits an empty page.
    const auto position = PlaceOn(pages_.back(), size);
    return Placement{PageCount() - 1, *position};
}

}  // namespace nest
