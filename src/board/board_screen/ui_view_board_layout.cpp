/*
 * Builds the board screen, the storage and merge-chain pop-ups and the drop target for storage in
 * code, node by node, and hands the parts to the components that drive them as handles.
 * BuildUIViewBoard has to run first: the other two entry points look its canvas up by name, and
 * the storage pop-up borrows its storage button and glow. The three screen builders make their
 * nodes first and fill in the view's fields at the end. Positions are mostly sums of the constants
 * at the top, so a changed size moves its neighbours too.
 */
#include "board/board_screen/ui_view_board_layout.h"

#include <string>

#include "board/board_screen/board_screen_metrics.h"
#include "board/board_screen/ui_view_board.h"
#include "board/grid/background_tile.h"
#include "board/grid/board_layout.h"
#include "board/info_panel/item_info_panel.h"
#include "board/merge_info/item_info_window_ui.h"
#include "board/merge_info/item_info_window_ui_layout.h"
#include "board/merge_info/ui_view_merge_info.h"
#include "board/storage/storage_controller.h"
#include "board/storage/storage_item_ui.h"
#include "board/storage/storage_tile.h"
#include "board/storage/ui_view_storage.h"
#include "economy/bonus_tasks/bonus_task_ui.h"
#include "economy/bonus_tasks/bonus_task_ui_layout.h"
#include "economy/daily_tasks/daily_tasks.h"
#include "economy/daily_tasks/daily_tasks_layout.h"
#include "economy/levels/age_meter_layout.h"
#include "economy/levels/age_meter_mini.h"
#include "economy/rewards/reward_ui_layout.h"
#include "economy/task_cards/board_task_view_layout.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_safe_area_rect.h"
#include "foundation/kit/badge.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {
namespace metrics = board_screen;

// The orders rise from the board screen to the storage pop-up to the merge-chain view, so the
// chain view can lie over an open storage pop-up.
constexpr int kSortOrder = 10;
constexpr int kStorageSortOrder = 40;
constexpr int kMergeInfoSortOrder = 45;

constexpr float kMargin = 16;
constexpr float kGap = 12;
constexpr glm::vec2 kStripButtonSize{190, 190};
constexpr float kIconUnits = 96;

// The bottom band: the item panel, and beside it the storage button; the reward stack's button is as
// wide.
constexpr float kSideColumnWidth = 220;
// The bottom band less a margin above and below, which makes the button as tall as the item panel
// beside it.
constexpr float kStorageButtonHeight = metrics::kBottomBand - 2 * kMargin;
constexpr float kPanelPadding = 22;
constexpr float kDescriptionHeight = 150;
constexpr float kDescriptionFont = 38;
constexpr float kCaptionFont = 32;
constexpr float kCaptionHeight = 44;
// The row of actions is this plus kCaptionHeight, 112 + 44 = 156, so that the open button fits
// with its caption above it.
constexpr float kActionHeight = 112;
constexpr float kInfoButtonSize = 96;
constexpr float kSellWidth = 190;
constexpr float kMainWidth = 230;
constexpr float kVideoWidth = 190;
constexpr float kUndoWidth = 250;

// The storage pop-up: four slots a row, the buy slot last.
constexpr glm::vec2 kSlotSize{190, 190};
// Also the overhang of a slot's info button, which therefore reaches the neighbouring slot's edge
// without covering it.
constexpr float kSlotGap = 22;
/// The panel without slots: the ribbon, the hint above them and the margin below.
constexpr float kStorageBaseHeight = 300;
constexpr float kSlotIcon = 150;
/// Rows of the full storage: sixteen slots and the buy slot; the panel shrinks to the rows in use.
constexpr int kStorageRows = 5;
// With all rows in use the height is 300 + 5 * (190 + 22) = 1360. Each row brings its own gap, so
// one gap more than the grid needs is left under the last row.
constexpr glm::vec2 kStoragePanel{960, kStorageBaseHeight + kStorageRows*(kSlotSize.y + kSlotGap)};

