#include "tools/drive/autoplay.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <set>

#include "economy/levels/level_controller.h"
#include "engine/data/log.h"
#include "foundation/scenes/build_indices.h"
#include "tools/drive/driver.h"

namespace nest {

namespace {
/// Steps the player still takes once the level is reached, to see its dialogs through.
constexpr int kStepsAfterReaching = 200;
/// Seconds after a move a tutorial asked for: its next step often comes after an animation.
constexpr double kTutorialSettle = 1.2;
/// Screens that only stand in the way; their close button puts them away.
constexpr const char* kClosable[] = {
    "UIViewSpecialOffer", "UIViewHolidayIAP", "UIViewPiggyBank",    "UIViewTrustFund", "UIViewShop",
    "UIViewMergeInfo",    "UIViewStorage",    "UIViewDailyMission", "UIViewAlbum",     "UIViewSyncAccount"};

/// The career choice's buttons.
constexpr const char* kCareerPrefix = "Career";
/// Lessons of the side places: they block nothing and wait for screens to open and animations to
/// end, so while they show nothing to follow the player waits with them rather than closing what
/// they opened.
constexpr const char* kSidePlaceLessons[] = {"GrowUp", "Vacation"};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

const AutoplaySight::Target* CloseButton(const AutoplaySight& sight) {
    for (const AutoplaySight::Target& target : sight.targets)
        if (EndsWith(target.name, "CloseButton")) return &target;
    return nullptr;
}

/// What the player sees that matters for progress; the same text step after step means stuck.
std::string Signature(const AutoplaySight& sight) {
    std::vector<std::string> pieces;
    for (const AutoplaySight::Piece& piece : sight.board)
        pieces.push_back(piece.type + ":" + std::to_string(piece.level) + ":" + piece.lock);
    std::sort(pieces.begin(), pieces.end());
    std::string text = std::to_string(sight.scene) + sight.set + "|" + std::to_string(sight.levelIndex) +
                       "|" + std::to_string(sight.stars) + "|" + std::to_string(sight.gems) + "|" +
                       std::to_string(sight.energy) + "|";
    text += sight.tutorial + "|";
    for (const AutoplaySight::Pointer& p : sight.pointers)
        text += std::to_string(p.x) + "," + std::to_string(p.y) + ">" + std::to_string(p.toX) + "," +
                std::to_string(p.toY) + ";";
    for (const std::string& screen : sight.screens) text += screen + ",";
    for (const std::string& piece : pieces) text += piece + ",";
    for (const AutoplaySight::Request& request : sight.requests) {
        text += request.id + (request.ready ? "!" : "?");
        for (const AutoplaySight::Want& want : request.wants) text += std::to_string(want.found);
    }
    for (const AutoplaySight::Target& target : sight.targets)
        if (target.name == "RewardButton" || target.name.rfind("Tag_", 0) == 0)
            text += target.name + target.text;
    return text;
}

JsonValue Strings(const std::vector<std::string>& list) {
    JsonValue out = JsonValue::MakeArray();
    for (const std::string& item : list) out.Push(item);
    return out;
}
}  // namespace

bool Autoplay::RoomFinished() {
    return LevelController::GetCompletedPercent() >= 1.0f;
}

Autoplay::Autoplay(Driver& driver) : driver_(driver), board_(notes_), home_(notes_) {}

std::optional<AutoplayMove> Autoplay::FollowTutorial(const AutoplaySight& sight) {
    if (sight.tutorial.empty()) return std::nullopt;
    const std::string why = "follow tutorial " + sight.tutorial;
    if (sight.Has("TutorialCatcher")) return AutoplayMove{"tap TutorialCatcher", why + ": read on", 0.8};
    // The grow-up lesson asks what the child dreams of being; any career will do.
    if (const AutoplaySight::Target* career = sight.FindPrefix(kCareerPrefix))
        return AutoplayMove{"tap " + career->name, why + ": choose a career", kTutorialSettle};
    if (sight.pointers.empty()) {
        if (std::find(std::begin(kSidePlaceLessons), std::end(kSidePlaceLessons), sight.tutorial) ==
            std::end(kSidePlaceLessons))
            return std::nullopt;
        // They begin wherever the player is, and start from the home's album button.
        if (sight.set == "Board" && sight.Has("ToHomeButton"))
            return AutoplayMove{"tap ToHomeButton", why + ": the album is at home", 1.5};
        return AutoplayMove{"wait 0.5", why + ": the next screen is on its way", 0};
    }
    const AutoplaySight::Pointer& p = sight.pointers.front();
    const std::string from = std::to_string(p.x) + "," + std::to_string(p.y);
    if (!p.drag) return AutoplayMove{"tap " + from, why + ": tap where it points", kTutorialSettle};
    return AutoplayMove{"drag " + from + " " + std::to_string(p.toX) + "," + std::to_string(p.toY),
                        why + ": drag as it shows", kTutorialSettle};
}

std::optional<AutoplayMove> Autoplay::PopUp(const AutoplaySight& sight) {
    // An advert covers the game until it is closed; its action would leave for a store.
    if (sight.Has("AdClose")) return AutoplayMove{"tap AdClose", "close the advert", 0.5};
    // A player who never pays backs out of the store's payment sheet.
    if (sight.Has("StoreCancelButton"))
        return AutoplayMove{"tap StoreCancelButton", "never pay: cancel the purchase", 0.5};
    if (sight.ScreenOpen("UIViewDialog")) {
        for (const char* name : {"SkipTextButton", "DialogTap"})
            if (sight.Has(name)) return AutoplayMove{std::string("tap ") + name, "read the dialog on", 0.35};
        return AutoplayMove{"wait 0.5", "the dialog is typing", 0};
    }
    if (sight.ScreenOpen("UIViewEnergyRefill")) {
        if (sight.Has("FirstRefillButton"))
            return AutoplayMove{"tap FirstRefillButton", "take the free first refill", 1.5};
        if (const AutoplaySight::Target* close = CloseButton(sight))
            return AutoplayMove{"tap " + close->name, "refills cost gems: close", 0.8};
    }
    if (sight.ScreenOpen("UIViewMessage"))
        for (const char* name : {"OkayButton", "CloseButton", "NoButton"})
            if (sight.Has(name)) return AutoplayMove{std::string("tap ") + name, "dismiss the message", 0.8};
    // A gift waits to be taken.
    if (sight.Has("CollectButton")) return AutoplayMove{"tap CollectButton", "collect a gift", 1.0};
    for (const char* screen : kClosable)
        if (sight.ScreenOpen(screen))
            if (const AutoplaySight::Target* close = CloseButton(sight))
                return AutoplayMove{"tap " + close->name, std::string("close ") + screen, 0.8};
    return std::nullopt;
}

void Autoplay::Count(const AutoplaySight& sight) {
    if (sight.scene != kMainScene || sight.levelIndex < 0) return;
    if (ages_.empty() || ages_.back().levelIndex != sight.levelIndex) {
        if (!ages_.empty()) ages_.back().endSeconds = sight.now;
        ages_.push_back({sight.levelIndex, 0, 0, sight.now, sight.now});
    }
    ages_.back().endSeconds = sight.now;
    if (lastEnergy_ >= 0 && sight.energy < lastEnergy_) ages_.back().energy += lastEnergy_ - sight.energy;
    lastEnergy_ = sight.energy;
}

JsonValue Autoplay::Report(bool reached) const {
    JsonValue reply = JsonValue::MakeObject();
    reply.Set("ok", true);
    reply.Set("reached", reached);
    JsonValue ages = JsonValue::MakeArray();
    for (const Age& age : ages_) {
        JsonValue item = JsonValue::MakeObject();
        item.Set("level_index", age.levelIndex);
        item.Set("taps", age.taps);
        item.Set("energy", age.energy);
        item.Set("hours", std::round((age.endSeconds - age.startSeconds) / 36.0) / 100.0);
        ages.Push(std::move(item));
    }
    reply.Set("ages", std::move(ages));
    reply.Set("steps", steps_);
    return reply;
}

JsonValue Autoplay::Stuck(const AutoplaySight& sight, const std::string& reason) const {
    JsonValue reply = Report(false);
    reply.Set("ok", false);
    reply.Set("error", "stuck: " + reason);
    JsonValue where = JsonValue::MakeObject();
    where.Set("scene", sight.scene);
    where.Set("set", sight.set);
    where.Set("screens", Strings(sight.screens));
    where.Set("level_index", sight.levelIndex);
    where.Set("tutorial", sight.tutorial.empty() ? JsonValue(nullptr) : JsonValue(sight.tutorial));
    where.Set("reason", reason);
    where.Set("last", lastWhy_);
    reply.Set("stuck", std::move(where));
    return reply;
}

JsonValue Autoplay::Run(int levelIndex, int stepBudget) {
    std::set<std::size_t> seen;
    int fruitless = 0;
    int sinceGain = 0;
    int afterReaching = 0;
    std::set<std::string> lastRequests;
    int lastStars = -1;
    int lastGems = -1;
    for (int step = 0;; ++step) {
        if (stepBudget > 0 && step >= stepBudget) return Report(false);
        const AutoplaySight sight = AutoplaySight::Read(driver_.Look());
        Count(sight);
        const bool inGame = sight.scene == kMainScene && sight.levelIndex >= 0 && !sight.set.empty();
        // The last age has no age-up to reach: it counts as reached once its room is finished.
        const int lastIndex = LevelController::GetAllAges() - 1;
        const bool toTheEnd = inGame && sight.levelIndex >= lastIndex && levelIndex >= lastIndex;
        const bool reached = inGame && (toTheEnd ? RoomFinished() : sight.levelIndex >= levelIndex);

        std::optional<AutoplayMove> move;
        if (!inGame) {
            // Start-up, loading or a change of scene: a network error or an update prompt may ask.
            for (const char* name : {"OkayButton", "CloseButton"})
                if (!move && sight.scene != kMainScene && sight.Has(name))
                    move = AutoplayMove{std::string("tap ") + name, "answer the loading screen", 1.0};
            if (!move) move = AutoplayMove{"wait 1", "loading", 0};
        } else if ((move = FollowTutorial(sight))) {
            // A playing tutorial blocks all but what it points at.
        } else if ((move = PopUp(sight))) {
            // Whatever stands in the way goes first, wherever the player is.
        } else if (reached) {
            // The age-up's photo and the new room's dialog play first; then the room is the player's.
            if (sight.ScreenOpen("UIViewHome") || sight.ScreenOpen("UIViewBoard")) return Report(true);
            move = AutoplayMove{"wait 1", "the new age begins", 0};
        } else if (sight.set != lastPlace_) {
            // A set shows anew: what was selected or open there is gone.
            board_.Forget();
            home_.Forget();
            lastPlace_ = sight.set;
            move = AutoplayMove{"wait 0.5", "arrive", 0};
        } else if (sight.set == "Home") {
            move = home_.Next(sight);
        } else if (sight.set == "Board") {
            move = board_.Next(sight);
        } else if (const AutoplaySight::Target* close = CloseButton(sight)) {
            move = AutoplayMove{"tap " + close->name, "leave " + sight.set, 1.0};
        } else {
            move = AutoplayMove{"wait 1", "waiting in " + sight.set, 0};
        }
        if (reached && ++afterReaching > kStepsAfterReaching) return Report(true);

        // Progress is a sight not seen since the last gain (a request done, stars spent), which
        // also catches going round in circles.
        const bool seenBefore = !seen.insert(std::hash<std::string>{}(Signature(sight))).second;
        fruitless = seenBefore ? fruitless + 1 : 0;
        std::set<std::string> requests;
        for (const AutoplaySight::Request& request : sight.requests) requests.insert(request.id);
        bool gained = sight.stars < lastStars;
        for (const std::string& id : lastRequests)
            gained = gained || (inGame && sight.set == "Board" && !requests.count(id));
        if (sight.set == "Board") lastRequests = requests;
        if (inGame) lastStars = sight.stars;
        sinceGain = gained ? 0 : sinceGain + 1;
        if (gained) seen.clear();
        // This player never pays: gems that go down mean a step paid without asking.
        if (inGame && lastGems >= 0 && sight.gems < lastGems) {
            JsonValue reply = Stuck(sight, "gems were spent");
            reply.Set("error", "gems were spent by: " + lastWhy_);
            return reply;
        }
        if (inGame) lastGems = sight.gems;
        if (fruitless >= kFruitlessSteps)
            return Stuck(sight, "nothing changed in " + std::to_string(kFruitlessSteps) + " steps");
        if (sinceGain >= kStepsWithoutGain)
            return Stuck(sight, "no request done nor upgrade bought in " + std::to_string(kStepsWithoutGain) +
                                    " steps");

        ++steps_;
        lastWhy_ = move->why + " (" + move->command + ")";
        for (int time = 0; time < std::max(1, move->times); ++time) {
            const JsonValue reply = driver_.Execute(move->command);
            const JsonValue* ok = reply.Find("ok");
            LogInfo("Autoplay step {}: {}{}", steps_, lastWhy_,
                    ok && ok->GetBool() && *ok->GetBool() ? "" : " failed");
            if (!ages_.empty()) ages_.back().taps += move->Taps();
            const bool last = time + 1 >= std::max(1, move->times);
            const double settle = last || move->between < 0 ? move->settle : move->between;
            if (settle > 0) driver_.Wait(settle);
        }
    }
}

}  // namespace nest
