#pragma once

namespace nest {

class Object;
class TutorialSequence;
struct TutorialSequenceRecord;

/// Adds the sequence and its display items to its object.
TutorialSequence& BuildTutorialFlashSale(Object& object, const TutorialSequenceRecord& record);

}  // namespace nest
