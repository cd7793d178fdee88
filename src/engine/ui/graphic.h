#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace nest {

class Canvas;
class DrawList;
class RectTransform;
class Texture;
struct QuadStyle;

/// What a graphic needs to draw itself: where canvas units land on the screen, and the alpha,
/// tint, clipping and hole that its parents impose.
struct UiDrawContext {
    DrawList* list = nullptr;
    float canvasScale = 1.0f;                  // pixels per canvas unit
    glm::vec2 screenSize{0, 0};                // pixels
    float alpha = 1.0f;                        // product of canvas groups above
    glm::vec3 tint{1, 1, 1};                   // product of canvas group tints above (a held button darkens)
    glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};  // pixels, y down
    /// The graphic's own units (relative to its pivot) to canvas units.
    glm::mat4 toCanvas{1.0f};

    /// Canvas units (y up, origin bottom-left) to screen pixels (y down).
    glm::vec2 ToScreen(glm::vec2 canvasPoint) const {
        return {canvasPoint.x * canvasScale, screenSize.y - canvasPoint.y * canvasScale};
    }
    /// A point in the graphic's own units to screen pixels.
    glm::vec2 LocalToScreen(glm::vec2 local) const {
        return ToScreen(glm::vec2(toCanvas * glm::vec4(local, 0.0f, 1.0f)));
    }
    /// A colour with the tint and alpha from above applied: what every quad should be drawn with.
    glm::vec4 Shade(glm::vec4 color) const { return {glm::vec3(color) * tint, color.a * alpha}; }
    /// Adds a quad covering `localRect` (x0, y0, x1, y1 in the graphic's own units, y up) with the
    /// context's clip; `style.color` is used as given, so pass it through `Shade`.
    void AddQuad(glm::vec4 localRect, std::shared_ptr<Texture> texture, glm::vec4 uv, QuadStyle style) const;
};

/// Base of everything drawn on a canvas: images, text, shapes. Needs a RectTransform beside it
/// (one is added when missing).
class Graphic : public Component {
public:
    glm::vec4 color{1, 1, 1, 1};
    /// Takes pointer hits (and so blocks what lies behind it).
    bool raycastTarget = true;

    RectTransform& Rect() const;
    /// Draws into `ctx.list`; called by the canvas in hierarchy order.
    virtual void Draw(const UiDrawContext& ctx) = 0;
    /// Whether a pointer at `canvasPoint` hits this graphic (its rectangle by default).
    virtual bool Hit(glm::vec2 canvasPoint) const;
    /// Size the graphic would like (text and native-size images), for layouts and fitters.
    virtual glm::vec2 PreferredSize() const { return {0, 0}; }
    /// Preferred height once the width is known (wrapped text grows taller as it narrows).
    virtual float PreferredHeight(float /*width*/) const { return PreferredSize().y; }
    /// What the graphic says, for the driver's list of targets (text fills it in).
    virtual std::string Label() const { return {}; }

    /// Call when the preferred size changed, so that the layouts around it are rebuilt.
    void MarkLayoutDirty() const;

protected:
    void Awake() override;
};

}  // namespace nest
