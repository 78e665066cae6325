/*
 * Pays out the energy gathered in the black hole, either as it is or multiplied after an ad. The
 * window closes as soon as a button is pressed, and the static add_energy does the paying without
 * it. The same two getters feed the labels and the payout, so both follow the current amount.
 */
#include "windows/collecting/black_hole_controller.h"

#include "common/helpers.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "framework/dialogs/common_energy_congrats.h"
#include "framework/text/number_line_ui_controller.h"
#include "framework/text/sprite_in_text.h"
#include "services/ads/ads.h"
#include "services/analytics/analytics.h"
#include "windows/collecting/black_hole_animation.h"

namespace mollarks {

ENGINE_COMPONENT(black_hole_controller);

double black_hole_controller::get_energy_x1()
{
    return helpers::clamped(game::world().black_hole_energy);
}

// With 2000 gathered and a multiplier of 3 this gives 6000. The product is clamped again because
// multiplying can take it past the limit kept by get_energy_x1.
double black_hole_controller::get_energy_with_ad()
{
    return helpers::clamped(get_energy_x1() * static_cast<double>(game::config().black_hole_ad_multiplier));
}

routine black_hole_controller::add_energy(bool use_ad)
{
    // Worked out before the black hole is emptied, as both getters read the amount that is cleared
    // below. The transfer is finished before the first wait, so it does not depend on the
    // animation running to its end.
    const double payout = use_ad ? get_energy_with_ad() : get_energy_x1();
    game::world().energy = helpers::clamped(game::world().energy + payout);
    game::world().black_hole_energy = 0;

    co_await disasters_controller::instance->m_black_hole_animation->show_and_wait();
    co_await disasters_controller::instance->m_common_energy_congrats->show_and_wait(payout, 0);
}

void black_hole_controller::prepare()
{
    m_ad_button_text.set_text("Get x" + std::to_string(game::config().black_hole_ad_multiplier));
    m_energy_x1_2.set_active(game::config().use_new_numbers_format);
    m_energy_ad_2.set_active(game::config().use_new_numbers_format);
    bind_with_click(m_get_x1_button, [this] { take_x1(); });
    bind_with_click(m_show_ad_button, [this] { take_with_ad(); });
    // Fills in the amounts and button states before the window is first seen.
    update();
}

void black_hole_controller::update() const
{
    // A reward that arrives late must not find the black hole emptied.
    const bool is_free = !ads::instance().is_answer_pending();
    m_get_x1_button.set_interactable(is_free);
    m_show_ad_button.set_interactable(is_free && ads::instance().ads_available());

    m_energy_x1_2->set_big_number(get_energy_x1(), sprite_in_text::energy);
    m_energy_ad_2->set_big_number(get_energy_with_ad(), sprite_in_text::energy);
}

void black_hole_controller::take_x1()
{
    dismiss();
    analytics::log_event("black_hole_x1");
    execute(add_energy(false));
}

void black_hole_controller::take_with_ad()
{
    dismiss();
    // An unpaid ad leaves the gathered energy where it is. The payout is computed when the answer
    // arrives, so it includes whatever was added during the ad. The callback captures nothing, as
    // the window is already dismissed.
    ads::instance().watch_rewarded([](bool paid) {
        if (paid) {
            analytics::log_event("ad_black_hole");
            execute(add_energy(true));
        }
    });
}

} // namespace mollarks
