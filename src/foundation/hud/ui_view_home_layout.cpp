#include "foundation/hud/ui_view_home_layout.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hud/ui_view_home.h"
#include "foundation/kit/kit_button.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"

namespace nest {

namespace {
constexpr int kSortOrder = 10;
constexpr glm::vec2 kBoardButtonSize{440, 170};
constexpr float kBoardButtonY = 260;
}  // namespace

UIViewHome& BuildUIViewHome(Object& uiRoot) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewHome", kSortOrder);
    KitButton toBoard = BuildButton(
        canvas,
        {.style = ButtonStyle::Green, .label = Strings::Get("HOME_TO_BOARD"), .size = kBoardButtonSize});
    toBoard.root->SetName("ToBoardButton");
    toBoard.rect->anchorMin = toBoard.rect->anchorMax = {0.5f, 0.0f};
    toBoard.rect->anchoredPosition = {0, kBoardButtonY};

    auto& view = canvas.GetObject().AddComponent<UIViewHome>();
    view.ToBoardButton = toBoard.button;
    return view;
}

}  // namespace nest
