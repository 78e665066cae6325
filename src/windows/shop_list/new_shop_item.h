/*
 * Wraps a cloned tile and finds its widgets by name during construction, so the names here must
 * match those in the prefab.
 */
#pragma once

#include "engine/ui.h"

namespace mollarks {

// The tile of one store product.
struct new_shop_item : engine::node {
    // The base is initialised before the fields, so child already searches the given tile.
    explicit new_shop_item(engine::node tile) : node(std::move(tile)) {}

    const engine::node m_best_value_game_object = child("m_best_value_game_object");
    const engine::node m_popular_game_object = child("m_popular_game_object");
    // new_shop_group::add_item hides this holder and fills neither m_discount_text nor
    // m_old_amount_text.
    const engine::node m_discount_holder = child("m_discount_holder");
    const engine::label m_price_text = child("m_price_text");
    const engine::label m_amount_text = child("m_amount_text");
    const engine::label m_discount_text = child("m_discount_text");
    const engine::label m_old_amount_text = child("m_old_amount_text");
    const engine::button m_buy_button = child("m_buy_button");
    const engine::image m_product_image = child("m_product_image");
};

} // namespace mollarks
