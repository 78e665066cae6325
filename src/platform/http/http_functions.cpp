/*
 * Calls the backend's functions and its time endpoint on the client directly, not through the
 * session, so no token is sent. `call` unwraps one member of a JSON answer, while the others pass
 * on the body of a 2xx answer as it came.
 */
#include "platform/http/http_functions.h"

#include "platform/http/json_text.h"

namespace platform {

void http_functions::call(const std::string& name, completion<std::string> done)
{
    m_client.send({.method = "POST", .target = "/functions/" + escape_component(name), .body = "{}"},
                  [done = std::move(done)](const http_response& response) {
                      // The result is written out again as JSON, so {"result":"hi"} gives "hi"
                      // with its quotes. A 2xx answer without that member is a failure.
                      const auto answer = parse_shallow_json(response.body);
                      if (response.ok() && answer.contains("result"))
                          done(json_text(answer["result"]));
                      else
                          done(response.error());
                  });
}

void http_functions::get(const std::string& name, const std::map<std::string, std::string>& query,
                         completion<std::string> done)
{
    std::string target = "/functions/" + escape_component(name);
    // The separator is '?' once and '&' from then on: a=1 and b=2 give ?a=1&b=2, in the map's key
    // order.
    for (char separator = '?'; const auto& [key, text] : query)
        target += std::exchange(separator, '&') + escape_component(key) + '=' + escape_component(text);
    m_client.send({.method = "GET", .target = target},
                  [done = std::move(done)](const http_response& response) { done(response.text()); });
}

void http_functions::fetch(completion<std::string> done)
{
    m_client.send({.method = "POST", .target = "/time", .content_type = "application/x-www-form-urlencoded"},
                  [done = std::move(done)](const http_response& response) { done(response.text()); });
}

} // namespace platform
