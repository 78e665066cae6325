#pragma once

#include "engine/routine.h"
#include "platform/dormant/time_server.h"

namespace mollarks {

// Sources of trusted time that the sync does not ask: a network time server, and the place for a hosted game backend.
class spare_time_sources : public engine::tracked {
public:
    struct game_backend_answer {
        std::string messageValue;
    };

    // Asks off the main thread, and sets the trusted clock when the answer is valid.
    routine sync_time_using_time_server(std::string host, std::uint16_t port = platform::time_server_port);
    static routine sync_time_using_game_backend() { co_return; }

    bool d0 = false; // the time server gave a valid time
    bool d1 = false; // it gave an invalid one
    bool d2 = false; // the query failed
};

} // namespace mollarks
