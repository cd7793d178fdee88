#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace nest {

/// The root of a UI tree drawn over the world, or a nested canvas inside one. A disabled canvas draws
/// nothing and takes no hits, though its objects go on updating: a screen is shown by enabling it.
class Canvas : public Component {
public:
    /// Higher draws later and is hit first. A nested canvas has its own only with `overrideSorting`;
    /// otherwise it is drawn as part of the canvas above it.
    int sortOrder = 0;
    bool overrideSorting = false;

    /// The canvas that holds this one, if any.
    Canvas* ParentCanvas() const;
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    /// Enabled, active, and so are the canvases above it.
    bool Visible() const;
    /// Drawn as a layer of its own: a root canvas, or a nested one with `overrideSorting`.
    bool OwnLayer() const { return overrideSorting || !ParentCanvas(); }
    /// Its layer's sort order (that of the canvas above it when it has none of its own).
    int EffectiveSortOrder() const;

    /// Pixels per canvas unit and the canvas's size in units (the root's, for a nested canvas).
    float Scale() const;
    glm::vec2 Size() const;
    glm::vec2 ScreenToCanvas(glm::vec2 screenPixels) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;

    /// Fits a root canvas to the screen (through its CanvasScaler, if any). Returns whether its size
    /// changed. The frame's layout pass calls this.
    bool FitScreen(glm::vec2 screenPixels);

    bool LayoutDirty() const { return RootCanvas().layoutDirty_; }
    void SetLayoutDirty(bool dirty) { RootCanvas().layoutDirty_ = dirty; }

    /// The canvases that have woken and are not destroyed, of every scene, in waking order: the
    /// frame's layout pass looks at these rather than at every object.
    static std::vector<Canvas*> Awoken(App& app);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float scale_ = 1.0f;
    glm::vec2 size_{0, 0};
    glm::vec2 screen_{0, 0};
    bool layoutDirty_ = true;
};

}  // namespace nest
