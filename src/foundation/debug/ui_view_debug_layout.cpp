/*
 * Builds the testers' screen from kit parts and hands its controls to `UIViewDebug`, which does
 * the work. The password panel and the unlocked panel share one canvas, and the room list lies
 * over the second. The invisible button and the debug hand's parent get canvases of their own, as
 * they need other sort orders and serve while the screen is closed. Positions are worked out from
 * the top edge down, each centre lying half a height below its own top, so changing one height
 * moves what follows.
 */
#include "foundation/debug/ui_view_debug_layout.h"

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "foundation/debug/debug_hand_controller.h"
#include "foundation/debug/debug_level_select.h"
#include "foundation/debug/request_tester.h"
#include "foundation/debug/ui_view_debug.h"
#include "foundation/kit/card.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/tutorial_pointer.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"

namespace nest {

namespace {

// Over every pop-up and the flying icons (80), under the purchase spinner (90).
constexpr int kSortOrder = 85;
// Under the home and board screens (10), so that any control of theirs takes a tap before it does.
constexpr int kButtonSortOrder = 9;
// Over the loading iris (1000): the hand shows in every frame of a recording.
constexpr int kSharedSortOrder = 1100;
constexpr glm::vec2 kDebugButtonSize{160, 160};

constexpr glm::vec2 kPasswordPanel{820, 450};
constexpr glm::vec2 kHintSize{724, 70};
constexpr glm::vec2 kFieldSize{660, 130};
// The field's top edge, measured from the body's top: the hint takes the first 70, which leaves a
// gap of 40.
constexpr float kFieldY = -110;
constexpr float kFieldPadding = 28;
constexpr float kLockIcon = 72;

// The content comes to 1634 in height (see `listHeight`), which leaves 144 for the title and the
// frame. Another row of cheats would need 118 more.
constexpr glm::vec2 kProtectedPanel{1000, 1778};
constexpr float kInfoLine = 52;
// Two lines of 52, as the view writes the time and the reset time on separate lines.
constexpr float kTimeHeight = 104;
// Room for three lines of 52.
constexpr float kABHeight = 156;
constexpr float kInfoPadding = 14;
constexpr float kSectionGap = 24;
constexpr glm::vec2 kCheatButton{440, 104};
constexpr glm::vec2 kCheatGap{24, 14};
constexpr int kCheatColumns = 2;
// Nine rows of two give 18 places for the 17 cheats, so one more fits. Beyond that this count must
// grow, because the grid's height and the position of the clock switch are worked out from it.
constexpr int kCheatRows = 9;

// What the cheat buttons give.
constexpr int kCoins = 1000;
constexpr int kGems = 100;
constexpr int kEnergy = 100;

constexpr glm::vec2 kRoomButton{440, 100};
constexpr glm::vec2 kRoomGap{24, 14};
constexpr int kRoomColumns = 2;
constexpr int kRoomRows = 8;  // room for sixteen
constexpr float kRoomListTop = 30;

constexpr const char* kStarIcon = "kit/star";
constexpr const char* kGemIcon = "kit/gem";
constexpr const char* kEnergyIcon = "kit/energy";
constexpr const char* kLockSprite = "kit/lock";

/// One cheat: its button's look and what a tap does.
struct Cheat {
    // Names the button's object and, unlike the translated labels, does not go through `Strings`.
    const char* name;
    ButtonStyle style;
    // Owns its text, since amounts such as "+1000" are put together at run time.
    std::string label;
    const char* icon;
    // Takes the view as an argument, so the table can be made without one.
    std::function<void(UIViewDebug&)> action;
};

// The order here is the order in the grid. With two columns, the first three rows pair each grant
// with its zeroing, and an entry put in among them would split the pairs. Labels are looked up
// during this call, so the buttons keep the wording they were built with.
std::vector<Cheat> Cheats() {
    const auto label = [](const char* key) { return Strings::Get(key); };
    return {
        {"DebugAddCoins", ButtonStyle::Green, "+" + std::to_string(kCoins), kStarIcon,
         [](UIViewDebug& v) { v.AddCoins(kCoins); }},
        {"DebugZeroCoins", ButtonStyle::Cream, label("DEBUG_ZERO"), kStarIcon,
         [](UIViewDebug& v) { v.ZeroCoins(); }},
        {"DebugAddGems", ButtonStyle::Purple, "+" + std::to_string(kGems), kGemIcon,
         [](UIViewDebug& v) { v.AddGems(kGems); }},
        {"DebugZeroGems", ButtonStyle::Cream, label("DEBUG_ZERO"), kGemIcon,
         [](UIViewDebug& v) { v.ZeroGems(); }},
        {"DebugAddEnergy", ButtonStyle::Green, "+" + std::to_string(kEnergy), kEnergyIcon,
         [](UIViewDebug& v) { v.AddEnergy(kEnergy); }},
        {"DebugZeroEnergy", ButtonStyle::Cream, label("DEBUG_ZERO"), kEnergyIcon,
         [](UIViewDebug& v) { v.ZeroEnergy(); }},
        {"DebugTaskItems", ButtonStyle::Green, label("DEBUG_TASK_ITEMS"), "emoji:1F4E6",
         [](UIViewDebug& v) { v.GiveTaskItems(); }},
        {"DebugFinishTasks", ButtonStyle::Green, label("DEBUG_FINISH_TASKS"), "emoji:2705",
         [](UIViewDebug& v) {
             if (v.Tester) v.Tester->RunTaskCheck();
             UIViewDebug::Close();  // to watch the cards go
         }},
        {"DebugLevelUp", ButtonStyle::Green, label("DEBUG_LEVEL_UP"), "emoji:1F382",
         [](UIViewDebug& v) { v.FoceLevelUp(); }},
        {"DebugRooms", ButtonStyle::Green, label("DEBUG_ROOMS"), "emoji:1F3E0",
         [](UIViewDebug& v) {
             // The list opens inside the unlocked panel, so the screen stays open here.
             if (v.LevelSelect) v.LevelSelect->Show();
         }},
        {"DebugPuzzlePiece", ButtonStyle::Green, label("DEBUG_PUZZLE_PIECE"), "emoji:1F9E9",
         [](UIViewDebug& v) { v.AddPuzzlePiece(); }},
        {"DebugVacationGoals", ButtonStyle::Green, label("DEBUG_VACATION_GOALS"), "emoji:1F3D6",
         [](UIViewDebug& v) { v.FillVacationTasks(); }},
        {"DebugPiggyBank", ButtonStyle::Green, label("DEBUG_PIGGY_BANK"), "store/piggy_bank",
         [](UIViewDebug& v) { v.AddPiggyBankGems(); }},
        {"DebugRemoveAds", ButtonStyle::Cream, label("DEBUG_REMOVE_ADS"), "emoji:1F6AB",
         [](UIViewDebug& v) { v.RemoveAds(); }},
        {"DebugAdNetworks", ButtonStyle::Cream, label("DEBUG_AD_NETWORKS"), "emoji:1F4FA",
         [](UIViewDebug& v) { v.ShowMediationDebugger(); }},
        {"DebugPush", ButtonStyle::Cream, label("DEBUG_PUSH"), "emoji:1F514",
         [](UIViewDebug& v) { v.SendPush(); }},
        {"DebugHand", ButtonStyle::Cream, label("DEBUG_HAND"), "emoji:1F446",
         [](UIViewDebug& v) { v.ToggleDebugHand(); }},
    };
}

/// A caption across the info well, `height` tall, its top `y` below the well's top.
Handle<Text> InfoLine(RectTransform& well, float width, float y, float height) {
    // Made empty, as the view writes the text later. With `y` at 14 and a height of 52, the centre
    // lands 40 below the well's top.
    Handle<Text> text = BuildCaption(well, "", {width, height});
    text->Rect().anchorMin = text->Rect().anchorMax = {0.5f, 1};
    text->Rect().anchoredPosition = {0, -y - height * 0.5f};
    return text;
}

/// The small panel that asks for the password: a hint and a field that shows what is typed masked.
void BuildPasswordPanel(RectTransform& canvas, UIViewDebug& view) {
    const Theme& theme = Theme::Get(canvas.GetApp());
    PopupFrame frame = BuildPopup(canvas, {.title = Strings::Get("DEBUG_TITLE"), .size = kPasswordPanel});
    frame.root->SetName("DebugPassword");
    frame.close.root->SetName("DebugPasswordClose");

    Handle<Text> hint = BuildBodyText(*frame.body, Strings::Get("DEBUG_PASSWORD_HINT"), kHintSize);
    hint->Rect().anchorMin = hint->Rect().anchorMax = {0.5f, 1};
    hint->Rect().anchoredPosition = {0, -kHintSize.y * 0.5f};

    RectTransform& well = AddUiChild(*frame.body, "DebugPasswordField", kFieldSize);
    well.anchorMin = well.anchorMax = {0.5f, 1};
    // The centre is at -110 - 65 = -175, so the field spans 110 to 240 below the body's top.
    well.anchoredPosition = {0, kFieldY - kFieldSize.y * 0.5f};
    // The well takes the tap that gives the field the keyboard.
    AddShape(well, theme.colors.white, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.cocoa)
        .raycastTarget = true;
    RectTransform& lock = AddUiChild(well, "Lock", {kLockIcon, kLockIcon});
    lock.anchorMin = lock.anchorMax = {0, 0.5f};
    lock.anchoredPosition = {kFieldPadding + kLockIcon * 0.5f, 0};
    AddPicture(lock, kLockSprite, kLockIcon);

    // One padding on each side of the icon: 28 + 72 + 28 = 128. The placeholder and the mask use
    // the same insets, so the bullets start where the placeholder stood.
    const float textLeft = kFieldPadding * 2 + kLockIcon;
    RectTransform& placeholderRect = AddStretchedChild(well, "Placeholder", {textLeft, 0, kFieldPadding, 0});
    Text& placeholder =
        AddLabel(placeholderRect, Strings::Get("DEBUG_PASSWORD"), theme.fonts.body, theme.colors.cocoaSoft);
    placeholder.horizontal = HorizontalAlign::Left;
    RectTransform& maskRect = AddStretchedChild(well, "Mask", {textLeft, 0, kFieldPadding, 0});
    Text& mask = AddLabel(maskRect, "", theme.fonts.title, theme.colors.cocoa);
    mask.horizontal = HorizontalAlign::Left;
    // The bullets stay on one line, however many characters are typed.
    mask.wrap = false;

    // No text of its own: what is typed shows only through the mask.
    auto& field = well.GetObject().AddComponent<TextField>();
    field.placeholder = placeholder;

    // The view's `Init` hides this frame and adds its listeners to the field and the close button,
    // so the handles must be in place before it runs.
    view.PasswordFrame = frame;
    view.PasswordInput = field;
    view.PasswordMask = mask;
    view.PasswordCloseButton = frame.close.button;
}

/// The rooms to jump to, over the whole unlocked panel until one is chosen or the list is left.
DebugLevelSelect& BuildRoomList(RectTransform& body, glm::vec2 size) {
    Card card = BuildCard(body, size, Strings::Get("DEBUG_ROOMS_TITLE"));
    card.root->SetName("DebugRoomList");
    card.rect->anchorMin = card.rect->anchorMax = {0.5f, 1};
    card.rect->anchoredPosition = {0, -size.y * 0.5f};

    const int rows = kRoomRows;
    // Sized for the full grid: 2 × 440 + 24 = 904 wide and 8 × 100 + 7 × 14 = 898 high, with one
    // gap fewer than there are cells.
    RectTransform& list = AddUiChild(*card.body, "Rooms",
                                     {kRoomColumns * kRoomButton.x + (kRoomColumns - 1) * kRoomGap.x,
                                      rows * kRoomButton.y + (rows - 1) * kRoomGap.y});
    list.anchorMin = list.anchorMax = {0.5f, 1};
    list.anchoredPosition = {0, -kRoomListTop - list.sizeDelta.y * 0.5f};
    auto& grid = list.GetObject().AddComponent<GridLayout>();
    grid.cellSize = kRoomButton;
    grid.spacing = kRoomGap;
    grid.constraint = GridLayout::Constraint::FixedColumnCount;
    // The columns are fixed and the rows follow from the number of rooms. Sixteen fill the eight
    // rows exactly; a seventeenth would start a ninth row, past the height worked out above.
    grid.constraintCount = kRoomColumns;
    grid.childAlignment = LayoutGroup::Alignment::UpperCenter;

    // Sits on the card's own object, so `Show` and the back button open and close the list through
    // that one object's active state.
    auto& select = card.root->AddComponent<DebugLevelSelect>();
    select.ButtonParent = list;
    select.LevelButton = [](RectTransform& parent) {
        // The blank label is only a start: `DebugLevelSelect::Show` replaces it with the room's
        // own text.
        return BuildButton(parent, {.style = ButtonStyle::Green, .label = " ", .size = kRoomButton});
    };

    KitButton back = BuildButton(
        *card.body, {.style = ButtonStyle::Cream, .label = Strings::Get("DEBUG_BACK"), .size = kCheatButton});
    back.root->SetName("DebugRoomsBack");
    back.rect->anchorMin = back.rect->anchorMax = {0.5f, 0};
    back.rect->anchoredPosition = {0, kCheatButton.y * 0.5f + kSectionGap};
    // The tap comes long after the local `card` is gone, so the listener keeps a handle and tests
    // it before use.
    Handle<Object> root = card.root;
    back.button->OnClick.Add(select, [root] {
        if (root) root->SetActive(false);
    });
    // Hidden until `Show` is called, which is also when the room buttons are made.
    card.root->SetActive(false);
    return select;
}

/// The unlocked panel: the diagnostics in a well at the top, the cheats below them.
void BuildProtectedPanel(RectTransform& canvas, UIViewDebug& view) {
    const Theme& theme = Theme::Get(canvas.GetApp());
    PopupFrame frame = BuildPopup(canvas, {.title = Strings::Get("DEBUG_TITLE"), .size = kProtectedPanel});
    frame.root->SetName("DebugProtected");
    frame.close.root->SetName("DebugCloseButton");
    RectTransform& body = *frame.body;
    const float width = kProtectedPanel.x - 2 * theme.panel.padding;

    // 14 + 3 × 52 + 104 + 156 + 14 = 444: one line each for the version, the resolution and the
    // user id, then the taller time and AB texts, with a padding at both ends.
    const float lines = kInfoPadding + 3 * kInfoLine + kTimeHeight + kABHeight + kInfoPadding;
    RectTransform& well = AddUiChild(body, "Info", {width, lines});
    well.anchorMin = well.anchorMax = {0.5f, 1};
    well.anchoredPosition = {0, -lines * 0.5f};
    AddShape(well, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);
    const float textWidth = width - 2 * kInfoPadding;
    float y = kInfoPadding;
    view.GameVersionText = InfoLine(well, textWidth, y, kInfoLine);
    // Each step adds the height of the line above, not its own. The tops come to 14, 66, 118, 170
    // and 274, and the last text ends at 430, one padding short of the well's 444.
    view.UserIdText = InfoLine(well, textWidth, y += kInfoLine, kInfoLine);
    view.ResText = InfoLine(well, textWidth, y += kInfoLine, kInfoLine);
    view.TimeText = InfoLine(well, textWidth, y += kInfoLine, kTimeHeight);
    view.ABText = InfoLine(well, textWidth, y += kTimeHeight, kABHeight);

    // 9 × 104 + 8 × 14 = 1048.
    const float gridHeight = kCheatRows * kCheatButton.y + (kCheatRows - 1) * kCheatGap.y;
    RectTransform& cheats = AddUiChild(
        body, "Cheats", {kCheatColumns * kCheatButton.x + (kCheatColumns - 1) * kCheatGap.x, gridHeight});
    cheats.anchorMin = cheats.anchorMax = {0.5f, 1};
    // The well, a gap and half the grid: -444 - 24 - 524 = -992.
    cheats.anchoredPosition = {0, -lines - kSectionGap - gridHeight * 0.5f};
    auto& grid = cheats.GetObject().AddComponent<GridLayout>();
    grid.cellSize = kCheatButton;
    grid.spacing = kCheatGap;
    grid.constraint = GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = kCheatColumns;
    grid.childAlignment = LayoutGroup::Alignment::UpperCenter;
    for (Cheat& cheat : Cheats()) {
        KitButton button = BuildButton(
            cheats, {.style = cheat.style, .label = cheat.label, .icon = cheat.icon, .size = kCheatButton});
        button.root->SetName(cheat.name);
        // The action is moved out of the table, which is gone after the loop, so the listener
        // holds a function of its own.
        button.button->OnClick.Add(view, [&view, action = std::move(cheat.action)] { action(view); });
    }

    // The local-clock switch under them, across the whole width: its label is the longest.
    const glm::vec2 wide{width, kCheatButton.y};
    // The wording is only a start, as the view's `OnOpen` picks the right one. The label's handle
    // is kept below because `ToggleLocalTime` both reads and changes it.
    KitButton localTime = BuildButton(
        body, {.style = ButtonStyle::Cream, .label = UIViewDebug::kDisableLocalTime, .size = wide});
    localTime.root->SetName("DebugLocalTime");
    localTime.rect->anchorMin = localTime.rect->anchorMax = {0.5f, 1};
    localTime.rect->anchoredPosition = {0, -lines - kSectionGap - gridHeight - kCheatGap.y - wide.y * 0.5f};
    localTime.button->OnClick.Add(view, [&view] { view.ToggleLocalTime(); });
    view.LocalTimeText = localTime.label;

    // 444 + 24 + 1048 + 14 + 104 = 1634, down to the lower edge of the clock switch, so the room
    // list covers everything built above. A row added to the panel has to be added here as well.
    const float listHeight = lines + kSectionGap + gridHeight + kCheatGap.y + wide.y;
    view.LevelSelect = BuildRoomList(body, {width, listHeight});
    view.ProtectedFrame = frame;
    view.ProtectedView = frame.root;
    view.CloseButton = frame.close.button;
}

/// The template of the debug hand: the tutorial's pointing hand, its fingertip on the pointer.
Template DebugHandTemplate() {
    // Captures nothing: the theme is taken from the object being built, so the template does not
    // hold on to the canvas or the view.
    return Template("DebugHand", [](Object& root) {
        const Theme& theme = Theme::Get(root.GetScene().GetApp());
        auto& rect = root.AddComponent<RectTransform>();
        // `DebugHandController` writes the pointer's canvas position straight into
        // `anchoredPosition`, which counts from this corner. Another anchor would shift the hand
        // away from the pointer.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.sizeDelta = glm::vec2(theme.widgets.ringSize);
        BuildPointer(rect);
        root.AddComponent<DebugHandController>();
    });
}

}  // namespace

UIViewDebug& BuildUIViewDebug(Object& uiRoot) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewDebug", kSortOrder);
    // The view has to exist before the panels, which write their handles into it and add listeners
    // that refer to it.
    auto& view = canvas.GetObject().AddComponent<UIViewDebug>();
    // On the screen's own object, which stays active while the screen is closed, so that a run
    // goes on after it closes.
    view.Tester = canvas.GetObject().AddComponent<RequestTester>();
    BuildProtectedPanel(canvas, view);
    BuildPasswordPanel(canvas, view);

    // Where a tester knows to look and a player finds nothing to tap: the home screen's lower-left
    // corner, left of the board button.
    RectTransform& buttonCanvas = AddScreenCanvas(uiRoot, "DebugButtonCanvas", kButtonSortOrder, true);
    RectTransform& hidden = AddUiChild(buttonCanvas, "DebugButton", kDebugButtonSize);
    hidden.anchorMin = hidden.anchorMax = {0, 0};
    // Half its size puts the square's lower-left corner on the canvas's own: its centre is at 80,
    // 80 and it covers 0 to 160 both ways.
    hidden.anchoredPosition = kDebugButtonSize * 0.5f;
    // The alpha is 0 as well, so the image fills the button's area without showing.
    hidden.GetObject().AddComponent<Image>().color = glm::vec4(0.0f);
    view.DebugButton = hidden.GetObject().AddComponent<Button>();

    // Left empty here. `ToggleDebugHand` looks this canvas up by name, so both places must use the
    // same constant.
    AddScreenCanvas(uiRoot, UIViewDebug::kSharedCanvas, kSharedSortOrder, true);
    view.DebugHand = DebugHandTemplate();
    return view;
}

}  // namespace nest
