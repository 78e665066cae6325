#pragma once

#include "engine/routine.h"

#include <cstdint>

namespace mollarks {

// How every window offers a rewarded video. When no ad can be had, the reward is granted without one.
class ads {
public:
    // Which adapter serves the ads. Only the mediation is in use.
    struct configuration {
        static configuration defaults() { return {}; }

        bool enabled = true;
        bool mediation = true;
        bool rewarded_ads_stub_a = false;
        bool rewarded_ads_stub_c = false;
    };

    static ads& instance();

    bool enabled() const { return m_configuration.enabled; }

    // Whether to offer an ad button now.
    bool ads_available() const;

    // Returns at once. `on_watched` is called exactly once, with whether the reward was earned, and the record is
    // saved after an ad. By then the window that asked may be gone, so credit first and without it.
    void watch_rewarded(std::function<void(bool)> on_watched);

    bool is_watching() const;
    bool is_ad_watched_recently() const;

    // Some `on_watched` has yet to be called. A world change waits for it, so a reward lands where it was earned.
    bool is_answer_pending() const { return m_answers_pending > 0; }

    void on_appplication_pause(bool pause_status);

    const configuration m_configuration;

private:
    routine mediation_watch_rewarded_impl(std::function<void(bool)> on_watched);
    routine reward_without_ad(std::function<void(bool)> on_watched);
    routine show_ad(std::function<void(bool)> on_watched);
    void answer(const std::function<void(bool)>& on_watched, bool rewarded);
    routine last_time_watched_impl();

    std::int64_t m_last_time_ad_watched = 0;
    int m_answers_pending = 0;
    bool m_is_watching = false;
    bool m_app_focused = true;
};

} // namespace mollarks
