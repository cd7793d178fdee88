/*
 * Builds the tag in code as a template and registers the pool that uses it. The fill function lays
 * the name and two icons on the shared bubble, then adds the button and tag components and gives
 * the tag its parts. VacationUpgradeTag renews those same handles in OnEnable when a copy is
 * handed out.
 */
#include "home/vacation/vacation_upgrade_tag_layout.h"

#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/ui_node.h"
#include "foundation/presentation/object_pooler.h"
#include "home/upgrades/upgrade_tag_layout.h"
#include "home/vacation/vacation_upgrade_tag.h"

namespace nest {

namespace {

constexpr glm::vec2 kTagSize{300, 150};
constexpr glm::vec2 kNameSize{270, 56};
constexpr float kNameFont = 32;
constexpr float kIconSize = 64;
constexpr const char* kHammerSprite = "emoji:1F528";
constexpr const char* kBarrierSprite = "emoji:1F6A7";

/// The home's tag bubble with the upgrade's name and, below it, a barrier while the goal is open and
/// a hammer once it is met.
void FillVacationUpgradeTag(Object& root) {
    RectTransform& body = BuildTagBubble(root, kTagSize);

    Text& name = AddTagName(body, kNameSize, kNameFont);

    auto addIcon = [&body](const char* objectName, const char* sprite) -> Object& {
        RectTransform& rect = AddUiChild(body, objectName, glm::vec2(kIconSize));
        // Both icons hang from the bottom middle at the same spot, 16 + 64 * 0.5 = 48 units up, so
        // they would overlap if both were active.
        rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
        rect.anchoredPosition = {0, 16 + kIconSize * 0.5f};
        AddPicture(rect, sprite, kIconSize);
        return rect.GetObject();
    };
    Object& hammer = addIcon("Hammer", kHammerSprite);
    Object& barrier = addIcon("Barrier", kBarrierSprite);
    // A fresh tag shows the barrier, in line with the SetGoalMet(false) in Setup.
    hammer.SetActive(false);

    Object& notify = AddTagNotify(body);
    auto& button = root.AddComponent<Button>();
    auto& tag = root.AddComponent<VacationUpgradeTag>();
    tag._button = button;
    tag._notify = notify;
    tag._name = name;
    tag._hammerIcon = hammer;
    tag._barrierIcon = barrier;
}

}  // namespace

void AddVacationUpgradeTagPool(ObjectPooler& uiPool, Object& container) {
    uiPool.pools.push_back({VacationUpgradeTag::kPoolTag,
                            Template("VacationUpgradeTag", FillVacationUpgradeTag),
                            VacationUpgradeTag::kPoolSize, &container});
}

}  // namespace nest
