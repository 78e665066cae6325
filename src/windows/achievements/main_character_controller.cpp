/*
 * Works out the player's rank and shows it in a popup that leads on to the menu.
 */
#include "windows/achievements/main_character_controller.h"

#include "common/localization/localization.h"
#include "core/main_screen/disasters_controller.h"
#include "windows/achievements/milestone_progress.h"
#include "windows/menu/menu_controller.h"

namespace mollarks {

namespace {

constexpr int milestones_per_rank = 10;

} // namespace

ENGINE_COMPONENT(main_character_controller);

int main_character_controller::get_rank()
{
    // Integer division drops the remainder: 37 reached milestones and goals give rank 3, and fewer
    // than 10 give rank 0.
    return milestone_progress::reached() / milestones_per_rank;
}

routine main_character_controller::show()
{
    if (is_open())
        co_return;

    m_desc.set_text(localization::localize("MAIN_CHARACTER_DESC"));
    m_rank.set_text(std::to_string(get_rank()));
    co_await appear();

    // Bound after appear(), so neither handler is attached before the window is open.
    bind_close([this] { execute(hide()); });
    bind_with_click(m_settings_button, [this] {
        execute(disasters_controller::instance->m_menu_controller->show());
        execute(hide());
    });
}

} // namespace mollarks
