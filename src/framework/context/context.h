#pragma once

#include "core/config/config.h"
#include "framework/context/events.h"
#include "services/account/user_id.h"
#include "services/ads/ads.h"
#include "services/store/purchase_item.h"

namespace mollarks {

// What every screen shares for the whole run. It is created on first use.
class context {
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

    static context& current();
    static void set_current(std::unique_ptr<context> replacement);

    config m_config;
    events m_events;
    user_id m_user_id;
    std::vector<purchase_item> m_purchases = purchase_item::catalogue();

    // Not in use at present
    state m_state = state::card_scene;
    debug_t debug;
    ads m_ads;
};

} // namespace mollarks
