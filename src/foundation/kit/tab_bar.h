#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "foundation/kit/kit_button.h"

namespace nest {

class Object;
class RectTransform;

struct TabSpec {
    std::string label;
    std::string icon;  // sprite left of the label; empty: none
};

/// Tabs side by side, each a chunky button; the chosen one is raised and coloured.
struct TabBar {
    Handle<Object> root;
    Handle<RectTransform> rect;
    std::vector<KitButton> tabs;
};

/// Builds the bar under `parent`, centred, `width` wide, with the first tab chosen.
TabBar BuildTabBar(RectTransform& parent, const std::vector<TabSpec>& tabs, float width);
/// Shows tab `index` as the chosen one (the look only: what a tab opens is the screen's business).
void SelectTab(const TabBar& bar, int index);

}  // namespace nest
