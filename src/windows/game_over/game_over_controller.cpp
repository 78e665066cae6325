/*
 * Offers to restart a completed world and carries out the reset once the player agrees. prepare
 * writes the reward and binds the button; a press pauses that binding and passes two callbacks to
 * ask_and_reset_game, which runs the dialog. A yes calls on_reset, closes the other windows and
 * resets the world, and any other outcome calls on_not_reset. Because ask_and_reset_game is
 * static, the question can be asked without this window.
 */
#include "windows/game_over/game_over_controller.h"

#include "common/reactive/binders.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "engine/pending.h"
#include "framework/dialogs/yes_no_dialog.h"
#include "framework/sound/sounder2.h"
#include "framework/text/sprite_in_text.h"

#include <fmt/core.h>

namespace mollarks {

namespace {

// The callbacks are taken by value so that the coroutine owns them while it waits for the dialog.
routine confirm_and_reset(std::function<void()> on_reset, std::function<void()> on_not_reset)
{
    const auto main_screen = disasters_controller::instance;
    engine::pending<yes_no_dialog::result_type> answer;
    co_await main_screen->m_yes_no_dialog->show_and_wait(
        fmt::format("Reset game and get {} Golden Coins. The action resets your progress in this World but remains "
                    "Coins, Permanent Multipliers, upgrades with Super Serum, Energy Coins and Warps. Do you want to "
                    "reset?",
                    game::logic().get_game_over_crystals()),
        answer.callback());

    // A dialog that ends without an answer counts as none, so only an explicit yes resets the
    // game.
    if (answer.value_or(yes_no_dialog::result_type::none) != yes_no_dialog::result_type::yes) {
        on_not_reset();
        co_return;
    }
    on_reset();
    // A sliding window behind the popup would go on showing the finished run.
    main_screen->close_others();
    game::logic().reset_from_settings(/*from_game_over=*/true);
}

} // namespace

ENGINE_COMPONENT(game_over_controller);

void game_over_controller::ask_and_reset_game(std::function<void()> on_reset, std::function<void()> on_not_reset)
{
    execute(confirm_and_reset(std::move(on_reset), std::move(on_not_reset)));
}

void game_over_controller::prepare()
{
    m_final_text.set_text("You reached the maximum XP for all mollarks! You got all money in this World.");
    m_crystal_reward.set_text(sprite_in_text::coin + std::to_string(game::logic().get_game_over_crystals()));

    m_button_subscriptions.cancel();
    button_extensions::on_click(m_reset_button, m_button_subscriptions, [this] { on_reset_button(); });
}

void game_over_controller::on_reset_button()
{
    if (!is_open())
        return;
    // Paused so that a second press cannot ask again while the dialog is waiting. Only the
    // not-reset callback starts the binding again, since a reset dismisses the window.
    m_button_subscriptions.pause();
    sounder2::instance->play_button_click();
    // Both callbacks use this window but run only after the dialog's answer, hence the while_alive
    // around each.
    ask_and_reset_game(while_alive([this] { dismiss(); }), while_alive([this] { m_button_subscriptions.start(); }));
}

} // namespace mollarks
