/*
 * Plays the game without a window and answers one-line text commands with JSON. Execute splits a
 * line, turns its targets into window positions with Locate and calls the method for the command.
 * Input and waiting commands push pointer events or move the clock and run frames of a fixed
 * length, so their effects have been ticked through by the time the reply goes out. Look runs no
 * frame: it gathers the present state from the scenes, the board and the saved data. Replies built
 * here carry "ok", and failed ones add an "error" text.
 */
#include "tools/drive/driver.h"

#include <algorithm>
#include <chrono>
#include <sstream>

#include "board/generators/generator_piece.h"
#include "board/grid/background_tile.h"
#include "board/grid/board.h"
#include "board/grid/board_camera.h"
#include "board/merge/piece_data.h"
#include "board/pieces/board_piece.h"
#include "economy/energy/energy_manager.h"
#include "economy/task_cards/board_task_view.h"
#include "economy/task_cards/merge_object_ui.h"
#include "economy/task_cards/request_ui.h"
#include "economy/tasks/task_controller.h"
#include "economy/tasks/task_data.h"
#include "economy/wallets/currency_manager.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/data/log.h"
#include "engine/data/numbers.h"
#include "engine/data/preferences.h"
#include "engine/data/random.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "engine/time/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "foundation/framework/ui_controller.h"
#include "foundation/framework/ui_view.h"
#include "foundation/persistence/persistent_data.h"
#include "foundation/scenes/build_indices.h"
#include "foundation/scenes/scene_controller.h"
#include "home/upgrades/upgrade_tag.h"
#include "services/services.h"
#include "store/trust_fund/trust_fund_controller.h"
#include "tools/drive/autoplay.h"
#include "tools/drive/tutorials_done.h"
#include "tutorials/display/tutorial_pointers.h"
#include "tutorials/sequence/tutorial_sequence.h"

