/*
 * Runs the tutorial as one routine whose progress is the saved `tutorial_step`. `play` tests the
 * steps in order; each lesson moves the step on so that the next test matches, and a relaunch
 * enters at the step last saved. The lessons are built from three waits: `point_at` lets one
 * control through the filter, `collect` lifts the filter until a goal is met, and `explain` shows
 * a message. They share the filter, the hand and the coach, which `stop_pointing` clears between
 * them.
 */
#include "windows/tutorial/tutorial.h"

#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "engine/clock.h"
#include "framework/log/debug.h"
#include "framework/widgets/bottom_panel_button_controller.h"
#include "framework/widgets/click_filter_helper.h"
#include "services/analytics/analytics.h"
#include "windows/managers/managers_controller.h"
#include "windows/tutorial/hand.h"
#include "windows/tutorial/tutorial_coach.h"
#include "windows/tutorial/tutorial_message_controller.h"

#include <algorithm>

namespace mollarks {

namespace {

using step = tutorial::step;

// Whoever is further than this when the game starts needs no tutorial.
constexpr int most_active_disasters = 2;
constexpr std::int64_t most_seconds_since_first_open = 300;

constexpr double energy_to_upgrade = 5;
constexpr double energy_to_buy = 61;
constexpr double manager_price_margin = 1.1;

constexpr double seconds_before_level_hint = 0.2;
constexpr double managers_slide_seconds = 0.5;
constexpr double idle_seconds_before_nudge = 2;

disasters_controller& screen()
{
    return *disasters_controller::instance;
}

bool is_at(step expected)
{
    return game::common().tutorial_step == static_cast<int>(expected);
}

void go_to(step next)
{
    game::common().tutorial_step = static_cast<int>(next);
}

bool is_past_the_basics()
{
    // Both limits are strict: two active disasters at 300 seconds still get the tutorial, a third
    // disaster or the 301st second does not. `first_open_time` must be set by now, since a zero
    // would make the difference the whole clock reading. `play` asks only as it starts, so a
    // relaunch after the limit drops the remaining steps, whatever step was saved.
    const auto active = std::ranges::count_if(game::logic().disaster_records(), &logic::disaster_desc::active);
    return active > most_active_disasters ||
           game::now() - game::common().first_open_time > most_seconds_since_first_open;
}

bool can_pay_first_upgrade()
{
    return game::world().energy >= game::logic().get_price_of_levels(0, game::logic().get_levels_to_buy(0));
}

bool owns_second_disaster()
{
    return game::world().disasters.at(1).active;
}

bool is_second_disaster_for_sale()
{
    // The size is tested first, so that `at(1)` is not reached when there is no second disaster.
    return game::logic().m_disasters.size() > 1 && !owns_second_disaster();
}

bool has_villain()
{
    return game::logic().has_any_villain();
}

void lock_bottom_buttons(bool locked)
{
    // The villains button stays available even when the others are locked, as `teach_hiring`
    // points at it later.
    for (const auto& button : screen().m_bottom_buttons)
        button->available(!locked || button == screen().m_villains_button);
}

} // namespace

ENGINE_COMPONENT(tutorial);

void tutorial::on_created()
{
    instance = self();
    // The emptied object is what `point_at` waits for: one tap on the control both ends the wait
    // and leaves nothing acceptable for a second tap.
    m_filter->m_on_clicked = [this] { m_filter->m_acceptable_object = {}; };
}

routine tutorial::play()
{
    if (game::common().world_index != 0 || !game::common().tutorial)
        co_return;

    // The main screen notes the first opening as it starts.
    co_await until([] { return game::common().first_open_time != 0; });
    if (is_past_the_basics()) {
        game::common().tutorial = false;
        go_to(step::done);
        co_return;
    }

    // Locked before the wait for the screen, so the other buttons are not available in between.
    // `finish` unlocks them.
    lock_bottom_buttons(true);
    debug::log("TUTORIAL");
    analytics::on_tutorial_start();
    co_await until([] { return screen().m_game_initialized; });

    m_filter.set_active(true);
    if (is_at(step::run))
        co_await teach_running();
    // When the second condition fails, the step stays where it is, no later test matches, and
    // `play` runs straight on to `finish`.
    if (is_at(step::upgrade) && can_pay_first_upgrade())
        co_await teach_upgrading();
    if (is_at(step::buy) && is_second_disaster_for_sale())
        co_await teach_buying();
    if (is_at(step::level_hint))
        co_await teach_levels();
    if (is_at(step::manager) && !game::logic().m_villains.empty())
        co_await teach_hiring();
    finish();
    debug::log("TUTORIAL FINISHED");
}

routine tutorial::teach_running()
{
    const engine::node run_button = screen().m_tutorial_run_button;
    hand::instance->show(run_button);
    // The filter's click callback empties the acceptable object after a tap, and reaching 5 energy
    // can take several, so it is set anew each frame. Whoever resumes with 5 energy or more skips
    // the loop.
    while (game::world().energy < energy_to_upgrade) {
        m_filter->m_acceptable_object = run_button;
        m_coach->show_goal(game::world().energy > 0 ? "It makes energy! Tap again each time that it dozes off."
                                                    : "This sleepy fellow is a mollark. Tap it and watch it run!",
                           energy_to_upgrade);
        co_await next_frame();
    }
    // The step moves on before the message, so a save made while it is open already resumes at the
    // next lesson.
    go_to(step::upgrade);
    co_await explain(m_disasters_message);
    game::save();
}

routine tutorial::teach_upgrading()
{
    co_await point_at(screen().m_tutorial_upgrade_button_new, "Amber means you can afford it. Tap to buy a level!");
    go_to(step::buy);
    co_await explain(m_upgrade_message);
    game::save();
}

routine tutorial::teach_buying()
{
    // Ends either with 61 energy in hand or with the disaster already bought, since the player is
    // free to buy it meanwhile. Only the first case still needs the pointing below.
    co_await collect(energy_to_buy, "Keep running and levelling up. Save up for a second mollark!",
                     owns_second_disaster);
    if (!owns_second_disaster())
        co_await point_at(screen().m_tutorial_buy_button, "That will do nicely. Wake your second mollark!");
    go_to(step::level_hint);
    game::save();
}

routine tutorial::teach_levels()
{
    co_await seconds(seconds_before_level_hint);
    co_await explain(m_levelup_hint);
    // Here the step changes only after the hint is confirmed, so a relaunch before that shows it
    // again.
    go_to(step::manager);
    game::save();
}

routine tutorial::teach_hiring()
{
    // `at(0)` relies on `play` having found the villains not empty. A price of 1000 sets a goal of
    // 1100, which leaves 100 after the hire.
    co_await collect(manager_price_margin * game::logic().m_villains.at(0).price,
                     "Level up both mollarks and save up for a villain who does the tapping!", has_villain);
    if (!has_villain()) {
        co_await point_at(screen().m_villains_button->m_button, "Tired finger? Time to meet the villains.");
        // `point_at` gives up at once on a control that is not active, so the managers window gets
        // half a second before the hand turns to a button in it.
        co_await seconds(managers_slide_seconds);
        co_await point_at(screen().m_managers_controller->m_first_manager_button,
                          "Hire this wicked snack. A mollark will chase him for ever!");
    }
    // Not saved here, since `play` goes on to `finish`, which saves.
    go_to(step::done);
    analytics::on_tutorial_complete();
}

routine tutorial::point_at(engine::node control, std::string advice)
{
    // `collect` switches the filter off, so it has to come back on here.
    m_filter.set_active(true);
    m_filter->m_acceptable_object = control;
    hand::instance->show(control);
    m_coach->say(advice);

    // A control that has gone can never be tapped, and the filter would hold the player for good.
    co_await until([this, control] { return !m_filter->m_acceptable_object || !control.is_active(); });
    stop_pointing();
}

routine tutorial::collect(double energy, std::string advice, std::function<bool()> is_done)
{
    m_filter.set_active(false);
    double idle_seconds = 0;
    while (!is_done()) {
        // Energy ends the wait only while the main screen is in view, because that is where the
        // callers point next.
        const bool in_view = disasters_controller::is_main_screen_only();
        if (in_view && game::world().energy >= energy)
            break;

        const bool idle = in_view && !game::logic().has_any_active_and_inprogress();
        // Idle time adds up only while the main screen is in view and nothing runs; any other
        // frame sets it back to 0. At 60 frames a second the hand appears after about 120 idle
        // frames.
        idle_seconds = idle ? idle_seconds + engine::clock::delta_time() : 0;
        if (idle_seconds > idle_seconds_before_nudge)
            hand::instance->show(screen().m_tutorial_run_button);
        else
            hand::instance->hide();

        if (in_view)
            m_coach->show_goal(advice, energy);
        else
            m_coach->hide();
        co_await next_frame();
    }
    stop_pointing();
}

routine tutorial::explain(message lesson)
{
    stop_pointing();
    co_await lesson->show_and_wait();
}

void tutorial::stop_pointing() const
{
    m_filter->m_acceptable_object = {};
    hand::instance->hide();
    m_coach->hide();
}

void tutorial::finish() const
{
    stop_pointing();
    m_filter.set_active(false);
    m_popups_filter.set_active(false);
    lock_bottom_buttons(false);
    // With the flag off, `play` returns at once on the next launch. It has to change before the
    // save below.
    game::common().tutorial = false;
    game::save();
}

void tutorial::stop() const
{
    for (const message& lesson : {m_disasters_message, m_upgrade_message, m_levelup_hint})
        lesson->hide();
    // Set before `finish`, which saves it.
    go_to(step::done);
    finish();
    self().set_active(false);
}

} // namespace mollarks
