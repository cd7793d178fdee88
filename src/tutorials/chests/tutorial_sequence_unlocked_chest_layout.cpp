/*
 * Builds the lesson of the chest that opens with a tap: the sequence and one card for each of its
 * two steps, added in step order. Neither card has a catcher, since both steps end with a piece
 * reaching the board.
 */
#include "tutorials/chests/tutorial_sequence_unlocked_chest_layout.h"

#include "engine/core/object.h"
#include "tutorials/chests/chest_card_places.h"
#include "tutorials/chests/tutorial_sequence_unlocked_chest.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/tutorial_items.h"

namespace nest {

TutorialSequence& BuildTutorialSequenceUnlockedChest(Object& object,
                                                     const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialSequenceUnlockedChest>();
    AddSpeechCard(AddItem(seq, "ToTheStack"), "TUT_CHEST_1", CardPlace::Bottom, kCardOverPanel);
    AddSpeechCard(AddItem(seq, "TapTheChest"), "TUT_CHEST_2", CardPlace::Bottom, kCardOverPanel);
    return seq;
}

}  // namespace nest
