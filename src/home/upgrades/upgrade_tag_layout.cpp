/*
 * Builds the floating tag's object tree and registers it with the UI pool as a template. The
 * bubble, the name and the arrow come from shared builders that take the body or its size, while
 * the price line is added here for the upgrade tag alone. BuildTagBubble must run first, as the
 * other parts hang on the body it returns.
 */
#include "home/upgrades/upgrade_tag_layout.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"
#include "foundation/presentation/object_pooler.h"
#include "home/rooms/room_controller.h"
#include "home/rooms/room_definition.h"
#include "home/rooms/room_template.h"
#include "home/upgrades/upgrade_tag.h"

namespace nest {

namespace {

constexpr glm::vec2 kTagSize{300, 150};
constexpr float kPointerSize = 44;
constexpr glm::vec2 kNameSize{270, 62};
constexpr glm::vec2 kCostSize{270, 58};
constexpr float kNameFont = 32;
constexpr float kCostFont = 40;
constexpr float kNotifySize = 72;
constexpr float kNotifyArrow = 64;

/// The name, the price and, at the bubble's corner, the pulsing arrow.
void FillUpgradeTag(Object& root) {
    const Theme& theme = Theme::Get(root.GetScene().GetApp());
    RectTransform& body = BuildTagBubble(root, kTagSize);

    Text& name = AddTagName(body, kNameSize, kNameFont);

    RectTransform& costRect = AddUiChild(body, "Cost", kCostSize);
    costRect.anchorMin = costRect.anchorMax = {0.5f, 0.0f};
    // The centre lies 14 + 29 = 43 above the body's bottom edge, so the line spans 14 to 72. The
    // name spans 12 to 74 from the top, which leaves 4 units between them in a body 150 high.
    costRect.anchoredPosition = {0, 14 + kCostSize.y * 0.5f};
    Text& cost = AddLabel(costRect, "", kCostFont, theme.colors.cocoa);
    cost.wrap = false;

    Object& notify = AddTagNotify(body);
    // Button and tag both sit on the root, so the name that UpgradeTag::Setup gives the button's
    // object becomes the name of the whole tag.
    auto& button = root.AddComponent<Button>();
    auto& tag = root.AddComponent<UpgradeTag>();
    tag.NameText = name;
    tag.CostText = cost;
    tag.Button = button;
    tag.Notify = notify;
}

}  // namespace

RectTransform& BuildTagBubble(Object& root, glm::vec2 size) {
    const Theme& theme = Theme::Get(root.GetScene().GetApp());
    auto& rect = root.AddComponent<RectTransform>();
    rect.SetSize(size);
    // The pivot at the bottom middle makes the root's position the point the tag stands on, and
    // scaling the root grows the bubble out of that point.
    rect.pivot = {0.5f, 0.0f};
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};

    // The body stands above the point its pointer touches.
    RectTransform& body = AddUiChild(rect, "Body", size);
    body.anchoredPosition = {0, kPointerSize * 0.5f};
    RectTransform& pointer = AddUiChild(body, "Pointer", glm::vec2(kPointerSize));
    // Centred on the body's bottom edge and turned by 45 degrees, the square shows its lower half
    // as a point beneath the bubble.
    pointer.anchorMin = pointer.anchorMax = {0.5f, 0.0f};
    pointer.GetTransform().SetLocalEulerZ(45.0f);
    AddShape(pointer, theme.colors.cream, theme.widgets.lineWidth, theme.widgets.lineWidth * 1.5f,
             theme.colors.cocoa);
    AddRaisedShape(body, Lift::Control, theme.colors.cream, theme.widgets.cornerRadius,
                   theme.widgets.lineWidth * 1.5f, theme.colors.cocoa);
    // Covers the pointer's inner half so that the bubble reads as one shape.
    RectTransform& joint = AddUiChild(body, "Joint", {kPointerSize * 1.2f, kPointerSize * 0.5f});
    joint.anchorMin = joint.anchorMax = {0.5f, 0.0f};
    // The joint is 22 high, so a centre at 11 plus the body's outline width puts its lower edge
    // just above that outline. A change to the outline width in the body's shape has to be made
    // here too.
    joint.anchoredPosition = {0, kPointerSize * 0.25f + theme.widgets.lineWidth * 1.5f};
    AddShape(joint, theme.colors.cream, 0);
    return body;
}

Text& AddTagName(RectTransform& body, glm::vec2 size, float font) {
    const Theme& theme = Theme::Get(body.GetObject().GetScene().GetApp());
    RectTransform& rect = AddUiChild(body, "Name", size);
    rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
    rect.anchoredPosition = {0, -12 - size.y * 0.5f};
    Text& name = AddLabel(rect, "", font, theme.colors.cocoa);
    name.wrap = false;
    return name;
}

Object& AddTagNotify(RectTransform& body) {
    RectTransform& notify = AddUiChild(body, "Notify", glm::vec2(kNotifySize));
    notify.anchorMin = notify.anchorMax = {1.0f, 1.0f};
    notify.anchoredPosition = {-10, -6};
    // The arrow's turn sits on a child, so the returned parent can be animated without disturbing
    // it.
    RectTransform& arrow = AddUiChild(notify, "Arrow", glm::vec2(kNotifyArrow));
    arrow.GetTransform().SetLocalEulerZ(90.0f);  // the kit's arrow points right; this one points up
    AddPicture(arrow, "kit/arrow", kNotifyArrow);
    return notify.GetObject();
}

void AddUpgradeTagPool(ObjectPooler& uiPool, Object& container) {
    // The ring's size is read once, at this call, so the room controller must already know its
    // rooms. The entry keeps the container's address, not a copy.
    uiPool.pools.push_back({UpgradeTag::kPoolTag, Template("UpgradeTag", FillUpgradeTag),
                            RoomController::Instance().MostUpgrades(), &container});
}

}  // namespace nest
