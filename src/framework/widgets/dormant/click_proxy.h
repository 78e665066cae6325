#pragma once

#include "framework/popups/tap_target.h"

namespace sorvandine2 {

// Hands the taps on its area to whoever listens.
class click_proxy : public mollarks::tap_target {
public:
    using tap_target::tap_target;

    void on_click(std::function<void()> handler) const { listen(std::move(handler)); }
};

} // namespace sorvandine2
