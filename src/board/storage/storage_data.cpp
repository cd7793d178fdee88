#include "board/storage/storage_data.h"

#include <fmt/format.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/core/app.h"

namespace nest {

namespace {
struct LoadedStorage {
    std::optional<StorageData> data;
};

[[noreturn]] void Fail(std::string_view path, std::string_view field, std::string_view reason) {
    throw RecordError(fmt::format("{}: {}: {}", path, field, reason));
}
}  // namespace

const StorageData& StorageData::Get() {
    LoadedStorage& loaded = App::Current().Static<LoadedStorage>();
    if (!loaded.data) {
        const std::filesystem::path file = App::Current().GetAssets().ContentDir() / kPath;
        std::ifstream in(file, std::ios::binary);
        if (!in) Fail(file.string(), "(file)", "cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        loaded.data = Parse(text.str(), file.string());
    }
    return *loaded.data;
}

StorageData StorageData::Parse(std::string_view text, std::string_view path) {
    ReadResult<StorageData> read = ReadJson<StorageData>(text);
    if (read.parseError) Fail(path, "(file)", read.parseError->ToString());
    if (!read.warnings.empty()) {
        const std::string& first = read.warnings.front();
        const std::size_t colon = first.find(": ");
        if (colon == std::string::npos) Fail(path, "(file)", first);
        Fail(path, first.substr(0, colon), first.substr(colon + 2));
    }
    const StorageData& data = read.value;
    if (data.SlotCost.size() != kSlots)
        Fail(path, "SlotCost", fmt::format("must have {} entries, has {}", kSlots, data.SlotCost.size()));
    for (std::size_t i = 0; i < data.SlotCost.size(); ++i) {
        const Cost& cost = data.SlotCost[i];
        if (cost.Currency < 0 || cost.Gems < 0)
            Fail(path, fmt::format("SlotCost[{}]", i), "a price is never below 0");
    }
    return read.value;
}

}  // namespace nest
