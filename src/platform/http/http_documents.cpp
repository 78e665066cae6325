/*
 * Turns document operations into GET, HEAD, PUT and DELETE requests below /documents/, sent
 * through the session so that they carry its token. The handlers turn responses into results, and
 * a 404 counts as an answer when reading, checking or removing. One watch at a time repeats the
 * existence check in a routine, which ends when the session's user changes.
 */
#include "platform/http/http_documents.h"

#include "engine/pending.h"

namespace platform {
namespace {

constexpr double watch_interval = 4;
constexpr std::chrono::seconds transfer_timeout{10};

std::string target_of(const std::string& path)
{
    return "/documents/" + escape_path(path);
}

} // namespace

http_documents::http_documents(http_client& client, http_session& session) : m_client(client), m_session(session)
{
    // The signal carries true after a sign-out as well. Signing in again as the same user sends
    // false and leaves the watch running.
    m_session.changed.listen(while_alive([this](bool is_another_user) {
        if (is_another_user)
            m_watch.stop();
    }));
}

void http_documents::read(const std::string& path, completion<std::optional<std::string>> done)
{
    m_session.send({.method = "GET", .target = target_of(path), .timeout = transfer_timeout},
                   [done = std::move(done)](const http_response& response) { done(response.text_if_found()); });
}

void http_documents::exists(const std::string& path, completion<bool> done)
{
    m_session.send({.method = "HEAD", .target = target_of(path)},
                   [done = std::move(done)](const http_response& response) {
                       // A 2xx status means true and a 404 means false. Anything else, such as a
                       // 500 or no connection, is a failure, so trouble is not mistaken for
                       // absence.
                       done(response.ok() || response.is_not_found() ? result<bool>(response.ok()) : response.error());
                   });
}

void http_documents::write(const std::string& path, const std::string& json, completion<> done)
{
    m_session.send({.method = "PUT", .target = target_of(path), .body = json, .timeout = transfer_timeout},
                   [done = std::move(done)](const http_response& response) { done(response.outcome()); });
}

void http_documents::remove(const std::string& path, completion<> done)
{
    m_session.send({.method = "DELETE", .target = target_of(path)},
                   [done = std::move(done)](const http_response& response) {
                       // Removing what is already gone succeeds, so a repeated removal does no
                       // harm.
                       done(response.is_not_found() ? result<>() : response.outcome());
                   });
}

void http_documents::watch_removal(const std::string& path, std::function<void()> on_missing)
{
    m_watch.stop();
    m_watch = engine::start_routine(watch(path, std::move(on_missing)));
}

// The path is taken by value because the routine outlives the call that started it.
routine http_documents::watch(std::string path, std::function<void()> on_missing)
{
    for (;;) {
        co_await until([this] { return !is_congested(); });
        engine::pending<result<bool>> found;
        exists(path, found.callback());
        co_await found;
        // A failed check says nothing about the document and is passed over. The loop goes on
        // after on_missing, so a document that stays missing is reported again every round.
        if (found.value().ok() && !found.value().value())
            on_missing();
        co_await seconds(watch_interval);
    }
}

} // namespace platform
