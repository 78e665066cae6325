#pragma once

#include "engine/ui.h"

namespace mollarks {

// A pointing hand that is placed in its parent's units.
class world_space_hand : public engine::component {
public:
    using component::component;

    static inline engine::ref<world_space_hand> instance;

    void show(engine::vector2 position) const;
    void hide() const { self().set_active(false); }

private:
    void on_created() override;
};

} // namespace mollarks
