#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

// Asks a new player to accept the privacy policy and the terms of use.
class accept_privacy_and_terms_controller : public window_controller {
public:
    using window_controller::window_controller;

    routine show_and_wait();
    static void follow_link();

private:
    const engine::button m_accept_button = child("m_accept_button");
    const engine::button m_link_button = child("m_link_button");
};

} // namespace mollarks
