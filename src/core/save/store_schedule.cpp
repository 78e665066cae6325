/*
 * Decides when to store from two timers, the seconds since the last try and since the first change
 * after it; a successful store resets both through the signal.
 */
#include "core/save/store_schedule.h"

#include "core/save/record_storage.h"

namespace mollarks {

store_schedule::store_schedule() : m_on_stored(record_storage::stored.make_link([this](const save_data&) { tried(); }))
{
    m_on_stored.attach();
}

store_schedule::~store_schedule()
{
    m_on_stored.detach();
}

void store_schedule::note_change()
{
    // Later taps do not restart the wait, so steady tapping cannot put off the store.
    if (!m_since_change)
        m_since_change = 0;
}

bool store_schedule::advance(double seconds)
{
    m_since_store += seconds;
    if (m_since_change)
        *m_since_change += seconds;

    // A change 6 s after a store is due at 8 s; one after 1 s waits until 5 s.
    const bool changed_a_while_ago = m_since_change && *m_since_change >= settle_seconds;
    return m_since_store >= longest_gap_seconds || (changed_a_while_ago && m_since_store >= shortest_gap_seconds);
}

void store_schedule::tried()
{
    m_since_store = 0;
    m_since_change.reset();
}

} // namespace mollarks
