#include "foundation/audio/sound_type.h"

#include <array>

namespace nest {

namespace {
// The effect recipe of each sound type, in the order of their values.
constexpr std::array<std::string_view, kSoundTypeCount> kClips = {
    "button",           // UpgradeOptionTapped
    "upgrade_build",    // UpgradePurchased
    "drop",             // InfoButtonTapped: a piece goes into storage
    "energy",           // SpeedupButtonTapped
    "go_to_board",      // GoToBoard
    "go_to_meta",       // GoToMeta
    "pop",              // GeneratorSpawn
    "error",            // GeneratorEmpty
    "merge",            // MergeSuccessful
    "reward",           // TaskComplete
    "notification",     // NewTaskAdded
    "coin_burst",       // CoinDooberBegin
    "coin",             // CoinDooberEnd
    "gem_burst",        // GemDooberBegin
    "gem",              // GemDooberEnd
    "photo_shutter",    // PhotoTaken
    "level_up",         // AgeUp
    "premium_confirm",  // PremiumUpgradeConfirmed
    "cloud_clear",      // CloudSectionUnlocked
    "unlock",           // PurchaseStorage
    "purchase",         // PurchaseFromStore
    "tick",             // SpinWheelTick
    "you_win",          // YouWin
    "card_flip",        // Flip
    "card_match",       // Match
    "puzzle_piece",     // PuzzlePiece
};
}  // namespace

std::string_view SoundClipName(SoundType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kClips.size() ? kClips[index] : std::string_view();
}

}  // namespace nest
