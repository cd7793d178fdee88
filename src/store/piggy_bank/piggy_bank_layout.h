#pragma once

namespace nest {

class Object;
class PiggyBankController;

/// Builds the piggy bank under the UI root (built with the board and home screens already in it): its
/// screen, its icon at the board screen's right edge where the saved gems fly, and its controller,
/// handed the home screen's bank button.
PiggyBankController& BuildPiggyBank(Object& uiRoot);

}  // namespace nest
