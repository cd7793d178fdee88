/*
 * Builds the merge lesson by adding the sequence to the object and giving it two cards, in step
 * order because the steps show and hide them by number.
 */
#include "tutorials/chests/tutorial_sequence_merge_chest_layout.h"

#include "engine/core/object.h"
#include "tutorials/chests/chest_card_places.h"
#include "tutorials/chests/tutorial_sequence_merge_chest.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/tutorial_items.h"

namespace nest {

TutorialSequence& BuildTutorialSequenceMergeChest(Object& object, const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialSequenceMergeChest>();
    AddSpeechCard(AddItem(seq, "ToTheStack"), "TUT_CHEST_6", CardPlace::Bottom, kCardOverPanel);
    Object& merge = AddItem(seq, "ChestsMerge");
    // Step 1 waits for no board event, so its card needs the catcher to take the player's tap;
    // placing the chest ends step 0 without one.
    AddCatcher(merge, seq);
    AddSpeechCard(merge, "TUT_CHEST_7", CardPlace::Bottom, kCardOverPanel, true);
    return seq;
}

}  // namespace nest
