/*
 * Assembles the piggy bank's popup from kit widgets and returns it as a UIViewPiggyBank whose
 * handles point into the new tree. BuildUIViewPiggyBank makes the canvas and the popup, adds the
 * view to the canvas object, then lays rows down the popup's body and stores each widget that the
 * view has to drive. The small helpers each build one repeated shape: a row, an icon with its
 * number, a mark on the bar. No save data is read here, so the amounts start at 0 and the
 * minimum's mark starts in the bar's middle.
 */
#include "store/piggy_bank/ui_view_piggy_bank_layout.h"

#include <string>

#include "board/merge/catalogue.h"
#include "board/merge/piece_data.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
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
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/piggy_bank/ui_view_piggy_bank.h"

namespace nest {

namespace {

constexpr int kSortOrder = 53;
constexpr glm::vec2 kPanelSize{940, 1480};
constexpr float kTimerY = -45;
constexpr glm::vec2 kResetInSize{300, 70};
constexpr glm::vec2 kTimerSize{300, 70};
constexpr float kPicture = 340;
constexpr float kPictureY = -270;
constexpr glm::vec2 kSavingsSize{700, 70};
constexpr float kSavingsY = -485;
constexpr glm::vec2 kAmountSize{300, 120};
constexpr float kAmountIcon = 96;
constexpr float kAmountGap = 40;
constexpr float kAmountsY = -600;
constexpr float kBarWidth = 740;
constexpr float kBarY = -820;
constexpr glm::vec2 kTickSize{10, 70};
constexpr glm::vec2 kSignLabel{150, 56};
constexpr float kSignLabelY = -70;
constexpr float kBarIcon = 100;
constexpr float kBarIconY = 85;
constexpr glm::vec2 kDescriptionSize{800, 150};
constexpr float kDescriptionY = -1010;
constexpr glm::vec2 kBuySize{440, 150};
constexpr glm::vec4 kMinTickColour{0.93f, 0.45f, 0.38f, 1};
constexpr const char* kPiggySprite = "store/piggy_bank";
constexpr const char* kHammerSprite = "store/hammer";
constexpr const char* kGemSprite = "kit/gem";

/// A child of the body, centred across it, its middle `y` below the body's top.
RectTransform& Row(RectTransform& body, const std::string& name, glm::vec2 size, float y) {
    RectTransform& rect = AddUiChild(body, name, size);
    // Both anchors sit on one point of the parent's top edge, so a row keeps its distance from the
    // top whatever the body's height. Up is positive, hence the negative y constants: the picture,
    // 340 high at -270, covers 100 to 440 below the top.
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.anchoredPosition = {0, y};
    return rect;
}

// The picture is the icon of the chest's first level. A missing catalogue entry, or one without
// levels, falls back to the gem's sprite, because Info[0] must not be read on an empty list.
std::string ChestSprite() {
    const PieceData* chest = Catalogue::Find(PiggyBankController::kChestType);
    return chest && !chest->Info.empty() ? chest->Info[0].Icon : std::string(kGemSprite);
}

/// A well with an icon at its left and a number beside it; returns the number, and the icon through
/// `icon`.
Handle<Text> BuildAmount(RectTransform& parent, const std::string& name, const std::string& sprite, float x,
                         RectTransform*& icon) {
    const Theme& theme = Theme::Get(parent.GetApp());
    RectTransform& well = AddUiChild(parent, name, kAmountSize);
    well.anchoredPosition = {x, 0};
    AddShape(well, theme.colors.creamShade, kAmountSize.y * 0.5f, theme.widgets.lineWidth,
             theme.colors.creamLine);
    RectTransform& picture = AddUiChild(well, "Icon", {kAmountIcon, kAmountIcon});
    picture.anchorMin = picture.anchorMax = {0, 0.5f};
    // Measured from the well's left edge: 48 + 14 puts the icon's middle at 62, so the icon covers
    // 14 to 110 of the 300.
    picture.anchoredPosition = {kAmountIcon * 0.5f + 14, 0};
    AddPicture(picture, sprite, kAmountIcon);
    icon = &picture;
    // The number's box is 300 - 96 - 50 = 154 wide and its middle lies 48 right of the well's, so
    // it covers 121 to 275 from the left edge and stays clear of the icon.
    Handle<Text> number = BuildBodyText(well, "0", {kAmountSize.x - kAmountIcon - 50, kAmountSize.y - 30});
    number->Rect().anchoredPosition = {kAmountIcon * 0.5f, 0};
    number->fontSize = theme.fonts.title;
    return number;
}

/// A mark on the bar at local x `x`: a tick and a number under it.
RectTransform& BuildSign(RectTransform& bar, const std::string& name, float x, glm::vec4 colour,
                         Handle<Text>& label, const std::string& text) {
    RectTransform& sign = AddUiChild(bar, name, {kSignLabel.x, kTickSize.y});
    sign.anchoredPosition = {x, 0};
    RectTransform& tick = AddUiChild(sign, "Tick", kTickSize);
    AddShape(tick, colour, kTickSize.x * 0.5f);
    label = BuildBodyText(sign, text, kSignLabel);
    // The tick ends 35 below the bar's middle and the label, 56 high with its middle at -70,
    // begins 42 below it, which leaves 7 between them.
    label->Rect().anchoredPosition = {0, kSignLabelY};
    return sign;
}

}  // namespace

UIViewPiggyBank& BuildUIViewPiggyBank(Object& uiRoot) {
    App& app = uiRoot.GetScene().GetApp();
    const Theme& theme = Theme::Get(app);
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewPiggyBank", kSortOrder);
    PopupFrame frame = BuildPopup(canvas, {.title = Strings::Get("PIGGY_BANK_TITLE"), .size = kPanelSize});
    RectTransform& body = *frame.body;
    // The view is added before its widgets exist, so its handles are empty until the assignments
    // below; code that runs while it is being added cannot use them.
    auto& view = canvas.GetObject().AddComponent<UIViewPiggyBank>();

    // The time left, under the ribbon.
    RectTransform& timerRow = Row(body, "TimerRow", {kResetInSize.x + kTimerSize.x, kTimerSize.y}, kTimerY);
    view._resetInText = BuildCaption(timerRow, Strings::Get("RESETS_IN"), kResetInSize);
    // The row is 600 wide and split into halves of 300, with the caption's middle at -150 and the
    // countdown's at 150. Right alignment brings the caption up against the time.
    view._resetInText->horizontal = HorizontalAlign::Right;
    view._resetInText->Rect().anchoredPosition = {-kTimerSize.x * 0.5f, 0};
    CountdownLabel timer = BuildCountdownLabel(timerRow, kTimerSize, "");
    timer.rect->anchoredPosition = {kResetInSize.x * 0.5f, 0};
    view._timerText = timer.text;

    RectTransform& picture = Row(body, "Picture", {kPicture, kPicture}, kPictureY);
    view._piggyBankImage = Handle<Image>(&AddPicture(picture, kPiggySprite, kPicture));

    RectTransform& savings = Row(body, "Savings", kSavingsSize, kSavingsY);
    view._currentSavingsText = BuildBodyText(savings, Strings::Get("CURRENT_SAVINGS"), kSavingsSize);

    // What the bank holds: its gems and its chests.
    RectTransform& amounts = Row(body, "Amounts", {kAmountSize.x * 2 + kAmountGap, kAmountSize.y}, kAmountsY);
    RectTransform* gemIcon = nullptr;
    RectTransform* chestIcon = nullptr;
    // Half of 300 + 40 is 170, so the wells' middles lie at -170 and 170 and their inner edges at
    // -20 and 20, the gap of 40.
    const float amountX = (kAmountSize.x + kAmountGap) * 0.5f;
    view._gemsText = BuildAmount(amounts, "Gems", kGemSprite, -amountX, gemIcon);
    view._chestsText = BuildAmount(amounts, "Chests", ChestSprite(), amountX, chestIcon);
    view._chestIconDest = Handle<RectTransform>(chestIcon);

    // The bar from nothing to the ceiling, the minimum's mark with the hammer over it, the chests.
    RectTransform& barHolder = Row(body, "Bar", {kBarWidth, kBarIcon * 2}, kBarY);
    view._progressBar = BuildProgressBar(barHolder, kBarWidth, 0, "");
    RectTransform& bar = *view._progressBar.rect;
    const float half = kBarWidth * 0.5f;
    // The view keeps no handle to this label, since the bar's lower end stays 0; the labels of the
    // other two marks go straight into the view's fields.
    Handle<Text> zeroLabel;
    view._zeroGemsSign =
        Handle<RectTransform>(&BuildSign(bar, "ZeroSign", -half, theme.colors.cocoa, zeroLabel, "0"));
    view._maxGemsSign = Handle<RectTransform>(
        &BuildSign(bar, "MaxSign", half, theme.colors.cocoa, view._maxGemsAmountText, "0"));
    RectTransform& minSign = BuildSign(bar, "MinSign", 0, kMinTickColour, view._minGemsAmountText, "0");
    view._minGemsSign = Handle<RectTransform>(&minSign);
    // The place carries the offset above the bar and the picture is its child without one, so the
    // picture can be moved and brought back without knowing where on the bar it belongs. It hangs
    // from the minimum's sign and moves along with it. The chests below get the same pair.
    RectTransform& hammerPlace = AddUiChild(minSign, "HammerPlace", {kBarIcon, kBarIcon});
    hammerPlace.anchoredPosition = {0, kBarIconY};
    RectTransform& hammer = AddUiChild(hammerPlace, "Hammer", {kBarIcon, kBarIcon});
    AddPicture(hammer, kHammerSprite, kBarIcon);
    view._hammerIcon = Handle<RectTransform>(&hammer);
    // The view's own threshold constants place the icons, so changing one there moves its chest
    // along the bar. This list and the list of handles below run in parallel: entry i of one
    // belongs to entry i of the other.
    const std::array<float, 3> chestAt{UIViewPiggyBank::CHEST_1_THRESHOLD, UIViewPiggyBank::CHEST_2_THRESHOLD,
                                       UIViewPiggyBank::CHEST_3_THRESHOLD};
    std::array<Handle<RectTransform>*, 3> chests{&view._chestIcon1, &view._chestIcon2, &view._chestIcon3};
    const std::string chestSprite = ChestSprite();
    for (std::size_t i = 0; i < chests.size(); ++i) {
        RectTransform& place = AddUiChild(bar, "ChestPlace" + std::to_string(i + 1), {kBarIcon, kBarIcon});
        // Turns a fraction of the bar into an x from its middle: with half at 370, 0.2 gives -370
        // + 148 = -222, 0.4 gives -74 and 0.75 gives 185.
        place.anchoredPosition = {-half + chestAt[i] * kBarWidth, kBarIconY};
        RectTransform& chest = AddUiChild(place, "Chest", {kBarIcon, kBarIcon});
        AddPicture(chest, chestSprite, kBarIcon);
        *chests[i] = Handle<RectTransform>(&chest);
    }

    RectTransform& description = Row(body, "Description", kDescriptionSize, kDescriptionY);
    view._descriptionText = BuildBodyText(description, Strings::Get("PIGGY_BANK_DESC_1"), kDescriptionSize);
    RectTransform& opened = Row(body, "Opened", kDescriptionSize, kDescriptionY + 100);
    view._openedText = BuildBodyText(opened, Strings::Get("PIGGY_BANK_OPENED"), kDescriptionSize);
    // Only the text's own object is hidden, the row around it stays active, so showing it means
    // activating the text's object. Its row ends 985 below the top while the description's begins
    // at 935, so the two boxes overlap by 50.
    view._openedText->GetObject().SetActive(false);

    KitButton buy = BuildButton(body, {.style = ButtonStyle::Green, .label = "$0", .size = kBuySize});
    buy.root->SetName("PiggyBankBuyButton");
    buy.rect->anchorMin = buy.rect->anchorMax = {0.5f, 0};
    // Counted from the body's bottom edge: half the button's height plus 10 leaves a margin of 10
    // under it.
    buy.rect->anchoredPosition = {0, kBuySize.y * 0.5f + 10};
    view._purchaseButton = buy;
    view._priceText = buy.label;
    view._hammerIconDest = buy.rect;

    view.Frame = frame;
    view._closeButton = frame.close.button;
    view._window = frame.panelFace;
    // A pointer the view does not own, kept so that the whole bank's picture can be put back after
    // the broken one.
    view._piggyBankSprite = &app.GetAssets().GetSprite(kPiggySprite);
    return view;
}

}  // namespace nest
