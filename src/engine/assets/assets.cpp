/*
 * Turns sprite names into sprites whose size, border and atlas place are known at once and whose
 * pixels come later. Find resolves a name through the table that Index builds on first need; Make
 * or Missing works out the size and asks Allocate for room; GetSprite keeps the result. The
 * drawing waits as a pending fill on the texture, which blits the picture at the place the
 * sprite's uv already points to. So the picture has to come out at exactly the allocated size,
 * with a checker of that size when it cannot be made.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/emoji_font.h"
#include "engine/assets/image_header.h"
#include "engine/assets/sprite_pixels.h"
#include "engine/data/log.h"

namespace nest {

namespace {

constexpr std::string_view kEmojiPrefix = "emoji:";
constexpr int kMissingPixels = 64;

// A file that cannot be opened gives nothing and no warning, since the settings, emoji and alias
// files are optional. Malformed JSON is logged and also gives nothing, so callers need one test
// for both.
std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        LogWarning("cannot read {}: {}", path.string(), e.what());
        return std::nullopt;
    }
}

/// Border, pivot and pixels per unit from the JSON beside a sprite's file, when there is one.
void ReadSpriteSettings(const std::filesystem::path& file, Sprite& sprite) {
    std::filesystem::path settings = file;
    settings.replace_extension(".json");
    const auto json = ReadJson(settings);
    if (!json || !json->is_object()) return;
    // A list of the wrong length is skipped, but a value of the wrong type throws and ends the
    // reading: with a good border and a text as pivot, the border is kept while pivot and
    // pixelsPerUnit stay at their defaults.
    try {
        if (auto it = json->find("border"); it != json->end()) {
            const auto b = it->get<std::vector<float>>();
            if (b.size() == 4) sprite.border = {b[0], b[1], b[2], b[3]};
        }
        if (auto it = json->find("pivot"); it != json->end()) {
            const auto p = it->get<std::vector<float>>();
            if (p.size() == 2) sprite.pivot = {p[0], p[1]};
        }
        if (auto it = json->find("pixelsPerUnit"); it != json->end()) sprite.pixelsPerUnit = it->get<float>();
    } catch (const nlohmann::json::exception& e) {
        LogWarning("cannot read {}: {}", settings.string(), e.what());
    }
}

// Copies row by row, four bytes a pixel, because rows of the picture and of the texture differ in
// length. A 64 pixel wide picture at x 2000 of a 2048 page would be cut to 48 columns, or its rows
// would run on into the next ones.
void Blit(const Bitmap& picture, Texture& texture, glm::ivec2 at) {
    auto& pixels = texture.Pixels();
    const int width = std::min(picture.width, texture.Width() - at.x);
    for (int y = 0; y < picture.height && at.y + y < texture.Height(); ++y)
        std::memcpy(&pixels[(static_cast<std::size_t>(at.y + y) * texture.Width() + at.x) * 4],
                    &picture.pixels[static_cast<std::size_t>(y) * picture.width * 4],
                    static_cast<std::size_t>(width) * 4);
    texture.MarkDirty({at, at + glm::ivec2(width, picture.height)});
}

std::string Lowercase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

Assets::Assets(std::filesystem::path contentDir, bool /*gpu*/)
    : contentDir_(std::move(contentDir)), emojiFont_(std::make_shared<EmojiFont>()) {}

Assets::~Assets() = default;

