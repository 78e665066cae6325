#pragma once

#include "services/account/notice_window.h"

namespace mollarks {

// Ends a run whose stored record has been replaced or wiped. It never closes: OK quits the game.
class restart_app_required_popup : public notice_window {
public:
    using notice_window::notice_window;

private:
    void on_ok() override;
};

} // namespace mollarks
