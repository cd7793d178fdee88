/*
 * Adds the reward sequence to an object, gives it the closing dialog from the record and builds
 * the items for picking an upgrade and for going back to the board. The first item also has a
 * hint, whose function looks up the upgrade tags on the home screen when it is called.
 */
#include "tutorials/first_home/tutorial_sequence_reward_layout.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/hud/ui_view_home.h"
#include "home/upgrades/upgrade_tag.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/tutorial_items.h"
#include "tutorials/first_home/tutorial_sequence_reward.h"

namespace nest {

namespace {
/// Speech cards stand this far from the screen's edge, clear of the top bar and the home's buttons.
constexpr float kCardOffset = 330;

/// A tap on the first upgrade tag that shows over the room.
void AddTagHint(Object& item) {
    AddHint(item, []() -> std::optional<HintSpot> {
        const UIViewHome* home = UIViewHome::Instance();
        if (!home || !UIViewHome::IsOpen() || !home->UpgradeContainer) return std::nullopt;
        std::vector<UpgradeTag*> tags;
        home->UpgradeContainer->GetObject().GetComponentsInChildren<UpgradeTag>(tags);
        for (const UpgradeTag* tag : tags) {
            const auto* rect = tag->GetComponent<RectTransform>();
            if (!rect) continue;
            const glm::vec2 at = rect->CanvasCenter();
            // The first tag with a rect ends the search. Start and end are the same point, so
            // nothing is dragged.
            return HintSpot{at, at, false};
        }
        return std::nullopt;
    });
}
}  // namespace

TutorialSequence& BuildTutorialSequenceReward(Object& object, const TutorialSequenceRecord& record) {
    auto& seq = object.AddComponent<TutorialSequenceReward>();
    // Without closing lines in the record the pointer stays null.
    if (!record.DialogEnd.dialog.empty())
        seq.TutorialDialogEnd = std::make_shared<DialogData>(record.DialogEnd);

    // Step 1 shows item 0 and step 4 item 1, so the two are added in that order.
    Object& tags = AddItem(seq, "PickUpgrade");
    AddSpeechCard(tags, "TUT_RENOVATE_TAG", CardPlace::Bottom, kCardOffset);
    AddTagHint(tags);

    AddSpeechCard(AddItem(seq, "BackToBoard"), "TUT_RENOVATE_BACK", CardPlace::Top, kCardOffset);
    return seq;
}

}  // namespace nest