void Assets::Index() const {
    if (indexed_) return;
    // Set before the work, so a missing folder is not looked for again and files added after the
    // first lookup are not noticed.
    indexed_ = true;
    const std::filesystem::path root = contentDir_ / "sprites";
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) return;

    std::unordered_map<std::string, std::vector<std::string>> byStem;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file()) continue;
        const std::string extension = Lowercase(it->path().extension().string());
        Source source;
        if (extension == ".svg") {
            source.kind = Source::Kind::Svg;
        } else if (extension == ".png" || extension == ".jpg" || extension == ".jpeg") {
            source.kind = Source::Kind::Raster;
        } else {
            continue;
        }
        source.file = it->path();
        std::filesystem::path relative = std::filesystem::relative(it->path(), root);
        relative.replace_extension();
        const std::string name = relative.generic_string();
        // An SVG wins over a picture of the same name: it draws sharp at any size.
        if (auto existing = sources_.find(name);
            existing != sources_.end() && existing->second.kind == Source::Kind::Svg)
            continue;
        if (!sources_.contains(name)) names_.push_back(name);
        sources_[name] = source;
        byStem[relative.filename().string()].push_back(name);
    }
    for (const auto& [stem, names] : byStem) {
        // The set folds repeats: when ui/panel.png is met before ui/panel.svg, ui/panel is listed
        // twice, yet the stem is still unique. With both ui/panel and shop/panel the bare stem is
        // left out. Stems go into sources_ but not into names_.
        std::set<std::string> distinct(names.begin(), names.end());
        if (distinct.size() == 1 && !sources_.contains(stem)) sources_[stem] = sources_[*distinct.begin()];
    }

    // Emoji by name: emoji.json, and any `<group>.emoji.json` below it that a set of art keeps.
    std::vector<std::filesystem::path> emojiFiles{root / "emoji.json"};
    error.clear();
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && it->path().filename().string().ends_with(".emoji.json"))
            emojiFiles.push_back(it->path());
    // emoji.json stays first and the others follow in sorted order, because the first file to
    // define a name wins and directory order is unspecified.
    std::sort(emojiFiles.begin() + 1, emojiFiles.end());
    for (const auto& file : emojiFiles) {
        const auto emoji = ReadJson(file);
        if (!emoji || !emoji->is_object()) continue;
        for (const auto& [name, value] : emoji->items()) {
            if (!value.is_string() || sources_.contains(name)) continue;
            const std::string text = value.get<std::string>();
            // The value may be code points or the emoji itself: "1F37C" is converted, while text
            // that does not parse as codes is kept as it stands.
            sources_[name] = Source{Source::Kind::Emoji, {}, EmojiFromCodes(text).value_or(text)};
            names_.push_back(name);
        }
    }
    // Names that texts use for a sprite kept elsewhere, such as `<sprite name="Gem">` for kit/gem.
    if (const auto aliases = ReadJson(root / "aliases.json"); aliases && aliases->is_object()) {
        for (const auto& [name, value] : aliases->items()) {
            // Aliases are added in key order to the same table they are looked up in, so one may
            // point to another that sorts before it. Unlike an emoji name, an alias replaces an
            // entry that already has its name.
            auto target = value.is_string() ? sources_.find(value.get<std::string>()) : sources_.end();
            if (target == sources_.end()) {
                LogWarning("sprites/aliases.json: \"{}\" names no sprite", name);
                continue;
            }
            if (!sources_.contains(name)) names_.push_back(name);
            sources_[name] = target->second;
        }
    }
    std::sort(names_.begin(), names_.end());
}

std::optional<Assets::Source> Assets::Find(std::string_view name) const {
    // Spelled-out code points need no table, so these names resolve without scanning the folder.
    if (name.starts_with(kEmojiPrefix)) {
        auto text = EmojiFromCodes(name.substr(kEmojiPrefix.size()));
        if (!text) return std::nullopt;
        return Source{Source::Kind::Emoji, {}, *text};
    }
    Index();
    auto it = sources_.find(std::string(name));
    if (it == sources_.end()) return std::nullopt;
    return it->second;
}

// True means that the name resolves, not that the picture can be drawn: a file whose size cannot
// be read counts too, though GetSprite gives a checker for it.
bool Assets::HasSprite(std::string_view name) const {
    return Find(name).has_value();
}

std::vector<std::string> Assets::SpriteNames() const {
    Index();
    return names_;
}

