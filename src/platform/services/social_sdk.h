#pragma once

#include <functional>

namespace platform {

// A social network's SDK, as far as the game uses one.
class social_sdk {
public:
    virtual ~social_sdk() = default;

    // `on_game_shown` gets false when the SDK's own screens cover the game and true when they close.
    virtual void start(std::function<void()> on_started, std::function<void(bool)> on_game_shown) = 0;
    virtual bool is_initialized() const = 0;
    virtual bool is_logged_in() const = 0;
    virtual void activate_app() = 0;
};

} // namespace platform