// The merge-chain view.
constexpr glm::vec2 kMergeInfoPanel{980, 1500};
// Size and gap come from the card's own layout header, so the grids here stay in step with what
// BuildLevelCard makes.
constexpr glm::vec2 kCardSize = kLevelCardSize;
constexpr float kCardGap = kLevelCardGap;
// Three rows of four; the header's position in BuildUIViewMergeInfo counts on those three rows.
constexpr int kChainCards = 12;
constexpr int kSectionCards = 8;

constexpr const char* kHomeIcon = "emoji:1F3E0";
constexpr const char* kShopIcon = "emoji:1F6CD";
constexpr const char* kStorageIcon = "emoji:1F4E6";
constexpr const char* kUndoIcon = "emoji:21A9";

/// An icon button with a short caption under its picture, in the quiet cream style.
KitButton IconButton(RectTransform& parent, const std::string& name, const std::string& icon,
                     const std::string& label, glm::vec2 size) {
    // The button is built without its own label and icon, because both are placed by hand below to
    // stand one above the other.
    KitButton button =
        BuildButton(parent, {.style = ButtonStyle::Cream, .label = "", .icon = "", .size = size});
    button.root->SetName(name);
    const Theme& theme = Theme::Get();
    RectTransform& picture = AddUiChild(*button.face, "Icon", {kIconUnits, kIconUnits});
    // The picture moves up only when a caption needs the room. On a 190-high button it spans -30
    // to 66 around the middle, and the 40-high caption, centred at -95 + 34 = -61, spans -81 to
    // -41, which leaves 11 between them.
    picture.anchoredPosition = {0, label.empty() ? 0 : 18};
    AddPicture(picture, icon, kIconUnits);
    if (!label.empty()) {
        RectTransform& text = AddUiChild(*button.face, "Label", {size.x - 16, 40});
        text.anchoredPosition = {0, -size.y * 0.5f + 34};
        AddLabel(text, label, theme.fonts.caption, theme.colors.cocoa);
    }
    return button;
}

/// A slot of the item panel's row of actions: the button inside, shown and hidden through the slot.
RectTransform& ActionSlot(RectTransform& row, const std::string& name, float width, float height) {
    RectTransform& slot = AddUiChild(row, name, {width, height});
    return slot;
}

