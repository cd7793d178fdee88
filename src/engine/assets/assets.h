#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/shelf_packer.h"
#include "engine/render/texture.h"

namespace nest {

class EmojiFont;

/// Finds sprites by name: SVG, PNG and JPEG files under the content folder's `sprites/`, and emoji.
/// A sprite's size and border are known at once; its pixels are drawn only when it is first drawn
/// (or `Texture::MakePixels` is called), so tests and driver runs without GL never rasterise.
/// Pictures up to kLargestPacked pixels share atlas pages, so that their quads batch.
///
/// Names: the file's path under `sprites/` without extension ("ui/panel"), or its bare stem when no
/// other file has it ("panel"); a name from `sprites/emoji.json` (a map from names to emoji text or
/// code points); or "emoji:1F37C", code points in hexadecimal joined by '-' ("emoji:1F469-200D-1F373").
/// Beside a file, `name.json` may give "border" (left, bottom, right, top source pixels, for nine
/// slices), "pivot" (x, y fractions) and "pixelsPerUnit".
class Assets {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kPadding = 2;
    static constexpr int kLargestPacked = 512;

    /// `gpu`: whether frames will be drawn. Pixels are made lazily either way, so it changes nothing
    /// about what is looked up or when.
    Assets(std::filesystem::path contentDir, bool gpu);
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    /// The sprite called `name`, drawn with its longer side `maxSide` pixels (0: its own size; emoji
    /// are 128). A missing sprite logs one warning and gives a magenta checker of that size. The
    /// reference lasts as long as this object.
    const Sprite& GetSprite(std::string_view name, int maxSide = 0);
    bool HasSprite(std::string_view name) const;
    /// Every file sprite's full name and every emoji.json name, sorted.
    std::vector<std::string> SpriteNames() const;

    const std::filesystem::path& ContentDir() const { return contentDir_; }
    /// The shared atlas pages made so far.
    const std::vector<std::shared_ptr<Texture>>& AtlasPages() const { return pages_; }

private:
    struct Source {
        enum class Kind { Svg, Raster, Emoji } kind = Kind::Svg;
        std::filesystem::path file;
        std::string emoji;  // UTF-8
    };

    void Index() const;
    std::optional<Source> Find(std::string_view name) const;
    Sprite Make(const std::string& name, const Source& source, int maxSide);
    Sprite Missing(const std::string& name, int maxSide);
    /// A texture and place for a picture of `size`: on an atlas page, or its own when large.
    std::pair<std::shared_ptr<Texture>, glm::ivec2> Allocate(glm::ivec2 size);

    std::filesystem::path contentDir_;
    mutable bool indexed_ = false;
    mutable std::unordered_map<std::string, Source> sources_;           // full names and unique stems
    mutable std::vector<std::string> names_;                            // full names
    std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;  // by name and size
    ShelfPacker packer_{kPageSize, kPadding};
    std::vector<std::shared_ptr<Texture>> pages_;
    std::shared_ptr<EmojiFont> emojiFont_;
};

}  // namespace nest
