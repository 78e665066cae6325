#pragma once

// The social network's SDK, which the game only starts and tells of each launch.
namespace mollarks::social_network {

void initialize();

} // namespace mollarks::social_network
