/*
 * Keeps one table that pairs each piece kind with its name, and derives both the list of kinds and
 * the name lookup from it. The list is built at compile time and handed out by reference, while
 * names are returned as new strings.
 */
#include "foundation/records/merge_type.h"

#include <array>
#include <string_view>
#include <utility>

namespace nest {

namespace {

// The order here is the order AllMergeTypes reports. The length is written out here, in kAll and
// in AllMergeTypes, so a new kind needs its row and all of those raised together. A length larger
// than the number of rows still compiles: the spare entries are zero, which reads as CoolerItem
// with an empty name.
constexpr std::array<std::pair<MergeType, std::string_view>, 46> kNames{{
    {MergeType::CoolerItem, "CoolerItem"},
    {MergeType::BoxItem, "BoxItem"},
    {MergeType::StrollerItem, "StrollerItem"},
    {MergeType::PresentItem, "PresentItem"},
    {MergeType::CleanerItem, "CleanerItem"},
    {MergeType::FitnessItem, "FitnessItem"},
    {MergeType::SeasonalItem, "SeasonalItem"},
    {MergeType::KeyItem, "KeyItem"},
    {MergeType::PizzaItem, "PizzaItem"},
    {MergeType::TrashItem, "TrashItem"},
    {MergeType::TrapItem, "TrapItem"},
    {MergeType::ScienceItem, "ScienceItem"},
    {MergeType::MedicineItem, "MedicineItem"},
    {MergeType::CoolerItemRare, "CoolerItemRare"},
    {MergeType::BoxItemRare, "BoxItemRare"},
    {MergeType::StrollerItemRare, "StrollerItemRare"},
    {MergeType::PresentItemRare, "PresentItemRare"},
    {MergeType::CleanerItemRare, "CleanerItemRare"},
    {MergeType::FitnessItemRare, "FitnessItemRare"},
    {MergeType::ScienceItemRare, "ScienceItemRare"},
    {MergeType::DuplicateItemBooster, "DuplicateItemBooster"},
    {MergeType::GeneratorRefillBooster, "GeneratorRefillBooster"},
    {MergeType::SplitBooster, "SplitBooster"},
    {MergeType::CoolerGen, "CoolerGen"},
    {MergeType::BoxGen, "BoxGen"},
    {MergeType::StrollerGen, "StrollerGen"},
    {MergeType::PresentGen, "PresentGen"},
    {MergeType::CleanerGen, "CleanerGen"},
    {MergeType::TokenGen, "TokenGen"},
    {MergeType::FitnessGen, "FitnessGen"},
    {MergeType::HouseGen, "HouseGen"},
    {MergeType::KeyGen, "KeyGen"},
    {MergeType::TrashGen, "TrashGen"},
    {MergeType::ScienceGen, "ScienceGen"},
    {MergeType::SeasonalGen, "SeasonalGen"},
    {MergeType::TreasureTutorial, "TreasureTutorial"},
    {MergeType::TreasureWoodenChest, "TreasureWoodenChest"},
    {MergeType::TreasureFancy, "TreasureFancy"},
    {MergeType::TreasureJar, "TreasureJar"},
    {MergeType::TreasureEvent, "TreasureEvent"},
    {MergeType::TreasureHA, "TreasureHA"},
    {MergeType::Coins, "Coins"},
    {MergeType::Gems, "Gems"},
    {MergeType::Energy, "Energy"},
    {MergeType::EventToken, "EventToken"},
    {MergeType::None, "None"},
}};

// Being constant, the list is ready before any static initialiser in another source file can ask
// for it.
constexpr std::array<MergeType, 46> kAll = [] {
    std::array<MergeType, 46> all{};
    for (std::size_t i = 0; i < kNames.size(); ++i) all[i] = kNames[i].first;
    return all;
}();

}  // namespace

const std::array<MergeType, 46>& AllMergeTypes() {
    return kAll;
}

std::string MergeTypeName(MergeType type) {
    // The values have wide gaps, from 0 to 9999, so they cannot index the table and it is searched
    // row by row.
    for (const auto& [value, name] : kNames)
        if (value == type) return std::string(name);
    // An enum with a fixed int type may hold numbers without an enumerator: 110 gives "110".
    return std::to_string(static_cast<int>(type));
}

}  // namespace nest
