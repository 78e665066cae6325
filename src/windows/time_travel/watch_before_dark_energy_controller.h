#pragma once

#include "windows/time_travel/mutagen_popup.h"

namespace mollarks {

// Offers more dark energy from a time travel for watching an ad.
class watch_before_dark_energy_controller : public mutagen_popup {
public:
    using mutagen_popup::mutagen_popup;

    // Ends once the popup is shown. It closes itself and reports whether the player wants the ad.
    routine show(double energy, std::function<void(bool)> on_result);

private:
    void on_enabled() override { on_update(); }
    void on_update() override;

    const engine::button m_watch_button = child("m_watch_button");
    const engine::button m_skip_button = child("m_skip_button");
    const engine::label m_available_ads = child("m_available_ads");
};

} // namespace mollarks
