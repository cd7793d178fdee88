#include "tools/drive/autoplay_board.h"

#include <algorithm>
#include <climits>
#include <tuple>
#include <vector>

#include "foundation/localization/strings.h"

namespace nest {

namespace {
/// Taps on one tile with nothing changing before the player tries something else for a while.
constexpr int kSameTileTaps = 5;
constexpr double kSkipSeconds = 900;
/// A generator that made nothing this often while not recharging is left alone for a while.
constexpr int kIdleTaps = 2;
/// Merges of one kind and level that changed nothing before it counts as the top of its chain.
constexpr int kMergeMisses = 3;
/// Free tiles kept before a generator is tapped only for pieces nobody asks for.
constexpr int kRoomForJunk = 8;
/// A selection shows at once; a generator's next piece takes the next free tile while the one
/// before still flies to its own.
constexpr double kSelectSeconds = 0.25;
/// Board steps between two fresh looks at what the generators make.
constexpr int kRelearnPatience = 60;
/// Taps in a row on a generator that makes what is wanted, when the board has room.
constexpr int kTapsInARow = 3;
/// A new piece flies to its tile for 0.6 s and takes no tap before it lands.
constexpr double kLandingSeconds = 0.7;
/// How long the player leaves the game: out of energy, or waiting for clocks.
constexpr double kAwayForEnergy = 3600;
constexpr double kAwayForClocks = 900;
/// Below this level a booster is an ordinary piece to merge; from it on it acts where it is dropped.
constexpr int kBoosterActiveLevel = 3;
/// The highest level of piece an active booster of the lowest active level takes.
constexpr int kBoosterTargetLevel = 3;
/// How long a booster is left alone after a drop that may not have taken.
constexpr double kBoosterRetrySeconds = 120;
/// Looks in a row at cards that name no piece before they count as blank rather than being rebuilt.
constexpr int kBlankLooks = 6;
/// How long a locked chest is left alone once its panel said it cannot start now.
constexpr double kChestRecheck = 600;

std::string TileName(int x, int y) {
    return "tile:" + std::to_string(x) + "," + std::to_string(y);
}

bool Shows(const AutoplaySight& sight, const std::string& text) {
    if (text.empty()) return false;
    for (const std::string& shown : sight.texts)
        if (shown.find(text) != std::string::npos) return true;
    return false;
}
}  // namespace

void AutoplayBoard::Forget() {
    selected_.reset();
    expect_ = {};
    chestWaitUntil_ = 0;
    sameTileTaps_ = 0;
    lastTile_ = {-1, -1};
}

std::map<std::string, int> AutoplayBoard::FreeKinds(const AutoplaySight& sight) {
    std::map<std::string, int> kinds;
    for (const AutoplaySight::Piece& piece : sight.board)
        if (piece.Free()) ++kinds[piece.type + ":" + std::to_string(piece.level)];
    return kinds;
}

void AutoplayBoard::Learn(const AutoplaySight& sight) {
    const Expectation seen = expect_;
    if (seen.kind != Expectation::Kind::ChestInfo) expect_ = {};
    const auto kinds = FreeKinds(sight);
    const int pieces = static_cast<int>(sight.board.size());
    if (seen.kind == Expectation::Kind::Produce) {
        if (pieces > seen.pieces) {
            for (const auto& [kind, count] : kinds) {
                auto before = seen.kinds.find(kind);
                if (count > (before == seen.kinds.end() ? 0 : before->second))
                    makes_[seen.piece.first].insert(Family(kind.substr(0, kind.find(':'))));
            }
            costsEnergy_[seen.piece.first] = sight.energy < seen.energy;
            idleTaps_.erase(seen.piece);
        } else if (const AutoplaySight::Piece* generator = sight.At(seen.tile.first, seen.tile.second);
                   generator && generator->type == seen.piece.first &&
                   generator->level == seen.piece.second && !generator->charging && sight.FreeTiles() > 0) {
            // Below its working level, or its tap was lost: left alone for a while either way.
            if (++idleTaps_[seen.piece] >= kIdleTaps) {
                skipUntil_[seen.tile] = sight.now + kSkipSeconds;
                idleTaps_.erase(seen.piece);
            }
        }
    } else if (seen.kind == Expectation::Kind::Merge) {
        // A merge can miss while a piece is still landing; only a repeated miss marks the top level.
        if (pieces == seen.pieces && kinds == seen.kinds) {
            if (++mergeMisses_[seen.piece] >= kMergeMisses) topLevels_.insert(seen.piece);
        } else {
            mergeMisses_.erase(seen.piece);
        }
    }
}

bool AutoplayBoard::Skipped(const AutoplaySight& sight, const AutoplaySight::Piece& piece) const {
    auto it = skipUntil_.find({piece.x, piece.y});
    return it != skipUntil_.end() && sight.now < it->second;
}

int AutoplayBoard::Needed(const AutoplaySight& sight, const std::string& type, int level) const {
    int needed = 0;
    for (const AutoplaySight::Request& request : sight.requests)
        for (const AutoplaySight::Want& want : request.wants)
            if (want.type == type && want.level == level) needed += want.count;
    return needed;
}

bool AutoplayBoard::WantedAbove(const AutoplaySight& sight, const std::string& type, int level) const {
    for (const AutoplaySight::Request& request : sight.requests)
        for (const AutoplaySight::Want& want : request.wants)
            if (want.type == type && want.level > level && !want.done) return true;
    return false;
}

int AutoplayBoard::Missing(const AutoplaySight& sight, const std::string& type, int level) const {
    int missing = 0;
    for (const AutoplaySight::Request& request : sight.requests)
        for (const AutoplaySight::Want& want : request.wants)
            if (want.type == type && want.level == level && !want.done) missing += want.count - want.found;
    return std::max(0, missing);
}

bool AutoplayBoard::WantedBelow(const AutoplaySight& sight, const std::string& type, int level) const {
    for (const AutoplaySight::Request& request : sight.requests)
        for (const AutoplaySight::Want& want : request.wants)
            if (want.type == type && want.level < level && !want.done) return true;
    return false;
}

bool AutoplayBoard::MakesWanted(const AutoplaySight& sight, const std::string& generator) const {
    auto made = makes_.find(generator);
    if (made == makes_.end()) return false;
    for (const AutoplaySight::Request& request : sight.requests)
        for (const AutoplaySight::Want& want : request.wants)
            if (!want.done && made->second.count(Family(want.type))) return true;
    return false;
}

std::string AutoplayBoard::Family(const std::string& type) {
    // A rare piece comes now and then from the generator of its ordinary sister, and medicine from
    // the one that makes gadgets: a player who has read the pieces' info knows to tap those.
    static const std::string kRare = "Rare";
    if (type.size() > kRare.size() && type.compare(type.size() - kRare.size(), kRare.size(), kRare) == 0)
        return type.substr(0, type.size() - kRare.size());
    if (type == "MedicineItem") return "ScienceItem";
    return type;
}

AutoplayMove AutoplayBoard::TapPiece(const AutoplaySight::Piece& piece, std::string why) {
    const Tile tile{piece.x, piece.y};
    sameTileTaps_ = tile == lastTile_ ? sameTileTaps_ + 1 : 1;
    lastTile_ = tile;
    if (sameTileTaps_ >= kSameTileTaps) {
        skipUntil_[tile] = now_ + kSkipSeconds;
        sameTileTaps_ = 0;
    }
    const bool wasSelected = selected_ == tile;
    selected_ = tile;
    // A second tap takes a collectable off the board, and the selection with it.
    if (wasSelected && piece.IsCollectable()) selected_.reset();
    return AutoplayMove{"tap " + TileName(piece.x, piece.y), std::move(why), 0.5};
}

AutoplayMove AutoplayBoard::Next(const AutoplaySight& sight) {
    now_ = sight.now;
    Learn(sight);
    std::string signature = std::to_string(sight.energy) + "/" + std::to_string(sight.stars);
    for (const AutoplaySight::Piece& piece : sight.board)
        signature += TileName(piece.x, piece.y) + piece.type + std::to_string(piece.level) + piece.lock;
    if (signature != lastSignature_) {
        sameTileTaps_ = 0;
        lastSignature_ = std::move(signature);
    }

    if (const AutoplaySight::Target* ready = sight.FindPrefix("Complete_")) {
        selected_.reset();
        return AutoplayMove{"tap " + ready->name, "complete a ready request", 2.5};
    }
    if (sight.Has("RewardButton") && sight.FreeTiles() > 0)
        return AutoplayMove{"tap RewardButton", "place a reward from the stack", 0.9};
    // A cloud opens once the player is old enough; a tap before then does nothing. Each cloud is
    // tried once an age, where it lies, since they all go by one name.
    if (cloudTriedAt_ != sight.levelIndex) {
        cloudsTried_.clear();
        cloudTriedAt_ = sight.levelIndex;
    }
    for (const AutoplaySight::Target& target : sight.targets)
        if (target.name == "ProgressCloud" && cloudsTried_.insert({target.x, target.y}).second)
            return AutoplayMove{"tap " + std::to_string(target.x) + "," + std::to_string(target.y),
                                "try to open a cloud", 1.6};
    // No request is open: the next ones wait for the home's renovation and the age-up.
    if (sight.requests.empty() && sight.Has("TaskPreviewButton") && sight.Has("ToHomeButton"))
        return AutoplayMove{"tap ToHomeButton", "no request is open: renovate at home", 1.5};
    if (notes_.cheapestUpgrade >= 0 && notes_.cheapestUpgrade != INT_MAX &&
        sight.stars >= notes_.cheapestUpgrade && sight.stars > notes_.starsWhenLeftHome &&
        sight.Has("ToHomeButton"))
        return AutoplayMove{"tap ToHomeButton", "enough stars for an upgrade", 1.5};
    // Cards that name no piece leave nothing to aim at: the player leaves the board and comes back
    // to read them again.
    ++boardSteps_;
    bool blank = !sight.requests.empty();
    for (const AutoplaySight::Request& request : sight.requests)
        blank = blank && request.wants.empty() && !request.ready;
    blankLooks_ = blank ? blankLooks_ + 1 : 0;
    if (blankLooks_ >= kBlankLooks && boardSteps_ - lastLookAgain_ >= kBlankCardPatience &&
        sight.Has("ToHomeButton")) {
        lastLookAgain_ = boardSteps_;
        return AutoplayMove{"tap ToHomeButton", "the requests show nothing they want: look again later", 1.5};
    }
    if (auto move = Collect(sight)) return *move;
    if (auto move = MergePair(sight)) return *move;
    if (auto move = Booster(sight)) return *move;
    if (auto move = Chest(sight)) return *move;
    if (auto move = Produce(sight)) return *move;
    if (auto move = SellJunk(sight)) return *move;
    return Idle(sight);
}

std::optional<AutoplayMove> AutoplayBoard::Collect(const AutoplaySight& sight) {
    for (const AutoplaySight::Piece& piece : sight.board) {
        if (!piece.Free() || !piece.IsCollectable() || piece.type == "EventToken" || Skipped(sight, piece))
            continue;
        // Equal ones are worth more merged first.
        if (sight.CountFree(piece.type, piece.level) >= 2 && !topLevels_.count({piece.type, piece.level}))
            continue;
        // The first tap selects it and the second takes it: one look does for both.
        const bool selected = Selected(piece);
        AutoplayMove move = TapPiece(piece, "collect " + piece.type);
        if (!selected) {
            move.times = 2;
            move.between = kSelectSeconds;
            selected_.reset();
        }
        return move;
    }
    return std::nullopt;
}

std::optional<AutoplayMove> AutoplayBoard::MergePair(const AutoplaySight& sight) {
    struct Group {
        std::vector<const AutoplaySight::Piece*> free;
        std::vector<const AutoplaySight::Piece*> webbed;
    };
    std::map<Key, Group> groups;
    // Chests are opened rather than merged, unless the board is too full to open one: two merged
    // leave a tile free. An active booster acts on whatever it is dropped on.
    const bool full = sight.FreeTiles() <= 0;
    for (const AutoplaySight::Piece& piece : sight.board) {
        if ((piece.IsChest() && !full) || (piece.IsBooster() && piece.level >= kBoosterActiveLevel) ||
            Skipped(sight, piece))
            continue;
        if (piece.Free()) groups[{piece.type, piece.level}].free.push_back(&piece);
        if (piece.lock == "Web") groups[{piece.type, piece.level}].webbed.push_back(&piece);
    }
    const AutoplaySight::Piece* bestFrom = nullptr;
    const AutoplaySight::Piece* bestTo = nullptr;
    std::tuple<int, int> best{0, 0};  // score, then the lower level first
    for (const auto& [key, group] : groups) {
        if (group.free.empty() || group.free.size() + group.webbed.size() < 2 || topLevels_.count(key))
            continue;
        const bool ontoWeb = !group.webbed.empty();
        // Keep the pieces the requests count on.
        const int left = static_cast<int>(group.free.size()) - (ontoWeb ? 1 : 2);
        if (left < Needed(sight, key.first, key.second)) continue;
        int score = 1;
        if (WantedAbove(sight, key.first, key.second)) score += 6;
        if (group.free.front()->IsGenerator()) score += 4;
        if (ontoWeb) score += 3;
        const std::tuple<int, int> rank{score, -key.second};
        if (rank > best) {
            best = rank;
            bestFrom = group.free.front();
            bestTo = ontoWeb ? group.webbed.front() : group.free[1];
        }
    }
    if (!bestFrom) return std::nullopt;
    expect_ = {Expectation::Kind::Merge,
               {bestTo->x, bestTo->y},
               {bestFrom->type, bestFrom->level},
               FreeKinds(sight),
               static_cast<int>(sight.board.size()),
               sight.energy};
    selected_ = Tile{bestTo->x, bestTo->y};
    return AutoplayMove{"drag " + TileName(bestFrom->x, bestFrom->y) + " " + TileName(bestTo->x, bestTo->y),
                        "merge two " + bestFrom->type + " of level " + std::to_string(bestFrom->level + 1),
                        0.7};
}

std::optional<AutoplayMove> AutoplayBoard::Booster(const AutoplaySight& sight) {
    // A drop is worth it only where it brings a wanted piece nearer: a refill on a recharging
    // generator of a wanted chain, a copy of a wanted piece or of one half of a pair to merge, a
    // split of a piece above the level a request wants.
    auto drop = [&](const AutoplaySight::Piece& booster,
                    const AutoplaySight::Piece& target) -> std::optional<AutoplayMove> {
        skipUntil_[{booster.x, booster.y}] = sight.now + kBoosterRetrySeconds;
        selected_.reset();
        return AutoplayMove{
            "drag " + TileName(booster.x, booster.y) + " " + TileName(target.x, target.y),
            "use a " + booster.type + " on " + target.type + " of level " + std::to_string(target.level + 1),
            1.2};
    };
    for (const AutoplaySight::Piece& booster : sight.board) {
        if (!booster.IsBooster() || !booster.Free() || booster.level < kBoosterActiveLevel ||
            Skipped(sight, booster))
            continue;
        const AutoplaySight::Piece* best = nullptr;
        int bestScore = 0;
        for (const AutoplaySight::Piece& target : sight.board) {
            if (!target.Free() || Skipped(sight, target)) continue;
            int score = 0;
            if (booster.type == "GeneratorRefillBooster") {
                if (target.IsGenerator() && target.charging) score = MakesWanted(sight, target.type) ? 2 : 0;
            } else if (target.IsItem() && target.level <= kBoosterTargetLevel) {
                if (booster.type == "SplitBooster") {
                    if (target.level >= 1 && sight.FreeTiles() >= 2 &&
                        WantedBelow(sight, target.type, target.level) &&
                        !Needed(sight, target.type, target.level))
                        score = 1 + target.level;
                } else if (Missing(sight, target.type, target.level) > 0) {
                    score = 10 + target.level;
                } else if (WantedAbove(sight, target.type, target.level) &&
                           sight.CountFree(target.type, target.level) % 2 == 1) {
                    score = 1 + target.level;
                }
            }
            if (score > bestScore) {
                bestScore = score;
                best = &target;
            }
        }
        if (best) return drop(booster, *best);
    }
    return std::nullopt;
}

std::optional<AutoplayMove> AutoplayBoard::Chest(const AutoplaySight& sight) {
    if (expect_.kind == Expectation::Kind::ChestInfo) {
        const Tile tile = expect_.tile;
        expect_ = {};
        const AutoplaySight::Piece* chest = sight.At(tile.first, tile.second);
        if (chest && chest->IsChest() && chest->lock == "TimeLocked" && selected_ == tile) {
            // The panel offers a free start only while no other chest unlocks; else its button
            // skips the wait for gems, which this player never pays.
            const bool busy = Shows(sight, Strings::Get("CHEST_IS_UNLOCKING")) ||
                              Shows(sight, Strings::Get("CAN_ONLY_UNLOCK"));
            if (!busy && sight.Has("OpenButton")) {
                chestWaitUntil_ = sight.now + kChestRecheck;
                return AutoplayMove{"tap OpenButton", "start a chest's unlock", 0.6};
            }
            chestWaitUntil_ = sight.now + kChestRecheck;
        }
    }
    if (sight.FreeTiles() > 0)
        for (const AutoplaySight::Piece& piece : sight.board)
            if (piece.IsChest() && piece.Free() && !Skipped(sight, piece)) {
                AutoplayMove move = TapPiece(piece, "take an item from a chest");
                move.settle = kLandingSeconds;
                return move;
            }
    if (sight.now >= chestWaitUntil_)
        for (const AutoplaySight::Piece& piece : sight.board)
            if (piece.IsChest() && piece.lock == "TimeLocked" && !Skipped(sight, piece)) {
                chestWaitUntil_ = sight.now + kChestRecheck;
                AutoplayMove move = TapPiece(piece, "look at a locked chest");
                expect_ = {
                    Expectation::Kind::ChestInfo, {piece.x, piece.y}, {piece.type, piece.level}, {}, 0, 0};
                return move;
            }
    return std::nullopt;
}

std::optional<AutoplayMove> AutoplayBoard::Produce(const AutoplaySight& sight) {
    if (sight.FreeTiles() <= 0) return std::nullopt;
    const AutoplaySight::Piece* best = nullptr;
    int bestScore = 0;
    for (const AutoplaySight::Piece& piece : sight.board) {
        if (!piece.IsGenerator() || !piece.Free() || piece.charging || Skipped(sight, piece)) continue;
        auto cost = costsEnergy_.find(piece.type);
        if (sight.energy <= 0 && (cost == costsEnergy_.end() || cost->second)) continue;
        int score = 5;  // not yet seen at work
        if (makes_.count(piece.type)) {
            score = MakesWanted(sight, piece.type) ? 10 : 1;
            if (score == 1 && (sight.FreeTiles() <= kRoomForJunk || sight.requests.empty())) continue;
        }
        // Of two generators of a kind, the grander one makes more for the same energy.
        if (score > bestScore ||
            (score == bestScore && best->type == piece.type && piece.level > best->level)) {
            bestScore = score;
            best = &piece;
        }
    }
    if (!best) return std::nullopt;
    // A generator that is not selected takes a tap to select it first; one that makes what the
    // requests want is tapped a few times in a row while there is room, as a player would.
    const bool selected = Selected(*best);
    AutoplayMove move = TapPiece(*best, selected ? "tap a generator" : "select and tap a generator");
    move.settle = kLandingSeconds;
    move.between = kSelectSeconds;
    move.times = selected ? 1 : 2;
    const bool costs = costsEnergy_.count(best->type) == 0 || costsEnergy_[best->type];
    if (bestScore >= 10 && makes_.count(best->type))
        move.times += std::max(0, std::min({kTapsInARow - 1, sight.FreeTiles() - kRoomForJunk / 2,
                                            costs ? sight.energy - 1 : kTapsInARow}));
    expect_ = {
        Expectation::Kind::Produce,           {best->x, best->y}, {best->type, best->level}, FreeKinds(sight),
        static_cast<int>(sight.board.size()), sight.energy};
    return move;
}

std::optional<AutoplayMove> AutoplayBoard::SellJunk(const AutoplaySight& sight) {
    if (sight.FreeTiles() > 0) return std::nullopt;
    std::vector<const AutoplaySight::Piece*> junk;
    for (const AutoplaySight::Piece& piece : sight.board)
        if (piece.Free() && !Skipped(sight, piece) &&
            ((piece.IsItem() && !piece.wanted && Needed(sight, piece.type, piece.level) == 0) ||
             (piece.IsBooster() && sight.CountFree(piece.type, piece.level) < 2)))
            junk.push_back(&piece);
    if (junk.empty()) return std::nullopt;
    std::stable_sort(
        junk.begin(), junk.end(), [&](const AutoplaySight::Piece* a, const AutoplaySight::Piece* b) {
            return std::make_tuple(a->IsBooster(), WantedAbove(sight, a->type, a->level), a->level) <
                   std::make_tuple(b->IsBooster(), WantedAbove(sight, b->type, b->level), b->level);
        });
    for (const AutoplaySight::Piece* piece : junk) {
        if (!Selected(*piece)) continue;
        if (sight.Has("SellButton")) {
            selected_.reset();
            return AutoplayMove{"tap SellButton", "sell " + piece->type + " to make room", 1.0};
        }
        // Not for sale: it goes to the storage, or is left alone.
        skipUntil_[{piece->x, piece->y}] = sight.now + kSkipSeconds;
        if (sight.Has("StorageButton"))
            return AutoplayMove{"drag " + TileName(piece->x, piece->y) + " StorageButton",
                                "store a piece to make room", 0.8};
    }
    for (const AutoplaySight::Piece* piece : junk)
        if (!Skipped(sight, *piece)) return TapPiece(*piece, "pick a piece to sell");
    return std::nullopt;
}

AutoplayMove AutoplayBoard::Idle(const AutoplaySight& sight) {
    if (sight.energy <= 0 && !refillTried_ && sight.Has("EnergyButton")) {
        refillTried_ = true;  // the first refill is free; later ones cost gems
        return AutoplayMove{"tap EnergyButton", "look for a free energy refill", 1.0};
    }
    selected_.reset();
    if (sight.energy <= 0)
        return AutoplayMove{"away " + std::to_string(static_cast<int>(kAwayForEnergy)), "out of energy: away",
                            1.0};
    int wants = 0;
    for (const AutoplaySight::Request& request : sight.requests)
        wants += static_cast<int>(request.wants.size());
    // Wanted pieces, room and energy, and yet nothing to tap: what was learned of the generators
    // may be wrong (a piece that landed from elsewhere, a generator since merged into a grander
    // one). The player looks at them afresh before going away.
    bool charging = false;
    for (const AutoplaySight::Piece& piece : sight.board)
        charging = charging || (piece.IsGenerator() && piece.charging);
    if (wants > 0 && !charging && sight.FreeTiles() > 0 && boardSteps_ - lastRelearn_ >= kRelearnPatience) {
        lastRelearn_ = boardSteps_;
        makes_.clear();
        costsEnergy_.clear();
        idleTaps_.clear();
        skipUntil_.clear();
        return AutoplayMove{"wait 0.5", "nothing to tap: look at the generators afresh", 0};
    }
    return AutoplayMove{"away " + std::to_string(static_cast<int>(kAwayForClocks)),
                        "nothing to do: away for the clocks (" + std::to_string(sight.FreeTiles()) +
                            " free tiles, " + std::to_string(sight.requests.size()) + " requests showing " +
                            std::to_string(wants) + " wanted pieces)",
                        1.0};
}

}  // namespace nest
