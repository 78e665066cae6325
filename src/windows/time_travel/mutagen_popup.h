#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

class number_line_ui_controller;

// A popup of the time travel that shows an amount of dark energy.
class mutagen_popup : public window_controller {
public:
    using window_controller::window_controller;

protected:
    void show_amount(double dark_energy) const;

private:
    const engine::ref<number_line_ui_controller> m_dark_energy_result2 = child("m_dark_energy_result2");
};

} // namespace mollarks
