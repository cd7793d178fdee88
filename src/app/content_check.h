#pragma once

namespace nest {

class App;

/// Reads the design data that screens and rooms load later, so that a bad file stops the game at
/// launch with its path, the field and the reason (thrown), rather than in the middle of play.
void CheckContent(App& app);

}  // namespace nest
