#pragma once

#include "common/reactive/stream.h"
#include "engine/component.h"

namespace mollarks {

// The shape of an adapter for an ad network other than the mediation. No SDK stands behind any of them, so none ever
// has an ad.
class ad_network_stub : public engine::component {
public:
    using component::component;

    bool is_reward_available() const { return m_reward_available; }
    void show_rewarded() const {}

    bool m_ad_is_on = false;

    empty_stream on_video_started;
    empty_stream on_ad_opening;
    empty_stream on_video_closed;
    empty_stream on_video_do_reward;
    empty_stream on_video_failed;

private:
    bool m_reward_available = false;
};

} // namespace mollarks
