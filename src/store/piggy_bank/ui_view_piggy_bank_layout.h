#pragma once

namespace nest {

class Object;
class UIViewPiggyBank;

/// Builds the piggy bank's screen under the UI root, closed.
UIViewPiggyBank& BuildUIViewPiggyBank(Object& uiRoot);

}  // namespace nest