namespace nest {

namespace {
// Each frame advances the game by the same step however long it takes to compute, so a given wait
// is a given number of frames on a slow or a fast machine.
constexpr double kFrameSeconds = 1.0 / 60.0;
// At one frame per step, the moving part of a drag lasts 12/60, or 0.2 seconds of game time.
constexpr int kDragSteps = 12;

JsonValue Ok() {
    JsonValue reply = JsonValue::MakeObject();
    reply.Set("ok", true);
    return reply;
}

JsonValue Fail(const std::string& error) {
    JsonValue reply = JsonValue::MakeObject();
    reply.Set("ok", false);
    reply.Set("error", error);
    return reply;
}

// The upper limit also keeps the frame count in Wait within an int: 1e7 seconds are 6e8 frames.
std::optional<double> ParseSeconds(const std::string& text) {
    auto value = ParseFloat(text);
    if (!value || *value < 0 || *value > 1e7) return std::nullopt;
    return *value;
}

GameOptions ToGameOptions(const Driver::Options& options, bool drawing) {
    GameOptions game;
    game.dataDir = options.dataDir;
    game.serverDb = options.serverDb;
    game.seed = options.seed;
    auto start = DateTime::Parse(options.now);
    // This is not a PlatformError, so the constructor of Driver does not retry without drawing but
    // lets it out to its caller.
    if (!start) throw std::runtime_error("--now is not a date: " + options.now);
    game.startUtcTicks = start->ticks;
    game.width = options.size.x;
    game.height = options.size.y;
    game.window = false;
    game.drawing = drawing;
    game.audio = false;
    game.logToStderr = false;
    return game;
}
}  // namespace

Driver::Driver(const Options& options) {
    try {
        game_ = std::make_unique<Game>(ToGameOptions(options, true));
    } catch (const PlatformError& e) {
        // Without GL the game still plays; only `shot` and `frames` need pictures.
        game_ = std::make_unique<Game>(ToGameOptions(options, false));
        LogWarning("Drawing is off: {}", e.what());
    }
    // The listener has to be in place before the first frame below, or a scene loaded during that
    // frame would start with its tutorials still to play.
    if (!options.tutorials || !options.doneTutorials.empty())
        SkipTutorials(!options.tutorials, options.doneTutorials);
    Frame();
}

Driver::~Driver() = default;

// The names are taken by value and copied into the listener, which runs long after this call has
// returned. A null list passed on stands for all tutorials.
void Driver::SkipTutorials(bool all, std::vector<std::string> names) {
    GetApp().GetScenes().OnSceneLoaded.Add(life_, [all, names](Scene& scene) {
        // This runs on every scene load but acts only for the main scene, and only once there is
        // saved data to mark.
        if (scene.BuildIndex() != kMainScene || !PersistentData::IsLoaded()) return;
        CountTutorialsDone(PersistentData::Data(), all ? nullptr : &names);
        // A game started past the lessons has also had the store's one-time introductions.
        Preferences& prefs = scene.GetApp().GetPreferences();
        // An existing key is left alone, so a value the game has already saved is not overwritten.
        if (!prefs.HasKey(TrustFundController::kPopupPref)) prefs.SetInt(TrustFundController::kPopupPref, 1);
    });
}

void Driver::Frame(bool draw) {
    GetApp().Tick(kFrameSeconds, draw);
}

void Driver::Wait(double seconds) {
    // Adding a half rounds to the nearest frame: 1 second gives 60, and 0.02 seconds, which is 1.2
    // frames, gives 1. Even a wait of 0 runs one frame, which Hold relies on to keep its press and
    // release apart.
    const int frames = std::max(1, static_cast<int>(seconds / kFrameSeconds + 0.5));
    for (int i = 0; i < frames && !GetApp().QuitRequested(); ++i) Frame();
}

// Plays the player leaving and coming back. The clock jumps in one go instead of ticking, so an
// absence of 900 seconds costs two frames. The frame before the jump lets the game run once
// without focus at the old time, and the one after it lets the game meet the new time with focus
// back.
void Driver::Away(double seconds) {
    App& app = GetApp();
    app.SetFocus(false);
    Frame();
    app.GetClock().Away(seconds);
    app.SetFocus(true);
    Frame();
}

// Press and release get a frame each, so the game handles the press before it sees the release, as
// with a real finger.
void Driver::Tap(glm::vec2 position) {
    GetApp().GetInput().Push({PointerEvent::Type::Down, 0, position});
    Frame();
    GetApp().GetInput().Push({PointerEvent::Type::Up, 0, position});
    Frame();
}

void Driver::Hold(glm::vec2 position, double seconds) {
    GetApp().GetInput().Push({PointerEvent::Type::Down, 0, position});
    Wait(seconds);
    GetApp().GetInput().Push({PointerEvent::Type::Up, 0, position});
    Frame();
}

void Driver::Drag(glm::vec2 from, glm::vec2 to) {
    Input& input = GetApp().GetInput();
    input.Push({PointerEvent::Type::Down, 0, from});
    Frame();
    // The press already sits at `from`, so the steps start at 1, and the twelfth has t = 1 and
    // brings the pointer to `to` before the release. A drag of 120 pixels moves 10 pixels a frame,
    // which gives the game positions in between to follow.
    for (int i = 1; i <= kDragSteps; ++i) {
        const float t = static_cast<float>(i) / kDragSteps;
        input.Push({PointerEvent::Type::Move, 0, from + (to - from) * t});
        Frame();
    }
    input.Push({PointerEvent::Type::Up, 0, to});
    Frame();
}

namespace {
/// Where tile (x, y) shows on the window, through the board set's camera.
std::optional<glm::vec2> LocateTile(App& app, int x, int y, std::string* error) {
    const Board* board = Board::Registered();
    const BackgroundTile* tile = board ? board->GetTile(x, y) : nullptr;
    // Without a board the tile is null as well, so the board is tested first to report the real
    // cause.
    if (!board) {
        *error = "there is no board in this scene";
        return std::nullopt;
    }
    if (!tile) {
        *error = "there is no tile " + std::to_string(x) + "," + std::to_string(y);
        return std::nullopt;
    }
    const BoardCamera* fit = app.GetScenes().FindObjectOfType<BoardCamera>(true);
    const Camera* camera = fit ? fit->GetComponent<Camera>() : nullptr;
    if (!camera) {
        *error = "the board has no camera";
        return std::nullopt;
    }
    const glm::vec3 seen = camera->WorldToScreen(tile->GetTransform().Position());
    return glm::vec2(seen.x, seen.y);
}
}  // namespace

// Tries the forms of a target in a fixed order: a pixel pair, a tile, a target's name, then its
// text. On failure it returns nothing and fills `error`, which Execute hands back as the reply.
std::optional<glm::vec2> Driver::Locate(const std::string& target, std::string* error) {
    float x = 0, y = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "10,20" fills two fields and is a position, while
    // "10,20x" fills three and goes on to be looked up as a name.
    if (std::sscanf(target.c_str(), "%f,%f%c", &x, &y, &rest) == 2) return glm::vec2(x, y);
    if (target.rfind("tile:", 0) == 0) {
        int tx = 0, ty = 0;
        // The text after the five characters of "tile:" must be two whole numbers and nothing
        // more. Unlike a bad pixel pair, a bad tile is an error at once and is not tried as a
        // name.
        if (std::sscanf(target.c_str() + 5, "%d,%d%c", &tx, &ty, &rest) != 2) {
            *error = "a tile is tile:X,Y";
            return std::nullopt;
        }
        return LocateTile(GetApp(), tx, ty, error);
    }
    auto targets = GetApp().GetEventSystem().ListTargets();
    // All names are tried before any text, so a target with the right name wins over an earlier
    // one that merely shows the same word.
    for (const auto& t : targets)
        if (t.name == target) return t.position;
    for (const auto& t : targets)
        if (t.text == target) return t.position;
    *error = "no target named " + target;
    return std::nullopt;
}

namespace {
JsonValue BoardPieces() {
    JsonValue pieces = JsonValue::MakeArray();
    const Board* board = Board::Registered();
    if (!board) return pieces;
    // The names are picked by the numeric value of the lock state, so their order must follow that
    // enum. AutoplaySight compares with "None" to tell a free piece, so that spelling matters too.
    static constexpr const char* kLocks[] = {"None",   "Web",        "Blocked", "Progress",
                                             "Reward", "TimeLocked", "Bubble",  "Storage"};
    for (const Handle<BoardPiece>& handle : board->AllPieces) {
        const BoardPiece* piece = handle.Get();
        // A sold piece waits hidden for its undo: the player no longer sees it.
        if (!piece || !piece->Data || piece->IsHidden()) continue;
        JsonValue item = JsonValue::MakeObject();
        const BackgroundTile* tile = piece->MyTile.Get();
        // A piece that sits on no tile is still listed, at -1,-1.
        item.Set("x", tile ? tile->Row : -1);
        item.Set("y", tile ? tile->Column : -1);
        item.Set("type", MergeTypeName(piece->Data->Type));
        item.Set("level", piece->Level);
        const auto lock = static_cast<std::size_t>(piece->LockState);
        // A state beyond the table is sent as its number. The sight reads that as an empty text,
        // so the piece does not count as free.
        item.Set("lock",
                 lock < std::size(kLocks) ? JsonValue(kLocks[lock]) : JsonValue(static_cast<int>(lock)));
        // What the piece shows besides its picture: the wanted mark and a generator's clock.
        item.Set("wanted", piece->IsTaskItem());
        if (const auto* generator = dynamic_cast<const GeneratorPiece*>(piece))
            item.Set("charging", generator->InRefillState);
        pieces.Push(std::move(item));
    }
    return pieces;
}

/// The request cards beside the board as they read: each wanted piece (its picture), how many the
/// card still counts and whether it is ticked, and whether the complete button shows.
JsonValue RequestCards() {
    JsonValue cards = JsonValue::MakeArray();
    const BoardTaskView* view = BoardTaskView::Registered();
    if (!view) return cards;
    for (const Handle<RequestUI>& handle : view->TaskUIList) {
        const RequestUI* card = handle.Get();
        // Cards without a task and cards that are switched off are left out, so the list holds
        // what the player could act on.
        if (!card || !card->_TaskData || !card->GetObject().ActiveInHierarchy()) continue;
        JsonValue item = JsonValue::MakeObject();
        item.Set("id", card->_TaskData->Id);
        // Readiness is taken from the button being active on the card, not worked out from the
        // counts below.
        item.Set("ready", card->CompleteButton.root && card->CompleteButton.root->ActiveInHierarchy());
        JsonValue wants = JsonValue::MakeArray();
        // The slots point into the card's tracking, which goes once the task is complete.
        for (const Handle<MergeObjectUI>& slot : card->MergeObjectUI) {
            const TaskItemTracking* tracking = slot && card->_Tracking ? slot->ItemTracking() : nullptr;
            if (!tracking || !slot->GetObject().ActiveInHierarchy()) continue;
            JsonValue want = JsonValue::MakeObject();
            want.Set("type", MergeTypeName(tracking->Req.RequestedType));
            want.Set("level", tracking->Req.RequestedLevel);
            want.Set("count", tracking->Req.Count);
            want.Set("found", static_cast<int>(tracking->Items.size()));
            want.Set("done", tracking->Completed);
            wants.Push(std::move(want));
        }
        item.Set("wants", std::move(wants));
        cards.Push(std::move(item));
    }
    return cards;
}

/// The home's upgrade tags as they read: the button a tap reaches, the upgrade's name and price.
JsonValue UpgradeTags(App& app) {
    JsonValue tags = JsonValue::MakeArray();
    // Interface objects may live in the persistent scene or in the current one, so both are
    // searched, and the current one may be null.
    for (Scene* scene : {&app.GetScenes().Persistent(), app.GetScenes().Current()}) {
        if (!scene) continue;
        for (UpgradeTag* tag : scene->FindObjectsOfType<UpgradeTag>()) {
            if (!tag->Button || !tag->Button->GetObject().ActiveInHierarchy()) continue;
            JsonValue item = JsonValue::MakeObject();
            // This is the name that Locate matches, so a strategy can put it straight into a `tap`
            // command.
            item.Set("target", tag->Button->GetObject().Name());
            item.Set("name", tag->NameText ? tag->NameText->Label() : std::string());
            // The label goes out as the player reads it; the sight takes the number from it.
            item.Set("price", tag->CostText ? tag->CostText->Label() : std::string());
            tags.Push(std::move(item));
        }
    }
    return tags;
}

// Tells whether the level, stars, gems and energy may be read: the saved data must be loaded, and
// the scene must be the main or the event board scene. The null test comes first because Look may
// pass no scene at all.
bool InGameScene(const Scene* scene) {
    return scene && (scene->BuildIndex() == kMainScene || scene->BuildIndex() == kEventBoardScene) &&
           PersistentData::IsLoaded();
}

JsonValue OpenSet(App& app) {
    const auto* controller = app.GetScenes().FindObjectOfType<SceneController>();
    // Without a scene controller the set is null, which the sight reads as an empty name.
    if (!controller) return nullptr;
    // The position in this table is the value of CurrentGameScene, so a new set must be added at
    // its own index. An index past the end is sent as a number.
    static constexpr const char* kNames[] = {"Home", "Board", "Flip", "Daydream", "Vacation"};
    const auto index = static_cast<std::size_t>(controller->CurrentGameScene);
    return index < std::size(kNames) ? JsonValue(kNames[index]) : JsonValue(static_cast<int>(index));
}

/// The tutorial playing, by its save id, and where its visible pointers point, in window pixels.
JsonValue PlayingTutorial(App& app) {
    // The first sequence found playing is reported, and the persistent scene comes before the
    // current one.
    for (Scene* scene : {&app.GetScenes().Persistent(), app.GetScenes().Current()})
        if (scene)
            for (TutorialSequence* seq : scene->FindObjectsOfType<TutorialSequence>(true))
                if (seq->IsPlaying()) return seq->GetId();
    return nullptr;
}

JsonValue TutorialPointers(App& app) {
    JsonValue pointers = JsonValue::MakeArray();
    Scene* scene = app.GetScenes().Current();
    if (!scene) return pointers;
    for (TutorialFinger* finger : scene->FindObjectsOfType<TutorialFinger>()) {
        const Canvas* canvas = finger->GetObject().GetComponentInParent<Canvas>();
        // A finger needs both to be showing and to have a visible canvas. The canvas is also what
        // turns its points into window pixels, so a finger without one could not be placed.
        if (!finger->Showing() || !canvas || !canvas->Visible()) continue;
        const glm::vec2 from = canvas->CanvasToScreen(finger->From());
        const glm::vec2 to = canvas->CanvasToScreen(finger->To());
        JsonValue item = JsonValue::MakeObject();
        item.Set("drag", finger->Drags());
        // Adding a half before the cast rounds to the nearest pixel, so 10.6 gives 11 where the
        // cast alone would give 10.
        item.Set("x", static_cast<int>(from.x + 0.5f));
        item.Set("y", static_cast<int>(from.y + 0.5f));
        item.Set("to_x", static_cast<int>(to.x + 0.5f));
        item.Set("to_y", static_cast<int>(to.y + 0.5f));
        pointers.Push(std::move(item));
    }
    return pointers;
}

JsonValue OpenScreens(App& app) {
    JsonValue screens = JsonValue::MakeArray();
    for (Scene* scene : {&app.GetScenes().Persistent(), app.GetScenes().Current()}) {
        if (!scene) continue;
        for (UIController* ui : scene->FindObjectsOfType<UIController>(true))
            for (IUIView* view : ui->Panels())
                if (view->ViewIsOpen()) screens.Push(view->ViewName());
    }
    return screens;
}
}  // namespace

// Reports the state as the last frame left it, without running one, so two looks in a row see the
// same game. The keys set here are the ones AutoplaySight::Read asks for; a key renamed on one
// side only would quietly read as its default on the other.
JsonValue Driver::Look() {
    App& app = GetApp();
    JsonValue reply = Ok();
    Scene* scene = app.GetScenes().Current();
    reply.Set("scene", scene ? JsonValue(scene->BuildIndex()) : JsonValue(nullptr));
    reply.Set("set", OpenSet(app));
    reply.Set("screens", OpenScreens(app));
    reply.Set("tutorial", PlayingTutorial(app));
    reply.Set("pointers", TutorialPointers(app));

    JsonValue texts = JsonValue::MakeArray();
    for (Scene* s : {&app.GetScenes().Persistent(), scene}) {
        if (!s) continue;
        for (Text* text : s->FindObjectsOfType<Text>()) {
            const Canvas* canvas = text->GetObject().GetComponentInParent<Canvas>();
            // A text outside any canvas is kept, while one under a hidden canvas is dropped even
            // if it is active itself.
            if (!text->IsActiveAndEnabled() || !text->Enabled() || (canvas && !canvas->Visible())) continue;
            const std::string label = text->Label();
            if (!label.empty()) texts.Push(label);
        }
    }
    reply.Set("texts", std::move(texts));

    JsonValue targets = JsonValue::MakeArray();
    // This is the same list Locate searches, so a name or position read here can be used in the
    // next command as long as no frame changes it.
    for (const auto& t : app.GetEventSystem().ListTargets()) {
        JsonValue item = JsonValue::MakeObject();
        item.Set("name", t.name);
        item.Set("text", t.text);
        item.Set("x", static_cast<int>(t.position.x + 0.5f));
        item.Set("y", static_cast<int>(t.position.y + 0.5f));
        targets.Push(std::move(item));
    }
    reply.Set("targets", std::move(targets));
    reply.Set("board", BoardPieces());
    reply.Set("requests", RequestCards());
    reply.Set("upgrades", UpgradeTags(app));
    // Outside a game scene the keys are still sent, but as null: the sight then holds -1 for the
    // level and 0 for the others.
    if (InGameScene(scene)) {
        reply.Set("level_index", PersistentData::Data().CurrentTaskListId);
        reply.Set("stars", CurrencyManager::Currency());
        reply.Set("gems", CurrencyManager::Gems());
        reply.Set("energy", EnergyManager::Energy());
    } else {
        reply.Set("level_index", nullptr);
        reply.Set("stars", nullptr);
        reply.Set("gems", nullptr);
        reply.Set("energy", nullptr);
    }
    reply.Set("now", app.GetClock().UtcNow().ToIso());
    JsonValue errors = JsonValue::MakeArray();
    for (const auto& line : app.GetLog().ErrorLines()) errors.Push(line);
    reply.Set("errors", std::move(errors));
    return reply;
}

// Draws the present state without ticking, so the picture matches what a `look` at the same moment
// reports.
JsonValue Driver::Shot(const std::string& file) {
    Renderer* renderer = GetApp().GetRenderer();
    // There is no renderer when the constructor had to start the game without drawing.
    if (!renderer) return Fail("drawing is not available on this machine");
    GetApp().Render();
    if (!renderer->ReadPixels().SavePng(file)) return Fail("could not write " + file);
    return Ok();
}

// Measures `count` frames against real time and reports milliseconds. The count must be at least
// 1, which Execute checks, because the median and the percentile index into the results.
JsonValue Driver::Frames(int count) {
    Renderer* renderer = GetApp().GetRenderer();
    if (!renderer) return Fail("drawing is not available on this machine");
    using Clock = std::chrono::steady_clock;
    std::vector<double> update, draw, total;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        // Drawing is switched off in the tick and called separately below, so that the two halves
        // can be timed apart.
        GetApp().Tick(kFrameSeconds, false);
        const auto updated = Clock::now();
        GetApp().Render();
        // Finish comes before the last clock reading, so the time it takes is counted as drawing.
        renderer->Finish();
        const auto drawn = Clock::now();
        update.push_back(std::chrono::duration<double, std::milli>(updated - start).count());
        draw.push_back(std::chrono::duration<double, std::milli>(drawn - updated).count());
        total.push_back(std::chrono::duration<double, std::milli>(drawn - start).count());
    }
    // The vector is taken by value, so sorting leaves the caller's order alone. With an even count
    // the upper of the two middle values is used: index 2 of 4.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::vector<double> sorted = total;
    std::sort(sorted.begin(), sorted.end());
    JsonValue reply = Ok();
    reply.Set("update_ms", median(update));
    reply.Set("draw_ms", median(draw));
    // The frame is picked by rank: 200 frames give index 198, and a single frame gives index 0.
    reply.Set("p99_ms", sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)]);
    reply.Set("draw_calls", renderer->DrawCalls());
    return reply;
}

