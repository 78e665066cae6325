#pragma once

#include "framework/popups/dismissible_window.h"

namespace mollarks {

// Asks whether the local record is really to replace the cloud copy.
class choose_local_data_popup : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

    routine show_and_wait(std::function<void()> on_use_local);

private:
    void prepare() override;

    const engine::button m_use_button = child("m_use_button");
    std::function<void()> m_on_use_local;
};

} // namespace mollarks
