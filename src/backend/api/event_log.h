#pragma once

#include "backend/server_options.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class database;

// Stores the events of one kind that games report.
class event_log {
public:
    event_log(database& data, std::string kind, const server_options& options);

    // Stores a whole batch, or throws a `failure` and stores none of it.
    void append(std::string_view batch_json);

    std::vector<std::string> names_in_this_run() const;

private:
    database& m_data;
    std::string m_kind;
    clock_function m_clock;
    bool m_keeps_names;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_names;
};

} // namespace backend
