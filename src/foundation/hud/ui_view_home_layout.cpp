#include "foundation/hud/ui_view_home_layout.h"

#include <glm/gtc/quaternion.hpp>

#include "board/board_screen/board_screen_metrics.h"
#include "economy/levels/age_meter.h"
#include "economy/levels/age_meter_layout.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_safe_area_rect.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/kit/badge.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/decor/change_decor_button.h"
#include "home/decor/change_decor_button_layout.h"
#include "home/quest/quest_panel.h"
#include "home/quest/quest_panel_layout.h"
#include "store/piggy_bank/piggy_bank_button_layout.h"

namespace nest {

namespace {

constexpr int kSortOrder = 10;
constexpr float kEdge = 40;
// The age meter sits at the top-left, just under the top bar's counters.
constexpr glm::vec2 kAgeMeterSize{566, 150};
constexpr float kAgeMeterGap = 60;  // clear of the energy timer that hangs under its counter
// The album and missions buttons stand on the left edge under the meter, clear of the room's middle.
constexpr float kSideButton = 150;
constexpr float kSideGap = 36;
constexpr glm::vec2 kSideTimerSize{200, 52};
// The way to the board: big, green and at the foot, where the thumb is.
constexpr glm::vec2 kBoardButtonSize{600, 200};
constexpr float kBoardButtonFoot = 150;
// The marker bounces over the board button's right shoulder and points down at it.
constexpr float kAttentionSize = 170;
constexpr glm::vec2 kAttentionOffset{200, 175};
constexpr float kAttentionBounce = 36;
constexpr float kAttentionBounceSeconds = 0.45f;
// The timed offers' column stands at the right edge, level with the age meter; the offers fill it.
constexpr glm::vec2 kOfferWallSize{240, 520};
constexpr const char* kAlbumIcon = "emoji:1F4D4";     // a notebook of memories
constexpr const char* kMissionsIcon = "emoji:1F4CB";  // a clipboard of the day's missions
constexpr const char* kPiggyBankIcon = "store/piggy_bank";
constexpr const char* kCantAffordSprite = "kit/star";

KitButton BuildSideButton(RectTransform& parent, const char* name, const char* icon, float y) {
    KitButton button = BuildButton(
        parent,
        {.style = ButtonStyle::Cream, .icon = icon, .size = {kSideButton, kSideButton}, .round = true});
    button.root->SetName(name);
    button.rect->anchorMin = button.rect->anchorMax = {0, 1};
    button.rect->anchoredPosition = {kEdge + kSideButton * 0.5f, y};
    return button;
}

/// The bouncing arrow over the board button; hidden until the hint check shows it.
Object& BuildAttention(RectTransform& parent, const RectTransform& boardButton) {
    RectTransform& holder = AddUiChild(parent, "Attention", {kAttentionSize, kAttentionSize});
    holder.anchorMin = holder.anchorMax = boardButton.anchorMin;
    holder.anchoredPosition = boardButton.anchoredPosition + kAttentionOffset;
    auto& group = holder.GetObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;

    RectTransform& arrow = AddUiChild(holder, "Arrow", {kAttentionSize, kAttentionSize});
    // The art points right; a quarter turn points it down at the button, tilted in toward its middle.
    arrow.GetObject().GetTransform().localRotation =
        glm::angleAxis(glm::radians(-115.0f), glm::vec3(0, 0, 1));
    AddPicture(arrow, "kit/arrow", kAttentionSize);
    Handle<RectTransform> bouncing(&arrow);
    App::Current()
        .GetTweens()
        .To<glm::vec2>([bouncing] { return bouncing ? bouncing->anchoredPosition : glm::vec2(0); },
                       [bouncing](glm::vec2 at) {
                           if (bouncing) bouncing->anchoredPosition = at;
                       },
                       glm::vec2(0, kAttentionBounce), kAttentionBounceSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(arrow.GetObject());
    holder.GetObject().SetActive(false);
    return holder.GetObject();
}

}  // namespace

UIViewHome& BuildUIViewHome(Object& uiRoot) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewHome", kSortOrder);

    // The tags float over the room, so they lie under every control of the screen.
    RectTransform& tags = AddStretchedChild(canvas, "UpgradeContainer");
    auto& tagGroup = tags.GetObject().AddComponent<CanvasGroup>();

    RectTransform& safe = AddStretchedChild(canvas, "SafeArea");
    safe.GetObject().AddComponent<UISafeAreaRect>().top = true;

