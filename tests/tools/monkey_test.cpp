#include "app/folder_lock.h"
#include "playtest/monkey/monkey.h"
#include "support/device.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace {

using playtest::monkey::origin;

// Another copy of the game that tries to take the data folder again and again, from the monkey's first launch until
// it is told to stop. It counts the gaps: the times that it got in and was then kept out again. Getting in at the end,
// once the monkey is done, is no gap.
class intruder {
public:
    explicit intruder(const std::filesystem::path& folder)
    {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        m_pid = fork();
        if (m_pid == 0) {
            close(ends[1]);
            _exit(try_until_stopped(folder, ends[0]));
        }
        close(ends[0]);
        m_stop = ends[1];
    }
    intruder(const intruder&) = delete;
    intruder& operator=(const intruder&) = delete;
    ~intruder() { gaps(); }

    int gaps()
    {
        if (m_stop >= 0)
            close(m_stop);
        m_stop = -1;
        int status = 0;
        if (m_pid > 0 && waitpid(m_pid, &status, 0) == m_pid)
            m_gaps = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_pid = 0;
        return m_gaps;
    }

private:
    static constexpr int most_counted = 100;

    static int try_until_stopped(const std::filesystem::path& folder, int stop)
    {
        int gaps = 0;
        bool got_in = false;
        for (pollfd told{.fd = stop, .events = POLLIN}; poll(&told, 1, 1) == 0;) {
            // The first launch has claimed the folder once its backend is there; before that, a try could come first.
            if (!exists(folder / "backend"))
                continue;
            try {
                const mollarks::folder_lock second(folder);
                got_in = true;
            } catch (const std::runtime_error&) {
                gaps += got_in ? 1 : 0;
                got_in = false;
            }
        }
        return std::min(gaps, most_counted);
    }

    pid_t m_pid = 0;
    int m_stop = -1;
    int m_gaps = 0;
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
    EXPECT_EQ(second.gaps(), 0) << "the folder was free for another copy between the monkey's " << report.launches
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
