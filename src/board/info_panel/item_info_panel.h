#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "economy/wallets/cost.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "foundation/kit/kit_button.h"
#include "foundation/records/merge_type.h"

namespace nest {

class BackgroundTile;
class BoardPiece;
class Button;
class CanvasGroup;
class GeneratorPiece;
class Object;
class Text;
class TreasurePiece;
struct PieceData;

/// The card under the board that describes the selected piece in one line and offers what can be
/// done with it: sell (and undo the sale), speed up a recharging generator, clean a web, pop a
/// bubble, unlock or skip a chest, watch a video for a refill or a bubble, and open its merge chain.
class ItemInfoPanel : public Component {
public:
    /// The whole description line (rich text).
    Handle<Text> ItemNameText;
    Handle<Button> InfoButton;
    KitButton SellButton;
    Handle<Text> ValueText;
    /// The main action; purple while it costs gems, green while it is free.
    KitButton OpenButton;
    /// The caption above the main action ("Speed up", the chest's countdown).
    Handle<Text> OpenTopText;
    Handle<Text> OpenButtonText;
    KitButton RVButton;
    Handle<Button> UndoButton;
    /// The sold piece while its sale can still be undone.
    Handle<BoardPiece> CachedPiece;
    Handle<BoardPiece> BubblePiece;
    Handle<nest::GeneratorPiece> GeneratorPiece;
    bool ShowTreasureCountdown = false;
    Handle<BoardPiece> _BubbleRVPiece;
    Handle<nest::GeneratorPiece> _GeneratorRVPiece;
    /// The next generator speed-up offered costs nothing (tutorials).
    bool FreeRefill = false;
    /// The panel's input switch.
    Handle<CanvasGroup> cg;
    /// Seconds that were left on the bubble's pop timer when its video started.
    float RVFailedTime = 0;

    /// Rebuilds the panel for the selection; null or an empty tile shows the idle panel.
    void UpdateText(BackgroundTile* selected);
    /// The idle panel: "tap for info" and no buttons.
    void ResetText();
    /// Makes a pending sale final. Whoever places a piece on the board from outside calls it first.
    void DeleteSoldPiece();
    /// Sells `piece` for `value` stars: the piece hides and its record leaves the save at once; the
    /// stars are owed at once and paid when the last coin lands.
    void SellItem(BoardPiece& piece, int value);
    /// Takes the pending sale back: the piece and its record return, the stars are taken back.
    void Undo(BackgroundTile* tile, int value);
    void MakeRefillFree() { FreeRefill = true; }
    void ResetFree() { FreeRefill = false; }
    /// Turns the main button into a free opening of the unlocking chest (tutorial).
    void MakeTreasureFree();
    /// The main button's canvas position, where tutorials point.
    glm::vec3 GetOpenButtonPos() const;
    void DisableInput();
    void EnableInput();

    bool SalePending() const { return static_cast<bool>(CachedPiece); }
    /// Whether `button` (one of the panel's) is shown.
    static bool IsShown(const Handle<Button>& button);
    static bool IsShown(const KitButton& button) { return IsShown(button.button); }

protected:
    void Start() override;
    void Update() override;

private:
    using Action = std::function<void()>;

    static void RunAction(const Action& action);
    void SetText(const std::string& text);
    std::string GetText() const;
    void AddDescription(const std::string& desc);
    void AddItemDescription(std::string desc, bool max, int level, MergeType type, bool skipDesc);
    /// " (text)" in lower case.
    void AddSuffix(const std::string& key);
    /// Shows or hides a button through the slot that holds it.
    static void ToggleButton(const Handle<Button>& button, bool toggle);
    static void ToggleButton(const KitButton& button, bool toggle) { ToggleButton(button.button, toggle); }
    void ShowMainButton(const std::string& caption);
    /// Writes a price onto the main button, purple while it spends gems, green otherwise.
    void SetMainPrice(const Cost& cost);
    void SetMainText(const std::string& text, ButtonStyle style);

    void SetupRecharging(nest::GeneratorPiece& generator);
    void SetupFreeRefill();
    void SetupRefillRV(nest::GeneratorPiece& generator);
    void SetupWeb(BoardPiece& piece, const PieceData& data);
    void SetupBubble(BoardPiece& piece, const PieceData& data);
    void SetupBubbleRV(BoardPiece& piece);
    void ShowRVBubble();
    void SetupChestSkip(TreasurePiece& chest);
    void SetupChestStart(BoardPiece& piece);

    void SpeedUpPaid(Cost cost);
    void SpeedUpFree();
    void WatchRefillVideo();

    // What the buttons do in the state shown; empty: nothing.
    Action sellAction_;
    Action mainAction_;
    Action rvAction_;
    Action infoAction_;
    Handle<BackgroundTile> cachedTile_;
    int cachedValue_ = 0;
};

}  // namespace nest
