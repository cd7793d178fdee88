/*
 * Reacts to each upgraded piece that the board announces, and answers questions about piece data,
 * progress, selling and prices. One merge opens blocked neighbours, may add a bubble or else a
 * coin, records the level reached, restarts the hint countdown and plays the feedback. Piece
 * definitions come from the catalogue, while progress lives in the player's saved data, which
 * several methods read and change in place. Init must run before merges are noticed, and Start
 * fills in missing progress entries. The price methods at the end are plain arithmetic, two of
 * them with separate rates for the event board.
 */
#include "board/merge/merge_piece_controller.h"

#include <algorithm>

#include "board/chests/treasure_data.h"
#include "board/chests/treasure_piece.h"
#include "board/generators/generator_piece.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/merge/catalogue.h"
#include "board/pieces/board_piece.h"
#include "economy/levels/level_controller.h"
#include "engine/core/app.h"
#include "engine/data/numbers.h"
#include "engine/data/random.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "engine/tween/tweens.h"
#include "foundation/audio/haptic_controller.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/persistence/player_data.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/presentation/object_pooler.h"
#include "foundation/records/merge_levels_dictionary.h"
#include "foundation/scenes/scene_controller.h"
#include "home/album/ui_view_album.h"
#include "online/clock/network_time.h"

