/*
 * Supplies only the converter to open; the buttons and their handlers come from
 * crystal_info_window.
 */
#pragma once

#include "windows/info/dormant/crystal_info_window.h"

namespace mollarks {

// Explains Energy Coins.
class power_crystal_info_controller : public crystal_info_window {
public:
    using crystal_info_window::crystal_info_window;

private:
    routine show_converter(disasters_controller& screen) const override;
};

} // namespace mollarks
