/*
 * Loads the slot prices from the content directory on first use, rejects a table of the wrong
 * length or with negative prices, and keeps the parsed result with the running app.
 */
#include "board/storage/storage_data.h"

#include <fmt/format.h>

#include <optional>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"

namespace nest {

using design_file::Fail;

namespace {
struct LoadedStorage {
    std::optional<StorageData> data;
};

}  // namespace

const StorageData& StorageData::Get() {
    LoadedStorage& loaded = App::Current().Static<LoadedStorage>();
    if (!loaded.data) {
        const std::filesystem::path file = App::Current().GetAssets().ContentDir() / kPath;
        // Assigned only once Parse has returned, so a file that throws leaves the optional empty
        // and the next call reads it again.
        loaded.data = Parse(design_file::ReadText(file), file.string());
    }
    return *loaded.data;
}

StorageData StorageData::Parse(std::string_view text, std::string_view path) {
    StorageData data = design_file::Read<StorageData>(text, path);
    if (data.SlotCost.size() != kSlots)
        Fail(path, "SlotCost", fmt::format("must have {} entries, has {}", kSlots, data.SlotCost.size()));
    for (std::size_t i = 0; i < data.SlotCost.size(); ++i) {
        const Cost& cost = data.SlotCost[i];
        // Zero passes, so a slot may be free.
        if (cost.Currency < 0 || cost.Gems < 0)
            Fail(path, fmt::format("SlotCost[{}]", i), "a price is never below 0");
    }
    return data;
}

}  // namespace nest
