#pragma once

#include "framework/popups/dormant/windows.h"

namespace mollarks {

// Makes mini-games under itself from the template resources of their folder, each named after its class.
class games : public engine::component {
public:
    using component::component;

    static inline engine::ref<games> instance;

    template <class T>
    engine::ref<T> load() const
    {
        return engine::instantiate(windows::path_of(windows::layout::games, engine::component_name<T>()), self());
    }

    template <class T>
    engine::ref<T> create() const
    {
        return load<T>();
    }

private:
    void on_created() override { instance = self(); }
};

} // namespace mollarks
