#pragma once

#include <array>
#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "board/merge/bubble_data.h"
#include "board/merge/piece_data.h"
#include "economy/energy/energy_data.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/tween/tween_ref.h"
#include "foundation/framework/singleton.h"
#include "foundation/records/merge_type.h"

namespace nest {

class BackgroundTile;
class BoardPiece;
class GeneratorPiece;
class TreasureData;
class TreasurePiece;
struct MergeItemData;

/// The rules around pieces that are no single piece's business: the catalogue, what follows a
/// merge (webs, a bubble or a coin, collection progress), the idle merge hint, prices, the sell rule
/// and the one chest that may unlock at a time.
class MergePieceController : public Singleton<MergePieceController> {
public:
    using OnTreasureStartUnlockDelegate = Event<TreasurePiece&>;

    OnTreasureStartUnlockDelegate OnTreasureStartUnlock;
    OnTreasureStartUnlockDelegate OnTreasureEndUnlock;
    nest::EnergyData EnergyData;
    nest::BubbleData BubbleData;
    /// Charges a rewarded-video generator refill gives; the A/B group sets it.
    int GeneratorRVRefill = 10;
    Handle<TreasurePiece> TreasureUnlock;
    const TreasureData* RVBubbleSpawnChances = nullptr;
    /// The catalogue by kind, from the design data; the seasonal event swaps two entries.
    std::map<MergeType, const PieceData*> PieceDatabase;
    /// The four neighbours a merge turns from blocked to webbed: up, right, down, left.
    static constexpr std::array<glm::ivec2, 4> Directions{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    /// Engine time before which no bubble spawns.
    float NextBubbleTime = 0;
    float BubbleChance = 0.4f;
    float RVBubbleChance = 0.35f;
    std::vector<Handle<BoardPiece>> InactivityPieces;
    RoutineHandle InactivityRoutine;
    TweenRef pieceBounce1;
    TweenRef pieceBounce2;

    /// Reads the settings and the catalogue from the design data.
    MergePieceController();

    /// The catalogue entry of a kind; null, with an error line, when the catalogue lacks it.
    const PieceData* GetPieceData(MergeType type) const;
    /// Puts the season's chain and generator in place of the seasonal placeholders; the caller
    /// keeps both entries alive while the scene runs.
    void SetSeasonalPieces(const PieceData& item, const PieceData& gen);
    /// Hears the board's merges.
    void Init();
    void SetupMergeLevels();
    void HandleOnMerge(BoardPiece& piece);
    void CheckNearPieces(BackgroundTile& tile);
    /// After a merge on `tile`: maybe a bubble of the merged piece or a rewarded-video bubble.
    bool ShouldSpawnBubble(BackgroundTile& tile);
    /// After a merge into the fifth shown level or higher: a coin, unless the board is full.
    bool ShouldSpawnCoin(BackgroundTile& tile);
    /// Whether no rewarded-video bubble wait runs; clears (and saves) a wait that is over.
    bool CanSpawnSpecialBubble();
    void SpawnBubble(BackgroundTile& tile);
    void SpawnRVBubble(BackgroundTile& tile);
    /// Records a level first reached by merging; false when the kind had reached it before.
    bool MergeProgressCheck(MergeType type, int level);
    /// `level` is the shown (1-based) level.
    bool HasSeenItem(MergeType type, int level) const;
    /// The first mark of the kind at `level`, in the main save; valid until the save changes.
    MergeItemData* GetItemData(MergeType type, int level) const;
    /// Whether the item panel may sell `piece`; `info` is its level's entry.
    bool CanSell(BoardPiece& piece, const PieceInfo& info) const;
    void SetTreasureUnlock(BoardPiece* piece);
    TreasurePiece* IsTreasureUnlockPiece(BoardPiece* piece1, BoardPiece* piece2) const;
    bool HasGenerator(MergeType type) const;
    GeneratorPiece* GetGenerator(MergeType type) const;
    bool GetProgressUnlock(int UnlockLevel) const;
    /// Stops the idle merge hint and starts its delay again.
    void InactivityCheck();
    void KillBounce();
    /// The pair the idle hint bounces: the first two equal pieces that could merge, never a hidden,
    /// busy or wanted one; empty when there is none.
    std::vector<BoardPiece*> FindHintPair() const;

    // Prices and values; `rarity` is `GetRarity(Data.Rarity, level)`.
    static float GetRarity(float baseRarity, int level);
    static int GetSellPrice(float rarity, int level);
    static int GetBubblePrice(float rarity, int level);
    static int GetGemStorePrice(float rarity, int level);
    static int GetTimeGemCost(int secondsRemaining);
    static int GetCurrencyCollectValue(int level, bool coins);
    static int GetEnergyCollectValue(int level);

protected:
    void Start() override;

private:
    Routine<> InactivityDelay();
};

}  // namespace nest
