/*
 * Builds the age-up pop-up's objects from top to bottom and hands them to a `UIViewLevelUp`. The
 * popup frame gives panel, title, close button and dimmer; the meter, rewards text and icon row
 * hang from the body's top edge, while two buttons and a text share one place at its bottom. The
 * view component comes last and receives handles to all of them. Which of them show is decided
 * later, by the view's `OnOpen`.
 */
#include "economy/levels/ui_view_level_up_layout.h"

#include <string>

#include "economy/levels/age_meter.h"
#include "economy/levels/age_meter_layout.h"
#include "economy/levels/ui_view_level_up.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/horizontal_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/photo/age_up_camera_position.h"
#include "home/photo/take_photo.h"

namespace nest {

namespace {

constexpr int kSortOrder = 50;
constexpr glm::vec2 kPanelSize{900, 1120};
// Must stay `UIViewLevelUp::kPuzzleIcon` + 1: the view uses icons 0 to 2 for rewards and 3 for the
// puzzle piece.
constexpr int kIcons = 4;
constexpr float kIconSide = 170;
// A distance, unlike the view's constant of the same name, which is in seconds.
constexpr float kIconGap = 24;
constexpr glm::vec2 kRewardsTextSize{780, 150};
constexpr glm::vec2 kButtonSize{520, 150};
constexpr glm::vec2 kComingSoonSize{760, 120};

}  // namespace

UIViewLevelUp& BuildUIViewLevelUp(Object& uiRoot, TakePhoto& photo) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewLevelUp", kSortOrder);
    PopupFrame frame = BuildPopup(canvas, {.title = Strings::Get("LEVEL_UP_TXT"), .size = kPanelSize});
    RectTransform& body = *frame.body;
    frame.close.root->SetName("LevelUpCloseButton");

    // The room's progress and the age, at the top.
    AgeMeter& meter = BuildAgeMeterDisplay(body);
    RectTransform& meterRect = *meter.GetObject().GetComponent<RectTransform>();
    // The anchor (0.5, 1) is the middle of the body's top edge, so a negative y moves down into
    // the panel. The items at the bottom anchor at y 0 and move up with a positive one.
    meterRect.anchorMin = meterRect.anchorMax = {0.5f, 1};
    meterRect.anchoredPosition = {0, -110};

    Handle<Text> rewardsText = BuildBodyText(body, Strings::Get("LEVEL_UP_REWARDS_TXT"), kRewardsTextSize);
    rewardsText->Rect().anchorMin = rewardsText->Rect().anchorMax = {0.5f, 1};
    rewardsText->Rect().anchoredPosition = {0, -300};

    // The rewards in a well: three pieces and the puzzle piece, centred on those that show.
    const float wellWidth = kIcons * kIconSide + (kIcons + 1) * kIconGap;
    // Room for all icons with a gap around each: 4 * 170 + 5 * 24 = 800 wide and 170 + 2 * 24 =
    // 218 high, which fits the panel's width of 900.
    RectTransform& well = AddUiChild(body, "Rewards", {wellWidth, kIconSide + 2 * kIconGap});
    well.anchorMin = well.anchorMax = {0.5f, 1};
    well.anchoredPosition = {0, -500};
    AddShape(well, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);
    // The row keeps the icons that show together in the middle.
    RectTransform& row = AddStretchedChild(well, "Icons");
    // Hidden icons take no room in the row. With two showing, it fills 2 * 170 + 24 = 364 and is
    // centred in the well's 800.
    auto& layout = row.GetObject().AddComponent<HorizontalLayout>();
    layout.spacing = kIconGap;
    layout.childAlignment = LayoutGroup::Alignment::MiddleCenter;
    // The layout only positions the slots; they keep the square size given below.
    layout.controlChildWidth = layout.controlChildHeight = false;
    std::vector<Handle<Image>> icons;
    icons.reserve(kIcons);
    for (int k = 0; k < kIcons; ++k) {
        RectTransform& slot = AddUiChild(row, "RewardIcon" + std::to_string(k), {kIconSide, kIconSide});
        Image& image = slot.GetObject().AddComponent<Image>();
        // Piece pictures of other proportions fit inside the square without being stretched.
        image.preserveAspect = true;
        // The icons are only looked at, so they take no touches.
        image.raycastTarget = false;
        // The order matters: the index here is the index of the reward shown.
        icons.push_back(Handle<Image>(&image));
    }

    // This button, the incomplete one and the coming-soon text lie on top of each other; the view
    // shows one at a time.
    KitButton levelUp = BuildButton(
        body, {.style = ButtonStyle::Green, .label = Strings::Get("AGE_UP_BUTTON"), .size = kButtonSize});
    levelUp.root->SetName("LevelUpButton");
    levelUp.rect->anchorMin = levelUp.rect->anchorMax = {0.5f, 0};
    levelUp.rect->anchoredPosition = {0, 130};
    KitButton incomplete = BuildButton(
        body, {.style = ButtonStyle::Cream, .label = Strings::Get("KEEP_RENOVATING"), .size = kButtonSize});
    incomplete.root->SetName("IncompleteButton");
    incomplete.rect->anchorMin = incomplete.rect->anchorMax = {0.5f, 0};
    incomplete.rect->anchoredPosition = {0, 130};

    Handle<Text> comingSoon = BuildBodyText(body, Strings::Get("COMING_SOON"), kComingSoonSize);
    comingSoon->Rect().anchorMin = comingSoon->Rect().anchorMax = {0.5f, 0};
    comingSoon->Rect().anchoredPosition = {0, 130};

    // The view sits on the canvas object, above the panel, so shrinking `Window` to zero leaves
    // the view's own transform alone, from which the flying icons start.
    auto& view = canvas.GetObject().AddComponent<UIViewLevelUp>();
    view.Frame = frame;
    view.CloseButton = frame.close.button;
    view.AgeMeter = meter;
    view.Scrim = frame.dim;
    view.Window = frame.panel;
    view.LevelUpButton = levelUp.button;
    // The whole object rather than its button, since the view switches it on and off.
    view.IncompleteButton = incomplete.root;
    view.RewardIcons = std::move(icons);
    // The popup's title doubles as the age-up text, so the title given at the build lasts only
    // until `OnOpen` sets another.
    view.AgeUpText = frame.title;
    view.ComingSoonText = comingSoon->GetObject();
    view.RewardsText = rewardsText;
    view.takePhoto = photo;
    // Empty when the camera's object has no such component; the sequence then takes the picture
    // without placing the camera.
    view.camPosSet = photo.GetObject().GetComponent<AgeUpCameraPosition>();
    return view;
}

}  // namespace nest
