/*
 * Builds the vacation tab in code: a screen canvas, a page inset to the album's frame, and one
 * card with picture, title, count bar and visit button. The components are added once their parts
 * exist and are handed those parts, from the bar's progress up to the card's entry and the view.
 * The view finds the entry again through its container, so the nesting matters as much as the
 * looks.
 */
#include "home/vacation/ui_view_vacation_layout.h"

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/card.h"
#include "foundation/kit/kit_button.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/progress_bar.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "foundation/scenes/screen_canvas.h"
#include "home/album/album_page.h"
#include "home/vacation/ui_view_vacation.h"
#include "home/vacation/vacation_ui.h"
#include "home/vacation/vacation_ui_progress.h"

namespace nest {

namespace {
constexpr glm::vec2 kCardSize{860, 1200};
constexpr float kPictureSize = 420;
// The Top values are distances from the body's top edge to a part's upper edge, and kVisitFoot is
// the gap below the button. The picture spans 40 to 460, the name 490 to 580, and the bar starts
// at 620.
constexpr float kPictureTop = 40;
constexpr glm::vec2 kNameSize{760, 90};
constexpr float kNameTop = 490;
constexpr float kBarWidth = 640;
constexpr float kBarTop = 620;
constexpr glm::vec2 kVisitSize{420, 150};
constexpr float kVisitFoot = 50;
constexpr const char* kPicture = "emoji:1F3D6";  // a beach under a parasol
}  // namespace

UIViewVacation& BuildUIViewVacation(Object& uiRoot) {
    const Theme& theme = Theme::Get(uiRoot.GetScene().GetApp());
    RectTransform& canvas = AddScreenCanvas(uiRoot, "UIViewVacation", album_page::kPageSortOrder);
    RectTransform& page = AddStretchedChild(canvas, "VacationPage",
                                            {album_page::kPageInsetLeft, album_page::kPageInsetBottom,
                                             album_page::kPageInsetRight, album_page::kPageInsetTop});

    Card card = BuildCard(page, kCardSize, Strings::Get("VACATION_TAB"));
    card.root->SetName("VacationEntry");
    RectTransform& body = *card.body;

    RectTransform& picture = AddUiChild(body, "Picture", glm::vec2(kPictureSize));
    picture.anchorMin = picture.anchorMax = {0.5f, 1};
    // Positions refer to a part's centre, hence the half size: -40 - 210 = -250.
    picture.anchoredPosition = {0, -kPictureTop - kPictureSize * 0.5f};
    AddPicture(picture, kPicture, kPictureSize);

    Handle<Text> name = BuildBodyText(body, Strings::Get("VAC_TITLE"), kNameSize);
    name->Rect().anchorMin = name->Rect().anchorMax = {0.5f, 1};
    name->Rect().anchoredPosition = {0, -kNameTop - kNameSize.y * 0.5f};

    RectTransform& barRect = AddUiChild(body, "Count", {kBarWidth, theme.widgets.progressHeight});
    barRect.anchorMin = barRect.anchorMax = {0.5f, 1};
    barRect.anchoredPosition = {0, -kBarTop - theme.widgets.progressHeight * 0.5f};
    ProgressBar bar = BuildProgressBar(barRect, kBarWidth, 0, "0/30");
    auto& progress = barRect.GetObject().AddComponent<VacationUIProgress>();
    progress._fill = bar;
    progress._progressText = bar.label;

    KitButton visit = BuildButton(
        body, {.style = ButtonStyle::Green, .label = Strings::Get("VACATION_VISIT"), .size = kVisitSize});
    visit.root->SetName("VacationVisitButton");
    visit.rect->anchorMin = visit.rect->anchorMax = {0.5f, 0};
    // Measured upwards from the foot: 50 + 75 = 125, so the button spans 50 to 200.
    visit.rect->anchoredPosition = {0, kVisitFoot + kVisitSize.y * 0.5f};

    // The entry belongs on the card's root, because UIViewVacation::Init looks only at the
    // container's direct children; on the body it would not be found.
    auto& entry = card.root->AddComponent<VacationUI>();
    entry._visitButton = visit.button;
    entry._progress = progress;

    auto& view = canvas.GetObject().AddComponent<UIViewVacation>();
    // Has to be set before the view's Init, which gathers nothing without a container.
    view._uiContainer = page;
    return view;
}

VacationUIProgress* VacationEntryProgress(UIViewVacation& view) {
    if (!view._uiContainer) return nullptr;
    // The progress sits on the bar's object inside the card's body, so the search goes down the
    // tree rather than over direct children. Callers must expect null.
    return view._uiContainer->GetObject().GetComponentInChildren<VacationUIProgress>(true);
}

}  // namespace nest
