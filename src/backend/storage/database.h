#pragma once

#include "backend/storage/transaction_queue.h"

namespace backend {

// The server's tables, for any thread. Readers never wait for a writer's disk.
class database {
public:
    // Creates the folder and the tables when they are missing. An empty `postgres_url` means SQLite in the folder.
    database(const std::filesystem::path& data_folder, const std::string& postgres_url);

    // The first row of one statement; empty when there is none.
    sql_connection::row read(const char* statement, std::initializer_list<sql_connection::value> values);
    sql_connection::row write(const char* statement, std::initializer_list<sql_connection::value> values);

    // All or nothing, and durable on return.
    void transact(transaction_queue::work action) { m_writers.run(std::move(action)); }

private:
    explicit database(const database_location& location);

    transaction_queue m_readers;
    transaction_queue m_writers;
};

} // namespace backend
