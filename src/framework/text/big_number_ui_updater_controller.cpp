/*
 * Reads a figure from the game's world at each refresh and hands it to a text controller on the
 * same node. `m_type` chooses the figure and its icon, and `m_add_icon` says whether the icon is
 * shown.
 */
#include "core/game.h"
#include "core/simulation/logic.h"
#include "framework/text/live_text.h"
#include "framework/text/number_line_ui_controller.h"
#include "framework/text/number_with_name_ui_controller.h"
#include "framework/text/sprite_in_text.h"

#include <cmath>

namespace mollarks {
namespace {

// Keeps the `NumberLine` or `NumberWithName` that it sits on at "energy", "mutagen" or "atoms", as its `m_type` says.
class big_number_ui_updater_controller : public live_text {
public:
    using live_text::live_text;

private:
    void refresh() const override
    {
        // Mutagen is derived: with a multiplier of 2, dark energy of 3 shows as 6. Atoms are
        // rounded down, so 7.9 becomes 7, and an unknown type gives 0. Neither of these two has an
        // icon.
        if (m_type == "energy")
            show(game::world().energy, sprite_in_text::energy);
        else if (m_type == "mutagen")
            show(game::world().dark_energy * logic::s_dark_energy_mult, sprite_in_text::mutagen);
        else
            show(m_type == "atoms" ? std::floor(game::world().atoms) : 0, {});
    }

    void show(double number, const std::string& icon) const
    {
        const std::string shown_icon = m_add_icon ? icon : "";
        // The line takes precedence if the node has both controllers; with neither, nothing is
        // shown.
        if (const auto* line = m_number_line_ui_controller.get())
            line->set_big_number(number, shown_icon);
        else if (const auto* named = m_number_with_name_ui_controller.get())
            named->set_big_number(number, shown_icon);
    }

    const engine::ref<number_line_ui_controller> m_number_line_ui_controller = self();
    const engine::ref<number_with_name_ui_controller> m_number_with_name_ui_controller = self();
    const std::string m_type = self().string("m_type");
    const bool m_add_icon = self().flag("m_add_icon");
};

ENGINE_COMPONENT(big_number_ui_updater_controller);

} // namespace
} // namespace mollarks
