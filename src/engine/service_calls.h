#pragma once

#include <functional>

// How work that ends outside the frame (a request, a background load) hands its result to the game.
namespace engine::service_calls {

// Runs the action on the main thread early in a later frame, in the order posted. Any thread may post.
void post(std::function<void()> action);

// Marks a call as under way while it lives. On a virtual clock the next frame waits for all such calls.
class under_way {
public:
    under_way();
    under_way(const under_way&) = delete;
    under_way& operator=(const under_way&) = delete;
    ~under_way();
};

bool any_under_way();

// The frame loop's side: runs what has been posted so far.
void deliver();

} // namespace engine::service_calls