// Plays `count` random actions and reports how many of each kind were made. The choices come from
// the game's own random generator, so an extra draw here also shifts what the game draws
// afterwards.
JsonValue Driver::Monkey(int count) {
    Random& random = GetApp().GetRandom();
    const glm::vec2 size = GetApp().ScreenSize();
    int taps = 0, drags = 0, waits = 0, absences = 0;
    auto somewhere = [&] {
        return glm::vec2(random.Range(0.0f, size.x - 1), random.Range(0.0f, size.y - 1));
    };
    auto aim = [&] {
        auto targets = GetApp().GetEventSystem().ListTargets();
        // Most aims go to a listed target. About 15 in 100 go anywhere on the window, as do all of
        // them while nothing can be tapped.
        if (targets.empty() || random.Value() < 0.15f) return somewhere();
        // The list is not empty here, so the range has at least one index to choose from.
        return targets[static_cast<std::size_t>(random.Range(0, static_cast<int>(targets.size())))].position;
    };
    // A quit request ends the run early, so the counts in the reply may add up to less than
    // `count`.
    for (int i = 0; i < count && !GetApp().QuitRequested(); ++i) {
        // One roll decides the action: 60 in 100 are taps, 20 are drags, 17 are waits and the last
        // 3 are absences.
        const float roll = random.Value();
        if (roll < 0.6f) {
            Tap(aim());
            ++taps;
        } else if (roll < 0.8f) {
            Drag(aim(), aim());
            ++drags;
        } else if (roll < 0.97f) {
            Wait(random.Range(0.1f, 2.0f));
            ++waits;
        } else {
            Away(random.Range(10.0f, 900.0f));
            ++absences;
        }
    }
    JsonValue reply = Ok();
    reply.Set("taps", taps);
    reply.Set("drags", drags);
    reply.Set("waits", waits);
    reply.Set("absences", absences);
    // The number is the log's total as it stands now, with no count from before the run taken off.
    reply.Set("errors", static_cast<int>(GetApp().GetLog().ErrorLines().size()));
    return reply;
}

