/*
 * Tests what must hold whatever moves came before, and throws when something does not. Two of the
 * checks only look, one at the log and one at the live and stored records. The third plays on: it
 * steers the game through `hands` back to the main screen, then tries whether the simulation, the
 * sound, saving and taps still work, so it changes the state of the game as it goes.
 */
#include "playtest/monkey/checks.h"

#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "engine/log.h"
#include "framework/sound/sounder2.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace playtest::monkey::checks {
namespace {

using namespace mollarks;

// Enough for a long queue of reward popups, or for the whole tutorial.
constexpr int most_steps_back = 400;

void check_balance(std::string_view name, auto amount)
{
    // NaN compares false with 0, so it takes `isfinite` to catch it.
    if (!std::isfinite(amount) || amount < 0)
        throw std::runtime_error(fmt::format("{} is {}", name, amount));
}

void check_balances(const save_data& record)
{
    const common_save_data& common = record.common;
    check_balance("crystals", common.crystals);
    check_balance("power_crystals", common.power_crystals);
    check_balance("reality_crystals", common.reality_crystals);
    check_balance("quick_warps_available", common.quick_warps_available);
    // The least stands for all three: if it is not negative, none is.
    check_balance("a stock of time warps",
                  std::min({common.time_warps_1d, common.time_warps_7d, common.time_warps_14d}));
    check_balance("an allowance of ads", std::min(common.after_offline_ads_available, common.reset_ads_available));

    for (const world_save_data& world : record.worlds.worlds) {
        check_balance("energy", world.energy);
        check_balance("lifetime_atoms", world.lifetime_atoms);
        check_balance("dark_energy", world.dark_energy);
        check_balance("black_hole_energy", world.black_hole_energy);
        check_balance("pending_offline_energy", world.pending_offline_energy);
        check_balance("an allowance of boosts",
                      std::min(world.profit_multipliers_available, world.speed_multipliers_available));
    }
}

bool is_main_screen_in_reach()
{
    const auto is_menu_button = [](const target& each) { return each.item.name() == "m_menu_button"; };
    return disasters_controller::is_main_screen_only() && std::ranges::any_of(targets_in_reach(), is_menu_button);
}

bool is_ticking(hands& player)
{
    // Cleared first, so that only a tick during the next command can set it again. The instance is
    // tested anew after the frame, which may have taken the controller away.
    disasters_controller::instance->m_ticked = false;
    player.command("frames 1");
    return disasters_controller::instance && disasters_controller::instance->m_ticked;
}

bool is_muted()
{
    const sounder2& sounds = *sounder2::instance;
    return game::system().sounds.data() && sounds.volume_of(sounds.m_button_click) == 0;
}

bool answers_a_tap(hands& player)
{
    // The tap has to change the setting: a button that is in its place but does not react leaves
    // it as it was.
    const auto amount_before = game::world().upgrade_type;
    player.command("tap m_upgrade_type_button");
    return game::world().upgrade_type != amount_before;
}

// Empty when all is well.
std::string_view what_is_amiss(hands& player)
{
    if (!is_ticking(player))
        return "the simulation stands still";
    if (is_muted())
        return "the sound stays muted";
    if (!application::instance().saving_allowed)
        return "saving stays forbidden";
    // Asked again because `is_ticking` has run a frame since the caller looked, and a window may
    // have opened in it.
    if (is_main_screen_in_reach() && answers_a_tap(player))
        return {};
    return "the main screen takes no taps";
}

} // namespace

void no_problem_was_logged()
{
    if (const auto problems = engine::log::take_problems(); !problems.empty())
        throw std::runtime_error(problems.front());
}

void records_are_sound(const driver& game)
{
    check_balances(game::record());
    if (const std::string stored = game.stored().value_or(""); !stored.empty())
        check_balances(save_data_json_serializer::deserialize(stored));
}

void player_can_get_back_to_playing(const driver& game, hands& player)
{
    // Ends an absence or an outage that earlier moves may have left behind.
    player.command("focus");
    player.command("network on");

    std::string_view amiss;
    for (int step = 0; step < most_steps_back; ++step) {
        if (game.has_ended())
            return;
        if (is_main_screen_in_reach()) {
            // `amiss` is rewritten at each step, so what is thrown in the end is the trouble at
            // the last one. Trouble that clears up before the steps run out is no failure.
            amiss = what_is_amiss(player);
            if (amiss.empty())
                return;
            player.command("wait 0.3");
        } else {
            amiss = "there is no way back to the main screen";
            player.head_for_main_screen();
        }
    }
    throw std::runtime_error(std::string(amiss));
}

} // namespace playtest::monkey::checks
