#pragma once

#include <array>
#include <random>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace nest {

class MeshRenderer;
struct Sprite;

/// The faces the character can make; the order is the order of `FacialExpressions::Textures`.
enum class Expressions { Cry = 0, Happy = 1, Joy = 2, Sad = 3, Sleep = 4, Smile = 5, Surprise = 6 };

/// The character's face: a picture on the front of the head, one per expression, and now and then
/// a blink while the eyes are open.
class FacialExpressions : public Component {
public:
    static constexpr int kCount = 7;
    /// The pictures' names under `sprites/faces/`, in the order of `Expressions`.
    static constexpr std::array<std::string_view, kCount> kNames = {"cry",   "happy", "joy",     "sad",
                                                                    "sleep", "smile", "surprise"};

    /// The renderer of the face.
    Handle<MeshRenderer> Renderer;
    /// Indexed by `Expressions`; empty for a model without faces.
    std::vector<const Sprite*> Textures;
    /// The same faces with the eyes shut, for blinking; null where the face does not blink.
    std::vector<const Sprite*> BlinkTextures;

    /// Shows the face of `expression`; does nothing without a renderer or pictures.
    void ChangeExpression(Expressions expression);
    Expressions Current() const { return current_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(const Sprite* sprite);
    float NextGap();

    Expressions current_ = Expressions::Smile;
    float untilBlink_ = 0.0f;
    float blinkLeft_ = 0.0f;
    std::minstd_rand blinkRandom_{20261229u};
};

}  // namespace nest
