#include "tools/drive/autoplay_home.h"

#include <climits>

namespace nest {

namespace {
/// Looks at a quest panel still open after its button was tapped before it is tapped again, and
/// one more before the player closes it.
constexpr int kDoItPatience = 5;
/// Looks a second apart without any tag before the room counts as finished: a purchase's dialog,
/// the panel's close and the next tag's pop-in take a couple of seconds after the last tap.
constexpr int kTaglessLooks = 4;
}  // namespace

void AutoplayHome::Forget() {
    styleChosen_ = false;
    doItLooks_ = 0;
}

AutoplayMove AutoplayHome::Next(const AutoplaySight& sight) {
    // The age-up: the finished room's view, then the photo and the new room play by themselves.
    if (sight.Has("LevelUpButton")) return AutoplayMove{"tap LevelUpButton", "age up", 4.0};
    if (sight.Has("FlashbackCloseButton"))
        return AutoplayMove{"tap FlashbackCloseButton", "close the flashback", 1.0};
    // The style panel: the base look is free; the others cost a video or gems.
    if (sight.Has("ConfirmButton") && styleChosen_) {
        styleChosen_ = false;
        return AutoplayMove{"tap ConfirmButton", "confirm the free style", 2.0};
    }
    if (sight.Has("DefaultOption")) {
        styleChosen_ = true;
        return AutoplayMove{"tap DefaultOption", "choose the free style", 0.6};
    }
    if (sight.Has("DoItButton")) {
        // A purchase plays out for a while with the panel still up: the player waits before asking again.
        ++doItLooks_;
        if (doItLooks_ == 1 || doItLooks_ == kDoItPatience)
            return AutoplayMove{"tap DoItButton", "buy the upgrade", 2.0};
        if (doItLooks_ < kDoItPatience) return AutoplayMove{"wait 1", "the purchase plays out", 0};
        doItLooks_ = 0;
        if (sight.Has("QuestCloseButton"))
            return AutoplayMove{"tap QuestCloseButton", "the upgrade cannot be bought", 0.8};
    } else {
        doItLooks_ = 0;
    }
    if (sight.Has("IncompleteButton")) {
        ageUpRefused_ = true;
        return AutoplayMove{"tap IncompleteButton", "the room is not finished", 1.0};
    }
    // The meter's button is always there; it ages up only once no upgrade is left to buy.
    if (sight.stars < lastStars_ || sight.levelIndex != lastLevel_) ageUpRefused_ = false;
    lastStars_ = sight.stars;
    lastLevel_ = sight.levelIndex;
    // Tags hide while a purchase plays out: a room is finished only when none shows for several looks.
    tagless_ = sight.upgrades.empty() ? tagless_ + 1 : 0;
    if (sight.Has("AgeUpButton") && !ageUpRefused_ && tagless_ > 0) {
        if (tagless_ >= kTaglessLooks)
            return AutoplayMove{"tap AgeUpButton", "no upgrade is left: age up", 2.0};
        return AutoplayMove{"wait 1", "see whether more upgrades show", 0};
    }
    // Nor is there nothing to buy until no tag has shown for as long.
    if (tagless_ > 0 && tagless_ < kTaglessLooks && !sight.Has("LevelUpCloseButton"))
        return AutoplayMove{"wait 1", "see whether more upgrades show", 0};
    if (sight.Has("LevelUpCloseButton"))
        return AutoplayMove{"tap LevelUpCloseButton", "close the age-up view", 1.0};

    const AutoplaySight::Upgrade* cheapest = nullptr;
    for (const AutoplaySight::Upgrade& upgrade : sight.upgrades)
        if (sight.Has(upgrade.target) && (!cheapest || upgrade.price < cheapest->price)) cheapest = &upgrade;
    // A room the age-up calls unfinished still has an upgrade to buy, though its tag hides for
    // now: the price is unknown, and the board comes back once it has earned more stars.
    notes_.cheapestUpgrade = cheapest ? cheapest->price : ageUpRefused_ ? 0 : INT_MAX;
    if (cheapest && cheapest->price <= sight.stars)
        return AutoplayMove{"tap " + cheapest->target,
                            "open " + cheapest->name + " for " + std::to_string(cheapest->price), 1.2};
    if (sight.Has("ToBoardButton")) {
        notes_.starsWhenLeftHome = sight.stars;
        return AutoplayMove{
            "tap ToBoardButton",
            cheapest ? "earn stars on the board" : "nothing to buy at home: back to the board", 2.0};
    }
    return AutoplayMove{"wait 1", "waiting at home", 0};
}

}  // namespace nest
