/*
 * Finds popup templates among the holder's children and clones them into one of two layers.
 */
#include "framework/popups/controllers_holder.h"

namespace mollarks {

engine::node controllers_holder::duplicate(const engine::prefab& pattern, layer where) const
{
    return pattern.clone(where == layer::layer_1 ? m_layer_1 : m_layer_0);
}

engine::prefab controllers_holder::template_of(std::string_view class_name) const
{
    // A class named foo is looked up as the child "m_foo"; the first match wins.
    const std::string name = "m_" + std::string(class_name);
    for (const engine::node& pattern : self().children()) {
        if (pattern.name() == name)
            return pattern;
    }
    return {};
}

} // namespace mollarks
