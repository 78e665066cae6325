/*
 * Supplies the terms of the profit boost to the shared coin popup, which does the rest. It keeps
 * the default for being on offer, so no allowance limits it here.
 */
#include "windows/boosts/dormant/profit_boost_for_crystals_controller.h"

#include "core/game.h"
#include "core/simulation/logic.h"

namespace mollarks {

ENGINE_COMPONENT(profit_boost_for_crystals_controller);

auto profit_boost_for_crystals_controller::get_terms() const -> const terms&
{
    // Static, because the popup's callbacks keep a reference to it. The action captures nothing
    // and so fits the plain function pointer.
    static constexpr terms profit_terms{
        .boost = profit_boost,
        .free_time = &common_save_data::free_profit_boost_time,
        .free_wait_hours = &config::free_profit_boost_wait_h,
        .price = &config::price_for_profit_boost,
        .boost_action = [] { game::logic().on_profit_boosted(/*used_ads=*/false, 0); },
        .event = "profit_boost_for_crystals",
        .free_event = "profit_boost_for_crystals_free",
        .offer = "Use Mind Crystals for x2 mollarks boost for ",
        .promise = "All disasters will be annihilating x2 more atoms!",
        .effect = "All disasters are annihilating x2 more atoms now!",
    };
    return profit_terms;
}

} // namespace mollarks
