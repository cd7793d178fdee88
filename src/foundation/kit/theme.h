#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace nest {

class App;

/// The colours of one chunky control: its face, the darker lip it sinks onto, the line around both,
/// and its label with the label's outline.
struct ButtonColors {
    glm::vec4 face{1, 1, 1, 1};
    glm::vec4 lip{1, 1, 1, 1};
    glm::vec4 outline{0, 0, 0, 1};
    glm::vec4 label{1, 1, 1, 1};
    glm::vec4 labelOutline{0, 0, 0, 1};
};

/// The game's one look: every colour, size, radius, line weight, font size and timing that the widget
/// kit uses, read from `data/ui/theme.json`. Sizes are canvas units (1080 x 2340), times seconds.
struct Theme {
    /// No text is drawn smaller, and no control that takes a tap is smaller; the loader enforces both.
    static constexpr float kMinTextSize = 30.0f;
    static constexpr float kMinTarget = 90.0f;

    struct Colors {
        glm::vec4 cream, creamShade, creamLine;  // panels, the wells on them, the line round a well
        glm::vec4 cocoa, cocoaSoft;              // text and borders on cream, captions
        glm::vec4 white;
        glm::vec4 dim;     // over the scene behind a popup; its alpha is `dimAlpha`
        glm::vec4 shadow;  // soft shadows under panels and controls
        glm::vec4 gloss;   // the highlight across the top of a face
        glm::vec4 badge, badgeLine;
        glm::vec4 track, trackLine, fill, fillLip;  // progress bars
        glm::vec4 pill, pillLine;                   // top-bar counters
        glm::vec4 header;                           // card headers
        glm::vec4 knob, knobLine;                   // switch knobs
        glm::vec4 ring;                             // the tutorial's tap ring
        glm::vec4 ribbonLine;                       // outline of the title on the ribbon art
    } colors;

    struct Buttons {
        ButtonColors green, blue, purple, red, cream, disabled, tab, tabActive;
    } buttons;

    struct Panel {
        float cornerRadius, borderWidth, padding;
        float rimWidth;         // the darker cream band inside the border, twice as deep along the foot
        float ribbonHeight;     // the title ribbon's height; its art keeps its shape at this height
        float ribbonGap;        // room between the ribbon's end and the close button
        float ribbonRise;       // from the panel's top edge up to the ribbon's middle
        float ribbonTextInset;  // room left and right of the title for the ribbon's tails
        float closeSize;
        glm::vec2 closeOffset;  // the close button's centre from the panel's top-right corner
    } panel;

    struct Button {
        float height, minWidth, cornerRadius, borderWidth;
        float lipHeight, pressDepth;  // the face sinks by `pressDepth` onto a lip `lipHeight` tall
        float padding, iconSize, iconGap;
        float glossInset;    // the highlight's distance from the face's edge
        float glossDepth;    // the share of the face, from its top, that the highlight covers
        float roundIcon;     // a round button's icon, as a share of its width
        float pressedShade;  // the face darkens to this while held
    } button;

    struct Fonts {
        float title, body, caption, button, counter, badge;
        float titleOutline, labelOutline;  // outline widths of white text on colour
    } fonts;

    struct Shadow {
        glm::vec2 offset;
        float softness;
        glm::vec2 controlOffset;  // the smaller shadow under buttons, pills and badges
        float controlSoftness;
    } shadow;

    float dimAlpha;

    struct Widgets {
        float cornerRadius;  // cards, wells, tabs
        float lineWidth;     // borders of everything but panels and buttons
        float pillHeight, pillIconSize, pillPlusSize;
        float badgeSize, dotSize;
        float progressHeight;
        float tabHeight;
        glm::vec2 switchSize;
        float cardHeaderHeight;
        float rewardIconSize, countdownIconSize;
        float pointerSize, ringSize, spinnerSize;
    } widgets;

    struct Motion {
        float popupOpen, popupStartScale, popupClose, popupEndScale, dimFade;
        float punchScale, punchSeconds, punchVibrato, punchElasticity;
        float spinnerTurn;
        float pointerTap, pointerTravel, ringScale;
    } motion;

    /// Reads and checks a theme file. Every field must be there, known, of its kind and in its range
    /// (text at least kMinTextSize, targets at least kMinTarget); throws `ThemeError` otherwise.
    static Theme Load(const std::filesystem::path& path);
    /// The same for a text already read; `path` only names it in errors.
    static Theme Parse(std::string_view json, const std::string& path);
    /// The running game's theme, loaded from its content folder on first use and kept by the app.
    static const Theme& Get(App& app);
    static const Theme& Get();
};

}  // namespace nest
