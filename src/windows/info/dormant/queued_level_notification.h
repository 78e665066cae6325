#pragma once

#include "windows/info/energy_level_notification.h"

#include <deque>

namespace mollarks {

// A toast that collects its messages and shows them one by one, while no popup is in the way.
class queued_level_notification : public energy_level_notification {
public:
    using energy_level_notification::energy_level_notification;

    routine wait_for_messages();

    std::deque<std::string> m_messages;

private:
    void on_pointer_down(const engine::pointer_event&) override { m_clicked = true; }
    routine show_first_message();

    const engine::label m_count = child("m_count");
    bool m_clicked = false;
};

} // namespace mollarks
