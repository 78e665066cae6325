#pragma once

#include "engine/signal.h"

#include <optional>

namespace mollarks {

// When the record of a world that plays is stored: soon after the player changes it, with a burst of taps in one store,
// and now and then while it earns by itself, so that a crash costs seconds. Any store that reaches the disk, whoever
// made it, starts the waits anew, so the stores of events add none of their own.
class store_schedule {
public:
    // For the rest of a burst of taps.
    static constexpr double settle_seconds = 2;
    // Between stores however often the player taps; a store writes the record and its spare copy with fsync.
    static constexpr double shortest_gap_seconds = 5;
    // While the world earns by itself. A crash loses at most this much play, plus a frame.
    static constexpr double longest_gap_seconds = 10;

    store_schedule();
    ~store_schedule();
    store_schedule(const store_schedule&) = delete;
    store_schedule& operator=(const store_schedule&) = delete;

    // The player has changed the record.
    void note_change();
    // Moves on by a frame of play; true when the record is to be stored now.
    bool advance(double seconds);
    // A store was tried. One that failed waits as one that succeeded, so a full disk is not asked every frame.
    void tried();

private:
    double m_since_store = 0;
    std::optional<double> m_since_change;
    engine::link m_on_stored;
};

} // namespace mollarks
