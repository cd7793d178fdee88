/*
 * Shows one house ad at a time over the game and counts down its playing time. `Create` builds the
 * hidden screen once, `Show` fills in an ad and restarts the countdown, and `Update` advances it
 * and raises `OnFinished` at the end. The player can close the ad at any moment; `OnClosed` then
 * tells whether it had finished, which is how a listener can tell an earned reward from an early
 * exit.
 */
#include "services/ads/house_ad_screen.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/app.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "services/ads/ad_widgets.h"

namespace nest {

namespace {
using namespace ad_widgets;

constexpr glm::vec4 kBackdrop{1.0f, 0.83f, 0.62f, 1.0f};
constexpr glm::vec4 kBubble{1.0f, 0.95f, 0.86f, 0.45f};
constexpr glm::vec4 kShadow{0.55f, 0.30f, 0.12f, 0.22f};
constexpr glm::vec4 kTrack{0.42f, 0.24f, 0.15f, 0.18f};
constexpr float kTrackWidth = 860.0f;
constexpr float kBobUnits = 18.0f;

// `anchor` is a fraction of the screen and `size` the diameter; half of it becomes the corner
// radius, which makes a circle.
struct Bubble {
    glm::vec2 anchor;
    float size;
};
constexpr Bubble kBubbles[] = {{{0.12f, 0.86f}, 260},
                               {{0.92f, 0.70f}, 340},
                               {{0.06f, 0.22f}, 300},
                               {{0.86f, 0.10f}, 220},
                               {{0.55f, 0.97f}, 180}};
}  // namespace

HouseAdScreen& HouseAdScreen::Create(Object& parent) {
    Object& root = Overlay(parent, "HouseAd", kSortOrder, "AdBackdrop", kBackdrop);
    auto& screen = root.AddComponent<HouseAdScreen>();
    screen.canvas_ = Handle<Canvas>(root.GetComponent<Canvas>());

    Object& bubbles = root.CreateChild("AdBubbles");
    bubbles.AddComponent<RectTransform>().Stretch();
    for (const Bubble& bubble : kBubbles) {
        Object& b = Place(bubbles, "Bubble", bubble.anchor, {0, 0}, {bubble.size, bubble.size});
        Shape(b, kBubble, bubble.size * 0.5f).raycastTarget = false;
    }
    // `Update` moves every child of this object and expects a `RectTransform` on each, so only
    // bubbles belong under it.
    screen.bubbles_ = Handle<Object>(&bubbles);

    Object& badge = Place(root, "AdBadge", {0, 1}, {120, -90}, {150, 76});
    Shape(badge, kCocoa, 38).raycastTarget = false;
    Label(Place(badge, "Text", {0.5f, 0.5f}, {0, 0}, {130, 60}), "AD", 40, kWhite);

    // Sits just left of the close button: its right edge is at -175 and the button's left edge at
    // -160.
    Object& timer = Place(root, "AdTimer", {1, 1}, {-250, -90}, {150, 96});
    Shape(timer, kCream, 48, 6, kCaramel).raycastTarget = false;
    screen.timer_ = Handle<Text>(&Label(Place(timer, "Text", {0.5f, 0.5f}, {0, 0}, {120, 70}), "", 52));

    auto& close = ChunkyButton(root, "AdClose", {1, 1}, {-100, -90}, {120, 132}, kRed, kRedLip, "×", 84);
    close.OnClick.Add(screen, [&screen] { screen.Close(); });

    // The same size as the card but 18 units lower, so it shows as a strip below the card.
    Object& shadow = Place(root, "AdCardShadow", {0.5f, 0.5f}, {0, 22}, {920, 1180});
    Shape(shadow, kShadow, 64).raycastTarget = false;
    Object& card = Place(root, "AdCard", {0.5f, 0.5f}, {0, 40}, {920, 1180});
    Shape(card, kCream, 64, 14, kCaramel).raycastTarget = false;
    screen.emoji_ = Handle<Text>(&Label(Place(card, "Emoji", {0.5f, 1}, {0, -230}, {420, 380}), "", 300));
    auto& headline = Label(Place(card, "Headline", {0.5f, 1}, {0, -520}, {820, 190}), "", 78);
    headline.lineSpacing = 0.95f;
    screen.headline_ = Handle<Text>(&headline);
    screen.body_ = Handle<Text>(&Label(Place(card, "Body", {0.5f, 1}, {0, -760}, {800, 300}), "", 50));
    auto& action = ChunkyButton(card, "AdAction", {0.5f, 0}, {0, 140}, {620, 160}, kGreen, kGreenLip, "", 60);
    action.OnClick.Add(screen, [&screen] { screen.OnClicked(); });
    // `ChunkyButton` returns only the button, so its label is looked up among the children for
    // `Show` to fill.
    screen.action_ = Handle<Text>(action.GetObject().GetComponentInChildren<Text>());

    Object& track = Place(root, "AdProgress", {0.5f, 0}, {0, 250}, {kTrackWidth, 44});
    Shape(track, kTrack, 22).raycastTarget = false;
    Object& fill = track.CreateChild("Fill");
    auto& fillRect = fill.AddComponent<RectTransform>();
    // Anchored to the track's left edge with the pivot there, the fill grows to the right as
    // `ShowTime` sets its width.
    fillRect.SetAnchors({0, 0}, {0, 1});
    fillRect.pivot = {0, 0.5f};
    fillRect.sizeDelta = {0, 0};
    Shape(fill, kGreen, 22).raycastTarget = false;
    screen.progress_ = Handle<RectTransform>(&fillRect);
    screen.status_ = Handle<Text>(&Label(Place(root, "AdStatus", {0.5f, 0}, {0, 150}, {940, 90}), "", 46));

    screen.canvas_->SetEnabled(false);
    return screen;
}

bool HouseAdScreen::IsShowing() const {
    return canvas_ && canvas_->Enabled();
}

// `seconds` must be above 0 because `ShowTime` divides by it. The fields are set before that call,
// which reads them. Calling this while an ad is showing replaces it without raising `OnClosed`.
void HouseAdScreen::Show(const HouseAd& ad, Kind kind, double seconds) {
    kind_ = kind;
    seconds_ = seconds;
    remaining_ = seconds;
    age_ = 0;
    emoji_->text = ad.emoji;
    headline_->text = ad.headline;
    body_->text = ad.body;
    action_->text = ad.button;
    ShowTime();
    GetObject().SetAsLastSibling();
    canvas_->SetEnabled(true);
}

void HouseAdScreen::Close() {
    // Makes a second call harmless, so `OnClosed` is raised once per showing. The canvas goes off
    // before the event, so a listener already sees the screen as closed.
    if (!IsShowing()) return;
    canvas_->SetEnabled(false);
    OnClosed(Finished());
}

void HouseAdScreen::ShowTime() {
    const bool finished = Finished();
    const bool rewarded = kind_ == Kind::Rewarded;
    // Rounding up keeps the count from reading 0 while time is left: 2.1 seconds show as 3, and
    // 0.2 as 1.
    timer_->text =
        finished ? (rewarded ? "🎁" : "👍") : fmt::format("{}", static_cast<int>(std::ceil(remaining_)));
    if (finished)
        status_->text = rewarded ? "Reward earned! Close the ad to collect it."
                                 : "Thanks for watching! Close the ad to play on.";
    else
        status_->text = rewarded ? "Watch to the end for your reward" : "Back to the game in a moment";
    // With 2 of 5 seconds left the fill is 860 * 0.6 = 516 units wide.
    progress_->sizeDelta.x = static_cast<float>(kTrackWidth * (1.0 - remaining_ / seconds_));
}

void HouseAdScreen::Update() {
    if (!IsShowing()) return;
    // Unscaled time keeps the ad running while the game's own time is slowed or stopped.
    const double dt = GetApp().GetClock().UnscaledDeltaTime();
    age_ += dt;
    // The bubbles bob gently, so the ad never stands still.
    int i = 0;
    for (Object* bubble : bubbles_->Children()) {
        auto* rect = bubble->GetComponent<RectTransform>();
        // The offset is set afresh from the age, not added up, so the bubbles cannot drift. Each
        // swings 18 units either way in about 4.8 seconds, and the 1.7 per index keeps them out of
        // step.
        rect->anchoredPosition.y = kBobUnits * static_cast<float>(std::sin(age_ * 1.3 + i * 1.7));
        ++i;
    }
    // Leaving here once finished keeps `OnFinished` from being raised every frame; the bubbles
    // above go on moving until the ad is closed.
    if (Finished()) return;
    // Stopping at 0 keeps the progress fill from growing past its track after a long frame.
    remaining_ = std::max(0.0, remaining_ - dt);
    ShowTime();
    // Raised after `ShowTime`, so the closing texts are in place when listeners run.
    if (Finished()) OnFinished();
}

}  // namespace nest
