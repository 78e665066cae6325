#pragma once

#include "engine/ui.h"

namespace mollarks {

// Covers the screen and swallows every tap while a call is under way.
class fence_controller : public engine::component {
public:
    using component::component;

    void show(std::string_view text) const { m_message.set_text(text); }
    void destroy() const { self().destroy(); }

private:
    const engine::label m_message = child("m_message");
};

} // namespace mollarks
