/*
 * Builds the energy lesson: one card that sends the player to the piece, then two that explain, in
 * the order in which the steps number them.
 */
#include "tutorials/collecting/tutorial_sequence_collect_energy_layout.h"

#include "engine/core/object.h"
#include "tutorials/chests/chest_card_places.h"
#include "tutorials/collecting/tutorial_sequence_collect_energy.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/tutorial_items.h"

namespace nest {

TutorialSequence& BuildTutorialSequenceCollectEnergy(Object& object,
                                                     const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialSequenceCollectEnergy>();
    AddSpeechCard(AddItem(seq, "TapTheEnergy"), "TUT_ENERGY_1", CardPlace::Bottom, kCardOverPanel);
    // Each key serves as both the item's name and its card's text. These steps wait for no game
    // event, so both items get a catcher.
    for (const char* key : {"TUT_ENERGY_2", "TUT_ENERGY_3"}) {
        Object& item = AddItem(seq, key);
        AddCatcher(item, seq);
        AddSpeechCard(item, key, CardPlace::Centre, 0, true);
    }
    return seq;
}

}  // namespace nest
