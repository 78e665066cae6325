#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mollarks {

// One product of the store's catalogue, which is `context::m_purchases`.
struct purchase_item {
    enum class type { unknown, consumable, non_consumable };
    enum class product { pack, crystals };

    struct pack {
        std::int64_t total_multiplier() const { return m_multiplier * m_multiplier_count; }

        std::int64_t m_crystals = 0;
        std::int64_t m_multiplier = 0; // of each step
        std::int64_t m_multiplier_count = 0;
        std::int64_t m_time_warp = 0; // days: 1, 7 or 14
    };

    // Everything that the game sells, without the store's prices.
    static std::vector<purchase_item> catalogue();

    // The row of the current context; null when there is none.
    static purchase_item* find(std::string_view id);

    // The sizes are "xsmall", "small", "medium", "large", "xlarge" and "xxlarge".
    static std::string coins_id(std::string_view size);
    static std::string special_offer_id(std::int64_t version);
    static std::string first_time_offer_id();

    std::string m_id;
    type m_type = type::consumable;
    std::int64_t m_amount = 1; // of coins; 1 for a pack
    product m_product = product::pack;
    std::optional<pack> m_pack = std::nullopt;
    float m_price_value = 0; // US dollars

    // Known once the store has started
    std::string m_price = {};
    float m_price_localized = 0;
    std::string m_currency = {};
    bool m_available = false;
};

} // namespace mollarks
