#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace nest {

class Image;
class Object;
class RectTransform;
class RoundedRect;
class Text;

/// One thing given: its picture and how many ("x50").
struct Reward {
    std::string sprite;
    std::string count;
};

struct RewardSlot {
    Handle<Object> root;
    Handle<RoundedRect> well;
    Handle<Image> icon;
    Handle<Text> count;
};

/// Rewards side by side, each in a well with its count across the well's foot.
struct RewardRow {
    Handle<Object> root;
    Handle<RectTransform> rect;
    std::vector<RewardSlot> slots;
};

/// Builds the row under `parent`, centred; it is as wide as its slots. `iconSize` 0: the theme's.
RewardRow BuildRewardRow(RectTransform& parent, const std::vector<Reward>& rewards, float iconSize = 0);

}  // namespace nest
