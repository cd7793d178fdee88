#include "economy/rewards/reward_ui_layout.h"

#include "economy/rewards/reward_ui.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rounded_rect.h"
#include "engine/ui/text.h"
#include "foundation/kit/badge.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

namespace {
constexpr float kSize = 220;
/// Wide enough that the rays show round the button, whose face hides their bright middle.
constexpr float kRays = 280;
constexpr float kIcon = 150;
/// The piles behind the top piece: how many cards peek out for 1, 2 and 3 or more rewards.
constexpr int kPileCards[3] = {0, 1, 2};
constexpr float kPileStep = 8;
}  // namespace

RewardUI& BuildRewardUI(Object& parent) {
    const Theme& theme = Theme::Get(parent.GetScene().GetApp());
    auto* parentRect = parent.GetComponent<RectTransform>();
    RectTransform& root = AddUiChild(*parentRect, "RewardStack", {kSize, kSize});

    RectTransform& rays = AddUiChild(root, "Rays", {kRays, kRays});
    Image& raysArt = AddPicture(rays, "economy/rays", kRays);
    raysArt.color = {1, 1, 1, 0.8f};

    std::array<Handle<Object>, 3> piles;
    for (int pile = 0; pile < 3; ++pile) {
        RectTransform& group = AddStretchedChild(root, "Pile" + std::to_string(pile + 1));
        for (int card = kPileCards[pile]; card > 0; --card) {
            RectTransform& back = AddUiChild(group, "Card", {kSize - 20, kSize - 20});
            // Up and to the left: the button stands at the screen's right edge.
            back.anchoredPosition = {-card * kPileStep, card * kPileStep};
            AddShape(back, theme.colors.creamShade, theme.widgets.cornerRadius, theme.widgets.lineWidth,
                     theme.colors.creamLine);
        }
        piles[static_cast<std::size_t>(pile)] = group.GetObject();
    }

    RectTransform& face = AddUiChild(root, "RewardButton", {kSize - 20, kSize - 20});
    AddRaisedShape(face, Lift::Control, theme.colors.cream, theme.widgets.cornerRadius,
                   theme.widgets.lineWidth * 2, theme.colors.cocoa);
    auto& button = face.GetObject().AddComponent<Button>();
    RectTransform& iconRect = AddUiChild(face, "Icon", {kIcon, kIcon});
    Image& icon = AddPicture(iconRect, "kit/star", kIcon);

    Badge badge = BuildBadge(face, 1);

    auto& ui = root.GetObject().AddComponent<RewardUI>();
    ui.Root = root.GetObject();
    ui.Button = button;
    ui.Icon = icon;
    ui.Rays = rays;
    ui.RewardCountText = badge.count;
    ui.photo = piles;
    return ui;
}

}  // namespace nest
