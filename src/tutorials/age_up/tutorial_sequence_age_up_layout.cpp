#include "tutorials/age_up/tutorial_sequence_age_up_layout.h"

#include "engine/core/object.h"
#include "tutorials/age_up/tutorial_sequence_age_up.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/tutorial_items.h"

namespace nest {

namespace {
// Between the room and the go-to-board button, clear of the age-up button at the top.
constexpr float kCardLift = 370;
}  // namespace

TutorialSequence& BuildTutorialSequenceAgeUp(Object& object, const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialSequenceAgeUp>();
    for (const char* key : {"TUT_AGE_UP_1", "TUT_AGE_UP_2"}) {
        Object& message = AddItem(seq, "Message");
        AddCatcher(message, seq);
        AddSpeechCard(message, key, CardPlace::Bottom, kCardLift, true);
    }
    AddSpeechCard(AddItem(seq, "PressAgeUp"), "TUT_AGE_UP_3", CardPlace::Bottom, kCardLift);
    return seq;
}

}  // namespace nest
