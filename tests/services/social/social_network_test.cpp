#include "services/social/social_network.h"

#include "platform/services/services.h"
#include "support/frames.h"

#include <gtest/gtest.h>

namespace {

struct covering_sdk final : platform::social_sdk {
    void start(std::function<void()> on_started, std::function<void(bool)> on_game_shown) override
    {
        show_game = std::move(on_game_shown);
        on_started();
    }

    // The kept handler doubles as the started flag.
    bool is_initialized() const override { return show_game != nullptr; }
    bool is_logged_in() const override { return false; }
    void activate_app() override { ++activations; }

    std::function<void(bool)> show_game;
    int activations = 0;
};

TEST(social_network, reports_each_start_and_stops_game_time_while_covered)
{
    const auto sdk = std::make_shared<covering_sdk>();
    platform::services().social = sdk;
    mollarks::social_network::initialize();
    mollarks::social_network::initialize();
    EXPECT_EQ(sdk->activations, 2);

    // False means covered: game time must stay at 0 through ten frames, then move once uncovered.
    sdk->show_game(false);
    support::run_frames(10);
    EXPECT_EQ(engine::clock::game_time(), 0);
    sdk->show_game(true);
    support::run_frames(10);
    EXPECT_GT(engine::clock::game_time(), 0);
}

} // namespace
