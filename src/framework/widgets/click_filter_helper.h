#pragma once

#include "engine/ui.h"

namespace mollarks {

// A `Blocker` over the whole screen that lets clicks through to one object only.
class click_filter_helper : public engine::component {
public:
    using component::component;

    engine::node m_acceptable_object;
    std::function<void()> m_on_clicked;

    // Without filtering, a click anywhere goes to the acceptable object.
    bool m_do_filtering = true;

private:
    void on_pointer_click(const engine::pointer_event& event) override;
};

} // namespace mollarks
