#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/json.h"

namespace nest {

/// What one `look` shows, read into plain fields for the autoplayer's strategies.
struct AutoplaySight {
    struct Target {
        std::string name;
        std::string text;
        int x = 0;
        int y = 0;
    };
    struct Piece {
        int x = 0;
        int y = 0;
        std::string type;
        int level = 0;
        std::string lock;
        bool wanted = false;
        bool charging = false;

        bool Free() const { return lock == "None"; }
        bool IsGenerator() const;
        bool IsChest() const;
        bool IsBooster() const;
        /// Coins, gems, energy and tokens: a second tap takes them.
        bool IsCollectable() const;
        bool IsItem() const { return !IsGenerator() && !IsChest() && !IsBooster() && !IsCollectable(); }
    };
    struct Want {
        std::string type;
        int level = 0;
        int count = 1;
        int found = 0;
        bool done = false;
    };
    struct Request {
        std::string id;
        bool ready = false;
        std::vector<Want> wants;
    };

    /// A tutorial's pointer, in window pixels: a tap at x, y or a drag on to to_x, to_y.
    struct Pointer {
        bool drag = false;
        int x = 0;
        int y = 0;
        int toX = 0;
        int toY = 0;
    };

    struct Upgrade {
        std::string target;
        std::string name;
        /// Stars; 0 for a free one.
        int price = 0;
    };

    static constexpr int kColumns = 7;
    static constexpr int kRows = 9;

    int scene = -1;
    std::string set;
    std::vector<std::string> screens;
    std::vector<std::string> texts;
    std::vector<Target> targets;
    std::vector<Piece> board;
    std::vector<Request> requests;
    std::vector<Upgrade> upgrades;
    /// The save id of the tutorial playing; empty when none plays.
    std::string tutorial;
    std::vector<Pointer> pointers;
    int levelIndex = -1;
    int stars = 0;
    int gems = 0;
    int energy = 0;
    /// Game clock, in seconds since the Unix epoch.
    double now = 0;
    std::vector<std::string> errors;

    static AutoplaySight Read(const JsonValue& look);

    const Target* Find(const std::string& name) const;
    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    /// The first target whose name starts with `prefix`.
    const Target* FindPrefix(const std::string& prefix) const;
    bool ScreenOpen(const std::string& name) const;
    const Piece* At(int x, int y) const;
    int FreeTiles() const { return kColumns * kRows - static_cast<int>(board.size()); }
    /// Pieces of that kind and level lying unlocked on the board.
    int CountFree(const std::string& type, int level) const;
};

}  // namespace nest
