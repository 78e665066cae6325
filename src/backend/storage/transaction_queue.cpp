/*
 * Runs work on threads that each keep a connection of their own. `run` queues a job and blocks on
 * its future; a thread takes a batch, begins one transaction, runs each job inside a savepoint,
 * commits, and only then completes the futures. A job that throws is undone alone, while a failed
 * begin or commit fails the whole batch.
 */
#include "backend/storage/transaction_queue.h"

#include <QThread>

namespace backend {

transaction_queue::transaction_queue(database_location location, settings how)
    : m_location(std::move(location)), m_settings(how)
{
    // Qt takes the first thread that it meets for the program's main one, which must not be one of these.
    QThread::currentThread();
    for (int i = 0; i < how.threads; ++i)
        m_threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
}

// Work must not call `run` on its own queue: with a single thread it would wait for itself
// forever.
void transaction_queue::run(work action)
{
    std::future<void> done;
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back({.action = std::move(action)});
        // Taken under the lock, since a thread may move the job away once that is released.
        done = m_jobs.back().done.get_future();
    }
    m_has_jobs.notify_one();
    done.get();
}

void transaction_queue::serve(const std::stop_token& stop)
{
    std::optional<sql_connection> sql;
    while (!stop.stop_requested()) {
        std::vector<job> batch = take_batch(stop);
        if (batch.empty())
            continue;
        try {
            begin(sql);
            for (job& piece : batch)
                attempt(piece, *sql);
            sql->execute("COMMIT");
        } catch (...) {
            // Closing rolls back, whatever state the connection is in.
            sql.reset();
            // Nothing was committed, so pieces that had succeeded report the failure too.
            for (job& piece : batch)
                piece.error = std::current_exception();
        }
        for (job& piece : batch)
            piece.error ? piece.done.set_exception(piece.error) : piece.done.set_value();
    }
}

std::vector<transaction_queue::job> transaction_queue::take_batch(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    m_has_jobs.wait(lock, stop, [this] { return !m_jobs.empty(); });
    std::vector<job> batch;
    for (; !m_jobs.empty() && batch.size() < m_settings.max_batch; m_jobs.pop_front())
        batch.push_back(std::move(m_jobs.front()));
    return batch;
}

void transaction_queue::begin(std::optional<sql_connection>& sql) const
{
    try {
        if (sql)
            return sql->execute(m_settings.begin);
    } catch (const std::runtime_error&) {
        // The database may have restarted since this connection was last used.
    }
    // Only the begin is tried again: no piece has run yet, so none runs twice.
    sql.emplace(m_location).execute(m_settings.begin);
}

void transaction_queue::attempt(job& piece, sql_connection& sql)
{
    sql.execute("SAVEPOINT piece");
    try {
        piece.action(sql);
    } catch (...) {
        piece.error = std::current_exception();
        // This keeps the savepoint itself, so the RELEASE below is needed either way.
        sql.execute("ROLLBACK TO piece");
    }
    sql.execute("RELEASE piece");
}

} // namespace backend