// Fills the band except for the storage column: the right inset is 16 + 220 + 12 = 248, while the
// storage button takes 16 to 236 from the right edge, so a gap of 12 stays between them. The panel
// component lives on the card itself and gets its handles as the parts are made.
ItemInfoPanel& BuildItemInfoPanel(RectTransform& band) {
    const Theme& theme = Theme::Get();
    RectTransform& card = AddStretchedChild(band, "ItemInfoPanel",
                                            {kMargin, kMargin, kMargin + kSideColumnWidth + kGap, kMargin});
    AddRaisedShape(card, Lift::Panel, theme.colors.cream, theme.panel.cornerRadius, theme.panel.borderWidth,
                   theme.colors.cocoa);
    // On the card's root, so that one group covers the description and all the action buttons.
    auto& group = card.GetObject().AddComponent<CanvasGroup>();
    auto& panel = card.GetObject().AddComponent<ItemInfoPanel>();
    panel.cg = Handle<CanvasGroup>(&group);

    // The description: top left, beside the info button.
    RectTransform& description = AddStretchedChild(
        card, "Description", {kPanelPadding, 0, kPanelPadding * 2 + kInfoButtonSize, kPanelPadding});
    // Pins the stretched rectangle to the card's top edge. With both y anchors equal, sizeDelta.y
    // is the height itself and no longer a difference from the parent's, while the left and right
    // insets stay as given.
    description.anchorMin = {0, 1};
    description.pivot = {0.5f, 1};
    description.sizeDelta.y = kDescriptionHeight;
    description.anchoredPosition.y = -kPanelPadding;
    Text& text = AddLabel(description, Strings::Get("TAP_FOR_INFO"), kDescriptionFont, theme.colors.cocoa);
    text.horizontal = HorizontalAlign::Left;
    text.vertical = VerticalAlign::Top;
    panel.ItemNameText = Handle<Text>(&text);

    KitButton info = BuildButton(card, {.style = ButtonStyle::Blue,
                                        .icon = "kit/info",
                                        .size = {kInfoButtonSize, kInfoButtonSize},
                                        .round = true});
    info.root->SetName("InfoButton");
    // Anchors and pivot share the top right corner, so the offset is the padding. The button takes
    // 22 to 118 from the right edge and the description stops at 2 * 22 + 96 = 140, another 22
    // away.
    info.rect->anchorMin = info.rect->anchorMax = info.rect->pivot = {1, 1};
    info.rect->anchoredPosition = {-kPanelPadding, -kPanelPadding};
    panel.InfoButton = info.button;

    // The actions: along the foot, right-aligned.
    RectTransform& row = AddStretchedChild(card, "Actions", {kPanelPadding, kPanelPadding, kPanelPadding, 0});
    // The same pinning as for the description, here to the card's foot.
    row.anchorMax = {1, 0};
    row.pivot = {0.5f, 0};
    row.sizeDelta.y = kActionHeight + kCaptionHeight;
    auto& layout = row.GetObject().AddComponent<HorizontalLayout>();
    layout.spacing = kGap * 2;
    // The layout only places the slots and leaves their sizes alone, since the widths differ from
    // action to action and the open slot is taller than the others.
    layout.controlChildWidth = false;
    layout.controlChildHeight = false;
    layout.childForceExpandWidth = false;
    // Lower alignment puts the 112-high buttons on one line with the open button, whose slot is 44
    // taller because of its caption.
    layout.childAlignment = LayoutGroup::Alignment::LowerRight;

    RectTransform& sellSlot = ActionSlot(row, "SellSlot", kSellWidth, kActionHeight);
    KitButton sell = BuildButton(
        sellSlot,
        {.style = ButtonStyle::Green, .label = "0", .icon = "kit/coin", .size = {kSellWidth, kActionHeight}});
    sell.root->SetName("SellButton");
    panel.SellButton = sell;
    // The price is the button's own label, so the panel changes it through ValueText without
    // building a second text.
    panel.ValueText = sell.label;

    RectTransform& mainSlot = ActionSlot(row, "OpenSlot", kMainWidth, kActionHeight + kCaptionHeight);
    // Wider than its slot by 40, so a long caption may hang over by 20 on each side.
    RectTransform& captionRect =
        AddCornerChild(mainSlot, "Caption", {0.5f, 1}, {0, 0}, {kMainWidth + 40, kCaptionHeight});
    Text& caption = AddLabel(captionRect, "", kCaptionFont, theme.colors.cocoa);
    panel.OpenTopText = Handle<Text>(&caption);
    KitButton open = BuildButton(
        mainSlot, {.style = ButtonStyle::Purple, .label = "0", .size = {kMainWidth, kActionHeight}});
    open.root->SetName("OpenButton");
    // The button stands on the slot's foot and the caption hangs from its top: 112 and 44 fill the
    // 156 exactly.
    open.rect->anchorMin = open.rect->anchorMax = open.rect->pivot = {0.5f, 0};
    open.rect->anchoredPosition = {0, 0};
    panel.OpenButton = open;
    panel.OpenButtonText = open.label;

    RectTransform& videoSlot = ActionSlot(row, "VideoSlot", kVideoWidth, kActionHeight);
    KitButton video = BuildVideoButton(videoSlot, Strings::Get("FREE"), {kVideoWidth, kActionHeight});
    video.root->SetName("RVButton");
    panel.RVButton = video;

    // This button goes straight into the row without a slot around it, so the button itself is the
    // row's child.
    KitButton undo = BuildButton(row, {.style = ButtonStyle::Green,
                                       .label = Strings::Get("UNDO"),
                                       .icon = kUndoIcon,
                                       .size = {kUndoWidth, kActionHeight}});
    undo.root->SetName("UndoButton");
    panel.UndoButton = undo.button;
    return panel;
}

