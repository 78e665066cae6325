#pragma once

#include "engine/ui.h"

namespace mollarks {

// An `InfoButton`: it opens the explanation that its `m_window_message` names.
class info_button_controller : public engine::component {
public:
    using component::component;

    enum class window_message { managers, upgrades, dark_energy, equivalent };

private:
    void on_started() override;
};

} // namespace mollarks
