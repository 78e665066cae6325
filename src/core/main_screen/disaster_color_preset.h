/*
 * Holds seven colours read from one scene node and lays each over a widget's present colour. Two
 * switches per colour decide whether the red, green and blue, or the alpha, come from the preset;
 * both start on, so a fresh preset replaces the widget's colour whole.
 */
#pragma once

#include "engine/node.h"

namespace mollarks {

// The colours of a row: one set for each world and one for each kind of crystal upgrade.
struct disaster_color_preset {
    struct preset {
        explicit preset(engine::color value)
            : m_color_r(value.r), m_color_g(value.g), m_color_b(value.b), m_color_a(value.a)
        {}

        engine::color get_modified_color(engine::color own) const
        {
            // Carries over the alpha of `own`, so that the two switches work independently. With
            // only the alpha switch on, opaque white and a preset alpha of 0.5 give white at 0.5.
            if (m_override_color)
                own = {m_color_r, m_color_g, m_color_b, own.a};
            if (m_override_alpha)
                own.a = m_color_a;
            return own;
        }

        float m_color_r, m_color_g, m_color_b, m_color_a;
        bool m_override_color = true;
        bool m_override_alpha = true;
    };

    // From a `ColorPreset` of the scene.
    explicit disaster_color_preset(const engine::node& asset)
        : m_level_progress_fill{asset.colour("m_level_progress_fill")},
          m_level_progress_back{asset.colour("m_level_progress_back")},
          m_level_up_button{asset.colour("m_level_up_button")},
          m_progress_back{asset.colour("m_progress_back")},
          m_progress_fill{asset.colour("m_progress_fill")},
          m_background_panel{asset.colour("m_background_panel")},
          m_bottom_panel_buttons{asset.colour("m_bottom_panel_buttons")}
    {}

    preset m_level_progress_fill;
    preset m_level_progress_back;
    preset m_level_up_button;
    preset m_progress_back;
    preset m_progress_fill;
    preset m_background_panel;
    preset m_bottom_panel_buttons;
};

} // namespace mollarks
