#pragma once

#include "engine/core/routine.h"
#include "tutorials/sequence/tutorial_hook.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

class GeneratorPiece;

/// Teaches the speed-up of a generator that has run out: when one empties, the player taps it again
/// and is pointed at the item panel's speed-up, made free for this once. Marked complete as it begins.
class TutorialSequenceEmptyGenerator : public TutorialSequence {
public:
    /// The empty generator ignores taps this long, so the tap that emptied it cannot also end step 0.
    static constexpr float kGeneratorClickDelay = 1.0f;

    void ListenForTriggers(int currentStep) override;
    void ChangeStep(int convoNum) override;
    void CloseTutorial() override;

    void AttemptTriggerSequence(GeneratorPiece& generatorPiece);
    void TriggerSequence(GeneratorPiece& generatorPiece);
    /// After `delaySet` seconds the subject takes clicks again (never drags).
    void EnableGeneratorAfterDelay(float delaySet);
    void FinishStep0(GeneratorPiece& generatorPiece);
    void FinishStep1(GeneratorPiece& generatorPiece);

private:
    static Routine<> EnableGenerator(Handle<TutorialSequenceEmptyGenerator> self, float delaySet);

    TutorialHook trigger_;
    TutorialHook step_;
};

/// The same lesson on a second empty generator.
class TutorialSequenceEmptyGeneratorTwo : public TutorialSequenceEmptyGenerator {};

}  // namespace nest
