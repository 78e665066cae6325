/*
 * Small helpers for pointers, layouts and animation clips, and a list that holds each node once
 * and destroys them together.
 */
#include "common/helpers.h"

#include <algorithm>
#include <utility>

namespace helpers {

bool is_invalid_ui_pointer(const engine::pointer_event& event_data)
{
    return event_data.pointer_id > 0;
}

void refreshlayout_groups_immediate_and_recursive(const engine::node& root)
{
    root.settle_layout();
}

float get_animation_clip_length(const engine::animator& animator, std::string_view name)
{
    const float length = animator.clip_length(name);
    // A length of zero or less is reported as -1.
    return length > 0 ? length : -1;
}

void game_object_list::add(const engine::node& obj)
{
    if (std::ranges::find(m_items, obj) == m_items.end())
        m_items.push_back(obj);
}

void game_object_list::delete_objects_and_clear()
{
    // The list is emptied before the first node is destroyed, so the loop runs over its own copy.
    for (const engine::node& item : std::exchange(m_items, {}))
        item.destroy();
}

} // namespace helpers
