/*
 * Adds the energy refill sequence to an object and gives it the two items its steps show, the
 * first with a catcher.
 */
#include "tutorials/energy_refill/tutorial_sequence_energy_refill_layout.h"

#include "engine/core/object.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/tutorial_items.h"
#include "tutorials/energy_refill/tutorial_sequence_energy_refill.h"

namespace nest {

namespace {
// Below the top bar's counters, whose energy counter the finger points at.
constexpr float kCardDrop = 330;
}  // namespace

TutorialSequence& BuildTutorialSequenceEnergyRefill(Object& object,
                                                    const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialSequenceEnergyRefill>();
    // The steps show items by number, 0 then 1, so this one is added first.
    Object& outOf = AddItem(seq, "OutOfEnergy");
    // Step 0 hooks no event, so only its item needs a catcher; step 1 ends when the refill screen
    // opens.
    AddCatcher(outOf, seq);
    AddSpeechCard(outOf, "TUT_ENERGY_REFILL_1", CardPlace::Top, kCardDrop, true);
    AddSpeechCard(AddItem(seq, "OpenRefill"), "TUT_ENERGY_REFILL_2", CardPlace::Top, kCardDrop);
    return seq;
}

}  // namespace nest
