/*
 * Turns a press on an info button into a dialog with a title and a text. The number stored on the
 * button picks the pair at the moment of the press, so the dark energy text carries the
 * effectiveness of that moment.
 */
#include "windows/info/info_button_controller.h"

#include "common/reactive/binders.h"
#include "core/game.h"
#include "core/main_screen/disasters_controller.h"
#include "core/simulation/logic.h"
#include "core/simulation/saturating.h"
#include "framework/dialogs/common_info_controller.h"

#include <fmt/core.h>

namespace mollarks {

namespace {

struct explanation {
    std::string title;
    std::string text;
};

std::string dark_energy_text()
{
    return fmt::format("Time travel reverses the expansion of the Universe, releasing Dark Energy which gives more "
                       "power to all disasters. Speed increases at least on {}% per Dark Energy unit. You can use Time "
                       "Stone for going back in time.",
                       saturating::to_int(game::logic().get_accumulated_dark_energy_effectiveness()));
}

explanation explain(info_button_controller::window_message subject)
{
    using enum info_button_controller::window_message;
    // The number follows the order of the enum: 2 is dark_energy, the one case whose text is
    // worked out rather than fixed.
    switch (subject) {
    case managers: return {"Villains", "Villains Description!"};
    case upgrades: return {"Upgrades", "Upgrades Description!"};
    case dark_energy: return {"Dark Energy", dark_energy_text()};
    case equivalent: return {"Equivalent", "Equivalent Description!"};
    }
    // Reached by a number outside 0 to 3, since on_started() casts without a check. Title and text
    // are then both empty.
    return {};
}

} // namespace

ENGINE_COMPONENT(info_button_controller);

void info_button_controller::on_started()
{
    button_extensions::listen(self(), [button = self()] {
        const auto [title, text] = explain(static_cast<window_message>(button.number("m_window_message")));
        execute(disasters_controller::instance->m_common_info_controller->show(title, text));
    });
}

} // namespace mollarks
