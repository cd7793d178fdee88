#pragma once

#include <array>
#include <string>

namespace nest {

/// The kinds of pieces. The values are stored in saves and design data and never change.
enum class MergeType : int {
    CoolerItem = 0,
    BoxItem = 1,
    StrollerItem = 2,
    PresentItem = 3,
    CleanerItem = 4,
    FitnessItem = 5,
    SeasonalItem = 6,
    KeyItem = 7,
    PizzaItem = 8,
    TrashItem = 9,
    TrapItem = 10,
    ScienceItem = 11,
    MedicineItem = 12,
    CoolerItemRare = 50,
    BoxItemRare = 51,
    StrollerItemRare = 52,
    PresentItemRare = 53,
    CleanerItemRare = 54,
    FitnessItemRare = 55,
    ScienceItemRare = 56,
    DuplicateItemBooster = 76,
    GeneratorRefillBooster = 77,
    SplitBooster = 78,
    CoolerGen = 101,
    BoxGen = 102,
    StrollerGen = 103,
    PresentGen = 104,
    CleanerGen = 105,
    TokenGen = 106,
    FitnessGen = 107,
    HouseGen = 108,
    KeyGen = 109,
    TrashGen = 111,
    ScienceGen = 113,
    SeasonalGen = 120,
    TreasureTutorial = 501,
    TreasureWoodenChest = 502,
    TreasureFancy = 503,
    TreasureJar = 504,
    TreasureEvent = 505,
    TreasureHA = 506,
    Coins = 1001,
    Gems = 1002,
    Energy = 1003,
    EventToken = 1004,
    None = 9999,
};

// The families are ranges of values, so that a kind added inside a range joins its family.

inline bool IsBooster(MergeType type) {
    return static_cast<int>(type) >= 76 && static_cast<int>(type) < 100;
}
inline bool IsGenerator(MergeType type) {
    return static_cast<int>(type) >= 100 && static_cast<int>(type) < 150;
}
inline bool IsChest(MergeType type) {
    return static_cast<int>(type) > 500 && static_cast<int>(type) < 550;
}
/// Coins, gems, energy and event tokens: a second tap takes them off the board.
inline bool IsCollectable(MergeType type) {
    return static_cast<int>(type) >= 1000;
}

/// Every kind, `None` last, in declared order.
const std::array<MergeType, 46>& AllMergeTypes();

/// The enumerator's name ("CoolerGen"), as analytics reports it; the number as text for a value
/// that has no name (a save from a newer build).
std::string MergeTypeName(MergeType type);

}  // namespace nest
