#pragma once

#include "engine/ui.h"

namespace mollarks {

// The toast that announces a milestone. It leaves by itself, or at a press.
class energy_level_notification : public engine::component {
public:
    using component::component;

    // Replaces the message that is showing, without giving the toast more time.
    void show(const std::string& message);

protected:
    void on_created() override { m_holder.set_active(false); }
    void on_pointer_down(const engine::pointer_event&) override { m_holder.set_active(false); }

    const engine::label m_message = child("m_message");
    const engine::node m_holder = child("m_holder");

private:
    routine hide_impl();
};

} // namespace mollarks
