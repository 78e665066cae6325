#pragma once

#include "framework/popups/base_controller.h"

namespace mollarks {

class worlds_item_controller;

// The list of the worlds that the player is not in.
class worlds_tab : public engine::component {
public:
    using component::component;

    void fill(subscriptions& group);
    static routine change_world(int index);

private:
    const engine::prefab m_item_template = child("m_item_template");
    std::vector<engine::ref<worlds_item_controller>> m_items;
};

} // namespace mollarks
