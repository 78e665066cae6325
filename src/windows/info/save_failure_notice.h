#pragma once

#include "windows/info/energy_level_notification.h"

namespace mollarks {

// The toast that tells the player, once in each run of failed saves, that their progress is not being kept, and why.
// It goes as soon as a save succeeds.
class save_failure_notice : public energy_level_notification {
public:
    using energy_level_notification::energy_level_notification;

private:
    void on_update() override;
};

} // namespace mollarks
