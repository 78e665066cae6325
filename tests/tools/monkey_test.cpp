#include "app/folder_lock.h"
#include "playtest/monkey/monkey.h"
#include "support/device.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace {

using playtest::monkey::origin;

// Another copy of the game that tries to take the data folder again and again, from the monkey's first launch until
// it is told to stop. It must be kept out at least once, while a launch plays, and never get in and then be kept out
// again: that is a gap between launches. Getting in at the end, once the monkey is done, is neither.
class intruder {
public:
    struct seen {
        int times_kept_out = 0;
        int gaps = 0;
    };

    explicit intruder(const std::filesystem::path& folder)
    {
        int stop[2];
        int told[2];
        EXPECT_EQ(pipe(stop), 0);
        EXPECT_EQ(pipe(told), 0);
        m_pid = fork();
        if (m_pid == 0) {
            close(stop[1]);
            close(told[0]);
            const seen result = try_until_stopped(folder, stop[0]);
            _exit(write(told[1], &result, sizeof result) == sizeof result ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        close(stop[0]);
        close(told[1]);
        m_stop = stop[1];
        m_told = told[0];
    }
    intruder(const intruder&) = delete;
    intruder& operator=(const intruder&) = delete;
    ~intruder() { stop(); }

    seen stop()
    {
        if (m_stop >= 0)
            close(std::exchange(m_stop, -1));
        if (m_told >= 0) {
            EXPECT_EQ(read(m_told, &m_seen, sizeof m_seen), sizeof m_seen) << "the intruder failed";
            close(std::exchange(m_told, -1));
        }
        if (m_pid > 0)
            waitpid(std::exchange(m_pid, 0), nullptr, 0);
        return m_seen;
    }

private:
    static constexpr int most_counted = 100;

    static seen try_until_stopped(const std::filesystem::path& folder, int stop)
    {
        seen result;
        bool got_in = false;
        for (pollfd told{.fd = stop, .events = POLLIN}; poll(&told, 1, 1) == 0;) {
            // The first launch has claimed the folder once its backend is there; before that, a try could come first.
            if (!exists(folder / "backend"))
                continue;
            try {
                const mollarks::folder_lock second(folder);
                got_in = true;
            } catch (const std::runtime_error&) {
                result.times_kept_out = std::min(result.times_kept_out + 1, most_counted);
                result.gaps = std::min(result.gaps + (got_in ? 1 : 0), most_counted);
                got_in = false;
            }
        }
        return result;
    }

    pid_t m_pid = 0;
    int m_stop = -1;
    int m_told = -1;
    seen m_seen;
};

void expect_the_game_to_hold(origin from)
{
    constexpr int actions = 400;
    const support::device device;
    playtest::options options = device.options;
    options.config.clear();

    intruder second(options.data_dir);
    const auto report = playtest::monkey::run(options, from, actions);
    EXPECT_TRUE(report.failure.empty()) << report.failure;
    EXPECT_EQ(report.actions, actions);
    const intruder::seen seen = second.stop();
    EXPECT_GT(seen.times_kept_out, 0) << "another copy was never kept out of the folder while the monkey played";
    EXPECT_EQ(seen.gaps, 0) << "the folder was free for another copy between the monkey's " << report.launches
                            << " launches";
}

TEST(monkey, breaks_nothing_in_a_new_game)
{
    expect_the_game_to_hold(origin::early);
}

TEST(monkey, breaks_nothing_late_in_the_game)
{
    expect_the_game_to_hold(origin::late);
}

TEST(monkey, breaks_nothing_with_every_switch_on)
{
    expect_the_game_to_hold(origin::switches);
}

} // namespace
