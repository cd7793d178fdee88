#include "tutorials/first_home/tutorial_sequence_go_to_meta_layout.h"

#include "engine/core/object.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/tutorial_items.h"
#include "tutorials/first_home/tutorial_sequence_go_to_meta.h"

namespace nest {

namespace {
/// Above the middle: the go-home button sits low, under the board.
constexpr float kCardLift = 250;
}  // namespace

TutorialSequence& BuildTutorialSequenceGoToMeta(Object& object, const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialSequenceGoToMeta>();
    AddSpeechCard(AddItem(seq, "GoHome"), "TUT_GO_HOME", CardPlace::Centre, kCardLift);
    return seq;
}

}  // namespace nest
