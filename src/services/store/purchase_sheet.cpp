/*
 * Builds the payment sheet once, hidden, and shows or hides it by switching its canvas on and off.
 * `Show` fills in the product's texts, and both buttons lead to `Answer`, which closes the sheet
 * and raises `OnAnswered` with the choice. The canvas's enabled flag is the sheet's only record of
 * whether it is open.
 */
#include "services/store/purchase_sheet.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "services/ads/ad_widgets.h"

namespace nest {

namespace {
using namespace ad_widgets;

constexpr glm::vec4 kDim{0.16f, 0.09f, 0.05f, 0.55f};
constexpr glm::vec4 kBand{0.42f, 0.24f, 0.15f, 1.0f};
constexpr glm::vec4 kNote{0.99f, 0.90f, 0.74f, 1.0f};
constexpr glm::vec4 kGrey{0.72f, 0.64f, 0.58f, 1.0f};
constexpr glm::vec4 kGreyLip{0.50f, 0.43f, 0.38f, 1.0f};
// Other measures follow from this size: the card sits at 900 * 0.5 - 40 = 410 from its bottom
// anchor, and the band is 1000 - 80 = 920 wide.
constexpr glm::vec2 kSheetSize{1000, 900};
}  // namespace

PurchaseSheet& PurchaseSheet::Create(Object& parent) {
    Object& root = Overlay(parent, "PurchaseSheet", kSortOrder, "SheetBackdrop", kDim);
    auto& sheet = root.AddComponent<PurchaseSheet>();
    sheet.canvas_ = Handle<Canvas>(root.GetComponent<Canvas>());

    // A sheet rising from the bottom edge, as the phone's own payment sheets do.
    Object& card = Place(root, "SheetCard", {0.5f, 0}, {0, kSheetSize.y * 0.5f - 40}, kSheetSize);
    Shape(card, kCream, 56, 10, kCaramel).raycastTarget = false;
    Object& band = Place(card, "SheetBand", {0.5f, 1}, {0, -90}, {kSheetSize.x - 80, 120});
    Shape(band, kBand, 40).raycastTarget = false;
    Label(Place(band, "Text", {0.5f, 0.5f}, {0, 0}, {kSheetSize.x - 140, 90}), "Test Store", 60, kWhite);

    // Title and price start empty and are kept as handles, because `Show` writes them anew for
    // each product.
    sheet.title_ = Handle<Text>(&Label(Place(card, "SheetTitle", {0.5f, 1}, {0, -240}, {900, 110}), "", 64));
    sheet.price_ = Handle<Text>(&Label(Place(card, "SheetPrice", {0.5f, 1}, {0, -360}, {600, 110}), "", 90));
    Object& note = Place(card, "SheetNote", {0.5f, 1}, {0, -520}, {900, 160});
    Shape(note, kNote, 32).raycastTarget = false;
    Label(Place(note, "Text", {0.5f, 0.5f}, {0, 0}, {840, 130}),
          "This is a test purchase.\nNo money is charged.", 46);

    auto& buy = ChunkyButton(card, "StoreBuyButton", {0.5f, 0}, {-220, 150}, {400, 150}, kGreen, kGreenLip,
                             "Buy", 64);
    buy.OnClick.Add(sheet, [&sheet] { sheet.Answer(true); });
    auto& cancel = ChunkyButton(card, "StoreCancelButton", {0.5f, 0}, {220, 150}, {400, 150}, kGrey, kGreyLip,
                                "Cancel", 64);
    cancel.OnClick.Add(sheet, [&sheet] { sheet.Answer(false); });

    // Hidden until the first `Show`.
    sheet.canvas_->SetEnabled(false);
    return sheet;
}

bool PurchaseSheet::IsShowing() const {
    // Also false while the canvas handle is not set.
    return canvas_ && canvas_->Enabled();
}

void PurchaseSheet::Show(const std::string& title, const std::string& price) {
    title_->text = title;
    price_->text = price;
    // Moved behind its siblings in the order and given its texts before the canvas is enabled, so
    // it never opens with the previous product.
    GetObject().SetAsLastSibling();
    canvas_->SetEnabled(true);
}

void PurchaseSheet::Answer(bool buy) {
    // Lets just the first answer through, so one `Show` raises `OnAnswered` at most once, however
    // often the buttons are tapped.
    if (!IsShowing()) return;
    // Closed before the event, so a handler sees the sheet as free and may show it again at once.
    canvas_->SetEnabled(false);
    OnAnswered(buy);
}

}  // namespace nest
