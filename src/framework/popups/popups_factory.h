/*
 * The component publishes itself in a static reference on creation. `scoped_fence` reads it to
 * make its own fence, so the component must exist first.
 */
#pragma once

#include "framework/popups/fence_controller.h"

namespace mollarks {

// Makes the input fences, above every popup.
class popups_factory : public engine::component {
public:
    using component::component;

    static inline engine::ref<popups_factory> instance;

    engine::ref<fence_controller> create_fence_controller() const;

private:
    void on_created() override { instance = self(); }

    const engine::node m_screen_space_popups_holder = child("m_screen_space_popups_holder");
};

} // namespace mollarks
