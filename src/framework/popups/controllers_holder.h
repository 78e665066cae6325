#pragma once

#include "framework/popups/base_controller.h"

namespace mollarks {

// Makes popups on demand, and keeps the shared ones. The `Template` of a class x is its item `m_x`.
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
        return duplicate(template_of(engine::component_name<T>()), where);
    }

    engine::node duplicate(const engine::prefab& pattern, layer where) const;

private:
    engine::prefab template_of(std::string_view class_name) const;

    std::vector<engine::node> m_unique_popups;
    const engine::node m_layer_0 = child("m_layer_0");
    const engine::node m_layer_1 = child("m_layer_1");
};

} // namespace mollarks
