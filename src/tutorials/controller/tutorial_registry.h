#pragma once

#include <string_view>

#include "tutorials/controller/tutorial_sequence_record.h"

namespace nest {

class App;
class Object;
class TutorialController;

namespace tutorial_registry {

/// Whether a sequence class of that name exists.
bool KnowsClass(std::string_view name);
/// The main scene's registry, read and checked once per game.
const TutorialSequenceList& Main();
/// Reads and checks a registry: names unique, classes known, prerequisites registered.
TutorialSequenceList Parse(std::string_view text, std::string_view path);
/// The tutorial canvas "TutorialView" under `uiRoot`, off, with every registered sequence under it,
/// handed to the controller.
void BuildTutorialView(Object& uiRoot, TutorialController& controller);

}  // namespace tutorial_registry
}  // namespace nest
