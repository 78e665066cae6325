/*
 * Runs the game from the command line, either by commands read from standard input, with one line
 * of JSON for each answer, or by a monkey that plays at random. `main` parses the options, settles
 * where the data lives and hands over to `play` or `let_monkey_play`, whose result becomes the
 * exit status. An exception that gets as far as `main` is printed and ends the process with
 * `bad_usage`, whereas one thrown by a single command goes into that command's answer.
 */
#include "app/session.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/scope_exit.h"
#include "platform/data_folder.h"
#include "playtest/commands.h"
#include "playtest/monkey/monkey.h"

#include <QCommandLineParser>
#include <QFile>
#include <fmt/core.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <span>

namespace {

using json = nlohmann::ordered_json;

// The other failing status, EXIT_FAILURE, means that the run went through but found problems.
constexpr int bad_usage = 2;

std::string read_file(const QString& name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + name.toStdString());
    return file.readAll().toStdString();
}

void parse(QCommandLineParser& parser, const QStringList& arguments)
{
    for (const char* name : {"data-dir", "time", "seed", "size", "server", "config", "setting", "resources", "monkey"})
        parser.addOption({name, "", "value"});
    parser.addOption({"from", "", "origin", "early"});
    parser.addOption({"developer", ""});
    if (!parser.parse(arguments))
        throw std::runtime_error(parser.errorText().toStdString() + " See docs/testing.md.");
}

// Whole seconds since 1970, from the first second of year 1 to the last of 9999: the game's dates reach that far, and
// a run can still skip well past either end.
double start_time(const std::string& text)
{
    using std::chrono::seconds;
    constexpr seconds earliest = std::chrono::duration_cast<seconds>(engine::minimum_date.time_since_epoch());
    constexpr seconds latest = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1).time_since_epoch() - seconds(1);
    seconds::rep start = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, start);
    // `from_chars` stops at the first character it cannot use, so `stop != end` is what refuses
    // "12x" or "1.5"; an empty text or a number too large for the type comes back as an error.
    if (error != std::errc() || stop != end || start < earliest.count() || start > latest.count())
        throw std::runtime_error(fmt::format(
            "--time takes a whole number of seconds since 1970, from {} (year 1) to {} (year 9999), not \"{}\"",
            earliest.count(), latest.count(), text));
    return static_cast<double>(start);
}

// A whole number, for `--seed`.
std::uint32_t seed(const std::string& text)
{
    std::uint32_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end)
        throw std::runtime_error(fmt::format("--seed takes a whole number from 0 to {}, not \"{}\"",
                                             std::numeric_limits<std::uint32_t>::max(), text));
    return number;
}

playtest::options read_options(const QCommandLineParser& parser, std::span<char* const> arguments)
{
    const auto value = [&](const char* name) { return parser.value(name).toStdString(); };

    // Not through the parser, which would mend a name that is not UTF-8 into another folder.
    playtest::options chosen{.data_dir = platform::path_argument(arguments, "data-dir").value_or(""),
                             .server = value("server"),
                             .config = value("config"),
                             .resources = value("resources"),
                             .developer = parser.isSet("developer")};
    if (parser.isSet("time"))
        chosen.time = start_time(value("time"));
    if (parser.isSet("seed"))
        chosen.seed = seed(value("seed"));
    if (parser.isSet("size")) {
        chosen.width = parser.value("size").section('x', 0, 0).toInt();
        // `toInt` gives 0 for what is not a number, and the second part runs to the end of the
        // text: "540x960x2" leaves "960x2", hence 0, and is refused just like "540".
        chosen.height = parser.value("size").section('x', 1).toInt();
        if (chosen.width <= 0 || chosen.height <= 0)
            throw std::runtime_error("--size takes WIDTHxHEIGHT");
    }
    for (const QString& setting : parser.values("setting"))
        chosen.settings[setting.section('=', 0, 0).toStdString()] = read_file(setting.section('=', 1));
    return chosen;
}

json answer(playtest::driver& game, const std::string& line)
{
    json reply{{"ok", true}};
    try {
        reply.update(playtest::run_command(game, line));
    } catch (const std::exception& failure) {
        // Drops whatever the reply held, so an answer has either a result or an error; logged
        // problems are added to both kinds.
        reply = {{"ok", false}, {"error", failure.what()}};
    }
    if (const auto problems = engine::log::take_problems(); !problems.empty())
        reply["problems"] = problems;
    return reply;
}

// True when there were no problems.
bool play(const playtest::options& chosen)
{
    playtest::driver game(chosen);
    bool clean = true;
    for (std::string line; std::getline(std::cin, line);) {
        const QString command = QString::fromStdString(line).trimmed();
        if (command.isEmpty())
            continue;
        const json reply = answer(game, line);
        // Only logged problems spoil the exit status. A command that merely fails is told in its
        // reply, and the run goes on.
        clean &= !reply.contains("problems");
        // Bytes that are not UTF-8 are replaced, as `dump` would otherwise throw on them. `endl`
        // flushes, so that a program at the other end of a pipe sees the answer before it sends
        // the next line.
        std::cout << reply.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
        if (command == "quit")
            break;
    }
    // Reached after a `quit` command and at the end of the input alike. Closing may log problems
    // too, so the log is looked at once more afterwards.
    game.quit();
    return clean && engine::log::take_problems().empty();
}

// True when the monkey found nothing.
bool let_monkey_play(const playtest::options& chosen, const QCommandLineParser& parser)
{
    using playtest::monkey::origin;
    const std::map<QString, origin> origins{
        {"early", origin::early}, {"late", origin::late}, {"switches", origin::switches}};
    const int actions = parser.value("monkey").toInt();
    if (actions <= 0 || !origins.contains(parser.value("from")))
        throw std::runtime_error("--monkey takes a number of actions, and --from early, late or switches");

    const auto report = playtest::monkey::run(chosen, origins.at(parser.value("from")), actions);
    std::cout << report.failure << report.actions << " actions in " << report.launches << " launches\n";
    return report.failure.empty();
}

// A new folder for one run, under TMPDIR by the bytes of its name: QTemporaryDir would mend one that is not UTF-8 into
// a folder that is not there, and go to the root instead.
std::filesystem::path make_scratch_folder()
{
    const char* given = std::getenv("TMPDIR");
    const std::filesystem::path base = given && *given == '/' ? given : "/tmp";
    // `mkdtemp` writes the name it chose over the six X's, so it needs a buffer that it may
    // change.
    std::string name = (base / "playtest-XXXXXX").string();
    if (!::mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a data folder in " + base.string());
    return name;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        QCommandLineParser parser;
        parse(parser, QStringList(argv, argv + argc));
        playtest::options chosen = read_options(parser, {argv, static_cast<std::size_t>(argc)});
        // Stays empty when a data folder was given, and that is what keeps the given folder from
        // being removed at the end.
        const std::filesystem::path scratch = chosen.data_dir.empty() ? make_scratch_folder() : "";
        bool clean = false;
        {
            // Before the end, which may leave without running destructors.
            const engine::scope_exit remove_scratch([&] {
                // With an error code, `remove_all` reports a file that it cannot delete instead of
                // throwing while the scope is being left.
                std::error_code ignored;
                if (!scratch.empty())
                    std::filesystem::remove_all(scratch, ignored);
            });
            if (!scratch.empty())
                chosen.data_dir = scratch;
            clean = parser.isSet("monkey") ? let_monkey_play(chosen, parser) : play(chosen);
        }
        return mollarks::session::end(clean ? EXIT_SUCCESS : EXIT_FAILURE);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return mollarks::session::end(bad_usage);
    }
}
