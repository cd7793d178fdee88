/*
 * Builds one card as a tree under the given row and hands its parts to a BonusTaskUI component,
 * which finds them later only through those handles. Everything is pinned to the card with fixed
 * offsets: title and slot hang from the top edge, the foot stands on the bottom edge. The foot
 * holds three things in the same place, the coin amount, the piece picture and the complete
 * button, and the card switches between them. Nothing here reads a task, so texts and pictures are
 * only starting values.
 */
#include "economy/bonus_tasks/bonus_task_ui_layout.h"

#include "economy/bonus_tasks/bonus_task_ui.h"
#include "economy/task_cards/board_task_view_layout.h"
#include "economy/task_cards/merge_object_ui.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"

namespace nest {

namespace {
constexpr float kPad = 14;
// The slot row's offset is worked out from this height: 14 of padding, 76 of title and a gap of 6
// put it 96 below the top edge, so a taller title pushes the slot down.
constexpr float kTitleHeight = 76;
constexpr float kTitleFont = 34;
constexpr float kSlotsHeight = 156;
constexpr float kFootHeight = 96;
constexpr float kCoinIcon = 60;
constexpr float kCoinFont = 40;
constexpr float kCoinTextWidth = 140;
}  // namespace

BonusTaskUI& BuildBonusTaskUI(RectTransform& row) {
    const Theme& theme = Theme::Get();
    const glm::vec2 size = kTaskCardSize;
    RectTransform& card = AddUiChild(row, "BonusTaskUI", size);
    auto& group = AddCardFace(card);
    auto& bonus = card.GetObject().AddComponent<BonusTaskUI>();
    bonus.cg = Handle<CanvasGroup>(&group);

    RectTransform& title = Pinned(card, "Title", {0.5f, 1}, {0, -kPad}, {size.x - 4 * kPad, kTitleHeight});
    AddLabel(title, Strings::Get("BONUS_TASK_TITLE"), kTitleFont, theme.colors.cocoa);
    RectTransform& slots =
        Pinned(card, "Slots", {0.5f, 1}, {0, -kPad - kTitleHeight - 6}, {size.x - 2 * kPad, kSlotsHeight});
    // One slot only, at index 0: a bonus asks for a single piece, though the component keeps a
    // list.
    bonus.MergeObjectUI.push_back(Handle<MergeObjectUI>(&BuildTaskSlot(slots, 0)));

    // What it pays, centred along the foot: the next upgrade's coins, or a piece.
    RectTransform& foot = Pinned(card, "Foot", {0.5f, 0}, {0, kPad}, {size.x - 2 * kPad, kFootHeight});
    RectTransform& coins =
        Pinned(foot, "Coins", {0.5f, 0.5f}, {0, 0}, {kCoinIcon + kCoinTextWidth, kFootHeight});
    RectTransform& star = Pinned(coins, "Star", {0, 0.5f}, {0, 0}, {kCoinIcon, kCoinIcon});
    AddPicture(star, "kit/star", kCoinIcon);
    RectTransform& amount =
        Pinned(coins, "Amount", {0, 0.5f}, {kCoinIcon + 8, 0}, {kCoinTextWidth, kFootHeight});
    Text& amountText = AddLabel(amount, "+0", kCoinFont, theme.colors.cocoa);
    amountText.horizontal = HorizontalAlign::Left;
    bonus.CoinRewardText = Handle<Text>(&amountText);
    // The handle is to the whole container, so switching it off takes the star and the amount
    // together.
    bonus.CoinContainer = Handle<Object>(&coins.GetObject());
    RectTransform& reward = Pinned(foot, "Reward", {0.5f, 0.5f}, {0, 0}, {kFootHeight, kFootHeight});
    bonus.RewardImage = Handle<Image>(&AddPicture(reward, "kit/star", kFootHeight));

    bonus.CompleteButton = BuildCompleteButton(foot, "Complete_bonus", {size.x - 2 * kPad, kFootHeight});
    return bonus;
}

}  // namespace nest
