/*
 * Shows the selected piece's name, description and offers, and carries out what its buttons do:
 * selling and undoing, speeding up, unlocking, or watching a video. A selection event rebuilds the
 * whole panel, and the rebuild stores one action per button, which the click handlers connected at
 * start look up when pressed. Actions hold handles to pieces and test them on the click, because a
 * piece can be gone by then. A sold piece is only hidden at first; it is removed when another
 * piece is selected or sold, or shown again by an undo.
 */
#include "board/info_panel/item_info_panel.h"

#include <algorithm>

#include "board/board_screen/ui_view_board.h"
#include "board/chests/treasure_data.h"
#include "board/chests/treasure_piece.h"
#include "board/generators/generator_data.h"
#include "board/generators/generator_piece.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/merge/merge_piece_controller.h"
#include "board/merge_info/ui_view_merge_info.h"
#include "board/pieces/board_piece.h"
#include "economy/rewards/owed_rewards.h"
#include "economy/top_bar/ui_view_top.h"
#include "economy/wallets/currency_manager.h"
#include "engine/data/log.h"
#include "engine/data/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_case.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/save_manager.h"
#include "foundation/records/save_piece_data.h"
#include "online/ads/ad_mgr.h"
#include "online/analytics/analytics.h"
#include "online/notifications/mobile_notifications.h"
#include "services/ads/ad_mediation.h"
#include "services/services.h"
#include "store/shop/ui_view_shop.h"

