#include "tutorials/item_info/tutorial_sequence_item_info_layout.h"

#include "engine/core/object.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/tutorial_items.h"
#include "tutorials/item_info/tutorial_sequence_item_info.h"

namespace nest {

namespace {
// The task cards run along the top of the board screen: the cards stand low, over the board.
constexpr float kCardLift = 560;
}  // namespace

TutorialSequence& BuildTutorialSequenceItemInfo(Object& object, const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialSequenceItemInfo>();
    Object& explain = AddItem(seq, "Explain");
    AddCatcher(explain, seq);
    AddSpeechCard(explain, "TUT_ITEM_INFO_1", CardPlace::Bottom, kCardLift, true);
    Object& point = AddItem(seq, "PointAtCard");
    AddSpeechCard(point, "TUT_ITEM_INFO_2", CardPlace::Bottom, kCardLift);
    return seq;
}

}  // namespace nest