// Takes the board screen's storage button and glow and gives them to the pop-up's view, so both
// must exist before this runs. The container's children are the storage slots followed by the buy
// slot; the grid fills in child order, which is what keeps the buy slot last.
UIViewStorage& BuildUIViewStorage(Object& uiRoot, KitButton storageButton, RectTransform& glow) {
    const Theme& theme = Theme::Get();
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewStorage", kStorageSortOrder);
    PopupFrame frame = BuildPopup(canvas, {.title = Strings::Get("STORAGE"), .size = kStoragePanel});
    frame.close.root->SetName("CloseButton");

    // Ends 110 under the top of the body, 20 above the slots, which start at 130.
    RectTransform& hint =
        AddCornerChild(*frame.body, "Hint", {0.5f, 1}, {0, -10}, {kStoragePanel.x - 120, 100});
    AddLabel(hint, Strings::Get("STORAGE_HINT"), theme.fonts.body, theme.colors.cocoa);

    // Four columns and five rows with the gaps between them: 4 * 190 + 3 * 22 = 826 wide and 5 *
    // 190 + 4 * 22 = 1038 high.
    RectTransform& container =
        AddCornerChild(*frame.body, "Container", {0.5f, 1}, {0, -130},
                       {4 * kSlotSize.x + 3 * kSlotGap, 5 * kSlotSize.y + 4 * kSlotGap});
    auto& grid = container.GetObject().AddComponent<GridLayout>();
    grid.cellSize = kSlotSize;
    grid.spacing = {kSlotGap, kSlotGap};
    grid.constraint = GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    grid.childAlignment = LayoutGroup::Alignment::UpperCenter;

    // The slots are all built up front, up to the controller's limit, so a larger limit also needs
    // kStorageRows and the container's five rows to grow.
    for (int i = 0; i < StorageController::kMaxSlots; ++i) {
        RectTransform& slot = AddUiChild(container, "Slot" + std::to_string(i), kSlotSize);
        // The whole slot takes the tap that puts its piece back.
        AddShape(slot, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
                 theme.colors.creamLine)
            .raycastTarget = true;
        auto& press = slot.GetObject().AddComponent<Button>();
        RectTransform& iconRect = AddUiChild(slot, "Icon", {kSlotIcon, kSlotIcon});
        // The box is just the picture the slot starts with; the item holds the image as Icon.
        Image& icon = AddPicture(iconRect, kStorageIcon, kSlotIcon);
        KitButton info = BuildButton(slot, {.style = ButtonStyle::Blue,
                                            .icon = "kit/info",
                                            .size = {kInfoButtonSize, kInfoButtonSize},
                                            .round = true});
        info.root->SetName("InfoButton");
        info.rect->anchorMin = info.rect->anchorMax = info.rect->pivot = {1, 1};
        // Shifted out over the slot's top right corner by 22 each way, so that 74 of its 96 units
        // lie over the slot and most of the slot stays free for the tap on the piece.
        info.rect->anchoredPosition = {22, 22};
        auto& item = slot.GetObject().AddComponent<StorageItemUI>();
        item.AddToBoardButton = Handle<Button>(&press);
        item.InfoButton = info.button;
        item.Icon = Handle<Image>(&icon);
        item.InfoIcon = info.icon;
    }
    RectTransform& buy = AddUiChild(container, "PurchaseSlot", kSlotSize);
    // The price (with its gem) under a plus: the price text brings its own gem picture.
    KitButton purchase = BuildButton(buy, {.style = ButtonStyle::Purple, .label = "0", .size = kSlotSize});
    purchase.root->SetName("PurchaseButton");
    // Takes 18 to 98 from the top. The price, 64 high and 22 above the foot, starts at 190 - 86 =
    // 104, so the two are 6 apart.
    RectTransform& plus = AddCornerChild(*purchase.face, "Plus", {0.5f, 1}, {0, -18}, {80, 80});
    AddPicture(plus, "kit/plus", 80);
    RectTransform& price = *purchase.label->GetObject().GetComponent<RectTransform>();
    // Replaces the label's placing from BuildButton with a line along the foot. The x anchors are
    // spread, so the width of -16 means 16 less than the parent.
    price.SetAnchors({0, 0}, {1, 0});
    price.pivot = {0.5f, 0};
    price.sizeDelta = {-16, 64};
    price.anchoredPosition = {0, 22};

    auto& view = canvas.GetObject().AddComponent<UIViewStorage>();
    view.CloseButton = frame.close.button;
    view.StorageButton = storageButton.button;
    view.PurchaseButton = purchase.button;
    view.Container = Handle<RectTransform>(&container);
    view.PurchaseSlot = Handle<Object>(&buy.GetObject());
    view.CostText = purchase.label;
    view.AddGlow = Handle<RectTransform>(&glow);
    view.Frame = frame;
    // The view gets the same two numbers that kStoragePanel is made of. Six slots and the buy slot
    // take two rows, for example, which comes to 300 + 2 * 212 = 724.
    view.PanelRowHeight = kSlotSize.y + kSlotGap;
    view.PanelBaseHeight = kStorageBaseHeight;
    return view;
}

