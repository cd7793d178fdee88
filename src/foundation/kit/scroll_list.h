#pragma once

namespace nest {

class RectTransform;
class ScrollView;

/// Makes `area` a clipped scroll window whose clear backing takes the drags that fall between its
/// entries; the caller sets the directions and the content.
ScrollView& AddScrollArea(RectTransform& area);

/// A scroll window over a column named "List" that grows with its entries, `gap` apart and `pad` clear
/// of its top and bottom, centred across the window.
struct ScrollList {
    ScrollView* scroll = nullptr;
    RectTransform* list = nullptr;
};
ScrollList AddVerticalScrollList(RectTransform& area, float gap, float pad);

}  // namespace nest
