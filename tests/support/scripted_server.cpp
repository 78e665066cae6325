/*
 * Runs an HTTP server on a thread of its own and answers from a script that the test may change at
 * any moment. One mutex guards the script and the list of requests.
 */
#include "support/scripted_server.h"

#include <httplib.h>

#include <condition_variable>

namespace support {

struct scripted_server::state {
    void handle(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        requests.push_back(request.method + ' ' + request.target + ' ' + request.body);
        // The request is noted before the wait, so a test can see one that is still unanswered.
        // Waiting releases the lock, which lets answer in; the reply then uses the new status and
        // body.
        script_changed.wait(lock, [this] { return !is_silent; });
        response.status = status;
        response.set_content(body, "application/json");
    }

    std::mutex mutex;
    std::condition_variable script_changed;
    bool is_silent = false;
    int status = 200;
    std::string body = "{}";
    std::vector<std::string> requests;

    httplib::Server server;
    int port = 0;
    std::thread listener;
};

scripted_server::scripted_server() : m_state(std::make_unique<state>())
{
    const httplib::Server::Handler handler = std::bind_front(&state::handle, m_state.get());
    httplib::Server& server = m_state->server;
    server.Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
    // Each connection ends after one request, so none stays open idle.
    server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known to url.
    m_state->port = server.bind_to_any_port("127.0.0.1");
    m_state->listener = std::thread([&server] { server.listen_after_bind(); });
    // Returns only once the server runs, so that requests and stop find it ready.
    while (!server.is_running())
        std::this_thread::yield();
}

scripted_server::~scripted_server()
{
    // Wakes the handlers that a silent script holds back; the join would otherwise wait for them
    // forever.
    answer(503, "");
    m_state->server.stop();
    m_state->listener.join();
}

std::string scripted_server::url() const
{
    return "http://127.0.0.1:" + std::to_string(m_state->port);
}

void scripted_server::answer(int status, std::string body)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->is_silent = false;
    m_state->status = status;
    m_state->body = std::move(body);
    m_state->script_changed.notify_all();
}

void scripted_server::stay_silent()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->is_silent = true;
}

std::vector<std::string> scripted_server::requests() const
{
    const std::lock_guard lock(m_state->mutex);
    return m_state->requests;
}

} // namespace support
