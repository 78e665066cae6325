/*
 * Keeps a row template and the list of rows cloned from it. A refill deletes the old rows first,
 * so they do not pile up.
 */
#pragma once

#include "common/helpers.h"
#include "engine/ui.h"

namespace mollarks {

// The running totals of the current world.
class statistics_tab : public engine::component {
public:
    using component::component;

    void fill();

private:
    void push(std::string_view icon, std::string_view title, std::function<std::string()> get_data_callback);

    const engine::prefab m_statistics_item_template = child("m_statistics_item_template");
    helpers::game_object_list m_items;
};

} // namespace mollarks
