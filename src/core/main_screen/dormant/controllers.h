/*
 * Looks up the managers, upgrades, dark energy and menu nodes by name under this component's
 * parent node, once, while the object is being constructed.
 */
#pragma once

#include "framework/popups/base_controller.h"

namespace mollarks {

// Gathers the game scene's main objects in one place.
class controllers : public base_controller {
public:
    using base_controller::base_controller;

    // Must stay the first member, because the finds below start from it and members are
    // initialised in order of declaration.
    const engine::node m_disasters_controller = self().parent();
    const engine::node m_managers_controller = m_disasters_controller.find("m_managers_controller");
    const engine::node m_upgrades_controller = m_disasters_controller.find("m_upgrades_controller");
    const engine::node m_dark_energy_controller = m_disasters_controller.find("m_dark_energy_controller");
    const engine::node m_menu_controller = m_disasters_controller.find("m_menu_controller");
};

} // namespace mollarks
