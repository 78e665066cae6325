#pragma once

#include "engine/ui.h"

namespace mollarks {

// A row of a news list: who sent what, and when.
struct news_item : engine::node {
    explicit news_item(engine::node row) : node(std::move(row)) {}

    const engine::image m_picture = child("m_picture");
    const engine::image m_icon = child("m_icon");
    const engine::label m_amount = child("m_amount");
    const engine::label m_message = child("m_message");
    const engine::label m_name = child("m_name");
    const engine::label m_time = child("m_time");
    const engine::button m_profile_button = child("m_profile_button");
};

} // namespace mollarks
