/*
 * Queues events and posts them as JSON in batches. add() starts the send_all() routine when none
 * is running; that moves events from m_waiting to m_travelling, awaits the answer, then drops the
 * batch or puts it back, and ends when nothing waits.
 */
#include "platform/http/event_outbox.h"

#include "engine/log.h"
#include "engine/pending.h"
#include "platform/http/json_text.h"

namespace platform {
namespace {

constexpr std::size_t most_waiting = 2000;
constexpr std::size_t largest_batch = 100;
constexpr double retry_delay = 5;
constexpr std::chrono::seconds batch_timeout{3};

bool is_worth_retrying(const http_response& response)
{
    // Status 0, 429 and 503 are retried, 404 is not.
    constexpr int too_many_requests = 429;
    constexpr int first_server_error = 500;
    return response.status == 0 || response.status == too_many_requests || response.status >= first_server_error;
}

nlohmann::json to_json(const value_map& parameters)
{
    auto object = nlohmann::json::object();
    for (const auto& [key, parameter] : parameters)
        object[key] = std::visit([](const auto& plain) { return nlohmann::json(plain); }, parameter);
    return object;
}

} // namespace

void event_outbox::add(std::string name, value_map parameters)
{
    // A full queue drops the new event and keeps the older ones.
    if (!m_client.has_server() || m_waiting.size() >= most_waiting)
        return;
    m_waiting.push_back({std::move(name), std::move(parameters)});
    if (!m_sender.is_running())
        m_sender = engine::start_routine(send_all());
}

void event_outbox::send_last_batch()
{
    m_sender.stop();
    // Whatever is here has already gone to the client; left in place, it would count against the
    // limit of the last batch.
    m_travelling.clear();
    if (!m_waiting.empty() && can_send())
        send_batch([](const http_response&) {});
}

routine event_outbox::send_all()
{
    co_await next_frame(); // The events of one frame travel together.
    while (!m_waiting.empty()) {
        co_await until([this] { return can_send(); });
        engine::pending<http_response> answer;
        send_batch(answer.callback());
        co_await answer;

        // Emptied before the next send_batch(), which counts what is in it towards the limit.
        const auto batch = std::exchange(m_travelling, {});
        if (is_worth_retrying(answer.value())) {
            // Back at the front, so the order is kept; the queue may then pass most_waiting by up
            // to one batch.
            m_waiting.insert(m_waiting.begin(), batch.begin(), batch.end());
            co_await seconds(retry_delay);
        } else if (!answer.value().ok()) {
            engine::log::warning("The server refused events for " + m_target + ": " + answer.value().error().text);
        }
    }
}

bool event_outbox::can_send() const
{
    return !m_held && !m_client.is_congested();
}

void event_outbox::send_batch(http_handler on_answer)
{
    auto events = nlohmann::json::array();
    // 250 waiting events leave as 100, 100 and 50.
    while (!m_waiting.empty() && m_travelling.size() < largest_batch) {
        const event& next = m_travelling.emplace_back(std::move(m_waiting.front()));
        m_waiting.pop_front();
        events.push_back({{"name", next.name}, {"parameters", to_json(next.parameters)}});
    }
    const std::string body = json_text({{"user_id", m_user_id}, {"events", events}});
    m_client.send({.method = "POST", .target = m_target, .body = body, .timeout = batch_timeout}, std::move(on_answer));
}

} // namespace platform
