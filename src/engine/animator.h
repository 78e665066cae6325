#pragma once

#include "engine/node.h"

namespace engine {

// An `Animator`: one of its named `Clip`s plays at a time, and only while it is shown.
class animator : public node {
public:
    animator(node item = {}) : node(std::move(item)) {}

    void play(std::string_view state) const;

    // A trigger leads to its state at once from a looping or finished clip, else when the clip ends.
    void set_trigger(std::string_view trigger) const;
    void reset_trigger(std::string_view trigger) const;

    std::string current_state() const;
    float clip_length(std::string_view state) const;
};

// Plays the animation resource on the node, in place of the one that was last played on it.
void play_animation(const node& target, std::string_view path);

} // namespace engine
