#pragma once

#include "framework/popups/dismissible_window.h"

namespace mollarks {

class disasters_controller;

// Explains a kind of crystal, and leads to where it is made and to where it is spent.
class crystal_info_window : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

private:
    virtual routine show_converter(disasters_controller& screen) const = 0;

    void prepare() override;

    const engine::button m_create_button = child("m_create_button");
    const engine::button m_upgrades_button = child("m_upgrades_button");
};

} // namespace mollarks
