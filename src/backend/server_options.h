#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace backend {

// Time since 1970. Called on the server's threads.
using clock_function = std::function<std::chrono::milliseconds()>;

inline std::chrono::milliseconds system_time()
{
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
}

inline std::chrono::milliseconds steady_time()
{
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

// The times from `after` to `before`, both left out.
struct time_range {
    std::chrono::milliseconds after = std::chrono::milliseconds::min();
    std::chrono::milliseconds before = std::chrono::milliseconds::max();

    bool contains(std::chrono::milliseconds time) const { return after < time && time < before; }
};

// How a server is set up. With only `data_folder` given, it is private to this machine and needs nothing else.
struct server_options {
    std::filesystem::path data_folder; // Created when missing.
    std::filesystem::path config_file; // Empty: `config.json` in the data folder.
    clock_function clock = system_time;
    // For a device whose clock its player sets: the time answered never runs back, kept across runs in the data folder.
    bool time_never_runs_back = false;
    // The times that its clients believe. Only these ever hold the time back: a clock once set past them, which the
    // clients refuse, must not stop the time for good.
    time_range believed_times;
    // Time that only moves on, whatever is done to `clock`: how long a run has gone on while that is set back.
    clock_function steady_clock = steady_time;
    bool keep_event_names = true; // For `server::analytics_event_names`; a public server would only fill its memory.

    std::string host = "127.0.0.1";
    int port = 0;             // 0: any free port.
    std::string public_url;   // What mailed links start with. Empty: the server's own URL.
    std::string database_url; // postgres://...; empty: SQLite in the data folder.
    std::string sendmail;     // Empty: mail lands in `outbox/` in the data folder.
    std::filesystem::path tls_certificate;
    std::filesystem::path tls_key;

    std::filesystem::path outbox() const { return data_folder / "outbox"; }
};

} // namespace backend
