/*
 * Holds the data of a tile and the parts that show it, with selection kept apart from the contents
 * so that it can change without repainting the rest.
 */
#pragma once

#include "engine/ui.h"

namespace mollarks {

// The tile of one milestone or group goal in the list popup.
class milestones_list_item : public engine::component {
public:
    // Owns its strings, so the popup can build the list first and paint it frames later.
    struct contents {
        std::string icon;
        int level = 0;
        std::string description;
        bool show_mind_crystal = false;
        bool show_power_crystal = false;
    };

    using component::component;

    void show(const contents& shown, bool reached) const;
    void select(bool selected) const { m_selected.set_active(selected); }

    // Public because the popup binds the click.
    const engine::button m_button = child("m_button");

private:
    const engine::image m_icon = child("m_icon");
    const engine::label m_level = child("m_level");
    const engine::node m_selected = child("m_selected");
    const engine::node m_mind_crystal = child("m_mind_crystal");
    const engine::node m_power_crystal = child("m_power_crystal");
    const engine::node m_canvas_group = child("m_canvas_group");
};

} // namespace mollarks
