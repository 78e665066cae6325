/*
 * Supplies the terms of the speed boost to the shared coin popup and ties the offer to the ads
 * left. The boost is the one that the ad popup extends, so both show the same running time.
 */
#include "windows/boosts/dormant/speed_boost_for_crystals_controller.h"

#include "core/game.h"
#include "core/simulation/logic.h"

namespace mollarks {

ENGINE_COMPONENT(speed_boost_for_crystals_controller);

auto speed_boost_for_crystals_controller::get_terms() const -> const terms&
{
    static constexpr terms speed_terms{
        .boost = speed_boost,
        .free_time = &common_save_data::free_speed_boost_time,
        .free_wait_hours = &config::free_speed_boost_wait_h,
        .price = &config::price_for_speed_boost,
        .boost_action = [] { game::logic().on_speed_boosted(); },
        .event = "speed_boost_for_crystals",
        .free_event = "speed_boost_for_crystals_free",
        .offer = "Use Mind Crystals for x2 mollarks speed for ",
        .promise = "All disasters will be annihilating atoms x2 times faster!",
        .effect = "All disasters are annihilating atoms x2 times faster now!",
    };
    return speed_terms;
}

bool speed_boost_for_crystals_controller::is_on_offer() const
{
    // At 0 both the free button and the coin button are disabled, even if the free waiting time
    // has passed.
    return speed_boost.ads_left() > 0;
}

} // namespace mollarks
