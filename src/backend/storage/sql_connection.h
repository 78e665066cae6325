#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace backend {

// Where the data lives: in PostgreSQL when `postgres_url` is given, otherwise in an SQLite file.
struct database_location {
    std::filesystem::path sqlite_file;
    std::string postgres_url;

    bool is_postgres() const { return !postgres_url.empty(); }
};

// One connection, for the thread that made it. Every failure throws `std::runtime_error`.
class sql_connection {
public:
    using value = std::variant<std::int64_t, std::string_view>;
    using row = std::vector<std::string>;

    explicit sql_connection(const database_location& location);
    ~sql_connection();

    // Runs a statement that takes no values.
    void execute(const std::string& statement);
    // Binds `values` to the statement's question marks, texts byte for byte. Yields the first row, which is empty when
    // there is none. A text that begins with a byte-order mark loses it when PostgreSQL yields it: select it behind
    // another character to keep it.
    row query(const char* statement, std::initializer_list<value> values);

private:
    struct state;
    std::unique_ptr<state> m_state;
};

} // namespace backend
