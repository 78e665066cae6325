#pragma once

#include "engine/ui.h"

namespace mollarks {

// Makes screens under itself from its own `Template`s, each named after its class.
class screens : public engine::component {
public:
    using component::component;

    static inline engine::ref<screens> instance;

    template <class T>
    engine::ref<T> create(bool active) const
    {
        engine::ref<T> made = engine::prefab(self().find(engine::component_name<T>())).clone(self());
        made.set_active(active);
        return made;
    }

private:
    void on_created() override { instance = self(); }
};

} // namespace mollarks