/// Level cards four a row, centred under the top of `parent` at `y`.
RectTransform& CardGrid(RectTransform& parent, const std::string& name, int count, float y) {
    // Rounds up to whole rows: 4 cards give 1 row, 5 give 2 and 12 give 3. The count must be at
    // least 1, since no rows would make the height negative.
    const int rows = (count + 3) / 4;
    RectTransform& grid =
        AddCornerChild(parent, name, {0.5f, 1}, {0, y},
                       {4 * kCardSize.x + 3 * kCardGap, rows * kCardSize.y + (rows - 1) * kCardGap});
    auto& layout = grid.GetObject().AddComponent<GridLayout>();
    layout.cellSize = kCardSize;
    layout.spacing = {kCardGap, kCardGap};
    layout.constraint = GridLayout::Constraint::FixedColumnCount;
    layout.constraintCount = 4;
    layout.childAlignment = LayoutGroup::Alignment::UpperCenter;
    for (int i = 0; i < count; ++i) BuildLevelCard(grid, "Card" + std::to_string(i));
    return grid;
}

// Stacks the chain's grid, a header bar and a section of cards under the title. Title and header
// start empty and are reached through TitleText and HeaderText.
UIViewMergeInfo& BuildUIViewMergeInfo(Object& uiRoot) {
    const Theme& theme = Theme::Get();
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewMergeInfo", kMergeInfoSortOrder);
    PopupFrame frame = BuildPopup(canvas, {.title = "", .size = kMergeInfoPanel});
    frame.close.root->SetName("CloseButton");

    RectTransform& grid = CardGrid(*frame.body, "Grid", kChainCards, -10);
    // Top offset of the header: the grid's own offset of 10, three rows of cards with the two gaps
    // between them, then 40 of air. The 3 and 2 are written out, so they must follow kChainCards.
    const float headerY = -10 - (3 * kCardSize.y + 2 * kCardGap) - 40;
    RectTransform& header =
        AddCornerChild(*frame.body, "Header", {0.5f, 1}, {0, headerY}, {kMergeInfoPanel.x - 100, 76});
    AddShape(header, theme.colors.header, theme.widgets.cornerRadius);
    Handle<Text> headerText = BuildTitleText(header, "", {kMergeInfoPanel.x - 140, 64}, theme.colors.cocoa);
    // Below the header's height of 76, with 24 between.
    const float sectionY = headerY - 76 - 24;
    // Both sections hang from the same offset and cover the same place, so showing them together
    // would lay the cards over each other.
    RectTransform& createdBy = CardGrid(*frame.body, "CreatedBy", 4, sectionY);
    RectTransform& creates = CardGrid(*frame.body, "Creates", kSectionCards, sectionY);

    auto& view = canvas.GetObject().AddComponent<UIViewMergeInfo>();
    view.TitleText = frame.title;
    view.CloseButton = frame.close.button;
    view.Grid = Handle<RectTransform>(&grid);
    view.HeaderText = headerText;
    view.CreatedByContainer = Handle<RectTransform>(&createdBy);
    view.CreatesContainer = Handle<RectTransform>(&creates);
    view.Frame = frame;
    return view;
}

}  // namespace

