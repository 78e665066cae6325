/*
 * Reads, removes and pushes values below /data/ through the session. Reading reports to its
 * caller; both kinds of change share one method that has no completion, so a failed change shows
 * up only as a warning in the log.
 */
#include "platform/http/http_realtime_database.h"

#include "engine/log.h"

namespace platform {
namespace {

std::string target_of(const std::string& path)
{
    // What follows the first '?' is appended unescaped, so callers must escape it themselves: "a
    // b?n=1" becomes "/data/a%20b?n=1".
    const std::size_t query = path.find('?');
    return "/data/" + escape_path(path.substr(0, query)) + (query == std::string::npos ? "" : path.substr(query));
}

} // namespace

void http_realtime_database::read(const std::string& path, completion<std::optional<std::string>> done)
{
    m_session.send({.method = "GET", .target = target_of(path)},
                   [done = std::move(done)](const http_response& response) { done(response.text_if_found()); });
}

void http_realtime_database::remove(const std::string& path)
{
    change("DELETE", path, "");
}

void http_realtime_database::push(const std::string& path, const std::string& json)
{
    change("POST", path, json);
}

void http_realtime_database::change(const std::string& method, const std::string& path, const std::string& json)
{
    m_session.send({.method = method, .target = target_of(path), .body = json}, [path](const http_response& response) {
        if (!response.ok())
            engine::log::warning("Could not change " + path + ": " + response.error().text);
    });
}

} // namespace platform
