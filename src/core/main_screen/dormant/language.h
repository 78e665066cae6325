#pragma once

#include "framework/popups/dormant/popup_controller.h"

namespace mollarks {

// Lets the player choose between the two languages.
class language : public popup_controller {
public:
    using popup_controller::popup_controller;

private:
    void subscribe() override;

    const engine::button m_russian = child("m_russian");
    const engine::button m_english = child("m_english");
};

} // namespace mollarks
