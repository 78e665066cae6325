/*
 * Sets up the server's tables and runs statements on them through two queues, one for reads and
 * one for writes. The constructor prepares the folder, starts both queues and then creates or
 * upgrades the tables in one transaction of the write queue, so the schema is complete before the
 * first `read` or `write`. These two block until the transaction of their statement has ended.
 */
#include "backend/storage/database.h"

#include <fmt/core.h>

namespace backend {
namespace {

// SQLite has one writer at a time, so its writes share commits. PostgreSQL groups the commits of several by itself.
constexpr transaction_queue::settings sqlite_readers{.max_batch = 64};
// IMMEDIATE takes the write lock at the start. A plain BEGIN would take it at the first write,
// which can fail when the transaction has read before and another connection has written since.
constexpr transaction_queue::settings sqlite_writers{.max_batch = 64, .begin = "BEGIN IMMEDIATE"};
// `max_batch` stays 1, so each piece of work has a transaction of its own, up to four at once in
// each queue.
constexpr transaction_queue::settings postgres_workers{.threads = 4};

// Times are milliseconds since 1970.
constexpr const char* schema[] = {
    "TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, email TEXT UNIQUE, password_hash TEXT, created_at BIGINT NOT "
    "NULL)",
    "TABLE IF NOT EXISTS sessions (token_hash TEXT PRIMARY KEY, {owner}, created_at BIGINT NOT NULL)",
    "TABLE IF NOT EXISTS reset_links (token_hash TEXT PRIMARY KEY, {owner}, created_at BIGINT NOT NULL)",
    "TABLE IF NOT EXISTS attempts (email TEXT NOT NULL, kind TEXT NOT NULL, source TEXT NOT NULL DEFAULT '',"
    " created_at BIGINT NOT NULL)",
    "TABLE IF NOT EXISTS documents ({owner} PRIMARY KEY, body TEXT NOT NULL)",
    "TABLE IF NOT EXISTS rewards ({owner} PRIMARY KEY, mind_crystals BIGINT NOT NULL,"
    " granted BIGINT NOT NULL DEFAULT 0)",
    "TABLE IF NOT EXISTS records (id {serial}, {owner}, kind TEXT NOT NULL, body TEXT NOT NULL,"
    " created_at BIGINT NOT NULL)",
    "TABLE IF NOT EXISTS events (id {serial}, user_id TEXT NOT NULL, kind TEXT NOT NULL, name TEXT NOT NULL,"
    " parameters TEXT NOT NULL, created_at BIGINT NOT NULL)",
    "INDEX IF NOT EXISTS sessions_by_user ON sessions (user_id)",
    "INDEX IF NOT EXISTS reset_links_by_user ON reset_links (user_id)",
    "INDEX IF NOT EXISTS attempts_by_email ON attempts (email)",
    "INDEX IF NOT EXISTS records_by_user ON records (user_id)",
    "INDEX IF NOT EXISTS events_by_user ON events (user_id)",
};

// Both queries take the table first and the column second, so the same values fit either.
bool has_column(sql_connection& sql, bool is_postgres, std::string_view table, std::string_view column)
{
    const char* found = is_postgres ? "SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema()"
                                      " AND table_name = ? AND column_name = ?"
                                    : "SELECT 1 FROM pragma_table_info(?) WHERE name = ?";
    return !sql.query(found, {table, column}).empty();
}

// Older servers kept only what waits and removed the row once it was collected: what waits there is one grant.
void add_grant_marks(sql_connection& sql, bool is_postgres)
{
    if (has_column(sql, is_postgres, "rewards", "granted"))
        return;
    sql.execute("ALTER TABLE rewards ADD COLUMN granted BIGINT NOT NULL DEFAULT 0");
    // An older row with 30 waiting gets the mark 30. Left at the default of 0, the mark would be
    // below what waits, and `rewards::grant` relies on that never being so.
    sql.execute("UPDATE rewards SET granted = mind_crystals");
}

// Older servers counted attempts for the account alone. Theirs are a minute old at most, and count as from nowhere.
void add_attempt_sources(sql_connection& sql, bool is_postgres)
{
    if (!has_column(sql, is_postgres, "attempts", "source"))
        sql.execute("ALTER TABLE attempts ADD COLUMN source TEXT NOT NULL DEFAULT ''");
}

// Needs a transaction around it: the advisory lock lasts until that ends, and a server that waited
// for it then finds the tables made.
void create_tables(sql_connection& sql, bool is_postgres)
{
    // Servers that start together would otherwise race to create the same table.
    if (is_postgres)
        sql.execute("SELECT pg_advisory_xact_lock(hashtext('mollarks schema'))");

    // Deleting a user also deletes the rows that refer to it through this column. `events` has a
    // plain `user_id` instead, so its rows stay.
    const char* owner = "user_id TEXT NOT NULL REFERENCES users (id) ON DELETE CASCADE";
    const char* serial = is_postgres ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY";
    // The order of `schema` matters: `users` comes before the tables that refer to it, and the
    // indexes follow their tables.
    for (const char* part : schema)
        sql.execute("CREATE " + fmt::format(fmt::runtime(part), fmt::arg("owner", owner), fmt::arg("serial", serial)));
    // IF NOT EXISTS leaves an older table as it is, so its missing columns are added afterwards.
    add_grant_marks(sql, is_postgres);
    add_attempt_sources(sql, is_postgres);
}

database_location prepare_location(const std::filesystem::path& data_folder, const std::string& postgres_url)
{
    std::filesystem::create_directories(data_folder);
    // Absolute, since connections are opened later, and again after a failure, when the working
    // directory may have changed.
    return {.sqlite_file = std::filesystem::absolute(data_folder) / "mollarks.sqlite", .postgres_url = postgres_url};
}

sql_connection::row run_one(transaction_queue& queue, const char* statement,
                            std::initializer_list<sql_connection::value> values)
{
    sql_connection::row first;
    // Capturing by reference is sound because `run` returns or throws only once the work is over.
    queue.run([&](sql_connection& sql) { first = sql.query(statement, values); });
    return first;
}

} // namespace

database::database(const std::filesystem::path& data_folder, const std::string& postgres_url)
    : database(prepare_location(data_folder, postgres_url))
{}

database::database(const database_location& location)
    : m_readers(location, location.is_postgres() ? postgres_workers : sqlite_readers),
      m_writers(location, location.is_postgres() ? postgres_workers : sqlite_writers)
{
    // The queues connect when their first work arrives, so a database that cannot be opened makes
    // the constructor throw here.
    transact([&](sql_connection& sql) { create_tables(sql, location.is_postgres()); });
}

sql_connection::row database::read(const char* statement, std::initializer_list<sql_connection::value> values)
{
    return run_one(m_readers, statement, values);
}

sql_connection::row database::write(const char* statement, std::initializer_list<sql_connection::value> values)
{
    return run_one(m_writers, statement, values);
}

} // namespace backend
