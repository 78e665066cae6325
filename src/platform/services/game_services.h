#pragma once

#include <string>

namespace platform {

// The hosted game services that a store's SDK may need started before it.
class game_services {
public:
    virtual ~game_services() = default;

    virtual void start(const std::string& environment) = 0;
};

} // namespace platform
