#pragma once

#include "backend/storage/sql_connection.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace backend {

// Runs pieces of work, each all or nothing, on threads that own a connection. Pieces that are waiting together may
// share a commit, and so the wait for the disk.
class transaction_queue {
public:
    using work = std::function<void(sql_connection&)>;

    struct settings {
        int threads = 1;
        std::size_t max_batch = 1;
        const char* begin = "BEGIN";
    };

    transaction_queue(database_location location, settings how);

    // Returns once the work is committed; otherwise undoes it and throws what it or the database threw.
    void run(work action);

private:
    struct job {
        work action;
        std::promise<void> done;
        std::exception_ptr error;
    };

    void serve(const std::stop_token& stop);
    std::vector<job> take_batch(const std::stop_token& stop);
    void begin(std::optional<sql_connection>& sql) const;
    static void attempt(job& piece, sql_connection& sql);

    database_location m_location;
    settings m_settings;
    std::mutex m_mutex;
    std::condition_variable_any m_has_jobs;
    std::deque<job> m_jobs;
    std::vector<std::jthread> m_threads;
};

} // namespace backend
