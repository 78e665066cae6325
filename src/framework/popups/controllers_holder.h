#pragma once

#include "framework/popups/base_controller.h"

#include <typeindex>

namespace mollarks {

// Makes popups from its templates on demand, and keeps the shared ones.
class controllers_holder : public engine::component {
public:
    enum class layer { layer_0, layer_1 };

    using component::component;

    // The one popup of that type, in front of its siblings.
    template <class T>
    engine::ref<T> unique(layer where = layer::layer_0)
    {
        for (const engine::ref<T> popup : m_unique_popups) {
            if (popup.get()) {
                popup.bring_to_front();
                return popup;
            }
        }
        return m_unique_popups.emplace_back(create_new<T>(where));
    }

    template <class T>
    engine::ref<T> create(layer where = layer::layer_0)
    {
        return unique<T>(where);
    }

    // A popup that the caller destroys; empty when no template holds a T.
    template <class T>
    engine::ref<T> create_new(layer where = layer::layer_0)
    {
        return duplicate(template_of(typeid(T)), where);
    }

    engine::node duplicate(const engine::prefab& pattern, layer where) const;

protected:
    template <class T>
    void add_template(std::string_view name)
    {
        m_templates.emplace_back(typeid(T), child(name));
    }

private:
    engine::prefab template_of(std::type_index type) const;

    std::vector<std::pair<std::type_index, engine::prefab>> m_templates;
    std::vector<engine::node> m_unique_popups;
    const engine::node m_layer_0 = child("m_layer_0");
    const engine::node m_layer_1 = child("m_layer_1");
};

} // namespace mollarks
