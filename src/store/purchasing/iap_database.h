#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/framework/singleton.h"
#include "store/purchasing/iap_data.h"

namespace nest {

/// The store's catalogue: every product the store must know, in the order in which they are
/// registered with it. Read from `data/store/catalogue.json`, which lists the product files of each
/// feature (gem packs, deals, the piggy bank, offers, the trust fund) in that order.
class IAPDatabase : public Singleton<IAPDatabase> {
public:
    static constexpr const char* kCataloguePath = "store/catalogue.json";

    std::vector<std::shared_ptr<IAPData>> Data;

    /// The first record with exactly this id; null when there is none.
    std::shared_ptr<IAPData> GetIAPDataWithId(const std::string& id) const;
    /// The record of `id` as the kind its file declares; null when there is none or it is another kind.
    template <class T>
    std::shared_ptr<T> Get(const std::string& id) const {
        return std::dynamic_pointer_cast<T>(GetIAPDataWithId(id));
    }

    /// Reads and checks the catalogue (every file, every id unique). Throws `RecordError` naming the
    /// file, the field and the reason.
    static std::vector<std::shared_ptr<IAPData>> Read();

protected:
    void Initialize() override;
};

}  // namespace nest
