/*
 * Keeps the loading screen alive while the game scene replaces the one it came with, until hide()
 * removes it.
 */
#include "core/boot/loading_screen.h"

#include "engine/scenes.h"
#include "framework/log/debug.h"
#include "framework/widgets/waiting_indicator_controller.h"

namespace mollarks {

ENGINE_COMPONENT(loading_screen);

void loading_screen::on_created()
{
    instance = self();
    waiting_indicator_controller::spin(child("m_rotating_element"));
    self().keep_across_scenes();
}

routine loading_screen::load_game()
{
    return engine::scenes::load("game");
}

void loading_screen::hide()
{
    if (instance) {
        // Clears instance before the destruction, so a second hide() does nothing.
        std::exchange(instance, {}).destroy();
        debug::log("loading_screen HIDDEN");
    }
}

} // namespace mollarks
