#pragma once

#include <string_view>

namespace nest {

/// The game's effect sounds; the values are fixed.
enum class SoundType {
    UpgradeOptionTapped = 0,
    UpgradePurchased = 1,
    InfoButtonTapped = 2,
    SpeedupButtonTapped = 3,
    GoToBoard = 4,
    GoToMeta = 5,
    GeneratorSpawn = 6,
    GeneratorEmpty = 7,
    MergeSuccessful = 8,
    TaskComplete = 9,
    NewTaskAdded = 10,
    CoinDooberBegin = 11,
    CoinDooberEnd = 12,
    GemDooberBegin = 13,
    GemDooberEnd = 14,
    PhotoTaken = 15,
    AgeUp = 16,
    PremiumUpgradeConfirmed = 17,
    CloudSectionUnlocked = 18,
    PurchaseStorage = 19,
    PurchaseFromStore = 20,
    SpinWheelTick = 21,
    YouWin = 22,
    Flip = 23,
    Match = 24,
    PuzzlePiece = 25,
};

/// How many sound types there are; they run from 0 to one below this.
inline constexpr int kSoundTypeCount = 26;

/// The name of the effect recipe (`data/sounds/<name>.json`) that `type` plays; empty for a value
/// outside the enumeration.
std::string_view SoundClipName(SoundType type);

}  // namespace nest
