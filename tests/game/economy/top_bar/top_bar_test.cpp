// The top bar: the refill button's threshold, and the sounds and pulse of icons flying to a counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../economy_test.h"
#include "board/merge/merge_piece_controller.h"
#include "economy/energy/energy_manager.h"
#include "economy/energy/energy_ui.h"
#include "economy/top_bar/currency_ui.h"
#include "economy/top_bar/ui_view_top.h"
#include "economy/top_bar/ui_view_top_layout.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_controller.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/presentation/object_pooler.h"

namespace nest::testing {
namespace {

// Tests the top bar in a small scene: the refill button against the energy threshold, and the
// flight of coins and gems from launch to counter. LoadTopBar() builds the bar, the icon pools and
// the controllers the tests use. The flight test samples sound and counter scale after every
// frame, because both are brief and would be missed by a look at the end.
class TopBarTest : public EconomyTest {
protected:
    /// A board scene with the top bar, the pools of flying icons and the sound controller.
    UIViewTop& LoadTopBar() {
        LoadScene(2, [](Scene& scene) {
            scene.CreateObject("Sound").AddComponent<SoundController>();
            scene.CreateObject("Merge").AddComponent<MergePieceController>();
            Object& ui = scene.CreateObject("UI");
            BuildUIViewTop(ui);
            auto& pool = ui.CreateChild("UIPool").AddComponent<ObjectPooler>();
            // The pools are added before the UIController receives the pooler, so whoever finds it
            // there finds it filled.
            AddTopBarPools(pool, ui);
            ui.AddComponent<UIController>().UIPool = pool;
        });
        return *UIViewTop::Instance();
    }
};

TEST_F(TopBarTest, TheRefillButtonAndItsPlusWorkOnlyBelowTheThreshold) {
    UIViewTop& top = LoadTopBar();
    // Read from the settings, so the test follows a change of the threshold.
    const int threshold = EnergyUI::Settings().MaxForButton;
    struct Case {
        int energy;
        bool on;
    };
    // Crosses the threshold in both directions: on just below it, off exactly at it, and on again,
    // so a button that never recovers is noticed.
    for (const Case& c : {Case{threshold - 1, true}, Case{threshold, false}, Case{threshold - 1, true}}) {
        SCOPED_TRACE(c.energy);
        EnergyManager::DebugSetEnergy(c.energy);
        EXPECT_EQ(top.EnergyRefillButton->interactable, c.on);
        EXPECT_EQ(top.EnergyPlusIcon->ActiveSelf(), c.on);
        EXPECT_EQ(top.EnergyUI->CurrencyText->text, std::to_string(c.energy));
    }
}

TEST_F(TopBarTest, AWalletFlightSoundsOnceAtEachEndAndPulsesTheCounterAfterTheGrant) {
    UIViewTop& top = LoadTopBar();
    SoundController& sound = SoundController::Instance();
    struct Case {
        MergeType type;
        Handle<CurrencyUI> counter;
        SoundType begin, end;
    };
    const Case cases[] = {
        {MergeType::Coins, top.CurrencyUI, SoundType::CoinDooberBegin, SoundType::CoinDooberEnd},
        {MergeType::Gems, top.GemsUI, SoundType::GemDooberBegin, SoundType::GemDooberEnd},
    };
    // Every effect played is taken down, and the source given a marker to notice the next one.
    const std::string marker(SoundClipName(SoundType::Flip));
    for (const Case& c : cases) {
        SCOPED_TRACE(MergeTypeName(c.type));
        std::vector<std::string> heard;
        int frame = 0, grantFrame = -1, pulses = 0;
        bool pulsing = false, endBeforeGrant = false;
        auto listen = [&] {
            // LastEffect() tells only the latest clip, so the same sound played twice would look
            // like one. Playing the marker after each find makes a repeat visible.
            if (sound.LastEffect() != marker) {
                heard.push_back(sound.LastEffect());
                sound.PlaySound(SoundType::Flip);
            }
            // The small margin above 1 keeps rounding in a resting scale from counting as a pulse.
            const bool big = c.counter->GetObject().GetTransform().localScale.x > 1.01f;
            // Counts only the step from resting to enlarged: scales of 1, 1.1, 1.2 and 1 make one
            // pulse, not two.
            if (big && !pulsing) ++pulses;
            pulsing = big;
        };
        // The callback holds the test's locals by reference, so the flight has to land within the
        // 120 frames run below.
        UIViewTop::ExplodeCurrency({540, 1200, 0}, 10, c.type, 0.2f, {}, [&] {
            // Looked at before the grant is made: if the end clip is already the latest effect
            // here, the sound came too early.
            endBeforeGrant =
                sound.LastEffect() == SoundClipName(c.end);  // the end sound and pulse go together
            if (c.type == MergeType::Coins)
                CurrencyManager::GiveCurrency(25, "task", "");
            else
                CurrencyManager::GiveGems(25, "task", "");
            // Stays -1 if the callback never runs and becomes 0 if it runs at launch or in the
            // first frame; the check for more than 0 refuses all of these.
            grantFrame = frame;
        });
        // Picks up the begin sound if the launch call itself played it, before a later effect can
        // take its place.
        listen();
        for (; frame < 120; ++frame) {
            Frames(1);
            listen();
        }
        // Ten icons fly, yet exactly two sounds are allowed, in this order; one sound per icon
        // would lengthen the list.
        EXPECT_EQ(heard, (std::vector<std::string>{std::string(SoundClipName(c.begin)),
                                                   std::string(SoundClipName(c.end))}));
        EXPECT_GT(grantFrame, 0) << "the grant waits for the last icon";
        EXPECT_FALSE(endBeforeGrant);
        EXPECT_EQ(pulses, 1);
        // Compared with the wallet's total, not with 25, so the starting balance does not matter.
        const int total = c.type == MergeType::Coins ? CurrencyManager::Currency() : CurrencyManager::Gems();
        EXPECT_EQ(c.counter->CurrencyText->text, std::to_string(total));
    }
}

}  // namespace
}  // namespace nest::testing
