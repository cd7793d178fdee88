#include "home/character/facial_expressions.h"

#include <random>

#include "engine/core/app.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/time/clock.h"

namespace nest {

namespace {
/// Seconds between blinks, drawn afresh each time, and how long the eyes stay shut.
constexpr float kBlinkGapMin = 2.2f;
constexpr float kBlinkGapMax = 5.0f;
constexpr float kBlinkLength = 0.13f;
}  // namespace

void FacialExpressions::ChangeExpression(Expressions expression) {
    if (!Renderer || Textures.empty()) return;
    const auto index = static_cast<std::size_t>(expression);
    if (index >= Textures.size()) return;
    current_ = expression;
    blinkLeft_ = 0.0f;
    Show(Textures[index]);
}

void FacialExpressions::Show(const Sprite* sprite) {
    if (!sprite) return;
    // The face has one material; the picture is its base map.
    Material& material = Renderer->material;
    material.baseMap = sprite->texture;
    material.baseMapRect = sprite->uv;
}

void FacialExpressions::Start() {
    untilBlink_ = NextGap();
}

float FacialExpressions::NextGap() {
    // Its own numbers, so that blinking never moves the game's draws.
    return std::uniform_real_distribution<float>(kBlinkGapMin, kBlinkGapMax)(blinkRandom_);
}

void FacialExpressions::Update() {
    if (!Renderer || Textures.empty()) return;
    const float dt = GetApp().GetClock().DeltaTime();
    const auto index = static_cast<std::size_t>(current_);
    if (blinkLeft_ > 0.0f) {
        blinkLeft_ -= dt;
        if (blinkLeft_ <= 0.0f) Show(Textures[index]);
        return;
    }
    untilBlink_ -= dt;
    if (untilBlink_ > 0.0f) return;
    untilBlink_ = NextGap();
    if (index < BlinkTextures.size() && BlinkTextures[index]) {
        blinkLeft_ = kBlinkLength;
        Show(BlinkTextures[index]);
    }
}

}  // namespace nest
