#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/persistence/i_persistent_data.h"

namespace nest::Varnel {

/// The per-type store's registry and files: each record type has a folder under
/// "Database/Local" of the data folder, each instance a file named by its id, and every `Load` of the
/// same type and id in a run gives the same object.
class Database {
public:
    static constexpr std::string_view kDatabase = "Database";
    static constexpr std::string_view kEnvironment = "Local";
    /// Where shipped defaults lie in the content folder ("DefaultPlayerData/Database/<type>/<id>.json").
    static constexpr std::string_view kDefaultPlayerDataPath = "DefaultPlayerData";

    /// All of the store, relative to the data folder.
    static std::filesystem::path DataPath();
    static std::filesystem::path ClassPath(std::string_view collection);
    static std::filesystem::path FilePath(std::string_view collection, std::string_view instanceId);
    /// Relative to the content folder.
    static std::filesystem::path DefaultResourcePath(std::string_view collection,
                                                     std::string_view instanceId);

    /// Deletes every stored file, drops the queued saves and empties the registry, so that the next
    /// `Load` starts from the defaults with a new object. Pause reasons stay.
    static void DeleteAllData();

    /// The registered record, or null.
    static std::shared_ptr<IPersistentData> GetInstance(std::string_view collection,
                                                        std::string_view instanceId);
    template <class T>
    static std::shared_ptr<T> GetInstance(std::string_view instanceId) {
        return std::dynamic_pointer_cast<T>(GetInstance(T::Collection(), instanceId));
    }
    /// Registers `data` under its instance id, replacing any record of that id; a record without an
    /// id is refused with an error line.
    static void AddReference(std::shared_ptr<IPersistentData> data);
    /// Drops the registration of that instance.
    static void Forget(std::string_view collection, std::string_view instanceId);

    /// While any reason is present, saves wait in a queue (each record once) instead of writing.
    static void PauseEdit(std::string reason);
    /// Removes the reason; when none is left, runs the queued saves in order, or drops them.
    static void ResumeEdit(const std::string& reason, bool clearQueuedEdits);
    /// Queues `data`'s save when the store is paused; true when it did.
    static bool QueueIfPaused(IPersistentData& data);

private:
    struct State {
        std::map<std::string, std::map<std::string, std::shared_ptr<IPersistentData>, std::less<>>,
                 std::less<>>
            loaded;
        std::vector<std::shared_ptr<IPersistentData>> editQueue;
        std::set<std::string, std::less<>> pauses;
    };
    static State& S();
};

}  // namespace nest::Varnel
