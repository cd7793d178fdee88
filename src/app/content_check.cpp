#include "app/content_check.h"

#include "board/feeding/generator_refill_item_data.h"
#include "board/merge/catalogue.h"
#include "economy/tasks/task_list_db.h"
#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "engine/render/prop_library.h"
#include "foundation/kit/theme.h"
#include "online/ads/ad_rules.h"

namespace nest {

void CheckContent(App& app) {
    Theme::Get(app);
    AdRules::Get();
    PropLibrary(app.GetAssets().ContentDir() / "props").LoadAll();
    Catalogue::Load();
    GeneratorRefillItemData::Get();
    TaskListDb::Main(app);
}

}  // namespace nest
