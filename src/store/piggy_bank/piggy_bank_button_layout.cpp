/*
 * Turns a ready-made kit button into the piggy bank's by adding a text and a component to it.
 */
#include "store/piggy_bank/piggy_bank_button_layout.h"

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/theme.h"
#include "store/piggy_bank/piggy_bank_button.h"

namespace nest {

namespace {
constexpr glm::vec2 kTimerSize{200, 52};
}  // namespace

PiggyBankButton& BuildPiggyBankButton(KitButton& button) {
    const Theme& theme = Theme::Get(button.rect->GetApp());
    Handle<Text> timer = BuildTitleText(*button.rect, "", kTimerSize, theme.colors.cocoa);
    // Both anchors at the bottom centre tie the countdown to the button's lower edge, whatever the
    // button's size.
    timer->Rect().anchorMin = timer->Rect().anchorMax = {0.5f, 0};
    timer->wrap = false;
    auto& piggy = button.root->AddComponent<PiggyBankButton>();
    piggy._piggyBankButton = button.button;
    piggy._timerText = timer;
    // PiggyBankButton::SetUp switches it on again.
    button.root->SetActive(false);
    return piggy;
}

}  // namespace nest