// Carries out one command line and answers with its reply. The first word is the command; what
// follows is kept both whole, for `type`, and as its first two words, for the rest. A missing word
// stays empty, and each command checks for that itself.
JsonValue Driver::Execute(const std::string& line) {
    std::istringstream in(line);
    std::string command;
    in >> command;
    std::string rest;
    std::getline(in, rest);
    // Only leading spaces go. When nothing but spaces is left the search finds no position, and
    // the erase then clears the whole text.
    rest.erase(0, rest.find_first_not_of(' '));
    std::istringstream args(rest);
    std::string a, b;
    args >> a >> b;
    std::string error;
    try {
        if (command == "wait" || command == "away") {
            auto seconds = ParseSeconds(a);
            if (!seconds) return Fail(command + " needs a number of seconds");
            command == "wait" ? Wait(*seconds) : Away(*seconds);
            return Ok();
        }
        if (command == "look") return Look();
        if (command == "tap" || command == "hold") {
            auto where = Locate(a, &error);
            if (!where) return Fail(error);
            if (command == "tap") {
                Tap(*where);
            } else {
                // The time is checked before Hold is called, so a bad number presses nothing.
                auto seconds = ParseSeconds(b);
                if (!seconds) return Fail("hold needs a target and a number of seconds");
                Hold(*where, *seconds);
            }
            return Ok();
        }
        if (command == "drag") {
            auto from = Locate(a, &error);
            if (!from) return Fail(error);
            // Both ends are located before the pointer goes down, so a wrong second target cannot
            // leave a drag half done.
            auto to = Locate(b, &error);
            if (!to) return Fail(error);
            Drag(*from, *to);
            return Ok();
        }
        if (command == "type") {
            // The whole rest of the line is added, so spaces between words are typed too. The
            // frame after it gives the game a chance to take the text before the next command.
            GetApp().GetInput().text += rest;
            Frame();
            return Ok();
        }
        if (command == "service") {
            // Switches are read when a service answers, so one set before the first wait holds
            // from the start.
            const auto name = ServiceSwitches::Parse(a);
            if (!name)
                return Fail(
                    "service needs one of server, config, cloud, ads, store, verify, social and ok or fail "
                    "(store also decline; verify also unknown, notverified, nostate, late, never)");
            // The modes depend on the service, so the second word can be checked only after the
            // first is known.
            const auto modes = ServiceSwitches::Modes(*name);
            if (std::find(modes.begin(), modes.end(), b) == modes.end()) {
                std::string words;
                // The refusal lists the modes this service accepts, joined like ok|fail.
                for (std::string_view mode : modes) words += (words.empty() ? "" : "|") + std::string(mode);
                return Fail("service " + a + " takes " + words);
            }
            GetServices().GetSwitches().SetMode(*name, b);
            return Ok();
        }
        if (command == "autoplay") {
            auto level = ParseInt(a);
            // The step count may be left out and is then passed as 0, while a word that is no
            // number is refused.
            auto budget = b.empty() ? std::optional<int>(0) : ParseInt(b);
            if (!level || *level < 0 || !budget || *budget < 0)
                return Fail("autoplay needs a level index (and may take a number of steps)");
            return Autoplay(*this).Run(*level, *budget);
        }
        if (command == "shot") return a.empty() ? Fail("shot needs a file name") : Shot(a);
        if (command == "frames" || command == "monkey") {
            auto count = ParseInt(a);
            // The lower limit keeps Frames from taking the median of an empty list.
            if (!count || *count < 1 || *count > 1000000) return Fail(command + " needs a count");
            return command == "frames" ? Frames(static_cast<int>(*count)) : Monkey(static_cast<int>(*count));
        }
        return Fail("unknown command: " + command);
    } catch (const std::exception& e) {
        // An exception from a command becomes a failed reply, so the caller can go on sending
        // commands. Frames the command had already run are not undone.
        LogError("Driver command \"{}\" failed: {}", line, e.what());
        return Fail(e.what());
    }
}

}  // namespace nest
