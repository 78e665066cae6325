/*
 * Runs the real server as a child process and learns its address from its log. When the
 * environment names a PostgreSQL server, each object makes a database of its own there and drops
 * it at the end. Folder, database and port outlast the process, so a test can stop the server and
 * start it again on what it stored.
 */
#include "support/server_process.h"

#include "backend/accounts/secrets.h"
#include "backend/storage/sql_connection.h"
#include "support/files.h"

#include <unistd.h>

#include <csignal>
#include <set>
#include <sstream>
#include <thread>

namespace support {
namespace {

std::string postgres_url()
{
    const char* url = std::getenv("MOLLARKS_TEST_POSTGRES");
    return url ? url : "";
}

void administer_postgres(const std::string& statement)
{
    // Connects to the database in the given URL, not to the test's own, since PostgreSQL cannot
    // drop a database over a connection to it.
    backend::sql_connection({.postgres_url = postgres_url()}).execute(statement);
}

// Empty until the line is complete.
std::string rest_of_line_after(const std::string& marker, const std::string& text)
{
    // Without the marker, start is npos and the search for the line's end fails too, so the result
    // is empty.
    const std::size_t start = text.find(marker);
    const std::size_t end = text.find('\n', start);
    return end == std::string::npos ? "" : text.substr(start, end - start).substr(marker.size());
}

} // namespace

server_process::server_process(std::vector<std::string> extra_arguments) : m_extra_arguments(std::move(extra_arguments))
{
    if (const std::string url = postgres_url(); !url.empty()) {
        m_database_name = "test_" + backend::secrets::new_user_id();
        m_database_url = url.substr(0, url.rfind('/') + 1) + m_database_name;
        administer_postgres("CREATE DATABASE " + m_database_name);
    }
    start();
}

server_process::~server_process()
{
    // The server goes first. FORCE then ends connections that are left and would block the drop.
    kill();
    if (!m_database_name.empty())
        administer_postgres("DROP DATABASE " + m_database_name + " WITH (FORCE)");
}

std::vector<std::string> server_process::mails() const
{
    return mails_in(data_folder());
}

std::chrono::milliseconds server_process::processor_time() const
{
    // The fields after the program's name, from the state on: the user time and the system time are the 12th and 13th.
    const std::string stat = read_file("/proc/" + std::to_string(m_process->id()) + "/stat");
    // A program's name may itself hold spaces or parentheses, so the fields are counted from the
    // last `)`.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    for (int i = 0; i < 11; ++i)
        fields >> skipped;
    long user_ticks = 0;
    long system_ticks = 0;
    fields >> user_ticks >> system_ticks;
    // With 100 ticks a second, 25 ticks make 250 ms.
    return std::chrono::milliseconds(1000 * (user_ticks + system_ticks) / sysconf(_SC_CLK_TCK));
}

bool server_process::grant(const std::string& user_id, std::int64_t coins) const
{
    // The `--` keeps a value that begins with a dash, such as -5, from being taken for an option.
    return child_process(command("grant", {"--", user_id, std::to_string(coins)})).wait() == 0;
}

int server_process::stop()
{
    m_process->signal(SIGTERM);
    return m_process->wait();
}

void server_process::kill()
{
    m_process->signal(SIGKILL);
    m_process->wait();
}

void server_process::start()
{
    std::vector<std::string> arguments = m_extra_arguments;
    // The first start asks for port 0, by which the system picks a free one. Later starts take the
    // port from the known address, such as `:4000`.
    arguments.push_back("--listen=127.0.0.1" + (m_url.empty() ? ":0" : m_url.substr(m_url.rfind(':'))));
    m_process.emplace(command("serve", arguments));
    do {
        // Checked on each round, so that a server that exits early ends the loop with its output.
        if (!m_process->is_running())
            throw std::runtime_error("the server did not start: " + log());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        m_url = rest_of_line_after("listening on ", log());
    } while (m_url.empty());
}

std::vector<std::string> server_process::command(const std::string& verb,
                                                 const std::vector<std::string>& arguments) const
{
    std::vector<std::string> words{program_path("mollarks-server"), verb, "--data-dir", data_folder()};
    if (!m_database_url.empty())
        words.push_back("--database=" + m_database_url);
    // The arguments come last, so that a `--` among them does not cut off the options above.
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

std::vector<std::string> mails_in(const std::filesystem::path& data_folder)
{
    // The set sorts by path, so the mails come oldest first as long as their file names sort by
    // age. Throws when there is no outbox folder.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(data_folder / "outbox"), {});
    std::vector<std::string> mails;
    for (const auto& file : files)
        mails.push_back(read_file(file));
    return mails;
}

std::string reset_token_in(const std::string& mail)
{
    return rest_of_line_after("/auth/reset?token=", mail);
}

} // namespace support
