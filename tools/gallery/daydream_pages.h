#pragma once

namespace nest {

class Scene;

/// The album's Daydream tab: puzzles part done, one with a piece waiting, one locked.
void BuildDaydreamTabPage(Scene& scene);
/// The tab with finished puzzles: one whose reward can be collected, one counting down.
void BuildDaydreamTabCompletePage(Scene& scene);
/// A visit with new pieces flying in.
void BuildDaydreamVisitPage(Scene& scene);
/// A visit whose last piece has just finished the puzzle.
void BuildDaydreamCompletePage(Scene& scene);

}  // namespace nest
