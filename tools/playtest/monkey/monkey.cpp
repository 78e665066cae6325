/*
 * Plays launches one after another, each in a forked child, until the wanted number of actions is
 * reached or a launch fails. The parent holds the folder lock and the shared journal, while the
 * child builds the driver, acts in bursts, checks the game after each and reports back by the way
 * it exits. The action count and the clock are read from the journal, so a new child carries on
 * where the last one stopped.
 */
#include "playtest/monkey/monkey.h"

#include "app/data_folder_access.h"
#include "app/folder_lock.h"
#include "engine/log.h"
#include "playtest/monkey/checks.h"
#include "playtest/monkey/origins.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace playtest::monkey {
namespace {

constexpr int actions_per_burst = 100;
constexpr int bursts_per_launch = 12;
constexpr int launches_per_disturbed_boot = 4;
constexpr unsigned real_seconds_until_a_burst_hangs = 300;
constexpr double seconds_between_launches[] = {1, 600, 100'000};

// One run of the game's process, from its boot until it is killed or closed.
class launch {
public:
    launch(const options& device, journal& notes, int number, int last_action)
        : m_game(device),
          m_journal(notes),
          m_seed{*device.seed, static_cast<std::uint32_t>(number)},
          m_last_action(last_action),
          m_screenshot(device.data_dir / "failure.png")
    {}

    bool play()
    {
        try {
            play_bursts();
            return true;
        } catch (const std::exception& failure) {
            m_journal.note(fmt::format("FAILED: {}", failure.what()));
            m_game.shot(m_screenshot);
            return false;
        }
    }

private:
    void play_bursts()
    {
        // One launch in four, on average, gets no start command, and its random actions begin
        // straight away.
        if (!m_hands.one_in(launches_per_disturbed_boot))
            m_hands.command("start");

        while (!is_over()) {
            // Each burst restarts the countdown. If it runs out, SIGALRM ends the child and
            // run_apart reports a hang; the last one set also covers end().
            alarm(real_seconds_until_a_burst_hangs);
            // The increment comes after the action, so one that crashes the process is not
            // counted.
            for (int action = 0; action < actions_per_burst && !is_over(); ++action, ++m_journal.actions)
                m_hands.act_at_random();
            check_state();
            if (m_hands.one_in(bursts_per_launch))
                break;

            m_journal.note("# back to the main screen");
            checks::player_can_get_back_to_playing(m_game, m_hands);
        }
        end();
    }

    void end()
    {
        check_state();
        if (m_hands.one_in(2)) {
            m_journal.note("# killed");
            // Skips m_game.quit() and all destructors, yet exits with success, so the parent goes
            // on to the next launch.
            _exit(EXIT_SUCCESS);
        }
        m_journal.note("quit");
        m_game.quit();
        check_state();
    }

    void check_state() const
    {
        checks::no_problem_was_logged();
        checks::records_are_sound(m_game);
    }

    bool is_over() const { return m_game.has_ended() || m_journal.actions >= m_last_action; }

    driver m_game;
    journal& m_journal;
    std::seed_seq m_seed;
    // Must stay below the three members it is built from, since members are initialized in the
    // order of their declaration.
    hands m_hands{m_game, m_journal, m_seed};
    int m_last_action;
    std::filesystem::path m_screenshot;
};

// How the child process that ran `body` went wrong; empty when it did not.
std::string run_apart(const std::function<bool()>& body)
{
    // Output still buffered at the fork would be copied into the child and could be written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        alarm(real_seconds_until_a_burst_hangs);
        // An exception that escapes body, say from the constructor of launch, terminates the child
        // here and reaches the parent as a signal, instead of unwinding into the copied stack of
        // run(). _exit also keeps the child from running the parent's exit handlers and
        // destructors.
        _exit([&]() noexcept { return body(); }() ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        return std::strerror(errno);
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "the game hung" : strsignal(WTERMSIG(status));
    return status == 0 ? "" : "a check failed";
}

void prepare_device(options& device, origin from)
{
    if (!device.seed)
        device.seed = std::random_device()();
    if (!device.time)
        device.time = static_cast<double>(std::time(nullptr));
    if (from == origin::switches) {
        create_directories(device.data_dir);
        device.developer = true;
        device.config = device.data_dir / "switches.json";
        std::ofstream(device.config) << origins::every_switch_on(*device.seed);
    }
}

} // namespace

report run(options device, origin from, int actions)
{
    engine::log::set_quiet(!std::getenv("MOLLARKS_LOG"));
    // Taken before the monkey writes its switches there, so that a folder in use is refused once rather than as a
    // launch that fails, and held over all the launches: each forked one plays under this lock, and no other copy can
    // slip in between them.
    mollarks::require_data_folder_access(device.data_dir);
    mollarks::folder_lock folder_in_use(device.data_dir);
    device.held_lock = &folder_in_use;
    prepare_device(device, from);
    // Formatted before the loop overwrites device.time, because a repeat needs the time of the
    // first launch.
    const std::string how_to_repeat = fmt::format("--seed {} --time {}", *device.seed, *device.time);
    const auto notes = journal::make_shared_with_children();
    notes->unix_time = *device.time;

    int launches = 0;
    std::string failure;
    while (failure.empty() && notes->actions < actions) {
        // Launch 1 begins 1 second after the journal's clock, launch 2 600 seconds after it,
        // launch 3 100,000, and launch 4 is back at 1.
        device.time = notes->unix_time + seconds_between_launches[launches % std::size(seconds_between_launches)];
        notes->note(fmt::format("# launch {}", ++launches));
        failure = run_apart([&] {
            launch current(device, *notes, launches, actions);
            // Runs in the child, once the driver exists and before play() sends the first command.
            // Later launches go on with whatever the data folder holds by then.
            if (launches == 1 && from != origin::early)
                origins::store_late_record(*device.seed);
            return current.play();
        });
    }

    if (!failure.empty())
        failure = fmt::format("{}{}, with {}\n", notes->last_lines(), failure, how_to_repeat);
    return {notes->actions, launches, failure};
}

} // namespace playtest::monkey
