#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/type_name.h"
#include "engine/data/log.h"
#include "engine/data/record.h"
#include "foundation/persistence/database.h"
#include "foundation/persistence/default_data_container.h"
#include "foundation/persistence/i_persistent_data.h"
#include "foundation/persistence/save_file.h"

namespace nest::Varnel {

/// Base of a feature's save that lives in a file of its own (not in the main save): a record type T
/// derives from `PersistentData<T>` and lists its own members in its `NEST_RECORD`; the file holds
/// "instanceId" first, then those members.
///
///     struct PiggyBankSaveData : Varnel::PersistentData<PiggyBankSaveData> {
///         int SavedGems = 0;
///         NEST_RECORD(SavedGems)
///     };
///     std::shared_ptr<PiggyBankSaveData> bank = PiggyBankSaveData::Load();
///     bank->SavedGems += 1;
///     bank->SaveLocal();
///
/// `Load` gives the same object for the same id for the whole run (until `Database::DeleteAllData`),
/// so the record may be kept by its `std::shared_ptr`; it is written like the main save, whole and
/// beside the old file. Main thread only.
template <class T>
class PersistentData : public IPersistentData {
public:
    static constexpr std::string_view kDefaultInstanceId = "Singleton";

    std::string instanceId{kDefaultInstanceId};

    /// The record of `id`: the one already loaded in this run; else read from its file; else (no
    /// file, or one that could not be read and was moved aside) a copy of the shipped default, or a
    /// new record, which is written at once.
    static std::shared_ptr<T> Load(std::string_view id = kDefaultInstanceId);
    /// The type's folder name: its class name ("EventSave").
    static std::string Collection() { return ShortTypeName<T>(); }

    /// "<type> :: instanceId = <id>"
    std::string ToString() const { return Collection() + " :: instanceId = " + instanceId; }
    std::string GetCollection() const override { return Collection(); }
    std::string GetInstanceId() const override { return instanceId; }
    void SetInstanceId(std::string id) override { instanceId = std::move(id); }
    /// Writes the record to its file (or queues the write while the store is paused) and registers it
    /// under its id. A failed write is logged and keeps the last good file.
    void SaveLocal() override;
    /// Deletes this instance's file and its registration; the object itself stays as it is.
    void Delete();
    bool CheckEqualGeneric(const IPersistentData& other) const override {
        return GetCollection() == other.GetCollection() && instanceId == other.GetInstanceId();
    }
    /// Records are the same instance when their ids are equal.
    bool CheckEqual(const T& other) const { return instanceId == other.instanceId; }

    /// The stored JSON text: "instanceId", then T's members.
    std::string ToStoredJson() const;

protected:
    PersistentData() = default;
    PersistentData(const PersistentData&) = default;
    PersistentData& operator=(const PersistentData&) = default;

private:
    const T& Self() const { return static_cast<const T&>(*this); }
};

namespace detail {
/// Logs the failed write of a stored record.
void LogSaveFailure(const std::filesystem::path& path);
/// Deletes a stored file and its registration.
void DeleteStored(std::string_view collection, std::string_view instanceId);
}  // namespace detail

template <class T>
std::shared_ptr<T> PersistentData<T>::Load(std::string_view id) {
    if (std::shared_ptr<T> loaded = Database::GetInstance<T>(id)) return loaded;
    const std::filesystem::path path = Database::FilePath(Collection(), id);
    if (const std::optional<JsonValue> json = SaveFile::ReadObject(path)) {
        auto record = std::make_shared<T>();
        RecordReader reader;
        FromJsonValue(*json, static_cast<T&>(*record), reader);
        SaveFile::LogWarnings(path, reader.Warnings());
        // The file's place names the instance, whatever a hand-edited id inside says.
        record->instanceId = std::string(id);
        Database::AddReference(record);
        return record;
    }
    const auto defaults = DefaultDataContainer<T>::Read(Database::DefaultResourcePath(Collection(), id));
    auto record = defaults ? std::make_shared<T>(defaults->GetData()) : std::make_shared<T>();
    record->instanceId = std::string(id);
    record->SaveLocal();
    Database::AddReference(record);
    return record;
}

template <class T>
void PersistentData<T>::SaveLocal() {
    if (Database::QueueIfPaused(*this)) return;
    const std::filesystem::path path = Database::FilePath(Collection(), instanceId);
    if (!SaveFile::Write(path, ToStoredJson())) {
        detail::LogSaveFailure(path);
        return;
    }
    if (std::shared_ptr<IPersistentData> self = weak_from_this().lock())
        Database::AddReference(std::move(self));
}

template <class T>
void PersistentData<T>::Delete() {
    detail::DeleteStored(Collection(), instanceId);
}

template <class T>
std::string PersistentData<T>::ToStoredJson() const {
    JsonValue stored = JsonValue::MakeObject();
    stored.Add("instanceId", JsonValue(instanceId));
    const JsonValue fields = ToJsonValue(Self());  // kept: the loop below walks its members
    for (const JsonValue::Member& member : fields.Members()) stored.Add(member.key, member.value);
    return stored.Dump();
}

}  // namespace nest::Varnel
