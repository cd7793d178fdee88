/*
 * Lays out the daydream pictures on a plain canvas, either as a captioned overview or one at full
 * width under its cutting lines. DaydreamArtPages wraps both builders as gallery pages, and both
 * start from BuildCanvas. Nothing is loaded from a save, so the pages depend only on the pictures
 * and the theme.
 */
#include "tools/gallery/daydream_art_page.h"

#include <string>

#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/kit/labels.h"
#include "foundation/kit/theme.h"
#include "foundation/kit/ui_node.h"

namespace nest {

namespace {

constexpr float kWidth = 1080;
constexpr int kPictures = 10;
constexpr int kPerLine = 2;
// Five lines of pictures and their names fit the 16:9 screen's 1920 units.
constexpr float kSmallWidth = 440;
constexpr float kSmallHeight = kSmallWidth * 3 / 4;
constexpr float kNameHeight = 44;
// 330 for the picture, 44 for its name and 8 of space make 382 units per line.
constexpr float kLineHeight = kSmallHeight + kNameHeight + 8;
constexpr float kTop = 20;
constexpr float kGap = 40;
constexpr int kCutColumns = 5;
constexpr int kCutRows = 4;
constexpr float kCutLine = 3;
/// Nothing on these pages moves.
constexpr double kSettle = 0.1;

std::string PictureName(int puzzle) {
    return "daydream/puzzle_" + std::to_string(puzzle);
}

RectTransform& BuildCanvas(Scene& scene) {
    scene.CreateObject("Camera").AddComponent<Camera>().backgroundColor =
        Theme::Get(scene.GetApp()).colors.cream;
    Object& root = scene.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    // Scaling follows the width alone, so the layout keeps its width on both screen shapes and
    // only the height differs.
    root.AddComponent<CanvasScaler>().matchWidthOrHeight = 0.0f;
    return root.AddComponent<RectTransform>();
}

void BuildDaydreamArtPage(Scene& scene) {
    RectTransform& canvas = BuildCanvas(scene);
    for (int i = 0; i < kPictures; ++i) {
        // Gives -240 for the left column and 240 for the right; the 0.5 centres exactly two
        // columns, so it has to change with kPerLine.
        const float x = (i % kPerLine - 0.5f) * (kSmallWidth + kGap);
        const float top = kTop + static_cast<float>(i / kPerLine) * kLineHeight;
        RectTransform& picture = AddUiChild(canvas, PictureName(i), {kSmallWidth, kSmallHeight});
        // Anchored to the top centre, so offsets downwards are negative and half the height is
        // added to reach the picture's middle.
        picture.anchorMin = picture.anchorMax = {0.5f, 1.0f};
        picture.anchoredPosition = {x, -top - kSmallHeight * 0.5f};
        AddPicture(picture, PictureName(i), kSmallWidth);
        Handle<Text> name = BuildCaption(canvas, PictureName(i), {kSmallWidth, kNameHeight});
        name->Rect().anchorMin = name->Rect().anchorMax = {0.5f, 1.0f};
        name->Rect().anchoredPosition = {x, -top - kSmallHeight - kNameHeight * 0.5f};
    }
}

void BuildDaydreamPicturePage(Scene& scene, int puzzle) {
    RectTransform& canvas = BuildCanvas(scene);
    const glm::vec2 size{kWidth, kWidth * 3 / 4};
    RectTransform& picture = AddUiChild(canvas, PictureName(puzzle), size);
    AddPicture(picture, PictureName(puzzle), kWidth);
    const glm::vec4 line = Theme::Get().colors.white;
    // Starts at 1 because only inner cuts are drawn, four for five columns. The first lies at 1080
    // * (1/5 - 0.5) = -324 from the picture's middle.
    for (int column = 1; column < kCutColumns; ++column) {
        RectTransform& cut = AddUiChild(picture, "Cut", {kCutLine, size.y});
        cut.anchoredPosition = {size.x * (static_cast<float>(column) / kCutColumns - 0.5f), 0};
        AddShape(cut, line, 0);
    }
    for (int row = 1; row < kCutRows; ++row) {
        RectTransform& cut = AddUiChild(picture, "Cut", {size.x, kCutLine});
        // Counts from the top: row 1 lies at 810 * (0.5 - 1/4) = 202.5 above the middle.
        cut.anchoredPosition = {0, size.y * (0.5f - static_cast<float>(row) / kCutRows)};
        AddShape(cut, line, 0);
    }
}

}  // namespace

// Returns the overview first, then a page per picture numbered from 0. The lambda copies `puzzle`,
// since the page is built long after the loop has ended.
std::vector<GalleryPage> DaydreamArtPages() {
    std::vector<GalleryPage> pages = {{"daydream_art", BuildDaydreamArtPage, kSettle}};
    for (int puzzle = 0; puzzle < kPictures; ++puzzle)
        pages.push_back({"daydream_art_" + std::to_string(puzzle),
                         [puzzle](Scene& scene) { BuildDaydreamPicturePage(scene, puzzle); }, kSettle});
    return pages;
}

}  // namespace nest