namespace nest {

namespace {
constexpr int kMaxSaleCoins = 10;
// Share of the sale value shown as flying coins; the player is owed the full value whatever the
// number of coins.
constexpr float kSaleCoinShare = 0.5f;
constexpr float kSaleCoinTime = 0.2f;
/// Rewarded-video generator refills on `EmptySpace` generators above this stop being offered...
constexpr int kMaxFreeSpaceVideos = 4;
/// ...and on the seasonal generator from this many on.
constexpr int kMaxSeasonalVideos = 8;
/// The seasonal chain's bubbles may cost this much more and still be offered for a video.
constexpr int kSeasonalBubbleVideoAllowance = 10;
// Marks a bubble that is offered for a video alone, without a gem price.
constexpr const char* kRVTag = "RV";

const std::string& Localized(std::string_view key) {
    return Strings::Get(key);
}

UIViewBoard* BoardScreen() {
    return UIViewBoard::Instance();
}

/// A world point of the board as a canvas point of the board screen.
glm::vec3 CanvasPointOf(const BoardPiece& piece) {
    const glm::vec3 world = piece.GetTransform().Position();
    UIViewBoard* screen = BoardScreen();
    // Without a board screen the world point is returned unconverted.
    return screen ? screen->WorldToCanvas(world) : world;
}
}  // namespace

// Connects each button once, to whatever action its member holds at the time of the click, so a
// rebuild of the panel swaps actions without touching the handlers.
void ItemInfoPanel::Start() {
    if (Board* board = Board::Registered())
        board->OnSelected.Add(*this, [this](BackgroundTile* selected) { UpdateText(selected); });
    if (InfoButton) InfoButton->OnClick.Add(*this, [this] { RunAction(infoAction_); });
    if (SellButton.button) SellButton.button->OnClick.Add(*this, [this] { RunAction(sellAction_); });
    if (OpenButton.button) OpenButton.button->OnClick.Add(*this, [this] { RunAction(mainAction_); });
    if (RVButton.button) RVButton.button->OnClick.Add(*this, [this] { RunAction(rvAction_); });
    if (UndoButton) UndoButton->OnClick.Add(*this, [this] { Undo(cachedTile_.Get(), cachedValue_); });
    ResetText();
    if (!cg) cg = Handle<CanvasGroup>(GetComponent<CanvasGroup>());
}

// An empty action does nothing, so a shown button without an offer is harmless to press.
void ItemInfoPanel::RunAction(const std::function<void()>& action) {
    // A copy: the action may rebuild the panel and replace itself.
    if (std::function<void()> run = action) run();
}

// Keeps the caption over the main button counting down. The chest that is unlocking takes
// precedence; a bubble's timer is read when no chest countdown is shown. The price under the
// caption is not refreshed here.
void ItemInfoPanel::Update() {
    if (!OpenTopText) return;
    if (ShowTreasureCountdown) {
        TreasurePiece* chest = MergePieceController::Instance().TreasureUnlock.Get();
        if (chest && chest->LockState == LockState::TimeLocked && chest->UnlockSecondsLeft() > 0)
            OpenTopText->text = UIController::FormatTime(chest->UnlockSecondsLeft());
    } else if (BubblePiece && BubblePiece->TimeTracker && BubblePiece->TimeTracker->IsCounting()) {
        OpenTopText->text =
            UIController::FormatTime(static_cast<float>(BubblePiece->TimeTracker->SecondsToNext()));
    }
}

// Asks for the state in the hierarchy because `ToggleButton` usually switches the button's parent
// and leaves the button's own flag as it was.
bool ItemInfoPanel::IsShown(const Handle<Button>& button) {
    return button && button->GetObject().ActiveInHierarchy();
}

// Switches the parent, so that whatever sits beside the button there goes with it; a button
// without a parent is switched itself.
void ItemInfoPanel::ToggleButton(const Handle<Button>& button, bool toggle) {
    if (!button) return;
    Object* parent = button->GetObject().Parent();
    (parent ? *parent : button->GetObject()).SetActive(toggle);
}

void ItemInfoPanel::SetText(const std::string& text) {
    if (ItemNameText) ItemNameText->text = text;
}

std::string ItemInfoPanel::GetText() const {
    return ItemNameText ? ItemNameText->text : std::string();
}

// Appends to the text already shown, so the order of the calls is the order of the sentences;
// `SetText` starts afresh.
void ItemInfoPanel::AddDescription(const std::string& desc) {
    SetText(GetText() + " <font=\"Roboto-Regular SDF\"><b>" + desc + "</font></b>");
}

// Adds the level and the description to the name already set. Levels are 0-based and shown from 1,
// so level 0 reads as level 1. With `skipDesc` the level is still added, but neither the
// description nor the hint about merging.
void ItemInfoPanel::AddItemDescription(std::string desc, bool max, int level, MergeType type, bool skipDesc) {
    std::string levelPart;
    if (type != MergeType::TreasureTutorial)
        levelPart = " - " + Localized("LEVEL") + " " + std::to_string(level + 1);
    // A collectable's value follows its description as a sentence of its own.
    if (!desc.empty() && (type == MergeType::Coins || type == MergeType::Gems || type == MergeType::Energy))
        desc += " ";
    if (type == MergeType::Coins) {
        // The same kind of piece is worded as coins on an event board and as stars elsewhere, with
        // the singular at level 0.
        const bool eventBoard = SaveManager::IsEventBoard();
        const char* unit = level == 0 ? (eventBoard ? "COIN" : "STAR") : (eventBoard ? "COINS" : "STARS");
        desc += std::to_string(MergePieceController::GetCurrencyCollectValue(level, true)) + " " +
                Localized(unit) + ". ";
    } else if (type == MergeType::Gems) {
        desc += std::to_string(MergePieceController::GetCurrencyCollectValue(level, false)) + " " +
                Localized(level == 0 ? "GEM_1" : "GEM_3") + ". ";
    } else if (type == MergeType::Energy) {
        desc += std::to_string(MergePieceController::GetEnergyCollectValue(level)) + " " +
                Localized("ENERGY") + ". ";
    }
    SetText(GetText() + levelPart);
    AddDescription(skipDesc ? std::string() : desc + " " + Localized(max ? "MAX_LEVEL" : "MERGE_TO_NEXT"));
}

// The localized word is lowercased after the lookup; the key itself is passed on unchanged.
void ItemInfoPanel::AddSuffix(const std::string& key) {
    SetText(GetText() + ToLower(" (" + Localized(key) + ")"));
}

// Returns the panel to its state with nothing selected. The actions are dropped together with the
// buttons, so no offer of the last piece survives.
void ItemInfoPanel::ResetText() {
    SetText(Localized("TAP_FOR_INFO"));
    ToggleButton(SellButton, false);
    ToggleButton(RVButton, false);
    ToggleButton(OpenButton, false);
    if (UndoButton) UndoButton->GetObject().SetActive(false);
    if (InfoButton) InfoButton->GetObject().SetActive(false);
    sellAction_ = mainAction_ = rvAction_ = infoAction_ = nullptr;
    ShowTreasureCountdown = false;
}

void ItemInfoPanel::ShowMainButton(const std::string& caption) {
    ToggleButton(OpenButton, true);
    if (OpenTopText) OpenTopText->text = caption;
}

// A price in gems paints the button purple; any other, a free one included, paints it green.
void ItemInfoPanel::SetMainPrice(const Cost& cost) {
    SetMainText(cost.MakeString(), cost.Gems > 0 ? ButtonStyle::Purple : ButtonStyle::Green);
}

void ItemInfoPanel::SetMainText(const std::string& text, ButtonStyle style) {
    if (OpenButtonText) OpenButtonText->text = text;
    if (OpenButton.button) PaintButton(OpenButton, ColorsOf(Theme::Get(), style));
}

// Rebuilds the panel for a selection. Text and default buttons come first, then the sale, then the
// offers of the lock state, which may replace the text. A tile without a piece, or a piece without
// data, resets the panel.
void ItemInfoPanel::UpdateText(BackgroundTile* selected) {
    BoardPiece* piece = selected ? selected->BoardPiece.Get() : nullptr;
    if (!piece || !piece->Data) {
        ResetText();
        return;
    }
    // Leaves the panel untouched, including an undo offer that may still be showing.
    if (piece->LockState == LockState::Reward) return;
    // Selecting a piece ends the chance to undo the last sale. This has to come before any text is
    // set, because the deletion resets the panel.
    DeleteSoldPiece();
    BubblePiece.Reset();
    GeneratorPiece.Reset();
    ShowTreasureCountdown = false;

    const PieceData& data = *piece->Data;
    const PieceInfo& info = piece->Info();
    const int level = piece->Level;
    const bool max = level >= data.MaxLevel;
    SetText(Localized(info.Name));
    auto* chest = dynamic_cast<TreasurePiece*>(piece);

    // A bubble gets its own description in the switch below instead.
    if (piece->LockState != LockState::Bubble) {
        if (!(info.IsTreasure && chest)) {
            AddItemDescription(info.Description.empty() ? std::string() : Localized(info.Description), max,
                               level, data.Type, false);
        } else {
            // A chest at its top level (the one-level welcome chest) shows its description too, never
            // the key.
            const std::string d = info.Description.empty() ? std::string() : Localized(info.Description);
            if (piece->LockState != LockState::None) {
                AddItemDescription(d, max, level, data.Type, false);
                AddDescription(Localized("UNLOCK_TO_SEE"));
            } else if (chest->HasBeenUsed()) {
                AddItemDescription(d, max, level, data.Type, true);
                SetText(GetText() + " (" + Localized("OPENED") + ")");
                AddDescription(Localized("SPAWN_MORE_TREASURE"));
            } else {
                AddItemDescription(d, max, level, data.Type, false);
                AddDescription(Localized("TAP_TO_OPEN"));
                if (!max) AddDescription(Localized("ONCE_OPENED"));
            }
        }
    }

    if (InfoButton) InfoButton->GetObject().SetActive(true);
    const PieceData* dataPtr = piece->Data;
    // Captures the data and the level rather than the piece, so the click does not depend on the
    // piece still being there.
    infoAction_ = [dataPtr, level] { UIViewMergeInfo::DisplayMergeInfo(dataPtr, level); };

    const int value =
        MergePieceController::GetSellPrice(MergePieceController::GetRarity(data.Rarity, level), level);
    ToggleButton(SellButton, true);
    if (ValueText) ValueText->text = std::to_string(value);

    // The info action is left out because it has just been set for this piece.
    sellAction_ = mainAction_ = rvAction_ = nullptr;
    ToggleButton(OpenButton, false);
    ToggleButton(RVButton, false);
    if (UndoButton) UndoButton->GetObject().SetActive(false);

    auto* generator = dynamic_cast<nest::GeneratorPiece*>(piece);
    // A refilling generator is offered its speed-up and nothing else: the return skips both the
    // sale and the lock states.
    if (info.IsGenerator && generator && generator->InRefillState) {
        ToggleButton(SellButton, false);
        SetupRecharging(*generator);
        return;
    }

    Handle<BoardPiece> sold(piece);
    if (MergePieceController::Instance().CanSell(*piece, info) && !piece->IsBusy()) {
        ToggleButton(SellButton, true);
        // Captures the price shown, so the player is paid what the button said.
        sellAction_ = [this, sold, value] {
            if (sold) SellItem(*sold, value);
        };
    } else {
        ToggleButton(SellButton, false);
    }

    switch (piece->LockState) {
        case LockState::Blocked:
            if (InfoButton) InfoButton->GetObject().SetActive(false);
            // Replaces the name and description written above, so the panel does not give away
            // what is hidden; the info button goes for the same reason.
            SetText(Localized("HIDDEN_BLOCKED"));
            AddDescription(Localized("WHAT_COULD_BE"));
            break;
        case LockState::Progress:
            if (InfoButton) InfoButton->GetObject().SetActive(false);
            SetText(Localized("HIDDEN_BLOCKED"));
            AddDescription("Unlock at year " + std::to_string(piece->GetUnlockLevel()));
            break;
        case LockState::Web:
            AddSuffix("BLOCKED");
            SetupWeb(*piece, data);
            break;
        case LockState::Bubble:
            AddSuffix("BUBBLE_1");
            AddDescription(Localized("UNLOCK_BUBBLE"));
            SetupBubble(*piece, data);
            break;
        case LockState::TimeLocked: {
            AddSuffix("LOCKED");
            MergePieceController& merge = MergePieceController::Instance();
            // The offer depends on two things: whether this chest carries a time stamp in its save
            // record, and which chest the controller is unlocking. Stamped and being unlocked, it
            // can be skipped; unstamped with no chest unlocking, it can be started; unstamped
            // while one is unlocking, it has to wait.
            const bool stamped = piece->MySaveData && !piece->MySaveData->TimeStamp.empty();
            TreasurePiece* unlocking = merge.TreasureUnlock.Get();
            if (stamped && unlocking == piece) {
                AddDescription(Localized("CHEST_IS_UNLOCKING"));
                ShowTreasureCountdown = true;
                SetupChestSkip(*unlocking);
            } else if (stamped) {
                // Another chest's timer is kept on this one; nothing to offer.
            } else if (!unlocking) {
                SetupChestStart(*piece);
            } else {
                ToggleButton(OpenButton, false);
                AddDescription(Localized("CAN_ONLY_UNLOCK"));
            }
            break;
        }
        default:
            break;
    }
}

// Offers to end a generator's refill for gems, for free or for a video. A generator without
// settings counts as `Free` here and is priced by the time left.
void ItemInfoPanel::SetupRecharging(nest::GeneratorPiece& generator) {
    GeneratorPiece = Handle<nest::GeneratorPiece>(&generator);
    const nest::GeneratorData* settings = generator.GeneratorData;
    const ProductionMode mode = settings ? settings->Mode : ProductionMode::Free;
    // Neither the gems nor the video are offered to an `EmptySpace` generator while the board is
    // full.
    if (mode == ProductionMode::EmptySpace && Board::Instance().IsBoardFull(nullptr)) return;
    ShowMainButton(Localized("SPEED_UP"));
    if (FreeRefill) {
        SetupFreeRefill();
        return;
    }
    int gems = 0;
    if (settings && mode == ProductionMode::EmptySpace) {
        gems = settings->SpeedUpCost;
    } else if (settings && settings->UseSpeedUpCost) {
        // The price climbs with use up to a ceiling: with a base of 10, a step of 5 and 3 jumps,
        // it is 20 after 2 uses and stays at 25 from the third on.
        gems = settings->IncreaseCostWithRefills
                   ? settings->SpeedUpCost +
                         std::min(generator.GetTotalUses(), settings->totalJumps) * settings->costJumps
                   : settings->SpeedUpCost;
    } else {
        gems = MergePieceController::GetTimeGemCost(RoundHalfEven(generator.RefillSecondsLeft()));
    }
    const Cost cost{0, gems};
    SetMainPrice(cost);
    mainAction_ = [this, cost] { SpeedUpPaid(cost); };
    SetupRefillRV(generator);
}

// Charges the price that was fixed when the panel was built, but checks the balance at the click,
// since it may have changed since. Too little opens the shop and leaves the generator as it was.
void ItemInfoPanel::SpeedUpPaid(Cost cost) {
    nest::GeneratorPiece* generator = GeneratorPiece.Get();
    if (!generator) return;
    if (!CurrencyManager::CanAfford(cost)) {
        UIViewShop::OpenPopup("GameView");
        return;
    }
    CurrencyManager::Use(cost, "refill_generator", MergeTypeName(generator->Data->Type));
    Analytics::DDNA_LogEvent_speedup(*generator, cost.Gems);
    Handle<nest::GeneratorPiece> kept(generator);
    // Read before the speed-up, because the generator may no longer exist after it.
    BackgroundTile* tile = generator->MyTile.Get();
    // A speed-up can use the generator up; then there is nothing left to select.
    if (generator->SpeedUp(1) && kept && tile) Board::Instance().SelectBoardTile(tile, true);
}

// Replaces the price and the action with free ones and withdraws the video, which would be
// pointless beside a free refill. `FreeRefill` stays set until the button is pressed.
void ItemInfoPanel::SetupFreeRefill() {
    rvAction_ = nullptr;
    _GeneratorRVPiece.Reset();
    ToggleButton(RVButton, false);
    SetMainPrice(Cost{0, 0});
    mainAction_ = [this] { SpeedUpFree(); };
}

void ItemInfoPanel::SpeedUpFree() {
    nest::GeneratorPiece* generator = GeneratorPiece.Get();
    if (!generator) return;
    // Cleared before the tile is selected again: that selection rebuilds the panel, which would
    // otherwise offer a second free refill.
    FreeRefill = false;
    Handle<nest::GeneratorPiece> kept(generator);
    BackgroundTile* tile = generator->MyTile.Get();
    if (generator->SpeedUp(1) && kept && tile) Board::Instance().SelectBoardTile(tile, true);
}

// Adds the video offer unless the count of videos watched has reached the limit. With 4 watched an
// `EmptySpace` generator still gets it and with 5 it does not; for the seasonal generator the last
// count allowed is 7.
void ItemInfoPanel::SetupRefillRV(nest::GeneratorPiece& generator) {
    _GeneratorRVPiece = Handle<nest::GeneratorPiece>(&generator);
    const int watched = SaveManager::GetFreeSpaceRVWatched();
    const bool emptySpace =
        generator.GeneratorData && generator.GeneratorData->Mode == ProductionMode::EmptySpace;
    if (watched > kMaxFreeSpaceVideos && emptySpace) return;
    if (watched >= kMaxSeasonalVideos && generator.Data->Type == MergeType::SeasonalGen) return;
    ToggleButton(RVButton, true);
    rvAction_ = [this] { WatchRefillVideo(); };
}

void ItemInfoPanel::WatchRefillVideo() {
    // The callback keeps its own handle, because the panel may be showing another generator by the
    // time the video ends.
    Handle<nest::GeneratorPiece> generator = _GeneratorRVPiece;
    AdMgr::Instance().ShowRewardedAd(RVType::refill_generator, [this, generator] {
        if (!generator) return;
        BackgroundTile* tile = generator->MyTile.Get();
        // The refill can use the generator up: then it is gone, and only the offer is forgotten.
        if (generator->RefillRV() && generator && tile) Board::Instance().SelectBoardTile(tile, true);
        _GeneratorRVPiece.Reset();
    });
}

// Offers to clear a web for the gem store price of the piece's rarity and level.
void ItemInfoPanel::SetupWeb(BoardPiece& piece, const PieceData& data) {
    ShowMainButton(Localized("CLEAN"));
    const Cost cost{0, MergePieceController::GetGemStorePrice(
                           MergePieceController::GetRarity(data.Rarity, piece.Level), piece.Level)};
    SetMainPrice(cost);
    Handle<BoardPiece> web(&piece);
    mainAction_ = [web, cost] {
        if (!web) return;
        if (!CurrencyManager::CanAfford(cost)) {
            UIViewShop::OpenPopup("BoardView");
            return;
        }
        CurrencyManager::Use(cost, "web unlock", MergeTypeName(web->Data->Type));
        BackgroundTile* tile = web->MyTile.Get();
        web->UnlockPiece(LockState::None);
        if (!tile) return;
        // Runs after the unlock, so the neighbours are checked against the opened piece; the
        // selection comes last and shows the result.
        MergePieceController::Instance().CheckNearPieces(*tile);
        Board::Instance().SelectBoardTile(tile, true);
    };
}

void ItemInfoPanel::SetupBubble(BoardPiece& piece, const PieceData& data) {
    BubblePiece = Handle<BoardPiece>(&piece);
    const bool seasonal = data.Type == MergeType::SeasonalItem;
    // A seasonal item is priced one level lower: at level 3 its rarity and its price are both
    // looked up for level 2.
    const int priceLevel = seasonal ? piece.Level - 1 : piece.Level;
    const int gems = MergePieceController::GetBubblePrice(
        MergePieceController::GetRarity(data.Rarity, priceLevel), priceLevel);
    const int gemToRV = MergePieceController::Instance().BubbleData.GemToRV;
    // Returns before the caption and price are set, so the main button stays hidden as
    // `UpdateText` left it.
    if (piece.Tag == kRVTag) {
        SetupBubbleRV(piece);
        return;
    }
    ShowMainButton(UIController::FormatTime(piece.TimeTracker && piece.TimeTracker->IsCounting()
                                                ? static_cast<float>(piece.TimeTracker->SecondsToNext())
                                                : 0));
    const Cost cost{0, gems};
    SetMainPrice(cost);
    Handle<BoardPiece> bubble(&piece);
    mainAction_ = [bubble, cost] {
        if (!bubble) return;
        if (!CurrencyManager::CanAfford(cost)) {
            UIViewShop::OpenPopup("GameView");
            return;
        }
        CurrencyManager::Use(cost, "unlock bubble", MergeTypeName(bubble->Data->Type));
        // Stopped first, so the timer cannot run out on a bubble that has been paid for.
        bubble->StopBubbleTimer();
        bubble->OpenBubble();
    };
    // Only cheap bubbles can be had for a video. With a `GemToRV` of 10 the limit is 10 gems, and
    // 20 for the seasonal chain.
    if (gems <= gemToRV || (seasonal && gems <= gemToRV + kSeasonalBubbleVideoAllowance))
        SetupBubbleRV(piece);
}

void ItemInfoPanel::SetupBubbleRV(BoardPiece& piece) {
    _BubbleRVPiece = Handle<BoardPiece>(&piece);
    ToggleButton(RVButton, true);
    rvAction_ = [this] { ShowRVBubble(); };
}

// Pauses the bubble's timer for the length of a video. A reward opens the bubble; any other
// outcome restarts the timer with the seconds it had left.
void ItemInfoPanel::ShowRVBubble() {
    Handle<BoardPiece> bubble = _BubbleRVPiece;
    if (!bubble) return;
    // Remembered because only a timer that was counting may be started again afterwards.
    const bool timerRan = bubble->TimeTracker && bubble->TimeTracker->IsCounting();
    if (timerRan) {
        RVFailedTime = static_cast<float>(bubble->TimeTracker->SecondsToNext());
        bubble->StopBubbleTimer();
    }
    if (bubble->MySaveData) bubble->MySaveData->TimeStamp.clear();

    // Whatever keeps the video from paying (none ready, a failure to show, closing it early), the
    // bubble gets back the time it had left, once.
    struct Attempt {
        bool settled = false;
        Subscription hidden = 0;
    };
    // Shared by all the callbacks below: each holds a copy of the pointer, so whichever comes
    // first settles the attempt for the others.
    auto attempt = std::make_shared<Attempt>();
    const float timeLeft = RVFailedTime;
    // Can be reached from the check below, from the hidden event and from the failure callback.
    // The lock state is tested again because the piece may have stopped being a bubble in the
    // meantime.
    auto restore = [bubble, timeLeft, timerRan, attempt] {
        if (attempt->settled) return;
        attempt->settled = true;
        if (timerRan && bubble && bubble->LockState == LockState::Bubble) bubble->StartBubbleTimer(timeLeft);
    };
    AdMgr& ads = AdMgr::Instance();
    AdMediation& mediation = GetServices().GetAds();
    // With no video ready the timer is restarted at once, and nothing has been subscribed that
    // would need removing.
    if (!ads.Initialized() || !mediation.IsRewardedAdReady(ads.RewardedAdUnitId)) {
        restore();
        return;
    }
    attempt->hidden =
        mediation.OnRewardedAdHidden.Add(*this, [restore, attempt](const std::string&, const AdInfo&) {
            // The handler removes itself, so later videos do not reach it. Its id is known only
            // after `Add` returns, so it is read from the shared attempt.
            GetServices().GetAds().OnRewardedAdHidden.Remove(attempt->hidden);
            restore();
        });
    ads.ShowRewardedAd(
        RVType::bubble,
        [this, bubble, attempt] {
            // Set before the bubble opens, so a hidden event arriving after the reward does not
            // restart the timer.
            attempt->settled = true;
            if (bubble) bubble->OpenBubble();
            _BubbleRVPiece.Reset();
        },
        restore);
}

// Offers to finish the running unlock for gems. The price is worked out once from the seconds left
// now; the caption keeps counting down, but the price changes only when the panel is rebuilt.
void ItemInfoPanel::SetupChestSkip(TreasurePiece& chest) {
    const Cost cost{0, MergePieceController::GetTimeGemCost(RoundHalfEven(chest.UnlockSecondsLeft()))};
    ShowMainButton(UIController::FormatTime(chest.UnlockSecondsLeft()));
    SetMainPrice(cost);
    Handle<TreasurePiece> kept(&chest);
    mainAction_ = [kept, cost] {
        if (!kept) return;
        if (!CurrencyManager::CanAfford(cost)) {
            UIViewShop::OpenPopup("GameView");
            return;
        }
        CurrencyManager::Use(cost, "treasure unlock", MergeTypeName(kept->Data->Type));
        // The chest opens now, so its pending notification is withdrawn.
        if (MobileNotifications* notifications = MobileNotifications::Registered())
            notifications->CancelNotification("treasure");
        kept->UnlockTreasure();
    };
}

void ItemInfoPanel::SetupChestStart(BoardPiece& piece) {
    ShowMainButton(Localized("UNLOCK"));
    auto* chest = dynamic_cast<TreasurePiece*>(&piece);
    if (!chest || !piece.Info().IsTreasure) {
        SetMainText(Localized("UNLOCK"), ButtonStyle::Green);
        return;
    }
    // The treasure data's duration wins; the chest's own is used when it has none.
    const float seconds = chest->TreasureDataToUse
                              ? static_cast<float>(chest->TreasureDataToUse->SecondsToUnlock)
                              : chest->TimeToUnlock;
    SetMainText(UIController::FormatTime(seconds), ButtonStyle::Green);
    Handle<TreasurePiece> kept(chest);
    // The start reselects the chest itself; selecting it again afterwards would rebuild the panel
    // over a free skip that a tutorial has just set.
    mainAction_ = [kept] {
        if (kept) kept->StartUnlock();
    };
}

// Makes the skip of the chest being unlocked free by replacing the price and action of the main
// button. The change lasts until the next rebuild of the panel, so it has to be made after the
// chest is selected.
void ItemInfoPanel::MakeTreasureFree() {
    TreasurePiece* chest = MergePieceController::Instance().TreasureUnlock.Get();
    if (!chest) {
        LogError("Missing Treasure");
        return;
    }
    SetMainPrice(Cost{0, 0});
    Handle<TreasurePiece> kept(chest);
    mainAction_ = [kept] {
        if (kept) kept->UnlockTreasure();
    };
}

// Sells a piece while keeping it hidden for an undo. The order matters: the debt is recorded, the
// selection is cleared, the undo state is stored, and only then is the piece hidden.
void ItemInfoPanel::SellItem(BoardPiece& piece, int value) {
    // A piece in the middle of a merge or a booster is about to change; it cannot be sold.
    if (piece.IsBusy() || piece.IsHidden()) return;
    // One sale at a time can be undone, so an earlier one becomes final here.
    if (CachedPiece && CachedPiece.Get() != &piece) DeleteSoldPiece();

    // Number of coins in the effect, from 1 to 10: a value of 6 shows 3, a value of 30 would give
    // 15 and shows 10, and the smallest sale still shows one.
    const int coins = std::clamp(RoundHalfEven(value * kSaleCoinShare), 1, kMaxSaleCoins);
    const glm::vec3 from = CanvasPointOf(piece);
    // Owed before the piece's record leaves the save, in the same write.
    const int owed = OwedRewards::Owe(MergeType::Coins, value, "sell item", MergeTypeName(piece.Data->Type));

    // Comes before the undo offer is set up, because a selection event without a tile resets the
    // panel and would hide that offer.
    Board::Instance().ClearCurrentSelected();
    CachedPiece = Handle<BoardPiece>(&piece);
    cachedTile_ = piece.MyTile;
    cachedValue_ = value;
    SetText(Localized("SOLD_MISTAKE"));
    ToggleButton(SellButton, false);
    if (InfoButton) InfoButton->GetObject().SetActive(false);
    if (UndoButton) UndoButton->GetObject().SetActive(true);
    piece.HidePiece();

    // The payment is handed to the effect as its callback; until it runs, the amount stands as
    // owed.
    UIViewTop::ExplodeCurrency(from, coins, MergeType::Coins, kSaleCoinTime, {},
                               [owed] { OwedRewards::Pay(owed); });
    Analytics::DDNA_LogEvent_sellitem(piece.Data->Type, piece.Info().Name, piece.Level, value);
}

// Makes the last sale final; without one it does nothing and leaves the panel alone.
void ItemInfoPanel::DeleteSoldPiece() {
    if (!CachedPiece) return;
    Handle<BoardPiece> sold = CachedPiece;
    // Forgotten before the removal, so a call that comes back here during `Remove` finds nothing
    // left to delete.
    CachedPiece.Reset();
    cachedTile_.Reset();
    ResetText();
    sold->Remove();
}

// Brings the sold piece back and takes back the full sale value, not the number of coins that
// flew. Without a cached piece it logs an error and resets the panel.
void ItemInfoPanel::Undo(BackgroundTile* tile, int value) {
    BoardPiece* piece = CachedPiece.Get();
    if (!piece) {
        LogError("Undo Broke - No Cached Piece");
        ResetText();
        return;
    }
    // The sale took the record out of the save; showing the piece puts it back.
    piece->ShowPiece();
    Analytics::DDNA_LogEvent_sellundo(piece->Data->Type, piece->Info().Name, piece->Level, value);
    // Must be cleared before the tile is selected: the rebuild deletes a cached sold piece, which
    // would remove the one just restored.
    CachedPiece.Reset();
    cachedTile_.Reset();
    CurrencyManager::Use(Cost{value, 0}, "undo item sell", MergeTypeName(piece->Data->Type));
    if (tile) Board::Instance().SelectBoardTile(tile, true);
}

// The button's centre on the canvas, or the origin when it has no rect.
glm::vec3 ItemInfoPanel::GetOpenButtonPos() const {
    return OpenButton.rect ? glm::vec3(OpenButton.rect->CanvasCenter(), 0) : glm::vec3{};
}

// Has an effect only with a canvas group, which is either assigned beforehand or looked up at
// start.
void ItemInfoPanel::DisableInput() {
    if (cg) cg->blocksRaycasts = false;
}

void ItemInfoPanel::EnableInput() {
    if (cg) cg->blocksRaycasts = true;
}

}  // namespace nest
