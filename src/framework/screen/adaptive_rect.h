#pragma once

#include "engine/ui.h"

namespace mollarks {

// Keeps its item inside the display's safe area.
class adaptive_rect : public engine::component {
public:
    using component::component;

    void ApplySafeArea(engine::rect area) const;

    bool m_adaptive_width = true;
    bool m_adaptive_height = true;

private:
    void on_created() override;
    void on_started() override;
    void on_update() override;
    void log_and_apply(engine::rect area) const;
};

} // namespace mollarks
