/*
 * Paints a tile from its contents and dims it if not yet reached.
 */
#include "windows/achievements/milestones_list_item.h"

namespace mollarks {

namespace {

constexpr float unreached_alpha = 0.25f;

} // namespace

ENGINE_COMPONENT(milestones_list_item);

void milestones_list_item::show(const contents& shown, bool reached) const
{
    m_icon.set_sprite(shown.icon);
    m_level.set_text(std::to_string(shown.level));
    // Full opacity for a reached tile, a quarter for one still to come.
    m_canvas_group.set_alpha(reached ? 1 : unreached_alpha);
    m_mind_crystal.set_active(shown.show_mind_crystal);
    m_power_crystal.set_active(shown.show_power_crystal);
}

} // namespace mollarks
