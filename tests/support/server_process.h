#pragma once

#include "support/child_process.h"

#include <cstdint>
#include <optional>

namespace support {

// The real `mollarks-server` on a free loopback port, with data of its own. The data is in SQLite, or in a new
// PostgreSQL database when MOLLARKS_TEST_POSTGRES names a server (`postgres:///postgres`).
class server_process {
public:
    // Returns once the server answers. Throws with the server's output when it does not start.
    explicit server_process(std::vector<std::string> extra_arguments = {});
    ~server_process();

    const std::string& url() const { return m_url; }
    const std::filesystem::path& data_folder() const { return m_folder.path(); }
    const std::string& database_url() const { return m_database_url; } // Empty for SQLite.
    std::string log() const { return m_process->output(); }
    std::vector<std::string> mails() const;
    // The processor time that the server has used so far.
    std::chrono::milliseconds processor_time() const;

    // Whether `mollarks-server grant` succeeded.
    bool grant(const std::string& user_id, std::int64_t coins) const;

    // `stop` yields the exit code. `start` brings the server back on the same data and port.
    int stop();
    void kill();
    void start();

private:
    std::vector<std::string> command(const std::string& verb, const std::vector<std::string>& arguments) const;

    temporary_folder m_folder;
    std::vector<std::string> m_extra_arguments;
    std::string m_database_name;
    std::string m_database_url;
    std::string m_url;
    std::optional<child_process> m_process;
};

// The mails that a backend with this data folder has filed, oldest first.
std::vector<std::string> mails_in(const std::filesystem::path& data_folder);
// The token of the link in a password-reset mail.
std::string reset_token_in(const std::string& mail);

} // namespace support