UIViewBoard& BuildUIViewBoard(Object& uiRoot) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    // The name is also a key: BoardScreenUnder finds this screen by it, so a rename has to be made
    // in both places.
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewBoard", kSortOrder);
    RectTransform& safe = AddStretchedChild(canvas, "SafeArea");
    auto& safeArea = safe.GetObject().AddComponent<UISafeAreaRect>();
    safeArea.top = true;

    // The strip of task cards under the top bar, with the way home at its left and the shop at its right.
    RectTransform& strip = AddStretchedChild(safe, "TaskStrip");
    // A band of fixed height along the top edge, pushed down by the top bar's height so that it
    // starts where the bar ends.
    strip.anchorMin = {0, 1};
    strip.pivot = {0.5f, 1};
    strip.sizeDelta.y = metrics::kTaskStripHeight;
    strip.anchoredPosition.y = -metrics::kTopBarHeight;
    KitButton home =
        IconButton(strip, "ToHomeButton", kHomeIcon, Strings::Get("BOARD_TO_HOME"), kStripButtonSize);
    home.rect->anchorMin = home.rect->anchorMax = home.rect->pivot = {0, 0.5f};
    home.rect->anchoredPosition = {kMargin, 0};
    // Sits on the button's root, so the home button can be held without touching the rest of the
    // strip.
    auto& homeGroup = home.root->AddComponent<CanvasGroup>();
    Badge badge = BuildBadge(*home.rect);
    // Hidden until the view's check of the balance turns it on.
    badge.root->SetActive(false);
    KitButton shop = IconButton(strip, "ShopButton", kShopIcon, Strings::Get("SHOP"), kStripButtonSize);
    // The shop heads its column; the small age meter fills the rest of it.
    shop.rect->anchorMin = shop.rect->anchorMax = shop.rect->pivot = {1, 1};
    // Shop and age meter share the right column: the shop hangs from the strip's top corner and
    // the meter stands on its bottom corner.
    shop.rect->anchoredPosition = {-kMargin, 0};
    AgeMeterMini& ageMeter = BuildAgeMeterMini(strip);
    RectTransform& ageMeterRect = *ageMeter.GetObject().GetComponent<RectTransform>();
    ageMeterRect.anchorMin = ageMeterRect.anchorMax = ageMeterRect.pivot = {1, 0};
    // Centres the meter under the shop button. If the meter were 150 wide, its right edge would be
    // at 16 + 20 = 36 and its middle at 111, the same as the shop's 16 + 95.
    ageMeterRect.anchoredPosition = {-kMargin - (kStripButtonSize.x - ageMeterRect.sizeDelta.x) / 2, 0};
    // The shop view is looked up at the click instead of being captured, so it need not exist yet
    // while this screen is built; with no shop view the click does nothing.
    shop.button->OnClick.Add(*shop.button, [] {
        if (UIViewShop* view = UIViewShop::Instance())
            view->OpenShop(UIViewShop::OpenType::store, "BoardView", "");
    });
    // Each side leaves out a button of 190 with a margin on both sides of it, 222 in all.
    RectTransform& tasks = AddStretchedChild(
        strip, "BoardTaskView", {kMargin * 2 + kStripButtonSize.x, 0, kMargin * 2 + kStripButtonSize.x, 0});
    // Must come before the two cards below, because they are built into the LayoutGroup that this
    // call provides.
    BoardTaskView& taskView = BuildBoardTaskView(tasks);
    // The daily and bonus cards share the row with the request cards.
    taskView.DailyTaskUI = Handle<DailyTasks>(&BuildDailyTasks(*taskView.LayoutGroup));
    taskView.BonusTaskUI = Handle<BonusTaskUI>(&BuildBonusTaskUI(*taskView.LayoutGroup));
    // The reward stack's button waits at the row's left, where the row makes room while it shows.
    RectTransform& rewardPlace = AddCornerChild(
        strip, "RewardPlace", {0, 0.5f},
        {kMargin * 2 + kStripButtonSize.x + (BoardTaskView::kRewardRoom - kSideColumnWidth) / 2, 0},
        {kSideColumnWidth, kSideColumnWidth});
    // The place is centred in the room the row keeps for it. It starts at 222 plus half of what
    // kRewardRoom has over 220, so a room of 240 would put it at 232.
    BuildRewardUI(rewardPlace.GetObject());

    // Under the board: the item panel, and beside it the storage button.
    RectTransform& bottom = AddStretchedChild(safe, "BottomBand");
    // A band along the bottom edge, made like the strip at the top but with the upper anchor
    // brought down.
    bottom.anchorMax = {1, 0};
    bottom.pivot = {0.5f, 0};
    bottom.sizeDelta.y = metrics::kBottomBand;
    ItemInfoPanel& panel = BuildItemInfoPanel(bottom);
    RectTransform& storageRect = AddCornerChild(bottom, "StoragePlace", {1, 0}, {-kMargin, kMargin},
                                                {kSideColumnWidth, kStorageButtonHeight});
    // Made before the button so that it is drawn behind it. At 220 * 1.3 = 286 it shows as a rim
    // 33 wide at the button's left and right.
    RectTransform& glow =
        AddUiChild(storageRect, "AddGlow", {kSideColumnWidth * 1.3f, kSideColumnWidth * 1.3f});
    Image& glowImage = AddPicture(glow, "kit/tap_ring", kSideColumnWidth * 1.3f);
    glowImage.color = {1.0f, 0.84f, 0.3f, 0.9f};
    KitButton storage =
        IconButton(storageRect, "StorageButton", kStorageIcon, "", {kSideColumnWidth, kStorageButtonHeight});

    auto& view = canvas.GetObject().AddComponent<UIViewBoard>();
    view.BoardTaskView = Handle<BoardTaskView>(&taskView);
    view.ItemInfoPanel = Handle<ItemInfoPanel>(&panel);
    view.ToHomeButton = home.button;
    view.ToHomeGroup = Handle<CanvasGroup>(&homeGroup);
    view.Attention = badge.root;
    // The screen and the task view hold handles to the same card.
    view.BonusTaskUI = taskView.BonusTaskUI;
    view.ShopButton = shop.rect;
    view.SafeArea = Handle<UISafeAreaRect>(&safeArea);
    view.RewardPlace = Handle<RectTransform>(&rewardPlace);
    // The whole button is kept and not just its click part, because the storage pop-up is built
    // from it and the drop target takes its rectangle.
    view.StorageButtonLook = storage;
    view.StorageGlow = Handle<RectTransform>(&glow);
    (void)theme;
    return view;
}

