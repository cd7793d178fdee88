/*
 * Builds a row of equal-width kit buttons and restyles them to show which one is chosen.
 * BuildTabBar places them and finishes through SelectTab, which sets colours, label outline and
 * height on every tab at each call. The bar stores no chosen index, so the caller has to remember
 * it.
 */
#include "foundation/kit/tab_bar.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

TabBar BuildTabBar(RectTransform& parent, const std::vector<TabSpec>& tabs, float width) {
    const Theme& theme = Theme::Get(parent.GetApp());
    const float height = theme.widgets.tabHeight;
    const float gap = theme.button.iconGap;
    TabBar bar;
    // Taller than a tab by one lip, the room the raised tab needs.
    RectTransform& rect = AddUiChild(parent, "Tabs", {width, height + theme.button.lipHeight});
    bar.root = rect.GetObject();
    bar.rect = rect;
    // Four tabs in 620 with gaps of 20 are 140 wide each, with centres at 70, 230, 390 and 550.
    const float tabWidth = tabs.empty() ? 0 : (width - gap * (tabs.size() - 1)) / tabs.size();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        KitButton tab = BuildButton(rect, {.style = ButtonStyle::Cream,
                                           .label = tabs[i].label,
                                           .icon = tabs[i].icon,
                                           .size = {tabWidth, height}});
        tab.root->SetName("Tab" + std::to_string(i));
        // Replaces the cream style's colours in the stored button, so that enabling a tab again
        // brings back the tab look. It must come before the copy into bar.tabs.
        tab.colors = theme.buttons.tab;
        tab.rect->anchorMin = tab.rect->anchorMax = {0.0f, 0.0f};
        tab.rect->anchoredPosition = {tabWidth * 0.5f + i * (tabWidth + gap), height * 0.5f};
        bar.tabs.push_back(tab);
    }
    SelectTab(bar, 0);
    return bar;
}

void SelectTab(const TabBar& bar, int index) {
    const Theme& theme = Theme::Get();
    const float height = theme.widgets.tabHeight;
    for (std::size_t i = 0; i < bar.tabs.size(); ++i) {
        const KitButton& tab = bar.tabs[i];
        // An index that matches no tab, such as -1, leaves them all unchosen.
        const bool chosen = static_cast<int>(i) == index;
        PaintButton(tab, chosen ? theme.buttons.tabActive : theme.buttons.tab);
        if (tab.label) tab.label->outlineWidth = chosen ? theme.fonts.labelOutline : 0.0f;
        // The chosen tab stands a lip higher than the others.
        tab.rect->anchoredPosition.y = height * 0.5f + (chosen ? theme.button.lipHeight : 0.0f);
    }
}

}  // namespace nest
