#pragma once

#include "engine/ui.h"

namespace mollarks {

// Shows a setting as on or off.
class switch_ui_view : public engine::component {
public:
    using component::component;

    void enable(bool on) const;

private:
    const engine::node m_on_holder = child("m_on_holder");
    const engine::node m_off_holder = child("m_off_holder");
};

} // namespace mollarks
