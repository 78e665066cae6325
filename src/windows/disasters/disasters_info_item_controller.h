#pragma once

#include "engine/ui.h"

namespace mollarks {

// One entry of the list of all disasters.
class disasters_info_item_controller : public engine::component {
public:
    using component::component;

    void show(int index) const;

private:
    const engine::image m_icon = child("m_icon");
    const engine::label m_name = child("m_name");
    const engine::label m_desc = child("m_desc");
};

} // namespace mollarks
