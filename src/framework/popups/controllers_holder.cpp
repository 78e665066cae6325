#include "framework/popups/controllers_holder.h"

namespace mollarks {

engine::node controllers_holder::duplicate(const engine::prefab& pattern, layer where) const
{
    return pattern.clone(where == layer::layer_1 ? m_layer_1 : m_layer_0);
}

engine::prefab controllers_holder::template_of(std::type_index type) const
{
    for (const auto& [held, pattern] : m_templates) {
        if (held == type)
            return pattern;
    }
    return {};
}

} // namespace mollarks
