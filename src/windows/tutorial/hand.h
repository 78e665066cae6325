#pragma once

#include "engine/ui.h"

namespace mollarks {

// The tutorial's pointing hand. Its position is that of the fingertip.
class hand : public engine::component {
public:
    using component::component;

    static inline engine::ref<hand> instance;

    // In window pixels.
    void show(engine::vector2 position);

    // Stays on the target's centre while that slides, scrolls or is laid out anew.
    void show(const engine::node& target);

    void hide();

private:
    void on_created() override;
    void on_after_update() override;

    const engine::node m_canvas_group = child("m_canvas_group");
    engine::node m_target;
};

} // namespace mollarks
