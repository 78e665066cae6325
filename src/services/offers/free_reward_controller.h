#pragma once

#include "framework/popups/dismissible_window.h"

#include <optional>

namespace mollarks {

// Offers the waiting free reward in return for an ad.
class free_reward_controller : public dismissible_window {
public:
    using dismissible_window::dismissible_window;

    static constexpr int single_reward = -1;

    // From the opening until the reward has been shown: no new one may be rolled.
    static inline bool s_block_renew = false;

    static std::string get_time_remain_string(int units);

    // The index names a daily slot, which is offered when no single reward waits.
    routine show_and_wait(int reward_index);

private:
    struct reward {
        std::int64_t type = 0;
        std::int64_t amount = 0;
        std::optional<std::size_t> slot;
    };

    static reward waiting_reward(int reward_index);
    static void credit(const reward& earned);

    routine show_and_wait_combined();
    routine watch_and_collect();
    void prepare() override;
    void on_update() override { update(); }
    void update() const;

    const engine::button m_watch_button = child("m_watch_button");
    const engine::label m_name = child("m_name");
    const engine::image m_reward_image = child("m_reward_image");
    const engine::label m_time_remain = child("m_time_remain");

    reward m_reward;
    bool m_wants_to_watch = false;
};

} // namespace mollarks
