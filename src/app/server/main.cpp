/*
 * Runs the backend from the command line, either as a server that lasts until a stop signal or as
 * a one-time grant of coins to a user. `main` keeps the raw arguments and hands Qt's list to
 * `run`, which parses it, checks the data folder and picks the command. Options that name files
 * are read again from the raw bytes, so those must be set before `run`. Failures travel as
 * exceptions to `main`, which alone turns them into messages and exit codes.
 */
#include "backend/server.h"
#include "backend/storage/database.h"
#include "backend/storage/rewards.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUrl>
#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <span>
#include <string_view>

namespace {

constexpr int exit_usage = 2;
constexpr const char* usage = R"(usage:
  mollarks-server serve --data-dir DIR [--listen 127.0.0.1:8640] [--database postgres://...]
                        [--tls-cert FILE --tls-key FILE] [--public-url URL] [--sendmail PROGRAM]
  mollarks-server grant --data-dir DIR [--database postgres://...] USER_ID COINS
)";

// A mistake in the command line, kept apart from other failures so that `main` can print the usage
// with it and exit with 2.
struct usage_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string text_of(const QCommandLineParser& arguments, const char* option)
{
    return arguments.value(option).toStdString();
}

// The program's own arguments, as bytes.
std::span<char* const> s_arguments;

// The value of `--option VALUE` or `--option=VALUE` as it was given, the last if there are several: the parser would
// mend a name that is not UTF-8 into that of another file.
std::filesystem::path path_of(const char* option)
{
    const std::string flag = std::string("--") + option;
    std::filesystem::path value;
    for (std::size_t at = 1; at < s_arguments.size() && s_arguments[at]; ++at) {
        const std::string_view word = s_arguments[at];
        if (word == "--")
            break;
        if (word == flag && at + 1 < s_arguments.size() && s_arguments[at + 1])
            value = s_arguments[++at];
        else if (word.starts_with(flag + "="))
            value = std::string(word.substr(flag.size() + 1));
    }
    return value;
}

backend::server_options read_server_options(const QCommandLineParser& arguments)
{
    // The leading slashes make QUrl read the text as host and port; the port is -1 when none is
    // given.
    const QUrl address("//" + arguments.value("listen"));
    if (address.host().isEmpty() || address.port() < 0)
        throw usage_error("--listen takes HOST:PORT");
    if (arguments.isSet("tls-cert") != arguments.isSet("tls-key"))
        throw usage_error("--tls-cert and --tls-key go together");
    // Without a scheme, `play.example.com` parses as a mere path with no host, and is refused.
    if (arguments.isSet("public-url") && QUrl(arguments.value("public-url"), QUrl::StrictMode).host().isEmpty())
        throw usage_error("--public-url takes a URL such as https://play.example.com");

    return {.data_folder = path_of("data-dir"),
            .keep_event_names = false,
            .host = address.host().toStdString(),
            .port = address.port(),
            .public_url = text_of(arguments, "public-url"),
            .database_url = text_of(arguments, "database"),
            .sendmail = text_of(arguments, "sendmail"),
            .tls_certificate = path_of("tls-cert"),
            .tls_key = path_of("tls-key")};
}

void serve(const QCommandLineParser& arguments)
{
    // Blocked before any thread starts, so that only `sigwait` sees them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    // A stop signal that comes while this starts stays pending, and `sigwait` then takes it at
    // once. The server is destroyed as the function returns, after the signal.
    const backend::server server(read_server_options(arguments));
    fmt::print("listening on {}\n", server.url());
    // Output to a pipe or file is buffered, and the line would otherwise stay unseen while the
    // server runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stop_signals, &received);
}

void grant(const QCommandLineParser& arguments, const QString& user_id, const QString& coins_text)
{
    bool is_number = false;
    // Also fails for a number beyond 64 bits.
    const std::int64_t coins = coins_text.toLongLong(&is_number);
    if (!is_number)
        throw usage_error("COINS must be a whole number");

    backend::database data(path_of("data-dir"), text_of(arguments, "database"));
    const std::int64_t waiting = backend::rewards::grant(data, user_id.toStdString(), coins);
    fmt::print("{} coins are waiting for {}\n", waiting, user_id.toStdString());
}

void run(const QStringList& command_line)
{
    QCommandLineParser arguments;
    for (const char* name : {"data-dir", "database", "tls-cert", "tls-key", "public-url", "sendmail"})
        arguments.addOption({name, "", "value"});
    arguments.addOption({"listen", "", "value", "127.0.0.1:8640"});
    arguments.addOption(QCommandLineOption(QStringList{"h", "help"}));
    if (!arguments.parse(command_line))
        throw usage_error(arguments.errorText().toStdString());
    // Comes before the check for the data folder, so that help needs no other option.
    if (arguments.isSet("help"))
        return fmt::print(usage);
    if (arguments.value("data-dir").isEmpty())
        throw usage_error("--data-dir is required");

    const QStringList words = arguments.positionalArguments();
    if (words == QStringList{"serve"})
        serve(arguments);
    else if (words.size() == 3 && words[0] == "grant")
        grant(arguments, words[1], words[2]);
    else
        throw usage_error("expected 'serve' or 'grant USER_ID COINS'");
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // Taken after Qt's constructor, which may remove arguments of its own and lower `argc`.
    s_arguments = {argv, static_cast<std::size_t>(argc)};
    try {
        run(QCoreApplication::arguments());
        return EXIT_SUCCESS;
    } catch (const usage_error& error) {
        fmt::print(stderr, "mollarks-server: {}\n{}", error.what(), usage);
        return exit_usage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "mollarks-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
