#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "tools/drive/autoplay_move.h"
#include "tools/drive/autoplay_notes.h"
#include "tools/drive/autoplay_sight.h"

namespace nest {

/// How a patient player who never pays plays the board: completes what is ready, merges toward
/// what the requests want, taps generators, opens chests, places rewards, sells junk when full,
/// and goes away when out of energy. It sees only what `look` shows and learns what each
/// generator makes by watching it.
class AutoplayBoard {
public:
    /// Board steps between two trips away from cards that show nothing wanted.
    static constexpr int kBlankCardPatience = 40;

    explicit AutoplayBoard(AutoplayNotes& notes) : notes_(notes) {}

    /// The next step on the board, or none when the board has nothing to do but wait.
    AutoplayMove Next(const AutoplaySight& sight);
    /// Forgets what the game may have changed behind the player's back (a restart, another set).
    void Forget();

private:
    using Tile = std::pair<int, int>;
    using Key = std::pair<std::string, int>;  // a kind and a level
    /// What the last step was meant to do, checked against the next look.
    struct Expectation {
        enum class Kind { None, Produce, Merge, ChestInfo } kind = Kind::None;
        Tile tile{-1, -1};
        Key piece;
        std::map<std::string, int> kinds;  // free pieces by kind before the step
        int pieces = 0;
        int energy = 0;
    };

    void Learn(const AutoplaySight& sight);
    std::optional<AutoplayMove> Collect(const AutoplaySight& sight);
    std::optional<AutoplayMove> MergePair(const AutoplaySight& sight);
    std::optional<AutoplayMove> Booster(const AutoplaySight& sight);
    std::optional<AutoplayMove> Chest(const AutoplaySight& sight);
    std::optional<AutoplayMove> Produce(const AutoplaySight& sight);
    std::optional<AutoplayMove> SellJunk(const AutoplaySight& sight);
    AutoplayMove Idle(const AutoplaySight& sight);

    /// A tap on a piece: the first selects it, one on the selected piece acts.
    AutoplayMove TapPiece(const AutoplaySight::Piece& piece, std::string why);
    bool Selected(const AutoplaySight::Piece& piece) const { return selected_ == Tile{piece.x, piece.y}; }
    bool Skipped(const AutoplaySight& sight, const AutoplaySight::Piece& piece) const;
    /// Pieces of that kind and level that the open requests still count on.
    int Needed(const AutoplaySight& sight, const std::string& type, int level) const;
    /// Pieces of that kind and level that the open requests want and the board lacks.
    int Missing(const AutoplaySight& sight, const std::string& type, int level) const;
    /// Whether a request wants a lower level of that chain than `level`, not yet found.
    bool WantedBelow(const AutoplaySight& sight, const std::string& type, int level) const;
    /// Whether a request wants a higher level of that chain than `level`, not yet found.
    bool WantedAbove(const AutoplaySight& sight, const std::string& type, int level) const;
    bool MakesWanted(const AutoplaySight& sight, const std::string& generator) const;
    /// The ordinary chain whose generator makes pieces of `type`: itself, or a rare one's sister.
    static std::string Family(const std::string& type);
    static std::map<std::string, int> FreeKinds(const AutoplaySight& sight);

    AutoplayNotes& notes_;
    std::optional<Tile> selected_;
    Expectation expect_;
    /// What each generator kind was seen to make, and whether it costs energy.
    std::map<std::string, std::set<std::string>> makes_;
    std::map<std::string, bool> costsEnergy_;
    /// Taps on generators (kind and level) that made nothing though not recharging.
    std::map<Key, int> idleTaps_;
    /// Kinds and levels whose merge did nothing: the top of their chain.
    std::set<Key> topLevels_;
    std::map<Key, int> mergeMisses_;
    /// Tiles tapped again and again with nothing changing, left alone until the given time.
    std::map<Tile, double> skipUntil_;
    Tile lastTile_{-1, -1};
    int sameTileTaps_ = 0;
    double chestWaitUntil_ = 0;
    double now_ = 0;
    bool refillTried_ = false;
    /// The level index at which the clouds were last tried, and where those tried then lie.
    int cloudTriedAt_ = -1;
    std::set<std::pair<int, int>> cloudsTried_;
    std::string lastSignature_;
    /// Board steps taken, and the one at which the player last left to read blank cards again.
    int boardSteps_ = 0;
    int lastLookAgain_ = -kBlankCardPatience;
    /// The board step at which the player last forgot what the generators make.
    int lastRelearn_ = -1000;
    int blankLooks_ = 0;
};

}  // namespace nest