namespace nest {

namespace {

// Both limits are compared with the level of the merged piece. A level 3 result can bring a bubble
// but no coin, and a level 4 result can bring either.
constexpr int kLeastBubbleLevel = 3;
constexpr int kLeastCoinLevel = 4;
constexpr float kMergeHapticWait = 0.2f;
constexpr float kHintDelay = 3.0f;
constexpr float kHintScale = 1.35f;
constexpr float kHintSeconds = 0.75f;
constexpr const char* kRVBubbleTag = "RV";

// Returns the live saved dictionary, so a change made through it is in the player data at once,
// but it needs a PersistentData::Save to be stored.
MergeLevelsDictionary& MergeLevels() {
    return PersistentData::Data().MergeLevels;
}

float EngineTime() {
    return static_cast<float>(App::Current().GetClock().GameTime());
}

// Does nothing when no scene controller or pool is present, so callers need no check of their own.
void SpawnEffect(const char* tag, glm::vec3 position) {
    if (SceneController* scenes = SceneController::Registered())
        if (ObjectPooler* pool = scenes->ObjectPool.Get()) pool->SpawnFromPool(tag, position);
}

bool HomeIsShowing() {
    const SceneController* scenes = SceneController::Registered();
    return scenes && scenes->CurrentGameScene == GameScenes::Home;
}

bool IsCurrency(MergeType type) {
    return type == MergeType::Coins || type == MergeType::Gems || type == MergeType::Energy;
}

}  // namespace

MergePieceController::MergePieceController()
    : EnergyData(Catalogue::EnergyData()),
      BubbleData(Catalogue::BubbleData()),
      RVBubbleSpawnChances(&Catalogue::RVBubbleSpawnChances()) {
    for (const PieceData* data : Catalogue::All()) PieceDatabase.emplace(data->Type, data);
}

// An unknown type is logged and gives null, so callers must test the result.
const PieceData* MergePieceController::GetPieceData(MergeType type) const {
    const auto found = PieceDatabase.find(type);
    if (found != PieceDatabase.end()) return found->second;
    LogError("Missing Piece Data: {} - Add Piece Data to Merge Piece Controller", MergeTypeName(type));
    return nullptr;
}

// Swaps both seasonal entries or neither. Only the addresses are kept, so both arguments must
// outlive their use in PieceDatabase.
void MergePieceController::SetSeasonalPieces(const PieceData& item, const PieceData& gen) {
    const auto seasonalItem = PieceDatabase.find(MergeType::SeasonalItem);
    const auto seasonalGen = PieceDatabase.find(MergeType::SeasonalGen);
    if (seasonalItem == PieceDatabase.end() || seasonalGen == PieceDatabase.end()) return;
    seasonalItem->second = &item;
    seasonalGen->second = &gen;
}

void MergePieceController::Init() {
    Board::Instance().OnCreateUpgradedPiece.Add(*this, [this](BoardPiece& piece) { HandleOnMerge(piece); });
}

void MergePieceController::Start() {
    // The limit stored with the player replaces the one that came from the catalogue.
    EnergyData.EnergyLimit = PersistentData::Data().energyLimit;
    SetupMergeLevels();
}

// Only types without an entry get a default one, so progress already saved is left as it is.
void MergePieceController::SetupMergeLevels() {
    MergeLevelsDictionary& levels = MergeLevels();
    for (MergeType type : AllMergeTypes())
        if (!levels.Contains(type)) levels.Set(type, MergeLevelData{});
}

void MergePieceController::HandleOnMerge(BoardPiece& piece) {
    BackgroundTile* tile = piece.MyTile.Get();
    if (!tile) return;
    CheckNearPieces(*tile);
    // The coin is a fallback: it is tried only when the merge gave no bubble, so one merge never
    // yields both.
    if (!ShouldSpawnBubble(*tile)) ShouldSpawnCoin(*tile);
    MergeProgressCheck(piece.Data->Type, piece.Level);
    InactivityCheck();

    HapticController::Haptic(HapticType::Soft, kMergeHapticWait, true);
    if (SoundController* sound = SoundController::Registered())
        sound->PlaySound(SoundType::MergeSuccessful, piece.Level);
    SpawnEffect("MergeParticle", piece.GetObject().GetTransform().Position());
}

// Lowers neighbours from Blocked to Web, one step only. Pieces in any other lock state are
// untouched, and directions that lead to no tile are skipped.
void MergePieceController::CheckNearPieces(BackgroundTile& tile) {
    Board& board = Board::Instance();
    for (const glm::ivec2& direction : Directions) {
        BackgroundTile* neighbour = board.GetTile(tile.Row + direction.x, tile.Column + direction.y);
        if (!neighbour) continue;
        BoardPiece* piece = neighbour->BoardPiece.Get();
        if (!piece || piece->LockState != LockState::Blocked) continue;
        piece->UnlockPiece(LockState::Web);
        SpawnEffect("UnlockPoof", piece->GetObject().GetTransform().Position());
    }
}

// The fixed conditions come first, so no random number is drawn for a merge that cannot give a
// bubble. True means a bubble spawn was requested, which makes HandleOnMerge skip the coin.
bool MergePieceController::ShouldSpawnBubble(BackgroundTile& tile) {
    BoardPiece* piece = tile.BoardPiece.Get();
    if (!piece || !piece->Data) return false;
    const MergeType type = piece->Data->Type;
    if (piece->LockState != LockState::None) return false;
    if (IsCurrency(type) || IsGenerator(type)) return false;
    if (piece->Level < kLeastBubbleLevel) return false;
    if (Board::Instance().IsBoardFull(nullptr)) return false;
    if (EngineTime() <= NextBubbleTime) return false;

    Random& random = App::Current().GetRandom();
    if (random.Value() > BubbleChance) return false;
    const float special = random.Value();
    // CanSpawnSpecialBubble runs before the roll is compared, so an expired timestamp is cleared
    // even when the roll then picks an ordinary bubble.
    if (CanSpawnSpecialBubble() && special <= RVBubbleChance)
        SpawnRVBubble(tile);
    else
        SpawnBubble(tile);
    return true;
}

bool MergePieceController::ShouldSpawnCoin(BackgroundTile& tile) {
    BoardPiece* piece = tile.BoardPiece.Get();
    if (!piece || !piece->Data) return false;
    const MergeType type = piece->Data->Type;
    // Unlike the bubble test, this one lets generators and energy pieces through; only gems and
    // coins are excluded by type.
    if (piece->Level < kLeastCoinLevel || type == MergeType::Gems || type == MergeType::Coins) return false;
    Board& board = Board::Instance();
    if (board.IsBoardFull(nullptr)) return false;
    board.SpawnPiece(MergeType::Coins, 0, LockState::None, tile, nullptr, -1, "", true);
    return true;
}

// An empty or unreadable timestamp does not hold the special bubble back. Once less than one
// second is left, the stamp is cleared and saved, so later calls return at the first test.
bool MergePieceController::CanSpawnSpecialBubble() {
    PlayerData& player = PersistentData::Data();
    const std::optional<DateTime> until = DateTime::Parse(player.RVBubbleTimestamp);
    if (player.RVBubbleTimestamp.empty() || !until) return true;
    if (SecondsBetween(NetworkTime::Now(), *until) >= 1) return false;
    player.RVBubbleTimestamp.clear();
    PersistentData::Save(false, false);
    return true;
}

// The bubble holds the same type and level as the piece just merged. The delay is shared with
// SpawnRVBubble, so either kind postpones the next bubble of both kinds.
void MergePieceController::SpawnBubble(BackgroundTile& tile) {
    BoardPiece* piece = tile.BoardPiece.Get();
    if (!piece || !piece->Data) return;
    NextBubbleTime = EngineTime() + BubbleData.BubbleDelay;
    Board::Instance().SpawnPiece(piece->Data->Type, piece->Level, LockState::Bubble, tile, nullptr, -1, "",
                                 false);
}

void MergePieceController::SpawnRVBubble(BackgroundTile& tile) {
    NextBubbleTime = EngineTime() + BubbleData.BubbleDelay;
    // The content is drawn from the loot table and does not depend on the merged piece; the tile
    // only tells the board where to spawn.
    const GeneratorSpawnData content = RVBubbleSpawnChances->GetSpawn(0);
    Board::Instance().SpawnPiece(content.Type, content.Level, LockState::Bubble, tile, nullptr, -1,
                                 kRVBubbleTag, false);
}

// Acts only on a new best level for the type. With a best of 4, another level 4 merge returns
// false and changes nothing, while level 5 raises the best, marks its reward ready and saves.
bool MergePieceController::MergeProgressCheck(MergeType type, int level) {
    MergeLevelData& progress = MergeLevels()[type];
    if (progress.MaxLevelReached >= level) return false;
    progress.MaxLevelReached = level;
    bool marked = false;
    // An existing mark for the level is reused, so the list does not gain a second one. Levels
    // that were jumped over get no mark here.
    for (MergeItemData& mark : progress.ItemData)
        if (mark.Level == level) {
            mark.RewardReady = true;
            marked = true;
        }
    if (!marked) progress.ItemData.push_back({level, true});
    // Level 0 is recorded like the others but raises no album notification.
    if (level > 0)
        if (UIViewAlbum* album = UIViewAlbum::Instance()) {
            album->ShowNotification();
            album->TogglePieceNotification(true);
        }
    PersistentData::Save(false, false);
    return true;
}

// The level directly above the best also counts as seen: with a best of 3, level 4 gives true, and
// level 5 needs a mark of its own.
bool MergePieceController::HasSeenItem(MergeType type, int level) const {
    const MergeLevelData* progress = MergeLevels().Find(type);
    if (!progress) return false;
    if (progress->MaxLevelReached >= level - 1) return true;
    for (const MergeItemData& mark : progress->ItemData)
        if (mark.Level == level) return true;
    return false;
}

// The pointer leads into the saved list. Do not keep it across MergeProgressCheck, which may
// append to that list.
MergeItemData* MergePieceController::GetItemData(MergeType type, int level) const {
    MergeLevelData* progress = MergeLevels().Find(type);
    if (!progress) return nullptr;
    for (MergeItemData& mark : progress->ItemData)
        if (mark.Level == level) return &mark;
    return nullptr;
}

bool MergePieceController::CanSell(BoardPiece& piece, const PieceInfo& info) const {
    if (piece.LockState != LockState::None || !piece.Data) return false;
    const MergeType type = piece.Data->Type;
    if (IsChest(type) || IsCollectable(type)) return false;
    const MergeLevelData* progress = MergeLevels().Find(type);
    const int reached = progress ? progress->MaxLevelReached : 0;
    if (info.IsGenerator) {
        // The player's best generator stays on the board unless a twin stands beside it.
        if (piece.Level == reached && Board::Instance().GetGenCount(type, piece.Level) < 2) return false;
        // A generator one level above the recorded best is refused as well, whatever the number of
        // twins.
        if (piece.Level == reached + 1) return false;
    }
    // The best level of the type decides, not the level of this piece. With MinSellLevel 3 and a
    // best of 4, even a level 0 item can be sold.
    return reached >= piece.Data->MinSellLevel;
}

// Null, or a piece that is not a TreasurePiece, clears the current unlock, because the cast then
// gives null.
void MergePieceController::SetTreasureUnlock(BoardPiece* piece) {
    TreasureUnlock =
        piece ? Handle<TreasurePiece>(dynamic_cast<TreasurePiece*>(piece)) : Handle<TreasurePiece>();
}

TreasurePiece* MergePieceController::IsTreasureUnlockPiece(BoardPiece* piece1, BoardPiece* piece2) const {
    TreasurePiece* unlocking = TreasureUnlock.Get();
    if (!unlocking) return nullptr;
    if (piece1 == unlocking || piece2 == unlocking) return unlocking;
    return nullptr;
}

bool MergePieceController::HasGenerator(MergeType type) const {
    return GetGenerator(type) != nullptr;
}

// The type may be that of an item: its data names the main generator, and the first such generator
// on the board is returned, whatever its level.
GeneratorPiece* MergePieceController::GetGenerator(MergeType type) const {
    const PieceData* data = GetPieceData(type);
    if (!data) return nullptr;
    for (const Handle<GeneratorPiece>& generator : Board::Instance().AllGenerators)
        if (generator && generator->Data && generator->Data->Type == data->MainGeneratorType)
            return generator.Get();
    LogInfo("Doesnt have gen: {}", MergeTypeName(data->MainGeneratorType));
    return nullptr;
}

bool MergePieceController::GetProgressUnlock(int UnlockLevel) const {
    return LevelController::GetAge() >= UnlockLevel;
}

void MergePieceController::InactivityCheck() {
    // The endless bounces must end before the pieces are scaled back to 1, or both tweens would
    // drive the same scale.
    KillBounce();
    for (const Handle<BoardPiece>& piece : InactivityPieces)
        if (piece) GetApp().GetTweens().Scale(Handle<Object>(piece->GetObject()), 1.0f, kHintSeconds);
    InactivityPieces.clear();
    // The old countdown is stopped first, so a merge during the wait starts the full delay again
    // and only one routine is pending.
    InactivityRoutine.Stop();
    InactivityRoutine = StartRoutine(InactivityDelay());
}

void MergePieceController::KillBounce() {
    pieceBounce1.Kill();
    pieceBounce2.Kill();
}

// Returns either no pieces or exactly two, which InactivityDelay relies on when it indexes the
// pair. The first match in board order wins.
std::vector<BoardPiece*> MergePieceController::FindHintPair() const {
    const auto active = [](const BoardPiece& piece) {
        return piece.GetObject().ActiveInHierarchy() && !piece.IsHidden() && !piece.IsBusy();
    };
    const std::vector<Handle<BoardPiece>>& pieces = Board::Instance().AllPieces;
    for (const Handle<BoardPiece>& first : pieces) {
        if (!first || !first->Data) continue;
        BoardPiece& a = *first;
        const bool aChest = IsChest(a.Data->Type);
        // The first piece must be free, while the second may also be under a web. Two webbed
        // pieces therefore make no hint, unless they are chests, which pass in any lock state.
        if (a.LockState != LockState::None && !aChest) continue;
        if (a.Level >= a.Data->MaxLevel || a.IsTaskItem() || !active(a)) continue;
        for (const Handle<BoardPiece>& second : pieces) {
            if (!second || !second->Data || second.Get() == &a) continue;
            BoardPiece& b = *second;
            const bool bOpen = b.LockState == LockState::None || b.LockState == LockState::Web;
            if (!bOpen && !IsChest(b.Data->Type)) continue;
            if (!active(b) || b.IsTaskItem()) continue;
            if (b.Data->Type != a.Data->Type || b.Level != a.Level) continue;
            if (!b.CanBeMerged(a)) continue;
            return {&a, &b};
        }
    }
    return {};
}

Routine<> MergePieceController::InactivityDelay() {
    while (HomeIsShowing()) co_await NextFrame();
    // The delay begins only after the home scene is gone, and the board is searched after the
    // wait, so the hint fits the pieces present at that moment.
    co_await Seconds(kHintDelay);
    const std::vector<BoardPiece*> pair = FindHintPair();
    if (pair.empty()) co_return;
    Tweens& tweens = GetApp().GetTweens();
    for (BoardPiece* piece : pair) InactivityPieces.emplace_back(*piece);
    pieceBounce1 = tweens.Scale(Handle<Object>(pair[0]->GetObject()), kHintScale, kHintSeconds)
                       .SetLoops(-1, LoopType::Yoyo);
    pieceBounce2 = tweens.Scale(Handle<Object>(pair[1]->GetObject()), kHintScale, kHintSeconds)
                       .SetLoops(-1, LoopType::Yoyo);
}

// Doubles the base once per level: 0.5 at level 3 gives 4. Level 0 returns the base unchanged.
float MergePieceController::GetRarity(float baseRarity, int level) {
    float rarity = baseRarity;
    for (int i = 0; i < level; ++i) rarity *= 2.0f;
    return rarity;
}

// Rarity weighs four times less on the event board. At level 2 with rarity 4 the price is 3 + 2 +
// 1 = 6 there, and 8 + 3 = 11 elsewhere.
int MergePieceController::GetSellPrice(float rarity, int level) {
    const float next = static_cast<float>(level + 1);
    if (SaveManager::IsEventBoard()) return RoundHalfEven(next + 0.5f * rarity + 1.0f);
    return RoundHalfEven(2.0f * rarity + next);
}

// At level 3 with rarity 3 this gives 4 * 8 = 32.
int MergePieceController::GetBubblePrice(float rarity, int level) {
    return RoundHalfEven((rarity + 1.0f) * static_cast<float>(2 * level + 2));
}

// At level 2 with rarity 1.5 this gives 3 + 9 = 12.
int MergePieceController::GetGemStorePrice(float rarity, int level) {
    const float next = static_cast<float>(level + 1);
    return RoundHalfEven(next + 2.0f * next * rarity);
}

// Charges by the minute within 2 to 100 gems. An hour costs 60 / 3.5, rounded to 17, or 30 on the
// event board. A minute or less, zero and negative times included, costs the minimum.
int MergePieceController::GetTimeGemCost(int secondsRemaining) {
    constexpr int kLeast = 2;
    constexpr int kMost = 100;
    if (secondsRemaining <= 60) return kLeast;
    const float perGem = SaveManager::IsEventBoard() ? 2.0f : 3.5f;
    const int cost = RoundHalfEven(static_cast<float>(secondsRemaining) / 60.0f / perGem);
    return std::clamp(cost, kLeast, kMost);
}

// Levels 0 to 4 index the table and any other level is worth 0. The flag does not affect the
// value.
int MergePieceController::GetCurrencyCollectValue(int level, bool /*coins*/) {
    constexpr int kValues[] = {1, 3, 8, 20, 50};
    return level >= 0 && level < 5 ? kValues[level] : 0;
}

int MergePieceController::GetEnergyCollectValue(int level) {
    constexpr int kValues[] = {2, 5, 15, 35, 80};
    return level >= 0 && level < 5 ? kValues[level] : 0;
}

}  // namespace nest
