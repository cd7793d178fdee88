/*
 * Stages the piggy bank inside the full main scene. The save is loaded and moved to the bank's age
 * before BuildMainScene, so the scene starts from it. A short delayed call then overwrites the
 * bank's own save data with the amounts for the wanted page, and opens the screen last so that it
 * shows those amounts.
 */
#include "tools/gallery/piggy_pages.h"

#include "app/scenes/main_scene.h"
#include "board/merge/catalogue.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "foundation/dialogs/ui_view_message.h"
#include "foundation/localization/strings.h"
#include "foundation/persistence/persistent_data.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/piggy_bank/ui_view_piggy_bank.h"
#include "tools/drive/tutorials_done.h"

namespace nest {

namespace {
/// Once the scene has started and shown the home.
constexpr float kOpenDelay = 0.1f;
/// The age at which the bank has opened.
constexpr int kBankList = 1;

// `chests` is a count that hides one icon per whole chest: 2 hides the first two and leaves the
// third showing. `openable` drives both the flag for opening and the hiding of the minimum-gems
// sign, so the two can't disagree.
void Fill(PiggyBankSaveData& bank, float gems, float chests, bool openable) {
    bank.savedGems = gems;
    bank.savedChests = chests;
    bank.canOpen = bank.hideMinGemsSign = openable;
    bank.hideChestIcon1 = chests >= 1;
    bank.hideChestIcon2 = chests >= 2;
    bank.hideChestIcon3 = chests >= 3;
}
}  // namespace

void BuildPiggyPage(Scene& scene, PiggyPage page) {
    App& app = scene.GetApp();
    Strings::LoadTables(app.GetAssets().ContentDir() / "text" / "files.json");
    PersistentData::Load();
    CountTutorialsDone(PersistentData::Data(), nullptr);
    PersistentData::Data().CurrentTaskListId = kBankList;
    Catalogue::Load();
    BuildMainScene(scene);
    // The controller is fetched inside the call, when the scene has started, and `page` is copied
    // because the builder has returned by then.
    app.GetTweens().DelayedCall(kOpenDelay, [page] {
        PiggyBankController& bank = PiggyBankController::Instance();
        // A fresh game starts on the first list whatever the page asked.
        if (!bank.IsSetUp()) {
            PersistentData::Data().CurrentTaskListId = kBankList;
            bank.SetUp();
        }
        PiggyBankSaveData& save = *bank.saveData;
        switch (page) {
            case PiggyPage::Filling:
                Fill(save, 63.25f, 1, false);
                break;
            case PiggyPage::Openable:
            case PiggyPage::Home:
                Fill(save, 128.5f, 2, true);
                break;
            case PiggyPage::Bought:
            case PiggyPage::Bonus:
                Fill(save, 140, 2, true);
                break;
            case PiggyPage::LastChance:
                Fill(save, 0, 0, false);
                // The bank itself is empty here; the gems on offer are those of the previous
                // round.
                save.prevSavedGems = 150;
                break;
        }
        // Leaves after the fill, so the home's button has an openable bank behind it but no screen
        // covers it.
        if (page == PiggyPage::Home) return;
        UIViewPiggyBank::Open();
        // Bought and Bonus share the amounts and the finished purchase. They part on the next
        // line, where Bought closes the message and Bonus leaves it up.
        if (page == PiggyPage::Bought || page == PiggyPage::Bonus) bank.OnPurchaseFinished();
        if (page == PiggyPage::Bought) UIViewMessage::Close();
        if (page == PiggyPage::LastChance) UIViewPiggyBank::Instance()->ShowLastChanceOffer();
    });
}

}  // namespace nest