namespace {
// Null when the canvas or its view is not there, so callers have to test the result.
UIViewBoard* BoardScreenUnder(Object& uiRoot) {
    Object* canvas = uiRoot.FindChild("UIViewBoard");
    return canvas ? canvas->GetComponent<UIViewBoard>() : nullptr;
}
}  // namespace

void BuildBoardPopups(Object& uiRoot) {
    UIViewBoard* board = BoardScreenUnder(uiRoot);
    // Without a board screen or its glow there is nothing for the storage pop-up to drive, so it
    // is left out. The merge-chain view needs neither and is built in any case.
    if (board && board->StorageGlow)
        BuildUIViewStorage(uiRoot, board->StorageButtonLook, *board->StorageGlow);
    BuildUIViewMergeInfo(uiRoot);
}

void BuildStorageDropTarget(Object& uiRoot, StorageController& storage, Camera& boardCamera) {
    // With no board screen the spawn position stays as it was, and the drop target is still made.
    if (UIViewBoard* board = BoardScreenUnder(uiRoot)) storage.PieceSpawnPos = board->StorageButtonLook.rect;
    Scene& scene = uiRoot.GetScene();
    Object& target = scene.CreateObject("StorageDropTarget");
    target.layer = scene.GetApp().GetPhysics().NameToLayer(kMergeLayer);
    auto& tile = target.AddComponent<BackgroundTile>();
    // Row and column -1 keep the tile apart from the cells of the grid.
    tile.Row = -1;
    tile.Column = -1;
    target.AddComponent<StorageTile>();
    // A flat square of one world unit. The target is not positioned here; storage receives it
    // together with the board camera, which it needs to keep it under the button.
    target.AddComponent<BoxCollider>().size = {1, 1, 0};
    storage.DropTarget = Handle<Object>(&target);
    storage.BoardCamera = Handle<Camera>(&boardCamera);
}

}  // namespace nest
