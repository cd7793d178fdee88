/*
 * Holds the parts of the per-feature saves that do not depend on the record type; deletion removes
 * the file first, then has the database forget the instance.
 */
#include "foundation/persistence/persistent_data_store.h"

#include "engine/core/app.h"
#include "engine/data/data_folder.h"

namespace nest::Varnel::detail {

void LogSaveFailure(const std::filesystem::path& path) {
    LogError("Unable to save persistent data!\nException: could not write {}; the last good file stays",
             path.generic_string());
}

void DeleteStored(std::string_view collection, std::string_view instanceId) {
    App::Current().GetDataFolder().Remove(Database::FilePath(collection, instanceId));
    Database::Forget(collection, instanceId);
}

}  // namespace nest::Varnel::detail
