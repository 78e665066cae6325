#pragma once

#include "common/reactive/stream.h"
#include "engine/ui.h"

namespace mollarks {

// A tab that only changes its look: a click plays "activated" on it and "deactivated" on the tabs beside it.
class tab_switch_button : public engine::component {
public:
    using component::component;

    empty_stream m_on_activate;

private:
    void on_started() override;
    void play(bool active) const { m_animator.play(active ? "activated" : "deactivated"); }

    const engine::button m_button = self();
    const engine::animator m_animator = child("m_animator");
    const bool m_active = self().flag("m_active");
};

} // namespace mollarks
