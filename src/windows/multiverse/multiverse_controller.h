#pragma once

#include "core/main_screen/sliding_window.h"

#include <array>

namespace mollarks {

class crystal_converter;
class tab_button_controller;
class worlds_tab;

// The sliding window with the other worlds and the two converters.
class multiverse_controller : public sliding_window {
public:
    // No tab answers to `tab_events`; choosing it leaves the tabs as they are.
    enum class tab_name { tab_worlds, tab_crypto_coins, tab_super_serum, tab_events };

    using sliding_window::sliding_window;

    routine show() override { return show(tab_name::tab_worlds, {}); }
    routine hide() override { return hide({}); }
    routine show(tab_name tab, std::function<void()> on_closed);
    routine hide(std::function<void()> on_closed);

private:
    void select_tab(tab_name tab);

    const std::array<engine::ref<tab_button_controller>, 3> m_tab_buttons{
        child("m_worlds_tab_button"), child("m_crypto_coins_tab_button"), child("m_super_serum_tab_button")};
    const engine::ref<worlds_tab> m_worlds_tab = child("m_worlds_tab");
    const engine::ref<crystal_converter> m_crypto_coins_tab = child("m_crypto_coins_tab");
    const engine::ref<crystal_converter> m_super_serum_tab = child("m_super_serum_tab");
};

} // namespace mollarks
