/*
 * Builds scroll windows in two layers: AddScrollArea clips an area and makes it draggable, and
 * AddVerticalScrollList puts a self-sizing column in it as the content.
 */
#include "foundation/kit/scroll_list.h"

#include "engine/core/object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/vertical_layout.h"
#include "foundation/kit/ui_node.h"

namespace nest {

ScrollView& AddScrollArea(RectTransform& area) {
    area.GetObject().AddComponent<RectMask>();
    // Fully transparent, yet a raycast target, so it is hit without being seen.
    AddShape(area, {0, 0, 0, 0}, 0).raycastTarget = true;
    return area.GetObject().AddComponent<ScrollView>();
}

ScrollList AddVerticalScrollList(RectTransform& area, float gap, float pad) {
    ScrollView& scroll = AddScrollArea(area);
    RectTransform& list = AddStretchedChild(area, "List");
    list.anchorMin = {0, 1};
    list.anchorMax = {1, 1};
    // Anchors and pivot at the top edge: as entries are added the list grows downwards and its
    // first entry stays put.
    list.pivot = {0.5f, 1};
    auto& layout = list.GetObject().AddComponent<VerticalLayout>();
    layout.spacing = gap;
    layout.padding.top = layout.padding.bottom = pad;
    // Entries keep the sizes they were built with; the layout only places them.
    layout.controlChildWidth = false;
    layout.controlChildHeight = false;
    layout.childForceExpandHeight = false;
    layout.childForceExpandWidth = false;
    layout.childAlignment = LayoutGroup::Alignment::UpperCenter;
    list.GetObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    // The view scrolls this list, whose height the fitter takes from the layout.
    scroll.content = Handle<RectTransform>(&list);
    return {&scroll, &list};
}

}  // namespace nest
