/*
 * Builds the objects of the task row and wires them into the components that drive them.
 * BuildBoardTaskView makes the scroll area, the row and the hidden placeholder, and
 * AddTaskCardPool then registers FillRequestCard as the template for the pooled cards. The second
 * step needs the first, since it finds the view through the board screen and uses its row as the
 * parent of the copies. Pinned does most of the placing, and the card pieces declared in the
 * header are built here as well.
 */
#include "economy/task_cards/board_task_view_layout.h"

#include <algorithm>
#include <string>

#include "board/board_screen/ui_view_board.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/task_cards/merge_object_ui.h"
#include "economy/task_cards/request_ui.h"
#include "economy/task_cards/task_ui_preview.h"
#include "economy/tasks/task_list_db.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/scroll_list.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/presentation/object_pooler.h"

namespace nest {

namespace {
// The heights have to add up to the card's 366: 14 of padding, 76 of title, a gap of 6, 156 of
// slots, then 96 of foot and 14 of padding. That leaves 4 units between slots and foot, so raising
// one height means lowering another.
constexpr glm::vec2 kCardSize = kTaskCardSize;
constexpr float kCardGap = 14;
constexpr float kPad = 14;
constexpr float kTitleHeight = 76;
constexpr float kTitleFont = 34;
// The height is the well's 116 plus the count's 40. Two slots of 132 with the spacing of 8 exactly
// fill the 272 units of the slot row.
constexpr glm::vec2 kSlotSize{132, 156};
constexpr float kWell = 116;
constexpr float kSlotIcon = 96;
constexpr float kCheckSize = 52;
constexpr float kCountHeight = 40;
constexpr float kFootHeight = 96;
constexpr float kRewardIcon = 60;
constexpr float kRewardFont = 40;

/// One request card: title on top, the slots in a row, the rewards along the foot, where the
/// complete button shows once the task can be completed.
void FillRequestCard(Object& root) {
    const Theme& theme = Theme::Get(root.GetScene().GetApp());
    auto& card = root.AddComponent<RectTransform>();
    card.SetSize(kCardSize);
    auto& group = AddCardFace(card);
    auto& request = root.AddComponent<RequestUI>();
    request.cg = Handle<CanvasGroup>(&group);

    RectTransform& titleRect =
        Pinned(card, "Title", {0.5f, 1}, {0, -kPad}, {kCardSize.x - 4 * kPad, kTitleHeight});
    request.TaskNameText = Handle<Text>(&AddLabel(titleRect, "", kTitleFont, theme.colors.cocoa));

    RectTransform& row = Pinned(card, "Slots", {0.5f, 1}, {0, -kPad - kTitleHeight - 6},
                                {kCardSize.x - 2 * kPad, kSlotSize.y});
    auto& layout = row.GetObject().AddComponent<HorizontalLayout>();
    layout.spacing = 8;
    // The layout only positions the slots; their size stays the one BuildTaskSlot gave them.
    layout.controlChildWidth = false;
    layout.controlChildHeight = false;
    layout.childForceExpandWidth = false;
    layout.childAlignment = LayoutGroup::Alignment::MiddleCenter;
    // Every slot a task could need is built up front, in requirement order. That order matters:
    // ConsumedFlights pairs slot r with requirement r.
    for (int i = 0; i < TaskListDb::kMaxRequirements; ++i)
        request.MergeObjectUI.push_back(Handle<MergeObjectUI>(&BuildTaskSlot(row, i)));

    RectTransform& foot = Pinned(card, "Foot", {0.5f, 0}, {0, kPad}, {kCardSize.x - 2 * kPad, kFootHeight});
    RectTransform& coins = Pinned(foot, "Coins", {0, 0.5f}, {0, 0}, {150, kFootHeight});
    RectTransform& star = Pinned(coins, "Star", {0, 0.5f}, {6, 0}, {kRewardIcon, kRewardIcon});
    AddPicture(star, "kit/star", kRewardIcon);
    // Starts at 70, just past the star, which covers 6 to 66, and its width of 80 ends at the 150
    // of the coins box.
    RectTransform& amount = Pinned(coins, "Amount", {0, 0.5f}, {kRewardIcon + 10, 0}, {80, kFootHeight});
    Text& amountText = AddLabel(amount, "+0", kRewardFont, theme.colors.cocoa);
    amountText.horizontal = HorizontalAlign::Left;
    request.CoinRewardText = Handle<Text>(&amountText);
    RectTransform& reward = Pinned(foot, "Reward", {1, 0.5f}, {0, 0}, {kFootHeight, kFootHeight});
    AddShape(reward, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);
    RectTransform& rewardIcon = AddUiChild(reward, "Icon", {kFootHeight - 16, kFootHeight - 16});
    request.RewardIcon = Handle<Image>(&AddPicture(rewardIcon, "kit/star", kFootHeight - 16));
    request.RewardContainer = Handle<Object>(&reward.GetObject());

    // Has the foot's full size, 272 by 96, and so lies over both the coins and the reward.
    // BuildCompleteButton leaves it switched off.
    request.CompleteButton =
        BuildCompleteButton(foot, "CompleteButton", {kCardSize.x - 2 * kPad, kFootHeight});
}

// The placeholder is as wide as two cards and sits in the same row as the request cards.
TaskUIPreview& BuildPreview(RectTransform& row) {
    const Theme& theme = Theme::Get();
    RectTransform& card = AddUiChild(row, "TaskUIPreview", {kCardSize.x * 2, kCardSize.y});
    AddRaisedShape(card, Lift::Panel, theme.colors.cream, theme.widgets.cornerRadius * 1.5f,
                   theme.panel.borderWidth, theme.colors.cocoa);
    RectTransform& ageRect = Pinned(card, "Age", {0.5f, 1}, {0, -kPad}, {kCardSize.x * 2 - 40, 70});
    Handle<Text> age = BuildTitleText(ageRect, "", {kCardSize.x * 2 - 40, 70}, theme.colors.cocoa);
    // Begins 94 below the top edge, 10 under the age line, and ends at 224. The button's top is at
    // 256, so the text has 32 units to spare.
    RectTransform& textRect =
        Pinned(card, "Description", {0.5f, 1}, {0, -kPad - 80}, {kCardSize.x * 2 - 40, 130});
    Handle<Text> description = BuildBodyText(textRect, "", {kCardSize.x * 2 - 40, 130});
    KitButton show = BuildButton(
        card,
        {.style = ButtonStyle::Green, .label = Strings::Get("BOARD_TO_HOME"), .size = {320, kFootHeight}});
    show.root->SetName("TaskPreviewButton");
    // The kit button comes with its own placement, so it is pinned here by hand to the middle of
    // the bottom edge.
    show.rect->anchorMin = show.rect->anchorMax = show.rect->pivot = {0.5f, 0};
    show.rect->anchoredPosition = {0, kPad};
    auto& preview = card.GetObject().AddComponent<TaskUIPreview>();
    preview.AgeText = age;
    preview.DescriptionText = description;
    preview.ShowButton = show.button;
    // Stays hidden until ShowPreviewCheck finds the task list empty.
    card.GetObject().SetActive(false);
    return preview;
}
}  // namespace

RectTransform& Pinned(RectTransform& parent, std::string name, glm::vec2 anchor, glm::vec2 offset,
                      glm::vec2 size) {
    RectTransform& rect = AddUiChild(parent, std::move(name), size);
    // Using one point for anchors and pivot makes the offset a distance between matching points of
    // child and parent. With {0.5, 1} and {0, -14}, the child's top edge hangs 14 under the
    // parent's top edge.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = offset;
    return rect;
}

CanvasGroup& AddCardFace(RectTransform& card) {
    const Theme& theme = Theme::Get(card.GetObject().GetScene().GetApp());
    AddRaisedShape(card, Lift::Panel, theme.colors.cream, theme.widgets.cornerRadius * 1.5f,
                   theme.panel.borderWidth, theme.colors.cocoa);
    return card.GetObject().AddComponent<CanvasGroup>();
}

KitButton BuildCompleteButton(RectTransform& foot, std::string name, glm::vec2 size) {
    KitButton complete = BuildButton(
        foot, {.style = ButtonStyle::Green, .label = Strings::Get("TASK_COMPLETE"), .size = size});
    complete.root->SetName(std::move(name));
    complete.root->SetActive(false);
    return complete;
}

MergeObjectUI& BuildTaskSlot(RectTransform& row, int index) {
    const Theme& theme = Theme::Get();
    RectTransform& slot = AddUiChild(row, "Slot" + std::to_string(index), kSlotSize);
    RectTransform& well = Pinned(slot, "Well", {0.5f, 1}, {0, 0}, {kWell, kWell});
    // The shape has to be a raycast target for the button on the same object to receive taps.
    AddShape(well, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine)
        .raycastTarget = true;
    // The whole well opens the piece's chain.
    auto& info = well.GetObject().AddComponent<Button>();
    RectTransform& iconRect = AddUiChild(well, "Icon", {kSlotIcon, kSlotIcon});
    Image& icon = AddPicture(iconRect, "kit/star", kSlotIcon);
    RectTransform& check = Pinned(well, "Check", {1, 0}, {14, -10}, {kCheckSize, kCheckSize});
    // Pinned set the pivot to the corner; centring it puts the middle of the mark 14 right of and
    // 10 below the well's corner, so it overhangs.
    check.pivot = {0.5f, 0.5f};
    // A radius of half the size turns the square into a circle.
    AddShape(check, theme.colors.fill, kCheckSize * 0.5f, theme.widgets.lineWidth, theme.colors.fillLip);
    RectTransform& tick = AddUiChild(check, "Tick", {kCheckSize - 14, kCheckSize - 14});
    AddPicture(tick, "kit/check", kCheckSize - 14);
    RectTransform& countRect = Pinned(slot, "Count", {0.5f, 0}, {0, 0}, {kSlotSize.x, kCountHeight});
    Text& count = AddLabel(countRect, "0/1", theme.fonts.caption, theme.colors.cocoa);

    auto& ui = slot.GetObject().AddComponent<MergeObjectUI>();
    ui.Icon = Handle<Image>(&icon);
    ui.CountText = Handle<Text>(&count);
    ui.InfoButton = Handle<Button>(&info);
    ui.CheckIcon = Handle<Object>(&check.GetObject());
    return ui;
}

BoardTaskView& BuildBoardTaskView(RectTransform& area) {
    ScrollView& scroll = AddScrollArea(area);
    scroll.horizontal = true;
    scroll.vertical = false;
    RectTransform& row = AddStretchedChild(area, "Row");
    // Replaces the stretched anchors: the row keeps the area's full height but is fixed to its
    // left edge. With the pivot on the left as well, added cards extend it to the right.
    row.anchorMin = {0, 0};
    row.anchorMax = {0, 1};
    row.pivot = {0, 0.5f};
    auto& layout = row.GetObject().AddComponent<HorizontalLayout>();
    layout.spacing = kCardGap;
    layout.controlChildWidth = false;
    layout.controlChildHeight = false;
    layout.childForceExpandWidth = false;
    layout.childAlignment = LayoutGroup::Alignment::MiddleLeft;
    // Sets the row's width from its cards, which gives the scroll view its content width.
    row.GetObject().AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    scroll.content = Handle<RectTransform>(&row);

    // The view sits on the area itself, so SetRewardRoom narrows the whole scroll area and not
    // just the row inside it.
    auto& view = area.GetObject().AddComponent<BoardTaskView>();
    view.scrollRect = Handle<ScrollView>(&scroll);
    view.LayoutGroup = Handle<RectTransform>(&row);
    view.TaskUIPreview = Handle<TaskUIPreview>(&BuildPreview(row));
    return view;
}

void AddTaskCardPool(ObjectPooler& uiPool, Object& uiRoot) {
    Object* canvas = uiRoot.FindChild("UIViewBoard");
    UIViewBoard* screen = canvas ? canvas->GetComponent<UIViewBoard>() : nullptr;
    BoardTaskView* view = screen ? screen->BoardTaskView.Get() : nullptr;
    // Without the screen, the view or its row there is no parent for the copies, so no pool is
    // added and the view spawns no cards.
    if (!view || !view->LayoutGroup) return;
    // Starting at 1 keeps the ring from being empty when there are no tasks. Lists of 3, 5 and 4
    // tasks give 5 copies, enough for any one list to be shown in full.
    std::size_t longest = 1;
    for (const TaskList& list : TaskListDb::Main(uiRoot.GetScene().GetApp()).TaskLists)
        longest = std::max(longest, list.Tasks.size());
    uiPool.pools.push_back({RequestUI::kPoolTag, Template("RequestUI", FillRequestCard),
                            static_cast<int>(longest), &view->LayoutGroup->GetObject()});
    // PopulateTaskList spawns from this handle and adds no cards while it is unset.
    view->Pool = Handle<ObjectPooler>(&uiPool);
}

}  // namespace nest
