/*
 * Applies an upgrade's bought state to the room's objects and plays the pop of a purchase. Setup
 * switches the base look, then, for a bought upgrade, lets a saved style take its place and hides
 * the thing replaced.
 */
#include "home/upgrades/upgrade_data.h"

#include <algorithm>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/tween/tweens.h"
#include "foundation/persistence/persistent_data.h"
#include "home/upgrades/premium_upgrade_data.h"

namespace nest {

namespace {
constexpr float kGrowSeconds = 0.25f;
constexpr float kHop = 0.2f;
constexpr float kHopSeconds = 0.15f;
}  // namespace

void UpgradeData::Setup(bool unlocked) {
    Unlocked = unlocked;
    if (ObjectToShow) ObjectToShow->SetActive(unlocked);
    // Nothing is shown again when not bought: the replaced thing and the styles keep their state.
    if (!unlocked) return;
    const std::vector<std::string>& chosen = PersistentData::Data().PremiumUpgades;
    // The first listed style whose SaveName is saved wins: with A, B, C listed and B and C saved,
    // B is shown and C is never looked at.
    for (const Handle<PremiumUpgradeData>& style : PremiumObjects) {
        if (!style || std::find(chosen.begin(), chosen.end(), style->SaveName) == chosen.end()) continue;
        if (ObjectToShow) ObjectToShow->SetActive(false);
        if (style->ObjectToShow) style->ObjectToShow->SetActive(true);
        break;
    }
    if (ObjectToReplace) ObjectToReplace->SetActive(false);
}

void UpgradeData::PopUp() {
    PopUpUpgradeObject(GetObject());
}

void PopUpUpgradeObject(Object& object) {
    Tweens& tweens = App::Current().GetTweens();
    const glm::vec3 home = object.GetTransform().Position();
    object.GetTransform().localScale = glm::vec3(0.0f);
    tweens.Scale(object, glm::vec3(1.0f), kGrowSeconds).SetEase(Ease::OutBack);
    tweens.LocalMoveY(object, kHop, kHopSeconds).SetRelative().SetEase(Ease::OutSine);
    // Lands on the absolute position read before the tweens began; the delay lets the 0.15 s rise
    // end first, so the hop takes 0.3 s in all.
    tweens.Move(object, home, kHopSeconds).SetDelay(kHopSeconds).SetEase(Ease::InSine);
}

}  // namespace nest
