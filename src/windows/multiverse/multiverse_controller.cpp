/*
 * Opens the window on a chosen tab and runs a callback once it has closed. show() drops the old
 * subscriptions before it fills the three tabs, which share one group, and selects a tab before
 * the window appears.
 */
#include "windows/multiverse/multiverse_controller.h"

#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "framework/widgets/tab_button_controller.h"
#include "windows/converters/crystal_converter.h"
#include "windows/multiverse/worlds_tab.h"

namespace mollarks {

ENGINE_COMPONENT(multiverse_controller);

routine multiverse_controller::show(tab_name tab, std::function<void()> on_closed)
{
    m_subscriptions.cancel();
    game::logic().m_changes_notifier.visited("universes");
    bind_close_with_click([this, on_closed] { execute(hide(on_closed)); });

    m_worlds_tab->fill(m_subscriptions);
    m_crypto_coins_tab->fill(m_subscriptions);
    m_super_serum_tab->fill(m_subscriptions);
    select_tab(tab);
    co_await appear();
}

routine multiverse_controller::hide(std::function<void()> on_closed)
{
    disasters_controller::instance->on_sliding_window_self_closed();
    co_await close();
    // The callback runs a frame after the closing is done. It may be empty, as it is when hide()
    // is called without arguments.
    co_await next_frame();
    if (on_closed)
        on_closed();
}

void multiverse_controller::select_tab(tab_name tab)
{
    for (const auto& button : m_tab_buttons)
        button->subscribe(m_subscriptions);
    // A tab's number is its place in the array: tab_super_serum is 2 and selects the third button,
    // while 3 fails the size test.
    if (const auto index = static_cast<std::size_t>(tab); index < m_tab_buttons.size())
        m_tab_buttons[index]->select();
}

} // namespace mollarks
