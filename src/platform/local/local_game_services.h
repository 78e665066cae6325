#pragma once

#include "engine/log.h"
#include "platform/services/game_services.h"

namespace platform {

// The desktop's store needs no hosted services, so starting them is only noted.
class local_game_services final : public game_services {
public:
    void start(const std::string& environment) override { engine::log::info("Game services: " + environment); }
};

} // namespace platform