    AgeMeter& meter = BuildAgeMeter(safe, true);
    auto& meterRect = *meter.GetObject().GetComponent<RectTransform>();
    meterRect.anchorMin = meterRect.anchorMax = {0, 1};
    const float meterY = -board_screen::kTopBarHeight - kAgeMeterGap - kAgeMeterSize.y * 0.5f;
    meterRect.anchoredPosition = {kEdge + kAgeMeterSize.x * 0.5f, meterY};
    auto& meterGroup = meter.GetObject().AddComponent<CanvasGroup>();

    const float firstSideY = meterY - kAgeMeterSize.y * 0.5f - kSideGap - kSideButton * 0.5f;
    KitButton album = BuildSideButton(safe, "AlbumButton", kAlbumIcon, firstSideY);
    KitButton missions =
        BuildSideButton(safe, "DailyMissionButton", kMissionsIcon, firstSideY - kSideButton - kSideGap);
    Handle<Text> missionsTimer = BuildTitleText(*missions.rect, "", kSideTimerSize,
                                                Theme::Get(uiRoot.GetScene().GetApp()).colors.cocoa);
    missionsTimer->Rect().anchorMin = missionsTimer->Rect().anchorMax = {0.5f, 0};
    missionsTimer->wrap = false;
    // The album's attention icon: the album shows it when something new waits inside.
    Badge albumMark = BuildBadge(*album.rect);
    albumMark.root->SetName("NotificationIcon");
    albumMark.root->SetActive(false);
    // Both wait for their own rules to show them when the screen opens.
    album.root->SetActive(false);
    missions.root->SetActive(false);
    RectTransform& offerWall = AddUiChild(safe, "OfferWall", kOfferWallSize);
    offerWall.anchorMin = offerWall.anchorMax = {1, 1};
    offerWall.anchoredPosition = {-kEdge - kOfferWallSize.x * 0.5f,
                                  meterY + kAgeMeterSize.y * 0.5f - kOfferWallSize.y * 0.5f};
    // The holiday offers build their button above the piggy bank's, left of the board button.
    // TODO(events): the live-event button under the offers.

    KitButton toBoard = BuildButton(
        safe,
        {.style = ButtonStyle::Green, .label = Strings::Get("HOME_TO_BOARD"), .size = kBoardButtonSize});
    toBoard.root->SetName("ToBoardButton");
    toBoard.rect->anchorMin = toBoard.rect->anchorMax = {0.5f, 0.0f};
    toBoard.rect->anchoredPosition = {0, kBoardButtonFoot + kBoardButtonSize.y * 0.5f};
    auto& boardGroup = toBoard.root->AddComponent<CanvasGroup>();
    Object& attention = BuildAttention(safe, *toBoard.rect);

    // The change-decor button stands right of the board button, in the same reach of the thumb; its
    // hold bar follows the finger over every control of the screen.
    auto& roller = *BuildChangeDecorButton(safe, canvas, true).GetObject().GetComponent<RectTransform>();
    roller.GetObject().SetName("ChangeDecorButton");
    roller.anchorMin = roller.anchorMax = {1.0f, 0.0f};
    roller.anchoredPosition = {-kEdge - roller.sizeDelta.x * 0.5f, toBoard.rect->anchoredPosition.y};
    // The piggy bank's button stands left of the board button, clear of the room's tags; it shows
    // once the bank opens for the player.
    KitButton piggyBank =
        BuildSideButton(safe, "PiggyBankButton", kPiggyBankIcon, toBoard.rect->anchoredPosition.y);
    piggyBank.rect->anchorMin = piggyBank.rect->anchorMax = {0.0f, 0.0f};
    BuildPiggyBankButton(piggyBank);

    QuestPanel& quest = BuildQuestPanel(canvas);
    quest.TagContainer = tags.GetObject();

    auto& view = canvas.GetObject().AddComponent<UIViewHome>();
    view.AgeMeter = meter.GetObject();
    view.AgeUpButton = meter.Button;
    view.AgeUpGroup = meterGroup;
    view.ToBoardButton = toBoard.button;
    view.BoardButtonGroup = boardGroup;
    view.AlbumButton = album.button;
    view.DailyMissionButton = missions.button;
    view.DailyMissionTimerText = missionsTimer;
    view.attention = attention;
    view.QuestPanel = quest;
    view.UpgradeContainer = tagGroup;
    view.CantAffordSprite = &uiRoot.GetScene().GetApp().GetAssets().GetSprite(kCantAffordSprite);
    // The star counter belongs to the top bar, built after this screen; the view finds it on first use.
    return view;
}

}  // namespace nest
