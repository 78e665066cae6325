/*
 * Simulates frames to check when a store falls due. A caller reports changes with note_change(),
 * asks advance() once per frame, and answers a true result with tried(), which starts the waits
 * anew. A store that reaches the disk by another route does the same through the
 * record_storage::stored signal.
 */
#include "core/save/record_storage.h"
#include "core/save/store_schedule.h"

#include <gtest/gtest.h>

namespace mollarks {
namespace {

constexpr double frame = 1.0 / 59;

// Runs frames for the seconds, with a change in each frame for which `changes` says so; the times of the stores.
std::vector<double> stores_over(double seconds, const std::function<bool(double)>& changes)
{
    store_schedule schedule;
    std::vector<double> stores;
    for (double now = 0; now < seconds; now += frame) {
        if (changes(now))
            schedule.note_change();
        if (schedule.advance(frame)) {
            schedule.tried();
            stores.push_back(now);
        }
    }
    return stores;
}

TEST(store_schedule, stores_a_change_soon_a_burst_once_and_a_quiet_world_now_and_then)
{
    const struct {
        const char* name;
        std::function<bool(double)> changes;
        // Without changes a store comes every 10 seconds. The burst that begins after 6 is stored
        // at 8, its remainder at 13, 5 seconds later, and then the quiet pace leads to 23.
        std::vector<double> stores; // to the second
    } cases[] = {
        {"nothing changes", [](double) { return false; }, {10, 20, 30}},
        {"one change", [](double now) { return now < frame; }, {5, 15, 25}},
        {"a change late after a store", [](double now) { return std::abs(now - 11) < frame / 2; }, {10, 15, 25}},
        {"a burst of taps", [](double now) { return now > 6 && now < 9; }, {8, 13, 23}},
        {"a tap every second", [](double now) { return std::fmod(now, 1) < frame; }, {5, 10, 15, 20, 25, 30}},
    };
    for (const auto& [name, changes, expected] : cases) {
        SCOPED_TRACE(name);
        std::vector<double> seconds;
        for (double time : stores_over(32, changes))
            seconds.push_back(std::round(time));
        EXPECT_EQ(seconds, expected);
    }
}

TEST(store_schedule, starts_its_waits_anew_with_any_store_that_reaches_the_disk)
{
    store_schedule schedule;
    schedule.note_change();
    for (int i = 0; i < 4 * 59; ++i)
        ASSERT_FALSE(schedule.advance(frame));
    // The pending change would be due after 5 seconds, 1 second from here. The signal settles it,
    // so 9 more seconds pass without a store.
    record_storage::stored.send(save_data{});
    for (int i = 0; i < 9 * 59; ++i)
        ASSERT_FALSE(schedule.advance(frame)) << "after " << i << " frames";
}

} // namespace
} // namespace mollarks
