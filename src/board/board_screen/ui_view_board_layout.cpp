#include "board/board_screen/ui_view_board_layout.h"

#include "board/board_screen/ui_view_board.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/kit_button.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"

namespace nest {

namespace {
constexpr int kSortOrder = 10;
constexpr glm::vec2 kHomeButtonSize{300, 150};
constexpr glm::vec2 kHomeButtonPosition{200, 200};
}  // namespace

UIViewBoard& BuildUIViewBoard(Object& uiRoot) {
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewBoard", kSortOrder);
    KitButton home = BuildButton(
        canvas,
        {.style = ButtonStyle::Cream, .label = Strings::Get("BOARD_TO_HOME"), .size = kHomeButtonSize});
    home.root->SetName("HomeButton");
    home.rect->anchorMin = home.rect->anchorMax = {0.0f, 0.0f};
    home.rect->anchoredPosition = kHomeButtonPosition;

    auto& view = canvas.GetObject().AddComponent<UIViewBoard>();
    view.HomeButton = home.button;
    return view;
}

}  // namespace nest