const Sprite& Assets::GetSprite(std::string_view name, int maxSide) {
    maxSide = std::max(maxSide, 0);
    // The size is part of the key, so one name at 64 and at 128 makes two sprites with separate
    // pixels. Missing sprites are stored as well, which keeps their warning from repeating at each
    // request.
    const std::string key = fmt::format("{}@{}", name, maxSide);
    if (auto it = sprites_.find(key); it != sprites_.end()) return *it->second;
    const std::string spriteName(name);
    const auto source = Find(name);
    Sprite sprite;
    if (source) {
        sprite = Make(spriteName, *source, maxSide);
    } else {
        LogWarning("no sprite called '{}'", spriteName);
        sprite = Missing(spriteName, maxSide);
    }
    return *sprites_.emplace(key, std::make_unique<Sprite>(std::move(sprite))).first->second;
}

Sprite Assets::Make(const std::string& name, const Source& source, int maxSide) {
    Sprite sprite;
    sprite.name = name;
    glm::ivec2 native{EmojiFont::kPixels, EmojiFont::kPixels};
    if (source.kind != Source::Kind::Emoji) {
        const auto size = ReadImageSize(source.file);
        if (!size || size->x <= 0 || size->y <= 0) {
            LogWarning("cannot tell the size of {}", source.file.string());
            return Missing(name, maxSide);
        }
        native = *size;
        ReadSpriteSettings(source.file, sprite);
    }
    // A 200 x 100 picture at maxSide 64 gets scale 0.32 and becomes 64 x 32. The floor of 1 keeps
    // a thin picture, such as 1000 x 2, from rounding to no height at all.
    const float scale = maxSide > 0 ? static_cast<float>(maxSide) / std::max(native.x, native.y) : 1.0f;
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::vec2(native) * scale)), glm::ivec2(1));
    sprite.size = size;
    sprite.border *= scale;
    // Scaled like the pixels, so that size divided by pixelsPerUnit stays the same, rounding
    // aside, whatever maxSide was asked for.
    sprite.pixelsPerUnit *= scale;

    auto [texture, at] = Allocate(size);
    sprite.texture = texture;
    const glm::vec2 page(texture->Width(), texture->Height());
    sprite.uv = {glm::vec2(at) / page, glm::vec2(at + size) / page};

    // Captures copies and a share of the font rather than this object, so the fill can still run
    // after the Assets is gone.
    texture->AddPendingFill([source, size, at, font = emojiFont_](Texture& target) {
        Bitmap picture;
        switch (source.kind) {
            case Source::Kind::Svg:
                picture = RasteriseSvg(source.file, size);
                break;
            case Source::Kind::Raster:
                picture = FitBitmap(Bitmap::Load(source.file), size);
                break;
            case Source::Kind::Emoji:
                picture = FitBitmap(font->Draw(source.emoji), size);
                break;
        }
        Blit(picture.Empty() ? CheckerBitmap(size) : picture, target, at);
    });
    return sprite;
}

Sprite Assets::Missing(const std::string& name, int maxSide) {
    const glm::ivec2 size(maxSide > 0 ? maxSide : kMissingPixels);
    Sprite sprite;
    sprite.name = name;
    sprite.size = size;
    auto [texture, at] = Allocate(size);
    sprite.texture = texture;
    const glm::vec2 page(texture->Width(), texture->Height());
    sprite.uv = {glm::vec2(at) / page, glm::vec2(at + size) / page};
    texture->AddPendingFill([size, at](Texture& target) { Blit(CheckerBitmap(size), target, at); });
    return sprite;
}

std::pair<std::shared_ptr<Texture>, glm::ivec2> Assets::Allocate(glm::ivec2 size) {
    if (size.x <= kLargestPacked && size.y <= kLargestPacked)
        if (auto place = packer_.Place(size)) {
            // pages_ follows the packer's numbering, so index n here has to be the packer's page
            // n.
            while (static_cast<int>(pages_.size()) <= place->page)
                pages_.push_back(std::make_shared<Texture>(kPageSize, kPageSize));
            return {pages_[place->page], place->position};
        }
    return {std::make_shared<Texture>(size.x, size.y), glm::ivec2(0)};
}

}  // namespace nest
