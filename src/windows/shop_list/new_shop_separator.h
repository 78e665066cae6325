#pragma once

#include "engine/ui.h"

namespace mollarks {

// The title of a section of a shop list.
struct new_shop_separator : engine::node {
    explicit new_shop_separator(engine::node row) : node(std::move(row)) {}

    const engine::label m_name = child("m_name");
};

} // namespace mollarks
