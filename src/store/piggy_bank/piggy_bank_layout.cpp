/*
 * Assembles the piggy bank's objects under the UI root and wires them to a new controller. The
 * board icon goes inside the board view's safe area; if that cannot be found the icon is left out,
 * while the screen and the controller are still made. The board view and the bank button must
 * already exist, because both are found by searching the root's children.
 */
#include "store/piggy_bank/piggy_bank_layout.h"

#include "board/board_screen/board_screen_metrics.h"
#include "board/board_screen/ui_view_board.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "store/piggy_bank/piggy_bank_button.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/piggy_bank/ui_view_piggy_bank.h"
#include "store/piggy_bank/ui_view_piggy_bank_layout.h"

namespace nest {

namespace {

/// The icon rests just beyond the screen's right edge and slides in while gems fly to it.
constexpr glm::vec2 kIconSize{180, 220};
constexpr float kIconPicture = 150;
constexpr float kIconGem = 60;
constexpr glm::vec2 kCountSize{180, 60};
constexpr float kIconGap = 30;

// The three pointers are set together or all stay null, so a null icon means that none was built.
struct BoardIcon {
    RectTransform* icon = nullptr;
    Text* count = nullptr;
    Image* gem = nullptr;
};

BoardIcon BuildBoardIcon(Object& uiRoot) {
    BoardIcon built;
    UIViewBoard* board = uiRoot.GetComponentInChildren<UIViewBoard>(true);
    Object* safe = board ? board->GetObject().FindChild("SafeArea") : nullptr;
    RectTransform* parent = safe ? safe->GetComponent<RectTransform>() : nullptr;
    if (!parent) return built;
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    RectTransform& icon = AddUiChild(*parent, "PiggyBankIcon", kIconSize);
    // The icon's top left corner sits on the parent's top right corner, so at rest it starts
    // exactly where the parent ends. A slide of `kIconSlide`, 200, to the left clears its width of
    // 180 with 20 to spare.
    icon.anchorMin = icon.anchorMax = {1, 1};
    icon.pivot = {0, 1};
    icon.anchoredPosition = {0, -board_screen::kTopBand - kIconGap};
    RectTransform& picture = AddUiChild(icon, "Picture", {kIconPicture, kIconPicture});
    picture.anchorMin = picture.anchorMax = {0.5f, 1};
    // Half the picture's height down keeps a centred picture flush with the icon's top. The
    // picture's 150 and the count's 60 leave 10 of the icon's 220 units between them.
    picture.anchoredPosition = {0, -kIconPicture * 0.5f};
    AddPicture(picture, "store/piggy_bank", kIconPicture);
    RectTransform& gem = AddUiChild(picture, "Gem", {kIconGem, kIconGem});
    gem.anchorMin = gem.anchorMax = {0, 0};
    gem.anchoredPosition = {kIconGem * 0.5f, kIconGem * 0.5f};
    built.gem = &AddPicture(gem, "kit/gem", kIconGem);
    Handle<Text> count = BuildTitleText(icon, "0", kCountSize, theme.colors.cocoa);
    count->Rect().anchorMin = count->Rect().anchorMax = {0.5f, 0};
    count->Rect().anchoredPosition = {0, kCountSize.y * 0.5f};
    count->wrap = false;
    built.icon = &icon;
    built.count = count.Get();
    return built;
}

}  // namespace

PiggyBankController& BuildPiggyBank(Object& uiRoot) {
    UIViewPiggyBank& screen = BuildUIViewPiggyBank(uiRoot);
    const BoardIcon icon = BuildBoardIcon(uiRoot);
    auto& controller =
        uiRoot.GetScene().CreateObject("PiggyBankController").AddComponent<PiggyBankController>();
    // These fields are filled after AddComponent returns, so the controller's constructor cannot
    // rely on them.
    controller._piggyBankUI = Handle<UIViewPiggyBank>(&screen);
    controller._piggyBankButton =
        Handle<PiggyBankButton>(uiRoot.GetComponentInChildren<PiggyBankButton>(true));
    // If no icon was built these three receive null, so the controller has to test them before
    // use.
    controller._piggyBankIcon = Handle<RectTransform>(icon.icon);
    controller._piggyBankCount = Handle<Text>(icon.count);
    controller._gemIcon = Handle<Image>(icon.gem);
    return controller;
}

}  // namespace nest
