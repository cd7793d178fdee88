#include "tutorials/chests/tutorial_sequence_locked_chest_layout.h"

#include "engine/core/object.h"
#include "tutorials/chests/chest_card_places.h"
#include "tutorials/chests/tutorial_sequence_locked_chest.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/tutorial_items.h"

namespace nest {

TutorialSequence& BuildTutorialSequenceLockedChest(Object& object, const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialSequenceLockedChest>();
    AddSpeechCard(AddItem(seq, "ToTheStack"), "TUT_CHEST_3", CardPlace::Bottom, kCardOverPanel);
    AddSpeechCard(AddItem(seq, "TapTheChest"), "TUT_CHEST_4", CardPlace::Bottom, kCardOverPanel);
    // The finger is on the item panel under the board: the card stays clear of it.
    AddSpeechCard(AddItem(seq, "UnlockForFree"), "TUT_CHEST_5", CardPlace::Top, kCardUnderTopBar);
    return seq;
}

}  // namespace nest
