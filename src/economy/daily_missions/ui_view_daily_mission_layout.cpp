/*
 * Builds the missions pop-up and its banners in code and hands the parts to the components that
 * drive them. `BuildUIViewDailyMission` puts the panel, countdown, meter and six rows on one
 * canvas, then adds the view there and stores handles in it. `BuildBanners` places two hidden
 * strips on a second canvas under the UI root, so they can show while the pop-up is closed.
 * Positions are sums of the constants below and refer to an element's centre unless a pivot is
 * set, so after changing a size, check its neighbours for overlap.
 */
#include "economy/daily_missions/ui_view_daily_mission_layout.h"

#include <string>

#include "economy/daily_missions/daily_mission_meter.h"
#include "economy/daily_missions/mission_complete_ui.h"
#include "economy/daily_missions/mission_milestone_ui.h"
#include "economy/daily_missions/mission_ui.h"
#include "economy/daily_missions/ui_view_daily_mission.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/countdown_label.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/popup_frame.h"
#include "foundation/kit/progress_bar.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"

namespace nest {

namespace {

constexpr int kSortOrder = 52;
/// Over the top bar and the pop-ups, under the flying coins.
constexpr int kBannerSortOrder = 75;
constexpr glm::vec2 kPanelSize{960, 1560};
constexpr glm::vec2 kTimerSize{640, 70};
constexpr float kTimerY = -45;
// With a height of 96 the meter reaches down to -248, and the first row begins at -257, so there
// are only 9 units between them.
constexpr float kMeterY = -200;
constexpr float kMeterWidth = 720;
constexpr float kMilestoneIcon = 96;
constexpr float kMilestoneCheck = 56;
/// Where each milestone sits along the meter: at 2, 3, 5 and 6 of the six missions.
constexpr std::array<float, 4> kMilestoneAt{2.0f / 6, 3.0f / 6, 5.0f / 6, 1.0f};
// The centre of row 0, measured from the top of the body. Each further row lies 190 lower (176
// plus the gap of 14), which puts the sixth at -1295 with its lower edge at -1383; the panel has
// to be tall enough for that.
constexpr float kFirstRowY = -345;
constexpr glm::vec2 kRowSize{880, 176};
constexpr float kRowGap = 14;
constexpr float kRowPadding = 24;
constexpr float kRowIcon = 112;
constexpr glm::vec2 kRowTitle{390, 70};
constexpr glm::vec2 kRowNumber{130, 56};
constexpr glm::vec2 kRowButton{190, 110};
constexpr float kPresentIcon = 80;
constexpr float kDoneIcon = 96;
constexpr const char* kPresentSprite = "emoji:1F381";
constexpr const char* kCheckSprite = "kit/check";
constexpr const char* kCoinSprite = "kit/coin";
constexpr glm::vec2 kBannerSize{900, 170};
constexpr float kBannerIcon = 120;
constexpr glm::vec2 kBannerText{520, 80};
constexpr float kBannerMark = 80;

Text& LeftText(Handle<Text> text) {
    text->horizontal = HorizontalAlign::Left;
    return *text;
}

// Lays out one row in slot `index`, counted from the top. Icon and texts are placed from the row's
// left edge, and button, present and check mark from its right edge, so a change of row width
// alters only the room between the two groups.
Handle<MissionUI> BuildRow(RectTransform& parent, int index, bool video) {
    const Theme& theme = Theme::Get(parent.GetApp());
    RectTransform& row =
        AddUiChild(parent, video ? "VideoMission" : "Mission" + std::to_string(index), kRowSize);
    row.anchorMin = row.anchorMax = {0.5f, 1};
    row.anchoredPosition = {0, kFirstRowY - static_cast<float>(index) * (kRowSize.y + kRowGap)};
    AddShape(row, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
             theme.colors.creamLine);
    auto& group = row.GetObject().AddComponent<CanvasGroup>();

    RectTransform& iconRect = AddUiChild(row, "Icon", {kRowIcon, kRowIcon});
    iconRect.anchorMin = iconRect.anchorMax = {0, 0.5f};
    iconRect.anchoredPosition = {kRowPadding + kRowIcon * 0.5f, 0};
    // The coin is only a starting picture; `Refresh` passes the mission's own icon to
    // `MissionUI::Setup`.
    Image& icon = AddPicture(iconRect, kCoinSprite, kRowIcon);

    // Icon width plus a padding on either side: 24 + 112 + 24 = 160. The title therefore covers
    // 160 to 550.
    const float textLeft = kRowPadding * 2 + kRowIcon;
    Handle<Text> title = BuildBodyText(row, "", kRowTitle);
    LeftText(title);
    title->Rect().anchorMin = title->Rect().anchorMax = {0, 0.5f};
    title->Rect().anchoredPosition = {textLeft + kRowTitle.x * 0.5f, 32};

    // Right-aligned in a box from 160 to 290, while the target is left-aligned from 300. The two
    // numbers thus stay together however many digits the count has.
    Handle<Text> progress = BuildBodyText(row, "0", kRowNumber);
    progress->horizontal = HorizontalAlign::Right;
    progress->Rect().anchorMin = progress->Rect().anchorMax = {0, 0.5f};
    progress->Rect().anchoredPosition = {textLeft + kRowNumber.x * 0.5f, -36};
    Handle<Text> target = BuildCaption(row, "/ 0", kRowNumber);
    LeftText(target);
    target->Rect().anchorMin = target->Rect().anchorMax = {0, 0.5f};
    target->Rect().anchoredPosition = {textLeft + kRowNumber.x * 1.5f + 10, -36};
    // Takes the same place as the count, so it starts hidden; both showing at once would overlap.
    Handle<Text> other = BuildBodyText(row, "", kRowNumber);
    LeftText(other);
    other->Rect().anchorMin = other->Rect().anchorMax = {0, 0.5f};
    other->Rect().anchoredPosition = {textLeft + kRowNumber.x * 0.5f, -36};
    other->GetObject().SetActive(false);

    KitButton button = BuildButton(row, {.style = video ? ButtonStyle::Blue : ButtonStyle::Green,
                                         .label = Strings::Get(video ? "MISSION_WATCH" : "MISSION_GO"),
                                         .size = kRowButton});
    button.root->SetName(video ? "MissionVideoButton" : "MissionGoButton" + std::to_string(index));
    button.rect->anchorMin = button.rect->anchorMax = {1, 0.5f};
    button.rect->anchoredPosition = {-kRowPadding - kRowButton.x * 0.5f, 0};

    // The button covers 24 to 214 from the right edge, and another padding puts the present at 238
    // to 318. In a row 880 wide it begins at 562, just clear of the title's end at 550.
    RectTransform& present = AddUiChild(row, "Present", {kPresentIcon, kPresentIcon});
    present.anchorMin = present.anchorMax = {1, 0.5f};
    present.anchoredPosition = {-kRowPadding * 2 - kRowButton.x - kPresentIcon * 0.5f, 0};
    AddPicture(present, kPresentSprite, kPresentIcon);

    // Centred on the same point as the button, so it starts hidden and is meant to take the
    // button's place.
    RectTransform& done = AddUiChild(row, "Done", {kDoneIcon, kDoneIcon});
    done.anchorMin = done.anchorMax = {1, 0.5f};
    done.anchoredPosition = {-kRowPadding - kRowButton.x * 0.5f, 0};
    AddPicture(done, kCheckSprite, kDoneIcon);
    done.GetObject().SetActive(false);

    auto& mission = row.GetObject().AddComponent<MissionUI>();
    mission._title = title;
    mission._progress = progress;
    mission._target = target;
    mission._otherText = other;
    mission._icon = Handle<Image>(&icon);
    mission._button = button.button;
    mission._RVButton = video;
    mission._complete = done.GetObject();
    mission._presentIcon = present.GetObject();
    mission._group = Handle<CanvasGroup>(&group);
    return Handle<MissionUI>(&mission);
}

DailyMissionMeter& BuildMeter(RectTransform& parent) {
    RectTransform& holder = AddUiChild(parent, "Meter", {kMeterWidth, kMilestoneIcon});
    holder.anchorMin = holder.anchorMax = {0.5f, 1};
    holder.anchoredPosition = {0, kMeterY};
    auto& meter = holder.GetObject().AddComponent<DailyMissionMeter>();
    meter._fillBar = BuildProgressBar(holder, kMeterWidth, 0, "");
    // Object names count from 1 and `_rewards` from 0, so "Milestone1" is entry 0. `_rewards`
    // needs a slot for each entry of `kMilestoneAt`.
    for (std::size_t num = 0; num < kMilestoneAt.size(); ++num) {
        RectTransform& spot =
            AddUiChild(holder, "Milestone" + std::to_string(num + 1), {kMilestoneIcon, kMilestoneIcon});
        // Subtracting a half turns a share of the bar into an offset from its centre: 2/6 gives
        // -120, 3/6 gives 0, 5/6 gives 240 and 1 gives 360, the right end.
        spot.anchoredPosition = {(kMilestoneAt[num] - 0.5f) * kMeterWidth, 0};
        Image& image = AddPicture(spot, kCoinSprite, kMilestoneIcon);
        // The check mark is the picture's first child.
        RectTransform& check = AddUiChild(spot, "Check", {kMilestoneCheck, kMilestoneCheck});
        check.anchorMin = check.anchorMax = {1, 0};
        AddPicture(check, kCheckSprite, kMilestoneCheck);
        check.GetObject().SetActive(false);
        meter._rewards[num] = Handle<Image>(&image);
    }
    return meter;
}

/// A banner strip hidden above the top edge, its top at `MissionCompleteUI::kHiddenHeight`.
RectTransform& BuildBannerStrip(RectTransform& parent, const char* name) {
    const Theme& theme = Theme::Get(parent.GetApp());
    RectTransform& strip = AddUiChild(parent, name, kBannerSize);
    strip.anchorMin = strip.anchorMax = {0.5f, 1};
    // With anchor and pivot both at the top, the position is the height of the strip's top edge
    // over the canvas's top. The strip hangs 170 down from there, so a hidden height below 170
    // would leave part of it on screen.
    strip.pivot = {0.5f, 1};
    strip.anchoredPosition = {0, MissionCompleteUI::kHiddenHeight};
    AddRaisedShape(strip, Lift::Panel, theme.colors.cream, theme.widgets.cornerRadius,
                   theme.widgets.lineWidth, theme.colors.cocoa);
    auto& group = strip.GetObject().AddComponent<CanvasGroup>();
    // A strip lies over every screen, so it must let touches through to whatever is beneath it.
    group.blocksRaycasts = false;
    group.interactable = false;
    group.alpha = 0;
    return strip;
}

// `x` runs from `anchor` to the picture's centre, so it is positive from the left edge and
// negative from the right. Callers that need the `Image` fetch it from the returned rectangle's
// object.
RectTransform& AddSidePicture(RectTransform& parent, const char* name, const char* sprite, float size,
                              float x, glm::vec2 anchor) {
    RectTransform& rect = AddUiChild(parent, name, {size, size});
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = {x, 0};
    AddPicture(rect, sprite, size);
    return rect;
}

void BuildBanners(Object& uiRoot, UIViewDailyMission& view) {
    // On the canvas itself, not its safe area, so that a hidden banner is wholly above the screen.
    RectTransform& safe = AddScreenCanvas(uiRoot, "MissionBanners", kBannerSortOrder, true);

    RectTransform& mission = BuildBannerStrip(safe, "MissionComplete");
    RectTransform& icon = AddSidePicture(mission, "Icon", kCoinSprite, kBannerIcon,
                                         kRowPadding + kBannerIcon * 0.5f, {0, 0.5f});
    Handle<Text> text = BuildBodyText(mission, "", kBannerText);
    // Covers -280 to 240 about the strip's centre. The icon ends at -306 and the check mark begins
    // at 242, so a wider text would run into the mark.
    text->Rect().anchoredPosition = {-20, 0};
    RectTransform& check = AddSidePicture(mission, "Check", kCheckSprite, kBannerMark,
                                          -kRowPadding * 2 - kBannerMark * 1.5f, {1, 0.5f});
    RectTransform& coin = AddSidePicture(mission, "Coin", kCoinSprite, kBannerMark,
                                         -kRowPadding - kBannerMark * 0.5f, {1, 0.5f});
    auto& complete = mission.GetObject().AddComponent<MissionCompleteUI>();
    complete._missionText = text;
    complete._missionIcon = Handle<Image>(icon.GetObject().GetComponent<Image>());
    // The same coin picture serves as `_rewardIcon` and as `_coinIcon`.
    complete._rewardIcon = coin;
    complete._complete = mission;
    complete._shown = Handle<CanvasGroup>(mission.GetObject().GetComponent<CanvasGroup>());
    complete._check = check;
    complete._coinIcon = coin;

    RectTransform& milestone = BuildBannerStrip(safe, "MilestoneComplete");
    Handle<Text> caption = BuildBodyText(milestone, Strings::Get("MISSION_MILESTONE"), kBannerText);
    // Moved further left than the mission text, because the reward picture is larger: the caption
    // ends at 160 and the picture begins at 162.
    caption->Rect().anchoredPosition = {-100, 0};
    RectTransform& reward = AddSidePicture(milestone, "Reward", kCoinSprite, kBannerIcon,
                                           -kRowPadding * 2 - kBannerIcon * 1.5f, {1, 0.5f});
    Handle<Text> total = BuildBodyText(milestone, "x1", {kBannerIcon, kBannerIcon});
    total->Rect().anchorMin = total->Rect().anchorMax = {1, 0.5f};
    total->Rect().anchoredPosition = {-kRowPadding - kBannerIcon * 0.5f, 0};
    auto& milestoneUI = milestone.GetObject().AddComponent<MissionMilestoneUI>();
    milestoneUI._completeBar = milestone;
    milestoneUI._shown = Handle<CanvasGroup>(milestone.GetObject().GetComponent<CanvasGroup>());
    milestoneUI._rewardIcon = Handle<Image>(reward.GetObject().GetComponent<Image>());
    milestoneUI._rewardTotal = total;

    view._missionCompleteUI = Handle<MissionCompleteUI>(&complete);
    view._milestoneCompleteUI = Handle<MissionMilestoneUI>(&milestoneUI);
}

}  // namespace

UIViewDailyMission& BuildUIViewDailyMission(Object& uiRoot, Text* buttonTimer) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewDailyMission", kSortOrder);
    PopupFrame frame =
        BuildPopup(canvas, {.title = Strings::Get("DAILY_MISSIONS_TITLE"), .size = kPanelSize});
    RectTransform& body = *frame.body;

    CountdownLabel timer = BuildCountdownLabel(body, kTimerSize, "");
    timer.rect->anchorMin = timer.rect->anchorMax = {0.5f, 1};
    timer.rect->anchoredPosition = {0, kTimerY};
    DailyMissionMeter& meter = BuildMeter(body);

    auto& view = canvas.GetObject().AddComponent<UIViewDailyMission>();
    for (int row = 0; row < UIViewDailyMission::kRows; ++row)
        view._mission[static_cast<std::size_t>(row)] = BuildRow(body, row, false);
    // Index 5 only sets the slot, one step below the last drawn row; the row's name, button colour
    // and label follow from `video`.
    view._RVMission = BuildRow(body, UIViewDailyMission::kRows, true);
    view.Frame = frame;
    view._closeButton = frame.close.button;
    view._progressMeter = Handle<DailyMissionMeter>(&meter);
    view.TimerText = timer.text;
    // With no button countdown the handle stays empty, and `Update` skips that label.
    if (buttonTimer) view.ButtonTimerText = Handle<Text>(buttonTimer);
    BuildBanners(uiRoot, view);
    return view;
}

}  // namespace nest
