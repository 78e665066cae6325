/*
 * Declares the popups that hold a converter.
 */
#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

class crystal_converter;

// A popup around the controls of a converter.
class converter_popup : public window_controller {
public:
    using window_controller::window_controller;

    // Finishes once the popup has appeared and does not wait for it to be closed.
    routine show();
    routine hide() { return close(); }

private:
    // Binds its buttons into this popup's subscriptions, so the next show cancels them too.
    const engine::ref<crystal_converter> m_converter = child("m_converter");
};

class energy_concentrator_controller : public converter_popup {
public:
    using converter_popup::converter_popup;
};

class reality_crystals_creator_controller : public converter_popup {
public:
    using converter_popup::converter_popup;
};

} // namespace mollarks
