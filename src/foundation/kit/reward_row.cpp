/*
 * Turns a list of rewards into a row of equal slots, each with a well at its top, a picture in the
 * well and a count at its foot. All sizes follow from the icon size and the theme, and the row's
 * width is fixed from the number of rewards when it is built. The returned slots are in the order
 * of the rewards.
 */
#include "foundation/kit/reward_row.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

RewardRow BuildRewardRow(RectTransform& parent, const std::vector<Reward>& rewards, float iconSize) {
    const Theme& theme = Theme::Get(parent.GetApp());
    const auto& w = theme.widgets;
    const float icon = iconSize > 0 ? iconSize : w.rewardIconSize;
    const float well = icon + w.lineWidth * 4;
    const float gap = theme.panel.padding * 0.75f;
    const float countHeight = LineHeight(theme.fonts.counter, theme.fonts.labelOutline);
    const float height = well + countHeight * 0.5f;
    // Three wells of 120 with gaps of 30 make 420. The empty case is apart because size() - 1 is
    // unsigned and would wrap round to a huge number.
    const float width = rewards.empty() ? 0 : rewards.size() * well + (rewards.size() - 1) * gap;

    RewardRow row;
    RectTransform& rect = AddUiChild(parent, "Rewards", {width, height});
    row.root = rect.GetObject();
    row.rect = rect;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        RewardSlot slot;
        RectTransform& slotRect = AddUiChild(rect, "Reward", {well, height});
        slotRect.anchorMin = slotRect.anchorMax = {0.0f, 0.5f};
        // Slot centres measured from the row's left edge: 60, 210 and 360 in that example.
        slotRect.anchoredPosition = {well * 0.5f + i * (well + gap), 0};
        slot.root = slotRect.GetObject();

        RectTransform& wellRect = AddUiChild(slotRect, "Well", {well, well});
        wellRect.anchorMin = wellRect.anchorMax = {0.5f, 1.0f};
        wellRect.anchoredPosition = {0, -well * 0.5f};
        slot.well = AddShape(wellRect, theme.colors.creamShade, w.cornerRadius, w.lineWidth * 0.5f,
                             theme.colors.creamLine);

        RectTransform& iconRect = AddUiChild(wellRect, "Icon", {icon, icon});
        iconRect.anchoredPosition = {0, countHeight * 0.12f};
        slot.icon = AddPicture(iconRect, rewards[i].sprite, icon);

        // Wider than the well by 0.6 of the gap, so neighbouring counts still keep 0.4 of it
        // between them.
        RectTransform& countRect = AddUiChild(slotRect, "Count", {well + gap * 0.6f, countHeight});
        countRect.anchorMin = countRect.anchorMax = {0.5f, 0.0f};
        // The well's foot is also half a count height above the slot's, so the count straddles
        // that edge.
        countRect.anchoredPosition = {0, countHeight * 0.5f};
        Text& count = AddLabel(countRect, rewards[i].count, theme.fonts.counter, theme.colors.white,
                               theme.fonts.labelOutline, theme.colors.cocoa);
        count.wrap = false;
        slot.count = count;
        row.slots.push_back(slot);
    }
    return row;
}

}  // namespace nest
