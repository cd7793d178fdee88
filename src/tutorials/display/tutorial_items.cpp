/*
 * Builds what a tutorial step shows and keeps its pointers on their targets. `AddItem` comes
 * first: it makes the hidden holder that the card, the catcher and the hints are then added to.
 * While an item is shown, its `TutorialHint` asks for the target's spot and restarts the finger
 * only when that spot has really moved.
 */
#include "tutorials/display/tutorial_items.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/dialogs/narrator_card.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/localization/strings.h"
#include "tutorials/display/tutorial_pointers.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

namespace {
constexpr glm::vec2 kCardSize{940, 250};
constexpr float kBadgeSize = 140;
constexpr float kTextSize = 48;
constexpr float kHintHeight = 50;
// A spot that moved less than this is where the pointer already is.
constexpr float kSpotSlack = 2.0f;

RectTransform& RectOf(Object& object) {
    return *object.GetComponent<RectTransform>();
}

// Strictly less, so a move of exactly 2 units counts as moved: (100,100) to (101,101) is about
// 1.41 and near, (100,100) to (102,100) is not.
bool Near(glm::vec2 a, glm::vec2 b) {
    return glm::length(a - b) < kSpotSlack;
}
}  // namespace

Object& AddItem(TutorialSequence& seq, const std::string& name) {
    RectTransform& rect = AddStretchedChild(*seq.GetObject().GetComponent<RectTransform>(), name);
    auto& group = rect.GetObject().AddComponent<CanvasGroup>();
    // A fresh item lets taps through to whatever lies beneath it; `AddCatcher` turns this on again
    // for its item.
    group.blocksRaycasts = false;
    rect.GetObject().SetActive(false);
    seq.DisplayItems.emplace_back(rect.GetObject());
    return rect.GetObject();
}

RectTransform& AddSpeechCard(Object& item, const std::string& textKey, CardPlace place, float offset,
                             bool tapHint) {
    const Theme& theme = Theme::Get(RectOf(item).GetApp());
    RectTransform& card = AddUiChild(RectOf(item), "SpeechCard", kCardSize);
    // Top and Bottom put anchor and pivot on the same edge, so `offset` is the gap between the
    // screen's edge and the card's. Y grows upwards, hence the minus for Top. Centre sets only the
    // position and relies on the anchors and pivot `AddUiChild` gives.
    switch (place) {
        case CardPlace::Top:
            card.anchorMin = card.anchorMax = {0.5f, 1.0f};
            card.pivot = {0.5f, 1.0f};
            card.anchoredPosition = {0, -offset};
            break;
        case CardPlace::Bottom:
            card.anchorMin = card.anchorMax = {0.5f, 0.0f};
            card.pivot = {0.5f, 0.0f};
            card.anchoredPosition = {0, offset};
            break;
        case CardPlace::Centre:
            card.anchoredPosition = {0, offset};
            break;
    }
    AddNarratorCardShape(card);

    // The narrator's badge on the card's left, as in the story dialogs.
    RectTransform& badge = AddNarratorBadge(card, kBadgeSize);
    badge.anchorMin = badge.anchorMax = {0.0f, 0.5f};
    badge.anchoredPosition = {theme.panel.padding + kBadgeSize * 0.5f, 0};

    const float pad = theme.panel.padding;
    // Keeps the text clear of the badge on the left and the hint row below. With a padding of 20,
    // `left` is 30 + 140 = 170, and `bottom` is 10 + 50 = 60 with the hint or 20 without.
    const float left = pad * 1.5f + kBadgeSize;
    const float bottom = tapHint ? pad * 0.5f + kHintHeight : pad;
    RectTransform& textRect = AddStretchedChild(card, "Text", {left, bottom, pad, pad});
    Text& text = AddLabel(textRect, Strings::Get(textKey), kTextSize, theme.colors.cocoa);
    text.horizontal = HorizontalAlign::Left;
    if (tapHint) {
        RectTransform& hintRect = AddStretchedChild(card, "TapHint", {left, pad * 0.4f, pad, 0});
        // Pulling the upper anchor down to the card's bottom turns the stretched child into a
        // strip of fixed height that still follows the card's width.
        hintRect.anchorMax.y = 0;
        hintRect.sizeDelta.y = kHintHeight;
        hintRect.pivot = {0.5f, 0.0f};
        Text& hint = AddLabel(hintRect, Strings::Get("DIALOG_TAP_TO_CONTINUE"), theme.fonts.caption,
                              theme.colors.cocoaSoft);
        hint.horizontal = HorizontalAlign::Right;
    }
    return card;
}

void AddCatcher(Object& item, TutorialSequence& seq) {
    RectTransform& rect = AddStretchedChild(RectOf(item), "TutorialCatcher");
    // First among its siblings, so the cover lies beneath the card and the pointers even when it
    // is added after them.
    rect.GetObject().SetSiblingIndex(0);
    rect.GetObject().AddComponent<Image>().color = glm::vec4(0.0f);
    auto& button = rect.GetObject().AddComponent<Button>();
    // The click holds a handle instead of the reference, so a tap that arrives after the sequence
    // is gone does nothing.
    Handle<TutorialSequence> target(&seq);
    button.OnClick.Add(seq, [target] {
        if (target) target->OnTutorialScrimPressed();
    });
    // Needs an item made by `AddItem`, which supplies the `CanvasGroup` dereferenced here.
    item.GetComponent<CanvasGroup>()->blocksRaycasts = true;
}

TutorialHint& AddHint(Object& item, std::function<std::optional<HintSpot>()> spot) {
    // The hint sits on a holder of its own: the finger's object goes inactive while it is hidden.
    RectTransform& holder = AddStretchedChild(RectOf(item), "Hint");
    TutorialFinger& finger = BuildTutorialFinger(holder);
    auto& hint = holder.GetObject().AddComponent<TutorialHint>();
    // `spot` is called again and again while the item is shown, so whatever it captures must stay
    // valid that long.
    hint.spot = std::move(spot);
    hint.finger = finger;
    return hint;
}

void TutorialHint::OnEnable() {
    // Forced, because `shown_` survives while the item is hidden: an unchanged spot would
    // otherwise count as already shown and the finger would not start again.
    Refresh(true);
}

void TutorialHint::LateUpdate() {
    Refresh(false);
}

void TutorialHint::Refresh(bool force) {
    if (!finger) return;
    std::optional<HintSpot> now = spot ? spot() : std::nullopt;
    // Clearing `shown_` makes the next spot start the finger even at the old place, and keeps
    // `Hide` from being repeated each frame.
    if (!now) {
        if (shown_) finger->Hide();
        shown_.reset();
        return;
    }
    // Compares with the spot where the finger was last started, not with the previous frame, so
    // slow drift adds up: at half a unit per frame from x = 100, it restarts on reaching 102.
    if (!force && shown_ && shown_->drag == now->drag && Near(shown_->from, now->from) &&
        Near(shown_->to, now->to))
        return;
    shown_ = now;
    if (now->drag)
        finger->ShowDrag(now->from, now->to);
    else
        finger->ShowTap(now->from);
}

}  // namespace nest
