#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace nest {

class Canvas;
class RoundedRect;
class Text;

/// The banner ad: a strip along the bottom of the screen with one line of the game's own.
class BannerStrip : public Component {
public:
    static constexpr int kSortOrder = 31000;
    /// The strip's share of the screen's height: the bottom inset that the game keeps clear for it
    /// while a banner may show.
    static constexpr float kHeightShare = 0.035f;

    /// Builds the hidden strip on a new object under `parent`.
    static BannerStrip& Create(Object& parent);

    void Show(const std::string& line);
    void Hide();
    bool IsShowing() const;
    /// `rgba` as 0xRRGGBBAA.
    void SetBackground(unsigned rgba);
    const std::string& Line() const;

    Event<> OnClicked;

private:
    Handle<Canvas> canvas_;
    Handle<RoundedRect> background_;
    Handle<Text> line_;
};

}  // namespace nest
