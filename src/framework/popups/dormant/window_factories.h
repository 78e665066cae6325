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

// The same for the folder of mini-games alone.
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

// Holds the templates that any scene may clone.
class prefabs : public engine::component {
public:
    using component::component;

    const engine::prefab m_loading_indicator = child("m_loading_indicator");
};

} // namespace mollarks
