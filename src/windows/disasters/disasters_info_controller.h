#pragma once

#include "framework/popups/window_controller.h"

namespace mollarks {

class disasters_info_item_controller;

// Lists all the disasters of the world with their descriptions.
class disasters_info_controller : public window_controller {
public:
    using window_controller::window_controller;

    routine show();
    routine hide() { return close(); }

private:
    void on_update() override;

    const engine::prefab m_item_template = child("m_item_template");
    std::vector<engine::ref<disasters_info_item_controller>> m_items;
};

} // namespace mollarks
