#pragma once

#include "engine/ui.h"

namespace mollarks {

// Makes windows under itself from the template resources of three folders, each named after its class.
class windows : public engine::component {
public:
    enum class layout { games, screens, popups };

    using component::component;

    static inline engine::ref<windows> instance;

    template <class T>
    engine::ref<T> load(layout folder, bool active) const
    {
        engine::ref<T> made = engine::instantiate(path_of(folder, engine::component_name<T>()), self());
        made.set_active(active);
        return made;
    }

    template <class T>
    engine::ref<T> create(layout folder, bool active) const
    {
        return load<T>(folder, active);
    }

    static std::string path_of(layout folder, std::string_view class_name);

private:
    void on_created() override { instance = self(); }
};

} // namespace mollarks
