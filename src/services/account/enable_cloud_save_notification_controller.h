#pragma once

#include "engine/ui.h"

namespace mollarks {

// The badge that invites a signed-in player to switch cloud save on.
class enable_cloud_save_notification_controller : public engine::component {
public:
    using component::component;

private:
    void on_started() override { on_update(); }
    void on_update() override;

    const engine::node m_notification = child("m_notification");
};

} // namespace mollarks
