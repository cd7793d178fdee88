// The style panel: which option it preselects, what confirming costs and records, and when the
// home screen hears of the choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../home_panels_test.h"
#include "foundation/hud/ui_view_home.h"
#include "home/decor/upgrade_option_ui.h"

namespace nest::testing {
namespace {

using Selected = PremiumOptionUI::PremiumSelected;

class PremiumOptionUITest : public HomePanelsTest {
protected:
    /// The cards' objects in the order they stand.
    std::vector<Object*> Order() {
        // Reads the sibling order from the container at the moment of the call, so a shuffle done
        // by Show is visible here.
        const auto& children = Styles().Container->Children();
        return {children.begin(), children.end()};
    }
    // Base look, video style, gem style. The list is fixed and ignores where the cards stand now,
    // so comparing it with Order() tells whether Show moved any card.
    std::vector<Object*> AuthoredOrder() {
        return {&Styles().DefaultOptionUI->GetObject(), &Styles().RVOptionUI->GetObject(),
                &Styles().GemOptionUI->GetObject()};
    }
    // Upgrade 0 is the one upgrade the fixture gives styles; `video` and `gems` are the two
    // attached to it.
    void Open() { Styles().Show(Upgrade(0), video.Get(), gems.Get()); }
    static bool Has(const std::vector<std::string>& list, const std::string& key) {
        return std::find(list.begin(), list.end(), key) != list.end();
    }
    PlayerData& Save() { return PersistentData::Data(); }
};

TEST_F(PremiumOptionUITest, PreselectionFollowsTheSavedLookThenTheFirstPurchaseThenChance) {
    struct Case {
        const char* name;
        std::vector<std::string> chosen;
        int level;
        std::vector<int> purchases;
        Selected expected;
        bool shuffled;
    };
    // The saved-look cases use level 3 with three purchases, so the first-purchase rule cannot
    // explain their result. The last two differ only in the purchase list: {0} keeps the cards in
    // place, {0, 1} shuffles them.
    const std::vector<Case> cases = {
        {"saved base look", {"Cot"}, 3, {0, 1, 2}, Selected::DefaultOption, false},
        {"saved video style", {"CotBlue"}, 3, {0, 1, 2}, Selected::RvOption, false},
        {"saved gem style", {"CotGold"}, 3, {0, 1, 2}, Selected::GemOption, false},
        {"first purchase of the first room", {}, 0, {0}, Selected::DefaultOption, false},
        {"a later purchase", {}, 0, {0, 1}, Selected::DefaultOption, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save().PremiumUpgades = c.chosen;
        Save().CurrentTaskListId = c.level;
        Save().PurchasedUpgrades = c.purchases;
        // Undoes a shuffle left by an earlier case. Filling the places from 0 upward is enough:
        // gem, base, video becomes base, gem, video and then base, video, gem.
        for (int i = 0; i < 3; ++i) AuthoredOrder()[static_cast<std::size_t>(i)]->SetSiblingIndex(i);
        Open();
        if (!c.shuffled) {
            EXPECT_EQ(Styles().CurrentSelected, c.expected);
            EXPECT_EQ(Order(), AuthoredOrder());
        } else {
            // From the authored order a shuffle never lands on the base look.
            EXPECT_NE(Styles().CurrentSelected, Selected::DefaultOption);
            // Ties the selection to the card at the front: the video card there expects RvOption,
            // any other card expects GemOption.
            const Object* first = Order().front();
            EXPECT_EQ(first == &Styles().RVOptionUI->GetObject() ? Selected::RvOption : Selected::GemOption,
                      Styles().CurrentSelected);
        }
        // The room previews the selected look.
        EXPECT_EQ(Look(0).ActiveSelf(), Styles().CurrentSelected == Selected::DefaultOption);
        // With the base check above, these compare each look with one single value, so exactly one
        // look may be active.
        EXPECT_EQ(StyleLook(video).ActiveSelf(), Styles().CurrentSelected == Selected::RvOption);
        EXPECT_EQ(StyleLook(gems).ActiveSelf(), Styles().CurrentSelected == Selected::GemOption);
    }
}

TEST_F(PremiumOptionUITest, AnOwnedGemStyleIsChosenAgainForNothing) {
    Save().PurchasedPremium = {"CotGold"};
    // Five gems are fewer than the price of 30, so the style can only be confirmed here if
    // ownership waives the price.
    CurrencyManager::SetGems(5);
    Open();
    Styles().Select(Selected::GemOption);
    // An owned style uses the same confirm marker as the base look, and the gem marker and icon
    // stay hidden.
    EXPECT_TRUE(Styles().DefaultSelected->ActiveSelf());
    EXPECT_FALSE(Styles().GemSelected->ActiveSelf());
    EXPECT_TRUE(Styles().GemOptionUI->FreeText->ActiveSelf());
    EXPECT_FALSE(Styles().GemIcon->ActiveSelf());

    Styles().Confirm();
    EXPECT_EQ(CurrencyManager::Gems(), 5);
    // Comparing the whole list also proves that nothing else was recorded as chosen.
    EXPECT_EQ(Save().PremiumUpgades, std::vector<std::string>{"CotGold"});
    EXPECT_FALSE(StylesOpen());
}

TEST_F(PremiumOptionUITest, BuyingTheGemStyleChargesItsPriceAndOwnsIt) {
    // Starting with 34 gems leaves 4 after the charge of 30, which tells a correct charge from an
    // emptied wallet.
    CurrencyManager::SetGems(kGemStylePrice + 4);
    Open();
    Styles().Select(Selected::GemOption);
    EXPECT_TRUE(Styles().GemSelected->ActiveSelf());
    Styles().Confirm();
    EXPECT_EQ(CurrencyManager::Gems(), 4);
    // PremiumUpgrades holds the look now chosen, PurchasedPremium what is owned; a purchase has to
    // enter both.
    EXPECT_TRUE(Has(Save().PremiumUpgades, "CotGold"));
    EXPECT_TRUE(Has(Save().PurchasedPremium, "CotGold"));
    EXPECT_FALSE(StylesOpen());
    EXPECT_TRUE(StyleLook(gems).ActiveSelf());
}

TEST_F(PremiumOptionUITest, TheBaseLookAfterAStyleKeepsTheStyleOwnedAndFree) {
    Save().PremiumUpgades = {"CotBlue"};
    Save().PurchasedPremium = {"CotBlue"};
    Open();
    Styles().Select(Selected::DefaultOption);
    Styles().Confirm();
    // The new choice replaces "CotBlue" instead of joining it, while the owned list below keeps
    // the style and gains "Cot".
    EXPECT_EQ(Save().PremiumUpgades, std::vector<std::string>{"Cot"});
    EXPECT_TRUE(Has(Save().PurchasedPremium, "CotBlue"));
    EXPECT_TRUE(Has(Save().PurchasedPremium, "Cot"));
    EXPECT_TRUE(Look(0).ActiveSelf());
    EXPECT_FALSE(StyleLook(video).ActiveSelf());

    // Loading into a separate PlayerData checks the file itself; the live save would pass even if
    // Confirm had not written it.
    PlayerData onDisk;
    PersistentData::LoadJson(PersistentData::FilePath(), onDisk);
    EXPECT_EQ(onDisk.PremiumUpgades, std::vector<std::string>{"Cot"});

    Open();
    Styles().Select(Selected::RvOption);
    EXPECT_TRUE(Styles().DefaultSelected->ActiveSelf()) << "owned, so no video is asked for";
    EXPECT_FALSE(Styles().RVSelected->ActiveSelf());
}

TEST_F(PremiumOptionUITest, TooFewGemsKeepThePanelOpenUnchangedAndStillReportTheChoice) {
    // One gem short, 29 against 30, tests the edge of the price check.
    CurrencyManager::SetGems(kGemStylePrice - 1);
    Open();
    Styles().Select(Selected::GemOption);
    Styles().Confirm();
    // A full second passes so that a delayed close or charge would show up in the checks below.
    For(1);
    EXPECT_TRUE(StylesOpen());
    EXPECT_EQ(Styles().CurrentSelected, Selected::GemOption);
    EXPECT_EQ(CurrencyManager::Gems(), kGemStylePrice - 1);
    EXPECT_TRUE(Save().PremiumUpgades.empty());
    EXPECT_TRUE(Save().PurchasedPremium.empty());
    // The event is logged on confirming, even though the purchase fails and both lists stay empty.
    EXPECT_EQ(DecorationEvents("CotGold"), 1);
}

TEST_F(PremiumOptionUITest, TheHomeScreenHearsOfTheChoiceASecondAfterThePanelCloses) {
    int heard = 0;
    const UpgradeData* what = nullptr;
    UIViewHome::Instance()->OnPremiumUpgradeConfirm.Add(listeners, [&](const UpgradeData& data) {
        ++heard;
        what = &data;
    });
    Open();
    Styles().Select(Selected::DefaultOption);
    Styles().Confirm();
    EXPECT_FALSE(StylesOpen());
    // 54 frames here and 12 below make 66, so the call has to fall between 0.9 and 1.1 seconds
    // after Confirm.
    For(0.9);
    EXPECT_EQ(heard, 0);
    For(0.2);
    EXPECT_EQ(heard, 1);
    // Comparing addresses shows that the listener receives the room's own upgrade object and not a
    // copy.
    EXPECT_EQ(what, &Upgrade(0));
}

}  // namespace
}  // namespace nest::testing
