#pragma once

#include "common/reactive/binders.h"
#include "engine/ui.h"

namespace mollarks {

// A button with one face for on and one for off.
class toggle_button_controller : public engine::component {
public:
    using component::component;

    void subscribe(subscriptions& group, std::function<void()> action) const;
    void set_state(bool enabled) const;

private:
    const engine::node m_enabled_object = self().find("m_enabled_object");
    const engine::node m_disabled_object = self().find("m_disabled_object");
};

} // namespace mollarks
