/*
 * Builds the banner once, hidden, and afterwards shows or hides it by switching its canvas.
 * `Create` fills the handles that the other methods work through, so a strip has to come from
 * there. A tap on the bar is passed on as `OnClicked`.
 */
#include "services/ads/banner_strip.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "services/ads/ad_widgets.h"

namespace nest {

namespace {
using namespace ad_widgets;
constexpr glm::vec4 kEdge{0.80f, 0.56f, 0.34f, 0.9f};
}  // namespace

BannerStrip& BannerStrip::Create(Object& parent) {
    Object& root = parent.CreateChild("Banner");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.sortOrder = kSortOrder;
    root.AddComponent<CanvasScaler>();
    root.AddComponent<RectTransform>();
    auto& strip = root.AddComponent<BannerStrip>();
    strip.canvas_ = Handle<Canvas>(&canvas);

    Object& bar = root.CreateChild("AdBanner");
    auto& rect = bar.AddComponent<RectTransform>();
    // With `sizeDelta` zero the bar is exactly its anchors: full width and 3.5% of the height,
    // about 67 units on a canvas 1920 high.
    rect.SetAnchors({0, 0}, {1, kHeightShare});
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {0, 0};
    auto& background = Shape(bar, kWhite, 0);
    strip.background_ = Handle<RoundedRect>(&background);
    Object& edge = bar.CreateChild("Edge");
    auto& edgeRect = edge.AddComponent<RectTransform>();
    edgeRect.SetAnchors({0, 1}, {1, 1});
    // The pivot at the top makes the 6-unit edge hang down inside the bar.
    edgeRect.pivot = {0.5f, 1};
    edgeRect.sizeDelta = {0, 6};
    Shape(edge, kEdge, 0).raycastTarget = false;
    // The edge, badge and texts ignore taps, so the whole bar acts as one button.
    bar.AddComponent<Button>().OnClick.Add(strip, [&strip] { strip.OnClicked(); });

    Object& badge = Place(bar, "AdBadge", {0, 0.5f}, {80, 0}, {100, 50});
    Shape(badge, kCocoa, 25).raycastTarget = false;
    Label(Place(badge, "Text", {0.5f, 0.5f}, {0, 0}, {90, 44}), "AD", 32, kWhite);

    Object& line = bar.CreateChild("Line");
    // The left inset clears the badge, which is centred at 80 and 100 wide: it ends at 130,
    // leaving a gap of 20.
    line.AddComponent<RectTransform>().Stretch({150, 6, 30, 6});
    auto& text = Label(line, "", 36);
    text.wrap = false;
    strip.line_ = Handle<Text>(&text);

    canvas.SetEnabled(false);
    return strip;
}

void BannerStrip::Show(const std::string& line) {
    line_->text = line;
    canvas_->SetEnabled(true);
}

void BannerStrip::Hide() {
    canvas_->SetEnabled(false);
}

bool BannerStrip::IsShowing() const {
    return canvas_ && canvas_->Enabled();
}

void BannerStrip::SetBackground(unsigned rgba) {
    // The highest byte is red and the lowest alpha: 0xFF8000FF gives 1, about 0.5, 0 and 1.
    background_->color = {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f,
                          ((rgba >> 8) & 0xFF) / 255.0f, (rgba & 0xFF) / 255.0f};
}

const std::string& BannerStrip::Line() const {
    return line_->text;
}

}  // namespace nest
