#include "board/generators/piece_badge_layout.h"

#include <string>

#include "board/grid/board_layout.h"
#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"

namespace nest {

namespace {
/// The top-right corner of the tile, in front of the piece's picture.
constexpr glm::vec2 kClockOffset{0.32f, 0.32f};
constexpr float kClockSize = 0.4f;
/// The arc sits inside the badge's rim.
constexpr float kFillShare = 0.72f;
constexpr float kPartZ = -0.02f;
/// Sorting orders within the piece's layer: over the picture (1) and the task checks (6).
constexpr int kBadgeOrder = 7;
constexpr int kClockFillOrder = 8;
constexpr int kClockHandsOrder = 9;

SpriteRenderer& AddSprite(Object& object, std::string_view sprite, float size, int sortingOrder) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.size = {size, size};
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

/// A badge that is still shown, so that parts added to it start with it.
Object& MakeBadge(Object& root, std::string_view name, std::string_view sprite, glm::vec2 offset,
                  float size) {
    Object& badge = root.CreateChild(std::string(name));
    badge.layer = App::Current().GetPhysics().NameToLayer(kBoardLayer);
    badge.GetTransform().localPosition = {offset.x, offset.y, kPartZ};
    AddSprite(badge, sprite, size, kBadgeOrder);
    return badge;
}
}  // namespace

Object& AddPieceBadge(Object& root, std::string_view name, std::string_view sprite, glm::vec2 offset,
                      float size) {
    Object& badge = MakeBadge(root, name, sprite, offset, size);
    badge.SetActive(false);
    return badge;
}

PieceClockParts AddPieceClock(Object& root) {
    Object& clock = MakeBadge(root, "Clock", "board/kinds/clock_badge", kClockOffset, kClockSize);
    const int layer = clock.layer;
    Object& fill = clock.CreateChild("ClockFill");
    fill.layer = layer;
    fill.GetTransform().localPosition = {0, 0, kPartZ / 2};
    auto& arc = AddSprite(fill, "board/kinds/clock_fill", kClockSize * kFillShare, kClockFillOrder);
    arc.radialFill = 0;
    arc.radialStart = 0;
    arc.radialClockwise = true;
    Object& hands = clock.CreateChild("ClockHands");
    hands.layer = layer;
    hands.GetTransform().localPosition = {0, 0, kPartZ};
    AddSprite(hands, "board/kinds/clock_hands", kClockSize * kFillShare, kClockHandsOrder);
    clock.SetActive(false);
    return {clock, arc};
}

}  // namespace nest
