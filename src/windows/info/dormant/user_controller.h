#pragma once

#include "common/helpers.h"
#include "core/main_screen/sliding_window.h"

namespace mollarks {

// A sliding window that lists every disaster's next milestone.
class user_controller : public sliding_window {
public:
    using sliding_window::sliding_window;

    routine show() override;
    routine hide() override;

protected:
    virtual void fill();

    helpers::game_object_list m_items;

private:
    const engine::prefab m_item_template = child("m_item_template");
};

} // namespace mollarks
