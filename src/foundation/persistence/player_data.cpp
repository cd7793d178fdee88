/*
 * Removes null pointers from the three `shared_ptr` lists of the main save and returns how many
 * went; the remaining entries keep their order.
 */
#include "foundation/persistence/player_data.h"

#include <algorithm>

namespace nest {

namespace {

template <class T>
int DropNulls(std::vector<std::shared_ptr<T>>& list) {
    const auto removed = std::erase_if(list, [](const std::shared_ptr<T>& item) { return !item; });
    return static_cast<int>(removed);
}

}  // namespace

int PlayerData::DropEmptyEntries() {
    return DropNulls(TaskSaves) + DropNulls(SavePieceData) + DropNulls(TutorialSaveDatas);
}

}  // namespace nest
