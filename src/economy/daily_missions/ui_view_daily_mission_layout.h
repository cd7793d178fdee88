#pragma once

namespace nest {

class Object;
class Text;
class UIViewDailyMission;

/// Builds the daily-mission pop-up under the UI root, closed, and the two mission banners on a canvas
/// of their own that shows over every screen. `buttonTimer` is the countdown on the home screen's
/// missions button.
UIViewDailyMission& BuildUIViewDailyMission(Object& uiRoot, Text* buttonTimer);

}  // namespace nest
