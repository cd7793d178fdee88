/*
 * Builds the coin lesson with three cards, added in step order because the steps address them by
 * number.
 */
#include "tutorials/collecting/tutorial_sequence_coin_layout.h"

#include "engine/core/object.h"
#include "tutorials/chests/chest_card_places.h"
#include "tutorials/collecting/tutorial_sequence_coin.h"
#include "tutorials/controller/tutorial_sequence_record.h"
#include "tutorials/display/tutorial_items.h"

namespace nest {

TutorialSequence& BuildTutorialSequenceCoin(Object& object, const TutorialSequenceRecord& /*record*/) {
    auto& seq = object.AddComponent<TutorialSequenceCoin>();
    AddSpeechCard(AddItem(seq, "ToTheStack"), "TUT_COIN_1", CardPlace::Bottom, kCardOverPanel);
    AddSpeechCard(AddItem(seq, "TapTheCoins"), "TUT_COIN_2", CardPlace::Bottom, kCardOverPanel);
    Object& spend = AddItem(seq, "WhatCoinsDo");
    // The last step has no board event to end it, so this card takes the tap itself; the first two
    // end when a piece is added and removed.
    AddCatcher(spend, seq);
    AddSpeechCard(spend, "TUT_COIN_3", CardPlace::Centre, 0, true);
    return seq;
}

}  // namespace nest
