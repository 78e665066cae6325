#pragma once

#include "framework/context/events.h"

namespace mollarks {

class ads;
class config;
class user_id;
struct purchase_item;

// What every screen shares for the whole run. It is created on first use.
class context {
    // The members whose types belong to higher layers.
    struct parts;
    const std::unique_ptr<parts> m_parts;

public:
    enum class state {
        card_scene,
        movie_scene,
        game_scene,
        poster_scene,
        wheel_of_fortune_scene,
        main_menu,
        shop,
        options,
    };

    struct debug_t {
        float strength = 0;
        engine::vector3 velocity;
    };

    context();
    ~context();

    static context& current();
    static void set_current(std::unique_ptr<context> replacement);

    config& m_config;
    events m_events;
    user_id& m_user_id;
    std::vector<purchase_item>& m_purchases;

    // Not in use at present
    state m_state = state::card_scene;
    debug_t debug;
    ads& m_ads;
};

} // namespace mollarks
