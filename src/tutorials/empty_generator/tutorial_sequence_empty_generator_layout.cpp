#include "tutorials/empty_generator/tutorial_sequence_empty_generator_layout.h"

#include <string>

#include "engine/core/object.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/tutorial_items.h"
#include "tutorials/empty_generator/tutorial_sequence_empty_generator.h"

namespace nest {

namespace {
// Over the task cards, which are blocked: clear of the board and of the item panel below it.
constexpr float kCardDrop = 330;

/// The two messages, under `keyPrefix` + "_1" and "_2": tap the generator again, then the free speed-up.
void AddMessages(TutorialSequence& seq, const std::string& keyPrefix) {
    AddSpeechCard(AddItem(seq, "TapAgain"), keyPrefix + "_1", CardPlace::Top, kCardDrop);
    AddSpeechCard(AddItem(seq, "SpeedUp"), keyPrefix + "_2", CardPlace::Top, kCardDrop);
}
}  // namespace

TutorialSequence& BuildTutorialSequenceEmptyGenerator(Object& object,
                                                      const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialSequenceEmptyGenerator>();
    AddMessages(seq, "TUT_EMPTY_GEN");
    return seq;
}

TutorialSequence& BuildTutorialSequenceEmptyGeneratorTwo(Object& object,
                                                         const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialSequenceEmptyGeneratorTwo>();
    AddMessages(seq, "TUT_EMPTY_GEN_TWO");
    return seq;
}

}  // namespace nest
