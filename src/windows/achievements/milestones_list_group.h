/*
 * Hands out the tiles of one row and counts them, so that the list knows when to start another.
 */
#pragma once

#include "engine/ui.h"

namespace mollarks {

class milestones_list_item;

// One row of tiles in the list popup.
class milestones_list_group : public engine::component {
public:
    using component::component;

    // The popup's fill() also paces its frames by this number.
    static constexpr int max_items_in_row = 4;

    bool is_full() const { return m_num_added == max_items_in_row; }

    engine::ref<milestones_list_item> add_item()
    {
        ++m_num_added;
        return m_item.clone();
    }

private:
    const engine::prefab m_item = child("m_item");
    int m_num_added = 0;
};

} // namespace mollarks
