/*
 * Offers the speed boost for an ad. The base popup drives both methods: the buttons are bound at
 * opening, and the texts follow the boost's state on each update.
 */
#include "windows/boosts/boost_controller.h"

#include "core/game.h"
#include "core/simulation/logic.h"
#include "services/analytics/analytics.h"

namespace mollarks {

ENGINE_COMPONENT(boost_controller);

void boost_controller::update() const
{
    show_state(speed_boost, game::logic().is_speed_boost_available(), "Watch an ad for x2 mollarks speed for ");
    m_time_holder.set_active(speed_boost.is_running());
    m_desc2.set_text(speed_boost.is_running() ? "All mollarks are performing x2 times faster now!"
                                              : "All mollarks will be performing x2 times faster!");
}

void boost_controller::bind_buttons()
{
    // The reward captures nothing, so it can still be run after the popup has gone.
    bind_ad_button([] {
        analytics::log_event("ad_speed_boost_rewarded");
        speed_boost.extend([] { game::logic().on_speed_boosted(); });
    });
}

} // namespace mollarks
