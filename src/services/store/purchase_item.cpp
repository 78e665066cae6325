/*
 * Builds the products for sale and the ids they are known by, and looks rows up in the current
 * context. The catalogue and the callers form ids through the same functions, so a lookup matches
 * as long as both use them. Price texts and availability stay at their defaults here until the
 * store reports them.
 */
#include "services/store/purchase_item.h"

#include "framework/context/context.h"

#include <fmt/core.h>

#include <algorithm>

namespace mollarks {
namespace {

constexpr std::string_view id_prefix = "com.kestovar.mollarks.";

// The amount of 1 and the pack kind come from the defaults of the struct.
purchase_item pack_product(std::string id, purchase_item::pack contents, float dollars)
{
    return {.m_id = std::move(id), .m_pack = contents, .m_price_value = dollars};
}

// Leaves m_pack empty, which is how a popup for packs tells that it cannot offer this item.
purchase_item coin_product(std::string_view size, std::int64_t coins, float dollars)
{
    return {.m_id = purchase_item::coins_id(size),
            .m_amount = coins,
            .m_product = purchase_item::product::crystals,
            .m_price_value = dollars};
}

} // namespace

// Each call builds a fresh list; changes to it do not reach the rows of the context.
std::vector<purchase_item> purchase_item::catalogue()
{
    return {
        // Coins, multiplier, its steps, days of time warp
        pack_product(special_offer_id(5), {3500, 27, 5, 14}, 99.99F),
        pack_product(special_offer_id(4), {700, 27, 2, 14}, 49.99F),
        pack_product(special_offer_id(3), {300, 12, 2, 7}, 19.99F),
        pack_product(special_offer_id(2), {150, 12, 1, 7}, 9.99F),
        pack_product(special_offer_id(1), {90, 3, 1, 7}, 4.99F),
        pack_product(special_offer_id(0), {50, 3, 1, 1}, 1.99F),
        pack_product(first_time_offer_id(), {155, 3, 1, 1}, 7.99F),

        coin_product("xsmall", 20, 1.99F),
        coin_product("small", 55, 4.99F),
        coin_product("medium", 115, 9.99F),
        coin_product("large", 240, 19.99F),
        coin_product("xlarge", 625, 49.99F),
        coin_product("xxlarge", 1300, 99.99F),
    };
}

// Searches by exact id, and the first match wins. The pointer leads into the context's vector, so
// it must not be kept across anything that adds or removes rows.
purchase_item* purchase_item::find(std::string_view id)
{
    std::vector<purchase_item>& items = context::current().m_purchases;
    const auto found = std::ranges::find(items, id, &purchase_item::m_id);
    return found == items.end() ? nullptr : &*found;
}

// The size goes in unchecked: "small" gives the prefix followed by "small_gold_amount", and an
// unknown size gives an id that the catalogue lacks.
std::string purchase_item::coins_id(std::string_view size)
{
    return fmt::format("{}{}_gold_amount", id_prefix, size);
}

std::string purchase_item::special_offer_id(std::int64_t version)
{
    return fmt::format("{}special_offer_v{}", id_prefix, version);
}

std::string purchase_item::first_time_offer_id()
{
    return fmt::format("{}first_time_buyer_special_offer_v0", id_prefix);
}

} // namespace mollarks
