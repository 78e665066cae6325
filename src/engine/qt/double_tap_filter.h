#pragma once

#include "engine/node.h"
#include "engine/pointer_event.h"

#include <set>

namespace engine {

// Picks out the second half of a double tap when its first half has put something else under the finger.
class double_tap_filter {
public:
    // Watches the place of the latest tap until that tap is this many seconds old.
    void guard_latest_tap(double seconds) { m_latest_tap.guarded_seconds = seconds; }

    void note_press(const node& target, const pointer_event& event);
    void note_release(const node& target, const pointer_event& event);

    // From such a press until `forget`.
    bool ignores(int pointer_id) const { return m_ignored.contains(pointer_id); }
    void forget(int pointer_id) { m_ignored.erase(pointer_id); }

private:
    struct tap {
        node target;
        vector2 position;
        double time = 0;
        double guarded_seconds = 0;
    };

    bool repeats_latest_tap(vector2 position) const;

    tap m_latest_tap;
    std::set<int> m_ignored;
};

} // namespace engine
