#pragma once

#include "common/reactive/subscriptions.h"

#include <string>

namespace mollarks {

// One showing of the loaded ad. While it lives it follows the adapter's signals and notes them in the save record.
class ad_showing {
public:
    ~ad_showing() { m_subscriptions.cancel(); }

    // Ends when the ad has paid, closed or failed.
    routine show_and_wait();

    // Gives the reward of a closed ad a few seconds to arrive, and reports an ad that did not pay.
    routine conclude();

    bool is_rewarded() const { return m_rewarded; }

private:
    void note_start();
    void follow_signals();
    routine wait_for_late_reward();

    subscriptions m_subscriptions;
    std::string m_network;
    bool m_rewarded = false;
    bool m_hidden = false;
    bool m_failed = false;
};

} // namespace mollarks
