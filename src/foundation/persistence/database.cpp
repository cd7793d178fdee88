/*
 * Keeps live records in a registry, by collection and then instance id, along with the queue that
 * holds their saves while editing is paused. Registry, queue and pause reasons share one `State`,
 * reached through the current app. A record enters by `AddReference`, is found by `GetInstance`
 * and leaves by `Forget` or `DeleteAllData`. `QueueIfPaused` sets a save aside while any reason is
 * present, and the `ResumeEdit` that removes the last reason deals with what waits.
 */
#include "foundation/persistence/database.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/core/app.h"
#include "engine/data/data_folder.h"
#include "engine/data/log.h"

namespace nest::Varnel {

Database::State& Database::S() {
    return App::Current().Static<State>();
}

std::filesystem::path Database::DataPath() {
    return std::filesystem::path(kDatabase);
}

std::filesystem::path Database::ClassPath(std::string_view collection) {
    return DataPath() / kEnvironment / collection;
}

std::filesystem::path Database::FilePath(std::string_view collection, std::string_view instanceId) {
    return ClassPath(collection) / instanceId;
}

std::filesystem::path Database::DefaultResourcePath(std::string_view collection,
                                                    std::string_view instanceId) {
    return std::filesystem::path(kDefaultPlayerDataPath) / kDatabase / collection /
           (std::string(instanceId) + ".json");
}

void Database::DeleteAllData() {
    State& state = S();
    const std::filesystem::path path = App::Current().GetDataFolder().Path(DataPath());
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error) LogError("Could not delete {}: {}", path.string(), error.message());
    // A save left in the queue would write its old record back at a later `ResumeEdit`, so the
    // queue is emptied even when the removal failed.
    state.editQueue.clear();
    state.loaded.clear();
}

std::shared_ptr<IPersistentData> Database::GetInstance(std::string_view collection,
                                                       std::string_view instanceId) {
    State& state = S();
    const auto type = state.loaded.find(collection);
    if (type == state.loaded.end()) return nullptr;
    const auto found = type->second.find(instanceId);
    return found == type->second.end() ? nullptr : found->second;
}

void Database::AddReference(std::shared_ptr<IPersistentData> data) {
    if (!data) return;
    std::string id = data->GetInstanceId();
    if (id.empty()) {
        LogError("Add Reference - Data instanceId is null. Reference can't be added");
        return;
    }
    // The id was taken above, before `data` is moved. Code that still holds a replaced record
    // keeps it alive, but lookups give the new one.
    S().loaded[data->GetCollection()].insert_or_assign(std::move(id), std::move(data));
}

void Database::Forget(std::string_view collection, std::string_view instanceId) {
    State& state = S();
    const auto type = state.loaded.find(collection);
    if (type == state.loaded.end()) return;
    const auto found = type->second.find(instanceId);
    if (found != type->second.end()) type->second.erase(found);
}

void Database::PauseEdit(std::string reason) {
    S().pauses.insert(std::move(reason));
}

void Database::ResumeEdit(const std::string& reason, bool clearQueuedEdits) {
    State& state = S();
    state.pauses.erase(reason);
    if (!state.pauses.empty()) return;
    // With reasons `a` and `b` present, resuming `a` returns above and resuming `b` gets here. The
    // list is moved out first, so a save that queues its record again does not alter the vector
    // being walked.
    std::vector<std::shared_ptr<IPersistentData>> queued = std::move(state.editQueue);
    state.editQueue.clear();
    if (clearQueuedEdits) return;
    for (const std::shared_ptr<IPersistentData>& data : queued) data->SaveLocal();
}

bool Database::QueueIfPaused(IPersistentData& data) {
    State& state = S();
    if (state.pauses.empty()) return false;
    std::shared_ptr<IPersistentData> record = data.weak_from_this().lock();
    if (!record) return false;  // nothing owns it to write later: write it now
    // Compares by object. The queue holds the record, not a copy of its content, so five saves
    // during a pause end in one `SaveLocal` call.
    if (std::find(state.editQueue.begin(), state.editQueue.end(), record) == state.editQueue.end())
        state.editQueue.push_back(std::move(record));
    return true;
}

}  // namespace nest::Varnel
