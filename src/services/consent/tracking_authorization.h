#pragma once

// The system's permission to track the player across apps.
namespace mollarks::tracking_authorization {

// A desktop has no such permission to ask for.
inline void request_authorization_tracking() {}

} // namespace mollarks::tracking_authorization
