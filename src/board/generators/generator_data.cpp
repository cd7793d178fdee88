#include "board/generators/generator_data.h"

#include "engine/core/app.h"
#include "engine/data/log.h"
#include "engine/data/random.h"

namespace nest {

namespace {
/// What every entry that was not picked gains, so that it comes up a little sooner next time. An
/// entry of base weight 0 is never meant to come up, so it gains nothing.
constexpr float kMissedEntryGain = 0.005f;
}  // namespace

GeneratorSpawnData GeneratorData::GetData() {
    range = 0;
    for (GeneratorSpawnData& entry : SpawnChances) {
        if (entry.CurrentChance <= 0) entry.CurrentChance = entry.Chance;
        range += entry.CurrentChance;
    }
    if (SpawnChances.empty()) return {};

    const float r = App::Current().GetRandom().Range(0.0f, range);
    std::size_t picked = 0;
    float sum = 0;
    for (std::size_t i = 0; i < SpawnChances.size(); ++i) {
        sum += SpawnChances[i].CurrentChance;
        if (r < sum) {
            picked = i;
            break;
        }
    }
    for (std::size_t i = 0; i < SpawnChances.size(); ++i) {
        GeneratorSpawnData& entry = SpawnChances[i];
        if (i == picked)
            entry.CurrentChance = entry.Chance;
        else if (entry.Chance > 0)
            entry.CurrentChance += kMissedEntryGain;
    }
    return SpawnChances[picked];
}

GeneratorData& GeneratorSpawnDb::GetData(int id) {
    for (auto& [key, data] : Data)
        if (key == id) return data;
    LogError("Generator data for {} not present", id);
    for (auto& [key, data] : Data)
        if (key == 0) return data;
    // The catalogue's check guarantees the default entry; an empty table is a programming error.
    throw std::out_of_range("generator table without its default entry 0");
}

}  // namespace nest
