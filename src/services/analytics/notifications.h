#pragma once

#include "common/reactive/stream.h"
#include "engine/clock.h"
#include "engine/routine.h"

#include <string>
#include <vector>

namespace mollarks {

// Gathers the game's reminders when the player leaves. A desktop has no scheduler to hand them to, so they only wait
// here until they are cleared.
class notifications {
public:
    struct reminder {
        engine::ticks delay;
        std::string body;
        std::string title;
        std::string channel;
    };

    static notifications& instance();

    routine initialize();

    // Asks the subscribers of `on_gather` to push their reminders.
    void gather() const;
    void clear();
    void on_enabled_or_disabled();

    void push(engine::ticks delay, std::string body, std::string title);
    const std::vector<reminder>& reminders() const { return m_reminders; }

    empty_stream on_gather;

private:
    std::string m_android_channel_id = "Mollarks";
    std::vector<reminder> m_reminders;
};

} // namespace mollarks
