#pragma once

namespace nest {

class Component;
class RectTransform;

/// Runs the layout groups and size fitters of a canvas: on demand, or in the frame's layout pass
/// when something marked the canvas dirty or a group's children or size changed.
///
/// A rebuild goes axis by axis, x first: sizes are worked out from the children up, then the
/// fitters and groups place their children from the top down, so that wrapped text knows its width
/// before it is asked for its height.
class LayoutRebuilder {
public:
    /// Rebuilds the canvas of `any` (a component on a UI object) in the next layout pass.
    static void MarkLayoutDirty(const Component& any);
    /// Rebuilds the canvas of `any` now and updates the objects' positions, for code that must
    /// read the result in the same step.
    static void RebuildNow(const Component& any);
    /// Rebuilds every group and fitter at and under `root`.
    static void Rebuild(RectTransform& root);
    /// Whether a group under `root` sees other children or sizes than at its last rebuild.
    static bool Changed(const RectTransform& root);
    /// Writes the positions the anchors give into the transforms at and under `root`.
    static void ApplyLayout(RectTransform& root);

    /// What the layouts read from an object along `axis` (0 = x, 1 = y): its LayoutElement where it
    /// sets a value, else its layout group, else its graphic's preferred size.
    static float MinSize(const RectTransform& rect, int axis);
    static float PreferredSize(const RectTransform& rect, int axis);
    static float FlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace nest
