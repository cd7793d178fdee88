/*
 * Photographs a gallery page by running the whole game without a window, once per screen shape.
 * Each shot has its own Game and data folder, so no state passes between shots, and a fixed seed,
 * start time and frame step keep them repeatable. Logged errors and overflowing texts come back as
 * a list, while a failure to draw or to write the picture throws.
 */
#include "tools/gallery/gallery.h"

#include <unistd.h>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/data/log.h"
#include "engine/render/renderer.h"
#include "engine/time/date_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tools/gallery/gallery_pages.h"

namespace nest {

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kPageScene = 1000;  // past every scene of the game

/// A data folder of its own for each run, so that no save of a player is touched.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char pattern[] = "/tmp/nest-gallery-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a scratch folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
}  // namespace

const std::vector<Gallery::Shape>& Gallery::Shapes() {
    static const std::vector<Shape> shapes = {{"", {540, 1170}}, {"_16x9", {540, 960}}};
    return shapes;
}

Gallery::Gallery(std::filesystem::path outDir, int scale) : outDir_(std::move(outDir)), scale_(scale) {}

std::vector<std::string> Gallery::Shoot(const GalleryPage& page) {
    std::vector<std::string> problems;
    for (const Shape& shape : Shapes()) {
        auto found = ShootShape(page, shape);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

std::vector<std::string> Gallery::ShootShape(const GalleryPage& page, const Shape& shape) {
    // Declared before the game, so it is destroyed after it and the folder outlasts the game even
    // when an exception is thrown.
    ScratchFolder folder;
    GameOptions options;
    options.dataDir = folder.Path();
    options.seed = 1;
    options.startUtcTicks = DateTime::FromParts(2027, 3, 1, 12).ticks;
    options.width = shape.pixels.x * scale_;
    options.height = shape.pixels.y * scale_;
    options.window = false;
    options.drawing = true;
    options.audio = false;
    options.logToStderr = false;
    Game game(options);
    App& app = game.GetApp();
    if (!app.GetRenderer()) throw std::runtime_error("drawing is not available on this machine");

    app.GetScenes().Register({kPageScene, "Gallery " + page.name, {}, page.build});
    app.GetScenes().Load(kPageScene);
    // Rounds to whole frames, at least one: 0.1 seconds makes 6 frames, and 0 still makes 1.
    const int frames = std::max(1, static_cast<int>(page.settleSeconds / kFrameSeconds + 0.5));
    for (int i = 0; i < frames; ++i) app.Tick(kFrameSeconds, false);
    app.Render();

    // A page named daydream_art gives daydream_art.png and daydream_art_16x9.png.
    const std::string file = page.name + shape.suffix + ".png";
    if (!app.GetRenderer()->ReadPixels().SavePng(outDir_ / file))
        throw std::runtime_error("cannot write " + (outDir_ / file).string());

    std::vector<std::string> problems;
    for (const auto& line : app.GetLog().ErrorLines()) problems.push_back(fmt::format("{}: {}", file, line));
    // Checked after the render, on the same state of the scene that the picture shows.
    if (Scene* scene = app.GetScenes().Current())
        for (Text* text : scene->FindObjectsOfType<Text>())
            if (text->Overflows())
                problems.push_back(fmt::format("{}: text \"{}\" on {} does not fit", file, text->Label(),
                                               text->GetObject().Name()));
    return problems;
}

}  // namespace nest
