/*
 * Moves the daydream save between its local store and the JSON text carried in `OtherData`.
 * Restoring checks the whole text before it touches the live record, then saves the result
 * locally.
 */
#include "online/cloud/cloud_other_data_controller.h"

#include <memory>

#include "engine/data/log.h"
#include "engine/data/record.h"
#include "home/daydream/day_dream_save_data.h"

namespace nest {

std::string CloudOtherDataController::CreateOtherData() {
    OtherData data;
    data.dayDreamData = DayDreamSaveData::Load()->ToStoredJson();
    return ToJson(data);
}

bool CloudOtherDataController::RestoreOtherData(const OtherData& data) {
    JsonError error;
    const std::optional<JsonValue> json = JsonValue::Parse(data.dayDreamData, &error);
    if (!json || !json->IsObject()) {
        LogError("Failed to read JSON from Cloud: the daydream save: {}",
                 json ? std::string("not a JSON object") : error.ToString());
        return false;
    }
    // Read into a separate record, so that a single warning can reject the text without half of it
    // landing in the live save.
    DayDreamSaveData restored;
    RecordReader reader;
    FromJsonValue(*json, restored, reader);
    if (!reader.Warnings().empty()) {
        LogError("Failed to read JSON from Cloud: the daydream save: {}", reader.Warnings().front());
        return false;
    }

    // In place, so that whoever holds the record sees the cloud's.
    const std::shared_ptr<DayDreamSaveData> current = DayDreamSaveData::Load();
    // The assignment below copies the whole record, so the live one's `instanceId` is carried over
    // first.
    restored.instanceId = current->instanceId;
    *current = restored;
    current->SaveLocal();
    return true;
}

}  // namespace nest
