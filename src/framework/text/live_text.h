#pragma once

#include "engine/ui.h"
#include "framework/widgets/refresh_timer.h"

namespace mollarks {

// The base of the texts that follow a value of the save record by themselves.
class live_text : public engine::component {
public:
    using component::component;

protected:
    virtual void refresh() const = 0;

private:
    void on_enabled() override { refresh(); }

    void on_update() override
    {
        if (timer.is_due())
            refresh();
    }

    static constexpr float m_update_pause = 0.01f;
    refresh_timer timer{m_update_pause};
};

} // namespace mollarks
