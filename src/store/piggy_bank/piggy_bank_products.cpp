/*
 * Loads the bank's product tables from its JSON file and refuses them unless every list fits the
 * products in the same file. Get parses on first use and keeps the result in the app's static
 * storage; Parse does the reading and checking, and can be called on its own with any text. A
 * failed check throws, so callers only receive tables that passed.
 */
#include "store/piggy_bank/piggy_bank_products.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/core/app.h"
#include "foundation/design/design_file.h"
#include "store/piggy_bank/piggy_bank_controller.h"
#include "store/piggy_bank/piggy_bank_tier.h"
#include "store/purchasing/iap_data.h"

namespace nest {

namespace {

// Stays empty until a parse succeeds: if Parse throws, nothing is stored and the next Get reads
// the file again.
struct LoadedProducts {
    std::optional<PiggyBankProducts> data;
};

// A second view of the same file, used only for checking; the records are dropped when Parse
// returns.
struct ProductList {
    std::vector<IAPData> Products;
    NEST_RECORD(Products)
};

enum class Flag { Bank, Bonus, LastChance };

// A product must carry exactly one of the three flags. One marked both `piggyBank` and
// `piggyBankBonus` matches no list, so a purchase cannot count as two kinds of offer.
bool Carries(const IAPData& record, Flag flag) {
    switch (flag) {
        case Flag::Bank:
            return record.piggyBank && !record.piggyBankBonus && !record.piggyBankLastChance;
        case Flag::Bonus:
            return record.piggyBankBonus && !record.piggyBank && !record.piggyBankLastChance;
        case Flag::LastChance:
            return record.piggyBankLastChance && !record.piggyBank && !record.piggyBankBonus;
    }
    return false;
}

// Relies on Fail throwing: the code after each test uses what the test has just established, such
// as a non-null `found`.
void CheckList(const std::vector<std::string>& ids, const ProductList& products, Flag flag,
               std::string_view field, std::string_view path) {
    if (ids.size() != static_cast<std::size_t>(PiggyBankTier::kLastTier))
        design_file::Fail(path, field,
                          fmt::format("must have {} ids, has {}", PiggyBankTier::kLastTier, ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The search runs to the end, so if two products share an id the last one is checked.
        const IAPData* found = nullptr;
        for (const IAPData& record : products.Products)
            if (record.Id == ids[i]) found = &record;
        // Names the exact entry in the error, for example `BonusIds[2]` for the third tier's bonus
        // product.
        const std::string at = fmt::format("{}[{}]", field, i);
        if (!found) design_file::Fail(path, at, "names no product of this file: " + ids[i]);
        if (!Carries(*found, flag))
            design_file::Fail(path, at, "the product does not carry this list's flag");
        // The controller pays out the bank's contents itself, so gems or rewards on the product
        // would be a second grant for one purchase.
        if (found->Gems != 0 || !found->Rewards.empty())
            design_file::Fail(path, at, "the bank pays its own amounts; the product grants nothing itself");
    }
}

}  // namespace

const PiggyBankProducts& PiggyBankProducts::Get() {
    LoadedProducts& loaded = App::Current().Static<LoadedProducts>();
    if (!loaded.data) {
        const std::filesystem::path file =
            App::Current().GetAssets().ContentDir() / PiggyBankController::kProductsPath;
        loaded.data = Parse(design_file::ReadText(file), file.string());
    }
    return *loaded.data;
}

PiggyBankProducts PiggyBankProducts::Parse(std::string_view text, std::string_view path) {
    PiggyBankProducts tables = design_file::Read<PiggyBankProducts>(text, path);
    const ProductList products = design_file::Read<ProductList>(text, path);
    CheckList(tables.PurchaseIds, products, Flag::Bank, "PurchaseIds", path);
    CheckList(tables.BonusIds, products, Flag::Bonus, "BonusIds", path);
    CheckList(tables.LastChanceIds, products, Flag::LastChance, "LastChanceIds", path);
    if (tables.ENABLE_LEVEL_NUM < 1) design_file::Fail(path, "ENABLE_LEVEL_NUM", "is at least 1");
    return tables;
}

}  // namespace nest
